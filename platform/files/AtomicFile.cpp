#include "platform/files/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <new>
#include <pthread.h>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace files {

namespace {
bool g_namedAside = false;

// The system gives back the space of a file removed or replaced when its last
// name goes, and waits for the disk to be told of it (about 0.3 ms a megabyte,
// and some milliseconds for any file while the disk is busy). Held open over
// that step, an old file goes when it is closed: here, on a thread of its
// own, so the user does not wait for it. A file without bytes has no space.
// Not waiting to open: a pipe put where the file was would hold the save up.
int holdOpen(const QByteArray& path, qint64 size) {
    return size > 0 ? ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
}

std::atomic<int> g_releasing{0};

void released() {
    if (g_releasing.fetch_sub(1, std::memory_order_acq_rel) == 1) g_releasing.notify_all();
}

void release(int fd) {
    if (fd < 0) return;
    g_releasing.fetch_add(1, std::memory_order_relaxed);
    try {
        std::thread([fd] {
            ::close(fd);
            released();
        }).detach();
    } catch (...) {
        ::close(fd); // no thread to be had: given back here
        released();
    }
}

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kLetterCount = int(sizeof kLetters - 1);
constexpr int kRandomLength = 4;
constexpr int kBesideLength = kRandomLength + 2;

// The last two letters of a name beside the target follow from the target's
// name and the four letters before them, so that a name of the user's that
// happens to have the same form ("a.txt.backup") is never taken for a copy.
QByteArray checkLetters(QByteArrayView base, QByteArrayView random) {
    quint32 hash = 2166136261u;
    for (const QByteArrayView part : {base, random})
        for (const char c : part)
            hash = (hash ^ quint8(c)) * 16777619u;
    QByteArray letters;
    letters += kLetters[hash % kLetterCount];
    letters += kLetters[(hash / kLetterCount) % kLetterCount];
    return letters;
}

QByteArrayView baseName(const QByteArray& target) {
    return QByteArrayView(target).sliced(target.lastIndexOf('/') + 1);
}

// What a name beside the target begins with: the target's name, or as much
// of a long one as leaves room for the dot and the letters within the
// longest name the system allows. A file saved once under a long name could
// otherwise never be replaced. Cut between characters, not inside one.
QByteArrayView besideStem(QByteArrayView base) {
    constexpr qsizetype room = NAME_MAX - 1 - kBesideLength;
    if (base.size() <= room) return base;
    qsizetype cut = room;
    while (cut > 0 && (quint8(base[cut]) & 0xC0) == 0x80)
        --cut;
    return base.first(cut);
}

// A name beside the target that no file has yet, in the form QSaveFile gives
// its names (the target's, a dot and six letters).
QByteArray besideName(const QByteArray& target) {
    QByteArray random;
    for (int i = 0; i < kRandomLength; ++i)
        random += kLetters[QRandomGenerator::global()->bounded(kLetterCount)];
    const QByteArrayView base = baseName(target);
    // The letters follow from the whole name, so long names alike in their stem are told apart.
    QByteArray name = target.first(target.size() - base.size());
    name += besideStem(base);
    return name + '.' + random + checkLetters(base, random);
}

bool isBesideName(const char* name, QByteArrayView base) {
    const QByteArrayView given(name);
    const QByteArrayView stem = besideStem(base);
    if (given.size() != stem.size() + 1 + kBesideLength || !given.startsWith(stem) ||
        given[stem.size()] != '.')
        return false;
    const QByteArrayView random = given.sliced(stem.size() + 1, kRandomLength);
    return given.endsWith(checkLetters(base, random));
}

QByteArray folderOf(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
}

// The file a path names once its symbolic links are followed, as the system
// follows them: a link's own text read against the folder the link really is
// in, so that "../other/a.txt" in a folder that is itself a link leads where
// opening it leads, not where the path's text would. A link that leads
// nowhere gives the name it leads to, where the file is then made.
// Another user's link in a folder everyone may write and only owners may
// empty (/tmp) is not followed, as the system refuses to follow it: planted
// under the name of a file this user saves there, it would have the user
// overwrite a file of theirs elsewhere. refused then tells so.
QByteArray followLinks(QByteArray path, bool* refused = nullptr) {
    if (refused) *refused = false;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        struct stat shared {};
        if (st.st_uid != ::geteuid() && ::stat(folderOf(path).constData(), &shared) == 0 &&
            (shared.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH) && shared.st_uid != st.st_uid) {
            if (refused) *refused = true;
            break;
        }
        QByteArray to(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(path.constData(), to.data(), size_t(to.size()));
        if (size <= 0 || size >= to.size()) break;
        to.truncate(size);
        if (!to.startsWith('/')) {
            QByteArray folder = folderOf(path);
            if (char* real = ::realpath(folder.constData(), nullptr)) {
                folder = real;
                ::free(real);
            }
            to = folder + (folder.endsWith('/') ? "" : "/") + to;
        }
        path = std::move(to);
    }
    return path;
}

// Copies of the file written aside by a save that was stopped before it put
// them in place (killed, or the power cut), each a whole file that nothing
// else would ever take away. A copy a save is writing now is locked by it and
// stays; so does one that is not the user's own regular file.
void removeStaleCopies(const QByteArray& target) {
    const QByteArray folder = folderOf(target);
    const QByteArrayView base = baseName(target);
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    const uid_t self = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        if (!isBesideName(entry->d_name, base)) continue;
        const int fd =
            ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == self &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

AtomicFile::FaultHook& faultHook() {
    static AtomicFile::FaultHook hook;
    return hook;
}

int injected(AtomicFile::Step step, const QByteArray& target) {
    const AtomicFile::FaultHook& hook = faultHook();
    return hook ? hook(step, QFile::decodeName(target)) : 0;
}

AtomicFile::IdentityHook& identityHook() {
    static AtomicFile::IdentityHook hook;
    return hook;
}

std::optional<FileIdentity> identityAt(const QByteArray& path) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return std::nullopt;
    FileIdentity identity{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                          qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    if (const AtomicFile::IdentityHook& hook = identityHook()) hook(identity);
    return identity;
}
} // namespace

std::optional<FileIdentity> identityOf(const QString& path) {
    return identityAt(QFile::encodeName(path));
}

void AtomicFile::setFaultForTests(FaultHook hook) {
    faultHook() = std::move(hook);
}

void AtomicFile::setIdentityForTests(IdentityHook hook) {
    identityHook() = std::move(hook);
}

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
        return QStringLiteral("the disk is read-only");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("the folder does not exist");
    case EISDIR:
        return QStringLiteral("a folder of that name is in the way");
    case EIO:
        return QStringLiteral("the disk reported a read or write error");
    // A stick pulled out, or a phone or network disk gone, while its folder is still shown.
    case ENODEV:
    case ENXIO:
    case ENOTCONN:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
        return QStringLiteral("the disk is no longer connected");
    case ENAMETOOLONG:
        return QStringLiteral("the file's name is longer than the disk allows");
    case ELOOP:
        return QStringLiteral("its symbolic links lead round in a circle");
    default:
        break;
    }
    if (!fallback.isEmpty() && !fallback.contains(QLatin1String("Unknown error"), Qt::CaseInsensitive))
        return fallback;
    if (error != 0) return QString::fromLocal8Bit(std::strerror(error));
    return QStringLiteral("the file could not be written");
}

