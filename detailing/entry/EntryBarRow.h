#pragma once
// What the commit of any family's Selected-grid row wrote into its bar.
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
