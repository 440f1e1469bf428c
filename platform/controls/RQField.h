#pragma once
#include "platform/controls/RQFieldLook.h"

#include <functional>
#include <optional>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QVariant>

class QMenu;
class RQInputMask;

namespace rqfield {
// Tab and Shift+Tab never reach keyPressEvent, yet a grid floating a field still
// wants them as KeyDown: true with the key code and shift state when event is one.
bool tabKey(const QEvent* event, int& code, int& shift);
// True with the key code and shift state when the key has a KeyDown code.
bool keyDownCode(const QKeyEvent* event, int& code, int& shift);
// True when the key types a character KeyPress sees: a printable one,
// Backspace or Return, without Ctrl or Alt.
bool typesCharacter(const QKeyEvent* event);
// A letter typed where the mask sets its case (one the field refuses, in
// disabledKeys, left as typed) is pressed again in that case through press,
// before KeyPress or a list sees it; true when it was, event then accepted as
// the retyped one was.
bool retypedInMaskCase(QKeyEvent* event, const RQInputMask& mask, const QString& disabledKeys,
                       const std::function<void(QKeyEvent*)>& press);
// A pasted or dropped text, once KeyPress has taken it, in the mask's case as
// typing enters it: each letter in that case, those the field refuses (in
// disabledKeys) left as they are. A value the field keeps in its own letters
// (one its list holds, "t1") went in as copied, a mark in small letters where
// typing gives capitals. KeyPress sees the letters as copied, as a window's
// own key rule sees a key typed (a revision cell refuses a small letter).
QString inMaskCase(const QString& text, const RQInputMask& mask, const QString& disabledKeys);
// True for Alt and a printable key that no caption's access key took: the
// field types nothing for it (the line edit would insert the bare letter).
bool unclaimedAltKey(const QKeyEvent* event);
// The clipboard's text as one value for a single-line field: the line end a
// spreadsheet cell is copied with goes, and a number loses the blanks around
// it. nullopt when it is more than one value (several lines, tab-separated
// cells) or holds other control characters: the field takes none of it.
std::optional<QString> pastedValue(QString clip, bool number);
// Puts the pasted text in place of the selection, whole or not at all: a text
// past maxLength (0: none) is refused rather than cut, and so is one the
// field's validator refuses. False when the field took nothing. A text too
// long, or one the validator refuses (then as refused), is said beside field,
// when given (a refused paste looked like a dead key).
bool insertWhole(QLineEdit* edit, const QString& text, int maxLength, QWidget* field = nullptr,
                 const QString& refused = QString());
QString tooLongText(int maxLength);
inline const QString& notTakenText() {
    static const QString text = QStringLiteral(
        "The copied text cannot be entered here: it holds characters this field does not take.");
    return text;
}
inline const QString& notANumberText() {
    static const QString text =
        QStringLiteral("The copied text cannot be entered here: it is not a number this field can hold.");
    return text;
}
inline const QString& notListedText() {
    static const QString text =
        QStringLiteral("The copied text cannot be entered here: it is not one of the field's list entries.");
    return text;
}
// The edits Undo and Redo would take back or bring again are forgotten; the
// text, caret, selection and modified flag stay. Called when the focus leaves
// a field for anything but its own menu or list: a window's menu, a message or
// another field may have the program show another mark or section in it, often
// in the same words, and an undo then would bring back what was shown before.
void forgetEdits(QLineEdit* edit);
// True when the focus leaving field (event) goes to other work, after which
// the field forgets its edits: another field or button, a menu of the
// window's, another window of the program. Not for the field's own context
// menu or list, nor for another program's window.
bool leftForOtherWork(const QWidget* field, const QFocusEvent* event);
// The paste entry of edit's standard context menu runs paste instead.
QMenu* contextMenuPastingThrough(QLineEdit* edit, const std::function<void()>& paste);
// A drag a field can take: text, and no file (a file's path or address is
// nothing the user meant to type into the field).
bool dropsText(const QMimeData* data);
// Puts dropped text in at the point it is let go, whole or not at all as
// insertWhole does, and says a refusal as it does; refused, the caret and the
// selection stay as they were.
bool dropWhole(QLineEdit* edit, const QPoint& at, const QString& text, int maxLength,
               QWidget* field = nullptr, const QString& refused = QString());
// The characters text the files cannot hold, refused as the user typed,
// pasted or dropped them into field, said beside it, so the refusal is not
// taken for a dead key. Said only while the field has the focus: a text the
// program puts into it is no edit of the user's.
void tellOutsideCodePage(QWidget* field, const QString& characters);
QString outsideCodePageText(const QString& characters);
// Says text beside field, as above, while the field has the focus.
void tellBeside(QWidget* field, const QString& text);
inline const QString& notOneLineText() {
    static const QString text = QStringLiteral(
        "Only one line of text can be pasted here: the copied text holds line breaks, tabs or other "
        "control characters.");
    return text;
}
} // namespace rqfield

