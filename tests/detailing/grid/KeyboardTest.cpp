// Keyboard navigation: Tab, Shift+Tab, arrows and Return over enabled and disabled cells.
#include "GridFixture.h"

namespace {

using Keys = GridWindow;

TEST_F(Keys, TabAndShiftTabAcrossEditorsAndRows) {
    enterByTab();
    owner.log.clear();
    ed0->setText("12");
    ed0->setCursorPosition(0); // Tab moves on wherever the caret stands
    press(Qt::Key_Tab);
    // The first CellLost asks whether the cell may be left, the second belongs to the cell change
    // itself.
    EXPECT_EQ(owner.take(), QStringList({"CellLost 1,0", "CellLost 1,0", "CellGot 1,1"}));
    EXPECT_EQ(focus(), ed1);
    press(Qt::Key_Tab);
    EXPECT_EQ(owner.take(), QStringList({"CellLost 1,1", "CellLost 1,1", "CellGot 1,2"}));
    EXPECT_EQ(focus(), ed2);
    EXPECT_TRUE(ed1->isHidden());

    // Past the last column: the row step is probed, then the regular change follows.
    press(Qt::Key_Tab);
    // The first five entries are the probe: leave row 1, enter row 2 so that the owner can set up
    // its cells, leave it and return to row 1. The last four are the real move from 1,2 to 2,0.
    EXPECT_EQ(owner.take(),
              QStringList({"CellLost 1,2", "RowLost 1,2", "RowGot 2,0", "RowLost 2,0", "RowGot 1,2",
                           "CellLost 1,2", "RowLost 1,2", "RowGot 2,0", "CellGot 2,0"}));
    EXPECT_EQ(focus(), ed0);
    EXPECT_EQ(rq.CurrentRow(), 2);
    EXPECT_EQ(ed0->geometry(), cellRect(2, 0));

    // Qt reports Shift+Tab as Key_Backtab. From the first column the step goes to the last column
    // of the row above, with the same probe and change as forwards.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(owner.take(),
              QStringList({"CellLost 2,0", "RowLost 2,0", "RowGot 1,2", "RowLost 1,2", "RowGot 2,0",
                           "CellLost 2,0", "RowLost 2,0", "RowGot 1,2", "CellGot 1,2"}));
    EXPECT_EQ(focus(), ed2);
    EXPECT_EQ(rq.CurrentRow(), 1);
    EXPECT_EQ(rq.CurrentCol(), 2);
}

TEST_F(Keys, ArrowsRespectTheCaret) {
    enterByTab();
    ed0->setText("abc");
    ed0->setCursorPosition(1);
    owner.log.clear();
    press(Qt::Key_Right); // inside the text: the editor keeps the key
    EXPECT_TRUE(owner.log.isEmpty());
    EXPECT_EQ(ed0->cursorPosition(), 2);
    // The first of these two presses takes the caret from 2 to 3, the end of "abc", so it is the
    // second that leaves the cell.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(rq.CurrentCol(), 1);
    EXPECT_EQ(focus(), ed1);
    press(Qt::Key_Left); // empty text: the caret is at the start
    EXPECT_EQ(rq.CurrentCol(), 0);
    ed0->setCursorPosition(2);
    // In a text box F2 moves the caret to the start, here from 2 to 0, and stays in the cell.
    press(Qt::Key_F2);
    EXPECT_EQ(ed0->cursorPosition(), 0);
    EXPECT_EQ(rq.CurrentCol(), 0);
}

TEST_F(Keys, UpAndDownSkipRowsTheWindowDisables) {
    // Row 2 has no editable column 1.
    owner.onRowGot = [this](int r, int) { rq.Cell_ByPosition(std::nullopt, 1)->setEnabled(r != 2); };
    clickCell(1, 1);
    owner.log.clear();
    press(Qt::Key_Down);
    // The probe enters row 2, finds column 1 disabled, goes on to row 3 and finds it enabled.
    // RowGot 1,1 then sets the flag for the start row again before the real change from 1,1 to
    // 3,1.
    EXPECT_EQ(owner.take(), QStringList({"CellLost 1,1", "RowLost 1,1", "RowGot 2,1", "RowLost 2,1",
                                         "RowGot 3,1", "RowLost 3,1", "RowGot 1,1", "CellLost 1,1",
                                         "RowLost 1,1", "RowGot 3,1", "CellGot 3,1"}));
    EXPECT_EQ(rq.CurrentRow(), 3);
    EXPECT_EQ(focus(), ed1);
    EXPECT_EQ(ed1->geometry(), cellRect(3, 1));
    press(Qt::Key_Up);
    EXPECT_EQ(rq.CurrentRow(), 1);
    EXPECT_EQ(rq.CurrentCol(), 1);
    EXPECT_EQ(focus(), ed1);
}

