#pragma once
// The holes of one Selvac bar, in the order added, each under its ID. IDs are
// compared without regard to letter case as keys; IndexByKey compares exactly.
//
// A big project holds hundreds of thousands of holes, so the list keeps them
// cheaply: holes live in blocks that never move (a hole's address stays while
// others come and go, as callers hold them), made in their slot only when
// handed out, and IDs are looked up through an index made only when a long
// list is first asked for a key.
#include "detailing/model/HoleArena.h"
#include "detailing/project/ItemLines.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/SelvacValidatorHoleList.h"
#include "detailing/selvac/SVNewHole.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

class clsSVSection;
class clsSaveFile;
namespace keyed {
struct FoldedKey;
}

class clsSVHoles {
public:
    // The first argument of Add that stands for "no section given".
    static inline const QString ParameterNotPassed = QStringLiteral("[PARAMETER_NOT_PASSED]");

    clsSVHoles() = default;
    clsSVHoles(clsSVHoles&& other) noexcept { swap(other); }
    clsSVHoles& operator=(clsSVHoles&& other) noexcept {
        clsSVHoles(std::move(other)).swap(*this);
        return *this;
    }
    ~clsSVHoles();

    using NewHole = SVNewHole;
    // A new hole at the end. With a section reference (not ParameterNotPassed)
    // it first takes the catalogue's default code for the web; a given HQFCode
    // replaces it. Without an ID it gets NextID("H"). An ID already held is the
    // collection's error (CollectionError), as are catalogue errors.
    clsSVHole& Add(const QString& SecRef, const NewHole& hole);
    clsSVHole& Add(const QString& SecRef);
    clsSVHole& Add(const NewHole& hole) { return Add(ParameterNotPassed, hole); }
    [[gnu::always_inline]] clsSVHole& Add() {
        // An import adds every hole this way: mostly into room made for it,
        // under the counter's ID, with no index to keep.
        if (m_blockUsed < m_blockSize && m_order.hasRoom() && m_generatedOnly && m_slots.empty() &&
            m_free.empty() && quint32(m_nextId) < quint32(HoleText::kIds)) {
            clsSVHole* hole = new (m_lastBlock + m_blockUsed) clsSVHole(HoleText::id(m_ids, m_nextId));
            ++m_blockUsed;
            ++m_nextId;
            m_order.pushIntoRoom(hole);
            return *hole;
        }
        return addUnderNextID();
    }
    // count holes added as Add() adds them, each given its values by
    // fill(hole, i) (i from 0) before the next is made. fill must not throw
    // nor touch the list.
    template <class Fill> void AddEach(qint32 count, Fill&& fill) {
        static_assert(noexcept(fill(std::declval<clsSVHole&>(), size_t(0))));
        const size_t n = count > 0 ? size_t(count) : 0;
        // Into room made for them, under the counter's IDs, with no index to keep.
        if (m_blockSize - m_blockUsed >= n && m_order.room() >= n && m_generatedOnly && m_slots.empty() &&
            m_free.empty() && m_nextId >= 0 && qint64(m_nextId) + count <= HoleText::kIds) {
            clsSVHole* const slots = m_lastBlock + m_blockUsed;
            clsSVHole** const order = m_order.takeRoom(n);
            const QString* const ids = m_ids;
            const qint32 id = m_nextId;
            m_blockUsed += n;
            m_nextId += count;
            for (size_t i = 0; i < n; ++i) {
                clsSVHole* hole = new (slots + i) clsSVHole(HoleText::id(ids, id + qint32(i)));
                order[i] = hole;
                fill(*hole, i);
            }
            return;
        }
        for (size_t i = 0; i < n; ++i)
            fill(Add(), i);
    }
    // Room for count more holes: adding them moves and allocates nothing.
    void Reserve(qint32 count);
    // The same, the room taken from arena (as are later blocks of the list,
    // until it is cleared): an import puts all its holes in one. A list that
    // already takes from an arena goes on taking from its own.
    void Reserve(qint32 count, const std::shared_ptr<HoleArena>& arena);

