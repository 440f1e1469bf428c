#pragma once
// A new phased project, as the project file benchmarks start from.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"

#include <QString>

namespace bench {

// A new phased project with phases "Phase 1" to "Phase n".
inline void newPhasedProject(int phases) {
    SetNewProject();
    OpenProject::setIsPhased(true);
    clsPhases list;
    for (int p = 1; p <= phases; ++p)
        list.Add().setRef("Phase " + QString::number(p));
    OpenProject::setPhases(std::move(list));
}

} // namespace bench
