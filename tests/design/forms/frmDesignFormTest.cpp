/*
 * Checks what the design windows have in common, using a small window made for the purpose with
 * two number boxes and a list. The window hands its frame to the base class, registers its fields,
 * loads values inside a loading scope and then finishes the load; from there on an edit marks the
 * design as changed, hides the results sheet and closes the dependent windows. The fixture adds a
 * help line to the application for the length of a test. The last two tests cancel the window and
 * follow its deletion, once plainly and once with a second Cancel arriving during the first.
 */
#include "design/forms/frmDesignForm.h"

#include "FrameFixture.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"

#include <QEventLoop>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace frametest;

namespace {

// Gives the frame nothing but its description. The dependent window named here is the one the
// tests expect to see closed on an edit and on Cancel, and HasRange goes with the range group that
// the window lays out.
class RailLike : public DesignFormFrame {
public:
    RailLike()
        : DesignFormFrame({.Name = QStringLiteral("frmRailInp"),
                           .Caption = QStringLiteral("Siderail Design"),
                           .DependentWindows = {QStringLiteral("frmSelAnotherSect")},
                           .HasRange = true}) {}
};

// A window with one number box, one signed box and one list, loaded as a design window loads.
class frmRailLike : public frmDesignForm {
public:
    // The frame is handed over to the base class, which owns it from then on; core() is the way
    // back to it.
    frmRailLike() : frmDesignForm(std::make_unique<RailLike>()) {
        span = new RQTextBox(this);
        span->setObjectName(QStringLiteral("txtArray_0"));
        SetUpNumber(span, QStringLiteral("0.000"), QStringLiteral("#0.000"));
        addField(span, QStringLiteral("Enter the span in metres"));
        ecc = new RQTextBox(this);
        ecc->setObjectName(QStringLiteral("txtArray_1"));
        // The last argument lets this box take a minus sign. The span box leaves it out, so a
        // minus typed there is dropped.
        SetUpNumber(ecc, QStringLiteral("0"), QStringLiteral("##0"), true);
        addField(ecc, QString());
        type = new RQComboBox(this);
        type->setObjectName(QStringLiteral("cboTypeSR"));
        type->setComboStyle(RQComboBox::DropdownList);
        // Comes before the window's own connection below. Qt calls handlers in the order they were
        // connected, so the frame's change rule has already run when the window's handler reads
        // Changed().
        addField(type);
        connect(type, &RQComboBox::Change, this, [this] { reactions << core().Changed(); });
        auto* layout = new QVBoxLayout(this);
        // A braced list needs one element type, so the different widget pointers are cast to
        // QWidget*.
        for (QWidget* w : {static_cast<QWidget*>(span), static_cast<QWidget*>(ecc),
                           static_cast<QWidget*>(type), static_cast<QWidget*>(fraRange),
                           static_cast<QWidget*>(cmdSelect), static_cast<QWidget*>(cmdCancel), pnlResults})
            layout->addWidget(w);
        SetUpWindowPosition(1);
        SetUpHelpLine();
        {
            // Values set while this object lives count as loading and not as edits. It ends with
            // the braces, before FinishLoad() is called.
            DesignFormFrame::LoadingScope loading(core());
            type->AddItems(
                {QStringLiteral("Single span on cleats"), QStringLiteral("Single span between columns")});
            type->setText(QStringLiteral("Single span on cleats"));
            span->setNumericValue(6);
            core().setRangeOption(QStringLiteral("Extended"));
        }
        core().FinishLoad();
    }
    RQTextBox* span;
    RQTextBox* ecc;
    RQComboBox* type;
    // What Changed() said at each change of the list. Loading can add entries too, so a test
    // clears it before the change it is interested in.
    QList<bool> reactions;
};

class frmDesignFormTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_line = std::make_unique<RQHelpLine>();
        m_line->setDefaultText(QStringLiteral("Orlesk Ltd, Leeds"));
        // The application gets a plain pointer, while m_line keeps the ownership.
        Haldor().setHelpLine(m_line.get());
    }
    void TearDown() override {
        // The pointer is taken back before the fixture destroys m_line, so the application is not
        // left holding a deleted help line.
        Haldor().setHelpLine(nullptr);
        FrameTest::TearDown();
    }
    std::unique_ptr<RQHelpLine> m_line;
};

