/*
 * Runs the shell helpers against real files in fresh folders, a mount table given as text, and a
 * small desktop set-up under the test home folder. The mount parser is tested as a pure function
 * from bytes to a list of folders, and the call that reads the real table is tested through its
 * override. Two things outlive a single call, the override and the default-applications list in
 * the home folder, so the tests that set them also clear them. Starting a program is judged by the
 * file it leaves behind.
 */
#include "platform/shell/Shell.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

using testsupport::freshFolder;
using testsupport::writeAll;

TEST(Shell, RemovableMediaFromMountsText) {
    // Discs in table order, then other volumes under /media or /run/media in table order.
    const QByteArray mounts = "sysfs /sys sysfs rw,nosuid 0 0\n"
                              "/dev/sda1 / ext4 rw,relatime 0 0\n"
                              "/dev/sdb1 /media/user/STICK vfat rw 0 0\n"
                              "/dev/sr1 /media/user/DISC\\040TWO udf ro,nosuid 0 0\n"
                              "/dev/sdc1 /run/media/user/BACKUP ext4 rw 0 0\n"
                              "/dev/sr0 /media/user/ORLESK_CD iso9660 ro,nosuid 0 0\n"
                              "/dev/loop0 /mnt/iso ISO9660 ro 0 0\n"
                              "/dev/sdd1 /mnt/data ext4 rw 0 0\n"
                              "/dev/sde1 /mediafiles ext4 rw 0 0\n"
                              "garbage\n\n"
                              "/dev/sr0 /media/user/ORLESK_CD iso9660 ro 0 0\n"
                              "/dev/sdb1 /media/user/STICK vfat rw 0 0\n";
    // The file system type decides what is a disc, in either case of letters, so /mnt/iso counts
    // although it lies outside /media. The bytes \040 in the table stand for a space, which gives
    // "DISC TWO". /mediafiles shares only its first letters with /media and is left out, and the
    // mounts listed twice come back once.
    EXPECT_EQ(shell::removableMediaFoldersFromMounts(mounts),
              (QStringList{"/media/user/DISC TWO", "/media/user/ORLESK_CD", "/mnt/iso", "/media/user/STICK",
                           "/run/media/user/BACKUP"}));
    EXPECT_TRUE(shell::removableMediaFoldersFromMounts("").isEmpty());
    // Backslashes with no octal digits after them must not carry the unescaping past the end of
    // the text.
    EXPECT_TRUE(shell::removableMediaFoldersFromMounts(QByteArray(100, '\\')).isEmpty());
}

TEST(Shell, RemovableMediaOverride) {
    shell::setRemovableMediaFoldersOverride({"/cd"});
    EXPECT_EQ(shell::removableMediaFolders(), (QStringList{"/cd"}));
    // The override would otherwise stay in force for whatever asks for the folders next.
    shell::clearRemovableMediaFoldersOverride();
    shell::removableMediaFolders(); // reads the real table without failing
}

TEST(Shell, TempFileNames) {
    EXPECT_TRUE(shell::tempFolder().endsWith('/'));
    const QString folder = freshFolder("tmp");
    quint32 used = 0;
    // With 0 as the number the function picks one itself, creates the empty file and hands the
    // number back through the last argument. The prefix is cut to three characters, so "~abcd"
    // becomes "~ab".
    const QString made = shell::tempFileName(folder, "~abcd", 0, &used);
    ASSERT_FALSE(made.isEmpty());
    EXPECT_TRUE(QFileInfo(made).isFile());
    EXPECT_EQ(QFileInfo(made).size(), 0);
    EXPECT_EQ(QFileInfo(made).fileName(), "~ab" + QString::number(used, 16).toUpper() + ".tmp");
    EXPECT_NE(shell::tempFileName(folder, "~", 0), made);

    // A given number is cut to its low 16 bits, 0x1abcd to ABCD, and the name is only put
    // together: no file is made. The slash at the end of the folder is not doubled.
    EXPECT_EQ(shell::tempFileName(folder + "/", "x", 0x1abcd, &used), folder + "/xABCD.tmp");
    EXPECT_FALSE(QFile::exists(folder + "/xABCD.tmp"));
    // Picking a number means creating a file, which fails in a missing folder and gives an empty
    // name.
    EXPECT_TRUE(shell::tempFileName(folder + "/missing", "x", 0).isEmpty());
}

TEST(Shell, FindExecutableThroughDesktopDefaults) {
    const QString home = testsupport::homeFolder();
    const QString bin = freshFolder("bin");
    const QString program = bin + "/orlesk-viewer";
    writeAll(program, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(home + "/data/applications");
    // The program path is quoted in Exec and followed by a field code. The lookup has to strip
    // both, since the result is compared with the bare path.
    writeAll(home + "/data/applications/orlesk-viewer.desktop",
             "[Desktop Entry]\nType=Application\nName=Viewer\nExec=\"" + program.toUtf8() + "\" %f\n");
    // The first entry names a desktop file that was not written, so the lookup has to pass over it
    // and take the second.
    writeAll(home + "/config/mimeapps.list",
             "[Default Applications]\ntext/plain=missing.desktop;orlesk-viewer.desktop;\n");

    const QString doc = freshFolder("doc") + "/notes.txt";
    writeAll(doc, "hello\n");
    EXPECT_EQ(shell::defaultDesktopEntry("text/plain"), "orlesk-viewer.desktop");
    EXPECT_EQ(shell::findExecutable(doc), program);
    // A type that inherits text/plain finds its program too.
    const QString source = freshFolder("doc") + "/a.c";
    writeAll(source, "int x;\n");
    EXPECT_EQ(shell::findExecutable(source), program);

    // The document itself must exist: a missing file or a folder gives an empty text even while a
    // default program is set.
    EXPECT_EQ(shell::findExecutable(doc + ".missing"), "");
    EXPECT_EQ(shell::findExecutable(QFileInfo(doc).absolutePath()), "");
    QFile::remove(home + "/config/mimeapps.list");
}

TEST(Shell, OpenAndStartRefuseWhatIsNotThere) {
    EXPECT_FALSE(shell::openDocument(freshFolder("x") + "/none.pdf"));
    EXPECT_FALSE(shell::openDocument(QString()));
    EXPECT_FALSE(shell::startProgram(QString()));
    EXPECT_FALSE(shell::startProgram(freshFolder("x") + "/no-such-program"));
}

TEST(Shell, StartProgramPassesArgumentsUntouched) {
    const QString folder = freshFolder("run");
    // The script writes into the folder it is started in, so its output also shows that the
    // working folder was passed on.
    const QString script = folder + "/record";
    // Written under another name and then renamed: read while the lines were
    // still being written, the file would hold only some of them.
    writeAll(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$PWD/args.part\"\n"
                     "mv \"$PWD/args.part\" \"$PWD/args.txt\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A shell given these as one command line would split the first at its space, run the second
    // and end the command at the semicolon of the third.
    ASSERT_TRUE(shell::startProgram(script, {"a b", "$(touch pwned)", ";ls"}, folder));
    const QString out = folder + "/args.txt";
    // The start may return before the script is done, so this waits for the renamed file, for up
    // to 500 times 20 ms, or about ten seconds.
    for (int i = 0; i < 500 && !QFileInfo::exists(out); ++i)
        QThread::msleep(20);
    EXPECT_EQ(testsupport::readAll(out), "a b\n$(touch pwned)\n;ls\n");
    EXPECT_FALSE(QFile::exists(folder + "/pwned"));
}
