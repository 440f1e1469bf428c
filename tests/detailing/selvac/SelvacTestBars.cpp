// The handle of SelvacTestBars.h on the family's bars and assemblies.
#include "SelvacTestBars.h"

#include "detailing/project/basGlobals.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/assembly.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacProject.h"
#include "MarkHandlesImpl.h"
#include "SVEntryWorld.h"

#include <memory>

// Ties the Bar handle to the family's list class and to the function that reaches the project's
// list. It stands outside the namespace and so names Bar in full.
TESTMARKS_LIST(selvacbars::Bar, clsSelvacs, SelvacProject::selvacs)

template <> selvacbars::Hole testmarks::holeValue<selvacbars::Hole, clsSVHole>(const clsSVHole& h) {
    // The shared helper makes the value first and the lines below add to it. ID, Datum,
    // LeftOrRight and Dimension are not set here, so they are what the helper leaves in them.
    auto out = testmarks::sideHoleValue<selvacbars::Hole>(h);
    out.Position = h.Position();
    out.HoleType = h.HoleType();
    out.DimA = h.DimA();
    out.DimB = h.DimB();
    out.HQFCode = h.HQFCode();
    return out;
}

namespace selvacbars {

qint16 Bar::Notch_Depth(int n) const {
    return m_mark->Notch_Depth(n);
}
// Const although it writes: the handle only points at the bar, so the bar changes and the handle
// does not.
void Bar::setNotch_Depth(int n, qint16 value) const {
    m_mark->setNotch_Depth(n, value);
}
qint16 Bar::Notch_Length(int n) const {
    return m_mark->Notch_Length(n);
}
void Bar::setNotch_Length(int n, qint16 value) const {
    m_mark->setNotch_Length(n, value);
}

// Gives copies in list order, so a later change to the list does not show in the result.
QList<Hole> holesOf(const clsSVHoles& holes) {
    QList<Hole> out;
    for (const clsSVHole& h : holes)
        out << testmarks::holeValue<Hole>(h);
    return out;
}

bool holdsHole(const clsSVHoles& holes, const QString& id) {
    return holes.ItemAlreadyExists(id);
}

void Bar::addHole(const NewHole& hole) const {
    m_mark->Holes().Add(hole);
}

int Bars::IndexByBothMarks(const QString& assemblyMark, const QString& barMark) const {
    return collection().IndexByBothMarks(assemblyMark, barMark);
}

Bars bars(clsProject& project) {
    return Bars(project);
}

Bars bars() {
    return Bars(Project());
}

// The bar joins the project first and is filled through its setters afterwards, whereas
// addSpannedBar hands over finished values. Only the first span is set; the other segments stay as
// the new bar has them.
Bar addBar(const QString& mark, const QString& secRef, qint16 qty, qint32 span, const QString& assemblyMark) {
    clsSVSection& bar = SelvacProject::selvacs().Add();
    bar.setMark(mark);
    bar.setSecRef(secRef);
    bar.setQty(qty);
    bar.setDatum_1t2(span);
    bar.setAssembly(assemblyMark);
    return Bar(bar);
}

Bar addSpannedBar(const QString& mark, const QString& secRef, qint16 qty, std::array<qint32, 5> segments) {
    clsSelvacs::NewBar v;
    v.mark = mark;
    v.SecRef = secRef;
    v.Qty = qty;
    // The furthest span given decides: {0, 6000, 0, 0, 0} gives 0, a second span gives 1, and a
    // third gives 2 whatever the second is.
    v.SpanType = qint16(segments[3] ? 2 : segments[2] ? 1 : 0);
    // Left counts 1 and right counts 2, so the sum tells the cases apart: {500, 6000, 0, 0, 700}
    // gives 3, and no overhang gives 0.
    v.Overhang = qint16((segments[0] ? 1 : 0) + (segments[4] ? 2 : 0));
    v.Datum_LOH = segments[0];
    v.Datum_1t2 = segments[1];
    v.Datum_2t3 = segments[2];
    v.Datum_3t4 = segments[3];
    v.Datum_ROH = segments[4];
    return Bar(SelvacProject::selvacs().Add(std::move(v)));
}

Bar addPhasedBar(const QString& mark, const QStringList& rows) {
    clsSelvacs::NewBar v;
    v.mark = mark;
    clsSVSection& bar = SelvacProject::selvacs().Add(std::move(v));
    // Leaves only the rows given here, whatever rows the new bar came with.
    bar.PhaseQtys().Clear();
    qint16 total = 0;
    for (const QString& r : rows) {
        // Takes all that follows the first colon, so "A:3" gives 3. A row with no colon, or with
        // no whole number after it, counts as 0.
        const qint16 qty = qint16(r.section(':', 1).toInt());
        bar.PhaseQtys().Add(clsPhaseQtys::NewRow{.PhaseRef = r.section(':', 0, 0), .Qty = qty});
        total = qint16(total + qty);
    }
    // Set from the sum so that bar and rows agree: "A:3" and "B:4" give 7, and an empty list gives
    // 0.
    bar.setQty(total);
    return Bar(bar);
}

Bar addNewBar(const NewBar& values) {
    return Bar(SelvacProject::selvacs().Add(testmarks::newBarValues<clsSelvacs::NewBar>(values)));
}

void useEntryCatalogues() {
    sventry::useCatalogues();
}

Bar addS100Bar(const QString& mark) {
    return Bar(SelvacProject::selvacs().Add(sventry::s100Bar(mark)));
}

void addAssembly(const QString& reference, qint16 quantity) {
    auto a = std::make_unique<assembly>();
    a->setReference(reference);
    a->setQuantity(quantity);
    // The list takes over ownership, so the pointer is empty after this line.
    SelvacProject::assemblies().Add(std::move(a));
}

QString Assembly::Reference() const {
    return m_item->Reference();
}
qint16 Assembly::Quantity() const {
    return m_item->Quantity();
}
void Assembly::setQuantity(qint16 value) {
    m_item->setQuantity(value);
}
qint16 Assembly::Connections() const {
    return m_item->Connections();
}

// The list handle holds nothing itself: each call asks SelvacProject again, so it shows the
// assemblies as they are at that moment.
int AssemblyList::Count() const {
    return SelvacProject::assemblies().Count();
}
Assembly AssemblyList::Item(int position) const {
    return Assembly(SelvacProject::assemblies().Item(position));
}
Assembly AssemblyList::Item(const QString& reference) const {
    return Assembly(SelvacProject::assemblies().Item(reference));
}
bool AssemblyList::KeyExists(const QString& reference) const {
    return SelvacProject::assemblies().KeyExists(reference);
}

AssemblyList assemblies() {
    return {};
}

// The macro lines below supply the accessors that the header declares and that have no written
// body above. AssemblyQty has a getter line only, as the header declares no setter for it.
#define TESTMARKS_CLASS Bar
TESTMARKS_REF(QString, assembly, setAssembly)
TESTMARKS_GET(qint16, AssemblyQty)
TESTMARKS_VALUE(bool, Compound, setCompound)
TESTMARKS_VALUE(qint16, CrimpendLeft, setCrimpendLeft)
TESTMARKS_VALUE(qint16, CrimpendLeft_Depth, setCrimpendLeft_Depth)
TESTMARKS_VALUE(qint16, CrimpendRight, setCrimpendRight)
TESTMARKS_VALUE(qint16, CrimpendRight_Depth, setCrimpendRight_Depth)
TESTMARKS_VALUE(qint16, NotchLeft_Type, setNotchLeft_Type)
TESTMARKS_VALUE(qint16, NotchRight_Type, setNotchRight_Type)

} // namespace selvacbars

TESTMARKS_SPAN_BAR(clsSVSection, selvacbars::Hole)
