// The project file: the bytes written, opening it back, and damaged files.
#include "detailing/project/basGlobals.h"
#include "detailing/project/basProjectFile.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "FileSizeLimit.h"
#include "framework/Clock.h"
#include "framework/clsSaveFile.h"
#include "LocalZone.h"
#include "platform/files/WholeRead.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbDate.h"
#include "QtPrinting.h"
#include "TestMarks.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

namespace {

const QDateTime kSaved(QDate(2024, 3, 7), QTime(8, 0, 0));

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        QCoreApplication::setApplicationVersion("1.0.181");
        folder = testsupport::freshFolder("project");
        SetProject(std::make_unique<clsProject>());
        store.setFileExtension("HQN");
        store.setFileDescription("Project");
        store.setPathToApplicationINI(folder + "/Detailing.INI");
        store.setApplicationName("Detailing Software");
        SetSaveFileObject(&store);
        // The main window's handlers, as far as the project file goes.
        QObject::connect(&store, &clsSaveFile::OpenFileEvent, [this](bool& cancel, const QString& name) {
            cancel = !ProjectFile_Open(store, name);
        });
        QObject::connect(&store, &clsSaveFile::SaveFileEvent, [this](bool& cancel, const QString& name) {
            cancel = !ProjectFile_Save(store, name);
        });
    }
    void TearDown() override {
        SetSaveFileObject(nullptr);
        SetProject(nullptr);
        Clock::clearFixed();
    }

    // The project of the golden file, built as a user would.
    static void buildPhasedProject() {
        Project().setProjectName("Depot Extension [North]");
        Project().setContractNo("C-1042");
        Project().setIsPhased(true);
        clsPhases phases;
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30, 0)));
        clsPhase& one = phases.Add();
        one.setRef("Phase 1");
        one.setRevised(QDateTime(QDate(2024, 3, 6), QTime(10, 15, 0)));
        one.setExtracted(QDateTime(QDate(2024, 3, 5), QTime(17, 0, 0)));
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 0)));
        phases.Add().setRef("Phase 2");
        Project().setPhases(std::move(phases));

        TestMarks& marks = installTestMarks(slot::Accessories);
        TestMark& a1 = marks.add("A1", 7, 2.5);
        clsPhaseQty& r1 = a1.PhaseQtys.Item(1);
        r1.setQty(5);
        r1.setRevCode("B");
        r1.setRevised(QDateTime(QDate(2024, 3, 6), QTime(10, 15, 0)));
        r1.setExtCode("A");
        r1.setExtracted(QDateTime(QDate(2024, 3, 5), QTime(17, 0, 0)));
        clsPhaseQty& r2 = a1.PhaseQtys.Item(2);
        r2.setQty(2);
        r2.setRevCode("A");
        r2.setRevised(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 0)));
        marks.add("A2", 0, 1.0);
        Clock::setFixed(kSaved);
    }

    QString folder;
    clsSaveFile store;
};

TEST_F(ProjectFileTest, APhasedProjectSavesToTheExpectedBytes) {
    buildPhasedProject();
    const QString path = folder + "/Depot.HQN";
    ASSERT_TRUE(store.SaveFile(path));
    EXPECT_EQ(testsupport::readAll(path), testsupport::readAll(testsupport::dataPath("project/phased.HQN")));
    EXPECT_EQ(store.FileName(), path);
    EXPECT_FALSE(store.Dirty());
    EXPECT_EQ(store.RecentFile(1), path);
}

TEST_F(ProjectFileTest, ANewProjectSavesEverySectionInOrder) {
    Clock::setFixed(kSaved);
    const QString path = folder + "/New.HQN";
    ASSERT_TRUE(store.SaveFile(path));
    EXPECT_EQ(testsupport::readAll(path), testsupport::readAll(testsupport::dataPath("project/new.HQN")));
}

TEST_F(ProjectFileTest, OpensBackEqualAndSavesTheSameBytes) {
    const QString golden = testsupport::dataPath("project/phased.HQN");
    store.ReadData(golden);
    TestMarks& marks = installTestMarks(slot::Accessories);
    Project().OpenFile(store);

    EXPECT_EQ(Project().ProjectName(), "Depot Extension [North]");
    EXPECT_EQ(Project().ContractNo(), "C-1042");
    EXPECT_TRUE(Project().IsPhased());
    ASSERT_EQ(Project().Phases().Count(), 2);
    EXPECT_EQ(Project().Phases().Item("P1").Ref(), "Phase 2");
    EXPECT_EQ(Project().Phases().Item(1).extracted(), QDateTime(QDate(2024, 3, 5), QTime(17, 0, 0)));
    ASSERT_EQ(marks.marks.size(), 2u);
    EXPECT_EQ(marks.marks[0]->rows(), QStringList({"Phase 1:5", "Phase 2:2"}));
    EXPECT_EQ(marks.marks[0]->PhaseQtys.Item(1).RevCode(), "B");
    EXPECT_EQ(marks.marks[1]->rows(), QStringList({"Phase 1:0", "Phase 2:0"}));
    EXPECT_DOUBLE_EQ(Project().WeightByPhase("Phase 1"), 5 * 2.5);

    Clock::setFixed(kSaved);
    Project().SaveFile(store);
    const QString copy = folder + "/copy.HQN";
    store.WriteData(copy);
    EXPECT_EQ(testsupport::readAll(copy), testsupport::readAll(golden));

    // A fresh store gets the same bytes from the project read back.
    clsSaveFile fresh;
    Project().SaveFile(fresh);
    fresh.WriteData(copy);
    EXPECT_EQ(testsupport::readAll(copy), testsupport::readAll(golden));
}

