// Dating a revision of a mark's quantities.
#include "detailing/entry/EntryRevision.h"

#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int day, int hour = 12) {
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0));
}

struct StampWorld {
    clsProject project;
    clsPhaseQtys rows;

    StampWorld(bool phased) {
        project.setIsPhased(phased);
        clsPhases& phases = project.Phases();
        phases.Clear();
        phases.Add(clsPhases::NewPhase{.Ref = QString("P1"), .revised = at(10)});
        phases.Add(clsPhases::NewPhase{.Ref = QString("P2"), .revised = at(10)});
        phases.Add(clsPhases::NewPhase{.Ref = QString("P3"), .revised = at(20)});
        for (const char* ref : {"P1", "P2", "P3", "GONE"}) {
            clsPhaseQty& row = rows.Add(QString(ref));
            row.setRevCode("A");
            row.setRevised(at(1));
        }
    }
    clsPhaseQty& row(int n) { return rows.Item(n); }
    QDateTime phase(int n) { return project.Phases().Item(n).revised(); }
};

} // namespace

TEST(EntryRevision, UnphasedProjectDatesItsFirstPhaseOnly) {
    StampWorld w(false);
    w.row(1).setQty(5); // changed, yet rows are left alone without phases
    EntryRevision::PhaseQtys_StampRevision(w.project, w.rows, "C", at(5));
    EXPECT_EQ(w.phase(1), at(5)); // earlier than its date, still taken
    EXPECT_EQ(w.phase(2), at(10));
    EXPECT_EQ(w.phase(3), at(20));
    EXPECT_TRUE(w.row(1).QtyDirty());
    EXPECT_EQ(w.row(1).RevCode(), "A");
    EXPECT_EQ(w.row(1).revised(), at(1));
}

TEST(EntryRevision, PhasedProjectStampsChangedRowsAndRaisesTheirPhases) {
    StampWorld w(true);
    w.row(2).setQty(3);
    w.row(4).setQty(1);
    EntryRevision::PhaseQtys_StampRevision(w.project, w.rows, "C", at(15));

    EXPECT_FALSE(w.row(2).QtyDirty());
    EXPECT_EQ(w.row(2).RevCode(), "C");
    EXPECT_EQ(w.row(2).revised(), at(15));
    // An unchanged row keeps its letters and date, yet its phase is still raised.
    EXPECT_EQ(w.row(1).RevCode(), "A");
    EXPECT_EQ(w.row(1).revised(), at(1));
    EXPECT_EQ(w.phase(1), at(15));
    EXPECT_EQ(w.phase(2), at(15));
    EXPECT_EQ(w.phase(3), at(20)); // later already: kept
    // A row of a phase the project no longer has is stamped and changes no phase.
    EXPECT_EQ(w.row(4).RevCode(), "C");

    EntryRevision::PhaseQtys_StampRevision(w.project, w.rows, "D", at(15));
    EXPECT_EQ(w.row(2).RevCode(), "C"); // nothing changed since
    EntryRevision::PhaseQtys_StampRevision(w.project, w.rows, "D", at(20, 11));
    EXPECT_EQ(w.phase(3), at(20));
}
