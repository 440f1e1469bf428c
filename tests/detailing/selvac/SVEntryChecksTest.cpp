// The field checks and the whole-mark validation of the Selvac entry core:
// which check fails with which line, the order of the lines, the question
// for warnings, the error box, titles and focus targets.
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "SVEntryWorld.h"

#include <QSignalSpy>

using namespace sventry;

// Drives the Selvac entry core through its field checks and its whole-mark validation, without a
// window. A test starts from validMark, spoils chosen buffer fields, then calls either a single
// ValOK check, which reports through its return value and a message line, or validate, which runs
// Valid_Section. Valid_Section gathers the failing lines into one error box or one question and
// asks for the focus by signal. validate has to come before focusTargets, since it creates the spy
// that focusTargets reads. onlyBox reads the recorded prompts, so a test that expects a second box
// clears them between runs.
class SVEntryChecks : public World {
protected:
    // A new mark that passes every check: B12, quantity 2, a single span of 4000 on S100.
    SVEntry& validMark() {
        // As a new mark, B12 has no stored bar of its own, so a stored bar with the same mark and
        // assembly counts as a duplicate.
        entry->setBuffer_New(true);
        entry->setBuffer_SecRange(QStringLiteral("Main"));
        return singleSpanB12("S100", 2);
    }

    // Runs the validation with the answer given to a question, if one is asked.
    bool validate(int answer = vb::vbNo) {
        // The answer is queued first because the question is asked while Valid_Section runs. The
        // default No makes an unexpected question show up as a failed validation in tests that
        // expect true.
        prompts.answer(answer);
        // A fresh spy for each run drops the focus requests of an earlier run and attaches to the
        // entry held now, which makeEntry may have replaced.
        focus = std::make_unique<QSignalSpy>(entry.get(), &SVEntry::focusRequested);
        return entry->Valid_Section();
    }
    // Unpacks the control from the first argument of each recorded signal, in the order of
    // emission. It dereferences the spy, so validate must have run before.
    QList<SVEntry::Control> focusTargets() const {
        QList<SVEntry::Control> out;
        for (const QList<QVariant>& args : *focus)
            out.append(args[0].value<SVEntry::Control>());
        return out;
    }
    // EXPECT_EQ does not stop the test, so an empty list has to yield a default record here;
    // calling first() on it would be invalid.
    ScriptedPrompts::Record onlyBox() const {
        const QList<ScriptedPrompts::Record> boxes = prompts.messages();
        EXPECT_EQ(boxes.size(), 1);
        return boxes.isEmpty() ? ScriptedPrompts::Record{} : boxes.first();
    }

    // Null until the first validate. Being a member of the derived class, it is destroyed before
    // the entry that World holds.
    std::unique_ptr<QSignalSpy> focus;
};

TEST_F(SVEntryChecks, AValidMarkPassesSilently) {
    validMark();
    EXPECT_TRUE(validate());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(focusTargets().isEmpty());
}

TEST_F(SVEntryChecks, MarkMustBeGivenAndNewToTheProject) {
    addBar(QStringLiteral("B12"), QStringLiteral("A1"));
    // Stored in lower case and without an assembly, so that B13 without an assembly further down
    // differs from it by letter case alone.
    addBar(QStringLiteral("b13"));
    SVEntry& e = *entry;
    QString m;

    // Spaces alone count as blank, just like an empty mark.
    e.setBuffer_Mark(QStringLiteral("   "));
    EXPECT_FALSE(e.ValOK_Buffer_Mark(m));
    EXPECT_EQ(m, line("The mark you've entered is blank"));

    // A stored mark loaded unchanged is itself, not a copy of itself.
    load(1);
    // Cleared so that a line left by the previous check cannot be taken for the result of the next
    // one.
    m.clear();
    EXPECT_TRUE(e.ValOK_Buffer_Mark(m));
    // The same values in a new mark exist already.
    e.setBuffer_New(true);
    EXPECT_FALSE(e.ValOK_Buffer_Mark(m));
    EXPECT_EQ(m, line("The mark you've entered already exists"));
    // Marks differ by letter case; the assembly is part of the mark.
    m.clear();
    e.setBuffer_Mark(QStringLiteral("B13"));
    e.setBuffer_Assembly(QString());
    EXPECT_TRUE(e.ValOK_Buffer_Mark(m));
    // Without an assembly, B12 does not collide with the stored B12 of A1.
    e.setBuffer_Mark(QStringLiteral("B12"));
    EXPECT_TRUE(e.ValOK_Buffer_Mark(m));
    // The trailing space is ignored along with the case: "a1 " still means A1, so B12 is a
    // duplicate again.
    e.setBuffer_Assembly(QStringLiteral("a1 "));
    EXPECT_FALSE(e.ValOK_Buffer_Mark(m)) << "assembly marks are compared without case";

    // On the Selected tab only another row's bar counts.
    chooseTab(2);
    // Row 1 is the stored B12 of A1 itself, so the match is no duplicate, although the buffer is
    // still flagged as new. With row 2 chosen, that same bar belongs to another row and the check
    // fails.
    e.setSelSections_CurrentIndex(1);
    m.clear();
    EXPECT_TRUE(e.ValOK_Buffer_Mark(m));
    e.setSelSections_CurrentIndex(2);
    EXPECT_FALSE(e.ValOK_Buffer_Mark(m));
    EXPECT_EQ(m, line("The mark you've entered already exists"));
}

