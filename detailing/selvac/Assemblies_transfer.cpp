// Selvac assemblies as the AH records of the PDZ transfer file.
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/SelvacTransfer.h"
#include "detailing/selvac/SelvacTransferValues.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/TransferValues.h"

namespace SelvacTransfer {

// Leaves the record type alone: the list export below sets it once before its loop, so a caller
// with a single assembly must set it first. Both counts go out zero-filled to five digits, so 12
// becomes 00012.
void TransferFile_Export(const assembly& item, clsTransfer& t) {
    t.setFILLER(QString());
    t.setSW_AH_ASSEMBLY_REF(item.Reference().trimmed());
    t.setSW_AH_ASSEMBLY_QTY(transfer::formatZeros(item.Quantity(), 5));
    t.setSW_AH_CONNECTIONS(transfer::formatZeros(item.Connections(), 5));
    t.RecordExport();
}

// On failure the item may already hold the record's mark but none of its counts, so a caller
// should discard it.
bool TransferFile_Import(assembly& item, clsTransfer& t, QString& error) {
    if (TransferValues::hasControlCharacters(t.SW_AH_ASSEMBLY_REF())) {
        error = QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
                QStringLiteral(" Assembly Not Recognised (it holds control characters)\r");
        return false;
    }
    // The mark is set before the counts are checked because the message below names it.
    item.setReference(t.SW_AH_ASSEMBLY_REF().trimmed());
    // A count of none is written back as 00000; a negative one could not be.
    const std::optional<qint32> quantity =
        TransferValues::wholeWithin(t.SW_AH_ASSEMBLY_QTY(), 0, TransferValues::MaxQuantity);
    const std::optional<qint32> connections =
        TransferValues::wholeWithin(t.SW_AH_CONNECTIONS(), 0, TransferValues::MaxQuantity);
    if (!quantity || !connections) {
        error = QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
                QStringLiteral(", Assembly: ") + item.Reference() + QStringLiteral(", Quantity: ") +
                t.SW_AH_ASSEMBLY_QTY().trimmed() + QStringLiteral(", Connections: ") +
                t.SW_AH_CONNECTIONS().trimmed() + QStringLiteral(" - Assembly Not Recognised\r");
        return false;
    }
    // Both counts are known to lie within 0 to MaxQuantity before they are narrowed to 16 bits.
    item.setQuantity(qint16(*quantity));
    item.setConnections(qint16(*connections));
    return true;
}

void TransferFile_Export(const Assemblies& list, clsTransfer& t) {
    t.setSW_RECORD_TYPE(QStringLiteral("AH"));
    for (const assembly& a : list)
        TransferFile_Export(a, t);
}

// Reads into a separate assembly first, so a rejected record leaves the list as it was. A record
// with a blank mark is passed over and still counts as success.
bool TransferFile_Import(Assemblies& list, clsTransfer& t, QString& error) {
    auto made = std::make_unique<assembly>();
    if (!TransferFile_Import(*made, t, error)) return false;
    if (made->Reference().isEmpty()) return true;
    if (!list.KeyExists(made->Reference())) {
        list.Add(std::move(made));
        return true;
    }
    // The first record of a mark wins; one that gives the assembly other counts
    // is not taken unseen.
    const assembly& held = list.Item(made->Reference());
    // With 4 pieces and 2 connections held, a repeat of 4 and 2 passes silently, while 5 and 2 is
    // reported. The held assembly keeps its counts either way.
    if (held.Quantity() == made->Quantity() && held.Connections() == made->Connections()) return true;
    error = QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
            QStringLiteral(", Assembly: ") + made->Reference() + QStringLiteral(", Quantity: ") +
            t.SW_AH_ASSEMBLY_QTY().trimmed() + QStringLiteral(", Connections: ") +
            t.SW_AH_CONNECTIONS().trimmed() + QStringLiteral(" - Assembly Already Read with Quantity ") +
            QString::number(held.Quantity()) + QStringLiteral(" and Connections ") +
            QString::number(held.Connections()) + QLatin1Char('\r');
    return false;
}

} // namespace SelvacTransfer
