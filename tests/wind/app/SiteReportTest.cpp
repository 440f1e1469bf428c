// The site report: the pane's markup, the report's numbers and lines, the order in which
// it sets H and A and calculates, and the selection of what it holds.
#include "wind/app/SiteReport.h"

#include "RecordingWindEngine.h"
#include "TestSupport.h"
#include "wind/app/ReportFormat.h"
#include "wind/app/RichLine.h"
#include "wind/app/tRichEditEx.h"
#include "wind/engine/TGln2_2X.h"

#include <gtest/gtest.h>
#include <QTextBlock>
#include <QTextDocument>

// Readable failures.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// GoogleTest finds PrintTo through the namespace of the argument's type, which for Qt's types is
// the global one; moved into the unnamed namespace below, these overloads would no longer be
// found. A list goes one entry to a line, so a differing report reads as a report.
void PrintTo(const QStringList& l, std::ostream* os) {
    for (const QString& s : l)
        *os << "\n  " << s.toStdString();
}

namespace {

using LineRun = RichLine::Run;
// Passed to RichLine::parse as the pane's own colour and face: an expected run that carries them
// is one whose markup left them unchanged or fell back to them.
constexpr quint32 Black = 0;
const QString Face = QStringLiteral("Arial");

// Sizes and tab stops are recorded among the text lines, so a test of the lines also checks where
// they are set. Of the tab stops the first two are kept, a missing one reading as 0. The "<" that
// opens these records and the plain lines lets a test tell them from markup. Status messages stay
// apart.
struct Lines : ReportSink {
    QStringList lines;
    QStringList statuses;
    void setPointSize(int points) override { lines << QStringLiteral("<size %1>").arg(points); }
    void setTabs(const QList<double>& points) override {
        lines << QStringLiteral("<tabs %1 %2>").arg(points.value(0)).arg(points.value(1));
    }
    void addLine(const QString& markup) override { lines << markup; }
    void addPlainLine(const QString& text) override { lines << "<plain>" + text; }
    void status(const QString& message) override { statuses << message; }
};

} // namespace

TEST(RichLine, Markup) {
    // A run is start, length, style bits, colour and face, counted in the shown text without its
    // markup: "Basic wind speed " gives 0 and 17, the italic "Vb" 17 and 2, the rest 19 and 3. A
    // colour takes the seven characters after \C whether or not they make a number, so
    // "\C0000FFXb" loses the X as well and shows just the b.
    struct Case {
        const char* markup;
        const char* text;
        QList<LineRun> runs;
    } cases[] = {
        {"", "", {}},
        {"Basic wind speed \\IVb\\I = ",
         "Basic wind speed Vb = ",
         {{0, 17, 0, Black, Face}, {17, 2, RichLine::Italic, Black, Face}, {19, 3, 0, Black, Face}}},
        {"\\C$0000FF\\BTopography :", "Topography :", {{0, 12, RichLine::Bold, 0x0000FF, Face}}},
        {"a\\C0000FFXb", "ab", {{0, 2, 0, Black, Face}}}, // not a number: pane colour, 7 eaten
        {"\\C1234567x", "x", {{0, 1, 0, 1234567, Face}}}, // seven decimal digits are a colour
        {"\\C$00FF0 x", "x", {{0, 1, 0, Black, Face}}},   // a trailing blank: invalid
        {"\\C $00FF0x", "x", {{0, 1, 0, 0xFF0, Face}}},   // a leading blank is allowed
        {"\\N{Times}a\\Nb", "ab", {{0, 1, 0, Black, "Times"}, {1, 1, 0, Black, Face}}},
        {"x\\N{abc", "xN{abc", {{0, 1, 0, Black, Face}, {1, 5, 0, Black, ""}}},
        {"a\\\\b", "a\\b", {{0, 3, 0, Black, Face}}},
        {"\\Ba\\Tb", "a\tb", {{0, 3, RichLine::Bold, Black, Face}}},
        {"ab\\", "ab", {{0, 2, 0, Black, Face}}},
        {"a\\bc\\Xd", "acd", {{0, 3, 0, Black, Face}}},
        {"\\U\\Su", "u", {{0, 1, RichLine::Underline | RichLine::Strikeout, Black, Face}}},
        {"\\C-12x", "", {}}, // "-12x" plus what follows is eaten; invalid
    };
    for (const Case& c : cases) {
        const RichLine line = RichLine::parse(QString::fromUtf8(c.markup), Black, Face);
        EXPECT_EQ(line.text, QString::fromUtf8(c.text)) << c.markup;
        EXPECT_EQ(line.runs, c.runs) << c.markup;
    }
    const RichLine cut = RichLine::parse(QString(300, 'x'), Black, Face);
    EXPECT_EQ(cut.text.size(), 255);
    // The text is full after 255 characters, so the y and the tab add nothing, and the bold that
    // came with them must not leave an empty second run.
    const RichLine capped = RichLine::parse(QString(255, 'x') + "\\By\\T", Black, Face);
    EXPECT_EQ(capped.text.size(), 255);
    EXPECT_EQ(capped.runs.size(), 1);
    // A colour number may be hexadecimal, after $ or 0x, or decimal with blanks and a sign in
    // front; a blank behind it or a $ alone gives no value at all.
    EXPECT_EQ(RichLine::colourNumber("$0000FF"), 0xFF);
    EXPECT_EQ(RichLine::colourNumber("0x10"), 16);
    EXPECT_EQ(RichLine::colourNumber("  -42"), -42);
    EXPECT_FALSE(RichLine::colourNumber("12 "));
    EXPECT_FALSE(RichLine::colourNumber("$"));
    // A doubled backslash is shown by parse as one character. Without this, text such as a site
    // title could switch on bold or be swallowed in part.
    EXPECT_EQ(RichLine::escaped("a\\Bb"), "a\\\\Bb");
}

