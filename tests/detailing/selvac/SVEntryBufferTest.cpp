// The buffered mark of the Selvac entry core: field values written only when
// they change, the revision date, the restraint codes, nominal lengths and
// datum segments, the edit-state buttons and loading a mark.
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/selvac/clsSVSection.h"
#include "platform/vb/VbDate.h"
#include "SVEntryWorld.h"

#include <QSignalSpy>
#include <stdexcept>

using namespace sventry;

class SVEntryBuffer : public World {};

TEST_F(SVEntryBuffer, ANewMarkHasARowForEachPhase) {
    EXPECT_EQ(entry->Buffer_PhaseQtys().Count(), 0);
    EXPECT_EQ(entry->Buffer_SecRef(), QStringLiteral("S100")) << "the default range's first section";
    // The project comes first and the entry after it, because the entry fills its new mark with a
    // zero row for each phase when it is made.
    newProject(true);
    SVEntry& e = makeEntry(false);
    ASSERT_EQ(e.Buffer_PhaseQtys().Count(), 2);
    EXPECT_EQ(e.Buffer_PhaseQtys().Item(2).PhaseRef(), QStringLiteral("P2"));
    EXPECT_EQ(e.Buffer_PhaseQtys().Qty(), 0);
    EXPECT_TRUE(e.Buffer_SVSection().ID().isEmpty()) << "not a bar of the project yet";
}

TEST_F(SVEntryBuffer, AFieldWrittenWithItsValueSignalsNothing) {
    SVEntry& e = *entry;
    e.setBuffer_Mark(QStringLiteral("B12"));
    e.setBuffer_Qty(3);
    e.setBuffer_Datum_1t2(4000);
    e.setBuffer_SecRange(QStringLiteral("Main"));
    // The spies are made after the first writes, so the counts start from fields that already hold
    // their values.
    QSignalSpy fields(&e, &SVEntry::fieldChanged);
    QSignalSpy caption(&e, &SVEntry::captionChanged);

    // The mark is trimmed before it is compared, so extra spaces around B12 do not count as a
    // change and raise no signal.
    e.setBuffer_Mark(QStringLiteral("  B12 "));
    e.setBuffer_Qty(3);
    e.setBuffer_Datum_1t2(4000);
    e.setBuffer_SecRange(QStringLiteral(" Main "));
    EXPECT_EQ(fields.count(), 0);
    EXPECT_EQ(caption.count(), 0);

    e.setBuffer_Mark(QStringLiteral(" B13 "));
    EXPECT_EQ(e.Buffer_Mark(), QStringLiteral("B13"));
    ASSERT_EQ(fields.count(), 1);
    EXPECT_EQ(fields[0][0].value<SVEntry::Field>(), SVEntry::fMark);
    // A changed mark also changes the caption, so one write raises both signals once.
    EXPECT_EQ(caption.count(), 1);
}

TEST_F(SVEntryBuffer, SectionRangeAndReferenceKeepTheGivenText) {
    SVEntry& e = *entry;
    // The trailing space is kept in the field, whereas a mark is trimmed when it is stored.
    e.setBuffer_SecRef(QStringLiteral("T350 "));
    EXPECT_EQ(e.Buffer_SecRef(), QStringLiteral("T350 "));
    // The shown text is compared with the given one trimmed: it differs, so it is written again.
    QSignalSpy fields(&e, &SVEntry::fieldChanged);
    e.setBuffer_SecRef(QStringLiteral("T350"));
    EXPECT_EQ(fields.count(), 1);
    EXPECT_EQ(e.Buffer_SecRef(), QStringLiteral("T350"));
}

TEST_F(SVEntryBuffer, InHouseSectionIsTheOrderLines) {
    SVEntry& e = makeEntry(true);
    e.setOrderSecRef(QStringLiteral("T340"));
    // In-house the given S100 is not taken. The field and the buffered section both keep the T340
    // of the order line.
    e.setBuffer_SecRef(QStringLiteral("S100"));
    EXPECT_EQ(e.Buffer_SecRef(), QStringLiteral("T340"));
    EXPECT_EQ(e.Buffer_SVSection().SecRef(), QStringLiteral("T340"));
}

