#pragma once
// The map library: gridded terrain of Great Britain read from three data files in one
// folder, a 100 km window assembled around any point, and errors reported in the way
// the caller chose.
//
//   "GBBCAT.QWL"  records of 10 000 bytes, record s + 1 the category grid of square s
//   "GBBTOP.QWL"  the same for the topography bands
//   "UK10CAT.QWL" a heading line, then the 10 km category grid's 170 lines of at least
//                 110 characters, northernmost first
//
// Files are only ever read. A cell that is not a category (or topography band) of its
// file, and a 10 km line that is too short, make the read fail as a damaged file would.
#include "wind/maplib/MapGrids.h"

#include <QString>
#include <QtGlobal>

namespace maplib {

// Map types.
constexpr int CategoryMap = 0;
constexpr int TopographyMap = 1;
constexpr int LandSeaTownMap = 2;

// MapLastError codes.
constexpr quint16 NoMapError = 0;
constexpr quint16 CannotOpen = 10;
constexpr quint16 FileMissing = 23;
constexpr quint16 ReadFailure = 24;

constexpr qint64 RecordBytes = GridCells;

// The folder of the data files, ending with "/"; empty until set.
extern QString MapDataFolder;
// The code of the last data-file operation.
extern quint16 MapLastError;
// How errors are reported: 1 the error log window, 2 a message box (Ignore sets 0),
// anything else a warning sound only.
extern quint8 MapErrorMode;

// Where errors are shown; the widgets install the error log window and the system's sound.
class MapErrorSink {
public:
    virtual ~MapErrorSink() = default;
    virtual void showLog(const QString& line) = 0;
    virtual void beep() = 0;
};
// Not owned; null drops log lines and sounds.
void setMapErrorSink(MapErrorSink* sink);

bool SetMapDataFolder(const QString& folder);
// The category (map types 0 and 2) or topography (1) grid of the square with code square.
bool GBCkmBytes(CellGrid& grid, int mapType, int square);
// The 10 km category grid.
bool UK10Cat(Grid10& grid);
// The 100 km window of mapType data centred on the point x km east, y km north of the
// south-west corner of square (x, y 0..99): the point lies at window cell (50, 50).
// A point outside the square is refused (false, after a report).
bool CentreCKmBytes(CellGrid& grid, int mapType, int square, int x, int y);
// Copies into window the cells of source that fall in it when window cell (i, j) is
// source cell (i + dx, j + dy); other window cells are left alone.
void PlaceSquare(int dx, int dy, const CellGrid& source, CellGrid& window);
// The square grid at square position (e, n) taken from the 10 km grid, each 10 km cell
// over 10 x 10 cells.
CellGrid squareFrom10km(const Grid10& grid10, int e, int n);
// Reports text followed by " (", MapLastError and ")".
void ReportMapError(const QString& text);

// The file name each map type reads; empty for a map type that has none.
QString mapFileName(int mapType);
// The folder the program reads its map data from: the user's data folder's
// "Orlesk/MapData/", ending with "/".
QString defaultMapDataFolder();

} // namespace maplib
