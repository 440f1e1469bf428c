#pragma once
// The old language's Like operator on texts, as the catalogues' name patterns
// use it: "*" any run of characters, "?" one character, "#" one digit, every
// other character itself (case counts).
#include <QString>

namespace LikePattern {
bool matches(const QString& text, const QString& pattern);
} // namespace LikePattern
