#include "detailing/project/clsPhaseQty.h"
#include "detailing/project/OpenProject.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "ReportFixture.h"
#include "TestSupport.h"

using namespace reporttest;

namespace {
class CostingReportTest : public ReportTest {
public:
    // L145/65/16 priced per metre, L175/65/16 per bar, the compound section unpriced.
    void pricedProject() {
        writePrices("Orlesk Price List - January 2027",
                    {{"L145/65/16", "12.50", "M"}, {"L175/65/16", "80.00", " "}});
        addAssembly("AS1", 3);
        const auto a1 = addBar("A1", "L145/65/16", 4);
        a1.setRevCode("B");
        a1.setRevised(at("01/12/2026 10:15:00"));
        const auto a2 = addBar("A2", "L145/65/16", 2);
        a2.setAssembly("AS1");
        addBar("C1", "L145/65/16x2", 1, {500, 5000, 0, 0, 0});
        addBar("B7", "L175/65/16", 10);
    }

    // Runs the report answering the discount question with the answers given.
    PrintControl& run(const QStringList& answers = {QString()}) {
        for (const QString& a : answers)
            m_prompts.answer(a);
        clsReports().repCosting(m_control);
        return m_control;
    }

    PrintControl m_control;
};
} // namespace

TEST_F(CostingReportTest, RecordingsOfTheFixtureProjects) {
    pricedProject();
    expectRecording(run({"10"}), "costing-unphased");

    newProject();
    OpenProject::setIsPhased(true);
    addPhase("P1");
    addPhase("P2");
    const auto a1 = addBar("A1", "L145/65/16", 0);
    a1.PhaseByRef("P1")->setQty(3);
    a1.PhaseByRef("P2")->setQty(1);
    Detailing().setSelectedPhases({"P2", ""});
    PrintControl phased;
    m_prompts.answer(QString());
    clsReports().repCosting(phased);
    expectRecording(phased, "costing-phased");
}

TEST_F(CostingReportTest, UnitRatesAndCostsFollowTheDiscount) {
    pricedProject();
    run({"12.5"});
    // A1: 4 bars of 6 m at 12.50 a metre, less 12.5 %.
    const double rate = 12.5 * 6.0 * 0.875;
    EXPECT_EQ(lineOf(m_control, "A1").mid(8),
              (QStringList{QString::number(rate, 'f', 2), QString::number(rate * 4, 'f', 2)}));
    // A2 in an assembly of 3: six times the bar's cost.
    EXPECT_EQ(lineOf(m_control, "A2").last(), QString::number(rate * 6, 'f', 2));
    // Unpriced: "   N/A" and "    N/A"; the quantity still totals.
    const QList<Shown> shown = shownTexts(m_control);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const Shown& s) { return s.text == "   N/A"; }));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const Shown& s) { return s.text == "    N/A"; }));
    EXPECT_EQ(lineOf(m_control, "L145/65/16x2 Totals").value(1), "1");
    EXPECT_EQ(lineOf(m_control, "L145/65/16x2 Totals").last(), "0.00");
    // The grand cost is the sum of the priced rows.
    const double expected = rate * 4 + rate * 6 + 80.0 * 0.875 * 10;
    EXPECT_EQ(lineOf(m_control, "Grand Totals").last(), QString::number(expected, 'f', 2));
    // The price list heads the report with the disclaimer below it.
    EXPECT_TRUE(textsOf(m_control).contains("Orlesk Price List - January 2027"));
}

TEST_F(CostingReportTest, TheDiscountQuestionAsksAgainAfterAnInvalidAnswer) {
    pricedProject();
    m_prompts.answer("abc").answer(1);
    run({"", "unused"});
    ASSERT_EQ(m_prompts.records().size(), 3);
    const auto& first = m_prompts.records()[0];
    EXPECT_EQ(first.kind, ScriptedPrompts::Kind::InputBox);
    EXPECT_EQ(first.text, "Enter your discount %age or select cancel if not applicable");
    EXPECT_EQ(first.title, "Detailing Costing Report");
    const auto& invalid = m_prompts.records()[1];
    EXPECT_EQ(invalid.kind, ScriptedPrompts::Kind::MsgBox);
    EXPECT_EQ(invalid.text, "Invalid Entry!\r\r- The discount %age you've entered is invalid!");
    EXPECT_EQ(invalid.title, "Cannot Proceed");
    EXPECT_EQ(invalid.buttons, 16);
    EXPECT_EQ(m_prompts.records()[2].kind, ScriptedPrompts::Kind::InputBox);
    EXPECT_EQ(m_prompts.pending(), 1);
    // The empty answer means no discount: the rate is the price.
    EXPECT_EQ(lineOf(m_control, "B7").value(6), "80.00");
}

