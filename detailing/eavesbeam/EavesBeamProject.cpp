#include "detailing/eavesbeam/EavesBeamProject.h"

#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"

namespace EavesBeamProject {

void RegisterFamily() {
    ProjectFamilies::Register(clsProject::fEavesBeams, [] { return std::make_unique<clsEavesBeams>(); });
}

clsEavesBeams* eavesBeamsOf(clsProject* project) {
    return project ? sectionAs<clsEavesBeams>(&project->EavesBeams()) : nullptr;
}

clsEavesBeams& eavesBeams(clsProject& project) {
    return requiredSection(eavesBeamsOf(&project), "The project holds no eaves beams");
}

} // namespace EavesBeamProject
