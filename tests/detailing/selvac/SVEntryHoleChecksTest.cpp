// The hole checks of the Selvac entry core: the bar's hole count,
// availability, place along the bar with the end allowances, Dim B, edge
// clearances, the Traditional backmark and hole-type count, duplicates and
// the box of a single hole's check.
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SelvacSectionRecord.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "SVEntryWorld.h"

using namespace sventry;

namespace {
// Position 0, datum 1 and side 1 are fixed here, so a test that needs another place changes the
// hole after adding it. The group argument goes into HoleType, and Dim A defaults to 50, the
// middle of a web of 100.
clsSVHoles::NewHole webHole(qint32 dimension, qint16 group = 0, qint32 dimA = 50, qint32 dimB = 0,
                            const char* code = "14") {
    return clsSVHoles::NewHole{.Position = 0,
                               .Datum = 1,
                               .LeftOrRight = 1,
                               .Dimension = dimension,
                               .HoleType = group,
                               .DimA = dimA,
                               .DimB = dimB,
                               .HQFCode = QString::fromLatin1(code)};
}
} // namespace

// Each test works on the entry that World holds. Tests that run through a table of bars call
// makeEntry and then bar again for every row, so no hole or option of one row reaches the next; a
// check that fails then points at its own row alone.
class SVEntryHoleChecks : public World {
protected:
    // B12 on S100: a single span of 4000 without options.
    SVEntry& bar(const char* section = "S100") { return singleSpanB12(section, 1); }
    // The reference returned is the hole in the entry's own list, not a copy, so setting its
    // position, datum or code afterwards changes what the checks see.
    clsSVHole& add(const clsSVHoles::NewHole& hole) { return entry->Buffer_SVHoles().Add(hole); }

    // The lines the hole checks of the whole bar add; empty when they pass.
    QString holeLines() {
        // The message must begin with the start text, as the check appends to it. That start is
        // cut off again by its length, which leaves just the added lines for comparison.
        QString m = EntryMessage::Start();
        bool ok = true;
        // The verdict comes back twice, as the return value and through ok. The check may only
        // clear ok, so it has to go in as true.
        const bool result = entry->ValOK_HoleGroups(ok, m);
        EXPECT_EQ(result, ok);
        EXPECT_EQ(ok, m == EntryMessage::Start()) << "ok is cleared exactly when a line is added";
        return m.mid(EntryMessage::Start().size());
    }
};

TEST_F(SVEntryHoleChecks, ABarWithoutHolesPasses) {
    bar();
    EXPECT_EQ(holeLines(), QString());
}

// Each hole of group 2 counts as two, so 110 of them reach 220. They run from 100 to 100 + 30 *
// 109 = 3370, and 30 mm is the least spacing the validator accepts, so no other check adds a line.
TEST_F(SVEntryHoleChecks, HoleCountLimit) {
    bar();
    // 110 hole pairs 30 mm apart weigh 220: the limit itself passes.
    for (int i = 0; i < 110; ++i)
        add(webHole(100 + 30 * i, 2, 30, 40));
    EXPECT_EQ(holeLines(), QString());
    // One single hole brings the count to 221. At 3500 it stands 130 mm past the last pair and
    // well inside the bar, so the limit is the only thing it can break.
    add(webHole(3500));
    EXPECT_EQ(holeLines(),
              line("The number of holes in this bar exceeds the Selvac global limit - reduce the "
                   "number of holes to 220"));
}

TEST_F(SVEntryHoleChecks, WhatAHoleCounts) {
    // The count depends on group and position together. Group 0 goes from 1 to 2 at position 9,
    // and group 1 from 1 at position 3 to 4 at position 10, while group 10 counts nothing.
    struct Case {
        qint16 group;
        qint32 position;
        qint32 count;
    };
    // A pair on both flanges exports its two details on each flange: 4, as the export counts them.
    const Case cases[] = {{0, 0, 1}, {1, 3, 1}, {7, 0, 1}, {0, 9, 2}, {1, 10, 4}, {2, 0, 2}, {3, 9, 4},
                          {4, 0, 2}, {5, 0, 2}, {6, 0, 2}, {9, 0, 2}, {8, 0, 5},  {10, 0, 0}};
    for (const Case& c : cases) {
        // HoleCount is called on the class with a hole that belongs to no list, so the count rests
        // on the hole's own values and needs no loaded bar.
        clsSVHole hole;
        hole.setHoleType(c.group);
        hole.setPosition(c.position);
        EXPECT_EQ(SVEntry::HoleCount(hole), c.count) << c.group << " at " << c.position;
    }
}

