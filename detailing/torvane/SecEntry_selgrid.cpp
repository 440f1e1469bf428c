// The Torvane entry window's Selected grid: column maps of both layouts, row
// texts, editors, which cells a row enables, and the cell and row commits.
#include "detailing/entry/EntryBarRow.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/CopyMarkOwner.h"
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/SecEntry.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/catalogue/TorvaneSectionList.h"
#include "platform/vb/VbDate.h"

#include <algorithm>

using GridCells::Align;
using GridCells::blankZero;
using GridCells::Column;
using GridCells::Editor;
using GridCells::EditorKind;
using GridCells::listEditor;
using GridCells::number16;
using GridCells::number32;
using GridCells::Sample;
using GridCells::Vocabulary;
using GridCells::yesNo;

namespace {
bool isYes(const QString& text) {
    return text == QStringLiteral("Yes");
}

// The columns by field number (0 to 18), then Notes 2 and 3.
const std::vector<Column>& columnsByField() {
    static const std::vector<Column> c{
        {"Mark", EditorKind::Text, Align::Left, "WWWWWW", Sample::Text},
        {"Qty", EditorKind::Text, Align::Right, "9999", Sample::Text},
        {"Rev.", EditorKind::Text, Align::Left, "WWW", Sample::Text},
        {"Revised", EditorKind::None, Align::Centre, "", Sample::Now},
        {"Section Range", EditorKind::List, Align::Centre, "[tttt]", Sample::WidestTVRange},
        {"Section Ref.", EditorKind::List, Align::Centre, "[tttt]", Sample::WidestTVRef},
        {"Span Type", EditorKind::List, Align::Centre, "Double span[tttt]", Sample::Text},
        {"Overhang", EditorKind::List, Align::Centre, "Right[tttt]", Sample::Text},
        {"Left overhang", EditorKind::Text, Align::Right, "99999", Sample::Text},
        {"Datum 1-2", EditorKind::Text, Align::Right, "99999", Sample::Text},
        {"Datum 2-3", EditorKind::Text, Align::Right, "99999", Sample::Text},
        {"Datum 3-4", EditorKind::Text, Align::Right, "99999", Sample::Text},
        {"Right overhang", EditorKind::Text, Align::Right, "99999", Sample::Text},
        {"Cleat Holes?", EditorKind::List, Align::Centre, "Yes[tttt]", Sample::Text},
        {"Stay Holes?", EditorKind::List, Align::Centre, "Yes[tttt]", Sample::Text},
        {"Fire Slots?", EditorKind::List, Align::Centre, "Yes[tttt]", Sample::Text},
        {"Sleeve Holes?", EditorKind::List, Align::Centre, "None[tttt]", Sample::Text},
        {"Restraint Type", EditorKind::List, Align::Centre, "Purlin tube restraint[tttt]", Sample::Text},
        {"Position", EditorKind::List, Align::Centre, "Mid span[tttt]", Sample::Text},
        {"Notes 2", EditorKind::Text, Align::Left, "WWWWWWWWWWWWWWW", Sample::Text},
        {"Notes 3", EditorKind::Text, Align::Left, "WWWWWWWWWWWWWWW", Sample::Text},
    };
    return c;
}
} // namespace

const Vocabulary& SecEntry::RestraintTypeTexts() {
    static const Vocabulary v{{0, "None"},
                              {1, "Rail tube restraint"},
                              {2, "Purlin tube restraint"},
                              {3, "Tiled roof struts"},
                              {4, "Grapnel tie"}};
    return v;
}

// ---- column maps

qint16 SecEntry::GridColumn_FromField(qint16 field) const {
    if (!InHouse()) return field;
    // The in-house layout shows the notes after the quantity.
    if (field == gfNotes_2 || field == gfNotes_3) return field == gfNotes_2 ? 2 : 3;
    if (field == gfMark || field == gfQty) return field;
    if (field >= gfRevCode && field <= gfSecRef) return -1;
    if (field >= gfSpanType && field <= gfColumnCount) return qint16(field - 2);
    return 0;
}

qint16 SecEntry::Field_FromGridColumn(qint16 column) const {
    if (!InHouse()) return column;
    if (column == 0 || column == 1) return column;
    if (column == 2) return gfNotes_2;
    if (column == 3) return gfNotes_3;
    if (column >= 4 && column <= 17) return qint16(column + 2);
    return 0;
}

std::vector<Column> SecEntry::SelSections_Columns() const {
    return selColumns(columnsByField());
}

// ---- row texts

