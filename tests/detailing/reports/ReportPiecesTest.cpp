// The shared pieces of the reports: page frame, column formats, rows, order, symbols.
#include "detailing/project/clsPhaseQty.h"
#include "detailing/project/OpenProject.h"
#include "OrderTables.h"
#include "ReportFixture.h"
#include "TestSupport.h"

#include <QImage>
#include <QMap>
#include <QTemporaryDir>

using namespace reporttest;

namespace {
// Adds a print control and a reports object to the fixture. Tests draw a page with frame() and
// then inspect the recorded texts and drawing operations rather than any printed output.
class ReportPiecesTest : public ReportTest {
public:
    // Settings such as the company, client or job must be in place before this call, since the
    // page is drawn here. Tests that loop over cases call KillDoc after each one, before the next
    // document starts on the same control.
    PrintControl& frame(const QString& title = "Summary Report") {
        m_control.StartDoc();
        m_reports.setActiveVSView(&m_control);
        m_reports.StartReportPage(m_control, title);
        return m_control;
    }

    // Counts which of the two firm names are on the page, not how often each occurs. A result of 1
    // together with the expected name therefore also rules out the other firm.
    int lettersheadRows() {
        const QStringList texts = textsOf(m_control);
        int n = 0;
        for (const char* t : {"Orlesk Building Products", "Orlesk B.V."})
            n += texts.contains(QString::fromLatin1(t));
        return n;
    }

    PrintControl m_control;
    clsReports m_reports;
};

// Fills just the four fields the sort test orders by; the rest keep their defaults.
sReportItem row(const QString& family, const QString& secRef, const QString& mark,
                const QString& phase = {}) {
    sReportItem r;
    r.FamilyCode = family;
    r.SecRef = secRef;
    r.Mark = mark;
    r.PhaseRef = phase;
    return r;
}
} // namespace

TEST_F(ReportPiecesTest, LetterheadByExactCompanyCode) {
    const struct {
        const char* code;
        const char* firm;
    } cases[] = {{"Q", "Orlesk Building Products"},
                 {"Z", "Orlesk Building Products"},
                 {"H", "Orlesk B.V."},
                 {"q", nullptr},
                 {"h", nullptr},
                 {"X", nullptr}};
    // The code is matched by letter case as well: "H" brings up a firm, while "h" is treated like
    // the unknown "X" and leaves the letterhead out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        setCompany(c.code);
        frame();
        EXPECT_EQ(lettersheadRows(), c.firm ? 1 : 0);
        if (c.firm) {
            EXPECT_TRUE(textsOf(m_control).contains(c.firm));
        }
        // Job table and title bar whatever the code.
        EXPECT_TRUE(textsOf(m_control).contains("Job No.:"));
        EXPECT_TRUE(textsOf(m_control).contains("Orlesk Detailing - Summary Report"));
        m_control.KillDoc();
    }
}

