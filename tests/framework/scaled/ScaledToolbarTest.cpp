// The main windows' toolbar pictures on a screen scaled to 150 %: drawn at the
// screen's own pixels, they stay 16 x 16 in the window and show sharp.
#include "framework/ToolbarPictures.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QIcon>
#include <QImage>

TEST(ScaledToolbar, ThePicturesAreDrawnAtTheScreensPixels) {
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 1.5) << "a screen at 150 %";
    for (int button : {1, 2, 3, 5, 6, 7, 9, 10}) {
        SCOPED_TRACE(button);
        const QPixmap picture = ToolbarPictures::Picture(button);
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), 1.5);
        EXPECT_EQ(picture.size(), QSize(24, 24));
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(16, 16));
        // Something drawn, and the button's icon hands the window that picture.
        const QImage image = picture.toImage();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(inked, 40);
        const QPixmap shown = QIcon(picture).pixmap(16);
        EXPECT_EQ(shown.size(), QSize(24, 24));
        EXPECT_EQ(shown.toImage(), image);
    }
    // The other toolbars' pictures are drawn on the same canvas.
    const QPixmap large = ToolbarPictures::canvas(QSize(24, 24));
    EXPECT_EQ(large.size(), QSize(36, 36));
    EXPECT_EQ(large.deviceIndependentSize(), QSizeF(24, 24));
}
