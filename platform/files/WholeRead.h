#pragma once
// Reading a file to its end. QFile hands back the bytes that came in before a
// read failed as if the file ended there, and sets no error: only the next
// read fails. A file on a disk that fails part way (a bad sector, a share
// that drops) was taken as a whole file cut short. These read on until the
// file's end or the failure.
#include <limits>
#include <optional>
#include <QByteArray>
#include <QString>

class QIODevice;

namespace files {

// Reads up to size bytes into `into` from where the device stands: the count
// read, fewer only where the file ends; -1 when a read failed, the system's
// reason then in *reason.
qint64 readFully(QIODevice& device, char* into, qint64 size, QString* reason = nullptr);

// What is left of the file, to its end but no more than limit bytes; nothing
// when a read failed, the system's reason then in *reason.
std::optional<QByteArray> readToEnd(QIODevice& device, QString* reason = nullptr,
                                    qint64 limit = std::numeric_limits<qint64>::max());

namespace readfailure {
// For tests, a disk going bad: every file read by the calls above gives its
// bytes up to offset `bytes` and then fails as such a disk does, until called
// again with a negative count (the default).
void failAfter(qint64 bytes);
} // namespace readfailure

} // namespace files
