#pragma once
// The holes of one Torvane bar, in the order added, each under its ID. IDs are
// compared without regard to letter case as keys; IndexByKey compares exactly.
#include "detailing/model/HoleList.h"
#include "detailing/model/StoredKeys.h"
#include "detailing/torvane/clsTVHole.h"

#include <optional>
#include <vector>

class clsSaveFile;

// The values a new hole takes (clsTVHoles::NewHole); those not given keep the
// new hole's. Apart from the list so that the hole generators can name it.
struct TVNewHole {
    std::optional<QString> ID{};
    std::optional<qint16> Datum{};
    std::optional<qint16> LeftOrRight{};
    std::optional<qint32> Dimension{};
    std::optional<qint16> HoleType{};
};

class clsTVHoles : public HoleList<clsTVHole> {
public:
    clsTVHoles() = default;
    clsTVHoles(clsTVHoles&&) noexcept = default;
    clsTVHoles& operator=(clsTVHoles&&) noexcept = default;

    using NewHole = TVNewHole;
    // A new hole at the end; without an ID it gets NextID("H"). An ID already
    // held is a CollectionError and nothing is added.
    clsTVHole& Add(const NewHole& hole);
    clsTVHole& Add();

    // Empties the list, holes kept unread included; the ID counter stays.
    void Clear() {
        m_holes.Clear();
        m_unread.clear();
    }

    clsTVHoles Clone() const;

    // The position of a datum from the left end of the bar's segments; 0 for
    // an unknown datum code.
    static qint64 DatumPosition(qint16 datum, qint32 LOH, qint32 span12, qint32 span23, qint32 span34,
                                qint32 ROH);

    // prefix & "Count", then each hole under prefix & n & "_", then the holes
    // kept unread.
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads the holes back. A hole whose type the catalogue lacks is kept as
    // its stored keys (written back by SaveFile) and reported in error; a
    // blank ID is skipped. A count that is no number or an ID stored twice is
    // a vb::Error.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                  const QString& mark, QString& error);
    // The line that tells of a hole whose type the catalogue lacks; its
    // dimension as the file gives it, the side's code before the distance.
    static QString HoleNotRecognised(const QString& mark, const QString& datum, const QString& dimension,
                                     const QString& type);
    qint32 UnreadCount() const { return qint32(m_unread.size()); }
    // Whether the store holds, under prefix & n & "_", the very keys of the
    // hole kept unread that SaveFile writes at position n: they then stay
    // where they stand in the file.
    bool UnreadStoredAt(const clsSaveFile& store, const QString& section, const QString& prefix,
                        qint32 n) const;

private:
    std::vector<StoredKeys> m_unread;
};
