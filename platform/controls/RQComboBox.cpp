/*
 * Combines free typing and list picking in one control with a single account of its text. Setters
 * change the base box under Quiet, then call noteText, which compares Text() with the last text
 * reported and raises Change on a difference; signals from user actions end in noteText too. Typed
 * keys, pastes and drops are put through the same mask case, disabled keys and text format before
 * they reach the editor. The settings live in members, and updateEditor hands them to the line
 * edit, so it has to run again when one of them changes or the editor is replaced.
 */
#include "platform/controls/RQComboBox.h"

#include "platform/controls/RQInputValidator.h"
#include "platform/controls/RQKeys.h"
#include "platform/controls/RQMouse.h"
#include "platform/controls/RQNumberText.h"

#include <algorithm>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

// Holds back Change and Click while the control fixes up its own state.
class RQComboBox::Quiet {
public:
    // A count rather than a flag, so the end of an inner scope does not lift an outer one's hold.
    explicit Quiet(RQComboBox* box) : m_box(box) { ++m_box->m_quiet; }
    ~Quiet() { --m_box->m_quiet; }

private:
    RQComboBox* m_box;
};

RQComboBox::RQComboBox(QWidget* parent) : RQField(parent), m_validator(new RQInputValidator(this)) {
    raiseValidate();
    m_validator->setOutsideCodePage(
        [this](const QString& characters) { rqfield::tellOutsideCodePage(this, characters); });
    // Names the texts that keep their own letters: the one last given to setText and the list's
    // entries, matched with case.
    m_validator->setKeptCase([this](const QString& t) {
        if (t.isEmpty()) return false;
        if (t == m_storedText) return true;
        for (int i = 0; i < count(); ++i)
            if (itemText(i) == t) return true;
        return false;
    });
    m_look.onLost = [this] { Q_EMIT LostFocus(); };
    setInsertPolicy(QComboBox::NoInsert);
    rqmouse::wheelOnlyWhenFocused(this);
    setComboStyle(DropdownCombo);
    // The signal also comes when the user picks the entry already chosen: Click is raised again,
    // while noteText finds the same text and stays silent.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (m_quiet) return;
        m_unlisted.clear();
        Q_EMIT Click();
        noteText();
    });
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString&) {
        if (!m_quiet) noteText();
    });
    // One edit can arrive through this signal and the one above; noteText drops the second.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString&) {
        if (!m_quiet) noteText();
    });
    // Any change to the entries, by whatever call, makes the kept texts unknown.
    const auto forgetItems = [this] { m_itemsKnown = false; };
    // The connections are to the model the box has now, not to one set later.
    QAbstractItemModel* entries = model();
    connect(entries, &QAbstractItemModel::rowsInserted, this, forgetItems);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, forgetItems);
    connect(entries, &QAbstractItemModel::rowsMoved, this, forgetItems);
    connect(entries, &QAbstractItemModel::dataChanged, this, forgetItems);
    connect(entries, &QAbstractItemModel::modelReset, this, forgetItems);
    connect(entries, &QAbstractItemModel::layoutChanged, this, forgetItems);
}

void RQComboBox::setComboStyle(int style) {
    Quiet quiet(this);
    // Read before the switch, because Text() looks in other places once the box is no longer, or
    // newly, editable.
    const QString before = Text();
    m_style = style == DropdownList ? DropdownList : DropdownCombo;
    // Guarded, as setEditable may itself have deleted the old editor by the time it is checked.
    QPointer<QLineEdit> editor = lineEdit();
    setEditable(m_style == DropdownCombo);
    // The list leaves its editor to a later deletion, which would take the
    // focus from the box if it has it by then (a window opened and focused
    // straight after it is built): the editor goes now.
    if (editor && editor != lineEdit()) delete editor.data();
    updateEditor();
    if (m_style == DropdownCombo) setEditText(before);
    m_look.refresh();
}

