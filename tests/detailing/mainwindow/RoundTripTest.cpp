#include "../eavesbeam/EavesBeamTestBars.h"
#include "../selvac/SelvacTestBars.h"
#include "detailing/project/clsProject.h"
#include "MainWindowFixture.h"
#include "platform/vb/VbConstants.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace mainwindow;

namespace {

class RoundTripTest : public MainWindowTest {
protected:
    static selvacbars::Bars bars() { return selvacbars::bars(); }
    static void addBar(const QString& mark, qint16 qty, qint32 span) {
        selvacbars::Bar bar = bars().Add();
        bar.setMark(mark);
        bar.setSecRef(QStringLiteral("L145/65/16"));
        bar.setQty(qty);
        bar.setDatum_1t2(span);
        Project().setDirty(true);
    }
};

} // namespace

TEST_F(RoundTripTest, NewSaveReopenFromRecentFilesExportAndImport) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("ROUND TRIP"));
    Project().setContractNo(QStringLiteral("C42"));
    addBar(QStringLiteral("B1"), 2, 6000);
    addBar(QStringLiteral("B2"), 1, 4500);
    EXPECT_EQ(caption(), "Detailing Software - ROUND TRIP, C42 - Unsaved Project");

    const QString project = m_files + "/RoundTrip.HQN";
    m_prompts.answer(project);
    w.mnuFile_Click(3); // Save on a project never saved asks for a name
    ASSERT_TRUE(QFile::exists(project));
    EXPECT_FALSE(store().Dirty());

    // A new project, then the file again from the recent-file list.
    w.mnuFile_Click(0);
    EXPECT_EQ(bars().Count(), 0);
    ASSERT_GE(w.mnuFile.size(), 21);
    EXPECT_TRUE(w.mnuFile[19]->text().contains("RoundTrip.HQN"));
    w.mnuFile_Click(19);
    ASSERT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(1).mark(), "B1");
    EXPECT_EQ(Project().ProjectName(), "ROUND TRIP");
    EXPECT_EQ(caption(), "Detailing Software - ROUND TRIP, C42 - " + project);

    // Export, which saves the project after it.
    const QString transfer = m_files + "/RoundTrip.HQF";
    m_prompts.clear();
    m_prompts.answer(transfer);
    w.mnuFile_Click(16);
    ASSERT_TRUE(QFile::exists(transfer))
        << (m_prompts.messages().isEmpty() ? "" : m_prompts.messages().last().text);
    EXPECT_EQ(testsupport::readAll(transfer).size() % 1538, 0);
    EXPECT_FALSE(store().Dirty()) << "the project is saved after the export";
    EXPECT_EQ(store().FileName(), project);

    // Import into a fresh project.
    w.mnuFile_Click(0);
    m_prompts.clear();
    m_prompts.answer(transfer);
    w.mnuFile_Click(17);
    ASSERT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(2).mark(), "B2");
    EXPECT_EQ(bars().Item(2).Qty(), 1);
    EXPECT_EQ(Project().ProjectName(), "ROUND TRIP");
    // The imported project belongs to no file yet.
    EXPECT_TRUE(store().FileName().isEmpty());
    EXPECT_TRUE(store().Dirty());
    EXPECT_EQ(caption(), "Detailing Software - ROUND TRIP, C42 - Unsaved Project");
    for (const auto& m : m_prompts.messages())
        ADD_FAILURE() << m.title << ": " << m.text;
}

TEST_F(RoundTripTest, TheImportErrorLogShowsInTheTextViewer) {
    mdiMain& w = load();
    // A file that holds no transfer records; the import's log says so.
    const QString file = m_files + "/Letter.HQF";
    testsupport::writeAll(file, "Dear Sir,\r\nPlease find attached.\r\n");
    m_prompts.answer(file);
    w.mnuFile_Click(17);
    EXPECT_TRUE(m_closer.closed().contains("OutputTextForm")) << m_closer.closed().join(",").toStdString();
    EXPECT_TRUE(m_window) << "the window goes on";
}

