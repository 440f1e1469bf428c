#pragma once
// The Selvac bars and assemblies of the open project as the tests of the layers
// above the family (transfer files, the main window, the entry windows, the
// walk) build and read them: through a handle and plain values, so that those
// tests compile without the family's classes. Defined in SelvacTestBars.cpp.
#include "detailing/project/clsPhaseQty.h"

#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>

class clsProject;
class assembly;
class clsSVHoles;
class clsSVSection;

namespace selvacbars {

// A hole as the bar holds it.
struct Hole {
    QString ID;
    qint32 Position = 0;
    qint16 Datum = 0;
    qint16 LeftOrRight = 0;
    qint32 Dimension = 0;
    qint16 HoleType = 0;
    qint32 DimA = 0;
    qint32 DimB = 0;
    QString HQFCode;
};

// The values a new hole takes; those not given keep the new hole's.
struct NewHole {
    std::optional<QString> ID{};
    std::optional<qint32> Position{};
    std::optional<qint16> Datum{};
    std::optional<qint16> LeftOrRight{};
    std::optional<qint32> Dimension{};
    std::optional<qint16> HoleType{};
    std::optional<qint32> DimA{};
    std::optional<qint32> DimB{};
    std::optional<QString> HQFCode{};
};

// One bar of the project, under the names the bar gives its values.
class Bar {
public:
    explicit Bar(clsSVSection& bar) : m_bar(&bar) {}

    QString ID() const;
    QString mark() const;
    void setMark(const QString& value);
    QString assembly() const;
    void setAssembly(const QString& value);
    qint16 AssemblyQty() const;
    qint16 Qty() const;
    void setQty(qint16 value);
    QString RevCode() const;
    void setRevCode(const QString& value);
    QDateTime extracted() const;
    QString Notes_3() const;
    bool Compound() const;
    void setCompound(bool value);
    QString SecRange() const;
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
    void setDatum_2t3(qint32 value);
    qint32 Datum_3t4() const;
    void setDatum_3t4(qint32 value);
    qint32 Datum_ROH() const;
    void setDatum_ROH(qint32 value);
    bool CleatHoles() const;
    void setCleatHoles(bool value);
    qint16 CrimpendLeft() const;
    void setCrimpendLeft(qint16 value);
    qint16 CrimpendLeft_Depth() const;
    void setCrimpendLeft_Depth(qint16 value);
    qint16 CrimpendRight() const;
    void setCrimpendRight(qint16 value);
    qint16 CrimpendRight_Depth() const;
    void setCrimpendRight_Depth(qint16 value);
    qint16 NotchLeft_Type() const;
    void setNotchLeft_Type(qint16 value);
    qint16 NotchRight_Type() const;
    void setNotchRight_Type(qint16 value);
    // Notch n, 1 to 4.
    qint16 Notch_Depth(int n) const;
    void setNotch_Depth(int n, qint16 value);
    qint16 Notch_Length(int n) const;
    void setNotch_Length(int n, qint16 value);

    // The holes, in order.
    int HoleCount() const;
    QList<Hole> Holes() const;
    void addHole(const NewHole& hole);
    void removeHole(int position);

    // The quantity rows, in order.
    int PhaseQtyCount() const;
    QList<clsPhaseQty> PhaseQtys() const;
    // The row at that place, from 1.
    clsPhaseQty PhaseQty(int position) const;
    void clearPhaseQtys();
    void addPhaseQty(const QString& phaseRef, qint16 qty);
    // The quantity of the row of that phase.
    void setPhaseQty(const QString& phaseRef, qint16 qty);

private:
    clsSVSection* m_bar;
};

// The holes of a list an entry window works on (its Buffer_SVHoles), in order.
QList<Hole> holesOf(const clsSVHoles& holes);
bool holdsHole(const clsSVHoles& holes, const QString& id);

// The bars of a project, from 1.
class Bars {
public:
    explicit Bars(clsProject& project) : m_project(&project) {}
    int Count() const;
    Bar Item(int position) const;
    // A new bar at the end, as the collection makes it.
    Bar Add() const;
    void Remove(int position) const;
    // The place of the bar of that assembly and mark; 0 for none.
    int IndexByBothMarks(const QString& assemblyMark, const QString& barMark) const;

private:
    clsProject* m_project;
};

Bars bars(clsProject& project);
// ... of the open project.
Bars bars();

// A new bar of the open project: mark, section, quantity, single span, assembly.
Bar addBar(const QString& mark, const QString& secRef, qint16 qty, qint32 span,
           const QString& assemblyMark = QString());
// A new bar of the open project made from the values given, as the imports
// and the entry windows add theirs; those not given keep the new bar's.
struct NewBar {
    std::optional<QString> mark{};
    std::optional<qint16> Qty{};
    std::optional<QString> SecRange{};
    std::optional<QString> SecRef{};
    std::optional<qint32> Datum_1t2{};
    std::optional<qint16> RestraintPos{};
};
Bar addNewBar(const NewBar& values);
// The entry windows' test catalogues, and a new bar of the open project as
// those tests make it: a single S100 span.
void useEntryCatalogues();
Bar addS100Bar(const QString& mark);

// An assembly of the open project.
class Assembly {
public:
    explicit Assembly(assembly& item) : m_item(&item) {}
    QString Reference() const;
    qint16 Quantity() const;
    void setQuantity(qint16 value);
    qint16 Connections() const;

private:
    assembly* m_item;
};

// The assemblies of the open project, from 1.
class AssemblyList {
public:
    int Count() const;
    Assembly Item(int position) const;
    Assembly Item(const QString& reference) const;
    bool KeyExists(const QString& reference) const;
};
AssemblyList assemblies();
void addAssembly(const QString& reference, qint16 quantity);

} // namespace selvacbars
