// The quantity-by-phase dialog: its rows, editing quantities, the Accept
// button's enabling, Return, the total limit, what Accept and Cancel hand back,
// and phase changes made through its project properties button.
#include "detailing/dialogs/frmProjProp.h"
#include "detailing/dialogs/frmQtyEntry.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/DetailingWindows.h"
#include "detailing/project/OpenProject.h"
#include "detailing/project/QtyEntryOwner.h"
#include "DialogFixture.h"
#include "LayoutChecks.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>

using namespace dialogtest;

namespace {
// An entry window holding a mark with quantity rows.
struct EntryWindow : QWidget, QtyEntryOwner {
    // These are the mark's own rows. The dialog works on a copy, so they change only when the
    // setter below is called.
    clsPhaseQtys rows;
    // False makes the getter answer null, the case of an entry window with no mark in hand.
    bool hasMark = true;
    bool accepted = true; // what an earlier opening left
    // Counts calls of the setter, so a test can tell "nothing handed back" from "the same values
    // handed back".
    int handedBack = 0;

    EntryWindow() { setObjectName(QStringLiteral("frmSVEntry")); }
    clsPhaseQtys* QtyEntry_Buffer_PhaseQtys() override { return hasMark ? &rows : nullptr; }
    // The rows arrive by value and are moved in, so the window ends up owning a set separate from
    // the dialog's.
    void QtyEntry_setBuffer_PhaseQtys(clsPhaseQtys newRows) override {
        rows.Clear();
        rows = std::move(newRows);
        ++handedBack;
    }
    bool QtyEntry_Accept() const override { return accepted; }
    void setQtyEntry_Accept(bool value) override { accepted = value; }
};

// What the main window does for the project: the dialog's rows follow phase changes.
struct Windows : DetailingWindows {
    // The answer is null while no quantity dialog is visible, so a phase change then has no dialog
    // rows to follow it.
    clsPhaseQtys* QtyEntryRows() override { return frmQtyEntry::VisibleRows(); }
};
} // namespace

// Holds the entry window, the dialog opened on it and the hook through which phase changes reach
// the dialog. A test fills the mark with markOf, calls open, drives the dialog by keys and clicks,
// then compares the dialog's buffer or the window's rows.
class QtyEntry : public DialogTest {
protected:
    EntryWindow window;
    std::unique_ptr<frmQtyEntry> dlg;
    Windows windows;
    // The hook is global to the program, so the one found at SetUp is kept here and put back at
    // TearDown.
    DetailingWindows* previousWindows = nullptr;

    void SetUp() override {
        DialogTest::SetUp();
        previousWindows = DetailingWindows::install(&windows);
    }
    void TearDown() override {
        // The dialog goes first, while the window it was given and the installed hook still exist.
        dlg.reset();
        DetailingWindows::install(previousWindows);
        DialogTest::TearDown();
    }

    // A phased project A, B, C and a mark with those quantities.
    void markOf(const QStringList& refs, const QList<qint16>& qtys) {
        phasedProject(refs);
        window.rows.Clear();
        // The dirty flag is cleared on each row so that a flag found later can only come from the
        // dialog. A quantity list shorter than the phases leaves the rest at 0, as value(i)
        // answers 0 past the end.
        for (int i = 0; i < refs.size(); ++i)
            window.rows.Add(clsPhaseQtys::NewRow{.PhaseRef = refs[i], .Qty = qtys.value(i)})
                .setQtyDirty(false);
    }
    // Opening again replaces the dialog: the new one is constructed before the old one is
    // destroyed by the assignment.
    void open() {
        dlg = std::make_unique<frmQtyEntry>(&window);
        showActive(dlg.get());
    }
    MSGrid& grid() { return *dlg->grdArray[0]; }
    // Row 0 holds the headings, so phase rows count from 1. Column 0 is the phase and column 1 its
    // quantity.
    QString cell(int row, int col) { return grid().TextMatrix(row, col); }
    // In the button array 0 is Accept, 1 is Cancel and 2 opens the project properties.
    QPushButton* accept() { return dlg->cmdArray[0]; }
    int currentRow() { return dlg->RQGrid_Qty()->CurrentRow(); }
    void click(QPushButton* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
};

TEST_F(QtyEntry, OpensWithOneRowPerPhaseAndTheEditorOnTheFirstQuantity) {
    markOf({"A", "B", "C"}, {5, 0, 2});
    // Item counts from 1, so Item(3) is phase C and appears on grid row 3.
    window.rows.Item(3).setRevCode("B");
    window.rows.Item(3).setRevised(QDateTime(QDate(2024, 2, 1), QTime(9, 0, 0)));
    open();
    EXPECT_EQ(dlg->windowTitle(), "Analyse Quantity by Phase");
    // A flag left True by an earlier opening does not count for this one.
    EXPECT_FALSE(window.accepted);
    // Three phases and the heading row make four.
    ASSERT_EQ(grid().Rows(), 4);
    const QStringList headers{cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4), cell(0, 5)};
    EXPECT_EQ(headers, QStringList({"Phase", "Qty", "Rev.", "Revised", "Ext.", "Extracted"}));
    EXPECT_EQ(cell(1, 0), "A");
    EXPECT_EQ(cell(1, 1), "5");
    // Phase B holds 0, which is shown as a blank cell.
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(cell(1, 3), "");
    EXPECT_EQ(cell(1, 5), "");
    EXPECT_EQ(cell(3, 2), "B");
    // The date is written day first: 1 February 2024 becomes 01/02/2024.
    EXPECT_EQ(cell(3, 3), "01/02/2024 09:00:00");
    EXPECT_FALSE(accept()->isEnabled());
    EXPECT_EQ(focus(), dlg->txtArray[0]);
    EXPECT_EQ(dlg->txtArray[0]->Text(), "5");
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(dlg->RQGrid_Qty()->CurrentCol(), 1);
}