// Outside in-house mode the two rows appear together as soon as either value is non-blank, so an
// empty name with contract "C-1" still shows both captions. In-house mode replaces them with the
// order's rows.
TEST_F(ReportPiecesTest, JobTableRowsFourAndFive) {
    struct Case {
        bool inHouse;
        QString name, contract;
        QStringList expected; // captions shown after "Job Title:"
    };
    const Case cases[] = {
        {false, "Harlow", "C-1", {"Project:", "Contract:"}},
        {false, "  ", "", {}},
        {false, "", "C-1", {"Project:", "Contract:"}},
        {true, "Harlow", "C-1", {"Order:", "P/O No.:"}},
    };
    // The running order selection's current line, as the program has it.
    QTemporaryDir dir;
    const QString orders = dir.filePath("Orders.db");
    {
        // The inner block makes the QSqlDatabase handle and its queries go out of scope before
        // removeDatabase, which Qt requires for a connection to be removed cleanly.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "orders");
        db.setDatabaseName(orders);
        ASSERT_TRUE(db.open());
        ASSERT_EQ(testsupport::makeOrderTables(db), "");
        ASSERT_TRUE(QSqlQuery(db).exec("INSERT INTO order_lines (order_number, order_line, purchase_order, "
                                       "line_type) VALUES ('ORD1', '3', 'PO-9', 1)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("orders");
    OrderSelection::setCurrent(std::make_unique<OrderSelection>(orders));
    QString a, b;
    qint32 c = -1, d = 0;
    // Steps onto the one inserted line before any page is drawn, so that the in-house case has a
    // current order to print. The four outputs are only there to satisfy the call.
    ASSERT_TRUE(OrderSelection::current()->NextLine(a, b, c, d));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + "/" + c.contract.toStdString());
        setInHouse(c.inHouse);
        OpenProject::setProjectName(c.name);
        OpenProject::setContractNo(c.contract);
        frame();
        QStringList captions;
        // Filtering the page's texts keeps their order, so the comparison below checks the
        // sequence of the captions as well as their presence.
        for (const QString& t : textsOf(m_control))
            if (QStringList{"Project:", "Contract:", "Order:", "P/O No.:"}.contains(t)) captions << t;
        EXPECT_EQ(captions, c.expected);
        if (c.inHouse) {
            // The order number and its line share one cell, joined by two spaces.
            EXPECT_TRUE(textsOf(m_control).contains("ORD1  3"));
            EXPECT_TRUE(textsOf(m_control).contains("PO-9"));
        }
        m_control.KillDoc();
    }
    // The current selection is shared by the whole process and refers to a database in this test's
    // temporary folder, so it must not outlive the test.
    OrderSelection::setCurrent(nullptr);
}

// A job title or project name too long for its line wraps in a job-table row grown to
// hold it: no line prints over the row below or the title bar, which moves down below
// the table, the client block after it.
TEST_F(ReportPiecesTest, LongJobTitlesAndProjectNamesWrapInRowsGrownToHoldThem) {
    struct Case {
        const char* what;
        QString title, project;
    };
    QString longText;
    // The phrase is 26 characters long, so five rounds give 130, which is then cut to 120. The
    // text ends in the middle of a word, after "exte".
    while (longText.size() < 120)
        longText += QStringLiteral("Grain store extension bay ");
    longText = longText.left(120).trimmed();
    const Case cases[] = {{"title", longText, "Harlow"}, {"project", "Canopy", longText}};
    setInHouse(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Haldor().setJobDescription(c.title);
        OpenProject::setProjectName(c.project);
        OpenProject::setContractNo(QStringLiteral("C-1"));
        frame();
        // 0.35 cm is about 198 twips, just under the 200 twips of 10 points, which leaves a little
        // room for rounding in the comparisons below.
        const double lineHeight = 0.35 * twips::perCm; // 10 points
        QMap<QString, double> top;
        QList<testsupport::Shown> wrapped;
        for (const testsupport::Shown& s : testsupport::shownTexts(m_control)) {
            // Keeps the first position of a text that occurs more than once on the page.
            if (!top.contains(s.text)) top[s.text] = s.top;
            // Wrapped lines are recognised by their first word, as a line breaks between words of
            // the phrase.
            if (s.text.startsWith("Grain") || s.text.startsWith("store") || s.text.startsWith("extension") ||
                s.text.startsWith("bay"))
                wrapped << s;
        }
        // At least two lines are needed to show wrapping at all, and first() and last() below must
        // not be called on an empty list.
        ASSERT_GT(wrapped.size(), 1);
        QStringList words;
        for (qsizetype i = 0; i < wrapped.size(); ++i) {
            words << wrapped[i].text;
            if (i > 0) {
                EXPECT_GE(wrapped[i].top, wrapped[i - 1].top);
            }
        }
        // Joining the lines with single spaces must give back the whole text, so nothing was
        // dropped, repeated or printed out of order.
        EXPECT_EQ(words.join(' '), longText);
        // The rows above and below the wrapped one.
        const bool title = c.title == longText;
        // The long job title sits between "Job No.:" and "Project:", the long project name between
        // "Job Title:" and "Contract:". Each neighbour must be at least one line height away from
        // the wrapped text.
        const double above = top.value(title ? "Job No.:" : "Job Title:");
        const double below = top.value(title ? "Project:" : "Contract:");
        EXPECT_GE(wrapped.first().top, above + lineHeight);
        EXPECT_GE(below, wrapped.last().top + lineHeight);
        const double band = top.value(QStringLiteral("Orlesk Detailing - Summary Report"));
        EXPECT_GE(band, top.value("Contract:") + lineHeight);
        // The client block has to follow the title bar down when the table grows, or the two would
        // overlap.
        EXPECT_GT(top.value("Fenwick Steel Ltd"), band);
        EXPECT_EQ(testsupport::outsideMargins(m_control), QStringList());
        m_control.KillDoc();
    }
}

// Entries 5, 6 and 7 of the client list are telephone, fax and email. An empty one gives up its
// place to the next: with no fax, the email moves up to the 8 cm stop instead of 13 cm.
TEST_F(ReportPiecesTest, ContactLineAndSeparatorRule) {
    struct Case {
        QStringList client;
        QStringList contact; // texts of the contact line
        QList<double> x;     // their left edges, cm from the page's edge (0: at the margin)
        bool rule;
    };
    // Twips per centimetre, the unit in which the control reports positions.
    const double cm = 1440 / 2.54;
    const Case cases[] = {
        {{"  Name", "", "", "", "", "", "01632 1", ""}, {"Fax: 01632 1"}, {0}, true},
        {{"", "", "", "", "", "01632 2", "", "a@b.example"},
         {"Telephone: 01632 2", "Email: a@b.example"},
         {0, 8},
         true},
        {{"", "", "", "", "", "1", "2", "3"}, {"Telephone: 1", "Fax: 2", "Email: 3"}, {0, 8, 13}, true},
        {{"  ", " ", "", "", "", " ", "", ""}, {}, {}, false},
        // Too long for their stops: each on a line of its own, at the margin,
        // instead of running over the one after it.
        {{"", "", "", "", "", "+44 (0)1632 960111 extension 4455 switchboard", "+44 (0)1632 960112", "3"},
         {"Telephone: +44 (0)1632 960111 extension 4455 switchboard", "Fax: +44 (0)1632 960112", "Email: 3"},
         {0, 0, 0},
         true},
        {{"", "", "", "", "", "1", "2", "purchasing.department@northfieldsteelframes.example.co.uk"},
         {"Telephone: 1", "Fax: 2", "Email: purchasing.department@northfieldsteelframes.example.co.uk"},
         {0, 0, 0},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client.join(",").toStdString());
        setClient(c.client);
        frame();
        const QList<Shown> shown = shownTexts(m_control);
        double top = 0;
        for (qsizetype i = 0; i < c.contact.size(); ++i) {
            const auto it = std::find_if(shown.begin(), shown.end(),
                                         [&](const Shown& s) { return s.text == c.contact[i]; });
            ASSERT_NE(it, shown.end()) << c.contact[i];
            EXPECT_NEAR(it->x, c.x[i] == 0 ? m_control.MarginLeft() : c.x[i] * cm, 1);
            // On one line, or one under the other.
            if (i > 0) {
                // After the first text, a 0 stands for a line of its own, so the text must lie
                // lower than the one before. Any other stop means the same line, within one twip.
                if (c.x[i] == 0) {
                    EXPECT_GT(it->top, top + 1) << c.contact[i];
                } else {
                    EXPECT_NEAR(it->top, top, 1) << c.contact[i];
                }
            }
            top = it->top;
        }
        // The separator is found by its pen colour, so lines drawn in other colours do not count.
        // It is expected once when the client has any non-blank detail, and not at all when the
        // fields hold only spaces.
        int rules = 0;
        for (const PrintOp& op : m_control.page(1).ops)
            if (op.kind == PrintOp::Kind::Line && op.pen == PrintControl::rgbOf(0xFF0000)) ++rules;
        EXPECT_EQ(rules, c.rule ? 1 : 0);
        if (!c.client.value(0).trimmed().isEmpty()) {
            EXPECT_TRUE(textsOf(m_control).contains(c.client.value(0))); // written untrimmed
        }
        m_control.KillDoc();
    }
}

// Reports start their own output from the state the frame leaves behind, so a changed margin, font
// size or pen here would shift or restyle what follows. The 1.5 cm margins come to about 850
// twips.
TEST_F(ReportPiecesTest, FrameLeavesMarginsFontAndPenAsReportsExpect) {
    setClient({"Fenwick", "", "", "", "", "", "", ""});
    frame();
    const double cm15 = 1.5 * 1440 / 2.54;
    EXPECT_NEAR(m_control.MarginLeft(), cm15, 0.5);
    EXPECT_NEAR(m_control.MarginTop(), cm15, 0.5);
    EXPECT_NEAR(m_control.MarginRight(), cm15, 0.5);
    EXPECT_NEAR(m_control.MarginBottom(), cm15, 0.5);
    EXPECT_EQ(m_control.FontSize(), 10);
    EXPECT_EQ(m_control.PenColor(), 0xFF0000);
    EXPECT_EQ(m_control.PenStyle(), 0);
    // The body has to start below the frame, more than 5.5 cm (about 3118 twips) down the page.
    EXPECT_GT(m_control.CurrentY(), 5.5 * 1440 / 2.54);
}

// A logo file that cannot be found must not stop the page: no picture is recorded, yet the
// letterhead text is still there. SetUp gives the next test its path again.
TEST_F(ReportPiecesTest, AMissingLogoLeavesTheFrameWithoutIt) {
    Haldor().setPathToLogoBMP(m_program + "/NoLogo.BMP");
    frame();
    for (const PrintOp& op : m_control.page(1).ops)
        EXPECT_NE(op.kind, PrintOp::Kind::Picture);
    EXPECT_TRUE(textsOf(m_control).contains("Orlesk Building Products"));
}

// The logo as a business may keep it: its name in another letter case, or
// saved as a 32-bit bitmap whose fourth bytes are left 0, is still printed.
TEST_F(ReportPiecesTest, TheLogoIsPrintedWhateverCaseItsNameOrBitmapHas) {
    const QString shipped = m_program + "/Logo.BMP";
    const QString lower = m_program + "/logo.bmp";
    // The configured path still says Logo.BMP, so on a file system that distinguishes case the
    // logo is only found if the lookup ignores it.
    ASSERT_TRUE(QFile::rename(shipped, lower));
    // Taken now, because the second case overwrites this file with its own bitmap.
    const QSize shippedSize = QImage(lower).size();
    struct Case {
        const char* name;
        QByteArray bytes; // empty: the shipped logo under the lower-case name
        QSize size;
    };
    const Case cases[] = {
        {"lower-case name", {}, shippedSize},
        {"32-bit, fourth bytes 0", testsupport::bmp32(40, 20, 0x1060A0, 0, true), QSize(40, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written under the lower-case name too, so the 32-bit case also depends on finding the
        // file whatever its case.
        if (!c.bytes.isEmpty()) testsupport::writeAll(lower, c.bytes);
        frame();
        int drawn = 0;
        for (const PrintOp& op : m_control.page(1).ops)
            if (op.kind == PrintOp::Kind::Picture) {
                ++drawn;
                const QImage logo = m_control.pictures().value(op.picture);
                // A picture key unknown to the control would give a null image here and fail on
                // its size before a pixel is read.
                ASSERT_EQ(logo.size(), c.size);
                // The middle pixel must be opaque. Were the zero fourth bytes taken as alpha, the
                // logo would be fully transparent and print as nothing.
                EXPECT_EQ(qAlpha(logo.pixel(logo.width() / 2, logo.height() / 2)), 255);
            }
        EXPECT_EQ(drawn, 1);
        m_control.KillDoc();
    }
}

TEST_F(ReportPiecesTest, TextWidthMeasuresInTheGivenFontAndPutsItBack) {
    frame();
    m_control.setFontName("Arial");
    m_control.setFontSize(10);
    const double inCurrent = m_reports.TextWidth("Selvac");
    // Without a font name the current one, Arial, is used. A size of 8.5 measures exactly like 8,
    // so the fraction has no effect on the width.
    EXPECT_DOUBLE_EQ(m_reports.TextWidth("Selvac", std::nullopt, 8.5),
                     m_reports.TextWidth("Selvac", "Arial", 8));
    EXPECT_LT(m_reports.TextWidth("Selvac", std::nullopt, 8.5), inCurrent);
    // Measuring switches the control's font for a moment; the caller must find its own size and
    // name again afterwards.
    EXPECT_EQ(m_control.FontSize(), 10);
    EXPECT_EQ(m_control.FontName(), "Arial");
    // Measuring and pixel scales both depend on the active control, so without one they throw
    // instead of returning a width or scale.
    m_reports.setActiveVSView(nullptr);
    EXPECT_ANY_THROW(m_reports.TextWidth("x"));
    EXPECT_ANY_THROW(m_reports.PixelsPerSmuX());
}

// Converting pixels to the control's units and back must give the same value, on each axis
// separately.
TEST_F(ReportPiecesTest, PixelScalesAreReciprocal) {
    frame();
    EXPECT_DOUBLE_EQ(m_reports.SmusPerPixelX() * m_reports.PixelsPerSmuX(), 1.0);
    EXPECT_DOUBLE_EQ(m_reports.SmusPerPixelY() * m_reports.PixelsPerSmuY(), 1.0);
    EXPECT_DOUBLE_EQ(m_reports.SmusPerPixelX(), m_control.PixelUnit() / 360.0 * m_control.TwipsPerPixelX());
}

// Every column format the reports hand over, as the print layer reads it.
TEST(ReportColumnFormats, EveryLiteralParsesToItsColumns) {
    // The formats are deliberately uneven, as the reports have them: spaces around the separators,
    // a first column without an alignment sign, which counts as left, and in one case no closing
    // semicolon.
    const struct {
        const char* format;
        std::vector<double> cm;
        QString aligns; // l, c, r per column
    } cases[] = {
        {"<+4.5cm;", {4.5}, "l"},
        {"<+2.3cm|<+1.75cm|^+1.5cm|^+1.0cm|^+2.3cm|^+1.0cm|^+2.5cm|>+1.65cm|>+1.75cm|>+1.75cm|>+1.75cm;",
         {2.3, 1.75, 1.5, 1.0, 2.3, 1.0, 2.5, 1.65, 1.75, 1.75, 1.75},
         "llcccccrrrr"},
        {"<+2.2cm          |<+1.65cm      |^+1.0cm|        ^+2.3cm|     >+1.65cm|   >+1.8cm|   "
         ">+1.8cm|>+1.65cm    "
         "|>+1.75cm |>+1.5cm",
         {2.2, 1.65, 1.0, 2.3, 1.65, 1.8, 1.8, 1.65, 1.75, 1.5},
         "llccrrrrrr"},
        {"+2.3cm |<+8.55cm                |>+1.65cm                           |>+1.75cm|>+1.75cm             "
         " "
         "                                |>+1.75cm;",
         {2.3, 8.55, 1.65, 1.75, 1.75, 1.75},
         "llrrrr"},
        {"2.2cm|<+4.95cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.65cm|>+1.25cm|>+2.0cm;",
         {2.2, 4.95, 1.65, 1.8, 1.8, 1.65, 1.25, 2.0},
         "llrrrrrr"},
        {"0.1cm|<+3.9cm                 |>+1.65cm                           |>+1.8cm   |>+1.8cm              "
         "       "
         "                          |>+1.75cm                                       |>+1.5cm   |>+1.75cm;",
         {0.1, 3.9, 1.65, 1.8, 1.8, 1.75, 1.5, 1.75},
         "llrrrrrr"},
        {"^0.1cm|<+3.9cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.75cm|>+1.5cm|>+1.75cm;",
         {0.1, 3.9, 1.65, 1.8, 1.8, 1.75, 1.5, 1.75},
         "clrrrrrr"},
        {">+1.02cm|>+2.5cm   |>+2.5cm   |>+2.5cm;", {1.02, 2.5, 2.5, 2.5}, "rrrr"},
        {"<+4cm|<+1.5cm|^+1cm|>+2.5cm|<+5cm|>+1.5cm|>+1.5cm|<+3cm|<+5cm;",
         {4, 1.5, 1, 2.5, 5, 1.5, 1.5, 3, 5},
         "llcrlrrll"},
        {"<+2.7cm|<+6.5cm|<+2.3cm|<+3.6cm|<+2.5cm|>+1.3cm|>+2.5cm|<+5cm;",
         {2.7, 6.5, 2.3, 3.6, 2.5, 1.3, 2.5, 5},
         "lllllrrl"},
    };
    PrintControl c;
    c.StartDoc();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.format);
        c.StartTable();
        c.setTableFormat(QString::fromLatin1(k.format));
        // Checked with ASSERT so that a wrong column count ends the test before columns that do
        // not exist are queried.
        ASSERT_EQ(c.TableCell(PrintControl::tcCols).toInt(), int(k.cm.size()));
        for (int col = 1; col <= int(k.cm.size()); ++col) {
            // Columns count from 1 while the vector counts from 0. Widths come back in twips: 4.5
            // cm is about 2551.18.
            EXPECT_NEAR(c.TableCell(PrintControl::tcColWidth, 1, col).toDouble(),
                        k.cm[size_t(col - 1)] * 1440 / 2.54, 0.01);
            const int align = c.TableCell(PrintControl::tcAlign, 1, col).toInt();
            const QChar expected = k.aligns[col - 1];
            EXPECT_EQ(align, expected == 'l'   ? PrintControl::taLeftMiddle
                             : expected == 'c' ? PrintControl::taCenterMiddle
                                               : PrintControl::taRightMiddle);
        }
        c.EndTable();
    }
}

// With no phase rows given, each call adds one row with an empty phase and the mark's own
// quantity.
TEST_F(ReportPiecesTest, UnphasedRowsAndTheirTraceLines) {
    clsReports::ReportMark mark;
    mark.FamilyCode = "SV";
    mark.SecRef = "L145/65/16";
    mark.Mark = "A1";
    mark.Qty = 4;
    std::vector<sReportItem> rows;
    {
        // The block ends the reports object before the log is read, because its trace lines are
        // written as it goes.
        clsReports reports;
        reports.sReportItem_Add(rows, mark);
        reports.sReportItem_Add(rows, mark);
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].PhaseRef, "");
    EXPECT_EQ(rows[0].Qty, 4);
    EXPECT_EQ(rows[0].AccType, "0");
    QStringList steps;
    for (const QString& line : logText().split("\r\n", Qt::SkipEmptyParts))
        steps << line.section(" - ", -1);
    QStringList expected;
    for (QChar c = 'A'; c <= 'R'; c = QChar(c.unicode() + 1))
        expected << c;
    // One added row leaves 19 steps, A to R and then T, so the two calls must leave 38 in this
    // order.
    expected << "T";
    EXPECT_EQ(steps, expected + expected); // no price list: no S
}

