/*
 * Fills the current project with a few marks, prints the summary report into a PrintControl and
 * checks the texts that land there: cell values, the order of rows and totals, page numbers and
 * margins. Each test sets up the project and the in-house setting first, because repSummary reads
 * them while it prints. The helpers textsOf, lineOf and shownTexts then read the finished control.
 * lineOf finds a printed line by one of its texts and lists only cells that show something, so a
 * position in its result is not a column number.
 */
#include "../eavesbeam/EavesBeamTestBars.h"
#include "../torvane/TorvaneTestBars.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/clsPhaseQty.h"
#include "detailing/project/clsProject.h"
#include "ReportFixture.h"

using namespace reporttest;

namespace {
class SummaryReportTest : public ReportTest {
public:
    // ShippedFontsTest prints the same fixture project against the same "summary-unphased"
    // recording, so a change to that project affects both programs.
    void standardProject() { standardSummaryProject(); }

    // The bars are added with quantity 0 because in a phased project the quantities belong to the
    // phases: A1 has 3 in P1 and 5 in P2, B2 has 7 in P2 only. Only A1 in P2 gets a revision,
    // which lets a test tell a phase's own revision from one shared by the whole mark.
    void phasedProject() {
        Project().setIsPhased(true);
        addPhase("P1");
        addPhase("P2");
        const auto a1 = addBar("A1", "L145/65/16", 0);
        a1.PhaseByRef("P1")->setQty(3);
        a1.PhaseByRef("P2")->setQty(5);
        a1.PhaseByRef("P2")->setRevCode("C");
        a1.PhaseByRef("P2")->setRevised(at("05/12/2026 11:00:00"));
        const auto b2 = addBar("B2", "L175/65/16", 0);
        b2.PhaseByRef("P2")->setQty(7);
        b2.RemovePhase("P1");
        Detailing().setSelectedPhases({"P1", "P2", ""});
    }
};
} // namespace