TEST(RichLine, ThePaneFormatsOncePerRunAndStartsEachLinePlain) {
    tRichEditEx pane;
    pane.AddLine("\\C$0000FF\\BTopography :");
    pane.AddLine("next \\Iline");
    pane.AddLine("");
    pane.AddPlainLine("\\B stays");
    // One format for the heading, two for "next " and "line", none for the empty line and none for
    // the plain one, whose backslash is not read as markup.
    EXPECT_EQ(pane.formatCount(), 3);
    QTextBlock block = pane.document()->firstBlock();
    EXPECT_EQ(block.text(), "Topography :");
    QTextCharFormat first = block.begin().fragment().charFormat();
    EXPECT_EQ(first.fontWeight(), QFont::Bold);
    // The lowest byte is the red one, so $0000FF shows as red and not as the blue of an RGB
    // number.
    EXPECT_EQ(first.foreground().color(), QColor(Qt::red));
    block = block.next();
    EXPECT_EQ(block.text(), "next line");
    // Bold and red were not switched off in the heading's markup, so they must end with its line.
    EXPECT_EQ(block.begin().fragment().charFormat().fontWeight(), QFont::Normal);
    EXPECT_NE(block.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(block.next().text(), "");
    EXPECT_EQ(block.next().next().text(), "\\B stays");
    EXPECT_FALSE(pane.isEmpty());
    pane.ClearReport();
    EXPECT_TRUE(pane.isEmpty());
    pane.AddLine("a");
    // The cleared pane starts again in its first block; a count of 2 would mean an empty paragraph
    // above the new report.
    EXPECT_EQ(pane.document()->blockCount(), 1);
}

TEST(ReportFormat, FixedWithSignificantDigits) {
    // The value is rounded to its significant digits as well as to its decimals: 123456.7 at six
    // digits is 123457 and prints as 123457.0, while 1234567 no longer fits six digits and goes to
    // the exponent form. A value that rounds to nothing loses its minus sign, so -0.04 gives 0.0
    // where -0.06 gives -0.1.
    struct Case {
        double value;
        int decimals, significant;
        const char* text;
    } cases[] = {{1657.53, 1, 6, "1657.5"},  {43.1916, 1, 6, "43.2"},      {0.02, 5, 8, "0.02000"},
                 {1.0, 3, 6, "1.000"},       {123456.7, 1, 6, "123457.0"}, {1234567.0, 1, 6, "1.23457E+06"},
                 {-0.0001, 1, 6, "0.0"},     {0.0, 3, 6, "0.000"},         {-0.0, 1, 6, "0.0"},
                 {-0.04, 1, 6, "0.0"},      {-0.0004, 3, 6, "0.000"},     {-0.06, 1, 6, "-0.1"},
                 {-1234567.0, 1, 6, "-1.23457E+06"},
                 {1234.5678, 1, 5, "1234.6"}};
    for (const Case& c : cases)
        EXPECT_EQ(reportformat::fixed(c.value, c.decimals, c.significant), QLatin1String(c.text)) << c.value;
    // Halves go to the even neighbour, so diagonals of 2.5 and 3.5 m are headed a=2m and a=4m in
    // the standard block below.
    EXPECT_EQ(reportformat::wholeMetres(2.5), "2");
    EXPECT_EQ(reportformat::wholeMetres(3.5), "4");
}

namespace {
// Gust, Mean and QA are left at the defaults of Choices; a test that wants other values sets them
// afterwards.
SiteReport::Choices only(bool standard, bool hybrid, bool directional, bool dg) {
    SiteReport::Choices c;
    c.Standard = standard;
    c.Hybrid = hybrid;
    c.Directional = directional;
    c.DG = dg;
    return c;
}
// A fixed time keeps the report's first line the same on every run; the 5 seconds also show that
// the time is padded to two digits.
const QDateTime Noon(QDate(2026, 12, 17), QTime(12, 30, 5));
} // namespace

TEST(SiteReport, ProvenanceLines) {
    RecordingWindEngine engine;
    // A title that reads as a font change: it must come out with its backslash doubled in the
    // markup, to be shown as typed.
    engine.setTitle("Yard \\N{x}");
    engine.setObstructions(false);
    engine.setUKSd(false);
    engine.setSeason(3);
    // Month 5 prints as June, counted from zero, and season 3 as a length of 4 months.
    engine.setStartMonth(5);
    engine.setTopogMode(2);
    Lines sink;
    SiteReport::Choices choices = only(false, false, false, false);
    // With no block chosen, QA still adds its lines to the provenance; they carry the colour
    // $0000FF and stand last before the closing blank.
    choices.QA = true;
    SiteReport(engine, sink, {10}, {5}, choices, "1.0.0", Noon).write();
    EXPECT_EQ(
        sink.lines,
        QStringList({"<tabs 85 117>",
                     "<size 10>",
                     "\\BProvenance",
                     "<size 8>",
                     "Report generated by Galern 1.0.0, 17/12/2026 12:30:05",
                     "SV000000\\T\\TYard \\\\N{x}",
                     "Design annual risk = 0.02000",
                     "Shelter effect from obstructions is \\BNOT\\B included.",
                     "Site altitude = 0.0m.",
                     "<plain>Topographic increment from altitude of site.",
                     "Season length is 4 months starting June",
                     "\\BUsing unity direction factors.",
                     "Basic wind speed \\IVb\\I = 25.0m/s",
                     "\\C$0000FFSite altitude = 0.0m",
                     "\\C$0000FFProbability factor, \\ISp\\I = 6001.000",
                     "\\C$0000FFSeasonal factor, \\ISs\\I = 7001.000",
                     "\\C$0000FF" + SiteReport::DirectionHeader,
                     "\\C$0000FFDirection factor, \\ISd\\I  :\\T1201.010\\T1202.010\\T1203.010\\T1204.010"
                     "\\T1205.010\\T1206.010\\T1207.010\\T1208.010\\T1209.010\\T1210.010"
                     "\\T1211.010\\T1212.010",
                     "\\C$0000FFTopography not significant - assumed to be flat",
                     "<plain> "}));
    EXPECT_EQ(sink.statuses, QStringList{"REPORTING: Provenance"});
    // The log is read from where the report begins, past the settings made above. With no block to
    // follow, one calculation at 10 m with the 5 m diagonal is all the report makes.
    EXPECT_EQ(engine.log.mid(engine.log.indexOf("V1Compatibility=false")),
              QStringList({"V1Compatibility=false", "H=10", "A=5", "Calculate"}));
}

// The provenance block, which every report has, says what its results need said: a
// site made from map data marked synthetic says so whatever blocks are chosen, and a
// height reported above 200 m, whose profile is extrapolated, is noted whichever block
// reports it (the 10 m calculation the provenance makes does not show it).
TEST(SiteReport, ProvenanceNotes) {
    const QString synthetic = "\\Bsynthetic map data - not for design";
    const QString extrapolated = "\\Bprofile extrapolated above 200 m";
    struct Case {
        const char* mapNote;
        // The limit itself brings no note: 200 passes without one, 200.5 does not.
        QList<float> heights;
        SiteReport::Choices choices;
        QStringList notes;
    } cases[] = {
        {"", {10, 200}, only(true, true, true, true), {}},
        {"synthetic map data - not for design", {10}, only(false, false, true, false), {synthetic}},
        {"synthetic map data - not for design", {10}, only(true, false, false, false), {synthetic}},
        {"", {10, 250}, only(false, false, true, false), {extrapolated}},
        {"", {250}, only(false, true, false, false), {extrapolated}},
        {"", {300}, only(false, false, false, true), {extrapolated}},
        {"", {10, 200.5}, only(true, false, false, false), {extrapolated}},
        {"", {250}, only(false, false, false, false), {}}, // no height is reported
        {"synthetic map data - not for design",
         {250},
         only(true, false, false, false),
         {synthetic, extrapolated}},
    };
    for (const Case& c : cases) {
        RecordingWindEngine engine;
        engine.mapNote = QLatin1String(c.mapNote);
        Lines sink;
        SiteReport report(engine, sink, c.heights, {5}, c.choices, "1.0.0", Noon);
        report.ReportProvenance();
        const qsizetype speed = sink.lines.indexOf("Basic wind speed \\IVb\\I = 25.0m/s");
        ASSERT_GE(speed, 0);
        // With QA off, nothing but the notes stands between the speed line and the closing blank.
        // Comparing the whole tail therefore catches a missing note, an unwanted one and a wrong
        // order, the map's note coming before the profile's.
        EXPECT_EQ(sink.lines.mid(speed + 1), c.notes + QStringList{"<plain> "}) << c.mapNote;
    }
}

// The order of setting H and A and calculating, block by block, and the lines.
TEST(SiteReport, StandardBlockWithTwoDiagonalsAndQA) {
    RecordingWindEngine engine;
    Lines sink;
    SiteReport::Choices choices = only(true, false, false, false);
    choices.QA = true;
    SiteReport report(engine, sink, {10, 20}, {2.5, 3.5}, choices, "1.0.0", Noon);
    // Whatever was recorded before this point is dropped, leaving the calls of this block alone.
    engine.log.clear();
    report.ReportStandardMethod();
    // Two heights with two diagonals make six calculations: each height is calculated at A=5
    // first, then at both diagonals in the order given. The engine is set to one height and one
    // diagonal at a time, so numbers read out of this order would belong to another row or column.
    EXPECT_EQ(engine.log,
              QStringList({"H=10", "A=5", "Calculate", "A=2.5", "Calculate", "A=3.5", "Calculate", "H=20",
                           "A=5", "Calculate", "A=2.5", "Calculate", "A=3.5", "Calculate"}));
    // The three QA columns follow the colour tag in the headings and in the rows alike, so heading
    // and number stay at the same tab stop.
    const QStringList expected{"<tabs 0 40>",
                               "<size 10>",
                               "\\BEN 1991-1-4 Standard Method - Effective gust wind speeds",
                               "<size 8>",
                               "SV000000\\T\\TDefault site",
                               "Std text H=0 A=0", // the last Calculate before the block: none here
                               "Height\\TEffective\\TSize\\T\\C$0000FF\\TBiggest\\TBiggest\\TTerrain &",
                               "above\\Twind\\Teffect\\T\\C$0000FF\\Teffective\\Taltitude\\Tbuilding",
                               "ground\\Tspeed\\Tfactor\\T\\C$0000FF\\Theight\\Tfactor\\Tfactor",
                               "(m)\\T(m/s)\\Ta=2m\\Ta=4m\\C$0000FF\\T(m)\\T\\ISa\\TSb",
                               "10.0\\T1001.0\\T2001.000\\T2001.000\\C$0000FF\\T3001.0\\T4001.000\\T5001.000",
                               "20.0\\T1002.0\\T2002.000\\T2002.000\\C$0000FF\\T3002.0\\T4002.000\\T5002.000",
                               "<plain> "};
    EXPECT_EQ(sink.lines, expected);
}

// However many diagonals, each row of the standard block fits the twelve tab stops and the
// pane's line length, and every diagonal is reported: the diagonals go into tables of ten
// (seven in the table that ends with the three QA columns).
TEST(SiteReport, StandardBlockSplitsManyDiagonalsIntoTablesThatFit) {
    // Counts the groups the report opens; the plain sink leaves beginGroup to its base.
    struct Groups : Lines {
        int groups = 0;
        void beginGroup(bool) override { ++groups; }
    };
    struct Case {
        int diagonals;
        bool qa;
        // Diagonals in each table, in order. The QA columns go with the last table, which then
        // takes at most seven. For 20 with QA, ten go first; the ten left are too many beside the
        // QA columns, so seven go next and three end with them. For 52, four tables of ten leave
        // 12, which go as ten and two.
        QList<int> tables;
    } cases[] = {
        {10, false, {10}}, {11, false, {10, 1}},   {23, false, {10, 10, 3}},           {7, true, {7}},
        {8, true, {7, 1}}, {20, true, {10, 7, 3}}, {52, true, {10, 10, 10, 10, 10, 2}}};
    for (const Case& c : cases) {
        QList<float> diagonals;
        for (int i = 1; i <= c.diagonals; ++i)
            diagonals << float(i);
        const QList<float> heights{10, 20, 30};
        RecordingWindEngine engine;
        Groups sink;
        SiteReport::Choices choices = only(true, false, false, false);
        choices.QA = c.qa;
        SiteReport(engine, sink, heights, diagonals, choices, "1.0.0", Noon).ReportStandardMethod();
        QList<int> tables;
        QStringList named;
        int rows = 0;
        int qaHeadings = 0;
        for (const QString& line : sink.lines) {
            const QString shown = RichLine::parse(line, Black, Face).text;
            // Measured as shown, without the markup. Parsing cuts a line at its limit, so one of
            // full length may have lost its end and is refused too.
            EXPECT_LT(shown.size(), RichLine::MaxLength) << c.diagonals << ": " << line.toStdString();
            // Twelve columns need eleven tabs: height and speed with ten diagonals, or with seven
            // diagonals and the three QA columns.
            EXPECT_LE(shown.count(QLatin1Char('\t')), 11) << c.diagonals << ": " << line.toStdString();
            if (line.startsWith(QLatin1String("(m)\\T"))) {
                // The row of units names the table's diagonals, as in "a=2m". Splitting at "a="
                // leaves the leading columns in the first piece, which is dropped, so the pieces
                // left are this table's diagonals.
                const QStringList each = line.split(QStringLiteral("\\Ta=")).mid(1);
                tables << int(each.size());
                for (const QString& a : each)
                    named << a.section(QLatin1Char('m'), 0, 0);
            }
            if (line.contains(QLatin1String("Biggest"))) ++qaHeadings;
            // The 10 m row is due once in a table, so this counts the tables by their body as the
            // units row does by their heading.
            if (line.startsWith(QLatin1String("10.0\\T"))) ++rows;
        }
        EXPECT_EQ(tables, c.tables) << c.diagonals;
        QStringList expected;
        for (float a : diagonals)
            expected << reportformat::wholeMetres(a);
        // The names from all the tables together: a diagonal lost, repeated or moved at a split
        // shows here, where the table sizes alone would not tell.
        EXPECT_EQ(named, expected) << c.diagonals;
        EXPECT_EQ(rows, c.tables.size()) << c.diagonals;
        EXPECT_EQ(qaHeadings, c.qa ? 1 : 0) << c.diagonals;
        // The opening's group, and one for each further table.
        EXPECT_EQ(sink.groups, c.tables.size()) << c.diagonals;
    }
}

// A title as long as the site allows is reported whole: beside the reference while the
// line holds both, on a line of its own after it when not.
TEST(SiteReport, ALongSiteTitleIsReportedWhole) {
    // The limit is the 255 characters of a shown line. The reference takes 8 and the two tabs 2,
    // so a title of 245 just fits beside it and one of 246 goes to its own line.
    struct Case {
        int length;
        bool ownLine;
    } cases[] = {{245, false}, {246, true}, {255, true}};
    for (const Case& c : cases) {
        QString title;
        while (title.size() < c.length)
            title += QStringLiteral("Yard\\north ");
        // The backslashes, doubled in the markup, make it longer than the text, so the fit has to
        // be judged on the shown length. The Z at the end betrays a title cut short by even one
        // character.
        title = title.left(c.length - 1) + QLatin1Char('Z');
        RecordingWindEngine engine;
        engine.setTitle(title);
        Lines sink;
        SiteReport(engine, sink, {10}, {5}, only(true, true, false, false), "1.0.0", Noon).write();
        QStringList shown;
        // Records of sizes, tabs and plain lines begin with "<" and take no part in the
        // comparison.
        for (const QString& line : sink.lines)
            if (!line.startsWith(QLatin1Char('<'))) shown << RichLine::parse(line, Black, Face).text;
        const QString first = c.ownLine ? QStringLiteral("SV000000") : "SV000000\t\t" + title;
        // In the provenance, standard and hybrid blocks.
        EXPECT_EQ(shown.count(first), 3) << c.length;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown[i] == first && c.ownLine) {
                // Past the end of the list value gives an empty string, so a missing title fails
                // here without reading outside it.
                EXPECT_EQ(shown.value(i + 1), title) << c.length;
            }
        }
    }
}

