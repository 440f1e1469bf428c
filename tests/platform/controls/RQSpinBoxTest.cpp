#include "platform/controls/RQSpinBox.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

struct DefaultLocale {
    QLocale saved;
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(saved); }
};

void typeMark(QWidget* box, const QString& mark, bool keypad) {
    QKeyEvent press(QEvent::KeyPress, mark == "," ? Qt::Key_Comma : Qt::Key_Period,
                    keypad ? Qt::KeypadModifier : Qt::NoModifier, mark);
    QCoreApplication::sendEvent(box, &press);
}

} // namespace

// A mark between digits is no part of a whole number: Qt's spin box showed
// "12,5" and meant 125 (the locale's thousands mark dropped).
TEST(RQSpinBox, AMarkBetweenDigitsIsRefusedTypedOrPasted) {
    const struct {
        QLocale locale;
        const char* mark;
        bool keypad;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), ",", false},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), ".", false},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), ".", true},
        {QLocale(QLocale::German, QLocale::Germany), ".", false},
        {QLocale(QLocale::German, QLocale::Germany), ",", true},
    };
    for (const auto& c : cases) {
        const DefaultLocale locale(c.locale);
        RQSpinBox box;
        box.setRange(-100000, 100000);
        box.show();
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, "12");
        typeMark(&box, c.mark, c.keypad);
        QTest::keyClicks(&box, "5");
        EXPECT_EQ(box.text(), "125") << c.locale.name().toStdString() << " " << c.mark;
        box.interpretText();
        EXPECT_EQ(box.value(), 125);

        // Pasted whole or not at all.
        box.setValue(7);
        box.selectAll();
        QApplication::clipboard()->setText(QStringLiteral("1") + c.mark + "5");
        QTest::keySequence(&box, QKeySequence::Paste);
        EXPECT_EQ(box.text(), "7") << c.locale.name().toStdString() << " " << c.mark;
        QApplication::clipboard()->setText("-15");
        QTest::keySequence(&box, QKeySequence::Paste);
        EXPECT_EQ(box.text(), "-15");
        box.interpretText();
        EXPECT_EQ(box.value(), -15);
    }
}

TEST(RQSpinBox, TakesASignAndDigitsAndNoLetters) {
    RQSpinBox box;
    box.setRange(-1000, 1000);
    box.show();
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, "-3x0 ");
    EXPECT_EQ(box.text(), "-30");
    box.interpretText();
    EXPECT_EQ(box.value(), -30);
}
