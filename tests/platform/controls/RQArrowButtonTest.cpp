#include "platform/controls/RQArrowButton.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPalette>
#include <QTest>

namespace {
// The box around the pixels of colour in image, and how many there are in its
// leftmost and rightmost columns.
struct Shape {
    QRect box;
    int leftColumn = 0;
    int rightColumn = 0;
};

Shape shapeOf(const QImage& image, const QColor& colour) {
    Shape s;
    const auto near = [&](QRgb p) {
        return qAbs(qRed(p) - colour.red()) < 40 && qAbs(qGreen(p) - colour.green()) < 40 &&
               qAbs(qBlue(p) - colour.blue()) < 40;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixel(x, y))) s.box |= QRect(x, y, 1, 1);
    if (s.box.isEmpty()) return s;
    for (int y = 0; y < image.height(); ++y) {
        if (near(image.pixel(s.box.left(), y))) ++s.leftColumn;
        if (near(image.pixel(s.box.right(), y))) ++s.rightColumn;
    }
    return s;
}
} // namespace

// The face is a triangle pointing right, centred, in the button's text colour
// (greyed when disabled), whatever the fonts: it is painted, not a character.
TEST(RQArrowButton, ShowsARightPointingTriangleInTheTextColour) {
    QPalette palette;
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::Active, QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0, 0, 255));
    for (const QSize size : {QSize(12, 16), QSize(24, 19), QSize(48, 48)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        RQArrowButton button;
        button.setPalette(palette);
        button.resize(size);
        EXPECT_TRUE(button.text().isEmpty());
        const Shape shown = shapeOf(button.grab().toImage(), Qt::black);
        ASSERT_FALSE(shown.box.isEmpty());
        // Taller than wide, its left edge a full column, narrowing to a point at the right.
        EXPECT_GT(shown.box.height(), shown.box.width());
        EXPECT_GE(shown.leftColumn, shown.box.height() - 2);
        EXPECT_LE(shown.rightColumn, 3);
        EXPECT_NEAR(shown.box.center().x(), size.width() / 2.0, 2.0);
        EXPECT_NEAR(shown.box.center().y(), size.height() / 2.0, 2.0);

        button.setEnabled(false);
        EXPECT_TRUE(shapeOf(button.grab().toImage(), Qt::black).box.isEmpty());
        EXPECT_FALSE(shapeOf(button.grab().toImage(), QColor(0, 0, 255)).box.isEmpty());
    }
}

// It is a push button as any other: a click and the space bar press it.
TEST(RQArrowButton, ClickAndSpacePressIt) {
    RQArrowButton button;
    button.resize(20, 20);
    int pressed = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++pressed; });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(pressed, 2);
}
