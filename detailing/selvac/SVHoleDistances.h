#pragma once
// How a hole's distance is shown and typed in the hole grid. Stored distances
// are always absolute from the hole's datum on its side. In chained mode the
// grid shows the gap from the hole before it along the bar on the same datum
// and side (the nearest smaller distance, wherever its row stands), so no gap
// is shown negative; a typed gap is added to the distance of the last row
// before it on that datum and side. While rows run along the bar the two agree.
#include <QtGlobal>

class clsSVHoles;

class SVHoleDistances {
public:
    // The stored distance of the last hole before hole holeIndex (1-based) with
    // the same datum and side; 0 when there is none. What a typed gap adds to.
    static qint32 ChainReference(const clsSVHoles& holes, qint32 holeIndex);
    // The largest stored distance above 0 and below dist of a hole with hole
    // holeIndex's datum and side; 0 when there is none. What a shown gap is from.
    static qint32 ShownReference(const clsSVHoles& holes, qint32 holeIndex, qint32 dist);

    // The distance the grid shows for hole holeIndex whose stored distance is
    // dist. Overflow (vb::Error) when the gap does not fit 32 bits.
    static qint32 Dist_StoredToShown(const clsSVHoles& holes, qint32 holeIndex, qint32 dist, bool absolute);
    // The distance to store for dist typed into the row of hole holeIndex.
    static qint32 Dist_EnteredToStored(const clsSVHoles& holes, qint32 holeIndex, qint32 dist, bool absolute);
};
