/*
 * Works out from a grid's scroll position, borders and scroll bars which rows and columns are
 * wholly in view, and scrolls a given one into view by the shorter way. The Ensure functions build
 * on the counts, which in turn repeat the single row or column test from the first one shown. Two
 * further functions compute pixel widths for columns and for the whole grid.
 */
#include "detailing/grid/basGrid.h"

#include "platform/grid/MSGrid.h"

#include <cmath>
#include <cstdlib>
#include <QFontMetricsF>
#include <QStyle>

namespace basGrid {

int GridBorderTwipsY(const MSGrid& grid) {
    return grid.BorderStyle() == 1 ? 1 : 0;
}
int GridBorderTwipsX(const MSGrid& grid) {
    return grid.BorderStyle() == 1 ? 1 : 0;
}

bool IsGridRowVisible(const MSGrid& grid, int row) {
    if (!grid.RowIsVisible(row)) return false;
    // The bottom border takes the last pixel line just as the top one does.
    int visibleBottom = grid.Top() + grid.Height() - GridBorderTwipsY(grid);
    if (grid.HasHorizontalScrollBar()) visibleBottom -= grid.HorizontalScrollBarHeight();
    // With Top 10, Height 100, a border of 1 and no scroll bar the visible bottom is 109: a row of
    // height 20 at position 78 ends at 109 and counts, one at 80 ends at 111 and does not.
    const int rowBottom = grid.Top() + GridBorderTwipsY(grid) + grid.RowPos(row) + grid.RowHeight(row);
    return rowBottom <= visibleBottom;
}

bool IsGridColVisible(const MSGrid& grid, int col) {
    if (!grid.ColIsVisible(col)) return false;
    int visibleRight = grid.Left() + grid.Width() - GridBorderTwipsX(grid);
    if (grid.HasVerticalScrollBar()) visibleRight -= grid.VerticalScrollBarWidth();
    const int colRight = grid.Left() + GridBorderTwipsX(grid) + grid.ColPos(col) + grid.ColWidth(col);
    return colRight <= visibleRight;
}

int GridVisibleRows(const MSGrid& grid) {
    int i = grid.TopRow();
    // The first row that fails the test ends the count.
    while (i < grid.Rows() && IsGridRowVisible(grid, i))
        ++i;
    return i - grid.TopRow();
}

int GridVisibleCols(const MSGrid& grid) {
    int i = grid.LeftCol();
    while (i < grid.Cols() && IsGridColVisible(grid, i))
        ++i;
    return i - grid.LeftCol();
}

void EnsureGridRowVisible(MSGrid& grid, int row) {
    if (IsGridRowVisible(grid, row)) return;
    const int n = GridVisibleRows(grid);
    // With top row 5 and 10 whole rows, row 16 is 11 from the top but 2 from the bottom, so the
    // top row becomes 16 - 10 + 1 = 7. Row 3 is 2 from the top and simply becomes the top row.
    const int toTop = std::abs(grid.TopRow() - row);
    const int toBottom = std::abs(grid.TopRow() + n - 1 - row);
    if (toBottom < toTop) {
        // A tall last row lets the grid scroll as far as the alignment needs.
        const int last = grid.Rows() - 1;
        const int h = grid.RowHeight(last);
        grid.setRowHeight(last, grid.Height());
        grid.setTopRow(row - n + 1);
        grid.setRowHeight(last, h);
    } else {
        grid.setTopRow(row);
    }
}

void EnsureGridColVisible(MSGrid& grid, int col) {
    if (IsGridColVisible(grid, col)) return;
    const int n = GridVisibleCols(grid);
    const int toLeft = std::abs(grid.LeftCol() - col);
    const int toRight = std::abs(grid.LeftCol() + n - 1 - col);
    if (toRight < toLeft) {
        const int last = grid.Cols() - 1;
        const int w = grid.ColWidth(last);
        grid.setColWidth(last, grid.Width());
        grid.setLeftCol(col - n + 1);
        grid.setColWidth(last, w);
    } else {
        grid.setLeftCol(col);
    }
}

int TextCellWidth(const MSGrid& grid, const QFont& font, const QString& text) {
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    const int line = grid.showGrid() ? 1 : 0;
    // A text 40.2 wide with a frame margin of 2 and grid lines on needs 41 + 6 + 1 = 48.
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + margins + line;
}

int ColumnsWidth(const MSGrid& grid) {
    int width = 2 * grid.frameWidth();
    for (int c = 0; c < grid.Cols(); ++c)
        width += grid.ColWidth(c);
    return width;
}

} // namespace basGrid
