// Torvane bars and eaves beams in memory: IDs and lookups, lengths, end
// allowances and weights, phase upkeep, copies, and the holes' datums.
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "framework/clsErrorLog.h"
#include "framework/KeyedCollection.h"
#include "platform/vb/VbError.h"
#include "TorvaneTestProject.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace torvanetest;

// Gives every test a fresh project, so ID counters start again at 0 and the first bar is always
// TV0.
class TorvaneModel : public ::testing::Test {
protected:
    void SetUp() override {
        useTestCatalogues();
        newProject();
    }
};

// IDs come from a counter that moves past any number already in use and is never wound back, so
// the ID of a removed bar isn't given out again. Lookups by ID ignore case.
TEST_F(TorvaneModel, IdsOnlyGrowAndKeysIgnoreCase) {
    clsTorvanes& list = torvanes();
    EXPECT_EQ(list.Add().ID(), "TV0");
    clsTorvanes::NewBar given;
    given.ID = QString("TV1");
    list.Add(std::move(given));
    EXPECT_EQ(list.Add().ID(), "TV2"); // the number taken is skipped
    list.Remove("tv0");
    list.Clear();
    EXPECT_EQ(list.Add().ID(), "TV3"); // Clear keeps the counter
    EXPECT_TRUE(list.ItemAlreadyExists("tv3"));
    // A number asks by position: after Clear and one Add there is no second bar.
    EXPECT_FALSE(list.ItemAlreadyExists(2));
    clsTorvanes::NewBar again;
    again.ID = QString("tv3");
    // The ID tv3 clashes with TV3 because keys ignore case, and the refused Add leaves the list as
    // it was.
    EXPECT_THROW(list.Add(std::move(again)), CollectionError);
    EXPECT_EQ(list.Count(), 1);
    // A clone carries the counter along with the bars, so bars added to the copy go on from TV4.
    EXPECT_EQ(list.Clone()->NextID("TV"), "TV4");
    // What follows the prefix has to be a number.
    EXPECT_THROW(list.setNextID("TV", "TVx"), vb::Error);
    list.setNextID("TV", "TV10");
    EXPECT_EQ(list.NextID("TV"), "TV10");

    clsEavesBeams& beams = eavesBeams();
    EXPECT_EQ(beams.Add().ID(), "EB0");
    EXPECT_EQ(beams.Add().ID(), "EB1");
    beams.Remove("EB0");
    EXPECT_EQ(beams.Add().ID(), "EB2");
    // The counter can be set ahead, and an ID given by hand that equals the next number pushes it
    // on: EB5 is taken, so EB6 follows.
    beams.setNextID("EB", "EB5");
    clsEavesBeams::NewBeam five;
    five.ID = QString("EB5");
    beams.Add(std::move(five));
    EXPECT_EQ(beams.Add().ID(), "EB6");
}

TEST_F(TorvaneModel, MarksAreFoundExactlyAndBarsByTheirIds) {
    // Marks may repeat (imports, in-house rows): an edited copy finds its own
    // bar by ID, never another bar of the same mark.
    for (clsTorvanes* list : {&torvanes()}) {
        for (const char* mark : {"B1", "B2", "B1"}) {
            clsTorvanes::NewBar v;
            v.mark = QString(mark);
            list->Add(std::move(v));
        }
        // A lookup by mark returns the first match, by exact case, counting from 1; 0 means not
        // found. Lookups by ID ignore case.
        EXPECT_EQ(list->IndexByMark("B1"), 1);
        EXPECT_EQ(list->IndexByMark("b1"), 0);
        EXPECT_EQ(list->IndexByID("TV2"), 3);
        EXPECT_EQ(list->IndexByID("tv2"), 3);
        EXPECT_EQ(list->IndexByID("TV9"), 0);
        // The third bar shares its mark with the first. Removing by the copy's ID, TV2, takes out
        // the third, while removing by mark would have taken out the first.
        const auto copy = list->Item(3).Clone();
        list->Remove(list->IndexByID(copy->ID()));
        EXPECT_EQ(list->IndexByMark("B1"), 1);
        EXPECT_EQ(list->Item(1).ID(), "TV0");
    }
    for (const char* mark : {"E1", "E1"}) {
        clsEavesBeams::NewBeam v;
        v.Mark = QString(mark);
        eavesBeams().Add(std::move(v));
    }
    EXPECT_EQ(eavesBeams().IndexByMark("E1"), 1);
    EXPECT_EQ(eavesBeams().IndexByMark("e1"), 0);
    EXPECT_EQ(eavesBeams().IndexByID("eb1"), 2);
    EXPECT_EQ(eavesBeams().IndexByID(""), 0);
}

