/*
 * A whole-number spin box that refuses other characters aloud instead of silently. Typed marks are
 * stopped in keyPressEvent with a beep, and validate rejects whatever else arrives. The ways to
 * paste (keys, context menu, middle button) all run inside pasting(), whose flag lets the line
 * edit's inputRejected signal show a message for a refused paste only.
 */
#include "platform/controls/RQSpinBox.h"

#include "platform/controls/RQField.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
bool isSign(QStringView text, const QLocale& locale) {
    return text == locale.negativeSign() || text == locale.positiveSign() || text == u"-" || text == u"+";
}
} // namespace

RQSpinBox::RQSpinBox(QWidget* parent) : QSpinBox(parent) {
    // A paste the box refuses left it as it was without a word.
    connect(lineEdit(), &QLineEdit::inputRejected, this, [this] {
        if (m_pasting) rqfield::tellBeside(this, rqfield::notANumberText());
    });
    // Mouse events over the text go to the inner line edit, not to the box, so the middle button
    // has to be caught there.
    lineEdit()->installEventFilter(this);
}

template <class Edit> void RQSpinBox::pasting(Edit&& edit) {
    const bool before = m_pasting;
    m_pasting = true;
    edit();
    // Restores the earlier value rather than false, so a nested call does not end the outer paste
    // early.
    m_pasting = before;
}

QValidator::State RQSpinBox::validate(QString& text, int& pos) const {
    QStringView body(text);
    if (!prefix().isEmpty() && body.startsWith(prefix())) body = body.mid(prefix().size());
    if (!suffix().isEmpty() && body.endsWith(suffix())) body.chop(suffix().size());
    body = body.trimmed();
    const QLocale here = locale();
    // Digits may follow one leading sign: "-12" goes on to the base class, while "1-2" and "1,234"
    // are refused. An empty body skips the loop and is left to the base class, which gets the full
    // text with prefix and suffix.
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i].isDigit()) continue;
        if (i == 0 && isSign(body.first(1), here)) continue;
        return QValidator::Invalid;
    }
    return QSpinBox::validate(text, pos);
}

QString RQSpinBox::textFromValue(int value) const {
    if (value >= 0) return QSpinBox::textFromValue(value);
    QLocale here = locale();
    here.setNumberOptions(here.numberOptions() | QLocale::OmitGroupSeparator);
    // Writes a plain "-" whatever sign the locale uses, and no group separators, which validate
    // would refuse. The value is widened before negating because -(-2147483648) does not fit an
    // int.
    return QStringLiteral("-") + here.toString(-qint64(value));
}

void RQSpinBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Control characters, as from Backspace, are not printable and pass; so do Ctrl and Alt
    // combinations, which keeps shortcuts working.
    const bool mark = typed.size() == 1 && typed[0].isPrint() && !typed[0].isDigit() && !typed[0].isSpace() &&
                      !isSign(typed, locale()) &&
                      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (mark && !isReadOnly()) {
        QApplication::beep();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasting([&] { QSpinBox::keyPressEvent(event); });
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void RQSpinBox::contextMenuEvent(QContextMenuEvent* event) {
    // The menu runs while the event is handled: its Paste is a paste.
    pasting([&] { QSpinBox::contextMenuEvent(event); });
}

void RQSpinBox::focusOutEvent(QFocusEvent* event) {
    QSpinBox::focusOutEvent(event);
    if (rqfield::leftForOtherWork(this, event)) rqfield::forgetEdits(lineEdit());
}

bool RQSpinBox::eventFilter(QObject* watched, QEvent* event) {
    // The middle button pastes the selection where the desktop has one.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        // Handing the event straight to the line edit makes the paste happen while the flag is
        // set; returning true then keeps it from being handled, and pasted, a second time.
        pasting([&] { lineEdit()->event(event); });
        return true;
    }
    return QSpinBox::eventFilter(watched, event);
}