    // While one lives, the lists this thread reads from a project file take
    // their room from one arena, as an import's lists do: a project's many
    // small lists then lie together in a few large pages.
    class ReadingArena {
    public:
        ReadingArena();
        ReadingArena(const ReadingArena&) = delete;
        ReadingArena& operator=(const ReadingArena&) = delete;
        ~ReadingArena();
        // The arena of the innermost one living on this thread, or null.
        static const std::shared_ptr<HoleArena>* current();

    private:
        std::shared_ptr<HoleArena> m_arena = std::make_shared<HoleArena>();
        const std::shared_ptr<HoleArena>* m_outer;
    };

    void Remove(int position);
    void Remove(const QString& key);
    clsSVHole& Item(int position) const { return *m_order[checked(position)]; }
    clsSVHole& Item(const QString& key) const;
    qint32 Count() const { return qint32(m_order.size()); }
    // Empties the list; the ID counter stays.
    void Clear();
    bool ItemAlreadyExists(int position) const { return position >= 1 && position <= Count(); }
    bool ItemAlreadyExists(const QString& key) const { return find(key) != nullptr; }
    // 1-based place of that very hole; Count + 1 when it is not in this list.
    qint32 IndexByItem(const clsSVHole* hole) const;
    // 1-based place of the first hole whose ID equals the text exactly; Count + 1 when none.
    qint32 IndexByKey(const QString& id) const;

    // A new ID: prefix and the counter, stepping over keys in use; the counter
    // then stands one past it.
    QString NextID(const QString& prefix);
    // Sets the counter to the number after the prefix in id.
    void setNextID(const QString& prefix, const QString& id);
    // The same from the number itself, without its text.
    void setNextIDCounter(qint32 n);
    qint32 NextIDCounter() const { return m_nextId; }

    // The form IDs are compared in: two IDs name the same hole when these are equal.
    static QString keyOf(const QString& key) { return key.toCaseFolded(); }

    clsSVHoles Clone() const;

    // Connection holes weighted by where they lie: 4 on all four flanges, 2 on
    // both flanges, 1 elsewhere.
    qint32 ConnectionCount() const;

    // The hole details of the whole bar (clsSVHole::DetailCount added up): the
    // transfer export refuses a bar with more than DetailLimit, and the entry
    // window refuses to accept one, by this same count.
    qint32 DetailCount() const;
    static constexpr qint32 DetailLimit = 220;

    // Every hole in the catalogue objects' form, in order.
    SelvacValidatorHoleList ValidatorHoles() const;

