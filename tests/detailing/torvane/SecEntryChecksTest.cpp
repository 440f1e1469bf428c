// The Torvane entry core's field checks and its whole-mark and hole validation:
// the exact texts, the focus on the first failure, the warning questions.
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "SecEntrySession.h"

#include <QSignalSpy>

using namespace secentry;

namespace {

// Loads a clone of bar B1 into the entry core's edit buffer, spoils one or more fields and
// compares what the checks report. The single ValOK_ checks return a bool and append their line to
// a text handed in; Valid_Section and Valid_Hole gather such lines and show one box through the
// scripted prompts. An error box refuses outright, while a question lets the queued answer decide
// the result, so the answer has to be queued before the call. The bars have to be in the list
// before the window is opened on them.
class SecEntryChecks : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        addBar(QStringLiteral("B1"));
        addBar(QStringLiteral("B2"));
        open(1);
    }

    // Runs the whole-mark check and gives the controls that were focused.
    QList<SecEntry::Control> validate(bool& result) {
        // The spy records only what is emitted after it is built, so it has to exist before
        // Valid_Section runs.
        QSignalSpy focus(entry.get(), &SecEntry::focusRequested);
        result = entry->Valid_Section();
        QList<SecEntry::Control> controls;
        // One entry of the spy holds the arguments of one emission; the control asked for is the
        // first argument.
        for (const QList<QVariant>& args : focus)
            controls << args.at(0).value<SecEntry::Control>();
        return controls;
    }
};

// The exact box text shows that the spoilt field gave the only line, and the single signal that
// the focus was asked for once, at that field.
TEST_F(SecEntryChecks, EachFailingFieldGivesItsTextAndTheFirstTakesTheFocus) {
    struct Case {
        const char* name;
        std::function<void(SecEntry&)> set;
        const char* text;
        SecEntry::Control focus;
    };
    const Case cases[] = {
        {"blank mark", [](SecEntry& e) { e.setBuffer_Mark(QStringLiteral("   ")); },
         "The mark you've entered is blank", SecEntry::cboArray_1},
        {"another bar's mark", [](SecEntry& e) { e.setBuffer_Mark(QStringLiteral("B2")); },
         "The mark you've entered already exists", SecEntry::cboArray_1},
        {"no quantity", [](SecEntry& e) { e.setBuffer_Qty(0); },
         "You must enter a quantity greater than zero", SecEntry::txtArray_6},
        {"negative quantity", [](SecEntry& e) { e.setBuffer_Qty(-1); },
         "You must enter a quantity greater than zero", SecEntry::txtArray_6},
        {"left overhang 79",
         [](SecEntry& e) {
             // Overhang 1 puts the left overhang in use; without it the 79 would not be tested, as
             // the next test shows.
             e.setBuffer_Overhang(1);
             e.setBuffer_Datum_LOH(79);
         },
         "The left overhang you've entered is less than 80 mm", SecEntry::txtArray_0},
        {"span 1-2 of 99", [](SecEntry& e) { e.setBuffer_Datum_1t2(99); },
         "The datum 1-2 you've entered is less than 100 mm", SecEntry::txtArray_2},
        {"span 2-3 of 99",
         [](SecEntry& e) {
             // Span type 1 is the double span, which brings 2-3 into use beside 1-2.
             e.setBuffer_SpanType(1);
             e.setBuffer_Datum_2t3(99);
         },
         "The datum 2-3 you've entered is less than 100 mm", SecEntry::txtArray_3},
        {"span 3-4 of 99",
         [](SecEntry& e) {
             // The triple span uses 2-3 as well, so 2-3 gets a passing 1000 and the 99 in 3-4
             // remains the first failure.
             e.setBuffer_SpanType(2);
             e.setBuffer_Datum_2t3(1000);
             e.setBuffer_Datum_3t4(99);
         },
         "The datum 3-4 you've entered is less than 100 mm", SecEntry::txtArray_4},
        {"right overhang 79",
         [](SecEntry& e) {
             e.setBuffer_Overhang(2);
             e.setBuffer_Datum_ROH(79);
         },
         "The right overhang you've entered is less than 80 mm", SecEntry::txtArray_5},
        {"20001 mm long", [](SecEntry& e) { e.setBuffer_Datum_1t2(20001); },
         "The overall bar length you've entered is greater than 20000 mm", SecEntry::txtArray_2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clone for every case keeps the fault of one case out of the next.
        entry->setBuffer_TVSection(bars().Item(1).Clone());
        c.set(*entry);
        prompts.clear();
        // Starts as the opposite of the expected result, so a call that left it alone would be
        // noticed.
        bool ok = true;
        const QList<SecEntry::Control> focus = validate(ok);
        EXPECT_FALSE(ok);
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages().at(0).text, "Invalid Entry!\r" + line(c.text));
        // The prefix comes from the mark as it now stands in the buffer: the case with B2 is
        // titled with B2, not with the mark that was loaded.
        EXPECT_EQ(prompts.messages().at(0).title,
                  EntryMessage::TitlePrefix(entry->Buffer_Mark()) + "Cannot Proceed");
        EXPECT_EQ(prompts.messages().at(0).buttons, vb::vbOKOnly | vb::vbCritical);
        ASSERT_EQ(focus.size(), 1);
        EXPECT_EQ(focus.at(0), c.focus);
    }
}

