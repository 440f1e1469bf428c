// The placement every family's hole group shares: the defaults of a new hole,
// the ID that sticks once given, the signed distance and what a clone carries.
#include "detailing/eavesbeam/clsEBHole.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/torvane/clsTVHole.h"

#include <gtest/gtest.h>

template <class Hole> class HolePlacementOf : public ::testing::Test {};
using HoleFamilies = ::testing::Types<clsSVHole, clsTVHole, clsEBHole>;
TYPED_TEST_SUITE(HolePlacementOf, HoleFamilies);

TYPED_TEST(HolePlacementOf, NewHoleLiesOnTheRightOfDatumTwoAtNoDistance) {
    // Datum 2 is the Selvac datum 2, the Torvane point 1 and the eaves beam's left end.
    const TypeParam hole;
    EXPECT_EQ(hole.ID(), QString());
    EXPECT_EQ(hole.Datum(), 2);
    EXPECT_EQ(hole.LeftOrRight(), 1);
    EXPECT_EQ(hole.Dimension(), 0);
    EXPECT_EQ(hole.DimShift(), 0);
}

TYPED_TEST(HolePlacementOf, OnlyTheFirstIdSticksEvenWhenEmpty) {
    TypeParam hole;
    hole.setID("H1");
    hole.setID("H2");
    EXPECT_EQ(hole.ID(), "H1");

    TypeParam blank;
    blank.setID("");
    blank.setID("H3");
    EXPECT_EQ(blank.ID(), QString());
}

TYPED_TEST(HolePlacementOf, DimShiftFollowsTheSide) {
    TypeParam hole;
    hole.setDimension(475);
    for (const auto& [side, shift] : {std::pair{0, -475}, {1, 475}, {2, 0}, {-1, 0}}) {
        hole.setLeftOrRight(qint16(side));
        EXPECT_EQ(hole.DimShift(), shift) << "side " << side;
    }
}

TYPED_TEST(HolePlacementOf, CloneCarriesIdAndPlacementAndStaysApart) {
    TypeParam hole;
    hole.setID("H7");
    hole.setDatum(3);
    hole.setLeftOrRight(0);
    hole.setDimension(1250);

    const auto copy = hole.Clone();
    EXPECT_EQ(copy->ID(), "H7");
    EXPECT_EQ(copy->Datum(), 3);
    EXPECT_EQ(copy->LeftOrRight(), 0);
    EXPECT_EQ(copy->Dimension(), 1250);
    EXPECT_EQ(copy->DimShift(), -1250);

    copy->setID("other"); // the clone's ID was given and sticks
    copy->setDimension(10);
    EXPECT_EQ(copy->ID(), "H7");
    EXPECT_EQ(hole.Dimension(), 1250);
}