TEST_F(SVEntryChecks, AssemblyQuestions) {
    // The check weighs the assembly the mark was loaded with against the one in the buffer. Going
    // from none into an assembly raises a question, as does a compound section dropping its
    // assembly; a change from A1 to A2 raises none.
    struct Case {
        const char* loaded;
        const char* assembly;
        bool compound;
        const char* warning; // nullptr: passes
    };
    const Case cases[] = {
        {"A1", "A1", false, nullptr},
        {"A1", "a1", false, nullptr},
        {"A1", "A2", false, nullptr}, // moved to another assembly
        {"", "A1", false, "Are you sure this mark should be part of an assembly?"},
        {"A1", "", false, nullptr}, // plain sections may be used alone
        {"A1", "", true, "Are you sure this mark shouldn't be part of an assembly?"},
        {"", "", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loaded << " -> " << c.assembly << " " << c.compound);
        SVEntry& e = validMark();
        // The entry is not remade between the cases, so each round sets all three inputs;
        // otherwise the assembly or compound flag of the previous case would carry over.
        e.setLoadedAssembly(QString::fromLatin1(c.loaded));
        e.setBuffer_Assembly(QString::fromLatin1(c.assembly));
        e.setBuffer_Compound(c.compound);
        QString m;
        // The check returns false for a mere question too. Whether that stops the mark or only
        // asks is settled later, in Valid_Section.
        EXPECT_EQ(e.ValOK_Buffer_Assembly(m), c.warning == nullptr);
        EXPECT_EQ(m, c.warning ? line(c.warning) : QString());
    }
}

TEST_F(SVEntryChecks, Quantities) {
    // A null line means the check passes and leaves its message empty.
    struct Case {
        qint16 qty, assemblyQty;
        const char* assembly;
        const char* qtyLine;
        const char* assemblyQtyLine;
    };
    // The cases sit on the borders: 1 and 99 pass while 0 and 100 fail. An assembly quantity of 0
    // is fine outside an assembly but refused inside one, and a negative one is refused even
    // without an assembly.
    const Case cases[] = {
        {1, 0, "", nullptr, nullptr},
        {99, 0, "", nullptr, nullptr},
        {100, 0, "", "You may wish to enter a quantity less than 99", nullptr},
        {0, 0, "", "You must enter a quantity greater than zero", nullptr},
        {-1, -1, "", "You must enter a quantity greater than zero",
         "You cannot enter a negative assembly quantity"},
        {5, 0, "A1", nullptr, "You must enter an assembly quantity greater than zero"},
        {5, 1, "A1", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.qty << " " << c.assemblyQty << " " << c.assembly);
        SVEntry& e = validMark();
        // The assembly first: its own handling sets the assembly quantity.
        e.setBuffer_Assembly(QString::fromLatin1(c.assembly));
        e.setBuffer_Qty(c.qty);
        e.setBuffer_AssemblyQty(c.assemblyQty);
        // Separate strings, because the case with -1 and -1 fails both checks and each line is
        // compared by itself.
        QString q, a;
        EXPECT_EQ(e.ValOK_Buffer_Qty(q), c.qtyLine == nullptr);
        EXPECT_EQ(q, c.qtyLine ? line(c.qtyLine) : QString());
        EXPECT_EQ(e.ValOK_Buffer_AssemblyQty(a), c.assemblyQtyLine == nullptr);
        EXPECT_EQ(a, c.assemblyQtyLine ? line(c.assemblyQtyLine) : QString());
    }
}

