// The two grids of the Selvac entry window: vocabularies, column maps, row
// texts, cell editors and which cells of a row may be edited.
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SelvacSectionRecord.h"
#include "detailing/selvac/SVEntry.h"
#include "platform/vb/VbDate.h"

using GridCells::Align;
using GridCells::blankZero;
using GridCells::Column;
using GridCells::Editor;
using GridCells::EditorKind;
using GridCells::listEditor;
using GridCells::Sample;
using GridCells::textEditor;
using GridCells::Vocabulary;
using GridCells::yesNo;
using GridCells::yesNoItems;

// ---- vocabularies

const Vocabulary& SVEntry::HolePositionTexts() {
    // HoleGroups_Editor spells these position texts out again in its list, so both places must
    // match to the letter: HoleGroups_CellCommit looks the picked text up here, and a text without
    // a code leaves the hole's position as it was.
    static const Vocabulary v{{0, "Web"},
                              {1, "Left crimpend"},
                              {2, "Right crimpend"},
                              {3, "Top flange"},
                              {4, "Bottom flange"},
                              {5, "Bar 1 top flange"},
                              {6, "Bar 1 btm flange"},
                              {7, "Bar 2 top flange"},
                              {8, "Bar 2 btm flange"},
                              {9, "Both flanges"},
                              {10, "All flanges"}};
    return v;
}
const Vocabulary& SVEntry::HoleDatumTexts() {
    // The codes run one ahead of the datum numbers shown, because 1 is taken by LOH: a hole moved
    // from a crimpend to the web gets datum 2 and its cell reads "1". Code 7 is the datum given to
    // a crimpend hole, whose cell is blank.
    static const Vocabulary v{{1, "LOH"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "ROH"}, {7, ""}};
    return v;
}
const Vocabulary& SVEntry::HoleSideTexts() {
    static const Vocabulary v{{0, "-"}, {1, "+"}};
    return v;
}
const Vocabulary& SVEntry::HoleGroupTexts() {
    // Codes 4 to 8 are there to be shown: the cell's list does not offer them and
    // HoleGroups_ApplyGroup returns without touching a hole for them. Codes 0 to 3 and 9 can be
    // applied, and HoleGroupEnables has a rule for each of those.
    static const Vocabulary v{{0, "Single hole"},      {1, "C/L (Single hole)"},    {2, "Hole pair offset"},
                              {3, "Pair about C/L"},   {4, "Cleat holes"},          {5, "Stay holes"},
                              {6, "Sleeve holes"},     {7, "Tube restraint holes"}, {8, "Tilled roof struts"},
                              {9, "Compounding bolts"}};
    return v;
}
const Vocabulary& SVEntry::SpanTypeTexts() {
    return GridCells::SpanTypes();
}
const Vocabulary& SVEntry::OverhangTexts() {
    return GridCells::Sides();
}
const Vocabulary& SVEntry::RestraintTypeTexts() {
    // Code 0 is also what RestraintsCellCommit falls back to for a text it can't find here. Any
    // other code opens the restraint position cell.
    static const Vocabulary v{{0, "None"}, {1, "Tube restraints"}, {2, "Tiled roof struts"}};
    return v;
}
const Vocabulary& SVEntry::RestraintPosTexts() {
    return GridCells::RestraintPositions();
}
const Vocabulary& SVEntry::CrimpendTexts() {
    // Code 1 decides the side of a crimpend hole in a bar that is not compound: a left crimpend of
    // "In" gives "+", a right one gives "-", and any other code gives the opposite sign.
    static const Vocabulary v{{0, "None"}, {1, "In"}, {2, "Out"}};
    return v;
}
const Vocabulary& SVEntry::NotchTypeTexts() {
    // SelSections_Enables tests these codes by number: any code but 0 opens the notch length
    // cells, and 2 alone opens the depth cells as well.
    static const Vocabulary v{{0, "None"}, {1, "Standard"}, {2, "Non-standard"}};
    return v;
}

// ---- columns

