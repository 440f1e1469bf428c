// Reports of many pages: every page numbered out of the right count, every
// page that goes on with a table starts with its caption row, no line of a
// mark split from the others at a page break, no row lost or printed twice,
// and the totals on the last page.
#include "../eavesbeam/EavesBeamTestBars.h"
#include "../torvane/TorvaneTestBars.h"
#include "detailing/project/clsPhaseQty.h"
#include "detailing/project/clsProject.h"
#include "platform/print/PrintFonts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "ReportFixture.h"

#include <algorithm>
#include <QMap>
#include <QRegularExpression>

using namespace reporttest;

namespace {
class LongReportsTest : public FamilyReportTest {
protected:
    // Bars S0 .. S(n-1) over two sections; every third in an assembly (a
    // second line under the mark), every fifth revised since its export.
    static void selvacBars(int n) {
        addAssembly("AS1", 3);
        for (int i = 0; i < n; ++i) {
            const auto b = addBar(QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')),
                                  i < n / 2 ? "L145/65/16" : "L175/65/16", 2);
            if (i % 3 == 0) b.setAssembly("AS1");
            if (i % 5 == 0) {
                b.setRevCode("B");
                b.setRevised(at("01/12/2026 10:15:00"));
                b.setExtCode("A");
                b.setExtracted(at("20/11/2026 08:00:00"));
            }
        }
    }

    static void phases(int n) {
        OpenProject::setIsPhased(true);
        QStringList selected;
        for (int p = 1; p <= n; ++p) {
            addPhase(QStringLiteral("P%1").arg(p));
            selected << QStringLiteral("P%1").arg(p);
        }
        Detailing().setSelectedPhases(selected << QString());
    }

    static QStringList texts(const QList<Shown>& line) {
        QStringList out;
        for (const Shown& s : line)
            if (!s.text.trimmed().isEmpty()) out << s.text.trimmed();
        return out;
    }

    // The texts of the highest line a page shows below its running header.
    static QList<Shown> topLine(const PrintControl& c, int page) {
        QList<Shown> on;
        for (const Shown& s : shownTexts(c))
            if (s.page == page && s.top > c.MarginTop() - 1 && !s.text.trimmed().isEmpty()) on << s;
        double top = 1e9;
        for (const Shown& s : on)
            top = qMin(top, s.top);
        QList<Shown> line;
        for (const Shown& s : on)
            if (qAbs(s.top - top) < 1) line << s;
        std::sort(line.begin(), line.end(), [](const Shown& a, const Shown& b) { return a.x < b.x; });
        return line;
    }

    // Pages after the first that start with a line that is neither a caption
    // row (all bold) nor a mark's own heading ("Mark:", "Bar Mark:").
    static QStringList pagesStartingMidTable(const PrintControl& c) {
        QStringList out;
        for (int p = 2; p <= c.PageCount(); ++p) {
            const QList<Shown> line = topLine(c, p);
            const bool caption = !line.isEmpty() && std::all_of(line.begin(), line.end(),
                                                                [](const Shown& s) { return s.font.bold; });
            const bool heading = !line.isEmpty() && line.first().text.contains(QStringLiteral("Mark:"));
            if (!caption && !heading) out << QStringLiteral("page %1: %2").arg(p).arg(texts(line).join(u' '));
        }
        return out;
    }

    // "Page p of n" once on every page, n the page count.
    static void expectPageNumbers(const PrintControl& c) {
        const QList<Shown> shown = shownTexts(c);
        for (int p = 1; p <= c.PageCount(); ++p) {
            QStringList numbers;
            for (const Shown& s : shown)
                if (s.page == p && s.text.startsWith(QStringLiteral("Page "))) numbers << s.text;
            EXPECT_EQ(numbers, QStringList{QStringLiteral("Page %1 of %2").arg(p).arg(c.PageCount())});
        }
    }

    // How often each text is shown.
    static QMap<QString, int> counts(const PrintControl& c) {
        QMap<QString, int> out;
        for (const Shown& s : shownTexts(c))
            ++out[s.text.trimmed()];
        return out;
    }
};
} // namespace

