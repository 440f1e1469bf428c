// The eaves-beam detailed report, on the layout it shares with the Selvac and
// Torvane detailed reports.
#include "detailing/eavesbeam/EavesBeamReport.h"

#include "../project/FamilyHooks.h"
#include "../reports/BeamReportFixture.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamProject.h"

using namespace reporttest;

namespace {
// Prints the eaves-beam report into a print control and checks the texts, their colours and pages,
// and whole recordings of the output. The report asks the family's hook for the beam in hand, and
// the fixture answers with m_beam, so a test chooses its beam by setting that pointer before it
// runs the report. When the all-marks flag is set, the report goes through the project's beams
// instead. Tests that need landscape paper or a fresh output make their own control in place of
// the shared one.
class EavesBeamReportTest : public BeamReportTest {
public:
    void SetUp() override {
        BeamReportTest::SetUp();
        EavesBeamProject::RegisterFamily();
        newProject();
        // The hook reads m_beam when the report asks, not now, so a test can change the beam after
        // SetUp().
        familyhooks::setMarkInHand(EavesBeamProject::FamilyIndex, [this] { return m_beam; });
    }
    void TearDown() override {
        // The hook holds this fixture's address, so it has to go before the fixture does.
        familyhooks::clearMarkInHand(EavesBeamProject::FamilyIndex);
        BeamReportTest::TearDown();
    }

    static clsEavesBeams& beams() { return EavesBeamProject::eavesBeams(Project()); }

    // The section is the same for each beam, so expected texts can rely on E185/140. The reference
    // points into the current project's list; the tests take a new one after each newProject().
    static clsEBSection& addBeam(const QString& mark, qint16 qty, qint32 span, qint16 angle) {
        clsEavesBeams::NewBeam v;
        v.Mark = mark;
        v.SecRef = QStringLiteral("E185/140");
        v.Qty = qty;
        v.Span = span;
        v.FlangeAngle = angle;
        return beams().Add(std::move(v));
    }

    // A beam at 6 degrees with holes at both ends, revised after its export.
    static clsEBSection& detailedBeam() {
        // The codes differ in length, "AB" and "A", so the rows of stars under them can be told
        // apart, and the two dates and times differ so that a swap would show.
        clsEBSection& beam = addBeam("E1", 2, 7200, 6);
        beam.setRevCode("AB");
        beam.setRevised(at("01/12/2026 10:15:00"));
        beam.setExtCode("A");
        beam.setExtracted(at("20/11/2026 08:00:00"));
        using H = clsEBHoles::NewHole;
        beam.Holes().Add(
            H{.Datum = clsEBHole::datumLeftEnd, .LeftOrRight = 1, .Dimension = 100, .HoleDiam = 5});
        beam.Holes().Add(
            H{.Datum = clsEBHole::datumRightEnd, .LeftOrRight = 0, .Dimension = 250, .HoleDiam = 3});
        return beam;
    }

    PrintControl& runEavesBeam() {
        EavesBeamReport::repDetailing_EB(m_control);
        return m_control;
    }

    // Null until a test sets it; running the report for the beam in hand then raises an error.
    clsEBSection* m_beam = nullptr;
};
} // namespace

TEST_F(EavesBeamReportTest, RecordingsOfTheFixtureBeams) {
    m_beam = &detailedBeam();
    expectRecording(runEavesBeam(), "eavesbeam-beam");

    phasedProject();
    // E1 has quantities in both phases and E2 in P2 alone, so the recording covers a beam that is
    // missing from a phase.
    detailedBeam().PhaseQtys().PhaseByRef("P1")->setQty(1);
    beams().Item(1).PhaseQtys().PhaseByRef("P2")->setQty(3);
    addBeam("E2", 1, 5400, -3).PhaseQtys().PhaseByRef("P2")->setQty(2);
    // Prints the project's beams without asking for the one in hand. The flag is cleared again
    // below, so the in-house run prints a single beam.
    Detailing().setAllDetailedMarks(true);
    PrintControl all;
    all.setOrientation(PrintControl::orLandscape);
    EavesBeamReport::repDetailing_EB(all);
    expectRecording(all, "eavesbeam-all-phased");
    Detailing().setAllDetailedMarks(false);

    newProject();
    setInHouse(true);
    m_beam = &detailedBeam();
    m_beam->setNotes_2("ORD 17");
    m_beam->setNotes_3("line 2");
    PrintControl inHouse;
    inHouse.setOrientation(PrintControl::orLandscape);
    EavesBeamReport::repDetailing_EB(inHouse);
    expectRecording(inHouse, "eavesbeam-inhouse");
}

