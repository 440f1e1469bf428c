#include "launcher/frmProgress.h"
#include "launcher/frmPrompt.h"
#include "LauncherFixture.h"
#include "platform/controls/RQUnits.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/shell/ActivationEndpoint.h"
#include "platform/vb/VbConstants.h"
#include "TestSupport.h"

#include <fcntl.h>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <sys/file.h>
#include <unistd.h>

TEST(frmPrompt, LayoutCaptionAndTabOrder) {
    QString result;
    frmPrompt prompt(result);
    EXPECT_EQ(prompt.windowTitle(), "Orlesk Toolkit");
    EXPECT_EQ(prompt.size(), QSize(rqunits::toPixels(4920), rqunits::toPixels(1695)));
    EXPECT_FALSE(prompt.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(prompt.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(prompt.cmdBrowse->text(), "&Browse...");
    EXPECT_EQ(prompt.cmdCancel->text(), "&Cancel");
    EXPECT_EQ(prompt.cmdOK->text(), "&OK");
    EXPECT_EQ(prompt.cmdOK->geometry(), rqunits::twipsRect(3570, 1230, 1305, 405));
    EXPECT_EQ(prompt.cmdCancel->nextInFocusChain(), prompt.cmdBrowse);
    EXPECT_EQ(prompt.cmdBrowse->nextInFocusChain(), prompt.cmdOK);
    for (QPushButton* b : {prompt.cmdBrowse, prompt.cmdCancel, prompt.cmdOK})
        EXPECT_FALSE(b->isDefault());

    // Shown: the message, on top, the focus on Cancel; Escape answers nothing.
    prompt.BrowseForm(Launcher::promptMessage());
    QTimer::singleShot(0, &prompt, [&] {
        EXPECT_EQ(prompt.lblMessage->text(), Launcher::promptMessage());
        EXPECT_TRUE(prompt.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(prompt.focusWidget(), prompt.cmdCancel);
        QTest::keyClick(&prompt, Qt::Key_Escape);
        EXPECT_TRUE(prompt.isVisible());
        prompt.close();
        EXPECT_TRUE(prompt.isVisible());
        prompt.cmdOK->click();
    });
    prompt.exec();
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(result, "OK");
}

TEST(frmPrompt, ButtonsSetTheAnswer) {
    struct Case {
        const char* name;
        QString before;
        std::optional<QString> browsed; // nullopt: the folder browser cancelled
        QString after;
    };
    const Case cases[] = {
        {"folder", "", "/media/user/DISC", "/media/user/DISC/"},
        {"root used unchanged", "", "/", "/"},
        {"folder with slash unchanged", "OK", "/mnt/cd/", "/mnt/cd/"},
        {"cancelled, first time", "", std::nullopt, ""},
        {"cancelled after OK", "OK", std::nullopt, "OK"},
        {"cancelled after a folder", "/tmp/x/", std::nullopt, "/tmp/x/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        if (c.browsed)
            prompts.answer(*c.browsed);
        else
            prompts.cancel();
        QString result = c.before;
        frmPrompt prompt(result);
        prompt.cmdBrowse->click();
        EXPECT_EQ(result, c.after);
        ASSERT_EQ(prompts.records().size(), 1);
        EXPECT_EQ(prompts.records()[0].kind, ScriptedPrompts::Kind::BrowseFolder);
        EXPECT_EQ(prompts.records()[0].title, "Select the root directory of the Orlesk Toolkit CD");
    }
    QString result = "OK";
    frmPrompt prompt(result);
    prompt.cmdCancel->click();
    EXPECT_EQ(result, "Cancel");
}

TEST_F(LauncherTest, ProgressWindowStaysOnTopUntilItCloses) {
    unstartableProduct(own + "Detailing");
    setInstalled("Detailing", own + "Detailing", "1");
    writeVersions("[Detailing]\r\nversion=2\r\n");
    ScriptedPrompts prompts;
    frmProgress form(*LauncherBuild::named("Opener_Wiz"));
    EXPECT_EQ(form.windowTitle(), "Orlesk Toolkit");
    EXPECT_EQ(form.size(), QSize(rqunits::toPixels(4680), rqunits::toPixels(510)));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool)); // not in the task bar
    bool onTopDuringQuestion = true;
    bool visibleDuringQuestion = false;
    QString statusDuringQuestion;
    struct Watch : ScriptedPrompts {
        std::function<void()> onMessage;
        int msgBox(const QString& p, int b, const QString& t) override {
            onMessage();
            return ScriptedPrompts::msgBox(p, b, t);
        }
    };
    Watch watch;
    watch.onMessage = [&] {
        if (!statusDuringQuestion.isEmpty()) return;
        onTopDuringQuestion = form.isOnTop();
        visibleDuringQuestion = form.isVisible();
        statusDuringQuestion = form.lblMessage->text();
    };
    watch.answer(vb::vbNo);
    form.Load();
    EXPECT_FALSE(onTopDuringQuestion);
    EXPECT_TRUE(visibleDuringQuestion);
    EXPECT_EQ(statusDuringQuestion, "Checking Orlesk Wizard version...");
    EXPECT_EQ(form.lblMessage->text(), "Launching Orlesk Wizard...");
    // The product file does not start: reported, then the window closes.
    ASSERT_EQ(watch.messages().size(), 2);
    EXPECT_EQ(watch.messages()[1].text, "Unable to start " + own + "Detailing.");
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isOnTop());
}

TEST_F(LauncherTest, ProgressWindowWaitsWithATimer) {
    frmProgress form(*LauncherBuild::named("Opener_Wiz"));
    const qint64 start = form.elapsedMs();
    bool ranMeanwhile = false;
    QTimer::singleShot(20, [&] { ranMeanwhile = true; });
    form.wait(100);
    EXPECT_GE(form.elapsedMs() - start, 95);
    EXPECT_TRUE(ranMeanwhile);
}

TEST_F(LauncherTest, ProgressWindowRunsTheSetupToItsEndAndIsNeverOverItsOwnBoxes) {
    frmProgress form(*LauncherBuild::named("Opener_Wiz"));
    const auto ran = form.runProgram("/bin/sh", {"-c", "sleep 0.2; echo done; echo why >&2; exit 3"});
    EXPECT_TRUE(ran.started);
    EXPECT_EQ(ran.exitCode, 3);
    EXPECT_EQ(ran.output, "done\n");
    EXPECT_EQ(ran.errors, "why\n");
    EXPECT_FALSE(form.runProgram(own + "no-such-program", {}).started);

    // The product file does not start: the error box is not covered by the start form.
    unstartableProduct(own + "Detailing");
    setInstalled("Detailing", own + "Detailing", "1");
    struct Watch : ScriptedPrompts {
        std::function<void()> onMessage;
        int msgBox(const QString& p, int b, const QString& t) override {
            onMessage();
            return ScriptedPrompts::msgBox(p, b, t);
        }
    };
    Watch watch;
    QList<bool> onTop;
    watch.onMessage = [&] { onTop << form.isOnTop(); };
    form.Load();
    ASSERT_EQ(watch.messages().size(), 1);
    EXPECT_EQ(watch.messages()[0].text, "Unable to start " + own + "Detailing.");
    EXPECT_EQ(onTop, QList<bool>{false});
}

TEST(frmPrompt, TheFolderBrowserStartsAtAFolderThatExists) {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made);
        if (made)
            QDir().mkpath(desktop);
        else
            QDir(desktop).removeRecursively();
        ScriptedPrompts prompts;
        prompts.cancel();
        QString result;
        frmPrompt prompt(result);
        prompt.cmdBrowse->click();
        ASSERT_EQ(prompts.records().size(), 1);
        EXPECT_EQ(prompts.records()[0].text, made ? desktop : QDir::homePath());
        EXPECT_TRUE(QFileInfo(prompts.records()[0].text).isDir());
    }
}

