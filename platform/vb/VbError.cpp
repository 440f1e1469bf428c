/*
 * Pairs each runtime error number with its fixed English message and carries both in one
 * exception.
 */
#include "platform/vb/VbError.h"

namespace vb {

// The text reaches std::runtime_error as UTF-8, the encoding toStdString() gives, so what() has to
// be read as UTF-8.
Error::Error(int number, const QString& description)
    : std::runtime_error(description.toStdString()), m_number(number) {}

// Like the other factories it only builds the error; nothing is raised until the caller throws the
// result.
Error Error::overflow() {
    return Error(errOverflow, QStringLiteral("Overflow"));
}
Error Error::typeMismatch() {
    return Error(errTypeMismatch, QStringLiteral("Type mismatch"));
}
Error Error::invalidCall() {
    return Error(errInvalidCall, QStringLiteral("Invalid procedure call or argument"));
}
Error Error::divisionByZero() {
    return Error(errDivisionByZero, QStringLiteral("Division by zero"));
}
Error Error::invalidUseOfNull() {
    return Error(errInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
}

} // namespace vb
