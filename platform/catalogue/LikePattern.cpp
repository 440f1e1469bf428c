#include "platform/catalogue/LikePattern.h"

namespace LikePattern {

bool matches(const QString& text, const QString& pattern) {
    // Iterative glob matching with one backtrack point for the last "*".
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            const QChar c = pattern[p];
            if (c == QLatin1Char('*')) {
                starP = p++;
                starT = t;
                continue;
            }
            if (c == QLatin1Char('?') || (c == QLatin1Char('#') && text[t].isDigit()) || c == text[t]) {
                ++p;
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
