#include "design/engine/ConninmsStore.h"

#include "design/engine/DesignVocabulary.h"

namespace {
using V = DesignVocabulary;
} // namespace

QString ConninmsStore::ConnectionTypeLeft_Default() {
    return V::ConnectionTypeLeft().defaultText();
}
QString ConninmsStore::CleatThicknessLeft_Default() {
    return V::CleatThickness().defaultText();
}
QString ConninmsStore::BoltDiameterLeft_Default() {
    return V::BeamEndBoltDiameter().defaultText();
}
QString ConninmsStore::BoltGradeLeft_Default() {
    return V::BeamEndBoltGrade().defaultText();
}
QString ConninmsStore::NumberOfWebBoltsLeft_Default() {
    return V::NumberOfWebBolts().defaultText();
}
QString ConninmsStore::ConnectionTypeRight_Default() {
    return V::ConnectionTypeRight().defaultText();
}

void ConninmsStore::Initialize() {
    SectionReference = SectionReference_Default();
    UltimateEndReactionWindPressure = UltimateEndReactionWindPressure_Default();
    UltimateEndReactionWindSuction = UltimateEndReactionWindSuction_Default();
    UltimateEndReactionVertical = UltimateEndReactionVertical_Default();
    ConnectionTypeLeft = ConnectionTypeLeft_Default();
    CleatThicknessLeft = CleatThicknessLeft_Default();
    BoltDiameterLeft = BoltDiameterLeft_Default();
    BoltGradeLeft = BoltGradeLeft_Default();
    NumberOfWebBoltsLeft = NumberOfWebBoltsLeft_Default();
    TopNotchDepthLeft = TopNotchDepthLeft_Default();
    BottomNotchDepthLeft = BottomNotchDepthLeft_Default();
    NotchLengthLeft = NotchLengthLeft_Default();
    ConnectionTypeRight = ConnectionTypeRight_Default();
    CleatThicknessRight = CleatThicknessRight_Default();
    BoltDiameterRight = BoltDiameterRight_Default();
    BoltGradeRight = BoltGradeRight_Default();
    NumberOfWebBoltsRight = NumberOfWebBoltsRight_Default();
    TopNotchDepthRight = TopNotchDepthRight_Default();
    BottomNotchDepthRight = BottomNotchDepthRight_Default();
    NotchLengthRight = NotchLengthRight_Default();
}

qint16 ConninmsStore::ConnectionTypeLeftIndex() const {
    return V::ConnectionTypeLeft().indexOf(ConnectionTypeLeft);
}
qint16 ConninmsStore::ConnectionTypeRightIndex() const {
    return V::ConnectionTypeRight().indexOf(ConnectionTypeRight);
}
qint16 ConninmsStore::CleatThicknessLeftIndex() const {
    return V::CleatThickness().indexOf(CleatThicknessLeft);
}
qint16 ConninmsStore::CleatThicknessRightIndex() const {
    return V::CleatThickness().indexOf(CleatThicknessRight);
}
qint16 ConninmsStore::BoltDiameterLeftIndex() const {
    return V::BeamEndBoltDiameter().indexOf(BoltDiameterLeft);
}
qint16 ConninmsStore::BoltDiameterRightIndex() const {
    return V::BeamEndBoltDiameter().indexOf(BoltDiameterRight);
}
qint16 ConninmsStore::BoltGradeLeftIndex() const {
    return V::BeamEndBoltGrade().indexOf(BoltGradeLeft);
}
qint16 ConninmsStore::BoltGradeRightIndex() const {
    return V::BeamEndBoltGrade().indexOf(BoltGradeRight);
}
qint16 ConninmsStore::NumberOfWebBoltsLeftIndex() const {
    return V::NumberOfWebBolts().indexOf(NumberOfWebBoltsLeft);
}
qint16 ConninmsStore::NumberOfWebBoltsRightIndex() const {
    return V::NumberOfWebBolts().indexOf(NumberOfWebBoltsRight);
}
