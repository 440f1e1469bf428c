// The eaves-beam entry core: buffer and field checks, validation, accepting,
// commands, copying, tabs and closing.
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/project/OpenProject.h"
#include "EBEntrySession.h"
#include "platform/vb/VbDate.h"

using namespace ebentry;

namespace {
// The time the fixed clock is expected to stamp on accepted beams and phases. It has no
// milliseconds, so a stamp that kept a fraction of a second would not equal it.
const QDateTime fixedNow(QDate(2026, 3, 14), QTime(9, 26, 53));
// The common ending of the questions asked when edits would be left behind: on picking another
// mark, on changing tab and on closing.
const char* const changesQuestion = "Do you want to accept the changes you've made to this mark?";
} // namespace

class EBEntryBuffer : public Session {};

// The project holds no beams, so opening puts a new beam in the buffer. Its defaults must not
// count as edits, or closing at once would ask about changes.
TEST_F(EBEntryBuffer, AFreshBeamShowsTheDefaultsAndStaysClean) {
    open();
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_FALSE(e().Buffer_Dirty());
    EXPECT_EQ(e().Buffer_SecRef(), "E185/140");
    EXPECT_EQ(EBEntry::FlangeAngleText(e().Buffer_FlangeAngle()), "+00");
    // -1 means that no strut position is chosen; the strut position control is also disabled at
    // this point.
    EXPECT_EQ(e().Buffer_StrutPos(), -1);
    EXPECT_EQ(e().Buffer_RevisedText(), "");
    // With no span entered, 1000 mm stands in for it. The hole limits use the same figure.
    EXPECT_EQ(e().Buffer_Span_0To1K(), 1000);
    EXPECT_FALSE(e().Enabled(EBEntry::enDelete));
    EXPECT_TRUE(e().Enabled(EBEntry::enAddHole));
    EXPECT_FALSE(e().Enabled(EBEntry::enStrutPos));
    // The angle text has a sign and at least two digits, so -3 gives -03 and zero gives +00, in
    // the form of the grid's angle list.
    EXPECT_EQ(EBEntry::FlangeAngleText(-3), "-03");
    EXPECT_EQ(EBEntry::FlangeAngleText(30), "+30");
    // The day comes before the month, and the zero date gives an empty text, not a date.
    EXPECT_EQ(EBEntry::RevisedText(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), "02/01/2026 03:04:05");
    EXPECT_EQ(EBEntry::RevisedText(vb::zeroDate()), "");
}

TEST_F(EBEntryBuffer, FieldChecksGiveTheirRemarks) {
    open();
    struct Case {
        qint16 qty;
        qint32 span;
        const char* remarks;
    };
    // Both ends of each range are tried with their neighbours: quantities 1 and 99 pass while 0
    // and 100 do not, and spans 100 and 20000 pass while 99 and 20001 do not.
    for (const Case& c :
         {Case{99, 100, ""}, Case{1, 20000, ""},
          Case{100, 6000, "You may wish to enter a quantity less than 99"},
          Case{0, 6000, "You must enter a quantity greater than zero"},
          Case{-1, 6000, "You must enter a quantity greater than zero"},
          Case{5, 99, "The span you've entered is either less than 100 mm or greater than 20000 mm"},
          Case{5, 20001, "The span you've entered is either less than 100 mm or greater than 20000 mm"}}) {
        SCOPED_TRACE(c.remarks);
        e().setBuffer_Qty(c.qty);
        e().setBuffer_Span(c.span);
        QString message;
        // The single & runs both checks even when one has failed, where && could skip the second.
        // Both add to the same message.
        const bool ok = e().ValOK_Buffer_Qty(message) & e().ValOK_Buffer_Span(message);
        EXPECT_EQ(ok, QString::fromUtf8(c.remarks).isEmpty());
        EXPECT_EQ(message, QString::fromUtf8(c.remarks).isEmpty() ? QString() : line(c.remarks));
    }
}

