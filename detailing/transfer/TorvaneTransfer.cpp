/*
 * Writes the open project's Torvane bars as TV transfer records and rebuilds bars from such
 * records. Export goes from the collection to the bar to its holes, all filling the one record
 * held by the transfer, which is written out once the holes are in. Import adds a bar first, fills
 * it from the record's header, then matches the punched holes against the catalogue's hole types.
 * A refused header field removes the new bar again, while holes that match no type only add to the
 * error text.
 */
#include "detailing/transfer/TorvaneTransfer.h"

#include "detailing/model/clsTorvanes.h"
#include "detailing/model/TorvaneProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/HoleRecognition.h"
#include "detailing/transfer/SelvacTransferValues.h"
#include "detailing/transfer/TransferValues.h"
#include "framework/Clock.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/LikePattern.h"
#include "platform/catalogue/Sections.h"

#include <stdexcept>

using transfer::formatZeros;

namespace TorvaneTransfer {

// Hooks the family into clsTransfer. A project may hold no Torvane collection: the count is then
// 0, the export does nothing and the import returns false. Export reads the open project, but
// import writes to t.ImportProject().
void RegisterFamily() {
    TransferFamily& family = clsTransfer::Families().Torvanes;
    family.Count = [] {
        clsTorvanes* bars = HasProject() ? TorvaneProject::torvanesOf(&Project()) : nullptr;
        return bars ? bars->Count() : 0;
    };
    family.TransferFile_Export = [](clsTransfer& t) {
        if (clsTorvanes* bars = TorvaneProject::torvanesOf(&Project())) TransferFile_Export(*bars, t);
    };
    family.TransferFile_Import = [](clsTransfer& t, QString& error) {
        clsTorvanes* bars = TorvaneProject::torvanesOf(&t.ImportProject());
        return bars && TransferFile_Import(*bars, t, error);
    };
}

namespace {
// The quantity exported; the rows (phased) or the mark are stamped as
// extracted once the files are written, also for a quantity of 0.
template <class Mark> qint32 exportedQuantity(Mark& mark, clsTransfer& t) {
    if (Project().IsPhased()) {
        const QString ref = t.PhaseRef();
        const qint32 quantity = mark.QtyByPhase(ref, false);
        // The callback runs after this function has returned, so ref is copied, while mark is held
        // by reference and must still exist when the files are written.
        t.afterExport([&mark, ref] { mark.QtyByPhase(ref, true); });
        return quantity;
    }
    t.afterExport([&mark] {
        // Written as a negated "later than", so a mark whose extraction and revision times are
        // equal is stamped again.
        if (!(mark.extracted() > mark.revised())) {
            mark.setExtCode(mark.RevCode());
            mark.setExtracted(Clock::now());
        }
    });
    return mark.Qty();
}
} // namespace

void TransferFile_Export(clsTorvanes& bars, clsTransfer& t) {
    // Record type and angle are set once for the whole run, as the export of a single bar leaves
    // both alone.
    t.setSW_RECORD_TYPE(QStringLiteral("TV"));
    t.setSW_ANGLE(transfer::formatAngle(0));
    for (clsTVSection& bar : bars)
        TransferFile_Export(bar, t);
}

void TransferFile_Export(clsTVSection& bar, clsTransfer& t) {
    const qint32 quantity = exportedQuantity(bar, t);
    // By now the stamp is already queued, so a bar with quantity 0 gets no record but still counts
    // as exported.
    if (quantity == 0) return;
    QString partReference = bar.SecRef();
    partReference.remove(QLatin1Char('/'));
    t.setSW_PART_REFERENCE(partReference);
    t.setSW_DRAWING_NO(bar.mark());
    t.setSW_ITEM_MARK(bar.mark());
    t.setSW_QUANTITY_NO(formatZeros(quantity, 5));
    t.setSW_FINISHED_LENGTH(formatZeros(bar.Length_mm(), 5));
    // FILLER spans the whole record body. Emptying it before the holes are written keeps the
    // previous bar's holes out of this record.
    t.setFILLER(QString());
    TransferFile_Export(bar.Holes(), t, bar.Datum_LOH(), bar.Datum_1t2(), bar.Datum_2t3(), bar.Datum_3t4(),
                        bar.Datum_ROH(), bar.LeftAllowance());
    t.RecordExport();
}

void TransferFile_Export(const clsTVHoles& holes, clsTransfer& t, qint32 LOH, qint32 span12, qint32 span23,
                         qint32 span34, qint32 ROH, qint32 leftAllowance) {
    const TorvaneHoleTypeList& types = Catalogues::holeTypes().TorvaneHoleTypes();
    t.setIndexDetail(1);
    for (const clsTVHole& hole : holes) {
        // A hole whose type is not in the catalogue is reported and skipped; the bar's other holes
        // are still written.
        if (!types.Exists(qint32(hole.HoleType()))) {
            t.addMisfit(QStringLiteral("Hole Type"), QString::number(hole.HoleType()));
            continue;
        }
        // Turns a position measured from a datum into one measured from the finished bar's left
        // end. With a datum at 500, a shift of 20 and an allowance of 5, base is 515, and a
        // punched hole offset by -35 lands at 480.
        const qint64 base = clsTVHoles::DatumPosition(hole.Datum(), LOH, span12, span23, span34, ROH) +
                            hole.DimShift() - leftAllowance;
        for (const TorvaneSubHole& punched : types.Item(hole.HoleType()).Holes()) {
            if (!punched.Punches()) continue;
            const qint64 x = base + punched.XOffset();
            try {
                // A position that does not fit five digits is named by the field's misfit.
                t.Add_TVHole(punched.YCode(), qint32(std::clamp<qint64>(x, -99999, 999999)), punched.Shape());
            } catch (const std::out_of_range&) {
                t.addMisfit(QStringLiteral("Hole Details"), QStringLiteral("more than 150"));
                // Ends the hole writing only: the caller still exports the record with the holes
                // that did fit.
                return;
            }
        }
    }
}

bool TransferFile_Import(clsTorvanes& bars, clsTransfer& t, QString& error) {
    clsTVSection& bar = bars.Add();
    // The ID is taken before the record is read, so the bar can be removed by it however the
    // reading ends. After Remove, bar must not be used.
    const QString id = bar.ID();
    bool kept = false;
    try {
        kept = TransferFile_Import(bar, t, error);
    } catch (...) {
        bars.Remove(id);
        throw;
    }
    if (!kept) bars.Remove(id);
    return kept;
}

// Checks mark, section, quantity and length in that order and stops at the first that fails, so
// error then names one field. The quantity is not set until all four have passed.
bool TransferFile_Import(clsTVSection& bar, clsTransfer& t, QString& error) {
    using namespace SelvacTransferValues;
    error.clear();
    const QString mark = t.SW_ITEM_MARK().trimmed();
    const QString line = QStringLiteral("- Mark: ") + mark;
    if (TransferValues::hasControlCharacters(t.SW_ITEM_MARK())) {
        // Names the record by its number instead of its mark, which keeps the control characters
        // out of the message.
        error = QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
                QStringLiteral(" Mark Not Recognised (it holds control characters)\r");
        return false;
    }
    bar.setMark(mark);
    const TorvaneSectionList& sections = Catalogues::sections().TorvaneSections();
    bar.setSecRange(sections.DefaultRange());
    bar.setSecRef(sections.RefFromPartRef(t.SW_PART_REFERENCE()));
    if (bar.SecRef().trimmed().isEmpty()) {
        error = line + QStringLiteral(", Reference: ") + t.SW_PART_REFERENCE().trimmed() +
                QStringLiteral(" Section Not Recognised\r");
        return false;
    }
    const std::optional<qint16> quantity = quantityOf(t.SW_QUANTITY_NO());
    if (!quantity) {
        error = line + QStringLiteral(", Quantity: ") + t.SW_QUANTITY_NO().trimmed() +
                QStringLiteral(" Quantity Not Recognised\r");
        return false;
    }
    const std::optional<qint32> length = lengthOf(t.SW_FINISHED_LENGTH());
    // 2147483637 is the largest length to which the 10 added below still fits in 32 bits.
    if (!length || *length > 2147483637) {
        error = line + QStringLiteral(", Length: ") + t.SW_FINISHED_LENGTH().trimmed() +
                QStringLiteral(" Length Not Recognised\r");
        return false;
    }
    bar.setQty(*quantity);
    QString holeErrors;
    TransferFile_Import(bar.Holes(), t, holeErrors, mark, 5);
    // Unmatched holes do not refuse the bar: their lines go into error and the function still
    // returns true.
    if (!holeErrors.isEmpty() && !error.contains(holeErrors)) error += holeErrors;
    // Adds the 5 mm allowance for both ends, so a finished length of 5990 gives a span of 6000.
    // The hole import above is passed the same 5 for the left end.
    bar.setDatum_1t2(*length + 10);
    return true;
}

void TransferFile_Import(clsTVHoles& holes, clsTransfer& t, QString& error, const QString& mark,
                         qint32 leftAllowance) {
    std::vector<HoleRecognition::Detail> details;
    details.reserve(transfer::DetailSlots);
    for (int i = 1; i <= transfer::DetailSlots; ++i) {
        // The getters below read the slot selected here, and slots count from 1.
        t.setIndexDetail(qint16(i));
        details.push_back({t.SW_TV_DIMENSION_Y_CODE(), t.SW_TV_DIMENSION_X_LENGTH(), t.SW_TV_HOLE_SHAPE()});
    }
    HoleRecognition recognition(std::move(details));

    // Every type offered, tried largest pattern first; only the groups a user
    // picks are recognised.
    const TorvaneHoleTypeList& types = Catalogues::holeTypes().TorvaneHoleTypes();
    // offered and counts run in parallel: the indexes ExchangeOrder returns for counts are used to
    // look up offered.
    std::vector<const TorvaneHoleType*> offered;
    std::vector<qint32> counts;
    for (const TorvaneHoleType& type : types) {
        if (!type.Enabled()) continue;
        offered.push_back(&type);
        counts.push_back(type.Holes().Count());
    }
    std::vector<HoleRecognition::Pattern> order;
    for (int i : HoleRecognition::ExchangeOrder(counts))
        if (LikePattern::matches(offered[size_t(i)]->GroupName(), QStringLiteral("*)")))
            order.push_back({offered[size_t(i)]->TypeNumber(), &offered[size_t(i)]->Holes()});

    std::vector<HoleRecognition::Found> found;
    recognition.MatchHoleTypes(order, leftAllowance, found);
    // Runs second on the same found list, so both passes feed the loop that creates the holes.
    recognition.RetryTopBottom(order, leftAllowance, found);
    for (const HoleRecognition::Found& f : found) {
        clsTVHole& hole = holes.Add();
        hole.setDimension(f.dimension);
        hole.setHoleType(qint16(f.number));
    }
    for (int i : recognition.Leftovers())
        error += HoleRecognition::LeftoverLine(mark, recognition.detail(i));
}

} // namespace TorvaneTransfer
