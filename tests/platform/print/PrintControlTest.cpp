/*
 * Lays out small documents on a print control and reads back the operations recorded for their
 * pages: where a text stands, how wide it is and in which font. Other checks look at rendered
 * pixels, the page count of a PDF, the calls a print backend gets and the questions asked. The
 * usual path is a new control, startA4, some drawing, then texts or findText on a page number that
 * counts from 1. A table is filled after StartTable and drawn by EndTable, and overlays and
 * printing come after EndDoc. The printer list and PAPERSIZE are shared by the whole process, so
 * the tests that change them end on values that give A4 again.
 */
#include "platform/print/PrintControl.h"

#include "platform/files/WholeRead.h"
#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintBackend.h"
#include "platform/print/PrintFonts.h"
#include "platform/print/PrintSample.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFontInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {
// Twips in a centimetre: 1440 to the inch over 2.54 cm, about 566.93. Positions and sizes are in
// twips throughout, so a width given as "2.3cm" is checked as 2.3 * cm.
constexpr double cm = 1440.0 / 2.54;

// Text operations of a page, in drawing order.
QList<PrintOp> texts(const PrintControl& c, int page) {
    // The checks below read a text operation so: x1 is its left edge and x2 its width, not its
    // right edge, so it ends at x1 + x2; y2 is the top of its line and y1 the baseline.
    QList<PrintOp> out;
    for (const PrintOp& op : c.page(page).ops)
        if (op.kind == PrintOp::Kind::Text) out << op;
    return out;
}

// Matches the whole text of one operation, so a wrapped or broken text is found only by one of its
// pieces, and the first match on the page wins. The pointer leads into the control's own page: use
// it before more is drawn there.
const PrintOp* findText(const PrintControl& c, int page, const QString& text) {
    for (const PrintOp& op : c.page(page).ops)
        if (op.kind == PrintOp::Kind::Text && op.text == text) return &op;
    return nullptr;
}

int pdfPageCount(const QByteArray& pdf) {
    // The look-ahead leaves out "/Type /Pages", the node of the page tree, which would otherwise
    // count as one page more. Latin-1 gives each byte one character, so binary parts of the file
    // do no harm to the search.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

// Opens a document with 1.5 cm margins, about 850 twips, and 10 point Arial. It does not choose
// the paper: A4 comes from the printer list and the desktop, which is why tests that change those
// must put them back.
void startA4(PrintControl& c) {
    c.StartDoc();
    c.setMarginLeft("1.5cm");
    c.setMarginRight("1.5cm");
    c.setMarginTop("1.5cm");
    c.setMarginBottom("1.5cm");
    c.setFontName("Arial");
    c.setFontSize(10);
    // The position comes after the margins because it is read from them; set earlier, it would
    // hold the margins the control had before.
    c.setCurrentX(c.MarginLeft());
    c.setCurrentY(c.MarginTop());
}
} // namespace

TEST(PrintLength, ParsesNumbersUnitsAndPercentages) {
    struct Case {
        const char* text;
        double twips;
        // Set for a percentage, whose value stays the bare number until a whole is given: "25%"
        // holds 25 and becomes 1000 twips of 4000.
        bool percent;
    } cases[] = {
        {"1.5cm", 1.5 * cm, false}, {"1.5 cm", 1.5 * cm, false}, {" 12mm ", 1.2 * cm, false},
        {"1in", 1440, false},       {"10pt", 200, false},        {"720", 720, false},
        {"-425", -425, false},      {"25%", 25, true},           {"0cm", 0, false},
    };
    // Worked values: 10pt is 200, as a point is 20 twips; 1in is 1440; a number without a unit is
    // already in twips and may be negative. Blanks around the text or before the unit do not
    // matter.
    for (const Case& k : cases) {
        const PrintLength l(k.text);
        EXPECT_NEAR(l.value(), k.twips, 1e-9) << k.text;
        EXPECT_EQ(l.isPercent(), k.percent) << k.text;
    }
    EXPECT_DOUBLE_EQ(PrintLength("25%").twips(4000), 1000);
    // Nothing at all, a word, an unknown unit and a unit without a number are each refused. The
    // braces matter: PrintLength(bad) standing as a statement would declare a variable named bad
    // instead of converting the text.
    for (const char* bad : {"", "abc", "1.5furlongs", "cm"})
        EXPECT_THROW(PrintLength{bad}, vb::Error) << bad;
    // A number in a variant is taken as twips, while a string in one is parsed with its unit, so
    // 300 and "1cm" go by different rules through the same call.
    EXPECT_DOUBLE_EQ(PrintLength::fromVariant(QVariant(300)).twips(), 300);
    EXPECT_NEAR(PrintLength::fromVariant(QVariant(QStringLiteral("1cm"))).twips(), cm, 1e-9);
}

TEST(PrintControl, ArialAndTimesUseTheMetricCompatibleLiberationFonts) {
    // QFontInfo tells which font was really found, where QFont would only repeat the name asked
    // for. The layout numbers in this file depend on these fonts being installed.
    EXPECT_EQ(QFontInfo(PrintFonts::font({QStringLiteral("Arial"), 10})).family(),
              QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(PrintFonts::font({QStringLiteral("Times New Roman"), 10})).family(),
              QStringLiteral("Liberation Serif"));
    // 10 point Arial: the advance widths of the font's metrics, 15478 units of 2048 to the point size.
    PrintControl c;
    c.setFontName("Arial");
    c.setFontSize(10);
    // 10 points are 200 twips, so the width is 15478 / 2048 * 200, about 1511.5 twips. The
    // tolerance of one twip is tight enough to show a different font or widths rounded to screen
    // pixels.
    EXPECT_NEAR(c.TextWidth(QStringLiteral("Summary Report")), 15478.0 / 2048 * 200, 1);
}

TEST(PrintControl, PageGeometryFollowsPaperAndOrientation) {
    PrintControl c;
    EXPECT_EQ(c.PaperSize(), PrintControl::pprA4);
    EXPECT_DOUBLE_EQ(c.PageWidth(), 11906);
    EXPECT_DOUBLE_EQ(c.PageHeight(), 16838);
    // Landscape swaps the two sides of the page: 11906 by 16838 becomes 16838 by 11906.
    c.setOrientation(PrintControl::orLandscape);
    EXPECT_DOUBLE_EQ(c.PageWidth(), 16838);
    EXPECT_DOUBLE_EQ(c.PageHeight(), 11906);
    c.setPaperSize(PrintControl::pprLetter);
    // Still landscape here, yet PaperWidth gives 12240, the 8.5 inch short side of Letter: the
    // paper's measures do not turn with the page as PageWidth does.
    EXPECT_DOUBLE_EQ(c.PaperWidth(), 12240);
    // A width of one's own turns the paper into the user size, so PaperSize no longer claims to be
    // Letter.
    c.setPaperWidth(12000);
    EXPECT_EQ(c.PaperSize(), PrintControl::pprUser);
    EXPECT_THROW(c.setOrientation(2), vb::Error);
    EXPECT_THROW(c.setCopies(0), vb::Error);
    EXPECT_THROW(c.setDuplex(4), vb::Error);
    EXPECT_THROW(c.setPaperSize(12345), vb::Error);
}

