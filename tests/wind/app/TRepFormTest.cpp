// The print form of the site report laid out on the print control: its bands, the
// pane's runs and tab stops, pages and footers, wrapping.
#include "wind/app/TRepForm.h"

#include "DesktopPalettes.h"
#include "platform/print/PrintControl.h"
#include "platform/print/PrintFonts.h"
#include "platform/rtf/RtfWriter.h"
#include "RecordingWindEngine.h"
#include "wind/app/SiteReport.h"
#include "wind/app/tRichEditEx.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <QImage>
#include <QTextDocument>

namespace {
constexpr double kMargin = 20 * 1440 / 25.4;

struct Printed {
    PrintControl c;
    explicit Printed(const QTextDocument* data, const QString& title = "Yard north") {
        TRepForm form;
        form.repTitle = "Galern2_2 : Version 3.1 - Design wind speeds to EN 1991-1-4";
        form.ID = "SV123456";
        form.Title = title;
        form.footID = "SV123456";
        form.printedAt = QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7));
        form.setData(data);
        form.Print(c);
    }
    QList<PrintOp> texts(int page) const {
        QList<PrintOp> out;
        for (const PrintOp& op : c.page(page).ops)
            if (op.kind == PrintOp::Kind::Text) out << op;
        return out;
    }
    const PrintOp* find(int page, const QString& text) const {
        for (const PrintOp& op : c.page(page).ops)
            if (op.kind == PrintOp::Kind::Text && op.text == text) return &op;
        return nullptr;
    }
    const PrintFontSpec& font(const PrintOp& op) const { return c.fonts()[op.font]; }
    double footerBaseline(int page) const {
        const PrintOp* footer = find(page, QStringLiteral("Page %1").arg(page));
        return footer ? footer->y1 : -1;
    }
};
} // namespace

TEST(TRepForm, BandsRunsAndTabStops) {
    tRichEditEx pane;
    pane.SetReportTabs({85, 117});
    pane.setLinePointSize(10);
    pane.AddLine("\\BProvenance");
    pane.setLinePointSize(8);
    pane.AddLine("Site\\T\\C$0000FF\\I2.50\\I\\C       \\T\\S\\U\\N{Courier New}x");
    Printed p(pane.document());

    ASSERT_EQ(p.c.PageCount(), 1);
    EXPECT_EQ(p.c.PaperSize(), PrintControl::pprA4);
    EXPECT_EQ(p.c.Orientation(), PrintControl::orPortrait);
    EXPECT_NEAR(p.c.MarginLeft(), kMargin, 0.01);
    EXPECT_NEAR(p.c.MarginBottom(), kMargin, 0.01);

    const PrintOp* title = p.find(1, "Galern2_2 : Version 3.1 - Design wind speeds to EN 1991-1-4");
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->x1, kMargin, 0.01);
    EXPECT_EQ(p.font(*title), (PrintFontSpec{"Arial", 12, true, true, false, false}));

    // The rule along the top of the detail band, margin to margin, below the title.
    const auto rule = std::find_if(p.c.page(1).ops.begin(), p.c.page(1).ops.end(),
                                   [](const PrintOp& op) { return op.kind == PrintOp::Kind::Line; });
    ASSERT_NE(rule, p.c.page(1).ops.end());
    EXPECT_NEAR(rule->x1, kMargin, 0.01);
    EXPECT_NEAR(rule->x2, p.c.PageWidth() - kMargin, 0.01);
    EXPECT_GT(rule->y1, title->y1);
    const PrintOp* id = p.find(1, "SV123456");
    const PrintOp* siteTitle = p.find(1, "Yard north");
    ASSERT_TRUE(id && siteTitle);
    EXPECT_EQ(p.font(*id), (PrintFontSpec{"Arial", 10, true, false, false, false}));
    EXPECT_EQ(p.font(*siteTitle), p.font(*id));
    EXPECT_GT(id->y1, rule->y1);
    EXPECT_DOUBLE_EQ(siteTitle->y1, id->y1);
    EXPECT_GT(siteTitle->x1, id->x1 + id->x2);

    // The pane's runs keep their fonts and colours; tab stops count from the margin.
    const PrintOp* heading = p.find(1, "Provenance");
    ASSERT_TRUE(heading);
    EXPECT_GT(heading->y1, id->y1);
    EXPECT_NEAR(heading->x1, kMargin, 0.01);
    EXPECT_TRUE(p.font(*heading).bold);
    EXPECT_EQ(p.font(*heading).size, 10);
    const PrintOp* site = p.find(1, "Site");
    const PrintOp* value = p.find(1, "2.50");
    const PrintOp* last = p.find(1, "x");
    ASSERT_TRUE(site && value && last);
    EXPECT_GT(site->y1, heading->y1);
    EXPECT_EQ(p.font(*site), (PrintFontSpec{"Arial", 8, false, false, false, false}));
    EXPECT_NEAR(value->x1, kMargin + 85 * 20, 0.01);
    EXPECT_DOUBLE_EQ(value->y1, site->y1);
    EXPECT_EQ(value->pen, qRgb(255, 0, 0));
    EXPECT_TRUE(p.font(*value).italic);
    EXPECT_NEAR(last->x1, kMargin + 117 * 20, 0.01);
    EXPECT_EQ(p.font(*last), (PrintFontSpec{"Courier New", 8, false, false, true, true}));
    EXPECT_EQ(last->pen, qRgb(0, 0, 0));

    // The footer: site at the left, date and time centred, page number at the right.
    const PrintOp* page = p.find(1, "Page 1");
    const PrintOp* when = p.find(1, TRepForm::footerTime(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7))));
    ASSERT_TRUE(page && when);
    EXPECT_TRUE(TRepForm::footerTime(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7))).endsWith("09:05:07"));
    EXPECT_NEAR(page->x1 + page->x2, p.c.PageWidth() - kMargin, 0.01);
    EXPECT_NEAR(when->x1 + when->x2 / 2, p.c.PageWidth() / 2, 0.01);
    EXPECT_DOUBLE_EQ(when->y1, page->y1);
    EXPECT_LT(page->y1, p.c.PageHeight() - kMargin);
    EXPECT_EQ(p.font(*page), (PrintFontSpec{"Arial", 10, false, false, false, false}));
    int sites = 0;
    for (const PrintOp& op : p.texts(1))
        if (op.text == "SV123456") {
            ++sites;
            if (op.y1 == page->y1) {
                EXPECT_NEAR(op.x1, kMargin, 0.01);
            }
        }
    EXPECT_EQ(sites, 2);
}

