// The eaves-beam entry core's Selected grid (every beam of the project,
// edited in place), its in-house exchange and its caption.
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EBEntry.h"
#include "detailing/entry/EntryBarRow.h"
#include "detailing/entry/EntryMessage.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/entry/InHouseFields.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/KeyedCollection.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"

const GridCells::Vocabulary& EBEntry::StrutPosTexts() {
    // The strut positions are the Selvac and Torvane restraint positions.
    return GridCells::RestraintPositions();
}

namespace {
// Counts down from 30 to -9 in steps of 3, which gives fourteen entries with the steepest angle
// first: 30, 27 and so on through 0 to -9.
QStringList angleTexts() {
    QStringList out;
    for (int a = 30; a >= -9; a -= 3)
        out << EBEntry::FlangeAngleText(a);
    return out;
}

// A flange angle typed into the list editor, as the Details tab's box reads
// it: a number too large for the field is no angle (0), not an error. The
// cell keeps what was typed, and its row is refused when it is left.
qint16 typedAngle(const QString& text) {
    return vb::toInt16(Common().MakeNumeric(text, qint32(0)).toDouble()).value_or(0);
}

// The match is exact, so a blank cell, "No" or "yes" in small letters all read as false.
bool isYes(const QString& text) {
    return text == QLatin1String("Yes");
}
} // namespace

