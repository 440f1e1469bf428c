/*
 * Puts rules and a display format around a line edit whose text is the only store of the value:
 * NumericValue parses it afresh at each call. Setters keep their rule in a member and
 * updateValidator hands the mask, refused characters and sign on to the validator. Pastes and
 * drops pass through enteredText, keys through the chain in keyPressEvent. When the focus goes,
 * applyFormat rewrites the text, and Change stays quiet if the number is still the same.
 */
#include "platform/controls/RQTextBox.h"

#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQInputValidator.h"
#include "platform/controls/RQKeys.h"
#include "platform/controls/RQNumberText.h"
#include "platform/vb/VbNumbers.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {
// QLineEdit's own default limit. A MaxLength of 0 is turned into this, since QLineEdit would take
// 0 as room for nothing.
constexpr int kNoLimit = 32767;
}

RQTextBox::RQTextBox(QWidget* parent) : RQField(parent), m_validator(new RQInputValidator(this)) {
    raiseValidate();
    // Formatted first, so that a LostFocus handler reads the text as it will stay on show.
    m_look.onLost = [this] {
        applyFormat();
        Q_EMIT LostFocus();
    };
    QLineEdit::setMaxLength(kNoLimit);
    setValidator(m_validator);
    m_validator->setOutsideCodePage(
        [this](const QString& characters) { rqfield::tellOutsideCodePage(this, characters); });
    // Holds only while the text equals the stored one entire. The empty text is left out, as
    // m_storedText is empty until something is stored.
    m_validator->setKeptCase([this](const QString& t) { return !t.isEmpty() && t == m_storedText; });
    m_look.refresh();
    connect(this, &QLineEdit::textChanged, this, &RQTextBox::onTextChanged);
}

float RQTextBox::NumericValue() const {
    // A number mask takes "." as well as the locale's mark for its point (a paste or a
    // drop brings the mark it was copied with): the value reads the point the mask took,
    // where the locale would read "1.500" as 1500.
    if (m_mask.isNumeric() && m_mask.decimalDigits() > 0 && rqkeys::decimalMark() != u'.' &&
        m_mask.accepts(text(), true)) {
        // With a comma as the locale's mark, "1,500" and "1.500" both read 1.5 here. Text that
        // cannot be parsed gives 0.
        QString plain = text();
        plain.replace(rqkeys::decimalMark(), u'.');
        return float(vb::parseRecordNumber(plain).value_or(0.0));
    }
    return float(rqnumbertext::parseNumber(text()));
}

void RQTextBox::setNumericValue(double value) {
    // Rounded before the zero test, so that 1e-50, which is 0 in single precision, is blanked too.
    const float single = float(value);
    if (single == 0 && m_formatZeroAsBlank) {
        setText(QString());
    } else if (rqnumbertext::isNumberPattern(m_format)) {
        setText(rqnumbertext::formatNumber(single, m_format));
    } else {
        // A text picture cannot show a number, so the plain form is used.
        setText(rqnumbertext::formatNumber(single, QString()));
    }
}

void RQTextBox::setNumericFormat(bool on) {
    m_numericFormat = on;
    updateValidator();
    // An empty box becomes a formatted 0, or stays blank with FormatZeroAsBlank. A box being
    // edited waits until it loses the focus.
    if (on && !hasFocus()) applyFormat();
}

void RQTextBox::setFormat(const QString& format) {
    m_format = format;
    if (!hasFocus() && (m_numericFormat || !text().isEmpty())) applyFormat();
}

void RQTextBox::setFormatZeroAsBlank(bool on) {
    m_formatZeroAsBlank = on;
    if (!hasFocus() && m_numericFormat) applyFormat();
}

void RQTextBox::setInputMask(const QString& mask) {
    m_mask = RQInputMask(mask);
    updateValidator();
}

void RQTextBox::setMaxLength(int length) {
    m_maxLength = length < 0 ? 0 : length;
    // QLineEdit cuts text longer than a new limit, so calling this after setStoredText can shorten
    // the stored value.
    QLineEdit::setMaxLength(m_maxLength == 0 ? kNoLimit : m_maxLength);
}

