// The mouse on the entry controls: the wheel over a list, a spin box or a
// number the user has not gone into leaves it as it was; a double click on a
// command button presses it once.
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQMouse.h"
#include "platform/controls/RQTextBox.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// One notch of the wheel over w, down (towards the user) or up; whether w took it.
bool turnWheel(QWidget* w, bool down) {
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    return wheel.isAccepted();
}

struct Window {
    QWidget w;
    RQTextBox* text = new RQTextBox(&w);
    RQComboBox* list = new RQComboBox(&w);
    QSpinBox* spin = new QSpinBox(&w);
    Window(int style) {
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(text);
        layout->addWidget(list);
        layout->addWidget(spin);
        list->setComboStyle(style);
        list->AddItems({"Z145/16", "Z145/18", "Z175/16"});
        list->setText("Z145/18");
        spin->setValue(3);
        rqmouse::wheelOnlyWhenFocused(spin);
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        text->setFocus();
    }
};

} // namespace

TEST(RQMouse, TheWheelTurnsOnlyTheListOrSpinBoxThatHasTheFocus) {
    for (int style : {int(RQComboBox::DropdownCombo), int(RQComboBox::DropdownList)}) {
        Window win(style);
        QSignalSpy click(win.list, &RQComboBox::Click);
        QSignalSpy change(win.list, &RQComboBox::Change);
        // Scrolling past them: the wheel goes on to the window, nothing changes.
        EXPECT_FALSE(turnWheel(win.list, true)) << style;
        EXPECT_FALSE(turnWheel(win.spin, false)) << style;
        EXPECT_EQ(win.list->Text(), "Z145/18") << style;
        EXPECT_EQ(win.spin->value(), 3) << style;
        EXPECT_EQ(click.count(), 0) << style;
        EXPECT_EQ(change.count(), 0) << style;
        EXPECT_EQ(QApplication::focusWidget(), win.text) << "the wheel takes no focus";
        EXPECT_NE(win.list->focusPolicy(), Qt::WheelFocus);
        EXPECT_NE(win.spin->focusPolicy(), Qt::WheelFocus);

        // Gone into, the list takes the wheel as a choice, as a pick from it.
        win.list->setFocus();
        EXPECT_TRUE(turnWheel(win.list, true)) << style;
        EXPECT_EQ(win.list->Text(), "Z175/16") << style;
        EXPECT_EQ(click.count(), 1) << style;
        EXPECT_EQ(change.count(), 1) << style;
        win.spin->setFocus();
        EXPECT_TRUE(turnWheel(win.spin, false)) << style;
        EXPECT_EQ(win.spin->value(), 4) << style;
    }
}

TEST(RQMouse, ADoubleClickOnACommandPressesItOnce) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* text = new RQTextBox(&w);
    auto* plain = new QPushButton("Plain", &w);
    auto* command = new QPushButton("&New", &w);
    layout->addWidget(text);
    layout->addWidget(plain);
    layout->addWidget(command);
    rqmouse::oneClickPerDoubleClick(command);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QSignalSpy plainClicks(plain, &QPushButton::clicked);
    QSignalSpy commandClicks(command, &QPushButton::clicked);
    // The command, as New does, puts the user in the field.
    QObject::connect(command, &QPushButton::clicked, text, [text] { text->setFocus(); });
    QSignalSpy left(text, &RQTextBox::LostFocus);
    // Through the window, as the desktop delivers it.
    const auto doubleClick = [&](QPushButton* b) {
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, b->mapTo(&w, b->rect().center()));
    };
    doubleClick(plain);
    EXPECT_EQ(plainClicks.count(), 2) << "a plain button clicks twice";
    text->setFocus();
    left.clear();
    doubleClick(command);
    EXPECT_EQ(commandClicks.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), text) << "the second press takes no focus";
    EXPECT_EQ(left.count(), 1) << "the field is left once, for the click";
    EXPECT_FALSE(command->isDown());
    // Two clicks apart are two commands.
    const QPoint at = command->mapTo(&w, command->rect().center());
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(commandClicks.count(), 3);
    // A press elsewhere soon after the click is a press of its own.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, plain->mapTo(&w, plain->rect().center()), 1);
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, plain->mapTo(&w, plain->rect().center()), 1);
    EXPECT_EQ(commandClicks.count(), 4);
    EXPECT_EQ(plainClicks.count(), 3);
}

