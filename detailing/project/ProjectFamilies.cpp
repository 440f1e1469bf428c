#include "detailing/project/ProjectFamilies.h"

#include <array>

namespace {

struct Registry {
    std::array<ProjectFamilies::MakeFamily, clsProject::FamilyCount> families;
    ProjectFamilies::MakeSection assemblies;
};

Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

namespace ProjectFamilies {

void Register(clsProject::FamilyIndex slot, MakeFamily make) {
    registry().families[size_t(slot)] = std::move(make);
}

void RegisterAssemblies(MakeSection make) {
    registry().assemblies = std::move(make);
}

bool IsRegistered(clsProject::FamilyIndex slot) {
    return bool(registry().families[size_t(slot)]);
}

void Clear() {
    registry() = Registry{};
}

std::unique_ptr<MarkFamily> makeFamily(clsProject::FamilyIndex slot) {
    const MakeFamily& make = registry().families[size_t(slot)];
    std::unique_ptr<MarkFamily> family = make ? make() : nullptr;
    return family ? std::move(family) : std::make_unique<VerbatimMarkFamily>();
}

std::unique_ptr<ProjectSection> makeAssemblies() {
    const MakeSection& make = registry().assemblies;
    std::unique_ptr<ProjectSection> section = make ? make() : nullptr;
    return section ? std::move(section) : std::make_unique<VerbatimMarkFamily>();
}

} // namespace ProjectFamilies
