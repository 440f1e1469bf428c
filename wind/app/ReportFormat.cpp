#include "wind/app/ReportFormat.h"

#include <algorithm>
#include <cmath>
#include <QLocale>

namespace reportformat {

QString fixed(double value, int decimals, int significant) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    const QLocale locale;
    if (value == 0.0) value = 0.0; // no "-0.0"
    if (value != 0.0) {
        const int magnitude = int(std::floor(std::log10(std::fabs(value)))) + 1;
        if (magnitude > significant) return locale.toString(value, 'E', significant - 1);
        const double scale = std::pow(10.0, significant - magnitude);
        value = std::round(value * scale) / scale;
    }
    QString text = locale.toString(value, 'f', decimals);
    text.remove(locale.groupSeparator());
    // A value too small to show at these decimals reads as zero, not "-0.0".
    if (text.startsWith(locale.negativeSign()) &&
        std::all_of(text.cbegin(), text.cend(), [&](QChar c) { return !c.isDigit() || c == u'0'; }))
        text.remove(0, locale.negativeSign().size());
    return text;
}

QString wholeMetres(double value) {
    return QString::number(std::nearbyint(value), 'f', 0);
}

} // namespace reportformat
