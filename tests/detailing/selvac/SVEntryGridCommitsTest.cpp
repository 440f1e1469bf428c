// Commits of the Selvac entry core's grids: a cell into the buffer with the
// cells that depend on it, and a changed row into the project's mark or the
// buffered hole. Bars of S100 (web depth 100) as the test world makes them.
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "framework/Clock.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "SVEntrySession.h"

#include <QSignalSpy>

using namespace sventry;
using entrycore::MemoryRow;

// Runs cell commits against the buffered holes of a loaded bar. A MemoryRow takes the place of the
// grid row: a commit writes the hole and also rewrites the texts and the open or locked state of
// the cells that depend on the one committed, and the tests compare both sides.
class SVEntryHoleCellCommit : public BarLoaded {
protected:
    clsSVHole& hole(int i = 1) { return entry->Buffer_SVHoles().Item(i); }
    // A web hole, single, on datum "1" at 500, and its row.
    MemoryRow webHole(qint16 group = 0) {
        entry->Buffer_SVHoles().Add({.Position = 0,
                                     .Datum = 2,
                                     .LeftOrRight = 1,
                                     .Dimension = 500,
                                     .HoleType = group,
                                     .DimA = 30,
                                     .DimB = group == 2 || group == 3 ? 40 : 0,
                                     .HQFCode = QString("14")});
        // The count is the index of the hole just added, so the row matches it even when others
        // came before.
        return MemoryRow(e().HoleGroups_RowTexts(e().Buffer_SVHoles().Count()));
    }
    bool commit(MemoryRow& row, SVEntry::HoleColumn column, const QString& text, int index = 1) {
        return e().HoleGroups_CellCommit(index, column, text, row);
    }
};

TEST_F(SVEntryHoleCellCommit, NothingChangesWithoutAHoleOrANewText) {
    MemoryRow blank(QStringList(9, QString()));
    EXPECT_FALSE(commit(blank, SVEntry::hcDist, "250"));
    EXPECT_EQ(blank.texts[SVEntry::hcDist], "");
    MemoryRow row = webHole();
    EXPECT_FALSE(commit(row, SVEntry::hcDist, "500"));
    EXPECT_TRUE(commit(row, SVEntry::hcDist, "510"));
    EXPECT_EQ(hole().Dimension(), 510);
}

TEST_F(SVEntryHoleCellCommit, NumbersRoundHalvesToEvenAndTextCountsAsZero) {
    MemoryRow row = webHole();
    struct Case {
        const char* typed;
        qint32 stored;
    };
    // Halves go to the even neighbour: 12.5 to 12, 13.5 to 14. The texts have to differ from case
    // to case, as an unchanged text would make the commit return false.
    for (const Case& c : {Case{"12.5", 12}, {"13.5", 14}, {"abc", 0}, {"1250", 1250}}) {
        ASSERT_TRUE(commit(row, SVEntry::hcDist, c.typed));
        EXPECT_EQ(hole().Dimension(), c.stored) << c.typed;
        EXPECT_EQ(row.texts[SVEntry::hcDist], c.typed); // the cell keeps the text as typed
    }
    ASSERT_TRUE(commit(row, SVEntry::hcDimA, "40.5"));
    EXPECT_EQ(hole().DimA(), 40);
}

