#pragma once
// What the medium tests share: a program run to its end, a medium of this
// build made once for the test program, and a new user's own folders for its
// setup to install into.
#include "LauncherFixture.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

namespace mediatest {

struct Ran {
    int exitCode = -1;
    QString output;
};

inline Ran run(const QString& program, const QStringList& args, const QProcessEnvironment& env = {}) {
    QProcess process;
    if (!env.isEmpty()) process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(120000)) return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// This test program's own build folder, whichever it is: its programs sit beside the test.
inline QString buildFolder() {
    return QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath();
}

// make_media over that build.
inline Ran makeMedia(const QString& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BUILD_DIR", buildFolder());
    return run("bash", {ORLESK_SOURCE_DIR "/tools/media/make_media", "--no-build", folder}, env);
}

// A medium of this build, laid out once; tests that change one change a copy.
inline const QString& madeMedium() {
    static const QString folder = [] {
        const QString medium = testsupport::freshFolder("medium");
        const Ran made = makeMedia(medium);
        EXPECT_EQ(made.exitCode, 0) << made.output.toStdString();
        return medium;
    }();
    return folder;
}

// The user's own folders, empty, as for a new user.
class NewUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = testsupport::freshFolder("home");
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.remove("ORLESK_INSTALL_ROOT");
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        registry::RegistryStore::setFolderOverride(home + "/.config/Orlesk/registry");
    }
    void TearDown() override { registry::RegistryStore::setFolderOverride({}); }

    QString home;
    QProcessEnvironment env;
};

} // namespace mediatest
