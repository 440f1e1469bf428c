#include "platform/controls/RQComboBox.h"

#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQ2OptionButton.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "QtPrinting.h"
#include "TypeText.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <vector>

TEST(RQComboBox, ListNeverChoosesByItself) {
    for (int style : {int(RQComboBox::DropdownCombo), int(RQComboBox::DropdownList)}) {
        RQComboBox box;
        box.setComboStyle(style);
        QSignalSpy click(&box, &RQComboBox::Click);
        QSignalSpy change(&box, &RQComboBox::Change);
        box.AddItem("Single");
        box.AddItems({"Double", "Triple"});
        box.AddItem("First", 0);
        EXPECT_EQ(box.ListCount(), 4) << style;
        EXPECT_EQ(box.ListIndex(), -1) << style;
        EXPECT_EQ(box.Text(), "") << style;
        EXPECT_EQ(box.List(0), "First");
        EXPECT_EQ(click.count(), 0);
        EXPECT_EQ(change.count(), 0);
    }
}

// A window shows its lists again on every mark it loads: a long list that is
// already there must stay as it is rather than be emptied and filled anew,
// and still end with nothing chosen, as Clear and AddItems leave it.
TEST(RQComboBox, ListingTheSameTextsAgainKeepsTheEntries) {
    const QStringList marks{"M1", "M2", "M3"};
    auto texts = [](const RQComboBox& box) {
        QStringList out;
        for (int i = 0; i < box.ListCount(); ++i)
            out << box.List(i);
        return out;
    };
    for (int style : {int(RQComboBox::DropdownCombo), int(RQComboBox::DropdownList)}) {
        RQComboBox box;
        box.setComboStyle(style);
        box.setItems(marks);
        box.setText("M2");
        ASSERT_EQ(box.ListIndex(), 1) << style;
        QSignalSpy removed(box.model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(box.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy click(&box, &RQComboBox::Click);
        box.setItems(QStringList{"M1", "M2", "M3"});
        EXPECT_EQ(removed.count(), 0) << style;
        EXPECT_EQ(inserted.count(), 0) << style;
        EXPECT_EQ(texts(box), marks) << style;
        EXPECT_EQ(box.ListIndex(), -1) << style;
        EXPECT_EQ(box.Text(), "") << style;
        EXPECT_EQ(click.count(), 0) << style;

        // Entries changed another way are listed afresh.
        box.AddItem("M4");
        box.setItems(marks);
        EXPECT_EQ(texts(box), marks) << style;
        box.setList(0, "X1");
        box.setItems(marks);
        EXPECT_EQ(texts(box), marks) << style;
        box.RemoveItem(2);
        box.setItems(marks);
        EXPECT_EQ(texts(box), marks) << style;
        box.setItems({"M1", "M3"});
        EXPECT_EQ(texts(box), QStringList({"M1", "M3"})) << style;
        box.Clear();
        box.setItems({"M1", "M3"});
        EXPECT_EQ(texts(box), QStringList({"M1", "M3"})) << style;
    }
}

TEST(RQComboBox, ProgramChoicesRaiseClickAndChange) {
    RQComboBox box;
    box.setComboStyle(RQComboBox::DropdownList);
    box.AddItems({"Dedezar", "Extended", "Special"});
    QSignalSpy click(&box, &RQComboBox::Click);
    QSignalSpy change(&box, &RQComboBox::Change);

    box.setListIndex(1);
    EXPECT_EQ(box.Text(), "Extended");
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(change.count(), 1);
    box.setListIndex(1); // chosen again: the selection event runs again, the text did not change
    EXPECT_EQ(click.count(), 2);
    EXPECT_EQ(change.count(), 1);

    box.setText("special"); // a listed text chooses its entry
    EXPECT_EQ(box.ListIndex(), 2);
    EXPECT_EQ(box.Text(), "Special");
    EXPECT_EQ(click.count(), 3);
    EXPECT_EQ(change.count(), 2);

    box.setText("Valley Beam"); // not listed: shown, nothing chosen
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(box.Text(), "Valley Beam");
    EXPECT_EQ(click.count(), 3);
    EXPECT_EQ(change.count(), 3);

    box.setListIndex(-1);
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.FindItem("EXTENDED"), 1);
    EXPECT_EQ(box.FindItem("Other"), -1);
    box.setListIndex(0);
    box.RemoveItem(0);
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(box.ListCount(), 2);
    box.setList(0, "Renamed");
    EXPECT_EQ(box.List(0), "Renamed");
    box.Clear();
    EXPECT_EQ(box.ListCount(), 0);
    EXPECT_EQ(box.ListIndex(), -1);
}

TEST(RQComboBox, TypedTextFollowsMaskListAndCompletion) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* mark = new RQComboBox(&w);
    auto* list = new RQComboBox(&w);
    auto* help = new RQHelpLine(&w);
    layout->addWidget(mark);
    layout->addWidget(list);
    layout->addWidget(help);
    mark->setInputMask(">");
    mark->setMaxLength(6);
    mark->setDisabledKeys("!.,");
    mark->setHelpLine(help);
    mark->setHelpText("Enter the mark");
    mark->AddItems({"A1", "B2"});
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    QSignalSpy change(mark, &RQComboBox::Change);
    mark->setFocus();
    EXPECT_EQ(help->Text(), "Enter the mark");
    EXPECT_EQ(mark->BackColor(), QColor(255, 255, 128));
    QTest::keyClicks(mark, "ab!.cdefgh");
    EXPECT_EQ(mark->Text(), "ABCDEF");
    EXPECT_EQ(change.count(), 6);
    EXPECT_EQ(mark->ListIndex(), -1);
    mark->setText("");
    typeText(mark->lineEdit(), QString::fromUtf8("xΩ€y")); // outside Windows-1252: refused as typed
    EXPECT_EQ(mark->Text(), QString::fromUtf8("X€Y"));
    QTest::keyClick(mark, Qt::Key_Z, Qt::AltModifier); // no caption takes Alt+Z: nothing typed
    EXPECT_EQ(mark->Text(), QString::fromUtf8("X€Y"));

    list->AddItems({"Single", "Double"});
    list->setLimitToList(true);
    list->setAutoComplete(true);
    list->setFocus();
    EXPECT_NE(mark->BackColor(), QColor(255, 255, 128));
    QTest::keyClicks(list, "dx"); // "x" begins no entry
    EXPECT_EQ(list->Text().left(1).toLower(), "d");
    EXPECT_TRUE(QString("Double").startsWith(list->Text(), Qt::CaseInsensitive));
}

