// Torvane bars and eaves beams through the program's commands: the transfer
// export writes their records and stamps them only once the files are
// written, the import reads their records back, and a project file whose
// Torvane section cannot be read opens as a blank project with a message.
#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/eavesbeam/EavesBeamTransfer.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/basProjectFile.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneProject.h"
#include "detailing/torvane/TorvaneTransfer.h"
#include "detailing/transfer/clsTransfer.h"
#include "framework/Clock.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "QtPrinting.h"
#include "TestSupport.h"
#include "TorvaneTestProject.h"

#include <gtest/gtest.h>

using EavesBeamProject::eavesBeams;
using TorvaneProject::torvanes;

// Surrounds the transfer and open commands with what they expect to find: catalogues, registered
// families, a save file, a current project and a clock. A test queues its answers in prompts, runs
// a command through exportTo or importFrom, then looks at the project, the file written or the
// log.
class TorvaneCommands : public ::testing::Test {
protected:
    void SetUp() override {
        torvanetest::useTestCatalogues();
        basDetailing::RegisterFamilyModels();
        folder = testsupport::freshFolder(QStringLiteral("torvanecommands"));
        store.setPathToApplicationINI(folder + "/Detailing.INI");
        store.setFileDescription(QStringLiteral("Project"));
        SetSaveFileObject(&store);
        SetProject(std::make_unique<clsProject>());
        // With the clock held still, an export stamp can be compared with now for equality.
        Clock::setFixed(now);
    }
    void TearDown() override {
        // The save file object points at a member of this fixture, so the global pointer has to be
        // dropped before the fixture is destroyed.
        SetSaveFileObject(nullptr);
        SetProject(nullptr);
        ProjectFamilies::Clear();
        Clock::clearFixed();
        Catalogues::clear();
    }

    // A bar revised after its last export, and an eaves beam of no quantity.
    void buildProject() {
        // The revision is C, dated a day after the export of B, so a fresh export visibly changes
        // both the code and the date. The beam's quantity is left unset on purpose.
        clsTVSection& bar = torvanes(Project()).Add();
        bar.setMark("T1");
        bar.setSecRef("Z175/16");
        bar.setQty(2);
        bar.setRevCode("C");
        bar.setRevised(QDateTime(QDate(2025, 1, 2), QTime(9, 0)));
        bar.setExtCode("B");
        bar.setExtracted(QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
        bar.setDatum_1t2(6010);
        bar.Holes().Add(clsTVHoles::NewHole{.Dimension = 500, .HoleType = 3});
        clsEBSection& beam = eavesBeams(Project()).Add();
        beam.setMark("E1");
        beam.setSpan(4010);
        beam.setRevCode("A");
    }

    // The path is queued before SaveFile runs, since the command asks for it. The result is false
    // when the export is refused.
    bool exportTo(const QString& path) {
        prompts.answer(path);
        clsTransfer t;
        t.setInstance(&t);
        return t.SaveFile();
    }
    bool importFrom(const QString& path) {
        // Cleared first, so that a set flag afterwards can only come from the import.
        store.setDirty(false);
        // The import asks twice, first for the file and then for a Yes, so the answers must be
        // queued in that order.
        prompts.answer(path).answer(vb::vbYes);
        clsTransfer t;
        t.setInstance(&t);
        // The log is caught here instead of being shown. If the import has nothing to show, the
        // text from an earlier run stays, which is why a test that imports repeatedly empties it.
        t.OutputTextViewer = [&](const QString&, const QString& text) { log = text; };
        return t.OpenFile();
    }

    const QDateTime now = QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9));
    QString folder;
    clsSaveFile store;
    ScriptedPrompts prompts;
    QString log;
};

TEST_F(TorvaneCommands, ExportWritesTheRecordsAndStampsOnlyOnceWritten) {
    buildProject();
    ASSERT_TRUE(exportTo(folder + "/JOB.HQF"));
    const QByteArray bytes = testsupport::readAll(folder + "/JOB.HQF");
    ASSERT_EQ(bytes.size(), 2 * transfer::RecordLength); // the header and the bar; the beam has no quantity
    const QByteArray tv = bytes.mid(transfer::RecordLength);
    // Record type in two characters, then the part reference, without its slash, filled with
    // blanks to ten.
    EXPECT_EQ(tv.left(12), "TVZ17516    ");
    // The bar is 6010 between datums and loses 5 at each end, so the length written is 06000.
    EXPECT_EQ(tv.mid(76, 19), "T1    000020600000 "); // mark, quantity, length, angle
    // Nine characters for a hole: line, distance in five, shape in two. The pair was entered 500
    // from the datum, but records measure from the cut end of the bar, 5 further in, hence 00495
    // on the top and bottom lines.
    EXPECT_EQ(tv.mid(95, 18), "HT0049514HB0049514");
    const clsTVSection& bar = torvanes(Project()).Item(1);
    EXPECT_EQ(bar.ExtCode(), "C");
    EXPECT_EQ(bar.extracted(), now);
    const clsEBSection& beam = eavesBeams(Project()).Item(1);
    EXPECT_EQ(beam.ExtCode(), "A"); // stamped though it wrote no record
    EXPECT_EQ(beam.extracted(), now);

    // A refused export stamps nothing.
    SetProject(std::make_unique<clsProject>());
    buildProject();
    // Seven characters, where the mark has six columns in the record.
    torvanes(Project()).Item(1).setMark("TOOLONG");
    EXPECT_FALSE(exportTo(folder + "/BAD.HQF"));
    EXPECT_EQ(torvanes(Project()).Item(1).ExtCode(), "B");
    // The beam has no fault of its own, yet it stays unstamped because the export failed as a
    // whole.
    EXPECT_EQ(eavesBeams(Project()).Item(1).extracted(), vb::zeroDate());
}

