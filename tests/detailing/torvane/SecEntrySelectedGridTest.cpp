// The Torvane entry core's Selected grid: the field maps of both layouts, row
// texts, cell commits into the Details fields with the cells they govern,
// row commits with the revision rule and the holes copied when a field that
// shapes them changed, the phase-quantity crossing, adding and deleting rows.
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "SecEntrySession.h"

#include <QSignalSpy>

using namespace secentry;

namespace {

using Cells = entrycore::MemoryRow;

// Two bars are listed, the Selected tab is open and row 1 has the focus before each test. A row is
// handled as the grid would hold it: a detached set of cell texts that the commits read and also
// write back to, so a test can check both the buffered bar and what the user would see.
class SecEntrySelectedGrid : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        addBar("B1");
        addBar("B2");
        open(2);
        enter(1);
    }
    // The grid's row of bar index takes the focus.
    Cells enter(qint32 index) {
        // The bar is entered first so the entry core's buffer holds it. The returned texts are a
        // snapshot, so a bar changed directly afterwards shows its new values only in a row
        // entered again.
        entry->SelSections_RowEntered(index);
        return Cells(entry->SelSections_RowTexts(bars().Item(index)));
    }
    // A cell typed and left, by field.
    bool commit(Cells& row, qint16 field, const QString& text) {
        // The row index is fixed at 1, so this helper and leave() serve only the first bar. The
        // result is false when the text equals what the cell already shows.
        return entry->SelSections_CellCommit(1, entry->GridColumn_FromField(field), text, row);
    }
    QString cell(const Cells& row, qint16 field) const {
        return row.text(entry->GridColumn_FromField(field));
    }
    GridCells::RowCommit leave(Cells& row, bool skip = false) {
        // The second argument is fixed at true here. The refusal test passes false directly and
        // gets Nothing, so a plain leave must keep it true.
        return entry->SelSections_RowCommit(1, true, skip, row);
    }
};

// Field numbers are stable names for values, while columns depend on the layout. In the standard
// layout the two are equal, even for 19, which is past the last of the 19 columns (0 to 18).
TEST_F(SecEntrySelectedGrid, FieldsMapToColumnsInBothLayouts) {
    EXPECT_EQ(entry->SelSections_ColumnCount(), 19);
    for (qint16 f = 0; f <= 19; ++f) {
        EXPECT_EQ(entry->GridColumn_FromField(f), f);
        EXPECT_EQ(entry->Field_FromGridColumn(f), f);
    }
    makeEntry(true);
    EXPECT_EQ(entry->SelSections_ColumnCount(), 17);
    struct Case {
        qint16 field, column;
    };
    // In the in-house layout fields 2 to 5 have no column and give -1. Notes 101 and 102 take
    // columns 2 and 3, so the later fields move left by two: field 6 lands in column 4 and field
    // 17 in column 15. The unknown field 20 gives 0, not -1, so 0 alone does not prove that the
    // field was the mark.
    const Case toColumn[] = {{0, 0},   {1, 1},   {2, -1},  {3, -1},  {4, -1},  {5, -1},  {6, 4},
                             {12, 10}, {17, 15}, {18, 16}, {19, 17}, {101, 2}, {102, 3}, {20, 0}};
    for (const Case& c : toColumn)
        EXPECT_EQ(entry->GridColumn_FromField(c.field), c.column) << "field " << c.field;
    // The pairs keep the order field, column, though here the column is the input. Columns outside
    // the map, 18 and -1, fall back to field 0.
    const Case toField[] = {{0, 0}, {1, 1}, {101, 2}, {102, 3}, {6, 4}, {18, 16}, {19, 17}, {0, 18}, {0, -1}};
    for (const Case& c : toField)
        EXPECT_EQ(entry->Field_FromGridColumn(c.column), c.field) << "column " << c.column;
    const auto columns = entry->SelSections_Columns();
    ASSERT_EQ(columns.size(), 17u);
    EXPECT_EQ(columns[2].caption, "Notes 2");
    EXPECT_EQ(columns[3].caption, "Notes 3");
    EXPECT_EQ(columns[15].caption, "Restraint Type");
    EXPECT_EQ(columns[16].caption, "Position");
}