// A project stamped where its times exist is opened where the local clocks
// skip them (the hour put forward in spring, a midnight left out): its stamps
// are kept as written, not lost as never set.
TEST_F(ProjectFileTest, StampsTheLocalClocksSkipAreSavedBackAsWritten) {
    const struct {
        const char* zone;
        QByteArray revised, created;
    } cases[] = {
        {"Europe/London", "29/03/2026 01:30:00", "29/03/2026 01:00:00"},
        {"America/Santiago", "06/09/2026 00:15:00", "06/09/2026"},
        {"Pacific/Kiritimati", "31/12/1994 08:00:00", "31/12/1994"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const testsupport::LocalZone zone(c.zone);
        QByteArray text = testsupport::readAll(testsupport::dataPath("project/phased.HQN"));
        text.replace("06/03/2024 10:15:00", c.revised)
            .replace("2_Created=05/03/2024", "2_Created=" + c.created);
        const QString path = folder + "/Skipped.HQN";
        testsupport::writeAll(path, text);
        SetProject(std::make_unique<clsProject>());
        store.ReadData(path);
        TestMarks& marks = installTestMarks(slot::Accessories);
        Project().OpenFile(store);
        ASSERT_EQ(marks.marks.size(), 2u);
        EXPECT_EQ(vb::dateText(marks.marks[0]->PhaseQtys.Item(1).revised()), QString::fromLatin1(c.revised));
        EXPECT_EQ(vb::dateText(Project().Phases().Item(2).Created()), QString::fromLatin1(c.created));

        Clock::setFixed(kSaved);
        clsSaveFile fresh;
        Project().SaveFile(fresh);
        const QString copy = folder + "/copy.HQN";
        fresh.WriteData(copy);
        EXPECT_EQ(testsupport::readAll(copy).toStdString(), text.toStdString());
    }
}

// The text of one section, header to the line before the next header.
QByteArray sectionText(const QByteArray& file, const QByteArray& name) {
    const qsizetype from = file.indexOf("[" + name + "]\r\n");
    if (from < 0) return {};
    const qsizetype to = file.indexOf("\r\n[", from + 1);
    return file.mid(from, to < 0 ? -1 : to + 2 - from);
}

// Families the program does not read yet keep their sections as read: opened and
// saved, byte for byte, also into a store that did not read the file.
TEST_F(ProjectFileTest, SectionsOfFamiliesNotReadAreSavedBackUnchanged) {
    const QString golden = testsupport::dataPath("project/families.HQN");
    const QByteArray original = testsupport::readAll(golden);
    const QString path = folder + "/Families.HQN";
    testsupport::writeAll(path, original);
    ASSERT_TRUE(store.OpenFile(path));
    Project().setDirty(true);
    Clock::setFixed(kSaved);
    const QString copy = folder + "/Copy.HQN";
    ASSERT_TRUE(store.SaveFile(copy));
    const QByteArray saved = testsupport::readAll(copy);
    clsSaveFile fresh;
    Project().SaveFile(fresh);
    for (const QByteArray& name :
         {QByteArray("Accessories"), QByteArray("EavesBeams"), QByteArray("Torvanes")}) {
        SCOPED_TRACE(name.constData());
        ASSERT_FALSE(sectionText(original, name).isEmpty());
        EXPECT_EQ(sectionText(saved, name), sectionText(original, name));
        EXPECT_EQ(sectionText(fresh.FileText(), name), sectionText(original, name));
    }
    // Apart from the new save's stamp the file is the one read.
    EXPECT_EQ(saved.left(saved.indexOf("[UpdateLog]")), original.left(original.indexOf("[UpdateLog]")));
}

TEST_F(ProjectFileTest, KeysNoLongerWrittenStayButAreNotReadBack) {
    store.ReadData(testsupport::dataPath("project/phased.HQN"));
    Project().OpenFile(store);
    clsPhases fewer = Project().Phases().Clone();
    fewer.Remove(2);
    Project().setPhases(std::move(fewer));
    Project().SaveFile(store);
    EXPECT_EQ(store.Data("Phases", "Count", ""), "1");
    EXPECT_EQ(store.Data("Phases", "2_Ref", ""), "Phase 2");

    SetProject(std::make_unique<clsProject>());
    Project().OpenFile(store);
    EXPECT_EQ(Project().Phases().Count(), 1);
}

// A phase listed twice is one phase, and the rows of its marks one row each:
// saved and opened again and again, a mark keeps its quantity in the phase.
TEST_F(ProjectFileTest, APhaseListedTwiceKeepsItsQuantities) {
    QByteArray text = testsupport::readAll(testsupport::dataPath("project/phased.HQN"));
    ASSERT_TRUE(text.contains("2_Ref=Phase 2\r\n"));
    text.replace("2_Ref=Phase 2\r\n", "2_Ref=Phase 1\r\n");
    store.setFileText(text);
    QByteArray saved;
    for (int save = 1; save <= 3; ++save) {
        SCOPED_TRACE(save);
        SetProject(std::make_unique<clsProject>());
        Project().OpenFile(store);
        ASSERT_EQ(Project().Phases().Count(), 1);
        EXPECT_EQ(Project().Phases().Item(1).Ref(), "Phase 1");
        EXPECT_EQ(Project().Phases().Item(1).revised(), QDateTime(QDate(2024, 3, 6), QTime(10, 15, 0)));
        Project().SaveFile(store);
        // The accessory's 5 in phase 1, and its 2 in a phase the project no longer has.
        EXPECT_EQ(store.Data("Accessories", "1_PhaseQtys1_PhaseRef", ""), "Phase 1");
        EXPECT_EQ(store.Data("Accessories", "1_PhaseQtys1_Qty", ""), "5");
        EXPECT_EQ(store.Data("Accessories", "1_PhaseQtys2_PhaseRef", ""), "Phase 2");
        EXPECT_EQ(store.Data("Accessories", "1_PhaseQtys2_Qty", ""), "2");
        EXPECT_EQ(store.Data("Accessories", "1_PhaseQtysCount", ""), "2");
        if (save > 1) {
            EXPECT_EQ(store.FileText(), saved);
        }
        saved = store.FileText();
    }
}

TEST_F(ProjectFileTest, ADamagedFileLeavesANewBlankUnnamedProject) {
    const QByteArray good = testsupport::readAll(testsupport::dataPath("project/phased.HQN"));
    const QString goodPath = folder + "/Good.HQN";
    testsupport::writeAll(goodPath, good);
    const struct {
        const char* name;
        QByteArray from;
        QByteArray to;
        QString reason;
    } cases[] = {
        {"count", "[Phases]\r\nCount=2", "[Phases]\r\nCount=two", "Type mismatch"},
        {"date", "2_Created=05/03/2024", "2_Created=31/02/2024", "31/02/2024"},
    };
    for (const auto& c : cases) {
        ScriptedPrompts prompts;
        ASSERT_TRUE(store.OpenFile(goodPath)) << c.name;
        ASSERT_EQ(Project().ProjectName(), "Depot Extension [North]");
        Project().setDirty(true);

        QByteArray damaged = good;
        damaged.replace(c.from, c.to);
        const QString path = folder + "/Damaged.HQN";
        testsupport::writeAll(path, damaged);
        EXPECT_FALSE(store.OpenFile(path)) << c.name;

        ASSERT_EQ(prompts.messages().size(), 1) << c.name;
        const auto box = prompts.messages().first();
        EXPECT_EQ(box.title, "Cannot Continue");
        EXPECT_TRUE(box.text.startsWith("Unable to Read Project File: " + path + "\r\r"))
            << qPrintable(box.text);
        EXPECT_TRUE(box.text.contains(c.reason)) << qPrintable(box.text);
        EXPECT_TRUE(box.text.endsWith("\r\rA new project has been started in its place."))
            << qPrintable(box.text);
        // Neither the half-read project nor the old name survives.
        EXPECT_EQ(store.FileName(), QString()) << c.name;
        EXPECT_TRUE(store.Blank());
        EXPECT_FALSE(store.Dirty());
        EXPECT_TRUE(store.FileText().isEmpty());
        EXPECT_EQ(Project().ProjectName(), QString());
        EXPECT_EQ(Project().Phases().Count(), 0);
        EXPECT_FALSE(Project().IsPhased());
    }
}

// A disk that fails part way through the file (a bad sector, a share that
// drops): the part read is no project, whatever it holds.
TEST_F(ProjectFileTest, AFileTheDiskFailsPartWayThroughIsNotOpened) {
    const QByteArray good = testsupport::readAll(testsupport::dataPath("project/phased.HQN"));
    const QString path = folder + "/Good.HQN";
    testsupport::writeAll(path, good);
    ScriptedPrompts prompts;
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    // Cut at a line's end, the part read would look whole.
    const qint64 lineEnd = good.indexOf("[Phases]");
    ASSERT_GT(lineEnd, 0);
    files::readfailure::failAfter(lineEnd);
    EXPECT_FALSE(store.OpenFile(path));
    files::readfailure::failAfter(-1);

    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().first().title, "Cannot Continue");
    EXPECT_EQ(prompts.messages().first().text,
              "Unable to Read Project File: " + path + "\r\rDevice I/O error: " + path +
                  " (Input/output error)\r\rA new project has been started in its place.");
    EXPECT_EQ(store.FileName(), QString());
    EXPECT_TRUE(store.Blank());
    EXPECT_EQ(Project().ProjectName(), QString());
    EXPECT_EQ(testsupport::readAll(path), good);
    // The file itself, read again from a sound disk, opens whole.
    EXPECT_TRUE(store.OpenFile(path));
    EXPECT_EQ(Project().Phases().Count(), 2);
}

