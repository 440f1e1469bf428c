/*
 * Drives the real design windows with key presses and mouse clicks, and checks what the user would
 * see: captions, enabled buttons, focus, visibility and layout. The fixture's FormWorld is built
 * before any window and holds the design object, the messages and the record of windows shown.
 * Most tests fill an input window and press Select, then follow the result to a connection window
 * or the section dialog. Tests that look at focus show and activate the window first, because Qt
 * gives keyboard focus to widgets in the active window.
 */
#include "design/forms/ConninmsForm.h"
#include "design/forms/DesignFormWidget.h"
#include "design/forms/frmColmInp.h"
#include "design/forms/frmColmTop.h"
#include "design/forms/frmConninms.h"
#include "design/forms/frmConninpc.h"
#include "design/forms/frmMezzInp.h"
#include "design/forms/frmRailInp.h"
#include "design/forms/frmSelAnotherSect.h"
#include "design/forms/MezzInpForm.h"
#include "FormTestSupport.h"
#include "LayoutChecks.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

void type(QWidget* w, const QString& text) {
    // The cast is unchecked, so w must be a text box and not one of the lists.
    auto* box = static_cast<RQTextBox*>(w);
    box->setFocus();
    // Typing then replaces the old value; otherwise the digits would be inserted into text such as
    // "0.000".
    box->selectAll();
    QTest::keyClicks(box, text);
    // Tab leaves the box, as a user would, so whatever the window does on losing focus happens
    // before the next step.
    QTest::keyClick(box, Qt::Key_Tab);
}

QString shown(QWidget* w) {
    return static_cast<RQTextBox*>(w)->Text();
}

struct frmBeamFormsTest : ::testing::Test {
    // A fixture member, so it is there before a test body builds a window and outlives the windows
    // declared in that body.
    FormWorld w;
};

TEST_F(frmBeamFormsTest, AFloorBeamTypedInIsSelectedAndHandedToItsEndConnections) {
    frmMezzInp window;
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(window.windowTitle(), "Mezzanine Floor Beam Design");
    // Both buttons wait for a successful selection; they are tested again after Select.
    EXPECT_FALSE(window.cmdSelSect->isEnabled());
    EXPECT_FALSE(window.cmdConnDsn->isEnabled());
    EXPECT_FALSE(window.control("txtArray(9)")->isEnabled());
    EXPECT_EQ(shown(window.control("txtArray(7)")), "0.000");
    type(window.control("txtArray(0)"), "4");
    type(window.control("txtArray(3)"), "0.6");
    type(window.control("txtArray(8)"), "1.5");
    type(window.control("txtArray(2)"), "3.5");
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(window.picResultsSheet->isVisible()) << w.messages().join("|").toStdString();
    EXPECT_EQ(window.resultLabel(15)->Caption(), w.design.MezzInp().SectionReference);
    EXPECT_EQ(window.resultLabel(16)->Caption(), "restraint at mid span");
    EXPECT_TRUE(window.resultLabel(21)->text().endsWith(" kg/m)"));
    EXPECT_EQ(shown(window.control("txtArray(7)")), "2.100") << "1.5 kN/m² dead load times 1.4";
    EXPECT_TRUE(window.cmdSelSect->isEnabled());
    EXPECT_TRUE(window.cmdConnDsn->isEnabled());

    QTest::mouseClick(window.cmdConnDsn, Qt::LeftButton);
    EXPECT_EQ(w.host.shown.last(), "frmConninms");
    EXPECT_EQ(w.design.Conninms_M().SectionReference, w.design.MezzInp().SectionReference);

    // Without cleats the bearing length opens empty.
    auto* types = static_cast<RQComboBox*>(window.control("cboMType"));
    // Index 3 is a type without cleats. The change opens the bearing length and, as an edit,
    // withdraws the results and the connection button until the next Select.
    types->setListIndex(3);
    EXPECT_TRUE(window.control("txtArray(9)")->isEnabled());
    EXPECT_FALSE(window.picResultsSheet->isVisible());
    EXPECT_FALSE(window.cmdConnDsn->isEnabled());
    // Going back to the first type leaves the bearing length blank, and that blank must not stop
    // the Select that follows.
    types->setListIndex(0);
    EXPECT_TRUE(shown(window.control("txtArray(9)")).isEmpty());
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    EXPECT_TRUE(window.picResultsSheet->isVisible());
}

