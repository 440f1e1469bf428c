#pragma once
// The five disclaimer paragraphs, numbered 1 to 5, as the company object
// keeps them and the disclaimer window shows them. A number outside 1 to 5
// reads blank and sets nothing.
#include <QString>

class DisclaimerTexts {
public:
    QString DisclaimerText(int index) const {
        return index >= 1 && index <= 5 ? m_texts[index - 1] : QString();
    }
    void setDisclaimerText(int index, const QString& text) {
        if (index >= 1 && index <= 5) m_texts[index - 1] = text;
    }
    QString DisclaimerText1() const { return DisclaimerText(1); }
    void setDisclaimerText1(const QString& t) { setDisclaimerText(1, t); }
    QString DisclaimerText2() const { return DisclaimerText(2); }
    void setDisclaimerText2(const QString& t) { setDisclaimerText(2, t); }
    QString DisclaimerText3() const { return DisclaimerText(3); }
    void setDisclaimerText3(const QString& t) { setDisclaimerText(3, t); }
    QString DisclaimerText4() const { return DisclaimerText(4); }
    void setDisclaimerText4(const QString& t) { setDisclaimerText(4, t); }
    QString DisclaimerText5() const { return DisclaimerText(5); }
    void setDisclaimerText5(const QString& t) { setDisclaimerText(5, t); }

protected:
    QString m_texts[5];
};
