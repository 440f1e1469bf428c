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

std::optional<qint32> plainNumber(std::optional<QByteArrayView> bytes) {
    if (!bytes || bytes->isEmpty()) return std::nullopt;
    const bool negative = bytes->front() == '-';
    const QByteArrayView digits = bytes->sliced(negative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > 9) return std::nullopt;
    qint32 n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return negative ? -n : n;
}

namespace {

QString keyText(clsSaveFile::KeyParts key) {
    return key.prefix.toString() + QLatin1String(key.name);
}

} // namespace

qint16 int16(const clsSaveFile& store, const QString& section, clsSaveFile::KeyParts key,
             const QString& fallback) {
    if (const auto n = plainNumber(store.DataBytes(section, key)); n && *n >= -32768 && *n <= 32767)
        return qint16(*n);
    return int16(store, section, keyText(key), fallback);
}

qint32 int32(const clsSaveFile& store, const QString& section, clsSaveFile::KeyParts key,
             const QString& fallback) {
    if (const auto n = plainNumber(store.DataBytes(section, key))) return *n;
    return int32(store, section, keyText(key), fallback);
}

bool boolean(const clsSaveFile& store, const QString& section, clsSaveFile::KeyParts key) {
    if (const auto bytes = store.DataBytes(section, key)) {
        if (*bytes == "True") return true;
        if (*bytes == "False") return false;
    }
    return boolean(store, section, keyText(key));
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
