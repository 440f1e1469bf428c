// Editing the accessory Selected grid: a changed field cell keeps the row's
// derived cells, the details panel and the project's accessory in step; a
// changed row is checked, written and stamped when left (a Delete-bound one
// written unchecked and unstamped); the phase quantities asked where the
// quantity is locked; rows added and deleted.
#include "AccessoryGridSupport.h"
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/AccessoryGridEditors.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/OpenProject.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbVariant.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace accessorytest;
using T = AccessoryType;

namespace {

// A field's cell after the edit and whether it may be edited ('.' untouched).
struct Expect {
    int n;
    const char* cell;
    // The default is an expectation too: '.' demands that the edit left the cell's enabled state
    // alone, while '1' and '0' demand that it was set to editable or locked.
    char enabled = '.';
};

// One edit and its consequences. The fields are set on the accessory before its row is entered,
// and those not listed keep the type's defaults, on which several expectations rest: a base plate
// given just the type MPB builds "MPB 70" from its default depth.
struct RuleCase {
    const char* what;
    T type;
    std::initializer_list<std::pair<int, FieldValue>> fields;
    int edited;
    const char* text;
    std::initializer_list<Expect> expect;
};

} // namespace

class AccessoryGridRules : public AccessoryGridTest {
protected:
    // Edits field n of a new accessory's row and checks the cells named; every
    // other cell then shows what the panel and the accessory hold (the field
    // edited reaches the accessory when the row is left).
    void run(const RuleCase& c) {
        SCOPED_TRACE(c.what);
        // Every case adds its accessory to the same project under the same mark. That does no
        // harm, because the row is found by the accessory's ID and not by its mark.
        clsAccessory& a = add(c.type, "R1", c.fields);
        FakeRow row = enter(a);
        // Entering the row may already have set enabled states. Clearing them makes an unset state
        // mean that the edit itself did not touch the cell.
        row.enabled.clear();
        // Counted from here so that updates caused by entering the row, or by earlier cases, are
        // left out.
        const int updates = host.labelUpdates;
        edit(a, row, c.edited, QString::fromLatin1(c.text));
        EXPECT_EQ(host.labelUpdates, updates + 1) << "the panel's labels follow once";
        for (const Expect& e : c.expect) {
            // The first four columns hold the mark, the quantity, the revision letters and the
            // revision date, so field n stands in column 4 + n.
            EXPECT_EQ(row.cells.value(4 + e.n), e.cell) << "field " << e.n;
            // The state has three values: unset, editable and locked. It is turned into the
            // table's '.', '1' or '0' so that a mismatch prints readably.
            const auto on = row.isEnabled(4 + e.n);
            EXPECT_EQ(!on ? '.' : *on ? '1' : '0', e.enabled) << "field " << e.n;
        }
        // Covers the fields the case does not name as well. A rule that changes a cell but forgets
        // the panel's buffer or the project's accessory fails here, without each row having to
        // list every field.
        for (int n = 0; n < AccessoryFieldEngine::FieldCount(c.type); ++n) {
            // The cell edited shows what was typed.
            if (n == c.edited) continue;
            const QString cell = row.cells.value(4 + n);
            // The stored value is put through the grid's own formatting first, because a cell
            // holds text: a boolean shows as "Yes" or "No".
            EXPECT_EQ(AccessoryGridEditors::FieldValue_Grid(c.type, n, host.FieldValue_Dets(n)), cell)
                << "panel, field " << n;
            EXPECT_EQ(AccessoryGridEditors::FieldValue_Grid(c.type, n,
                                                            AccessoryFieldEngine::FieldValue(a, c.type, n)),
                      cell)
                << "accessory, field " << n;
        }
    }
};

