// The project properties dialog: variants, loading, phase editing in the grid,
// validation messages, what OK writes into the project and the marks, Cancel,
// the client-details button and Open Existing.
#include "detailing/dialogs/frmProjProp.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "DialogFixture.h"
#include "framework/clsHaldor.h"
#include "framework/frmDisclaimer.h"
#include "LayoutChecks.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"
#include "platform/vb/VbConstants.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QFile>
#include <QPushButton>

using namespace dialogtest;

namespace {
// The heading ends in a carriage return and each reason starts with one, so a blank line parts
// them. Reasons are joined as they are: both together read heading, blank line, unique, blank.
const QString kInvalid = QStringLiteral("Invalid Entry!\r");
const QString kUnique = QStringLiteral("\r- Phase references must be unique");
const QString kBlank = QStringLiteral("\r- Phase references cannot be blank");
} // namespace

class ProjProp : public DialogTest {
protected:
    // Owned by the fixture, so a test may call open() again: the new dialog is built first and
    // then replaces the old one, which is destroyed with whatever was typed in it.
    std::unique_ptr<frmProjProp> dlg;

    void open(bool newProject = false) {
        dlg = std::make_unique<frmProjProp>();
        // The variant is chosen before the window is shown, so the caption and bottom row are
        // settled by the time a test looks at them.
        dlg->setNewProjectDialog(newProject);
        showActive(dlg.get());
    }
    void TearDown() override {
        dlg.reset();
        // The command is set on the class, not on one dialog, and the tests give it lambdas that
        // hold references to their own locals. Left in place it would outlive those locals and
        // could be called from a later test.
        frmProjProp::setOpenExistingCommand({});
        DialogTest::TearDown();
    }
    MSGrid& grid() { return *dlg->grdPhases; }
    QString cell(int row, int col) { return grid().TextMatrix(row, col); }
    void click(QPushButton* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    void clickCell(int r, int c) {
        // Rows and columns here count the fixed header, as TextMatrix does, while the model's
        // index leaves it out. With one header row, r = 2 is the second phase and model row 1.
        const QRect rect =
            grid().visualRect(grid().model()->index(r - grid().FixedRows(), c - grid().FixedCols()));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, rect.center());
        settle();
    }
    void tickPhases() {
        // Clicks six pixels in from the left edge, at half height, instead of at the centre: in a
        // wide check box the centre can lie beyond the box and its caption.
        QTest::mouseClick(dlg->chkPhases, Qt::LeftButton, {}, QPoint(6, dlg->chkPhases->height() / 2));
        settle();
    }
    // New, then the new phase's reference.
    void newPhase(const QString& ref) {
        // The new phase's reference editor must have the focus before any typing, because typeOver
        // sends its keys to whichever widget is focused. The text stays in the open editor until
        // something moves off the cell or reads the phases.
        click(dlg->cmdPhaseNew);
        ASSERT_EQ(focus(), dlg->txtPhaseRef);
        typeOver(ref);
    }
};

TEST_F(ProjProp, VariantsDifferInCaptionAndBottomRow) {
    // Turned off first, so that the unticked box below shows the dialog reading the option.
    Detailing().setNewProjectDialogAtStart(false);
    open(true);
    EXPECT_EQ(dlg->windowTitle(), "New Project");
    EXPECT_TRUE(dlg->cmdOpenExisting->isVisible());
    EXPECT_TRUE(dlg->chkShowAtStart->isVisible());
    EXPECT_FALSE(dlg->ShowAtStart());
    EXPECT_EQ(dlg->cmdClientDetails->toolTip(), "Select this button to modify the client details");
    // Return belongs to the phase grid, where it commits a reference and adds a phase. A default
    // OK button could take the key and close the dialog instead.
    EXPECT_FALSE(dlg->cmdOK->isDefault());
    EXPECT_FALSE(dlg->cmdOK->autoDefault());

    open(false);
    EXPECT_EQ(dlg->windowTitle(), "Project Properties");
    EXPECT_FALSE(dlg->cmdOpenExisting->isVisible());
    EXPECT_FALSE(dlg->chkShowAtStart->isVisible());
}

TEST_F(ProjProp, AProjectWithoutPhasesOpensWithOneBlankPhase) {
    Project().setProjectName("Depot");
    Project().setContractNo("C-100");
    open();
    EXPECT_EQ(dlg->ProjectName(), "Depot");
    EXPECT_EQ(dlg->ContractNo(), "C-100");
    EXPECT_FALSE(dlg->IsPhased());
    // The project itself has no phases at this point, so the one phase in the buffer was made by
    // the dialog. It gives the grid its second row, after the headers.
    ASSERT_EQ(dlg->Buffer_Phases().Count(), 1);
    // Unphased: no reference column; weight, created, revised, extracted.
    EXPECT_EQ(grid().Cols(), 4);
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(cell(0, 0), "Weight (kgs)");
    EXPECT_EQ(cell(1, 0), "0.00");
    // The fixed clock's time in day, month, year order: the blank phase was stamped when the
    // dialog made it.
    EXPECT_EQ(cell(1, 1), "05/03/2024 14:30:15");
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ(cell(1, 3), "");
    EXPECT_EQ(dlg->lblWeight->text(), "0.00 kgs ");
    EXPECT_FALSE(dlg->cmdPhaseNew->isEnabled());
    EXPECT_FALSE(dlg->cmdPhaseDelete->isEnabled());
    EXPECT_FALSE(grid().isEnabled());
    // Loading set the check box without running its handler: the buffer is the loaded one.
    EXPECT_EQ(Project().Phases().Count(), 0);
}

