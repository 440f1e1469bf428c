#pragma once
// Transfer records for the accessory tests, laid out from the format's columns
// independently of the writer, and a comparison that names the first column
// that differs.
#include "detailing/transfer/TransferRecord.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <QByteArray>
#include <utility>

namespace accessorytest {

// Text at a record column (counted from 1).
struct Put {
    int column;
    QByteArray text;
};

// A record from (column, text) pairs on blanks, with its CR LF.
inline QByteArray record(std::initializer_list<Put> fields) {
    QByteArray r(transfer::DataLength, ' ');
    for (const Put& f : fields)
        r.replace(f.column - 1, f.text.size(), f.text);
    return r + "\r\n";
}

// An accessory record: type, part reference, the mark (also as the drawing
// number), quantity, finished length, the angle "00 ", then the body's fields.
inline QByteArray accessoryRecord(const char* type, const char* reference, const char* mark,
                                  const char* quantity, const char* length,
                                  std::initializer_list<Put> body = {}) {
    QByteArray r = record(
        {{1, type}, {3, reference}, {71, mark}, {77, mark}, {83, quantity}, {88, length}, {93, "00 "}});
    for (const Put& f : body)
        r.replace(f.column - 1, f.text.size(), f.text);
    return r;
}

// An AN record of mark A1 and quantity 3.
inline QByteArray an(const char* reference, const char* length = "00000",
                     std::initializer_list<Put> body = {}) {
    return accessoryRecord("AN", reference, "A1", "00003", length, body);
}

// Four web holes across a G140/150 at x along it, as a run of SV items.
inline QByteArray webHoles(const char* x) {
    QByteArray run;
    for (const char* y : {"020", "050", "070", "100"})
        run += QByteArray("WB") + y + x + "14";
    return run;
}

inline ::testing::AssertionResult sameRecords(const QByteArray& actual, const QByteArray& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() / transfer::RecordLength << " records (" << actual.size()
               << " bytes) instead of " << expected.size() / transfer::RecordLength;
    for (qsizetype i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i])
            return ::testing::AssertionFailure()
                   << "record " << i / transfer::RecordLength + 1 << " column "
                   << i % transfer::RecordLength + 1 << ": '" << actual.mid(i, 16).toStdString()
                   << "' instead of '" << expected.mid(i, 16).toStdString() << "'";
    return ::testing::AssertionFailure();
}

} // namespace accessorytest
