#pragma once
// Reading and writing the record sets of the in-house order exchange, shared
// by the entry windows: a number read from its field only when it fits the
// value it goes to, texts and flags with a null read as empty or false, and
// the handed-back set made from its layout, where a value that does not fit
// its field names the mark instead of being cut.
#include "detailing/model/BarSpan.h"
#include "platform/recordset/RecordSet.h"

#include <initializer_list>
#include <optional>
#include <QList>
#include <QString>
#include <QVariant>

namespace InHouseFields {

// The fields a set lacks are optional: they read as 0, empty or false; but
// for a mark's quantity and span ("Qty", "Span", "Datum_1t2").
// A whole number from low to high (from 0 for quantities and spans), checked
// as the text stored; null reads 0, but for a quantity or span. Anything else
// is a RecordSetError naming the field and the row's mark.
qint64 number(const RecordSet& set, const QString& field, qint64 low, qint64 high);
qint16 i16(const RecordSet& set, const char* field);
qint32 i32(const RecordSet& set, const char* field);
QString text(const RecordSet& set, const char* field);
// Null reads false.
bool boolean(const RecordSet& set, const char* field, bool mayBeAbsent = false);

// The lengths and options of a bar, read from the order's layout (its span
// alone, "Span") or from a set this program handed back (the five lengths,
// the overhang and the options), so that a line handed back and opened
// again loads the bars it was left with. A field the set lacks leaves the
// bar's starting value.
struct BarSpanValues {
    qint32 span = 0;
    std::optional<qint32> leftOverhang, span2to3, span3to4, rightOverhang;
    std::optional<qint16> overhang;
    std::optional<bool> fireSlots, cleatHoles, sleeveHoles;

    static BarSpanValues read(const RecordSet& set);
    // Spans 2-3 and 3-4 make the bar double or triple span; sleeve holes come
    // back at both ends (the handed-back flag does not say which).
    void applyTo(BarSpan& bar) const;
};

struct OutField {
    const char* name;
    int type;
    int size;
};

// A set with the fields in order ("Mark" the only one that may not be null),
// keyset cursor, optimistic lock and the sort, made before any row is added.
RecordSet Layout(std::initializer_list<OutField> fields, const QString& sort);
RecordSet Layout(const OutField* fields, qsizetype count, const QString& sort);

// Adds a row with the values in field order from the first field; a value
// that does not fit is a RecordSetError saying the mark cannot be handed back.
void AddRow(RecordSet& set, const QString& mark, const QList<QVariant>& values);

} // namespace InHouseFields
