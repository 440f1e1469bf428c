/*
 * Converts between values and the text or bytes of a transfer record. It covers the Windows-1252
 * encoding, the padded number formats and the column from which a view's body is blank.
 */
#include "detailing/transfer/TransferRecord.h"

#include "platform/vb/Win1252.h"

#include <algorithm>
#include <cstdlib>
#include <QDateTime>

namespace transfer {

// Gives the column just past the view's last field. For TV and VB, 150 slots of 9 columns from 96
// end before 1446; CR has a stride of 7, giving 1146; EB adds its 30-column note, giving 1476.
int blankFromColumn(View view) {
    switch (view) {
    case View::AN:
        return 127;
    case View::CT:
        return 110;
    case View::CR:
        return 1146;
    case View::EB:
        return 1476;
    case View::TV:
    case View::VB:
        return 1446;
    default:
        return 0;
    }
}

QByteArray toCp1252(const QString& text, bool* lossless) {
    // Almost every text is plain ASCII.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        if (lossless) *lossless = true;
        return text.toLatin1();
    }
    if (lossless) *lossless = vb::isWin1252(text);
    return vb::toWin1252(text);
}

QString fromCp1252(const char* bytes, int length) {
    // Only 0x80-0x9F differ from Latin-1.
    if (std::none_of(bytes, bytes + length, [](char c) { return uchar(c) >= 0x80 && uchar(c) < 0xA0; }))
        return QString::fromLatin1(bytes, length);
    return vb::fromWin1252(QByteArray(bytes, length));
}

QString fromCp1252(const QByteArray& bytes) {
    return fromCp1252(bytes.constData(), int(bytes.size()));
}

QString formatZeros(qint64 value, int digits) {
    // Pads the absolute value, so the sign comes on top of digits. Longer numbers are not cut:
    // 123456 with 5 digits keeps all six.
    const QString n = QString::number(std::llabs(value)).rightJustified(digits, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + n : n;
}

QString formatAngle(qint64 value) {
    return QString::number(std::llabs(value)).rightJustified(2, QLatin1Char('0')) +
           (value < 0 ? QLatin1Char('-') : QLatin1Char(' '));
}

QString formatAlignRight(qint64 value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char(' '));
}

QString formatStamp(const QDateTime& when) {
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace transfer