TEST_F(SVEntryChecks, LengthsAgainstTheSectionsLimits) {
    SVEntry& e = validMark();
    // Each of the five lengths is set exactly to its minimum for S100, which shows that the limits
    // themselves are allowed. The single checks judge a value even where this single span does not
    // use the segment; skipping those is left to Valid_Section.
    e.setBuffer_Datum_LOH(100);
    e.setBuffer_Datum_1t2(1000);
    e.setBuffer_Datum_2t3(900);
    e.setBuffer_Datum_3t4(800);
    e.setBuffer_Datum_ROH(110);
    EXPECT_TRUE(e.ValOK_Buffer_Datum_LOH() && e.ValOK_Buffer_Datum_1t2() && e.ValOK_Buffer_Datum_2t3() &&
                e.ValOK_Buffer_Datum_3t4() && e.ValOK_Buffer_Datum_ROH());
    // One below the minimum of 110 is enough to fail.
    e.setBuffer_Datum_ROH(109);
    EXPECT_FALSE(e.ValOK_Buffer_Datum_ROH());
    // The span check adds up all five segments. This sets 1-2 to 10091, and 100 + 10091 + 900 +
    // 800 + 109 makes exactly 12000. The right overhang stays at its refused 109, which does not
    // matter to the sum.
    e.setBuffer_Datum_1t2(12000 - 100 - 900 - 800 - 109);
    EXPECT_TRUE(e.ValOK_Buffer_Span()) << "exactly the longest bar";
    // The sum becomes 12001, one over the limit.
    e.setBuffer_Datum_1t2(e.Buffer_Datum_1t2() + 1);
    EXPECT_FALSE(e.ValOK_Buffer_Span());
}

TEST_F(SVEntryChecks, EveryStepInOrder) {
    // The stored twin of the mark, which causes the first line of the box.
    addBar(QStringLiteral("B12"), QStringLiteral("A1"));
    SVEntry& e = validMark();
    // PLAIN does not accept the notched ends set below, so the notch configuration fails as well
    // as the notch sizes. On S100 a notch of type 1 at the left end passes its configuration.
    e.setBuffer_SecRef(QStringLiteral("PLAIN"));
    e.setBuffer_Assembly(QStringLiteral("A1")); // 1 exists, 2 newly in an assembly
    e.setBuffer_AssemblyQty(-1);                // 3
    e.setBuffer_Qty(0);                         // 4
    e.setBuffer_Overhang(3);                    // 5 and 9
    e.setBuffer_SpanType(2);                    // 7 and 8
    e.setBuffer_Datum_LOH(50);                  //
    e.setBuffer_Datum_1t2(500);                 // 6
    e.setBuffer_Datum_2t3(100);                 //
    e.setBuffer_Datum_3t4(100);                 //
    e.setBuffer_Datum_ROH(50);                  //
    e.setBuffer_CrimpendLeft(1);                // 11: two formed, two notched ends
    e.setBuffer_CrimpendRight(1);               //
    e.setBuffer_CrimpendLeft_NS(true);          //
    e.setBuffer_CrimpendLeft_Depth(50);         // 12: too short
    e.setBuffer_Notch_Length(1, 10);            // 12: too short at a formed end
    // 120 lies within 50 to 150, so the second notch gets no length line and fails by its depth
    // only.
    e.setBuffer_Notch_Length(2, 120);           //
    e.setBuffer_Notch_Depth(2, 99);             // 12: too deep, not matching
    e.Buffer_SVHoles().Add(clsSVHoles::NewHole{.HQFCode = QStringLiteral("XX")}); // 13

    // The box lists the lines in the order of the validation steps, whatever the order of the
    // setters: the assembly quantity comes before the quantity, and the lengths before the
    // configurations. The segments add up to only 800, so there is no line about the overall
    // length.
    EXPECT_FALSE(validate());
    const ScriptedPrompts::Record box = onlyBox();
    EXPECT_EQ(box.title, QStringLiteral("Mark: B12 - Cannot Proceed"));
    EXPECT_EQ(box.buttons, 16);
    EXPECT_EQ(box.text, QStringLiteral("Invalid Entry!\r") + line("The mark you've entered already exists") +
                            line("Are you sure this mark should be part of an assembly?") +
                            line("You cannot enter a negative assembly quantity") +
                            line("You must enter a quantity greater than zero") +
                            line("The left overhang you've entered is less than 100 mm") +
                            line("The datum 1-2 you've entered is less than 1000 mm") +
                            line("The datum 2-3 you've entered is less than 900 mm") +
                            line("The datum 3-4 you've entered is less than 800 mm") +
                            line("The right overhang you've entered is less than 110 mm") +
                            line("Please select a different crimpend configuration") +
                            line("Please select a different notch configuration") +
                            line("The top left notch length must be between 50 mm and 150 mm") +
                            line("The top right notch depth must be between 26 mm and 51 mm") +
                            line("The depth of the top notches must match") +
                            line("The depth of the bottom notches must match") +
                            line("The length of the left crimpend is invalid") +
                            line("The selected hole type isn't enabled"));
    // The duplicate mark is the first failure and sends the focus to the assembly box. The
    // quantity and overhang failures after it have fields of their own, yet must not move the
    // focus again.
    EXPECT_EQ(focusTargets(), QList<SVEntry::Control>{SVEntry::cboAssembly}) << "the first failure only";
}

