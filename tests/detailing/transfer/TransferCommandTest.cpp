// The export and import commands: their questions, the files they pick, what
// they refuse, and how they deal with damaged and foreign files.
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "FileSizeLimit.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/WholeRead.h"
#include "platform/vb/VbConstants.h"
#include "TransferFixture.h"

#include <cerrno>
#include <QDir>
#include <QLocale>
#include <QScopeGuard>
#include <unistd.h>

using testsupport::readAll;
using testsupport::writeAll;

namespace {
QByteArray recordOf(const QByteArray& file, int n) {
    return file.mid((n - 1) * transfer::RecordLength, transfer::RecordLength);
}

// A record from (first column, text) pairs, blank elsewhere.
QByteArray makeRecord(std::initializer_list<std::pair<int, QByteArray>> fields) {
    QByteArray r(transfer::DataLength, ' ');
    for (const auto& [column, text] : fields)
        r.replace(column - 1, text.size(), text);
    return r + "\r\n";
}
} // namespace

class TransferExport : public TransferFixture {
protected:
    bool exportTo(ScriptedPrompts& prompts, const QString& path) {
        prompts.answer(path);
        clsTransfer t;
        t.setInstance(&t);
        return t.SaveFile();
    }
};

TEST_F(TransferExport, ValuesThatDoNotFitStopTheExportBeforeAnythingIsWritten) {
    buildJob();
    bars().Item(1).setMark(QStringLiteral("B1234567"));
    bars().Item(2).setDatum_1t2(100000);
    bars().Item(2).setNotch_Depth(1, -5);
    writeAll(folder + "/JOB.HQF", "old");
    ScriptedPrompts prompts;
    prompts.answer(folder + "/JOB.HQF");
    clsTransfer t;
    t.setInstance(&t);
    EXPECT_FALSE(t.SaveFile());
    EXPECT_EQ(readAll(folder + "/JOB.HQF"), "old");
    EXPECT_FALSE(QFile::exists(folder + "/JOB.PDZ"));
    const auto messages = prompts.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Export Transfer File");
    EXPECT_EQ(messages[0].text,
              "The transfer files have not been written, because these values do not fit their "
              "fields:\r\r- Mark: B1234567, Drawing No: "
              "B1234567\r- Mark: B1234567, Mark: B1234567\r"
              "- Mark: B2, Finished Length: 100000\r- Mark: B2, Top Left Notch Depth: -005");
    // nothing was stamped as exported
    EXPECT_NE(bars().Item(1).extracted(), Clock::now());
    EXPECT_FALSE(Project().Dirty());
}

// The fields that only name the job are cut to their widths, and the bar's connection
// count, which the machines never read, is written capped; neither stops the export.
TEST_F(TransferExport, NamingFieldsAreCutAndTheBarConnectionCountCapped) {
    buildJob();
    Haldor().setClientName(QStringLiteral("HALDOR BUILDING COMPONENTS LTD.")); // 31 characters
    Project().setProjectName(QStringLiteral("DEPOT EXTENSION (NORTH)"));       // 23 characters
    Project().setContractNo(QStringLiteral("C-2025-00117"));                   // 12 characters
    assemblies().Item(1).setQuantity(75); // C2: 2 connection holes x 2 bars x 75 = 300 connections
    ScriptedPrompts prompts;
    ASSERT_TRUE(exportTo(prompts, folder + "/JOB.HQF"));
    EXPECT_TRUE(prompts.messages().isEmpty());
    const QByteArray hqf = readAll(folder + "/JOB.HQF");
    const QByteArray pdz = readAll(folder + "/JOB.PDZ");
    EXPECT_EQ(recordOf(hqf, 2).mid(12, 50), "HALDOR BUILDING COMPDEPOT EXTENSION (NORC-2025-001");
    EXPECT_EQ(recordOf(pdz, 4).mid(12, 50), "HALDOR BUILDING COMPDEPOT EXTENSION (NORC-2025-001");
    EXPECT_EQ(recordOf(pdz, 2).mid(95, 25), "A1             0007500375"); // the header keeps the sum
    EXPECT_EQ(recordOf(pdz, 4).mid(76, 2), "C1");
    EXPECT_EQ(recordOf(pdz, 4).mid(1471, 2), "75");
    EXPECT_EQ(recordOf(pdz, 5).mid(76, 2), "C2");
    EXPECT_EQ(recordOf(pdz, 5).mid(1471, 2), "99");
}

// Only the assemblies that bars of this export carry go to manufacturing, and a PDZ
// only when such a bar is exported.
TEST_F(TransferExport, AssemblyHeadersOnlyForMarksTheExportedBarsCarry) {
    Project().setIsPhased(true);
    for (const char* ref : {"P1", "P2"})
        Project().Phases().Add({.Ref = QString::fromLatin1(ref)});
    const auto inPhase = [](Bar bar, qint16 p1, qint16 p2) {
        bar.clearPhaseQtys();
        bar.addPhaseQty(QStringLiteral("P1"), p1);
        bar.addPhaseQty(QStringLiteral("P2"), p2);
        bar.setQty(qint16(p1 + p2));
    };
    for (const char* mark : {"A1", "A2", "A3"})
        addAssembly(QString::fromLatin1(mark), 1);
    inPhase(addBar("C1", "L145/65/16", 0, 2000, "A1"), 0, 1);
    inPhase(addBar("C2", "L145/65/16", 0, 2000, "A2"), 2, 0);
    inPhase(addBar("C3", "L145/65/16", 0, 2000, "A2"), 1, 1);
    inPhase(addBar("L1", "L145/65/16", 0, 2000), 1, 1);

    ScriptedPrompts prompts;
    prompts.answer(folder + "/P1.HQF").answer(QStringLiteral("P1"));
    clsTransfer t;
    t.setInstance(&t);
    ASSERT_TRUE(t.SaveFile());
    const QByteArray pdz = readAll(folder + "/P1.PDZ");
    ASSERT_EQ(pdz.size(), 4 * transfer::RecordLength); // AA, one AH, C2, C3
    EXPECT_EQ(recordOf(pdz, 2).left(2), "AH");
    EXPECT_EQ(recordOf(pdz, 2).mid(95, 15), "A2             ");
    EXPECT_EQ(recordOf(pdz, 3).mid(76, 2), "C2");
    EXPECT_EQ(recordOf(pdz, 4).mid(76, 2), "C3");

    // A phase in which no assembled bar is exported writes no PDZ at all.
    newProject();
    Project().setIsPhased(true);
    for (const char* ref : {"P1", "P2"})
        Project().Phases().Add({.Ref = QString::fromLatin1(ref)});
    addAssembly("A1", 1);
    inPhase(addBar("C1", "L145/65/16", 0, 2000, "A1"), 0, 1);
    inPhase(addBar("L1", "L145/65/16", 0, 2000), 1, 1);
    prompts.clear();
    prompts.answer(folder + "/Q1.HQF").answer(QStringLiteral("P1"));
    clsTransfer second;
    second.setInstance(&second);
    ASSERT_TRUE(second.SaveFile());
    EXPECT_EQ(readAll(folder + "/Q1.HQF").size(), 2 * transfer::RecordLength);
    EXPECT_FALSE(QFile::exists(folder + "/Q1.PDZ"));
}

// Every bar an export stamps bears the one time the export was made, however
// long the stamping takes on the running clock.
TEST_F(TransferExport, AllBarsOfAnExportBearOneTime) {
    for (int n = 1; n <= 3000; ++n)
        addBar("B" + QString::number(n), "L145/65/16", 1, 3000);
    Clock::clearFixed();
    const QDateTime before = QDateTime::currentDateTime();
    ScriptedPrompts prompts;
    ASSERT_TRUE(exportTo(prompts, folder + "/ONE.HQF"));
    const QDateTime stamp = bars().Item(1).extracted();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, QDateTime::currentDateTime());
    for (int n = 2; n <= 3000; ++n)
        ASSERT_EQ(bars().Item(n).extracted(), stamp) << n;
}

TEST_F(TransferExport, AFailedWriteLeavesNoStamps) {
    buildJob();
    ScriptedPrompts prompts;
    EXPECT_FALSE(exportTo(prompts, folder + "/missing/JOB.HQF"));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].title, "Cannot Continue");
    EXPECT_TRUE(prompts.messages()[0].text.startsWith("Unable to Write Transfer File: " + folder +
                                                      "/missing/JOB.HQF"));
    EXPECT_NE(bars().Item(1).extracted(), Clock::now());
    EXPECT_FALSE(QFile::exists(folder + "/missing/JOB.PDZ"));
}

// On a full disk (here a file-size limit) either file may fail part way: the export
// says why, keeps both old files and stamps nothing, whichever of the two was cut.
TEST_F(TransferExport, AWriteCutShortByTheDiskKeepsBothOldFiles) {
    buildJob();
    struct Case {
        long long limit;
        QString failing;
    } cases[] = {{1000, "JOB.HQF"}, {5 * transfer::RecordLength, "JOB.PDZ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        writeAll(folder + "/JOB.HQF", "old hqf");
        writeAll(folder + "/JOB.PDZ", "old pdz");
        const auto child = testsupport::runWithFileSizeLimit(c.limit, [&] {
            ScriptedPrompts prompts;
            const bool exported = exportTo(prompts, folder + "/JOB.HQF");
            return QString(exported ? "exported" : "refused") + "|" + prompts.messages().last().text + "|" +
                   (bars().Item(1).extracted() == Clock::now() ? "stamped" : "not stamped");
        });
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.text, "refused|Unable to Write Transfer File: " + folder + "/" + c.failing +
                                  "\rThe file could not be written, because the file would be larger "
                                  "than the system allows.|not stamped");
        EXPECT_EQ(readAll(folder + "/JOB.HQF"), "old hqf");
        EXPECT_EQ(readAll(folder + "/JOB.PDZ"), "old pdz");
        EXPECT_EQ(QDir(folder).entryList({"JOB*"}, QDir::Files), QStringList({"JOB.HQF", "JOB.PDZ"}));
    }
}

