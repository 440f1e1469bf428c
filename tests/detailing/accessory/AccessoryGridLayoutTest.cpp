// The accessory Selected grid's layout: the columns of every type with their
// editors, the editors of the fixed columns, each field's editor and list, the
// texts of a row, and which field cells a row may edit.
#include "AccessoryGridSupport.h"
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/AccessoryGridEditors.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/project/CopyMarkOwner.h"
#include "detailing/project/OpenProject.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/vb/VbVariant.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace accessorytest;
using T = AccessoryType;
using GridCells::EditorKind;

namespace {

// Reads the layout as one letter per column, starting at column from. Passing 4 skips the fixed
// columns, so the result lines up with the field numbers, while passing 0 includes them. A column
// that is neither a list nor a text box gives '-'.
QString kinds(const std::vector<GridCells::Column>& columns, size_t from) {
    QString out;
    for (size_t c = from; c < columns.size(); ++c)
        out += columns[c].editor == EditorKind::List   ? 'L'
               : columns[c].editor == EditorKind::Text ? 'T'
                                                       : '-';
    return out;
}

// The editor of every field, type by type: L a list, T a text box, - none
// (a reference the window builds).
struct TypeEditors {
    T type;
    const char* editors;
};
// One row per type, and one letter per field in field order, so the length of a string is also the
// type's field count. "LT-" means that field 0 is a list, field 1 a text box and field 2 has no
// editor. Types without fields have an empty string. A field added to a type has to be added here
// at the same position, and the total of 95 further down changes with it.
const TypeEditors kEditors[] = {
    {T::SleevesTorvane, "LL"},
    {T::SleevesSelvac, "LL"},
    {T::BottomStrutBracket, "LT-"},
    {T::AngleCleats, "L-"},
    {T::StandardCleaderAngles, "L"},
    {T::SelvacEndCleats, "L"},
    {T::RodazavareCleaderAngles, "TTTTTT"},
    {T::G140_150, "LLTTT"},
    {T::EavesBeamCleats, "LLLT-"},
    {T::TubularTies, "LT-"},
    {T::GrapnelTies, "T-"},
    {T::ClampPlates, "L"},
    {T::Quellons, "L"},
    {T::RafterStanchionRestraints, "LT-"},
    {T::ScrewedRodTies, "T-"},
    {T::TorvaneSelvacStubs, "T-"},
    {T::HeavyDutyZedSpacer, ""},
    {T::RidgeSplicePlate, ""},
    {T::EavesBeamCleatEBC1, ""},
    {T::EavesStrutCleatWebFix, ""},
    {T::EavesStrutCleatFlangeFix, "L"},
    {T::EavesStrutBracket, ""},
    {T::ApexTies, "TTLT-"},
    {T::AngleStrutSystemTiled, "LTTLTLT"},
    {T::ValleyBeam, "LLLT"},
    {T::DiagonalTies, "LLLTTT"},
    {T::SelvacBaseCleats, "LLLL"},
    {T::SelvacBasePlates, "LLL"},
    {T::SelvacCleats, "LLLLLLLTL"},
    {T::PurlinRailCleats, "LLLLLLLTL"},
    {T::MS120x, "LLLLT"},
    {T::EavesStrut, "T"},
};

} // namespace

