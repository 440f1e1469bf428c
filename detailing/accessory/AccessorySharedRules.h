#pragma once
// The accessory rules that the details panel and the Selected grid both apply
// when a field changes: building a part reference from the fields that make it
// up, reading a chosen reference back into those fields, an apex tie's overall
// length, and the sleeve depth and reference pairing. Pure functions: texts
// compare exactly, numbers are whole millimetres (degrees for an angle).
#include "detailing/accessory/AccessoryTypes.h"

#include <QString>

namespace AccessorySharedRules {

// A number in its plain form: digits, no leading zeros, empty for 0.
QString plain(qint32 value);
// At least four (two) digits, zeros in front: 45 -> "0045" ("05").
QString fourDigits(qint32 value);
QString twoDigits(qint32 value);

// ---- cleats ("Selvac Cleats", "Purlin/Rail Cleats", "MS 120x")

// "MD " for "Double", "MS " for "Single", nothing for any other form; the
// depth in plain form; "B" when bolted on; "X" when extended ("MD 145BX").
QString cleatRef(const QString& form, qint32 depth, bool boltOn, bool extended);
// "MS 120", "B" when bolted on, "X" when extended.
QString ms120xRef(bool boltOn, bool extended);

// A cleat reference read back by its fixed places: character 2 the form,
// characters 4 to 6 the depth, character 7 "B" bolted on, a last "X"
// extended. A place past the end reads as a blank.
struct CleatRefParts {
    QString form;      // "Double" for "D", "Single" for "S", else empty
    QString depthText; // characters 4 to 6 as they stand
    bool boltOn = false;
    bool extended = false;
};
CleatRefParts decodeCleatRef(const QString& ref);

// The fixing text of a decoded reference: "Bolt On" or "Weld On".
QString fixingText(bool boltOn);

// A double cleat may stay unstiffened only while Dim X - 3 is at most 270.
bool cleatMustBeStiffened(qint32 dimX);
// The Dim X a chosen depth gives (depth + 6), and an MS 120x reference's.
qint32 cleatDimXForDepth(qint32 depth);
constexpr qint32 ms120xDimX = 126;

// ---- apex ties

// Overall length from Dim 'B', the angle 'A' in degrees and the purlin depth:
//   A up to 11:  2 (h tan A + (B - 20) cos A) + 50
//   A 12 to 20:  2 (h tan A + B + 5)
//   A above 20:  2 cos A (h tan A + B - 135) + 280,   h = D / 2 + 6,
// rounded to the nearest whole number, halves to the even one. Callers keep
// the length they have when the depth is 0. A result outside the 16-bit
// range (inputs no entry mask lets through) gives 0.
qint16 apexOverallLength(qint16 dimB, qint16 angle, qint16 depth);
// "AT " + length in four digits + "/" + angle in two ("AT 0652/15"); empty
// when either is 0.
QString apexTieRef(qint32 overallLength, qint32 angle);

// ---- diagonal ties

// "DA" for "Double", "DB" for any other type, then "CF" when counterformed.
QString diagonalTieRef(const QString& type, bool counterformed);
// A reference read back from its first four characters (padded with blanks):
// "Double" when they start "DA", else "Single"; counterformed when the third
// and fourth are "CF". code is the four characters without trailing blanks.
struct DiagonalTieParts {
    QString type;
    bool counterformed = false;
    QString code;
};
DiagonalTieParts decodeDiagonalTieRef(const QString& ref);

// ---- sleeves

// The section list a sleeve type pairs through (None for other types).
AccessorySleeveList sleeveList(AccessoryType type);
// The sleeve reference of the first enabled section of that depth that has
// one; empty when none.
QString sleeveRefForDepth(AccessoryType type, qint32 depth);
// The depth, as digits, of the first enabled section with that sleeve
// reference; empty when none.
QString sleeveDepthTextForRef(AccessoryType type, const QString& ref);

// ---- other built references

// prefix + length in four digits ("TM 0600", "TSA 0450"); empty for length 0.
QString prefixedLengthRef(const QString& prefix, qint32 length);
// "NC" + characters 2 to 4 of the eaves beam reference + "B" when bolted on
// + "x" + the length in plain form ("NC185Bx350").
QString eavesBeamCleatRef(const QString& eavesBeam, bool boltOn, qint32 length);
// A reference split at its first blank ("MPC 205" -> "MPC", "205"); false
// when it holds no blank.
bool splitAtFirstBlank(const QString& ref, QString& head, QString& tail);

} // namespace AccessorySharedRules
