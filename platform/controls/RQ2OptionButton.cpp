#include "platform/controls/RQ2OptionButton.h"

RQ2OptionButton::RQ2OptionButton(QWidget* parent) : RQ2OptionButton(QString(), parent) {}

RQ2OptionButton::RQ2OptionButton(const QString& caption, QWidget* parent) : RQField(caption, parent) {
    m_look.onLost = [this] { Q_EMIT LostFocus(); };
    m_look.highlightOnFocus = false;
    connect(this, &QRadioButton::clicked, this, [this](bool) { Q_EMIT Click(); });
}

void RQ2OptionButton::setValue(bool ticked) {
    // Qt keeps one button of a group chosen; the program may clear them all.
    const bool exclusive = autoExclusive();
    if (!ticked) setAutoExclusive(false);
    setChecked(ticked);
    setAutoExclusive(exclusive);
    Q_EMIT Click();
}

void RQ2OptionButton::setAlignment(int alignment) {
    setLayoutDirection(alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}
