#pragma once
// How an accessory's unit weight, lengths and part reference follow from its
// type's rules in the type table, and the rules that are a type's own. All
// are worked out on demand and change nothing; comparisons of texts are exact
// and case-sensitive, weights double precision and unrounded, and a value
// outside a rule's listed ones gives 0, -1 or an empty reference, never an error.
#include <QString>

class clsAccessory;

namespace AccessoryRules {

// Kilograms for one piece.
double weight(const clsAccessory& a);
// Millimetres; -1 where no length applies.
qint32 length(const clsAccessory& a);
qint32 length2(const clsAccessory& a);
// The catalogue code printed on reports and priced.
QString secRef(const clsAccessory& a);

// A whole number in at least `digits` digits, zeros in front, its sign kept ("0045", "-0045").
QString digits(qint32 value, int width);
// The text with every blank removed.
QString noBlanks(QString text);

// The types' own rules.
double eavesBeamCleatWeight(const clsAccessory& a);
double angleStrutWeight(const clsAccessory& a);
double valleyBeamWeight(const clsAccessory& a);
double diagonalTieWeight(const clsAccessory& a);
double selvacCleatWeight(const clsAccessory& a);
double purlinRailCleatWeight(const clsAccessory& a);
double ms120xWeight(const clsAccessory& a);

qint32 restraintLength(const clsAccessory& a);
qint32 angleStrutLength(const clsAccessory& a);
qint32 diagonalTieLength(const clsAccessory& a);
qint32 cleatLength(const clsAccessory& a);
qint32 ms120xLength(const clsAccessory& a);

QString cleaderRef(const clsAccessory& a);
QString quellonRef(const clsAccessory& a);
QString restraintRef(const clsAccessory& a);
QString flangeFixRef(const clsAccessory& a);
QString apexTieRef(const clsAccessory& a);
QString angleStrutRef(const clsAccessory& a);

} // namespace AccessoryRules