TEST_F(AccessoryGridRules, DerivedFieldsOfTheOtherTypes) {
    // References are rebuilt from the other fields, with widths that differ by type: tubular tie
    // centres of 600 give "TSB 0600", while an eaves beam cleat's length of 95 stays unpadded in
    // "NC185Bx95". When an input is missing, the result is blanked or kept, depending on the rule:
    // tie centres of 0 blank the reference, but an apex tie without depth keeps its length of 900
    // and builds "AT 0900/10" from it. Rules also run backwards, so "SVH 250" sets the type Hot
    // Rolled and the depth 250.
    const RuleCase cases[] = {
        {"apex tie: B 300, A 15, D 145",
         T::ApexTies,
         {{1, 15}, {2, 145}},
         0,
         "300",
         {{3, "652"}, {4, "AT 0652/15"}}},
        {"apex tie without depth keeps its length",
         T::ApexTies,
         {{1, 10}, {2, 0}, {3, 900}},
         0,
         "300",
         {{3, "900"}, {4, "AT 0900/10"}}},
        {"apex tie length typed", T::ApexTies, {{1, 5}, {2, 0}}, 3, "600", {{4, "AT 0600/05"}}},
        {"apex tie without angle", T::ApexTies, {{2, 0}}, 3, "600", {{4, ""}}},
        {"diagonal tie type", T::DiagonalTies, {{1, true}}, 0, "Single", {{2, "DBCF"}}},
        {"diagonal tie C/F", T::DiagonalTies, {}, 1, "Yes", {{2, "DACF"}}},
        {"diagonal tie DACF", T::DiagonalTies, {{0, "Single"}}, 2, "DACF", {{0, "Double"}, {1, "Yes"}}},
        {"diagonal tie DB", T::DiagonalTies, {{1, true}}, 2, "DB", {{0, "Single"}, {1, "No"}}},
        {"diagonal tie TRHD", T::DiagonalTies, {}, 2, "TRHD", {{0, "Single"}, {1, "No"}}},
        {"bottom strut bracket", T::BottomStrutBracket, {}, 0, "205", {{2, "CSC 205"}}},
        {"bottom strut bracket without depth", T::BottomStrutBracket, {}, 0, "", {{2, "CSC "}}},
        {"angle cleat", T::AngleCleats, {}, 0, "235", {{1, "MTC 235"}}},
        {"eaves beam cleat welded on",
         T::EavesBeamCleats,
         {{1, "Galvanised"}, {2, "E215"}, {3, 350}},
         0,
         "Weld On",
         {{1, "Uncoated", '0'}, {4, "NC215x350"}}},
        {"eaves beam cleat bolted on again",
         T::EavesBeamCleats,
         {{0, "Weld On"}, {1, "Galvanised"}, {2, "E215"}, {3, 350}},
         0,
         "Bolt On",
         {{1, "Galvanised", '1'}, {4, "NC215Bx350"}}},
        {"eaves beam cleat length", T::EavesBeamCleats, {{0, "Bolt On"}}, 3, "95", {{4, "NC185Bx95"}}},
        {"eaves beam cleat beam",
         T::EavesBeamCleats,
         {{0, "Weld On"}, {3, 60}},
         2,
         "E265",
         {{4, "NC265x60"}}},
        {"tubular tie centres", T::TubularTies, {{0, "TSB"}}, 1, "600", {{2, "TSB 0600"}}},
        {"tubular tie type", T::TubularTies, {{1, 450}}, 0, "TS14", {{2, "TS14 0450"}}},
        {"tubular tie without centres", T::TubularTies, {{1, 450}}, 1, "0", {{2, ""}}},
        {"grapnel tie", T::GrapnelTies, {}, 0, "600", {{1, "TM 0600"}}},
        {"grapnel tie without centres", T::GrapnelTies, {{0, 600}, {1, "TM 0600"}}, 0, "", {{1, ""}}},
        {"restraint", T::RafterStanchionRestraints, {{0, "RNB"}}, 1, "1500", {{2, "RNB 1500"}}},
        {"screwed rod tie", T::ScrewedRodTies, {}, 0, "45", {{1, "TR 0045"}}},
        {"stub", T::TorvaneSelvacStubs, {}, 0, "300", {{1, "SM 0300"}}},
        {"angle strut SY",
         T::AngleStrutSystemTiled,
         {{6, 250}, {5, 175}},
         0,
         "Angle strut (SY)",
         {{1, "", '1'}, {2, "", '1'}, {3, "SWBP1", '1'}, {4, "", '1'}, {5, "175", '0'}, {6, "", '0'}}},
        {"angle strut SX",
         T::AngleStrutSystemTiled,
         {{6, 250}},
         0,
         "Angle strut (SX)",
         {{5, "145", '1'}, {6, "", '0'}}},
        {"rod diagonal keeps every value",
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SW)"}, {1, 3}, {6, 250}},
         0,
         "Rod Diagonal (TRSP)",
         {{1, "3", '0'}, {2, "", '0'}, {3, "SWBP1", '0'}, {4, "", '0'}, {5, "145", '0'}, {6, "250", '1'}}},
        {"cold rolled base cleat",
         T::SelvacBaseCleats,
         {{0, "Hot Rolled"}, {1, 205}, {2, "Galvanised"}},
         0,
         "Cold Rolled",
         {{2, "Uncoated", '0'}, {3, "SV 205"}}},
        {"hot rolled base cleat",
         T::SelvacBaseCleats,
         {{1, 205}, {2, "Uncoated"}},
         0,
         "Hot Rolled",
         {{2, "Uncoated", '1'}, {3, "SVH 205"}}},
        {"base cleat depth",
         T::SelvacBaseCleats,
         {{0, "Hot Rolled"}, {2, "Galvanised"}},
         1,
         "250",
         {{2, "Galvanised", '.'}, {3, "SVH 250"}}},
        {"base cleat reference SVH",
         T::SelvacBaseCleats,
         {{2, "Uncoated"}},
         3,
         "SVH 250",
         {{0, "Hot Rolled"}, {1, "250"}, {2, "Uncoated", '1'}}},
        {"base cleat reference SV",
         T::SelvacBaseCleats,
         {{0, "Hot Rolled"}, {2, "Galvanised"}},
         3,
         "SV 145",
         {{0, "Cold Rolled"}, {1, "145"}, {2, "Uncoated", '0'}}},
        {"base cleat reference of another head",
         T::SelvacBaseCleats,
         {{2, "Galvanised"}},
         3,
         "XX 175",
         {{0, "XX"}, {1, "175"}, {2, "Galvanised", '.'}}},
        {"base cleat reference without blank",
         T::SelvacBaseCleats,
         {{1, 205}},
         3,
         "SVH",
         {{0, "Cold Rolled"}, {1, "205"}, {3, "SVH"}}},
        {"base plate reference", T::SelvacBasePlates, {}, 2, "MPC 205", {{0, "MPC"}, {1, "205"}}},
        {"base plate type", T::SelvacBasePlates, {}, 0, "MPB", {{2, "MPB 70"}}},
        {"base plate depth", T::SelvacBasePlates, {{0, "MPC"}}, 1, "350", {{2, "MPC 350"}}},
        {"valley beam has no rule",
         T::ValleyBeam,
         {{3, 6010}},
         0,
         "H205/190",
         {{1, "M 3161"}, {2, "No"}, {3, "6010"}}},
    };
    for (const RuleCase& c : cases)
        run(c);
}

