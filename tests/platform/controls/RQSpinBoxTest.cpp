/*
 * Drives a whole-number spin box through real key, clipboard and context menu events and checks
 * both its text and its value. Typed input is filtered key by key, while a paste is taken whole or
 * refused whole, and a refusal must show a tooltip. The tests share the application's clipboard,
 * tooltip and default locale, so each case sets or clears what it depends on before it acts.
 */
#include "platform/controls/RQField.h"
#include "platform/controls/RQSpinBox.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Switches the default locale for one scope. The member saved is built before the constructor body
// runs, so it holds the earlier default, which the destructor puts back even when a test returns
// early.
struct DefaultLocale {
    QLocale saved;
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(saved); }
};

// Sends the press directly, so that the mark can carry the keypad state a decimal key has with Num
// Lock on.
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
        // Comes before the box, because a widget without a parent takes its locale from the
        // default when it is built.
        const DefaultLocale locale(c.locale);
        RQSpinBox box;
        // Wide enough for 125 and -15, so a refusal here comes from the mark and not from the
        // range.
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
        // With the mark merely dropped this would read 15; the box must keep its 7 instead.
        QApplication::clipboard()->setText(QStringLiteral("1") + c.mark + "5");
        QTest::keySequence(&box, QKeySequence::Paste);
        EXPECT_EQ(box.text(), "7") << c.locale.name().toStdString() << " " << c.mark;
        // The refused paste must also leave the selection alone: -15 replaces the 7 and is not
        // added to it.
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
    // The x and the trailing space are dropped one by one, leaving -30.
    QTest::keyClicks(&box, "-3x0 ");
    EXPECT_EQ(box.text(), "-30");
    box.interpretText();
    EXPECT_EQ(box.value(), -30);
}

// Text the box refuses, pasted by either key or from the context menu, says
// why beside the box, as a refused paste in a field does: the box stayed as it
// was without a word. A paste taken says nothing.
TEST(RQSpinBox, APasteItRefusesSaysWhy) {
    const std::function<void(RQSpinBox*, const QString&)> ways[] = {
        [](RQSpinBox* box, const QString& text) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        },
        [](RQSpinBox* box, const QString& text) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        },
        [](RQSpinBox* box, const QString& text) {
            QApplication::clipboard()->setText(text);
            // The menu runs inside its event: Paste is chosen from it as it shows.
            QTimer::singleShot(100, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                // A menu text may carry its shortcut after a tab, so only the part before the tab
                // is compared with the line edit's own translated caption.
                for (QAction* action : menu->actions())
                    if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"))
                        menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(box, &event);
        },
    };
    // With the range 0 to 360, 400 is refused for its size alone, and 45 is the one paste taken.
    const struct {
        const char* text;
        bool refused;
    } cases[] = {{"12,5", true}, {"abc", true}, {"400", true}, {"45", false}};
    int way = 0;
    for (const auto& paste : ways) {
        ++way;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "way " << way << ": " << c.text);
            QWidget w;
            auto* box = new RQSpinBox(&w);
            new QVBoxLayout(&w);
            w.layout()->addWidget(box);
            box->setRange(0, 360);
            box->setValue(7);
            w.show();
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            box->setFocus();
            // The paste replaces the 7; added to it, 45 would make 745 and leave the range.
            box->selectAll();
            QToolTip::hideText();
            // Hiding a tooltip can take a moment, so wait up to a second (50 times 20 ms), or the
            // last case's tip could pass for this one's.
            for (int i = 0; i < 50 && QToolTip::isVisible(); ++i)
                QTest::qWait(20);
            paste(box, QLatin1String(c.text));
            // A refusal ends the wait as soon as its tip shows; a paste taken waits the full 200
            // ms, which gives an unwanted tip time to appear.
            for (int i = 0; i < 10 && !QToolTip::isVisible(); ++i)
                QTest::qWait(20);
            if (c.refused) {
                EXPECT_EQ(box->text(), "7");
                ASSERT_TRUE(QToolTip::isVisible());
                EXPECT_EQ(QToolTip::text(), rqfield::notANumberText());
            } else {
                EXPECT_TRUE(box->text().contains("45")) << box->text().toStdString();
                EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
            }
        }
    }
    QToolTip::hideText();
}
