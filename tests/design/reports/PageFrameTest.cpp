// The page frame every design report stands on: letterhead and logo, the job
// table, the title band, the client block and the rule below it.
#include "DesignReportFixture.h"
#include "framework/clsHaldor.h"

using namespace designreports;

namespace {

class PageFrameTest : public DesignReportTest {
protected:
    // A page with the frame alone.
    static void frame(PrintControl& control) {
        clsReports::StartReportPage(control, QStringLiteral("Column Design Report"));
        control.CloseDocument();
    }
    static int rules(const PrintControl& control) {
        int n = 0;
        for (const PrintOp& op : control.page(1).ops)
            n += op.kind == PrintOp::Kind::Line;
        return n;
    }
    static double xOf(const PrintControl& control, const QString& text) {
        for (const testsupport::Shown& s : shownTexts(control))
            if (s.text == text) return s.x;
        return -1;
    }
};

TEST_F(PageFrameTest, HeadingAsRecorded) {
    PrintControl control;
    frame(control);
    expectRecording(control, QStringLiteral("frame-full-client"));
    EXPECT_EQ(outsideMargins(control), QStringList());
    EXPECT_EQ(lineOf(control, QStringLiteral("Printed:")),
              QStringList({"Printed:", "17 December 2026  09:30"}));
    EXPECT_EQ(lineOf(control, QStringLiteral("Version:")), QStringList({"Version:", "v1.0.181"}));
    EXPECT_EQ(lineOf(control, QStringLiteral("Page No.:")), QStringList({"Page No.:", "1"}));
    EXPECT_EQ(lineOf(control, QStringLiteral("Job Title:")),
              QStringList({"Job Title:", "Grain store, bay 3"}));
    EXPECT_TRUE(textsOf(control).contains("Selvac Design Software  -  Column Design Report"));
}

// The contact line: the first detail given at the left margin, the next at 8
// cm and the third at 13 cm; a client line of any kind brings the rule.
TEST_F(PageFrameTest, ClientBlockPlacesWhatIsGiven) {
    const double margin = 1.5 * twips::perCm, at8 = 8 * twips::perCm, at13 = 13 * twips::perCm;
    struct Case {
        QStringList client;
        QList<std::pair<const char*, double>> placed;
        int rules;
    } cases[] = {
        {{}, {}, 0},
        {{"Fenwick Steel Ltd"}, {{"Fenwick Steel Ltd", margin}}, 1},
        {{"   "}, {}, 0},
        {{"  Fenwick"}, {{"  Fenwick", margin}}, 1},
        {{"", "", "", "", "", "0163", "0164", "a@b.example"},
         {{"Telephone: 0163", margin}, {"Fax : 0164", at8}, {"Email : a@b.example", at13}},
         1},
        {{"", "", "", "", "", "0163", "", "a@b.example"},
         {{"Telephone: 0163", margin}, {"Email : a@b.example", at8}},
         1},
        {{"", "", "", "", "", "", "0164", "a@b.example"},
         {{"Fax : 0164", margin}, {"Email : a@b.example", at8}},
         1},
        {{"", "", "", "", "", " ", "", "a@b.example"}, {{"Email : a@b.example", margin}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client.join('|').toStdString());
        setClient(c.client);
        PrintControl control;
        frame(control);
        for (const auto& [text, x] : c.placed)
            EXPECT_NEAR(xOf(control, QString::fromUtf8(text)), x, 1) << text;
        EXPECT_EQ(rules(control), c.rules);
        if (c.placed.isEmpty()) {
            EXPECT_FALSE(textsOf(control).contains("Fenwick Steel Ltd"));
        }
    }
}

// Details too long for their stops ran over the one after them; they stand
// one under the other at the margin instead.
TEST_F(PageFrameTest, ContactDetailsTooLongForTheirStopsStandOneUnderTheOther) {
    const QStringList cases[] = {
        {"", "", "", "", "", "+44 (0)1632 960111 extension 4455 switchboard", "0164", "a@b.example"},
        {"", "", "", "", "", "0163", "0164", "purchasing.department@northfieldsteelframes.example.co.uk"},
    };
    for (const QStringList& client : cases) {
        SCOPED_TRACE(client.join('|').toStdString());
        setClient(client);
        PrintControl control;
        frame(control);
        double top = 0;
        for (const QString& text : {QStringLiteral("Telephone: ") + client[5], QStringLiteral("Fax : ") + client[6],
                                    QStringLiteral("Email : ") + client[7]}) {
            const auto shown = shownTexts(control);
            const auto it = std::find_if(shown.begin(), shown.end(),
                                         [&](const testsupport::Shown& s) { return s.text == text; });
            ASSERT_NE(it, shown.end()) << text.toStdString();
            EXPECT_NEAR(it->x, control.PageMarginLeft(), 1) << text.toStdString();
            EXPECT_GT(it->top, top + 1) << text.toStdString();
            top = it->top;
        }
        EXPECT_EQ(outsideMargins(control), QStringList());
        EXPECT_EQ(rules(control), 1);
    }
}

// With no client the body starts on the line after the empty line below the
// title band; with a client, two lines below the rule.
TEST_F(PageFrameTest, BodyStartsBelowTheHeading) {
    setClient({});
    PrintControl bare;
    clsReports::StartReportPage(bare, QStringLiteral("Column Design Report"));
    const double line = bare.LineHeight();
    EXPECT_NEAR(bare.PositionY(), 5.5 * twips::perCm + line, 1);

    setClient({"Fenwick Steel Ltd"});
    PrintControl withClient;
    clsReports::StartReportPage(withClient, QStringLiteral("Column Design Report"));
    double ruleY = 0;
    for (const PrintOp& op : withClient.page(1).ops)
        if (op.kind == PrintOp::Kind::Line) ruleY = op.y1;
    EXPECT_NEAR(ruleY, 5.5 * twips::perCm + 4 * line, 1);
    EXPECT_NEAR(withClient.PositionY(), ruleY + 2 * line, 1);
}

// On a sheet too narrow for the letterhead beside the logo, the letterhead
// stands at the left margin.
TEST_F(PageFrameTest, NarrowSheetGivesTheLetterheadNoIndent) {
    for (const double widthCm : {21.0, 10.0}) {
        PrintControl control;
        control.setPaperSize(PrintControl::pprUser);
        control.setPaperWidth(widthCm * twips::perCm);
        frame(control);
        const double x = xOf(control, QStringLiteral("Orlesk Building Products"));
        if (widthCm > 20) {
            EXPECT_GT(x, 9 * twips::perCm);
        } else {
            EXPECT_NEAR(x, 1.5 * twips::perCm, 0.3 * twips::perCm);
        }
    }
}

TEST_F(PageFrameTest, TelephoneAndFaxLinesShowTheirNumbers) {
    PrintControl control;
    frame(control);
    const QString all = textsOf(control).join(u'|');
    EXPECT_TRUE(all.contains("01632 960520")) << all.toStdString();
    EXPECT_TRUE(all.contains("01632 960521")) << all.toStdString();
}

} // namespace

// A job title too long for its line wraps in a job-table row grown to hold it: no line of
// it prints over the job number above or the title band below, and the band and the
// client block move down below it.
TEST_F(PageFrameTest, ALongJobTitleWrapsInItsOwnRowAboveTheTitleBand) {
    QString title;
    while (title.size() < 250)
        title += QStringLiteral("Grain store extension bay ");
    title = title.left(250).trimmed();
    Haldor().setJobDescription(title);
    PrintControl control;
    frame(control);
    const double lineHeight = 0.4 * twips::perCm;
    const double valueX = xOf(control, QStringLiteral("J-4471"));
    double jobNumberTop = -1, bandTop = -1, clientTop = -1;
    QList<testsupport::Shown> titleLines;
    for (const testsupport::Shown& s : shownTexts(control)) {
        if (s.text == "J-4471") jobNumberTop = s.top;
        if (s.text.startsWith("Selvac Design Software  -  ")) bandTop = s.top;
        if (s.text == "Fenwick Steel Ltd") clientTop = s.top;
        const bool titleWord = s.text.startsWith("Grain") || s.text.startsWith("store") ||
                               s.text.startsWith("extension") || s.text.startsWith("bay");
        if (s.x == valueX && titleWord) titleLines << s;
    }
    ASSERT_GT(titleLines.size(), 2);
    QStringList words;
    for (qsizetype i = 0; i < titleLines.size(); ++i) {
        words << titleLines[i].text;
        if (i > 0) {
            EXPECT_GE(titleLines[i].top, titleLines[i - 1].top + lineHeight);
        }
    }
    EXPECT_EQ(words.join(' '), title);
    EXPECT_GE(titleLines.first().top, jobNumberTop + lineHeight);
    EXPECT_GE(bandTop, titleLines.last().top + lineHeight);
    EXPECT_GT(clientTop, bandTop);
    EXPECT_EQ(outsideMargins(control), QStringList());
}
