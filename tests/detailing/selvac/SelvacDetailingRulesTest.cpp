// The Selvac detailing rules, one table of cases per rule group, with the
// messages as the user reads them.
#include "detailing/selvac/SelvacDetailingRules.h"

#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleChecks.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SelvacValidator.h"
#include "platform/catalogue/CatalogueError.h"
#include "SelvacTestProject.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

using namespace selvactest;
using namespace basDetailing;

// Checks the rules one by one, and then the checks an import runs hole by hole. A rule returns
// whether its input passes and appends any fault to a message string it is handed, so one string
// gathers the faults of several rules in the order they ran. The tables compare the result and the
// exact text, which also pins down the limits the rules read from the test catalogues.
class SelvacRules : public ::testing::Test {
protected:
    void SetUp() override {
        useTestCatalogues();
        newProject();
    }
};

namespace {
// Builds one fault as the rules write it, with the leading carriage return and dash; several
// faults are expected as a plain concatenation of these.
QString msg(const char* text) {
    return QStringLiteral("\r- ") + QString::fromUtf8(text);
}
} // namespace

TEST_F(SelvacRules, EndConfigurations) {
    // The two numbers go first to the formed-end rule and then to the notch rule. What counts is
    // how many of them are nonzero: 1 and 2 are two formed ends, too many for T145, but also two
    // notched ends, which it takes. On T341 a single formed end already fails, as 2 and 0 show.
    struct Case {
        const char* ref;
        qint32 left, right;
        bool crimpOk, notchOk;
    };
    // T145 allows 0 or 1 formed ends and 0-2 notched ends; T341 notches at most one end.
    const Case cases[] = {
        {"T145", 0, 0, true, true},   {"T145", 1, 0, true, true}, {"T145", 0, 2, true, true},
        {"T145", 1, 2, false, true},  {"T341", 0, 0, true, true}, {"T341", 2, 0, false, true},
        {"T341", 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ref << " " << c.left << " " << c.right);
        QString m;
        EXPECT_EQ(ValidateCrimpendConfiguration(c.left, c.right, c.ref, m), c.crimpOk);
        EXPECT_EQ(m, c.crimpOk ? QString() : msg("Please select a different crimpend configuration"));
        QString n;
        EXPECT_EQ(ValidateNotchConfiguration(c.left, c.right, c.ref, n), c.notchOk);
        EXPECT_EQ(n, c.notchOk ? QString() : msg("Please select a different notch configuration"));
    }
}