TEST_F(ProjectFileTest, AFailedSaveKeepsTheOldFileAndTheUnsavedState) {
    ScriptedPrompts prompts;
    Project().setProjectName("Depot");
    Project().setDirty(true);
    const QString path = folder + "/missing-folder/Depot.HQN";
    EXPECT_FALSE(store.SaveFile(path));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().text.startsWith("Unable to Save Project File: " + path));
    EXPECT_EQ(prompts.messages().first().title, "Cannot Continue");
    EXPECT_TRUE(store.Dirty());
    EXPECT_EQ(store.FileName(), QString());
    EXPECT_EQ(store.RecentFileCount(), 0);
}

} // namespace

namespace {
// On a full disk (here a file-size limit) the save fails part way: it says why and
// keeps the old file, even for a file smaller than the write buffer.
TEST_F(ProjectFileTest, ASaveCutShortByTheDiskKeepsTheOldFile) {
    const QString path = folder + "/Depot.HQN";
    testsupport::writeAll(path, "[Project]\r\nProjectName=Old\r\n");
    Project().setProjectName("Depot");
    Project().setDirty(true);
    const auto child = testsupport::runWithFileSizeLimit(20, [&] {
        ScriptedPrompts prompts;
        const bool saved = store.SaveFile(path);
        // (The settings file, held to the same limit, is told of first.)
        return QString(saved ? "saved" : "refused") + "|" +
               (prompts.messages().isEmpty() ? QString() : prompts.messages().last().text) + "|" +
               (store.Dirty() ? "dirty" : "clean");
    });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.text, "refused|Unable to Save Project File: " + path +
                              "\r\rThe file could not be written, because the file would be larger than "
                              "the system allows.\r\rThe file has not been changed.\r\rDo you want to save "
                              "the project under another name?|dirty");
    EXPECT_EQ(testsupport::readAll(path), "[Project]\r\nProjectName=Old\r\n");
}
} // namespace

