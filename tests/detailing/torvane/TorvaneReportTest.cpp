// The Torvane detailed report, on the layout it shares with the Selvac and
// eaves-beam detailed reports.
#include "detailing/torvane/TorvaneReport.h"

#include "../project/FamilyHooks.h"
#include "../reports/BeamReportFixture.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneProject.h"

#include <QRegularExpression>

using namespace reporttest;

namespace {
// A test sets m_bar before printing, and the hook hands that bar to the report as the mark in
// hand. With the printing of all detailed marks turned on, the report takes the project's bars
// instead and m_bar can stay null.
class TorvaneReportTest : public BeamReportTest {
public:
    void SetUp() override {
        BeamReportTest::SetUp();
        TorvaneProject::RegisterFamily();
        newProject();
        // The lambda reads m_bar when the report calls it, not here, so a test can build its bar
        // after SetUp.
        familyhooks::setMarkInHand(TorvaneProject::FamilyIndex, [this] { return m_bar; });
    }
    void TearDown() override {
        // The hook holds a pointer to this test object. Left in place it would outlive the object
        // and be there for a later test to call.
        familyhooks::clearMarkInHand(TorvaneProject::FamilyIndex);
        BeamReportTest::TearDown();
    }

    static clsTorvanes& torvanes() { return TorvaneProject::torvanes(Project()); }

    // Segments in mm: left overhang, spans 1-2, 2-3, 3-4, right overhang.
    static clsTVSection& addTorvane(const QString& mark, qint16 qty, qint16 spanType, qint16 overhang,
                                    std::array<qint32, 5> segments) {
        // The segments go to the lengths from left to right, so {0, 5000, 0, 0, 0} gives a first
        // span of 5000. They are passed on whatever the span type and overhang say, which lets a
        // test combine codes and lengths that do not match.
        clsTorvanes::NewBar v;
        v.mark = mark;
        v.SecRef = QStringLiteral("Z175/16");
        v.Qty = qty;
        v.SpanType = spanType;
        v.Overhang = overhang;
        v.Datum_LOH = segments[0];
        v.Datum_1t2 = segments[1];
        v.Datum_2t3 = segments[2];
        v.Datum_3t4 = segments[3];
        v.Datum_ROH = segments[4];
        return torvanes().Add(std::move(v));
    }

    // A double-span bar with a left overhang and fire slots, holes at three
    // datums, revised after its export.
    static clsTVSection& detailedTorvane() {
        // Span type 1 is a double span and overhang 1 a left one, so the segments in use come to
        // 300 + 6000 + 5500 = 11800 mm.
        clsTVSection& bar = addTorvane("T1", 3, 1, 1, {300, 6000, 5500, 0, 0});
        bar.setFireSlots(true);
        bar.setRevCode("C");
        // Revised on 1 December but exported on 20 November: the later revision is what brings the
        // stars and the red code into the report.
        bar.setRevised(at("01/12/2026 10:15:00"));
        bar.setExtCode("B");
        bar.setExtracted(at("20/11/2026 08:00:00"));
        using H = clsTVHoles::NewHole;
        // Datums count from 1 at the left overhang: 1 prints as LOH, 3 as 2 and 4 as 3.
        // LeftOrRight 1 prints as + and 0 as -. The second hole has a zero dimension so that a
        // blank distance is covered too.
        bar.Holes().Add(H{.Datum = 1, .LeftOrRight = 1, .Dimension = 60, .HoleType = 1});
        bar.Holes().Add(H{.Datum = 3, .LeftOrRight = 0, .Dimension = 0, .HoleType = 2});
        bar.Holes().Add(H{.Datum = 4, .LeftOrRight = 0, .Dimension = 450, .HoleType = 5});
        return bar;
    }

    PrintControl& runTorvane() {
        TorvaneReport::repDetailing_TV(m_control);
        return m_control;
    }

    // Null until a test sets it; the hook then gives the report no bar.
    clsTVSection* m_bar = nullptr;
};
} // namespace