TEST(AccessoryGridLayout, EveryTypeHasItsFixedColumnsThenOneColumnPerFieldWithItsEditor) {
    // A type added to the enumeration without a row in the table stops the test here, before the
    // loop could pass without covering it.
    ASSERT_EQ(std::size(kEditors), size_t(AccessoryTypes::Count));
    int fields = 0;
    for (const auto& [type, editors] : kEditors) {
        SCOPED_TRACE(AccessoryTypes::Name(type).toStdString());
        const auto columns = AccessoryGrid::Columns(type, false);
        // This has to be an ASSERT, because the loop below indexes columns[n + 4] for each field
        // and would read past the end if the layout were shorter.
        ASSERT_EQ(columns.size(), size_t(AccessoryFieldEngine::FieldCount(type) + 4));
        // Compares the whole string, so a missing, extra or swapped column shows up as a readable
        // difference such as "LT-" against "TL-".
        EXPECT_EQ(kinds(columns, 4), QString::fromLatin1(editors));
        for (int n = 0; n < AccessoryFieldEngine::FieldCount(type); ++n) {
            // Field n sits in column n + 4, after the four fixed columns. The other tests use the
            // same offset when they address a field cell.
            const GridCells::Column& col = columns[size_t(n + 4)];
            EXPECT_EQ(col.caption, AccessoryFieldEngine::FieldDescription_Grid(type, n));
            EXPECT_EQ(col.sample, AccessoryFieldEngine::FieldWidth(type, n));
            EXPECT_EQ(col.align, GridCells::Align::Centre);
            // The editor prepared on entry is the one the column registered.
            EXPECT_EQ(AccessoryGridEditors::FieldInit_Grid(type, n).kind, col.editor);
            if (col.editor != EditorKind::None) {
                EXPECT_FALSE(AccessoryGridEditors::FieldInit_Grid(type, n).helpText.isEmpty());
            }
            ++fields;
        }
    }
    // The sum of the lengths of the editor strings in the table. It pins the overall number of
    // fields, so a field dropped from both the engine and the table is still noticed.
    EXPECT_EQ(fields, 95);
}

TEST(AccessoryGridLayout, FixedColumnsAreMarkQtyAndRevisionOrTheNotesInHouse) {
    // This type has no fields, so its layout consists of the four fixed columns and nothing else.
    const auto standard = AccessoryGrid::Columns(T::HeavyDutyZedSpacer, false);
    ASSERT_EQ(standard.size(), 4u);
    const QStringList captions{standard[0].caption, standard[1].caption, standard[2].caption,
                               standard[3].caption};
    EXPECT_EQ(captions, (QStringList{"Mark", "Qty", "Rev.", "Revised"}));
    EXPECT_EQ(kinds(standard, 0), "TTT-");
    EXPECT_EQ(standard[1].align, GridCells::Align::Right);
    EXPECT_EQ(standard[3].sampleFrom, GridCells::Sample::Now);

    const auto inHouse = AccessoryGrid::Columns(T::ApexTies, true);
    EXPECT_EQ(inHouse[2].caption, "Notes 2");
    EXPECT_EQ(inHouse[3].caption, "Notes 3");
    EXPECT_EQ(inHouse[3].sample, "WWWWWWWWWWWWWWW");
    // Four text columns come first, since both notes columns can be typed in, followed by the five
    // apex tie fields "TTLT-". In the standard layout the fourth letter is '-' instead.
    EXPECT_EQ(kinds(inHouse, 0), "TTTTTTLT-");
    // Only columns 2 and 3 change meaning with the in-house flag, so they map to separate notes or
    // revision identifiers. A field column keeps its own number: column 7 stays 7, which is field
    // 3 of the type.
    EXPECT_EQ(AccessoryGrid::Field_FromGridColumn(2, true), AccessoryGrid::ccNotes_2);
    EXPECT_EQ(AccessoryGrid::Field_FromGridColumn(3, true), AccessoryGrid::ccNotes_3);
    EXPECT_EQ(AccessoryGrid::Field_FromGridColumn(3, false), AccessoryGrid::ccRevised);
    EXPECT_EQ(AccessoryGrid::Field_FromGridColumn(7, true), 7);
    // A name that is no type has the fixed columns only.
    EXPECT_EQ(AccessoryGrid::Columns(T::None, false).size(), 4u);
}

