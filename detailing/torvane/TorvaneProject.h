#pragma once
// The Torvane family as a project holds it: its registration with the project
// core and its typed accessors.
class clsProject;
class clsTVSection;
struct FamilyDescriptor;
struct ReportMark;
class clsTorvanes;

namespace TorvaneProject {
// The family's index among the project's collections.
inline constexpr int FamilyIndex = 2;
// The family as the program's layers see it, without its window: the
// collection, the transfer records and what the View menu, the order lines
// and the reports call it. The window's hooks are the widgets library's.
FamilyDescriptor Descriptor();
// Registers Descriptor() with ProjectFamilies, for every project made afterwards.
void RegisterFamily();
// Registers family (Descriptor() and more) in the same way.
void RegisterFamily(FamilyDescriptor family);

// The project's Torvane bars; null when the project holds another class there.
clsTorvanes* torvanesOf(clsProject* project);
// The same, where a project without them is a std::logic_error.
clsTorvanes& torvanes(clsProject& project);

// The bar as the summary and costing reports' row builder takes it.
ReportMark reportMark(const clsTVSection& bar);
} // namespace TorvaneProject
