#include "detailing/selvac/SelvacReport.h"

#include "../project/FamilyHooks.h"
#include "../reports/ReportFixture.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacProject.h"

using namespace reporttest;

namespace {
class SelvacReportTest : public ReportTest {
public:
    void SetUp() override {
        ReportTest::SetUp();
        m_control.setOrientation(PrintControl::orLandscape);
        SelvacProject::RegisterFamily();
        familyhooks::setMarkInHand(SelvacProject::FamilyIndex, [this] { return m_inHand; });
    }
    void TearDown() override {
        familyhooks::clearMarkInHand(SelvacProject::FamilyIndex);
        ReportTest::TearDown();
    }

    static clsSVSection& addBar(const QString& mark, const QString& secRef, qint16 qty,
                                std::array<qint32, 5> segments = {0, 6000, 0, 0, 0}) {
        return ReportTest::addBar(mark, secRef, qty, segments).bar();
    }

    // A double-span bar in an assembly of 4, formed at one end, notched at
    // the other, with web, flange and formed-end holes; revised after its export.
    clsSVSection& detailedBar() {
        addAssembly("AS1", 4);
        clsSVSection& bar = addBar("A1", "L145/65/16", 2, {300, 6000, 5500, 0, 0});
        bar.setAssembly("AS1");
        bar.setRevCode("C");
        bar.setRevised(at("01/12/2026 10:15:00"));
        bar.setExtCode("B");
        bar.setExtracted(at("20/11/2026 08:00:00"));
        bar.setCrimpendLeft(1);
        bar.setCrimpendLeft_Depth(150);
        bar.setNotchRight_Type(1);
        bar.setNotch_Depth(2, 40);
        bar.setNotch_Length(2, 120);
        using H = clsSVHoles::NewHole;
        bar.Holes().Add(H{.Position = 1,
                          .Datum = 0,
                          .LeftOrRight = 1,
                          .Dimension = 60,
                          .HoleType = 0,
                          .HQFCode = QStringLiteral("4I")});
        bar.Holes().Add(H{.Position = 0,
                          .Datum = 2,
                          .LeftOrRight = 1,
                          .Dimension = 50,
                          .HoleType = 4,
                          .DimA = 40,
                          .DimB = 65,
                          .HQFCode = QStringLiteral("14")});
        bar.Holes().Add(H{.Position = 9,
                          .Datum = 4,
                          .LeftOrRight = 0,
                          .Dimension = 0,
                          .HoleType = 5,
                          .HQFCode = QStringLiteral("OB")});
        return bar;
    }

    PrintControl& run() {
        SelvacReport::repDetailing_SV(m_control);
        return m_control;
    }

    PrintControl m_control;
    clsSVSection* m_inHand = nullptr;
};
} // namespace

TEST_F(SelvacReportTest, RecordingsOfTheFixtureBars) {
    m_inHand = &detailedBar();
    expectRecording(run(), "selvac-bar");

    // Every bar of a phased project: a compound bar without holes, the detailed one.
    newProject();
    OpenProject::setIsPhased(true);
    addPhase("P1");
    addPhase("P2");
    clsSVSection& compound = addBar("C1", "L145/65/16x2", 0, {0, 5000, 0, 0, 0});
    compound.setCompound(true);
    compound.PhaseQtys().PhaseByRef("P1")->setQty(3);
    detailedBar().PhaseQtys().PhaseByRef("P2")->setQty(2);
    Detailing().setSelectedPhases({"P1", "P2", ""});
    Detailing().setAllDetailedMarks(true);
    PrintControl all;
    all.setOrientation(PrintControl::orLandscape);
    SelvacReport::repDetailing_SV(all);
    expectRecording(all, "selvac-all-phased");
    Detailing().setAllDetailedMarks(false);
}

