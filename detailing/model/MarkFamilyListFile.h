#pragma once
// The members of MarkFamilyList that read and write the project file, for
// the families' own files: the rest of the program sees a family through
// MarkFamilyList.h alone.
#include "detailing/model/MarkFamilyList.h"
#include "detailing/model/StoredKeys.h"
#include "detailing/project/clsPhaseQtys.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbVariant.h"

#include <memory>
#include <optional>
#include <QHash>
#include <QSet>

// A place that held another item when the file was read (marks shift when
// one before them goes, kept marks follow the others) is emptied first, so
// no key of the item stored there before stays beside the one written now.
template <class Mark> void MarkFamilyList<Mark>::SaveFile(clsSaveFile& store, const QString& section) {
    const qint32 total = Count() + UnreadCount();
    const qint32 stored = store.CountPresent(section, QString(), 2147483647);
    QSet<QString> stale;
    qint32 n = 1;
    for (const Mark& m : m_marks) {
        const QString prefix = QString::number(n) + QLatin1Char('_');
        if (n <= stored && m_readAt.value(m.ID()) != n) stale.insert(prefix);
        if constexpr (requires { m.Holes().UnreadCount(); })
            for (qint32 h = m.Holes().Count() + 1; h <= m.Holes().Count() + m.Holes().UnreadCount(); ++h)
                if (!m.Holes().UnreadStoredAt(store, section, prefix + QStringLiteral("Holes"), h))
                    stale.insert(prefix + QStringLiteral("Holes") + QString::number(h) + QLatin1Char('_'));
        ++n;
    }
    for (; n <= qMin(total, stored); ++n)
        stale.insert(QString::number(n) + QLatin1Char('_'));
    store.RemoveKeysUnder(section, stale);

    store.setData(section, QStringLiteral("Count"), QString::number(total));
    m_readAt.clear();
    n = 1;
    for (const Mark& m : m_marks) {
        m_readAt.insert(m.ID(), n);
        m.SaveFile(store, section, QString::number(n++) + QLatin1Char('_'));
    }
    for (const StoredKeys& keys : m_unread)
        keys.write(store, section, QString::number(n++) + QLatin1Char('_'));
}

template <class Mark>
std::unique_ptr<Mark> MarkFamilyList<Mark>::newMark(const vb::Variant& id, const QString& idPrefix) {
    auto mark = std::make_unique<Mark>();
    for (const QString& ref : OwnerPhaseRefs())
        mark->PhaseQtys().Add(ref);
    mark->setID(id.isEmpty() || id.isNull() ? NextID(idPrefix) : id.toString());
    return mark;
}

// An item number the file holds no key of (a gap in a damaged section) is
// nothing to keep: kept, it would be counted on the next save and then
// read as nothing, so that every save wrote another count.
template <class Mark>
void MarkFamilyList<Mark>::keepUnread(const clsSaveFile& store, const QString& section, qint32 n,
                                      std::optional<QHash<qint32, StoredKeys>>& items) {
    if (holdsItem(store, section, n, items)) m_unread.push_back(items->value(n));
}

template <class Mark>
bool MarkFamilyList<Mark>::holdsItem(const clsSaveFile& store, const QString& section, qint32 n,
                                     std::optional<QHash<qint32, StoredKeys>>& items) {
    if (!items) items = StoredKeys::items(store, section);
    return !items->value(n).isEmpty();
}
