// The project's Selvac bars: IDs, lookups, assembly questions, weights, phases, cloning.
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "framework/KeyedCollection.h"
#include "SelvacTestProject.h"

#include <gtest/gtest.h>

using namespace selvactest;

// Each test works on the bars of a new project, so the first ID handed out is SV0. The helper
// bar() adds a bar with an assembly mark and a bar mark and returns a reference to the bar in the
// collection itself; tests set its lengths, holes and rows through that reference, even after
// adding further bars.
class SelvacCollection : public ::testing::Test {
protected:
    void SetUp() override {
        useTestCatalogues();
        newProject();
    }
    clsSVSection& bar(const char* assemblyMark, const char* mark) {
        clsSelvacs::NewBar v;
        v.assembly = QString::fromLatin1(assemblyMark);
        v.mark = QString::fromLatin1(mark);
        return bars().Add(std::move(v));
    }
};

TEST_F(SelvacCollection, IdsOnlyGrow) {
    clsSelvacs& list = bars();
    EXPECT_EQ(list.Add().ID(), "SV0");
    EXPECT_EQ(list.Add().ID(), "SV1");
    EXPECT_EQ(list.Add().ID(), "SV2");
    list.Remove("SV1");
    EXPECT_EQ(list.Add().ID(), "SV3");
    list.Clear();
    EXPECT_EQ(list.Add().ID(), "SV4");
    // SV5 is just the ID the counter would give next, so adding it must push the counter on to
    // SV6; a counter that ignored given IDs would offer SV5 a second time.
    clsSelvacs::NewBar given;
    given.ID = QString("SV5");
    list.Add(std::move(given));
    EXPECT_EQ(list.Add().ID(), "SV6");
    list.setNextID("SV", "SV12");
    EXPECT_EQ(list.NextID("SV"), "SV12");
    EXPECT_TRUE(list.ItemAlreadyExists("sv4"));
    EXPECT_FALSE(list.ItemAlreadyExists(0));
    EXPECT_FALSE(list.ItemAlreadyExists(list.Count() + 1));
    // IDs match in any case, so sv5 is a duplicate: the add throws, and the three bars SV4, SV5
    // and SV6 stay as they were.
    clsSelvacs::NewBar again;
    again.ID = QString("sv5");
    EXPECT_THROW(list.Add(std::move(again)), CollectionError);
    EXPECT_EQ(list.Count(), 3);
}

// Moving a collection takes its bars, their order and its ID counter along.
TEST_F(SelvacCollection, AMovedCollectionKeepsItsBarsAndItsIdCounter) {
    clsSelvacs from;
    from.Add().setMark("B1");
    from.Add().setMark("B2");
    clsSelvacs to(std::move(from));
    ASSERT_EQ(to.Count(), 2);
    EXPECT_EQ(to.Item(1).mark(), "B1");
    EXPECT_EQ(to.Item("SV1").mark(), "B2");
    clsSelvacs back;
    back = std::move(to);
    EXPECT_EQ(back.Count(), 2);
    // SV2 follows SV0 and SV1, so the counter survived both the move construction and the move
    // assignment.
    EXPECT_EQ(back.Add().ID(), "SV2");
}

TEST_F(SelvacCollection, AddConvertsWhatItIsGiven) {
    clsSelvacs::NewBar v;
    // Loose values are converted on the way in: a text gives its leading number, here 12, and a
    // text without one gives 0.
    v.Qty = QString("12 pcs");
    v.Datum_1t2 = QString("abc");
    // Read day first: 12 March, not 3 December.
    v.revised = QString("12/03/2004 10:15:00");
    v.Compound = QString("True");
    v.NotchLeft_Type = qint32(2);
    v.RestraintPos = qint32(1);
    const clsSVSection& b = bars().Add(std::move(v));
    EXPECT_EQ(b.Qty(), 12);
    EXPECT_EQ(b.Datum_1t2(), 0);
    EXPECT_EQ(b.revised(), QDateTime(QDate(2004, 3, 12), QTime(10, 15)));
    EXPECT_TRUE(b.Compound());
    EXPECT_EQ(b.NotchLeft_Type(), 2);
    EXPECT_EQ(b.RestraintPos(), 1);
    EXPECT_EQ(b.SecRef(), "T145"); // not given: the new bar's
}

TEST_F(SelvacCollection, MarkLookupsCompareBarMarksExactlyAndAssemblyMarksLoosely) {
    bar("A1", "b1");
    bar("A1", "B1 ");
    bar(" a1", "B1");
    bar("", "B2");
    bar("  ", "B3");
    clsSelvacs& list = bars();
    // Only the third bar matches: b1 differs in case and the second mark ends in a blank. Indexes
    // count from 1, and 0 means not found.
    EXPECT_EQ(list.IndexByMark("B1"), 3);
    EXPECT_EQ(list.IndexByMark("b2"), 0);
    EXPECT_EQ(list.IndexByBothMarks("A1", "B1"), 3);
    EXPECT_EQ(list.IndexByBothMarks("A1", "B2"), 0);
    EXPECT_EQ(list.IndexByAssemblyMark("A1 "), 1);
    EXPECT_EQ(list.AssemblyMarkCount(" A1"), 3);
    EXPECT_EQ(list.AssemblyMarkCount(""), 2);
}

