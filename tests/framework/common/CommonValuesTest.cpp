/*
 * Tables of inputs and expected results for the value helpers behind Common(): conversions with a
 * fallback, version texts, padded numbers, delimited lists, letter sequences, angles and rounding.
 * Conversions return the fallback for what they cannot read, and several throw vb::Error when the
 * fallback itself does not fit the wanted type. Results often depend on the type held by a
 * Variant, so the literals' types matter: the text "0" and the number 0 are separate cases.
 * Versions sets the program version for the whole process and leaves it set.
 */
#include "framework/clsCommon.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

#include <gtest/gtest.h>
#include <QDateTime>

using vb::Variant;

namespace {
// Null is not the same as a default-constructed, empty Variant: MakeString turns null into the
// fallback but empty into an empty text.
const Variant kNull = Variant::null();
}

// The number is cut out of the text and returned as text, with its grouping comma kept: "1,234 kg"
// gives "1,234". Text with two decimal points is no number and gives the fallback. A numeric 0
// also gives the fallback, so 0 with fallback 7 is 7, while the text "0" stays "0".
TEST(CommonValues, MakeNumericKeepsTheNumericPart) {
    struct Case {
        Variant value;
        Variant fallback;
        Variant result;
    } cases[] = {
        {"12 mm", 0, "12"},
        {"x-5kg", 0, "-5"},
        {"-5kg", 0, "-5"},
        {" 7 ", 0, "7"},
        {"1,234 kg", 0, "1,234"},
        {"Length: 2.5m", 0, "2.5"},
        {"abc", 0, 0},
        {"", 0, 0},
        {kNull, 0, 0},
        {Variant(), 7, 7},
        {"1.2.3", 0, 0},
        {"0", 7, "0"},
        {0, 7, 7},
        {0.0, 7, 7},
        {qint16(3), 0, "3"},
        {2.5, 0, "2.5"},
        {"mm", "x", "x"},
    };
    for (const Case& c : cases) {
        const Variant got = Common().MakeNumeric(c.value, c.fallback);
        EXPECT_EQ(got, c.result) << (c.value.isNull() ? std::string("null")
                                                      : c.value.toString().toStdString());
    }
}

