#include "platform/drawing/PictureFile.h"

#include "platform/files/WholeRead.h"
#include "TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QScopeGuard>
#include <QStringList>
#include <string>
#include <vector>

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

namespace {

void putLe(QByteArray& bytes, qsizetype at, quint32 value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

struct Bmp {
    int width = 3;
    int height = 2; // negative: rows top down
    int bits = 24;
    quint32 compression = 0;
    quint32 infoSize = 40;
    quint32 coloursUsed = 0;
    quint32 extraOffset = 0; // bytes between the headers and the rows
};

// A BMP whose pixels differ in every channel and whose row padding and
// unused fourth bytes hold rubbish, so a reader that takes either for
// picture shows it.
QByteArray bmpBytes(const Bmp& b) {
    const int rows = b.height < 0 ? -b.height : b.height;
    const int stride = (b.width * b.bits / 8 + 3) & ~3;
    const quint32 offset = 14 + b.infoSize + b.extraOffset;
    QByteArray bytes(offset + stride * rows, char(0x5A));
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLe(bytes, 2, quint32(bytes.size()), 4);
    putLe(bytes, 6, 0, 4);
    putLe(bytes, 10, offset, 4);
    putLe(bytes, 14, b.infoSize, 4);
    putLe(bytes, 18, quint32(b.width), 4);
    putLe(bytes, 22, quint32(b.height), 4);
    putLe(bytes, 26, 1, 2);
    putLe(bytes, 28, quint32(b.bits), 2);
    putLe(bytes, 30, b.compression, 4);
    putLe(bytes, 34, quint32(stride * rows), 4);
    putLe(bytes, 38, 2835, 4);
    putLe(bytes, 42, 3780, 4);
    putLe(bytes, 46, b.coloursUsed, 4);
    putLe(bytes, 50, 0, 4);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < b.width; ++x) {
            const qsizetype at = offset + qsizetype(y) * stride + qsizetype(x) * b.bits / 8;
            bytes[at] = char(10 + 40 * x + y);
            bytes[at + 1] = char(20 + 30 * y + x);
            bytes[at + 2] = char(200 - 17 * x - 3 * y);
            if (b.bits == 32) bytes[at + 3] = char(0x11 * (x + 1));
        }
    return bytes;
}

// Qt's own decoding of the file as a BMP.
QImage qtBmp(const QString& path) {
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool samePicture(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32) &&
           a.dotsPerMeterX() == b.dotsPerMeterX() && a.dotsPerMeterY() == b.dotsPerMeterY();
}

} // namespace

