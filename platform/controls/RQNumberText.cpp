/*
 * Chooses between the vb formatting and parsing functions and the input mask's casing, so that
 * fields and labels convert alike. Parsing tries the strict reading first and falls back to the
 * leading number.
 */
#include "platform/controls/RQNumberText.h"

#include "platform/controls/RQInputMask.h"
#include "platform/vb/VbNumbers.h"

namespace rqnumbertext {

bool isNumberPattern(const QString& pattern) {
    return pattern.contains('0') || pattern.contains('#');
}

QString formatNumber(double value, const QString& pattern) {
    if (pattern.isEmpty()) return vb::numberText(float(value));
    return vb::Format(value, pattern);
}

QString formatText(const QString& text, const QString& pattern) {
    // Cased as a mask cases it: one letter the files hold for each letter typed.
    if (pattern.contains('>')) return RQInputMask(QStringLiteral(">")).applyCase(text);
    if (pattern.contains('<')) return RQInputMask(QStringLiteral("<")).applyCase(text);
    return text;
}

double parseNumber(const QString& text, bool* ok) {
    const QString trimmed = text.trimmed();
    if (ok) *ok = true;
    if (trimmed.isEmpty()) return 0;
    if (const std::optional<double> number = vb::parseNumber(trimmed)) return *number;
    const double leading = vb::Val(trimmed);
    // A leading value of 0 may mean a zero or no number at all, so the text decides: "0 mm" is a
    // number, "abc" is not.
    if (ok) *ok = leading != 0 || trimmed.startsWith('0') || trimmed.startsWith(".0");
    return leading;
}

} // namespace rqnumbertext