TEST(TRepForm, PrintedEvenWhenEmpty) {
    for (const bool withPane : {false, true}) {
        QTextDocument empty;
        Printed p(withPane ? &empty : nullptr);
        ASSERT_EQ(p.c.PageCount(), 1);
        EXPECT_TRUE(p.find(1, "Yard north"));
        EXPECT_TRUE(p.find(1, "Page 1"));
        EXPECT_FALSE(p.c.IsDocOpen());
    }
}

TEST(TRepForm, TheTextFlowsOverThePagesAboveTheFooter) {
    tRichEditEx pane;
    pane.SetReportTabs({85});
    const int lines = 400;
    for (int i = 1; i <= lines; ++i)
        pane.AddLine(QStringLiteral("Line %1\\T\\B%2").arg(i).arg(i * 2));
    Printed p(pane.document());
    ASSERT_GE(p.c.PageCount(), 4);

    int next = 1;
    for (int page = 1; page <= p.c.PageCount(); ++page) {
        // The title band and the detail band's head only once; a footer on every page.
        EXPECT_EQ(p.find(page, "Yard north") != nullptr, page == 1) << page;
        const double footer = p.footerBaseline(page);
        ASSERT_GT(footer, 0) << page;
        for (const PrintOp& op : p.texts(page)) {
            if (!op.text.startsWith("Line ")) continue;
            // Each line once, in order, every one above the footer and below the top margin.
            EXPECT_EQ(op.text, QStringLiteral("Line %1").arg(next)) << page;
            EXPECT_LT(op.y1, footer - PrintFonts::metrics(PrintFontSpec{"Arial", 10}).ascent());
            EXPECT_GT(op.y1 - PrintFonts::metrics(PrintFontSpec{"Arial", 8}).ascent(), kMargin - 0.01);
            ++next;
        }
    }
    EXPECT_EQ(next, lines + 1);
    EXPECT_TRUE(p.find(p.c.PageCount(), QStringLiteral("Page %1").arg(p.c.PageCount())));
}

