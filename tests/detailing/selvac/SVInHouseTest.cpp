/*
 * Checks how marks travel between record sets and the shared bar list in both directions:
 * SVInHouse::Get fills bars() from order rows, and SVInHouse::Put writes bars() out in a layout of
 * 39 fields. The Get tests build their input either through orderMarks or field by field, then
 * read the resulting bars or the error thrown. The Put tests start from bars made with addBar and
 * inspect the returned set. The last test joins both directions through an SVEntry and an order
 * database in a temporary directory. Tests that loop over cases clear the bar list at the start of
 * each pass, so no case sees the bars of another.
 */
#include "detailing/selvac/SVInHouse.h"

#include "../entry/OrderDatabaseCheck.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "platform/catalogue/OrderSelection.h"
#include "SVEntryWorld.h"

#include <QTemporaryDir>

namespace {

using sventry::World;

// Entry-layout rows: mark, assembly, assembly quantity, whether a hole, its position.
struct InRow {
    const char* mark;
    const char* assembly;
    int assemblyQty;
    // A QVariant rather than a bool so that a row can leave the field null, which must give no
    // hole just as false does.
    QVariant hasHoles;
    // Written to the row whatever hasHoles says. The C3/Y row has position 2 and a null flag and
    // still gets no hole, so the flag decides, not the position.
    int position;
};

// Defines the fields first, then adds one record for each InRow. An empty list therefore still
// returns a set that has its full layout but no records. Fields that are not set below keep
// whatever AddNew gives them.
RecordSet orderMarks(std::initializer_list<InRow> rows) {
    RecordSet set;
    const char* ints[] = {"AssemblyQty",
                          "Qty",
                          "Span",
                          "CrimpendLeft",
                          "CrimpendLeft_Depth",
                          "CrimpendRight",
                          "CrimpendRight_Depth",
                          "NotchLeft_Type",
                          "Notch_Depth_1",
                          "Notch_Length_1",
                          "Notch_Depth_2",
                          "Notch_Length_2",
                          "Notch_Depth_3",
                          "Notch_Length_3",
                          "Notch_Depth_4",
                          "Notch_Length_4",
                          "NotchRight_Type",
                          "Position",
                          "Datum",
                          "Direction",
                          "Dimension",
                          "Dim_A",
                          "Dim_B",
                          "Hole_Type"};
    // Mark is the only field here not declared nullable, and the layout that Put returns keeps the
    // same rule.
    set.Append("Mark", adodb::adVarChar, 6, adodb::adFldUnspecified);
    set.Append("Assembly", adodb::adVarChar, 15, adodb::adFldIsNullable);
    for (const char* f : ints)
        set.Append(f, adodb::adInteger, 4, adodb::adFldIsNullable);
    for (const char* f : {"Compound", "CrimpendLeft_NS", "CrimpendRight_NS", "Has_Holes"})
        set.Append(f, adodb::adBoolean, 1, adodb::adFldIsNullable);
    for (const char* f : {"Notes_2", "Notes_3"})
        set.Append(f, adodb::adVarChar, 60, adodb::adFldIsNullable);
    set.Append("HQFCode", adodb::adChar, 2, adodb::adFldIsNullable);
    for (const InRow& r : rows) {
        set.AddNew();
        set.setValue("Mark", r.mark);
        set.setValue("Assembly", r.assembly);
        set.setValue("AssemblyQty", r.assemblyQty);
        // From here on, apart from Has_Holes and Position, the values are the same on every row.
        // They can be checked on whichever bar a test picks and play no part in where one bar ends
        // and the next begins.
        set.setValue("Qty", 3);
        set.setValue("Span", 6000);
        set.setValue("CrimpendLeft", 2);
        set.setValue("CrimpendLeft_Depth", 45);
        // Only the third of the four notch lengths is filled, so reading Notch_Length(3) back as
        // 120 shows that the number in the field name reaches the matching index on the bar.
        set.setValue("Notch_Length_3", 120);
        set.setValue("CrimpendRight_NS", true);
        set.setValue("Notes_2", "North");
        set.setValue("Has_Holes", r.hasHoles);
        set.setValue("Position", r.position);
        set.setValue("Dim_A", 40);
        set.setValue("Dim_B", 60);
        set.setValue("Hole_Type", 2);
        set.setValue("HQFCode", "14");
    }
    return set;
}

// Adds nothing to World. It gives these tests a suite name of their own while bars(), addBar() and
// makeEntry() are inherited.
class SVInHouse_ : public World {};

} // namespace

