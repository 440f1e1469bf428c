#include "EnteredTextCases.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
// A window with one box, shown and active, the box holding the focus.
struct Window {
    QWidget w;
    RQTextBox* box = new RQTextBox(&w);
    Window() {
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(box);
        layout->addWidget(new QPushButton("Go", &w));
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        box->setFocus();
    }
};

// Opens the box's context menu as a right click does and finds its Paste item.
void openContextMenu(QWidget* box, QMenu*& menu, QAction*& paste) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &event);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith("&Paste")) paste = action;
    ASSERT_NE(paste, nullptr);
}

void pasteByContextMenu(QWidget* box) {
    QMenu* menu = nullptr;
    QAction* paste = nullptr;
    openContextMenu(box, menu, paste);
    if (!paste) return;
    paste->trigger();
    menu->close();
}

const std::function<void(RQTextBox*)> kPasteWays[] = {
    [](RQTextBox* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); },
    [](RQTextBox* box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); },
    [](RQTextBox* box) { pasteByContextMenu(box); },
};
} // namespace

// What a user has on the clipboard, pasted by Ctrl+V, Shift+Insert or the
// context menu, enters as typing would: one value, the line end of a copied
// spreadsheet cell and the blanks around a number dropped; what typing would
// refuse (letters or a thousands separator in a number, a column of cells,
// a control character, a text past the length) is refused whole, never cut
// or half taken.
TEST(RQTextBoxPaste, TakesWhatTypingWouldAndRefusesTheRestWhole) {
    for (const auto& paste : kPasteWays) {
        for (const enteredtext::Case& c : enteredtext::cases()) {
            Window win;
            win.box->setInputMask(c.mask);
            win.box->setMaxLength(c.maxLength);
            win.box->setText(c.before);
            win.box->end(false);
            QApplication::clipboard()->setText(c.text);
            paste(win.box);
            EXPECT_EQ(win.box->Text(), QLatin1String(c.after)) << c.what;
        }
    }
}

