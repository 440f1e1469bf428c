// A Selvac bar's record in the HQF and PDZ transfer files.
#include "detailing/model/clsSVSection.h"
#include "detailing/model/SelvacDetailingRules.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/SelvacTransferValues.h"
#include "framework/Clock.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"

#include <algorithm>

using transfer::formatZeros;

namespace {
// The inverse of crimpendFrom: 0 gives an empty text, which the field stores as blanks. The export
// below passes only 0 to 2, so the question mark never comes from there.
QString endCode(qint16 crimpend) {
    switch (crimpend) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("I");
    case 2:
        return QStringLiteral("O");
    default:
        return QStringLiteral("?");
    }
}

qint16 crimpendFrom(const QString& field) {
    const QString code = field.trimmed();
    if (code == QLatin1String("I")) return 1;
    if (code == QLatin1String("O")) return 2;
    return 0;
}
} // namespace

// Fills the record in t field by field, lets the holes add their details, then has t append it. A
// bar with no quantity writes no record, though its stamping callback is registered by then.
void clsSVSection::TransferFile_Export(clsTransfer& t) {
    // The quantity exported; the export stamps the rows (or the bar) only once
    // the files are written.
    qint32 quantity = 0;
    if (Project().IsPhased()) {
        const QString ref = t.PhaseRef();
        quantity = QtyByPhase(ref, false);
        // The callback runs after this method has returned, so it holds its own copy of the phase
        // reference; the bar is held by pointer and has to outlive the export.
        t.afterExport([this, ref] { QtyByPhase(ref, true); });
    } else {
        quantity = Qty();
        t.afterExport([this] {
            if (!(extracted() > revised())) {
                setExtCode(RevCode());
                setExtracted(Clock::now());
            }
        });
    }
    if (quantity == 0) return;

    const SelvacSectionRecord& section = Catalogues::sections().SelvacSections().Item(SecRef());
    t.setSW_RECORD_TYPE(Compound() ? QStringLiteral("SQ") : QStringLiteral("SV"));
    t.setSW_PART_REFERENCE(section.PartReference());
    t.setSW_DRAWING_NO(mark());
    t.setSW_ITEM_MARK(mark());
    t.setSW_QUANTITY_NO(formatZeros(quantity, 5));
    // Setting the filler also makes t forget the assembly given for an earlier bar. It has to come
    // before the assembly reference is set, or values that do not fit would be listed under the
    // wrong assembly.
    t.setFILLER(QString());
    t.setSW_FINISHED_LENGTH(formatZeros(Length_mm(), 5));
    t.setSW_SV_CRIMPEND_1_DEPTH(formatZeros(CrimpendLeft_Depth(), 3));
    if (CrimpendLeft() >= 0 && CrimpendLeft() <= 2) t.setSW_SV_CRIMPEND_1_IN_OUT(endCode(CrimpendLeft()));
    t.setSW_SV_CRIMPEND_2_DEPTH(formatZeros(CrimpendRight_Depth(), 3));
    if (CrimpendRight() >= 0 && CrimpendRight() <= 2) t.setSW_SV_CRIMPEND_2_IN_OUT(endCode(CrimpendRight()));
    t.setSW_SV_NOTCH_1_DEPTH(formatZeros(Notch_Depth_1(), 3));
    t.setSW_SV_NOTCH_1_LENGTH(formatZeros(Notch_Length_1(), 4));
    t.setSW_SV_NOTCH_2_DEPTH(formatZeros(Notch_Depth_2(), 3));
    t.setSW_SV_NOTCH_2_LENGTH(formatZeros(Notch_Length_2(), 4));
    t.setSW_SV_NOTCH_3_DEPTH(formatZeros(Notch_Depth_3(), 3));
    t.setSW_SV_NOTCH_3_LENGTH(formatZeros(Notch_Length_3(), 4));
    t.setSW_SV_NOTCH_4_DEPTH(formatZeros(Notch_Depth_4(), 3));
    t.setSW_SV_NOTCH_4_LENGTH(formatZeros(Notch_Length_4(), 4));

    // An assembly that is blank after trimming counts as none. The answer decides twice: whether
    // the assembly fields are filled, and whether the record goes to the PDZ file whatever t's own
    // setting is.
    const bool assembled = !assembly().trimmed().isEmpty();
    if (assembled) {
        t.setSW_SV_ASSEMBLY_REF(assembly().trimmed());
        t.setSW_SV_ASSEMBLY_KEY(QStringLiteral("0000"));
        // The machines never read this count; a larger one is written at the field's largest value.
        t.setSW_SV_BAR_CONNECTIONS(formatZeros(std::min<qint32>(ConnectionCount(), 99), 2));
    }

    Holes().TransferFile_Export(t, Datum_LOH(), Datum_1t2(), Datum_2t3(), Datum_3t4(), Datum_ROH(),
                                LeftAllowance(), section.WebDepth());

    if (assembled)
        t.RecordExport_PDZ();
    else
        t.RecordExport();
}

