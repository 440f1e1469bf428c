/*
 * Builds the check box on RQ2Button and gives it the setter that raises Click.
 */
#include "platform/controls/RQ2CheckBox.h"

RQ2CheckBox::RQ2CheckBox(QWidget* parent) : RQ2CheckBox(QString(), parent) {}

RQ2CheckBox::RQ2CheckBox(const QString& caption, QWidget* parent) : RQ2Button(caption, parent) {}

void RQ2CheckBox::setValue(bool ticked) {
    setChecked(ticked);
    // Qt's clicked signal stays silent on setChecked, so Click is raised here, even when the state
    // did not change.
    Q_EMIT Click();
}
