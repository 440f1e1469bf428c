// The export writes the hand-built golden files byte for byte; importing them
// gives back the same bars, which export to the same bytes again.
#include "detailing/project/clsPhase.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "platform/vb/VbConstants.h"
#include "TransferFixture.h"

using testsupport::readAll;

class TransferGolden : public TransferFixture {};

TEST_F(TransferGolden, ExportWritesTheGoldenFiles) {
    buildJob();
    ScriptedPrompts prompts;
    // One answer is enough for two files: the name chosen is that of the HQF, and the PDZ is
    // written beside it.
    prompts.answer(folder + "/JOB.HQF");
    clsTransfer t;
    t.setInstance(&t);
    ASSERT_TRUE(t.SaveFile());
    EXPECT_TRUE(sameRecords(readAll(folder + "/JOB.HQF"), golden("JOB.HQF")));
    EXPECT_TRUE(sameRecords(readAll(folder + "/JOB.PDZ"), golden("JOB.PDZ")));

    // Only the file dialog is recorded; in a fresh folder the export asks nothing more.
    ASSERT_EQ(prompts.records().size(), 1);
    const auto& dialog = prompts.records()[0];
    EXPECT_EQ(dialog.title, "Save Transfer File As");
    EXPECT_EQ(dialog.filter, "Wizard Transfer Files (*.HQF;*.PDZ)|*.HQF;*.PDZ|All Files (*.*)|*.*");
    // the unphased bars are stamped as exported, and the project is changed
    EXPECT_EQ(bars().Item(1).extracted(), Clock::now());
    EXPECT_TRUE(OpenProject::Dirty());
}

TEST_F(TransferGolden, PhasedExportWritesThePhaseOnly) {
    OpenProject::setProjectName(QStringLiteral("PHASED"));
    OpenProject::setContractNo(QStringLiteral("C-200"));
    OpenProject::setIsPhased(true);
    for (const char* ref : {"P1", "P2"})
        OpenProject::Phases().Add({.Ref = QString::fromLatin1(ref)});
    const auto rows = [](Bar bar, qint16 p1, qint16 p2) {
        // Existing rows are removed first, so that PhaseQty(1) is P1 and PhaseQty(2) is P2 in the
        // checks below. The bar's quantity is set to the sum, 4 + 1 = 5 for E1.
        bar.clearPhaseQtys();
        bar.addPhaseQty(QStringLiteral("P1"), p1);
        bar.addPhaseQty(QStringLiteral("P2"), p2);
        bar.setQty(qint16(p1 + p2));
    };
    Bar e1 = addBar("E1", "L145/65/16", 0, 3000);
    addHole(e1, 0, 2, 1, 500, 0, 72, 0, "14");
    rows(e1, 4, 1);
    // All five of E2 are in P2, which makes it the bar with nothing to export in P1.
    Bar e2 = addBar("E2", "L145/65/16", 0, 3500);
    rows(e2, 0, 5);
    addAssembly("A3", 1);
    Bar f1 = addBar("F1", "L145/65/16", 0, 2000, "A3");
    addHole(f1, 0, 2, 1, 100, 0, 72, 0, "14");
    rows(f1, 2, 0);

    ScriptedPrompts prompts;
    // Here the PDZ name is chosen, and the HQF is still expected beside it. The second answer goes
    // to the question for the phase.
    prompts.answer(folder + "/PHASE.PDZ").answer(QStringLiteral("P1"));
    clsTransfer t;
    t.setInstance(&t);
    ASSERT_TRUE(t.SaveFile());
    EXPECT_TRUE(sameRecords(readAll(folder + "/PHASE.HQF"), golden("PHASE.HQF")));
    EXPECT_TRUE(sameRecords(readAll(folder + "/PHASE.PDZ"), golden("PHASE.PDZ")));
    // At least two, since the checks read the second record; further prompts would not fail the
    // test.
    ASSERT_GE(prompts.records().size(), 2);
    EXPECT_EQ(prompts.records()[1].title, "Export Transfer File");
    EXPECT_EQ(prompts.records()[1].text, "Enter the phase reference to export");

    // the phase and its rows are stamped; the other phase is not
    EXPECT_EQ(OpenProject::Phases().Item(1).extracted(), Clock::now());
    EXPECT_NE(OpenProject::Phases().Item(2).extracted(), Clock::now());
    // e1 was obtained before the export, so these checks also rely on the handle seeing changes
    // made to the bar since.
    EXPECT_EQ(e1.PhaseQty(1).extracted(), Clock::now());
    EXPECT_NE(e1.PhaseQty(2).extracted(), Clock::now());
    EXPECT_EQ(e1.PhaseQty(1).ExtCode(), e1.PhaseQty(1).RevCode());
}

