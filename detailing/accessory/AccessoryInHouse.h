#pragma once
// The accessories of an in-house order line: the line's marks read from the
// order's record set into the project's accessories. The line's type names
// the accessory type (3 "G140/150", 4 "Valley Beam", 5 "Rodazavare Cleader
// Angles"); a run of rows with the same mark makes one accessory, and a row
// without a mark none.
#include "detailing/accessory/AccessoryTypes.h"
#include "platform/recordset/RecordSet.h"

class clsAccessories;

class AccessoryInHouse {
public:
    // The accessory type of an order line's type; None for a type that names none.
    static AccessoryType TypeOfLine(qint32 lineType);
    // Adds one accessory per mark, in row order. A column is written only into
    // a slot the accessory's type has; a null or missing column leaves the
    // type's default. A value that is no whole number is a RecordSetError
    // naming the field and the mark.
    static void Load(clsAccessories& accessories, qint32 lineType, RecordSet& marks);
};
