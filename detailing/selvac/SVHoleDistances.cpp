/*
 * Turns stored distances into the gaps the hole grid shows, and typed gaps back into stored
 * distances. With holes at 100, 500 and 300 in row order on one datum and side, the third shows
 * 200, measured from 100, while a gap of 200 typed there is stored as 700, added to 500.
 */
#include "detailing/selvac/SVHoleDistances.h"

#include "detailing/selvac/clsSVHoles.h"
#include "platform/vb/VbError.h"

#include <limits>

namespace {

// The sums are made in 64 bits and narrowed here, so a result that does not fit raises an overflow
// and does not wrap.
qint32 checked(qint64 value) {
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw vb::Error::overflow();
    return qint32(value);
}

} // namespace

qint32 SVHoleDistances::ChainReference(const clsSVHoles& holes, qint32 holeIndex) {
    const clsSVHole& hole = holes.Item(holeIndex);
    qint32 previous = 0;
    for (qint32 i = 1; i < holeIndex; ++i) {
        const clsSVHole& other = holes.Item(i);
        if (other.Datum() == hole.Datum() && other.LeftOrRight() == hole.LeftOrRight())
            previous = other.Dimension();
    }
    return previous;
}

qint32 SVHoleDistances::ShownReference(const clsSVHoles& holes, qint32 holeIndex, qint32 dist) {
    const clsSVHole& hole = holes.Item(holeIndex);
    qint32 previous = 0;
    for (const clsSVHole& other : holes) {
        if (other.Datum() != hole.Datum() || other.LeftOrRight() != hole.LeftOrRight()) continue;
        // Strictly smaller, so the hole itself and others at the same distance are passed over,
        // and two holes at 300 both show their gap from the one before.
        if (other.Dimension() < dist && other.Dimension() > previous) previous = other.Dimension();
    }
    return previous;
}

qint32 SVHoleDistances::Dist_StoredToShown(const clsSVHoles& holes, qint32 holeIndex, qint32 dist,
                                           bool absolute) {
    if (absolute) return dist;
    return checked(qint64(dist) - ShownReference(holes, holeIndex, dist));
}

qint32 SVHoleDistances::Dist_EnteredToStored(const clsSVHoles& holes, qint32 holeIndex, qint32 dist,
                                             bool absolute) {
    if (absolute) return dist;
    return checked(qint64(dist) + ChainReference(holes, holeIndex));
}
