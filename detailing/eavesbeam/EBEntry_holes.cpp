// The eaves-beam entry core's standard cleat and strut holes, its drawing and
// its hole grid.
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/EavesBeamCatalogues.h"
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "detailing/eavesbeam/EBEntry.h"
#include "detailing/entry/ScopedFlag.h"
#include "platform/vb/VbNumbers.h"

// ---- standard holes

std::vector<EBEntry::StandardHole> EBEntry::CleatHoles(bool on) {
    if (!on) return {};
    // One hole 50 mm in from each end: side 1 measures to the right of the left end, side 0 to the
    // left of the right end. On a span of 6000 they lie at 50 and 5950 from the left.
    return {{QStringLiteral("CH_1"), clsEBHole::datumLeftEnd, 1, 50},
            {QStringLiteral("CH_2"), clsEBHole::datumRightEnd, 0, 50}};
}

// Lays out the strut holes for a position code. With a span of 6000, code 0 gives one hole at
// 3000, code 1 gives one 2000 in from each end, and code 2 gives 1500 and 3000 from the left and
// 1500 from the right. Any other code, -1 among them, gives none.
std::vector<EBEntry::StandardHole> EBEntry::StrutHoles(bool on, qint16 strutPos, qint32 span) {
    if (!on) return {};
    // A span not yet entered counts as 1000 mm, so the holes do not all fall on the beam's ends;
    // mid span is then 500.
    const double s = span == 0 ? 1000.0 : double(span);
    // An exact half goes to the even millimetre: half of 4001 is 2000.5 and becomes 2000, half of
    // 4003 is 2001.5 and becomes 2002.
    const auto at = [](double mm) { return qint32(vb::roundHalfEven(mm)); };
    const qint16 left = clsEBHole::datumLeftEnd, right = clsEBHole::datumRightEnd;
    switch (strutPos) {
    case 0:
        return {{QStringLiteral("ST_1"), left, 1, at(s / 2)}};
    case 1:
        return {{QStringLiteral("ST_1"), left, 1, at(s / 3)}, {QStringLiteral("ST_2"), right, 0, at(s / 3)}};
    case 2:
        return {{QStringLiteral("ST_1"), left, 1, at(s / 4)},
                {QStringLiteral("ST_2"), left, 1, at(s / 4 * 2)},
                {QStringLiteral("ST_3"), right, 0, at(s / 4)}};
    default:
        return {};
    }
}

// Replaces one group of standard holes in the buffered beam: whatever stands under the given keys
// is taken out and the given holes are added. An empty set of holes just removes the group. Holes
// with other IDs are not touched.
void EBEntry::applyStandardGroup(const QString& group, const QStringList& keys,
                                 const std::vector<StandardHole>& holes) {
    if (Skip_StandardHoles) return;
    const EavesBeamHoleTypeList* types = holeTypes();
    // The number found serves twice: a negative one means the group is unknown or no catalogue is
    // at hand, and any other becomes the hole type of the new holes.
    const qint32 g = types ? types->FindGroup(group) : -1;
    // Without the group's type the old holes stay.
    if (g < 0) return;
    // The hole list itself is edited, so no refusal of the grid can leave the
    // group half old and half new; the grid is filled once afterwards.
    clsEBHoles& list = Buffer_EBHoles();
    bool changedList = false;
    // All keys of the group are tried, not just those about to be added again. Going from quarter
    // points to mid span must also remove ST_2 and ST_3, which the new set lacks.
    for (const QString& key : keys)
        if (list.ItemAlreadyExists(key)) {
            list.Remove(key);
            changedList = true;
        }
    for (const StandardHole& h : holes) {
        // The template carries the fixed ID, and passing false keeps it, so HoleGroups_AddNew
        // stores the hole under the key by which the next change will find it.
        m_template = {h.ID, h.Datum, h.LeftOrRight, qint16(g), h.Dimension};
        HoleGroups_AddNew(false);
        changedList = true;
    }
    // The list may have become shorter than the current row number. An empty list gives 0, for
    // which Current_EBHole returns null.
    if (m_holeIndex > list.Count()) m_holeIndex = list.Count();
    if (changedList) setBuffer_Dirty(true);
    Q_EMIT holeGridFill();
    Picture_Redraw();
}

