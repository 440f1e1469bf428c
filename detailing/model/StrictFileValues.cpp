/*
 * Reads counts and dates from the project file and turns each value it cannot read into a
 * vb::Error through unreadable(), whose message quotes the section, key and value. A missing key
 * is not an error, since each reader supplies a default text that parses.
 */
#include "detailing/model/StrictFileValues.h"

#include "detailing/project/FileDate.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"

namespace StrictFileValues {

void unreadable(const QString& section, const QString& key, const QString& value, const QString& what) {
    throw vb::Error(vb::errTypeMismatch,
                    QStringLiteral("[%1] %2=%3 is not %4").arg(section, key, value, what));
}

qint32 count(const clsSaveFile& store, const QString& section, const QString& countKey,
             const QString& listPrefix) {
    const QString text = store.Data(section, countKey, QStringLiteral("0"));
    const std::optional<double> value = vb::parseNumber(text);
    // Text that is no number and a number too large for qint32 both end as an empty n, so one
    // check covers them.
    const std::optional<qint32> n = value ? vb::toInt32(*value) : std::nullopt;
    if (!n) unreadable(section, countKey, text, QStringLiteral("a count"));
    return store.CountPresent(section, listPrefix, *n);
}

QDateTime date(const clsSaveFile& store, const QString& section, const QString& key) {
    QString text = store.Data(section, key, QStringLiteral("00:00:00"));
    text.replace(QLatin1Char('.'), QLatin1Char('/'));
    // The error from fileDate is replaced by one that names the key; its text already has "/" for
    // ".".
    try {
        return fileDate(text);
    } catch (const vb::Error&) {
        unreadable(section, key, text, QStringLiteral("a date"));
    }
}

} // namespace StrictFileValues