TEST_F(TorvaneModel, NewBarsTakeTheCatalogueDefaultsAndAPhaseRowEach) {
    // The phases must exist before the bars, which then start with one quantity row per phase.
    addPhases({"P1", "P2"});
    const clsTVSection& bar = torvanes().Add();
    EXPECT_EQ(bar.SecRange(), "Zed");
    EXPECT_EQ(bar.SecRef(), "Z145/16"); // the first enabled section of the default range
    EXPECT_EQ(bar.SecDepth(), 145);
    // -1 is the starting value for a position not chosen yet, as with the strut position of the
    // beam below.
    EXPECT_EQ(bar.RestraintPos(), -1);
    ASSERT_EQ(bar.PhaseQtys().Count(), 2);
    EXPECT_EQ(bar.PhaseQtys().Item(2).PhaseRef(), "P2");
    const clsEBSection& beam = eavesBeams().Add();
    EXPECT_EQ(beam.SecRef(), "E185/140");
    EXPECT_EQ(beam.StrutPos(), -1);
    EXPECT_EQ(beam.PhaseQtys().Count(), 2);
}

TEST_F(TorvaneModel, EndAllowancesLengthsAndWeights) {
    // Without fire slots both ends lose 5, whatever the overhang code. With them an end loses 20,
    // or 5 where it overhangs: code 1 is the left end, 2 the right and 3 both. Codes outside 0 to
    // 3 give no allowance at all.
    const struct {
        bool fireSlots;
        qint16 overhang;
        qint32 left, right;
    } cases[] = {{false, 0, 5, 5}, {false, 4, 5, 5}, {true, 0, 20, 20}, {true, 1, 5, 20},
                 {true, 2, 20, 5}, {true, 3, 5, 5},  {true, 4, 0, 0},   {true, -1, 0, 0}};
    clsTVSection& bar = torvanes().Add();
    bar.setDatum_LOH(500);
    bar.setDatum_1t2(4000);
    for (const auto& c : cases) {
        bar.setFireSlots(c.fireSlots);
        bar.setOverhang(c.overhang);
        EXPECT_EQ(bar.LeftAllowance(), c.left) << c.fireSlots << " " << c.overhang;
        EXPECT_EQ(bar.RightAllowance(), c.right) << c.fireSlots << " " << c.overhang;
        EXPECT_EQ(bar.Length_mm(), 4500 - c.left - c.right);
    }
    bar.setFireSlots(true);
    bar.setOverhang(1);
    EXPECT_EQ(bar.Span(), 4500);
    // 4500 less 5 at the overhanging left end and 20 at the right.
    EXPECT_EQ(bar.Length_mm(), 4475);
    EXPECT_DOUBLE_EQ(bar.Weight(), 4.475 * 3.75);
    bar.setSecRef("Z999/99");
    EXPECT_DOUBLE_EQ(bar.Weight(), 0.0); // a section the catalogue lacks weighs nothing
    EXPECT_EQ(bar.SecDepth(), 0);

    clsTVSection& fresh = torvanes().Add();
    // A bar with no spans yet has a length below zero, 0 less two allowances of 5, and its weight
    // follows. The model doesn't clamp either, so totals can include a small negative amount.
    EXPECT_EQ(fresh.Length_mm(), -10);
    EXPECT_DOUBLE_EQ(fresh.Weight(), -0.01 * 3.75);
    fresh.setDatum_1t2(2147483647);
    fresh.setDatum_ROH(1);
    // The sum of the datums goes one past the largest 32-bit number, and raises an error instead
    // of wrapping to a negative span.
    EXPECT_THROW(fresh.Span(), vb::Error);

    clsEBSection& beam = eavesBeams().Add();
    beam.setSecRef("E265/200");
    beam.setSpan(6010);
    // An eaves beam loses a flat 10 from its span.
    EXPECT_EQ(beam.Length_mm(), 6000);
    EXPECT_DOUBLE_EQ(beam.Weight(), 6 * 7.57);
    beam.setSecRef("E265/201");
    EXPECT_DOUBLE_EQ(beam.Weight(), 0.0);
    EXPECT_TRUE(clsEavesBeams::Valid_SecRef("E215/170"));
    EXPECT_FALSE(clsEavesBeams::Valid_SecRef("e215/170"));
}

