/*
 * Checks a grid widget that numbers rows and columns with the headings included, over a Qt table
 * whose own numbers start after the headings. With the single heading row a new grid has, grid row
 * 3 is table row 2, and the checks read the same cell through both numberings. Texts, cursor and
 * alignments are tried on a bare grid, while geometry, mouse, keys and batches need one laid out
 * in an exposed window, which Shown builds. Where the number of cursor events matters, a signal
 * spy counts them.
 */
#include "platform/grid/MSGrid.h"

#include <gtest/gtest.h>
#include <memory>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The window must stay declared before the grid, whose initializer uses it as parent. Nothing here
// deletes the grid itself.
struct Shown {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    MSGrid* grid = new MSGrid(window.get());

    Shown(int rows = 20, int cols = 3) {
        window->resize(400, 300);
        grid->setGeometry(10, 20, 300, 150);
        grid->setCols(cols);
        grid->setRows(rows);
        // Row 0, the heading, is sized too, so the pixel positions checked later follow from these
        // numbers and not from style defaults.
        for (int r = 0; r < grid->Rows(); ++r)
            grid->setRowHeight(r, 20);
        for (int c = 0; c < grid->Cols(); ++c)
            grid->setColWidth(c, 80);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Takes grid numbers and gives a point in the viewport, so clicks must go to the viewport.
    // Only cells outside the headings have a table index: with one heading row, (3, 2) becomes
    // index (2, 2).
    QPoint cellCentre(int r, int c) const {
        return grid->visualRect(grid->model()->index(r - grid->FixedRows(), c - grid->FixedCols())).center();
    }
};

TEST(MSGrid, StartsAsTheDesignerLeftIt) {
    MSGrid g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(g.BorderStyle(), 1);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.TextMatrix(0, 0), "");
    EXPECT_EQ(g.horizontalHeaderItem(1)->text(), ""); // no numbers in the heading
}

TEST(MSGrid, TextsOfHeadingsAndCellsByGridNumbers) {
    MSGrid g;
    g.setCols(3);
    g.setRows(4);
    g.setTextMatrix(0, 2, "Dim");
    g.setTextMatrix(3, 1, "120");
    EXPECT_EQ(g.horizontalHeaderItem(2)->text(), "Dim");
    EXPECT_EQ(g.item(2, 1)->text(), "120");
    EXPECT_EQ(g.TextMatrix(3, 1), "120");
    EXPECT_EQ(g.TextMatrix(9, 1), ""); // outside the grid
    g.setRow(3);
    g.setCol(1);
    EXPECT_EQ(g.Text(), "120");
    g.setText("130");
    EXPECT_EQ(g.TextMatrix(3, 1), "130");

    // Heading rows and columns move with FixedRows/FixedCols; the texts stay put.
    g.setFixedCols(1);
    g.setFixedRows(0);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(0, 2), "Dim");
    EXPECT_EQ(g.TextMatrix(3, 1), "130");
    // With no heading row and one heading column, grid cell (0, 2) is now table item (0, 1).
    EXPECT_EQ(g.item(0, 1)->text(), "Dim");
    g.Clear();
    EXPECT_EQ(g.TextMatrix(3, 1), "");
}

TEST(MSGrid, SettingRowOrColRaisesOneChangeEach) {
    MSGrid g;
    g.setCols(3);
    g.setRows(5);
    QSignalSpy spy(&g, &MSGrid::RowColChange);
    g.setRow(2);
    g.setRow(2); // same value
    g.setRow(9); // outside: ignored
    g.setCol(2);
    g.setRow(0); // a heading row can hold the cursor
    // Counted are the first setRow(2), setCol(2) and setRow(0).
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 2);
    // The table has no index for a heading cell, so its current index is empty while Row() still
    // says 0.
    EXPECT_FALSE(g.currentIndex().isValid());
    g.setRow(4);
    EXPECT_EQ(g.currentRow(), 3);
    EXPECT_EQ(g.currentColumn(), 2);
    g.setRows(3); // the cursor comes back inside without a change event
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(spy.count(), 4);
}

