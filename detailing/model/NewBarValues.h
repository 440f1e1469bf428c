#pragma once
// How a collection's Add hands a new bar the values it was given: an empty
// Variant leaves the bar's own value; a number goes through MakeNumeric (0 for
// no number) to the property's width, and one that does not fit is a vb::Error.
#include "platform/vb/VbVariant.h"

#include <utility>

namespace NewBarValues {

qint16 number16(const vb::Variant& v);
qint32 number32(const vb::Variant& v);

// The quantity, revision and notes every family's bar takes alike.
template <class Bar>
void setStamps(Bar& bar, const vb::Variant& qty, const vb::Variant& revCode, const vb::Variant& revised,
               const vb::Variant& notes2, const vb::Variant& notes3) {
    if (!qty.isEmpty()) bar.setQty(number16(qty));
    if (!revCode.isEmpty()) bar.setRevCode(revCode.toString());
    if (!revised.isEmpty()) bar.setRevised(revised.toDate());
    if (!notes2.isEmpty()) bar.setNotes_2(notes2.toString());
    if (!notes3.isEmpty()) bar.setNotes_3(notes3.toString());
}

// The span type and overhangs, segment lengths, standard holes and restraints
// of a Selvac or Torvane bar.
template <class Values, class Bar> void setSpan(Bar& bar, const Values& v) {
    if (!v.SpanType.isEmpty()) bar.setSpanType(number16(v.SpanType));
    if (!v.Overhang.isEmpty()) bar.setOverhang(number16(v.Overhang));
    if (!v.Datum_LOH.isEmpty()) bar.setDatum_LOH(number32(v.Datum_LOH));
    if (!v.Datum_1t2.isEmpty()) bar.setDatum_1t2(number32(v.Datum_1t2));
    if (!v.Datum_2t3.isEmpty()) bar.setDatum_2t3(number32(v.Datum_2t3));
    if (!v.Datum_3t4.isEmpty()) bar.setDatum_3t4(number32(v.Datum_3t4));
    if (!v.Datum_ROH.isEmpty()) bar.setDatum_ROH(number32(v.Datum_ROH));
    if (!v.CleatHoles.isEmpty()) bar.setCleatHoles(v.CleatHoles.toBool());
    if (!v.StayHoles.isEmpty()) bar.setStayHoles(v.StayHoles.toBool());
    if (!v.FireSlots.isEmpty()) bar.setFireSlots(v.FireSlots.toBool());
    if (!v.SleeveHoles.isEmpty()) bar.setSleeveHoles(number16(v.SleeveHoles));
    if (!v.Restraints.isEmpty()) bar.setRestraints(number16(v.Restraints));
    if (!v.RestraintPos.isEmpty()) bar.setRestraintPos(number16(v.RestraintPos));
}

// Holes and quantity rows given are taken over as they are, not copied.
template <class Values, class Bar> void takeLists(Bar& bar, Values& v) {
    if (v.Holes) bar.setHoles(std::move(*v.Holes));
    if (v.PhaseQtys) bar.setPhaseQtys(std::move(*v.PhaseQtys));
}

} // namespace NewBarValues
