#pragma once
// The holes of one eaves beam, in the order added, each under its ID. IDs are
// compared without regard to letter case as keys; IndexByKey compares exactly.
#include "detailing/model/clsEBHole.h"
#include "framework/KeyedCollection.h"

#include <optional>

class clsSaveFile;

class clsEBHoles {
public:
    clsEBHoles() = default;
    clsEBHoles(clsEBHoles&&) noexcept = default;
    clsEBHoles& operator=(clsEBHoles&&) noexcept = default;

    struct NewHole {
        std::optional<QString> ID{};
        std::optional<qint16> Datum{};
        std::optional<qint16> LeftOrRight{};
        std::optional<qint32> Dimension{};
        std::optional<qint16> HoleDiam{};
    };
    // A new hole at the end; without an ID it gets NextID("H"). An ID already
    // held is a CollectionError and nothing is added.
    clsEBHole& Add(const NewHole& hole);
    clsEBHole& Add();

    void Remove(int position) { m_holes.Remove(position); }
    void Remove(const QString& key) { m_holes.Remove(foldKey(key)); }
    clsEBHole& Item(int position) const { return const_cast<clsEBHole&>(m_holes.Item(position)); }
    clsEBHole& Item(const QString& key) const { return const_cast<clsEBHole&>(m_holes.Item(foldKey(key))); }
    qint32 Count() const { return m_holes.Count(); }
    void Clear() { m_holes.Clear(); }
    bool ItemAlreadyExists(int position) const { return m_holes.ItemAlreadyExists(position); }
    bool ItemAlreadyExists(const QString& key) const { return m_holes.ItemAlreadyExists(foldKey(key)); }
    // 1-based place of the first hole whose ID equals the text exactly; Count + 1 when none.
    qint32 IndexByKey(const QString& id) const;

    QString NextID(const QString& prefix) {
        const QString folded = foldKey(prefix);
        return prefix + m_holes.NextID(folded).mid(folded.size());
    }
    void setNextID(const QString& prefix, const QString& id);

    clsEBHoles Clone() const;

    // prefix & "Count", then each hole under prefix & n & "_".
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads the holes back; a blank ID is skipped. A count that is no number
    // or an ID stored twice is a vb::Error.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                  const QString& mark);

    KeyedCollection<clsEBHole>& Holes() { return m_holes; }
    const KeyedCollection<clsEBHole>& Holes() const { return m_holes; }
    auto begin() const { return m_holes.begin(); }
    auto end() const { return m_holes.end(); }

    static QString foldKey(const QString& key) { return key.toUpper(); }

private:
    KeyedCollection<clsEBHole> m_holes;
};
