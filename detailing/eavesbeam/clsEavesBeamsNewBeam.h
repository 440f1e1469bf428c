#pragma once
// clsEavesBeams::NewBeam, apart from clsEavesBeams.h so that only the code that adds beams
// with values takes the Variant (and its currency and date types).
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/project/clsPhaseQtys.h"
#include "platform/vb/VbVariant.h"

#include <optional>

struct clsEavesBeams::NewBeam {
    vb::Variant ID, Mark, SecRef, Qty, RevCode, Revised, Span, Notes_2, Notes_3, FlangeAngle, CleatHoles,
        StrutHoles, StrutPos;
    std::optional<clsEBHoles> Holes;
    std::optional<clsPhaseQtys> PhaseQtys;
};
