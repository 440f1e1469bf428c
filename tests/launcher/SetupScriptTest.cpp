// The medium as make_media lays it out, and its setup program as a user runs it.
#include "framework/clsCommon.h"
#include "MediaFixture.h"

#include <locale.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

using namespace mediatest;

namespace {

const QString kKey = "SOFTWARE\\Haldor Building Components\\Detailing";

std::optional<QString> registryText(const QString& name) {
    const auto value = registry::RegistryStore().value(registry::HKEY_LOCAL_MACHINE, kKey, name);
    if (!value) return std::nullopt;
    return value->toText();
}

} // namespace

class SetupScriptTest : public NewUserTest {
protected:
    Ran setup() const { return run("/bin/sh", {madeMedium() + "/VADevod.exe"}, env); }
    QString registryFile() const { return home + "/.config/Orlesk/registry/HKEY_LOCAL_MACHINE.ini"; }
};

TEST_F(SetupScriptTest, TheMediumHoldsTheLaunchersTheSetupAndEachBuiltProduct) {
    const QString medium = madeMedium();
    for (const char* name :
         {"Opener_Wiz", "Opener_Tor", "Opener_Sel", "Opener_Ple", "VADevod.exe", "Detailing/Detailing",
          "Selvac/SVDesign", "Galern2_2/Galern2_2", "CorvellCp2/CorvellCp2"})
        EXPECT_TRUE(QFileInfo(medium + "/" + name).isExecutable()) << name;
    for (const char* name :
         {"Detailing/Sections.XML", "Detailing/HoleTypes.XML", "Detailing/Logo.BMP", "Selvac/Chanprem.bin",
          "Selvac/Channorm.bin", "Selvac/Chanfull.bin", "Selvac/Logo.BMP",
          "Detailing/fonts/LiberationSans-Regular.ttf", "Detailing/fonts/LICENSE",
          "Selvac/fonts/LiberationSerif-Bold.ttf", "Selvac/fonts/LICENSE", "CorvellCp2/help/CorvellCp2.qhc",
          "CorvellCp2/help/CorvellCp2.qch", "CorvellCp2/fonts/LiberationSans-Regular.ttf",
          "Galern2_2/help/Galern2_2.qhc", "Galern2_2/help/Galern2_2.qch",
          "Galern2_2/fonts/LiberationSerif-Regular.ttf"})
        EXPECT_TRUE(QFileInfo(medium + "/" + name).isFile()) << name;
    EXPECT_FALSE(QDir(medium + "/Detailing/Pictures").isEmpty());
    const QByteArray ini = testsupport::readAll(medium + "/versions.ini");
    EXPECT_TRUE(ini.startsWith("[Detailing]\r\nversion=100\r\n")) << ini.constData(); // version 1.0
    EXPECT_TRUE(ini.contains("\r\n[Setup]\r\nsha256=")) << ini.constData();

    // What the launcher reads of it.
    clsCommon::overrideAppPath(medium);
    FakeDesktop desktop;
    Launcher launcher(*LauncherBuild::named("Opener_Wiz"), desktop);
    EXPECT_EQ(launcher.CDVersion(), 100);
    EXPECT_EQ(launcher.common().CDFilePath("VADevod.exe"), medium + "/VADevod.exe");
    clsCommon::overrideAppPath({});

    // A folder that is no medium is never emptied.
    const QString other = testsupport::freshFolder("documents");
    testsupport::writeAll(other + "/letter.txt", "keep");
    const Ran refused = makeMedia(other);
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.output.contains("neither empty nor a medium")) << refused.output.toStdString();
    EXPECT_EQ(testsupport::readAll(other + "/letter.txt"), "keep");
}

