#include "platform/shell/ActivationEndpoint.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace shell {

namespace {

constexpr qint64 kTokenMax = 200;
constexpr qint64 kLineMax = 256;
// A launcher asks once and waits a few seconds: more callers than this at
// once, or one that says nothing for this long, is not one. Without a bound,
// callers that never speak would hold every descriptor the program has and
// leave none to save a file with.
constexpr int kMaxCallers = 8;
constexpr int kCallerTimeoutMs = 3000;
// When the program has no descriptor left to take a caller with, the
// listener is left alone for a while instead of being asked again at once.
constexpr int kPauseWhenFullMs = 250;
// How often a copy standing by looks whether the copy that listens has ended.
constexpr int kStandByMs = 2000;
const QByteArray kActivate = "activate";
// Taken before main runs: the window system's library removes it from the
// environment once it has used it for a window of this program.
const QByteArray kStartToken = qgetenv("XDG_ACTIVATION_TOKEN");

// The token of an activation request ("activate", or "activate" and a token);
// nullopt for any other line.
std::optional<QByteArray> requestedToken(const QByteArray& request) {
    if (request == kActivate) return QByteArray();
    if (!request.startsWith(kActivate + ' ')) return std::nullopt;
    const QByteArray token = request.mid(kActivate.size() + 1);
    if (!ActivationEndpoint::isToken(token)) return std::nullopt;
    return token;
}

QString socketName(const QString& captionPart) {
    QString name = QStringLiteral("activate-");
    for (const QChar c : captionPart.trimmed().toLower())
        name += c.isLetterOrNumber() && c.unicode() < 0x80 ? c : u'-';
    return name;
}

// The runtime folder's "orlesk" folder, made when missing; empty unless it is a
// real folder of this user that no one else may enter.
QString privateFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) return {};
    const QString folder = runtime + QStringLiteral("/orlesk");
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                           QFile::WriteUser | QFile::ExeUser;
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder)) QFile::setPermissions(folder, ownerOnly);
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::geteuid()) return {};
    if ((info.permissions() & ~ownerOnly) != 0 && !QFile::setPermissions(folder, ownerOnly)) return {};
    return folder;
}

// The socket address of a path. An address holds at most 107 bytes: a longer
// path (the runtime folder's stand-in lies in TMPDIR, which may be long) is
// reached through its folder held open, as /proc/self/fd/N/name. Without it
// no program could be found running, and a launcher started another copy.
class SocketAddress {
public:
    explicit SocketAddress(const QString& path) {
        m_address.sun_family = AF_UNIX;
        const QByteArray bytes = QFile::encodeName(path);
        QByteArray reach = bytes;
        if (size_t(bytes.size()) >= sizeof m_address.sun_path) {
            const qsizetype slash = bytes.lastIndexOf('/');
            if (slash <= 0) return;
            m_folder = ::open(bytes.left(slash).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (m_folder < 0) return;
            reach = "/proc/self/fd/" + QByteArray::number(m_folder) + bytes.mid(slash);
        }
        if (reach.isEmpty() || size_t(reach.size()) >= sizeof m_address.sun_path) return;
        std::memcpy(m_address.sun_path, reach.constData(), size_t(reach.size()));
        m_valid = true;
    }
    ~SocketAddress() {
        if (m_folder >= 0) ::close(m_folder);
    }
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;

    bool valid() const { return m_valid; }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    static constexpr socklen_t size = sizeof(sockaddr_un);
    // The path the socket calls are given.
    const char* path() const { return m_address.sun_path; }

private:
    sockaddr_un m_address{};
    int m_folder = -1;
    bool m_valid = false;
};

// Held by a copy while it takes the socket's path (looks whether it is free,
// removes one left behind, makes its own) or gives it up (looks whether the
// socket there is its own, removes it): without it a copy closing could find
// its own socket, a copy standing by put its own there, and the first remove
// the newcomer's. Only a short wait: a copy stopped while it holds the lock
// leaves the others to go on as they would without it.
class PathLock {
public:
    explicit PathLock(const QString& socketPath) {
        m_fd = ::open(QFile::encodeName(socketPath + QStringLiteral(".lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
        if (m_fd < 0) return;
        const QDeadlineTimer deadline(kLockWaitMs);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            ::usleep(5000);
        }
    }
    ~PathLock() {
        if (m_fd >= 0) ::close(m_fd); // closing lets the lock go
    }
    PathLock(const PathLock&) = delete;
    PathLock& operator=(const PathLock&) = delete;

private:
    static constexpr int kLockWaitMs = 2000;
    int m_fd = -1;
};

int newSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

bool peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
    return peer.uid == ::geteuid();
}

// Waits until the socket is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd one{fd, events, 0};
        const int n = ::poll(&one, 1, int(deadline.remainingTime()));
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

// A socket connected to the listener at the path, or -1 when none answers in time.
int connectTo(const QString& path, int timeoutMs) {
    if (path.isEmpty() || !QFileInfo::exists(path)) return -1;
    const SocketAddress address(path);
    if (!address.valid()) return -1;
    const int fd = newSocket();
    if (fd < 0) return -1;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::connect(fd, address.get(), address.size) == 0) return fd;
        if (errno == EINTR) continue;
        // A listener whose queue is full: try again while there is time.
        if (errno == EAGAIN && !deadline.hasExpired()) {
            ::poll(nullptr, 0, 5);
            continue;
        }
        ::close(fd);
        return -1;
    }
}

