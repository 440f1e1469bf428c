#pragma once
#include "design/engine/SpanMemberValues.h"

// The side rail's inputs and results, as the form, the design file and the
// reports read and write them. Range lives with the design object: its let
// switches the section table.
struct RailInpValues : SpanMemberValues {
    float WindPressure = 0, WindSuction = 0;
    float PLF = 0;

    static QString TypeOfUse_Default();
    static QString FlangeWidthRestriction_Default();
    static float WindPressure_Default() { return 0; }
    static float WindSuction_Default() { return 0; }
    static float PLF_Default() { return 1.4f; }
    static float SLF_Default() { return 1.4f; }
    static float DeflectionLimit_Default() { return 150; }

    qint16 TypeOfUseIndex() const;
    qint16 FlangeWidthRestrictionIndex() const;

    float LoadFactoredPressure = 0, LoadFactoredSuction = 0;
    float UltimateLoadAppliedPressure = 0, UltimateLoadCapacityPressure = 0, RatioPressure = 0;
    float UltimateLoadAppliedSuction = 0, UltimateLoadCapacitySuction = 0, RatioSuction = 0;
    float DeflectionPressure = 0, DeflectionSuction = 0;
    float SpanOverDeflectionPressure = 0, SpanOverDeflectionSuction = 0;
};
