/*
 * Keeps a mark as the raw key and value pairs it had in the file, so that it can be written back
 * under another prefix. The pairs stay in a list rather than a map, which preserves their order,
 * and lookups scan it from the front. The storedlists functions pick numbered list entries out of
 * such a mark by parsing its key names, and UnreadMarks holds a series of these marks.
 */
#include "detailing/model/StoredKeys.h"

#include "detailing/model/MarkFamilyList.h"
#include "framework/clsSaveFile.h"

// A key the file lacks is left out rather than stored empty, so contains() can tell the two apart
// and write() adds no new keys.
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
        // There must be one to nine characters before the first "_", which keeps the number within
        // qint32. "12_Holes1_ID" goes under 12 as "Holes1_ID".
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

bool StoredKeys::contains(const QString& key) const {
    for (const auto& entry : m_keys)
        if (entry.first == key) return true;
    return false;
}

namespace storedlists {

// The search for "_" starts behind the list's name. For "Holes12_ID" under "Holes" it finds
// position 7, so the digits are "12" and the name is "ID". "Holes_1" has no digits there and gives
// 0, as does "Holes02_ID", because 2 does not print back as "02".
std::pair<qint32, QString> entryOf(const QString& list, const QString& key) {
    if (!key.startsWith(list)) return {0, QString()};
    const qsizetype bar = key.indexOf(QLatin1Char('_'), list.size());
    if (bar <= list.size() || bar - list.size() > 9) return {0, QString()};
    const QStringView digits = QStringView(key).sliced(list.size(), bar - list.size());
    bool ok = false;
    const qint32 k = digits.toInt(&ok);
    if (!ok || k <= 0 || QString::number(k) != digits) return {0, QString()};
    return {k, key.sliced(bar + 1)};
}

QString storedID(const StoredKeys& item, const QString& list, qint32 k) {
    bool ok = false;
    const qint32 count = item.value(list + QStringLiteral("Count")).trimmed().toInt(&ok);
    // A missing or unreadable count leaves ok false, so no entry then has an ID.
    if (!ok || k > count) return QString();
    return item.value(list + QString::number(k) + QStringLiteral("_ID"));
}

// Reads the count once and passes over the keys once, where calling storedID for each entry would
// scan the whole list every time.
QHash<qint32, QString> storedIDs(const StoredKeys& item, const QString& list) {
    QHash<qint32, QString> ids;
    bool ok = false;
    const qint32 count = item.value(list + QStringLiteral("Count")).trimmed().toInt(&ok);
    if (!ok || count <= 0) return ids;
    for (const auto& [key, value] : item.keys()) {
        const auto [k, name] = entryOf(list, key);
        if (k > 0 && k <= count && name == QLatin1String("ID")) ids.insert(k, value);
    }
    return ids;
}

} // namespace storedlists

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
// begin() and end() are plain pointers into m_items, so don't hold them across push_back() or
// clear().
const StoredKeys* UnreadMarks::begin() const {
    return m_items.data();
}
const StoredKeys* UnreadMarks::end() const {
    return m_items.data() + m_items.size();
}
