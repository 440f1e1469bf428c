/*
 * Turns the rows of an order's record set into accessories. Load fixes the accessory type once
 * from the line type through TypeOfLine, then walks the rows from the first, adds an accessory
 * where a new mark begins and fills its fields from that row. Generic field columns are copied
 * through present, so gaps in the order leave the new accessory's own values standing.
 */
#include "detailing/accessory/AccessoryInHouse.h"

#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/entry/InHouseFields.h"
#include "platform/vb/VbVariant.h"

#include <limits>

namespace {

bool present(const RecordSet& set, const QString& field) {
    return set.HasField(field) && !set.Value(field).isNull();
}

} // namespace

// The same numbers 3, 4 and 5 stand in OrderLineTypes of AccessoryProject::Descriptor, so a new
// line type has to be entered in both places.
AccessoryType AccessoryInHouse::TypeOfLine(qint32 lineType) {
    switch (lineType) {
    case 3:
        return AccessoryType::G140_150;
    case 4:
        return AccessoryType::ValleyBeam;
    case 5:
        return AccessoryType::RodazavareCleaderAngles;
    default:
        return AccessoryType::None;
    }
}

void AccessoryInHouse::Load(clsAccessories& accessories, qint32 lineType, RecordSet& marks) {
    if (marks.IsBOF() && marks.IsEOF()) return;
    const AccessoryType lined = TypeOfLine(lineType);
    // None is handed to Add as an absent type, not as a type of its own.
    const std::optional<AccessoryType> type =
        lined == AccessoryType::None ? std::nullopt : std::optional<AccessoryType>(lined);
    QString previous;
    for (marks.MoveFirst(); !marks.IsEOF(); marks.MoveNext()) {
        const QString mark = InHouseFields::text(marks, "Mark");
        // Only the first row of a run of equal marks counts; a row without a
        // mark is not detailed, as the other families' order rows are not.
        if (mark.isEmpty() || mark == previous) continue;
        // Rows without a mark don't reach this line, so A, blank, A makes one accessory, while A,
        // B, A makes three.
        previous = mark;
        clsAccessory& a = accessories.Add({.AccType = type});
        a.setMark(mark);
        a.setQty(InHouseFields::i16(marks, "Qty"));
        a.setNotes_2(InHouseFields::text(marks, "Notes_2"));
        a.setNotes_3(InHouseFields::text(marks, "Notes_3"));
        // The order's columns cover one Boolean, six integer and two text slots.
        if (a.FieldCount_Boolean() > 0 && present(marks, QStringLiteral("Field_Boolean_0")))
            a.setField_Boolean(0, InHouseFields::boolean(marks, "Field_Boolean_0"));
        // Two limits apply: the slots the type has and the columns 0 to 5 of the order.
        for (int slot = 0; slot < a.FieldCount_Integer() && slot <= 5; ++slot) {
            const QString field = QStringLiteral("Field_Integer_%1").arg(slot);
            if (present(marks, field))
                a.setField_Integer(
                    slot, qint32(InHouseFields::number(marks, field, std::numeric_limits<qint32>::min(),
                                                       std::numeric_limits<qint32>::max())));
        }
        for (int slot = 0; slot < a.FieldCount_String() && slot <= 1; ++slot) {
            const QString field = QStringLiteral("Field_String_%1").arg(slot);
            if (present(marks, field)) a.setField_String(slot, marks.Value(field).toString());
        }
    }
}
