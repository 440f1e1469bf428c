/*
 * Runs a Launcher against a FakeDesktop and ScriptedPrompts, and checks how it finds, checks and
 * starts the setup program and what it tells the user. A test lays out folders as media, queues
 * the user's answers in desktop.prompts, calls InstallFromCD or Load, then reads the desktop's
 * log, where starts, waits, prompts and always-on-top changes stand in the order they happened.
 * Folders, the version list and the queued answers must be in place before the launcher runs,
 * because the call goes through the whole dialogue before it returns.
 */
#include "LauncherFixture.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>

namespace {

// Status lines in the order a run passes through them: a search, the prompt when the search finds
// nothing, then the installation. An OK at the prompt goes back to the first.
const QString kSearching = "Searching for Orlesk Toolkit CD...";
const QString kPrompting = "Prompting user for location of Orlesk files...";
const QString kInstalling = "Installing Orlesk Wizard...";
const QString kBrowseError = "The path you browsed to does not contain the Orlesk Toolkit CD files. Please "
                             "try another path or cancel.";

// Overwrites the prompt's result, as a button or a chosen folder does. The text is captured by
// value, so the callable can stay in the desktop's queue after the argument is gone.
auto answer(const QString& text) {
    return [text](QString& result) { result = text; };
}
// The folder browser cancelled: the prompt closes without a new answer.
auto browserCancelled() {
    // Leaves result untouched, so the launcher goes on with whatever it held before: empty at the
    // first prompt, otherwise the previous answer.
    return [](QString&) {};
}

} // namespace

// Drives InstallFromCD by itself, without the product and version steps of Load. Tests that go
// through Load, or need a new desktop for each pass, use LauncherTest directly and build their
// own.
class InstallFromCDTest : public LauncherTest {
protected:
    // The launcher is local to this call, so its last prompt answer is copied out before it is
    // destroyed. The build name must be a known one, as the result of the lookup is dereferenced
    // unchecked.
    void install(const char* build = "Opener_Wiz") {
        Launcher launcher(*LauncherBuild::named(build), desktop);
        launcher.InstallFromCD();
        promptResult = launcher.common().PromptResult;
    }
    // The setup is asked for the launcher's own product only.
    QString setupStart(const QString& path, const QString& key = "Detailing") const {
        // The log line of a setup that is a shell script: the shell is the program, and the
        // script's path and the product key are its arguments, separated by bars. A binary setup
        // is logged without the shell.
        return "start:/bin/sh|" + path + "|" + key;
    }

    FakeDesktop desktop;
    ScriptedPrompts prompts;
    QString promptResult;
};

// The empty medium is skipped and the first match ends the search, so neither the second medium
// nor the launcher's own folder is used. The differently cased name still matches, and the start
// line carries the spelling found on the disc. A hit in the first round costs no wait and shows no
// prompt.
TEST_F(InstallFromCDTest, TheFirstMediumInOrderHoldingTheSetupIsUsedAtOnce) {
    const QString empty = medium(QString());
    const QString first = medium("vadevod.EXE");
    const QString second = medium();
    shell::setRemovableMediaFoldersOverride({empty, first, second});
    testsupport::writeAll(own + "VADevod.exe", "#!/bin/sh\n"); // the launcher's own folder comes last
    install();
    EXPECT_EQ(desktop.calls("start:"), QStringList{setupStart(first + "/vadevod.EXE")});
    EXPECT_EQ(desktop.statuses, (QStringList{kSearching, kInstalling}));
    EXPECT_EQ(desktop.promptsShown, 0);
    EXPECT_EQ(desktop.waited(), 0);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].text, "Orlesk Wizard has been installed.");
}

TEST_F(InstallFromCDTest, AnUnpackedMediumIsTheLaunchersOwnFolder) {
    testsupport::writeAll(own + "VADevod.exe", "#!/bin/sh\n");
    install();
    EXPECT_EQ(desktop.calls("start:"), QStringList{setupStart(own + "VADevod.exe")});
}

