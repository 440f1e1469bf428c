#pragma once
// The old language's Like operator on texts, as the catalogues' name patterns
// and the transfer importer's part-reference patterns use it: "*" any run of
// characters, "?" one character, "#" one digit, "[list]" one character of the
// list ("a-c" a range; "," is a character of the list like any other),
// "[!list]" one character not in it, every other character itself (case counts).
#include <QString>

namespace LikePattern {
bool matches(const QString& text, const QString& pattern);
} // namespace LikePattern