// A text of several lines or cells, refused whole, is said beside the field
// (the paste looked like a dead key); a paste taken says nothing.
TEST(RQTextBoxPaste, ATextOfSeveralLinesIsRefusedWithAWord) {
    Window win;
    win.box->setText("Name");
    win.box->selectAll();
    for (const char* clip : {"12 High St\nLeeds", "Unit 4\tBay 3"}) {
        QToolTip::hideText();
        QApplication::clipboard()->setText(clip);
        QTest::keyClick(win.box, Qt::Key_V, Qt::ControlModifier);
        QTest::qWait(20);
        EXPECT_EQ(win.box->Text(), "Name") << clip;
        ASSERT_TRUE(QToolTip::isVisible()) << clip;
        EXPECT_EQ(QToolTip::text(), "Only one line of text can be pasted here: the copied text holds line "
                                    "breaks, tabs or other control characters.");
    }
    QToolTip::hideText();
    for (int i = 0; i < 50 && QToolTip::isVisible(); ++i)
        QTest::qWait(20);
    ASSERT_FALSE(QToolTip::isVisible());
    QApplication::clipboard()->setText("12 High St\r\n");
    QTest::keyClick(win.box, Qt::Key_V, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(win.box->Text(), "12 High St");
    EXPECT_FALSE(QToolTip::isVisible());
}

// A text past the field's length, refused whole, says so beside the field: a
// grid reference of 9 characters pasted into one of 8 did nothing without a word.
TEST(RQTextBoxPaste, ATextPastTheLengthIsRefusedWithAWord) {
    Window win;
    win.box->setMaxLength(8);
    win.box->setText("SE123");
    win.box->end(false);
    QToolTip::hideText();
    QApplication::clipboard()->setText("4567"); // 9 with what the field holds
    QTest::keyClick(win.box, Qt::Key_V, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(win.box->Text(), "SE123");
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "The copied text does not fit: this field takes at most 8 characters.");
    QToolTip::hideText();
    for (int i = 0; i < 50 && QToolTip::isVisible(); ++i)
        QTest::qWait(20);
    win.box->selectAll(); // in place of the whole text it fits
    QTest::keyClick(win.box, Qt::Key_V, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(win.box->Text(), "4567");
    EXPECT_FALSE(QToolTip::isVisible());

    QWidget w;
    auto* combo = new RQComboBox(&w);
    new QVBoxLayout(&w);
    w.layout()->addWidget(combo);
    combo->setMaxLength(6);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    combo->setFocus();
    QApplication::clipboard()->setText("B1234567");
    QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(combo->Text(), "");
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "The copied text does not fit: this field takes at most 6 characters.");
    QToolTip::hideText();
}

// A paste runs every character through the field's KeyPress as typing does:
// a revision taking capitals only refuses "a1" whole and has "ab" as "AB".
TEST(RQTextBoxPaste, CharactersGoThroughKeyPressAndTheRefusedKeys) {
    Window win;
    QObject::connect(win.box, &RQTextBox::KeyPress, [](int& ascii) {
        if (ascii >= 'a' && ascii <= 'z') ascii -= 'a' - 'A';
        if (ascii < 'A' || ascii > 'Z') ascii = 0;
    });
    win.box->setMaxLength(3);
    for (const auto& paste : kPasteWays) {
        win.box->setText("");
        QApplication::clipboard()->setText("a1");
        paste(win.box);
        EXPECT_EQ(win.box->Text(), "");
        QApplication::clipboard()->setText("ab");
        paste(win.box);
        EXPECT_EQ(win.box->Text(), "AB");
    }

    Window quoted;
    quoted.box->setDisabledKeys("'\"");
    QApplication::clipboard()->setText("O'Neil");
    QTest::keyClick(quoted.box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(quoted.box->Text(), "");
}

// A capitals-only box shows a value it was given as stored in its own letters
// ("t1" read from a file), yet that value pasted goes in as typing it would:
// in capitals. A letter the box refuses is not made another one it takes.
TEST(RQTextBoxPaste, AStoredValuePastedTakesTheMasksCase) {
    for (const auto& paste : kPasteWays) {
        Window win;
        win.box->setInputMask(">");
        win.box->setStoredText("t1");
        win.box->selectAll();
        QApplication::clipboard()->setText("t1");
        paste(win.box);
        EXPECT_EQ(win.box->Text(), "T1");

        win.box->setDisabledKeys("q");
        win.box->selectAll();
        QApplication::clipboard()->setText("q1");
        paste(win.box);
        EXPECT_EQ(win.box->Text(), "T1");
    }
}

// A locked field pastes nothing and cuts nothing; Ctrl+C still copies what it shows.
TEST(RQTextBoxPaste, ALockedFieldNeitherTakesNorCuts) {
    Window win;
    win.box->setText("B12");
    win.box->setLocked(true);
    win.box->selectAll();
    QApplication::clipboard()->setText("other");
    QTest::keyClick(win.box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(win.box->Text(), "B12");
    EXPECT_EQ(QApplication::clipboard()->text(), "other");
    QTest::keyClick(win.box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(win.box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(win.box->Text(), "B12"); // and its context menu offers no Paste
    QTest::keyClick(win.box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "B12");
}

// A drop-down combo's text takes a paste as its typing would: the mark field's
// capitals (also for a mark its list holds in small letters, which it shows so
// when picked from the list) and length, a list-held box's entries; the rest
// is refused whole.
TEST(RQComboBoxPaste, TakesWhatTypingWouldAndRefusesTheRestWhole) {
    struct Case {
        const char* what;
        bool limitToList;
        const char* clip;
        const char* after;
    };
    const Case cases[] = {
        {"a mark copied with its line end", false, "b12\n", "B12"},
        {"a mark past the length", false, "B1234567", "B1"},
        {"a column of marks", false, "T1\nT2\n", "B1"},
        {"a listed entry", true, "205\n", "205"},
        {"an unlisted text", true, "999", "145"},
    };
    const std::function<void(RQComboBox*)> ways[] = {
        [](RQComboBox* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); },
        [](RQComboBox* box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); },
        [](RQComboBox* box) { pasteByContextMenu(box->lineEdit()); },
    };
    for (const auto& paste : ways) {
        for (const Case& c : cases) {
            QWidget w;
            auto* box = new RQComboBox(&w);
            new QVBoxLayout(&w);
            w.layout()->addWidget(box);
            box->AddItems({"145", "205", "b12"});
            box->setInputMask(">");
            box->setMaxLength(6);
            box->setLimitToList(c.limitToList);
            box->setText(c.limitToList ? "145" : "B1");
            w.show();
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            box->setFocus();
            box->lineEdit()->selectAll(); // the paste is to replace the text
            QApplication::clipboard()->setText(c.clip);
            paste(box);
            EXPECT_EQ(box->Text(), QLatin1String(c.after)) << c.what;
        }
    }
}

namespace {
// Paste chosen from the context menu as a user clicks it: the menu closes, then the paste runs.
void clickPasteInContextMenu(QWidget* box) {
    QMenu* menu = nullptr;
    QAction* paste = nullptr;
    openContextMenu(box, menu, paste);
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    menu->hide();
    // The desktop's menus leave the window active; the offscreen one took the activation.
    box->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
    QTest::qWait(50);
    ASSERT_TRUE(box->hasFocus());
    paste->trigger();
    delete menu;
}
} // namespace

// A paste the field's own rules refuse (a number it cannot hold, a character
// typing would not enter, a text not in its list) says so beside the field, by
// Ctrl+V, Shift+Insert or the context menu alike: the menu offered Paste and
// then nothing happened. Characters the files cannot hold keep their own word,
// and a paste taken says nothing.
TEST(RQFieldPaste, APasteTheFieldRefusesSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(RQTextBox*)> setUp;
        QString clip;
        QString said; // empty: nothing said
        const char* after;
    };
    const auto number = [](RQTextBox* box) { box->setInputMask("##0.000"); };
    const auto capitals = [](RQTextBox* box) {
        QObject::connect(box, &RQTextBox::KeyPress, box, [](int& ascii) {
            if (ascii < 'A' || ascii > 'Z') ascii = 0;
        });
    };
    const Case cases[] = {
        {"letters in a number", number, "abc", rqfield::notANumberText(), "7"},
        {"past the number's digits", number, "12345", rqfield::notANumberText(), "7"},
        {"a number it holds", number, "12.5", "", "12.5"},
        {"a character KeyPress refuses", capitals, "A1", rqfield::notTakenText(), "7"},
        {"a refused key", [](RQTextBox* box) { box->setDisabledKeys("'\""); }, "O'Neil",
         rqfield::notTakenText(), "7"},
        {"outside the code page", [](RQTextBox*) {}, QString::fromUtf8("Ω"),
         rqfield::outsideCodePageText(QString::fromUtf8("Ω")), "7"},
    };
    const std::function<void(RQTextBox*)> ways[] = {
        [](RQTextBox* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); },
        [](RQTextBox* box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); },
        [](RQTextBox* box) { clickPasteInContextMenu(box); },
    };
    for (const auto& paste : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Window win;
            win.box->setText("7");
            c.setUp(win.box);
            win.box->selectAll();
            QToolTip::hideText();
            for (int i = 0; i < 50 && QToolTip::isVisible(); ++i)
                QTest::qWait(20);
            QApplication::clipboard()->setText(c.clip);
            paste(win.box);
            for (int i = 0; i < 10 && !QToolTip::isVisible(); ++i)
                QTest::qWait(20);
            EXPECT_EQ(win.box->Text(), QLatin1String(c.after));
            if (c.said.isEmpty()) {
                EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
            } else {
                ASSERT_TRUE(QToolTip::isVisible());
                EXPECT_EQ(QToolTip::text(), c.said);
            }
        }
    }

    QWidget w;
    auto* combo = new RQComboBox(&w);
    new QVBoxLayout(&w);
    w.layout()->addWidget(combo);
    combo->AddItems({"145", "205"});
    combo->setLimitToList(true);
    combo->setText("145");
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QToolTip::hideText();
    QApplication::clipboard()->setText("999");
    clickPasteInContextMenu(combo->lineEdit());
    for (int i = 0; i < 10 && !QToolTip::isVisible(); ++i)
        QTest::qWait(20);
    EXPECT_EQ(combo->Text(), "145");
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), rqfield::notListedText());
    QToolTip::hideText();
}
