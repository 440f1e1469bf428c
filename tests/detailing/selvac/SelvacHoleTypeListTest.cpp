// The hole-type list's filters, codes and clearances.
#include "detailing/selvac/SelvacHoleTypeList.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/HoleTypes.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {
// Returned by value, so each test keeps the catalogue in a local that outlives the list and record
// references taken through it.
HoleTypes testHoleTypes() {
    return HoleTypes(testsupport::dataPath("selvac/TestHoleTypes.XML"));
}
} // namespace

TEST(SelvacHoleTypeList, ShapesAndSizesKeepCatalogueOrderAndFilters) {
    const HoleTypes holeTypes = testHoleTypes();
    const SelvacHoleTypeList& list = SelvacHoleTypeList::of(holeTypes);
    struct Case {
        bool enabledOnly;
        qint32 line;
        std::optional<QString> key;
        qint32 position;
        QStringList roundSizes;
    };
    // The first two rows differ in enabledOnly alone, which hides 20 mm. The third lists 24 mm
    // before 16 mm, because sizes stand in catalogue order and not by number.
    const Case cases[] = {
        {true, 1, QString("K145"), 0, {"14 mm", "18 mm"}},
        {false, 1, QString("K145"), 0, {"14 mm", "18 mm", "20 mm"}},
        {true, 0, QString("K200"), 0, {"14 mm", "18 mm", "24 mm", "16 mm"}},
        {true, -1, std::nullopt, -1, {"14 mm", "18 mm", "24 mm", "16 mm"}},
        {true, 4, QString("K145"), 0, {"14 mm", "18 mm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(list.Sizes("Round", c.enabledOnly, c.line, c.key, c.position), c.roundSizes);
        // The count must agree with the length of the size list under the same filters, so a
        // filter changed in one method alone fails here.
        EXPECT_EQ(list.MatchCount(QString("Round"), c.enabledOnly, c.line, c.key, c.position),
                  c.roundSizes.size());
    }
    EXPECT_EQ(list.Shapes(true, 1, QString("K145"), 0),
              (QStringList{"Round", "Slot", "Counterform in", "Counterform out", "Extra"}));
    // Against position 0 above, position 3 loses Slot and both counterforms; Round stays, listed
    // once whatever number of sizes it has.
    EXPECT_EQ(list.Shapes(true, 1, QString("K145"), 3), (QStringList{"Round", "Extra"}));
    EXPECT_EQ(list.MatchCount(std::nullopt, true, 1, QString("K145"), 11), 0);
}

TEST(SelvacHoleTypeList, CodesNumbersAndLookups) {
    const HoleTypes holeTypes = testHoleTypes();
    const SelvacHoleTypeList& list = SelvacHoleTypeList::of(holeTypes);
    EXPECT_EQ(list.Code("Round", "18 mm"), "18");
    // An unknown size gives a blank code, where Item throws for an unknown code.
    EXPECT_EQ(list.Code("Round", "19 mm"), "");
    EXPECT_TRUE(list.Exists("8I"));
    EXPECT_FALSE(list.Exists("8i"));
    EXPECT_FALSE(list.Exists("NOT_FOUND_IN_INI_FILE"));
    EXPECT_EQ(list.ItemByNumber(17).Code(), "S3");
    EXPECT_TRUE(list.Item("14").IsConnection());
    EXPECT_FALSE(list.Item("WB").IsConnection());
    EXPECT_EQ(list.Item("HV").SectionLines(), "Heavy");
    EXPECT_EQ(list.Item("14").SectionLines(), "");
    // Item finds a type that is not enabled, so a caller that needs an enabled one has to ask.
    EXPECT_FALSE(list.Item("XX").Enabled());
    // Caught by hand because the message is compared too; FAIL() ends the test if Item returns.
    try {
        list.Item("ZZ");
        FAIL();
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.message(), "The hole type \"ZZ\" is not in the hole-type catalogue.");
    }
}

TEST(SelvacHoleTypeRecord, TheMostSpecificClearanceWins) {
    const HoleTypes holeTypes = testHoleTypes();
    const SelvacHoleTypeRecord& r = SelvacHoleTypeList::of(holeTypes).Item("14");
    struct Case {
        qint32 line, position;
        double start, end, edgeStart, edgeEnd;
    };
    const Case cases[] = {
        {1, 0, 25, 25, 22.5, 22.5}, // the default
        {1, 1, 10, 12, 22.5, 22.5}, // formed end: start and end only
        {1, 3, 25, 25, 15, 17},     // flange
        {2, 3, 25, 25, 16.5, 18.5}, // Traditional flange
        {2, 0, 25, 25, 22.5, 22.5}, // Traditional web keeps the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line * 100 + c.position);
        EXPECT_DOUBLE_EQ(r.StartClearance(c.line, c.position), c.start);
        EXPECT_DOUBLE_EQ(r.EndClearance(c.line, c.position), c.end);
        EXPECT_DOUBLE_EQ(r.EdgeClearanceStart(c.line, c.position), c.edgeStart);
        EXPECT_DOUBLE_EQ(r.EdgeClearanceEnd(c.line, c.position), c.edgeEnd);
    }
    EXPECT_DOUBLE_EQ(SelvacHoleTypeList::of(holeTypes).Item("XX").StartClearance(0, 0), 0.0);
    EXPECT_TRUE(r.AvailableToSection("anything"));
    EXPECT_FALSE(SelvacHoleTypeList::of(holeTypes).Item("KS").AvailableToSection("K145"));
    EXPECT_FALSE(SelvacHoleTypeList::of(holeTypes).Item("WB").AvailableInPosition(3));
}