void EBEntry::StandardCleatHoles_Apply() {
    applyStandardGroup(QStringLiteral("Cleat Holes"), {QStringLiteral("CH_1"), QStringLiteral("CH_2")},
                       CleatHoles(Buffer_CleatHoles()));
}

// Reads the strut switch, position and span from the buffer, so they must be set before the call.
// All three keys are named because the position decides how many of them are in use.
void EBEntry::StandardStrutHoles_Apply() {
    applyStandardGroup(QStringLiteral("Strut Holes"),
                       {QStringLiteral("ST_1"), QStringLiteral("ST_2"), QStringLiteral("ST_3")},
                       StrutHoles(Buffer_StrutHoles(), Buffer_StrutPos(), Buffer_Span()));
}

void EBEntry::Picture_Redraw() {
    if (Skip_Redraw) return;
    // Held while the signal is handled, so a redraw asked for by a receiver returns at once and
    // does not go round in a circle.
    ScopedFlag redraw(Skip_Redraw);
    if (!SelectedTabChosen()) Q_EMIT previewRequested();
}

// ---- the hole grid

const GridCells::Vocabulary& EBEntry::HoleDatumTexts() {
    static const GridCells::Vocabulary v{{clsEBHole::datumLeftEnd, "1"}, {clsEBHole::datumRightEnd, "2"}};
    return v;
}

// Used in both directions, to show a stored side and to read a typed one, so 1 must stay "+" and 0
// "-" to agree with the sides the standard holes use.
const GridCells::Vocabulary& EBEntry::HoleSideTexts() {
    static const GridCells::Vocabulary v{{0, "-"}, {1, "+"}};
    return v;
}

const std::vector<GridCells::Column>& EBEntry::HoleGroups_Columns() {
    using GridCells::Align;
    using GridCells::EditorKind;
    using GridCells::Sample;
    // The order has to match the hc column numbers used for texts, editors and commits. The hole
    // group has no editor because it follows from the hole type. The two width functions ask for
    // the catalogue only when they are called, so the columns can be built before it is loaded.
    static const std::vector<GridCells::Column> columns{
        {QStringLiteral("Datum"), EditorKind::List, Align::Centre, QStringLiteral("ROH[tttt]")},
        {QStringLiteral("+/-"), EditorKind::List, Align::Centre, QStringLiteral("+[tttt]")},
        {QStringLiteral("Dimension (mm)"), EditorKind::Text, Align::Right, QStringLiteral("9999")},
        {QStringLiteral("Hole Group"), EditorKind::None, Align::Centre, QStringLiteral("[tttt]"),
         Sample::Widest,
         [](const QFontMetrics& fm) { return EavesBeamCatalogues::holeTypes().GroupNames(fm, true); }},
        {QStringLiteral("Hole Type"), EditorKind::List, Align::Centre, QStringLiteral("[tttt]"),
         Sample::Widest,
         [](const QFontMetrics& fm) { return EavesBeamCatalogues::holeTypes().TypeNames(fm, true); }}};
    return columns;
}

std::vector<std::optional<QString>> EBEntry::HoleGroups_RowTexts(qint32 index) const {
    // Starts with no value in any column, and that is what a row outside the list returns.
    std::vector<std::optional<QString>> texts(hcColumnCount);
    const clsEBHoles& holes = Buffer_EBHoles();
    if (index < 1 || index > holes.Count()) return texts;
    const clsEBHole& hole = holes.Item(index);
    texts[hcDatum] = HoleDatumTexts().text(hole.Datum());
    texts[hcLeftOrRight] = HoleSideTexts().text(hole.LeftOrRight());
    texts[hcDimension] = GridCells::blankZero(hole.Dimension());
    const EavesBeamHoleTypeList* types = holeTypes();
    // A type the catalogue does not have shows blank group and type cells, and Item is not asked
    // for it.
    const bool known = types && types->Exists(hole.HoleDiam());
    texts[hcHoleGroup] = known ? types->Item(hole.HoleDiam()).GroupName() : QString();
    texts[hcHoleType] = known ? types->Item(hole.HoleDiam()).TypeName() : QString();
    return texts;
}

