#pragma once
// What a bar drawing draws on: lines, boxes, circles and text in the
// drawing's own pixels. One drawing code serves the screen (PainterCanvas)
// and the reports' recorded pages (PrintCanvas), so both show the same picture.
#include <optional>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>

class DrawingCanvas {
public:
    struct Pen {
        QRgb colour = 0xff000000;
        double width = 1; // pixels
        int style = 0;    // 0 solid, 1 dash, 2 dot
    };
    enum Align { AlignLeft, AlignCentre, AlignRight };

    virtual ~DrawingCanvas() = default;
    virtual void line(QPointF from, QPointF to, const Pen& pen) = 0;
    // A box or an ellipse inside box; filled when fill is given.
    virtual void rectangle(const QRectF& box, const Pen& pen, std::optional<QRgb> fill = std::nullopt) = 0;
    virtual void ellipse(const QRectF& box, const Pen& pen, std::optional<QRgb> fill = std::nullopt) = 0;
    // One line of text, its top at y; x is its left edge, centre or right edge.
    virtual void text(QPointF at, const QString& text, double heightPx, Align align, QRgb colour) = 0;
    // The width of text of that height, pixels.
    virtual double textWidth(const QString& text, double heightPx) const = 0;
};
