#pragma once
// The keyed list every collection class of the programs is built on: items in
// insertion order, each under a text key (its ID), reached by key or by
// 1-based position, with IDs handed out from a prefix and a counter that only
// grows.
//
// Keys are compared without regard to letter case, as mark and item keys are
// everywhere in the programs; a collection of assembly marks also ignores
// leading and trailing blanks (KeyRule::TrimmedIgnoreCase). Each key is kept
// as it was given.
#include "framework/KeyedCollectionFwd.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <stdexcept>
#include <utility>
#include <vector>

// The error a collection raises for a key or position it does not hold.
class CollectionError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

namespace keyed {
// prefix followed by n. The texts of small numbers are made once and shared:
// thousands of items of a big project take the same few IDs ("H1", "H2" ...
// on every bar), and each need not hold a copy.
QString numberedId(const QString& prefix, qint32 n);

// A key as the index compares it: two keys are the same when their case-folded
// forms are. Plain ASCII keys, nearly all of them, are compared and hashed
// letter by letter without building the folded text, so adding or finding an
// item allocates nothing for its key.
struct FoldedKey {
    QString text;

    static bool ascii(QStringView s) {
        for (QChar c : s)
            if (c.unicode() >= 0x80) return false;
        return true;
    }
    static char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

    friend bool operator==(const FoldedKey& a, const FoldedKey& b) {
        // Letter by letter while both are ASCII: up to a difference there, the
        // folded texts are the same letters at the same places.
        if (a.text.size() == b.text.size()) {
            const QChar* x = a.text.constData();
            const QChar* y = b.text.constData();
            qsizetype i = 0;
            for (; i < a.text.size(); ++i) {
                const char16_t p = x[i].unicode();
                const char16_t q = y[i].unicode();
                if (p >= 0x80 || q >= 0x80) break;
                if (lower(p) != lower(q)) return false;
            }
            if (i == a.text.size()) return true;
        } else if (ascii(a.text) && ascii(b.text)) {
            return false;
        }
        return a.text.toCaseFolded() == b.text.toCaseFolded();
    }
    // The hash of the folded text, whichever way it is reached: keys are
    // short, and hashed a letter at a time (FNV-1a, then mixed).
    friend size_t qHash(const FoldedKey& k, size_t seed) noexcept {
        quint64 h = 14695981039346656037ull ^ seed;
        const auto mix = [&h](char16_t c) { h = (h ^ c) * 1099511628211ull; };
        if (ascii(k.text)) {
            for (QChar c : k.text)
                mix(lower(c.unicode()));
        } else {
            for (QChar c : k.text.toCaseFolded())
                mix(c.unicode());
        }
        h ^= h >> 32;
        h *= 0xff51afd7ed558ccdull;
        return size_t(h ^ (h >> 29));
    }
};
} // namespace keyed