// An import run from a new project keeps the name the user typed for it,
// takes the files' contract number where none was typed, shows its log under
// the imported project's caption, and leaves the project a phase, so the
// entry windows open without the project's properties first.
TEST_F(RoundTripTest, AnImportIntoANewProjectKeepsItsTypedNameAndGivesItAPhase) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("FROM FILE"));
    Project().setContractNo(QStringLiteral("C42"));
    addBar(QStringLiteral("B1"), 2, 6000);
    const QString project = m_files + "/Old.HQN";
    m_prompts.answer(project);
    w.mnuFile_Click(3);
    const QString transfer = m_files + "/Old.HQF";
    m_prompts.answer(transfer);
    w.mnuFile_Click(16);
    ASSERT_TRUE(QFile::exists(transfer));
    // A record no reader takes, so the import has a log to show.
    QByteArray refused(1536, ' ');
    refused.replace(0, 12, "SVNOSUCHPART");
    testsupport::writeAll(transfer, testsupport::readAll(transfer) + refused + "\r\n");

    QString captionUnderLog;
    m_closer.seen = [&](QWidget& modal) {
        if (modal.objectName() == "OutputTextForm") captionUnderLog = caption();
    };
    // Imported over the saved project: its file's names.
    m_prompts.clear();
    m_prompts.answer(transfer);
    w.mnuFile_Click(17);
    EXPECT_EQ(Project().ProjectName(), "FROM FILE");
    EXPECT_EQ(captionUnderLog, "Detailing Software - FROM FILE, C42 - Unsaved Project");
    EXPECT_EQ(Project().Phases().Count(), 1);

    // A new project named as the user types it in its properties.
    m_prompts.clear();
    m_prompts.answer(vb::vbYes);
    w.mnuFile_Click(0);
    Project().setProjectName(QStringLiteral("NEW JOB"));
    captionUnderLog.clear();
    m_prompts.clear();
    m_prompts.answer(transfer).answer(vb::vbYes);
    w.mnuFile_Click(17);
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(Project().ProjectName(), "NEW JOB");
    EXPECT_EQ(Project().ContractNo(), "C42");
    EXPECT_EQ(captionUnderLog, "Detailing Software - NEW JOB, C42 - Unsaved Project");
    EXPECT_EQ(Project().Phases().Count(), 1);
    EXPECT_FALSE(Project().IsPhased());
    m_closer.seen = nullptr;
}

// A phased file whose eaves beam carries its quantity but no phase rows, as an
// older program wrote it: the project's properties, which show the weight of
// every phase, changed and saved, keep the beam's quantity.
TEST_F(RoundTripTest, ProjectPropertiesKeepABeamQuantityNoPhaseRowHolds) {
    mdiMain& w = load();
    const QString project = m_files + "/Families.HQN";
    testsupport::writeAll(project, testsupport::readAll(testsupport::dataPath("project/families.HQN")));
    m_prompts.answer(project);
    w.mnuFile_Click(1);
    ASSERT_EQ(store().FileName(), project);
    ASSERT_EQ(eavesbeambars::beams(Project()).Count(), 1);

    QString weight;
    m_closer.seen = [&](QWidget& modal) {
        if (modal.objectName() != "frmProjProp") return;
        auto* name = modal.findChild<QLineEdit*>("txtProjectName");
        auto* ok = modal.findChild<QPushButton*>("cmdOK");
        auto* total = modal.findChild<QLabel*>("lblWeight");
        ASSERT_TRUE(name && ok && total);
        weight = total->text();
        name->selectAll();
        QTest::keyClicks(name, "Depot 2");
        QTest::mouseClick(ok, Qt::LeftButton);
    };
    w.mnuFile_Click(14);
    EXPECT_EQ(Project().ProjectName(), "Depot 2");
    // The total counts both beams (E265/200 over a span of 6010, 45.42 kg each).
    EXPECT_EQ(weight, "191.47 kgs ");
    w.mnuFile_Click(3);
    clsSaveFile saved;
    saved.ReadData(project);
    EXPECT_EQ(saved.Data("Project", "ProjectName", ""), "Depot 2");
    EXPECT_EQ(saved.Data("EavesBeams", "1_Mark", ""), "E1");
    EXPECT_EQ(saved.Data("EavesBeams", "1_Qty", ""), "2");
    EXPECT_EQ(saved.Data("Torvanes", "1_Qty", ""), "4");
    // The file's one unknown accessory type is all that was reported.
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_TRUE(m_prompts.messages().first().text.contains("X140/150"));
}

