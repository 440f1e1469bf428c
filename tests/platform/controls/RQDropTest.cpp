#include "DragAndDrop.h"
#include "EnteredTextCases.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQField.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// A window with two boxes, shown and active, the first holding the focus.
struct Window {
    QWidget w;
    RQTextBox* first = new RQTextBox(&w);
    RQTextBox* box = new RQTextBox(&w);
    Window() {
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(first);
        layout->addWidget(box);
        layout->addWidget(new QPushButton("Go", &w));
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        first->setFocus();
    }
};

using testsupport::drop;

QMimeData* textData(const QString& text) {
    return testsupport::textDrag(text);
}
} // namespace

// Text dragged into a box (from another field, another program, a terminal)
// enters as a paste would: one value, a line end that rode along and the
// blanks around a number dropped; what typing would refuse is refused whole,
// never cut or half taken, and the drag is refused so its source keeps the text.
TEST(RQTextBoxDrop, TakesWhatTypingWouldAndRefusesTheRestWhole) {
    for (const enteredtext::Case& c : enteredtext::cases()) {
        Window win;
        win.box->setInputMask(c.mask);
        win.box->setMaxLength(c.maxLength);
        win.box->setText(c.before);
        const bool taken = QLatin1String(c.after) != QLatin1String(c.before);
        EXPECT_EQ(drop(win.box, textData(c.text)), taken) << c.what;
        EXPECT_EQ(win.box->Text(), QLatin1String(c.after)) << c.what;
    }
}

// A dropped text goes where it is let go, through the box's KeyPress and its
// refused keys as typed characters do.
TEST(RQTextBoxDrop, GoesInWhereDroppedThroughKeyPressAndTheRefusedKeys) {
    Window win;
    QObject::connect(win.box, &RQTextBox::KeyPress, [](int& ascii) {
        if (ascii >= 'a' && ascii <= 'z') ascii -= 'a' - 'A';
        if (ascii < 'A' || ascii > 'Z') ascii = 0;
    });
    win.box->setText("AD");
    int between = 0;
    while (win.box->cursorPositionAt({between, win.box->height() / 2}) < 1)
        ++between;
    EXPECT_FALSE(drop(win.box, textData("a1"), {between, win.box->height() / 2}));
    EXPECT_EQ(win.box->Text(), "AD");
    EXPECT_TRUE(drop(win.box, textData("bc"), {between, win.box->height() / 2}));
    EXPECT_EQ(win.box->Text(), "ABCD");

    Window quoted;
    quoted.box->setDisabledKeys("'\"");
    EXPECT_FALSE(drop(quoted.box, textData("O'Neil")));
    EXPECT_EQ(quoted.box->Text(), "");
}

// A locked box takes no drop at all; a file or a picture dragged onto a box
// types nothing into it (no path of the file, whatever the box's rules).
TEST(RQTextBoxDrop, ALockedBoxAFileAndAPictureTakeNothing) {
    Window win;
    win.box->setText("B12");
    win.box->setLocked(true);
    EXPECT_FALSE(drop(win.box, textData("C")));
    EXPECT_EQ(win.box->Text(), "B12");

    win.box->setLocked(false);
    win.box->setText("");
    auto* file = new QMimeData;
    file->setUrls({QUrl::fromLocalFile("/tmp/Project.HQN")});
    file->setText("/tmp/Project.HQN");
    EXPECT_FALSE(drop(win.box, file));
    auto* picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_FALSE(drop(win.box, picture));
    EXPECT_EQ(win.box->Text(), "");
}

// A drop edits the box as typing does: the box takes the focus first (so the
// field left validates, the help line shows the box's help and the box's own
// Validate runs when it is left), and the drop counts as a change.
TEST(RQTextBoxDrop, TheBoxTakesTheFocusAsForTypingAndTheDropIsAChange) {
    Window win;
    RQHelpLine help(&win.w);
    win.box->setHelpLine(&help);
    win.box->setHelpText("Enter the span");
    int changes = 0;
    int validated = 0;
    QObject::connect(win.box, &RQTextBox::Change, [&] { ++changes; });
    QObject::connect(win.box, &RQTextBox::Validate, [&](bool&) { ++validated; });
    EXPECT_TRUE(drop(win.box, textData("5250")));
    EXPECT_TRUE(win.box->hasFocus());
    EXPECT_EQ(help.Text(), "Enter the span");
    EXPECT_EQ(win.box->Text(), "5250");
    EXPECT_EQ(changes, 1);
    win.first->setFocus();
    EXPECT_EQ(validated, 1);
}

