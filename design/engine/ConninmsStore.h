#pragma once
#include <QString>
#include <QtGlobal>

// The inputs of one beam-end connection: the floor-beam store ("M") and the
// side-rail store ("S") are two of these. They hold whatever they are given; the
// option texts are looked up by position, exactly and with case significant.
struct ConninmsStore {
    QString SectionReference;
    float UltimateEndReactionWindPressure = 0;
    float UltimateEndReactionWindSuction = 0;
    float UltimateEndReactionVertical = 0;
    QString ConnectionTypeLeft;
    QString CleatThicknessLeft;
    QString BoltDiameterLeft;
    QString BoltGradeLeft;
    QString NumberOfWebBoltsLeft;
    float TopNotchDepthLeft = 0;
    float BottomNotchDepthLeft = 0;
    float NotchLengthLeft = 0;
    QString ConnectionTypeRight;
    QString CleatThicknessRight;
    QString BoltDiameterRight;
    QString BoltGradeRight;
    QString NumberOfWebBoltsRight;
    float TopNotchDepthRight = 0;
    float BottomNotchDepthRight = 0;
    float NotchLengthRight = 0;

    // The defaults, one set for both stores.
    static QString SectionReference_Default() { return {}; }
    static float UltimateEndReactionWindPressure_Default() { return 0; }
    static float UltimateEndReactionWindSuction_Default() { return 0; }
    static float UltimateEndReactionVertical_Default() { return 0; }
    static QString ConnectionTypeLeft_Default();
    static QString CleatThicknessLeft_Default();
    static QString BoltDiameterLeft_Default();
    static QString BoltGradeLeft_Default();
    static QString NumberOfWebBoltsLeft_Default();
    static float TopNotchDepthLeft_Default() { return 0; }
    static float BottomNotchDepthLeft_Default() { return 0; }
    static float NotchLengthLeft_Default() { return 0; }
    static QString ConnectionTypeRight_Default();
    static QString CleatThicknessRight_Default() { return CleatThicknessLeft_Default(); }
    static QString BoltDiameterRight_Default() { return BoltDiameterLeft_Default(); }
    static QString BoltGradeRight_Default() { return BoltGradeLeft_Default(); }
    static QString NumberOfWebBoltsRight_Default() { return NumberOfWebBoltsLeft_Default(); }
    static float TopNotchDepthRight_Default() { return 0; }
    static float BottomNotchDepthRight_Default() { return 0; }
    static float NotchLengthRight_Default() { return 0; }

    void Initialize(); // every input to its default, in the order above

    qint16 ConnectionTypeLeftIndex() const;
    // Its lookup starts "As Right hand": the stored "As left hand" gives -1, which the
    // reports read as "left end only".
    qint16 ConnectionTypeRightIndex() const;
    qint16 CleatThicknessLeftIndex() const;
    qint16 CleatThicknessRightIndex() const;
    qint16 BoltDiameterLeftIndex() const;
    qint16 BoltDiameterRightIndex() const;
    qint16 BoltGradeLeftIndex() const;
    qint16 BoltGradeRightIndex() const;
    qint16 NumberOfWebBoltsLeftIndex() const;
    qint16 NumberOfWebBoltsRightIndex() const;
};
