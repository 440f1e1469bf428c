#pragma once
// Texts a paste or a drop brings into a text box, and what the box holds
// after: one value, a line end that rode along and the blanks around a number
// dropped; what typing would refuse is refused whole, never cut or half taken.
#include <QString>
#include <vector>

namespace enteredtext {
struct Case {
    const char* what;
    const char* mask;
    int maxLength;
    const char* before;
    QString text;
    const char* after;
};

inline std::vector<Case> cases() {
    return {
        {"a number", "##0.000", 0, "", "12.5", "12.5"},
        {"a spreadsheet cell", "##0.000", 0, "", "12.5\n", "12.5"},
        {"a cell with Windows line end", "##0.000", 0, "", "12.5\r\n", "12.5"},
        {"a number with blanks", "##0.000", 0, "", "  12.5 ", "12.5"},
        {"letters in a number", "##0.000", 0, "7", "abc", "7"},
        {"a thousands separator", "##0.000", 0, "7", "1,250", "7"},
        {"a column of cells", "##0.000", 0, "7", "1\n2\n3\n", "7"},
        {"tab-separated cells", "##0.000", 0, "7", "12\t13", "7"},
        {"past the digits", "##0.000", 0, "7", "12345", "7"},
        {"within the length", "", 6, "AB", "CDEF", "ABCDEF"},
        {"past the length", "", 6, "AB", "CDEFG", "AB"},
        {"a very long text", "", 60, "", QString(5000, u'x'), ""},
        {"two lines of text", "", 0, "", "Line one\nLine two", ""},
        {"a control character", "", 0, "", QString("A") + QChar(7) + "B", ""},
        {"a text with its line end", "", 0, "", "Roof level\n", "Roof level"},
        {"a blank kept in text", "", 0, "", " Roof", " Roof"},
        {"small letters into capitals", ">", 6, "", "b12", "B12"},
    };
}
} // namespace enteredtext