TEST_F(SelvacReportTest, HeaderHolesAndPhaseRowsOfABarInAnAssembly) {
    clsSVSection& bar = detailedBar();
    m_inHand = &bar;
    run();
    EXPECT_EQ(lineOf(m_control, "Bar Mark:"),
              (QStringList{"Bar Mark:", "A1", "Section Ref.:", "L145/65/16", "Bar Mark Qty:", "2",
                           "Revision:", "C 01/12/2026 10:15:00"}));
    EXPECT_EQ(lineOf(m_control, "Assembly Mark:"),
              (QStringList{"Assembly Mark:", "AS1", "Assembly Qty:", "4"}));
    // A formed-end hole has no datum; a zero distance or cross dimension prints blanks only.
    EXPECT_EQ(lineOf(m_control, "Left crimpend"),
              (QStringList{"Left crimpend", "+", "60", "Single hole", "Counterform in", "14 mm"}));
    EXPECT_EQ(lineOf(m_control, "Web"),
              (QStringList{"Web", "1", "+", "50", "Cleat holes", "40", "65", "Round", "14 mm"}));
    EXPECT_EQ(lineOf(m_control, "Both flanges"),
              (QStringList{"Both flanges", "3", "-", "Stay holes", "Oblong", "18 x 26"}));
    // Linear and weight are four assemblies' worth; the assembly quantity under the bar quantity.
    const double metres = bar.Length_mm() / 1000.0;
    EXPECT_EQ(lineOf(m_control, "20/11/2026"),
              (QStringList{"C", "01/12/2026", "B", "20/11/2026", "2", QString::number(metres, 'f', 3),
                           QString::number(2 * 4 * metres, 'f', 3),
                           QString::number(2 * 4 * bar.Weight(), 'f', 2)}));
    EXPECT_EQ(lineOf(m_control, "08:00:00"), (QStringList{"*", "10:15:00", "*", "08:00:00", "4"}));
    QStringList red;
    for (const Shown& s : shownTexts(m_control))
        if (s.colour == 0xff0000u) red << s.text;
    EXPECT_EQ(red, (QStringList{"C", "B", "*", "*"}));
    EXPECT_EQ(m_control.PageCount(), 2); // the phase table does not fit below the holes
    EXPECT_EQ(textsOf(m_control).count("Page 2 of 2"), 1);
}

TEST_F(SelvacReportTest, TheDrawingStandsInItsRectangleBetweenTheNoteAndTheHoleTable) {
    m_inHand = &detailedBar();
    run();
    const QList<Shown> shown = shownTexts(m_control);
    auto topOf = [&](const QString& text) {
        for (const Shown& s : shown)
            if (s.text.startsWith(text)) return s.top;
        return -1.0;
    };
    const double note = topOf(" Note: When standard cleat");
    const double position = topOf("Position");
    ASSERT_GT(note, 0);
    ASSERT_GT(position, note);
    // The drawing's title and its overall length lie between them.
    const double title = topOf("crimpend in 150");
    const double overall = topOf(QString::number(300 + 6000 + 5500) + " overall");
    EXPECT_GT(title, note);
    EXPECT_LT(overall, position);
    // Across the page between the margins.
    for (const PrintOp& op : m_control.page(1).ops)
        if (op.kind != PrintOp::Kind::Text) {
            EXPECT_GE(std::min(op.x1, op.x2), m_control.MarginLeft() - 1);
            EXPECT_LE(std::max(op.x1, op.x2), m_control.PageWidth() - m_control.MarginRight() + 1);
        }
}

