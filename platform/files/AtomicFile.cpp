#include "platform/files/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace files {

QString plainReason(int error, const QString& fallback) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("the disk is full");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("the disk space allowed to this user is used up");
#endif
    case EFBIG:
        return QStringLiteral("the file would be larger than the system allows");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission to write there is refused");
    case EROFS:
        return QStringLiteral("the disk can only be read");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("the folder does not exist");
    case EISDIR:
        return QStringLiteral("a folder of that name is in the way");
    case EIO:
        return QStringLiteral("the disk reported a read or write error");
    default:
        break;
    }
    if (!fallback.isEmpty() && !fallback.contains(QLatin1String("Unknown error"), Qt::CaseInsensitive))
        return fallback;
    if (error != 0) return QString::fromLocal8Bit(std::strerror(error));
    return QStringLiteral("the file could not be written");
}

AtomicFile::AtomicFile(const QString& path) : m_path(path), m_file(path) {}

AtomicFile::~AtomicFile() {
    discard();
}

void AtomicFile::fail(int error) {
    m_state = State::Failed;
    m_reason = plainReason(error, m_file.errorString());
    if (m_file.isOpen()) m_file.cancelWriting();
}

bool AtomicFile::open() {
    if (m_state == State::Open) return true;
    if (m_state != State::Fresh) return false;
    if (m_path.isEmpty()) {
        m_state = State::Failed;
        m_reason = QStringLiteral("no file name was given");
        return false;
    }
    if (QFileInfo(m_path).isDir()) {
        m_state = State::Failed;
        m_reason = plainReason(EISDIR);
        return false;
    }
    errno = 0;
    // Unbuffered, so that every write reaches the system now and its failure is seen here.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        m_state = State::Failed;
        m_reason = plainReason(QFileInfo(QFileInfo(m_path).absolutePath()).isDir() ? error : ENOENT,
                               m_file.errorString());
        return false;
    }
    m_state = State::Open;
    return true;
}

bool AtomicFile::write(QByteArrayView bytes) {
    if (!open()) return false;
    const char* data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        errno = 0;
        const qint64 written = m_file.write(data, left);
        if (written <= 0) {
            fail(errno);
            return false;
        }
        data += written;
        left -= written;
        m_written += written;
    }
#ifdef __linux__
    // Only a start: the disk writes these bytes while the next ones are
    // made. Whether they reached it is still told by commit()'s sync, so a
    // refusal here changes nothing. Started on every megabyte, so that a
    // file of a few megabytes has as little left for commit() to wait for
    // as a large one.
    constexpr qint64 kStartEvery = qint64(1) << 20;
    if (m_written - m_started >= kStartEvery) {
        ::sync_file_range(m_file.handle(), m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
        m_started = m_written;
    }
#endif
    return true;
}

bool AtomicFile::commit() {
    if (!open()) return false;
    errno = 0;
    if (m_file.error() != QFileDevice::NoError || !m_file.flush()) {
        fail(errno);
        return false;
    }
    // QSaveFile syncs before it renames but does not look at the result: a
    // write the disk failed after write() returned, told only by the sync,
    // would put a damaged file in place and report it saved.
    int synced;
    do
        synced = ::fdatasync(m_file.handle());
    while (synced != 0 && errno == EINTR);
    if (synced != 0 && errno != EINVAL) {
        fail(errno);
        return false;
    }
    if (!m_file.commit()) {
        m_state = State::Failed;
        m_reason = plainReason(errno, m_file.errorString());
        return false;
    }
    m_state = State::Committed;
    return true;
}

void AtomicFile::discard() {
    if (m_file.isOpen()) m_file.cancelWriting();
    if (m_state == State::Open) m_state = State::Failed;
}

QString writeAtomically(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    if (file.write(bytes) && file.commit()) return {};
    return file.reason();
}

} // namespace files