TEST_F(SecEntrySelectedGrid, RowsShowTheBarsValuesAndBlankWhatIsUnset) {
    clsTVSection& b = bars().Item(2);
    b.setSpanType(2);
    b.setOverhang(1);
    b.setDatum_LOH(300);
    b.setDatum_2t3(4500);
    b.setFireSlots(true);
    b.setSleeveHoles(3);
    b.setRestraints(4);
    b.setRestraintPos(-1);
    b.setRevCode(QStringLiteral("C"));
    const QStringList texts = entry->SelSections_RowTexts(b);
    // Coded values become words: span type 2 reads Triple span, overhang 1 reads Left, sleeve
    // holes 3 reads Both and restraint 4 reads Grapnel tie. Distances of zero, a restraint
    // position of -1 and a missing revision date all show as blank, not as 0 or -1. The quantity 2
    // and the 4000 come from the bar as the fixture adds it.
    const QStringList expected{"B2",   "2",           "C",    "", "Zed", "Z145/16", "Triple span", "Left",
                               "300",  "4000",        "4500", "", "",    "No",      "No",          "Yes",
                               "Both", "Grapnel tie", ""};
    EXPECT_EQ(texts, expected);
    b.setRevised(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(entry->SelSections_FieldText(b, SecEntry::gfRevised), "02/01/2025 03:04:05");

    // The entry is replaced but the bars belong to the project, so the reference b stays valid and
    // the same bar can be read through the other layout.
    makeEntry(true);
    b.setNotes_2(QStringLiteral("north bay"));
    const QStringList inHouse = entry->SelSections_RowTexts(b);
    ASSERT_EQ(inHouse.size(), 17);
    EXPECT_EQ(inHouse[2], "north bay");
    EXPECT_EQ(inHouse[4], "Triple span");
}

TEST_F(SecEntrySelectedGrid, ARowEnablesTheCellsItsBarUses) {
    clsTVSection& b = bars().Item(2);
    b.setSpanType(1);
    b.setOverhang(2);
    b.setRestraints(1);
    b.setRestraintPos(0);
    // The bar is set up before the row is entered, because the enables describe the bar of the
    // focused row. Span type 1 uses the 2-3 distance but not the 3-4 one, and overhang 2 uses the
    // right overhang only.
    enter(2);
    const auto en = entry->SelSections_Enables();
    EXPECT_EQ(en[SecEntry::gfQty], true);
    EXPECT_EQ(en[SecEntry::gfDatum_2t3], true);
    EXPECT_EQ(en[SecEntry::gfDatum_3t4], false);
    EXPECT_EQ(en[SecEntry::gfDatum_LOH], false);
    EXPECT_EQ(en[SecEntry::gfDatum_ROH], true);
    EXPECT_EQ(en[SecEntry::gfRestraintPos], true);
    EXPECT_FALSE(en[SecEntry::gfMark].has_value()) << "always as created";
    // Once the project has phases the quantity cell is locked. The enables are worked out at each
    // call, so the change shows without entering the row again.
    torvanetest::addPhases({"P1"});
    EXPECT_EQ(entry->SelSections_Enables()[SecEntry::gfQty], false);
}

TEST_F(SecEntrySelectedGrid, CellCommitsFeedTheDetailsFieldsAndTheCellsTheyGovern) {
    bars().Item(1).setSpanType(2);
    bars().Item(1).setDatum_2t3(3000);
    bars().Item(1).setDatum_3t4(3500);
    Cells row = enter(1);
    EXPECT_FALSE(commit(row, SecEntry::gfQty, "2")) << "the same text changes nothing";
    EXPECT_FALSE(entry->Buffer_Dirty());

    // Going to a single span does more than lock the distances it no longer uses: it sets 3000 and
    // 3500 to zero in the buffer, so stale lengths cannot be written when the row is left.
    EXPECT_TRUE(commit(row, SecEntry::gfSpanType, "Single span"));
    EXPECT_EQ(entry->Buffer_SpanType(), 0);
    EXPECT_EQ(entry->Buffer_Datum_2t3(), 0);
    EXPECT_EQ(entry->Buffer_Datum_3t4(), 0);
    EXPECT_EQ(cell(row, SecEntry::gfDatum_2t3), "");
    // The default of true makes the check fail if the commit never recorded a state for this cell.
    EXPECT_EQ(row.enabled.value(SecEntry::gfDatum_2t3, true), false);
    EXPECT_EQ(row.enabled.value(SecEntry::gfDatum_3t4, true), false);
    EXPECT_TRUE(entry->Buffer_Dirty());
    commit(row, SecEntry::gfSpanType, "Double span");
    EXPECT_EQ(row.enabled.value(SecEntry::gfDatum_2t3), true);
    EXPECT_EQ(row.enabled.value(SecEntry::gfDatum_3t4), false);

    // A restraint on an empty position takes mid span; none clears and locks it.
    commit(row, SecEntry::gfRestraints, "Rail tube restraint");
    EXPECT_EQ(entry->Buffer_Restraints(), 1);
    EXPECT_EQ(cell(row, SecEntry::gfRestraintPos), "Mid span");
    EXPECT_EQ(entry->Buffer_RestraintPos(), 0);
    commit(row, SecEntry::gfRestraints, "None");
    EXPECT_EQ(cell(row, SecEntry::gfRestraintPos), "");
    EXPECT_EQ(row.enabled.value(SecEntry::gfRestraintPos), false);
    EXPECT_EQ(entry->Buffer_RestraintPos(), -1);

    // Options run the Details events, so the standard holes follow the row.
    commit(row, SecEntry::gfCleatHoles, "Yes");
    EXPECT_TRUE(entry->Buffer_CleatHoles());
    EXPECT_GT(entry->Buffer_TVHoles().Count(), 0);
    EXPECT_EQ(bars().Item(1).Holes().Count(), 0) << "the bar waits for the row to be left";
}

TEST_F(SecEntrySelectedGrid, ARowCommitStepsTheLettersOfABarRevisedBeforeAndDatesIt) {
    struct Case {
        const char* name;
        const char* stored;
        bool revisedBefore;
        const char* typed;
        const char* letters;
    };
    // The letters step only when the bar already has a revision date and the user left them alone:
    // A becomes B, and Z carries over to AA. A bar without a date keeps A and merely receives its
    // first date. A typed D wins over the step.
    const Case cases[] = {
        {"revised before, letters left", "A", true, "A", "B"},
        {"Z steps to AA", "Z", true, "Z", "AA"},
        {"never revised keeps its letters", "A", false, "A", "A"},
        {"typed letters are kept", "A", true, "D", "D"},
    };
    // The stamp is compared to the second, so the session's clock has to stand still at this
    // moment.
    const QDateTime now(QDate(2026, 3, 14), QTime(9, 26, 53));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsTVSection& b = bars().Item(1);
        b.setRevCode(QString::fromLatin1(c.stored));
        b.setRevised(c.revisedBefore ? QDateTime(QDate(2025, 6, 1), QTime(8, 0)) : QDateTime());
        // Cleared for each case, so that the later check shows this row's commit marked the
        // project as changed.
        OpenProject::setDirty(false);
        Cells row = enter(1);
        commit(row, SecEntry::gfQty, "5");
        // Only a typed text that differs is committed, which leaves the untouched letters for the
        // row commit to step.
        if (QString::fromLatin1(c.typed) != cell(row, SecEntry::gfRevCode))
            commit(row, SecEntry::gfRevCode, QString::fromLatin1(c.typed));
        ASSERT_EQ(leave(row), GridCells::RowCommit::Written);
        EXPECT_EQ(b.Qty(), 5);
        EXPECT_EQ(b.RevCode(), c.letters);
        EXPECT_EQ(cell(row, SecEntry::gfRevCode), c.letters);
        EXPECT_EQ(b.revised(), now);
        EXPECT_EQ(cell(row, SecEntry::gfRevised), "14/03/2026 09:26:53");
        EXPECT_TRUE(OpenProject::Dirty());
        // The quantity goes back to 2 so that typing 5 is a real change in the next case too; the
        // same text would count as no edit.
        b.setQty(2);
    }
}

