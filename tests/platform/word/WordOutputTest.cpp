#include "platform/word/WordOutput.h"

#include "platform/files/WholeRead.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/shell/Shell.h"
#include "platform/vb/VbConstants.h"
#include "platform/word/WordReportObject.h"
#include "tests/platform/word/TemplateFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <stdexcept>

using namespace wordtest;

namespace {

// A report object with one report, "repfrmTest", on template "repfrmTest_A".
class FakeReports : public WordReportObject {
public:
    explicit FakeReports(WordOutput& out) : m_out(out) {}

    QString GetTemplateName(const QString& reportName, QVariant&) override {
        calls << QStringLiteral("GetTemplateName ") + reportName;
        return reportName == QLatin1String("repfrmTest") ? QStringLiteral("repfrmTest_A") : reportName;
    }
    QByteArray GetTemplateData(const QString& templateName, bool& cancel) override {
        calls << QStringLiteral("GetTemplateData ") + templateName;
        if (templateName.compare(QLatin1String("repfrmTest_A"), Qt::CaseInsensitive) != 0) {
            cancel = true;
            return {};
        }
        return templatePackage();
    }
    void ExecuteReport(const QString& reportName, QVariant&) override {
        calls << QStringLiteral("ExecuteReport ") + reportName;
        if (reportName != QLatin1String("repfrmTest")) return;
        m_out.ReportHeader(header);
        bool cancel = false;
        m_out.PopulateBookMark(QStringLiteral("Height_m"), QStringLiteral("3.2"), 0, cancel);
        if (fail) throw std::runtime_error("the section table is missing");
        m_out.PopulateBookMark(QStringLiteral("NotInTemplate"), QStringLiteral("9"), 0, cancel);
    }

    QStringList calls;
    QStringList header;
    bool fail = false;

private:
    WordOutput& m_out;
};

class WordOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        reports.header = QStringList{QStringLiteral("v1.0.181"), QStringLiteral("J-4471"),
                                     QStringLiteral("Store & Offices"), QStringLiteral("Br\u00FCckner Ltd")};
        out.setReportObject(&reports);
        out.setReportName(QStringLiteral("repfrmTest"));
        out.setLogger([this](const QString& line) { logLines << line; });
        out.setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(9, 30)); });
        out.setOpener([this](const QString& path) {
            opened << path;
            return openerWorks;
        });
        out.setOutputFolder(dir.path());
        out.setPathToINI(dir.filePath(QStringLiteral("RQ25_WordOutput.INI")));
        out.setPathToTemplates(dir.filePath(QStringLiteral("Word Templates")) + u'/');
    }

    QByteArray readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    WordOutput out;
    FakeReports reports{out};
    QStringList logLines;
    QStringList opened;
    bool openerWorks = true;
};

} // namespace

