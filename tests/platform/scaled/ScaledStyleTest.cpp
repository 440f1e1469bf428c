// The program's style on a screen scaled to 150 %: the tool bar's extension
// button (shown when a window is too narrow for its tool bar) shows the base
// style's picture at the size the base style draws it.
#include "platform/controls/RQStyle.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

TEST(ScaledStyle, TheExtensionButtonsPictureIsTheBaseStylesAtItsSize) {
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 1.5) << "a screen at 150 %";
    RQStyle style;
    const QStyle* base = style.baseStyle();
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(int(which));
        const QIcon icon = style.standardIcon(which);
        const QIcon expected = base->standardIcon(which);
        for (const int size : {16, 24}) {
            SCOPED_TRACE(size);
            const QPixmap shown = icon.pixmap(size);
            const QPixmap wanted = expected.pixmap(size);
            // Asked again at the screen's scale, the picture came out half as large again.
            EXPECT_EQ(shown.deviceIndependentSize(), wanted.deviceIndependentSize());
            EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), wanted.devicePixelRatio());
            EXPECT_EQ(shown.toImage(), wanted.toImage());
        }
    }
}

// A window too narrow for its tool bar shows the extension button with that picture.
TEST(ScaledStyle, ANarrowWindowsExtensionButtonShowsThePicture) {
    RQStyle::Install();
    QMainWindow window;
    QToolBar* bar = window.addToolBar(QStringLiteral("Tools"));
    for (int i = 0; i < 12; ++i)
        bar->addAction(QStringLiteral("Action %1").arg(i));
    window.resize(200, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(extension, nullptr);
    ASSERT_TRUE(extension->isVisible());
    const QIcon expected = qobject_cast<RQStyle*>(QApplication::style())
                               ->baseStyle()
                               ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QSize size = extension->iconSize();
    EXPECT_EQ(extension->icon().pixmap(size).deviceIndependentSize(),
              expected.pixmap(size).deviceIndependentSize());
    EXPECT_EQ(extension->icon().pixmap(size).toImage(), expected.pixmap(size).toImage());
}
