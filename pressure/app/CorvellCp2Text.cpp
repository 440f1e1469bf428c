#include "pressure/app/CorvellCp2Text.h"

#include <cmath>
#include <limits>
#include <QLocale>

namespace CorvellCp2Text {

namespace {
// An Arabic, Persian or Hebrew locale writes its minus with direction marks
// (and Persian as U+2212), which its own reading refuses: every negative
// number it showed read as none.
QString withPlainMinus(QString text) {
    text.remove(QChar(0x200E));
    text.remove(QChar(0x200F));
    text.remove(QChar(0x061C));
    text.replace(QChar(0x2212), u'-');
    return text;
}
} // namespace

QString fixed(double value, int decimals) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (!std::isfinite(value)) return locale.toString(value);
    value = QString::number(value, 'g', 6).toDouble();
    if (std::abs(value) >= 1e6) return locale.toString(value, 'E', 5);
    QString text = locale.toString(value, 'f', decimals);
    // -0.0004 rounds to zero: no sign before it.
    if (text.startsWith(locale.negativeSign()) && locale.toDouble(withPlainMinus(text)) == 0)
        text.remove(0, locale.negativeSign().size());
    return text;
}

std::optional<float> toSingle(const QString& text) {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    QString t = withPlainMinus(text.trimmed());
    // The other layout's mark ("12,5" where the locale writes "12.5") is the
    // decimal a user of that keyboard means, where it cannot group thousands.
    const QString mark = locale.decimalPoint();
    const QChar other = mark == QStringLiteral(",") ? u'.' : mark == QStringLiteral(".") ? u',' : QChar();
    if (!other.isNull() && t.count(other) == 1 && !t.contains(mark)) {
        const qsizetype at = t.indexOf(other);
        qsizetype digits = 0;
        while (at + 1 + digits < t.size() && t[at + 1 + digits].isDigit())
            ++digits;
        if (digits != 3) t[at] = mark.front();
    }
    bool ok = false;
    double value = locale.toDouble(t, &ok);
    // A locale whose mark is neither (Arabic, Persian) shows its own digits,
    // but its keyboards type 0 to 9 and the point as well.
    if (!ok && other.isNull()) {
        QLocale plain = QLocale::c();
        plain.setNumberOptions(QLocale::RejectGroupSeparator);
        value = plain.toDouble(t, &ok);
    }
    if (!ok || !std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return float(value);
}

std::optional<int> toWhole(const QString& text) {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const int value = locale.toInt(withPlainMinus(text.trimmed()), &ok);
    if (!ok) return std::nullopt;
    return value;
}

} // namespace CorvellCp2Text
