#include "platform/drawing/SectionDrawing.h"

#include "platform/catalogue/PunchedHole.h"
#include "platform/drawing/PainterCanvas.h"
#include "platform/drawing/PrintCanvas.h"
#include "platform/print/PrintControl.h"

#include <algorithm>
#include <cmath>
#include <QPainter>

namespace {
constexpr QRgb kInk = 0xff000000;
constexpr QRgb kDimension = 0xff404040;
constexpr QRgb kDatum = 0xff808080;
constexpr QRgb kPaper = 0xffffffff;
constexpr QRgb kFormed = 0xff0050a0;

using Symbol = SectionDrawingSymbol;

// The section's proportions: the family's, or a plain channel's.
SectionDrawingFamily::Proportions proportionsOf(const SectionDrawing& d) {
    return d.Family && d.Family->proportions ? d.Family->proportions(d) : SectionDrawingFamily::Proportions{};
}

Symbol symbolOf(const SectionDrawing& d, const SectionDrawingHole& h) {
    return d.Family && d.Family->symbol ? d.Family->symbol(d, h) : Symbol::Round;
}

// Slots by their punch codes ("S5" a 54 x 14 slot, "V2" upright); round otherwise.
Symbol symbolOfPunch(const QString& shape) {
    return shape.startsWith(QLatin1Char('S')) || shape.startsWith(QLatin1Char('V')) ? Symbol::Slot
                                                                                    : Symbol::Round;
}

QString number(qint64 mm) {
    return QString::number(mm);
}

// Passes on what lies across [left, right]: lines cut at the two edges, boxes
// cut to them, circles whose middle lies outside dropped; text as it comes.
class ClippedCanvas : public DrawingCanvas {
public:
    ClippedCanvas(DrawingCanvas& to, double left, double right) : m_to(to), m_left(left), m_right(right) {}
    void line(QPointF a, QPointF b, const Pen& pen) override {
        if (std::max(a.x(), b.x()) < m_left || std::min(a.x(), b.x()) > m_right) return;
        // Each end outside is moved along the line to the edge it crossed,
        // keeping the line's direction.
        auto at = [&](double x) {
            return QPointF(x, a.y() + (x - a.x()) / (b.x() - a.x()) * (b.y() - a.y()));
        };
        auto inside = [&](QPointF p) {
            return p.x() < m_left ? at(m_left) : p.x() > m_right ? at(m_right) : p;
        };
        m_to.line(inside(a), inside(b), pen);
    }
    void rectangle(const QRectF& box, const Pen& pen, std::optional<QRgb> fill = std::nullopt) override {
        const double l = std::max(box.left(), m_left), r = std::min(box.right(), m_right);
        if (r <= l) return;
        m_to.rectangle(QRectF(l, box.top(), r - l, box.height()), pen, fill);
    }
    void ellipse(const QRectF& box, const Pen& pen, std::optional<QRgb> fill = std::nullopt) override {
        if (box.center().x() < m_left || box.center().x() > m_right) return;
        m_to.ellipse(box, pen, fill);
    }
    void text(QPointF at, const QString& text, double heightPx, Align align, QRgb colour) override {
        m_to.text(at, text, heightPx, align, colour);
    }
    double textWidth(const QString& text, double heightPx) const override {
        return m_to.textWidth(text, heightPx);
    }

private:
    DrawingCanvas& m_to;
    double m_left, m_right;
};

const char* const kSegmentNames[] = {"left overhang", "span 1-2", "span 2-3", "span 3-4", "right overhang"};
} // namespace

int SectionDrawing::DrawnDatum() const {
    // A compound bar has no datum tabs to go back with: it is always drawn whole.
    if (Compound || ShownDatum < 1 || ShownDatum > 5 || SegmentLength[size_t(ShownDatum - 1)] <= 0) return 0;
    return ShownDatum;
}

