/*
 * Checks run-length encoded pictures from the encoder through to reading files. Pictures are first
 * encoded, opened over the encoded bytes and compared with their source. Then a sound encoding is
 * cut short or changed in one place at a time, and each result must be refused. Last, a built-in
 * run picture and copies of it on disk are read through PictureFile. Pictures opened in place are
 * read where their bytes lie, so the byte arrays are kept alive beside them.
 */
#include "platform/drawing/RunPicture.h"

#include "platform/drawing/PictureFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <string>
#include <vector>

namespace {

// A negative size means the whole array. Zero is a real length, so a caller can offer any prefix,
// even an empty one, without copying.
RunPicture inPlace(const QByteArray& bytes, qsizetype size = -1) {
    return RunPicture::InPlace(reinterpret_cast<const uchar*>(bytes.constData()),
                               size < 0 ? bytes.size() : size);
}

// Gives the picture expected after encoding: colours stay and alpha is lost, so qRgba(10, 200, 30,
// 77) becomes qRgb(10, 200, 30) and a fully clear black pixel becomes opaque black.
QImage opaque(const QImage& image) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            rgb.setPixel(x, y, rgb.pixel(x, y) | 0xFF000000u);
    return rgb;
}

// Offsets count bytes, not 32-bit words, and four bytes must follow; the result is the same
// whatever the byte order of the host.
quint32 at(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

void put(QByteArray& bytes, qsizetype offset, quint32 value) {
    qToLittleEndian(value, bytes.data() + offset);
}

} // namespace

// A picture encoded as runs reads back pixel for pixel (opaque, 24-bit), whole
// and row by row, whatever its colours and runs; flat areas take one run a row.
TEST(RunPicture, PicturesReadBackAsTheyWereDrawn) {
    std::vector<std::pair<std::string, QImage>> cases;
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(qRgb(1, 2, 3));
    cases.emplace_back("one pixel", dot);
    QImage speckled(7, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            speckled.setPixel(x, y, qRgb(x * 30, y * 80, (x * y) % 7));
    cases.emplace_back("every pixel its own colour", speckled);
    // Row 0 has 40 red pixels, then single coloured ones with two red between them up to x = 259,
    // then 40 red again; each later row starts its pattern one pixel further right.
    QImage drawn(300, 20, QImage::Format_RGB888);
    drawn.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 40 + y; x < 260; x += 3)
            drawn.setPixelColor(x, y, QColor(x % 256, 128, y * 10));
    cases.emplace_back("runs of all lengths over red", drawn);
    QImage seeThrough(5, 4, QImage::Format_ARGB32);
    seeThrough.fill(qRgba(10, 200, 30, 77));
    seeThrough.setPixel(2, 2, qRgba(0, 0, 0, 0));
    cases.emplace_back("alpha is dropped", seeThrough);

    for (const auto& [what, image] : cases) {
        SCOPED_TRACE(what);
        const QByteArray bytes = RunPicture::Encode(image);
        const RunPicture runs = inPlace(bytes);
        ASSERT_FALSE(runs.isNull());
        EXPECT_EQ(runs.size(), image.size());
        const QImage read = runs.toImage();
        EXPECT_EQ(read.format(), QImage::Format_RGB888);
        const QImage expected = opaque(image);
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), expected);
        // One entry more than the row needs, to catch a write past its end. The marker's top byte
        // is 0x12, which no opaque pixel has, so an overwrite by one would show.
        std::vector<QRgb> row(static_cast<size_t>(image.width()) + 1, 0x12345678u);
        for (int y = 0; y < image.height(); ++y) {
            runs.readRow(y, row.data());
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(row[size_t(x)], expected.pixel(x, y)) << x << ", " << y;
            EXPECT_EQ(row.back(), 0x12345678u); // nothing past the row
        }
    }

    QImage flat(400, 300, QImage::Format_RGB32);
    flat.fill(qRgb(90, 100, 120));
    // The limit is 3000 bytes. One run a row takes 20 for the header, 4 for the colour, 301 * 4
    // for the row starts and 300 * 4 for the runs, 2428 in all; a second run in each row would go
    // over.
    EXPECT_LT(RunPicture::Encode(flat).size(), 400 * 300 / 40);
    EXPECT_TRUE(RunPicture::Encode(QImage()).isEmpty());
    // A run's length has 16 bits, so it ends at 65535; a width of 70000 gives no bytes, as a null
    // picture does.
    EXPECT_TRUE(RunPicture::Encode(QImage(70000, 1, QImage::Format_RGB32)).isEmpty());
    EXPECT_TRUE(inPlace(QByteArray()).isNull());
}

