#pragma once
#include "platform/controls/RQField.h"

#include <QRadioButton>

// The in-house option button: chosen or not as a Boolean; choosing one clears the
// others of its container. Click is raised when the user chooses it and whenever the
// program sets Value.
class RQ2OptionButton : public RQField<QRadioButton, RQ2OptionButton> {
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

Q_SIGNALS:
    void Click();
    void GotFocus();
    void LostFocus();
    void KeyDown(int& keyCode, int shift);
};
