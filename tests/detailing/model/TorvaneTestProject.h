/*
 * Sets up the global state the Torvane and eaves beam tests work on: the catalogues and the
 * current project. newProject() replaces the current project and makes sure both families are of
 * their concrete classes. The accessors and addPhases() then act on whatever project is current,
 * so newProject() comes first, and references taken from an earlier project must not be used after
 * it.
 */
#pragma once
// A fresh project with Torvane bars and eaves beams, on the small test catalogues.
#include "detailing/model/clsEavesBeams.h"
#include "detailing/model/clsTorvanes.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "QtPrinting.h"
#include "TestSupport.h"

namespace torvanetest {

inline void useTestCatalogues() {
    Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("torvane/TestSections.XML")));
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("torvane/TestHoleTypes.XML")));
}

// Makes a new project the current one and returns it.
inline clsProject& newProject() {
    SetProject(std::make_unique<clsProject>());
    clsProject& p = Project();
    if (!dynamic_cast<clsTorvanes*>(&p.Torvanes()))
        p.setFamily(clsProject::fTorvanes, std::make_unique<clsTorvanes>());
    if (!dynamic_cast<clsEavesBeams*>(&p.EavesBeams()))
        p.setFamily(clsProject::fEavesBeams, std::make_unique<clsEavesBeams>());
    return p;
}

inline clsTorvanes& torvanes() {
    // The cast is to a reference, so a project holding another class here throws std::bad_cast
    // instead of yielding null.
    return dynamic_cast<clsTorvanes&>(Project().Torvanes());
}
inline clsEavesBeams& eavesBeams() {
    return dynamic_cast<clsEavesBeams&>(Project().EavesBeams());
}

inline void addPhases(std::initializer_list<const char*> refs) {
    Project().setIsPhased(true);
    for (const char* ref : refs)
        Project().Phases().Add(clsPhases::NewPhase{std::nullopt, QString::fromLatin1(ref)});
}

} // namespace torvanetest