const std::vector<Column>& SVEntry::HoleGroups_Columns() {
    // The order is shared with the hc column constants, the list HoleGroups_RowTexts returns and
    // the two enable arrays, which are placed by position. A column moved or added here has to be
    // moved or added in all of them.
    static const std::vector<Column> columns{
        {"Position", EditorKind::List, Align::Centre, "Bar 1 btm flange[tttt]", Sample::Text},
        {"Datum", EditorKind::List, Align::Centre, "ROH[tttt]", Sample::Text},
        {"+/-", EditorKind::List, Align::Centre, "+[tttt]", Sample::Text},
        {"Dist", EditorKind::Text, Align::Right, "9999", Sample::Text},
        {"Hole/Slot Group", EditorKind::List, Align::Centre, "Tube restraint holes[tttt]", Sample::Text},
        {"Dim A", EditorKind::Text, Align::Right, "9999", Sample::Text},
        {"Dim B", EditorKind::Text, Align::Right, "9999", Sample::Text},
        {"Hole Shape", EditorKind::List, Align::Centre, "[tttt]", Sample::Widest,
         [](const QFontMetrics& fm) {
             // The columns are built once and shared by every row, so no section line, hole type
             // key or position can be given here. The cell editor does pass them and may therefore
             // list fewer shapes than are measured here.
             return SelvacCatalogues::holeTypes().WidestShape(fm, true, -1, std::nullopt, -1);
         }},
        {"Hole Size", EditorKind::List, Align::Centre, "[tttt]", Sample::Widest,
         [](const QFontMetrics& fm) {
             return SelvacCatalogues::holeTypes().WidestSize(fm, std::nullopt, true, -1, std::nullopt, -1);
         }},
    };
    return columns;
}

// ---- row texts

QString SVEntry::RevisedText(const QDateTime& when) {
    // The case of the letters matters to Qt: MM is the month and mm the minutes.
    return EntryRevision::RevisedText(when, QStringLiteral("dd/MM/yy HH:mm:ss"));
}

// The index counts from 1. Outside the buffered holes the row still gets one blank text per
// column, so a caller can fill it like any other. The distance goes through Dist_StoredToShown,
// the same conversion HoleGroups_RowCommit compares with to tell whether the shown distance was
// left alone.
QStringList SVEntry::HoleGroups_RowTexts(qint32 index) const {
    const clsSVHoles& holes = Buffer_SVHoles();
    if (index < 1 || index > holes.Count()) return QStringList(hcColumnCount, QString());
    const clsSVHole& h = holes.Item(index);
    QString shape, size;
    const SelvacHoleTypeList& types = SelvacHoleTypes();
    // Existence is asked before the item is fetched, so a hole whose code the catalogue lacks
    // shows a blank shape and size while its other cells are still filled.
    if (types.Exists(h.HQFCode())) {
        shape = types.Item(h.HQFCode()).Shape();
        size = types.Item(h.HQFCode()).Size();
    }
    // A code without a text (the datum 0 of a formed-end hole among them)
    // shows blank rather than what the row held before.
    return {HolePositionTexts().textOrBlank(h.Position()),
            HoleDatumTexts().textOrBlank(h.Datum()),
            HoleSideTexts().textOrBlank(h.LeftOrRight()),
            blankZero(Dist_StoredToShown(index, h.Dimension())),
            HoleGroupTexts().textOrBlank(h.HoleType()),
            blankZero(h.DimA()),
            blankZero(h.DimB()),
            shape,
            size};
}

// ---- cell editors

namespace {
Editor holeNumber(const char* help) {
    return textEditor(help, QStringLiteral("#"), true, QStringLiteral("#####"), 0);
}
} // namespace

