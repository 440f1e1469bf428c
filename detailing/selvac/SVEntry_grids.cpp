// The two grids of the Selvac entry window: vocabularies, column maps, row
// texts, cell editors and which cells of a row may be edited.
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SVEntry.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/catalogue/SelvacHoleTypeList.h"
#include "platform/catalogue/SelvacSectionList.h"
#include "platform/catalogue/SelvacSectionRecord.h"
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
    static const Vocabulary v{{1, "LOH"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "ROH"}, {7, ""}};
    return v;
}
const Vocabulary& SVEntry::HoleSideTexts() {
    static const Vocabulary v{{0, "-"}, {1, "+"}};
    return v;
}
const Vocabulary& SVEntry::HoleGroupTexts() {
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
    static const Vocabulary v{{0, "None"}, {1, "Tube restraints"}, {2, "Tiled roof struts"}};
    return v;
}
const Vocabulary& SVEntry::RestraintPosTexts() {
    return GridCells::RestraintPositions();
}
const Vocabulary& SVEntry::CrimpendTexts() {
    static const Vocabulary v{{0, "None"}, {1, "In"}, {2, "Out"}};
    return v;
}
const Vocabulary& SVEntry::NotchTypeTexts() {
    static const Vocabulary v{{0, "None"}, {1, "Standard"}, {2, "Non-standard"}};
    return v;
}

// ---- column maps

qint16 SVEntry::GridColumn_FromField(qint16 field) const {
    if (!InHouse()) return field;
    // The in-house layout shows the notes after the mark.
    if (field == gfNotes_2 || field == gfNotes_3) return field == gfNotes_2 ? 3 : 4;
    if (field < 0 || field > gfColumnCount) return 0;
    if (field <= gfAssemblyQty + 1) return field; // 0, 1, 2
    if (field <= gfRevised) return -1;
    return qint16(field - 4);
}

qint16 SVEntry::Field_FromGridColumn(qint16 column) const {
    if (!InHouse()) return column;
    if (column == 3) return gfNotes_2;
    if (column == 4) return gfNotes_3;
    if (column >= 5) return qint16(column + 4);
    return column;
}

// ---- columns

const std::vector<Column>& SVEntry::HoleGroups_Columns() {
    static const std::vector<Column> columns{
        {"Position", EditorKind::List, Align::Centre, "Bar 1 btm flange[tttt]", Sample::Text},
        {"Datum", EditorKind::List, Align::Centre, "ROH[tttt]", Sample::Text},
        {"+/-", EditorKind::List, Align::Centre, "+[tttt]", Sample::Text},
        {"Dist", EditorKind::Text, Align::Right, "9999", Sample::Text},
        {"Hole/Slot Group", EditorKind::List, Align::Centre, "Tube restraint holes[tttt]", Sample::Text},
        {"Dim A", EditorKind::Text, Align::Right, "9999", Sample::Text},
        {"Dim B", EditorKind::Text, Align::Right, "9999", Sample::Text},
        {"Hole Shape", EditorKind::List, Align::Centre, "[tttt]", Sample::WidestShape},
        {"Hole Size", EditorKind::List, Align::Centre, "[tttt]", Sample::WidestSize},
    };
    return columns;
}

