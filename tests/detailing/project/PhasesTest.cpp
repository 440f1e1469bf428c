// Phases and the keyed-collection behaviour every collection shares.
#include "detailing/project/clsPhases.h"
#include "framework/Clock.h"
#include "framework/clsSaveFile.h"
#include "framework/KeyedCollection.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {

QStringList ids(const clsPhases& phases) {
    QStringList out;
    for (const clsPhase& p : phases)
        out << p.ID();
    return out;
}

TEST(Phases, IdsComeFromACounterThatOnlyGrows) {
    clsPhases phases;
    EXPECT_EQ(phases.Count(), 0);
    EXPECT_EQ(phases.IndexByRef("A"), 0);
    // Add returns the new phase itself, so the reference set here goes straight into the list.
    phases.Add().setRef("A");
    phases.Add().setRef("B");
    EXPECT_EQ(ids(phases), QStringList({"P0", "P1"}));
    phases.Remove("P0");
    // P0 is free again but is not reused; the counter goes on to P2, so an old ID never comes to
    // mean another phase.
    phases.Add().setRef("C");
    EXPECT_EQ(ids(phases), QStringList({"P1", "P2"}));

    // The clone takes over the counter as well as the phases and then counts for itself.
    clsPhases copy = phases.Clone();
    copy.Add();
    EXPECT_EQ(ids(copy), QStringList({"P1", "P2", "P3"})); // no clash with the original's IDs
    EXPECT_EQ(copy.Item("P2").Ref(), "C");
    copy.Item(1).setRef("changed");
    EXPECT_EQ(phases.Item(1).Ref(), "B"); // a deep copy

    phases.Clear();
    // P3 again, as the copy's own P3 did not move this list's counter.
    EXPECT_EQ(phases.Add().ID(), "P3"); // the counter survives Clear

    // A given ID is used as it stands; NextID skips IDs in use; NextID let moves the counter.
    clsPhases more;
    more.Add({.ID = QString("P1")});
    // The counter starts at P0, which is free. The next call finds P1 taken by the given ID and
    // goes on to P2.
    EXPECT_EQ(more.Add().ID(), "P0");
    EXPECT_EQ(more.Add().ID(), "P2");
    more.setNextID("P", "P10");
    EXPECT_EQ(more.Add().ID(), "P10");
}

TEST(Phases, LookupsByPositionKeyAndReference) {
    clsPhases phases;
    phases.Add().setRef("A");
    phases.Add().setRef("a");
    phases.Add().setRef("A");
    EXPECT_EQ(phases.IndexByRef("a"), 2); // case counts
    EXPECT_EQ(phases.IndexByRef("A"), 1); // first match
    // The trailing blank counts: references are compared as they stand, without trimming.
    EXPECT_FALSE(phases.RefAlreadyExists("A "));
    EXPECT_TRUE(phases.ItemAlreadyExists(3));
    // Positions run from 1 to Count(), so 0 and 4 both lie outside.
    EXPECT_FALSE(phases.ItemAlreadyExists(0));
    EXPECT_FALSE(phases.ItemAlreadyExists(4));
    EXPECT_TRUE(phases.ItemAlreadyExists("P2"));
    EXPECT_FALSE(phases.ItemAlreadyExists("P9"));
    EXPECT_EQ(phases.Phases().IndexByKey("P1"), 2);
    // A missing key gives Count() + 1, here 4, and does not throw; Item and Remove below do.
    EXPECT_EQ(phases.Phases().IndexByKey("P9"), 4);
    EXPECT_THROW(phases.Item(4), CollectionError);
    EXPECT_THROW(phases.Item("P9"), CollectionError);
    EXPECT_THROW(phases.Remove("P9"), CollectionError);
    // The second ID is ignored without an error, so keys already handed out stay valid.
    phases.Item("P1").setID("other"); // an ID is set once
    EXPECT_EQ(phases.Item(2).ID(), "P1");
}

