#pragma once
// One accessory mark of a project: a part of one of the 32 accessory types
// with its mark, quantity (by phase), revision and extraction stamps, two
// notes, and three arrays of typed slots (Boolean, integer, text) whose
// lengths are always its type's slot counts and whose meaning the type's
// fields give. Its weight, lengths and part reference are worked out on demand.
#include "detailing/accessory/AccessoryTypes.h"
#include "detailing/model/MarkStamps.h"

#include <memory>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class clsSaveFile;

class clsAccessory : public MarkStamps {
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
    QList<bool> m_booleans;
    QList<qint32> m_integers;
    QList<QString> m_strings;
    // Slots a later version gave this type beyond the ones it has here, as
    // the file holds them (Boolean, integer, string): written back after
    // this type's own, so that version reads them again.
    QStringList m_laterSlots[3];
};
