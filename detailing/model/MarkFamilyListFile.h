#pragma once
// The members of MarkFamilyList that need the mark complete: construction,
// the loops over the marks and what reads and writes the project file, and
// every member that reaches the keyed list the marks are held in. Only the
// families' own files include it, each explicitly instantiating its
// MarkFamilyList<Mark>: the rest of the program sees a family through
// MarkFamilyList.h alone.
#include "detailing/model/MarkFamilyList.h"
#include "detailing/model/StoredKeys.h"
#include "detailing/project/clsPhaseQtys.h"
#include "framework/clsSaveFile.h"
#include "framework/KeyedCollection.h"
#include "platform/vb/VbVariant.h"

#include <memory>
#include <optional>
#include <QHash>
#include <QSet>
#include <stdexcept>

static_assert(KeyRule{} == KeyRule::IgnoreCase, "MarkFamilyList::Marks compares keys ignoring case");

template <class Mark> MarkFamilyList<Mark>::MarkFamilyList() : m_marks(std::make_unique<Marks>()) {}

// A list moved from stays a valid list, as empty as the keyed list leaves it.
template <class Mark>
MarkFamilyList<Mark>::MarkFamilyList(MarkFamilyList&& other) noexcept
    : m_marks(std::make_unique<Marks>(std::move(*other.m_marks))), m_unread(std::move(other.m_unread)),
      m_readAt(std::move(other.m_readAt)), m_holder(other.m_holder) {}

template <class Mark> MarkFamilyList<Mark>& MarkFamilyList<Mark>::operator=(MarkFamilyList&& other) noexcept {
    *m_marks = std::move(*other.m_marks);
    m_unread = std::move(other.m_unread);
    m_readAt = std::move(other.m_readAt);
    m_holder = other.m_holder;
    return *this;
}

template <class Mark> MarkFamilyList<Mark>::~MarkFamilyList() = default;

template <class Mark> qint32 MarkFamilyList<Mark>::Count() const {
    return m_marks->Count();
}

template <class Mark> Mark& MarkFamilyList<Mark>::Item(int position) const {
    return m_marks->Item(position);
}

template <class Mark> Mark& MarkFamilyList<Mark>::Item(const QString& key) const {
    return m_marks->Item(key);
}

template <class Mark> bool MarkFamilyList<Mark>::ItemAlreadyExists(int position) const {
    return m_marks->ItemAlreadyExists(position);
}

template <class Mark> bool MarkFamilyList<Mark>::ItemAlreadyExists(const QString& key) const {
    return m_marks->ItemAlreadyExists(key);
}

template <class Mark> QString MarkFamilyList<Mark>::NextID(const QString& prefix) {
    return m_marks->NextID(prefix);
}

template <class Mark> void MarkFamilyList<Mark>::setNextID(const QString& prefix, const QString& id) {
    try {
        m_marks->SetNextID(prefix, id);
    } catch (const std::invalid_argument&) {
        keyed::throwTypeMismatch();
    }
}

template <class Mark> qint32 MarkFamilyList<Mark>::IndexByID(const QString& id) const {
    const qint32 n = m_marks->IndexByKey(id);
    return n > Count() ? 0 : n;
}

template <class Mark> void MarkFamilyList<Mark>::Remove(int position) {
    m_marks->Remove(position);
}

template <class Mark> void MarkFamilyList<Mark>::Remove(const QString& key) {
    m_marks->Remove(key);
}

template <class Mark> void MarkFamilyList<Mark>::Clear() {
    m_marks->Clear();
    m_unread.clear();
    m_readAt.clear();
}

template <class Mark> qint32 MarkFamilyList<Mark>::IndexByMark(const QString& mark) const {
    return m_marks->IndexWhere([&](const Mark& m) { return m.mark() == mark; });
}

template <class Mark> double MarkFamilyList<Mark>::Weight() {
    double total = 0;
    for (const Mark& m : *m_marks)
        total += m.Weight() * m.Qty();
    return total;
}

template <class Mark> double MarkFamilyList<Mark>::WeightByPhase(const QString& ref) {
    double total = 0;
    for (Mark& m : *m_marks) {
        const double weight = m.Weight();
        total += weight * m.QtyByPhase(ref, false);
    }
    return total;
}

template <class Mark> void MarkFamilyList<Mark>::ClearPhaseQtys() {
    for (Mark& m : *m_marks)
        m.ClearPhaseQtys();
}

template <class Mark> void MarkFamilyList<Mark>::PhaseDelete(const QString& oldRef) {
    for (Mark& m : *m_marks)
        m.PhaseDelete(oldRef);
}

template <class Mark> void MarkFamilyList<Mark>::PhaseAdd(const QString& newRef) {
    for (Mark& m : *m_marks)
        m.PhaseAdd(newRef);
}

template <class Mark> void MarkFamilyList<Mark>::PhaseUpdate(const QString& oldRef, const QString& newRef) {
    for (Mark& m : *m_marks)
        m.PhaseUpdate(oldRef, newRef);
}

template <class Mark> bool MarkFamilyList<Mark>::PhaseChangesFit(const QList<PhaseChange>& changes) const {
    for (const Mark& m : *m_marks)
        if (!m.PhaseChangesFit(changes)) return false;
    return true;
}

