/*
 * Works from a snapshot of a section's keys, taken before saving, so that keys the save does not
 * write can follow an item to its new place. The constructor sorts the keys by item number and
 * notes where each name stood. Then emptyTakenPlaces, before the write, clears places given to
 * another item and records each item's old place in m_from. After the write, carryMoved reads that
 * record; without the earlier call it does nothing.
 */
#include "detailing/project/NamedItemKeys.h"

#include "framework/clsSaveFile.h"

#include <QSet>

namespace {

QString valueIn(const QList<std::pair<QString, QString>>& item, const QString& name) {
    for (const auto& [key, value] : item)
        if (key == name) return value;
    return QString();
}

} // namespace

NamedItemKeys::NamedItemKeys(const clsSaveFile& store, const QString& section, const QString& nameKey,
                             std::function<QString(const QString&)> fold)
    : m_section(section), m_fold(std::move(fold)), m_nameKey(nameKey) {
    for (const auto& [key, value] : store.SectionData(section)) {
        const qsizetype bar = key.indexOf(QLatin1Char('_'));
        // At most nine digits may stand before the underscore, so the number fits a qint32.
        if (bar <= 0 || bar > 9) continue;
        bool ok = false;
        const qint32 n = key.first(bar).toInt(&ok);
        // Only the plain spelling counts: "3_Ref" belongs to item 3, but "03_Ref" to none.
        if (!ok || n <= 0 || QString::number(n) != key.first(bar)) continue;
        m_items[n].append({key.sliced(bar + 1), value});
    }
    bool ok = false;
    m_stored = qMax(0, store.Data(section, QStringLiteral("Count")).trimmed().toInt(&ok));
    if (!ok) m_stored = 0;
    QSet<QString> seen;
    for (qint32 k = 1; k <= m_stored; ++k) {
        const QString name = m_fold(valueIn(m_items.value(k), m_nameKey));
        // A name stored twice gets 0, as an unknown one does, since neither place can be told to
        // be its own.
        m_storedAt.insert(name, seen.contains(name) ? 0 : k);
        seen.insert(name);
    }
}

void NamedItemKeys::emptyTakenPlaces(clsSaveFile& store, const QStringList& names) {
    QSet<QString> current;
    for (const QString& name : names)
        current.insert(m_fold(name));
    QSet<QString> taken;
    m_from.clear();
    for (qint32 place = 1; place <= names.size(); ++place) {
        const qint32 was = m_storedAt.value(m_fold(names[place - 1]));
        m_from.append(was);
        if (was == place || !m_items.contains(place)) continue;
        const bool stored = place <= m_stored;
        // Stored A, B and written A, X: B is gone and X is new, so place 2 is a rename and keeps
        // its keys. Written A, C from A, B, C, place 2 is emptied, because C came from place 3.
        const bool renamedHere =
            was == 0 && stored && !current.contains(m_fold(valueIn(m_items.value(place), m_nameKey)));
        if (!renamedHere) taken.insert(QString::number(place) + QLatin1Char('_'));
    }
    store.RemoveKeysUnder(m_section, taken);
}

void NamedItemKeys::carryMoved(clsSaveFile& store) const {
    for (qint32 place = 1; place <= m_from.size(); ++place) {
        const qint32 was = m_from[place - 1];
        if (was <= 0 || was == place) continue;
        const QString prefix = QString::number(place) + QLatin1Char('_');
        // Values come from the snapshot, as the old place may be emptied or rewritten by now; a
        // key just written wins over the stored one.
        for (const auto& [key, value] : m_items.value(was))
            if (!store.KeyExists(m_section, prefix + key)) store.setData(m_section, prefix + key, value);
    }
}