// A sync the disk fails (told only after write() took every byte) keeps both
// old files: the pair is on the disk before either old file is touched.
TEST_F(TransferExport, ASyncTheDiskFailsKeepsBothOldFiles) {
    buildJob();
    writeAll(folder + "/JOB.HQF", "old hqf");
    writeAll(folder + "/JOB.PDZ", "old pdz");
    const auto child = testsupport::runWithFailingSync([&] {
        ScriptedPrompts prompts;
        const bool exported = exportTo(prompts, folder + "/JOB.HQF");
        return QString(exported ? "exported" : "refused") + "|" + prompts.messages().last().text + "|" +
               (bars().Item(1).extracted() == Clock::now() ? "stamped" : "not stamped");
    });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.text, "refused|Unable to Write Transfer File: " + folder +
                              "/JOB.HQF\rThe file could not be written, because the disk reported a read "
                              "or write error.|not stamped");
    EXPECT_EQ(readAll(folder + "/JOB.HQF"), "old hqf");
    EXPECT_EQ(readAll(folder + "/JOB.PDZ"), "old pdz");
    EXPECT_EQ(QDir(folder).entryList({"JOB*"}, QDir::Files), QStringList({"JOB.HQF", "JOB.PDZ"}));
}

// A job of several megabytes goes out to its files a part at a time as its
// records are made: the files hold the very records made in memory, and a disk
// that fills up part way through, or a value of a late bar that does not fit,
// keeps both old files.
TEST_F(TransferExport, ALargeExportWrittenAsItIsMade) {
    // A third of the bars loose (1.2 MB of HQF), the rest in assemblies (2.5 MB of PDZ).
    for (int n = 1; n <= 2400; ++n)
        addBar("B" + QString::number(n), "L145/65/16", 1, 3000, n % 3 == 0 ? QString() : "A1");
    const auto exportOverOldFiles = [&](ScriptedPrompts& prompts) {
        writeAll(folder + "/BIG.HQF", "old hqf");
        writeAll(folder + "/BIG.PDZ", "old pdz");
        prompts.answer(folder + "/BIG.HQF").answer(vb::vbYes); // yes, replace the PDZ
        clsTransfer t;
        t.setInstance(&t);
        return t.SaveFile();
    };
    const auto oldFilesKept = [&] {
        EXPECT_EQ(readAll(folder + "/BIG.HQF"), "old hqf");
        EXPECT_EQ(readAll(folder + "/BIG.PDZ"), "old pdz");
        EXPECT_EQ(QDir(folder).entryList({"BIG*"}, QDir::Files), QStringList({"BIG.HQF", "BIG.PDZ"}));
    };

    struct Case {
        long long limit;
        QString failing;
    } cases[] = {{900'000, "BIG.HQF"}, {1'500'000, "BIG.PDZ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        const auto child = testsupport::runWithFileSizeLimit(c.limit, [&] {
            ScriptedPrompts prompts;
            const bool exported = exportOverOldFiles(prompts);
            return QString(exported ? "exported" : "refused") + "|" + prompts.messages().last().text;
        });
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.text, "refused|Unable to Write Transfer File: " + folder + "/" + c.failing +
                                  "\rThe file could not be written, because the file would be larger "
                                  "than the system allows.");
        oldFilesKept();
    }

    // The last bar's mark does not fit: the parts already gone out are dropped.
    bars().Item(2400).setMark(QStringLiteral("B1234567"));
    ScriptedPrompts prompts;
    EXPECT_FALSE(exportOverOldFiles(prompts));
    EXPECT_TRUE(prompts.messages().last().text.startsWith("The transfer files have not been written"));
    oldFilesKept();
    EXPECT_NE(bars().Item(1).extracted(), Clock::now());

    bars().Item(2400).setMark(QStringLiteral("B2400"));
    clsTransfer inMemory;
    inMemory.setUseHQF(true);
    inMemory.setUsePDZ(true);
    inMemory.Export();
    ASSERT_GT(inMemory.hqfBytes().size(), 1 << 20);
    ASSERT_GT(inMemory.pdzBytes().size(), 2 << 20);
    prompts.clear();
    ASSERT_TRUE(exportOverOldFiles(prompts));
    EXPECT_TRUE(readAll(folder + "/BIG.HQF") == inMemory.hqfBytes());
    EXPECT_TRUE(readAll(folder + "/BIG.PDZ") == inMemory.pdzBytes());
}

// A PDZ that cannot be put in place (here a folder stands where it goes) leaves the
// old HQF on disk: no new HQF is ever left beside a PDZ an import would pair with it.
TEST_F(TransferExport, APdzThatCannotBePutInPlaceKeepsTheOldHqf) {
    buildJob();
    writeAll(folder + "/JOB.HQF", "old hqf");
    ASSERT_TRUE(QDir(folder).mkpath("JOB.PDZ/inside"));
    ScriptedPrompts prompts;
    EXPECT_FALSE(exportTo(prompts, folder + "/JOB.HQF"));
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_EQ(prompts.messages().last().title, "Cannot Continue");
    EXPECT_TRUE(
        prompts.messages().last().text.startsWith("Unable to Write Transfer File: " + folder +
                                                  "/JOB.PDZ\rThe file could not be written, because a "
                                                  "folder of that name is in the way."))
        << prompts.messages().last().text.toStdString();
    EXPECT_EQ(readAll(folder + "/JOB.HQF"), "old hqf");
    EXPECT_TRUE(QFileInfo(folder + "/JOB.PDZ").isDir());
    EXPECT_EQ(QDir(folder).entryList({"JOB*"}, QDir::Files), QStringList({"JOB.HQF"}));
    EXPECT_NE(bars().Item(1).extracted(), Clock::now());
}

namespace {
struct FaultAt {
    FaultAt(const QString& file, int error) {
        files::AtomicFile::setFaultForTests(
            [file, error](files::AtomicFile::Step step, const QString& target) {
                if (step != files::AtomicFile::Step::Rename || !target.endsWith(file)) return 0;
                if (error == 0) _exit(9); // killed there
                return error;
            });
    }
    ~FaultAt() { files::AtomicFile::setFaultForTests({}); }
};
} // namespace

// The pair is replaced together or not at all: a rename of either new file the
// disk refuses puts the old pair back, whole, and names the file that failed; a
// kill as the first is put in place leaves the old pair whole, and what it left
// aside goes with the next export.
TEST_F(TransferExport, ThePairIsReplacedTogetherOrNotAtAll) {
    buildJob();
    // Over JOB.HQF, yes to replacing the PDZ beside it.
    const auto exportOver = [&](ScriptedPrompts& prompts) {
        prompts.answer(folder + "/JOB.HQF").answer(vb::vbYes);
        clsTransfer t;
        t.setInstance(&t);
        return t.SaveFile();
    };
    const auto oldPairKept = [&] {
        EXPECT_EQ(readAll(folder + "/JOB.HQF"), "old hqf");
        EXPECT_EQ(readAll(folder + "/JOB.PDZ"), "old pdz");
    };
    for (const QString failing : {"JOB.HQF", "JOB.PDZ"}) {
        SCOPED_TRACE(failing.toStdString());
        writeAll(folder + "/JOB.HQF", "old hqf");
        writeAll(folder + "/JOB.PDZ", "old pdz");
        ScriptedPrompts prompts;
        {
            FaultAt fault(failing, EIO);
            EXPECT_FALSE(exportOver(prompts));
        }
        EXPECT_EQ(prompts.messages().last().text, "Unable to Write Transfer File: " + folder + "/" + failing +
                                                      "\rThe file could not be written, because the disk "
                                                      "reported a read or write error.");
        oldPairKept();
        EXPECT_EQ(QDir(folder).entryList({"JOB*"}, QDir::Files), QStringList({"JOB.HQF", "JOB.PDZ"}));
        EXPECT_NE(bars().Item(1).extracted(), Clock::now());
    }

    // An export of the HQF alone takes the old PDZ away only with the old HQF.
    newProject();
    addBar("L1", "L145/65/16", 1, 3000);
    {
        FaultAt fault("JOB.HQF", EIO);
        ScriptedPrompts prompts;
        EXPECT_FALSE(exportOver(prompts));
    }
    oldPairKept();
    EXPECT_EQ(QDir(folder).entryList({"JOB*"}, QDir::Files), QStringList({"JOB.HQF", "JOB.PDZ"}));

    newProject();
    buildJob();
    const auto child = testsupport::runInChildProcess([&] {
        FaultAt fault("JOB.HQF", 0);
        ScriptedPrompts prompts;
        return exportOver(prompts) ? QStringLiteral("exported") : QStringLiteral("refused");
    });
    EXPECT_FALSE(child.finished);
    oldPairKept();
    EXPECT_GT(QDir(folder).entryList({"JOB*"}, QDir::Files).size(), 2); // what the kill left aside

    ScriptedPrompts prompts;
    ASSERT_TRUE(exportOver(prompts));
    EXPECT_EQ(QDir(folder).entryList({"JOB*"}, QDir::Files), QStringList({"JOB.HQF", "JOB.PDZ"}));
    EXPECT_NE(readAll(folder + "/JOB.HQF"), "old hqf");
    EXPECT_NE(readAll(folder + "/JOB.PDZ"), "old pdz");
}