TEST_F(ReportPiecesTest, PhasedRowsPerSelectedPhaseWithTheLatestRevisionCarriedOver) {
    OpenProject::setIsPhased(true);
    addPhase("P1");
    addPhase("P2");
    addPhase("P3");
    // The bar's own revision is the oldest of all, so P1's later one has to replace it in the
    // rows.
    const auto bar = addBar("A1", "L145/65/16", 0);
    bar.setRevCode("A");
    bar.setRevised(at("01/06/2026 09:00:00"));
    auto set = [&](const char* ref, qint16 qty, const char* rev, const char* when, const char* ext) {
        clsPhaseQty* q = bar.PhaseByRef(ref);
        q->setQty(qty);
        q->setRevCode(rev);
        q->setRevised(when ? at(when) : QDateTime());
        q->setExtCode(ext);
    };
    set("P1", 3, "C", "01/09/2026 09:00:00", "B");
    set("P2", 5, "B", "01/07/2026 09:00:00", "A");
    set("P3", 9, "", nullptr, "");
    // The trailing empty entry is needed: the last entry of the selection is skipped, so without
    // it P2 would be left out.
    Detailing().setSelectedPhases({"P1", "P2", ""});

    clsReports reports;
    std::vector<sReportItem> rows;
    clsReports::ReportMark mark;
    // Points at the bar's own phase rows rather than a copy, so the bar must stay in the project
    // while the mark is used.
    mark.PhaseQtys = &bar.phaseRows();
    mark.FamilyCode = "SV";
    mark.RevCode = bar.RevCode();
    mark.Revised = bar.revised();
    reports.sReportItem_Add(rows, mark);
    // P3 has a quantity of 9 but is not selected, so it adds no row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].PhaseRef, "P1");
    EXPECT_EQ(rows[0].Qty, 3);
    EXPECT_EQ(rows[0].RevCode, "C");
    EXPECT_EQ(rows[0].ExtCode, "B");
    // P2 is older than P1's revision, which carries over.
    EXPECT_EQ(rows[1].PhaseRef, "P2");
    EXPECT_EQ(rows[1].Qty, 5);
    EXPECT_EQ(rows[1].RevCode, "C");
    EXPECT_EQ(rows[1].Revised, at("01/09/2026 09:00:00"));
    // Only the revision carries over from phase to phase; the export code stays the phase's own.
    EXPECT_EQ(rows[1].ExtCode, "A");

    // A mark with no row for the selected phases adds nothing; the last, empty entry is never visited.
    Detailing().setSelectedPhases({"P9", ""});
    reports.sReportItem_Add(rows, mark);
    // P1 does have a row, but here it is itself the last entry and is therefore skipped, so the
    // count stays at 2.
    Detailing().setSelectedPhases({"P1"});
    reports.sReportItem_Add(rows, mark);
    EXPECT_EQ(rows.size(), 2u);
}

