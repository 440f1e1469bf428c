// The eaves-beam entry core's standard holes, hole grid, Selected grid and
// in-house exchange.
#include "../entry/OrderDatabaseCheck.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBHole.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "EBEntrySession.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/recordset/RecordSet.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace ebentry;

namespace {
// "ID datum side dimension type" of each hole, in order.
QStringList holesOf(const clsEBHoles& holes) {
    QStringList out;
    for (const clsEBHole& h : holes)
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(h.ID())
                   .arg(h.Datum())
                   .arg(h.LeftOrRight())
                   .arg(h.Dimension())
                   .arg(h.HoleDiam());
    return out;
}

// A cell without a value is one the grid is to leave alone. It is written as "<kept>" to tell it
// from a cell that is set to blank.
QStringList texts(const std::vector<std::optional<QString>>& cells) {
    QStringList out;
    for (const auto& c : cells)
        out << c.value_or(QStringLiteral("<kept>"));
    return out;
}
} // namespace

class EBEntryStandardHoles : public Session {};

// Position 0 puts one hole at half the span, 1 puts holes a third in from each end, and 2 puts
// them at the quarters and the middle. Halves go to the even number: 1001 / 2 = 500.5 becomes 500,
// while 1003 / 2 = 501.5 becomes 502. A span of 0 gives the distances of a span of 1000, and
// position -1 gives no holes.
TEST_F(EBEntryStandardHoles, StrutHolesByPositionAndSpanRoundHalfToEven) {
    struct Case {
        qint16 pos;
        qint32 span;
        QStringList holes;
    };
    for (const Case& c :
         {Case{0, 1001, {"ST_1 2 1 500"}}, Case{0, 1003, {"ST_1 2 1 502"}}, Case{0, 6000, {"ST_1 2 1 3000"}},
          Case{1, 6000, {"ST_1 2 1 2000", "ST_2 3 0 2000"}}, Case{1, 0, {"ST_1 2 1 333", "ST_2 3 0 333"}},
          Case{2, 2000, {"ST_1 2 1 500", "ST_2 2 1 1000", "ST_3 3 0 500"}},
          Case{2, 0, {"ST_1 2 1 250", "ST_2 2 1 500", "ST_3 3 0 250"}}, Case{-1, 6000, {}}}) {
        SCOPED_TRACE(c.span);
        QStringList got;
        for (const EBEntry::StandardHole& h : EBEntry::StrutHoles(true, c.pos, c.span))
            got << QStringLiteral("%1 %2 %3 %4").arg(h.ID).arg(h.Datum).arg(h.LeftOrRight).arg(h.Dimension);
        EXPECT_EQ(got, c.holes);
    }
    // With the option off there are no holes, even for a valid position and span.
    EXPECT_TRUE(EBEntry::StrutHoles(false, 0, 6000).empty());
}

// Each step sets the buffer and then calls the handler its control would raise, since the handler
// is what rebuilds the holes. txtArray 0 goes with the span, chkArray 0 and 1 with the cleat and
// strut options, and cboArray 5 with the strut position.
TEST_F(EBEntryStandardHoles, TheGroupsFollowTheOptionsAndSpanAndKeepUserHoles) {
    open();
    e().setBuffer_Span(6000);
    e().txtArray_Change(0);
    hole(2, 1, 700);
    e().setBuffer_CleatHoles(true);
    e().chkArray_Click(0);
    e().setBuffer_StrutHoles(true);
    e().chkArray_Click(1);
    // Ticking the strut option chooses position 0, mid span, and enables the choice, hence the
    // single hole at 6000 / 2 = 3000.
    EXPECT_EQ(e().Buffer_StrutPos(), 0);
    EXPECT_TRUE(e().Enabled(EBEntry::enStrutPos));
    EXPECT_EQ(holesOf(e().Buffer_EBHoles()),
              (QStringList{"H0 2 1 700 0", "CH_1 2 1 50 3", "CH_2 3 0 50 3", "ST_1 2 1 3000 4"}));
    // The position and then the span change, so the group is built again for quarters of 2000:
    // 500, 1000 and 500. The user's hole stays at 700 and keeps its place at the front.
    e().setBuffer_StrutPos(2);
    e().cboArray_Click(5);
    e().setBuffer_Span(2000);
    e().txtArray_Change(0);
    EXPECT_EQ(holesOf(e().Buffer_EBHoles()),
              (QStringList{"H0 2 1 700 0", "CH_1 2 1 50 3", "CH_2 3 0 50 3", "ST_1 2 1 500 4",
                           "ST_2 2 1 1000 4", "ST_3 3 0 500 4"}));
    // Mid span again leaves one strut hole; cleat holes ticked again come last.
    e().setBuffer_StrutPos(0);
    e().cboArray_Click(5);
    e().setBuffer_CleatHoles(false);
    e().chkArray_Click(0);
    e().setBuffer_CleatHoles(true);
    e().chkArray_Click(0);
    EXPECT_EQ(holesOf(e().Buffer_EBHoles()),
              (QStringList{"H0 2 1 700 0", "ST_1 2 1 1000 4", "CH_1 2 1 50 3", "CH_2 3 0 50 3"}));
    // Unticking takes the strut holes away and also resets the position to -1, which disables its
    // choice.
    e().setBuffer_StrutHoles(false);
    e().chkArray_Click(1);
    EXPECT_EQ(e().Buffer_StrutPos(), -1);
    EXPECT_FALSE(e().Enabled(EBEntry::enStrutPos));
    EXPECT_EQ(holesOf(e().Buffer_EBHoles()), (QStringList{"H0 2 1 700 0", "CH_1 2 1 50 3", "CH_2 3 0 50 3"}));
    EXPECT_TRUE(e().Buffer_Dirty());
}