TEST_F(ProjProp, PhasedGridShowsReferencesAndDates) {
    phasedProject({"A", "B"});
    // Item counts from 1, so this is phase B, shown in grid row 2.
    Project().Phases().Item(2).setRevised(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    open();
    // The reference column comes first when phased and moves the others along by one: the revised
    // date is in column 3 here and in column 2 without phases.
    ASSERT_EQ(grid().Cols(), 5);
    const QStringList headers{cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4)};
    EXPECT_EQ(headers, QStringList({"Phase", "Weight (kgs)", "Created", "Revised", "Extracted"}));
    EXPECT_EQ(cell(1, 0), "A");
    EXPECT_EQ(cell(2, 0), "B");
    EXPECT_EQ(cell(2, 3), "02/01/2024 03:04:05");
    EXPECT_EQ(cell(1, 3), "");
    EXPECT_EQ(testsupport::gridCellsCut(dlg.get()), QStringList());
    EXPECT_TRUE(dlg->cmdPhaseNew->isEnabled());
    EXPECT_TRUE(dlg->cmdPhaseDelete->isEnabled());
    EXPECT_TRUE(grid().isEnabled());
}

TEST_F(ProjProp, WeightsComeFromTheProjectByPhase) {
    Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("selvac/TestSections.XML")));
    phasedProject({"A", "B"});
    const auto bar = addBar("B1", {"A:2", "B:1"});
    // Two bars in A make 2 x 10.5 = 21.00 and one in B makes 10.50, so the label's total is 31.50.
    bar.setDatum_1t2(4200); // 10.5 kg a bar
    open();
    EXPECT_EQ(cell(1, 1), "21.00");
    EXPECT_EQ(cell(2, 1), "10.50");
    EXPECT_EQ(dlg->lblWeight->text(), "31.50 kgs ");
    // A phase added in the dialog has no weight until OK.
    click(dlg->cmdPhaseNew);
    EXPECT_EQ(cell(3, 1), "0.00");

    // Unphased, every row shows the project's weight.
    Project().setIsPhased(false);
    // Clearing the flag leaves both phases stored, so the grid still has two rows. Without the
    // reference column, weight is column 0.
    open();
    EXPECT_EQ(cell(1, 0), "31.50");
    EXPECT_EQ(cell(2, 0), "31.50");
    // The catalogue is set for the whole program and not for this project, so it is taken away
    // again before other tests run.
    Catalogues::setSections(nullptr);
}

// Both variants open in the project name: what the user types first is the
// name, and the help line says so.
TEST_F(ProjProp, BothVariantsOpenWithTheProjectNameTakingTheKeys) {
    RQHelpLine line;
    line.setDefaultText(QStringLiteral("Default"));
    Haldor().setHelpLine(&line);
    for (const bool newProject : {true, false}) {
        SCOPED_TRACE(newProject ? "New Project" : "Project Properties");
        open(newProject);
        ASSERT_EQ(focus(), dlg->txtProjectName);
        EXPECT_EQ(line.Text(), "Enter the project name");
        // Sent without setting the focus or selecting anything first, since the point is where a
        // user's first keys land.
        QTest::keyClicks(focus(), QStringLiteral("Depot"));
        settle();
        EXPECT_EQ(dlg->ProjectName(), "Depot");
        // Dropped without OK, so the project's name is still empty when the second variant opens
        // and "Depot" is again the whole text.
        dlg.reset();
    }
    // The help line is a local of this test, so the shared object has to let go of its address
    // before the test returns.
    Haldor().setHelpLine(nullptr);
}

TEST_F(ProjProp, FieldsTakeTheirLengthsAndTrim) {
    open();
    dlg->txtProjectName->setFocus();
    // 35 characters are typed and 30 stay; of the 16 typed into the contract number below, 12
    // stay.
    typeOver(QString(35, 'N'));
    EXPECT_EQ(dlg->txtProjectName->Text().size(), 30);
    dlg->txtContractNo->setFocus();
    typeOver(QStringLiteral("1234567890ABCDEF"));
    EXPECT_EQ(dlg->txtContractNo->Text(), "1234567890AB");
    // Set from code, the name loses its outer spaces before it reaches the text box.
    dlg->setProjectName("  Spaced  ");
    EXPECT_EQ(dlg->txtProjectName->Text(), "Spaced");
}

// A project file may hold a name longer than the field takes typed: opening
// the properties and pressing OK must not cut it.
TEST_F(ProjProp, ALongerStoredNameIsShownAndKeptWhole) {
    // 41 characters against a typing limit of 30; the contract number has 13 against 12. The
    // limits must bind the keyboard but not a value loaded from the project.
    const QString name = QStringLiteral("Depot Extension North Wing Stage Two Site");
    const QString contract = QStringLiteral("C-2026-000417");
    Project().setProjectName(name);
    Project().setContractNo(contract);
    open();
    EXPECT_EQ(dlg->txtProjectName->text(), name);
    EXPECT_EQ(dlg->txtContractNo->text(), contract);
    click(dlg->cmdOK);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(Project().ProjectName(), name);
    EXPECT_EQ(Project().ContractNo(), contract);

    // Typing still stops at the field's length.
    Project().setProjectName(QString());
    open();
    dlg->txtProjectName->setFocus();
    typeOver(QString(35, 'N'));
    EXPECT_EQ(dlg->txtProjectName->Text().size(), 30);
}