TEST_F(SVEntryBuffer, InHouseMarksTakeTheOrderLinesSectionWhenLoaded) {
    clsSVSection& stored = addBar(QStringLiteral("B12"));
    // The spaces around the note are there to show that loading trims it in the buffer.
    stored.setNotes_2(QStringLiteral(" first note "));
    SVEntry& e = makeEntry(true);
    e.setOrderSecRef(QStringLiteral("T340"));
    load(1);
    EXPECT_EQ(e.Buffer_SecRef(), QStringLiteral("T340"));
    EXPECT_EQ(e.Buffer_SVSection().SecRef(), QStringLiteral("T340"))
        << "the checks judge the order's section";
    EXPECT_EQ(e.Buffer_Notes_2(), QStringLiteral("first note"));
    // The order's section goes into the buffer's clone alone. Loading leaves the bar in the
    // project with the S100 it had.
    EXPECT_EQ(bars().Item(1).SecRef(), QStringLiteral("S100"));
}

TEST_F(SVEntryBuffer, RevisedDateIsHeldAsADateAndShownToTheSecond) {
    SVEntry& e = *entry;
    EXPECT_EQ(e.Buffer_RevisedText(), QString());

    // A date whose two-digit year could be read in two centuries keeps its own.
    const QDateTime old(QDate(1925, 7, 1), QTime(8, 5, 9, 750));
    // The text shows the year as 25, which read back could mean 2025, so the date is held apart
    // from the text. The 750 ms are cut off and not rounded: 9.750 s becomes 9 s.
    e.setBuffer_Revised(old);
    EXPECT_EQ(e.Buffer_RevisedText(), QStringLiteral("01/07/25 08:05:09"));
    EXPECT_EQ(e.Buffer_Revised(), QDateTime(QDate(1925, 7, 1), QTime(8, 5, 9)));

    QSignalSpy fields(&e, &SVEntry::fieldChanged);
    // 9.100 s and the earlier 9.750 s both cut down to 9 s, so the field sees no change.
    e.setBuffer_Revised(QDateTime(QDate(1925, 7, 1), QTime(8, 5, 9, 100)));
    EXPECT_EQ(fields.count(), 0) << "the same date to the second changes nothing";

    // The zero date (within half a day of it) blanks the box.
    e.setBuffer_Revised(vb::zeroDate().addSecs(3600));
    EXPECT_EQ(e.Buffer_RevisedText(), QString());
    EXPECT_TRUE(vb::isZeroDay(e.Buffer_Revised()));
}

TEST_F(SVEntryBuffer, RestraintCodes) {
    SVEntry& e = *entry;
    EXPECT_EQ(SVEntry::RestraintCode(QStringLiteral("None")), 0);
    EXPECT_EQ(SVEntry::RestraintCode(QStringLiteral("Tube restraints")), 1);
    EXPECT_EQ(SVEntry::RestraintCode(QStringLiteral("Tiled roof struts")), 2);
    // Texts are matched with their case. One that is not in the list gives -1, the same as an
    // empty text.
    EXPECT_EQ(SVEntry::RestraintCode(QStringLiteral("tube restraints")), -1);
    EXPECT_EQ(SVEntry::RestraintCode(QString()), -1);
    EXPECT_EQ(SVEntry::RestraintText(2), QStringLiteral("Tiled roof struts"));
    EXPECT_EQ(SVEntry::RestraintText(-1), QString());

    e.setBuffer_Restraints(1);
    EXPECT_EQ(e.Buffer_Restraints(), 1);
    e.setBuffer_Restraints(3);
    EXPECT_EQ(e.Buffer_Restraints(), 1) << "a code without a text leaves the field";
    e.setBuffer_Restraints(-1);
    // Neither -1 nor 3 has a text, but -1 means a blank choice and is taken, while 3 is ignored.
    EXPECT_EQ(e.Buffer_Restraints(), -1);
}