std::pair<double, double> SectionDrawing::shownSpan() const {
    const double total = double(totalLength());
    if (DrawnDatum() == 0) return {0.0, total};
    double from = 0;
    for (int i = 0; i < ShownDatum - 1; ++i)
        from += qMax(0, SegmentLength[size_t(i)]);
    return {from, from + SegmentLength[size_t(ShownDatum - 1)]};
}

qint64 SectionDrawing::totalLength() const {
    qint64 total = 0;
    for (qint32 s : SegmentLength)
        total += qMax(0, s);
    return total;
}

double SectionDrawing::holeOffset(const SectionDrawingHole& hole) const {
    const double total = double(totalLength());
    double base = 0;
    double sign = hole.LeftOrRight == 0 ? -1 : 1;
    // A hole in a formed end stands at its distance from that end, whatever
    // its side: the side says which way the end is formed, not which way the
    // distance runs. Such holes carry datum 0 when generated and 7 when typed
    // or read from a transfer file.
    if (hole.Position == 1 || hole.Position == 2) {
        if (hole.Datum == 0 || hole.Datum == 7) {
            const double fromEnd = double(hole.Dimension);
            return std::clamp(hole.Position == 2 ? total - fromEnd : fromEnd, 0.0, total);
        }
    }
    switch (hole.Datum) {
    case 0: // no datum: from the left end
        sign = 1;
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        for (int i = 0; i <= hole.Datum - 2; ++i)
            base += qMax(0, SegmentLength[size_t(i)]);
        break;
    case 6:
        base = total;
        break;
    default:
        break;
    }
    return std::clamp(base + sign * double(hole.Dimension), 0.0, total);
}

void SectionDrawing::draw(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    PainterCanvas canvas(painter);
    draw(canvas);
    painter.restore();
}

void SectionDrawing::draw(PrintControl& control) const {
    PrintCanvas canvas(control);
    draw(canvas);
    control.setCurrentY(Bottom * canvas.twipsPerPixelY());
    control.setCurrentX(control.MarginLeft());
}

