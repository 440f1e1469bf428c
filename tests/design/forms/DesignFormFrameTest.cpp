/*
 * Checks the behaviour that design windows share: counting edits, showing the results sheet,
 * switching menus and printing, and wording help and messages. A small subclass plays a window
 * with dependent windows and a result box, while the fixture's shell, menus and settings let the
 * tests see what the frame asks for. An edit outside loading marks the design, hides the sheet,
 * stops printing and closes the dependents; activating a window with its sheet shown brings
 * printing back.
 */
#include "FrameFixture.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"

using namespace frametest;

namespace {

// A column-like window: two dependent windows, factored-load boxes zeroed,
// a button that follows the sheet.
class ColumnLike : public DesignFormFrame {
public:
    ColumnLike()
        : DesignFormFrame({.Name = QStringLiteral("frmColmInp"),
                           .Caption = QStringLiteral("Column Design"),
                           .DependentWindows = {QStringLiteral("frmSelAnotherSect"),
                                                QStringLiteral("frmConninpc"), QStringLiteral("frmColmTop")},
                           .HasRange = true}) {}
    // Starts above 0 so that zeroing can be seen.
    float factored = 12.5f;
    bool selectAnother = false;
    // Keeps the calls in order, so that a needless second call would show and not just the last
    // state.
    QStringList buttonCalls;

protected:
    void ApplySheetButtons(bool shown) override {
        selectAnother = shown;
        buttonCalls << (shown ? "shown" : "hidden");
    }
    // The frame calls this while it is handling an edit or finishing a load, so Edited() comes
    // back in from inside the frame. That must not mark the design a second time or, at load, a
    // first time.
    void ZeroResultBoxes() override {
        factored = 0;
        Edited(); // the box's change event, as the text boxes raise it
    }
};

TEST_F(FrameTest, EditsCountOnlyOutsideLoading) {
    ColumnLike form;
    {
        // The braces matter: loading lasts as long as this object lives, and the edit has to fall
        // inside that time.
        DesignFormFrame::LoadingScope loading(form);
        form.Edited();
    }
    EXPECT_FALSE(form.Loading());
    EXPECT_FALSE(shell.dirty);
    EXPECT_FALSE(form.Changed());

    // Gives the edit a sheet to hide. The list is then emptied, so that it holds just what the
    // edit closes.
    form.setResultsSheetVisible(true);
    shell.closed.clear();
    form.Edited();
    EXPECT_TRUE(form.Changed());
    EXPECT_TRUE(shell.dirty);
    EXPECT_FALSE(form.ResultsSheetVisible());
    EXPECT_FALSE(shell.allowPrint);
    EXPECT_EQ(shell.closed, QStringList({"frmSelAnotherSect", "frmConninpc", "frmColmTop"}));
    EXPECT_EQ(form.factored, 0);

    // A second edit finds the design dirty already and the sheet hidden.
    shell.closed.clear();
    form.Edited();
    // Still one after three calls: the first edit, the one raised inside it by the zeroed box, and
    // this one.
    EXPECT_EQ(shell.dirtySets, 1);
    EXPECT_TRUE(shell.closed.isEmpty());
}

TEST_F(FrameTest, TheSheetSwitchesButtonsPrintingAndDependentWindows) {
    ColumnLike form;
    form.setResultsSheetVisible(true);
    EXPECT_TRUE(form.ResultsSheetVisible());
    EXPECT_TRUE(form.selectAnother);
    EXPECT_TRUE(shell.allowPrint);
    // Showing the sheet closes nothing and leaves the result box alone; the dependents go when it
    // is hidden.
    EXPECT_TRUE(shell.closed.isEmpty());
    EXPECT_EQ(form.factored, 12.5f);

    form.setResultsSheetVisible(false);
    EXPECT_FALSE(form.selectAnother);
    EXPECT_FALSE(shell.allowPrint);
    EXPECT_EQ(shell.closed.size(), 3);
    EXPECT_EQ(form.buttonCalls, QStringList({"shown", "hidden"}));
}

TEST_F(FrameTest, ActivationAndUnloadSwitchTheMainWindowsMenus) {
    ColumnLike form;
    form.FinishLoad();
    // Zeroing the result boxes at load is no edit.
    EXPECT_FALSE(shell.dirty);
    EXPECT_FALSE(form.Changed());
    EXPECT_TRUE(shell.resetEntry);
    EXPECT_FALSE(form.ResultsSheetVisible());

    // Activate takes printing from the state of the sheet, so the sheet has to be shown first.
    form.setResultsSheetVisible(true);
    shell.allowPrint = false; // another window switched printing off
    form.Activate();
    EXPECT_TRUE(shell.allowPrint);
    EXPECT_FALSE(SVDesign().MdiParentMenus());
    EXPECT_FALSE(menus.visible[1]);
    EXPECT_FALSE(menus.visible[2]);
    EXPECT_TRUE(menus.visible[4]);

    // Unloading while another window is active leaves the menus to that one.
    shell.closed.clear();
    form.Unload(false);
    EXPECT_TRUE(shell.allowPrint);
    EXPECT_FALSE(SVDesign().MdiParentMenus());
    // The dependents close with their window even when it is not the active one.
    EXPECT_EQ(shell.closed.size(), 3);

    // As the active window it hands everything back: printing and reset go off, and the main
    // window's menus return.
    form.Unload(true);
    EXPECT_FALSE(shell.allowPrint);
    EXPECT_FALSE(shell.resetEntry);
    EXPECT_TRUE(SVDesign().MdiParentMenus());
}

TEST_F(FrameTest, TheSelectAnotherDialogTurnsPrintingAndResetOff) {
    DesignFormFrame dialog({.Name = QStringLiteral("frmSelAnotherSect"),
                            .Caption = QStringLiteral("Select Another Section"),
                            .DependentWindows = {},
                            .HasRange = false,
                            .IsDialog = true});
    // Switched on beforehand, so that activating the dialog has something to turn off.
    shell.allowPrint = true;
    shell.resetEntry = true;
    dialog.Activate();
    EXPECT_FALSE(shell.allowPrint);
    EXPECT_FALSE(shell.resetEntry);
    EXPECT_FALSE(SVDesign().MdiParentMenus());
}

TEST_F(FrameTest, RangeOptionTakesOnlyTheThreeRanges) {
    ColumnLike form;
    EXPECT_EQ(form.RangeOption(), "");
    form.setRangeOption(QStringLiteral("Special"));
    EXPECT_EQ(form.RangeOption(), "Special");
    // Differs from a valid range in case alone and is still ignored; the range set before stays.
    form.setRangeOption(QStringLiteral("special"));
    form.setRangeOption(QStringLiteral("Other"));
    EXPECT_EQ(form.RangeOption(), "Special");
    form.setRangeOption(QStringLiteral("Dedezar"));
    EXPECT_EQ(form.RangeOption(), "Dedezar");
}

TEST_F(FrameTest, HelpTextsCarryTheirTagsUnderDiagnostics) {
    struct Case {
        const char* own;
        bool diagnostics;
        const char* expected;
    };
    // A text of its own is shown as it is, or followed by the field's name in brackets under
    // diagnostics. An empty text is pointed out under diagnostics and otherwise replaced by the
    // third argument.
    const Case cases[] = {{"Enter height", false, "Enter height"},
                          {"Enter height", true, "Enter height [txtInpFld1]"},
                          {"", true, "Help not defined [txtInpFld1]"},
                          {"", false, "Orlesk Ltd, Leeds"}};
    for (const Case& c : cases) {
        // Changed between calls, so HelpText has to read the setting afresh each time.
        settings.values["WinDiagnostics"] = c.diagnostics ? "True" : "False";
        EXPECT_EQ(DesignFormFrame::HelpText(QLatin1String(c.own), QStringLiteral("txtInpFld1"),
                                            QStringLiteral("Orlesk Ltd, Leeds")),
                  QLatin1String(c.expected));
    }
    EXPECT_EQ(DesignFormFrame::ListHelpText(),
              "Press F4 key (or click arrow to right of field with mouse) to view choices");
}

TEST_F(FrameTest, MessagesHaveOnlyOkAndTheProgramsTitle) {
    ScriptedPrompts prompts;
    // The answer is queued before Say, which puts up its message during the call.
    prompts.answer(vb::vbOK);
    DesignFormFrame::Say(QStringLiteral("Height must be between 1.0 and 15.0 metres"));
    // Stops the test before element 0 is read if no message came.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].title, "Selvac Design Software");
    EXPECT_EQ(prompts.messages()[0].text, "Height must be between 1.0 and 15.0 metres");
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbOKOnly);
}

} // namespace
