#pragma once
// The accessories of a project as the tests of the layers above the family
// (the main window, the walk) build and read them: through a handle and plain
// values, so that those tests compile without the family's classes. Defined
// in AccessoryTestMarks.cpp.
#include "detailing/accessory/AccessoryTypes.h"
#include "MarkHandles.h"

class clsAccessories;
class clsAccessory;

namespace accessorymarks {

// One accessory, under the names it gives its values.
class Mark : public testmarks::MarkHandle<clsAccessory> {
public:
    using MarkHandle::MarkHandle;

    AccessoryType AccType() const;
    QString AccTypeName() const;
    void setAccType(AccessoryType type) const;
    qint32 FieldCount_Boolean() const;
    qint32 FieldCount_Integer() const;
    qint32 FieldCount_String() const;
    bool Field_Boolean(int slot) const;
    qint32 Field_Integer(int slot) const;
    void setField_Integer(int slot, qint32 value) const;
    QString Field_String(int slot) const;
    void setField_String(int slot, const QString& value) const;
};

// The accessories of a project, from 1.
using Marks = testmarks::MarkList<Mark, clsAccessories>;

Marks accessories(clsProject& project);

} // namespace accessorymarks
