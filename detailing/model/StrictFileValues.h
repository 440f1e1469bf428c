#pragma once
// Values the Torvane and eaves-beam readers take strictly: a count or a date
// that cannot be read makes the whole file unreadable (vb::Error naming the
// section and key), so that opening leaves a blank project rather than a
// half-read one.
#include <QDateTime>
#include <QString>

class clsSaveFile;

namespace StrictFileValues {
// A whole number (halves to even), no more than the items present under listPrefix.
qint32 count(const clsSaveFile& store, const QString& section, const QString& countKey,
             const QString& listPrefix);
// A date-time in the file's form, "." read as "/"; a missing key is the zero date.
QDateTime date(const clsSaveFile& store, const QString& section, const QString& key);
// The error for a value of the file that cannot be read.
[[noreturn]] void unreadable(const QString& section, const QString& key, const QString& value,
                             const QString& what);
} // namespace StrictFileValues
