/*
 * Passes calls on to a KeyedCollection that is made the first time a non-const member needs it.
 * Const members reach the const collection(), which lends a shared empty list while there is none,
 * so reading leaves the pointer null.
 */
#pragma once
// The bodies of KeyedList, for the files of the collections built on it,
// which instantiate it for their item ("template class KeyedList<Item>;").
#include "framework/KeyedCollection.h"
#include "framework/KeyedList.h"

template <class T, KeyRule Rule> KeyedList<T, Rule>::KeyedList() = default;
template <class T, KeyRule Rule> KeyedList<T, Rule>::KeyedList(KeyedList&&) noexcept = default;
template <class T, KeyRule Rule>
KeyedList<T, Rule>& KeyedList<T, Rule>::operator=(KeyedList&&) noexcept = default;
// Defaulted here, not in KeyedList.h, because deleting the list needs KeyedCollection's full
// definition.
template <class T, KeyRule Rule> KeyedList<T, Rule>::~KeyedList() = default;

template <class T, KeyRule Rule> KeyedCollection<T, Rule>& KeyedList<T, Rule>::collection() {
    if (!m_list) m_list = std::make_unique<KeyedCollection<T, Rule>>();
    return *m_list;
}
template <class T, KeyRule Rule> const KeyedCollection<T, Rule>& KeyedList<T, Rule>::collection() const {
    // One empty list per item type and rule; begin() and end() both come from it, so they compare
    // equal.
    static const KeyedCollection<T, Rule> none;
    return m_list ? *m_list : none;
}

template <class T, KeyRule Rule> qint32 KeyedList<T, Rule>::Count() const {
    return m_list ? m_list->Count() : 0;
}
template <class T, KeyRule Rule> T& KeyedList<T, Rule>::Item(int position) const {
    // The cast never exposes the shared empty list: it holds no item, so Item throws first.
    return const_cast<T&>(collection().Item(position));
}
template <class T, KeyRule Rule> T& KeyedList<T, Rule>::Item(const QString& key) const {
    return const_cast<T&>(collection().Item(key));
}
template <class T, KeyRule Rule> bool KeyedList<T, Rule>::ItemAlreadyExists(int position) const {
    return collection().ItemAlreadyExists(position);
}
template <class T, KeyRule Rule> bool KeyedList<T, Rule>::ItemAlreadyExists(const QString& key) const {
    return collection().ItemAlreadyExists(key);
}
template <class T, KeyRule Rule> T& KeyedList<T, Rule>::Add(const QString& key, std::unique_ptr<T> item) {
    return collection().Add(key, std::move(item));
}
template <class T, KeyRule Rule> QString KeyedList<T, Rule>::NextID(const QString& prefix) {
    // Makes the list even before any item is added, since the counter lives there: a first
    // NextID("H") gives "H0" and leaves 1.
    return collection().NextID(prefix);
}
template <class T, KeyRule Rule>
void KeyedList<T, Rule>::setNextID(const QString& prefix, const QString& id) {
    // With prefix "H", "H12" sets the counter to 12, so NextID tries "H12" first.
    collection().SetNextID(prefix, id);
}
template <class T, KeyRule Rule> void KeyedList<T, Rule>::Remove(int position) {
    collection().Remove(position);
}
template <class T, KeyRule Rule> void KeyedList<T, Rule>::Remove(const QString& key) {
    collection().Remove(key);
}
template <class T, KeyRule Rule> void KeyedList<T, Rule>::Clear() {
    if (m_list) m_list->Clear();
}
template <class T, KeyRule Rule> keyed::Iterator<T> KeyedList<T, Rule>::begin() const {
    return collection().begin();
}
template <class T, KeyRule Rule> keyed::Iterator<T> KeyedList<T, Rule>::end() const {
    return collection().end();
}
