/*
 * Drives the column, base, top and section choice windows with key presses, clicks, drops and list
 * choices, and checks both what the windows show and what reaches the design. The fixture's
 * FormWorld holds the design, the host that records closed windows and change marks, and the
 * messages given; a test sets these up first and opens its window after. Values typed stay in the
 * window until Select is clicked, which checks them, stores them and either shows the results
 * sheet or gives a message. One test works on the column's form model without its window, and the
 * last makes a rule throw.
 */
#include "design/forms/ColmInpForm.h"
#include "design/forms/ColmTopForm.h"
#include "design/forms/ConninpcForm.h"
#include "design/forms/frmColmInp.h"
#include "design/forms/frmColmTop.h"
#include "design/forms/frmConninpc.h"
#include "design/forms/frmSelAnotherSect.h"
#include "design/forms/SelAnotherSectModel.h"
#include "DragAndDrop.h"
#include "FormTestSupport.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTest>
#include <stdexcept>

namespace {

// Replaces a box's text as a user would: the old text is selected, so the first key overwrites it,
// and Tab then leaves the field. The cast is unchecked, so w must be an RQTextBox.
void type(QWidget* w, const QString& text) {
    auto* box = static_cast<RQTextBox*>(w);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

struct frmColumnFormsTest : ::testing::Test {
    // Built before the test body and destroyed after the body's own variables, so a window made in
    // a test is gone before its world is.
    FormWorld w;
};

TEST_F(frmColumnFormsTest, AColumnTypedInIsSelectedAndShownOnTheSheet) {
    frmColmInp window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Column Design");
    EXPECT_FALSE(window.picResultsSheet->isVisible());
    EXPECT_FALSE(window.cmdSelSect->isEnabled());
    EXPECT_FALSE(window.control("txtArray(8)")->isEnabled()); // UDL 1 limit starts disabled
    // txtArray(0) is the height and txtArray(12) a deflection limit, as the check messages in the
    // tests further down show.
    type(window.control("txtArray(0)"), "3");
    type(window.control("txtArray(1)"), "10");
    type(window.control("txtArray(12)"), "200");
    type(window.control("txtArray(19)"), "200");
    EXPECT_EQ(w.design.ColmInp().Height, 0); // not stored before Select
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    // An assertion that stops the test, since the labels read below mean nothing without a sheet.
    // On failure it prints the messages, which say which check refused the input.
    ASSERT_TRUE(window.picResultsSheet->isVisible()) << w.messages().join("|").toStdString();
    EXPECT_EQ(w.design.ColmInp().Height, 3);
    EXPECT_EQ(window.resultLabel(15)->Caption(), w.design.ColmInp().SectionReference);
    EXPECT_EQ(window.resultLabel(0)->Caption(), "Deflection for x-x");
    EXPECT_FALSE(window.resultLabel(9)->isVisible()); // no UDLs: one x-x row
    // The factored box shows 14.00, which is 1.4 times the 10 typed into txtArray(1).
    EXPECT_EQ(static_cast<RQTextBox*>(window.control("txtArray(17)"))->Text(), "14.00");
    EXPECT_TRUE(window.cmdSelSect->isEnabled());
    EXPECT_TRUE(window.cmdBaseConn->isEnabled());

    // An edit hides the sheet and clears the factored boxes.
    type(window.control("txtArray(0)"), "4");
    EXPECT_FALSE(window.picResultsSheet->isVisible());
    EXPECT_EQ(static_cast<RQTextBox*>(window.control("txtArray(17)"))->Text(), "0.00");
    EXPECT_FALSE(window.cmdSelSect->isEnabled());
}

// A value dragged into a field (from another window, another program) is an
// edit as a typed one is: letters or several lines are refused whole and leave
// the results shown; a number taken hides the sheet and the design is changed.
TEST_F(frmColumnFormsTest, AValueDroppedIntoAFieldIsCheckedAndIsAnEdit) {
    frmColmInp window;
    window.show();
    // QApplication::focusWidget() answers only for the active window, so the focus check at the
    // end needs this.
    QApplication::setActiveWindow(&window);
    type(window.control("txtArray(0)"), "3");
    type(window.control("txtArray(1)"), "10");
    type(window.control("txtArray(12)"), "200");
    type(window.control("txtArray(19)"), "200");
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(window.picResultsSheet->isVisible()) << w.messages().join("|").toStdString();
    auto* height = static_cast<RQTextBox*>(window.control("txtArray(0)"));
    // Typing and Select have already marked the design as changed, so the count is taken here and
    // only what the drops add to it matters.
    const int changed = w.host.changedMarks;
    EXPECT_FALSE(testsupport::dropText(height, "four"));
    EXPECT_FALSE(testsupport::dropText(height, "4\n5\n"));
    EXPECT_TRUE(window.picResultsSheet->isVisible());
    EXPECT_EQ(w.host.changedMarks, changed);

    // Puts the focus elsewhere first, so that finding it on the height box afterwards shows that
    // the drop moved it.
    window.cmdSelect->setFocus();
    // Dropped one pixel from the left edge, the 1 goes ahead of the 3 and makes 13, shown as
    // 13.000. The single line end after it is accepted, where "4\n5\n" above, with two lines, was
    // refused.
    EXPECT_TRUE(testsupport::dropText(height, "1\n", {1, height->height() / 2})); // before the 3
    EXPECT_EQ(height->Text(), "13.000");
    EXPECT_EQ(QApplication::focusWidget(), height);
    EXPECT_FALSE(window.picResultsSheet->isVisible());
    EXPECT_GT(w.host.changedMarks, changed);
}

TEST_F(frmColumnFormsTest, AFailedCheckFocusesItsFieldAndTheLoadTypeHidesEy) {
    frmColmInp window;
    window.show();
    QApplication::setActiveWindow(&window);
    // This local hides the type() helper for the rest of the test, so the boxes here can't be
    // filled through it.
    auto* type = static_cast<RQComboBox*>(window.control("cboLType"));
    type->setListIndex(2); // Compression, flange fixed
    // isVisibleTo() asks whether the box would show when its window does, so the answer is about
    // the box's own state and not about the window's.
    EXPECT_FALSE(window.control("txtArray(7)")->isVisibleTo(&window));
    EXPECT_TRUE(window.control("cboFlFix")->isVisibleTo(&window));
    EXPECT_EQ(static_cast<RQ2Label*>(window.control("lblArray(14)"))->Caption(), "ey:");
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    // Nothing was typed, yet one message is expected and not one for each empty field: checking
    // stops at the first failure, and the height comes first.
    EXPECT_EQ(w.messages(), QStringList{"Height must be between 1.0 and 15.0 m inclusive"});
    EXPECT_EQ(QApplication::focusWidget(), window.control("txtArray(0)"));
    EXPECT_GT(w.host.changedMarks, 0);
}

TEST_F(frmColumnFormsTest, AfterACheckMessageTypingReplacesTheRefusedValue) {
    frmColmInp window;
    window.show();
    QApplication::setActiveWindow(&window);
    type(window.control("txtArray(0)"), "3");
    type(window.control("txtArray(1)"), "10");
    // txtArray(12) is left as it was loaded, which is outside 50 to 999. The height and load
    // before it are valid, so its check is the first to fail.
    type(window.control("txtArray(19)"), "200");
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    EXPECT_EQ(w.messages(), QStringList{"Deflection limit must be between 50 and 999 inclusive"});
    auto* limit = static_cast<RQTextBox*>(window.control("txtArray(12)"));
    // The keys below go straight to the box whatever has the focus, so this check is what proves
    // that the user would be typing there.
    ASSERT_EQ(QApplication::focusWidget(), limit);
    QTest::keyClicks(limit, "200"); // no selecting first: the field is ready for the new value
    EXPECT_EQ(limit->Text(), "200");
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    EXPECT_TRUE(window.picResultsSheet->isVisible()) << w.messages().join("|").toStdString();
}

TEST_F(frmColumnFormsTest, TheBaseWindowBesideTheColumnLocksTheHandedOverFields) {
    // The host must report the column window as open, and the store must hold the handed over
    // values, before the base window is made, because the test expects it to come up already
    // filled and locked.
    w.host.visible.insert("frmColmInp");
    w.design.Conninpc().SectionReference = "H200075200";
    w.design.Conninpc().UltimateAxialLoad = 5;
    frmConninpc window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Column Base Connection Design");
    EXPECT_EQ(static_cast<RQComboBox*>(window.control("txtSecRef"))->Text(), "H200075200");
    EXPECT_FALSE(window.control("txtSecRef")->isEnabled());
    EXPECT_FALSE(window.control("txtArray(0)")->isEnabled());
    EXPECT_TRUE(window.control("cboConnType")->isEnabled());
    // Choice 2 closes the plates list. The choice goes back to 0 before Select, so the results
    // checked below belong to connection type 0.
    static_cast<RQComboBox*>(window.control("cboConnType"))->setListIndex(2);
    EXPECT_FALSE(window.control("cboPlates")->isEnabled());
    static_cast<RQComboBox*>(window.control("cboConnType"))->setListIndex(0);
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(window.picResultsSheet->isVisible()) << w.messages().join("|").toStdString();
    EXPECT_EQ(window.resultLabel(3)->text(), "16");
    EXPECT_EQ(window.resultLabel(4)->text(), "4.6");
}

TEST_F(frmColumnFormsTest, TheTopWindowChecksAndShowsItsRatio) {
    frmColmTop window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Column Top Connection Design");
    static_cast<RQComboBox*>(window.control("txtSecRef"))->setListIndex(3);
    EXPECT_FALSE(window.control("txtArray(3)")->isEnabled());
    // A value here opens txtArray(3), which was disabled until now. The order matters: keys sent
    // to a disabled box would be lost, and the 60 below would never arrive.
    type(window.control("txtArray(0)"), "2");
    EXPECT_TRUE(window.control("txtArray(3)")->isEnabled());
    type(window.control("txtArray(2)"), "30");
    type(window.control("txtArray(3)"), "60");
    type(window.control("txtArray(5)"), "30");
    type(window.control("txtArray(6)"), "-5");
    QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(window.picResultsSheet->isVisible()) << w.messages().join("|").toStdString();
    EXPECT_EQ(w.design.ColmTop().UltimateVerticalLoadConnectionSurface1, -5); // uplift typed with its sign
    EXPECT_EQ(window.resultLabel(2)->Caption(), "Connection Satisfactory");
}

TEST_F(frmColumnFormsTest, TheDialogListsTheSectionsAndEnterTakesTheRowShownNow) {
    ColmInpForm column;
    // The form model is used here without its window: Load, the numbers, Select and SelectAnother
    // follow in the order a user's actions would give.
    column.Load();
    column.setNumber("txtArray(0)", 3);
    column.setNumber("txtArray(1)", 60);
    column.setNumber("txtArray(12)", 200);
    column.setNumber("txtArray(19)", 200);
    column.Select();
    ASSERT_TRUE(column.ResultsSheetVisible());
    // Called before the dialog is made, so that the dialog finds the list of sections ready in the
    // design.
    column.SelectAnother();
    frmSelAnotherSect dialog;
    dialog.show();
    // Section indexes count from 1 and grid rows from 0. If the selected index were 5, its section
    // would stand in row 4, and row 5 would be the next section, with index 6.
    const int selected = w.design.SelectedSection_Index();
    QTableWidget* grid = dialog.grid();
    EXPECT_EQ(grid->rowCount(), w.design.SelectAnother_Count());
    EXPECT_EQ(grid->columnCount(), 5);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Deflection for x-x");
    EXPECT_EQ(grid->currentRow(), selected - 1);
    EXPECT_TRUE(grid->item(selected - 1, 1)->text().endsWith(" kg/m"));
    EXPECT_TRUE(grid->item(selected - 1, 2)->text().endsWith(" (Height/n)"));
    EXPECT_TRUE(dialog.cmdSelect->isHidden());

    grid->setCurrentCell(0, 0); // a failing section
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(w.host.closed.isEmpty());
    // The row after the selected section, so the choice differs from the one already made. It
    // needs at least one section in the list beyond the selected one.
    grid->setCurrentCell(selected, 0);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(w.host.closed.contains("frmSelAnotherSect"));
    EXPECT_EQ(w.design.CurrentSection_Index(), selected + 1);
    // The column form was loaded before the dialog opened, so this shows that the choice reaches a
    // form already in use, and not only the design.
    EXPECT_EQ(column.sheet().reference.trimmed(), grid->item(selected, 0)->text());
}

} // namespace

// A window's rule that fails on a field (the program's net tells it) leaves the
// window passing on what is typed after: it stood deaf to every later field, its
// checks and results going on the values before.
TEST_F(frmColumnFormsTest, ARuleThatFailsLeavesTheWindowTakingWhatIsTypedAfter) {
    frmConninpc window;
    window.show();
    bool failing = true;
    // Plays the part of a rule that fails. It throws for two field names only, so txtArray(1) and
    // txtArray(2) pass throughout, and clearing the flag later makes the two failing fields pass
    // as well.
    QObject::connect(&window.form(), &DesignFormModel::fieldChanged, &window,
                     [&failing](const QString& name) {
                         if (failing && (name == "txtArray(0)" || name == "cboLoadType"))
                             throw std::runtime_error("rule failed");
                     });
    auto* load = static_cast<RQTextBox*>(window.control("txtArray(0)"));
    auto* loadType = static_cast<RQComboBox*>(window.control("cboLoadType"));
    // New values, then the boxes' own change signals as typing gives them: a
    // failure thrown up through the widgets' own code would leave what that held.
    {
        // The blocker lives only inside these braces. A blocked object emits nothing, so it has to
        // be gone before Change() is emitted below, or nothing would be thrown.
        const QSignalBlocker quiet(load);
        load->setNumericValue(5);
    }
    {
        const QSignalBlocker quiet(loadType);
        // Picks an index that differs from the present one whatever was loaded: 1 becomes 0, and
        // anything else becomes 1.
        loadType->setListIndex(loadType->ListIndex() == 1 ? 0 : 1);
    }
    // Emitted directly, so the exception travels from the handler straight back to this line.
    EXPECT_THROW(Q_EMIT load->Change(), std::runtime_error);
    EXPECT_THROW(Q_EMIT loadType->Change(), std::runtime_error);
    failing = false;

    // This box never failed. Its value must still get to the model after the two failures in other
    // fields.
    static_cast<RQTextBox*>(window.control("txtArray(1)"))->setNumericValue(7);
    EXPECT_EQ(window.form().number("txtArray(1)"), 7.f);
    // The list that failed before is changed again, this time with its signals on, so the model
    // has to follow the same field that threw.
    loadType->setListIndex(loadType->ListIndex() == 1 ? 0 : 1);
    EXPECT_EQ(window.form().listIndex("cboLoadType"), loadType->ListIndex());
    // The model's own changes still reach the boxes.
    window.form().setNumber(QStringLiteral("txtArray(2)"), 3);
    EXPECT_EQ(static_cast<RQTextBox*>(window.control("txtArray(2)"))->NumericValue(), 3);
}