void RQTextBox::setStoredText(const QString& text) {
    // "t1" read from a file is another mark than T1: shown, and so kept, as stored.
    m_storedText = text;
    // With MaxLength 5, a stored text of 8 lifts QLineEdit's limit to 8, before setText would cut
    // it. m_maxLength stays 5 for pastes and drops, and the next stored text that fits brings the
    // limit back to 5.
    const bool longer = m_maxLength != 0 && text.size() > m_maxLength;
    QLineEdit::setMaxLength(longer ? int(text.size()) : m_maxLength == 0 ? kNoLimit : m_maxLength);
    setText(text);
}

void RQTextBox::setDisabledKeys(const QString& keys) {
    m_disabledKeys = keys;
    updateValidator();
}

void RQTextBox::setFocusBy(int value) {
    m_look.focusBy = value;
    m_look.refresh();
}

int RQTextBox::Alignment() const {
    const Qt::Alignment a = QLineEdit::alignment();
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
}

void RQTextBox::setAlignment(int alignment) {
    const Qt::Alignment h = alignment == 1   ? Qt::AlignRight
                            : alignment == 2 ? Qt::AlignHCenter
                                             : Qt::AlignLeft;
    // QLineEdit takes both directions in one value, so the vertical centring is given again each
    // time.
    QLineEdit::setAlignment(h | Qt::AlignVCenter);
}

void RQTextBox::updateValidator() {
    m_validator->setMask(m_mask);
    m_validator->setDisabledKeys(m_disabledKeys);
    // SignAllowed alone does nothing: a box without NumericFormat gets no sign from it.
    m_validator->setAllowSign(m_numericFormat && m_signAllowed);
}

void RQTextBox::setOutsideCodePage(std::function<void(const QString& characters)> notice) {
    m_validator->setOutsideCodePage(std::move(notice));
}

void RQTextBox::setSignAllowed(bool on) {
    m_signAllowed = on;
    updateValidator();
}

// The length is not checked here; callers pass m_maxLength on beside the result.
std::optional<QString> RQTextBox::enteredText(const QString& clip) {
    std::optional<QString> text = pasteText(clip, m_numericFormat || m_mask.isNumeric(), m_disabledKeys);
    if (text) *text = rqfield::inMaskCase(*text, m_mask, m_disabledKeys);
    return text;
}

const QString& RQTextBox::refusedText() const {
    // The same test as in enteredText, so the message fits the rule that refused.
    return m_numericFormat || m_mask.isNumeric() ? rqfield::notANumberText() : rqfield::notTakenText();
}

void RQTextBox::pasteChecked(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    if (const std::optional<QString> text = enteredText(QGuiApplication::clipboard()->text(mode)))
        rqfield::insertWhole(this, *text, m_maxLength, this, refusedText());
}

void RQTextBox::dragEnterEvent(QDragEnterEvent* event) {
    if (rqfield::dropsText(event->mimeData()))
        QLineEdit::dragEnterEvent(event);
    else
        event->ignore();
}

void RQTextBox::dragMoveEvent(QDragMoveEvent* event) {
    if (rqfield::dropsText(event->mimeData()))
        QLineEdit::dragMoveEvent(event);
    else
        event->ignore();
}

void RQTextBox::dropEvent(QDropEvent* event) {
    dropChecked(
        this, event, [this](const QString& text) { return enteredText(text); }, m_maxLength, refusedText());
}

void RQTextBox::contextMenuEvent(QContextMenuEvent* event) {
    // popup returns at once, so the paste runs after this handler has ended.
    rqfield::contextMenuPastingThrough(this, [this] { pasteChecked(); })->popup(event->globalPos());
    event->accept();
}

void RQTextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the desktop has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        rect().contains(event->position().toPoint())) {
        // Dropped first, so that the paste does not replace marked text. QLineEdit never sees this
        // release, as it would paste the selection itself, past enteredText.
        deselect();
        pasteChecked(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void RQTextBox::applyFormat() {
    QString shown;
    const bool numberPicture = rqnumbertext::isNumberPattern(m_format);
    if (numberPicture || m_numericFormat) {
        // Without NumericFormat an empty box means no number rather than 0, and stays empty.
        if (text().isEmpty() && !m_numericFormat) return;
        const float value = NumericValue();
        if (value == 0 && m_formatZeroAsBlank)
            shown = QString();
        else
            shown = rqnumbertext::formatNumber(value, numberPicture ? m_format : QString());
        // Only the look changes, not the value: no Change for it.
        const bool sameValue = float(rqnumbertext::parseNumber(shown)) == value;
        // With "0.00", 2.5 turns into "2.50" and stays quiet, while 2.347 turns into "2.35",
        // another value, and raises Change. The flag covers just the setText call, inside which
        // textChanged arrives.
        m_quietReformat = sameValue;
        setText(shown);
        m_quietReformat = false;
    } else if (!m_format.isEmpty()) {
        setText(rqnumbertext::formatText(text(), m_format));
    }
}

void RQTextBox::onTextChanged(const QString&) {
    if (!m_quietReformat) Q_EMIT Change();
}

bool RQTextBox::typesOtherDecimal(const QKeyEvent* event) const {
    const QString typed = event->text();
    // Answering false for the locale's own mark also ends the recursion in keyPressEvent, which
    // sends the replaced key through once more.
    if (!rqfield::typesCharacter(event) || typed == QString(rqkeys::decimalMark())) return false;
    if (rqkeys::isKeypadDecimal(event)) return m_numericFormat || m_mask.isNumeric();
    // The mask takes either mark as its point; the value reads only the locale's
    // ("1.500" would be 1500 where "." groups thousands).
    return m_mask.isNumeric() && m_mask.decimalDigits() > 0 &&
           (typed == QStringLiteral(",") || typed == QStringLiteral("."));
}

void RQTextBox::keyPressEvent(QKeyEvent* event) {
    if (typesOtherDecimal(event)) {
        QKeyEvent typed = rqkeys::decimalKeyEvent(event);
        keyPressEvent(&typed);
        // The replacement is a local event, so its outcome is copied to the real one, by which Qt
        // decides whether the parent gets the key.
        event->setAccepted(typed.isAccepted());
        return;
    }
    // A letter is typed in the mask's case before KeyPress sees it: Caps Lock
    // with Shift gives a small letter that a capitals-only rule would drop.
    // A refused letter ("é" in a mark) stays refused rather than become a capital the list lacks.
    if (rqfield::retypedInMaskCase(event, m_mask, m_disabledKeys, [this](QKeyEvent* e) { keyPressEvent(e); }))
        return;
    // Asked before the paste, so that a swallowed Ctrl+V pastes nothing.
    if (keyDownSwallows(event)) return;
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteChecked();
        return;
    }
    if (rqfield::unclaimedAltKey(event)) {
        event->ignore();
        return;
    }
    const std::optional<QString> text = keyPressText(event, m_disabledKeys);
    if (!text) {
        event->accept();
        return;
    }
    QString typed = *text;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        passReturn(event, m_enableReturn);
        return;
    }
    // A decimal mark in a whole-number box is refused, and said: refused
    // silently, the digits after it ran on (12,5 went in as 125).
    if (rqfield::typesCharacter(event) && m_mask.isNumeric() && m_mask.decimalDigits() == 0 &&
        !isReadOnly() && (typed == QStringLiteral(",") || typed == QStringLiteral("."))) {
        QApplication::beep();
        if (RQHelpLine* line = HelpLine()) line->setText(WholeNumbersOnly());
        event->accept();
        return;
    }
    if (typed != event->text()) {
        // Qt's key codes for Latin letters are those of the capitals: a replacement "t" goes in
        // with the code of "T", 84.
        typeInstead(event, typed[0].isLetter() ? int(typed[0].toUpper().unicode()) : event->key(), typed);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void RQTextBox::keyReleaseEvent(QKeyEvent* event) {
    int code = rqkeys::keyCode(event->key());
    if (code != 0) {
        Q_EMIT KeyUp(code, rqkeys::shiftState(event->modifiers()));
        // Tested again because a KeyUp handler gets code by reference and may have set it to 0.
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyReleaseEvent(event);
}
