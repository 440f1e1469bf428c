#include "detailing/torvane/TorvaneDrawing.h"

#include "detailing/torvane/clsTVSection.h"
#include "platform/drawing/SectionDrawing.h"

namespace TorvaneDrawing {

void Fill(SectionDrawing& d, const clsTVSection& bar) {
    d.Kind = SectionDrawing::TorvaneBar;
    d.SecRef = bar.SecRef();
    d.FireSlots = bar.FireSlots();
    d.SpanType = bar.SpanType();
    d.Overhang = bar.Overhang();
    d.SegmentLength = {bar.Datum_LOH(), bar.Datum_1t2(), bar.Datum_2t3(), bar.Datum_3t4(), bar.Datum_ROH()};
    d.Holes.clear();
    for (const clsTVHole& h : bar.Holes()) {
        SectionDrawingHole hole;
        hole.Datum = h.Datum();
        hole.LeftOrRight = h.LeftOrRight();
        hole.Dimension = h.Dimension();
        hole.HoleType = h.HoleType();
        d.Holes.append(hole);
    }
}

} // namespace TorvaneDrawing
