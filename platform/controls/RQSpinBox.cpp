#include "platform/controls/RQSpinBox.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
bool isSign(QStringView text, const QLocale& locale) {
    return text == locale.negativeSign() || text == locale.positiveSign() || text == u"-" || text == u"+";
}
} // namespace

QValidator::State RQSpinBox::validate(QString& text, int& pos) const {
    QStringView body(text);
    if (!prefix().isEmpty() && body.startsWith(prefix())) body = body.mid(prefix().size());
    if (!suffix().isEmpty() && body.endsWith(suffix())) body.chop(suffix().size());
    body = body.trimmed();
    const QLocale here = locale();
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
    return QStringLiteral("-") + here.toString(-qint64(value));
}

void RQSpinBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool mark = typed.size() == 1 && typed[0].isPrint() && !typed[0].isDigit() && !typed[0].isSpace() &&
                      !isSign(typed, locale()) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (mark && !isReadOnly()) {
        QApplication::beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}