TEST_F(SelvacRules, NotchLengths) {
    using Rule = bool (*)(qint32, qint32, qint32, qint32, const QString&, QString&);
    struct Case {
        Rule rule;
        qint32 crimpend, type, depth, length;
        const char* message; // nullptr: passes
    };
    // The test catalogue shifts the limits by 1 mm from corner to corner, 50, 51, 52 and 53 for
    // formed ends, so a rule that read another corner's limits would fail. The limits themselves
    // are allowed: 50 and 150 pass at the top left, while 152 fails at the top right, where 151 is
    // the last good value.
    const Case cases[] = {
        // A formed end needs a length within the formed-end limits, whatever its notch.
        {ValidateTopLeftNotchLength, 1, 0, 0, 0,
         "The top left notch length must be between 50 mm and 150 mm"},
        {ValidateBottomLeftNotchLength, 2, 0, 0, 0,
         "The bottom left notch length must be between 52 mm and 152 mm"},
        {ValidateTopLeftNotchLength, 1, 1, 30, 50, nullptr},
        {ValidateTopLeftNotchLength, 1, 1, 30, 150, nullptr},
        {ValidateTopRightNotchLength, 1, 1, 30, 152,
         "The top right notch length must be between 51 mm and 151 mm"},
        {ValidateBottomRightNotchLength, 2, 0, 0, 52,
         "The bottom right notch length must be between 53 mm and 153 mm"},
        // A plain end: only a notch with a type and a depth is measured, by the plain limits.
        {ValidateTopLeftNotchLength, 0, 1, 0, 999, nullptr},
        {ValidateTopLeftNotchLength, 0, 0, 30, 999, nullptr},
        {ValidateTopLeftNotchLength, 0, 1, 30, 19,
         "The top left notch length must be between 20 mm and 200 mm"},
        {ValidateTopRightNotchLength, 0, 2, 30, 202,
         "The top right notch length must be between 21 mm and 201 mm"},
        {ValidateBottomLeftNotchLength, 0, 1, 30, 202, nullptr},
        {ValidateBottomRightNotchLength, 0, 1, 30, 22,
         "The bottom right notch length must be between 23 mm and 203 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.crimpend << " " << c.type << " " << c.depth << " " << c.length);
        // The string isn't empty on entry, to prove that a rule appends to earlier faults and
        // leaves the text alone when it passes.
        QString m = QStringLiteral("before");
        EXPECT_EQ(c.rule(c.crimpend, c.type, c.depth, c.length, "T145", m), c.message == nullptr);
        EXPECT_EQ(m, QStringLiteral("before") + (c.message ? msg(c.message) : QString()));
    }
}

TEST_F(SelvacRules, NotchDepths) {
    // Corners run 1 top left, 2 top right, 3 bottom left, 4 bottom right. The left corners are
    // checked for range only; a right corner must also match the depth at the left, handed over as
    // otherDepth.
    struct Case {
        int corner;
        qint32 length, depth, otherDepth;
        QStringList messages;
    };
    // Lower limits are 25, 26, 27 and 28 for corners 1 to 4, each with an upper limit 25 mm
    // higher. Depth 99 against 30 breaks both rules at corner 2, and the range fault comes first.
    // A length of 0 skips both, so even a depth of 999 passes.
    const Case cases[] = {
        {1, 0, 999, 0, {}},
        {1, 10, 25, 0, {}},
        {1, 10, 51, 0, {"The top left notch depth must be between 25 mm and 50 mm"}},
        {3, 10, 26, 0, {"The bottom left notch depth must be between 27 mm and 52 mm"}},
        {2, 0, 999, 30, {}}, // no length: neither range nor match
        {2, 10, 30, 30, {}},
        {2, 10, 30, 0, {}}, // a top-left depth of 0 matches anything
        {2, 10, 40, 30, {"The depth of the top notches must match"}},
        {2,
         10,
         99,
         30,
         {"The top right notch depth must be between 26 mm and 51 mm",
          "The depth of the top notches must match"}},
        {4,
         10,
         60,
         29,
         {"The bottom right notch depth must be between 28 mm and 53 mm",
          "The depth of the bottom notches must match"}},
        {4, 10, 29, 29, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.corner << " " << c.depth);
        QString m;
        bool ok = false;
        switch (c.corner) {
        case 1:
            ok = ValidateTopLeftNotchDepth(c.length, c.depth, "T145", m);
            break;
        case 2:
            ok = ValidateTopRightNotchDepth(c.length, c.depth, c.otherDepth, "T145", m);
            break;
        case 3:
            ok = ValidateBottomLeftNotchDepth(c.length, c.depth, "T145", m);
            break;
        case 4:
            // The bottom right rule takes the section before the other depth, the top right rule
            // after it.
            ok = ValidateBottomRightNotchDepth(c.length, c.depth, "T145", c.otherDepth, m);
            break;
        }
        QString expected;
        for (const QString& line : c.messages)
            expected += QStringLiteral("\r- ") + line;
        EXPECT_EQ(ok, c.messages.isEmpty());
        EXPECT_EQ(m, expected);
    }
}

TEST_F(SelvacRules, NonStandardFormedLengthsAreJudgedOnTheBarHandedOver) {
    clsSVSection bar;
    bar.setDatum_1t2(5000);
    bar.setCrimpendLeft(1);
    bar.setCrimpendLeft_Depth(90);
    bar.setCrimpendRight_Depth(200);
    // The length rules take no bar; they read the one last handed to the section list, which keeps
    // its address. The bar must therefore be handed over before the rules run and must outlive
    // them.
    SelvacCatalogues::sections().SelvacBar(&bar);
    QString m;
    EXPECT_TRUE(ValidateLeftCrimpendLength(false, "T145", m));
    EXPECT_FALSE(ValidateLeftCrimpendLength(true, "T145", m));
    EXPECT_TRUE(ValidateRightCrimpendLength(true, "T145", m));
    EXPECT_EQ(m, msg("The length of the left crimpend is invalid"));
    // The list points to the bar itself, so the new depth counts without handing the bar over
    // again: 301 fails where 200 passed.
    bar.setCrimpendRight_Depth(301);
    EXPECT_FALSE(ValidateRightCrimpendLength(true, "T145", m));
    EXPECT_EQ(m, msg("The length of the left crimpend is invalid") +
                     msg("The length of the right crimpend is invalid"));
}

TEST_F(SelvacRules, WholeBarRunsTheRulesInOrder) {
    clsSVSection bar;
    bar.setSecRef("T145");
    // Both ends are formed, one more than T145 allows, and a formed end needs a length at both its
    // corners, so the four lengths 0, 10, 0 and 0 all fail.
    bar.setCrimpendLeft(1);
    bar.setCrimpendRight(2);
    bar.setNotchRight_Type(1);
    bar.setNotch_Length_2(10);
    bar.setNotch_Depth_2(60);
    // This depth has no length with it, so its own range isn't checked, yet the top right depth of
    // 60 is still compared with it and fails to match.
    bar.setNotch_Depth_1(30);
    QString m;
    EXPECT_FALSE(ValidateBar(bar, m));
    EXPECT_EQ(m, msg("Please select a different crimpend configuration") +
                     msg("The top left notch length must be between 50 mm and 150 mm") +
                     msg("The top right notch length must be between 51 mm and 151 mm") +
                     msg("The bottom left notch length must be between 52 mm and 152 mm") +
                     msg("The bottom right notch length must be between 53 mm and 153 mm") +
                     msg("The top right notch depth must be between 26 mm and 51 mm") +
                     msg("The depth of the top notches must match"));
    // ValidateBar also hands the bar to both catalogue lists; rules that take no bar of their own
    // depend on this.
    EXPECT_EQ(SelvacCatalogues::sections().SelvacBar(), &bar);
    EXPECT_EQ(SelvacCatalogues::holeTypes().SelvacBar(), &bar);
}

TEST_F(SelvacRules, HoleTypeAvailability) {
    // A code has to be enabled, offered to the section's line, offered to the section itself and
    // allowed at the position. Each failing row breaks one of these and expects the one message
    // for it.
    struct Case {
        const char* ref;
        qint32 position;
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"T145", 0, "14", nullptr},
        {"T145", 0, "XX", "The selected hole type isn't enabled"},
        {"T145", 0, "HV", "The selected hole type isn't available to this sections line"},
        {"H200", 0, "HV", nullptr},
        {"Q4", 0, "HV", nullptr}, // a line outside the four skips the line test
        {"T145", 0, "KS", "The selected hole type isn't available to this section"},
        {"H200", 0, "KS", nullptr},
        {"T145", 3, "WB", "The selected hole type isn't available in this position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QString m;
        EXPECT_EQ(ValidateHoleType(c.position, c.code, c.ref, m), c.message == nullptr);
        EXPECT_EQ(m, c.message ? msg(c.message) : QString());
    }
    // A code the catalogue lacks throws, unlike XX, which the catalogue knows but has not enabled
    // and which gives a message.
    EXPECT_THROW(
        [] {
            QString m;
            ValidateHoleType(0, "ZZ", "T145", m);
        }(),
        CatalogueError);
}

TEST_F(SelvacRules, ATypeFaultSharedByManyHolesIsReportedOnce) {
    clsSVSection bar;
    // All ten calls share this string. Each returns false, but the text goes in once, so a caller
    // must go by the result and not by whether the text grew.
    QString m;
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(ValidateHoleType(0, "XX", "T145", m));
    EXPECT_EQ(m, msg("The selected hole type isn't enabled"));
}

TEST_F(SelvacRules, AMessageThatBeginsAnotherIsStillReported) {
    // The KS fault is the beginning of the HV fault, so a plain search for its text would find it
    // there and drop it. Faults must be compared as whole entries, which still recognises the
    // second HV as a repeat.
    QString m;
    EXPECT_FALSE(ValidateHoleType(0, "HV", "T145", m));
    EXPECT_FALSE(ValidateHoleType(0, "KS", "T145", m));
    EXPECT_FALSE(ValidateHoleType(0, "HV", "T145", m));
    EXPECT_EQ(m, msg("The selected hole type isn't available to this sections line") +
                     msg("The selected hole type isn't available to this section"));
}

TEST_F(SelvacRules, HolePlacementAlongTheBar) {
    // Datum and side are turned into a distance from the bar's left end: datum 2 with side 1
    // measures to the right from 0, datum 6 with side 0 to the left from 6000, so 25 lands on
    // 5975. The bounds are the hole's end clearance plus the end allowance: cleat holes add 5 to
    // the 25, giving 30 to 5970.
    struct Case {
        bool cleat, fire;
        qint16 overhang, crimpLeft;
        // At positions 1 and 2, the left and right crimpend, the depth of that crimpend sets the
        // bounds: 120 gives 10 to 120 - 12 = 108. The right depth stays 0, which gives 10 to -12,
        // so no distance fits.
        qint32 crimpLeftDepth;
        // Group 8 keeps 80 mm further from each end than group 0: with fire slots the usual bound
        // is 20 + 25 = 45, and for this group it is 125.
        qint32 position, datum, side, dimension, group;
        // The clearance comes from the code and may differ by end: 18 needs 30 at the left and 35
        // at the right, so its bounds are 30 and 5965.
        const char* code;
        const char* message;
    };
    // Bar: LOH 0, one span of 6000; "14" clears 25 from either end (10/12 in a formed end).
    const Case cases[] = {
        {false, false, 0, 0, 0, 0, 2, 1, 25, 0, "14", nullptr},
        {false, false, 0, 0, 0, 0, 2, 1, 24, 0, "14",
         "Holes must be placed within the bar (i.e. Dist must be between 25 - 5975 mm)"},
        {false, false, 0, 0, 0, 0, 6, 0, 25, 0, "14", nullptr},
        {false, false, 0, 0, 0, 0, 6, 0, 24, 0, "14",
         "Holes must be placed within the bar (i.e. Dist must be between 25 - 5975 mm)"},
        {true, false, 0, 0, 0, 0, 2, 1, 29, 0, "14",
         "Holes must be placed within the bar (i.e. Dist must be between 30 - 5970 mm)"},
        {true, true, 0, 0, 0, 0, 3, 0, 100, 8, "14",
         "Holes must be placed within the bar (i.e. Dist must be between 125 - 5875 mm)"},
        {true, true, 1, 0, 0, 0, 2, 1, 5000, 0, "14", nullptr},
        {true, true, 2, 0, 0, 0, 1, 1, 0, 0, "14",
         "Holes must be placed within the bar (i.e. Dist must be between 45 - 5970 mm)"},
        {true, false, 0, 1, 120, 0, 2, 1, 25, 0, "14", nullptr}, // formed end: no allowances
        {false, false, 0, 1, 120, 1, 0, 1, 10, 0, "14", nullptr},
        {false, false, 0, 1, 120, 1, 7, 0, 109, 0, "14",
         "Holes must be placed within the left crimpend (i.e. Dist must be between 10 - 108 mm)"},
        {false, false, 0, 1, 120, 2, 7, 0, 0, 0, "14",
         "Holes must be placed within the right crimpend (i.e. Dist must be between 10 - -12 mm)"},
        {false, false, 0, 0, 0, 0, 2, 1, 30, 0, "18", nullptr},
        {false, false, 0, 0, 0, 0, 6, 0, 30, 0, "18",
         "Holes must be placed within the bar (i.e. Dist must be between 30 - 5965 mm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << "/" << c.datum << "/" << c.dimension);
        clsSVSection bar;
        bar.setSecRef("T145");
        bar.setDatum_1t2(6000);
        bar.setCleatHoles(c.cleat);
        bar.setFireSlots(c.fire);
        bar.setOverhang(c.overhang);
        bar.setCrimpendLeft(c.crimpLeft);
        bar.setCrimpendLeft_Depth(qint16(c.crimpLeftDepth));
        clsSVHole& hole = bar.Holes().Add(clsSVHoles::NewHole{.Position = c.position,
                                                              .Datum = qint16(c.datum),
                                                              .LeftOrRight = qint16(c.side),
                                                              .Dimension = c.dimension,
                                                              .HoleType = qint16(c.group),
                                                              .HQFCode = QString::fromLatin1(c.code)});
        QString m;
        EXPECT_EQ(ValidateHolePosition(bar, hole, m), c.message == nullptr);
        EXPECT_EQ(m, c.message ? msg(c.message) : QString());
    }
}

TEST_F(SelvacRules, HolePlacementOnABarWithoutLengths) {
    clsSVSection bar;
    bar.setSecRef("T145");
    bar.setSpanType(1);
    bar.setOverhang(2); // segments 1000 + 1000 + ROH 1000
    clsSVHole& hole = bar.Holes().Add(
        clsSVHoles::NewHole{.Datum = 6, .LeftOrRight = 0, .Dimension = 100, .HQFCode = QString("14")});
    QString m;
    EXPECT_TRUE(ValidateHolePosition(bar, hole, m)); // 2900 from the left end
    // 24 mm to the left of the bar's end at 3000 is 2976, one past the upper bound of 2975. The
    // placement rule thus uses the same default segments of 1000 as the bar's own lengths.
    hole.setDimension(24);
    EXPECT_FALSE(ValidateHolePosition(bar, hole, m));
    EXPECT_EQ(m, msg("Holes must be placed within the bar (i.e. Dist must be between 25 - 2975 mm)"));
}

TEST_F(SelvacRules, DimBOfPairs) {
    QString m;
    // Groups 2 and 3 are pairs and can't do without DimB. Both failures write to the same string,
    // which ends with one message.
    for (qint16 group : {0, 1, 2, 3, 4, 9}) {
        clsSVHole hole;
        hole.setHoleType(group);
        EXPECT_EQ(ValidateHoleDimB(m, hole), group != 2 && group != 3) << group;
        hole.setDimB(60);
        EXPECT_TRUE(ValidateHoleDimB(m, hole));
    }
    EXPECT_EQ(m, msg("Dim B must be entered"));
}

TEST_F(SelvacRules, EdgeDistancesAcrossTheSection) {
    // DimA and DimB are read by group: 0 puts one hole at DimA, 1 puts one at the centre, 2 puts a
    // second hole DimB beyond DimA, and 3 sets two holes DimB apart about the centre. On the 145
    // web, group 3 with 60 gives 72.5 - 30 and 72.5 + 30, rounded to 42 and 102; group 2 with 100
    // and 24 fails for its second hole at 124.
    struct Case {
        const char* ref;
        qint32 position, group, dimA, dimB;
        QStringList messages;
    };
    // "14": 22.5 from both web edges (22 taken), 15/17 on flanges, 16.5/18.5 on Traditional flanges.
    const Case cases[] = {
        {"T145", 0, 0, 22, 0, {}},
        {"T145",
         0,
         0,
         21,
         0,
         {"Hole position(s) too close to the edge of the web (i.e. centres must be 22 - 123 mm)"}},
        {"T145",
         0,
         0,
         124,
         0,
         {"Hole position(s) too close to the edge of the web (i.e. centres must be 22 - 123 mm)"}},
        {"T145", 0, 1, 0, 0, {}},   // centre 72
        {"T145", 0, 3, 0, 60, {}},  // 42 and 102
        {"T145", 0, 3, 0, 100, {}}, // 22 and 122 (22.5 to even)
        {"T145",
         0,
         2,
         100,
         24,
         {"Hole position(s) too close to the edge of the web (i.e. centres must be 22 - 123 mm)"}},
        {"T145", 0, 4, 0, 200, {}}, // cleat holes are not tested
        {"T145",
         1,
         0,
         40,
         0,
         {"Hole position(s) too close to the edge of the left crimpend (i.e. centres must be 52 - 91 mm)"}},
        {"T145", 2, 0, 60, 0, {}},
        {"T145", 3, 0, 17, 0, {}},
        {"T145",
         3,
         0,
         51,
         0,
         {"Hole position(s) too close to the edge of the flange (i.e. centres must be 17 - 50 mm)"}},
        {"T145",
         4,
         0,
         46,
         0,
         {"Hole position(s) too close to the edge of the flange (i.e. centres must be 17 - 45 mm)"}},
        {"T145",
         9,
         0,
         46,
         0,
         {"Hole position(s) too close to the edge of the flange (i.e. centres must be 17 - 45 mm)"}},
        {"T145", 3, 0, 50, 0, {}},
        {"T341",
         3,
         0,
         46,
         0,
         {"Hole position(s) exceed the maximum flange hole backmark of 45 mm (i.e. centres must be 18 - 45 "
          "mm)"}},
        {"T341", 3, 0, 45, 0, {}},
        {"T340", 3, 0, 46, 0, {}},
        {"T341",
         3,
         0,
         60,
         0,
         {"Hole position(s) too close to the edge of the flange (i.e. centres must be 18 - 54 mm)",
          "Hole position(s) exceed the maximum flange hole backmark of 45 mm (i.e. centres must be 18 - 45 "
          "mm)"}},
    };
    // T341 has a backmark limit of 45 besides the edge limit of 54, so 46 gives one fault and 60
    // gives two. T340 takes 46.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ref << " pos " << c.position << " group " << c.group << " A "
                                        << c.dimA << " B " << c.dimB);
        clsSVSection bar;
        bar.setSecRef(c.ref);
        // The left notch depths narrow the left crimpend: 22 + 30 = 52 at the top and 123 - 32 =
        // 91 at the bottom. No right depths are set, so 60 passes at position 2.
        bar.setNotch_Depth_1(30);
        bar.setNotch_Depth_3(32);
        clsSVHole& hole = bar.Holes().Add(clsSVHoles::NewHole{.Position = c.position,
                                                              .HoleType = qint16(c.group),
                                                              .DimA = c.dimA,
                                                              .DimB = c.dimB,
                                                              .HQFCode = QString("14")});
        QString m;
        QString expected;
        for (const QString& line : c.messages)
            expected += QStringLiteral("\r- ") + line;
        EXPECT_EQ(ValidateHoleEdgeDistances(m, bar, hole), c.messages.isEmpty());
        EXPECT_EQ(m, expected);
    }
}

