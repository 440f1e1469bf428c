// Run on one screen of 911 x 512, what a 1366 x 768 screen leaves at 150 %:
// shorter than the site editor's fields.
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQUnits.h"
#include "platform/ini/IniFile.h"
#include "TestSupport.h"
#include "wind/engine/DirectionDataTable.h"
#include "wind/engine/SiteEditorDialog.h"
#include "wind/engine/SiteWizard.h"
#include "wind/engine/TGln2_2X.h"
#include "wind/engine/WindDialog.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <utility>

namespace {
struct Engine : TGln2_2X {
    Engine() : TGln2_2X(nullptr, testsupport::freshFolder("windengine") + "/WindEngine.ini") {}
};
} // namespace

// The fields scroll; OK, Cancel and the help line stay on the screen, and Tab
// brings the field it reaches into view.
TEST(ShortScreen, TheSiteEditorsButtonsStayInReachAndItsFieldsScroll) {
    Engine engine;
    SiteEditorDialog dialog(engine);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(911, 512));
    const auto onScreen = [&](const QWidget* w) {
        return screen.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    };
    EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << dialog.frameGeometry().height();
    EXPECT_TRUE(onScreen(dialog.buttons()->button(QDialogButtonBox::Ok)));
    EXPECT_TRUE(onScreen(dialog.buttons()->button(QDialogButtonBox::Cancel)));
    EXPECT_TRUE(onScreen(dialog.helpLine()));

    auto* body = dialog.directionData->parentWidget()->parentWidget()->parentWidget();
    auto* scroll = qobject_cast<QScrollArea*>(body);
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE(scroll->verticalScrollBar()->isVisible());
    // The band buttons stand at the foot of the fields, out of view.
    QWidget* deleteBand = dialog.directionData->cmdDeleteBand;
    deleteBand->setEnabled(true);
    QWidget* before = nullptr;
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog && w != deleteBand; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) before = w;
    ASSERT_NE(before, nullptr);
    if (auto* view = qobject_cast<QAbstractItemView*>(before)) view->setTabKeyNavigation(false);
    const auto inView = [&] {
        const QRect place(deleteBand->mapTo(scroll->viewport(), QPoint(0, 0)), deleteBand->size());
        return scroll->viewport()->rect().contains(place);
    };
    ASSERT_FALSE(inView());
    before->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return before->hasFocus(); }));
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(deleteBand->hasFocus());
    EXPECT_TRUE(inView());
}

// Left larger, on a second screen to the right of one like this, it comes back
// wholly on this one.
TEST(ShortScreen, TheSiteEditorLeftOnASecondScreenComesBackWhollyOnThisOne) {
    const QString ini = WindDialog::windowPositionsPath();
    for (const auto& [key, pixels] :
         {std::pair{"Left", 1700}, {"Top", 120}, {"Width", 1280}, {"Height", 700}})
        ini::writeInt(ini, "SiteEditorDialog", key, rqunits::toTwips(pixels));
    ini::writeInt(ini, "SiteEditorDialog", "WindowState", 0);
    Engine engine;
    SiteEditorDialog dialog(engine);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
        << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " "
        << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();
    EXPECT_TRUE(
        screen.contains(QRect(dialog.buttons()->mapToGlobal(QPoint(0, 0)), dialog.buttons()->size())));
}

// The terrain page is taller than the first, where the wizard was left last
// time: the wizard grows, and is moved up so that Back, Next and Cancel stay on
// the screen.
TEST(ShortScreen, TheSiteWizardsButtonsStayOnTheScreenAsItsPagesGrow) {
    const QString ini = WindDialog::windowPositionsPath();
    for (const auto& [key, pixels] : {std::pair{"Left", 170}, {"Top", 100}, {"Width", 562}, {"Height", 314}})
        ini::writeInt(ini, "SiteWizard", key, rqunits::toTwips(pixels));
    Engine engine;
    engine.setSiteAltWarn(false);
    SiteWizard wizard(engine);
    wizard.show();
    wizard.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    const QRect screen = wizard.screen()->availableGeometry();
    const int firstHeight = wizard.height();
    QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
    ASSERT_EQ(wizard.currentId(), SiteWizard::TerrainPage);
    ASSERT_GT(wizard.height(), firstHeight);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(wizard.frameGeometry()); }))
        << wizard.frameGeometry().y() << " " << wizard.frameGeometry().height();
    for (QWizard::WizardButton which : {QWizard::BackButton, QWizard::NextButton, QWizard::CancelButton}) {
        const QAbstractButton* button = wizard.button(which);
        EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
            << button->text().toStdString();
    }
}
