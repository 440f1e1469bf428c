// The picture search: the settings' folder, then "AccPics" beside the program,
// then each medium in order; names checked before they touch a path.
#include "detailing/accessory/AccessoryPictures.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Each test lays small picture files out in a fresh temporary directory and then asks
// AccessoryPictures for one by its bare name. SetUp makes four folders there and enters them in
// folders, which find and load take as the places to search. The tests check find for the path it
// picks and the paths it tried, load for the image it returns, and validName for the names it
// accepts. A picture that cannot be had comes back as an empty path or a null image, so those are
// the results the failing cases look for.
class AccessoryPictureSearch : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // directory that was never made.
        ASSERT_TRUE(root.isValid());
        for (const char* sub : {"setting", "program", "cd1", "cd2"})
            QDir(root.path()).mkpath(QString::fromLatin1(sub));
        // These folders end in a slash; a later test gives one without it.
        folders.setting = path("setting/");
        folders.program = path("program/");
        folders.media = {path("cd1/"), path("cd2/")};
    }
    QString path(const QString& relative) const { return root.path() + QLatin1Char('/') + relative; }
    // A small bitmap at the relative path, w pixels wide.
    void picture(const QString& relative, int w = 10) const {
        // The width is the mark by which a test can tell one picture from another, as every
        // picture made here is 5 pixels high.
        QImage image(w, 5, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The format is named outright, so the suffix in the path has no say in what is written.
        // ASSERT_TRUE leaves only this helper when it fails: the calling test is marked failed but
        // runs on.
        ASSERT_TRUE(image.save(path(relative), "BMP"));
    }

    QTemporaryDir root;
    AccessoryPictures::Folders folders;
};

