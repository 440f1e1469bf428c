#pragma once
#include <QString>
#include <QStringList>

// Results of the last beam-end connection run, one set for both design types.
struct ConninmsResults {
    bool SectionSelected = false;
    float CurrentCleatThicknessLeft = 0, CurrentCleatThicknessRight = 0;
    float CurrentBoltDiameterLeft = 0, CurrentBoltDiameterRight = 0;
    float CurrentBoltGradeLeft = 0, CurrentBoltGradeRight = 0;
    float CurrentNumberOfWebBoltsLeft = 0, CurrentNumberOfWebBoltsRight = 0;
    float ConnectionCapacityRatioPressureLeft = 0, ConnectionCapacityRatioPressureRight = 0;
    float ConnectionCapacityRatioSuctionLeft = 0, ConnectionCapacityRatioSuctionRight = 0;
    QString ConnectionMessageLeft, ConnectionMessageRight;
    QString ConnectionWarning;
    QString Error_TopNotchDepthLeft, Error_TopNotchDepthRight;
    QString Error_BottomNotchDepthLeft, Error_BottomNotchDepthRight;
    QString Error_TopNotchDepthLeftExceeds, Error_TopNotchDepthRightExceeds;
    QString Error_TooManyBoltsLeft, Error_TooManyBoltsRight;
    QString Error_BoltCombinationLeft, Error_BoltCombinationRight;
    QString Error_DoubleAngleCleatLeft, Error_DoubleAngleCleatRight;
    QString Error_ConnectionFailed;

    // What the last run said instead of a connection, in the order the window says it.
    QStringList ErrorTexts() const {
        return {Error_TopNotchDepthLeft,     Error_TopNotchDepthRight,       Error_BottomNotchDepthLeft,
                Error_BottomNotchDepthRight, Error_TopNotchDepthLeftExceeds, Error_TopNotchDepthRightExceeds,
                Error_TooManyBoltsLeft,      Error_TooManyBoltsRight,        Error_BoltCombinationLeft,
                Error_BoltCombinationRight,  Error_DoubleAngleCleatLeft,     Error_DoubleAngleCleatRight,
                Error_ConnectionFailed};
    }
};
