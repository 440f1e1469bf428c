// The project root: caption, phased switch, weights and the reconciliation of
// every mark's quantity rows with a new phase list.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/DetailingWindows.h"
#include "framework/clsSaveFile.h"
#include "QtPrinting.h"
#include "TestMarks.h"

#include <gtest/gtest.h>

namespace {

// Windows as the project sees them: records what it is told, and offers a mark
// in hand for the Torvane window and the quantity dialog's rows when asked to.
struct FakeWindows : DetailingWindows {
    QStringList log;
    TestMark* torvaneInHand = nullptr;
    clsPhaseQtys* qtyDialogRows = nullptr;
    // install hands back the windows that were in place, and the destructor puts them back. The
    // assignment holds because member initializers, including the null on previous, run before the
    // constructor body.
    FakeWindows() { previous = install(this); }
    ~FakeWindows() override { install(previous); }

    void SetAppCaption(const QString& caption) override { log << "caption " + caption; }
    // Only the Torvane slot can have a mark in hand; the other slots answer null, as a window with
    // nothing being edited.
    PhaseFollower* BufferedMark(int f) override { return f == slot::Torvanes ? torvaneInHand : nullptr; }
    // Points into the same mark that BufferedMark returns, so a change made through either one
    // shows in both.
    clsPhaseQtys* BufferedPhaseQtys(int f) override {
        return f == slot::Torvanes && torvaneInHand ? &torvaneInHand->PhaseQtys : nullptr;
    }
    void FollowPhases(int f) override { log << QString("follow %1").arg(f); }
    void SwitchPhased(int f, bool on) override { log << QString("phased %1 %2").arg(f).arg(on); }
    // Null unless a test sets it, which stands for the quantity dialog being closed.
    clsPhaseQtys* QtyEntryRows() override { return qtyDialogRows; }

    DetailingWindows* previous = nullptr;
};

class ProjectTest : public ::testing::Test {
protected:
    // Each test starts from an empty, unphased project, so the order in which tests run does not
    // matter.
    void SetUp() override { SetProject(std::make_unique<clsProject>()); }
    void TearDown() override { SetProject(nullptr); }

