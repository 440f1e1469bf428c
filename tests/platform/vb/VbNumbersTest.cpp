/*
 * Checks the conversions between numbers and text, and the currency type, against tables of input
 * and expected result. Two roundings live side by side: conversions to whole numbers and to
 * currency take halves to the even neighbour, while pictures take them away from zero. Most texts
 * follow the default locale, which is state shared by the whole process. Many expectations are in
 * British form, so the tests that switch the locale set the British one again at their end.
 * Failures come back as an empty optional from the parsing functions and as a thrown Error from
 * the conversions.
 */
#include "platform/vb/VbNumbers.h"

#include "platform/vb/VbCurrency.h"
#include "platform/vb/VbError.h"
#include "platform/vb/Win1252.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QLocale>

using namespace vb;

TEST(VbNumbers, WholeNumbersRoundHalvesToEven) {
    struct Case {
        double in;
        qint32 out;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0},        {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-7.6, -8}, {32767.4, 32767}, {-32768.5, -32768}};
    // Both conversions must agree within the 16-bit range. The range applies after rounding:
    // -32768.5 is a tie that goes to the even -32768 and so still fits.
    for (const Case& c : cases) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
        EXPECT_EQ(CLng(c.in), c.out) << c.in;
    }
}

TEST(VbNumbers, OverflowIsReported) {
    EXPECT_THROW(CInt(32767.5), Error); // rounds to 32768
    EXPECT_THROW(CInt(-32769), Error);
    // The tie goes to the even 2147483648, one more than 32 bits hold.
    EXPECT_THROW(CLng(2147483647.5), Error);
    EXPECT_EQ(CLng(-2147483648.0), std::numeric_limits<qint32>::min());
    try {
        // The number is what tells an overflow from other errors, so it is checked as well as the
        // throw.
        CInt(40000);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errOverflow);
    }
    // The counterpart that does not throw reports the same failure as an empty optional.
    EXPECT_FALSE(toInt16(1e300).has_value());
    // 1e300 is far above the largest single, about 3.4e38, and must not turn into infinity.
    EXPECT_THROW(CSng(1e300), Error);
}

TEST(VbNumbers, NumericTextsFollowTheLocale) {
    // The whole text has to be a number apart from blanks around it, so "12 mm" and "1e" are
    // refused. A point may stand first or last, but a thousands separator may not, which rules out
    // ",5" and "12,".
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"12", 12},
                 {" 7 ", 7},
                 {"-5", -5},
                 {"+5", 5},
                 {"1,234.5", 1234.5},
                 {"1.5e3", 1500},
                 {".5", 0.5},
                 {"5.", 5},
                 {"12 mm", {}},
                 {"1.2.3", {}},
                 {"", {}},
                 {"-", {}},
                 {"abc", {}},
                 {"1e", {}},
                 {",5", {}},
                 {"12,", {}},
                 // plain digits, read without the locale
                 {"007", 7},
                 {"\t-0012\t", -12},
                 {"123456789012345", 123456789012345.0},
                 {"1234567890123456789", 1234567890123456789.0},
                 {"- 5", {}},
                 {"5-", {}},
                 {"1 000", {}},
                 {"--5", {}}};
    for (const Case& c : cases) {
        const auto v = parseNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        // Both must hold a value before they are read; the check above has already reported a
        // mismatch.
        if (v && c.value) {
            EXPECT_DOUBLE_EQ(*v, *c.value) << c.text;
        }
    }
    EXPECT_THROW(CDbl("x"), Error);
    // Compared as numbers, -0.0 and 0.0 are equal, so only the sign bit shows that the minus was
    // kept.
    EXPECT_TRUE(std::signbit(*parseNumber("-0")));
}

// A separator in the wrong place is a slip of the other locale's decimal
// mark: refused, never read as a number ten or a hundred times as large.
TEST(VbNumbers, ThousandsSeparatorsStandBeforeThreeDigits) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // With the point as decimal mark, every comma needs exactly three digits up to the next mark
    // or the end. "1,234,5" fails on its last group.
    const Case point[] = {{"1,5", {}},         {"1,23", {}},       {"1,2345", {}},  {"12,345,678.5", 12345678.5},
                          {"1,234", 1234},     {"1,234,5", {}},    {"-2,500", -2500}};
    // The same rule with the marks exchanged: "2.5" is refused rather than read as 25, while
    // "1.234" is a proper group and gives 1234.
    const Case comma[] = {{"2,5", 2.5},        {"2.5", {}},        {"18.40", {}},   {"1.234,5", 1234.5},
                          {"1.234", 1234},     {"-0,75", -0.75},   {"12.34.567", {}}};
    const auto check = [](const Case& c) {
        const auto v = parseNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (v && c.value) {
            EXPECT_DOUBLE_EQ(*v, *c.value) << c.text;
        }
    };
    // The parser takes its marks from the default locale, so it has to be set before each table is
    // run.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    for (const Case& c : point)
        check(c);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Case& c : comma)
        check(c);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST(VbNumbers, ValReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(Val("12 mm"), 12);
    // Blanks between the digits are skipped, so the three digits join to 123.
    EXPECT_DOUBLE_EQ(Val(" 1 2 3"), 123);
    EXPECT_DOUBLE_EQ(Val("-3.5kg"), -3.5);
    // Reading stops at the first character that cannot belong to the number, here the second
    // point. With no number at the start the result is 0, not an error.
    EXPECT_DOUBLE_EQ(Val("1.2.3"), 1.2);
    EXPECT_DOUBLE_EQ(Val("x5"), 0);
    EXPECT_DOUBLE_EQ(Val("&HFF"), 255);
    // Four hex digits are read as a signed 16-bit number, so FFFF is -1 and not 65535.
    EXPECT_DOUBLE_EQ(Val("&HFFFF"), -1);
    EXPECT_DOUBLE_EQ(Val("2e3x"), 2000);
}

