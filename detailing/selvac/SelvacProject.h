#pragma once
// The Selvac family as a project holds it: its registration with the project
// core and the typed accessors of its bars and assemblies.
class Assemblies;
class clsProject;
class clsSelvacs;

namespace SelvacProject {
// Registers the Selvac bars (slot clsProject::fSelvacs) and the assemblies
// with ProjectFamilies, for every project made afterwards.
void RegisterFamily();

// The project's collections; null when the project holds another class there.
clsSelvacs* selvacsOf(clsProject* project);
Assemblies* assembliesOf(clsProject* project);
// The same, where a project without them is a std::logic_error.
clsSelvacs& selvacs(clsProject& project);
Assemblies& assemblies(clsProject& project);
// ... of the open project.
Assemblies& assemblies();
clsSelvacs& selvacs();
} // namespace SelvacProject