// The 7 is committed by Return, which moves to phase B. The 3 is still in the editor when Accept
// is clicked, so Accept has to take it in before handing back: 7 + 3 + 2 = 12.
TEST_F(QtyEntry, AcceptHandsBackTheSplitAndMarksTheChangedRow) {
    markOf({"A", "B", "C"}, {5, 0, 2});
    open();
    typeOver("7");
    EXPECT_TRUE(accept()->isEnabled());
    press(Qt::Key_Return);
    typeOver("3");
    click(accept());

    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(window.accepted);
    EXPECT_EQ(rowsOf(window.rows), QStringList({"A:7", "B:3", "C:2"}));
    EXPECT_EQ(window.rows.Qty(), 12);
    EXPECT_TRUE(window.rows.Item(1).QtyDirty());
    EXPECT_TRUE(window.rows.Item(2).QtyDirty());
    // Phase C was never edited and stays unmarked, although it is handed back with the others.
    EXPECT_FALSE(window.rows.Item(3).QtyDirty());
    // The mark's rows are a copy: the dialog keeps nothing it gave away.
    EXPECT_NE(&window.rows.Item(1), &dlg->Buffer_PhaseQtys().Item(1));
}

// Accept follows edits, not a comparison with the opening values: retyping 5 over 5 leaves it
// disabled, while 5 to 7 and back to 5 leaves it enabled.
TEST_F(QtyEntry, AcceptIsEnabledOnlyByAnEditThatChangesTheQuantity) {
    const struct {
        const char* name;
        std::function<void(QtyEntry&)> keys;
        bool enabled;
    } cases[] = {
        {"5 over 5", [](QtyEntry& t) { t.typeOver("5"); }, false},
        {"7 over 5", [](QtyEntry& t) { t.typeOver("7"); }, true},
        {"Backspace on the only digit", [](QtyEntry& t) { t.press(Qt::Key_End), t.press(Qt::Key_Backspace); },
         true},
        {"Delete on the only digit", [](QtyEntry& t) { t.press(Qt::Key_Home), t.press(Qt::Key_Delete); },
         true},
        {"a letter the mask refuses", [](QtyEntry& t) { t.press(Qt::Key_End), t.press(Qt::Key_X); }, false},
        {"changed and changed back",
         [](QtyEntry& t) {
             // Down and Up commit the 7 to the row and return to it, so the 5 typed next is a
             // second change, from 7 to 5.
             t.typeOver("7");
             t.press(Qt::Key_Down);
             t.press(Qt::Key_Up);
             t.typeOver("5");
         },
         true},
    };
    // Each case gets its own project, rows and dialog, because an Accept button enabled by one
    // case would hide a failure in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetNewProject();
        markOf({"A", "B", "C"}, {5, 0, 2});
        open();
        c.keys(*this);
        EXPECT_EQ(accept()->isEnabled(), c.enabled);
    }
}

// The values handed back equal those at opening, yet row A is marked dirty: the flag records that
// an edit took place and is not withdrawn when the old value returns.
TEST_F(QtyEntry, ChangingAQuantityAndBackStillAcceptsTheOldValuesWithTheRowMarked) {
    markOf({"A", "B", "C"}, {5, 0, 2});
    open();
    typeOver("7");
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    typeOver("5");
    click(accept());
    EXPECT_EQ(rowsOf(window.rows), QStringList({"A:5", "B:0", "C:2"}));
    EXPECT_TRUE(window.rows.Item(1).QtyDirty());
}