TEST(VbNumbers, PicturesRoundHalvesAwayFromZero) {
    // A 0 in the picture forces a digit and a # shows one only where the value has it, so zero
    // through "#####" is empty and 0.5 through "##.000" is ".500". Digits before the point are not
    // cut: 123456 stays whole in "00000". A percent sign multiplies by 100, turning 0.256 into
    // 26%, and a comma after the last digit place divides by 1000, turning 1234567 into 1,235.
    struct Case {
        double value;
        // Up to three sections, parted by semicolons, serve positive, negative and zero values.
        // The choice follows the rounded value: -0.001 at two places is zero, so it loses its
        // minus, passes over the bracketed section and takes the third one where there is one. An
        // empty negative section falls back to the first with a minus, so -4 through "0;;" is
        // "-4".
        const char* picture;
        const char* out;
    } cases[] = {
        {3.14159, "##0.000", "3.142"},
        {0.0005, "0.000", "0.001"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},
        {12345, "##0", "12345"},
        {0, "#####", ""},
        {0, "0", "0"},
        {0.5, "##.000", ".500"},
        {5, "#.##", "5."},
        {1.5, "##0.0##", "1.5"},
        {1.23456, "##0.0##", "1.235"},
        {7, "00000", "00007"},
        {123456, "00000", "123456"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.995, "#,##0.00", "1,000.00"},
        {0.256, "0%", "26%"},
        {5, "00 ;00-", "05 "},
        {-5, "00 ;00-", "05-"},
        {0, "00 ;00-", "00 "},
        {3, "+00;-00", "+03"},
        {-6, "+00;-00", "-06"},
        {0, "+00;-00", "+00"},
        {0, "0;-0;\\Z\\e\\r\\o", "Zero"},
        {-4, "0;;", "-4"},
        {12.5, "0.00 kgs ", "12.50 kgs "},
        {1.5, "#0.000 metres", "1.500 metres"},
        {150, "\\M \\S\\L ### \\6\\0", "M SL 150 60"},
        {7, "\"No. \"0", "No. 7"},
        {9.999, "0.00", "10.00"},
        {-0.001, "0.00", "0.00"},
        {-0.001, "0.00;(0.00)", "0.00"},
        {-0.001, "0.00;-0.00;\\n\\i\\l", "nil"},
        {-0.006, "0.00", "-0.01"},
        {-1234.5, "#,##0.0;(#,##0.0)", "(1,234.5)"},
        {1234567, "#,##0,", "1,235"},
    };
    // Rounding has to work on the decimal digits the number reads as: the double nearest 2.675
    // lies slightly below it and would otherwise give 2.67 instead of 2.68.
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.picture)), QString::fromUtf8(c.out))
            << c.value << " " << c.picture;
}

TEST(VbNumbers, SinglesAreFormattedAsTheyRead) {
    // Widened to a double these would round down: 2.67499995..., 0.12499999...
    EXPECT_EQ(FormatSingle(2.675f, "0.00"), "2.68");
    EXPECT_EQ(FormatSingle(0.1245f, "0.000"), "0.125");
    EXPECT_EQ(FormatSingle(1.4f, "0.00"), "1.40");
    EXPECT_EQ(FormatSingle(-0.0004f, "0.000"), "0.000");
    // The quotient is itself a single, so it too is rounded from its short decimal form and not
    // from the widened value.
    EXPECT_EQ(FormatSingle(53.96f / 1.25f, "0.000"), "43.168");
}

TEST(VbNumbers, FormatTakesTextsThatAreNotNumbersUnchanged) {
    EXPECT_EQ(Format(QStringLiteral("abc"), "##0.000"), "abc");
    // A text that reads as a number, blanks included, is converted first and then goes through the
    // picture.
    EXPECT_EQ(Format(QStringLiteral(" 3.14159 "), "##0.000"), "3.142");
    // An empty picture gives the plain number text.
    EXPECT_EQ(Format(2.5, QString()), "2.5");
}

