/*
 * Returns the running sum of the segments left of the asked point; LOH is widened to qint64 first,
 * so long sums do not overflow qint32.
 */
#include "detailing/model/BarDatum.h"

namespace BarDatum {

qint64 Position(qint32 datum, qint32 LOH, qint32 span12, qint32 span23, qint32 span34, qint32 ROH) {
    switch (datum) {
    case 1:
        return 0;
    case 2:
        return LOH;
    case 3:
        return qint64(LOH) + span12;
    case 4:
        return qint64(LOH) + span12 + span23;
    case 5:
        return qint64(LOH) + span12 + span23 + span34;
    case 6:
        return qint64(LOH) + span12 + span23 + span34 + ROH;
    default:
        return 0;
    }
}

} // namespace BarDatum