TEST(Phases, SaveAndOpen) {
    // Created is taken from the clock when a phase is added, so the time has to be fixed before
    // each Add.
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30, 0)));
    clsPhases phases;
    clsPhase& one = phases.Add();
    one.setRef("Phase 1");
    one.setRevised(QDateTime(QDate(2024, 3, 6), QTime(10, 15, 0)));
    // At midnight exactly, to show that such a time is saved as the date alone.
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 0)));
    phases.Add().setRef("Phase 2");

    clsSaveFile store;
    phases.SaveFile(store, "Phases");
    EXPECT_EQ(store.FileText(),
              "[Phases]\r\nCount=2\r\n"
              "1_Ref=Phase 1\r\n1_Created=05/03/2024 09:30:00\r\n1_Revised=06/03/2024 10:15:00\r\n"
              "1_Extracted=00:00:00\r\n"
              "2_Ref=Phase 2\r\n2_Created=05/03/2024\r\n2_Revised=00:00:00\r\n2_Extracted=00:00:00\r\n");

    clsPhases reread;
    reread.OpenFile(store, "Phases");
    ASSERT_EQ(reread.Count(), 2);
    // IDs are not in the file; the phases get new ones in file order, which match here because
    // nothing was removed before saving.
    EXPECT_EQ(ids(reread), QStringList({"P0", "P1"}));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(reread.Item(i).Ref(), phases.Item(i).Ref());
        EXPECT_EQ(reread.Item(i).Created(), phases.Item(i).Created());
        EXPECT_EQ(reread.Item(i).revised(), phases.Item(i).revised());
        EXPECT_TRUE(vb::isZeroDay(reread.Item(i).extracted()));
    }
    Clock::clearFixed();
}

// A reference listed twice is read as one phase, with the earliest creation
// and the latest revision and export of the two.
TEST(Phases, AReferenceListedTwiceIsOnePhase) {
    clsSaveFile store;
    // The merged P2 takes its dates from both entries: created on 28 February and revised on 6
    // March from the third, extracted on 8 March from the first.
    store.setFileText(
        "[Phases]\r\nCount=3\r\n"
        "1_Ref=P2\r\n1_Created=02/03/2024\r\n1_Revised=05/03/2024\r\n1_Extracted=08/03/2024\r\n"
        "2_Ref=P1\r\n2_Created=01/03/2024\r\n"
        "3_Ref=P2\r\n3_Created=28/02/2024\r\n3_Revised=06/03/2024\r\n3_Extracted=07/03/2024\r\n");
    clsPhases phases;
    phases.OpenFile(store, "Phases");
    ASSERT_EQ(phases.Count(), 2);
    // The merged phase keeps the place of its first mention, so P1 stays second.
    EXPECT_EQ(phases.Item(1).Ref(), "P2");
    EXPECT_EQ(phases.Item(1).Created(), QDateTime(QDate(2024, 2, 28), QTime(0, 0)));
    EXPECT_EQ(phases.Item(1).revised(), QDateTime(QDate(2024, 3, 6), QTime(0, 0)));
    EXPECT_EQ(phases.Item(1).extracted(), QDateTime(QDate(2024, 3, 8), QTime(0, 0)));
    EXPECT_EQ(phases.Item(2).Ref(), "P1");
    EXPECT_EQ(phases.IndexByRef("P1"), 2);
}

TEST(Phases, ReadingIsLenientButNotBlind) {
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30, 0)));
    clsSaveFile store;
    // Dots for slashes; a count beyond the phases present; left-over keys past the count.
    store.setFileText("[Phases]\r\nCount=3\r\n1_Ref=A\r\n1_Revised=06.03.2024 10:15:00\r\n2_Ref=B\r\n");
    clsPhases phases;
    phases.OpenFile(store, "Phases");
    ASSERT_EQ(phases.Count(), 2);
    EXPECT_EQ(phases.Item(1).revised(), QDateTime(QDate(2024, 3, 6), QTime(10, 15, 0)));
    EXPECT_EQ(phases.Item(2).Created(), Clock::now()); // absent: the time of reading

    // Reading ends at the first phase not present, so a huge count neither fails nor creates empty
    // phases.
    store.setFileText("[Phases]\r\nCount=2000000000\r\n");
    clsPhases none;
    none.OpenFile(store, "Phases");
    EXPECT_EQ(none.Count(), 0);

    // A count that is not a number fails here, where the quantity rows read it as none. 31
    // February has the right form but is no real day.
    for (const char* bad : {"[Phases]\r\nCount=two\r\n", "[Phases]\r\nCount=1\r\n1_Created=31/02/2024\r\n"}) {
        store.setFileText(bad);
        clsPhases phases2;
        EXPECT_THROW(phases2.OpenFile(store, "Phases"), vb::Error) << bad;
    }
    // Gives later tests the running clock back.
    Clock::clearFixed();
}

} // namespace
