#pragma once
// A fresh project with Selvac bars and assemblies, on the small test catalogues.
#include "QtPrinting.h"

#include <QString>

class Assemblies;
class assembly;
class clsProject;
class clsSelvacs;

// Made in SelvacFixtures.cpp, so that the tests include only the parts of
// the project they use.
namespace selvactest {

// The small test catalogues and a validator with its default limits.
void useTestCatalogues();

// Makes a new project the current one and returns it.
clsProject& newProject();

clsSelvacs& bars();
Assemblies& assemblies();

assembly& addAssembly(const QString& reference, qint16 quantity);

} // namespace selvactest
