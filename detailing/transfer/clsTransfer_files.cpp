// Reading transfer files into whole records and writing the finished ones.
#include "detailing/transfer/clsTransfer.h"

using namespace transfer;

namespace {
bool wellFormed(const QByteArray& bytes) {
    if (bytes.size() % RecordLength != 0) return false;
    for (qsizetype end = RecordLength; end <= bytes.size(); end += RecordLength)
        if (bytes[end - 2] != '\r' || bytes[end - 1] != '\n') return false;
    return true;
}
} // namespace

clsTransfer::Records clsTransfer::wholeRecords(const QByteArray& bytes, QByteArray& records) {
    if (wellFormed(bytes)) {
        records = bytes;
        return Records::Whole;
    }
    // Lines end at CR, LF or CR LF; a last line without an end counts. Every
    // line becomes one record, padded with blanks.
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 64);
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    bool tooLong = false;
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const qsizetype length = end - start;
        if (length > DataLength) {
            tooLong = true;
            break;
        }
        out.append(bytes.constData() + start, length);
        out.append(DataLength - length, ' ');
        out.append("\r\n", 2);
        if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
    if (!tooLong) {
        records = out;
        return Records::Repaired;
    }
    // Lines that no record could hold: read fixed-length records when the
    // length allows it, as the files always were.
    if (bytes.size() % RecordLength == 0) {
        records = bytes;
        return Records::Whole;
    }
    records.clear();
    return Records::BadLengths;
}
