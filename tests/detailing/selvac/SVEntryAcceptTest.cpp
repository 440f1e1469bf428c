// Accepting new and changed marks, and the New, Accept and Delete commands of
// the Selvac entry core.
#include "detailing/entry/EntryQtyOwner.h"
#include "detailing/project/clsPhase.h"
#include "detailing/project/clsPhaseQty.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "framework/Clock.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "SVEntrySession.h"

#include <QSignalSpy>

using namespace sventry;

namespace {
// Whole seconds with no milliseconds, so a stored revision time that kept a fraction would not
// compare equal to it.
const QDateTime fixedNow(QDate(2026, 3, 14), QTime(9, 26, 53));
const char* const changesQuestion = "Do you want to accept the changes you've made to this mark?";
const char* const newQuestion = "Do you want to accept this mark?";
} // namespace

class SVEntryAccept : public Session {
protected:
    // A new mark typed on the Details tab, its section chosen from the list.
    void typeNewMark(const QString& mark, const QString& revCode = QString()) {
        // A setter puts the value in the buffer, and the handler call after it plays the event
        // that typing or choosing would raise. Both are made in the order a user would fill the
        // form.
        e().setBuffer_Mark(mark);
        e().cboArray_Change(1);
        e().setBuffer_SecRef(QStringLiteral("S100"));
        e().cboArray_Click(4);
        typeQty(3);
        e().setBuffer_Datum_1t2(4000);
        e().txtArray_Change(2);
        // Set last and without a handler call. With the default argument the letter is left blank.
        e().setBuffer_RevCode(revCode);
    }
};

