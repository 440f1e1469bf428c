/*
 * Copies a Torvane bar or an eaves beam into the one SectionDrawing form, clearing the old holes
 * first so that the same drawing object can be filled again. The eaves beam is mapped onto the
 * bar's layout as a single span without overhangs.
 */
#include "detailing/model/TorvaneDrawing.h"

#include "detailing/model/clsEBSection.h"
#include "detailing/model/clsTVSection.h"
#include "platform/drawing/SectionDrawing.h"

namespace TorvaneDrawing {

void Fill(SectionDrawing& d, const clsTVSection& bar) {
    d.Kind = SectionDrawing::TorvaneBar;
    d.SecRef = bar.SecRef();
    d.FireSlots = bar.FireSlots();
    d.SpanType = bar.SpanType();
    d.Overhang = bar.Overhang();
    // From left to right: left overhang, the three spans, right overhang.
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

void Fill(SectionDrawing& d, const clsEBSection& beam) {
    d.Kind = SectionDrawing::EavesBeam;
    d.SecRef = beam.SecRef();
    d.FlangeAngle = beam.FlangeAngle();
    d.FireSlots = false;
    d.SpanType = 0;
    d.Overhang = 0;
    // The beam's span takes the place of the first span, between two overhangs of zero length.
    d.SegmentLength = {0, beam.Span(), 0, 0, 0};
    d.Holes.clear();
    for (const clsEBHole& h : beam.Holes()) {
        SectionDrawingHole hole;
        // The beam's ends are the drawing's first and last datum.
        hole.Datum = h.Datum() == clsEBHole::datumRightEnd ? 6 : 1;
        hole.LeftOrRight = h.LeftOrRight();
        hole.Dimension = h.Dimension();
        // HoleDiam is an index into the eaves-beam hole types, so HoleType has to be read together
        // with Kind.
        hole.HoleType = h.HoleDiam();
        d.Holes.append(hole);
    }
}

} // namespace TorvaneDrawing