TEST_F(frmDesignFormTest, LoadingCountsNothingAndTypingMarksTheDesignAndHidesTheSheet) {
    frmRailLike form;
    form.show();
    EXPECT_FALSE(shell.dirty);
    EXPECT_FALSE(form.picResultsSheet->isVisible());
    EXPECT_TRUE(shell.resetEntry);

    // Shown by hand, without a design having been made, so that the edit below has a sheet to
    // hide.
    form.core().setResultsSheetVisible(true);
    EXPECT_TRUE(form.picResultsSheet->isVisible());
    EXPECT_TRUE(form.picShadow->isVisible());

    form.reactions.clear();
    // Forgets what loading closed, so that the list compared below holds only what the key press
    // causes.
    shell.closed.clear();
    form.span->setFocus();
    form.span->selectAll();
    // A single key, without leaving the field: the design is marked and the sheet hidden as soon
    // as the text changes, not when the focus moves on.
    QTest::keyClick(form.span, Qt::Key_7);
    EXPECT_TRUE(shell.dirty);
    EXPECT_FALSE(form.picResultsSheet->isVisible());
    EXPECT_FALSE(form.picShadow->isVisible());
    EXPECT_EQ(shell.closed, QStringList({"frmSelAnotherSect"}));

    // The change rule runs before the window's own handler.
    form.type->setListIndex(1);
    EXPECT_EQ(form.reactions, QList<bool>({true}));
}

TEST_F(frmDesignFormTest, OnlySignedBoxesTakeAMinus) {
    frmRailLike form;
    form.show();
    for (RQTextBox* box : {form.span, form.ecc}) {
        box->setFocus();
        // The span box was loaded with 6, so without the selection the typed text would join what
        // is there instead of replacing it.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("-12"));
    }
    EXPECT_EQ(form.span->Text(), "12");
    EXPECT_EQ(form.ecc->Text(), "-12");
}

TEST_F(frmDesignFormTest, FieldsShowTheirHelpOnTheHelpLine) {
    // Set before the window is made. With diagnostics on, each help text ends with the object name
    // of its field in brackets, and a field added without help says so.
    settings.values["WinDiagnostics"] = "True";
    frmRailLike form;
    form.show();
    EXPECT_EQ(form.span->HelpText(), "Enter the span in metres [txtArray_0]");
    EXPECT_EQ(form.ecc->HelpText(), "Help not defined [txtArray_1]");
    EXPECT_EQ(form.type->HelpText(),
              "Press F4 key (or click arrow to right of field with mouse) to view choices [cboTypeSR]");
    form.span->setFocus();
    // Lets the events that follow the change of focus be handled before the help line is read.
    QApplication::processEvents();
    EXPECT_EQ(m_line->Text(), "Enter the span in metres [txtArray_0]");

    settings.values["WinDiagnostics"] = "False";
    // Never shown, because the help texts are there as soon as the window is made. With
    // diagnostics off, a field without help takes the help line's default text.
    frmRailLike plain;
    EXPECT_EQ(plain.ecc->HelpText(), "Orlesk Ltd, Leeds");
}