// Marks read from a file in small letters are other marks than their capitals:
// given or chosen from the list they are shown as stored; typed, in capitals.
TEST(RQComboBox, StoredAndListedTextsKeepTheirLetters) {
    QWidget w;
    auto* mark = new RQComboBox(&w);
    (new QVBoxLayout(&w))->addWidget(mark);
    mark->setInputMask(">");
    mark->AddItems({"b2", "B9"});
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    mark->setText("t1");
    EXPECT_EQ(mark->lineEdit()->text(), "t1");
    mark->setFocus();
    QTest::keyClick(mark, Qt::Key_Down);
    EXPECT_EQ(mark->lineEdit()->text(), "b2");
    EXPECT_EQ(mark->Text(), "b2");
    mark->lineEdit()->selectAll();
    QTest::keyClicks(mark, "c");
    EXPECT_EQ(mark->Text(), "C");
    // One letter typed that is a mark of the list in small letters is typed, not the mark.
    mark->AddItem(QStringLiteral("b"));
    mark->lineEdit()->selectAll();
    QTest::keyClicks(mark, "b");
    EXPECT_EQ(mark->lineEdit()->text(), "B");
    EXPECT_EQ(mark->Text(), "B");
}

TEST(RQ2CheckBox, SettingValueRaisesClick) {
    RQ2CheckBox box("Opposite &Hand?");
    QSignalSpy click(&box, &RQ2CheckBox::Click);
    box.setValue(true);
    EXPECT_TRUE(box.Value());
    EXPECT_EQ(click.count(), 1);
    box.click(); // the user
    EXPECT_FALSE(box.IsChecked());
    EXPECT_EQ(click.count(), 2);
    box.setAlignment(1);
    EXPECT_EQ(box.Alignment(), 1);
}

TEST(RQ2OptionButton, ChoosingOneClearsTheOthersAndProgramMayClearAll) {
    QWidget frame;
    auto* a = new RQ2OptionButton("Dedezar", &frame);
    auto* b = new RQ2OptionButton("Extended", &frame);
    QSignalSpy clickB(b, &RQ2OptionButton::Click);
    a->setValue(true);
    b->setValue(true);
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
    EXPECT_EQ(clickB.count(), 1);
    b->setValue(false);
    EXPECT_FALSE(a->Value());
    EXPECT_FALSE(b->Value());
}

