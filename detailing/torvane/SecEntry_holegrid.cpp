// The Torvane entry core's hole grid: texts, editors, locking of generated
// rows, cell and row commits.
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneSectionRecord.h"

using GridCells::Align;
using GridCells::EditorKind;
using GridCells::Sample;

namespace {

const TorvaneHoleTypeList& torvaneHoleTypes() {
    return TorvaneCatalogues::holeTypes();
}

// Gives null both when the catalogue has no hole types and when the number is not among them, so
// callers test the pointer and show blank texts. The list is asked only after hasHoleTypes has
// answered yes.
const TorvaneHoleType* holeTypeOf(qint16 number) {
    if (!TorvaneCatalogues::hasHoleTypes() || !torvaneHoleTypes().Exists(number)) return nullptr;
    return &torvaneHoleTypes().Item(number);
}

} // namespace

// Codes 2 to 5 stand for supports 1 to 4, so the text is one less than the code: a hole with datum
// 3 shows "2". HoleGroups_RowCommit reads the text back through this same table, so the items
// offered by HoleGroups_Editor must be spelled as they are here.
const GridCells::Vocabulary& SecEntry::HoleDatumTexts() {
    static const GridCells::Vocabulary v{{1, "LOH"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "ROH"}};
    return v;
}

const GridCells::Vocabulary& SecEntry::HoleSideTexts() {
    static const GridCells::Vocabulary v{{0, "-"}, {1, "+"}};
    return v;
}

// The titles run datum, side, dimension, group, type, and the texts and row enables address cells
// by the matching hc constants, so a column moved here must move there too. The type column has no
// editor because its text follows from the group chosen.
const std::vector<GridCells::Column>& SecEntry::HoleGroups_Columns() {
    static const std::vector<GridCells::Column> columns = {
        {"Datum", EditorKind::List, Align::Centre, "ROH[tttt]", Sample::Text},
        {"+/-", EditorKind::List, Align::Centre, "+[tttt]", Sample::Text},
        {"Dimension (mm)", EditorKind::Text, Align::Right, "9999", Sample::Text},
        {"Hole/Slot Group", EditorKind::List, Align::Centre, "[tttt]", Sample::Widest,
         [](const QFontMetrics& fm) {
             return torvaneHoleTypes().WidestGroupName(fm, QStringLiteral("*"), true,
                                                       TorvaneHoleTypeList::ParameterNotPassed);
         }},
        {"Hole/Slot Type", EditorKind::None, Align::Centre, "[tttt]", Sample::Widest,
         [](const QFontMetrics& fm) {
             return torvaneHoleTypes().WidestTypeName(fm, QStringLiteral("*"), true,
                                                      TorvaneHoleTypeList::ParameterNotPassed);
         }},
    };
    return columns;
}

// Empty when there is no section record. The editor's list and the lookups on commit all take the
// family from here, so a group is searched for under the same family it was offered for.
QString SecEntry::holeTypeFamily() const {
    const TorvaneSectionRecord* record = sectionRecord();
    return record ? record->Family() : QString();
}

QStringList SecEntry::HoleGroups_RowTexts(qint32 index) const {
    QStringList texts;
    // Every column gets a blank first, so the assignments by column below have a slot to write to
    // and a row out of range still returns a full set of texts.
    for (int c = 0; c < hcColumnCount; ++c)
        texts << QString();
    if (index < 1 || index > Buffer_TVHoles().Count()) return texts;
    const clsTVHole& h = Buffer_TVHoles().Item(index);
    texts[hcDatum] = HoleDatumTexts().textOrBlank(h.Datum());
    texts[hcLeftOrRight] = HoleSideTexts().textOrBlank(h.LeftOrRight());
    texts[hcDimension] = GridCells::blankZero(h.Dimension());
    // A type number that the catalogue lacks leaves both the group and the type blank.
    if (const TorvaneHoleType* type = holeTypeOf(h.HoleType())) {
        texts[hcHoleGroup] = type->GroupName();
        texts[hcHoleType] = type->TypeName();
    }
    return texts;
}

// Rows count from 1. A row out of range, or a column without a case such as the hole type, gets
// the default editor.
GridCells::Editor SecEntry::HoleGroups_Editor(qint32 index, qint16 column) const {
    GridCells::Editor e;
    if (index < 1 || index > Buffer_TVHoles().Count()) return e;
    switch (column) {
    case hcDatum: {
        e.kind = EditorKind::List;
        e.helpText = QStringLiteral("Select the datum (press F4 to view the options)");
        const qint16 overhang = Buffer_Overhang();
        // Overhang 1 offers the left end, 2 the right end and 3 both; other values offer neither.
        if (overhang == 1 || overhang == 3) e.items << QStringLiteral("LOH");
        const qint16 spanType = Buffer_SpanType();
        // The supports offered run from 1 to the span type plus 2. Span type 1 with overhang 3
        // gives LOH, 1, 2, 3, ROH. The upper limit of 2 stops the list at support 4, the last one
        // HoleDatumTexts can name.
        if (spanType >= 0 && spanType <= 2)
            for (int support = 1; support <= spanType + 2; ++support)
                e.items << QString::number(support);
        if (overhang == 2 || overhang == 3) e.items << QStringLiteral("ROH");
        break;
    }
    case hcLeftOrRight:
        e.kind = EditorKind::List;
        e.helpText = QStringLiteral(
            "Select whether to position this hole to the left (-) or to the right (+) of the selected datum");
        e.items = HoleSideTexts().texts();
        break;
    case hcDimension:
        e.kind = EditorKind::Text;
        e.helpText = QStringLiteral("Enter this holes distance from the selected datum dimension");
        e.format = QStringLiteral("#");
        e.formatZeroAsBlank = true;
        e.inputMask = QStringLiteral("#####");
        break;
    case hcHoleGroup: {
        e.kind = EditorKind::List;
        e.helpText = QStringLiteral("Select the type of hole (press F4 to view the options)");
        if (TorvaneCatalogues::hasHoleTypes()) {
            const QString family = holeTypeFamily();
            const QString userGroups = QStringLiteral("*)");
            if (torvaneHoleTypes().Count(userGroups, true, family) != 0)
                e.items = torvaneHoleTypes().Names(userGroups, true, family);
        }
        break;
    }
    default:
        break;
    }
    return e;
}

