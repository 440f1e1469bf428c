// Every program with windows, started where it cannot show them (a text console,
// a remote shell, a display that has gone), says so under its name and ends
// with the exit code 1, instead of the window system's abort and its advice to
// reinstall the program. A TMPDIR no file can be made in is set aside for /tmp,
// and the per-user folders are never taken below the root or current folder.
#include "platform/shell/ProgramStart.h"

#include "platform/shell/Shell.h"
#include "TestSupport.h"

#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <unistd.h>
#include <vector>

namespace {

// Puts an environment variable back as it was.
struct Variable {
    const char* name;
    bool wasSet = qEnvironmentVariableIsSet(name);
    QByteArray was = qgetenv(name);
    ~Variable() { wasSet ? qputenv(name, was) : qunsetenv(name); }
};

bool prepare() {
    char name[] = "ProgramStartTest";
    char* argv[] = {name, nullptr};
    return shell::prepareRun(1, argv, name);
}

const char* const kPrograms[] = {"Detailing",  "SVDesign",   "Galern2_2",  "CorvellCp2",
                                 "Opener_Wiz", "Opener_Tor", "Opener_Sel", "Opener_Ple"};

struct Ending {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString errors;
};

Ending start(const QString& program, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationDirPath() + "/" + program, {});
    Ending run;
    run.finished = process.waitForFinished(30000);
    if (!run.finished) process.kill();
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    return env;
}

// The last line written to standard error.
QString lastLine(const QString& errors) {
    const QStringList lines = errors.split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

} // namespace

TEST(ProgramStart, WithoutADisplayEachProgramSaysSoAndEnds) {
    for (const char* name : kPrograms) {
        SCOPED_TRACE(name);
        const Ending run = start(name, withoutDisplay());
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.status, QProcess::NormalExit);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.errors, QString(name) +
                                  ": there is no desktop to show its window on (neither DISPLAY nor "
                                  "WAYLAND_DISPLAY is set); start it from the desktop.\n");
    }
}

TEST(ProgramStart, ADisplayThatCannotBeReachedOrAWindowSystemThatCannotStartIsNamed) {
    // No X server answers on this display: its socket is not there.
    const QString display = ":48713";
    ASSERT_FALSE(QFileInfo::exists("/tmp/.X11-unix/X48713"));
    struct Case {
        const char* variable;
        QString value;
        QString said;
    };
    const QList<Case> cases = {
        {"DISPLAY", display,
         ": its window cannot be shown: the display \":48713\" cannot be reached (its X server is not "
         "running, or does not let this user in); start it from the desktop."},
        {"WAYLAND_DISPLAY", "wayland-48713",
         ": its window cannot be shown: DISPLAY is not set, and the program needs an X display; start it "
         "from the desktop."},
        {"QT_QPA_PLATFORM", "nosuchsystem",
         ": its window cannot be shown: the window system \"nosuchsystem\" named by QT_QPA_PLATFORM cannot "
         "be started; start it from the desktop without QT_QPA_PLATFORM."},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = withoutDisplay();
        env.insert(c.variable, c.value);
        for (const char* name : kPrograms) {
            SCOPED_TRACE(std::string(name) + " with " + c.variable + "=" + c.value.toStdString());
            const Ending run = start(name, env);
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.status, QProcess::NormalExit);
            EXPECT_EQ(run.code, 1);
            EXPECT_EQ(lastLine(run.errors), QString(name) + c.said) << run.errors.toStdString();
        }
    }
}

TEST(ProgramStart, ATemporaryFolderThatCannotTakeFilesIsSetAsideForTmp) {
    const Variable temp{"TMPDIR"};
    const QString folder = testsupport::freshFolder("start");
    testsupport::writeAll(folder + "/file", "a file, no folder");
    const QList<std::pair<QString, QString>> cases = {
        {folder + "/missing", "/tmp"}, // Qt took this one for the root folder
        {folder + "/file", "/tmp"},
        {folder, folder},
    };
    for (const auto& [tmpdir, used] : cases) {
        SCOPED_TRACE(tmpdir.toStdString());
        qputenv("TMPDIR", tmpdir.toLocal8Bit());
        ASSERT_TRUE(prepare());
        EXPECT_EQ(QDir::tempPath(), used);
        EXPECT_EQ(shell::tempFolder(), used + "/");
        const QString made = shell::tempFileName({}, "prs", 0);
        EXPECT_TRUE(made.startsWith(used + "/")) << made.toStdString();
        EXPECT_TRUE(QFile::remove(made));
    }
}

