// Run on one 960 x 540 screen, what a 1920 x 1080 screen leaves at twice the
// scale: smaller than the help window's own size.
#include "platform/help/Help.h"
#include "platform/help/module/HelpWindow.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

TEST(HelpWindowOnASmallScreen, OpensWhollyOnTheScreen) {
    ScriptedPrompts prompts;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(960, 540));
    HelpWindow* window =
        HelpWindow::of(help::collectionBeside(QCoreApplication::applicationDirPath(), "Detailing"));
    ASSERT_NE(window, nullptr);
    window->showContents();
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << window->frameGeometry().width() << " x " << window->frameGeometry().height();
    HelpWindow::closeAll();
}