TEST(RQ2Label, ValueFormatAndAccessKey) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* label = new RQ2Label("&Name:", &w);
    auto* field = new RQComboBox(&w);
    auto* other = new RQComboBox(&w);
    auto* units = new RQ2Label(&w);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(other);
    layout->addWidget(units);
    units->setValueFormat("0.00 mm");
    units->setValue(3.456);
    EXPECT_EQ(units->Caption(), "3.46 mm");
    EXPECT_FLOAT_EQ(units->Value(), 3.456f);
    units->setValueFormat("(0.000 kg/m)");
    units->setValue(3.85);
    EXPECT_EQ(units->text(), "(3.850 kg/m)");

    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(label->buddy(), field);
    other->setFocus();
    QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(label->Caption(), "&Name:");
}

// A caption's key before option buttons leads to the one chosen and before a
// check box to the box, changing neither; the buttons' own keys still choose.
TEST(RQ2Label, AnAccessKeyBeforeChoicesFocusesWithoutChoosing) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* which = new RQ2Label("Select &Which Report:", &w);
    auto* summary = new RQ2OptionButton("Summary", &w);
    auto* detailed = new RQ2OptionButton("Detailed", &w);
    auto* costing = new RQ2OptionButton("&Costing", &w);
    auto* holesCaption = new RQ2Label("&Holes:", &w);
    auto* holes = new RQ2CheckBox("Cleat holes", &w);
    auto* field = new RQComboBox(&w);
    for (QWidget* c :
         std::initializer_list<QWidget*>{which, summary, detailed, costing, holesCaption, holes, field})
        layout->addWidget(c);
    which->setBuddyControl(summary);
    detailed->setValue(true);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(holesCaption->buddy(), holes);

    const auto press = [&](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QTest::qWait(300); // a button pressed by its key clicks a moment later
    };
    field->setFocus();
    press(Qt::Key_W);
    EXPECT_EQ(QApplication::focusWidget(), detailed);
    EXPECT_TRUE(detailed->Value());
    EXPECT_FALSE(summary->Value());
    press(Qt::Key_H);
    EXPECT_EQ(QApplication::focusWidget(), holes);
    EXPECT_FALSE(holes->Value());
    press(Qt::Key_C);
    EXPECT_TRUE(costing->Value());
    EXPECT_FALSE(detailed->Value());
    // No option chosen: the caption's own buddy takes the focus.
    costing->setAutoExclusive(false);
    costing->setValue(false);
    costing->setAutoExclusive(true);
    field->setFocus();
    press(Qt::Key_W);
    EXPECT_EQ(QApplication::focusWidget(), summary);
    EXPECT_FALSE(summary->Value());
}

TEST(RQ2Label, AutoSizeWithWordWrapKeepsWidth) {
    RQ2Label label;
    label.resize(200, 10);
    label.setWordWrapOn(true);
    label.setAutoSize(true);
    label.setCaption(QString("word ").repeated(60));
    EXPECT_EQ(label.width(), 200);
    EXPECT_GT(label.height(), 40);
}