TEST_F(Keys, ReturnPastTheLastRowAsksForANewRow) {
    // Rows() includes the heading, so using it as the number of data rows adds exactly one: 4 grid
    // rows become 5.
    owner.onAddNew = [this](bool, bool&) { setDataRowCount(grid->Rows()); };
    clickCell(3, 2);
    owner.log.clear();
    press(Qt::Key_Return);
    // The row is added during the probe, between leaving row 3 and entering row 4. By the time of
    // the real change it already exists, so the owner is asked just once.
    EXPECT_EQ(owner.take(),
              QStringList({"CellLost 3,2", "RowLost 3,2", "AddNew new-id", "RowGot 4,0", "RowLost 4,0",
                           "RowGot 3,2", "CellLost 3,2", "RowLost 3,2", "RowGot 4,0", "CellGot 4,0"}));
    EXPECT_EQ(rq.DataRows(), 4);
    EXPECT_EQ(rq.CurrentRow(), 4);
    EXPECT_EQ(rq.CurrentCol(), 0);
    EXPECT_TRUE(rq.Row_Dirty());
    EXPECT_EQ(focus(), ed0);
}

// Unlike a refused leave, a refused new row doesn't stop the key: the search goes on from 3,2 to
// 1,0.
TEST_F(Keys, RefusedNewRowWrapsToTheFirstRow) {
    owner.onAddNew = [](bool, bool& cancel) { cancel = true; };
    clickCell(3, 2);
    press(Qt::Key_Return);
    EXPECT_EQ(rq.DataRows(), 3);
    EXPECT_EQ(rq.CurrentRow(), 1);
    EXPECT_EQ(rq.CurrentCol(), 0);
    EXPECT_FALSE(rq.Row_Dirty());
    EXPECT_EQ(owner.log.count("AddNew new-id"), 1);
}

// The owner disables the whole of row 4 on entry. If the search simply went on, it would ask for
// row after row; it must stop after one and settle on 4,0 although that cell is disabled.
TEST_F(Keys, NewRowWithoutEnabledCellsEndsTheSearch) {
    owner.onAddNew = [this](bool, bool&) { setDataRowCount(grid->Rows()); };
    owner.onRowGot = [this](int r, int) {
        for (int c = 0; c < 3; ++c)
            rq.Cell_ByPosition(std::nullopt, c)->setEnabled(r <= 3);
    };
    clickCell(3, 2);
    owner.log.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(owner.log.count("AddNew new-id"), 1);
    EXPECT_EQ(rq.DataRows(), 4);
    EXPECT_EQ(rq.CurrentRow(), 4);
    EXPECT_EQ(rq.CurrentCol(), 0);
    EXPECT_TRUE(rq.Row_Dirty());
}

TEST_F(Keys, RefusedCellLeaveStopsTheKey) {
    clickCell(1, 0);
    owner.onCellLost = [](int, int, bool& cancel) { cancel = true; };
    owner.log.clear();
    // The key goes in by reference: 0 afterwards means the controller has used it up, an unchanged
    // code means it is left to others. The direct call lets the test read it back, which press()
    // can't.
    int key = clsRQGrid::vbKeyDown;
    rq.Event_KeyDown(key);
    EXPECT_EQ(key, 0);
    // The refusal meets the first question, so the row is never asked and no second CellLost
    // follows.
    EXPECT_EQ(owner.take(), QStringList({"CellLost 1,0"}));
    EXPECT_EQ(rq.CurrentRow(), 1);
}

TEST_F(Keys, RefusalPartWayReannouncesTheStartRow) {
    owner.onRowGot = [this](int r, int) { rq.Cell_ByPosition(std::nullopt, 0)->setEnabled(r != 2); };
    // Row 1 may be left but row 2 may not. Since column 0 is disabled in row 2, the search has to
    // pass through it and is refused halfway.
    owner.onRowLost = [](int r, int, bool& cancel) { cancel = r == 2; };
    clickCell(1, 0);
    owner.log.clear();
    int key = clsRQGrid::vbKeyDown;
    rq.Event_KeyDown(key);
    EXPECT_EQ(key, 0);
    // The last RowGot names the start row again, so the owner's enabled flags fit row 1 and not
    // the abandoned row 2.
    EXPECT_EQ(owner.take(),
              QStringList({"CellLost 1,0", "RowLost 1,0", "RowGot 2,0", "RowLost 2,0", "RowGot 1,0"}));
    EXPECT_EQ(rq.CurrentRow(), 1);
    EXPECT_EQ(rq.CurrentCol(), 0);
    settle();
    EXPECT_EQ(focus(), ed0);
}

TEST_F(Keys, OtherKeysAndClosedGatesPassThrough) {
    clickCell(1, 2);
    owner.log.clear();
    for (int code : {65, 9, 27}) {
        int key = code;
        rq.Event_KeyDown(key);
        EXPECT_EQ(key, code);
    }
    // Column 2 holds the combo box, where F2 comes back unchanged instead of being used for the
    // caret.
    int f2 = clsRQGrid::vbKeyF2;
    rq.Event_KeyDown(f2);
    EXPECT_EQ(f2, clsRQGrid::vbKeyF2);
    EXPECT_TRUE(owner.log.isEmpty());
}

