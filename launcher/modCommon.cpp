#include "launcher/modCommon.h"

#include "framework/clsCommon.h"
#include "launcher/LauncherDesktop.h"

#include <QDir>
#include <QFileInfo>

bool modCommon::FileExists(const QString& path) const {
    return !existingPath(path).isEmpty();
}

QString modCommon::existingPath(const QString& path) const {
    const clsCommon& common = Common();
    const QString folder = common.ExtractPathName(path);
    const QString name = common.ExtractFileName(path).trimmed();
    if (name.isEmpty() || folder == path || !QDir::isAbsolutePath(folder)) return {};
    if (name.contains(u'*') || name.contains(u'?')) return {};
    const QFileInfo exact(folder + name);
    if (exact.isFile() && !exact.isHidden()) return exact.filePath();
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        if (entry.fileName().trimmed().compare(name, Qt::CaseInsensitive) == 0) return entry.filePath();
    return {};
}

void modCommon::WaitForCDFile(const QString& fileName) const {
    m_desktop.setBusy(true);
    const qint64 start = m_desktop.elapsedMs();
    while (CDFilePath(fileName).isEmpty() && m_desktop.elapsedMs() - start < kWaitMs)
        m_desktop.wait(kPollMs);
    m_desktop.setBusy(false);
}

QString modCommon::CDFilePath(const QString& fileName) const {
    for (const QString& root : mediaRoots()) {
        const QString found = existingPath(root + fileName);
        if (!found.isEmpty()) return found;
    }
    return {};
}

QStringList modCommon::CDFilePaths(const QString& fileName) const {
    QStringList found;
    for (const QString& root : mediaRoots())
        if (const QString path = existingPath(root + fileName); !path.isEmpty()) found.append(path);
    return found;
}

QString modCommon::FolderFilePath(const QString& folder, const QString& fileName) const {
    if (folder.trimmed().isEmpty()) return {};
    return existingPath(folder + fileName);
}

QStringList modCommon::mediaRoots() const {
    const clsCommon& common = Common();
    QStringList roots;
    common.GetCDDrives(roots);
    roots.removeAll(QString());
    const QString own = common.AppPathWithSlash();
    if (!roots.contains(own)) roots.append(own);
    return roots;
}