// Datums 1 and 2 are the ends of the first span and go together. Span type 1 adds datum 3 and type
// 2 adds datum 4 as well. The overhang code decides the outer datums alone: 1 for the left, 2 for
// the right, 3 for both. Codes out of range switch them off.
TEST_F(TorvaneModel, DatumFlagsFollowTheCodes) {
    clsTVSection& bar = torvanes().Add();
    const struct {
        qint16 spanType, overhang;
        bool loh, d1, d3, d4, roh;
    } cases[] = {{0, 0, false, true, false, false, false},  {1, 1, true, true, true, false, false},
                 {2, 2, false, true, true, true, true},     {2, 3, true, true, true, true, true},
                 {3, 4, false, false, false, false, false}, {-1, -1, false, false, false, false, false}};
    for (const auto& c : cases) {
        bar.setSpanType(c.spanType);
        bar.setOverhang(c.overhang);
        EXPECT_EQ(bar.DatumLOH(), c.loh);
        EXPECT_EQ(bar.Datum1(), c.d1);
        EXPECT_EQ(bar.Datum2(), c.d1);
        EXPECT_EQ(bar.Datum3(), c.d3);
        EXPECT_EQ(bar.Datum4(), c.d4);
        EXPECT_EQ(bar.DatumROH(), c.roh);
    }
}

// The order of the checks matters, because asking a beam for its weight by phase changes its
// quantity, and the project total at the end depends on that.
TEST_F(TorvaneModel, WeightsAddUpByQuantityAndPhase) {
    addPhases({"P1", "P2"});
    clsTVSection& bar = torvanes().Add();
    bar.setDatum_1t2(2010); // 2000 finished
    bar.setQty(3);
    // Two of the three bars are put in P1 and none in P2, so the rows don't add up to the bar's
    // quantity.
    bar.PhaseQtys().Item(1).setQty(2);
    clsEBSection& beam = eavesBeams().Add();
    beam.setSecRef("E185/140");
    beam.setSpan(1010);
    beam.setQty(7);
    beam.PhaseQtys().Item(2).setQty(4);
    EXPECT_DOUBLE_EQ(torvanes().Weight(), 3 * 2 * 3.75);
    EXPECT_DOUBLE_EQ(torvanes().WeightByPhase("P1"), 2 * 2 * 3.75);
    // Asked before WeightByPhase, so the beam still counts as 7.
    EXPECT_DOUBLE_EQ(eavesBeams().Weight(), 7 * 4.46);
    EXPECT_DOUBLE_EQ(eavesBeams().WeightByPhase("P1"), 0.0);
    EXPECT_EQ(beam.Qty(), 4); // asking an eaves beam by phase makes its quantity the rows' total
    EXPECT_EQ(bar.Qty(), 3);  // a Torvane bar keeps its own
    // The beam now weighs in at 4 and no longer at 7.
    EXPECT_DOUBLE_EQ(Project().Weight(), 3 * 2 * 3.75 + 4 * 4.46);
}