// Rewrites another spelling of a part reference as a capital and three numbers of three digits.
// "C706516" gives C, 70, 65 and 16, and the last times ten makes "C070065160". Groups that are not
// there stay 0, and a text without a capital has no prefix and nothing but zeros.
QString clsSVSection::MakeTransferReference(const QString& reference) {
    QString prefix;
    qint32 numbers[3] = {0, 0, 0};
    const qsizetype n = reference.size();
    qsizetype i = 0;
    // The prefix: the first capital letter.
    while (i < n && !(reference[i] >= QLatin1Char('A') && reference[i] <= QLatin1Char('Z')))
        ++i;
    if (i < n) prefix = reference[i++];
    for (int group = 0; group < 3 && i < n; ++group) {
        while (i < n && !reference[i].isDigit())
            ++i;
        if (i >= n) break;
        const QString two = reference.mid(i, 2);
        // Without separators the width has to be told from the first two digits: a first number
        // starting with 70, or a second with 95, 70, 65, 60 or 50, is read as two digits, other
        // ones as three.
        qsizetype width = 3;
        if (group == 0 && two == QLatin1String("70")) width = 2;
        if (group == 1 &&
            (two == QLatin1String("95") || two == QLatin1String("70") || two == QLatin1String("65") ||
             two == QLatin1String("60") || two == QLatin1String("50")))
            width = 2;
        if (group == 2) width = 2;
        numbers[group] = SelvacTransferValues::digitsValue(reference.mid(i, width));
        i += width;
    }
    return prefix + formatZeros(numbers[0], 3) + formatZeros(numbers[1], 3) +
           formatZeros(qint64(numbers[2]) * 10, 3);
}

