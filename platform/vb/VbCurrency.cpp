/*
 * Keeps amounts as whole ten-thousandths in a 64-bit integer and does their arithmetic. Sums and
 * differences stay in integers and are exact, while products and quotients pass through double and
 * come back by way of fromDouble, which rounds. Either way a result that does not fit throws
 * Overflow.
 */
#include "platform/vb/VbCurrency.h"

#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"

#include <cmath>
#include <QByteArray>

namespace vb {

Currency Currency::fromDouble(double value) {
    // Snapped to 15 significant digits first, so that 0.00015 counts as the half it was written as.
    const double scaled = roundHalfEven(QByteArray::number(value * 10000.0, 'g', 15).toDouble());
    // Written as a negated less-than so that NaN, which fails the comparison, throws as well. The
    // bound lies just under the largest qint64, which keeps the cast below defined.
    if (!(std::fabs(scaled) < 9.2233720368547e18)) throw Error::overflow();
    return fromUnits(qint64(scaled));
}

QString Currency::toString() const {
    const qint64 absUnits = m_units < 0 ? -m_units : m_units;
    QString text = QString::number(absUnits / 10000);
    qint64 frac = absUnits % 10000;
    if (frac) {
        // Padding to four digits keeps the place value: 10500 units leave 500, so "0500", trimmed
        // to "05" and shown as 1.05.
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(u'0'))
            f.chop(1);
        text += decimalSeparator() + f;
    }
    // The sign is added last because an amount such as -1 unit has a whole part of 0, which cannot
    // carry it.
    return m_units < 0 ? QStringLiteral("-") + text : text;
}

Currency Currency::operator+(Currency o) const {
    qint64 r;
    if (__builtin_add_overflow(m_units, o.m_units, &r)) throw Error::overflow();
    return fromUnits(r);
}
Currency Currency::operator-(Currency o) const {
    qint64 r;
    if (__builtin_sub_overflow(m_units, o.m_units, &r)) throw Error::overflow();
    return fromUnits(r);
}
Currency Currency::operator-() const {
    return fromUnits(-m_units);
}
Currency Currency::operator*(double factor) const {
    return fromDouble(double(m_units) * factor / 10000.0);
}
Currency Currency::operator/(double divisor) const {
    if (divisor == 0) throw Error::divisionByZero();
    return fromDouble(double(m_units) / divisor / 10000.0);
}

} // namespace vb
