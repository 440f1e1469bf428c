#pragma once
// The holes of one Selvac bar, in the order added, each under its ID. IDs are
// compared without regard to letter case as keys; IndexByKey compares exactly.
#include "detailing/selvac/clsSVHole.h"
#include "framework/KeyedCollection.h"
#include "platform/catalogue/SelvacValidatorHoleList.h"

#include <optional>

class clsSVSection;
class clsSaveFile;

class clsSVHoles {
public:
    // The first argument of Add that stands for "no section given".
    static inline const QString ParameterNotPassed = QStringLiteral("[PARAMETER_NOT_PASSED]");

    clsSVHoles() = default;
    clsSVHoles(clsSVHoles&&) noexcept = default;
    clsSVHoles& operator=(clsSVHoles&&) noexcept = default;

    // The values a new hole takes; those not given keep the new hole's.
    struct NewHole {
        std::optional<QString> ID{};
        std::optional<qint32> Position{};
        std::optional<qint16> Datum{};
        std::optional<qint16> LeftOrRight{};
        std::optional<qint32> Dimension{};
        std::optional<qint16> HoleType{};
        std::optional<qint32> DimA{};
        std::optional<qint32> DimB{};
        std::optional<QString> HQFCode{};
    };
    // A new hole at the end. With a section reference (not ParameterNotPassed)
    // it first takes the catalogue's default code for the web; a given HQFCode
    // replaces it. Without an ID it gets NextID("H"). An ID already held is the
    // collection's error (CollectionError), as are catalogue errors.
    clsSVHole& Add(const QString& SecRef, const NewHole& hole);
    clsSVHole& Add(const QString& SecRef);
    clsSVHole& Add(const NewHole& hole) { return Add(ParameterNotPassed, hole); }
    clsSVHole& Add();

    void Remove(int position) { m_holes.Remove(position); }
    void Remove(const QString& key) { m_holes.Remove(key); }
    clsSVHole& Item(int position) const { return const_cast<clsSVHole&>(m_holes.Item(position)); }
    clsSVHole& Item(const QString& key) const { return const_cast<clsSVHole&>(m_holes.Item(key)); }
    qint32 Count() const { return m_holes.Count(); }
    // Empties the list; the ID counter stays.
    void Clear() { m_holes.Clear(); }
    bool ItemAlreadyExists(int position) const { return m_holes.ItemAlreadyExists(position); }
    bool ItemAlreadyExists(const QString& key) const { return m_holes.ItemAlreadyExists(key); }
    // 1-based place of that very hole; Count + 1 when it is not in this list.
    qint32 IndexByItem(const clsSVHole* hole) const;
    // 1-based place of the first hole whose ID equals the text exactly; Count + 1 when none.
    qint32 IndexByKey(const QString& id) const;

    // A new ID: prefix and the counter, stepping over keys in use; the counter
    // then stands one past it.
    QString NextID(const QString& prefix) { return m_holes.NextID(prefix); }
    // Sets the counter to the number after the prefix in id.
    void setNextID(const QString& prefix, const QString& id) { m_holes.SetNextID(prefix, id); }

    clsSVHoles Clone() const;

    KeyedCollection<clsSVHole>& Holes() { return m_holes; }
    const KeyedCollection<clsSVHole>& Holes() const { return m_holes; }
    void setHoles(KeyedCollection<clsSVHole> holes) { m_holes = std::move(holes); }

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

    auto begin() const { return m_holes.begin(); }
    auto end() const { return m_holes.end(); }

private:
    KeyedCollection<clsSVHole> m_holes;
};