// The lists and help are worked out afresh from the buffered hole and bar, so they follow a change
// of crimpend, span, overhang or compounding. The shape text matters to the size column alone; it
// is the shape the caller passes, not the one behind the hole's stored code.
Editor SVEntry::HoleGroups_Editor(qint32 index, qint16 column, const QString& shapeText) const {
    const clsSVHoles& holes = Buffer_SVHoles();
    if (index < 1 || index > holes.Count()) return {};
    const clsSVHole& h = holes.Item(index);
    const qint32 pos = h.Position();
    const bool onEnd = pos == 1 || pos == 2;
    const bool onFlange = pos >= 3 && pos <= 10;
    const bool compound = Buffer_Compound();
    switch (column) {
    case hcPosition: {
        // A crimpend is offered only at an end that has one. A single bar with a left crimpend and
        // none on the right lists Web, Left crimpend, Top flange, Bottom flange and Both flanges.
        QStringList items{QStringLiteral("Web")};
        if (Buffer_CrimpendLeft() != 0) items << QStringLiteral("Left crimpend");
        if (Buffer_CrimpendRight() != 0) items << QStringLiteral("Right crimpend");
        if (compound)
            items << QStringLiteral("Bar 1 top flange") << QStringLiteral("Bar 1 btm flange")
                  << QStringLiteral("Bar 2 top flange") << QStringLiteral("Bar 2 btm flange")
                  << QStringLiteral("All flanges");
        else
            items << QStringLiteral("Top flange") << QStringLiteral("Bottom flange")
                  << QStringLiteral("Both flanges");
        return listEditor("Select the position (press F4 to view the options)", items);
    }
    case hcDatum: {
        // The items run from left to right along the bar: span type 1 with overhang 3 gives LOH,
        // 1, 2, 3, ROH. The hole's position plays no part, since HolePositionEnables closes this
        // cell for crimpend holes.
        QStringList items;
        const qint16 overhang = Buffer_Overhang();
        if (overhang == 1 || overhang == 3) items << QStringLiteral("LOH");
        switch (Buffer_SpanType()) {
        case 0:
            items << QStringLiteral("1") << QStringLiteral("2");
            break;
        case 1:
            items << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("3");
            break;
        case 2:
            items << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("3") << QStringLiteral("4");
            break;
        default:
            break;
        }
        if (overhang == 2 || overhang == 3) items << QStringLiteral("ROH");
        return listEditor("Select the datum (press F4 to view the options)", items);
    }
    case hcLeftOrRight: {
        // At a crimpend the sign picks a bar of the compound pair, and "+" means bar 1 on the left
        // but bar 2 on the right. In a bar that is not compound the cell is closed there and
        // HoleGroups_CellCommit sets the sign itself.
        const char* help = pos == 1 ? "Select whether to position this hole in the crimpend of bar 2 (-) or "
                                      "in the crimpend of bar 1 (+)"
                           : pos == 2 ? "Select whether to position this hole in the crimpend of bar 1 (-) "
                                        "or in the crimpend of bar 2 (+)"
                           : (pos == 0 || onFlange) ? "Select whether to position this hole to the left (-) "
                                                      "or to the right (+) of the selected datum"
                                                    : "";
        return listEditor(help, HoleSideTexts().texts());
    }
    case hcDist:
        return holeNumber(onEnd ? "Enter this holes distance from the crimpend bend (backmark) in mm"
                          : (pos == 0 || onFlange)
                              ? "Enter this holes distance from the selected datum, dimension "
                                "in mm.  Max number of holes in the bar is 220"
                              : "");
    case hcHoleType: {
        // Compounding bolts are offered for a compound bar alone; picking them makes
        // HoleGroups_ApplyGroup fill in the dimensions, shape and size and lock those cells.
        QStringList items{QStringLiteral("Single hole"), QStringLiteral("C/L (Single hole)"),
                          QStringLiteral("Hole pair offset"), QStringLiteral("Pair about C/L")};
        if (compound) items << QStringLiteral("Compounding bolts");
        return listEditor("Select the type of hole (press F4 to view the options)", items);
    }
    case hcDimA:
        return holeNumber(onFlange ? "Enter dimension A (the distance from the flange bend to the hole) in mm"
                          : (pos == 0 || onEnd)
                              ? (h.HoleType() == 0
                                     ? "Enter dim. A (the dim. from the top of the web to the hole) in mm"
                                     : "Enter dim. A (the dim. from the top of the web to the first "
                                       "hole) in mm")
                              : "");
    case hcDimB:
        // A flange hole is a single hole, so its Dim B is locked; it still
        // gets its own help rather than whatever the previous cell showed.
        return holeNumber((pos >= 0 && pos <= 10) ? "Enter dim. B (the dim. between holes) in mm" : "");
    case hcShape:
    case hcSize: {
        const bool shapeCell = column == hcShape;
        Editor e = listEditor(shapeCell ? "Select the hole shape (press F4 to view the options)"
                                        : "Select the hole size (press F4 to view the options)",
                              {});
        // Without a section there is nothing to match hole types against, so the cell keeps its
        // help and an empty list.
        const SelvacSectionRecord* r = sectionRecord();
        if (!r) return e;
        const SelvacHoleTypeList& types = SelvacHoleTypes();
        const qint32 line = r->SectionLine();
        const std::optional<QString> key = r->HoleTypeKey();
        if (shapeCell) {
            // No shape is passed to the count, so it asks whether anything at all fits this
            // section and position; if nothing does, the list stays empty.
            if (types.MatchCount(std::nullopt, true, line, key, pos) != 0)
                e.items = types.Shapes(true, line, key, pos);
        } else if (types.MatchCount(shapeText, true, line, key, pos) != 0) {
            // ShapeSize asks for sizes with the same filters, so the size it falls back to after a
            // change of shape is the first one in this list.
            e.items = types.Sizes(shapeText, true, line, key, pos);
        }
        return e;
    }
    default:
        return {};
    }
}

