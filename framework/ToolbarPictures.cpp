// The pictures of the main toolbars' standard buttons, drawn rather than shipped.
#include "framework/ToolbarPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>

namespace {

// The outline skips the top right corner and the polyline then draws the flap over the cut. With r
// at (3.5, 1.5), 9 wide, fold is 3.15, so the cut runs from (9.35, 1.5) to (12.5, 4.65). The
// painter keeps this pen and brush afterwards.
void pageOutline(QPainter& g, const QRectF& r, const QColor& fill) {
    const qreal fold = r.width() * 0.35;
    QPolygonF outline{r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold),
                      r.bottomRight(), r.bottomLeft()};
    g.setPen(QPen(QColor(70, 70, 70), 1));
    g.setBrush(fill);
    g.drawPolygon(outline);
    g.drawPolyline(QPolygonF{QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                             QPointF(r.right(), r.top() + fold)});
}

// Coordinates end in .5 so that a pen one unit wide fills whole pixels at scale 1 instead of
// smearing over two. The order matters: the body covers the foot of the upper sheet, and the lower
// sheet then covers part of the body.
void printer(QPainter& g) {
    g.setPen(QPen(QColor(60, 60, 60), 1));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(4.5, 1.5, 7, 5));
    g.setBrush(QColor(170, 170, 170));
    g.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
    g.setBrush(Qt::white);
    g.drawRect(QRectF(4.5, 10.5, 7, 4));
    g.setPen(QColor(40, 160, 40));
    g.drawPoint(QPointF(12.5, 8.5));
}

} // namespace

void ToolbarPictures::page(QPainter& g, const QRectF& r, const QColor& fill) {
    pageOutline(g, r, fill);
}

QPixmap ToolbarPictures::canvas(QSize size) {
    // Drawn at the screen's own pixels, so that a scaled screen shows the
    // pictures sharp rather than enlarged.
    const qreal ratio = qGuiApp ? qMax<qreal>(1, qGuiApp->devicePixelRatio()) : 1;
    // The size is in device pixels: 16 x 16 at a ratio of 1.5 gives 24 x 24. Setting the ratio
    // afterwards lets painters go on using the 16 x 16 coordinates.
    QPixmap p((QSizeF(size) * ratio).toSize());
    p.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, so it must be cleared before anything is drawn.
    p.fill(Qt::transparent);
    return p;
}

// Each case sets its own pen and brush, in coordinates of the 16 x 16 canvas. A number without a
// case returns the transparent canvas, not a null pixmap.
QPixmap ToolbarPictures::Picture(int button) {
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, true);
    switch (button) {
    case 1: // New
        pageOutline(g, QRectF(3.5, 1.5, 9, 13), Qt::white);
        break;
    case 2: { // Open
        g.setPen(QPen(QColor(120, 90, 20), 1));
        g.setBrush(QColor(240, 200, 80));
        g.drawPolygon(QPolygonF{QPointF(1.5, 3.5), QPointF(6.5, 3.5), QPointF(7.5, 5.5), QPointF(13.5, 5.5),
                                QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
        g.setBrush(QColor(255, 225, 120));
        // The front of the folder is drawn last, to lie over its back.
        g.drawPolygon(
            QPolygonF{QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
        break;
    }
    case 3: // Save
        g.setPen(QPen(QColor(20, 40, 90), 1));
        g.setBrush(QColor(50, 90, 170));
        g.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        g.setBrush(Qt::white);
        g.drawRect(QRectF(4.5, 1.5, 7, 5));
        g.setBrush(QColor(200, 200, 200));
        g.drawRect(QRectF(3.5, 9.5, 9, 5));
        break;
    case 5: // Print
        printer(g);
        break;
    case 6: // Print preview
        pageOutline(g, QRectF(1.5, 1.5, 9, 12), Qt::white);
        g.setPen(QPen(QColor(40, 40, 40), 1.6));
        // The lens is partly transparent, so the page's edge shows through it.
        g.setBrush(QColor(200, 230, 255, 200));
        g.drawEllipse(QPointF(9.5, 9), 3.6, 3.6);
        // The handle starts 2.7 right of and 2.7 below the lens's centre, about 3.8 away, just
        // outside the radius of 3.6.
        g.drawLine(QPointF(12.2, 11.7), QPointF(15, 14.5));
        break;
    case 7: // Printer setup
        printer(g);
        // printer() leaves its green pen set, so the badge needs a pen of its own.
        g.setPen(QPen(QColor(30, 30, 30), 1));
        g.setBrush(QColor(255, 220, 0));
        g.drawEllipse(QPointF(12, 12), 3.2, 3.2);
        break;
    case 9:
    case 10: { // Word output
        pageOutline(g, QRectF(2.5, 1.5, 10, 13), button == 9 ? Qt::white : QColor(235, 240, 255));
        // The letter drawn as strokes: a font for one glyph would cost start-up
        // more than the whole toolbar.
        g.setPen(QPen(QColor(30, 60, 160), 1.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        g.setBrush(Qt::NoBrush);
        g.drawPolyline(QPolygonF{QPointF(3.6, 5.5), QPointF(5.4, 12), QPointF(7.5, 7), QPointF(9.6, 12),
                                 QPointF(11.4, 5.5)});
        break;
    }
    default:
        break;
    }
    return p;
}
