#include "platform/shell/ActivationEndpoint.h"

#include "TestSupport.h"

#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using shell::ActivationEndpoint;

namespace {

// Runs the event loop (so the endpoint can answer) until the client's answer is in.
template <class T> T whileServing(std::future<T>& answer) {
    const QDeadlineTimer deadline(10000);
    while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
           !deadline.hasExpired())
        QCoreApplication::processEvents();
    return answer.get();
}

// What the endpoint answers to one line, asked from another thread.
QByteArray answerTo(const QString& caption, const QByteArray& line) {
    auto answer = std::async(std::launch::async, [&] {
        QLocalSocket socket;
        socket.connectToServer(ActivationEndpoint::socketPath(caption));
        if (!socket.waitForConnected(2000)) return QByteArray("no connection");
        socket.write(line);
        socket.waitForBytesWritten(2000);
        while (!socket.canReadLine() && socket.waitForReadyRead(2000)) {
        }
        return socket.readLine().trimmed();
    });
    return whileServing(answer);
}

// A socket file nobody listens on, as a program that was killed leaves it.
void leaveStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    ASSERT_LT(size_t(bytes.size()), sizeof address.sun_path);
    memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

} // namespace

TEST(ActivationEndpoint, SocketNamedFromTheCaptionPartInAPrivateFolder) {
    const QString detailing = ActivationEndpoint::socketPath("Detailing Software");
    ASSERT_FALSE(detailing.isEmpty());
    EXPECT_TRUE(detailing.endsWith("/orlesk/activate-detailing-software"));
    EXPECT_EQ(QFileInfo(ActivationEndpoint::socketPath("Selvac Design Software")).fileName(),
              "activate-selvac-design-software");
    // No caption can lead the socket out of its folder.
    EXPECT_EQ(QFileInfo(ActivationEndpoint::socketPath("../x/Y")).fileName(), "activate----x-y");
    const QFileInfo folder(QFileInfo(detailing).path());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
}

TEST(ActivationEndpoint, AnswersActivateAfterTheHandlerRan) {
    int calls = 0;
    bool windowThere = true;
    ActivationEndpoint endpoint([&] {
        ++calls;
        return windowThere;
    });
    EXPECT_FALSE(ActivationEndpoint::answers("Endpoint Test"));
    ASSERT_TRUE(endpoint.open("Endpoint Test"));
    EXPECT_TRUE(endpoint.isOpen());
    EXPECT_TRUE(ActivationEndpoint::answers("endpoint test")); // the name is folded to lower case
    EXPECT_FALSE(ActivationEndpoint::answers("Endpoint Test 2"));
    EXPECT_EQ(calls, 0); // asking whether it runs brings nothing forward

    auto asked =
        std::async(std::launch::async, [] { return ActivationEndpoint::requestActivation("Endpoint Test"); });
    EXPECT_TRUE(whileServing(asked));
    EXPECT_EQ(calls, 1);

    windowThere = false; // still starting: nothing to bring forward
    auto early =
        std::async(std::launch::async, [] { return ActivationEndpoint::requestActivation("Endpoint Test"); });
    EXPECT_FALSE(whileServing(early));
    EXPECT_EQ(calls, 2);

    EXPECT_EQ(answerTo("Endpoint Test", "shutdown\n"), "unknown");
    EXPECT_EQ(answerTo("Endpoint Test", QByteArray(400, 'a')), ""); // an overlong line is dropped
    EXPECT_EQ(calls, 2);

    // A second program under the same caption does not take the socket over.
    ActivationEndpoint second([] { return true; });
    EXPECT_FALSE(second.open("Endpoint Test"));
    EXPECT_TRUE(ActivationEndpoint::answers("Endpoint Test"));

    const QString path = ActivationEndpoint::socketPath("Endpoint Test");
    endpoint.close();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(ActivationEndpoint::answers("Endpoint Test"));
    EXPECT_FALSE(ActivationEndpoint::requestActivation("Endpoint Test", 200));
}

TEST(ActivationEndpoint, AStaleSocketNeitherAnswersNorBlocksTheNextStart) {
    const QString path = ActivationEndpoint::socketPath("Stale Test");
    leaveStaleSocket(path);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(ActivationEndpoint::answers("Stale Test"));
    EXPECT_FALSE(ActivationEndpoint::requestActivation("Stale Test", 200));

    bool activated = false;
    ActivationEndpoint endpoint([&] { return activated = true; });
    ASSERT_TRUE(endpoint.open("Stale Test"));
    auto asked =
        std::async(std::launch::async, [] { return ActivationEndpoint::requestActivation("Stale Test"); });
    EXPECT_TRUE(whileServing(asked));
    EXPECT_TRUE(activated);
}

