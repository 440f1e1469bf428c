// The mouse on the entry controls: the wheel over a list, a spin box or a
// number the user has not gone into leaves it as it was; a double click on a
// command button presses it once.
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQMouse.h"
#include "platform/controls/RQTextBox.h"

#include <gtest/gtest.h>
#include <QApplication>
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