// With no setup anywhere, the search gives up after three pauses of 1000 ms, 3000 in all, and asks
// the user. Cancel then ends the run with nothing started or opened.
TEST_F(InstallFromCDTest, WaitsForADiscByPollingThenPromptsAndCancelEndsIt) {
    desktop.prompts.push_back(answer("Cancel"));
    install();
    // A search every second for 3 s with the hourglass up; no search without a pause.
    const QStringList waits = desktop.calls("wait:");
    EXPECT_EQ(waits.size(), 3);
    EXPECT_EQ(waits.filter("wait:1000").size(), waits.size());
    EXPECT_EQ(desktop.waited(), 3000);
    EXPECT_EQ(desktop.log.first(), "status:" + kSearching);
    EXPECT_EQ(desktop.log.at(1), "busy:on");
    // The first busy:off must come directly after the last wait. This shows both that the
    // hourglass stays up between the pauses and that it is down again before the prompt appears.
    EXPECT_EQ(desktop.log.indexOf("busy:off"), desktop.log.lastIndexOf(QRegularExpression("^wait:.*")) + 1);
    EXPECT_EQ(desktop.statuses, (QStringList{kSearching, kPrompting}));
    EXPECT_EQ(desktop.calls("prompt:"), QStringList{"prompt:" + Launcher::promptMessage()});
    EXPECT_TRUE(desktop.calls("start:").isEmpty());
    EXPECT_TRUE(desktop.calls("open:").isEmpty());
    EXPECT_EQ(promptResult, "Cancel");
}

TEST_F(InstallFromCDTest, ADiscArrivingDuringTheWaitIsFoundThen) {
    const QString disc = testsupport::freshFolder("disc");
    shell::setRemovableMediaFoldersOverride({disc});
    // The callback gets the time waited so far in milliseconds. Comparing with exactly 2000 works
    // because the pauses are 1000 each, so the file appears in the second pause and the search
    // after it succeeds without using up the full 3000.
    desktop.onWait = [&](qint64 now) {
        if (now == 2000) testsupport::writeAll(disc + "/VADevod.exe", "#!/bin/sh\n");
    };
    install();
    EXPECT_EQ(desktop.waited(), 2000);
    EXPECT_EQ(desktop.calls("start:"), QStringList{setupStart(disc + "/VADevod.exe")});
    EXPECT_EQ(desktop.promptsShown, 0);
}

// The first search waits 3000 and is answered OK, the second waits another 3000, and during its
// prompt the disc arrives. The third search finds it without a pause, giving 6000. The lower-case
// answer shows that OK is recognised in any case.
TEST_F(InstallFromCDTest, OKStartsANewSearchWithANewWait) {
    const QString disc = testsupport::freshFolder("disc");
    shell::setRemovableMediaFoldersOverride({disc});
    desktop.prompts.push_back(answer("OK"));
    desktop.prompts.push_back([&](QString& result) {
        testsupport::writeAll(disc + "/VADevod.exe", "#!/bin/sh\n"); // inserted while the prompt shows
        result = "ok";
    });
    install();
    EXPECT_EQ(desktop.promptsShown, 2);
    EXPECT_EQ(desktop.waited(), 6000); // two whole waits, then found at once
    EXPECT_EQ(desktop.statuses,
              (QStringList{kSearching, kPrompting, kSearching, kPrompting, kSearching, kInstalling}));
    EXPECT_EQ(desktop.calls("start:"), QStringList{setupStart(disc + "/VADevod.exe")});
}

// A folder answer is checked directly instead of starting a new search, so the wait stays at the
// 3000 of the first one. Both answers end in a slash, and the started path must not double it.
TEST_F(InstallFromCDTest, ABrowsedFolderWithoutTheSetupIsRefusedAndThePromptReturns) {
    const QString wrong = testsupport::freshFolder("wrong") + "/";
    const QString right = medium() + "/";
    desktop.prompts.push_back(answer(wrong));
    desktop.prompts.push_back(answer(right));
    install();
    ASSERT_EQ(prompts.messages().size(), 2); // the refusal, then what the setup did
    EXPECT_EQ(prompts.messages()[0].text, kBrowseError);
    EXPECT_EQ(prompts.messages()[0].title, "Orlesk Toolkit - Error");
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbExclamation | vb::vbOKOnly);
    EXPECT_EQ(desktop.promptsShown, 2);
    EXPECT_EQ(desktop.waited(), 3000); // the prompt came back without a new search
    EXPECT_EQ(desktop.calls("start:"), QStringList{setupStart(right + "VADevod.exe")});
}

