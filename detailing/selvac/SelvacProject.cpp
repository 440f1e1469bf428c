#include "detailing/selvac/SelvacProject.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"

namespace SelvacProject {

void RegisterFamily() {
    ProjectFamilies::Register(clsProject::fSelvacs, [] { return std::make_unique<clsSelvacs>(); });
    ProjectFamilies::RegisterAssemblies([] { return std::make_unique<Assemblies>(); });
}

clsSelvacs* selvacsOf(clsProject* project) {
    return project ? sectionAs<clsSelvacs>(&project->Selvacs()) : nullptr;
}

Assemblies* assembliesOf(clsProject* project) {
    return project ? sectionAs<Assemblies>(&project->Assemblies()) : nullptr;
}

clsSelvacs& selvacs(clsProject& project) {
    return requiredSection(selvacsOf(&project), "The project holds no Selvac bars");
}

Assemblies& assemblies(clsProject& project) {
    return requiredSection(assembliesOf(&project), "The project holds no Selvac assemblies");
}

Assemblies& assemblies() {
    return assemblies(Project());
}

clsSelvacs& selvacs() {
    return selvacs(Project());
}

} // namespace SelvacProject