TEST(SiteReport, DirectionalAndRecommendedBlocksFollowTheirChoices) {
    struct Case {
        bool gust, mean;
        int units;
        const char* title;
        // Gust gives one row for the single diagonal; mean gives three, for mean, gust and
        // turbulence.
        int rowsPerHeight;
    } cases[] = {{true, false, 0, "\\BEN 1991-1-4 Directional Method - Effective gust wind speeds", 1},
                 {false, true, 1,
                  "\\BEN 1991-1-4 Directional Method - Mean, gust and turbulence dynamic pressures", 3},
                 {true, true, 0,
                  "\\BEN 1991-1-4 Directional Method - Effective gust plus Mean, gust and turbulence "
                  "wind speeds",
                  4},
                 {false, false, 0, "\\BEN 1991-1-4 Directional Method - wind speeds", 0}};
    for (const Case& c : cases) {
        RecordingWindEngine engine;
        engine.setUnits(c.units);
        Lines sink;
        SiteReport::Choices choices = only(false, false, true, false);
        choices.Gust = c.gust;
        choices.Mean = c.mean;
        SiteReport report(engine, sink, {10}, {20}, choices, "1.0.0", Noon);
        engine.log.clear();
        report.ReportDirectionalMethod();
        // Entries 0 and 1 are the tab stops and the size that the sink recorded.
        EXPECT_EQ(sink.lines[2], QLatin1String(c.title));
        // heading, opening, height line, header, rows, closing
        EXPECT_EQ(sink.lines.size(), 5 + 2 + c.rowsPerHeight + 1) << c.title;
        // All four cases begin with a calculation at the height and the diagonal asked for. The
        // gust row adds one at that diagonal, and the mean rows add one at A=5, although 5 is not
        // among the diagonals reported here.
        QStringList order{"H=10", "A=20", "Calculate"};
        if (c.gust)
            order << "A=20"
                  << "Calculate";
        if (c.mean)
            order << "A=5"
                  << "Calculate";
        EXPECT_EQ(engine.log, order) << c.title;
    }
    RecordingWindEngine engine;
    engine.setUnits(1);
    Lines sink;
    SiteReport::Choices choices = only(false, false, false, true);
    // Gust is left as Choices has it, which is on, so the title names both kinds of result.
    choices.Mean = true;
    SiteReport(engine, sink, {10}, {20}, choices, "1.0.0", Noon).ReportDesignGuideMethod();
    EXPECT_EQ(sink.lines[2],
              "\\BEN 1991-1-4 Recommended Values Method - Effective gust plus Mean, gust and turbulence "
              "dynamic pressures");
    // The recorded numbers run from 01 to 12 across the directions, so a column skipped or swapped
    // is seen. With units 1 the row gives q in Pa.
    EXPECT_TRUE(sink.lines.contains(
        QStringLiteral("\\Ia\\I = 20.0 m, \\Iq\\I (Pa) :\\T501.0\\T502.0\\T503.0\\T504.0"
                       "\\T505.0\\T506.0\\T507.0\\T508.0\\T509.0\\T510.0\\T511.0\\T512.0")));
    EXPECT_TRUE(sink.lines.contains(
        QStringLiteral("Turbulence, \\Iq\\I (Pa) :\\T801.005\\T802.005\\T803.005\\T804.005"
                       "\\T805.005\\T806.005\\T807.005\\T808.005\\T809.005\\T810.005"
                       "\\T811.005\\T812.005")));
}

