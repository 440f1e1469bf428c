#pragma once
// A bar drawing's holes as the drawing object places them: the centres of the
// circles and of the open boxes (slots) drawn inside the bar.
#include "platform/catalogue/Catalogues.h"
#include "platform/drawing/DrawingCanvas.h"
#include "platform/drawing/SectionDrawing.h"

#include <QList>
#include <QPointF>

namespace drawingtest {

struct HoleCanvas : DrawingCanvas {
    QList<QPointF> circles, slots;
    void line(QPointF, QPointF, const Pen&) override {}
    void rectangle(const QRectF& box, const Pen&, std::optional<QRgb> fill) override {
        if (!fill) slots.append(box.center());
    }
    void ellipse(const QRectF& box, const Pen&, std::optional<QRgb>) override {
        circles.append(box.center());
    }
    void text(QPointF, const QString&, double, Align, QRgb) override {}
    double textWidth(const QString& text, double heightPx) const override {
        return text.size() * heightPx * 0.5;
    }
};

// Draws on a 1000 x 200 canvas with the loaded catalogues.
inline HoleCanvas drawn(SectionDrawing& d) {
    d.setRect(QRect(0, 0, 1000, 200));
    d.holeTypes = &Catalogues::holeTypes();
    d.sections = &Catalogues::sections();
    HoleCanvas canvas;
    d.draw(canvas);
    return canvas;
}

} // namespace drawingtest
