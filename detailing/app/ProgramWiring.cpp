// The families' models, beside the program's wiring (ProgramWiring_widgets.cpp)
// that registers them with their windows. A new family adds its model here too.
#include "detailing/app/ProgramWiring.h"

#include "detailing/accessory/AccessoryProject.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/torvane/TorvaneProject.h"

namespace basDetailing {

void RegisterFamilyModels(bool keepRegistered) {
    const auto add = [keepRegistered](int index, void (*registerFamily)()) {
        if (!keepRegistered || !ProjectFamilies::Find(index)) registerFamily();
    };
    add(AccessoryProject::FamilyIndex, &AccessoryProject::RegisterFamily);
    add(SelvacProject::FamilyIndex, &SelvacProject::RegisterFamily);
    add(TorvaneProject::FamilyIndex, &TorvaneProject::RegisterFamily);
    add(EavesBeamProject::FamilyIndex, &EavesBeamProject::RegisterFamily);
}

} // namespace basDetailing