// The text editor serves every text column; each cell gives it every
// setting, so the mark's refused characters never reach another column.
TEST_F(AccessoryGridTest, TheSharedTextEditorRefusesMarkCharactersOnlyInTheMarkColumns) {
    // The fields of this type read "LTTLTLT", which gives text cells at fields 1, 2 and 4. Field 2
    // is a second mark column, and fields 1 and 4 are numbers, so one type covers both sides of
    // the rule.
    host.type = T::AngleStrutSystemTiled;
    const GridCells::Editor mark = grid.CellEditor(0);
    EXPECT_EQ(mark.helpText, "Enter the accessory mark");
    EXPECT_EQ(mark.inputMask, ">");
    EXPECT_EQ(mark.maxLength, 6);
    EXPECT_EQ(mark.disabledKeys, CopyMarkRefusedCharacters());
    // The size is pinned as well as the content, because the comparison above uses the same
    // function on both sides and would not notice a change in the set itself.
    EXPECT_EQ(mark.disabledKeys.size(), 37);
    const GridCells::Editor plateMark = grid.CellEditor(4 + 2);
    EXPECT_EQ(plateMark.helpText, "Enter the backing plate mark");
    EXPECT_EQ(plateMark.maxLength, 6);
    EXPECT_EQ(plateMark.format, "");
    EXPECT_EQ(plateMark.disabledKeys, CopyMarkRefusedCharacters());

    struct Case {
        int column;
        const char* help;
        const char* format;
        const char* mask;
        int maxLength;
    };
    // Columns are written as 4 + n for field n. The numeric cells share the mask "###0" and the
    // format "0" and have a maxLength of 0, while the revision reference has no format and a
    // maxLength of 3.
    for (const Case& c :
         {Case{1, "Enter the total number of accessories", "0", "###0", 0},
          Case{2, "Enter the revision reference (A-Z)", "", ">", 3},
          Case{4 + 1, "Enter the required qty of backing plates (where no eaves strut or SW provided)", "0",
               "###0", 0},
          Case{4 + 4, "Enter the section centres in mm", "0", "###0", 0}}) {
        SCOPED_TRACE(c.column);
        const GridCells::Editor e = grid.CellEditor(qint16(c.column));
        EXPECT_EQ(e.kind, EditorKind::Text);
        EXPECT_EQ(e.helpText, c.help);
        EXPECT_EQ(e.format, c.format);
        EXPECT_EQ(e.inputMask, c.mask);
        EXPECT_EQ(e.maxLength, c.maxLength);
        // The mark columns were asked for first, so refused characters left over from them would
        // show up here.
        EXPECT_TRUE(e.disabledKeys.isEmpty());
    }
    EXPECT_EQ(grid.CellEditor(3).kind, EditorKind::None) << "the revised date is never typed";

    // The flag is switched without a Refresh, so the grid must look at it on each request: column
    // 3 had no editor a moment ago and now has to be a text box for the notes.
    host.inHouse = true;
    const GridCells::Editor notes = grid.CellEditor(3);
    EXPECT_EQ(notes.helpText, "Enter any notes 3");
    EXPECT_EQ(notes.maxLength, 60);
    EXPECT_TRUE(notes.disabledKeys.isEmpty());
}

