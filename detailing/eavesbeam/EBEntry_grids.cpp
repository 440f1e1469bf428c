// The eaves-beam entry core's Selected grid (every beam of the project,
// edited in place), its in-house exchange and its caption.
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EBEntry.h"
#include "detailing/entry/EntryBarRow.h"
#include "detailing/entry/EntryMessage.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/entry/InHouseFields.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

const GridCells::Vocabulary& EBEntry::StrutPosTexts() {
    // The strut positions are the Selvac and Torvane restraint positions.
    return GridCells::RestraintPositions();
}

qint16 EBEntry::GridColumn_FromField(qint16 field) const {
    if (!InHouse()) return field;
    switch (field) {
    case gfMark:
    case gfQty:
        return field;
    case gfRevCode:
    case gfRevised:
    case gfSecRef:
    case gfFlangeAngle:
        return -1;
    case gfSpan:
    case gfCleatHoles:
    case gfStrutHoles:
    case gfStrutPos:
    case gfColumnCount:
        return qint16(field - 2);
    case gfNotes_2:
        return 2;
    case gfNotes_3:
        return 3;
    default:
        return 0;
    }
}

qint16 EBEntry::Field_FromGridColumn(qint16 column) const {
    if (!InHouse()) return column;
    switch (column) {
    case 0:
    case 1:
        return column;
    case 2:
        return gfNotes_2;
    case 3:
        return gfNotes_3;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        return qint16(column + 2);
    case 9:
    case 10:
        return -1;
    default:
        return 0;
    }
}

namespace {
// The fields in the order of their columns.
QList<qint16> fieldsShown(bool inHouse) {
    if (inHouse)
        return {EBEntry::gfMark, EBEntry::gfQty,        EBEntry::gfNotes_2,    EBEntry::gfNotes_3,
                EBEntry::gfSpan, EBEntry::gfCleatHoles, EBEntry::gfStrutHoles, EBEntry::gfStrutPos};
    return {EBEntry::gfMark,       EBEntry::gfQty,         EBEntry::gfRevCode, EBEntry::gfRevised,
            EBEntry::gfSecRef,     EBEntry::gfFlangeAngle, EBEntry::gfSpan,    EBEntry::gfCleatHoles,
            EBEntry::gfStrutHoles, EBEntry::gfStrutPos};
}

QStringList angleTexts() {
    QStringList out;
    for (int a = 30; a >= -9; a -= 3)
        out << EBEntry::FlangeAngleText(a);
    return out;
}
} // namespace

std::vector<GridCells::Column> EBEntry::SelSections_Columns() const {
    using GridCells::Align;
    using GridCells::EditorKind;
    using GridCells::Sample;
    std::vector<GridCells::Column> out;
    for (qint16 field : fieldsShown(InHouse())) {
        switch (field) {
        case gfMark:
            out.push_back({QStringLiteral("Mark"), EditorKind::Text, Align::Left, QStringLiteral("WWWWWW")});
            break;
        case gfQty:
            out.push_back({QStringLiteral("Qty"), EditorKind::Text, Align::Right, QStringLiteral("9999")});
            break;
        case gfRevCode:
            out.push_back({QStringLiteral("Rev."), EditorKind::Text, Align::Left, QStringLiteral("WWW")});
            break;
        case gfRevised:
            out.push_back(
                {QStringLiteral("Revised"), EditorKind::None, Align::Centre, QString(), Sample::Now});
            break;
        case gfSecRef:
            out.push_back({QStringLiteral("Section Ref."), EditorKind::List, Align::Centre,
                           QStringLiteral("P123/123[tttt]")});
            break;
        case gfFlangeAngle:
            out.push_back(
                {QStringLiteral("Flange Angle"), EditorKind::List, Align::Centre, QStringLiteral("99")});
            break;
        case gfSpan:
            out.push_back(
                {QStringLiteral("Span (mm)"), EditorKind::Text, Align::Right, QStringLiteral("99999")});
            break;
        case gfCleatHoles:
            out.push_back({QStringLiteral("Cleat Holes?"), EditorKind::List, Align::Centre,
                           QStringLiteral("Yes[tttt]")});
            break;
        case gfStrutHoles:
            out.push_back({QStringLiteral("Strut Holes?"), EditorKind::List, Align::Centre,
                           QStringLiteral("Yes[tttt]")});
            break;
        case gfStrutPos:
            out.push_back({QStringLiteral("Position"), EditorKind::List, Align::Centre,
                           QStringLiteral("Mid span[tttt]")});
            break;
        case gfNotes_2:
            out.push_back({QStringLiteral("Notes 2"), EditorKind::Text, Align::Left,
                           QStringLiteral("WWWWWWWWWWWWWWW")});
            break;
        case gfNotes_3:
            out.push_back({QStringLiteral("Notes 3"), EditorKind::Text, Align::Left,
                           QStringLiteral("WWWWWWWWWWWWWWW")});
            break;
        default:
            break;
        }
    }
    return out;
}

