#include "design/reports/clsWordReports.h"
#include "DesignReportFixture.h"
#include "platform/word/WordOutput.h"
#include "tests/platform/word/TemplateFixture.h"

#include <QTemporaryDir>

namespace designreports {

using svdesign::clsWordReports;

class WordReportsTest : public DesignReportTest {
protected:
    void SetUp() override {
        DesignReportTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_output.setReportObject(&m_reports);
        m_output.setLogger([this](const QString& line) { m_log << line; });
        m_output.setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(9, 30)); });
    }

    // Saves the named report's document and returns its bytes.
    QByteArray output(const QString& reportName) {
        const QString path = m_dir.filePath(reportName + QStringLiteral(".docx"));
        m_prompts.answer(path);
        m_output.setReportName(reportName);
        bool flag = false;
        m_output.OutputToDocumentFile(flag);
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QString text(const QByteArray& doc, const QString& bookmark) {
        const QString in =
            wordtest::bookmarkText(wordtest::partOf(doc, QStringLiteral("word/document.xml")), bookmark);
        return in.isEmpty() ? wordtest::bookmarkText(
                                  wordtest::partOf(doc, QStringLiteral("word/header1.xml")), bookmark)
                            : in;
    }

    QTemporaryDir m_dir;
    QString m_designFile;
    WordOutput m_output;
    clsWordReports m_reports{m_output, [this] { return m_designFile; }};
    QStringList m_log;
};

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
        design().setConninms_DesignType(n.type);
        EXPECT_EQ(m_reports.GetTemplateName(n.report, extra), n.templ) << n.report.toStdString();
    }

    bool cancel = false;
    const QByteArray column = m_reports.GetTemplateData(QStringLiteral("repfrmColmInp"), cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(wordtest::firstMalformedPart(column), QString());
    DocxDocument doc;
    ASSERT_TRUE(doc.load(column)) << doc.error().toStdString();
    EXPECT_EQ(doc.bookmarkNames().size(), 45 + 15);
    EXPECT_EQ(doc.parts().first().first, QStringLiteral("[Content_Types].xml"));

    for (const QString& name : {QStringLiteral("repmdiMain"), QString()}) {
        cancel = false;
        EXPECT_TRUE(m_reports.GetTemplateData(name, cancel).isEmpty());
        EXPECT_TRUE(cancel) << name.toStdString();
    }

    // Outside an output a report's values go nowhere and are logged: only the exact
    // report names run one.
    m_reports.ExecuteReport(QStringLiteral("REPFRMCOLMINP"), extra);
    m_reports.ExecuteReport(QStringLiteral("repfrmConninms_M"), extra);
    EXPECT_TRUE(m_log.isEmpty());
    m_reports.ExecuteReport(QStringLiteral("repfrmColmInp"), extra);
    EXPECT_FALSE(m_log.isEmpty());
}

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
    v.UDL2 = 0;
    v.LocalCapacityCheckRatio = 0.05f;
    v.OverallBucklingCheckRatio = 0.8125f;
    v.DeflectionUDL1 = 6.666f;
    v.HeightOverDeflectionUDL1 = 630.06f;
    v.SectionReference = QStringLiteral("H150066200 <x2> & co");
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
        {QStringLiteral("DeflectionUDL2"), QStringLiteral("0.00")},
        {QStringLiteral("ShapeMessage1"), QStringLiteral("Compounding bolts")},
        {QStringLiteral("ShapeMessage3"),
         QStringLiteral("Max longitudinal bolt spacing 600 mm; Max longitudinal bolt min 3")},
        {QStringLiteral("DesignMessage3"),
         QStringLiteral("NOTE: The selected section was chosen from our Dedezar range of Selvacs")},
    };
    for (const auto& [bookmark, value] : expected)
        EXPECT_EQ(text(doc, bookmark), value) << bookmark.toStdString();
}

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
}

TEST_F(WordReportsTest, AReportWithoutItsTemplateIsToldByName) {
    design().setConninms_DesignType(QStringLiteral("M"));
    m_output.setReportName(QStringLiteral("repfrmConninms"));
    bool flag = false;
    m_output.OutputToWord(flag);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages().first().text,
              QStringLiteral("The Word template \"repfrmConninms_M\" could not be found, so report "
                             "\"repfrmConninms\" cannot be output to Word."));
}

} // namespace designreports
