// Whether rows and columns are wholly in view, and scrolling them into view.
#include "detailing/grid/basGrid.h"

#include "platform/grid/MSGrid.h"

#include <gtest/gtest.h>
#include <memory>
#include <QTest>

namespace {

// Heading 20 px, data rows 20 px, 4 rows wholly visible in 2 + 20 + 80 px.
class Scroll : public ::testing::Test {
protected:
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The window is this grid's parent and deletes it, so the raw pointer is not deleted here. The
    // window member must stay declared above, since this initialiser uses it.
    MSGrid* grid = new MSGrid(window.get());

    // Lays out the grid at fixed pixel sizes, so the tests can work out by hand which row ends
    // where. A failed ASSERT in here keeps the test body from running.
    void SetUp() override {
        window->resize(400, 300);
        grid->setCols(3);
        // Row 0 is the heading, which leaves data rows 1 to 30.
        grid->setRows(31);
        for (int r = 0; r < grid->Rows(); ++r)
            grid->setRowHeight(r, 20);
        for (int c = 0; c < grid->Cols(); ++c)
            grid->setColWidth(c, 60);
        grid->setGeometry(5, 7, 200, 2 + 20 + 80);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

TEST_F(Scroll, BorderIsOnePixelOrNone) {
    EXPECT_EQ(basGrid::GridBorderTwipsY(*grid), 1);
    EXPECT_EQ(basGrid::GridBorderTwipsX(*grid), 1);
    grid->setBorderStyle(0);
    EXPECT_EQ(basGrid::GridBorderTwipsY(*grid), 0);
    EXPECT_EQ(basGrid::GridBorderTwipsX(*grid), 0);
}

TEST_F(Scroll, RowsEndingOnTheBottomEdgeCountAsVisible) {
    EXPECT_TRUE(basGrid::IsGridRowVisible(*grid, 0));
    // The top border takes 1 px, the heading 20 and rows 1 to 4 take 80, so row 4 ends at 101,
    // where the bottom border of the 102 px grid begins.
    EXPECT_TRUE(basGrid::IsGridRowVisible(*grid, 4)); // ends exactly on the edge
    EXPECT_FALSE(basGrid::IsGridRowVisible(*grid, 5));
    // The heading is in view but not counted: these are rows 1 to 4.
    EXPECT_EQ(basGrid::GridVisibleRows(*grid), 4);
    grid->setRowHeight(4, 21); // one pixel under the edge
    EXPECT_FALSE(basGrid::IsGridRowVisible(*grid, 4));
    EXPECT_EQ(basGrid::GridVisibleRows(*grid), 3);
}

TEST_F(Scroll, AHorizontalScrollBarHidesRows) {
    // The columns now need 60 + 60 + 300 = 420 px in a grid 200 px wide.
    grid->setColWidth(2, 300);
    QApplication::processEvents();
    ASSERT_TRUE(grid->HasHorizontalScrollBar());
    // The bar's height depends on the widget style, so the count is read and not fixed. With row 1
    // on top, the count is also the number of the last whole row.
    const int visible = basGrid::GridVisibleRows(*grid);
    EXPECT_LT(visible, 4);
    EXPECT_TRUE(basGrid::IsGridRowVisible(*grid, visible));
    EXPECT_FALSE(basGrid::IsGridRowVisible(*grid, visible + 1));
    EXPECT_FALSE(basGrid::IsGridColVisible(*grid, 2));
    EXPECT_TRUE(basGrid::IsGridColVisible(*grid, 1));
}

TEST_F(Scroll, EverythingVisibleCountsToTheLastRow) {
    grid->setRows(4);
    // Rows 1 to 3 fill only part of the space: 4 - 1 = 3 rows are counted, not the 4 that would
    // fit.
    EXPECT_EQ(basGrid::GridVisibleRows(*grid), grid->Rows() - grid->TopRow());
}

TEST_F(Scroll, EnsuringRowsScrollsTheLeastNeeded) {
    basGrid::EnsureGridRowVisible(*grid, 3); // already in view
    EXPECT_EQ(grid->TopRow(), 1);
    basGrid::EnsureGridRowVisible(*grid, 5); // one below: moves by one row
    EXPECT_EQ(grid->TopRow(), 2);
    EXPECT_TRUE(basGrid::IsGridRowVisible(*grid, 5));
    EXPECT_FALSE(basGrid::IsGridRowVisible(*grid, 6));
    // With four rows in view, row 20 comes last when the top row is 20 - 4 + 1 = 17.
    basGrid::EnsureGridRowVisible(*grid, 20); // far below: the last wholly visible row
    EXPECT_EQ(grid->TopRow(), 17);
    EXPECT_EQ(grid->RowHeight(30), 20);       // the last row's height is back
    basGrid::EnsureGridRowVisible(*grid, 12); // above: the top row
    EXPECT_EQ(grid->TopRow(), 12);
    basGrid::EnsureGridRowVisible(*grid, 30);
    EXPECT_EQ(grid->TopRow(), 27);
    EXPECT_TRUE(basGrid::IsGridRowVisible(*grid, 30));
}

TEST_F(Scroll, OneVisibleRowAlignsEitherWay) {
    // 25 px below the heading hold one whole row and 5 px of the next. Top and bottom alignment
    // then give the same top row.
    grid->setGeometry(5, 7, 200, 2 + 20 + 25);
    QApplication::processEvents();
    ASSERT_EQ(basGrid::GridVisibleRows(*grid), 1);
    basGrid::EnsureGridRowVisible(*grid, 9);
    EXPECT_EQ(grid->TopRow(), 9);
    basGrid::EnsureGridRowVisible(*grid, 3);
    EXPECT_EQ(grid->TopRow(), 3);
}

TEST_F(Scroll, ColumnsScrollLikeRows) {
    grid->setCols(12);
    for (int c = 0; c < 12; ++c)
        grid->setColWidth(c, 60);
    QApplication::processEvents();
    EXPECT_FALSE(basGrid::IsGridColVisible(*grid, 4));
    // Column 6 in view and column 7 not means the grid stopped as soon as column 6 fitted on the
    // right.
    basGrid::EnsureGridColVisible(*grid, 6);
    EXPECT_TRUE(basGrid::IsGridColVisible(*grid, 6));
    EXPECT_FALSE(basGrid::IsGridColVisible(*grid, 7));
    EXPECT_EQ(grid->ColWidth(11), 60);
    basGrid::EnsureGridColVisible(*grid, 1);
    EXPECT_EQ(grid->LeftCol(), 1);
}

} // namespace
