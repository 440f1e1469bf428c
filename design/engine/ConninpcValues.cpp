#include "design/engine/ConninpcValues.h"

#include "design/engine/DesignVocabulary.h"

namespace {
using V = DesignVocabulary;
} // namespace

void ConninpcValues::Initialize() {
    Shape = Shape_Default();
    SectionReference = SectionReference_Default();
    AxialLoadType = AxialLoadType_Default();
    ConnectionType = ConnectionType_Default();
    BoltGrade = BoltGrade_Default();
    AdditionalPlates = AdditionalPlates_Default();
    BearingSupportCondition = BearingSupportCondition_Default();
    UltimateAxialLoad = UltimateAxialLoad_Default();
    UltimateMaximumBaseShearParallelToWeb = UltimateMaximumBaseShearParallelToWeb_Default();
    UltimateBaseShearTransverseToWeb = UltimateBaseShearTransverseToWeb_Default();
}

QString ConninpcValues::Shape_Default() {
    return V::Shape().defaultText();
}
QString ConninpcValues::AxialLoadType_Default() {
    return V::BaseAxialLoadType().defaultText();
}
QString ConninpcValues::ConnectionType_Default() {
    return V::BaseConnectionType().defaultText();
}
QString ConninpcValues::BoltGrade_Default() {
    return V::BoltGrade().defaultText();
}
QString ConninpcValues::AdditionalPlates_Default() {
    return V::AdditionalPlates().defaultText();
}
QString ConninpcValues::BearingSupportCondition_Default() {
    return V::BearingSupportCondition().defaultText();
}
qint16 ConninpcValues::ShapeIndex() const {
    return V::Shape().indexOf(Shape);
}
qint16 ConninpcValues::AxialLoadTypeIndex() const {
    return V::BaseAxialLoadType().indexOf(AxialLoadType);
}
qint16 ConninpcValues::ConnectionTypeIndex() const {
    return V::BaseConnectionType().indexOf(ConnectionType);
}
qint16 ConninpcValues::BoltGradeIndex() const {
    return V::BoltGrade().indexOf(BoltGrade);
}
qint16 ConninpcValues::AdditionalPlatesIndex() const {
    return V::AdditionalPlates().indexOf(AdditionalPlates);
}
qint16 ConninpcValues::BearingSupportConditionIndex() const {
    return V::BearingSupportCondition().indexOf(BearingSupportCondition);
}
