// The wind program's help: its collection beside the program, opened at its
// contents, at each help context, and from the windows' F1.
#include "wind/app/WindHelp.h"

#include "platform/help/module/HelpWindow.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "RecordingWindEngine.h"
#include "TestSupport.h"
#include "wind/app/HeightsChart.h"
#include "wind/app/TGalern2_2F.h"
#include "wind/app/THaEditF.h"
#include "wind/app/tRichEditEx.h"
#include "wind/maplib/MapLibHelp.h"
#include "wind/maplib/TCategF.h"
#include "wind/maplib/TCkmEN_dialog.h"
#include "wind/maplib/TGBSQ_dialog.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

class WindHelpTest : public ::testing::Test {
protected:
    void TearDown() override { HelpWindow::closeAll(); }
    static HelpWindow* help() { return HelpWindow::of(WindHelp::collectionFile()); }
    static QString shownPage() {
        HelpWindow* window = help();
        return window && window->isVisible() ? window->page()->source().fileName()
                                             : QString("(no help window)");
    }
    ScriptedPrompts prompts;
};

} // namespace

TEST_F(WindHelpTest, ContentsAndEachContextOpenTheirPage) {
    WindHelp::ShowHelpContents();
    EXPECT_EQ(shownPage(), "index.html");
    EXPECT_EQ(help()->tabs()->currentIndex(), HelpWindow::ContentsTab);
    for (int context : {0, 10, 23, 24, 28, 32, 56, 72, 197}) {
        WindHelp::ShowHelpContext(context);
        EXPECT_EQ(shownPage(), QString::number(context) + ".html");
        EXPECT_FALSE(help()->note()->isVisible()) << context;
    }
    // A context without a page: the contents, naming it.
    WindHelp::ShowHelpContext(999);
    EXPECT_EQ(shownPage(), "index.html");
    EXPECT_TRUE(help()->note()->isVisible());
    EXPECT_TRUE(help()->note()->text().contains("\"999\""));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(WindHelpTest, TheHelpMenuAndF1InTheMainWindowShowAPage) {
    RecordingWindEngine engine;
    TGalern2_2F window(engine, testsupport::freshFolder("galern") + "/Galern2_2/Galern2_2.ini");
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Contents1->trigger();
    EXPECT_EQ(shownPage(), "index.html");
    window.Galern->trigger();
    EXPECT_EQ(shownPage(), "10.html");
    window.Support1->trigger();
    EXPECT_EQ(shownPage(), "197.html");
    help()->hide();
    // The chart and the report pane have pages of their own.
    window.Chart1->setFocus();
    QTest::keyClick(window.Chart1, Qt::Key_F1);
    EXPECT_EQ(shownPage(), "23.html");
    help()->hide();
    window.RepMem->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(shownPage(), "24.html");
    EXPECT_TRUE(prompts.messages().isEmpty());
    window.close();
}

// F1 on a message box opens the help of the window that showed it, as F1 in that
// window does; a box with no owner opens the contents.
TEST_F(WindHelpTest, F1OnAMessageBoxOpensTheHelpOfTheWindowThatShowedIt) {
    WindHelp::install();
    MapLibHelp::setHandler(WindHelp::ShowHelpContext);
    RecordingWindEngine engine;
    TGalern2_2F main(engine, testsupport::freshFolder("galern") + "/Galern2_2/Galern2_2.ini");
    THaEditF marker;
    QDialog mapWindow;
    MapLibHelp::install(&mapWindow, 72);
    const QList<std::pair<QWidget*, QString>> owners = {
        {&main, "index.html"}, {&marker, "23.html"}, {&mapWindow, "72.html"}, {nullptr, "index.html"}};
    for (const auto& [owner, page] : owners) {
        SCOPED_TRACE(page.toStdString());
        if (owner) owner->show();
        QMessageBox box(QMessageBox::Warning, "Galern2_2", "Error writing INI file", QMessageBox::Ok, owner);
        box.show();
        QApplication::setActiveWindow(&box);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        EXPECT_EQ(shownPage(), page);
        EXPECT_FALSE(help()->note()->isVisible());
        help()->hide();
        box.hide();
        if (owner) owner->hide();
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
    MapLibHelp::setHandler({});
}

// The map windows share their help contexts with the report's windows: the page
// each context opens names the map window and the buttons it has.
TEST_F(WindHelpTest, ThePageOfEachMapWindowNamesItAndItsButtons) {
    TGBSQ_dialog squares;
    TCkmEN_dialog location;
    TCategF analysis;
    const QList<std::pair<QDialog*, int>> windows = {{&squares, MapLibHelp::LocationContext},
                                                     {&location, MapLibHelp::LocationContext},
                                                     {&analysis, MapLibHelp::AnalysisContext}};
    for (const auto& [window, context] : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        WindHelp::ShowHelpContext(context);
        ASSERT_EQ(shownPage(), QString::number(context) + ".html");
        const QString page = help()->page()->toPlainText().simplified();
        EXPECT_TRUE(page.contains(window->windowTitle())) << page.toStdString();
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (!button->isHidden() && !button->text().isEmpty()) {
                EXPECT_TRUE(page.contains(button->text().remove(QLatin1Char('&')))) << button->text().toStdString();
            }
        help()->hide();
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}
