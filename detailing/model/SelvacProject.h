#pragma once
// The open project's Selvac bars and assemblies, as the Selvac model reaches them.
class Assemblies;
class clsSelvacs;

namespace SelvacProject {
// The project's collections; a project that holds none is a std::logic_error.
Assemblies& assemblies();
clsSelvacs& selvacs();
} // namespace SelvacProject
