// The handle of TorvaneTestBars.h on the family's bars.
#include "TorvaneTestBars.h"

#include "detailing/project/clsPhaseQtys.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneProject.h"

namespace torvanebars {

// Each value read and set as the bar names it.
#define TORVANE_GET(Type, get)                                                                               \
    Type Bar::get() const {                                                                                  \
        return m_bar->get();                                                                                 \
    }
#define TORVANE_VALUE(Type, get, set)                                                                        \
    TORVANE_GET(Type, get)                                                                                   \
    void Bar::set(Type value) {                                                                              \
        m_bar->set(value);                                                                                   \
    }
#define TORVANE_TEXT(get, set)                                                                               \
    TORVANE_GET(QString, get)                                                                                \
    void Bar::set(const QString& value) {                                                                    \
        m_bar->set(value);                                                                                   \
    }

TORVANE_GET(QString, ID)
TORVANE_GET(QString, RevCode)
TORVANE_GET(QString, Notes_3)
TORVANE_TEXT(mark, setMark)
TORVANE_TEXT(SecRange, setSecRange)
TORVANE_TEXT(SecRef, setSecRef)
TORVANE_VALUE(qint16, Qty, setQty)
TORVANE_VALUE(qint16, SpanType, setSpanType)
TORVANE_VALUE(qint16, Overhang, setOverhang)
TORVANE_VALUE(qint32, Datum_LOH, setDatum_LOH)
TORVANE_VALUE(qint32, Datum_1t2, setDatum_1t2)
TORVANE_VALUE(qint32, Datum_ROH, setDatum_ROH)
TORVANE_GET(qint32, Datum_2t3)
TORVANE_GET(qint32, Datum_3t4)
TORVANE_GET(bool, CleatHoles)
TORVANE_GET(bool, StayHoles)
TORVANE_GET(bool, FireSlots)
TORVANE_GET(qint16, SleeveHoles)
TORVANE_GET(qint16, Restraints)
TORVANE_GET(qint16, RestraintPos)
TORVANE_GET(qint32, Length_mm)

#undef TORVANE_TEXT
#undef TORVANE_VALUE
#undef TORVANE_GET

int Bar::HoleCount() const {
    return m_bar->Holes().Count();
}

QList<Hole> Bar::Holes() const {
    QList<Hole> out;
    for (const clsTVHole& h : m_bar->Holes())
        out << Hole{.ID = h.ID(),
                    .Datum = h.Datum(),
                    .LeftOrRight = h.LeftOrRight(),
                    .Dimension = h.Dimension(),
                    .HoleType = h.HoleType()};
    return out;
}

void Bar::removeHole(int position) {
    m_bar->Holes().Remove(position);
}

QList<clsPhaseQty> Bar::PhaseQtys() const {
    QList<clsPhaseQty> out;
    for (const clsPhaseQty& row : m_bar->PhaseQtys())
        out << row;
    return out;
}

int Bars::Count() const {
    return TorvaneProject::torvanes(*m_project).Count();
}

Bar Bars::Item(int position) const {
    return Bar(TorvaneProject::torvanes(*m_project).Item(position));
}

Bar Bars::Add() const {
    return Bar(TorvaneProject::torvanes(*m_project).Add());
}

void Bars::Remove(int position) const {
    TorvaneProject::torvanes(*m_project).Remove(position);
}

int Bars::IndexByMark(const QString& mark) const {
    return TorvaneProject::torvanes(*m_project).IndexByMark(mark);
}

Bars bars(clsProject& project) {
    return Bars(project);
}

Bar addNewBar(clsProject& project, const NewBar& values) {
    clsTorvanes::NewBar bar;
    if (values.mark) bar.mark = *values.mark;
    if (values.Qty) bar.Qty = int(*values.Qty);
    if (values.SecRange) bar.SecRange = *values.SecRange;
    if (values.SecRef) bar.SecRef = *values.SecRef;
    if (values.Datum_1t2) bar.Datum_1t2 = int(*values.Datum_1t2);
    if (values.RestraintPos) bar.RestraintPos = int(*values.RestraintPos);
    return Bar(TorvaneProject::torvanes(project).Add(std::move(bar)));
}

} // namespace torvanebars