// A duplicate is another stored beam with exactly the same mark. The buffered beam is left out of
// the comparison, so an unchanged mark passes.
TEST_F(EBEntryBuffer, MarkChecksFindDuplicatesByCaseAndByTheBeamItself) {
    addBeam("B1");
    addBeam("B2");
    open();
    QString message;
    // The loaded beam under its own name passes; another stored name fails; case counts.
    EXPECT_TRUE(e().ValOK_Buffer_Mark(message));
    e().setBuffer_Mark("B2");
    EXPECT_FALSE(e().ValOK_Buffer_Mark(message));
    e().setBuffer_Mark("b2");
    EXPECT_TRUE(e().ValOK_Buffer_Mark(message));
    e().setBuffer_Mark("   ");
    EXPECT_FALSE(e().ValOK_Buffer_Mark(message));
    // The message is not cleared between the checks, so it still holds the remark about B2. The
    // passing check of b2 added nothing, and the blank mark added the second remark.
    EXPECT_EQ(message,
              line("The mark you've entered already exists") + line("The mark you've entered is blank"));
    // A new beam with a stored name is a duplicate.
    e().cmdArray_Click(0);
    e().setBuffer_Mark("B1");
    message.clear();
    EXPECT_FALSE(e().ValOK_Buffer_Mark(message));
}

class EBEntryValidation : public Session {
protected:
    // Fills the three fields with values a test chooses, so that only the one it spoils can draw a
    // remark.
    void typed(const char* mark, qint16 qty, qint32 span) {
        e().setBuffer_Mark(mark);
        e().setBuffer_Qty(qty);
        e().setBuffer_Span(span);
    }
};

// Warnings alone are put as one question whose answer decides the result. As soon as an error
// joins them no question is asked, and everything found is listed in a refusal.
TEST_F(EBEntryValidation, WarningsAloneAreAskedAndErrorsListed) {
    open();
    typed("B1", 150, 6000);
    // Answers are queued before the call, because the prompt is raised and answered inside it.
    prompts.answer(vb::vbNo);
    EXPECT_FALSE(e().Valid_Section());
    EXPECT_EQ(shown().value(0), "Mark: B1 - Warning | Entered quantity is greater than 99 - Proceed?");

    // Two holes alike in datum, side, distance and type make a duplicate. The quantity is still
    // 150, so two warnings are now joined in one question.
    hole(2, 1, 100);
    hole(2, 1, 100);
    prompts.clear();
    prompts.answer(vb::vbYes);
    EXPECT_TRUE(e().Valid_Section());
    EXPECT_EQ(shown().value(0), "Mark: B1 - Warning | Entered quantity is greater than 99 and duplicate hole "
                                "details entered - Proceed?");

    // With the quantity back in range the duplicate remark stands alone, and so it starts with a
    // capital letter.
    e().setBuffer_Qty(5);
    prompts.clear();
    prompts.answer(vb::vbYes);
    EXPECT_TRUE(e().Valid_Section());
    EXPECT_EQ(shown().value(0), "Mark: B1 - Warning | Duplicate hole details entered - Proceed?");

    // With an error among them the whole list is shown and the mark field takes the focus.
    e().setBuffer_Mark("");
    e().setBuffer_Qty(150);
    prompts.clear();
    QList<EBEntry::Control> focus;
    // Connected only now, so the list holds just the focus requests of the validation that
    // follows.
    QObject::connect(entry.get(), &EBEntry::focusRequested, [&](EBEntry::Control c) { focus << c; });
    EXPECT_FALSE(e().Valid_Section());
    // The warnings appear here in their listed wording, not in the shorter wording used within the
    // question.
    EXPECT_EQ(shown().value(0), "Cannot Proceed | Invalid Entry!\r" +
                                    line("The mark you've entered is blank") +
                                    line("You may wish to enter a quantity less than 99") +
                                    line("You may wish to delete any duplicate holes"));
    EXPECT_EQ(focus, QList<EBEntry::Control>{EBEntry::cboArray_1});
}

