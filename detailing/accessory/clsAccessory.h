#pragma once
// One accessory mark of a project: a part of one of the 32 accessory types
// with its mark, quantity (by phase), revision and extraction stamps, two
// notes, and three arrays of typed slots (Boolean, integer, text) whose
// lengths are always its type's slot counts and whose meaning the type's
// fields give. Its weight, lengths and part reference are worked out on demand.
#include "detailing/accessory/AccessoryTypes.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/PhaseFollower.h"

#include <memory>
#include <QDateTime>
#include <QList>
#include <QString>

class clsSaveFile;

class clsAccessory : public PhaseFollower {
public:
    // No type, no slots, no quantity rows, zero dates.
    clsAccessory();
    ~clsAccessory() override;
    clsAccessory(const clsAccessory&) = delete;
    clsAccessory& operator=(const clsAccessory&) = delete;

    AccessoryType AccType() const { return m_type; }
    // The type's exact name; empty for no type.
    QString AccTypeName() const { return AccessoryTypes::Name(m_type); }
    // Resizes the slot arrays to the type's counts, keeping the slots that
    // remain, then writes the type's defaults over them, also when the type
    // is the one held. A sleeve takes the first enabled section of its list
    // in the section catalogue that has a sleeve reference.
    void setAccType(AccessoryType type);

    // Only the first ID sticks.
    const QString& ID() const { return m_ID; }
    void setID(const QString& value);
    const QString& mark() const { return m_mark; }
    void setMark(const QString& value) { m_mark = value; }
    qint16 Qty() const { return m_Qty; }
    void setQty(qint16 value) { m_Qty = value; }
    const QString& RevCode() const { return m_RevCode; }
    void setRevCode(const QString& value) { m_RevCode = value; }
    const QDateTime& revised() const { return m_revised; }
    void setRevised(const QDateTime& value) { m_revised = value; }
    const QString& ExtCode() const { return m_ExtCode; }
    void setExtCode(const QString& value) { m_ExtCode = value; }
    const QDateTime& extracted() const { return m_extracted; }
    void setExtracted(const QDateTime& value) { m_extracted = value; }
    const QString& Notes_2() const { return m_Notes_2; }
    void setNotes_2(const QString& value) { m_Notes_2 = value; }
    const QString& Notes_3() const { return m_Notes_3; }
    void setNotes_3(const QString& value) { m_Notes_3 = value; }

    clsPhaseQtys& PhaseQtys() { return m_PhaseQtys; }
    const clsPhaseQtys& PhaseQtys() const { return m_PhaseQtys; }
    void setPhaseQtys(clsPhaseQtys rows) { m_PhaseQtys = std::move(rows); }
    // The quantity of that phase; with extract, its rows revised since their
    // last export are stamped as exported now.
    qint32 QtyByPhase(const QString& ref, bool extract) { return m_PhaseQtys.QtyByPhase(ref, extract); }

    // Slots by index from 0. An index outside the array is a vb::Error
    // (subscript out of range) and changes nothing.
    bool Field_Boolean(int slot) const;
    void setField_Boolean(int slot, bool value);
    qint32 Field_Integer(int slot) const;
    void setField_Integer(int slot, qint32 value);
    QString Field_String(int slot) const;
    void setField_String(int slot, const QString& value);
    qint32 FieldCount_Boolean() const { return qint32(m_booleans.size()); }
    qint32 FieldCount_Integer() const { return qint32(m_integers.size()); }
    qint32 FieldCount_String() const { return qint32(m_strings.size()); }
    qint32 FieldTypeCount_Boolean() const { return AccessoryTypes::Info(m_type).booleans; }
    qint32 FieldTypeCount_Integer() const { return AccessoryTypes::Info(m_type).integers; }
    qint32 FieldTypeCount_String() const { return AccessoryTypes::Info(m_type).strings; }

    // Field n (from 0) of the accessory's type, read from its slot; 0, empty
    // or false when the type has no such field of that kind.
    qint32 IntegerField(int n) const;
    QString StringField(int n) const;
    bool BooleanField(int n) const;

    // Unit weight in kg, lengths in mm (-1: none applies), part reference.
    double Weight() const;
    qint32 Length() const;
    qint32 Length2() const;
    QString SecRef() const;

    // PhaseFollower: the rows follow the phase list, the accessory's own
    // quantity and stamps with them.
    void PhaseDelete(const QString& oldRef) override;
    void PhaseAdd(const QString& newRef) override;
    void PhaseUpdate(const QString& oldRef, const QString& newRef) override;

    // A deep copy, ID included.
    std::unique_ptr<clsAccessory> Clone() const;

    // Its keys under prefix ("3_"), in the file's order.
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads itself back, its type already set from prefix & "AccType". In the
    // layout files of 0.3.33 and before kept, an angle strut system's fifth
    // integer key holds what is now its fourth slot. A value that cannot be
    // read is a vb::Error naming the key.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                  bool angleStrutOldLayout);

private:
    AccessoryType m_type = AccessoryType::None;
    QString m_ID;
    bool m_IDSet = false;
    QString m_mark;
    qint16 m_Qty = 0;
    QString m_RevCode;
    QDateTime m_revised;
    QString m_ExtCode;
    QDateTime m_extracted;
    QString m_Notes_2;
    QString m_Notes_3;
    clsPhaseQtys m_PhaseQtys;
    QList<bool> m_booleans;
    QList<qint32> m_integers;
    QList<QString> m_strings;
};
