#include "platform/drawing/NearestScaling.h"

#include "platform/drawing/RunPicture.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QRandomGenerator>
#include <QRect>

namespace {

// A picture of runs of a few colours, pure red and its neighbours among
// them; each run 1 to maxRun pixels long.
QImage runsOfColours(QSize size, int maxRun, QRandomGenerator& random) {
    const QRgb colours[] = {qRgb(255, 0, 0),   qRgb(254, 0, 0),     qRgb(255, 0, 1), qRgb(0, 0, 128),
                            qRgb(10, 200, 30), qRgb(255, 255, 255), qRgb(0, 0, 0)};
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        // Some rows repeat the one above, as the built-in pictures' flat areas do.
        if (y > 0 && random.bounded(3) == 0) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, image.pixel(x, y - 1));
            continue;
        }
        for (int x = 0; x < size.width();) {
            const QRgb colour = colours[random.bounded(int(std::size(colours)))];
            const int end = std::min(size.width(), x + 1 + int(random.bounded(maxRun)));
            for (; x < end; ++x)
                image.setPixel(x, y, colour);
        }
    }
    return image;
}

RunPicture inPlace(const QByteArray& bytes) {
    return RunPicture::InPlace(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

QImage blankCanvas(QSize size) {
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(qRgb(1, 2, 3));
    return canvas;
}

} // namespace

// Run pictures draw exactly the pixels their decoded 24-bit pictures draw:
// enlarged and reduced, the fore picture inside the canvas, reaching past any
// edge or wholly outside it, with and without one, and on canvases down to a
// pixel.
TEST(NearestScaling, RunPicturesDrawAsTheirDecodedPixels) {
    QRandomGenerator random(39);
    const struct {
        QSize back, fore, canvas;
        QRect rect;
    } cases[] = {
        {{40, 30}, {20, 10}, {400, 300}, {100, 100, 200, 100}},  // both enlarged
        {{400, 300}, {300, 200}, {73, 41}, {10, 5, 50, 30}},     // both reduced
        {{13, 7}, {9, 5}, {797, 722}, {-40, 300, 900, 500}},     // past the left, right and bottom edges
        {{64, 64}, {31, 17}, {256, 200}, {200, -20, 90, 60}},    // past the top and right edges
        {{5, 5}, {5, 5}, {100, 100}, {150, 150, 20, 20}},        // wholly outside
        {{8, 3}, {3, 8}, {1, 1}, {0, 0, 1, 1}},                  // one pixel
        {{1, 1}, {7, 1}, {33, 9}, {0, 4, 33, 1}},                // single-pixel pictures and row
        {{255, 97}, {120, 90}, {1021, 649}, {226, 0, 569, 649}}, // odd sizes
        // Window-sized canvases, drawn in halves: rows repeating across the
        // middle one, and a fore picture on the middle row alone or starting there.
        {{4, 3}, {9, 5}, {640, 601}, {0, 300, 640, 1}},
        {{7, 2}, {5, 9}, {513, 512}, {-3, 256, 100, 400}},
    };
    for (const auto& c : cases) {
        for (const bool withFore : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1x%2 on %3x%4%5")
                             .arg(c.back.width())
                             .arg(c.back.height())
                             .arg(c.canvas.width())
                             .arg(c.canvas.height())
                             .arg(withFore ? " with a fore picture" : "")
                             .toStdString());
            const QImage back = runsOfColours(c.back, 1 + c.back.width() / 3, random);
            const QImage fore = runsOfColours(c.fore, 1 + c.fore.width() / 4, random);
            const QByteArray backBytes = RunPicture::Encode(back);
            const QByteArray foreBytes = RunPicture::Encode(fore);
            const RunPicture backRuns = inPlace(backBytes);
            const RunPicture foreRuns = inPlace(foreBytes);
            ASSERT_FALSE(backRuns.isNull());
            ASSERT_FALSE(foreRuns.isNull());

            QImage expected = blankCanvas(c.canvas);
            QImage drawn = blankCanvas(c.canvas);
            if (withFore) {
                NearestScaling::Draw(expected, back, fore, c.rect);
                NearestScaling::Draw(drawn, backRuns, &foreRuns, c.rect);
            } else {
                NearestScaling::Draw(expected, back);
                NearestScaling::Draw(drawn, backRuns, nullptr, c.rect);
            }
            ASSERT_EQ(drawn, expected);
        }
    }
}

// The pixel under each centre, spelled out: a 3-pixel row enlarged to 7 and
// reduced to 2, and the red of a fore picture left showing the back.
TEST(NearestScaling, EachPixelShowsThePictureUnderItsCentre) {
    const QRgb a = qRgb(10, 0, 0), b = qRgb(0, 20, 0), c = qRgb(0, 0, 30), red = qRgb(255, 0, 0);
    QImage row(3, 1, QImage::Format_RGB888);
    row.setPixel(0, 0, a);
    row.setPixel(1, 0, b);
    row.setPixel(2, 0, c);
    const QByteArray rowBytes = RunPicture::Encode(row);
    const RunPicture rowRuns = inPlace(rowBytes);

    QImage wide = blankCanvas({7, 1});
    NearestScaling::Draw(wide, rowRuns, nullptr, {});
    const QRgb wideExpected[] = {a, a, b, b, b, c, c};
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(wide.pixel(x, 0), wideExpected[x]) << x;

    QImage narrow = blankCanvas({2, 1});
    NearestScaling::Draw(narrow, rowRuns, nullptr, {});
    EXPECT_EQ(narrow.pixel(0, 0), a);
    EXPECT_EQ(narrow.pixel(1, 0), c);

    QImage fore(2, 1, QImage::Format_RGB888);
    fore.setPixel(0, 0, red);
    fore.setPixel(1, 0, qRgb(9, 9, 9));
    const QByteArray foreBytes = RunPicture::Encode(fore);
    const RunPicture foreRuns = inPlace(foreBytes);
    QImage keyed = blankCanvas({7, 1});
    NearestScaling::Draw(keyed, rowRuns, &foreRuns, QRect(1, 0, 4, 1));
    const QRgb keyedExpected[] = {a, a, b, qRgb(9, 9, 9), qRgb(9, 9, 9), c, c};
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(keyed.pixel(x, 0), keyedExpected[x]) << x;
}
