// The standard hole groups of a Torvane bar: placement, the hole types the
// catalogue gives for the section's family, and the look-ups that fail.
#include "detailing/torvane/TVHoleGenerators.h"

#include "detailing/model/StandardHoleLayout.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "framework/KeyedCollection.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Values of SpanType; the cases use -1 for no choice. The supports are datums counted from 2, so a
// bar's last support is span type + 3: single runs from 2 to 3, twoSpans from 2 to 4, triple from
// 2 to 5.
enum { single = 0, twoSpans = 1, triple = 2 };
// One scale serves both the overhangs and the sleeved ends, and its 0 also stands for no restraint
// in the restraint cases.
enum { none = 0, left = 1, right = 2, both = 3 };
// Values of Restraints. With the fixture catalogue the first three give one hole type each,
// whereas tie gives 39 or 40 depending on the section.
enum { railTube = 1, purlinTube = 2, roofStruts = 3, tie = 4 };

// Hole type numbers of the fixture catalogue.
enum {
    // The expected strings below write these numbers as plain digits, so ":31" is a cleat hole and
    // ":32" its fire slot. Renumbering the fixture catalogue means changing both this list and
    // those strings.
    cleatHole = 31,
    cleatSlot = 32,
    stayHole = 33,
    staySlot = 34,
    sleeveHole = 35,
    sleeveSlot = 36,
    railTubeHole = 37,
    purlinTubeHole = 38,
    tieSlotAcross = 39,
    tieSlotAlong = 40,
    roofStrutHoles = 41
};

// Holds the section and hole type catalogues that the generator tests share. They are read once
// for the whole suite, so a test must treat them as read-only or it would affect the tests after
// it.
class TVHoleGeneratorsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sections = new Sections(testsupport::dataPath("torvane/GeneratorSections.XML"));
        holeTypes = new HoleTypes(testsupport::dataPath("torvane/GeneratorHoleTypes.XML"));
    }
    static void TearDownTestSuite() {
        delete sections;
        delete holeTypes;
    }

    using Generator = std::optional<TVHoleGroup> (*)(const TVHoleOptions&, const TorvaneSectionList&,
                                                     const TorvaneHoleTypeList&);
    // The generators have one signature, so a test can name one by pointer and leave the catalogue
    // arguments to this helper. An empty optional means a failed look-up, which is different from
    // a group without holes.
    static std::optional<TVHoleGroup> run(Generator make, const TVHoleOptions& o) {
        return make(o, TorvaneSectionList::of(*sections), TorvaneHoleTypeList::of(*holeTypes));
    }
    // "2+50:31" per hole in key order; the keys are checked to count on from
    // prefix_1. "failed" when the look-up failed.
    static QString describe(Generator make, const TVHoleOptions& o, const QString& prefix) {
        // The result folds three outcomes into one string: "failed" for no group, "" for a group
        // that makes no hole, and otherwise the holes. A case that expects "" therefore also
        // proves that the look-up did not fail.
        const std::optional<TVHoleGroup> group = run(make, o);
        if (!group) return "failed";
        // Reads the first cleared key without a check, so a generator must list its keys even when
        // it makes no hole.
        EXPECT_EQ(group->clearedKeys.first(), prefix + "_1");
        QStringList out;
        for (int n = 0; n < group->holes.size(); ++n) {
            const TVGeneratedHole& h = group->holes[n];
            EXPECT_EQ(h.ID, prefix + "_" + QString::number(n + 1));
            // Datum 2, side 1, dimension 50 and type 31 come out as "2+50:31". The sign is the
            // side of the datum, 1 for plus and 0 for minus; a side outside these two shows as "?"
            // and so fails the comparison.
            out << QStringLiteral("%1%2%3:%4")
                       .arg(h.Datum)
                       .arg(h.LeftOrRight == 1   ? "+"
                            : h.LeftOrRight == 0 ? "-"
                                                 : "?")
                       .arg(h.Dimension)
                       .arg(h.HoleType);
        }
        return out.join(' ');
    }

    // Sets just the section, span type and overhang. The hole options keep their defaults, so a
    // test has to switch on the group it wants.
    static TVHoleOptions bar(qint16 spanType, qint16 overhang, const QString& secRef = "Z145/16") {
        TVHoleOptions o;
        o.SecRef = secRef;
        o.SpanType = spanType;
        o.Overhang = overhang;
        return o;
    }

    static inline Sections* sections = nullptr;
    static inline HoleTypes* holeTypes = nullptr;
};