template <class Mark>
qint32 MarkFamilyList<Mark>::MarksWithQuantityIn(const std::optional<QStringList>& refs) const {
    qint32 n = 0;
    for (const Mark& m : *m_marks)
        n += m.MarksWithQuantityIn(refs);
    return n;
}

template <class Mark> qint32 MarkFamilyList<Mark>::MarksWithOwnQuantity() const {
    qint32 n = 0;
    for (const Mark& m : *m_marks)
        n += m.MarksWithOwnQuantity();
    return n;
}

template <class Mark> Mark& MarkFamilyList<Mark>::append(std::unique_ptr<Mark> mark) {
    const QString key = mark->ID();
    return m_marks->Add(key, std::move(mark));
}

template <class Mark> void MarkFamilyList<Mark>::copyInto(MarkFamilyList& copy) const {
    *copy.m_marks = m_marks->CloneItems();
    copy.m_unread = m_unread;
    copy.m_readAt = m_readAt;
}

// A place that held another item when the file was read (marks shift when
// one before them goes, kept marks follow the others) is emptied first, so
// no key of the item stored there before stays beside the one written now.
// Keys this program does not write (another version's) go with a mark that
// moved, and with its holes by their IDs, to wherever it is written now.
template <class Mark> void MarkFamilyList<Mark>::SaveFile(clsSaveFile& store, const QString& section) {
    const QString holes = QStringLiteral("Holes");
    const qint32 total = Count() + UnreadCount();
    const qint32 stored = store.CountPresent(section, QString(), 2147483647);
    const QHash<QString, qint32> readAt = m_readAt;
    QSet<QString> stale;
    // The places of marks that moved. A mark that keeps its place is not
    // looked at hole by hole: looking up what the file held builds an index of
    // the whole section, which doubled the time of a save and of an export.
    QSet<qint32> moved;
    qint32 n = 1;
    for (const Mark& m : *m_marks) {
        const QString prefix = QString::number(n) + QLatin1Char('_');
        const qint32 from = readAt.value(m.ID());
        if (from > 0 && from != n) moved.insert(n);
        if (n <= stored && from != n) stale.insert(prefix);
        if constexpr (requires { m.Holes().UnreadCount(); })
            for (qint32 h = m.Holes().Count() + 1; h <= m.Holes().Count() + m.Holes().UnreadCount(); ++h)
                if (!m.Holes().UnreadStoredAt(store, section, prefix + holes, h))
                    stale.insert(prefix + holes + QString::number(h) + QLatin1Char('_'));
        ++n;
    }
    for (; n <= qMin(total, stored); ++n)
        stale.insert(QString::number(n) + QLatin1Char('_'));
    // What the moved marks held, read before their places are emptied.
    const QHash<qint32, StoredKeys> before =
        moved.isEmpty() ? QHash<qint32, StoredKeys>() : StoredKeys::items(store, section);
    store.RemoveKeysUnder(section, stale);

    store.setData(section, QStringLiteral("Count"), QString::number(total));
    m_readAt.clear();
    n = 1;
    for (const Mark& m : *m_marks) {
        m_readAt.insert(m.ID(), n);
        m.SaveFile(store, section, QString::number(n++) + QLatin1Char('_'));
    }
    for (const StoredKeys& keys : m_unread)
        keys.write(store, section, QString::number(n++) + QLatin1Char('_'));
    if (moved.isEmpty()) return;

    // A key of a moved mark's stored item that is not there now is one this
    // program does not write, left where its mark or hole was: it follows them.
    n = 1;
    for (const Mark& m : *m_marks) {
        const qint32 at = n++;
        if (!moved.contains(at)) continue;
        const qint32 from = readAt.value(m.ID());
        const auto found = before.find(from);
        if (found == before.end()) continue;
        // Where each stored hole is now, known by its ID where no other stored hole shares it.
        QHash<qint32, qint32> holeNowAt;
        if constexpr (requires { m.Holes().Item(1).ID(); }) {
            const QHash<qint32, QString> ids = storedlists::storedIDs(*found, holes);
            QHash<QString, qint32> sharing;
            for (const QString& id : ids)
                ++sharing[id.toLower()];
            QHash<QString, qint32> placeOf;
            for (qint32 h = 1; h <= m.Holes().Count(); ++h)
                placeOf.insert(m.Holes().Item(h).ID().toLower(), h);
            for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
                const QString id = it.value().toLower();
                if (!id.isEmpty() && sharing.value(id) == 1 && placeOf.contains(id))
                    holeNowAt.insert(it.key(), placeOf.value(id));
            }
        }
        const QString prefix = QString::number(at) + QLatin1Char('_');
        for (const auto& [key, value] : found->keys()) {
            if (key.startsWith(QLatin1String("PhaseQtys"))) continue;
            QString target = key;
            if constexpr (requires { m.Holes().Item(1).ID(); }) {
                if (key.startsWith(holes)) {
                    const auto [h, name] = storedlists::entryOf(holes, key);
                    const qint32 place = holeNowAt.value(h);
                    if (place == 0 || (from == at && place == h)) continue;
                    target = holes + QString::number(place) + QLatin1Char('_') + name;
                } else if (from == at) {
                    continue;
                }
            }
            if (!store.KeyExists(section, prefix + target)) store.setData(section, prefix + target, value);
        }
    }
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