// A pair of files brought with their names in different letter case (as
// copies from an old system leave them) is still a pair.
TEST_F(TransferGolden, TheCompanionFileIsFoundInAnyLetterCase) {
    // The base names differ in case as well as the extensions, so exchanging the extension alone
    // would not give the PDZ's name where file names are case-sensitive.
    copyGolden("JOB.HQF", "job 12.hqf");
    copyGolden("JOB.PDZ", "JOB 12.PDZ");
    ScriptedPrompts prompts;
    prompts.answer(folder + "/job 12.hqf").answer(vb::vbYes);
    clsTransfer t;
    t.setInstance(&t);
    t.OutputTextViewer = [](const QString&, const QString&) {};
    ASSERT_TRUE(t.OpenFile());
    ASSERT_EQ(prompts.records().size(), 2);
    // The question has to show the name as it stands in the folder, "JOB 12.PDZ", and not one
    // formed from the HQF's.
    EXPECT_EQ(prompts.records()[1].text.toStdString(),
              (folder + "/JOB 12.PDZ\r\rDo you want to open this PDZ file alongside the selected HQF file?")
                  .toStdString());
    // Six is the whole of buildJob's project: three loose bars and three in assemblies.
    EXPECT_EQ(bars().Count(), 6);
}

TEST_F(TransferGolden, ImportGivesBackTheBars) {
    copyGolden("JOB.HQF");
    copyGolden("JOB.PDZ");
    ScriptedPrompts prompts;
    prompts.answer(folder + "/JOB.HQF").answer(vb::vbYes);
    QString shownLog;
    clsTransfer t;
    t.setInstance(&t);
    t.OutputTextViewer = [&](const QString&, const QString& text) { shownLog = text; };
    ASSERT_TRUE(t.OpenFile());
    // Holds both when no log is shown and when an empty one is.
    EXPECT_EQ(shownLog, QString());
    ASSERT_EQ(prompts.records().size(), 2);
    EXPECT_EQ(prompts.records()[1].text,
              folder + "/JOB.PDZ\r\rDo you want to open this PDZ file alongside the selected HQF file?");

    EXPECT_EQ(OpenProject::ProjectName(), "PROJ 1");
    EXPECT_EQ(OpenProject::ContractNo(), "C-100");
    // The imported project counts as changed and has no design-file name of its own yet.
    EXPECT_TRUE(store.Dirty());
    EXPECT_TRUE(store.FileName().isEmpty());

    const selvacbars::Bars list = bars();
    ASSERT_EQ(list.Count(), 6);
    // Not all values are those given in buildJob: B1 was made with span 6000 and one hole group
    // and returns with 5990 and two holes, and B3's single group returns as four holes.
    struct Expected {
        const char* assembly;
        const char* mark;
        const char* secRef;
        qint16 qty;
        qint32 span;
        qint32 holes;
    } expected[] = {{"", "B1", "L145/65/16", 2, 5990, 2},   {"", "B2", "L145/65/16", 1, 4500, 3},
                    {"", "B3", "L145/65/16x2", 3, 3000, 4}, {"A1", "C1", "L175/65/16", 1, 2000, 1},
                    {"A1", "C2", "L175/65/16", 2, 2500, 2}, {"A2", "D1", "L145/65/16", 1, 8000, 115}};
    // The table counts from 0 and the bars from 1. The order is checked too: loose bars first,
    // then those of A1 and A2.
    for (int i = 0; i < 6; ++i) {
        const Bar bar = list.Item(i + 1);
        SCOPED_TRACE(expected[i].mark);
        EXPECT_EQ(bar.assembly(), expected[i].assembly);
        EXPECT_EQ(bar.mark(), expected[i].mark);
        EXPECT_EQ(bar.SecRef(), expected[i].secRef);
        EXPECT_EQ(bar.Qty(), expected[i].qty);
        EXPECT_EQ(bar.Datum_1t2(), expected[i].span);
        EXPECT_EQ(bar.HoleCount(), expected[i].holes);
    }
    const Bar b2 = list.Item(2);
    EXPECT_EQ(b2.CrimpendLeft(), 1);
    EXPECT_EQ(b2.CrimpendRight(), 2);
    EXPECT_EQ(b2.CrimpendLeft_Depth(), 150);
    EXPECT_EQ(b2.NotchLeft_Type(), 1);
    EXPECT_EQ(b2.NotchRight_Type(), 1);
    EXPECT_EQ(b2.Notch_Length(4), 100);
    EXPECT_TRUE(list.Item(3).Compound());
    EXPECT_EQ(assemblies().Count(), 2);
    EXPECT_EQ(assemblies().Item(QStringLiteral("A1")).Quantity(), 2);
    EXPECT_EQ(assemblies().Item(QStringLiteral("A1")).Connections(), 10);

    // exported again, the imported project gives the same files
    const QString again = testsupport::freshFolder(QStringLiteral("again"));
    OpenProject::setProjectName(QStringLiteral("PROJ 1"));
    // Drops the import's answers and records, so the export's file dialog gets the new path.
    prompts.clear();
    prompts.answer(again + "/JOB.HQF");
    clsTransfer e;
    e.setInstance(&e);
    ASSERT_TRUE(e.SaveFile());
    // The bytes agree although B1 now has another span and hole count than buildJob gave it: both
    // forms export to the same records.
    EXPECT_TRUE(sameRecords(readAll(again + "/JOB.HQF"), golden("JOB.HQF")));
    EXPECT_TRUE(sameRecords(readAll(again + "/JOB.PDZ"), golden("JOB.PDZ")));
}
