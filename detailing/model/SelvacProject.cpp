/*
 * Registers factories for the Selvac bars and assemblies with ProjectFamilies, then finds those
 * collections again in a project by casting its sections to their concrete classes. The pointer
 * accessors do the cast, and the reference ones build on them and throw std::logic_error on null,
 * so callers of those need no check. The overloads without a parameter go through the project that
 * Project() returns.
 */
#include "detailing/model/SelvacProject.h"

#include "detailing/model/Assemblies.h"
#include "detailing/model/clsSelvacs.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"

#include <stdexcept>

namespace SelvacProject {

void RegisterFamily() {
    ProjectFamilies::Register(clsProject::fSelvacs, [] { return std::make_unique<clsSelvacs>(); });
    ProjectFamilies::RegisterAssemblies([] { return std::make_unique<Assemblies>(); });
}

// A null project gives null, tested before the section is reached.
clsSelvacs* selvacsOf(clsProject* project) {
    return project ? sectionAs<clsSelvacs>(&project->Selvacs()) : nullptr;
}

Assemblies* assembliesOf(clsProject* project) {
    return project ? sectionAs<Assemblies>(&project->Assemblies()) : nullptr;
}

clsSelvacs& selvacs(clsProject& project) {
    clsSelvacs* list = selvacsOf(&project);
    if (!list) throw std::logic_error("The project holds no Selvac bars");
    return *list;
}

Assemblies& assemblies(clsProject& project) {
    Assemblies* list = assembliesOf(&project);
    if (!list) throw std::logic_error("The project holds no Selvac assemblies");
    return *list;
}

Assemblies& assemblies() {
    return assemblies(Project());
}

clsSelvacs& selvacs() {
    return selvacs(Project());
}

} // namespace SelvacProject
