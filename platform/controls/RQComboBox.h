#pragma once
#include "platform/controls/RQField.h"
#include "platform/controls/RQInputMask.h"

#include <QClipboard>
#include <QComboBox>

class RQInputValidator;

// The in-house combo box, either a drop-down combo (free text with a list) or
// a drop-down list (pick only). Click is raised when a list entry is chosen,
// by the user or by the program setting ListIndex or a listed Text; Change
// whenever the text changes, however it happens. Adding to the list never
// chooses an entry by itself: a new or cleared list has ListIndex -1.
class RQComboBox : public RQField<QComboBox, RQComboBox> {
    Q_OBJECT
public:
    enum Styles { DropdownCombo = 0, DropdownList = 2 };

    explicit RQComboBox(QWidget* parent = nullptr);

    int ComboStyle() const { return m_style; }
    void setComboStyle(int style);

    // The typed text, or the chosen entry's text. Setting it chooses the entry
    // with that text (compared without case) when there is one; a drop-down
    // list given an unlisted text shows it with nothing chosen.
    QString Text() const;
    void setText(const QString& text);
    float NumericValue() const;
    void setNumericValue(double value);

    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    void setList(int index, const QString& text);

    void Clear();
    void AddItem(const QString& text, int index = -1);
    void AddItems(const QStringList& texts);
    void RemoveItem(int index);
    // The list made exactly these texts with nothing chosen, as Clear and then
    // AddItems leave it. A list that already holds them keeps its entries, so
    // showing a long list again costs no rebuilding.
    void setItems(const QStringList& texts);
    // The 0-based index of the entry with this text (compared without case), or -1.
    int FindItem(const QString& text) const;

    // Only listed texts can be entered (drop-down combo).
    bool LimitToList() const { return m_limitToList; }
    void setLimitToList(bool on);
    // Typing completes the text from the list (drop-down combo).
    bool AutoComplete() const { return m_autoComplete; }
    void setAutoComplete(bool on);
    QString InputMask() const { return m_mask.mask(); }
    void setInputMask(const QString& mask);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    QString DisabledKeys() const { return m_disabledKeys; }
    void setDisabledKeys(const QString& keys);
    // A text picture (">") applied to typed text.
    QString Format() const { return m_format; }
    void setFormat(const QString& format) { m_format = format; }
    bool FormatZeroAsBlank() const { return m_formatZeroAsBlank; }
    void setFormatZeroAsBlank(bool on) { m_formatZeroAsBlank = on; }
    bool EnableReturn() const { return m_enableReturn; }
    void setEnableReturn(bool on) { m_enableReturn = on; }

    // Off: taking the focus does not make the field that had it validate.
    using RQField::CausesValidation;
    using RQField::setCausesValidation;

    // Pastes the clipboard's text as typing would enter it, whole or not at all
    // (Ctrl+V, Shift+Insert and the editor's context menu come here).
    void pasteChecked(QClipboard::Mode mode = QClipboard::Clipboard);

    void showPopup() override;

Q_SIGNALS:
    void Click();
    void Change();
    void GotFocus();
    void LostFocus();
    // The field is about to let the focus go; set Cancel to keep it here.
    void Validate(bool& Cancel);
    void KeyPress(int& keyAscii);
    void KeyDown(int& keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Quiet;
    // Text from the clipboard or a drop as typing would enter it; nullopt when refused.
    std::optional<QString> enteredText(const QString& clip);
    // What a paste or a drop its rules refuse is said to be.
    const QString& refusedText() const;
    void startAfreshIfRefused(const QString& typed);
    void noteText();
    // The editor takes the typing limit, or the longest text it may be given.
    void fitEditorLength(qsizetype shown = 0);
    void updateEditor();
    void keepNothingChosen(int indexBefore, const QString& textBefore);

    RQInputMask m_mask;
    RQInputValidator* m_validator;
    // The text last given by setText, kept in its own letters as the list's are.
    QString m_storedText;
    int m_style = DropdownCombo;
    QString m_unlisted;
    QString m_lastText;
    QString m_format;
    QString m_disabledKeys;
    int m_maxLength = 0;
    bool m_limitToList = false;
    bool m_autoComplete = false;
    bool m_formatZeroAsBlank = false;
    bool m_enableReturn = true;
    int m_quiet = 0;
    // The texts setItems last listed, while the list still holds just them.
    QStringList m_items;
    bool m_itemsKnown = false;
    bool m_watchingList = false;
    quint64 m_listPressedAt = 0;
};