template <class T, KeyRule Rule> class KeyedCollection {
    using Entry = keyed::Entry<T>;

public:
    KeyedCollection() = default;
    KeyedCollection(KeyedCollection&&) noexcept = default;
    KeyedCollection& operator=(KeyedCollection&&) noexcept = default;
    KeyedCollection(const KeyedCollection&) = delete;
    KeyedCollection& operator=(const KeyedCollection&) = delete;

    // The form keys are compared in: two keys name the same item when these are equal.
    static QString keyOf(const QString& key) {
        return Rule == KeyRule::TrimmedIgnoreCase ? key.trimmed().toCaseFolded() : key.toCaseFolded();
    }

    int Count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }

    // Appends the item under its key; a key already in use is the collection's error.
    T& Add(const QString& key, std::unique_ptr<T> item) {
        const keyed::FoldedKey k = indexKey(key);
        const quint32 h = hashOf(k);
        if (find(k, h)) throw CollectionError("Key is already associated with an element of this collection");
        return append(key, h, std::move(item));
    }

    // Add(NextID(prefix), item), with the ID given to the item first by
    // give(item, id): the key is looked up once, as NextID finds it free.
    template <class Give> T& AddUnderNextID(const QString& prefix, std::unique_ptr<T> item, Give give) {
        for (;; ++m_nextId) {
            // The ID is compared as it stands unless the rule trims keys.
            keyed::FoldedKey k = Rule == KeyRule::IgnoreCase
                                     ? keyed::FoldedKey{keyed::numberedId(prefix, m_nextId)}
                                     : indexKey(keyed::numberedId(prefix, m_nextId));
            const quint32 h = hashOf(k);
            if (find(k, h)) continue;
            QString id =
                Rule == KeyRule::IgnoreCase ? std::move(k.text) : keyed::numberedId(prefix, m_nextId);
            ++m_nextId;
            give(*item, id);
            return append(std::move(id), h, std::move(item));
        }
    }

    T& Item(int position) { return *m_items.at(checked(position)).item; }
    const T& Item(int position) const { return *m_items.at(checked(position)).item; }
    T& Item(const QString& key) { return *checkedKey(key); }
    const T& Item(const QString& key) const { return *checkedKey(key); }

    // The item under the key, or null.
    T* Find(const QString& key) const { return lookup(indexKey(key)); }

    bool ItemAlreadyExists(int position) const { return position >= 1 && position <= Count(); }
    bool ItemAlreadyExists(const QString& key) const { return lookup(indexKey(key)) != nullptr; }

    // The key the item at a 1-based position is held under, as it was given.
    const QString& KeyAt(int position) const { return m_items.at(checked(position)).key; }

    // The 1-based position of the item under the key; Count + 1 when there is none.
    int IndexByKey(const QString& key) const {
        const size_t position = find(indexKey(key));
        return position ? int(position) : Count() + 1;
    }

    // The 1-based position of the first item the predicate accepts; 0 when none.
    template <class Pred> int IndexWhere(Pred pred) const {
        for (int i = 0; i < Count(); ++i)
            if (pred(static_cast<const T&>(*m_items[size_t(i)].item))) return i + 1;
        return 0;
    }
    template <class Pred> T* FirstWhere(Pred pred) const {
        const int i = IndexWhere(pred);
        return i ? m_items[size_t(i - 1)].item.get() : nullptr;
    }

    void Remove(int position) {
        const size_t i = checked(position);
        if (!m_slots.empty()) unindex(quint32(position));
        m_items.erase(m_items.begin() + std::ptrdiff_t(i));
    }
    void Remove(const QString& key) { Remove(positionOfKey(key)); }

    // Empties the list; the ID counter stays where it is.
    void Clear() {
        m_items.clear();
        m_slots.clear();
    }

    // The first free ID from the counter on: prefix and the counter as a plain
    // number. The counter is left one past the ID handed out.
    QString NextID(const QString& prefix) {
        for (;; ++m_nextId) {
            QString id = keyed::numberedId(prefix, m_nextId);
            if (!lookup(keyed::FoldedKey{id})) {
                ++m_nextId;
                return id;
            }
        }
    }
    // Sets the counter to the number that follows the prefix in the ID.
    void SetNextID(const QString& prefix, const QString& id) {
        bool ok = false;
        const qint32 n = id.mid(prefix.size()).trimmed().toInt(&ok);
        if (!ok) throw std::invalid_argument("Type mismatch");
        m_nextId = n;
    }
    qint32 NextIDCounter() const { return m_nextId; }

    // A copy holding Clone() of every item under the same key, in the same order,
    // with the same counter.
    KeyedCollection CloneItems() const {
        KeyedCollection copy;
        copy.m_items.reserve(m_items.size());
        for (const Entry& e : m_items)
            copy.Add(e.key, e.item->Clone());
        copy.m_nextId = m_nextId;
        return copy;
    }

    // Enumeration in list order, by reference to the items.
    using iterator = keyed::Iterator<T>;
    iterator begin() const { return iterator(m_items.data()); }
    iterator end() const { return iterator(m_items.data() + m_items.size()); }