TEST_F(TorvaneModel, PhaseUpkeepKeepsQuantitiesInLine) {
    addPhases({"P1"});
    clsTVSection& one = torvanes().Add();
    one.setQty(5);
    one.setRevCode("B");
    one.PhaseQtys().Item(1).setQty(3);
    torvanes().PhaseUpdate("P1", "P1A"); // one row whose total differs: it takes the bar's values
    EXPECT_EQ(one.PhaseQtys().Item(1).PhaseRef(), "P1A");
    EXPECT_EQ(one.PhaseQtys().Item(1).Qty(), 5);
    EXPECT_EQ(one.PhaseQtys().Item(1).RevCode(), "B");
    torvanes().PhaseAdd("P2");
    // The rows are now 5 and 4. Deleting P1A further down leaves 4, and the bar's quantity follows
    // the rows that remain.
    one.PhaseQtys().Item(2).setQty(4);
    torvanes().PhaseUpdate("P2", "P2A"); // two rows: only renamed
    EXPECT_EQ(one.PhaseQtys().Item(2).Qty(), 4);
    torvanes().PhaseDelete("P1A");
    EXPECT_EQ(one.Qty(), 4);
    // An unknown phase is passed over without an error or a change of quantity.
    torvanes().PhaseDelete("none");
    EXPECT_EQ(one.Qty(), 4);
    // Dropping all rows at once keeps the bar's quantity, unlike deleting them phase by phase.
    torvanes().ClearPhaseQtys();
    EXPECT_EQ(one.PhaseQtys().Count(), 0);
    EXPECT_EQ(one.Qty(), 4);

    clsEBSection& beam = eavesBeams().Add();
    beam.setQty(5);
    // The beam got a row for the phase still in the project when it was added, so that is cleared
    // to leave P9 as its single row.
    beam.PhaseQtys().Clear();
    beam.PhaseQtys().Add(QString("P9")).setQty(3);
    eavesBeams().PhaseUpdate("P9", "P10");
    EXPECT_EQ(beam.PhaseQtys().Item(1).Qty(), 5);
    eavesBeams().PhaseDelete("P10");
    // With its last row deleted the beam has a total of 0, and its quantity goes with it.
    EXPECT_EQ(beam.Qty(), 0);
}

TEST_F(TorvaneModel, CopiesAreIndependent) {
    clsTVSection& bar = torvanes().Add();
    bar.setMark("B1");
    bar.setNotes_2("note");
    bar.setRestraints(4);
    bar.Holes().Add(clsTVHoles::NewHole{.ID = QString("CH_1"), .Dimension = 50});
    const auto copy = bar.Clone();
    EXPECT_EQ(copy->ID(), bar.ID());
    EXPECT_EQ(copy->Notes_2(), "note");
    EXPECT_EQ(copy->Restraints(), 4);
    copy->setID("other"); // only the first ID sticks
    EXPECT_EQ(copy->ID(), bar.ID());
    // The holes are copied too and not shared, so changing or adding one in the copy leaves the
    // bar's own list alone.
    copy->Holes().Item("ch_1").setDimension(60);
    copy->Holes().Add();
    EXPECT_EQ(bar.Holes().Item(1).Dimension(), 50);
    EXPECT_EQ(bar.Holes().Count(), 1);

    clsEBSection& beam = eavesBeams().Add();
    beam.setStrutPos(3); // stored as given, with no sound from the model
    beam.Holes().Add();
    const auto beamCopy = beam.Clone();
    EXPECT_EQ(beamCopy->StrutPos(), 3);
    beamCopy->Holes().Item(1).setDimension(9);
    EXPECT_EQ(beam.Holes().Item(1).Dimension(), 0);
}