// Bytes that are not a whole, sound run picture are no picture: cut short
// anywhere, with bytes to spare, or with any count, run or row start wrong.
TEST(RunPicture, DamagedBytesAreNoPicture) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    const QByteArray sound = RunPicture::Encode(image);
    ASSERT_FALSE(inPlace(sound).isNull());
    for (qsizetype size = 0; size < sound.size(); ++size)
        EXPECT_TRUE(inPlace(sound, size).isNull()) << size;

    // The layout: magic, width, height, colours (2), the colours, 3 row starts,
    // then the runs: row 0 blue 1, white 1, blue 1; row 1 blue 3.
    const qsizetype colours = 20, rowStarts = colours + 2 * 4, runs = rowStarts + 3 * 4;
    // Stops the test if the layout differs; otherwise the cases below could damage other fields
    // than they name and still pass.
    ASSERT_EQ(at(sound, 16), 2u);
    ASSERT_EQ(sound.size(), runs + 4 * 4);
    const auto damaged = [&](qsizetype offset, quint32 value) {
        QByteArray bytes = sound;
        put(bytes, offset, value);
        return bytes;
    };
    // A run keeps its length in the low 16 bits and its colour's index in the high 16, so 2u << 16
    // | 1 asks for colour 2 where only 0 and 1 exist. The run at runs + 12 is row 1's blue 3; one
    // more or less makes it 4 or 2 in a row 3 wide.
    const std::vector<std::pair<std::string, QByteArray>> cases = {
        {"bytes to spare", sound + QByteArray(4, '\0')},
        {"another magic", QByteArray(sound).replace(0, 1, "X")},
        {"no width", damaged(8, 0)},
        {"wider", damaged(8, 4)},
        {"taller", damaged(12, 3)},
        {"no colours", damaged(16, 0)},
        {"first row not at the first run", damaged(rowStarts, 1)},
        {"rows going back", damaged(rowStarts + 4, 0)},
        {"more runs than there are", damaged(rowStarts + 8, 5)},
        {"an empty run", damaged(runs, at(sound, runs) & 0xFFFF0000u)},
        {"a colour that is not there", damaged(runs, 2u << 16 | 1)},
        {"a row one pixel long", damaged(runs + 12, at(sound, runs + 12) + 1)},
        {"a row one pixel short", damaged(runs + 12, at(sound, runs + 12) - 1)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(inPlace(bytes).isNull());
    }
}

// A built-in run picture is used where it lies and reads as its pixels; a file
// named *.runs is read too (not in place), and a damaged one is no picture.
TEST(PictureFile, RunPicturesReadBuiltInAndFromFiles) {
    // Qt needs this call before the first ":/" path is opened when resources are linked in from a
    // static library.
    Q_INIT_RESOURCE(PictureFileTest);
    const QString builtIn = QStringLiteral(":/picturefiletest/sample.runs");
    const QImage pixels = PictureFile::Read(QStringLiteral(":/picturefiletest/sample.ppm"));
    ASSERT_FALSE(pixels.isNull());
    const RunPicture runs = PictureFile::Runs(builtIn);
    ASSERT_FALSE(runs.isNull());
    // QImage's == compares formats too, so the reference must also be read as RGB888.
    EXPECT_EQ(runs.toImage(), pixels);
    EXPECT_EQ(PictureFile::Read(builtIn), pixels);
    EXPECT_EQ(PictureFile::Size(builtIn), pixels.size());
    // Null means only that there are no runs to use in place; Read opened this same path above.
    EXPECT_TRUE(PictureFile::Runs(QStringLiteral(":/picturefiletest/sample.ppm")).isNull());

    const QDir folder(testsupport::freshFolder(QStringLiteral("runpictures")));
    QFile resource(builtIn);
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray bytes = resource.readAll();
    QFile file(folder.filePath(QStringLiteral("sample.runs")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what is still buffered, so the reads by name below find the whole file.
    file.close();
    EXPECT_TRUE(PictureFile::Runs(file.fileName()).isNull());
    EXPECT_EQ(PictureFile::Read(file.fileName()), pixels);
    EXPECT_EQ(PictureFile::Size(file.fileName()), pixels.size());

    QFile cut(folder.filePath(QStringLiteral("cut.runs")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Four bytes are one run, the last. The header still holds a good width and height, so the
    // empty size below shows that Size does not rely on them alone.
    cut.write(bytes.left(bytes.size() - 4));
    cut.close();
    EXPECT_TRUE(PictureFile::Read(cut.fileName()).isNull());
    EXPECT_TRUE(PictureFile::Size(cut.fileName()).isEmpty());
}
