#pragma once
// How a hole's distance is shown and typed in the hole grid. Stored distances
// are always absolute from the hole's datum on its side; in chained mode the
// grid shows and takes the gap from the hole before it in the list on the same
// datum and side, so the shown gaps of one datum and side add up, row by row,
// to the stored distances, and typing back a shown gap stores the same distance.
#include <QtGlobal>

class clsSVHoles;

class SVHoleDistances {
public:
    // The stored distance of the last hole before hole holeIndex (1-based) with
    // the same datum and side; 0 when there is none.
    static qint32 ChainReference(const clsSVHoles& holes, qint32 holeIndex);

    // The distance the grid shows for hole holeIndex whose stored distance is
    // dist. Overflow (vb::Error) when the gap does not fit 32 bits.
    static qint32 Dist_StoredToShown(const clsSVHoles& holes, qint32 holeIndex, qint32 dist, bool absolute);
    // The distance to store for dist typed into the row of hole holeIndex.
    static qint32 Dist_EnteredToStored(const clsSVHoles& holes, qint32 holeIndex, qint32 dist, bool absolute);
};