TEST_F(ProjProp, TickingPhasesOpensTheLastReferenceAndPhasesAreAddedRenamedAndDeleted) {
    open();
    // Ticking keeps the single blank phase and opens its reference, which is why "A" can be typed
    // straight away and no New is needed for the first phase.
    tickPhases();
    ASSERT_TRUE(dlg->IsPhased());
    EXPECT_EQ(grid().Cols(), 5);
    ASSERT_EQ(focus(), dlg->txtPhaseRef);
    typeOver("A");
    newPhase("B");
    newPhase("C");
    // Pressing New for C moved off B's cell, and that committed B's text to the grid.
    EXPECT_EQ(cell(2, 0), "B");

    // Return on the last phase commits it, asks for a new phase and opens its reference.
    press(Qt::Key_Return);
    EXPECT_EQ(phaseRefs(dlg->Buffer_Phases()), QStringList({"A", "B", "C", ""}));
    EXPECT_EQ(dlg->Buffer_Phases().Count(), 4);
    EXPECT_EQ(focus(), dlg->txtPhaseRef);
    EXPECT_EQ(dlg->RQGrid_Phases()->CurrentRow(), 4);
    typeOver("D");

    // Rename B: up twice from D, then a new reference.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    ASSERT_EQ(dlg->RQGrid_Phases()->CurrentRow(), 2);
    typeOver("B2");
    // Stores B2 and makes C in row 3 the current phase, the one that Delete takes next.
    press(Qt::Key_Down);
    // Delete C (the current phase); D moves up.
    click(dlg->cmdPhaseDelete);
    EXPECT_EQ(phaseRefs(dlg->Buffer_Phases()), QStringList({"A", "B2", "D"}));
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(cell(3, 0), "D");

    // Three phases less two leaves one. Delete is then disabled, so the phase list cannot be
    // emptied from here.
    for (int i = 0; i < 2; ++i)
        click(dlg->cmdPhaseDelete);
    EXPECT_EQ(dlg->Buffer_Phases().Count(), 1);
    EXPECT_FALSE(dlg->cmdPhaseDelete->isEnabled());
    // Nothing reached the project yet.
    EXPECT_FALSE(Project().IsPhased());
    EXPECT_EQ(Project().Phases().Count(), 0);
}

TEST_F(ProjProp, DeletingFromTheEditorKeepsTheNextPhasesReference) {
    phasedProject({"A", "B", "C"});
    open();
    clickCell(2, 0);
    ASSERT_EQ(focus(), dlg->txtPhaseRef);
    // The access key deletes B while its cell is still being edited, with no mouse press elsewhere
    // to commit the cell first. C moves up into row 2 under the open editor, which must drop B's
    // text.
    accessKey(Qt::Key_D);
    EXPECT_EQ(phaseRefs(dlg->Buffer_Phases()), QStringList({"A", "C"}));
    // Leaving the cell now stands on C must not write B's reference into it.
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    EXPECT_EQ(phaseRefs(dlg->Buffer_Phases()), QStringList({"A", "C"}));
    click(dlg->cmdOK);
    EXPECT_EQ(phaseRefs(Project().Phases()), QStringList({"A", "C"}));
}

TEST_F(ProjProp, PhasesClearedAndTickedAgainFromTheEditorStartsOneBlankPhase) {
    phasedProject({"A", "B"});
    open();
    clickCell(1, 0);
    ASSERT_EQ(focus(), dlg->txtPhaseRef);
    // The first press unticks the box and throws both phases away; the second ticks it and opens
    // the one blank phase that is left.
    accessKey(Qt::Key_P);
    ASSERT_FALSE(dlg->IsPhased());
    accessKey(Qt::Key_P);
    ASSERT_TRUE(dlg->IsPhased());
    EXPECT_EQ(focus(), dlg->txtPhaseRef);
    EXPECT_EQ(dlg->txtPhaseRef->Text(), "");
    // There is no row above, but the key still makes the editor give up its text. Had it kept the
    // old "A", the buffer would now show "A" instead of a blank reference.
    press(Qt::Key_Up);
    EXPECT_EQ(phaseRefs(dlg->Buffer_Phases()), QStringList({""}));
}

TEST_F(ProjProp, OkRefusesInvalidPhasesWithTheLinesInOrder) {
    // References are compared exactly as typed: "A" and "a" differ, and so do "A" and "A " with
    // its trailing space. The blank check does ignore spaces, so three of them count as blank.
    // When both rules are broken the unique line comes first, wherever the blank phase stands.
    const struct {
        QStringList refs;
        QString lines; // empty: accepted
    } cases[] = {
        {{"A", "a"}, ""},
        {{"A", "A "}, ""},
        {{"A", "B", "C"}, ""},
        {{"A", "A"}, kUnique},
        {{"A", "   "}, kBlank},
        {{"A", ""}, kBlank},
        {{"A", "A", ""}, kUnique + kBlank},
        {{"", "B", "B"}, kUnique + kBlank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refs.join('|').toStdString());
        // A new project for each case, so that the phases and dirty flag an accepted case leaves
        // behind do not reach the next one.
        SetProject(std::make_unique<clsProject>());
        phasedProject(c.refs);
        prompts->clear();
        open();
        click(dlg->cmdOK);
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(prompts->messages().isEmpty());
            EXPECT_FALSE(dlg->isVisible());
            EXPECT_TRUE(Project().Dirty());
        } else {
            ASSERT_EQ(prompts->messages().size(), 1);
            const auto box = prompts->messages().first(); // a copy: the list is returned by value
            EXPECT_EQ(box.text, kInvalid + c.lines);
            EXPECT_EQ(box.title, "Cannot Proceed");
            EXPECT_EQ(box.buttons, 16);
            EXPECT_TRUE(dlg->isVisible());
            // A refusal writes nothing to the project and keeps the references as they were typed,
            // spaces included, for the user to correct.
            EXPECT_FALSE(Project().Dirty());
            EXPECT_EQ(phaseRefs(dlg->Buffer_Phases()), c.refs);
        }
    }
}

