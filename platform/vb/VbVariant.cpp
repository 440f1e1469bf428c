#include "platform/vb/VbVariant.h"

#include "platform/vb/VbCurrency.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"

namespace vb {

Variant::Variant(Currency v) : m_value(CurrencyUnits{v.units()}) {}

Variant Variant::null() {
    Variant v;
    v.m_value = NullTag{};
    return v;
}

Variant Variant::byte(quint8 b) {
    Variant v;
    v.m_value = ByteValue{b};
    return v;
}

Variant::Kind Variant::kind() const {
    // Indexed by the position of the active alternative, so this order must match the alternatives
    // of m_value exactly. If the two drift apart, kind() names the wrong type and the std::get
    // calls chosen by it throw.
    static constexpr Kind kinds[] = {Kind::Empty,    Kind::Null, Kind::Boolean, Kind::Byte,
                                     Kind::Integer,  Kind::Long, Kind::Single,  Kind::Double,
                                     Kind::Currency, Kind::Date, Kind::String};
    return kinds[m_value.index()];
}

bool Variant::isNumberKind() const {
    switch (kind()) {
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
    case Kind::Single:
    case Kind::Double:
    case Kind::Currency:
        return true;
    default:
        return false;
    }
}

bool Variant::isNumeric() const {
    switch (kind()) {
    case Kind::Null:
    case Kind::Date:
        return false;
    case Kind::String:
        return vb::isNumeric(std::get<QString>(m_value));
    default:
        return true;
    }
}

bool Variant::isDate() const {
    if (kind() == Kind::Date) return true;
    if (kind() == Kind::String) return vb::isDate(std::get<QString>(m_value));
    return false;
}

QString Variant::toString() const {
    switch (kind()) {
    case Kind::Empty:
        return {};
    case Kind::Null:
        throw Error::invalidUseOfNull();
    case Kind::Boolean:
        return std::get<bool>(m_value) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Byte:
        return QString::number(std::get<ByteValue>(m_value).v);
    case Kind::Integer:
        return QString::number(std::get<qint16>(m_value));
    case Kind::Long:
        return QString::number(std::get<qint32>(m_value));
    case Kind::Single:
        return numberText(std::get<float>(m_value));
    case Kind::Double:
        return numberText(std::get<double>(m_value));
    case Kind::Currency:
        return Currency::fromUnits(std::get<CurrencyUnits>(m_value).units).toString();
    case Kind::Date:
        return dateText(std::get<QDateTime>(m_value));
    case Kind::String:
        return std::get<QString>(m_value);
    }
    return {};
}

double Variant::toDouble() const {
    switch (kind()) {
    case Kind::Empty:
        return 0.0;
    case Kind::Null:
        throw Error::invalidUseOfNull();
    case Kind::Boolean:
        // True is -1 in the old language, so toInt16 of True gives -1, and toByte of it throws
        // Overflow.
        return std::get<bool>(m_value) ? -1.0 : 0.0;
    case Kind::Byte:
        return std::get<ByteValue>(m_value).v;
    case Kind::Integer:
        return std::get<qint16>(m_value);
    case Kind::Long:
        return std::get<qint32>(m_value);
    case Kind::Single:
        return std::get<float>(m_value);
    case Kind::Double:
        return std::get<double>(m_value);
    case Kind::Currency:
        return Currency::fromUnits(std::get<CurrencyUnits>(m_value).units).toDouble();
    case Kind::Date:
        return toDateSerial(std::get<QDateTime>(m_value));
    case Kind::String:
        return CDbl(std::get<QString>(m_value));
    }
    return 0.0;
}

// Other kinds take the way through double and CInt, so a text "2.5" (with a decimal point locale)
// becomes 2, halves going to the even number.
qint16 Variant::toInt16() const {
    if (kind() == Kind::Integer) return std::get<qint16>(m_value);
    return CInt(toDouble());
}

qint32 Variant::toInt32() const {
    if (kind() == Kind::Long) return std::get<qint32>(m_value);
    return CLng(toDouble());
}

float Variant::toSingle() const {
    if (kind() == Kind::Single) return std::get<float>(m_value);
    return CSng(toDouble());
}

Currency Variant::toCurrency() const {
    // Copies the units directly, so an amount is not passed through a double and keeps its exact
    // value.
    if (kind() == Kind::Currency) return Currency::fromUnits(std::get<CurrencyUnits>(m_value).units);
    return Currency::fromDouble(toDouble());
}

quint8 Variant::toByte() const {
    // Rounds before the range test: 255.4 gives 255, 255.5 goes to 256 and overflows, and -0.5
    // rounds to zero and is accepted.
    const double r = roundHalfEven(toDouble());
    if (!(r >= 0 && r <= 255)) throw Error::overflow();
    return quint8(r);
}

bool Variant::toBool() const {
    switch (kind()) {
    case Kind::Boolean:
        return std::get<bool>(m_value);
    case Kind::String: {
        // The words are tried before the number, in any letter case and with blanks around them. A
        // text that is neither, the empty one included, is a type mismatch, not False.
        const QString t = std::get<QString>(m_value).trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
        if (auto n = parseNumber(t)) return *n != 0.0;
        throw Error::typeMismatch();
    }
    default:
        return toDouble() != 0.0;
    }
}

QDateTime Variant::toDate() const {
    switch (kind()) {
    case Kind::Date:
        return std::get<QDateTime>(m_value);
    case Kind::String: {
        const QString& text = std::get<QString>(m_value);
        // The date reading has precedence; only a text that is no date is tried as a serial
        // number.
        if (auto d = parseDate(text)) return *d;
        if (auto n = parseNumber(text)) {
            const QDateTime d = fromDateSerial(*n);
            if (!d.isValid()) throw Error::overflow();
            return d;
        }
        throw Error::typeMismatch();
    }
    default: {
        const QDateTime d = fromDateSerial(toDouble());
        if (!d.isValid()) throw Error::overflow();
        return d;
    }
    }
}

// Returns -1, 0 or 1. A Null on either side gives nullopt, even for two Nulls, so callers must
// handle that result apart from "equal".
std::optional<int> compare(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull()) return std::nullopt;
    const bool aText = a.isString(), bText = b.isString();
    if (aText || bText) {
        if (aText && bText) {
            // Case-sensitive by character code, so "B" sorts before "a".
            const int c = a.toString().compare(b.toString(), Qt::CaseSensitive);
            return c < 0 ? -1 : c > 0 ? 1 : 0;
        }
        const Variant& other = aText ? b : a;
        // Empty turns into an empty text here, so it equals "" and is below any other text.
        if (other.isEmpty()) {
            const int c = a.toString().compare(b.toString(), Qt::CaseSensitive);
            return c < 0 ? -1 : c > 0 ? 1 : 0;
        }
        // The text is not parsed: the number 10 is below the text "9". Booleans and dates count as
        // numbers here.
        return aText ? 1 : -1; // a number is below any text
    }
    // Without texts everything is compared as doubles: Empty equals 0, and True, being -1, is
    // below False.
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : x > y ? 1 : 0;
}

} // namespace vb
