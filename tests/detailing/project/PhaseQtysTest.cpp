// Quantity rows by phase.
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/PhaseChange.h"
#include "framework/Clock.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {

// Turns the list into "ref:qty" strings in row order, so one comparison covers references,
// quantities, order and row count at once. IDs, stamps and the dirty flag are not in the strings
// and have to be checked on the rows themselves.
QStringList rows(const clsPhaseQtys& list) {
    QStringList out;
    for (const clsPhaseQty& row : list)
        out << row.PhaseRef() + ":" + QString::number(row.Qty());
    return out;
}

// Gives each row only a reference and a quantity. Add does not merge, so a reference may repeat:
// {"A", 1}, {"B", 2}, {"A", 3} stays three rows, which the tests of first matches and merging rely
// on.
clsPhaseQtys listOf(std::initializer_list<std::pair<const char*, qint16>> contents) {
    clsPhaseQtys list;
    for (const auto& [ref, qty] : contents)
        list.Add({.PhaseRef = QString(ref), .Qty = qty});
    return list;
}

TEST(PhaseQtys, EmptyList) {
    clsPhaseQtys list;
    EXPECT_EQ(list.Qty(), 0);
    EXPECT_EQ(list.QtyByPhase("A", true), 0);
    // The two lookups report "not found" differently: by reference the answer is 0, by key it is
    // one past the last row, which is 1 for an empty list.
    EXPECT_EQ(list.IndexByRef("A"), 0);
    EXPECT_EQ(list.IndexByKey("PQ0"), 1);
    EXPECT_EQ(list.PhaseByRef("A"), nullptr);
}

TEST(PhaseQtys, QtyDirtyFollowsChanges) {
    clsPhaseQty row;
    // A new row already holds 0, so this is no change and the flag stays down.
    row.setQty(0);
    EXPECT_FALSE(row.QtyDirty());
    row.setQty(5);
    EXPECT_TRUE(row.QtyDirty());
    row.setQtyDirty(false);
    // The quantity is already 5, so the setter must leave the cleared flag alone; otherwise
    // rewriting an equal value would mark the row as changed.
    row.setQty(5);
    EXPECT_FALSE(row.QtyDirty());
    row.setQtyDirty(true);
    EXPECT_TRUE(row.Clone()->QtyDirty());
    row.setQtyDirty(false);
    EXPECT_FALSE(row.Clone()->QtyDirty()); // the copy's flag is the source's, not set by copying the quantity
}

TEST(PhaseQtys, RowOperationsActOnTheFirstMatch) {
    clsPhaseQtys list = listOf({{"A", 1}, {"B", 2}, {"A", 3}});
    // The sum takes every row of the phase, 1 + 3 = 4, unlike the lookups below, which stop at the
    // first A.
    EXPECT_EQ(list.QtyByPhase("A", false), 4);
    EXPECT_EQ(list.Qty(), 6);
    EXPECT_EQ(list.IndexByRef("A"), 1);
    // Comparing addresses shows that the result points at the list's own row and not at a copy.
    EXPECT_EQ(list.PhaseByRef("A"), &list.Item(1));

    // Only the first A goes; the row with 3 stays and moves up behind B.
    list.PhaseDelete("A");
    EXPECT_EQ(rows(list), QStringList({"B:2", "A:3"}));
    // A row is added even though B already has one: PhaseAdd does not look for an existing
    // reference.
    list.PhaseAdd("B");
    EXPECT_EQ(rows(list), QStringList({"B:2", "A:3", "B:0"}));
    list.PhaseUpdate("C", "D"); // no row for C: a zero row for D
    EXPECT_EQ(rows(list), QStringList({"B:2", "A:3", "B:0", "D:0"}));
    list.PhaseDelete("X");
    EXPECT_EQ(list.Count(), 4);
    // The three first rows took PQ0 to PQ2, the added B took PQ3 and D took PQ4. Deleting the
    // first row did not give its ID back.
    EXPECT_EQ(list.Item(4).ID(), "PQ4");
}

