/*
 * Writes a bar's span values under named keys, reads them back, and works out end allowances from
 * the fire slot flag and overhang code. saveSpan and openSpan must use the same key names, or a
 * saved value is not found again.
 */
#include "detailing/model/BarSpan.h"

#include "detailing/model/BarKeys.h"

// Without fire slots the overhang code is not looked at, so even an unknown code gives 5 and 5.
// With them, overhang 1 (left) gives 5 left and 20 right.
std::pair<qint32, qint32> BarSpan::StandardAllowances(bool fireSlots, qint32 overhang) {
    if (!fireSlots) return {5, 5};
    switch (overhang) {
    case 0:
        return {20, 20};
    case 1:
        return {5, 20};
    case 2:
        return {20, 5};
    case 3:
        return {5, 5};
    default:
        return {0, 0};
    }
}

void BarSpan::saveSpan(const BarKeyWriter& w) const {
    w.number("SpanType", m_SpanType);
    w.number("Overhang", m_Overhang);
    w.number("Datum_LOH", m_Datum_LOH);
    w.number("Datum_1t2", m_Datum_1t2);
    w.number("Datum_2t3", m_Datum_2t3);
    w.number("Datum_3t4", m_Datum_3t4);
    w.number("Datum_ROH", m_Datum_ROH);
    w.flag("CleatHoles", m_CleatHoles);
    w.flag("FireSlots", m_FireSlots);
    w.number("SleeveHoles", m_SleeveHoles);
    w.flag("StayHoles", m_StayHoles);
    w.number("Restraints", m_Restraints);
    w.number("RestraintPos", m_RestraintPos);
}

void BarSpan::openSpan(const BarKeyReader& r) {
    m_SpanType = r.int16("SpanType");
    m_Overhang = r.int16("Overhang");
    m_Datum_LOH = r.int32("Datum_LOH");
    m_Datum_1t2 = r.int32("Datum_1t2");
    m_Datum_2t3 = r.int32("Datum_2t3");
    m_Datum_3t4 = r.int32("Datum_3t4");
    m_Datum_ROH = r.int32("Datum_ROH");
    m_CleatHoles = r.flag("CleatHoles");
    m_FireSlots = r.flag("FireSlots");
    m_SleeveHoles = r.int16("SleeveHoles");
    m_StayHoles = r.flag("StayHoles");
    m_Restraints = r.int16("Restraints");
    // The text matches the member's initial -1, none chosen; 0 would mean mid span.
    m_RestraintPos = r.int16("RestraintPos", QStringLiteral("-1"));
}
