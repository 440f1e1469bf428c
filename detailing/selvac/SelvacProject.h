#pragma once
// The Selvac family as a project holds it: its registration with the project
// core and the typed accessors of its bars and assemblies.
class Assemblies;
class clsProject;
class clsSelvacs;
class clsSVSection;
struct FamilyDescriptor;
struct ReportMark;

namespace SelvacProject {
// The family's index among the project's collections.
inline constexpr int FamilyIndex = 3;
// The family as the program's layers see it, without its window: the
// collection and what the View menu, the order lines and the reports call
// it. The window's hooks are the widgets library's.
FamilyDescriptor Descriptor();
// Registers Descriptor() and the assemblies with ProjectFamilies, for every
// project made afterwards.
void RegisterFamily();
// Registers family (Descriptor() and more) in the same way.
void RegisterFamily(FamilyDescriptor family);

// The project's collections; null when the project holds another class there.
clsSelvacs* selvacsOf(clsProject* project);
Assemblies* assembliesOf(clsProject* project);
// The same, where a project without them is a std::logic_error.
clsSelvacs& selvacs(clsProject& project);
Assemblies& assemblies(clsProject& project);
// ... of the open project.
Assemblies& assemblies();
clsSelvacs& selvacs();

// The bar as the summary and costing reports' row builder takes it.
ReportMark reportMark(const clsSVSection& bar);
} // namespace SelvacProject
