#pragma once
// The loosely typed value that files, grid cells and controls hand over:
// empty (never assigned), null, boolean, byte, 16/32-bit integer, single,
// double, currency, date or text. Conversions follow the old runtime and throw
// vb::Error (Type mismatch, Overflow, Invalid use of Null) where it failed.
// An amount is held as its units, so that only the sources that work with
// amounts take in the Currency type (VbCurrency.h).

#include <optional>
#include <QDateTime>
#include <QString>
#include <variant>

namespace vb {

class Currency;

class Variant {
public:
    enum class Kind { Empty, Null, Boolean, Byte, Integer, Long, Single, Double, Currency, Date, String };

    Variant() = default; // empty
    Variant(bool v) : m_value(v) {}
    Variant(qint16 v) : m_value(v) {}
    Variant(qint32 v) : m_value(v) {}
    Variant(float v) : m_value(v) {}
    Variant(double v) : m_value(v) {}
    Variant(Currency v);
    Variant(const QDateTime& v) : m_value(v) {}
    Variant(const QString& v) : m_value(v) {}
    Variant(const char* v) : m_value(QString::fromUtf8(v)) {}
    static Variant null();
    static Variant byte(quint8 v);

    Kind kind() const;
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isString() const { return kind() == Kind::String; }
    // Byte, Integer, Long, Single, Double or Currency.
    bool isNumberKind() const;

    // IsNumeric: the empty value and every number kind (and booleans) are numeric,
    // a text when the locale's number conversion accepts it; null and dates are not.
    bool isNumeric() const;
    // IsDate: a date, or a text the date reader accepts.
    bool isDate() const;

    QString toString() const;    // CStr; null throws
    double toDouble() const;     // CDbl
    qint16 toInt16() const;      // CInt, halves to even
    qint32 toInt32() const;      // CLng, halves to even
    float toSingle() const;      // CSng
    Currency toCurrency() const; // CCur
    bool toBool() const;         // CBool: "True"/"False" or a number
    QDateTime toDate() const;    // CDate
    quint8 toByte() const;       // CByte

    // Same kind and same value.
    bool operator==(const Variant& other) const { return m_value == other.m_value; }

private:
    struct NullTag {
        bool operator==(const NullTag&) const { return true; }
    };
    struct ByteValue {
        quint8 v;
        bool operator==(const ByteValue&) const = default;
    };
    struct CurrencyUnits {
        qint64 units;
        bool operator==(const CurrencyUnits&) const = default;
    };
    using Storage = std::variant<std::monostate, NullTag, bool, ByteValue, qint16, qint32, float, double,
                                 CurrencyUnits, QDateTime, QString>;
    Storage m_value;
};

// The old comparison of two values: numbers (and booleans, dates and the empty
// value) by value, texts by their characters, a number below any text. No
// result when either is null.
std::optional<int> compare(const Variant& a, const Variant& b);

} // namespace vb
