// Every reader of files users are sent, fed damaged and hostile copies of
// valid files: it refuses what it cannot read and never crashes, hangs or
// takes all memory. The CI runs a fixed set of rounds; a longer run, under
// the sanitizers, is
//   ORLESK_FUZZ_ROUNDS=20000 [ORLESK_FUZZ_SEED=n] [ORLESK_FUZZ_READER=project]
//   build-sanitize/bin/test_tools_fuzz --gtest_filter='ReaderFuzz.*'
// and ORLESK_FUZZ_DUMP=folder writes each round's input there before it is fed.
#include "design/engine/clsSVDesign.h"
#include "design/file/DesignFile.h"
#include "detailing/app/basDetailing.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhase.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/transfer/clsTransfer.h"
#include "framework/Clock.h"
#include "framework/clsSaveFile.h"
#include "Mutator.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/drawing/PictureFile.h"
#include "platform/ini/IniFile.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "TestSupport.h"
#include "tests/wind/engine/WindSiteSupport.h"
#include "wind/engine/WindSiteFile.h"

#include <exception>
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace std::chrono_literals;

// An unset variable, or text that toUInt cannot read such as "-1" or "ten", gives absent; "0" is a
// number and is returned, so ORLESK_FUZZ_ROUNDS=0 runs no rounds.
quint32 envNumber(const char* name, quint32 absent) {
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : absent;
}

QByteArray fixture(const char* name) {
    return testsupport::readAll(testsupport::dataPath(QString::fromLatin1(name)));
}

// Each test builds a fuzz::Reader from valid fixtures and a feed, then ends with a call to fuzz,
// which applies the environment's choices. The feeds reset, rebuild or overwrite what they work
// on, so that a round can be repeated on its own.
class ReaderFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        basDetailing::RegisterFamilies();
        const QString shipped = QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/");
        Catalogues::loadSections(shipped);
        Catalogues::loadHoleTypes(shipped);
        SelvacCatalogues::loadValidator(shipped);
        Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        folder = testsupport::freshFolder(QStringLiteral("fuzz"));
        store.setPathToApplicationINI(folder + "/Detailing.INI");
        store.setFileDescription(QStringLiteral("Project"));
        // The pointer registered here is to a member of the test object, so TearDown must unset it
        // before the object goes.
        SetSaveFileObject(&store);
    }
    void TearDown() override {
        SetSaveFileObject(nullptr);
        Clock::clearFixed();
        Catalogues::clear();
        SetNewProject();
    }

    // Runs the rounds the environment asks for, else the CI's few.
    void fuzz(const fuzz::Reader& reader, quint32 rounds) {
        const QString only = qEnvironmentVariable("ORLESK_FUZZ_READER");
        // GTEST_SKIP returns from fuzz only, so a test has nothing after its call to fuzz. Names
        // must match in full: "project" does not also run "projectdisk".
        if (!only.isEmpty() && only != reader.name) GTEST_SKIP();
        const quint32 seed = envNumber("ORLESK_FUZZ_SEED", 1);
        // A reported round is repeated alone with ORLESK_FUZZ_FIRST set to its number,
        // ORLESK_FUZZ_ROUNDS=1 and the same seed.
        const quint32 first = envNumber("ORLESK_FUZZ_FIRST", 0);
        const QString dump = qEnvironmentVariable("ORLESK_FUZZ_DUMP");
        fuzz::Reader fed = reader;
        if (!dump.isEmpty()) {
            QDir().mkpath(dump);
            fed.feed = [&](const QByteArray& bytes) {
                // One name per reader, overwritten each round: after a crash or hang the file
                // holds the input that was being fed.
                testsupport::writeAll(dump + "/" + reader.name + ".in", bytes);
                reader.feed(bytes);
            };
        }
        // The 20 s hold for each round, not for the whole run. ORLESK_FUZZ_TRACE is tested only
        // for being set, so a value of 0 also turns the trace on.
        fuzz::run(fed, seed, first, envNumber("ORLESK_FUZZ_ROUNDS", rounds), 20s,
                  qEnvironmentVariableIsSet("ORLESK_FUZZ_TRACE"));
    }

    QString folder;
    clsSaveFile store;
    ScriptedPrompts prompts;
};

TEST_F(ReaderFuzz, ProjectFiles) {
    fuzz::Reader reader{QStringLiteral("project"),
                        {fixture("project/fuzz-seed.HQN"), fixture("project/families.HQN"),
                         fixture("project/phased.HQN"), fixture("torvane/TorvaneProject.HQN")},
                        {}};
    reader.feed = [&](const QByteArray& bytes) {
        clsSaveFile file;
        file.setFileText(bytes);
        prompts.clear();
        // The project outlives a round, so it is replaced before the open; otherwise what the last
        // input left could change this round's result.
        SetNewProject();
        try {
            Project().OpenFile(file);
            // What was read is weighed as the reports do, and written back as File Save does.
            (void)Project().Weight();
            // Phases count from 1, and the weight is asked for by the phase's Ref, not by its
            // position n.
            for (qint32 n = 1; n <= Project().Phases().Count(); ++n)
                (void)Project().WeightByPhase(Project().Phases().Item(n).Ref());
            clsSaveFile out;
            Project().SaveFile(out);
        } catch (const std::exception&) {
            // Refused: the open tells the user why.
        }
    };
    fuzz(reader, 300);
}

