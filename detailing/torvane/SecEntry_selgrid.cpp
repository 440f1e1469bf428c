// The Torvane entry window's Selected grid: column maps of both layouts, row
// texts, editors, which cells a row enables, and the cell and row commits.
#include "detailing/entry/EntryBarRow.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/CopyMarkOwner.h"
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "framework/Clock.h"
#include "platform/vb/VbDate.h"

#include <algorithm>

using namespace GridCells;

// The codes are the restraint values held in the buffer and read by the hole generators, so cell
// text and code convert both ways through this one table: "Grapnel tie" gives 4, and 4 gives the
// text back. Renumbering an entry would change which holes a restraint makes.
const Vocabulary& SecEntry::RestraintTypeTexts() {
    static const Vocabulary v{{0, "None"},
                              {1, "Rail tube restraint"},
                              {2, "Purlin tube restraint"},
                              {3, "Tiled roof struts"},
                              {4, "Grapnel tie"}};
    return v;
}

// ---- the fields

const EntryFieldTable<SecEntry, clsTVSection>& SecEntry::SelFields() {
    using B = clsTVSection;
    // Built on the first call and then kept, so the callbacks capture no window: each is handed
    // the SecEntry it works on.
    static const EntryFieldTable<SecEntry, B> table = [] {
        SelField qty = qtyField(gfQty, [](SecEntry& c) { c.txtArray_Change(6); });
        // The shared quantity editor is replaced only so that a zero quantity shows as a blank
        // cell.
        qty.editor = [](const SecEntry&) {
            Editor e = GridCells::barFieldEditor(GridCells::BarField::Qty);
            e.formatZeroAsBlank = true;
            return e;
        };
        std::vector<SelField> fields{
            markField(
                gfMark,
                [](SecEntry& c, const QString& text, Row&) {
                    // The flag covers both the buffer write and the explicit cboArray_Change(1),
                    // since it is held until the callback returns.
                    ScopedFlag quiet(c.Skip_ControlEvents);
                    c.setBuffer_Mark(text);
                    c.cboArray_Change(1);
                    return false;
                },
                [](SecEntry& c, qint32 index, const QString& x) {
                    // Rows count from 1 and the list from 0, so row 3 replaces entry 2. An index
                    // past the end changes no entry, but the list and the buffered mark are still
                    // set.
                    QStringList marks = c.ListItems(lstMark);
                    if (index - 1 < marks.size()) marks[index - 1] = x;
                    c.setList(lstMark, marks);
                    ScopedFlag quiet(c.Skip_ControlEvents);
                    c.setBuffer_Mark(x);
                }),
            qty,
            notesField(gfNotes_2, [](SecEntry& c) { c.txtNotes_Change(); }),
            notesField(gfNotes_3, [](SecEntry& c) { c.txtNotes_Change(); }),
            revCodeField(gfRevCode, [](SecEntry& c) { c.txtArray_Change(7); }),
            revisedField(gfRevised),
            {gfSecRange,
             {QStringLiteral("Section Range"), EditorKind::List, Align::Centre, QStringLiteral("[tttt]"),
              GridCells::Sample::Widest,
              [](const QFontMetrics& fm) { return TorvaneCatalogues::sections().WidestRange(fm, true); }},
             [](const SecEntry&, const B& b) -> std::optional<QString> { return b.SecRange(); },
             [](const SecEntry&) {
                 return listEditor(
                     "Select which range of sections to choose from (press F4 to view the options)",
                     RangeItems());
             },
             [](SecEntry& c, const QString& text, Row& row) {
                 // The range's handler runs only when the text differs from the buffered range.
                 // The reference cell is filled afterwards, so the row shows the reference the
                 // buffer holds once the handler is done, not the one from before.
                 if (c.Buffer_SecRange() != text) c.setBuffer_SecRange(text), c.cboSecRange_Click();
                 // A negative column means the current layout has no reference column to fill.
                 const qint16 ref = c.GridColumn_FromField(gfSecRef);
                 if (ref >= 0) row.setText(ref, c.Buffer_SecRef());
                 return false;
             },
             rowValue(&B::SecRange, &B::setSecRange, cellText, false)},
            {gfSecRef,
             {QStringLiteral("Section Ref."), EditorKind::List, Align::Centre, QStringLiteral("[tttt]"),
              GridCells::Sample::Widest,
              [](const QFontMetrics& fm) { return TorvaneCatalogues::sections().WidestRef(fm, true); }},
             [](const SecEntry&, const B& b) -> std::optional<QString> { return b.SecRef(); },
             [](const SecEntry& c) {
                 // The references of the buffered section's own range.
                 const TorvaneSectionRecord* r = c.sectionRecord();
                 // Without a record for the buffered section there is no family to list by, and
                 // the editor gets an empty list.
                 return listEditor("Select the section reference (press F4 to view the options)",
                                   r ? TorvaneCatalogues::sections().RefsInRange(true, r->Family())
                                     : QStringList());
             },
             [](SecEntry& c, const QString& text, Row&) {
                 // Handler 4 runs only on a real change of reference; the buffer is written first
                 // because the handler takes no text of its own.
                 if (c.Buffer_SecRef() != text) c.setBuffer_SecRef(text), c.cboArray_Click(4);
                 return false;
             },
             rowValue(&B::SecRef, &B::setSecRef, cellText, true)}};
        // An unknown text keeps the bar's value; a changed length runs its box's change.
        for (SelField& f : spanFields(true, [](SecEntry&c, qint16 box) { c.txtArray_Change(box); }))
            fields.push_back(std::move(f));
        // The restraint field comes from spanFields, so this loop has to follow the one that
        // appends those fields. It gives the field a sample as wide as its longest text, the texts
        // of RestraintTypeTexts and a commit that also looks after the position cell.
        for (SelField& f : fields)
            if (f.id == gfRestraints) {
                f.column.sample = QStringLiteral("Purlin tube restraint[tttt]");
                f.editor = [](const SecEntry&) {
                    return listEditor("Select the type of restraint (press F4 to view the options)",
                                      RestraintTypeTexts().texts());
                };
                f.commit = [](SecEntry& c, const QString& text, Row& row) {
                    c.RestraintsCellCommit(text, row);
                    return false;
                };
            }
        return EntryFieldTable<SecEntry, B>(std::move(fields), gfColumnCount,
                                            {gfMark, gfQty, gfNotes_2, gfNotes_3, gfSpanType, gfOverhang,
                                             gfDatum_LOH, gfDatum_1t2, gfDatum_2t3, gfDatum_3t4, gfDatum_ROH,
                                             gfCleatHoles, gfStayHoles, gfFireSlots, gfSleeveHoles,
                                             gfRestraints, gfRestraintPos});
    }();
    return table;
}