TEST_F(EBEntryStandardHoles, LoadingABeamKeepsItsSavedHolesAndAMissingGroupChangesNothing) {
    clsEBSection& beam = addBeam("E1");
    beam.setCleatHoles(true);
    // The saved hole differs from a generated one, which would be at 50 with type 3. If loading
    // built the group anew, the 60 and the type 1 would be lost.
    beam.Holes().Add(
        {.ID = QStringLiteral("CH_1"), .Datum = 2, .LeftOrRight = 1, .Dimension = 60, .HoleDiam = 1});
    open();
    EXPECT_EQ(holesOf(e().Buffer_EBHoles()), QStringList{"CH_1 2 1 60 1"});
    // Loading a beam is not an edit, so the buffer starts out unchanged.
    EXPECT_FALSE(e().Buffer_Dirty());
    // A catalogue without the group: the old holes stay.
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("svEntry/HoleTypes.XML")));
    e().setBuffer_CleatHoles(false);
    e().chkArray_Click(0);
    EXPECT_EQ(holesOf(e().Buffer_EBHoles()), QStringList{"CH_1 2 1 60 1"});
}

// A span change with strut holes ticked alters both the span and the holes, yet must ask for the
// drawing only once.
TEST_F(EBEntryStandardHoles, TheDrawingIsAskedForOnceForASpanChangeAndNeverOnSelected) {
    open();
    e().setBuffer_StrutHoles(true);
    e().chkArray_Click(1);
    // The spy is set up after the strut option is ticked, so that requests from the preparation
    // are not counted.
    QSignalSpy draws(entry.get(), &EBEntry::previewRequested);
    e().setBuffer_Span(4000);
    e().txtArray_Change(0);
    EXPECT_EQ(draws.count(), 1);
    // The answer is queued beforehand for the prompt that leaving the edited beam brings up.
    prompts.answer(vb::vbNo);
    e().tabArray_Click(2);
    ASSERT_EQ(e().ChosenTab(), 2);
    // Requests made by the change of tab are dropped, so the count covers the explicit redraw
    // alone.
    draws.clear();
    e().Picture_Redraw();
    EXPECT_EQ(draws.count(), 0);
}

class EBEntryHoleGrid : public Session {};