Editor SVEntry::SelSections_Editor(qint32 index, qint16 column) const {
    if (index < 1 || index > Buffer_Selvacs().Count()) return {};
    // Which column a field sits in is left to the column map, so the grid's column number is
    // turned into a field before the editor is looked up.
    return SelFields().editor(*this, Field_FromGridColumn(column));
}

// ---- which cells of a row may be edited

std::array<std::optional<bool>, 4> SVEntry::HoleGroupEnables(qint16 holeType) {
    // The four values stand for Dim A, Dim B, shape and size, in column order. A single hole needs
    // only Dim A, a hole on the centre line neither dimension, an offset pair both, and a pair
    // about the centre line only Dim B.
    switch (holeType) {
    case 0:
        return {true, false, true, true};
    case 1:
        return {false, false, true, true};
    case 2:
        return {true, true, true, true};
    case 3:
        return {false, true, true, true};
    case 9:
        return {false, false, false, false};
    default:
        // Empty values mean no ruling. HoleGroups_RowEnables passes them on as they are, so its
        // caller must expect cells that are neither opened nor closed.
        return {};
    }
}

std::array<std::optional<bool>, 5> SVEntry::HolePositionEnables(qint32 position) const {
    // The five values stand for position, datum, side, distance and hole group, in column order.
    if (position == 0) return {true, true, true, true, true};
    // A crimpend hole is measured from the bend, so it has no datum to pick, and a side has to be
    // chosen only when there are two bars.
    if (position == 1 || position == 2) return {true, false, Buffer_Compound(), true, true};
    // The group is closed because a flange hole is a single hole; HoleGroups_CellCommit writes
    // that text into the cell when such a position is picked.
    if (position >= 3 && position <= 10) return {true, true, true, true, false};
    return {};
}

SVEntry::HoleRowEnables SVEntry::HoleGroups_RowEnables(qint32 index) const {
    HoleRowEnables out;
    const clsSVHoles& holes = Buffer_SVHoles();
    if (index < 1 || index > holes.Count()) return out;
    const clsSVHole& h = holes.Item(index);
    static const QStringList generated{QStringLiteral("CH"), QStringLiteral("ST"), QStringLiteral("SL"),
                                       QStringLiteral("RS")};
    // Holes whose ID starts with one of these prefixes have every cell closed, whatever their
    // position or group, and return before deletion is allowed.
    if (generated.contains(h.ID().left(2))) {
        out.columns.fill(false);
        return out;
    }
    out.deleteHole = true;
    const auto p = HolePositionEnables(h.Position());
    // Position rules fill the first five columns and group rules the four from Dim A on, so
    // neither overwrites the other. A single hole in the web ends with everything open except Dim
    // B.
    for (int c = 0; c < 5; ++c)
        out.columns[size_t(c)] = p[size_t(c)];
    const auto g = HoleGroupEnables(h.HoleType());
    for (int c = 0; c < 4; ++c)
        out.columns[size_t(hcDimA + c)] = g[size_t(c)];
    return out;
}