// A row is compared with the bar just before it, not with all earlier ones. The first two A1 rows
// share a bar with two holes, B2 breaks the run, and the A1 row at 300 then starts a new bar
// instead of joining the first. The C3 rows split because their assemblies differ. Six rows so
// give five bars, and the order of the rows matters.
TEST_F(SVInHouse_, RowsGroupIntoMarksWhereMarkOrAssemblyChanges) {
    // mark, assembly, holes wanted on each resulting bar
    RecordSet in = orderMarks({{"A1", "", 0, true, 100},
                               {"A1", "", 0, true, 200},
                               {"B2", "", 0, false, 0},
                               {"A1", "", 0, true, 300},
                               {"C3", "X", 2, true, 1},
                               {"C3", "Y", 5, QVariant(), 2}});
    SVInHouse::Get(bars(), in, "C15015");
    const struct {
        const char* mark;
        const char* assembly;
        int holes;
    } want[] = {{"A1", "", 2}, {"B2", "", 0}, {"A1", "", 1}, {"C3", "X", 1}, {"C3", "Y", 0}};
    // An ASSERT, because the loop below reads items 1 to 5 and must not run on a shorter list.
    ASSERT_EQ(bars().Count(), 5);
    for (int i = 0; i < 5; ++i) {
        // Item counts from 1 while the want table counts from 0.
        const clsSVSection& b = bars().Item(i + 1);
        EXPECT_EQ(b.mark(), want[i].mark) << i;
        EXPECT_EQ(b.assembly(), want[i].assembly) << i;
        EXPECT_EQ(b.Holes().Count(), want[i].holes) << i;
        EXPECT_EQ(b.SecRef(), "C15015") << "every bar carries the line's section";
    }
    // The assemblies are made, so the order's quantities are kept.
    EXPECT_EQ(bars().Item(4).AssemblyQty(), 2);
    EXPECT_EQ(bars().Item(5).AssemblyQty(), 5);

    const clsSVSection& a1 = bars().Item(1);
    EXPECT_EQ(a1.Qty(), 3);
    // What the entry layout calls Span is held on the bar as Datum_1t2.
    EXPECT_EQ(a1.Datum_1t2(), 6000);
    EXPECT_EQ(a1.CrimpendLeft(), 2);
    EXPECT_EQ(a1.CrimpendLeft_Depth(), 45);
    EXPECT_EQ(a1.Notch_Length(3), 120);
    EXPECT_TRUE(a1.CrimpendRight_NS());
    EXPECT_EQ(a1.Notes_2(), "North");
    // The second hole comes from the second A1 row, so position 200 also shows that holes keep the
    // order of their rows.
    const clsSVHole& h = a1.Holes().Item(2);
    EXPECT_EQ(h.Position(), 200);
    EXPECT_EQ(h.DimA(), 40);
    EXPECT_EQ(h.DimB(), 60);
    EXPECT_EQ(h.HoleType(), 2);
    EXPECT_EQ(h.HQFCode(), "14");
}

// A set without records adds no bars and raises no error. A quantity of 40000 would fit the 4-byte
// field but is above the limit of 32767, so Get throws. Forced into a signed 16-bit number it
// would turn into -25536.
TEST_F(SVInHouse_, EmptySetAndBadNumbers) {
    RecordSet none = orderMarks({});
    SVInHouse::Get(bars(), none, "S100");
    EXPECT_EQ(bars().Count(), 0);

    RecordSet big = orderMarks({{"A1", "", 0, false, 0}});
    // Puts the set on its single record so that setValue overwrites the Qty written by orderMarks.
    big.MoveFirst();
    big.setValue("Qty", 40000);
    EXPECT_THROW(SVInHouse::Get(bars(), big, "S100"), RecordSetError);
}