// Datum 3 is shown as 2, side 0 as a minus and dimension 0 as a blank. A datum or side that has no
// text, such as 7 and 5 in the second hole, leaves its cell as it is.
TEST_F(EBEntryHoleGrid, RowTextsEditorsAndTheLockOfGeneratedHoles) {
    open();
    e().setBuffer_Span(6000);
    hole(3, 0, 0, tPair);
    // The hole is added straight to the list, as no editor offers this datum and side.
    e().Buffer_EBHoles().Add(
        {.ID = QStringLiteral("ST_1"), .Datum = 7, .LeftOrRight = 5, .Dimension = 9, .HoleDiam = tStrut});
    EXPECT_EQ(texts(e().HoleGroups_RowTexts(1)),
              (QStringList{"2", "-", "", "Additional Hole", "Pair of 14mm holes"}));
    EXPECT_EQ(texts(e().HoleGroups_RowTexts(2)),
              (QStringList{"<kept>", "<kept>", "9", "Strut Holes", "Strut holes"}));
    // The user's hole can be deleted. The generated one has its columns locked and cannot be, as
    // its option controls it.
    EXPECT_TRUE(e().HoleGroups_RowEnables(1).deleteHole);
    EXPECT_EQ(e().HoleGroups_RowEnables(2).columns, std::optional<bool>(false));
    EXPECT_FALSE(e().HoleGroups_RowEnables(2).deleteHole);
    // The types of the generated groups are not offered, so a user cannot choose strut holes here
    // by hand.
    EXPECT_EQ(e().HoleGroups_Editor(EBEntry::hcHoleType).items,
              (QStringList{"14mm hole", "Pair of 14mm holes", "Three 18mm holes", "Blank hole"}));
    EXPECT_EQ(e().HoleGroups_Editor(EBEntry::hcDatum).items, (QStringList{"1", "2"}));
    EXPECT_EQ(e().HoleGroups_Editor(EBEntry::hcHoleGroup).kind, GridCells::EditorKind::None);
}

TEST_F(EBEntryHoleGrid, CellAndRowCommitsAndAddingAfterAUserHole) {
    open();
    e().setBuffer_Span(6000);
    hole(2, 1, 100, tPair);
    // The current row must be set first, because Add Hole takes its values from it.
    e().HoleGroups_GotoIndex(1);
    // Add Hole copies datum, side and type of the current user hole.
    e().cmdArray_Click(6);
    // The new hole has the type, side and datum of the first, but its dimension starts at 0 and
    // not at the copied hole's 100.
    EXPECT_EQ(holesOf(e().Buffer_EBHoles()).value(1), "H1 2 1 0 1");
    // A datum text outside the list still counts as a change and is stored as 0, which leaves the
    // row for the row commit to judge.
    EXPECT_TRUE(e().HoleGroups_CellCommit(2, EBEntry::hcDatum, "x", "1"));
    EXPECT_EQ(e().Buffer_EBHoles().Item(2).Datum(), 0);
    // The old and new texts are equal, so there is nothing to commit and the answer is false.
    EXPECT_FALSE(e().HoleGroups_CellCommit(2, EBEntry::hcDimension, "5", "5"));
    // A row outside the limits is refused and stays; left for Delete Hole it is skipped.
    MemoryRow row({"2", "+", "10", "", "14mm hole"});
    EXPECT_EQ(e().HoleGroups_RowCommit(2, true, false, row), EBEntry::RowCommit::Refused);
    EXPECT_EQ(e().HoleGroups_RowCommit(2, true, true, row), EBEntry::RowCommit::Skipped);
    MemoryRow good({"1", "+", "200", "", "14mm hole"});
    // The cell commits bring the hole into line with the row's texts before the row is committed,
    // as leaving each cell would.
    e().HoleGroups_CellCommit(2, EBEntry::hcDatum, "1", "x");
    e().HoleGroups_CellCommit(2, EBEntry::hcDimension, "200", "");
    EXPECT_EQ(e().HoleGroups_RowCommit(2, true, false, good), EBEntry::RowCommit::Written);
    // No cell commit touched the type, so its change from 1 to 0 comes from the row commit reading
    // "14mm hole".
    EXPECT_EQ(holesOf(e().Buffer_EBHoles()).value(1), "H1 2 1 200 0");
    // After a generated hole a new hole takes the defaults.
    e().Buffer_EBHoles().Add(
        {.ID = QStringLiteral("CH_1"), .Datum = 3, .LeftOrRight = 0, .Dimension = 50, .HoleDiam = tCleat});
    // The current hole is now the generated one. Copying it would give datum 3, side 0 and the
    // cleat type; the result shows datum 2, side 1 and type 0 instead.
    e().HoleGroups_GotoIndex(3);
    e().cmdArray_Click(6);
    EXPECT_EQ(holesOf(e().Buffer_EBHoles()).value(3), "H2 2 1 0 0");
}