TEST_F(SummaryReportTest, RecordingsOfTheFixtureProjects) {
    struct Case {
        const char* name;
        // Runs after the project and the in-house setting have been reset, so a case states only
        // what differs from an empty project outside in-house mode.
        std::function<void(SummaryReportTest&)> build;
    };
    const Case cases[] = {
        {"summary-unphased", [](SummaryReportTest& t) { t.standardProject(); }},
        {"summary-phased", [](SummaryReportTest& t) { t.phasedProject(); }},
        {"summary-empty", [](SummaryReportTest&) {}},
        {"summary-inhouse",
         [](SummaryReportTest& t) {
             setInHouse(true);
             t.standardProject();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets come before the build: marks would otherwise pile up from case to case, and
        // the in-house case must be able to switch its mode on afterwards.
        newProject();
        setInHouse(false);
        c.build(*this);
        PrintControl control;
        clsReports().repSummary(control);
        expectRecording(control, QString::fromLatin1(c.name));
    }
}

TEST_F(SummaryReportTest, MarkLinesCarryTheValuesTheirColumnsName) {
    standardProject();
    PrintControl control;
    clsReports reports;
    reports.repSummary(control);

    // A bar in an assembly of 3: linear and weight three times its own.
    const double weightPerBar = selvacbars::bars().Item(2).Weight();
    // A2 has no revision, so its quantity follows the mark directly in the list, where A1 shows
    // its revision cells. The quantity stays 2, while linear length and weight count 2 * 3 = 6
    // bars.
    EXPECT_EQ(lineOf(control, "A2"),
              (QStringList{"L145/65/16", "A2", "2",
                           QString::number(selvacbars::bars().Item(2).Length_mm() / 1000.0, 'f', 3),
                           QString::number(2 * 3 * selvacbars::bars().Item(2).Length_mm() / 1000.0, 'f', 3),
                           QString::number(2 * 3 * weightPerBar, 'f', 2)}));
    EXPECT_EQ(lineOf(control, "AS1"), (QStringList{"AS1", "3"}));
    // Revised after the last export: dates, stars under both codes, both emphasised in red.
    EXPECT_EQ(lineOf(control, "A1").mid(2, 4), (QStringList{"B", "01/12/2026", "A", "20/11/2026"}));
    // The times stand on a line of their own below the dates, so that line is looked up by its
    // time, and each star comes just before the time it marks.
    EXPECT_EQ(lineOf(control, "10:15:00"), (QStringList{"*", "10:15:00", "*", "08:00:00"}));
    // Collects every red text of the report, so the comparison below also fails when something
    // beyond A1's two codes and two stars is emphasised.
    QStringList red;
    for (const Shown& s : shownTexts(control))
        if (s.colour == 0xff0000u) {
            red << s.text;
            EXPECT_TRUE(s.font.bold) << s.text;
        }
    EXPECT_EQ(red, (QStringList{"B", "A", "*", "*"}));
    // Revised equal to extracted marks nothing.
    EXPECT_EQ(lineOf(control, "14:00:00"), (QStringList{"14:00:00", "14:00:00"}));
}

TEST_F(SummaryReportTest, TotalsFollowTheSectionFamilyAndGrandLevels) {
    standardProject();
    PrintControl control;
    clsReports().repSummary(control);
    const QStringList texts = textsOf(control);
    // Sections in order, each with its subtotal; quantity totals never use the assembly quantity.
    EXPECT_LT(texts.indexOf("L145/65/16 Totals"), texts.indexOf("L145/65/16x2 Totals"));
    // Together with the check above this fixes the order of all three sections: L145/65/16,
    // L145/65/16x2, L175/65/16.
    EXPECT_LT(texts.indexOf("L145/65/16x2 Totals"), texts.indexOf("L175/65/16 Totals"));
    EXPECT_EQ(lineOf(control, "L145/65/16 Totals").value(1), "6");
    EXPECT_EQ(lineOf(control, "Selvac Totals").value(1), "17");
    const QStringList grand = lineOf(control, "Grand Totals");
    // Stops the test before the indexed reads below if a cell is missing.
    ASSERT_EQ(grand.size(), 4);
    EXPECT_EQ(grand[1], "17");
    double linear = 0, weight = 0;
    // The expected sums are built from unrounded bar values and formatted once at the end, so a
    // report that added up its rounded rows could differ in the last digit. A bar with quantity 2
    // in an assembly of 3 adds 6 lengths here, yet only 2 to the quantity total of 17.
    for (const selvacbars::Bar& bar : selvacbars::bars().all()) {
        const qint64 n = bar.assembly().isEmpty() ? bar.Qty() : bar.Qty() * bar.AssemblyQty();
        linear += n * bar.Length_mm();
        weight += n * bar.Weight();
    }
    EXPECT_EQ(grand[2], QString::number(linear / 1000.0, 'f', 3));
    EXPECT_EQ(grand[3], QString::number(weight, 'f', 2));
    // Selvac is the only family with marks here, so its totals must equal the grand totals cell
    // for cell.
    EXPECT_EQ(lineOf(control, "Selvac Totals"), (QStringList{"Selvac Totals", grand[1], grand[2], grand[3]}));
}

TEST_F(SummaryReportTest, AProjectWithoutMarksPrintsTheFrameTheHeaderAndZeroGrandTotals) {
    PrintControl control;
    clsReports().repSummary(control);
    EXPECT_EQ(control.PageCount(), 1);
    // The quantity cell of "####" shows nothing for 0.
    EXPECT_EQ(lineOf(control, "Grand Totals"), (QStringList{"Grand Totals", "0.000", "0.00"}));
    EXPECT_FALSE(textsOf(control).contains("Selvac Totals"));
    EXPECT_TRUE(textsOf(control).contains("Orlesk Detailing - Summary Report"));
}

TEST_F(SummaryReportTest, EveryPageIsNumberedAboveTheTopMarginAndTheHeaderRepeats) {
    // Marks run from M000 to M059, padded to three digits. Sixty rows are enough to give at least
    // one page that is neither first nor last.
    for (int i = 0; i < 60; ++i)
        addBar(QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')), "L145/65/16", 1);
    PrintControl control;
    clsReports().repSummary(control);
    const int pages = control.PageCount();
    ASSERT_GT(pages, 2);
    for (int p = 1; p <= pages; ++p) {
        const QString number = QStringLiteral("Page %1 of %2").arg(p).arg(pages);
        const auto shown = shownTexts(control);
        const auto it =
            std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.text == number; });
        // Must hold before the iterator is read below.
        ASSERT_NE(it, shown.end()) << number;
        EXPECT_EQ(it->page, p);
        EXPECT_NEAR(it->x, control.MarginLeft(), 0.5);
        EXPECT_NEAR(it->top, control.MarginTop() - 425, 0.5);
        EXPECT_EQ(it->font.size, 8);
        // Exactly one caption on the page: none means the header was not repeated, two that it was
        // drawn twice.
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                [&](const Shown& s) { return s.page == p && s.text == "Section"; }),
                  1)
            << p;
        EXPECT_EQ(std::count_if(
                      shown.begin(), shown.end(),
                      [&](const Shown& s) { return s.page == p && s.text == "Detailing Summary Report"; }),
                  1);
    }
    // Nothing is drawn below the bottom margin.
    for (const Shown& s : shownTexts(control))
        EXPECT_LT(s.top, control.PageHeight() - control.MarginBottom()) << s.text.toStdString();
}

