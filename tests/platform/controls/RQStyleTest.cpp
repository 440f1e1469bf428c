#include "platform/controls/RQStyle.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

namespace {
QImage drawn(const QIcon& icon, int size) {
    return icon.pixmap(size).toImage();
}
} // namespace

// The extension buttons' icons are the base style's, read only when drawn;
// every other standard icon is the base style's as it stands.
TEST(RQStyle, StandardIconsAreTheBaseStylesTheExtensionButtonsReadWhenDrawn) {
    RQStyle style;
    const QStyle* base = style.baseStyle();
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(int(which));
        const QIcon icon = style.standardIcon(which);
        const QIcon expected = base->standardIcon(which);
        EXPECT_EQ(icon.isNull(), expected.isNull());
        for (const int size : {16, 32})
            EXPECT_EQ(drawn(icon, size), drawn(expected, size)) << size;
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
    }
}

// Installed once, it is what windows built afterwards draw with, and their
// extension buttons still show the base style's picture.
TEST(RQStyle, InstalledOnceForTheApplication) {
    RQStyle::Install();
    QStyle* installed = QApplication::style();
    ASSERT_NE(qobject_cast<RQStyle*>(installed), nullptr);
    RQStyle::Install();
    EXPECT_EQ(QApplication::style(), installed);

    QMainWindow window;
    QToolBar* bar = window.addToolBar(QStringLiteral("Tools"));
    window.menuBar()->addMenu(QStringLiteral("File"));
    const auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(extension, nullptr);
    const QIcon expected = qobject_cast<RQStyle*>(installed)->baseStyle()->standardIcon(
        QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_EQ(drawn(extension->icon(), 16), drawn(expected, 16));
}

// A tool bar drawn in strips shows exactly what the base style draws in one go,
// whatever its size and side of the window.
TEST(RQStyle, AToolBarIsDrawnAsTheBaseStyleDrawsIt) {
    RQStyle style;
    const QStyle* base = style.baseStyle();
    const auto draw = [](const QStyle* with, const QStyleOptionToolBar& option) {
        QImage image(option.rect.size() + QSize(3, 3), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        with->drawControl(QStyle::CE_ToolBar, &option, &painter);
        return image;
    };
    struct Case {
        QRect rect;
        Qt::ToolBarArea area;
        QStyleOptionToolBar::ToolBarPosition line;
    };
    for (const Case& c : {Case{QRect(0, 0, 1000, 38), Qt::TopToolBarArea, QStyleOptionToolBar::OnlyOne},
                          Case{QRect(1, 2, 1283, 26), Qt::TopToolBarArea, QStyleOptionToolBar::Beginning},
                          Case{QRect(0, 0, 30, 700), Qt::LeftToolBarArea, QStyleOptionToolBar::OnlyOne},
                          Case{QRect(0, 0, 129, 129), Qt::BottomToolBarArea, QStyleOptionToolBar::End},
                          Case{QRect(0, 0, 50, 30), Qt::TopToolBarArea, QStyleOptionToolBar::OnlyOne}}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.rect.width()).arg(c.rect.height()).toStdString());
        QStyleOptionToolBar option;
        option.rect = c.rect;
        option.toolBarArea = c.area;
        option.positionOfLine = c.line;
        option.positionWithinLine = QStyleOptionToolBar::OnlyOne;
        option.palette = QApplication::palette();
        option.state = QStyle::State_Enabled;
        if (c.area == Qt::TopToolBarArea || c.area == Qt::BottomToolBarArea)
            option.state |= QStyle::State_Horizontal;
        const QImage expected = draw(base, option);
        EXPECT_EQ(draw(&style, option), expected);
        // Something was drawn: the comparison is not between two blanks.
        EXPECT_NE(expected.pixel(c.rect.center()), QColor(Qt::magenta).rgb());
    }
}