TEST(SiteReport, HybridBlockAndQARows) {
    RecordingWindEngine engine;
    Lines sink;
    SiteReport::Choices choices = only(false, true, false, false);
    choices.QA = true;
    SiteReport report(engine, sink, {10}, {5, 20}, choices, "1.0.0", Noon);
    engine.log.clear();
    report.ReportHybridMethod();
    // A=5 is set twice: once for the height before its rows, and once for the row of the 5 m
    // diagonal.
    EXPECT_EQ(engine.log, QStringList({"H=10", "A=5", "Calculate", "A=5", "Calculate", "A=20", "Calculate"}));
    EXPECT_EQ(sink.lines[2], "\\BEN 1991-1-4 Hybrid Method - Effective gust wind speeds");
    EXPECT_TRUE(sink.lines.contains("\\BHeight above ground = 10.0 m"));
    // A line counts once however many colour tags it holds, so this is the number of QA lines, 16
    // in all. The last of them stands just before the closing blank and belongs to the 20 m
    // diagonal.
    EXPECT_EQ(sink.lines.filter("\\C$0000FF").size(), 1 + 7 + 6 + 2);
    EXPECT_TRUE(sink.lines.last(2).first().startsWith("\\Ia\\I = 20.0m, \\ICa\\I :\\T901.020\\T"));
}

