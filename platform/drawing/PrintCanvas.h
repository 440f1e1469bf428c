#pragma once
// A bar drawing on the print control's recorded page: drawing pixels are the
// control's report pixels (PixelUnit / 360 x TwipsPerPixel twips each). The
// control's pen, fill and font are put back after every call.
#include "platform/drawing/DrawingCanvas.h"

class PrintControl;

class PrintCanvas : public DrawingCanvas {
public:
    explicit PrintCanvas(PrintControl& control);
    // Twips per drawing pixel across and down.
    double twipsPerPixelX() const { return m_sx; }
    double twipsPerPixelY() const { return m_sy; }

    void line(QPointF from, QPointF to, const Pen& pen) override;
    void rectangle(const QRectF& box, const Pen& pen, std::optional<QRgb> fill) override;
    void ellipse(const QRectF& box, const Pen& pen, std::optional<QRgb> fill) override;
    void text(QPointF at, const QString& text, double heightPx, Align align, QRgb colour) override;
    double textWidth(const QString& text, double heightPx) const override;

private:
    struct Saved;
    void shape(bool ellipse, const QRectF& box, const Pen& pen, std::optional<QRgb> fill);
    double points(double heightPx) const;
    PrintControl& m_control;
    double m_sx, m_sy;
};
