// The bodies of the Torvane tests' fixtures (TorvaneTestProject.h,
// SecEntrySession.h), compiled once into the folder's test support library.
#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHole.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "detailing/torvane/TorvaneProject.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "SecEntrySession.h"
#include "TestSupport.h"
#include "TorvaneTestProject.h"

#include <memory>

namespace torvanetest {

// Loads both files afresh and hands them to the shared Catalogues holder, replacing what was
// there. Call it before making bars, because a new bar takes its range, section and hole types
// from these catalogues.
void useTestCatalogues() {
    Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("torvane/TestSections.XML")));
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("torvane/TestHoleTypes.XML")));
}

// Registers the families first and then makes the project current. The reference returned is to
// the current project, so don't keep it across another change of project.
clsProject& newProject() {
    basDetailing::RegisterFamilyModels();
    SetNewProject();
    return Project();
}

clsTorvanes& torvanes() {
    return TorvaneProject::torvanes(Project());
}

clsEavesBeams& eavesBeams() {
    return EavesBeamProject::eavesBeams(Project());
}

// Call this before adding bars: a bar gets its row for each phase at the moment it is added.
void addPhases(std::initializer_list<const char*> refs) {
    OpenProject::setIsPhased(true);
    for (const char* ref : refs)
        OpenProject::Phases().Add(clsPhases::NewPhase{std::nullopt, QString::fromLatin1(ref)});
}

} // namespace torvanetest

namespace secentry {

// The entry form is made last, once the catalogues, the options and the project it works on exist.
void Session::SetUp() {
    torvanetest::useTestCatalogues();
    startWorld(QStringLiteral("secentry"));
    torvanetest::newProject();
    makeEntry(false);
}

// Options are read before the form is built, because the form is constructed from them, and tab 0
// is then forced whichever settings were read. The former form is destroyed when the new one takes
// its place, so references into it are no longer valid.
SecEntry& Session::makeEntry(bool inHouse) {
    readOptions(inHouse ? entrycore::kInHouseSettings
                        : QByteArray("[Detailing Software]\r\nTorvane_ChosenTab=0\r\n"));
    TorvaneOptions::setChosenTab(*options, 0);
    entry = std::make_unique<SecEntry>(*options);
    entry->setWindow(&window);
    return *entry;
}

void Session::open(qint32 tab) {
    entry->tabArray_Click(tab);
    // Messages raised by merely opening the tab are dropped, so a test sees only those of its own
    // steps.
    clearPrompts();
}

clsTorvanes& Session::bars() {
    return torvanetest::torvanes();
}

clsTVSection& Session::addBar(const QString& mark) {
    return bars().Add(entrycore::singleSpanBar<clsTorvanes::NewBar>(mark, "Zed", QStringLiteral("Z145/16")));
}

// The hole goes into the form's buffer and not into a bar of the project.
clsTVHole& Session::addHole(qint16 datum, qint16 side, qint32 dimension, qint16 type) {
    clsTVHoles::NewHole h;
    h.Datum = datum;
    h.LeftOrRight = side;
    h.Dimension = dimension;
    h.HoleType = type;
    return entry->Buffer_TVHoles().Add(h);
}

} // namespace secentry
