#pragma once
// The accessories of a project as the tests of the layers above the family
// (the main window, the walk) build and read them: through a handle and plain
// values, so that those tests compile without the family's classes. Defined
// in AccessoryTestMarks.cpp.
#include "detailing/accessory/AccessoryTypes.h"
#include "detailing/project/clsPhaseQty.h"

#include <QList>
#include <QString>

class clsAccessory;
class clsProject;

namespace accessorymarks {

// One accessory, under the names it gives its values.
class Mark {
public:
    explicit Mark(clsAccessory& item) : m_item(&item) {}

    QString ID() const;
    AccessoryType AccType() const;
    QString AccTypeName() const;
    void setAccType(AccessoryType type);
    QString mark() const;
    void setMark(const QString& value);
    qint16 Qty() const;
    void setQty(qint16 value);
    QString RevCode() const;
    qint32 FieldCount_Boolean() const;
    qint32 FieldCount_Integer() const;
    qint32 FieldCount_String() const;
    bool Field_Boolean(int slot) const;
    qint32 Field_Integer(int slot) const;
    void setField_Integer(int slot, qint32 value);
    QString Field_String(int slot) const;
    void setField_String(int slot, const QString& value);

    // The quantity rows, in order.
    QList<clsPhaseQty> PhaseQtys() const;

private:
    clsAccessory* m_item;
};

// The accessories of a project, from 1.
class Marks {
public:
    explicit Marks(clsProject& project) : m_project(&project) {}
    int Count() const;
    Mark Item(int position) const;
    // A new accessory at the end, as the collection makes it.
    Mark Add() const;

private:
    clsProject* m_project;
};

Marks accessories(clsProject& project);

} // namespace accessorymarks