// The side comes from how the end is formed: left 1 gives plus, left 2 or unformed gives minus; on
// the right 1 gives minus and 2 plus. Datum and side are locked, and the distance of 500 becomes
// 25.
TEST_F(SVEntryHoleCellCommit, AFormedEndPositionSetsDatumSideAndDistance) {
    struct Case {
        const char* position;
        qint16 left, right;
        const char* side;
    };
    for (const Case& c : {Case{"Left crimpend", 1, 0, "+"},
                          {"Left crimpend", 2, 0, "-"},
                          {"Left crimpend", 0, 0, "-"},
                          {"Right crimpend", 0, 1, "-"},
                          {"Right crimpend", 0, 2, "+"}}) {
        load(1);
        e().Buffer_SVSection().setCrimpendLeft(c.left);
        e().Buffer_SVSection().setCrimpendRight(c.right);
        MemoryRow row = webHole();
        ASSERT_TRUE(commit(row, SVEntry::hcPosition, c.position));
        EXPECT_EQ(hole().Datum(), 7);
        EXPECT_EQ(row.texts[SVEntry::hcDatum], "");
        EXPECT_EQ(row.state(SVEntry::hcDatum), false);
        EXPECT_EQ(row.texts[SVEntry::hcLeftOrRight], c.side) << c.position << c.left << c.right;
        EXPECT_EQ(row.state(SVEntry::hcLeftOrRight), false);
        EXPECT_EQ(hole().Dimension(), 25);
        EXPECT_EQ(row.texts[SVEntry::hcDist], "25");
    }
    // A compound bar keeps the side, which stays editable; back on the web the
    // datum returns to support 1.
    load(1);
    e().Buffer_SVSection().setCompound(true);
    MemoryRow row = webHole();
    ASSERT_TRUE(commit(row, SVEntry::hcPosition, "Left crimpend"));
    EXPECT_EQ(row.texts[SVEntry::hcLeftOrRight], "+");
    EXPECT_EQ(row.state(SVEntry::hcLeftOrRight), true);
    ASSERT_TRUE(commit(row, SVEntry::hcPosition, "Web"));
    EXPECT_EQ(hole().Datum(), 2);
    EXPECT_EQ(row.texts[SVEntry::hcDatum], "1");
    EXPECT_EQ(hole().Dimension(), 25);
}

// Starts from group 2 with DimB 40, so that the move has a second dimension to clear. Group and
// DimB are then locked, since a flange leaves no choice about them.
TEST_F(SVEntryHoleCellCommit, AFlangeHoleIsAlwaysASingleHole) {
    MemoryRow row = webHole(2);
    ASSERT_TRUE(commit(row, SVEntry::hcPosition, "Top flange"));
    EXPECT_EQ(hole().Position(), 3);
    EXPECT_EQ(hole().HoleType(), 0);
    EXPECT_EQ(row.texts[SVEntry::hcHoleType], "Single hole");
    EXPECT_EQ(row.state(SVEntry::hcHoleType), false);
    EXPECT_EQ(hole().DimB(), 0);
    EXPECT_EQ(row.texts[SVEntry::hcDimB], "");
    EXPECT_EQ(row.state(SVEntry::hcDimB), false);
}

// Takes one row through three group texts, each working on the hole the last one left: a pair
// about C/L drops DimA, the compounding group fixes dimensions, shape and size, and the text of a
// generated group is passed over.
TEST_F(SVEntryHoleCellCommit, GroupRule) {
    MemoryRow row = webHole(2);
    ASSERT_TRUE(commit(row, SVEntry::hcHoleType, "Pair about C/L"));
    EXPECT_EQ(hole().HoleType(), 3);
    EXPECT_EQ(hole().DimA(), 0);
    EXPECT_EQ(row.texts[SVEntry::hcDimA], "");
    EXPECT_EQ(row.state(SVEntry::hcDimA), false);
    EXPECT_EQ(hole().DimB(), 40);
    EXPECT_EQ(row.state(SVEntry::hcDimB), true);

    ASSERT_TRUE(commit(row, SVEntry::hcHoleType, "Compounding bolts"));
    EXPECT_EQ(hole().HoleType(), 9);
    EXPECT_EQ(hole().DimB(), 60); // web depth 100 less 40
    EXPECT_EQ(row.texts[SVEntry::hcDimB], "60");
    EXPECT_EQ(hole().HQFCode(), "14");
    EXPECT_EQ(row.texts[SVEntry::hcShape], "Round");
    EXPECT_EQ(row.texts[SVEntry::hcSize], "14 mm");
    for (int c : {SVEntry::hcDimA, SVEntry::hcDimB, SVEntry::hcShape, SVEntry::hcSize})
        EXPECT_EQ(row.state(c), false);

    // A generated group's text changes nothing.
    ASSERT_TRUE(commit(row, SVEntry::hcHoleType, "Cleat holes"));
    // The commit returns true because the text is new, yet the hole keeps group 9 from the step
    // before.
    EXPECT_EQ(hole().HoleType(), 9);
}

