#include "platform/shell/ActivationEndpoint.h"

#include <future>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <sys/socket.h>
#include <sys/un.h>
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
    EXPECT_EQ(answerTo("Endpoint Test", QByteArray(200, 'a')), ""); // an overlong line is dropped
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