// The result of sortIndex is a list of indexes into the given rows, in output order; the rows
// themselves stay where they are. Family is compared first, then section, mark and phase.
TEST(ReportOrder, ExchangeSortByFamilySectionMarkAndPhase) {
    // Families sort in the order they are registered in, whatever their codes.
    ProjectFamilies::Clear();
    const char* codes[] = {"AC", "EB", "TV", "SV", "ZZ"};
    for (int i = 0; i < 5; ++i) {
        FamilyDescriptor family;
        family.Index = i;
        family.ReportCode = QString::fromLatin1(codes[i]);
        ProjectFamilies::Register(family);
    }
    // In the first case M10 precedes M9 because marks compare character by character, not as
    // numbers, and m1 comes last because lower-case letters follow capitals: indexes 1, 0, 2.
    // Phases behave the same way, P1, P10, P2.
    struct Case {
        std::vector<sReportItem> rows;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{row("SV", "L1", "M9"), row("SV", "L1", "M10"), row("SV", "L1", "m1")}, {1, 0, 2}},
        {{row("SV", "X", "A"), row("TV", "Z", "A"), row("EB", "Z", "A"), row("AC", "Z", "A")}, {3, 2, 1, 0}},
        // A family registered later comes after them; a code no family reports under, last.
        {{row("QQ", "A", "A"), row("ZZ", "A", "A"), row("SV", "Z", "Z")}, {2, 1, 0}},
        {{row("SV", "L", "A", "P2"), row("SV", "L", "A", "P10"), row("SV", "L", "A", "P1")}, {2, 1, 0}},
        // B1 and B2 equal in every key: not stable.
        {{row("SV", "L", "B"), row("SV", "L", "B"), row("SV", "L", "A")}, {2, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsReports::sortIndex(c.rows), c.order);

    // Many rows given out of order come out in key order, also with one key
    // given twice among them.
    std::vector<sReportItem> many;
    // 7919 shares no factor with 400, so the marks M000 to M399 each occur exactly once, in
    // scrambled order; i = 1 gives M319. Odd i go to TV and even i to SV, 200 rows each.
    for (int i = 0; i < 400; ++i)
        many.push_back(
            row(i % 2 ? "TV" : "SV", "L", QStringLiteral("M%1").arg((i * 7919) % 400, 3, 10, QChar('0'))));
    std::vector<int> order = clsReports::sortIndex(many);
    ASSERT_EQ(order.size(), many.size());
    // Comparing neighbours is enough to prove the whole order. The mark comparison can be strict
    // because no mark is repeated at this stage.
    for (size_t i = 1; i < order.size(); ++i) {
        const sReportItem& a = many[size_t(order[i - 1])];
        const sReportItem& b = many[size_t(order[i])];
        // TV is registered before SV.
        EXPECT_TRUE(a.FamilyCode > b.FamilyCode || (a.FamilyCode == b.FamilyCode && a.Mark < b.Mark))
            << a.FamilyCode << a.Mark << " before " << b.FamilyCode << b.Mark;
    }
    many.push_back(row("SV", "L", "B"));
    many.push_back(row("SV", "L", "B"));
    many.push_back(row("SV", "L", "A"));
    order = clsReports::sortIndex(many);
    ASSERT_EQ(order.size(), many.size());
    // The 200 TV rows fill positions 0 to 199, so the SV rows start at 200. There "A", added last
    // with index 402, comes first, followed by the two "B" rows and then M000.
    EXPECT_EQ(order[200], 402);
    // The two "B" rows are equal in every key and may come out either way round, so only the pair
    // of indexes is checked.
    EXPECT_EQ(std::min(order[201], order[202]), 400);
    EXPECT_EQ(std::max(order[201], order[202]), 401);
    EXPECT_EQ(many[size_t(order[203])].Mark, "M000");
    // The registry is shared by the whole process, so the families made up here must not be left
    // for later tests.
    ProjectFamilies::Clear();
}

TEST_F(ReportPiecesTest, HoleSymbolsKeepTheirPixelSizeAndPutThePenBack) {
    frame();
    const double s = m_reports.SmusPerPixelX();
    // These values differ from the pen the frame leaves, so a symbol that reset the pen to the
    // frame's state instead of the caller's would be noticed.
    m_control.setPenColor(0x00FF00);
    m_control.setPenStyle(2);
    m_control.setBrushColor(0x123456);
    m_control.setBrushStyle(1);
    // Returns only the operations the given call added, by remembering how many were on the page
    // before it.
    auto opsAfter = [&](auto draw) {
        const qsizetype before = m_control.page(1).ops.size();
        draw();
        return m_control.page(1).ops.mid(before);
    };
    // Without a scale mode hole takes pixels, CounterformIn the control's units.
    auto hole = opsAfter([&] { m_reports.hole(100, 100); });
    ASSERT_EQ(hole.size(), 1);
    // The left edge is the centre less a radius of 17 pixels. Here the centre is scaled too,
    // giving 83 * s, whereas the next symbol's centre stays at 100 units and only its radius is
    // scaled.
    EXPECT_NEAR(hole[0].x1, 100 * s - 17 * s, 1e-6);
    auto cfi = opsAfter([&] { m_reports.CounterformIn(100, 100); });
    ASSERT_EQ(cfi.size(), 4); // circle, two diagonals, upright
    EXPECT_NEAR(cfi[0].x1, 100 - 17 * s, 1e-6);
    auto cfo = opsAfter([&] { m_reports.CounterformOut(100, 100, {.CrossCentres = true}); });
    EXPECT_EQ(cfo.size(), 5); // circle, one diagonal, upright, cross
    auto slot = opsAfter([&] { m_reports.SlotVertical(10, 10); });
    ASSERT_EQ(slot.size(), 1); // no cross: the rectangle alone, with the caller's pen
    EXPECT_EQ(slot[0].penStyle, 2);
    auto filled = opsAfter([&] { m_reports.hole(10, 10, {.FillColor = 0xFF}); });
    EXPECT_EQ(filled[0].brush, PrintControl::rgbOf(0xFF));
    // Everything as it was.
    EXPECT_EQ(m_control.PenColor(), 0x00FF00);
    EXPECT_EQ(m_control.PenStyle(), 2);
    EXPECT_EQ(m_control.BrushColor(), 0x123456);
    EXPECT_EQ(m_control.BrushStyle(), 1);
    // A filled box needs the box flag; without it a plain line.
    auto line = opsAfter([&] { m_reports.DrawLine(0, 0, 10, 10, 255, false, true); });
    ASSERT_EQ(line.size(), 1);
    EXPECT_EQ(line[0].kind, PrintOp::Kind::Line);
    auto box = opsAfter([&] { m_reports.DrawLine(0, 0, 10, 10, 255, true, true); });
    EXPECT_EQ(box[0].kind, PrintOp::Kind::Rectangle);
    // The box is filled with a brush style of its own, not with the caller's style 1.
    EXPECT_EQ(box[0].brushStyle, 0);
    // DrawLine was given the colour 255, yet the caller's pen colour is in place again after both
    // calls.
    EXPECT_EQ(m_control.PenColor(), 0x00FF00);
}