// A second launcher of the product, started while the first still decides, waits
// unseen for its turn: its always-on-top window would cover the first one's
// prompt and boxes.
TEST_F(LauncherTest, ProgressWindowWaitsItsTurnUnseen) {
    const QString product = own + "Detailing";
    testsupport::writeAll(product, "#!/bin/sh\n");
    QFile::setPermissions(product, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setInstalled("Detailing", product, "1");
    writeVersions("[Detailing]\r\nversion=1\r\n");
    ScriptedPrompts prompts;
    // The first launcher, holding the turn.
    QLockFile first(shell::ActivationEndpoint::runtimeFolder() + "/launcher-detailing.lock");
    ASSERT_TRUE(first.tryLock(0));
    frmProgress form(*LauncherBuild::named("Opener_Wiz"));
    bool seenWhileWaiting = true;
    QString statusWhileWaiting = "(not waiting)";
    QTimer::singleShot(400, [&] {
        seenWhileWaiting = form.isVisible();
        statusWhileWaiting = form.lblMessage->text();
        first.unlock();
    });
    const qint64 start = form.elapsedMs();
    form.Load();
    EXPECT_GE(form.elapsedMs() - start, 400);
    EXPECT_FALSE(seenWhileWaiting);
    EXPECT_EQ(statusWhileWaiting, "");
    EXPECT_EQ(form.lblMessage->text(), "Launching Orlesk Wizard...");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

namespace {
// As the lock of a launcher killed some while ago stands.
void backdate(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
}

// The wizard's launcher started, as its user starts it, with the prompts in
// hand: it says it launches the wizard; how long it waited for its turn.
qint64 launchWizardWaited() {
    frmProgress form(*LauncherBuild::named("Opener_Wiz"));
    const qint64 start = form.elapsedMs();
    form.Load();
    EXPECT_EQ(form.lblMessage->text(), "Launching Orlesk Wizard...");
    return form.elapsedMs() - start;
}
} // namespace

// A launcher killed as it wrote its lock left the file empty or cut short; one
// may be unreadable, or name a process that is gone or is no launcher. None is
// held by a launcher still running: the next launcher takes it over at once
// instead of waiting for good. One still being written is held, and waited for.
TEST_F(LauncherTest, ALockLeftByALauncherThatHasGoneIsTakenOverAtOnce) {
    const QString product = own + "Detailing";
    testsupport::writeAll(product, "#!/bin/sh\n");
    QFile::setPermissions(product, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setInstalled("Detailing", product, "1");
    writeVersions("[Detailing]\r\nversion=1\r\n");
    const QString lock = shell::ActivationEndpoint::runtimeFolder() + "/launcher-detailing.lock";
    const QString started = shell::ActivationEndpoint::runtimeFolder() + "/launcher-detailing.started";
    QProcess gone;
    gone.start("true");
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 goneNumber = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    QProcess other; // a process that is no launcher, under a number a launcher once had
    other.start("sleep", {"60"});
    ASSERT_TRUE(other.waitForStarted());
    const QByteArray ours = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    struct Case {
        const char* what;
        QByteArray content;
        bool readable;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"cut short", "4242", true},
        {"no number", "launcher\n", true},
        {"unreadable", "", false},
        {"gone", QByteArray::number(goneNumber) + "\n" + ours + "\n\n", true},
        {"no launcher", QByteArray::number(other.processId()) + "\n" + ours + "\n\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(started);
        testsupport::writeAll(lock, c.content);
        backdate(lock);
        if (!c.readable) {
            ASSERT_TRUE(QFile::setPermissions(lock, {}));
        }
        // Were it waited for, the wait would end here.
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [&] { QFile::remove(lock); });
        rescue.start(5000);
        ScriptedPrompts prompts;
        EXPECT_LT(launchWizardWaited(), 1000);
        EXPECT_TRUE(prompts.messages().isEmpty());
    }

    // A launcher that has just made its lock, and neither locked nor written it
    // yet, is not robbed of it: taken away, two launchers would run at once.
    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable ? "just made" : "just made, unreadable");
        QFile::remove(started);
        testsupport::writeAll(lock, "");
        if (!readable) {
            ASSERT_TRUE(QFile::setPermissions(lock, {}));
        }
        QTimer::singleShot(600, [&] {
            QFile::setPermissions(lock, QFile::ReadOwner | QFile::WriteOwner);
            testsupport::writeAll(lock, QByteArray::number(QCoreApplication::applicationPid()) + "\n" + ours +
                                            "\n\n");
            QTimer::singleShot(400, [&] { QFile::remove(lock); });
        });
        ScriptedPrompts prompts;
        EXPECT_GE(launchWizardWaited(), 1000);
    }

    // One left so a moment ago by a launcher killed then is taken over once the
    // moment a launcher takes to write its lock is well past.
    {
        QFile::remove(started);
        testsupport::writeAll(lock, "");
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [&] { QFile::remove(lock); });
        rescue.start(9000);
        ScriptedPrompts prompts;
        EXPECT_LT(launchWizardWaited(), 5000);
    }

    // A launcher that has made its lock a while ago and not yet written it holds it.
    QFile::remove(started);
    QFile::remove(lock);
    const int held = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    backdate(lock);
    QTimer::singleShot(600, [&] {
        const QByteArray content =
            QByteArray::number(QCoreApplication::applicationPid()) + "\n" + ours + "\n\n";
        EXPECT_EQ(::write(held, content.constData(), size_t(content.size())), content.size());
        QTimer::singleShot(400, [&] {
            QFile::remove(lock);
            ::close(held);
        });
    });
    ScriptedPrompts prompts;
    EXPECT_GE(launchWizardWaited(), 1000);
    other.kill();
    other.waitForFinished();
}

