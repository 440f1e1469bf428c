#pragma once
// clsTorvanes::NewBar, apart from clsTorvanes.h so that only the code that adds bars
// with values takes the Variant (and its date type).
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/torvane/clsTorvanes.h"
#include "platform/vb/VbVariant.h"

#include <memory>
#include <optional>

class clsTVHoles;

// The values Add gives a new bar; an empty Variant leaves the new bar's
// value. Numbers go through MakeNumeric (0 for no number) to the
// property's width; a number that does not fit is a vb::Error.
struct clsTorvanes::NewBar {
    vb::Variant ID, mark, SecRange, SecRef, Qty, RevCode, revised, SpanType, Notes_2, Notes_3, Overhang,
        Datum_LOH, Datum_1t2, Datum_2t3, Datum_3t4, Datum_ROH, CleatHoles, StayHoles, FireSlots, SleeveHoles,
        Restraints, RestraintPos;
    // Taken over as they are, not copied. The holes (none when null) are held
    // apart so that only the code that gives a new bar holes, through setHoles,
    // needs their type.
    struct DropHoles {
        void operator()(clsTVHoles* holes) const;
    };
    std::unique_ptr<clsTVHoles, DropHoles> Holes;
    std::optional<clsPhaseQtys> PhaseQtys;

    void setHoles(clsTVHoles holes);
};
