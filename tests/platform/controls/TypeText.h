#pragma once
// Typing any text into a control, which QTest's key clicks cannot do beyond
// ASCII.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Types each character as a key press carrying its text.
inline void typeText(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}