// The note of the copy started a moment ago, left empty by a launcher killed as
// it wrote it, names no copy to wait for: the next launcher goes on at once.
// The note a launcher writes is never left empty.
TEST_F(LauncherTest, AnEmptyNoteOfTheCopyStartedIsNotWaitedFor) {
    const QString product = own + "Detailing";
    testsupport::writeAll(product, "#!/bin/sh\n");
    QFile::setPermissions(product, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setInstalled("Detailing", product, "1");
    writeVersions("[Detailing]\r\nversion=1\r\n");
    const QString started = shell::ActivationEndpoint::runtimeFolder() + "/launcher-detailing.started";
    testsupport::writeAll(started, "");
    ScriptedPrompts prompts;
    EXPECT_LT(launchWizardWaited(), 1000);
    bool number = false;
    EXPECT_GT(testsupport::readAll(started).toLongLong(&number), 0);
    EXPECT_TRUE(number);
}

// The launcher that started the product a moment ago left the time it did so;
// a clock put back since leaves that time in the future. The next launcher
// still waits no longer than its usual while for the product's window.
TEST_F(LauncherTest, AStartTimeInTheFutureWaitsNoLongerThanTheUsualWhile) {
    const QString product = own + "Detailing";
    testsupport::writeAll(product, "#!/bin/sh\n");
    QFile::setPermissions(product, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setInstalled("Detailing", product, "1");
    writeVersions("[Detailing]\r\nversion=1\r\n");
    QProcess first; // the copy started, still coming up
    first.start("sleep", {"60"});
    ASSERT_TRUE(first.waitForStarted());
    const QString started = shell::ActivationEndpoint::runtimeFolder() + "/launcher-detailing.started";
    testsupport::writeAll(started, QByteArray::number(first.processId()));
    {
        QFile file(started);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    }
    // Were the wait to run on, it ends when the first copy does, a while later.
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, [&first] { first.kill(); });
    end.start(frmProgress::kStartWaitMs + 4000);
    ScriptedPrompts prompts;
    frmProgress form(*LauncherBuild::named("Opener_Wiz"));
    const qint64 start = form.elapsedMs();
    form.Load();
    const qint64 waited = form.elapsedMs() - start;
    EXPECT_GE(waited, frmProgress::kStartWaitMs - 1000);
    EXPECT_LT(waited, frmProgress::kStartWaitMs + 2500);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The start form has no control box: the desktop's close (the title bar's button,
// Alt+F4) leaves it up, showing what the launcher does, until the launcher ends.
TEST_F(LauncherTest, ProgressWindowRefusesTheDesktopsClose) {
    // A setup that takes a moment, then fails.
    testsupport::writeAll(own + "VADevod.exe", "#!/bin/sh\nsleep 1\nexit 1\n");
    writeVersions("[Detailing]\r\nprogram=Detailing\r\n");
    ScriptedPrompts prompts;
    frmProgress form(*LauncherBuild::named("Opener_Wiz"));
    bool closed = true;
    bool visibleAfterClose = false;
    QString statusAfterClose;
    QTimer::singleShot(300, [&] {
        closed = form.close();
        visibleAfterClose = form.isVisible();
        statusAfterClose = form.lblMessage->text();
    });
    struct Watch : ScriptedPrompts {
        std::function<void()> onMessage;
        int msgBox(const QString& p, int b, const QString& t) override {
            onMessage();
            return ScriptedPrompts::msgBox(p, b, t);
        }
    };
    Watch watch;
    bool visibleAtMessage = false;
    watch.onMessage = [&] { visibleAtMessage = form.isVisible(); };
    form.Load();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_EQ(statusAfterClose, "Installing Orlesk Wizard...");
    ASSERT_EQ(watch.messages().size(), 1);
    EXPECT_EQ(watch.messages()[0].text, "Orlesk Wizard has not been installed.");
    EXPECT_TRUE(visibleAtMessage);
    // The launcher's own end closes it.
    EXPECT_FALSE(form.isVisible());
}