// Reads the bar from t's current record. False means refused, with the reason in error; what was
// set before the refusal stays set, so the caller has to discard the bar. True can still come with
// an error text, when only the holes had something to report.
bool clsSVSection::TransferFile_Import(clsTransfer& t, QString& error) {
    using namespace SelvacTransferValues;
    error.clear();
    setMark(t.SW_ITEM_MARK().trimmed());
    setCompound(t.SW_RECORD_TYPE().trimmed() == QLatin1String("SQ"));
    const SelvacSectionList& sections = Catalogues::sections().SelvacSections();
    setSecRange(sections.DefaultRange());

    // Built from the record's own fields, since the bar's assembly is set only after the section
    // has been accepted.
    const QString recordLine = QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
                               QStringLiteral(", Assembly: ") + t.SW_SV_ASSEMBLY_REF().trimmed() +
                               QStringLiteral(", Mark: ") + t.SW_ITEM_MARK().trimmed();

    QString reference = sections.ReferenceFromPartReference(t.SW_PART_REFERENCE());
    // The reference is tried as the record spells it first, and rebuilt by MakeTransferReference
    // only when the catalogue does not have it.
    if (!sections.Exists(reference))
        reference = sections.ReferenceFromPartReference(MakeTransferReference(t.SW_PART_REFERENCE()));
    setSecRef(reference);
    QString reason;
    if (reference.trimmed().isEmpty() || !sections.Exists(reference))
        reason = QStringLiteral(" Section Not Recognised");
    else if (!sections.Item(reference).Enabled())
        reason = QStringLiteral(" Section Not Enabled");
    if (!reason.isEmpty()) {
        error = recordLine + QStringLiteral(", Reference: ") + t.SW_PART_REFERENCE().trimmed() + reason +
                QLatin1Char('\r');
        return false;
    }
    const SelvacSectionRecord& section = sections.Item(reference);

    setAssembly(t.SW_SV_ASSEMBLY_REF().trimmed());
    // Numbers that another program wrote badly reject the record rather than the import.
    const std::optional<qint16> quantity = quantityOf(t.SW_QUANTITY_NO());
    if (!quantity) {
        error = recordLine + QStringLiteral(", Quantity: ") + t.SW_QUANTITY_NO().trimmed() +
                QStringLiteral(" - Quantity Not Recognised\r");
        return false;
    }
    setQty(*quantity);

    setCrimpendLeft_Depth(numeric16(t.SW_SV_CRIMPEND_1_DEPTH()));
    setCrimpendLeft(crimpendFrom(t.SW_SV_CRIMPEND_1_IN_OUT()));
    setCrimpendRight_Depth(numeric16(t.SW_SV_CRIMPEND_2_DEPTH()));
    setCrimpendRight(crimpendFrom(t.SW_SV_CRIMPEND_2_IN_OUT()));
    // Notches 1 and 3 are the top and bottom of the left end, 2 and 4 those of the right. They
    // have to be set before the notch types below, which are worked out from them.
    setNotch_Depth_1(numeric16(t.SW_SV_NOTCH_1_DEPTH()));
    setNotch_Length_1(numeric16(t.SW_SV_NOTCH_1_LENGTH()));
    setNotch_Depth_2(numeric16(t.SW_SV_NOTCH_2_DEPTH()));
    setNotch_Length_2(numeric16(t.SW_SV_NOTCH_2_LENGTH()));
    setNotch_Depth_3(numeric16(t.SW_SV_NOTCH_3_DEPTH()));
    setNotch_Length_3(numeric16(t.SW_SV_NOTCH_3_LENGTH()));
    setNotch_Depth_4(numeric16(t.SW_SV_NOTCH_4_DEPTH()));
    setNotch_Length_4(numeric16(t.SW_SV_NOTCH_4_LENGTH()));

    // 0 is no notch, 1 the section's standard depths, 2 something else. With standards of 25,
    // depths 25 and 0 give 1, and 25 and 30 give 2. Lengths matter only for telling that there is
    // no notch: depths 0 and 0 with a length of 50 give 2.
    const auto notchType = [](qint16 topDepth, qint16 topLength, qint16 bottomDepth, qint16 bottomLength,
                              qint32 topStandard, qint32 bottomStandard) -> qint16 {
        if (topDepth == 0 && topLength == 0 && bottomDepth == 0 && bottomLength == 0) return 0;
        if (topDepth == topStandard && (bottomDepth == 0 || bottomDepth == bottomStandard)) return 1;
        if (bottomDepth == bottomStandard && (topDepth == 0 || topDepth == topStandard)) return 1;
        return 2;
    };
    setNotchLeft_Type(notchType(Notch_Depth_1(), Notch_Length_1(), Notch_Depth_3(), Notch_Length_3(),
                                section.TopLeftNotchDepthDefault(), section.BottomLeftNotchDepthDefault()));
    setNotchRight_Type(notchType(Notch_Depth_2(), Notch_Length_2(), Notch_Depth_4(), Notch_Length_4(),
                                 section.TopRightNotchDepthDefault(),
                                 section.BottomRightNotchDepthDefault()));

    const qint32 allowance = importAllowance(*this);
    const std::optional<qint32> length = lengthOf(t.SW_FINISHED_LENGTH());
    if (!length) {
        error = recordLine + QStringLiteral(", Length: ") + t.SW_FINISHED_LENGTH().trimmed() +
                QStringLiteral(" - Length Not Recognised\r");
        return false;
    }
    // The allowance is added for both ends: a length of 6000 with an allowance of 30 becomes 6060.
    setDatum_1t2(*length + 2 * allowance);
    setSpanType(0);
    setOverhang(0);

    // The rules hand the bar to both catalogues before they judge it.
    QString messages;
    basDetailing::ValidateBar(*this, messages);
    bool kept = true;
    if (!messages.isEmpty()) {
        error = QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
                QStringLiteral(", Assembly: ") + assembly() + QStringLiteral(", Mark: ") +
                t.SW_ITEM_MARK().trimmed() + QStringLiteral(" Validation Errors -") + messages +
                QLatin1Char('\r');
        // The bar is refused, but its holes are still read so that their messages reach the caller
        // in the same text.
        kept = false;
    }

    QString holeMessages;
    Holes().TransferFile_Import(t, holeMessages, assembly(), mark(), allowance, CrimpendLeft(),
                                CrimpendRight(), *this);
    // Hole messages already in the error text are not repeated, and by themselves they do not
    // refuse the bar.
    if (!holeMessages.isEmpty() && !error.contains(holeMessages)) error += holeMessages;
    return kept;
}