// What the entry controls share on top of their Qt widget: the colours, the help
// text and help line, the focus events (GotFocus, LostFocus, Validate) and KeyDown.
// Owner is the control itself and declares the signals.
template <class Base, class Owner> class RQField : public Base {
public:
    explicit RQField(QWidget* parent) : Base(parent), m_look(this) {}
    RQField(const QString& caption, QWidget* parent) : Base(caption, parent), m_look(this) {}

    QColor BackColor() const { return m_look.backColor(); }
    void setBackColor(const QColor& colour) { m_look.setBackColor(colour); }
    QColor ForeColor() const { return m_look.foreColor(); }
    void setForeColor(const QColor& colour) { m_look.setForeColor(colour); }
    // On: the field turns pale yellow while it has the focus and back to the
    // window colour when it loses it.
    bool HighlightOnFocus() const { return m_look.highlightOnFocus; }
    void setHighlightOnFocus(bool on) { m_look.highlightOnFocus = on; }
    QString HelpText() const { return m_look.helpText; }
    void setHelpText(const QString& text) { m_look.setHelpText(text); }
    RQHelpLine* HelpLine() const { return m_look.helpLine; }
    void setHelpLine(RQHelpLine* line) { m_look.helpLine = line; }

protected:
    // Off: taking the focus does not make the field that had it validate.
    // Made public by the controls that raise Validate.
    bool CausesValidation() const { return this->property("CausesValidation").toBool(); }
    void setCausesValidation(bool on) { this->setProperty("CausesValidation", on); }

    // Has the field raise Validate before it lets the focus go.
    void raiseValidate() {
        m_look.onValidate = [this] {
            bool cancel = false;
            Q_EMIT owner()->Validate(cancel);
            return cancel;
        };
        setCausesValidation(true);
    }

    // Raises KeyDown for the key; true when the handler swallowed it (code set to 0).
    bool keyDownSwallows(QKeyEvent* event) {
        int code = 0;
        int shift = 0;
        if (!rqfield::keyDownCode(event, code, shift)) return false;
        Q_EMIT owner()->KeyDown(code, shift);
        if (code != 0) return false;
        event->accept();
        return true;
    }

    // Raises KeyPress for a typed character. The text the key is to type (the
    // handler may have put another character in its place), or nullopt when
    // the handler set the code to 0 or the character is refused.
    std::optional<QString> keyPressText(const QKeyEvent* event, const QString& disabledKeys) {
        QString typed = event->text();
        if (!rqfield::typesCharacter(event)) return typed;
        int ascii = typed[0].unicode();
        Q_EMIT owner()->KeyPress(ascii);
        if (ascii == 0) return std::nullopt;
        if (ascii != typed[0].unicode()) typed = QString(QChar(ascii));
        if (typed[0].isPrint() && disabledKeys.contains(typed[0])) return std::nullopt;
        return typed;
    }

    // The text a paste enters, each character put through KeyPress and the
    // refused characters as if typed; nullopt when any of it would be refused.
    std::optional<QString> pasteText(const QString& clip, bool number, const QString& disabledKeys) {
        std::optional<QString> value = rqfield::pastedValue(clip, number);
        if (!value) {
            // Refused whole; said, or the paste would look like a dead key.
            rqfield::tellBeside(this, rqfield::notOneLineText());
            return std::nullopt;
        }
        QString typed;
        for (const QChar c : *value) {
            // Half of a character past the 16-bit codes (an emoji): no key
            // types it, and the validator refuses it by name.
            if (c.isSurrogate()) {
                typed += c;
                continue;
            }
            int ascii = c.unicode();
            Q_EMIT owner()->KeyPress(ascii);
            const QChar put{char16_t(ascii > 0 && ascii <= 0xFFFF ? ascii : 0)};
            if (!put.isPrint() || disabledKeys.contains(put)) {
                rqfield::tellBeside(this, rqfield::notTakenText());
                return std::nullopt;
            }
            typed += put;
        }
        return typed;
    }

    // Text dragged onto the field is a paste where it is let go. The field
    // takes the focus first, as a click would give it (the field left runs its
    // Validate, the help line shows this field's help, and this field's own
    // Validate runs when it is left); then the text meets entered (the paste's
    // check) and goes in whole. A refused drop is ignored, so a drag that
    // would have moved the text leaves it where it came from, and said beside
    // the field as a refused paste is (refused: the field's word for a text
    // its rules refuse).
    void dropChecked(QLineEdit* edit, QDropEvent* event,
                     const std::function<std::optional<QString>(const QString&)>& entered, int maxLength,
                     const QString& refused) {
        event->ignore();
        if (edit->isReadOnly() || !rqfield::dropsText(event->mimeData()) || !takeFocusToEdit()) return;
        const std::optional<QString> text = entered(event->mimeData()->text());
        if (!text || text->isEmpty() ||
            !rqfield::dropWhole(edit, event->position().toPoint(), *text, maxLength, this, refused))
            return;
        event->acceptProposedAction();
    }

    // The field takes the focus for an edit that came without it (a drop): true
    // unless the field that has it keeps it. A window not active takes the
    // focus when it becomes active.
    bool takeFocusToEdit() {
        if (this->hasFocus()) return true;
        if (!this->isActiveWindow()) {
            this->activateWindow();
            this->setFocus(Qt::MouseFocusReason);
            return true;
        }
        this->setFocus(Qt::MouseFocusReason);
        return this->hasFocus() && m_look.hasFieldFocus();
    }

    // Return or Enter: moves on to the next field with enableReturn, and is
    // otherwise left to the window (its default button, or a floating grid).
    void passReturn(QKeyEvent* event, bool enableReturn) {
        if (enableReturn) {
            event->accept();
            this->focusNextChild();
        } else {
            event->ignore();
        }
    }

    // Hands the widget the key as this key and text instead.
    void typeInstead(QKeyEvent* event, int key, const QString& text) {
        QKeyEvent replaced(event->type(), key, event->modifiers(), text, event->isAutoRepeat(),
                           ushort(event->count()));
        Base::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
    }

    bool event(QEvent* event) override {
        int code = 0;
        int shift = 0;
        if (rqfield::tabKey(event, code, shift)) {
            Q_EMIT owner()->KeyDown(code, shift);
            if (code == 0) return true;
        }
        const bool done = Base::event(event);
        // The desktop's colours changed: the field shows the new ones.
        if (event->type() == QEvent::PaletteChange) m_look.refresh();
        return done;
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (!keyDownSwallows(event)) Base::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override {
        Base::focusInEvent(event);
        m_look.restoreSelection(event);
        if (m_look.enter()) Q_EMIT owner()->GotFocus();
    }

    void focusOutEvent(QFocusEvent* event) override {
        m_look.keepSelection();
        Base::focusOutEvent(event);
        m_look.leave(event);
        if (rqfield::leftForOtherWork(this, event)) m_look.forgetEdits();
    }

    Owner* owner() { return static_cast<Owner*>(this); }

    RQFieldLook m_look;
};