// The limits depend on the hole type and on the span, and the remark quotes both ends of the
// allowed range.
TEST_F(EBEntryValidation, HoleLimitsFollowTheTypesEndDistancesAndTheSpan) {
    open();
    typed("B1", 2, 6000);
    struct Case {
        qint16 datum, side;
        qint32 dim;
        bool ok;
    };
    // Type 0: 30 mm from each end, so 36 to 5964 on 6000.
    for (const Case& c : {Case{2, 1, 36, true}, Case{2, 1, 35, false}, Case{3, 0, 36, true},
                          Case{3, 0, 35, false}, Case{3, 1, 0, false}}) {
        SCOPED_TRACE(c.dim);
        // Emptied each time, so that Item(1) is the hole just added.
        e().Buffer_EBHoles().Clear();
        hole(c.datum, c.side, c.dim);
        QString message;
        EXPECT_EQ(e().ValOK_Dimension(message, e().Buffer_EBHoles().Item(1)), c.ok);
        if (!c.ok) {
            EXPECT_EQ(message,
                      line("Holes must be placed within the allowable limits of the bar (36 - 5964 mm)"));
        }
    }
    // No span: 1000 mm.
    e().setBuffer_Span(0);
    e().Buffer_EBHoles().Clear();
    hole(3, 0, 10, tThree);
    QString message;
    EXPECT_FALSE(e().ValOK_Dimension(message, e().Buffer_EBHoles().Item(1)));
    // The upper limit for this type lies 116 mm short of the span: 1000 - 116 = 884 here, and 6000
    // - 116 = 5884 below.
    EXPECT_EQ(message, line("Holes must be placed within the allowable limits of the bar (36 - 884 mm)"));
    // Two holes outside the same limits give one remark, others one more.
    e().setBuffer_Span(6000);
    // The first two holes share a type and so share one remark. The third has another type with
    // its own upper limit, which makes a second remark.
    e().Buffer_EBHoles().Clear();
    hole(2, 1, 1);
    hole(2, 1, 2);
    hole(3, 1, 5, tThree);
    bool ok = true;
    // Cleared because the checks append to the message, which still holds the remark about 884 mm.
    message.clear();
    EXPECT_FALSE(e().ValOK_HoleGroups(ok, message));
    EXPECT_EQ(message,
              line("Holes must be placed within the allowable limits of the bar (36 - 5964 mm)") +
                  line("Holes must be placed within the allowable limits of the bar (36 - 5884 mm)"));
}

// The limit counts punched holes, not entries in the hole list, since one entry can punch several.
TEST_F(EBEntryValidation, AtMost150PunchedHolesAndBlankShapesAreNotCounted) {
    open();
    typed("B1", 2, 20000);
    // The distances run from 100 to 590 in steps of 10, so no two entries are duplicates. 50
    // entries of three holes make exactly 150, which still passes.
    for (int i = 0; i < 50; ++i)
        hole(2, 1, 100 + i * 10, tThree); // three punched holes each
    hole(2, 1, 5000, tBlank);
    bool ok = true;
    QString message;
    EXPECT_TRUE(e().ValOK_HoleGroups(ok, message)) << message.toStdString();
    // One punched hole more takes the count past 150.
    hole(2, 1, 6000);
    EXPECT_FALSE(e().ValOK_HoleGroups(ok, message));
    // Only the end of the message is compared, so other remarks may stand before this one.
    EXPECT_TRUE(
        message.endsWith(line("The number of holes in this bar exceeds the Eavesbeam global limit - reduce "
                              "the number of holes to 150")));
}

// Valid_Hole takes a hole's place in the list, counted from 1, and compares that hole with the
// others, leaving out the hole itself.
TEST_F(EBEntryValidation, AHoleIsNoDuplicateOfItself) {
    open();
    typed("B1", 2, 6000);
    hole(2, 1, 100);
    // The same place with another hole type is no duplicate, so the first check passes without a
    // question.
    hole(2, 1, 100, tPair);
    EXPECT_TRUE(e().Valid_Hole(1));
    // The third hole repeats the first in full. It is a warning, so the user is asked, and No
    // makes the check fail.
    hole(2, 1, 100);
    prompts.answer(vb::vbNo);
    EXPECT_FALSE(e().Valid_Hole(3));
    EXPECT_EQ(shown(), QStringList{"Mark: B1 - Warning | Duplicate hole details entered - Proceed?"});
}

class EBEntryAccept : public Session {};

TEST_F(EBEntryAccept, ANewBeamIsAddedWithItsLettersAsTypedAndTheTimeToTheSecond) {
    // An unphased project's one phase is dated by every accept, later or earlier.
    OpenProject::Phases().Add({.Ref = QStringLiteral("1")}).setRevised(fixedNow.addDays(3));
    open();
    e().setBuffer_Mark("E1");
    // Called by hand, because no real mark box is there to raise the change.
    e().cboArray_Change(1);
    e().setBuffer_Qty(3);
    e().setBuffer_Span(6000);
    e().setBuffer_RevCode("");
    // Moves the clock a fraction of a second on. The stamp must still equal fixedNow, which shows
    // that the fraction is cut off.
    Clock::advance(250);
    e().cmdArray_Click(1);
    ASSERT_EQ(beams().Count(), 1);
    const clsEBSection& stored = beams().Item(1);
    EXPECT_EQ(stored.mark(), "E1");
    EXPECT_EQ(stored.RevCode(), "");
    EXPECT_EQ(stored.revised(), fixedNow);
    EXPECT_EQ(stored.Span(), 6000);
    // After the accept the buffer holds the stored beam, known by its ID. It is neither new nor
    // changed, and Delete becomes available.
    EXPECT_EQ(e().Buffer_EBSection().ID(), stored.ID());
    EXPECT_FALSE(e().Buffer_New());
    EXPECT_FALSE(e().Buffer_Dirty());
    EXPECT_TRUE(e().Enabled(EBEntry::enDelete));
    EXPECT_EQ(e().MarkList(), QStringList{"E1"});
    // The phase was dated 17 March, three days ahead, and is set back to 14 March. An accept that
    // only moved dates forward would fail here.
    EXPECT_EQ(OpenProject::Phases().Item(1).revised(), fixedNow);
    EXPECT_TRUE(OpenProject::Dirty());
}

