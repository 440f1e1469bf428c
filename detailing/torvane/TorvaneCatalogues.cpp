/*
 * Each call fetches the loaded catalogue from Catalogues afresh and narrows it to its Torvane side
 * through the list's of(), so no reference is kept here between calls.
 */
#include "detailing/torvane/TorvaneCatalogues.h"

#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "platform/catalogue/Catalogues.h"

namespace TorvaneCatalogues {

bool hasSections() {
    return Catalogues::hasSections();
}

bool hasHoleTypes() {
    return Catalogues::hasHoleTypes();
}

const TorvaneSectionList& sections() {
    return TorvaneSectionList::of(Catalogues::sections());
}

const TorvaneHoleTypeList& holeTypes() {
    return TorvaneHoleTypeList::of(Catalogues::holeTypes());
}

} // namespace TorvaneCatalogues
