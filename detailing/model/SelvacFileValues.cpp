/*
 * Reads numbers, flags, dates and counts out of a save file's text, and turns flags and dates back
 * into text. A value can be named by section and key or handed over as the bytes already found.
 * The byte versions settle the plain spellings at once and send the rest through the same
 * conversions as the text versions, so the shortcuts must give the same results as the long way.
 */
#include "detailing/model/SelvacFileValues.h"

#include "detailing/project/FileDate.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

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

qint16 int16(const clsSaveFile& store, const QString& section, clsSaveFile::KeyParts key,
             const QString& fallback) {
    return int16(store, store.DataBytes(section, key), fallback);
}

qint32 int32(const clsSaveFile& store, const QString& section, clsSaveFile::KeyParts key,
             const QString& fallback) {
    return int32(store, store.DataBytes(section, key), fallback);
}

bool boolean(const clsSaveFile& store, const QString& section, clsSaveFile::KeyParts key) {
    return boolean(store, store.DataBytes(section, key));
}

namespace {

// The text a value read as a key would have: the value's, or the fallback.
QString textOf(const clsSaveFile& store, std::optional<QByteArrayView> value, const QString& fallback) {
    // The fallback stands in for a missing value only; one that is present but empty stays empty
    // text.
    return value ? store.ValueText(*value) : fallback;
}

// A missing or empty value with no fallback: no number, so 0.
bool noNumber(std::optional<QByteArrayView> value, const QString& fallback) {
    return (!value || value->isEmpty()) && fallback.isEmpty();
}

} // namespace

qint16 int16(const clsSaveFile& store, std::optional<QByteArrayView> value, const QString& fallback) {
    // A plain number outside 16 bits, such as 40000, is not cut down here but goes on to toInt16,
    // which decides as it does for text.
    if (const auto n = plainNumber(value); n && *n >= -32768 && *n <= 32767) return qint16(*n);
    if (noNumber(value, fallback)) return 0;
    return Common().MakeNumeric(textOf(store, value, fallback), qint32(0)).toInt16();
}

qint32 int32(const clsSaveFile& store, std::optional<QByteArrayView> value, const QString& fallback) {
    if (const auto n = plainNumber(value)) return *n;
    if (noNumber(value, fallback)) return 0;
    return Common().MakeNumeric(textOf(store, value, fallback), qint32(0)).toInt32();
}

bool boolean(const clsSaveFile& store, std::optional<QByteArrayView> value) {
    if (value) {
        // Only these exact spellings are settled here; any other goes to MakeBoolean.
        if (*value == "True") return true;
        if (*value == "False") return false;
    }
    return Common().MakeBoolean(textOf(store, value, QStringLiteral("False")), false);
}

QDateTime date(const clsSaveFile& store, const QString& section, const QString& key) {
    return date(store.Data(section, key, QStringLiteral("00:00:00")));
}

QDateTime date(const clsSaveFile& store, std::optional<QByteArrayView> value) {
    // Most stamps were never set; they need no text.
    static const QDateTime zero = vb::zeroDate();
    if (!value || *value == QByteArrayView("00:00:00")) return zero;
    return date(store.ValueText(*value));
}

// Takes the text by value because it is edited: 12.03.2004 becomes 12/03/2004 before it is read.
// Only a vb::Error turns into the zero date; other exceptions pass through.
QDateTime date(QString text) {
    text.replace(QLatin1Char('.'), QLatin1Char('/'));
    try {
        return fileDate(text);
    } catch (const vb::Error&) {
        // A stamp that cannot be read is not worth the bar it belongs to.
        return vb::zeroDate();
    }
}

qint32 statedCount(const clsSaveFile& store, const QString& section, const QString& countKey) {
    return statedCount(store, section, clsSaveFile::KeyParts{countKey, ""});
}

qint32 statedCount(const clsSaveFile& store, const QString& section, clsSaveFile::KeyParts countKey) {
    return statedCount(store, store.DataBytes(section, countKey));
}

// Gives a count of 0 or more: missing, negative and non-numeric values all become 0.
qint32 statedCount(const clsSaveFile& store, std::optional<QByteArrayView> value) {
    if (const auto n = plainNumber(value)) return *n >= 1 ? *n : 0;
    const QString text = value ? store.ValueText(*value) : QStringLiteral("0");
    // Read as a double so that a count too large for 32 bits can be capped instead of failing. A
    // fraction is cut off, so 2.7 gives 2.
    const double stated = Common().MakeNumeric(text, qint32(0)).toDouble();
    // Written as a negation so that NaN also ends up as 0.
    if (!(stated >= 1)) return 0;
    return stated > 2147483647.0 ? 2147483647 : qint32(stated);
}

// The stated count serves as the limit handed to CountPresent, and a stated 0 skips the search of
// the list.
qint32 count(const clsSaveFile& store, const QString& section, const QString& countKey,
             const QString& listPrefix) {
    const qint32 stated = statedCount(store, section, countKey);
    return stated == 0 ? 0 : store.CountPresent(section, listPrefix, stated);
}

// These are the spellings that boolean() recognises without a conversion, so they must stay in
// step with it.
QString text(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
QString text(const QDateTime& value) {
    return fileDateText(value);
}

} // namespace SelvacFileValues