// Accepting a change steps the revision letters by one unless the user typed other letters, which
// are then stored as they are.
TEST_F(EBEntryAccept, AChangedBeamStepsTheLettersTheUserLeftAndKeepsTypedOnes) {
    struct Case {
        const char* stored;
        const char* typed;
        const char* expected;
    };
    // A null typed text means the letters were left alone. B then becomes C, an empty code starts
    // at A, and Z is followed by AA.
    for (const Case& c :
         {Case{"B", nullptr, "C"}, Case{"B", "F", "F"}, Case{"", nullptr, "A"}, Case{"Z", nullptr, "AA"}}) {
        SCOPED_TRACE(c.expected);
        // A fresh project and entry for each case, so that Item(1) is that case's own beam.
        newProject(false);
        makeEntry(false);
        addBeam("E1").setRevCode(c.stored);
        open();
        typeQty(5);
        if (c.typed) e().setBuffer_RevCode(c.typed);
        e().cmdArray_Click(1);
        EXPECT_EQ(beams().Item(1).RevCode(), c.expected);
        EXPECT_EQ(beams().Item(1).Qty(), 5);
        EXPECT_EQ(e().Buffer_RevCode(), c.expected);
    }
}

// The accept must find the beam being edited by something other than its mark, since marks can
// repeat and the mark itself may be what changed.
TEST_F(EBEntryAccept, ARenamedBeamIsWrittenIntoItsOwnBeamEvenWhenItsOldMarkIsRepeated) {
    addBeam("E1");
    addBeam("E1"); // marks may repeat (an import, an order line)
    open();
    // The second beam, loaded by its place.
    e().setBuffer_EBSection(beams().Item(2).Clone());
    e().setBuffer_Mark("E9");
    typeQty(7);
    e().cmdArray_Click(1);
    // A search for the old mark E1 would stop at the first beam. That one must keep its mark and
    // its quantity of 2, while the second takes both changes.
    EXPECT_EQ(beams().Item(1).mark(), "E1");
    EXPECT_EQ(beams().Item(1).Qty(), 2);
    EXPECT_EQ(beams().Item(2).mark(), "E9");
    EXPECT_EQ(beams().Item(2).Qty(), 7);
    EXPECT_EQ(e().MarkList(), (QStringList{"E1", "E9"}));
}

TEST_F(EBEntryAccept, AChangedBeamThatIsGoneIsRefusedAndNothingChanges) {
    addBeam("E1");
    open();
    typeQty(7);
    // The beam is removed while the entry still holds edits to it. E5 then takes its place in the
    // list, so a write by position would land on the wrong beam.
    beams().Remove(1);
    addBeam("E5");
    // Reset so that a dirty project afterwards could come only from the accept.
    OpenProject::setDirty(false);
    e().cmdArray_Click(1);
    EXPECT_EQ(beams().Item(1).Qty(), 2);
    EXPECT_FALSE(OpenProject::Dirty());
    // The buffer stays dirty, so the refused edits are still there for the user.
    EXPECT_TRUE(e().Buffer_Dirty());
    EXPECT_EQ(shown(),
              QStringList{"Mark: E1 - Cannot Proceed | Invalid Entry!\r" +
                          line("The mark you've changed is no longer in the project, so the changes cannot "
                               "be accepted")});
}

