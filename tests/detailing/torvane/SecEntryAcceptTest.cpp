// The Torvane entry core's loading and accepting of bars, revision stepping
// and stamping, and the commands that add, delete and copy bars.
#include "detailing/project/clsPhaseQty.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "SecEntrySession.h"

#include <QSignalSpy>

using namespace secentry;

namespace {

// An empty fixture: the tests get their project, entry and typing helpers from Session. GoogleTest
// builds a new instance for each test, so bars, prompts and buffer state do not carry over from
// one to the next.
class SecEntryAccept : public Session {};

TEST_F(SecEntryAccept, ANewMarkIsAddedAtTheEndWithItsRevisionAsTypedAndStaysInHand) {
    addBar(QStringLiteral("B1"));
    open(1);
    // The commands are reached by button index: in these tests 0 starts a new mark, 1 accepts, 2
    // deletes, 4 copies a mark and 5 opens the phase quantities.
    entry->cmdArray_Click(0);
    EXPECT_TRUE(entry->Buffer_New());
    EXPECT_FALSE(entry->NewEnabled());
    typeNewMark(QStringLiteral("B7"));
    // The revision is typed before the accept, so the bar must be stored with C as it stands and
    // not with a stepped letter.
    entry->setBuffer_RevCode(QStringLiteral("C"));
    EXPECT_TRUE(entry->AcceptEnabled());
    EXPECT_TRUE(entry->NewEnabled());

    entry->cmdArray_Click(1);
    ASSERT_EQ(bars().Count(), 2);
    const clsTVSection& b7 = bars().Item(2);
    EXPECT_EQ(b7.mark(), "B7");
    EXPECT_EQ(b7.Qty(), 3);
    EXPECT_EQ(b7.Datum_1t2(), 5000);
    EXPECT_EQ(b7.RevCode(), "C");
    // An exact second can be expected because the test clock stands at a fixed time. The same
    // instant is the stamp in the phase tests further down.
    EXPECT_EQ(b7.revised(), QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    EXPECT_EQ(entry->Buffer_RevisedText(), "14/03/2026 09:26:53");
    EXPECT_EQ(entry->ListItems(SecEntry::lstMark), (QStringList{"B1", "B7"}));
    EXPECT_FALSE(entry->Buffer_New());
    EXPECT_FALSE(entry->Buffer_Dirty());
    EXPECT_FALSE(entry->AcceptEnabled());
    EXPECT_TRUE(entry->NewEnabled());
    EXPECT_TRUE(OpenProject::Dirty());

    // The buffer holds the stored bar now: a second accept updates it.
    typeQty(4);
    entry->cmdArray_Click(1);
    EXPECT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(2).Qty(), 4);
}

TEST_F(SecEntryAccept, RevisionLettersStepWhenLeftAsStoredAndStayWhenTyped) {
    addBar(QStringLiteral("B1"));
    open(1);
    // Each call types a quantity that differs from the stored one and then accepts, so every
    // accept carries a real change. With the revision field left alone the code goes from blank to
    // A, then from A to B.
    const auto acceptChange = [&](qint16 qty) {
        typeQty(qty);
        entry->cmdArray_Click(1);
    };
    acceptChange(5);
    EXPECT_EQ(bars().Item(1).RevCode(), "A");
    EXPECT_EQ(entry->Buffer_RevCode(), "A");
    acceptChange(6);
    EXPECT_EQ(bars().Item(1).RevCode(), "B");
    // C differs from the stored B, so it counts as typed and is kept; stepping it would have given
    // D.
    entry->setBuffer_RevCode(QStringLiteral("C"));
    acceptChange(7);
    EXPECT_EQ(bars().Item(1).RevCode(), "C");
    bars().Item(1).setRevCode(QStringLiteral("Z"));
    // The stored bar was altered behind the entry, so it is loaded again. Otherwise the buffer
    // would still hold C against a stored Z and would look typed. Left as stored, Z steps to AA.
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    acceptChange(8);
    EXPECT_EQ(bars().Item(1).RevCode(), "AA");
}

TEST_F(SecEntryAccept, InHouseAcceptKeepsRevisionsAndTheNotesTypedForNewAndChangedBars) {
    // The entry is rebuilt in its in-house form before anything is opened. The project has no bars
    // here, so the section of the new bar comes from the order reference set next.
    makeEntry(true);
    entry->setOrderSecRef(QStringLiteral("Z175/16"));
    open(1);
    entry->cmdArray_Click(0);
    typeNewMark(QStringLiteral("N1"));
    entry->setBuffer_Notes_2(QStringLiteral("cut on site"));
    entry->setBuffer_Notes_3(QStringLiteral("rush"));
    // The note setters fill the buffer, and the change handler is then run by hand, as an edit on
    // the form would do.
    entry->txtNotes_Change();
    entry->cmdArray_Click(1);
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).Notes_2(), "cut on site");
    EXPECT_EQ(bars().Item(1).Notes_3(), "rush");
    EXPECT_EQ(bars().Item(1).SecRef(), "Z175/16");
    EXPECT_EQ(entry->Buffer_Notes_2(), "cut on site");

    entry->setBuffer_Notes_2(QStringLiteral("changed"));
    entry->txtNotes_Change();
    entry->cmdArray_Click(1);
    EXPECT_EQ(bars().Item(1).Notes_2(), "changed");
    // The bar has been added and then changed, yet its revision is still blank. In the ordinary
    // entry the first accepted change to a blank revision gives A.
    EXPECT_EQ(bars().Item(1).RevCode(), "");
}