TEST_F(SelvacRules, WebHolesBesideACornerNotchKeepClearOfItsEdge) {
    // A single span of 4000 notched top left 30 x 100 and bottom right 40 x 150;
    // "14" keeps 22 from the web's edges (22 - 123), and from a notch's edge
    // over the notch's length.
    struct Case {
        qint16 datum, side;
        qint32 dimension;
        qint16 group;
        qint32 dimA, dimB;
        const char* message;
    };
    // The left notch raises the lower bound to 30 + 22 = 52; the right one drops the upper bound
    // to 145 - 40 - 22 = 83. A hole level with the notch's end, at 100, still counts as beside it,
    // and one at 101 doesn't. In a pair one bad hole is enough: 22 lies under 52.
    const Case cases[] = {
        {2, 1, 50, 0, 40, 0, "(i.e. centres must be 52 - 123 mm)"}, // in the air above the notch
        {2, 1, 50, 0, 52, 0, nullptr},
        {2, 1, 100, 0, 40, 0, "(i.e. centres must be 52 - 123 mm)"}, // on the notch's end
        {2, 1, 101, 0, 40, 0, nullptr},                              // past it
        {2, 1, 50, 3, 0, 100, "(i.e. centres must be 52 - 123 mm)"}, // a pair 22 and 122
        {2, 1, 50, 0, 100, 0, nullptr},                              // no bottom notch at the left end
        {3, 0, 100, 0, 100, 0, "(i.e. centres must be 22 - 83 mm)"},
        {3, 0, 100, 0, 83, 0, nullptr},
        {3, 0, 151, 0, 100, 0, nullptr},
        {3, 0, 100, 0, 30, 0, nullptr}, // no top notch at the right end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "datum " << c.datum << " side " << c.side << " dist "
                                        << c.dimension << " group " << c.group << " A " << c.dimA);
        clsSVSection bar;
        bar.setSecRef("T145");
        bar.setDatum_1t2(4000);
        bar.setNotchLeft_Type(1);
        bar.setNotch_Depth_1(30);
        bar.setNotch_Length_1(100);
        bar.setNotchRight_Type(2);
        bar.setNotch_Depth_4(40);
        bar.setNotch_Length_4(150);
        // A hole of the same kind mid-span, which passes, read first.
        const clsSVHole& far = bar.Holes().Add(clsSVHoles::NewHole{.Position = 0,
                                                                   .Datum = c.datum,
                                                                   .LeftOrRight = c.side,
                                                                   .Dimension = 2000,
                                                                   .HoleType = c.group,
                                                                   .DimA = c.dimA,
                                                                   .DimB = c.dimB,
                                                                   .HQFCode = QString("14")});
        // Built once the bar has its section, length and notches, and shown a passing hole first,
        // so that it may already hold a result for this kind of hole when the one near the end
        // arrives.
        HoleSequence sequence(bar);
        QString farMessages;
        ASSERT_TRUE(sequence.ValidateHole(far, farMessages)) << farMessages.toStdString();
        sequence.Passes(far);
        clsSVHole& hole = bar.Holes().Add(clsSVHoles::NewHole{.Position = 0,
                                                              .Datum = c.datum,
                                                              .LeftOrRight = c.side,
                                                              .Dimension = c.dimension,
                                                              .HoleType = c.group,
                                                              .DimA = c.dimA,
                                                              .DimB = c.dimB,
                                                              .HQFCode = QString("14")});
        QString m;
        EXPECT_EQ(ValidateHoleEdgeDistances(m, bar, hole), c.message == nullptr);
        EXPECT_EQ(m, c.message ? msg("Hole position(s) too close to the edge of the web ") + c.message
                               : QString());

        // An import judges the holes it adds alike, whatever it worked out for
        // the hole before.
        if (c.message) {
            // Passes may say no to a good hole, so it is checked only for holes the rule refuses:
            // those it must not vouch for.
            EXPECT_FALSE(sequence.Passes(hole));
        }
        QString n;
        EXPECT_EQ(sequence.ValidateHole(hole, n), c.message == nullptr);
        EXPECT_EQ(n, m);
    }
}

