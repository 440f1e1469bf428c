/*
 * Keeps the holes of one bar in order and finds them by key. The holes lie in blocks that do not
 * move, taken from the heap or from an arena, and m_order points to them in list order, so a
 * reference to a hole holds until that hole is removed or the list is cleared. New holes are built
 * in a slot from freeSlot and listed by append; a removed hole's slot is used again. A hash index
 * over the folded IDs is built by the first search of a long enough list, and from then on adding
 * and removing must keep it in step.
 */
#include "detailing/selvac/clsSVHoles.h"

#include "detailing/model/SelvacFileValues.h"
#include "framework/clsSaveFile.h"
#include "framework/KeyedCollection.h"
#include "framework/SaveFileKeys.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/vb/VbError.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {
const QString kIdPrefix = QStringLiteral("H");
const char* const kNoSuchItem = "Invalid procedure call or argument";

quint32 hashOf(const keyed::FoldedKey& key) {
    // The seed is fixed, because hashes stored in the index are compared with those of later
    // searches.
    return quint32(qHash(key, size_t(0)));
}
} // namespace

clsSVHoles::~clsSVHoles() {
    destroy();
}

void clsSVHoles::swap(clsSVHoles& other) noexcept {
    std::swap(m_blocks, other.m_blocks);
    std::swap(m_arena, other.m_arena);
    std::swap(m_lastBlock, other.m_lastBlock);
    std::swap(m_blockUsed, other.m_blockUsed);
    std::swap(m_blockSize, other.m_blockSize);
    std::swap(m_free, other.m_free);
    m_order.swap(other.m_order);
    std::swap(m_slots, other.m_slots);
    std::swap(m_nextId, other.m_nextId);
    std::swap(m_generatedOnly, other.m_generatedOnly);
}

void clsSVHoles::destroy() noexcept {
    // The holes were built in raw memory, so their destructors are called by hand. Slots in m_free
    // are no longer in m_order, so no hole is destroyed twice.
    for (clsSVHole* hole : m_order)
        hole->~clsSVHole();
    m_order.release();
    // Blocks from an arena belong to the arena and go with its last owner; only heap blocks are
    // freed one by one.
    if (!m_arena)
        for (clsSVHole* block : m_blocks)
            ::operator delete(block, std::align_val_t(alignof(clsSVHole)));
    m_blocks.clear();
    m_arena.reset();
    m_lastBlock = nullptr;
    m_blockUsed = m_blockSize = 0;
    m_free.clear();
}

void clsSVHoles::addBlock(size_t count) {
    const size_t bytes = count * sizeof(clsSVHole);
    if (m_arena) {
        m_lastBlock = static_cast<clsSVHole*>(m_arena->take(bytes, alignof(clsSVHole)));
    } else {
        // Making room first means that push_back cannot fail and lose the block just allocated.
        m_blocks.reserve(m_blocks.size() + 1);
        m_lastBlock = static_cast<clsSVHole*>(::operator new(bytes, std::align_val_t(alignof(clsSVHole))));
        m_blocks.push_back(m_lastBlock);
    }
    m_blockSize = count;
    m_blockUsed = 0;
}

size_t clsSVHoles::checked(int position) const {
    if (position < 1 || position > Count()) throw CollectionError(kNoSuchItem);
    return size_t(position - 1);
}

clsSVHole* clsSVHoles::freeSlot() {
    // Slots of removed holes go first. What is returned is raw memory, in which the caller must
    // build a hole before listing it.
    if (!m_free.empty()) {
        clsSVHole* slot = m_free.back();
        m_free.pop_back();
        return slot;
    }
    // Blocks double, so a bar of n holes makes about log n of them.
    if (m_blockUsed == m_blockSize) addBlock(std::min<size_t>(m_blockSize ? m_blockSize * 2 : 8, 1024));
    // A list grown one by one gets blocks of 8, 16, 32 and so on, up to 1024 holes.
    return m_lastBlock + m_blockUsed++;
}

void clsSVHoles::release(clsSVHole* hole) {
    // Its texts are given back now; the slot waits for the next hole.
    hole->~clsSVHole();
    m_free.push_back(hole);
}

void clsSVHoles::Order::swap(Order& other) noexcept {
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_fromArena, other.m_fromArena);
}

