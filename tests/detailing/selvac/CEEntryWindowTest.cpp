// The crimpend & notch dialog on the screen (offscreen), opened by the entry
// core's Crimpends command through its window.
#include "detailing/entry/EntryWindow.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/frmCEEntry.h"
#include "LayoutChecks.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "SVEntryWorld.h"

#include <functional>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace sventry;

namespace {

// An entry window that shows the dialog and applies what it answers.
class DialogWindow : public EntryWindow {
public:
    // Keeps a reference, not a copy, so the core must outlive this window.
    explicit DialogWindow(SVEntry& core) : m_core(core) {}
    // Acts as the user once the dialog is open. It must end with the dialog closed, because the
    // command that opened it does not return before then.
    std::function<void(frmCEEntry&)> script;
    bool ShowCEEntry() override {
        // The dialog is modal and blocks inside AskAndApply, so the script is queued first and
        // runs from the dialog's own event loop, when the active modal widget is the dialog.
        QTimer::singleShot(0, [this] {
            auto* d = qobject_cast<frmCEEntry*>(QApplication::activeModalWidget());
            if (!d) return;
            if (script) script(*d);
        });
        return frmCEEntry::AskAndApply(m_core, nullptr);
    }

private:
    SVEntry& m_core;
};

} // namespace

class CEEntryWindow : public World {
protected:
    void SetUp() override {
        World::SetUp();
        addBar("B1");
        load(1);
        // Loading is done by now, so a raised mark later in a test comes from the dialog.
        entry->setBuffer_Dirty(false);
        window = std::make_unique<DialogWindow>(*entry);
        // The core is given a plain pointer while the fixture keeps ownership.
        entry->setWindow(window.get());
    }
    void TearDown() override {
        // The window is detached before the base class tears its world down; the fixture's own
        // member is destroyed later still, so the core is not left pointing at a window that is
        // gone.
        entry->setWindow(nullptr);
        World::TearDown();
    }
    std::unique_ptr<DialogWindow> window;
};