// Started without HOME (a service, `env -i`), or with a relative HOME or XDG folder,
// the settings went below the root folder or the folder the program was
// started from; they go to the user's own folders.
TEST(ProgramStart, SettingsNeverGoBelowTheRootOrTheCurrentFolder) {
    const Variable home{"HOME"}, config{"XDG_CONFIG_HOME"}, data{"XDG_DATA_HOME"}, cache{"XDG_CACHE_HOME"},
        runtime{"XDG_RUNTIME_DIR"};
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_TRUE(user && user->pw_dir);
    const QString userHome = QFile::decodeName(user->pw_dir);
    const QString runtimeFolder = testsupport::freshFolder("runtime");
    QFile::setPermissions(runtimeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char* given : {"unset", "", "home"}) {
        SCOPED_TRACE(std::string("HOME ") + given);
        given == std::string("unset") ? qunsetenv("HOME") : qputenv("HOME", given);
        qputenv("XDG_CONFIG_HOME", "config");
        qputenv("XDG_DATA_HOME", "./data");
        qputenv("XDG_CACHE_HOME", "/var/tmp/orlesk-cache");
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.toLocal8Bit());
        ASSERT_TRUE(prepare());
        EXPECT_EQ(qgetenv("HOME"), QFile::encodeName(userHome));
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                  userHome + "/.config");
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                  userHome + "/.local/share");
        // Full paths stay as they are.
        EXPECT_EQ(qgetenv("XDG_CACHE_HOME"), "/var/tmp/orlesk-cache");
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), runtimeFolder);
    }
    // A relative runtime folder is set aside too.
    qputenv("XDG_RUNTIME_DIR", "runtime");
    ASSERT_TRUE(prepare());
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
}

// Started from a desktop menu, a program may find its standard streams closed,
// or its standard error a pipe whose reader has gone. The first warning (here
// the one of the missing runtime folder, at start) went into the next file the
// program opened, or raised SIGPIPE: Galern2_2 took it for a stop signal and
// closed itself, and every program died of the broken pipe.
TEST(ProgramStart, ClosedOrBrokenStandardStreamsNeitherEndTheProgramNorTakeItsFiles) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", testsupport::freshFolder("streams"));
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.remove(name);
    struct Run {
        std::string what;
        std::unique_ptr<QProcess> process;
    };
    std::vector<Run> runs;
    for (const char* name : kPrograms)
        for (const bool closed : {true, false}) {
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(env);
            process->setChildProcessModifier([closed] {
                std::signal(SIGPIPE, SIG_DFL);
                if (closed) {
                    for (int fd = 0; fd <= 2; ++fd)
                        ::close(fd);
                    return;
                }
                int ends[2];
                if (::pipe(ends) != 0) ::_exit(99);
                ::close(ends[0]);
                ::dup2(ends[1], 1);
                ::dup2(ends[1], 2);
                ::close(ends[1]);
            });
            process->start(QCoreApplication::applicationDirPath() + "/" + name, {});
            runs.push_back({std::string(name) + (closed ? " with its streams closed" : " with no reader"),
                            std::move(process)});
        }
    for (Run& run : runs)
        ASSERT_TRUE(run.process->waitForStarted(10000)) << run.what;
    // Every program has written its warning and is waiting in its event loop.
    const QDeadlineTimer settled(4000);
    for (Run& run : runs) {
        SCOPED_TRACE(run.what);
        run.process->waitForFinished(int(settled.remainingTime()));
        EXPECT_EQ(run.process->state(), QProcess::Running)
            << "ended with " << run.process->exitCode() << (run.process->exitStatus() ? " (signal)" : "");
        if (run.process->state() != QProcess::Running) continue;
        const QString fds = QString("/proc/%1/fd/").arg(run.process->processId());
        if (run.what.ends_with("closed")) {
            for (const char* fd : {"0", "1", "2"})
                EXPECT_EQ(QFile::symLinkTarget(fds + fd).toStdString(), "/dev/null") << "descriptor " << fd;
        }
        run.process->kill();
        run.process->waitForFinished(10000);
    }
}