TEST(AccessoryGridLayout, EachListFieldOffersItsItemsInOrder) {
    // The count, the first and the last item fix the ends of a list. The optional other names one
    // item in between by its zero-based index, which catches a change of order that leaves both
    // ends in place.
    struct Case {
        T type;
        int n;
        int count;
        const char* first;
        const char* last;
        const char* other = ""; // "index=text"
    };
    // The middle items mark where a group of a combined list begins. PurlinRailCleats field 4 has
    // 56 items: seven depths for each of four suffixes, under two prefixes. Index 7 is therefore
    // the first item with the second suffix, "MS 145X", and index 28 the first with the second
    // prefix, "MD 145". SelvacCleats has six depths, so its 48 items change prefix at 24. The 27
    // base plates run in three groups of nine, which puts "MPB 70" at 9.
    const Case cases[] = {
        {T::BottomStrutBracket, 0, 5, "145", "265"},
        {T::StandardCleaderAngles, 0, 2, "AC 45 mm x 45 mm, 2.0 mm", "AR 70 mm x 70 mm, 2.7 mm"},
        {T::SelvacEndCleats, 0, 5, "SV 2", "SV 6"},
        {T::G140_150, 1, 12, "None", "MTC 270", "4=MTC 145"},
        {T::EavesBeamCleats, 0, 2, "Weld On", "Bolt On"},
        {T::EavesBeamCleats, 1, 3, "Uncoated", "Galvanised", "1=Primer Paint"},
        {T::EavesBeamCleats, 2, 3, "E185", "E265"},
        {T::TubularTies, 0, 3, "TSA", "TS14"},
        {T::ClampPlates, 0, 2, "CA 145", "CA"},
        {T::Quellons, 0, 3, "QL1 (Pair)", "QL1B (Single)"},
        {T::RafterStanchionRestraints, 0, 2, "RNA", "RNB"},
        {T::EavesStrutCleatFlangeFix, 0, 3, "E185", "E265"},
        {T::ApexTies, 2, 7, "145", "350"},
        {T::AngleStrutSystemTiled, 0, 5, "Rod Diagonal (TRSP)", "Angle strut (SWF)"},
        {T::AngleStrutSystemTiled, 3, 3, "SWBP1", "SWBP175"},
        {T::AngleStrutSystemTiled, 5, 7, "145", "350"},
        {T::ValleyBeam, 0, 6, "H175/150", "H205/200"},
        {T::ValleyBeam, 1, 2, "M 3161", "M 3162"},
        {T::ValleyBeam, 2, 2, "Yes", "No"},
        {T::DiagonalTies, 0, 2, "Double", "Single"},
        {T::DiagonalTies, 2, 5, "DA", "TRHD", "2=DACF"},
        {T::SelvacBaseCleats, 0, 2, "Cold Rolled", "Hot Rolled"},
        {T::SelvacBaseCleats, 1, 9, "70", "350", "4=220"},
        {T::SelvacBaseCleats, 3, 18, "SV 70", "SVH 350", "9=SVH 70"},
        {T::SelvacBasePlates, 0, 3, "MPA", "MPC"},
        {T::SelvacBasePlates, 2, 27, "MPA 70", "MPC 350", "9=MPB 70"},
        {T::SelvacCleats, 3, 6, "145", "270", "3=220"},
        {T::SelvacCleats, 4, 48, "MS 145", "MD 270BX", "24=MD 145"},
        {T::SelvacCleats, 8, 6, "50", "100"},
        {T::PurlinRailCleats, 3, 7, "145", "350"},
        {T::PurlinRailCleats, 4, 56, "MS 145", "MD 350BX", "28=MD 145"},
        {T::PurlinRailCleats, 4, 56, "MS 145", "MD 350BX", "7=MS 145X"},
        {T::MS120x, 2, 4, "MS 120", "MS 120BX", "1=MS 120X"},
        {T::MS120x, 3, 3, "Uncoated", "Galvanised"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AccessoryTypes::Name(c.type).toStdString() + " field " + std::to_string(c.n));
        const GridCells::Editor e = AccessoryGridEditors::FieldInit_Grid(c.type, c.n);
        ASSERT_EQ(e.kind, EditorKind::List);
        // Stops before first() and last() are called, since neither may be used on an empty list.
        ASSERT_EQ(e.items.size(), c.count);
        EXPECT_EQ(e.items.first(), c.first);
        EXPECT_EQ(e.items.last(), c.last);
        // A set drops duplicates, so the sizes agree only when the items are all different.
        EXPECT_EQ(e.items.size(), QSet<QString>(e.items.begin(), e.items.end()).size()) << "no item twice";
        if (*c.other) {
            const QStringList pair = QString::fromLatin1(c.other).split('=');
            // value() returns an empty string for an index outside the list, so a wrong index
            // fails the comparison instead of breaking the run.
            EXPECT_EQ(e.items.value(pair[0].toInt()), pair[1]);
        }
        EXPECT_TRUE(e.limitToList) << "typed text is completed from the list and held to it";
    }
}

