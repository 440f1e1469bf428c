#pragma once
// Files written aside and put in place only when every byte has reached the disk.
//
// QSaveFile is not used: its commit() does not look at the result of its sync,
// so a write the disk failed was put in place and reported saved, and a sync
// of our own before it made every file wait for the disk twice (each sync of
// a file asks the disk to empty its cache, even when nothing is left to
// write). Here every write and the one sync are checked, nothing is buffered,
// and a failure keeps the old file and says why in plain words.
#include "platform/files/FileIdentity.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace files {

class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Drops what was written unless committed: the old file stays.
    ~AtomicFile();

    // Writes the bytes aside after those written before; false, with
    // reason(), when any byte was not written. A large file may be written in
    // many parts: the disk starts on each megabyte as it comes, so that
    // commit() waits only for the last of them. Past its first megabyte a
    // file written in parts has them written by a thread of its own while
    // the next are made: a part the system then refuses is told by a later
    // write(), or by sync() or commit().
    bool write(QByteArrayView bytes);
    // Waits until every byte written has reached the disk, without putting
    // the file in place; false, with reason(), when the disk failed any.
    // commit() after it does not wait for the disk again.
    bool sync();
    // Puts the file in place (syncing it first unless sync() did); false,
    // with reason(), when it could not be (the old file stays).
    bool commit();
    // Drops what was written; the old file stays.
    void discard();

    // The old file is replaced only while it is still this one: a file that
    // another program wrote since it was looked at stays, and commit() fails
    // saying so. Compared at the replace itself, not only before the write.
    // A file gone whose folder is now on another disk is not written there:
    // its own disk is no longer connected.
    void replaceOnlyIf(const FileIdentity& old) { m_expected = old; }

    const QString& path() const { return m_path; }
    // Why the last step failed, in words a user understands ("the disk is full").
    const QString& reason() const { return m_reason; }

    // Tests: files are written aside under a name of their own, as on a
    // file system that cannot make a file without one.
    static void setNamedAsideForTests(bool named);

    // Tests: the steps at which the system may refuse a save. The hook is
    // asked before each; a nonzero answer is the error number the step then
    // fails with, as though the system had given it. A hook may also end the
    // process there, as a kill would. An empty hook takes it away.
    // Link: the second name keepAside() gives a file.
    enum class Step { Check, Create, Rename, Link };
    using FaultHook = std::function<int(Step, const QString& target)>;
    static void setFaultForTests(FaultHook hook);

    // Tests: what the system tells of a file's identity, changed by the hook
    // (another device and inode number, as a disk mounted again gives). An
    // empty hook takes it away.
    using IdentityHook = std::function<void(FileIdentity&)>;
    static void setIdentityForTests(IdentityHook hook);

private:
    struct Behind;
    bool open();
    // Writes the bytes on this thread; 0, or the system's error number.
    int writeHere(const char* data, qint64 size);
    // Waits until the writing thread has written every part handed to it
    // and is gone; 0, or the error it met.
    int drain();
    void fail(int error);
    // The sync itself: 0, or the system's error number. Touches nothing
    // but the file, so that several files may sync on threads side by side.
    int syncError();
    bool putInPlace();
    friend bool syncTogether(std::initializer_list<AtomicFile*> files);

    QString m_path;
    QString m_reason;
    QByteArray m_target; // the file put in place: the path, or where its symbolic link leads
    QByteArray m_aside;  // the name written aside under, when the file has one
    int m_fd = -1;
    // Bytes written, and how many of them the disk was asked to start on.
    qint64 m_written = 0;
    qint64 m_started = 0;
    qint64 m_replacedSize = -1; // the old file's, when there was one
    std::optional<FileIdentity> m_expected;
    Behind* m_behind = nullptr;
    enum class State { Fresh, Open, Synced, Failed, Committed } m_state = State::Fresh;
};

// Syncs the files side by side, each on a thread of its own, so that the
// disk's one journal commit and cache flush serve them all instead of one
// after another. True when all are on the disk; else each that failed has
// its reason() and is dropped (the old file stays).
bool syncTogether(std::initializer_list<AtomicFile*> files);

// Removes a file (false, with errno set, when it could not be); its space is
// given back to the system without the caller waiting for the disk.
bool remove(const QString& path);
// Removes the file a path leads to, as a save replaces that one: a symbolic
// link stays in place, leading where it led.
bool removeLinkedFile(const QString& path);

// Keeps the file at path under a second name beside it, in the form of a
// copy a save left (so the next save of the file takes it away), so that it
// can be put back after the file was replaced. Where the disk gives a file
// one name only, a copy of it is written under that name, so that the file
// stays in place meanwhile. An empty name when there is no file or it cannot
// be kept (errno says why).
QString keepAside(const QString& path);
// Puts a file kept aside back in place of what is at path now.
bool putBack(const QString& kept, const QString& path);

// Waits until the old files given back since are closed. Benchmarks call it
// after a command, so the disk work it left behind is not charged to
// whatever they time next.
void waitForReleases();

// The file a path names once its symbolic links are followed, as a save
// follows them: where a link leads, else the path itself.
QString followedLinks(const QString& path);

// Writes a whole file atomically. Returns an empty text on success, else the reason.
QString writeAtomically(const QString& path, const QByteArray& bytes);

// A system error number in plain words; fallback when the number says nothing.
QString plainReason(int error, const QString& fallback = {});

} // namespace files