std::vector<std::optional<QString>> EBEntry::SelSections_RowTexts(const clsEBSection& beam) const {
    std::vector<std::optional<QString>> out;
    for (qint16 field : fieldsShown(InHouse())) {
        switch (field) {
        case gfMark:
            out.emplace_back(beam.mark());
            break;
        case gfQty:
            out.emplace_back(QString::number(beam.Qty()));
            break;
        case gfRevCode:
            out.emplace_back(beam.RevCode());
            break;
        case gfRevised:
            out.emplace_back(RevisedText(beam.revised()));
            break;
        case gfSecRef:
            out.emplace_back(beam.SecRef());
            break;
        case gfFlangeAngle:
            out.emplace_back(FlangeAngleText(beam.FlangeAngle()));
            break;
        case gfSpan:
            out.emplace_back(GridCells::blankZero(beam.Span()));
            break;
        case gfCleatHoles:
            out.emplace_back(GridCells::yesNo(beam.CleatHoles()));
            break;
        case gfStrutHoles:
            out.emplace_back(GridCells::yesNo(beam.StrutHoles()));
            break;
        case gfStrutPos:
            out.push_back(StrutPosTexts().text(beam.StrutPos()));
            break;
        case gfNotes_2:
            out.emplace_back(beam.Notes_2());
            break;
        case gfNotes_3:
            out.emplace_back(beam.Notes_3());
            break;
        default:
            out.emplace_back(QString());
            break;
        }
    }
    return out;
}

GridCells::Editor EBEntry::SelSections_Editor(qint16 column) const {
    using GridCells::BarField;
    using GridCells::barFieldEditor;
    using GridCells::listEditor;
    using GridCells::textEditor;
    GridCells::Editor e;
    switch (Field_FromGridColumn(column)) {
    case gfMark:
        e = barFieldEditor(BarField::Mark);
        break;
    case gfQty:
        e = barFieldEditor(BarField::Qty);
        break;
    case gfRevCode:
        e = barFieldEditor(BarField::RevCode);
        break;
    case gfSecRef:
        e = listEditor("Select the section reference (press F4 to view the options)",
                       clsEavesBeams::SectionReferences());
        break;
    case gfFlangeAngle:
        e = listEditor(
            "Select the flange angle in degrees from the horizontal (press F4 to view the options)",
            angleTexts());
        break;
    case gfSpan:
        e = textEditor("Enter the span in mm", QStringLiteral("#"), true, QStringLiteral("#####"), 0);
        break;
    case gfCleatHoles:
        e = barFieldEditor(BarField::CleatHoles);
        break;
    case gfStrutHoles:
        e = listEditor("Select whether to detail strut holes on this section (press F4 to view the options)",
                       GridCells::yesNoItems());
        break;
    case gfStrutPos:
        e = listEditor("Select the strut position (press F4 to view the options)",
                       StrutPosTexts().texts().mid(1)); // the three, without the blank
        break;
    case gfNotes_2:
        e = barFieldEditor(BarField::Notes_2);
        break;
    case gfNotes_3:
        e = barFieldEditor(BarField::Notes_3);
        break;
    default:
        break;
    }
    // Text typed into a list editor is taken as typed.
    if (e.kind == GridCells::EditorKind::List) e.limitToList = false;
    return e;
}

void EBEntry::SelSections_RowEntered(qint32 index, GridCells::Row& row) {
    clsEavesBeams& list = Buffer_EavesBeams();
    if (index < 1 || index > list.Count()) return;
    m_selIndex = index;
    setBuffer_EBSection(list.Item(index).Clone());
    row.setEnabled(GridColumn_FromField(gfQty), !OpenProject::IsPhased());
    row.setEnabled(GridColumn_FromField(gfStrutPos), list.Item(index).StrutHoles());
}