// The masks differ in the number of digits they show, from "#0" for an angle to "####0" for
// overall lengths, while the remaining settings are the same for each case listed.
TEST(AccessoryGridLayout, TextFieldsTakeTheirMaskAndShowZeroAsBlank) {
    struct Case {
        T type;
        int n;
        const char* mask;
        const char* help;
    };
    for (const Case& c : {Case{T::ApexTies, 1, "#0", "Enter the angle 'A' in degrees"},
                          Case{T::EavesBeamCleats, 3, "##0", "Enter the length in mm"},
                          Case{T::SelvacCleats, 7, "##0", "Enter dimension X in mm"},
                          Case{T::ValleyBeam, 3, "####0", "Enter the overall length in mm"},
                          Case{T::DiagonalTies, 4, "####0",
                               "Enter the dimension Y in mm (increase by 50 mm if using single cleats)"},
                          Case{T::G140_150, 2, "###0", "Enter the overall length of the bar in mm"}}) {
        SCOPED_TRACE(AccessoryTypes::Name(c.type).toStdString());
        const GridCells::Editor e = AccessoryGridEditors::FieldInit_Grid(c.type, c.n);
        EXPECT_EQ(e.kind, EditorKind::Text);
        EXPECT_EQ(e.inputMask, c.mask);
        EXPECT_EQ(e.helpText, c.help);
        EXPECT_EQ(e.format, "0");
        // The format alone would print a zero as "0". This flag makes the editor agree with the
        // cell text, which is blank for a zero in a numeric field.
        EXPECT_TRUE(e.formatZeroAsBlank);
        EXPECT_EQ(e.maxLength, 0);
        EXPECT_TRUE(e.disabledKeys.isEmpty());
    }
}

TEST(AccessoryGridLayout, FieldsATypeDoesNotHaveHaveNoEditorAndNoText) {
    // MS120x has five fields, numbered 0 to 4, so 5 is the first number past the end and 8 lies
    // well beyond it. The other pairs cover a negative number, a type with no fields and the value
    // that is no type.
    for (const auto& [type, n] :
         {std::pair{T::MS120x, 5}, std::pair{T::MS120x, 8}, std::pair{T::ApexTies, -1},
          std::pair{T::HeavyDutyZedSpacer, 0}, std::pair{T::None, 0}}) {
        EXPECT_EQ(AccessoryGridEditors::FieldControl_Grid(type, n), EditorKind::None);
        EXPECT_EQ(AccessoryGridEditors::FieldInit_Grid(type, n), GridCells::Editor{});
        // The value is 5 and not 0, because a zero is shown as blank anyway and would not prove
        // that the field is unknown.
        EXPECT_EQ(AccessoryGridEditors::FieldValue_Grid(type, n, qint32(5)), "");
    }
}

TEST(AccessoryGridLayout, SleeveListsComeFromTheCatalogueAsItStandsWhenTheCellIsEntered) {
    // The catalogue is shared by the whole process, so the test empties it first and does not
    // depend on what ran before.
    Catalogues::clear();
    EXPECT_TRUE(AccessoryGridEditors::FieldInit_Grid(T::SleevesTorvane, 1).items.isEmpty());
    // No grid or editor is rebuilt after the sections are set. The next FieldInit_Grid call has to
    // return the new items, which fails if a list is kept from the earlier, empty call.
    Catalogues::setSections(
        std::make_shared<Sections>(testsupport::dataPath("accessory/SleeveSections.XML")));
    EXPECT_EQ(AccessoryGridEditors::FieldInit_Grid(T::SleevesTorvane, 0).items, (QStringList{"175", "265"}));
    EXPECT_EQ(AccessoryGridEditors::FieldInit_Grid(T::SleevesTorvane, 1).items,
              (QStringList{"M SL 175 60", "M SL 265 70"}));
    EXPECT_EQ(AccessoryGridEditors::FieldInit_Grid(T::SleevesSelvac, 1).items,
              (QStringList{"CSL 175/65", "CSL 250/60"}));
    EXPECT_EQ(AccessoryGridEditors::FieldInit_Grid(T::SleevesSelvac, 0).helpText,
              "Select the channel depth for this sleeve (press F4 to view the options)");
    // Leaves the catalogue empty for later tests. The checks above are all EXPECTs, so a failed
    // one does not skip this line.
    Catalogues::clear();
}