// A direction without a feature has no upwind length: its slope prints 0.000.
TEST(SiteReport, UpwindSlopeOfADirectionWithoutALength) {
    TGln2_2X engine(nullptr, testsupport::freshFolder("wind") + "/WindEngine.ini");
    // The site is changed in a copy and handed back whole, with the options as they are; the
    // engine can refuse it, hence the assertion.
    WindSite site = engine.site();
    // Direction 3 would divide by zero and must print 0.000. Direction 4 has a crest of 30 over a
    // length of 300, which prints 0.100 in the fifth column, since the directions count from zero.
    site.Direction[3].UpwindLength = 0;
    site.Direction[4].CrestHeight = 30;
    site.Direction[4].UpwindLength = 300;
    ASSERT_TRUE(engine.setSite(site, engine.options()));
    Lines sink;
    SiteReport::Choices choices = only(false, false, false, false);
    choices.QA = true;
    SiteReport(engine, sink, {10}, {5}, choices, "1.0.0", Noon).write();
    EXPECT_TRUE(
        sink.lines.contains("\\C$0000FFUpwind slope :\\T0.000\\T0.000\\T0.000\\T0.000\\T0.100\\T0.000\\T0.000"
                            "\\T0.000\\T0.000\\T0.000\\T0.000\\T0.000"));
}