// Every failing row expects one complete line, which pins both the wording and that the check
// stops after its first failure instead of listing further reasons.
TEST_F(SVEntryHoleChecks, AvailabilityFirstFailureOnlyAndOnce) {
    struct Case {
        const char* section;
        const char* code;
        qint32 position;
        const char* line; // nullptr: passes
    };
    const Case cases[] = {
        {"S100", "XX", 0, "The selected hole type isn't enabled"},
        {"S100", "HV", 0, "The selected hole type isn't available to this sections line"},
        {"H200", "HV", 0, nullptr},
        {"Q4", "HV", 0, nullptr}, // a line without a name is not asked about
        {"S100", "KS", 0, "The selected hole type isn't available to this section"},
        {"S100", "WB", 3, "The selected hole type isn't available in this position"},
        {"S100", "WB", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << " " << c.code << " " << c.position);
        makeEntry(false);
        SVEntry& e = bar(c.section);
        // The position is set after the add because webHole makes holes at position 0 only; for
        // "WB" that alone turns a pass into a failure at position 3.
        clsSVHole& hole = add(webHole(1000, 0, 50, 0, c.code));
        hole.setPosition(c.position);
        QString m;
        EXPECT_EQ(e.ValOK_HoleAvailability(m, hole), c.line == nullptr);
        EXPECT_EQ(m, c.line ? line(c.line) : QString());
    }
    // Two holes failing alike give one line.
    makeEntry(false);
    bar();
    // The two holes lie 1000 mm apart, so they are neither duplicates nor too close, and the
    // single line expected is the shared availability failure.
    add(webHole(1000, 0, 50, 0, "XX"));
    add(webHole(2000, 0, 50, 0, "XX"));
    EXPECT_EQ(holeLines(), line("The selected hole type isn't enabled"));
}