// Sets the fields to the last values that pass: 99 for the quantity, 100 for the spans in use and
// 80 for the overhang in use. Passing means no box and no focus request.
TEST_F(SecEntryChecks, LimitsPassAtTheirEdgesAndUnusedSegmentsAreNotTested) {
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    entry->setBuffer_Qty(99);
    entry->setBuffer_SpanType(1);
    entry->setBuffer_Datum_1t2(100);
    entry->setBuffer_Datum_2t3(100);
    // A left overhang too short for a bar without a left overhang is not looked at.
    entry->setBuffer_Overhang(2);
    entry->setBuffer_Datum_LOH(79);
    entry->setBuffer_Datum_ROH(80);
    bool ok = false;
    EXPECT_TRUE(validate(ok).isEmpty());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // Every length counts towards the overall length, in use or not: exactly 20000 passes.
    entry->setBuffer_Datum_1t2(20000 - 100 - 79 - 80);
    // With 1-2 at 19741 the sum is 19741 + 100 + 79 + 80 = 20000; the 79 is the left overhang that
    // is not in use.
    EXPECT_TRUE(entry->Valid_Section());
    // One millimetre more gives 20001, which is past the limit.
    entry->setBuffer_Datum_1t2(20000 - 100 - 79 - 80 + 1);
    EXPECT_FALSE(entry->Valid_Section());
}

// An existing mark may find itself in the list, a new one may not: B1 passes while the New flag is
// clear and fails once it is set, with the same text and the same list.
TEST_F(SecEntryChecks, MarkChecksFollowTheTabAndTheNewFlag) {
    QString message;
    // The mark in hand itself passes; another bar's mark does not; case counts.
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    EXPECT_TRUE(entry->ValOK_Buffer_Mark(message));
    entry->setBuffer_Mark(QStringLiteral("b2"));
    EXPECT_TRUE(entry->ValOK_Buffer_Mark(message));
    entry->setBuffer_Mark(QStringLiteral("B2"));
    EXPECT_FALSE(entry->ValOK_Buffer_Mark(message));
    // A new mark whose text the list holds once fails.
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    entry->setBuffer_New(true);
    EXPECT_FALSE(entry->ValOK_Buffer_Mark(message));
    // The line stands twice because the message is not cleared between the two failures and the
    // check appends to it.
    EXPECT_EQ(message, line("The mark you've entered already exists") +
                           line("The mark you've entered already exists"));
}