QString SecEntry::SelSections_FieldText(const clsTVSection& b, qint16 field) const {
    switch (field) {
    case gfMark:
        return b.mark();
    case gfQty:
        return QString::number(b.Qty());
    case gfRevCode:
        return b.RevCode();
    case gfRevised:
        return RevisedText(b.revised());
    case gfSecRange:
        return b.SecRange();
    case gfSecRef:
        return b.SecRef();
    case gfNotes_2:
        return b.Notes_2();
    case gfNotes_3:
        return b.Notes_3();
    default:
        return spanFieldText(b, field);
    }
}

// ---- editors and enabled cells

Editor SecEntry::SelSections_Editor(qint32 index, qint16 column) const {
    if (index < 1 || index > Buffer_Torvanes().Count()) return {};
    using GridCells::BarField;
    const qint16 field = Field_FromGridColumn(column);
    switch (field) {
    case gfQty: {
        Editor e = GridCells::barFieldEditor(BarField::Qty);
        e.formatZeroAsBlank = true;
        return e;
    }
    case gfSecRange: {
        return listEditor("Select which range of sections to choose from (press F4 to view the options)",
                          RangeItems());
    }
    case gfSecRef: {
        // The references of the buffered section's own range.
        const TorvaneSectionRecord* r = sectionRecord();
        return listEditor("Select the section reference (press F4 to view the options)",
                          r ? Catalogues::sections().TorvaneSections().RefsInRange(true, r->Family())
                            : QStringList());
    }
    case gfRestraints:
        return listEditor("Select the type of restraint (press F4 to view the options)",
                          RestraintTypeTexts().texts());
    case gfNotes_2:
        return GridCells::barFieldEditor(BarField::Notes_2);
    case gfNotes_3:
        return GridCells::barFieldEditor(BarField::Notes_3);
    default:
        break;
    }
    // The fields whose editors the bar windows share, by field number (the
    // Revised column has none).
    static const std::optional<BarField> shared[gfColumnCount] = {
        BarField::Mark,        BarField::Qty,        BarField::RevCode,     std::nullopt,
        std::nullopt,          std::nullopt,         BarField::SpanType,    BarField::Overhang,
        BarField::Datum_LOH,   BarField::Datum_1t2,  BarField::Datum_2t3,   BarField::Datum_3t4,
        BarField::Datum_ROH,   BarField::CleatHoles, BarField::StayHoles,   BarField::FireSlots,
        BarField::SleeveHoles, std::nullopt,         BarField::RestraintPos};
    if (field < 0 || field >= gfColumnCount || !shared[field]) return {};
    return GridCells::barFieldEditor(*shared[field]);
}

std::vector<std::optional<bool>> SecEntry::SelSections_Enables() const {
    std::vector<std::optional<bool>> out(static_cast<size_t>(SelSections_ColumnCount()));
    auto set = [&](qint16 field, bool enabled) {
        const qint16 c = GridColumn_FromField(field);
        if (c >= 0 && size_t(c) < out.size()) out[size_t(c)] = enabled;
    };
    set(gfQty, !OpenProject::IsPhased());
    const qint16 span = Buffer_SpanType();
    if (span >= 0 && span <= 2) {
        set(gfDatum_2t3, span >= 1);
        set(gfDatum_3t4, span == 2);
    }
    const qint16 overhang = Buffer_Overhang();
    if (overhang >= 0 && overhang <= 3) {
        set(gfDatum_LOH, overhang == 1 || overhang == 3);
        set(gfDatum_ROH, overhang == 2 || overhang == 3);
    }
    set(gfRestraintPos, Buffer_Restraints() != 0);
    return out;
}

// ---- rows taking the focus

void SecEntry::SelSections_RowEntered(qint32 index) {
    clsTorvanes& list = Buffer_Torvanes();
    if (index < 1 || index > list.Count()) return;
    setSelSections_CurrentIndex(index);
    setBuffer_TVSection(list.Item(index).Clone());
}

bool SecEntry::SelSections_PhaseQtyEntry(qint32 index, qint16 column, qint16 previousColumn,
                                         GridCells::Row& row) {
    // Keyboard movement along a phased row steps over the locked quantity,
    // between the mark and the column after it.
    const qint16 field = Field_FromGridColumn(column);
    const bool crossing =
        (field == gfMark && previousColumn == 2) || (field == gfRevCode && previousColumn == 0);
    if (!crossing || !OpenProject::IsPhased()) return false;
    if (!Window().ShowQtyEntry()) return false;
    clsTorvanes& list = Buffer_Torvanes();
    if (index < 1 || index > list.Count()) return false;
    const qint16 qty = qint16(std::clamp<qint32>(Buffer_PhaseQtys().Qty(), -32768, 32767));
    clsTVSection& bar = list.Item(index);
    bar.setPhaseQtys(Buffer_PhaseQtys().Clone());
    bar.setQty(qty);
    setBuffer_Qty(qty);
    row.setText(GridColumn_FromField(gfQty), blankZero(qty));
    OpenProject::setDirty(true);
    return true;
}