namespace {
// The Selected grid's columns by field number (0 to 37, then Notes 2 and 3).
const std::vector<Column>& selColumnsByField() {
    static const std::vector<Column> c{
        {"Assembly Mark", EditorKind::List, Align::Left, "WWWWWWW", Sample::Text},
        {"Assembly Qty", EditorKind::Text, Align::Left, "9999", Sample::Text},
        {"Mark", EditorKind::Text, Align::Left, "WWWWWW", Sample::Text},
        {"Qty", EditorKind::Text, Align::Right, "9999", Sample::Text},
        {"Compound?", EditorKind::List, Align::Centre, "Yes[tttt]", Sample::Text},
        {"Section Range", EditorKind::List, Align::Centre, "[tttt]", Sample::WidestRange},
        {"Section Ref.", EditorKind::List, Align::Centre, "[tttt]", Sample::WidestRef},
        {"Rev.", EditorKind::Text, Align::Left, "WWW", Sample::Text},
        {"Revised", EditorKind::None, Align::Centre, "", Sample::Now},
        {"Span Type", EditorKind::List, Align::Centre, "Double span[tttt]", Sample::Text},
        {"Overhang", EditorKind::List, Align::Centre, "Right[tttt]", Sample::Text},
        {"Left overhang", EditorKind::Text, Align::Right, "99999", Sample::Text},
        {"Span/Datum 1-2", EditorKind::Text, Align::Right, "99999", Sample::Text},
        {"Datum 2-3", EditorKind::Text, Align::Right, "99999", Sample::Text},
        {"Datum 3-4", EditorKind::Text, Align::Right, "99999", Sample::Text},
        {"Right overhang", EditorKind::Text, Align::Right, "99999", Sample::Text},
        {"Cleat Holes?", EditorKind::List, Align::Centre, "Yes[tttt]", Sample::Text},
        {"Stay Holes?", EditorKind::List, Align::Centre, "Yes[tttt]", Sample::Text},
        {"Fire Slots?", EditorKind::List, Align::Centre, "Yes[tttt]", Sample::Text},
        {"Sleeve Holes?", EditorKind::List, Align::Centre, "None[tttt]", Sample::Text},
        {"Restraint Type", EditorKind::List, Align::Centre, "Tiled roof struts[tttt]", Sample::Text},
        {"Position", EditorKind::List, Align::Centre, "Mid span[tttt]", Sample::Text},
        {"Left Crimpend", EditorKind::List, Align::Centre, "None[tttt]", Sample::Text},
        {"Non-standard?", EditorKind::List, Align::Centre, "Yes[tttt]", Sample::Text},
        {"Depth", EditorKind::Text, Align::Right, "999", Sample::Text},
        {"Left Notch Type", EditorKind::List, Align::Centre, "Non-standard[tttt]", Sample::Text},
        {"Top Notch Depth", EditorKind::Text, Align::Right, "999", Sample::Text},
        {"Top Notch Length", EditorKind::Text, Align::Right, "999", Sample::Text},
        {"Bottom Notch Depth", EditorKind::Text, Align::Right, "999", Sample::Text},
        {"Bottom Notch Length", EditorKind::Text, Align::Right, "999", Sample::Text},
        {"Right Crimpend", EditorKind::List, Align::Centre, "None[tttt]", Sample::Text},
        {"Non-standard?", EditorKind::List, Align::Centre, "Yes[tttt]", Sample::Text},
        {"Depth", EditorKind::Text, Align::Right, "999", Sample::Text},
        {"Right Notch Type", EditorKind::List, Align::Centre, "Non-standard[tttt]", Sample::Text},
        {"Top Notch Depth", EditorKind::Text, Align::Right, "999", Sample::Text},
        {"Top Notch Length", EditorKind::Text, Align::Right, "999", Sample::Text},
        {"Bottom Notch Depth", EditorKind::Text, Align::Right, "999", Sample::Text},
        {"Bottom Notch Length", EditorKind::Text, Align::Right, "999", Sample::Text},
        {"Notes 2", EditorKind::Text, Align::Left, "WWWWWWWWWWWWWWW", Sample::Text},
        {"Notes 3", EditorKind::Text, Align::Left, "WWWWWWWWWWWWWWW", Sample::Text},
    };
    return c;
}
} // namespace

std::vector<Column> SVEntry::SelSections_Columns() const {
    return selColumns(selColumnsByField());
}

// ---- row texts

QString SVEntry::RevisedText(const QDateTime& when) {
    return EntryRevision::RevisedText(when, QStringLiteral("dd/MM/yy HH:mm:ss"));
}

