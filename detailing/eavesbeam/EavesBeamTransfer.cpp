/*
 * Turns eaves beams into transfer records and records back into beams. Export fills the record's
 * fields, adds the punched holes as details and then calls RecordExport(), so everything must be
 * set before that call. Import checks the mark, section, numbers and angle in turn, then works the
 * hole types out from the punched details. Both directions use the same 5 mm left allowance for
 * hole positions, so a change to one needs the same change in the other.
 */
#include "detailing/eavesbeam/EavesBeamTransfer.h"

#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamCatalogues.h"
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/HoleRecognition.h"
#include "detailing/transfer/MarkTransfer.h"
#include "detailing/transfer/TransferValues.h"

using transfer::formatZeros;

namespace EavesBeamTransfer {

FamilyDescriptor::TransferHooks Hooks() {
    FamilyDescriptor::TransferHooks hooks = MarkTransfer::hooks<clsEavesBeams>(
        QStringLiteral("EB"), EavesBeamProject::eavesBeamsOf, TransferFile_Export, TransferFile_Import);
    hooks.LogName = QStringLiteral("eavesbeam");
    return hooks;
}

void TransferFile_Export(clsEavesBeams& beams, clsTransfer& t) {
    t.setSW_RECORD_TYPE(QStringLiteral("EB"));
    for (clsEBSection& beam : beams)
        TransferFile_Export(beam, t);
}

void TransferFile_Export(clsEBSection& beam, clsTransfer& t) {
    const qint32 quantity = MarkTransfer::exportedQuantity(beam, t);
    if (quantity == 0) return;
    // The reference loses its slash and gains the signed angle: "E265/200" becomes "E265200"
    // followed by the angle. Import relies on this layout when it splits the field.
    QString partReference = beam.SecRef();
    partReference.remove(QLatin1Char('/'));
    t.setSW_PART_REFERENCE(partReference + TransferValues::signedTwoDigits(beam.FlangeAngle()));
    t.setSW_DRAWING_NO(beam.mark());
    t.setSW_ITEM_MARK(beam.mark());
    t.setSW_QUANTITY_NO(formatZeros(quantity, 5));
    t.setSW_FINISHED_LENGTH(formatZeros(beam.Length_mm(), 5));
    t.setSW_ANGLE(transfer::formatAngle(beam.FlangeAngle()));
    t.setFILLER(QString());
    // Holes are placed on the full span, not the finished length; the 5 moves their origin to the
    // shortened bar's left end.
    TransferFile_Export(beam.Holes(), t, beam.Span(), 5);
    t.RecordExport();
}

void TransferFile_Export(const clsEBHoles& holes, clsTransfer& t, qint32 span, qint32 leftAllowance) {
    const EavesBeamHoleTypeList& types = EavesBeamCatalogues::holeTypes();
    t.setIndexDetail(1);
    for (const clsEBHole& hole : holes) {
        // HoleDiam() is an index into the hole types, not a diameter. An unknown one is noted as a
        // misfit and skipped, and the beam's other holes still go out.
        if (!types.Exists(hole.HoleDiam())) {
            t.addMisfit(QStringLiteral("Hole Type"), QString::number(hole.HoleDiam()));
            continue;
        }
        // A hole 300 mm from the beam's left end gets base 295 with an allowance of 5.
        const qint64 base = hole.Position(span) - leftAllowance;
        if (!MarkTransfer::addPunchedHoles(t, &clsTransfer::Add_EBHole, types.Item(hole.HoleDiam()).Holes(),
                                           base))
            return;
    }
}

bool TransferFile_Import(clsEavesBeams& beams, clsTransfer& t, QString& error) {
    return MarkTransfer::importNew(beams,
                                   [&](clsEBSection& beam) { return TransferFile_Import(beam, t, error); });
}

bool TransferFile_Import(clsEBSection& beam, clsTransfer& t, QString& error) {
    error.clear();
    const std::optional<QString> mark = MarkTransfer::markOf(t, error);
    if (!mark) return false;
    const QString line = QStringLiteral("- Mark: ") + *mark;
    beam.setMark(*mark);
    const QString part = t.SW_PART_REFERENCE();
    // The first four characters, a slash and the next three: "E265200" gives "E265/200". The angle
    // behind them is not read here but from its own field.
    beam.setSecRef(part.left(4) + QLatin1Char('/') + part.mid(4, 3));
    // The beam already holds the mark and reference when this or a later check returns false, so
    // the caller must drop it.
    if (!clsEavesBeams::Valid_SecRef(beam.SecRef())) {
        error = line + QStringLiteral(", Reference: ") + part.trimmed() +
                QStringLiteral(" Section Not Recognised\r");
        return false;
    }
    const std::optional<MarkTransfer::QuantityAndLength> numbers =
        MarkTransfer::quantityAndLengthOf(t, line, error);
    if (!numbers) return false;
    // The angle goes back as two digits and a sign, in the angle field and the part reference.
    const std::optional<qint16> angle = TransferValues::angleOf(t.SW_ANGLE());
    if (!angle || *angle < -99 || *angle > 99) {
        error = line + QStringLiteral(", Angle: ") + t.SW_ANGLE().trimmed() +
                (angle ? QStringLiteral(" Angle Out of Range (-99 to 99)\r")
                       : QStringLiteral(" Angle Not Recognised\r"));
        return false;
    }
    beam.setQty(numbers->quantity);
    // Adds back the 5 mm taken off at each end: a length of 5990 gives a span of 6000.
    beam.setSpan(numbers->length + 10);
    beam.setFlangeAngle(*angle);
    QString holeErrors;
    TransferFile_Import(beam.Holes(), t, holeErrors, *mark, 5);
    // Details that match no hole type do not reject the beam: their text is added to error, unless
    // already there, and the result stays true.
    if (!holeErrors.isEmpty() && !error.contains(holeErrors)) error += holeErrors;
    return true;
}

void TransferFile_Import(clsEBHoles& holes, clsTransfer& t, QString& error, const QString& mark,
                         qint32 leftAllowance) {
    // The getters read the slot last chosen by setIndexDetail(), so all slots are copied out
    // before matching starts.
    std::vector<HoleRecognition::Detail> details;
    details.reserve(transfer::DetailSlots);
    for (int i = 1; i <= transfer::DetailSlots; ++i) {
        t.setIndexDetail(qint16(i));
        details.push_back({t.SW_EB_DIMENSION_Y_CODE(), t.SW_EB_DIMENSION_X_LENGTH(), t.SW_EB_HOLE_SHAPE()});
    }
    HoleRecognition recognition(std::move(details));

    const EavesBeamHoleTypeList& types = EavesBeamCatalogues::holeTypes();
    // One count for every type, whatever its group, so that the positions ExchangeOrder() returns
    // are also indexes Item() accepts. The group is filtered only afterwards.
    std::vector<qint32> counts;
    for (const EavesBeamHoleType& type : types)
        counts.push_back(type.Holes().Count());
    std::vector<HoleRecognition::Pattern> order;
    for (int i : HoleRecognition::ExchangeOrder(counts))
        if (types.Item(i).Group() == QLatin1String("Additional Hole"))
            order.push_back({types.Item(i).Index(), &types.Item(i).Holes()});

    std::vector<HoleRecognition::Found> found;
    recognition.MatchHoleTypes(order, leftAllowance, found);
    for (const HoleRecognition::Found& f : found) {
        // A new hole is measured from the left end by default, so only its distance and type need
        // setting.
        clsEBHole& hole = holes.Add();
        hole.setDimension(f.dimension);
        hole.setHoleDiam(qint16(f.number));
    }
    for (int i : recognition.Leftovers())
        error += HoleRecognition::LeftoverLine(mark, recognition.detail(i));
}

} // namespace EavesBeamTransfer