TEST_F(ProjProp, UnphasedDialogDoesNotValidatePhases) {
    phasedProject({"A", "A"});
    // The two equal references stay stored, but OK checks them only while the dialog is phased.
    Project().setIsPhased(false);
    open();
    click(dlg->cmdOK);
    EXPECT_TRUE(prompts->messages().isEmpty());
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(ProjProp, OkWritesTheProjectAndTheStartUpOption) {
    Detailing().setNewProjectDialogAtStart(true);
    open(true);
    dlg->txtProjectName->setFocus();
    // The outer spaces are typed on purpose: the project must receive "North Depot" without them.
    typeOver("  North Depot ");
    dlg->txtContractNo->setFocus();
    typeOver("K77");
    // The option was on when the dialog opened, so this click unticks the box, and OK must store
    // it as off.
    QTest::mouseClick(dlg->chkShowAtStart, Qt::LeftButton, {}, QPoint(6, dlg->chkShowAtStart->height() / 2));
    tickPhases();
    // Ticking has already put the focus in the blank phase's reference, so this text names it.
    typeOver("Stage 1");
    click(dlg->cmdOK);

    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(Project().ProjectName(), "North Depot");
    EXPECT_EQ(Project().ContractNo(), "K77");
    EXPECT_TRUE(Project().IsPhased());
    EXPECT_EQ(phaseRefs(Project().Phases()), QStringList({"Stage 1"}));
    EXPECT_TRUE(Project().Dirty());
    EXPECT_FALSE(Detailing().NewProjectDialogAtStart());
}

TEST_F(ProjProp, OkWithoutChangesStillMarksTheProjectChanged) {
    phasedProject({"A"});
    open();
    // phasedProject left the dirty flag clear and nothing was edited, so it is OK itself that sets
    // it.
    click(dlg->cmdOK);
    EXPECT_TRUE(Project().Dirty());
    EXPECT_EQ(phaseRefs(Project().Phases()), QStringList({"A"}));
}

TEST_F(ProjProp, CancelChangesNothing) {
    Detailing().setNewProjectDialogAtStart(true);
    phasedProject({"A", "B"});
    const auto bar = addBar("B1", {"A:5", "B:2"});
    Project().setProjectName("Kept");
    // Adding the bar and naming the project come before this, so a flag set at the end could only
    // be the dialog's doing.
    Project().setDirty(false);
    open(true);
    dlg->txtProjectName->setFocus();
    typeOver("Changed");
    QTest::mouseClick(dlg->chkShowAtStart, Qt::LeftButton, {}, QPoint(6, dlg->chkShowAtStart->height() / 2));
    newPhase("C");
    tickPhases(); // unphased: every phase discarded
    // A, B and the new C have given way to one blank phase. The edits are as destructive as the
    // dialog allows, which makes the unchanged project below worth checking.
    EXPECT_EQ(dlg->Buffer_Phases().Count(), 1);
    click(dlg->cmdCancel);

    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(Project().ProjectName(), "Kept");
    EXPECT_TRUE(Project().IsPhased());
    EXPECT_EQ(phaseRefs(Project().Phases()), QStringList({"A", "B"}));
    EXPECT_EQ(rowsOf(bar.phaseRows()), QStringList({"A:5", "B:2"}));
    EXPECT_FALSE(Project().Dirty());
    EXPECT_TRUE(Detailing().NewProjectDialogAtStart());
}

TEST_F(ProjProp, EscCancels) {
    open();
    dlg->txtProjectName->setFocus();
    typeOver("Changed");
    // The key is pressed while the name field has the focus and holds an unsaved edit, so it must
    // reach the dialog from inside a text box.
    press(Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(Project().ProjectName(), "");
}

TEST_F(ProjProp, OkReconcilesEveryBarsQuantityRows) {
    phasedProject({"A", "B", "C"});
    const auto b1 = addBar("B1", {"A:5", "B:1", "C:2"});
    const auto b2 = addBar("B2", {"A:0", "B:4", "C:0"});
    open();
    // Rename B to B2, delete C, add D.
    clickCell(2, 0);
    ASSERT_EQ(focus(), dlg->txtPhaseRef);
    typeOver("B2");
    // Commits B2 and steps down to C, so that Delete takes C and not the renamed phase.
    press(Qt::Key_Down);
    click(dlg->cmdPhaseDelete);
    newPhase("D");
    // The answer is queued before the click because OK asks its question during the click, which
    // does not return until the question has been answered.
    prompts->answer(vb::vbYes); // C's quantity goes
    click(dlg->cmdOK);

    EXPECT_EQ(phaseRefs(Project().Phases()), QStringList({"A", "B2", "D"}));
    // Rows follow their phase through the rename: B's 1 is now under B2, C's 2 has gone and the
    // new phase D starts at 0. Rows with a zero quantity are kept, as B2's bar shows.
    EXPECT_EQ(rowsOf(b1.phaseRows()), QStringList({"A:5", "B2:1", "D:0"}));
    EXPECT_EQ(rowsOf(b2.phaseRows()), QStringList({"A:0", "B2:4", "D:0"}));
    // The deleted phase's quantity leaves the bar's own quantity.
    EXPECT_EQ(b1.Qty(), 6);
}

TEST_F(ProjProp, APhaseDeletedAndAddedAgainUnderItsReferenceKeepsItsRows) {
    phasedProject({"A", "B"});
    const auto bar = addBar("B1", {"A:3", "B:1"});
    open();
    clickCell(1, 0);
    click(dlg->cmdPhaseDelete);
    newPhase("A");
    click(dlg->cmdOK);
    // The phases are now in the order B, A, while the bar's rows stay in their old order with
    // their quantities: rows are matched to phases by reference and not by position.
    EXPECT_EQ(phaseRefs(Project().Phases()), QStringList({"B", "A"}));
    EXPECT_EQ(rowsOf(bar.phaseRows()), QStringList({"A:3", "B:1"}));
}

TEST_F(ProjProp, RenamingOntoADeletedPhasesReferenceMergesTheRows) {
    phasedProject({"A", "B"});
    const auto bar = addBar("B1", {"A:3", "B:4"});
    open();
    clickCell(2, 0);
    // B has to go before A can take its name; with both present, OK would refuse the equal
    // references.
    click(dlg->cmdPhaseDelete); // B goes
    clickCell(1, 0);
    ASSERT_EQ(focus(), dlg->txtPhaseRef);
    typeOver("B"); // A becomes B
    click(dlg->cmdOK);
    EXPECT_EQ(phaseRefs(Project().Phases()), QStringList({"B"}));
    // One row for B holding both quantities, not two rows that a reopened file would collapse.
    EXPECT_EQ(rowsOf(bar.phaseRows()), QStringList({"B:7"}));
}

TEST_F(ProjProp, PhasesRenamedAlongKeepEachPhasesQuantities) {
    // Stage B becomes C and stage A takes the name B: neither stage's quantities
    // may be added into the other's.
    phasedProject({"A", "B"});
    const auto bar = addBar("B1", {"A:3", "B:4"});
    open();
    clickCell(2, 0);
    ASSERT_EQ(focus(), dlg->txtPhaseRef);
    // In the buffer B is renamed before A, so no two phases share a reference at any moment.
    typeOver("C");
    clickCell(1, 0);
    ASSERT_EQ(focus(), dlg->txtPhaseRef);
    typeOver("B");
    click(dlg->cmdOK);
    EXPECT_TRUE(prompts->messages().isEmpty());
    EXPECT_EQ(phaseRefs(Project().Phases()), QStringList({"B", "C"}));
    // The renames have to be applied as one step. Done one after the other, A to B would give two
    // rows named B, and B to C would then carry all 7 into C.
    EXPECT_EQ(rowsOf(bar.phaseRows()), QStringList({"B:3", "C:4"}));
    EXPECT_EQ(bar.Qty(), 7);
}

// Two rows merged by a rename must fit a mark's quantity, or the rename is
// refused and the rows stay apart under their own references.
TEST_F(ProjProp, ARenameThatWouldMergeRowsAboveTheLimitIsRefused) {
    // 32767 is the largest value a qint16 holds. 30000 + 2767 reaches it exactly and is accepted;
    // 30000 + 2768 is one more and is refused.
    for (const qint16 second : {qint16(2767), qint16(2768)}) {
        SCOPED_TRACE(second);
        SetProject(std::make_unique<clsProject>());
        phasedProject({"A", "B"});
        const auto bar = addBar("B1", {"A:30000", "B:" + QString::number(second)});
        prompts->clear();
        open();
        clickCell(2, 0);
        click(dlg->cmdPhaseDelete); // B goes
        clickCell(1, 0);
        ASSERT_EQ(focus(), dlg->txtPhaseRef);
        typeOver("B"); // A becomes B
        click(dlg->cmdOK);
        if (second == 2767) {
            EXPECT_TRUE(prompts->messages().isEmpty());
            EXPECT_FALSE(dlg->isVisible());
            EXPECT_EQ(rowsOf(bar.phaseRows()), QStringList({"B:32767"}));
            continue;
        }
        ASSERT_EQ(prompts->messages().size(), 1);
        const auto box = prompts->messages().first();
        EXPECT_EQ(box.text, kInvalid + "\r- The total quantity cannot be more than 32767");
        EXPECT_EQ(box.title, "Cannot Proceed");
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_FALSE(Project().Dirty());
        // The sum is checked before anything is written, so project and bar still hold both
        // phases, while the dialog keeps the edit with its single phase B.
        EXPECT_EQ(phaseRefs(Project().Phases()), QStringList({"A", "B"}));
        EXPECT_EQ(rowsOf(bar.phaseRows()), QStringList({"A:30000", "B:2768"}));
        EXPECT_EQ(phaseRefs(dlg->Buffer_Phases()), QStringList({"B"}));
    }
}

TEST_F(ProjProp, UntickingPhasesLeavesOneBlankPhaseAndClearsTheBarsRows) {
    phasedProject({"A", "B"});
    const auto bar = addBar("B1", {"A:3", "B:1"});
    open();
    tickPhases();
    EXPECT_FALSE(dlg->IsPhased());
    EXPECT_EQ(grid().Cols(), 4);
    EXPECT_FALSE(dlg->cmdPhaseNew->isEnabled());
    prompts->answer(vb::vbYes); // the quantities by phase go
    click(dlg->cmdOK);
    EXPECT_FALSE(Project().IsPhased());
    // The project is left with one phase without a reference, and not with an empty list. The bar
    // loses its rows but keeps 3 + 1 = 4 as its own quantity.
    EXPECT_EQ(phaseRefs(Project().Phases()), QStringList({""}));
    EXPECT_EQ(rowsOf(bar.phaseRows()).size(), 0);
    EXPECT_EQ(bar.Qty(), 4);
}

// OK takes quantities from the marks only once the user agreed: the phases it
// deletes, or every phase when the project stops being phased. No leaves the
// dialog open with the edits and the project as it was; an edit that loses no
// quantity asks nothing.
TEST_F(ProjProp, OkAsksBeforeTakingQuantitiesFromTheMarks) {
    const QString ask = "\r\rDo you want to continue?";
    // Each case is an edit made in the open dialog, the question OK must ask, and what the project
    // and B1 hold after Yes. An empty question means that OK must go through unasked.
    const struct {
        const char* name;
        std::function<void()> edit;
        QString question;
        QStringList phasesAfter;
        QStringList b1After; // B1's rows after Yes
        qint16 b1Qty;
    } cases[] = {
        {"delete B",
         [this] {
             // B1 alone holds a quantity in B, so the question counts 1 mark, and B1's total falls
             // from 8 to 7.
             clickCell(2, 0);
             click(dlg->cmdPhaseDelete);
         },
         "Phase B is to be deleted: 1 mark holds quantities in it, which will be lost (each mark's total "
         "quantity goes down by as much)." +
             ask,
         {"A", "C", "D"},
         {"A:5", "C:2", "D:0"},
         7},
        {"delete B and C",
         [this] {
             clickCell(2, 0);
             click(dlg->cmdPhaseDelete);
             // C moved into row 2 when B went, so the same button now deletes C. B1 holds
             // quantities in both and is counted once; with B2 that makes 2 marks. B1 loses 1 + 2
             // and is left with 5.
             click(dlg->cmdPhaseDelete);
         },
         "Phases B, C are to be deleted: 2 marks hold quantities in them, which will be lost (each mark's "
         "total quantity goes down by as much)." +
             ask,
         {"A", "D"},
         {"A:5", "D:0"},
         5},
        {"untick Phases",
         [this] { tickPhases(); },
         "The project is to be no longer phased: 3 marks hold quantities by phase, which will be cleared "
         "(each "
         "mark keeps its total quantity)." +
             ask,
         {""},
         {},
         8},
        // No mark holds a quantity in D.
        {"delete D",
         [this] {
             // Every bar has 0 in D, so its rows can go without a question and B1 stays at 8.
             clickCell(4, 0);
             click(dlg->cmdPhaseDelete);
         },
         {},
         {"A", "B", "C"},
         {"A:5", "B:1", "C:2"},
         8},
        // A phase deleted and made again under its reference keeps its rows.
        {"delete A, add A",
         [this] {
             clickCell(1, 0);
             click(dlg->cmdPhaseDelete);
             newPhase("A");
         },
         {},
         {"B", "C", "D", "A"},
         {"A:5", "B:1", "C:2", "D:0"},
         8},
        // Renamed onto a deleted phase's reference, the rows add up.
        {"delete C, rename B to C",
         [this] {
             clickCell(3, 0);
             click(dlg->cmdPhaseDelete);
             // Deleting C in row 3 left B where it was, in row 2. Its 1 then joins the 2 that
             // stood under C, giving 3.
             clickCell(2, 0);
             typeOver("C");
         },
         {},
         {"A", "C", "D"},
         {"A:5", "C:3", "D:0"},
         8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetProject(std::make_unique<clsProject>());
        phasedProject({"A", "B", "C", "D"});
        // B1 adds up to 5 + 1 + 2 = 8, B2 has 3 in C and B3 has 1 in A. So one mark holds
        // something in B, two in B or C, three in any phase and none in D, which are the counts
        // the questions give.
        const auto b1 = addBar("B1", {"A:5", "B:1", "C:2", "D:0"});
        const auto b2 = addBar("B2", {"A:0", "B:0", "C:3", "D:0"});
        addBar("B3", {"A:1", "B:0", "C:0", "D:0"});
        prompts->clear();
        open();
        c.edit();
        // Kept to compare with the buffer after No, which must leave the edits standing.
        const QStringList edited = phaseRefs(dlg->Buffer_Phases());
        // No is queued even for the edits that should ask nothing: if a question did come up, this
        // answer would keep the dialog open and the check for a closed dialog would fail.
        prompts->answer(vb::vbNo);
        click(dlg->cmdOK);
        if (!c.question.isEmpty()) {
            ASSERT_EQ(prompts->messages().size(), 1);
            const auto box = prompts->messages().first();
            EXPECT_EQ(box.text, c.question);
            EXPECT_EQ(box.title, "Project Properties");
            // The second button, No, is the default, so pressing Return by reflex loses no
            // quantities.
            EXPECT_EQ(box.buttons, vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2);
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(phaseRefs(dlg->Buffer_Phases()), edited);
            EXPECT_TRUE(Project().IsPhased());
            EXPECT_EQ(phaseRefs(Project().Phases()), QStringList({"A", "B", "C", "D"}));
            EXPECT_EQ(rowsOf(b1.phaseRows()), QStringList({"A:5", "B:1", "C:2", "D:0"}));
            EXPECT_EQ(rowsOf(b2.phaseRows()), QStringList({"A:0", "B:0", "C:3", "D:0"}));
            EXPECT_FALSE(Project().Dirty());
            prompts->clear();
            prompts->answer(vb::vbYes);
            click(dlg->cmdOK);
            // Refusing once is not remembered: the second OK asks again, and exactly once.
            EXPECT_EQ(prompts->messages().size(), 1);
        } else {
            EXPECT_TRUE(prompts->messages().isEmpty());
        }
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_TRUE(Project().Dirty());
        EXPECT_EQ(phaseRefs(Project().Phases()), c.phasesAfter);
        EXPECT_EQ(rowsOf(b1.phaseRows()), c.b1After);
        EXPECT_EQ(b1.Qty(), c.b1Qty);
    }
}

// An unphased project's quantities go into its phase when that phase is given a
// reference; deleting it instead as the project becomes phased leaves the
// marks nothing, which OK says first.
TEST_F(ProjProp, BecomingPhasedWithoutTheProjectsPhaseAsksBeforeTheQuantitiesGo) {
    // The project starts unphased but with one phase that has no reference. The ":0" row belongs
    // to that phase, and the bar's 4 is set as its own quantity apart from the row.
    clsPhases one;
    one.Add();
    OpenProject::setPhases(std::move(one));
    const auto bar = addBar("B1", {":0"});
    bar.setQty(4);
    addBar("B2", {":0"}); // nothing to lose
    Project().setDirty(false);
    open();
    tickPhases();
    // Names the project's own phase, which ticking has just opened for editing.
    typeOver("A");
    newPhase("B");
    // Renamed, the phase takes the quantities: nothing is asked.
    click(dlg->cmdOK);
    EXPECT_TRUE(prompts->messages().isEmpty());
    // The bar's whole 4 moves into the phase that was given the name A, and B, being new, gets 0.
    EXPECT_EQ(rowsOf(bar.phaseRows()), QStringList({"A:4", "B:0"}));
    EXPECT_EQ(bar.Qty(), 4);

    SetProject(std::make_unique<clsProject>());
    clsPhases again;
    again.Add();
    OpenProject::setPhases(std::move(again));
    const auto b1 = addBar("B1", {":0"});
    b1.setQty(4);
    Project().setDirty(false);
    open();
    tickPhases();
    // The project's own phase is left blank in row 1 this time; A and B are both new phases below
    // it.
    newPhase("A");
    newPhase("B");
    clickCell(1, 0);
    click(dlg->cmdPhaseDelete); // the project's own phase
    // The references match those of the first half, yet here neither phase is the project's own,
    // so nothing is left to take the 4. What counts is which phase it is and not what it is called
    // or where it stands.
    ASSERT_EQ(phaseRefs(dlg->Buffer_Phases()), QStringList({"A", "B"}));
    prompts->answer(vb::vbNo);
    click(dlg->cmdOK);
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(
        prompts->messages().first().text,
        "The project is to become phased without its first phase: the quantities of 1 mark will be lost. "
        "Give that phase a reference instead of deleting it to keep them in it.\r\rDo you want to continue?");
    EXPECT_TRUE(dlg->isVisible());
    // After No the project has not even become phased, and the bar keeps its 4.
    EXPECT_FALSE(Project().IsPhased());
    EXPECT_EQ(b1.Qty(), 4);
    EXPECT_FALSE(Project().Dirty());
    prompts->clear();
    prompts->answer(vb::vbYes);
    click(dlg->cmdOK);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(Project().IsPhased());
    EXPECT_EQ(rowsOf(b1.phaseRows()), QStringList({"A:0", "B:0"}));
    // After Yes both rows are 0, and the bar's own quantity follows them down from 4.
    EXPECT_EQ(b1.Qty(), 0);
}

TEST_F(ProjProp, ClientDetailsNeedValidPhasesAndRefreshTheLabels) {
    phasedProject({"A", "A"});
    open();
    bool clientShown = false;
    // Runs while the client dialog is modal. It changes the details directly and then rejects the
    // dialog, so the labels checked later have to be refreshed even when the client dialog is
    // cancelled.
    const auto closeClient = [&] {
        if (QWidget* modal = QApplication::activeModalWidget();
            modal && modal->objectName() == QLatin1String("frmClient")) {
            clientShown = true;
            Haldor().setClientName("Orlesk Ltd");
            Haldor().setClientTel("0123");
            static_cast<QDialog*>(modal)->reject();
        }
    };
    // Equal references stop this button just as they stop OK, with the same message and before the
    // client dialog opens.
    click(dlg->cmdClientDetails);
    EXPECT_FALSE(clientShown);
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages().first().text, kInvalid + kUnique);

    // The refusal put the editor back on the grid; the second phase becomes B.
    ASSERT_EQ(focus(), dlg->txtPhaseRef);
    press(Qt::Key_Down);
    typeOver("B");
    // Armed before the click, because the click does not return until the client dialog has
    // closed.
    whenModal(closeClient);
    click(dlg->cmdClientDetails);
    // Still the one message from the first attempt: with B in place the phases pass.
    EXPECT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(clientShown);
    EXPECT_EQ(dlg->lblClientName->text(), "Orlesk Ltd");
    EXPECT_EQ(dlg->lblClientTel->text(), "0123");
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(ProjProp, ShowDialogOpensTheVariantModallyThroughTheOptionsObject) {
    QString caption;
    // ShowProjectProperties blocks until its dialog closes, so the code that works the dialog has
    // to be waiting beforehand. It runs from a timer inside the dialog's own event loop.
    whenModal([&] {
        auto* d = openDialog<frmProjProp>();
        ASSERT_NE(d, nullptr);
        caption = d->windowTitle();
        d->txtProjectName->setText("Modal");
        d->cmdOK->click();
    });
    Detailing().ShowProjectProperties(true);
    EXPECT_EQ(caption, "New Project");
    EXPECT_EQ(Project().ProjectName(), "Modal");
    // openDialog finds visible windows, so a null here means that no properties dialog was left on
    // screen.
    EXPECT_EQ(openDialog<frmProjProp>(), nullptr);
}

TEST_F(ProjProp, OpenExistingClosesTheDialogBeforeOpening) {
    // Starts as true, so that the test also fails if the command is never run.
    bool dialogOpenDuringOpen = true;
    frmProjProp::setOpenExistingCommand([&] {
        dialogOpenDuringOpen = openDialog<frmProjProp>() != nullptr;
        auto opened = std::make_unique<clsProject>();
        opened->setProjectName("Opened");
        // The command swaps in another project. The dialog has to be off the screen by then, as
        // its fields were loaded from the project being replaced.
        SetProject(std::move(opened));
    });
    whenModal([] { openDialog<frmProjProp>()->cmdOpenExisting->click(); });
    Detailing().ShowProjectProperties(true);
    EXPECT_FALSE(dialogOpenDuringOpen);
    EXPECT_EQ(Project().ProjectName(), "Opened");
    EXPECT_EQ(openDialog<frmProjProp>(), nullptr);
}

TEST_F(ProjProp, AnAbandonedOpenBringsTheDialogBackAsItWas) {
    int opens = 0;
    // Returns without setting a project, which is how an open that the user gave up looks to the
    // dialog.
    frmProjProp::setOpenExistingCommand([&] { ++opens; });
    QString nameWhenBack;
    whenModal([&] {
        frmProjProp* d = openDialog<frmProjProp>();
        d->txtProjectName->setText("Typed");
        d->cmdOpenExisting->click();
        // The second wait is armed from within the first because the test itself is still held up
        // in ShowProjectProperties, which does not return until the dialog that comes back is
        // cancelled.
        whenModal([&] {
            frmProjProp* again = openDialog<frmProjProp>();
            ASSERT_NE(again, nullptr);
            nameWhenBack = again->ProjectName();
            again->cmdCancel->click();
        });
    });
    Detailing().ShowProjectProperties(true);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(nameWhenBack, "Typed");
    // "Typed" survived the dialog's closing and return, but Cancel keeps it out of the project.
    EXPECT_EQ(Project().ProjectName(), "");
}

// Tab goes through every control in order; in the grid it moves down the
// phases and past the last one leaves for the buttons, Shift+Tab the other way.
TEST_F(ProjProp, TabReachesEveryControlAndLeavesThePhaseGrid) {
    for (bool newProject : {false, true}) {
        SCOPED_TRACE(newProject ? "New Project" : "Project Properties");
        open(newProject);
        tickPhases();
        newPhase("B");
        newPhase("C");
        dlg->txtProjectName->setFocus();
        settle();
        QStringList seen;
        // Twelve or ten stops, one more than there are places to stop, so the last is the project
        // name again and the round is shown to close.
        for (int i = 0; i < (newProject ? 12 : 10); ++i) {
            QWidget* f = focus();
            // One editor serves all the rows, so its name alone would not tell them apart; the
            // grid row is added. Tab enters the grid at row 3, where adding C left it, and as that
            // is the last phase the next Tab leaves.
            seen << (f == dlg->txtPhaseRef ? "txtPhaseRef:" + QString::number(grid().Row())
                                           : (f ? f->objectName() : QString("none")));
            press(Qt::Key_Tab);
            settle();
        }
        QStringList expected{"txtProjectName", "txtContractNo",  "chkPhases",
                             "cmdPhaseNew",    "cmdPhaseDelete", "txtPhaseRef:3"};
        if (newProject)
            expected << "cmdOpenExisting"
                     << "chkShowAtStart";
        expected << "cmdOK"
                 << "cmdCancel"
                 << "cmdClientDetails"
                 << "txtProjectName";
        EXPECT_EQ(seen, expected);

        // Inside the grid Tab moves down; Shift+Tab from the first phase leaves backwards.
        clickCell(1, 0);
        ASSERT_EQ(focus(), dlg->txtPhaseRef);
        press(Qt::Key_Tab);
        settle();
        EXPECT_EQ(focus(), dlg->txtPhaseRef);
        EXPECT_EQ(grid().Row(), 2);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        settle();
        EXPECT_EQ(grid().Row(), 1);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        settle();
        EXPECT_EQ(focus(), dlg->cmdPhaseDelete);
    }
}

TEST_F(ProjProp, ReturnOnTheFocusedOkButtonAcceptsTheDialog) {
    open(false);
    dlg->txtProjectName->setText("Depot");
    // OK is given the focus so that Return is meant for it. The result is checked as well as the
    // visibility, because a cancelled dialog would be hidden too.
    dlg->cmdOK->setFocus();
    settle();
    press(Qt::Key_Return);
    settle();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(Project().ProjectName(), "Depot");
}

TEST_F(ProjProp, LabelsKeepClearOfTheirControls) {
    for (bool newProject : {false, true}) {
        open(newProject);
        // Measured with phases on and in both variants, as New Project shows a button and a check
        // box that the other hides.
        tickPhases();
        EXPECT_EQ(testsupport::labelsTouchingOrClipped(dlg.get()), QStringList()) << newProject;
    }
}

// The client-details arrow is drawn, as no text font is sure to have an arrow:
// a character the dialog's font lacks showed as an empty box.
TEST_F(ProjProp, EveryCaptionShowsInTheDialogsOwnFont) {
    open();
    tickPhases();
    EXPECT_EQ(testsupport::charactersWithoutGlyphs(dlg.get()), QStringList());
    EXPECT_EQ(dlg->cmdClientDetails->text(), QString());
}

// A double click on New or Delete is one command: one phase added, one deleted.
TEST_F(ProjProp, ADoubleClickOnNewOrDeleteAddsOrDeletesOnePhase) {
    open();
    tickPhases();
    typeOver("A");
    newPhase("B");
    const auto doubleClick = [&](QPushButton* b) {
        // Sent to the dialog's window and not to the button, so Qt has to find the button under
        // the point as it does for a real mouse. The position is therefore mapped into the
        // dialog's coordinates.
        QTest::mouseDClick(dlg->windowHandle(), Qt::LeftButton, {}, b->mapTo(dlg.get(), b->rect().center()));
        settle();
    };
    doubleClick(dlg->cmdPhaseNew);
    // A, B and one new phase; a double click taken as two commands would give 4.
    EXPECT_EQ(dlg->Buffer_Phases().Count(), 3);
    EXPECT_EQ(focus(), dlg->txtPhaseRef) << "the new phase's reference is open";
    typeOver("C");
    // Commits C and moves up to B, which makes B the phase to delete.
    press(Qt::Key_Up);
    ASSERT_EQ(dlg->RQGrid_Phases()->CurrentRow(), 2);
    doubleClick(dlg->cmdPhaseDelete);
    // A second deletion would have taken C too, since it moves into B's row, and left A alone.
    EXPECT_EQ(phaseRefs(dlg->Buffer_Phases()), QStringList({"A", "C"}));
    EXPECT_TRUE(prompts->messages().isEmpty());
}

// The box that keeps the New Project window from opening at each start is on
// that window, and the pages say so: the disclaimer, shown at each start too,
// has no such box.
TEST_F(ProjProp, ThePagesPutTheStartupBoxOnTheNewProjectWindow) {
    // A page that cannot be read comes back as an empty string, which the searches for a caption
    // below would then fail to match.
    const auto page = [](const char* name) {
        QFile file(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/help/") + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    open(true);
    ASSERT_TRUE(dlg->chkShowAtStart->isVisible());
    // The ampersand marks the access key and is not part of the caption a reader sees, so it is
    // removed before comparing with the page.
    const QString box = dlg->chkShowAtStart->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(page("project.html").contains("<b>" + box + "</b>"));
    frmDisclaimer disclaimer;
    disclaimer.show();
    QStringList captions;
    for (QAbstractButton* button : disclaimer.findChildren<QAbstractButton*>())
        captions << button->text().remove(QLatin1Char('&'));
    EXPECT_FALSE(captions.contains(box));
    const QString about = page("about.html");
    // Checked first because the next test looks for absence: an unreadable page would be empty and
    // would pass it for the wrong reason.
    ASSERT_FALSE(about.isEmpty());
    EXPECT_FALSE(about.contains(box)) << "the disclaimer has no such box";
    // The reverse check: each button the disclaimer does have must appear on its page in bold,
    // under the same caption.
    for (const QString& caption : captions)
        EXPECT_TRUE(about.contains("<b>" + caption + "</b>")) << caption.toStdString();
}
