/*
 * Turns accessory field values into part reference texts and back, and works out the lengths and
 * limits that go with them. Results depend on the arguments alone, except for the sleeve lookups,
 * which read the section catalogue through AccessorySleeves. decodeCleatRef counts on the
 * character places that cleatRef writes, so a change to one needs the same change to the other.
 * Apex ties run in two steps, apexOverallLength first and then apexTieRef with its result.
 */
#include "detailing/accessory/AccessorySharedRules.h"

#include "detailing/accessory/AccessoryRules.h"
#include "detailing/accessory/AccessorySleeves.h"
#include "framework/clsCommon.h"
#include "platform/vb/VbNumbers.h"

#include <cmath>

namespace AccessorySharedRules {

QString plain(qint32 value) {
    return value == 0 ? QString() : QString::number(value);
}

namespace {

// Character `pos` (from 1) of the text, a blank past its end.
QChar charAt(const QString& text, int pos) {
    // Places count from 1, while at() counts from 0 and must not be given an index past the end,
    // so short texts are answered here.
    return pos <= text.size() ? text.at(pos - 1) : QLatin1Char(' ');
}

} // namespace

QString fourDigits(qint32 value) {
    return AccessoryRules::digits(value, 4);
}

QString twoDigits(qint32 value) {
    return AccessoryRules::digits(value, 2);
}

QString cleatRef(const QString& form, qint32 depth, bool boltOn, bool extended) {
    QString ref;
    if (form == QLatin1String("Double"))
        ref = QStringLiteral("MD ");
    else if (form == QLatin1String("Single"))
        ref = QStringLiteral("MS ");
    ref += plain(depth);
    if (boltOn) ref += QLatin1Char('B');
    if (extended) ref += QLatin1Char('X');
    return ref;
}

QString ms120xRef(bool boltOn, bool extended) {
    QString ref = QStringLiteral("MS 120");
    if (boltOn) ref += QLatin1Char('B');
    if (extended) ref += QLatin1Char('X');
    return ref;
}

CleatRefParts decodeCleatRef(const QString& ref) {
    CleatRefParts parts;
    const QChar form = charAt(ref, 2);
    if (form == QLatin1Char('D'))
        parts.form = QStringLiteral("Double");
    else if (form == QLatin1Char('S'))
        parts.form = QStringLiteral("Single");
    // In "MD 145BX" this takes "145", leaving B at place 7 and X last. The places fit only a
    // three-digit depth; mid() gives a shorter or empty text when the reference ends early.
    parts.depthText = ref.mid(3, 3);
    parts.boltOn = charAt(ref, 7) == QLatin1Char('B');
    parts.extended = ref.endsWith(QLatin1Char('X'));
    return parts;
}

QString fixingText(bool boltOn) {
    return boltOn ? QStringLiteral("Bolt On") : QStringLiteral("Weld On");
}

bool cleatMustBeStiffened(qint32 dimX) {
    // Dim X 273 gives 270 and may stay unstiffened; 274 gives 271 and may not.
    return dimX - 3 > 270;
}

qint32 cleatDimXForDepth(qint32 depth) {
    return depth + 6;
}

qint16 apexOverallLength(qint16 dimB, qint16 angle, qint16 depth) {
    const double r = Common().DegreesToRadians(angle);
    const double t = std::tan(r);
    const double c = std::cos(r);
    // Depth 145 gives h = 78.5. With Dim B 300 and angle 15 the middle case applies: (78.5 x
    // 0.26795 + 305) x 2 = 652.07, which rounds to 652.
    const double h = double(depth) / 2.0 + 6.0;
    double length;
    if (angle <= 11)
        length = (h * t + double(qint32(dimB) - 20) * c) * 2.0 + 50.0;
    else if (angle <= 20)
        length = (h * t + double(qint32(dimB) + 5)) * 2.0;
    else
        length = (h * t + double(qint32(dimB) - 135)) * c * 2.0 + 280.0;
    // A 0 from here makes apexTieRef answer an empty reference.
    return vb::toInt16(length).value_or(0);
}

QString apexTieRef(qint32 overallLength, qint32 angle) {
    if (overallLength == 0 || angle == 0) return {};
    return QStringLiteral("AT ") + fourDigits(overallLength) + QLatin1Char('/') + twoDigits(angle);
}

QString diagonalTieRef(const QString& type, bool counterformed) {
    QString ref = type == QLatin1String("Double") ? QStringLiteral("DA") : QStringLiteral("DB");
    if (counterformed) ref += QStringLiteral("CF");
    return ref;
}

DiagonalTieParts decodeDiagonalTieRef(const QString& ref) {
    // Padding lets the fixed places be read from a short text: "DA" becomes four characters, reads
    // as Double without CF, and loses the blanks again below.
    const QString four = ref.left(4).leftJustified(4, QLatin1Char(' '));
    DiagonalTieParts parts;
    parts.type = four.startsWith(QLatin1String("DA")) ? QStringLiteral("Double") : QStringLiteral("Single");
    parts.counterformed = four.mid(2, 2) == QLatin1String("CF");
    parts.code = four;
    while (parts.code.endsWith(QLatin1Char(' ')))
        parts.code.chop(1);
    return parts;
}

AccessorySleeveList sleeveList(AccessoryType type) {
    return AccessoryTypes::Info(type).sleeves;
}

QString sleeveRefForDepth(AccessoryType type, qint32 depth) {
    return AccessorySleeves::RefForDepth(sleeveList(type), depth);
}

QString sleeveDepthTextForRef(AccessoryType type, const QString& ref) {
    const std::optional<qint32> depth = AccessorySleeves::DepthForRef(sleeveList(type), ref);
    return depth ? QString::number(*depth) : QString();
}

QString prefixedLengthRef(const QString& prefix, qint32 length) {
    return length == 0 ? QString() : prefix + fourDigits(length);
}

QString eavesBeamCleatRef(const QString& eavesBeam, bool boltOn, qint32 length) {
    return QStringLiteral("NC") + eavesBeam.mid(1, 3) + (boltOn ? QStringLiteral("B") : QString()) +
           QLatin1Char('x') + plain(length);
}

bool splitAtFirstBlank(const QString& ref, QString& head, QString& tail) {
    const qsizetype blank = ref.indexOf(QLatin1Char(' '));
    if (blank < 0) return false;
    // head is written before tail is cut from ref, so head must not be the same object as ref.
    // Later blanks stay in tail, and without a blank neither output is touched.
    head = ref.left(blank);
    tail = ref.mid(blank + 1);
    return true;
}

} // namespace AccessorySharedRules