bool EBEntry::SelSections_CellCommit(qint32 index, qint16 column, const QString& text, const QString& shown,
                                     GridCells::Row& row) {
    (void)index;
    ScopedFlag redraw(Skip_Redraw);
    if (text == shown) return false;
    // The value goes into the Details fields, whose events keep the buffered
    // beam's standard holes in step.
    switch (Field_FromGridColumn(column)) {
    case gfMark: {
        ScopedFlag click(Skip_ClickEvents);
        setBuffer_Mark(text);
        break;
    }
    case gfQty:
        setBuffer_Qty(GridCells::number16(text));
        txtArray_Change(6);
        break;
    case gfRevCode:
        setBuffer_RevCode(text);
        break;
    case gfSecRef:
        setBuffer_SecRef(text);
        cboArray_Click(4);
        break;
    case gfFlangeAngle:
        setBuffer_FlangeAngle(GridCells::number16(text));
        cboArray_Click(0);
        break;
    case gfSpan:
        setBuffer_Span(GridCells::number32(text));
        txtArray_Change(0);
        break;
    case gfCleatHoles:
        setBuffer_CleatHoles(text == QLatin1String("Yes"));
        chkArray_Click(0);
        break;
    case gfStrutHoles: {
        const qint16 posColumn = GridColumn_FromField(gfStrutPos);
        const QString pos = row.text(posColumn);
        const bool on = text == QLatin1String("Yes");
        setBuffer_StrutHoles(on);
        if (on) {
            row.setEnabled(posColumn, true);
            if (pos.isEmpty()) {
                row.setText(posColumn, QStringLiteral("Mid span"));
                setBuffer_StrutPos(0);
            }
        } else if (!pos.isEmpty()) {
            row.setEnabled(posColumn, false);
            row.setText(posColumn, QString());
            setBuffer_StrutPos(-1);
        }
        setBuffer_Dirty(true);
        StandardStrutHoles_Apply();
        break;
    }
    case gfStrutPos:
        // A text that is none of the list's is mid span.
        setBuffer_StrutPos(qint16(StrutPosTexts().codeOr(text, 0)));
        cboArray_Click(5);
        break;
    case gfNotes_2:
        setBuffer_Notes_2(text);
        txtNotes_Change();
        break;
    case gfNotes_3:
        setBuffer_Notes_3(text);
        txtNotes_Change();
        break;
    default:
        break;
    }
    return true;
}

bool EBEntry::SelSections_PhaseQtyEntry(qint32 index, qint16 column, qint16 previousColumn,
                                        GridCells::Row& row) {
    if (!OpenProject::IsPhased()) return false;
    const qint16 field = Field_FromGridColumn(column), previous = Field_FromGridColumn(previousColumn);
    if (!((field == gfMark && previous == gfRevCode) || (field == gfRevCode && previous == gfMark)))
        return false;
    return askPhaseQtys(index, row);
}

bool EBEntry::SelSections_MouseDown(qint32 index, qint16 column, GridCells::Row& row) {
    if (!OpenProject::IsPhased() || Field_FromGridColumn(column) != gfQty) return false;
    return askPhaseQtys(index, row);
}

bool EBEntry::askPhaseQtys(qint32 index, GridCells::Row& row) {
    clsEavesBeams& list = Buffer_EavesBeams();
    if (!Window().ShowQtyEntry()) return false;
    if (index < 1 || index > list.Count()) return false;
    clsEBSection& beam = list.Item(index);
    beam.setPhaseQtys(Buffer_PhaseQtys().Clone());
    const qint16 qty = qint16(Buffer_PhaseQtys().Qty());
    beam.setQty(qty);
    setBuffer_Qty(qty);
    row.setText(GridColumn_FromField(gfQty), GridCells::blankZero(qty));
    OpenProject::setDirty(true);
    return true;
}

EBEntry::RowCommit EBEntry::SelSections_RowCommit(qint32 index, bool dirty, bool skip, GridCells::Row& row) {
    clsEavesBeams& list = Buffer_EavesBeams();
    if (index < 1 || index > list.Count() || !dirty) return RowCommit::Nothing;
    // A row left for Delete is neither checked nor written: its edits stay
    // pending on the row, to be checked when it is left again.
    if (skip) return RowCommit::Skipped;
    if (!Valid_Section()) return RowCommit::Refused;

    const bool inHouse = InHouse();
    clsEBSection& beam = list.Item(index);
    const auto cell = [&](qint16 field) { return row.text(GridColumn_FromField(field)); };

    // Every value first: a number its field cannot hold refuses the row and
    // leaves the beam as it was.
    struct Values {
        QString mark, revCode, secRef, notes2, notes3;
        qint16 qty = 0, angle = 0, strutPos = -1;
        qint32 span = 0;
        bool cleat = false, strut = false;
    } v;
    try {
        v.mark = cell(gfMark);
        v.qty = GridCells::number16(cell(gfQty));
        if (inHouse) {
            v.notes2 = cell(gfNotes_2);
            v.notes3 = cell(gfNotes_3);
        } else {
            v.revCode = cell(gfRevCode);
            v.secRef = cell(gfSecRef);
            v.angle = GridCells::number16(cell(gfFlangeAngle));
        }
        v.span = GridCells::number32(cell(gfSpan));
        v.cleat = cell(gfCleatHoles) == QLatin1String("Yes");
        v.strut = cell(gfStrutHoles) == QLatin1String("Yes");
        // A text that is none of the list's is mid span.
        v.strutPos = qint16(StrutPosTexts().codeOr(cell(gfStrutPos), 0));
    } catch (const vb::Error&) {
        EntryMessage::Refuse(QStringLiteral("A value of this row is too large for its field, so the changes "
                                            "cannot be accepted"));
        return RowCommit::Refused;
    }

    EntryRowWrite w;
    w.put(
        beam.mark(), v.mark,
        [&](const QString& x) {
            beam.setMark(x);
            QStringList marks = m_marks;
            if (index - 1 < marks.size()) marks[index - 1] = x;
            setMarkList(marks);
            ScopedFlag click(Skip_ClickEvents);
            setBuffer_Mark(x);
        },
        false);
    w.put(
        beam.Qty(), v.qty, [&](qint16 x) { beam.setQty(x); }, false);
    if (inHouse) {
        // The order keeps no revision.
        writeRowNotes(beam, v.notes2, v.notes3, w);
    } else {
        if (writeRowRevision(beam, v.revCode, row)) w.changed = true;
        w.put(
            beam.SecRef(), v.secRef, [&](const QString& x) { beam.setSecRef(x); }, false);
        w.put(
            beam.FlangeAngle(), v.angle, [&](qint16 x) { beam.setFlangeAngle(x); }, false);
    }
    w.put(
        beam.Span(), v.span, [&](qint32 x) { beam.setSpan(x); }, true);
    w.put(
        beam.CleatHoles(), v.cleat, [&](bool x) { beam.setCleatHoles(x); }, true);
    w.put(
        beam.StrutHoles(), v.strut, [&](bool x) { beam.setStrutHoles(x); }, true);
    w.put(
        beam.StrutPos(), v.strutPos, [&](qint16 x) { beam.setStrutPos(x); }, true);
    // The buffered holes followed those values.
    if (w.shaped) beam.setHoles(Buffer_EBHoles().Clone());
    if (w.changed) OpenProject::setDirty(true);
    return RowCommit::Written;
}