TEST(AccessoryGridLayout, CellTextsOfFieldValues) {
    struct Case {
        T type;
        int n;
        vb::Variant value;
        const char* text;
    };
    // In a numeric field a zero and a text that is no number both give a blank, but a negative
    // number is shown. A yes/no field turns its boolean into a word, and a list text is passed
    // through with its spaces untrimmed.
    const Case cases[] = {
        {T::EavesStrut, 0, qint32(0), ""},
        {T::EavesStrut, 0, qint32(1250), "1250"},
        {T::EavesStrut, 0, qint32(-5), "-5"},
        {T::EavesStrut, 0, QString("abc"), ""},
        {T::ValleyBeam, 2, true, "Yes"},
        {T::ValleyBeam, 2, false, "No"},
        {T::ValleyBeam, 0, QString("  H175/150 "), "  H175/150 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccessoryGridEditors::FieldValue_Grid(c.type, c.n, c.value), c.text) << c.text;
}

TEST_F(AccessoryGridTest, RowsAreTheTypesAccessoriesInCollectionOrderWithTheirTexts) {
    // The reference is used again after two more accessories are added, so add must return one
    // that stays valid while the collection grows.
    clsAccessory& b = add(T::ValleyBeam, "VB2", {{2, true}, {3, 0}});
    // An accessory of another type is placed between the two valley beams, so that row positions
    // and collection positions differ.
    add(T::ApexTies, "VB1");
    clsAccessory& a = add(T::ValleyBeam, "VB1", {{3, 6010}});
    a.setQty(0);
    a.setRevCode("B");
    a.setRevised(QDateTime(QDate(2009, 3, 5), QTime(14, 7, 9)));
    host.type = T::ValleyBeam;
    // Refresh returns one-based positions in the whole collection, not row numbers: the valley
    // beams are at 1 and 3, with the apex tie at 2. RowTexts takes these same positions.
    EXPECT_EQ(grid.Refresh(), (std::vector<qint32>{1, 3}));
    EXPECT_EQ(grid.RowKeys(), (QStringList{b.ID(), a.ID()}));
    EXPECT_EQ(host.deleteEnabled, true);
    // Fields not passed to add still have a text: the first item of each list, and "No" for the
    // yes/no field in the row below. The length of 0 is blank here, whereas a quantity of 0 in the
    // row below is shown as "0".
    EXPECT_EQ(grid.RowTexts(1), (QStringList{"VB2", "1", "", "", "H175/150", "M 3161", "Yes", ""}));
    EXPECT_EQ(grid.RowTexts(3),
              (QStringList{"VB1", "0", "B", "05/03/2009 14:07:09", "H175/150", "M 3161", "No", "6010"}));
    EXPECT_EQ(grid.PositionOf(a.ID()), 3);
    // Positions start at 1, which leaves 0 free to mean that the accessory has no row.
    EXPECT_EQ(grid.PositionOf(list().Item(2).ID()), 0) << "another type's accessory is no row";

    a.setNotes_2("first");
    a.setNotes_3("second");
    host.inHouse = true;
    EXPECT_EQ(grid.RowTexts(3).mid(0, 4), (QStringList{"VB1", "0", "first", "second"}));

    host.type = T::EavesStrut;
    // Refresh also sets whether deleting is possible, so a type without accessories has to switch
    // it off again after the earlier rows had switched it on.
    EXPECT_TRUE(grid.Refresh().empty());
    EXPECT_EQ(host.deleteEnabled, false);
}

// Which field cells a row may edit follows its values as they are loaded.
TEST_F(AccessoryGridTest, EnteringARowSwitchesTheFieldCellsItsValuesAllow) {
    struct Case {
        const char* what;
        T type;
        std::initializer_list<std::pair<int, FieldValue>> fields;
        // An untouched cell is one the rules never addressed, which is different from one they
        // switched off. "1.10." turns fields 0 and 2 on, turns field 3 off and says nothing about
        // fields 1 and 4.
        const char* enabled; // per field: 1 on, 0 off, . untouched
    };
    // Several cases show which value wins. An apex tie with a depth in field 2 opens that field
    // and closes field 3; with a depth of 0 it is the other way round. A diagonal tie holding both
    // X and a length, 1000 and 3000, opens fields 3 and 4 and closes the length, so X takes
    // precedence. In the cleat cases, field 6 is open for the bolt-on ones and field 7 for those
    // with field 2 set. An unknown system leaves its cells as they were.
    const Case cases[] = {
        {"apex tie with a depth", T::ApexTies, {{2, 145}}, "1.10."},
        {"apex tie without depth", T::ApexTies, {{2, 0}, {3, 900}}, "0.01."},
        {"diagonal tie by length only", T::DiagonalTies, {{5, 3000}}, "...001"},
        {"diagonal tie by X and Y", T::DiagonalTies, {{3, 1000}, {5, 3000}}, "...110"},
        {"weld-on eaves beam cleat", T::EavesBeamCleats, {{0, "Weld On"}}, ".0..."},
        {"bolt-on eaves beam cleat", T::EavesBeamCleats, {{0, "Bolt On"}}, ".1..."},
        {"rod diagonal", T::AngleStrutSystemTiled, {{0, "Rod Diagonal (TRSP)"}}, ".000001"},
        {"angle strut SX", T::AngleStrutSystemTiled, {{0, "Angle strut (SX)"}}, ".111110"},
        {"angle strut SWF", T::AngleStrutSystemTiled, {{0, "Angle strut (SWF)"}}, ".111100"},
        {"unknown system", T::AngleStrutSystemTiled, {{0, "Other"}}, "......."},
        {"cold rolled base cleat", T::SelvacBaseCleats, {{0, "Cold Rolled"}}, "..0."},
        {"hot rolled base cleat", T::SelvacBaseCleats, {{0, "Hot Rolled"}}, "..1."},
        {"double bolt-on cleat, Dim X 273",
         T::SelvacCleats,
         {{0, "Bolt On"}, {1, "Double"}, {2, false}, {7, 273}},
         ".....1101"},
        {"double weld-on cleat, Dim X 274",
         T::SelvacCleats,
         {{0, "Weld On"}, {1, "Double"}, {2, true}, {7, 274}},
         ".....0010"},
        {"single bolt-on extended cleat",
         T::PurlinRailCleats,
         {{0, "Bolt On"}, {1, "Single"}, {2, true}, {7, 100}},
         ".....0110"},
        {"MS 120x weld-on, extended", T::MS120x, {{0, "Weld On"}, {1, true}}, "...01"},
        {"MS 120x bolt-on", T::MS120x, {{0, "Bolt On"}, {1, false}}, "...10"},
        {"a type without rules", T::ValleyBeam, {}, "...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The accessories pile up in the same collection under the same mark, so the check below
        // identifies the row by its ID and not by its mark.
        clsAccessory& a = add(c.type, "A1", c.fields);
        FakeRow row = enter(a);
        QString got;
        for (int n = 0; n < AccessoryFieldEngine::FieldCount(c.type); ++n) {
            // isEnabled gives an optional result: empty when the row was never told anything about
            // the cell, otherwise the last state. Testing on before *on keeps the two apart.
            const auto on = row.isEnabled(4 + n);
            got += !on ? '.' : *on ? '1' : '0';
        }
        EXPECT_EQ(got, c.enabled);
        EXPECT_EQ(host.buffer->ID(), a.ID()) << "the buffer holds the row's accessory";
        // Edits go to the buffer, so it must be a separate object; otherwise typing would change
        // the accessory in the list at once.
        EXPECT_NE(host.buffer.get(), &a) << "as a copy";
        EXPECT_EQ(row.isEnabled(1), true) << "an unphased project's quantity may be typed";
    }
}

TEST_F(AccessoryGridTest, APhasedProjectLocksTheQtyCellAndARowWithoutAccessoryLoadsNothing) {
    OpenProject::setIsPhased(true);
    clsAccessory& a = add(T::EavesStrut, "E1");
    FakeRow row = enter(a);
    EXPECT_EQ(row.isEnabled(1), false);

    // Entering the row above filled the buffer, so an empty accessory is put in its place. An ID
    // found afterwards could then only come from the blank row.
    host.buffer = std::make_unique<clsAccessory>();
    FakeRow blank;
    grid.RowEntered(QString(), blank);
    EXPECT_TRUE(host.buffer->ID().isEmpty());
    // No cell may be switched at all, not even the quantity that the phased project locks on a row
    // with an accessory.
    EXPECT_TRUE(blank.enabled.empty());
}
