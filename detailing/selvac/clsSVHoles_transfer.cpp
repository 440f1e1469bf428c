// A Selvac bar's holes as the hole details of its transfer records.
#include "detailing/model/BarDatum.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacDetailingRules.h"
#include "detailing/selvac/SelvacTransfer.h"
#include "detailing/selvac/SelvacTransferValues.h"
#include "detailing/transfer/clsTransfer.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/SelvacValidator.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <stdexcept>

namespace {
// The lines of the section a hole position puts its details on.
const QStringList& yCodes(qint32 position) {
    static const QStringList lines[] = {
        {QStringLiteral("WB")},
        {QStringLiteral("A1")},
        {QStringLiteral("A2")},
        {QStringLiteral("FT")},
        {QStringLiteral("FB")},
        {QStringLiteral("F1")},
        {QStringLiteral("F2")},
        {QStringLiteral("F3")},
        {QStringLiteral("F4")},
        {QStringLiteral("FT"), QStringLiteral("FB")},
        {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4")}};
    static const QStringList none;
    return position >= 0 && position <= 10 ? lines[position] : none;
}

qint32 half(double value) {
    return qint32(vb::roundHalfEven(value));
}

struct Detail {
    qint32 y;
    qint32 x;
};

// Position, datum and side of an imported hole by the Y code of its detail.
struct Placement {
    qint32 position;
    qint16 datum;
    qint16 leftOrRight;
};

std::optional<Placement> placementOf(QByteArrayView yCode, qint16 crimpendLeft, qint16 crimpendRight) {
    if (yCode.size() != 2) return std::nullopt;
    const char a = yCode[0], b = yCode[1];
    if (a == 'W' && (b == 'B' || b == 'E')) return Placement{0, 2, 1};
    if (a == 'A' && b == '1') return Placement{1, 7, qint16(crimpendLeft == 2 ? 0 : 1)};
    if (a == 'A' && b == '2') return Placement{2, 7, qint16(crimpendRight == 2 ? 1 : 0)};
    if (a != 'F') return std::nullopt;
    // FT, FB, F1 to F4: positions 3 to 8.
    if (b == 'T') return Placement{3, 2, 1};
    if (b == 'B') return Placement{4, 2, 1};
    if (b >= '1' && b <= '4') return Placement{qint32(5 + (b - '1')), 2, 1};
    return std::nullopt;
}

// Byte for byte; fields are a few bytes, not worth a call.
bool sameBytes(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The field's bytes all blanks, or all NULs.
bool blankOrNul(QByteArrayView code) {
    return std::all_of(code.begin(), code.end(), [](char c) { return c == ' '; }) ||
           std::all_of(code.begin(), code.end(), [](char c) { return c == 0; });
}

qint32 plainNumber(const QString& field) {
    // Most fields are plain digits, which read the same in every locale.
    const QStringView digits = QStringView(field).trimmed();
    if (!digits.isEmpty() && digits.size() <= 9 &&
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        qint32 n = 0;
        for (QChar c : digits)
            n = n * 10 + (c.unicode() - u'0');
        return n;
    }
    const std::optional<double> value = vb::parseNumber(field.trimmed());
    if (!value) return 0;
    return vb::toInt32(*value).value_or(0);
}

qint32 plainNumber(clsTransfer& t, const transfer::Field& f, QByteArrayView bytes);

// The same straight from the field's bytes: digits between ASCII blanks need
// no text; anything else is read as text.
qint32 plainNumber(clsTransfer& t, const transfer::Field& f) {
    return plainNumber(t, f, t.fieldBytes(f));
}

qint32 plainNumber(clsTransfer& t, const transfer::Field& f, QByteArrayView bytes) {
    // A field of digits only, as the export writes them.
    if (!bytes.isEmpty() && bytes.size() <= 9) {
        qint32 n = 0;
        qsizetype i = 0;
        for (; i < bytes.size(); ++i) {
            const unsigned digit = unsigned(uchar(bytes[i])) - unsigned('0');
            if (digit > 9) break;
            n = n * 10 + qint32(digit);
        }
        if (i == bytes.size()) return n;
    }
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    qsizetype from = 0, to = bytes.size();
    while (from < to && blank(bytes[from]))
        ++from;
    while (to > from && blank(bytes[to - 1]))
        --to;
    if (from == to || to - from > 9) return plainNumber(t.field(f));
    qint32 n = 0;
    for (qsizetype i = from; i < to; ++i) {
        if (bytes[i] < '0' || bytes[i] > '9') return plainNumber(t.field(f));
        n = n * 10 + (bytes[i] - '0');
    }
    return n;
}
// A whole hole detail: Y code, Y, X and shape, read at once.
const transfer::Field kDetail{"SW_SV_DETAIL",          "Hole Detail",
                              transfer::View::SV,      transfer::fields::SW_SV_DIMENSION_Y_CODE.column,
                              transfer::SVDetailWidth, transfer::SVDetailWidth};

// Reads the detail into the hole and judges it among the bar's holes so far;
// false (with its line in error) for a hole refused. With accepting given, a
// hole that plainly passes is accepted there at once (accepted set).
bool importHole(clsSVHole& hole, clsTransfer& t, QByteArrayView detail, const QString& shape, qint32 G,
                qint16 crimpendLeft, qint16 crimpendRight, const QString& assemblyMark, const QString& mark,
                clsSVSection& bar, const SelvacTransfer::HoleChecks& checks,
                SelvacTransfer::HoleChecks* accepting, bool& accepted, QString& error);

// One field's bytes within the detail's.
QByteArrayView partOf(QByteArrayView detail, const transfer::Field& f) {
    return detail.sliced(f.column - kDetail.column, f.width);
}
} // namespace

namespace SelvacTransfer {

void TransferFile_Export(clsSVHoles& barHoles, clsTransfer& t, qint32 LOH, qint32 span12, qint32 span23,
                         qint32 span34, qint32 ROH, qint32 G, qint32 D) {
    t.setIndexDetail(1);
    // The record and its continuation hold DetailLimit details; the export
    // refuses a bar that needs more, by the count the entry window uses.
    if (barHoles.DetailCount() > clsSVHoles::DetailLimit) {
        t.addMisfit(QStringLiteral("Hole Details"), QStringLiteral("more than 220"));
        t.setIndexDetail(0);
        return;
    }
    for (clsSVHole& hole : barHoles) {
        try {
            TransferFile_Export(hole, t, LOH, span12, span23, span34, ROH, G, D);
        } catch (const std::out_of_range&) {
            // The record and its continuation hold 220 details; the export
            // refuses to write a bar that needs more.
            t.addMisfit(QStringLiteral("Hole Details"), QStringLiteral("more than 220"));
            break;
        }
    }
    t.setIndexDetail(qint16(t.IndexDetail() - 1));
    if (t.IndexDetail() <= transfer::SVDetailsInRecord) return;

    const QString reference = t.SW_SV_ASSEMBLY_REF();
    const QString key = t.SW_SV_ASSEMBLY_KEY();
    const QString connections = t.SW_SV_BAR_CONNECTIONS();
    if (reference.trimmed().isEmpty())
        t.RecordExport();
    else
        t.RecordExport_PDZ();
    t.setSW_QUANTITY_NO(QStringLiteral("99999"));
    t.setSW_FINISHED_LENGTH(QString());
    t.setSW_ANGLE(QString());
    t.setFILLER(QString());
    t.setSW_SV_ASSEMBLY_REF(reference);
    t.setSW_SV_ASSEMBLY_KEY(key);
    t.setSW_SV_BAR_CONNECTIONS(connections);
    t.TransferOverflow_SV_HOLE_DETAILS();
}

void TransferFile_Export(const clsSVHole& hole, clsTransfer& t, qint32 LOH, qint32 span12, qint32 span23,
                         qint32 span34, qint32 ROH, qint32 G, qint32 D) {
    qint32 x = hole.Dimension();
    if (hole.Position() != clsSVHole::posLeftCrimpend && hole.Position() != clsSVHole::posRightCrimpend)
        x = qint32(BarDatum::Position(hole.Datum(), LOH, span12, span23, span34, ROH) + hole.DimShift() - G);

    // At most five details; kept on the stack, as a bar has many holes.
    Detail details[5];
    int count = 0;
    const auto add = [&](qint32 y, qint32 atX) { details[count++] = Detail{y, atX}; };
    switch (hole.HoleType()) {
    case 0:
        add(hole.DimA(), x);
        break;
    case 1:
    case 7:
        add(half(D / 2.0), x);
        break;
    case 2:
        add(hole.DimA(), x);
        add(hole.DimA() + hole.DimB(), x);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 9: {
        const double edge = (D - hole.DimB()) / 2.0;
        add(half(edge), x);
        add(half(edge + hole.DimB()), x);
        break;
    }
    case 8: {
        const qint32 centre = half(D / 2.0);
        add(20, x);
        add(centre, x);
        add(centre, x - 80);
        add(centre, x + 80);
        add(D - 20, x);
        break;
    }
    default:
        break;
    }

    // Both-flange and all-flange holes repeat every detail on each flange.
    const QStringList& codes = yCodes(hole.Position());
    const QString shape = hole.HQFCode();
    for (int i = 0; i < count; ++i)
        for (const QString& code : codes)
            t.Add_SVHole(code, details[i].y, details[i].x, shape);
}

void TransferFile_Import(clsSVHoles& barHoles, clsTransfer& t, QString& error, const QString& assemblyMark,
                         const QString& mark, qint32 G, qint16 crimpendLeft, qint16 crimpendRight,
                         clsSVSection& bar) {
    const SelvacHoleTypeList& holeTypes = Catalogues::holeTypes().SelvacHoleTypes();
    // Each new hole is judged among the bar's holes so far; both checks keep
    // what they need of those holes rather than going over them again.
    HoleChecks checks{basDetailing::HoleSequence(bar),
                      SelvacValidator::Sequence(Catalogues::selvacValidator(), bar.ValidatorBar())};
    for (const clsSVHole& hole : bar.Holes())
        checks.validator.Accept(hole.PitchHole());
    // The shape last found in the catalogue, and its bytes: a bar's holes mostly share one.
    QString known;
    QByteArrayView knownBytes;
    t.setIndexDetail(1);
    while (t.IndexDetail() <= transfer::SVDetailsInRecord) {
        const QByteArrayView detail = t.fieldBytes(kDetail);
        const QByteArrayView yBytes = partOf(detail, transfer::fields::SW_SV_DIMENSION_Y_CODE);
        if (blankOrNul(yBytes)) break;
        const QByteArrayView shapeBytes = partOf(detail, transfer::fields::SW_SV_HOLE_SHAPE);
        QString shape;
        bool exists = !known.isNull() && sameBytes(shapeBytes, knownBytes);
        if (exists) {
            shape = known;
        } else {
            shape = t.sharedText(shapeBytes);
            if ((exists = holeTypes.Exists(shape))) {
                known = shape;
                knownBytes = shapeBytes;
            }
        }
        if (!exists) {
            error += QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
                     QStringLiteral(", Assembly: ") + assemblyMark + QStringLiteral(", Mark: ") + mark +
                     QStringLiteral(", Position: ") + t.SW_SV_DIMENSION_Y_CODE().trimmed() +
                     QStringLiteral(", Dimension X: ") +
                     QString::number(plainNumber(t, transfer::fields::SW_SV_DIMENSION_X_LENGTH)) +
                     QStringLiteral(", Y:") +
                     QString::number(plainNumber(t, transfer::fields::SW_SV_DIMENSION_Y_LENGTH)) +
                     QStringLiteral(", Shape: ") + shape.trimmed() +
                     QStringLiteral(" - Hole Not Recognised\r");
            t.setIndexDetail(qint16(t.IndexDetail() + 1));
            continue;
        }
        clsSVHole& hole = barHoles.Add();
        bool accepted = false;
        if (importHole(hole, t, detail, shape, G, crimpendLeft, crimpendRight, assemblyMark, mark, bar,
                       checks, &checks, accepted, error)) {
            checks.rules.Accept(hole);
            if (!accepted) checks.validator.Accept(hole.PitchHole());
        } else {
            barHoles.Remove(barHoles.Count()); // the hole just added
        }
    }
}

bool TransferFile_Import(clsSVHole& hole, clsTransfer& t, const QString& /*yCode*/, const QString& shape,
                         qint32 G, qint16 crimpendLeft, qint16 crimpendRight, const QString& assemblyMark,
                         const QString& mark, clsSVSection& bar, const HoleChecks& checks, QString& error) {
    // The Y code given is the one in the buffer, read again there as bytes.
    bool accepted = false;
    return importHole(hole, t, t.fieldBytes(kDetail), shape, G, crimpendLeft, crimpendRight, assemblyMark,
                      mark, bar, checks, nullptr, accepted, error);
}

} // namespace SelvacTransfer

namespace {

bool importHole(clsSVHole& hole, clsTransfer& t, QByteArrayView detail, const QString& shape, qint32 G,
                qint16 crimpendLeft, qint16 crimpendRight, const QString& assemblyMark, const QString& mark,
                clsSVSection& bar, const SelvacTransfer::HoleChecks& checks,
                SelvacTransfer::HoleChecks* accepting, bool& accepted, QString& error) {
    hole.setHQFCode(shape);
    const qint32 xField = plainNumber(t, transfer::fields::SW_SV_DIMENSION_X_LENGTH,
                                      partOf(detail, transfer::fields::SW_SV_DIMENSION_X_LENGTH));
    const qint32 yField = plainNumber(t, transfer::fields::SW_SV_DIMENSION_Y_LENGTH,
                                      partOf(detail, transfer::fields::SW_SV_DIMENSION_Y_LENGTH));
    // Only a refused hole needs its line of the log.
    const auto where = [&] {
        return QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
               QStringLiteral(", Assembly: ") + assemblyMark + QStringLiteral(", Mark: ") + mark +
               QStringLiteral(", Section: ") + bar.SecRef() + QStringLiteral(", Hole Index: ") +
               QString::number(t.IndexDetail()) + QStringLiteral(", Position: ") +
               t.SW_SV_DIMENSION_Y_CODE().trimmed() + QStringLiteral(", Dimension X: ") +
               QString::number(xField) + QStringLiteral(", Y:") + QString::number(yField) +
               QStringLiteral(", Shape: ") + shape.trimmed();
    };

    const std::optional<Placement> place =
        placementOf(partOf(detail, transfer::fields::SW_SV_DIMENSION_Y_CODE), crimpendLeft, crimpendRight);
    if (!place) {
        error += where() + QStringLiteral(" - Hole Position Not Recognised\r");
        t.setIndexDetail(qint16(t.IndexDetail() + 1));
        return false;
    }
    hole.setPosition(place->position);
    hole.setDatum(place->datum);
    hole.setLeftOrRight(place->leftOrRight);
    hole.setHoleType(0);
    hole.setDimension(xField + G);
    hole.setDimA(yField);
    hole.setDimB(0);

    // Most holes pass every check, and are known to by what their run worked out.
    const SelvacValidatorHole judged = hole.PitchHole();
    if (accepting && checks.rules.Passes(hole) && accepting->validator.AcceptIfBeyond(judged)) {
        accepted = true;
        t.setIndexDetail(qint16(t.IndexDetail() + 1));
        return true;
    }

    QString messages;
    checks.rules.ValidateHole(hole, messages);

    // The outside validator judges the new hole among the bar's holes.
    QString message;
    if (!checks.validator.ValidateNext(judged, message) && !message.isEmpty() && !messages.contains(message))
        messages += QLatin1Char('\r') + message;

    bool kept = true;
    if (!messages.isEmpty()) {
        error += where() + QStringLiteral(" Validation Errors -") + messages + QLatin1Char('\r');
        kept = false;
    }
    t.setIndexDetail(qint16(t.IndexDetail() + 1));
    return kept;
}

} // namespace
