#pragma once
// How the Selvac transfer readers turn record fields into values.
#include <optional>
#include <QString>

class clsSVSection;

namespace SelvacTransferValues {

// MakeNumeric with 0 for no number, then a 16-bit whole number; 0 when it
// does not fit (the record fields are at most four digits wide).
qint16 numeric16(const QString& field);
// A whole number as the record holds it (halves to even); nullopt when the
// field is no number or the number does not fit.
std::optional<qint16> quantityOf(const QString& field);
std::optional<qint32> lengthOf(const QString& field);
// The leading digits of a text as a number; 0 when it starts with none.
qint32 digitsValue(const QString& text);

// What an imported bar loses at each end: one value for both, from its
// forming, notches and hole options.
qint32 importAllowance(const clsSVSection& bar);

} // namespace SelvacTransferValues