TEST_F(SecEntryAccept, AChangedBarIsFoundByItsIdEvenWhenRenamedOrItsMarkIsShared) {
    addBar(QStringLiteral("B1"));
    addBar(QStringLiteral("B1")); // a repeated mark, as an import can leave
    open(1);
    // The second of the two B1 bars is put in hand. A search by mark would stop at the first B1,
    // and after the rename to B9 it would find neither, so the clone's ID has to lead back to the
    // stored bar.
    entry->setBuffer_TVSection(bars().Item(2).Clone());
    entry->setBuffer_Mark(QStringLiteral("B9"));
    entry->cboArray_Change(1);
    entry->setBuffer_Qty(9);
    entry->cmdArray_Click(1);
    EXPECT_EQ(bars().Item(1).mark(), "B1");
    EXPECT_EQ(bars().Item(1).Qty(), 2);
    EXPECT_EQ(bars().Item(2).mark(), "B9");
    EXPECT_EQ(bars().Item(2).Qty(), 9);
    EXPECT_EQ(entry->ListItems(SecEntry::lstMark), (QStringList{"B1", "B9"}));
}

TEST_F(SecEntryAccept, AChangedBarThatIsGoneIsRefusedAndNothingChanges) {
    addBar(QStringLiteral("B1"));
    addBar(QStringLiteral("B2"));
    open(1);
    typeQty(9);
    bars().Remove(1);
    // Removing the bar is part of the setup, so the flag is cleared after it. The later check then
    // shows that the refused accept did not mark the project as changed.
    OpenProject::setDirty(false);
    entry->cmdArray_Click(1);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(
        prompts.messages().at(0).text,
        "Invalid Entry!\r" +
            line("The mark you've changed is no longer in the project, so the changes cannot be accepted"));
    EXPECT_EQ(bars().Count(), 1);
    // B2 has moved up to position 1 and still has its own quantity of 2. An accept that went by
    // position would have written 9 over it.
    EXPECT_EQ(bars().Item(1).Qty(), 2);
    EXPECT_FALSE(OpenProject::Dirty());
    // The buffer stays dirty after the refusal, so the typed quantity is still there as an
    // unaccepted change.
    EXPECT_TRUE(entry->Buffer_Dirty());
}

