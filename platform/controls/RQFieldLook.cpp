#include "platform/controls/RQFieldLook.h"

#include "platform/controls/RQColors.h"
#include "platform/controls/RQField.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <utility>

namespace {
RQFieldLook* g_focusField = nullptr;

QLineEdit* editOf(QWidget* owner) {
    if (auto* edit = qobject_cast<QLineEdit*>(owner)) return edit;
    if (auto* list = qobject_cast<QComboBox*>(owner)) return list->lineEdit();
    return nullptr;
}
} // namespace

RQFieldLook::RQFieldLook(QWidget* owner) : m_owner(owner) {}

RQFieldLook::~RQFieldLook() {
    if (g_focusField == this) g_focusField = nullptr;
}

void RQFieldLook::setBackColor(const QColor& colour) {
    m_backColor = colour;
    refresh();
}

QColor RQFieldLook::backColor() const {
    return m_backColor.value_or(rqcolors::windowBackground());
}

QColor RQFieldLook::foreColor() const {
    return m_foreColor.value_or(rqcolors::fromVb(rqcolors::WindowText));
}

void RQFieldLook::setForeColor(const QColor& colour) {
    m_foreColor = colour;
    refresh();
}

void RQFieldLook::setHelpText(const QString& text) {
    helpText = text;
    if (g_focusField == this && helpLine) helpLine->showHelp(text, m_owner);
}

bool RQFieldLook::enter() {
    if (g_focusField == this) {
        m_holding = false;
        return false;
    }
    if (g_focusField && g_focusField->m_holding) return false; // the focus is on its way back
    if (g_focusField) g_focusField->letGo();
    g_focusField = this;
    if (highlightOnFocus) m_backColor = rqcolors::focusBack();
    refresh();
    // The window system can activate a dialog once it has closed; a field of
    // a window no longer shown has nothing to tell the user.
    if (helpLine && m_owner->isVisible()) {
        helpLine->showHelp(helpText, m_owner);
    } else if (helpLine) {
        // A window being opened gives its first field the focus before it is
        // shown: the help follows once it is, if the field still has the focus.
        QTimer::singleShot(0, m_owner, [this] {
            if (g_focusField == this && helpLine && m_owner->isVisible())
                helpLine->showHelp(helpText, m_owner);
        });
    }
    return true;
}

bool RQFieldLook::hasFieldFocus() const {
    return g_focusField == this;
}

void RQFieldLook::leave(const QFocusEvent* event) {
    if (g_focusField != this) return;
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    // A list dropped down hands the focus on to its own view: the field keeps it.
    if (QApplication::activePopupWidget()) return;
    // A focus-out that arrives after a handler of the same move gave the focus
    // straight back (the grid's editor of a new row): nothing was left.
    if (m_owner->hasFocus()) return;
    const QWidget* next = QApplication::focusWidget();
    const QVariant causes = next ? next->property("CausesValidation") : QVariant();
    const bool validate = onValidate && !(causes.isValid() && !causes.toBool());
    if (validate && onValidate()) {
        m_holding = true;
        QTimer::singleShot(0, m_owner, [this] {
            if (!m_holding) return;
            if (m_owner->isVisible() && m_owner->isEnabled()) {
                m_owner->setFocus(Qt::OtherFocusReason);
            } else {
                m_holding = false;
                letGo();
            }
        });
        return;
    }
    letGo();
}

void RQFieldLook::keepSelection() {
    const QLineEdit* edit = editOf(m_owner);
    if (!edit) return;
    m_kept =
        KeptSelection{edit->text(), edit->selectionStart(), edit->selectionLength(), edit->cursorPosition()};
}

void RQFieldLook::restoreSelection(const QFocusEvent* event) {
    const std::optional<KeptSelection> kept = std::exchange(m_kept, std::nullopt);
    // Tab and an access key select the whole text, a click places the caret.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::MouseFocusReason:
        return;
    default:
        break;
    }
    QLineEdit* edit = editOf(m_owner);
    if (!edit || !kept || kept->start < 0) return;
    // The program changed the text or placed the caret meanwhile: that stands.
    if (edit->text() != kept->text || edit->hasSelectedText() || edit->cursorPosition() != kept->cursor)
        return;
    if (kept->cursor == kept->start)
        edit->setSelection(kept->start + kept->length, -kept->length);
    else
        edit->setSelection(kept->start, kept->length);
}

void RQFieldLook::forgetEdits() {
    // Its Validate refused the text and the focus is on its way back: the user
    // is sent back to mend what was typed, which Undo may take back.
    if (m_holding) return;
    rqfield::forgetEdits(editOf(m_owner));
}

void RQFieldLook::letGo() {
    g_focusField = nullptr;
    forgetEdits();
    m_holding = false;
    if (highlightOnFocus) m_backColor.reset();
    refresh();
    if (helpLine) helpLine->clearHelp();
    if (onLost) onLost();
}

void RQFieldLook::refresh() {
    // Setting the palette below raises the palette change that calls here.
    if (m_refreshing) return;
    m_refreshing = true;
    const QColor shown = (focusBy == 3 && highlightOnFocus) ? rqcolors::focusBack() : backColor();
    QPalette p = m_owner->palette();
    p.setColor(QPalette::Base, shown);
    p.setColor(QPalette::Button, shown);
    const QColor text = rqcolors::readableOn(foreColor(), shown);
    const QColor buttonText =
        rqcolors::readableOn(m_foreColor.value_or(rqcolors::fromVb(rqcolors::ButtonText)), shown);
    if (m_foreColor) {
        // A colour the form gave is the caption's too, greyed or not.
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(role, *m_foreColor);
    }
    // A greyed field keeps the style's grey.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, buttonText);
    }
    m_owner->setPalette(p);
    m_refreshing = false;
}
