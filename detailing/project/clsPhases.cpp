#include "detailing/project/clsPhases.h"

#include "framework/clsSaveFile.h"
#include "platform/vb/VbVariant.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <utility>

namespace {

// Every key of the section's items, item by item, without the item's "n_".
QHash<qint32, QList<std::pair<QString, QString>>> storedItems(const clsSaveFile& store,
                                                              const QString& section) {
    QHash<qint32, QList<std::pair<QString, QString>>> items;
    for (const auto& [key, value] : store.SectionData(section)) {
        const qsizetype bar = key.indexOf(QLatin1Char('_'));
        if (bar <= 0 || bar > 9) continue;
        bool ok = false;
        const qint32 n = key.first(bar).toInt(&ok);
        if (!ok || n <= 0 || QString::number(n) != key.first(bar)) continue;
        items[n].append({key.sliced(bar + 1), value});
    }
    return items;
}

QString storedValue(const QList<std::pair<QString, QString>>& item, const QString& name) {
    for (const auto& [key, value] : item)
        if (key == name) return value;
    return QString();
}

} // namespace

// A phase is known in the file by its reference. Keys of a phase that another
// version wrote go with it when it moves (a phase before it deleted), and none
// stays beside another phase written in its place; a phase renamed in its
// place keeps them.
void clsPhases::SaveFile(clsSaveFile& store, const QString& section) const {
    const QHash<qint32, QList<std::pair<QString, QString>>> items = storedItems(store, section);
    bool ok = false;
    const qint32 stored = store.Data(section, QStringLiteral("Count")).trimmed().toInt(&ok);
    QHash<QString, qint32> storedAt;
    QSet<QString> storedRefs;
    for (qint32 k = 1; ok && k <= stored; ++k) {
        const QString ref = storedValue(items.value(k), QStringLiteral("Ref"));
        // A reference stored twice names no one place.
        storedAt.insert(ref, storedRefs.contains(ref) ? 0 : k);
        storedRefs.insert(ref);
    }
    QSet<QString> current;
    for (const clsPhase& phase : m_phases)
        current.insert(phase.Ref());
    QList<qint32> from;
    QSet<QString> stale;
    qint32 position = 0;
    for (const clsPhase& phase : m_phases) {
        ++position;
        const qint32 was = storedAt.value(phase.Ref());
        from.append(was);
        if (was == position || !items.contains(position)) continue;
        const QString there =
            ok && position <= stored ? storedValue(items.value(position), QStringLiteral("Ref")) : QString();
        const bool renamedHere = was == 0 && ok && position <= stored && !current.contains(there);
        if (!renamedHere) stale.insert(QString::number(position) + QLatin1Char('_'));
    }
    store.RemoveKeysUnder(section, stale);

    store.setData(section, QStringLiteral("Count"), QString::number(Count()));
    position = 0;
    for (const clsPhase& phase : m_phases)
        phase.SaveFile(store, section, QString::number(++position) + "_");

    for (position = 1; position <= from.size(); ++position) {
        const qint32 was = from[position - 1];
        if (was <= 0 || was == position) continue;
        const QString prefix = QString::number(position) + QLatin1Char('_');
        for (const auto& [key, value] : items.value(was))
            if (!store.KeyExists(section, prefix + key)) store.setData(section, prefix + key, value);
    }
}

void clsPhases::OpenFile(const clsSaveFile& store, const QString& section) {
    const qint32 stated =
        vb::Variant(store.Data(section, QStringLiteral("Count"), QStringLiteral("0"))).toInt32();
    const qint32 n = store.CountPresent(section, QString(), stated);
    for (qint32 position = 1; position <= n; ++position) {
        clsPhase& read = Add();
        read.OpenFile(store, section, QString::number(position) + "_");
        // A reference listed twice is one phase: every quantity of a mark is
        // found by its phase's reference, so the two would share one row and a
        // second row would overwrite the first. Their dates are merged.
        const qint32 first = IndexByRef(read.Ref());
        if (first == Count()) continue;
        clsPhase& kept = Item(first);
        if (read.Created() < kept.Created()) kept.setCreated(read.Created());
        if (read.revised() > kept.revised()) kept.setRevised(read.revised());
        if (read.extracted() > kept.extracted()) kept.setExtracted(read.extracted());
        Remove(Count());
    }
}

qint32 clsPhases::IndexByRef(const QString& ref) const {
    return m_phases.IndexWhere([&](const clsPhase& phase) { return phase.Ref() == ref; });
}

clsPhase& clsPhases::Add(const NewPhase& args) {
    auto phase = std::make_unique<clsPhase>();
    phase->setID(args.ID ? *args.ID : m_phases.NextID(QStringLiteral("P")));
    if (args.Ref) phase->setRef(*args.Ref);
    if (args.Created) phase->setCreated(*args.Created);
    if (args.revised) phase->setRevised(*args.revised);
    if (args.extracted) phase->setExtracted(*args.extracted);
    const QString key = phase->ID();
    return m_phases.Add(key, std::move(phase));
}

clsPhases clsPhases::Clone() const {
    clsPhases copy;
    copy.m_phases = m_phases.CloneItems();
    return copy;
}