// A damaged price list is said once a run, naming its records and the file,
// before the discount is asked; the items of those records print as not priced.
TEST_F(CostingReportTest, RecordsOfADamagedPriceListAreSaidOnceARun) {
    pricedProject();
    writePrices("Orlesk Price List - January 2027",
                {{"L145/65/16", "12.50", "M"}, {"L175/65/16", "      ", " "}, {"L200/65/16", "9.00", " "}});
    const QString path = m_program + "/PRICE.DAT";
    QByteArray bytes = testsupport::readAll(path);
    bytes.chop(20); // the last record ends inside its description
    testsupport::writeAll(path, bytes);
    const QString said = "The following records of the price list " + path +
                         " could not be read and have been ignored: -\r\r"
                         "Record 3 (L175/65/16): the price \"      \" is not a number\r"
                         "Record 4 (L200/65/16): cut short by the end of the file";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        m_prompts.clear();
        m_prompts.answer(vb::vbOK);
        this->run();
        ASSERT_EQ(m_prompts.records().size(), 2);
        const auto warning = m_prompts.records()[0];
        EXPECT_EQ(warning.kind, ScriptedPrompts::Kind::MsgBox);
        EXPECT_EQ(warning.text, said);
        EXPECT_EQ(warning.title, "Warning");
        EXPECT_EQ(warning.buttons, vb::vbExclamation | vb::vbOKOnly);
        EXPECT_EQ(m_prompts.records()[1].kind, ScriptedPrompts::Kind::InputBox);
        EXPECT_TRUE(lineOf(m_control, "B7").join('|').contains("N/A"));
        EXPECT_TRUE(lineOf(m_control, "A1").contains("75.00")); // the whole records still price
    }
}

// A price list the business saved from a desktop editor (a byte order mark,
// LF line ends, the blanks after each unit dropped) prices every item as the
// list it came from, with nothing to say.
TEST_F(CostingReportTest, APriceListSavedByADesktopEditorPricesEveryItemOnItsOwnLine) {
    pricedProject();
    const QString path = m_program + "/PRICE.DAT";
    QByteArray edited = "\xEF\xBB\xBF";
    for (const QByteArray& line : testsupport::readAll(path).split('\n'))
        if (!line.isEmpty()) edited += line.trimmed() + "\n";
    testsupport::writeAll(path, edited);
    run();
    ASSERT_EQ(m_prompts.records().size(), 1);
    EXPECT_EQ(m_prompts.records()[0].kind, ScriptedPrompts::Kind::InputBox);
    EXPECT_EQ(lineOf(m_control, "B7").value(6), "80.00");
    EXPECT_TRUE(lineOf(m_control, "A1").contains("75.00"));
    EXPECT_FALSE(lineOf(m_control, "A1").join('|').contains("N/A"));
}

TEST_F(CostingReportTest, CancelGivesNoDiscountAndANegativeOneRaisesTheRates) {
    pricedProject();
    m_prompts.cancel();
    clsReports().repCosting(m_control);
    EXPECT_EQ(lineOf(m_control, "B7").value(6), "80.00");
    PrintControl raised;
    m_prompts.answer("-10");
    clsReports().repCosting(raised);
    EXPECT_EQ(lineOf(raised, "B7").value(6), "88.00");
}

TEST_F(CostingReportTest, CostTotalsAreRoundedAtEveryAddition) {
    writePrices("Prices", {{"L175/65/16", "0.125", " "}});
    for (int i = 1; i <= 4; ++i)
        addBar(QStringLiteral("R%1").arg(i), "L175/65/16", 1);
    run();
    // 12.5 hundredths a row, rounded halves to even after each: 12, 24, 36, 48.
    EXPECT_EQ(lineOf(m_control, "L175/65/16 Totals").last(), "0.48");
    EXPECT_EQ(lineOf(m_control, "Grand Totals").last(), "0.48");
}

TEST_F(CostingReportTest, LaterReportsOfTheRunCarryPricesAndAMissingListFailsBeforeTheQuestion) {
    clsReports reports;
    clsReports::ReportMark mark;
    mark.FamilyCode = "SV";
    mark.SecRef = "L175/65/16";
    mark.Mark = "B7";
    mark.Length = 6000;
    mark.Qty = 1;
    std::vector<sReportItem> rows;
    reports.sReportItem_Add(rows, mark);
    EXPECT_EQ(rows.at(0).Price.toDouble(), 0.0); // no costing run yet

    EXPECT_ANY_THROW(run());
    EXPECT_TRUE(m_prompts.records().isEmpty());

    writePrices("Prices", {{"L175/65/16", "80.00", " "}});
    run();
    rows.clear();
    reports.sReportItem_Add(rows, mark);
    EXPECT_EQ(rows.at(0).Price.toDouble(), 80.0);
    mark.SecRef = "NOSUCH";
    reports.sReportItem_Add(rows, mark);
    EXPECT_EQ(rows.at(1).Price.toDouble(), -1.0);
}