TEST_F(SelvacRules, HoleTypeCountByLine) {
    // A code counts once however often it repeats: E5 three times still leaves five types. A
    // nullptr message expects a pass, an empty one a failure without text.
    struct Case {
        const char* ref;
        QStringList codes;
        const char* message;
    };
    const char* traditional =
        "The selected hole types exceeds the limit of five hole types in addition to the "
        "standard 14 mm holes (including 18 mm counterform in and out), 18 mm holes and "
        "corner notching";
    // E1 to E5 pass alone on T341 but fail after the six codes 14, 18, 8I, 8O, 4I and 4O, so those
    // six do not all come free: with them just four more fit. H200 takes two types beyond 14 and
    // 18, and 8I is no standard code there, so it makes a third.
    const Case cases[] = {
        {"T341", {"14", "18", "8I", "8O", "4I", "4O", "E1", "E2", "E3", "E4"}, nullptr},
        {"T341", {"14", "18", "8I", "8O", "4I", "4O", "E1", "E2", "E3", "E4", "E5"}, traditional},
        {"T341", {"E1", "E2", "E3", "E4", "E5", "E5", "E5"}, nullptr},
        // A hole without a code is no type of its own.
        {"T341", {"E1", "E2", "E3", "E4", "E5", "", "  "}, nullptr},
        {"H200", {"14", "E1", "E2"}, nullptr},
        {"H200",
         {"14", "E1", "E2", "8I"},
         "The selected hole types exceed the limit of 2 hole types in addition to the standard 14, 18 holes"},
        {"Q4", {"14"}, ""}, // a line of no name fails without a word
        // Codes are whole: a part of a standard code is a code of its own.
        {"T341", {"1", "4", "8", "I", "O", "18I"}, traditional},
        {"H200",
         {"1", "4", "8"},
         "The selected hole types exceed the limit of 2 hole types in addition to the standard 14, 18 holes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes.join(",").toStdString());
        clsSVSection bar;
        bar.setSecRef(c.ref);
        for (const QString& code : c.codes)
            bar.Holes().Add(clsSVHoles::NewHole{.HQFCode = code});
        QString m;
        EXPECT_EQ(ValidateHoleTypeCount(m, bar, bar.Holes().Item(1)), c.message == nullptr);
        EXPECT_EQ(m, c.message && *c.message ? msg(c.message) : QString());
    }
}

// An import judges each new hole with checks that keep what they need of the
// bar's earlier holes. On random bars they must say exactly what the whole-bar
// checks say: ValidateHole on the bar, and the validator on the whole list with
// the new hole last; a refused hole leaves the bar, as in an import.
TEST_F(SelvacRules, HoleSequenceSaysWhatTheWholeBarChecksSay) {
    // A fixed seed draws the same bars on each run, so the bar and hole numbers in a failure lead
    // back to the case.
    QRandomGenerator random(20261217);
    const auto pick = [&](int n) { return int(random.bounded(n)); };
    const QStringList sections{"T145", "L145", "T341", "T340", "H200", "Q4", "V150", "T145x2"};
    const QStringList codes{"14", "18", "HV", "KS", "WB", "8I", "8O", "4I", "4O",
                            "E1", "E2", "E3", "E4", "E5", "E6", "S3", "XX"};
    SelvacCatalogues::setValidator(std::make_shared<SelvacValidator>());
    const SelvacValidator& validator = SelvacCatalogues::validator();
    int refused = 0, kept = 0, pitchRefusals = 0, countRefusals = 0, vouched = 0, cleared = 0;
    for (int round = 0; round < 300; ++round) {
        clsSVSection& bar = bars().Add();
        bar.setMark("B" + QString::number(round));
        bar.setSecRef(sections[pick(int(sections.size()))]);
        bar.setCompound(bar.SecRef() == "T145x2");
        bar.setDatum_LOH(pick(3) * 100);
        bar.setDatum_1t2(2000 + pick(8000));
        bar.setDatum_2t3(pick(2) * 3000);
        bar.setCrimpendLeft(qint16(pick(4) == 0 ? 1 : 0));
        bar.setCrimpendLeft_Depth(qint16(bar.CrimpendLeft() ? 100 : 0));
        bar.setCleatHoles(pick(2));
        bar.setFireSlots(pick(2));
        bar.setOverhang(qint16(pick(4)));
        QString barMessages;
        // Run for what it leaves behind: it hands this bar to the catalogue lists in place of the
        // one before. Its messages aren't looked at, since a bar with faults of its own is still a
        // fair case for comparing the hole checks.
        basDetailing::ValidateBar(bar, barMessages);

        // Half the bars take plain holes the placement rules pass, close
        // enough together to crowd their faces.
        const bool plain = pick(2) == 0;
        // Both sequences begin while the bar has its final settings and no holes. Each hole the
        // bar keeps must then be taken into both, in the bar's order, or they would judge the next
        // one against other neighbours than the whole-bar checks do.
        basDetailing::HoleSequence rules(bar);
        SelvacValidator::Sequence sequence(validator, bar.ValidatorBar());
        const int holes = 1 + pick(60);
        for (int h = 0; h < holes; ++h) {
            // The hole joins the bar before it is judged, because the validator is told to judge
            // the last hole against the full list.
            clsSVHole& hole = bar.Holes().Add();
            // Few places, so that holes meet, repeat one another and crowd a face.
            hole.setPosition(pick(11));
            hole.setDatum(qint16(1 + pick(3)));
            hole.setLeftOrRight(qint16(pick(3)));
            hole.setDimension(30 + 20 * pick(12) + pick(3));
            hole.setHoleType(qint16(pick(4)));
            hole.setDimA(20 + 5 * pick(6));
            hole.setDimB(pick(3) * 10);
            hole.setHQFCode(codes[pick(int(codes.size()))]);
            if (plain) {
                static const int kPlainPositions[] = {0, 0, 3, 4, 9};
                hole.setPosition(kPlainPositions[pick(5)]);
                hole.setDatum(2);
                hole.setLeftOrRight(1);
                // Steps of 13 mm from 300 to 1067 mm, on a span of at least 2000, keep clear of
                // the ends, yet with up to 60 holes many come too near their neighbours.
                hole.setDimension(300 + 13 * pick(60));
                hole.setHoleType(0);
                // On T145, 60 lies within the web's limits of 22 to 123 and 30 within the flange
                // limits of 17 to 45, so such holes get past the edge rule.
                hole.setDimA(hole.Position() == 0 ? 60 : 30);
                hole.setDimB(0);
                hole.setHQFCode(pick(3) ? "14" : "18");
            }
            if (bar.Holes().Count() > 1 && pick(5) == 0) { // a repeat of an earlier hole
                // Draws from 1 to Count - 1, so the new hole at the end is never its own model;
                // the test for more than one hole keeps that range from being empty.
                const clsSVHole& earlier = bar.Holes().Item(1 + pick(bar.Holes().Count() - 1));
                hole.setPosition(earlier.Position());
                hole.setDatum(earlier.Datum());
                hole.setLeftOrRight(earlier.LeftOrRight());
                hole.setDimension(earlier.Dimension());
                hole.setHoleType(earlier.HoleType());
                hole.setDimA(earlier.DimA());
                hole.setDimB(earlier.DimB());
                hole.setHQFCode(earlier.HQFCode());
            }

            QString whole;
            basDetailing::ValidateHole(bar, hole, whole);
            QString wholeValidator;
            validator.ValidateHole(bar.ValidatorBar(), bar.Holes().ValidatorHoles(), bar.Holes().Count(),
                                   wholeValidator);
            // What a run of holes has worked out may vouch for a hole; when it
            // does, the rules have nothing to say of it.
            const bool sure = rules.Passes(hole);
            // AcceptIfBeyond takes the hole in when it says yes, so it is tried on a copy; the
            // sequence itself must still be without the hole when ValidateNext judges it.
            SelvacValidator::Sequence beyond = sequence;
            const bool clear = beyond.AcceptIfBeyond(hole.ValidatorHole());
            QString step;
            const bool passed = rules.ValidateHole(hole, step);
            QString stepValidator;
            sequence.ValidateNext(hole.ValidatorHole(), stepValidator);
            ASSERT_EQ(step, whole) << "bar " << round << " hole " << h;
            ASSERT_EQ(stepValidator, wholeValidator) << "bar " << round << " hole " << h;
            // This holds one way only: a yes must mean silence from the full rules, while a no
            // says nothing and leaves the hole to them.
            if (sure) {
                ASSERT_TRUE(passed && step.isEmpty()) << "bar " << round << " hole " << h;
            }
            if (clear) {
                ASSERT_TRUE(stepValidator.isEmpty()) << "bar " << round << " hole " << h;
            }
            vouched += sure;
            cleared += clear;

            pitchRefusals += wholeValidator.startsWith("Holes on one face");
            countRefusals += whole.contains("hole types exceed");
            if (whole.isEmpty() && wholeValidator.isEmpty()) {
                // Accepted only when both checks are silent. A refused hole is taken off the bar
                // and accepted nowhere; otherwise the bar and the sequences would no longer hold
                // the same holes.
                rules.Accept(hole);
                // A hole taken at once leaves the check as accepting it would.
                if (clear)
                    sequence = beyond;
                else
                    sequence.Accept(hole.ValidatorHole());
                ++kept;
            } else {
                bar.Holes().Remove(bar.Holes().Count());
                ++refused;
            }
        }
    }
    // The cases met every kind of refusal, and passes too.
    EXPECT_GT(kept, 100);
    // These floors fail the test if a change to the draw stops producing refusals, crowded faces
    // or vouched holes, which would leave the comparisons above true but empty.
    EXPECT_GT(refused, 100);
    EXPECT_GT(pitchRefusals, 200);
    EXPECT_GT(countRefusals, 5);
    EXPECT_GT(vouched, 100);
    EXPECT_GT(cleared, 100);
}

// A run of holes of one type vouches for a hole only where the rules would
// pass it: a hole past the Traditional backmark, or measured from a datum that
// puts it beyond the bar, is judged by the rules in full, even after many of
// the same run passed.
TEST_F(SelvacRules, ARunVouchesOnlyForHolesTheRulesPass) {
    struct Step {
        qint32 position;
        qint16 datum;
        qint32 dimension;
        qint32 dimA;
        bool passes;
    };
    // Bad holes follow good ones of the same kind. DimA 46 and 50 exceed the T341 backmark of 45.
    // Datum 3 lies at 3000, the end of the only span, so 1000 to its right is 4000, beyond the
    // bar.
    const Step steps[] = {
        {3, 2, 400, 30, true},  {3, 2, 500, 30, true},   {3, 2, 600, 45, true},  {3, 2, 700, 46, false},
        {3, 2, 800, 30, true},  {0, 2, 900, 60, true},   {0, 2, 1000, 60, true}, {0, 3, 1000, 60, false},
        {0, 2, 1100, 60, true}, {0, 3, 1200, 60, false}, {3, 2, 1300, 44, true}, {3, 2, 1400, 50, false},
    };
    clsSVSection& bar = bars().Add();
    bar.setSecRef("T341");
    bar.setDatum_LOH(0);
    bar.setDatum_1t2(3000);
    basDetailing::HoleSequence rules(bar);
    int vouched = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "position " << s.position << " datum " << s.datum << " at "
                                        << s.dimension << " A " << s.dimA);
        clsSVHole& hole = bar.Holes().Add(clsSVHoles::NewHole{.Position = s.position,
                                                              .Datum = s.datum,
                                                              .LeftOrRight = 1,
                                                              .Dimension = s.dimension,
                                                              .HoleType = 0,
                                                              .DimA = s.dimA,
                                                              .HQFCode = QString("14")});
        // Asked before this hole is validated or accepted, so the answer can rest only on the
        // holes before it.
        const bool sure = rules.Passes(hole);
        QString messages;
        const bool passed = rules.ValidateHole(hole, messages);
        EXPECT_EQ(passed && messages.isEmpty(), s.passes) << messages.toStdString();
        // A hole that passes need not be vouched for, but one that fails must never be.
        EXPECT_TRUE(!sure || s.passes);
        vouched += sure;
        if (passed)
            rules.Accept(hole);
        else
            bar.Holes().Remove(bar.Holes().Count());
    }
    // Eight of the twelve steps pass. At least four of them must be vouched for, or the one-way
    // check in the loop would hold without testing much.
    EXPECT_GE(vouched, 4);
}