// Joining an empty answer with the setup's name would give a relative path, which resolves against
// the working folder. A setup is therefore put there as bait: it must not start, and each empty
// answer brings the prompt back without an error box.
TEST_F(InstallFromCDTest, AnEmptyAnswerNeverSearchesTheWorkingFolder) {
    const QString working = testsupport::freshFolder("working");
    testsupport::writeAll(working + "/VADevod.exe", "#!/bin/sh\n");
    const QString before = QDir::currentPath();
    QDir::setCurrent(working);
    desktop.prompts.push_back(browserCancelled());
    desktop.prompts.push_back(browserCancelled());
    desktop.prompts.push_back(answer("Cancel"));
    install();
    // The working folder belongs to the whole process, so it is put back before the checks to keep
    // later tests unaffected.
    QDir::setCurrent(before);
    EXPECT_EQ(desktop.promptsShown, 3);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(desktop.calls("start:").isEmpty());
}

// Traced: a 3000 search, then OK; a 3000 search, then a cancelled browser that keeps OK; a 3000
// search, then the wrong folder, refused; a cancelled browser that keeps that folder, refused
// again; then CANCEL. That makes 9000 waited, two refusals and five prompts.
TEST_F(InstallFromCDTest, ACancelledBrowserKeepsThePreviousAnswer) {
    // After OK a cancelled browser searches again; after a folder, that folder is tried again.
    const QString wrong = testsupport::freshFolder("wrong") + "/";
    desktop.prompts.push_back(answer("OK"));
    desktop.prompts.push_back(browserCancelled());
    desktop.prompts.push_back(answer(wrong));
    desktop.prompts.push_back(browserCancelled());
    desktop.prompts.push_back(answer("CANCEL"));
    install();
    EXPECT_EQ(desktop.waited(), 9000);
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(desktop.promptsShown, 5);
}

// This build drops always-on-top before each prompt, handles pending events after it and then goes
// back on top. The Opener_Sel build, run below on its own desktop, does none of this.
TEST_F(InstallFromCDTest, TorvaneLeavesTheTopWhilePrompting) {
    desktop.prompts.push_back(answer("OK"));
    desktop.prompts.push_back(answer("Cancel"));
    install("Opener_Tor");
    // The order is compared by entry name alone, with what follows the colon cut off. The on and
    // off arguments are checked separately below.
    QStringList order = desktop.log.filter(QRegularExpression("^(top|prompt|events).*"));
    for (QString& line : order)
        line = line.section(':', 0, 0);
    EXPECT_EQ(order, (QStringList{"top", "prompt", "events", "top", "top", "prompt", "events", "top"}));
    EXPECT_EQ(desktop.calls("top:"), (QStringList{"top:off", "top:on", "top:off", "top:on"}));

    FakeDesktop others;
    others.prompts.push_back(answer("OK"));
    Launcher sel(*LauncherBuild::named("Opener_Sel"), others);
    sel.InstallFromCD();
    EXPECT_TRUE(others.calls("top:").isEmpty());
    EXPECT_TRUE(others.calls("events").isEmpty());
}

// A start that fails is reported once and ends the run; it does not fall back to the prompt for
// another folder.
TEST_F(InstallFromCDTest, ASetupThatCannotBeStartedIsReported) {
    const QString disc = medium();
    shell::setRemovableMediaFoldersOverride({disc});
    desktop.startsSucceed = false;
    install();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "Unable to start " + disc + "/VADevod.exe.");
    EXPECT_EQ(prompts.messages()[0].title, "Orlesk Toolkit - Error");
    EXPECT_EQ(desktop.promptsShown, 0);
}