// A warning has two forms. Alone it becomes a Yes/No question whose answer is the result; beside
// an error it becomes a line of advice in the error box, where no answer could let the mark
// through.
TEST_F(SecEntryChecks, WarningsAloneAskAndMixedWithErrorsAreListedInTheErrorBox) {
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    entry->setBuffer_Qty(120);
    // No to the question makes the whole check fail, although no field is in error.
    prompts.answer(vb::vbNo);
    EXPECT_FALSE(entry->Valid_Section());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().at(0).text, "Entered quantity is greater than 99 - Proceed?");
    EXPECT_EQ(prompts.messages().at(0).title, "Mark: B1 - Warning");
    EXPECT_EQ(prompts.messages().at(0).buttons, vb::vbYesNo | vb::vbQuestion);
    prompts.clear();
    prompts.answer(vb::vbYes);
    EXPECT_TRUE(entry->Valid_Section());

    // With one pair of duplicate holes the combined question.
    addHole(2, 1, 500);
    // The second hole repeats datum, side and distance of the first, which is what makes the pair
    // a duplicate. Both warnings then share one question, so one answer is enough.
    addHole(2, 1, 500);
    prompts.clear();
    prompts.answer(vb::vbYes);
    EXPECT_TRUE(entry->Valid_Section());
    EXPECT_EQ(prompts.messages().at(0).text,
              "Entered quantity is greater than 99 and duplicate hole details entered - Proceed?");

    // Duplicates alone.
    entry->setBuffer_Qty(5);
    prompts.clear();
    prompts.answer(vb::vbYes);
    EXPECT_TRUE(entry->Valid_Section());
    EXPECT_EQ(prompts.messages().at(0).text, "Duplicate hole details entered - Proceed?");

    // A blank mark with a quantity of 120: both lines in the error box, no question.
    entry->setBuffer_Qty(120);
    entry->setBuffer_Mark(QString());
    // Removes the duplicate pair, whose own line of advice would otherwise join the box.
    entry->Buffer_TVHoles().Clear();
    prompts.clear();
    EXPECT_FALSE(entry->Valid_Section());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().at(0).text, "Invalid Entry!\r" + line("The mark you've entered is blank") +
                                                 line("You may wish to enter a quantity less than 99"));
    // With an empty mark the title loses its "Mark: ... - " part altogether.
    EXPECT_EQ(prompts.messages().at(0).title, "Cannot Proceed");
}