TEST_F(SVEntryAccept, ANewMarkIsAddedWithItsLetterAsTypedAndTheTimeToTheSecond) {
    open();
    ASSERT_TRUE(e().Buffer_New());
    EXPECT_FALSE(e().NewEnabled());
    typeNewMark("B7", "C");
    EXPECT_TRUE(e().AcceptEnabled());
    // Moves the clock on by a quarter of a second before Accept. The stored time is still expected
    // to equal fixedNow, so the stamp has to drop the milliseconds.
    Clock::advance(250);

    // The command buttons are reached by index: 0 is New, 1 Accept, 2 Delete, 3 the crimpends
    // dialog, 5 the phase quantities, 6 adds a hole and 7 removes one.
    e().cmdArray_Click(1);
    // Stops the test here if nothing was added, because the next line takes a reference to the
    // first bar. The collection counts from 1.
    ASSERT_EQ(bars().Count(), 1);
    const clsSVSection& stored = bars().Item(1);
    EXPECT_EQ(stored.mark(), "B7");
    EXPECT_EQ(stored.RevCode(), "C");
    EXPECT_EQ(stored.revised(), fixedNow);
    EXPECT_EQ(stored.Qty(), 3);
    EXPECT_EQ(stored.SecRef(), "S100");
    EXPECT_EQ(stored.Datum_1t2(), 4000);
    // The buffer is a clone of the stored mark, clean and no longer new.
    EXPECT_EQ(e().Buffer_SVSection().ID(), stored.ID());
    EXPECT_EQ(e().Buffer_RevisedText(), "14/03/26 09:26:53");
    EXPECT_FALSE(e().Buffer_New());
    EXPECT_FALSE(e().Buffer_Dirty());
    EXPECT_FALSE(e().AcceptEnabled());
    EXPECT_TRUE(e().NewEnabled());
    EXPECT_TRUE(e().Enabled(SVEntry::enDelete));
    EXPECT_TRUE(OpenProject::Dirty());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(SVEntryAccept, AChangedMarkStepsTheLetterTheUserLeftAndKeepsOneTyped) {
    struct Case {
        const char* stored;
        const char* typed; // null: left as loaded
        const char* expected;
    };
    // An untouched letter steps on by one: C gives D, blank gives A, and Z carries over to AA. A
    // letter the user typed is stored as typed, so C changed to F stays F and does not become G.
    for (const Case& c :
         {Case{"C", nullptr, "D"}, Case{"C", "F", "F"}, Case{"", nullptr, "A"}, Case{"Z", nullptr, "AA"}}) {
        SCOPED_TRACE(c.expected);
        // Each case starts from an empty project, so Item(1) is that case's own bar. The entry is
        // made again after the project, and the new one needs the window attached before it is
        // used.
        newProject(false);
        makeEntry(false);
        entry->setWindow(&window);
        // The letter is set before open, so that the buffer loads it and Accept can tell a letter
        // left alone from one typed over.
        addBar("B1").setRevCode(c.stored);
        open();
        typeQty(5);
        if (c.typed) e().setBuffer_RevCode(c.typed);
        e().cmdArray_Click(1);
        EXPECT_EQ(bars().Item(1).RevCode(), c.expected);
        EXPECT_EQ(e().Buffer_RevCode(), c.expected);
        EXPECT_EQ(bars().Item(1).revised(), fixedNow);
        EXPECT_EQ(bars().Item(1).Qty(), 5);
        EXPECT_FALSE(e().Buffer_Dirty());
    }
}

TEST_F(SVEntryAccept, InHouseAChangedMarkKeepsItsRevision) {
    // True makes the entry an in-house one, which takes its section from the order line. That is
    // why the order's section is set before the mark is opened.
    makeEntry(true);
    entry->setWindow(&window);
    e().setOrderSecRef("S100");
    clsSVSection& bar = addBar("B1");
    bar.setRevCode("C");
    // Differs from the fixed clock time, so a fresh stamp on Accept would show up in the
    // comparison below.
    const QDateTime before(QDate(2025, 1, 2), QTime(3, 4, 5));
    bar.setRevised(before);
    open();
    e().setBuffer_Notes_2("left as it was");
    e().txtNotes_Change();
    e().cmdArray_Click(1);
    EXPECT_EQ(bars().Item(1).RevCode(), "C");
    EXPECT_EQ(bars().Item(1).revised(), before);
    EXPECT_EQ(bars().Item(1).Notes_2(), "left as it was");
}

TEST_F(SVEntryAccept, AChangedMarkIsWrittenIntoTheBarItWasLoadedFromEvenWhenRenamed) {
    // Two bars under one pair of marks: the second is the one loaded.
    addBar("B1", "A1").setQty(1);
    addBar("B1", "A1").setQty(2);
    assemble("A1");
    open();
    load(2);
    e().setBuffer_Mark("B2");
    e().cboArray_Change(1);
    e().cmdArray_Click(1);
    // The first bar carries the same old mark and assembly, so a search by those names would have
    // found it first. Its unchanged mark and blank letter show that the write went to the loaded
    // bar by identity.
    EXPECT_EQ(bars().Item(1).mark(), "B1");
    EXPECT_EQ(bars().Item(1).RevCode(), "");
    EXPECT_EQ(bars().Item(2).mark(), "B2");
    EXPECT_EQ(bars().Item(2).RevCode(), "A");
    EXPECT_EQ(e().Buffer_Mark(), "B2");
}

TEST_F(SVEntryAccept, AChangedMarkWhoseBarIsGoneIsRefusedAndNothingChanges) {
    addBar("B1", "A1");
    addBar("B2");
    open();
    // An edited assembly quantity is a second thing Accept could write. A1 must still be missing
    // from the assemblies afterwards, so the refusal has to come before that write.
    e().setBuffer_AssemblyQty(4);
    e().txtAssemblyQty_Change();
    // Removes the loaded bar behind the entry's back. B2 moves up to position 1, so a write by
    // position would land on the wrong mark.
    bars().Remove(1);
    // Cleared after the setup, so that the check on the project's dirty flag below sees only what
    // Accept does.
    OpenProject::setDirty(false);

    e().cmdArray_Click(1);
    EXPECT_EQ(shown(),
              QStringList{"Mark: B1 - Cannot Proceed | Invalid Entry!\r\r- The mark you've changed is no "
                          "longer in the project, so the changes cannot be accepted"});
    EXPECT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).mark(), "B2");
    EXPECT_FALSE(assemblies().KeyExists("A1"));
    EXPECT_FALSE(OpenProject::Dirty());
    // The edits stay in the buffer and still count as unsaved. The blank revision date shows that
    // the buffer was not stamped before the refusal either.
    EXPECT_TRUE(e().Buffer_Dirty());
    EXPECT_EQ(e().Buffer_RevisedText(), "");
}

