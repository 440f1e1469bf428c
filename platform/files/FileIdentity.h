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

// Whether the file seen now is still the one seen then. A disk mounted again
// (a stick plugged back in, a network share connected again) has another
// device number, and on FAT sticks and network shares its files have other
// inode numbers: there only the size and the time tell, or a project saved
// on a stick that was out meanwhile would be taken for another program's.
inline bool sameFile(const FileIdentity& then, const FileIdentity& now) {
    if (then.device != now.device) return then.size == now.size && then.modified == now.modified;
    return then == now;
}

// The identity of the file at path (a symbolic link followed); none when no file is there.
std::optional<FileIdentity> identityOf(const QString& path);

} // namespace files