TEST_F(QtyEntry, AnEmptiedQuantityIsStoredAsZeroAndShownBlank) {
    markOf({"A", "B"}, {5, 1});
    open();
    // Clearing the editor changes nothing in the row by itself as far as this test relies on it;
    // the check follows the move down, which leaves the cell.
    typeOver("");
    press(Qt::Key_Down);
    EXPECT_EQ(dlg->Buffer_PhaseQtys().Item(1).Qty(), 0);
    EXPECT_EQ(cell(1, 1), "");
}

TEST_F(QtyEntry, ReturnMovesDownAndFromTheLastPhaseBackToTheFirst) {
    markOf({"A", "B", "C"}, {1, 2, 3});
    open();
    // The list starts with the row at opening, so three Returns over three phases read 1, 2, 3 and
    // then 1 again.
    QList<int> rows{currentRow()};
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Return);
        rows << currentRow();
    }
    EXPECT_EQ(rows, QList<int>({1, 2, 3, 1}));
    // Return on the last phase must not append a row: the grid keeps its headings and three
    // phases.
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(dlg->RQGrid_Qty()->DataRows(), 3);
    EXPECT_EQ(focus(), dlg->txtArray[0]);
    EXPECT_EQ(dlg->txtArray[0]->Text(), "1");
    // Tab moves to the next editable cell too: the next phase's quantity.
    press(Qt::Key_Tab);
    EXPECT_EQ(currentRow(), 2);
}

TEST_F(QtyEntry, TheQuantityTakesFourDigits) {
    markOf({"A"}, {0});
    open();
    // Digits past the fourth are dropped, so 123456 leaves 1234 and not the last four.
    typeOver("123456");
    EXPECT_EQ(dlg->txtArray[0]->Text(), "1234");
}

TEST_F(QtyEntry, FourDigitsCodesAndDatesShowWholeInTheirCells) {
    markOf({"A", "B"}, {0, 0});
    const QDateTime when(QDate(2026, 12, 28), QTime(23, 58, 58));
    // This row is added directly because markOf sets only phase and quantity, while the check
    // needs wide codes and dates in the cells too.
    window.rows.Add(clsPhaseQtys::NewRow{.PhaseRef = "C",
                                         .Qty = 9999,
                                         .RevCode = "WWW",
                                         .revised = when,
                                         .ExtCode = "WWW",
                                         .extracted = when});
    open();
    typeOver("8888");
    // Return moves the 8888 out of the editor and into its cell, so that the grid itself is
    // measured with it.
    press(Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), "8888");
    EXPECT_EQ(cell(3, 1), "9999");
    EXPECT_EQ(testsupport::gridCellsCut(dlg.get()), QStringList());
}

// Three phases of 9999 make 29997. Adding 2771 gives 32768, one above the limit, and adding 2770
// gives 32767, which is the limit itself and is accepted.
TEST_F(QtyEntry, ATotalAboveTheLimitIsRefused) {
    markOf({"A", "B", "C", "D"}, {9999, 9999, 9999, 0});
    open();
    // Three Returns go from phase A to phase D, the one still at 0.
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    typeOver("2771"); // 32768 in all
    click(accept());
    ASSERT_EQ(prompts->messages().size(), 1);
    const auto box = prompts->messages().first(); // a copy: the list is returned by value
    EXPECT_EQ(box.text, "Invalid Entry!\r- The total quantity cannot be more than 32767");
    EXPECT_EQ(box.title, "Cannot Proceed");
    EXPECT_EQ(box.buttons, 16);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(window.accepted);
    // The refusal comes before anything is handed back, so the setter has not been called at all.
    EXPECT_EQ(window.handedBack, 0);
    // The focus returns to the quantity editor, so the next typing corrects the refused figure
    // directly.
    EXPECT_EQ(focus(), dlg->txtArray[0]);

    typeOver("2770");
    click(accept());
    EXPECT_TRUE(window.accepted);
    EXPECT_EQ(window.rows.Qty(), 32767);
}