TEST_F(InstallFromCDTest, ASetupThatIsNoScriptMustBeAProgram) {
    // The literal is split because E is a hexadecimal digit: written in one piece, the escape
    // would swallow it and the file would not begin with the intended bytes.
    const QString disc = medium("VADevod.exe", "\x7f"
                                               "ELF");
    shell::setRemovableMediaFoldersOverride({disc});
    install();
    // The file is neither a script nor executable, so it is refused before the desktop is asked to
    // start anything, with the same message as a failed start.
    EXPECT_TRUE(desktop.calls("start:").isEmpty());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "Unable to start " + disc + "/VADevod.exe.");

    // Once it has execute permission, the same file on the same medium is started directly: the
    // log line has no shell and the product key is the one argument.
    QFile::setPermissions(disc + "/VADevod.exe", QFile::ReadOwner | QFile::ExeOwner);
    FakeDesktop again;
    Launcher launcher(*LauncherBuild::named("Opener_Wiz"), again);
    launcher.InstallFromCD();
    EXPECT_EQ(again.calls("start:"), QStringList{"start:" + disc + "/VADevod.exe|Detailing"});
}

// The altered setup is the listed script plus one line, enough to change its SHA-256. It is
// refused with a message naming the file, and the folder then given at the prompt, whose setup
// matches, is used. The second message is the outcome of that installation.
TEST_F(InstallFromCDTest, TheSetupMustMatchTheChecksumTheMediumLists) {
    const QByteArray script = "#!/bin/sh\necho install\n";
    const QByteArray sum = QCryptographicHash::hash(script, QCryptographicHash::Sha256).toHex();
    const QString tampered = medium("VADevod.exe", script + "rm -rf ~\n");
    const QString genuine = medium("VADevod.exe", script) + "/";
    shell::setRemovableMediaFoldersOverride({tampered});
    // toHex gives lower-case digits, so listing the sum in upper case also checks that the
    // comparison ignores case.
    writeVersions("[Detailing]\r\nversion=100\r\n[Setup]\r\nsha256=" + sum.toUpper() + "\r\n");
    desktop.prompts.push_back(answer(genuine));
    install();
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(prompts.messages()[0].text,
              "The file " + tampered +
                  "/VADevod.exe is not the setup program of this Orlesk Toolkit CD, so "
                  "it has not been started.");
    EXPECT_EQ(desktop.calls("start:"), QStringList{setupStart(genuine + "VADevod.exe")});
}

TEST_F(LauncherTest, TheSetupIsFoundByNameInAnyCaseButNeverByPattern) {
    FakeDesktop desktop;
    modCommon common(desktop);
    const QString folder = testsupport::freshFolder("names") + "/";
    testsupport::writeAll(folder + "VADEVOD.EXE", "x");
    testsupport::writeAll(folder + ".hidden.exe", "x");
    // A file really named with an asterisk. Asking for that very name must still find nothing,
    // which shows that wildcard characters are refused outright rather than matched literally.
    testsupport::writeAll(folder + "*.exe", "x");
    // A folder named like a program, which must not count as a file.
    QDir().mkpath(folder + "Setup.exe");
    // Pairs of the path asked for and the path expected back, empty for not found. A hit returns
    // the spelling on disk, not the one asked for. Hidden files, bare names without a folder and
    // the folder itself all count as not found.
    const std::pair<QString, QString> cases[] = {
        {folder + "VADevod.exe", folder + "VADEVOD.EXE"},
        {folder + "vadevod.exe", folder + "VADEVOD.EXE"},
        {folder + "VADevod.ex?", ""},
        {folder + "*.exe", ""},
        {folder + "VAD*", ""},
        {folder + ".hidden.exe", ""},
        {folder + ".HIDDEN.exe", ""},
        {folder + "Setup.exe", ""},
        {folder + "missing.exe", ""},
        {folder, ""},
        {"VADEVOD.EXE", ""},
        {"", ""},
        {"/no/such/folder/VADevod.exe", ""},
    };
    for (const auto& [path, found] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(common.existingPath(path), found);
        // FileExists has to agree with existingPath in every case, so a file reported as present
        // can also be opened by the returned path.
        EXPECT_EQ(common.FileExists(path), !found.isEmpty());
    }
    EXPECT_EQ(common.FolderFilePath(folder, "VADevod.exe"), folder + "VADEVOD.EXE");
    // An empty folder gives an empty path, not the bare file name, which would point into the
    // working folder.
    EXPECT_EQ(common.FolderFilePath("", "VADevod.exe"), "");

    // Searched in order: the media, then the launcher's own folder once.
    shell::setRemovableMediaFoldersOverride({"/media/a", own.chopped(1), "/media/b/"});
    // Roots get a closing slash so that a file name can be appended as it is. The launcher's own
    // folder, passed here without its slash, is still recognised: it keeps its middle place and is
    // not added again at the end.
    EXPECT_EQ(common.mediaRoots(), (QStringList{"/media/a/", own, "/media/b/"}));
    shell::setRemovableMediaFoldersOverride({});
    EXPECT_EQ(common.mediaRoots(), QStringList{own});
}

