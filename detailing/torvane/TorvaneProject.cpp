#include "detailing/torvane/TorvaneProject.h"

#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/torvane/clsTorvanes.h"

namespace TorvaneProject {

void RegisterFamily() {
    ProjectFamilies::Register(clsProject::fTorvanes, [] { return std::make_unique<clsTorvanes>(); });
}

clsTorvanes* torvanesOf(clsProject* project) {
    return project ? sectionAs<clsTorvanes>(&project->Torvanes()) : nullptr;
}

clsTorvanes& torvanes(clsProject& project) {
    return requiredSection(torvanesOf(&project), "The project holds no Torvane bars");
}

} // namespace TorvaneProject
