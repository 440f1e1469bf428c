#pragma once
// The pictures of the buttons both main windows' toolbars share: 1 New,
// 2 Open, 3 Save, 5 Print, 6 Print Preview, 7 Printer Setup, 9 Output to
// Word, 10 Output to Word Document File (16 x 16; empty for any other).
#include <QColor>
#include <QPixmap>
#include <QSize>

class QPainter;
class QRectF;

class ToolbarPictures {
public:
    static QPixmap Picture(int button);
    // A clear picture of that size (in the window's pixels) to draw a button's
    // picture on, at the screen's scale.
    static QPixmap canvas(QSize size = QSize(16, 16));
    // A page with a folded corner, for pictures of documents.
    static void page(QPainter& g, const QRectF& r, const QColor& fill = Qt::white);
};
