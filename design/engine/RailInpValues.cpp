#include "design/engine/RailInpValues.h"

#include "design/engine/DesignVocabulary.h"

QString RailInpValues::TypeOfUse_Default() {
    return DesignVocabulary::RailTypeOfUse().defaultText();
}
QString RailInpValues::FlangeWidthRestriction_Default() {
    return DesignVocabulary::FlangeRestriction().defaultText();
}
qint16 RailInpValues::TypeOfUseIndex() const {
    return DesignVocabulary::RailTypeOfUse().indexOf(TypeOfUse);
}
qint16 RailInpValues::FlangeWidthRestrictionIndex() const {
    return DesignVocabulary::FlangeRestriction().indexOf(FlangeWidthRestriction);
}
