// A Selvac bar's record in the HQF and PDZ transfer files.
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacBarImport.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacDetailingRules.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SelvacTransfer.h"
#include "detailing/selvac/SelvacTransferValues.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/TransferValues.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>

using transfer::formatZeros;

namespace {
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

// A one-character field: I in, O out, anything else none.
qint16 crimpendFrom(QByteArrayView field) {
    if (SelvacTransfer::sameBytes(field, "I")) return 1;
    if (SelvacTransfer::sameBytes(field, "O")) return 2;
    return 0;
}

// Windows-1252 gives control characters to the bytes below 0x20 and 0x7F only.
bool holdsControlCharacters(QByteArrayView bytes) {
    // The cast matters where char is signed: a byte such as 0xE9 would be negative there and count
    // as below 0x20, so an accented letter would be taken for a control character.
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x20 || c == 0x7F; });
}

// A number field's value when it holds digits only, as the export writes numbers; nullopt
// for anything else, which is read as text.
std::optional<qint32> digitsOf(QByteArrayView bytes) {
    // Nine digits reach at most 999,999,999, which fits 32 bits, while ten might not. An empty
    // field gives nullopt and not 0, so that each caller decides what a blank means.
    if (bytes.isEmpty() || bytes.size() > 9) return std::nullopt;
    qint32 n = 0;
    for (char c : bytes) {
        // Unsigned arithmetic lets one test catch both sides: a space gives 32 - 48, which wraps
        // to a huge number and is above 9 just as a letter is.
        const unsigned digit = unsigned(uchar(c)) - unsigned('0');
        if (digit > 9) return std::nullopt;
        n = n * 10 + qint32(digit);
    }
    return n;
}

// TransferValues::wholeWithin of the field.
std::optional<qint32> within(const clsTransfer& t, const transfer::Field& f, qint32 min, qint32 max) {
    // A field of digits is settled here, in or out of range, without being turned into text.
    // Padded or otherwise written fields go on to wholeWithin, and both ways report a refusal as
    // nullopt.
    if (const std::optional<qint32> n = digitsOf(t.fieldBytes(f))) {
        if (*n < min || *n > max) return std::nullopt;
        return n;
    }
    return TransferValues::wholeWithin(t.field(f), min, max);
}
} // namespace