    // prefix & "Count", then per hole prefix & n & "_" & "ID", "Position" ... "HQFCode".
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads the holes back; a hole whose code the catalogue does not hold (or
    // whose values cannot be read) is left out with a line in error.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                  const QString& mark, QString& error);
    // The line that tells of a hole whose code the catalogue lacks; its
    // dimension as the file gives it, the side's code before the distance.
    static QString HoleNotRecognised(const QString& mark, const QString& position, const QString& datum,
                                     const QString& dimension, const QString& code);
    // The same from the lines given, the count and the holes taken from
    // there while they stand as written; prefixBytes is the prefix as the
    // file holds it.
    void OpenFile(ItemLines& lines, QByteArrayView prefixBytes, const clsSaveFile& store,
                  const QString& section, const ItemLines::PrefixText& prefix, const QString& mark,
                  QString& error);

    // Enumeration in list order, by reference to the holes.
    class iterator {
    public:
        explicit iterator(clsSVHole* const* it) : m_it(it) {}
        clsSVHole& operator*() const { return **m_it; }
        clsSVHole* operator->() const { return *m_it; }
        iterator& operator++() {
            ++m_it;
            return *this;
        }
        bool operator==(const iterator& o) const { return m_it == o.m_it; }
        bool operator!=(const iterator& o) const { return m_it != o.m_it; }

    private:
        clsSVHole* const* m_it;
    };
    iterator begin() const { return iterator(m_order.begin()); }
    iterator end() const { return iterator(m_order.end()); }

private:
    // The holes in list order: an array taken from the arena when the list has one.
    class Order {
    public:
        Order() = default;
        Order(const Order&) = delete;
        Order& operator=(const Order&) = delete;
        ~Order() { release(); }
        void swap(Order& other) noexcept;

        size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        clsSVHole* operator[](size_t i) const { return m_data[i]; }
        clsSVHole* const* begin() const { return m_data; }
        clsSVHole* const* end() const { return m_data + m_size; }

        bool hasRoom() const { return m_size < m_capacity; }
        size_t room() const { return m_capacity - m_size; }
        // The next n places, counted in at once.
        clsSVHole** takeRoom(size_t n) {
            clsSVHole** at = m_data + m_size;
            m_size += n;
            return at;
        }
        void pushIntoRoom(clsSVHole* hole) { m_data[m_size++] = hole; }
        void push_back(clsSVHole* hole, HoleArena* arena) {
            if (m_size == m_capacity) grow(std::max<size_t>({m_size + 1, m_capacity * 2, 8}), arena);
            m_data[m_size++] = hole;
        }
        void reserve(size_t capacity, HoleArena* arena) {
            if (capacity > m_capacity) grow(capacity, arena);
        }
        // The same only where the array can grow where it lies.
        void reserveInPlace(size_t capacity, HoleArena* arena);
        void erase(size_t i);
        void clear() { m_size = 0; }
        // Empties it and gives back its array (one from an arena stays there).
        void release() noexcept;

    private:
        void grow(size_t capacity, HoleArena* arena);

        clsSVHole** m_data = nullptr;
        size_t m_size = 0;
        size_t m_capacity = 0;
        bool m_fromArena = false;
    };

    // A slot of the index: the hash of a hole's folded ID and the hole (null: free).
    struct Slot {
        quint32 hash = 0;
        clsSVHole* hole = nullptr;
    };
    // Lists shorter than this are searched in order.
    static constexpr size_t kIndexFrom = 16;

    void swap(clsSVHoles& other) noexcept;
    size_t checked(int position) const;
    clsSVHole& addUnderNextID();
    // NextID("H") as a hole keeps it.
    HoleText nextId();
    // A slot for one more hole, with no hole in it.
    clsSVHole* freeSlot();
    // A new last block of count slots.
    void addBlock(size_t count);
    // Ends every hole and gives back the blocks.
    void destroy() noexcept;
    // Puts a hole whose ID is known to be free at the end.
    clsSVHole& append(clsSVHole& hole);
    // The hole under the key, or null; a long list builds its index first.
    clsSVHole* find(const QString& key) const;
    clsSVHole* find(const keyed::FoldedKey& key, quint32 hash) const;
    void buildIndex() const;
    void place(quint32 hash, clsSVHole* hole) const;
    void unindex(const clsSVHole* hole);
    void release(clsSVHole* hole);
    // The next generated ID, known free without looking it up.
    bool generatedIsFree(const QString& prefix) const {
        return m_generatedOnly && prefix.size() == 1 && prefix.at(0) == QLatin1Char('H');
    }

    // Blocks of raw slots: a hole is made in its slot when handed out and
    // ended when removed. Blocks from the arena stay with it, so only the
    // heap's are kept here.
    std::vector<clsSVHole*> m_blocks;
    std::shared_ptr<HoleArena> m_arena;
    clsSVHole* m_lastBlock = nullptr;
    size_t m_blockUsed = 0;         // slots of the last block handed out
    size_t m_blockSize = 0;         // slots of the last block
    std::vector<clsSVHole*> m_free; // empty slots of removed holes, for reuse
    Order m_order;
    mutable std::vector<Slot> m_slots; // empty until a long list is asked for a key
    qint32 m_nextId = 0;
    const QString* m_ids = HoleText::ids();
    // Every ID held is "H" and a number below the counter, as Add hands them
    // out: the next one is then free without a look.
    bool m_generatedOnly = true;
};