// A zero row made for a phase takes the counter's next ID, stepping over
// IDs rows were given (in any case).
TEST(PhaseQtys, ARowMadeForAPhaseTakesTheNextFreeID) {
    clsPhaseQtys list;
    list.Add({.ID = QStringLiteral("PQ0"), .PhaseRef = QStringLiteral("A")});
    list.Add({.ID = QStringLiteral("pq1"), .PhaseRef = QStringLiteral("B")});
    list.PhaseAdd("C");
    list.PhaseAdd("D");
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(3).ID(), "PQ2");
    EXPECT_EQ(list.Item(3).PhaseRef(), "C");
    EXPECT_EQ(list.Item(3).Qty(), 0);
    EXPECT_EQ(list.Item(4).ID(), "PQ3");
    // A key that is found gives the row's position, here 4; one not found would give 5, one past
    // the last row.
    EXPECT_EQ(list.IndexByKey("PQ3"), 4);
}

TEST(PhaseQtys, RenamingOntoAnExistingReferenceMergesTheRows) {
    clsPhaseQtys list = listOf({{"A", 4}, {"B", 6}});
    list.Item(1).setRevCode("C");
    // Only A gets a revision date, so its code must survive although the row is renamed onto B.
    list.Item(1).setRevised(QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    list.PhaseUpdate("A", "B");
    EXPECT_EQ(rows(list), QStringList({"B:10"}));
    EXPECT_EQ(list.Item(1).RevCode(), "C"); // the later revision's stamp
    EXPECT_TRUE(list.Item(1).QtyDirty());

    // A sum no row can hold is left as two rows.
    clsPhaseQtys big = listOf({{"A", 20000}, {"B", 20000}});
    // The sum would be 40000, above the 32767 a qint16 holds. The rename itself still takes place,
    // so both rows end up with the reference B and neither quantity is lost.
    big.PhaseUpdate("A", "B");
    EXPECT_EQ(rows(big), QStringList({"B:20000", "B:20000"}));

    // An empty message means that the total fits; 32767 is the last such value.
    EXPECT_EQ(clsPhaseQtys::TotalQtyMessage(32767), QString());
    EXPECT_EQ(clsPhaseQtys::TotalQtyMessage(32768), "The total quantity cannot be more than 32767");
}

// Whether a phase list's renames and deletions, made in order, keep every
// merged row within a mark's quantity.
TEST(PhaseQtys, PhaseChangesFitWhenNoMergedRowPassesTheLimit) {
    // A change with a target is a rename; one with std::nullopt in its place is a deletion.
    const auto rename = [](const char* from, const char* to) { return PhaseChange{from, QString(to)}; };
    const auto remove = [](const char* ref) { return PhaseChange{ref, std::nullopt}; };
    // The changes are followed in order, each on the result of those before it. 30000 + 2767 is
    // exactly 32767 and fits, one more does not. With B deleted first, A has nothing to merge
    // with. Two renames onto B give 20001, which fits, then 40001, which does not. Renaming A to
    // itself merges nothing, so its two rows of 30000 are no obstacle.
    const struct {
        const char* name;
        clsPhaseQtys list;
        QList<PhaseChange> changes;
        bool fits;
    } cases[] = {
        {"merged at the limit", listOf({{"A", 30000}, {"B", 2767}}), {rename("A", "B")}, true},
        {"merged above it", listOf({{"A", 30000}, {"B", 2768}}), {rename("A", "B")}, false},
        {"renamed onto no row", listOf({{"A", 30000}, {"B", 30000}}), {rename("A", "C")}, true},
        {"the target deleted first",
         listOf({{"A", 30000}, {"B", 30000}}),
         {remove("B"), rename("A", "B")},
         true},
        {"renamed twice into one row",
         listOf({{"A", 20000}, {"B", 1}, {"C", 20000}}),
         {rename("A", "B"), rename("C", "B")},
         false},
        {"unchanged reference", listOf({{"A", 30000}, {"A", 30000}}), {rename("A", "A")}, true},
        {"deletions only", listOf({{"A", 30000}, {"B", 30000}}), {remove("A")}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.list.PhaseChangesFit(c.changes), c.fits);
    }
}

TEST(PhaseQtys, ExtractionStampsRowsRevisedSinceTheirLastExport) {
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0, 0));
    // The extraction stamps rows with the current time, so the clock is held still to let the
    // stamps be compared exactly.
    Clock::setFixed(now);
    const QDateTime t1(QDate(2024, 5, 1), QTime(8, 0)), t2(QDate(2024, 5, 2), QTime(8, 0));
    clsPhaseQtys list;
    list.Add({.PhaseRef = QString("A"),
              .Qty = qint16(1),
              .RevCode = QString("B"),
              .revised = t2,
              .ExtCode = QString("A"),
              .extracted = t1}); // revised after export
    list.Add({.PhaseRef = QString("A"),
              .Qty = qint16(2),
              .RevCode = QString("C"),
              .revised = t1,
              .ExtCode = QString("B"),
              .extracted = t2}); // exported after revision
    list.Add({.PhaseRef = QString("A"),
              .Qty = qint16(3),
              .RevCode = QString("D"),
              .revised = t1,
              .ExtCode = QString(),
              .extracted = t1});                            // equal times
    list.Add({.PhaseRef = QString("A"), .Qty = qint16(4)}); // never revised nor exported
    list.Add({.PhaseRef = QString("B"), .Qty = qint16(5), .RevCode = QString("E"), .revised = t2});

    // Phase A has 1 + 2 + 3 + 4 = 10; the 5 belongs to B. With false the call only adds up.
    EXPECT_EQ(list.QtyByPhase("A", false), 10);
    EXPECT_EQ(list.Item(1).ExtCode(), "A"); // no stamps without extraction

    // The same sum, but with true the call also writes to the rows, so its order relative to the
    // check above matters.
    EXPECT_EQ(list.QtyByPhase("A", true), 10);
    // A row is stamped unless its last export is later than its revision. Row 1 was exported at t1
    // and revised at t2, so it takes its own revision code B and the present time. Row 3 has equal
    // times, which counts as due. Row 4 has neither date, so it is equal too and is stamped with
    // its empty code. Row 2 was exported after its revision and keeps t2; row 5 is of another
    // phase and is not touched.
    const struct {
        int row;
        const char* extCode;
        QDateTime extracted;
    } expected[] = {{1, "B", now}, {2, "B", t2}, {3, "D", now}, {4, "", now}, {5, "", vb::zeroDate()}};
    for (const auto& e : expected) {
        EXPECT_EQ(list.Item(e.row).ExtCode(), e.extCode) << e.row;
        EXPECT_EQ(list.Item(e.row).extracted(), e.extracted) << e.row;
    }
    // The fixed time is shared by the whole program and would otherwise carry over into later
    // tests.
    Clock::clearFixed();
}

