#pragma once
#include <QString>

// What an edit control's input mask allows while typing:
//   "#", "0", "9"  a digit; "." the decimal point (digits after it are the decimals)
//   ">" / "<"      letters typed become capitals / small letters
//   "&", "@", "A", "a", "?", "C"   any one character
// A mask of digits only takes a number with at most that many digits before
// and after the point ("##0.000": three and three); a mask with character
// places takes at most that many characters; ">" alone only changes the case.
class RQInputMask {
public:
    RQInputMask() = default;
    explicit RQInputMask(const QString& mask);

    enum class Case { Keep, Upper, Lower };

    const QString& mask() const { return m_mask; }
    bool isEmpty() const { return m_mask.isEmpty(); }
    bool isNumeric() const { return m_numeric; }
    int integerDigits() const { return m_integerDigits; }
    int decimalDigits() const { return m_decimalDigits; }
    int maxChars() const { return m_maxChars; } // 0: no limit of its own
    Case letterCase() const { return m_case; }

    // The text with the mask's letter case applied.
    QString applyCase(const QString& text) const;
    // Whether text (case already applied) can be reached by typing under the
    // mask; a number mask takes a leading "-" only when allowSign.
    bool accepts(const QString& text, bool allowSign) const;

private:
    QString m_mask;
    bool m_numeric = false;
    int m_integerDigits = 0;
    int m_decimalDigits = 0;
    int m_maxChars = 0;
    Case m_case = Case::Keep;
};
