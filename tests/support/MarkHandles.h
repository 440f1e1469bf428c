#pragma once
// What the families' test handles have in common: a handle on one mark of a
// project and the list of a family's marks, as the tests above the families
// build and read them without the families' classes. The members are defined
// in MarkHandlesImpl.h, which only each family's handle file includes, and are
// instantiated there for that family's classes.
#include "detailing/project/clsPhaseQty.h"

#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>

class clsPhaseQtys;
class clsProject;
class MarkStamps;

namespace testmarks {

// One mark, under the names the mark gives its values. A handle is a view:
// setting a value through a const handle changes the mark.
template <class Mark> class MarkHandle {
public:
    explicit MarkHandle(Mark& mark) : m_mark(&mark) {}

    QString ID() const;
    QString mark() const;
    void setMark(const QString& value) const;
    qint16 Qty() const;
    void setQty(qint16 value) const;
    QString RevCode() const;
    void setRevCode(const QString& value) const;
    QDateTime revised() const;
    void setRevised(const QDateTime& value) const;
    QString ExtCode() const;
    void setExtCode(const QString& value) const;
    QDateTime extracted() const;
    void setExtracted(const QDateTime& value) const;
    QString Notes_3() const;

    // The quantity rows, in order.
    int PhaseQtyCount() const;
    QList<clsPhaseQty> PhaseQtys() const;
    // The row at that place, from 1.
    clsPhaseQty PhaseQty(int position) const;
    // The mark's row of the phase; null when it has none.
    clsPhaseQty* PhaseByRef(const QString& ref) const;
    void clearPhaseQtys() const;
    void addPhaseQty(const QString& phaseRef, qint16 qty) const;
    // The quantity of the row of that phase.
    void setPhaseQty(const QString& phaseRef, qint16 qty) const;
    // Takes the mark's row of the phase away.
    void RemovePhase(const QString& ref) const;
    // The rows themselves, for code that takes them as the program does.
    clsPhaseQtys& phaseRows() const;

protected:
    Mark* m_mark;
};

// The plain value of a family's hole; each family defines its own.
template <class Hole, class FamilyHole> Hole holeValue(const FamilyHole& hole);

// A bar with holes.
template <class Mark, class Hole> class BarHandle : public MarkHandle<Mark> {
public:
    using MarkHandle<Mark>::MarkHandle;

    // As the entry window hands it over as its mark in hand.
    MarkStamps* follower() const;
    double Weight() const;

    // The holes, in order.
    int HoleCount() const;
    QList<Hole> Holes() const;
    void removeHole(int position) const;
};

// A bar laid out in spans, with its section.
template <class Mark, class Hole> class SpanBarHandle : public BarHandle<Mark, Hole> {
public:
    using BarHandle<Mark, Hole>::BarHandle;

    QString SecRange() const;
    void setSecRange(const QString& value) const;
    QString SecRef() const;
    void setSecRef(const QString& value) const;
    qint16 SpanType() const;
    void setSpanType(qint16 value) const;
    qint16 Overhang() const;
    void setOverhang(qint16 value) const;
    qint32 Datum_LOH() const;
    void setDatum_LOH(qint32 value) const;
    qint32 Datum_1t2() const;
    void setDatum_1t2(qint32 value) const;
    qint32 Datum_2t3() const;
    void setDatum_2t3(qint32 value) const;
    qint32 Datum_3t4() const;
    void setDatum_3t4(qint32 value) const;
    qint32 Datum_ROH() const;
    void setDatum_ROH(qint32 value) const;
    bool CleatHoles() const;
    void setCleatHoles(bool value) const;
    bool StayHoles() const;
    bool FireSlots() const;
    qint16 SleeveHoles() const;
    qint16 Restraints() const;
    qint16 RestraintPos() const;
    // The finished length in mm.
    qint32 Length_mm() const;
};

// The values a new bar laid out in spans takes, as the imports and the entry
// windows add theirs; those not given keep the new bar's.
struct NewBar {
    std::optional<QString> mark{};
    std::optional<qint16> Qty{};
    std::optional<QString> SecRange{};
    std::optional<QString> SecRef{};
    std::optional<qint32> Datum_1t2{};
    std::optional<qint16> RestraintPos{};
};

// A family's marks in a project, from 1, each through its handle.
template <class Handle, class Collection> class MarkList {
public:
    explicit MarkList(clsProject& project) : m_project(&project) {}

    int Count() const;
    Handle Item(int position) const;
    // A new mark at the end, as the collection makes it.
    Handle Add() const;
    void Remove(int position) const;
    // All of them, in order.
    QList<Handle> all() const;

protected:
    // The family's collection in the project; each family defines its own.
    Collection& collection() const;

    clsProject* m_project;
};

} // namespace testmarks