// Sends all of the bytes in time; a peer that has gone raises no signal.
bool sendAll(int fd, QByteArrayView bytes, const QDeadlineTimer& deadline) {
    while (!bytes.isEmpty()) {
        const ssize_t n = ::send(fd, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (n > 0) {
            bytes = bytes.sliced(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!waitFor(fd, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

// One caller: its line is read as it comes and answered once it is whole.
class ActivationEndpoint::Connection : public QObject {
public:
    Connection(int fd, ActivationEndpoint* endpoint)
        : QObject(endpoint), m_endpoint(endpoint), m_fd(fd), m_notifier(fd, QSocketNotifier::Read, this) {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this, endpoint] { read(endpoint); });
        m_timeout.setSingleShot(true);
        connect(&m_timeout, &QTimer::timeout, this, [this] { finish(); });
        m_timeout.start(kCallerTimeoutMs);
    }
    ~Connection() override {
        m_notifier.setEnabled(false);
        if (m_fd >= 0) ::close(m_fd);
        m_endpoint->m_callers.removeOne(this);
    }
    // Cut off at once, its descriptor given back.
    void drop() { delete this; }

private:
    void read(ActivationEndpoint* endpoint) {
        char chunk[256];
        for (;;) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) break;
            if (n <= 0) return finish(); // gone, or failed
            m_line.append(chunk, n);
            if (m_line.contains('\n')) break;
            // A line this long is no request: the caller is cut off.
            if (m_line.size() > kLineMax) return finish();
        }
        const qsizetype end = m_line.indexOf('\n');
        if (end < 0) return;
        const QByteArray request = m_line.left(std::min(end + 1, kLineMax)).trimmed();
        QByteArray answer = "unknown\n";
        if (const std::optional<QByteArray> token = requestedToken(request))
            answer = endpoint->m_handler && endpoint->m_handler(*token) ? "ok\n" : "no\n";
        sendAll(m_fd, answer, QDeadlineTimer(1000));
        ::shutdown(m_fd, SHUT_RDWR);
        finish();
    }
    void finish() {
        m_notifier.setEnabled(false);
        m_timeout.stop();
        // The descriptor goes now, the object once its own signal is done.
        ::close(m_fd);
        m_fd = -1;
        m_endpoint->m_callers.removeOne(this);
        deleteLater();
    }

    ActivationEndpoint* m_endpoint;
    int m_fd;
    QSocketNotifier m_notifier;
    QTimer m_timeout;
    QByteArray m_line;
};

ActivationEndpoint::ActivationEndpoint(std::function<bool()> handler, QObject* parent) : QObject(parent) {
    if (handler) m_handler = [handler = std::move(handler)](const QByteArray&) { return handler(); };
}

ActivationEndpoint::ActivationEndpoint(std::function<bool(const QByteArray& token)> handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {}

QByteArray ActivationEndpoint::startToken() {
    return isToken(kStartToken) ? kStartToken : QByteArray();
}

bool ActivationEndpoint::isToken(const QByteArray& text) {
    if (text.isEmpty() || text.size() > kTokenMax) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

ActivationEndpoint::~ActivationEndpoint() {
    close();
}

QString ActivationEndpoint::runtimeFolder() {
    return privateFolder();
}

QString ActivationEndpoint::socketPath(const QString& captionPart) {
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + socketName(captionPart);
}

bool ActivationEndpoint::open(const QString& captionPart) {
    close();
    const QString path = socketPath(captionPart);
    if (path.isEmpty()) return false;
    const SocketAddress address(path);
    if (!address.valid()) return false;
    const PathLock lock(path);
    if (QFileInfo::exists(path)) {
        const int probe = connectTo(path, 500);
        if (probe >= 0) {
            ::close(probe);
            return false;
        }
        // Left behind by a program that ended without closing it.
        QFile::remove(path);
    }
    const int fd = newSocket();
    if (fd < 0) return false;
    // The folder lets no one else in; the socket itself is the user's alone too.
    if (::bind(fd, address.get(), address.size) != 0 || ::chmod(address.path(), S_IRUSR | S_IWUSR) != 0 ||
        ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return false;
    }
    struct stat made {};
    if (::stat(address.path(), &made) == 0) {
        m_device = quint64(made.st_dev);
        m_inode = quint64(made.st_ino);
    }
    m_listener = fd;
    m_path = path;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ActivationEndpoint::accept);
    return true;
}

bool ActivationEndpoint::openOrStandBy(const QString& captionPart) {
    if (open(captionPart)) return true;
    // Nothing to wait for where the socket cannot be made at all.
    if (socketPath(captionPart).isEmpty()) return false;
    m_standByPart = captionPart;
    if (!m_standBy) {
        m_standBy = new QTimer(this);
        m_standBy->setSingleShot(true);
        connect(m_standBy, &QTimer::timeout, this, &ActivationEndpoint::takeOverWhenFree);
    }
    m_standBy->start(kStandByMs);
    return false;
}

void ActivationEndpoint::takeOverWhenFree() {
    // open() leaves a copy that still listens alone; it takes only a socket
    // gone, or one that nobody answers on. Otherwise this copy waits on.
    const QString part = m_standByPart;
    openOrStandBy(part);
}

bool ActivationEndpoint::isStandingBy() const {
    return m_standBy && m_standBy->isActive();
}

void ActivationEndpoint::close() {
    if (m_standBy) m_standBy->stop();
    m_standByPart.clear();
    if (m_listener < 0) return;
    delete m_notifier;
    m_notifier = nullptr;
    // Another copy's socket at the path now keeps it when this one closes. The
    // listener is closed only after the look: while it is open, no other file
    // can have its socket file's number, which one made at once after it
    // would often take (and so be removed as this copy's own).
    {
        const PathLock lock(m_path);
        struct stat now {};
        const QByteArray bytes = QFile::encodeName(m_path);
        if (::stat(bytes.constData(), &now) == 0 && quint64(now.st_dev) == m_device &&
            quint64(now.st_ino) == m_inode)
            QFile::remove(m_path);
        ::close(m_listener);
    }
    m_listener = -1;
    m_path.clear();
    m_device = m_inode = 0;
    delete m_resume;
    m_resume = nullptr;
    // Callers still being answered are cut off, as the socket has gone.
    const QObjectList children = this->children();
    for (QObject* child : children)
        delete dynamic_cast<Connection*>(child);
    m_callers.clear();
}

bool ActivationEndpoint::isOpen() const {
    return m_listener >= 0;
}

void ActivationEndpoint::accept() {
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The caller stays queued, and the listener readable: asked again
                // at once it would turn the processor round for nothing.
                m_notifier->setEnabled(false);
                if (!m_resume) {
                    m_resume = new QTimer(this);
                    m_resume->setSingleShot(true);
                    connect(m_resume, &QTimer::timeout, this, [this] {
                        if (m_notifier) m_notifier->setEnabled(true);
                    });
                }
                m_resume->start(kPauseWhenFullMs);
            }
            return; // none left waiting
        }
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        // The newest caller is the one a launcher is waiting on: the longest waiting goes.
        if (m_callers.size() >= kMaxCallers) m_callers.takeFirst()->drop();
        m_callers.append(new Connection(fd, this));
    }
}