TEST_F(SecEntryAccept, DeleteRemovesTheBarInHandByIdWhileItsFieldNamesItAndShowsTheLastMark) {
    addBar(QStringLiteral("B1"));
    addBar(QStringLiteral("B2"));
    addBar(QStringLiteral("B3"));
    open(1);
    // The mark field names another bar than the one in hand (B1): neither goes.
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    entry->setBuffer_Mark(QStringLiteral("B2"));
    // The answer is queued before the click because the question is asked and answered inside it.
    prompts.answer(vb::vbYes);
    entry->cmdArray_Click(2);
    ASSERT_EQ(bars().Count(), 3);
    // Even though nothing was removed, the entry leaves the bar in hand and shows the last mark of
    // the list.
    EXPECT_EQ(entry->Buffer_Mark(), "B3");
    // The bar in hand, named: it goes.
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    prompts.answer(vb::vbYes);
    entry->cmdArray_Click(2);
    ASSERT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(1).mark(), "B2");
    EXPECT_EQ(bars().Item(2).mark(), "B3");
    EXPECT_EQ(entry->ListItems(SecEntry::lstMark), (QStringList{"B2", "B3"}));
    EXPECT_EQ(entry->Buffer_Mark(), "B3");
    EXPECT_FALSE(entry->Buffer_Dirty());
}

TEST_F(SecEntryAccept, DeleteOfAMarkNeverAcceptedRemovesNothing) {
    addBar(QStringLiteral("B1"));
    open(1);
    entry->cmdArray_Click(0);
    // The new bar has the same text as the stored B1 but not its ID. Confirming the delete
    // therefore drops the unaccepted bar and puts the stored one in hand, which the ID check below
    // confirms.
    typeNewMark(QStringLiteral("B1")); // the text of a stored bar
    prompts.answer(vb::vbYes);
    entry->cmdArray_Click(2);
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).mark(), "B1");
    EXPECT_EQ(entry->Buffer_TVSection().ID(), bars().Item(1).ID());

    // The last bar deleted leaves a new, empty mark.
    prompts.answer(vb::vbYes);
    entry->cmdArray_Click(2);
    EXPECT_EQ(bars().Count(), 0);
    EXPECT_TRUE(entry->Buffer_New());
    EXPECT_FALSE(entry->Enabled(SecEntry::enDelete));
}

TEST_F(SecEntryAccept, NewAsksBeforeAChangedMarkIsLeft) {
    addBar(QStringLiteral("B1"));
    open(1);
    typeQty(5);
    // Cancel must stop the move altogether: the typed 5 stays in the buffer and no new mark is
    // started.
    prompts.answer(vb::vbCancel);
    entry->cmdArray_Click(0);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().at(0).text, "Do you want to accept the changes you've made to this mark?");
    EXPECT_EQ(prompts.messages().at(0).title, "Moving from mark B1 to a new mark");
    EXPECT_EQ(prompts.messages().at(0).buttons, vb::vbYesNoCancel | vb::vbExclamation);
    EXPECT_EQ(entry->Buffer_Qty(), 5);
    EXPECT_FALSE(entry->Buffer_New());

    prompts.clear();
    prompts.answer(vb::vbYes);
    entry->cmdArray_Click(0);
    // Yes accepts the edit first, so the stored bar has 5 before the buffer is turned over to the
    // new mark.
    EXPECT_EQ(bars().Item(1).Qty(), 5);
    EXPECT_TRUE(entry->Buffer_New());
    // The new bar keeps the section in hand.
    EXPECT_EQ(entry->Buffer_SecRef(), "Z145/16");
    EXPECT_EQ(entry->Buffer_Mark(), "");
}

