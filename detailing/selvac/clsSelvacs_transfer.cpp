// The project's Selvac bars in and out of the transfer files, and the
// family's transfer hooks.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/FamilyDescriptor.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacBarImport.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacTransfer.h"
#include "detailing/selvac/SelvacTransferValues.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/TransferValues.h"

#include <QHash>
#include <QSet>
#include <utility>

namespace {
QString importKey(const QString& assemblyMark, const QString& mark) {
    return Assemblies::key(assemblyMark) + QChar(0x1F) + mark;
}

// What makes the bar of the record in the buffer: its type and section, and
// every field from its length on. The job's names, phase, drawing, mark and
// quantity are not part of it, nor the assembly's fields: its mark, whose
// letter case does not count, and the connection count, which grows with the
// quantity.
size_t barRecordHash(const clsTransfer& t) {
    namespace fields = transfer::fields;
    const char* r = t.record().constData();
    const int typeAndSection = fields::SW_PART_REFERENCE.column - 1 + fields::SW_PART_REFERENCE.width;
    const int lengthAt = fields::SW_FINISHED_LENGTH.column - 1;
    const int assemblyAt = fields::SW_SV_ASSEMBLY_REF.column - 1;
    const int afterAssembly = fields::SW_SV_BAR_CONNECTIONS.column - 1 + fields::SW_SV_BAR_CONNECTIONS.width;
    static_assert(fields::SW_SV_ASSEMBLY_KEY.column > fields::SW_SV_ASSEMBLY_REF.column &&
                  fields::SW_SV_BAR_CONNECTIONS.column > fields::SW_SV_ASSEMBLY_KEY.column);
    size_t hash = qHash(QByteArrayView(r, typeAndSection));
    hash = qHash(QByteArrayView(r + lengthAt, assemblyAt - lengthAt), hash);
    return qHash(QByteArrayView(r + afterAssembly, transfer::DataLength - afterAssembly), hash);
}

QString repeatRefused(const clsTransfer& t, const QString& assemblyMark, const QString& mark) {
    return QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) + QStringLiteral(", Assembly: ") +
           assemblyMark + QStringLiteral(", Mark: ") + mark +
           QStringLiteral(" - Mark Already Used by Another Bar\r");
}
} // namespace

namespace {
using AssemblyHeader = FamilyDescriptor::TransferHooks::AssemblyHeader;

clsSelvacs* openBars() {
    return HasProject() ? SelvacProject::selvacsOf(&Project()) : nullptr;
}

// Only assemblies that go to manufacturing get a header: those whose mark a bar
// of this export carries. Connection counts by assembly, in one pass over the bars.
QList<AssemblyHeader> assemblyHeaders(const QString& phaseRef) {
    QList<AssemblyHeader> headers;
    clsSelvacs* bars = openBars();
    if (!bars) return headers;
    const bool phased = Project().IsPhased();
    QHash<QString, qint64> connections;
    QStringList carried; // marks in the order the bars carry them first
    QSet<QString> carriedKeys;
    for (clsSVSection& bar : *bars) {
        const QString mark = bar.assembly();
        if (mark.trimmed().isEmpty()) continue;
        const QString key = Assemblies::key(mark);
        connections[key] += bar.ConnectionCount();
        const qint32 quantity = phased ? bar.QtyByPhase(phaseRef, false) : bar.Qty();
        if (quantity != 0 && !carriedKeys.contains(key)) {
            carriedKeys.insert(key);
            carried.append(mark);
        }
    }
    QSet<QString> listed;
    const auto add = [&](const QString& reference, qint64 quantity) {
        const QString key = Assemblies::key(reference);
        listed.insert(key);
        headers.append({reference.trimmed(), quantity, connections.value(key)});
    };
    if (Assemblies* list = SelvacProject::assembliesOf(&Project()))
        for (const assembly& a : *list)
            if (carriedKeys.contains(Assemblies::key(a.Reference()))) add(a.Reference(), a.Quantity());
    // A mark the project holds no assembly for still has its header.
    for (const QString& mark : std::as_const(carried))
        if (!listed.contains(Assemblies::key(mark))) add(mark, 0);
    return headers;
}
} // namespace

