/*
 * Draws lines, shapes and text on a borrowed QPainter, in the painter's own coordinates. Each
 * drawing call sets the pen, and the brush or font it needs, then draws; these stay set on the
 * painter afterwards. Text is measured and drawn with the same font, so widths match.
 */
#include "platform/drawing/PainterCanvas.h"

#include "platform/print/PrintFonts.h"

#include <QPainter>

namespace {
QFont fontOf(double heightPx) {
    PrintFontSpec fontSpec;
    fontSpec.name = QStringLiteral("Arial");
    QFont font = PrintFonts::font(fontSpec);
    // Rounds to whole pixels, at least 1, since Qt rejects a pixel size of zero: 11.5 gives 12,
    // 0.3 gives 1.
    font.setPixelSize(qMax(1, int(heightPx + 0.5)));
    return font;
}

Qt::PenStyle styleOf(int style) {
    return style == 1 ? Qt::DashLine : style == 2 ? Qt::DotLine : Qt::SolidLine;
}
} // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : m_painter(painter) {}

void PainterCanvas::usePen(const Pen& pen, std::optional<QRgb> fill) {
    QPen p(QColor::fromRgb(pen.colour), pen.width, styleOf(pen.style));
    // A non-cosmetic pen's width scales with the painter's transform.
    p.setCosmetic(false);
    m_painter.setPen(p);
    // Without a fill the brush is cleared, or the previous shape's would be used.
    m_painter.setBrush(fill ? QBrush(QColor::fromRgb(*fill)) : QBrush(Qt::NoBrush));
}

void PainterCanvas::line(QPointF from, QPointF to, const Pen& pen) {
    usePen(pen, std::nullopt);
    m_painter.drawLine(from, to);
}

void PainterCanvas::rectangle(const QRectF& box, const Pen& pen, std::optional<QRgb> fill) {
    usePen(pen, fill);
    m_painter.drawRect(box);
}

void PainterCanvas::ellipse(const QRectF& box, const Pen& pen, std::optional<QRgb> fill) {
    usePen(pen, fill);
    m_painter.drawEllipse(box);
}

void PainterCanvas::text(QPointF at, const QString& text, double heightPx, Align align, QRgb colour) {
    const QFont font = fontOf(heightPx);
    const QFontMetricsF fm(font, m_painter.device());
    const double width = fm.horizontalAdvance(text);
    const double x = align == AlignLeft ? at.x() : align == AlignCentre ? at.x() - width / 2 : at.x() - width;
    m_painter.setFont(font);
    m_painter.setPen(QColor::fromRgb(colour));
    // drawText takes the baseline, so the ascent is added to make at.y() the top of the text.
    m_painter.drawText(QPointF(x, at.y() + fm.ascent()), text);
}

double PainterCanvas::textWidth(const QString& text, double heightPx) const {
    return QFontMetricsF(fontOf(heightPx), m_painter.device()).horizontalAdvance(text);
}