TEST_F(CostingReportTest, AProjectWithoutMarksShowsTheBoxHeaderAndGrandTotalsOnly) {
    writePrices("Prices", {});
    run();
    EXPECT_EQ(lineOf(m_control, "Grand Totals"), (QStringList{"Grand Totals", "0.000", "0.00", "0.00"}));
    EXPECT_TRUE(textsOf(m_control).contains("Cost Total") || textsOf(m_control).contains("Cost"));
    EXPECT_FALSE(textsOf(m_control).contains("Selvac Totals"));
}

TEST_F(CostingReportTest, EveryTableStandsWithinTheMarginsOnA4AndLetter) {
    pricedProject();
    for (const bool phased : {false, true}) {
        if (phased) {
            OpenProject::setIsPhased(true);
            addPhase("P1");
            selvacbars::bars().Item(1).PhaseByRef("P1")->setQty(3);
            Detailing().setSelectedPhases({"P1", ""});
        }
        for (const int paper : {PrintControl::pprA4, PrintControl::pprLetter}) {
            SCOPED_TRACE(QStringLiteral("paper %1, phased %2").arg(paper).arg(phased).toStdString());
            PrintControl control;
            control.setPaperSize(paper);
            m_prompts.answer(QStringLiteral("10"));
            clsReports().repCosting(control);
            EXPECT_EQ(outsideMargins(control), QStringList());
        }
    }
}

// Phase references and assembly marks are typed freely: the table's own
// separators in them keep their cells, and the costs stay in their columns.
TEST_F(CostingReportTest, PhasesAndAssemblyMarksHoldingTableSeparatorsArePrintedWhole) {
    writePrices("Orlesk Price List - January 2027", {{"L145/65/16", "12.50", "M"}});
    OpenProject::setIsPhased(true);
    addPhase("P|1;");
    addAssembly("RF|N;2", 3);
    const auto a1 = addBar("A1", "L145/65/16", 0);
    a1.setAssembly("RF|N;2");
    a1.PhaseByRef("P|1;")->setQty(2);
    Detailing().setSelectedPhases({"P|1;", ""});
    run();
    const QStringList line = lineOf(m_control, "A1");
    ASSERT_GE(line.size(), 3);
    EXPECT_EQ(line.mid(0, 3), (QStringList{"L145/65/16", "A1", "P|1;"}));
    // Two bars of 6 m at 12.50 a metre, in an assembly of 3.
    EXPECT_EQ(line.last(), QString::number(12.5 * 6.0 * 6, 'f', 2));
    EXPECT_EQ(lineOf(m_control, "RF|N;2"), (QStringList{"RF|N;2", "3"}));
}

// Answers at the edges: what is taken prints the rate it gives; what is not
// is said, naming the discount, and asked again. A far discount once printed
// rates hundreds of digits long and a grand total wrapped round.
TEST_F(CostingReportTest, DiscountsAtTheEdgesAreTakenOrSaidAndAskedAgain) {
    const QString invalid = "Invalid Entry!\r\r- The discount %age you've entered is invalid!";
    const QString outside = "Invalid Entry!\r\r- The discount %age must lie between -100 and 100!";
    const struct {
        const char* answer;
        QString said; // empty when taken
        const char* b7Rate;
    } cases[] = {
        {"100", {}, "0.00"},
        {"-100", {}, "160.00"},
        {"-0", {}, "80.00"},
        {"1e-320", {}, "80.00"},
        {" 12 ", {}, "70.40"},
        {"+12", {}, "70.40"},
        {"100.01", outside, ""},
        {"-100.5", outside, ""},
        {"1e308", outside, ""},
        {"1e12", outside, ""},
        {"99999999999999999999", outside, ""},
        {"1e999", invalid, ""},
        {"nan", invalid, ""},
        {"inf", invalid, ""},
        {"1,5", invalid, ""},
        {"1.5.2", invalid, ""},
        {"0x10", invalid, ""},
        {"12mm", invalid, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        newProject();
        pricedProject();
        m_prompts.clear();
        PrintControl control;
        m_prompts.answer(QString::fromLatin1(c.answer));
        if (!c.said.isEmpty()) m_prompts.answer(vb::vbOK).answer(QStringLiteral("10"));
        clsReports().repCosting(control);
        if (c.said.isEmpty()) {
            EXPECT_EQ(m_prompts.records().size(), 1);
            EXPECT_EQ(lineOf(control, "B7").value(6), c.b7Rate);
        } else {
            ASSERT_EQ(m_prompts.records().size(), 3);
            EXPECT_EQ(m_prompts.records()[1].text, c.said);
            EXPECT_EQ(m_prompts.records()[1].title, "Cannot Proceed");
            EXPECT_EQ(lineOf(control, "B7").value(6), "72.00");
        }
        EXPECT_EQ(m_prompts.pending(), 0);
    }
}
