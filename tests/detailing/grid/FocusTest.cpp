// Entering and leaving the grid, clicks, cell changes and the floating editor.
#include "GridFixture.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace {

using Focus = GridWindow;

TEST_F(Focus, TabbingInAnnouncesTheRememberedCellAndShowsItsEditor) {
    enterByTab();
    EXPECT_EQ(owner.take(), QStringList({"GridGot 1,0", "RowGot 1,0", "CellGot 1,0"}));
    EXPECT_TRUE(rq.HasFocus());
    EXPECT_EQ(focus(), ed0);
    EXPECT_FALSE(ed0->isHidden());
    EXPECT_TRUE(ed1->isHidden());
    EXPECT_EQ(ed0->geometry(), cellRect(1, 0));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(rq.PreviousRow(), 1); // the forced change takes the cell as both previous and current
}

TEST_F(Focus, FocusSetByTheProgramMakesNoCallbackAndTheEditorFollows) {
    rq.setCurrentRow(2);
    grid->setFocus();
    EXPECT_TRUE(rq.HasFocus());
    EXPECT_TRUE(owner.log.isEmpty());
    settle();
    EXPECT_TRUE(owner.log.isEmpty());
    EXPECT_EQ(focus(), ed0);
    EXPECT_FALSE(ed0->isHidden());
    EXPECT_EQ(ed0->geometry(), cellRect(2, 0));
}

// A program that focuses the grid while the cursor stands on the heading
// row: the grid is entered as the user enters it, never with the editor
// over the heading.
TEST_F(Focus, FocusSetByTheProgramOnTheHeadingEntersTheFirstDataRow) {
    ASSERT_EQ(rq.CurrentRow(), 0);
    grid->setFocus();
    settle();
    EXPECT_EQ(owner.take(), QStringList({"GridGot 1,0", "RowGot 1,0", "CellGot 1,0"}));
    EXPECT_EQ(focus(), ed0);
    EXPECT_EQ(ed0->geometry(), cellRect(1, 0));
}

TEST_F(Focus, EnteringClampsTheRememberedRowIntoTheDataRows) {
    rq.setCurrentRow(7);
    rq.setCurrentCol(2);
    enterByTab();
    EXPECT_EQ(owner.take(), QStringList({"GridGot 3,2", "RowGot 3,2", "CellGot 3,2"}));
    EXPECT_EQ(focus(), ed2);
}

TEST_F(Focus, ClickingIntoACellFromOutside) {
    clickCell(2, 1);
    EXPECT_EQ(owner.take(), QStringList({"GridGot 1,0", "RowGot 1,0", "CellGot 1,0", "CellLost 1,0",
                                         "RowLost 1,0", "RowGot 2,1", "CellGot 2,1"}));
    EXPECT_EQ(focus(), ed1);
    EXPECT_TRUE(ed0->isHidden());
    EXPECT_EQ(ed1->geometry(), cellRect(2, 1));
    EXPECT_EQ(rq.PreviousRow(), 1);
    EXPECT_EQ(rq.PreviousCol(), 0);
}

TEST_F(Focus, ClickingAnotherCellWhileEditing) {
    enterByTab();
    owner.log.clear();
    clickCell(1, 1); // same row: no row callbacks
    EXPECT_EQ(owner.take(), QStringList({"CellLost 1,0", "CellGot 1,1"}));
    EXPECT_EQ(focus(), ed1);
    clickCell(3, 1); // another row, the editor shared by the column stays
    EXPECT_EQ(owner.take(), QStringList({"CellLost 1,1", "RowLost 1,1", "RowGot 3,1", "CellGot 3,1"}));
    EXPECT_EQ(focus(), ed1);
    EXPECT_EQ(ed1->geometry(), cellRect(3, 1));
    clickCell(3, 1); // the same cell: the editor comes straight back
    EXPECT_EQ(owner.take(), QStringList({"CellLost 3,1"}));
    EXPECT_EQ(focus(), ed1);
    EXPECT_FALSE(ed1->isHidden());
}