// An entry of a list double-clicked: the first click picks it and closes the
// list; the second press, on what the list covered, is nobody's.
TEST(RQMouse, ADoubleClickOnAListEntryLeavesWhatTheListCoveredAlone) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* list = new RQComboBox(&w);
    // A box the whole of whose face ticks it.
    auto* tick = new QPushButton("Cleat holes", &w);
    tick->setCheckable(true);
    tick->setMinimumHeight(300);
    layout->addWidget(list);
    layout->addWidget(tick);
    layout->addStretch();
    list->setComboStyle(RQComboBox::DropdownList);
    list->AddItems({"A1", "A2", "A3"});
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    list->setFocus();
    QSignalSpy click(list, &RQComboBox::Click);

    list->showPopup();
    QWidget* popup = list->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    const QRect entry = list->view()->visualRect(list->model()->index(2, 0));
    const QPoint at = list->view()->viewport()->mapToGlobal(entry.center());
    ASSERT_EQ(w.childAt(w.mapFromGlobal(at)), tick) << "the entry lies over the box";

    // As the desktop sends it: press and release on the list, then press and
    // release on the window, within the double-click time.
    const auto send = [&](QWindow* window, QEvent::Type type, Qt::MouseButtons held, int time) {
        qt_handleMouseEvent(window, window->mapFromGlobal(at), at, held, Qt::LeftButton, type, Qt::NoModifier,
                            time);
        QApplication::processEvents();
    };
    const int t = QTest::lastMouseTimestamp + 1000;
    send(popup->windowHandle(), QEvent::MouseButtonPress, Qt::LeftButton, t);
    send(popup->windowHandle(), QEvent::MouseButtonRelease, Qt::NoButton, t + 60);
    ASSERT_FALSE(popup->isVisible());
    EXPECT_EQ(list->Text(), "A3");
    EXPECT_EQ(click.count(), 1);
    send(w.windowHandle(), QEvent::MouseButtonPress, Qt::LeftButton, t + 150);
    send(w.windowHandle(), QEvent::MouseButtonRelease, Qt::NoButton, t + 210);
    EXPECT_FALSE(tick->isChecked()) << "the box under the list is not ticked";
    EXPECT_EQ(QApplication::focusWidget(), list);

    // Pressed later, the box is the user's.
    send(w.windowHandle(), QEvent::MouseButtonPress, Qt::LeftButton, t + 900);
    send(w.windowHandle(), QEvent::MouseButtonRelease, Qt::NoButton, t + 960);
    EXPECT_TRUE(tick->isChecked());
    QTest::lastMouseTimestamp = t + 2000;
}

// OK double-clicked: the first click closes the dialog, and the second press,
// on the window that was under OK, clicks nothing there.
TEST(RQMouse, ADoubleClickOnOkLeavesTheWindowUnderItAlone) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* under = new QPushButton("Under", &w);
    under->setCheckable(true);
    under->setMinimumSize(400, 400);
    layout->addWidget(under);
    w.setGeometry(100, 100, 420, 420);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QDialog dialog(&w);
    auto* ok = new QPushButton("OK", &dialog);
    (new QVBoxLayout(&dialog))->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    rqmouse::oneClickPerDoubleClickIn(&dialog);
    dialog.setGeometry(200, 200, 160, 80);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint at = ok->mapToGlobal(ok->rect().center());
    ASSERT_EQ(w.childAt(w.mapFromGlobal(at)), under);

    const auto send = [&](QWindow* window, QEvent::Type type, Qt::MouseButtons held, int time) {
        qt_handleMouseEvent(window, window->mapFromGlobal(at), at, held, Qt::LeftButton, type, Qt::NoModifier,
                            time);
        QApplication::processEvents();
    };
    const int t = QTest::lastMouseTimestamp + 1000;
    send(dialog.windowHandle(), QEvent::MouseButtonPress, Qt::LeftButton, t);
    send(dialog.windowHandle(), QEvent::MouseButtonRelease, Qt::NoButton, t + 60);
    ASSERT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    send(w.windowHandle(), QEvent::MouseButtonPress, Qt::LeftButton, t + 150);
    send(w.windowHandle(), QEvent::MouseButtonRelease, Qt::NoButton, t + 210);
    EXPECT_FALSE(under->isChecked());
    send(w.windowHandle(), QEvent::MouseButtonPress, Qt::LeftButton, t + 900);
    send(w.windowHandle(), QEvent::MouseButtonRelease, Qt::NoButton, t + 960);
    EXPECT_TRUE(under->isChecked()) << "pressed later, it is the user's";
    QTest::lastMouseTimestamp = t + 2000;
}