TEST_F(frmBeamFormsTest, ARailFailingACheckFocusesItsField) {
    frmRailInp window;
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(window.windowTitle(), "Siderail Design");
    EXPECT_EQ(QApplication::focusWidget(), window.control("txtArray(0)")) << "the cursor starts in the span";
    // The starting value is already selected, so the user can type over it at once.
    EXPECT_EQ(static_cast<RQTextBox*>(window.control("txtArray(0)"))->selectedText(), "0.000");
    type(window.control("txtArray(0)"), "5");
    type(window.control("txtArray(2)"), "1.8");
    // Below the lower limit of 50, while span and centres are within range, so this is the check
    // that stops Select.
    type(window.control("txtArray(4)"), "40");
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    EXPECT_EQ(w.messages(), QStringList{"Deflection Limit must be between 50 and 999 inclusive"});
    EXPECT_EQ(QApplication::focusWidget(), window.control("txtArray(4)"));
    EXPECT_FALSE(window.picResultsSheet->isVisible());
}

// Every entry of every list of the design windows shows whole ("Double
// cleats" beside the beam end, "Compression" in the column base).
TEST_F(frmBeamFormsTest, EveryListOfTheDesignWindowsShowsItsEntriesWhole) {
    // The letter passed to the constructor changes the layout, so the connection window is checked
    // once for rails and once for beams.
    frmConninms rail(QStringLiteral("S"));
    frmConninms beam(QStringLiteral("M"));
    frmConninpc base;
    frmColmTop top;
    frmColmInp column;
    frmMezzInp floor;
    frmRailInp siderail;
    for (const QWidget* window :
         std::initializer_list<const QWidget*>{&rail, &beam, &base, &top, &column, &floor, &siderail}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // The helper returns the entries that do not fit, so a failure names them.
        EXPECT_EQ(testsupport::listEntriesCut(window), QStringList());
    }
}

TEST_F(frmBeamFormsTest, TheBeamEndWindowLaysOutEachType) {
    frmConninms rail(QStringLiteral("S"));
    frmConninms beam(QStringLiteral("M"));
    EXPECT_EQ(rail.windowTitle(), "Siderail Connection Design");
    EXPECT_EQ(beam.windowTitle(), "Mezzanine Floor Beam Connection Design");
    // "M": one reaction beside the section, the rest 720 twips higher and the window as much shorter.
    EXPECT_EQ(beam.control("txtArray(1)")->y(), beam.control("txtSecRef")->y());
    EXPECT_EQ(beam.control("txtSecRef")->x(), rqunits::toPixels(1755));
    // Neither window is shown in this test, so isVisible() would be false for every control.
    // isVisibleTo() tells whether the control would appear with its window.
    EXPECT_FALSE(beam.control("txtArray(2)")->isVisibleTo(&beam));
    EXPECT_FALSE(beam.control("txtArray(3)")->isVisibleTo(&beam));
    // One pixel of tolerance, as positions converted from twips to whole pixels can each round
    // differently.
    EXPECT_NEAR(rail.control("cboTypeL")->y() - beam.control("cboTypeL")->y(), rqunits::toPixels(720), 1);
    EXPECT_NEAR(rail.height() - beam.height(), rqunits::toPixels(720), 1);
    EXPECT_TRUE(rail.control("txtArray(3)")->isVisibleTo(&rail));
    EXPECT_EQ(static_cast<RQComboBox*>(rail.control("cboTypeR"))->Text(), "As left hand");
    // While the right side reads "As left hand" its bolt diameter is locked and follows the left:
    // choosing the second entry on the left puts "16" on the right.
    EXPECT_FALSE(rail.control("cboBDiamR")->isEnabled());
    static_cast<RQComboBox*>(rail.control("cboBDiamL"))->setListIndex(1);
    EXPECT_EQ(static_cast<RQComboBox*>(rail.control("cboBDiamR"))->Text(), "16");
}

TEST_F(frmBeamFormsTest, AFailedConnectionFocusesTheLeftTypeBesideTheBeam) {
    // A beam's hand-over far beyond what its ends carry.
    w.host.visible.insert("frmMezzInp");
    // Fills the beam's store directly, standing in for the floor beam window's hand-over. It has
    // to happen before the window is built, which then shows the reaction in a locked field.
    w.design.Conninms_M().SectionReference = "H150066200";
    w.design.Conninms_M().UltimateEndReactionWindPressure = 300;
    frmConninms window(QStringLiteral("M"));
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_FALSE(window.control("txtArray(1)")->isEnabled());
    static_cast<RQComboBox*>(window.control("cboNBoltsL"))->setListIndex(1); // 2 bolts
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    ASSERT_FALSE(window.picResultsSheet->isVisible());
    // Must hold before messages()[0] is read, since indexing an empty list is invalid.
    ASSERT_EQ(w.messages().size(), 1);
    EXPECT_TRUE(w.messages()[0].startsWith("The connection has failed")) << w.messages()[0].toStdString();
    EXPECT_EQ(QApplication::focusWidget(), window.control("cboTypeL"));
    // A failed design leaves this value at 0; the satisfactory case below expects a non-zero one
    // in txtArray(10).
    EXPECT_EQ(shown(window.control("txtArray(12)")), "0");
}

