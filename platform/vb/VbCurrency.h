#pragma once
// The old Currency type: a fixed-point amount with four decimals. Apart from
// the number rules (VbNumbers.h) so that a source working with amounts does
// not take in the whole of them.
#include <compare>
#include <QString>
#include <QtGlobal>

namespace vb {

// Fixed-point amount with four decimals (the old Currency type).
class Currency {
public:
    constexpr Currency() = default;
    static Currency fromDouble(double value); // rounds halves to even; throws Overflow
    static constexpr Currency fromUnits(qint64 tenThousandths) {
        Currency c;
        c.m_units = tenThousandths;
        return c;
    }
    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return double(m_units) / 10000.0; }
    QString toString() const; // "12.5", "-0.0001", locale decimal separator

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency operator*(double factor) const; // rounds halves to even
    Currency operator/(double divisor) const;
    auto operator<=>(const Currency&) const = default;

private:
    qint64 m_units = 0;
};

} // namespace vb
