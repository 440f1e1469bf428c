/*
 * Checks how pictures are found by key and read, with pure red turned clear. The first test points
 * the lookup at a fresh folder it fills itself, the second expects the usual one. Both share that
 * setting, so it must be reset in between.
 */
#include "platform/drawing/ProgramPictures.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

namespace {
// A destructor does the reset so that it also runs when a failed ASSERT returns from the test
// early.
struct FolderGuard {
    ~FolderGuard() { ProgramPictures::setFolder(QString()); }
};
} // namespace

TEST(ProgramPictures, KeysFindTheirFileWhateverTheCaseAndRedIsClear) {
    FolderGuard guard;
    const QDir folder(testsupport::freshFolder(QStringLiteral("pictures")));
    QImage drawn(4, 3, QImage::Format_RGB32);
    drawn.fill(qRgb(255, 0, 0));
    drawn.setPixel(1, 1, qRgb(0, 0, 200));
    drawn.setPixel(2, 1, qRgb(254, 0, 0)); // near red is not red
    ASSERT_TRUE(drawn.save(folder.filePath("SLBLI_Profile.png")));
    // The format is named because the ending .txt implies none; the content is a valid picture, so
    // only the file name can rule it out.
    ASSERT_TRUE(drawn.save(folder.filePath("notes.txt"), "PNG")); // not a picture file
    ProgramPictures::setFolder(folder.path());

    for (const char* key : {"SLBLI_Profile", "slbli_profile", "SLBLI_PROFILE"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(ProgramPictures::Exists(key));
        const QImage image = ProgramPictures::Picture(key);
        ASSERT_EQ(image.size(), QSize(4, 3));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 200));
        EXPECT_EQ(image.pixel(2, 1), qRgb(254, 0, 0));
    }
    EXPECT_FALSE(ProgramPictures::Exists("notes"));
    EXPECT_TRUE(ProgramPictures::Picture("SLBLO_Profile").isNull());
    EXPECT_TRUE(ProgramPictures::Picture(QString()).isNull());
}

TEST(ProgramPictures, TheShippedFolderLiesBesideTheProgram) {
    EXPECT_TRUE(ProgramPictures::Folder().endsWith("/Pictures"));
    EXPECT_TRUE(ProgramPictures::Exists("L_Web"));
}
