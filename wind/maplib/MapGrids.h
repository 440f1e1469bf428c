#pragma once
// The cell grids of the map library. A square grid is 100 x 100 cells of 1 km, one
// character each: cell (i, j), i east and j north, is character j x 100 + i, so the
// southern row comes first. A category cell is '0' + category (0 sea, 1 to 3 country,
// 4 and 5 town); a topography cell is '(' + band (altitude in tens of metres).
// The 10 km grid is 170 rows (0 southernmost) of 110 columns (0 westernmost); row r
// and column c cover northings (r - 40) x 10 km and eastings (c - 20) x 10 km from
// the grid's false origin.
#include <array>

namespace maplib {

constexpr int GridSize = 100;
constexpr int GridCells = GridSize * GridSize;
using CellGrid = std::array<char, GridCells>;

constexpr int Grid10Rows = 170;
constexpr int Grid10Columns = 110;
constexpr int Grid10RowOffset = 40;    // row of northing index 0
constexpr int Grid10ColumnOffset = 20; // column of easting index 0
using Grid10 = std::array<std::array<char, Grid10Columns>, Grid10Rows>;

constexpr char CategoryBase = '0';
constexpr char TopographyBase = '(';
constexpr int MaxCategory = 5;

inline char& cell(CellGrid& grid, int i, int j) {
    return grid[j * GridSize + i];
}
inline char cell(const CellGrid& grid, int i, int j) {
    return grid[j * GridSize + i];
}

} // namespace maplib