TEST(PhaseQtys, MarkSideOfPhaseChanges) {
    clsPhaseQtys list = listOf({{"A", 3}, {"B", 4}});
    qint16 markQty = 7;
    // The mark's quantity is passed by reference and loses what the deleted phase held: 7 - 3 = 4.
    list.MarkPhaseDelete("A", markQty);
    EXPECT_EQ(markQty, 4);

    // An unphased mark's quantity moves into its single row when the phase is renamed.
    const QDateTime rev(QDate(2024, 1, 2), QTime(3, 4, 5));
    clsPhaseQtys single;
    // The list starts with no row for A, yet ends with one for the new reference A2, holding the
    // mark's 12 and its revision and export codes.
    single.MarkPhaseUpdate("A", "A2", 12, "C", rev, "B", vb::zeroDate());
    ASSERT_EQ(rows(single), QStringList({"A2:12"}));
    EXPECT_EQ(single.Item(1).RevCode(), "C");
    EXPECT_EQ(single.Item(1).revised(), rev);
    EXPECT_EQ(single.Item(1).ExtCode(), "B");
    EXPECT_TRUE(single.Item(1).QtyDirty());

    // Only the reference changes here. The 12 cannot be assigned to one of two rows, so A2 keeps
    // its own 1.
    clsPhaseQtys two = listOf({{"A", 1}, {"B", 1}});
    two.MarkPhaseUpdate("A", "A2", 12, "C", rev, "",
                        vb::zeroDate()); // two rows: the mark's quantity stays out
    EXPECT_EQ(rows(two), QStringList({"A2:1", "B:1"}));
}

