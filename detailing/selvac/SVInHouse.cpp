/*
 * Moves Selvac marks between the bar list and the flat record sets of the order system, where each
 * row holds a whole mark and at most one hole. Get walks the rows, opens a new bar whenever the
 * mark or assembly changes and adds the row's hole to the bar in hand, so the rows of one bar must
 * stand together. Put does the reverse, repeating the mark's values on every hole row. The two
 * directions use different layouts, entered and handed back, and Get accepts both because it first
 * adds the entered names to a handed-back set.
 */
#include "detailing/selvac/SVInHouse.h"

#include "detailing/entry/InHouseFields.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"

#include <vector>

using namespace InHouseFields;

namespace {

using Fields = std::vector<OutField>;

// Takes the left side by value and appends to that copy, so the shared field lists stay unchanged
// when the layouts are put together from them.
Fields operator+(Fields fields, const Fields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// What the entry and handed-back layouts hold alike: the mark's names and
// quantities, its four notches, and where a hole is.
const Fields kMark = {
    {"Mark", adodb::adVarChar, 6},
    {"Assembly", adodb::adVarChar, 15},
    {"AssemblyQty", adodb::adInteger, 4},
    {"Qty", adodb::adInteger, 4},
};
// The shared lists must stay above the two layouts that use them: objects in one source file are
// initialised from top to bottom, and a layout built earlier would join lists not yet filled.
const Fields kNotches = {
    {"Notch_Depth_1", adodb::adInteger, 4}, {"Notch_Length_1", adodb::adInteger, 4},
    {"Notch_Depth_2", adodb::adInteger, 4}, {"Notch_Length_2", adodb::adInteger, 4},
    {"Notch_Depth_3", adodb::adInteger, 4}, {"Notch_Length_3", adodb::adInteger, 4},
    {"Notch_Depth_4", adodb::adInteger, 4}, {"Notch_Length_4", adodb::adInteger, 4},
};
// The hole's side, LeftOrRight in a hole, goes under the name Direction.
const Fields kHolePlace = {
    {"Position", adodb::adInteger, 4},
    {"Datum", adodb::adInteger, 4},
    {"Direction", adodb::adInteger, 4},
    {"Dimension", adodb::adInteger, 4},
};

// The entry layout: the span alone, the ends as numbers, the hole sizes as Dim_A and Dim_B.
const Fields kEntry =
    kMark +
    Fields{
        {"Span", adodb::adInteger, 4},           {"Notes_2", adodb::adVarChar, 60},
        {"Notes_3", adodb::adVarChar, 60},       {"Compound", adodb::adBoolean, 1},
        {"CrimpendLeft", adodb::adInteger, 4},   {"CrimpendLeft_Depth", adodb::adInteger, 4},
        {"CrimpendRight", adodb::adInteger, 4},  {"CrimpendRight_Depth", adodb::adInteger, 4},
        {"NotchLeft_Type", adodb::adInteger, 4},
    } +
    kNotches +
    Fields{
        {"NotchRight_Type", adodb::adInteger, 4},
        {"CrimpendLeft_NS", adodb::adBoolean, 1},
        {"CrimpendRight_NS", adodb::adBoolean, 1},
        {"Has_Holes", adodb::adBoolean, 1},
    } +
    kHolePlace +
    Fields{
        {"Dim_A", adodb::adInteger, 4},
        {"Dim_B", adodb::adInteger, 4},
        {"Hole_Type", adodb::adInteger, 4},
        {"HQFCode", adodb::adChar, 2},
    };

// The handed-back layout, in its order: the five lengths and the options, the
// ends as texts.
const Fields kOut =
    kMark +
    Fields{
        {"Compound", adodb::adBoolean, 1},      {"Datum_LOH", adodb::adInteger, 4},
        {"Datum_1t2", adodb::adInteger, 4},     {"Datum_2t3", adodb::adInteger, 4},
        {"Datum_3t4", adodb::adInteger, 4},     {"Datum_ROH", adodb::adInteger, 4},
        {"Notes_2", adodb::adVarChar, 60},      {"Notes_3", adodb::adVarChar, 60},
        {"Overhang", adodb::adInteger, 4},      {"CrimpendLeft_Depth", adodb::adInteger, 4},
        {"CrimpendLeft", adodb::adVarChar, 1},  {"CrimpendRight_Depth", adodb::adInteger, 4},
        {"CrimpendRight", adodb::adVarChar, 1},
    } +
    kNotches +
    Fields{
        {"NotchLeft_Type", adodb::adInteger, 4}, {"NotchRight_Type", adodb::adInteger, 4},
        {"CleatHoles", adodb::adBoolean, 1},     {"SleeveHoles", adodb::adBoolean, 1},
        {"FireSlots", adodb::adBoolean, 1},
    } +
    kHolePlace +
    Fields{
        {"DimA", adodb::adInteger, 4}, {"DimB", adodb::adInteger, 4},      {"Hole_Type", adodb::adInteger, 4},
        {"HQFCode", adodb::adChar, 2}, {"Has_Holes", adodb::adBoolean, 1},
    };

// The Selvac marks the order system enters and the ones handed back differ in
// a few names (the span and the hole dimensions); read back, the handed-back
// names answer for the entered ones.
void addAliases(RecordSet& set) {
    // Each pair is the entered name, then the handed-back name that supplies its values.
    const std::pair<const char*, const char*> aliases[] = {
        {"Span", "Datum_1t2"}, {"Dim_A", "DimA"}, {"Dim_B", "DimB"}};
    for (const auto& [name, from] : aliases) {
        const QString alias = QString::fromLatin1(name);
        const QString source = QString::fromLatin1(from);
        // A set that already has the entered name keeps its own values, and one without the source
        // has nothing to copy. An entered set therefore passes through unchanged, and a second
        // call adds nothing.
        if (set.HasField(alias) || !set.HasField(source)) continue;
        set.Append(alias, adodb::adInteger, 4, adodb::adFldIsNullable);
        // Without rows the new field is all that is needed; there is no first row to move to.
        if (set.RecordCount() == 0) continue;
        // The walk leaves the set past its last row, so Get has to move back to the first one
        // before reading.
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
            set.setValue(alias, set.Value(source));
    }
}

} // namespace

namespace SVInHouse {

const std::vector<OutField>& EntryLayout() {
    return kEntry;
}

void Get(clsSelvacs& selvacs, RecordSet& marks, const QString& secRef) {
    addAliases(marks);
    // Both ends at once means a set without rows. The list is then left as it came, since nothing
    // here clears it.
    if (marks.IsBOF() && marks.IsEOF()) return;
    QString lastMark, lastAssembly;
    clsSVSection* bar = nullptr;
    for (marks.MoveFirst(); !marks.IsEOF(); marks.MoveNext()) {
        const QString mark = text(marks, "Mark");
        const QString assembly = text(marks, "Assembly");
        // Mark and assembly together tell bars apart, so the same mark in two assemblies gives two
        // bars. Only the row before is compared: rows for A, B and A again would give three bars.
        // The mark's own values are read from the first row of each run, and the later rows add
        // only holes.
        if (mark != lastMark || assembly != lastAssembly) {
            lastMark = mark;
            lastAssembly = assembly;
            clsSVSection& b = selvacs.Add();
            // Kept past this block so that the following rows of the same mark can add their holes
            // to this bar.
            bar = &b;
            b.setMark(mark);
            b.setAssembly(assembly);
            // The bar keeps an assembly quantity only for an assembly the project holds.
            bool updated = false;
            // Used twice: to update the project's assembly and, after that, to set the bar's own
            // quantity.
            const qint16 assemblyQty = i16(marks, "AssemblyQty");
            selvacs.UpdateAssemblyQty(assembly, assemblyQty, updated);
            b.setAssemblyQty(assemblyQty);
            b.setQty(i16(marks, "Qty"));
            b.setSecRef(secRef);
            BarSpanValues::read(marks).applyTo(b);
            b.setNotes_2(text(marks, "Notes_2"));
            b.setNotes_3(text(marks, "Notes_3"));
            b.setCompound(boolean(marks, "Compound"));
            b.setCrimpendLeft(i16(marks, "CrimpendLeft"));
            b.setCrimpendLeft_Depth(i16(marks, "CrimpendLeft_Depth"));
            b.setCrimpendRight(i16(marks, "CrimpendRight"));
            b.setCrimpendRight_Depth(i16(marks, "CrimpendRight_Depth"));
            b.setNotchLeft_Type(i16(marks, "NotchLeft_Type"));
            // The four notches are numbered from 1 in both the field names and the bar's setters,
            // so one number serves for both.
            for (int n = 1; n <= 4; ++n) {
                const QByteArray depth = "Notch_Depth_" + QByteArray::number(n);
                const QByteArray length = "Notch_Length_" + QByteArray::number(n);
                b.setNotch_Depth(n, i16(marks, depth.constData()));
                b.setNotch_Length(n, i16(marks, length.constData()));
            }
            b.setNotchRight_Type(i16(marks, "NotchRight_Type"));
            // The handed-back layout has no such field for either end, so true is passed along as
            // the value to fall back on.
            b.setCrimpendLeft_NS(boolean(marks, "CrimpendLeft_NS", true));
            b.setCrimpendRight_NS(boolean(marks, "CrimpendRight_NS", true));
        }
        // A row whose Has_Holes is false stands for a mark without holes, and its zeros must not
        // become a hole. The test of the pointer covers leading rows where mark and assembly are
        // both blank: they equal the starting values, so no bar has been opened.
        if (!bar || !boolean(marks, "Has_Holes")) continue;
        clsSVHole& hole = bar->Holes().Add();
        hole.setPosition(i32(marks, "Position"));
        hole.setDatum(i16(marks, "Datum"));
        hole.setLeftOrRight(i16(marks, "Direction"));
        hole.setDimension(i32(marks, "Dimension"));
        // The order names them Dim_A and Dim_B, the handed-back set DimA and DimB.
        hole.setDimA(i32(marks, marks.HasField(QStringLiteral("DimA")) ? "DimA" : "Dim_A"));
        // The handed-back name is preferred when both are there; after addAliases the two hold the
        // same values in such a set.
        hole.setDimB(i32(marks, marks.HasField(QStringLiteral("DimB")) ? "DimB" : "Dim_B"));
        hole.setHoleType(i16(marks, "Hole_Type"));
        hole.setHQFCode(text(marks, "HQFCode"));
    }
}

// A mark with three holes gives three rows that differ only in their hole fields, and Get turns
// them back into one bar with three holes.
RecordSet Put(const clsSelvacs& selvacs) {
    RecordSet set = Layout(kOut.data(), qsizetype(kOut.size()), QStringLiteral("Mark, Assembly"));
    for (qint32 i = 1; i <= selvacs.Count(); ++i) {
        const clsSVSection& b = selvacs.Item(i);
        // The values are matched to the fields by position: 30 for the mark, then 9 for the hole,
        // 39 in all as in the handed-back layout. A field added to or moved in that layout needs
        // the same change here and in both calls below. The formed ends go out as texts of one
        // character, and the sleeved ends only as yes or no, so 1, 2 and 3 all become true.
        const auto addRow = [&](std::initializer_list<QVariant> holeValues) {
            QList<QVariant> values{b.mark(),
                                   b.assembly(),
                                   int(b.AssemblyQty()),
                                   int(b.Qty()),
                                   b.Compound(),
                                   b.Datum_LOH(),
                                   b.Datum_1t2(),
                                   b.Datum_2t3(),
                                   b.Datum_3t4(),
                                   b.Datum_ROH(),
                                   b.Notes_2(),
                                   b.Notes_3(),
                                   int(b.Overhang()),
                                   int(b.CrimpendLeft_Depth()),
                                   QString::number(b.CrimpendLeft()),
                                   int(b.CrimpendRight_Depth()),
                                   QString::number(b.CrimpendRight()),
                                   int(b.Notch_Depth(1)),
                                   int(b.Notch_Length(1)),
                                   int(b.Notch_Depth(2)),
                                   int(b.Notch_Length(2)),
                                   int(b.Notch_Depth(3)),
                                   int(b.Notch_Length(3)),
                                   int(b.Notch_Depth(4)),
                                   int(b.Notch_Length(4)),
                                   int(b.NotchLeft_Type()),
                                   int(b.NotchRight_Type()),
                                   b.CleatHoles(),
                                   b.SleeveHoles() != 0,
                                   b.FireSlots()};
            // The hole's values close the row, Has_Holes last, just as the layout ends.
            values.append(holeValues);
            AddRow(set, b.mark(), values);
        };
        const clsSVHoles& holes = b.Holes();
        // A mark without holes still needs one row, or it would be lacking from what is handed
        // back. Its hole fields are zeros and an empty code, and the false at the end tells Get to
        // make no hole of them.
        if (holes.Count() == 0) {
            addRow({0, 0, 0, 0, 0, 0, 0, QString(), false});
            continue;
        }
        for (qint32 h = 1; h <= holes.Count(); ++h) {
            const clsSVHole& hole = holes.Item(h);
            // The order is place, sizes, type and code, following the layout and not the order of
            // the hole's own fields. The closing true marks the row as holding a hole.
            addRow({hole.Position(), int(hole.Datum()), int(hole.LeftOrRight()), hole.Dimension(),
                    hole.DimA(), hole.DimB(), int(hole.HoleType()), hole.HQFCode(), true});
        }
    }
    return set;
}

} // namespace SVInHouse
