// The standard hole groups of a Selvac bar and how a group replaces the old one.
#include "detailing/selvac/SVHoleGenerators.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "framework/clsSaveFile.h"
#include "framework/KeyedCollection.h"
#include "SelvacTestProject.h"

#include <gtest/gtest.h>

using namespace selvactest;

namespace {

// Span types as the generators count them. The first support is datum 2 and the last is the span
// type + 3: datum 3 for a single span, 5 for a triple. The tests pass -1 for a choice not made.
enum { single = 0, twoSpans = 1, triple = 2 };
// Used for overhangs and for sleeved ends alike.
enum { none = 0, left = 1, right = 2, both = 3 };

// "2+50" for a "14" hole, "2+70S3" for a fire slot, in key order; the keys are
// checked to count on from prefix_1.
QString describe(const SVHoleGroup& group, const QString& prefix) {
    // Side 1 prints as "+" and side 0 as "-"; another value prints "?", which matches no expected
    // text. An empty group gives an empty string, and that is how the tables below write "no
    // holes".
    QStringList out;
    for (int n = 0; n < group.holes.size(); ++n) {
        const SVGeneratedHole& h = group.holes[n];
        // Keys count from 1 while the list counts from 0. A wrong key is reported, but the text is
        // still built, so one run shows both kinds of mismatch.
        EXPECT_EQ(h.ID, prefix + "_" + QString::number(n + 1));
        out << QStringLiteral("%1%2%3%4")
                   .arg(h.Datum)
                   .arg(h.LeftOrRight == 1   ? "+"
                        : h.LeftOrRight == 0 ? "-"
                                             : "?")
                   .arg(h.Dimension)
                   .arg(h.HQFCode == "14" ? QString() : h.HQFCode);
    }
    return out.join(' ');
}

// Sets only the geometry and leaves the hole groups switched off, so a test turns on just the
// group it examines.
SVHoleOptions bar(qint16 spanType, qint16 overhang, qint32 webDepth = 200) {
    SVHoleOptions o;
    o.SpanType = spanType;
    o.Overhang = overhang;
    o.WebDepth = webDepth;
    return o;
}

QStringList ids(const clsSVHoles& holes) {
    QStringList out;
    for (const auto& h : holes)
        out << h.ID();
    return out;
}

} // namespace