// Uncompressed 24- and 32-bit BMPs read from their bytes; every other BMP, and
// every damaged one, reads as Qt's reader reads it.
TEST(PictureFile, BmpFilesReadAsQtDecodesThem) {
    const QDir folder(testsupport::freshFolder(QStringLiteral("bmp")));
    struct Case {
        std::string name;
        QByteArray bytes;
        bool quick; // read from its bytes, not by Qt's reader
    };
    std::vector<Case> cases;
    for (const int bits : {24, 32})
        for (const int width : {1, 2, 3, 4, 5})
            for (const int height : {3, -3}) {
                Bmp b;
                b.width = width, b.height = height, b.bits = bits;
                cases.push_back({std::to_string(bits) + " bit, " + std::to_string(width) + " wide, " +
                                     (height > 0 ? "bottom up" : "top down"),
                                 bmpBytes(b), true});
            }
    const auto variant = [](auto change) {
        Bmp b;
        change(b);
        return bmpBytes(b);
    };
    QByteArray cut = bmpBytes(Bmp{});
    cut.chop(1);
    QByteArray wrongMagic = bmpBytes(Bmp{});
    wrongMagic[1] = 'X';
    QByteArray noPlanes = bmpBytes(Bmp{});
    putLe(noPlanes, 26, 0, 2);
    QByteArray wide = bmpBytes(Bmp{});
    putLe(wide, 18, 0x7FFFFFFF, 4);
    cases.insert(cases.end(),
                 {
                     {"cut short by a byte", cut, false},
                     {"only the headers", bmpBytes(Bmp{}).left(54), false},
                     {"cut inside the header", bmpBytes(Bmp{}).left(30), false},
                     {"not a BMP's magic", wrongMagic, false},
                     {"no planes", noPlanes, false},
                     {"far wider than its rows", wide, false},
                     {"run-length compressed", variant([](Bmp& b) { b.compression = 1; }), false},
                     {"bit fields", variant([](Bmp& b) { b.bits = 32, b.compression = 3; }), false},
                     {"16 bit", variant([](Bmp& b) { b.bits = 16; }), false},
                     {"8 bit, palette",
                      variant([](Bmp& b) { b.bits = 8, b.coloursUsed = 2, b.extraOffset = 8; }), false},
                     {"a larger info header", variant([](Bmp& b) { b.infoSize = 108; }), false},
                     {"rows further on", variant([](Bmp& b) { b.extraOffset = 4; }), false},
                     {"no rows", variant([](Bmp& b) { b.height = 0; }), false},
                 });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("picture.bmp"));
        testsupport::writeAll(path, c.bytes);
        const QImage read = PictureFile::Read(path);
        const QImage qt = qtBmp(path);
        const QImage quick =
            PictureFile::FromBmp(reinterpret_cast<const uchar*>(c.bytes.constData()), c.bytes.size());
        if (c.quick) {
            ASSERT_FALSE(qt.isNull());
            EXPECT_TRUE(samePicture(quick, qt));
            EXPECT_TRUE(samePicture(read, qt));
            EXPECT_EQ(read.format(), qt.format());
        } else {
            // Left to Qt's reader, which fills what a short file lacks at random.
            EXPECT_TRUE(quick.isNull());
            EXPECT_EQ(read.isNull(), qt.isNull());
            EXPECT_EQ(read.size(), qt.size());
            EXPECT_EQ(read.format(), qt.format());
        }
    }
    const QString logo = QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/Logo.BMP");
    const QByteArray logoBytes = testsupport::readAll(logo);
    EXPECT_FALSE(PictureFile::FromBmp(reinterpret_cast<const uchar*>(logoBytes.constData()), logoBytes.size())
                     .isNull());
    EXPECT_TRUE(samePicture(PictureFile::Read(logo), qtBmp(logo)));
    EXPECT_EQ(PictureFile::Read(logo).format(), QImage::Format_RGB32);
}

// A bitmap stored top down measures as it reads: upright, its height positive.
TEST(PictureFile, TopDownBmpsMeasureAsTheyRead) {
    const QDir folder(testsupport::freshFolder(QStringLiteral("bmptopdown")));
    const struct {
        const char* name;
        Bmp bmp;
    } cases[] = {
        {"24 bit, top down", Bmp{.width = 3, .height = -2}},
        {"24 bit, bottom up", Bmp{.width = 3, .height = 2}},
        {"32 bit, top down", Bmp{.width = 5, .height = -4, .bits = 32}},
        {"8 bit, palette, top down",
         Bmp{.width = 4, .height = -3, .bits = 8, .coloursUsed = 2, .extraOffset = 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"picture.bmp", "picture.png"}) { // also under another format's name
            const QString path = folder.filePath(QString::fromLatin1(name));
            testsupport::writeAll(path, bmpBytes(c.bmp));
            const QSize upright(c.bmp.width, std::abs(c.bmp.height));
            EXPECT_EQ(PictureFile::Read(path).size(), upright) << name;
            EXPECT_EQ(PictureFile::Size(path), upright) << name;
        }
    }
}

// A BMP the disk fails to give whole is no picture (a mapped file's page the
// disk fails to give would end the program), read ahead or not.
TEST(PictureFile, ABmpTheDiskFailsPartWayThroughIsNoPicture) {
    const QDir folder(testsupport::freshFolder(QStringLiteral("bmpfailing")));
    const QString path = folder.filePath(QStringLiteral("Logo.BMP"));
    testsupport::writeAll(path, bmpBytes(Bmp{.width = 64, .height = 64}));
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    files::readfailure::failAfter(4096);
    PictureFile::ReadAhead(path);
    const QImage failed = PictureFile::Read(path);
    files::readfailure::failAfter(-1);
    EXPECT_TRUE(failed.isNull()) << failed.width() << "x" << failed.height();
    EXPECT_EQ(PictureFile::Read(path).size(), QSize(64, 64));
}