// ---- editors and enabled cells

Editor SecEntry::SelSections_Editor(qint32 index, qint16 column) const {
    // Rows count from 1; an index with no bar behind it gets a default Editor.
    if (index < 1 || index > Buffer_Torvanes().Count()) return {};
    return SelFields().editor(*this, Field_FromGridColumn(column));
}

// The result has one entry per column: true or false states whether the cell is enabled, and an
// entry left empty states nothing. The answers come from the buffered bar, so they fit a row only
// while its bar is in the buffer.
std::vector<std::optional<bool>> SecEntry::SelSections_Enables() const {
    std::vector<std::optional<bool>> out(static_cast<size_t>(SelSections_ColumnCount()));
    auto set = [&](qint16 field, bool enabled) {
        const qint16 c = GridColumn_FromField(field);
        // A field that the current layout does not show has no column and is passed over.
        if (c >= 0 && size_t(c) < out.size()) out[size_t(c)] = enabled;
    };
    set(gfQty, !OpenProject::IsPhased());
    // Span type 0 shuts Datum_2t3 and Datum_3t4, 1 opens only Datum_2t3, and 2 opens both. At -1,
    // nothing chosen, both entries stay empty.
    const qint16 span = Buffer_SpanType();
    if (span >= 0 && span <= 2) {
        set(gfDatum_2t3, span >= 1);
        set(gfDatum_3t4, span == 2);
    }
    // Overhang 1 opens only the left length, 2 only the right, 3 both, and 0 neither.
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
    // The buffer gets a clone, so cell edits work on that copy; with the list's own bar in the
    // buffer, each edit would reach the list before the row is committed.
    setBuffer_TVSection(list.Item(index).Clone());
}