TEST_F(SummaryReportTest, PhasedRowsComeInPhaseOrderUnderTheirMark) {
    phasedProject();
    PrintControl control;
    clsReports().repSummary(control);
    const QStringList p1 = lineOf(control, "P1");
    const QStringList p2 = lineOf(control, "P2");
    ASSERT_FALSE(p1.isEmpty());
    EXPECT_EQ(p1.mid(0, 3), (QStringList{"L145/65/16", "A1", "P1"}));
    EXPECT_EQ(p1.value(3), "3");
    // The second phase row shows that phase's later revision.
    EXPECT_EQ(p2.mid(0, 5), (QStringList{"L145/65/16", "A1", "P2", "C", "05/12/2026"}));
    // In a phased project the section subtotal is the table's header row.
    EXPECT_EQ(lineOf(control, "L145/65/16 Totals").value(1), "8");
    // B2 has no quantity row in P1: one row only.
    EXPECT_EQ(textsOf(control).count("B2"), 1);
}

TEST_F(SummaryReportTest, TwoFamiliesSharingASectionReferenceGetASubtotalEach) {
    // A family that joins later; here two accessory rows under the Selvac bars' section.
    FamilyDescriptor accessories = AccessoryProject::Descriptor();
    // Replaces the family's own source of marks with a single fixed one, so the report asks this
    // function instead of the project's accessories.
    accessories.ReportMarks = [](const clsReports::MarkVisitor& visit) {
        clsReports::ReportMark m;
        m.FamilyCode = "AC";
        m.SecRef = "L175/65/16";
        m.Mark = "X1";
        m.AccType = "Eaves Strut";
        m.Length = 400;
        m.LinearLength = false;
        m.UnitWeight = 1.5;
        m.Qty = 2;
        visit(m);
    };
    ProjectFamilies::Register(std::move(accessories));
    addBar("B7", "L175/65/16", 10);
    PrintControl control;
    clsReports().repSummary(control);
    // Taken out again once the report is printed, so that X1 does not turn up in reports printed
    // later by the same program.
    ProjectFamilies::Unregister(AccessoryProject::FamilyIndex);
    const QStringList texts = textsOf(control);
    EXPECT_EQ(texts.count("L175/65/16 Totals"), 2);
    // The accessories come first: occurrence 0 is their subtotal of 2, occurrence 1 the Selvac
    // subtotal of 10.
    EXPECT_EQ(lineOf(control, "L175/65/16 Totals", 0).value(1), "2");
    EXPECT_EQ(lineOf(control, "L175/65/16 Totals", 1).value(1), "10");
    EXPECT_LT(texts.indexOf("Accessories Totals"), texts.lastIndexOf("L175/65/16 Totals"));
    // An accessory shows its length but never a linear length.
    EXPECT_EQ(lineOf(control, "X1"), (QStringList{"L175/65/16", "X1", "2", "0.400", "3.00"}));
}

// Each quantity of 30000 fits in 16 bits, but the sum does not: kept in 16 bits, 90000 would wrap
// to 90000 - 65536 = 24464.
TEST_F(SummaryReportTest, QuantityTotalsBeyondSixteenBitsArePrinted) {
    for (int i = 0; i < 3; ++i)
        addBar(QStringLiteral("Q%1").arg(i), "L145/65/16", 30000);
    PrintControl control;
    clsReports().repSummary(control);
    EXPECT_EQ(lineOf(control, "Grand Totals").value(1), "90000");
}