TEST_F(SelvacReportTest, CompoundBarsStartWithoutBlankLinesAndHolelessBarsWithoutAHoleTable) {
    addBar("C1", "L145/65/16x2", 1).setCompound(true);
    addBar("P1", "L145/65/16", 1);
    double tops[2];
    for (int i = 1; i <= 2; ++i) {
        m_inHand = &bars().Item(i);
        PrintControl c;
        c.setOrientation(PrintControl::orLandscape);
        SelvacReport::repDetailing_SV(c);
        const QList<Shown> shown = shownTexts(c);
        tops[i - 1] = std::find_if(shown.begin(), shown.end(), [](const Shown& s) {
                          return s.text == "Bar Mark:";
                      })->top;
        EXPECT_FALSE(textsOf(c).contains("Position"));
        EXPECT_EQ(lineOf(c, "Assembly Mark:"), QStringList{});
    }
    EXPECT_GT(tops[1] - tops[0], 300); // two line breaks more for the plain bar
}

TEST_F(SelvacReportTest, InHouseModeShowsNotesAndNoPhaseTable) {
    setInHouse(true);
    clsSVSection& bar = detailedBar();
    bar.setNotes_2("ORD 17");
    bar.setNotes_3("line 2");
    m_inHand = &bar;
    run();
    EXPECT_EQ(lineOf(m_control, "Mark: A1"),
              (QStringList{"Mark: A1", "Section Ref.:", "L145/65/16", "Qty:", "2", "Notes: ORD 17 line 2"}));
    EXPECT_FALSE(textsOf(m_control).contains("Assembly Mark:"));
    EXPECT_FALSE(textsOf(m_control).contains("Qty (bar/asb)"));
    expectRecording(m_control, "selvac-inhouse");
}

// Notes and assembly marks are typed freely: the table's separators in them
// are printed as typed, never taken as a new cell or row.
TEST_F(SelvacReportTest, NotesAndAssemblyMarksHoldingTableSeparatorsArePrintedWhole) {
    setInHouse(true);
    clsSVSection& bar = detailedBar();
    bar.setNotes_2("W|1;");
    bar.setNotes_3("\"A&B\"");
    m_inHand = &bar;
    run();
    EXPECT_EQ(lineOf(m_control, "Mark: A1"),
              (QStringList{"Mark: A1", "Section Ref.:", "L145/65/16", "Qty:", "2", "Notes: W|1; \"A&B\""}));

    setInHouse(false);
    bar.setAssembly("RF|N;2");
    addAssembly("RF|N;2", 4);
    PrintControl plain;
    plain.setOrientation(PrintControl::orLandscape);
    SelvacReport::repDetailing_SV(plain);
    EXPECT_EQ(lineOf(plain, "Assembly Mark:"),
              (QStringList{"Assembly Mark:", "RF|N;2", "Assembly Qty:", "4"}));
}

TEST_F(SelvacReportTest, AllMarksOfAProjectWithoutBarsIsOneFramedPage) {
    Detailing().setAllDetailedMarks(true);
    run();
    Detailing().setAllDetailedMarks(false);
    EXPECT_EQ(m_control.PageCount(), 1);
    EXPECT_TRUE(textsOf(m_control).contains("Orlesk Detailing - Selvac Report"));
    EXPECT_TRUE(textsOf(m_control).contains("Page 1 of 1"));
    EXPECT_TRUE(textsOf(m_control).contains("Selvac Report"));
}

