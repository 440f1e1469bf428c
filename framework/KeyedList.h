#pragma once
// A keyed list held through a pointer (made when first written to), with the
// members the model's collections hand on to it: a file that only reads or
// walks such a collection needs neither the list's header nor its code. The
// bodies are in KeyedListFile.h, which each collection's own file includes
// to instantiate the list for its item.
#include "framework/KeyedCollectionFwd.h"

#include <memory>

template <class T, KeyRule Rule = KeyRule::IgnoreCase> class KeyedList {
public:
    KeyedList();
    KeyedList(KeyedList&&) noexcept;
    KeyedList& operator=(KeyedList&&) noexcept;
    ~KeyedList();

    qint32 Count() const;
    // By 1-based position or key; one the list does not hold is a CollectionError.
    T& Item(int position) const;
    T& Item(const QString& key) const;
    bool ItemAlreadyExists(int position) const;
    bool ItemAlreadyExists(const QString& key) const;
    // Appends the item under its key; a key already in use is a CollectionError.
    T& Add(const QString& key, std::unique_ptr<T> item);
    // A free ID: prefix and the counter, stepping over keys in use.
    QString NextID(const QString& prefix);
    // Sets the counter to the number after the prefix in id.
    void setNextID(const QString& prefix, const QString& id);
    void Remove(int position);
    void Remove(const QString& key);
    // Empties the list; the ID counter stays.
    void Clear();

    keyed::Iterator<T> begin() const;
    keyed::Iterator<T> end() const;

    // The list itself (its users include KeyedCollection.h); reading one
    // never written to reads an empty list.
    KeyedCollection<T, Rule>& collection();
    const KeyedCollection<T, Rule>& collection() const;

private:
    std::unique_ptr<KeyedCollection<T, Rule>> m_list; // null while nothing was written
};
