#pragma once
// The holes of one eaves beam, in the order added, each under its ID. IDs are
// compared without regard to letter case as keys; IndexByKey compares exactly.
#include "detailing/eavesbeam/clsEBHole.h"
#include "detailing/model/HoleList.h"

#include <optional>

class clsSaveFile;

class clsEBHoles : public HoleList<clsEBHole> {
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

    // Empties the list; the ID counter stays.
    void Clear() { m_holes.Clear(); }

    clsEBHoles Clone() const;

    // prefix & "Count", then each hole under prefix & n & "_".
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads the holes back; a blank ID is skipped. A count that is no number
    // or an ID stored twice is a vb::Error.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                  const QString& mark);
};