TEST_F(EBEntryAccept, InHouseANewBeamKeepsItsNotesAndAChangedOneItsRevision) {
    makeEntry(true);
    // The section and angle come from the order line here. The new beam takes both without their
    // being entered in the buffer.
    e().setOrderLine("E265/150", 6, "S1");
    open(1);
    e().setBuffer_Mark("E1");
    e().setBuffer_Qty(2);
    e().setBuffer_Span(5000);
    e().setBuffer_Notes_2("to site");
    e().setBuffer_Notes_3("bay 4");
    e().txtNotes_Change();
    e().cmdArray_Click(1);
    ASSERT_EQ(beams().Count(), 1);
    EXPECT_EQ(beams().Item(1).Notes_2(), "to site");
    EXPECT_EQ(beams().Item(1).Notes_3(), "bay 4");
    EXPECT_EQ(beams().Item(1).SecRef(), "E265/150");
    EXPECT_EQ(beams().Item(1).FlangeAngle(), 6);

    // The letters are set on the stored beam, and the buffer is then loaded from a clone, so the
    // buffer starts from revision B.
    beams().Item(1).setRevCode("B");
    e().setBuffer_EBSection(beams().Item(1).Clone());
    e().setBuffer_Notes_2("to yard");
    e().txtNotes_Change();
    e().cmdArray_Click(1);
    EXPECT_EQ(beams().Item(1).Notes_2(), "to yard");
    // B stays B. Outside the in-house layout the same accept would have stepped it to C.
    EXPECT_EQ(beams().Item(1).RevCode(), "B");
}

// In a phased project the letters and the date go to the phase rows whose quantity changed, not to
// every row.
TEST_F(EBEntryAccept, PhasedChangedRowsTakeTheLettersAndDate) {
    newProject(true);
    makeEntry(false);
    open();
    e().setBuffer_Mark("E1");
    e().setBuffer_Span(6000);
    e().setBuffer_RevCode("C");
    e().Buffer_PhaseQtys().Item(2).setQty(4);
    // The quantity is set to match the rows: only the second phase has bars, 4 of them.
    e().setBuffer_Qty(4);
    e().cboArray_Change(1);
    e().cmdArray_Click(1);
    ASSERT_EQ(beams().Count(), 1);
    const clsPhaseQtys& rows = beams().Item(1).PhaseQtys();
    EXPECT_EQ(rows.Item(2).RevCode(), "C");
    EXPECT_EQ(rows.Item(2).revised(), fixedNow);
    // The first row's quantity was not touched, so its letters stay empty.
    EXPECT_EQ(rows.Item(1).RevCode(), "");
    EXPECT_EQ(beams().Item(1).Qty(), 4);
}

// These tests reach the commands by number: 0 starts a new beam, 1 accepts, 2 deletes, 5 opens the
// phase quantities and 6 adds a hole.
class EBEntryCommands : public Session {};

// Delete removes a beam only when the buffer holds that stored beam and the mark field still names
// it. In other cases the question is asked, but nothing is removed even after Yes.
TEST_F(EBEntryCommands, NewKeepsTheSectionAndAngleAndDeleteRemovesTheBeamLoadedAndNamedOnly) {
    addBeam("E1");
    addBeam("E2");
    open();
    // The picture is drawn last with the angle the new beam carries over.
    QList<qint16> drawnAngles;
    // Each redraw adds the angle it would draw with. Earlier redraws may show another angle; only
    // the last one has to match the new beam.
    QObject::connect(&e(), &EBEntry::previewRequested, [&] { drawnAngles << e().Buffer_FlangeAngle(); });
    e().cmdArray_Click(0);
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_EQ(e().Buffer_SecRef(), "E215/170");
    EXPECT_EQ(e().Buffer_FlangeAngle(), -6);
    ASSERT_FALSE(drawnAngles.isEmpty());
    EXPECT_EQ(drawnAngles.last(), -6);
    // A new beam named like a stored one removes nothing; the last is loaded.
    e().setBuffer_Mark("E1");
    e().setBuffer_Dirty(false);
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(2);
    EXPECT_EQ(beams().Count(), 2);
    EXPECT_EQ(e().Buffer_EBSection().ID(), beams().Item(2).ID());
    // The buffered beam renamed to another's mark: the field names neither
    // the beam in hand nor one the user sees, so nothing goes.
    e().setBuffer_Mark("E1");
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(2);
    ASSERT_EQ(beams().Count(), 2);
    // The refused delete loads the beam again, so the field is back to its stored mark E2 and the
    // next Delete does remove it.
    EXPECT_EQ(e().Buffer_Mark(), "E2");
    // The beam in hand, named: it goes.
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(2);
    ASSERT_EQ(beams().Count(), 1);
    EXPECT_EQ(beams().Item(1).mark(), "E1");
    EXPECT_EQ(e().MarkList(), QStringList{"E1"});
    // With E2 gone, E1 is the beam in hand, as the mark in the last question shows.
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(2);
    EXPECT_EQ(beams().Count(), 0);
    // With no beam left the buffer falls back to a new one, and Delete has nothing to work on.
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_FALSE(e().Enabled(EBEntry::enDelete));
    // Each Delete asked first, naming the mark in the field.
    EXPECT_EQ(shown(), (QStringList{"Delete Mark | Delete mark E1?", "Delete Mark | Delete mark E1?",
                                    "Delete Mark | Delete mark E2?", "Delete Mark | Delete mark E1?"}));
}

