#include "design/engine/ColmTopValues.h"

#include "design/engine/DesignVocabulary.h"

namespace {
using V = DesignVocabulary;
} // namespace

void ColmTopValues::Initialize() {
    Shape = Shape_Default();
    SectionReference = SectionReference_Default();
    Surface = Surface_Default();
    BoltDiameter = BoltDiameter_Default();
    BoltGrade = BoltGrade_Default();
    BoltGroupType = BoltGroupType_Default();
    NumberOfBoltRowsSide1 = NumberOfBoltRowsSide1_Default();
    NumberOfBoltRowsSide2 = NumberOfBoltRowsSide2_Default();
    TopBoltEndDistance = TopBoltEndDistance_Default();
    VerticalBoltSpacing = VerticalBoltSpacing_Default();
    HorizontalBoltSpacing = HorizontalBoltSpacing_Default();
    HorizontalDistanceFromDatum = HorizontalDistanceFromDatum_Default();
    UltimateVerticalLoadConnectionSurface1 = UltimateVerticalLoadConnectionSurface1_Default();
    UltimateVerticalLoadConnectionSurface2 = UltimateVerticalLoadConnectionSurface2_Default();
    OutstandOfVerticalLoadToBoltLine = OutstandOfVerticalLoadToBoltLine_Default();
    MaximumUltimateHorizontalReaction = MaximumUltimateHorizontalReaction_Default();
}

QString ColmTopValues::Shape_Default() {
    return V::Shape().defaultText();
}
QString ColmTopValues::Surface_Default() {
    return V::TopSurface().defaultText();
}
QString ColmTopValues::BoltDiameter_Default() {
    return V::TopBoltDiameter().defaultText();
}
QString ColmTopValues::BoltGrade_Default() {
    return V::BoltGrade().defaultText();
}
QString ColmTopValues::BoltGroupType_Default() {
    return V::TopBoltGroupType().defaultText();
}
qint16 ColmTopValues::ShapeIndex() const {
    return V::Shape().indexOf(Shape);
}
qint16 ColmTopValues::SurfaceIndex() const {
    return V::TopSurface().indexOf(Surface);
}
qint16 ColmTopValues::BoltDiameterIndex() const {
    return V::TopBoltDiameter().indexOf(BoltDiameter);
}
qint16 ColmTopValues::BoltGradeIndex() const {
    return V::BoltGrade().indexOf(BoltGrade);
}
qint16 ColmTopValues::BoltGroupTypeIndex() const {
    return V::TopBoltGroupType().indexOf(BoltGroupType);
}
