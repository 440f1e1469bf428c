#include "detailing/model/BarKeys.h"

#include "detailing/model/SelvacFileValues.h"
#include "detailing/model/StrictFileValues.h"
#include "framework/clsSaveFile.h"

void BarKeyWriter::text(const char* name, const QString& value) const {
    m_store.setData(m_section, {m_prefix, name}, value);
}

void BarKeyWriter::number(const char* name, qint64 value) const {
    m_store.setData(m_section, {m_prefix, name}, value);
}

void BarKeyWriter::flag(const char* name, bool value) const {
    text(name, SelvacFileValues::text(value));
}

void BarKeyWriter::date(const char* name, const QDateTime& value) const {
    text(name, SelvacFileValues::text(value));
}

BarKeyReader::BarKeyReader(const clsSaveFile& store, const QString& section, const QString& prefix,
                           Dates dates)
    : m_keys(store, section, prefix), m_dates(dates) {}

QString BarKeyReader::text(const char* name) const {
    return m_keys.text(name);
}

qint16 BarKeyReader::int16(const char* name, const QString& fallback) const {
    return SelvacFileValues::int16(store(), m_keys.value(name), fallback);
}

qint32 BarKeyReader::int32(const char* name) const {
    return SelvacFileValues::int32(store(), m_keys.value(name));
}

bool BarKeyReader::flag(const char* name) const {
    return SelvacFileValues::boolean(store(), m_keys.value(name));
}

QDateTime BarKeyReader::date(const char* name) const {
    if (m_dates == Dates::Strict) return StrictFileValues::date(store(), section(), key(name));
    return SelvacFileValues::date(store(), m_keys.value(name));
}