// Numbers are checked as the text stored, before any conversion; a bad one
// names its field and mark. Quantities and spans have no sign.
TEST_F(SVInHouse_, NumbersAreCheckedAsStoredAndQuantitiesAndSpansHaveNoSign) {
    const struct {
        const char* field;
        // A QVariant lets text, a 64-bit number or a null be placed in a field declared as a
        // 4-byte integer. The messages quote the value exactly as stored, for example 99999999999,
        // which a conversion to 32 bits would already have changed.
        QVariant value;
        const char* message;
    } cases[] = {
        {"Qty", "four", "Qty of mark \"A1\" is not a whole number from 0 to 32767: \"four\"."},
        {"Span", qint64(99999999999),
         "Span of mark \"A1\" is not a whole number from 0 to 2147483647: \"99999999999\"."},
        {"Qty", -2, "Qty of mark \"A1\" is not a whole number from 0 to 32767: \"-2\"."},
        {"Span", -6000, "Span of mark \"A1\" is not a whole number from 0 to 2147483647: \"-6000\"."},
        {"AssemblyQty", -1, "AssemblyQty of mark \"A1\" is not a whole number from 0 to 32767: \"-1\"."},
        {"Dim_A", "1.5",
         "Dim_A of mark \"A1\" is not a whole number from -2147483648 to 2147483647: \"1.5\"."},
        // A quantity or span left null is refused as text in it is, not read as none.
        {"Qty", QVariant(), "Qty of mark \"A1\" is not a whole number from 0 to 32767: \"\"."},
        {"Span", QVariant(), "Span of mark \"A1\" is not a whole number from 0 to 2147483647: \"\"."},
    };
    for (const auto& c : cases) {
        bars().Clear();
        // The row carries a hole because one case spoils Dim_A, which belongs to a hole and not to
        // the bar.
        RecordSet in = orderMarks({{"A1", "", 0, true, 0}});
        in.MoveFirst();
        in.setValue(c.field, c.value);
        try {
            SVInHouse::Get(bars(), in, "S100");
            // Reached only if Get returns normally, which the catch block could not report.
            ADD_FAILURE() << c.field << " taken";
        } catch (const RecordSetError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // A negative overhang or notch is the bar's own business, and " 12 " reads 12.
    bars().Clear();
    RecordSet in = orderMarks({{"A1", "", 0, false, 0}});
    in.MoveFirst();
    in.setValue("Notch_Depth_1", -5);
    in.setValue("Qty", " 12 ");
    SVInHouse::Get(bars(), in, "S100");
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).Notch_Depth(1), -5);
    EXPECT_EQ(bars().Item(1).Qty(), 12);
}

// A layout without the quantity or the span is refused, naming the mark and field.
TEST_F(SVInHouse_, ALayoutWithoutQuantityOrSpanIsRefused) {
    // Each pass leaves out one of the two fields and fills the other with a valid 3, so only the
    // absent field can cause the refusal. It is reported just like a null one, with nothing
    // between the quotes.
    for (const char* left : {"Qty", "Span"}) {
        SCOPED_TRACE(left);
        RecordSet in;
        in.Append("Mark", adodb::adVarChar, 6, adodb::adFldUnspecified);
        for (const char* field : {"Qty", "Span"})
            if (QByteArray(field) != left) in.Append(field, adodb::adInteger, 4, adodb::adFldIsNullable);
        in.AddNew();
        in.setValue("Mark", "R1");
        // Fills whichever field was appended above: with Qty left out it is Span, and the other
        // way round.
        in.setValue(QByteArray(left) == "Qty" ? "Span" : "Qty", 3);
        bars().Clear();
        try {
            SVInHouse::Get(bars(), in, "S100");
            ADD_FAILURE() << "taken";
        } catch (const RecordSetError& e) {
            // Range and name follow the field left out. For Qty the text reads: Qty of mark "R1"
            // is not a whole number from 0 to 32767: "".
            EXPECT_EQ(e.message(), QString(left) + " of mark \"R1\" is not a whole number from 0 to " +
                                       (QByteArray(left) == "Qty" ? "32767" : "2147483647") + ": \"\".");
        }
    }
}

// A field the order's layout leaves out reads blank, and the others keep theirs.
TEST_F(SVInHouse_, AFieldLeftOutReadsBlank) {
    // Mark, Qty and Span are enough for Get to accept a row. Text fields that are absent read as
    // empty and absent numbers as 0, and without Has_Holes no hole is made.
    RecordSet in;
    in.Append("Mark", adodb::adVarChar, 6, adodb::adFldUnspecified);
    in.Append("Qty", adodb::adInteger, 4, adodb::adFldIsNullable);
    in.Append("Span", adodb::adInteger, 4, adodb::adFldIsNullable);
    in.AddNew();
    in.setValue("Mark", "R1");
    in.setValue("Qty", 3);
    in.setValue("Span", 4500);
    SVInHouse::Get(bars(), in, "S100");
    ASSERT_EQ(bars().Count(), 1);
    const clsSVSection& b = bars().Item(1);
    EXPECT_EQ(b.Qty(), 3);
    EXPECT_EQ(b.Datum_1t2(), 4500);
    EXPECT_EQ(b.assembly(), "");
    EXPECT_EQ(b.Notes_2(), "");
    EXPECT_EQ(b.CrimpendLeft(), 0);
    EXPECT_EQ(b.Holes().Count(), 0);
}

