// Adding and deleting rows with the window's consent.
#include "GridFixture.h"

namespace {

// Stands for a window that agrees to every add and delete: its hooks keep items and the grid's
// rows in step, while the controller keeps its own count. Tests replace a hook to refuse.
class Rows : public GridWindow {
protected:
    // The window's own list behind the grid.
    int items = kDataRows;

    void SetUp() override {
        GridWindow::SetUp();
        owner.onAddNew = [this](bool, bool&) {
            ++items;
            setDataRowCount(items);
        };
        owner.onDelete = [this](int, bool&) {
            --items;
            // The grid keeps one data row even when the list is empty: items 0 still shows 1.
            setDataRowCount(std::max(items, 1));
        };
    }
};

TEST_F(Rows, AddNewWhileEditingMovesIntoTheNewRow) {
    clickCell(2, 1);
    owner.log.clear();
    rq.Row_AddNew(std::nullopt, true);
    // The first leave pair asks before anything is added, the second belongs to the move into row
    // 4. Unlike the Return key, this way doesn't probe the new row first.
    EXPECT_EQ(owner.take(), QStringList({"CellLost 2,1", "RowLost 2,1", "AddNew new-id", "CellLost 2,1",
                                         "RowLost 2,1", "RowGot 4,0", "CellGot 4,0"}));
    EXPECT_EQ(rq.DataRows(), 4);
    EXPECT_EQ(rq.CurrentRow(), 4);
    EXPECT_EQ(rq.CurrentCol(), 0);
    EXPECT_TRUE(rq.Row_Dirty());
    settle();
    EXPECT_EQ(focus(), ed0);
    EXPECT_EQ(ed0->geometry(), cellRect(4, 0));
}

TEST_F(Rows, AddNewWithoutFocusMove) {
    // True as the first argument adds the row without leaving or entering a cell, and the owner
    // gets allocate as false.
    rq.Row_AddNew(true);
    EXPECT_EQ(owner.take(), QStringList({"AddNew buffer-id"}));
    EXPECT_EQ(rq.DataRows(), 4);
    EXPECT_TRUE(rq.Row_Dirty());
    EXPECT_FALSE(rq.HasFocus());
    EXPECT_EQ(focus(), before);
}

TEST_F(Rows, RefusedRowStopsTheAdd) {
    clickCell(2, 1);
    owner.onRowLost = [](int, int, bool& cancel) { cancel = true; };
    owner.log.clear();
    rq.Row_AddNew();
    // The leave is refused before the owner is asked for a row, so no AddNew entry appears.
    EXPECT_EQ(owner.take(), QStringList({"CellLost 2,1", "RowLost 2,1"}));
    EXPECT_EQ(rq.DataRows(), 3);
    EXPECT_FALSE(rq.Row_Dirty());

    // Now the leave is allowed and the owner refuses the row itself; count and dirty flag must
    // stay as they were.
    owner.onRowLost = nullptr;
    owner.onAddNew = [](bool, bool& cancel) { cancel = true; };
    rq.Row_AddNew();
    EXPECT_EQ(rq.DataRows(), 3);
    EXPECT_FALSE(rq.Row_Dirty());
}

TEST_F(Rows, AddNewEnablesAnEmptyGrid) {
    setDataRowCount(1);
    items = 0;
    rq.setDataRows(0);
    EXPECT_FALSE(grid->isEnabled());
    rq.Row_AddNew();
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_TRUE(caption->isEnabled());
    EXPECT_EQ(rq.DataRows(), 1);
    EXPECT_EQ(rq.CurrentRow(), 1);
    EXPECT_EQ(rq.CurrentCol(), 0);
}

TEST_F(Rows, DeleteWhileEditing) {
    clickCell(2, 1);
    owner.log.clear();
    rq.Row_Delete();
    // Delete comes after both leave pairs. Row 2 is then entered again, now standing for the
    // former row 3.
    EXPECT_EQ(owner.take(),
              QStringList({"CellLost 2,1", "RowLost 2,1", "CellLost 2,1", "RowLost 2,1", "Delete 2",
                           "RowGot 2,1", "CellGot 2,1", "CellLost 2,1", "RowGot 2,1", "CellGot 2,1"}));
    EXPECT_EQ(rq.DataRows(), 2);
    EXPECT_EQ(rq.CurrentRow(), 2);
    EXPECT_TRUE(grid->isEnabled());
    settle();
    EXPECT_EQ(focus(), ed1);
}

TEST_F(Rows, CursorAfterDeleting) {
    // The cursor keeps its row number unless that row is gone: deleting row 3 of 3 leaves it on
    // row 2.
    const struct { int row, expectedRow; } cases[] = {{3, 2}, {1, 1}, {2, 2}};
    for (const auto& t : cases) {
        items = 3;
        setDataRowCount(3);
        rq.setDataRows(3);
        clickCell(t.row, 2);
        rq.Row_Delete();
        EXPECT_EQ(rq.DataRows(), 2) << t.row;
        EXPECT_EQ(rq.CurrentRow(), t.expectedRow) << t.row;
        EXPECT_EQ(rq.CurrentCol(), 2) << t.row;
        settle();
        EXPECT_EQ(focus(), ed2) << t.row;
    }
}

TEST_F(Rows, CountMovesByOneWhateverTheWindowSets) {
    // The result has to be 3 - 1 = 2, from the count before the callback, and not 7 - 1 = 6.
    owner.onDelete = [this](int, bool&) { rq.setDataRows(7); };
    rq.Row_Delete(2, true);
    EXPECT_EQ(rq.DataRows(), 2);
}

// The grid still shows one row here, so it is the count of 0 that disables grid and caption.
TEST_F(Rows, DeletingTheOnlyRowDisablesTheGrid) {
    items = 1;
    setDataRowCount(1);
    rq.setDataRows(1);
    clickCell(1, 0);
    rq.Row_Delete();
    EXPECT_EQ(rq.DataRows(), 0);
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_FALSE(caption->isEnabled());
}

TEST_F(Rows, RefusedDeleteRestoresTheGrid) {
    clickCell(3, 0);
    owner.onDelete = [](int, bool& cancel) { cancel = true; };
    rq.Row_Delete();
    EXPECT_EQ(rq.DataRows(), 3);
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_TRUE(caption->isEnabled());
    settle();
    EXPECT_EQ(focus(), ed0);
    EXPECT_FALSE(ed0->isHidden());
}

TEST_F(Rows, DeleteWithNoDataRowsOnlyClosesTheRow) {
    clickCell(1, 0);
    rq.setManualEnable(true);
    rq.setDataRows(0);
    owner.log.clear();
    rq.Row_Delete();
    // With a count of 0 the owner gets no Delete call and the count doesn't go below 0.
    EXPECT_EQ(owner.take(), QStringList({"CellLost 1,0", "RowLost 1,0"}));
    EXPECT_EQ(rq.DataRows(), 0);
}

TEST_F(Rows, GeneratorsReplaceRowsWithoutMovingTheFocus) {
    // Deleting from the bottom up keeps the remaining row numbers valid. The count goes 3, 2, 1
    // and back to 2 with the added row.
    rq.Row_Delete(3, true);
    rq.Row_Delete(2, true);
    rq.Row_AddNew(true);
    EXPECT_EQ(owner.take(), QStringList({"Delete 3", "Delete 2", "AddNew buffer-id"}));
    EXPECT_EQ(rq.DataRows(), 2);
    EXPECT_EQ(focus(), before);
    EXPECT_FALSE(rq.HasFocus());
}

} // namespace