TEST(SVHoleGenerators, CleatHolesForEverySpanTypeAndOverhang) {
    struct Case {
        qint16 spanType, overhang;
        const char* plain;
        const char* fireSlots;
    };
    // A support gets a hole 50 to each side where the bar continues, so an overhang adds one
    // beyond its end support. Fire slots move the holes of the two end supports 20 towards the
    // middle of the bar: at datum 2, -50 becomes -30 and +50 becomes +70; at the last support, -50
    // becomes -70 and +50 becomes +30. Inner supports keep 50 and the "14" hole.
    const Case cases[] = {
        {single, none, "2+50 3-50", "2+70S3 3-70S3"},
        {single, left, "2-50 2+50 3-50", "2-30S3 2+70S3 3-70S3"},
        {single, right, "2+50 3-50 3+50", "2+70S3 3-70S3 3+30S3"},
        {single, both, "2-50 2+50 3-50 3+50", "2-30S3 2+70S3 3-70S3 3+30S3"},
        {twoSpans, none, "2+50 3-50 3+50 4-50", "2+70S3 3-50 3+50 4-70S3"},
        {twoSpans, left, "2-50 2+50 3-50 3+50 4-50", "2-30S3 2+70S3 3-50 3+50 4-70S3"},
        {twoSpans, right, "2+50 3-50 3+50 4-50 4+50", "2+70S3 3-50 3+50 4-70S3 4+30S3"},
        {twoSpans, both, "2-50 2+50 3-50 3+50 4-50 4+50", "2-30S3 2+70S3 3-50 3+50 4-70S3 4+30S3"},
        {triple, none, "2+50 3-50 3+50 4-50 4+50 5-50", "2+70S3 3-50 3+50 4-50 4+50 5-70S3"},
        {triple, left, "2-50 2+50 3-50 3+50 4-50 4+50 5-50", "2-30S3 2+70S3 3-50 3+50 4-50 4+50 5-70S3"},
        {triple, right, "2+50 3-50 3+50 4-50 4+50 5-50 5+50", "2+70S3 3-50 3+50 4-50 4+50 5-70S3 5+30S3"},
        {triple, both, "2-50 2+50 3-50 3+50 4-50 4+50 5-50 5+50",
         "2-30S3 2+70S3 3-50 3+50 4-50 4+50 5-70S3 5+30S3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "span type " << c.spanType << ", overhang " << c.overhang);
        SVHoleOptions o = bar(c.spanType, c.overhang);
        o.CleatHoles = true;
        EXPECT_EQ(describe(SVHoleGenerators::Cleat(o), "CH"), c.plain);
        // The same options are used again with one flag added, so the difference between the two
        // texts comes from the fire slots alone.
        o.FireSlots = true;
        const SVHoleGroup slotted = SVHoleGenerators::Cleat(o);
        EXPECT_EQ(describe(slotted, "CH"), c.fireSlots);
        for (const SVGeneratedHole& h : slotted.holes) {
            EXPECT_EQ(h.Position, 0);
            EXPECT_EQ(h.HoleType, 4);
            EXPECT_EQ(h.DimA, 0);
            // The web depth less 40: 200 - 40 = 160.
            EXPECT_EQ(h.DimB, 160);
        }
    }
}

TEST(SVHoleGenerators, CleatHolesClearTheirKeysWhateverTheOptions) {
    // Eight keys cover the largest group, a triple span with both overhangs: four supports with
    // two holes each. They are listed even when no hole is made, so that a group left from earlier
    // options can be removed.
    const QStringList keys = {"CH_1", "CH_2", "CH_3", "CH_4", "CH_5", "CH_6", "CH_7", "CH_8"};
    // Each of the three lacks one condition: the cleat option, the span type or the overhang. An
    // overhang of -1 differs from 0, which does give holes.
    SVHoleOptions off = bar(triple, both);
    SVHoleOptions noSpanType = bar(-1, none);
    noSpanType.CleatHoles = true;
    SVHoleOptions noOverhang = bar(single, -1);
    noOverhang.CleatHoles = true;
    for (const SVHoleOptions& o : {off, noSpanType, noOverhang}) {
        const SVHoleGroup group = SVHoleGenerators::Cleat(o);
        EXPECT_EQ(group.clearedKeys, keys);
        EXPECT_TRUE(group.holes.isEmpty());
    }
}

TEST(SVHoleGenerators, StayHolesNearBothSupportsOfEverySpan) {
    struct Case {
        qint16 spanType;
        const char* plain;
        const char* fireSlots;
    };
    // Stay holes sit 475 into the span from both of its supports, so three spans give six. Fire
    // slots move only those at the two end supports, from 475 to 495.
    const Case cases[] = {
        {single, "2+475 3-475", "2+495S3 3-495S3"},
        {twoSpans, "2+475 3-475 3+475 4-475", "2+495S3 3-475 3+475 4-495S3"},
        {triple, "2+475 3-475 3+475 4-475 4+475 5-475", "2+495S3 3-475 3+475 4-475 4+475 5-495S3"},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        // Includes -1, which stops the cleat holes but makes no difference here.
        for (qint16 overhang : {-1, 0, 1, 2, 3}) { // the overhang plays no part
            SCOPED_TRACE(testing::Message() << "span type " << c.spanType << ", overhang " << overhang);
            SVHoleOptions o = bar(c.spanType, overhang, 145);
            o.StayHoles = true;
            const SVHoleGroup group = SVHoleGenerators::Stay(o);
            EXPECT_EQ(describe(group, "ST"), c.plain);
            // Eight keys are cleared although the largest stay group has six holes.
            EXPECT_EQ(group.clearedKeys.size(), 8);
            EXPECT_EQ(group.clearedKeys.last(), "ST_8");
            for (const SVGeneratedHole& h : group.holes) {
                EXPECT_EQ(h.HoleType, 5);
                // Again the web depth less 40: 145 - 40 = 105.
                EXPECT_EQ(h.DimB, 105);
            }
            o.FireSlots = true;
            EXPECT_EQ(describe(SVHoleGenerators::Stay(o), "ST"), c.fireSlots);
            // With the stay option off, the fire slot flag still set from above must not bring any
            // hole back.
            o.StayHoles = false;
            EXPECT_TRUE(SVHoleGenerators::Stay(o).holes.isEmpty());
        }
    }
}

TEST(SVHoleGenerators, SleeveHolesAtSleevedEndsWithoutOverhang) {
    struct Case {
        qint16 spanType, sleeves, overhang;
        const char* holes;
    };
    // A sleeved end gets holes 475, 375 and 50 into the span from its end support, but none if
    // that end has an overhang. Two spans sleeved at both ends with a left overhang therefore keep
    // only the holes at datum 4. The order goes by distance, left end before right, so the keys of
    // one end are not consecutive when both are sleeved.
    const Case cases[] = {
        {single, both, none, "2+475 3-475 2+375 3-375 2+50 3-50"},
        {twoSpans, right, none, "4-475 4-375 4-50"},
        {triple, right, left, "5-475 5-375 5-50"},
        {single, right, right, ""},
        {single, right, both, ""},
        {single, left, none, "2+475 2+375 2+50"},
        {single, left, right, "2+475 2+375 2+50"},
        {single, left, left, ""},
        {single, left, both, ""},
        {twoSpans, both, left, "4-475 4-375 4-50"},
        {twoSpans, both, right, "2+475 2+375 2+50"},
        {twoSpans, both, both, ""},
        {single, none, none, ""},
        {-1, both, none, ""},
        {single, both, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "span type " << c.spanType << ", sleeves " << c.sleeves
                                        << ", overhang " << c.overhang);
        SVHoleOptions o = bar(c.spanType, c.overhang, 140);
        o.SleeveHoles = c.sleeves;
        const SVHoleGroup group = SVHoleGenerators::Sleeve(o);
        EXPECT_EQ(describe(group, "SL"), c.holes);
        // Six keys are enough: two ends with three holes each.
        EXPECT_EQ(group.clearedKeys, SVHoleGenerators::Keys("SL", 6));
        for (const SVGeneratedHole& h : group.holes) {
            EXPECT_EQ(h.Position, 0);
            EXPECT_EQ(h.HoleType, 6);
            EXPECT_EQ(h.DimA, 0);
            // 140 - 40 = 100.
            EXPECT_EQ(h.DimB, 100);
        }
    }
}

TEST(SVHoleGenerators, FireSlotsMoveEverySleeveHole) {
    SVHoleOptions o = bar(twoSpans, none);
    o.SleeveHoles = right;
    o.FireSlots = true;
    // Sleeve holes belong to end supports, so all three distances grow by 20: 475 to 495, 375 to
    // 395 and 50 to 70. On a two-span bar the right end is datum 4.
    EXPECT_EQ(describe(SVHoleGenerators::Sleeve(o), "SL"), "4-495S3 4-395S3 4-70S3");
    o.SleeveHoles = both;
    EXPECT_EQ(describe(SVHoleGenerators::Sleeve(o), "SL"), "2+495S3 4-495S3 2+395S3 4-395S3 2+70S3 4-70S3");
}

TEST(SVHoleGenerators, FireSlotOptionRebuildsCleatStayAndSleeveHolesNotRestraints) {
    SVHoleOptions o = bar(single, none);
    o.CleatHoles = o.StayHoles = o.FireSlots = true;
    o.SleeveHoles = left;
    o.Restraints = 1;
    o.RestraintPos = 0;
    o.Datum_1t2 = 6000;
    // The groups that depend on the fire slot option, in the order cleat, stay, sleeve. Restraints
    // are switched on above to show that they are left out here. The size is asserted because the
    // groups are then taken by index.
    const QList<SVHoleGroup> groups = SVHoleGenerators::FireSlotGroups(o);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(describe(groups[0], "CH"), "2+70S3 3-70S3");
    EXPECT_EQ(describe(groups[1], "ST"), "2+495S3 3-495S3");
    EXPECT_EQ(describe(groups[2], "SL"), "2+495S3 2+395S3 2+70S3");
    // The full list keeps the same three groups and adds the restraints as the fourth. One
    // mid-span hole of a 6000 span sits at 3000.
    const QList<SVHoleGroup> all = SVHoleGenerators::OptionGroups(o);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(describe(all[3], "RS"), "2+3000");
}

TEST(SVHoleGenerators, RestraintHolesFromTheSupportsRoundingHalvesToEven) {
    struct Case {
        const char* name;
        qint16 type, pos, spanType;
        qint32 l12, l23, l34;
        const char* holes;
    };
    // Position 0 is mid span, 1 is thirds and 2 is quarters. Halves go to the even number: 4001 /
    // 2 = 2000.5 gives 2000, but 4003 / 2 = 2001.5 gives 2002. The holes of the far half are
    // measured back from the next support, so both quarters of 4006 come to 1002 (from 1001.5) and
    // the bar stays symmetrical. Each span is divided by its own length.
    const Case cases[] = {
        {"mid span, 6000", 1, 0, single, 6000, 0, 0, "2+3000"},
        {"mid span, 4001 halves to even", 1, 0, single, 4001, 0, 0, "2+2000"},
        {"mid span, 4003 halves to even", 1, 0, single, 4003, 0, 0, "2+2002"},
        {"thirds, 5000 + 4000", 2, 1, twoSpans, 5000, 4000, 0, "2+1667 3-1667 3+1333 4-1333"},
        {"quarters, 4002", 1, 2, single, 4002, 0, 0, "2+1000 2+2001 3-1000"},
        {"quarters, 4006", 1, 2, single, 4006, 0, 0, "2+1002 2+2003 3-1002"},
        {"quarters, triple", 1, 2, triple, 4000, 8000, 2000,
         "2+1000 2+2000 3-1000 3+2000 3+4000 4-2000 4+500 4+1000 5-500"},
        {"mid span, triple", 2, 0, triple, 1000, 3000, 5000, "2+500 3+1500 4+2500"},
        {"nominal spans, mid", 1, 0, twoSpans, 1000, 1000, 0, "2+500 3+500"},
        {"nominal spans, thirds", 1, 1, single, 1000, 0, 0, "2+333 3-333"},
        {"nominal spans, quarters", 1, 2, single, 1000, 0, 0, "2+250 2+500 3-250"},
        {"a span of no length gets its holes at its supports", 1, 1, triple, 3000, 0, 6000,
         "2+1000 3-1000 3+0 4-0 4+2000 5-2000"},
        {"no restraints", 0, 0, single, 6000, 0, 0, ""},
        {"unknown restraint type", -1, 0, single, 6000, 0, 0, ""},
        {"no position", 1, -1, single, 6000, 0, 0, ""},
        {"no span type", 1, 0, -1, 6000, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SVHoleOptions o = bar(c.spanType, right);
        o.Restraints = c.type;
        o.RestraintPos = c.pos;
        o.Datum_1t2 = c.l12;
        o.Datum_2t3 = c.l23;
        o.Datum_3t4 = c.l34;
        const SVHoleGroup group = SVHoleGenerators::Restraints(o);
        EXPECT_EQ(describe(group, "RS"), c.holes);
        // Nine keys cover quarters on a triple span, three holes in each of three spans.
        EXPECT_EQ(group.clearedKeys, SVHoleGenerators::Keys("RS", 9));
        for (const SVGeneratedHole& h : group.holes) {
            EXPECT_EQ(h.Position, 0);
            // The hole type follows the kind of restraint, not its position along the span.
            EXPECT_EQ(h.HoleType, c.type == 2 ? 8 : 7);
            EXPECT_EQ(h.DimA, 0);
            // Restraint holes have no spacing taken from the web depth, unlike the cleat, stay and
            // sleeve holes.
            EXPECT_EQ(h.DimB, 0);
        }
    }
}

TEST(SVHoleGenerators, RestraintHolesIgnoreTheOverhangButNeedOne) {
    // The four overhang choices give the same single hole at 6000 / 2 = 3000.
    for (qint16 overhang : {none, left, right, both}) {
        SVHoleOptions o = bar(single, overhang);
        o.Restraints = 1;
        o.RestraintPos = 0;
        o.Datum_1t2 = 6000;
        EXPECT_EQ(describe(SVHoleGenerators::Restraints(o), "RS"), "2+3000");
    }
    // An overhang not yet chosen is another matter: -1 gives no holes even though the spans and
    // restraints are complete.
    SVHoleOptions blank = bar(single, -1);
    blank.Restraints = 1;
    blank.RestraintPos = 0;
    blank.Datum_1t2 = 6000;
    EXPECT_TRUE(SVHoleGenerators::Restraints(blank).holes.isEmpty());
}

TEST(SVHoleGenerators, FormedEndHoles) {
    struct Case {
        const char* name;
        int end;
        qint16 forming;
        qint32 web;
        qint16 top, bottom;
        bool made;
        qint16 side, holeType;
        qint32 dimA, dimB;
    };
    // The clearance is the web less both notches. A pair starts 20 below the top notch and ends 20
    // above the bottom one: for web 200 and notches of 20 and 30, DimA is 20 + 20 = 40 and DimB is
    // 150 - 40 = 110. At a clearance of 41 the spacing is down to 1. A 70 web takes a single hole
    // instead, without DimA or DimB, and needs a clearance of 20. The side flips between forming
    // in and out, and again between the left and right end.
    const Case cases[] = {
        {"left formed in", 1, 1, 200, 20, 30, true, 1, 2, 40, 110},
        {"left formed out", 1, 2, 200, 20, 30, true, 0, 2, 40, 110},
        {"right formed in", 2, 1, 200, 0, 0, true, 0, 2, 20, 160},
        {"right formed out", 2, 2, 200, 0, 0, true, 1, 2, 20, 160},
        {"not formed", 1, 0, 200, 0, 0, false, 0, 0, 0, 0},
        {"forming unchosen", 2, -1, 200, 0, 0, false, 0, 0, 0, 0},
        {"70 mm web, clearance 20", 1, 1, 70, 25, 25, true, 1, 1, 0, 0},
        {"70 mm web, clearance 19", 1, 1, 70, 26, 25, false, 0, 0, 0, 0},
        {"70 mm web without notches", 2, 2, 70, 0, 0, true, 1, 1, 0, 0},
        {"clearance under 20", 1, 1, 100, 45, 40, false, 0, 0, 0, 0},
        // A pair needs a spacing: 40 mm of clearance or less gives none.
        {"clearance 25, the pair would overlap", 1, 1, 100, 40, 35, false, 0, 0, 0, 0},
        {"clearance 40, the pair would coincide", 1, 1, 100, 30, 30, false, 0, 0, 0, 0},
        {"clearance 41", 1, 1, 100, 30, 29, true, 1, 2, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SVHoleGroup group = SVHoleGenerators::Crimpend(c.end, c.forming, c.web, c.top, c.bottom);
        const QString key = c.end == 1 ? "AU_1" : "AU_2";
        // The key depends on the end alone and is cleared whether or not a hole is made, so a hole
        // from an earlier forming can be removed.
        EXPECT_EQ(group.clearedKeys, QStringList{key});
        // A mismatch stops the test here, since holes[0] below needs an element.
        ASSERT_EQ(group.holes.size(), c.made ? 1 : 0);
        // The remaining values of such a case are fillers.
        if (!c.made) continue;
        const SVGeneratedHole& h = group.holes[0];
        EXPECT_EQ(h.ID, key);
        EXPECT_EQ(h.Position, c.end);
        EXPECT_EQ(h.Datum, 0);
        EXPECT_EQ(h.LeftOrRight, c.side);
        EXPECT_EQ(h.Dimension, 20);
        EXPECT_EQ(h.HoleType, c.holeType);
        EXPECT_EQ(h.DimA, c.dimA);
        EXPECT_EQ(h.DimB, c.dimB);
        EXPECT_EQ(h.HQFCode, "14");
    }
}

TEST(SVHoleGenerators, GeneratedKeysAreThoseTheGridLocks) {
    // "CHX" counts as generated, so the letters in front decide and no underscore or number is
    // needed.
    for (const char* key : {"CH_1", "ST_8", "SL_3", "RS_9", "CHX"})
        EXPECT_TRUE(SVHoleGenerators::IsGeneratedKey(key)) << key;
    // The formed-end keys are not among the locked ones although a generator makes them. The
    // letters are case-sensitive, and a key shorter than the prefix must simply not match.
    for (const char* key : {"AU_1", "AU_2", "H0", "ch_1", "C", ""})
        EXPECT_FALSE(SVHoleGenerators::IsGeneratedKey(key)) << key;
}

class SVHoleGroupReplace : public ::testing::Test {
protected:
    void SetUp() override {
        useTestCatalogues();
        newProject();
    }
};

TEST_F(SVHoleGroupReplace, RebuiltGroupFollowsEveryOtherHoleInKeyOrder) {
    clsSVHoles holes;
    SVHoleOptions o = bar(single, none);
    o.CleatHoles = true;
    SVHoleGenerators::ReplaceGroup(holes, SVHoleGenerators::Cleat(o));
    // Added without an ID, the hole gets the key "H0" from the list.
    holes.Add(clsSVHoles::NewHole{.Dimension = 1200});
    holes.Add(clsSVHoles::NewHole{.ID = QString("AU_1"), .Position = 1});
    EXPECT_EQ(ids(holes), (QStringList{"CH_1", "CH_2", "H0", "AU_1"}));

    o.Overhang = both;
    // The old holes are removed and the new ones appended, so H0 and AU_1 move to the front with
    // their order kept. The result is true because the list changed.
    EXPECT_TRUE(SVHoleGenerators::ReplaceGroup(holes, SVHoleGenerators::Cleat(o)));
    EXPECT_EQ(ids(holes), (QStringList{"H0", "AU_1", "CH_1", "CH_2", "CH_3", "CH_4"}));
    EXPECT_EQ(holes.Item("H0").Dimension(), 1200);
    // With a left overhang the group now begins with "2-50", so the key CH_1 has passed from the
    // right side of datum 2 to the left.
    EXPECT_EQ(holes.Item("CH_1").LeftOrRight(), 0);
    EXPECT_EQ(holes.Item("CH_1").HQFCode(), "14");

    // From eight holes to two: nothing of the larger group stays behind.
    o.SpanType = triple;
    SVHoleGenerators::ReplaceGroup(holes, SVHoleGenerators::Cleat(o));
    // H0 and AU_1 plus the eight cleat holes of a triple span with both overhangs.
    EXPECT_EQ(holes.Count(), 10);
    o.SpanType = single;
    o.Overhang = none;
    // The new group has two holes but clears eight keys, which is what removes CH_3 to CH_8.
    SVHoleGenerators::ReplaceGroup(holes, SVHoleGenerators::Cleat(o));
    EXPECT_EQ(ids(holes), (QStringList{"H0", "AU_1", "CH_1", "CH_2"}));
    EXPECT_EQ(holes.Item("CH_1").Datum(), 2);
    EXPECT_EQ(holes.Item("CH_2").Datum(), 3);
}

TEST_F(SVHoleGroupReplace, SameOptionsGiveTheSameHolesMovedToTheEnd) {
    clsSVHoles holes;
    SVHoleOptions o = bar(twoSpans, none);
    o.Restraints = 2;
    o.RestraintPos = 1;
    o.Datum_1t2 = 5000;
    o.Datum_2t3 = 4000;
    const SVHoleGroup group = SVHoleGenerators::Restraints(o);
    SVHoleGenerators::ReplaceGroup(holes, group);
    holes.Add();
    // The group was placed first and H0 after it; putting the same group in again swaps them.
    SVHoleGenerators::ReplaceGroup(holes, group);
    EXPECT_EQ(ids(holes), (QStringList{"H0", "RS_1", "RS_2", "RS_3", "RS_4"}));
    for (int n = 0; n < group.holes.size(); ++n) {
        // The list counts from 1 and H0 holds the first place, so hole n of the group is at n + 2.
        const clsSVHole& h = holes.Item(n + 2);
        const SVGeneratedHole& g = group.holes[n];
        // Rebuilds a generated hole from the stored one, so one comparison covers all the values
        // that ReplaceGroup has to carry over.
        EXPECT_EQ((SVGeneratedHole{h.ID(), h.Position(), h.Datum(), h.LeftOrRight(), h.Dimension(),
                                   h.HoleType(), h.DimA(), h.DimB(), h.HQFCode()}),
                  g);
    }
}

TEST_F(SVHoleGroupReplace, ClearingAnAbsentGroupChangesNothing) {
    clsSVHoles holes;
    holes.Add();
    // The stay option is off, so the group brings no holes and only clears keys. None of them is
    // present, and false tells the caller that nothing changed.
    EXPECT_FALSE(SVHoleGenerators::ReplaceGroup(holes, SVHoleGenerators::Stay(bar(single, none))));
    EXPECT_EQ(ids(holes), QStringList{"H0"});
    // A formed-end hole goes when its end is no longer formed.
    SVHoleGenerators::ReplaceGroup(holes, SVHoleGenerators::Crimpend(2, 1, 200, 0, 0));
    EXPECT_EQ(ids(holes), (QStringList{"H0", "AU_2"}));
    EXPECT_TRUE(SVHoleGenerators::ReplaceGroup(holes, SVHoleGenerators::Crimpend(2, 0, 200, 0, 0)));
    EXPECT_EQ(ids(holes), QStringList{"H0"});
}

TEST_F(SVHoleGroupReplace, AKeyHeldOutsideTheGroupLeavesTheListAsItWas) {
    clsSVHoles holes;
    SVHoleOptions o = bar(single, none);
    o.StayHoles = true;
    SVHoleGenerators::ReplaceGroup(holes, SVHoleGenerators::Stay(o));
    holes.Add(clsSVHoles::NewHole{.ID = QString("SL_1")});

    SVHoleGroup clash = SVHoleGenerators::Stay(o);
    // SL_1 is not among the keys the stay group clears, so it would still be held when the last
    // hole is added.
    clash.holes.last().ID = "SL_1";
    EXPECT_THROW(SVHoleGenerators::ReplaceGroup(holes, clash), CollectionError);
    SVHoleGroup twice = SVHoleGenerators::Stay(o);
    // The second kind of clash lies inside the group itself, where two holes would share ST_1.
    twice.holes.last().ID = "ST_1";
    EXPECT_THROW(SVHoleGenerators::ReplaceGroup(holes, twice), CollectionError);
    // The order matters as much as the keys: had the stay holes been removed and put back, SL_1
    // would now come first. The keys must therefore be checked before anything is taken out.
    EXPECT_EQ(ids(holes), (QStringList{"ST_1", "ST_2", "SL_1"}));
}

TEST_F(SVHoleGroupReplace, GeneratedHolesOpenBackFromTheProjectFileUnchanged) {
    clsSVSection& bar1 = bars().Add();
    bar1.setMark("B1");
    SVHoleOptions o = bar(triple, right, 145);
    o.CleatHoles = o.StayHoles = o.FireSlots = true;
    o.SleeveHoles = left;
    o.Restraints = 1;
    o.RestraintPos = 2;
    // A span of 4006 puts the quarter points on halves, 1001.5, so rounded distances go through
    // the file as well.
    o.Datum_1t2 = o.Datum_2t3 = o.Datum_3t4 = 4006;
    // A hole entered by hand, with a code other than "14", goes along to show that the file does
    // not keep generated holes alone.
    bar1.Holes().Add(clsSVHoles::NewHole{.Dimension = 900, .HQFCode = QString("18")});
    for (const SVHoleGroup& group : SVHoleGenerators::OptionGroups(o))
        SVHoleGenerators::ReplaceGroup(bar1.Holes(), group);
    SVHoleGenerators::ReplaceGroup(bar1.Holes(), SVHoleGenerators::Crimpend(1, 2, 145, 20, 20));
    const QStringList before = ids(bar1.Holes());
    // The manual hole, 7 cleat holes (6 and one for the right overhang), 6 stay holes, 3 sleeve
    // holes at the left end, 9 restraint holes and 1 at the formed end.
    ASSERT_EQ(before.size(), 1 + 7 + 6 + 3 + 9 + 1);
    // A copy is needed because bar1 belongs to the project that newProject replaces below; the
    // reference must not be used after that.
    const clsSVHoles expected = bar1.Holes().Clone();

    clsSaveFile store;
    Project().SaveFile(store);
    const QByteArray text = store.FileText();
    newProject();
    // A second store is filled from the text alone, so nothing can reach the new project except
    // through what was written to the file.
    clsSaveFile reread;
    reread.setFileText(text);
    Project().OpenFile(reread);

    // The new project starts without bars, so this one came from the file. The ASSERT guards
    // Item(1) below.
    ASSERT_EQ(bars().Count(), 1);
    const clsSVHoles& after = bars().Item(1).Holes();
    // Compares keys and order first; the loop then relies on equal places holding the same hole.
    EXPECT_EQ(ids(after), before);
    for (int n = 1; n <= after.Count(); ++n) {
        SCOPED_TRACE(qPrintable(before[n - 1]));
        const clsSVHole& h = after.Item(n);
        const clsSVHole& g = expected.Item(n);
        EXPECT_EQ(h.Position(), g.Position());
        EXPECT_EQ(h.Datum(), g.Datum());
        EXPECT_EQ(h.LeftOrRight(), g.LeftOrRight());
        EXPECT_EQ(h.Dimension(), g.Dimension());
        EXPECT_EQ(h.HoleType(), g.HoleType());
        EXPECT_EQ(h.DimA(), g.DimA());
        EXPECT_EQ(h.DimB(), g.DimB());
        EXPECT_EQ(h.HQFCode(), g.HQFCode());
    }
}