TEST_F(Focus, RefusedRowChangeKeepsTheCursor) {
    enterByTab();
    owner.onRowLost = [](int r, int, bool& cancel) { cancel = r == 1; };
    owner.log.clear();
    clickCell(3, 2);
    EXPECT_EQ(owner.take(), QStringList({"CellLost 1,0", "RowLost 1,0"}));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(rq.CurrentRow(), 1);
    EXPECT_EQ(rq.CurrentCol(), 0);
    EXPECT_EQ(rq.PreviousRow(), 1);
    EXPECT_EQ(focus(), ed0);
    EXPECT_FALSE(ed0->isHidden());
    EXPECT_TRUE(ed2->isHidden());
    EXPECT_EQ(grid->currentRow(), 0); // the table view shows the old cell too
}

TEST_F(Focus, LeavingAndComingBack) {
    clickCell(2, 1);
    owner.log.clear();
    QTest::mouseClick(after, Qt::LeftButton);
    settle();
    EXPECT_EQ(owner.take(), QStringList({"CellLost 2,1", "RowLost 2,1", "GridLost 2,1"}));
    EXPECT_FALSE(rq.HasFocus());
    EXPECT_EQ(rq.Destination(), after);
    EXPECT_EQ(focus(), after);
    EXPECT_TRUE(ed1->isHidden());
    EXPECT_EQ(grid->Row(), 0); // parked on the heading
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(rq.CurrentRow(), 2);
    EXPECT_EQ(rq.CurrentCol(), 1);
    EXPECT_TRUE(rq.Grid_LostFocus()); // nothing more to leave
    EXPECT_TRUE(owner.log.isEmpty());

    enterByTab();
    EXPECT_EQ(owner.take(), QStringList({"GridGot 2,1", "RowGot 2,1", "CellGot 2,1"}));
    EXPECT_EQ(focus(), ed1);
}

TEST_F(Focus, RefusedLeaveKeepsTheFocusInTheGrid) {
    clickCell(2, 1);
    owner.onGridLost = [](int, int, bool& cancel) { cancel = true; };
    owner.log.clear();
    QTest::mouseClick(after, Qt::LeftButton);
    settle();
    EXPECT_EQ(owner.take(), QStringList({"CellLost 2,1", "RowLost 2,1", "GridLost 2,1"}));
    EXPECT_TRUE(rq.HasFocus());
    EXPECT_EQ(focus(), ed1);
    EXPECT_FALSE(ed1->isHidden());
    // The program putting the focus elsewhere is pulled back while the grid holds it.
    after->setFocus();
    settle();
    EXPECT_EQ(focus(), ed1);
}

TEST_F(Focus, WindowSendingTheFocusElsewhereDropsIt) {
    clickCell(2, 1);
    owner.log.clear();
    rq.setHasFocus(false);
    after->setFocus();
    settle();
    EXPECT_TRUE(owner.log.isEmpty());
    EXPECT_EQ(focus(), after);
    EXPECT_TRUE(ed1->isHidden());
    EXPECT_EQ(grid->Row(), 0);
}

TEST_F(Focus, AltBackOntoTheGridReturnsToTheEditor) {
    clickCell(2, 1);
    owner.log.clear();
    QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier); // the caption's mnemonic
    settle();
    EXPECT_TRUE(owner.log.isEmpty());
    EXPECT_EQ(focus(), ed1);
}

TEST_F(Focus, ProgramMovesWithSetRowCol) {
    enterByTab();
    owner.log.clear();
    rq.SetRowCol(3, 2, true); // skip: silent
    EXPECT_TRUE(owner.log.isEmpty());
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(rq.CurrentRow(), 1);
    rq.SetRowCol(1, 0, true);
    rq.SetRowCol(1, 0, std::nullopt, true); // force on the current cell announces it again
    EXPECT_EQ(owner.take(), QStringList({"CellLost 1,0", "RowGot 1,0", "CellGot 1,0"}));
    rq.SetRowCol(2, 2);
    EXPECT_EQ(owner.take(), QStringList({"CellLost 1,0", "RowLost 1,0", "RowGot 2,2", "CellGot 2,2"}));
    EXPECT_EQ(focus(), ed2);
    EXPECT_TRUE(ed0->isHidden());

    // Outside the grid a change makes no lost-focus callback, only the got-focus ones.
    rq.setHasFocus(false);
    owner.log.clear();
    grid->setRow(3);
    EXPECT_EQ(owner.take(), QStringList({"RowGot 3,0", "CellGot 3,0"}));
}

