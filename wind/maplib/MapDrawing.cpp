#include "wind/maplib/MapDrawing.h"

#include "wind/maplib/ZORorIdi.h"

#include <QPainter>

namespace maplib {

QColor MapColour(int value, int mapType) {
    if (mapType == CategoryMap) {
        static const QColor colours[] = {{0, 0, 255},   {0, 255, 0}, {0, 128, 0},
                                         {255, 0, 255}, {255, 0, 0}, {128, 0, 0}};
        return value >= 0 && value <= 5 ? colours[value] : QColor(0, 0, 0);
    }
    if (mapType == TopographyMap) {
        struct Band {
            int upTo;
            QColor colour;
        };
        static const Band bands[] = {{0, {0, 0, 255}},    {1, {0, 128, 0}},    {3, {0, 192, 0}},
                                     {5, {0, 255, 0}},    {7, {64, 255, 64}},  {10, {128, 255, 0}},
                                     {12, {192, 255, 0}}, {15, {255, 255, 0}}, {20, {255, 192, 0}},
                                     {30, {255, 128, 0}}, {50, {255, 64, 0}},  {75, {255, 0, 0}},
                                     {100, {192, 0, 0}},  {255, {128, 0, 0}}};
        if (value < 0) return QColor(0, 0, 0);
        for (const Band& band : bands)
            if (value <= band.upTo) return band.colour;
        return QColor(0, 0, 0);
    }
    if (mapType == LandSeaTownMap) {
        if (value == 0) return QColor(0, 0, 255);
        if (value >= 1 && value <= 3) return QColor(0, 128, 0);
        if (value >= 4 && value <= 5) return QColor(255, 0, 0);
    }
    return QColor(0, 0, 0);
}

void PaintMap(QPainter& canvas, int scale, const CellGrid& grid, int mapType) {
    if (scale == 0) return;
    const int base = mapType == TopographyMap ? TopographyBase : CategoryBase;
    for (int j = GridSize - 1; j >= 0; --j)
        for (int i = 0; i < GridSize; ++i) {
            const int value = static_cast<unsigned char>(cell(grid, i, j)) - base;
            canvas.fillRect(i * scale, (GridSize - 1 - j) * scale, scale, scale, MapColour(value, mapType));
        }
}

void DrawKmGrid(QPainter& canvas, int scale, QPoint point) {
    int cx = 50 - point.x(), cy = 50 - point.y();
    if (cx < 0) cx += 100;
    if (cy < 0) cy += 100;
    const int rx = cx % 10, ry = cy % 10;
    const int full = GridSize * scale;
    QPen pen = canvas.pen();
    const qreal width = pen.widthF();
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    canvas.setPen(pen);
    for (int m = 0; m < 10; ++m) {
        const int y = (100 - ry - 10 * m) * scale, x = (rx + 10 * m) * scale;
        canvas.drawLine(0, y, full, y);
        canvas.drawLine(x, 0, x, full);
    }
    pen.setWidth(3);
    canvas.setPen(pen);
    canvas.drawLine(0, (100 - cy) * scale, full, (100 - cy) * scale);
    canvas.drawLine(cx * scale, 0, cx * scale, full);
    if (cx == 0) canvas.drawLine(full, 0, full, full);
    if (cy == 0) canvas.drawLine(0, full, full, full);
    pen.setWidthF(width);
    canvas.setPen(pen);
}

QString PadTo3(const QString& text) {
    if (text.size() == 1) return QStringLiteral("00") + text;
    if (text.size() == 2) return QStringLiteral("0") + text;
    return text;
}

} // namespace maplib
