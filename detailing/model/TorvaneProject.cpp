/*
 * Registers factories for the Torvane bars and eaves beams, and gives typed access to those
 * sections of a project. The pointer accessors return null for a null project, and the reference
 * accessors pass their result through requiredSection with the message for a missing family.
 */
#include "detailing/model/TorvaneProject.h"

#include "detailing/model/clsEavesBeams.h"
#include "detailing/model/clsTorvanes.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"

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
    return requiredSection(torvanesOf(&project), "The project holds no Torvane bars");
}

clsEavesBeams& eavesBeams(clsProject& project) {
    return requiredSection(eavesBeamsOf(&project), "The project holds no eaves beams");
}

} // namespace TorvaneProject
