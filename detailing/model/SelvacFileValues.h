#pragma once
// How the Selvac model reads values back from the project file: numbers
// through MakeNumeric with 0 for anything that is no number, then to the
// property's width (a number beyond it is a vb::Error), Booleans through
// MakeBoolean with False, dates in the file's fixed form with "." taken for "/" (the zero date when
// unreadable).
#include "detailing/project/FileNumbers.h"
#include "framework/clsSaveFile.h"

#include <optional>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace SelvacFileValues {
qint16 int16(const clsSaveFile& store, const QString& section, const QString& key,
             const QString& fallback = {});
qint32 int32(const clsSaveFile& store, const QString& section, const QString& key,
             const QString& fallback = {});
bool boolean(const clsSaveFile& store, const QString& section, const QString& key);
// The same for a key given by its parts.
qint16 int16(const clsSaveFile& store, const QString& section, clsSaveFile::KeyParts key,
             const QString& fallback = {});
qint32 int32(const clsSaveFile& store, const QString& section, clsSaveFile::KeyParts key,
             const QString& fallback = {});
bool boolean(const clsSaveFile& store, const QString& section, clsSaveFile::KeyParts key);
// The same for a value as the file holds it (empty for a missing key).
qint16 int16(const clsSaveFile& store, std::optional<QByteArrayView> value, const QString& fallback = {});
qint32 int32(const clsSaveFile& store, std::optional<QByteArrayView> value, const QString& fallback = {});
bool boolean(const clsSaveFile& store, std::optional<QByteArrayView> value);
// A value that is a plain whole number (an optional "-" and one to nine
// digits), which every reading above takes as just that number; empty for
// anything else, which they read the long way.
inline std::optional<qint32> plainNumber(std::optional<QByteArrayView> bytes) {
    return plainFileNumber(bytes);
}
QDateTime date(const clsSaveFile& store, const QString& section, const QString& key);
// The same for a value as the file holds it (empty for a missing key).
QDateTime date(const clsSaveFile& store, std::optional<QByteArrayView> value);
// The same for the value's text ("00:00:00" for a missing key).
QDateTime date(QString text);
// A list's count as the file states it, 0 when it is no number of at least 1.
qint32 statedCount(const clsSaveFile& store, const QString& section, const QString& countKey);
qint32 statedCount(const clsSaveFile& store, const QString& section, clsSaveFile::KeyParts countKey);
// The same for the count's value as the file holds it (empty for a missing key).
qint32 statedCount(const clsSaveFile& store, std::optional<QByteArrayView> value);
// A list's count: never more items than the file holds keys for.
qint32 count(const clsSaveFile& store, const QString& section, const QString& countKey,
             const QString& listPrefix);

QString text(bool value);
QString text(const QDateTime& value);
} // namespace SelvacFileValues