void clsSVHoles::Order::grow(size_t capacity, HoleArena* arena) {
    const size_t bytes = capacity * sizeof(clsSVHole*);
    // When the arena can extend the array where it lies, no pointers need copying.
    if (m_fromArena && arena && arena->extend(m_data, m_capacity * sizeof(clsSVHole*), bytes)) {
        m_capacity = capacity;
        return;
    }
    auto* data =
        static_cast<clsSVHole**>(arena ? arena->take(bytes, alignof(clsSVHole*)) : ::operator new(bytes));
    if (m_size) std::memcpy(data, m_data, m_size * sizeof(clsSVHole*));
    // release() sets the size to 0, so it is kept aside.
    const size_t size = m_size;
    release();
    m_data = data;
    m_size = size;
    m_capacity = capacity;
    m_fromArena = arena != nullptr;
}

// Only an attempt: if the array cannot be extended, nothing changes and the caller must still ask
// for the room.
void clsSVHoles::Order::reserveInPlace(size_t capacity, HoleArena* arena) {
    if (capacity > m_capacity && m_fromArena && arena &&
        arena->extend(m_data, m_capacity * sizeof(clsSVHole*), capacity * sizeof(clsSVHole*)))
        m_capacity = capacity;
}

void clsSVHoles::Order::erase(size_t i) {
    // The two ranges overlap, which memcpy would not allow.
    std::memmove(m_data + i, m_data + i + 1, (m_size - i - 1) * sizeof(clsSVHole*));
    --m_size;
}

void clsSVHoles::Order::release() noexcept {
    if (!m_fromArena) ::operator delete(m_data);
    m_data = nullptr;
    m_size = m_capacity = 0;
    m_fromArena = false;
}

clsSVHole& clsSVHoles::append(clsSVHole& hole) {
    m_order.push_back(&hole, m_arena.get());
    if (!m_slots.empty()) {
        // The table must keep empty slots, or the probing loops would not end. With 32 slots the
        // 25th hole (25 x 4 = 100 > 96) brings a rebuild to 64, which takes in the new hole as
        // well.
        if (m_order.size() * 4 > m_slots.size() * 3)
            buildIndex();
        else
            place(hashOf(keyed::FoldedKey{hole.ID()}), &hole);
    }
    return hole;
}

clsSVHole* clsSVHoles::find(const QString& key) const {
    const keyed::FoldedKey k{key};
    // A short list is simply walked; the index is built only when a search finds the list long
    // enough.
    if (m_slots.empty() && m_order.size() >= kIndexFrom) buildIndex();
    return find(k, m_slots.empty() ? 0 : hashOf(k));
}

clsSVHole* clsSVHoles::find(const keyed::FoldedKey& key, quint32 hash) const {
    if (m_slots.empty()) {
        for (clsSVHole* hole : m_order)
            if (keyed::FoldedKey{hole->ID()} == key) return hole;
        return nullptr;
    }
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        // An empty slot ends the run: a hole with this key would have been placed here at the
        // latest.
        if (!slot.hole) return nullptr;
        if (slot.hash == hash && keyed::FoldedKey{slot.hole->ID()} == key) return slot.hole;
    }
}

void clsSVHoles::buildIndex() const {
    // The size stays a power of two, which the masks rely on, and at least twice the number of
    // holes: 100 holes get 256 slots.
    size_t size = 32;
    while (size < m_order.size() * 2)
        size *= 2;
    m_slots.assign(size, Slot{});
    for (clsSVHole* hole : m_order)
        place(hashOf(keyed::FoldedKey{hole->ID()}), hole);
}

void clsSVHoles::place(quint32 hash, clsSVHole* hole) const {
    const size_t mask = m_slots.size() - 1;
    size_t i = hash & mask;
    while (m_slots[i].hole)
        i = (i + 1) & mask;
    m_slots[i] = Slot{hash, hole};
}

void clsSVHoles::unindex(const clsSVHole* hole) {
    const size_t mask = m_slots.size() - 1;
    // The starting slot comes from the ID, so the hole must still be alive and hold the ID it was
    // indexed under; otherwise the loop below might not find it.
    size_t free = hashOf(keyed::FoldedKey{hole->ID()}) & mask;
    while (m_slots[free].hole != hole)
        free = (free + 1) & mask;
    // Later slots of the same run move back when the free slot lies between
    // their home and where they are.
    for (size_t j = (free + 1) & mask; m_slots[j].hole; j = (j + 1) & mask) {
        const size_t want = m_slots[j].hash & mask;
        // Distances are masked so that they hold across the table's end. With slot 5 free in a
        // table of 32, a hole at 7 with home 4 moves back (1 < 3), while one at 7 with home 6
        // stays (31 is not below 1), as a search starting at 6 would miss it in slot 5.
        if (((free - want) & mask) < ((j - want) & mask)) {
            m_slots[free] = m_slots[j];
            free = j;
        }
    }
    m_slots[free] = Slot{};
}