// ---- a cell committed

bool SecEntry::SelSections_CellCommit(qint32 index, qint16 column, const QString& text, GridCells::Row& row) {
    if (index < 1 || index > Buffer_Torvanes().Count()) return false;
    const qint16 field = Field_FromGridColumn(column);
    if (field == gfRevised || field < 0 ||
        (field >= gfColumnCount && field != gfNotes_2 && field != gfNotes_3))
        return false;
    if (text == row.text(column)) return false;
    // The buffer's writes run the Details fields' handlers, so the standard
    // holes follow the row; nothing is drawn meanwhile.
    ScopedFlag noPreview(Skip_Preview);
    row.setText(column, text);
    auto col = [&](qint16 f) { return int(GridColumn_FromField(f)); };
    auto enable = [&](qint16 f, bool on) {
        if (col(f) >= 0) row.setEnabled(col(f), on);
    };
    auto lock = [&](qint16 f) {
        if (col(f) < 0) return;
        row.setEnabled(col(f), false);
        row.setText(col(f), QString());
    };
    switch (field) {
    case gfMark: {
        ScopedFlag quiet(Skip_ControlEvents);
        setBuffer_Mark(text);
        cboArray_Change(1);
        break;
    }
    case gfQty:
        setBuffer_Qty(number16(text));
        txtArray_Change(6);
        break;
    case gfRevCode:
        setBuffer_RevCode(text);
        txtArray_Change(7);
        break;
    case gfSecRange:
        if (Buffer_SecRange() != text) setBuffer_SecRange(text), cboSecRange_Click();
        if (col(gfSecRef) >= 0) row.setText(col(gfSecRef), Buffer_SecRef());
        break;
    case gfSecRef:
        if (Buffer_SecRef() != text) setBuffer_SecRef(text), cboArray_Click(4);
        break;
    case gfSpanType: {
        const std::optional<int> code = GridCells::SpanTypes().code(text);
        if (!code) break;
        if (Buffer_SpanType() != *code) setBuffer_SpanType(qint16(*code)), cboArray_Click(2);
        if (*code == 0) lock(gfDatum_2t3), lock(gfDatum_3t4);
        if (*code == 1) enable(gfDatum_2t3, true), lock(gfDatum_3t4);
        if (*code == 2) enable(gfDatum_2t3, true), enable(gfDatum_3t4, true);
        break;
    }
    case gfOverhang: {
        const std::optional<int> code = GridCells::Sides().code(text);
        if (!code) break;
        if (Buffer_Overhang() != *code) setBuffer_Overhang(qint16(*code)), cboArray_Click(3);
        const bool left = *code == 1 || *code == 3, right = *code == 2 || *code == 3;
        if (left)
            enable(gfDatum_LOH, true);
        else
            lock(gfDatum_LOH);
        if (right)
            enable(gfDatum_ROH, true);
        else
            lock(gfDatum_ROH);
        break;
    }
    case gfDatum_LOH:
        setBuffer_Datum_LOH(number32(text)), txtArray_Change(0);
        break;
    case gfDatum_1t2:
        setBuffer_Datum_1t2(number32(text)), txtArray_Change(2);
        break;
    case gfDatum_2t3:
        setBuffer_Datum_2t3(number32(text)), txtArray_Change(3);
        break;
    case gfDatum_3t4:
        setBuffer_Datum_3t4(number32(text)), txtArray_Change(4);
        break;
    case gfDatum_ROH:
        setBuffer_Datum_ROH(number32(text)), txtArray_Change(5);
        break;
    case gfRestraints: {
        const qint16 code = qint16(RestraintTypeTexts().codeOr(text, 0));
        if (Buffer_Restraints() != code) setBuffer_Restraints(code), cboArray_Click(7);
        // A tie the section cannot take went back to none: the row says so
        // too, or leaving it would write the tie into the bar.
        const qint16 kept = Buffer_Restraints();
        if (kept != code) row.setText(column, RestraintTypeTexts().textOrBlank(kept));
        const int pos = col(gfRestraintPos);
        if (kept != 0) {
            row.setEnabled(pos, true);
            if (row.text(pos).isEmpty()) {
                row.setText(pos, QStringLiteral("Mid span"));
                if (Buffer_RestraintPos() != 0) setBuffer_RestraintPos(0), cboArray_Click(5);
            }
        } else if (!row.text(pos).isEmpty()) {
            lock(gfRestraintPos);
            setBuffer_RestraintPos(-1);
        }
        break;
    }
    case gfNotes_2:
        setBuffer_Notes_2(text), txtNotes_Change();
        break;
    case gfNotes_3:
        setBuffer_Notes_3(text), txtNotes_Change();
        break;
    default:
        optionCellCommit(field, text);
        break;
    }
    return true;
}

