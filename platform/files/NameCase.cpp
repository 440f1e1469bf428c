/*
 * Looks up a file by reading its folder's listing and comparing names without regard to case. Each
 * function tries the exact path first, so the folder is listed only when nothing is there; nothing
 * is cached or renamed.
 */
#include "platform/files/NameCase.h"

#include <QDir>
#include <QFileInfo>

namespace files {

QString inNameCase(const QString& path) {
    const QFileInfo given(path);
    // exists() is true for a folder too, so a path naming one comes back unchanged.
    if (path.isEmpty() || given.exists()) return path;
    const QDir folder = given.dir();
    // Sorted, so that of two spellings the same one is taken every time.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (name.compare(given.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(name);
    return path;
}

QString onlyInOtherCase(const QString& path) {
    const QFileInfo given(path);
    if (path.isEmpty() || given.exists()) return {};
    const QDir folder = given.dir();
    QString found;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (name.compare(given.fileName(), Qt::CaseInsensitive) != 0) continue;
        // A second match makes the answer ambiguous, so the first one found is dropped.
        if (!found.isEmpty()) return {};
        found = folder.filePath(name);
    }
    return found;
}

QString companionInNameCase(const QString& path) {
    const QFileInfo given(path);
    if (path.isEmpty() || given.exists()) return path;
    const QString name = given.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) return path;
    // The dot stays in the stem: "Yard.INI" gives "Yard.", compared exactly, and only "INI" is
    // compared without case.
    const QString stem = name.left(dot + 1);
    const QDir folder = given.dir();
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (entry.size() == name.size() && entry.startsWith(stem) &&
            entry.mid(dot + 1).compare(name.mid(dot + 1), Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return path;
}

} // namespace files