    // Phases with the given references, IDs P0, P1, ... in order.
    static clsPhases phasesOf(QStringList refs) {
        clsPhases list;
        for (const QString& r : refs)
            list.Add().setRef(r);
        return list;
    }
};

TEST_F(ProjectTest, CaptionFollowsNameAndContractNumber) {
    FakeWindows windows;
    const struct {
        const char* name;
        const char* contract;
        const char* caption;
    } cases[] = {
        {"", "", "Detailing Software"},
        {"  Depot  ", "", "Detailing Software - Depot"},
        {"", " C-1042 ", "Detailing Software - C-1042"},
        {" Depot", "C-1042 ", "Detailing Software - Depot, C-1042"},
        {"   ", "  ", "Detailing Software"},
    };
    for (const auto& c : cases) {
        windows.log.clear();
        Project().setProjectName(c.name);
        Project().setContractNo(c.contract);
        // Only the last entry counts: it comes after both setters, whereas an earlier one may
        // still pair the new name with the previous case's contract number.
        EXPECT_EQ(windows.log.last(), QString("caption ") + c.caption) << c.name << "|" << c.contract;
        EXPECT_EQ(Project().ProjectName(), c.name); // stored with its blanks
    }
    windows.log.clear();
    SetProject(std::make_unique<clsProject>());
    // The exact list also fixes the number of calls: putting a new project in place sets the bare
    // caption twice.
    EXPECT_EQ(windows.log, QStringList({"caption Detailing Software", "caption Detailing Software"}));
}

TEST_F(ProjectTest, PhasedSwitchReachesTheWindowsOnlyOnAChange) {
    FakeWindows windows;
    // A new project is already unphased, so this sets the value it has and nothing may be logged.
    Project().setIsPhased(false);
    EXPECT_TRUE(windows.log.isEmpty());
    Project().setIsPhased(true);
    EXPECT_EQ(windows.log, QStringList({"phased 0 1", "phased 1 1", "phased 2 1", "phased 3 1"}));
}

TEST_F(ProjectTest, DirtyMarksTheDesignFile) {
    clsSaveFile store;
    SetSaveFileObject(&store);
    Project().setDirty(false);
    EXPECT_FALSE(store.Dirty());
    Project().setDirty(true);
    EXPECT_TRUE(store.Dirty());
    // The store is local to this test, so it must be detached before it goes out of scope or the
    // global would point at a dead object.
    SetSaveFileObject(nullptr);
}

TEST_F(ProjectTest, Weights) {
    EXPECT_EQ(Project().Weight(), 0);
    // Set before the marks are added, so that each mark gets a row for A and one for B, reached
    // below as items 1 and 2.
    Project().setPhases(phasesOf({"A", "B"}));
    TestMarks& acc = installTestMarks(slot::Accessories);
    TestMarks& sv = installTestMarks(slot::Selvacs);
    TestMark& a = acc.add("A1", 3, 2.0);
    a.PhaseQtys.Item(1).setQty(1);
    a.PhaseQtys.Item(2).setQty(2);
    TestMark& s = sv.add("S1", 4, 10.5);
    s.PhaseQtys.Item(2).setQty(4);
    // 3 x 2.0 + 4 x 10.5 = 48, taken from the marks' own quantities.
    EXPECT_DOUBLE_EQ(Project().Weight(), 3 * 2.0 + 4 * 10.5);
    EXPECT_DOUBLE_EQ(Project().WeightByPhase("B"), Project().Weight()); // unphased: the reference is ignored
    Project().setIsPhased(true);
    EXPECT_DOUBLE_EQ(Project().WeightByPhase("A"), 1 * 2.0);
    // B has two of A1 and all four of S1, 4 + 42 = 46; with the 2 of phase A that makes the full
    // 48.
    EXPECT_DOUBLE_EQ(Project().WeightByPhase("B"), 2 * 2.0 + 4 * 10.5);
    // A reference no phase has weighs nothing and is not an error.
    EXPECT_DOUBLE_EQ(Project().WeightByPhase("C"), 0);
}

// One case of a new phase list replacing the old one in a phased project.
struct Reconciliation {
    const char* name;
    QStringList oldRefs;                        // IDs P0, P1, ...
    QList<std::pair<QString, QString>> newList; // (ID, reference); an empty ID for a new phase
    QStringList before;                         // the mark's rows as "ref:qty"
    // Starting quantity of the mark, given apart from the rows since a mark may have none.
    qint16 markQty;
    QStringList after;
    // Follows the rows that are left: deleting B from A:1, B:2 takes the mark from 3 to 1.
    qint16 markQtyAfter;
    // What the family was told, in order, as "update old>new", "delete ref" or "add ref"; empty
    // when the set of references stays the same.
    QStringList calls;
};

// Phases are matched by ID to find renames, but rows hang on the reference, so swapping two IDs
// changes nothing. The order of updates matters in a chain of renames. With A:1, B:2 and A>B, B>C,
// the update B>C must run first, giving B:1, C:2; the other way round A's row would merge into B's
// and all 3 would end up in C. A rename onto a deleted phase's reference merges instead: C:4 and
// D:8 become D:12, with no delete call.
TEST_F(ProjectTest, PhaseListChangesReachEveryMark) {
    const Reconciliation cases[] = {
        {"swapped IDs", {"A", "B"}, {{"P0", "B"}, {"P1", "A"}}, {"A:1", "B:2"}, 3, {"A:1", "B:2"}, 3, {}},
        {"renamed", {"A"}, {{"P0", "A2"}}, {"A:5"}, 5, {"A2:5"}, 5, {"update A>A2"}},
        {"renamed, mark had no rows", {"A"}, {{"P0", "A2"}}, {}, 7, {"A2:7"}, 7, {"update A>A2"}},
        {"deleted", {"A", "B"}, {{"P0", "A"}}, {"A:1", "B:2"}, 3, {"A:1"}, 1, {"delete B"}},
        // Renamed onto a reference that already has a row: the rows merge.
        {"renamed onto another", {"A", "B"}, {{"P0", "B"}}, {"A:1", "B:2"}, 3, {"B:3"}, 3, {"update A>B"}},
        // Renamed onto a reference whose phase was renamed too: each phase's rows go with it.
        {"renamed along",
         {"A", "B"},
         {{"P0", "B"}, {"P1", "C"}},
         {"A:1", "B:2"},
         3,
         {"B:1", "C:2"},
         3,
         {"update B>C", "update A>B"}},
        {"renamed along, the last onto a deleted phase's",
         {"A", "B", "C", "D"},
         {{"P0", "B"}, {"P1", "C"}, {"P2", "D"}},
         {"A:1", "B:2", "C:4", "D:8"},
         15,
         {"B:1", "C:2", "D:12"},
         15,
         {"update C>D", "update B>C", "update A>B"}},
        {"added", {"A"}, {{"P0", "A"}, {"", "C"}}, {"A:1"}, 1, {"A:1", "C:0"}, 1, {"add C"}},
        {"renamed and added",
         {"A", "B"},
         {{"P1", "B2"}, {"", "A"}, {"", "D"}},
         {"A:1", "B:2"},
         3,
         {"A:1", "B2:2", "D:0"},
         3,
         {"update B>B2", "add D"}},
    };
    for (const Reconciliation& c : cases) {
        SetProject(std::make_unique<clsProject>());
        // Phased before any list is set, because an unphased project clears the rows when it takes
        // a list.
        Project().setIsPhased(true);
        Project().setPhases(phasesOf(c.oldRefs));
        TestMarks& marks = installTestMarks(slot::Torvanes);
        TestMark& mark = marks.add("T1", c.markQty);
        // Drops the rows add() made from the old phases, so that the case's own rows, possibly
        // none, are the whole starting state.
        mark.PhaseQtys.Clear();
        for (const QString& row : c.before)
            mark.PhaseQtys.Add(
                {.PhaseRef = row.section(':', 0, 0), .Qty = qint16(row.section(':', 1).toInt())});

        // The new list starts as a copy of the project's own and is then refilled, so the project
        // keeps its old list to compare with until setPhases.
        clsPhases newList = Project().Phases().Clone();
        newList.Clear();
        for (const auto& [id, ref] : c.newList) {
            clsPhases::NewPhase p;
            // Without an ID given, the field stays at its default, which marks the phase as new
            // and not as a renamed one.
            if (!id.isEmpty()) p.ID = id;
            p.Ref = ref;
            newList.Add(p);
        }
        Project().setPhases(std::move(newList));

        // Compares the order of the rows as well as their quantities.
        EXPECT_EQ(mark.rows(), c.after) << c.name;
        EXPECT_EQ(mark.Qty, c.markQtyAfter) << c.name;
        EXPECT_EQ(marks.calls, c.calls) << c.name;
        QStringList refs;
        for (const clsPhase& p : Project().Phases())
            refs << p.Ref();
        EXPECT_EQ(refs.size(), c.newList.size()) << c.name;
    }
}

TEST_F(ProjectTest, PhaseChangesReachTheWindowsInOrder) {
    FakeWindows windows;
    Project().setIsPhased(true);
    Project().setPhases(phasesOf({"A", "B"}));
    // Made after the phases are set, and belongs to no family in the project, so only the windows
    // can lead the project to it.
    TestMark inHand; // the Torvane window's working copy
    windows.torvaneInHand = &inHand;
    // A separate copy, so the dialog's rows change only if the project reconciles them too,
    // besides those of the mark in hand.
    clsPhaseQtys dialogRows = inHand.PhaseQtys.Clone();
    windows.qtyDialogRows = &dialogRows;
    // Drops what the setup logged, leaving just the calls of the one change under test.
    windows.log.clear();

    clsPhases edited = Project().Phases().Clone();
    // Items are looked up by ID here: P0 is renamed from A to A2, P1 (B) goes, and C comes in as a
    // new phase.
    edited.Item("P0").setRef("A2");
    edited.Remove("P1");
    edited.Add().setRef("C");
    Project().setPhases(std::move(edited));

    EXPECT_EQ(inHand.rows(), QStringList({"A2:0", "C:0"}));
    EXPECT_EQ(dialogRows.Count(), 2);
    EXPECT_EQ(dialogRows.Item(1).PhaseRef(), "A2");
    EXPECT_EQ(dialogRows.Item(2).PhaseRef(), "C");
    // One call for each of the four slots, in slot order, although only the Torvane slot has a
    // mark in hand.
    EXPECT_EQ(windows.log, QStringList({"follow 0", "follow 1", "follow 2", "follow 3"}));
}

TEST_F(ProjectTest, UnphasedClearsEveryRowAndKeepsTheMarksQuantities) {
    FakeWindows windows;
    Project().setPhases(phasesOf({"A"}));
    TestMarks& marks = installTestMarks(slot::Selvacs);
    TestMark& mark = marks.add("S1", 9);
    mark.PhaseQtys.Item(1).setQty(9);
    TestMark inHand;
    windows.torvaneInHand = &inHand;

    Project().setPhases(phasesOf({"A"}));
    EXPECT_EQ(mark.PhaseQtys.Count(), 0);
    // The quantity is not counted again from the emptied rows, which would have made it 0.
    EXPECT_EQ(mark.Qty, 9);
    EXPECT_EQ(inHand.PhaseQtys.Count(), 0);
    // Clearing is done on the rows directly; the family hears of no delete.
    EXPECT_TRUE(marks.calls.isEmpty());

    // Phased again with the same list: every reference already existed, no rows come.
    Project().setIsPhased(true);
    clsPhases same = Project().Phases().Clone();
    Project().setPhases(std::move(same));
    EXPECT_EQ(mark.PhaseQtys.Count(), 0);
}

} // namespace
