#pragma once
// The Torvane bars of a project as the tests of the layers above the family
// (the main window, the entry windows, the walk) build and read them: through
// a handle and plain values, so that those tests compile without the family's
// classes. Defined in TorvaneTestBars.cpp.
#include "detailing/project/clsPhaseQty.h"

#include <optional>
#include <QList>
#include <QString>

class clsProject;
class clsTVSection;

namespace torvanebars {

// A hole as the bar holds it.
struct Hole {
    QString ID;
    qint16 Datum = 0;
    qint16 LeftOrRight = 0;
    qint32 Dimension = 0;
    qint16 HoleType = 0;
};

// One bar, under the names the bar gives its values.
class Bar {
public:
    explicit Bar(clsTVSection& bar) : m_bar(&bar) {}

    QString ID() const;
    QString mark() const;
    void setMark(const QString& value);
    qint16 Qty() const;
    void setQty(qint16 value);
    QString RevCode() const;
    QString Notes_3() const;
    QString SecRange() const;
    void setSecRange(const QString& value);
    QString SecRef() const;
    void setSecRef(const QString& value);
    qint16 SpanType() const;
    void setSpanType(qint16 value);
    qint16 Overhang() const;
    void setOverhang(qint16 value);
    qint32 Datum_LOH() const;
    void setDatum_LOH(qint32 value);
    qint32 Datum_1t2() const;
    void setDatum_1t2(qint32 value);
    qint32 Datum_2t3() const;
    qint32 Datum_3t4() const;
    qint32 Datum_ROH() const;
    void setDatum_ROH(qint32 value);
    bool CleatHoles() const;
    bool StayHoles() const;
    bool FireSlots() const;
    qint16 SleeveHoles() const;
    qint16 Restraints() const;
    qint16 RestraintPos() const;
    // The finished length in mm.
    qint32 Length_mm() const;

    // The holes, in order.
    int HoleCount() const;
    QList<Hole> Holes() const;
    void removeHole(int position);

    // The quantity rows, in order.
    QList<clsPhaseQty> PhaseQtys() const;

private:
    clsTVSection* m_bar;
};

// The bars of a project, from 1.
class Bars {
public:
    explicit Bars(clsProject& project) : m_project(&project) {}
    int Count() const;
    Bar Item(int position) const;
    // A new bar at the end, as the collection makes it.
    Bar Add() const;
    void Remove(int position) const;
    // The place of the bar of that mark; 0 for none.
    int IndexByMark(const QString& mark) const;

private:
    clsProject* m_project;
};

Bars bars(clsProject& project);

// A new bar of the project made from the values given, as the imports and the
// entry windows add theirs; those not given keep the new bar's.
struct NewBar {
    std::optional<QString> mark{};
    std::optional<qint16> Qty{};
    std::optional<QString> SecRange{};
    std::optional<QString> SecRef{};
    std::optional<qint32> Datum_1t2{};
    std::optional<qint16> RestraintPos{};
};
Bar addNewBar(clsProject& project, const NewBar& values);

} // namespace torvanebars