TEST_F(SecEntrySelectedGrid, HolesAreCopiedOnlyWhenAFieldThatShapesThemChanged) {
    Cells row = enter(1);
    commit(row, SecEntry::gfCleatHoles, "Yes");
    commit(row, SecEntry::gfCleatHoles, "No");
    commit(row, SecEntry::gfQty, "7");
    // Cleat holes on and off again: the bar's options end as they were.
    entry->Buffer_TVHoles().Add(
        clsTVHoles::NewHole{.Datum = 2, .LeftOrRight = 1, .Dimension = 900, .HoleType = 2});
    ASSERT_EQ(leave(row), GridCells::RowCommit::Written);
    EXPECT_EQ(bars().Item(1).Qty(), 7);
    EXPECT_EQ(bars().Item(1).Holes().Count(), 0) << "a quantity alone does not take the holes";

    row = enter(1);
    commit(row, SecEntry::gfDatum_1t2, "5200");
    commit(row, SecEntry::gfCleatHoles, "Yes");
    // Counted in the buffer just before the row is left, so the test holds for whatever number of
    // holes the option makes.
    const qint32 generated = entry->Buffer_TVHoles().Count();
    ASSERT_GT(generated, 0);
    ASSERT_EQ(leave(row), GridCells::RowCommit::Written);
    EXPECT_EQ(bars().Item(1).Datum_1t2(), 5200);
    EXPECT_TRUE(bars().Item(1).CleatHoles());
    EXPECT_EQ(bars().Item(1).Holes().Count(), generated);
}

