#include "platform/controls/RQ2CheckBox.h"

#include "platform/controls/RQKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>

RQ2CheckBox::RQ2CheckBox(QWidget* parent) : RQ2CheckBox(QString(), parent) {}

RQ2CheckBox::RQ2CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent), m_look(this) {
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

bool RQ2CheckBox::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            int code = rqkeys::vbKeyTab;
            Q_EMIT KeyDown(code, rqkeys::shiftState(key->modifiers()));
            if (code == 0) return true;
        }
    }
    return QCheckBox::event(event);
}

void RQ2CheckBox::keyPressEvent(QKeyEvent* event) {
    int code = rqkeys::keyCode(event->key());
    if (code != 0) {
        Q_EMIT KeyDown(code, rqkeys::shiftState(event->modifiers()));
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QCheckBox::keyPressEvent(event);
}

void RQ2CheckBox::focusInEvent(QFocusEvent* event) {
    QCheckBox::focusInEvent(event);
    if (m_look.enter()) Q_EMIT GotFocus();
}

void RQ2CheckBox::focusOutEvent(QFocusEvent* event) {
    QCheckBox::focusOutEvent(event);
    m_look.leave(event);
}
