#include "design/engine/MezzInpValues.h"

#include "design/engine/DesignVocabulary.h"

QString MezzInpValues::TypeOfUse_Default() {
    return DesignVocabulary::MezzTypeOfUse().defaultText();
}
QString MezzInpValues::FlangeWidthRestriction_Default() {
    return DesignVocabulary::MezzFlangeWidthRestriction().defaultText();
}
qint16 MezzInpValues::TypeOfUseIndex() const {
    return DesignVocabulary::MezzTypeOfUse().indexOf(TypeOfUse);
}
qint16 MezzInpValues::FlangeWidthRestrictionIndex() const {
    return DesignVocabulary::MezzFlangeWidthRestriction().indexOf(FlangeWidthRestriction);
}
