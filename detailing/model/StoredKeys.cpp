#include "detailing/model/StoredKeys.h"

#include "detailing/model/MarkFamilyList.h"
#include "framework/clsSaveFile.h"

StoredKeys StoredKeys::read(const clsSaveFile& store, const QString& section, const QString& prefix,
                            const QStringList& keys) {
    StoredKeys out;
    for (const QString& key : keys)
        if (store.KeyExists(section, prefix + key))
            out.m_keys.append({key, store.Data(section, prefix + key)});
    return out;
}

QHash<qint32, StoredKeys> StoredKeys::items(const clsSaveFile& store, const QString& section) {
    QHash<qint32, StoredKeys> out;
    for (const auto& [key, value] : store.SectionData(section)) {
        const qsizetype bar = key.indexOf(QLatin1Char('_'));
        if (bar <= 0 || bar > 9) continue;
        bool ok = false;
        const qint32 n = key.first(bar).toInt(&ok);
        // Only the number a reader asks for: "1_", never "01_" or "+1_".
        if (!ok || n <= 0 || QString::number(n) != key.first(bar)) continue;
        out[n].m_keys.append({key.sliced(bar + 1), value});
    }
    return out;
}

void StoredKeys::write(clsSaveFile& store, const QString& section, const QString& prefix) const {
    for (const auto& [key, value] : m_keys)
        store.setData(section, prefix + key, value);
}

QString StoredKeys::value(const QString& key, const QString& fallback) const {
    for (const auto& [k, v] : m_keys)
        if (k == key) return v;
    return fallback;
}

UnreadMarks::UnreadMarks() = default;
UnreadMarks::UnreadMarks(const UnreadMarks&) = default;
UnreadMarks::UnreadMarks(UnreadMarks&&) noexcept = default;
UnreadMarks& UnreadMarks::operator=(const UnreadMarks&) = default;
UnreadMarks& UnreadMarks::operator=(UnreadMarks&&) noexcept = default;
UnreadMarks::~UnreadMarks() = default;

qint32 UnreadMarks::size() const {
    return qint32(m_items.size());
}
void UnreadMarks::clear() {
    m_items.clear();
}
void UnreadMarks::push_back(const StoredKeys& keys) {
    m_items.push_back(keys);
}
const StoredKeys* UnreadMarks::begin() const {
    return m_items.data();
}
const StoredKeys* UnreadMarks::end() const {
    return m_items.data() + m_items.size();
}