// Does nothing for a drop-down list, which has no editor; the settings wait in their members until
// setComboStyle makes one.
void RQComboBox::updateEditor() {
    if (QLineEdit* edit = lineEdit()) {
        m_validator->setMask(m_mask);
        m_validator->setDisabledKeys(m_disabledKeys);
        if (m_limitToList) {
            // Given as a function, so the validator reads the entries as they are when it asks and
            // need not be told of later additions.
            m_validator->setList([this] {
                QStringList texts;
                for (int i = 0; i < count(); ++i)
                    texts << itemText(i);
                return texts;
            });
        } else {
            m_validator->setList({});
        }
        edit->setValidator(m_validator);
        // Repeated calls are harmless here: installing the same filter again moves it to the front
        // and does not double it.
        edit->installEventFilter(this);
        fitEditorLength();
        if (m_autoComplete) {
            auto* completer = new QCompleter(model(), this);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setCompletionMode(QCompleter::InlineCompletion);
            setCompleter(completer);
        } else {
            // An editable QComboBox brings a completer of its own, which null takes off.
            setCompleter(nullptr);
        }
    }
}

QString RQComboBox::Text() const {
    if (isEditable()) {
        // Held to its list, a box reads an entry typed in other capitals as the entry.
        if (m_limitToList)
            if (const int found = FindItem(currentText()); found >= 0) return itemText(found);
        return currentText();
    }
    return currentIndex() >= 0 ? itemText(currentIndex()) : m_unlisted;
}

void RQComboBox::setText(const QString& text) {
    m_storedText = text;
    const int found = FindItem(text);
    // Before the text goes in, since the line edit cuts what passes its limit.
    fitEditorLength(text.size());
    {
        Quiet quiet(this);
        if (found >= 0) {
            m_unlisted.clear();
            setCurrentIndex(found);
        } else {
            // Goes before setEditText, because dropping the chosen entry also empties the editor.
            setCurrentIndex(-1);
            if (isEditable()) {
                setEditText(text);
            } else {
                // A drop-down list has nowhere to hold a text of its own: Text() reads it from
                // here, and the placeholder shows it.
                m_unlisted = text;
                setPlaceholderText(text);
            }
        }
        if (!isEditable() && found >= 0) setPlaceholderText(QString());
    }
    // Raised once the state is settled and before Change, and again even if the entry was already
    // the chosen one.
    if (found >= 0) Q_EMIT Click();
    noteText();
}

float RQComboBox::NumericValue() const {
    return float(rqnumbertext::parseNumber(Text()));
}

void RQComboBox::setNumericValue(double value) {
    // Narrowed first, so the zero test and the text see the same value: 1e-50 becomes 0 and can
    // show as blank.
    const float single = float(value);
    if (single == 0 && m_formatZeroAsBlank)
        setText(QString());
    else
        setText(rqnumbertext::formatNumber(single,
                                           rqnumbertext::isNumberPattern(m_format) ? m_format : QString()));
}

void RQComboBox::setListIndex(int index) {
    // With three entries, 3 and -5 both become -1, which chooses nothing; Click is still raised.
    if (index < -1 || index >= count()) index = -1;
    {
        Quiet quiet(this);
        m_unlisted.clear();
        if (!isEditable()) setPlaceholderText(QString());
        setCurrentIndex(index);
        // Needed when the index was -1 already: setCurrentIndex then changes nothing and would
        // leave the typed text standing.
        if (isEditable() && index == -1) setEditText(QString());
    }
    Q_EMIT Click();
    noteText();
}

void RQComboBox::setList(int index, const QString& text) {
    if (index < 0 || index >= count()) return;
    Quiet quiet(this);
    fitEditorLength(text.size());
    setItemText(index, text);
}

void RQComboBox::fitEditorLength(qsizetype shown) {
    QLineEdit* edit = lineEdit();
    if (!edit) return;
    // A stored value longer than may be typed (a mark from a file), set or
    // chosen from the list, is shown whole, not as the start of another one.
    qsizetype length = m_maxLength == 0 ? 32767 : m_maxLength;
    length = std::max(length, shown);
    for (int i = 0; i < count(); ++i)
        length = std::max(length, itemText(i).size());
    edit->setMaxLength(int(std::min<qsizetype>(length, 32767)));
}

// QComboBox chooses the first entry put into an empty list. This undoes it and gives the editor
// back the text that the choice overwrote. The caller holds a Quiet, so neither step is reported.
void RQComboBox::keepNothingChosen(int indexBefore, const QString& textBefore) {
    // A list never picks an entry by itself.
    if (indexBefore == -1 && currentIndex() != -1) {
        setCurrentIndex(-1);
        if (isEditable()) setEditText(textBefore);
    }
}

void RQComboBox::Clear() {
    {
        Quiet quiet(this);
        m_unlisted.clear();
        if (!isEditable()) setPlaceholderText(QString());
        clear();
        if (isEditable()) setEditText(QString());
    }
    // After the Quiet has ended, so Change is raised if there was a text to lose.
    noteText();
}