// The launchers read a medium's version as a 16-bit signed whole number: a
// medium is never made with one they would read as no version at all, for then
// no update would ever be offered.
TEST_F(SetupScriptTest, AMediumIsMadeOnlyWithVersionsTheLaunchersRead) {
    const auto make = [](const QString& version, const QString& folder) {
        QProcessEnvironment build = QProcessEnvironment::systemEnvironment();
        build.insert("BUILD_DIR", buildFolder());
        return run("bash",
                   {ORLESK_SOURCE_DIR "/tools/media/make_media", "--no-build", "--version",
                    "Detailing=" + version, folder},
                   build);
    };
    for (const char* version : {"32768", "-32769", "40000", "000999999999999999999"}) {
        SCOPED_TRACE(version);
        const QString folder = testsupport::freshFolder("refused");
        const Ran refused = make(version, folder);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.output.toStdString(),
                  QStringLiteral("make_media: --version Detailing=%1: a version is a "
                                 "whole number from -32768 to 32767\n")
                      .arg(version)
                      .toStdString());
        EXPECT_TRUE(QDir(folder).isEmpty());
    }
    const QString folder = testsupport::freshFolder("highest");
    const Ran made = make("32767", folder);
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();
    clsCommon::overrideAppPath(folder);
    FakeDesktop desktop;
    EXPECT_EQ(Launcher(*LauncherBuild::named("Opener_Wiz"), desktop).CDVersion(), 32767);
    clsCommon::overrideAppPath({});
}

TEST_F(SetupScriptTest, InstallsForTheUserAndRecordsPathAndVersion) {
    const Ran first = setup();
    ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
    const QString program = home + "/.local/opt/Orlesk/Detailing/Detailing";
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    EXPECT_TRUE(QFileInfo(home + "/.local/opt/Orlesk/Detailing/Sections.XML").isFile());
    EXPECT_EQ(registryText("Path"), program);
    EXPECT_EQ(registryText("Version"), "100");
    const QByteArray entry =
        testsupport::readAll(home + "/.local/share/applications/orlesk-detailing.desktop");
    EXPECT_TRUE(entry.contains("\nName=Orlesk Detailing\n")) << entry.constData();
    EXPECT_TRUE(entry.contains("\nExec=\"" + program.toUtf8() + "\"\n")) << entry.constData();

    // The launcher now finds the product installed and as new as the medium's.
    clsCommon::overrideAppPath(madeMedium());
    FakeDesktop desktop;
    Launcher launcher(*LauncherBuild::named("Opener_Wiz"), desktop);
    EXPECT_EQ(launcher.ProductPath(), program);
    EXPECT_EQ(launcher.InstalledVersion(), 100);
    launcher.Load();
    EXPECT_EQ(desktop.calls("open:"),
              QStringList{"open:" + program + "|" + home + "/.local/opt/Orlesk/Detailing/"});
    clsCommon::overrideAppPath({});

    // Again: the same files, the same registry.
    const QByteArray registryBefore = testsupport::readAll(registryFile());
    const Ran second = setup();
    ASSERT_EQ(second.exitCode, 0) << second.output.toStdString();
    EXPECT_EQ(testsupport::readAll(registryFile()), registryBefore);
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    EXPECT_EQ(
        QDir(home + "/.local/opt/Orlesk").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"CorvellCp2", "Detailing", "Galern2_2", "Selvac"}));
}

// A setup killed (or the power cut) between moving the earlier copy aside and
// putting the new one in its place left no copy where the launcher looks: the
// next setup puts the earlier copy back first, so the files added to it are
// kept, and nothing the killed setup left stays behind.
TEST_F(SetupScriptTest, ASetupKilledAsItReplacesTheCopyLeavesTheEarlierOneToTheNext) {
    ASSERT_EQ(setup().exitCode, 0);
    const QString root = home + "/.local/opt/Orlesk";
    testsupport::writeAll(root + "/Detailing/mine.txt", "mine");

    // An mv that ends the setup just as it would put the new copy in place.
    const QString shims = testsupport::freshFolder("shims");
    testsupport::writeAll(shims + "/mv",
                          "#!/bin/sh\n"
                          "case \"$*\" in *\"/.Detailing.new.\"*) kill -9 $PPID; exit 1 ;; esac\n"
                          "exec /bin/mv \"$@\"\n");
    ASSERT_TRUE(QFile::setPermissions(shims + "/mv", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment killing = env;
    killing.insert("PATH", shims + ":" + env.value("PATH"));
    const Ran killed = run("/bin/sh", {madeMedium() + "/VADevod.exe"}, killing);
    EXPECT_NE(killed.exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(root + "/Detailing")); // the moment of the kill

    const Ran next = setup();
    ASSERT_EQ(next.exitCode, 0) << next.output.toStdString();
    EXPECT_TRUE(QFileInfo(root + "/Detailing/Detailing").isExecutable());
    EXPECT_EQ(testsupport::readAll(root + "/Detailing/mine.txt"), "mine");
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"CorvellCp2", "Detailing", "Galern2_2", "Selvac"}));
}

