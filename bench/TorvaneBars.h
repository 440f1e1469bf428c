#pragma once
// The Torvane bar the benchmarks add, for those that build Torvane bars.
#include "detailing/torvane/clsTorvanesNewBar.h"

#include <QString>

namespace bench {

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