GridCells::Editor EBEntry::HoleGroups_Editor(qint16 column) const {
    GridCells::Editor e;
    switch (column) {
    case hcDatum:
        e.kind = GridCells::EditorKind::List;
        e.helpText = QStringLiteral("Select the datum (press F4 to view the options)");
        e.items = HoleDatumTexts().texts();
        e.limitToList = false;
        break;
    case hcLeftOrRight:
        e.kind = GridCells::EditorKind::List;
        e.helpText = QStringLiteral(
            "Select whether to position this hole to the left (-) or to the right (+) of the selected datum");
        e.items = HoleSideTexts().texts();
        e.limitToList = false;
        break;
    case hcDimension:
        e.kind = GridCells::EditorKind::Text;
        e.helpText = QStringLiteral("Enter this holes distance from the selected datum dimension");
        e.format = QStringLiteral("#");
        e.formatZeroAsBlank = true;
        e.inputMask = QStringLiteral("#####");
        break;
    case hcHoleType:
        e.kind = GridCells::EditorKind::List;
        e.helpText = QStringLiteral("Select the hole diameter (press F4 to view the options)");
        // Only the types of the "Additional Hole" group are offered. Without a catalogue the list
        // stays empty.
        if (const EavesBeamHoleTypeList* types = holeTypes())
            e.items = types->TypeList(QStringLiteral("Additional Hole"), true);
        e.limitToList = false;
        break;
    default:
        break;
    }
    return e;
}

// Goes by the first two letters of the ID, so CH_1 and ST_2 count as generated. An ID with any
// other start belongs to a hole the user may edit.
bool EBEntry::IsGeneratedHole(const QString& id) {
    const QString start = id.left(2);
    return start == QLatin1String("CH") || start == QLatin1String("SL") || start == QLatin1String("RS") ||
           start == QLatin1String("ST");
}

// Generated holes can be neither edited nor deleted in the grid, since they follow from the beam's
// own settings and would be replaced when those are applied again.
EBEntry::HoleRowEnables EBEntry::HoleGroups_RowEnables(qint32 index) const {
    HoleRowEnables out;
    const clsEBHoles& holes = Buffer_EBHoles();
    if (index < 1 || index > holes.Count()) return out;
    const bool user = !IsGeneratedHole(holes.Item(index).ID());
    out.deleteHole = user;
    out.columns = user;
    return out;
}

void EBEntry::HoleGroups_GotoIndex(qint32 index) {
    m_holeIndex = index;
}

// The row number is checked here and not when it is set, so one that no longer fits the list gives
// null.
clsEBHole* EBEntry::Current_EBHole() const {
    const clsEBHoles& holes = Buffer_EBHoles();
    if (m_holeIndex < 1 || m_holeIndex > holes.Count()) return nullptr;
    return &holes.Item(m_holeIndex);
}

namespace {
// A cell's text as the hole stores it: an unknown datum or side reads 0.
void takeText(clsEBHole& hole, qint16 column, const QString& text) {
    switch (column) {
    case EBEntry::hcDatum:
        hole.setDatum(qint16(EBEntry::HoleDatumTexts().codeOr(text, 0)));
        break;
    case EBEntry::hcLeftOrRight:
        hole.setLeftOrRight(qint16(EBEntry::HoleSideTexts().codeOr(text, 0)));
        break;
    case EBEntry::hcDimension:
        hole.setDimension(GridCells::number32(text));
        break;
    case EBEntry::hcHoleType:
        // Asking for the catalogue while none is loaded is an error, so in that case the hole
        // keeps the type it has.
        if (EavesBeamCatalogues::hasHoleTypes())
            hole.setHoleDiam(qint16(EavesBeamCatalogues::holeTypes().FindType(text)));
        break;
    default:
        break;
    }
}
} // namespace