// A request may come in pieces, and a caller that stays silent, or leaves
// half-way through its line, holds up no one else.
TEST(ActivationEndpoint, ARequestInPiecesIsAnsweredWhileOtherCallersWait) {
    int calls = 0;
    ActivationEndpoint endpoint([&] { return ++calls > 0; });
    ASSERT_TRUE(endpoint.open("Pieces Test"));
    const QString path = ActivationEndpoint::socketPath("Pieces Test");

    QLocalSocket silent;
    silent.connectToServer(path);
    ASSERT_TRUE(silent.waitForConnected(2000));
    {
        QLocalSocket leaving;
        leaving.connectToServer(path);
        ASSERT_TRUE(leaving.waitForConnected(2000));
        leaving.write("activ");
        ASSERT_TRUE(leaving.waitForBytesWritten(2000));
    }

    auto answer = std::async(std::launch::async, [&] {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(2000)) return QByteArray("no connection");
        for (const char* piece : {"act", "iv", "ate\n"}) {
            socket.write(piece);
            socket.waitForBytesWritten(2000);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        while (!socket.canReadLine() && socket.waitForReadyRead(2000)) {
        }
        return socket.readLine().trimmed();
    });
    EXPECT_EQ(whileServing(answer), "ok");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(silent.state() == QLocalSocket::ConnectedState);
}

namespace {
int openDescriptors() {
    int n = 0;
    for (int fd = 0; fd < 4096; ++fd)
        if (::fcntl(fd, F_GETFD) != -1) ++n;
    return n;
}
double processorSeconds() {
    rusage use{};
    ::getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}
} // namespace

// Two hundred callers of the same user that connect and never speak, with
// few descriptors to be had: the program does not spin, keeps descriptors to
// save a file with, and still answers a launcher that asks.
TEST(ActivationEndpoint, ManyIdleCallersNeitherSpinNorTakeTheProgramsDescriptors) {
    ActivationEndpoint endpoint([] { return true; });
    ASSERT_TRUE(endpoint.open("Idle Callers Test"));
    const QByteArray path = QFile::encodeName(ActivationEndpoint::socketPath("Idle Callers Test"));

    int ready[2], hold[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t idle = ::fork();
    ASSERT_GE(idle, 0);
    if (idle == 0) {
        for (int n = 0; n < 200; ++n) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            memcpy(address.sun_path, path.constData(), size_t(path.size()));
            (void)::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(hold[0], &byte, 1); // held until the test is done
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    const int inUse = openDescriptors();
    rlimit few = before;
    few.rlim_cur = rlim_t(inUse + 40);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);

    const double started = processorSeconds();
    {
        QEventLoop serving; // waits for the endpoint's events, as the program's loop does
        QTimer::singleShot(1000, &serving, &QEventLoop::quit);
        serving.exec();
    }
    const double spent = processorSeconds() - started;
    const int held = openDescriptors() - inUse;
    // Descriptors left to save with: a file opened and written.
    QFile file(QString::fromLocal8Bit(qgetenv("HOME")) + "/idle-callers.txt");
    const bool saved = file.open(QIODevice::WriteOnly) && file.write("saved") == 5;
    file.close();
    auto answer = std::async(std::launch::async,
                             [] { return ActivationEndpoint::requestActivation("Idle Callers Test"); });
    const bool activated = whileServing(answer);

    ::setrlimit(RLIMIT_NOFILE, &before);
    (void)!::write(hold[1], &byte, 1);
    ::waitpid(idle, nullptr, 0);
    for (const int fd : {ready[0], ready[1], hold[0], hold[1]})
        ::close(fd);

    EXPECT_LT(spent, 0.5) << "seconds of processor in one second of serving";
    EXPECT_LE(held, 10);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(activated);
}

namespace {
// Serves events until the endpoint listens, or the time is up.
bool listensWithin(const ActivationEndpoint& endpoint, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!endpoint.isOpen() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return endpoint.isOpen();
}

// A socket that answers as a running copy's does, until it is closed without
// its file being removed, as a copy that was killed leaves it.
int listenLikeAKilledCopy(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

// Two copies of a program: the second, started while the first listens, is
// the one a launcher must find once the first has ended, whether it closed
// or was killed.
TEST(ActivationEndpoint, ASecondCopyTakesTheEndpointOverOnceTheFirstHasEnded) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "first copy killed" : "first copy closed");
        const QString caption = killed ? "Take Over Killed Test" : "Take Over Closed Test";
        ActivationEndpoint first([] { return true; });
        int killedCopy = -1;
        if (killed)
            ASSERT_GE(killedCopy = listenLikeAKilledCopy(ActivationEndpoint::socketPath(caption)), 0);
        else
            ASSERT_TRUE(first.open(caption));

        int secondCalls = 0;
        ActivationEndpoint second([&] { return ++secondCalls > 0; });
        EXPECT_FALSE(second.openOrStandBy(caption));
        EXPECT_TRUE(second.isStandingBy());
        // While the first runs it keeps the endpoint.
        EXPECT_FALSE(listensWithin(second, 2500));
        EXPECT_TRUE(ActivationEndpoint::answers(caption));

        if (killed)
            ::close(killedCopy);
        else
            first.close();
        ASSERT_TRUE(listensWithin(second, 5000));
        EXPECT_FALSE(second.isStandingBy());
        auto asked =
            std::async(std::launch::async, [&] { return ActivationEndpoint::requestActivation(caption); });
        EXPECT_TRUE(whileServing(asked));
        EXPECT_EQ(secondCalls, 1);
        second.close();
        EXPECT_FALSE(QFileInfo::exists(ActivationEndpoint::socketPath(caption)));
    }
}

