#pragma once
// A Selected-grid row's values written into its bar: the span, overhang,
// lengths and standard-hole options of a Selvac or Torvane bar, and what the
// commit of any family's row wrote.
#include <QtGlobal>

// What a Selected row's commit wrote into its bar: each value is set only
// where it differs; changed then makes the project changed, and shaped has
// the bar take the holes its Details events rebuilt.
struct EntryRowWrite {
    bool changed = false, shaped = false;

    template <class Current, class Value, class Setter>
    void put(const Current& current, const Value& value, Setter setter, bool shapes) {
        if (current == value) return;
        setter(value);
        changed = true;
        shaped = shaped || shapes;
    }
};

struct EntryBarGeometry {
    qint16 spanType = 0, overhang = 0;
    qint32 lengths[5] = {}; // left overhang, spans 1-2, 2-3, 3-4, right overhang
    bool cleat = false, stay = false, fire = false;
    qint16 sleeve = 0, restraints = 0, restraintPos = -1;

    // Writes each value that differs into the bar; true when one did. Every
    // one of them shapes the bar's standard holes.
    template <class Bar> bool writeInto(Bar& b) const {
        bool changed = false;
        auto put = [&](auto current, auto value, auto setter) {
            if (current == value) return;
            (b.*setter)(value);
            changed = true;
        };
        put(b.SpanType(), spanType, &Bar::setSpanType);
        put(b.Overhang(), overhang, &Bar::setOverhang);
        put(b.Datum_LOH(), lengths[0], &Bar::setDatum_LOH);
        put(b.Datum_1t2(), lengths[1], &Bar::setDatum_1t2);
        put(b.Datum_2t3(), lengths[2], &Bar::setDatum_2t3);
        put(b.Datum_3t4(), lengths[3], &Bar::setDatum_3t4);
        put(b.Datum_ROH(), lengths[4], &Bar::setDatum_ROH);
        put(b.CleatHoles(), cleat, &Bar::setCleatHoles);
        put(b.StayHoles(), stay, &Bar::setStayHoles);
        put(b.FireSlots(), fire, &Bar::setFireSlots);
        put(b.SleeveHoles(), sleeve, &Bar::setSleeveHoles);
        put(b.Restraints(), restraints, &Bar::setRestraints);
        put(b.RestraintPos(), restraintPos, &Bar::setRestraintPos);
        return changed;
    }
};