// The hole list numbers like the bar list, skipping H1 when it is taken and going on at H3 after
// Clear. IDs of another form, such as CH_1, don't touch the counter.
TEST_F(TorvaneModel, HolesNumberLookUpAndShift) {
    clsTVHoles holes;
    const clsTVHole& first = holes.Add();
    EXPECT_EQ(first.ID(), "H0");
    EXPECT_EQ(first.Datum(), 2);
    EXPECT_EQ(first.LeftOrRight(), 1);
    EXPECT_EQ(first.HoleType(), 2); // the catalogue's first group a user may pick
    holes.Add(clsTVHoles::NewHole{.ID = QString("H1")});
    EXPECT_EQ(holes.Add().ID(), "H2");
    holes.Add(clsTVHoles::NewHole{.ID = QString("CH_1")});
    EXPECT_EQ(holes.IndexByKey("CH_1"), 4);
    // IndexByKey compares by exact case although the collection's keys ignore it, so ch_1 is not
    // found here while Add refuses it as a duplicate. Test the result against Count, not against
    // 0.
    EXPECT_EQ(holes.IndexByKey("ch_1"), 5); // exact, Count + 1 when not found
    EXPECT_TRUE(holes.ItemAlreadyExists("ch_1"));
    EXPECT_THROW(holes.Add(clsTVHoles::NewHole{.ID = QString("ch_1")}), CollectionError);
    // An empty list also answers Count + 1, which is 1 and looks like a valid position.
    EXPECT_EQ(clsTVHoles().IndexByKey("H0"), 1);
    holes.Clear();
    EXPECT_EQ(holes.Add().ID(), "H3");

    clsTVHole& h = holes.Item(1);
    h.setDimension(475);
    // Side 0 measures to the left of the datum and gives a negative shift, side 1 to the right;
    // any other code gives no shift.
    for (const auto& [side, shift] : {std::pair{0, -475}, {1, 475}, {2, 0}}) {
        h.setLeftOrRight(qint16(side));
        EXPECT_EQ(h.DimShift(), shift);
    }
    EXPECT_EQ(clsTVHoles::DatumPosition(1, 500, 6000, 4000, 3000, 200), 0);
    EXPECT_EQ(clsTVHoles::DatumPosition(2, 500, 6000, 4000, 3000, 200), 500);
    // Positions add up from the left end: 500 of overhang, then spans of 6000 and 4000, put datum
    // 4 at 10500. Datum 6 adds the last span and the right overhang for 13700. Datum 1 is the left
    // end itself, and a number past 6 also gives 0.
    EXPECT_EQ(clsTVHoles::DatumPosition(4, 500, 6000, 4000, 3000, 200), 10500);
    EXPECT_EQ(clsTVHoles::DatumPosition(6, 500, 6000, 4000, 3000, 200), 13700);
    EXPECT_EQ(clsTVHoles::DatumPosition(7, 500, 6000, 4000, 3000, 200), 0);

    clsEBHoles eb;
    clsEBHole& e = eb.Add();
    EXPECT_EQ(e.ID(), "H0");
    EXPECT_EQ(e.HoleDiam(), 0);
    e.setDatum(3);
    e.setLeftOrRight(0);
    e.setDimension(50);
    // Datum 3 of a beam is the far end of its span, so 50 to the left of it is 5950.
    EXPECT_EQ(e.Position(6000), 5950);
    e.setLeftOrRight(2);
    EXPECT_EQ(e.DimShift(), 0);
}

TEST_F(TorvaneModel, ReadingWeightsWritesNothingToTheLog) {
    // Reports read every bar's weight; the log stays as it was.
    const QString path = clsErrorLog().PathToErrorLog();
    // Any log from an earlier run is removed first, so that a file found at the end can only have
    // been written by this test.
    QFile::remove(path);
    for (int i = 0; i < 3; ++i) {
        clsTVSection& bar = torvanes().Add();
        bar.setDatum_1t2(3000);
        bar.setQty(2);
        eavesBeams().Add().setSpan(4000);
    }
    // Weights are read through the project and straight from a bar, with the catalogue lookups
    // that each needs.
    EXPECT_GT(Project().Weight(), 0.0);
    EXPECT_GT(torvanes().Item(1).Weight(), 0.0);
    EXPECT_FALSE(QFile::exists(path));
}