TEST_F(SelvacReportTest, ABarPerPageRunWithEveryPageNumbered) {
    for (int i = 0; i < 3; ++i)
        addBar(QStringLiteral("B%1").arg(i), "L175/65/16", 1);
    Detailing().setAllDetailedMarks(true);
    run();
    Detailing().setAllDetailedMarks(false);
    ASSERT_EQ(m_control.PageCount(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(textsOf(m_control).contains(QStringLiteral("Page %1 of 3").arg(p)));
    EXPECT_EQ(lineOf(m_control, "B2").value(0), "Bar Mark:");
}

TEST_F(SelvacReportTest, WithoutABarInHandTheReportSaysSo) {
    EXPECT_THROW(run(), vb::Error);
}

// Bars x assemblies x length in mm passes 32 bits: worked in 64 bits, where
// the product used to overflow and end the report.
TEST_F(SelvacReportTest, LinearMetresBeyondThirtyTwoBitsArePrinted) {
    addAssembly("BIG", 30000);
    clsSVSection& bar = addBar("A9", "L145/65/16", 30000, {0, 6000, 0, 0, 0});
    bar.setAssembly("BIG");
    m_inHand = &bar;
    run();
    const qint64 pieces = qint64(30000) * 30000;
    QStringList cells;
    for (const QString& text : textsOf(m_control))
        cells << text.trimmed();
    EXPECT_TRUE(cells.contains(QString::number(double(pieces * bar.Length_mm()) / 1000.0, 'f', 3)));
    EXPECT_TRUE(cells.contains(QString::number(double(pieces) * bar.Weight(), 'f', 2)));
}

// A phase table whose last row meets the page's foot, on paper made a twip
// shorter at a time: the row stays on its page for as long as its height fits
// above the foot, and below that height heads a page of its own under the
// caption row, never overrunning the foot nor moving while it still fits.
TEST_F(SelvacReportTest, APhaseTablesLastRowStaysAtThePageFootWhileItFits) {
    OpenProject::setIsPhased(true);
    // A hole table takes the phase table to a page of its own.
    clsSVSection& bar = addBar("A1", "L145/65/16", 0);
    bar.Holes().Add(clsSVHoles::NewHole{.Position = 1, .Dimension = 100, .HQFCode = QStringLiteral("4I")});
    QStringList phases;
    for (int p = 1; p <= 17; ++p) {
        phases << QStringLiteral("P%1").arg(p);
        addPhase(phases.last());
        bar.PhaseQtys().PhaseByRef(phases.last())->setQty(1);
    }
    m_inHand = &bar;
    Detailing().setSelectedPhases(phases + QStringList{""});
    struct Printed {
        double foot = 0;
        QList<Shown> rows, captions; // the phase cells and "Phase" captions
    };
    const auto printOn = [&](int pageHeight) {
        PrintControl control;
        control.setOrientation(PrintControl::orLandscape);
        control.setPaperWidth(pageHeight); // paper cut to size: the height across, landscape
        SelvacReport::repDetailing_SV(control);
        Printed out{control.PageHeight() - control.MarginBottom(), {}, {}};
        for (const Shown& s : shownTexts(control)) {
            if (phases.contains(s.text.trimmed())) out.rows << s;
            if (s.text == "Phase") out.captions << s;
        }
        return out;
    };
    const auto kept = [&](const Printed& p) { return p.rows.last().page == p.rows.first().page; };

    // Around A4's height a taller page keeps the last row and a shorter one
    // moves it; halving finds the height where it just fits.
    int low = 11906 - 300, high = 11906 + 300;
    ASSERT_FALSE(kept(printOn(low)));
    ASSERT_TRUE(kept(printOn(high)));
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (kept(printOn(mid)) ? high : low) = mid;
    }
    const Printed fits = printOn(high), shorter = printOn(low);
    ASSERT_EQ(fits.rows.size(), phases.size());
    ASSERT_EQ(shorter.rows.size(), phases.size());
    // A row is a blank line and the line of its cells, one row's top to the
    // next: where it stays, the foot cuts right under the cells' line (its text
    // sits a small padding below the line's top), neither through it nor a
    // line further down.
    const Shown& last = fits.rows.last();
    const double line = (last.top - fits.rows[fits.rows.size() - 2].top) / 2;
    EXPECT_LE(fits.foot - last.top, line);
    EXPECT_GE(fits.foot - last.top, line - line / 8);

    // A twip shorter it heads the next page, alone under the repeated caption row.
    const Shown& moved = shorter.rows.last();
    EXPECT_EQ(moved.page, shorter.rows[shorter.rows.size() - 2].page + 1);
    EXPECT_EQ(moved.page, shorter.captions.last().page);
    EXPECT_LT(shorter.captions.last().top, moved.top);
    EXPECT_EQ(shorter.captions.size(), fits.captions.size() + 1);
}
