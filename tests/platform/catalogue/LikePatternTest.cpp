// The Like patterns the catalogue lists are asked with.
#include "platform/catalogue/LikePattern.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

// Runs one table of text, pattern and expected answer through LikePattern::matches, from the plain
// wildcards to character lists, and names the failing pair in the message.
TEST(LikePattern, MatchesAsTheOldOperatorDid) {
    const struct {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"User hole (A)", "*)", true},
        {"Cleat Holes", "*)", false},
        {"", "*", true},
        {"Cleat Holes", "*", true},
        {"ab)", "a?)", true},
        {"a1", "a#", true},
        {"ab", "a#", false},
        {"abc", "*b*", true},
        {"abc", "*B*", false},
        {"x)y)", "*)", true},
        {"x)y", "*)", false},
        {"aXbXc", "a*b*c", true},
        // Character lists: a comma is one of the list's characters; "!" negates only in front.
        {"S2", "S[1,2,3]*", true},
        {"S4", "S[1,2,3]*", false},
        {"S,", "S[1,2,3]", true},
        {"TRA", "TR[!S,!H]*", true},
        {"TRS", "TR[!S,!H]*", false},
        {"TRH", "TR[!S,!H]*", false},
        {"TR ", "TR[!S,!H]*", true},
        {"SV4", "SV[2-6]", true},
        {"SV7", "SV[2-6]", false},
        {"a[b", "a[b", true},
        {"SWBP1", "S[W,X,Y][!B]*", false},
    };
    // For the last case, "S" matches itself and "W" is in the first list, but the next character
    // "B" is the one "[!B]" refuses, so "SWBP1" fails before the star is reached.
    for (const auto& c : cases)
        EXPECT_EQ(LikePattern::matches(c.text, c.pattern), c.matches) << c.text << " like " << c.pattern;
}