TEST_F(ReaderFuzz, ProjectFilesReadFromDisk) {
    // The store's own reading of a file, in parts as a large file is read.
    fuzz::Reader reader{QStringLiteral("projectdisk"),
                        {fixture("project/families.HQN"), fixture("project/phased.HQN")},
                        {}};
    reader.feed = [&](const QByteArray& bytes) {
        const QString path = folder + "/in.HQN";
        testsupport::writeAll(path, bytes);
        clsSaveFile file;
        // For 300 bytes the cuts are 100, 150 and 299, the last just before the final byte.
        file.setReadCuts({bytes.size() / 3, bytes.size() / 2, bytes.size() - 1});
        try {
            file.ReadData(path);
        } catch (const std::exception&) {
        }
        (void)file.FileText();
    };
    fuzz(reader, 100);
}

TEST_F(ReaderFuzz, DesignFiles) {
    QTemporaryDir tables;
    // The one fixture is written by DesignFile::Write from a newly built design, so it follows the
    // format as the code writes it now. QTemporaryDir removes its folder when it goes, so tables
    // is declared before the designs that are given its path.
    clsSVDesign written(tables.path());
    clsSaveFile text;
    DesignFile::Write(text, written);
    fuzz::Reader reader{QStringLiteral("design"), {text.FileText()}, {}};
    reader.feed = [&](const QByteArray& bytes) {
        clsSaveFile file;
        file.setFileText(bytes);
        clsSVDesign design(tables.path());
        try {
            DesignFile::Read(file, design);
        } catch (const std::exception&) {
        }
    };
    fuzz(reader, 300);
}

TEST_F(ReaderFuzz, SiteFiles) {
    // The fixtures are part of what a seed and round stand for, so the sites are drawn from a
    // fixed seed.
    std::mt19937 rng(93);
    fuzz::Reader reader{QStringLiteral("site"), {}, {}};
    for (int n = 0; n < 3; ++n)
        reader.fixtures.append(WindSiteFile::toBytes(windtest::randomSite(rng), windtest::randomOptions(rng)));
    // There is no try here, unlike in the project and design feeds: an exception from parse would
    // leave run and end the process.
    reader.feed = [](const QByteArray& bytes) { (void)WindSiteFile::parse(bytes); };
    fuzz(reader, 300);
}

TEST_F(ReaderFuzz, IniFiles) {
    fuzz::Reader reader{QStringLiteral("ini"),
                        {QByteArray("[Detailing Software]\r\nInHouseDataServices=False\r\nDiagnostics=True\r\n"
                                    "SVEntryTab=2\r\n\r\n[Recent Files]\r\nFile1=/home/u/a.HQN\r\n"
                                    "File2=\"/home/u/b c.HQN\"\r\n"),
                         fixture("project/families.HQN")},
                        {}};
    reader.feed = [](const QByteArray& bytes) {
        IniFile ini = IniFile::fromBytes(bytes);
        // Each listed entry is looked up again by name, so the repeated sections and keys that
        // edits produce go through find as well.
        for (const QString& section : ini.sectionNames())
            for (const auto& [key, value] : ini.entries(section))
                (void)ini.find(section, key);
        // Damage may have removed, renamed or repeated this section or key, so setValue meets more
        // than the plain case before the result is written out and parsed again.
        ini.setValue(QStringLiteral("Detailing Software"), QStringLiteral("SVEntryTab"), QStringLiteral("1"));
        (void)IniFile::fromBytes(ini.toBytes());
    };
    fuzz(reader, 300);
}

TEST_F(ReaderFuzz, TransferFiles) {
    fuzz::Reader reader{QStringLiteral("transfer"),
                        {fixture("transfer/JOB.HQF"), fixture("transfer/PHASE.HQF"), fixture("transfer/JOB.PDZ")},
                        {}};
    const QString data = testsupport::dataPath(QStringLiteral("transfer"));
    reader.feed = [&](const QByteArray& bytes) {
        // Every input is stored under .HQF, those made from JOB.PDZ included.
        const QString path = folder + "/IN.HQF";
        testsupport::writeAll(path, bytes);
        SetNewProject();
        // Project, dirty flag and prompts are all reset, so changes or unused answers from the
        // round before do not steer this one.
        store.setDirty(false);
        prompts.clear();
        prompts.answer(path).answer(vb::vbNo);
        clsTransfer t;
        t.setInstance(&t);
        t.OutputTextViewer = [](const QString&, const QString&) {};
        try {
            t.OpenFile();
        } catch (const std::exception&) {
        }
    };
    fuzz(reader, 150);
}

TEST_F(ReaderFuzz, Pictures) {
    // Accessory pictures come from a folder the options name, which may be a colleague's share.
    const QString shipped = QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/AccPics/");
    fuzz::Reader reader{QStringLiteral("picture"),
                        {testsupport::readAll(shipped + "SBP_MPA.bmp"), testsupport::readAll(shipped + "RSPlate.bmp")},
                        {}};
    // Two calls take the bytes from memory, then four read them back from disk, two for each file
    // name.
    reader.feed = [&](const QByteArray& bytes) {
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        (void)PictureFile::FromBmp(data, bytes.size());
        (void)PictureFile::InPlace(data, bytes.size());
        // The same bytes are stored under both endings, so the .runs file also holds what began as
        // a bitmap.
        for (const char* name : {"/in.bmp", "/in.runs"}) {
            const QString path = folder + name;
            testsupport::writeAll(path, bytes);
            (void)PictureFile::Size(path);
            (void)PictureFile::Read(path);
        }
    };
    fuzz(reader, 150);
}

} // namespace
