#pragma once
#include "platform/controls/RQFieldLook.h"

#include <QRadioButton>

// The in-house option button: chosen or not as a Boolean; choosing one clears the
// others of its container. Click is raised when the user chooses it and whenever the
// program sets Value.
class RQ2OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RQ2OptionButton(QWidget* parent = nullptr);
    explicit RQ2OptionButton(const QString& caption, QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    void setValue(bool ticked);
    bool IsChecked() const { return isChecked(); }
    void setIsChecked(bool ticked) { setValue(ticked); }
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // 0: button at the left of the caption, 1: at the right.
    int Alignment() const { return layoutDirection() == Qt::RightToLeft ? 1 : 0; }
    void setAlignment(int alignment);

    QColor BackColor() const { return m_look.backColor(); }
    void setBackColor(const QColor& colour) { m_look.setBackColor(colour); }
    QColor ForeColor() const { return m_look.foreColor(); }
    void setForeColor(const QColor& colour) { m_look.setForeColor(colour); }
    bool HighlightOnFocus() const { return m_look.highlightOnFocus; }
    void setHighlightOnFocus(bool on) { m_look.highlightOnFocus = on; }
    QString HelpText() const { return m_look.helpText; }
    void setHelpText(const QString& text) { m_look.helpText = text; }
    RQHelpLine* HelpLine() const { return m_look.helpLine; }
    void setHelpLine(RQHelpLine* line) { m_look.helpLine = line; }

Q_SIGNALS:
    void Click();
    void GotFocus();
    void LostFocus();
    void KeyDown(int& keyCode, int shift);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    RQFieldLook m_look;
};
