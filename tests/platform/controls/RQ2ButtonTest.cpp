/*
 * Runs the same checks on the check box and the option button, so both keep one behaviour for
 * value, caption, focus, help text and keys. Each test builds its own shown, active window with
 * the focus parked on a plain button, then drives the first button from code or by key and counts
 * its signals with spies. Focus must really move for the signals to come, so the window has to be
 * active first.
 */
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2OptionButton.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQKeys.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Two buttons of one kind, a plain button and a help line, shown and active.
template <class Button> struct ButtonWindow {
    // Declared first because the members below are built in order with w as parent; w also deletes
    // them.
    QWidget w;
    Button* a = new Button("A", &w);
    Button* b = new Button("B", &w);
    QPushButton* other = new QPushButton("Go", &w);
    RQHelpLine* help = new RQHelpLine(&w);
    ButtonWindow() {
        auto* layout = new QVBoxLayout(&w);
        for (QWidget* x : std::initializer_list<QWidget*>{a, b, other, help})
            layout->addWidget(x);
        a->setHelpLine(help);
        a->setHelpText("Help for A");
        help->setDefaultText("Ready");
        w.show();
        w.activateWindow();
        // EXPECT, not ASSERT: a fatal assertion returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        // Keeps the focus off a, so a later setFocus on it is a real change.
        other->setFocus();
    }
};

template <class Button> class RQ2ButtonTest : public ::testing::Test {};
using Buttons = ::testing::Types<RQ2CheckBox, RQ2OptionButton>;
TYPED_TEST_SUITE(RQ2ButtonTest, Buttons);
} // namespace

TYPED_TEST(RQ2ButtonTest, ValueRaisesClickAndCanBeCleared) {
    ButtonWindow<TypeParam> win;
    QSignalSpy clicks(win.a, &TypeParam::Click);
    win.a->setValue(true);
    EXPECT_TRUE(win.a->Value());
    EXPECT_EQ(clicks.count(), 1);
    // Clearing counts as a click too, and it must work for an option button even though that
    // leaves neither a nor b chosen.
    win.a->setIsChecked(false);
    EXPECT_FALSE(win.a->IsChecked());
    EXPECT_EQ(clicks.count(), 2);

    win.a->setCaption("Galvanised");
    EXPECT_EQ(win.a->Caption(), "Galvanised");
    EXPECT_EQ(win.a->Alignment(), 0);
    win.a->setAlignment(1);
    EXPECT_EQ(win.a->Alignment(), 1);
}

TYPED_TEST(RQ2ButtonTest, FocusShowsHelpWithoutTheFocusColourAndTabReachesKeyDown) {
    ButtonWindow<TypeParam> win;
    QSignalSpy got(win.a, &TypeParam::GotFocus);
    QSignalSpy lost(win.a, &TypeParam::LostFocus);
    const QColor before = win.a->BackColor();
    win.a->setFocus();
    EXPECT_EQ(got.count(), 1);
    EXPECT_EQ(win.help->Text(), "Help for A");
    EXPECT_FALSE(win.a->HighlightOnFocus());
    EXPECT_EQ(win.a->BackColor(), before);

    int tabs = 0;
    // code comes by reference: setting it to 0 swallows the Tab, so the focus stays on the button
    // instead of moving to b.
    QObject::connect(win.a, &TypeParam::KeyDown, [&](int& code, int) {
        if (code == rqkeys::vbKeyTab) {
            ++tabs;
            code = 0;
        }
    });
    QTest::keyClick(win.a, Qt::Key_Tab);
    EXPECT_EQ(tabs, 1);
    EXPECT_TRUE(win.a->hasFocus());

    win.other->setFocus();
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(win.help->Text(), "Ready");
}
