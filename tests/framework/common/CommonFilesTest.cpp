/*
 * Exercises the file, folder and path helpers behind Common() with real files, made by writeAll
 * mostly in folders from freshFolder. A ScriptedPrompts object stands in for dialogs and message
 * boxes while it is in scope and records what was shown. Several tests change state that outlives
 * them, such as the application path, XDG_CONFIG_HOME, the removable media folders or files in the
 * user folder. They put it back before they end, because later tests in the same process read the
 * same state.
 */
#include "framework/clsCommon.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/shell/Shell.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

using testsupport::freshFolder;
using testsupport::writeAll;

TEST(CommonFiles, WildCardMatch) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"PROJECT.HQN", "*.HQN", true},
        {"FILE1.TXT", "FILE?.TXT", true},
        {"AAAB", "A*B", true},
        {"ABC", "AB", false},
        {"AB", "AB?", true},
        {"AX", "A*AX", false},
        {"ABC", "A*", true},
        {"ABC", "A?C", true},
        {"ABCABC", "*C", true},
        {"ABCABD", "*C", false},
        {"A.B.HQN", "*.HQN", true},
        {"X", "", false},
        {"", "*", true},
        {"ABC", "ABC", true},
        {"ABC", "*B*", true},
        {"AB", "A??", true},
        {"A", "A??", true},
        {"ABCD", "A?", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Common().WildCardMatch(c.text, c.pattern), c.match) << c.text << " " << c.pattern;
}

TEST(CommonFiles, FileExistsIgnoresCaseFoldersAndHiddenFiles) {
    const QString dir = freshFolder("exists");
    writeAll(dir + "/PROJECT.HQN", "x");
    writeAll(dir + "/.hidden.HQN", "x");
    QDir(dir).mkdir("Folder.HQN");

    EXPECT_TRUE(Common().FileExists(dir + "/Project.hqn"));
    EXPECT_TRUE(Common().FileExists(dir + "/PROJECT.HQN"));
    // The name comes back as it is spelled on disk, not as asked, so the result can be opened on a
    // file system that tells case apart.
    EXPECT_EQ(Common().existingFile(dir + "/project.hqn"), dir + "/PROJECT.HQN");
    EXPECT_FALSE(Common().FileExists(dir + "/Folder.HQN"));
    EXPECT_FALSE(Common().FileExists(dir + "/.hidden.HQN"));
    EXPECT_FALSE(Common().FileExists(dir + "/missing.HQN"));
    // A folder that does not exist gives a plain false, not an error.
    EXPECT_FALSE(Common().FileExists(dir + "/no such folder/PROJECT.HQN"));
    EXPECT_FALSE(Common().FileExists(dir + "/"));
    EXPECT_FALSE(Common().FileExists(""));
}

TEST(CommonFiles, FileExistsWithPatternsLooksAtEveryFile) {
    const QString dir = freshFolder("patterns");
    writeAll(dir + "/a.txt", "x");
    writeAll(dir + "/b.HQN", "x");
    writeAll(dir + "/c.hqn", "x");
    // Not only the first file listed is tested.
    EXPECT_TRUE(Common().FileExists(dir + "/*.HQN"));
    EXPECT_TRUE(Common().FileExists(dir + "/?.txt"));
    EXPECT_TRUE(Common().FileExists(dir + "/*.*"));
    EXPECT_TRUE(Common().FileExists(dir + "/*"));
    EXPECT_FALSE(Common().FileExists(dir + "/*.pdz"));
    // Question marks before more text must each take a character: against a.txt the second one
    // takes the dot, and .txt then no longer fits txt.
    EXPECT_FALSE(Common().FileExists(dir + "/??.txt"));
}

TEST(CommonFiles, PathPieces) {
    const clsCommon& c = Common();
    EXPECT_EQ(c.ExtractFileName("C:\\a\\b.c.txt"), "b.c.txt");
    EXPECT_EQ(c.ExtractFileNameWithoutExtension("C:\\a\\b.c.txt"), "b.c");
    EXPECT_EQ(c.ExtractFileExtension("C:\\a\\b.c.txt"), "txt");
    EXPECT_EQ(c.ExtractPathName("C:\\a\\b.c.txt"), "C:\\a\\");
    // Without any separator the whole text comes back, so a caller cannot take the result for a
    // folder unchecked.
    EXPECT_EQ(c.ExtractPathName("b.txt"), "b.txt");
    // The last dot is looked for in the whole path, so a dot in a folder name counts when the file
    // name has none.
    EXPECT_EQ(c.ExtractFileExtension("C:\\a.b\\file"), "b\\file");
    EXPECT_EQ(c.ExtractFileName("/home/u/Project 1.HQN"), "Project 1.HQN");
    EXPECT_EQ(c.ExtractPathName("/home/u/Project 1.HQN"), "/home/u/");
    EXPECT_EQ(c.ExtractFileNameWithoutExtension("/home/u/README"), "README");
    EXPECT_EQ(c.ExtractFileExtension("/home/u/README"), "");
    EXPECT_EQ(c.EndWithSlash("/data/"), "/data/");
    EXPECT_EQ(c.EndWithSlash("/data"), "/data/");
    // A closing backslash counts as a slash already there; where one is missing, a forward slash
    // is added.
    EXPECT_EQ(c.EndWithSlash("C:\\"), "C:\\");
    EXPECT_EQ(c.EndWithSlash(""), "/");
    EXPECT_EQ(c.CurDirWithSlash(), QDir::currentPath() + "/");
}