// A set read back as it was handed back: its span and hole dimensions answer
// for the names the order system enters.
TEST_F(SVInHouse_, TheHandedBackNamesAnswerForTheEnteredOnes) {
    // Datum_1t2 stands for Span, DimA for Dim_A and DimB for Dim_B. As a row without a span is
    // refused, this one gets through only because Get also looks for Datum_1t2. Position and
    // Hole_Type are absent too, which does not keep the hole from being made.
    RecordSet in;
    in.Append("Mark", adodb::adVarChar, 6, adodb::adFldUnspecified);
    in.Append("Qty", adodb::adInteger, 4, adodb::adFldIsNullable);
    in.Append("Datum_1t2", adodb::adInteger, 4, adodb::adFldIsNullable);
    in.Append("Has_Holes", adodb::adBoolean, 1, adodb::adFldIsNullable);
    in.Append("HQFCode", adodb::adChar, 2, adodb::adFldIsNullable);
    in.Append("DimA", adodb::adInteger, 4, adodb::adFldIsNullable);
    in.Append("DimB", adodb::adInteger, 4, adodb::adFldIsNullable);
    in.AddNew();
    in.setValue("Mark", "R1");
    in.setValue("Qty", 1);
    in.setValue("Datum_1t2", 6000);
    in.setValue("Has_Holes", true);
    in.setValue("HQFCode", "14");
    in.setValue("DimA", 50);
    in.setValue("DimB", 65);
    SVInHouse::Get(bars(), in, "S100");
    ASSERT_EQ(bars().Count(), 1);
    const clsSVSection& b = bars().Item(1);
    EXPECT_EQ(b.Datum_1t2(), 6000);
    ASSERT_EQ(b.Holes().Count(), 1);
    EXPECT_EQ(b.Holes().Item(1).DimA(), 50);
    EXPECT_EQ(b.Holes().Item(1).DimB(), 65);
}

