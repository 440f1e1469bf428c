#include "design/engine/ColmInpValues.h"

#include "design/engine/DesignVocabulary.h"

namespace {
using V = DesignVocabulary;
} // namespace

QString ColmInpValues::Shape_Default() {
    return V::Shape().defaultText();
}
QString ColmInpValues::FlangeRestriction_Default() {
    return V::FlangeRestriction().defaultText();
}
QString ColmInpValues::Slenderness_Default() {
    return V::Slenderness().defaultText();
}
QString ColmInpValues::AxialLoadType_Default() {
    return V::ColumnAxialLoadType().defaultText();
}
QString ColmInpValues::WhichFlangeFixed_Default() {
    return V::WhichFlangeFixed().defaultText();
}

qint16 ColmInpValues::ShapeIndex() const {
    return V::Shape().indexOf(Shape);
}
qint16 ColmInpValues::FlangeRestrictionIndex() const {
    return V::FlangeRestriction().indexOf(FlangeRestriction);
}
qint16 ColmInpValues::SlendernessIndex() const {
    return V::Slenderness().indexOf(Slenderness);
}
qint16 ColmInpValues::AxialLoadTypeIndex() const {
    return V::ColumnAxialLoadType().indexOf(AxialLoadType);
}
qint16 ColmInpValues::WhichFlangeFixedIndex() const {
    return V::WhichFlangeFixed().indexOf(WhichFlangeFixed);
}