// Shape and size together make the code, so a new shape must settle the size first: the size shown
// stays if the shape has it, else the first listed one is taken.
TEST_F(SVEntryHoleCellCommit, AShapeKeepsAMatchingSizeElseStartsAtItsFirstAndAnUnlistedSizeHasNoCode) {
    MemoryRow row = webHole();
    row.texts[SVEntry::hcSize] = "18 mm";
    ASSERT_TRUE(commit(row, SVEntry::hcShape, "Counterform in"));
    EXPECT_EQ(row.texts[SVEntry::hcSize], "18 mm");
    EXPECT_EQ(hole().HQFCode(), "8I");
    ASSERT_TRUE(commit(row, SVEntry::hcShape, "Extra"));
    const QString first = row.texts[SVEntry::hcSize];
    // The expected size and code are read from the hole type list, so the test does not depend on
    // which size comes first for Extra.
    EXPECT_EQ(first, e().SelvacHoleTypes().Sizes("Extra", true, -1, std::nullopt, 0).value(0));
    EXPECT_EQ(hole().HQFCode(), e().SelvacHoleTypes().Code("Extra", first));
    ASSERT_TRUE(commit(row, SVEntry::hcSize, "99 mm"));
    // No listed size matches 99 mm, so the code is emptied and the old one is not kept.
    EXPECT_EQ(hole().HQFCode(), "");
}

// Picked from the list, before the cell is left: the code follows at once and
// the bar is drawn again.
TEST_F(SVEntryHoleCellCommit, AShapeOrSizePickedFromTheListSetsTheCodeAtOnce) {
    MemoryRow row = webHole();
    row.texts[SVEntry::hcSize] = "18 mm";
    hole().setHQFCode(QStringLiteral("18"));
    QSignalSpy drawn(&e(), &SVEntry::previewRequested);
    struct Case {
        SVEntry::HoleColumn column;
        const char* picked;
        const char* size; // the size cell afterwards
        const char* code;
    };
    // The size cell keeps its text while the size is picked: its commit writes it.
    const Case cases[] = {{SVEntry::hcShape, "Counterform out", "18 mm", "8O"},
                          {SVEntry::hcShape, "Slot", "10 x 20", "WB"},
                          {SVEntry::hcSize, "18 x 50", "10 x 20", "S3"},
                          {SVEntry::hcShape, "Round", "14 mm", "14"}};
    // The cases share one row, so their order counts: picking 18 x 50 leaves the 10 x 20 of the
    // case before in the size cell, and Round has no such size and starts at 14 mm.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        // A size gives a code only together with a shape, so the shape cell has to say Slot for 18
        // x 50 to give S3.
        if (c.column == SVEntry::hcSize) row.texts[SVEntry::hcShape] = "Slot";
        e().HoleGroups_ShapeOrSizePicked(1, c.column, QString::fromLatin1(c.picked), row);
        EXPECT_EQ(row.texts[SVEntry::hcSize], c.size);
        EXPECT_EQ(hole().HQFCode(), c.code);
    }
    EXPECT_EQ(drawn.count(), 4);
    // Another column picks nothing.
    e().HoleGroups_ShapeOrSizePicked(1, SVEntry::hcPosition, QStringLiteral("Web"), row);
    EXPECT_EQ(hole().HQFCode(), "14");
}

// Commits cells of the section grid for a stored mark. The tests name fields, and the entry
// translates a field to its column; the effects are read from the buffer and from the row's cells.
class SVEntrySelCellCommit : public World {
protected:
    void SetUp() override {
        World::SetUp();
        addBar("B1");
        chooseTab(2);
        entry->SelSections_RowEntered(1);
        row = std::make_unique<MemoryRow>(entry->SelSections_RowTexts(bars().Item(1)));
    }
    SVEntry& e() { return *entry; }
    bool commit(qint16 field, const QString& text) {
        return e().SelSections_CellCommit(1, e().GridColumn_FromField(field), text, *row);
    }
    QString cell(qint16 field) const { return row->texts[entry->GridColumn_FromField(field)]; }
    // Empty means that no commit has opened or locked the cell, which is not the same as false,
    // locked.
    std::optional<bool> state(qint16 field) const { return row->state(entry->GridColumn_FromField(field)); }
    std::unique_ptr<MemoryRow> row;
};

