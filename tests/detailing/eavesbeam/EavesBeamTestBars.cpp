// The handle of EavesBeamTestBars.h on the family's beams.
#include "EavesBeamTestBars.h"

#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/clsPhaseQtys.h"

namespace eavesbeambars {

// Each value read and set as the beam names it.
#define EAVESBEAM_GET(Type, get)                                                                             \
    Type Beam::get() const {                                                                                 \
        return m_beam->get();                                                                                \
    }
#define EAVESBEAM_VALUE(Type, get, set)                                                                      \
    EAVESBEAM_GET(Type, get)                                                                                 \
    void Beam::set(Type value) {                                                                             \
        m_beam->set(value);                                                                                  \
    }
#define EAVESBEAM_TEXT(get, set)                                                                             \
    EAVESBEAM_GET(QString, get)                                                                              \
    void Beam::set(const QString& value) {                                                                   \
        m_beam->set(value);                                                                                  \
    }

EAVESBEAM_GET(QString, ID)
EAVESBEAM_TEXT(mark, setMark)
EAVESBEAM_TEXT(RevCode, setRevCode)
EAVESBEAM_TEXT(SecRef, setSecRef)
EAVESBEAM_VALUE(qint16, Qty, setQty)
EAVESBEAM_VALUE(qint32, Span, setSpan)
EAVESBEAM_VALUE(qint16, FlangeAngle, setFlangeAngle)
EAVESBEAM_VALUE(bool, CleatHoles, setCleatHoles)
EAVESBEAM_VALUE(bool, StrutHoles, setStrutHoles)
EAVESBEAM_VALUE(qint16, StrutPos, setStrutPos)

#undef EAVESBEAM_TEXT
#undef EAVESBEAM_VALUE
#undef EAVESBEAM_GET

int Beam::HoleCount() const {
    return m_beam->Holes().Count();
}

QList<Hole> Beam::Holes() const {
    QList<Hole> out;
    for (const clsEBHole& h : m_beam->Holes())
        out << Hole{.ID = h.ID(),
                    .Datum = h.Datum(),
                    .LeftOrRight = h.LeftOrRight(),
                    .Dimension = h.Dimension(),
                    .HoleDiam = h.HoleDiam()};
    return out;
}

void Beam::removeHole(int position) {
    m_beam->Holes().Remove(position);
}

QList<clsPhaseQty> Beam::PhaseQtys() const {
    QList<clsPhaseQty> out;
    for (const clsPhaseQty& row : m_beam->PhaseQtys())
        out << row;
    return out;
}

int Beams::Count() const {
    return EavesBeamProject::eavesBeams(*m_project).Count();
}

Beam Beams::Item(int position) const {
    return Beam(EavesBeamProject::eavesBeams(*m_project).Item(position));
}

Beam Beams::Add() const {
    return Beam(EavesBeamProject::eavesBeams(*m_project).Add());
}

void Beams::Remove(int position) const {
    EavesBeamProject::eavesBeams(*m_project).Remove(position);
}

int Beams::IndexByMark(const QString& mark) const {
    return EavesBeamProject::eavesBeams(*m_project).IndexByMark(mark);
}

Beams beams(clsProject& project) {
    return Beams(project);
}

} // namespace eavesbeambars