TEST(CommonFiles, AppPathCanBePointedElsewhere) {
    const QString real = Common().AppPathWithSlash();
    EXPECT_TRUE(real.endsWith('/'));
    EXPECT_TRUE(QFile::exists(real + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    clsCommon::overrideAppPath("/tmp/program");
    EXPECT_EQ(Common().AppPathWithSlash(), "/tmp/program/");
    // An empty path lifts the override. Without this, later tests in the process would still be
    // given /tmp/program/.
    clsCommon::overrideAppPath({});
    EXPECT_EQ(Common().AppPathWithSlash(), real);
    // The user folder lies under the test home, so settings written by these tests stay out of the
    // real one.
    EXPECT_TRUE(Common().userFolderWithSlash().startsWith(testsupport::homeFolder()));
    EXPECT_TRUE(QDir(Common().userFolderWithSlash()).exists());
}

// A home the program cannot write in is said once, plainly; the program goes on.
TEST(CommonFiles, AnUnwritableUserFolderIsToldOnce) {
    ScriptedPrompts prompts;
    // The result says whether a message was shown by this call, not whether the folder is
    // writable: below, the second call returns false though the folder is still blocked.
    EXPECT_FALSE(Common().TellIfUserFolderUnwritable("Detailing"));
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A file where the settings folder should be stops even the super-user.
    const QString saved = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The blank and the non-ASCII letter also check that the path survives the trip through the
    // environment into the message.
    const QString blocker = freshFolder("blocked") + "/Jö Smith";
    writeAll(blocker, "x");
    qputenv("XDG_CONFIG_HOME", (blocker + "/config").toLocal8Bit());
    EXPECT_TRUE(Common().TellIfUserFolderUnwritable("Detailing"));
    EXPECT_FALSE(Common().TellIfUserFolderUnwritable("Detailing"));
    // Restored before the ASSERT below, which leaves the test at once when it fails and would hand
    // the blocked folder on to later tests.
    qputenv("XDG_CONFIG_HOME", saved.toLocal8Bit());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].title, "Detailing");
    EXPECT_EQ(prompts.messages()[0].text,
              "Your settings cannot be saved: " + blocker + "/config/Orlesk/OrleskTests/ cannot be written "
              "(the folder cannot be made).\r\rThe program works as usual, but the options, window positions "
              "and log of this session will not be kept.");
}

// A settings file that cannot be replaced (a folder where it should be, a file
// marked read-only) is told once, by name, as the folder would be: what goes
// into it was lost without a word. A settings file not made yet is no news.
TEST(CommonFiles, ASettingsFileThatCannotBeWrittenIsToldByName) {
    const QString user = Common().userFolderWithSlash();
    const QString ini = user + "Detailing.INI", positions = user + "WindowPositions.INI",
                  log = user + "Detailing.LOG";
    // This file stays writable throughout, so the single message expected must name the blocked
    // file and not merely the first in the list.
    writeAll(ini, "[Detailing]\n");
    struct Case {
        QString blocked;
        bool folder;
        QString why;
    };
    const QList<Case> cases = {
        {positions, false, "the file is read-only"},
        {log, true, "it is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked.toStdString());
        ScriptedPrompts prompts;
        // The program remembers that it has told. Without this reset the second case, or a test
        // run earlier, would make the call that should tell return false.
        clsCommon::resetUserFolderToldForTests();
        // The blocked file does not exist yet, and that is no reason to tell. This quiet call must
        // not use up the one message either, since the next call has to show it.
        EXPECT_FALSE(Common().TellIfUserFolderUnwritable("Detailing", {ini, positions, log}));
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(c.blocked));
        } else {
            writeAll(c.blocked, "[Detailing]\n");
            ASSERT_TRUE(QFile::setPermissions(c.blocked, QFile::ReadOwner | QFile::ReadGroup));
        }
        EXPECT_TRUE(Common().TellIfUserFolderUnwritable("Detailing", {ini, positions, log}));
        EXPECT_FALSE(Common().TellIfUserFolderUnwritable("Detailing", {ini, positions, log}));
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages()[0].title, "Detailing");
        EXPECT_EQ(prompts.messages()[0].text,
                  "Your settings cannot all be saved: " + c.blocked + " cannot be written (" + c.why +
                      ").\r\rThe program works as usual, but what it keeps in that file will not be kept. "
                      "Remove it, or make it a file you may write, to keep it.")
            << prompts.messages()[0].text.toStdString();
        // Each case must leave its path free, or the next one would already find a blocked file at
        // its first, quiet call. A folder needs the recursive removal; a read-only file can go
        // because Unix deletion asks for write permission on the folder holding it.
        c.folder ? QDir(c.blocked).removeRecursively() : QFile::remove(c.blocked);
    }
}

