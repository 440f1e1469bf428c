/*
 * Turns an eaves beam into the general SectionDrawing. Fill copies the beam's section, span and
 * holes and attaches the shared Family, whose functions work out the proportions from the section
 * reference and look up punched holes in the drawing's own catalogue.
 */
#include "detailing/eavesbeam/EavesBeamDrawing.h"

#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "platform/drawing/SectionDrawing.h"

namespace EavesBeamDrawing {

namespace {
SectionDrawingFamily::Proportions proportionsOf(const SectionDrawing& d) {
    // "E265/200": 265 mm deep.
    SectionDrawingFamily::Proportions p;
    p.lip = 20;
    // Takes the digits between the first letter and the slash: in "E265/200" the slash is at 4, so
    // three characters from 1 give 265. Text that is no number gives 0 and leaves the default web.
    const qint32 depth = d.SecRef.mid(1, d.SecRef.indexOf(QLatin1Char('/')) - 1).toInt();
    if (depth > 0) p.web = depth;
    return p;
}

const PunchedHoleList* punchedHolesOf(const SectionDrawing& d, const SectionDrawingHole& h) {
    if (!d.holeTypes) return nullptr;
    const EavesBeamHoleTypeList& list = EavesBeamHoleTypeList::of(*d.holeTypes);
    // Null stands for a hole type the catalogue lacks.
    return list.Exists(h.HoleType) ? &list.Item(h.HoleType).Holes() : nullptr;
}
} // namespace

const SectionDrawingFamily& Family() {
    static const SectionDrawingFamily family{&proportionsOf, nullptr, &punchedHolesOf, true};
    return family;
}

void Fill(SectionDrawing& d, const clsEBSection& beam) {
    d.Family = &Family();
    d.SecRef = beam.SecRef();
    d.FlangeAngle = beam.FlangeAngle();
    d.FireSlots = false;
    d.SpanType = 0;
    d.Overhang = 0;
    d.SegmentLength = {0, beam.Span(), 0, 0, 0};
    // Cleared first, so filling the same drawing again does not double its holes.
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
