#include "LauncherFixture.h"

#include "TestSupport.h"

void LauncherTest::SetUp() {
    registry::RegistryStore::setFolderOverride(testsupport::freshFolder("registry"));
    own = testsupport::freshFolder("launcher") + "/";
    clsCommon::overrideAppPath(own);
    shell::setRemovableMediaFoldersOverride({});
}

void LauncherTest::writeVersions(const QByteArray& text) const {
    testsupport::writeAll(own + "versions.ini", text);
}

QString LauncherTest::medium(const QString& setupName, const QByteArray& bytes) {
    const QString folder = testsupport::freshFolder("medium");
    if (!setupName.isEmpty()) testsupport::writeAll(folder + "/" + setupName, bytes);
    return folder;
}
