/*
 * Sets up catalogues, project and entry core for the tests, in that order, and gives them short
 * ways to add and load bars. The bars are looked up in the current project on each call, so they
 * follow newProject, while an entry core has to be made again by the test.
 */
#include "SVEntryWorld.h"

#include "detailing/project/clsDetailing.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacValidator.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "TestSupport.h"

namespace sventry {

clsSelvacs::NewBar s100Bar(const QString& mark, const QString& assembly) {
    auto v = entrycore::singleSpanBar<clsSelvacs::NewBar>(mark, "Main", QStringLiteral("S100"));
    v.assembly = assembly;
    return v;
}

void World::SetUp() {
    Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("svEntry/Sections.XML")));
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("svEntry/HoleTypes.XML")));
    SelvacCatalogues::setValidator(std::make_shared<SelvacValidator>());
    startWorld(QStringLiteral("sventry"));
    newProject(false);
    makeEntry(false);
}

clsProject& World::newProject(bool phased) {
    return entrycore::World<SVEntry>::newProject(phased, &SelvacProject::RegisterFamily);
}

SVEntry& World::makeEntry(bool inHouse) {
    readOptions(inHouse ? entrycore::kInHouseSettings : QByteArray());
    // Set after the options are read and before the core is built, so a new core starts on tab 1
    // whatever the settings say.
    SelvacOptions::setChosenTab(*options, 1);
    // Destroys the previous core, so references to it end here and its window must be attached
    // again.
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
    // The index counts from 1. The buffer gets a clone, so edits leave the project's bar alone
    // until they are accepted.
    entry->setBuffer_SVSection(bars().Item(index).Clone());
    entry->setLoadedAssembly(bars().Item(index).assembly());
}

void BarLoaded::SetUp() {
    World::SetUp();
    addBar("B1");
    load(1);
}

} // namespace sventry
