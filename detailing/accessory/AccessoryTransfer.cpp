/*
 * Writes accessories as transfer records and takes records back in. Export is driven by kRules,
 * one row per accessory type: TransferFile_Export picks the row by the type's number, sends an
 * extra record where one is due, then sets record type, part reference, finished length, common
 * fields and body on the shared clsTransfer and ends with RecordExport. The setters all work on
 * that one object, so the order of calls matters. Import passes over a G140/150 already held and
 * hands other records to AccessoryImport through MarkTransfer. Hooks() ties both directions to the
 * transfer framework.
 */
#include "detailing/accessory/AccessoryTransfer.h"

#include "detailing/accessory/AccessoryImport.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/AccessoryRules.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/MarkTransfer.h"
#include "detailing/transfer/TransferValues.h"
#include "platform/vb/VbNumbers.h"

#include <cmath>
#include <optional>

using transfer::formatAlignRight;
using transfer::formatZeros;

namespace AccessoryTransfer {

namespace {

using T = AccessoryType;

bool is(const QString& text, const char* value) {
    return text == QLatin1String(value);
}

// ---- what each type writes: record type, part reference, finished length, body

struct PartRef {
    enum Kind : quint8 { Fixed, NoBlanks, NoBlanksOrSlashes, Unchanged, Own };
    Kind kind;
    qint16 field = -1;
    const char* text = "";
    QString (*own)(const clsAccessory&) = nullptr;
};

// Own finished lengths answer nullopt where the type's deciding field (field 0)
// holds a value that no record is defined for.
struct FinishedLength {
    // Only Own can answer nullopt; the other kinds give a number whatever the fields hold.
    enum Kind : quint8 { Zero, Fixed, Field, Own };
    Kind kind;
    qint16 field = -1;
    qint32 offset = 0; // added to the field; the length itself for Fixed
    std::optional<qint32> (*own)(const clsAccessory&) = nullptr;
};

// Selects the fields body() writes after the common ones. It is separate from the record code,
// since AN records use Notes, Apex or Wire and CT records use one of three cleat forms.
enum class Body : quint8 {
    Notes,
    Apex,
    Wire,
    CRStandard,
    CRStructural,
    CTEavesBeam,
    CTCleat,
    CTMS120x,
    VB,
    SV
};
// A record that goes out ahead of the type's main record, and only when the accessory's fields
// call for it.
enum class Extra : quint8 { None, QuellonPair, BackingPlates };

struct RecordRule {
    T type;
    const char* record;
    PartRef ref;
    FinishedLength length;
    Body body = Body::Notes;
    Extra extra = Extra::None;
};

// The helpers from here to ownLength set just the members their kind reads, which keeps the table
// rows short and leaves the rest at their defaults.
constexpr PartRef fixedRef(const char* text) {
    return {.kind = PartRef::Fixed, .text = text};
}
constexpr PartRef noBlanks(qint16 field) {
    return {.kind = PartRef::NoBlanks, .field = field};
}
constexpr PartRef noBlanksOrSlashes(qint16 field) {
    return {.kind = PartRef::NoBlanksOrSlashes, .field = field};
}
constexpr PartRef unchanged(qint16 field) {
    return {.kind = PartRef::Unchanged, .field = field};
}
constexpr PartRef ownRef(QString (*own)(const clsAccessory&)) {
    return {.kind = PartRef::Own, .own = own};
}

constexpr FinishedLength noLength() {
    return {.kind = FinishedLength::Zero};
}
constexpr FinishedLength fixedLength(qint32 mm) {
    return {.kind = FinishedLength::Fixed, .offset = mm};
}
// lengthOf(0, 50) with 1200 in field 0 gives 1250.
constexpr FinishedLength lengthOf(qint16 field, qint32 offset = 0) {
    return {.kind = FinishedLength::Field, .field = field, .offset = offset};
}
constexpr FinishedLength ownLength(std::optional<qint32> (*own)(const clsAccessory&)) {
    return {.kind = FinishedLength::Own, .own = own};
}

// ---- the types' own references and lengths

QString g140Ref(const clsAccessory& a) {
    // The G form needs both ends to be "None"; a cleat at either end makes it the X form.
    // ClaimsRecord in Hooks() tests for these two first letters, so they must change together.
    return is(a.StringField(0), "None") && is(a.StringField(1), "None") ? QStringLiteral("G140150")
                                                                        : QStringLiteral("X140150");
}

QString eavesBeamCleatRef(const clsAccessory& a) {
    // Keeps the part before the "x" and the length: "NC185Bx350" gives "NC185B" when bolted on,
    // "NC185x350" gives "NC185" otherwise. The counts hold for three characters after "NC".
    return a.StringField(4).left(is(a.StringField(0), "Bolt On") ? 6 : 5);
}

QString grapnelTieRef(const clsAccessory& a) {
    return QStringLiteral("TM") + formatZeros(a.IntegerField(0), 4);
}

// A pair goes out as two records, QL1A (the extra one) and then QL1B.
QString quellonRef(const clsAccessory& a) {
    return is(a.StringField(0), "QL1 (Pair)") ? QStringLiteral("QL1B") : AccessoryRules::quellonRef(a);
}

QString diagonalTieRef(const clsAccessory& a) {
    const QString reference = a.StringField(2);
    QString ref = AccessoryRules::noBlanks(reference);
    // The angle is added only for the exact text "TRHD", compared before blanks are removed. X and
    // Y dimensions of 1500 each give "TRHD45".
    if (is(reference, "TRHD")) ref += DiagonalAngleCode(a.IntegerField(3), a.IntegerField(4));
    return ref;
}

std::optional<qint32> tubularTieLength(const clsAccessory& a) {
    const QString tie = a.StringField(0);
    // 1000 in field 1 gives 998 for TSA and TSB and 978 for TS14; another text gives nullopt and
    // so a misfit in the export.
    if (is(tie, "TSA") || is(tie, "TSB")) return a.IntegerField(1) - 2;
    if (is(tie, "TS14")) return a.IntegerField(1) - 22;
    return std::nullopt;
}

std::optional<qint32> restraintLength(const clsAccessory& a) {
    const QString stay = a.StringField(0);
    if (is(stay, "RNA") || is(stay, "RNB")) return a.IntegerField(1) + 50;
    return std::nullopt;
}

std::optional<qint32> angleStrutLength(const clsAccessory& a) {
    const QString system = a.StringField(0);
    const qint32 centres = a.IntegerField(4);
    if (is(system, "Rod Diagonal (TRSP)")) return a.IntegerField(6) - 50;
    // The deduction changes at 300 in field 5: centres of 1500 give 1478 when it is 299 and 1458
    // when it is 300.
    if (is(system, "Angle strut (SW)") || is(system, "Angle strut (SX)"))
        return centres - (a.IntegerField(5) < 300 ? 22 : 42);
    if (is(system, "Angle strut (SY)") || is(system, "Angle strut (SWF)")) return centres - 2;
    return std::nullopt;
}

std::optional<qint32> diagonalTieLength(const clsAccessory& a) {
    // Field 5 goes out as it stands; the optional is there only to fit the function pointer in
    // FinishedLength.
    return a.IntegerField(5);
}

// Row order is fixed: the export indexes this table with the type's number less one, so a new type
// needs its row at the matching place. The numbers given to the helpers are field positions of
// that type, except for fixedLength's millimetres and the second number in lengthOf, which is
// added to the field's value.
constexpr RecordRule kRules[] = {
    {T::SleevesTorvane, "AN", noBlanks(1), noLength()},
    {T::SleevesSelvac, "AN", noBlanksOrSlashes(1), noLength()},
    {T::BottomStrutBracket, "AN", noBlanks(2), lengthOf(1)},
    {T::AngleCleats, "AN", noBlanks(1), noLength()},
    {T::StandardCleaderAngles, "CR", ownRef(AccessoryRules::cleaderRef), fixedLength(4000), Body::CRStandard},
    {T::SelvacEndCleats, "AN", noBlanks(0), noLength()},
    {T::RodazavareCleaderAngles, "CR", fixedRef("AR"), lengthOf(0), Body::CRStructural},
    {T::G140_150, "SV", ownRef(g140Ref), lengthOf(2), Body::SV},
    {T::EavesBeamCleats, "CT", ownRef(eavesBeamCleatRef), noLength(), Body::CTEavesBeam},
    {T::TubularTies, "AN", unchanged(0), ownLength(tubularTieLength)},
    {T::GrapnelTies, "AN", ownRef(grapnelTieRef), lengthOf(0)},
    {T::ClampPlates, "AN", noBlanks(0), noLength()},
    {T::Quellons, "AN", ownRef(quellonRef), noLength(), Body::Notes, Extra::QuellonPair},
    {T::RafterStanchionRestraints, "AN", unchanged(0), ownLength(restraintLength)},
    {T::ScrewedRodTies, "AN", fixedRef("TR"), lengthOf(0, 50)},
    {T::TorvaneSelvacStubs, "AN", fixedRef("SM"), lengthOf(0, 75)},
    {T::HeavyDutyZedSpacer, "AN", fixedRef("ZH8041"), noLength()},
    {T::RidgeSplicePlate, "AN", fixedRef("RSP"), noLength()},
    {T::EavesBeamCleatEBC1, "AN", fixedRef("EBC1"), noLength()},
    {T::EavesStrutCleatWebFix, "AN", fixedRef("NB1"), noLength()},
    {T::EavesStrutCleatFlangeFix, "AN", ownRef(AccessoryRules::flangeFixRef), noLength()},
    {T::EavesStrutBracket, "AN", fixedRef("NB3"), noLength()},
    {T::ApexTies, "AN", fixedRef("AT"), lengthOf(3), Body::Apex},
    {T::AngleStrutSystemTiled, "AN", ownRef(AccessoryRules::angleStrutRef), ownLength(angleStrutLength),
     Body::Notes, Extra::BackingPlates},
    {T::ValleyBeam, "VB", noBlanksOrSlashes(0), lengthOf(3, -10), Body::VB},
    {T::DiagonalTies, "AN", ownRef(diagonalTieRef), ownLength(diagonalTieLength), Body::Wire},
    {T::SelvacBaseCleats, "AN", noBlanks(3), noLength()},
    {T::SelvacBasePlates, "AN", noBlanks(2), noLength()},
    {T::SelvacCleats, "CT", noBlanks(4), noLength(), Body::CTCleat},
    {T::PurlinRailCleats, "CT", noBlanks(4), noLength(), Body::CTCleat},
    {T::MS120x, "CT", noBlanks(2), noLength(), Body::CTMS120x},
    {T::EavesStrut, "AN", fixedRef("NS"), lengthOf(0)},
};
static_assert(std::size(kRules) == AccessoryTypes::Count);

// Row 0 must hold the type numbered 1, row 1 the type numbered 2 and so on. This is evaluated at
// compile time, so a misplaced row stops the build instead of sending a type out under another's
// rule.
constexpr bool rulesInListOrder() {
    for (size_t i = 0; i < std::size(kRules); ++i)
        if (size_t(kRules[i].type) != i + 1) return false;
    return true;
}
static_assert(rulesInListOrder(), "one rule per type, in the type table's order");

QString partReference(const clsAccessory& a, const PartRef& ref) {
    switch (ref.kind) {
    case PartRef::Fixed:
        return QString::fromLatin1(ref.text);
    case PartRef::NoBlanks:
        return AccessoryRules::noBlanks(a.StringField(ref.field));
    case PartRef::NoBlanksOrSlashes:
        return AccessoryRules::noBlanks(a.StringField(ref.field)).remove(QLatin1Char('/'));
    case PartRef::Unchanged:
        return a.StringField(ref.field);
    case PartRef::Own:
        return ref.own(a);
    }
    return {};
}

std::optional<qint32> finishedLength(const clsAccessory& a, const FinishedLength& length) {
    switch (length.kind) {
    case FinishedLength::Zero:
        return 0;
    case FinishedLength::Fixed:
        return length.offset;
    case FinishedLength::Field:
        return a.IntegerField(length.field) + length.offset;
    case FinishedLength::Own:
        return length.own(a);
    }
    return 0;
}

// ---- record parts

// The fields every accessory record sets after its head; the body is cleared.
void commonFields(clsTransfer& t, const QString& mark, qint32 quantity) {
    t.setSW_ITEM_MARK(mark);
    t.setSW_DRAWING_NO(mark);
    t.setSW_QUANTITY_NO(formatZeros(quantity, 5));
    t.setSW_ANGLE(transfer::formatAngle(0));
    // Body fields must be set after this call, or the clearing would lose them.
    t.setFILLER(QString());
}

// A complete AN record with no length and a blank body: the first of a pair
// of Quellons, or an angle strut system's backing plates.
void extraRecord(clsTransfer& t, const QString& reference, const QString& mark, qint32 quantity) {
    // The record type is not set here: the caller has already put AN in place. Mark and quantity
    // are arguments because backing plates carry their own, while a Quellon pair uses the
    // accessory's.
    t.setSW_PART_REFERENCE(reference);
    t.setSW_FINISHED_LENGTH(formatZeros(0, 5));
    commonFields(t, mark, quantity);
    t.setSW_AN_SPECIAL_NOTES(QString());
    t.RecordExport();
}

QString flag(bool on) {
    return on ? QStringLiteral("y") : QStringLiteral("n");
}

// The finish flag, written only for the three finishes it has a letter for.
void finishFlag(clsTransfer& t, const QString& finish) {
    if (is(finish, "Uncoated")) t.setSW_CT_CLEAT_FINISH(QStringLiteral("b"));
    if (is(finish, "Primer Paint")) t.setSW_CT_CLEAT_FINISH(QStringLiteral("c"));
    if (is(finish, "Galvanised")) t.setSW_CT_CLEAT_FINISH(QStringLiteral("g"));
}

// The cleat fields of a CT record after its dimensions.
void cleatFlags(clsTransfer& t, bool bolted, const QString& finish, bool extended, bool stiffened) {
    t.setSW_CT_CLEAT_DATA(QStringLiteral("YES"));
    t.setSW_CT_CLEAT_BOLT(flag(bolted));
    finishFlag(t, finish);
    t.setSW_CT_CLEAT_EXTENDED(flag(extended));
    t.setSW_CT_CLEAT_STIFFENED(flag(stiffened));
    t.setSW_CT_CLEAT_CLAMP(flag(false));
}

// Five CR items from IndexDetail on: the dimensions given, then empty ones.
void cleaderItems(clsTransfer& t, std::initializer_list<qint32> dimensions) {
    t.setIndexDetail(1);
    for (qint32 d : dimensions) {
        // A zero dimension is skipped without using up an item, so later ones close up: 100, 0,
        // 200, 0, 0 gives items 1 and 2 as 00100 and 00200, and items 3 to 5 as zeros without a
        // hole shape.
        if (d == 0) continue;
        t.setSW_CR_DIMENSION_X_LENGTH(formatZeros(d, 5));
        t.setSW_CR_HOLE_SHAPE(QStringLiteral("18"));
        t.setIndexDetail(qint16(t.IndexDetail() + 1));
    }
    while (t.IndexDetail() <= 5) {
        t.setSW_CR_DIMENSION_X_LENGTH(formatZeros(0, 5));
        t.setSW_CR_HOLE_SHAPE(QString());
        t.setIndexDetail(qint16(t.IndexDetail() + 1));
    }
}

// One end of the G140/150 bar as a notch: none, an angle cleat ("MTC 145" as
// "0MT" and "C145"), or another cleat by its reference.
void barEnd(const QString& cleat, QString& depth, QString& length) {
    // Four characters are compared, so the blank belongs to the "MTC " test. Both outputs are
    // assigned on each path, which lets the caller reuse its two variables for the second end.
    const QString head = cleat.left(4);
    if (head == QLatin1String("None")) {
        depth = QStringLiteral("000");
        length = QStringLiteral("0000");
    } else if (head == QLatin1String("MTC ")) {
        depth = QStringLiteral("0MT");
        length = QLatin1Char('C') + cleat.right(3);
    } else {
        depth = QStringLiteral("000");
        length = cleat;
    }
}

// Four holes across the web at x along the bar.
void webHoles(clsTransfer& t, qint32 x) {
    // Each hole takes one item, starting at the IndexDetail the caller left. A call moves it on by
    // four, so two calls from 1 fill items 1 to 4 and 5 to 8.
    for (qint32 y : {20, 50, 70, 100}) {
        t.setSW_SV_DIMENSION_Y_CODE(QStringLiteral("WB"));
        t.setSW_SV_DIMENSION_Y_LENGTH(formatZeros(y, 3));
        t.setSW_SV_DIMENSION_X_LENGTH(formatZeros(x, 5));
        t.setSW_SV_HOLE_SHAPE(QStringLiteral("14"));
        t.setIndexDetail(qint16(t.IndexDetail() + 1));
    }
}

// Runs after commonFields and before RecordExport. Field numbers mean different things from type
// to type, so a kind may be used only with types whose fields sit where its case reads them.
void body(const clsAccessory& a, Body kind, clsTransfer& t) {
    switch (kind) {
    case Body::Notes:
        t.setSW_AN_SPECIAL_NOTES(QString());
        return;
    case Body::Apex: {
        // The angle is written twice: 15 in field 1, 300 in field 0 and 145 in field 2 give "15 15
        // 0300 145".
        const QString angle = formatAlignRight(a.IntegerField(1), 2);
        t.setSW_AN_SPECIAL_NOTES(angle + QLatin1Char(' ') + angle + QLatin1Char(' ') +
                                 formatZeros(a.IntegerField(0), 4) + QLatin1Char(' ') +
                                 formatZeros(a.IntegerField(2), 3));
        return;
    }
    case Body::Wire: {
        t.setSW_AN_SPECIAL_NOTES(QString());
        const qint32 x = a.IntegerField(3), y = a.IntegerField(4);
        // A tie known only by its overall length has no wire dimensions.
        const bool overallOnly = x == 0 && y == 0 && a.IntegerField(5) != 0;
        t.setSW_WIRE_X_DIM(overallOnly ? QString() : formatZeros(x, 5));
        t.setSW_WIRE_Y_DIM(overallOnly ? QString() : formatZeros(y, 5));
        return;
    }
    case Body::CRStandard:
        cleaderItems(t, {});
        return;
    case Body::CRStructural:
        cleaderItems(t, {a.IntegerField(1), a.IntegerField(2), a.IntegerField(3), a.IntegerField(4),
                         a.IntegerField(5)});
        return;
    case Body::CTEavesBeam: {
        const bool bolted = is(a.StringField(0), "Bolt On");
        // With 350 in field 3 the X length is 334 when bolted on and 344 otherwise.
        t.setSW_CT_DIMENSION_X_LENGTH(formatAlignRight(a.IntegerField(3) - (bolted ? 16 : 6), 3));
        t.setSW_CT_DIMENSION_Y_LENGTH(QString());
        cleatFlags(t, bolted, a.StringField(1), false, false);
        return;
    }
    case Body::CTCleat: {
        const bool extended = a.BooleanField(2);
        // An extended cleat goes out 3 shorter: 151 becomes 148. The Y length is filled for a
        // double cleat and blank for any other form.
        t.setSW_CT_DIMENSION_X_LENGTH(formatAlignRight(a.IntegerField(7) - (extended ? 3 : 0), 3));
        t.setSW_CT_DIMENSION_Y_LENGTH(is(a.StringField(1), "Double") ? formatAlignRight(a.IntegerField(8), 3)
                                                                     : QString());
        cleatFlags(t, is(a.StringField(0), "Bolt On"), a.StringField(6), extended, a.BooleanField(5));
        return;
    }
    case Body::CTMS120x: {
        const bool extended = a.BooleanField(1);
        t.setSW_CT_DIMENSION_X_LENGTH(formatAlignRight(a.IntegerField(4) - (extended ? 3 : 0), 3));
        t.setSW_CT_DIMENSION_Y_LENGTH(QString());
        cleatFlags(t, is(a.StringField(0), "Bolt On"), a.StringField(3), extended, false);
        return;
    }
    case Body::VB:
        // Item 1 takes the last two characters of field 1 as its code, and a hole shape only when
        // field 2 is set; the index is then moved past it.
        t.setIndexDetail(1);
        t.setSW_VB_DIMENSION_Y_CODE(a.StringField(1).right(2));
        t.setSW_VB_DIMENSION_X_LENGTH(QString());
        if (a.BooleanField(2)) t.setSW_VB_HOLE_SHAPE(QStringLiteral("66"));
        t.setIndexDetail(2);
        return;
    case Body::SV: {
        QString depth, length;
        barEnd(a.StringField(0), depth, length);
        t.setSW_SV_NOTCH_1_DEPTH(depth);
        t.setSW_SV_NOTCH_1_LENGTH(length);
        barEnd(a.StringField(1), depth, length);
        t.setSW_SV_NOTCH_3_DEPTH(depth);
        t.setSW_SV_NOTCH_3_LENGTH(length);
        // Set once before both calls, since webHoles continues from it: with no first group, the
        // second starts at item 1.
        t.setIndexDetail(1);
        if (a.IntegerField(3) != 0) webHoles(t, a.IntegerField(3));
        // Field 4 is measured from the far end: a bar of 6000 with 50 there has its holes at 5950.
        // A 0 means no holes at that end.
        if (a.IntegerField(4) != 0) webHoles(t, a.IntegerField(2) - a.IntegerField(4));
        return;
    }
    }
}

} // namespace

QString DiagonalAngleCode(qint32 dimX, qint32 dimY) {
    if (dimY == 0) return {};
    // The angle is rounded to the nearest 5 degrees: X 1200 and Y 1500 give 38.66, which is 7.73
    // fives, so 8 and "40". A Y of 0 has left above, before the division.
    const double degrees = std::atan(double(dimX) / double(dimY)) * 57.29577957855229;
    return formatZeros(qint64(vb::roundHalfEven(degrees / 5) * 5), 2);
}

FamilyDescriptor::TransferHooks Hooks() {
    // TransferFile_Export is overloaded, so the cast picks the one that takes the whole list.
    const auto export_ = static_cast<void (*)(clsAccessories&, clsTransfer&)>(TransferFile_Export);
    FamilyDescriptor::TransferHooks hooks = MarkTransfer::hooks<clsAccessories>(
        QStringLiteral("AN"), AccessoryProject::accessoriesOf, export_, TransferFile_Import);
    // SV is left out although the G140/150 rule writes it; such a record is recognised by
    // ClaimsRecord below from its record type and part reference.
    hooks.RecordTypes = {QStringLiteral("AN"), QStringLiteral("CR"), QStringLiteral("CT"),
                         QStringLiteral("VB")};
    hooks.ClaimsRecord = [](const clsTransfer& t) {
        // Every record is asked: most are told by their first byte, before any text is made.
        const char first = t.fieldBytes(transfer::fields::SW_PART_REFERENCE).front();
        return (first == 'G' || first == 'X') &&
               TransferValues::isAccessoryAsSelvac(t.SW_RECORD_TYPE(), t.SW_PART_REFERENCE());
    };
    hooks.LogName = QStringLiteral("accessory");
    return hooks;
}

void TransferFile_Export(clsAccessories& list, clsTransfer& t) {
    for (clsAccessory& a : list)
        TransferFile_Export(a, t);
}

void TransferFile_Export(clsAccessory& a, clsTransfer& t) {
    const qint32 quantity = MarkTransfer::exportedQuantity(a, t);
    // Type None must leave here, as it has no row in kRules and the index below is the type's
    // number less one. A quantity of 0 writes no record, the extra one included.
    if (quantity == 0 || a.AccType() == T::None) return;
    const RecordRule& rule = kRules[size_t(a.AccType()) - 1];

    // Extra records are AN whatever the rule's own code is, so AN is set first and replaced below.
    t.setSW_RECORD_TYPE(QStringLiteral("AN"));
    if (rule.extra == Extra::QuellonPair && is(a.StringField(0), "QL1 (Pair)"))
        extraRecord(t, QStringLiteral("QL1A"), a.mark(), quantity);
    // Backing plates go out under their own mark, reference and quantity, from fields 2, 3 and 1.
    // That quantity is the field's number, not the exported quantity of the accessory.
    if (rule.extra == Extra::BackingPlates && !is(a.StringField(0), "Rod Diagonal (TRSP)") &&
        a.IntegerField(1) != 0)
        extraRecord(t, a.StringField(3), a.StringField(2), a.IntegerField(1));

    // From here the main record overwrites the reference, length, mark and quantity an extra
    // record may have left in t.
    t.setSW_RECORD_TYPE(QString::fromLatin1(rule.record));
    const QString reference = partReference(a, rule.ref);
    t.setSW_PART_REFERENCE(reference);
    const std::optional<qint32> length = finishedLength(a, rule.length);
    t.setSW_FINISHED_LENGTH(formatZeros(length.value_or(0), 5));
    commonFields(t, a.mark(), quantity);
    // No record is defined for a type value outside the entry lists: the
    // export stops with the mark and that field named.
    if (const AccessoryField* decides = AccessoryTypes::Field(a.AccType(), 0); !length && decides)
        t.addMisfit(QString::fromLatin1(decides->caption), a.StringField(0));
    body(a, rule.body, t);
    t.RecordExport();
}

bool TransferFile_Import(clsAccessories& list, clsTransfer& t, QString& error) {
    // A G140/150 may come both as an accessory record and in the Selvac form:
    // the one already held is not read again.
    if (TransferValues::isAccessoryAsSelvac(t.SW_RECORD_TYPE(), t.SW_PART_REFERENCE()) &&
        list.IndexByMark(t.SW_ITEM_MARK().trimmed(), T::G140_150) != 0) {
        // An earlier error text must not outlive this success: the record counts as dealt with,
        // and the list is left as it is.
        error.clear();
        return true;
    }
    return MarkTransfer::importNew(
        list, [&](clsAccessory& a) { return AccessoryImport::TransferFile_Import(a, t, error); });
}

} // namespace AccessoryTransfer
