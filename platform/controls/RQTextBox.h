#pragma once
#include "platform/controls/RQField.h"
#include "platform/controls/RQInputMask.h"

#include <functional>
#include <QClipboard>
#include <QLineEdit>

class RQInputValidator;

// The in-house text box: a line edit with a numeric value, a display format,
// an input mask, a length limit, refused characters, a help text for the help
// line and the focus colour. Events are signals; Change is raised whenever the
// text changes, by the user or by the program.
class RQTextBox : public RQField<QLineEdit, RQTextBox> {
    Q_OBJECT
public:
    explicit RQTextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }

    // The number the box holds (single precision); an empty box reads 0.
    float NumericValue() const;
    // Shows the value through Format (blank for 0 with FormatZeroAsBlank).
    void setNumericValue(double value);
    // On: the box holds a number, shown through Format whenever it has no focus,
    // and a leading "-" may be typed.
    bool NumericFormat() const { return m_numericFormat; }
    void setNumericFormat(bool on);
    // Off: a number box takes no leading "-" (on by default).
    bool SignAllowed() const { return m_signAllowed; }
    void setSignAllowed(bool on);
    // A number picture ("0", "0.000", "#") or a text picture (">&&&&&&").
    QString Format() const { return m_format; }
    void setFormat(const QString& format);
    bool FormatZeroAsBlank() const { return m_formatZeroAsBlank; }
    void setFormatZeroAsBlank(bool on);
    QString InputMask() const { return m_mask.mask(); }
    void setInputMask(const QString& mask);
    // 0: no limit.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    // Puts a stored value in whole, even one longer than may be typed: a field
    // that cut it would write it back cut when its dialog is merely confirmed.
    void setStoredText(const QString& text);
    // Characters refused while typing.
    QString DisabledKeys() const { return m_disabledKeys; }
    void setDisabledKeys(const QString& keys);
    // On: Return moves on to the next field. Off: Return is left to the
    // window (its default button, or a grid that floats this box).
    bool EnableReturn() const { return m_enableReturn; }
    void setEnableReturn(bool on) { m_enableReturn = on; }
    // 1 normally; 3 while the partner box of a pair has the focus, which this
    // box then shows in the focus colour too.
    int FocusBy() const { return m_look.focusBy; }
    void setFocusBy(int value);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }
    // 0 left, 1 right, 2 centred.
    int Alignment() const;
    void setAlignment(int alignment);
    // 0 no border, 1 single line.
    void setBorderStyle(int style) { setFrame(style != 0); }

    // Off: taking the focus does not make the field that had it validate.
    using RQField::CausesValidation;
    using RQField::setCausesValidation;

    // Shows the text through Format, as when the box loses the focus.
    void applyFormat();
    // Called with the characters of a refused edit that Windows-1252 cannot hold (the
    // system's files could only keep them as "?"); by default the box says so beside itself.
    void setOutsideCodePage(std::function<void(const QString& characters)> notice);
    // Pastes the clipboard's text as typing would enter it, whole or not at all
    // (Ctrl+V, Shift+Insert and the context menu's Paste come here).
    void pasteChecked(QClipboard::Mode mode = QClipboard::Clipboard);
    // Shown on the help line when a decimal mark is typed into a box whose mask
    // takes whole numbers only.
    static QString WholeNumbersOnly() {
        return QStringLiteral("Whole numbers only: a decimal mark cannot be typed here");
    }

Q_SIGNALS:
    void Change();
    void GotFocus();
    void LostFocus();
    // The field is about to let the focus go; set Cancel to keep it here.
    void Validate(bool& Cancel);
    // The typed character's code; set it to 0 to drop the character, or to
    // another code to type that one instead.
    void KeyPress(int& keyAscii);
    // Key code and shift state (see RQKeys.h); set the code to 0 to swallow the key.
    void KeyDown(int& keyCode, int shift);
    void KeyUp(int& keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Text from the clipboard or a drop as typing would enter it; nullopt when refused.
    std::optional<QString> enteredText(const QString& clip);
    // What a paste or a drop its rules refuse is said to be.
    const QString& refusedText() const;
    // A decimal key that is to type the locale's mark instead: the keypad's in a
    // number box, "," or "." where the mask takes decimals.
    bool typesOtherDecimal(const QKeyEvent* event) const;
    void updateValidator();
    void onTextChanged(const QString& text);

    RQInputMask m_mask;
    RQInputValidator* m_validator;
    // The text last given by setStoredText, kept in its own letters.
    QString m_storedText;
    QString m_format;
    QString m_disabledKeys;
    bool m_numericFormat = false;
    bool m_signAllowed = true;
    bool m_formatZeroAsBlank = false;
    bool m_enableReturn = true;
    int m_maxLength = 0;
    bool m_quietReformat = false;
};