// A copy closing leaves the socket of another copy at the path alone (two
// copies standing by may both have found it free).
TEST(ActivationEndpoint, ClosingLeavesAnotherCopysSocketAtThePath) {
    const QString caption = "Two Sockets Test";
    const QString path = ActivationEndpoint::socketPath(caption);
    ActivationEndpoint first([] { return true; });
    ASSERT_TRUE(first.open(caption));
    ASSERT_TRUE(QFile::remove(path));
    ActivationEndpoint second([] { return true; });
    ASSERT_TRUE(second.open(caption));
    first.close();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(ActivationEndpoint::answers(caption));
    second.close();
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A socket's address holds at most 107 bytes. Where the runtime folder is long
// (Qt's stand-in lies in TMPDIR, which may be), no socket could be made: no
// program was found running, and a launcher started another copy.
TEST(ActivationEndpoint, ARuntimeFolderTooLongForASocketAddressStillServes) {
    const QByteArray was = qgetenv("XDG_RUNTIME_DIR");
    const QString folder = testsupport::freshFolder("runtime") + "/" + QString(120, u'r');
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
    {
        const QString path = ActivationEndpoint::socketPath("Long Folder Test");
        ASSERT_TRUE(path.startsWith(folder + "/orlesk/")) << path.toStdString();
        EXPECT_GT(QFile::encodeName(path).size(), 107);

        bool activated = false;
        ActivationEndpoint endpoint([&] { return activated = true; });
        ASSERT_TRUE(endpoint.open("Long Folder Test"));
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                  QFile::Permissions());
        EXPECT_TRUE(ActivationEndpoint::answers("Long Folder Test"));
        auto asked = std::async(std::launch::async,
                                [] { return ActivationEndpoint::requestActivation("Long Folder Test"); });
        EXPECT_TRUE(whileServing(asked));
        EXPECT_TRUE(activated);

        // A second copy finds it running.
        ActivationEndpoint second([] { return true; });
        EXPECT_FALSE(second.open("Long Folder Test"));
        endpoint.close();
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_FALSE(ActivationEndpoint::answers("Long Folder Test"));
    }
    qputenv("XDG_RUNTIME_DIR", was);
}

// A copy standing by takes the path under a lock, and a copy closing looks at
// the path and removes its socket under the same lock: it looked, found its
// own, and removed the socket a newcomer had put there meanwhile. Here the
// newcomer holds the lock while it takes the path; the closing copy waits.
TEST(ActivationEndpoint, ClosingWaitsForACopyTakingThePathOver) {
    const QString caption = "Closing Race Test";
    const QString path = ActivationEndpoint::socketPath(caption);
    ActivationEndpoint first([] { return true; });
    ASSERT_TRUE(first.open(caption));
    struct stat own {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &own), 0);

    std::promise<void> locked;
    bool firstsStillThere = false;
    int newcomer = -1;
    std::thread takingOver([&] {
        const QByteArray lockPath = QFile::encodeName(path + ".lock");
        const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        const bool held = lock >= 0 && ::flock(lock, LOCK_EX) == 0;
        locked.set_value();
        ASSERT_TRUE(held);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        struct stat now {};
        firstsStillThere = ::stat(QFile::encodeName(path).constData(), &now) == 0 && now.st_ino == own.st_ino;
        // Found nobody answering: the old socket goes and the newcomer's takes the path.
        ::unlink(QFile::encodeName(path).constData());
        newcomer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = QFile::encodeName(path);
        memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
        EXPECT_EQ(::bind(newcomer, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(newcomer, 4), 0);
        ::close(lock);
    });
    locked.get_future().wait();
    first.close();
    takingOver.join();
    EXPECT_TRUE(firstsStillThere) << "the closing copy removed its socket without the lock";
    EXPECT_TRUE(QFileInfo::exists(path)) << "the newcomer's socket was removed";
    EXPECT_TRUE(ActivationEndpoint::answers(caption));
    ::close(newcomer);
    QFile::remove(path);
}

