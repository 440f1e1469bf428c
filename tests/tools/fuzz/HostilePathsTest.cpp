// Every reader given a path that is no file of its kind: a folder, a device
// that never ends (/dev/zero), and a 2 GB sparse file (truncate -s 2G), with
// and without the header that makes it look like the reader's own file. Each
// is refused with a word for the user, quickly, without reading gigabytes
// into memory.
#include "detailing/app/basDetailing.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/basProjectFile.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/drawing/PictureFile.h"
#include "platform/ini/IniFile.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "TestSupport.h"
#include "wind/engine/WindSiteFile.h"

#include <chrono>
#include <exception>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <sys/resource.h>

namespace {

// The most memory the process has held so far, in MB.
long peakMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A file of size bytes that takes no disk: head, then a hole.
QString sparse(const QString& path, const QByteArray& head, qint64 size) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(head);
    EXPECT_TRUE(file.resize(size));
    return path;
}

class HostilePaths : public ::testing::Test {
protected:
    void SetUp() override {
        basDetailing::RegisterFamilies();
        const QString shipped = QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/");
        Catalogues::loadSections(shipped);
        Catalogues::loadHoleTypes(shipped);
        SelvacCatalogues::loadValidator(shipped);
        folder = testsupport::freshFolder(QStringLiteral("hostile"));
        QDir().mkpath(folder + "/a folder.HQN");
        store.setPathToApplicationINI(folder + "/Detailing.INI");
        store.setFileDescription(QStringLiteral("Project"));
        store.setFileExtension(QStringLiteral("HQN"));
        SetSaveFileObject(&store);
        QObject::connect(&store, &clsSaveFile::OpenFileEvent, [this](bool& cancel, const QString& name) {
            // As the main window's handler: a file without a project is refused first.
            if (!ProjectFile_IsProjectFile(name)) {
                Common().MsgBox(ProjectFile_NotAProjectFile(name), vb::vbCritical | vb::vbOKOnly,
                                QStringLiteral("Cannot Continue"));
                cancel = true;
                return;
            }
            cancel = !ProjectFile_Open(store, name);
        });
    }
    void TearDown() override {
        SetSaveFileObject(nullptr);
        Catalogues::clear();
        SetNewProject();
    }

    // Runs the open within the time and memory a user would wait for and spare.
    template <class Open> void bounded(const QString& what, Open open) {
        SCOPED_TRACE(what.toStdString());
        const long before = peakMB();
        const auto start = std::chrono::steady_clock::now();
        open();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_LT(peakMB() - before, 512) << "MB held to refuse it";
    }

    QString folder;
    clsSaveFile store;
    ScriptedPrompts prompts;
};

constexpr qint64 k2GB = qint64(2) << 30;

TEST_F(HostilePaths, ProjectFiles) {
    const QString plain = sparse(folder + "/plain.HQN", QByteArray(), k2GB);
    const QString headed = sparse(folder + "/headed.HQN", "[Project]\r\nProjectName=X\r\n", k2GB);
    for (const QString& path : {folder + "/a folder.HQN", QStringLiteral("/dev/zero"), plain, headed}) {
        bounded(path, [&] {
            prompts.clear();
            EXPECT_FALSE(store.OpenFile(path));
            ASSERT_FALSE(prompts.messages().isEmpty());
            EXPECT_TRUE(prompts.messages().last().title == "Cannot Continue") << prompts.messages().last().text.toStdString();
        });
    }
    // The project file of zeros after its header is named too large to read, and nothing of it opens.
    EXPECT_EQ(prompts.messages().last().text.toStdString(),
              ("Unable to Read Project File: " + headed + "\r\r" + headed +
               " is too large to read: 2048 MB, where no file of this kind holds more than 512 MB."
               "\r\rA new project has been started in its place.")
                  .toStdString());
    EXPECT_TRUE(store.FileName().isEmpty());
}

// SVDesign reads its design files through the same store, before anything of the design in hand goes.
TEST_F(HostilePaths, DesignFiles) {
    const QString big = sparse(folder + "/big.SVW", "[MezzInp]\r\nSpan=0\r\n", k2GB);
    bounded(big, [&] {
        clsSaveFile staged;
        try {
            staged.ReadData(big);
            ADD_FAILURE() << "read";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.description().toStdString(),
                      (big + " is too large to read: 2048 MB, where no file of this kind holds more than 512 MB.")
                          .toStdString());
        }
    });
}

TEST_F(HostilePaths, SiteAndIniFiles) {
    const QString big = sparse(folder + "/big.GLN", "[Site]\r\nFormat=Orlesk wind site 1\r\n", k2GB);
    for (const QString& path : {folder + "/a folder.HQN", QStringLiteral("/dev/zero"), big}) {
        bounded(path, [&] {
            QString error;
            EXPECT_FALSE(WindSiteFile::read(path, &error));
            EXPECT_FALSE(error.isEmpty());
            EXPECT_NE(IniFile::load(path).status(), IniFile::Status::Read);
        });
    }
}

TEST_F(HostilePaths, TransferFiles) {
    const QString big = sparse(folder + "/BIG.HQF", "AA", k2GB);
    for (const QString& path : {folder + "/a folder.HQN", QStringLiteral("/dev/zero"), big}) {
        bounded(path, [&] {
            prompts.clear();
            prompts.answer(path).answer(vb::vbNo);
            clsTransfer t;
            t.setInstance(&t);
            t.OutputTextViewer = [](const QString&, const QString&) {};
            EXPECT_FALSE(t.OpenFile());
            ASSERT_FALSE(prompts.messages().isEmpty());
            EXPECT_TRUE(prompts.messages().last().title == "Cannot Continue")
                << prompts.messages().last().text.toStdString();
        });
    }
    EXPECT_EQ(prompts.messages().last().text.toStdString(),
              ("Unable to Access Transfer File: " + big +
               "\r\rIt is too large to read: 2048 MB, where no transfer file holds more than 512 MB.")
                  .toStdString());
}

// An accessory picture is looked for in the folder the options name, which may be a share.
TEST_F(HostilePaths, Pictures) {
    const QByteArray bmp = testsupport::readAll(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/AccPics/RSPlate.bmp"));
    const QString big = sparse(folder + "/big.bmp", bmp, k2GB);
    QDir().mkpath(folder + "/folder.bmp");
    for (const QString& path : {folder + "/folder.bmp", QStringLiteral("/dev/zero"), big}) {
        bounded(path, [&] {
            (void)PictureFile::Size(path);
            (void)PictureFile::Read(path);
        });
    }
}

} // namespace