QStringList SVEntry::HoleGroups_RowTexts(qint32 index) const {
    const clsSVHoles& holes = Buffer_SVHoles();
    if (index < 1 || index > holes.Count()) return QStringList(hcColumnCount, QString());
    const clsSVHole& h = holes.Item(index);
    QString shape, size;
    const SelvacHoleTypeList& types = SelvacHoleTypes();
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

QString SVEntry::SelSections_FieldText(const clsSVSection& m, qint16 field) const {
    const bool compound = m.Compound();
    auto formedNS = [](qint16 forming, bool ns) { return forming == 0 ? QString() : yesNo(ns); };
    switch (field) {
    case gfAssembly:
        return m.assembly();
    case gfAssemblyQty:
        return blankZero(m.AssemblyQty());
    case gfMark:
        return m.mark();
    case gfQty:
        return InHouse() ? QString() : QString::number(m.Qty());
    case gfCompound:
        return InHouse() ? QString() : yesNo(compound);
    case gfSecRange:
        return InHouse() ? QString() : m.SecRange();
    case gfSecRef:
        return InHouse() ? QString() : m.SecRef();
    case gfRevCode:
        return InHouse() ? QString() : m.RevCode();
    case gfRevised:
        return InHouse() ? QString() : RevisedText(m.revised());
    case gfSpanType:
    case gfOverhang:
    case gfStayHoles:
    case gfSleeveHoles:
        // A compound bar is a single span without overhangs, stays or sleeves.
        return compound ? QString() : spanFieldText(m, field);
    case gfCrimpendLeft:
        return CrimpendTexts().textOrBlank(m.CrimpendLeft());
    case gfCrimpendLeft_NS:
        return formedNS(m.CrimpendLeft(), m.CrimpendLeft_NS());
    case gfCrimpendLeft_Depth:
        return m.CrimpendLeft() == 0 ? QString() : blankZero(m.CrimpendLeft_Depth());
    case gfNotchLeft_Type:
        return NotchTypeTexts().textOrBlank(m.NotchLeft_Type());
    case gfNotch_Depth_1:
        return blankZero(m.Notch_Depth_1());
    case gfNotch_Length_1:
        return blankZero(m.Notch_Length_1());
    case gfNotch_Depth_3:
        return blankZero(m.Notch_Depth_3());
    case gfNotch_Length_3:
        return blankZero(m.Notch_Length_3());
    case gfCrimpendRight:
        return CrimpendTexts().textOrBlank(m.CrimpendRight());
    case gfCrimpendRight_NS:
        return formedNS(m.CrimpendRight(), m.CrimpendRight_NS());
    case gfCrimpendRight_Depth:
        return m.CrimpendRight() == 0 ? QString() : blankZero(m.CrimpendRight_Depth());
    case gfNotchRight_Type:
        return NotchTypeTexts().textOrBlank(m.NotchRight_Type());
    case gfNotch_Depth_2:
        return blankZero(m.Notch_Depth_2());
    case gfNotch_Length_2:
        return blankZero(m.Notch_Length_2());
    case gfNotch_Depth_4:
        return blankZero(m.Notch_Depth_4());
    case gfNotch_Length_4:
        return blankZero(m.Notch_Length_4());
    case gfNotes_2:
        return InHouse() ? m.Notes_2() : QString();
    case gfNotes_3:
        return InHouse() ? m.Notes_3() : QString();
    default:
        return spanFieldText(m, field);
    }
}

// ---- cell editors

namespace {
Editor holeNumber(const char* help) {
    return textEditor(help, QStringLiteral("#"), true, QStringLiteral("#####"), 0);
}
} // namespace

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
        const SelvacSectionRecord* r = sectionRecord();
        if (!r) return e;
        const SelvacHoleTypeList& types = SelvacHoleTypes();
        const qint32 line = r->SectionLine();
        const std::optional<QString> key = r->HoleTypeKey();
        if (shapeCell) {
            if (types.MatchCount(std::nullopt, true, line, key, pos) != 0)
                e.items = types.Shapes(true, line, key, pos);
        } else if (types.MatchCount(shapeText, true, line, key, pos) != 0) {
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
    const qint16 field = Field_FromGridColumn(column);
    const SelvacSectionRecord* r = sectionRecord();
    auto crimp = [r](int n) { return r && r->CrimpendEndCountAllowed(n); };
    auto notch = [r](int n) { return r && r->NotchEndCountAllowed(n); };
    auto forming = [&](const char* help) {
        QStringList items;
        if (crimp(0) || crimp(1)) items << QStringLiteral("None");
        if (crimp(1) || crimp(2)) {
            items << QStringLiteral("In");
            if (!Buffer_Compound()) items << QStringLiteral("Out");
        }
        return listEditor(help, items);
    };
    auto notchType = [&](const char* help) {
        QStringList items;
        if (notch(0) || notch(1)) items << QStringLiteral("None");
        if (notch(1) || notch(2)) items << QStringLiteral("Standard") << QStringLiteral("Non-standard");
        return listEditor(help, items);
    };
    auto small = [](const char* help) {
        return textEditor(help, QStringLiteral("#"), true, QStringLiteral("###"), 0);
    };
    switch (field) {
    case gfAssembly: {
        Editor e = listEditor("Enter or select an assembly mark or leave blank if not applicable",
                              Buffer_Selvacs().AssemblyMarks(), false);
        e.inputMask = QStringLiteral(">");
        e.maxLength = 15;
        return e;
    }
    case gfAssemblyQty:
        // The Details tab's Assembly Qty box: format "#", digits only.
        return textEditor("Enter the quantity for this assembly mark", QStringLiteral("#"), false,
                          QStringLiteral("####"), 0);
    case gfMark:
        return GridCells::barFieldEditor(GridCells::BarField::Mark);
    case gfQty:
        return GridCells::barFieldEditor(GridCells::BarField::Qty);
    case gfCompound:
        return listEditor("Select whether this section is a compound section (press F4 to view the options)",
                          yesNoItems());
    case gfSecRange: {
        const SelvacSectionList& list = Catalogues::sections().SelvacSections();
        QStringList items{list.DefaultRange()};
        items << list.Ranges(true, AssemblyQtyRequired(), Buffer_Compound());
        return listEditor("Select which range of sections to choose from (press F4 to view the options)",
                          items);
    }
    case gfSecRef:
        return listEditor("Select the section reference (press F4 to view the options)",
                          Catalogues::sections().SelvacSections().SectionReferences(
                              true, AssemblyQtyRequired(), Buffer_Compound(), Buffer_SecRange()));
    case gfRevCode:
        return GridCells::barFieldEditor(GridCells::BarField::RevCode);
    case gfSpanType:
        return GridCells::barFieldEditor(GridCells::BarField::SpanType);
    case gfOverhang:
        return GridCells::barFieldEditor(GridCells::BarField::Overhang);
    case gfDatum_LOH:
        return GridCells::barFieldEditor(GridCells::BarField::Datum_LOH);
    case gfDatum_1t2:
        return GridCells::barFieldEditor(GridCells::BarField::Datum_1t2);
    case gfDatum_2t3:
        return GridCells::barFieldEditor(GridCells::BarField::Datum_2t3);
    case gfDatum_3t4:
        return GridCells::barFieldEditor(GridCells::BarField::Datum_3t4);
    case gfDatum_ROH:
        return GridCells::barFieldEditor(GridCells::BarField::Datum_ROH);
    case gfCleatHoles:
        return GridCells::barFieldEditor(GridCells::BarField::CleatHoles);
    case gfStayHoles:
        return GridCells::barFieldEditor(GridCells::BarField::StayHoles);
    case gfFireSlots:
        return GridCells::barFieldEditor(GridCells::BarField::FireSlots);
    case gfSleeveHoles:
        return GridCells::barFieldEditor(GridCells::BarField::SleeveHoles);
    case gfRestraints: {
        QStringList items{QStringLiteral("None")};
        if (r && r->TubeRestraintsAllowed()) items << QStringLiteral("Tube restraints");
        if (r && r->RoofStrutsAllowed()) items << QStringLiteral("Tiled roof struts");
        return listEditor("Select the type of restraint (press F4 to view the options)", items);
    }
    case gfRestraintPos:
        return GridCells::barFieldEditor(GridCells::BarField::RestraintPos);
    case gfCrimpendLeft:
        return forming("Select the type of left crimpend (press F4 to view the options)");
    case gfCrimpendLeft_NS:
        return listEditor("Select whether the left crimpend is non-standard (press F4 to view the options)",
                          yesNoItems());
    case gfCrimpendLeft_Depth:
        return small("Enter the length of the left crimpend in mm");
    case gfNotchLeft_Type:
        return notchType("Select the type of left notch(s) (press F4 to view the options)");
    case gfNotch_Depth_1:
        return small("Enter the depth of the top left notch in mm");
    case gfNotch_Length_1:
        return small("Enter the length of the top left notch in mm");
    case gfNotch_Depth_3:
        return small("Enter the depth of the bottom left notch in mm");
    case gfNotch_Length_3:
        return small("Enter the length of the bottom left notch in mm");
    case gfCrimpendRight:
        return forming("Select the type of right crimpend (press F4 to view the options)");
    case gfCrimpendRight_NS:
        return listEditor("Select whether the right crimpend is non-standard (press F4 to view the options)",
                          yesNoItems());
    case gfCrimpendRight_Depth:
        return small("Enter the length of the right crimpend in mm");
    case gfNotchRight_Type:
        return notchType("Select the type of right notch(s) (press F4 to view the options)");
    case gfNotch_Depth_2:
        return small("Enter the depth of the top right notch in mm");
    case gfNotch_Length_2:
        return small("Enter the length of the top right notch in mm");
    case gfNotch_Depth_4:
        return small("Enter the depth of the bottom right notch in mm");
    case gfNotch_Length_4:
        return small("Enter the length of the bottom right notch in mm");
    case gfNotes_2:
        return GridCells::barFieldEditor(GridCells::BarField::Notes_2);
    case gfNotes_3:
        return GridCells::barFieldEditor(GridCells::BarField::Notes_3);
    default:
        return {}; // Revised is never edited
    }
}

// ---- which cells of a row may be edited

std::array<std::optional<bool>, 4> SVEntry::HoleGroupEnables(qint16 holeType) {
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
        return {};
    }
}