// The bar's length and the hole placement rule take their end allowances from
// one rule; an overhang code outside 0-3 with fire slots gives none at either end.
TEST_F(SelvacRules, HolePlacementAndLengthShareTheEndAllowances) {
    struct Case {
        bool fire;
        qint16 overhang;
        qint32 left, right;
    };
    // The overhang code matters only with fire slots: 7 gives 5 and 5 without them, but 0 and 0
    // with them. Overhang 1 keeps the left end at 5 and leaves 20 at the right.
    const Case cases[] = {{false, 0, 5, 5}, {false, 7, 5, 5}, {true, 0, 20, 20}, {true, 1, 5, 20},
                          {true, 2, 20, 5}, {true, 3, 5, 5},  {true, 7, 0, 0},   {true, -1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fire " << c.fire << ", overhang " << c.overhang);
        clsSVSection bar;
        bar.setSecRef("T145");
        bar.setDatum_1t2(6000);
        bar.setCleatHoles(true);
        bar.setFireSlots(c.fire);
        bar.setOverhang(c.overhang);
        EXPECT_EQ(bar.LeftAllowance(), c.left);
        EXPECT_EQ(bar.RightAllowance(), c.right);
        EXPECT_EQ(bar.Length_mm(), 6000 - c.left - c.right);

        // A web hole far outside the bar: the message gives the bounds the
        // allowances make ("14" clears 25 from either end).
        clsSVHole& hole = bar.Holes().Add(
            clsSVHoles::NewHole{.Datum = 1, .LeftOrRight = 0, .Dimension = 100, .HQFCode = QString("14")});
        QString m;
        // 100 to the left of the first datum is -100, off the bar whatever the allowances, so each
        // row yields the message with its bounds.
        EXPECT_FALSE(ValidateHolePosition(bar, hole, m));
        // With fire slots and overhang 1 this makes 25 + 5 = 30 and 6000 - (25 + 20) = 5955. The
        // expected text uses the allowances that shorten the length, so a placement rule that
        // worked out different ones would fail here.
        const QString bounds =
            QString("Holes must be placed within the bar (i.e. Dist must be between %1 - %2 mm)")
                .arg(25 + c.left)
                .arg(6000 - (25 + c.right));
        EXPECT_EQ(m, QStringLiteral("\r- ") + bounds);
    }
}