clsSVHole& clsSVHoles::Add(const QString& SecRef, const NewHole& values) {
    // The hole is made aside first, so an unknown section or a key already held leaves the list as
    // it was.
    clsSVHole made;
    if (SecRef != ParameterNotPassed) made.Class_New(SecRef);
    // Given values come after Class_New, so that a given code replaces the catalogue's default.
    if (values.Position) made.setPosition(*values.Position);
    if (values.Datum) made.setDatum(*values.Datum);
    if (values.LeftOrRight) made.setLeftOrRight(*values.LeftOrRight);
    if (values.Dimension) made.setDimension(*values.Dimension);
    if (values.HoleType) made.setHoleType(*values.HoleType);
    if (values.DimA) made.setDimA(*values.DimA);
    if (values.DimB) made.setDimB(*values.DimB);
    if (values.HQFCode) made.setHQFCode(*values.HQFCode);
    if (!values.ID) {
        made.setID(nextId());
    } else {
        if (find(*values.ID))
            throw CollectionError("Key is already associated with an element of this collection");
        made.setID(*values.ID);
        // A given ID may lie ahead of the counter, so the list no longer counts as holding only
        // generated ones.
        m_generatedOnly = false;
    }
    return append(*new (freeSlot()) clsSVHole(std::move(made)));
}

clsSVHole& clsSVHoles::Add(const QString& SecRef) {
    return Add(SecRef, NewHole{});
}

void clsSVHoles::Reserve(qint32 count) {
    if (count <= 0) return;
    const size_t wanted = size_t(count);
    // In an arena the order's array was taken last, after its holes, and so
    // can grow where it lies before the next block of holes is taken.
    m_order.reserveInPlace(m_order.size() + wanted, m_arena.get());
    // One block for them all; holes added one by one later double from there.
    if (m_blockSize - m_blockUsed + m_free.size() < wanted) addBlock(std::max<size_t>(wanted, 8));
    // If the array could not grow in place above, it gets its room here.
    m_order.reserve(m_order.size() + wanted, m_arena.get());
}

// The arena is taken only while the list has no blocks, because destroy() treats them all as arena
// blocks or all as heap blocks.
void clsSVHoles::Reserve(qint32 count, const std::shared_ptr<HoleArena>& arena) {
    // A list with blocks of the heap keeps to the heap.
    if (!m_arena && m_blocks.empty()) m_arena = arena;
    Reserve(count);
}

namespace {
// The arena of the innermost ReadingArena alive on this thread; null outside any.
thread_local const std::shared_ptr<HoleArena>* t_readingArena = nullptr;
} // namespace

// The outer arena is remembered and put back at the end, so nested objects must end in reverse
// order, on the thread that made them.
clsSVHoles::ReadingArena::ReadingArena() : m_outer(t_readingArena) {
    t_readingArena = &m_arena;
}

clsSVHoles::ReadingArena::~ReadingArena() {
    t_readingArena = m_outer;
}

const std::shared_ptr<HoleArena>* clsSVHoles::ReadingArena::current() {
    return t_readingArena;
}

clsSVHole& clsSVHoles::addUnderNextID() {
    HoleText id = nextId();
    return append(*new (freeSlot()) clsSVHole(std::move(id)));
}

HoleText clsSVHoles::nextId() {
    if (generatedIsFree(kIdPrefix)) return HoleText::id(m_ids, m_nextId++);
    return HoleText::id(NextID(kIdPrefix));
}

QString clsSVHoles::NextID(const QString& prefix) {
    if (generatedIsFree(prefix)) return HoleText::id(m_ids, m_nextId++).text();
    // Goes up from the counter to a number no hole holds: with 3 and 4 taken and the counter at 3,
    // the ID gets 5 and the counter moves on to 6.
    for (;; ++m_nextId) {
        QString id = keyed::numberedId(prefix, m_nextId);
        if (!find(id)) {
            ++m_nextId;
            return id;
        }
    }
}

