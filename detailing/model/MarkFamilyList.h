#pragma once
// What the bar collections share: marks in the order added,
// each under its ID (keys compared without regard to case), lookups by
// position, ID and mark, the phase upkeep and weights of every mark, and the
// marks kept as their stored keys because the catalogues lacked something,
// which saving writes back after the others.
//
// Mark provides ID(), mark(), Qty(), Weight(), QtyByPhase(ref, extract),
// PhaseQtys(), ClearPhaseQtys(), the three phase members and SaveFile(store, section, prefix).
//
// Every member that needs Mark complete (construction, the loops over the
// marks, what reads and writes the file) is defined in MarkFamilyListFile.h,
// which only the families' own files include: each instantiates its
// MarkFamilyList there, so the rest of the program sees a collection without
// its mark's header.
#include "detailing/project/MarkFamily.h"
#include "framework/KeyedCollection.h"

#include <memory>
#include <optional>
#include <QHash>
#include <stdexcept>
#include <vector>

class clsSaveFile;
class StoredKeys;
namespace vb {
class Variant;
}

// The marks a collection kept as their stored keys, in the order read. Held
// apart so that only the files that read, write or look into them need
// StoredKeys.h.
class UnreadMarks {
public:
    UnreadMarks();
    UnreadMarks(const UnreadMarks&);
    UnreadMarks(UnreadMarks&&) noexcept;
    UnreadMarks& operator=(const UnreadMarks&);
    UnreadMarks& operator=(UnreadMarks&&) noexcept;
    ~UnreadMarks();

    qint32 size() const;
    void clear();
    void push_back(const StoredKeys& keys);
    const StoredKeys* begin() const;
    const StoredKeys* end() const;

private:
    std::vector<StoredKeys> m_items;
};

template <class Mark> class MarkFamilyList : public MarkFamily {
public:
    MarkFamilyList();
    MarkFamilyList(MarkFamilyList&&) noexcept;
    MarkFamilyList& operator=(MarkFamilyList&&) noexcept;
    ~MarkFamilyList() override;

    qint32 Count() const { return m_marks.Count(); }
    Mark& Item(int position) const { return const_cast<Mark&>(m_marks.Item(position)); }
    Mark& Item(const QString& key) const { return const_cast<Mark&>(m_marks.Item(key)); }
    void Remove(int position);
    void Remove(const QString& key);
    // Empties the collection, marks kept unread included; the ID counter stays.
    void Clear();
    bool ItemAlreadyExists(int position) const { return m_marks.ItemAlreadyExists(position); }
    bool ItemAlreadyExists(const QString& key) const { return m_marks.ItemAlreadyExists(key); }

    // A free ID: prefix and the counter, stepping over keys in use.
    QString NextID(const QString& prefix) { return m_marks.NextID(prefix); }
    // Sets the counter to the number after the prefix in id (vb::Error when there is none).
    void setNextID(const QString& prefix, const QString& id) {
        try {
            m_marks.SetNextID(prefix, id);
        } catch (const std::invalid_argument&) {
            keyed::throwTypeMismatch();
        }
    }

    // 1-based place of the first mark whose mark text equals the text exactly; 0 when none.
    qint32 IndexByMark(const QString& mark) const;
    // 1-based place of the mark with that ID; 0 when none. Marks may repeat,
    // IDs never: this is how an edited copy finds its mark again.
    qint32 IndexByID(const QString& id) const {
        const qint32 n = m_marks.IndexByKey(id);
        return n > Count() ? 0 : n;
    }
    qint32 UnreadCount() const { return m_unread.size(); }

    // The typed accessors' tag (sectionAs): one for each kind of mark.
    static const void* Type() {
        static const char tag = 0;
        return &tag;
    }
    const void* SectionType() const override { return Type(); }

    // MarkFamily
    double Weight() override;
    double WeightByPhase(const QString& ref) override;
    void ClearPhaseQtys() override;
    void PhaseDelete(const QString& oldRef) override;
    void PhaseAdd(const QString& newRef) override;
    void PhaseUpdate(const QString& oldRef, const QString& newRef) override;
    bool PhaseChangesFit(const QList<PhaseChange>& changes) const override;
    qint32 MarksWithQuantityIn(const std::optional<QStringList>& refs) const override;
    qint32 MarksWithOwnQuantity() const override;
    // "Count", then each mark under its place & "_", then the marks kept unread.
    void SaveFile(clsSaveFile& store, const QString& section) override;

    auto begin() const { return m_marks.begin(); }
    auto end() const { return m_marks.end(); }

protected:
    // A new mark with a zero row for each phase of the project it joins, under
    // the ID given, or NextID(idPrefix) when none is given or it is null.
    std::unique_ptr<Mark> newMark(const vb::Variant& id, const QString& idPrefix);
    Mark& append(std::unique_ptr<Mark> mark);
    void copyInto(MarkFamilyList& copy) const;
    // The mark with that ID was read from item n of the file.
    void readAt(const QString& id, qint32 n) { m_readAt.insert(id, n); }
    // The marks kept as read: every key of item n, fetched from the section
    // once for all of them.
    void keepUnread(const clsSaveFile& store, const QString& section, qint32 n,
                    std::optional<QHash<qint32, StoredKeys>>& items);
    static bool holdsItem(const clsSaveFile& store, const QString& section, qint32 n,
                          std::optional<QHash<qint32, StoredKeys>>& items);

    KeyedCollection<Mark> m_marks;
    UnreadMarks m_unread;
    // Where each mark was last read from or written to in the file's text.
    QHash<QString, qint32> m_readAt;
};
