#pragma once
// clsEavesBeams::NewBeam, apart from clsEavesBeams.h so that only the code that adds beams
// with values takes the Variant (and its date type).
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/project/clsPhaseQtys.h"
#include "platform/vb/VbVariant.h"

#include <memory>
#include <optional>

class clsEBHoles;

struct clsEavesBeams::NewBeam {
    vb::Variant ID, Mark, SecRef, Qty, RevCode, Revised, Span, Notes_2, Notes_3, FlangeAngle, CleatHoles,
        StrutHoles, StrutPos;
    // Taken over as they are, not copied. The holes (none when null) are held
    // apart so that only the code that gives a new beam holes, through setHoles,
    // needs their type.
    struct DropHoles {
        void operator()(clsEBHoles* holes) const;
    };
    std::unique_ptr<clsEBHoles, DropHoles> Holes;
    std::optional<clsPhaseQtys> PhaseQtys;

    void setHoles(clsEBHoles holes);
};