TEST_F(TorvaneReportTest, RecordingsOfTheFixtureBars) {
    m_bar = &detailedTorvane();
    expectRecording(runTorvane(), "torvane-bar");

    // Every bar of a phased project: the detailed one, a bar of zero segments without holes.
    phasedProject();
    clsTVSection& first = detailedTorvane();
    // The split adds up to the bar's own quantity: 1 + 2 = 3.
    first.PhaseQtys().PhaseByRef("P1")->setQty(1);
    first.PhaseQtys().PhaseByRef("P2")->setQty(2);
    addTorvane("T2", 1, 2, 3, {0, 0, 0, 0, 0}).PhaseQtys().PhaseByRef("P2")->setQty(4);
    Detailing().setAllDetailedMarks(true);
    // A control of its own keeps the pages of the earlier run out of this recording.
    PrintControl all;
    all.setOrientation(PrintControl::orLandscape);
    TorvaneReport::repDetailing_TV(all);
    expectRecording(all, "torvane-all-phased");
    // Back to the mark in hand, which the in-house run below prints.
    Detailing().setAllDetailedMarks(false);

    newProject();
    setInHouse(true);
    m_bar = &detailedTorvane();
    m_bar->setNotes_2("ORD 17");
    m_bar->setNotes_3("line 2");
    PrintControl inHouse;
    inHouse.setOrientation(PrintControl::orLandscape);
    TorvaneReport::repDetailing_TV(inHouse);
    expectRecording(inHouse, "torvane-inhouse");
}

TEST_F(TorvaneReportTest, HeaderHolesAndPhaseRowsOfABar) {
    clsTVSection& bar = detailedTorvane();
    m_bar = &bar;
    runTorvane();
    // lineOf gives the texts on the same line as the one named, from left to right, so these lists
    // fix the order of the columns as well as their contents.
    EXPECT_EQ(lineOf(m_control, "Mark: T1"), (QStringList{"Mark: T1", "Section Ref.:", "Z175/16", "Qty:", "3",
                                                          "Revision:", "C 01/12/2026 10:15:00"}));
    // The shortening note, wrapped at the right margin.
    EXPECT_EQ(
        textsOf(m_control)
            .filter(" Note: Members are shortened each end by standard 5mm for clearance.  When firewall "
                    "option is used members are shortened by 20mm each end for clearance /")
            .size(),
        1);
    // Datum texts, signs, distances (a zero one blank) and the catalogue's names.
    EXPECT_EQ(lineOf(m_control, "Pair of holes (14)"),
              (QStringList{"LOH", "+", "60", "Pair of holes (14)", "14mm dia. holes"}));
    // The zero distance leaves no text at all, so this line has four entries where the other two
    // holes have five.
    EXPECT_EQ(lineOf(m_control, "Pair of slots (54 x 14)"),
              (QStringList{"2", "-", "Pair of slots (54 x 14)", "54 x 14mm slots"}));
    EXPECT_EQ(lineOf(m_control, "Web hole (14)"),
              (QStringList{"3", "-", "450", "Web hole (14)", "14mm dia. hole"}));
    // Length and weight are taken from the bar, so this checks the columns, the decimals and the
    // multiplying by the quantity of 3, not the rule that gives the length.
    const double metres = bar.Length_mm() / 1000.0;
    EXPECT_EQ(lineOf(m_control, "20/11/2026"),
              (QStringList{"C", "01/12/2026", "B", "20/11/2026", "3", QString::number(metres, 'f', 3),
                           QString::number(3 * metres, 'f', 3), QString::number(3 * bar.Weight(), 'f', 2)}));
    EXPECT_EQ(lineOf(m_control, "08:00:00"), (QStringList{"*", "10:15:00", "*", "08:00:00"}));
    // The revision code and the stars under both codes; the extraction code stays black.
    EXPECT_EQ(redTexts(), (QStringList{"C", "*", "*"}));
    EXPECT_EQ(textsOf(m_control).count("Page 2 of 2"), 1);
}

TEST_F(TorvaneReportTest, ABarExtractedAfterItsRevisionHasNoStarsOrHighlight) {
    // The export is later by date, 3 against 2 November, though its time of day, 09:05, is earlier
    // than 14:00. Comparing the times of day alone would bring the stars in.
    clsTVSection& bar = addTorvane("T5", 1, 0, 0, {0, 5000, 0, 0, 0});
    bar.setRevCode("A");
    bar.setRevised(at("02/11/2026 14:00:00"));
    bar.setExtCode("A");
    bar.setExtracted(at("03/11/2026 09:05:00"));
    m_bar = &bar;
    runTorvane();
    EXPECT_EQ(lineOf(m_control, "14:00:00"), (QStringList{"14:00:00", "09:05:00"}));
    EXPECT_TRUE(redTexts().isEmpty());
    // No holes: no hole table.
    EXPECT_FALSE(textsOf(m_control).contains("Hole/Slot Group"));
}