// Unlike the beam grid, this writes straight into the hole in the buffered list. It returns true
// only if the text differs from what was shown and the row exists.
bool EBEntry::HoleGroups_CellCommit(qint32 index, qint16 column, const QString& text, const QString& shown) {
    clsEBHoles& holes = Buffer_EBHoles();
    if (index < 1 || index > holes.Count()) return false;
    if (text == shown) return false;
    takeText(holes.Item(index), column, text);
    Picture_Redraw();
    return true;
}

// Works like a cell commit but without comparing texts, so the picture follows a choice from the
// list at once.
void EBEntry::HoleGroups_TypeChosen(qint32 index, const QString& text) {
    clsEBHoles& holes = Buffer_EBHoles();
    if (index < 1 || index > holes.Count()) return;
    takeText(holes.Item(index), hcHoleType, text);
    Picture_Redraw();
}

EBEntry::RowCommit EBEntry::HoleGroups_RowCommit(qint32 index, bool dirty, bool skip,
                                                 const GridCells::Row& row) {
    return holeRowCommit(Buffer_EBHoles(), index, dirty, skip, [&](clsEBHole& hole) {
        // The cells are read again; a value that differs is written.
        bool wrote = false;
        for (qint16 column : {hcDatum, hcLeftOrRight, hcDimension, hcHoleType}) {
            // The text is first read into a copy to find out what it would store. Comparing stored
            // values and not texts means that a cell written differently but with the same meaning
            // is no change.
            auto copy = hole.Clone();
            takeText(*copy, column, row.text(column));
            if (copy->Datum() != hole.Datum() || copy->LeftOrRight() != hole.LeftOrRight() ||
                copy->Dimension() != hole.Dimension() || copy->HoleDiam() != hole.HoleDiam()) {
                takeText(hole, column, row.text(column));
                wrote = true;
            }
        }
        return wrote;
    });
}

// Adds a hole in one of three ways: from the template if it has an ID, else as a copy of the
// current hole if that is a user's own, else with default values.
void EBEntry::HoleGroups_AddNew(bool AllocateNewID) {
    // applyStandardGroup leaves its last hole in the template, so a new user hole must pass true
    // or it would be added under that standard ID.
    if (AllocateNewID) m_template.ID.clear();
    clsEBHoles& holes = Buffer_EBHoles();
    if (!m_template.ID.trimmed().isEmpty()) {
        holes.Add({.ID = m_template.ID,
                   .Datum = m_template.Datum,
                   .LeftOrRight = m_template.LeftOrRight,
                   .Dimension = m_template.Dimension,
                   .HoleDiam = m_template.HoleDiam});
    } else if (const clsEBHole* current = Current_EBHole(); current && !IsGeneratedHole(current->ID())) {
        // The dimension is left out, as a second hole at the same place would be of no use, and so
        // is the ID, which must not repeat the current hole's.
        holes.Add({.Datum = current->Datum(),
                   .LeftOrRight = current->LeftOrRight(),
                   .HoleDiam = current->HoleDiam()});
    } else {
        holes.Add();
    }
    setBuffer_Dirty(true);
    Q_EMIT holeGridFillRow(holes.Count());
    ChangedOnSelectedTab();
}

void EBEntry::HoleGroups_Delete(qint32 index) {
    clsEBHoles& holes = Buffer_EBHoles();
    if (index >= 1 && index <= holes.Count()) {
        holes.Remove(index);
        // After removing the last row the current row moves up to the new last one, or to 0 when
        // no holes remain.
        if (m_holeIndex > holes.Count()) m_holeIndex = holes.Count();
        Q_EMIT holeGridFill();
        setBuffer_Dirty(true);
    }
    ChangedOnSelectedTab();
}
