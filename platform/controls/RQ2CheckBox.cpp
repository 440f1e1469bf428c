#include "platform/controls/RQ2CheckBox.h"

RQ2CheckBox::RQ2CheckBox(QWidget* parent) : RQ2CheckBox(QString(), parent) {}

RQ2CheckBox::RQ2CheckBox(const QString& caption, QWidget* parent) : RQField(caption, parent) {
    m_look.onLost = [this] { Q_EMIT LostFocus(); };
    m_look.highlightOnFocus = false;
    connect(this, &QCheckBox::clicked, this, [this](bool) { Q_EMIT Click(); });
}

void RQ2CheckBox::setValue(bool ticked) {
    setChecked(ticked);
    Q_EMIT Click();
}

void RQ2CheckBox::setAlignment(int alignment) {
    setLayoutDirection(alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}