// No row commit is made here: adding and deleting a hole must write to the stored beam by
// themselves.
TEST_F(EBEntryHoleGrid, OnSelectedHoleEditsReachTheRowsBeamAtOnce) {
    addBeam("E1");
    open(2);
    // Ten blank cells match the ten columns of this layout.
    MemoryRow row(QStringList(10));
    e().setSelSections_CurrentIndex(1);
    e().SelSections_RowEntered(1, row);
    // The project's flag is cleared so that the check below can only see the change made by Add
    // Hole.
    OpenProject::setDirty(false);
    e().cmdArray_Click(6);
    EXPECT_EQ(beams().Item(1).Holes().Count(), 1);
    EXPECT_TRUE(OpenProject::Dirty());
    e().HoleGroups_GotoIndex(1);
    // Button 6 adds a hole and button 7 deletes the current one, which is why the index is set in
    // between.
    e().cmdArray_Click(7);
    EXPECT_EQ(beams().Item(1).Holes().Count(), 0);
}

// Drives the Selected grid without a window: a MemoryRow stands for the grid's row, the tests edit
// its texts, and the commit calls read them and write back to them.
class EBEntrySelected : public Session {
protected:
    MemoryRow rowOf(qint32 index) { return MemoryRow(texts(e().SelSections_RowTexts(beams().Item(index)))); }
    // The window opened on the Selected tab and the row of beam index entered.
    MemoryRow openOnRow(qint32 index) {
        // Tab 2 is the Selected tab. The current index is set before the row is entered, and the
        // row is returned so that a test can go on editing it.
        open(2);
        e().setSelSections_CurrentIndex(index);
        MemoryRow row = rowOf(index);
        e().SelSections_RowEntered(index, row);
        return row;
    }
};

// The angle is shown with its sign and two digits, so -9 becomes -09. Strut position 2 reads "1/4
// pts", while position 7 has no text and leaves the cell alone.
TEST_F(EBEntrySelected, ColumnsAndTextsInBothLayouts) {
    clsEBSection& b = addBeam("E1");
    b.setFlangeAngle(-9);
    b.setStrutHoles(true);
    b.setStrutPos(2);
    open(2);
    EXPECT_EQ(texts(e().SelSections_RowTexts(b)),
              (QStringList{"E1", "2", "", "", "E215/170", "-09", "6000", "No", "Yes", "1/4 pts"}));
    b.setStrutPos(7);
    EXPECT_EQ(texts(e().SelSections_RowTexts(b)).value(9), "<kept>");
    EXPECT_EQ(e().SelSections_Columns().size(), 10u);
    EXPECT_EQ(e().GridColumn_FromField(EBEntry::gfCleatHoles), 7);

    // The entry is made again in its in-house layout, which has two columns fewer and a second
    // notes column in third place.
    makeEntry(true);
    EXPECT_EQ(e().SelSections_Columns().size(), 8u);
    EXPECT_EQ(e().SelSections_Columns()[2].caption, "Notes 2");
    struct Map {
        qint16 from, to;
    };
    // A field this layout lacks, such as 3, answers -1, while the unknown number 55 answers column
    // 0. Field 101 and column 2 lead to one another, as do field 10 and column 8.
    for (const Map& m : {Map{7, 5}, Map{3, -1}, Map{10, 8}, Map{101, 2}, Map{55, 0}})
        EXPECT_EQ(e().GridColumn_FromField(m.from), m.to) << m.from;
    for (const Map& m : {Map{2, 101}, Map{9, -1}, Map{4, 6}, Map{8, 10}, Map{-4, 0}})
        EXPECT_EQ(e().Field_FromGridColumn(m.from), m.to) << m.from;
}

