#pragma once
// The eaves beams as a project holds them: their registration with the
// project core and their typed accessors.
class clsEavesBeams;
class clsProject;

namespace EavesBeamProject {
// Registers the eaves beams (slot clsProject::fEavesBeams) with ProjectFamilies,
// for every project made afterwards.
void RegisterFamily();

// The project's eaves beams; null when the project holds another class there.
clsEavesBeams* eavesBeamsOf(clsProject* project);
// The same, where a project without them is a std::logic_error.
clsEavesBeams& eavesBeams(clsProject& project);
} // namespace EavesBeamProject