TEST_F(Focus, EnablingCellsShowsAndHidesTheEditor) {
    enterByTab();
    owner.log.clear();
    clsRQGridCell* cell = rq.Cell_ByPosition(std::nullopt, 0);
    cell->setEnabled(false);
    EXPECT_TRUE(ed0->isHidden());
    EXPECT_EQ(focus(), grid);
    cell->setEnabled(true);
    EXPECT_FALSE(ed0->isHidden());
    EXPECT_EQ(focus(), ed0);
    EXPECT_TRUE(owner.log.isEmpty());
    // Moving onto a disabled cell leaves its editor hidden.
    rq.Cell_ByPosition(std::nullopt, 1)->setEnabled(false);
    clickCell(1, 1);
    EXPECT_TRUE(ed1->isHidden());
    EXPECT_TRUE(ed0->isHidden());
    EXPECT_EQ(focus(), grid);
}

TEST_F(Focus, EditorSharedWithADisabledCellDoesNotStayBehind) {
    rq.Add(std::nullopt, ed0, nullptr, 0, 3, &rq, false); // row 3 of column 0 is not editable
    enterByTab();
    rq.SetRowCol(3, 0);
    EXPECT_EQ(rq.CurrentRow(), 3);
    EXPECT_TRUE(ed0->isHidden());
    EXPECT_EQ(focus(), grid);
    rq.SetRowCol(2, 0);
    EXPECT_FALSE(ed0->isHidden());
    EXPECT_EQ(focus(), ed0);
}

TEST_F(Focus, OutsideTheGridEnablingACellLeavesItsEditorHidden) {
    rq.Cell_ByPosition(std::nullopt, 0)->setEnabled(true);
    settle();
    EXPECT_TRUE(ed0->isHidden());
    EXPECT_EQ(focus(), before);
}

TEST_F(Focus, DisablingTheFocusedGridTellsTheWindowAndEnablingBringsItBack) {
    enterByTab();
    owner.log.clear();
    rq.setEnabled(false);
    EXPECT_EQ(owner.take(), QStringList({"CellLost 1,0", "RowLost 1,0"}));
    EXPECT_TRUE(ed0->isHidden());
    EXPECT_FALSE(caption->isEnabled());
    rq.setEnabled(true);
    EXPECT_EQ(owner.take(), QStringList({"RowGot 1,0", "CellGot 1,0"}));
    EXPECT_EQ(focus(), ed0);
    EXPECT_TRUE(caption->isEnabled());
}

// A grid is disabled while its rows are written anew; the row the cursor then
// stands on may be one its window locks as it is entered.
TEST_F(Focus, EnablingTheGridOnALockedRowLeavesItsEditorHidden) {
    enterByTab();
    rq.setEnabled(false);
    owner.onRowGot = [this](int, int) { rq.Cell_ByPosition(std::nullopt, 0)->setEnabled(false); };
    owner.log.clear();
    rq.setEnabled(true);
    settle();
    EXPECT_EQ(owner.take(), QStringList({"RowGot 1,0"}));
    EXPECT_TRUE(ed0->isHidden());
    EXPECT_EQ(focus(), grid);
}

