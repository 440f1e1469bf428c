// The eaves-beam side of the hole-type catalogue: types by index and group.
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/HoleTypes.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {
// Checks how the eaves-beam hole types are found by name, by group and by index, in a list taken
// from a small test catalogue. The catalogue is read on the first call and kept in a static, so it
// outlasts the tests that hold references into it.
const HoleTypes& testHoleTypes() {
    static const HoleTypes h(testsupport::dataPath("torvane/TestHoleTypes.XML"));
    return h;
}
} // namespace

TEST(EavesBeamHoleTypes, ListGroupsAndIndices) {
    const EavesBeamHoleTypeList& list = EavesBeamHoleTypeList::of(testHoleTypes());
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(list.TypeList("Additional Hole", true),
              (QStringList{"14mm hole", "Pair of 14mm holes", "Three 18mm holes", "Blank hole"}));
    EXPECT_EQ(list.FindType("Pair of 14mm holes"), 1);
    EXPECT_EQ(list.DefaultIndex(), 0);
    EXPECT_EQ(list.FindType("none"), -1);
    EXPECT_EQ(list.FindGroup("Strut Holes"), 4);
    EXPECT_EQ(list.FindGroup("Cleat Holes"), 3);
    EXPECT_EQ(list.FindGroup("Other"), -1);
    EXPECT_EQ(list.Item(2).Index(), 2);
    EXPECT_EQ(list.Item(2).Holes().Count(), 3);
    EXPECT_FLOAT_EQ(list.Item(2).MinRightEnd(), 110);
    // Six types make 0 to 5 the valid indices: 6 is the first past the end, and -1 is what the
    // finders return for no match.
    EXPECT_THROW(list.Item(6), CatalogueError);
    EXPECT_THROW(list.Item(-1), CatalogueError);
}
