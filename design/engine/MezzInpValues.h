#pragma once
#include "design/engine/SpanMemberValues.h"

// The mezzanine floor beam's inputs and results. Range lives with the design
// object: its let switches the section table.
struct MezzInpValues : SpanMemberValues {
    float BearingLength = 0;
    float UDLDeadLoad = 0, UDLSuperLoad = 0;
    float DLF = 0;

    static QString TypeOfUse_Default();
    static QString FlangeWidthRestriction_Default();
    static float BearingLength_Default() { return 0; }
    static float UDLDeadLoad_Default() { return 0; }
    static float UDLSuperLoad_Default() { return 0; }
    static float DLF_Default() { return 1.4f; }
    static float SLF_Default() { return 1.6f; }
    static float DeflectionLimit_Default() { return 250; }

    qint16 TypeOfUseIndex() const;
    // The floor beam's own order: "66 flange only" 0, "No restriction" 1.
    qint16 FlangeWidthRestrictionIndex() const;
    // The two types without cleats bear on their supports, over the bearing length.
    static bool WithoutCleats(qint16 typeOfUseIndex) { return typeOfUseIndex == 3 || typeOfUseIndex == 4; }

    float LoadFactoredDead = 0, LoadFactoredSuper = 0;
    float UltimateLoadApplied = 0, UltimateLoadCapacity = 0, Ratio = 0;
    float DeflectionTotal = 0, SpanOverDeflectionTotal = 0;
    float DeflectionSuper = 0, SpanOverDeflectionSuper = 0;
};
