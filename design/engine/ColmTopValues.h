#pragma once
#include <QString>
#include <QStringList>

// The column top connection's inputs and results.
struct ColmTopValues {
    QString Shape;
    QString SectionReference;
    QString Surface;
    QString BoltDiameter;
    QString BoltGrade;
    QString BoltGroupType;
    float NumberOfBoltRowsSide1 = 0, NumberOfBoltRowsSide2 = 0;
    float TopBoltEndDistance = 0, VerticalBoltSpacing = 0, HorizontalBoltSpacing = 0;
    float HorizontalDistanceFromDatum = 0;
    float UltimateVerticalLoadConnectionSurface1 = 0, UltimateVerticalLoadConnectionSurface2 = 0;
    float OutstandOfVerticalLoadToBoltLine = 0;
    float MaximumUltimateHorizontalReaction = 0;

    static QString Shape_Default();
    static QString SectionReference_Default() { return {}; }
    static QString Surface_Default();
    static QString BoltDiameter_Default();
    static QString BoltGrade_Default();
    static QString BoltGroupType_Default();
    static float NumberOfBoltRowsSide1_Default() { return 0; }
    static float NumberOfBoltRowsSide2_Default() { return 0; }
    static float TopBoltEndDistance_Default() { return 0; }
    static float VerticalBoltSpacing_Default() { return 0; }
    static float HorizontalBoltSpacing_Default() { return 0; }
    static float HorizontalDistanceFromDatum_Default() { return 0; }
    static float UltimateVerticalLoadConnectionSurface1_Default() { return 0; }
    static float UltimateVerticalLoadConnectionSurface2_Default() { return 0; }
    static float OutstandOfVerticalLoadToBoltLine_Default() { return 0; }
    static float MaximumUltimateHorizontalReaction_Default() { return 0; }
    void Initialize();

    qint16 ShapeIndex() const;
    qint16 SurfaceIndex() const;
    qint16 BoltDiameterIndex() const;
    qint16 BoltGradeIndex() const;
    qint16 BoltGroupTypeIndex() const;

    bool SectionSelected = false;
    float ConnectionCapacityRatio = 0;
    QString ConnectionMessage;
    QString Error_HorizontalBoltSpacingBoltDiameter;
    QString Error_HorizontalBoltSpacingViolatesMinimumEdgeDistance;
    QString Error_LeftEdgeDistanceBoltDiameter;
    QString Error_LeftEdgeDistanceViolatesMinimumEdgeDistance;
    QString Error_ConnectionFailed;

    // What the last run said instead of a connection, in the order of its checks.
    QStringList ErrorTexts() const {
        return {Error_HorizontalBoltSpacingBoltDiameter,
                Error_HorizontalBoltSpacingViolatesMinimumEdgeDistance, Error_LeftEdgeDistanceBoltDiameter,
                Error_LeftEdgeDistanceViolatesMinimumEdgeDistance, Error_ConnectionFailed};
    }
};