TEST_F(SVEntryBuffer, NominalLengthsWhileNoLengthIsEntered) {
    struct Case {
        qint16 spanType, overhang;
        qint32 loh, s12, s23, s34, roh, span;
    };
    // Span types 0, 1 and 2 use one, two and three spans. Overhang 1 adds the left end, 2 the
    // right and 3 both. Each segment in use counts 1000, so type 1 with overhang 3 gives two spans
    // and two overhangs, 4000 in all.
    const Case cases[] = {
        {2, 0, 0, 1000, 1000, 1000, 0, 3000}, // triple span, no overhang
        {1, 3, 1000, 1000, 1000, 0, 1000, 4000},
        {0, 1, 1000, 1000, 0, 0, 0, 2000},
        {0, 2, 0, 1000, 0, 0, 1000, 2000},
        {-1, 3, 0, 0, 0, 0, 0, 0}, // a blank list uses no segment
        {1, -1, 0, 0, 0, 0, 0, 0},
    };
    SVEntry& e = *entry;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spanType << " " << c.overhang);
        e.setBuffer_SpanType(c.spanType);
        e.setBuffer_Overhang(c.overhang);
        EXPECT_EQ(e.Buffer_Datum_LOH_0To1K(), c.loh);
        EXPECT_EQ(e.Buffer_Datum_1t2_0To1K(), c.s12);
        EXPECT_EQ(e.Buffer_Datum_2t3_0To1K(), c.s23);
        EXPECT_EQ(e.Buffer_Datum_3t4_0To1K(), c.s34);
        EXPECT_EQ(e.Buffer_Datum_ROH_0To1K(), c.roh);
        EXPECT_EQ(e.Buffer_Span_0To1K(), c.span);
    }

    // Once any length is entered every segment gives its entered length.
    e.setBuffer_SpanType(2);
    e.setBuffer_Overhang(0);
    // One entered length ends the nominal figures for all segments. The first span drops from 1000
    // to 0, and the total is the 2500 entered, not 4500.
    e.setBuffer_Datum_2t3(2500);
    EXPECT_EQ(e.Buffer_Datum_1t2_0To1K(), 0);
    EXPECT_EQ(e.Buffer_Datum_2t3_0To1K(), 2500);
    EXPECT_EQ(e.Buffer_Span_0To1K(), 2500);
    EXPECT_EQ(e.Buffer_Span(), 2500);
}

TEST_F(SVEntryBuffer, DatumSegmentsInUse) {
    struct Case {
        qint16 spanType, overhang;
        bool used[7]; // segments 0-6
    };
    // Segment 0 is in use in each case, even with both lists blank. Segment 1 is the left
    // overhang, 2 to 4 are the spans and 5 is the right overhang; segment 6 is not used here.
    const Case cases[] = {
        {0, 0, {true, false, true, false, false, false, false}},
        {1, 1, {true, true, true, true, false, false, false}},
        {2, 2, {true, false, true, true, true, true, false}},
        {2, 3, {true, true, true, true, true, true, false}},
        {-1, -1, {true, false, false, false, false, false, false}},
    };
    SVEntry& e = *entry;
    for (const Case& c : cases) {
        e.setBuffer_SpanType(c.spanType);
        e.setBuffer_Overhang(c.overhang);
        for (qint16 n = 0; n <= 6; ++n)
            EXPECT_EQ(e.DatumUsed(n), c.used[n]) << c.spanType << " " << c.overhang << " segment " << n;
    }
    // A number below the range is answered with false.
    EXPECT_FALSE(e.DatumUsed(-1));
}

TEST_F(SVEntryBuffer, ShowingADatumTabSwapsItsPicturesAndRedraws) {
    SVEntry& e = *entry;
    // A triple span, so that every span's tab is in use and stays shown.
    e.setBuffer_SpanType(2);
    QSignalSpy tabs(&e, &SVEntry::displayDatumChanged);
    QSignalSpy previews(&e, &SVEntry::previewRequested);
    e.setDisplayDatum(3);
    // The same tab is set twice on purpose. Setting it again must still signal and redraw, so the
    // setter may not skip an unchanged value.
    e.setDisplayDatum(3);
    ASSERT_EQ(tabs.count(), 2) << "the tab already shown is set again";
    EXPECT_EQ(tabs[1][0].value<qint16>(), 3);
    EXPECT_EQ(previews.count(), 2);

    // The second argument picks the name ending in B. Both overhang tabs, 1 and 5, share the
    // Datum_O pictures, and a number without a tab gives an empty name.
    EXPECT_EQ(EntryDatumTabs::Picture(0, false), QStringLiteral("Datum_L"));
    EXPECT_EQ(EntryDatumTabs::Picture(0, true), QStringLiteral("Datum_LB"));
    EXPECT_EQ(EntryDatumTabs::Picture(1, true), QStringLiteral("Datum_OB"));
    EXPECT_EQ(EntryDatumTabs::Picture(5, false), QStringLiteral("Datum_O"));
    EXPECT_EQ(EntryDatumTabs::Picture(4, true), QStringLiteral("Datum_3B"));
    EXPECT_EQ(EntryDatumTabs::Picture(6, true), QString());

    // No drawing on the Selected tab or while the picture is held.
    chooseTab(2);
    e.setDisplayDatum(1);
    chooseTab(1);
    {
        ScopedFlag hold(e.SkipPreview);
        e.setDisplayDatum(2);
    }
    EXPECT_EQ(previews.count(), 2);
}

