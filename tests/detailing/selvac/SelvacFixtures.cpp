// The bodies of the Selvac tests' fixtures (SelvacTestProject.h, SVEntryWorld.h,
// SVEntrySession.h) and of the shared tests' Selvac bars (ReportBars.h),
// compiled once into the folder's test support library.
#include "../reports/ReportBars.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacValidator.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "SelvacTestProject.h"
#include "SVEntrySession.h"
#include "SVEntryWorld.h"
#include "TestSupport.h"

#include <memory>

namespace selvactest {

void useTestCatalogues() {
    Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("selvac/TestSections.XML")));
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("selvac/TestHoleTypes.XML")));
    SelvacCatalogues::setValidator(std::make_shared<SelvacValidator>());
}

clsProject& newProject() {
    SelvacProject::RegisterFamily();
    SetNewProject();
    return Project();
}

clsSelvacs& bars() {
    return SelvacProject::selvacs();
}

Assemblies& assemblies() {
    return SelvacProject::assemblies();
}

assembly& addAssembly(const QString& reference, qint16 quantity) {
    auto a = std::make_unique<assembly>();
    a->setReference(reference);
    a->setQuantity(quantity);
    return assemblies().Add(std::move(a));
}

} // namespace selvactest

namespace sventry {

clsSelvacs::NewBar s100Bar(const QString& mark, const QString& assembly) {
    auto v = entrycore::singleSpanBar<clsSelvacs::NewBar>(mark, "Main", QStringLiteral("S100"));
    v.assembly = assembly;
    return v;
}

void useCatalogues() {
    Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("svEntry/Sections.XML")));
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("svEntry/HoleTypes.XML")));
    SelvacCatalogues::setValidator(std::make_shared<SelvacValidator>());
}

void World::SetUp() {
    useCatalogues();
    startWorld(QStringLiteral("sventry"));
    newProject(false);
    makeEntry(false);
}

clsProject& World::newProject(bool phased) {
    return entrycore::World<SVEntry>::newProject(phased, &SelvacProject::RegisterFamily);
}

SVEntry& World::makeEntry(bool inHouse) {
    readOptions(inHouse ? entrycore::kInHouseSettings : QByteArray());
    SelvacOptions::setChosenTab(*options, 1);
    entry = std::make_unique<SVEntry>(*options);
    return *entry;
}

void World::chooseTab(qint32 tab) {
    SelvacOptions::setChosenTab(*options, tab);
}

clsSelvacs& World::bars() {
    return SelvacProject::selvacs();
}

Assemblies& World::assemblies() {
    return SelvacProject::assemblies();
}

clsSVSection& World::addBar(const QString& mark, const QString& assembly) {
    return bars().Add(s100Bar(mark, assembly));
}

void World::load(int index) {
    entry->setBuffer_SVSection(bars().Item(index).Clone());
    entry->setLoadedAssembly(bars().Item(index).assembly());
}

void BarLoaded::SetUp() {
    World::SetUp();
    addBar("B1");
    load(1);
}

} // namespace sventry

namespace sventry {

void Session::open(qint32 tab) {
    chooseTab(0);
    entry->tabArray_Click(tab);
    clearPrompts();
}

clsSVSection& Session::addTriple(const QString& mark, const QString& assembly) {
    clsSVSection& bar = addBar(mark, assembly);
    bar.setSpanType(2);
    bar.setOverhang(3);
    bar.setDatum_LOH(300);
    bar.setDatum_1t2(3000);
    bar.setDatum_2t3(3500);
    bar.setDatum_3t4(4000);
    bar.setDatum_ROH(500);
    return bar;
}

void Session::assemble(const QString& assembly, qint32 qty) {
    bool updated = false;
    bars().UpdateAssemblyQty(assembly, qty, updated);
}

} // namespace sventry