// Each end keeps the 25 mm of "14" plus an allowance. Cleat or sleeve holes add 5, giving 30 and
// 4000 - 30 = 3970. With fire slots an end without an overhang adds 20 instead, giving 45 or 3955,
// while an end with an overhang stays at 5.
TEST_F(SVEntryHoleChecks, PlaceAlongTheBarWithEndAllowances) {
    struct Case {
        const char* name;
        void (*setUp)(SVEntry&);
        const char* bounds;
    };
    // "14" needs 25 mm from either end; a bar of 500 + 3500.
    const Case cases[] = {
        {"no cleat or sleeve holes", [](SVEntry&) {}, "25 - 3975"},
        {"cleat holes", [](SVEntry& e) { e.setBuffer_CleatHoles(true); }, "30 - 3970"},
        {"sleeve holes", [](SVEntry& e) { e.setBuffer_SleeveHoles(2); }, "30 - 3970"},
        {"fire slots, overhang left",
         [](SVEntry& e) {
             e.setBuffer_CleatHoles(true);
             e.setBuffer_FireSlots(true);
         },
         "30 - 3955"},
        {"fire slots, no overhang",
         [](SVEntry& e) {
             e.setBuffer_CleatHoles(true);
             e.setBuffer_FireSlots(true);
             // The datum lengths set by the loop stay as they are, so the bar remains 4000 long
             // and only the allowance of the left end changes, from 5 to 20.
             e.setBuffer_Overhang(0);
         },
         "45 - 3955"},
        {"fire slots, overhang right",
         [](SVEntry& e) {
             e.setBuffer_CleatHoles(true);
             e.setBuffer_FireSlots(true);
             e.setBuffer_Overhang(2);
         },
         "45 - 3970"},
        {"fire slots, both overhangs",
         [](SVEntry& e) {
             e.setBuffer_CleatHoles(true);
             e.setBuffer_FireSlots(true);
             e.setBuffer_Overhang(3);
         },
         "30 - 3970"},
        {"a formed end",
         [](SVEntry& e) {
             e.setBuffer_CleatHoles(true);
             // Forming the right end alone drops the allowance at both ends, although the cleat
             // holes are still on. A notch on the left end alone and a compound bar do the same in
             // the rows below.
             e.setBuffer_CrimpendRight(1);
         },
         "25 - 3975"},
        {"a notched end",
         [](SVEntry& e) {
             e.setBuffer_CleatHoles(true);
             e.setBuffer_NotchLeft_Type(1);
         },
         "25 - 3975"},
        {"compound",
         [](SVEntry& e) {
             e.setBuffer_CleatHoles(true);
             e.setBuffer_Compound(true);
         },
         "25 - 3975"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeEntry(false);
        SVEntry& e = bar();
        e.setBuffer_Overhang(1);
        e.setBuffer_Datum_LOH(500);
        e.setBuffer_Datum_1t2(3500);
        // The row's own settings come last so that they can replace the left overhang set just
        // above.
        c.setUp(e);
        // A Dist of 10 lies below the smallest minimum in the table, 25, so every row fails and
        // prints its bounds. The bounds are visible only in that message.
        clsSVHole& hole = add(webHole(10));
        QString m;
        EXPECT_FALSE(e.ValOK_Dimension(m, hole));
        EXPECT_EQ(m, line("Holes must be placed within the bar (i.e. Dist must be between ") +
                         QString::fromLatin1(c.bounds) + QStringLiteral(" mm)"));
    }
}

// Dist is turned into a place along the bar before it is judged. Datum 2 lies at 300, so 275 to
// its left is 25 from the left end and passes, while 276 is 24 and fails. Datum 4 lies at 4300, so
// 275 to its right is 4575, again 25 from the end of 4600.
TEST_F(SVEntryHoleChecks, PlaceFromEachDatumAndInFormedEnds) {
    SVEntry& e = bar();
    e.setBuffer_SpanType(1);
    e.setBuffer_Overhang(3);
    e.setBuffer_Datum_LOH(300);
    e.setBuffer_Datum_1t2(2000);
    e.setBuffer_Datum_2t3(2000);
    e.setBuffer_Datum_ROH(300); // 4600 long
    e.setBuffer_CrimpendLeft(1);
    struct Case {
        qint32 position;
        qint16 datum, side;
        qint32 dimension;
        bool ok;
    };
    const Case cases[] = {
        {0, 1, 1, 25, true},  {0, 1, 1, 24, false},  {0, 2, 0, 276, false}, {0, 2, 0, 275, true},
        {0, 4, 1, 275, true}, {0, 4, 1, 276, false}, {0, 6, 0, 25, true},   {0, 6, 0, 24, false},
        {1, 0, 1, 10, true},  {1, 0, 1, 9, false},   {1, 0, 1, 138, true},  {1, 0, 1, 139, false},
        {2, 0, 1, 10, false}, // the right end is not formed
    };
    for (const Case& c : cases) {
        // The holes pile up on the same bar, failing ones included. That does no harm, since
        // ValOK_Dimension judges just the hole it is given.
        clsSVHole& hole = add(webHole(c.dimension));
        hole.setPosition(c.position);
        hole.setDatum(c.datum);
        hole.setLeftOrRight(c.side);
        QString m;
        EXPECT_EQ(e.ValOK_Dimension(m, hole), c.ok)
            << c.position << " " << c.datum << " " << c.side << " " << c.dimension << " " << m.toStdString();
    }
    clsSVHole& inEnd = add(webHole(5));
    // This hole keeps datum 1 from webHole, where the rows above use 0 for holes in an end. The
    // bounds come out the same, so for a formed end the position decides and not the datum.
    inEnd.setPosition(1);
    QString m;
    e.ValOK_Dimension(m, inEnd);
    EXPECT_EQ(m,
              line("Holes must be placed within the left crimpend (i.e. Dist must be between 10 - 138 mm)"));
}

// A hole of group 8 with the same code "14" needs 105 mm from either end instead of 25, so 100
// fails here though a single hole would pass. The upper bound is 4000 - 105 = 3895.
TEST_F(SVEntryHoleChecks, RoofStrutsKeepFurtherFromTheEnds) {
    SVEntry& e = bar();
    clsSVHole& hole = add(webHole(100, 8));
    QString m;
    EXPECT_FALSE(e.ValOK_Dimension(m, hole));
    EXPECT_EQ(m, line("Holes must be placed within the bar (i.e. Dist must be between 105 - 3895 mm)"));
}

TEST_F(SVEntryHoleChecks, DimBAndEdgeClearances) {
    // Group 2 measures its second centre from the first: 30 + 41 = 71 passes and 30 + 42 = 72
    // fails. Group 3 is centred from Dim B alone. Group 1 passes with a Dim A of 0, so that value
    // is not read as its distance from the edge, whereas group 0 fails at 29.
    struct Case {
        const char* section;
        qint32 position;
        qint16 group;
        qint32 dimA, dimB;
        const char* code;
        const char* line; // nullptr: passes
    };
    // Flange bounds depend on the side. The bottom flange, position 4, is 45 deep, so centres end
    // at 45 - 15 = 30 and 31 fails, while 35 passes on position 3. Position 9 shows the bounds of
    // position 4, so a hole through both flanges must suit the shallower one.
    const Case cases[] = {
        // "WB" keeps centres 30 to 71 on a web of 100.
        {"S100", 0, 3, 0, 41, "WB", nullptr}, // centres 29.5 -> 30 (halves to even) and 71
        {"S100", 0, 3, 0, 43, "WB",           // 28.5 -> 28
         "Hole position(s) too close to the edge of the web (i.e. centres must be 30 - 71 mm)"},
        {"S100", 0, 2, 30, 41, "WB", nullptr},
        {"S100", 0, 2, 30, 42, "WB",
         "Hole position(s) too close to the edge of the web (i.e. centres must be 30 - 71 mm)"},
        {"S100", 0, 1, 0, 0, "WB", nullptr},
        {"S100", 0, 0, 29, 0, "WB",
         "Hole position(s) too close to the edge of the web (i.e. centres must be 30 - 71 mm)"},
        {"S100", 0, 4, 0, 0, "WB", nullptr}, // cleat holes are not measured across
        // "14" on the web 22.5 -> 22 from either edge; on a flange 17 from the edge, 15 from the web.
        {"S100", 0, 0, 22, 0, "14", nullptr},
        {"S100", 0, 0, 79, 0, "14",
         "Hole position(s) too close to the edge of the web (i.e. centres must be 22 - 78 mm)"},
        {"S100", 4, 0, 31, 0, "14",
         "Hole position(s) too close to the edge of the flange (i.e. centres must be 17 - 30 mm)"},
        {"S100", 3, 0, 35, 0, "14", nullptr},
        {"S100", 9, 0, 31, 0, "14",
         "Hole position(s) too close to the edge of the flange (i.e. centres must be 17 - 30 mm)"},
        // Pairs need a Dim B.
        {"S100", 0, 2, 30, 0, "14", "Dim B must be entered"},
        {"S100", 0, 3, 0, 0, "WB", "Dim B must be entered"},
        // The Traditional line's flange backmark on webs over 340.
        {"T350", 3, 0, 46, 0, "14",
         "Hole position(s) exceed the maximum flange hole backmark of 45 mm (i.e. centres must be 17 - 45 "
         "mm)"},
        {"T350", 3, 0, 45, 0, "14", nullptr},
        {"T340", 3, 0, 46, 0, "14", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << " position " << c.position << " group " << c.group
                                        << " " << c.dimA << "/" << c.dimB << " " << c.code);
        makeEntry(false);
        SVEntry& e = bar(c.section);
        clsSVHole& hole = add(webHole(1000, c.group, c.dimA, c.dimB, c.code));
        hole.setPosition(c.position);
        QString m;
        // A single & runs both checks even when the first fails, so a stray second line would show
        // up in the message. The language leaves open which side runs first, which does not matter
        // while a row expects at most one line.
        const bool ok = e.ValOK_DimB(m, hole) & e.ValOK_DimAB(m, hole);
        EXPECT_EQ(ok, c.line == nullptr);
        EXPECT_EQ(m, c.line ? line(c.line) : QString());
    }
}

// In a formed end the clearance is counted from the notches and not from the edges of the web: 31
// + 20 = 51 from the top and 100 - 33 - 20 = 47 from the bottom. The lower bound lies above the
// upper one, so with these notches no Dim A can pass for this hole.
TEST_F(SVEntryHoleChecks, EdgesOfAFormedEndLeaveRoomForItsNotches) {
    SVEntry& e = bar();
    e.setBuffer_CrimpendRight(1); // notches 31 top and 33 bottom
    clsSVHole& hole = add(webHole(50, 0, 30));
    hole.setPosition(2);
    hole.setDatum(0);
    QString m;
    EXPECT_FALSE(e.ValOK_DimAB(m, hole));
    EXPECT_EQ(m,
              line("Hole position(s) too close to the edge of the right crimpend (i.e. centres must be 51 - "
                   "47 mm)"));
}

// The codes 14, 18, 8I and 8O are standard and free. That leaves 1, 4, 8, the pair 4I and 4O as
// one, and E1, which makes exactly five; E2 is the sixth. Searching the standard list as text
// would let 1, 4 and 8 slip through as parts of longer codes.
TEST_F(SVEntryHoleChecks, TraditionalHoleTypeCountTakesWholeCodes) {
    const QString limit =
        line("The selected hole types exceeds the limit of five hole types in addition to the "
             "standard 14 mm holes (including 18 mm counterform in and out), 18 mm holes and "
             "corner notching");
    SVEntry& e = bar("T350");
    // Codes that are part of the standard list's text still count; 4I and 4O count once.
    for (const char* code : {"14", "18", "8I", "8O", "1", "4", "8", "4I", "4O", "E1"})
        add(webHole(0, 0, 50, 0, code));
    // The verdict covers all holes of the bar, so any hole can stand for it; this one is a
    // standard "14" and still fails once E2 is there. The reference is used again after another
    // add, so the list must keep its holes in place as it grows.
    clsSVHole& any = e.Buffer_SVHoles().Item(1);
    QString m;
    EXPECT_TRUE(e.ValOK_HoleCombinations(m, any));
    add(webHole(0, 0, 50, 0, "E2"));
    EXPECT_FALSE(e.ValOK_HoleCombinations(m, any));
    EXPECT_EQ(m, limit);
}

// The types of all marks are joined before counting. B12 brings E1, E2 and E3, B13 brings 1, 4 and
// E1 again, so the joint count is five and passes; the 8 added to B13 makes six, and the check
// fails for a hole of B12.
TEST_F(SVEntryHoleChecks, InHouseCountsEveryMarkOfTheOrderLine) {
    SVEntry& e = makeEntry(true);
    e.setOrderSecRef(QStringLiteral("T350"));
    bar("T350");
    for (const char* code : {"E1", "E2", "E3"})
        add(webHole(0, 0, 50, 0, code));
    clsSVSection& other = addBar(QStringLiteral("B13"));
    for (const char* code : {"1", "4", "E1"})
        other.Holes().Add(webHole(0, 0, 50, 0, code));
    QString m;
    EXPECT_TRUE(e.ValOK_HoleCombinations(m, e.Buffer_SVHoles().Item(1)));
    other.Holes().Add(webHole(0, 0, 50, 0, "8"));
    EXPECT_FALSE(e.ValOK_HoleCombinations(m, e.Buffer_SVHoles().Item(1)));

    // Outside in-house mode other marks play no part.
    SVEntry& plain = makeEntry(false);
    bar("T350");
    for (const char* code : {"E1", "E2", "E3"})
        add(webHole(0, 0, 50, 0, code));
    QString n;
    // On its own the bar has three types. Together with 1, 4 and 8 from the other mark they would
    // be six, so a pass shows that the other mark is left out.
    EXPECT_TRUE(plain.ValOK_HoleCombinations(n, plain.Buffer_SVHoles().Item(1)));
}

// Here the limit and the free codes belong to the section: H200 allows one type besides 14 and 18.
// KS uses up that one, so HV is one too many although it is available on this section.
TEST_F(SVEntryHoleChecks, OtherLinesAskTheSection) {
    SVEntry& e = bar("H200");
    add(webHole(1000, 0, 50, 0, "14"));
    add(webHole(1100, 0, 50, 0, "KS"));
    QString m;
    EXPECT_TRUE(e.ValOK_HoleCombinations(m, e.Buffer_SVHoles().Item(1)));
    add(webHole(1200, 0, 50, 0, "HV"));
    EXPECT_FALSE(e.ValOK_HoleCombinations(m, e.Buffer_SVHoles().Item(1)));
    EXPECT_EQ(m,
              line("The selected hole types exceed the limit of 1 hole types in addition to the standard 14, "
                   "18 holes"));

    // A section of no known line fails without a line.
    makeEntry(false);
    SVEntry& q = bar("Q4");
    add(webHole(1000));
    QString n;
    // The check returns false but adds no text, so a caller must go by the return value and cannot
    // read an empty message as a pass.
    EXPECT_FALSE(q.ValOK_HoleCombinations(n, q.Buffer_SVHoles().Item(1)));
    EXPECT_EQ(n, QString());
}

TEST_F(SVEntryHoleChecks, DuplicatesAreAWarning) {
    SVEntry& e = bar();
    add(webHole(1000));
    add(webHole(2000));
    clsSVHole& copy = add(webHole(1000));
    QString m;
    EXPECT_TRUE(e.ValOK_Duplicate(m, e.Buffer_SVHoles().Item(2)));
    EXPECT_FALSE(e.ValOK_Duplicate(m, copy));
    EXPECT_EQ(m, line("You may wish to delete any duplicate holes"));
    // Both holes find each other, yet the equal lines are merged. Lying at the same place, they
    // also draw no line about the 30 mm spacing.
    EXPECT_EQ(holeLines(), line("You may wish to delete any duplicate holes")) << "one line for both holes";

    // Any one value apart makes another hole.
    copy.setHQFCode(QStringLiteral("18"));
    QString n;
    EXPECT_TRUE(e.ValOK_Duplicate(n, copy));
}

// Valid_Hole judges the one hole at the given index, counted from 1. Hole 3 passes without a
// prompt although holes 1 and 2 are duplicates of each other.
TEST_F(SVEntryHoleChecks, CheckingOneHole) {
    SVEntry& e = bar();
    add(webHole(1000));
    add(webHole(1000));
    add(webHole(2000));

    EXPECT_TRUE(e.Valid_Hole(3));
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A duplicate alone asks.
    prompts.answer(vb::vbYes);
    EXPECT_TRUE(e.Valid_Hole(2));
    prompts.answer(vb::vbNo);
    EXPECT_FALSE(e.Valid_Hole(2));
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(prompts.messages()[0].text, QStringLiteral("Duplicate hole details entered - Proceed?"));
    EXPECT_EQ(prompts.messages()[0].title, QStringLiteral("Mark: B12 - Warning"));
    // 36 is vbYesNo (4) plus vbQuestion (32), so this prompt offers a choice. The error further
    // down uses 16, vbCritical with OK alone.
    EXPECT_EQ(prompts.messages()[0].buttons, 36);

    // With anything else it is an error.
    prompts.clear();
    // Both holes move to 10, so they remain duplicates and now also break the minimum of 25.
    // Changing only one would end the duplicate.
    e.Buffer_SVHoles().Item(1).setDimension(10);
    e.Buffer_SVHoles().Item(2).setDimension(10);
    // A Yes is waiting, yet the result must be false: as an error the message leaves nothing to
    // choose, and it lists the duplicate line after the real fault.
    prompts.answer(vb::vbYes);
    EXPECT_FALSE(e.Valid_Hole(2));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].title, QStringLiteral("Mark: B12 - Cannot Proceed"));
    EXPECT_EQ(prompts.messages()[0].buttons, 16);
    EXPECT_EQ(prompts.messages()[0].text,
              QStringLiteral("Invalid Entry!\r") +
                  line("Holes must be placed within the bar (i.e. Dist must be between 25 - 3975 mm)") +
                  line("You may wish to delete any duplicate holes"));
}

