#pragma once
// Where a bar's datum points lie, for every bar family: measured from the bar's
// left end over its five segment lengths (left overhang, spans 1-2, 2-3 and
// 3-4, right overhang).
#include <QtGlobal>

namespace BarDatum {

// Datum codes: 1 the left end, 2 to 5 datum points 1 to 4, 6 the right end;
// any other code lies at 0.
qint64 Position(qint32 datum, qint32 LOH, qint32 span12, qint32 span23, qint32 span34, qint32 ROH);

} // namespace BarDatum