void RQComboBox::AddItem(const QString& text, int index) {
    Quiet quiet(this);
    const int before = currentIndex();
    const QString textBefore = isEditable() ? currentText() : QString();
    // An index out of range appends; one equal to the count also lands at the end, through
    // insertItem.
    if (index < 0 || index > count())
        addItem(text);
    else
        insertItem(index, text);
    fitEditorLength();
    keepNothingChosen(before, textBefore);
}

void RQComboBox::AddItems(const QStringList& texts) {
    Quiet quiet(this);
    const int before = currentIndex();
    const QString textBefore = isEditable() ? currentText() : QString();
    addItems(texts);
    fitEditorLength();
    keepNothingChosen(before, textBefore);
}

void RQComboBox::setItems(const QStringList& texts) {
    // The order counts in the comparison: the same texts in another order rebuild the list.
    if (!m_itemsKnown || m_items != texts) {
        Clear();
        AddItems(texts);
        // Set after AddItems, because the model's signals during Clear and AddItems have just
        // marked the texts as unknown.
        m_items = texts;
        m_itemsKnown = true;
        return;
    }
    // What Clear leaves, but for the entries themselves.
    {
        Quiet quiet(this);
        m_unlisted.clear();
        if (!isEditable()) setPlaceholderText(QString());
        setCurrentIndex(-1);
        if (isEditable()) setEditText(QString());
    }
    noteText();
}

void RQComboBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) return;
    {
        Quiet quiet(this);
        // Asked before the removal, after which the index may already stand on a neighbour.
        const bool wasChosen = index == currentIndex();
        const QString textBefore = isEditable() ? currentText() : QString();
        removeItem(index);
        if (wasChosen) {
            // QComboBox would go on to a neighbouring entry. Nothing is chosen instead, and a
            // combo keeps its text, so there noteText finds no change.
            setCurrentIndex(-1);
            if (isEditable()) setEditText(textBefore);
        }
    }
    noteText();
}

int RQComboBox::FindItem(const QString& text) const {
    // An exact match anywhere wins over an earlier one that differs in case: in a list of "b" and
    // "B", looking for "B" gives 1, not 0.
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == text) return i;
    for (int i = 0; i < count(); ++i)
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void RQComboBox::setLimitToList(bool on) {
    m_limitToList = on;
    updateEditor();
}

void RQComboBox::setAutoComplete(bool on) {
    m_autoComplete = on;
    updateEditor();
}

void RQComboBox::setInputMask(const QString& mask) {
    m_mask = RQInputMask(mask);
    updateEditor();
}

void RQComboBox::setMaxLength(int length) {
    // Zero stands for no limit, and a negative length is taken as that.
    m_maxLength = length < 0 ? 0 : length;
    updateEditor();
}

void RQComboBox::setDisabledKeys(const QString& keys) {
    m_disabledKeys = keys;
    updateEditor();
}

void RQComboBox::noteText() {
    const QString now = Text();
    if (now == m_lastText) return;
    // Stored before the signal, so a handler that sets the text again is compared with the current
    // text, and the same text set twice ends there.
    m_lastText = now;
    Q_EMIT Change();
}

std::optional<QString> RQComboBox::enteredText(const QString& clip) {
    std::optional<QString> text = pasteText(clip, m_mask.isNumeric(), m_disabledKeys);
    // The mask's case comes before the format, so a text format has the last word. Number patterns
    // are left out, as they are for typed keys.
    if (text) *text = rqfield::inMaskCase(*text, m_mask, m_disabledKeys);
    if (text && !m_format.isEmpty() && !rqnumbertext::isNumberPattern(m_format))
        text = rqnumbertext::formatText(*text, m_format);
    return text;
}

const QString& RQComboBox::refusedText() const {
    return m_limitToList        ? rqfield::notListedText()
           : m_mask.isNumeric() ? rqfield::notANumberText()
                                : rqfield::notTakenText();
}

void RQComboBox::pasteChecked(QClipboard::Mode mode) {
    QLineEdit* edit = lineEdit();
    if (!edit) return;
    if (const std::optional<QString> text = enteredText(QGuiApplication::clipboard()->text(mode)))
        rqfield::insertWhole(edit, *text, m_maxLength, this, refusedText());
}

void RQComboBox::showPopup() {
    // The filter goes on at the first opening and stays for later ones.
    if (!m_watchingList) {
        view()->viewport()->installEventFilter(this);
        m_watchingList = true;
    }
    QComboBox::showPopup();
}