TEST_F(EBEntrySelected, StrutHolesCellsFollowAndARowCommitWritesTheBeam) {
    addBeam("E1");
    MemoryRow row = openOnRow(1);
    // The default of true makes the check fail unless the position cell was expressly disabled.
    EXPECT_EQ(row.enabled.value(9, true), false);
    // The text goes into the row before the commit, as the grid would already show it. The commit
    // gets the new text, the old text and the row whose other cells it may have to change.
    row.texts[8] = "Yes";
    EXPECT_TRUE(e().SelSections_CellCommit(1, 8, "Yes", "No", row));
    // Turning strut holes on fills the position with its default and opens that cell for editing.
    EXPECT_EQ(row.texts[9], "Mid span");
    EXPECT_TRUE(row.enabled.value(9));
    row.texts[9] = "1/3 pts";
    e().SelSections_CellCommit(1, 9, "1/3 pts", "Mid span", row);
    row.texts[6] = "3000";
    e().SelSections_CellCommit(1, 6, "3000", "6000", row);
    // The commits follow one another on the beam in hand: thirds of the new span of 3000 give 1000
    // from each end.
    EXPECT_EQ(holesOf(e().Buffer_EBHoles()), (QStringList{"ST_1 2 1 1000 4", "ST_2 3 0 1000 4"}));
    // The angle is changed in the row alone, without a cell commit, so the 12 found below shows
    // that the row commit reads the texts itself.
    row.texts[5] = "+12";
    EXPECT_EQ(e().SelSections_RowCommit(1, true, false, row), EBEntry::RowCommit::Written);
    const clsEBSection& b = beams().Item(1);
    EXPECT_EQ(b.Span(), 3000);
    EXPECT_EQ(b.StrutPos(), 1);
    EXPECT_EQ(b.FlangeAngle(), 12);
    EXPECT_EQ(b.Holes().Count(), 2);
    // Never revised: the letters stay as typed, the date is stamped.
    EXPECT_EQ(b.RevCode(), "");
    EXPECT_EQ(row.texts[3], "14/03/2026 09:26:53");
    // Revised now: an untouched letter steps.
    EXPECT_EQ(e().SelSections_RowCommit(1, true, false, row), EBEntry::RowCommit::Written);
    // The first commit stamped the date, so the second treats the beam as revised and steps the
    // empty letter to A.
    EXPECT_EQ(b.RevCode(), "A");
    EXPECT_EQ(row.texts[2], "A");
    // Left for Delete: neither checked nor written.
    row.texts[6] = "2500";
    EXPECT_EQ(e().SelSections_RowCommit(1, true, true, row), EBEntry::RowCommit::Skipped);
    EXPECT_EQ(b.RevCode(), "A");
    EXPECT_EQ(b.Span(), 3000);
}

// Renaming E2 to E1 would make a duplicate mark. The cell commit is let through, and it is the row
// commit that refuses and leaves the stored beam as it was.
TEST_F(EBEntrySelected, AnInvalidRowIsRefusedAndWritesNothing) {
    addBeam("E1");
    addBeam("E2");
    MemoryRow row = openOnRow(2);
    row.texts[0] = "E1";
    e().SelSections_CellCommit(2, 0, "E1", "E2", row);
    EXPECT_EQ(e().SelSections_RowCommit(2, true, false, row), EBEntry::RowCommit::Refused);
    EXPECT_EQ(beams().Item(2).mark(), "E2");
    EXPECT_EQ(shown(), QStringList{"Mark: E1 - Cannot Proceed | Invalid Entry!\r" +
                                   line("The mark you've entered already exists")});
    // A typed position that is none of the list's is mid span.
    row.texts[0] = "E3";
    // The old text passed is the refused E1, since that is what the cell still showed.
    e().SelSections_CellCommit(2, 0, "E3", "E1", row);
    row.texts[8] = "Yes";
    row.texts[9] = "quarter";
    EXPECT_EQ(e().SelSections_RowCommit(2, true, false, row), EBEntry::RowCommit::Written);
    EXPECT_EQ(beams().Item(2).mark(), "E3");
    EXPECT_EQ(beams().Item(2).StrutPos(), 0);
    // The list of marks follows the rename, so E2 is free to be used again.
    EXPECT_EQ(e().MarkList(), (QStringList{"E1", "E3"}));
}

// Buttons 0 and 2 add and delete a row. An added beam becomes the current one, so the delete that
// follows removes it and the current row falls back to the first.
TEST_F(EBEntrySelected, AddAndDeleteRows) {
    addBeam("E1");
    open(2);
    e().cmdArray_Click(0);
    ASSERT_EQ(beams().Count(), 2);
    EXPECT_EQ(beams().Item(2).SecRef(), "E215/170");
    EXPECT_EQ(e().SelSections_CurrentIndex(), 2);
    // An index past the last beam is turned down and removes nothing.
    EXPECT_FALSE(e().SelSections_Delete(5));
    EXPECT_EQ(beams().Count(), 2);
    e().cmdArray_Click(2);
    EXPECT_EQ(beams().Count(), 1);
    EXPECT_EQ(e().SelSections_CurrentIndex(), 1);
    EXPECT_EQ(e().MarkList(), QStringList{"E1"});
}

