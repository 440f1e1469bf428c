// The handle of EavesBeamTestBars.h on the family's beams.
#include "EavesBeamTestBars.h"

#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "MarkHandlesImpl.h"

namespace testmarks {

template <> clsEavesBeams& MarkList<eavesbeambars::Beam, clsEavesBeams>::collection() const {
    return EavesBeamProject::eavesBeams(*m_project);
}

template <> eavesbeambars::Hole holeValue<eavesbeambars::Hole, clsEBHole>(const clsEBHole& h) {
    return {.ID = h.ID(),
            .Datum = h.Datum(),
            .LeftOrRight = h.LeftOrRight(),
            .Dimension = h.Dimension(),
            .HoleDiam = h.HoleDiam()};
}

template class MarkHandle<clsEBSection>;
template class BarHandle<clsEBSection, eavesbeambars::Hole>;
template class MarkList<eavesbeambars::Beam, clsEavesBeams>;

} // namespace testmarks

namespace eavesbeambars {

// Each value read and set as the beam names it.
#define EAVESBEAM_VALUE(Type, get, set)                                                                      \
    Type Beam::get() const {                                                                                 \
        return m_mark->get();                                                                                \
    }                                                                                                        \
    void Beam::set(Type value) const {                                                                       \
        m_mark->set(value);                                                                                  \
    }

EAVESBEAM_VALUE(qint32, Span, setSpan)
EAVESBEAM_VALUE(qint16, FlangeAngle, setFlangeAngle)
EAVESBEAM_VALUE(bool, CleatHoles, setCleatHoles)
EAVESBEAM_VALUE(bool, StrutHoles, setStrutHoles)
EAVESBEAM_VALUE(qint16, StrutPos, setStrutPos)

#undef EAVESBEAM_VALUE

QString Beam::SecRef() const {
    return m_mark->SecRef();
}

void Beam::setSecRef(const QString& value) const {
    m_mark->setSecRef(value);
}

int Beams::IndexByMark(const QString& mark) const {
    return collection().IndexByMark(mark);
}

Beams beams(clsProject& project) {
    return Beams(project);
}

Beam addNewBeam(clsProject& project, const NewBeam& values) {
    clsEavesBeams::NewBeam e;
    e.Mark = values.Mark;
    if (values.Qty) e.Qty = *values.Qty;
    if (values.Span) e.Span = *values.Span;
    if (values.FlangeAngle) e.FlangeAngle = *values.FlangeAngle;
    return Beam(EavesBeamProject::eavesBeams(project).Add(std::move(e)));
}

} // namespace eavesbeambars