// Ties each grid column to its heading, its cell text, its editor, what a committed cell does to
// the buffered beam and how the row's value is written to a listed beam. Most commit functions set
// a Buffer_ field and then call the event handler of the matching Details control, so an edit in
// the grid takes the same path as one on the Details tab.
const EntryFieldTable<EBEntry, clsEBSection>& EBEntry::SelFields() {
    using GridCells::Align;
    using GridCells::BarField;
    using GridCells::EditorKind;
    using GridCells::listEditor;
    using Row = GridCells::Row;
    using B = clsEBSection;
    using F = SelField;
    // Built once, on the first call, and shared from then on. The functions in it therefore
    // capture nothing and are handed the entry core, the beam and the row as arguments.
    static const EntryFieldTable<EBEntry, B> table(
        {markField(
             gfMark,
             [](EBEntry& c, const QString& text, Row&) {
                 // The flag stays up while the mark is set, so click handling that honours it does
                 // not treat the change as the user picking another mark.
                 ScopedFlag click(c.Skip_ClickEvents);
                 c.setBuffer_Mark(text);
                 return false;
             },
             [](EBEntry& c, qint32 index, const QString& x) {
                 // Works on a copy of the mark list and hands the whole list back. The row number
                 // counts from 1 and the list from 0, so row 3 writes marks[2]; a row past the end
                 // of the list changes no entry.
                 QStringList marks = c.m_marks;
                 if (index - 1 < marks.size()) marks[index - 1] = x;
                 c.setMarkList(marks);
                 ScopedFlag click(c.Skip_ClickEvents);
                 c.setBuffer_Mark(x);
             }),
         qtyField(gfQty, [](EBEntry& c) { c.txtArray_Change(6); }),
         notesField(gfNotes_2, [](EBEntry& c) { c.txtNotes_Change(); }),
         notesField(gfNotes_3, [](EBEntry& c) { c.txtNotes_Change(); }),
         revCodeField(gfRevCode, [](EBEntry&) {}), revisedField(gfRevised),
         F{gfSecRef,
           {QStringLiteral("Section Ref."), EditorKind::List, Align::Centre,
            QStringLiteral("P123/123[tttt]")},
           [](const EBEntry&, const B& b) -> std::optional<QString> { return b.SecRef(); },
           [](const EBEntry&) {
               return listEditor("Select the section reference (press F4 to view the options)",
                                 clsEavesBeams::SectionReferences());
           },
           [](EBEntry& c, const QString& text, Row&) {
               // The handler is given a control number and not the text, so the buffer must hold
               // the new value before the call. The same order applies to the other fields below.
               c.setBuffer_SecRef(text);
               c.cboArray_Click(4);
               return false;
           },
           rowValue(&B::SecRef, &B::setSecRef, cellText, false)},
         F{gfFlangeAngle,
           {QStringLiteral("Flange Angle"), EditorKind::List, Align::Centre, QStringLiteral("99")},
           [](const EBEntry&, const B& b) -> std::optional<QString> {
               return FlangeAngleText(b.FlangeAngle());
           },
           [](const EBEntry&) {
               return listEditor(
                   "Select the flange angle in degrees from the horizontal (press F4 to view the options)",
                   angleTexts());
           },
           [](EBEntry& c, const QString& text, Row&) {
               c.setBuffer_FlangeAngle(typedAngle(text));
               c.cboArray_Click(0);
               return false;
           },
           rowValue(&B::FlangeAngle, &B::setFlangeAngle, GridCells::number16, false)},
         F{gfSpan,
           {QStringLiteral("Span (mm)"), EditorKind::Text, Align::Right, QStringLiteral("99999")},
           [](const EBEntry&, const B& b) -> std::optional<QString> {
               return GridCells::blankZero(b.Span());
           },
           [](const EBEntry&) {
               return GridCells::textEditor("Enter the span in mm", QStringLiteral("#"), true,
                                            QStringLiteral("#####"), 0);
           },
           [](EBEntry& c, const QString& text, Row&) {
               c.setBuffer_Span(GridCells::number32(text));
               c.txtArray_Change(0);
               return false;
           },
           rowValue(&B::Span, &B::setSpan, GridCells::number32, true)},
         F{gfCleatHoles,
           {QStringLiteral("Cleat Holes?"), EditorKind::List, Align::Centre, QStringLiteral("Yes[tttt]")},
           [](const EBEntry&, const B& b) -> std::optional<QString> {
               return GridCells::yesNo(b.CleatHoles());
           },
           [](const EBEntry&) { return GridCells::barFieldEditor(BarField::CleatHoles); },
           [](EBEntry& c, const QString& text, Row&) {
               c.setBuffer_CleatHoles(isYes(text));
               c.chkArray_Click(0);
               return false;
           },
           rowValue(&B::CleatHoles, &B::setCleatHoles, isYes, true)},
         F{gfStrutHoles,
           {QStringLiteral("Strut Holes?"), EditorKind::List, Align::Centre, QStringLiteral("Yes[tttt]")},
           [](const EBEntry&, const B& b) -> std::optional<QString> {
               return GridCells::yesNo(b.StrutHoles());
           },
           [](const EBEntry&) {
               return listEditor(
                   "Select whether to detail strut holes on this section (press F4 to view the options)",
                   GridCells::yesNoItems());
           },
           [](EBEntry& c, const QString& text, Row& row) {
               // Strut holes have a commit of their own because the answer also changes the
               // Position cell of the same row.
               c.StrutHolesCellCommit(isYes(text), row);
               return false;
           },
           rowValue(&B::StrutHoles, &B::setStrutHoles, isYes, true)},
         F{gfStrutPos,
           {QStringLiteral("Position"), EditorKind::List, Align::Centre, QStringLiteral("Mid span[tttt]")},
           // A position without a text leaves its cell as it was.
           [](const EBEntry&, const B& b) { return StrutPosTexts().text(b.StrutPos()); },
           [](const EBEntry&) {
               return listEditor("Select the strut position (press F4 to view the options)",
                                 StrutPosTexts().texts().mid(1)); // the three, without the blank
           },
           [](EBEntry& c, const QString& text, Row&) {
               // A text that is none of the list's is mid span.
               c.setBuffer_StrutPos(qint16(StrutPosTexts().codeOr(text, 0)));
               c.cboArray_Click(5);
               return false;
           },
           rowValue(
               &B::StrutPos, &B::setStrutPos,
               [](const QString& t) { return qint16(StrutPosTexts().codeOr(t, 0)); }, true)}},
        gfColumnCount, {gfMark, gfQty, gfNotes_2, gfNotes_3, gfSpan, gfCleatHoles, gfStrutHoles, gfStrutPos});
    return table;
}

qint16 EBEntry::Field_FromGridColumn(qint16 column) const {
    // The two columns after the in-house layout's last stand for no field.
    if (InHouse() && (column == 9 || column == 10)) return -1;
    // Any other column, and every column when the entry is not in-house, follows the base class's
    // mapping.
    return Base::Field_FromGridColumn(column);
}

// Gives one text per field. An entry without a value is different from an empty text: it leaves
// the cell untouched, whereas an empty text blanks it.
std::vector<std::optional<QString>> EBEntry::SelSections_RowTexts(const clsEBSection& beam) const {
    return SelFields().rowTexts(*this, beam);
}

