#include "platform/drawing/PictureFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

QByteArray pixels(int count, int depth) {
    QByteArray bytes;
    for (int i = 0; i < count * depth; ++i)
        bytes.append(char(i * 7 + 1));
    return bytes;
}

QImage inPlace(const QByteArray& bytes) {
    return PictureFile::InPlace(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

} // namespace

TEST(PictureFile, RawPicturesAreUsedWhereTheyLie) {
    const QByteArray ppm = "P6\n# drawn by hand\n3 2\n255\n" + pixels(6, 3);
    const QImage rgb = inPlace(ppm);
    ASSERT_EQ(rgb.size(), QSize(3, 2));
    EXPECT_EQ(rgb.format(), QImage::Format_RGB888);
    EXPECT_EQ(rgb.constBits(), reinterpret_cast<const uchar*>(ppm.constData()) + ppm.size() - 18);
    EXPECT_EQ(rgb.pixel(2, 1), qRgb(0x6A, 0x71, 0x78)); // bytes 15, 16, 17

    const QByteArray pam =
        "P7\nWIDTH 2\nHEIGHT 2\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" + pixels(4, 4);
    const QImage rgba = inPlace(pam);
    ASSERT_EQ(rgba.size(), QSize(2, 2));
    EXPECT_EQ(rgba.format(), QImage::Format_RGBA8888);
    EXPECT_EQ(rgba.pixelColor(1, 0), QColor(0x1D, 0x24, 0x2B, 0x32)); // bytes 4..7
}

TEST(PictureFile, BytesThatAreNotAWholeRawPictureGiveNone) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut short", "P6\n3 2\n255\n" + pixels(5, 3)},
        {"16-bit levels", "P6\n3 2\n65535\n" + pixels(12, 3)},
        {"text PPM", "P3\n1 1\n255\n1 2 3\n"},
        {"no size", "P6\n255\n" + pixels(6, 3)},
        {"zero width", "P6\n0 2\n255\n"},
        {"PAM without ENDHDR", "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\n" + pixels(1, 3)},
        {"PAM grey",
         "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 1\nMAXVAL 255\nTUPLTYPE GRAYSCALE\nENDHDR\n" + pixels(1, 1)},
        {"PAM CMYK", "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE CMYK\nENDHDR\n" + pixels(1, 4)},
        {"PAM cut short",
         "P7\nWIDTH 2\nHEIGHT 2\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" + pixels(3, 4)},
        {"PNG", QByteArray("\x89PNG\r\n\x1a\n", 8)},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(inPlace(c.bytes).isNull());
    }
}

// The program's own pictures read in place give the pixels decoding gives.
TEST(PictureFile, BuiltInPicturesReadAsDecodingThemDoes) {
    Q_INIT_RESOURCE(PictureFileTest);
    const QString builtIn = QStringLiteral(":/picturefiletest/sample.ppm");
    const QImage read = PictureFile::Read(builtIn);
    ASSERT_FALSE(read.isNull());
    QFile resource(builtIn);
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QImage decoded = QImage::fromData(resource.readAll(), "PPM");
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), decoded.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(PictureFile::Size(builtIn), QSize(5, 4));
}

TEST(PictureFile, FilesAreReadByTheirSuffixOrElseByTheirContent) {
    const QDir folder(testsupport::freshFolder(QStringLiteral("picturefile")));
    QImage drawn(6, 5, QImage::Format_RGB32);
    drawn.fill(qRgb(10, 20, 30));
    drawn.setPixel(4, 3, qRgb(200, 100, 0));
    ASSERT_TRUE(drawn.save(folder.filePath("shown.png")));
    ASSERT_TRUE(drawn.save(folder.filePath("Logo.BMP"), "PNG")); // a PNG under a bitmap's name
    ASSERT_TRUE(drawn.save(folder.filePath("logo"), "BMP"));     // no suffix at all
    for (const char* name : {"shown.png", "Logo.BMP", "logo"}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(name);
        EXPECT_EQ(PictureFile::Read(path).convertToFormat(QImage::Format_RGB32), drawn);
        EXPECT_EQ(PictureFile::Size(path), QSize(6, 5));
    }
    EXPECT_TRUE(PictureFile::Read(folder.filePath("missing.png")).isNull());
    EXPECT_TRUE(PictureFile::Size(folder.filePath("missing.png")).isEmpty());
}