bool SecEntry::SelSections_PhaseQtyEntry(qint32 index, qint16 column, qint16 previousColumn,
                                         GridCells::Row& row) {
    // Keyboard movement along a phased row steps over the locked quantity,
    // between the mark and the column after it.
    const qint16 field = Field_FromGridColumn(column);
    const bool crossing =
        (field == gfMark && previousColumn == 2) || (field == gfRevCode && previousColumn == 0);
    // The phase quantities are asked for only at this crossing and only in a phased project; for
    // other moves the row is not touched.
    if (!crossing || !OpenProject::IsPhased()) return false;
    return askRowPhaseQtys(index, &row);
}

// ---- a cell committed

bool SecEntry::SelSections_CellCommit(qint32 index, qint16 column, const QString& text, GridCells::Row& row) {
    if (index < 1 || index > Buffer_Torvanes().Count()) return false;
    const qint16 field = Field_FromGridColumn(column);
    // Text equal to what the row already shows ends here, so leaving a cell unchanged runs no
    // handler and reports no change.
    if (!SelFields().commits(field) || text == row.text(column)) return false;
    // The buffer's writes run the Details fields' handlers, so the standard
    // holes follow the row; nothing is drawn meanwhile.
    ScopedFlag noPreview(Skip_Preview);
    // The new text goes into the row before the field's commit, because the commit may correct it,
    // as RestraintsCellCommit does for a refused tie. In the other order the correction would be
    // overwritten.
    row.setText(column, text);
    SelFields().commit(*this, field, text, row);
    return true;
}

// Puts the chosen restraint into the buffer, lets the handler react, then brings the position cell
// into line with what was kept. From None to "Rail tube restraint" the code is 1, the position
// cell opens and, if empty, becomes "Mid span" with position 0. Back to None, a filled position
// cell is disabled and emptied and the buffered position becomes -1.
void SecEntry::RestraintsCellCommit(const QString& text, GridCells::Row& row) {
    // A text that is not in the table counts as 0, "None".
    const qint16 code = qint16(RestraintTypeTexts().codeOr(text, 0));
    if (Buffer_Restraints() != code) setBuffer_Restraints(code), cboArray_Click(7);
    // A tie the section cannot take went back to none: the row says so
    // too, or leaving it would write the tie into the bar.
    const qint16 kept = Buffer_Restraints();
    if (kept != code) row.setText(GridColumn_FromField(gfRestraints), RestraintTypeTexts().textOrBlank(kept));
    const int pos = GridColumn_FromField(gfRestraintPos);
    // A layout without a position column needs nothing more.
    if (pos < 0) return;
    if (kept != 0) {
        row.setEnabled(pos, true);
        // Only an empty position is filled, so changing from one restraint to another keeps a
        // position chosen earlier, such as "1/3 pts".
        if (row.text(pos).isEmpty()) {
            row.setText(pos, QStringLiteral("Mid span"));
            if (Buffer_RestraintPos() != 0) setBuffer_RestraintPos(0), cboArray_Click(5);
        }
    } else if (!row.text(pos).isEmpty()) {
        row.setEnabled(pos, false);
        row.setText(pos, QString());
        // No handler is run for the -1: with restraint 0 the generator clears its holes without
        // reading the position.
        setBuffer_RestraintPos(-1);
    }
}

// ---- a row committed

GridCells::RowCommit SecEntry::SelSections_RowCommit(qint32 index, bool dirty, bool skip,
                                                     GridCells::Row& row) {
    // A row left for Delete is neither checked nor written: the bar goes.
    return selRowCommit(index, dirty, skip, row);
}
