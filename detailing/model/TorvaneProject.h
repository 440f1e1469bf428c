#pragma once
// The Torvane and eaves-beam families as a project holds them: their
// registration with the project core and their typed accessors.
class clsEavesBeams;
class clsProject;
class clsTorvanes;

namespace TorvaneProject {
// Registers the Torvane bars (slot clsProject::fTorvanes) and the eaves beams
// (clsProject::fEavesBeams) with ProjectFamilies, for every project made afterwards.
void RegisterFamilies();

// The project's collections; null when the project holds another class there.
clsTorvanes* torvanesOf(clsProject* project);
clsEavesBeams* eavesBeamsOf(clsProject* project);
// The same, where a project without them is a std::logic_error.
clsTorvanes& torvanes(clsProject& project);
clsEavesBeams& eavesBeams(clsProject& project);
} // namespace TorvaneProject
