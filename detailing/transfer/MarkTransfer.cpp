/*
 * Adapts a mark family's count, export and import functions to the transfer's hooks, and holds the
 * field checks and hole writing such families share. Counting and exporting work on the open
 * project, while importing fills the project the transfer supplies. The field readers refuse a
 * value by returning nullopt with error filled in, whereas the hole writer reports through the
 * transfer's misfits.
 */
#include "detailing/transfer/MarkTransfer.h"

#include "detailing/project/basGlobals.h"
#include "detailing/transfer/TransferValues.h"

#include <algorithm>
#include <stdexcept>

namespace MarkTransfer {

FamilyDescriptor::TransferHooks
projectHooks(const QString& recordType, std::function<qint32(clsProject&)> count,
             std::function<void(clsProject&, clsTransfer&)> exportAll,
             std::function<bool(clsProject&, clsTransfer&, QString&)> import) {
    FamilyDescriptor::TransferHooks family;
    family.RecordTypes = {recordType};
    // HasProject() is asked first, so with no project open the count is 0 and Project() is not
    // touched.
    family.Count = [count] { return HasProject() ? count(Project()) : 0; };
    family.TransferFile_Export = [exportAll](clsTransfer& t) { exportAll(Project(), t); };
    family.TransferFile_Import = [import](clsTransfer& t, QString& error) {
        return import(t.ImportProject(), t, error);
    };
    return family;
}

std::optional<QString> markOf(const clsTransfer& t, QString& error) {
    // The raw field is tested, because trimmed() would strip a tab or line end at either side and
    // hide it.
    if (TransferValues::hasControlCharacters(t.SW_ITEM_MARK())) {
        error = QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
                QStringLiteral(" Mark Not Recognised (it holds control characters)\r");
        return std::nullopt;
    }
    return t.SW_ITEM_MARK().trimmed();
}

std::optional<QuantityAndLength> quantityAndLengthOf(const clsTransfer& t, const QString& line,
                                                     QString& error) {
    using namespace TransferValues;
    const std::optional<qint32> quantity = wholeWithin(t.SW_QUANTITY_NO(), MinQuantity, MaxQuantity);
    if (!quantity) {
        error = line + QStringLiteral(", Quantity: ") + t.SW_QUANTITY_NO().trimmed() +
                QStringLiteral(" Quantity ") + whyRefused(t.SW_QUANTITY_NO(), MinQuantity, MaxQuantity) +
                QLatin1Char('\r');
        return std::nullopt;
    }
    // The length read back is the finished length and the two 5 mm allowances.
    const std::optional<qint32> length = wholeWithin(t.SW_FINISHED_LENGTH(), 0, MaxLength);
    if (!length) {
        error = line + QStringLiteral(", Length: ") + t.SW_FINISHED_LENGTH().trimmed() +
                QStringLiteral(" Length ") + whyRefused(t.SW_FINISHED_LENGTH(), 0, MaxLength) +
                QLatin1Char('\r');
        return std::nullopt;
    }
    // The cast relies on MaxQuantity fitting 16 bits, as wholeWithin has held the value to that
    // bound.
    return QuantityAndLength{qint16(*quantity), *length};
}

bool addPunchedHoles(clsTransfer& t, AddHole add, const PunchedHoleList& holes, qint64 base) {
    for (const PunchedHole& punched : holes) {
        if (!punched.Punches()) continue;
        // The sum is made in 64 bits and clamped before the cast to qint32. The limits still allow
        // six characters, so 120000 stays too wide for the five-column field.
        const qint64 x = std::clamp<qint64>(base + punched.XOffset(), -99999, 999999);
        try {
            (t.*add)(punched.YCode(), qint32(x), punched.Shape());
        } catch (const std::out_of_range&) {
            // Holes added before the record filled up stay in it; the rest of the group is
            // dropped.
            t.addMisfit(QStringLiteral("Hole Details"), QStringLiteral("more than 150"));
            return false;
        }
    }
    return true;
}

} // namespace MarkTransfer