TEST_F(frmBeamFormsTest, ASatisfactoryEndShowsChosenValuesAndHidesTheRightColumnAsLeftHand) {
    // The design type is held in the design object as well as passed to the window; the two
    // letters have to agree.
    w.design.setConninms_DesignType("S");
    frmConninms window(QStringLiteral("S"));
    window.show();
    // Nothing is handed over in this test, so the section is picked from the list and the
    // reactions are typed.
    static_cast<RQComboBox*>(window.control("txtSecRef"))->setListIndex(2);
    type(window.control("txtArray(1)"), "4");
    type(window.control("txtArray(2)"), "3");
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(window.picResultsSheet->isVisible()) << w.messages().join("|").toStdString();
    EXPECT_EQ(window.resultLabel(8)->Caption(), "Connection Satisfactory");
    // Labels 4 and 9 belong to the right column, which has nothing of its own to say when that end
    // copies the left. Label 1 stays.
    EXPECT_FALSE(window.resultLabel(4)->isVisibleTo(&window));
    EXPECT_FALSE(window.resultLabel(9)->isVisibleTo(&window));
    EXPECT_TRUE(window.resultLabel(1)->isVisibleTo(&window));
    EXPECT_NE(shown(window.control("txtArray(10)")), "0");
    EXPECT_FALSE(window.control("txtArray(14)")->isEnabled());
}

TEST_F(frmBeamFormsTest, TheDialogListsTheFloorBeamSections) {
    // The form without a window prepares the list. SelectAnother must run before the dialog is
    // built, because the dialog reads its case and rows from the design object.
    MezzInpForm beam;
    beam.Load();
    beam.setNumber("txtArray(0)", 4);
    beam.setNumber("txtArray(3)", 0.6f);
    beam.setNumber("txtArray(8)", 1.5f);
    beam.Select();
    ASSERT_TRUE(beam.SelectAnotherEnabled());
    beam.SelectAnother();
    frmSelAnotherSect dialog;
    QTableWidget* grid = dialog.grid();
    EXPECT_EQ(grid->columnCount(), 5);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Deflection under total load");
    // This index counts from 1 and grid rows from 0, so grid row "selected" is the one after the
    // chosen section. With index 3, the chosen section is in row 2 and row 3 is taken below.
    const int selected = w.design.MezzInp_SelectedSection_Index();
    // The chosen section may be the last in the list, and then there is no later row to take.
    if (selected >= grid->rowCount()) GTEST_SKIP() << "no further passing section in the fixture";
    grid->setCurrentCell(selected, 0);
    // Return in the grid takes the current row, after which the beam form shows the new section.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(beam.sheet().reference.trimmed(), grid->item(selected, 0)->text());
}

} // namespace

// Alt with a caption's underlined letter takes the focus to the field the caption
// names; the floor beam's and side rail's "Load factors" heading to the first
// load factor, which follows it in the tab order, not to the dead load or wind
// pressure field made after it.
TEST_F(frmBeamFormsTest, EachCaptionsAccessKeyReachesItsField) {
    frmMezzInp mezz;
    frmRailInp rail;
    frmColmInp column;
    struct Case {
        const char* what;
        QWidget* window;
        Qt::Key key;
        const char* field;
    };
    // In the column window the letter L leads to the second load factor and the digit 1 to the
    // first, so the keys do not follow the order of the fields.
    const Case cases[] = {
        {"floor beam: Load factors", &mezz, Qt::Key_L, "txtArray(4)"},
        {"side rail: Load factors", &rail, Qt::Key_L, "txtArray(7)"},
        {"column: LFac1", &column, Qt::Key_1, "txtArray(2)"},
        {"column: LFac2", &column, Qt::Key_L, "txtArray(5)"},
        {"column: UFac1", &column, Qt::Key_U, "txtArray(11)"},
        {"column: UFac2", &column, Qt::Key_2, "txtArray(14)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.window->show();
        QApplication::setActiveWindow(c.window);
        // Key presses and focus changes need an active window, and activation may arrive some time
        // after show().
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
        auto* first = static_cast<DesignFormWidget*>(c.window)->control("txtArray(0)");
        // No case expects this field, so an access key that does nothing is caught. It also resets
        // the focus between the four cases that share the column window.
        first->setFocus();
        QTest::keyClick(first, c.key, Qt::AltModifier);
        // Checked before the pointer is used, as focusWidget() is null when nothing has the focus.
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.field);
        // Leaves no earlier window open to compete for activation with the next one.
        c.window->hide();
    }
}
