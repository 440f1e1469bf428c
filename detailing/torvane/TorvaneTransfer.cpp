/*
 * Writes Torvane bars into transfer records and rebuilds bars from such records. Export goes from
 * the bar list to each bar and then to its holes, every level filling the same clsTransfer buffer
 * before RecordExport closes the record. Import runs the other way: it identifies the bar first,
 * then gathers the punched-hole details and lets HoleRecognition turn them into hole types. Both
 * directions read the shared Torvane catalogues, and both depend on setIndexDetail choosing the
 * detail slot.
 */
#include "detailing/torvane/TorvaneTransfer.h"

#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneProject.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/HoleRecognition.h"
#include "detailing/transfer/MarkTransfer.h"
#include "platform/catalogue/LikePattern.h"

using transfer::formatZeros;

namespace TorvaneTransfer {

FamilyDescriptor::TransferHooks Hooks() {
    FamilyDescriptor::TransferHooks hooks = MarkTransfer::hooks<clsTorvanes>(
        QStringLiteral("TV"), TorvaneProject::torvanesOf, TransferFile_Export, TransferFile_Import);
    hooks.LogName = QStringLiteral("torvane");
    return hooks;
}

// Record type and angle are set once, before the loop, because the export of a single bar does not
// set them.
void TransferFile_Export(clsTorvanes& bars, clsTransfer& t) {
    t.setSW_RECORD_TYPE(QStringLiteral("TV"));
    t.setSW_ANGLE(transfer::formatAngle(0));
    for (clsTVSection& bar : bars)
        TransferFile_Export(bar, t);
}

void TransferFile_Export(clsTVSection& bar, clsTransfer& t) {
    // A bar with no quantity to export leaves before any field is set, so it produces no record.
    const qint32 quantity = MarkTransfer::exportedQuantity(bar, t);
    if (quantity == 0) return;
    QString partReference = bar.SecRef();
    partReference.remove(QLatin1Char('/'));
    t.setSW_PART_REFERENCE(partReference);
    t.setSW_DRAWING_NO(bar.mark());
    t.setSW_ITEM_MARK(bar.mark());
    t.setSW_QUANTITY_NO(formatZeros(quantity, 5));
    t.setSW_FINISHED_LENGTH(formatZeros(bar.Length_mm(), 5));
    t.setFILLER(QString());
    TransferFile_Export(bar.Holes(), t, bar.Datum_LOH(), bar.Datum_1t2(), bar.Datum_2t3(), bar.Datum_3t4(),
                        bar.Datum_ROH(), bar.LeftAllowance());
    t.RecordExport();
}

// Starts at detail slot 1 for each bar. A hole whose type the catalogue lacks is noted as a misfit
// and skipped, and the remaining holes are still written.
void TransferFile_Export(const clsTVHoles& holes, clsTransfer& t, qint32 LOH, qint32 span12, qint32 span23,
                         qint32 span34, qint32 ROH, qint32 leftAllowance) {
    const TorvaneHoleTypeList& types = TorvaneCatalogues::holeTypes();
    t.setIndexDetail(1);
    for (const clsTVHole& hole : holes) {
        if (!types.Exists(qint32(hole.HoleType()))) {
            t.addMisfit(QStringLiteral("Hole Type"), QString::number(hole.HoleType()));
            continue;
        }
        // Places in the record count from the cut end of the bar, hence the allowance comes off:
        // with no left overhang, a shift of 300 from datum point 1 and an allowance of 5 give 0 +
        // 300 - 5 = 295.
        const qint64 base = clsTVHoles::DatumPosition(hole.Datum(), LOH, span12, span23, span34, ROH) +
                            hole.DimShift() - leftAllowance;
        // A false result ends the hole loop only; the calling export still closes the record with
        // the details added so far.
        if (!MarkTransfer::addPunchedHoles(t, &clsTransfer::Add_TVHole, types.Item(hole.HoleType()).Holes(),
                                           base))
            return;
    }
}

bool TransferFile_Import(clsTorvanes& bars, clsTransfer& t, QString& error) {
    return MarkTransfer::importNew(bars,
                                   [&](clsTVSection& bar) { return TransferFile_Import(bar, t, error); });
}

bool TransferFile_Import(clsTVSection& bar, clsTransfer& t, QString& error) {
    error.clear();
    // The mark is read first because the later error lines begin with it.
    const std::optional<QString> mark = MarkTransfer::markOf(t, error);
    if (!mark) return false;
    const QString line = QStringLiteral("- Mark: ") + *mark;
    bar.setMark(*mark);
    const TorvaneSectionList& sections = TorvaneCatalogues::sections();
    bar.setSecRange(sections.DefaultRange());
    bar.setSecRef(sections.RefFromPartRef(t.SW_PART_REFERENCE()));
    // A blank reference is how an unknown part reference shows itself; returning false makes the
    // import give up this bar.
    if (bar.SecRef().trimmed().isEmpty()) {
        error = line + QStringLiteral(", Reference: ") + t.SW_PART_REFERENCE().trimmed() +
                QStringLiteral(" Section Not Recognised\r");
        return false;
    }
    const std::optional<MarkTransfer::QuantityAndLength> numbers =
        MarkTransfer::quantityAndLengthOf(t, line, error);
    if (!numbers) return false;
    bar.setQty(numbers->quantity);
    QString holeErrors;
    // The 5 is the left allowance of a bar without fire slots, the counterpart of what the export
    // takes off.
    TransferFile_Import(bar.Holes(), t, holeErrors, *mark, 5);
    // Unrecognised details add to error but do not reject the bar, so a true result can come with
    // text in error.
    if (!holeErrors.isEmpty() && !error.contains(holeErrors)) error += holeErrors;
    // Adds back the 5 mm allowance of each end: a finished length of 5990 gives a span of 6000,
    // from which Length_mm again yields 5990.
    bar.setDatum_1t2(numbers->length + 10);
    return true;
}

void TransferFile_Import(clsTVHoles& holes, clsTransfer& t, QString& error, const QString& mark,
                         qint32 leftAllowance) {
    std::vector<HoleRecognition::Detail> details;
    details.reserve(transfer::DetailSlots);
    for (int i = 1; i <= transfer::DetailSlots; ++i) {
        // The slot index has to be set before the three reads below, as they take their values
        // from the current slot.
        t.setIndexDetail(qint16(i));
        details.push_back({t.SW_TV_DIMENSION_Y_CODE(), t.SW_TV_DIMENSION_X_LENGTH(), t.SW_TV_HOLE_SHAPE()});
    }
    HoleRecognition recognition(std::move(details));

    // Every type offered, tried largest pattern first; only the groups a user
    // picks are recognised.
    const TorvaneHoleTypeList& types = TorvaneCatalogues::holeTypes();
    // offered and counts run in parallel, so an index from ExchangeOrder, which sees only the
    // counts, also finds the type in offered.
    std::vector<const TorvaneHoleType*> offered;
    std::vector<qint32> counts;
    for (const TorvaneHoleType& type : types) {
        if (!type.Enabled()) continue;
        offered.push_back(&type);
        counts.push_back(type.Holes().Count());
    }
    // The group name filter is applied after the ordering, so it leaves the indices valid. Only
    // names ending in a closing bracket pass.
    std::vector<HoleRecognition::Pattern> order;
    for (int i : HoleRecognition::ExchangeOrder(counts))
        if (LikePattern::matches(offered[size_t(i)]->GroupName(), QStringLiteral("*)")))
            order.push_back({offered[size_t(i)]->TypeNumber(), &offered[size_t(i)]->Holes()});

    std::vector<HoleRecognition::Found> found;
    // Both passes share the recognition object and add to found, so the leftovers are final only
    // after the second one.
    recognition.MatchHoleTypes(order, leftAllowance, found);
    recognition.RetryTopBottom(order, leftAllowance, found);
    for (const HoleRecognition::Found& f : found) {
        // Add places the hole on the plus side of datum point 1, so only distance and type remain
        // to be set.
        clsTVHole& hole = holes.Add();
        hole.setDimension(f.dimension);
        hole.setHoleType(qint16(f.number));
    }
    for (int i : recognition.Leftovers())
        error += HoleRecognition::LeftoverLine(mark, recognition.detail(i));
}

} // namespace TorvaneTransfer
