// The bodies of the Selvac tests' fixtures (SelvacTestProject.h, SVEntryWorld.h,
// SVEntrySession.h), compiled once into the folder's test support library.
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

// Sets up what the Selvac tests run against: catalogues read from test data files, a fresh current
// project, and bars and assemblies added to it. The catalogues and the project are reached through
// static calls, so both namespaces here act on the same shared state. The entry tests build on
// this in layers: World makes the project and the entry, BarLoaded puts one bar into the entry's
// buffer, and Session works the entry's tabs and changes bars.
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

// The fields are set before the move, because afterwards the list owns the assembly and the local
// pointer is null.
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

// Replaces the same shared catalogues as useTestCatalogues, so whichever of the two ran last
// decides what is looked up.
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
    // Comes after readOptions, so that the options read cannot overwrite the tab, and before the
    // entry is built from them.
    SelvacOptions::setChosenTab(*options, 1);
    // Replaces the entry of an earlier call, so a reference returned by that call is no longer
    // valid.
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
    // Counts from 1. The buffer gets a clone, so edits in the entry leave the project's bar as it
    // was.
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
    // makeEntry leaves tab 1 chosen, so without this a click on tab 1 would find it already
    // chosen.
    chooseTab(0);
    entry->tabArray_Click(tab);
    clearPrompts();
}

clsSVSection& Session::addTriple(const QString& mark, const QString& assembly) {
    clsSVSection& bar = addBar(mark, assembly);
    // The bar is already in the project as a single span and is changed in place. The five datums
    // add up to 300 + 3000 + 3500 + 4000 + 500 = 11300.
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
    // Receives the call's result flag, which is dropped here.
    bool updated = false;
    bars().UpdateAssemblyQty(assembly, qty, updated);
}

} // namespace sventry