// The default site with the real engine: the numbers of the hand check.
TEST(SiteReport, DefaultSiteWithTheRealEngine) {
    TGln2_2X engine(nullptr, testsupport::freshFolder("wind") + "/WindEngine.ini");
    Lines sink;
    SiteReport::Choices choices = only(true, true, true, true);
    choices.Mean = true;
    SiteReport(engine, sink, {10}, {5, 20, 50}, choices, "1.0.0", Noon).write();
    // The three factors belong to the diagonals 5, 20 and 50 m and fall as the diagonal grows. The
    // speed of 43.2 m/s is also the highest in the directional row below, where it stands at the
    // ninth direction.
    EXPECT_TRUE(sink.lines.contains("10.0\\T43.2\\T1.000\\T0.965\\T0.928"));
    EXPECT_TRUE(
        sink.lines.contains("Eff. speed, \\IVe\\I (m/s) :\\T33.7\\T31.5\\T31.5\\T32.0\\T31.5\\T34.6\\T36.7"
                            "\\T40.2\\T43.2\\T42.8\\T39.3\\T35.4"));
    EXPECT_TRUE(
        sink.lines.contains("Mean \\IV\\I (m/s) :\\T24.7\\T23.1\\T23.1\\T23.4\\T23.1\\T25.3\\T26.9\\T29.4"
                            "\\T31.6\\T31.3\\T28.8\\T25.9"));
    EXPECT_TRUE(
        sink.lines.contains("1s gust, \\IV\\I (m/s) :\\T43.2\\T43.2\\T43.2\\T43.2\\T43.2\\T43.2\\T43.2\\T43.2"
                            "\\T43.2\\T43.2\\T43.2\\T43.2"));
}

