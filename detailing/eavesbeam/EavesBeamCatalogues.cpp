#include "detailing/eavesbeam/EavesBeamCatalogues.h"

#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "detailing/entry/GridCells.h"
#include "platform/catalogue/Catalogues.h"

#include <QFontMetrics>

namespace {
// The entry grids' column widths from the eaves-beam list.
[[maybe_unused]] const bool kSamples = [] {
    using GridCells::Sample;
    GridCells::setSampleSource(Sample::WidestEBGroup, [](const QFontMetrics& fm) {
        return EavesBeamCatalogues::holeTypes().GroupNames(fm, true);
    });
    GridCells::setSampleSource(Sample::WidestEBType, [](const QFontMetrics& fm) {
        return EavesBeamCatalogues::holeTypes().TypeNames(fm, true);
    });
    return true;
}();
} // namespace

namespace EavesBeamCatalogues {

bool hasHoleTypes() {
    return Catalogues::hasHoleTypes();
}

const EavesBeamHoleTypeList& holeTypes() {
    return EavesBeamHoleTypeList::of(Catalogues::holeTypes());
}

} // namespace EavesBeamCatalogues
