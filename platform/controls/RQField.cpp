#include "platform/controls/RQField.h"

#include "platform/controls/RQKeys.h"

namespace rqfield {

bool tabKey(const QEvent* event, int& code, int& shift) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    code = rqkeys::vbKeyTab;
    shift = rqkeys::shiftState(key->modifiers());
    return true;
}

bool keyDownCode(const QKeyEvent* event, int& code, int& shift) {
    code = rqkeys::keyCode(event->key());
    if (code == 0) return false;
    shift = rqkeys::shiftState(event->modifiers());
    return true;
}

bool typesCharacter(const QKeyEvent* event) {
    const QString typed = event->text();
    const bool isChar = typed.size() == 1 && (typed[0].isPrint() || typed[0] == '\b' || typed[0] == '\r');
    return isChar && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool altCharacter(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const QString typed = event->text();
    return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !typed.isEmpty() &&
           typed[0].isPrint();
}

} // namespace rqfield