// On a disk that gives a file one name only (a FAT stick), the old pair is
// kept aside as copies, not moved away: an export killed as it puts either
// new file in place leaves the old pair under its own names, and the next
// export replaces it whole.
TEST_F(TransferExport, AKilledExportOnAStickLeavesTheOldPairInPlace) {
    buildJob();
    for (const QString killedAt : {"JOB.HQF", "JOB.PDZ"}) {
        SCOPED_TRACE(killedAt.toStdString());
        writeAll(folder + "/JOB.HQF", "old hqf");
        writeAll(folder + "/JOB.PDZ", "old pdz");
        const auto child = testsupport::runInChildProcess([&] {
            files::AtomicFile::setNamedAsideForTests(true); // as FAT has it
            files::AtomicFile::setFaultForTests(
                [killedAt](files::AtomicFile::Step step, const QString& target) {
                    if (step == files::AtomicFile::Step::Link) return EPERM;
                    if (step == files::AtomicFile::Step::Rename && target.endsWith(killedAt)) _exit(9);
                    return 0;
                });
            ScriptedPrompts prompts;
            prompts.answer(folder + "/JOB.HQF").answer(vb::vbYes);
            clsTransfer t;
            t.setInstance(&t);
            return t.SaveFile() ? QStringLiteral("exported") : QStringLiteral("refused");
        });
        EXPECT_FALSE(child.finished);
        // Neither name is ever left without its file.
        EXPECT_TRUE(QFileInfo(folder + "/JOB.HQF").isFile());
        if (killedAt == "JOB.HQF") {
            EXPECT_EQ(readAll(folder + "/JOB.HQF"), "old hqf");
        }
        EXPECT_EQ(readAll(folder + "/JOB.PDZ"), "old pdz");
    }
    ScriptedPrompts prompts;
    prompts.answer(folder + "/JOB.HQF").answer(vb::vbYes);
    clsTransfer t;
    t.setInstance(&t);
    ASSERT_TRUE(t.SaveFile());
    EXPECT_EQ(QDir(folder).entryList({"JOB*"}, QDir::Files), QStringList({"JOB.HQF", "JOB.PDZ"}));
    EXPECT_NE(readAll(folder + "/JOB.PDZ"), "old pdz");
}

// A failure to put the PDZ in place on such a disk puts the old HQF back from its copy.
TEST_F(TransferExport, OnAStickAPdzRefusedPutsTheOldHqfBack) {
    buildJob();
    writeAll(folder + "/JOB.HQF", "old hqf");
    writeAll(folder + "/JOB.PDZ", "old pdz");
    files::AtomicFile::setNamedAsideForTests(true);
    files::AtomicFile::setFaultForTests([](files::AtomicFile::Step step, const QString& target) {
        if (step == files::AtomicFile::Step::Link) return EPERM;
        return step == files::AtomicFile::Step::Rename && target.endsWith("JOB.PDZ") ? EIO : 0;
    });
    ScriptedPrompts prompts;
    prompts.answer(folder + "/JOB.HQF").answer(vb::vbYes);
    clsTransfer t;
    t.setInstance(&t);
    const bool exported = t.SaveFile();
    files::AtomicFile::setFaultForTests({});
    files::AtomicFile::setNamedAsideForTests(false);
    EXPECT_FALSE(exported);
    EXPECT_EQ(readAll(folder + "/JOB.HQF"), "old hqf");
    EXPECT_EQ(readAll(folder + "/JOB.PDZ"), "old pdz");
    EXPECT_EQ(QDir(folder).entryList({"JOB*"}, QDir::Files), QStringList({"JOB.HQF", "JOB.PDZ"}));
}

// An HQF that is a link to a file in another folder: the old file put back
// is the one the link leads to, and the link stays; a second name of the link
// itself put back a link to the new HQF, beside the old PDZ.
TEST_F(TransferExport, APdzRefusedPutsBackTheOldHqfALinkLeadsTo) {
    buildJob();
    ASSERT_TRUE(QDir(folder).mkpath("real"));
    writeAll(folder + "/real/JOB.HQF", "old hqf");
    ASSERT_TRUE(QFile::link(folder + "/real/JOB.HQF", folder + "/JOB.HQF"));
    writeAll(folder + "/JOB.PDZ", "old pdz");
    ScriptedPrompts prompts;
    bool exported = true;
    {
        const FaultAt refused("JOB.PDZ", EIO);
        prompts.answer(folder + "/JOB.HQF").answer(vb::vbYes);
        clsTransfer t;
        t.setInstance(&t);
        exported = t.SaveFile();
    }
    EXPECT_FALSE(exported);
    EXPECT_TRUE(QFileInfo(folder + "/JOB.HQF").isSymLink());
    EXPECT_EQ(readAll(folder + "/real/JOB.HQF"), "old hqf");
    EXPECT_EQ(readAll(folder + "/JOB.PDZ"), "old pdz");
    EXPECT_EQ(QDir(folder + "/real").entryList(QDir::Files), QStringList({"JOB.HQF"}));
}

// An export of the HQF alone over a PDZ that is a link: the file it leads to is
// the one taken away, or put back when the export fails, and the link stays;
// the link itself was removed, and a failure put the old PDZ back as a file of
// its own where the link had been.
TEST_F(TransferExport, AnHqfAloneKeepsThePdzLink) {
    addBar("L1", "L145/65/16", 1, 3000);
    ASSERT_TRUE(QDir(folder).mkpath("real"));
    const auto exportOver = [&] {
        ScriptedPrompts prompts;
        prompts.answer(folder + "/JOB.HQF").answer(vb::vbYes);
        clsTransfer t;
        t.setInstance(&t);
        return t.SaveFile();
    };
    writeAll(folder + "/JOB.HQF", "old hqf");
    writeAll(folder + "/real/JOB.PDZ", "old pdz");
    ASSERT_TRUE(QFile::link(folder + "/real/JOB.PDZ", folder + "/JOB.PDZ"));
    {
        const FaultAt refused("JOB.HQF", EIO);
        EXPECT_FALSE(exportOver());
    }
    EXPECT_TRUE(QFileInfo(folder + "/JOB.PDZ").isSymLink());
    EXPECT_EQ(readAll(folder + "/real/JOB.PDZ"), "old pdz");
    EXPECT_EQ(readAll(folder + "/JOB.HQF"), "old hqf");

    ASSERT_TRUE(exportOver());
    EXPECT_TRUE(QFileInfo(folder + "/JOB.PDZ").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(folder + "/real/JOB.PDZ"));
    EXPECT_NE(readAll(folder + "/JOB.HQF"), "old hqf");
}

// There, an old HQF that cannot be copied (the stick full) stops the export
// before either old file is touched, rather than risk one that cannot go back.
TEST_F(TransferExport, OnAStickAnOldFileThatCannotBeKeptStopsTheExport) {
    buildJob();
    const QByteArray oldHqf(1 << 20, 'h');
    writeAll(folder + "/JOB.HQF", oldHqf);
    writeAll(folder + "/JOB.PDZ", "old pdz");
    const auto child = testsupport::runWithFileSizeLimit(200000, [&] {
        files::AtomicFile::setNamedAsideForTests(true);
        files::AtomicFile::setFaultForTests([](files::AtomicFile::Step step, const QString&) {
            return step == files::AtomicFile::Step::Link ? EPERM : 0;
        });
        ScriptedPrompts prompts;
        prompts.answer(folder + "/JOB.HQF").answer(vb::vbYes);
        clsTransfer t;
        t.setInstance(&t);
        const bool exported = t.SaveFile();
        return exported || prompts.messages().isEmpty() ? QStringLiteral("exported")
                                                        : prompts.messages().last().text;
    });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.text, "Unable to Write Transfer File: " + folder +
                              "/JOB.HQF\rThe old file could not be replaced, because the file would be "
                              "larger than the system allows.");
    EXPECT_EQ(readAll(folder + "/JOB.HQF"), oldHqf);
    EXPECT_EQ(readAll(folder + "/JOB.PDZ"), "old pdz");
    EXPECT_EQ(QDir(folder).entryList({"JOB*"}, QDir::Files), QStringList({"JOB.HQF", "JOB.PDZ"}));
}

