#pragma once
// What the Torvane and eaves-beam hole collections share: holes in the order
// added, each under its ID (keys compared without regard to case, IndexByKey
// exactly), the ID counter and the lookups. The list's own files instantiate
// its KeyedList (KeyedListFile.h).
#include "framework/KeyedList.h"

#include <memory>
#include <optional>
#include <stdexcept>

template <class Hole> class HoleList {
public:
    void Remove(int position) { m_holes.Remove(position); }
    void Remove(const QString& key) { m_holes.Remove(key); }
    Hole& Item(int position) const { return m_holes.Item(position); }
    Hole& Item(const QString& key) const { return m_holes.Item(key); }
    qint32 Count() const { return m_holes.Count(); }
    bool ItemAlreadyExists(int position) const { return m_holes.ItemAlreadyExists(position); }
    bool ItemAlreadyExists(const QString& key) const { return m_holes.ItemAlreadyExists(key); }
    // 1-based place of the first hole whose ID equals the text exactly; Count + 1 when none.
    qint32 IndexByKey(const QString& id) const {
        qint32 n = 1;
        for (const Hole& h : m_holes) {
            if (h.ID() == id) return n;
            ++n;
        }
        return Count() + 1;
    }

    // A free ID: prefix and the counter, stepping over keys in use.
    QString NextID(const QString& prefix) { return m_holes.NextID(prefix); }
    // Sets the counter to the number after the prefix in id (vb::Error when there is none).
    void setNextID(const QString& prefix, const QString& id) {
        try {
            m_holes.setNextID(prefix, id);
        } catch (const std::invalid_argument&) {
            keyed::throwTypeMismatch();
        }
    }

    // The form IDs are compared in: two IDs name the same hole when these are equal.
    static QString keyOf(const QString& key) { return key.toCaseFolded(); }

    KeyedCollection<Hole>& Holes() { return m_holes.collection(); }
    const KeyedCollection<Hole>& Holes() const { return m_holes.collection(); }
    auto begin() const { return m_holes.begin(); }
    auto end() const { return m_holes.end(); }

protected:
    // A new hole under the given ID, or NextID("H") without one.
    std::unique_ptr<Hole> newHole(const std::optional<QString>& id) {
        auto hole = std::make_unique<Hole>();
        hole->setID(id ? *id : NextID(QStringLiteral("H")));
        return hole;
    }
    Hole& append(std::unique_ptr<Hole> hole) {
        const QString key = hole->ID();
        return m_holes.Add(key, std::move(hole));
    }

    KeyedList<Hole> m_holes;
};