// Put gives one row for each hole, with the bar's own fields repeated, and a single row for a bar
// without holes. A1 with three holes and B2 with none thus make four rows.
TEST_F(SVInHouse_, PutWritesTheHandedBackLayoutFieldByField) {
    clsSVSection& holed = addBar("A1", "ASM");
    bool updated = false;
    // The quantity is set by assembly name through the list, so this comes after addBar has placed
    // a bar under ASM.
    bars().UpdateAssemblyQty("ASM", 4, updated);
    holed.setCrimpendLeft(2);
    // A number on the bar but a boolean in the layout, so 2 has to come out as true.
    holed.setSleeveHoles(2);
    holed.setNotes_3("South");
    for (int p : {100, 200, 300}) {
        clsSVHole& h = holed.Holes().Add();
        // Add returns a reference to the new hole in the bar's list, so the setters below fill it
        // in place.
        h.setPosition(p);
        h.setDimA(30);
        h.setHQFCode("8I");
    }
    addBar("B2");
    const RecordSet out = SVInHouse::Put(bars());

    // The order counts as well as the names, since field i is compared with entry i. Each crimp
    // end's depth, for instance, comes before the crimp end itself.
    const char* names[] = {"Mark",
                           "Assembly",
                           "AssemblyQty",
                           "Qty",
                           "Compound",
                           "Datum_LOH",
                           "Datum_1t2",
                           "Datum_2t3",
                           "Datum_3t4",
                           "Datum_ROH",
                           "Notes_2",
                           "Notes_3",
                           "Overhang",
                           "CrimpendLeft_Depth",
                           "CrimpendLeft",
                           "CrimpendRight_Depth",
                           "CrimpendRight",
                           "Notch_Depth_1",
                           "Notch_Length_1",
                           "Notch_Depth_2",
                           "Notch_Length_2",
                           "Notch_Depth_3",
                           "Notch_Length_3",
                           "Notch_Depth_4",
                           "Notch_Length_4",
                           "NotchLeft_Type",
                           "NotchRight_Type",
                           "CleatHoles",
                           "SleeveHoles",
                           "FireSlots",
                           "Position",
                           "Datum",
                           "Direction",
                           "Dimension",
                           "DimA",
                           "DimB",
                           "Hole_Type",
                           "HQFCode",
                           "Has_Holes"};
    // Stops the test on a wrong count, because the loop asks for fields 0 to 38. Fields count from
    // 0, unlike bars and holes.
    ASSERT_EQ(out.FieldCount(), 39);
    for (int i = 0; i < 39; ++i) {
        const FieldDef& f = out.Field(i);
        EXPECT_EQ(f.name, names[i]);
        const QString n = f.name;
        // CrimpendLeft and CrimpendRight are text here although the entry layout has them as
        // integers. They are matched by their full names, so the two _Depth fields still fall
        // through to integer.
        const int type = n == "Mark" || n == "Assembly" || n.startsWith("Notes") || n == "CrimpendLeft" ||
                                 n == "CrimpendRight"
                             ? adodb::adVarChar
                         : n == "HQFCode" ? adodb::adChar
                         : n == "Compound" || n == "CleatHoles" || n == "SleeveHoles" || n == "FireSlots" ||
                                 n == "Has_Holes"
                             ? adodb::adBoolean
                             : adodb::adInteger;
        EXPECT_EQ(f.type, type) << n.toStdString();
        // The arms are tried in order. Mark, Assembly and the notes must come before the general
        // text arm, which then leaves a width of 1 for the two crimp ends.
        const int size = n == "Mark"                ? 6
                         : n == "Assembly"          ? 15
                         : n.startsWith("Notes")    ? 60
                         : type == adodb::adVarChar ? 1
                         : type == adodb::adChar    ? 2
                         : type == adodb::adBoolean ? 1
                                                    : 4;
        EXPECT_EQ(f.definedSize, size) << n.toStdString();
        EXPECT_EQ(f.attributes, n == "Mark" ? adodb::adFldUnspecified : adodb::adFldIsNullable);
    }
    EXPECT_EQ(out.Sort(), "Mark, Assembly");

    // The cursor is moved on a copy because out is const.
    RecordSet rows = out;
    rows.MoveFirst();
    for (int p : {100, 200, 300}) {
        EXPECT_EQ(rows.Value("Mark").toString(), "A1");
        EXPECT_EQ(rows.Value("AssemblyQty").toInt(), 4);
        // Set on the bar as the number 2 and handed back as the text "2".
        EXPECT_EQ(rows.Value("CrimpendLeft").toString(), "2");
        EXPECT_TRUE(rows.Value("SleeveHoles").toBool()) << "sleeve holes at the right end only";
        EXPECT_EQ(rows.Value("Notes_3").toString(), "South");
        EXPECT_EQ(rows.Value("Position").toInt(), p);
        EXPECT_EQ(rows.Value("DimA").toInt(), 30);
        EXPECT_EQ(rows.Value("HQFCode").toString(), "8I");
        EXPECT_TRUE(rows.Value("Has_Holes").toBool());
        rows.MoveNext();
    }
    EXPECT_EQ(rows.Value("Mark").toString(), "B2");
    // Nothing in this test gives B2 a span, so 4000 is what the bar already had when addBar
    // returned it.
    EXPECT_EQ(rows.Value("Datum_1t2").toInt(), 4000);
    // toInt gives 0 for a null as well as for a stored zero, so this check accepts either on a bar
    // without holes.
    for (const char* f : {"Position", "Datum", "Direction", "Dimension", "DimA", "DimB", "Hole_Type"})
        EXPECT_EQ(rows.Value(f).toInt(), 0) << f;
    EXPECT_EQ(rows.Value("HQFCode").toString(), "");
    EXPECT_FALSE(rows.Value("Has_Holes").toBool());
    rows.MoveNext();
    // The end of the set right after B2 confirms that a bar without holes takes exactly one row.
    EXPECT_TRUE(rows.IsEOF());

    bars().Clear();
    EXPECT_EQ(SVInHouse::Put(bars()).RecordCount(), 0) << "an empty list still gives the 39 fields";
}

