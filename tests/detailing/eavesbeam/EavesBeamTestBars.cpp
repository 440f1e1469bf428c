// The handle of EavesBeamTestBars.h on the family's beams.
#include "EavesBeamTestBars.h"

#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "MarkHandlesImpl.h"

// Joins the plain test handles to the family's beam list and beams. Macros supply the list and the
// accessors, addNewBeam() goes through the family's own NewBeam, and holes are copied out as plain
// values.
TESTMARKS_LIST(eavesbeambars::Beam, clsEavesBeams, EavesBeamProject::eavesBeams)

namespace eavesbeambars {

int Beams::IndexByMark(const QString& mark) const {
    return collection().IndexByMark(mark);
}

Beams beams(clsProject& project) {
    return Beams(project);
}

Beam addNewBeam(clsProject& project, const NewBeam& values) {
    clsEavesBeams::NewBeam e;
    e.Mark = values.Mark;
    // Each value is assigned only if the caller gave it. The section is not among them, so a test
    // that needs a certain one calls setSecRef() afterwards.
    if (values.Qty) e.Qty = *values.Qty;
    if (values.Span) e.Span = *values.Span;
    if (values.FlangeAngle) e.FlangeAngle = *values.FlangeAngle;
    return Beam(EavesBeamProject::eavesBeams(project).Add(std::move(e)));
}

// The accessor macros below take their class from this name, so it must be defined before them.
#define TESTMARKS_CLASS Beam
TESTMARKS_REF(QString, SecRef, setSecRef)
TESTMARKS_VALUE(qint32, Span, setSpan)
TESTMARKS_VALUE(qint16, FlangeAngle, setFlangeAngle)
TESTMARKS_VALUE(bool, CleatHoles, setCleatHoles)
TESTMARKS_VALUE(bool, StrutHoles, setStrutHoles)
TESTMARKS_VALUE(qint16, StrutPos, setStrutPos)

} // namespace eavesbeambars

template <> eavesbeambars::Hole testmarks::holeValue<eavesbeambars::Hole, clsEBHole>(const clsEBHole& h) {
    // Fills the fields shared with other side-hole bars; the hole type is this family's addition.
    auto out = testmarks::sideHoleValue<eavesbeambars::Hole>(h);
    out.HoleDiam = h.HoleDiam();
    return out;
}

TESTMARKS_BAR(clsEBSection, eavesbeambars::Hole)
