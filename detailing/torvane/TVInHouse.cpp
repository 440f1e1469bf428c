/*
 * Carries Torvane bars between a flat record set and clsTorvanes. A row holds the bar's values and
 * at most one hole, so a bar with three holes takes three rows that repeat its values. Get folds
 * such rows back into one bar, and Put writes them out. The section reference is not a column: Get
 * is given it and sets it on every bar it adds.
 */
#include "detailing/torvane/TVInHouse.h"

#include "detailing/entry/InHouseFields.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"

#include <iterator>

using namespace InHouseFields;

namespace TVInHouse {

void Get(clsTorvanes& torvanes, RecordSet& marks, const QString& secRef) {
    // Both ends at once means a set without rows, which has no first row to move to.
    if (marks.IsBOF() && marks.IsEOF()) return;
    QString previous;
    clsTVSection* bar = nullptr;
    for (marks.MoveFirst(); !marks.IsEOF(); marks.MoveNext()) {
        const QString mark = text(marks, "Mark");
        // Only a change of mark starts a bar, so the rows of a mark must stand together: A, A, B,
        // A would add A twice.
        if (mark != previous) {
            previous = mark;
            // Every value first, so a row that cannot be read adds no bar.
            const qint16 qty = i16(marks, "Qty");
            const BarSpanValues span = BarSpanValues::read(marks);
            const QString notes2 = text(marks, "Notes_2");
            const QString notes3 = text(marks, "Notes_3");
            bar = &torvanes.Add();
            bar->setMark(mark);
            bar->setQty(qty);
            bar->setSecRef(secRef);
            span.applyTo(*bar);
            bar->setNotes_2(notes2);
            bar->setNotes_3(notes3);
        }
        // Has_Holes false marks a row that is there for the bar alone; its hole columns are
        // fillers.
        if (!bar || !boolean(marks, "Has_Holes")) continue;
        clsTVHoles::NewHole h;
        h.Datum = i16(marks, "Datum");
        h.LeftOrRight = i16(marks, "Direction");
        h.Dimension = i32(marks, "Dimension");
        h.HoleType = i16(marks, "Hole_Group");
        bar->Holes().Add(h);
    }
}

namespace {
using adodb::adBoolean;
using adodb::adInteger;
using adodb::adVarChar;
// Put fills the columns by position, so this order must match its value lists: eleven bar values,
// then five for the hole.
const OutField kOut[] = {
    {"Mark", adVarChar, 6},      {"Qty", adInteger, 4},       {"Datum_LOH", adInteger, 4},
    {"Datum_1t2", adInteger, 4}, {"Datum_2t3", adInteger, 4}, {"Datum_3t4", adInteger, 4},
    {"Datum_ROH", adInteger, 4}, {"Notes_2", adVarChar, 60},  {"Notes_3", adVarChar, 60},
    {"Overhang", adInteger, 4},  {"FireSlots", adBoolean, 1}, {"Datum", adInteger, 4},
    {"Direction", adInteger, 4}, {"Dimension", adInteger, 4}, {"Hole_Group", adInteger, 4},
    {"Has_Holes", adBoolean, 1},
};
} // namespace

RecordSet Put(const clsTorvanes& torvanes) {
    RecordSet set = Layout(kOut, qsizetype(std::size(kOut)), QStringLiteral("Mark"));
    for (const clsTVSection& b : torvanes) {
        const QList<QVariant> bar{b.mark(),      b.Qty(),       b.Datum_LOH(), b.Datum_1t2(),
                                  b.Datum_2t3(), b.Datum_3t4(), b.Datum_ROH(), b.Notes_2(),
                                  b.Notes_3(),   b.Overhang(),  b.FireSlots()};
        if (b.Holes().Count() == 0) {
            // A bar without holes still gets one row, with zeros and false, or it would be lost
            // from the set.
            AddRow(set, b.mark(), bar + QList<QVariant>{0, 0, 0, 0, false});
            continue;
        }
        for (const clsTVHole& h : b.Holes())
            AddRow(set, b.mark(),
                   bar + QList<QVariant>{h.Datum(), h.LeftOrRight(), h.Dimension(), h.HoleType(), true});
    }
    return set;
}

} // namespace TVInHouse