// A power cut just after the setup put the new copy in place, or the registry
// file, must not leave files empty or cut short: each is on the disk before
// it takes the place of the earlier one.
TEST_F(SetupScriptTest, TheCopyAndTheRegistryAreOnTheDiskBeforeTheyReplaceTheEarlierOnes) {
    ASSERT_EQ(setup().exitCode, 0);
    const QString shims = testsupport::freshFolder("shims");
    const QString log = shims + "/log";
    for (const QString tool : {"sync", "mv"}) {
        testsupport::writeAll(shims + "/" + tool, "#!/bin/sh\nprintf '%s\\n' \"" + tool.toUtf8() +
                                                      " $*\" >>\"" + log.toUtf8() + "\"\nexec /bin/" +
                                                      tool.toUtf8() + " \"$@\"\n");
        ASSERT_TRUE(QFile::setPermissions(shims + "/" + tool,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QProcessEnvironment logged = env;
    logged.insert("PATH", shims + ":" + env.value("PATH"));
    const Ran again = run("/bin/sh", {madeMedium() + "/VADevod.exe", "Detailing"}, logged);
    ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
    const QStringList calls = QString::fromUtf8(testsupport::readAll(log)).split('\n', Qt::SkipEmptyParts);
    const QString root = home + "/.local/opt/Orlesk";
    const auto firstIndex = [&](const QString& start, const QString& holding) {
        for (int i = 0; i < calls.size(); ++i)
            if (calls[i].startsWith(start) && calls[i].contains(holding)) return i;
        return -1;
    };
    const int copyInPlace = firstIndex("mv -- " + root + "/.Detailing.new.", " " + root + "/Detailing");
    const int registryInPlace = firstIndex("mv -f ", "HKEY_LOCAL_MACHINE.ini.setup-");
    ASSERT_GE(copyInPlace, 0) << calls.join('\n').toStdString();
    ASSERT_GE(registryInPlace, 0) << calls.join('\n').toStdString();
    const int copySynced = firstIndex("sync ", root + "/.Detailing.new.");
    const int registrySynced = firstIndex("sync ", "HKEY_LOCAL_MACHINE.ini.setup-");
    EXPECT_GE(copySynced, 0) << calls.join('\n').toStdString();
    EXPECT_LT(copySynced, copyInPlace);
    EXPECT_GE(registrySynced, 0) << calls.join('\n').toStdString();
    EXPECT_LT(registrySynced, registryInPlace);
    // Before the earlier copy is moved aside, too.
    EXPECT_LT(copySynced, firstIndex("mv -- " + root + "/Detailing ", "/.Detailing.old."));
}

// A setup killed as it put the registry store or a menu entry in place left the
// file it had written beside it; the next setup takes away what a stopped one
// left, and leaves the files of a setup still running to it.
TEST_F(SetupScriptTest, ASetupTakesAwayTheFilesAStoppedOneLeftBesideTheRegistryAndTheMenu) {
    const QString applications = home + "/.local/share/applications";
    const QString entry = applications + "/orlesk-detailing.desktop";
    QProcess running; // another setup, still at work
    running.start("sleep", {"60"});
    ASSERT_TRUE(running.waitForStarted());
    const QString runningNumber = QString::number(running.processId());
    for (const QString& killedAt : {registryFile(), entry}) {
        SCOPED_TRACE(killedAt.toStdString());
        // An mv that ends the setup just as it would put that file in place.
        const QString shims = testsupport::freshFolder("shims");
        testsupport::writeAll(shims + "/mv", "#!/bin/sh\ncase \"$*\" in *\"" + killedAt.toUtf8() +
                                                 ".setup-\"*) kill -9 $PPID; exit 1 ;; esac\n"
                                                 "exec /bin/mv \"$@\"\n");
        ASSERT_TRUE(
            QFile::setPermissions(shims + "/mv", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment killing = env;
        killing.insert("PATH", shims + ":" + env.value("PATH"));
        const Ran killed = run("/bin/sh", {madeMedium() + "/VADevod.exe"}, killing);
        EXPECT_NE(killed.exitCode, 0);
        const QFileInfo file(killedAt);
        const QStringList left = file.dir().entryList({file.fileName() + ".setup-*"}, QDir::Files);
        ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString(); // the moment of the kill
        const QString another = killedAt + ".setup-" + runningNumber;
        testsupport::writeAll(another, "being written");

        const Ran next = setup();
        ASSERT_EQ(next.exitCode, 0) << next.output.toStdString();
        EXPECT_EQ(file.dir().entryList({file.fileName() + ".setup-*"}, QDir::Files),
                  QStringList{QFileInfo(another).fileName()});
        EXPECT_EQ(testsupport::readAll(another), "being written");
        QFile::remove(another);
    }
    EXPECT_EQ(registryText("Version"), "100");
    EXPECT_TRUE(testsupport::readAll(entry).contains("\nName=Orlesk Detailing\n"));
    running.kill();
    running.waitForFinished();
}

// Key names match in any case in every locale: in a Turkish one "I" and "i" are
// not each other's capitals, yet the keys are the same.
TEST_F(SetupScriptTest, KeepsEveryOtherLineOfTheRegistry) {
    for (const char* locale : {"", "tr_TR.UTF-8"}) {
        SCOPED_TRACE(locale);
        if (*locale) {
            const locale_t installed = newlocale(LC_ALL_MASK, locale, locale_t(0));
            if (!installed) continue; // not generated on this machine
            freelocale(installed);
            env.insert("LC_ALL", locale);
        }
        QDir().mkpath(home + "/.config/Orlesk/registry");
        testsupport::writeAll(registryFile(), "[SOFTWARE\\Haldor Building Components\\Selvac]\r\n"
                                              "Path=sz:/opt/selvac/SVDesign\r\n"
                                              "Version=sz:30\r\n"
                                              "\r\n"
                                              "[software\\haldor building components\\DETAILING]\r\n"
                                              "VERSION=sz:50\r\n"
                                              "Licence=sz:A-1\r\n"
                                              "version=sz:51\r\n"
                                              "\r\n"
                                              "[SOFTWARE\\Other]\r\n"
                                              "Path=dword:00000001\r\n");
        const Ran done = setup();
        ASSERT_EQ(done.exitCode, 0) << done.output.toStdString();
        // Every product on the medium takes its keys.
        EXPECT_EQ(testsupport::readAll(registryFile()),
                  "[SOFTWARE\\Haldor Building Components\\Selvac]\r\n"
                  "Path=sz:" +
                      home.toUtf8() +
                      "/.local/opt/Orlesk/Selvac/SVDesign\r\n"
                      "Version=sz:100\r\n"
                      "\r\n"
                      "[software\\haldor building components\\DETAILING]\r\n"
                      "Version=sz:100\r\n"
                      "Licence=sz:A-1\r\n"
                      "Path=sz:" +
                      home.toUtf8() +
                      "/.local/opt/Orlesk/Detailing/Detailing\r\n"
                      "\r\n"
                      "[SOFTWARE\\Other]\r\n"
                      "Path=dword:00000001\r\n"
                      "[SOFTWARE\\Haldor Building Components\\Galern2_2]\r\n"
                      "Path=sz:" +
                      home.toUtf8() +
                      "/.local/opt/Orlesk/Galern2_2/Galern2_2\r\n"
                      "Version=sz:100\r\n"
                      "[SOFTWARE\\Haldor Building Components\\CorvellCp2]\r\n"
                      "Path=sz:" +
                      home.toUtf8() +
                      "/.local/opt/Orlesk/CorvellCp2/CorvellCp2\r\n"
                      "Version=sz:100\r\n");
        EXPECT_EQ(registryText("Version"), "100");
    }
}

// A registry store the user keeps in another folder through a symbolic link
// stays a link, and the file it leads to gets the keys with the permissions
// it had; the setup replaced the link with a file of its own, and the
// programs went on reading that while the user's file stayed as it was.
// A plain store keeps its permissions too (the setup gave it the mask's).
TEST_F(SetupScriptTest, ARegistryStoreThatIsALinkStaysOne) {
    const QString kept = home + "/dotfiles/HKLM.ini";
    ASSERT_TRUE(QDir().mkpath(home + "/dotfiles") && QDir().mkpath(home + "/.config/Orlesk/registry"));
    testsupport::writeAll(kept, "[SOFTWARE\\Other]\r\nPath=dword:00000001\r\n");
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link("../../../dotfiles/HKLM.ini", registryFile()));
    const Ran done = setup();
    ASSERT_EQ(done.exitCode, 0) << done.output.toStdString();
    EXPECT_TRUE(QFileInfo(registryFile()).isSymLink());
    const QByteArray written = testsupport::readAll(kept);
    EXPECT_TRUE(written.startsWith("[SOFTWARE\\Other]\r\nPath=dword:00000001\r\n")) << written.constData();
    EXPECT_TRUE(written.contains("\r\nVersion=sz:100\r\n")) << written.constData();
    EXPECT_EQ(QFileInfo(kept).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(QDir(home + "/dotfiles").entryList(QDir::Files), QStringList{"HKLM.ini"});
    EXPECT_EQ(registryText("Version"), "100");

    // A store of the user's own making, kept private, stays private.
    QFile::remove(registryFile());
    ASSERT_TRUE(QFile::copy(kept, registryFile()));
    ASSERT_TRUE(QFile::setPermissions(registryFile(), QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_EQ(setup().exitCode, 0);
    EXPECT_EQ(QFileInfo(registryFile()).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
}

// The copy of the registry store the setup writes beside it is the user's
// alone until it takes the store's permissions: written with the mask's, the
// keys of a private store lay open to every user in the meantime.
TEST_F(SetupScriptTest, TheCopyOfAPrivateRegistryStoreIsNeverOpenToOthers) {
    ASSERT_EQ(setup().exitCode, 0);
    ASSERT_TRUE(QFile::setPermissions(registryFile(), QFile::ReadOwner | QFile::WriteOwner));
    // The first step after the copy is written: what others may do with it then.
    const QString shims = testsupport::freshFolder("shims");
    const QString log = shims + "/log";
    testsupport::writeAll(shims + "/chgrp", "#!/bin/sh\nfor last; do :; done\nstat -c %a -- \"$last\" >>\"" +
                                                log.toUtf8() + "\"\nexec /bin/chgrp \"$@\"\n");
    ASSERT_TRUE(
        QFile::setPermissions(shims + "/chgrp", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment logged = env;
    logged.insert("PATH", shims + ":" + env.value("PATH"));
    const Ran again = run("/bin/sh", {madeMedium() + "/VADevod.exe", "Detailing"}, logged);
    ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
    EXPECT_EQ(testsupport::readAll(log), "600\n");
    EXPECT_EQ(QFileInfo(registryFile()).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);

    // A store others may read stays so; the files the setup installs have the mask's permissions.
    ASSERT_TRUE(QFile::setPermissions(registryFile(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ReadGroup | QFile::ReadOther));
    ASSERT_EQ(run("/bin/sh",
                  {"-c", "umask 022 && exec /bin/sh \"$0\" Detailing", madeMedium() + "/VADevod.exe"}, logged)
                  .exitCode,
              0);
    EXPECT_EQ(QFileInfo(registryFile()).permissions() & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_TRUE(QFileInfo(home + "/.local/share/applications/orlesk-detailing.desktop").permissions() &
                QFile::ReadOther);
}

// A menu entry the user keeps elsewhere through a symbolic link stays a link,
// and the file it leads to gets the entry, as the registry store does: the
// setup replaced the link with a file of its own, the user's file left stale.
TEST_F(SetupScriptTest, AMenuEntryThatIsALinkStaysOne) {
    const QString applications = home + "/.local/share/applications";
    const QString kept = home + "/dotfiles/orlesk-detailing.desktop";
    ASSERT_TRUE(QDir().mkpath(home + "/dotfiles") && QDir().mkpath(applications));
    testsupport::writeAll(kept, "[Desktop Entry]\nName=Old\n");
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
    const QString entry = applications + "/orlesk-detailing.desktop";
    ASSERT_TRUE(QFile::link("../../../dotfiles/orlesk-detailing.desktop", entry));
    // What a stopped setup left beside the file the link leads to (a number
    // no process can have).
    testsupport::writeAll(kept + ".setup-99999999", "[Desktop Entry]\n");
    const Ran done = setup();
    ASSERT_EQ(done.exitCode, 0) << done.output.toStdString();
    EXPECT_TRUE(QFileInfo(entry).isSymLink());
    const QByteArray written = testsupport::readAll(kept);
    EXPECT_TRUE(written.contains("\nName=Orlesk Detailing\n")) << written.constData();
    EXPECT_EQ(QFileInfo(kept).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(QDir(home + "/dotfiles").entryList(QDir::Files | QDir::Hidden),
              QStringList{"orlesk-detailing.desktop"});
}

TEST_F(SetupScriptTest, AnyInstallFolderNameSurvivesTheRegistryAndTheDesktopEntry) {
    const QString root = home + "/My Apps/100% \"sure\" $HOME `x` back\\slash";
    env.insert("ORLESK_INSTALL_ROOT", root);
    const Ran done = setup();
    ASSERT_EQ(done.exitCode, 0) << done.output.toStdString();
    const QString program = root + "/Detailing/Detailing";
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    EXPECT_EQ(registryText("Path"), program);
    const QByteArray entry =
        testsupport::readAll(home + "/.local/share/applications/orlesk-detailing.desktop");
    EXPECT_TRUE(
        entry.contains("\nExec=\"" + home.toUtf8() +
                       "/My Apps/100%% \\\\\"sure\\\\\" \\\\$HOME \\\\`x\\\\` back\\\\\\\\slash/Detailing/"
                       "Detailing\"\n"))
        << entry.constData();

    env.insert("ORLESK_INSTALL_ROOT", "relative/folder");
    const Ran refused = setup();
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.output.contains("is not a full path")) << refused.output.toStdString();
}

// The menu entry is the one thing the setup makes outside the install folder and
// the registry: a data folder that cannot be written costs the entry, never the
// install the launcher then starts.
TEST_F(SetupScriptTest, AMenuEntryThatCannotBeMadeLeavesTheProductInstalled) {
    testsupport::writeAll(home + "/not-a-folder", "");
    env.insert("XDG_DATA_HOME", home + "/not-a-folder/share");
    const Ran done = run("/bin/sh", {madeMedium() + "/VADevod.exe", "Detailing"}, env);
    ASSERT_EQ(done.exitCode, 0) << done.output.toStdString();
    const QString folder = home + "/.local/opt/Orlesk/Detailing";
    EXPECT_EQ(done.output, "Installed Detailing version 1.0 in " + folder +
                               ".\n"
                               "No menu entry was made for Detailing: " +
                               home +
                               "/not-a-folder/share/applications cannot be written.\n"
                               "Orlesk Toolkit: 1 product installed.\n");
    EXPECT_TRUE(QFileInfo(folder + "/Detailing").isExecutable());
    EXPECT_EQ(registryText("Path"), folder + "/Detailing");
    EXPECT_EQ(registryText("Version"), "100");

    // An install folder that cannot be made is said in the setup's own words.
    env.insert("ORLESK_INSTALL_ROOT", home + "/not-a-folder/opt");
    const Ran refused = run("/bin/sh", {madeMedium() + "/VADevod.exe", "Detailing"}, env);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.output,
              "Orlesk Toolkit setup: cannot make the install folder " + home + "/not-a-folder/opt\n");
}

// A relative XDG folder names no folder, and the programs pass it over: the
// setup does too, so the product is recorded where the launchers look, and
// nothing is made below the folder the setup was started from.
TEST_F(SetupScriptTest, RelativeXdgFoldersArePassedOverAsTheProgramsPassThemOver) {
    const QString started = testsupport::freshFolder("started");
    env.insert("XDG_CONFIG_HOME", "config");
    env.insert("XDG_DATA_HOME", "./share");
    const Ran done = run(
        "/bin/sh",
        {"-c", "cd \"$1\" && exec /bin/sh \"$2\" Detailing", "sh", started, madeMedium() + "/VADevod.exe"},
        env);
    ASSERT_EQ(done.exitCode, 0) << done.output.toStdString();
    EXPECT_TRUE(QDir(started).isEmpty());
    EXPECT_TRUE(QFileInfo(registryFile()).isFile());
    EXPECT_EQ(registryText("Path"), home + "/.local/opt/Orlesk/Detailing/Detailing");
    EXPECT_TRUE(QFileInfo(home + "/.local/share/applications/orlesk-detailing.desktop").isFile());
}

// Asked how it is used, wherever the question stands among its arguments, the
// setup says so and installs nothing.
TEST_F(SetupScriptTest, HelpSaysHowItIsUsedAndInstallsNothing) {
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"Detailing", "-h"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Ran asked = run("/bin/sh", QStringList{madeMedium() + "/VADevod.exe"} + args, env);
        EXPECT_EQ(asked.exitCode, 0) << asked.output.toStdString();
        EXPECT_TRUE(asked.output.startsWith("Orlesk Toolkit setup: installs products on this medium"))
            << asked.output.toStdString();
        EXPECT_TRUE(asked.output.contains("\n  VADevod.exe [--replace-newer] [KEY]...\n"))
            << asked.output.toStdString();
        EXPECT_FALSE(asked.output.contains("#!/bin/sh"));
        EXPECT_FALSE(asked.output.contains("set -eu"));
        EXPECT_FALSE(QFileInfo::exists(registryFile()));
        EXPECT_FALSE(QFileInfo::exists(home + "/.local/opt/Orlesk"));
    }
}

// Started from a desktop menu or a file manager, the setup may find its standard
// streams closed. With standard error closed, awk took it for the medium's list
// and failed, and nothing was installed; with standard output closed, the first
// line said ended the setup after its first product, with no menu entry.
TEST_F(SetupScriptTest, ClosedStandardStreamsInstallEveryProductAsUsual) {
    for (const QString closed : {"<&-", ">&-", "2>&-", "<&- >&- 2>&-"}) {
        SCOPED_TRACE(closed.toStdString());
        const QString user = testsupport::freshFolder("closed");
        QProcessEnvironment userEnv = env;
        userEnv.insert("HOME", user);
        userEnv.insert("XDG_CONFIG_HOME", user + "/.config");
        userEnv.insert("XDG_DATA_HOME", user + "/.local/share");
        const Ran done = run(
            "/bin/sh",
            {"-c", "exec " + closed + "; exec /bin/sh \"$1\"", "sh", madeMedium() + "/VADevod.exe"}, userEnv);
        EXPECT_EQ(done.exitCode, 0) << done.output.toStdString();
        EXPECT_EQ(QDir(user + "/.local/opt/Orlesk").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList({"CorvellCp2", "Detailing", "Galern2_2", "Selvac"}));
        EXPECT_EQ(QDir(user + "/.local/share/applications").entryList({"orlesk-*.desktop"}).size(), 4);
        const QByteArray registry =
            testsupport::readAll(user + "/.config/Orlesk/registry/HKEY_LOCAL_MACHINE.ini");
        for (const char* product : {"Detailing", "Galern2_2", "CorvellCp2", "Selvac"})
            EXPECT_TRUE(registry.contains(QByteArray("\\") + product + "]")) << product;
    }
}
