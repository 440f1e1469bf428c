#pragma once
// What a class needs to hold a keyed list through a pointer and hand out its
// enumeration, without the list's own header (KeyedCollection.h): the key
// rule, the list's declaration, and the entries and iterator it is walked by.
#include <memory>
#include <QString>

// How a collection compares keys.
enum class KeyRule { IgnoreCase, TrimmedIgnoreCase };

template <class T, KeyRule Rule = KeyRule::IgnoreCase> class KeyedCollection;

namespace keyed {
struct FoldedKey;

// Throws the old runtime's Type mismatch (vb::Error): what the models raise
// for an ID that holds no number after its prefix.
[[noreturn]] void throwTypeMismatch();

// An item of a collection under its key, as it was given.
template <class T> struct Entry {
    QString key;
    std::unique_ptr<T> item;
};

// Enumeration in list order, by reference to the items.
template <class T> class Iterator {
public:
    Iterator() = default;
    explicit Iterator(const Entry<T>* at) : m_at(at) {}
    T& operator*() const { return *m_at->item; }
    T* operator->() const { return m_at->item.get(); }
    Iterator& operator++() {
        ++m_at;
        return *this;
    }
    bool operator==(const Iterator& o) const { return m_at == o.m_at; }
    bool operator!=(const Iterator& o) const { return m_at != o.m_at; }

private:
    const Entry<T>* m_at = nullptr;
};
} // namespace keyed
