// Every test program runs headless, in a private home and temporary folder, with a
// fixed locale and paper, so no test reads or writes the user's own files, and test programs
// run side by side never see each other's temporary files.
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    const QString root = home.path();
    for (const char* sub : {"config", "data", "cache", "runtime", "tmp"})
        QDir(root).mkpath(sub);
    qputenv("HOME", root.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + "/cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toLocal8Bit());
    qputenv("TMPDIR", (root + "/tmp").toLocal8Bit());
    QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Reports are laid out on the desktop's paper: A4 here, whatever the machine's.
    qputenv("PAPERSIZE", "a4");
    testsupport::setHomeFolder(root);

    QApplication app(argc, argv);
    QApplication::setApplicationName("OrleskTests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