GridCells::Editor EBEntry::SelSections_Editor(qint16 column) const {
    // The column is turned into a field first, because the in-house layout numbers its columns
    // differently. The editor is a local copy, so relaxing its list limit below does not alter the
    // shared table.
    GridCells::Editor e = SelFields().editor(*this, Field_FromGridColumn(column));
    // Text typed into a list editor is taken as typed.
    if (e.kind == GridCells::EditorKind::List) e.limitToList = false;
    return e;
}

// Makes the row's beam the buffered one. The buffer gets a clone, so cell edits change the copy
// and not the beam in the list. Rows count from 1, and a row outside the list leaves the selection
// and the buffer as they were.
void EBEntry::SelSections_RowEntered(qint32 index, GridCells::Row& row) {
    clsEavesBeams& list = Buffer_EavesBeams();
    if (index < 1 || index > list.Count()) return;
    m_selIndex = index;
    setBuffer_EBSection(list.Item(index).Clone());
    // In a phased project the quantity is not typed here; SelSections_MouseDown and
    // SelSections_PhaseQtyEntry ask for the phase quantities instead.
    row.setEnabled(GridColumn_FromField(gfQty), !OpenProject::IsPhased());
    // A position means something only for a beam with strut holes, so the cell opens and closes
    // with that setting. StrutHolesCellCommit keeps this up while the row is being edited.
    row.setEnabled(GridColumn_FromField(gfStrutPos), list.Item(index).StrutHoles());
}

// Returns true when the text was passed on to the buffered beam, and false when the cell still
// shows what it showed before. Writing to the listed beam is left to the row commit.
bool EBEntry::SelSections_CellCommit(qint32 index, qint16 column, const QString& text, const QString& shown,
                                     GridCells::Row& row) {
    (void)index;
    // One cell can set off several Details events, and Picture_Redraw returns at once while this
    // flag is up, so none of them redraws the picture halfway through the change.
    ScopedFlag redraw(Skip_Redraw);
    if (text == shown) return false;
    // The value goes into the Details fields, whose events keep the buffered
    // beam's standard holes in step.
    SelFields().commit(*this, Field_FromGridColumn(column), text, row);
    return true;
}

// Keeps the Yes/No cell, the Position cell and the buffered beam in agreement, then rebuilds the
// strut holes. For example, Yes on a row with a blank position and a span of 6000 shows "Mid
// span", stores position 0 and yields one hole at 3000.
void EBEntry::StrutHolesCellCommit(bool on, GridCells::Row& row) {
    const qint16 posColumn = GridColumn_FromField(gfStrutPos);
    // Read before anything changes, since the old text decides what both branches do.
    const QString pos = row.text(posColumn);
    setBuffer_StrutHoles(on);
    if (on) {
        row.setEnabled(posColumn, true);
        // A position already shown is kept; only a blank cell gets the default. Code 0 is the one
        // that StrutPosTexts and StrutHoles take as mid span, so the cell and the buffer say the
        // same.
        if (pos.isEmpty()) {
            row.setText(posColumn, QStringLiteral("Mid span"));
            setBuffer_StrutPos(0);
        }
    } else if (!pos.isEmpty()) {
        // With the holes off the cell is closed and emptied, and the buffer gets -1, a code for
        // which StrutHoles lays out no holes.
        row.setEnabled(posColumn, false);
        row.setText(posColumn, QString());
        setBuffer_StrutPos(-1);
    }
    setBuffer_Dirty(true);
    // Has to come last, because it reads the strut switch and the position back from the buffer.
    StandardStrutHoles_Apply();
}

// In a phased project, moving directly between the mark and the revision code, in either
// direction, brings up the phase quantities. Any other move returns false and asks nothing.
bool EBEntry::SelSections_PhaseQtyEntry(qint32 index, qint16 column, qint16 previousColumn,
                                        GridCells::Row& row) {
    // No column came before (-1): no field, not the first one.
    if (!OpenProject::IsPhased() || previousColumn < 0) return false;
    // Comparing fields and not column numbers keeps the test right in both the in-house and the
    // ordinary layout.
    const qint16 field = Field_FromGridColumn(column), previous = Field_FromGridColumn(previousColumn);
    if (!((field == gfMark && previous == gfRevCode) || (field == gfRevCode && previous == gfMark)))
        return false;
    return askRowPhaseQtys(index, &row);
}

// A click on the quantity cell of a phased project goes to askRowPhaseQtys; a click elsewhere, or
// in a project without phases, returns false and is left to the grid.
bool EBEntry::SelSections_MouseDown(qint32 index, qint16 column, GridCells::Row& row) {
    if (!OpenProject::IsPhased() || Field_FromGridColumn(column) != gfQty) return false;
    return askRowPhaseQtys(index, &row);
}