// Lists the IDs in the order the collection holds them, which lets the replace tests check
// position as well as presence.
QStringList ids(const clsTVHoles& holes) {
    QStringList out;
    for (const auto& h : holes)
        out << h.ID();
    return out;
}

} // namespace

// Each support gets a hole 50 to either side, except that the outer side of an end support needs
// an overhang there. With fire slots the holes at the two end supports shift 20 towards the middle
// of the bar and take type 32: 2-50 becomes 2-30, 2+50 becomes 2+70 and 3-50 becomes 3-70 on a
// single span. Inner supports keep 50 and type 31.
TEST_F(TVHoleGeneratorsTest, CleatHolesForEverySpanTypeAndOverhang) {
    struct Case {
        qint16 spanType, overhang;
        const char* plain;
        const char* fireSlots;
    };
    // The longest case, triple with both overhangs, has eight holes, which is why the group owns
    // the keys CH_1 to CH_8. The last two rows lack a span type or an overhang and give an empty
    // group, not a failure.
    const Case cases[] = {
        {single, none, "2+50:31 3-50:31", "2+70:32 3-70:32"},
        {single, left, "2-50:31 2+50:31 3-50:31", "2-30:32 2+70:32 3-70:32"},
        {single, right, "2+50:31 3-50:31 3+50:31", "2+70:32 3-70:32 3+30:32"},
        {single, both, "2-50:31 2+50:31 3-50:31 3+50:31", "2-30:32 2+70:32 3-70:32 3+30:32"},
        {twoSpans, none, "2+50:31 3-50:31 3+50:31 4-50:31", "2+70:32 3-50:31 3+50:31 4-70:32"},
        {twoSpans, left, "2-50:31 2+50:31 3-50:31 3+50:31 4-50:31",
         "2-30:32 2+70:32 3-50:31 3+50:31 4-70:32"},
        {twoSpans, right, "2+50:31 3-50:31 3+50:31 4-50:31 4+50:31",
         "2+70:32 3-50:31 3+50:31 4-70:32 4+30:32"},
        {twoSpans, both, "2-50:31 2+50:31 3-50:31 3+50:31 4-50:31 4+50:31",
         "2-30:32 2+70:32 3-50:31 3+50:31 4-70:32 4+30:32"},
        {triple, none, "2+50:31 3-50:31 3+50:31 4-50:31 4+50:31 5-50:31",
         "2+70:32 3-50:31 3+50:31 4-50:31 4+50:31 5-70:32"},
        {triple, left, "2-50:31 2+50:31 3-50:31 3+50:31 4-50:31 4+50:31 5-50:31",
         "2-30:32 2+70:32 3-50:31 3+50:31 4-50:31 4+50:31 5-70:32"},
        {triple, right, "2+50:31 3-50:31 3+50:31 4-50:31 4+50:31 5-50:31 5+50:31",
         "2+70:32 3-50:31 3+50:31 4-50:31 4+50:31 5-70:32 5+30:32"},
        {triple, both, "2-50:31 2+50:31 3-50:31 3+50:31 4-50:31 4+50:31 5-50:31 5+50:31",
         "2-30:32 2+70:32 3-50:31 3+50:31 4-50:31 4+50:31 5-70:32 5+30:32"},
        {-1, none, "", ""},
        {single, -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "span type " << c.spanType << ", overhang " << c.overhang);
        TVHoleOptions o = bar(c.spanType, c.overhang);
        o.CleatHoles = true;
        EXPECT_EQ(describe(&TVHoleGenerators::Cleat, o, "CH"), c.plain);
        // The same options are run again with one flag changed, so the two strings of a case
        // differ by the fire slots alone.
        o.FireSlots = true;
        EXPECT_EQ(describe(&TVHoleGenerators::Cleat, o, "CH"), c.fireSlots);
        o.CleatHoles = false;
        EXPECT_EQ(describe(&TVHoleGenerators::Cleat, o, "CH"), "");
        // With the option off the group still claims its eight keys. Without them the rows of an
        // earlier run would stay in the list after the option is unticked.
        EXPECT_EQ(run(&TVHoleGenerators::Cleat, o)->clearedKeys, StandardHoleLayout::Keys("CH", 8));
    }
}

