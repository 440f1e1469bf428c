// A launcher in its own process finds a running product through the product's
// endpoint and brings it forward; once the product has ended it starts it instead.
#include "LauncherFixture.h"
#include "platform/shell/ActivationEndpoint.h"
#include "TestSupport.h"

#include <csignal>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {

QString beside(const QString& program) {
    return QCoreApplication::applicationDirPath() + "/" + program;
}

bool waitForLine(QProcess& process, const QByteArray& line, int timeoutMs = 10000) {
    QByteArray seen;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        process.waitForReadyRead(100);
        seen += process.readAllStandardOutput();
        if (seen.split('\n').contains(line)) return true;
        if (process.state() == QProcess::NotRunning && !process.bytesAvailable()) break;
    }
    return false;
}

int runLauncher(const QString& name = "Opener_Wiz") {
    QProcess launcher;
    launcher.start(beside(name), {});
    if (!launcher.waitForFinished(20000)) return -1;
    return launcher.exitCode();
}

// Records a product as its setup does, in the store the launcher reads (below
// this test's XDG_CONFIG_HOME): true when it was written.
bool recordInstalled(const QString& family, const QString& program, const QString& version) {
    registry::RegistryStore store;
    const QString key = "SOFTWARE\\Haldor Building Components\\" + family;
    return store.createKey(registry::HKEY_LOCAL_MACHINE, key) &&
           store.setValue(registry::HKEY_LOCAL_MACHINE, key, "Path",
                          registry::RegistryValue::string(program)) &&
           store.setValue(registry::HKEY_LOCAL_MACHINE, key, "Version",
                          registry::RegistryValue::string(version));
}

} // namespace

TEST(LauncherProcess, FindsAndRaisesTheRunningProductThenStartsItOnceItEnded) {
    // The product as installed; started, it leaves a mark.
    const QString folder = testsupport::freshFolder("installed");
    const QString mark = folder + "/started";
    const QString product = folder + "/Detailing";
    testsupport::writeAll(product, "#!/bin/sh\ntouch \"" + mark.toUtf8() + "\"\n");
    QFile::setPermissions(product, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(recordInstalled("Detailing", product, "1"));

    QProcess running;
    running.start(beside("activation_peer"), {"Detailing Software", "--quit-when-restored"});
    ASSERT_TRUE(waitForLine(running, "ready"));
    EXPECT_EQ(runLauncher(), 0);
    EXPECT_TRUE(waitForLine(running, "restored"));
    ASSERT_TRUE(running.waitForFinished(10000));
    EXPECT_FALSE(QFileInfo::exists(mark)); // brought forward, not started again

    // Ended: nothing answers, and the launcher starts the product.
    EXPECT_FALSE(shell::ActivationEndpoint::answers("Detailing Software"));
    EXPECT_EQ(runLauncher(), 0);
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(mark) && clock.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(mark));
}