SecEntry::HoleRowEnables SecEntry::HoleGroups_RowEnables(qint32 index) const {
    HoleRowEnables r;
    if (index < 1 || index > Buffer_TVHoles().Count()) return r;
    // A generated row changes only through its generator.
    const bool user = !TVHoleGenerators::IsGeneratedKey(Buffer_TVHoles().Item(index).ID());
    r.deleteHole = user;
    for (int c = hcDatum; c <= hcHoleGroup; ++c)
        r.columns[size_t(c)] = user;
    return r;
}

// Only the dimension and the group are written to the hole in this switch; datum and side are
// written by HoleGroups_RowCommit. The preview is redrawn for whichever column was taken.
bool SecEntry::HoleGroups_CellCommit(qint32 index, qint16 column, const QString& text, GridCells::Row& row) {
    clsTVHole* taken = holeCellTaken(Buffer_TVHoles(), index, column, text, row);
    if (!taken) return false;
    clsTVHole& h = *taken;
    switch (column) {
    case hcDimension:
        h.setDimension(GridCells::number32(text));
        break;
    case hcHoleGroup: {
        h.setHoleType(qint16(torvaneHoleTypes().FindGroupIndex(text, holeTypeFamily())));
        // The type is read back from the hole after it is set, so the text shown belongs to the
        // number now stored.
        const TorvaneHoleType* type = holeTypeOf(h.HoleType());
        const QString typeText = type ? type->TypeName() : QString();
        if (row.text(hcHoleType) != typeText) row.setText(hcHoleType, typeText);
        break;
    }
    default:
        break;
    }
    sDisplayPreview();
    return true;
}

// Stores the type as soon as a group is picked, ahead of the row commit, so the type text and the
// preview follow the choice at once.
void SecEntry::HoleGroups_GroupPicked(qint32 index, const QString& text, GridCells::Row& row) {
    if (index < 1 || index > Buffer_TVHoles().Count()) return;
    clsTVHole& h = Buffer_TVHoles().Item(index);
    h.setHoleType(qint16(torvaneHoleTypes().FindGroupIndex(text, holeTypeFamily())));
    const TorvaneHoleType* type = holeTypeOf(h.HoleType());
    row.setText(hcHoleType, type ? type->TypeName() : QString());
    sDisplayPreview();
}

// Marks the bar as edited while the cell is still being typed in, before a commit has stored
// anything.
void SecEntry::HoleGroups_EditorChanged() {
    setBuffer_Dirty(true);
}

// The row's position and flags go on to holeRowCommit; the function passed with them reads the
// texts, writes the hole and reports whether a value differed.
GridCells::RowCommit SecEntry::HoleGroups_RowCommit(qint32 index, bool dirty, bool skip,
                                                    const GridCells::Row& row) {
    return holeRowCommit(Buffer_TVHoles(), index, dirty, skip, [&](clsTVHole& w) {
        // Every value first, so that a bad number leaves the hole as it was.
        const qint16 datum = qint16(HoleDatumTexts().codeOr(row.text(hcDatum), 0));
        // A text missing from its table reads as 0. For the side that is "-", while for the datum
        // it is a code that HoleDatumTexts does not list.
        const qint16 side = qint16(HoleSideTexts().codeOr(row.text(hcLeftOrRight), 0));
        const qint32 dimension = GridCells::number32(row.text(hcDimension));
        // The group is looked up only when it changed, so a hole keeps a type that
        // is not the first of its group.
        qint16 holeType = w.HoleType();
        // Null when the stored type is not in the catalogue; there is then no group to compare
        // with, and the row's group is looked up.
        const TorvaneHoleType* current = holeTypeOf(holeType);
        const QString group = row.text(hcHoleGroup);
        if (!current || current->GroupName() != group)
            holeType = qint16(torvaneHoleTypes().FindGroupIndex(group, holeTypeFamily()));

        bool changed = false;
        // Each line below compares before it sets, as a comparison made afterwards would find the
        // values equal. A dimension going from 150 to 200 sets changed, and the equal hole type
        // after it does not clear it.
        auto note = [&](bool differs) { changed = changed || differs; };
        note(w.Datum() != datum), w.setDatum(datum);
        note(w.LeftOrRight() != side), w.setLeftOrRight(side);
        note(w.Dimension() != dimension), w.setDimension(dimension);
        note(w.HoleType() != holeType), w.setHoleType(holeType);
        return changed;
    });
}