TEST_F(WordOutputTest, OutputToWordFillsTheTemplateAndOpensAKeptDocument) {
    reports.header << QStringLiteral("1 High St") << QString() << QString() << QString() << QString()
                   << QString() << QString() << dir.filePath(QStringLiteral("none.SVD"));
    bool flag = false;
    out.OutputToWord(flag);

    EXPECT_EQ(reports.calls, (QStringList{QStringLiteral("GetTemplateName repfrmTest"),
                                          QStringLiteral("GetTemplateData repfrmTest_A"),
                                          QStringLiteral("ExecuteReport repfrmTest")}));
    ASSERT_EQ(opened.size(), 1);
    const QString path = opened.first();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QLatin1String("repfrmTest_A-")));
    EXPECT_TRUE(path.endsWith(QLatin1String(".docx")));
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    const QByteArray doc = readFile(path);
    EXPECT_EQ(doc, out.lastDocument());
    EXPECT_EQ(firstMalformedPart(doc), QString());
    const QByteArray body = partOf(doc, QStringLiteral("word/document.xml"));
    const QByteArray header = partOf(doc, QStringLiteral("word/header1.xml"));
    EXPECT_EQ(bookmarkText(body, QStringLiteral("ClientName")), QStringLiteral("Br\u00FCckner Ltd"));
    EXPECT_EQ(bookmarkText(body, QStringLiteral("Height_m")), QStringLiteral("3.2"));
    EXPECT_EQ(bookmarkText(header, QStringLiteral("Version")), QStringLiteral("v1.0.181"));
    EXPECT_EQ(bookmarkText(header, QStringLiteral("OutputDateAndTime")),
              QStringLiteral("17 December 2026  09:30"));
    EXPECT_EQ(bookmarkText(header, QStringLiteral("DesignFileName")),
              dir.filePath(QStringLiteral("none.SVD")));
    EXPECT_EQ(bookmarkText(header, QStringLiteral("DesignFileModified")), QString()); // no such file

    // The small template lacks some header bookmarks too: each value is dropped and logged.
    QStringList expected;
    for (const char* name : {"JobNumber", "JobTitle", "ClientAdd1", "NotInTemplate"})
        expected << QStringLiteral(
                        "Word output: template repfrmTest_A has no bookmark %1; its value is ignored")
                        .arg(QLatin1String(name));
    EXPECT_EQ(logLines, expected);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_F(WordOutputTest, AMissingTemplateIsToldByNameAndNothingIsMade) {
    out.setReportName(QStringLiteral("repmdiMain"));
    bool flag = false;
    out.OutputToWord(flag);
    out.OutputToDocumentFile(flag);

    ASSERT_EQ(prompts.messages().size(), 2);
    for (const auto& m : prompts.messages()) {
        EXPECT_EQ(m.title, QStringLiteral("Word Output"));
        EXPECT_EQ(m.text, QStringLiteral("The Word template \"repmdiMain\" could not be found, so report "
                                         "\"repmdiMain\" cannot be output to Word."));
    }
    EXPECT_FALSE(reports.calls.contains(QStringLiteral("ExecuteReport repmdiMain")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(prompts.records().size(), 2); // no save dialog either
}

TEST_F(WordOutputTest, OutputToDocumentFileWritesTheChosenFileAndAddsTheExtension) {
    const QString chosen = dir.filePath(QStringLiteral("Column report"));
    QFile old(chosen + QStringLiteral(".docx"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    prompts.answer(chosen);
    bool flag = false;
    out.OutputToDocumentFile(flag);

    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().kind, ScriptedPrompts::Kind::SaveFile);
    // No design file yet: the template's name in the user's documents.
    EXPECT_EQ(prompts.records().first().text,
              QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                  .filePath(QStringLiteral("repfrmTest_A.docx")));
    const QByteArray doc = readFile(chosen + QStringLiteral(".docx"));
    EXPECT_EQ(doc, out.lastDocument());
    EXPECT_EQ(firstMalformedPart(doc), QString());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Column report.docx")});
}

// A saved design: its own name, beside it, whatever the working folder.
TEST_F(WordOutputTest, OutputToDocumentFileSuggestsTheDesignsNameBesideIt) {
    reports.header = QStringList(16, QString());
    for (const char* name : {"J-4471 store.SVD", "job.v2.SVD"}) {
        SCOPED_TRACE(name);
        prompts.clear();
        reports.header[11] = QStringLiteral("  ") + dir.filePath(QLatin1String(name)) + QStringLiteral(" ");
        prompts.cancel();
        bool flag = false;
        out.OutputToDocumentFile(flag);
        ASSERT_EQ(prompts.records().size(), 1);
        const QString base = QFileInfo(QLatin1String(name)).completeBaseName();
        EXPECT_EQ(prompts.records().first().text, dir.filePath(base + QStringLiteral(".docx")));
    }
}

TEST_F(WordOutputTest, ACancelledSaveOrAFailedWriteLeavesTheOldFile) {
    bool flag = false;
    prompts.cancel();
    out.OutputToDocumentFile(flag);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A folder that does not exist: the save is refused and said.
    const QString bad = dir.filePath(QStringLiteral("missing/report.docx"));
    prompts.answer(bad);
    out.OutputToDocumentFile(flag);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().text.startsWith(
        QStringLiteral("The Word document could not be saved as ") + QDir::toNativeSeparators(bad)));
    EXPECT_FALSE(QFile::exists(bad));
}

// A document open in LibreOffice (its lock beside it) is not written over unasked: the
// report written under it would be lost when the word processor saved there.
TEST_F(WordOutputTest, ADocumentOpenInAWordProcessorIsReplacedOnlyWhenTheUserSaysSo) {
    const QString path = dir.filePath(QStringLiteral("report.docx"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("open in Writer");
    old.close();
    QFile lock(dir.filePath(QStringLiteral(".~lock.report.docx#")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("Ann Smith,ann,bench7,19.12.2026 23:40,file:///home/ann/.config/libreoffice/4;");
    lock.close();
    const QString question =
        QStringLiteral("The Word document %1 is open in a word processor by Ann Smith.\n\nClose "
                       "it there, then output the report again. Replace it now anyway?")
            .arg(QDir::toNativeSeparators(path));
    bool flag = false;

    prompts.answer(path).answer(vb::vbNo);
    out.OutputToDocumentFile(flag);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().first().text, question);
    EXPECT_EQ(prompts.messages().first().buttons, vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2);
    EXPECT_EQ(readFile(path), "open in Writer");

    // A lock left by a crash: the user replaces the document.
    prompts.clear();
    prompts.answer(path).answer(vb::vbYes);
    out.OutputToDocumentFile(flag);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(readFile(path), out.lastDocument());

    // A lock without a name: none is given.
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(",,bench7,19.12.2026 23:40,;");
    lock.close();
    prompts.clear();
    prompts.answer(path).answer(vb::vbNo);
    out.OutputToDocumentFile(flag);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().text.startsWith(
        QStringLiteral("The Word document %1 is open in a word processor.\n")
            .arg(QDir::toNativeSeparators(path))));
}

TEST_F(WordOutputTest, ADesignFileNameGivesTheFileTimes) {
    const QString design = dir.filePath(QStringLiteral("job.SVD"));
    QFile f(design);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    reports.header = QStringList(16, QString());
    reports.header[11] = design;
    bool flag = false;
    out.OutputToWord(flag);
    ASSERT_EQ(opened.size(), 1);
    const QByteArray header = partOf(out.lastDocument(), QStringLiteral("word/header1.xml"));
    EXPECT_EQ(bookmarkText(header, QStringLiteral("DesignFileName")), design);
    EXPECT_EQ(bookmarkText(header, QStringLiteral("DesignFileModified")),
              QLocale().toString(QFileInfo(design).lastModified(), QStringLiteral("dd MMMM yyyy  hh:mm")));
    EXPECT_EQ(bookmarkText(header, QStringLiteral("Version")), QString()); // an empty text fills nothing
}

TEST_F(WordOutputTest, ATemplateFileInTheTemplatesFolderOverridesTheBuiltInOne) {
    auto parts = templateParts();
    for (auto& part : parts)
        if (part.first == QLatin1String("word/document.xml"))
            part.second.replace("w:name=\"Height_m\"", "w:name=\"Height_m\"/><w:bookmarkEnd w:id=\"11\"/>"
                                                       "<w:bookmarkStart w:id=\"13\" w:name=\"Overridden\"");
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Word Templates")));
    QFile file(dir.filePath(QStringLiteral("Word Templates/REPFRMTEST_A.DOCX")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DocxDocument::pack(parts));
    file.close();

    bool flag = false;
    out.OutputToWord(flag);
    EXPECT_FALSE(reports.calls.contains(QStringLiteral("GetTemplateData repfrmTest_A")));
    DocxDocument doc;
    ASSERT_TRUE(doc.load(out.lastDocument()));
    EXPECT_TRUE(doc.hasBookmark(QStringLiteral("Overridden")));
}

// A template file the disk fails to give whole: said so with the system's
// reason, and no document is made from what came before the failure.
TEST_F(WordOutputTest, ATemplateTheDiskFailsPartWayThroughIsToldAndNothingIsOpened) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Word Templates")));
    const QString path = dir.filePath(QStringLiteral("Word Templates/repfrmTest_A.docx"));
    const QByteArray bytes = DocxDocument::pack(templateParts());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    files::readfailure::failAfter(bytes.size() / 2);
    bool flag = false;
    out.OutputToWord(flag);
    files::readfailure::failAfter(-1);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().first().text,
              "The Word template \"repfrmTest_A\" could not be read:\n" + path + "\n\nInput/output error");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(reports.calls.contains(QStringLiteral("GetTemplateData repfrmTest_A")));
}

TEST_F(WordOutputTest, ABrokenTemplateOrAFailedReportIsToldAndNothingIsOpened) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Word Templates")));
    QFile file(dir.filePath(QStringLiteral("Word Templates/repfrmTest_A.docx")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a document");
    file.close();
    bool flag = false;
    out.OutputToWord(flag);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().text.startsWith(QStringLiteral(
        "The Word template \"repfrmTest_A\" could not be read: it is not a Word document package")));
    ASSERT_TRUE(file.remove());

    prompts.clear();
    reports.fail = true;
    out.OutputToWord(flag);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(
        prompts.messages().first().text,
        QStringLiteral("Report \"repfrmTest\" could not be output to Word:\nthe section table is missing"));
    EXPECT_TRUE(opened.isEmpty());
    // A value sent after the output ended goes nowhere and is logged.
    bool cancel = false;
    out.PopulateBookMark(QStringLiteral("Height_m"), QStringLiteral("1"), 0, cancel);
    EXPECT_TRUE(logLines.last().contains(QLatin1String("Height_m")));
}

TEST_F(WordOutputTest, ADocumentNoProgramOpensIsStillMadeAndTheUserIsTold) {
    openerWorks = false;
    bool flag = false;
    out.OutputToWord(flag);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFile::exists(opened.first()));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().first().text,
              QStringLiteral("The Word document was made as %1, but no program to open it could be started.")
                  .arg(QDir::toNativeSeparators(opened.first())));
}

// Output to Word opens the document only with a program the desktop has for Word
// documents; the desktop's opener started whatever the type, then failed unseen, so
// with no word processor the user was told nothing.
TEST_F(WordOutputTest, TheDocumentIsOpenedOnlyWithAProgramTheDesktopHasForIt) {
    // The system's own associations are not this test's; its types are.
    struct Environment {
        const char* name;
        bool was = qEnvironmentVariableIsSet(name);
        QByteArray value = qgetenv(name);
        ~Environment() { was ? qputenv(name, value) : qunsetenv(name); }
    } dataDirs{"XDG_DATA_DIRS"}, configDirs{"XDG_CONFIG_DIRS"}, path{"PATH"};
    // A desktop opener that starts whatever it is given, as xdg-open does.
    const QString bin = testsupport::freshFolder("bin");
    testsupport::writeAll(bin + "/xdg-open", "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(bin + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", (bin + u':').toLocal8Bit() + path.value);
    const QString none = testsupport::freshFolder("nodesktop");
    QFile::link(QStringLiteral("/usr/share/mime"), none + "/mime");
    qputenv("XDG_DATA_DIRS", none.toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", none.toLocal8Bit());
    const QString home = testsupport::homeFolder();
    QFile::remove(home + "/config/mimeapps.list");
    const QString doc = dir.filePath(QStringLiteral("report.docx"));
    testsupport::writeAll(doc, templatePackage());
    if (!QMimeDatabase().mimeTypeForFile(doc).name().contains(QLatin1String("wordprocessingml")))
        GTEST_SKIP() << "the system knows no type for Word documents";
    EXPECT_FALSE(WordOutput::openWithDesktop(doc));

    const QString program = bin + "/orlesk-writer";
    testsupport::writeAll(program, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(home + "/data/applications");
    testsupport::writeAll(home + "/data/applications/orlesk-writer.desktop",
                          "[Desktop Entry]\nType=Application\nName=Writer\nExec=\"" + program.toUtf8() +
                              "\" %f\n");
    testsupport::writeAll(
        home + "/config/mimeapps.list",
        "[Default Applications]\napplication/"
        "vnd.openxmlformats-officedocument.wordprocessingml.document=orlesk-writer.desktop;\n");
    ASSERT_EQ(shell::findExecutable(doc), program);
    EXPECT_TRUE(WordOutput::openWithDesktop(doc));
    QFile::remove(home + "/config/mimeapps.list");
}

TEST_F(WordOutputTest, AvailableNeedsAReportObjectAndIsTurnedOffOnlyByTheSettings) {
    EXPECT_TRUE(out.Available()); // no settings file
    QFile ini(out.PathToINI());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[WordOutput]\r\nEnabled=0\r\n");
    ini.close();
    EXPECT_FALSE(out.Available());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[WordOutput]\r\nEnabled=1\r\n");
    ini.close();
    EXPECT_TRUE(out.Available());

    WordOutput bare;
    EXPECT_FALSE(bare.Available());
}