TEST_F(SVEntrySelCellCommit, CompoundBlanksAndLocksWhatACompoundBarHasNot) {
    commit(SVEntry::gfOverhang, "Both");
    commit(SVEntry::gfDatum_LOH, "300");
    ASSERT_TRUE(commit(SVEntry::gfCompound, "Yes"));
    EXPECT_TRUE(e().Buffer_Compound());
    // The first span is left out of this list: a compound bar keeps it, here 4000.
    for (qint16 f : {SVEntry::gfSpanType, SVEntry::gfOverhang, SVEntry::gfDatum_LOH, SVEntry::gfDatum_2t3,
                     SVEntry::gfDatum_3t4, SVEntry::gfDatum_ROH}) {
        EXPECT_EQ(cell(f), "") << f;
        EXPECT_EQ(state(f), false) << f;
    }
    EXPECT_EQ(cell(SVEntry::gfDatum_1t2), "4000");
    // Forgets the states set by Yes, so what is read below comes from the No commit alone.
    row->enabled.clear();
    ASSERT_TRUE(commit(SVEntry::gfCompound, "No"));
    // No writes defaults, a single span without overhang, and does not bring back the Both entered
    // earlier.
    EXPECT_EQ(cell(SVEntry::gfSpanType), "Single span");
    EXPECT_EQ(cell(SVEntry::gfOverhang), "None");
    EXPECT_EQ(state(SVEntry::gfSpanType), true);
    EXPECT_EQ(state(SVEntry::gfDatum_LOH), std::nullopt); // opened again by the overhang rule only
}

// Each choice opens the cells it uses and locks those it does not: a double span opens 2-3 but not
// 3-4, a right overhang opens the right length and locks the left.
TEST_F(SVEntrySelCellCommit, SpanOverhangAndRestraintRules) {
    ASSERT_TRUE(commit(SVEntry::gfSpanType, "Double span"));
    EXPECT_EQ(e().Buffer_SpanType(), 1);
    EXPECT_EQ(state(SVEntry::gfDatum_2t3), true);
    EXPECT_EQ(state(SVEntry::gfDatum_3t4), false);
    ASSERT_TRUE(commit(SVEntry::gfOverhang, "Right"));
    EXPECT_EQ(state(SVEntry::gfDatum_LOH), false);
    EXPECT_EQ(state(SVEntry::gfDatum_ROH), true);

    ASSERT_TRUE(commit(SVEntry::gfRestraints, "Tube restraints"));
    EXPECT_EQ(cell(SVEntry::gfRestraintPos), "Mid span");
    EXPECT_EQ(state(SVEntry::gfRestraintPos), true);
    ASSERT_TRUE(commit(SVEntry::gfRestraintPos, "1/3 pts"));
    EXPECT_EQ(e().Buffer_RestraintPos(), 1);
    ASSERT_TRUE(commit(SVEntry::gfRestraints, "None"));
    EXPECT_EQ(cell(SVEntry::gfRestraintPos), "");
    EXPECT_EQ(state(SVEntry::gfRestraintPos), false);
    EXPECT_EQ(e().Buffer_RestraintPos(), -1); // as the blank cell shows, and as the Details field does
}

TEST_F(SVEntrySelCellCommit, NumbersAndYesNo) {
    ASSERT_TRUE(commit(SVEntry::gfDatum_1t2, "3500.5"));
    EXPECT_EQ(e().Buffer_Datum_1t2(), 3500);
    ASSERT_TRUE(commit(SVEntry::gfDatum_1t2, "3501.5"));
    EXPECT_EQ(e().Buffer_Datum_1t2(), 3502);
    ASSERT_TRUE(commit(SVEntry::gfQty, "abc"));
    EXPECT_EQ(e().Buffer_Qty(), 0);
    ASSERT_TRUE(commit(SVEntry::gfCleatHoles, "yes"));
    // The capital matters: yes in small letters is taken as a new text but leaves the flag off.
    EXPECT_FALSE(e().Buffer_CleatHoles());
    EXPECT_FALSE(commit(SVEntry::gfRevised, "01/01/26 00:00:00"));
    EXPECT_FALSE(commit(SVEntry::gfCleatHoles, "yes")); // the same text again
}