namespace SelvacTransfer {

// Fills the fields of one record in t, lets the holes add theirs, and only then writes the record.
// The stamping is handed to t as a callback, so an export that does not get as far as writing its
// files leaves the bar's codes and dates as they were.
void TransferFile_Export(clsSVSection& bar, clsTransfer& t) {
    // The quantity exported; the export stamps the rows (or the bar) only once
    // the files are written.
    qint32 quantity = 0;
    if (OpenProject::IsPhased()) {
        const QString ref = t.PhaseRef();
        quantity = bar.QtyByPhase(ref, false);
        // The callback holds the bar by reference, so the bar must still exist when the export
        // ends. The phase is held by value, so it stays the one this record was written for.
        t.afterExport([&bar, ref](const QDateTime&) { bar.QtyByPhase(ref, true); });
    } else {
        quantity = bar.Qty();
        t.afterExport([&bar](const QDateTime& exported) {
            // A bar extracted since its last revision keeps its earlier code and date when it is
            // exported again. Equal times count as not yet extracted, so the bar is stamped.
            if (!(bar.extracted() > bar.revised())) {
                bar.setExtCode(bar.RevCode());
                bar.setExtracted(exported);
            }
        });
    }
    // Stands after the callbacks are registered, so a bar with no quantity writes no record but
    // still gets its callback.
    if (quantity == 0) return;

    // Looked up before any field is set, so a reference the catalogue does not hold raises its
    // error with the record still untouched.
    const SelvacSectionRecord& section = SelvacCatalogues::sections().Item(bar.SecRef());
    // SQ is what importBar tests for to set Compound again.
    t.setSW_RECORD_TYPE(bar.Compound() ? QStringLiteral("SQ") : QStringLiteral("SV"));
    t.setSW_PART_REFERENCE(section.PartReference());
    // The mark fills both this field and the item mark; the import takes it from the item mark.
    t.setSW_DRAWING_NO(bar.mark());
    t.setSW_ITEM_MARK(bar.mark());
    // Padded with zeros to the width of the field, so 12 goes out as 00012, a form that digitsOf
    // reads back directly.
    t.setSW_QUANTITY_NO(formatZeros(quantity, 5));
    t.setFILLER(QString());
    t.setSW_FINISHED_LENGTH(formatZeros(bar.Length_mm(), 5));
    t.setSW_SV_CRIMPEND_1_DEPTH(formatZeros(bar.CrimpendLeft_Depth(), 3));
    if (bar.CrimpendLeft() >= 0 && bar.CrimpendLeft() <= 2)
        t.setSW_SV_CRIMPEND_1_IN_OUT(endCode(bar.CrimpendLeft()));
    t.setSW_SV_CRIMPEND_2_DEPTH(formatZeros(bar.CrimpendRight_Depth(), 3));
    if (bar.CrimpendRight() >= 0 && bar.CrimpendRight() <= 2)
        t.setSW_SV_CRIMPEND_2_IN_OUT(endCode(bar.CrimpendRight()));
    t.setSW_SV_NOTCH_1_DEPTH(formatZeros(bar.Notch_Depth_1(), 3));
    t.setSW_SV_NOTCH_1_LENGTH(formatZeros(bar.Notch_Length_1(), 4));
    t.setSW_SV_NOTCH_2_DEPTH(formatZeros(bar.Notch_Depth_2(), 3));
    t.setSW_SV_NOTCH_2_LENGTH(formatZeros(bar.Notch_Length_2(), 4));
    t.setSW_SV_NOTCH_3_DEPTH(formatZeros(bar.Notch_Depth_3(), 3));
    t.setSW_SV_NOTCH_3_LENGTH(formatZeros(bar.Notch_Length_3(), 4));
    t.setSW_SV_NOTCH_4_DEPTH(formatZeros(bar.Notch_Depth_4(), 3));
    t.setSW_SV_NOTCH_4_LENGTH(formatZeros(bar.Notch_Length_4(), 4));

    // A mark of blanks only counts as no assembly. The answer decides both the assembly fields
    // here and which kind of record is written at the end.
    const bool assembled = !bar.assembly().trimmed().isEmpty();
    if (assembled) {
        t.setSW_SV_ASSEMBLY_REF(bar.assembly().trimmed());
        t.setSW_SV_ASSEMBLY_KEY(QStringLiteral("0000"));
        // The machines never read this count; a larger one is written at the field's largest value.
        t.setSW_SV_BAR_CONNECTIONS(formatZeros(std::min<qint32>(bar.ConnectionCount(), 99), 2));
    }

    // The holes get the stored segment lengths, not the assumed ones of 1000 mm. The left
    // allowance goes with them because that much is cut off the nominal length at the left end.
    TransferFile_Export(bar.Holes(), t, bar.Datum_LOH(), bar.Datum_1t2(), bar.Datum_2t3(), bar.Datum_3t4(),
                        bar.Datum_ROH(), bar.LeftAllowance(), section.WebDepth());

    // The record is written only here, after the bar's and the holes' fields are all in place.
    if (assembled)
        t.RecordExport_PDZ();
    else
        t.RecordExport();
}

// Rebuilds a part reference as one capital letter and three groups of three digits, for a second
// try at finding its section. L20065180 splits into L, 200, 65 and 18 and comes out as L200065180.
// A reference without a capital letter has no prefix and no groups and gives nine zeros.
QString MakeTransferReference(const QString& reference) {
    QString prefix;
    qint32 numbers[3] = {0, 0, 0};
    const qsizetype n = reference.size();
    qsizetype i = 0;
    // The prefix: the first capital letter.
    while (i < n && !(reference[i] >= QLatin1Char('A') && reference[i] <= QLatin1Char('Z')))
        ++i;
    if (i < n) prefix = reference[i++];
    for (int group = 0; group < 3 && i < n; ++group) {
        // Anything between the groups that is not a digit is skipped, so L200 65 180 comes out the
        // same as L20065180.
        while (i < n && !reference[i].isDigit())
            ++i;
        if (i >= n) break;
        // With no separators, the width of a group has to be judged from its first two digits. In
        // the second group 65 stands alone as two digits, while 125 begins with 12 and takes
        // three.
        const QString two = reference.mid(i, 2);
        qsizetype width = 3;
        if (group == 0 && two == QLatin1String("70")) width = 2;
        if (group == 1 &&
            (two == QLatin1String("95") || two == QLatin1String("70") || two == QLatin1String("65") ||
             two == QLatin1String("60") || two == QLatin1String("50")))
            width = 2;
        // The last group is read as two digits and multiplied by ten below, so 180 is read as 18
        // and written as 180 again; a third digit has no effect on the result.
        if (group == 2) width = 2;
        numbers[group] = SelvacTransferValues::digitsValue(reference.mid(i, width));
        i += width;
    }
    return prefix + formatZeros(numbers[0], 3) + formatZeros(numbers[1], 3) +
           formatZeros(qint64(numbers[2]) * 10, 3);
}

// Imports one record on its own: without a state, the section is looked up and the bar judged
// afresh on each call.
bool TransferFile_Import(clsSVSection& bar, clsTransfer& t, QString& error) {
    return importBar(bar, t, trimmedText(t.fieldBytes(transfer::fields::SW_ITEM_MARK)),
                     trimmedText(t.fieldBytes(transfer::fields::SW_SV_ASSEMBLY_REF)), nullptr, error);
}

QString trimmedText(QByteArrayView bytes) {
    // Blanks go from the bytes; what else trims as white space, from the text.
    while (!bytes.isEmpty() && bytes.back() == ' ')
        bytes.chop(1);
    while (!bytes.isEmpty() && bytes.front() == ' ')
        bytes = bytes.sliced(1);
    return transfer::fromCp1252(bytes.data(), int(bytes.size())).trimmed();
}

// Finds the section for a part reference and remembers the answer for the records that follow. The
// result refers to an entry of the cache, so it is good only until the next call, which may drop
// or move entries.
const BarImportState::Section& BarImportState::section(const SelvacSectionList& list, QByteArrayView part) {
    // Entries point to records of one particular list, so a different list empties the cache
    // before any of them can be used.
    if (sectionsOf != &list) {
        sections.clear();
        sectionsOf = &list;
    }
    // Failures are remembered too, together with their reason, so an unknown part repeated through
    // a file is not searched for again while its entry lasts.
    for (const Section& known : sections)
        if (known.part == part) return known;
    // The key is copied because part is only a view of bytes that this cache does not own.
    Section found{part.toByteArray(), {}, nullptr, {}};
    const QString text = transfer::fromCp1252(part.data(), int(part.size()));
    // The reference is tried as it was written first, and rebuilt by MakeTransferReference only
    // when that finds nothing.
    found.reference = list.ReferenceFromPartReference(text);
    if (!list.Exists(found.reference))
        found.reference = list.ReferenceFromPartReference(MakeTransferReference(text));
    // Both failures leave record null, which is how importBar knows to refuse the bar; the reason
    // is the text it then reports.
    if (found.reference.trimmed().isEmpty() || !list.Exists(found.reference))
        found.reason = QStringLiteral(" Section Not Recognised");
    else if (!list.Item(found.reference).Enabled())
        found.reason = QStringLiteral(" Section Not Enabled");
    else
        found.record = &list.Item(found.reference);
    // A file names a few sections; anything beyond is looked up as it comes.
    if (sections.size() >= 64) sections.erase(sections.begin());
    sections.push_back(std::move(found));
    return sections.back();
}

// Fills the bar from one record and stops at the first thing it cannot take: control characters,
// an unusable section, a bad quantity, a bad forming value or a bad length. Validation messages
// also give false, but only after the bar is filled. On false the bar may be partly set, so the
// caller should not keep it.
bool importBar(clsSVSection& bar, clsTransfer& t, const QString& mark, const QString& assemblyMark,
               BarImportState* state, QString& error) {
    using namespace SelvacTransferValues;
    namespace fields = transfer::fields;
    error.clear();
    const auto recordNumber = [&] { return QString::number(t.RecordNumber()); };
    // A NUL or other control character in a text would be kept invisibly and later
    // block every export; the record is refused instead.
    const std::pair<const char*, const transfer::Field*> texts[] = {
        {"Mark", &fields::SW_ITEM_MARK},
        {"Assembly", &fields::SW_SV_ASSEMBLY_REF},
        {"Reference", &fields::SW_PART_REFERENCE}};
    // The raw fields are tested, not mark and assemblyMark, because trimming would already have
    // taken a tab or line end off their ends unseen.
    for (const auto& [caption, field] : texts)
        if (holdsControlCharacters(t.fieldBytes(*field))) {
            // Names the record by its number alone, since the mark could itself hold the
            // characters being refused.
            error = QStringLiteral("- Record: ") + recordNumber() + QLatin1Char(' ') +
                    QLatin1String(caption) +
                    QStringLiteral(" Not Recognised (it holds control characters)\r");
            return false;
        }
    bar.setMark(mark);
    bar.setCompound(sameBytes(t.fieldBytes(fields::SW_RECORD_TYPE), "SQ"));
    const SelvacSectionList& sections = SelvacCatalogues::sections();
    bar.setSecRange(sections.DefaultRange());

    const auto recordLine = [&] {
        return QStringLiteral("- Record: ") + recordNumber() + QStringLiteral(", Assembly: ") + assemblyMark +
               QStringLiteral(", Mark: ") + mark;
    };

    // Serves a call that brings no state. It has to live as long as the function, because found
    // refers to an entry inside it.
    BarImportState none;
    const BarImportState::Section& found =
        (state ? *state : none).section(sections, t.fieldBytes(fields::SW_PART_REFERENCE));
    bar.setSecRef(found.reference);
    if (!found.record) {
        error = recordLine() + QStringLiteral(", Reference: ") + t.SW_PART_REFERENCE().trimmed() +
                found.reason + QLatin1Char('\r');
        return false;
    }
    const SelvacSectionRecord& section = *found.record;
    // The bar belongs to its section's range, so the entry window lists its section.
    bar.setSecRange(section.SecRange());

    bar.setAssembly(assemblyMark);
    // Numbers that another program wrote badly reject the record rather than the import.
    const auto refuse = [&](const QString& caption, const transfer::Field& f, qint32 min, qint32 max) {
        const QString field = t.field(f);
        error = recordLine() + QStringLiteral(", ") + caption + QStringLiteral(": ") + field.trimmed() +
                QStringLiteral(" - ") + caption + QLatin1Char(' ') +
                TransferValues::whyRefused(field, min, max) + QLatin1Char('\r');
        // Always false, so that a field that fails can report its error and end the import in a
        // single return.
        return false;
    };
    const std::optional<qint32> quantity =
        within(t, fields::SW_QUANTITY_NO, TransferValues::MinQuantity, TransferValues::MaxQuantity);
    if (!quantity)
        return refuse(QStringLiteral("Quantity"), fields::SW_QUANTITY_NO, TransferValues::MinQuantity,
                      TransferValues::MaxQuantity);
    // Narrowed to 16 bits only after the check against MaxQuantity.
    bar.setQty(qint16(*quantity));

    // Blank or no number is no forming (0); a number must fit the field's digits, as the export writes it.
    static const struct {
        const char* caption;
        const transfer::Field* field;
        qint32 max;
        // Holding the setter as a member pointer lets one loop serve all ten fields. Another
        // forming field needs only its own row, with the largest number its digits can hold.
        void (clsSVSection::*set)(qint16);
    } forming[] = {
        {"Crimpend Length 1", &fields::SW_SV_CRIMPEND_1_DEPTH, 999, &clsSVSection::setCrimpendLeft_Depth},
        {"Crimpend Length 2", &fields::SW_SV_CRIMPEND_2_DEPTH, 999, &clsSVSection::setCrimpendRight_Depth},
        {"Notch Depth 1", &fields::SW_SV_NOTCH_1_DEPTH, 999, &clsSVSection::setNotch_Depth_1},
        {"Notch Length 1", &fields::SW_SV_NOTCH_1_LENGTH, 9999, &clsSVSection::setNotch_Length_1},
        {"Notch Depth 2", &fields::SW_SV_NOTCH_2_DEPTH, 999, &clsSVSection::setNotch_Depth_2},
        {"Notch Length 2", &fields::SW_SV_NOTCH_2_LENGTH, 9999, &clsSVSection::setNotch_Length_2},
        {"Notch Depth 3", &fields::SW_SV_NOTCH_3_DEPTH, 999, &clsSVSection::setNotch_Depth_3},
        {"Notch Length 3", &fields::SW_SV_NOTCH_3_LENGTH, 9999, &clsSVSection::setNotch_Length_3},
        {"Notch Depth 4", &fields::SW_SV_NOTCH_4_DEPTH, 999, &clsSVSection::setNotch_Depth_4},
        {"Notch Length 4", &fields::SW_SV_NOTCH_4_LENGTH, 9999, &clsSVSection::setNotch_Length_4},
    };
    for (const auto& f : forming) {
        const QByteArrayView bytes = t.fieldBytes(*f.field);
        // There are three ways through: 125 is taken straight from the digits, a blank or a word
        // sets 0, and a number in some other form goes to wholeWithin, which may refuse it.
        std::optional<qint32> value = digitsOf(bytes);
        if (!value) {
            const QString field = t.field(*f.field);
            if (!vb::parseRecordNumber(field.trimmed())) {
                (bar.*f.set)(0);
                continue;
            }
            value = TransferValues::wholeWithin(field, 0, f.max);
        } else if (*value > f.max) {
            // Emptied rather than refused on the spot, so that both ways of reading a number end
            // in the same refusal below.
            value.reset();
        }
        if (!value) return refuse(QString::fromLatin1(f.caption), *f.field, 0, f.max);
        (bar.*f.set)(qint16(*value));
    }
    bar.setCrimpendLeft(crimpendFrom(t.fieldBytes(fields::SW_SV_CRIMPEND_1_IN_OUT)));
    bar.setCrimpendRight(crimpendFrom(t.fieldBytes(fields::SW_SV_CRIMPEND_2_IN_OUT)));

    // Gives 0 for no notch, 1 for standard depths and 2 for anything else. With standards of 50 at
    // the top and 40 at the bottom, depths 50 and 0 give 1, as do 0 and 40, while 50 and 30 give
    // 2. Lengths only help to tell that there is no notch; they do not choose between 1 and 2.
    const auto notchType = [](qint16 topDepth, qint16 topLength, qint16 bottomDepth, qint16 bottomLength,
                              qint32 topStandard, qint32 bottomStandard) -> qint16 {
        if (topDepth == 0 && topLength == 0 && bottomDepth == 0 && bottomLength == 0) return 0;
        if (topDepth == topStandard && (bottomDepth == 0 || bottomDepth == bottomStandard)) return 1;
        if (bottomDepth == bottomStandard && (topDepth == 0 || topDepth == topStandard)) return 1;
        return 2;
    };
    bar.setNotchLeft_Type(notchType(bar.Notch_Depth_1(), bar.Notch_Length_1(), bar.Notch_Depth_3(),
                                    bar.Notch_Length_3(), section.TopLeftNotchDepthDefault(),
                                    section.BottomLeftNotchDepthDefault()));
    bar.setNotchRight_Type(notchType(bar.Notch_Depth_2(), bar.Notch_Length_2(), bar.Notch_Depth_4(),
                                     bar.Notch_Length_4(), section.TopRightNotchDepthDefault(),
                                     section.BottomRightNotchDepthDefault()));

    // Has to follow the forming and notch values set above, because a formed or notched bar has no
    // allowance.
    const qint32 allowance = importAllowance(bar);
    const std::optional<qint32> length = within(t, fields::SW_FINISHED_LENGTH, 0, TransferValues::MaxLength);
    if (!length)
        return refuse(QStringLiteral("Length"), fields::SW_FINISHED_LENGTH, 0, TransferValues::MaxLength);
    // The record holds the finished length, so the allowance is put back at both ends: 5990 with
    // an allowance of 5 gives 6000. All of it goes into the first span, with span type and
    // overhang set to 0 to match.
    bar.setDatum_1t2(*length + 2 * allowance);
    bar.setSpanType(0);
    bar.setOverhang(0);

    // The rules hand the bar to both catalogues before they judge it.
    QString messages;
    if (state)
        state->verdicts.ValidateBar(bar, messages);
    else
        basDetailing::ValidateBar(bar, messages);
    bool kept = true;
    if (!messages.isEmpty()) {
        error = QStringLiteral("- Record: ") + recordNumber() + QStringLiteral(", Assembly: ") +
                bar.assembly() + QStringLiteral(", Mark: ") + mark + QStringLiteral(" Validation Errors -") +
                messages + QLatin1Char('\r');
        // Does not return yet: the holes are still read, so their messages reach the user together
        // with those about the bar.
        kept = false;
    }

    QString holeMessages;
    // Comes after the length and the end codes are set, since the holes are given the bar itself.
    // Hole messages are added to error but do not change the result, so a bar can be kept with
    // some text in error.
    TransferFile_Import(bar.Holes(), t, holeMessages, bar.assembly(), bar.mark(), allowance,
                        bar.CrimpendLeft(), bar.CrimpendRight(), bar);
    // A text that error already contains is not added a second time.
    if (!holeMessages.isEmpty() && !error.contains(holeMessages)) error += holeMessages;
    return kept;
}

} // namespace SelvacTransfer
