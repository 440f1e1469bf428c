#pragma once
// The three families registered without their windows, for a test that
// brings the windows it wants (or none).
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/torvane/TorvaneProject.h"

inline void registerFamilyModels() {
    SelvacProject::RegisterFamily();
    TorvaneProject::RegisterFamily();
    EavesBeamProject::RegisterFamily();
}