TEST_F(TransferExport, FileSetFollowsTheProject) {
    // loose bars only: the HQF alone, with its own filter and default extension
    addBar("B1", "L145/65/16", 1, 3000);
    ScriptedPrompts prompts;
    ASSERT_TRUE(exportTo(prompts, folder + "/LOOSE.HQF"));
    EXPECT_EQ(prompts.records()[0].filter, "Wizard Transfer Files (*.HQF)|*.HQF|All Files (*.*)|*.*");
    EXPECT_EQ(readAll(folder + "/LOOSE.HQF").size(), 2 * transfer::RecordLength);
    EXPECT_FALSE(QFile::exists(folder + "/LOOSE.PDZ"));

    // an assembled bar whose assembly the project lost still goes to a PDZ with its header
    newProject();
    addBar("C1", "L145/65/16", 1, 3000, "A9");
    prompts.clear();
    ASSERT_TRUE(exportTo(prompts, folder + "/ASM.PDZ"));
    EXPECT_EQ(prompts.records()[0].filter, "Wizard Transfer Files (*.PDZ)|*.PDZ|All Files (*.*)|*.*");
    const QByteArray pdz = readAll(folder + "/ASM.PDZ");
    ASSERT_EQ(pdz.size(), 3 * transfer::RecordLength);
    EXPECT_EQ(recordOf(pdz, 2).left(2), "AH");
    EXPECT_EQ(recordOf(pdz, 2).mid(95, 25), "A9             0000000000");
    EXPECT_EQ(recordOf(pdz, 3).mid(1452, 15), "A9             ");

    // nothing to export: said so, no dialog
    newProject();
    prompts.clear();
    clsTransfer t;
    EXPECT_FALSE(t.SaveFile());
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].text, "There is nothing in this project to export.");
}

TEST_F(TransferExport, CompanionFilesAndTheirQuestions) {
    buildJob();
    // a PDZ chosen: the HQF goes beside it under the same base name
    ScriptedPrompts prompts;
    ASSERT_TRUE(exportTo(prompts, folder + "/JOB.V2.PDZ"));
    EXPECT_TRUE(sameRecords(readAll(folder + "/JOB.V2.HQF"), golden("JOB.HQF")));
    EXPECT_TRUE(sameRecords(readAll(folder + "/JOB.V2.PDZ"), golden("JOB.PDZ")));

    // the HQF beside a chosen PDZ exists: asked; No shows the dialog again, Yes replaces it
    prompts.clear();
    prompts.answer(folder + "/JOB.V2.PDZ").answer(vb::vbNo).answer(folder + "/JOB.V2.PDZ").answer(vb::vbYes);
    clsTransfer t;
    ASSERT_TRUE(t.SaveFile());
    const auto messages = prompts.messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].title, "Save Transfer File As");
    EXPECT_EQ(messages[0].text, folder + "/JOB.V2.HQF\ralready exists\rDo you want to replace it?");
    EXPECT_EQ(messages[0].buttons, vb::vbYesNo | vb::vbExclamation);
    EXPECT_EQ(prompts.records()[2].kind, ScriptedPrompts::Kind::SaveFile);
    EXPECT_EQ(prompts.records()[2].text, folder + "/JOB.V2.PDZ"); // the dialog holds the chosen path

    // an HQF-only project beside an old PDZ: asked about it, and, replaced, the old
    // PDZ goes, so an import never brings its job back beside the new HQF
    newProject();
    addBar("B1", "L145/65/16", 1, 3000);
    writeAll(folder + "/ONE.PDZ", "old job");
    prompts.clear();
    prompts.answer(folder + "/ONE.HQF").answer(vb::vbYes);
    clsTransfer u;
    ASSERT_TRUE(u.SaveFile());
    EXPECT_EQ(prompts.messages()[0].text, folder + "/ONE.PDZ\ralready exists.\rDo you want to replace it?");
    EXPECT_FALSE(QFile::exists(folder + "/ONE.PDZ"));
    EXPECT_EQ(readAll(folder + "/ONE.HQF").size(), 2 * transfer::RecordLength);

    // the same for a PDZ-only project beside an old HQF
    newProject();
    addBar("C1", "L145/65/16", 1, 3000, "A9");
    writeAll(folder + "/TWO.HQF", "old job");
    prompts.clear();
    prompts.answer(folder + "/TWO.PDZ").answer(vb::vbYes);
    clsTransfer w;
    ASSERT_TRUE(w.SaveFile());
    EXPECT_FALSE(QFile::exists(folder + "/TWO.HQF"));
    EXPECT_EQ(readAll(folder + "/TWO.PDZ").size(), 3 * transfer::RecordLength);

    // cancelled: nothing written, nothing asked
    prompts.clear();
    prompts.cancel();
    clsTransfer v;
    EXPECT_FALSE(v.SaveFile());
    EXPECT_EQ(prompts.records().size(), 1);
}

// Two programs exporting one job: the second export of this project over files
// something else wrote since asks (replace, another name, or not export).
TEST_F(TransferExport, ExportingOverFilesWrittenSinceTheLastExportAsksFirst) {
    addBar("B1", "L145/65/16", 1, 3000);
    ScriptedPrompts prompts;
    ASSERT_TRUE(exportTo(prompts, folder + "/SHARED.HQF"));
    // Exported again untouched: no question.
    prompts.clear();
    ASSERT_TRUE(exportTo(prompts, folder + "/SHARED.HQF"));
    EXPECT_TRUE(prompts.messages().isEmpty());

    writeAll(folder + "/SHARED.HQF", "theirs");
    const QString question = folder +
                             "/SHARED.HQF\r\rThis transfer file has been written since this project last "
                             "exported it, perhaps by another program or user.\r\rDo you want to replace "
                             "it?\r\rYes: replace it\rNo: export under another name\rCancel: do not export";
    prompts.clear();
    prompts.answer(folder + "/SHARED.HQF").answer(vb::vbCancel);
    clsTransfer t;
    EXPECT_FALSE(t.SaveFile());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, question);
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbYesNoCancel | vb::vbExclamation | vb::vbDefaultButton2);
    EXPECT_EQ(readAll(folder + "/SHARED.HQF"), "theirs");

    // No: the file dialog again, and another name.
    prompts.clear();
    prompts.answer(folder + "/SHARED.HQF").answer(vb::vbNo).answer(folder + "/MINE.HQF");
    clsTransfer u;
    ASSERT_TRUE(u.SaveFile());
    EXPECT_EQ(readAll(folder + "/SHARED.HQF"), "theirs");
    EXPECT_EQ(readAll(folder + "/MINE.HQF").size(), 2 * transfer::RecordLength);

    // Yes: replaced.
    prompts.clear();
    prompts.answer(folder + "/SHARED.HQF").answer(vb::vbYes);
    clsTransfer v;
    ASSERT_TRUE(v.SaveFile());
    EXPECT_EQ(readAll(folder + "/SHARED.HQF").size(), 2 * transfer::RecordLength);
}

// What a project exported is kept for that project alone: a project made
// later, even at the address of an earlier one, is not asked about files
// another project exported, however they changed since.
TEST_F(TransferExport, ALaterProjectIsNotAskedAboutFilesAnEarlierOneExported) {
    ScriptedPrompts prompts;
    // Each project exports a size of its own; the heap gives most of them the
    // address of one made before.
    for (int bars = 1; bars <= 24; ++bars) {
        SCOPED_TRACE(bars);
        newProject();
        for (int n = 1; n <= bars; ++n)
            addBar("B" + QString::number(n), "L145/65/16", 1, 3000);
        prompts.clear();
        ASSERT_TRUE(exportTo(prompts, folder + "/SHARED.HQF"));
        EXPECT_TRUE(prompts.messages().isEmpty());
        EXPECT_EQ(readAll(folder + "/SHARED.HQF").size(), (bars + 1) * transfer::RecordLength);
    }
}

TEST_F(TransferExport, PhaseQuestion) {
    Project().setIsPhased(true);
    Project().Phases().Add({.Ref = QStringLiteral("P1")});
    addBar("B1", "L145/65/16", 1, 3000);
    ScriptedPrompts prompts;
    prompts.answer(folder + "/P.HQF").answer(QString());
    clsTransfer t;
    EXPECT_FALSE(t.SaveFile());
    EXPECT_FALSE(QFile::exists(folder + "/P.HQF"));

    prompts.clear();
    prompts.answer(folder + "/P.HQF").answer(QStringLiteral("P9"));
    clsTransfer u;
    EXPECT_FALSE(u.SaveFile());
    EXPECT_EQ(prompts.messages().last().text, "The project has no phase with the reference P9.");
    EXPECT_FALSE(QFile::exists(folder + "/P.HQF"));
}

// The phase list shows no blanks around a reference, so the reference as it
// reads names its phase; two phases that read the same are not guessed between.
TEST_F(TransferExport, APhaseIsNamedWithoutTheBlanksAroundIt) {
    Project().setIsPhased(true);
    Project().Phases().Add({.Ref = QStringLiteral("Stage 1 ")});
    Project().Phases().Add({.Ref = QStringLiteral("Stage 2")});
    Bar bar = addBar("B1", "L145/65/16", 3, 3000);
    bar.setPhaseQty("Stage 1 ", 3);
    ScriptedPrompts prompts;
    prompts.answer(folder + "/P.HQF").answer(QStringLiteral("Stage 1"));
    clsTransfer t;
    ASSERT_TRUE(t.SaveFile());
    EXPECT_TRUE(prompts.messages().isEmpty());
    const QByteArray hqf = readAll(folder + "/P.HQF");
    ASSERT_EQ(hqf.size(), 2 * transfer::RecordLength);
    const QByteArray record = hqf.mid(transfer::RecordLength);
    EXPECT_EQ(record.mid(62, 8), "Stage 1 ");
    EXPECT_EQ(record.mid(82, 5), "00003");
    EXPECT_EQ(Project().Phases().Item(1).extracted(), Clock::now());

    Project().Phases().Add({.Ref = QStringLiteral(" Stage 2")});
    prompts.clear();
    prompts.answer(folder + "/Q.HQF").answer(QStringLiteral("Stage 2 "));
    clsTransfer u;
    EXPECT_FALSE(u.SaveFile());
    EXPECT_EQ(prompts.messages().last().text, "The project has no phase with the reference Stage 2 .");
    EXPECT_FALSE(QFile::exists(folder + "/Q.HQF"));
}

