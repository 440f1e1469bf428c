#pragma once
// Drawing cell grids: the colour of a cell in each map type, a whole grid, the 10 km
// lines over a window, and the three-digit texts of a position.
#include "wind/maplib/MapGrids.h"

#include <QColor>
#include <QPoint>
#include <QString>

class QPainter;

namespace maplib {

QColor MapColour(int value, int mapType);
// Each cell a scale x scale square, north at the top; nothing when scale is 0.
void PaintMap(QPainter& canvas, int scale, const CellGrid& grid, int mapType);
// The 10 km lines and the 100 km square edges over a 100-cell window whose centre
// cell (50, 50) is the point (x, y) km of its square, in the painter's pen colour.
void DrawKmGrid(QPainter& canvas, int scale, QPoint point);
// "7" -> "007", "42" -> "042"; longer texts as they are.
QString PadTo3(const QString& text);

} // namespace maplib
