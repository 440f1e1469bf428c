/*
 * Prepares the global state these tests work on, namely the test catalogues, a current project
 * with the bar families registered, and its phases, and gives direct access to that project's
 * bars.
 */
#include "TorvaneTestProject.h"

#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/TorvaneProject.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "TestSupport.h"

#include <memory>

namespace torvanetest {

void useTestCatalogues() {
    Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("torvane/TestSections.XML")));
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("torvane/TestHoleTypes.XML")));
}

clsProject& newProject() {
    // The families are registered before the project is made, as the accessors below expect to
    // find their bars in it.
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

void addPhases(std::initializer_list<const char*> refs) {
    OpenProject::setIsPhased(true);
    // Phases are given by reference alone; the empty first value is left for the collection to
    // settle.
    for (const char* ref : refs)
        OpenProject::Phases().Add(clsPhases::NewPhase{std::nullopt, QString::fromLatin1(ref)});
}

} // namespace torvanetest
