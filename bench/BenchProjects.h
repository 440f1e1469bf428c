#pragma once
// The projects, bars and holes the benchmark programs build.
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"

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

// Marks M1 to Mn of the project, ten to an assembly, double-span L145/65/16
// bars each with eight web holes of the code, 200 mm apart.
inline void addSelvacMarks(int count, const QString& holeCode, const QString& secRange = QString()) {
    for (int i = 0; i < count; ++i) {
        clsSelvacs::NewBar v;
        v.mark = QStringLiteral("M%1").arg(i + 1);
        v.assembly = QStringLiteral("A%1").arg(i / 10 + 1);
        v.Qty = 2;
        if (!secRange.isEmpty()) v.SecRange = secRange;
        v.SecRef = QStringLiteral("L145/65/16");
        v.SpanType = 1;
        v.Overhang = 3;
        v.Datum_LOH = 300;
        v.Datum_1t2 = 4000;
        v.Datum_2t3 = 3500;
        v.Datum_ROH = 250;
        clsSVSection& bar = SelvacProject::selvacs().Add(std::move(v));
        for (int h = 0; h < 8; ++h)
            bar.Holes().Add(webHole(2, 100 + 200 * h, 50, holeCode));
    }
}

// A double-span Torvane bar of quantity 2 with both overhangs and no
// restraints.
inline clsTorvanes::NewBar torvaneBar(const QString& mark, const QString& secRef, qint32 leftOverhang,
                                      qint32 span1t2, qint32 span2t3, qint32 rightOverhang) {
    clsTorvanes::NewBar v;
    v.mark = mark;
    v.Qty = 2;
    v.SecRange = QStringLiteral("Zed");
    v.SecRef = secRef;
    v.SpanType = 1;
    v.Overhang = 3;
    v.Datum_LOH = leftOverhang;
    v.Datum_1t2 = span1t2;
    v.Datum_2t3 = span2t3;
    v.Datum_ROH = rightOverhang;
    v.RestraintPos = -1;
    return v;
}

} // namespace bench