// A BMP over the allocation limit of Qt's readers is no picture, as any other
// file over it is not: a huge photo never takes the memory it would need.
TEST(PictureFile, ABmpOverTheAllocationLimitIsNoPicture) {
    const QDir folder(testsupport::freshFolder(QStringLiteral("bmplimit")));
    Bmp b;
    b.width = 640, b.height = 480; // 1.2 MB as RGB32
    const QByteArray bytes = bmpBytes(b);
    const QString path = folder.filePath(QStringLiteral("Logo.BMP"));
    testsupport::writeAll(path, bytes);
    const auto quick = [&bytes] {
        return PictureFile::FromBmp(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    };
    ASSERT_EQ(PictureFile::Read(path).size(), QSize(640, 480));
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    const QImage overRead = PictureFile::Read(path);
    const QImage overQuick = quick();
    QImageReader::setAllocationLimit(limit);
    EXPECT_TRUE(overRead.isNull());
    EXPECT_TRUE(overQuick.isNull());
    EXPECT_FALSE(quick().isNull());
}

// A picture named by a folder, or a file of gigabytes under a picture's name
// (a damaged medium, a disk image), is no picture and is not read: the folder
// had Qt's readers warn on the terminal, and the file was read whole into
// memory (ahead at start-up, or as a run picture) or decoded from its header.
TEST(PictureFile, AFolderOrAFileOfGigabytesIsNoPictureAndIsNotRead) {
    const QDir folder(testsupport::freshFolder(QStringLiteral("picturenotfile")));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("Folder.bmp")));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("Folder.png")));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("Folder.runs")));
    // A sound 2 x 2 picture at its start, then nothing (sparse) to past the limit.
    const QString large = folder.filePath(QStringLiteral("Large.bmp"));
    testsupport::writeAll(large, bmpBytes(Bmp{2, 2}));
    ASSERT_EQ(PictureFile::Read(large).size(), QSize(2, 2));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(PictureFile::kLargestFile + 1));
    }

    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    for (const char* name : {"Folder.bmp", "Folder.png", "Folder.runs", "Large.bmp"}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QLatin1String(name));
        PictureFile::ReadAhead(path);
        EXPECT_TRUE(PictureFile::Read(path).isNull());
        EXPECT_TRUE(PictureFile::Size(path).isEmpty());
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings.join(u'\n').toStdString(), "");
}

// A 32-bit BMP shows its colours where its fourth byte is no alpha: left 0 by
// the program that saved it, or under no compression, where it never is one.
// Only bit fields with an alpha some pixel uses make a picture see-through.
TEST(PictureFile, ThirtyTwoBitBmpsAreOpaqueUnlessTheyUseAnAlpha) {
    const QDir folder(testsupport::freshFolder(QStringLiteral("bmp32")));
    const struct {
        const char* name;
        unsigned char alpha;
        bool bitFields;
        int shownAlpha;
    } cases[] = {
        {"uncompressed, fourth byte 0", 0, false, 255},
        {"uncompressed, fourth byte not 0", 0x40, false, 255},
        {"bit fields, alpha 0 everywhere", 0, true, 255},
        {"bit fields, alpha half", 0x80, true, 0x80},
        {"bit fields, alpha full", 0xFF, true, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("Picture.BMP"));
        testsupport::writeAll(path, testsupport::bmp32(4, 3, 0x2080C0, c.alpha, c.bitFields));
        const QImage read = PictureFile::Read(path);
        ASSERT_EQ(read.size(), QSize(4, 3));
        const QRgb shown = read.convertToFormat(QImage::Format_ARGB32).pixel(3, 2);
        EXPECT_EQ(qAlpha(shown), c.shownAlpha);
        EXPECT_EQ(shown & 0xFFFFFF, 0x2080C0u);
    }
}

