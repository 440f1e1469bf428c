/*
 * Reads bar values out of an order's record set and builds the set that is handed back. Integers
 * go through number(), which checks presence, null and range before i16 or i32 narrows the result.
 * BarSpanValues reads all its fields first and is applied separately, so a refused value throws
 * before the bar is touched. For the way back, Layout makes the empty set and AddRow fills it one
 * row at a time.
 */
#include "detailing/entry/InHouseFields.h"

#include <limits>
#include <QStringList>

namespace InHouseFields {

namespace {

// Quantities and spans have no sign: a negative one is refused where it is read.
bool unsigned_(const QString& field) {
    // The overhangs Datum_LOH and Datum_ROH are not listed, so they may be negative.
    static const QStringList kNoSign = {QStringLiteral("Qty"),       QStringLiteral("AssemblyQty"),
                                        QStringLiteral("Span"),      QStringLiteral("Datum_1t2"),
                                        QStringLiteral("Datum_2t3"), QStringLiteral("Datum_3t4")};
    return kNoSign.contains(field);
}

// A mark's quantity and span are never left to chance: a row without them is
// refused as one with text in them is, not read as none.
bool required(const QString& field) {
    // AssemblyQty, Datum_2t3 and Datum_3t4 are not listed: absent or null, they read as 0.
    static const QStringList kRequired = {QStringLiteral("Qty"), QStringLiteral("Span"),
                                          QStringLiteral("Datum_1t2")};
    return kRequired.contains(field);
}

} // namespace

qint64 number(const RecordSet& set, const QString& field, qint64 low, qint64 high) {
    // Raises the floor before refuse can use it, so the message shows the true range. For Qty read
    // by i16, -32768 becomes 0 and "-5" is refused as not from 0 to 32767.
    if (unsigned_(field)) low = qMax<qint64>(low, 0);
    // Only builds the error; the caller throws it. The mark is read through text(), which gives an
    // empty text when there is no Mark field, so reporting does not fail on that.
    const auto refuse = [&](const QString& given) {
        return RecordSetError(QStringLiteral("%1 of mark \"%2\" is not a whole number from %3 to %4: \"%5\".")
                                  .arg(field, text(set, "Mark"))
                                  .arg(low)
                                  .arg(high)
                                  .arg(given));
    };
    if (!set.HasField(field)) {
        if (required(field)) throw refuse(QString());
        return 0;
    }
    const QVariant value = set.Value(field);
    if (value.isNull()) {
        if (required(field)) throw refuse(QString());
        return 0;
    }
    // Checked as the text stored, before any conversion: "four" is not 0, and
    // 99999999999 is not what is left of it in 32 bits.
    const QString stored = value.toString().trimmed();
    // Stays false for text that is not a whole number, such as "12.5". An empty text is not null,
    // so it is refused too, even in an optional field.
    bool ok = false;
    const qint64 n = stored.toLongLong(&ok);
    if (!ok || n < low || n > high) throw refuse(value.toString());
    return n;
}

// The cast loses nothing, because number() has already held the value to the range of the type.
qint16 i16(const RecordSet& set, const char* field) {
    return qint16(number(set, QString::fromLatin1(field), std::numeric_limits<qint16>::min(),
                         std::numeric_limits<qint16>::max()));
}

qint32 i32(const RecordSet& set, const char* field) {
    return qint32(number(set, QString::fromLatin1(field), std::numeric_limits<qint32>::min(),
                         std::numeric_limits<qint32>::max()));
}

QString text(const RecordSet& set, const char* field) {
    const QString name = QString::fromLatin1(field);
    return set.HasField(name) ? set.Value(name).toString() : QString();
}

bool boolean(const RecordSet& set, const char* field, bool) {
    if (!set.HasField(QString::fromLatin1(field))) return false;
    const QVariant value = set.Value(QString::fromLatin1(field));
    return !value.isNull() && value.toBool();
}

namespace {
// Keeps an absent field apart from a null one. Absent gives no value, and applyTo leaves the bar
// alone; null gives 0 or false, and applyTo writes that over the bar's value.
template <typename T>
std::optional<T> present(const RecordSet& set, const char* field, T (*read)(const RecordSet&, const char*)) {
    if (!set.HasField(QString::fromLatin1(field))) return std::nullopt;
    return read(set, field);
}
// Needed because boolean() takes a third parameter, so its address does not fit the reader type
// present() expects.
bool flag(const RecordSet& set, const char* field) {
    return boolean(set, field);
}
} // namespace

BarSpanValues BarSpanValues::read(const RecordSet& set) {
    BarSpanValues v;
    // Datum_1t2 wins when the set has both fields. With neither, "Span" is asked for and refused
    // as a missing required field.
    v.span = i32(set, set.HasField(QStringLiteral("Datum_1t2")) ? "Datum_1t2" : "Span");
    v.leftOverhang = present(set, "Datum_LOH", &i32);
    v.span2to3 = present(set, "Datum_2t3", &i32);
    v.span3to4 = present(set, "Datum_3t4", &i32);
    v.rightOverhang = present(set, "Datum_ROH", &i32);
    v.overhang = present(set, "Overhang", &i16);
    v.fireSlots = present(set, "FireSlots", &flag);
    v.cleatHoles = present(set, "CleatHoles", &flag);
    v.sleeveHoles = present(set, "SleeveHoles", &flag);
    return v;
}

void BarSpanValues::applyTo(BarSpan& bar) const {
    bar.setDatum_1t2(span);
    if (leftOverhang) bar.setDatum_LOH(*leftOverhang);
    if (span2to3) bar.setDatum_2t3(*span2to3);
    if (span3to4) bar.setDatum_3t4(*span3to4);
    if (rightOverhang) bar.setDatum_ROH(*rightOverhang);
    // The third span is tested first, so it makes the bar triple whatever span 2-3 holds. With 2-3
    // at 6000 and 3-4 at 0 the type is 1; with both 0 or absent the bar keeps the type it had.
    if (span3to4.value_or(0) != 0)
        bar.setSpanType(2);
    else if (span2to3.value_or(0) != 0)
        bar.setSpanType(1);
    if (overhang) bar.setOverhang(*overhang);
    if (fireSlots) bar.setFireSlots(*fireSlots);
    if (cleatHoles) bar.setCleatHoles(*cleatHoles);
    // 3 is the code that GridCells::Sides() shows as "Both", 0 the one for "None".
    if (sleeveHoles) bar.setSleeveHoles(*sleeveHoles ? 3 : 0);
}

RecordSet Layout(const OutField* fields, qsizetype count, const QString& sort) {
    RecordSet set;
    for (qsizetype i = 0; i < count; ++i) {
        const OutField& f = fields[i];
        set.Append(QString::fromLatin1(f.name), f.type, f.size,
                   qstrcmp(f.name, "Mark") == 0 ? adodb::adFldUnspecified : adodb::adFldIsNullable);
    }
    set.CursorType = adodb::adOpenKeyset;
    set.LockType = adodb::adLockOptimistic;
    set.setSort(sort);
    return set;
}

RecordSet Layout(std::initializer_list<OutField> fields, const QString& sort) {
    return Layout(fields.begin(), qsizetype(fields.size()), sort);
}

// Values are matched to fields by position, so their order must follow the layout and there must
// be no more of them than fields. Fewer leave the last fields unset.
void AddRow(RecordSet& set, const QString& mark, const QList<QVariant>& values) {
    set.AddNew();
    try {
        int f = 0;
        for (const QVariant& v : values)
            set.setValue(set.Field(f++).name, v);
    } catch (const RecordSetError& e) {
        // Thrown before Update, so the row begun by AddNew is not committed here. The set's own
        // message is kept after the mark.
        throw RecordSetError(QStringLiteral("Mark \"%1\" cannot be handed back: %2").arg(mark, e.message()));
    }
    set.Update();
}

} // namespace InHouseFields
