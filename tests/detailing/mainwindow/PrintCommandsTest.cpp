/*
 * Runs the main window's print and preview commands on a sample report and checks the PDF,
 * messages, log and windows that result. SampleReportChosen answers the choice of report, and the
 * fixture's scripted prompts answer the print dialog. A command runs to its end inside
 * mnuFile_Click, so the answers and any simulated disk fault have to be in place before the click.
 */
#include "framework/clsRQCommonDialog.h"
#include "framework/ReportRegistry.h"
#include "MainWindowFixture.h"
#include "platform/files/AtomicFile.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <cerrno>
#include <QDir>

using namespace mainwindow;

namespace {
// Stands in for the report details dialog: the user picks the sample report.
class SampleReportChosen {
public:
    SampleReportChosen() {
        ReportRegistry::registerSample();
        basDetailing::SetCommonDialog(std::make_unique<clsRQCommonDialog>());
        // Returning true tells the command that the user accepted the choice, so it carries on to
        // print or preview.
        mdiMain::services().ShowReportDetails = [] {
            Detailing().setChosenReport(ReportRegistry::SampleReport);
            return true;
        };
    }
    // Both settings are reached through static functions and would outlast this object, leaking
    // the sample choice into later tests.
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
    // indexOf gives -1 for a missing entry, and -1 would pass the order check above, so the first
    // entry's presence is checked on its own.
    EXPECT_GE(log.indexOf("mnuFilePrint - Before CallByName {"), 0);
}

// A report printed to a file on a full disk is said, and a file printed before stays as it was
// (the PDF writer wrote an empty file and the command ended as though it had printed).
TEST_F(MainWindowTest, FilePrintToAFullDiskSaysSoAndKeepsTheEarlierFile) {
    SampleReportChosen chosen;
    mdiMain& w = load();
    const QString pdf = m_files + "/sample.pdf";
    testsupport::writeAll(pdf, "printed before");
    // The fault hits just the creation of this PDF; 0 lets other steps and files through. The
    // lambda refers to the local pdf, so it has to be removed before the test ends.
    files::AtomicFile::setFaultForTests([&](files::AtomicFile::Step step, const QString& target) {
        return step == files::AtomicFile::Step::Create && target == pdf ? ENOSPC : 0;
    });
    PrintRequest answer;
    answer.outputFile = pdf;
    m_prompts.answerPrint(answer);
    // Answers are used in the order they are asked for: the print dialog, the question about
    // replacing the file, then the failure message. The last two make up the two messages counted
    // below.
    m_prompts.answer(vb::vbYes); // replace the earlier file
    m_prompts.answer(vb::vbOK);

    w.mnuFile_Click(7);
    files::AtomicFile::setFaultForTests({});

    ASSERT_EQ(m_prompts.messages().size(), 2);
    EXPECT_EQ(m_prompts.messages().last().title, "Print");
    EXPECT_EQ(m_prompts.messages().last().text,
              "The report could not be printed.\r\n\r\nCannot write the file \"" + pdf +
                  "\": the disk is full.");
    EXPECT_EQ(testsupport::readAll(pdf), "printed before");
    // The trailing wildcard and the Hidden flag would also find a leftover temporary file such as
    // sample.pdf.tmp.
    EXPECT_EQ(QDir(m_files).entryList({"*.pdf*"}, QDir::Files | QDir::Hidden), QStringList{"sample.pdf"});
}

TEST_F(MainWindowTest, ACancelledPrintDialogPrintsNothingAndSaysNothing) {
    SampleReportChosen chosen;
    mdiMain& w = load();
    m_prompts.cancel();
    w.mnuFile_Click(7);
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    // Nothing pending means the cancel was used up, so the dialog was really reached; a command
    // that stopped earlier would be just as silent.
    EXPECT_EQ(m_prompts.pending(), 0);
}

TEST_F(MainWindowTest, PrintPreviewShowsTheChosenReportModally) {
    SampleReportChosen chosen;
    mdiMain& w = load();
    w.mnuFile_Click(8);
    EXPECT_TRUE(m_closer.closed().contains("frmPreview")) << m_closer.closed().join(",").toStdString();
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}
