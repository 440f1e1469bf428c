#pragma once
// A bar drawing on a QPainter (a window, an image): a drawing pixel is one
// device pixel of the painter.
#include "platform/drawing/DrawingCanvas.h"

class QPainter;

class PainterCanvas : public DrawingCanvas {
public:
    explicit PainterCanvas(QPainter& painter);
    void line(QPointF from, QPointF to, const Pen& pen) override;
    void rectangle(const QRectF& box, const Pen& pen, std::optional<QRgb> fill) override;
    void ellipse(const QRectF& box, const Pen& pen, std::optional<QRgb> fill) override;
    void text(QPointF at, const QString& text, double heightPx, Align align, QRgb colour) override;
    double textWidth(const QString& text, double heightPx) const override;

private:
    void usePen(const Pen& pen, std::optional<QRgb> fill);
    QPainter& m_painter;
};