// Cancel stays on the beam with its edits. No moves on and drops them, so the stored E1 keeps its
// quantity of 2.
TEST_F(EBEntryCommands, PickingAnotherMarkAsksFirstAndCancelKeepsTheEdits) {
    addBeam("E1");
    addBeam("E2");
    open();
    typeQty(9);
    prompts.answer(vb::vbCancel);
    e().cboMark_Click("E2");
    EXPECT_EQ(e().Buffer_Mark(), "E1");
    EXPECT_EQ(e().Buffer_Qty(), 9);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Moving from mark E1 to mark E2 | ") + changesQuestion});
    prompts.clear();
    prompts.answer(vb::vbNo);
    e().cboMark_Click("E2");
    EXPECT_EQ(e().Buffer_Mark(), "E2");
    EXPECT_FALSE(e().Buffer_Dirty());
    EXPECT_EQ(beams().Item(1).Qty(), 2);
}

// The beam's quantity is taken from the phase rows only when the dialog reports that it was
// accepted.
TEST_F(EBEntryCommands, OnlyAnAcceptedQuantityDialogChangesTheQuantity) {
    newProject(true);
    makeEntry(false);
    addBeam("E1");
    open();
    EXPECT_TRUE(e().Enabled(EBEntry::enPhaseQtys));
    // Closed without Accept: nothing, whatever the dialog's last answer was.
    window.qtyEntry = [&] {
        e().Buffer_PhaseQtys().Item(1).setQty(7);
        return false;
    };
    e().cmdArray_Click(5);
    EXPECT_EQ(e().Buffer_Qty(), 2);
    // The accepted dialog replaces the 7 left in the first row with 3, so the result of 7 is the
    // sum 3 + 4 and not that leftover.
    window.qtyEntry = [&] {
        e().Buffer_PhaseQtys().Item(1).setQty(3);
        e().Buffer_PhaseQtys().Item(2).setQty(4);
        return true;
    };
    // Entering the quantity field opens the same dialog as the command does.
    e().txtArray_GotFocus(6);
    EXPECT_EQ(e().Buffer_Qty(), 7);
}

TEST_F(EBEntryCommands, ACommandWhileAGridKeepsTheFocusDoesNothing) {
    addBeam("E1");
    open();
    // Stands for a grid that will not give up the focus. Delete and New must then stop before they
    // touch the beam or the buffer.
    window.commandFocus = false;
    e().cmdArray_Click(2);
    e().cmdArray_Click(0);
    EXPECT_EQ(beams().Count(), 1);
    EXPECT_FALSE(e().Buffer_New());
}

TEST_F(EBEntryCommands, FunctionKeysRunTheirCommands) {
    addBeam("E1");
    open();
    int key = Qt::Key_F11;
    e().Form_KeyDown(key, Qt::NoModifier);
    // The key is passed by reference and comes back as 0 once it has been handled.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(e().Buffer_EBHoles().Count(), 1);
    key = Qt::Key_F3;
    // Shift+F3 moves on from Details, where the added hole is an edit not yet accepted, so an
    // answer is kept ready.
    prompts.answer(vb::vbNo);
    e().Form_KeyDown(key, Qt::ShiftModifier);
    EXPECT_EQ(e().ChosenTab(), 2);
    EXPECT_EQ(EavesBeamOptions::ChosenTab(*options), 2);
    // Set again, because handling the key has turned it to 0.
    key = Qt::Key_F3;
    e().Form_KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(e().ChosenTab(), 1);
}

class EBEntryCopy : public Session {};

