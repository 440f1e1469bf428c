#pragma once
// The Selvac marks of an in-house order line, exchanged with the order
// selection as record sets: one row per hole, a mark's own values repeated on
// each of its rows, a mark without holes on one row with Has_Holes false.
#include "detailing/entry/InHouseFields.h"
#include "platform/recordset/RecordSet.h"

#include <QString>
#include <vector>

class clsSelvacs;

namespace SVInHouse {

// The layout the order system enters a line's Selvac marks in, in its order:
// the span alone, the ends as numbers, the hole sizes as Dim_A and Dim_B.
const std::vector<InHouseFields::OutField>& EntryLayout();

// Adds the set's marks to the list, each with the order line's section
// reference. A new mark begins where the mark or the assembly changes from
// one row to the next, so two marks of one name in different assemblies stay
// apart; each assembly is made with the order's quantity. A field missing, or
// a number the bar cannot hold, is a RecordSetError naming it. A set in the
// handed-back layout reads as well: its names are added under the entered ones.
void Get(clsSelvacs& selvacs, RecordSet& marks, const QString& secRef);

// The list's marks in the handed-back layout (39 fields), sorted by mark and
// assembly, rows of equal marks in list order. A value longer than its field
// is a RecordSetError naming the mark: nothing is cut.
RecordSet Put(const clsSelvacs& selvacs);

} // namespace SVInHouse
