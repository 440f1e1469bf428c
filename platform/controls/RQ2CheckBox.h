#pragma once
#include "platform/controls/RQField.h"

#include <QCheckBox>

// The in-house check box: a ticked state as a Boolean; Click is raised when
// the user ticks it and whenever the program sets Value.
class RQ2CheckBox : public RQField<QCheckBox, RQ2CheckBox> {
    Q_OBJECT
public:
    explicit RQ2CheckBox(QWidget* parent = nullptr);
    explicit RQ2CheckBox(const QString& caption, QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    void setValue(bool ticked);
    bool IsChecked() const { return isChecked(); }
    void setIsChecked(bool ticked) { setValue(ticked); }
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // 0: box at the left of the caption, 1: box at the right.
    int Alignment() const { return layoutDirection() == Qt::RightToLeft ? 1 : 0; }
    void setAlignment(int alignment);

Q_SIGNALS:
    void Click();
    void GotFocus();
    void LostFocus();
    void KeyDown(int& keyCode, int shift);
};
