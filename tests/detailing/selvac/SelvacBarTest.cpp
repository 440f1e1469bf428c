// One Selvac bar: its defaults, derived lengths and weight, the catalogue
// reads, its assembly quantity and connections, cloning and phase upkeep.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacProject.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "SelvacTestProject.h"

#include <gtest/gtest.h>

using namespace selvactest;

// Runs its tests against freshly installed test catalogues and a new open project, because a bar
// reads its default range, section and weight from the catalogues and its phases from the project.
// One test below installs a sections catalogue of its own, which the setup of the next test
// replaces.
class SelvacBar : public ::testing::Test {
protected:
    void SetUp() override {
        useTestCatalogues();
        newProject();
    }
};

// The phases go in before any bar, since the rows are made when a bar is added: two phases give
// two rows, numbered from 1, with quantity 0.
TEST_F(SelvacBar, NewBarTakesTheCataloguesDefaultsAndARowPerPhaseOfItsProject) {
    Project().Phases().Add(clsPhases::NewPhase{std::nullopt, QString("P1")});
    Project().Phases().Add(clsPhases::NewPhase{std::nullopt, QString("P2")});
    const clsSVSection loose;
    EXPECT_EQ(loose.SecRange(), "Main");
    EXPECT_EQ(loose.SecRef(), "T145");
    EXPECT_EQ(loose.RestraintPos(), -1);
    EXPECT_EQ(loose.Holes().Count(), 0);
    EXPECT_EQ(loose.ID(), "");
    // A bar that belongs to no project has no phase to follow.
    EXPECT_EQ(loose.PhaseQtys().Count(), 0);

    const clsSVSection& bar = bars().Add();
    ASSERT_EQ(bar.PhaseQtys().Count(), 2);
    EXPECT_EQ(bar.PhaseQtys().Item(2).PhaseRef(), "P2");
    EXPECT_EQ(bar.PhaseQtys().Item(2).Qty(), 0);

    // A project other than the open one (an import built aside) gives its own phases.
    clsProject aside;
    aside.Phases().Add(clsPhases::NewPhase{std::nullopt, QString("Q1")});
    // The collection is found through the project handed over, so this bar gets the one row Q1 and
    // neither P1 nor P2 of the open project.
    const clsSVSection& asideBar = SelvacProject::selvacs(aside).Add();
    ASSERT_EQ(asideBar.PhaseQtys().Count(), 1);
    EXPECT_EQ(asideBar.PhaseQtys().Item(1).PhaseRef(), "Q1");
}

TEST_F(SelvacBar, NewBarInARangeForAssembliesOnlyTakesTheAssembledList) {
    // Range R is the default, yet both its sections are marked single='false', so it offers
    // nothing for a single bar. The new bar must fall back on the assembled sections and take the
    // first, S1.
    const QByteArray xml =
        "<Sections><SelvacSections defaultRange='R'><Range name='R'/>"
        "<Section reference='S1' range='R' single='false'/><Section reference='S2' range='R' single='false'/>"
        "</SelvacSections></Sections>";
    Catalogues::setSections(std::shared_ptr<Sections>(Sections::fromXml(xml, "x")));
    EXPECT_EQ(clsSVSection().SecRef(), "S1");
}

TEST_F(SelvacBar, IdIsSetOnce) {
    clsSVSection bar;
    bar.setID("SV3");
    bar.setID("SV4");
    EXPECT_EQ(bar.ID(), "SV3");
}