// Whole reports for combinations of the choices, each against its golden lines (the
// marked-up lines, then the recorded order of setting H and A and calculating).
// ORLESK_WRITE_GOLDEN=1 writes the files afresh, to be read through before committing.
TEST(SiteReport, GoldenLinesForCombinationsOfTheChoices) {
    struct Case {
        const char* name;
        bool standard, hybrid, directional, dg, gust, mean, qa;
        int units;
        QList<float> heights, diagonals;
    } cases[] = {
        {"standard_pa_single_diagonal", true, false, false, false, true, false, false, 1, {10}, {7}},
        {"hybrid_pa_two_diagonals", false, true, false, false, true, false, false, 1, {10}, {2.5, 3.5}},
        {"directional_gust_mean_qa", false, false, true, false, true, true, true, 0, {10}, {2.5, 3.5}},
        {"recommended_gust_mean_qa_single_diagonal",
         false,
         false,
         false,
         true,
         true,
         true,
         true,
         0,
         {10},
         {2.5}},
        {"all_blocks_gust", true, true, true, true, true, false, false, 0, {10, 20}, {2.5, 3.5}},
        {"all_blocks_mean_qa_pa", true, true, true, true, false, true, true, 1, {10}, {5}},
    };
    // With the variable set, a file is written just before it is read back, so such a run passes
    // whatever the report holds and proves nothing by itself.
    const bool write = qEnvironmentVariableIsSet("ORLESK_WRITE_GOLDEN");
    for (const Case& c : cases) {
        RecordingWindEngine engine;
        engine.setUnits(c.units);
        // Setting the units is left out of the golden files: their recorded calls begin with the
        // report's own.
        engine.log.clear();
        Lines sink;
        SiteReport::Choices choices = only(c.standard, c.hybrid, c.directional, c.dg);
        choices.Gust = c.gust;
        choices.Mean = c.mean;
        choices.QA = c.qa;
        SiteReport(engine, sink, c.heights, c.diagonals, choices, "1.0.0", Noon).write();
        // The sink's size and tab records are part of these lines, so a change of layout alters a
        // golden file as a changed number does. The recorded calls follow on one line after "---".
        const QString actual = sink.lines.join('\n') + "\n--- " + engine.log.join(", ") + '\n';
        // The case's name is also its file's name: a case renamed or added needs its file to go
        // with it.
        const QString path = testsupport::dataPath(QStringLiteral("wind/report_lines/%1.txt").arg(c.name));
        if (write) testsupport::writeAll(path, actual.toUtf8());
        EXPECT_EQ(actual, QString::fromUtf8(testsupport::readAll(path))) << c.name;
    }
}