// Text is compared without outer blanks or letter case. Numbers are rounded to whole ones first,
// halves to even: 0.5 becomes 0 and is false even with a true fallback, while 1.5 becomes 2, which
// is neither true nor false, so the fallback decides.
TEST(CommonValues, MakeBooleanReadsTheStoredForms) {
    struct Case {
        Variant value;
        bool fallback;
        bool result;
    } cases[] = {
        {" yes ", false, true}, {"True", false, true},     {"tRUE", false, true}, {"FALSE", true, false},
        {"Y", false, true},     {"n", true, false},        {"No", true, false},   {"1", false, true},
        {"-1", false, true},    {"0", true, false},        {"2", true, true},     {"2", false, false},
        {"foo", false, false},  {"", true, true},          {1.5, false, false},   {1.5, true, true},
        {0.5, true, false},     {qint16(1), false, true},  {-1, false, true},     {true, false, true},
        {kNull, true, true},    {Variant(), false, false}, {1e9, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Common().MakeBoolean(c.value, c.fallback), c.result)
            << (c.value.isNull() ? std::string("null") : c.value.toString().toStdString()) << " fallback "
            << c.fallback;
    // The fallback is itself converted to a boolean, so one that cannot be converted throws
    // instead of passing through.
    EXPECT_THROW(Common().MakeBoolean("x", "not a boolean"), vb::Error);
}

TEST(CommonValues, MakeStringAndMakeDate) {
    EXPECT_EQ(Common().MakeString(kNull, "x"), "x");
    EXPECT_EQ(Common().MakeString(Variant(), "x"), "");
    EXPECT_EQ(Common().MakeString(12, ""), "12");
    EXPECT_EQ(Common().MakeString(true, ""), "True");

    const QDateTime fallback(QDate(2000, 1, 1), QTime(0, 0));
    // The day comes first; 31 could not be a month. Slashes and dots both separate, a trailing
    // blank is ignored, and a date without a time means midnight.
    EXPECT_EQ(Common().MakeDate("31/12/2003 ", fallback), QDateTime(QDate(2003, 12, 31), QTime(0, 0)));
    EXPECT_EQ(Common().MakeDate("31.12.2003 10:11:12", fallback),
              QDateTime(QDate(2003, 12, 31), QTime(10, 11, 12)));
    EXPECT_EQ(Common().MakeDate("", fallback), fallback);
    EXPECT_EQ(Common().MakeDate(kNull, fallback), fallback);
    EXPECT_EQ(Common().MakeDate("soon", fallback), fallback);
    EXPECT_THROW(Common().MakeDate("soon", "never"), vb::Error);
}

TEST(CommonValues, Versions) {
    clsCommon::setProgramVersion(3, 0, 104);
    EXPECT_EQ(Common().AppVersion(), "v3.0.104");
    EXPECT_EQ(Common().MajorVersion("v3.0.104"), 3);
    EXPECT_EQ(Common().MinorVersion("v3.0.104"), 0);
    EXPECT_EQ(Common().RevisionVersion("v3.0.104"), 104);
    EXPECT_EQ(Common().MajorVersion("v1.0.181"), 1);
    EXPECT_EQ(Common().RevisionVersion("v1.0.181"), 181);
    // The letter in front need not be a v, and each part may have several digits.
    EXPECT_EQ(Common().MajorVersion("X12.34.56"), 12);
    EXPECT_THROW(Common().MajorVersion("garbage"), vb::Error);
    // A missing part is an error, not zero, so callers must expect a throw from an incomplete
    // version text.
    EXPECT_THROW(Common().RevisionVersion("v1.0"), vb::Error);
    EXPECT_THROW(Common().MinorVersion("v1.x.2"), vb::Error);
    EXPECT_THROW(Common().RevisionVersion("v1.0.99999"), vb::Error); // beyond 16 bits
}

TEST(CommonValues, MaxAndMinReturnTheChosenArgument) {
    EXPECT_EQ(Common().Max(qint16(2), 2.0), Variant(2.0)); // a tie gives the second
    EXPECT_EQ(Common().Min(1, 2), Variant(1));
    // The chosen argument keeps its own type: the result is the float 1.5, not a value converted
    // to match the other one.
    EXPECT_EQ(Common().Max(1.5f, 1), Variant(1.5f));
    EXPECT_EQ(Common().Min(-3.0, qint16(-2)), Variant(-3.0));
    EXPECT_EQ(Common().Max(kNull, 5), Variant(5));
}

// The picture's length is the width: "##0.000" is seven wide, so 3.142 gets two blanks in front.
// Trim decides what happens to a longer result: with 123456 in three places, 0 leaves it whole, 1
// keeps the last three digits and 2 the first three. Zero under "#####" shows no digit, only
// blanks, and text that is not a number is aligned as it is.
TEST(CommonValues, FormatAlignRight) {
    struct Case {
        Variant value;
        const char* picture;
        qint32 trim;
        const char* result;
    } cases[] = {
        {3.14159, "##0.000", 0, "  3.142"}, {12345, "##0", 0, "12345"},   {0, "#####", 0, "     "},
        {123456, "##0", 1, "456"},          {123456, "##0", 2, "123"},    {123456, "##0", 0, "123456"},
        {"abc", "#####", 0, "  abc"},       {"2.5", "#0.00", 0, " 2.50"}, {1234.5, "##0.000", 0, "1234.500"},
        {0.016, "##0.000", 0, "  0.016"},   {7, " #####", 0, "     7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Common().FormatAlignRight(c.value, c.picture, c.trim), QString::fromLatin1(c.result))
            << c.value.toString().toStdString() << " " << c.picture;
}

// Reading changes the caller's list: reading field n makes sure that at least n delimiters are
// there. "a~b~c" has two, so field 2 leaves it alone and field 3 adds one at the end.
TEST(CommonValues, ArgumentReadPadsTheCallersList) {
    QString list;
    EXPECT_EQ(Common().Argument(list, 15, "~"), "");
    EXPECT_EQ(list, QString(15, u'~'));

    list = "a~b~c";
    EXPECT_EQ(Common().Argument(list, 2, "~"), "b");
    EXPECT_EQ(list, "a~b~c");
    EXPECT_EQ(Common().Argument(list, 3, "~"), "c");
    EXPECT_EQ(list, "a~b~c~");
    EXPECT_EQ(Common().Argument(list, 1, "~"), "a");

    QString bad = "a~";
    // Fields count from 1; field 0 throws.
    EXPECT_THROW(Common().Argument(bad, 0, "~"), vb::Error);
}

// Writing past the end fills the gap with empty fields: setting field 4 of "a~b" gives a, b, an
// empty field and X, closed by a delimiter. Writing a field inside the list adds no closing
// delimiter, as "a~X~c" shows.
TEST(CommonValues, ArgumentWriteKeepsEveryOtherField) {
    struct Case {
        const char* list;
        qint16 n;
        const char* value;
        const char* result;
    } cases[] = {
        {"a~b~c", 2, "X", "a~X~c"},
        {"a~b", 4, "X", "a~b~~X~"},
        {"", 1, "X", "X~"},
        {"a~b~c~", 1, "", "~b~c~"},
        {"a~b~c~", 3, "long value", "a~b~long value~"},
        {"a~b", 15, "x", "a~b~~~~~~~~~~~~~x~"},
    };
    for (const Case& c : cases) {
        QString list = QString::fromLatin1(c.list);
        Common().Argument(list, c.n, "~", QString::fromLatin1(c.value));
        EXPECT_EQ(list, QString::fromLatin1(c.result)) << c.list << " field " << c.n;
    }
}

TEST(CommonValues, TallyCountsOverlaps) {
    // The search moves on by one character after a hit, not by the length of the hit: "aa" starts
    // at the first, second and third letter.
    EXPECT_EQ(Common().fintTally("aaaa", "aa"), 3);
    EXPECT_EQ(Common().fintTally("a~b~c", "~"), 2);
    EXPECT_EQ(Common().fintTally("abc", "x"), 0);
    EXPECT_EQ(Common().fintTally("abc", ""), 0); // used to loop for ever
}

// Z carries like a nine, but there is no zero letter, so Z goes to AA and AZZ to BAA. Outer blanks
// are dropped. Three letters are the limit: after ZZZ the sequence starts again at A, so names
// repeat after 26 + 676 + 17576 = 18278 steps.
TEST(CommonValues, NextLettersCountsLikeSpreadsheetColumns) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "A"},    {"  ", "A"},  {"A", "B"},    {"Y", "Z"},     {"Z", "AA"},
        {"AY", "AZ"}, {"AZ", "BA"}, {"ZZ", "AAA"}, {"AZZ", "BAA"}, {"ZZY", "ZZZ"},
        {"ZZZ", "A"}, {" B ", "C"}, {"ZY", "ZZ"},  {"AAA", "AAB"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Common().NextLetters(in), out) << in;
}

TEST(CommonValues, AnglesAndNumericHelpers) {
    const clsCommon& c = Common();
    EXPECT_DOUBLE_EQ(c.PI(), M_PI);
    EXPECT_DOUBLE_EQ(c.DegreesToRadians(180), M_PI);
    EXPECT_DOUBLE_EQ(c.RadiansToDegrees(M_PI / 2), 90);

    EXPECT_EQ(c.FractionalMod(17, 5), Variant(2));
    EXPECT_EQ(c.FractionalMod(3076, 1538), Variant(0));
    EXPECT_EQ(c.FractionalMod(-7, 2), Variant(-1));
    // The results fit a remainder of the rounded operands with the rounding difference added back:
    // 7.5 rounds to 8, 8 mod 2 is 0, and 7.5 - 8 leaves -0.5. A divisor of 0.4 rounds to 0 and
    // throws.
    EXPECT_DOUBLE_EQ(c.FractionalMod(7.5, 2).toDouble(), -0.5);
    EXPECT_THROW(c.FractionalMod(1, 0.4), vb::Error);

    // Always within 0 to 360, also just below 360 and below -360.
    const std::pair<float, float> positive[] = {{200, 200}, {-10, 350},  {179.6f, 179.6f}, {359.6f, 359.6f},
                                                {360, 0},   {-400, 320}, {725, 5}};
    for (const auto& [in, out] : positive)
        EXPECT_NEAR(c.AngleToPositive(in), out, 1e-3) << in;

    // Twelve sectors of 30 degrees are centred on their angles, so sector 0 runs from 345 up to,
    // but not including, 15. With 15 added, 344.9 becomes 359.9 and falls in sector 11, while 345
    // becomes 360 and wraps to 0.
    const std::pair<float, qint16> index[] = {{14.9f, 0}, {15, 1},      {359.6f, 0}, {-10, 0},
                                              {345, 0},   {344.9f, 11}, {90, 3}};
    for (const auto& [in, out] : index)
        EXPECT_EQ(c.AngleToIndex(in), out) << in;
    // An index past 11 wraps, 13 to 1 and so to 30 degrees, but a negative one keeps its sign: -1
    // gives -30, not 330.
    EXPECT_EQ(c.IndexToAngle(13), 30);
    EXPECT_EQ(c.IndexToAngle(-1), -30);
    EXPECT_THROW(c.IndexToAngle(2000), vb::Error);

    EXPECT_FLOAT_EQ(c.ValueForIntermediateSetting(1, 3, 10, 30, 2), 20);
    // Settings outside the range are carried on along the line, not clamped: 10 + (5 - 1) / (3 -
    // 1) * 20 = 50. When both ends are equal, the first value is returned, as there is no slope to
    // divide by.
    EXPECT_FLOAT_EQ(c.ValueForIntermediateSetting(1, 3, 10, 30, 5), 50);
    EXPECT_FLOAT_EQ(c.ValueForIntermediateSetting(2, 2, 10, 30, 5), 10);
    // The range from 330 to 30 crosses zero and is 60 degrees wide. Angle 0 lies 30 degrees in,
    // half way from 10 to 20, and 345 lies 15 degrees in, a quarter of the way.
    EXPECT_FLOAT_EQ(c.ValueForIntermediateAngle(330, 30, 10, 20, 0), 15);
    EXPECT_FLOAT_EQ(c.ValueForIntermediateAngle(330, 30, 10, 20, 345), 12.5);

    EXPECT_TRUE(c.CheckFixedDecimalPlace(2, 0, 1.234, 1.2349));
    // Here 0.125 at two places agrees with 0.12, whereas RoundArithmetically makes it 0.13, so the
    // two are not interchangeable.
    EXPECT_TRUE(c.CheckFixedDecimalPlace(2, 0, 0.125, 0.12));
    EXPECT_TRUE(c.CheckFixedDecimalPlace(1, 1, 2.0, 1.9));
    EXPECT_TRUE(c.CheckFixedDecimalPlace(1, 4, 1.9, 1.9));
    EXPECT_FALSE(c.CheckFixedDecimalPlace(1, 2, 1.9, 1.9));
    EXPECT_FALSE(c.CheckFixedDecimalPlace(2, 5, 1, 1));

    EXPECT_DOUBLE_EQ(c.RoundArithmetically(2.5, 0), 3);
    // Halves go up towards the larger number, not away from zero: -2.5 gives -2 where 2.5 gives 3.
    EXPECT_DOUBLE_EQ(c.RoundArithmetically(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(c.RoundArithmetically(-0.5, 0), 0);
    EXPECT_DOUBLE_EQ(c.RoundArithmetically(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(c.RoundArithmetically(7, -1), 10);

    EXPECT_EQ(c.ReverseSign(Variant()), Variant(qint16(0)));
    EXPECT_TRUE(c.ReverseSign(Variant::null()).isNull());
    EXPECT_EQ(c.ReverseSign(2.5), Variant(-2.5));
    // 32768 does not fit 16 bits, so the result must move to a wider type instead of overflowing.
    EXPECT_EQ(c.ReverseSign(qint16(-32768)), Variant(32768));
    EXPECT_DOUBLE_EQ(c.CubeRoot(27).toDouble(), 3.0);
    EXPECT_THROW(c.CubeRoot(-8), vb::Error);

    EXPECT_FALSE(c.IsBounded(QStringList()));
    // An empty list gives 0, which is also the last index of a list with one entry; only IsBounded
    // tells the two apart.
    EXPECT_EQ(c.SafeUBound(QStringList()), 0);
    EXPECT_EQ(c.SafeUBound(QStringList({"a", "b"})), 1);
    EXPECT_FALSE(c.IsBounded(Variant("text")));
}

// Each operator is known with or without blanks between its words and in any letter case. The
// longer phrase has to win over the shorter one it begins with, or "Less Than Or Equal To" would
// end as "< Or Equal To".
TEST(CommonValues, ReplaceXMLTokens) {
    EXPECT_EQ(Common().ReplaceXMLTokens("Length GreaterThanOrEqualTo 100"), "Length >= 100");
    EXPECT_EQ(Common().ReplaceXMLTokens("a greater than b"), "a > b");
    EXPECT_EQ(Common().ReplaceXMLTokens("x NOTEQUALTO y"), "x <> y");
    EXPECT_EQ(Common().ReplaceXMLTokens("a Less Than Or Equal To b LessThan c"), "a <= b < c");
}