bool RQComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view()->viewport()) {
        // An entry picked with the mouse closes the list: the second press of a
        // double click on it would land on the field or box the list covered.
        if (event->type() == QEvent::MouseButtonPress) {
            m_listPressedAt = static_cast<QMouseEvent*>(event)->timestamp();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Zero means no press was seen in the list, as when the button went down on the box
            // and was dragged to an entry; the release then gives the time.
            const quint64 at = m_listPressedAt != 0 ? m_listPressedAt : mouse->timestamp();
            m_listPressedAt = 0;
            if (mouse->button() == Qt::LeftButton)
                rqmouse::swallowSecondPress(this, at, view()->window()->geometry());
        }
        // The list still gets the event, which it needs to choose the entry.
        return false;
    }
    QLineEdit* edit = lineEdit();
    if (!edit || watched != edit) return RQField::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu) {
        const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
        rqfield::contextMenuPastingThrough(edit, [this] { pasteChecked(); })->popup(at);
        return true;
    }
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // Left to the line edit, which shows where the text would land; the drop itself is handled
        // below.
        if (rqfield::dropsText(static_cast<QDropEvent*>(event)->mimeData())) return false;
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        dropChecked(
            edit, static_cast<QDropEvent*>(event), [this](const QString& text) { return enteredText(text); },
            m_maxLength, refusedText());
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // The middle button pastes the selection where the desktop has one.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
            edit->rect().contains(mouse->position().toPoint())) {
            // Otherwise insertWhole would replace the selected text instead of adding at the
            // caret.
            edit->deselect();
            pasteChecked(QClipboard::Selection);
            // Kept from the line edit, which would paste a second time by itself.
            return true;
        }
    }
    return RQField::eventFilter(watched, event);
}

void RQComboBox::keyPressEvent(QKeyEvent* event) {
    // A letter is typed in the mask's case before KeyPress sees it, as in a
    // text box: "b" typed alone matched a mark "b" of the list, which keeps
    // its letters, and stayed small.
    if (rqfield::retypedInMaskCase(event, m_mask, m_disabledKeys, [this](QKeyEvent* e) { keyPressEvent(e); }))
        return;
    if (keyDownSwallows(event)) return;
    if (event->matches(QKeySequence::Paste) && lineEdit()) {
        event->accept();
        pasteChecked();
        return;
    }
    // Ignored, so that the key can go on to the parents.
    if (rqfield::unclaimedAltKey(event)) {
        event->ignore();
        return;
    }
    const std::optional<QString> text = keyPressText(event, m_disabledKeys);
    if (!text) {
        // A refused key is used up here; left unaccepted it would be offered to the parent.
        event->accept();
        return;
    }
    QString typed = *text;
    if (rqfield::typesCharacter(event) && typed[0].isPrint() && !m_format.isEmpty() &&
        !rqnumbertext::isNumberPattern(m_format))
        typed = rqnumbertext::formatText(typed, m_format);
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !view()->isVisible()) {
        passReturn(event, m_enableReturn);
        return;
    }
    // The event still carries the old character, so the changed one has to be entered in its
    // place.
    if (typed != event->text()) {
        typeInstead(event, event->key(), typed);
        return;
    }
    startAfreshIfRefused(typed);
    QComboBox::keyPressEvent(event);
}

void RQComboBox::startAfreshIfRefused(const QString& typed) {
    // Held to its list, a box whose entry the key cannot extend takes the key
    // as the start of another entry: "2" typed over "145" begins "205".
    QLineEdit* edit = lineEdit();
    if (!edit || !m_limitToList || typed.size() != 1 || !typed[0].isPrint()) return;
    // A trial copy of what the key would make, with the selection replaced or the character put in
    // at the caret. The validator may rewrite the copies it is given without touching the editor.
    QString after = edit->text();
    const int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    after.replace(from, edit->selectedText().size(), typed);
    int pos = from + 1;
    if (m_validator->validate(after, pos) != QValidator::Invalid) return;
    QString alone = typed;
    pos = 1;
    // Selecting everything makes the key, passed on next by keyPressEvent, replace the entry:
    // "1452" fits nothing, but "2" alone can begin "205". If the key cannot begin an entry either,
    // the editor stays as it was.
    if (m_validator->validate(alone, pos) != QValidator::Invalid) edit->selectAll();
}