TEST_F(EBEntrySelected, PhasedQuantitiesAreEnteredBetweenMarkAndRev) {
    newProject(true);
    // The entry is made again after the project has been replaced by a phased one, and before the
    // beam is added.
    makeEntry(false);
    addBeam("E1");
    MemoryRow row = openOnRow(1);
    // In a phased project the quantity is a total over phases, so its cell is not open to typing.
    EXPECT_FALSE(row.enabled.value(1, true));
    // The function takes the place of the quantity dialog: it edits the phase buffer and answers
    // true for Accept or false for Cancel.
    window.qtyEntry = [&] {
        e().Buffer_PhaseQtys().Item(1).setQty(0);
        return true;
    };
    // The quantity is column 1. Columns 2 and 0 lie on either side of it and bring up the entry,
    // while 6 and 5 do not, nor does a click on column 0.
    EXPECT_FALSE(e().SelSections_PhaseQtyEntry(1, 6, 5, row));
    EXPECT_FALSE(e().SelSections_MouseDown(1, 0, row));
    EXPECT_TRUE(e().SelSections_PhaseQtyEntry(1, 2, 0, row));
    // An accepted total of 0 is shown as a blank, although the beam stores 0.
    EXPECT_EQ(row.texts[1], "");
    EXPECT_EQ(beams().Item(1).Qty(), 0);
    // A click on the Qty cell asks too; Cancel changes nothing.
    window.qtyEntry = [&] {
        // The buffer is changed to 6 before Cancel is answered, so the beam keeping its 0 shows
        // that the buffer is written back only on Accept.
        e().Buffer_PhaseQtys().Item(1).setQty(6);
        return false;
    };
    EXPECT_FALSE(e().SelSections_MouseDown(1, 1, row));
    EXPECT_EQ(beams().Item(1).Qty(), 0);
    window.qtyEntry = [&] {
        e().Buffer_PhaseQtys().Item(1).setQty(6);
        return true;
    };
    EXPECT_TRUE(e().SelSections_MouseDown(1, 1, row));
    EXPECT_EQ(beams().Item(1).Qty(), 6);
    EXPECT_EQ(row.texts[1], "6");
}

class EBEntryInHouse : public Session {};

// The record set has one row for each hole, and consecutive rows with the same mark make one beam.
// The quantity comes from the first row: A has 4, not 9 and not 13.
TEST_F(EBEntryInHouse, RowsGroupIntoBeamsWhereTheMarkChanges) {
    makeEntry(true);
    // The section and angle come from the order line and not from the rows, so the line is set
    // before loading.
    e().setOrderLine("E265/200", -3, "Eaves 265");
    // This beam must be gone afterwards, as loading replaces the beams already there.
    addBeam("OLD");
    RecordSet set;
    // The comparisons answer zero on a match, so the mark and the two notes become text fields and
    // the others integers.
    for (const char* f :
         {"Mark", "Qty", "Span", "Notes_2", "Notes_3", "Datum", "Direction", "Dimension", "Hole_Type"})
        set.Append(QString::fromLatin1(f),
                   qstrcmp(f, "Mark") && qstrncmp(f, "Notes", 5) ? adodb::adInteger : adodb::adVarChar, 60,
                   adodb::adFldIsNullable);
    set.Append("Has_Holes", adodb::adBoolean, 1, adodb::adFldIsNullable);
    const auto add = [&](const char* mark, int qty, QVariant has, int dim) {
        set.AddNew();
        set.setValue("Mark", QString::fromLatin1(mark));
        set.setValue("Qty", qty);
        set.setValue("Span", 5000);
        set.setValue("Notes_2", QStringLiteral("n2 ") + mark);
        set.setValue("Datum", 3);
        set.setValue("Direction", 0);
        set.setValue("Dimension", dim);
        set.setValue("Hole_Type", 1);
        set.setValue("Has_Holes", has);
    };
    add("A", 4, true, 100);
    add("A", 9, true, 200);
    // B says it has no holes and C leaves the field null. Both must load without a hole, although
    // their rows carry a datum and a type.
    add("B", 1, false, 0);
    add("C", 1, QVariant(), 0);
    e().InHouse_LoadEavesBeams(&set);
    ASSERT_EQ(beams().Count(), 3);
    EXPECT_EQ(beams().Item(1).mark(), "A");
    EXPECT_EQ(beams().Item(1).Qty(), 4);
    EXPECT_EQ(beams().Item(1).SecRef(), "E265/200");
    EXPECT_EQ(beams().Item(1).FlangeAngle(), -3);
    EXPECT_EQ(beams().Item(1).Notes_2(), "n2 A");
    EXPECT_EQ(holesOf(beams().Item(1).Holes()), (QStringList{"H0 3 0 100 1", "H1 3 0 200 1"}));
    EXPECT_EQ(beams().Item(2).Holes().Count(), 0);
    EXPECT_EQ(beams().Item(3).Holes().Count(), 0);

    // Going out, a beam gives a row for each hole, or a single row when it has none: 2 + 1 + 1 =
    // 4.
    const RecordSet out = e().InHouse_EavesBeams();
    ASSERT_EQ(out.FieldCount(), 10);
    EXPECT_EQ(out.Field(8).name, "Hole_Type");
    EXPECT_EQ(out.Field(0).attributes, adodb::adFldUnspecified);
    EXPECT_EQ(out.Sort(), "Mark");
    const auto rows = out.Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<QVariant>{"A", 4, 5000, "n2 A", "", 3, 0, 100, 1, true}));
    // For a beam without holes the hole fields go out as zeros, so the datum of 3 that came in
    // with B is not repeated.
    EXPECT_EQ(rows[2], (std::vector<QVariant>{"B", 1, 5000, "n2 B", "", 0, 0, 0, 0, false}));
    EXPECT_EQ(e().Caption(), "Eaves Beam Entry - Section [Eaves 265]");
}