TEST(PrintControl, TheDesktopsPaperFollowsPapersizeThenTheLocaleThenThePaperFile) {
    QTemporaryDir dir;
    // Each call writes over the same file in the temporary folder, so a case must be checked
    // before the next one is written.
    auto file = [&](const QByteArray& text) {
        const QString path = dir.filePath(QStringLiteral("papersize"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        return path;
    };
    struct Case {
        QList<std::pair<QString, QString>> env;
        QByteArray paperFile; // "-" for none
        int paper;
    };
    // PAPERSIZE is asked first, then the locale, where LC_ALL outranks LC_PAPER and that outranks
    // LANG, then the paper file, and A4 is left when none of them names a paper. C and POSIX name
    // no country and pass the choice on: LC_ALL=POSIX with LANG=en_US and a file of "a3" gives A3,
    // since LC_ALL hides LANG. An unknown PAPERSIZE such as "folio-sized" is passed over in the
    // same way.
    const QList<Case> cases = {
        {{}, "-", PrintControl::pprA4},
        {{{"LANG", "en_US.UTF-8"}}, "a4\n", PrintControl::pprLetter},
        {{{"LC_PAPER", "en_US.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "-", PrintControl::pprLetter},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_PAPER", "en_US.UTF-8"}}, "-", PrintControl::pprA4},
        {{{"LANG", "fr_CA@euro"}}, "-", PrintControl::pprLetter},
        {{{"LANG", "en_GB.UTF-8"}}, "letter\n", PrintControl::pprA4},
        {{{"LANG", "C.UTF-8"}}, "# paper\nletter\n", PrintControl::pprLetter},
        {{{"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}}, "a3", PrintControl::pprA3},
        {{{"PAPERSIZE", "Letter"}, {"LANG", "en_GB.UTF-8"}}, "a4", PrintControl::pprLetter},
        {{{"PAPERSIZE", "legal"}}, "-", PrintControl::pprLegal},
        {{{"PAPERSIZE", "folio-sized"}, {"LANG", "C"}}, "nonsense", PrintControl::pprA4},
    };
    for (const Case& c : cases) {
        // Starts empty and holds only what the case names, so the locale of the machine running
        // the test cannot decide the answer.
        QProcessEnvironment env;
        for (const auto& [name, value] : c.env)
            env.insert(name, value);
        // The name "none" is never written in this folder, so "-" stands for a desktop without a
        // paper file.
        const QString path = c.paperFile == "-" ? dir.filePath(QStringLiteral("none")) : file(c.paperFile);
        EXPECT_EQ(ApplicationPrinter::desktopPaperSize(env, path), c.paper)
            << c.env.value(0).second.toStdString() << " " << c.paperFile.toStdString();
    }
    // A paper file the disk fails to give names no paper (and reading it ends).
    const QString failing = file("# the paper of this desktop\nletter\n");
    // Reading failures are switched on for the whole process; the guard switches them off again
    // however the test is left, so later tests can read their files.
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    files::readfailure::failAfter(10);
    EXPECT_EQ(ApplicationPrinter::desktopPaperSize(QProcessEnvironment(), failing), PrintControl::pprA4);
    // The same file read whole gives Letter. That proves the A4 above came from the failed read
    // and not from the file's comment line or its contents.
    files::readfailure::failAfter(-1);
    EXPECT_EQ(ApplicationPrinter::desktopPaperSize(QProcessEnvironment(), failing), PrintControl::pprLetter);
}

// A new document is laid out on the paper the default printer holds, or the
// PDF printer on the desktop's: an A4 layout on Letter paper lost its foot.
TEST(PrintControl, ANewControlTakesThePaperOfThePrinterElseOfTheDesktop) {
    // The name after the list picks the default printer, so the Letter printer decides here
    // although an A3 one is installed beside it.
    ApplicationPrinter::setInstalledPrinters(
        {{"US Laser", "laser", "USB1", true, true, PrintControl::pprLetter},
         {"Drawing Office A3", "laser", "USB2", true, true, PrintControl::pprA3}},
        "US Laser");
    {
        PrintControl c;
        EXPECT_EQ(c.PaperSize(), PrintControl::pprLetter);
        EXPECT_DOUBLE_EQ(c.PageWidth(), 12240);
        EXPECT_DOUBLE_EQ(c.PageHeight(), 15840);
        EXPECT_EQ(ApplicationPrinter::instance().Width(), 12240);
        // A document with nothing drawn still has a first page, and that page keeps the paper size
        // it was laid out on.
        c.StartDoc();
        c.EndDoc();
        EXPECT_EQ(c.page(1).size, QSizeF(12240, 15840));
    }
    // With no default named, the only printer in the list gives the paper.
    ApplicationPrinter::setInstalledPrinters(
        {{"Drawing Office A3", "laser", "USB2", true, true, PrintControl::pprA3}});
    EXPECT_EQ(PrintControl().PaperSize(), PrintControl::pprA3);

    // The PDF printer, or a printer whose paper is not known or of no standard size, takes the desktop's.
    qputenv("PAPERSIZE", "letter");
    // In turn a paper not known, the user size, and a number that is no standard paper. Each must
    // fall through to the Letter named by PAPERSIZE, for the control and for the application's
    // printer alike.
    for (const int own : {0, int(PrintControl::pprUser), 4000}) {
        ApplicationPrinter::setInstalledPrinters({{"Old Laser", "laser", "USB1", true, true, own}});
        EXPECT_EQ(PrintControl().PaperSize(), PrintControl::pprLetter) << own;
        EXPECT_EQ(ApplicationPrinter::instance().Width(), 12240) << own;
    }
    ApplicationPrinter::setInstalledPrinters({});
    EXPECT_EQ(PrintControl().PaperSize(), PrintControl::pprLetter);
    qputenv("PAPERSIZE", "a4");
    EXPECT_EQ(PrintControl().PaperSize(), PrintControl::pprA4);
    // The list is set again after PAPERSIZE has changed and before the printer is asked for its
    // width; the control on the line before is checked without that step.
    ApplicationPrinter::setInstalledPrinters({});
    EXPECT_EQ(ApplicationPrinter::instance().Width(), 11906);
}

TEST(PrintControl, TextIsWrittenAtTheCurrentPositionAndLineBreaksReturnToTheMargin) {
    PrintControl c;
    startA4(c);
    const double line = c.LineHeight();
    c.setCurrentY(2000);
    c.setCurrentX(3000);
    c.Text("Telephone: ");
    const double afterLabel = c.CurrentX();
    // Text leaves the position at its own end, blank included, so the next text carries on the
    // same line straight after the label.
    EXPECT_NEAR(afterLabel, 3000 + c.TextWidth("Telephone: "), 0.01);
    c.Text("0123\r\nnext");
    // Three operations: the label, "0123" and "next". The CR and LF together count as one line
    // break; taken as two, "next" would stand a line lower than the check allows.
    ASSERT_EQ(texts(c, 1).size(), 3);
    const PrintOp* number = findText(c, 1, "0123");
    ASSERT_TRUE(number);
    EXPECT_NEAR(number->x1, afterLabel, 0.01);
    const PrintOp* next = findText(c, 1, "next");
    ASSERT_TRUE(next);
    EXPECT_NEAR(next->x1, c.MarginLeft(), 0.01);
    EXPECT_NEAR(next->y2, 2000 + line, 0.01);
    EXPECT_NEAR(c.CurrentY(), 2000 + line, 0.01);

    // A paragraph "\r" is one empty line; a paragraph ends its line.
    c.Paragraph("\r");
    // The position was still on the line of "next", so the paragraph only ends that line: the move
    // is one line height, not one for the "\r" and another for the paragraph's end.
    EXPECT_NEAR(c.CurrentY(), 2000 + 2 * line, 0.01);
    EXPECT_NEAR(c.CurrentX(), c.MarginLeft(), 0.01);
    // The same paragraph is written before and after the alignment changes. The last text must be
    // centred and the one before it must still start at the left margin, so the setting acts only
    // on what follows it.
    c.Paragraph("Centred");
    c.setTextAlign(PrintControl::taCenterTop);
    c.Paragraph("Centred");
    const auto all = texts(c, 1);
    const double mid = (c.MarginLeft() + c.PageWidth() - c.MarginRight()) / 2;
    EXPECT_NEAR(all.last().x1 + all.last().x2 / 2, mid, 0.5);
    EXPECT_NEAR(all[all.size() - 2].x1, c.MarginLeft(), 0.01);
}

TEST(PrintControl, LongTextWrapsAtTheRightMarginAndBreaksPagesAtTheBottomMargin) {
    PrintControl c;
    startA4(c);
    QString words;
    for (int i = 0; i < 2500; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    c.Paragraph(words);
    // Ends the document before its pages are counted and read, so the last page is complete.
    c.EndDoc();
    ASSERT_GE(c.PageCount(), 2);
    const double right = c.PageWidth() - c.MarginRight();
    const double bottom = c.PageHeight() - c.MarginBottom();
    for (int p = 1; p <= c.PageCount(); ++p) {
        const auto ops = texts(c, p);
        ASSERT_FALSE(ops.isEmpty());
        EXPECT_NEAR(ops.first().y2, c.MarginTop(), 0.01) << "page " << p;
        for (const PrintOp& op : ops) {
            EXPECT_GE(op.x1, c.MarginLeft() - 0.01);
            // The blank at which a line was wrapped may stay at its end and hang over the margin,
            // so only the trimmed text is measured against it.
            EXPECT_LE(op.x1 + c.TextWidth(op.text.trimmed()), right + 0.5) << op.text.toStdString();
            EXPECT_LE(op.y2 + c.LineHeight(), bottom + 0.5);
        }
    }
    // Nothing lost: every word is on some page, in order.
    QStringList all;
    for (int p = 1; p <= c.PageCount(); ++p)
        for (const PrintOp& op : texts(c, p))
            all << op.text.split(' ', Qt::SkipEmptyParts);
    // One word lost, or one cut in two at the end of a line, would change the count of 2500; the
    // last word shows the text ran to its end.
    ASSERT_EQ(all.size(), 2500);
    EXPECT_EQ(all.last(), QStringLiteral("word2499"));
}

// Texts measured in turn in more fonts than the few kept at hand, each
// differing from the first in one thing, get each font's own width and line
// spacing, the first time and again.
TEST(PrintFonts, EachFontMeasuresInItsOwnMetrics) {
    const QString text = QStringLiteral("Purlin cleat MC 145");
    // The first spec keeps the defaults and each of the other six changes one member. A lookup
    // that left that member out of its comparison would hand back the metrics of the first.
    std::vector<PrintFontSpec> specs(7);
    specs[1].size = 14;
    specs[2].bold = true;
    specs[3].italic = true;
    specs[4].underline = true;
    specs[5].strikeout = true;
    specs[6].name = QStringLiteral("Courier New");
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < specs.size(); ++i) {
            // Built straight from the font, past whatever PrintFonts keeps, so it is an
            // independent measure. The comparison is exact because both sides should come from the
            // same font.
            const QFontMetricsF own(PrintFonts::font(specs[i]));
            EXPECT_EQ(PrintFonts::width(specs[i], text), own.horizontalAdvance(text)) << i;
            EXPECT_EQ(PrintFonts::metrics(specs[i]).lineSpacing(), own.lineSpacing()) << i;
        }
    // Shows that the sample text can tell these fonts apart; with equal widths the loop above
    // would pass even if one font answered for another.
    EXPECT_NE(PrintFonts::width(specs[0], text), PrintFonts::width(specs[1], text));
    EXPECT_NE(PrintFonts::width(specs[0], text), PrintFonts::width(specs[6], text));
}

TEST(PrintControl, TableFormatsGiveColumnsWidthsAndAlignment) {
    PrintControl c;
    startA4(c);
    c.StartTable();
    // The arguments are the column format, the header and the body. "|" parts the columns and ";"
    // ends a row, while "<", "^" and ">" set a column left, centred or right. The widths add up to
    // 2.3 + 1.0 + 1.5 = 4.8 cm.
    c.AddTable("<+2.3cm|^+1.0cm|>+1.5cm", "", "left|mid|right;");
    EXPECT_NEAR(c.TableWidth(), 4.8 * cm, 1e-6);
    // The same format with a ";" at its end must give the same table, still one row and three
    // columns, with no empty column from the closing mark.
    c.setTableFormat("<+2.3cm|^+1.0cm|>+1.5cm;");
    EXPECT_NEAR(c.TableWidth(), 4.8 * cm, 1e-6);
    EXPECT_EQ(c.TableCell(PrintControl::tcRows).toInt(), 1);
    EXPECT_EQ(c.TableCell(PrintControl::tcCols).toInt(), 3);
    c.setTableCell(PrintControl::tcIndent, "1cm");
    // Moved after the table was filled but before EndTable, which draws the table at the position
    // it finds then. The check on CurrentY below would fail if the place were taken at StartTable.
    c.setCurrentY(3000);
    c.EndTable();
    const double x0 = c.MarginLeft() + cm;
    const PrintOp* left = findText(c, 1, "left");
    const PrintOp* mid = findText(c, 1, "mid");
    const PrintOp* right = findText(c, 1, "right");
    ASSERT_TRUE(left && mid && right);
    // The text stands a little inside its cell: past the cell's edge, but by less than 100 twips.
    // The right column is checked the same way from its other edge.
    EXPECT_GT(left->x1, x0);
    EXPECT_LT(left->x1, x0 + 100);
    // The centre of the middle column: the table's left edge, the 2.3 cm column before it and half
    // of its own 1.0 cm.
    EXPECT_NEAR(mid->x1 + mid->x2 / 2, x0 + 2.3 * cm + 0.5 * cm, 0.5);
    EXPECT_LT(right->x1 + right->x2, x0 + 4.8 * cm);
    EXPECT_GT(right->x1 + right->x2, x0 + 4.8 * cm - 100);
    EXPECT_GT(c.CurrentY(), 3000 + c.LineHeight());
    EXPECT_NEAR(c.CurrentX(), c.MarginLeft(), 0.01);

    // The odd formats the reports hand over: no marks, blanks, no "+", a trailing ";".
    struct Case {
        const char* format;
        double width;
        int cols;
    } cases[] = {
        {"+2.3cm |<+8.55cm                |>+1.65cm;", 12.5 * cm, 3},
        {"2.2cm|<+4.95cm|>+1.65cm;", 8.8 * cm, 3},
        {"^0.1cm|<+3.9cm", 4.0 * cm, 2},
        {"<+2.2cm          |<+1.65cm      |^+1.0cm|        ^+2.3cm", 7.15 * cm, 4},
    };
    // Each width is the sum of the columns, for example 2.3 + 8.55 + 1.65 = 12.5 cm. Width and
    // column count are asked before EndTable, while the table is still open.
    for (const Case& k : cases) {
        c.StartTable();
        c.AddTable(k.format, "", "");
        EXPECT_NEAR(c.TableWidth(), k.width, 1e-6) << k.format;
        EXPECT_EQ(c.TableCell(PrintControl::tcCols).toInt(), k.cols) << k.format;
        c.EndTable();
    }
    c.StartTable();
    EXPECT_THROW(c.AddTable("<+2cm|<+wide", "", ""), vb::Error);
    // Closes the table that the refused format left open.
    c.EndTable();
}

TEST(PrintControl, CellSettingsAddressRowsColumnsOrAllAndIgnoreCellsOutsideTheTable) {
    PrintControl c;
    startA4(c);
    c.StartTable();
    c.setTableBorder(PrintControl::tbNone);
    // This table is built from settings alone, without AddTable: its size first, then what goes
    // into the cells. Rows and columns count from 1.
    c.setTableCell(PrintControl::tcCols, 2);
    c.setTableCell(PrintControl::tcRows, 2);
    c.setTableCell(PrintControl::tcColWidth, PrintControl::All, 1, "1.9cm");
    c.setTableCell(PrintControl::tcColWidth, PrintControl::All, 2, "7.25cm");
    EXPECT_NEAR(c.TableWidth(), 9.15 * cm, 1e-6);
    // Without a row or column the setting goes to the whole table; the range that follows then
    // replaces 0.65 cm by 1 cm in both rows.
    c.setTableCell(PrintControl::tcRowHeight, "0.65cm");
    // Row, omitted column, last row 4: rows 1 to 4, of which 2 exist.
    c.setTableCell(PrintControl::tcRowHeight, 1, PrintControl::All, 4, PrintControl::All, "1cm");
    EXPECT_NEAR(c.TableCell(PrintControl::tcRowHeight, 2).toDouble(), cm, 1e-6);
    c.setTableCell(PrintControl::tcText, 1, 1, "Version:");
    // Passed as a float on purpose: widened to a double, 0.1f is 0.10000000149, so the text "0.1"
    // comes out only if the value is written in a float's own precision.
    c.setTableCell(PrintControl::tcText, 2, 2, QVariant(0.1f));
    EXPECT_EQ(c.TableCell(PrintControl::tcText, 2, 2).toString(), QStringLiteral("0.1"));
    c.setTableCell(PrintControl::tcText, 3, 1, "outside");
    c.setTableCell(PrintControl::tcFontBold, 1, 7, true);
    c.setTableCell(PrintControl::tcForeColor, 3, 4, 255);
    c.setTableCell(PrintControl::tcFontBold, 1, 2, true);
    EXPECT_TRUE(c.TableCell(PrintControl::tcFontBold, 1, 2).toBool());
    EXPECT_FALSE(c.TableCell(PrintControl::tcFontBold, 1, 1).toBool());
    // Cells outside the table are ignored, but a value the setting cannot take is refused, here on
    // a cell that exists.
    EXPECT_THROW(c.setTableCell(PrintControl::tcAlign, 1, 1, 12), vb::Error);
    const double y = c.CurrentY();
    c.EndTable();
    // Two rows of 1 cm without a border take exactly 2 cm; the settings aimed at row 3 have added
    // no row.
    EXPECT_NEAR(c.CurrentY(), y + 2 * cm, 1e-6);
    EXPECT_EQ(findText(c, 1, "outside"), nullptr);
    ASSERT_TRUE(findText(c, 1, "0.1"));
    EXPECT_TRUE(c.fonts()[findText(c, 1, "0.1")->font].bold == false);
    // Settings with no table are ignored, not an error.
    c.setTableCell(PrintControl::tcText, 1, 1, "late");
    EXPECT_EQ(findText(c, 1, "late"), nullptr);
}

// A report measures a block on a scratch control to see whether it fits in
// the room left, then draws it: the same table is laid out once. A table
// that differs in what its layout depends on is laid out afresh, and shows
// as a control that never saw the first one draws it.
TEST(PrintControl, ATableMeasuredBeforeItIsDrawnIsLaidOutOnce) {
    // The defaults describe the table measured first, and each entry of others changes one thing
    // its layout depends on, such as a column width, the font size or the bold of one cell.
    struct Table {
        const char* name = "first";
        QString format = QStringLiteral("<+2cm|<+3cm");
        QString body = QStringLiteral("M1|Purlin cleat;");
        double fontSize = 10;
        bool bold = false;
        double rowHeight = 0;
    };
    // Draws the table in the control's present position and returns the height it took, from the
    // distance the position moved.
    const auto draw = [](PrintControl& c, const Table& t) {
        c.setFontSize(t.fontSize);
        c.StartTable();
        c.AddTable(t.format, QString(), t.body);
        if (t.bold) c.setTableCell(PrintControl::tcFontBold, 1, 2, true);
        if (t.rowHeight > 0) c.setTableCell(PrintControl::tcRowHeight, 1, PrintControl::All, t.rowHeight);
        const double top = c.CurrentY();
        c.EndTable();
        return c.CurrentY() - top;
    };
    // Hides the helper of the same name in this test. It joins each text with its left edge,
    // baseline and font number, so one comparison covers wording, place and font.
    const auto texts = [](const PrintControl& c) {
        QStringList out;
        for (const PrintOp& op : c.page(1).ops)
            if (op.kind == PrintOp::Kind::Text)
                out << QStringLiteral("%1 %2,%3 %4").arg(op.text).arg(op.x1).arg(op.y1).arg(op.font);
        return out.join(QStringLiteral(" | ")).toStdString();
    };
    const Table first;
    PrintControl scratch;
    scratch.setMeasureOnly(true);
    startA4(scratch);
    // The counter is shared by the controls and keeps running through the process, so only the
    // difference around a drawing means anything. Here the one-row table is laid out on two
    // controls and must count one row, not two.
    const qint64 before = PrintControl::RowsMeasured();
    const double measured = draw(scratch, first);
    PrintControl drawn;
    startA4(drawn);
    EXPECT_EQ(draw(drawn, first), measured);
    EXPECT_EQ(PrintControl::RowsMeasured() - before, 1) << "measured once";
    EXPECT_TRUE(findText(drawn, 1, "M1") && findText(drawn, 1, "Purlin cleat")) << texts(drawn);

    const Table others[] = {
        {.name = "wrapped", .body = QStringLiteral("M1|Purlin cleat of a long name that wraps;")},
        {.name = "narrower", .format = QStringLiteral("<+2cm|<+1.2cm")},
        {.name = "bold", .bold = true},
        {.name = "larger", .fontSize = 14},
        {.name = "taller", .rowHeight = 900},
        {.name = "two rows", .body = QStringLiteral("M1|Purlin cleat;M2|Apex tie;")},
    };
    for (const Table& other : others) {
        // Lays out the first table again before each variant, so that its layout is the one at
        // hand when the variant is drawn and could be mistaken for it.
        PrintControl m;
        m.setMeasureOnly(true);
        startA4(m);
        draw(m, first);
        PrintControl c;
        startA4(c);
        const qint64 start = PrintControl::RowsMeasured();
        const double height = draw(c, other);
        EXPECT_GT(PrintControl::RowsMeasured(), start) << other.name;
        // A control that never laid out the first table.
        PrintControl between;
        startA4(between);
        // Puts a different table between the two drawings of the variant, so that fresh does not
        // follow directly on the layout c has just made.
        draw(between, Table{.body = QStringLiteral("X|Y;")});
        PrintControl fresh;
        startA4(fresh);
        EXPECT_EQ(height, draw(fresh, other)) << other.name;
        EXPECT_EQ(texts(c), texts(fresh)) << other.name;
    }
}

TEST(PrintControl, TableRowsRunOntoNewPagesWithTheHeaderRepeated) {
    PrintControl c;
    startA4(c);
    QString body;
    // Rows "M1|10" to "M120|1200", too many for one A4 page.
    for (int i = 1; i <= 120; ++i)
        body += QStringLiteral("M%1|%2;").arg(i).arg(i * 10);
    c.StartTable();
    c.setTableBorder(PrintControl::tbAll);
    c.AddTable("<+3cm|>+3cm", "Mark|Qty", body);
    c.EndTable();
    c.EndDoc();
    ASSERT_GE(c.PageCount(), 2);
    for (int p = 1; p <= c.PageCount(); ++p) {
        const PrintOp* header = findText(c, p, "Mark");
        ASSERT_TRUE(header) << "page " << p;
        // No setting in this test asks for bold; the header row is bold of itself, on the later
        // pages too.
        EXPECT_TRUE(c.fonts()[header->font].bold);
    }
    int found = 0;
    for (int p = 1; p <= c.PageCount(); ++p)
        for (const PrintOp& op : texts(c, p)) {
            // The repeated header "Mark" also starts with an M and is left out, so that the count
            // is of body rows alone. 120 in total means none was dropped or drawn twice at a page
            // end.
            if (op.text.startsWith('M') && op.text != "Mark") ++found;
            EXPECT_LE(op.y2, c.PageHeight() - c.MarginBottom());
        }
    EXPECT_EQ(found, 120);
    EXPECT_TRUE(findText(c, c.PageCount(), "M120"));
}

TEST(PrintControl, ANumberWiderThanItsCellIsSetSmallerWhereItWouldRunIntoItsNeighbour) {
    // Totals of a large project in the reports' 1.75 cm columns, bold: drawn at
    // their size they ran into each other ("242730.0001281618.00").
    PrintControl c;
    startA4(c);
    c.StartTable();
    c.AddTable("<+2.3cm|>+1.75cm|>+1.75cm|>+1.75cm|<+1.75cm", "",
               "Totals|242730.000|1281618.00|6.00|123456789012;");
    // Row 1, column 1 to row 1, column 4: the fifth cell stays in normal weight.
    c.setTableCell(PrintControl::tcFontBold, 1, 1, 1, 4, true);
    c.EndTable();
    const QStringList cells{"Totals", "242730.000", "1281618.00", "6.00", "123456789012"};
    QList<const PrintOp*> ops;
    for (const QString& text : cells) {
        ops << findText(c, 1, text);
        ASSERT_TRUE(ops.last()) << text.toStdString();
    }
    // Asks for more than 40 twips, 2 points, between the end of each text and the start of the
    // next, so that two figures cannot be read as one.
    for (qsizetype i = 0; i + 1 < ops.size(); ++i)
        EXPECT_LT(ops[i]->x1 + ops[i]->x2 + 40, ops[i + 1]->x1) << cells[i].toStdString();
    // Each shrinks no further than it needs, and every one still reads.
    for (const int i : {1, 2}) {
        EXPECT_LT(c.fonts()[ops[i]->font].size, 10) << cells[i].toStdString();
        EXPECT_GE(c.fonts()[ops[i]->font].size, 8) << cells[i].toStdString();
    }
    // Only the texts in trouble are made smaller: the caption and the short "6.00" in the same row
    // keep their 10 points.
    EXPECT_EQ(c.fonts()[ops[0]->font].size, 10);
    EXPECT_EQ(c.fonts()[ops[3]->font].size, 10);
    // The last column would run past the table's edge, over whatever stands
    // beside the table: it is set smaller to keep within it.
    EXPECT_LT(c.fonts()[ops[4]->font].size, 10);
    EXPECT_GE(c.fonts()[ops[4]->font].size, 6);
    EXPECT_LE(ops[4]->x1 + ops[4]->x2, c.MarginLeft() + (2.3 + 4 * 1.75) * cm);

    // A short neighbour far enough away leaves the wide text as it was.
    c.StartTable();
    c.AddTable("<+1.5cm|>+3cm", "", "L145/65/16 Totals|6;");
    c.EndTable();
    const PrintOp* caption = findText(c, 1, "L145/65/16");
    ASSERT_TRUE(caption);
    // Makes sure the case tests what it should: the caption takes over 760 twips of a column of
    // about 850. The blank in the cell's text let it wrap, which is why it is looked up as
    // "L145/65/16" alone.
    EXPECT_GT(caption->x2, 1.5 * cm - 90);
    EXPECT_EQ(c.fonts()[caption->font].size, 10);
}

// A number set in the middle of a row meets only the line of the text beside it
// that stands level with it: a description of three lines whose first and last
// reach across leaves it at its size when its middle one is short.
TEST(PrintControl, AWideNumberKeepsItsSizeBesideTextOnOtherLinesOfItsRow) {
    struct Case {
        const char* description;
        bool smaller;
    };
    // The number stands level with the second of three lines. In the first case that is "ab",
    // which leaves it room; in the second it is the wide line, so the number has to shrink.
    const Case cases[] = {
        {"MMMMMMMMM\nab\nMMMMMMMMM", false},
        {"ab\nMMMMMMMMM\nab", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.description);
        PrintControl c;
        startA4(c);
        c.StartTable();
        c.AddTable("<+3cm|>+1.5cm", "", QString::fromLatin1(k.description) + "|123456789012345;");
        c.EndTable();
        const PrintOp* number = findText(c, 1, "123456789012345");
        ASSERT_TRUE(number);
        const PrintOp* wide = findText(c, 1, "MMMMMMMMM");
        ASSERT_TRUE(wide);
        // The number reaches back over the wide lines' ends.
        ASSERT_LT(number->x1, wide->x1 + wide->x2);
        if (k.smaller)
            EXPECT_LT(c.fonts()[number->font].size, 10);
        else
            EXPECT_EQ(c.fonts()[number->font].size, 10);
    }
}

TEST(PrintControl, AWordTooWideForItsCellIsBrokenWithinItWhereShrinkingWouldNotDo) {
    // A 15-character assembly mark beside the report's star cell ran into the
    // stars even at 6 points; a job title with no blank ran out of its table
    // over the letterhead and off the page.
    struct Case {
        const char* format;
        QString body, word;
        // The column of the long word, counted from 0.
        int column;
    };
    const Case cases[] = {
        {"<+1.75cm|^+1.0cm|^+2.3cm", QStringLiteral("WWWWWWWWWWWWWWW|***|10:15:00;"),
         QStringLiteral("WWWWWWWWWWWWWWW"), 0},
        {"<+1.9cm|<+7.25cm", QStringLiteral("Job Title:|") + QString(90, u'D') + ';', QString(90, u'D'), 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.format);
        PrintControl c;
        startA4(c);
        c.StartTable();
        c.AddTable(k.format, "", k.body);
        c.EndTable();
        // Works out the edges of the word's cell from the format itself: mid(2) drops the
        // alignment mark and the "+". For the second case left ends at the margin plus 1.9 cm and
        // right 7.25 cm further on.
        const auto columns = QString::fromLatin1(k.format).split('|');
        double left = c.MarginLeft(), right = left;
        for (int i = 0; i <= k.column; ++i) {
            left = right;
            right += columns[i].mid(2).remove("cm").toDouble() * cm;
        }
        QString joined;
        double lastBaseline = 0;
        for (const PrintOp& op : texts(c, 1)) {
            // Picks out the pieces of the long word by its first letter, W or D, which no other
            // text in these rows starts with, and passes over what stands right of the cell.
            if (!op.text.startsWith(k.word.left(1)) || op.x1 > right) continue;
            joined += op.text;
            EXPECT_GE(op.x1, left) << op.text.toStdString();
            EXPECT_LE(op.x1 + op.x2, right) << op.text.toStdString();
            EXPECT_GT(op.y1, lastBaseline) << op.text.toStdString(); // one piece a line
            lastBaseline = op.y1;
            // The word is broken at its full size, not shrunk first and broken afterwards.
            EXPECT_EQ(c.fonts()[op.font].size, 10);
        }
        // The pieces joined in drawing order give the word back, so no letter is lost, doubled or
        // replaced by a hyphen at a break.
        EXPECT_EQ(joined, k.word);
    }

    // A phase reference of 20 letters beside a mark of six: the reference is
    // broken in its own column and the mark is set no smaller than it needs
    // beside the broken lines; it went down to 6 points for the whole reference.
    PrintControl c;
    startA4(c);
    c.StartTable();
    c.AddTable("<+1.75cm|^+1.5cm", "", QStringLiteral("WWWWWW|") + QString(20, u'P') + ';');
    c.EndTable();
    const PrintOp* mark = findText(c, 1, "WWWWWW");
    ASSERT_TRUE(mark);
    EXPECT_GE(c.fonts()[mark->font].size, 8.5);
    QString phase;
    for (const PrintOp& op : texts(c, 1))
        if (op.text.startsWith('P')) {
            phase += op.text;
            EXPECT_GE(op.x1, c.MarginLeft() + 1.75 * cm);
            EXPECT_GT(op.x1, mark->x1 + mark->x2);
        }
    EXPECT_EQ(phase, QString(20, u'P'));
}

TEST(PrintControl, AWordBrokenWithinItsCellIsBrokenWhereItReadsAndANumberWithItsUnitStaysWhole) {
    // Beside the star cell of 1 cm, a word with no blank in a cell of 1.75 cm.
    // Broken where it reached the width, the last of 13 letters stood alone on
    // a line, figures were parted from each other, a hyphen was ignored, and a
    // value with its unit was broken as if it were a word. Two pieces of a word
    // short enough for one line were set on it with a blank between them.
    struct Case {
        QString word;
        bool hyphen;          // a piece ends with the hyphen
        QStringList expected; // the pieces, where the place matters
    };
    const Case cases[] = {
        {QStringLiteral("WWWWWWWWWWWWW"), false, {}},
        {QStringLiteral("ABCD1234EFGH5678"), false, {"ABCD", "1234", "EFGH", "5678"}},
        {QStringLiteral("AB-CDEFGHIJKLMNOP"), true, {}},
        {QStringLiteral("MK-WWWWWWWWW"), true, {}},
        {QStringLiteral("GRIDC4-LEVEL02-NORTH"), true, {}},
        {QStringLiteral("A-EFGH1234567-ABCDEFGHIJ"), true, {}},
    };
    const auto figure = [](QChar ch) { return ch.isDigit(); };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.word.toStdString());
        PrintControl c;
        startA4(c);
        c.StartTable();
        c.AddTable("<+1.75cm|^+1.0cm|^+2.3cm", "", k.word + QStringLiteral("|***|10:15:00;"));
        c.EndTable();
        const double right = c.MarginLeft() + 1.75 * cm;
        QStringList pieces;
        for (const PrintOp& op : texts(c, 1)) {
            // Leaves out the stars and the time, which start beyond the first cell.
            if (op.x1 > right) continue;
            pieces << op.text;
            EXPECT_LE(op.x1 + op.x2, right) << op.text.toStdString();
        }
        EXPECT_EQ(pieces.join(QString()), k.word);
        EXPECT_GT(pieces.size(), 1);
        bool hyphenEnds = false;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // A single character is not to stand alone on a line, at the start of the word or at
            // its end.
            EXPECT_GE(pieces[i].size(), 2) << pieces[i].toStdString();
            hyphenEnds = hyphenEnds || pieces[i].endsWith(u'-');
            if (i + 1 < pieces.size()) {
                // Figures that belong together stay together: a break with a digit on both sides
                // of it would turn one number into two.
                EXPECT_FALSE(figure(pieces[i].back()) && figure(pieces[i + 1].front()))
                    << pieces[i].toStdString() << " | " << pieces[i + 1].toStdString();
            }
        }
        EXPECT_EQ(hyphenEnds, k.hyphen) << pieces.join(u'|').toStdString();
        if (!k.expected.isEmpty()) {
            EXPECT_EQ(pieces, k.expected);
        }
    }

    for (const QString& value : {QStringLiteral("123456789.012m"), QStringLiteral("-98765432.25mm"),
                                 QStringLiteral("12345678901kN")}) {
        SCOPED_TRACE(value.toStdString());
        PrintControl c;
        startA4(c);
        c.StartTable();
        c.AddTable("<+1.75cm|^+1.0cm|^+2.3cm", "", value + QStringLiteral("|***|10:15:00;"));
        c.EndTable();
        // findText wants the whole text in one operation, so a value parted from its unit or
        // broken among its figures would not be found. It has to fit by a smaller size instead,
        // down to 6 points.
        const PrintOp* whole = findText(c, 1, value);
        ASSERT_TRUE(whole);
        EXPECT_LT(c.fonts()[whole->font].size, 10);
        EXPECT_GE(c.fonts()[whole->font].size, 6);
    }
}

TEST(PrintControl, HeaderOnEveryPageAndOverlaysDrawOverFinishedPages) {
    PrintControl c;
    startA4(c);
    c.setHdrFontName("Arial");
    c.setHdrFontSize(8);
    // "|" parts the header into left, centre and right. The text starts with one, so the left part
    // is empty.
    c.setHeader("|Detailing Summary Report|01 March 2024  10:00");
    c.Paragraph("one");
    c.NewPage();
    c.Paragraph("two");
    c.NewPage();
    c.Paragraph("three");
    c.EndDoc();
    ASSERT_EQ(c.PageCount(), 3);
    EXPECT_THROW(c.Text("after the end"), vb::Error);
    for (int p = 1; p <= 3; ++p) {
        // The total in "Page 1 of 3" is known only once the document has ended, so the numbers are
        // added afterwards. StartOverlay opens a finished page again, where Text alone was refused
        // just above.
        c.StartOverlay(p);
        c.setFontSize(8);
        c.setCurrentX(c.MarginLeft());
        // 425 twips, about 0.75 cm, above the top margin: an overlay may write outside the area
        // the running text keeps to.
        c.setCurrentY(c.MarginTop() - 425);
        c.Text(QStringLiteral("Page %1 of %2").arg(p).arg(c.PageCount()));
        c.EndOverlay();
    }
    // Overlays draw on the pages that are there and add none.
    EXPECT_EQ(c.PageCount(), 3);
    for (int p = 1; p <= 3; ++p) {
        const PrintOp* title = findText(c, p, "Detailing Summary Report");
        ASSERT_TRUE(title);
        EXPECT_NEAR(title->x1 + title->x2 / 2, c.PageWidth() / 2, 0.5);
        const PrintOp* date = findText(c, p, "01 March 2024  10:00");
        ASSERT_TRUE(date);
        EXPECT_NEAR(date->x1 + date->x2, c.PageWidth() - c.MarginRight(), 0.5);
        const PrintOp* number = findText(c, p, QStringLiteral("Page %1 of 3").arg(p));
        ASSERT_TRUE(number);
        EXPECT_NEAR(number->y2, c.MarginTop() - 425, 0.01);
        EXPECT_NEAR(number->x1, c.MarginLeft(), 0.01);
    }
    EXPECT_THROW(c.StartOverlay(4), vb::Error);
}

TEST(PrintControl, RenderedPixelsLandWhereTheLayoutPutsThem) {
    PrintControl c;
    startA4(c);
    c.setBrushStyle(0);
    c.setBrushColor(PrintControl::colorOf(255, 0, 0));
    c.setPenStyle(5);
    c.DrawRectangle(1440, 1440, 2880, 2880); // one inch square, one inch in
    c.setCurrentX(1440);
    c.setCurrentY(5760);
    c.setFontSize(20);
    c.Text("WWWW");
    // Taken while the 20 point font is still set, as the width goes by the control's current font.
    const double textWidth = c.TextWidth("WWWW");
    c.EndDoc();

    // 1440 twips to the inch over 144 pixels makes 10 twips a pixel, so the rectangle covers
    // pixels 144 to 288. The samples at 150 and 200 lie inside it, those at 140 and 292 just
    // outside.
    const QImage image = c.PageImage(1, 144); // 10 twips a pixel
    // 1190.6 pixels are rounded up to 1191, so the last strip of the page is not cut off.
    EXPECT_EQ(image.width(), qCeil(11906 / 10.0));
    EXPECT_EQ(image.pixelColor(200, 200), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(150, 150), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(140, 200), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(292, 200), QColor(Qt::white));

    // Dark pixels of the text lie inside its measured box and nowhere near it outside.
    int dark = 0, outside = 0;
    // The measured box in pixels, with a pixel or two of slack for smoothed edges. The search runs
    // 40 pixels beyond it above and below, from y 535 on, well clear of the red rectangle that
    // ends at 288.
    const QRect box(int(1440 / 10.0) - 1, int(5760 / 10.0) - 1, int(textWidth / 10.0) + 3,
                    int(c.LineHeight() / 10) + 3);
    for (int y = box.top() - 40; y < box.bottom() + 40; ++y)
        for (int x = 100; x < box.right() + 60; ++x)
            if (qGray(image.pixel(x, y)) < 100) (box.contains(x, y) ? dark : outside)++;
    // Without a good number of dark pixels inside, the check for none outside would also pass on
    // an empty page.
    EXPECT_GT(dark, 100);
    EXPECT_EQ(outside, 0);
}

TEST(PrintControl, PdfHasOnePagePerDocumentPageAndRepeatsCopies) {
    PrintControl c;
    PrintSample::draw(c);
    ASSERT_GE(c.PageCount(), 2);
    const QString folder = testsupport::freshFolder();
    const QString path = folder + "/sample.pdf";
    c.WritePdf(path);
    const QByteArray pdf = testsupport::readAll(path);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdfPageCount(pdf), c.PageCount());

    // From page 2 to page 2 in three copies: one page written three times, so three pages in the
    // file.
    c.WritePdf(folder + "/copies.pdf", 2, 2, 3, true);
    EXPECT_EQ(pdfPageCount(testsupport::readAll(folder + "/copies.pdf")), 3);
    // A missing folder is not created; the failure comes back as an error.
    EXPECT_THROW(c.WritePdf(folder + "/missing/x.pdf"), vb::Error);
}

TEST(PrintControl, PrintDocSendsTheRangeToTheBackendAndRefusesAnOpenDocument) {
    // Stands in for the real backend and notes the page range and the copies it is handed, so
    // nothing is printed.
    struct Recorder : PrintBackend {
        QList<std::tuple<int, int, int>> calls;
        void print(const PrintControl& control, int from, int to) override {
            calls.append({from, to, control.Copies()});
        }
    } recorder;
    PrintBackend* previous = PrintBackend::install(&recorder);
    PrintControl c;
    startA4(c);
    c.Paragraph("x");
    // The document is still open, and a request to print it is refused before the backend hears of
    // it.
    EXPECT_THROW(c.PrintDoc(false, 1, 1), vb::Error);
    c.NewPage();
    c.NewPage();
    c.EndDoc();
    c.PrintDoc(false, 2, 3);
    // The range is cut to the pages there are: 0 to 99 reaches the backend as 1 to 3. The reversed
    // range 3 to 2 that follows is no error and makes no call, hence two calls in total.
    c.PrintDoc(false, 0, 99);
    c.PrintDoc(false, 3, 2);
    // Put back before the checks, since a failed ASSERT leaves the test at once and the recorder
    // is a local that would be gone while still installed.
    PrintBackend::install(previous);
    ASSERT_EQ(recorder.calls.size(), 2);
    EXPECT_EQ(recorder.calls[0], std::make_tuple(2, 3, 1));
    EXPECT_EQ(recorder.calls[1], std::make_tuple(1, 3, 1));
}

TEST(PrintControl, PrintSetupCopiesSettingBySettingAndCollateFollowsTheDevice) {
    ApplicationPrinter::setInstalledPrinters(
        {{"Office Laser", "laser", "USB1", true, true}, {"Old Dot Matrix", "dm", "LPT1", false, false}},
        "Office Laser");
    PrintControl a, b;
    a.setDevice("Old Dot Matrix");
    EXPECT_EQ(a.Port(), QStringLiteral("LPT1"));
    // Asking a printer that cannot collate to do so is not an error; the setting simply reads 0.
    a.setCollate(1);
    EXPECT_EQ(a.Collate(), 0); // this printer cannot collate
    a.setOrientation(PrintControl::orLandscape);
    a.setCopies(3);
    a.setDuplex(PrintControl::dupHorizontal);
    a.setPaperSize(PrintControl::pprA3);
    a.setOutputFile("/tmp/x.pdf");
    // Carries the device over along with the settings, from the first control to the second.
    PrintControl::copyPrintSetup(a, b);
    EXPECT_EQ(b.Device(), QStringLiteral("Old Dot Matrix"));
    EXPECT_EQ(b.Orientation(), PrintControl::orLandscape);
    EXPECT_EQ(b.Copies(), 3);
    EXPECT_EQ(b.Duplex(), PrintControl::dupHorizontal);
    EXPECT_EQ(b.PaperSize(), PrintControl::pprA3);
    EXPECT_EQ(b.OutputFile(), QStringLiteral("/tmp/x.pdf"));
    b.setDevice("Office Laser");
    // The answer follows the device now chosen: on a printer that can collate it reads 1, though
    // nothing has set it on this control.
    EXPECT_EQ(b.Collate(), 1);
    // Empties the shared printer list so that later tests are back on the desktop's paper.
    ApplicationPrinter::setInstalledPrinters({});
}

TEST(PrintControl, PrintingToAPdfThatExistsAsksBeforeReplacingIt) {
    const QString folder = testsupport::freshFolder("pdfoverwrite");
    const QString path = folder + "/Report.pdf";
    PrintControl c;
    startA4(c);
    c.Paragraph("x");
    c.EndDoc();
    c.setDevice(ApplicationPrinter::PdfDeviceName);
    c.setOutputFile(path);
    // Answers and records the questions while it lives, so it has to be there before the first
    // printToPdf.
    ScriptedPrompts prompts;
    // None there: written without a question.
    ASSERT_TRUE(PrintBackend::printToPdf(c, 1, 1));
    EXPECT_TRUE(prompts.messages().isEmpty());
    // Plain text in place of the PDF, so that a file left alone can be told from one written
    // again.
    testsupport::writeAll(path, "kept");
    // No keeps the file; Yes replaces it.
    prompts.answer(vb::vbNo);
    // A No is reported as false, not as an error, and the caller can tell that nothing was
    // written.
    EXPECT_FALSE(PrintBackend::printToPdf(c, 1, 1));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, path + " already exists.\r\rDo you want to replace it?");
    EXPECT_EQ(prompts.messages()[0].title, "Print to File");
    EXPECT_EQ(testsupport::readAll(path), "kept");
    prompts.answer(vb::vbYes);
    EXPECT_TRUE(PrintBackend::printToPdf(c, 1, 1));
    // The placeholder text would count no pages, so one page shows that the file was really
    // replaced.
    EXPECT_EQ(pdfPageCount(testsupport::readAll(path)), 1);
}