TEST_F(SVEntryAccept, AcceptStampsThePhasesOfTheMarksChangedQuantities) {
    // True gives the project its phases, P1 and P2. The entry is made after it because a new mark
    // takes its phase rows from the project.
    newProject(true);
    makeEntry(false);
    entry->setWindow(&window);
    open();
    typeNewMark("B7", "C");
    clsPhaseQtys rows;
    rows.Add({.PhaseRef = QStringLiteral("P1"), .Qty = 3});
    // The row is built here by hand and not edited in the dialog, so the flag that marks its
    // quantity as changed is set explicitly.
    rows.Item(1).setQtyDirty(true);
    e().setBuffer_PhaseQtys(std::move(rows));
    e().cmdArray_Click(1);
    ASSERT_EQ(bars().Count(), 1);
    const clsPhaseQty& row = bars().Item(1).PhaseQtys().Item(1);
    // One Accept puts the same letter and time on the mark's phase row, and the same time on the
    // project's phase P1.
    EXPECT_EQ(row.RevCode(), "C");
    EXPECT_EQ(row.revised(), fixedNow);
    EXPECT_EQ(OpenProject::Phases().Item(1).revised(), fixedNow);
}

TEST_F(SVEntryAccept, AcceptDoesNothingWhenTheFocusStayedInAField) {
    open();
    typeNewMark("B7");
    // The window now reports that the button could not take the focus from the field. Accept has
    // to stop there: no bar is added and the typed mark stays unsaved in the buffer.
    window.commandFocus = false;
    e().cmdArray_Click(1);
    EXPECT_EQ(bars().Count(), 0);
    EXPECT_TRUE(e().Buffer_Dirty());
}

// ---- New

TEST_F(SVEntryAccept, NewCarriesTheSectionContextOver) {
    clsSVSection& bar = addBar("B1", "A1");
    // The bar's own figure is set to 0 first, so the 6 read after open can only have come through
    // UpdateAssemblyQty.
    bar.setAssemblyQty(0);
    bool updated = false;
    bars().UpdateAssemblyQty("A1", 6, updated);
    open();
    ASSERT_EQ(e().Buffer_AssemblyQty(), 6);
    // Created after open, so that focus requests made while opening are not counted.
    QSignalSpy focus(&e(), &SVEntry::focusRequested);

    e().cmdArray_Click(0);
    EXPECT_TRUE(shown().isEmpty()); // a clean mark is left without a question
    // The mark, lengths and quantity start again from blank, while the assembly with its quantity
    // and the section range and reference are kept for the next mark.
    EXPECT_EQ(e().Buffer_Mark(), "");
    EXPECT_EQ(e().Buffer_Assembly(), "A1");
    EXPECT_EQ(e().Buffer_AssemblyQty(), 6);
    EXPECT_EQ(e().Buffer_SecRange(), "Main");
    EXPECT_EQ(e().Buffer_SecRef(), "S100");
    EXPECT_FALSE(e().Buffer_Compound());
    EXPECT_EQ(e().Buffer_Datum_1t2(), 0);
    EXPECT_EQ(e().Buffer_Qty(), 0);
    EXPECT_EQ(e().LoadedAssembly(), "A1");
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_FALSE(e().NewEnabled());
    ASSERT_FALSE(focus.isEmpty());
    // The last request is read because it decides where the focus ends up, whatever was asked for
    // before it.
    EXPECT_EQ(focus.last().at(0).value<SVEntry::Control>(), SVEntry::cboAssembly);
}

