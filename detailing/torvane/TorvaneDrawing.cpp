/*
 * Turns a Torvane bar into the plain values the drawing object works from. Fill copies the bar's
 * data and attaches the shared Family record, whose function pointers look up web depth and
 * punched holes in the catalogues the drawing itself carries.
 */
#include "detailing/torvane/TorvaneDrawing.h"

#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "platform/drawing/SectionDrawing.h"

#include <algorithm>

namespace TorvaneDrawing {

namespace {
SectionDrawingFamily::Proportions proportionsOf(const SectionDrawing& d) {
    SectionDrawingFamily::Proportions p;
    p.lip = 20;
    // A missing catalogue or section leaves the web at its default, since Record would throw; a
    // catalogue depth of 145 gives a web of 145.
    if (d.sections && TorvaneSectionList::of(*d.sections).Exists(d.SecRef))
        p.web = std::max(1, TorvaneSectionList::of(*d.sections).Record(d.SecRef).Depth());
    return p;
}

const PunchedHoleList* punchedHolesOf(const SectionDrawing& d, const SectionDrawingHole& h) {
    if (!d.holeTypes) return nullptr;
    const TorvaneHoleTypeList& list = TorvaneHoleTypeList::of(*d.holeTypes);
    return list.Exists(h.HoleType) ? &list.Item(h.HoleType).Holes() : nullptr;
}
} // namespace

const SectionDrawingFamily& Family() {
    // Static because Fill stores its address in the drawing, so it must outlive every drawing.
    static const SectionDrawingFamily family{&proportionsOf, nullptr, &punchedHolesOf, false};
    return family;
}

void Fill(SectionDrawing& d, const clsTVSection& bar) {
    d.Family = &Family();
    d.SecRef = bar.SecRef();
    d.FireSlots = bar.FireSlots();
    d.SpanType = bar.SpanType();
    d.Overhang = bar.Overhang();
    d.SegmentLength = {bar.Datum_LOH(), bar.Datum_1t2(), bar.Datum_2t3(), bar.Datum_3t4(), bar.Datum_ROH()};
    // Cleared first, so refilling the same drawing does not add to the former bar's holes.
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
