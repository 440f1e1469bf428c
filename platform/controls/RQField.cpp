/*
 * Gives the fields shared handling of keys, pastes, drops and focus changes. Pasted and dropped
 * text meets in insertWhole, which checks the length and then the validator before it touches the
 * line edit, so the text goes in whole or not at all. A refusal on either ground is explained by
 * tellBeside, in a tooltip under the field. dropWhole adds the moving of the caret, and puts it
 * back when the insertion fails.
 */
#include "platform/controls/RQField.h"

#include "platform/controls/RQInputMask.h"
#include "platform/controls/RQKeys.h"
#include "platform/vb/Win1252.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

namespace rqfield {

bool tabKey(const QEvent* event, int& code, int& shift) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Qt reports Shift+Tab as Backtab; both give the same code, and the shift state tells them
    // apart.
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
    // One UTF-16 unit exactly: a character made of a surrogate pair does not count, while
    // Backspace and Return do.
    const bool isChar = typed.size() == 1 && (typed[0].isPrint() || typed[0] == '\b' || typed[0] == '\r');
    return isChar && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool retypedInMaskCase(QKeyEvent* event, const RQInputMask& mask, const QString& disabledKeys,
                       const std::function<void(QKeyEvent*)>& press) {
    if (!typesCharacter(event) || !event->text()[0].isLetter() || disabledKeys.contains(event->text()[0]))
        return false;
    const QString cased = mask.applyCase(event->text());
    // This ends the recursion: press comes back here with the changed letter, which applyCase must
    // leave as it is.
    if (cased == event->text()) return false;
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), cased, event->isAutoRepeat(),
                    ushort(event->count()));
    press(&typed);
    // Copied back, since Qt looks at the original event to decide whether a parent is offered the
    // key.
    event->setAccepted(typed.isAccepted());
    return true;
}

QString inMaskCase(const QString& text, const RQInputMask& mask, const QString& disabledKeys) {
    QString cased;
    cased.reserve(text.size());
    // Letter by letter, so that a disabled letter keeps its case, as it does in retypedInMaskCase.
    for (const QChar c : text)
        cased += c.isLetter() && !disabledKeys.contains(c) ? mask.applyCase(QString(c)) : QString(c);
    return cased;
}

