#pragma once
// The members of MarkHandles.h, for the families' handle files alone: each
// includes its family's classes, defines its holeValue, and makes the
// templates for them with the TESTMARKS_ macros at the end. The value macros
// serve a family's own handle too, TESTMARKS_CLASS defined as its class.
#include "detailing/project/clsPhaseQtys.h"
#include "MarkHandles.h"

namespace testmarks {

// Each value read and set as the mark names it, for the class TESTMARKS_CLASS
// under the template head TESTMARKS_HEAD (which the user defines and undefines).
#define TESTMARKS_GET(Type, get)                                                                             \
    TESTMARKS_HEAD Type TESTMARKS_CLASS::get() const {                                                       \
        return this->m_mark->get();                                                                          \
    }
#define TESTMARKS_VALUE(Type, get, set)                                                                      \
    TESTMARKS_GET(Type, get)                                                                                 \
    TESTMARKS_HEAD void TESTMARKS_CLASS::set(Type value) const {                                             \
        this->m_mark->set(value);                                                                            \
    }
#define TESTMARKS_REF(Type, get, set)                                                                        \
    TESTMARKS_GET(Type, get)                                                                                 \
    TESTMARKS_HEAD void TESTMARKS_CLASS::set(const Type& value) const {                                      \
        this->m_mark->set(value);                                                                            \
    }

#define TESTMARKS_HEAD template <class Mark>
#define TESTMARKS_CLASS MarkHandle<Mark>
TESTMARKS_GET(QString, ID)
TESTMARKS_REF(QString, mark, setMark)
TESTMARKS_VALUE(qint16, Qty, setQty)
TESTMARKS_REF(QString, RevCode, setRevCode)
TESTMARKS_REF(QDateTime, revised, setRevised)
TESTMARKS_REF(QString, ExtCode, setExtCode)
TESTMARKS_REF(QDateTime, extracted, setExtracted)
TESTMARKS_GET(QString, Notes_3)
#undef TESTMARKS_CLASS
#undef TESTMARKS_HEAD

#define TESTMARKS_HEAD template <class Mark, class Hole>
#define TESTMARKS_CLASS BarHandle<Mark, Hole>
TESTMARKS_GET(double, Weight)
#undef TESTMARKS_CLASS
#define TESTMARKS_CLASS SpanBarHandle<Mark, Hole>
TESTMARKS_REF(QString, SecRange, setSecRange)
TESTMARKS_REF(QString, SecRef, setSecRef)
TESTMARKS_VALUE(qint16, SpanType, setSpanType)
TESTMARKS_VALUE(qint16, Overhang, setOverhang)
TESTMARKS_VALUE(qint32, Datum_LOH, setDatum_LOH)
TESTMARKS_VALUE(qint32, Datum_1t2, setDatum_1t2)
TESTMARKS_VALUE(qint32, Datum_2t3, setDatum_2t3)
TESTMARKS_VALUE(qint32, Datum_3t4, setDatum_3t4)
TESTMARKS_VALUE(qint32, Datum_ROH, setDatum_ROH)
TESTMARKS_VALUE(bool, CleatHoles, setCleatHoles)
TESTMARKS_GET(bool, StayHoles)
TESTMARKS_GET(bool, FireSlots)
TESTMARKS_GET(qint16, SleeveHoles)
TESTMARKS_GET(qint16, Restraints)
TESTMARKS_GET(qint16, RestraintPos)
TESTMARKS_GET(qint32, Length_mm)
#undef TESTMARKS_CLASS
#undef TESTMARKS_HEAD
// For a family's own handle: TESTMARKS_CLASS its class.
#define TESTMARKS_HEAD

template <class Mark> int MarkHandle<Mark>::PhaseQtyCount() const {
    return m_mark->PhaseQtys().Count();
}

template <class Mark> QList<clsPhaseQty> MarkHandle<Mark>::PhaseQtys() const {
    QList<clsPhaseQty> out;
    for (const clsPhaseQty& row : m_mark->PhaseQtys())
        out << row;
    return out;
}

template <class Mark> clsPhaseQty MarkHandle<Mark>::PhaseQty(int position) const {
    return m_mark->PhaseQtys().Item(position);
}

template <class Mark> clsPhaseQty* MarkHandle<Mark>::PhaseByRef(const QString& ref) const {
    return m_mark->PhaseQtys().PhaseByRef(ref);
}

template <class Mark> void MarkHandle<Mark>::clearPhaseQtys() const {
    m_mark->PhaseQtys().Clear();
}

template <class Mark> void MarkHandle<Mark>::addPhaseQty(const QString& phaseRef, qint16 qty) const {
    m_mark->PhaseQtys().Add({.PhaseRef = phaseRef, .Qty = qty});
}

template <class Mark> void MarkHandle<Mark>::setPhaseQty(const QString& phaseRef, qint16 qty) const {
    m_mark->PhaseQtys().PhaseByRef(phaseRef)->setQty(qty);
}

template <class Mark> void MarkHandle<Mark>::RemovePhase(const QString& ref) const {
    m_mark->PhaseQtys().Remove(m_mark->PhaseQtys().IndexByRef(ref));
}

template <class Mark> clsPhaseQtys& MarkHandle<Mark>::phaseRows() const {
    return m_mark->PhaseQtys();
}

template <class Mark, class Hole> MarkStamps* BarHandle<Mark, Hole>::follower() const {
    return this->m_mark;
}

template <class Mark, class Hole> int BarHandle<Mark, Hole>::HoleCount() const {
    return this->m_mark->Holes().Count();
}

template <class Mark, class Hole> QList<Hole> BarHandle<Mark, Hole>::Holes() const {
    QList<Hole> out;
    for (const auto& hole : this->m_mark->Holes())
        out << holeValue<Hole>(hole);
    return out;
}

template <class Mark, class Hole> void BarHandle<Mark, Hole>::removeHole(int position) const {
    this->m_mark->Holes().Remove(position);
}

// The values every family's hole has, on its plain value; a family's
// holeValue sets the rest.
template <class Hole, class FamilyHole> Hole sideHoleValue(const FamilyHole& hole) {
    Hole out;
    out.ID = hole.ID();
    out.Datum = hole.Datum();
    out.LeftOrRight = hole.LeftOrRight();
    out.Dimension = hole.Dimension();
    return out;
}

// The family's values of a new bar (its NewBar) from the plain ones.
template <class Values> Values newBarValues(const NewBar& values) {
    Values bar;
    if (values.mark) bar.mark = *values.mark;
    if (values.Qty) bar.Qty = int(*values.Qty);
    if (values.SecRange) bar.SecRange = *values.SecRange;
    if (values.SecRef) bar.SecRef = *values.SecRef;
    if (values.Datum_1t2) bar.Datum_1t2 = int(*values.Datum_1t2);
    if (values.RestraintPos) bar.RestraintPos = int(*values.RestraintPos);
    return bar;
}

template <class Handle, class Collection> int MarkList<Handle, Collection>::Count() const {
    return collection().Count();
}

template <class Handle, class Collection> Handle MarkList<Handle, Collection>::Item(int position) const {
    return Handle(collection().Item(position));
}

template <class Handle, class Collection> Handle MarkList<Handle, Collection>::Add() const {
    return Handle(collection().Add());
}

template <class Handle, class Collection> void MarkList<Handle, Collection>::Remove(int position) const {
    collection().Remove(position);
}

template <class Handle, class Collection> QList<Handle> MarkList<Handle, Collection>::all() const {
    QList<Handle> out;
    for (int i = 1; i <= Count(); ++i)
        out << Item(i);
    return out;
}

} // namespace testmarks

// The templates made for a family: the list of its marks (Handle, Collection),
// taken from the project by projectList; the handle of a mark, of a bar with
// holes, of a bar in spans.
#define TESTMARKS_LIST(Handle, Collection, projectList)                                                      \
    template <> Collection& testmarks::MarkList<Handle, Collection>::collection() const {                    \
        return projectList(*m_project);                                                                      \
    }                                                                                                        \
    template class testmarks::MarkList<Handle, Collection>;
#define TESTMARKS_MARK(Mark) template class testmarks::MarkHandle<Mark>;
#define TESTMARKS_BAR(Mark, Hole)                                                                            \
    TESTMARKS_MARK(Mark)                                                                                     \
    template class testmarks::BarHandle<Mark, Hole>;
#define TESTMARKS_SPAN_BAR(Mark, Hole)                                                                       \
    TESTMARKS_BAR(Mark, Hole)                                                                                \
    template class testmarks::SpanBarHandle<Mark, Hole>;