TEST_F(AccessoryPictureSearch, TakesTheFirstFolderThatHasThePicture) {
    struct Case {
        // The folders that get a copy of the picture before the search.
        QStringList holders;
        // The path expected, relative to the root; an empty string means that nothing is found.
        const char* found;
    };
    const Case cases[] = {
        {{"setting", "program", "cd1"}, "setting/DT_DA.bmp"},
        {{"program", "cd1", "cd2"}, "program/DT_DA.bmp"},
        {{"cd2"}, "cd2/DT_DA.bmp"},
        {{"cd1", "cd2"}, "cd1/DT_DA.bmp"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // The cases share one directory, so the copies of the case before must go. Without this
        // the copy in "setting" from the first case would win in all the later ones.
        for (const char* sub : {"setting", "program", "cd1", "cd2"})
            QFile::remove(path(QString::fromLatin1(sub) + QStringLiteral("/DT_DA.bmp")));
        for (const QString& holder : c.holders)
            picture(holder + QStringLiteral("/DT_DA.bmp"));
        // The first character tells whether a path is expected: for "" it is the terminating zero,
        // and the expected result is then an empty string instead of the root's own path.
        const QString expected = *c.found ? path(QString::fromLatin1(c.found)) : QString();
        EXPECT_EQ(AccessoryPictures::find(QStringLiteral("DT_DA"), folders), expected)
            << c.holders.join(',').toStdString();
    }
}

TEST_F(AccessoryPictureSearch, LooksInTheOrderOfTheFoldersAndStopsAtTheFirstFind) {
    picture(QStringLiteral("cd1/NB2.bmp"));
    QStringList tried;
    EXPECT_EQ(AccessoryPictures::find(QStringLiteral("NB2"), folders, &tried), path("cd1/NB2.bmp"));
    // The list holds the path that matched as well as the ones that missed, and ends there: cd2 is
    // not in it although it is one of the folders.
    EXPECT_EQ(tried, (QStringList{path("setting/NB2.bmp"), path("program/NB2.bmp"), path("cd1/NB2.bmp")}));
}

TEST_F(AccessoryPictureSearch, MatchesTheFileNameWithoutRegardToCase) {
    picture(QStringLiteral("program/dt_dacf.BMP"));
    // The path comes back in the spelling the file has on disk, not the one asked for. On a file
    // system that minds case, joining "DT_DACF" and ".bmp" would not open this file.
    EXPECT_EQ(AccessoryPictures::find(QStringLiteral("DT_DACF"), folders), path("program/dt_dacf.BMP"));
    EXPECT_FALSE(AccessoryPictures::load(QStringLiteral("DT_DACF"), folders).isNull());
}

TEST_F(AccessoryPictureSearch, TakesASettingFolderWrittenWithBackslashesOrWithoutTheEndingSlash) {
    picture(QStringLiteral("setting/NS.bmp"), 17);
    AccessoryPictures::Folders f;
    // The closing slash is left off: joined as it stands, the path would read "settingNS.bmp". The
    // other folders stay empty, so this is the one place the picture can come from.
    f.setting = path("setting");
    // 17 is the width given to this file, where picture would otherwise make it 10, so the image
    // is known to be the one in the folder.
    EXPECT_EQ(AccessoryPictures::load(QStringLiteral("NS"), f).width(), 17);
}

TEST_F(AccessoryPictureSearch, ABadNameNeverReachesTheFileSystem) {
    // Files where each bad name would lead if it were joined to a folder.
    picture(QStringLiteral("evil.bmp"));
    // Each of these files answers to a name in the list below with ".bmp" added: "a b" to this
    // one, "x.bmp" to the next. With the files in place, an empty result comes from the check of
    // the name and not from a missing file.
    picture(QStringLiteral("setting/a b.bmp"));
    picture(QStringLiteral("setting/x.bmp.bmp"));
    // This one answers to "DT_D*" letter for letter, and to both "DT_D*" and "DT_D?" if they were
    // taken as patterns.
    picture(QStringLiteral("setting/DT_D*.bmp"));
    QDir(root.path()).mkpath(QStringLiteral("setting/sub"));
    picture(QStringLiteral("setting/sub/NB1.bmp"));
    const QString bad[] = {QString(),
                           QStringLiteral("../evil"),
                           QStringLiteral(".."),
                           QStringLiteral("sub/NB1"),
                           QStringLiteral("sub\\NB1"),
                           QStringLiteral("a b"),
                           QStringLiteral("x.bmp"),
                           QStringLiteral("DT_D*"),
                           QStringLiteral("DT_D?"),
                           QStringLiteral("/etc/passwd"),
                           QStringLiteral("DT_DA\n"),
                           QStringLiteral("M\u00e9"),
                           QStringLiteral("NB1\u0000")};
    for (const QString& name : bad) {
        QStringList tried;
        EXPECT_TRUE(AccessoryPictures::find(name, folders, &tried).isEmpty()) << name.toStdString();
        // No path was even tried. An empty result from find alone could also mean that the folders
        // were searched in vain.
        EXPECT_TRUE(tried.isEmpty()) << name.toStdString();
        EXPECT_TRUE(AccessoryPictures::load(name, folders).isNull()) << name.toStdString();
    }
}

TEST(AccessoryPictureNames, AreLettersDigitsAndUnderscoreOnly) {
    // A single character is enough, and a digit or an underscore may come first.
    for (const char* good : {"DT_DA", "VB_61CC", "A_AP_TIES", "x", "_", "SBP_MPC", "9"})
        EXPECT_TRUE(AccessoryPictures::validName(QString::fromLatin1(good))) << good;
    // The name is not trimmed before the check: "DT_DA " fails for its last blank alone.
    for (const char* bad : {"", " ", "DT_DA ", "VB-61", "SBP_MP.C", "TT/TSA", "CP:CA"})
        EXPECT_FALSE(AccessoryPictures::validName(QString::fromLatin1(bad))) << bad;
}

// The pictures are read by what the files hold, whatever the ".bmp" name says,
// and in every layout a bitmap is saved in.
TEST_F(AccessoryPictureSearch, PicturesAreReadAsTheirFilesHoldThem) {
    QImage drawn(8, 6, QImage::Format_RGB32);
    drawn.fill(qRgb(200, 40, 10));
    // PNG data under a ".bmp" name, and below it JPEG data under ".BMP": a reader that trusted the
    // suffix would fail on both.
    ASSERT_TRUE(drawn.save(path("setting/NB3.bmp"), "PNG"));
    ASSERT_TRUE(drawn.save(path("program/NB4.BMP"), "JPEG", 100));
    for (const char* name : {"NB3", "NB4"}) {
        SCOPED_TRACE(name);
        const QImage loaded = AccessoryPictures::load(QString::fromLatin1(name), folders);
        // Fatal, because a null image has no pixel at (4, 3) to read below.
        ASSERT_EQ(loaded.size(), drawn.size());
        const QRgb shown = loaded.pixel(4, 3);
        // JPEG loses a little even at quality 100, so each channel may be off by 4.
        EXPECT_NEAR(qRed(shown), 200, 4);
        EXPECT_NEAR(qGreen(shown), 40, 4);
        EXPECT_NEAR(qBlue(shown), 10, 4);
    }
    // A bitmap stored top down, as some programs save one.
    QImage upright(5, 4, QImage::Format_RGB32);
    upright.fill(qRgb(0, 0, 255));
    upright.setPixel(0, 0, qRgb(255, 0, 0));
    // Bytes 22 to 25 of a bitmap hold its height, low byte first, and a negative height means that
    // the top row is stored first. The loop writes -4 there, as FC FF FF FF. The bytes of a pixel
    // run blue, green, red, so 0, 0, 255 makes the first one red; read bottom up, it would land at
    // (0, 3) and not at (0, 0).
    QByteArray topDown = testsupport::bmp32(5, 4, 0x0000FF, 0, false);
    for (int i = 0; i < 4; ++i)
        topDown[22 + i] = char(quint32(-4) >> (8 * i));
    topDown[138] = 0, topDown[139] = 0, topDown[140] = char(255); // the first pixel: top left
    testsupport::writeAll(path("cd2/NB8.bmp"), topDown);
    // Images of different formats do not compare equal, so the loaded one is brought to the format
    // of the expected one first.
    EXPECT_EQ(AccessoryPictures::load(QStringLiteral("NB8"), folders).convertToFormat(QImage::Format_RGB32),
              upright);
    // A 32-bit bitmap whose fourth bytes the saving program left 0 shows its colours.
    testsupport::writeAll(path("cd1/NB5.bmp"), testsupport::bmp32(3, 2, 0x2080C0, 0, true));
    // qRgb gives a fully opaque colour, so a pixel that kept the 0 of its fourth byte as alpha
    // would not be equal to it.
    EXPECT_EQ(AccessoryPictures::load(QStringLiteral("NB5"), folders).pixel(2, 1), qRgb(0x20, 0x80, 0xC0));
}

TEST_F(AccessoryPictureSearch, AFileThatIsNoPictureOrIsHugeLoadsNothing) {
    testsupport::writeAll(path("setting/NB3.bmp"), "not a picture at all");
    EXPECT_TRUE(AccessoryPictures::load(QStringLiteral("NB3"), folders).isNull());
    // A photo far larger than any drawing of a part, whatever its format.
    QImage photo(5000, 8, QImage::Format_RGB32);
    // At 5000 x 8 this holds 40,000 pixels, no more than a picture of 200 x 200, so it is the
    // width that makes it huge.
    photo.fill(Qt::gray);
    ASSERT_TRUE(photo.save(path("setting/NB6.bmp"), "PNG"));
    EXPECT_TRUE(AccessoryPictures::load(QStringLiteral("NB6"), folders).isNull());
    // A bitmap cut short inside its header.
    testsupport::writeAll(path("setting/NB7.bmp"), testsupport::bmp32(3, 2, 0, 0, false).left(20));
    // The 20 bytes left are the 14 of the file header and 6 of the next one, which end halfway
    // through the width.
    EXPECT_TRUE(AccessoryPictures::load(QStringLiteral("NB7"), folders).isNull());

    // A bitmap header claiming 100000 x 100000 pixels.
    QFile huge(path("setting/NB1.bmp"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    QByteArray header("BM");
    // Appends a number low byte first, as bitmap headers store them: 100000, or 0x000186A0, goes
    // in as A0 86 01 00.
    auto put32 = [&header](quint32 v) {
        for (int i = 0; i < 4; ++i)
            header.append(char((v >> (8 * i)) & 0xff));
    };
    // The fields agree with each other, so only the claimed size is out of the ordinary: 54 bytes
    // of headers (14 + 40) and 16 of pixels make up the file. At 24 bits a pixel, 100000 x 100000
    // would need some 30 billion bytes.
    put32(54 + 16);
    put32(0);
    put32(54);
    put32(40);
    put32(100000);
    put32(100000);
    header.append(char(1)).append(char(0)).append(char(24)).append(char(0));
    for (int i = 0; i < 6; ++i)
        put32(0);
    header.append(QByteArray(16, '\0'));
    huge.write(header);
    // Closing flushes the header to disk; load opens the file on its own by its path.
    huge.close();
    EXPECT_TRUE(AccessoryPictures::load(QStringLiteral("NB1"), folders).isNull());

    // A missing picture: nothing, so the window keeps the picture it shows.
    EXPECT_TRUE(AccessoryPictures::load(QStringLiteral("NB9"), folders).isNull());
}

} // namespace
