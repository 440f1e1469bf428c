// A bar's holes: IDs, lookups, default codes, connections.
#include "detailing/selvac/clsSVHoles.h"
#include "framework/KeyedCollection.h"
#include "platform/catalogue/CatalogueError.h"
#include "SelvacTestProject.h"

#include <gtest/gtest.h>

using namespace selvactest;

class SelvacHoles : public ::testing::Test {
protected:
    void SetUp() override {
        useTestCatalogues();
        newProject();
    }
};

TEST_F(SelvacHoles, IdsCountOnAndStepOverKeysInUse) {
    clsSVHoles holes;
    EXPECT_EQ(holes.Add().ID(), "H0");
    EXPECT_EQ(holes.Add().ID(), "H1");
    holes.Add(clsSVHoles::NewHole{.ID = QString("h3")});
    EXPECT_EQ(holes.Add().ID(), "H2");
    EXPECT_EQ(holes.Add().ID(), "H4"); // h3 is taken, whatever its case
    holes.Clear();
    EXPECT_EQ(holes.Add().ID(), "H5");
    holes.setNextID("H", "H12");
    EXPECT_EQ(holes.Add().ID(), "H12");
    EXPECT_THROW(holes.Add(clsSVHoles::NewHole{.ID = QString("h12")}), CollectionError);
    EXPECT_EQ(holes.Count(), 2);
}

TEST_F(SelvacHoles, KeysIgnoreCaseWhileIndexByKeyComparesExactly) {
    clsSVHoles holes;
    holes.Add();
    EXPECT_TRUE(holes.ItemAlreadyExists("h0"));
    EXPECT_EQ(holes.IndexByKey("h0"), 2);
    EXPECT_EQ(holes.IndexByKey("H0"), 1);
    EXPECT_FALSE(holes.ItemAlreadyExists(0));
    EXPECT_FALSE(holes.ItemAlreadyExists(2));
    EXPECT_FALSE(holes.ItemAlreadyExists("H7"));
    EXPECT_EQ(&holes.Item("h0"), &holes.Item(1));
    EXPECT_THROW(holes.Item(2), CollectionError);
    EXPECT_THROW(holes.Remove("H7"), CollectionError);
}

TEST_F(SelvacHoles, IndexByItemFindsOnlyThatVeryHole) {
    clsSVHoles holes;
    holes.Add();
    const clsSVHole& second = holes.Add();
    const clsSVHoles copy = holes.Clone();
    EXPECT_EQ(holes.IndexByItem(&second), 2);
    EXPECT_EQ(holes.IndexByItem(&copy.Item(2)), 3);
    EXPECT_EQ(copy.Item(2).ID(), "H1");
    clsSVHoles cloned = holes.Clone();
    EXPECT_EQ(cloned.Add().ID(), "H2"); // the counter came along
}

TEST_F(SelvacHoles, NewHoleTakesTheDefaultCodeUnlessOneIsGiven) {
    clsSVHoles holes;
    const clsSVHole& plain = holes.Add();
    EXPECT_EQ(plain.HQFCode(), "");
    EXPECT_EQ(plain.Datum(), 2);
    EXPECT_EQ(plain.LeftOrRight(), 1);
    EXPECT_EQ(holes.Add(QString("T145")).HQFCode(), "14");
    EXPECT_EQ(holes.Add(QString("T145"), clsSVHoles::NewHole{.HQFCode = QString("18")}).HQFCode(), "18");
    // The default is looked up for the web, before the position given is set.
    EXPECT_EQ(holes.Add(QString("T145"), clsSVHoles::NewHole{.Position = 3}).HQFCode(), "14");
    EXPECT_THROW(holes.Add(QString("NOPE")), CatalogueError);

    clsSVHole hole;
    hole.setPosition(1);
    hole.Class_New("T145");
    EXPECT_EQ(hole.HQFCode(), "14");
}

TEST_F(SelvacHoles, DimShiftFollowsTheSide) {
    clsSVHole hole;
    hole.setDimension(300);
    hole.setLeftOrRight(0);
    EXPECT_EQ(hole.DimShift(), -300);
    hole.setLeftOrRight(1);
    EXPECT_EQ(hole.DimShift(), 300);
    hole.setLeftOrRight(2);
    EXPECT_EQ(hole.DimShift(), 0);
}

TEST_F(SelvacHoles, ConnectionCountWeighsByPosition) {
    clsSVHoles holes;
    holes.Add(clsSVHoles::NewHole{.Position = 10, .HQFCode = QString("14")});
    holes.Add(clsSVHoles::NewHole{.Position = 9, .HQFCode = QString("18")});
    holes.Add(clsSVHoles::NewHole{.Position = 0, .HQFCode = QString("8I")});
    holes.Add(clsSVHoles::NewHole{.Position = 10, .HQFCode = QString("WB")});
    EXPECT_EQ(holes.ConnectionCount(), 7);
}

TEST_F(SelvacHoles, OlderHoleNumbersNameTheirCodes) {
    const struct {
        qint32 holeDiam;
        const char* code;
    } cases[] = {{0, "14"}, {1, "18"}, {2, "4I"}, {3, "4O"}, {4, "OB"}, {5, "S2"},
                 {6, "14"}, {7, "S3"}, {8, "12"}, {-1, ""},  {9, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(clsSVHole::CodeFromHoleDiam(c.holeDiam), QString::fromLatin1(c.code)) << c.holeDiam;
}
