#pragma once
// clsSelvacs::NewBar, apart from clsSelvacs.h so that only the code that adds bars
// with values takes the Variant (and its date type).
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/selvac/clsSelvacs.h"
#include "platform/vb/VbVariant.h"

#include <memory>
#include <optional>

class clsSVHoles;

// The values Add gives a new bar (the assembly and its quantity first); an
// empty Variant leaves the new bar's value. Numbers go through MakeNumeric (0 for
// no number) to the property's width, except AssemblyQty and the notch
// types, which must be whole numbers; a value that does not fit is a vb::Error.
struct clsSelvacs::NewBar {
    vb::Variant ID, mark, assembly, AssemblyQty, Qty, RevCode, revised, ExtCode, extracted, Notes_2, Notes_3,
        Compound, SecRange, SecRef, SpanType, Overhang, Datum_LOH, Datum_1t2, Datum_2t3, Datum_3t4, Datum_ROH,
        CleatHoles, StayHoles, FireSlots, SleeveHoles, Restraints, RestraintPos, CrimpendLeft,
        CrimpendLeft_NS, CrimpendLeft_Depth, NotchLeft_Type, Notch_Depth_1, Notch_Length_1, Notch_Depth_3,
        Notch_Length_3, CrimpendRight, CrimpendRight_NS, CrimpendRight_Depth, NotchRight_Type, Notch_Depth_2,
        Notch_Length_2, Notch_Depth_4, Notch_Length_4;
    // Taken over as they are, not copied. The holes (none when null) are held
    // apart so that only the code that gives a new bar holes, through setHoles,
    // needs their type.
    struct DropHoles {
        void operator()(clsSVHoles* holes) const;
    };
    std::unique_ptr<clsSVHoles, DropHoles> Holes;
    std::optional<clsPhaseQtys> PhaseQtys;

    void setHoles(clsSVHoles holes);
};
