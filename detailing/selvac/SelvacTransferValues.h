#pragma once
// How the Selvac transfer readers turn record fields into values.
#include <optional>
#include <QString>

class clsSVSection;

namespace SelvacTransferValues {

// The leading digits of a text as a number; 0 when it starts with none.
qint32 digitsValue(const QString& text);

// What an imported bar loses at each end: one value for both, from its
// forming, notches and hole options.
qint32 importAllowance(const clsSVSection& bar);

} // namespace SelvacTransferValues