EBEntry::RowCommit EBEntry::SelSections_RowCommit(qint32 index, bool dirty, bool skip, GridCells::Row& row) {
    return selRowCommit(index, dirty, skip, row);
}

// Appends a beam that takes over the section reference and flange angle of the buffered one, so a
// run of beams of one section need not have them entered again. Mark, span and quantity start from
// the NewBeam defaults.
void EBEntry::SelSections_AddNew() {
    clsEavesBeams::NewBeam v;
    // Both values are carried over or neither: without a section reference the angle is left at
    // its default too.
    if (!Buffer_SecRef().trimmed().isEmpty()) {
        v.SecRef = Buffer_SecRef();
        v.FlangeAngle = Buffer_FlangeAngle();
    }
    Buffer_EavesBeams().Add(std::move(v));
    // The new row has no edits of its own yet, so the buffer starts clean even though the project
    // is marked as changed below.
    setBuffer_Dirty(false);
    // Rows count from 1, so the count after adding is the number of the new row.
    Q_EMIT selGridFillRow(Buffer_EavesBeams().Count());
    // The mark list needs a blank entry for the new row, because the mark column finds a row's
    // mark by its position in this list.
    QStringList marks = m_marks;
    marks << QString();
    setMarkList(marks);
    OpenProject::setDirty(true);
}

// Returns true only when a beam was removed. A row outside the list returns false before any
// buffer is emptied.
bool EBEntry::SelSections_Delete(qint32 index) {
    clsEavesBeams& list = Buffer_EavesBeams();
    OpenProject::setDirty(true);
    if (index < 1 || index > list.Count()) return false;
    // The buffered holes, and the phase quantities where the entry has them, go together with the
    // beam, so nothing of it is left to be attached to another one.
    Buffer_EBHoles().Clear();
    if (!InHouse()) Buffer_PhaseQtys().Clear();
    list.Remove(index);
    Q_EMIT selGridRefresh();
    return true;
}

// ---- in-house exchange

void EBEntry::InHouse_Get() {
    // Without a current order no order line is set, and the null passed to InHouse_LoadEavesBeams
    // at the end leaves the beam list empty.
    OrderSelection* order = OrderSelection::current();
    if (order) {
        qint16 angle = 0;
        try {
            // A blank angle is 0; a text with no number in it is no angle at
            // all, never 0 degrees.
            const QString text = order->FlangeAngle().trimmed();
            // Null is the fallback so that unreadable text can be told from a real 0. A blank text
            // keeps angle 0, "12" gives 12, and "abc" gives null and is refused by the throw
            // below.
            const vb::Variant number = Common().MakeNumeric(text, vb::Variant::null());
            if (!text.isEmpty() && number.isNull()) throw vb::Error::typeMismatch();
            if (!text.isEmpty()) angle = number.toInt16();
        } catch (const vb::Error&) {
            // The conversion error is replaced by one that quotes the order's own text, so the
            // user can see which value to correct.
            throw RecordSetError(
                QStringLiteral(
                    "The flange angle of this order line, \"%1\", is not a whole number of degrees.")
                    .arg(order->FlangeAngle()));
        }
        // Must come before the beams are loaded, because each of them takes its section reference
        // and flange angle from the order line.
        setOrderLine(order->SecRef(), angle, order->SectionName());
    }
    std::optional<RecordSet> marks = order ? order->Marks(QStringLiteral("EavesBeam")) : std::nullopt;
    InHouse_LoadEavesBeams(marks ? &*marks : nullptr);
}

// An empty result means there is nothing to report: either the marks were saved or there is no
// current order to save them to. Otherwise it is the message of the error.
QString EBEntry::InHouse_Put() {
    OrderSelection* order = OrderSelection::current();
    return order ? InHouse_SaveEavesBeams(*order) : QString();
}