// Stay holes sit 475 inside the span from both of its supports. Fire slots move the first and the
// last hole of the bar to 495 with type 34, while those at inner supports stay at 475 with type
// 33.
TEST_F(TVHoleGeneratorsTest, StayHolesNearBothSupportsOfEverySpanWhateverTheOverhang) {
    struct Case {
        qint16 spanType;
        const char* plain;
        const char* fireSlots;
    };
    const Case cases[] = {
        {single, "2+475:33 3-475:33", "2+495:34 3-495:34"},
        {twoSpans, "2+475:33 3-475:33 3+475:33 4-475:33", "2+495:34 3-475:33 3+475:33 4-495:34"},
        {triple, "2+475:33 3-475:33 3+475:33 4-475:33 4+475:33 5-475:33",
         "2+495:34 3-475:33 3+475:33 4-475:33 4+475:33 5-495:34"},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        // The range includes -1: unlike the cleat holes, stay holes do not wait for an overhang
        // choice.
        for (qint16 overhang : {-1, 0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "span type " << c.spanType << ", overhang " << overhang);
            TVHoleOptions o = bar(c.spanType, overhang);
            o.StayHoles = true;
            EXPECT_EQ(describe(&TVHoleGenerators::Stay, o, "ST"), c.plain);
            // ST_7 and ST_8 are cleared by every run though never made.
            EXPECT_EQ(run(&TVHoleGenerators::Stay, o)->clearedKeys, StandardHoleLayout::Keys("ST", 8));
            o.FireSlots = true;
            EXPECT_EQ(describe(&TVHoleGenerators::Stay, o, "ST"), c.fireSlots);
            o.StayHoles = false;
            EXPECT_EQ(describe(&TVHoleGenerators::Stay, o, "ST"), "");
        }
    }
}

// The holes come in pairs of equal distance, 475, 375 and 50, with the left end before the right
// in each pair. An overhang at an end drops that end's three holes: two spans sleeved at both ends
// with a left overhang keep 4-475, 4-375 and 4-50. The keys then run from SL_1 to SL_3 without a
// gap, since describe checks the count.
TEST_F(TVHoleGeneratorsTest, SleeveHolesAtSleevedEndsWithoutOverhangBothEndsAlternating) {
    struct Case {
        qint16 spanType, sleeves, overhang;
        const char* holes;
    };
    // A missing choice of sleeves, span type or overhang, written -1, gives an empty group like
    // the rows whose sleeved end overhangs.
    const Case cases[] = {
        {triple, both, none, "2+475:35 5-475:35 2+375:35 5-375:35 2+50:35 5-50:35"},
        {single, both, none, "2+475:35 3-475:35 2+375:35 3-375:35 2+50:35 3-50:35"},
        {twoSpans, both, left, "4-475:35 4-375:35 4-50:35"},
        {twoSpans, both, right, "2+475:35 2+375:35 2+50:35"},
        {twoSpans, both, both, ""},
        {single, left, none, "2+475:35 2+375:35 2+50:35"},
        {triple, left, right, "2+475:35 2+375:35 2+50:35"},
        {single, left, left, ""},
        {single, left, both, ""},
        {twoSpans, right, left, "4-475:35 4-375:35 4-50:35"},
        {single, right, none, "3-475:35 3-375:35 3-50:35"},
        {single, right, right, ""},
        {single, right, both, ""},
        {triple, none, none, ""},
        {triple, -1, none, ""},
        {-1, both, none, ""},
        {single, both, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "span type " << c.spanType << ", sleeves " << c.sleeves
                                        << ", overhang " << c.overhang);
        TVHoleOptions o = bar(c.spanType, c.overhang);
        o.SleeveHoles = c.sleeves;
        EXPECT_EQ(describe(&TVHoleGenerators::Sleeve, o, "SL"), c.holes);
        // Two ends of three holes make six keys. They are claimed even when one end or none gets
        // holes, so narrowing the choice from both ends to one also removes the rows SL_4 to SL_6.
        EXPECT_EQ(run(&TVHoleGenerators::Sleeve, o)->clearedKeys, StandardHoleLayout::Keys("SL", 6));
    }
}

