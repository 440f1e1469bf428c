/*
 * Checks the Windows-style calls of clsWinAPI by their effect outside the object: bytes in files,
 * pixels in images, the state of widgets and the arguments a started script received. Most tests
 * make their own input in a fresh folder or in memory and share nothing. The file type test is
 * different: it registers a program in the common test home and has to take the association away
 * again. Results follow the Windows conventions, such as 0 for a failed truncation and a code
 * above 32 for a program that started.
 */
#include "framework/clsWinAPI.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QPainter>
#include <QRegularExpression>
#include <QThread>

using testsupport::freshFolder;
using testsupport::readAll;
using testsupport::writeAll;

namespace {
// The script is written first and made executable afterwards, since the system refuses to start a
// file without that bit. setPermissions replaces the whole set, so group and others end up with no
// rights.
void makeExecutable(const QString& path, const QByteArray& script) {
    writeAll(path, script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Polls for at most 150 x 20 ms = 3 seconds. A file that does not exist has size 0, so absent and
// still empty are waited for alike. When time runs out the file is read anyway, and the caller's
// comparison fails.
QByteArray waitForFile(const QString& path) {
    for (int i = 0; i < 150 && QFileInfo(path).size() == 0; ++i)
        QThread::msleep(20);
    return readAll(path);
}
} // namespace

TEST(clsWinAPI, PrivateProfileReadsAndWrites) {
    clsWinAPI api;
    const QString ini = freshFolder("ini") + "/Detailing.INI";
    // Neither file nor key exists yet, so the caller's default comes back.
    EXPECT_EQ(api.API_PrivateProfileString(ini, "Detailing", "JobNumber", "none"), "none");
    // The fourth argument stands where the getter has its default and plays no part in the write;
    // the last one is the value. Storing empty text makes a key that is present, so the next read
    // gives "" and not "none".
    ASSERT_TRUE(api.setAPI_PrivateProfileString(ini, "Detailing", "JobNumber", "ignored", ""));
    EXPECT_EQ(api.API_PrivateProfileString(ini, "Detailing", "JobNumber", "none"), "");
    ASSERT_TRUE(api.setAPI_PrivateProfileInt(ini, "Detailing", "RecentFileLimit", 8, 5));
    EXPECT_EQ(api.API_PrivateProfileString(ini, "detailing", "RECENTFILELIMIT", ""), "5");
    EXPECT_EQ(api.API_PrivateProfileInt(ini, "Detailing", "RecentFileLimit", 8), 5);
    EXPECT_EQ(api.API_PrivateProfileInt(ini, "Detailing", "Missing", 8), 8);
    // The flush comes before the file is read directly, past the API, to compare its exact bytes
    // and line ends.
    api.API_FlushPrivateProfile(ini);
    EXPECT_EQ(readAll(ini), "[Detailing]\r\nJobNumber=\r\nRecentFileLimit=5\r\n");

    ASSERT_TRUE(api.setAPI_PrivateProfileString(ini, "Detailing", "Long", "", QString(1500, 'x')));
    // All 1500 characters are written, but a read gives at most 1023, as a buffer of 1024 does
    // that keeps one place for the closing null.
    EXPECT_EQ(api.API_PrivateProfileString(ini, "Detailing", "Long", "").size(), 1023);
}

TEST(clsWinAPI, TruncateFile) {
    clsWinAPI api;
    const QString folder = freshFolder("trunc");
    writeAll(folder + "/a.bin", "0123456789");
    EXPECT_NE(api.API_TruncateFile(folder + "/a.bin", 4), 0);
    EXPECT_EQ(readAll(folder + "/a.bin"), "0123");
    // Truncating must not create the file it was asked to shorten.
    EXPECT_EQ(api.API_TruncateFile(folder + "/missing.bin", 0), 0);
    EXPECT_FALSE(QFile::exists(folder + "/missing.bin"));
    EXPECT_EQ(api.API_TruncateFile(folder, 0), 0);
    // A negative length is refused before anything is cut: the four bytes left by the first call
    // are still there.
    EXPECT_EQ(api.API_TruncateFile(folder + "/a.bin", -1), 0);
    EXPECT_EQ(readAll(folder + "/a.bin"), "0123");
}

TEST(clsWinAPI, FoldersAndProgramPath) {
    clsWinAPI api;
    // Callers can append a file name directly because the slash is part of the result.
    EXPECT_TRUE(api.API_TempPath().endsWith('/'));
    EXPECT_TRUE(QFileInfo(api.API_TempPath()).isDir());
    for (const QString& folder :
         {api.API_GetWindowsDirectory(), api.API_GetSystemDirectory(), api.API_GetProgramFilesDirectory()})
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
    EXPECT_EQ(api.API_ExePath(), QCoreApplication::applicationFilePath());
    EXPECT_TRUE(QFileInfo(api.API_ExePath()).isExecutable());
}

TEST(clsWinAPI, TempFileNameInTheTemporaryFolder) {
    clsWinAPI api;
    QString path, prefix = "~";
    qint32 unique = 0, handle = -1;
    // The arguments are passed by reference. With no folder given, the path is filled in with the
    // temporary folder and the handle stays -1. Further down, with a folder given, the same unique
    // number of 0 does set the handle.
    const QString name = api.API_TempFileName(path, prefix, unique, handle);
    EXPECT_EQ(path, api.API_TempPath());
    EXPECT_EQ(handle, -1);
    const QFileInfo info(name);
    ASSERT_TRUE(info.isFile());
    EXPECT_EQ(info.size(), 0);
    EXPECT_EQ(info.absolutePath(), QDir(api.API_TempPath()).absolutePath());
    EXPECT_TRUE(QRegularExpression("^~[0-9A-F]{1,4}\\.tmp$").match(info.fileName()).hasMatch())
        << info.fileName().toStdString();
    // The call really created this file in the temporary folder, which the test does not own, so
    // it is removed here.
    QFile::remove(name);

    // A given number makes no file and comes back as the handle.
    QString folder = freshFolder("tmp");
    // 0x2A is written in hex without leading zeros, giving "~2A.tmp".
    unique = 0x2A;
    handle = 0;
    EXPECT_EQ(api.API_TempFileName(folder, prefix, unique, handle), folder + "/~2A.tmp");
    EXPECT_EQ(handle, 0x2A);
    EXPECT_FALSE(QFile::exists(folder + "/~2A.tmp"));
    // With 0 the call picks a number itself and reports it through the handle.
    unique = 0;
    EXPECT_NE(api.API_TempFileName(folder, prefix, unique, handle), "");
    EXPECT_GT(handle, 0);

    QString missing = folder + "/no/such";
    EXPECT_EQ(api.API_TempFileName(missing, prefix, unique, handle), "");
}

TEST(clsWinAPI, FindExecutableOfAFileType) {
    clsWinAPI api;
    const QString home = testsupport::homeFolder();
    const QString program = freshFolder("bin") + "/pdf-reader";
    makeExecutable(program, "#!/bin/sh\n");
    QDir().mkpath(home + "/data/applications");
    // The Exec line ends in a field code for the files to open. The lookup has to drop it, as the
    // expected answer is the bare program path.
    writeAll(home + "/data/applications/pdf-reader.desktop",
             "[Desktop Entry]\nType=Application\nExec=" + program.toUtf8() + " %U\n");
    writeAll(home + "/config/mimeapps.list", "[Default Applications]\napplication/pdf=pdf-reader.desktop\n");

    const QString folder = freshFolder("docs");
    writeAll(folder + "/Handbook.pdf", "%PDF-1.4\n");
    EXPECT_EQ(api.API_FindExecutable(folder + "/Handbook.pdf", ""), program);
    // A bare file name is looked for in the folder given as second argument.
    EXPECT_EQ(api.API_FindExecutable("Handbook.pdf", folder), program);
    // The type is registered, yet a document that does not exist has no program.
    EXPECT_EQ(api.API_FindExecutable(folder + "/Missing.pdf", ""), "");
    // The length is given because the data starts with a zero byte, which would end an ordinary C
    // string at once.
    writeAll(folder + "/data.zz-unknown", QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(api.API_FindExecutable(folder + "/data.zz-unknown", ""), "");
    // Left in place, this association would still be found by later tests that use the same home.
    QFile::remove(home + "/config/mimeapps.list");
}

TEST(clsWinAPI, ShellExecuteStartsProgramsWithArgumentLists) {
    clsWinAPI api;
    const QString folder = freshFolder("run");
    // Writes each argument on a line of its own into the folder the script runs in. No folder is
    // passed below, so finding args.txt beside the script shows that a program starts in its own
    // folder.
    makeExecutable(folder + "/setup",
                   "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$PWD/args.txt\"\n");
    // Quotes join "two words" into one argument. The semicolon and $(id) arrive as plain text
    // because no shell reads the line: four arguments in all.
    const qint32 code = api.API_ShellExecute(folder + "/setup", nullptr, "", "one \"two words\" ;rm $(id)",
                                             "", clsWinAPI::SW_SHOWNORMAL);
    EXPECT_GT(code, 32);
    // The call does not wait for the program to finish, so the output may appear a little later.
    EXPECT_EQ(waitForFile(folder + "/args.txt"), "one\ntwo words\n;rm\n$(id)\n");

    EXPECT_LE(api.API_ShellExecute(folder + "/none.pdf", nullptr, "", "", "", 1), 32);
    EXPECT_LE(api.API_ShellExecute("", nullptr, "", "", "", 1), 32);
    // The same script that started above is refused when asked to "print".
    EXPECT_LE(api.API_ShellExecute(folder + "/setup", nullptr, "print", "", "", 1), 32);
}

TEST(clsWinAPI, FileCreationDateTime) {
    clsWinAPI api;
    const QDateTime missing = api.FileCreationDateTime(freshFolder("c") + "/none");
    // A missing file gives the zero of Windows file time, the start of 1601, and not an invalid
    // date.
    EXPECT_EQ(missing.toUTC().date(), QDate(1601, 1, 1));
    const QString file = freshFolder("c") + "/made.txt";
    // The creation time has whole seconds only. A file made at 12:00:05.700 reads as 12:00:05,
    // earlier than a clock read just before the write, hence the slack of two seconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    writeAll(file, "x");
    const QDateTime made = api.FileCreationDateTime(file);
    EXPECT_EQ(made.time().msec(), 0);
    EXPECT_GE(made, before);
    EXPECT_LE(made, QDateTime::currentDateTime().addSecs(2));
}

TEST(clsWinAPI, TransBltStretchesAndKeepsBackgroundUnderTheTransparentColour) {
    clsWinAPI api;
    QImage bitmap(10, 10, QImage::Format_RGB32);
    bitmap.fill(QColor(0, 0, 255));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            bitmap.setPixel(x, y, qRgb(255, 0, 0));
    EXPECT_EQ(api.API_BmpWidth(bitmap), 10);
    EXPECT_EQ(api.API_BmpHeight(bitmap), 10);

    QImage dest(30, 30, QImage::Format_RGB32);
    dest.fill(Qt::green);
    {
        QPainter painter(&dest);
        // Colour 255 is pure red, as red is the lowest byte. The 10 x 10 bitmap is doubled to
        // cover 5 to 24 both ways: its red quarter falls on 5 to 14 and lets the green through,
        // its blue part on 15 to 24.
        api.API_TransBlt(&painter, bitmap, 5, 5, 20, 20, 0, 0, 255);
        // No painter and an empty image are both ignored; the checks below still find the first
        // drawing alone.
        api.API_TransBlt(nullptr, bitmap, 0, 0, 20, 20, 0, 0, 255);
        api.API_TransBlt(&painter, QImage(), 0, 0, 20, 20, 0, 0, 255);
    }
    EXPECT_EQ(dest.pixel(4, 4), qRgb(0, 255, 0)); // outside the rectangle
    EXPECT_EQ(dest.pixel(5, 5), qRgb(0, 255, 0)); // transparent quarter, doubled to 10 x 10
    EXPECT_EQ(dest.pixel(14, 14), qRgb(0, 255, 0));
    EXPECT_EQ(dest.pixel(15, 15), qRgb(0, 0, 255)); // opaque part
    EXPECT_EQ(dest.pixel(24, 24), qRgb(0, 0, 255));
    EXPECT_EQ(dest.pixel(25, 25), qRgb(0, 255, 0));
}

TEST(clsWinAPI, BitBltAndStretchBltCopyRectangles) {
    clsWinAPI api;
    QImage bitmap(4, 4, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    bitmap.setPixel(2, 1, qRgb(10, 20, 30));
    QImage dest(8, 8, QImage::Format_RGB32);
    dest.fill(Qt::black);
    {
        QPainter painter(&dest);
        // The marked source pixel (2,1) is the corner of the copied rectangle, so it lands on
        // (0,0).
        api.API_BitBlt(&painter, bitmap, 0, 0, 2, 2, 2, 1);
        // The same 2 x 2 source is stretched to 4 x 4, so the marked pixel fills (4,4) to (5,5)
        // and its white neighbours start at 6.
        api.API_StretchBlt(&painter, bitmap, 4, 4, 4, 4, 2, 1, 2, 2);
    }
    EXPECT_EQ(dest.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(dest.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(dest.pixel(2, 2), qRgb(0, 0, 0));
    for (const QPoint p : {QPoint(4, 4), QPoint(5, 5)})
        EXPECT_EQ(dest.pixel(p), qRgb(10, 20, 30));
    EXPECT_EQ(dest.pixel(6, 6), qRgb(255, 255, 255));
    // 8454143 is 0x80FFFF. Read from the low byte up, that is red 255, green 255, blue 128.
    EXPECT_EQ(clsWinAPI::rgbOfColour(8454143), qRgb(255, 255, 128));
}

TEST(clsWinAPI, WindowsByTitle) {
    clsWinAPI api;
    QMainWindow main;
    main.setWindowTitle("Detailing Program");
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    QWidget other;
    other.setWindowTitle("Something Else");
    // The beginning of the title is enough in either mode; the flag only says whether case is
    // ignored.
    EXPECT_TRUE(api.IsWindowOpen("detailing", true)); // hidden windows count
    EXPECT_FALSE(api.IsWindowOpen("detailing", false));
    EXPECT_TRUE(api.IsWindowOpen("Detailing", false));
    EXPECT_FALSE(api.IsWindowOpen("Torvane", true));
    EXPECT_EQ(api.WindowText(&main), "Detailing Program");
    EXPECT_EQ(api.WindowText(nullptr), "");
    EXPECT_EQ(api.API_MdiClientWindowHandle(&main), area);
    EXPECT_EQ(api.API_MdiClientWindowHandle(&other), nullptr);
    EXPECT_EQ(api.API_Parent(area), &main);
    // A top-level window has no parent, unlike the area, which setCentralWidget placed under main.
    EXPECT_EQ(api.API_Parent(&main), nullptr);

    main.showMinimized();
    api.AppActivate("DETAILING", true);
    EXPECT_FALSE(main.isMinimized());
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(other.isVisible());
    // A title that no window has is passed over without an error.
    api.AppActivate("nothing of the kind", true);
}

TEST(clsWinAPI, CheckBoxBecomesPushLike) {
    clsWinAPI api;
    QCheckBox box("Compound");
    api.API_ChkToCmd(&box);
    // Two marks stay on the box, a property and a style sheet. A null box is ignored.
    EXPECT_TRUE(box.property("pushLike").toBool());
    EXPECT_FALSE(box.styleSheet().isEmpty());
    api.API_ChkToCmd(nullptr);
}