namespace {
// Message boxes in the desktop's log, so their order among the always-on-top
// changes shows.
struct LoggedPrompts : ScriptedPrompts {
    // Keeps a reference to the desktop's log, so the desktop must be declared before the prompts
    // and outlive them.
    explicit LoggedPrompts(QStringList& log) : m_log(log) {}
    int msgBox(const QString& prompt, int buttons, const QString& title) override {
        m_log << "box:" + title;
        // The base class still records the message and supplies the answer, so messages() works as
        // with plain ScriptedPrompts.
        return ScriptedPrompts::msgBox(prompt, buttons, title);
    }
    QStringList& m_log;
};
} // namespace

// The setup is present, but the version list names neither of these builds' products. Load must
// say so in one box and stop, without starting the setup or asking for another location.
TEST_F(LauncherTest, ALauncherWhoseProductIsNotOnTheMediumInstallsNothing) {
    testsupport::writeAll(own + "VADevod.exe", "#!/bin/sh\n");
    writeVersions(
        "[Detailing]\r\nversion=100\r\nprogram=Detailing\r\n[Selvac]\r\nversion=100\r\nprogram=SVDesign\r\n");
    for (const char* name : {"Opener_Tor", "Opener_Ple"}) {
        SCOPED_TRACE(name);
        FakeDesktop desktop;
        ScriptedPrompts prompts;
        Launcher launcher(*LauncherBuild::named(name), desktop);
        launcher.Load();
        EXPECT_TRUE(desktop.calls("start:").isEmpty());
        EXPECT_TRUE(desktop.calls("open:").isEmpty());
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages()[0].text, launcher.build().productPhrase + " is not on this medium.");
        EXPECT_EQ(desktop.promptsShown, 0);
    }
}

// The stick comes first in the search, but its setup does not match the listed sum. As the
// launcher's own folder holds one that does, the mismatch is passed over silently, with no error
// box and no prompt.
TEST_F(LauncherTest, ASetupThatIsNotTheMediumsOwnOnAnEarlierVolumeIsPassedOver) {
    const QByteArray script = "#!/bin/sh\necho install\n";
    const QByteArray sum = QCryptographicHash::hash(script, QCryptographicHash::Sha256).toHex();
    const QString stick = medium("VADevod.exe", "#!/bin/sh\necho another medium's\n");
    shell::setRemovableMediaFoldersOverride({stick});
    testsupport::writeAll(own + "VADevod.exe", script);
    writeVersions("[Detailing]\r\nversion=100\r\nprogram=Detailing\r\n[Setup]\r\nsha256=" + sum + "\r\n");
    FakeDesktop desktop;
    ScriptedPrompts prompts;
    Launcher(*LauncherBuild::named("Opener_Wiz"), desktop).InstallFromCD();
    EXPECT_EQ(desktop.calls("start:"), QStringList{"start:/bin/sh|" + own + "VADevod.exe|Detailing"});
    EXPECT_EQ(desktop.promptsShown, 0);
    for (const auto& shown : prompts.messages())
        EXPECT_NE(shown.title, "Orlesk Toolkit - Error") << shown.text.toStdString();
}

