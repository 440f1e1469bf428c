// Undo and Redo in the in-house fields take back what the user typed while in
// the field, never what was there before the program showed another mark or
// section in it (often in the same words, so the field is not written again).
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQSpinBox.h"
#include "platform/controls/RQTextBox.h"
#include "TypeText.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One kind of field: how it is made, how the program shows a value in it, what
// it shows, where its context menu opens and how it says it changed.
struct Field {
    const char* what;
    std::function<QWidget*(QWidget*)> make;
    std::function<void(QWidget*, const QString&)> show;
    std::function<QString(QWidget*)> text;
    std::function<QWidget*(QWidget*)> menuAt;
    std::function<void(QWidget*, int&)> countChanges;
};

class SpinBox : public RQSpinBox {
public:
    using RQSpinBox::lineEdit;
};

const Field kFields[] = {
    {"text box", [](QWidget* p) { return new RQTextBox(p); },
     [](QWidget* w, const QString& t) { static_cast<RQTextBox*>(w)->setText(t); },
     [](QWidget* w) { return static_cast<RQTextBox*>(w)->Text(); }, [](QWidget* w) { return w; },
     [](QWidget* w, int& n) {
         QObject::connect(static_cast<RQTextBox*>(w), &RQTextBox::Change, [&n] { ++n; });
     }},
    {"capitals text box",
     [](QWidget* p) {
         auto* box = new RQTextBox(p);
         box->setInputMask(">");
         box->setMaxLength(6);
         return box;
     },
     [](QWidget* w, const QString& t) { static_cast<RQTextBox*>(w)->setStoredText(t); },
     [](QWidget* w) { return static_cast<RQTextBox*>(w)->Text(); }, [](QWidget* w) { return w; },
     [](QWidget* w, int& n) {
         QObject::connect(static_cast<RQTextBox*>(w), &RQTextBox::Change, [&n] { ++n; });
     }},
    {"drop-down combo",
     [](QWidget* p) {
         auto* combo = new RQComboBox(p);
         combo->AddItems({"100", "250"});
         return combo;
     },
     [](QWidget* w, const QString& t) { static_cast<RQComboBox*>(w)->setText(t); },
     [](QWidget* w) { return static_cast<RQComboBox*>(w)->Text(); },
     [](QWidget* w) -> QWidget* { return static_cast<RQComboBox*>(w)->lineEdit(); },
     [](QWidget* w, int& n) {
         QObject::connect(static_cast<RQComboBox*>(w), &RQComboBox::Change, [&n] { ++n; });
     }},
    {"spin box",
     [](QWidget* p) {
         auto* spin = new SpinBox;
         spin->setParent(p);
         spin->setRange(0, 999);
         return spin;
     },
     [](QWidget* w, const QString& t) { static_cast<SpinBox*>(w)->setValue(t.toInt()); },
     [](QWidget* w) { return static_cast<SpinBox*>(w)->text(); }, [](QWidget* w) { return w; },
     [](QWidget* w, int& n) {
         QObject::connect(static_cast<SpinBox*>(w), &QSpinBox::valueChanged, [&n] { ++n; });
     }},
};

QLineEdit* editOf(QWidget* field) {
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit;
    return static_cast<SpinBox*>(field)->lineEdit();
}

// A shown window with the field and a button to move to.
struct Window {
    QWidget w;
    QWidget* field;
    QPushButton* other = new QPushButton("Other", &w);
    explicit Window(const Field& kind) : field(kind.make(&w)) {
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(field);
        layout->addWidget(other);
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Into the field by Tab, the text selected, and typed over.
    void typeOver(const QString& typed) {
        field->setFocus(Qt::TabFocusReason);
        editOf(field)->selectAll();
        typeText(QApplication::focusWidget(), typed);
    }
};

// Chooses the entry of the field's context menu whose caption starts with
// caption; false when there is none or it is off. The spin box's menu runs
// modally, the others' not: the entry is looked for either way.
bool chooseFromContextMenu(QWidget* at, const QString& caption) {
    bool chosen = false;
    bool seen = false;
    const auto choose = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || seen) return;
        seen = true;
        QAction* found = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(caption) && action->isEnabled()) found = action;
        menu->close();
        if (found) {
            found->trigger();
            chosen = true;
        }
    };
    QTimer::singleShot(0, choose);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), at->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(at, &event);
    choose();
    QTest::qWait(1);
    return chosen;
}

const std::function<void(QWidget*, QWidget*)> kUndoWays[] = {
    [](QWidget*, QWidget* focus) { QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier); },
    [](QWidget* menuAt, QWidget*) { chooseFromContextMenu(menuAt, "&Undo"); },
};

} // namespace

