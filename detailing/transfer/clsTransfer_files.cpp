// Reading transfer files into whole records and writing the finished ones.
#include "detailing/transfer/clsTransfer.h"
#include "platform/vb/Win1252.h"

#include <algorithm>

using namespace transfer;

namespace {
// Whether a line, as an editor may have left a record without its trailing
// blanks, ends where no record of its type ends: inside the header, or inside a
// field that a record of that type always fills.
bool endsInsideAField(const char* line, qsizetype length) {
    if (length < 2) return false;
    const QByteArray type(line, 2);
    if (type == "AH") return length < 120; // the assembly's reference, quantity and connections
    if (type == "SV" || type == "SQ") {
        if (length >= 1453) return false; // into the assembly fields, which may end anywhere
        if (length < 131) return true;    // the forming and notch fields are always written
        // Each hole detail is 12 characters; its shape may be one character and a blank.
        const qsizetype into = (length - 131) % 12;
        return into != 0 && into != 11;
    }
    static const QByteArray kOthers[] = {"AN", "CR", "CT", "VB", "EB", "TV"};
    for (const QByteArray& known : kOthers)
        if (type == known) return length < 87; // up to the quantity
    return false;
}

bool wellFormed(const QByteArray& bytes) {
    if (bytes.size() % RecordLength != 0) return false;
    for (qsizetype end = RecordLength; end <= bytes.size(); end += RecordLength)
        if (bytes[end - 2] != '\r' || bytes[end - 1] != '\n') return false;
    return true;
}

// The file's bytes without what an editor or a transfer program adds around
// the records: a UTF-8 byte-order mark before them (Notepad's), and end-of-file
// marks (Ctrl+Z) or NULs after them, one from DOS tools or a block's worth of padding.
QByteArray withoutWrapping(const QByteArray& bytes) {
    qsizetype from = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) from = 3;
    const qsizetype to = qMax(from, vb::withoutEndPadding(bytes).size());
    if (from == 0 && to == bytes.size()) return bytes;
    // The bytes stay where they were read.
    return QByteArray::fromRawData(bytes.constData() + from, to - from);
}

// Whether a line longer than a record holds nothing but blanks past it.
bool onlyBlanksPastARecord(const char* line, qsizetype length) {
    return std::all_of(line + DataLength, line + length, [](char c) { return c == ' '; });
}
} // namespace

clsTransfer::Records clsTransfer::wholeRecords(const QByteArray& file, QByteArray& records,
                                               QList<qint32>* cutShort) {
    const QByteArray bytes = withoutWrapping(file);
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
    bool allWhole = true; // every line so far holds a whole record: the file was not trimmed
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        qsizetype length = end - start;
        // Blanks an editor left after a record are no part of it.
        if (length > DataLength && onlyBlanksPastARecord(bytes.constData() + start, length))
            length = DataLength;
        if (length > DataLength) {
            tooLong = true;
            break;
        }
        // A file of whole records that ends inside its last one was cut off there.
        const bool cutOff = end == n && start > 0 && allWhole && length < DataLength;
        allWhole = allWhole && length == DataLength;
        if (cutShort && (cutOff || endsInsideAField(bytes.constData() + start, length)))
            cutShort->append(qint32(out.size() / RecordLength) + 1);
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
    if (cutShort) cutShort->clear();
    // Lines that no record could hold: read fixed-length records when the
    // length allows it, as the files always were.
    if (bytes.size() % RecordLength == 0) {
        records = bytes;
        return Records::Whole;
    }
    records.clear();
    return Records::BadLengths;
}
