/*
 * Points the registry, the application path and the removable media at test folders, so the
 * launcher runs without touching the machine's own.
 */
#include "LauncherFixture.h"

#include "TestSupport.h"

#include <QFile>

void LauncherTest::SetUp() {
    registry::RegistryStore::setFolderOverride(testsupport::freshFolder("registry"));
    own = testsupport::freshFolder("launcher") + "/";
    clsCommon::overrideAppPath(own);
    shell::setRemovableMediaFoldersOverride({});
}

void LauncherTest::writeVersions(const QByteArray& text) const {
    testsupport::writeAll(own + "versions.ini", text);
}

// The execute permission is set so that starting fails on the content.
void LauncherTest::unstartableProduct(const QString& path) {
    testsupport::writeAll(path, "not a program\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString LauncherTest::medium(const QString& setupName, const QByteArray& bytes) {
    const QString folder = testsupport::freshFolder("medium");
    // An empty name leaves the folder without a setup program.
    if (!setupName.isEmpty()) testsupport::writeAll(folder + "/" + setupName, bytes);
    return folder;
}