// The quantity failure takes the place of the first failure without asking for the focus.
TEST_F(SecEntryChecks, AQuantityFailureInAPhasedProjectMovesNoFocus) {
    torvanetest::addPhases({"P1"});
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    entry->setBuffer_Qty(0);
    // 50 is below the 100 mm limit and gives a second failure, so the test can tell a focus that
    // is dropped from one that is passed on to the next failing field.
    entry->setBuffer_Datum_1t2(50);
    bool ok = true;
    // The quantity failure is the first: no later field takes the focus either.
    EXPECT_TRUE(validate(ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST_F(SecEntryChecks, HolesOutsideTheBarLessItsClearancesAreNamedWithTheRange) {
    // Fire slots, no overhang, a type with end distances 10 and 12, a bar of 6000.
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    entry->setBuffer_FireSlots(true);
    entry->setBuffer_Datum_1t2(6000);
    // Datum 1 is the left end of the bar and side 1 measures to the right, so the distance is the
    // place itself. The lowest place is 10 + 20 + 1 = 31; without fire slots 5 stands where the 20
    // is.
    const clsTVHole& low = addHole(1, 1, 30);
    QString message;
    EXPECT_FALSE(entry->ValOK_Dimension(message, low));
    EXPECT_EQ(message, line("Holes must be placed at least 1 mm within the bar (31 - 5967 mm)"));
    // This reference is used after two more holes are added, so the collection must not move its
    // holes when it grows.
    const clsTVHole& first = addHole(1, 1, 31);
    // Datum 6 with side 0 measures back from the right end: 6000 - 33 = 5967, the last place
    // allowed, which is 6000 - (12 + 20 + 1).
    const clsTVHole& last = addHole(6, 0, 33);
    // 6000 - 32 = 5968, one past the end of the range.
    const clsTVHole& beyond = addHole(6, 0, 32);
    message.clear();
    EXPECT_TRUE(entry->ValOK_Dimension(message, first));
    EXPECT_TRUE(entry->ValOK_Dimension(message, last));
    EXPECT_FALSE(entry->ValOK_Dimension(message, beyond));

    // The same finding is listed once in the whole-mark check.
    prompts.clear();
    // The holes at 30 and at 5968 both fail with the same text, and the box holds that text once.
    EXPECT_FALSE(entry->Valid_Section());
    EXPECT_EQ(prompts.messages().at(0).text,
              "Invalid Entry!\r" + line("Holes must be placed at least 1 mm within the bar (31 - 5967 mm)"));
}

TEST_F(SecEntryChecks, ABarWithoutLengthsIsJudgedAsAThousandMillimetresASegment) {
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    entry->setBuffer_Datum_1t2(0);
    // Support 1 at 0 and support 2 at 1000: 1000 - (12 + 5 + 1) = 982 is the last place.
    QString message;
    // Datum 3 is support 2 and side 0 measures back from it: 1000 - 18 = 982 passes, and 17 in the
    // next line gives 983, which does not.
    EXPECT_TRUE(entry->ValOK_Dimension(message, addHole(3, 0, 18)));
    EXPECT_FALSE(entry->ValOK_Dimension(message, addHole(3, 0, 17)));
    EXPECT_EQ(message, line("Holes must be placed at least 1 mm within the bar (16 - 982 mm)"));
}

// Takes the remaining hole checks in turn: the hole type against the section depth, equal holes
// within the group, and the number of punched holes.
TEST_F(SecEntryChecks, ExcludedDepthsDuplicatesAndTheHoleLimit) {
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    // Type 7 is not for 175 or 205 mm deep sections.
    entry->setBuffer_SecRef(QStringLiteral("Z175/16"));
    QString message;
    EXPECT_FALSE(entry->ValOK_ExcludeFromSectionDepths(message, addHole(2, 1, 500, 7)));
    EXPECT_EQ(message, line("Purlin Tube Restraint Holes holes are not available for this section depth"));
    // The hole stays as it is and only the section changes, so the depth alone turns the result
    // round.
    entry->setBuffer_SecRef(QStringLiteral("Z145/16"));
    message.clear();
    EXPECT_TRUE(entry->ValOK_ExcludeFromSectionDepths(message, entry->Buffer_TVHoles().Item(1)));

    // Three equal holes: one line. The same point from another datum is no duplicate.
    entry->Buffer_TVHoles().Clear();
    addHole(2, 1, 500);
    addHole(2, 1, 500);
    addHole(2, 1, 500);
    // On the 4000 mm span this is 4000 - 3500 = 500 from support 1, the place of the other three.
    // Duplicates are found by the stored datum, side and distance, not by the place on the bar.
    addHole(3, 0, 3500);
    bool ok = true;
    message = EntryMessage::Start();
    EXPECT_FALSE(entry->ValOK_HoleGroups(ok, message));
    EXPECT_EQ(message, EntryMessage::Start() + line("You may wish to delete any duplicate holes"));
    message.clear();
    EXPECT_TRUE(entry->ValOK_Duplicate(message, entry->Buffer_TVHoles().Item(4)));

    // Type 8 punches one of its two places: 150 punched holes pass, 151 fail.
    entry->Buffer_TVHoles().Clear();
    // The distances run from 100 to 249 without a repeat, so no duplicate line can mix with the
    // limit. Were both places of type 8 counted, 75 holes would already reach 150.
    for (int i = 0; i < 150; ++i)
        addHole(2, 1, 100 + i, 8);
    ok = true;
    message = EntryMessage::Start();
    EXPECT_TRUE(entry->ValOK_HoleGroups(ok, message));
    // 400 lies outside the run of 100 to 249, so the 151st hole breaks the limit and nothing else.
    addHole(2, 1, 400, 8);
    EXPECT_FALSE(entry->ValOK_HoleGroups(ok, message));
    EXPECT_EQ(message, EntryMessage::Start() +
                           line("The number of holes in this bar exceeds the Torvane global limit - "
                                "reduce the number of holes to 150"));
}

// The row number counts from 1, and the row is judged for itself: row 2 raises the duplicate
// question, while the box for row 3 says nothing of the equal pair above it.
TEST_F(SecEntryChecks, AHoleRowIsCheckedWithItsOwnBox) {
    entry->setBuffer_TVSection(bars().Item(1).Clone());
    addHole(2, 1, 500);
    addHole(2, 1, 500);
    prompts.answer(vb::vbNo);
    EXPECT_FALSE(entry->Valid_Hole(2));
    EXPECT_EQ(prompts.messages().at(0).text, "Duplicate hole details entered - Proceed?");
    EXPECT_EQ(prompts.messages().at(0).title, "Mark: B1 - Warning");
    // 10 mm to the right of the bar's right end is 4010, past the last place of 4000 - (12 + 5 +
    // 1) = 3982.
    addHole(6, 1, 10);
    prompts.clear();
    EXPECT_FALSE(entry->Valid_Hole(3));
    EXPECT_EQ(prompts.messages().at(0).title, "Mark: B1 - Cannot Proceed");
    EXPECT_EQ(prompts.messages().at(0).text,
              "Invalid Entry!\r" + line("Holes must be placed at least 1 mm within the bar (16 - 3982 mm)"));
}

} // namespace