namespace reportbars {

MarkStamps* SelvacBar::follower() const {
    return m_bar;
}

void SelvacBar::setRevCode(const QString& value) const {
    m_bar->setRevCode(value);
}

void SelvacBar::setRevised(const QDateTime& value) const {
    m_bar->setRevised(value);
}

void SelvacBar::setExtCode(const QString& value) const {
    m_bar->setExtCode(value);
}

void SelvacBar::setExtracted(const QDateTime& value) const {
    m_bar->setExtracted(value);
}

void SelvacBar::setAssembly(const QString& value) const {
    m_bar->setAssembly(value);
}

void SelvacBar::setQty(qint16 value) const {
    m_bar->setQty(value);
}

void SelvacBar::setDatum_1t2(qint32 value) const {
    m_bar->setDatum_1t2(value);
}

void SelvacBar::addHole(const SelvacHole& hole) const {
    m_bar->Holes().Add(clsSVHoles::NewHole{.Position = hole.Position,
                                           .Datum = hole.Datum,
                                           .LeftOrRight = hole.LeftOrRight,
                                           .Dimension = hole.Dimension,
                                           .HoleType = hole.HoleType,
                                           .HQFCode = hole.HQFCode});
}

clsPhaseQtys& SelvacBar::PhaseQtys() const {
    return m_bar->PhaseQtys();
}

clsPhaseQty* SelvacBar::PhaseByRef(const QString& ref) const {
    return m_bar->PhaseQtys().PhaseByRef(ref);
}

void SelvacBar::RemovePhase(const QString& ref) const {
    m_bar->PhaseQtys().Remove(m_bar->PhaseQtys().IndexByRef(ref));
}

QString SelvacBar::RevCode() const {
    return m_bar->RevCode();
}

QDateTime SelvacBar::revised() const {
    return m_bar->revised();
}

QString SelvacBar::assembly() const {
    return m_bar->assembly();
}

qint16 SelvacBar::Qty() const {
    return m_bar->Qty();
}

qint16 SelvacBar::AssemblyQty() const {
    return m_bar->AssemblyQty();
}

qint32 SelvacBar::Length_mm() const {
    return m_bar->Length_mm();
}

double SelvacBar::Weight() const {
    return m_bar->Weight();
}

SelvacBar addSelvacBar(const SelvacValues& values) {
    clsSelvacs::NewBar v;
    v.mark = values.mark;
    if (values.SecRef) v.SecRef = *values.SecRef;
    if (values.Qty) v.Qty = *values.Qty;
    if (values.Datum_1t2) v.Datum_1t2 = *values.Datum_1t2;
    return SelvacBar(SelvacProject::selvacs().Add(std::move(v)));
}

SelvacBar addSelvacBar(const QString& mark, const QString& secRef, qint16 qty,
                       std::array<qint32, 5> segments) {
    clsSelvacs::NewBar v;
    v.mark = mark;
    v.SecRef = secRef;
    v.Qty = qty;
    v.SpanType = qint16(segments[3] ? 2 : segments[2] ? 1 : 0);
    v.Overhang = qint16((segments[0] ? 1 : 0) + (segments[4] ? 2 : 0));
    v.Datum_LOH = segments[0];
    v.Datum_1t2 = segments[1];
    v.Datum_2t3 = segments[2];
    v.Datum_3t4 = segments[3];
    v.Datum_ROH = segments[4];
    return SelvacBar(SelvacProject::selvacs().Add(std::move(v)));
}

SelvacBar addSelvacBar(const QString& mark, const QStringList& rows) {
    clsSelvacs::NewBar v;
    v.mark = mark;
    clsSVSection& bar = SelvacProject::selvacs().Add(std::move(v));
    bar.PhaseQtys().Clear();
    qint16 total = 0;
    for (const QString& r : rows) {
        const qint16 qty = qint16(r.section(':', 1).toInt());
        bar.PhaseQtys().Add(clsPhaseQtys::NewRow{.PhaseRef = r.section(':', 0, 0), .Qty = qty});
        total = qint16(total + qty);
    }
    bar.setQty(total);
    return SelvacBar(bar);
}

void addSelvacAssembly(const QString& reference, qint16 quantity) {
    auto a = std::make_unique<assembly>();
    a->setReference(reference);
    a->setQuantity(quantity);
    SelvacProject::assemblies().Add(std::move(a));
}

SelvacBar selvacBar(int index) {
    return SelvacBar(SelvacProject::selvacs().Item(index));
}

QList<SelvacBar> selvacBars() {
    QList<SelvacBar> out;
    clsSelvacs& bars = SelvacProject::selvacs();
    for (int i = 1; i <= bars.Count(); ++i)
        out << SelvacBar(bars.Item(i));
    return out;
}

} // namespace reportbars