TEST(VbNumbers, NumberTextLikeTheOldConversion) {
    EXPECT_EQ(numberText(12.0), "12");
    EXPECT_EQ(numberText(-0.5), "-0.5");
    // The sum is really 0.30000000000000004; limiting a double to 15 significant digits brings
    // back 0.3.
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(0.0001), "0.0001");
    // One place further than the line above, the text changes to an exponent, written with at
    // least two digits.
    EXPECT_EQ(numberText(0.00001), "1E-05");
    EXPECT_EQ(numberText(123456789012345.0), "123456789012345");
    // 1e15 needs 16 digits and goes to the exponent form, while the 15-digit number above is still
    // written out.
    EXPECT_EQ(numberText(1e15), "1E+15");
    // A single is limited to fewer digits, as 1.1f widened to a double would show as
    // 1.10000002384186.
    EXPECT_EQ(numberText(1.1f), "1.1");
}

TEST(VbNumbers, StrOfASingleHasTheSignPlaceAndNoLeadingZero) {
    QLocale::setDefault(QLocale(QLocale::German)); // "." whatever the locale
    // The first place holds a minus or a blank. The zero before the point is dropped, except for
    // the value zero itself. Seven significant digits are kept, so 1234567 is written out, but
    // 12345678 is rounded to 1.234568E+07.
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.0f, " 0"},
                 {0.5f, " .5"},
                 {-0.5f, "-.5"},
                 {1.25f, " 1.25"},
                 {180.0f, " 180"},
                 {-3.0f, "-3"},
                 {492.0f, " 492"},
                 {43.168f, " 43.168"},
                 {12345678.0f, " 1.234568E+07"},
                 {1234567.0f, " 1234567"},
                 {0.1f + 0.2f, " .3"}};
    for (const auto& c : cases)
        EXPECT_EQ(Str(c.value), QLatin1String(c.text)) << c.value;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST(VbNumbers, CurrencyKeepsFourDecimals) {
    const Currency price = Currency::fromDouble(10.0);
    // A unit is a ten-thousandth, so 10 times 2.5 is 250000 units.
    EXPECT_EQ((price * 2.5).units(), 250000);
    EXPECT_EQ(Currency::fromDouble(0.00005).units(), 0); // half to even
    // 1.5 units go to the even 2, just as the half unit above goes to 0.
    EXPECT_EQ(Currency::fromDouble(0.00015).units(), 2);
    EXPECT_EQ(Currency::fromDouble(1.23456).toString(), "1.2346");
    EXPECT_EQ((Currency::fromDouble(1) - Currency::fromDouble(1.5)).toString(), "-0.5");
    EXPECT_LT(Currency::fromDouble(1), Currency::fromDouble(2));
    // In ten-thousandths this would be 1e24, more than a 64-bit integer holds.
    EXPECT_THROW(Currency::fromDouble(1e20), Error);
    EXPECT_THROW(Currency::fromDouble(1) / 0.0, Error);
}

// Numbers go into Windows-1252 files and fields: a locale whose separators
// they cannot hold (Arabic and Persian ones, the French narrow no-break
// space) writes them with ones they can, and reads back what it wrote.
TEST(VbNumbers, EveryLocaleWritesNumbersTheFilesCanHoldAndReadsThemBack) {
    const struct {
        const char* locale;
        const char* decimal;
        const char* grouped; // -1234567.5 through "#,##0.00"
    } cases[] = {
        {"en_GB", "1.5", "-1,234,567.50"},
        {"de_DE", "1,5", "-1.234.567,50"},
        {"tr_TR", "1,5", "-1.234.567,50"},
        {"fr_FR", "1,5", "-1\u00A0234\u00A0567,50"},
        {"de_CH", "1.5", "-1\u2019234\u2019567.50"},
        {"hi_IN", "1.5", "-1,234,567.50"},
        {"he_IL", "1.5", "-1,234,567.50"},
        {"ar_EG", "1.5", "-1,234,567.50"},
        {"fa_IR", "1.5", "-1,234,567.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        // Singles, doubles and currency each have to use the same decimal mark.
        EXPECT_EQ(numberText(1.5f), QString::fromUtf8(c.decimal));
        EXPECT_EQ(numberText(1.5), QString::fromUtf8(c.decimal));
        EXPECT_EQ(Currency::fromDouble(1.5).toString(), QString::fromUtf8(c.decimal));
        const QString grouped = Format(-1234567.5, QStringLiteral("#,##0.00"));
        EXPECT_EQ(grouped, QString::fromUtf8(c.grouped));
        EXPECT_TRUE(isWin1252(grouped));
        // The result is an optional, so a refused text fails here as well as a wrong value.
        EXPECT_EQ(parseNumber(grouped), -1234567.5);
        EXPECT_EQ(parseNumber(numberText(1.5)), 1.5);
        EXPECT_EQ(parseNumber(QStringLiteral("-12")), -12.0);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}
