// The handle of AccessoryTestMarks.h on the family's accessories.
#include "AccessoryTestMarks.h"

#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "MarkHandlesImpl.h"

// The macro is given the handle type, the collection class and the function that finds the
// collection in a project.
TESTMARKS_LIST(accessorymarks::Mark, clsAccessories, AccessoryProject::accessories)

namespace accessorymarks {

// Like the methods below, this passes the call on to the accessory behind the handle, so it reads
// the present value.
AccessoryType Mark::AccType() const {
    return m_mark->AccType();
}
QString Mark::AccTypeName() const {
    return m_mark->AccTypeName();
}
// The method is const because the handle itself stays the same; the accessory behind it does
// change.
void Mark::setAccType(AccessoryType type) const {
    m_mark->setAccType(type);
}
qint32 Mark::FieldCount_Boolean() const {
    return m_mark->FieldCount_Boolean();
}
qint32 Mark::FieldCount_Integer() const {
    return m_mark->FieldCount_Integer();
}
qint32 Mark::FieldCount_String() const {
    return m_mark->FieldCount_String();
}
// The slot goes through unaltered: it is not the field number that accessorytest::setField
// translates.
bool Mark::Field_Boolean(int slot) const {
    return m_mark->Field_Boolean(slot);
}
qint32 Mark::Field_Integer(int slot) const {
    return m_mark->Field_Integer(slot);
}
void Mark::setField_Integer(int slot, qint32 value) const {
    m_mark->setField_Integer(slot, value);
}
QString Mark::Field_String(int slot) const {
    return m_mark->Field_String(slot);
}
void Mark::setField_String(int slot, const QString& value) const {
    m_mark->setField_String(slot, value);
}

Marks accessories(clsProject& project) {
    return Marks(project);
}

} // namespace accessorymarks

TESTMARKS_MARK(clsAccessory)
