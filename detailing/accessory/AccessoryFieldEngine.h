#pragma once
// What a field of an accessory type is and what it holds, answered from the
// type table: the entry window's grid and details panel ask it for a field's
// kind, slot, caption and width sample, and read and write a field of a
// project accessory by its place in the collection. Fields are numbered from 0.
#include "detailing/accessory/AccessoryTypes.h"
#include "platform/vb/VbVariantFwd.h"

#include <QString>

class clsAccessories;
class clsAccessory;

class AccessoryFieldEngine {
public:
    // Number of fields of the type; 0 for one without fields and for None.
    static qint32 FieldCount(AccessoryType type);
    // Kind code of field n (11 Boolean, 2 Integer, 8 String); 0 when the type has no field n.
    static qint16 FieldType(AccessoryType type, int n);
    // Slot of field n in the array of its kind; 0 also when there is no field n,
    // so ask FieldType first.
    static qint16 FieldElement(AccessoryType type, int n);
    // Caption of field n's grid column; empty when there is no field n.
    static QString FieldDescription_Grid(AccessoryType type, int n);
    // Width sample of field n; empty when there is no field n. A sleeve
    // reference's sample is its section list's longest sleeve reference.
    static QString FieldWidth(AccessoryType type, int n);

    // Field n of the accessory at the 1-based position, read as the type's
    // field (the accessory's own type is not looked at): a Boolean, a 32-bit
    // integer or a text; empty when the type has no field n. A position that
    // holds no accessory is a CollectionError.
    static vb::Variant FieldValue(const clsAccessories& accessories, AccessoryType type, int n,
                                  qint32 position);
    // Writes it: a Boolean converted, an integer made numeric (0 for no number)
    // and held to 16 bits, a text converted. A position outside the collection
    // or no field n writes nothing; a value that does not convert is a
    // vb::Error and leaves the slot as it was.
    static void setFieldValue(clsAccessories& accessories, AccessoryType type, int n, qint32 position,
                              const vb::Variant& value);
    // The same on one accessory.
    static vb::Variant FieldValue(const clsAccessory& accessory, AccessoryType type, int n);
    static void setFieldValue(clsAccessory& accessory, AccessoryType type, int n, const vb::Variant& value);
};
