// The handle of AccessoryTestMarks.h on the family's accessories.
#include "AccessoryTestMarks.h"

#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/project/clsPhaseQtys.h"

namespace accessorymarks {

QString Mark::ID() const {
    return m_item->ID();
}
AccessoryType Mark::AccType() const {
    return m_item->AccType();
}
QString Mark::AccTypeName() const {
    return m_item->AccTypeName();
}
void Mark::setAccType(AccessoryType type) {
    m_item->setAccType(type);
}
QString Mark::mark() const {
    return m_item->mark();
}
void Mark::setMark(const QString& value) {
    m_item->setMark(value);
}
qint16 Mark::Qty() const {
    return m_item->Qty();
}
void Mark::setQty(qint16 value) {
    m_item->setQty(value);
}
QString Mark::RevCode() const {
    return m_item->RevCode();
}
qint32 Mark::FieldCount_Boolean() const {
    return m_item->FieldCount_Boolean();
}
qint32 Mark::FieldCount_Integer() const {
    return m_item->FieldCount_Integer();
}
qint32 Mark::FieldCount_String() const {
    return m_item->FieldCount_String();
}
bool Mark::Field_Boolean(int slot) const {
    return m_item->Field_Boolean(slot);
}
qint32 Mark::Field_Integer(int slot) const {
    return m_item->Field_Integer(slot);
}
void Mark::setField_Integer(int slot, qint32 value) {
    m_item->setField_Integer(slot, value);
}
QString Mark::Field_String(int slot) const {
    return m_item->Field_String(slot);
}
void Mark::setField_String(int slot, const QString& value) {
    m_item->setField_String(slot, value);
}

QList<clsPhaseQty> Mark::PhaseQtys() const {
    QList<clsPhaseQty> out;
    for (const clsPhaseQty& row : m_item->PhaseQtys())
        out << row;
    return out;
}

int Marks::Count() const {
    return AccessoryProject::accessories(*m_project).Count();
}

Mark Marks::Item(int position) const {
    return Mark(AccessoryProject::accessories(*m_project).Item(position));
}

Mark Marks::Add() const {
    return Mark(AccessoryProject::accessories(*m_project).Add());
}

Marks accessories(clsProject& project) {
    return Marks(project);
}

} // namespace accessorymarks
