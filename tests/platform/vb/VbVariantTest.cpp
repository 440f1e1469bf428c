/*
 * Checks a value that carries its own kind: how the kind follows from what it is made of, how it
 * converts, and how two of them compare. Text conversions follow the rules of the number and date
 * parsers, and a value that cannot be converted throws. Equality and ordering differ: == also
 * looks at the kind, while compare works across kinds and gives no result for Null. Empty acts as
 * zero or as an empty text, depending on what is asked of it.
 */
#include "platform/vb/VbVariant.h"

#include "platform/vb/VbCurrency.h"
#include "platform/vb/VbError.h"

#include <gtest/gtest.h>

using vb::Variant;
using Kind = vb::Variant::Kind;

TEST(VbVariant, KindsAndNumericTest) {
    EXPECT_EQ(Variant().kind(), Kind::Empty);
    EXPECT_EQ(Variant::null().kind(), Kind::Null);
    EXPECT_EQ(Variant(true).kind(), Kind::Boolean);
    EXPECT_EQ(Variant::byte(7).kind(), Kind::Byte);
    // The C++ type picks the kind: 16 bits give Integer and a plain int gives Long.
    EXPECT_EQ(Variant(qint16(1)).kind(), Kind::Integer);
    EXPECT_EQ(Variant(1).kind(), Kind::Long);
    EXPECT_EQ(Variant(1.0f).kind(), Kind::Single);
    EXPECT_EQ(Variant(1.0).kind(), Kind::Double);
    EXPECT_EQ(Variant(vb::Currency::fromDouble(1)).kind(), Kind::Currency);
    EXPECT_EQ(Variant(QDateTime::currentDateTime()).kind(), Kind::Date);
    // A string literal converts to bool by a built-in conversion, so this also shows that it ends
    // up as text and not as a Boolean.
    EXPECT_EQ(Variant("x").kind(), Kind::String);

    // Empty counts as a number because it converts to 0; Null and dates do not count.
    EXPECT_TRUE(Variant().isNumeric());
    EXPECT_FALSE(Variant::null().isNumeric());
    EXPECT_TRUE(Variant("1,234.5").isNumeric());
    EXPECT_FALSE(Variant("").isNumeric());
    EXPECT_FALSE(Variant(QDateTime::currentDateTime()).isNumeric());
    EXPECT_TRUE(Variant("31/12/2003").isDate());
    // Only the question whether it is a date is refused for a number: toDate still accepts one as
    // a day number.
    EXPECT_FALSE(Variant(5).isDate());
}

TEST(VbVariant, ConversionsFollowTheOldRuntime) {
    // Text is rounded like a number, with halves to even: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Variant("2.5").toInt16(), 2);
    EXPECT_EQ(Variant("3.5").toInt16(), 4);
    EXPECT_EQ(Variant().toInt32(), 0);
    // True is -1 as a number, not 1.
    EXPECT_EQ(Variant(true).toInt16(), -1);
    EXPECT_DOUBLE_EQ(Variant(" 1,234.5 ").toDouble(), 1234.5);
    EXPECT_THROW(Variant("12 mm").toDouble(), vb::Error);
    EXPECT_THROW(Variant("40000").toInt16(), vb::Error);
    EXPECT_THROW(Variant::null().toString(), vb::Error);
    // A byte ends at 255.
    EXPECT_THROW(Variant("300").toByte(), vb::Error);

    EXPECT_EQ(Variant(true).toString(), "True");
    EXPECT_EQ(Variant(2.5).toString(), "2.5");
    // A single keeps its own short form; widened to a double it would show the digits beyond 0.1.
    EXPECT_EQ(Variant(0.1f).toString(), "0.1");
    EXPECT_EQ(Variant().toString(), "");
    EXPECT_EQ(Variant(QDateTime(QDate(2003, 12, 31), QTime(14, 5, 9))).toString(), "31/12/2003 14:05:09");

    EXPECT_TRUE(Variant("true").toBool());
    // The words are accepted in either case and with blanks around them. Other text has to be a
    // number, which is why "yes" throws.
    EXPECT_FALSE(Variant(" False ").toBool());
    EXPECT_TRUE(Variant("-1").toBool());
    // Tested against zero without rounding first, as a whole number made from 0.5 would be 0 and
    // so false.
    EXPECT_TRUE(Variant(0.5).toBool());
    EXPECT_THROW(Variant("yes").toBool(), vb::Error);

    EXPECT_EQ(Variant("31.12.2003").toDate(), QDateTime(QDate(2003, 12, 31), QTime(0, 0)));
    // A number is a day number counted from 30/12/1899: two days on, at noon.
    EXPECT_EQ(Variant(2.5).toDate(), QDateTime(QDate(1900, 1, 1), QTime(12, 0)));
    EXPECT_THROW(Variant("later").toDate(), vb::Error);
    // A day number beyond 31/12/9999 is no date, given as a number or as text.
    for (const Variant& beyond : {Variant(2958466.0), Variant(1e20), Variant("2958466"), Variant("1e20")})
        EXPECT_THROW(beyond.toDate(), vb::Error) << beyond.toString().toStdString();
}

TEST(VbVariant, AnAmountKeepsItsFourDecimals) {
    // The amount has 15 digits, four of them after the point, so a loss of precision on the way
    // through the variant would show in the last one.
    const vb::Currency amount = vb::Currency::fromUnits(-123456789012345);
    const Variant v(amount);
    EXPECT_EQ(v.toCurrency(), amount);
    EXPECT_EQ(v.toString(), "-12345678901.2345");
    EXPECT_DOUBLE_EQ(v.toDouble(), -12345678901.2345);
    EXPECT_EQ(v, Variant(vb::Currency::fromUnits(-123456789012345)));
    // One unit, a ten-thousandth, is enough to make two amounts differ.
    EXPECT_FALSE(v == Variant(vb::Currency::fromUnits(-123456789012344)));
    EXPECT_FALSE(v == Variant(-12345678901.2345)); // same value, another kind
    EXPECT_EQ(Variant(2.5).toCurrency(), vb::Currency::fromUnits(25000));
}

TEST(VbVariant, Comparison) {
    // Numbers of different kinds are compared by value, so this is 0 where == would tell the kinds
    // apart.
    EXPECT_EQ(vb::compare(2, 2.0), 0);
    EXPECT_EQ(vb::compare(qint16(1), 2.5f), -1);
    EXPECT_EQ(vb::compare("b", "a"), 1);
    // B has code 66 and a has 97, so capitals come before small letters.
    EXPECT_EQ(vb::compare("B", "a"), -1); // by character codes
    EXPECT_EQ(vb::compare(100, "1"), -1); // a number is below any text
    // Empty takes the nature of the other side and so equals both 0 and the empty text.
    EXPECT_EQ(vb::compare(Variant(), 0), 0);
    EXPECT_EQ(vb::compare(Variant(), ""), 0);
    // With Null on one side there is no order, so callers have to test the optional before using
    // it.
    EXPECT_FALSE(vb::compare(Variant::null(), 1).has_value());
}