// The source is given notes, revision letters and a stamped phase row, so anything wrongly carried
// into the copy would show.
TEST_F(EBEntryCopy, ACopyTakesTheValuesAndClearedPhaseStampsButNoNotesOrRevision) {
    newProject(true);
    makeEntry(false);
    clsEBSection& src = addBeam("E1");
    src.setCleatHoles(true);
    src.setStrutHoles(true);
    src.setStrutPos(1);
    src.setNotes_2("note");
    src.setRevCode("D");
    src.Holes().Add(
        {.ID = QStringLiteral("CH_1"), .Datum = 2, .LeftOrRight = 1, .Dimension = 50, .HoleDiam = tCleat});
    src.PhaseQtys().Add({.PhaseRef = QStringLiteral("P1"),
                         .Qty = 2,
                         .RevCode = QStringLiteral("D"),
                         .ExtCode = QStringLiteral("X")});
    open();
    qint16 focus = 9;
    EXPECT_TRUE(e().CopyMark_OK("E1", "E2", false, focus));
    ASSERT_EQ(beams().Count(), 2);
    const clsEBSection& copy = beams().Item(2);
    EXPECT_EQ(copy.mark(), "E2");
    EXPECT_EQ(copy.Span(), 6000);
    EXPECT_EQ(copy.SecRef(), "E215/170");
    EXPECT_EQ(copy.FlangeAngle(), -6);
    EXPECT_TRUE(copy.CleatHoles());
    EXPECT_EQ(copy.StrutPos(), 1);
    EXPECT_EQ(copy.Holes().Count(), 1);
    EXPECT_EQ(copy.Notes_2(), "");
    EXPECT_EQ(copy.RevCode(), "");
    // Makes sure there is a row to look at; with none the loop below would pass without checking
    // anything.
    ASSERT_GE(copy.PhaseQtys().Count(), 1);
    for (const clsPhaseQty& row : copy.PhaseQtys()) {
        EXPECT_EQ(row.RevCode(), "");
        EXPECT_EQ(row.ExtCode(), "");
        EXPECT_TRUE(vb::isZeroDay(row.revised()));
    }
    // The copy becomes the beam in hand, in place of the one that was loaded.
    EXPECT_EQ(e().Buffer_EBSection().ID(), copy.ID());
    EXPECT_EQ(e().MarkList(), (QStringList{"E1", "E2"}));
}

TEST_F(EBEntryCopy, ACopyMadeFromANewBeamIsNoLongerNewSoAcceptUpdatesIt) {
    addBeam("E1");
    open();
    e().cmdArray_Click(0);
    ASSERT_TRUE(e().Buffer_New());
    qint16 focus = 0;
    ASSERT_TRUE(e().CopyMark_OK("E1", "E2", false, focus));
    // If the buffer still counted as new, Accept would take E2 for a new beam with a stored mark,
    // which is a duplicate.
    EXPECT_FALSE(e().Buffer_New());
    typeQty(8);
    e().cmdArray_Click(1);
    // No prompt at all means the accept was neither questioned nor refused.
    EXPECT_TRUE(shown().isEmpty()) << shown().join('\n').toStdString();
    ASSERT_EQ(beams().Count(), 2);
    EXPECT_EQ(beams().Item(2).Qty(), 8);
}

// The focus number tells the caller which field to return to: 0 for the mark to copy from, 1 for
// the new mark. A refused copy adds no beam.
TEST_F(EBEntryCopy, RefusalsNameTheFieldToCorrect) {
    addBeam("E1");
    open();
    struct Case {
        const char *from, *to, *remark;
        qint16 focus;
    };
    for (const Case& c :
         {Case{"E1", "E1", "The mark you've entered already exists", 1},
          Case{"E1", "E;", "The mark you've entered contains a character that is not allowed", 1},
          Case{"E1", "E1234567", "The mark you've entered is longer than 6 characters", 1},
          Case{"E7", "E2", "You must select an existing mark to copy from", 0}}) {
        SCOPED_TRACE(c.remark);
        prompts.clear();
        // Starts at a value no refusal gives, so the number checked below must come from the call.
        qint16 focus = -1;
        EXPECT_FALSE(e().CopyMark_OK(c.from, c.to, false, focus));
        EXPECT_EQ(focus, c.focus);
        EXPECT_EQ(shown(), QStringList{"Cannot Proceed | Invalid Entry!\r" + line(c.remark)});
        EXPECT_EQ(beams().Count(), 1);
    }
}

class EBEntryTabs : public Session {};

TEST_F(EBEntryTabs, TheOpeningTabFollowsTheKeptChoiceWithTheInHouseFallback) {
    struct Case {
        bool inHouse;
        qint32 kept;
        qint32 opened;
    };
    // A kept tab of 1 or 2 is used as it is. Others fall back to 1, or to 2 for a kept 0 in the
    // in-house layout.
    for (const Case& c : {Case{false, 0, 1}, Case{false, 3, 1}, Case{false, -1, 1}, Case{true, 0, 2},
                          Case{false, 2, 2}, Case{true, 1, 1}}) {
        SCOPED_TRACE(c.kept);
        makeEntry(c.inHouse);
        open(c.kept);
        EXPECT_EQ(e().ChosenTab(), c.opened);
        // The tab actually opened is written back, so an unusable kept value does not survive the
        // opening.
        EXPECT_EQ(EavesBeamOptions::ChosenTab(*options), c.opened);
    }
}

