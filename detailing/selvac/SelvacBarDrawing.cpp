/*
 * Fills a drawing object with one bar's values and ties it to the Selvac way of drawing. The
 * drawing holds a pointer to a shared family, whose two functions work out the section's
 * proportions and a hole's symbol from the catalogues the drawing points to. Those pointers are
 * set here only when the catalogues are loaded; without them the proportions keep their defaults
 * and a hole outside group 9 is drawn round.
 */
#include "detailing/selvac/SelvacBarDrawing.h"

#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "platform/catalogue/Catalogues.h"

namespace {
SectionDrawingFamily::Proportions proportionsOf(const SectionDrawing& d) {
    SectionDrawingFamily::Proportions p;
    // An unknown section, or a depth of zero, leaves the drawing's default proportion standing, so
    // a gap in the catalogue does not flatten the picture.
    if (d.sections && SelvacSectionList::of(*d.sections).Exists(d.SecRef)) {
        const SelvacSectionRecord& r = SelvacSectionList::of(*d.sections).Item(d.SecRef);
        if (r.WebDepth() > 0) p.web = r.WebDepth();
        if (r.LipDepth() > 0) p.lip = r.LipDepth();
    }
    return p;
}

SectionDrawingSymbol symbolOf(const SectionDrawing& d, const SectionDrawingHole& h) {
    using Symbol = SectionDrawingSymbol;
    // Asked before the catalogue, so bolts are drawn as bolts even when no hole types are loaded.
    if (h.HoleType == 9) return Symbol::Bolt;
    if (!d.holeTypes || !SelvacHoleTypeList::of(*d.holeTypes).Exists(h.Code)) return Symbol::Round;
    const QString shape = SelvacHoleTypeList::of(*d.holeTypes).Item(h.Code).Shape().toLower();
    if (shape.contains(QLatin1String("counterform in"))) return Symbol::CounterformIn;
    if (shape.contains(QLatin1String("counterform out"))) return Symbol::CounterformOut;
    if (shape.contains(QLatin1String("slot")) || shape.contains(QLatin1String("oblong"))) return Symbol::Slot;
    return Symbol::Round;
}
} // namespace

const SectionDrawingFamily& SelvacDrawingFamily() {
    // Drawings keep this object's address, so it has to last as long as the program.
    static const SectionDrawingFamily family{&proportionsOf, &symbolOf, nullptr, false};
    return family;
}

SectionDrawing SelvacBarDrawing(const clsSVSection& bar) {
    SectionDrawing d;
    d.Family = &SelvacDrawingFamily();
    d.SecRef = bar.SecRef();
    d.Compound = bar.Compound();
    d.FireSlots = bar.FireSlots();
    // Codes outside their ranges are not handed over.
    if (bar.SpanType() >= 0 && bar.SpanType() <= 2) d.SpanType = bar.SpanType();
    if (bar.Overhang() >= 0 && bar.Overhang() <= 3) d.Overhang = bar.Overhang();
    d.SegmentLength = {bar.Datum_LOH_0To1K(), bar.Datum_1t2_0To1K(), bar.Datum_2t3_0To1K(),
                       bar.Datum_3t4_0To1K(), bar.Datum_ROH_0To1K()};
    for (const clsSVHole& hole : bar.Holes()) {
        SectionDrawingHole h;
        h.Position = hole.Position();
        h.Datum = hole.Datum();
        h.LeftOrRight = hole.LeftOrRight();
        h.Dimension = hole.Dimension();
        h.HoleType = hole.HoleType();
        h.DimA = hole.DimA();
        h.DimB = hole.DimB();
        h.Code = hole.HQFCode();
        d.Holes.append(h);
    }
    d.CrimpendLeft = bar.CrimpendLeft();
    d.CrimpendLeftLength = bar.CrimpendLeft_Depth();
    d.CrimpendRight = bar.CrimpendRight();
    d.CrimpendRightLength = bar.CrimpendRight_Depth();
    d.NotchLeftType = bar.NotchLeft_Type();
    d.NotchRightType = bar.NotchRight_Type();
    // Notches are numbered from 1 and the arrays from 0: notch 4 goes to index 3.
    for (int n = 1; n <= 4; ++n) {
        d.NotchDepth[size_t(n - 1)] = bar.Notch_Depth(n);
        d.NotchLength[size_t(n - 1)] = bar.Notch_Length(n);
    }
    if (SelvacCatalogues::hasHoleTypes()) d.holeTypes = &Catalogues::holeTypes();
    if (SelvacCatalogues::hasSections()) {
        d.sections = &Catalogues::sections();
        // Exists is asked before Item, so a section the catalogue lacks is simply not extended.
        const SelvacSectionList& list = SelvacSectionList::of(*d.sections);
        d.ExtendedRange =
            list.Exists(bar.SecRef()) && list.Item(bar.SecRef()).SecRange() == QLatin1String("Extended");
    }
    return d;
}