TEST_F(SVEntryChecks, OverallLength) {
    SVEntry& e = validMark();
    // One over the longest bar but far above the minimum of 1000 for 1-2, so the overall length is
    // the only line.
    e.setBuffer_Datum_1t2(12001);
    EXPECT_FALSE(validate());
    EXPECT_EQ(onlyBox().text, QStringLiteral("Invalid Entry!\r") +
                                  line("The overall bar length you've entered is greater than 12000 mm"));
    EXPECT_EQ(focusTargets(), QList<SVEntry::Control>{SVEntry::txtArray_2});
}

TEST_F(SVEntryChecks, UnusedSegmentsAreNotChecked) {
    SVEntry& e = validMark();
    // These four values are all below the minimums of 100, 900, 800 and 110. The mark still passes
    // because a single span without overhangs uses segment 1-2 alone.
    e.setBuffer_Datum_LOH(50);
    e.setBuffer_Datum_2t3(10);
    e.setBuffer_Datum_3t4(10);
    e.setBuffer_Datum_ROH(10);
    EXPECT_TRUE(validate()) << "a single span without overhangs";
}

TEST_F(SVEntryChecks, OnlyWarningsAskWhetherToGoOn) {
    // The question is the full text of the box: the phrases of the warnings joined by "and",
    // followed by the request to proceed.
    struct Case {
        const char* name;
        void (*setUp)(SVEntry&);
        const char* question;
    };
    const Case cases[] = {
        {"quantity", [](SVEntry& e) { e.setBuffer_Qty(150); },
         "Entered quantity is greater than 99 - Proceed?"},
        // The phrases follow their fixed order, not the order of the lines.
        {"quantity and assembly",
         [](SVEntry& e) {
             e.setBuffer_Qty(150);
             e.setBuffer_Assembly(QStringLiteral("A1"));
             // Set after the assembly, whose handling changes this value. Left at 0 it would be an
             // error, and the question would turn into an error box.
             e.setBuffer_AssemblyQty(1);
         },
         "Entered quantity is greater than 99 and You have entered this mark as part of an assembly - "
         "Proceed?"},
        {"left the assembly",
         [](SVEntry& e) {
             // The mark was loaded from A1 and the buffer names no assembly. For a compound
             // section that raises the question; for a plain one it would pass without a word.
             e.setLoadedAssembly(QStringLiteral("A1"));
             e.setBuffer_Compound(true);
             e.setBuffer_SecRef(QStringLiteral("S100x2"));
             e.setBuffer_AssemblyQty(1);
         },
         "You haven't entered this mark as part of an assembly - Proceed?"},
    };
    for (const Case& c : cases) {
        for (int answer : {vb::vbNo, vb::vbYes}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << answer);
            // Each answer gets a new entry and an empty prompt record, so that no loaded assembly
            // or compound flag carries over and onlyBox counts just this run's box.
            makeEntry(false);
            prompts.clear();
            SVEntry& e = validMark();
            c.setUp(e);
            // With warnings alone, the answer decides the result: Yes accepts the mark, No refuses
            // it.
            EXPECT_EQ(validate(answer), answer == vb::vbYes);
            const ScriptedPrompts::Record box = onlyBox();
            EXPECT_EQ(box.text, QString::fromUtf8(c.question));
            EXPECT_EQ(box.title, QStringLiteral("Mark: B12 - Warning"));
            EXPECT_EQ(box.buttons, 36);
        }
    }
}