std::array<std::optional<bool>, 5> SVEntry::HolePositionEnables(qint32 position) const {
    if (position == 0) return {true, true, true, true, true};
    if (position == 1 || position == 2) return {true, false, Buffer_Compound(), true, true};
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
    if (generated.contains(h.ID().left(2))) {
        out.columns.fill(false);
        return out;
    }
    out.deleteHole = true;
    const auto p = HolePositionEnables(h.Position());
    for (int c = 0; c < 5; ++c)
        out.columns[size_t(c)] = p[size_t(c)];
    const auto g = HoleGroupEnables(h.HoleType());
    for (int c = 0; c < 4; ++c)
        out.columns[size_t(hcDimA + c)] = g[size_t(c)];
    return out;
}

std::vector<std::optional<bool>> SVEntry::SelSections_Enables(bool rowEntry) const {
    std::vector<std::optional<bool>> out(static_cast<size_t>(SelSections_ColumnCount()));
    auto set = [&](qint16 field, std::optional<bool> enabled) {
        const qint16 c = GridColumn_FromField(field);
        if (c >= 0 && size_t(c) < out.size()) out[size_t(c)] = enabled;
    };
    const SelvacSectionRecord* r = sectionRecord();
    const bool compound = Buffer_Compound();
    const bool restraintsAllowed = r && (r->TubeRestraintsAllowed() || r->RoofStrutsAllowed());
    const bool crimpAllowed = r && (r->CrimpendEndCountAllowed(1) || r->CrimpendEndCountAllowed(2));
    const bool notchAllowed = r && (r->NotchEndCountAllowed(1) || r->NotchEndCountAllowed(2));
    bool partner = false;
    if (r) {
        const QString ref = r->CompoundPartnerRef().trimmed();
        const SelvacSectionList& list = Catalogues::sections().SelvacSections();
        partner = !ref.isEmpty() && list.Exists(ref) && list.Item(ref).Enabled();
    }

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
            for (qint16 f : {gfDatum_LOH, gfDatum_2t3, gfDatum_3t4, gfDatum_ROH})
                set(f, false);
        } else {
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
    end(gfCrimpendLeft, Buffer_CrimpendLeft(), Buffer_CrimpendLeft_NS(), Buffer_NotchLeft_Type());
    end(gfCrimpendRight, Buffer_CrimpendRight(), Buffer_CrimpendRight_NS(), Buffer_NotchRight_Type());
    return out;
}
