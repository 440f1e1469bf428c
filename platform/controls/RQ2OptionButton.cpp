#include "platform/controls/RQ2OptionButton.h"

RQ2OptionButton::RQ2OptionButton(QWidget* parent) : RQ2OptionButton(QString(), parent) {}

RQ2OptionButton::RQ2OptionButton(const QString& caption, QWidget* parent) : RQ2Button(caption, parent) {}

void RQ2OptionButton::setValue(bool ticked) {
    // Qt keeps one button of a group chosen; the program may clear them all.
    const bool exclusive = autoExclusive();
    if (!ticked) setAutoExclusive(false);
    setChecked(ticked);
    setAutoExclusive(exclusive);
    Q_EMIT Click();
}