// An unset value means the cell stays as it is: SelSections_RefreshDependentCells skips those.
// With rowEntry false the quantity, span type, overhang and datum cells are left unset, so a
// change elsewhere in the row does not disturb them.
std::vector<std::optional<bool>> SVEntry::SelSections_Enables(bool rowEntry) const {
    std::vector<std::optional<bool>> out(static_cast<size_t>(SelSections_ColumnCount()));
    auto set = [&](qint16 field, std::optional<bool> enabled) {
        // A field the grid does not show has a negative column and is dropped here, so the rules
        // below need not ask which columns are present.
        const qint16 c = GridColumn_FromField(field);
        if (c >= 0 && size_t(c) < out.size()) out[size_t(c)] = enabled;
    };
    const SelvacSectionRecord* r = sectionRecord();
    const bool compound = Buffer_Compound();
    // Each of these section rules tests the record first, so a bar without a known section has
    // these cells closed.
    const bool restraintsAllowed = r && (r->TubeRestraintsAllowed() || r->RoofStrutsAllowed());
    const bool crimpAllowed = r && (r->CrimpendEndCountAllowed(1) || r->CrimpendEndCountAllowed(2));
    const bool notchAllowed = r && (r->NotchEndCountAllowed(1) || r->NotchEndCountAllowed(2));
    bool partner = false;
    if (r) {
        // Compounding needs a partner section that is named, present in the catalogue and enabled.
        // The order of the tests matters, as the item is fetched only once it is known to exist.
        const QString ref = r->CompoundPartnerRef().trimmed();
        const SelvacSectionList& list = SelvacCatalogues::sections();
        partner = !ref.isEmpty() && list.Exists(ref) && list.Item(ref).Enabled();
    }

    // In a phased project the quantity is not typed into the cell; it is asked for phase by phase
    // through askRowPhaseQtys.
    if (rowEntry && !InHouse()) set(gfQty, !OpenProject::IsPhased());
    set(gfAssembly, Enabled(enAssembly));
    set(gfAssemblyQty, Enabled(enAssemblyQty));
    if (!InHouse()) set(gfCompound, partner);
    set(gfCleatHoles, r && r->CleatHolesAllowed());
    set(gfStayHoles, r && r->StayHolesAllowed() && !compound);
    set(gfFireSlots, r && r->FireSlotsAllowed());
    set(gfSleeveHoles, r && r->SleeveHolesAllowed() && !compound);
    set(gfRestraints, restraintsAllowed);
    set(gfRestraintPos, Buffer_Restraints() != 0 && restraintsAllowed);
    if (rowEntry) {
        set(gfSpanType, !compound);
        set(gfOverhang, !compound);
        if (compound) {
            // CompoundCellCommit closes and blanks these same cells when a bar becomes compound,
            // so entering the row again gives the same state.
            for (qint16 f : {gfDatum_LOH, gfDatum_2t3, gfDatum_3t4, gfDatum_ROH})
                set(f, false);
        } else {
            // These cases go with the datum list of the hole grid: span type 1 reaches datum 3 and
            // opens the 2 to 3 dimension, and span type 2 reaches datum 4 and opens both. An
            // unknown code leaves the two cells as they were.
            switch (Buffer_SpanType()) {
            case 0:
                set(gfDatum_2t3, false), set(gfDatum_3t4, false);
                break;
            case 1:
                set(gfDatum_2t3, true), set(gfDatum_3t4, false);
                break;
            case 2:
                set(gfDatum_2t3, true), set(gfDatum_3t4, true);
                break;
            default:
                break;
            }
            // Code 1 opens the left overhang dimension, 2 the right and 3 both, matching where the
            // hole grid offers LOH and ROH as datums.
            switch (Buffer_Overhang()) {
            case 0:
                set(gfDatum_LOH, false), set(gfDatum_ROH, false);
                break;
            case 1:
                set(gfDatum_LOH, true), set(gfDatum_ROH, false);
                break;
            case 2:
                set(gfDatum_LOH, false), set(gfDatum_ROH, true);
                break;
            case 3:
                set(gfDatum_LOH, true), set(gfDatum_ROH, true);
                break;
            default:
                break;
            }
        }
    }
    // One rule for the ends on row entry and after a changed cell: the notch
    // depths only for non-standard notches, the lengths for any notch.
    auto end = [&](qint16 first, qint16 formingCode, bool ns, qint16 notchType) {
        set(first, crimpAllowed);
        set(qint16(first + 1), formingCode != 0);
        set(qint16(first + 2), formingCode != 0 && ns);
        set(qint16(first + 3), formingCode == 0 && notchAllowed);
        set(qint16(first + 4), notchType == 2);
        set(qint16(first + 5), notchType != 0);
        set(qint16(first + 6), notchType == 2);
        set(qint16(first + 7), notchType != 0);
    };
    // Each call sets eight fields counted on from the first, so the gf constants of an end must
    // stay consecutive and in this order. With no crimpend and a standard notch, on a section that
    // allows notches, the fields at +3, +5 and +7 are open and those at +1, +2, +4 and +6 closed.
    end(gfCrimpendLeft, Buffer_CrimpendLeft(), Buffer_CrimpendLeft_NS(), Buffer_NotchLeft_Type());
    end(gfCrimpendRight, Buffer_CrimpendRight(), Buffer_CrimpendRight_NS(), Buffer_NotchRight_Type());
    return out;
}
