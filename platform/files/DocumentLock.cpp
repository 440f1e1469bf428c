#include "platform/files/DocumentLock.h"

#include "platform/files/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

namespace files {

namespace {
QString lockBeside(const QString& path) {
    const QFileInfo document(path);
    return document.absolutePath() + QStringLiteral("/.~lock.") + document.fileName() + u'#';
}
} // namespace

std::optional<QString> documentLockHolder(const QString& path) {
    // Beside the file a link leads to, where the word processor puts it (it
    // opens that file); beside the link too, for one that took the link's name.
    QFile lock(lockBeside(followedLinks(path)));
    if (!lock.exists()) lock.setFileName(lockBeside(path));
    if (!lock.exists()) return std::nullopt;
    // "Full name,login,host,date,profile;" - the full name may be empty.
    QString holder;
    if (lock.open(QIODevice::ReadOnly)) {
        const QStringList fields = QString::fromUtf8(lock.read(4096)).split(u',');
        holder = fields.value(0).trimmed();
        if (holder.isEmpty()) holder = fields.value(1).trimmed();
    }
    return holder;
}

} // namespace files