TEST_F(SummaryReportTest, PhasedInHouseLinesKeepEveryCellUnderItsCaption) {
    setInHouse(true);
    phasedProject();
    PrintControl control;
    clsReports().repSummary(control);
    // The quantity of A1 in P1 stands right-aligned under "Qty (bar/asb)", as in
    // the phased report outside in-house mode; no revision values are shown.
    auto rightEdge = [&](const QString& text, int occurrence) {
        for (const Shown& s : shownTexts(control))
            if (s.text == text && occurrence-- == 0) return s.x + PrintFonts::width(s.font, s.text);
        return -1.0;
    };
    EXPECT_NEAR(rightEdge("3", 0), rightEdge("(bar/asb)", 1), 1.0);
    // The quantity 5 follows the phase directly, where the report outside in-house mode shows
    // revision C and its date.
    EXPECT_EQ(lineOf(control, "P2").mid(0, 4), (QStringList{"L145/65/16", "A1", "P2", "5"}));
}

TEST_F(SummaryReportTest, EavesBeamsTorvaneBarsAndSelvacBarsInThatOrder) {
    // The families are registered before the project is made, so that the new project has room for
    // the bars of all three.
    basDetailing::RegisterFamilyModels();
    newProject();
    // Marks are added in the reverse of the printed order, so the order checked below cannot come
    // from the order of entry.
    addBar("S1", "L145/65/16", 2);
    const torvanebars::Bar bar = torvanebars::addNewBar(
        Project(), {.mark = QStringLiteral("T1"), .Qty = qint16(3), .Datum_1t2 = 6000});
    const eavesbeambars::Beam beam =
        eavesbeambars::addNewBeam(Project(), {.Mark = QStringLiteral("E1"), .Qty = qint16(4), .Span = 6010});
    PrintControl control;
    clsReports().repSummary(control);
    const QStringList texts = textsOf(control);
    const qsizetype eb = texts.indexOf("Eaves Beam Totals"), tv = texts.indexOf("Torvane Totals"),
                    sv = texts.indexOf("Selvac Totals");
    // indexOf gives -1 for a missing text. With the first position at least 0, the two comparisons
    // below also prove that the other totals are present.
    ASSERT_GE(eb, 0);
    EXPECT_LT(eb, tv);
    EXPECT_LT(tv, sv);
    // A span of 6010 prints as a length of 6.000, and four beams give 24.000.
    EXPECT_EQ(lineOf(control, "E1"), (QStringList{beam.SecRef(), "E1", "4", "6.000", "24.000",
                                                  QString::number(4 * beam.Weight(), 'f', 2)}));
    EXPECT_EQ(lineOf(control, "T1").mid(0, 4),
              (QStringList{bar.SecRef(), "T1", "3", QString::number(bar.Length_mm() / 1000.0, 'f', 3)}));
    // 4 eaves beams + 3 Torvane bars + 2 Selvac bars.
    EXPECT_EQ(lineOf(control, "Grand Totals").value(1), "9");
}

TEST_F(SummaryReportTest, EveryTableStandsWithinTheMarginsOnA4AndLetter) {
    for (const int paper : {PrintControl::pprA4, PrintControl::pprLetter}) {
        for (const bool phased : {false, true}) {
            SCOPED_TRACE(QStringLiteral("paper %1, phased %2").arg(paper).arg(phased).toStdString());
            newProject();
            setInHouse(false);
            phased ? phasedProject() : standardProject();
            PrintControl control;
            // Set before printing, because the report lays out its tables for the paper it finds.
            control.setPaperSize(paper);
            clsReports().repSummary(control);
            // Comparing with an empty list makes a failure name the offending texts.
            EXPECT_EQ(outsideMargins(control), QStringList());
        }
    }
}

// An assembly mark is typed freely: one holding the table's own separators
// keeps its cell, and the quantity stays in its column beside it.
TEST_F(SummaryReportTest, AnAssemblyMarkHoldingTableSeparatorsIsPrintedWhole) {
    addAssembly("RF|N;2", 3);
    addBar("A2", "L145/65/16", 2).setAssembly("RF|N;2");
    PrintControl control;
    clsReports reports;
    reports.repSummary(control);
    // Split at its separators, the mark would spread over several cells and push the 3 out of
    // place.
    EXPECT_EQ(lineOf(control, "RF|N;2"), (QStringList{"RF|N;2", "3"}));
    EXPECT_EQ(lineOf(control, "A2").mid(0, 3), (QStringList{"L145/65/16", "A2", "2"}));
}