TEST_F(TorvaneCommands, ImportReadsTorvaneAndEavesBeamRecords) {
    buildProject();
    // Without a quantity the beam would write no record and there would be nothing to read back.
    eavesBeams(Project()).Item(1).setQty(1);
    ASSERT_TRUE(exportTo(folder + "/JOB.HQF"));
    SetProject(std::make_unique<clsProject>());

    ASSERT_TRUE(importFrom(folder + "/JOB.HQF"));
    EXPECT_EQ(log, "");
    ASSERT_EQ(torvanes(Project()).Count(), 1);
    const clsTVSection& bar = torvanes(Project()).Item(1);
    EXPECT_EQ(bar.mark(), "T1");
    EXPECT_EQ(bar.Qty(), 2);
    // The record holds 6000; the import adds both 5 mm end allowances again. The hole likewise
    // goes from 495 back to 500, and the beam's span from 4000 to 4010.
    EXPECT_EQ(bar.Datum_1t2(), 6010);
    ASSERT_EQ(bar.Holes().Count(), 1);
    EXPECT_EQ(bar.Holes().Item(1).Dimension(), 500);
    EXPECT_EQ(bar.Holes().Item(1).HoleType(), 3);
    ASSERT_EQ(eavesBeams(Project()).Count(), 1);
    EXPECT_EQ(eavesBeams(Project()).Item(1).Span(), 4010);
    EXPECT_TRUE(store.Dirty());
}

TEST_F(TorvaneCommands, AnUnreadableTorvaneSectionOpensABlankProject) {
    const QString path = folder + "/BAD.HQN";
    testsupport::writeAll(
        path, "[Project]\r\nProjectName=Depot\r\n\r\n[Torvanes]\r\nCount=1\r\n1_SecRef=Z175/16\r\n"
              "1_Revised=31/31/2024\r\n");
    // The section reference is valid and only the date is wrong, with a month of 31, so the
    // failure can be pinned to that one key.
    EXPECT_FALSE(ProjectFile_Open(store, path));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].text.startsWith("Unable to Read Project File: " + path));
    EXPECT_TRUE(prompts.messages()[0].text.contains("[Torvanes] 1_Revised=31/31/2024 is not a date"));
    // The name Depot stands before the bad line in the file, but nothing of a project that failed
    // to load may remain.
    EXPECT_EQ(Project().ProjectName(), "");
    EXPECT_EQ(torvanes(Project()).Count(), 0);
    EXPECT_TRUE(store.Blank());
}

TEST_F(TorvaneCommands, TheImportLogNamesEachComplaintOnceWhateverTheRecordsOrder) {
    // Torvane records of one bar: mark, then details of (position, distance, shape).
    const auto record = [](const QByteArray& type, std::initializer_list<const char*> details) {
        // Starts as a full width of blanks. Later texts overwrite characters in place, so the
        // record keeps its length and unused columns stay blank.
        QByteArray r(transfer::DataLength, ' ');
        const auto put = [&](int column, const QByteArray& text) {
            // Columns are counted from 1, as in a record layout, while the byte array counts from
            // 0.
            r.replace(column - 1, text.size(), text);
        };
        put(1, type);
        if (type == "TV") {
            put(3, "Z17516");
            put(77, "T1");
            put(83, "00001");
            put(88, "05000");
            int column = 96;
            for (const char* d : details) {
                put(column, d);
                column += 9;
            }
        } else {
            put(3, "HALDOR2");
        }
        return r + "\r\n";
    };
    const QByteArray aa = record("AA", {});
    const QByteArray both = record("TV", {"HM00450S2", "XX0045 14"});
    const QByteArray one = record("TV", {"HM00450S2"});
    // The log quotes the distance as it stands in the record, without adding the 5 mm end
    // allowance.
    const QString first = "- Mark: T1, Position: HM, Dimension: 450, Shape: S2 Hole Not Recognised";
    const QString second = "- Mark: T1, Position: XX, Dimension: 45, Shape: 14 Hole Not Recognised";
    // The same complaint may come from an earlier or a later record. The last order holds four
    // faulty details, two of them repeats, and must still log just two lines.
    for (const QByteArray& records : {both + one, one + both, both + both}) {
        testsupport::writeAll(folder + "/LOG.HQF", aa + records);
        log.clear();
        prompts.clear(); // the last import asked nothing of its Yes
        ASSERT_TRUE(importFrom(folder + "/LOG.HQF"));
        EXPECT_EQ(log.count(first), 1) << log.toStdString();
        EXPECT_EQ(log.count(second), 1) << log.toStdString();
    }
}
