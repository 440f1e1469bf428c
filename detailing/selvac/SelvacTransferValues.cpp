#include "detailing/selvac/SelvacTransferValues.h"

#include "detailing/selvac/clsSVSection.h"
#include "platform/vb/VbNumbers.h"

namespace SelvacTransferValues {

qint32 digitsValue(const QString& text) {
    qint32 value = 0;
    for (const QChar c : text) {
        if (!c.isDigit()) break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

qint32 importAllowance(const clsSVSection& bar) {
    // An imported bar is one span without overhangs: the bar's own rule for overhang 0.
    return clsSVSection::AllowancesFor(bar.Compound(), bar.CrimpendLeft(), bar.CrimpendRight(),
                                       bar.NotchLeft_Type(), bar.NotchRight_Type(), bar.CleatHoles(),
                                       bar.SleeveHoles() != 0, bar.FireSlots(), 0)
        .left;
}

} // namespace SelvacTransferValues