// An autosized label fitted once is fitted again after any change that moves
// its text: it ends the size of a label given the same settings afresh.
TEST(RQ2Label, AutoSizeFollowsEveryChangeAfterTheFirstFit) {
    struct Case {
        const char* name;
        bool wrap;
        std::function<void(RQ2Label&)> change;
    };
    const QString text = QString("word ").repeated(40);
    const std::vector<Case> cases{
        {"longer caption", true, [&](RQ2Label& l) { l.setCaption(text + text); }},
        {"shorter caption", false, [](RQ2Label& l) { l.setCaption("Short"); }},
        {"bigger font", true,
         [](RQ2Label& l) {
             QFont f = l.font();
             f.setPointSizeF(f.pointSizeF() * 2);
             l.setFont(f);
         }},
        {"bold font", false,
         [](RQ2Label& l) {
             QFont f = l.font();
             f.setBold(true);
             l.setFont(f);
         }},
        {"narrower", true, [](RQ2Label& l) { l.resize(90, l.height()); }},
        {"margin", false, [](RQ2Label& l) { l.setMargin(9); }},
        {"indent", false, [](RQ2Label& l) { l.setIndent(17); }},
        {"border", true, [](RQ2Label& l) { l.setBorderStyle(1); }},
        {"resized by hand", false, [](RQ2Label& l) { l.resize(5, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* label = new RQ2Label(&window);
        label->resize(200, 10);
        label->setWordWrapOn(c.wrap);
        label->setAutoSize(true);
        label->setCaption(c.wrap ? text : QString("Caption"));
        window.show();
        const QSize before = label->size();
        c.change(*label);
        // Nothing the fit depends on is changed by showing, so the fit stands.
        label->hide();
        label->show();
        // The same label, built with the change already made.
        auto* fresh = new RQ2Label(&window);
        fresh->resize(200, 10);
        fresh->setWordWrapOn(c.wrap);
        fresh->setCaption(c.wrap ? text : QString("Caption"));
        c.change(*fresh);
        fresh->setAutoSize(true);
        fresh->show();
        EXPECT_EQ(label->size(), fresh->size()) << "was " << before.width() << " x " << before.height();
    }
}

TEST(RQComboBox, AnAltKeyNothingTakesTypesNothingIntoAField) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* mark = new RQComboBox(&w);
    auto* text = new RQTextBox(&w);
    layout->addWidget(mark);
    layout->addWidget(text);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Field {
        QWidget* widget;
        std::function<QString()> text;
    };
    const Field fields[] = {{mark, [mark] { return mark->Text(); }}, {text, [text] { return text->Text(); }}};
    for (const Field& f : fields) {
        f.widget->setFocus();
        QTest::keyClicks(f.widget, "B7");
        QTest::keyClick(f.widget, Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(f.widget, Qt::Key_1, Qt::AltModifier);
        QTest::keyClick(f.widget, Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClicks(f.widget, "A");
        EXPECT_EQ(f.text(), "B7A");
    }
}

// The focus leaves a field and comes back with no move between fields, for the
// reasons the X display gives: the menu bar taking the keyboard (a menu opened
// from the keyboard, or closed with Esc after a click), another child window
// (Ctrl+F6), a popup, the window deactivated. The text shown selected is
// selected again, so a value typed replaces it (7 over a selected 5 gave 57).
TEST(RQField, AFieldLeftAndReturnedToWithoutAMoveKeepsItsSelection) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* mark = new RQComboBox(&w);
    auto* qty = new RQTextBox(&w);
    auto* other = new RQTextBox(&w);
    layout->addWidget(mark);
    layout->addWidget(qty);
    layout->addWidget(other);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Field {
        QWidget* widget;
        QLineEdit* edit;
    };
    const Field fields[] = {{mark, mark->lineEdit()}, {qty, qty}};
    for (const Field& f : fields) {
        for (const Qt::FocusReason reason : {Qt::MenuBarFocusReason, Qt::OtherFocusReason,
                                             Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
            other->setFocus(Qt::TabFocusReason);
            f.edit->setText("125");
            f.widget->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(f.edit->selectedText(), "125");
            other->setFocus(reason);
            f.widget->setFocus(reason);
            EXPECT_EQ(f.edit->selectedText(), "125") << reason;
            typeText(f.widget, "7");
            EXPECT_EQ(f.edit->text(), "7") << reason;

            // Part of the text, selected back to front: the caret stays where it was.
            f.edit->setText("125");
            f.edit->setSelection(3, -2);
            other->setFocus(reason);
            f.widget->setFocus(reason);
            EXPECT_EQ(f.edit->selectedText(), "25") << reason;
            EXPECT_EQ(f.edit->cursorPosition(), 1) << reason;
        }
        // Text the program put in meanwhile is not overlaid with the old selection.
        other->setFocus(Qt::TabFocusReason);
        f.edit->setText("5");
        f.widget->setFocus(Qt::TabFocusReason);
        other->setFocus(Qt::MenuBarFocusReason);
        f.edit->setText("12");
        f.widget->setFocus(Qt::MenuBarFocusReason);
        EXPECT_EQ(f.edit->selectedText(), "");
        typeText(f.widget, "7");
        EXPECT_EQ(f.edit->text(), "127");
        // Tab still selects the whole text, whatever was selected before.
        f.edit->setSelection(0, 1);
        other->setFocus(Qt::MenuBarFocusReason);
        f.widget->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(f.edit->selectedText(), "127");
    }
}

// A menu opened from the keyboard and closed with Esc, as the user does it.
TEST(RQField, KeepsItsSelectionThroughAMenuOpenedAndClosedFromTheKeyboard) {
    QMainWindow w;
    QMenu* file = w.menuBar()->addMenu("&File");
    file->addAction("&View");
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    auto* qty = new RQTextBox(body);
    auto* other = new RQTextBox(body);
    layout->addWidget(other);
    layout->addWidget(qty);
    w.setCentralWidget(body);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    qty->setText("5");
    other->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_EQ(qty->selectedText(), "5");
    QTest::keyClick(qty, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_Escape);
    QTest::keyClick(w.menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(qty->hasFocus());
    QTest::keyClicks(qty, "7");
    EXPECT_EQ(qty->text(), "7");
}