TEST_F(SVEntryChecks, AWarningWithAnErrorIsAnError) {
    SVEntry& e = validMark();
    // A quantity over 99 is only a warning, while 500 for segment 1-2 is below its minimum of 1000
    // and so an error.
    e.setBuffer_Qty(150);
    e.setBuffer_Datum_1t2(500);
    // Yes is queued on purpose. One error among the failures means that no question is asked, so
    // the answer cannot let the mark through.
    EXPECT_FALSE(validate(vb::vbYes));
    const ScriptedPrompts::Record box = onlyBox();
    EXPECT_EQ(box.buttons, 16);
    // Inside an error box the warning appears as its own line instead of the phrase used in the
    // question.
    EXPECT_EQ(box.text, QStringLiteral("Invalid Entry!\r") +
                            line("You may wish to enter a quantity less than 99") +
                            line("The datum 1-2 you've entered is less than 1000 mm"));
    // The quantity is checked before the lengths, so it takes the focus although it is only the
    // warning of the two.
    EXPECT_EQ(focusTargets(), QList<SVEntry::Control>{SVEntry::txtArray_6});
}

TEST_F(SVEntryChecks, BlankMarkTitleAndFocus) {
    SVEntry& e = validMark();
    e.setBuffer_Mark(QString());
    EXPECT_FALSE(validate());
    // With no mark to name, the title loses its "Mark: ..." part.
    EXPECT_EQ(onlyBox().title, QStringLiteral("Cannot Proceed"));
    EXPECT_EQ(onlyBox().text, QStringLiteral("Invalid Entry!\r") + line("The mark you've entered is blank"));
    EXPECT_EQ(focusTargets(), QList<SVEntry::Control>{SVEntry::cboAssembly});

    prompts.clear();
    // A mark failure goes to the assembly box while that is enabled, and to cboArray_1 when it is
    // not.
    e.setAssemblyFieldEnabled(false);
    validate();
    EXPECT_EQ(focusTargets(), QList<SVEntry::Control>{SVEntry::cboArray_1});
}

