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
// marks, what reads and writes the file) or the keyed list the marks are held
// in is defined in MarkFamilyListFile.h, which only the families' own files
// include: each instantiates its MarkFamilyList there, so the rest of the
// program sees a collection without its mark's header or the keyed list's.
//
// A project holds a collection through MarkFamilySection
// (detailing/project/MarkFamilySection.h), which gives the project the
// section and phase interfaces; the collection itself implements none.
#include <memory>
#include <optional>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class clsProject;
class clsSaveFile;
class ProjectSection;
class StoredKeys;
struct PhaseChange;
namespace vb {
class Variant;
}

// framework/KeyedCollection.h; the marks are held under its first rule,
// KeyRule::IgnoreCase (KeyRule{}).
enum class KeyRule;
template <class T, KeyRule Rule> class KeyedCollection;

// The project of the section that holds a collection (null for none), and its
// phases in order (none without a project).
clsProject* holdingProject(const ProjectSection* holder);
QStringList holdingProjectPhaseRefs(const ProjectSection* holder);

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

template <class Mark> class MarkFamilyList {
public:
    // The keyed list the marks are held in (framework/KeyedCollection.h).
    using Marks = KeyedCollection<Mark, KeyRule{}>;

    MarkFamilyList();
    MarkFamilyList(MarkFamilyList&&) noexcept;
    MarkFamilyList& operator=(MarkFamilyList&&) noexcept;
    ~MarkFamilyList();

    qint32 Count() const;
    Mark& Item(int position) const;
    Mark& Item(const QString& key) const;
    void Remove(int position);
    void Remove(const QString& key);
    // Empties the collection, marks kept unread included; the ID counter stays.
    void Clear();
    bool ItemAlreadyExists(int position) const;
    bool ItemAlreadyExists(const QString& key) const;

    // A free ID: prefix and the counter, stepping over keys in use.
    QString NextID(const QString& prefix);
    // Sets the counter to the number after the prefix in id (vb::Error when there is none).
    void setNextID(const QString& prefix, const QString& id);

    // 1-based place of the first mark whose mark text equals the text exactly; 0 when none.
    qint32 IndexByMark(const QString& mark) const;
    // 1-based place of the mark with that ID; 0 when none. Marks may repeat,
    // IDs never: this is how an edited copy finds its mark again.
    qint32 IndexByID(const QString& id) const;
    qint32 UnreadCount() const { return m_unread.size(); }

    // The project whose section holds the collection; null while none does.
    clsProject* OwnerProject() const { return holdingProject(m_holder); }
    // The phases of that project, in order; none before it joins one.
    QStringList OwnerPhaseRefs() const { return holdingProjectPhaseRefs(m_holder); }
    // The section that holds it (MarkFamilySection), or null.
    void setHolder(const ProjectSection* holder) { m_holder = holder; }

    // Sum of weight times the mark's own quantity, in kg.
    double Weight();
    // Sum of weight times QtyByPhase(ref, no extraction) over the marks, in kg.
    double WeightByPhase(const QString& ref);
    // Empties the quantity rows of every mark that has any; the marks' own quantities stay.
    void ClearPhaseQtys();
    // Each passed to every mark (PhaseFollower).
    void PhaseDelete(const QString& oldRef);
    void PhaseAdd(const QString& newRef);
    void PhaseUpdate(const QString& oldRef, const QString& newRef);
    bool PhaseChangesFit(const QList<PhaseChange>& changes) const;
    qint32 MarksWithQuantityIn(const std::optional<QStringList>& refs) const;
    qint32 MarksWithOwnQuantity() const;
    // "Count", then each mark under its place & "_", then the marks kept unread.
    void SaveFile(clsSaveFile& store, const QString& section);

    // Enumeration in list order, by reference to the marks.
    class iterator {
    public:
        iterator(const MarkFamilyList* list, qint32 position) : m_list(list), m_position(position) {}
        Mark& operator*() const { return m_list->Item(m_position); }
        Mark* operator->() const { return &m_list->Item(m_position); }
        iterator& operator++() {
            ++m_position;
            return *this;
        }
        bool operator==(const iterator& o) const { return m_position == o.m_position; }
        bool operator!=(const iterator& o) const { return m_position != o.m_position; }

    private:
        const MarkFamilyList* m_list;
        qint32 m_position;
    };
    iterator begin() const { return iterator(this, 1); }
    iterator end() const { return iterator(this, Count() + 1); }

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

    // Never null.
    std::unique_ptr<Marks> m_marks;
    UnreadMarks m_unread;
    // Where each mark was last read from or written to in the file's text.
    QHash<QString, qint32> m_readAt;

private:
    const ProjectSection* m_holder = nullptr;
};
