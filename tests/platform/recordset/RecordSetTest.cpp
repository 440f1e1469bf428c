/*
 * Checks a table of typed, sized fields that is read and written through a current row. The
 * helpers build an empty set of four fields and append rows to it; the tests then move through the
 * rows, read by field name, write values and sort. Reading or writing without a current row,
 * naming an unknown field and storing text that is too long are expected to throw RecordSetError.
 */
#include "platform/recordset/RecordSet.h"

#include <gtest/gtest.h>

namespace {

RecordSet markSet() {
    RecordSet set;
    set.Append("Mark", adodb::adVarChar, 6, adodb::adFldUnspecified);
    set.Append("Assembly", adodb::adVarChar, 15, adodb::adFldIsNullable);
    set.Append("Qty", adodb::adInteger, 4, adodb::adFldIsNullable);
    set.Append("HQFCode", adodb::adChar, 2, adodb::adFldIsNullable);
    return set;
}

// AddNew opens the row, the values go into it and Update completes it. HQFCode is left unset on
// purpose, so that a test can see it read back as null.
void addRow(RecordSet& set, const QString& mark, const QString& assembly, int qty) {
    set.AddNew();
    set.setValue("Mark", mark);
    set.setValue("Assembly", assembly);
    set.setValue("Qty", qty);
    set.Update();
}

} // namespace

TEST(RecordSet, FieldsKeepNameTypeSizeAndAttributesAndAreFoundByAnyCase) {
    const RecordSet set = markSet();
    ASSERT_EQ(set.FieldCount(), 4);
    EXPECT_EQ(set.Field(0), (FieldDef{"Mark", adodb::adVarChar, 6, adodb::adFldUnspecified}));
    EXPECT_EQ(set.Field(3), (FieldDef{"HQFCode", adodb::adChar, 2, adodb::adFldIsNullable}));
    EXPECT_EQ(set.FieldIndex("qty"), 2);
    // Looking up an unknown name gives -1, while Value() and setSort() throw for one.
    EXPECT_EQ(set.FieldIndex("Span"), -1);
}

TEST(RecordSet, EmptySetIsAtBothEndsAndHasNoCurrentRow) {
    RecordSet set = markSet();
    EXPECT_TRUE(set.IsBOF());
    EXPECT_TRUE(set.IsEOF());
    EXPECT_THROW(set.Value("Mark"), RecordSetError);
    EXPECT_THROW(set.setValue("Mark", "A1"), RecordSetError);
}

TEST(RecordSet, WalksRowsAndReadsByName) {
    RecordSet set = markSet();
    addRow(set, "A1", "X", 2);
    addRow(set, "B2", "Y", 3);
    set.MoveFirst();
    EXPECT_FALSE(set.IsBOF());
    EXPECT_EQ(set.Value("Mark").toString(), "A1");
    EXPECT_TRUE(set.Value("HQFCode").isNull());
    set.MoveNext();
    EXPECT_EQ(set.Value("QTY").toInt(), 3);
    set.MoveNext();
    EXPECT_TRUE(set.IsEOF());
    // Mark is a real field, so standing past the last row is enough to throw.
    EXPECT_THROW(set.Value("Mark"), RecordSetError);
    EXPECT_THROW(set.Value("Nothing"), RecordSetError);
}

TEST(RecordSet, TextLongerThanItsFieldIsRefusedNotCut) {
    RecordSet set = markSet();
    set.AddNew();
    // Six characters fill the field exactly; the seventh below is one too many.
    set.setValue("Mark", "ABCDEF");
    try {
        set.setValue("Mark", "ABCDEFG");
        FAIL() << "a seven-character mark was taken";
    } catch (const RecordSetError& e) {
        EXPECT_EQ(e.message(), "\"ABCDEFG\" is too long for Mark, which holds at most 6 characters.");
    }
    // The refused text leaves the earlier value in place.
    EXPECT_EQ(set.Value("Mark").toString(), "ABCDEF");
    EXPECT_THROW(set.setValue("HQFCode", "ABC"), RecordSetError);
    EXPECT_NO_THROW(set.setValue("Qty", 1234567)); // a number's size is its width, not its digits
}

TEST(RecordSet, SortIsStableOverSeveralFields) {
    RecordSet set = markSet();
    addRow(set, "B2", "X", 1);
    addRow(set, "A1", "Y", 2);
    addRow(set, "A1", "X", 3);
    addRow(set, "A1", "Y", 4);
    addRow(set, "A1", "X", 5);
    set.setSort("Mark, Assembly");
    QList<int> order;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
        order << set.Value("Qty").toInt();
    // Qty serves as a row number. The A1/X rows 3 and 5 come first, then A1/Y with 2 and 4, then
    // B2; rows with equal keys keep the order they were added in.
    EXPECT_EQ(order, (QList<int>{3, 5, 2, 4, 1}));
    EXPECT_THROW(set.setSort("Nothing"), RecordSetError);
}

TEST(RecordSet, RowsAddedAfterTheSortAreSortedWhenRead) {
    RecordSet set = markSet();
    set.setSort("Mark");
    addRow(set, "C", "", 1);
    addRow(set, "A", "", 2);
    // The sort was set on an empty set and C was added before A, yet the rows come out in order of
    // Mark.
    const auto rows = set.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].toString(), "A");
}