TEST_F(AccessoryGridRules, SleevesPairTheirDepthAndReferenceThroughTheCatalogue) {
    // The rules look up sleeves in the section catalogue, so it has to be installed before the
    // first case. Depth and reference find each other through it: 175 gives "M SL 175 60" and "M
    // SL 265 70" gives 265. A lookup without a match blanks the partner cell instead of leaving
    // the old value beside the new one.
    Catalogues::setSections(
        std::make_shared<Sections>(testsupport::dataPath("accessory/SleeveSections.XML")));
    const RuleCase cases[] = {
        {"depth with a sleeve", T::SleevesTorvane, {{0, 265}}, 0, "175", {{1, "M SL 175 60"}}},
        {"depth the only section of which is not offered", T::SleevesTorvane, {}, 0, "145", {{1, ""}}},
        {"depth of a section without sleeve", T::SleevesTorvane, {}, 0, "205", {{1, ""}}},
        {"reference", T::SleevesTorvane, {}, 1, "M SL 265 70", {{0, "265"}}},
        {"reference of no section", T::SleevesTorvane, {{0, 175}}, 1, "M SL 999", {{0, ""}}},
        {"Selvac reference", T::SleevesSelvac, {}, 1, "CSL 250/60", {{0, "250"}}},
    };
    for (const RuleCase& c : cases)
        run(c);
    // The catalogues are global and the fixture's TearDown does not reset them, so later tests
    // would otherwise still see these sections.
    Catalogues::clear();
}