namespace SelvacTransfer {

FamilyDescriptor::TransferHooks Hooks() {
    FamilyDescriptor::TransferHooks family;
    family.RecordTypes = {QStringLiteral("SV"), QStringLiteral("SQ")};
    family.LogName = QStringLiteral("selvac");
    family.Count = [] {
        clsSelvacs* bars = openBars();
        return bars ? bars->Count() : 0;
    };
    family.LooseItemCount = [] {
        clsSelvacs* bars = openBars();
        return bars ? bars->AssemblyMarkCount(QString()) : 0;
    };
    family.HasAssemblies = [] {
        // A PDZ goes to manufacturing only with bars in it. Before the phase is chosen any
        // bar with an assembly mark may be among them; the choice is made again afterwards.
        clsSelvacs* bars = openBars();
        if (!bars) return false;
        const bool phased = Project().IsPhased();
        for (const clsSVSection& bar : *bars)
            if (!bar.assembly().trimmed().isEmpty() && (phased || bar.Qty() != 0)) return true;
        return false;
    };
    family.AssemblyHeaders = assemblyHeaders;
    family.TransferFile_Export = [](clsTransfer& t) {
        if (clsSelvacs* bars = openBars()) TransferFile_Export(*bars, t);
    };
    // The error text alone says whether the record was read.
    family.TransferFile_Import = [](clsTransfer& t, QString& error) {
        if (clsSelvacs* bars = SelvacProject::selvacsOf(&t.ImportProject()))
            TransferFile_Import(*bars, t, error);
        return error.isEmpty();
    };
    family.ImportAssembly = [](clsTransfer& t, QString& error) {
        if (Assemblies* list = SelvacProject::assembliesOf(&t.ImportProject()))
            TransferFile_Import(*list, t, error);
    };
    return family;
}

void TransferFile_Export(clsSelvacs& bars, clsTransfer& t) {
    for (clsSVSection& bar : bars) {
        t.setSW_ANGLE(transfer::formatAngle(0));
        TransferFile_Export(bar, t);
    }
}

bool TransferFile_Import(clsSelvacs& bars, clsTransfer& t, QString& error) {
    namespace fields = transfer::fields;
    BarImportState& state = t.importState<BarImportState>(SelvacProject::FamilyIndex);
    const QString mark = trimmedText(t.fieldBytes(fields::SW_ITEM_MARK));
    const QByteArrayView assemblyBytes = t.fieldBytes(fields::SW_SV_ASSEMBLY_REF);
    if (state.assemblyKey.isNull() || state.assemblyBytes != assemblyBytes) {
        state.assemblyBytes = assemblyBytes.toByteArray();
        state.assemblyMark = trimmedText(assemblyBytes);
        state.assemblyKey = Assemblies::key(state.assemblyMark) + QChar(0x1F);
    }
    const QString assemblyMark = state.assemblyMark;
    const bool continuation = sameBytes(t.fieldBytes(fields::SW_QUANTITY_NO), "99999");

    // Bars read so far, by assembly and mark; built on first use for a
    // collection that already held bars.
    QHash<QString, clsSVSection*>& index = state.bars;
    if (index.isEmpty())
        for (clsSVSection& bar : bars)
            index.insert(importKey(bar.assembly(), bar.mark()), &bar);
    const QString key = state.assemblyKey + mark;

    const QString repeated = std::exchange(state.repeatKey, QString());
    if (clsSVSection* found = index.value(key, nullptr)) {
        // A bar read here is repeated only by a record that says the same; a
        // record of another bar under its mark would merge into it unseen.
        const auto read = state.barRecords.constFind(key);
        const bool readHere = read != state.barRecords.cend();
        if (continuation && readHere) {
            if (const auto taken = state.continuations.constFind(key); taken != state.continuations.cend()) {
                // A copy of the continuation the bar took: the bar has those holes already.
                if (*taken == barRecordHash(t)) return false;
                // Another bar's: the repeat it follows was another bar too, and
                // its quantity is taken back.
                if (repeated == key) found->setQty(qint16(found->Qty() - state.repeatQuantity));
                error = repeatRefused(t, assemblyMark, mark);
                return false;
            }
            state.continuations.insert(key, barRecordHash(t));
        }
        if (!continuation) {
            // A repeated record of a bar adds its quantity to the bar.
            using namespace TransferValues;
            const std::optional<qint32> quantity = wholeWithin(t.SW_QUANTITY_NO(), MinQuantity, MaxQuantity);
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
            if (readHere && *read != barRecordHash(t)) {
                error = repeatRefused(t, assemblyMark, mark);
                return false;
            }
            found->setQty(qint16(sum));
            if (readHere) {
                state.repeatKey = key;
                state.repeatQuantity = *quantity;
            }
            return false;
        }
        QString messages;
        TransferFile_Import(found->Holes(), t, messages, assemblyMark, mark,
                            SelvacTransferValues::importAllowance(*found), found->CrimpendLeft(),
                            found->CrimpendRight(), *found);
        if (!messages.isEmpty() && !error.contains(messages)) error += messages;
        return false;
    }
    if (continuation) {
        // Its bar was refused, and said why; else the bar's holes past the
        // first record would be lost without a word.
        if (!state.refused.contains(key))
            error = QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
                    QStringLiteral(", Assembly: ") + assemblyMark + QStringLiteral(", Mark: ") + mark +
                    QStringLiteral(" - Continuation Not Read (no record of its bar comes before it)\r");
        return false;
    }

    clsSVSection& bar = bars.Add();
    const QString id = bar.ID();
    // An imported project has no phases; the new bar has no quantity rows.
    bar.setPhaseQtys(clsPhaseQtys());
    bool kept = false;
    try {
        kept = importBar(bar, t, mark, assemblyMark, &state, error);
    } catch (...) {
        bars.Remove(id);
        throw;
    }
    if (!kept) {
        bars.Remove(id);
        state.refused.insert(key);
        return false;
    }
    // The bar holds the record's mark and assembly mark.
    index.insert(key, &bar);
    state.barRecords.insert(key, barRecordHash(t));
    return true;
}

} // namespace SelvacTransfer
