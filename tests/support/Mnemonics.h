#pragma once
// The Alt+letter keys of a window: a letter that two shown captions (buttons,
// labels with a buddy, group boxes) both claim does not reach the second one
// (Qt moves the focus between them instead of pressing the button).
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// The letter after a single '&' of text, upper case; empty when there is none.
inline QString mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toUpper();
    }
    return {};
}

// One line per letter that more than one caption shown in window claims:
// "N: &Next >, Add ba&nd".
inline QStringList clashingMnemonics(const QWidget* window) {
    QMap<QString, QStringList> claims;
    const auto claim = [&](const QWidget* w, const QString& text) {
        if (!w->isVisibleTo(window)) return;
        const QString letter = mnemonicOf(text);
        if (!letter.isEmpty()) claims[letter] << text;
    };
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        claim(b, b->text());
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy()) claim(l, l->text());
    for (const QGroupBox* g : window->findChildren<QGroupBox*>())
        claim(g, g->title());
    QStringList clashes;
    for (auto it = claims.cbegin(); it != claims.cend(); ++it)
        if (it.value().size() > 1)
            clashes << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return clashes;
}

} // namespace testsupport
