/*
 * Draws on a print control by scaling drawing pixels to twips, with one factor across and one
 * down, fixed at construction. The drawing calls hold a Saved object while they change the
 * control's pen, brush or font, so the caller's settings return afterwards. Measuring text changes
 * only the font and puts it back itself.
 */
#include "platform/drawing/PrintCanvas.h"

#include "platform/print/PrintControl.h"

namespace {
int colourOf(QRgb rgb) {
    return PrintControl::colorOf(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
} // namespace

// The control's drawing settings, put back when the call is done.
struct PrintCanvas::Saved {
    PrintControl& c;
    int penColour, penStyle, brushColour, brushStyle, textColour;
    double penWidth, fontSize;
    bool bold;
    QString fontName;
    // Reads the settings as they are now, so it must be constructed before a method changes any of
    // them.
    explicit Saved(PrintControl& control)
        : c(control), penColour(c.PenColor()), penStyle(c.PenStyle()), brushColour(c.BrushColor()),
          brushStyle(c.BrushStyle()), textColour(c.TextColor()), penWidth(c.PenWidth()),
          fontSize(c.FontSize()), bold(c.FontBold()), fontName(c.FontName()) {}
    ~Saved() {
        c.setPenColor(penColour);
        c.setPenStyle(penStyle);
        c.setPenWidth(penWidth);
        c.setBrushColor(brushColour);
        c.setBrushStyle(brushStyle);
        c.setTextColor(textColour);
        c.setFontName(fontName);
        c.setFontSize(fontSize);
        c.setFontBold(bold);
    }
};

// With a PixelUnit of 360 and 15 twips per pixel the factor is 15, so 10 drawing pixels become 150
// twips. Later changes to the control's units are not followed.
PrintCanvas::PrintCanvas(PrintControl& control)
    : m_control(control), m_sx(control.PixelUnit() / 360.0 * control.TwipsPerPixelX()),
      m_sy(control.PixelUnit() / 360.0 * control.TwipsPerPixelY()) {}

void PrintCanvas::line(QPointF from, QPointF to, const Pen& pen) {
    Saved saved(m_control);
    m_control.setPenColor(colourOf(pen.colour));
    m_control.setPenStyle(pen.style);
    m_control.setPenWidth(pen.width * m_sx);
    m_control.DrawLine(from.x() * m_sx, from.y() * m_sy, to.x() * m_sx, to.y() * m_sy);
}

// The shared body of rectangle and ellipse. Pen width takes the horizontal factor, even where the
// vertical one differs.
void PrintCanvas::shape(bool ellipse, const QRectF& box, const Pen& pen, std::optional<QRgb> fill) {
    Saved saved(m_control);
    m_control.setPenColor(colourOf(pen.colour));
    m_control.setPenStyle(pen.style);
    m_control.setPenWidth(pen.width * m_sx);
    // Style 0 fills and 1 leaves the shape empty; the brush colour then goes unused.
    m_control.setBrushStyle(fill ? 0 : 1);
    if (fill) m_control.setBrushColor(colourOf(*fill));
    const double x1 = box.left() * m_sx, y1 = box.top() * m_sy, x2 = box.right() * m_sx,
                 y2 = box.bottom() * m_sy;
    if (ellipse)
        m_control.DrawEllipse(x1, y1, x2, y2);
    else
        m_control.DrawRectangle(x1, y1, x2, y2);
}

void PrintCanvas::rectangle(const QRectF& box, const Pen& pen, std::optional<QRgb> fill) {
    shape(false, box, pen, fill);
}

void PrintCanvas::ellipse(const QRectF& box, const Pen& pen, std::optional<QRgb> fill) {
    shape(true, box, pen, fill);
}

double PrintCanvas::points(double heightPx) const {
    // A font's em is about 1.15 of its line of capitals and descenders.
    return qMax(1.0, heightPx * m_sy / 20.0);
}

void PrintCanvas::text(QPointF at, const QString& text, double heightPx, Align align, QRgb colour) {
    Saved saved(m_control);
    m_control.setFontName(QStringLiteral("Arial"));
    m_control.setFontBold(false);
    m_control.setFontSize(points(heightPx));
    m_control.setTextColor(colourOf(colour));
    // Measured after the font is set, because TextWidth uses the control's current font. The width
    // is in twips, like x below.
    const double width = m_control.TextWidth(text);
    double x = at.x() * m_sx;
    if (align == AlignCentre) x -= width / 2;
    if (align == AlignRight) x -= width;
    m_control.TextAt(x, at.y() * m_sy, text);
}

// Const for this object, yet it changes the control's font for the measurement, so the three font
// settings are put back before returning.
double PrintCanvas::textWidth(const QString& text, double heightPx) const {
    const QString name = m_control.FontName();
    const double size = m_control.FontSize();
    const bool bold = m_control.FontBold();
    m_control.setFontName(QStringLiteral("Arial"));
    m_control.setFontBold(false);
    m_control.setFontSize(points(heightPx));
    // Back from twips to drawing pixels: 600 twips at 15 per pixel are 40.
    const double width = m_control.TextWidth(text) / m_sx;
    m_control.setFontName(name);
    m_control.setFontSize(size);
    m_control.setFontBold(bold);
    return width;
}