// The spacing line names the other hole, so the two holes give two different texts and the merging
// of equal lines does not join them. Checking hole 2 alone reports only its own line, which names
// hole 1.
TEST_F(SVEntryHoleChecks, TheValidatorJudgesTheHoleAmongTheOthers) {
    SVEntry& e = bar();
    add(webHole(1000));
    add(webHole(1010));
    EXPECT_EQ(holeLines(),
              QStringLiteral("\rHoles on one face must be at least 30 mm apart along the bar (hole 2 is "
                             "10 mm away)\rHoles on one face must be at least 30 mm apart along the bar "
                             "(hole 1 is 10 mm away)"));
    prompts.answer(vb::vbOK);
    EXPECT_FALSE(e.Valid_Hole(2));
    EXPECT_EQ(prompts.messages().value(0).text,
              QStringLiteral(
                  "Invalid Entry!\r\rHoles on one face must be at least 30 mm apart along the bar (hole 1 "
                  "is 10 mm away)"));
}

// Checking the whole bar visits holes in other positions, and the flange and end depths follow the
// current hole. Hole 2 sits in the formed left end, so if the check stayed there, the index would
// be 2 and the depths would be those of that end.
TEST_F(SVEntryHoleChecks, ValidationLeavesTheCurrentHole) {
    SVEntry& e = bar();
    e.setBuffer_CrimpendLeft(1);
    add(webHole(1000)).setPosition(4);
    add(webHole(50)).setPosition(1);
    e.HoleGroups_GotoIndex(1);
    QString m = EntryMessage::Start();
    bool ok = true;
    e.ValOK_HoleGroups(ok, m);
    EXPECT_EQ(e.HoleGroups_CurrentIndex(), 1);
    EXPECT_EQ(e.FlangeDepth(), 45) << "the bottom flange of the current hole";
    EXPECT_EQ(e.CrimpendDepth(), 0);
}

