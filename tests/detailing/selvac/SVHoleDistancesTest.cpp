// Hole distances shown and typed absolute or chained.
#include "detailing/selvac/SVHoleDistances.h"

#include "detailing/selvac/clsSVHoles.h"
#include "platform/vb/VbError.h"

#include <gtest/gtest.h>

namespace {

// Holes given as (datum, side, stored distance), in row order.
struct Spot {
    qint16 datum, side;
    qint32 dist;
};
clsSVHoles holesAt(std::initializer_list<Spot> spots) {
    clsSVHoles holes;
    for (const Spot& s : spots)
        holes.Add(clsSVHoles::NewHole{.Datum = s.datum, .LeftOrRight = s.side, .Dimension = s.dist});
    return holes;
}

QList<qint32> shown(const clsSVHoles& holes, bool absolute) {
    QList<qint32> out;
    for (int i = 1; i <= holes.Count(); ++i)
        out << SVHoleDistances::Dist_StoredToShown(holes, i, holes.Item(i).Dimension(), absolute);
    return out;
}

constexpr bool chained = false;
constexpr bool absolute = true;

} // namespace

TEST(SVHoleDistances, ChainedDistancesAreGapsFromThePreviousHoleOfTheDatumAndSide) {
    const clsSVHoles holes = holesAt({{2, 1, 100}, {2, 1, 250}, {2, 0, 300}, {2, 1, 400}, {3, 1, 120}});
    EXPECT_EQ(shown(holes, chained), (QList<qint32>{100, 150, 300, 150, 120}));
    EXPECT_EQ(shown(holes, absolute), (QList<qint32>{100, 250, 300, 400, 120}));
    // Typing 50 into the row of 400 puts the hole 50 past the one at 250.
    EXPECT_EQ(SVHoleDistances::Dist_EnteredToStored(holes, 4, 50, chained), 300);
    EXPECT_EQ(SVHoleDistances::Dist_EnteredToStored(holes, 4, 50, absolute), 50);
    EXPECT_EQ(SVHoleDistances::Dist_EnteredToStored(holes, 1, 80, chained), 80);
}

TEST(SVHoleDistances, AGapIsShownAlongTheBarAndNeverNegativeWhateverTheRowOrder) {
    // Rows out of order along the bar, and two at the same distance.
    const clsSVHoles holes =
        holesAt({{2, 1, 300}, {2, 1, 100}, {2, 1, 100}, {4, 0, 50}, {2, 1, 900}, {4, 0, 20}, {2, 1, 0}});
    EXPECT_EQ(shown(holes, chained), (QList<qint32>{200, 100, 100, 30, 600, 20, 0}));
    // Typing adds to the last row before on the datum and side.
    EXPECT_EQ(SVHoleDistances::Dist_EnteredToStored(holes, 1, 250, chained), 250);
    EXPECT_EQ(SVHoleDistances::Dist_EnteredToStored(holes, 2, 150, chained), 450);
    // Rows along the bar: a shown gap typed back stores the same distance.
    const clsSVHoles along = holesAt({{2, 1, 100}, {2, 1, 250}, {2, 1, 400}, {3, 0, 0}, {3, 0, 75}});
    for (int i = 1; i <= along.Count(); ++i) {
        SCOPED_TRACE(i);
        const qint32 gap = SVHoleDistances::Dist_StoredToShown(along, i, along.Item(i).Dimension(), chained);
        EXPECT_GE(gap, 0);
        EXPECT_EQ(SVHoleDistances::Dist_EnteredToStored(along, i, gap, chained), along.Item(i).Dimension());
    }
}

TEST(SVHoleDistances, AGapBeyondThirtyTwoBitsIsAnOverflow) {
    const clsSVHoles holes = holesAt({{2, 1, -10}, {2, 1, 2147483647}, {2, 1, 5}});
    // A shown gap is never larger than its distance.
    EXPECT_EQ(SVHoleDistances::Dist_StoredToShown(holes, 2, 2147483647, chained), 2147483642);
    EXPECT_THROW(SVHoleDistances::Dist_EnteredToStored(holes, 3, 1, chained), vb::Error);
    EXPECT_EQ(SVHoleDistances::Dist_StoredToShown(holes, 2, 2147483647, absolute), 2147483647);
}