TEST_F(SVEntryBuffer, HoleTemplateKeepsWhatIsSet) {
    SVEntry& e = *entry;
    // All the values differ, so a setter that wrote into another field would be caught by one of
    // the reads below.
    e.setBuffer_SVHoles_Position(3);
    e.setBuffer_SVHoles_Datum(6);
    e.setBuffer_SVHoles_LeftOrRight(0);
    e.setBuffer_SVHoles_Dimension(475);
    e.setBuffer_SVHoles_HoleType(5);
    e.setBuffer_SVHoles_DimA(20);
    e.setBuffer_SVHoles_DimB(60);
    e.setBuffer_SVHoles_HQFCode(QStringLiteral("S3"));
    e.setBuffer_SVHoles_ID(QStringLiteral("ST_1"));
    EXPECT_EQ(e.Buffer_SVHoles_Position(), 3);
    EXPECT_EQ(e.Buffer_SVHoles_Datum(), 6);
    EXPECT_EQ(e.Buffer_SVHoles_LeftOrRight(), 0);
    EXPECT_EQ(e.Buffer_SVHoles_Dimension(), 475);
    EXPECT_EQ(e.Buffer_SVHoles_HoleType(), 5);
    EXPECT_EQ(e.Buffer_SVHoles_DimA(), 20);
    EXPECT_EQ(e.Buffer_SVHoles_DimB(), 60);
    EXPECT_EQ(e.Buffer_SVHoles_HQFCode(), QStringLiteral("S3"));
    EXPECT_EQ(e.Buffer_SVHoles_ID(), QStringLiteral("ST_1"));
}

TEST_F(SVEntryBuffer, DirtyAndNewSetTheButtons) {
    SVEntry& e = *entry;
    EXPECT_FALSE(e.AcceptEnabled());
    // New is turned off while the buffer is an untouched new mark. An edit turns it back on
    // together with Accept.
    e.setBuffer_New(true);
    EXPECT_FALSE(e.NewEnabled());
    e.setBuffer_Dirty(true);
    EXPECT_TRUE(e.AcceptEnabled());
    EXPECT_TRUE(e.NewEnabled());
    e.setBuffer_Dirty(false);
    EXPECT_FALSE(e.AcceptEnabled());
    EXPECT_TRUE(e.NewEnabled()) << "a clean mark leaves New as it was";
    e.setBuffer_New(false);
    EXPECT_TRUE(e.NewEnabled());

    // On the Selected tab only the flags change.
    chooseTab(2);
    // The spy starts after the tab change. From here the flags may move, but Accept stays off and
    // New stays on, as they were left on the Details tab.
    QSignalSpy buttons(&e, &SVEntry::buttonsChanged);
    e.setBuffer_Dirty(true);
    e.setBuffer_New(true);
    EXPECT_TRUE(e.Buffer_Dirty());
    EXPECT_TRUE(e.Buffer_New());
    EXPECT_EQ(buttons.count(), 0);
    EXPECT_FALSE(e.AcceptEnabled());
    EXPECT_TRUE(e.NewEnabled());
}

