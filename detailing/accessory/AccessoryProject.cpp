#include "detailing/accessory/AccessoryProject.h"

#include "detailing/accessory/clsAccessories.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"

namespace AccessoryProject {

void RegisterFamily() {
    ProjectFamilies::Register(clsProject::fAccessories, [] { return std::make_unique<clsAccessories>(); });
}

clsAccessories* accessoriesOf(clsProject* project) {
    return project ? sectionAs<clsAccessories>(&project->Accessories()) : nullptr;
}

clsAccessories& accessories(clsProject& project) {
    return requiredSection(accessoriesOf(&project), "The project holds no accessories");
}

} // namespace AccessoryProject