TEST_F(SVEntryAccept, NewAfterAMarkWithoutASectionIsBlankThroughout) {
    open();
    e().setBuffer_Assembly("A1");
    e().setBuffer_SecRef("");
    // The fields were set directly, and clearing the flag lets New leave the mark without asking.
    // The blank section is then what keeps A1 from being carried over.
    e().setBuffer_Dirty(false);
    e().cmdArray_Click(0);
    EXPECT_EQ(e().Buffer_Assembly(), "");
    EXPECT_EQ(e().Buffer_SecRef(), "S100"); // the list's first section, as for any blank mark
    EXPECT_EQ(e().LoadedAssembly(), "");
}

TEST_F(SVEntryAccept, NewAsksBeforeLeavingAnEditedMark) {
    addBar("B12");
    open();
    typeQty(7);

    // Cancel abandons the move: the buffer still holds B12 with the typed quantity of 7.
    prompts.answer(vb::vbCancel);
    e().cmdArray_Click(0);
    EXPECT_EQ(shown(),
              QStringList{QStringLiteral("Moving from mark B12 to a new mark | ") + changesQuestion});
    EXPECT_EQ(e().Buffer_Mark(), "B12");
    EXPECT_EQ(e().Buffer_Qty(), 7);

    prompts.clear();
    // Yes runs Accept before the move. The bar receives the 7 and its blank letter steps to A, and
    // after that the buffer becomes a new mark.
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(0);
    EXPECT_EQ(bars().Item(1).Qty(), 7);
    EXPECT_EQ(bars().Item(1).RevCode(), "A");
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_TRUE(e().Enabled(SVEntry::enDelete));

    // A new mark typed and left: the other question; No drops it.
    prompts.clear();
    e().setBuffer_Mark("B13");
    e().cboArray_Change(1);
    prompts.answer(vb::vbNo);
    e().cmdArray_Click(0);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Moving from mark B13 to a new mark | ") + newQuestion});
    EXPECT_EQ(bars().Count(), 1);
    EXPECT_EQ(e().Buffer_Mark(), "");
}

TEST_F(SVEntryAccept, YesWithARefusedMarkStaysOnItWithItsEdits) {
    open();
    // The project has no bars, so the buffer is a new mark with a quantity but no name. Accept
    // refuses it, and the refusal must also stop the move to a new mark.
    typeQty(4);
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(0);
    // The first message is the question and the second the refusal. The size is asserted because
    // the next line reads the second one.
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(prompts.messages().at(1).title, "Cannot Proceed");
    EXPECT_EQ(bars().Count(), 0);
    EXPECT_EQ(e().Buffer_Qty(), 4);
    EXPECT_TRUE(e().Buffer_Dirty());
}

TEST_F(SVEntryAccept, NewOnTheSelectedTabAddsARowWithTheBuffersSection) {
    addBar("B1", "A1");
    open(2);
    e().cmdArray_Click(0);
    ASSERT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(2).assembly(), "A1");
    EXPECT_EQ(bars().Item(2).SecRef(), "S100");
    // The row being edited is committed before the new one is entered, so its edit is stored
    // first. The first number in each call is the grid.
    EXPECT_EQ(window.calls, (QStringList{"CommitRow 0", "EnterNewRow 0 2"}));
    EXPECT_TRUE(e().Enabled(SVEntry::enDelete));
    EXPECT_TRUE(e().Enabled(SVEntry::enAddHole));

    // A row the grid refuses to leave stops it.
    window.gridFocus[EntryWindow::grdSelected] = true;
    window.gridGivesUp[EntryWindow::grdSelected] = false;
    e().cmdArray_Click(0);
    EXPECT_EQ(bars().Count(), 2);
}

// ---- Delete

