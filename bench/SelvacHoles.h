#pragma once
// The Selvac web hole the benchmarks add, for those that build Selvac bars.
#include "detailing/selvac/clsSVHoles.h"

#include <optional>
#include <QString>

namespace bench {

// A Selvac web hole at a distance from its datum, as the entry window adds one.
inline clsSVHoles::NewHole webHole(qint16 datum, qint32 dimension, std::optional<qint32> dimA,
                                   const QString& code) {
    return {.Position = 0,
            .Datum = datum,
            .LeftOrRight = 1,
            .Dimension = dimension,
            .HoleType = 0,
            .DimA = dimA,
            .HQFCode = code};
}

} // namespace bench