class TransferImport : public TransferFixture {
protected:
    // Runs the import of path, answering the companion question with companion.
    bool importFile(const QString& path, int companion = vb::vbYes) {
        store.setDirty(false);
        prompts.clear();
        prompts.answer(path).answer(companion);
        clsTransfer t;
        t.setInstance(&t);
        t.OutputTextViewer = [&](const QString& caption, const QString& text) {
            logCaption = caption;
            log = text;
        };
        log.clear();
        return t.OpenFile();
    }

    ScriptedPrompts prompts;
    QString log;
    QString logCaption;
};

// An assembly count the import could not take back stops the export, although
// the field holds it; the largest the import takes goes out and comes back.
TEST_F(TransferImport, AnAssemblyCountTheImportCannotTakeStopsTheExport) {
    buildJob();
    assemblies().Item(1).setQuantity(6554); // five connections a unit on C1 and C2
    writeAll(folder + "/JOB.HQF", "old hqf");
    writeAll(folder + "/JOB.PDZ", "old pdz");
    prompts.clear();
    prompts.answer(folder + "/JOB.HQF").answer(vb::vbYes);
    clsTransfer refused;
    refused.setInstance(&refused);
    EXPECT_FALSE(refused.SaveFile());
    EXPECT_EQ(prompts.messages().last().text,
              "The transfer files have not been written, because these values do not fit their "
              "fields:\r\r- Assembly: A1, Assembly Connections: 32770");
    EXPECT_EQ(readAll(folder + "/JOB.HQF"), "old hqf");
    EXPECT_EQ(readAll(folder + "/JOB.PDZ"), "old pdz");

    assemblies().Item(1).setQuantity(6553);
    prompts.clear();
    prompts.answer(folder + "/JOB.HQF").answer(vb::vbYes);
    clsTransfer out;
    out.setInstance(&out);
    ASSERT_TRUE(out.SaveFile());
    newProject();
    ASSERT_TRUE(importFile(folder + "/JOB.HQF"));
    EXPECT_FALSE(log.contains("Not Recognised")) << log.toStdString();
    ASSERT_TRUE(assemblies().KeyExists(QStringLiteral("A1")));
    EXPECT_EQ(assemblies().Item(QStringLiteral("A1")).Quantity(), 6553);
    EXPECT_EQ(assemblies().Item(QStringLiteral("A1")).Connections(), 32765);
}

TEST_F(TransferImport, QuestionsBeforeTheProjectIsReplaced) {
    addBar("OLD", "L145/65/16", 1, 3000);
    store.setDirty(true);
    copyGolden("JOB.HQF");
    prompts.answer(folder + "/JOB.HQF").answer(vb::vbNo);
    clsTransfer t;
    EXPECT_FALSE(t.OpenFile());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].title, "New Project");
    EXPECT_EQ(prompts.messages()[0].text, "Current Project Information Will Be Lost - Proceed?");
    EXPECT_EQ(bars().Item(1).mark(), "OLD");

    store.setDirty(false);
    prompts.clear();
    prompts.answer(folder + "/NONE.HQF");
    clsTransfer u;
    EXPECT_FALSE(u.OpenFile());
    EXPECT_EQ(prompts.messages()[0].title, "Cannot Continue");
    EXPECT_EQ(prompts.messages()[0].text, "Unable to Access Transfer File: " + folder + "/NONE.HQF");
    EXPECT_EQ(bars().Item(1).mark(), "OLD");

    const auto& dialog = prompts.records()[0];
    EXPECT_EQ(dialog.title, "Open Transfer File");
    EXPECT_EQ(dialog.filter, "Wizard Transfer Files (*.HQF;*.PDZ)|*.HQF;*.PDZ|StruCad Transfer Files (*.HQB)|"
                             "*.HQB|Xsteel Transfer Files (*.HQC)|*.HQC|All Files (*.*)|*.*");
}