bool ActivationEndpoint::answers(const QString& captionPart, int timeoutMs) {
    const int fd = connectTo(socketPath(captionPart), timeoutMs);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// One request on its own connection: the answer's line, empty when none came in time.
static QByteArray askOnce(const QString& captionPart, const QByteArray& request,
                          const QDeadlineTimer& deadline) {
    const int fd = connectTo(ActivationEndpoint::socketPath(captionPart),
                             int(std::max<qint64>(deadline.remainingTime(), 0)));
    if (fd < 0) return {};
    QByteArray answer;
    if (sendAll(fd, request + '\n', deadline)) {
        QByteArray line;
        char chunk[kLineMax + 1];
        while (!line.contains('\n') && line.size() <= kLineMax && waitFor(fd, POLLIN, deadline)) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) break;
            line.append(chunk, n);
        }
        const qsizetype end = line.indexOf('\n');
        if (end >= 0) answer = line.left(end).trimmed();
    }
    ::close(fd);
    return answer;
}

bool ActivationEndpoint::requestActivation(const QString& captionPart, int timeoutMs,
                                           const QByteArray& token) {
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray answer =
        askOnce(captionPart, isToken(token) ? kActivate + ' ' + token : kActivate, deadline);
    // An earlier version knows the bare request only: it says "unknown", or cuts
    // off a line longer than it takes without answering.
    if (isToken(token) && answer != "ok" && answer != "no")
        return askOnce(captionPart, kActivate, deadline) == "ok";
    return answer == "ok";
}

} // namespace shell
