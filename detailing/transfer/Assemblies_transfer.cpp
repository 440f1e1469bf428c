// Selvac assemblies as the AH records of the PDZ transfer file.
#include "detailing/model/Assemblies.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/SelvacTransferValues.h"

// Fills the record's fields and then exports it. The record type must already be set, which
// Assemblies does once before its loop. Counts are padded to five digits, so 12 is written as
// 00012.
void assembly::TransferFile_Export(clsTransfer& t) const {
    t.setFILLER(QString());
    t.setSW_AH_ASSEMBLY_REF(Reference().trimmed());
    t.setSW_AH_ASSEMBLY_QTY(transfer::formatZeros(Quantity(), 5));
    t.setSW_AH_CONNECTIONS(transfer::formatZeros(Connections(), 5));
    t.RecordExport();
}

bool assembly::TransferFile_Import(clsTransfer& t, QString& error) {
    // Set before the counts are checked, so the error text can name the assembly.
    setReference(t.SW_AH_ASSEMBLY_REF().trimmed());
    const std::optional<qint16> quantity = SelvacTransferValues::quantityOf(t.SW_AH_ASSEMBLY_QTY());
    const std::optional<qint16> connections = SelvacTransferValues::quantityOf(t.SW_AH_CONNECTIONS());
    // Both counts are checked before either is stored. On failure only the reference has changed,
    // and the caller discards the object.
    if (!quantity || !connections) {
        error = QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
                QStringLiteral(", Assembly: ") + Reference() + QStringLiteral(", Quantity: ") +
                t.SW_AH_ASSEMBLY_QTY().trimmed() + QStringLiteral(", Connections: ") +
                t.SW_AH_CONNECTIONS().trimmed() + QStringLiteral(" - Assembly Not Recognised\r");
        return false;
    }
    setQuantity(*quantity);
    setConnections(*connections);
    return true;
}

void Assemblies::TransferFile_Export(clsTransfer& t) const {
    t.setSW_RECORD_TYPE(QStringLiteral("AH"));
    for (const assembly& a : m_items)
        a.TransferFile_Export(t);
}

// Reads one record into a new assembly. A blank or repeated reference is dropped without an error
// and still returns true; false means an unreadable count.
bool Assemblies::TransferFile_Import(clsTransfer& t, QString& error) {
    auto made = std::make_unique<assembly>();
    if (!made->TransferFile_Import(t, error)) return false;
    // The first record of a mark wins.
    if (!made->Reference().isEmpty() && !KeyExists(made->Reference())) Add(std::move(made));
    return true;
}