TEST_F(CEEntryWindow, FormedInOnTheLeftMakesTheFormedEndHole) {
    window->script = [](frmCEEntry& d) {
        EXPECT_EQ(d.windowTitle(), "Crimpend & Notch Entry");
        // The real button is pressed, so the defaults have to travel from the dialog core to the
        // text box, the notch list and its enabled state before the checks below.
        QTest::mouseClick(d.FormingButton(true, 1), Qt::LeftButton);
        EXPECT_TRUE(d.txtArray[CEEntry::txtLeftLength]->isVisible());
        EXPECT_EQ(d.txtArray[CEEntry::txtLeftLength]->text(), "150");
        EXPECT_FALSE(d.cboArray[1]->isEnabled());
        EXPECT_EQ(d.cboArray[1]->Text(), "Standard");
        // Standard notches on S100 leave too little web between them for the
        // formed-end hole; non-standard ones of 25 and 27 leave room.
        d.chkArray[0]->click();
        EXPECT_EQ(d.cboArray[1]->Text(), "Non-standard");
        EXPECT_TRUE(d.txtArray[CEEntry::txtDepth1]->isEnabled());
        d.txtArray[CEEntry::txtDepth1]->setText("25");
        d.txtArray[CEEntry::txtDepth3]->setText("27");
        QTest::mouseClick(d.cmdArray[0], Qt::LeftButton);
    };
    entry->cmdArray_Click(3);
    EXPECT_EQ(entry->Buffer_CrimpendLeft(), 1);
    EXPECT_EQ(entry->Buffer_CrimpendLeft_Depth(), 150);
    EXPECT_EQ(entry->Buffer_Notch_Depth(1), 25);
    // The length of corner 3 was not typed: 102 is its formed-end default, carried through OK into
    // the buffer beside the typed depths.
    EXPECT_EQ(entry->Buffer_Notch_Length(3), 102);
    EXPECT_TRUE(entry->Buffer_Dirty());
    // The script adds no hole itself. AU_1 appears because applying a formed left end creates it,
    // before the command returns.
    ASSERT_TRUE(entry->Buffer_SVHoles().ItemAlreadyExists("AU_1"));
    EXPECT_EQ(entry->Buffer_SVHoles().Item("AU_1").Dimension(), 20);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The formed-end hole keeps clear of the end's notches: a notch depth typed
// into the dialog later, with the forming left alone, moves it as forming the
// end did.
TEST_F(CEEntryWindow, ANotchDepthChangedLaterRebuildsTheFormedEndHole) {
    // Types as a user would: the old text is selected so that the keys replace it, and Tab leaves
    // the box so that the entry is completed before the next step.
    const auto retype = [](RQTextBox* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Tab);
    };
    window->script = [&](frmCEEntry& d) {
        QTest::mouseClick(d.FormingButton(true, 1), Qt::LeftButton);
        d.chkArray[0]->click();
        retype(d.txtArray[CEEntry::txtDepth1], "25");
        retype(d.txtArray[CEEntry::txtDepth3], "27");
        QTest::mouseClick(d.cmdArray[0], Qt::LeftButton);
        // A refused OK leaves the dialog open, and the command would then wait for good. The comma
        // keeps both the failure and the closing under the one condition.
        if (d.isVisible()) ADD_FAILURE() << "OK refused", d.reject();
    };
    entry->cmdArray_Click(3);
    ASSERT_TRUE(entry->Buffer_SVHoles().ItemAlreadyExists("AU_1"));
    // In the checks here DimA is the top depth plus 20, so 25 gives 45. DimA and DimB together
    // reach the second hole, at 45 + 8 = 53.
    EXPECT_EQ(entry->Buffer_SVHoles().Item("AU_1").DimA(), 45);
    EXPECT_EQ(entry->Buffer_SVHoles().Item("AU_1").DimB(), 8);

    // The cases build on each other. Top 25 to 28 moves the first hole to 48 while the second
    // stays at 53, leaving 5; bottom 27 to 30 then lifts the second to 50, leaving 2.
    const struct {
        int box;
        const char* typed;
        qint32 dimA, dimB;
    } cases[] = {
        {CEEntry::txtDepth1, "28", 48, 5}, // top: the first hole moves down, the pair closes
        {CEEntry::txtDepth3, "30", 48, 2}, // bottom: the second hole moves up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The case is captured by reference, which holds because the script runs inside the
        // command call of the same pass.
        window->script = [&](frmCEEntry& d) {
            retype(d.txtArray[c.box], c.typed);
            QTest::mouseClick(d.cmdArray[0], Qt::LeftButton);
            if (d.isVisible()) ADD_FAILURE() << "OK refused", d.reject();
        };
        entry->cmdArray_Click(3);
        ASSERT_TRUE(entry->Buffer_SVHoles().ItemAlreadyExists("AU_1"));
        EXPECT_EQ(entry->Buffer_SVHoles().Item("AU_1").DimA(), c.dimA);
        EXPECT_EQ(entry->Buffer_SVHoles().Item("AU_1").DimB(), c.dimB);
    }
    // The unformed end gets no hole of its own.
    EXPECT_FALSE(entry->Buffer_SVHoles().ItemAlreadyExists("AU_2"));
    // After three openings there is still one hole: a rebuild replaces AU_1 and does not add
    // beside it.
    EXPECT_EQ(entry->Buffer_SVHoles().Count(), 1);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(CEEntryWindow, CancelEscAndTheCloseBoxChangeNothing) {
    const QList<std::function<void(frmCEEntry&)>> closes = {
        [](frmCEEntry& d) { QTest::mouseClick(d.cmdArray[1], Qt::LeftButton); },
        [](frmCEEntry& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmCEEntry& d) { d.close(); },
    };
    for (const auto& close : closes) {
        window->script = [&](frmCEEntry& d) {
            // The left end is formed Out first, so that there is a real change for each way of
            // closing to discard. As nothing reaches the buffer, the next pass starts from the
            // same state.
            QTest::mouseClick(d.FormingButton(true, 2), Qt::LeftButton);
            close(d);
        };
        entry->cmdArray_Click(3);
        EXPECT_EQ(entry->Buffer_CrimpendLeft(), 0);
        EXPECT_FALSE(entry->Buffer_LeftDirty());
        EXPECT_FALSE(entry->Buffer_Dirty());
        EXPECT_EQ(entry->Buffer_SVHoles().Count(), 0);
    }
}

TEST_F(CEEntryWindow, OkWithAFailingCheckStaysOpenWithTheFieldFocused) {
    bool stillOpen = false;
    QWidget* focused = nullptr;
    window->script = [&](frmCEEntry& d) {
        d.cboArray[1]->setText("Non-standard");
        d.txtArray[CEEntry::txtLength1]->setText("5");
        d.txtArray[CEEntry::txtDepth1]->setText("30");
        // Return presses OK, the default button.
        QTest::keyClick(&d, Qt::Key_Return);
        // The state is read while the dialog is still open, since it is closed before the command
        // returns. The focused widget is compared here for the same reason.
        stillOpen = d.isVisible();
        focused = d.focusWidget();
        EXPECT_EQ(focused, d.txtArray[CEEntry::txtLength1]);
        d.reject();
    };
    entry->cmdArray_Click(3);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text,
              "Invalid Entry!\r" + line("The top left notch length must be between 20 mm and 200 mm"));
    // The refused values were in the dialog alone: after rejecting it, the buffer still has notch
    // type 0 and no changed mark.
    EXPECT_EQ(entry->Buffer_NotchLeft_Type(), 0);
    EXPECT_FALSE(entry->Buffer_Dirty());
}

TEST_F(CEEntryWindow, ForAnOutFormedSectionTheButtonsFollowTheSection) {
    bars().Item(1).setSecRef(QStringLiteral("S100x2"));
    // The set-up loaded the bar with its first section, so it has to be loaded again for the
    // dialog to see the new one.
    load(1);
    window->script = [](frmCEEntry& d) {
        EXPECT_TRUE(d.FormingButton(true, 0)->isVisible());
        EXPECT_TRUE(d.FormingButton(true, 1)->isVisible());
        EXPECT_FALSE(d.FormingButton(true, 2)->isVisible());
        EXPECT_FALSE(d.FormingButton(false, 2)->isVisible());
        d.reject();
    };
    entry->cmdArray_Click(3);
}

TEST_F(CEEntryWindow, CaptionsReadWhole) {
    QStringList problems;
    window->script = [&problems](frmCEEntry& d) {
        // The layout is measured on the open dialog and the findings are joined in one list, so
        // that a failure prints the captions concerned.
        problems = testsupport::labelsTouchingOrClipped(&d) + testsupport::buttonCaptionsCut(&d) +
                   testsupport::listEntriesCut(&d);
        d.reject();
    };
    entry->cmdArray_Click(3);
    EXPECT_EQ(problems, QStringList());
}
