#include "detailing/model/SelvacFileValues.h"

#include "detailing/project/FileDate.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

namespace SelvacFileValues {

qint16 int16(const clsSaveFile& store, const QString& section, const QString& key, const QString& fallback) {
    return Common().MakeNumeric(store.Data(section, key, fallback), qint32(0)).toInt16();
}

qint32 int32(const clsSaveFile& store, const QString& section, const QString& key, const QString& fallback) {
    return Common().MakeNumeric(store.Data(section, key, fallback), qint32(0)).toInt32();
}

bool boolean(const clsSaveFile& store, const QString& section, const QString& key) {
    return Common().MakeBoolean(store.Data(section, key, QStringLiteral("False")), false);
}

QDateTime date(const clsSaveFile& store, const QString& section, const QString& key) {
    QString t = store.Data(section, key, QStringLiteral("00:00:00"));
    t.replace(QLatin1Char('.'), QLatin1Char('/'));
    try {
        return fileDate(t);
    } catch (const vb::Error&) {
        // A stamp that cannot be read is not worth the bar it belongs to.
        return vb::zeroDate();
    }
}

qint32 count(const clsSaveFile& store, const QString& section, const QString& countKey,
             const QString& listPrefix) {
    const double stated =
        Common().MakeNumeric(store.Data(section, countKey, QStringLiteral("0")), qint32(0)).toDouble();
    if (!(stated >= 1)) return 0;
    return store.CountPresent(section, listPrefix,
                              stated > 2147483647.0 ? qint64(2147483647) : qint64(stated));
}

QString text(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
QString text(const QDateTime& value) {
    return fileDateText(value);
}

} // namespace SelvacFileValues
