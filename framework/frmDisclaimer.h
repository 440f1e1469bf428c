#pragma once
// The disclaimer: up to five paragraphs over an OK button, the window sized to
// the paragraphs that are filled.
#include <QDialog>
#include <QList>

class QPushButton;
class RQ2Label;
class RQForm;

class frmDisclaimer : public QDialog {
    Q_OBJECT
public:
    explicit frmDisclaimer(QWidget* parent = nullptr);

    QString DisclaimerText(int index) const;
    void setDisclaimerText(int index, const QString& text);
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

    void setVisible(bool visible) override;

    QList<RQ2Label*> lblArray;
    QPushButton* cmdOK;
    RQForm* rqfrm;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();

    QString m_texts[5];
    bool m_loaded = false;
};