TEST(ScopedFlagTest, PutsBackThePreviousValueOnEveryWayOut) {
    bool flag = false;
    try {
        // With no value given the guard sets the flag to true. It remembers what it found, so the
        // inner guard puts back true and the outer one false.
        ScopedFlag outer(flag);
        EXPECT_TRUE(flag);
        { ScopedFlag inner(flag); }
        EXPECT_TRUE(flag) << "an inner guard keeps the outer one";
        // Leaves the block by an exception, and unwinding the stack runs the outer guard's
        // destructor. The check after the catch relies on that.
        throw std::runtime_error("out");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(flag);
    bool held = true;
    {
        // The second argument is the value to hold, so a guard can also clear a flag for a while
        // and then set it again.
        ScopedFlag cleared(held, false);
        EXPECT_FALSE(held);
    }
    EXPECT_TRUE(held);
}

TEST_F(SVEntryBuffer, LoadingHoldsItsGuardsAndLeavesTheMarkClean) {
    addBar(QStringLiteral("B12"), QStringLiteral("A1"));
    SVEntry& e = *entry;
    // Makes the mark dirty first, so that loading has an enabled Accept button to turn off.
    e.setBuffer_Dirty(true);
    ASSERT_TRUE(e.AcceptEnabled());

    bool guarded = false;
    // Runs inside load(1), at the moment the buffer has been filled, which is where the three
    // guards can be seen set. It captures locals by reference, so the loads must happen within
    // this test.
    QObject::connect(&e, &SVEntry::bufferLoaded, [&] {
        guarded = e.SkipPreview && e.SkipHoleRefresh && e.LoadingMark();
        // Dirties the mark in the middle of the load. The mark is clean afterwards only if loading
        // clears the flag after this signal.
        e.setBuffer_Dirty(true); // a field's handling marks the mark changed
    });
    QSignalSpy previews(&e, &SVEntry::previewRequested);
    load(1);
    EXPECT_TRUE(guarded);
    EXPECT_FALSE(e.SkipPreview || e.SkipHoleRefresh || e.LoadingMark());
    EXPECT_FALSE(e.Buffer_Dirty());
    EXPECT_FALSE(e.AcceptEnabled());
    EXPECT_EQ(previews.count(), 1) << "drawn once, after the load";
    EXPECT_EQ(e.Buffer_Mark(), QStringLiteral("B12"));
    EXPECT_EQ(e.Buffer_Assembly(), QStringLiteral("A1"));
    EXPECT_EQ(e.Buffer_SVSection().ID(), bars().Item(1).ID());
    EXPECT_NE(&e.Buffer_SVSection(), &bars().Item(1)) << "the buffer is a clone";

    // A load inside a held picture keeps it held and draws nothing.
    {
        // The load finds the flag already true and must put back true. If it cleared the flag
        // outright, the second load would draw and the count would reach 2.
        ScopedFlag hold(e.SkipPreview);
        load(1);
        EXPECT_TRUE(e.SkipPreview);
    }
    EXPECT_EQ(previews.count(), 1);
}

TEST_F(SVEntryBuffer, LoadingOnTheSelectedTabLeavesTheButtons) {
    addBar(QStringLiteral("B12"));
    SVEntry& e = *entry;
    e.setBuffer_Dirty(true);
    chooseTab(2);
    load(1);
    EXPECT_FALSE(e.Buffer_Dirty());
    // The button was enabled on the Details tab and keeps that state, although the buffer is clean
    // after the load.
    EXPECT_TRUE(e.AcceptEnabled());
}

TEST_F(SVEntryBuffer, LoadingTakesTheAssemblyQuantityFromTheProject) {
    addBar(QStringLiteral("B12"), QStringLiteral("A1"));
    bool updated = false;
    // The 7 is set through the project's bars and not on the bar returned by addBar, so loading
    // has to pick it up from there.
    bars().UpdateAssemblyQty(QStringLiteral("A1"), 7, updated);
    load(1);
    EXPECT_EQ(entry->Buffer_AssemblyQty(), 7);
}

TEST_F(SVEntryBuffer, MarkInHandFollowsTheTab) {
    addBar(QStringLiteral("B12"));
    addBar(QStringLiteral("B13"));
    SVEntry& e = *entry;
    EXPECT_EQ(e.Current_SVSection(), &e.Buffer_SVSection());
    chooseTab(2);
    // No row has been chosen on the Selected tab yet, so there is no mark in hand.
    EXPECT_EQ(e.Current_SVSection(), nullptr);
    e.setSelSections_CurrentIndex(2);
    // Here the pointer is to the project's own bar, not to a clone, so a change made through it
    // goes straight into the project. On the Details tab it is the buffer.
    EXPECT_EQ(e.Current_SVSection(), &bars().Item(2));
    // Row 3 lies beyond the two bars, so the answer is null and a caller must check for it.
    e.setSelSections_CurrentIndex(3);
    EXPECT_EQ(e.Current_SVSection(), nullptr);
    chooseTab(0);
    EXPECT_EQ(e.Current_SVSection(), nullptr);
}

TEST_F(SVEntryBuffer, AFailedLoadLeavesNoGuardSet) {
    addBar(QStringLiteral("B12"));
    SVEntry& e = *entry;
    // Throws from within the load, while its guards are set. The exception must reach the caller,
    // and all three flags must be false again, or later edits would go without drawing and hole
    // refresh.
    QObject::connect(&e, &SVEntry::bufferLoaded, [] { throw std::runtime_error("the catalogue failed"); });
    EXPECT_THROW(load(1), std::runtime_error);
    EXPECT_FALSE(e.SkipPreview);
    EXPECT_FALSE(e.SkipHoleRefresh);
    EXPECT_FALSE(e.LoadingMark());
}