TEST_F(SVEntryChecks, FocusTargets) {
    // An empty focus list means that the validation fails without asking for any field.
    struct Case {
        const char* name;
        void (*setUp)(SVEntry&);
        QList<SVEntry::Control> focus;
    };
    const Case cases[] = {
        {"assembly quantity", [](SVEntry& e) { e.setBuffer_AssemblyQty(-1); }, {SVEntry::txtAssemblyQty}},
        {"left overhang",
         [](SVEntry& e) {
             // The overhang must be chosen along with the short length, since the length of an
             // unused overhang is not checked.
             e.setBuffer_Overhang(1);
             e.setBuffer_Datum_LOH(10);
         },
         {SVEntry::txtArray_0}},
        {"span 3-4",
         [](SVEntry& e) {
             e.setBuffer_SpanType(2);
             // Segment 2-3 is put at its minimum of 900 so that it passes; it is checked before
             // 3-4 and would otherwise take the focus.
             e.setBuffer_Datum_2t3(900);
             e.setBuffer_Datum_3t4(10);
         },
         {SVEntry::txtArray_4}},
        {"right overhang",
         [](SVEntry& e) {
             e.setBuffer_Overhang(2);
             e.setBuffer_Datum_ROH(10);
         },
         {SVEntry::txtArray_5}},
        {"notch length",
         [](SVEntry& e) {
             e.setBuffer_NotchLeft_Type(1);
             e.setBuffer_Notch_Length(1, 5);
         },
         {SVEntry::cmdArray_3}},
        // A configuration failure takes no focus, and no later failure does.
        {"configuration before a notch length",
         [](SVEntry& e) {
             e.setBuffer_SecRef(QStringLiteral("PLAIN"));
             e.setBuffer_NotchLeft_Type(1);
             e.setBuffer_Notch_Length(1, 5);
         },
         {}},
        {"hole",
         [](SVEntry& e) { e.Buffer_SVHoles().Add(clsSVHoles::NewHole{.HQFCode = QStringLiteral("XX")}); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new entry keeps the cases apart. The prompts need no clearing here because only the
        // focus is compared, and validate makes a new spy.
        makeEntry(false);
        c.setUp(validMark());
        EXPECT_FALSE(validate());
        EXPECT_EQ(focusTargets(), c.focus);
    }
}

TEST_F(SVEntryChecks, NoFocusOffTheDetailsTabOrForAPhasedQuantity) {
    SVEntry& e = validMark();
    e.setBuffer_Qty(0);
    e.setBuffer_Datum_1t2(500);
    // Away from the details tab the failing fields get no focus request, but the box still lists
    // both failures.
    chooseTab(2);
    EXPECT_FALSE(validate());
    EXPECT_TRUE(focusTargets().isEmpty());
    EXPECT_EQ(onlyBox().text, QStringLiteral("Invalid Entry!\r") +
                                  line("You must enter a quantity greater than zero") +
                                  line("The datum 1-2 you've entered is less than 1000 mm"));

    // In a phased project the quantity is the phases' sum: no field to go to, and
    // the failure still keeps later steps from taking the focus.
    newProject(true);
    makeEntry(false);
    prompts.clear();
    validMark();
    entry->setBuffer_Qty(0);
    // This length has a field of its own and would take the focus if the quantity failure before
    // it did not hold it back.
    entry->setBuffer_Datum_1t2(500);
    EXPECT_FALSE(validate());
    EXPECT_TRUE(focusTargets().isEmpty());
}

TEST_F(SVEntryChecks, AChangedMarkIsFoundByItsID) {
    // Two bars under one assembly mark and mark, as an order line may bring them.
    addBar(QStringLiteral("B12"), QStringLiteral("A1"));
    // The two bars agree in assembly and mark, so a search by mark would stop at the first.
    // Getting 2 shows that the bar is found by its ID.
    addBar(QStringLiteral("B12"), QStringLiteral("A1"));
    load(2);
    EXPECT_EQ(entry->Buffer_ListIndex(), 2);
    entry->setBuffer_Mark(QStringLiteral("B14"));
    EXPECT_EQ(entry->Buffer_ListIndex(), 2) << "the edited mark does not lose its bar";
    // Once the bar is gone its ID finds nothing, and the index falls to 0, which means no bar.
    bars().Remove(2);
    EXPECT_EQ(entry->Buffer_ListIndex(), 0);
    makeEntry(false);
    EXPECT_EQ(entry->Buffer_ListIndex(), 0) << "a new mark has no bar";
}

TEST_F(SVEntryChecks, CandidateFormedLengthsLeaveTheBufferAlone) {
    SVEntry& e = validMark();
    e.setBuffer_CrimpendLeft(1);
    e.setBuffer_CrimpendLeft_NS(true);
    e.setBuffer_CrimpendLeft_Depth(250);
    // Watches whether a check on candidate ends writes to the buffer on its way.
    QSignalSpy fields(&e, &SVEntry::fieldChanged);
    struct Case {
        // The values are the left type and length, then the right type and length. In the first
        // case 200 lies within 100 to 300, while the plain right end has no valid formed length.
        // In the second, 350 is too long and 300 just fits; in the third, 100 just fits and 99 is
        // too short.
        SVEndCandidate::Ends ends;
        bool left, right;
    };
    // S100 allows formed lengths of 100 to 300, leaving part of the bar plain.
    const Case cases[] = {
        {{1, 200, 0, 0}, true, false},
        {{1, 350, 2, 300}, false, true},
        {{2, 100, 1, 99}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(e.LeftCrimpendLengthValid(c.ends), c.left);
        EXPECT_EQ(e.RightCrimpendLengthValid(c.ends), c.right);
    }
    // With 400 for the bar, the ends of 250 and 200 need 450 and leave no plain part, although
    // each lies within its own limits.
    e.setBuffer_Datum_1t2(400);
    // The setter above may have signalled as well; only signals from the check itself should
    // count.
    fields.clear();
    EXPECT_FALSE(e.LeftCrimpendLengthValid({1, 250, 1, 200})) << "the formed ends meet";
    EXPECT_EQ(fields.count(), 0);
    EXPECT_EQ(e.Buffer_CrimpendLeft_Depth(), 250);
    // The right end gives the proof: the candidate has type 1 and length 200 there, while the
    // buffer must still hold 0 and 0.
    EXPECT_EQ(e.Buffer_CrimpendRight(), 0);
    EXPECT_EQ(e.Buffer_CrimpendRight_Depth(), 0);
}
