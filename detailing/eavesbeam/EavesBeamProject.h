#pragma once
// The eaves beams as a project holds them: their registration with the
// project core and their typed accessors.
class clsEavesBeams;
class clsProject;
class clsEBSection;
struct FamilyDescriptor;
struct ReportMark;

namespace EavesBeamProject {
// The family's index among the project's collections.
inline constexpr int FamilyIndex = 1;
// The family as the program's layers see it, without its window: the
// collection, the transfer records and what the View menu, the order lines
// and the reports call it. The window's hooks are the widgets library's.
FamilyDescriptor Descriptor();
// Registers Descriptor() with ProjectFamilies, for every project made afterwards.
void RegisterFamily();
// Registers family (Descriptor() and more) in the same way.
void RegisterFamily(FamilyDescriptor family);

// The project's eaves beams; null when the project holds another class there.
clsEavesBeams* eavesBeamsOf(clsProject* project);
// The same, where a project without them is a std::logic_error.
clsEavesBeams& eavesBeams(clsProject& project);

// The beam as the summary and costing reports' row builder takes it.
ReportMark reportMark(const clsEBSection& beam);
} // namespace EavesBeamProject
