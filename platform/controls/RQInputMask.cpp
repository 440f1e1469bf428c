#include "platform/controls/RQInputMask.h"

#include "platform/controls/RQKeys.h"
#include "platform/vb/Win1252.h"

namespace {
bool isDigitPlace(QChar c) {
    return c == '#' || c == '0' || c == '9';
}
bool isCharPlace(QChar c) {
    return c == '&' || c == '@' || c == 'A' || c == 'a' || c == '?' || c == 'C';
}
} // namespace

RQInputMask::RQInputMask(const QString& mask) : m_mask(mask) {
    bool afterPoint = false;
    int digitPlaces = 0;
    int charPlaces = 0;
    for (const QChar c : mask) {
        if (c == '>')
            m_case = Case::Upper;
        else if (c == '<')
            m_case = Case::Lower;
        else if (c == '.')
            afterPoint = true;
        else if (isDigitPlace(c)) {
            ++digitPlaces;
            (afterPoint ? m_decimalDigits : m_integerDigits)++;
        } else if (isCharPlace(c))
            ++charPlaces;
    }
    if (charPlaces > 0) {
        m_maxChars = charPlaces + digitPlaces;
        m_integerDigits = m_decimalDigits = 0;
    } else if (digitPlaces > 0) {
        m_numeric = true;
    }
}

QString RQInputMask::applyCase(const QString& text) const {
    if (m_case == Case::Keep) return text;
    // Letter by letter, and only into one letter the files hold: "ß" would be
    // "SS" (two letters from one key, past the field's length) and "µ" a Greek
    // capital the files cannot hold; as the code page has no capital for them
    // they stay as typed.
    QString cased;
    cased.reserve(text.size());
    for (const QChar c : text) {
        const QString one = m_case == Case::Upper ? QString(c).toUpper() : QString(c).toLower();
        cased += one.size() == 1 && vb::isWin1252(one) ? one : QString(c);
    }
    return cased;
}

bool RQInputMask::accepts(const QString& text, bool allowSign) const {
    if (m_numeric) {
        int i = 0;
        if (allowSign && text.startsWith('-')) i = 1;
        int before = 0;
        int after = 0;
        bool point = false;
        // The locale's own decimal mark, as the box shows its value, or the
        // point of the mask.
        const QChar decimal = rqkeys::decimalMark();
        for (; i < text.size(); ++i) {
            const QChar c = text[i];
            if ((c == '.' || c == decimal) && !point && m_decimalDigits > 0) {
                point = true;
            } else if (c.isDigit() && c.unicode() < 128) {
                if (point) {
                    if (++after > m_decimalDigits) return false;
                } else if (++before > m_integerDigits) {
                    return false;
                }
            } else {
                return false;
            }
        }
        return true;
    }
    return m_maxChars == 0 || text.size() <= m_maxChars;
}