TEST_F(SecEntryAccept, ChoosingAnotherMarkAsksAndCancelKeepsTheEditedMark) {
    addBar(QStringLiteral("B1"));
    addBar(QStringLiteral("B2"));
    open(1);
    typeQty(5);
    prompts.answer(vb::vbCancel);
    entry->cboMark_Click(QStringLiteral("B2"));
    EXPECT_EQ(prompts.messages().at(0).title, "Moving from mark B1 to mark B2");
    EXPECT_EQ(entry->Buffer_Mark(), "B1");
    EXPECT_EQ(entry->Buffer_Qty(), 5);

    prompts.clear();
    // No drops the edit and lets the move go on: B1 keeps its stored quantity of 2 and B2 is
    // loaded with a clean buffer.
    prompts.answer(vb::vbNo);
    entry->cboMark_Click(QStringLiteral("B2"));
    EXPECT_EQ(entry->Buffer_Mark(), "B2");
    EXPECT_EQ(entry->Buffer_TVSection().ID(), bars().Item(2).ID());
    EXPECT_EQ(bars().Item(1).Qty(), 2);
    EXPECT_FALSE(entry->Buffer_Dirty());
}

TEST_F(SecEntryAccept, ThePhaseQuantityDialogsAnswerIsWhatItReturns) {
    torvanetest::addPhases({"P1", "P2"});
    addBar(QStringLiteral("B1"));
    bars().Item(1).PhaseQtys().Add(QStringLiteral("P1"));
    open(1);
    // Accepted once: the total comes over.
    window.qtyEntry = [&] {
        clsPhaseQtys rows = entry->Buffer_PhaseQtys().Clone();
        rows.Item(1).setQty(7);
        entry->setBufferedPhaseQtys(std::move(rows));
        return true;
    };
    entry->cmdArray_Click(5);
    EXPECT_EQ(entry->Buffer_Qty(), 7);
    EXPECT_TRUE(entry->Buffer_Dirty());
    // Closed without Accept: nothing of the earlier answer is replayed.
    window.qtyEntry = [&] {
        clsPhaseQtys rows = entry->Buffer_PhaseQtys().Clone();
        // The 40 goes into a local copy that is never handed back, and the dialog returns false.
        // Both the total and the rows must stay at the 7 accepted earlier.
        rows.Item(1).setQty(40);
        (void)rows;
        return false;
    };
    entry->cmdArray_Click(5);
    EXPECT_EQ(entry->Buffer_Qty(), 7);
    EXPECT_EQ(entry->Buffer_PhaseQtys().Qty(), 7);
}

