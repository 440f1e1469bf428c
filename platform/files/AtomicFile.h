#pragma once
// Files written aside and put in place only when every byte has reached the disk.
//
// QSaveFile alone is not enough: its commit() flushes its write buffer but does not
// look at the result, so a small file on a full disk was put in place empty and the
// save reported success. Here every write is checked, nothing is buffered, and a
// failure keeps the old file and says why in plain words.
#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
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
    // commit() waits only for the last of them.
    bool write(QByteArrayView bytes);
    // Puts the file in place; false, with reason(), when it could not be (the old file stays).
    bool commit();
    // Drops what was written; the old file stays.
    void discard();

    const QString& path() const { return m_path; }
    // Why the last step failed, in words a user understands ("the disk is full").
    const QString& reason() const { return m_reason; }

private:
    bool open();
    void fail(int error);

    QString m_path;
    QSaveFile m_file;
    QString m_reason;
    // Bytes written, and how many of them the disk was asked to start on.
    qint64 m_written = 0;
    qint64 m_started = 0;
    enum class State { Fresh, Open, Failed, Committed } m_state = State::Fresh;
};

// Writes a whole file atomically. Returns an empty text on success, else the reason.
QString writeAtomically(const QString& path, const QByteArray& bytes);

// A system error number in plain words; fallback when the number says nothing.
QString plainReason(int error, const QString& fallback = {});

} // namespace files