// The hole pair the program puts in a formed end must pass its own checks on
// every shipped section that may be formed, with and without standard notches.
TEST_F(SVEntryHoleChecks, TheGeneratedFormedEndHolePassesOnEveryShippedSection) {
    // Both catalogues are replaced by the shipped files before the section list is fetched,
    // because the loop keeps a reference to that list and makes its bars from the same sections.
    Catalogues::setSections(
        std::make_shared<Sections>(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/Sections.XML")));
    Catalogues::setHoleTypes(
        std::make_shared<HoleTypes>(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/HoleTypes.XML")));
    const SelvacSectionList& list = SelvacCatalogues::sections();
    int tried = 0;
    for (qint32 i = 1; i <= list.Count(); ++i) {
        const SelvacSectionRecord& rec = list.ItemAt(i);
        if (!rec.Enabled() || !(rec.CrimpendEndCountAllowed(1) || rec.CrimpendEndCountAllowed(2))) continue;
        for (const bool left : {true, false})
            for (const qint16 forming : {1, 2})
                for (const bool notched : {false, true}) {
                    if (rec.Compound() && forming == 2) continue; // compound ends are formed in only
                    makeEntry(false);
                    SVEntry& e = bar(rec.Reference().toLatin1().constData());
                    e.setBuffer_Compound(rec.Compound());
                    // Notch corners are numbered across the top first: 1 and 2 are top left and
                    // top right, 3 and 4 bottom left and bottom right.
                    const int top = left ? 1 : 2, bottom = left ? 3 : 4;
                    if (left) {
                        e.setBuffer_CrimpendLeft(forming);
                        e.setBuffer_CrimpendLeft_Depth(qint16(rec.DefaultLeftCrimpendDepth()));
                        e.setBuffer_NotchLeft_Type(notched ? 1 : 0);
                        // The refresh makes holes only for an end flagged as changed. Without this
                        // flag the list would stay empty and the count below would fail.
                        e.setBuffer_LeftDirty(true);
                    } else {
                        e.setBuffer_CrimpendRight(forming);
                        e.setBuffer_CrimpendRight_Depth(qint16(rec.DefaultRightCrimpendDepth()));
                        e.setBuffer_NotchRight_Type(notched ? 1 : 0);
                        e.setBuffer_RightDirty(true);
                    }
                    // Depths are written in the run without notches too, as 0, because forming an
                    // end can bring notch depths of its own, as the test with the right crimpend
                    // shows.
                    e.setBuffer_Notch_Depth(top,
                                            notched ? qint16(rec.NotchCorner(top).NotchDepthDefault) : 0);
                    e.setBuffer_Notch_Depth(bottom,
                                            notched ? qint16(rec.NotchCorner(bottom).NotchDepthDefault) : 0);
                    e.sRefreshHoles_Crimpend();
                    SCOPED_TRACE(QStringLiteral("%1 %2 forming %3%4")
                                     .arg(rec.Reference(), left ? "left" : "right")
                                     .arg(forming)
                                     .arg(notched ? " notched" : "")
                                     .toStdString());
                    // Notches that leave less than 20 mm of web leave the end without a hole.
                    const qint32 clearance =
                        rec.WebDepth() - e.Buffer_Notch_Depth(top) - e.Buffer_Notch_Depth(bottom);
                    // A web of 100 with notches of 40 and 41 leaves 19 and so no hole, while 40
                    // and 40 leave 20 and one hole. An end left without a hole must still pass the
                    // checks.
                    ASSERT_EQ(e.Buffer_SVHoles().Count(), clearance >= 20 ? 1 : 0);
                    EXPECT_EQ(holeLines(), QString());
                    ++tried;
                }
    }
    // This guards against a loop that tests nothing, say with an empty catalogue. A section gives
    // at most 2 * 2 * 2 = 8 runs, or 4 when compound, so more than 40 runs need at least six
    // sections.
    EXPECT_GT(tried, 40);
}