TEST_F(LauncherTest, TheFirstRunSaysWhatItInstalledAndStartsTheProduct) {
    testsupport::writeAll(own + "VADevod.exe", "#!/bin/sh\n");
    const QString product = "/home/u/.local/opt/Orlesk/Detailing/Detailing";
    FakeDesktop desktop;
    LoggedPrompts prompts(desktop.log);
    // Plays the part of the setup. It records the installed product before returning, because the
    // launcher reads that record afterwards to learn which program to open.
    desktop.onRun = [&](const QString&, const QStringList&) {
        setInstalled("Detailing", product, "100");
        LauncherDesktop::ProgramRun run;
        run.started = true;
        run.exitCode = 0;
        run.output = "Installed Detailing version 1.0 in /home/u/.local/opt/Orlesk/Detailing.\n"
                     "Orlesk Toolkit: 1 product installed.\n";
        return run;
    };
    Launcher(*LauncherBuild::named("Opener_Wiz"), desktop).Load();
    ASSERT_EQ(prompts.messages().size(), 1);
    // The setup's output becomes the box text, with line feeds between lines turned into carriage
    // returns and the closing one dropped.
    EXPECT_EQ(prompts.messages()[0].text, "Installed Detailing version 1.0 in /home/u/.local/opt/Orlesk/"
                                          "Detailing.\rOrlesk Toolkit: 1 product installed.");
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbInformation | vb::vbOKOnly);
    EXPECT_EQ(prompts.messages()[0].title, "Orlesk Toolkit");
    // The program is opened with its own folder, including the closing slash, as the second field.
    EXPECT_EQ(desktop.calls("open:"),
              QStringList{"open:" + product + "|/home/u/.local/opt/Orlesk/Detailing/"});
    // The box is not under the always-on-top start form.
    EXPECT_EQ(desktop.log.filter(QRegularExpression("^(top|box|open)")),
              (QStringList{"top:on", "top:off", "box:Orlesk Toolkit", "top:on",
                           "open:" + product +
                               "|/home/u/.local/opt/Orlesk/"
                               "Detailing/"}));
    EXPECT_EQ(desktop.statuses.last(), "Launching Orlesk Wizard...");
}

// The install folder moved or deleted since: the recorded program file is gone,
// so the product is installed again from the medium and started from there; no
// update question (the recorded version is the medium's), no failed start.
// A copy that still runs is brought forward all the same.
TEST_F(LauncherTest, AProductWhoseProgramFileIsGoneIsInstalledAgain) {
    testsupport::writeAll(own + "VADevod.exe", "#!/bin/sh\n");
    writeVersions("[Detailing]\r\nversion=100\r\nprogram=Detailing\r\n");
    const QString gone = "/home/u/moved-away/Detailing/Detailing";
    const QString product = "/home/u/.local/opt/Orlesk/Detailing/Detailing";
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "still running" : "not running");
        // Set again in each pass, because the simulated setup of the first pass replaces the
        // record with the new path, and the second pass must also start from a missing program.
        setInstalled("Detailing", gone, "100");
        FakeDesktop desktop;
        desktop.running = running;
        // Makes the recorded program count as gone. The recorded version equals the listed one,
        // 100, so the missing file is the sole reason to install.
        desktop.missingFiles << gone;
        LoggedPrompts prompts(desktop.log);
        desktop.onRun = [&](const QString&, const QStringList&) {
            setInstalled("Detailing", product, "100");
            LauncherDesktop::ProgramRun run;
            run.started = true;
            run.exitCode = 0;
            run.output = "Installed Detailing version 1.0 in /home/u/.local/opt/Orlesk/Detailing.\n";
            return run;
        };
        Launcher(*LauncherBuild::named("Opener_Wiz"), desktop).Load();
        if (running) {
            // A running copy is brought forward before the missing file matters: nothing is
            // installed or opened and no box appears, so the checks below do not apply to this
            // pass.
            EXPECT_EQ(desktop.calls("(start|open|activate):"), QStringList{"activate:Detailing Software"});
            EXPECT_TRUE(prompts.messages().isEmpty());
            continue;
        }
        EXPECT_EQ(desktop.statuses.mid(0, 2),
                  (QStringList{"Searching for Orlesk Wizard...", "Installing Orlesk Wizard..."}));
        EXPECT_EQ(desktop.calls("(start|open):"),
                  (QStringList{"start:/bin/sh|" + own + "VADevod.exe|Detailing",
                               "open:" + product + "|/home/u/.local/opt/Orlesk/Detailing/"}));
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages()[0].text,
                  "Installed Detailing version 1.0 in /home/u/.local/opt/Orlesk/Detailing.");
    }
}