void clsSVHoles::setNextID(const QString& prefix, const QString& id) {
    bool ok = false;
    // Only the prefix's length is used, its letters are not compared. "H12" with prefix "H" sets
    // the counter to 12, so 12 is the next number tried.
    const qint32 n = id.mid(prefix.size()).trimmed().toInt(&ok);
    if (!ok) throw std::invalid_argument("Type mismatch");
    setNextIDCounter(n);
}

void clsSVHoles::setNextIDCounter(qint32 n) {
    // IDs handed out before may now lie ahead of the counter.
    if (n < m_nextId && !m_order.empty()) m_generatedOnly = false;
    m_nextId = n;
}

clsSVHole& clsSVHoles::Item(const QString& key) const {
    clsSVHole* hole = find(key);
    if (!hole) throw CollectionError(kNoSuchItem);
    return *hole;
}

void clsSVHoles::Remove(int position) {
    const size_t i = checked(position);
    clsSVHole* hole = m_order[i];
    // Must come before release(), which destroys the ID that unindex looks the hole up by.
    if (!m_slots.empty()) unindex(hole);
    m_order.erase(i);
    release(hole);
    // An empty list holds no given ID that the counter could run into.
    if (m_order.empty()) m_generatedOnly = true;
}

void clsSVHoles::Remove(const QString& key) {
    const clsSVHole* hole = find(key);
    if (!hole) throw CollectionError(kNoSuchItem);
    Remove(IndexByItem(hole));
}

void clsSVHoles::Clear() {
    destroy();
    // destroy() leaves the index alone, and its slots would still point to destroyed holes. The
    // counter is kept, so numbering goes on where it was.
    m_slots = {};
    m_generatedOnly = true;
}

qint32 clsSVHoles::IndexByItem(const clsSVHole* hole) const {
    qint32 n = 1;
    for (const clsSVHole& h : *this) {
        if (&h == hole) return n;
        ++n;
    }
    // One past the end means not found; callers must compare with Count() before using it.
    return Count() + 1;
}

qint32 clsSVHoles::IndexByKey(const QString& id) const {
    qint32 n = 1;
    for (const clsSVHole& h : *this) {
        // Compares the text as it stands, not folded as find() does, so a key that Item accepts
        // may not be found here.
        if (h.ID() == id) return n;
        ++n;
    }
    return Count() + 1;
}

clsSVHoles clsSVHoles::Clone() const {
    clsSVHoles copy;
    if (!m_order.empty()) {
        // One heap block of the exact size, even when this list uses an arena, so that neither the
        // slots nor the order grow during the copy. The index is not copied; a search builds it if
        // needed.
        copy.addBlock(m_order.size());
        copy.m_order.reserve(m_order.size(), nullptr);
        for (const clsSVHole* hole : m_order)
            copy.m_order.pushIntoRoom(new (copy.freeSlot()) clsSVHole(*hole));
    }
    copy.m_nextId = m_nextId;
    copy.m_generatedOnly = m_generatedOnly;
    return copy;
}

qint32 clsSVHoles::ConnectionCount() const {
    // A bar's holes mostly run in types: the catalogue is asked once a run.
    const QString* code = nullptr;
    bool connection = false;
    qint32 count = 0;
    for (const clsSVHole& h : *this) {
        if (!code || h.HQFCode() != *code) {
            code = &h.HQFCode();
            connection = h.Connection();
        }
        if (!connection) continue;
        // A connection counts once per flange it is on: one on all flanges, one on both flanges
        // and two elsewhere give 4 + 2 + 2 = 8.
        count += h.Position() == clsSVHole::posAllFlanges    ? 4
                 : h.Position() == clsSVHole::posBothFlanges ? 2
                                                             : 1;
    }
    return count;
}

qint32 clsSVHoles::DetailCount() const {
    qint32 count = 0;
    for (const clsSVHole& h : *this)
        count += h.DetailCount();
    return count;
}

SelvacValidatorHoleList clsSVHoles::ValidatorHoles() const {
    // Filled in list order, so the hole number in a validator message is the position in this
    // list.
    SelvacValidatorHoleList list;
    for (const clsSVHole& h : *this)
        list.Add(h.ValidatorHole());
    return list;
}

void clsSVHoles::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    clsSaveFile::KeyWriter w(store, section);
    w.setPrefix(prefix);
    // Written while the writer still has the list's own prefix, before setItem turns it to the
    // single holes, numbered from 1.
    w.set("Count", qint64(Count()));
    qint64 n = 1;
    for (const clsSVHole& h : *this) {
        w.setItem(prefix, n++);
        w.set("ID", h.ID());
        h.SaveFile(w);
    }
}
