#pragma once
// Whether a grid row or column is wholly in view, and scrolling it into view.
// Lengths are pixels; the "Twips" names are kept for the callers' sake.
class MSGrid;
class QFont;
class QString;

namespace basGrid {

// The border around the grid: 1 with a single-line border, else 0.
int GridBorderTwipsY(const MSGrid& grid);
int GridBorderTwipsX(const MSGrid& grid);

// True when the row (column) is shown and ends inside the visible area, scroll bars left out.
bool IsGridRowVisible(const MSGrid& grid, int row);
bool IsGridColVisible(const MSGrid& grid, int col);

// Number of wholly visible rows (columns) from TopRow (LeftCol) on.
int GridVisibleRows(const MSGrid& grid);
int GridVisibleCols(const MSGrid& grid);

// Scrolls the least needed: a row below the view becomes the last wholly
// visible one, a row above it the top row.
void EnsureGridRowVisible(MSGrid& grid, int row);
void EnsureGridColVisible(MSGrid& grid, int col);

// The column width, in pixels, in which the grid shows text in font whole: the
// text's width to the fraction of a pixel, rounded up, with the cell's text
// margins and its grid line; a narrower cell elides the text.
int TextCellWidth(const MSGrid& grid, const QFont& font, const QString& text);

// The width, in pixels, at which the grid shows all its columns side by side.
int ColumnsWidth(const MSGrid& grid);

} // namespace basGrid