TEST_F(ProjectFileTest, AProjectFileIsKnownByItsProjectHeaderAtALineStartAnywhereInIt) {
    const QString path = folder + "/Probe.HQN";
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const QByteArray header("[Project]");
    struct Case {
        QByteArray bytes;
        bool project;
    };
    QList<Case> cases = {
        {header + "\r\nName=x\r\n", true}, {"[Other]\r\nA=1\r\n" + header + "\r\n", true},
        {"[Other]\nA=1\n" + header, true}, {"[Other]\r\nA=[Project]\r\n", false},
        {"[Projects]\r\n", false},         {QByteArray(), false},
    };
    // Far into a large file, the header at and across every place where
    // one block read ends and the next begins.
    for (qsizetype at = 65536 - 10; at <= 65536 + 1; ++at) {
        QByteArray big(at, 'x');
        big[at - 1] = '\n';
        cases.append({big + header + "\r\n", true});
        QByteArray inValue(at, 'x');
        cases.append({inValue + header + "\r\n", false});
    }
    for (const Case& c : cases) {
        write(c.bytes);
        EXPECT_EQ(ProjectFile_IsProjectFile(path), c.project) << c.bytes.size() << " bytes";
    }
    // A file that cannot be read is left to the open to report.
    EXPECT_TRUE(ProjectFile_IsProjectFile(folder + "/Missing.HQN"));
    // So is one the disk fails to give part way, whatever came before.
    write("[Other]\r\nA=1\r\n" + QByteArray(100000, 'x') + "\r\n");
    files::readfailure::failAfter(5);
    const bool failing = ProjectFile_IsProjectFile(path);
    files::readfailure::failAfter(-1);
    EXPECT_TRUE(failing);
}
