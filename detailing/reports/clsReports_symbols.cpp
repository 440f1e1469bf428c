// Hole symbols on the running report's print control: sizes in pixels, so a
// symbol keeps its size whatever the control's unit. Each puts back the pen
// and fill it changed.
#include "detailing/reports/clsReports.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbError.h"

namespace {
// symbol() takes the kind as a plain int, so a value outside this list reaches its default case:
// no shape is drawn, though a requested centre cross still is.
enum Kind { kHole, kCounterformIn, kCounterformOut, kCompoundingBolt, kSlotHorizontal, kSlotVertical };

// Mode 3 means the position is in pixels and symbol() converts it; with 1 it is already in the
// control's own unit. Where a pixel is 15 units, a hole at x = 100 lands at 1500 by default, but a
// counterform at x = 100 stays at 100.
int defaultScaleMode(int kind) {
    return kind == kCounterformIn || kind == kCounterformOut ? 1 : 3;
}
} // namespace

// x and y are the symbol's centre. The position is converted first, then pen and fill are saved,
// the shape and the optional cross are drawn, and the saved settings go back.
void clsReports::symbol(int kind, double x, double y, const SymbolOptions& options) {
    if (!m_ActiveVSView)
        throw vb::Error(91, QStringLiteral("Object variable or With block variable not set"));
    PrintControl& c = *m_ActiveVSView;
    // Only 3 converts the position; another mode given by the caller leaves it as it is. The
    // symbol's size is scaled from pixels in either case.
    if (options.ScaleMode.value_or(defaultScaleMode(kind)) == 3) {
        x *= SmusPerPixelX();
        y *= SmusPerPixelY();
    }
    const int oldFillColor = c.BrushColor();
    const int oldFillStyle = c.BrushStyle();
    // Without a fill option the shape takes whatever fill the control has at that moment.
    if (options.FillColor) c.setBrushColor(*options.FillColor);
    if (options.FillStyle) c.setBrushStyle(*options.FillStyle);
    const int oldPenStyle = c.PenStyle();
    const int oldPenColor = c.PenColor();

    const double s = SmusPerPixelX();
    const double t = SmusPerPixelY();
    auto line = [&](double x1, double y1, double x2, double y2) { c.DrawLine(x1, y1, x2, y2); };
    // The upright arm reaches 31 pixels each way whatever the argument; only the level arm varies.
    // x and y are captured after their conversion, so they must not be scaled again here.
    auto cross = [&](double half) {
        line(x - half * s, y, x + half * s, y);
        line(x, y - 31 * s, x, y + 31 * s);
    };
    switch (kind) {
    case kHole:
        c.setPenColor(0);
        c.DrawCircle(x, y, 17 * s);
        break;
    case kCounterformIn:
    case kCounterformOut:
        c.setPenColor(0);
        c.setPenStyle(0);
        c.DrawCircle(x, y, 17 * s);
        // The diagonals run to the corners of the square around the circle, so they stick out: a
        // corner is about 24 pixels from the centre, the radius 17. One diagonal marks the out
        // kind, both mark the in kind.
        line(x - 17 * s, y - 17 * s, x + 17 * s, y + 17 * s);
        if (kind == kCounterformIn) line(x + 17 * s, y - 17 * s, x - 17 * s, y + 17 * s);
        line(x, y - 31 * s, x, y + 31 * s);
        break;
    case kCompoundingBolt:
        c.setPenColor(0);
        c.setPenStyle(0);
        line(x - 17 * s, y - 17 * s, x + 17 * s, y + 17 * s);
        line(x + 17 * s, y - 17 * s, x - 17 * s, y + 17 * s);
        break;
    case kSlotHorizontal:
        c.setPenColor(0);
        c.DrawRectangle(x - 18 * s, y - 12 * t, x + 18 * s, y + 12 * t);
        break;
    case kSlotVertical:
        c.DrawRectangle(x - 12 * s, y - 18 * t, x + 12 * s, y + 18 * t);
        break;
    default:
        break;
    }
    if (options.CrossCentres.value_or(false)) {
        // The upright slot is only 12 pixels to each side, so a level arm of 25 passes its edge by
        // 13, as the arm of 31 does on the level slot's 18.
        if (kind == kSlotVertical) {
            c.setPenColor(0);
            c.setPenStyle(0);
            cross(25);
        } else {
            cross(31);
        }
    }

    // The fill goes back only if an option changed it; the pen goes back for every kind, so a new
    // case may change it freely.
    if (options.FillColor) c.setBrushColor(oldFillColor);
    if (options.FillStyle) c.setBrushStyle(oldFillStyle);
    c.setPenStyle(oldPenStyle);
    c.setPenColor(oldPenColor);
}

void clsReports::hole(double dblX, double dblY, const SymbolOptions& options) {
    symbol(kHole, dblX, dblY, options);
}
void clsReports::CounterformIn(double dblX, double dblY, const SymbolOptions& options) {
    symbol(kCounterformIn, dblX, dblY, options);
}
void clsReports::CounterformOut(double dblX, double dblY, const SymbolOptions& options) {
    symbol(kCounterformOut, dblX, dblY, options);
}
void clsReports::CompoundingBolt(double dblX, double dblY, const SymbolOptions& options) {
    symbol(kCompoundingBolt, dblX, dblY, options);
}
void clsReports::SlotHorizontal(double dblX, double dblY, const SymbolOptions& options) {
    symbol(kSlotHorizontal, dblX, dblY, options);
}
void clsReports::SlotVertical(double dblX, double dblY, const SymbolOptions& options) {
    symbol(kSlotVertical, dblX, dblY, options);
}

// Both points are always in pixels, with no scale option as the symbols have. For a box they are
// opposite corners, and vntFilled counts only then.
void clsReports::DrawLine(double dblX1, double dblY1, double dblX2, double dblY2, int lngColor, bool vntBox,
                          bool vntFilled, std::optional<int> vntDrawStyle) {
    if (!m_ActiveVSView)
        throw vb::Error(91, QStringLiteral("Object variable or With block variable not set"));
    PrintControl& c = *m_ActiveVSView;
    const int oldPenStyle = c.PenStyle();
    if (vntDrawStyle) c.setPenStyle(*vntDrawStyle);
    const int oldPenColor = c.PenColor();
    const int oldFillColor = c.BrushColor();
    const int oldFillStyle = c.BrushStyle();
    const double x1 = dblX1 * SmusPerPixelX(), x2 = dblX2 * SmusPerPixelX();
    const double y1 = dblY1 * SmusPerPixelY(), y2 = dblY2 * SmusPerPixelY();
    c.setPenColor(lngColor);
    c.setBrushColor(lngColor);
    if (vntBox) {
        // The brush already has the line's colour, so style 0 gives a box filled in that colour
        // and style 1 only its outline.
        c.setBrushStyle(vntFilled ? 0 : 1);
        c.DrawRectangle(x1, y1, x2, y2);
    } else {
        c.DrawLine(x1, y1, x2, y2);
    }
    if (vntDrawStyle) c.setPenStyle(oldPenStyle);
    c.setPenColor(oldPenColor);
    c.setBrushColor(oldFillColor);
    c.setBrushStyle(oldFillStyle);
}
