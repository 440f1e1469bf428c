#pragma once
#include "platform/controls/RQ2Button.h"

#include <QCheckBox>

// The in-house check box: a ticked state as a Boolean; Click is raised when
// the user ticks it and whenever the program sets Value.
class RQ2CheckBox : public RQ2Button<QCheckBox, RQ2CheckBox> {
    Q_OBJECT
public:
    explicit RQ2CheckBox(QWidget* parent = nullptr);
    explicit RQ2CheckBox(const QString& caption, QWidget* parent = nullptr);

    void setValue(bool ticked);

Q_SIGNALS:
    void Click();
    void GotFocus();
    void LostFocus();
    void KeyDown(int& keyCode, int shift);
};
