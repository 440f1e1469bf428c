/*
 * Types a small negative number into one field of a design window after another and checks that
 * the field keeps its sign and that Select answers with that field's own message. Each row of a
 * table says how to open the window, how to fill the fields checked earlier, which field gets the
 * negative value and which message is due. A single loop runs the rows, each with a new FormWorld,
 * so neither messages nor values pass from one row to the next.
 */
#include "design/forms/DesignFormWidget.h"
#include "design/forms/frmColmInp.h"
#include "design/forms/frmColmTop.h"
#include "design/forms/frmConninms.h"
#include "design/forms/frmConninpc.h"
#include "FormTestSupport.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Selecting first makes the new text replace the old, and Tab leaves the field so that its text is
// settled before Select is clicked. The cast is unchecked: w must be an RQTextBox.
void type(QWidget* w, const QString& text) {
    auto* box = static_cast<RQTextBox*>(w);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// Chooses by position and not by text, so a row depends on the order of the list's entries. The
// name must belong to an RQComboBox, as the cast is unchecked.
void choose(DesignFormWidget& window, const char* list, int index) {
    static_cast<RQComboBox*>(window.control(list))->setListIndex(index);
}

} // namespace

// The fields whose checks refuse a negative value take the minus sign typed,
// so the check's own message is met instead of the value losing its sign.
TEST(frmDesignFormNegatives, ANegativeTypedMeetsTheFieldsOwnMessage) {
    struct Row {
        const char* what;
        // A function and not a finished window, so that nothing is opened until the loop has made
        // the FormWorld for the row.
        std::function<std::unique_ptr<DesignFormWidget>()> open;
        std::function<void(DesignFormWidget&)> before; // every earlier check passes
        const char* field;
        QString message;
    };
    const Row rows[] = {
        {"column axial load 2", [] { return std::make_unique<frmColmInp>(); },
         [](DesignFormWidget& f) {
             // Height and first load come before the second load in the checks, so without them
             // the message would be about one of those.
             type(f.control("txtArray(0)"), "3");
             type(f.control("txtArray(1)"), "10");
         },
         "txtArray(4)", "Axial Load 2 must be non negative"},
        {"column top horizontal reaction", [] { return std::make_unique<frmColmTop>(); },
         [](DesignFormWidget& f) {
             choose(f, "txtSecRef", 3);
             choose(f, "cboSurface", 1); // web one side
             // Typed first because the top window keeps txtArray(3) disabled until this field has
             // a value.
             type(f.control("txtArray(0)"), "2");
             type(f.control("txtArray(2)"), "30");
             type(f.control("txtArray(3)"), "60");
             type(f.control("txtArray(5)"), "30");
             type(f.control("txtArray(6)"), "5");
         },
         "txtArray(9)", "Horiz reaction must be entered as a positive number <= 999.99 kN"},
        {"column base shear parallel", [] { return std::make_unique<frmConninpc>(); },
         [](DesignFormWidget& f) {
             choose(f, "txtSecRef", 3);
             type(f.control("txtArray(0)"), "5");
         },
         "txtArray(1)", "Base shear loads must be between 0.0 and 999.99 kN inclusive"},
        {"column base shear transverse", [] { return std::make_unique<frmConninpc>(); },
         [](DesignFormWidget& f) {
             // Both shear rows expect the same message, so only the focus check in the loop tells
             // which of the two fields was refused.
             choose(f, "txtSecRef", 3);
             type(f.control("txtArray(0)"), "5");
         },
         "txtArray(2)", "Base shear loads must be between 0.0 and 999.99 kN inclusive"},
        {"floor beam end reaction", [] { return std::make_unique<frmConninms>(QStringLiteral("M")); },
         [](DesignFormWidget& f) { choose(f, "txtSecRef", 2); }, "txtArray(1)",
         "End Reaction and Cladding Loads must be between 0 and 999.99 kN"},
        {"side rail suction reaction", [] { return std::make_unique<frmConninms>(QStringLiteral("S")); },
         [](DesignFormWidget& f) {
             choose(f, "txtSecRef", 2);
             type(f.control("txtArray(1)"), "4");
         },
         "txtArray(2)", "End Reaction and Cladding Loads must be between 0 and 999.99 kN"},
        {"side rail vertical reaction", [] { return std::make_unique<frmConninms>(QStringLiteral("S")); },
         [](DesignFormWidget& f) {
             // The three side rail fields are checked in turn and share one message. Each later
             // row therefore fills the fields ahead of its own with valid values: 4 for the second
             // row, 4 and 3 for this one.
             choose(f, "txtSecRef", 2);
             type(f.control("txtArray(1)"), "4");
             type(f.control("txtArray(2)"), "3");
         },
         "txtArray(3)", "End Reaction and Cladding Loads must be between 0 and 999.99 kN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Made before the window and destroyed after it, and new for each row, so the messages
        // start empty.
        FormWorld w;
        // Must agree with the "S" given to the window's constructor, and is set before the window
        // opens.
        if (QString(row.what).startsWith("side rail")) w.design.setConninms_DesignType("S");
        const std::unique_ptr<DesignFormWidget> window = row.open();
        window->show();
        // Without an active window QApplication::focusWidget() gives null, and the last check of
        // the loop would fail.
        QApplication::setActiveWindow(window.get());
        row.before(*window);
        auto* box = static_cast<RQTextBox*>(window->control(row.field));
        // Just below the limit of 0. If the sign were lost the box would hold 0.01, which lies
        // within 0 to 999.99, and Select would give no message about this field.
        type(box, "-0.01");
        EXPECT_TRUE(box->Text().startsWith('-')) << box->Text().toStdString();
        QTest::mouseClick(window->cmdSelect, Qt::LeftButton);
        // Compares the whole list, so a message from an earlier check or a second one after it
        // fails the row as well.
        EXPECT_EQ(w.messages(), QStringList{row.message});
        EXPECT_FALSE(window->picResultsSheet->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}
