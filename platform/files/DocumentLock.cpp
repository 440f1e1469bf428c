#include "platform/files/DocumentLock.h"

#include <QFile>
#include <QFileInfo>

namespace files {

std::optional<QString> documentLockHolder(const QString& path) {
    const QFileInfo document(path);
    QFile lock(document.absolutePath() + QStringLiteral("/.~lock.") + document.fileName() + u'#');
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
