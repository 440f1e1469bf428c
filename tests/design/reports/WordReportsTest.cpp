/*
 * Checks the Word reports at three depths: the answers of clsWordReports to direct questions about
 * names, templates and header texts, the calls recorded when a report is run by name, and whole
 * documents saved and read back bookmark by bookmark. Tests set the inputs on the shared design
 * object first and then run the report. The fixture's output() clears the record, the log and the
 * trace before it saves, while a test that calls ExecuteReport directly has to clear the record
 * itself. Values are compared as finished text, which relies on the locale and the fixed clock
 * from the fixture's SetUp.
 */
#include "DesignReportFixture.h"
#include "WordReportFixture.h"

#include <QRegularExpression>

namespace designreports {

using WordReportsTest = WordReportTestOf<DesignReportTest>;

// The name "repfrmConninms" gets _M only for the exact type "M"; an empty type and a small "m"
// both fall to _S. The other names in the table come back as given, even one in capitals, so a
// name returned here is no sign that a template exists.
TEST_F(WordReportsTest, TemplateNamesDataAndReportsAreFoundByTheirExactNames) {
    QVariant extra;
    const struct {
        QString type, report, templ;
    } names[] = {
        {QStringLiteral("M"), QStringLiteral("repfrmConninms"), QStringLiteral("repfrmConninms_M")},
        {QStringLiteral("S"), QStringLiteral("repfrmConninms"), QStringLiteral("repfrmConninms_S")},
        {QString(), QStringLiteral("repfrmConninms"), QStringLiteral("repfrmConninms_S")},
        {QStringLiteral("m"), QStringLiteral("repfrmConninms"), QStringLiteral("repfrmConninms_S")},
        {QStringLiteral("M"), QStringLiteral("repfrmConninms_M"), QStringLiteral("repfrmConninms_M")},
        {QStringLiteral("M"), QStringLiteral("repfrmColmInp"), QStringLiteral("repfrmColmInp")},
        {QStringLiteral("M"), QStringLiteral("REPFRMCONNINMS"), QStringLiteral("REPFRMCONNINMS")},
    };
    for (const auto& n : names) {
        // Set on every pass, since the design object keeps the type of the row before.
        design().setConninms_DesignType(n.type);
        EXPECT_EQ(m_reports.GetTemplateName(n.report, extra), n.templ) << n.report.toStdString();
    }

    for (const QString& name : {QStringLiteral("repmdiMain"), QString()}) {
        // Starts false for each name, so a true afterwards must come from the call. An unknown
        // name and an empty one are both answered with no data and cancel set.
        bool cancel = false;
        EXPECT_TRUE(m_reports.GetTemplateData(name, cancel).isEmpty());
        EXPECT_TRUE(cancel) << name.toStdString();
    }
}

// The seven templates: each opens, carries its title in the page header, the
// 15 header and client bookmarks and its own body bookmarks, and is found
// whatever the case of the name asked for.
TEST_F(WordReportsTest, EveryTemplateOpensWithItsTitleAndBookmarks) {
    // The body count leaves out the 15 header and client bookmarks: repfrmColmInp, for example,
    // must hold 47 + 15 = 62 names in all. Adding a bookmark to a template means raising its count
    // here.
    const struct {
        const char* name;
        const char* title;
        int body;
    } templates[] = {
        {"repfrmColmInp", "Column Design Report", 47},
        {"repfrmColmTop", "Column Top Connection Design Report", 18},
        {"repfrmConninpc", "Column Base Connection Design Report", 16},
        {"repfrmConninms_M", "Mezzanine Floor Beam Connection Design Report", 24},
        {"repfrmConninms_S", "Siderail Connection Design Report", 28},
        {"repfrmMezzInp", "Mezzanine Floor Beam Design Report", 30},
        {"repfrmRailInp", "Siderail Design Report", 30},
    };
    for (const auto& t : templates) {
        SCOPED_TRACE(t.name);
        bool cancel = false;
        const QByteArray bytes = m_reports.GetTemplateData(QLatin1String(t.name), cancel);
        EXPECT_FALSE(cancel);
        EXPECT_EQ(wordtest::firstMalformedPart(bytes), QString());
        EXPECT_EQ(wordtest::firstBrokenLink(bytes), QString());
        // The group's logo in the page header, as the printed reports show it.
        EXPECT_TRUE(wordtest::partOf(bytes, QStringLiteral("word/media/logo.png")).startsWith("\x89PNG"));
        DocxDocument doc;
        // An assertion, because the part and bookmark checks below mean nothing on a document that
        // did not load.
        ASSERT_TRUE(doc.load(bytes)) << doc.error().toStdString();
        EXPECT_EQ(doc.parts().first().first, QStringLiteral("[Content_Types].xml"));
        const QStringList names = doc.bookmarkNames();
        EXPECT_EQ(names.size(), t.body + 15);
        // A set drops repeats, so its size falls short of the list's when a name occurs twice.
        // Without this check a repeated name could make up the count for a missing one.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "a name twice";
        for (const QString& header : WordOutput::headerBookmarks()) {
            // An empty entry names no bookmark, so there is nothing to look for in the template.
            if (header.isEmpty()) continue;
            EXPECT_TRUE(names.contains(header)) << header.toStdString();
        }
        const QByteArray header = wordtest::partOf(bytes, QStringLiteral("word/header1.xml"));
        EXPECT_TRUE(QString::fromUtf8(header).contains(QStringLiteral("Selvac Design Software \u2013 ") +
                                                       QLatin1String(t.title)));
        // Cleared again before the second call. Template data is found whatever the case of the
        // name, unlike the reports themselves, which the next test runs by exact name only.
        cancel = false;
        EXPECT_EQ(m_reports.GetTemplateData(QString::fromLatin1(t.name).toLower(), cancel), bytes);
    }
}

// Only the six exact report names run a report, and each sends the header
// texts before anything else and nothing but bookmarks after them.
TEST_F(WordReportsTest, TheSixReportNamesRunTheirReportsHeaderFirst) {
    QVariant extra;
    design().setConninms_DesignType(QStringLiteral("M"));
    for (const char* name : {"repfrmColmInp", "repfrmColmTop", "repfrmConninms", "repfrmConninpc",
                             "repfrmMezzInp", "repfrmRailInp"}) {
        // ExecuteReport adds to the record, so without clearing it the first entry would still be
        // the header of the report before.
        m_output.sent.clear();
        m_reports.ExecuteReport(QLatin1String(name), extra);
        ASSERT_FALSE(m_output.sent.isEmpty()) << name;
        // The recorder notes the header step as one entry holding the number of texts, 16, and
        // leaves out the bookmarks filled during that step. The count on the next line then shows
        // that no second header follows.
        EXPECT_EQ(m_output.sent.first(), (QPair<QString, QString>{"(header)", "16"})) << name;
        EXPECT_EQ(m_output.sent.mid(1).count({QStringLiteral("(header)"), QStringLiteral("16")}), 0) << name;
    }
    // Near misses: wrong case, the two template names that are not report names, a trailing space,
    // a name with no report, and an empty name. None of them may send even the header.
    for (const char* name : {"REPFRMCOLMINP", "repfrmcolmtop", "repfrmConninms_M", "repfrmConninms_S",
                             "repfrmMezzInp ", "repmdiMain", ""}) {
        m_output.sent.clear();
        m_reports.ExecuteReport(QLatin1String(name), extra);
        EXPECT_TRUE(m_output.sent.isEmpty()) << name;
    }
    // The trace is not cleared in either loop, so lines from the side rail report are still there
    // at the end.
    EXPECT_FALSE(m_trace.isEmpty()) << "the side rail traces its steps";
}

// The order of the 16 texts matters, as they are matched by position: version, job, client
// details, then the design file at index 11 and four empty texts. Unused address lines keep their
// places as empty strings, so the phone number stays at index 8.
TEST_F(WordReportsTest, TheHeaderTextsComeFromTheJobClientVersionAndTrimmedDesignFile) {
    QStringList texts = m_reports.headerTexts();
    ASSERT_EQ(texts.size(), 16);
    EXPECT_EQ(texts.mid(0, 12),
              (QStringList{QStringLiteral("v1.0.181"), QStringLiteral("J-4471"),
                           QStringLiteral("Grain store, bay 3"), QStringLiteral("Fenwick Steel Ltd"),
                           QStringLiteral("Unit 4, Mill Lane"), QStringLiteral("Stamford"), QString(),
                           QString(), QStringLiteral("01632 960111"), QStringLiteral("01632 960112"),
                           QStringLiteral("office@fenwick.example"), QString()}));
    EXPECT_EQ(texts.mid(12), QStringList(4, QString()));
    // The path is set after the reports object was built and is still picked up, as it is read on
    // each call. The outer spaces go, the one inside the name stays.
    m_designFile = QStringLiteral("  /jobs/J-4471 store.SVD ");
    EXPECT_EQ(m_reports.headerTexts()[11], QStringLiteral("/jobs/J-4471 store.SVD"));
}

TEST_F(WordReportsTest, ACompoundCompressionColumnFillsEveryBookmarkOfItsTemplate) {
    ColmInpValues& v = design().ColmInp();
    v.Shape = QStringLiteral("Compound");
    v.AxialLoadType = QStringLiteral("Compression - eccentric");
    v.Height = 4.2f;
    v.Load1 = 53.96f;
    v.UDL1 = 1.4f;
    // With only the first load set, the first deflection row is captioned for UDL 1 and the second
    // for x-x, with a deflection of 0.00.
    v.UDL2 = 0;
    v.LocalCapacityCheckRatio = 0.05f;
    v.OverallBucklingCheckRatio = 0.8125f;
    v.DeflectionUDL1 = 6.666f;
    v.HeightOverDeflectionUDL1 = 630.06f;
    // The angle brackets and the ampersand have to be escaped in the document's XML. Left raw they
    // would make the part malformed; escaped, they read back as typed.
    v.SectionReference = QStringLiteral("H150066200 <x2> & co");
    // Both occurrences of "Compound bolt longitudinal" are expected as "Max longitudinal bolt" in
    // ShapeMessage3, so a replacement of the first alone would fail.
    v.BoltMessage =
        QStringLiteral("Compound bolt longitudinal spacing 600 mm; Compound bolt longitudinal min 3");
    v.SectionSelected = true;

    const QByteArray doc = output(QStringLiteral("repfrmColmInp"));
    ASSERT_FALSE(doc.isEmpty()) << (m_prompts.messages().isEmpty()
                                        ? ""
                                        : m_prompts.messages().first().text.toStdString());
    EXPECT_EQ(wordtest::firstMalformedPart(doc), QString());
    EXPECT_EQ(m_log, QStringList()); // every value found its bookmark

    const QList<QPair<QString, QString>> expected{
        {QStringLiteral("Version"), QStringLiteral("v1.0.181")},
        {QStringLiteral("ClientName"), QStringLiteral("Fenwick Steel Ltd")},
        {QStringLiteral("ClientAdd3"), QString()},
        {QStringLiteral("OutputDateAndTime"), QStringLiteral("17 December 2026  09:30")},
        {QStringLiteral("Height_m"), QStringLiteral("4.200")},
        {QStringLiteral("Shape"), QStringLiteral("Compound")},
        {QStringLiteral("Load1"), QStringLiteral("53.960")},
        {QStringLiteral("LFac1"), QStringLiteral("1.40")},
        {QStringLiteral("UDL1_kNm"), QStringLiteral("1.400")},
        {QStringLiteral("SelectedSection"), QStringLiteral("H150066200 <x2> & co")},
        {QStringLiteral("SectionShape"), QStringLiteral("Compound Channel")},
        {QStringLiteral("LocalCapacityCheck_Ratio"), QStringLiteral("0.050")},
        {QStringLiteral("OverallBucklingCheck_Ratio"), QStringLiteral("0.813")},
        {QStringLiteral("DeflectionCaption1"), QStringLiteral("Deflection for UDL 1:")},
        {QStringLiteral("DeflectionUDL1"), QStringLiteral("6.67")},
        {QStringLiteral("HeightOverDeflectionUDL1"), QStringLiteral("630.1")},
        {QStringLiteral("DeflectionCaption2"), QStringLiteral("Deflection for x-x:")},
        {QStringLiteral("DeflectionEquals2"), QStringLiteral("=")},
        {QStringLiteral("DeflectionUDL2"), QStringLiteral("0.00")},
        {QStringLiteral("DeflectionHeightOver2"), QStringLiteral("= Ht/")},
        {QStringLiteral("ShapeMessage1"), QStringLiteral("Compounding bolts")},
        {QStringLiteral("ShapeMessage3"),
         QStringLiteral("Max longitudinal bolt spacing 600 mm; Max longitudinal bolt min 3")},
        {QStringLiteral("DesignMessage3"),
         QStringLiteral("NOTE: The selected section was chosen from our Dedezar range of Selvacs")},
    };
    // The list mixes body and page header bookmarks; text() looks in the body first and turns to
    // the header when it finds nothing there.
    for (const auto& [bookmark, value] : expected)
        EXPECT_EQ(text(doc, bookmark), value) << bookmark.toStdString();
}

// The buckling ratio and the bolt message are filled in on purpose: their bookmarks must stay
// empty because the column is in tension and of single shape, not because there was nothing to
// print. With no lateral load the x-x caption moves up to the first deflection row.
TEST_F(WordReportsTest, ATensionColumnWithoutLateralLoadsLeavesTheConditionalBookmarksEmpty) {
    ColmInpValues& v = design().ColmInp();
    v.Shape = QStringLiteral("Single");
    v.AxialLoadType = QStringLiteral("Tension, flange fixed");
    v.OverallBucklingCheckRatio = 0.5f;
    v.UDL1 = 0;
    v.UDL2 = 0;
    v.BoltMessage = QStringLiteral("Compound bolt longitudinal");

    const QByteArray doc = output(QStringLiteral("repfrmColmInp"));
    ASSERT_FALSE(doc.isEmpty());
    EXPECT_EQ(text(doc, QStringLiteral("DeflectionCaption1")), QStringLiteral("Deflection for x-x:"));
    for (const char* empty : {"OverallBucklingCheck_Ratio", "DeflectionCaption2", "DeflectionUDL2",
                              "HeightOverDeflectionUDL2", "ShapeMessage1", "ShapeMessage2", "ShapeMessage3"})
        EXPECT_EQ(text(doc, QLatin1String(empty)), QString()) << empty;
    EXPECT_EQ(text(doc, QStringLiteral("Deflectionyy")), QStringLiteral("0.00"));
    // The second deflection row holds no stray signs: its words are the buckling caption alone.
    const QString body = QString::fromUtf8(wordtest::partOf(doc, QStringLiteral("word/document.xml")));
    const qsizetype at = body.indexOf(QLatin1String("w:name=\"DeflectionCaption2\""));
    ASSERT_GE(at, 0);
    // Cuts out the paragraph around the bookmark, from the nearest opening tag before it to the
    // first closing tag after it. The search is for a tag without attributes, so a template
    // paragraph written with some would be missed.
    const qsizetype start = body.lastIndexOf(QLatin1String("<w:p>"), at);
    const QString row = body.mid(start, body.indexOf(QLatin1String("</w:p>"), at) - start);
    QString words;
    // A tab element also fits the opening half of this pattern, but no closing text tag follows it
    // directly, so it adds no words.
    static const QRegularExpression run(QStringLiteral("<w:t[^>]*>([^<]*)</w:t>"));
    for (auto it = run.globalMatch(row); it.hasNext();)
        words += it.next().captured(1);
    // The signs "=" and "= Ht/" that a loaded column shows in this row must be gone along with the
    // values.
    EXPECT_EQ(words, QStringLiteral("Overall Buckling Check Ratio:"));
}

TEST_F(WordReportsTest, AReportWithoutItsTemplateIsToldByName) {
    // The main window active: "rep" and its name, which has no Word report.
    m_output.setReportName(QStringLiteral("repmdiMain"));
    bool flag = false;
    // The run stops at the missing template, so the user gets one message and the report sends
    // nothing, not even its header.
    m_output.OutputToWord(flag);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages().first().text,
              QStringLiteral("The Word template \"repmdiMain\" could not be found, so report "
                             "\"repmdiMain\" cannot be output to Word."));
    EXPECT_TRUE(m_output.sent.isEmpty());
}

} // namespace designreports
