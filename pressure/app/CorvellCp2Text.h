#pragma once
// How the pressure-coefficient window reads numbers from its boxes and writes
// its results.
#include <optional>
#include <QString>

namespace CorvellCp2Text {

// Fixed notation with that many decimals after rounding to six significant
// digits; a value with more than six digits before the point is written in
// scientific notation. The locale's decimal separator, no group separators; a
// value that rounds to zero has no sign.
QString fixed(double value, int decimals);

// A number edit box's text as a single: the locale's decimal separator, no
// group separators, blanks around allowed; the other of "," and "." stands for
// the decimal separator too, alone and not before three digits ("12,5" is
// 12.5 where the locale writes "12.5"; "1,000" stays no number). nullopt for
// empty text, text that is no number, and numbers beyond the single range.
std::optional<float> toSingle(const QString& text);

// A spin box's text as a whole number; nullopt when it is none.
std::optional<int> toWhole(const QString& text);

} // namespace CorvellCp2Text