// The record set has one row per hole, with the beam's own values repeated on each. Neighbouring
// rows with the same mark make one beam: rows A, A, B give two beams, the first with up to two
// holes. The rows must therefore come grouped by mark, since a mark that returns after another one
// starts a second beam.
void EBEntry::InHouse_LoadEavesBeams(RecordSet* marks) {
    using namespace InHouseFields;
    clsEavesBeams& list = Buffer_EavesBeams();
    // Emptied before the marks are looked at, so a null or empty record set leaves no beams of an
    // earlier order behind.
    list.Clear();
    if (!marks || (marks->IsBOF() && marks->IsEOF())) return;
    QString last;
    clsEBSection* beam = nullptr;
    for (marks->MoveFirst(); !marks->IsEOF(); marks->MoveNext()) {
        const QString mark = text(*marks, "Mark");
        // The test for no beam yet matters when the first mark is blank: it would equal the
        // initial value of last, and there would be no beam to take the holes.
        if (!beam || mark != last) {
            last = mark;
            clsEavesBeams::NewBeam v;
            v.Mark = mark;
            v.Qty = i16(*marks, "Qty");
            // The section reference and the angle are not in the record set; they belong to the
            // order line and are the same for all its beams.
            v.SecRef = m_orderSecRef;
            v.Span = i32(*marks, "Span");
            v.FlangeAngle = m_orderAngle;
            v.Notes_2 = text(*marks, "Notes_2");
            v.Notes_3 = text(*marks, "Notes_3");
            beam = &list.Add(std::move(v));
        }
        // A beam without holes still has one row, to carry its own values. The row makes the beam,
        // and its hole columns are passed over.
        if (!boolean(*marks, "Has_Holes")) continue;
        beam->Holes().Add({.Datum = i16(*marks, "Datum"),
                           .LeftOrRight = i16(*marks, "Direction"),
                           .Dimension = i32(*marks, "Dimension"),
                           .HoleDiam = i16(*marks, "Hole_Type")});
    }
}

// The reverse of InHouse_LoadEavesBeams: one row per hole under the same field names. The section
// reference and flange angle are not written, because loading takes them from the order line.
RecordSet EBEntry::InHouse_EavesBeams() const {
    using namespace InHouseFields;
    RecordSet set = Layout({{"Mark", adodb::adVarChar, 6},
                            {"Qty", adodb::adInteger, 4},
                            {"Span", adodb::adInteger, 4},
                            {"Notes_2", adodb::adVarChar, 60},
                            {"Notes_3", adodb::adVarChar, 60},
                            {"Datum", adodb::adInteger, 4},
                            {"Direction", adodb::adInteger, 4},
                            {"Dimension", adodb::adInteger, 4},
                            {"Hole_Type", adodb::adInteger, 4},
                            {"Has_Holes", adodb::adBoolean, 1}},
                           QStringLiteral("Mark"));
    for (const clsEBSection& b : Buffer_EavesBeams().EavesBeams()) {
        // AddRow takes values by position, so these five and the five hole values added below must
        // follow the column order of the layout above.
        const QList<QVariant> values{b.mark(), int(b.Qty()), b.Span(), b.Notes_2(), b.Notes_3()};
        if (b.Holes().Count() == 0) {
            // Without this row a beam with no holes would be missing from the saved marks.
            // Has_Holes is false, so the zeros are not read back as a hole.
            AddRow(set, b.mark(), values + QList<QVariant>{0, 0, 0, 0, false});
            continue;
        }
        for (const clsEBHole& h : b.Holes())
            AddRow(set, b.mark(),
                   values + QList<QVariant>{int(h.Datum()), int(h.LeftOrRight()), h.Dimension(),
                                            int(h.HoleDiam()), true});
    }
    return set;
}

// Building and saving share one try block, so a failure in either comes back as a message. Only
// these two kinds of error are caught; others go on to the caller.
QString EBEntry::InHouse_SaveEavesBeams(OrderSelection& selection) const {
    try {
        RecordSet set = InHouse_EavesBeams();
        selection.SaveMarks(QStringLiteral("EavesBeam"), set);
        return QString();
    } catch (const RecordSetError& e) {
        return e.message();
    } catch (const CatalogueError& e) {
        return e.message();
    }
}

// The mark is added only on the Selected tab and only when there is one. In-house with section S
// and mark B1 it reads "Eaves Beam Entry - Section [S], Mark [B1]"; otherwise "Eaves Beam Entry -
// Mark [B1]".
QString EBEntry::Caption() const {
    QString caption = QStringLiteral("Eaves Beam Entry");
    const bool section = InHouse();
    if (section) caption += QStringLiteral(" - Section [") + m_orderSectionName + QStringLiteral("]");
    if (SelectedTabChosen() && !Buffer_Mark().isEmpty())
        caption += (section ? QStringLiteral(", ") : QStringLiteral(" - ")) + QStringLiteral("Mark [") +
                   Buffer_Mark() + QStringLiteral("]");
    return caption;
}
