#include "detailing/torvane/TorvaneCatalogues.h"

#include "detailing/entry/GridCells.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "platform/catalogue/Catalogues.h"

#include <QFontMetrics>

namespace {
// The entry grids' column widths from the Torvane lists.
[[maybe_unused]] const bool kSamples = [] {
    using GridCells::Sample;
    GridCells::setSampleSource(Sample::WidestTVRange, [](const QFontMetrics& fm) {
        return TorvaneCatalogues::sections().WidestRange(fm, true);
    });
    GridCells::setSampleSource(Sample::WidestTVRef, [](const QFontMetrics& fm) {
        return TorvaneCatalogues::sections().WidestRef(fm, true);
    });
    GridCells::setSampleSource(Sample::WidestTVGroup, [](const QFontMetrics& fm) {
        return TorvaneCatalogues::holeTypes().WidestGroupName(fm, QStringLiteral("*"), true,
                                                              TorvaneHoleTypeList::ParameterNotPassed);
    });
    GridCells::setSampleSource(Sample::WidestTVType, [](const QFontMetrics& fm) {
        return TorvaneCatalogues::holeTypes().WidestTypeName(fm, QStringLiteral("*"), true,
                                                             TorvaneHoleTypeList::ParameterNotPassed);
    });
    return true;
}();
} // namespace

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