// ---- a row committed

namespace {
// The values of a Selected row, read once from its cells; reading them is the
// only step that can fail.
struct RowValues {
    QString mark, notes2, notes3, revCode, secRange, secRef;
    qint16 qty = 0;
    EntryBarGeometry geometry;
};
} // namespace

GridCells::RowCommit SecEntry::SelSections_RowCommit(qint32 index, bool dirty, bool skip,
                                                     GridCells::Row& row) {
    clsTorvanes& list = Buffer_Torvanes();
    if (index < 1 || index > list.Count() || !dirty) return GridCells::RowCommit::Nothing;
    // A row left for Delete is neither checked nor written: the bar goes.
    if (skip) return GridCells::RowCommit::Skipped;
    if (!Valid_Section()) return GridCells::RowCommit::Refused;

    const bool inHouse = InHouse();
    auto cell = [&](qint16 f) { return row.text(GridColumn_FromField(f)); };
    clsTVSection& b = list.Item(index);

    // Every value first: a number the field cannot hold refuses the row and
    // leaves the bar as it was.
    RowValues v;
    try {
        v.mark = cell(gfMark);
        v.qty = number16(cell(gfQty));
        if (inHouse) {
            v.notes2 = cell(gfNotes_2);
            v.notes3 = cell(gfNotes_3);
        } else {
            v.revCode = cell(gfRevCode);
            v.secRange = cell(gfSecRange);
            v.secRef = cell(gfSecRef);
        }
        EntryBarGeometry& g = v.geometry;
        g.spanType = qint16(GridCells::SpanTypes().codeOr(cell(gfSpanType), b.SpanType()));
        g.overhang = qint16(GridCells::Sides().codeOr(cell(gfOverhang), b.Overhang()));
        for (int k = 0; k < 5; ++k)
            g.lengths[k] = number32(cell(qint16(gfDatum_LOH + k)));
        g.cleat = isYes(cell(gfCleatHoles));
        g.stay = isYes(cell(gfStayHoles));
        g.fire = isYes(cell(gfFireSlots));
        g.sleeve = qint16(GridCells::Sides().codeOr(cell(gfSleeveHoles), b.SleeveHoles()));
        g.restraints = qint16(RestraintTypeTexts().codeOr(cell(gfRestraints), b.Restraints()));
        g.restraintPos =
            qint16(GridCells::RestraintPositions().codeOr(cell(gfRestraintPos), b.RestraintPos()));
    } catch (const std::exception&) {
        EntryMessage::Refuse(QStringLiteral("A value of this row is too large for its field, so the changes "
                                            "cannot be accepted"));
        return GridCells::RowCommit::Refused;
    }

    EntryRowWrite w;
    w.put(
        b.mark(), v.mark,
        [&](const QString& x) {
            b.setMark(x);
            QStringList marks = ListItems(lstMark);
            if (index - 1 < marks.size()) marks[index - 1] = x;
            setList(lstMark, marks);
            ScopedFlag quiet(Skip_ControlEvents);
            setBuffer_Mark(x);
        },
        false);
    w.put(
        b.Qty(), v.qty, [&](qint16 x) { b.setQty(x); }, false);
    if (inHouse) {
        writeRowNotes(b, v.notes2, v.notes3, w);
    } else {
        if (writeRowRevision(b, v.revCode, row)) w.changed = true;
        w.put(
            b.SecRange(), v.secRange, [&](const QString& x) { b.setSecRange(x); }, false);
        w.put(
            b.SecRef(), v.secRef, [&](const QString& x) { b.setSecRef(x); }, true);
    }
    if (v.geometry.writeInto(b)) w.changed = w.shaped = true;
    if (w.changed) OpenProject::setDirty(true);
    // The standard holes the Details events rebuilt for the edited values.
    if (w.shaped) b.setHoles(Buffer_TVHoles().Clone());
    return GridCells::RowCommit::Written;
}
