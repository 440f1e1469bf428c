#pragma once
// What the family readers check of a record's header, and which family a
// record in another family's form belongs to.
#include <optional>
#include <QString>

namespace TransferValues {
// What the export writes back of an item's numbers: a quantity the export
// would leave out (0) or cannot write (negative) is refused as it is read, and
// so is a length longer than its five digits.
constexpr qint32 MinQuantity = 1;
constexpr qint32 MaxQuantity = 32767;
constexpr qint32 MaxLength = 99999;
// Whether a text from outside holds a control character (a CR or LF in a
// mark would break the project file's lines and the record's framing).
bool hasControlCharacters(const QString& text);
// The angle field: digits, then a blank or a minus ("06-" is -6); nullopt
// when it holds no number that fits.
std::optional<qint16> angleOf(const QString& field);
// A whole number read from a record field (rounded as the readers round)
// when it lies within min..max, the values the export writes back in that
// field; nullopt when the field holds no number or one outside them, which
// would later stop the export or be left out of it.
std::optional<qint32> wholeWithin(const QString& field, qint32 min, qint32 max);
// Why wholeWithin refused the field, for the import log: "Not Recognised", or
// "Out of Range (min to max)" for a number outside them.
QString whyRefused(const QString& field, qint32 min, qint32 max);
// The number a record field holds, read as the other programs write it
// whatever the desktop's locale; what keeps the field from being one is taken
// off its ends first ("12mm" holds 12). nullopt when none is left.
std::optional<double> numberIn(const QString& field);
// "+00;-00": a sign and at least two digits.
QString signedTwoDigits(qint64 value);
// Whether a record of that type and part reference is a G140/150 accessory
// written in the Selvac record's form: "SV", then G or X and 140150.
bool isAccessoryAsSelvac(const QString& recordType, const QString& partReference);
} // namespace TransferValues