// Each case goes one character over a limit: a mark of 7 where 6 fit, an assembly of 16 where 15
// fit, and notes of 61 where 60 fit. Put must throw instead of shortening the value.
TEST_F(SVInHouse_, AValueTooLongForItsFieldIsRefusedNotCut) {
    const struct {
        const char* mark;
        const char* assembly;
        const char* notes;
    } cases[] = {{"ABCDEFG", "", ""}, {"A1", "ASSEMBLY-MARK-16", ""}, {"A1", "", "x"}};
    for (const auto& c : cases) {
        bars().Clear();
        clsSVSection& b = addBar(c.mark, c.assembly);
        // The notes entry only works as a switch. Any non-empty text there is replaced by 61
        // letters, and an empty one leaves the notes blank.
        b.setNotes_2(c.notes[0] ? QString(61, 'n') : QString());
        try {
            SVInHouse::Put(bars());
            ADD_FAILURE() << c.mark << " " << c.assembly;
        } catch (const RecordSetError& e) {
            // Only the start of the message is fixed, with the mark quoted in full even when the
            // mark itself is what is too long.
            EXPECT_TRUE(e.message().startsWith(QString("Mark \"%1\" cannot be handed back: ").arg(c.mark)))
                << e.message().toStdString();
        }
    }
}

// Saves two bars through the entry, loads them again and compares what Put hands back before and
// after. The bars share mark A1 and differ in assembly, so they must also stay apart in the
// database.
TEST_F(SVInHouse_, MarksGoRoundTheOrderDatabaseUnchanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Orders.db");
    // A fatal assertion inside a helper only leaves that helper, so this wrapper is what ends the
    // test if the database cannot be made.
    ASSERT_NO_FATAL_FAILURE(
        orderdb::create(path, {"INSERT INTO order_lines (order_number, order_line, line_type, sec_ref) "
                               "VALUES ('A1', '1', 1, 'S100')"}));
    OrderSelection::setCurrent(std::make_unique<OrderSelection>(path));
    QString a, b;
    qint32 c = -1, d = 0;
    // NextLine has to find the one order line inserted above before the entry is used. Its four
    // results are not read again.
    ASSERT_TRUE(OrderSelection::current()->NextLine(a, b, c, d));

    SVEntry& e = makeEntry(true);
    e.InHouse_Get();
    EXPECT_EQ(bars().Count(), 0) << "a line never saved has no marks";
    clsSVSection& first = addBar("A1", "ASM");
    bool updated = false;
    bars().UpdateAssemblyQty("ASM", 3, updated);
    first.setNotes_2("n2");
    first.setCrimpendRight(1);
    first.setNotch_Depth(2, 25);
    // What only the handed-back layout carries.
    first.setOverhang(1);
    first.setDatum_LOH(350);
    first.setSpanType(2);
    first.setDatum_2t3(4100);
    first.setDatum_3t4(3900);
    first.setCleatHoles(true);
    first.setSleeveHoles(3);
    first.setFireSlots(true);
    for (int p : {150, 250}) {
        clsSVHole& h = first.Holes().Add();
        h.setPosition(p);
        h.setDatum(1);
        h.setLeftOrRight(2);
        // One more than the position, giving 151 and 251, so a mix-up of dimension and position
        // would show.
        h.setDimension(p + 1);
        h.setDimA(35);
        h.setDimB(45);
        h.setHoleType(3);
        h.setHQFCode("18");
    }
    addBar("A1", "OTHER");
    EXPECT_EQ(e.InHouse_Put(), "");
    // Taken before the next InHouse_Get, which replaces the list with the stored marks. It does
    // not append to it, as the count is still 2 at the end.
    const RecordSet handed = SVInHouse::Put(bars());

    e.InHouse_Get();
    EXPECT_EQ(e.InHouse_Put(), "");
    // Taken after a second save, so a change made by loading or by saving again would show in the
    // comparison.
    const RecordSet again = SVInHouse::Put(bars());
    EXPECT_EQ(again.Rows(), handed.Rows());
    ASSERT_EQ(bars().Count(), 2);
    // The row comparison alone would miss a value that Put left out both times, so some values are
    // also read straight from the reloaded bars.
    EXPECT_EQ(bars().Item(1).Holes().Count(), 2);
    EXPECT_EQ(bars().Item(1).AssemblyQty(), 3);
    // The handed-back layout has no field named SpanType, so the row comparison cannot cover it
    // directly.
    EXPECT_EQ(bars().Item(1).SpanType(), 2);
    EXPECT_EQ(bars().Item(1).Datum_3t4(), 3900);
    EXPECT_EQ(bars().Item(1).Holes().Item(1).DimA(), 35);
    EXPECT_EQ(bars().Item(2).assembly(), "OTHER");
    // The current selection is shared state that outlives the test. It is cleared here because
    // QTemporaryDir deletes the directory, and the database in it, once dir goes out of scope.
    OrderSelection::setCurrent(nullptr);
}