void EBEntry::SelSections_AddNew() {
    clsEavesBeams::NewBeam v;
    if (!Buffer_SecRef().trimmed().isEmpty()) {
        v.SecRef = Buffer_SecRef();
        v.FlangeAngle = Buffer_FlangeAngle();
    }
    Buffer_EavesBeams().Add(std::move(v));
    setBuffer_Dirty(false);
    Q_EMIT selGridFillRow(Buffer_EavesBeams().Count());
    QStringList marks = m_marks;
    marks << QString();
    setMarkList(marks);
    OpenProject::setDirty(true);
}

bool EBEntry::SelSections_Delete(qint32 index) {
    clsEavesBeams& list = Buffer_EavesBeams();
    OpenProject::setDirty(true);
    if (index < 1 || index > list.Count()) return false;
    Buffer_EBHoles().Clear();
    if (!InHouse()) Buffer_PhaseQtys().Clear();
    list.Remove(index);
    Q_EMIT selGridRefresh();
    return true;
}

// ---- in-house exchange

void EBEntry::InHouse_LoadEavesBeams(RecordSet* marks) {
    using namespace InHouseFields;
    clsEavesBeams& list = Buffer_EavesBeams();
    list.Clear();
    if (!marks || (marks->IsBOF() && marks->IsEOF())) return;
    QString last;
    clsEBSection* beam = nullptr;
    for (marks->MoveFirst(); !marks->IsEOF(); marks->MoveNext()) {
        const QString mark = text(*marks, "Mark");
        if (!beam || mark != last) {
            last = mark;
            clsEavesBeams::NewBeam v;
            v.Mark = mark;
            v.Qty = i16(*marks, "Qty");
            v.SecRef = m_orderSecRef;
            v.Span = i32(*marks, "Span");
            v.FlangeAngle = m_orderAngle;
            v.Notes_2 = text(*marks, "Notes_2");
            v.Notes_3 = text(*marks, "Notes_3");
            beam = &list.Add(std::move(v));
        }
        if (!boolean(*marks, "Has_Holes")) continue;
        beam->Holes().Add({.Datum = i16(*marks, "Datum"),
                           .LeftOrRight = i16(*marks, "Direction"),
                           .Dimension = i32(*marks, "Dimension"),
                           .HoleDiam = i16(*marks, "Hole_Type")});
    }
}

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
        const QList<QVariant> values{b.mark(), int(b.Qty()), b.Span(), b.Notes_2(), b.Notes_3()};
        if (b.Holes().Count() == 0) {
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

QString EBEntry::Caption() const {
    QString caption = QStringLiteral("Eaves Beam Entry");
    const bool section = InHouse();
    if (section) caption += QStringLiteral(" - Section [") + m_orderSectionName + QStringLiteral("]");
    if (SelectedTabChosen() && !Buffer_Mark().isEmpty())
        caption += (section ? QStringLiteral(", ") : QStringLiteral(" - ")) + QStringLiteral("Mark [") +
                   Buffer_Mark() + QStringLiteral("]");
    return caption;
}