// The field that has the focus keeps it when its Validate refuses to let it
// go: the drop elsewhere is refused and changes nothing.
TEST(RQTextBoxDrop, AFieldThatKeepsTheFocusRefusesTheDropElsewhere) {
    Window win;
    QObject::connect(win.first, &RQTextBox::Validate, [](bool& cancel) { cancel = true; });
    EXPECT_FALSE(drop(win.box, textData("5250")));
    EXPECT_EQ(win.box->Text(), "");
    QTest::qWait(20);
    EXPECT_TRUE(win.first->hasFocus());
}

// A drop-down combo's text takes a drop as its typing would.
TEST(RQComboBoxDrop, TakesWhatTypingWouldAndRefusesTheRestWhole) {
    struct Case {
        const char* what;
        bool limitToList;
        const char* dragged;
        const char* after;
    };
    const Case cases[] = {
        {"a mark in small letters", false, "b12\n", "B12"},
        {"a mark past the length", false, "B1234567", ""},
        {"several marks", false, "T1\nT2\n", ""},
        {"a listed entry", true, "205\n", "205"},
        {"an unlisted text", true, "999", ""},
    };
    for (const Case& c : cases) {
        QWidget w;
        auto* other = new RQTextBox(&w);
        auto* box = new RQComboBox(&w);
        new QVBoxLayout(&w);
        w.layout()->addWidget(other);
        w.layout()->addWidget(box);
        box->AddItems({"145", "205"});
        box->setInputMask(">");
        box->setMaxLength(6);
        box->setLimitToList(c.limitToList);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        other->setFocus();
        int changes = 0;
        QObject::connect(box, &RQComboBox::Change, [&] { ++changes; });
        const bool taken = *c.after != 0;
        EXPECT_EQ(drop(box->lineEdit(), textData(c.dragged)), taken) << c.what;
        EXPECT_EQ(box->Text(), QLatin1String(c.after)) << c.what;
        EXPECT_EQ(changes, taken ? 1 : 0) << c.what;
        if (taken) {
            EXPECT_TRUE(box->hasFocus()) << c.what;
        }
    }
}

// A drop the field's rules refuse says why beside the field, as the same text
// pasted does: a refused drop was silent where its paste spoke. A drop taken
// says nothing.
TEST(RQFieldDrop, ADropTheFieldRefusesSaysWhyAsAPasteWould) {
    struct Case {
        const char* what;
        std::function<void(RQTextBox*)> setUp;
        QString dragged;
        QString said; // empty: nothing said
        const char* after;
    };
    const auto number = [](RQTextBox* box) { box->setInputMask("##0.000"); };
    const Case cases[] = {
        {"letters in a number", number, "abc", rqfield::notANumberText(), ""},
        {"past the number's digits", number, "12345", rqfield::notANumberText(), ""},
        {"past the length", [](RQTextBox* box) { box->setMaxLength(4); }, "B12345", rqfield::tooLongText(4),
         ""},
        {"a refused key", [](RQTextBox* box) { box->setDisabledKeys("'\""); }, "O'Neil",
         rqfield::notTakenText(), ""},
        {"a number it holds", number, "12.5", "", "12.5"},
    };
    const auto waitForNote = [] {
        for (int i = 0; i < 10 && !QToolTip::isVisible(); ++i)
            QTest::qWait(20);
    };
    const auto hideNote = [] {
        QToolTip::hideText();
        for (int i = 0; i < 50 && QToolTip::isVisible(); ++i)
            QTest::qWait(20);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window win;
        c.setUp(win.box);
        hideNote();
        drop(win.box, textData(c.dragged), {win.box->width() / 2, win.box->height() / 2});
        waitForNote();
        EXPECT_EQ(win.box->Text(), QLatin1String(c.after));
        if (c.said.isEmpty()) {
            EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
        } else {
            ASSERT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), c.said);
        }
    }

    // A list that takes only its entries says so of a text it does not hold.
    QWidget w;
    auto* other = new RQTextBox(&w);
    auto* combo = new RQComboBox(&w);
    new QVBoxLayout(&w);
    w.layout()->addWidget(other);
    w.layout()->addWidget(combo);
    combo->AddItems({"145", "205"});
    combo->setLimitToList(true);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    other->setFocus();
    hideNote();
    EXPECT_FALSE(drop(combo->lineEdit(), textData("999")));
    waitForNote();
    EXPECT_EQ(combo->Text(), "");
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), rqfield::notListedText());
    hideNote();
}