// Ways of leaving the field and coming back to it: to another field and back,
// to another window (a message, a dialog) and back, into a menu of the
// window's and out. Each may have the program show another value in the field.
const std::function<void(Window&)> kLeaveAndComeBack[] = {
    [](Window& win) {
        win.other->setFocus(Qt::TabFocusReason);
        win.field->setFocus(Qt::BacktabFocusReason);
    },
    [](Window& win) {
        QWidget dialog;
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.close();
        win.w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&win.w));
    },
    [](Window& win) {
        QMenu menu(&win.w);
        menu.addAction("Next mark");
        menu.popup(win.w.mapToGlobal(QPoint(10, 10)));
        ASSERT_EQ(QApplication::activePopupWidget(), &menu);
        menu.close();
    },
};

// "100" shown, "250" typed over it and the field left; another mark or
// section shown that holds "250" as well, which the window does not write
// again; back in the field, Ctrl+Z or the menu's Undo leaves "250": it would
// put the other value's "100" into this one.
TEST(RQUndo, LeavingAFieldEndsWhatUndoTakesBack) {
    for (const Field& kind : kFields) {
        for (size_t way = 0; way < std::size(kLeaveAndComeBack); ++way) {
            for (const auto& undo : kUndoWays) {
                SCOPED_TRACE(testing::Message() << kind.what << ", way of leaving " << way);
                Window win(kind);
                kind.show(win.field, "100");
                win.typeOver("250");
                ASSERT_EQ(kind.text(win.field).toStdString(), "250");
                kLeaveAndComeBack[way](win);
                ASSERT_EQ(QApplication::focusWidget(),
                          win.field->focusProxy() ? win.field->focusProxy() : win.field);
                int changes = 0;
                kind.countChanges(win.field, changes);
                undo(kind.menuAt(win.field), win.field);
                EXPECT_EQ(kind.text(win.field).toStdString(), "250");
                EXPECT_EQ(changes, 0);
                QTest::keyClick(win.field, Qt::Key_Y, Qt::ControlModifier);
                EXPECT_EQ(kind.text(win.field).toStdString(), "250");
            }
        }
    }
}

// While the user stays in the field, Undo takes back the typing as before,
// with the change said, from the keys and from the context menu (whose popup
// takes the focus for a moment); Redo brings it again. Left, the field still
// reads as changed by the user.
TEST(RQUndo, InTheFieldUndoAndRedoTakeBackTheTyping) {
    for (const Field& kind : kFields) {
        for (const auto& undo : kUndoWays) {
            Window win(kind);
            kind.show(win.field, "100");
            win.typeOver("250");
            int changes = 0;
            kind.countChanges(win.field, changes);
            undo(kind.menuAt(win.field), win.field);
            EXPECT_EQ(kind.text(win.field).toStdString(), "100") << kind.what;
            EXPECT_EQ(changes, 1) << kind.what;
            QTest::keyClick(win.field, Qt::Key_Y, Qt::ControlModifier);
            EXPECT_EQ(kind.text(win.field).toStdString(), "250") << kind.what;
            EXPECT_EQ(changes, 2) << kind.what;
            win.other->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(editOf(win.field)->isModified()) << kind.what;
        }
    }
}

// A field whose Validate refuses what was typed keeps the focus: the user is
// sent back to mend it, and Undo there takes the typing back to the value
// shown before. Once the field is left for good, that is forgotten as ever.
TEST(RQUndo, AFieldHeldByItsValidateStillUndoesTheTyping) {
    for (const Field& kind : {kFields[0], kFields[2]}) {
        SCOPED_TRACE(kind.what);
        Window win(kind);
        const auto refuse = [&win, &kind](bool& cancel) { cancel = kind.text(win.field) == "25x"; };
        if (auto* box = qobject_cast<RQTextBox*>(win.field))
            QObject::connect(box, &RQTextBox::Validate, refuse);
        else
            QObject::connect(static_cast<RQComboBox*>(win.field), &RQComboBox::Validate, refuse);
        kind.show(win.field, "100");
        win.typeOver("25x");
        win.other->setFocus(Qt::TabFocusReason);
        QTest::qWait(1);
        QWidget* edit = win.field->focusProxy() ? win.field->focusProxy() : win.field;
        ASSERT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(kind.text(win.field).toStdString(), "100");
        // Mended and left: what was shown before is no more Undo's.
        win.typeOver("250");
        win.other->setFocus(Qt::TabFocusReason);
        QTest::qWait(1);
        ASSERT_EQ(QApplication::focusWidget(), win.other);
        win.field->setFocus(Qt::BacktabFocusReason);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(kind.text(win.field).toStdString(), "250");
    }
}