// The launcher hands on the activation token it was started with; anything
// else after the request is no request.
TEST(ActivationEndpoint, TheCallersTokenReachesTheHandler) {
    QList<QByteArray> tokens;
    ActivationEndpoint endpoint([&](const QByteArray& token) {
        tokens.append(token);
        return true;
    });
    ASSERT_TRUE(endpoint.open("Token Test"));
    const QByteArray longest(200, 'k');
    struct Case {
        QByteArray token;
        QByteArray handed; // what the handler is given
    };
    const Case cases[] = {
        {"gnome-shell/Detailing/2871-3-host_TIME4032", "gnome-shell/Detailing/2871-3-host_TIME4032"},
        {"", ""},
        {longest, longest},
        {longest + 'k', ""}, // too long to be one: asked without
        {"two words", ""},
        {"tab\there", ""}};
    for (const Case& c : cases) {
        tokens.clear();
        auto asked = std::async(std::launch::async, [&] {
            return ActivationEndpoint::requestActivation("Token Test", 3000, c.token);
        });
        EXPECT_TRUE(whileServing(asked)) << c.token.constData();
        EXPECT_EQ(tokens, QList<QByteArray>{c.handed}) << c.token.constData();
    }

    tokens.clear();
    EXPECT_EQ(answerTo("Token Test", "activate two words\n"), "unknown");
    EXPECT_EQ(answerTo("Token Test", "activate \n"), "ok"); // the blank is trimmed: a bare request
    EXPECT_EQ(answerTo("Token Test", "activate " + QByteArray(201, 'k') + "\n"), "unknown");
    EXPECT_EQ(answerTo("Token Test", "activatex\n"), "unknown");
    EXPECT_EQ(tokens, QList<QByteArray>{QByteArray()});

    // A handler that wants no token is asked all the same.
    int calls = 0;
    ActivationEndpoint plain([&] { return ++calls > 0; });
    ASSERT_TRUE(plain.open("Plain Token Test"));
    auto asked = std::async(std::launch::async, [] {
        return ActivationEndpoint::requestActivation("Plain Token Test", 3000, "t-1");
    });
    EXPECT_TRUE(whileServing(asked));
    EXPECT_EQ(calls, 1);
}

// A program of an earlier version knows only the bare request: it is asked so.
TEST(ActivationEndpoint, AnEarlierVersionIsAskedWithoutTheToken) {
    const QString path = ActivationEndpoint::socketPath("Earlier Version Test");
    QFile::remove(path);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    ASSERT_LT(size_t(bytes.size()), sizeof address.sun_path);
    memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    // Answers as the earlier programs did: a line of up to 64 bytes, "ok" to the
    // bare request only, and a longer one cut off unanswered.
    const auto earlier = [listener](int callers) {
        QList<QByteArray> lines;
        for (int caller = 0; caller < callers; ++caller) {
            pollfd waiting{listener, POLLIN, 0};
            if (::poll(&waiting, 1, 5000) != 1) break; // asked no more
            const int fd = ::accept(listener, nullptr, nullptr);
            if (fd < 0) break;
            QByteArray line;
            char c = 0;
            while (line.size() <= 64 && ::recv(fd, &c, 1, 0) == 1 && c != '\n')
                line.append(c);
            lines.append(line.left(64));
            if (line.size() <= 64) {
                const QByteArray answer = line == "activate" ? "ok\n" : "unknown\n";
                ::send(fd, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
            }
            ::close(fd);
        }
        return lines;
    };
    const QByteArray longToken(80, 't');
    struct Case {
        QByteArray token;
        QList<QByteArray> heard;
    };
    const Case cases[] = {{"token-7", {"activate token-7", "activate"}},
                          {longToken, {("activate " + longToken).left(64), "activate"}},
                          {"", {"activate"}}};
    for (const Case& c : cases) {
        auto heard = std::async(std::launch::async, earlier, int(c.heard.size()));
        EXPECT_TRUE(ActivationEndpoint::requestActivation("Earlier Version Test", 3000, c.token))
            << c.token.constData();
        EXPECT_EQ(heard.get(), c.heard);
    }
    ::close(listener);
    QFile::remove(path);
}