// All three distances grow by 20, so 475, 375 and 50 become 495, 395 and 70, and the type goes
// from 35 to 36. Sleeve holes sit at the ends of the bar, so no inner support keeps the plain
// values here.
TEST_F(TVHoleGeneratorsTest, FireSlotsMoveEverySleeveHoleAndTakeTheSlotType) {
    TVHoleOptions o = bar(triple, none);
    o.SleeveHoles = both;
    o.FireSlots = true;
    EXPECT_EQ(describe(&TVHoleGenerators::Sleeve, o, "SL"),
              "2+495:36 5-495:36 2+395:36 5-395:36 2+70:36 5-70:36");
    o.SleeveHoles = right;
    EXPECT_EQ(describe(&TVHoleGenerators::Sleeve, o, "SL"), "5-495:36 5-395:36 5-70:36");
}

// The distance follows the FireSlots option while the type follows the catalogue. For the C
// section the cleat hole moves from 50 to 70 yet stays type 31 instead of 32.
TEST_F(TVHoleGeneratorsTest, AFamilyWithoutFireSlotTypesGetsThePlainTypeAtFireSlotDistances) {
    TVHoleOptions o = bar(single, left, "C145/16");
    o.CleatHoles = o.StayHoles = o.FireSlots = true;
    // The right end is chosen because the bar overhangs on the left, where a sleeve would get no
    // holes.
    o.SleeveHoles = right;
    EXPECT_EQ(describe(&TVHoleGenerators::Cleat, o, "CH"), "2-30:31 2+70:31 3-70:31");
    EXPECT_EQ(describe(&TVHoleGenerators::Stay, o, "ST"), "2+495:33 3-495:33");
    EXPECT_EQ(describe(&TVHoleGenerators::Sleeve, o, "SL"), "3-495:35 3-395:35 3-70:35");
}

// A failed look-up returns no group at all, so the caller has no keys to clear and the existing
// rows survive. The lower-case "z145/16" is among the failing names because the section look-up
// tells case apart.
TEST_F(TVHoleGeneratorsTest, WithoutAPlainTypeForTheSectionNothingIsToChange) {
    // Even a run that would only clear the group gives nothing to do.
    for (const char* secRef : {"B145/16", "", "Z999/99", "z145/16"}) {
        SCOPED_TRACE(secRef);
        // Both states of the options are tried since the type is looked up before the option
        // counts. Restraints are left out, as they look nothing up when none is chosen.
        for (bool option : {true, false}) {
            TVHoleOptions o = bar(single, none, secRef);
            o.CleatHoles = o.StayHoles = option;
            o.SleeveHoles = option ? both : none;
            EXPECT_FALSE(run(&TVHoleGenerators::Cleat, o));
            EXPECT_FALSE(run(&TVHoleGenerators::Stay, o));
            EXPECT_FALSE(run(&TVHoleGenerators::Sleeve, o));
        }
    }
}