TEST(PhaseQtys, SaveAndOpenFillRowsByReference) {
    const QDateTime rev(QDate(2024, 3, 6), QTime(10, 15, 0));
    clsPhaseQtys list;
    list.Add({.PhaseRef = QString("B"), .Qty = qint16(5), .RevCode = QString("C"), .revised = rev});
    list.Add({.PhaseRef = QString("X"), .Qty = qint16(0)});
    clsSaveFile store;
    list.SaveFile(store, "Selvacs", "3_PhaseQtys");
    // Keys are the given prefix, the row number counted from 1, and the field. Row IDs are not
    // written, and a date never set is written as 00:00:00.
    EXPECT_EQ(store.FileText(), "[Selvacs]\r\n3_PhaseQtysCount=2\r\n"
                                "3_PhaseQtys1_PhaseRef=B\r\n3_PhaseQtys1_Qty=5\r\n3_PhaseQtys1_RevCode=C\r\n"
                                "3_PhaseQtys1_Revised=06/03/2024 10:15:00\r\n3_PhaseQtys1_ExtCode=\r\n"
                                "3_PhaseQtys1_Extracted=00:00:00\r\n"
                                "3_PhaseQtys2_PhaseRef=X\r\n3_PhaseQtys2_Qty=0\r\n3_PhaseQtys2_RevCode=\r\n"
                                "3_PhaseQtys2_Revised=00:00:00\r\n3_PhaseQtys2_ExtCode=\r\n"
                                "3_PhaseQtys2_Extracted=00:00:00\r\n");

    // A mark of a project with phases A, B starts with their zero rows.
    clsPhaseQtys mark = listOf({{"A", 0}, {"B", 0}});
    // Reading fills rows by reference, not by position: the file's first row is B and lands in the
    // mark's second row. X has no row yet and is appended, while A, absent from the file, keeps
    // its 0.
    mark.OpenFile(store, "Selvacs", "3_PhaseQtys");
    EXPECT_EQ(rows(mark), QStringList({"A:0", "B:5", "X:0"}));
    EXPECT_FALSE(mark.Item(1).QtyDirty());
    EXPECT_TRUE(mark.Item(2).QtyDirty()); // read with a quantity other than 0
    EXPECT_FALSE(mark.Item(3).QtyDirty());
    EXPECT_EQ(mark.Item(2).revised(), rev);
}