void SectionDrawing::draw(DrawingCanvas& target) const {
    const double W = Right - Left, H = Bottom - Top;
    if (W < 20 || H < 20) return;
    const qint64 total = totalLength();
    // One segment shown: it spans the width and the rest is cut off at its datums.
    const auto [v0, v1] = shownSpan();
    const bool part = v0 > 0 || v1 < double(total);

    // Bands from the top: title, segment lengths, datum names, the bar,
    // supports and end notes, the overall length.
    const double th = std::clamp(H * 0.085, 6.0, 60.0);
    const double pad = std::max(2.0, th * 0.3);
    const double x0 = Left + pad, x1 = Right - pad;
    const double titleY = Top + pad * 0.5;
    const double dimTextY = titleY + th * 1.25;
    const double dimLineY = dimTextY + th * 1.15;
    const double barTop = dimLineY + th * 1.1;
    const double barBottom = Bottom - pad - th * 3.0;
    if (barBottom - barTop < 4) return;
    const double band = barBottom - barTop;
    const double sx = v1 > v0 ? (x1 - x0) / (v1 - v0) : 0;
    const SectionDrawingFamily::Proportions p = proportionsOf(*this);
    const double sy = band / p.web;
    const double lipBand = std::clamp(p.lip * sy, 2.0, band * 0.18);
    auto xAt = [&](double mm) { return x0 + (mm - v0) * sx; };
    auto inView = [&](double x, double margin) { return x >= x0 - margin && x <= x1 + margin; };
    ClippedCanvas canvas(target, part ? x0 : double(Left), part ? x1 : double(Right));
    // Where the bar's ends are drawn: off the picture when a segment is shown.
    const double bx0 = xAt(0), bx1 = xAt(double(total));
    auto clampText = [&](double centre, const QString& text) {
        const double w = canvas.textWidth(text, th);
        return std::clamp(centre, x0 + w / 2, x1 - w / 2);
    };
    const DrawingCanvas::Pen outline{kInk, std::max(1.0, th * 0.12), 0};
    const DrawingCanvas::Pen thin{kInk, std::max(0.5, th * 0.06), 0};
    const DrawingCanvas::Pen dimPen{kDimension, std::max(0.5, th * 0.06), 0};
    const DrawingCanvas::Pen datumPen{kDatum, std::max(0.5, th * 0.06), 1};

    // Title.
    QString title = SecRef.isEmpty() ? QStringLiteral("Bar") : SecRef;
    if (Compound) title += QStringLiteral("  compound");
    if (ExtendedRange) title += QStringLiteral("  extended range");
    if (FireSlots) title += QStringLiteral("  fire slots");
    if (Family && Family->flangeAngleInTitle)
        title +=
            QStringLiteral("  flange %1%2").arg(FlangeAngle > 0 ? "+" : "").arg(FlangeAngle) + QChar(0xB0);
    canvas.text({x0, titleY}, title, th, DrawingCanvas::AlignLeft, kInk);

    // Datum points in use and the segment lengths between them.
    std::array<double, 6> at{};
    for (size_t i = 1; i < 6; ++i)
        at[i] = at[i - 1] + qMax(0, SegmentLength[i - 1]);
    const bool leftOverhang = Overhang == 1 || Overhang == 3 || SegmentLength[0] > 0;
    const bool rightOverhang = Overhang == 2 || Overhang == 3 || SegmentLength[4] > 0;
    const int points = 2 + std::clamp(SpanType, 0, 2);
    QList<std::pair<double, QString>> datums;
    if (leftOverhang) datums.append({0, QStringLiteral("LOH")});
    for (int i = 0; i < points; ++i)
        datums.append({at[size_t(i) + 1], QString::number(i + 1)});
    if (rightOverhang) datums.append({double(total), QStringLiteral("ROH")});
    if (part)
        datums.removeIf([&](const std::pair<double, QString>& d) { return !inView(xAt(d.first), 0.5); });
    for (size_t i = 0; i < 5; ++i) {
        if (SegmentLength[i] <= 0) continue;
        const double a = xAt(at[i]), b = xAt(at[i + 1]);
        if (b <= x0 + 0.5 || a >= x1 - 0.5) continue;
        canvas.line({a, dimLineY}, {b, dimLineY}, dimPen);
        canvas.line({a, dimLineY - th * 0.3}, {a, dimLineY + th * 0.3}, dimPen);
        canvas.line({b, dimLineY - th * 0.3}, {b, dimLineY + th * 0.3}, dimPen);
        const QString text = number(SegmentLength[i]);
        if (canvas.textWidth(text, th) < (b - a) * 1.6 || i == 1)
            canvas.text({clampText((a + b) / 2, text), dimTextY}, text, th, DrawingCanvas::AlignCentre,
                        kDimension);
    }
    // Datum names beside their lines; an end's name gives way to a datum
    // point's where they would run into each other.
    const double labelH = th * 0.8;
    QList<QRectF> labels;
    for (const auto& [mm, name] : datums) {
        const double x = xAt(mm);
        canvas.line({x, dimLineY}, {x, barBottom + th * 0.2}, datumPen);
        const double w = canvas.textWidth(name, labelH);
        labels.append(QRectF(std::clamp(x + th * 0.15, x0, x1 - w), dimLineY + th * 0.1, w, labelH));
    }
    const auto isEnd = [&](qsizetype i) {
        return datums[i].second == QLatin1String("LOH") || datums[i].second == QLatin1String("ROH");
    };
    // Datum points close together (a span of little or no length) keep their
    // names side by side; one with no room left beside the one before is dropped.
    QList<bool> shown(datums.size(), true);
    qsizetype before = -1;
    for (qsizetype i = 0; i < datums.size(); ++i) {
        if (isEnd(i)) continue;
        if (before >= 0 && labels[i].left() < labels[before].right() + th * 0.2) {
            labels[i].moveLeft(labels[before].right() + th * 0.2);
            shown[i] = labels[i].right() <= x1;
        }
        if (shown[i]) before = i;
    }
    for (qsizetype i = 0; i < datums.size(); ++i) {
        bool clear = shown[i];
        for (qsizetype j = 0; j < labels.size() && isEnd(i) && clear; ++j)
            if (j != i && shown[j] && labels[j].adjusted(-th * 0.2, 0, th * 0.2, 0).intersects(labels[i]))
                clear = false;
        if (clear)
            canvas.text(labels[i].topLeft(), datums[i].second, labelH, DrawingCanvas::AlignLeft, kDatum);
    }

    // The bar: its outline with formed ends, its flanges' lips, a compound seam.
    const double kIn = band * 0.12;
    auto inset = [&](int crimpend) { return crimpend == 1 ? kIn : crimpend == 2 ? -kIn : 0.0; };
    const double leftZone = CrimpendLeft ? xAt(std::min<double>(CrimpendLeftLength, double(total) / 2)) : bx0;
    const double rightZone =
        CrimpendRight ? xAt(double(total) - std::min<double>(CrimpendRightLength, double(total) / 2)) : bx1;
    const double li = inset(CrimpendLeft), ri = inset(CrimpendRight);
    canvas.line({bx0, barTop + li}, {leftZone, barTop}, outline);
    canvas.line({leftZone, barTop}, {rightZone, barTop}, outline);
    canvas.line({rightZone, barTop}, {bx1, barTop + ri}, outline);
    canvas.line({bx0, barBottom - li}, {leftZone, barBottom}, outline);
    canvas.line({leftZone, barBottom}, {rightZone, barBottom}, outline);
    canvas.line({rightZone, barBottom}, {bx1, barBottom - ri}, outline);
    canvas.line({bx0, barTop + li}, {bx0, barBottom - li}, outline);
    canvas.line({bx1, barTop + ri}, {bx1, barBottom - ri}, outline);
    // Where the shown segment cuts the bar, a break mark across it.
    auto breakMark = [&](double x) {
        const double z = std::max(2.0, th * 0.35), mid = barTop + band / 2;
        const QPointF zigzag[] = {{x, barTop - z},        {x, mid - z}, {x + z, mid - z * 0.3},
                                  {x - z, mid + z * 0.3}, {x, mid + z}, {x, barBottom + z}};
        for (size_t i = 0; i + 1 < std::size(zigzag); ++i)
            canvas.line(zigzag[i], zigzag[i + 1], thin);
    };
    if (v0 > 0) breakMark(x0 + std::max(2.0, th * 0.35));
    if (v1 < double(total)) breakMark(x1 - std::max(2.0, th * 0.35));
    canvas.line({leftZone, barTop + lipBand}, {rightZone, barTop + lipBand}, thin);
    canvas.line({leftZone, barBottom - lipBand}, {rightZone, barBottom - lipBand}, thin);
    if (Compound)
        canvas.line({leftZone, barTop + band / 2}, {rightZone, barTop + band / 2},
                    DrawingCanvas::Pen{kInk, thin.width, 1});
    const DrawingCanvas::Pen formedPen{kFormed, thin.width, 1};
    if (CrimpendLeft) canvas.line({leftZone, barTop}, {leftZone, barBottom}, formedPen);
    if (CrimpendRight) canvas.line({rightZone, barTop}, {rightZone, barBottom}, formedPen);

    // Notches: the corner cut away, its two edges drawn.
    const bool notchOn[4] = {NotchLeftType != 0, NotchRightType != 0, NotchLeftType != 0,
                             NotchRightType != 0};
    QStringList notchNotes[2];
    for (int n = 0; n < 4; ++n) {
        const double depth = std::min<double>(NotchDepth[size_t(n)], p.web * 0.45) * sy;
        const double length = std::min<double>(NotchLength[size_t(n)], double(total) / 2) * sx;
        if (!notchOn[n] || depth <= 0 || length <= 0) continue;
        const bool left = n == 0 || n == 2, top = n < 2;
        const double ex = left ? bx0 : bx1, ix = left ? bx0 + length : bx1 - length;
        const double ey = top ? barTop : barBottom, iy = top ? barTop + depth : barBottom - depth;
        const double inner = outline.width;
        canvas.rectangle(
            QRectF(QPointF(std::min(ex, ix), std::min(ey, iy)), QPointF(std::max(ex, ix), std::max(ey, iy)))
                .adjusted(left ? -inner : 0, top ? -inner : 0, left ? 0 : inner, top ? 0 : inner),
            DrawingCanvas::Pen{kPaper, 0.1, 0}, kPaper);
        canvas.line({ex, iy}, {ix, iy}, outline);
        canvas.line({ix, iy}, {ix, ey}, outline);
        notchNotes[left ? 0 : 1]
            << QStringLiteral("notch %1 x %2").arg(NotchDepth[size_t(n)]).arg(NotchLength[size_t(n)]);
    }

    // Supports under the datum points.
    const double tri = th * 0.45;
    for (int i = 0; i < points; ++i) {
        if (part && !inView(xAt(at[size_t(i) + 1]), 0.5)) continue;
        const double x = std::clamp(xAt(at[size_t(i) + 1]), x0 + tri, x1 - tri);
        const double y = barBottom + th * 0.15;
        canvas.line({x, y}, {x - tri, y + tri * 1.3}, thin);
        canvas.line({x, y}, {x + tri, y + tri * 1.3}, thin);
        canvas.line({x - tri, y + tri * 1.3}, {x + tri, y + tri * 1.3}, thin);
    }

    // Fire slots are holes of the bar (its slotted cleat, stay and sleeve
    // holes) and are drawn with them; the option itself only names itself in
    // the title.

    // Holes by type at their places.
    const double r = std::clamp(band * 0.055, 1.5, th * 0.6);
    auto drawSymbol = [&](Symbol symbol, double x, double y) {
        if (part && !inView(x, r)) return;
        x = std::clamp(x, x0 + r, x1 - r);
        y = std::clamp(y, barTop + r, barBottom - r);
        const QRectF box(x - r, y - r, 2 * r, 2 * r);
        switch (symbol) {
        case Symbol::Round:
            canvas.ellipse(box, thin);
            break;
        case Symbol::CounterformIn:
            canvas.ellipse(box, thin);
            canvas.line(box.topLeft(), box.bottomRight(), thin);
            canvas.line(box.topRight(), box.bottomLeft(), thin);
            break;
        case Symbol::CounterformOut:
            canvas.ellipse(box, thin);
            canvas.line(box.topLeft(), box.bottomRight(), thin);
            break;
        case Symbol::Slot:
            canvas.rectangle(QRectF(x - r * 1.6, y - r * 0.8, r * 3.2, r * 1.6), thin);
            break;
        case Symbol::Bolt:
            canvas.ellipse(box, thin, kInk);
            canvas.line(box.topLeft(), box.bottomRight(), DrawingCanvas::Pen{kPaper, thin.width, 0});
            canvas.line(box.topRight(), box.bottomLeft(), DrawingCanvas::Pen{kPaper, thin.width, 0});
            break;
        }
    };
    for (const SectionDrawingHole& h : Holes) {
        if (Family && Family->punchedHoles) {
            // Each punched hole on its line: top or bottom flange, upper or lower web, the web's middle.
            const PunchedHoleList* punched = Family->punchedHoles(*this, h);
            if (!punched) {
                drawSymbol(Symbol::Round, xAt(holeOffset(h)), barTop + band / 2);
                continue;
            }
            for (const PunchedHole& hole : *punched) {
                if (!hole.Punches()) continue;
                const QString y = hole.YCode();
                const double at = y == QLatin1String("HT")   ? barTop + lipBand / 2
                                  : y == QLatin1String("HB") ? barBottom - lipBand / 2
                                  : y == QLatin1String("WT") ? barTop + band / 4
                                  : y == QLatin1String("WB") ? barBottom - band / 4
                                  : y == QLatin1String("FL") ? barTop + lipBand / 2
                                                             : barTop + band / 2;
                const double mm = std::clamp(holeOffset(h) + hole.XOffset(), 0.0, double(total));
                drawSymbol(symbolOfPunch(hole.Shape()), xAt(mm), at);
            }
            continue;
        }
        const double x = xAt(holeOffset(h));
        const Symbol symbol = symbolOf(*this, h);
        QList<double> ys;
        switch (h.Position) {
        case 3:
        case 5:
        case 7:
            ys << barTop + lipBand / 2;
            break;
        case 4:
        case 6:
        case 8:
            ys << barBottom - lipBand / 2;
            break;
        case 9:
        case 10:
            ys << barTop + lipBand / 2 << barBottom - lipBand / 2;
            break;
        default: {
            // On the centre line: a C/L hole, a pair about it (Dim B apart),
            // and every group without Dim A (cleat, stay and sleeve pairs,
            // restraint holes); otherwise Dim A from the top edge, a second
            // hole Dim B below it.
            const double middle = barTop + band / 2;
            if (h.HoleType == 1) {
                ys << middle;
            } else if (h.HoleType == 3 || h.DimA <= 0) {
                if (h.DimB > 0)
                    ys << middle - h.DimB * sy / 2 << middle + h.DimB * sy / 2;
                else
                    ys << middle;
            } else {
                ys << barTop + h.DimA * sy;
                if (h.DimB > 0) ys << barTop + (h.DimA + h.DimB) * sy;
            }
            break;
        }
        }
        for (double y : ys)
            drawSymbol(symbol, x, y);
    }

    // End notes and the overall length.
    const double noteY = barBottom + th * 0.85;
    const double noteH = th * 0.75;
    auto endNotes = [&](int crimpend, int length, const QStringList& notches) {
        QStringList notes;
        if (crimpend == 1) notes << QStringLiteral("crimpend in %1").arg(length);
        if (crimpend == 2) notes << QStringLiteral("crimpend out %1").arg(length);
        return (notes + notches).join(QStringLiteral(", "));
    };
    const QString leftNote = endNotes(CrimpendLeft, CrimpendLeftLength, notchNotes[0]);
    const QString rightNote = endNotes(CrimpendRight, CrimpendRightLength, notchNotes[1]);
    if (!leftNote.isEmpty() && v0 <= 0)
        canvas.text({x0 + tri * 2, noteY}, leftNote, noteH, DrawingCanvas::AlignLeft, kFormed);
    if (!rightNote.isEmpty() && v1 >= double(total))
        canvas.text({x1 - tri * 2, noteY}, rightNote, noteH, DrawingCanvas::AlignRight, kFormed);
    const double overallY = Bottom - pad - th * 0.55;
    canvas.line({x0, overallY}, {x1, overallY}, dimPen);
    canvas.line({x0, overallY - th * 0.35}, {x0, overallY + th * 0.35}, dimPen);
    canvas.line({x1, overallY - th * 0.35}, {x1, overallY + th * 0.35}, dimPen);
    const QString overall = part ? QStringLiteral("%1 of %2 overall")
                                       .arg(QLatin1String(kSegmentNames[size_t(ShownDatum - 1)]))
                                       .arg(total)
                                 : QStringLiteral("%1 overall").arg(total);
    const double ow = canvas.textWidth(overall, th);
    const double ox = (x0 + x1) / 2;
    canvas.rectangle(QRectF(ox - ow / 2 - th * 0.3, overallY - th * 0.6, ow + th * 0.6, th * 1.2),
                     DrawingCanvas::Pen{kPaper, 0.1, 0}, kPaper);
    canvas.text({ox, overallY - th * 0.55}, overall, th, DrawingCanvas::AlignCentre, kDimension);
}