TEST_F(SelvacBar, SegmentLengthsDefaultTo1000WhileTheBarHasNoLength) {
    // A row gives the two codes, the five stored lengths, then the five expected segments and
    // their sum. With nothing stored, each segment the codes call for counts as 1000: span type 1
    // with overhang 2 uses 1-2, 2-3 and the right overhang, so 3000. One stored length turns this
    // off for the whole bar: with 4000 in 1-2, the unset 2-3 reads 0.
    struct Case {
        qint16 spanType, overhang;
        qint32 loh, d12, d23, d34, roh; // stored
        qint32 e_loh, e_12, e_23, e_34, e_roh, e_span;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 1000, 0, 0, 0, 1000},
        {2, 3, 0, 0, 0, 0, 0, 1000, 1000, 1000, 1000, 1000, 5000},
        {1, 1, 0, 0, 0, 0, 0, 1000, 1000, 1000, 0, 0, 3000},
        {1, 2, 0, 0, 0, 0, 0, 0, 1000, 1000, 0, 1000, 3000},
        {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // unknown span type
        {0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // unknown overhang
        {1, 0, 0, 4000, 0, 0, 0, 0, 4000, 0, 0, 0, 4000}, // a length entered: stored values
        {0, 0, 0, 4000, 3000, 0, 0, 0, 4000, 3000, 0, 0, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spanType << "/" << c.overhang << "/" << c.d12);
        clsSVSection bar;
        bar.setSpanType(c.spanType);
        bar.setOverhang(c.overhang);
        bar.setDatum_LOH(c.loh);
        bar.setDatum_1t2(c.d12);
        bar.setDatum_2t3(c.d23);
        bar.setDatum_3t4(c.d34);
        bar.setDatum_ROH(c.roh);
        EXPECT_EQ(bar.Datum_LOH_0To1K(), c.e_loh);
        EXPECT_EQ(bar.Datum_1t2_0To1K(), c.e_12);
        EXPECT_EQ(bar.Datum_2t3_0To1K(), c.e_23);
        EXPECT_EQ(bar.Datum_3t4_0To1K(), c.e_34);
        EXPECT_EQ(bar.Datum_ROH_0To1K(), c.e_roh);
        EXPECT_EQ(bar.Span_0To1K(), c.e_span);
    }
}

TEST_F(SelvacBar, DatumFlagsFollowTheCodes) {
    clsSVSection bar;
    bar.setSpanType(0);
    bar.setDatum_2t3(3000);
    EXPECT_TRUE(bar.Datum2());
    EXPECT_FALSE(bar.Datum3());
    EXPECT_EQ(bar.Span(), 3000); // a span no longer in use still counts
    bar.setSpanType(2);
    EXPECT_TRUE(bar.Datum4());
    // An unknown span type has not even a first datum. The overhang flags are read next with the
    // type still 5, and the right one is true, so they follow the overhang code alone.
    bar.setSpanType(5);
    EXPECT_FALSE(bar.Datum1());
    bar.setOverhang(2);
    EXPECT_FALSE(bar.DatumLOH());
    EXPECT_TRUE(bar.DatumROH());
}

TEST_F(SelvacBar, EndAllowancesShortenTheFinishedLength) {
    // Cleat or sleeve holes take 5 off each end. Fire slots with cleat holes take 20 at an end
    // without an overhang: overhang 1 gives 5 and 20, so 6000 becomes 5975. Fire slots alone take
    // nothing, nor do they with an unknown overhang code. A compound bar, a formed end or a notch
    // clears the allowance at both ends, even when only one end is worked.
    struct Case {
        bool cleat;
        qint16 sleeve;
        bool fire;
        qint16 overhang;
        bool compound;
        qint16 crimpLeft, notchRight;
        qint32 left, right;
    };
    const Case cases[] = {
        {true, 0, false, 0, false, 0, 0, 5, 5}, {true, 0, true, 0, false, 0, 0, 20, 20},
        {true, 0, true, 1, false, 0, 0, 5, 20}, {true, 0, true, 2, false, 0, 0, 20, 5},
        {true, 0, true, 3, false, 0, 0, 5, 5},  {true, 0, true, 7, false, 0, 0, 0, 0},
        {false, 0, true, 0, false, 0, 0, 0, 0}, {false, 2, false, 0, false, 0, 0, 5, 5},
        {true, 0, false, 0, true, 0, 0, 0, 0},  {true, 0, false, 0, false, 1, 0, 0, 0},
        {true, 0, false, 0, false, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        clsSVSection bar;
        bar.setDatum_1t2(6000);
        bar.setCleatHoles(c.cleat);
        bar.setSleeveHoles(c.sleeve);
        bar.setFireSlots(c.fire);
        bar.setOverhang(c.overhang);
        bar.setCompound(c.compound);
        bar.setCrimpendLeft(c.crimpLeft);
        bar.setNotchRight_Type(c.notchRight);
        EXPECT_EQ(bar.LeftAllowance(), c.left);
        EXPECT_EQ(bar.RightAllowance(), c.right);
        EXPECT_EQ(bar.Length_mm(), 6000 - c.left - c.right);
    }
}

TEST_F(SelvacBar, WeightIsTheFinishedLengthTimesWeightPerMetre) {
    clsSVSection bar;
    bar.setDatum_1t2(6000);
    bar.setCleatHoles(true);
    // 5 mm come off each end, so 5990 mm at 2.5 kg per metre give 14.975.
    EXPECT_DOUBLE_EQ(bar.Weight(), 14.975);
    // An unknown or empty reference weighs nothing instead of throwing.
    bar.setSecRef("NOPE");
    EXPECT_DOUBLE_EQ(bar.Weight(), 0.0);
    bar.setSecRef("");
    EXPECT_DOUBLE_EQ(bar.Weight(), 0.0);
}

TEST_F(SelvacBar, CatalogueReadsOfTheBar) {
    clsSVSection bar;
    bar.setSecRef("T145");
    bar.setCrimpendLeft_Depth(120);
    bar.setCrimpendRight_Depth(140);
    EXPECT_EQ(bar.WebDepth(), 145);
    EXPECT_EQ(bar.FlangeDepth(), 65);
    EXPECT_DOUBLE_EQ(bar.Thickness(), 1.6);
    EXPECT_EQ(bar.SectionLine(), "Light");
    EXPECT_EQ(bar.CrimpendDepth(), 140);
    EXPECT_EQ(bar.WizardReference(), "T145");
    bar.setSecRef("Q4");
    EXPECT_EQ(bar.SectionLine(), "");
    // An empty reference yields blanks and zeros without an error, while the single blank further
    // down is looked up as a reference and throws.
    bar.setSecRef("");
    EXPECT_EQ(bar.SectionLine(), "");
    EXPECT_EQ(bar.WebDepth(), 0);
    EXPECT_EQ(bar.FlangeDepth(), 0);
    bar.setSecRef(" ");
    EXPECT_THROW(bar.WebDepth(), CatalogueError); // blanks are not blank
    bar.setCrimpendLeft(2);
    EXPECT_TRUE(bar.LeftCrimpendOut());
    EXPECT_TRUE(bar.RightCrimpendNone());
}

TEST_F(SelvacBar, AssemblyQuantityLivesInTheAssembly) {
    // The quantity is looked up in the assembly on each read, so this bar, made first, sees the 2
    // as soon as the assembly exists, and a write through the bar changes the assembly itself.
    clsSVSection bar;
    bar.setAssembly("A1");
    EXPECT_EQ(bar.AssemblyQty(), 0);
    bar.setAssemblyQty(5); // no assembly: nothing happens
    EXPECT_FALSE(assemblies().KeyExists("A1"));

    addAssembly("a1", 2);
    EXPECT_EQ(bar.AssemblyQty(), 2);
    bar.setAssembly(" A1 "); // trimmed, any case
    bar.setAssemblyQty(7);
    EXPECT_EQ(assemblies().Item("A1").Quantity(), 7);
    EXPECT_EQ(assemblies().Item("A1").Reference(), "a1"); // stored as typed
}

TEST_F(SelvacBar, ConnectionCountMultipliesHolesQuantityAndAssemblyQuantity) {
    clsSVSection bar;
    bar.setQty(3);
    // At position 10 this hole counts as four connections and the WB hole adds none. Four times
    // quantity 3 times assembly quantity 2 make 24; a missing assembly makes the product 0.
    bar.Holes().Add(clsSVHoles::NewHole{.Position = 10, .HQFCode = QString("14")});
    bar.Holes().Add(clsSVHoles::NewHole{.Position = 0, .HQFCode = QString("WB")}); // not a connection
    EXPECT_EQ(bar.ConnectionCount(), 0);                                           // outside any assembly
    bar.setAssembly("A1");
    addAssembly("A1", 2);
    EXPECT_EQ(bar.ConnectionCount(), 4 * 3 * 2);
}

TEST_F(SelvacBar, CloneIsIndependentAndKeepsTheId) {
    clsSVSection bar;
    bar.setID("SV9");
    bar.setMark("B1");
    bar.setNotch_Length_4(33);
    bar.Holes().Add(clsSVHoles::NewHole{.HQFCode = QString("14")});
    bar.PhaseQtys().Add(QString("P1"));
    const std::unique_ptr<clsSVSection> copy = bar.Clone();
    EXPECT_EQ(copy->ID(), "SV9");
    EXPECT_EQ(copy->mark(), "B1");
    EXPECT_EQ(copy->Notch_Length_4(), 33);
    copy->Holes().Remove(1);
    copy->PhaseQtys().Item(1).setQty(4);
    EXPECT_EQ(bar.Holes().Count(), 1);
    EXPECT_EQ(bar.PhaseQtys().Item(1).Qty(), 0);

    clsSVHoles other;
    other.Add(clsSVHoles::NewHole{.ID = QString("X1")});
    // The list is moved in and takes the place of the bar's holes, so other is not to be read
    // afterwards.
    bar.setBuffer_SVHoles(std::move(other));
    EXPECT_EQ(bar.Holes().Item(1).ID(), "X1");
}

TEST_F(SelvacBar, PhaseChangesKeepTheRowsAndTheQuantityInStep) {
    clsSVSection bar;
    bar.setQty(12);
    bar.setRevCode("B");
    bar.PhaseQtys().Add(QString("P1"));
    // With a single row the rename also copies the bar's quantity and revision into it: the row's
    // 0 becomes 12, with revision B. With two rows, as below, only the name changes.
    bar.PhaseUpdate("P1", "P9");
    ASSERT_EQ(bar.PhaseQtys().Count(), 1);
    EXPECT_EQ(bar.PhaseQtys().Item(1).PhaseRef(), "P9");
    EXPECT_EQ(bar.PhaseQtys().Item(1).Qty(), 12);
    EXPECT_EQ(bar.PhaseQtys().Item(1).RevCode(), "B");

    bar.PhaseAdd("P2");
    bar.PhaseQtys().Item(2).setQty(3);
    bar.PhaseUpdate("P2", "P3"); // two rows: nothing copied
    EXPECT_EQ(bar.PhaseQtys().Item(2).Qty(), 3);

    // After a delete the bar takes its quantity from the rows left: the 12 goes with P9, leaving
    // the 3 of P3, and with no rows left it is 0.
    bar.PhaseDelete("P9");
    EXPECT_EQ(bar.Qty(), 3);
    bar.PhaseDelete("P3");
    EXPECT_EQ(bar.Qty(), 0);
}