// A window acts on the user's move from one cell to another (a phase split
// opened between two columns) only when the cell was moved to; the grid
// enabled again after a refill, a row committed for a save or a forced
// placement announce the cell as well, with PreviousCol still telling of the
// last move.
TEST_F(Focus, OnlyAMoveTellsTheCellTheCurrentCellCameFrom) {
    QStringList seen;
    owner.onCellGot = [&](int r, int c) {
        seen << QStringLiteral("%1,%2 from %3").arg(r).arg(c).arg(rq.EnteredFromCol());
    };
    enterByTab();
    clickCell(1, 2);
    press(Qt::Key_Left);
    EXPECT_EQ(seen, QStringList({"1,0 from -1", "1,2 from 0", "1,1 from 2"}));
    seen.clear();

    rq.setEnabled(false);
    rq.setEnabled(true);
    ASSERT_TRUE(rq.Row_Commit());
    rq.SetRowCol(2, 2, std::nullopt, true);
    EXPECT_EQ(seen, QStringList({"1,1 from -1", "1,1 from -1", "2,2 from -1"}));
    EXPECT_EQ(rq.PreviousCol(), 1);
    EXPECT_EQ(rq.EnteredFromCol(), -1);
}

TEST_F(Focus, ComboEditorMakesItsRowAsHighAsItself) {
    ed2->setFixedHeight(kRowHeight + 9);
    clickCell(2, 2);
    EXPECT_EQ(grid->RowHeight(2), kRowHeight + 9);
    EXPECT_EQ(ed2->geometry(), cellRect(2, 2));
    EXPECT_EQ(grid->RowHeight(1), kRowHeight);
}

TEST_F(Focus, EditorParksWhileItsRowIsScrolledAway) {
    setDataRowCount(20);
    rq.setDataRows(20);
    clickCell(2, 0);
    ASSERT_EQ(ed0->geometry(), cellRect(2, 0));
    grid->setTopRow(8);
    settle();
    EXPECT_FALSE(ed0->isHidden());
    EXPECT_GE(ed0->x(), window->width());
    grid->setTopRow(1);
    settle();
    EXPECT_EQ(ed0->geometry(), cellRect(2, 0));

    // Moving to a row below the view scrolls it to the bottom line.
    rq.SetRowCol(12, 0);
    EXPECT_EQ(grid->TopRow(), 12 - 3 + 1);
    EXPECT_EQ(ed0->geometry(), cellRect(12, 0));
    EXPECT_EQ(grid->RowHeight(20), kRowHeight);
    rq.SetRowCol(4, 0); // above the view: it becomes the top row
    EXPECT_EQ(grid->TopRow(), 4);
}

TEST_F(Focus, FailingRowCheckCountsAsRefusal) {
    enterByTab();
    owner.onRowLost = [](int, int, bool&) { throw std::runtime_error("row check failed"); };
    owner.log.clear();
    clickCell(3, 0);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(rq.CurrentRow(), 1);
    EXPECT_EQ(focus(), ed0);
    owner.onRowLost = nullptr;
    owner.onCellGot = [](int, int) { throw std::runtime_error("ignored"); };
    clickCell(3, 0);
    EXPECT_EQ(rq.CurrentRow(), 3);
    EXPECT_EQ(focus(), ed0);
}

} // namespace

namespace {

TEST(GridInMdi, UpkeepOnlyWhileItsWindowIsTheActiveChild) {
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    auto* form = new QWidget;
    form->resize(300, 200);
    auto* grid = new MSGrid(form);
    grid->setGeometry(5, 5, 250, 100);
    grid->setCols(2);
    grid->setRows(3);
    auto* editor = new QLineEdit(form);
    clsRQGrid rq;
    rq.setGrid(grid);
    rq.addColumnCell(0, editor);
    rq.setDataRows(2);
    QMdiSubWindow* mine = area->addSubWindow(form);
    QMdiSubWindow* other = area->addSubWindow(new QLineEdit);
    main.resize(700, 500);
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    area->setActiveSubWindow(other);
    settle();
    rq.setCurrentRow(1);
    rq.setHasFocus(true);
    editor->setGeometry(0, 0, 10, 10);
    editor->show();
    rq.Event_Timer();
    EXPECT_EQ(editor->geometry(), QRect(0, 0, 10, 10));
    EXPECT_NE(QApplication::focusWidget(), editor);

    editor->hide();
    area->setActiveSubWindow(mine);
    grid->setFocus();
    settle();
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->geometry().topLeft(), QPoint(grid->x() + 1, grid->y() + 1 + grid->RowPos(1)));
}

} // namespace