TEST_F(SVEntryAccept, DeletingTheLastMarkOfAnAssemblyRemovesTheAssembly) {
    addBar("B1", "A1");
    addBar("B2", "A1");
    addBar("C1", "A2");
    bool updated = false;
    bars().UpdateAssemblyQty("A1", 2, updated);
    bars().UpdateAssemblyQty("A2", 3, updated);
    open();
    // The list is read after its focus handler has run, which gives the starting contents for the
    // check made after the second Delete.
    e().cboAssembly_GotFocus();
    ASSERT_EQ(e().ListItems(SVEntry::lstAssembly), (QStringList{"A1", "A2"}));

    // One of two marks of A1: A1 stays and the other mark is loaded.
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(2);
    EXPECT_EQ(bars().Count(), 2);
    EXPECT_TRUE(assemblies().KeyExists("A1"));
    EXPECT_EQ(e().Buffer_Mark(), "B2");
    EXPECT_EQ(e().Buffer_Assembly(), "A1");
    EXPECT_FALSE(e().Buffer_Dirty());
    EXPECT_TRUE(OpenProject::Dirty());

    // The last mark of A1: A1 goes from the project and the list; the next
    // mark of the (blank) list is none, so a new mark.
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(2);
    EXPECT_FALSE(assemblies().KeyExists("A1"));
    EXPECT_TRUE(assemblies().KeyExists("A2"));
    // There was no focus event since the first reading, so Delete itself must have taken A1 out of
    // the list.
    EXPECT_EQ(e().ListItems(SVEntry::lstAssembly), QStringList{"A2"});
    EXPECT_EQ(bars().Count(), 1);
    EXPECT_EQ(e().Buffer_Mark(), "");
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_FALSE(e().Enabled(SVEntry::enDelete));
}

TEST_F(SVEntryAccept, DeletingANewMarkRemovesNoBarAndNoAssembly) {
    addBar("B1", "A1");
    bool updated = false;
    bars().UpdateAssemblyQty("A1", 2, updated);
    open();
    // New keeps assembly A1, so B9 is a mark of A1 that exists in the buffer alone. Deleting it
    // must not be taken for deleting the last bar of A1.
    e().cmdArray_Click(0);
    e().setBuffer_Mark("B9");
    e().cboArray_Change(1);
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(2);
    EXPECT_EQ(bars().Count(), 1);
    EXPECT_TRUE(assemblies().KeyExists("A1"));
    EXPECT_EQ(e().Buffer_Mark(), "B1"); // the first mark of the assembly
}

TEST_F(SVEntryAccept, DeleteOnTheSelectedTabDropsTheRowsEditInsteadOfWritingIt) {
    addBar("B1", "A1");
    addBar("B2", "A1");
    open(2);
    e().setSelSections_CurrentIndex(2);
    // The selected row has an edit in hand. Delete must drop it, because committing it would write
    // to a bar that is about to go.
    window.rowDirty[EntryWindow::grdSelected] = true;
    e().cmdArray_Click(2);
    // The whole list of calls is compared, so a CommitRow before or after the drop would fail
    // here.
    EXPECT_EQ(window.calls, QStringList{"DropRowEdit 0"});
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).mark(), "B1");

    // A row without a mark: nothing deleted, and its edit was not written either.
    window.calls.clear();
    // Row 5 lies beyond the one bar left, so there is no mark to delete. The row's edit is dropped
    // all the same.
    e().setSelSections_CurrentIndex(5);
    e().cmdArray_Click(2);
    EXPECT_EQ(window.calls, QStringList{"DropRowEdit 0"});
    EXPECT_EQ(bars().Count(), 1);
}

// ---- holes and dialogs

TEST_F(SVEntryAccept, HoleButtonsWriteTheRowsMarkOnTheSelectedTabOnly) {
    addBar("B1");
    open();
    e().cmdArray_Click(6);
    EXPECT_EQ(e().Buffer_SVHoles().Count(), 1);
    EXPECT_EQ(e().HoleGroups_CurrentIndex(), 1);
    // On the Details tab the hole goes into the buffer, and the bar in the project has none before
    // Accept.
    EXPECT_EQ(bars().Item(1).Holes().Count(), 0);

    newProject(false);
    makeEntry(false);
    entry->setWindow(&window);
    addBar("B1");
    open(2);
    e().setSelSections_CurrentIndex(1);
    e().cmdArray_Click(6);
    e().cmdArray_Click(6);
    EXPECT_EQ(bars().Item(1).Holes().Count(), 2);
    // Forgets the calls made while adding, so that the next check sees the removal alone. The hole
    // grid is number 1, and its edit is dropped before one of the two holes is taken out.
    window.calls.clear();
    e().cmdArray_Click(7);
    EXPECT_EQ(window.calls, QStringList{"DropRowEdit 1"});
    EXPECT_EQ(bars().Item(1).Holes().Count(), 1);
}

