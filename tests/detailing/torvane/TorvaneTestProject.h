#pragma once
// A fresh project with Torvane bars and eaves beams, on the small test catalogues
// (made in TorvaneFixtures.cpp, so that the tests include only the parts of
// the project they use).
#include "QtPrinting.h"

#include <initializer_list>

class clsEavesBeams;
class clsProject;
class clsTorvanes;

namespace torvanetest {

void useTestCatalogues();

// Makes a new project the current one and returns it.
clsProject& newProject();

clsTorvanes& torvanes();
clsEavesBeams& eavesBeams();

void addPhases(std::initializer_list<const char*> refs);

} // namespace torvanetest
