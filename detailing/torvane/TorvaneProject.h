#pragma once
// The Torvane family as a project holds it: its registration with the project
// core and its typed accessors.
class clsProject;
class clsTorvanes;

namespace TorvaneProject {
// Registers the Torvane bars (slot clsProject::fTorvanes) with ProjectFamilies,
// for every project made afterwards.
void RegisterFamily();

// The project's Torvane bars; null when the project holds another class there.
clsTorvanes* torvanesOf(clsProject* project);
// The same, where a project without them is a std::logic_error.
clsTorvanes& torvanes(clsProject& project);
} // namespace TorvaneProject