TEST_F(SVEntryAccept, PhaseQuantitiesSetTheTotalOnlyAfterAccept) {
    newProject(true);
    makeEntry(false);
    entry->setWindow(&window);
    open();
    // The dialog as it works with its owner: a copy of the rows, edited, given
    // back on Accept only.
    EntryQtyOwner owner(e());
    // Captured by reference, so one scripted dialog plays both the cancelled and the accepted run.
    bool accept = false;
    window.qtyEntry = [&] {
        // Reset at each opening, so that an acceptance left from an earlier run cannot count for
        // this one.
        owner.setQtyEntry_Accept(false);
        // The new mark comes with a zero row for each phase.
        clsPhaseQtys rows = owner.QtyEntry_Buffer_PhaseQtys()->Clone();
        rows.Item(1).setQty(3);
        rows.Item(2).setQty(4);
        if (accept) {
            owner.QtyEntry_setBuffer_PhaseQtys(std::move(rows));
            owner.setQtyEntry_Accept(true);
        }
        return owner.QtyEntry_Accept();
    };
    e().cmdArray_Click(5);
    EXPECT_EQ(e().Buffer_Qty(), 0);
    EXPECT_EQ(e().Buffer_PhaseQtys().Qty(), 0);
    EXPECT_FALSE(e().Buffer_Dirty());
    accept = true;
    e().cmdArray_Click(5);
    EXPECT_EQ(e().Buffer_PhaseQtys().Count(), 2);
    // The total is the sum over the phase rows, 3 + 4 = 7, and the mark's quantity field takes the
    // same figure.
    EXPECT_EQ(e().Buffer_PhaseQtys().Qty(), 7);
    EXPECT_EQ(e().Buffer_Qty(), 7);
    EXPECT_TRUE(e().Buffer_Dirty());

    // Entering the quantity field opens the same dialog and sends the focus
    // on to the revision, or back to the assembly with Shift+Tab.
    QSignalSpy focus(&e(), &SVEntry::focusRequested);
    // The second argument stands for Shift+Tab. The scripted dialog still accepts, so both calls
    // go through it before they move the focus.
    e().txtArray_GotFocus(6);
    e().txtArray_GotFocus(6, true);
    ASSERT_EQ(focus.count(), 2);
    EXPECT_EQ(focus.at(0).at(0).value<SVEntry::Control>(), SVEntry::txtArray_7);
    EXPECT_EQ(focus.at(1).at(0).value<SVEntry::Control>(), SVEntry::cboAssembly);
}

TEST_F(SVEntryAccept, CrimpendsRebuildTheFormedEndHolesOnlyAfterOK) {
    addBar("B1");
    open();
    // The dialog writes straight into the buffer even when it ends without OK. Its return value
    // alone decides whether the holes are rebuilt.
    window.ceEntry = [&] {
        e().setBuffer_CrimpendLeft(1);
        e().setBuffer_NotchLeft_Type(0);
        e().setBuffer_LeftDirty(true);
        return false;
    };
    e().cmdArray_Click(3);
    EXPECT_EQ(e().Buffer_SVHoles().Count(), 0);
    // This run changes no field. It relies on the left crimpend and the dirty flag set by the
    // first run, which the cancelled dialog left in place.
    window.ceEntry = [] { return true; };
    e().cmdArray_Click(3);
    EXPECT_EQ(e().Buffer_SVHoles().Count(), 1);
    // The rebuild clears the flag, so the left end no longer counts as changed.
    EXPECT_FALSE(e().Buffer_LeftDirty());
}