TEST_F(SecEntryAccept, AcceptingStampsThePhases) {
    // Unphased: the first phase takes the revised date, earlier or not.
    addBar(QStringLiteral("B1"));
    OpenProject::Phases().Add(clsPhases::NewPhase{std::nullopt, QStringLiteral("Main")});
    // The phase starts with a date later than the test clock. The bar has no phase rows, and its
    // accept must replace 2030 with the 2026 stamp, moving the date backwards.
    OpenProject::Phases().Item(1).setRevised(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    open(1);
    typeQty(5);
    entry->cmdArray_Click(1);
    EXPECT_EQ(OpenProject::Phases().Item(1).revised(), QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
}

TEST_F(SecEntryAccept, APhasedAcceptStampsOnlyChangedRowsAndRaisesPhaseDates) {
    torvanetest::addPhases({"P1", "P2"});
    const QDateTime later(QDate(2027, 1, 1), QTime(0, 0));
    OpenProject::Phases().Item(2).setRevised(later);
    clsTVSection& bar = addBar(QStringLiteral("B1"));
    bar.PhaseQtys().Add(QStringLiteral("P1"));
    bar.PhaseQtys().Add(QStringLiteral("P2"));
    // With the flag cleared on both rows, the quantity set on row 1 below is the one change that
    // the accept can find among them.
    for (clsPhaseQty& row : bar.PhaseQtys())
        row.setQtyDirty(false);
    open(1);
    entry->Buffer_PhaseQtys().Item(1).setQty(4);
    typeQty(4);
    entry->cmdArray_Click(1);
    const clsPhaseQtys& rows = bars().Item(1).PhaseQtys();
    EXPECT_EQ(rows.Item(1).RevCode(), "A");
    EXPECT_EQ(rows.Item(1).revised(), QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    EXPECT_EQ(rows.Item(2).RevCode(), "");
    EXPECT_EQ(OpenProject::Phases().Item(1).revised(), QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    // P2 keeps its 2027 date, since a phased accept does not move a later phase date back. This is
    // the opposite of the unphased case above.
    EXPECT_EQ(OpenProject::Phases().Item(2).revised(), later);
}

class SecEntryCopy : public Session {};

TEST_F(SecEntryCopy, ACopyTakesTheBarUnderTheNewMarkWithAFreshHistoryAndIsNoLongerNew) {
    torvanetest::addPhases({"P1"});
    // This reference is read again after the copy has added a second bar, so it relies on the
    // collection keeping its bars in place when it grows.
    clsTVSection& b1 = addBar(QStringLiteral("B1"));
    b1.setSpanType(1);
    b1.setOverhang(3);
    b1.setDatum_LOH(300);
    b1.setDatum_2t3(3000);
    b1.setDatum_ROH(200);
    b1.setCleatHoles(true);
    b1.setRestraints(2);
    b1.setRestraintPos(1);
    b1.setRevCode(QStringLiteral("D"));
    b1.setNotes_2(QStringLiteral("note"));
    clsTVHoles::NewHole h;
    h.ID = QStringLiteral("CH_1");
    h.Datum = 2;
    h.Dimension = 50;
    b1.Holes().Add(h);
    b1.PhaseQtys().Add(QStringLiteral("P1"));
    // The row gets a quantity, a revision and a date of its own, so the test can tell what a copy
    // takes over from what it resets.
    b1.PhaseQtys().Item(1).setQty(2);
    b1.PhaseQtys().Item(1).setRevCode(QStringLiteral("D"));
    b1.PhaseQtys().Item(1).setRevised(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    open(1);
    // An edited new mark is left first (No), then copied from the stored bar.
    entry->cmdArray_Click(0);
    typeNewMark(QStringLiteral("X1"));
    // No discards X1. The count of two bars after the copy shows that it was not stored on the
    // way.
    prompts.answer(vb::vbNo);
    window.copyMark = [&] {
        qint16 focus = -1;
        EXPECT_TRUE(entry->CopyMark_OK(QStringLiteral("B1"), QStringLiteral("B2"), false, focus));
    };
    entry->cmdArray_Click(4);
    // The checks inside the copyMark callback run only if the dialog is opened, so this makes sure
    // they were not silently skipped.
    ASSERT_TRUE(window.calls.contains("ShowCopyMark"));
    ASSERT_EQ(bars().Count(), 2);
    const clsTVSection& b2 = bars().Item(2);
    EXPECT_EQ(b2.mark(), "B2");
    EXPECT_EQ(b2.SpanType(), 1);
    EXPECT_EQ(b2.Overhang(), 3);
    EXPECT_EQ(b2.Datum_LOH(), 300);
    EXPECT_EQ(b2.Datum_ROH(), 200);
    EXPECT_TRUE(b2.CleatHoles());
    EXPECT_EQ(b2.Restraints(), 2);
    EXPECT_EQ(b2.RestraintPos(), 1);
    EXPECT_EQ(b2.Holes().Item(1).ID(), "CH_1");
    // The dimensions, holes and quantities come across, but the copy starts with a blank revision
    // and no notes. Its phase row keeps the quantity of 2 and loses its revision and date.
    EXPECT_EQ(b2.RevCode(), "");
    EXPECT_EQ(b2.Notes_2(), "");
    EXPECT_EQ(b2.PhaseQtys().Item(1).Qty(), 2);
    EXPECT_EQ(b2.PhaseQtys().Item(1).RevCode(), "");
    EXPECT_TRUE(vb::isZeroDay(b2.PhaseQtys().Item(1).revised()));
    EXPECT_EQ(b1.PhaseQtys().Item(1).RevCode(), "D");

    // The copy is in hand as a bar of the project: accepting it updates it.
    EXPECT_EQ(entry->Buffer_Mark(), "B2");
    EXPECT_FALSE(entry->Buffer_New());
    typeQty(6);
    // Earlier prompts are cleared so that the empty list below speaks for this accept alone. A
    // copy still treated as new would have been added again or refused, not updated in place.
    prompts.clear();
    entry->cmdArray_Click(1);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(2).Qty(), 6);
}

TEST_F(SecEntryCopy, ACopyToAMarkThatExistsOrFromNoneIsRefused) {
    addBar(QStringLiteral("B1"));
    addBar(QStringLiteral("B2"));
    open(1);
    struct Case {
        const char *from, *to, *text;
        qint16 focus;
    };
    // Each row breaks one rule. B123456 has seven characters, one over the limit of six. Focus 1
    // sends the user back to the new mark, and 0 to the mark being copied, as when B7 does not
    // exist.
    const Case cases[] = {
        {"B1", "B2", "The mark you've entered already exists", 1},
        {"B1", "", "The mark you've entered is blank", 1},
        {"B1", "B<1", "The mark you've entered contains a character that is not allowed", 1},
        {"B1", "B123456", "The mark you've entered is longer than 6 characters", 1},
        {"B7", "B3", "You must select an existing mark to copy from", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        prompts.clear();
        // The start value of -1 is not a valid answer, so a match with the expected focus proves
        // that the refusal set it.
        qint16 focus = -1;
        EXPECT_FALSE(entry->CopyMark_OK(QString::fromUtf8(c.from), QString::fromUtf8(c.to), false, focus));
        EXPECT_EQ(focus, c.focus);
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages().at(0).text, "Invalid Entry!\r" + line(c.text));
        EXPECT_EQ(prompts.messages().at(0).title, "Cannot Proceed");
        EXPECT_EQ(bars().Count(), 2);
    }
}

} // namespace

namespace {

TEST_F(SecEntryAccept, TheSelectedGridsQuantityColumnTakesThePhaseQuantitiesOfItsRow) {
    torvanetest::addPhases({"P1"});
    addBar(QStringLiteral("B1"));
    clsTVSection& b2 = addBar(QStringLiteral("B2"));
    b2.PhaseQtys().Add(QStringLiteral("P1"));
    open(2);
    entry->setSelSections_CurrentIndex(2);
    entry->setBuffer_TVSection(b2.Clone());
    // Cleared after the setup so that the later check shows that taking the phase quantities marks
    // the project as changed.
    OpenProject::setDirty(false);
    window.qtyEntry = [&] {
        // This dialog edits the buffer's rows in place and returns true. The 11 must then reach
        // both the stored row and the bar's total without a click on accept.
        entry->Buffer_PhaseQtys().Item(1).setQty(11);
        return true;
    };
    // Column 0 is not the quantity column, so the press reports false; column 1 on the same row
    // opens the quantities and reports true.
    EXPECT_FALSE(entry->SelSections_MouseDown(2, 0));
    EXPECT_TRUE(entry->SelSections_MouseDown(2, 1));
    EXPECT_EQ(bars().Item(2).Qty(), 11);
    EXPECT_EQ(bars().Item(2).PhaseQtys().Item(1).Qty(), 11);
    EXPECT_EQ(bars().Item(1).Qty(), 2);
    EXPECT_TRUE(OpenProject::Dirty());
    // Closed without Accept: the row keeps its quantities.
    window.qtyEntry = [] { return false; };
    EXPECT_FALSE(entry->SelSections_MouseDown(2, 1));
}

} // namespace
