#pragma once
// What the Torvane and eaves-beam records share: their transfer hooks, the exported quantity with its
// extraction stamp, a new mark from a record that is dropped again when the record is refused, and the header
// fields every such record must hold.
#include "detailing/project/FamilyDescriptor.h"
#include "detailing/project/OpenProject.h"
#include "detailing/transfer/clsTransfer.h"
#include "platform/catalogue/PunchedHole.h"

#include <functional>
#include <optional>
#include <QString>

namespace MarkTransfer {

// The mark's quantity in the export (of its phase, when phased). The rows, or
// the mark, revised since their last export are stamped as exported once the
// files are written, also for a quantity of 0.
template <class Mark> qint32 exportedQuantity(Mark& mark, clsTransfer& t) {
    if (OpenProject::IsPhased()) {
        const QString ref = t.PhaseRef();
        const qint32 quantity = mark.QtyByPhase(ref, false);
        t.afterExport([&mark, ref](const QDateTime&) { mark.QtyByPhase(ref, true); });
        return quantity;
    }
    t.afterExport([&mark](const QDateTime& exported) {
        if (!(mark.extracted() > mark.revised())) {
            mark.setExtCode(mark.RevCode());
            mark.setExtracted(exported);
        }
    });
    return mark.Qty();
}

// Adds a mark, fills it from the record (read returns false to refuse it) and
// removes it again when it is refused or the reader fails.
template <class Collection, class Read> bool importNew(Collection& marks, Read read) {
    auto& mark = marks.Add();
    const QString id = mark.ID();
    bool kept = false;
    try {
        kept = read(mark);
    } catch (...) {
        marks.Remove(id);
        throw;
    }
    if (!kept) marks.Remove(id);
    return kept;
}

// The hooks below without the marks' type: count and exportAll get the open
// project, import the import project.
FamilyDescriptor::TransferHooks projectHooks(const QString& recordType,
                                             std::function<qint32(clsProject&)> count,
                                             std::function<void(clsProject&, clsTransfer&)> exportAll,
                                             std::function<bool(clsProject&, clsTransfer&, QString&)> import);

// A family's transfer hooks (FamilyDescriptor::Transfer) for marks written as
// records of one type: those of the open project are counted and exported,
// an imported record goes to the import project's. of finds a project's
// collection (null when it holds none).
template <class Marks>
FamilyDescriptor::TransferHooks hooks(const QString& recordType, Marks* (*of)(clsProject*),
                                      void (*exportAll)(Marks&, clsTransfer&),
                                      bool (*import)(Marks&, clsTransfer&, QString&)) {
    return projectHooks(
        recordType,
        [of](clsProject& project) {
            Marks* marks = of(&project);
            return marks ? marks->Count() : 0;
        },
        [of, exportAll](clsProject& project, clsTransfer& t) {
            if (Marks* marks = of(&project)) exportAll(*marks, t);
        },
        [of, import](clsProject& project, clsTransfer& t, QString& error) {
            Marks* marks = of(&project);
            return marks && import(*marks, t, error);
        });
}

// The record's mark, trimmed; nullopt (error saying why) when it holds
// control characters, which would break the project file's lines.
std::optional<QString> markOf(const clsTransfer& t, QString& error);
struct QuantityAndLength {
    qint16 quantity;
    qint32 length;
};
// The quantity and finished length; nullopt (error naming the field after
// line) when either holds no number the export could write back.
std::optional<QuantityAndLength> quantityAndLengthOf(const clsTransfer& t, const QString& line,
                                                     QString& error);

// Writes a hole group's punched holes, base mm along the finished bar, with
// add (clsTransfer::Add_TVHole or Add_EBHole). False, and the misfit named,
// when the record has no room left; a position that does not fit its field is
// named by the field.
using AddHole = void (clsTransfer::*)(const QString& yCode, qint32 xLength, const QString& shape);
bool addPunchedHoles(clsTransfer& t, AddHole add, const PunchedHoleList& holes, qint64 base);

} // namespace MarkTransfer