// The window's help page names its buttons and quotes the refusal as the window shows it.
TEST_F(QtyEntry, ItsHelpPageNamesItsButtonsAndQuotesTheRefusal) {
    QFile file(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/help/phaseqty.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Going through a text document drops the tags and decodes the entities. Simplifying the white
    // space lets a sentence broken over several source lines match as one.
    QTextDocument document;
    document.setHtml(html);
    const QString page = document.toPlainText().simplified();
    markOf({"A", "B", "C", "D"}, {9999, 9999, 9999, 0});
    open();
    // The ampersands mark access keys in the captions and are removed, as the page names the
    // buttons without them.
    QStringList buttons;
    for (QPushButton* button : dlg->cmdArray)
        buttons << button->text().remove(QLatin1Char('&'));
    // Counting the bold names catches a button the page leaves out, which the check inside the
    // loop cannot see. A button set in bold twice would also upset the count.
    int named = 0;
    for (const QRegularExpressionMatch& m : QRegularExpression("<b>([^<]*)</b>").globalMatch(html)) {
        // These two bold names are not buttons of the dialog. They are looked for separately after
        // the loop.
        if (m.captured(1) == "Phase Qtys..." || m.captured(1) == "Analyse Quantity by Phase") continue;
        EXPECT_TRUE(buttons.contains(m.captured(1))) << m.captured(1).toStdString();
        ++named;
    }
    EXPECT_EQ(named, buttons.size());
    EXPECT_TRUE(html.contains("<b>Phase Qtys...</b>"));
    EXPECT_TRUE(html.contains("<b>" + dlg->windowTitle() + "</b>"));

    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    typeOver("2771");
    click(accept());
    ASSERT_EQ(prompts->messages().size(), 1);
    const QString text = prompts->messages().first().text;
    // The message separates its lines by carriage returns and starts the detail with "- ". Each
    // line, without that dash, must stand on the page between straight double quotes.
    for (QString line : text.split(QLatin1Char('\r'))) {
        if (line.startsWith("- ")) line = line.mid(2);
        EXPECT_TRUE(page.contains('"' + line + '"')) << line.toStdString() << "\n" << page.toStdString();
    }
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(page.contains("the window stays open"));
}

TEST_F(QtyEntry, CancelAndEscLeaveTheMarkAsItWas) {
    // Both ways out run on the same window, so the count is reset each round. The accepted flag
    // needs no reset, as opening the dialog clears it.
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancel");
        markOf({"A", "B"}, {5, 1});
        window.handedBack = 0;
        open();
        typeOver("8");
        if (esc)
            press(Qt::Key_Escape);
        else
            click(dlg->cmdArray[1]);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_FALSE(window.accepted);
        EXPECT_EQ(window.handedBack, 0);
        EXPECT_EQ(rowsOf(window.rows), QStringList({"A:5", "B:1"}));
        // The typed 8 reached only the dialog, so the mark's row is neither changed nor marked.
        EXPECT_FALSE(window.rows.Item(1).QtyDirty());
    }
}

TEST_F(QtyEntry, AMarkWithoutRowsShowsOneBlankRowAndADisabledGrid) {
    // The project has a phase but the window's rows are left empty, as markOf is not called.
    phasedProject({"A"});
    open();
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_FALSE(grid().isEnabled());
    EXPECT_TRUE(dlg->txtArray[0]->isHidden());
    EXPECT_FALSE(accept()->isEnabled());

    // Now the window answers null instead of an empty set of rows, and the dialog must open the
    // same way.
    window.hasMark = false;
    open();
    EXPECT_EQ(dlg->Buffer_PhaseQtys().Count(), 0);
    EXPECT_FALSE(grid().isEnabled());
}

TEST_F(QtyEntry, PhasesChangedThroughProjectPropertiesReachTheRows) {
    markOf({"A", "B", "C"}, {5, 1, 2});
    open();
    typeOver("9"); // A, not yet accepted
    // The work on the properties dialog is registered before the click that opens it, because the
    // click does not return until that modal dialog is closed.
    whenModal([this] {
        frmProjProp* props = openDialog<frmProjProp>();
        ASSERT_NE(props, nullptr);
        EXPECT_EQ(props->windowTitle(), "Project Properties");
        // Delete B, add D.
        props->RQGrid_Phases()->SetRowCol(2, 0, std::nullopt, true);
        props->cmdPhaseDelete->click();
        props->cmdPhaseNew->click();
        props->txtPhaseRef->setText("D");
        props->cmdOK->click();
    });
    click(dlg->cmdArray[2]);
    showActive(dlg.get()); // as the window system gives it back the activation

    ASSERT_TRUE(dlg->isVisible());
    EXPECT_EQ(phaseRefs(OpenProject::Phases()), QStringList({"A", "C", "D"}));
    // The unaccepted 9 survives the phase change, B's row is gone, and D comes in with 0.
    EXPECT_EQ(rowsOf(dlg->Buffer_PhaseQtys()), QStringList({"A:9", "C:2", "D:0"}));
    EXPECT_EQ(cell(2, 0), "C");
    EXPECT_EQ(cell(3, 0), "D");
    EXPECT_EQ(cell(3, 1), "");
    // The editor is back on the first phase with its own quantity, not one left from before.
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(dlg->txtArray[0]->Text(), "9");
    // Leaving the first row must write the editor's text only to that row; the buffer has to read
    // the same afterwards.
    press(Qt::Key_Down);
    EXPECT_EQ(rowsOf(dlg->Buffer_PhaseQtys()), QStringList({"A:9", "C:2", "D:0"}));
    // The mark itself is the entry window's to change.
    EXPECT_EQ(rowsOf(window.rows), QStringList({"A:5", "B:1", "C:2"}));
}