// Saves beams to an order line in a database file, opens the file again and compares the beams
// loaded with those handed over.
TEST_F(EBEntryInHouse, ALineHandedBackAndOpenedAgainLoadsTheBeamsItWasLeftWith) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Orders.db");
    ASSERT_NO_FATAL_FAILURE(orderdb::create(
        path, {"INSERT INTO order_lines (order_number, order_line, line_type, sec_ref, flange_angle) "
               "VALUES ('A1', '1', 2, 'E265/200', '-3')"}));
    makeEntry(true);
    e().setOrderLine("E265/200", -3, "Eaves 265");
    QString a, b;
    qint32 c = -1, d = 0;
    RecordSet handed;
    {
        OrderSelection order(path);
        ASSERT_TRUE(order.NextLine(a, b, c, d));
        // E2 is added before E1, but the rows go out sorted by mark. After loading E2 is therefore
        // the second beam, which the checks below rely on.
        clsEBSection& beam = addBeam("E2");
        beam.setSpan(6100);
        beam.setNotes_3("gable");
        beam.Holes().Add({.Datum = 2, .LeftOrRight = 1, .Dimension = 450, .HoleDiam = 1});
        addBeam("E1");
        // The rows are kept before saving, to be compared as a whole with those of the loaded
        // beams.
        handed = e().InHouse_EavesBeams();
        // An empty string means that saving met no error; otherwise the text shown by the failed
        // check tells what went wrong.
        ASSERT_EQ(e().InHouse_SaveEavesBeams(order), "");
    }
    // The first selection has gone out of scope by now, so this one reads what was stored and not
    // what the other held in memory.
    OrderSelection again(path);
    ASSERT_TRUE(again.NextLine(a, b, c, d));
    std::optional<RecordSet> marks = again.Marks(QStringLiteral("EavesBeam"));
    ASSERT_TRUE(marks);
    e().InHouse_LoadEavesBeams(&*marks);
    ASSERT_EQ(beams().Count(), 2);
    EXPECT_EQ(beams().Item(2).Span(), 6100);
    EXPECT_EQ(beams().Item(2).Notes_3(), "gable");
    EXPECT_EQ(holesOf(beams().Item(2).Holes()), QStringList{"H0 2 1 450 1"});
    EXPECT_EQ(e().InHouse_EavesBeams().Rows(), handed.Rows());
}

// The core reads the current order line: its section, flange angle and
// section name, and the beams it was handed back with.
class EBEntryOrderLine : public Session {
protected:
    void TearDown() override {
        // The current selection is shared by the whole program and refers to a file in this
        // fixture's folder, so it is released before the folder is removed.
        OrderSelection::setCurrent(nullptr);
        Session::TearDown();
    }

    // The current order line: an eaves-beam line on E265/200 at the angle.
    void useLine(const char* angle) {
        // The angle is put in as text, so a test can store one that a beam cannot take. A failed
        // assertion here leaves only this helper, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NO_FATAL_FAILURE(orderdb::create(
            m_dir.filePath("Orders.db"),
            {QStringLiteral(
                 "INSERT INTO order_lines (order_number, order_line, line_type, sec_ref, "
                 "section_name, flange_angle) VALUES ('A1', '1', 2, 'E265/200', 'Eaves 265', '%1')")
                 .arg(QLatin1String(angle))}));
        OrderSelection::setCurrent(std::make_unique<OrderSelection>(m_dir.filePath("Orders.db")));
        QString a, b;
        qint32 c = -1, d = 0;
        // The selection has to step onto its line before the entry can read that line as the
        // current one.
        ASSERT_TRUE(OrderSelection::current()->NextLine(a, b, c, d));
    }

    // Destroyed with the fixture, which happens after TearDown has let go of the selection.
    QTemporaryDir m_dir;
};

