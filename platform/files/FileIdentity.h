#pragma once
// What tells one file from another, apart from AtomicFile.h for those that
// only keep a file's identity to compare it later.
#include <optional>
#include <QString>
#include <QtGlobal>

namespace files {

// What tells one file from another: a file replaced by another program has
// another inode, one written in place another size or time.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since the epoch
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at path (a symbolic link followed); none when no file is there.
std::optional<FileIdentity> identityOf(const QString& path);

} // namespace files
