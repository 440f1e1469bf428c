#include "detailing/model/BarKeys.h"

#include "detailing/model/SelvacFileValues.h"
#include "detailing/model/StrictFileValues.h"
#include "framework/clsSaveFile.h"

void BarKeyWriter::text(const char* name, const QString& value) const {
    m_writer.set(name, value);
}

void BarKeyWriter::number(const char* name, qint64 value) const {
    m_writer.set(name, value);
}

void BarKeyWriter::flag(const char* name, bool value) const {
    text(name, SelvacFileValues::text(value));
}

void BarKeyWriter::date(const char* name, const QDateTime& value) const {
    text(name, SelvacFileValues::text(value));
}

namespace {
// Whether the prefix ends at its first "_".
bool itemPrefix(QByteArrayView prefix) {
    return !prefix.isEmpty() && prefix.indexOf('_') == prefix.size() - 1;
}
} // namespace

BarKeyReader::BarKeyReader(const clsSaveFile& store, const QString& section, const QString& prefix,
                           Dates dates)
    : m_store(store), m_section(section), m_prefix(prefix), m_prefixBytes(clsSaveFile::KeyBytes(prefix)),
      m_prefixWords(m_prefixBytes.view()), m_itemPrefix(itemPrefix(m_prefixBytes.view())), m_dates(dates),
      m_lines(m_ownLines.emplace()) {}

BarKeyReader::BarKeyReader(const clsSaveFile& store, const QString& section, const QString& prefix,
                           QByteArrayView prefixBytes, Dates dates, ItemLines& lines)
    : m_store(store), m_section(section), m_prefix(prefix), m_prefixBytes(prefixBytes),
      m_prefixWords(m_prefixBytes.view()), m_itemPrefix(itemPrefix(m_prefixBytes.view())), m_dates(dates),
      m_lines(lines) {}

std::optional<QByteArrayView> BarKeyReader::value(const char* name) const {
    const QByteArrayView n(name);
    if (auto v = m_lines.next(m_prefixWords, n)) return v;
    // A key no item of the section has ("AssemblyQty", which no file now
    // writes) is told missing without a lookup.
    if (m_itemPrefix && !m_store.KeyNameUsed(m_section, n)) return std::nullopt;
    ItemLines from(m_store.RunFrom(m_section, {m_prefix, name}));
    if (auto v = from.next(m_prefixWords, n)) {
        m_lines = std::move(from);
        return v;
    }
    // A key not written (older files have keys newer ones lack) leaves the
    // run where it was, for the keys after it. With runs on, the lookup for
    // the run found no line, so there is none.
    if (m_store.keyRuns()) return std::nullopt;
    return m_store.DataBytes(m_section, {m_prefix, name});
}

QString BarKeyReader::text(const char* name) const {
    const std::optional<QByteArrayView> v = value(name);
    return v ? m_store.ValueText(*v) : QString();
}

qint16 BarKeyReader::int16(const char* name, const QString& fallback) const {
    return SelvacFileValues::int16(m_store, value(name), fallback);
}

qint32 BarKeyReader::int32(const char* name) const {
    return SelvacFileValues::int32(m_store, value(name));
}

bool BarKeyReader::flag(const char* name) const {
    return SelvacFileValues::boolean(m_store, value(name));
}

QDateTime BarKeyReader::date(const char* name) const {
    if (m_dates == Dates::Strict) return StrictFileValues::date(m_store, m_section, key(name));
    return SelvacFileValues::date(m_store, value(name));
}