// A picture read ahead is what the next read of its file gives, and only while
// the file holds the same bytes: a file written again in between is read anew,
// and a read-ahead picture serves one read. A run picture read ahead is the
// one read where it lies; files of other kinds are not read ahead.
TEST(PictureFile, PicturesReadAheadAreTheOnesTheFileHolds) {
    const QDir folder(testsupport::freshFolder(QStringLiteral("readahead")));
    const QString path = folder.filePath(QStringLiteral("picture.bmp"));
    Bmp first;
    first.width = 4;
    Bmp second;
    second.width = 4, second.height = -2;
    const QByteArray firstBytes = bmpBytes(first), secondBytes = bmpBytes(second);
    const auto decoded = [](const QByteArray& bytes) {
        return PictureFile::FromBmp(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    };
    ASSERT_FALSE(samePicture(decoded(firstBytes), decoded(secondBytes)));

    testsupport::writeAll(path, firstBytes);
    PictureFile::ReadAhead(path);
    EXPECT_TRUE(samePicture(PictureFile::Read(path), decoded(firstBytes)));
    EXPECT_TRUE(samePicture(PictureFile::Read(path), decoded(firstBytes)));

    PictureFile::ReadAhead(path);
    testsupport::writeAll(path, secondBytes);
    EXPECT_TRUE(samePicture(PictureFile::Read(path), decoded(secondBytes)));
    // The same length, one pixel changed.
    PictureFile::ReadAhead(path);
    QByteArray changed = secondBytes;
    changed[54] = char(changed[54] + 1);
    testsupport::writeAll(path, changed);
    EXPECT_TRUE(samePicture(PictureFile::Read(path), decoded(changed)));
    // Gone meanwhile.
    PictureFile::ReadAhead(path);
    QFile::remove(path);
    EXPECT_TRUE(PictureFile::Read(path).isNull());

    Q_INIT_RESOURCE(PictureFileTest);
    const QString builtIn = QStringLiteral(":/picturefiletest/sample.runs");
    const RunPicture direct = PictureFile::Runs(builtIn);
    ASSERT_FALSE(direct.isNull());
    PictureFile::ReadAhead(builtIn);
    const RunPicture ahead = PictureFile::Runs(builtIn);
    ASSERT_FALSE(ahead.isNull());
    EXPECT_EQ(ahead.toImage(), direct.toImage());
    PictureFile::ReadAhead(QStringLiteral(":/picturefiletest/sample.ppm"));
    EXPECT_FALSE(PictureFile::Read(QStringLiteral(":/picturefiletest/sample.ppm")).isNull());
}

// A blank picture is a whole picture at every size, whether its pixels lie in
// large pages or not: what is written stays, a copy written to leaves it alone,
// and it goes to the screen as it is.
TEST(PictureFile, BlankPicturesKeepWhatIsWrittenToThem) {
    const QSize sizes[] = {{1, 1}, {300, 300}, {1000, 700}, {4000, 1}, {3, 2000}};
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        for (const QSize size : sizes) {
            SCOPED_TRACE(QStringLiteral("%1 x %2, format %3")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(format)
                             .toStdString());
            QImage picture = PictureFile::Blank(size, format);
            ASSERT_EQ(picture.size(), size);
            ASSERT_EQ(picture.format(), format);
            ASSERT_GE(picture.bytesPerLine(), qsizetype(size.width()) * picture.depth() / 8);
            const auto colour = [](int x, int y) { return qRgb(x % 251, y % 241, (x + y) % 239); };
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    picture.setPixel(x, y, colour(x, y));
            QImage copy = picture;
            copy.setPixel(0, 0, qRgb(1, 2, 3));
            EXPECT_EQ(picture.pixel(0, 0), colour(0, 0));
            const QImage shown =
                QPixmap::fromImage(std::move(picture)).toImage().convertToFormat(QImage::Format_RGB32);
            int wrong = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (shown.pixel(x, y) != colour(x, y)) ++wrong;
            EXPECT_EQ(wrong, 0);
        }
    }
    EXPECT_TRUE(PictureFile::Blank(QSize(0, 5), QImage::Format_RGB32).isNull());
}

// Taking a picture's pages ahead changes none of its pixels, written before or
// after, at sizes within a page and across many; a null picture has none.
TEST(PictureFile, PrefaultedPicturesKeepTheirPixels) {
    const auto colour = [](int x, int y) { return qRgb(x % 251, y % 241, (x + y) % 239); };
    for (const QSize size : {QSize(3, 2), QSize(797, 791), QSize(1000, 700)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        QImage before(size, QImage::Format_RGB32);
        QImage after(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                before.setPixel(x, y, colour(x, y));
        PictureFile::Prefault(before);
        PictureFile::PrefaultForReading(before);
        PictureFile::Prefault(after);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                after.setPixel(x, y, colour(x, y));
        int wrong = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (before.pixel(x, y) != colour(x, y) || after.pixel(x, y) != colour(x, y)) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_FALSE(PictureFile::Prefault(QImage()));
    EXPECT_FALSE(PictureFile::PrefaultForReading(QImage()));
    // A built-in picture lies in read-only memory: reading ahead leaves it whole.
    Q_INIT_RESOURCE(PictureFileTest);
    const QImage builtIn = PictureFile::Read(QStringLiteral(":/picturefiletest/sample.ppm"));
    ASSERT_FALSE(builtIn.isNull());
    const QImage copy = builtIn.copy();
    PictureFile::PrefaultForReading(builtIn);
    EXPECT_EQ(builtIn, copy);
}