void AtomicFile::setNamedAsideForTests(bool named) {
    g_namedAside = named;
}

AtomicFile::AtomicFile(const QString& path) : m_path(path) {}

AtomicFile::~AtomicFile() {
    discard();
}

void AtomicFile::fail(int error) {
    discard();
    m_state = State::Failed;
    // Made in the file's own folder and named there: refused as across disks
    // only when that folder is now on another disk (the stick pulled out as
    // the file was put in place, its mount folder left behind).
    m_reason = plainReason(error == EXDEV ? ENODEV : error);
}

bool AtomicFile::open() {
    if (m_state == State::Open) return true;
    if (m_state != State::Fresh) return false;
    if (m_path.isEmpty()) {
        m_state = State::Failed;
        m_reason = QStringLiteral("no file name was given");
        return false;
    }
    // A symbolic link stays one: the file it leads to is the one replaced.
    bool refused = false;
    m_target = followLinks(QFile::encodeName(m_path), &refused);
    if (refused) {
        fail(EACCES);
        return false;
    }
    const QByteArray folder = folderOf(m_target);
    struct stat old {};
    const bool replacing = ::stat(m_target.constData(), &old) == 0;
    // Links that lead round to each other name no file: one of them would be
    // replaced by the new file.
    if (!replacing && errno == ELOOP) {
        fail(ELOOP);
        return false;
    }
    if (replacing && S_ISDIR(old.st_mode)) {
        fail(EISDIR);
        return false;
    }
    // A file the user may not write is not replaced, although its folder would
    // allow it; a disk mounted read-only is said as such.
    if (replacing) {
        int error = injected(Step::Check, m_target);
        // Marked read-only by its owner: kept, even for a user the system would let write it.
        if (error == 0 && S_ISREG(old.st_mode) && (old.st_mode & 0222) == 0) {
            fail(0);
            m_reason = QStringLiteral("the file is read-only");
            return false;
        }
        if (error == 0 && ::access(m_target.constData(), W_OK) != 0) error = errno;
        if (error != 0) {
            fail(error);
            return false;
        }
    }
    removeStaleCopies(m_target);
    int fd = -1;
    if (const int error = injected(Step::Create, m_target)) {
        fail(error);
        return false;
    }
    errno = 0;
    // A new file is made as any other, with the permissions the user's mask
    // gives; one that replaces a file is readable by this user only until it
    // has the old file's, so that a copy of a private file is never open to others.
    const mode_t mode = replacing ? 0600 : 0666;
    // Written aside without a name where the system allows it, so that
    // nothing is left beside the file when the program is stopped midway.
    if (!g_namedAside) fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0 && (g_namedAside || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        for (int tries = 0; fd < 0 && tries < 100; ++tries) {
            m_aside = besideName(m_target);
            fd = ::open(m_aside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd < 0 && errno != EEXIST) break;
        }
        if (fd < 0) m_aside.clear();
    }
    if (fd < 0) {
        const int error = errno;
        fail(QFileInfo(QString::fromLocal8Bit(folder)).isDir() ? error : ENOENT);
        return false;
    }
    // Held until the file is in place: a copy left aside under a name is
    // stale only once no save holds it (see removeStaleCopies).
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    m_fd = fd;
    // The new file keeps the old one's owner and group where the system lets
    // it (the group always, for a user in it), so that a file of a team's
    // shared folder stays theirs to write; then the old one's permissions, as
    // the user set them (a change of owner takes the set-id bits away).
    if (replacing) {
        struct stat made {};
        if (::fstat(m_fd, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
            ::fchown(m_fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(m_fd, uid_t(-1), old.st_gid);
        (void)::fchmod(m_fd, old.st_mode & 07777);
    }
    m_replacedSize = replacing ? qint64(old.st_size) : -1;
    m_state = State::Open;
    return true;
}

namespace {
// The disk is asked to start on the bytes written every this many.
constexpr qint64 kStartEvery = qint64(1) << 20;
// Parts a writing thread may have in hand before the next waits for room.
constexpr size_t kPartsAhead = 3;
} // namespace

// The thread that writes a file's parts after its first megabyte, and the
// parts handed to it, in a ring of buffers kept for the next parts. The
// thread itself neither takes nor gives back memory: the first call of
// either on a thread gives it an arena of its own, tens of megabytes of
// address space that outlive it and that a later allocation anywhere in the
// program may be served from.
struct AtomicFile::Behind {
    explicit Behind(AtomicFile& f) : file(f), parts(kPartsAhead + 1) {}
    AtomicFile& file;
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::vector<char>> parts;
    size_t first = 0; // the part written next
    size_t held = 0;  // parts handed over and not yet written
    bool ending = false;
    int error = 0; // the first the system gave; what comes after it is not written
    pthread_t thread{};

    static void* start(void* self) {
        static_cast<Behind*>(self)->run();
        return nullptr;
    }
    void run() {
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            changed.wait(hold, [this] { return held > 0 || ending; });
            if (held == 0) return;
            const std::vector<char>& part = parts[first];
            const bool skip = error != 0;
            hold.unlock();
            const int failed = skip ? 0 : file.writeHere(part.data(), qint64(part.size()));
            hold.lock();
            if (failed != 0 && error == 0) error = failed;
            first = (first + 1) % parts.size();
            --held;
            changed.notify_all();
        }
    }
};

int AtomicFile::writeHere(const char* data, qint64 left) {
    while (left > 0) {
        errno = 0;
        const ssize_t written = ::write(m_fd, data, size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return errno != 0 ? errno : EIO;
        data += written;
        left -= written;
        m_written += written;
    }
#ifdef __linux__
    // Only a start: the disk writes these bytes while the next ones are
    // made. Whether they reached it is still told by the sync, so a
    // refusal here changes nothing. Started on every megabyte, so that a
    // file of a few megabytes has as little left for commit() to wait for
    // as a large one.
    if (m_written - m_started >= kStartEvery) {
        ::sync_file_range(m_fd, m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
        m_started = m_written;
    }
#endif
    return 0;
}

int AtomicFile::drain() {
    if (!m_behind) return 0;
    {
        const std::lock_guard<std::mutex> held(m_behind->lock);
        m_behind->ending = true;
    }
    m_behind->changed.notify_all();
    pthread_join(m_behind->thread, nullptr);
    const int error = m_behind->error;
    delete m_behind;
    m_behind = nullptr;
    return error;
}

bool AtomicFile::write(QByteArrayView bytes) {
    if (!open()) return false;
    // The system copies a part into the file as long as this thread would take
    // to make the next: past the first megabyte (a file of a few parts or
    // one written whole needs no thread) it is done beside it.
    if (!m_behind && m_written >= kStartEvery && !bytes.isEmpty()) {
        try {
            auto behind = std::make_unique<Behind>(*this);
            if (pthread_create(&behind->thread, nullptr, &Behind::start, behind.get()) == 0)
                m_behind = behind.release();
        } catch (...) {
            // No room for the parts: written here.
        }
    }
    if (m_behind) {
        Behind& b = *m_behind;
        int error = 0;
        try {
            std::unique_lock<std::mutex> hold(b.lock);
            b.changed.wait(hold, [&b] { return b.held < b.parts.size() || b.error != 0; });
            error = b.error;
            if (error == 0) {
                // The thread looks at none but the parts it holds.
                std::vector<char>& part = b.parts[(b.first + b.held) % b.parts.size()];
                hold.unlock();
                part.assign(bytes.begin(), bytes.end());
                hold.lock();
                ++b.held;
                hold.unlock();
                b.changed.notify_all();
                return true;
            }
        } catch (...) {
            // No room for the part: the parts before it are written, then this one here.
        }
        if (const int failed = drain()) error = failed;
        if (error != 0) {
            fail(error);
            return false;
        }
    }
    if (const int error = writeHere(bytes.data(), bytes.size())) {
        fail(error);
        return false;
    }
    return true;
}

int AtomicFile::syncError() {
    // A write the disk failed after write() took its bytes is told only
    // here: the file must not be put in place then.
    int synced;
    do
        synced = ::fdatasync(m_fd);
    while (synced != 0 && errno == EINTR);
    // EINVAL: a file of a kind that cannot be synced.
    return synced != 0 && errno != EINVAL ? errno : 0;
}

bool AtomicFile::sync() {
    if (m_state == State::Synced) return true;
    if (!open()) return false;
    if (const int error = drain()) {
        fail(error);
        return false;
    }
    if (const int error = syncError()) {
        fail(error);
        return false;
    }
    m_state = State::Synced;
    return true;
}

bool AtomicFile::putInPlace() {
    // Asked just before the file is put in place: the old one is compared as
    // late as it can be.
    const auto refused = [this] {
        if (const int error = injected(Step::Rename, m_target)) {
            fail(error);
            return true;
        }
        if (m_expected) {
            const std::optional<FileIdentity> now = identityAt(m_target);
            if (now && !sameFile(*m_expected, *now)) {
                discard();
                m_state = State::Failed;
                m_reason = QStringLiteral("another program changed the file while it was being saved");
                return true;
            }
            // Gone, and its folder now on another disk than the file was: the
            // disk it was on is no longer mounted there (a stick pulled out, a
            // network share dropped), and the file would go onto the disk
            // beneath, hidden there once the stick is back.
            if (!now) {
                const std::optional<FileIdentity> folder = identityAt(folderOf(m_target));
                if (folder && folder->device != m_expected->device) {
                    fail(ENODEV);
                    return true;
                }
            }
        }
        return false;
    };
    if (m_aside.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        if ((m_replacedSize < 0 || m_expected) && refused()) return false;
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, m_target.constData(), AT_SYMLINK_FOLLOW) == 0) {
            ::close(m_fd);
            m_fd = -1;
            return true;
        }
        if (errno != EEXIST) {
            fail(errno);
            return false;
        }
        // An old file is replaced in one step: the new one is given a name
        // of its own beside it first, then renamed over it.
        for (int tries = 0; m_aside.isEmpty(); ++tries) {
            QByteArray name = besideName(m_target);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
                m_aside = std::move(name);
            else if (errno != EEXIST || tries == 100) {
                fail(errno);
                return false;
            }
        }
    }
    if (refused()) return false;
    const int old = holdOpen(m_target, m_replacedSize);
    if (::rename(m_aside.constData(), m_target.constData()) != 0) {
        const int error = errno;
        if (old >= 0) ::close(old);
        fail(error);
        return false;
    }
    ::close(m_fd); // the lock goes with it, once the name is the file's own
    m_fd = -1;
    release(old);
    m_aside.clear();
    return true;
}

bool AtomicFile::commit() {
    if (!sync() || !putInPlace()) return false;
    m_state = State::Committed;
    return true;
}

void AtomicFile::discard() {
    if (m_behind) {
        // What is still to be written is dropped with the file.
        {
            const std::lock_guard<std::mutex> held(m_behind->lock);
            if (m_behind->error == 0) m_behind->error = ECANCELED;
        }
        drain();
    }
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_aside.isEmpty()) ::unlink(m_aside.constData());
    m_aside.clear();
    if (m_state == State::Open || m_state == State::Synced) m_state = State::Failed;
}

bool syncTogether(std::initializer_list<AtomicFile*> files) {
    bool all = true;
    std::vector<AtomicFile*> open;
    for (AtomicFile* file : files) {
        if (!file || file->m_state == AtomicFile::State::Synced) continue;
        if (!file->open()) {
            all = false;
        } else if (const int error = file->drain()) {
            file->fail(error);
            all = false;
        } else {
            open.push_back(file);
        }
    }
#ifdef __linux__
    // Every file's bytes started first, so that the room they take on the
    // disk is in the journal's next commit before any sync asks for it.
    for (AtomicFile* file : open)
        ::sync_file_range(file->m_fd, file->m_started, 0, SYNC_FILE_RANGE_WRITE);
#endif
    std::vector<int> errors(open.size(), 0);
    std::vector<std::thread> threads;
    try {
        // Room first: a vector growing while threads run could throw past them.
        threads.reserve(open.size());
    } catch (...) {
    }
    for (size_t i = 1; i < open.size(); ++i) {
        try {
            if (threads.size() == threads.capacity()) throw std::bad_alloc();
            threads.emplace_back([&errors, &open, i] { errors[i] = open[i]->syncError(); });
        } catch (...) {
            errors[i] = open[i]->syncError(); // no thread to be had: one after another
        }
    }
    if (!open.empty()) errors[0] = open[0]->syncError();
    for (std::thread& thread : threads)
        thread.join();
    for (size_t i = 0; i < open.size(); ++i) {
        if (errors[i] != 0) {
            open[i]->fail(errors[i]);
            all = false;
        } else {
            open[i]->m_state = AtomicFile::State::Synced;
        }
    }
    return all;
}

void waitForReleases() {
    for (int n = g_releasing.load(std::memory_order_acquire); n != 0;
         n = g_releasing.load(std::memory_order_acquire))
        g_releasing.wait(n, std::memory_order_acquire);
}

bool remove(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    const int old = ::stat(name.constData(), &st) == 0 ? holdOpen(name, qint64(st.st_size)) : -1;
    if (::unlink(name.constData()) != 0) {
        const int error = errno;
        if (old >= 0) ::close(old);
        errno = error;
        return false;
    }
    release(old);
    return true;
}

namespace {
// A whole copy of the file at target under name, synced to the disk; false,
// with errno set, when it cannot be made (nothing is left under name then).
bool copyAside(const QByteArray& target, const QByteArray& name) {
    const int from = ::open(target.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (from < 0) return false;
    struct stat st {};
    if (const int error = ::fstat(from, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL) {
        ::close(from);
        errno = error;
        return false;
    }
    const int to = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    if (to < 0) {
        const int error = errno;
        ::close(from);
        errno = error;
        return false;
    }
    int error = 0;
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::read(from, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) error = errno;
            break;
        }
        for (ssize_t done = 0; done < got && error == 0;) {
            const ssize_t put = ::write(to, block + done, size_t(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0)
                error = put < 0 ? errno : EIO;
            else
                done += put;
        }
        if (error != 0) break;
    }
    // Put back over the new file after a failure, it must hold every byte.
    if (error == 0 && ::fdatasync(to) != 0 && errno != EINVAL) error = errno;
    ::close(from);
    ::close(to);
    if (error != 0) {
        ::unlink(name.constData());
        errno = error;
        return false;
    }
    return true;
}
} // namespace

bool removeLinkedFile(const QString& path) {
    bool refused = false;
    const QByteArray target = followLinks(QFile::encodeName(path), &refused);
    if (refused) {
        errno = EACCES;
        return false;
    }
    return remove(QFile::decodeName(target));
}

QString keepAside(const QString& path) {
    // The file a link leads to, as a save replaces that one: a second name of
    // the link itself would put back a link to the new file.
    bool refused = false;
    const QByteArray target = followLinks(QFile::encodeName(path), &refused);
    if (refused) {
        errno = EACCES;
        return {};
    }
    // A second name leaves the file where it is; a disk that gives a file
    // only one name (FAT) has a copy made instead. Moved aside, the file
    // would be under no name of its own until the new one is in place: a
    // program stopped then leaves none, and the next save of the file takes
    // what was moved away for a copy it left.
    for (const bool copy : {false, true})
        for (int tries = 0; tries < 100; ++tries) {
            const QByteArray name = besideName(target);
            bool made;
            if (copy) {
                made = copyAside(target, name);
            } else if (const int error = injected(AtomicFile::Step::Link, target)) {
                errno = error;
                made = false;
            } else {
                made = ::link(target.constData(), name.constData()) == 0;
            }
            if (made) return QFile::decodeName(name);
            if (errno != EEXIST) break;
        }
    return {};
}

bool putBack(const QString& kept, const QString& path) {
    const QByteArray target = followLinks(QFile::encodeName(path));
    return ::rename(QFile::encodeName(kept).constData(), target.constData()) == 0;
}

QString followedLinks(const QString& path) {
    return QFile::decodeName(followLinks(QFile::encodeName(path)));
}

QString writeAtomically(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    if (file.write(bytes) && file.commit()) return {};
    return file.reason();
}

} // namespace files