TEST(TRepForm, ALineWiderThanThePageWrapsAtABlank) {
    tRichEditEx pane;
    QString list = "Heights (m):";
    for (int i = 0; i < 60; ++i)
        list += QStringLiteral(" %1.5,").arg(i);
    const QString longWord(400, QLatin1Char('W'));
    pane.AddPlainLine(list);
    pane.AddPlainLine(longWord);
    Printed p(pane.document());
    const double right = p.c.PageWidth() - kMargin;
    QString printed;
    double lastY = 0;
    int rows = 0;
    for (const PrintOp& op : p.texts(1)) {
        if (p.font(op).size != 8) continue; // the bands
        EXPECT_LE(op.x1 + op.x2, right + 1) << op.text.toStdString();
        if (op.y1 != lastY) ++rows;
        lastY = op.y1;
        printed += op.text;
    }
    EXPECT_GE(rows, 4);
    // Nothing lost but the blanks where a line was broken.
    QString expected = list + longWord;
    expected.remove(' ');
    printed.remove(' ');
    EXPECT_EQ(printed.toStdString(), expected.toStdString());
}

// The site title may run to 255 characters: in the band above the report it wraps within
// the page, and the report starts below its last line.
TEST(TRepForm, ALongSiteTitleWrapsInTheBandAboveTheReport) {
    QString words;
    while (words.size() < 250)
        words += QStringLiteral("Warehouse ");
    const QString titles[] = {words.left(255), QString(255, QLatin1Char('M'))};
    for (const QString& title : titles) {
        tRichEditEx pane;
        pane.setLinePointSize(8);
        pane.AddLine("First line");
        Printed p(pane.document(), title);
        const double right = p.c.PageWidth() - kMargin;
        const PrintOp* id = p.find(1, "SV123456");
        const PrintOp* first = p.find(1, "First line");
        ASSERT_TRUE(id && first);
        QString printed;
        double lastBaseline = 0;
        int lines = 0;
        for (const PrintOp& op : p.texts(1)) {
            if (p.font(op).size != 10 || op.y1 < id->y1 || op.y1 >= first->y1 || op.text == "SV123456")
                continue;
            EXPECT_LE(op.x1 + op.x2, right + 1) << op.text.toStdString();
            EXPECT_GT(op.x1, id->x1 + id->x2);
            printed += op.text;
            lastBaseline = std::max(lastBaseline, op.y1);
            ++lines;
        }
        EXPECT_GE(lines, 2);
        QString expected = title;
        expected.remove(' ');
        printed.remove(' ');
        EXPECT_EQ(printed.toStdString(), expected.toStdString());
        EXPECT_GT(first->y1, lastBaseline + 5 * 20); // a line of the report's 8 points below
    }
}

namespace {
// The report's lines as the main window's pane takes them, groups and headings included.
struct PaneLines : ReportSink {
    tRichEditEx& pane;
    explicit PaneLines(tRichEditEx& p) : pane(p) {}
    void setPointSize(int points) override { pane.setLinePointSize(points); }
    void setTabs(const QList<double>& points) override { pane.SetReportTabs(points); }
    void addLine(const QString& markup) override { pane.AddLine(markup); }
    void addPlainLine(const QString& text) override { pane.AddPlainLine(text); }
    void status(const QString&) override {}
    void beginGroup(bool keepWithNext) override { pane.beginGroup(keepWithNext); }
    void setHeading(bool on) override { pane.setHeadingLines(on); }
};

// The text runs of a page's report lines in reading order, the bands and footer left out.
QStringList reportTexts(const PrintControl& c, int page) {
    double footer = 1e9;
    for (const PrintOp& op : c.page(page).ops) {
        if (op.kind == PrintOp::Kind::Text && op.text == QStringLiteral("Page %1").arg(page)) footer = op.y1;
    }
    const QStringList bands{"Galern2_2 : Version 3.1 - Design wind speeds to EN 1991-1-4", "SV123456",
                            "Yard north"};
    QList<PrintOp> ops;
    for (const PrintOp& op : c.page(page).ops) {
        if (op.kind == PrintOp::Kind::Text && op.y1 < footer - 1 && !bands.contains(op.text)) ops << op;
    }
    std::stable_sort(ops.begin(), ops.end(), [](const PrintOp& a, const PrintOp& b) {
        return a.y1 < b.y1 - 0.01 || (std::abs(a.y1 - b.y1) <= 0.01 && a.x1 < b.x1);
    });
    QStringList texts;
    for (const PrintOp& op : ops)
        texts << op.text;
    return texts;
}
} // namespace

