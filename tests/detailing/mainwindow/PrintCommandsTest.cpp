#include "framework/clsRQCommonDialog.h"
#include "framework/ReportRegistry.h"
#include "MainWindowFixture.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/Prompts.h"

using namespace mainwindow;

namespace {
// Stands in for the report details dialog: the user picks the sample report.
class SampleReportChosen {
public:
    SampleReportChosen() {
        ReportRegistry::registerSample();
        basDetailing::SetCommonDialog(std::make_unique<clsRQCommonDialog>());
        mdiMain::services().ShowReportDetails = [] {
            Detailing().setChosenReport(ReportRegistry::SampleReport);
            return true;
        };
    }
    ~SampleReportChosen() {
        mdiMain::services().ShowReportDetails = nullptr;
        basDetailing::SetCommonDialog(nullptr);
    }
};
} // namespace

TEST_F(MainWindowTest, FilePrintRunsTheChosenReportThroughThePrintDialogToAPdf) {
    SampleReportChosen chosen;
    mdiMain& w = load();
    const QString pdf = m_files + "/sample.pdf";
    PrintRequest answer;
    answer.outputFile = pdf;
    m_prompts.answerPrint(answer);

    w.mnuFile_Click(7);

    ASSERT_TRUE(QFile::exists(pdf));
    const QByteArray bytes = testsupport::readAll(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(w.vspMain().PageCount(), 1);
    const QString log = QString::fromLatin1(testsupport::readAll(m_files + "/test.LOG"));
    EXPECT_LT(log.indexOf("mnuFilePrint - Before CallByName {"),
              log.indexOf("mnuFilePrint - After CallByName }"));
    EXPECT_GE(log.indexOf("mnuFilePrint - Before CallByName {"), 0);
}

TEST_F(MainWindowTest, ACancelledPrintDialogPrintsNothingAndSaysNothing) {
    SampleReportChosen chosen;
    mdiMain& w = load();
    m_prompts.cancel();
    w.mnuFile_Click(7);
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    EXPECT_EQ(m_prompts.pending(), 0);
}

TEST_F(MainWindowTest, PrintPreviewShowsTheChosenReportModally) {
    SampleReportChosen chosen;
    mdiMain& w = load();
    w.mnuFile_Click(8);
    EXPECT_TRUE(m_closer.closed().contains("frmPreview")) << m_closer.closed().join(",").toStdString();
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}
