#pragma once
// The accessories as a project holds them: their registration with the
// project core and their typed accessors.
class clsAccessories;
class clsProject;
struct FamilyDescriptor;

namespace AccessoryProject {
// The family's index among the project's collections.
inline constexpr int FamilyIndex = 0;
// The family as the program's layers see it, without its window.
FamilyDescriptor Descriptor();
// Registers Descriptor() with ProjectFamilies, for every project made afterwards.
void RegisterFamily();
// Registers family (Descriptor() and more) in the same way.
void RegisterFamily(FamilyDescriptor family);

// The project's accessories; null when the project holds another class there.
clsAccessories* accessoriesOf(clsProject* project);
// The same, where a project without them is a std::logic_error.
clsAccessories& accessories(clsProject& project);
} // namespace AccessoryProject