// The line is read twice: first with nothing handed back, which gives no beams but already the
// caption, and then after InHouse_Put has stored one beam. The stored text "-03" is read as -3.
TEST_F(EBEntryOrderLine, TheLinesBeamsTakeItsSectionAndAngle) {
    ASSERT_NO_FATAL_FAILURE(useLine("-03"));
    makeEntry(true);
    e().InHouse_Get();
    EXPECT_EQ(beams().Count(), 0) << "a line never handed back has no beams";
    EXPECT_EQ(e().Caption(), "Eaves Beam Entry - Section [Eaves 265]");
    clsEBSection& beam = addBeam("E1");
    beam.Holes().Add({.Datum = 2, .LeftOrRight = 1, .Dimension = 450, .HoleDiam = 1});
    EXPECT_EQ(e().InHouse_Put(), "");

    e().InHouse_Get();
    ASSERT_EQ(beams().Count(), 1);
    EXPECT_EQ(beams().Item(1).mark(), "E1");
    EXPECT_EQ(beams().Item(1).SecRef(), "E265/200");
    EXPECT_EQ(beams().Item(1).FlangeAngle(), -3);
    EXPECT_EQ(beams().Item(1).Holes().Count(), 1);
    EXPECT_EQ(e().Buffer_FlangeAngle(), -3);
}

// The angle is refused before the beams are replaced, so the beam from before the call is still
// there afterwards.
TEST_F(EBEntryOrderLine, AnAngleNoBeamCanTakeIsToldAndReadsNoBeams) {
    ASSERT_NO_FATAL_FAILURE(useLine("40000"));
    makeEntry(true);
    addBeam("OLD");
    try {
        e().InHouse_Get();
        // Reached only when the call returns normally, which would mean that 40000 was accepted.
        ADD_FAILURE() << "the angle was taken";
    } catch (const RecordSetError& error) {
        EXPECT_EQ(error.message(),
                  "The flange angle of this order line, \"40000\", is not a whole number of degrees.");
    }
    ASSERT_EQ(beams().Count(), 1);
    EXPECT_EQ(beams().Item(1).mark(), "OLD");
}

TEST_F(EBEntryStandardHoles, AGroupIsRebuiltInTheHoleListAndTheGridFilledOnce) {
    open();
    e().setBuffer_Span(6000);
    e().setBuffer_StrutHoles(true);
    e().chkArray_Click(1);
    // The spy starts after the strut option was ticked, so only the change of position is counted.
    QSignalSpy fills(entry.get(), &EBEntry::holeGridFill);
    QSignalSpy rows(entry.get(), &EBEntry::holeGridFillRow);
    e().setBuffer_StrutPos(2);
    e().cboArray_Click(5);
    EXPECT_EQ(fills.count(), 1);
    // The group grows from one hole to three, and still the grid was filled just once and not once
    // for each hole.
    EXPECT_EQ(e().Buffer_EBHoles().Count(), 3);
}

TEST_F(EBEntrySelected, AnErrorInACellCommitIsToldAndLeavesTheBeam) {
    addBeam("E1");
    MemoryRow row = openOnRow(1);
    // A commit that fails part way, after its cell was taken into the beam in hand.
    EXPECT_FALSE(e().Guarded(QStringLiteral("GridCell_LostFocus"), [&] {
        // The cell commit takes +03 into the beam in hand, and the error follows before any row
        // commit.
        e().SelSections_CellCommit(1, 5, "+03", "-06", row);
        throw vb::Error::overflow();
    }));
    // The guard catches the error, tells it in a single message and answers false, so nothing is
    // thrown on to the caller.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].title, "Eaves Beam Entry");
    EXPECT_TRUE(prompts.messages()[0].text.startsWith("The command could not be completed."));
    // A cell commit changes only the beam in hand. The stored beam keeps its -6, since writing it
    // is left to the row commit.
    EXPECT_EQ(beams().Item(1).FlangeAngle(), -6);
}
