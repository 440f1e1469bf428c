#pragma once
// A fresh project with Selvac bars and assemblies, on the small test catalogues.
#include "detailing/project/basGlobals.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacValidator.h"

#include <ostream>
#include <QString>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace selvactest {

// The small test catalogues and a validator with its default limits (SelvacTestCatalogues.cpp).
void useTestCatalogues();

// Makes a new project the current one and returns it.
inline clsProject& newProject() {
    SelvacProject::RegisterFamily();
    SetNewProject();
    return Project();
}

inline clsSelvacs& bars() {
    return SelvacProject::selvacs();
}
inline Assemblies& assemblies() {
    return SelvacProject::assemblies();
}

inline assembly& addAssembly(const QString& reference, qint16 quantity) {
    auto a = std::make_unique<assembly>();
    a->setReference(reference);
    a->setQuantity(quantity);
    return assemblies().Add(std::move(a));
}

} // namespace selvactest
