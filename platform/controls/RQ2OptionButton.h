#pragma once
#include "platform/controls/RQ2Button.h"

#include <QRadioButton>

// The in-house option button: chosen or not as a Boolean; choosing one clears the
// others of its container. Click is raised when the user chooses it and whenever the
// program sets Value.
class RQ2OptionButton : public RQ2Button<QRadioButton, RQ2OptionButton> {
    Q_OBJECT
public:
    explicit RQ2OptionButton(QWidget* parent = nullptr);
    explicit RQ2OptionButton(const QString& caption, QWidget* parent = nullptr);

    void setValue(bool ticked);

Q_SIGNALS:
    void Click();
    void GotFocus();
    void LostFocus();
    void KeyDown(int& keyCode, int shift);
};