// With B deleted, C moves up to row 2, where the editor held 4 for B. Writing that text back by
// row number would turn C's 2 into 4.
TEST_F(QtyEntry, APhaseDeletedUnderTheOpenEditorLeavesTheNextPhasesQuantityAlone) {
    markOf({"A", "B", "C"}, {5, 1, 2});
    open();
    press(Qt::Key_Down);
    typeOver("4"); // B, still in the editor
    whenModal([] {
        frmProjProp* props = openDialog<frmProjProp>();
        ASSERT_NE(props, nullptr);
        props->RQGrid_Phases()->SetRowCol(2, 0, std::nullopt, true);
        props->cmdPhaseDelete->click();
        props->cmdOK->click();
    });
    accessKey(Qt::Key_P); // Project Properties from the editor
    showActive(dlg.get());
    // Moving twice makes the editor leave its rows, so a leftover text would have been written by
    // the time of the check.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(rowsOf(dlg->Buffer_PhaseQtys()), QStringList({"A:5", "C:2"}));
}

TEST_F(QtyEntry, BackFromProjectPropertiesTheQuantityTypedReplacesTheOneShown) {
    markOf({"A", "B"}, {5, 1});
    open();
    // The second round goes on in the same open dialog: Return leaves phase A and the same check
    // is made on phase B, so it covers more than the opening row.
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        if (row == 2) press(Qt::Key_Return);
        ASSERT_EQ(currentRow(), row);
        whenModal([] {
            frmProjProp* props = openDialog<frmProjProp>();
            ASSERT_NE(props, nullptr);
            // Esc leaves the project as it was, so only the return of the focus is under test.
            QTest::keyClick(props, Qt::Key_Escape);
        });
        accessKey(Qt::Key_P);
        showActive(dlg.get());
        ASSERT_EQ(focus(), dlg->txtArray[0]);
        // Typed at once, as on opening: 7, not 57.
        QTest::keyClicks(focus(), "7");
        settle();
        EXPECT_EQ(dlg->txtArray[0]->Text(), "7");
    }
}

TEST_F(QtyEntry, UnphasingThroughProjectPropertiesClosesTheDialogWithoutWritingBack) {
    markOf({"A", "B"}, {5, 1});
    open();
    typeOver("9");
    whenModal([] {
        frmProjProp* props = openDialog<frmProjProp>();
        ASSERT_NE(props, nullptr);
        // The click unticks phasing for the whole project, which leaves the dialog without phases
        // to split a quantity over.
        props->chkPhases->click();
        props->cmdOK->click();
    });
    click(dlg->cmdArray[2]);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(OpenProject::IsPhased());
    // The typed 9 is dropped with the dialog, and the mark keeps its split.
    EXPECT_EQ(window.handedBack, 0);
    EXPECT_FALSE(window.accepted);
    EXPECT_EQ(rowsOf(window.rows), QStringList({"A:5", "B:1"}));
}

TEST_F(QtyEntry, OnlyTheVisibleDialogsRowsFollowThePhases) {
    markOf({"A"}, {1});
    EXPECT_EQ(frmQtyEntry::VisibleRows(), nullptr);
    open();
    EXPECT_EQ(frmQtyEntry::VisibleRows(), &dlg->Buffer_PhaseQtys());
    // Cancel only hides the dialog and the object still exists, so the null that follows depends
    // on visibility and not on destruction.
    click(dlg->cmdArray[1]);
    EXPECT_EQ(frmQtyEntry::VisibleRows(), nullptr);
}

TEST_F(QtyEntry, CaptionsReadWhole) {
    markOf({"A", "B", "C"}, {5, 0, 2});
    open();
    // The two lists are joined so that one failure names both the crowded labels and the cut
    // button captions.
    EXPECT_EQ(testsupport::labelsTouchingOrClipped(dlg.get()) + testsupport::buttonCaptionsCut(dlg.get()),
              QStringList());
}