// An exported file opened and saved again in an editor (Notepad's byte-order
// mark, blanks left after each record) and padded out by a copy, with
// end-of-file marks or with NULs to a block's size, comes back whole through
// File > Import, with no log.
TEST_F(RoundTripTest, AnExportSavedAgainByAnEditorImportsWhole) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("EDITED"));
    addBar(QStringLiteral("B1"), 2, 6000);
    addBar(QStringLiteral("B2"), 1, 4500);
    m_prompts.answer(m_files + "/Edited.HQN");
    w.mnuFile_Click(3);
    const QString transfer = m_files + "/Edited.HQF";
    m_prompts.clear();
    m_prompts.answer(transfer);
    w.mnuFile_Click(16);
    ASSERT_TRUE(QFile::exists(transfer));
    QByteArray edited = testsupport::readAll(transfer);
    edited.replace("\r\n", "    \r\n");
    const QByteArray paddings[] = {QByteArray(64, '\x1A'), "\x1A" + QByteArray(447, '\0')};
    for (const QByteArray& padding : paddings) {
        SCOPED_TRACE(padding.size());
        testsupport::writeAll(transfer, "\xEF\xBB\xBF" + edited + padding);
        w.mnuFile_Click(0);
        ASSERT_EQ(bars().Count(), 0);
        m_prompts.clear();
        m_prompts.answer(transfer);
        const qsizetype logs = m_closer.closed().count("OutputTextForm");
        w.mnuFile_Click(17);
        EXPECT_EQ(m_closer.closed().count("OutputTextForm"), logs)
            << m_closer.closed().join(',').toStdString();
        ASSERT_EQ(bars().Count(), 2);
        EXPECT_EQ(bars().Item(1).mark(), "B1");
        EXPECT_EQ(bars().Item(1).Qty(), 2);
        EXPECT_EQ(bars().Item(2).Datum_1t2(), 4500);
        EXPECT_EQ(Project().ProjectName(), "EDITED");
        EXPECT_EQ(caption(), "Detailing Software - EDITED - Unsaved Project");
        for (const auto& m : m_prompts.messages())
            ADD_FAILURE() << m.title << ": " << m.text;
        store().setDirty(false);
    }
}

// A project brought from a Windows computer, in Windows-1252 and ended as a
// DOS editor or copy left it (an end-of-file mark, then NULs to a block's
// size), under a name in capitals: it opens without being taken for a file
// cut short, and is saved back in its own name and format, its texts byte for
// byte, with nothing after the last line.
TEST_F(RoundTripTest, AProjectEndedByAnOldEditorOpensWholeAndSavesInItsFormat) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("DEPOT"));
    Project().setContractNo(QStringLiteral("C42"));
    addBar(QStringLiteral("B1"), 2, 6000);
    const QString project = m_files + "/JOB 12.HQN";
    saveAs(project);
    const QByteArray name = "Caf\xE9 \xA3"
                            "5 \xB1"
                            "2\xB0 \xB5m\xB2";
    QByteArray old = testsupport::readAll(project);
    ASSERT_TRUE(old.contains("ProjectName=DEPOT\r\n"));
    old.replace("ProjectName=DEPOT\r\n", "ProjectName=" + name + "\r\n");
    for (const QByteArray& padding : {QByteArray("\x1A"), "\x1A" + QByteArray(300, '\0')}) {
        SCOPED_TRACE(padding.size());
        testsupport::writeAll(project, old + padding);
        w.mnuFile_Click(0);
        m_prompts.clear();
        m_prompts.answer(project);
        w.mnuFile_Click(1);
        for (const auto& m : m_prompts.messages())
            ADD_FAILURE() << m.title << ": " << m.text;
        EXPECT_EQ(Project().ProjectName(),
                  QString::fromUtf8("Caf\u00E9 \u00A35 \u00B12\u00B0 \u00B5m\u00B2"));
        ASSERT_EQ(bars().Count(), 1);

        Project().setContractNo(QStringLiteral("C43"));
        store().setDirty(true);
        w.mnuFile_Click(3);
        const QByteArray saved = testsupport::readAll(project);
        EXPECT_TRUE(saved.contains("\r\nProjectName=" + name + "\r\nContractNo=C43\r\n"));
        EXPECT_FALSE(saved.contains('\x1A'));
        EXPECT_FALSE(saved.contains('\0'));
        EXPECT_TRUE(saved.endsWith("\r\n"));
        EXPECT_EQ(saved.count('\n'), saved.count("\r\n"));
        // The update log's stamps stand together at the end of its section.
        const QList<QByteArray> lines = saved.split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines[lines.size() - 2].startsWith("v")) << lines[lines.size() - 2].toStdString();
        EXPECT_EQ(QDir(m_files).entryList({"*.HQN"}, QDir::Files), QStringList{"JOB 12.HQN"});
    }
}