// A disk that fails part way through either file: the records read so far
// are no job, and the open project stays as it was.
TEST_F(TransferImport, AFileTheDiskFailsPartWayThroughImportsNothing) {
    copyGolden("JOB.HQF");
    copyGolden("JOB.PDZ");
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    const struct {
        qint64 failAfter;
        const char* file;
    } cases[] = {{4096, "JOB.HQF"}, {8192, "JOB.PDZ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        newProject();
        addBar("OLD", "L145/65/16", 1, 3000);
        files::readfailure::failAfter(c.failAfter);
        EXPECT_FALSE(importFile(folder + "/JOB.HQF"));
        files::readfailure::failAfter(-1);
        ASSERT_FALSE(prompts.messages().isEmpty());
        EXPECT_EQ(prompts.messages().last().title, "Cannot Continue");
        EXPECT_EQ(prompts.messages().last().text,
                  "Unable to Access Transfer File: " + folder + "/" + c.file + "\r\rInput/output error");
        EXPECT_EQ(bars().Count(), 1);
        EXPECT_EQ(bars().Item(1).mark(), "OLD");
        EXPECT_FALSE(store.Dirty());
    }
}

TEST_F(TransferImport, OtherExtensionsReadAsHQFWithTheirCompanion) {
    copyGolden("JOB.HQF", "STRUCAD.HQB");
    copyGolden("JOB.PDZ", "STRUCAD.PDZ");
    ASSERT_TRUE(importFile(folder + "/STRUCAD.HQB", vb::vbNo));
    EXPECT_EQ(bars().Count(), 3); // the PDZ was offered and refused
    ASSERT_TRUE(importFile(folder + "/STRUCAD.HQB", vb::vbYes));
    EXPECT_EQ(bars().Count(), 6);

    // a PDZ chosen, its HQF offered and refused
    copyGolden("JOB.HQF", "STRUCAD.HQF");
    ASSERT_TRUE(importFile(folder + "/STRUCAD.PDZ", vb::vbNo));
    EXPECT_EQ(bars().Count(), 3);
    EXPECT_EQ(bars().Item(1).mark(), "C1");
    EXPECT_EQ(prompts.messages()[0].text,
              folder + "/STRUCAD.HQF\r\rDo you want to open this HQF file alongside the selected PDZ file?");
}

TEST_F(TransferImport, LineEndsCutByAnEditorAreRepaired) {
    QByteArray cut;
    for (const QByteArray& line : golden("JOB.HQF").split('\n'))
        if (!line.isEmpty()) cut += line.trimmed() + "\n"; // trailing blanks gone, LF only
    writeAll(folder + "/CUT.HQF", cut);
    ASSERT_TRUE(importFile(folder + "/CUT.HQF"));
    EXPECT_EQ(log, QString());
    EXPECT_EQ(bars().Count(), 3);
    EXPECT_FALSE(QFile::exists(folder + "/CUT.HQF.Fixed"));
    EXPECT_EQ(readAll(folder + "/CUT.HQF"), cut); // the file itself is left as it was
}

// What an editor or a copy puts around the records is no part of them: a file
// saved by Notepad with its byte-order mark, one padded out with end-of-file
// marks, one whose lines carry blanks past the record; every bar is read and
// nothing is reported. Characters past a record are still refused.
TEST_F(TransferImport, WhatAnEditorPutsAroundTheRecordsIsLeftOut) {
    const QByteArray hqf = golden("JOB.HQF");
    QByteArray blanksPast = hqf;
    blanksPast.replace("\r\n", "   \r\n");
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF" + hqf},
        {"end-of-file mark", hqf + "\x1A"},
        {"end-of-file padding", hqf + QByteArray(126, '\x1A')},
        {"blanks past each record", blanksPast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        newProject();
        writeAll(folder + "/EDITED.HQF", c.bytes);
        ASSERT_TRUE(importFile(folder + "/EDITED.HQF"));
        EXPECT_EQ(log, QString());
        ASSERT_EQ(bars().Count(), 3);
        EXPECT_EQ(bars().Item(1).mark(), "B1");
        EXPECT_EQ(Project().ProjectName(), "PROJ 1");
        EXPECT_EQ(readAll(folder + "/EDITED.HQF"), c.bytes);
    }
    QByteArray textPast = hqf;
    textPast.replace("\r\n", "  x\r\n");
    writeAll(folder + "/EDITED.HQF", textPast);
    EXPECT_FALSE(importFile(folder + "/EDITED.HQF"));
    EXPECT_TRUE(log.startsWith("Cannot import this HQF file as it contains incorrect record lengths"))
        << log.toStdString();
}

// A record repeating a bar's mark adds its quantity only when it is the same
// bar again (its section, length, ends, notches and holes), its continuation
// read once; another bar under the mark is refused with its line, not merged
// into the first unseen, and a repeat whose continuation turns out another
// bar's gives its quantity back.
TEST_F(TransferImport, ARecordRepeatingAMarkAddsOnlyTheSameBar) {
    const QByteArray hqf = golden("JOB.HQF");
    const QByteArray pdz = golden("JOB.PDZ");
    const QByteArray b1 = recordOf(hqf, 2), b2 = recordOf(hqf, 3);
    const QByteArray d1 = recordOf(pdz, 6), d1More = recordOf(pdz, 7);
    QByteArray b2AsB1 = b2;
    b2AsB1.replace(76, 6, b1.mid(76, 6)); // B2's bar under B1's mark
    QByteArray d1MoreOther = d1More;
    d1MoreOther.replace(136, 5, "07777"); // another first detail
    const auto lowerAssembly = [](QByteArray r) { return r.replace(1452, 2, "a2"); };
    // three more of D1, whose connection count grows with them
    QByteArray d1More3 = d1;
    d1More3.replace(82, 5, "00003").replace(1471, 2, "12");
    const QString refusedB1 = "The following selvac details have been ignored: -\r\r"
                              "- Record: 5, Assembly: , Mark: B1 - Mark Already Used by Another Bar\r\r\r";
    const struct {
        const char* what;
        QByteArray bytes;
        qint16 b1Qty, d1Qty;
        qint32 d1Holes;
        QString log;
    } cases[] = {
        {"the same bar twice", hqf + b1, 4, 0, 0, QString()},
        {"another bar under its mark", hqf + b2AsB1, 2, 0, 0, refusedB1},
        {"a bar and its continuation twice", pdz + d1 + d1More, 0, 2, 115, QString()},
        {"its continuation twice", pdz + d1More, 0, 1, 115, QString()},
        {"the same bar with another quantity", pdz + d1More3, 0, 4, 115, QString()},
        {"the assembly mark in other letters", pdz + lowerAssembly(d1) + lowerAssembly(d1More), 0, 2, 115,
         QString()},
        {"a repeat whose continuation is another bar's", pdz + d1 + d1MoreOther, 0, 1, 115,
         "The following selvac details have been ignored: -\r\r"
         "- Record: 9, Assembly: A2, Mark: D1 - Mark Already Used by Another Bar\r\r\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        newProject();
        const bool hqfCase = c.b1Qty != 0;
        const QString path = folder + (hqfCase ? "/REPEAT.HQF" : "/REPEAT.PDZ");
        writeAll(path, c.bytes);
        ASSERT_TRUE(importFile(path, vb::vbNo));
        EXPECT_EQ(log, c.log);
        if (hqfCase) {
            ASSERT_EQ(bars().Count(), 3);
            EXPECT_EQ(bars().Item(1).mark(), "B1");
            EXPECT_EQ(bars().Item(1).Qty(), c.b1Qty);
            EXPECT_EQ(bars().Item(1).Datum_1t2(), 5990);
            EXPECT_EQ(bars().Item(1).HoleCount(), 2);
            EXPECT_EQ(bars().Item(2).mark(), "B2");
            EXPECT_EQ(bars().Item(2).Qty(), 1);
        } else {
            ASSERT_EQ(bars().Count(), 3);
            EXPECT_EQ(bars().Item(3).mark(), "D1");
            EXPECT_EQ(bars().Item(3).Qty(), c.d1Qty);
            EXPECT_EQ(bars().Item(3).HoleCount(), c.d1Holes);
        }
    }
}

// The job's name and contract number come from the first record read after
// the file's header: an HQF read with a PDZ another job left under its name
// keeps its own job's names, and a record refused first leaves them to the next.
TEST_F(TransferImport, TheJobsNamesComeFromTheFirstRecordRead) {
    const QByteArray hqf = golden("JOB.HQF");
    QByteArray otherJob = golden("JOB.PDZ");
    for (qsizetype at = 0; at < otherJob.size(); at += transfer::RecordLength)
        otherJob.replace(at + 32, 30, "OTHER JOB           C-999     ");
    writeAll(folder + "/JOB.HQF", hqf);
    writeAll(folder + "/JOB.PDZ", otherJob);
    ASSERT_TRUE(importFile(folder + "/JOB.HQF", vb::vbYes));
    EXPECT_EQ(bars().Count(), 6);
    EXPECT_EQ(Project().ProjectName(), "PROJ 1");
    EXPECT_EQ(Project().ContractNo(), "C-100");

    QByteArray refused = recordOf(hqf, 2);
    refused.replace(2, 10, "NOSUCHPART");
    refused.replace(32, 30, "OTHER JOB           C-999     ");
    writeAll(folder + "/FIRST.HQF", recordOf(hqf, 1) + refused + hqf.mid(2 * transfer::RecordLength));
    ASSERT_TRUE(importFile(folder + "/FIRST.HQF"));
    EXPECT_TRUE(log.contains("NOSUCHPART")) << log.toStdString();
    EXPECT_EQ(Project().ProjectName(), "PROJ 1");
    EXPECT_EQ(Project().ContractNo(), "C-100");
}

TEST_F(TransferImport, BadRecordsAreListedOneByOne) {
    const QByteArray aa = makeRecord({{1, "AAHALDOR2"}});
    const QByteArray sv = recordOf(golden("JOB.HQF"), 2); // B1, two details
    QByteArray unknownSection = sv;
    unknownSection.replace(2, 10, "X99       ");
    unknownSection.replace(76, 6, "B7    ");
    QByteArray badQuantity = sv;
    badQuantity.replace(76, 6, "B8    ");
    badQuantity.replace(82, 5, "12A45");
    QByteArray badHoles = sv;
    badHoles.replace(76, 6, "B9    ");
    badHoles.replace(141, 2, "ZZ"); // unknown shape
    badHoles.replace(143, 2, "XX"); // unknown position
    const QByteArray torvane = makeRecord({{1, "TVT170"}, {77, "T1"}});
    const QByteArray unknownType = makeRecord({{1, "ZZ"}});
    writeAll(folder + "/BAD.HQF",
             aa + sv + unknownSection + badQuantity + badHoles + torvane + unknownType + sv);

    ASSERT_TRUE(importFile(folder + "/BAD.HQF"));
    EXPECT_EQ(logCaption, "Import Error Log");
    EXPECT_EQ(
        log, "The following torvane details have been ignored: -\r\r"
             "- Record: 6, Type: TV, Mark: T1 - Record Not Read\r\r\r"
             "The following selvac details have been ignored: -\r\r"
             "- Record: 3, Assembly: , Mark: B7, Reference: X99 Section Not Recognised\r\r"
             "- Record: 4, Assembly: , Mark: B8, Quantity: 12A45 - Quantity Not Recognised\r\r"
             "- Record: 5, Assembly: , Mark: B9, Position: WB, Dimension X: 295, Y:42, Shape: ZZ - Hole Not "
             "Recognised\r"
             "- Record: 5, Assembly: , Mark: B9, Section: L145/65/16, Hole Index: 2, Position: XX, Dimension "
             "X: 295, Y:102, Shape: 14 - Hole Position Not Recognised\r\r\r");
    // B1 twice: one bar, quantities added; B9 kept without its two bad holes
    ASSERT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(1).mark(), "B1");
    EXPECT_EQ(bars().Item(1).Qty(), 4);
    EXPECT_EQ(bars().Item(2).mark(), "B9");
    EXPECT_EQ(bars().Item(2).HoleCount(), 0);
}

TEST_F(TransferImport, DamagedAndForeignFilesNeverCrash) {
    addBar("OLD", "L145/65/16", 1, 3000);
    const QString nothing = "Nothing could be imported, so the open project has not been changed.\r";
    // a foreign file alone: reported, the open project stays
    writeAll(folder + "/NOTES.HQF", "Dear Sir,\r\nplease find attached\r\n");
    EXPECT_FALSE(importFile(folder + "/NOTES.HQF"));
    EXPECT_EQ(log, "Cannot import this HQF file as it is not a transfer file\r\r\r" + nothing);
    EXPECT_EQ(bars().Item(1).mark(), "OLD");
    // an empty file, as an export or a copy that did not finish leaves one
    writeAll(folder + "/EMPTY.HQF", QByteArray());
    EXPECT_FALSE(importFile(folder + "/EMPTY.HQF"));
    EXPECT_EQ(log, "Cannot import this HQF file as it is empty\r\r\r" + nothing);
    EXPECT_EQ(bars().Item(1).mark(), "OLD");
    // beside a good file: the good one is read
    copyGolden("JOB.HQF", "HALF.HQF");
    writeAll(folder + "/HALF.PDZ", QByteArray());
    EXPECT_TRUE(importFile(folder + "/HALF.HQF"));
    EXPECT_EQ(log, "Cannot import this PDZ file as it is empty\r\r\r");
    EXPECT_EQ(bars().Count(), 3);
    newProject();
    addBar("OLD", "L145/65/16", 1, 3000);

    // lines no record can hold
    writeAll(folder + "/LONG.HQF", QByteArray(4000, 'S'));
    EXPECT_FALSE(importFile(folder + "/LONG.HQF"));
    EXPECT_EQ(log, "Cannot import this HQF file as it contains incorrect record lengths\r\r\r" + nothing);
    // the PDZ's message keeps its old wording
    writeAll(folder + "/CUT.PDZ", QByteArray(4000, 'S'));
    EXPECT_FALSE(importFile(folder + "/CUT.PDZ"));
    EXPECT_EQ(log, "Cannot import this PDY file as it contains incorrect record lengths\r\r\r" + nothing);
    EXPECT_EQ(bars().Item(1).mark(), "OLD");

    // A PDZ that ends 700 characters into its last record (D1's continuation): the
    // rest is taken, the cut record is named and not padded out into the bar.
    const QByteArray job = golden("JOB.PDZ");
    writeAll(folder + "/ENDS.PDZ", job.left(job.size() - 700));
    ASSERT_TRUE(importFile(folder + "/ENDS.PDZ"));
    EXPECT_EQ(log, "Cannot import record 7 of this PDZ file as it is cut short\r\r\r");
    ASSERT_EQ(bars().Count(), 3);
    EXPECT_EQ(bars().Item(3).mark(), "D1");
    EXPECT_EQ(bars().Item(3).HoleCount(), 110);
}

// An HQF cut 100 characters into its first bar record: that bar is named in the
// log, not taken without its holes; the file's header alone is not a job, so the
// open project stays (it was swapped for an empty one).
TEST_F(TransferImport, ARecordCutShortIsNamedAndNotTaken) {
    addBar("OLD", "L145/65/16", 1, 3000);
    Project().setProjectName("KEEP");
    const QByteArray hqf = golden("JOB.HQF");
    writeAll(folder + "/CUT.HQF", hqf.left(transfer::RecordLength + 100));
    EXPECT_FALSE(importFile(folder + "/CUT.HQF", vb::vbNo));
    EXPECT_EQ(log, "Cannot import record 2 of this HQF file as it is cut short\r\r\r"
                   "Nothing could be imported, so the open project has not been changed.\r");
    EXPECT_EQ(Project().ProjectName(), "KEEP");
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).mark(), "OLD");
    // the header alone, as read
    writeAll(folder + "/HEAD.HQF", hqf.left(transfer::RecordLength));
    EXPECT_FALSE(importFile(folder + "/HEAD.HQF", vb::vbNo));
    EXPECT_EQ(log, "Nothing could be imported, so the open project has not been changed.\r");
    EXPECT_EQ(bars().Item(1).mark(), "OLD");

    // Lines an editor stripped of their trailing blanks are whole records and are taken.
    QByteArray trimmed;
    for (int n = 1; n <= 4; ++n) {
        QByteArray line = recordOf(hqf, n).left(transfer::DataLength);
        while (line.endsWith(' '))
            line.chop(1);
        trimmed += line + "\n";
    }
    writeAll(folder + "/TRIM.HQF", trimmed);
    ASSERT_TRUE(importFile(folder + "/TRIM.HQF", vb::vbNo));
    EXPECT_EQ(log, QString());
    EXPECT_EQ(bars().Count(), 3);

    // Blank lines and junk after the last record leave the job's name as read.
    writeAll(folder + "/TAIL.HQF", hqf + "\r\n   \r\nxyz\r\n");
    ASSERT_TRUE(importFile(folder + "/TAIL.HQF", vb::vbNo));
    EXPECT_EQ(Project().ProjectName(), "PROJ 1");
    EXPECT_EQ(Project().ContractNo(), "C-100");
    EXPECT_EQ(bars().Count(), 3);
}