// A table longer than a page prints its heading lines again at the top of each page it
// continues on; its rows each once, in order.
TEST(TRepForm, ATableRunningOverAPageRepeatsItsHeading) {
    tRichEditEx pane;
    pane.SetReportTabs({85});
    pane.beginGroup(false);
    pane.AddLine("\\BStandard");
    pane.setHeadingLines(true);
    pane.AddLine("Height\\TSpeed");
    pane.AddLine("(m)\\T(m/s)");
    pane.setHeadingLines(false);
    const int rows = 150;
    for (int i = 1; i <= rows; ++i)
        pane.AddLine(QStringLiteral("Row %1\\T%2").arg(i).arg(i * 2));
    Printed p(pane.document());
    ASSERT_GE(p.c.PageCount(), 3);
    int next = 1;
    for (int page = 1; page <= p.c.PageCount(); ++page) {
        const QStringList texts = reportTexts(p.c, page);
        ASSERT_GE(texts.size(), 6) << page;
        const int first = page == 1 ? 1 : 0; // the block's title on the first page
        EXPECT_EQ(texts.mid(first, 4), QStringList({"Height", "Speed", "(m)", "(m/s)"})) << page;
        for (const QString& text : texts)
            if (text.startsWith("Row ")) {
                EXPECT_EQ(text, QStringLiteral("Row %1").arg(next++)) << page;
            }
    }
    EXPECT_EQ(next, rows + 1);
}

// The hybrid block of a report of many heights: each height's rows stay on the page of
// their heading, so no page starts in the middle of a height ("a = 50.0m, Ca").
TEST(TRepForm, EachHeightOfAReportStaysOnOnePage) {
    RecordingWindEngine engine;
    tRichEditEx pane;
    PaneLines sink(pane);
    QList<float> heights;
    for (int h = 1; h <= 40; ++h)
        heights << float(h * 5);
    SiteReport::Choices choices;
    choices.Standard = false;
    choices.Hybrid = true;
    choices.QA = true;
    SiteReport(engine, sink, heights, {5, 20, 50}, choices, "1.0.0",
               QDateTime(QDate(2026, 1, 5), QTime(9, 0)))
        .write();
    Printed p(pane.document());
    ASSERT_GE(p.c.PageCount(), 4);
    int groups = 0;
    for (int page = 1; page <= p.c.PageCount(); ++page) {
        const QStringList texts = reportTexts(p.c, page);
        ASSERT_FALSE(texts.isEmpty()) << page;
        if (page > 1) {
            EXPECT_TRUE(texts.first().startsWith("Height above ground = ")) << texts.first().toStdString();
        }
        // Every height on the page has its three diagonals' rows on it.
        int diagonals = -1;
        for (const QString& text : texts) {
            if (text.startsWith("Height above ground = ")) {
                if (diagonals >= 0) {
                    EXPECT_EQ(diagonals, 3) << page;
                }
                diagonals = 0;
                ++groups;
            } else if (text == "Ca") {
                ++diagonals;
            }
        }
        if (diagonals >= 0) {
            EXPECT_EQ(diagonals, 3) << page;
        }
    }
    EXPECT_EQ(groups, 40);
}

// Under a dark desktop the pane shows its text in the desktop's light colour,
// yet the printed page and the saved report get it black, as on any desktop;
// a red value stays red everywhere.
TEST(TRepForm, ADarkDesktopsLightTextNeverGoesOnThePage) {
    desktoppalettes::Scoped dark(desktoppalettes::dark());
    tRichEditEx pane;
    pane.AddLine("Site\\T\\C$0000FF2.50\\C       \\Tmetres");
    pane.AddPlainLine("Shown as it stands");
    Printed p(pane.document());
    for (const char* text : {"Site", "metres", "Shown as it stands"}) {
        const PrintOp* op = p.find(1, text);
        ASSERT_TRUE(op) << text;
        EXPECT_EQ(op->pen, qRgb(0, 0, 0)) << text;
    }
    const PrintOp* value = p.find(1, "2.50");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->pen, qRgb(255, 0, 0));

    const QByteArray saved = rtf::fromDocument(*pane.document());
    EXPECT_TRUE(saved.contains("{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"))
        << saved.data();

    pane.resize(400, 120);
    pane.show();
    const QImage shown = pane.viewport()->grab().toImage();
    int light = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            light += c.red() > 180 && c.green() > 180 && c.blue() > 180 ? 1 : 0;
        }
    EXPECT_GT(light, 20) << "the pane's text is not in the desktop's light colour";
}