TEST_F(EavesBeamReportTest, HeaderWithTheSignedFlangeAngleAndPhaseRows) {
    struct Case {
        qint16 angle;
        const char* text;
    };
    for (const Case& c : {Case{6, "Section Ref.: E185/140   + 6"}, Case{0, "Section Ref.: E185/140   + 0"},
                          Case{-3, "Section Ref.: E185/140   -3"}}) {
        // A fresh project for each angle keeps the marks unique, as each case adds an E7.
        newProject();
        m_beam = &addBeam("E7", 1, 6000, c.angle);
        PrintControl control;
        control.setOrientation(PrintControl::orLandscape);
        EavesBeamReport::repDetailing_EB(control);
        // Zero counts as positive. A plus sign is followed by a blank, a minus sign is not: 6
        // prints as "+ 6" and -3 as "-3".
        EXPECT_EQ(lineOf(control, "Mark: E7"), (QStringList{"Mark: E7", c.text, "Qty: 1", "Revision:"}));
    }

    newProject();
    clsEBSection& beam = detailedBeam();
    m_beam = &beam;
    PrintControl control;
    control.setOrientation(PrintControl::orLandscape);
    EavesBeamReport::repDetailing_EB(control);
    const QStringList texts = textsOf(control);
    EXPECT_TRUE(texts.contains(" Note: Members are shortened each end by standard 5mm for clearance"));
    EXPECT_TRUE(texts.contains(" Note: The above view is looking into open side/mouth of section"));
    // The holes show only in the drawing.
    EXPECT_FALSE(texts.contains("Hole/Slot Group"));
    // The length comes from the beam, not from the span of 7200. With a quantity of 2, the row
    // shows one beam's metres, then the metres and the weight of both.
    const double metres = beam.Length_mm() / 1000.0;
    EXPECT_EQ(lineOf(control, "20/11/2026"),
              (QStringList{"AB", "01/12/2026", "A", "20/11/2026", "2", QString::number(metres, 'f', 3),
                           QString::number(2 * metres, 'f', 3), QString::number(2 * beam.Weight(), 'f', 2)}));
    // Both codes and the stars under them, a star per character.
    EXPECT_EQ(lineOf(control, "08:00:00"), (QStringList{"**", "10:15:00", "*", "08:00:00"}));
    // Gathers the red texts in the order they are shown. The codes and their stars must be red,
    // and the dates and times beside them must not.
    QStringList red;
    for (const Shown& s : shownTexts(control))
        if (s.colour == 0xff0000u) red << s.text;
    EXPECT_EQ(red, (QStringList{"AB", "A", "**", "*"}));
}

TEST_F(EavesBeamReportTest, InHouseModeShowsNotesAndNoPhaseTable) {
    setInHouse(true);
    m_beam = &detailedBeam();
    m_beam->setNotes_2("ORD 17");
    m_beam->setNotes_3("line 2");
    runEavesBeam();
    // In-house, the two notes are joined by a blank and stand where the revision is otherwise
    // printed.
    EXPECT_EQ(lineOf(m_control, "Mark: E1"),
              (QStringList{"Mark: E1", "Section Ref.: E185/140   + 6", "Qty: 2", "Notes: ORD 17 line 2"}));
    EXPECT_FALSE(textsOf(m_control).contains("Weight (kgs)"));
}

// A note is typed freely: the table's separators in it stay in its cell.
TEST_F(EavesBeamReportTest, NotesHoldingTableSeparatorsArePrintedWhole) {
    setInHouse(true);
    m_beam = &detailedBeam();
    m_beam->setNotes_2("W|1;");
    m_beam->setNotes_3("<2>");
    runEavesBeam();
    EXPECT_EQ(lineOf(m_control, "Mark: E1"),
              (QStringList{"Mark: E1", "Section Ref.: E185/140   + 6", "Qty: 2", "Notes: W|1; <2>"}));
}

TEST_F(EavesBeamReportTest, EveryBeamOnItsOwnPagesAndWithoutABeamInHandTheReportSaysSo) {
    // No beam is in hand yet, and the report raises an error rather than printing an empty page.
    EXPECT_THROW(runEavesBeam(), vb::Error);

    for (int i = 1; i <= 3; ++i)
        addBeam(QStringLiteral("E%1").arg(i), 1, 6000, 0);
    // m_beam stays null from here on: with this flag set the report does not need a beam in hand.
    Detailing().setAllDetailedMarks(true);
    PrintControl control;
    control.setOrientation(PrintControl::orLandscape);
    EavesBeamReport::repDetailing_EB(control);
    // Each beam starts a page; every page is numbered.
    const QList<Shown> shown = shownTexts(control);
    // Pages count from 1, so 0 lets the first beam start on page 1, and the strict comparison
    // below fails if two beams share a starting page.
    int lastPage = 0;
    for (int i = 1; i <= 3; ++i) {
        const auto mark = std::find_if(shown.begin(), shown.end(), [&](const Shown& s) {
            return s.text == QStringLiteral("Mark: E%1").arg(i);
        });
        ASSERT_NE(mark, shown.end());
        EXPECT_GT(mark->page, lastPage);
        lastPage = mark->page;
    }
    for (int p = 1; p <= control.PageCount(); ++p)
        EXPECT_TRUE(
            textsOf(control).contains(QStringLiteral("Page %1 of %2").arg(p).arg(control.PageCount())));
    EXPECT_TRUE(textsOf(control).contains("Orlesk Detailing - Eaves Beam Report"));
}

TEST_F(EavesBeamReportTest, TheDrawingFollowsTheShorteningNoteWithoutABlankBand) {
    m_beam = &detailedBeam();
    runEavesBeam();
    expectDrawingFollowsNote(m_control, "flange");
}
