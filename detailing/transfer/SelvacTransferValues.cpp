/*
 * Converts record text to numbers and works out a bar's end allowance, with numeric16 and
 * digitsValue falling back to 0 on bad input while quantityOf and lengthOf return nullopt for the
 * caller to handle.
 */
#include "detailing/transfer/SelvacTransferValues.h"

#include "detailing/model/clsSVSection.h"
#include "framework/clsCommon.h"
#include "platform/vb/VbNumbers.h"

namespace SelvacTransferValues {

qint16 numeric16(const QString& field) {
    try {
        return Common().MakeNumeric(vb::Variant(field), vb::Variant(qint16(0))).toInt16();
    } catch (const std::exception&) {
        return 0;
    }
}

std::optional<qint16> quantityOf(const QString& field) {
    const std::optional<double> value = vb::parseNumber(field.trimmed());
    if (!value) return std::nullopt;
    return vb::toInt16(*value);
}

std::optional<qint32> lengthOf(const QString& field) {
    const std::optional<double> value = vb::parseNumber(field.trimmed());
    if (!value) return std::nullopt;
    return vb::toInt32(*value);
}

qint32 digitsValue(const QString& text) {
    qint32 value = 0;
    for (const QChar c : text) {
        // Stops at the first character that is no digit, so "12A4" gives 12.
        if (!c.isDigit()) break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

qint32 importAllowance(const clsSVSection& bar) {
    // Compound, crimped or notched bars lose nothing, nor do bars with neither cleat nor sleeve
    // holes; for the rest, fire slots raise the loss from 5 to 20.
    if (bar.Compound() || bar.CrimpendLeft() != 0 || bar.CrimpendRight() != 0 || bar.NotchLeft_Type() != 0 ||
        bar.NotchRight_Type() != 0 || (!bar.CleatHoles() && bar.SleeveHoles() == 0))
        return 0;
    return bar.FireSlots() ? 20 : 5;
}

} // namespace SelvacTransferValues