// The caller's list is replaced, not added to: "stale" is gone after the first call. With no
// drives the list still holds one empty string, so the returned count, not the list's size, tells
// whether there are any.
TEST(CommonFiles, CDDrives) {
    QStringList drives{"stale"};
    shell::setRemovableMediaFoldersOverride({});
    EXPECT_EQ(Common().GetCDDrives(drives), 0);
    EXPECT_EQ(drives, QStringList{QString()});

    // One folder is given with a closing slash and one without; both must come back with exactly
    // one.
    shell::setRemovableMediaFoldersOverride({"/media/cdrom0", "/media/cdrom1/"});
    EXPECT_EQ(Common().GetCDDrives(drives), 2);
    EXPECT_EQ(drives, QStringList({"/media/cdrom0/", "/media/cdrom1/"}));
    shell::clearRemovableMediaFoldersOverride();
}

// An empty result is a list of one empty string, also for a missing folder, so isEmpty() on it is
// false. Callers must test the first entry.
TEST(CommonFiles, FilesAndFoldersOfAFolder) {
    const QString dir = freshFolder("listing");
    EXPECT_EQ(Common().GetFiles(dir, "*.xml"), QStringList{QString()});
    EXPECT_EQ(Common().GetDirectories(dir), QStringList{QString()});
    EXPECT_EQ(Common().GetFiles(dir + "/missing", "*"), QStringList{QString()});

    writeAll(dir + "/one.XML", "x");
    writeAll(dir + "/two.xml", "x");
    writeAll(dir + "/three.txt", "x");
    QDir(dir).mkdir("sub");
    QDir(dir).mkdir("sub.xml");
    // The pattern ignores letter case, so one.XML is found, and the folder sub.xml is left out
    // although its name fits. Entries are full paths.
    EXPECT_EQ(Common().GetFiles(dir, "*.xml"), QStringList({dir + "/one.XML", dir + "/two.xml"}));
    EXPECT_EQ(Common().GetDirectories(dir + "/"), QStringList({dir + "/sub", dir + "/sub.xml"}));
}

// Missing parents are made on the way, and doubled or closing slashes do no harm. A file standing
// where a folder is needed gives false.
TEST(CommonFiles, CreateFolderFromFullPath) {
    const QString dir = freshFolder("mk");
    EXPECT_TRUE(Common().CreateFolderFromFullPath(dir + "/A//B/"));
    EXPECT_TRUE(QDir(dir + "/A/B").exists());
    EXPECT_TRUE(Common().CreateFolderFromFullPath(dir + "/A")); // already there
    writeAll(dir + "/file", "x");
    EXPECT_FALSE(Common().CreateFolderFromFullPath(dir + "/file/C"));
}

TEST(CommonFiles, GetFolderNameAsksThroughThePrompts) {
    ScriptedPrompts prompts;
    prompts.answer(QStringLiteral("/data/projects"));
    EXPECT_EQ(Common().GetFolderName(nullptr, "Choose the folder"), "/data/projects");
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ScriptedPrompts::Kind::BrowseFolder);
    // The one scripted answer was used up by the first call; with none left, the dialog counts as
    // cancelled and the result is empty.
    EXPECT_EQ(Common().GetFolderName(nullptr, "Again"), ""); // cancelled
}

// The lookup runs in steps: the extension gives a MIME type, mimeapps.list names the desktop entry
// for it, and the entry's Exec line names the program. The test writes the last two under the test
// home.
TEST(CommonFiles, AssociatedExecutableOfAnExtension) {
    const QString home = testsupport::homeFolder();
    const QString program = freshFolder("bin") + "/orlesk-notes";
    writeAll(program, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(home + "/data/applications");
    // Exec carries quotes and the %f placeholder; the expected result is the bare program path
    // without either.
    writeAll(home + "/data/applications/orlesk-notes.desktop",
             "[Desktop Entry]\nType=Application\nName=Notes\nExec=\"" + program.toUtf8() + "\" %f\n");
    writeAll(home + "/config/mimeapps.list", "[Default Applications]\ntext/plain=orlesk-notes.desktop;\n");

    const QStringList before = QDir(QDir::tempPath()).entryList({"~*"}, QDir::Files);
    EXPECT_EQ(Common().GetAssociatedExecutable("txt"), program);
    EXPECT_EQ(Common().GetAssociatedExecutable("orlesk-unknown"), "");
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({"~*"}, QDir::Files), before); // the probe file is gone
    // Removed so that later tests do not find this program as the default for text files.
    QFile::remove(home + "/config/mimeapps.list");
}
