#pragma once
// The old language's number rules, in one place:
// - conversion to whole numbers rounds halves to the even number (CInt, CLng);
// - number pictures (Format) round halves away from zero;
// - currency is a fixed-point amount with four decimals (VbCurrency.h);
// - texts are numeric by the locale's rules (decimal and thousands separators),
//   written with the digits 0 to 9 whatever the locale.
// Failures throw vb::Error (Overflow, Type mismatch) as the old runtime raised them.
#include <optional>
#include <QString>
#include <QtGlobal>

namespace vb {

// Nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);
// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
double roundHalfAway(double value);

qint16 CInt(double value); // throws Overflow outside -32768..32767 after rounding
qint32 CLng(double value); // throws Overflow outside the 32-bit range after rounding
float CSng(double value);  // throws Overflow beyond the single range
// Non-throwing forms.
std::optional<qint16> toInt16(double value);
std::optional<qint32> toInt32(double value);

// The locale's decimal and thousands separators as numbers are written and
// read here: the locale's own where the files and fields (Windows-1252) can
// hold them; otherwise "." and "," (Arabic and Persian separators, which go
// with their own digits), and a no-break space for the narrow one.
QString decimalSeparator();
QString thousandsSeparator();

// A locale-aware number text: blanks around, an optional sign, digits with the
// locale's thousands separators, the locale's decimal separator, an exponent.
std::optional<double> parseNumber(const QString& text);
bool isNumeric(const QString& text);
// The same with the point and comma of the records other programs and
// machines write, whatever the desktop's locale: a transfer file reads the
// same in every office.
std::optional<double> parseRecordNumber(const QString& text);
// A number in a file that offices in any locale share: blanks around, an
// optional sign, digits with one "." or "," as the decimal point and no
// thousands separators. The locale plays no part, so a file reads the same
// wherever it is read.
std::optional<double> parseFileNumber(const QString& text);
// CDbl of a text: throws Type mismatch when the text is not numeric.
double CDbl(const QString& text);

// Val: reads the longest leading number ("." as decimal point, blanks ignored,
// "&H"/"&O" prefixes); 0 when there is none. Never fails.
double Val(const QString& text);

// Number picture formatting, as the old Format function did it:
// "0" digit always shown, "#" digit shown when significant, "." decimal separator,
// "," thousands separator, "%" percent, "\x" and "..." literals, up to three
// sections "positive;negative;zero". The fraction is rounded halves away from zero.
QString Format(double value, const QString& picture);
// The same for a text: a numeric text is formatted as its number, any other text
// is returned unchanged.
QString Format(const QString& value, const QString& picture);
// Format of a single value: the picture applied to the number the single
// reads as (seven significant digits), so 2.675 held as a single gives "2.68"
// with "0.00", not the "2.67" of its binary value widened to a double.
QString FormatSingle(float value, const QString& picture);
// A number as the old runtime wrote it into text (CStr): up to 15 significant
// digits, no exponent for ordinary magnitudes, the locale's decimal separator.
QString numberText(double value);
// The same for single values (7 significant digits).
QString numberText(float value);
// Str of a single value: a leading blank unless negative, no digit before the point
// below 1 (" .5"), "." whatever the locale, 7 significant digits, exponent form from
// ten million (" 1.234568E+07").
QString Str(float value);

} // namespace vb