TEST_F(AccessoryGridRules, CleatReferencesStiffeningFinishAndDimX) {
    using C = std::initializer_list<std::pair<int, FieldValue>>;
    // Shared by several rows. Copying an initializer_list does not copy its elements, so this list
    // has to outlive the table that refers to it, which its place in the same scope ensures.
    const C doubleBolt{{0, "Bolt On"}, {1, "Double"}, {2, false}, {3, 145}, {6, "Galvanised"}, {7, 151}};
    // A reference is MD for double or MS for single, the depth, B if bolted on and X if extended,
    // so "MD 145BX" is all three. A depth also sets Dim X to 6 more: 145 gives 151. For a double
    // Selvac cleat, a Dim X above 273 forces stiffening and locks its cell, so a depth of 270 does
    // so through 276. Coming back below the limit unlocks the cell but leaves "Yes" standing.
    // Welding forces the finish to Uncoated and locks it, and the C/CRS cell opens for cleats both
    // bolted and double.
    const RuleCase cases[] = {
        {"double bolt-on extended 145",
         T::PurlinRailCleats,
         {{0, "Bolt On"}, {1, "Double"}, {2, true}, {3, 175}},
         3,
         "145",
         {{4, "MD 145BX"}, {7, "151"}, {5, "No", '1'}}},
        {"single weld-on 205",
         T::PurlinRailCleats,
         {{0, "Weld On"}, {1, "Single"}, {3, 175}, {5, true}},
         3,
         "205",
         {{4, "MS 205"}, {7, "211"}, {5, "No", '0'}}},
        {"reference MD 265B chosen",
         T::PurlinRailCleats,
         {{0, "Weld On"}, {1, "Single"}, {2, true}},
         4,
         "MD 265B",
         {{1, "Double"},
          {3, "265"},
          {7, "271", '0'},
          {0, "Bolt On"},
          {2, "No"},
          {6, "Uncoated", '1'},
          {8, "70", '1'},
          {5, "No", '1'}}},
        {"reference MS 175X chosen",
         T::SelvacCleats,
         doubleBolt,
         4,
         "MS 175X",
         {{1, "Single"},
          {3, "175"},
          {7, "181", '1'},
          {0, "Weld On"},
          {2, "Yes"},
          {6, "Uncoated", '0'},
          {8, "70", '0'},
          {5, "No", '0'}}},
        {"double Selvac cleat at depth 270",
         T::SelvacCleats,
         doubleBolt,
         3,
         "270",
         {{7, "276"}, {5, "Yes", '0'}, {4, "MD 270B"}}},
        {"double cleat made single",
         T::SelvacCleats,
         {{0, "Bolt On"}, {1, "Double"}, {5, true}},
         1,
         "Single",
         {{5, "No", '0'}, {8, "70", '0'}, {4, "MS 145B"}}},
        {"single cleat made double",
         T::SelvacCleats,
         {{0, "Bolt On"}, {1, "Single"}, {7, 151}},
         1,
         "Double",
         {{5, "No", '1'}, {8, "70", '1'}, {4, "MD 145B"}}},
        {"Dim X above the limit", T::SelvacCleats, doubleBolt, 7, "274", {{5, "Yes", '0'}}},
        {"Dim X at the limit", T::SelvacCleats, doubleBolt, 7, "273", {{5, "No", '1'}}},
        {"Dim X back below keeps stiffened",
         T::SelvacCleats,
         {{0, "Bolt On"}, {1, "Double"}, {5, true}, {7, 280}},
         7,
         "200",
         {{5, "Yes", '1'}}},
        {"Dim X of a single cleat", T::SelvacCleats, {{1, "Single"}}, 7, "300", {{5, "No"}}},
        {"welded on",
         T::SelvacCleats,
         doubleBolt,
         0,
         "Weld On",
         {{6, "Uncoated", '0'}, {8, "70", '0'}, {4, "MD 145"}}},
        {"bolted on again, double",
         T::SelvacCleats,
         {{0, "Weld On"}, {1, "Double"}, {6, "Galvanised"}},
         0,
         "Bolt On",
         {{6, "Galvanised", '1'}, {8, "70", '1'}, {4, "MD 145B"}}},
        {"bolted on again, single",
         T::SelvacCleats,
         {{0, "Weld On"}, {1, "Single"}, {6, "Galvanised"}},
         0,
         "Bolt On",
         {{6, "Galvanised", '1'}, {8, "70", '.'}, {4, "MS 145B"}}},
        {"extended", T::SelvacCleats, doubleBolt, 2, "Yes", {{7, "151", '1'}, {4, "MD 145BX"}}},
        {"MS 120BX chosen",
         T::MS120x,
         {{0, "Weld On"}, {4, 90}},
         2,
         "MS 120BX",
         {{4, "126", '1'}, {0, "Bolt On"}, {1, "Yes"}, {3, "Uncoated", '1'}}},
        {"MS 120 chosen",
         T::MS120x,
         {{0, "Bolt On"}, {1, true}, {3, "Galvanised"}},
         2,
         "MS 120",
         {{0, "Weld On"}, {1, "No"}, {3, "Uncoated", '0'}, {4, "126", '0'}}},
        {"MS 120x welded on",
         T::MS120x,
         {{3, "Galvanised"}},
         0,
         "Weld On",
         {{3, "Uncoated", '0'}, {2, "MS 120"}}},
        {"MS 120x extended", T::MS120x, {}, 1, "Yes", {{4, "126", '1'}, {2, "MS 120BX"}}},
    };
    for (const RuleCase& c : cases)
        run(c);
}

