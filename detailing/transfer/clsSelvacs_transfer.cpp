// The project's Selvac bars in and out of the transfer files.
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/SelvacTransfer.h"
#include "detailing/transfer/SelvacTransferValues.h"
#include "detailing/transfer/TransferValues.h"

namespace {
// The separator keeps assembly "A" with mark "BC" apart from "AB" with "C".
QString importKey(const QString& assemblyMark, const QString& mark) {
    return Assemblies::key(assemblyMark) + QChar(0x1F) + mark;
}
} // namespace

namespace SelvacTransfer {

void TransferFile_Export(clsSelvacs& bars, clsTransfer& t) {
    for (clsSVSection& bar : bars) {
        t.setSW_ANGLE(transfer::formatAngle(0));
        TransferFile_Export(bar, t);
    }
}

// True only for a new bar that was kept. A repeated record adds its quantity to its bar and a
// continuation its holes, and both give false just as a refusal does, so false alone does not mean
// failure.
bool TransferFile_Import(clsSelvacs& bars, clsTransfer& t, QString& error) {
    const QString mark = t.SW_ITEM_MARK().trimmed();
    const QString assemblyMark = t.SW_SV_ASSEMBLY_REF().trimmed();
    const bool continuation = t.SW_QUANTITY_NO() == QLatin1String("99999");

    // Bars read so far, by assembly and mark; built on first use for a
    // collection that already held bars.
    QHash<QString, clsSVSection*>& index = t.selvacImportIndex();
    // The index points at the bars themselves, so it relies on them staying where they are as the
    // collection grows. Of bars that share a key, the last one is found.
    if (index.isEmpty())
        for (clsSVSection& bar : bars)
            index.insert(importKey(bar.assembly(), bar.mark()), &bar);

    if (clsSVSection* found = index.value(importKey(assemblyMark, mark), nullptr)) {
        if (!continuation) {
            // A repeated record of a bar adds its quantity to the bar.
            using namespace TransferValues;
            const std::optional<qint32> quantity = wholeWithin(t.SW_QUANTITY_NO(), MinQuantity, MaxQuantity);
            // Added in 32 bits, so that 32000 and 1000 are seen as 33000 before the sum is
            // narrowed for setQty.
            const qint32 sum = quantity ? qint32(found->Qty()) + *quantity : 0;
            if (!quantity || sum > MaxQuantity) {
                error = QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
                        QStringLiteral(", Assembly: ") + assemblyMark + QStringLiteral(", Mark: ") + mark +
                        QStringLiteral(", Quantity: ") + t.SW_QUANTITY_NO().trimmed() +
                        QStringLiteral(" - Quantity ") +
                        (quantity ? QStringLiteral("Out of Range (the bar's total passes ") +
                                        QString::number(MaxQuantity) + QLatin1Char(')')
                                  : whyRefused(t.SW_QUANTITY_NO(), MinQuantity, MaxQuantity)) +
                        QLatin1Char('\r');
                return false;
            }
            found->setQty(qint16(sum));
            return false;
        }
        // A continuation's holes are read with the allowance and crimps of the bar found, not with
        // those of this record.
        QString messages;
        TransferFile_Import(found->Holes(), t, messages, assemblyMark, mark,
                            SelvacTransferValues::importAllowance(*found), found->CrimpendLeft(),
                            found->CrimpendRight(), *found);
        if (!messages.isEmpty() && !error.contains(messages)) error += messages;
        return false;
    }
    // The bar it continues was not found, for instance because it was refused: its holes are
    // dropped without a message.
    if (continuation) return false;

    clsSVSection& bar = bars.Add();
    const QString id = bar.ID();
    // An imported project has no phases; the new bar has no quantity rows.
    bar.setPhaseQtys(clsPhaseQtys());
    bool kept = false;
    try {
        kept = TransferFile_Import(bar, t, error);
    } catch (...) {
        // A bar left half read by an exception must not stay in the collection.
        bars.Remove(id);
        throw;
    }
    if (!kept) {
        bars.Remove(id);
        return false;
    }
    // Only a kept bar is entered; a refused one has been removed, and a pointer to it would be
    // stale.
    index.insert(importKey(bar.assembly(), bar.mark()), &bar);
    return true;
}

} // namespace SelvacTransfer
