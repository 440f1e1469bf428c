#include "platform/controls/RQ2OptionButton.h"

#include "platform/controls/RQKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>

RQ2OptionButton::RQ2OptionButton(QWidget* parent) : RQ2OptionButton(QString(), parent) {}

RQ2OptionButton::RQ2OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent), m_look(this) {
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

bool RQ2OptionButton::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            int code = rqkeys::vbKeyTab;
            Q_EMIT KeyDown(code, rqkeys::shiftState(key->modifiers()));
            if (code == 0) return true;
        }
    }
    return QRadioButton::event(event);
}

void RQ2OptionButton::keyPressEvent(QKeyEvent* event) {
    int code = rqkeys::keyCode(event->key());
    if (code != 0) {
        Q_EMIT KeyDown(code, rqkeys::shiftState(event->modifiers()));
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QRadioButton::keyPressEvent(event);
}

void RQ2OptionButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    if (m_look.enter()) Q_EMIT GotFocus();
}

void RQ2OptionButton::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    m_look.leave(event);
}
