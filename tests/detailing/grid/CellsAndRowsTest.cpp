// Binding, the editor cells and their lookup, row keys, cell text and enabling.
#include "GridFixture.h"
#include "platform/vb/VbError.h"

#include <QCheckBox>

namespace {

// Checks the grid helper mostly without user events, by calling it and reading back its state. A
// cell that is added goes both into a table searched by position and into a collection searched by
// ID or number, and the tests show that the two can differ. Data rows are counted apart from the
// grid's own rows, and that count switches the grid and its caption on or off. Bare supplies a
// bound grid of 6 columns and 8 rows, one of them fixed.
struct Bare {
    // Declared before rq, so the grid is destroyed after the helper bound to it.
    MSGrid grid;
    clsRQGrid rq;
    Bare() {
        grid.setCols(6);
        grid.setRows(8);
        rq.setGrid(&grid);
    }
};

// Turns a thrown vb::Error into its number, with 0 for no error; exceptions of other types pass
// through and fail the test.
int errorNumber(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

TEST(GridCells, BindingStartsFromTheGridsCursor) {
    MSGrid grid;
    grid.setCols(3);
    grid.setRows(5);
    // The cursor is placed before setGrid, since binding takes over the position it finds. The
    // previous cell is -1,-1 until there has been a move, and DataRows is 0 although the grid has
    // 5 rows.
    grid.setRow(3);
    grid.setCol(2);
    QLabel caption;
    clsRQGrid rq;
    rq.setCaption(&caption);
    rq.setGrid(&grid);
    EXPECT_EQ(rq.CurrentRow(), 3);
    EXPECT_EQ(rq.CurrentCol(), 2);
    EXPECT_EQ(rq.PreviousRow(), -1);
    EXPECT_EQ(rq.PreviousCol(), -1);
    EXPECT_EQ(rq.DataRows(), 0);
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_FALSE(caption.isEnabled());
    EXPECT_FALSE(rq.HasFocus());
    EXPECT_EQ(rq.Cell_Current(), nullptr);
    EXPECT_EQ(rq.Control_Current(), nullptr);
    EXPECT_EQ(rq.MaxControlHeight(), 0);
}

TEST(GridCells, FoundExactThenByColumnThenByRow) {
    Bare b;
    QLineEdit colEditor, exactEditor, rowEditor;
    // Add takes the column before the row, while Cell_ByPosition takes the row before the column;
    // -1 in Add leaves that direction open.
    clsRQGridCell* column = b.rq.Add(std::nullopt, &colEditor, nullptr, 3, -1, &b.rq);
    clsRQGridCell* exact = b.rq.Add(std::nullopt, &exactEditor, nullptr, 3, 5, &b.rq);
    clsRQGridCell* row = b.rq.Add(std::nullopt, &rowEditor, nullptr, -1, 5, &b.rq);
    clsRQGridCell* everywhere = b.rq.Add(std::nullopt, nullptr, nullptr, -1, -1, &b.rq);

    // At row 5, column 3 all three kinds fit and the exact cell wins. Row 5, column 4 has no
    // column cell, so the row's cell answers. Row 4, column 4 gives null: the cell added with
    // -1,-1 is no fallback and is found only when asked for by -1,-1. Row 60 lies outside the
    // grid, yet column 3 still answers.
    const struct {
        std::optional<int> r, c;
        clsRQGridCell* expected;
    } cases[] = {
        {1, 3, column},       {4, 3, column},
        {5, 3, exact},        {5, 0, row},
        {5, 4, row},          {4, 4, nullptr},
        {60, 3, column},      {2, 60, nullptr},
        {-1, -1, everywhere}, {std::nullopt, 3, column}, // the row left out: the column's own cell
    };
    for (const auto& t : cases)
        EXPECT_EQ(b.rq.Cell_ByPosition(t.r, t.c), t.expected) << t.r.value_or(-9) << "," << t.c.value_or(-9);
    EXPECT_EQ(column->Parent(), &b.grid);
    EXPECT_TRUE(column->Enabled());
    EXPECT_TRUE(colEditor.isHidden()); // editors float only while the grid has the focus
}

TEST(GridCells, TableGrowsAndKeepsEarlierCells) {
    Bare b;
    clsRQGridCell* c0 = b.rq.Add(std::nullopt, nullptr, nullptr, 0, -1);
    clsRQGridCell* c1 = b.rq.Add(std::nullopt, nullptr, nullptr, 1, -1);
    // Column 4 is added before column 2, so the table has to grow past a gap; column 3 stays empty
    // and gives null.
    clsRQGridCell* c4 = b.rq.Add(std::nullopt, nullptr, nullptr, 4, -1);
    clsRQGridCell* c2 = b.rq.Add(std::nullopt, nullptr, nullptr, 2, -1);
    EXPECT_EQ(b.rq.Cell_ByPosition(1, 0), c0);
    EXPECT_EQ(b.rq.Cell_ByPosition(1, 1), c1);
    EXPECT_EQ(b.rq.Cell_ByPosition(1, 2), c2);
    EXPECT_EQ(b.rq.Cell_ByPosition(1, 3), nullptr);
    EXPECT_EQ(b.rq.Cell_ByPosition(1, 4), c4);
    // Replacing a slot, and removing from the collection, leave the table's cell findable.
    clsRQGridCell* again = b.rq.Add(QStringLiteral("X"), nullptr, nullptr, 1, -1);
    EXPECT_EQ(b.rq.Cell_ByPosition(1, 1), again);
    b.rq.Remove(QStringLiteral("x"));
    // Five cells were added, and X took over column 1 in the table without pushing c1 out of the
    // collection, so removing X leaves four. The ID is matched without regard to case.
    EXPECT_EQ(b.rq.Count(), 4);
    EXPECT_EQ(b.rq.Cell_ByPosition(1, 1), again);
    b.rq.Clear();
    EXPECT_EQ(b.rq.Count(), 0);
    // Clear empties the collection only; lookup by position still returns the same cell.
    EXPECT_EQ(b.rq.Cell_ByPosition(2, 4), c4);
}

TEST(GridCells, IdsAndCollectionErrors) {
    Bare b;
    b.rq.Add(QStringLiteral("GC1"));
    // Generated IDs count up from GC0 and skip those in use, so with GC1 taken the sequence runs
    // GC0, GC2, GC3.
    EXPECT_EQ(b.rq.Add()->ID(), "GC0");
    EXPECT_EQ(b.rq.Add()->ID(), "GC2"); // GC1 was taken
    EXPECT_EQ(b.rq.Add()->ID(), "GC3");
    EXPECT_EQ(b.rq.Count(), 4);
    EXPECT_EQ(b.rq.Item(1)->ID(), "GC1");
    EXPECT_EQ(b.rq.Item(QStringLiteral("gc2"))->ID(), "GC2");
    EXPECT_TRUE(b.rq.ItemAlreadyExists(QStringLiteral("Gc3")));
    EXPECT_FALSE(b.rq.ItemAlreadyExists(QStringLiteral("GC9")));
    EXPECT_FALSE(b.rq.ItemAlreadyExists(5));
    // An unknown ID gives 5, a position below the first gives 9, and an ID differing from a used
    // one only in case gives 457. The refused Add leaves the count at 4.
    EXPECT_EQ(errorNumber([&] { b.rq.Item(QStringLiteral("GC9")); }), 5);
    EXPECT_EQ(errorNumber([&] { b.rq.Item(0); }), 9);
    EXPECT_EQ(errorNumber([&] { b.rq.Add(QStringLiteral("gc1")); }), 457);
    EXPECT_EQ(b.rq.Count(), 4);

    b.rq.setNextID(QStringLiteral("GC"), QStringLiteral("GC40"));
    // Asking for the next ID uses it up: GC40 is handed out here, so the Add after the rebinding
    // gets GC41. The failed setNextID in between does not disturb the counter.
    EXPECT_EQ(b.rq.NextID(QStringLiteral("GC")), "GC40");
    EXPECT_EQ(errorNumber([&] { b.rq.setNextID(QStringLiteral("GC"), QStringLiteral("GCx")); }), 13);

    clsRQGridCell* cell = b.rq.Item(1);
    // Once the cell is in the collection its ID is fixed, and a later setID is ignored without an
    // error.
    cell->setID(QStringLiteral("Other"));
    EXPECT_EQ(cell->ID(), "GC1");

    // Binding another grid starts a new collection but keeps the counter.
    MSGrid other;
    b.rq.setGrid(&other);
    EXPECT_EQ(b.rq.Count(), 0);
    EXPECT_EQ(b.rq.Add()->ID(), "GC41");
}

TEST(GridCells, MaxControlHeightIsTheTallestEditor) {
    Bare b;
    QLineEdit a, c;
    a.resize(50, 21);
    c.resize(50, 27);
    b.rq.Add(std::nullopt, &a, nullptr, 0, -1);
    b.rq.Add(std::nullopt, &c, nullptr, 1, -1);
    // A cell without an editor must not upset the result: of 21, 27 and none, the answer is 27.
    b.rq.Add(std::nullopt, nullptr, nullptr, 2, -1);
    EXPECT_EQ(b.rq.MaxControlHeight(), 27);
}

TEST(GridRows, IndexesAndKeys) {
    Bare b; // one fixed row
    EXPECT_EQ(b.rq.IndexFromGridRow(1), 1);
    EXPECT_EQ(b.rq.GridRowFromIndex(1), 1);
    EXPECT_EQ(b.rq.GridRowFromIndex(0), 0);
    // Row keys count data rows from 0, so with one fixed row key 2 belongs to grid row 3 and key 0
    // to grid row 1. The keys are set while DataRows is still 0 and are kept when it becomes 3.
    b.rq.setRowKey(2, QStringLiteral("AC7"));
    b.rq.setRowKey(0, QStringLiteral("AC3"));
    b.rq.setDataRows(3);
    EXPECT_EQ(b.rq.RowKey(1), "");
    EXPECT_EQ(b.rq.KeyFromGridRow(0), ""); // heading
    EXPECT_EQ(b.rq.KeyFromGridRow(1), "AC3");
    EXPECT_EQ(b.rq.KeyFromGridRow(3), "AC7");
    EXPECT_EQ(b.rq.KeyFromGridRow(4), ""); // beyond DataRows
    EXPECT_EQ(b.rq.GridRowFromKey("AC7"), 3);
    EXPECT_EQ(b.rq.GridRowFromKey("ac7"), 0); // exact comparison
    EXPECT_EQ(b.rq.GridRowFromKey("AC9"), 0); // 0 is the heading row, not a data row
}

TEST(GridRows, DataRowsSwitchTheGridAndCaption) {
    Bare b;
    QLabel caption;
    b.rq.setCaption(&caption);
    b.rq.setDataRows(1);
    EXPECT_TRUE(b.rq.Enabled());
    EXPECT_TRUE(caption.isEnabled());
    b.rq.setDataRows(0);
    EXPECT_FALSE(b.rq.Enabled());
    EXPECT_FALSE(caption.isEnabled());
    // With manual enabling on, a new row count is stored but no longer switches the grid, which
    // stays disabled at 4 rows.
    b.rq.setManualEnable(true);
    b.rq.setDataRows(4);
    EXPECT_FALSE(b.rq.Enabled());
    EXPECT_EQ(b.rq.DataRows(), 4);
}

TEST(GridText, CellTextLeavesCursorAndFocusAlone) {
    Bare b;
    RecordingOwner owner;
    b.rq.setParent(&owner);
    b.rq.setDataRows(3);
    b.grid.setRow(2);
    b.grid.setCol(1);
    b.rq.setCurrentRow(2);
    b.rq.setCurrentCol(1);
    // Placing the cursor may have made callbacks; the log is emptied so that the check below
    // covers the text calls alone.
    owner.log.clear();
    b.rq.setCellText(3, 4, QStringLiteral("M16  "));
    EXPECT_EQ(b.grid.TextMatrix(3, 4), "M16  ");
    // The grid keeps the trailing spaces and reading through the helper drops them; leading spaces
    // stay, as " 45 " read back as " 45" shows.
    EXPECT_EQ(b.rq.CellText(3, 4), "M16");
    b.rq.setCurrent_CellText(QStringLiteral(" 45 "));
    EXPECT_EQ(b.rq.Current_CellText(), " 45");
    EXPECT_EQ(b.grid.Row(), 2);
    EXPECT_EQ(b.grid.Col(), 1);
    EXPECT_EQ(b.rq.CurrentRow(), 2);
    EXPECT_FALSE(b.rq.HasFocus()); // reading another grid's cells does not make it focused
    EXPECT_TRUE(owner.log.isEmpty());

    // While selection is allowed, setCellText leaves the cell as it was, so the earlier M16 is
    // still read.
    b.rq.setAllowSelection(true);
    b.rq.setCellText(3, 4, QStringLiteral("other"));
    EXPECT_EQ(b.rq.CellText(3, 4), "M16");
}

TEST(GridCells, KeyPermissionsFollowCaretAndList) {
    Bare b;
    QLineEdit text;
    QComboBox typed, list;
    typed.setEditable(true);
    list.addItems({"a", "b"});
    QCheckBox check;
    clsRQGridCell* t = b.rq.Add(std::nullopt, &text, nullptr, 0, -1);
    clsRQGridCell* cT = b.rq.Add(std::nullopt, &typed, nullptr, 1, -1);
    clsRQGridCell* cL = b.rq.Add(std::nullopt, &list, nullptr, 2, -1);
    clsRQGridCell* k = b.rq.Add(std::nullopt, &check, nullptr, 3, -1);
    clsRQGridCell* none = b.rq.Add(std::nullopt, nullptr, nullptr, 4, -1);

    text.setText("abc");
    // Left may leave the cell only from the start of the text and Right only from its end, unless
    // the whole text is selected. In the last case "bc" is selected and the caret ends behind the
    // c, yet Right is refused because the selection is only partial.
    const struct {
        int cursor, selFrom, selLen;
        bool left, right;
    } caret[] = {
        {3, -1, 0, false, true}, // after the third character
        {1, -1, 0, false, false}, {0, -1, 0, true, false},
        {0, 0, 3, true, true},   // all selected from the start
        {0, 1, 2, false, false}, // selected to the end but not from the start
    };
    for (const auto& c : caret) {
        // Setting the caret also drops the selection left by the case before; a selFrom of -1
        // means no new one is made.
        text.setCursorPosition(c.cursor);
        if (c.selFrom >= 0) text.setSelection(c.selFrom, c.selLen);
        EXPECT_EQ(t->AllowKeyLeft(), c.left) << c.cursor << " " << c.selFrom;
        EXPECT_EQ(t->AllowKeyRight(), c.right) << c.cursor << " " << c.selFrom;
    }
    typed.setEditText("xy");
    typed.lineEdit()->setCursorPosition(1);
    EXPECT_FALSE(cT->AllowKeyLeft());
    EXPECT_FALSE(cT->AllowKeyRight());
    EXPECT_TRUE(cT->AllowKeyF2());
    EXPECT_TRUE(cT->AllowKeyUp());
    EXPECT_TRUE(cL->AllowKeyLeft());
    EXPECT_TRUE(cL->AllowKeyRight());
    // F2 is allowed for the editors that take typed text, the line edit and the editable combo
    // box, and refused for the plain list, the check box and the cell without an editor.
    EXPECT_FALSE(cL->AllowKeyF2());
    for (clsRQGridCell* c : {t, cT, cL, k, none})
        EXPECT_TRUE(c->AllowKeyReturn());
    EXPECT_TRUE(t->AllowKeyF2());
    EXPECT_FALSE(k->AllowKeyF2());
    EXPECT_FALSE(none->AllowKeyF2());
    EXPECT_TRUE(k->AllowKeyLeft() && k->AllowKeyRight() && k->AllowKeyUp() && k->AllowKeyDown());
}

} // namespace