// The derived cells written when the row's accessory is not in the project
// (its key finds none) still reach the panel.
TEST_F(AccessoryGridTest, ACommitWithoutAccessoryWritesTheCellsAndThePanelOnly) {
    host.type = T::GrapnelTies;
    // No row is entered in this test, so the host's buffer is filled by hand; the edit below needs
    // one of the right type to write to.
    host.buffer = make(T::GrapnelTies);
    // Six cells: the four leading columns and the grapnel tie's two fields, the centres and the
    // reference built from them.
    FakeRow row(QStringList{"", "0", "", "", "", ""});
    grid.CellLeft("AC99", 4, "600", row);
    EXPECT_EQ(row.text(5), "TM 0600");
    EXPECT_EQ(host.buffer->Field_String(0), "TM 0600");
    EXPECT_EQ(host.buffer->Field_Integer(0), 600);
}

// CellLeft returns whether the cell's text was committed. Text equal to the cell's, the built
// reference and the revision date all return false and leave the label count at 0. The mark,
// quantity and letters return true and reach the buffer, while the accessory keeps its mark until
// the row is left.
TEST_F(AccessoryGridTest, ACellLeftUnchangedOrWithoutEditorCommitsNothing) {
    clsAccessory& a = add(T::GrapnelTies, "G1", {{0, 600}, {1, "TM 0600"}});
    FakeRow row = enter(a);
    EXPECT_FALSE(grid.CellLeft(a.ID(), 4, "600", row));
    EXPECT_FALSE(grid.CellLeft(a.ID(), 5, "TM 9999", row)) << "the reference is built, never typed";
    EXPECT_FALSE(grid.CellLeft(a.ID(), 3, "01/01/2020 00:00:00", row));
    EXPECT_EQ(row.text(5), "TM 0600");
    EXPECT_EQ(host.labelUpdates, 0);
    EXPECT_TRUE(grid.CellLeft(a.ID(), 0, "G2", row));
    EXPECT_EQ(host.buffer->mark(), "G2");
    EXPECT_EQ(a.mark(), "G1") << "the mark is written when the row is left";
    EXPECT_TRUE(grid.CellLeft(a.ID(), 1, "12", row));
    EXPECT_EQ(host.buffer->Qty(), 12);
    EXPECT_TRUE(grid.CellLeft(a.ID(), 2, "C", row));
    EXPECT_EQ(host.buffer->RevCode(), "C");
}

// ---- leaving a row

