#pragma once
// The old runtime's trappable errors, so that a conversion or argument failure
// fails the caller's operation the way it always did and can be reported by number.
#include <QString>
#include <stdexcept>

namespace vb {

constexpr int errInvalidCall = 5; // "Invalid procedure call or argument"
constexpr int errOverflow = 6;    // "Overflow"
constexpr int errDivisionByZero = 11;
constexpr int errTypeMismatch = 13; // "Type mismatch"
constexpr int errInvalidUseOfNull = 94;

class Error : public std::runtime_error {
public:
    Error(int number, const QString& description);
    int number() const { return m_number; }
    QString description() const { return QString::fromStdString(what()); }

    static Error overflow();
    static Error typeMismatch();
    static Error invalidCall();
    static Error divisionByZero();
    static Error invalidUseOfNull();

private:
    int m_number;
};

} // namespace vb
