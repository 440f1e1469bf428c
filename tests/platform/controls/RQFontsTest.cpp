#include "platform/controls/RQFonts.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QLabel>

// The design's font shows as its stand-in at the size and weight asked for,
// on its own and on a control, and text drawn in "MS Sans Serif" by name gets
// the same stand-in.
TEST(RQFonts, TheDesignsFontShowsAsItsStandIn) {
    for (const bool bold : {false, true}) {
        for (const double size : {8.25, 12.0}) {
            SCOPED_TRACE(QStringLiteral("%1 pt%2").arg(size).arg(bold ? " bold" : "").toStdString());
            const QFont font = rqfonts::msSansSerif(size, bold);
            const QFontInfo shown(font);
            EXPECT_EQ(shown.family(), QStringLiteral("Liberation Sans"));
            EXPECT_EQ(shown.bold(), bold);
            EXPECT_DOUBLE_EQ(shown.pointSizeF(), size);
            QLabel label(QStringLiteral("Caption"));
            label.setFont(font);
            EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
            EXPECT_EQ(QFontInfo(label.font()).bold(), bold);
        }
    }
    QFont byName(QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(QFontInfo(byName).family(), QStringLiteral("Liberation Sans"));
}