TEST_F(SelvacCollection, AssemblyQuestions) {
    clsSelvacs& list = bars();
    EXPECT_TRUE(list.AssemblyMarks().isEmpty());
    addAssembly("A1", 2);
    addAssembly("A2", 0);
    EXPECT_EQ(list.AssemblyMarks(), (QStringList{"A1", "A2"}));

    // The flag tells a missing assembly from one whose quantity is 0, as the return value is 0 for
    // both.
    bool found = false;
    EXPECT_EQ(list.AssemblyQty("A9", found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(list.AssemblyQty("a1", found), 2);
    EXPECT_TRUE(found);

    // A blank mark is ignored and an unknown mark adds an assembly. The flag reports a changed
    // quantity, not an added assembly: A3 comes in at 0 and leaves it false, A4 comes in at 3 and
    // sets it.
    bool updated = false;
    list.UpdateAssemblyQty("  ", 3, updated);
    EXPECT_EQ(assemblies().Count(), 2);
    list.UpdateAssemblyQty("A3", 0, updated);
    EXPECT_TRUE(assemblies().KeyExists("A3"));
    EXPECT_FALSE(updated);
    list.UpdateAssemblyQty("A4", 3, updated);
    EXPECT_EQ(assemblies().Item("A4").Quantity(), 3);
    EXPECT_TRUE(updated);
    updated = false;
    list.UpdateAssemblyQty("a4", 3, updated);
    EXPECT_FALSE(updated);
    EXPECT_EQ(assemblies().Count(), 4);
}

TEST_F(SelvacCollection, AddWithAnAssemblyQuantityChangesOnlyAnExistingAssembly) {
    clsSelvacs::NewBar v;
    v.assembly = QString("A1");
    v.AssemblyQty = qint32(4);
    bars().Add(std::move(v));
    EXPECT_FALSE(assemblies().KeyExists("A1"));

    addAssembly("A1", 2);
    clsSelvacs::NewBar w;
    w.assembly = QString("A1");
    w.AssemblyQty = QString("4");
    bars().Add(std::move(w));
    EXPECT_EQ(assemblies().Item("A1").Quantity(), 4);
}

TEST_F(SelvacCollection, AssemblyConnectionCountAddsTheAssemblysBars) {
    addAssembly("A1", 2);
    for (const char* mark : {"B1", "B2"}) {
        clsSVSection& b = bar("A1", mark);
        b.setQty(1);
        b.Holes().Add(clsSVHoles::NewHole{.Position = 9, .HQFCode = QString("14")});
    }
    bar("A2", "B3").Holes().Add(clsSVHoles::NewHole{.HQFCode = QString("14")});
    // A 14 at position 9 counts as two connections, times bar quantity 1 and assembly quantity 2:
    // 4 for each of the two bars, 8 in all. The bar in A2 stays out.
    EXPECT_EQ(bars().AssemblyConnectionCount("a1"), 2 * (2 * 1 * 2));
}

TEST_F(SelvacCollection, WeightsAddUpByQuantityOrPhase) {
    clsSVSection& a = bar("", "B1");
    a.setDatum_1t2(4200); // 10.5 kg at 2.5 kg/m
    a.setQty(2);
    clsSVSection& b = bar("", "B2");
    b.setDatum_1t2(1600); // 4 kg
    b.setQty(3);
    EXPECT_DOUBLE_EQ(bars().Weight(), 33.0);

    a.PhaseQtys().Add(clsPhaseQtys::NewRow{.PhaseRef = QString("P1"), .Qty = qint16(1)});
    b.PhaseQtys().Add(clsPhaseQtys::NewRow{.PhaseRef = QString("P1"), .Qty = qint16(2)});
    b.PhaseQtys().Add(clsPhaseQtys::NewRow{.PhaseRef = QString("P2"), .Qty = qint16(1)});
    // Phase weights use the row quantities, not the bar's own: 1 x 10.5 + 2 x 4 = 18.5. The row
    // for P2 stays out.
    EXPECT_DOUBLE_EQ(bars().WeightByPhase("P1"), 18.5);
    // Weighing stamps nothing as exported.
    EXPECT_EQ(a.PhaseQtys().Item(1).ExtCode(), "");
    EXPECT_FALSE(a.PhaseQtys().Item(1).extracted() > a.PhaseQtys().Item(1).revised());

    bars().ClearPhaseQtys();
    EXPECT_EQ(b.PhaseQtys().Count(), 0);
    // Clearing the rows leaves the bar's quantity alone, unlike PhaseDelete, which sets it from
    // the rows left.
    EXPECT_EQ(b.Qty(), 3);
}

TEST_F(SelvacCollection, CloneCopiesBarsKeysOrderAndCounter) {
    bar("A1", "B1");
    bar("", "B2");
    bars().Remove(1);
    const std::unique_ptr<clsSelvacs> copy = bars().Clone();
    ASSERT_EQ(copy->Count(), 1);
    // The remaining bar is now first but keeps its key SV1, and the copied counter goes on to SV2.
    EXPECT_EQ(copy->Item("SV1").mark(), "B2");
    copy->Item(1).setMark("X");
    EXPECT_EQ(bars().Item(1).mark(), "B2");
    EXPECT_EQ(copy->Add().ID(), "SV2");
}
