// The RTF writer: styles, tables and escaping, and what a reader gets back.
#include "platform/rtf/RtfWriter.h"

#include <gtest/gtest.h>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

TEST(RtfWriter, EscapesEverythingItWrites) {
    struct Case {
        const char* text;
        const char* rtf;
    } cases[] = {
        {"plain", "plain"},
        {"a\\b{c}", "a\\\\b\\{c\\}"},
        {"x\ty", "x\\tab y"},
        {"\u00b0C \u00a3", "\\'b0C \\'a3"},
        {"\u20ac", "\\'80"},                           // the euro sign is in Windows-1252
        {"\u03a9\u4e2d", "\\u937?\\u20013?"},          // others as Unicode with a fallback
        {"\u00ff\u0080\uffe0", "\\'ff\\u128?\\u-32?"}, // above 32767 as a negative number
        {"a\nb\u2028c", "a\\line b\\line c"},
        {"a\x01\x1f"
         "b",
         "ab"}, // control characters other than tab and line end are left out
        {"{\\field{\\*\\fldinst HYPERLINK x}}", "\\{\\\\field\\{\\\\*\\\\fldinst HYPERLINK x\\}\\}"}};
    for (const Case& c : cases)
        EXPECT_EQ(rtf::escapeText(QString::fromUtf8(c.text)), QByteArray(c.rtf)) << c.text;
}

TEST(RtfWriter, ASmallDocument) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat block;
    block.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab)});
    cursor.setBlockFormat(block);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(10);
    bold.setFontFamilies({QStringLiteral("Arial")});
    bold.setForeground(QColor(Qt::red));
    cursor.insertText(QStringLiteral("Topography :"), bold);
    cursor.insertBlock();
    QTextCharFormat plain;
    plain.setFontPointSize(8);
    plain.setFontFamilies({QStringLiteral("Times New Roman")});
    plain.setFontItalic(true);
    plain.setFontUnderline(true);
    plain.setFontStrikeOut(true);
    plain.setForeground(QColor(Qt::black));
    cursor.insertText(QStringLiteral("Vb\t25.0 \u00b0 {x}"), plain);
    const QByteArray rtf = rtf::fromDocument(document);
    EXPECT_EQ(
        rtf,
        QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n"
                   "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
                   "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}\r\n"
                   "\\pard\\tx1440 {\\f0\\fs20\\b\\cf1 Topography :}\\par\r\n"
                   "\\pard\\tx1440 {\\f1\\fs16\\i\\ul\\strike\\cf2 Vb\\tab 25.0 \\'b0 \\{x\\}}\\par\r\n"
                   "}\r\n"));
    EXPECT_EQ(rtf::plainText(rtf), "Topography :\nVb\t25.0 \u00b0 {x}");
    EXPECT_EQ(rtf::plainText(rtf), document.toPlainText());
}

// Runs are cut from the document's text by their lengths: paragraphs inside a table, and
// runs either side of one, must still get their own text.
TEST(RtfWriter, ParagraphsInsideATableKeepTheirText) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("before "));
    cursor.insertText(QStringLiteral("table"), bold);
    QTextTable* table = cursor.insertTable(2, 2);
    const QStringList cells{QStringLiteral("a1"), QStringLiteral("b{1}"), QStringLiteral("a2"),
                            QStringLiteral("b\\2")};
    for (int i = 0; i < cells.size(); ++i)
        table->cellAt(i / 2, i % 2).firstCursorPosition().insertText(cells[i]);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("after"), bold);
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs << block.text();
    EXPECT_EQ(rtf::plainText(rtf::fromDocument(document)), paragraphs.join(QLatin1Char('\n')));
}

// The tables of fonts and colours come first however long they grow.
TEST(RtfWriter, LongFontTableComesFirst) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QStringList lines;
    for (int i = 0; i < 300; ++i) {
        if (i > 0) cursor.insertBlock();
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("A font with a long name number %1").arg(i)});
        format.setForeground(QColor(i % 256, i / 256, 7));
        lines << QStringLiteral("line %1").arg(i);
        cursor.insertText(lines.last(), format);
    }
    const QByteArray rtf = rtf::fromDocument(document);
    EXPECT_TRUE(
        rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl{\\f0\\fswiss\\fcharset0 A font "
                       "with a long name number 0;}"));
    EXPECT_TRUE(
        rtf.contains("{\\f299\\fswiss\\fcharset0 A font with a long name number 299;}}\r\n{\\colortbl;"));
    EXPECT_TRUE(rtf.contains("\\pard {\\f299\\fs16\\cf300 line 299}\\par\r\n}\r\n"));
    EXPECT_TRUE(rtf.endsWith("line 299}\\par\r\n}\r\n"));
    EXPECT_EQ(rtf::plainText(rtf), lines.join(QLatin1Char('\n')));
}

// A page given is written once, after the tables and before the text, so that a reader
// lays the text out for it rather than for its own default page.
TEST(RtfWriter, APageGivenComesBeforeTheText) {
    QTextDocument document;
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(8);
    plain.setForeground(QColor(Qt::black));
    QTextCursor(&document).insertText(QStringLiteral("Vb 25.0"), plain);
    const QByteArray rtf = rtf::fromDocument(document, rtf::PageSetup{11906, 16838, 1134, 1135, 1136, 1137});
    EXPECT_EQ(QString::fromLatin1(rtf),
              QString::fromLatin1(
                  "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                  "{\\colortbl;\\red0\\green0\\blue0;}\r\n"
                  "\\paperw11906\\paperh16838\\margl1134\\margr1135\\margt1136\\margb1137\r\n"
                  "\\pard {\\f0\\fs16\\cf1 Vb 25.0}\\par\r\n}\r\n"));
    EXPECT_EQ(rtf::plainText(rtf), "Vb 25.0");
}

TEST(RtfWriter, AnEmptyDocumentIsOneEmptyParagraph) {
    QTextDocument document;
    EXPECT_EQ(rtf::fromDocument(document),
              QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl}\r\n"
                         "{\\colortbl;}\r\n\\pard \\par\r\n}\r\n"));
}

// The font table tells a reader without a font what kind it was: a serif
// stays a serif and a fixed-pitch face fixed-pitch in the reader's substitute.
TEST(RtfWriter, TheFontTableGivesEachFontsFamilyAndPitch) {
    QTextDocument document;
    QTextCursor cursor(&document);
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "Verdana"}) {
        QTextCharFormat format;
        format.setFontFamilies({QString::fromLatin1(face)});
        cursor.insertText(QStringLiteral("x"), format);
    }
    const QByteArray rtf = rtf::fromDocument(document);
    EXPECT_TRUE(
        rtf.contains("{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}"
                     "{\\f2\\fmodern\\fprq1\\fcharset0 Courier New;}{\\f3\\fswiss\\fcharset0 Verdana;}}"))
        << rtf.toStdString();
}