// The search itself, on cells without editors (every movement key is handled there).
struct SearchCase {
    const char* name;
    int key;
    int startRow, startCol;
    // The reverse of the row, col order in the other fields: QPoint(0, 3) is row 3, column 0.
    QList<QPoint> disabled; // (col, row)
    int endRow, endCol;
};

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, EndsOnTheExpectedCell) {
    const SearchCase& t = GetParam();
    MSGrid grid; // one heading row, data rows 1-3, columns 0-2
    grid.setCols(3);
    grid.setRows(4);
    RecordingOwner owner;
    clsRQGrid rq;
    rq.setGrid(&grid);
    rq.setParent(&owner);
    // Each place has a cell of its own with a fixed flag, so no callback has to switch flags as
    // the search changes rows.
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 3; ++c)
            rq.Add(std::nullopt, nullptr, nullptr, c, r, &rq, !t.disabled.contains(QPoint(c, r)));
    rq.setDataRows(3);
    rq.SetRowCol(t.startRow, t.startCol, true);
    rq.setCurrentRow(t.startRow);
    rq.setCurrentCol(t.startCol);
    int key = t.key;
    rq.Event_KeyDown(key);
    // Holds for cases that end where they started too: a movement key is used up even if the
    // cursor stays.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(rq.CurrentRow(), t.endRow);
    EXPECT_EQ(rq.CurrentCol(), t.endCol);
    EXPECT_EQ(grid.Row(), t.endRow);
    EXPECT_EQ(grid.Col(), t.endCol);
}

// A point outside the grid, such as (9, 9), matches no cell, so all nine end up disabled.
const QList<QPoint> allBut(QPoint keep) {
    QList<QPoint> out;
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (QPoint(c, r) != keep) out << QPoint(c, r);
    return out;
}

constexpr int Up = clsRQGrid::vbKeyUp, Down = clsRQGrid::vbKeyDown, Left = clsRQGrid::vbKeyLeft,
              Right = clsRQGrid::vbKeyRight, Ret = clsRQGrid::vbKeyReturn;

// Left and Right walk along the rows and wrap at both ends: Right from 3,2 reaches 1,0. Up and
// Down walk along the columns, but not as mirror images: Up from 1,1 goes to the last row of the
// column before, 3,0, while Down from 2,0 with row 3 disabled goes to the start row of the next
// column, 2,1. Down on 3,2 doesn't wrap. With every cell disabled, Right from 1,0 takes the first
// place it tried, 1,1.
INSTANTIATE_TEST_SUITE_P(
    Grid, Search,
    ::testing::Values(
        SearchCase{"UpFromFirstRowGoesToLastRowOfColumnBefore", Up, 1, 1, {}, 3, 0},
        SearchCase{"UpFromFirstCellGoesToLastCell", Up, 1, 0, {}, 3, 2},
        SearchCase{"UpSkipsDisabled", Up, 3, 1, {QPoint(1, 2)}, 1, 1},
        SearchCase{"DownFromLastRowGoesRight", Down, 3, 0, {}, 3, 1},
        SearchCase{"DownPastDisabledGoesToStartRowOfNextColumn", Down, 2, 0, {QPoint(0, 3)}, 2, 1},
        SearchCase{"DownOnLastCellStays", Down, 3, 2, {}, 3, 2},
        SearchCase{"DownWithNothingBelowComesBack", Down, 2, 0, allBut(QPoint(0, 2)), 2, 0},
        SearchCase{"LeftFromFirstColumnGoesToRowAbove", Left, 2, 0, {}, 1, 2},
        SearchCase{"LeftFromFirstCellGoesToLastCell", Left, 1, 0, {}, 3, 2},
        SearchCase{"RightFromLastColumnGoesToNextRow", Right, 2, 2, {}, 3, 0},
        SearchCase{"RightFromLastCellGoesToFirstCell", Right, 3, 2, {}, 1, 0},
        SearchCase{"RightSkipsDisabled", Right, 1, 0, {QPoint(1, 1), QPoint(2, 1)}, 2, 0},
        SearchCase{"ReturnWithinRow", Ret, 2, 0, {}, 2, 1},
        SearchCase{"OnlyTheStartEnabledStays", Right, 1, 0, allBut(QPoint(0, 1)), 1, 0},
        SearchCase{"NothingEnabledGoesToFirstCandidate", Right, 1, 0, allBut(QPoint(9, 9)), 1, 1}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST(SearchCallbacks, SameRowStepsMakeNoRowCallbacks) {
    MSGrid grid;
    grid.setCols(3);
    grid.setRows(4);
    RecordingOwner owner;
    clsRQGrid rq;
    rq.setGrid(&grid);
    rq.setParent(&owner);
    // Registered with row -1, one cell per column serves row 2 as well; column 1 is disabled.
    for (int c = 0; c < 3; ++c)
        rq.Add(std::nullopt, nullptr, nullptr, c, -1, &rq, c != 1);
    rq.setDataRows(3);
    rq.SetRowCol(2, 0, true);
    rq.setCurrentRow(2);
    owner.log.clear();
    int key = Right;
    rq.Event_KeyDown(key);
    // The search passes disabled column 1 and ends in the same row, so neither RowLost nor RowGot
    // may appear.
    EXPECT_EQ(owner.take(), QStringList({"CellGot 2,2"}));
    EXPECT_EQ(rq.CurrentCol(), 2);
}

} // namespace