class AccessoryGridRows : public AccessoryGridTest {
protected:
    // A strut revised at a fixed date in the past, so it counts as stamped before. That date
    // differs from the fixture's clock, which lets a test tell an old stamp from a new one.
    clsAccessory& stamped(const QString& code) {
        clsAccessory& a = add(T::EavesStrut, "S1", {{0, 1200}});
        a.setRevCode(code);
        a.setRevised(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        return a;
    }
    // Leaves the row as changed, whatever was edited; a test of an unchanged row has to call
    // RowLeft itself.
    GridCells::RowCommit leave(const clsAccessory& a, FakeRow& row, bool deleteBound = false) {
        return grid.RowLeft(a.ID(), true, deleteBound, row);
    }
};

// A changed row steps the letters only of a mark stamped before, and only
// when they were left as they were; every row left for a check is dated.
TEST_F(AccessoryGridRows, RevisionLettersStepOnlyForAMarkStampedBefore) {
    struct Case {
        const char* stored;
        bool stampedBefore;
        const char* typed;
        const char* letters;
    };
    // Untouched letters step on as spreadsheet columns do, from none to A, from A to B and from Z
    // to AA. Typing C over A keeps C, because the user has already chosen the revision. A mark
    // without an earlier stamp keeps its letters, blank or B, and is dated all the same.
    for (const Case& c : {Case{"A", true, "A", "B"}, Case{"Z", true, "Z", "AA"}, Case{"", true, "", "A"},
                          Case{"A", true, "C", "C"}, Case{"", false, "", ""}, Case{"B", false, "B", "B"}}) {
        SCOPED_TRACE(std::string(c.stored) + " typed " + c.typed);
        clsAccessory& a = stamped(QString::fromLatin1(c.stored));
        // The zero date stands for a mark that has not been stamped yet.
        if (!c.stampedBefore) a.setRevised(vb::zeroDate());
        FakeRow row = enter(a);
        grid.CellLeft(a.ID(), 4, "1500", row);
        grid.CellLeft(a.ID(), 2, QString::fromLatin1(c.typed), row);
        // Adding and editing may already have marked the project as changed; clearing the flag
        // here ties the later check to leaving the row.
        OpenProject::setDirty(false);
        EXPECT_EQ(leave(a, row), GridCells::RowCommit::Written);
        EXPECT_EQ(a.RevCode(), c.letters);
        EXPECT_EQ(row.text(2), c.letters);
        EXPECT_EQ(a.revised(), now);
        EXPECT_EQ(row.text(3), "05/03/2026 14:07:09");
        EXPECT_EQ(host.buffer->RevCode(), c.letters);
        EXPECT_EQ(a.IntegerField(0), 1500);
        EXPECT_TRUE(OpenProject::Dirty());
        EXPECT_EQ(Project().Phases().Item(1).revised(), now) << "the revision is stamped on the phase";
    }
    // One check for each of the six cases.
    EXPECT_EQ(host.checks, 6);
}

TEST_F(AccessoryGridRows, ADeleteBoundRowIsWrittenWithoutCheckOrStamp) {
    clsAccessory& a = stamped("A");
    const QDateTime before = a.revised();
    FakeRow row = enter(a);
    grid.CellLeft(a.ID(), 0, "S9", row);
    grid.CellLeft(a.ID(), 4, "2500", row);
    // The check is set to fail so that a row wrongly sent through it would be refused. The values
    // below arrive regardless, which shows that a Delete-bound row bypasses it.
    host.valOK = false;
    EXPECT_EQ(leave(a, row, true), GridCells::RowCommit::Skipped) << "the row stays changed";
    EXPECT_EQ(host.checks, 0);
    EXPECT_EQ(a.mark(), "S9");
    EXPECT_EQ(a.IntegerField(0), 2500);
    EXPECT_EQ(a.RevCode(), "A");
    EXPECT_EQ(a.revised(), before);
    EXPECT_EQ(row.text(3), "02/01/2020 03:04:05");
    // The phase keeps its zero date as well: a row about to be deleted must not count as a
    // revision of the phase.
    EXPECT_TRUE(vb::isZeroDay(Project().Phases().Item(1).revised()));
}

TEST_F(AccessoryGridRows, ARowThatFailsItsCheckWritesNothingAndStays) {
    clsAccessory& a = stamped("A");
    FakeRow row = enter(a);
    grid.CellLeft(a.ID(), 4, "2500", row);
    // The refusal leaves the edit in the buffer and the accessory at its stored 1200, so the user
    // can correct the row without typing it again.
    host.valOK = false;
    OpenProject::setDirty(false);
    EXPECT_EQ(leave(a, row), GridCells::RowCommit::Refused);
    EXPECT_EQ(host.refusals, 1);
    EXPECT_EQ(a.IntegerField(0), 1200);
    EXPECT_EQ(a.RevCode(), "A");
    EXPECT_FALSE(OpenProject::Dirty());
    EXPECT_EQ(host.buffer->IntegerField(0), 2500) << "the buffer keeps the edit";
}

// The reference a cell builds goes into the project's accessory as the cell
// is left: the project is changed then, whether or not its row is refused.
TEST_F(AccessoryGridRows, AReferenceBuiltIntoTheProjectMarksItChangedThoughTheRowIsRefused) {
    clsAccessory& a = add(AccessoryType::TubularTies, "R1", {{1, 450}});
    FakeRow row = enter(a);
    OpenProject::setDirty(false);
    // The type is changed while the centres stay 450, so the reference becomes "TSB 0450". Being a
    // derived field, it goes straight into the accessory, ahead of the row's own commit.
    edit(a, row, 0, "TSB");
    EXPECT_EQ(AccessoryFieldEngine::FieldValue(a, AccessoryType::TubularTies, 2).toString(), "TSB 0450");
    EXPECT_TRUE(OpenProject::Dirty());

    OpenProject::setDirty(false);
    edit(a, row, 1, "450");
    EXPECT_FALSE(OpenProject::Dirty()) << "the same reference again changes nothing";

    host.valOK = false;
    EXPECT_EQ(leave(a, row), GridCells::RowCommit::Refused);
    // After the refusal, a new length builds a new reference, and the project is marked as changed
    // again although the row's values have still not been accepted.
    edit(a, row, 1, "600");
    EXPECT_TRUE(OpenProject::Dirty());
}

TEST_F(AccessoryGridRows, AnUnchangedRowOrARowWithoutAccessoryWritesNothing) {
    clsAccessory& a = stamped("A");
    FakeRow row = enter(a);
    // The second argument says whether the row changed. Both this call and the one with an unknown
    // key end before the host's check, which is why its count stays at 0.
    EXPECT_EQ(grid.RowLeft(a.ID(), false, false, row), GridCells::RowCommit::Nothing);
    EXPECT_EQ(grid.RowLeft("AC99", true, false, row), GridCells::RowCommit::Nothing);
    EXPECT_EQ(host.checks, 0);
    EXPECT_EQ(a.RevCode(), "A");
}

// A number a 16-bit field cannot hold passes its cell's mask; the row is
// refused whole instead of half written.
TEST_F(AccessoryGridRows, ANumberTooLargeForItsFieldRefusesTheWholeRow) {
    clsAccessory& a = add(T::ValleyBeam, "V1", {{3, 6010}});
    FakeRow row = enter(a);
    grid.CellLeft(a.ID(), 0, "V2", row);
    // Column 7 is field 3, the length. The cell accepts 99999, but a signed 16-bit field ends at
    // 32767, so the buffer keeps 6010 and the conflict surfaces when the row is left.
    EXPECT_TRUE(grid.CellLeft(a.ID(), 7, "99999", row));
    EXPECT_EQ(host.buffer->IntegerField(3), 6010);
    // The answer has to be queued before the row is left, because the refusal raises its message
    // during that call.
    prompts.answer(vb::vbOK);
    EXPECT_EQ(leave(a, row), GridCells::RowCommit::Refused);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].text.endsWith(
        "- A value of this row is too large for its field, so the changes cannot be accepted"));
    // The new mark would have been valid by itself. It is held back too, so the accessory does not
    // end up with some of the row's values and not others.
    EXPECT_EQ(a.mark(), "V1");
    EXPECT_EQ(a.IntegerField(3), 6010);
}