private:
    size_t checked(int position) const {
        if (position < 1 || position > Count()) throw CollectionError("Invalid procedure call or argument");
        return size_t(position - 1);
    }
    static keyed::FoldedKey indexKey(const QString& key) {
        return keyed::FoldedKey{Rule == KeyRule::TrimmedIgnoreCase ? key.trimmed() : key};
    }
    // Most collections hold a few items (a bar's holes, its phase rows): they
    // are searched in order, and only a longer one builds its index: slots of
    // a key's hash and the 1-based position of its item (0: free), by open
    // addressing, at most three quarters full. Neither adding nor finding
    // allocates anything of its own.
    struct Slot {
        quint32 hash = 0;
        quint32 position = 0;
    };
    static constexpr size_t kIndexFrom = 16;

    static quint32 hashOf(const keyed::FoldedKey& k) { return quint32(qHash(k, size_t(0))); }
    size_t home(quint32 hash) const { return hash & (m_slots.size() - 1); }
    size_t next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }

    // The 1-based position of the item under the key; 0 when there is none.
    size_t find(const keyed::FoldedKey& k) const { return find(k, m_slots.empty() ? 0 : hashOf(k)); }
    // The same with the key's hash known (needed only once the index is built).
    size_t find(const keyed::FoldedKey& k, quint32 h) const {
        if (m_slots.empty()) {
            for (size_t i = 0; i < m_items.size(); ++i)
                if (indexKey(m_items[i].key) == k) return i + 1;
            return 0;
        }
        for (size_t i = home(h);; i = next(i)) {
            const Slot& slot = m_slots[i];
            if (slot.position == 0) return 0;
            if (slot.hash == h && indexKey(m_items[slot.position - 1].key) == k) return slot.position;
        }
    }
    T* lookup(const keyed::FoldedKey& k) const {
        const size_t position = find(k);
        return position ? m_items[position - 1].item.get() : nullptr;
    }
    void place(quint32 hash, quint32 position) {
        size_t i = home(hash);
        while (m_slots[i].position != 0)
            i = next(i);
        m_slots[i] = Slot{hash, position};
    }
    // Appends an item whose key is known to be free, hash h.
    T& append(QString key, quint32 h, std::unique_ptr<T> item) {
        T* raw = item.get();
        m_items.push_back(Entry{std::move(key), std::move(item)});
        const size_t n = m_items.size();
        if (m_slots.empty()) {
            if (n >= kIndexFrom) rebuild();
        } else {
            if (n * 4 > m_slots.size() * 3) rebuild();
            place(h, quint32(n));
        }
        return *raw;
    }
    // Indexes every item afresh (the last one is left to the caller when the
    // index exists), with room for as many again. An index that grows keeps
    // the hashes it holds.
    void rebuild() {
        size_t size = 32;
        while (size < m_items.size() * 2)
            size *= 2;
        std::vector<Slot> old(size, Slot{});
        old.swap(m_slots);
        if (old.empty()) {
            for (size_t i = 0; i < m_items.size(); ++i)
                place(hashOf(indexKey(m_items[i].key)), quint32(i + 1));
            return;
        }
        for (const Slot& slot : old)
            if (slot.position != 0) place(slot.hash, slot.position);
    }
    // Takes the item at the position out of the index; the items after it move up one.
    void unindex(quint32 position) {
        size_t hole = home(hashOf(indexKey(m_items[position - 1].key)));
        while (m_slots[hole].position != position)
            hole = next(hole);
        // Later slots of the same run move back when the free slot lies
        // between their home and where they are.
        const size_t mask = m_slots.size() - 1;
        for (size_t j = next(hole); m_slots[j].position != 0; j = next(j)) {
            const size_t want = home(m_slots[j].hash);
            if (((hole - want) & mask) < ((j - want) & mask)) {
                m_slots[hole] = m_slots[j];
                hole = j;
            }
        }
        m_slots[hole] = Slot{};
        for (Slot& slot : m_slots)
            if (slot.position > position) --slot.position;
    }
    T* checkedKey(const QString& key) const {
        T* item = lookup(indexKey(key));
        if (!item) throw CollectionError("Invalid procedure call or argument");
        return item;
    }
    int positionOfKey(const QString& key) const {
        const int p = IndexByKey(key);
        if (p > Count()) throw CollectionError("Invalid procedure call or argument");
        return p;
    }

    std::vector<Entry> m_items;
    std::vector<Slot> m_slots; // empty while the list is short
    qint32 m_nextId = 0;
};
