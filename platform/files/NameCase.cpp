#include "platform/files/NameCase.h"

#include <QDir>
#include <QFileInfo>

namespace files {

QString inNameCase(const QString& path) {
    const QFileInfo given(path);
    if (path.isEmpty() || given.exists()) return path;
    const QDir folder = given.dir();
    // Sorted, so that of two spellings the same one is taken every time.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (name.compare(given.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(name);
    return path;
}

} // namespace files
