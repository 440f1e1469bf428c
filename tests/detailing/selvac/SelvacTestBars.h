#pragma once
// The Selvac bars and assemblies of the open project as the tests of the layers
// above the family (transfer files, reports, dialogs, the main window, the
// entry windows, the walk) build and read them: through a handle and plain
// values, so that those tests compile without the family's classes. Defined in
// SelvacTestBars.cpp.
#include "detailing/selvac/SVNewHole.h"
#include "MarkHandles.h"

#include <array>
#include <optional>
#include <QStringList>

class assembly;
class clsSelvacs;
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
using NewHole = SVNewHole;

// One bar of the project, under the names the bar gives its values.
class Bar : public testmarks::SpanBarHandle<clsSVSection, Hole> {
public:
    using SpanBarHandle::SpanBarHandle;

    // The bar itself, for the family's own tests.
    clsSVSection& bar() const { return *m_mark; }

    QString assembly() const;
    void setAssembly(const QString& value) const;
    qint16 AssemblyQty() const;
    bool Compound() const;
    void setCompound(bool value) const;
    qint16 CrimpendLeft() const;
    void setCrimpendLeft(qint16 value) const;
    qint16 CrimpendLeft_Depth() const;
    void setCrimpendLeft_Depth(qint16 value) const;
    qint16 CrimpendRight() const;
    void setCrimpendRight(qint16 value) const;
    qint16 CrimpendRight_Depth() const;
    void setCrimpendRight_Depth(qint16 value) const;
    qint16 NotchLeft_Type() const;
    void setNotchLeft_Type(qint16 value) const;
    qint16 NotchRight_Type() const;
    void setNotchRight_Type(qint16 value) const;
    // Notch n, 1 to 4.
    qint16 Notch_Depth(int n) const;
    void setNotch_Depth(int n, qint16 value) const;
    qint16 Notch_Length(int n) const;
    void setNotch_Length(int n, qint16 value) const;

    void addHole(const NewHole& hole) const;
};

// The holes of a list an entry window works on (its Buffer_SVHoles), in order.
QList<Hole> holesOf(const clsSVHoles& holes);
bool holdsHole(const clsSVHoles& holes, const QString& id);

// The bars of a project, from 1.
class Bars : public testmarks::MarkList<Bar, clsSelvacs> {
public:
    using MarkList::MarkList;
    // The place of the bar of that assembly and mark; 0 for none.
    int IndexByBothMarks(const QString& assemblyMark, const QString& barMark) const;
};

Bars bars(clsProject& project);
// ... of the open project.
Bars bars();

// A new bar of the open project: mark, section, quantity, single span, assembly.
Bar addBar(const QString& mark, const QString& secRef, qint16 qty, qint32 span,
           const QString& assemblyMark = QString());
// A new bar of the open project of the section, spans in mm (left overhang,
// spans, right overhang).
Bar addSpannedBar(const QString& mark, const QString& secRef, qint16 qty,
                  std::array<qint32, 5> segments = {0, 6000, 0, 0, 0});
// A new bar of the open project with only its mark and one quantity row per
// "ref:qty", its quantity their sum.
Bar addPhasedBar(const QString& mark, const QStringList& rows);
// A new bar of the open project made from the values given, as the imports
// and the entry windows add theirs; those not given keep the new bar's.
using NewBar = testmarks::NewBar;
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
