#include "platform/catalogue/LikePattern.h"

namespace LikePattern {

namespace {
// Whether c matches the one-character element of the pattern at p; end gets
// the position after the element. A "[" without its "]" is itself.
bool element(const QString& pattern, qsizetype p, QChar c, qsizetype& end) {
    const QChar e = pattern[p];
    end = p + 1;
    if (e == QLatin1Char('?')) return true;
    if (e == QLatin1Char('#')) return c.isDigit();
    if (e != QLatin1Char('[')) return e == c;
    const qsizetype close = pattern.indexOf(QLatin1Char(']'), p + 1);
    if (close < 0) return e == c;
    end = close + 1;
    qsizetype i = p + 1;
    const bool negate = i < close && pattern[i] == QLatin1Char('!');
    if (negate) ++i;
    bool in = false;
    for (; i < close; ++i) {
        if (i + 2 < close && pattern[i + 1] == QLatin1Char('-')) {
            in = in || (c >= pattern[i] && c <= pattern[i + 2]);
            i += 2;
        } else {
            in = in || c == pattern[i];
        }
    }
    return in != negate;
}
} // namespace

bool matches(const QString& text, const QString& pattern) {
    // Iterative glob matching with one backtrack point for the last "*".
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            if (pattern[p] == QLatin1Char('*')) {
                starP = p++;
                starT = t;
                continue;
            }
            qsizetype next = p;
            if (element(pattern, p, text[t], next)) {
                p = next;
                ++t;
                continue;
            }
        }
        if (starP < 0) return false;
        p = starP + 1;
        t = ++starT;
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace LikePattern
