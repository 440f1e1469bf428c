// The Torvane marks of an order line exchanged as record sets: grouping rows
// into bars where the mark changes, holes only where a row has one, and the
// handed-back rows in the field order, one per hole or one for a bar without.
#include "detailing/torvane/TVInHouse.h"

#include "../entry/OrderDatabaseCheck.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHole.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "platform/catalogue/OrderSelection.h"
#include "TorvaneTestProject.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

// One row of an order line as a test writes it. hasHoles is a QVariant so that a row can carry a
// null flag as well as true and false.
struct InRow {
    const char* mark;
    int qty, span;
    const char* notes2;
    QVariant hasHoles;
    int datum, direction, dimension, group;
};

// Builds the incoming set with its fields found by name; their order differs from the one Put
// hands back. Notes_3 is left empty in each row.
RecordSet orderMarks(std::initializer_list<InRow> rows) {
    RecordSet set;
    set.Append("Mark", adodb::adVarChar, 6, adodb::adFldUnspecified);
    for (const char* f : {"Qty", "Span", "Datum", "Direction", "Dimension", "Hole_Group"})
        set.Append(f, adodb::adInteger, 4, adodb::adFldIsNullable);
    for (const char* f : {"Notes_2", "Notes_3"})
        set.Append(f, adodb::adVarChar, 60, adodb::adFldIsNullable);
    set.Append("Has_Holes", adodb::adBoolean, 1, adodb::adFldIsNullable);
    for (const InRow& r : rows) {
        set.AddNew();
        set.setValue("Mark", QString::fromLatin1(r.mark));
        set.setValue("Qty", r.qty);
        set.setValue("Span", r.span);
        set.setValue("Notes_2", QString::fromLatin1(r.notes2));
        set.setValue("Notes_3", QString());
        set.setValue("Has_Holes", r.hasHoles);
        set.setValue("Datum", r.datum);
        set.setValue("Direction", r.direction);
        set.setValue("Dimension", r.dimension);
        set.setValue("Hole_Group", r.group);
        set.Update();
    }
    return set;
}

// Each test starts with a new project, so the bar list is empty and the counts below are those of
// the test itself.
class TVInHouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        torvanetest::useTestCatalogues();
        torvanetest::newProject();
    }
    clsTorvanes& bars() { return torvanetest::torvanes(); }
};

// A bar starts where the mark differs from the row before, and that first row supplies quantity,
// span and notes. Further rows of the same mark add just their hole, so the 9, 9999 and "ignored"
// of the second row go nowhere. The last row returns to A after B and becomes a third bar instead
// of joining the first.
TEST_F(TVInHouseTest, RowsBecomeBarsWhereTheMarkChangesWithTheirHoles) {
    RecordSet in = orderMarks({
        {"A", 3, 4500, "north", true, 2, 1, 300, 2},
        {"A", 9, 9999, "ignored", true, 3, 0, 150, 4},
        {"B", 1, 6000, "", false, 0, 0, 0, 0},
        {"B", 1, 6000, "", QVariant(), 2, 1, 80, 2}, // a null flag is no hole
        {"A", 2, 5000, "", false, 0, 0, 0, 0},       // apart from the first A: a bar of its own
    });
    TVInHouse::Get(bars(), in, QStringLiteral("Z145/16"));
    ASSERT_EQ(bars().Count(), 3);
    const clsTVSection& a = bars().Item(1);
    EXPECT_EQ(a.mark(), "A");
    EXPECT_EQ(a.Qty(), 3);
    EXPECT_EQ(a.Datum_1t2(), 4500);
    EXPECT_EQ(a.Notes_2(), "north");
    // The rows carry no section, so it comes from the argument given to Get.
    EXPECT_EQ(a.SecRef(), "Z145/16");
    ASSERT_EQ(a.Holes().Count(), 2);
    // Bars and holes are counted from 1. Direction arrives as LeftOrRight and Hole_Group as
    // HoleType.
    EXPECT_EQ(a.Holes().Item(1).Datum(), 2);
    EXPECT_EQ(a.Holes().Item(1).LeftOrRight(), 1);
    EXPECT_EQ(a.Holes().Item(1).Dimension(), 300);
    EXPECT_EQ(a.Holes().Item(2).HoleType(), 4);
    EXPECT_EQ(bars().Item(2).mark(), "B");
    EXPECT_EQ(bars().Item(2).Holes().Count(), 0);
    EXPECT_EQ(bars().Item(3).mark(), "A");
    EXPECT_EQ(bars().Item(3).Datum_1t2(), 5000);
}