// Started from a Wayland desktop, the launcher holds the token of the user's
// click; the running product needs it to come forward, and is given it.
TEST(LauncherProcess, TheRunningProductIsGivenTheTokenTheLauncherWasStartedWith) {
    const QString folder = testsupport::freshFolder("installed-token");
    const QString mark = folder + "/started";
    const QString product = folder + "/Detailing";
    testsupport::writeAll(product, "#!/bin/sh\ntouch \"" + mark.toUtf8() + "\"\n");
    QFile::setPermissions(product, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(recordInstalled("Detailing", product, "1"));

    QList<QByteArray> tokens;
    shell::ActivationEndpoint running([&](const QByteArray& token) {
        tokens.append(token);
        return true;
    });
    ASSERT_TRUE(running.open("Detailing Software"));
    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_ACTIVATION_TOKEN", "desktop-click-token-9");
    launcher.setProcessEnvironment(environment);
    launcher.start(beside("Opener_Wiz"), {});
    // This process answers for the product while the launcher runs.
    QElapsedTimer clock;
    clock.start();
    while (!launcher.waitForFinished(10) && clock.elapsed() < 20000)
        QCoreApplication::processEvents();
    EXPECT_EQ(launcher.exitCode(), 0);
    EXPECT_EQ(tokens, QList<QByteArray>{"desktop-click-token-9"});
    EXPECT_FALSE(QFileInfo::exists(mark)); // brought forward, not started again
}

// The product itself, not a stand-in: with SVDesign running, Opener_Sel brings it
// forward and starts no second copy.
TEST(LauncherProcess, TheChannelDesignProgramRunningIsBroughtForwardNotStartedAgain) {
    const QString folder = testsupport::freshFolder("installed-selvac");
    const QString mark = folder + "/started";
    const QString product = folder + "/SVDesign";
    testsupport::writeAll(product, "#!/bin/sh\ntouch \"" + mark.toUtf8() + "\"\n");
    QFile::setPermissions(product, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(recordInstalled("Selvac", product, "100"));

    const QString caption = "Selvac Design Software";
    QProcess running;
    running.start(beside("SVDesign"), {});
    ASSERT_TRUE(running.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    while (!shell::ActivationEndpoint::answers(caption) && clock.elapsed() < 20000 &&
           running.state() != QProcess::NotRunning)
        QThread::msleep(50);
    ASSERT_TRUE(shell::ActivationEndpoint::answers(caption));

    EXPECT_EQ(runLauncher("Opener_Sel"), 0);
    QThread::msleep(300);
    EXPECT_FALSE(QFileInfo::exists(mark)); // no second copy
    EXPECT_EQ(running.state(), QProcess::Running);
    // The running program has its main window to bring forward.
    EXPECT_TRUE(shell::ActivationEndpoint::requestActivation(caption));
    running.kill();
    running.waitForFinished();
}

TEST(LauncherProcess, AKilledProductsSocketDoesNotBlockTheNextStart) {
    QProcess killed;
    killed.start(beside("activation_peer"), {"Stale Product"});
    ASSERT_TRUE(waitForLine(killed, "ready"));
    killed.kill();
    killed.waitForFinished();
    EXPECT_TRUE(QFileInfo::exists(shell::ActivationEndpoint::socketPath("Stale Product")));
    EXPECT_FALSE(shell::ActivationEndpoint::answers("Stale Product"));

    QProcess next;
    next.start(beside("activation_peer"), {"Stale Product"});
    EXPECT_TRUE(waitForLine(next, "ready"));
    // A second copy while it runs does not take the endpoint over.
    QProcess second;
    second.start(beside("activation_peer"), {"Stale Product"});
    EXPECT_TRUE(waitForLine(second, "taken"));
    EXPECT_TRUE(second.waitForFinished(10000));
    next.kill();
    next.waitForFinished();
}

// Two copies of the product: the second, started while the first runs, is
// brought forward by the launcher once the first has ended, closed or killed;
// no third copy is started.
TEST(LauncherProcess, TheSecondCopyLeftRunningIsBroughtForwardOnceTheFirstEnded) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "first copy killed" : "first copy closed");
        const QString folder = testsupport::freshFolder(killed ? "second-copy-killed" : "second-copy-closed");
        const QString mark = folder + "/started";
        const QString product = folder + "/Detailing";
        testsupport::writeAll(product, "#!/bin/sh\ntouch \"" + mark.toUtf8() + "\"\n");
        QFile::setPermissions(product, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(recordInstalled("Detailing", product, "1"));

        QProcess first;
        first.start(beside("activation_peer"), {"Detailing Software", "--quit-when-restored"});
        ASSERT_TRUE(waitForLine(first, "ready"));
        QProcess second;
        second.start(beside("activation_peer"), {"Detailing Software", "--stay-when-taken"});
        ASSERT_TRUE(waitForLine(second, "taken"));

        if (killed) {
            first.kill();
        } else {
            // Brought forward, the first ends as a product does, closing its endpoint.
            EXPECT_TRUE(shell::ActivationEndpoint::requestActivation("Detailing Software"));
        }
        ASSERT_TRUE(first.waitForFinished(10000));
        QElapsedTimer clock;
        clock.start();
        while (!shell::ActivationEndpoint::answers("Detailing Software") && clock.elapsed() < 8000)
            QThread::msleep(50);
        EXPECT_TRUE(shell::ActivationEndpoint::answers("Detailing Software"));

        EXPECT_EQ(runLauncher(), 0);
        EXPECT_TRUE(waitForLine(second, "restored"));
        QThread::msleep(300);
        EXPECT_FALSE(QFileInfo::exists(mark)); // the copy running came forward; none was started
        EXPECT_EQ(second.state(), QProcess::Running);
        second.kill();
        second.waitForFinished();
    }
}

// Started twice at once (a double click), the launchers start the product once:
// the second waits its turn, finds the copy the first started and brings it forward.
TEST(LauncherProcess, TwoLaunchersAtOnceStartTheProductOnce) {
    const QString folder = testsupport::freshFolder("installed-twice");
    const QString mark = folder + "/started";
    const QString product = folder + "/Detailing";
    // A product that takes a moment to come up; each copy notes its process. Its
    // output goes to a file: the launcher's own ends with the launcher.
    testsupport::writeAll(product, "#!/bin/sh\necho $$ >> \"" + mark.toUtf8() + "\"\nsleep 1\nexec \"" +
                                       beside("activation_peer").toUtf8() + "\" \"Detailing Software\" >>\"" +
                                       mark.toUtf8() + ".log\" 2>&1\n");
    QFile::setPermissions(product, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(recordInstalled("Detailing", product, "1"));

    QProcess first;
    QProcess second;
    first.start(beside("Opener_Wiz"), {});
    second.start(beside("Opener_Wiz"), {});
    EXPECT_TRUE(first.waitForFinished(30000));
    EXPECT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);
    // A copy started last by either would have noted itself by now.
    QThread::msleep(300);
    QList<QByteArray> copies;
    for (const QByteArray& line : testsupport::readAll(mark).split('\n'))
        if (!line.isEmpty()) copies.append(line);
    EXPECT_EQ(copies.size(), 1) << testsupport::readAll(mark + ".log").toStdString();
    EXPECT_TRUE(shell::ActivationEndpoint::answers("Detailing Software"));
    for (const QByteArray& copy : copies)
        ::kill(pid_t(copy.toLongLong()), SIGTERM);
}

// Started where there is no desktop (a text console, a remote shell), a launcher
// says so and ends, instead of the window system's abort and its advice to reinstall.
TEST(LauncherProcess, WithoutADesktopTheLauncherSaysSoAndEnds) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    for (const char* name : {"Opener_Wiz", "Opener_Tor", "Opener_Sel", "Opener_Ple"}) {
        SCOPED_TRACE(name);
        QProcess launcher;
        launcher.setProcessEnvironment(env);
        launcher.start(beside(name), {});
        ASSERT_TRUE(launcher.waitForFinished(20000));
        EXPECT_EQ(launcher.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(launcher.exitCode(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(launcher.readAllStandardError()),
                  QString(name) +
                      ": there is no desktop to show its window on (neither DISPLAY nor WAYLAND_DISPLAY is "
                      "set); start it from the desktop.\n");
    }
}
