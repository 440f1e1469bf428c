#pragma once
#include <QString>
#include <QStringList>

// The column base connection's inputs and results.
struct ConninpcValues {
    QString Shape;
    QString SectionReference;
    QString AxialLoadType;
    QString ConnectionType;
    QString BoltGrade;
    QString AdditionalPlates;
    QString BearingSupportCondition;
    float UltimateAxialLoad = 0;
    float UltimateMaximumBaseShearParallelToWeb = 0;
    float UltimateBaseShearTransverseToWeb = 0;

    static QString Shape_Default();
    static QString SectionReference_Default() { return {}; }
    static QString AxialLoadType_Default();
    static QString ConnectionType_Default();
    static QString BoltGrade_Default();
    static QString AdditionalPlates_Default();
    static QString BearingSupportCondition_Default();
    static float UltimateAxialLoad_Default() { return 0; }
    static float UltimateMaximumBaseShearParallelToWeb_Default() { return 0; }
    static float UltimateBaseShearTransverseToWeb_Default() { return 0; }
    void Initialize();

    qint16 ShapeIndex() const;
    qint16 AxialLoadTypeIndex() const;
    qint16 ConnectionTypeIndex() const;
    qint16 BoltGradeIndex() const;
    qint16 AdditionalPlatesIndex() const;
    qint16 BearingSupportConditionIndex() const;
    // A base on steel, not on a concrete foundation.
    bool SteelToSteel() const { return BearingSupportConditionIndex() == 2; }

    bool SectionSelected = false;
    float BoltDiameter = 0;
    float SelectedBoltGrade = 0;
    float NumberOfRowsOfBolts = 0;
    float ConnectionCapacityRatio = 0;
    QString ConnectionMessage;
    QString Error_CleatedConnectionLessThan175;
    QString Error_SingleChannelsLessThan175;
    QString Error_ConnectionFailed;

    // What the last check said instead of a connection, in the order of its checks.
    QStringList ErrorTexts() const {
        return {Error_CleatedConnectionLessThan175, Error_SingleChannelsLessThan175, Error_ConnectionFailed};
    }
};