TEST(MSGrid, GeometryOfRowsAndScrolling) {
    Shown s;
    MSGrid* g = s.grid;
    EXPECT_EQ(g->RowHeight(0), 20);
    EXPECT_EQ(g->horizontalHeader()->height(), 20);
    EXPECT_EQ(g->RowPos(0), 0);
    EXPECT_EQ(g->RowPos(1), 20);
    EXPECT_EQ(g->RowPos(2), 40);
    EXPECT_EQ(g->ColPos(1), 80);
    EXPECT_TRUE(g->RowIsVisible(1));
    // Twenty rows of 20 need 400 pixels in a grid 150 high, while three columns of 80 fit in its
    // 300.
    EXPECT_FALSE(g->RowIsVisible(19));
    EXPECT_TRUE(g->HasVerticalScrollBar());
    EXPECT_FALSE(g->HasHorizontalScrollBar());
    EXPECT_EQ(g->TopRow(), 1);

    g->setTopRow(5);
    EXPECT_EQ(g->TopRow(), 5);
    // The heading stays in place, so the top row starts right below its 20 pixels.
    EXPECT_EQ(g->RowPos(5), 20);
    EXPECT_FALSE(g->RowIsVisible(4));
    EXPECT_TRUE(g->RowIsVisible(5));

    g->setRow(6);
    g->setCol(1);
    // Cell positions count the border of 1, which ColPos and RowPos leave out; without a border
    // the left edge is 80 again.
    EXPECT_EQ(g->CellLeft(), 1 + 80);
    EXPECT_EQ(g->CellTop(), 1 + 40);
    EXPECT_EQ(g->CellWidth(), 80);
    EXPECT_EQ(g->CellHeight(), 20);

    g->setRowHeight(6, 33);
    EXPECT_EQ(g->RowHeight(6), 33);
    // Heading 20, row 5 with 20, then row 6 with its new 33.
    EXPECT_EQ(g->RowPos(7), 20 + 20 + 33);
    g->setBorderStyle(0);
    EXPECT_EQ(g->CellLeft(), 80);
}

TEST(MSGrid, ClickAndKeysMoveTheCursor) {
    Shown s;
    MSGrid* g = s.grid;
    QSignalSpy spy(g, &MSGrid::RowColChange);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, s.cellCentre(3, 2));
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 2);
    // The click changes row and column together yet raises one event, where setRow and setCol
    // raise one each.
    EXPECT_EQ(spy.count(), 1);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->Row(), 4);
    EXPECT_EQ(spy.count(), 2);
    // Programmatic focus does not pick a cell of its own.
    g->setRow(0);
    spy.clear();
    g->clearFocus();
    g->setFocus();
    // Lets pending events run, so that a cursor change put off by the focus would still reach the
    // spy.
    QTest::qWait(0);
    EXPECT_EQ(g->Row(), 0);
    EXPECT_EQ(spy.count(), 0);
}

TEST(MSGrid, AlignmentsOfColumnsAndHeadings) {
    MSGrid g;
    g.setCols(3);
    g.setRows(3);
    g.setTextMatrix(1, 1, "a");
    g.setColAlignment(1, 1);
    g.setFixedAlignment(1, 2);
    // Written after the alignment was set, unlike "a", so both old and new cells must take it.
    g.setTextMatrix(2, 1, "b");
    EXPECT_EQ(g.ColAlignment(1), 1);
    EXPECT_EQ(g.FixedAlignment(1), 2);
    EXPECT_TRUE(g.item(0, 1)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(g.item(1, 1)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(g.horizontalHeaderItem(1)->textAlignment() & Qt::AlignHCenter);
}

// A batch only puts the layout off: when it ends (the outer one of two) the
// grid has its rows, texts, cursor, scroll range and picture exactly as
// writing the same rows one at a time leaves them, over cells old and new.
TEST(MSGrid, ABatchEndsWithTheGridAsWritingRowByRowLeavesIt) {
    const auto write = [](MSGrid& g) {
        g.setColAlignment(1, 1);
        g.setRows(200);
        // Rows() has to give 200 even inside a batch, or the loop would stop at the old count.
        for (int r = 1; r < g.Rows(); ++r) {
            g.setRowHeight(r, 22);
            for (int c = 0; c < g.Cols(); ++c)
                g.setTextMatrix(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
        }
        g.setRow(150);
        g.setCol(2);
    };
    Shown one, batched;
    // Gives both grids a cell that write() must replace; the rows from 20 on are new.
    for (Shown* s : {&one, &batched})
        s->grid->setTextMatrix(2, 1, "old");
    write(*one.grid);
    {
        MSGrid::Batch outer(*batched.grid);
        {
            MSGrid::Batch inner(*batched.grid);
            write(*batched.grid);
        }
    }
    MSGrid& g = *batched.grid;
    EXPECT_EQ(g.Rows(), 200);
    EXPECT_EQ(g.TextMatrix(2, 1), "2/1");
    EXPECT_EQ(g.item(149, 2)->text(), "150/2");
    EXPECT_TRUE(g.item(149, 1)->textAlignment() & Qt::AlignRight);
    ASSERT_NE(g.verticalHeaderItem(198), nullptr);
    EXPECT_EQ(g.verticalHeaderItem(198)->text(), ""); // no numbers in the heading
    EXPECT_EQ(g.currentIndex(), g.model()->index(149, 2));
    EXPECT_EQ(g.verticalScrollBar()->maximum(), one.grid->verticalScrollBar()->maximum());
    // Both grids are scrolled alike so that the pictures show the same rows, ones that write()
    // added.
    g.setTopRow(140);
    one.grid->setTopRow(140);
    EXPECT_EQ(g.grab().toImage(), one.grid->grab().toImage());
}

} // namespace
