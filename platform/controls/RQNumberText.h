#pragma once
#include <QString>

// How the edit controls and labels turn values into text and back.
namespace rqnumbertext {

// A number picture holds a digit place ("0" or "#"); ">" or "&" pictures are text pictures.
bool isNumberPattern(const QString& pattern);
// The value written through a number picture ("0.000", "(0.000 kg/m)");
// an empty picture gives the general text of a single-precision number.
QString formatNumber(double value, const QString& pattern);
// A text written through a text picture: ">" capitals, "<" small letters.
QString formatText(const QString& text, const QString& pattern);
// The number a field's text holds: blank reads 0; a leading number is taken
// as far as it goes ("12 mm" reads 12); ok is false when none is there.
double parseNumber(const QString& text, bool* ok = nullptr);

} // namespace rqnumbertext
