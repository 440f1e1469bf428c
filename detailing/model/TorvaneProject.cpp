#include "detailing/model/TorvaneProject.h"

#include "detailing/model/clsEavesBeams.h"
#include "detailing/model/clsTorvanes.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"

#include <stdexcept>

namespace TorvaneProject {

void RegisterFamilies() {
    ProjectFamilies::Register(clsProject::fTorvanes, [] { return std::make_unique<clsTorvanes>(); });
    ProjectFamilies::Register(clsProject::fEavesBeams, [] { return std::make_unique<clsEavesBeams>(); });
}

clsTorvanes* torvanesOf(clsProject* project) {
    return project ? sectionAs<clsTorvanes>(&project->Torvanes()) : nullptr;
}

clsEavesBeams* eavesBeamsOf(clsProject* project) {
    return project ? sectionAs<clsEavesBeams>(&project->EavesBeams()) : nullptr;
}

clsTorvanes& torvanes(clsProject& project) {
    clsTorvanes* list = torvanesOf(&project);
    if (!list) throw std::logic_error("The project holds no Torvane bars");
    return *list;
}

clsEavesBeams& eavesBeams(clsProject& project) {
    clsEavesBeams* list = eavesBeamsOf(&project);
    if (!list) throw std::logic_error("The project holds no eaves beams");
    return *list;
}

} // namespace TorvaneProject