// Marks and texts with NUL or other control characters are refused with their
// record; a NUL-padded mark kept would later block every export invisibly.
TEST_F(TransferImport, ControlCharactersInMarksRefuseTheRecord) {
    const QByteArray hqf = golden("JOB.HQF");
    QByteArray damaged = hqf;
    damaged.replace(transfer::RecordLength + 78, 4, QByteArray(4, '\0')); // B1's mark "B1" + NULs
    damaged.replace(2 * transfer::RecordLength + 2, 1, "\x01");           // B2's part reference
    writeAll(folder + "/NUL.HQF", damaged);
    ASSERT_TRUE(importFile(folder + "/NUL.HQF", vb::vbNo));
    EXPECT_EQ(log, "The following selvac details have been ignored: -\r\r"
                   "- Record: 2 Mark Not Recognised (it holds control characters)\r\r"
                   "- Record: 3 Reference Not Recognised (it holds control characters)\r\r\r");
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).mark(), "B3");

    QByteArray pdz = golden("JOB.PDZ");
    pdz.replace(transfer::RecordLength + 97, 1, "\t"); // AH record of A1: "A1\t"
    writeAll(folder + "/TAB.PDZ", pdz);
    ASSERT_TRUE(importFile(folder + "/TAB.PDZ", vb::vbNo));
    EXPECT_TRUE(log.contains("- Record: 2 Assembly Not Recognised (it holds control characters)\r"))
        << log.toStdString();
    EXPECT_FALSE(assemblies().KeyExists("A1\t"));
}

// An import that reads nothing leaves the open project, its name, its file and its
// unsaved state exactly as they were, and says what it could not read.
TEST_F(TransferImport, AnImportThatReadsNothingLeavesTheOpenProject) {
    quint32 seed = 12345;
    QByteArray noise;
    for (int i = 0; i < 3 * transfer::RecordLength; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise.append(char(seed >> 16));
    }
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += QByteArray(3000, '\x7f');
    // the only known record type, in a record the readers refuse
    QByteArray refused(transfer::DataLength, ' ');
    refused.replace(0, 12, "SVNOSUCHPART");
    refused += "\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        bool catalogues;
        QString logEnds;
    } cases[] = {
        {"binary", noise, true, "Nothing could be imported, so the open project has not been changed.\r"},
        {"picture", png, true, "Nothing could be imported, so the open project has not been changed.\r"},
        {"refused record", refused, true,
         "Nothing could be imported, so the open project has not been changed.\r"},
        // assemblies whose bars did not come: nothing of them could be seen or exported
        {"assembly headers only", golden("JOB.PDZ").left(3 * transfer::RecordLength) + refused, true,
         "Nothing could be imported, so the open project has not been changed.\r"},
        {"no catalogues", golden("JOB.HQF"), false, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        newProject();
        Project().setProjectName("KEEP");
        Project().setContractNo("K-1");
        addBar("OLD", "L145/65/16", 2, 3000);
        store.setFileName(folder + "/Keep.HQN");
        Project().SaveFile(store);
        const QByteArray before = store.FileText();
        writeAll(folder + "/BAD.HQF", c.bytes);
        if (!c.catalogues) Catalogues::setSections(nullptr);
        store.setDirty(true);
        prompts.clear();
        prompts.answer(folder + "/BAD.HQF").answer(vb::vbYes).answer(vb::vbYes);
        clsTransfer t;
        t.setInstance(&t);
        t.OutputTextViewer = [&](const QString&, const QString& text) { log = text; };
        log.clear();
        EXPECT_FALSE(t.OpenFile());
        if (c.catalogues) {
            EXPECT_TRUE(log.endsWith(c.logEnds)) << log.toStdString();
        } else {
            ASSERT_GE(prompts.messages().size(), 2);
            EXPECT_EQ(prompts.messages().last().text, "The section catalogue is not loaded.");
            EXPECT_EQ(prompts.messages().last().title, "Cannot Continue");
            Catalogues::setSections(std::make_shared<Sections>(
                testsupport::dataPath(QStringLiteral("transfer")) + "/Sections.XML"));
        }
        EXPECT_EQ(Project().ProjectName(), "KEEP");
        EXPECT_TRUE(store.Dirty());
        EXPECT_EQ(store.FileName(), folder + "/Keep.HQN");
        Project().SaveFile(store);
        EXPECT_EQ(store.FileText(), before);
    }
}

TEST_F(TransferImport, ContinuationRecordsJoinTheirBar) {
    const QByteArray pdz = golden("JOB.PDZ");
    const QByteArray aa = recordOf(pdz, 1);
    const QByteArray d1 = recordOf(pdz, 6);
    const QByteArray more = recordOf(pdz, 7);
    // a continuation before its bar is not read, and says so: the bar lacks its holes
    writeAll(folder + "/CONT.PDZ", aa + more + d1);
    ASSERT_TRUE(importFile(folder + "/CONT.PDZ"));
    EXPECT_EQ(log, "The following selvac details have been ignored: -\r\r"
                   "- Record: 2, Assembly: A2, Mark: D1 - Continuation Not Read (no record of its bar comes "
                   "before it)\r\r\r");
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).HoleCount(), 110);

    // the continuation of a bar refused goes with it: the bar's line says why
    QByteArray refused = d1;
    refused.replace(2, 10, "NOSUCHPART");
    writeAll(folder + "/CONT.PDZ", aa + refused + more + d1);
    ASSERT_TRUE(importFile(folder + "/CONT.PDZ"));
    EXPECT_EQ(log, "The following selvac details have been ignored: -\r\r"
                   "- Record: 2, Assembly: A2, Mark: D1, Reference: NOSUCHPART Section Not Recognised\r\r\r");
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).HoleCount(), 110);

    writeAll(folder + "/CONT.PDZ", aa + d1 + more);
    ASSERT_TRUE(importFile(folder + "/CONT.PDZ"));
    EXPECT_EQ(bars().Item(1).HoleCount(), 115);
    EXPECT_EQ(bars().Item(1).Qty(), 1);
}

