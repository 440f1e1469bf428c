// The handle of SelvacTestBars.h on the family's bars and assemblies.
#include "SelvacTestBars.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/assembly.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacProject.h"
#include "SVEntryWorld.h"

#include <memory>

namespace selvacbars {

// Each value read and set as the bar names it.
#define SELVAC_VALUE(Type, get, set)                                                                         \
    Type Bar::get() const {                                                                                  \
        return m_bar->get();                                                                                 \
    }                                                                                                        \
    void Bar::set(Type value) {                                                                              \
        m_bar->set(value);                                                                                   \
    }
#define SELVAC_TEXT(get, set)                                                                                \
    QString Bar::get() const {                                                                               \
        return m_bar->get();                                                                                 \
    }                                                                                                        \
    void Bar::set(const QString& value) {                                                                    \
        m_bar->set(value);                                                                                   \
    }

SELVAC_TEXT(mark, setMark)
SELVAC_TEXT(assembly, setAssembly)
SELVAC_TEXT(RevCode, setRevCode)
SELVAC_TEXT(SecRef, setSecRef)
SELVAC_VALUE(qint16, Qty, setQty)
SELVAC_VALUE(bool, Compound, setCompound)
SELVAC_VALUE(qint16, SpanType, setSpanType)
SELVAC_VALUE(qint16, Overhang, setOverhang)
SELVAC_VALUE(qint32, Datum_LOH, setDatum_LOH)
SELVAC_VALUE(qint32, Datum_1t2, setDatum_1t2)
SELVAC_VALUE(qint32, Datum_2t3, setDatum_2t3)
SELVAC_VALUE(qint32, Datum_3t4, setDatum_3t4)
SELVAC_VALUE(qint32, Datum_ROH, setDatum_ROH)
SELVAC_VALUE(bool, CleatHoles, setCleatHoles)
SELVAC_VALUE(qint16, CrimpendLeft, setCrimpendLeft)
SELVAC_VALUE(qint16, CrimpendLeft_Depth, setCrimpendLeft_Depth)
SELVAC_VALUE(qint16, CrimpendRight, setCrimpendRight)
SELVAC_VALUE(qint16, CrimpendRight_Depth, setCrimpendRight_Depth)
SELVAC_VALUE(qint16, NotchLeft_Type, setNotchLeft_Type)
SELVAC_VALUE(qint16, NotchRight_Type, setNotchRight_Type)

#undef SELVAC_VALUE
#undef SELVAC_TEXT

QString Bar::ID() const {
    return m_bar->ID();
}
qint16 Bar::AssemblyQty() const {
    return m_bar->AssemblyQty();
}
QDateTime Bar::extracted() const {
    return m_bar->extracted();
}
QString Bar::Notes_3() const {
    return m_bar->Notes_3();
}
QString Bar::SecRange() const {
    return m_bar->SecRange();
}
qint16 Bar::Notch_Depth(int n) const {
    return m_bar->Notch_Depth(n);
}
void Bar::setNotch_Depth(int n, qint16 value) {
    m_bar->setNotch_Depth(n, value);
}
qint16 Bar::Notch_Length(int n) const {
    return m_bar->Notch_Length(n);
}
void Bar::setNotch_Length(int n, qint16 value) {
    m_bar->setNotch_Length(n, value);
}

int Bar::HoleCount() const {
    return m_bar->Holes().Count();
}

QList<Hole> Bar::Holes() const {
    return holesOf(m_bar->Holes());
}

QList<Hole> holesOf(const clsSVHoles& holes) {
    QList<Hole> out;
    for (const clsSVHole& h : holes)
        out << Hole{.ID = h.ID(),
                    .Position = h.Position(),
                    .Datum = h.Datum(),
                    .LeftOrRight = h.LeftOrRight(),
                    .Dimension = h.Dimension(),
                    .HoleType = h.HoleType(),
                    .DimA = h.DimA(),
                    .DimB = h.DimB(),
                    .HQFCode = h.HQFCode()};
    return out;
}

bool holdsHole(const clsSVHoles& holes, const QString& id) {
    return holes.ItemAlreadyExists(id);
}

void Bar::addHole(const NewHole& hole) {
    m_bar->Holes().Add(clsSVHoles::NewHole{.ID = hole.ID,
                                           .Position = hole.Position,
                                           .Datum = hole.Datum,
                                           .LeftOrRight = hole.LeftOrRight,
                                           .Dimension = hole.Dimension,
                                           .HoleType = hole.HoleType,
                                           .DimA = hole.DimA,
                                           .DimB = hole.DimB,
                                           .HQFCode = hole.HQFCode});
}

void Bar::removeHole(int position) {
    m_bar->Holes().Remove(position);
}

int Bar::PhaseQtyCount() const {
    return m_bar->PhaseQtys().Count();
}

QList<clsPhaseQty> Bar::PhaseQtys() const {
    QList<clsPhaseQty> out;
    for (const clsPhaseQty& row : m_bar->PhaseQtys())
        out << row;
    return out;
}

clsPhaseQty Bar::PhaseQty(int position) const {
    return m_bar->PhaseQtys().Item(position);
}

void Bar::clearPhaseQtys() {
    m_bar->PhaseQtys().Clear();
}

void Bar::addPhaseQty(const QString& phaseRef, qint16 qty) {
    m_bar->PhaseQtys().Add({.PhaseRef = phaseRef, .Qty = qty});
}

void Bar::setPhaseQty(const QString& phaseRef, qint16 qty) {
    m_bar->PhaseQtys().PhaseByRef(phaseRef)->setQty(qty);
}

int Bars::Count() const {
    return SelvacProject::selvacs(*m_project).Count();
}

Bar Bars::Item(int position) const {
    return Bar(SelvacProject::selvacs(*m_project).Item(position));
}

Bar Bars::Add() const {
    return Bar(SelvacProject::selvacs(*m_project).Add());
}

void Bars::Remove(int position) const {
    SelvacProject::selvacs(*m_project).Remove(position);
}

int Bars::IndexByBothMarks(const QString& assemblyMark, const QString& barMark) const {
    return SelvacProject::selvacs(*m_project).IndexByBothMarks(assemblyMark, barMark);
}

Bars bars(clsProject& project) {
    return Bars(project);
}

Bars bars() {
    return Bars(Project());
}

Bar addBar(const QString& mark, const QString& secRef, qint16 qty, qint32 span, const QString& assemblyMark) {
    clsSVSection& bar = SelvacProject::selvacs().Add();
    bar.setMark(mark);
    bar.setSecRef(secRef);
    bar.setQty(qty);
    bar.setDatum_1t2(span);
    bar.setAssembly(assemblyMark);
    return Bar(bar);
}

Bar addNewBar(const NewBar& values) {
    clsSelvacs::NewBar bar;
    if (values.mark) bar.mark = *values.mark;
    if (values.Qty) bar.Qty = int(*values.Qty);
    if (values.SecRange) bar.SecRange = *values.SecRange;
    if (values.SecRef) bar.SecRef = *values.SecRef;
    if (values.Datum_1t2) bar.Datum_1t2 = int(*values.Datum_1t2);
    if (values.RestraintPos) bar.RestraintPos = int(*values.RestraintPos);
    return Bar(SelvacProject::selvacs().Add(std::move(bar)));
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

} // namespace selvacbars
