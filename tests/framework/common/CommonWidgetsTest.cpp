/*
 * Exercises the shared Common() helpers against live Qt widgets: finding forms by object name,
 * putting the focus back after a message box, reading key state, and measuring scroll bars and
 * fonts. The tests build their widgets first, because the lookups depend on what exists and what
 * is visible at that moment. Message boxes are answered by ScriptedPrompts objects local to the
 * test, which also record the title, text and buttons they were given.
 */
#include "framework/clsCommon.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"

#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {
class mdiMain : public QMainWindow {};
} // namespace

TEST(CommonWidgets, FormLookupByNameIgnoringCase) {
    EXPECT_FALSE(Common().FormLoaded("mdiMain"));
    auto main = std::make_unique<QMainWindow>();
    // The lookup goes by object name, not by C++ class: this is a plain QMainWindow and is still
    // found as mdiMain.
    main->setObjectName("mdiMain");
    auto* area = new QMdiArea;
    main->setCentralWidget(area);
    auto* child = new QWidget;
    child->setObjectName("frmSVEntry");
    area->addSubWindow(child);

    EXPECT_TRUE(Common().FormLoaded("MDIMAIN"));
    EXPECT_TRUE(Common().FormLoaded("frmsventry"));
    EXPECT_FALSE(Common().FormVisible("mdiMain"));
    main->show();
    child->show();
    EXPECT_TRUE(Common().FormVisible("mdiMain"));
    EXPECT_TRUE(Common().FormVisible("FRMSVENTRY"));
    EXPECT_FALSE(Common().FormVisible("frmTitle"));
    EXPECT_FALSE(Common().FormLoaded("frmTitle"));

    area->setActiveSubWindow(area->subWindowList().first());
    EXPECT_EQ(Common().MDIActiveForm(main.get()), child);
    // Deleting the main window deletes the MDI area and its child too, as Qt parents own their
    // children, so the name must not be found afterwards.
    main.reset();
    EXPECT_FALSE(Common().FormLoaded("mdiMain"));
}

TEST(CommonWidgets, MDIActiveFormFallsBackToTheMainWindow) {
    QMainWindow main;
    main.setCentralWidget(new QMdiArea);
    QWidget* active = QApplication::activeWindow();
    // Whether a window is active depends on the platform and on earlier tests, so the expected
    // value is worked out at run time.
    EXPECT_EQ(Common().MDIActiveForm(&main), active ? active : &main);
}

TEST(CommonWidgets, MsgBoxGivesTheFocusBack) {
    QWidget form;
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    form.show();
    QApplication::setActiveWindow(&form);
    second->setFocus();
    // Focus changes can wait in the event queue, so pending events are run before the focus is
    // relied on.
    QApplication::processEvents();
    ASSERT_TRUE(second->hasFocus());

    ScriptedPrompts prompts;
    prompts.answer(vb::vbNo);
    EXPECT_EQ(Common().MsgBox("Save changes?", vb::vbYesNo + vb::vbQuestion, "Warning"), vb::vbNo);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].title, "Warning");
    EXPECT_EQ(prompts.messages()[0].text, "Save changes?");
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbYesNo + vb::vbQuestion);
    EXPECT_TRUE(second->hasFocus());

    first->setFocus();
    QApplication::processEvents();
    struct FocusThief : ScriptedPrompts {
        QWidget* other = nullptr;
        // Moves the focus to the other field while the box is up; MsgBox has to remember the
        // focused widget beforehand and set it again afterwards.
        int msgBox(const QString& p, int b, const QString& t) override {
            other->setFocus();
            return ScriptedPrompts::msgBox(p, b, t);
        }
    } thief;
    thief.other = second;
    Common().MsgBox("x", vb::vbOKOnly, "y");
    EXPECT_TRUE(first->hasFocus());
}

TEST(CommonWidgets, MsgBoxWithoutFocusOrWithAFailingBox) {
    ScriptedPrompts prompts;
    prompts.answer(vb::vbOK);
    EXPECT_EQ(Common().MsgBox("Hello", vb::vbOKOnly, "Title"), vb::vbOK);
    struct Broken : ScriptedPrompts {
        int msgBox(const QString&, int, const QString&) override { throw std::runtime_error("no display"); }
    } broken;
    // The exception stays inside MsgBox and comes back as 0, a value that no VB button result
    // uses.
    EXPECT_EQ(Common().MsgBox("Hello", vb::vbOKOnly, "Title"), 0);
}

TEST(CommonWidgets, IsKeyDownFollowsTheKeyboard) {
    QLineEdit field;
    field.show();
    QApplication::setActiveWindow(&field);
    field.setFocus();
    EXPECT_FALSE(Common().IsKeyDown(clsCommon::vbKeyF6));
    QTest::keyPress(&field, Qt::Key_F6);
    EXPECT_TRUE(Common().IsKeyDown(clsCommon::vbKeyF6));
    EXPECT_FALSE(Common().IsKeyDown(clsCommon::vbKeyTab));
    QTest::keyRelease(&field, Qt::Key_F6);
    EXPECT_FALSE(Common().IsKeyDown(clsCommon::vbKeyF6));
    QTest::keyPress(&field, Qt::Key_Return);
    EXPECT_TRUE(Common().IsKeyDown(clsCommon::vbKeyReturn));
    QTest::keyRelease(&field, Qt::Key_Return);
    EXPECT_FALSE(Common().IsKeyDown(clsCommon::vbKeyReturn));
    EXPECT_FALSE(Common().IsKeyDown(clsCommon::vbKeyLButton));
}

TEST(CommonWidgets, ScreenMeasures) {
    QPlainTextEdit edit;
    edit.resize(200, 100);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.show();
    EXPECT_TRUE(Common().HasVerticalScrollBar(&edit));
    EXPECT_FALSE(Common().HasHorizontalScrollBar(&edit));
    QWidget plain;
    EXPECT_FALSE(Common().HasVerticalScrollBar(&plain));
    EXPECT_GT(Common().VerticalScrollBarWidth(), 0);
    // 1440 twips to the inch over 96 pixels gives 15 twips a pixel, so a width in whole pixels
    // divides by 15.
    EXPECT_EQ(Common().VerticalScrollBarWidth() % 15, 0); // twips at 96 dpi
    EXPECT_GT(Common().HorizontalScrollBarHeight(), 0);

    QFont font("Arial", 10);
    const double width = Common().AverageFontWidth(font);
    // Qt may substitute another face where Arial is missing, so the width is held to a range and
    // not to a figure.
    EXPECT_GT(width, 3.0);
    EXPECT_LT(width, 20.0);
}