// Two rows of one reference are one row, as the quantity of the phase counted
// both: the quantities add up, the later revision stands, and the row awaits
// export when either did. A row of nothing adds nothing.
TEST(PhaseQtys, ReadingMergesTwoRowsOfOneReferenceAndRefusesWhatCannotBeHeld) {
    clsSaveFile store;
    // Neither the text after the number in the count nor the blanks around a quantity stop the
    // reading: 3 + 4 + 0 = 7.
    store.setFileText("[S]\r\n1_PhaseQtysCount= 3 pcs\r\n1_PhaseQtys1_PhaseRef=A\r\n1_PhaseQtys1_Qty=3\r\n"
                      "1_PhaseQtys2_PhaseRef=A\r\n1_PhaseQtys2_Qty= 4 \r\n"
                      "1_PhaseQtys3_PhaseRef=A\r\n1_PhaseQtys3_Qty=0\r\n");
    clsPhaseQtys list;
    list.OpenFile(store, "S", "1_PhaseQtys");
    EXPECT_EQ(rows(list), QStringList({"A:7"}));

    const auto day = [](int d) { return QDateTime(QDate(2024, 3, d), QTime(0, 0)); };
    // In the first case the second row was revised on the 7th and never exported, so the merged
    // row takes that revision and has its export cleared. In the second case neither row awaits
    // export: the revision of the 5th beats that of the 1st, and the export of the 9th beats that
    // of the 6th, so the two codes come from different rows.
    const struct {
        const char* what;
        // Continues the text that ends in "2_" below, so its first key is written without the row
        // number.
        QByteArray second;
        QString revCode, extCode;
        QDateTime revised, extracted;
    } cases[] = {
        {"exported, then revised unexported", "RevCode=C\r\n2_Revised=07/03/2024\r\n", "C", "", day(7),
         vb::zeroDate()},
        {"both exported after their revisions",
         "RevCode=A\r\n2_Revised=01/03/2024\r\n2_ExtCode=A\r\n2_Extracted=09/03/2024\r\n", "B", "A", day(5),
         day(9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row: revised on the 5th and exported on the 6th.
        store.setFileText(
            "[S]\r\nCount=2\r\n1_PhaseRef=A\r\n1_Qty=3\r\n1_RevCode=B\r\n1_Revised=05/03/2024\r\n"
            "1_ExtCode=B\r\n1_Extracted=06/03/2024\r\n2_PhaseRef=A\r\n2_Qty=4\r\n2_" +
            c.second);
        clsPhaseQtys merged;
        merged.OpenFile(store, "S", "");
        ASSERT_EQ(rows(merged), QStringList({"A:7"}));
        EXPECT_EQ(merged.Item(1).RevCode(), c.revCode);
        EXPECT_EQ(merged.Item(1).revised(), c.revised);
        EXPECT_EQ(merged.Item(1).ExtCode(), c.extCode);
        EXPECT_EQ(merged.Item(1).extracted(), c.extracted);
    }

    // The sum is 40000. Reading fails here, where PhaseUpdate would leave two rows of one
    // reference.
    store.setFileText("[S]\r\nCount=2\r\n1_PhaseRef=A\r\n1_Qty=20000\r\n2_PhaseRef=A\r\n2_Qty=20000\r\n");
    clsPhaseQtys tooMany;
    EXPECT_THROW(tooMany.OpenFile(store, "S", ""), vb::Error);

    // A quantity that is no number at all reads as 0 and does not fail.
    store.setFileText("[S]\r\n1_PhaseQtysCount=1\r\n1_PhaseQtys1_PhaseRef=A\r\n1_PhaseQtys1_Qty=many\r\n");
    clsPhaseQtys lenient;
    lenient.OpenFile(store, "S", "1_PhaseQtys");
    EXPECT_EQ(rows(lenient), QStringList({"A:0"}));

    // Unlike "many", a number too large for a quantity and a date that cannot be read both fail
    // the whole reading.
    for (const char* bad : {"[S]\r\n1_PhaseQtysCount=1\r\n1_PhaseQtys1_Qty=40000\r\n",
                            "[S]\r\n1_PhaseQtysCount=1\r\n1_PhaseQtys1_Revised=yesterday\r\n"}) {
        store.setFileText(bad);
        clsPhaseQtys failing;
        EXPECT_THROW(failing.OpenFile(store, "S", "1_PhaseQtys"), vb::Error) << bad;
    }
}

// The rows read for a stated count and the rows present; each row's
// quantity and stamps as the long way reads them.
TEST(PhaseQtys, ReadingStopsAtTheLastRowPresentAndReadsPlainValuesAsWritten) {
    // Covers a negative zero, leading zeros and the lowest qint16. The second row has no reference
    // but still counts as present, because it has a quantity.
    const QByteArray rowsOneToThree = "1_PhaseQtys1_PhaseRef=A\r\n1_PhaseQtys1_Qty=-0\r\n"
                                      "1_PhaseQtys2_Qty=007\r\n" // no reference
                                      "1_PhaseQtys3_PhaseRef=C\r\n1_PhaseQtys3_Qty=-32768\r\n";
    // The smaller of the stated count and the rows present decides. A fraction is rounded, so 1.6
    // reads two rows; a count that is zero, negative, empty or not a number reads none, although
    // three rows are there.
    const struct {
        const char* count;
        QStringList rows;
    } cases[] = {
        {"3", {"A:0", ":7", "C:-32768"}},
        {"2", {"A:0", ":7"}},
        {"9", {"A:0", ":7", "C:-32768"}}, // never more rows than the file holds
        {"1.6", {"A:0", ":7"}},
        {"0", {}},
        {"-2", {}},
        {"", {}},
        {"none", {}},
    };
    for (const auto& c : cases) {
        clsSaveFile store;
        store.setFileText("[S]\r\n1_PhaseQtysCount=" + QByteArray(c.count) + "\r\n" + rowsOneToThree);
        clsPhaseQtys list;
        list.OpenFile(store, "S", "1_PhaseQtys");
        EXPECT_EQ(rows(list), c.rows) << c.count;
    }

    clsSaveFile store;
    // Every row present has its reference: the first missing one is beyond them.
    store.setFileText("[S]\r\n1_PhaseQtysCount=4\r\n1_PhaseQtys1_PhaseRef=A\r\n1_PhaseQtys2_PhaseRef=B\r\n");
    clsPhaseQtys two;
    two.OpenFile(store, "S", "1_PhaseQtys");
    EXPECT_EQ(rows(two), QStringList({"A:0", "B:0"}));

    // Without a count no row is read, even though one is present.
    store.setFileText("[S]\r\n1_PhaseQtys1_PhaseRef=A\r\n"); // no count
    clsPhaseQtys none;
    none.OpenFile(store, "S", "1_PhaseQtys");
    EXPECT_EQ(none.Count(), 0);

    // 32767 is the highest quantity a row can hold, and the date is written with dots where
    // SaveFile writes slashes.
    store.setFileText("[S]\r\n1_PhaseQtysCount=1\r\n1_PhaseQtys1_PhaseRef=A\r\n1_PhaseQtys1_Qty=32767\r\n"
                      "1_PhaseQtys1_Revised=12.03.2024 10:15:00\r\n1_PhaseQtys1_ExtCode=E\r\n"
                      "1_PhaseQtys1_Extracted=00:00:00\r\n");
    clsPhaseQtys one;
    one.OpenFile(store, "S", "1_PhaseQtys");
    ASSERT_EQ(rows(one), QStringList({"A:32767"}));
    EXPECT_EQ(one.Item(1).revised(), QDateTime(QDate(2024, 3, 12), QTime(10, 15)));
    // 00:00:00, as SaveFile writes it, comes back as the zero date.
    EXPECT_EQ(one.Item(1).extracted(), vb::zeroDate());
    EXPECT_EQ(one.Item(1).ExtCode(), "E");
    EXPECT_EQ(one.Item(1).RevCode(), "");

    // A count beyond the integer range fails, whereas 9 above was merely too many. 32768 is the
    // first quantity past the limit, and a bare 0 is not accepted as a date.
    for (const char* bad : {"[S]\r\n1_PhaseQtysCount=99999999999\r\n1_PhaseQtys1_PhaseRef=A\r\n",
                            "[S]\r\n1_PhaseQtysCount=1\r\n1_PhaseQtys1_Qty=32768\r\n",
                            "[S]\r\n1_PhaseQtysCount=1\r\n1_PhaseQtys1_Extracted=0\r\n"}) {
        store.setFileText(bad);
        clsPhaseQtys failing;
        EXPECT_THROW(failing.OpenFile(store, "S", "1_PhaseQtys"), vb::Error) << bad;
    }
}

} // namespace