// The note on the view used to start at the paper's edge, outside the
// margins, where a printer cannot print.
TEST_F(TorvaneReportTest, TheNoteOnTheViewStartsAtTheLeftMargin) {
    m_bar = &addTorvane("T5", 1, 0, 0, {0, 5000, 0, 0, 0});
    runTorvane();
    const QList<Shown> shown = shownTexts(m_control);
    const auto note = std::find_if(shown.begin(), shown.end(), [](const Shown& s) {
        return s.text == " Note: The above view is looking into open side/mouth of section";
    });
    // Stops the test when the note is missing, because the next line reads through the iterator.
    ASSERT_NE(note, shown.end());
    EXPECT_NEAR(note->x, m_control.MarginLeft(), 1);
}

TEST_F(TorvaneReportTest, ABarOfZeroSegmentsIsDrawnWithTheDefaultLengths) {
    struct Case {
        qint16 spanType, overhang;
        qint64 overall;
    };
    // A segment in use without a length counts as 1000. Type 0 without overhangs has one segment,
    // giving 1000; type 1 with both overhangs has 2 + 2, giving 4000; type 2 with a left or a
    // right overhang has 3 + 1, again 4000; type 0 with both has 1 + 2, giving 3000.
    for (const Case& c :
         {Case{0, 0, 1000}, Case{1, 3, 4000}, Case{2, 1, 4000}, Case{2, 2, 4000}, Case{0, 3, 3000}}) {
        // The new project drops the bar of the case before, so m_bar has to be set again after it.
        newProject();
        m_bar = &addTorvane("Z", 1, c.spanType, c.overhang, {0, 0, 0, 0, 0});
        PrintControl control;
        control.setOrientation(PrintControl::orLandscape);
        TorvaneReport::repDetailing_TV(control);
        EXPECT_TRUE(textsOf(control).contains(QStringLiteral("%1 overall").arg(c.overall)))
            << "span type " << c.spanType << ", overhang " << c.overhang;
    }
}

TEST_F(TorvaneReportTest, ABarWithUnknownSpanCodesIsNotDrawnWithThePreviousBarsLengths) {
    // The order matters: T1, with 6000 + 6000 = 12000, is drawn first, so its lengths are there to
    // be carried over to T2. Span type 7 lies outside the codes 0 to 2 of the other tests and gets
    // no default lengths, hence the 0 expected below.
    addTorvane("T1", 1, 1, 0, {0, 6000, 6000, 0, 0});
    addTorvane("T2", 1, 7, 0, {0, 0, 0, 0, 0});
    Detailing().setAllDetailedMarks(true);
    runTorvane();
    EXPECT_EQ(textsOf(m_control).count("12000 overall"), 1);
    // The second bar's drawing has no lengths of its own.
    EXPECT_EQ(textsOf(m_control).filter(" overall"), (QStringList{"12000 overall", "0 overall"}));
}

TEST_F(TorvaneReportTest, InHouseModeShowsNotesAndNoPhaseTable) {
    setInHouse(true);
    m_bar = &detailedTorvane();
    // The two notes are joined by a blank and stand in the header line where the revision would
    // be.
    m_bar->setNotes_2("ORD 17");
    m_bar->setNotes_3("line 2");
    runTorvane();
    EXPECT_EQ(lineOf(m_control, "Mark: T1"),
              (QStringList{"Mark: T1", "Section Ref.:", "Z175/16", "Qty:", "3", "Notes: ORD 17 line 2"}));
    EXPECT_FALSE(textsOf(m_control).contains("Revision:"));
    EXPECT_FALSE(textsOf(m_control).contains("Weight (kgs)"));
    EXPECT_TRUE(textsOf(m_control).contains("Hole/Slot Type"));
}

// A note is typed freely: the table's separators in it stay in its cell.
TEST_F(TorvaneReportTest, NotesHoldingTableSeparatorsArePrintedWhole) {
    setInHouse(true);
    m_bar = &detailedTorvane();
    m_bar->setNotes_2("W|1;");
    m_bar->setNotes_3("'A&B'");
    runTorvane();
    EXPECT_EQ(lineOf(m_control, "Mark: T1"),
              (QStringList{"Mark: T1", "Section Ref.:", "Z175/16", "Qty:", "3", "Notes: W|1; 'A&B'"}));
}

