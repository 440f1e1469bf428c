// The accessories of an in-house order line read from its record set.
#include "detailing/accessory/AccessoryInHouse.h"

#include "AccessoryTestSupport.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "platform/vb/VbVariant.h"

#include <gtest/gtest.h>
#include <QVariant>

namespace {

// The order's columns; each row's values in this order, an invalid QVariant for null.
RecordSet orderMarks(const QList<QList<QVariant>>& rows) {
    // A row fills these columns by position and may stop early: its values go to the leading
    // columns, and the columns after them are left as AddNew made them. A row longer than this
    // list would index past its end.
    const QStringList fields = {"Mark",
                                "Qty",
                                "Notes_2",
                                "Notes_3",
                                "Field_Boolean_0",
                                "Field_Integer_0",
                                "Field_Integer_1",
                                "Field_Integer_2",
                                "Field_Integer_3",
                                "Field_Integer_4",
                                "Field_Integer_5",
                                "Field_String_0",
                                "Field_String_1"};
    RecordSet set;
    // The column type follows from the name: Field_Boolean_0 becomes a Boolean, Qty and the
    // Field_Integer columns integers, the rest text. All are nullable, since the rows below put
    // nulls even into the number columns.
    for (const QString& f : fields)
        set.Append(f,
                   f.startsWith("Field_Boolean")                 ? adodb::adBoolean
                   : f.startsWith("Field_Integer") || f == "Qty" ? adodb::adInteger
                                                                 : adodb::adVarChar,
                   50, adodb::adFldIsNullable);
    for (const QList<QVariant>& row : rows) {
        set.AddNew();
        for (int i = 0; i < row.size(); ++i)
            set.setValue(fields[i], row[i]);
    }
    return set;
}

class AccessoryInHouseLoad : public accessorytest::AccessoryProjectTest {};

} // namespace

TEST_F(AccessoryInHouseLoad, ColumnsGoOnlyIntoSlotsTheTypeHasAndNullKeepsTheDefault) {
    const QVariant null;
    RecordSet marks = orderMarks({
        // A G140/150 has no Boolean slot and three integers: the other columns are not its own.
        {"G1", 2, "n2", "n3", true, 3000, 45, 60, 7, 8, 9, "C145", null},
        {"G1", 9, "again", "", false, 1, 1, 1, 1, 1, 1, "x", "y"},
        {"", 1, "", "", null, null, null, null, null, null, null, null, null},
        {"G2", 1, null, null, null, null, null, null, null, null, null, null, null},
    });
    // One accessory is in the list beforehand, so the checks show that Load appends: the loaded
    // ones stand at 2 and 3.
    list().Add();
    // Four rows add two accessories. The second G1 and the row with an empty mark are passed over,
    // so the count is 1 + 2 = 3.
    AccessoryInHouse::Load(list(), 3, marks);
    ASSERT_EQ(list().Count(), 3);
    const clsAccessory& g1 = list().Item(2);
    EXPECT_EQ(g1.AccType(), AccessoryType::G140_150);
    EXPECT_EQ(g1.mark(), "G1");
    // The first row of a mark wins: the 9 of the repeated G1 neither replaces the 2 nor is added
    // to it.
    EXPECT_EQ(g1.Qty(), 2);
    EXPECT_EQ(g1.Notes_2(), "n2");
    EXPECT_EQ(g1.FieldCount_Boolean(), 0);
    EXPECT_EQ(g1.FieldCount_Integer(), 3);
    EXPECT_EQ(g1.Field_Integer(0), 3000);
    // Slot 2 is the last of the three, filled from Field_Integer_2. The 7, 8 and 9 of the later
    // columns have no slot to go to.
    EXPECT_EQ(g1.Field_Integer(2), 60);
    EXPECT_EQ(g1.Field_String(0), "C145");
    EXPECT_EQ(g1.Field_String(1), "None"); // null: the type's default
    const clsAccessory& g2 = list().Item(3);
    EXPECT_EQ(g2.mark(), "G2");
    EXPECT_EQ(g2.Qty(), 1);
    EXPECT_EQ(g2.Field_String(0), "None");
    EXPECT_EQ(g2.Field_Integer(0), 0);

    RecordSet beams =
        orderMarks({{"V1", 1, "", "", true, 6010, 5, null, null, null, null, "H205/200", null}});
    // A second Load into the same list goes on after the three items there, so V1 is item 4.
    AccessoryInHouse::Load(list(), 4, beams);
    const clsAccessory& v1 = list().Item(4);
    EXPECT_TRUE(v1.Field_Boolean(0));
    EXPECT_EQ(v1.FieldCount_Integer(), 1);
    EXPECT_EQ(v1.Field_Integer(0), 6010);
    EXPECT_EQ(v1.Field_String(1), "M 3161");
    // The length of 6010 counts as 6.0 in the weight, not 6.01: 66.6 + 1.54 + 0.77 = 68.91.
    EXPECT_NEAR(v1.Weight(), 6.0 * 11.1 + 1.54 + 0.77, 1e-9);
}

// A quantity left null or out is refused as one that is no number, not read as none.
TEST_F(AccessoryInHouseLoad, ANullQuantityIsRefused) {
    // G1 is a good row, so the message has to name the mark of the row that failed, not just the
    // first one.
    RecordSet marks = orderMarks({{"G1", 2}, {"G2", QVariant()}});
    try {
        AccessoryInHouse::Load(list(), 3, marks);
        // FAIL returns from the test, so a Load that throws nothing cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const RecordSetError& e) {
        EXPECT_EQ(e.message(), "Qty of mark \"G2\" is not a whole number from 0 to 32767: \"\".");
    }
}

TEST_F(AccessoryInHouseLoad, AValueThatIsNoNumberNamesItsFieldAndMark) {
    RecordSet marks = orderMarks({{"R1", 1, "", "", false, "long", 0, 0, 0, 0, 0, "", ""}});
    try {
        AccessoryInHouse::Load(list(), 5, marks);
        FAIL() << "no error";
    } catch (const RecordSetError& e) {
        EXPECT_TRUE(e.message().startsWith("Field_Integer_0 of mark \"R1\" is not a whole number"));
    }
    // A record set without rows must go through Load without an error.
    RecordSet empty = orderMarks({});
    AccessoryInHouse::Load(list(), 5, empty);
    RecordSet other = orderMarks({{"X1", 1}});
    AccessoryInHouse::Load(list(), 7, other);
    // The last item is looked up through Count, so the check does not depend on what the refused
    // R1 left in the list.
    EXPECT_EQ(list().Item(list().Count()).AccType(), AccessoryType::None); // a line of no accessory type
}