// RestraintPos 0 puts a hole at mid span, 1 at the thirds and 2 at the quarters and the middle.
// The last hole of thirds and quarters is measured back from the right support: 6000 in thirds
// gives 2+2000 and 3-2000. Halves round to the even number, so 1001 / 2 = 500.5 gives 500 and 1003
// / 2 = 501.5 gives 502.
TEST_F(TVHoleGeneratorsTest, RestraintHolesRoundHalvesToEvenAndTakeNominalSpansWithoutLengths) {
    struct Case {
        const char* name;
        qint16 pos, spanType;
        qint32 loh, l12, l23, l34, roh;
        const char* holes;
    };
    // With no length typed a span counts as 1000, hence 250, 500 and 250 in quarters. One typed
    // length ends that, even an overhang: with 200 on the right and nothing else, span 2-3 is
    // really 0 and its hole lands on 2+0. A span of 0 still produces its holes, so the keys of
    // later spans do not move. Triple in quarters gives nine holes, the full set RS_1 to RS_9.
    const Case cases[] = {
        {"no lengths, triple, quarters", 2, triple, 0, 0, 0, 0, 0,
         "2+250:37 2+500:37 3-250:37 3+250:37 3+500:37 4-250:37 4+250:37 4+500:37 5-250:37"},
        {"no lengths, double, thirds", 1, twoSpans, 0, 0, 0, 0, 0, "2+333:37 3-333:37 3+333:37 4-333:37"},
        {"no lengths, single, mid", 0, single, 0, 0, 0, 0, 0, "2+500:37"},
        {"thirds, 6000", 1, single, 0, 6000, 0, 0, 0, "2+2000:37 3-2000:37"},
        {"mid, 1001", 0, single, 0, 1001, 0, 0, 0, "2+500:37"},
        {"mid, 1003", 0, single, 0, 1003, 0, 0, 0, "2+502:37"},
        {"quarters, 1002", 2, single, 0, 1002, 0, 0, 0, "2+250:37 2+501:37 3-250:37"},
        {"thirds, 1000 back from the right support", 1, single, 0, 1000, 0, 0, 0, "2+333:37 3-333:37"},
        {"mid, triple", 0, triple, 300, 4000, 5000, 6001, 300, "2+2000:37 3+2500:37 4+3000:37"},
        {"overhangs count towards the length", 0, single, 0, 0, 0, 0, 200, "2+0:37"},
        {"only span 2-3 left to type: its hole at its support", 0, twoSpans, 0, 4000, 0, 0, 0,
         "2+2000:37 3+0:37"},
        {"thirds, span 2-3 of 0 keeps the keys of span 3-4", 1, triple, 0, 3000, 0, 6000, 0,
         "2+1000:37 3-1000:37 3+0:37 4-0:37 4+2000:37 5-2000:37"},
        {"a span beyond the span type is not read", 0, single, 0, 3000, 5000, 0, 0, "2+1500:37"},
        {"no position", -1, single, 0, 6000, 0, 0, 0, ""},
        {"no span type", 0, -1, 0, 6000, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The overhang is set although its value has no effect on the positions, because without a
        // choice the group would be empty.
        TVHoleOptions o = bar(c.spanType, both);
        o.Restraints = railTube;
        o.RestraintPos = c.pos;
        o.Datum_LOH = c.loh;
        o.Datum_1t2 = c.l12;
        o.Datum_2t3 = c.l23;
        o.Datum_3t4 = c.l34;
        o.Datum_ROH = c.roh;
        EXPECT_EQ(describe(&TVHoleGenerators::Restraints, o, "RS"), c.holes);
        EXPECT_EQ(run(&TVHoleGenerators::Restraints, o)->clearedKeys, StandardHoleLayout::Keys("RS", 9));
    }
}

TEST_F(TVHoleGeneratorsTest, RestraintHolesNeedAnOverhangChoiceButNotWhichOne) {
    for (qint16 overhang : {none, left, right, both}) {
        TVHoleOptions o = bar(single, overhang);
        o.Restraints = purlinTube;
        o.RestraintPos = 1;
        o.Datum_1t2 = 6000;
        EXPECT_EQ(describe(&TVHoleGenerators::Restraints, o, "RS"), "2+2000:38 3-2000:38");
    }
    // Without an overhang choice the result is an empty group and not "failed": the rows of an
    // earlier run are cleared.
    TVHoleOptions o = bar(single, -1);
    o.Restraints = purlinTube;
    o.RestraintPos = 1;
    o.Datum_1t2 = 6000;
    EXPECT_EQ(describe(&TVHoleGenerators::Restraints, o, "RS"), "");
}

// The outcomes to keep apart are "failed", where a restraint is wanted but the catalogue has no
// type for it, and "", where none is wanted. The first leaves existing rows alone, the second
// removes them.
TEST_F(TVHoleGeneratorsTest, RestraintTypeByKindFamilyAndTieDepth) {
    struct Case {
        const char* secRef;
        qint16 kind;
        const char* holes; // mid span of 2000 mm
    };
    const Case cases[] = {
        {"Z145/16", railTube, "2+1000:37"},
        {"Z145/16", purlinTube, "2+1000:38"},
        {"Z145/16", roofStruts, "2+1000:41"},
        {"C145/16", roofStruts, "failed"}, // no roof strut group for the family
        {"Z145/16", tie, "2+1000:39"},
        {"Z175/16", tie, "2+1000:40"},
        {"Z205/20", tie, "2+1000:40"},
        {"Z235/20", tie, "failed"}, // no tie slots at that depth
        {"C145/16", tie, "failed"}, // nor for that family
        {"B145/16", railTube, "failed"},
        {"", railTube, "failed"},
        {"Z999/99", tie, "failed"},
        // No restraint looks nothing up, so it clears the group whatever the section.
        {"", none, ""},
        {"Z999/99", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.secRef << ", kind " << c.kind);
        TVHoleOptions o = bar(single, none, c.secRef);
        o.Restraints = c.kind;
        o.RestraintPos = 0;
        o.Datum_1t2 = 2000;
        EXPECT_EQ(describe(&TVHoleGenerators::Restraints, o, "RS"), c.holes);
    }
}

// ReplaceGroup needs no catalogue, so the groups are written out by hand. It drops the rows whose
// keys the group claims and then adds the new holes at the end, so rows of other groups move up
// and keep their order.
TEST(TVHoleGroupReplace, ARunReplacesOnlyItsOwnKeysAndAppendsThemInKeyOrder) {
    clsTVHoles holes;
    // A hole added without an ID is given the key H0. It lies outside the standard groups and has
    // to outlive each replacement.
    holes.Add(clsTVHoles::NewHole{.Dimension = 1200, .HoleType = 1});
    TVHoleGroup stay;
    stay.clearedKeys = StandardHoleLayout::Keys("ST", 8);
    stay.holes = {{"ST_1", 2, 1, 475, 33}, {"ST_2", 3, 0, 475, 33}};
    EXPECT_TRUE(TVHoleGenerators::ReplaceGroup(holes, stay));
    holes.Add(clsTVHoles::NewHole{.ID = QString("CH_1"), .HoleType = 31});
    // The group claims ST_8 but has no such hole, so this row shows that the claimed keys decide
    // what is removed, not the new holes.
    holes.Add(clsTVHoles::NewHole{.ID = QString("ST_8"), .HoleType = 33});
    EXPECT_EQ(ids(holes), (QStringList{"H0", "ST_1", "ST_2", "CH_1", "ST_8"}));

    // The same run again: the same rows, at the end; ST_8 goes too.
    EXPECT_TRUE(TVHoleGenerators::ReplaceGroup(holes, stay));
    EXPECT_EQ(ids(holes), (QStringList{"H0", "CH_1", "ST_1", "ST_2"}));
    EXPECT_EQ(holes.Item("H0").Dimension(), 1200);
    const clsTVHole& st2 = holes.Item("ST_2");
    EXPECT_EQ((TVGeneratedHole{st2.ID(), st2.Datum(), st2.LeftOrRight(), st2.Dimension(), st2.HoleType()}),
              stay.holes[1]);

    // Option off: the group goes, nothing else.
    stay.holes.clear();
    EXPECT_TRUE(TVHoleGenerators::ReplaceGroup(holes, stay));
    EXPECT_EQ(ids(holes), (QStringList{"H0", "CH_1"}));
    // The return value says whether the list changed. Nothing is left to remove or add here, so it
    // is false.
    EXPECT_FALSE(TVHoleGenerators::ReplaceGroup(holes, stay));
}

// Keys are compared without regard to case, so the new SL_1 collides with the stored sl_1, which
// the group does not claim. The replacement must be complete or not happen: after the exception
// the old RS_1 has to be there as well, although its key was due to be cleared.
TEST(TVHoleGroupReplace, AKeyHeldOutsideTheGroupLeavesTheListAsItWas) {
    clsTVHoles holes;
    holes.Add(clsTVHoles::NewHole{.ID = QString("RS_1")});
    holes.Add(clsTVHoles::NewHole{.ID = QString("sl_1")});
    TVHoleGroup clash;
    clash.clearedKeys = StandardHoleLayout::Keys("RS", 9);
    clash.holes = {{"RS_1", 2, 1, 500, 37}, {"SL_1", 2, 1, 500, 37}};
    EXPECT_THROW(TVHoleGenerators::ReplaceGroup(holes, clash), CollectionError);
    EXPECT_EQ(ids(holes), (QStringList{"RS_1", "sl_1"}));
    // Dimension 0 identifies the old RS_1; the new one would have 500. The IDs alone could not
    // tell them apart.
    EXPECT_EQ(holes.Item("RS_1").Dimension(), 0);
}
