/*
 * Parses and checks the text of transfer record fields. Numbers go through vb::parseRecordNumber,
 * and a field that holds none gives nullopt, not 0. wholeWithin and whyRefused work as a pair, the
 * second wording the refusal of the first.
 */
#include "detailing/transfer/TransferValues.h"

#include "detailing/transfer/TransferRecord.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <cstdlib>

namespace TransferValues {

bool isAccessoryAsSelvac(const QString& recordType, const QString& partReference) {
    return recordType == QLatin1String("SV") &&
           (partReference.startsWith(QLatin1Char('G')) || partReference.startsWith(QLatin1Char('X'))) &&
           partReference.mid(1, 6) == QLatin1String("140150");
}

bool hasControlCharacters(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

std::optional<qint16> angleOf(const QString& field) {
    QString text = field.trimmed();
    bool negative = false;
    // The sign trails the digits, as formatAngle writes it: "05-" gives -5. A leading minus fails
    // the digit test below.
    if (text.endsWith(QLatin1Char('-'))) {
        negative = true;
        text.chop(1);
    }
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const std::optional<double> value = vb::parseRecordNumber(text);
    if (!value) return std::nullopt;
    return vb::toInt16(negative ? -*value : *value);
}

std::optional<qint32> wholeWithin(const QString& field, qint32 min, qint32 max) {
    const std::optional<double> value = vb::parseRecordNumber(field.trimmed());
    if (!value) return std::nullopt;
    const std::optional<qint32> whole = vb::toInt32(*value);
    // The range is tested on the converted whole number, not on the text's own value.
    if (!whole || *whole < min || *whole > max) return std::nullopt;
    return whole;
}

// Call it only after wholeWithin has refused the same field with the same bounds: it does not
// compare the value, so any readable number is called out of range.
QString whyRefused(const QString& field, qint32 min, qint32 max) {
    if (!vb::parseRecordNumber(field.trimmed())) return QStringLiteral("Not Recognised");
    return QStringLiteral("Out of Range (") + QString::number(min) + QStringLiteral(" to ") +
           QString::number(max) + QLatin1Char(')');
}

std::optional<double> numberIn(const QString& field) {
    QString s = field;
    const auto numeric = [](const QString& t) { return vb::parseRecordNumber(t).has_value(); };
    // Strips characters until the text starts with an ASCII digit or with two characters that
    // together read as a number, which saves a sign. "x-5mm" loses the x here and the mm in the
    // next loop, leaving -5.
    while (!s.isEmpty() && !(s[0].isDigit() && s[0].unicode() < 128) && !numeric(s.left(2)))
        s.remove(0, 1);
    while (!s.isEmpty() && !(s.back().isDigit() && s.back().unicode() < 128) && !numeric(s.right(2)))
        s.chop(1);
    return vb::parseRecordNumber(s);
}

QString signedTwoDigits(qint64 value) {
    // Zero takes the plus sign: 0 gives "+00" and -5 gives "-05".
    return (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
           transfer::formatZeros(std::llabs(value), 2);
}

} // namespace TransferValues