TEST_F(LauncherTest, AFailedSetupIsSaidAboveTheStartFormAndNothingStarts) {
    testsupport::writeAll(own + "VADevod.exe", "#!/bin/sh\n");
    FakeDesktop desktop;
    LoggedPrompts prompts(desktop.log);
    desktop.onRun = [](const QString&, const QStringList&) {
        LauncherDesktop::ProgramRun run;
        // Started but ended with exit code 1, which is a different case from a setup that could
        // not be started and gets its own message. The setup's error text follows after a blank
        // line, without its closing line feed.
        run.started = true;
        run.exitCode = 1;
        run.errors = "Orlesk Toolkit setup: the files of Detailing on the medium do not match its list of "
                     "checksums; nothing of Detailing was installed\n";
        return run;
    };
    Launcher(*LauncherBuild::named("Opener_Wiz"), desktop).Load();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text,
              "Orlesk Wizard has not been installed.\r\rOrlesk Toolkit setup: the files of Detailing on the "
              "medium do not match its list of checksums; nothing of Detailing was installed");
    EXPECT_EQ(prompts.messages()[0].title, "Orlesk Toolkit - Error");
    EXPECT_TRUE(desktop.calls("open:").isEmpty());
    EXPECT_EQ(desktop.log.filter(QRegularExpression("^(top|box)")),
              (QStringList{"top:on", "top:off", "box:Orlesk Toolkit - Error", "top:on"}));
}

// Updating, with another disc in the drive that carries the same setup: only a
// medium holding the version the question offered installs it; an older disc,
// or one without the product, is passed over for the launcher's own medium.
TEST_F(LauncherTest, AnUpdateRunsTheSetupOfAMediumHoldingTheOfferedVersion) {
    const QByteArray script = "#!/bin/sh\necho install\n";
    const QByteArray sum = QCryptographicHash::hash(script, QCryptographicHash::Sha256).toHex();
    struct Case {
        const char* name;
        QByteArray discVersions; // versions.ini of the disc in the drive
        bool discUsed;
    };
    // The installed version is 100 and the launcher's own medium offers 101. A disc at 100 is too
    // old, and one lacking the product or its version cannot show that it is new enough; 101 and
    // 102 both qualify, so the disc need not match exactly.
    const Case cases[] = {
        {"older disc", "[Detailing]\r\nversion=100\r\nprogram=Detailing\r\n", false},
        {"disc without the product", "[Selvac]\r\nversion=200\r\nprogram=SVDesign\r\n", false},
        {"disc without a version", "[Detailing]\r\nprogram=Detailing\r\n", false},
        {"disc at the offered version", "[Detailing]\r\nversion=101\r\nprogram=Detailing\r\n", true},
        {"newer disc", "[Detailing]\r\nversion=102\r\nprogram=Detailing\r\n", true},
    };
    testsupport::writeAll(own + "VADevod.exe", script);
    writeVersions("[Detailing]\r\nversion=101\r\nprogram=Detailing\r\n[Setup]\r\nsha256=" + sum + "\r\n");
    // Set once for all cases: no simulated setup changes the record here, so each pass begins at
    // version 100 and raises the update question.
    setInstalled("Detailing", "/home/u/.local/opt/Orlesk/Detailing/Detailing", "100");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The disc carries the same script as the launcher's own folder, so the checksum fits
        // either one and the version alone decides which is started.
        const QString disc = medium("VADevod.exe", script);
        testsupport::writeAll(disc + "/versions.ini", c.discVersions);
        shell::setRemovableMediaFoldersOverride({disc});
        FakeDesktop desktop;
        ScriptedPrompts prompts;
        // Answers yes to the update question, which must be the first box. Without that answer the
        // choice of medium would not be tested.
        prompts.answer(vb::vbYes);
        Launcher(*LauncherBuild::named("Opener_Wiz"), desktop).Load();
        ASSERT_GE(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages()[0].buttons, vb::vbYesNo | vb::vbExclamation);
        EXPECT_EQ(desktop.calls("start:"),
                  QStringList{"start:/bin/sh|" + (c.discUsed ? disc + "/" : own) + "VADevod.exe|Detailing"});
        EXPECT_EQ(desktop.promptsShown, 0);
        for (const auto& shown : prompts.messages())
            EXPECT_NE(shown.title, "Orlesk Toolkit - Error") << shown.text.toStdString();
    }
}