TEST_F(SecEntrySelectedGrid, ARefusedOrDeletedRowLeavesTheBarAsItWas) {
    Cells row = enter(1);
    commit(row, SecEntry::gfMark, "");
    // The answer is queued before the row is left, because the refusal shows its message during
    // that call.
    prompts.answer(vb::vbOK);
    EXPECT_EQ(leave(row), GridCells::RowCommit::Refused);
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_TRUE(prompts.messages().last().text.contains("The mark you've entered is blank"));
    EXPECT_EQ(bars().Item(1).mark(), "B1");

    row = enter(1);
    commit(row, SecEntry::gfQty, "9");
    // With skip set, as for a row being deleted, the typed 9 is dropped and the bar keeps its
    // quantity of 2.
    EXPECT_EQ(leave(row, true), GridCells::RowCommit::Skipped);
    EXPECT_EQ(bars().Item(1).Qty(), 2);
    // Index 3 lies beyond the two bars, so there is nothing to write to.
    EXPECT_EQ(entry->SelSections_RowCommit(3, true, false, row), GridCells::RowCommit::Nothing);
    EXPECT_EQ(entry->SelSections_RowCommit(1, false, false, row), GridCells::RowCommit::Nothing);
}

TEST_F(SecEntrySelectedGrid, InHouseRowsKeepTheirRevisionAndWriteTheNotes) {
    makeEntry(true);
    // The tab was opened on the entry that has just been replaced, so the new one has to be opened
    // as well before a row is entered.
    open(2);
    Cells row = enter(1);
    clsTVSection& b = bars().Item(1);
    b.setRevCode(QStringLiteral("A"));
    b.setRevised(QDateTime(QDate(2025, 6, 1), QTime(8, 0)));
    // The notes have no column of their own in the map: column 2 shows Notes 2.
    ASSERT_TRUE(entry->SelSections_CellCommit(1, 2, QStringLiteral("gable end"), row));
    EXPECT_EQ(entry->Buffer_Notes_2(), "gable end");
    ASSERT_EQ(leave(row), GridCells::RowCommit::Written);
    EXPECT_EQ(b.Notes_2(), "gable end");
    // The same letters and an earlier date would step to B in the standard layout; here both must
    // survive the commit.
    EXPECT_EQ(b.RevCode(), "A");
    EXPECT_EQ(b.revised(), QDateTime(QDate(2025, 6, 1), QTime(8, 0)));
}