// The open window keeps its own tab. The options are read on opening and written on each change,
// not consulted in between.
TEST_F(EBEntryTabs, TheChosenTabIsKeptInMemoryAndWrittenThrough) {
    open(1);
    // Another writer of the INI file does not move the open window's tab.
    EavesBeamOptions::setChosenTab(*options, 2);
    EXPECT_EQ(e().ChosenTab(), 1);
    e().tabArray_Click(2);
    EXPECT_EQ(e().ChosenTab(), 2);
    EXPECT_EQ(EavesBeamOptions::ChosenTab(*options), 2);
}

TEST_F(EBEntryTabs, LeavingDetailsWithEditsAsksAndCancelOrAFailedCheckStays) {
    addBeam("E1");
    addBeam("E2");
    open();
    typeQty(9);
    QList<qint32> strip;
    // Collects what the tab strip is told. After Cancel it is told 1 again, so that it goes back
    // to the tab still open.
    QObject::connect(entry.get(), &EBEntry::tabChanged, [&](qint32 t) { strip << t; });
    prompts.answer(vb::vbCancel);
    e().tabArray_Click(2);
    EXPECT_EQ(e().ChosenTab(), 1);
    EXPECT_EQ(strip, QList<qint32>{1});
    EXPECT_EQ(shown(),
              QStringList{QStringLiteral("Moving to display all selected marks | ") + changesQuestion});
    EXPECT_EQ(e().Buffer_Qty(), 9);

    // A span of 10 is below the least allowed 100. Yes then starts the accept, the check fails,
    // the tab stays and the stored quantity is still 2.
    e().setBuffer_Span(10);
    prompts.clear();
    prompts.answer(vb::vbYes);
    e().tabArray_Click(2);
    EXPECT_EQ(e().ChosenTab(), 1);
    EXPECT_EQ(beams().Item(1).Qty(), 2);

    // With the span valid again the same answer lets the accept through, so the quantity of 9 is
    // stored before the tab changes.
    e().setBuffer_Span(6000);
    prompts.clear();
    prompts.answer(vb::vbYes);
    e().tabArray_Click(2);
    EXPECT_EQ(e().ChosenTab(), 2);
    EXPECT_EQ(beams().Item(1).Qty(), 9);
    // The Selected grid opens on the row of the beam just edited, and the caption names it.
    EXPECT_EQ(e().SelSections_CurrentIndex(), 1);
    EXPECT_EQ(e().Caption(), "Eaves Beam Entry - Mark [E1]");
}

// Closing goes ahead only when QueryUnload returns true. Cancel holds the window open, and No lets
// it close without writing the edits.
TEST_F(EBEntryTabs, ClosingOnDetailsWithEditsAsksAndOnSelectedDoesNot) {
    addBeam("E1");
    open();
    typeQty(9);
    prompts.answer(vb::vbCancel);
    EXPECT_FALSE(e().QueryUnload());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Exit Eaves Beam Entry | ") + changesQuestion});
    prompts.clear();
    prompts.answer(vb::vbNo);
    EXPECT_TRUE(e().QueryUnload());
    EXPECT_EQ(beams().Item(1).Qty(), 2);
    // A grid that keeps the focus keeps the window.
    window.gridGivesUp[EntryWindow::grdHoles] = false;
    EXPECT_FALSE(e().QueryUnload());
}

// Holes added on the Selected tab go straight into the stored beam of the current row, with no
// accept in between.
TEST_F(EBEntryTabs, HolesEditedOnSelectedGoToThatRowsBeamOnTheWayToDetails) {
    addBeam("E1");
    addBeam("E2");
    open(2);
    // Ten empty cells are enough, because this test commits no cell or row.
    MemoryRow row(QStringList(10));
    e().setSelSections_CurrentIndex(2);
    e().SelSections_RowEntered(2, row);
    e().cmdArray_Click(6);
    EXPECT_EQ(beams().Item(2).Holes().Count(), 1);
    e().tabArray_Click(1);
    EXPECT_EQ(e().ChosenTab(), 1);
    // Details opens on the second beam, the row the user was on, and not on the first, and it
    // shows the hole just added.
    EXPECT_EQ(e().Buffer_EBSection().ID(), beams().Item(2).ID());
    EXPECT_EQ(e().Buffer_EBHoles().Count(), 1);
}