TEST_F(frmDesignFormTest, TheRangeIsShownNotChosen) {
    for (const bool special : {false, true}) {
        SCOPED_TRACE(special);
        settings.values["SpecialRange"] = special ? "True" : "False";
        // A new window for each pass, made after the setting, so that it loads with that value.
        frmRailLike form;
        form.show();
        ASSERT_NE(form.fraRange, nullptr);
        EXPECT_EQ(form.fraRange->title(), "&Range");
        EXPECT_FALSE(form.fraRange->isEnabled());
        // The window loaded "Extended", which is the option at index 1.
        EXPECT_TRUE(form.optArray[1]->isChecked());
        EXPECT_EQ(form.optArray[2]->isVisible(), special);
        EXPECT_EQ(form.optArray[2]->text(), "Special ");
        // A design holding "Special" still shows it chosen where the option is hidden.
        form.core().setRangeOption(QStringLiteral("Special"));
        EXPECT_TRUE(form.optArray[2]->isChecked());
        EXPECT_FALSE(form.optArray[0]->isChecked() || form.optArray[1]->isChecked());
    }
}

TEST_F(frmDesignFormTest, APairedBoxShowsWhileItsPartnerHasTheFocus) {
    frmRailLike form;
    form.addFocusPair(form.span, form.ecc);
    form.show();
    form.activateWindow();
    form.span->setFocus();
    QApplication::processEvents();
    // The value is 3 on the box whose partner has the focus. It is 1 on the box that has the focus
    // itself, and on both once the focus leaves the pair. The pairing works both ways, as the last
    // step shows.
    EXPECT_EQ(form.ecc->FocusBy(), 3);
    EXPECT_EQ(form.span->FocusBy(), 1);
    form.type->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form.ecc->FocusBy(), 1);
    form.ecc->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form.span->FocusBy(), 3);
}

TEST_F(frmDesignFormTest, CancelUnloadsTheWindowAndItsDependents) {
    // Made with new because Cancel deletes the window; an object on the stack would be destroyed a
    // second time. The QPointer turns null when that happens.
    auto* form = new frmRailLike;
    QPointer<frmRailLike> watched(form);
    form->show();
    form->activateWindow();
    form->core().Activate();
    EXPECT_FALSE(SVDesign().MdiParentMenus());
    shell.closed.clear();
    form->cmdCancel->click();
    // Deferred deletions wait for an event loop, and none runs in this test, so they are carried
    // out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(shell.closed, QStringList({"frmSelAnotherSect"}));
}

// A second Cancel read while the first lets events through closes the window
// inside the first, and the window is deleted there: the first read the window
// gone (a use after free the sanitizer build reports).
TEST_F(frmDesignFormTest, ASecondCancelReadWhileTheFirstLetsEventsThroughClosesOnce) {
    auto* form = new frmRailLike;
    QPointer<frmRailLike> watched(form);
    form->show();
    form->activateWindow();
    form->core().Activate();
    shell.closed.clear();
    int clicking = 0;
    bool goneInAClick = false;
    // Runs during the window's destruction and notes whether a click was still under way at that
    // moment.
    QObject::connect(form, &QObject::destroyed, [&] { goneInAClick = clicking > 0; });
    // Both clicks from the event loop, as the user clicks: the second is read
    // as the first lets events through.
    const auto click = [&, button = QPointer<QPushButton>(form->cmdCancel)] {
        if (!button) return;
        // Counts the clicks under way, up to 2 when the second arrives inside the first. After
        // click() returns the window may be gone, so what follows touches only this counter, which
        // belongs to the test.
        ++clicking;
        button->click();
        --clicking;
    };
    QEventLoop loop;
    // None of the three timers can fire before exec() starts. They are queued in this order, so
    // both clicks are waiting ahead of the one that ends the loop.
    QTimer::singleShot(0, &loop, click);
    QTimer::singleShot(0, &loop, click);
    QTimer::singleShot(0, &loop, [&] { loop.quit(); });
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    // One entry although Cancel was pressed twice: the dependents are closed a single time.
    EXPECT_EQ(shell.closed, QStringList({"frmSelAnotherSect"}));
    // Deleted as it closed, inside a click that then went on.
    EXPECT_TRUE(goneInAClick);
}

} // namespace