TEST_F(TransferImport, RecordsGoToTheirFamilies) {
    const QByteArray aa = makeRecord({{1, "AAHALDOR2"}});
    const QByteArray accessory = makeRecord({{1, "SVG140150A"}, {77, "G1"}, {83, "00001"}});
    const QByteArray lowerCase = makeRecord({{1, "SVg140150A"}, {77, "G2"}, {83, "00001"}});
    const QByteArray cleat = makeRecord({{1, "CTCLEAT"}, {77, "K1"}});
    const QByteArray eaves = makeRecord({{1, "EBEB200"}, {77, "E1"}});
    writeAll(folder + "/FAMILIES.HQF", aa + accessory + lowerCase + cleat + eaves);
    // no family takes a record: nothing but the header was read
    EXPECT_FALSE(importFile(folder + "/FAMILIES.HQF"));
    EXPECT_EQ(log, "The following accessory details have been ignored: -\r\r"
                   "- Record: 2, Type: SV, Mark: G1 - Record Not Read\r\r"
                   "- Record: 4, Type: CT, Mark: K1 - Record Not Read\r\r\r"
                   "The following eavesbeam details have been ignored: -\r\r"
                   "- Record: 5, Type: EB, Mark: E1 - Record Not Read\r\r\r"
                   "The following selvac details have been ignored: -\r\r"
                   "- Record: 3, Assembly: , Mark: G2, Reference: g140150A Section Not Recognised\r\r\r"
                   "Nothing could be imported, so the open project has not been changed.\r");

    // A family that has joined reads its records and speaks under the heading of its index; a
    // record of another family's type that it claims comes to it, and the rest stay with Selvac.
    QStringList read;
    FamilyDescriptor accessories;
    accessories.Index = 0;
    accessories.Transfer.RecordTypes = {"AN", "CR", "CT", "VB"};
    accessories.Transfer.ClaimsRecord = [](const clsTransfer& t) {
        return t.SW_RECORD_TYPE() == "SV" && t.SW_PART_REFERENCE().startsWith("G140150");
    };
    accessories.Transfer.TransferFile_Import = [&](clsTransfer& t, QString& error) {
        read << t.SW_ITEM_MARK().trimmed();
        if (t.SW_RECORD_TYPE() == "CT") error = "- Mark: K1 - Not Wanted\r";
        return t.SW_RECORD_TYPE() != "CT";
    };
    ProjectFamilies::Register(accessories);
    ASSERT_TRUE(importFile(folder + "/FAMILIES.HQF"));
    ProjectFamilies::Unregister(0);
    EXPECT_EQ(read, (QStringList{"G1", "K1"}));
    EXPECT_EQ(log, "The following accessory details have been ignored: -\r\r"
                   "- Mark: K1 - Not Wanted\r\r\r"
                   "The following eavesbeam details have been ignored: -\r\r"
                   "- Record: 5, Type: EB, Mark: E1 - Record Not Read\r\r\r"
                   "The following selvac details have been ignored: -\r\r"
                   "- Record: 3, Assembly: , Mark: G2, Reference: g140150A Section Not Recognised\r\r\r");
}

// A value the export would refuse, or leave out, is refused where the import reads it,
// with its line in the log: the record's bar is not taken, and what is taken exports.
TEST_F(TransferImport, ValuesTheExportCouldNotWriteBackAreRefused) {
    const QByteArray hqf = golden("JOB.HQF");
    const QString selvac = "The following selvac details have been ignored: -\r\r";
    const QString b1 = "- Record: 2, Assembly: , Mark: B1, ";
    const struct {
        const char* what;
        int record; // 2: B1, 3: B3, the last
        int column;
        QByteArray text;
        QString log;
    } cases[] = {
        {"a quantity that rounds to none", 2, 83, ".0004",
         selvac + b1 + "Quantity: .0004 - Quantity Out of Range (1 to 32767)\r\r\r"},
        {"no quantity", 2, 83, "00000",
         selvac + b1 + "Quantity: 00000 - Quantity Out of Range (1 to 32767)\r\r\r"},
        {"a negative quantity", 2, 83, "-0002",
         selvac + b1 + "Quantity: -0002 - Quantity Out of Range (1 to 32767)\r\r\r"},
        {"a length past five digits", 2, 88, "1E5  ",
         selvac + b1 + "Length: 1E5 - Length Out of Range (0 to 99999)\r\r\r"},
        {"a negative length", 2, 88, "-0010",
         selvac + b1 + "Length: -0010 - Length Out of Range (0 to 99999)\r\r\r"},
        {"a Crimpend length past three digits", 2, 96, "1E3",
         selvac + b1 + "Crimpend Length 1: 1E3 - Crimpend Length 1 Out of Range (0 to 999)\r\r\r"},
        {"a negative Crimpend length", 2, 100, "-15",
         selvac + b1 + "Crimpend Length 2: -15 - Crimpend Length 2 Out of Range (0 to 999)\r\r\r"},
        {"a notch length past four digits", 2, 107, "2E4 ",
         selvac + b1 + "Notch Length 1: 2E4 - Notch Length 1 Out of Range (0 to 9999)\r\r\r"},
        {"a negative notch depth", 2, 125, "-35",
         selvac + b1 + "Notch Depth 4: -35 - Notch Depth 4 Out of Range (0 to 999)\r\r\r"},
        // a hole the bar cannot hold is left out by the bar's rules; the bar is taken
        {"a hole before the bar's end", 2, 137, "-0295",
         selvac + b1 +
             "Section: L145/65/16, Hole Index: 1, Position: WB, Dimension X: -295, Y:42, Shape: 14 "
             "Validation "
             "Errors -\r- Holes must be placed within the bar (i.e. Dist must be between 25 - 5965 "
             "mm)\r\r\r"},
        {"a hole off the web", 2, 134, "-42",
         selvac + b1 +
             "Section: L145/65/16, Hole Index: 1, Position: WB, Dimension X: 295, Y:-42, Shape: 14 "
             "Validation "
             "Errors -\r- Hole position(s) too close to the edge of the web (i.e. centres must be 22 - 123 "
             "mm)\r\r\r"},
        // the job's names come from the first record read after the file's header
        {"a project name with a control character", 2, 33, "PROJ\t1",
         "The project name has been left blank, as the one in record 2 of the HQF file holds control "
         "characters\r\r\r"},
        {"a contract number with a control character", 2, 53,
         "C-\x01"
         "100",
         "The contract number has been left blank, as the one in record 2 of the HQF file holds control "
         "characters\r\r\r"},
    };
    int n = 0;
    // A file reads the same on a desktop of a decimal comma or of its own digits.
    const QLocale saved;
    for (const char* locale : {"en_GB", "de_DE", "ar_EG"})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(locale);
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            QByteArray records[] = {recordOf(hqf, 1), recordOf(hqf, 2), recordOf(hqf, 4)};
            records[c.record - 1].replace(c.column - 1, c.text.size(), c.text);
            const QString in = folder + "/IN" + QString::number(++n) + ".HQF";
            writeAll(in, records[0] + records[1] + records[2]);
            ASSERT_TRUE(importFile(in));
            EXPECT_EQ(log, c.log);
            const bool barRefused = c.log.startsWith(selvac) && !c.log.contains("Hole Index");
            EXPECT_EQ(bars().Count(), barRefused ? 1 : 2);
            EXPECT_EQ(bars().Item(bars().Count()).mark(), "B3");
            EXPECT_EQ(Project().ProjectName(), c.column == 33 ? "" : "PROJ 1");
            EXPECT_EQ(Project().ContractNo(), c.column == 53 ? "" : "C-100");

            // What was taken is written back whole.
            prompts.clear();
            prompts.answer(folder + "/OUT" + QString::number(n) + ".HQF");
            clsTransfer out;
            out.setInstance(&out);
            EXPECT_TRUE(out.SaveFile());
            for (const auto& message : prompts.messages())
                ADD_FAILURE() << message.text.toStdString();
        }
    QLocale::setDefault(saved);

    // An assembly header's counts go back as five digits, none included.
    QByteArray pdz = golden("JOB.PDZ");
    pdz.replace(transfer::RecordLength + 110, 5, "-0002"); // A1's quantity
    writeAll(folder + "/NEG.PDZ", pdz);
    ASSERT_TRUE(importFile(folder + "/NEG.PDZ", vb::vbNo));
    EXPECT_TRUE(log.contains("- Record: 2, Assembly: A1, Quantity: -0002, Connections: 00010 - Assembly Not "
                             "Recognised\r"))
        << log.toStdString();
    EXPECT_FALSE(assemblies().KeyExists("A1"));
}

// Damaged copies of the job's files: whatever an import takes from them, the
// export writes back without a value it cannot hold.
TEST_F(TransferImport, AnImportedProjectAlwaysExports) {
    const QByteArray files[] = {golden("JOB.HQF"), golden("JOB.PDZ")};
    const QByteArray damage = " -.E0159\t\x01\x7f+,eD";
    quint32 seed = 38;
    const auto next = [&](quint32 below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    int imported = 0;
    for (int i = 0; i < 400; ++i) {
        const bool pdz = i % 2 == 1;
        QByteArray bytes = files[pdz ? 1 : 0];
        const int records = int(bytes.size() / transfer::RecordLength);
        // Changes in the header and the leading body fields, where the numbers and names are.
        for (int k = int(next(4)) + 1; k > 0; --k) {
            const int record = int(next(quint32(records - 1))) + 1; // past the file's header
            const int column = int(next(132));
            bytes[record * transfer::RecordLength + column] = damage[int(next(quint32(damage.size())))];
        }
        const QString in = folder + "/F" + QString::number(i) + (pdz ? ".PDZ" : ".HQF");
        writeAll(in, bytes);
        if (!importFile(in, vb::vbNo)) continue;
        ++imported;
        prompts.clear();
        prompts.answer(folder + "/OUT" + QString::number(i) + ".HQF");
        clsTransfer out;
        out.setInstance(&out);
        const bool written = out.SaveFile();
        for (const auto& message : prompts.messages()) {
            if (message.text.contains("not been written")) {
                ADD_FAILURE() << "copy " << i << ": " << message.text.toStdString() << "\nimport log:\n"
                              << log.toStdString();
            }
        }
        if (bars().Count() > 0) {
            EXPECT_TRUE(written) << "copy " << i;
        }
    }
    EXPECT_GT(imported, 300);
}