TEST_F(LongReportsTest, ListingsGoOnUnderTheirCaptionRowWithEveryMarkWholeOnOnePage) {
    // Project sizes that bring each kind of line to each place on a page's foot.
    writePrices("Orlesk Price List - January 2027",
                {{"L145/65/16", "12.50", "M"}, {"L175/65/16", "80.00", " "}});
    // In each mode: standard, in-house, phased (two phases, so two rows a bar).
    for (const int mode : {0, 1, 2}) {
        for (int n = 40; n <= 90; n += 5) {
            newProject();
            setInHouse(mode == 1);
            if (mode == 2) phases(2);
            selvacBars(n);
            if (mode == 2)
                for (int i = 0; i < n; ++i)
                    for (const char* p : {"P1", "P2"})
                        selvacbars::bars().Item(i + 1).PhaseByRef(p)->setQty(1);
            for (const char* report : {"repSummary", "repCosting"}) {
                SCOPED_TRACE(
                    QStringLiteral("%1 of %2 bars, mode %3").arg(report).arg(n).arg(mode).toStdString());
                PrintControl c;
                if (QLatin1String(report) == "repCosting") m_prompts.answer(QString());
                ReportRegistry::instance().run(report, c);
                ASSERT_GT(c.PageCount(), 1);
                EXPECT_EQ(pagesStartingMidTable(c).join(u'\n').toStdString(), "");
                expectPageNumbers(c);
                const QMap<QString, int> shown = counts(c);
                const int rowsPerBar = mode == 2 ? 2 : 1;
                for (int i = 0; i < n; ++i)
                    EXPECT_EQ(shown.value(QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'))), rowsPerBar)
                        << i;
                // The assembly under each of its bars, once.
                EXPECT_EQ(shown.value("AS1"), rowsPerBar * ((n + 2) / 3));
                for (const Shown& s : shownTexts(c))
                    EXPECT_LT(s.top, c.PageHeight() - c.MarginBottom()) << s.text;
                // The grand total on the last page (in-house its caption wraps in its narrow column).
                bool grandOnLast = false;
                for (const Shown& s : shownTexts(c))
                    grandOnLast = grandOnLast || (s.text.startsWith("Grand") && s.page == c.PageCount());
                EXPECT_TRUE(grandOnLast);
            }
        }
    }
}

TEST_F(LongReportsTest, DetailedReportsGoOnUnderTheCaptionRowOfTheTableThePageContinues) {
    // A Torvane bar, an eaves beam and a Selvac bar with many holes, in
    // projects of enough phases that their phase tables run over a page.
    for (int n = 20; n <= 44; n += 3) {
        newProject();
        phases(n);
        torvanebars::addNewBar(Project(),
                               {.mark = QStringLiteral("T1"), .Qty = qint16(3), .Datum_1t2 = 6000});
        eavesbeambars::addNewBeam(Project(), {.Mark = QStringLiteral("E1"), .Qty = qint16(4), .Span = 6010});
        const auto bar = addBar("S1", "L145/65/16", 2);
        for (int h = 0; h < 2 * n; ++h)
            bar.addHole({.Position = 0,
                         .Datum = 2,
                         .LeftOrRight = 1,
                         .Dimension = 50 + 50 * h,
                         .HoleType = 0,
                         .HQFCode = QStringLiteral("14")});
        Detailing().setAllDetailedMarks(true);
        for (const char* report : {"repDetailing_TV", "repDetailing_EB", "repDetailing_SV"}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 phases").arg(report).arg(n).toStdString());
            PrintControl c;
            c.setOrientation(PrintControl::orLandscape);
            ReportRegistry::instance().run(report, c);
            ASSERT_GT(c.PageCount(), 1);
            EXPECT_EQ(pagesStartingMidTable(c).join(u'\n').toStdString(), "");
            expectPageNumbers(c);
            const QMap<QString, int> shown = counts(c);
            for (int p = 1; p <= n; ++p)
                EXPECT_EQ(shown.value(QStringLiteral("P%1").arg(p)), 1) << p;
            if (QLatin1String(report) == "repDetailing_SV") {
                EXPECT_EQ(shown.value("Single hole"), 2 * n);
            }
            for (const Shown& s : shownTexts(c))
                EXPECT_LT(s.top, c.PageHeight() - c.MarginBottom()) << s.text;
        }
    }
}

TEST_F(LongReportsTest, DetailedReportsKeepWithinTheMarginsOnEveryPageSetUp) {
    // Laid out for landscape, they are printed on whatever page the user sets up.
    OpenProject::setIsPhased(false);
    torvanebars::addNewBar(Project(), {.mark = QStringLiteral("T1"), .Qty = qint16(3), .Datum_1t2 = 6000})
        .setRevCode("C");
    eavesbeambars::addNewBeam(Project(), {.Mark = QStringLiteral("E1"), .Qty = qint16(4), .Span = 6010});
    addAssembly("AS1", 3);
    const auto bar = addBar("S1", "L145/65/16", 2);
    bar.setAssembly("AS1");
    bar.setRevCode("B");
    bar.setRevised(at("01/12/2026 10:15:00"));
    Detailing().setAllDetailedMarks(true);
    for (const int paper : {PrintControl::pprA4, PrintControl::pprLetter})
        for (const int orientation : {PrintControl::orLandscape, PrintControl::orPortrait})
            for (const char* report : {"repDetailing_TV", "repDetailing_EB", "repDetailing_SV"}) {
                SCOPED_TRACE(QStringLiteral("%1, paper %2, orientation %3")
                                 .arg(report)
                                 .arg(paper)
                                 .arg(orientation)
                                 .toStdString());
                PrintControl c;
                c.setPaperSize(paper);
                c.setOrientation(orientation);
                ReportRegistry::instance().run(report, c);
                EXPECT_EQ(outsideMargins(c).join(u'\n').toStdString(), "");
                // The header table still says what it says.
                const QString all = textsOf(c).join(u' ');
                EXPECT_TRUE(all.contains("Revision:")) << all;
            }
}

TEST_F(LongReportsTest, TotalsOfALargeProjectStandApartInTheirColumns) {
    // Over 200,000 m and 1,000,000 kg: the totals are wider than their columns,
    // and drawn at their size the linear metres ran into the weight.
    OpenProject::setIsPhased(false);
    writePrices("Prices", {});
    for (int i = 0; i < 100; ++i) {
        torvanebars::addNewBar(Project(), {.mark = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')),
                                           .Qty = qint16(300),
                                           .SecRange = QStringLiteral("Zed"),
                                           .SecRef = QStringLiteral("Z235/16"),
                                           .Datum_1t2 = 9000});
    }
    for (const char* report : {"repSummary", "repCosting"}) {
        SCOPED_TRACE(report);
        m_prompts.answer(QString());
        PrintControl c;
        ReportRegistry::instance().run(report, c);
        for (const char* caption : {"Z235/16 Totals", "Torvane Totals", "Grand Totals"}) {
            QList<Shown> line;
            const QList<Shown> all = shownTexts(c);
            const auto at = std::find_if(all.begin(), all.end(), [&](const Shown& s) {
                return s.text.trimmed() == QLatin1String(caption);
            });
            ASSERT_NE(at, all.end()) << caption;
            // A text set smaller stands a little lower in the same row.
            for (const Shown& t : all)
                if (t.page == at->page && qAbs(t.top - at->top) < 120 && !t.text.trimmed().isEmpty())
                    line << t;
            std::sort(line.begin(), line.end(), [](const Shown& a, const Shown& b) { return a.x < b.x; });
            QStringList texts;
            for (const Shown& s : line)
                texts << s.text.trimmed();
            EXPECT_TRUE(texts.contains("30000") && texts.contains("269700.000")) << texts.join(u'|');
            EXPECT_TRUE(texts.filter(QRegularExpression("^1[0-9]{6}\\.[0-9]{2}$")).size() == 1)
                << texts.join(u'|');
            for (qsizetype i = 0; i + 1 < line.size(); ++i)
                EXPECT_LT(line[i].x + PrintFonts::width(line[i].font, line[i].text), line[i + 1].x)
                    << caption << ": " << line[i].text << " runs into " << line[i + 1].text;
        }
    }
}

TEST_F(LongReportsTest, TheLongestTextsTheFieldsTakeStandApartWithinThePage) {
    // Client, job and project details with words no blank breaks, a telephone
    // number too long for its stop, 15-character assembly marks beside the
    // star cells, a phase reference of 20 letters.
    setClient({QString(120, u'W'),
               QStringLiteral("Unit 4, Mill Lane Industrial Estate, Long Road, Somewhere"), QString(70, u'M'),
               QString(), QString(), QStringLiteral("+44 (0)1632 960111 extension 4455 switchboard"),
               QStringLiteral("+44 (0)1632 960112"),
               QStringLiteral("purchasing@northfieldsteelframes.example.co.uk")});
    Haldor().setJobNumber(QString(40, u'9'));
    Haldor().setJobDescription(QString(90, u'D'));
    writePrices(QString(59, u'P'), {{"L145/65/16", "99.99", "M"}});
    // Where two texts of a page overlap: "page n: first / second".
    const auto overlaps = [](const PrintControl& c) {
        QStringList out;
        for (int p = 1; p <= c.PageCount(); ++p) {
            QList<PrintOp> ops;
            for (const PrintOp& op : c.page(p).ops)
                if (op.kind == PrintOp::Kind::Text && !op.text.trimmed().isEmpty()) ops << op;
            for (qsizetype i = 0; i < ops.size(); ++i)
                for (qsizetype j = i + 1; j < ops.size(); ++j) {
                    const auto box = [&](const PrintOp& op) {
                        const QFontMetricsF& m = PrintFonts::metrics(c.fonts().at(op.font));
                        return QRectF(op.x1, op.y1 - m.ascent(), op.x2, m.ascent() + m.descent())
                            .adjusted(1, 1, -1, -1);
                    };
                    if (box(ops[i]).intersects(box(ops[j])))
                        out << QStringLiteral("page %1: %2 / %3").arg(p).arg(ops[i].text, ops[j].text);
                }
        }
        return out;
    };
    for (const bool phased : {false, true}) {
        newProject();
        OpenProject::setProjectName(QString(30, u'W'));
        OpenProject::setContractNo(QString(12, u'W'));
        const QString phase(20, u'P');
        if (phased) {
            OpenProject::setIsPhased(true);
            addPhase(phase);
            Detailing().setSelectedPhases({phase, QString()});
        }
        addAssembly(QString(15, u'W'), 999);
        for (int i = 0; i < 6; ++i) {
            const auto b = addBar(QStringLiteral("WWWWW%1").arg(i), "L145/65/16", 999);
            if (phased) b.PhaseByRef(phase)->setQty(999);
            b.setAssembly(QString(15, u'W'));
            b.setRevCode("WWW");
            b.setRevised(at("01/12/2026 10:15:00"));
            b.setExtCode("WWW");
            b.setExtracted(at("20/11/2026 08:00:00"));
        }
        Detailing().setAllDetailedMarks(true);
        for (const int paper : {PrintControl::pprA4, PrintControl::pprLetter})
            for (const char* report : {"repSummary", "repCosting", "repDetailing_SV"}) {
                SCOPED_TRACE(QStringLiteral("%1, paper %2, %3")
                                 .arg(report)
                                 .arg(paper)
                                 .arg(phased ? "phased" : "unphased")
                                 .toStdString());
                PrintControl c;
                c.setPaperSize(paper);
                if (QLatin1String(report) == "repCosting") m_prompts.answer(QString());
                ReportRegistry::instance().run(report, c);
                EXPECT_EQ(outsideMargins(c).join(u'\n').toStdString(), "");
                EXPECT_EQ(overlaps(c).join(u'\n').toStdString(), "");
            }
    }
}
