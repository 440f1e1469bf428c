#pragma once
// The bar-drawing object: a scaled workshop elevation of one bar, looking
// into the open side of the section, drawn inside a given rectangle. The
// entry windows draw it on their picture (PainterCanvas), the detailed
// reports on their page (PrintCanvas or the print control itself), so the
// two always show the same bar.
//
// What is drawn: the section reference and finished length; the bar's web
// with its flanges (a compound bar's seam along the middle); the datum
// points over the bar with the segment lengths between them; the supports;
// formed ends and notches at the ends; every hole at its place by type
// (round, counterformed in or out, slot, compounding bolt); fire slots; the
// overall length below.
//
// A family sets Family (how its bars are drawn) and the inputs it has; the
// rest keep their defaults. A family places its holes either by position,
// DimA and DimB, or by their hole type's punched holes, each on its line (top
// or bottom flange, the web) at its offset.
#include <array>
#include <QList>
#include <QRect>
#include <QString>
#include <utility>

class DrawingCanvas;
class HoleTypes;
class PrintControl;
class PunchedHoleList;
class QPainter;
class Sections;
class SectionDrawing;

// One hole group of a bar as the drawing reads it.
struct SectionDrawingHole {
    qint32 Position =
        0; // 0 web, 1/2 left/right formed end, 3/4 top/bottom flange, 5-8 compound flanges, 9 both, 10 all
    qint32 Datum = 1;       // 1 left end, 2-5 datum points 1-4, 6 right end; 0 inside a formed end, 7 none
    qint32 LeftOrRight = 1; // 0 towards the left, otherwise to the right
    qint32 Dimension = 0;   // mm from the datum
    qint32 HoleType = 0;    // placed by position: the hole group 0-9; otherwise the family's hole type
    qint32 DimA = 0;        // mm across: first hole from the top edge (0: the middle)
    qint32 DimB = 0;        // mm across: a second hole this far beyond the first (0: none)
    QString Code;           // the hole-type catalogue's code: shape and size
};

// How a hole placed by position is drawn.
enum class SectionDrawingSymbol { Round, CounterformIn, CounterformOut, Slot, Bolt };

// How one family's bars are drawn: what the drawing asks the bar's family
// about its section and its holes, from the drawing's inputs and catalogues.
// A family keeps one for as long as the program runs.
struct SectionDrawingFamily {
    // The section's web and flange-lip depths, mm, that the picture is
    // proportioned by.
    struct Proportions {
        double web = 145, lip = 16;
    };
    // Unset: a plain channel's.
    Proportions (*proportions)(const SectionDrawing& drawing) = nullptr;
    // The symbol of a hole placed by position; unset: round.
    SectionDrawingSymbol (*symbol)(const SectionDrawing& drawing, const SectionDrawingHole& hole) = nullptr;
    // Set, the holes are placed by their type's punched holes: the punched
    // holes of a hole group, or nullptr when the catalogue lacks its type (a
    // plain round hole on the web's middle stands in). Unset, by position,
    // DimA and DimB.
    const PunchedHoleList* (*punchedHoles)(const SectionDrawing& drawing,
                                           const SectionDrawingHole& hole) = nullptr;
    // The title gives the bar's flange angle.
    bool flangeAngleInTitle = false;
};

class SectionDrawing {
public:
    // ---- inputs
    // The bar's family; none draws a plain channel with round holes placed by position.
    const SectionDrawingFamily* Family = nullptr;
    // Where to draw, in the target's pixels (report pixels on a print control).
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    QString SecRef;
    bool Compound = false;
    bool ExtendedRange = false;
    bool FireSlots = false;
    int SpanType = 0;    // 0 single, 1 double, 2 triple
    int Overhang = 0;    // 0 none, 1 left, 2 right, 3 both
    int FlangeAngle = 0; // degrees, where the family's title gives it
    // Left overhang, spans 1-2, 2-3, 3-4, right overhang, mm.
    std::array<qint32, 5> SegmentLength{};
    // What the picture spans: 0 the whole bar; 1-5 one segment (left overhang,
    // spans 1-2, 2-3, 3-4, right overhang) across the whole width, cut off at
    // its datums. A segment of no length, or a compound bar, shows the whole bar.
    int ShownDatum = 0;
    QList<SectionDrawingHole> Holes;
    int CrimpendLeft = 0, CrimpendRight = 0; // 0 none, 1 formed in, 2 formed out
    int CrimpendLeftLength = 0, CrimpendRightLength = 0;
    int NotchLeftType = 0, NotchRightType = 0; // 0 none, 1 standard, 2 non-standard
    // Notches 1 top left, 2 top right, 3 bottom left, 4 bottom right, mm.
    std::array<qint32, 4> NotchDepth{}, NotchLength{};
    // Catalogues for the section's depths and the holes' shapes; either may be
    // null, when plain proportions and round holes stand in.
    const HoleTypes* holeTypes = nullptr;
    const Sections* sections = nullptr;

    void setRect(const QRect& r) {
        Left = r.left();
        Top = r.top();
        Right = r.right() + 1;
        Bottom = r.bottom() + 1;
    }
    QRect rect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }

    // ---- drawing
    void draw(DrawingCanvas& canvas) const;
    void draw(QPainter& painter) const;
    // On the control's current page; afterwards the control's current
    // position is at the left margin below the drawing.
    void draw(PrintControl& control) const;

    // The bar's length, mm: the segments added up.
    qint64 totalLength() const;
    // Where a hole group's first hole lies along the bar, mm from the left end.
    double holeOffset(const SectionDrawingHole& hole) const;
    // The part of the bar the picture spans, mm from the left end.
    std::pair<double, double> shownSpan() const;
    // The segment the picture shows (ShownDatum), or 0 when it shows the
    // whole bar: a compound bar, or a segment of no length.
    int DrawnDatum() const;
};