// Commits whole rows of the section grid to the project's mark. An edit goes through the cell
// commit first; the row commit then checks the row and either writes it or leaves the mark as it
// was.
class SVEntryRowCommit : public World {
protected:
    void SetUp() override {
        World::SetUp();
        addBar("B1");
        chooseTab(2);
        enter();
    }
    // Has to be called again after a test changes the mark directly, or the row would still hold
    // the old texts.
    void enter() {
        entry->SelSections_RowEntered(1);
        row = std::make_unique<MemoryRow>(entry->SelSections_RowTexts(bars().Item(1)));
    }
    SVEntry& e() { return *entry; }
    void edit(qint16 field, const QString& text) {
        e().SelSections_CellCommit(1, e().GridColumn_FromField(field), text, *row);
    }
    // The true says that the row has been changed; skip is for a row left in order to delete it.
    // The call reports through refill whether the grid must be filled again.
    SVEntry::RowCommit commit(bool skip = false) {
        return e().SelSections_RowCommit(1, true, skip, *row, refill);
    }
    clsSVSection& mark() { return bars().Item(1); }
    std::unique_ptr<MemoryRow> row;
    bool refill = false;
};

TEST_F(SVEntryRowCommit, AChangedRowIsWrittenWithItsRevision) {
    edit(SVEntry::gfQty, "7");
    ASSERT_EQ(commit(), SVEntry::RowCommit::Written);
    EXPECT_EQ(mark().Qty(), 7);
    EXPECT_TRUE(OpenProject::Dirty());
    // Never revised: the letter stays, the date is stamped.
    EXPECT_EQ(mark().RevCode(), "");
    EXPECT_EQ(mark().revised(), Clock::now());
    EXPECT_EQ(row->texts[SVEntry::gfRevised], "14/03/26 09:26:53");
    EXPECT_FALSE(refill);

    struct Case {
        const char* stored;
        const char* shown;
        const char* after;
    };
    // A letter left as stored moves on by one, and after Z comes AA. A letter the user typed, C
    // over the stored A, is taken as it is.
    for (const Case& c : {Case{"A", "A", "B"}, {"Z", "Z", "AA"}, {"A", "C", "C"}}) {
        mark().setRevCode(c.stored);
        // A revision date is needed here: without one the letter stays as it is, as the first part
        // of the test shows.
        mark().setRevised(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        enter();
        edit(SVEntry::gfRevCode, c.shown);
        edit(SVEntry::gfQty, "3");
        ASSERT_EQ(commit(), SVEntry::RowCommit::Written);
        EXPECT_EQ(mark().RevCode(), c.after) << c.stored << c.shown;
        EXPECT_EQ(row->texts[SVEntry::gfRevCode], c.after);
        EXPECT_EQ(e().Buffer_RevCode(), c.after);
    }
}

TEST_F(SVEntryRowCommit, ARowLeftForDeleteIsNeitherCheckedNorWritten) {
    edit(SVEntry::gfDatum_1t2, "10"); // too short to pass the checks
    EXPECT_EQ(commit(true), SVEntry::RowCommit::Skipped);
    EXPECT_EQ(mark().Datum_1t2(), 4000);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(OpenProject::Dirty());
}

TEST_F(SVEntryRowCommit, ARowThatFailsItsChecksLeavesTheMarkAsItWas) {
    edit(SVEntry::gfDatum_1t2, "10");
    prompts.answer(vb::vbOK);
    EXPECT_EQ(commit(), SVEntry::RowCommit::Refused);
    EXPECT_EQ(mark().Datum_1t2(), 4000);
    EXPECT_FALSE(OpenProject::Dirty());
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(SVEntryRowCommit, AValueTooLargeForItsFieldRefusesTheWholeRow) {
    edit(SVEntry::gfQty, "5");
    // Put straight into the row, past the cell commit: the row commit reads the cells again and
    // has to catch the value itself.
    row->texts[SVEntry::gfNotch_Length_4] = "99999"; // beyond a 16-bit field
    prompts.answer(vb::vbOK);
    EXPECT_EQ(commit(), SVEntry::RowCommit::Refused);
    // The quantity 5 would fit its field, but nothing of a refused row is written.
    EXPECT_EQ(mark().Qty(), 2);
    EXPECT_FALSE(mark().revised().isValid() && !vb::isZeroDay(mark().revised()));
    EXPECT_FALSE(OpenProject::Dirty());
    ASSERT_EQ(prompts.messages().size(), 1);
}

// A new quantity keeps U1 as the only hole, while switching on cleat holes changes the geometry
// and brings in generated holes such as CH_1.
TEST_F(SVEntryRowCommit, AGeometryChangeReplacesTheHolesAndOtherChangesKeepThem) {
    mark().Holes().Add(
        {.ID = QString("U1"), .Datum = 2, .Dimension = 700, .DimA = 50, .HQFCode = QString("14")});
    enter();
    edit(SVEntry::gfQty, "5");
    ASSERT_EQ(commit(), SVEntry::RowCommit::Written);
    ASSERT_EQ(mark().Holes().Count(), 1);

    enter();
    edit(SVEntry::gfCleatHoles, "Yes");
    ASSERT_EQ(commit(), SVEntry::RowCommit::Written);
    EXPECT_TRUE(mark().CleatHoles());
    EXPECT_GT(mark().Holes().Count(), 1);
    EXPECT_TRUE(mark().Holes().ItemAlreadyExists("CH_1"));
}

TEST_F(SVEntryRowCommit, ANewAssemblyIsAddedAndTheGridRefilled) {
    edit(SVEntry::gfAssembly, "A9");
    edit(SVEntry::gfAssemblyQty, "4");
    ASSERT_EQ(commit(), SVEntry::RowCommit::Written);
    EXPECT_EQ(mark().assembly(), "A9");
    EXPECT_EQ(mark().AssemblyQty(), 4);
    EXPECT_TRUE(refill);
}

TEST_F(SVEntryRowCommit, InHouseRowsWriteTheNotesAndNoRevision) {
    // Replaces the entry made in set-up, so the tab and the row have to be chosen again below.
    makeEntry(true);
    e().setOrderSecRef("S100");
    chooseTab(2);
    // An order line's section is made for assemblies only.
    mark().setAssembly("A1");
    bool updated = false;
    bars().UpdateAssemblyQty("A1", 1, updated);
    enter();
    edit(SVEntry::gfNotes_2, "cut on site");
    ASSERT_EQ(commit(), SVEntry::RowCommit::Written);
    EXPECT_EQ(mark().Notes_2(), "cut on site");
    EXPECT_FALSE(mark().revised().isValid() && !vb::isZeroDay(mark().revised()));
}

TEST_F(SVEntryRowCommit, HoleRows) {
    chooseTab(1);
    addBar("B2");
    load(2);
    e().Buffer_SVHoles().Add({.Position = 0,
                              .Datum = 2,
                              .LeftOrRight = 1,
                              .Dimension = 500,
                              .DimA = 50,
                              .HQFCode = QString("14")});
    MemoryRow holeRow(e().HoleGroups_RowTexts(1));
    ASSERT_TRUE(e().HoleGroups_CellCommit(1, SVEntry::hcDimA, "5", holeRow)); // off the web's edge
    prompts.answer(vb::vbOK);
    EXPECT_EQ(e().HoleGroups_RowCommit(1, true, false, holeRow), SVEntry::RowCommit::Refused);
    EXPECT_EQ(prompts.messages().size(), 1);
    // An unchanged row gives Nothing even though its DimA is still the 5 that was just refused.
    EXPECT_EQ(e().HoleGroups_RowCommit(1, false, false, holeRow), SVEntry::RowCommit::Nothing);
    ASSERT_TRUE(e().HoleGroups_CellCommit(1, SVEntry::hcDimA, "50", holeRow));
    holeRow.texts[SVEntry::hcDist] = "650";
    EXPECT_EQ(e().HoleGroups_RowCommit(1, true, false, holeRow), SVEntry::RowCommit::Written);
    EXPECT_EQ(e().Buffer_SVHoles().Item(1).Dimension(), 650);
    EXPECT_FALSE(OpenProject::Dirty()); // the Details tab's holes are the buffer's
}

// The quantity cell is locked in this project and the total comes from the phase rows. A callback
// plays the dialog: the first time it is declined and the mark keeps 2, then it is accepted with 3
// and 4, which gives 7.
TEST_F(SVEntryRowCommit, PhaseQuantitiesAreEnteredBetweenTheAssemblyAndMarkCells) {
    newProject(true);
    makeEntry(false);
    addBar("B1");
    chooseTab(2);
    ScriptedWindow window;
    e().setWindow(&window);
    enter();
    bool accept = false;
    int shown = 0;
    window.qtyEntry = [&] {
        ++shown;
        if (!accept) return false;
        clsPhaseQtys rows;
        rows.Add({.PhaseRef = QStringLiteral("P1"), .Qty = 3});
        rows.Add({.PhaseRef = QStringLiteral("P2"), .Qty = 4});
        e().setBuffer_PhaseQtys(std::move(rows));
        return true;
    };
    EXPECT_EQ(e().SelSections_Enables(true).at(SVEntry::gfQty), false);
    // Only a move between those two cells opens the dialog.
    EXPECT_FALSE(e().SelSections_PhaseQtyEntry(1, SVEntry::gfMark, SVEntry::gfQty, *row));
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(e().SelSections_PhaseQtyEntry(1, SVEntry::gfMark, SVEntry::gfAssembly, *row));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(mark().Qty(), 2);
    EXPECT_FALSE(OpenProject::Dirty());

    accept = true;
    EXPECT_TRUE(e().SelSections_PhaseQtyEntry(1, SVEntry::gfAssembly, SVEntry::gfMark, *row));
    EXPECT_EQ(mark().Qty(), 7);
    EXPECT_EQ(mark().PhaseQtys().Count(), 2);
    EXPECT_EQ(e().Buffer_Qty(), 7);
    EXPECT_EQ(row->texts[SVEntry::gfQty], "7");
    EXPECT_TRUE(OpenProject::Dirty());
    // The window is a local of this test and the entry outlives it, so the pointer has to be taken
    // back.
    e().setWindow(nullptr);
}

// The chained view shows gaps while the hole stores its distance from the datum. The row commit
// has to tell whether the distance cell was touched: an untouched 200 must not be stored in place
// of 300.
TEST_F(SVEntryHoleCellCommit, AChainedRowCommitKeepsADistanceShownAsItStands) {
    // Rows out of order along the bar: 300 is shown as its gap from 100.
    webHole();
    hole(1).setDimension(300);
    webHole();
    hole(2).setDimension(100);
    e().ChainedDimensionOptionButton_Click();
    MemoryRow row(e().HoleGroups_RowTexts(1));
    EXPECT_EQ(row.texts[SVEntry::hcDist], "200");
    // Only Dim A changes: the distance stays where it is.
    row.texts[SVEntry::hcDimA] = "35";
    ASSERT_EQ(e().HoleGroups_RowCommit(1, true, false, row), SVEntry::RowCommit::Written);
    EXPECT_EQ(hole(1).Dimension(), 300);
    EXPECT_EQ(hole(1).DimA(), 35);
    // A gap typed anew adds to the row before on the datum and side (none here).
    row.texts[SVEntry::hcDist] = "250";
    ASSERT_EQ(e().HoleGroups_RowCommit(1, true, false, row), SVEntry::RowCommit::Written);
    // The hole at 100 is in row 2 and so does not count as a row before this one; the gap of 250
    // is measured from 0.
    EXPECT_EQ(hole(1).Dimension(), 250);
}
