#pragma once
// The accessories as a project holds them: their registration with the
// project core and their typed accessors.
class clsAccessories;
class clsProject;

namespace AccessoryProject {
// Registers the accessories (slot clsProject::fAccessories) with
// ProjectFamilies, for every project made afterwards.
void RegisterFamily();

// The project's accessories; null when the project holds another class there.
clsAccessories* accessoriesOf(clsProject* project);
// The same, where a project without them is a std::logic_error.
clsAccessories& accessories(clsProject& project);
} // namespace AccessoryProject