TEST_F(SecEntrySelectedGrid, CrossingTheQuantityOfAPhasedRowOpensItsPhaseQuantities) {
    torvanetest::addPhases({"P1", "P2"});
    bars().Item(1).PhaseQtys().Add(QStringLiteral("P1"));
    bars().Item(1).PhaseQtys().Add(QStringLiteral("P2"));
    Cells row = enter(1);
    int asked = 0;
    // Plays the user in the quantity window: it edits the buffer's phase quantities and returns
    // true to accept. The bar's quantity becomes their sum, 4 + 0 = 4, and is written at once
    // without leaving the row.
    window.qtyEntry = [&] {
        ++asked;
        entry->Buffer_PhaseQtys().Item(1).setQty(4);
        entry->Buffer_PhaseQtys().Item(2).setQty(0);
        return true;
    };
    // Mark to Rev. and back cross; Rev. to Range does not.
    EXPECT_FALSE(entry->SelSections_PhaseQtyEntry(1, 4, 2, row));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(entry->SelSections_PhaseQtyEntry(1, 2, 0, row));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bars().Item(1).Qty(), 4);
    EXPECT_EQ(cell(row, SecEntry::gfQty), "4");
    EXPECT_TRUE(OpenProject::Dirty());
    // Returning false cancels: the window was asked a second time, yet the call reports false and
    // the quantity stays 4.
    window.qtyEntry = [&] { return ++asked, false; };
    EXPECT_FALSE(entry->SelSections_PhaseQtyEntry(1, 0, 2, row));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(bars().Item(1).Qty(), 4);
}

TEST_F(SecEntrySelectedGrid, RowsAreAddedWithTheBuffersSectionAndDeletedByIndex) {
    QSignalSpy filled(entry.get(), &SecEntry::selGridFillRow);
    QSignalSpy refreshed(entry.get(), &SecEntry::selGridRefresh);
    // Set beforehand so the later check shows that adding a row leaves the buffer unchanged in the
    // project's eyes.
    entry->setBuffer_Dirty(true);
    entry->SelSections_AddNew();
    ASSERT_EQ(bars().Count(), 3);
    EXPECT_EQ(bars().Item(3).SecRef(), "Z145/16");
    EXPECT_EQ(bars().Item(3).mark(), "");
    EXPECT_FALSE(entry->Buffer_Dirty());
    ASSERT_EQ(filled.size(), 1);
    EXPECT_EQ(filled[0][0].toInt(), 3);

    OpenProject::setDirty(false);
    // There are three bars, so index 4 deletes nothing and the grid is not refreshed, but the
    // project is still marked as changed.
    EXPECT_FALSE(entry->SelSections_Delete(4));
    EXPECT_TRUE(OpenProject::Dirty());
    EXPECT_EQ(refreshed.size(), 0);
    EXPECT_TRUE(entry->SelSections_Delete(1));
    EXPECT_EQ(bars().Count(), 2);
    // The bars behind a deleted one move up, so an index held from before the deletion now names
    // another bar.
    EXPECT_EQ(bars().Item(1).mark(), "B2");
    EXPECT_EQ(refreshed.size(), 1);
}

TEST_F(SecEntrySelectedGrid, ATieTheSectionRefusesIsShownRefusedInTheRow) {
    // The section is changed before the row is entered, so that the buffer checks the tie against
    // depth 235.
    bars().Item(1).setSecRef(QStringLiteral("Z235/20"));
    Cells row = enter(1);
    prompts.answer(vb::vbOK);
    // The commit reports true even though the tie is refused, because the cell was handled and its
    // text put back to None.
    ASSERT_TRUE(commit(row, SecEntry::gfRestraints, "Grapnel tie"));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text,
              "Grapnel ties are not available for sections depths of 235, 265, 300 or 350");
    EXPECT_EQ(entry->Buffer_Restraints(), 0);
    EXPECT_EQ(cell(row, SecEntry::gfRestraints), "None") << "else leaving the row would write the tie";
    ASSERT_EQ(leave(row), GridCells::RowCommit::Written);
    EXPECT_EQ(bars().Item(1).Restraints(), 0);
}

} // namespace
