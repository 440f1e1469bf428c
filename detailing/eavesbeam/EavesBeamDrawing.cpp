#include "detailing/eavesbeam/EavesBeamDrawing.h"

#include "detailing/eavesbeam/clsEBSection.h"
#include "platform/drawing/SectionDrawing.h"

namespace EavesBeamDrawing {

void Fill(SectionDrawing& d, const clsEBSection& beam) {
    d.Kind = SectionDrawing::EavesBeam;
    d.SecRef = beam.SecRef();
    d.FlangeAngle = beam.FlangeAngle();
    d.FireSlots = false;
    d.SpanType = 0;
    d.Overhang = 0;
    d.SegmentLength = {0, beam.Span(), 0, 0, 0};
    d.Holes.clear();
    for (const clsEBHole& h : beam.Holes()) {
        SectionDrawingHole hole;
        // The beam's ends are the drawing's first and last datum.
        hole.Datum = h.Datum() == clsEBHole::datumRightEnd ? 6 : 1;
        hole.LeftOrRight = h.LeftOrRight();
        hole.Dimension = h.Dimension();
        hole.HoleType = h.HoleDiam();
        d.Holes.append(hole);
    }
}

} // namespace EavesBeamDrawing