TEST_F(TorvaneReportTest, AHoleTableRunningOffThePageRepeatsItsHeader) {
    clsTVSection& bar = addTorvane("T9", 1, 0, 0, {0, 9000, 0, 0, 0});
    // The distances run from 100 to 100 + 39 * 200 = 7900, inside the span of 9000, and forty rows
    // are more than one page holds.
    for (int i = 0; i < 40; ++i)
        bar.Holes().Add(
            clsTVHoles::NewHole{.Datum = 2, .LeftOrRight = 1, .Dimension = 100 + i * 200, .HoleType = 5});
    m_bar = &bar;
    runTorvane();
    ASSERT_GE(m_control.PageCount(), 2);
    const QList<Shown> shown = shownTexts(m_control);
    // Pages count from 1, so this looks for the heading on the second page, not for the one that
    // starts the table.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](const Shown& s) { return s.page == 2 && s.text == "Hole/Slot Group"; }));
    EXPECT_EQ(textsOf(m_control).count("Web hole (14)"), 40);
    // The footers are compared with the final page count, so one written with the count reached so
    // far would fail.
    for (int p = 1; p <= m_control.PageCount(); ++p)
        EXPECT_TRUE(
            textsOf(m_control).contains(QStringLiteral("Page %1 of %2").arg(p).arg(m_control.PageCount())));
}

TEST_F(TorvaneReportTest, AllMarksOfAProjectWithoutBarsIsOneFramedPage) {
    // m_bar stays null here too, but with all marks on there is no mark in hand to miss: the run
    // has to give its page instead of throwing.
    Detailing().setAllDetailedMarks(true);
    runTorvane();
    EXPECT_EQ(m_control.PageCount(), 1);
    EXPECT_TRUE(textsOf(m_control).contains("Orlesk Detailing - Torvane Report"));
    EXPECT_TRUE(textsOf(m_control).contains("Torvane Report"));
    EXPECT_TRUE(textsOf(m_control).contains("Page 1 of 1"));
}

// A run that fails ends its document and numbers what it drew, so the
// preview can show it beside the reason; before, the pages stayed open.
TEST_F(TorvaneReportTest, AFailedRunEndsAndNumbersThePagesItDrew) {
    // m_bar is null and all marks are off, so the report has no bar to print and throws. The
    // checks below then read what was drawn before the throw.
    EXPECT_THROW(runTorvane(), vb::Error);
    EXPECT_FALSE(m_control.IsDocOpen());
    EXPECT_EQ(m_control.PageCount(), 1);
    EXPECT_TRUE(textsOf(m_control).contains("Page 1 of 1"));
    EXPECT_TRUE(textsOf(m_control).contains("Orlesk Detailing - Torvane Report"));
}

TEST_F(TorvaneReportTest, TheDrawingFollowsTheShorteningNoteWithoutABlankBand) {
    m_bar = &detailedTorvane();
    runTorvane();
    expectDrawingFollowsNote(m_control, "Z175/16");
}

// A bar printed before its spans are entered showed its end allowances as a
// negative length ("-0.010", with fire slots "-0.040") and weight.
TEST_F(TorvaneReportTest, ABarWithoutSpansShowsNoNegativeLengthOrWeight) {
    // The allowances are 5 mm at each end, or 20 mm with fire slots, so a bar without spans would
    // come to 0 - 10 = -10 or 0 - 40 = -40 mm. Both have to be shown as zero.
    for (const bool fireSlots : {false, true}) {
        SCOPED_TRACE(fireSlots ? "fire slots" : "cleat holes");
        newProject();
        clsTVSection& bar = addTorvane("T0", 2, 0, 0, {0, 0, 0, 0, 0});
        bar.setFireSlots(fireSlots);
        m_bar = &bar;
        PrintControl detailed;
        detailed.setOrientation(PrintControl::orLandscape);
        TorvaneReport::repDetailing_TV(detailed);
        // The bar has no revision or export code, so the line starts at the quantity, followed by
        // the length, the total length and the weight.
        EXPECT_EQ(lineOf(detailed, "0.000"), (QStringList{"2", "0.000", "0.000", "0.00"}));

        PrintControl summary;
        clsReports().repSummary(summary);
        EXPECT_EQ(lineOf(summary, "T0"), (QStringList{"Z175/16", "T0", "2", "0.000", "0.000", "0.00"}));
        EXPECT_EQ(lineOf(summary, "Grand Totals"), (QStringList{"Grand Totals", "2", "0.000", "0.00"}));
        // A minus straight before a digit at the start of a text means a negative number; a lone -
        // or a dash inside a title does not match.
        for (const PrintControl* c : {&detailed, &summary})
            EXPECT_EQ(textsOf(*c).filter(QRegularExpression("^-[0-9]")), QStringList());
    }
}
