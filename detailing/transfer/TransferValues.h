#pragma once
// What the Torvane and eaves-beam readers check of a record's header.
#include <optional>
#include <QString>

namespace TransferValues {
// Whether a text from outside holds a control character (a CR or LF in a
// mark would break the project file's lines and the record's framing).
bool hasControlCharacters(const QString& text);
// The angle field: digits, then a blank or a minus ("06-" is -6); nullopt
// when it holds no number that fits.
std::optional<qint16> angleOf(const QString& field);
// "+00;-00": a sign and at least two digits.
QString signedTwoDigits(qint64 value);
} // namespace TransferValues