TEST_F(AccessoryGridRows, RenamingAMarkRenamesItInTheMarkList) {
    clsAccessory& a = stamped("A");
    FakeRow row = enter(a);
    // The trailing blanks are trimmed before the rename is reported, so the mark list receives the
    // same "S2" that the accessory stores.
    grid.CellLeft(a.ID(), 0, "S2  ", row);
    leave(a, row);
    EXPECT_EQ(a.mark(), "S2") << "right-trimmed";
    EXPECT_EQ(host.renamed, QStringList{"S1->S2"});
    EXPECT_EQ(host.commitsDone, 1);
}

TEST_F(AccessoryGridRows, InHouseRowsStoreTheirNotesAndAreNeverRevised) {
    // Set before the row is entered, because in-house columns 2 and 3 carry the two notes instead
    // of the revision letters and date. With no letters in the row, leaving it neither steps the
    // code nor moves the stamp.
    host.inHouse = true;
    clsAccessory& a = stamped("A");
    FakeRow row = enter(a);
    grid.CellLeft(a.ID(), 2, "left end", row);
    grid.CellLeft(a.ID(), 3, "right end", row);
    EXPECT_EQ(host.buffer->Notes_2(), "left end");
    EXPECT_EQ(leave(a, row), GridCells::RowCommit::Written);
    EXPECT_EQ(a.Notes_2(), "left end");
    EXPECT_EQ(a.Notes_3(), "right end");
    EXPECT_EQ(a.RevCode(), "A");
    EXPECT_EQ(a.revised(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
}

// ---- phases, new rows, deleted rows

class AccessoryGridPhases : public AccessoryGridTest {
protected:
    // The base fixture has already added phase 1 to its new project. The second phase makes a
    // total differ from its parts, and the phased flag has the quantities asked for by phase.
    void SetUp() override {
        AccessoryGridTest::SetUp();
        OpenProject::Phases().Add({.Ref = QStringLiteral("2")});
        OpenProject::setIsPhased(true);
    }
};

TEST_F(AccessoryGridPhases, MovingBetweenMarkAndRevisionAsksForThePhaseQuantities) {
    clsAccessory& a = add(T::EavesStrut, "S1");
    FakeRow row = enter(a);
    // Stands in for the quantity dialog: it edits the phase rows handed to it and returns true for
    // accepted. The total, 3 + 4 = 7, must then appear in the accessory, the buffer and the row's
    // cell alike.
    host.qtyDialog = [](clsPhaseQtys& rows) {
        rows.Item(1).setQty(3);
        rows.Item(2).setQty(4);
        return true;
    };
    bool dirtied = false;
    OpenProject::setDirty(false);
    // The arguments are the column entered and the column left, so this moves from the mark to the
    // revision letters, across the locked quantity column between them.
    grid.CellEntered(a.ID(), 2, 0, row, dirtied);
    EXPECT_TRUE(dirtied);
    EXPECT_EQ(a.Qty(), 7);
    EXPECT_EQ(a.PhaseQtys().Item(2).Qty(), 4);
    EXPECT_EQ(host.buffer->Qty(), 7);
    EXPECT_EQ(row.text(1), "7");
    EXPECT_TRUE(OpenProject::Dirty());

    grid.CellEntered(a.ID(), 0, 2, row, dirtied);
    EXPECT_EQ(host.qtyDialogs, 2) << "back from the revision letters too";
    grid.CellEntered(a.ID(), 4, 0, row, dirtied);
    grid.CellEntered(a.ID(), 0, 4, row, dirtied);
    EXPECT_EQ(host.qtyDialogs, 2) << "other moves ask nothing";

    host.qtyDialog = [](clsPhaseQtys& rows) {
        rows.Item(1).setQty(0);
        rows.Item(2).setQty(0);
        return true;
    };
    grid.CellEntered(a.ID(), 2, 0, row, dirtied);
    EXPECT_EQ(row.text(1), "") << "a total of 0 shows blank";

    host.qtyDialog = [](clsPhaseQtys& rows) {
        rows.Item(1).setQty(9);
        return false;
    };
    // A known quantity set straight on the accessory. The dialog writes 9 into its rows but
    // returns false, so the 5 has to survive.
    a.setQty(5);
    grid.CellEntered(a.ID(), 2, 0, row, dirtied);
    EXPECT_FALSE(dirtied);
    EXPECT_EQ(a.Qty(), 5) << "cancelled";
}

TEST_F(AccessoryGridPhases, LeavingTheGridGivesTheRowsAccessoryTheBufferedPhaseRows) {
    clsAccessory& a = add(T::EavesStrut, "S1");
    enter(a);
    // The buffer holds phase rows of its own: this 6 stays out of the accessory until GridLeft
    // copies it over while the Selected tab is chosen.
    host.buffer->PhaseQtys().Item(2).setQty(6);
    host.selectedTab = false;
    grid.GridLeft(a.ID());
    EXPECT_EQ(a.PhaseQtys().Item(2).Qty(), 0) << "only while the Selected tab is chosen";
    host.selectedTab = true;
    grid.GridLeft(a.ID());
    EXPECT_EQ(a.PhaseQtys().Item(2).Qty(), 6);
}

TEST_F(AccessoryGridTest, ANewRowIsAnAccessoryOfTheTypeWithItsDefaults) {
    host.type = T::MS120x;
    // An accessory of another type, so that positions in the list and rows in the grid differ: the
    // new one is item 2 of the list but the sole key the grid shows for its type.
    add(T::EavesStrut, "S1");
    OpenProject::setDirty(false);
    const QString id = grid.AddNew();
    ASSERT_EQ(list().Count(), 2);
    const clsAccessory& a = list().Item(2);
    EXPECT_EQ(a.ID(), id);
    EXPECT_NE(id, list().Item(1).ID());
    EXPECT_EQ(a.AccType(), T::MS120x);
    EXPECT_EQ(a.mark(), "");
    EXPECT_EQ(a.Qty(), 0);
    // The four leading columns are cut off, leaving the type's defaults in field order, already
    // formatted as cell text.
    EXPECT_EQ(grid.RowTexts(2).mid(4), (QStringList{"Bolt On", "No", "MS 120B", "Uncoated", "126"}));
    EXPECT_FALSE(host.bufferDirty);
    EXPECT_TRUE(OpenProject::Dirty());
    EXPECT_EQ(grid.RowKeys(), QStringList{id});
}

TEST_F(AccessoryGridTest, DeletingARowRemovesItsAccessory) {
    clsAccessory& a = add(T::EavesStrut, "S1");
    add(T::EavesStrut, "S2");
    enter(a);
    OpenProject::setDirty(false);
    // An unknown key removes nothing and returns false, yet the project is marked as changed.
    EXPECT_FALSE(grid.Delete("AC99"));
    EXPECT_EQ(list().Count(), 2);
    EXPECT_TRUE(OpenProject::Dirty()) << "marked changed even so";
    // The ID is copied out first, because the reference to the accessory is no longer valid once
    // it has been deleted.
    const QString id = a.ID();
    EXPECT_TRUE(grid.Delete(id));
    EXPECT_EQ(list().Count(), 1);
    EXPECT_EQ(list().Item(1).mark(), "S2");
    EXPECT_EQ(host.buffer->PhaseQtys().Count(), 0) << "the buffer's phase rows go with it";
    // Positions count from 1, so 0 means that the key has no row any more.
    EXPECT_EQ(grid.PositionOf(id), 0);
}
