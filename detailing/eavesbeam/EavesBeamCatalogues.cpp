/*
 * Passes hole-type requests on to Catalogues and presents the loaded catalogue as an
 * EavesBeamHoleTypeList.
 */
#include "detailing/eavesbeam/EavesBeamCatalogues.h"

#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "platform/catalogue/Catalogues.h"

namespace EavesBeamCatalogues {

bool hasHoleTypes() {
    return Catalogues::hasHoleTypes();
}

const EavesBeamHoleTypeList& holeTypes() {
    return EavesBeamHoleTypeList::of(Catalogues::holeTypes());
}

} // namespace EavesBeamCatalogues
