#include "platform/controls/RQStyle.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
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
