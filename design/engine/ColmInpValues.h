#pragma once
#include <QString>

// The column's inputs and results. Range lives with the design object: its let
// switches the section table.
struct ColmInpValues {
    QString Shape;
    QString FlangeRestriction;
    QString Slenderness;
    QString AxialLoadType;
    QString WhichFlangeFixed;
    float Height = 0, EffectiveLengthAxial = 0, EffectiveLengthBend = 0;
    float Load1 = 0, Load2 = 0, LFac1 = 0, LFac2 = 0;
    float ex = 0, ey = 0;
    float UDL1 = 0, UDL2 = 0, UFac1 = 0, UFac2 = 0;
    float cbx = 0, cby = 0;
    float DeflectionLimitUDL1 = 0, DeflectionLimitUDL2 = 0, yyDeflectionLimit = 0, xxDeflectionLimit = 0;

    static QString Shape_Default();
    static QString FlangeRestriction_Default();
    static QString Slenderness_Default();
    static QString AxialLoadType_Default();
    static QString WhichFlangeFixed_Default();
    static float Height_Default() { return 0; }
    static float EffectiveLengthAxial_Default() { return 1.0f; }
    static float EffectiveLengthBend_Default() { return 1.0f; }
    static float Load1_Default() { return 0; }
    static float Load2_Default() { return 0; }
    static float LFac1_Default() { return 1.4f; }
    static float LFac2_Default() { return 1.6f; }
    static float ex_Default() { return 0; }
    static float ey_Default() { return 0; }
    static float UDL1_Default() { return 0; }
    static float UDL2_Default() { return 0; }
    static float UFac1_Default() { return 1.4f; }
    static float UFac2_Default() { return 1.4f; }
    static float cbx_Default() { return 1.0f; }
    static float cby_Default() { return 1.0f; }
    static float DeflectionLimitUDL1_Default() { return 0; }
    static float DeflectionLimitUDL2_Default() { return 0; }
    static float yyDeflectionLimit_Default() { return 0; }
    static float xxDeflectionLimit_Default() { return 0; }

    qint16 ShapeIndex() const;
    qint16 FlangeRestrictionIndex() const;
    qint16 SlendernessIndex() const;
    qint16 AxialLoadTypeIndex() const;
    qint16 WhichFlangeFixedIndex() const;
    // The first three axial load types compress the column.
    static bool CompressionType(qint16 axialLoadTypeIndex) {
        return axialLoadTypeIndex >= 0 && axialLoadTypeIndex <= 2;
    }

    bool SectionSelected = false;
    float LoadFactoredVl1 = 0, LoadFactoredVl2 = 0, LoadFactoredUl1 = 0, LoadFactoredUl2 = 0;
    QString SectionReference;
    QString SectionMessage;
    float SectionWeight = 0;
    float LocalCapacityCheckRatio = 0, OverallBucklingCheckRatio = 0;
    float DeflectionUDL1 = 0, HeightOverDeflectionUDL1 = 0;
    float DeflectionUDL2 = 0, HeightOverDeflectionUDL2 = 0;
    float Deflectionyy = 0, HeightOverDeflectionyy = 0;
    QString BoltMessage;
    QString Error_FailsSlenderness;
    QString Error_NoSectionFound;
};
