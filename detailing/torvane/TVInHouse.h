#pragma once
// The Torvane marks of an in-house order line, exchanged with the order
// selection as record sets: one row per hole, a mark's own values repeated on
// each of its rows, a mark without holes on one row with Has_Holes false.
#include "platform/recordset/RecordSet.h"

#include <QString>

class clsTorvanes;

namespace TVInHouse {

// Adds the set's marks to the list, each with the order line's section
// reference. A new mark begins where the mark changes from one row to the
// next; its quantity, span 1-2 and notes come from its first row. Hole rows
// before the first mark have no bar and are skipped. A field missing, or a
// number the bar cannot hold, is a RecordSetError naming it.
void Get(clsTorvanes& torvanes, RecordSet& marks, const QString& secRef);

// The list's marks in the handed-back layout (16 fields), sorted by mark,
// rows of equal marks in list order. A value longer than its field is a
// RecordSetError naming the mark: nothing is cut.
RecordSet Put(const clsTorvanes& torvanes);

} // namespace TVInHouse
