// The heights-and-diagonals chart under a large font (a desktop's large fonts,
// or a screen of high density whose fonts are not scaled with it): its texts
// stand whole inside it and clear of the axes, and a click still picks the
// marker drawn under it.
#include "wind/app/HeightsChart.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QImage>
#include <QTest>

namespace {

// Rows of the picture holding any of the chart's dark text.
QList<int> inkedRows(const QImage& picture) {
    QList<int> rows;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 60) {
                rows << y;
                break;
            }
    return rows;
}

TEST(HeightsChart, ALargeFontsTextsStandWholeInsideTheChart) {
    for (int pixels : {12, 20, 26}) {
        SCOPED_TRACE(pixels);
        HeightsChart chart;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(pixels);
        chart.setFont(font);
        chart.setPoints(HeightsChart::Heights, {2, 10, 100});
        chart.setPoints(HeightsChart::Diagonals, {5, 50});
        chart.resize(800, chart.height());
        const QImage picture = chart.grab().toImage();
        const QList<int> rows = inkedRows(picture);
        ASSERT_FALSE(rows.isEmpty());
        // Nothing of the title cut off at the top, nor of the axis's name at the foot.
        EXPECT_GT(rows.first(), 0);
        EXPECT_LT(rows.last(), picture.height() - 1);
        // The heights' labels stand below the title and the top axis's numbers.
        const QFontMetrics fm(font);
        const int labelTop = chart.labelRect(HeightsChart::Heights, 0).top();
        EXPECT_GE(labelTop, 2 + fm.height() + fm.height());
        // A click on a marker where it is drawn picks it.
        for (auto series : {HeightsChart::Heights, HeightsChart::Diagonals}) {
            const QPoint at = chart.markerPosition(series, 1);
            EXPECT_EQ(chart.markerAt(at), std::make_pair(int(series), 1));
        }
    }
}

} // namespace