bool unclaimedAltKey(const QKeyEvent* event) {
    const QString typed = event->text();
    // Alt without Ctrl, because AltGr can arrive as both together and types characters.
    return (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier &&
           !typed.isEmpty() && typed[0].isPrint();
}

std::optional<QString> pastedValue(QString clip, bool number) {
    // Line ends at the end are dropped, so "12" copied with its line break is taken; a break or
    // tab left inside refuses the whole text. Numbers are trimmed before that check, so a tab
    // around one does no harm.
    while (clip.endsWith(u'\n') || clip.endsWith(u'\r'))
        clip.chop(1);
    if (number) clip = clip.trimmed();
    // Composed, so that KeyPress and the length see the letters the field will hold.
    clip = clip.normalized(QString::NormalizationForm_C);
    for (const QChar c : clip)
        if (c.category() == QChar::Other_Control) return std::nullopt;
    return clip;
}

QString tooLongText(int maxLength) {
    return QStringLiteral("The copied text does not fit: this field takes at most %1 characters.")
        .arg(maxLength);
}

bool insertWhole(QLineEdit* edit, const QString& text, int maxLength, QWidget* field,
                 const QString& refused) {
    if (edit->isReadOnly()) return false;
    const QString before = edit->text();
    // What stays once the selection is replaced: "ABCDE" with two letters selected keeps 3, so a
    // limit of 5 leaves room for 2.
    const qsizetype kept = before.size() - edit->selectedText().size();
    if (maxLength > 0 && kept + text.size() > maxLength) {
        tellBeside(field, tooLongText(maxLength));
        return false;
    }
    // The validator's answer first: the line edit would drop a refused paste without a word.
    if (const QValidator* validator = edit->validator()) {
        // Builds the text as the insertion would leave it, with the caret behind the new part.
        const int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        QString after = before;
        after.replace(from, before.size() - kept, text);
        int pos = from + int(text.size());
        if (validator->validate(after, pos) == QValidator::Invalid) {
            // Characters the files cannot hold the validator has named itself.
            if (vb::isWin1252(text)) tellBeside(field, refused);
            return false;
        }
    }
    edit->insert(text);
    // The text is compared because the line edit may still take nothing. Inserting nothing where
    // nothing is selected counts as done.
    return edit->text() != before || (text.isEmpty() && kept == before.size());
}

namespace {
// The caret and selection as they were taken before the text was touched: a
// selection made backwards keeps the caret at its start.
void putCaretBack(QLineEdit* edit, int cursor, int start, int length) {
    // A start of -1 means there was no selection. A negative length leaves the caret at the front:
    // start 2 and length 3 become setSelection(5, -3).
    if (start < 0)
        edit->setCursorPosition(cursor);
    else if (cursor == start)
        edit->setSelection(start + length, -length);
    else
        edit->setSelection(start, length);
}
} // namespace

void forgetEdits(QLineEdit* edit) {
    if (!edit) return;
    // The text stays the same, so listeners to the editor are not to hear of an edit.
    const QSignalBlocker quiet(edit);
    // Taken now because setText clears the mark.
    const bool modified = edit->isModified();
    const int cursor = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int length = edit->selectionLength();
    // Setting the text starts the line edit's history afresh.
    edit->setText(edit->text());
    putCaretBack(edit, cursor, start, length);
    edit->setModified(modified);
}

namespace {
// A popup is a window of its own, which isAncestorOf does not look into.
bool heldBy(const QWidget* w, const QWidget* field) {
    for (; w; w = w->parentWidget())
        if (w == field) return true;
    return false;
}
} // namespace

bool leftForOtherWork(const QWidget* field, const QFocusEvent* event) {
    // A menu or list opened from the field does not count as leaving it.
    if (heldBy(QApplication::activePopupWidget(), field)) return false;
    if (event->reason() != Qt::ActiveWindowFocusReason) return true;
    // Another program's window, none for a moment, or the field's own menu closing.
    const QWidget* active = QApplication::activeWindow();
    // With a change of window, the field is left only for another window of this program that does
    // not itself belong to the field.
    return active && active != field->window() && !heldBy(active, field);
}

QMenu* contextMenuPastingThrough(QLineEdit* edit, const std::function<void()>& paste) {
    QMenu* menu = edit->createStandardContextMenu();
    // The menu's entries carry no names of their own: Paste is known by its caption.
    for (QAction* action : menu->actions()) {
        // The caption may carry its shortcut after a tab, so only the part before it is compared,
        // in the line edit's own translation.
        if (action->text().section(u'\t', 0, 0) != QLineEdit::tr("&Paste")) continue;
        // The line edit's own paste is taken off, or it would run beside the given one.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, edit, paste);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

bool dropsText(const QMimeData* data) {
    // Dragged files can offer their locations as text as well, so data with URLs is turned down.
    return data && data->hasText() && !data->hasUrls();
}

bool dropWhole(QLineEdit* edit, const QPoint& at, const QString& text, int maxLength, QWidget* field,
               const QString& refused) {
    // Taken before the caret moves, which also drops the selection: the text is added at the drop
    // point and replaces nothing.
    const int cursor = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int length = int(edit->selectedText().size());
    edit->setCursorPosition(edit->cursorPositionAt(at));
    if (insertWhole(edit, text, maxLength, field, refused)) return true;
    putCaretBack(edit, cursor, start, length);
    return false;
}

QString outsideCodePageText(const QString& characters) {
    QStringList each;
    // Goes by code point, so a surrogate pair is named as one character.
    for (const char32_t c : characters.toUcs4())
        each << QString::fromUcs4(&c, 1);
    return QStringLiteral("%1 cannot be typed here: the program's files keep Windows-1252 characters only.")
        .arg(each.join(QStringLiteral(", ")));
}

void tellBeside(QWidget* field, const QString& text) {
    if (!field || text.isEmpty()) return;
    QWidget* focus = QApplication::focusWidget();
    // Speaks up only while the focus is in the field or inside it.
    if (!focus || (focus != field && !field->isAncestorOf(focus))) return;
    // After the refused edit, not inside it.
    QTimer::singleShot(0, field, [field = QPointer<QWidget>(field), text] {
        // The field may be hidden or gone by the time the timer fires.
        if (field && field->isVisible())
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text, field);
    });
}

void tellOutsideCodePage(QWidget* field, const QString& characters) {
    if (!characters.isEmpty()) tellBeside(field, outsideCodePageText(characters));
}

} // namespace rqfield
