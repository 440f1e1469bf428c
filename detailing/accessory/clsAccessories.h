#pragma once
// The project's accessories of all 32 types in the order added, each under
// its ID ("AC" and a number). Marks are unique within a type, not across
// types, so lookups by mark, ID and rank take the type. It saves and opens
// the "Accessories" section of the project file, passes phase changes to
// every accessory and adds up weights.
#include "detailing/accessory/AccessoryTypes.h"
#include "detailing/model/MarkFamilyList.h"

#include <memory>
#include <optional>

class clsAccessory;
class clsSaveFile;

extern template class MarkFamilyList<clsAccessory>;

class clsAccessories : public MarkFamilyList<clsAccessory> {
public:
    clsAccessories();
    clsAccessories(clsAccessories&&) noexcept;
    clsAccessories& operator=(clsAccessories&&) noexcept;
    ~clsAccessories();

    // Whether the text is one of the 32 type names (exactly, case counts).
    static bool Valid_AccType(const QString& accType);

    // The values Add gives a new accessory (clsAccessoriesNewAccessory.h).
    struct NewAccessory;
    // A new accessory at the end under its ID (NextID("AC") when none is given
    // or it is null), with a zero row per phase of the project and the values
    // given; a type given writes its slots and defaults. A quantity that is no
    // number is 0. An ID already held is a CollectionError and nothing is kept.
    clsAccessory& Add(NewAccessory values);
    clsAccessory& Add();

    // 1-based place of the first accessory of the type with that ID or mark
    // (exact texts); 0 when none.
    qint32 IndexByID(const QString& id, AccessoryType type) const;
    qint32 IndexByMark(const QString& mark, AccessoryType type) const;
    // Place of the n-th accessory (from 1) of the type; 0 when there are fewer.
    qint32 AccType_Item(qint32 n, AccessoryType type) const;
    qint32 AccType_Count(AccessoryType type) const;

    // The keyed list itself: its users include framework/KeyedCollection.h.
    Marks& Accessories();
    const Marks& Accessories() const;
    void setAccessories(Marks marks);

    std::unique_ptr<clsAccessories> Clone() const;

    // Adds the accessories of the section. One whose type is none of the 32,
    // or that holds a value that cannot be read, is kept as its stored keys
    // (written back by SaveFile) and named in one message; the rest are read.
    // A count that cannot be read makes the section unreadable (vb::Error).
    void OpenFile(clsSaveFile& store, const QString& section);

    // String slot fieldNo (from 0) of the first accessory of that mark and
    // type; empty for a slot it does not have.
    std::optional<QString> ItemField_String(const QString& mark, const QString& accType, int fieldNo) const;

    // Whether a file that names this version of the program as its writer
    // keeps an angle strut system's fourth integer in its fifth key.
    static bool AngleStrutOldLayout(const QString& version);
};
