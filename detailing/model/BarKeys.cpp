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

QString BarKeyReader::text(const char* name) const {
    return m_store.Data(m_section, {m_prefix, name}, QString());
}

qint16 BarKeyReader::int16(const char* name, const QString& fallback) const {
    return SelvacFileValues::int16(m_store, m_section, {m_prefix, name}, fallback);
}

qint32 BarKeyReader::int32(const char* name) const {
    return SelvacFileValues::int32(m_store, m_section, {m_prefix, name});
}

bool BarKeyReader::flag(const char* name) const {
    return SelvacFileValues::boolean(m_store, m_section, {m_prefix, name});
}

QDateTime BarKeyReader::date(const char* name) const {
    return m_dates == Dates::Strict ? StrictFileValues::date(m_store, m_section, key(name))
                                    : SelvacFileValues::date(m_store, m_section, key(name));
}