TEST_F(TVInHouseTest, AnEmptySetAddsNothingAndABadNumberIsNamed) {
    RecordSet empty = orderMarks({});
    TVInHouse::Get(bars(), empty, QStringLiteral("Z145/16"));
    EXPECT_EQ(bars().Count(), 0);
    // 70000 exceeds 32767, the largest value of a signed 16-bit quantity. It has to raise an error
    // that names the field, since a silent conversion would store a different number.
    RecordSet bad = orderMarks({{"A", 70000, 4500, "", false, 0, 0, 0, 0}});
    try {
        TVInHouse::Get(bars(), bad, QStringLiteral("Z145/16"));
        ADD_FAILURE() << "a quantity beyond 16 bits was taken";
    } catch (const RecordSetError& e) {
        EXPECT_TRUE(e.message().contains("Qty")) << e.message().toStdString();
    }
    // The row must be read in full before a bar is added, or a half-filled bar would stay in the
    // project.
    EXPECT_EQ(bars().Count(), 0) << "the row that could not be read made no bar";
}

// B is added before A so that the sorting by mark shows. The rows repeat the bar's own values for
// each of its holes, and a bar without holes still gets one row, as it would otherwise be lost.
TEST_F(TVInHouseTest, HandedBackRowsFollowTheFieldOrderOneAHoleOrOneForABarWithout) {
    clsTorvanes::NewBar b;
    b.mark = QStringLiteral("B");
    b.Qty = 4;
    b.Overhang = 3;
    b.Datum_LOH = 300;
    b.Datum_1t2 = 5000;
    b.Datum_ROH = 250;
    b.FireSlots = true;
    b.Notes_2 = QStringLiteral("gable");
    clsTVSection& withHoles = bars().Add(std::move(b));
    withHoles.Holes().Add(clsTVHoles::NewHole{.Datum = 2, .LeftOrRight = 1, .Dimension = 100, .HoleType = 2});
    withHoles.Holes().Add(clsTVHoles::NewHole{.Datum = 6, .LeftOrRight = 0, .Dimension = 40, .HoleType = 3});
    clsTorvanes::NewBar a;
    a.mark = QStringLiteral("A");
    a.Qty = 1;
    bars().Add(std::move(a));

    RecordSet out = TVInHouse::Put(bars());
    // This is the fixed order of the fields handed back, and the numbered checks below rely on it:
    // 0 is Mark, 7 is Notes_2 and 10 is FireSlots.
    const QStringList names{"Mark",      "Qty",       "Datum_LOH",  "Datum_1t2", "Datum_2t3", "Datum_3t4",
                            "Datum_ROH", "Notes_2",   "Notes_3",    "Overhang",  "FireSlots", "Datum",
                            "Direction", "Dimension", "Hole_Group", "Has_Holes"};
    // An assertion that ends the test, because the loop after it reads a field for each name.
    ASSERT_EQ(out.FieldCount(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(out.Field(i).name, names[i]);
    EXPECT_EQ(out.Field(0).definedSize, 6);
    EXPECT_EQ(out.Field(7).definedSize, 60);
    EXPECT_EQ(out.Field(10).type, adodb::adBoolean);
    // One row for A, which has no holes, and one for each of B's two holes.
    ASSERT_EQ(out.RecordCount(), 3);
    // Sorted by mark: A's one row, then B's two in hole order.
    out.MoveFirst();
    EXPECT_EQ(out.Value("Mark").toString(), "A");
    EXPECT_FALSE(out.Value("Has_Holes").toBool());
    // The hole fields of a bar without holes are 0, and it is Has_Holes that tells such a row from
    // a real hole at dimension 0.
    for (const char* zero : {"Datum", "Direction", "Dimension", "Hole_Group"})
        EXPECT_EQ(out.Value(zero).toInt(), 0) << zero;
    out.MoveNext();
    EXPECT_EQ(out.Value("Mark").toString(), "B");
    EXPECT_EQ(out.Value("Dimension").toInt(), 100);
    EXPECT_EQ(out.Value("Datum_ROH").toInt(), 250);
    EXPECT_EQ(out.Value("Overhang").toInt(), 3);
    EXPECT_TRUE(out.Value("FireSlots").toBool());
    EXPECT_EQ(out.Value("Notes_2").toString(), "gable");
    out.MoveNext();
    EXPECT_EQ(out.Value("Datum").toInt(), 6);
    EXPECT_TRUE(out.Value("Has_Holes").toBool());
}

// The note fields are 60 characters wide, so 61 is the shortest note that does not fit. The error
// quotes the mark so that the user can find the bar.
TEST_F(TVInHouseTest, ANoteTooLongForItsFieldIsRefusedNotCut) {
    clsTorvanes::NewBar b;
    b.mark = QStringLiteral("L");
    b.Notes_3 = QString(61, QLatin1Char('x'));
    bars().Add(std::move(b));
    try {
        TVInHouse::Put(bars());
        ADD_FAILURE() << "a 61-character note was handed back";
    } catch (const RecordSetError& e) {
        EXPECT_TRUE(e.message().contains("\"L\"")) << e.message().toStdString();
    }
}

// A full round trip: bars to record set, to the order database, and back through a second
// OrderSelection on the same file.
TEST_F(TVInHouseTest, ALineHandedBackAndOpenedAgainLoadsTheBarsItWasLeftWith) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Orders.db");
    // A fatal failure inside the helper would only leave the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(
        orderdb::create(path, {"INSERT INTO order_lines (order_number, order_line, line_type, sec_ref) "
                               "VALUES ('A1', '1', 0, 'Z145/16')"}));
    QString a, b;
    qint32 c = -1, d = 0;
    RecordSet handed;
    {
        // The inner block closes this selection before the next one opens the file, as the end of
        // the program would.
        OrderSelection order(path);
        ASSERT_TRUE(order.NextLine(a, b, c, d));
        clsTorvanes::NewBar v;
        v.mark = QStringLiteral("T1");
        v.Qty = 2;
        v.Overhang = 3;
        v.Datum_LOH = 300;
        v.Datum_1t2 = 5000;
        // The fields handed back have no span type. The second span of 4200 is what must turn the
        // loaded bar into a double span again.
        v.Datum_2t3 = 4200;
        v.Datum_ROH = 250;
        v.FireSlots = true;
        clsTVSection& bar = bars().Add(std::move(v));
        bar.Holes().Add(clsTVHoles::NewHole{.Datum = 3, .LeftOrRight = 0, .Dimension = 75, .HoleType = 2});
        clsTorvanes::NewBar plain;
        plain.mark = QStringLiteral("T2");
        plain.Datum_1t2 = 3000;
        bars().Add(std::move(plain));
        handed = TVInHouse::Put(bars());
        ASSERT_EQ(order.SaveMarks(QStringLiteral("Torvane"), handed), 0);
    }
    // The program ended with the line unfinished; started again, it opens the line again.
    OrderSelection again(path);
    ASSERT_TRUE(again.NextLine(a, b, c, d));
    std::optional<RecordSet> marks = again.Marks(QStringLiteral("Torvane"));
    ASSERT_TRUE(marks);
    // Emptied first, so that the bars checked below can only come from the stored marks.
    bars().Clear();
    TVInHouse::Get(bars(), *marks, again.SecRef());
    ASSERT_EQ(bars().Count(), 2);
    const clsTVSection& t1 = bars().Item(1);
    EXPECT_EQ(t1.Datum_1t2(), 5000);
    EXPECT_EQ(t1.Datum_2t3(), 4200);
    EXPECT_EQ(t1.SpanType(), 1) << "a second span makes the bar double span again";
    EXPECT_EQ(t1.Datum_LOH(), 300);
    EXPECT_EQ(t1.Overhang(), 3);
    EXPECT_TRUE(t1.FireSlots());
    EXPECT_EQ(t1.Holes().Count(), 1);
    EXPECT_EQ(bars().Item(2).Datum_1t2(), 3000);
    // Comparing all rows also covers the values not checked one by one, such as the quantity and
    // the hole's position.
    EXPECT_EQ(TVInHouse::Put(bars()).Rows(), handed.Rows());
}

} // namespace
