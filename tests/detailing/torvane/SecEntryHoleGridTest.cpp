// The Torvane entry core's hole grid: row texts, editors, generated rows
// locked, adding from the template or as a copy, cell and row commits with
// the skip for Delete.
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "SecEntrySession.h"

#include <QSignalSpy>

using namespace secentry;

namespace {

using Cells = entrycore::MemoryRow;

// Works on the holes of the bar in the edit buffer through the rows of the grid. A row is read as
// five texts, a cell commit writes one of them back to the hole at once and asks for a new
// preview, and a row commit writes what is left and runs the hole's checks before the row may be
// left. New holes come from a template in the buffer or from the current row. The prefix of a
// hole's key tells generated holes, which are locked, from those of the user.
class SecEntryHoleGrid : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        addBar("B1");
        entry->setBuffer_TVSection(bars().Item(1).Clone());
        open();
    }
    // Adds a hole under a given key, which addHole does not let a test choose; the other values
    // are fixed, as the tests look at the key.
    clsTVHole& addKeyed(const QString& id, qint16 type = 1) {
        clsTVHoles::NewHole h;
        h.ID = id;
        h.Datum = 2;
        h.LeftOrRight = 1;
        h.Dimension = 50;
        h.HoleType = type;
        return entry->Buffer_TVHoles().Add(h);
    }
    // Gives a copy of the row's texts at this moment. It does not follow the hole, so it has to be
    // taken again after the hole has changed by another way.
    Cells row(qint32 index) const { return Cells(entry->HoleGroups_RowTexts(index)); }
    QStringList ids() const {
        QStringList out;
        for (const auto& h : entry->Buffer_TVHoles())
            out << h.ID();
        return out;
    }
};

TEST_F(SecEntryHoleGrid, RowTextsShowEveryCodeAndBlankWhatHasNoText) {
    struct Case {
        qint16 datum, side;
        qint32 dimension;
        qint16 type;
        QStringList texts;
    };
    // Datum codes 1 to 6 are LOH, supports 1 to 4 and ROH, so a support's code is one more than
    // its text. The last two cases step outside the codes on both sides, and the fifth shows a
    // distance of 0 as blank.
    const Case cases[] = {
        {1, 0, 25, 2, {"LOH", "-", "25", "User hole (A)", "14mm hole"}},
        {2, 1, 400, 3, {"1", "+", "400", "Pair (B)", "14mm holes"}},
        {3, 1, 1, 6, {"2", "+", "1", "Cleat Holes", "54 x 14mm slots"}},
        {4, 0, 99999, 1, {"3", "-", "99999", "Cleat Holes", "14mm dia. holes"}},
        {5, 1, 0, 2, {"4", "+", "", "User hole (A)", "14mm hole"}},
        {6, 0, 10, 2, {"ROH", "-", "10", "User hole (A)", "14mm hole"}},
        {0, 2, 10, 99, {"", "", "10", "", ""}},
        {7, -1, 10, -1, {"", "", "10", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "datum " << c.datum << ", type " << c.type);
        // Leaves one hole in the bar, so that row 1 is the case in hand.
        entry->Buffer_TVHoles().Clear();
        addHole(c.datum, c.side, c.dimension, c.type);
        EXPECT_EQ(entry->HoleGroups_RowTexts(1), c.texts);
        // A datum text reads back as its code.
        if (!c.texts[0].isEmpty()) {
            // The fallback 0 is not a datum code, so a text that was not recognised could not pass
            // for a match.
            EXPECT_EQ(SecEntry::HoleDatumTexts().codeOr(c.texts[0], 0), c.datum);
        }
    }
    // A row past the last hole still gives five texts, all blank, so the grid can draw it without
    // a special case.
    EXPECT_EQ(entry->HoleGroups_RowTexts(2), QStringList(5, QString()));
}

// A column has three states: true for open, false for locked, and empty for a cell that is not up
// for editing at all.
TEST_F(SecEntryHoleGrid, GeneratedRowsAreLockedAndCannotBeDeleted) {
    for (const char* key : {"CH_1", "ST_2", "SL_3", "RS_9"})
        addKeyed(key);
    addHole(2, 1, 700);
    for (int index = 1; index <= 4; ++index) {
        SCOPED_TRACE(index);
        const SecEntry::HoleRowEnables r = entry->HoleGroups_RowEnables(index);
        EXPECT_FALSE(r.deleteHole);
        // An empty optional does not equal false, so this also proves that the four columns are
        // locked and not left empty.
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(r.columns[size_t(c)], false);
        EXPECT_EQ(r.columns[4], std::nullopt); // the type column is never edited
    }
    const SecEntry::HoleRowEnables user = entry->HoleGroups_RowEnables(5);
    EXPECT_TRUE(user.deleteHole);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(user.columns[size_t(c)], true);
    EXPECT_EQ(user.columns[4], std::nullopt);
    // The blank row of a bar without holes: nothing to edit or delete.
    const SecEntry::HoleRowEnables blank = entry->HoleGroups_RowEnables(6);
    EXPECT_FALSE(blank.deleteHole);
    for (const auto& c : blank.columns)
        EXPECT_EQ(c, std::nullopt);
}

TEST_F(SecEntryHoleGrid, TheDatumListOffersTheBarsDatumsAndTheGroupListTheFamilysUserGroups) {
    addHole(2, 1, 700);
    struct Case {
        qint16 spanType, overhang;
        QStringList datums;
    };
    // The supports offered number the span type plus 2, so type 0 gives 1 and 2, and type 2 gives
    // 1 to 4. Overhangs 1 and 3 add LOH in front, 2 and 3 add ROH at the end.
    const Case cases[] = {
        {0, 0, {"1", "2"}},
        {0, 2, {"1", "2", "ROH"}},
        {1, 1, {"LOH", "1", "2", "3"}},
        {2, 3, {"LOH", "1", "2", "3", "4", "ROH"}},
    };
    for (const Case& c : cases) {
        entry->setBuffer_SpanType(c.spanType);
        entry->setBuffer_Overhang(c.overhang);
        const GridCells::Editor e = entry->HoleGroups_Editor(1, SecEntry::hcDatum);
        EXPECT_EQ(e.kind, GridCells::EditorKind::List);
        EXPECT_EQ(e.items, c.datums);
        EXPECT_EQ(e.helpText, "Select the datum (press F4 to view the options)");
    }
    EXPECT_EQ(entry->HoleGroups_Editor(1, SecEntry::hcLeftOrRight).items, (QStringList{"-", "+"}));
    const GridCells::Editor dimension = entry->HoleGroups_Editor(1, SecEntry::hcDimension);
    EXPECT_EQ(dimension.kind, GridCells::EditorKind::Text);
    EXPECT_EQ(dimension.inputMask, "#####");
    EXPECT_EQ(dimension.format, "#");
    EXPECT_EQ(dimension.helpText, "Enter this holes distance from the selected datum dimension");
    EXPECT_EQ(entry->HoleGroups_Editor(1, SecEntry::hcHoleType).kind, GridCells::EditorKind::None);
    // There is one hole, so row 2 has nothing to edit and gets no editor even in a column that
    // otherwise has a list.
    EXPECT_EQ(entry->HoleGroups_Editor(2, SecEntry::hcDatum).kind, GridCells::EditorKind::None);

    // Only groups a user picks, withdrawn ones left out, family-only ones for their family.
    const QStringList zed = entry->HoleGroups_Editor(1, SecEntry::hcHoleGroup).items;
    EXPECT_TRUE(zed.contains("Zed only (F)"));
    EXPECT_TRUE(zed.contains("User hole (A)"));
    EXPECT_FALSE(zed.contains("Cleat Holes"));
    EXPECT_FALSE(zed.contains("Withdrawn (G)"));
    entry->setBuffer_SecRange("Rail");
    // The click runs the range's own handling, as it would in the window. The group list asked for
    // afterwards follows the new range, although the hole and its row are the same.
    entry->cboSecRange_Click();
    entry->setBuffer_SecRef("C145/16");
    const QStringList rail = entry->HoleGroups_Editor(1, SecEntry::hcHoleGroup).items;
    EXPECT_FALSE(rail.contains("Zed only (F)"));
    EXPECT_TRUE(rail.contains("User hole (A)"));
}

// Each commit goes straight to the hole in the buffer; the return value tells whether anything
// changed, and an unchanged text draws nothing.
TEST_F(SecEntryHoleGrid, ACellCommitWritesTheHoleAndAGroupItsTypeAndDraws) {
    addHole(2, 1, 700);
    QSignalSpy drawn(entry.get(), &SecEntry::previewRequested);
    Cells cells = row(1);
    EXPECT_FALSE(entry->HoleGroups_CellCommit(1, SecEntry::hcDatum, "1", cells)); // unchanged
    EXPECT_EQ(drawn.count(), 0);

    // The text "2" names support 2, whose code is 3, so the hole is expected to hold 3 below.
    EXPECT_TRUE(entry->HoleGroups_CellCommit(1, SecEntry::hcDatum, "2", cells));
    EXPECT_TRUE(entry->HoleGroups_CellCommit(1, SecEntry::hcLeftOrRight, "-", cells));
    // An empty distance is stored as 0, which is shown as blank again.
    EXPECT_TRUE(entry->HoleGroups_CellCommit(1, SecEntry::hcDimension, "", cells));
    // A group is not stored itself. It is turned into its hole type, here 3, and the type's text
    // is put into the row next to it.
    EXPECT_TRUE(entry->HoleGroups_CellCommit(1, SecEntry::hcHoleGroup, "Pair (B)", cells));
    const clsTVHole& h = entry->Buffer_TVHoles().Item(1);
    EXPECT_EQ(h.Datum(), 3);
    EXPECT_EQ(h.LeftOrRight(), 0);
    EXPECT_EQ(h.Dimension(), 0);
    EXPECT_EQ(h.HoleType(), 3);
    EXPECT_EQ(cells.texts, (QStringList{"2", "-", "", "Pair (B)", "14mm holes"}));
    // Four changes give four previews; the unchanged commit before them is not among them.
    EXPECT_EQ(drawn.count(), 4);

    // A group picked in the list takes its type before the cell is left.
    entry->HoleGroups_GroupPicked(1, "Triple (C)", cells);
    EXPECT_EQ(h.HoleType(), 4);
    EXPECT_EQ(cells.text(SecEntry::hcHoleType), "14mm holes at 50");
    EXPECT_EQ(drawn.count(), 5);
    // Texts that name nothing store 0 (side and datum).
    entry->HoleGroups_CellCommit(1, SecEntry::hcDatum, "9", cells);
    entry->HoleGroups_CellCommit(1, SecEntry::hcLeftOrRight, "x", cells);
    EXPECT_EQ(h.Datum(), 0);
    EXPECT_EQ(h.LeftOrRight(), 0);
    // The blank row takes nothing.
    Cells blank = row(2);
    // There is no hole behind row 2, so the commit has to give up before it looks for one.
    EXPECT_FALSE(entry->HoleGroups_CellCommit(2, SecEntry::hcDimension, "5", blank));
}

// Runs the four outcomes of a row commit. The first flag says that the row has changes; the
// second, that it is being left for a delete.
TEST_F(SecEntryHoleGrid, ARowCommitChecksTheHoleUnlessLeftForDelete) {
    addHole(2, 1, 700);
    addHole(2, 1, 900);
    using GridCells::RowCommit;

    // The cell commit has written the distance; the row commit checks it.
    Cells cells = row(2);
    ASSERT_TRUE(
        entry->HoleGroups_CellCommit(2, SecEntry::hcDimension, "3990", cells)); // past the end clearance
    // Without changes the row is not checked, even though the hole already holds a distance that
    // would fail.
    EXPECT_EQ(entry->HoleGroups_RowCommit(2, false, false, cells), RowCommit::Nothing);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // Refused: the box is shown and the row keeps the focus.
    EXPECT_EQ(entry->HoleGroups_RowCommit(2, true, false, cells), RowCommit::Refused);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().at(0).title, "Mark: B1 - Cannot Proceed");
    EXPECT_EQ(prompts.messages().at(0).text,
              "Invalid Entry!\r" + line("Holes must be placed at least 1 mm within the bar (16 - 3982 mm)"));

    // Left for Delete or Delete Hole: not checked, and it stays changed.
    prompts.clear();
    // A user has to be able to delete a hole that is wrong, so the check must not hold the focus
    // in the row.
    EXPECT_EQ(entry->HoleGroups_RowCommit(2, true, true, cells), RowCommit::Skipped);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(entry->Buffer_TVHoles().Item(2).Dimension(), 3990);

    Cells good = row(1);
    // The texts are changed without cell commits, so the values found in the hole afterwards were
    // written by the row commit. The place is 4000 - 1200 = 2800, well inside the range.
    good.setText(SecEntry::hcDatum, "2");
    good.setText(SecEntry::hcLeftOrRight, "-");
    good.setText(SecEntry::hcDimension, "1200");
    EXPECT_EQ(entry->HoleGroups_RowCommit(1, true, false, good), RowCommit::Written);
    const clsTVHole& h = entry->Buffer_TVHoles().Item(1);
    EXPECT_EQ(h.Datum(), 3);
    EXPECT_EQ(h.LeftOrRight(), 0);
    EXPECT_EQ(h.Dimension(), 1200);
    EXPECT_EQ(h.HoleType(), 2);
    EXPECT_FALSE(OpenProject::Dirty()); // on the Details tab only the buffer changes
}

// "Cleat Holes" stands for type 1 as well as type 6, so the group's text alone does not give the
// type. Looking it up again when another cell has changed would turn this hole into type 1.
TEST_F(SecEntryHoleGrid, ARowCommitKeepsATypeThatIsNotTheFirstOfItsGroup) {
    addHole(2, 1, 700, 6); // "Cleat Holes", its second type
    Cells cells = row(1);
    cells.setText(SecEntry::hcDimension, "800");
    EXPECT_EQ(entry->HoleGroups_RowCommit(1, true, false, cells), GridCells::RowCommit::Written);
    EXPECT_EQ(entry->Buffer_TVHoles().Item(1).HoleType(), 6);
    EXPECT_EQ(entry->Buffer_TVHoles().Item(1).Dimension(), 800);
}

TEST_F(SecEntryHoleGrid, AddingTakesTheTemplatesKeyOrCopiesTheCurrentUsersHole) {
    // A generator's add: the template's key and values.
    entry->setBuffer_TVHoles_ID("RS_1");
    entry->setBuffer_TVHoles_Datum(3);
    entry->setBuffer_TVHoles_LeftOrRight(0);
    entry->setBuffer_TVHoles_Dimension(333);
    entry->setBuffer_TVHoles_HoleType(7);
    // False takes the template as it stands, key included; this is how a generated hole gets the
    // key that locks its row.
    entry->HoleGroups_AddNew(false);
    ASSERT_EQ(ids(), QStringList{"RS_1"});
    EXPECT_EQ(entry->HoleGroups_RowTexts(1),
              (QStringList{"2", "-", "333", "Purlin Tube Restraint Holes", "28 x 14mm slots"}));

    // Add Hole on a generated row: a default hole, the template's key dropped.
    entry->HoleGroups_GotoIndex(1);
    // The current row is generated, so its values are not copied. The template's key has to go
    // too, or the user's hole would be locked as RS_1.
    entry->HoleGroups_AddNew(true);
    EXPECT_EQ(entry->Buffer_TVHoles_ID(), "");
    ASSERT_EQ(entry->Buffer_TVHoles().Count(), 2);
    const clsTVHole& plain = entry->Buffer_TVHoles().Item(2);
    // The key starts with none of the generated prefixes, so the new row can be edited and
    // deleted.
    EXPECT_EQ(plain.ID().left(1), "H");
    EXPECT_EQ(plain.Datum(), 2);
    EXPECT_EQ(plain.LeftOrRight(), 1);
    EXPECT_EQ(plain.Dimension(), 0);

    // On a user's row: its datum, side and type, the distance left to type.
    clsTVHole& user = entry->Buffer_TVHoles().Item(2);
    // These values differ from the defaults of a plain hole, so a copy can be told from a default
    // in the next step.
    user.setDatum(6);
    user.setLeftOrRight(0);
    user.setDimension(450);
    user.setHoleType(3);
    entry->HoleGroups_GotoIndex(2);
    // The distance is not copied: with the same datum, side and distance the new hole would be a
    // duplicate from the start.
    entry->HoleGroups_AddNew(true);
    ASSERT_EQ(entry->Buffer_TVHoles().Count(), 3);
    EXPECT_EQ(entry->HoleGroups_RowTexts(3), (QStringList{"ROH", "-", "", "Pair (B)", "14mm holes"}));
    EXPECT_TRUE(entry->Buffer_Dirty());
}

// On this tab a written hole is a change of the project and not only of the buffer.
TEST_F(SecEntryHoleGrid, OnTheSelectedTabAWrittenHoleMakesTheProjectChanged) {
    entry->tabArray_Click(2);
    ASSERT_EQ(entry->ChosenTab(), 2);
    entry->setSelSections_CurrentIndex(1);
    addHole(2, 1, 700);
    // Reset after the hole has been added, so that the flag below can come only from the row
    // commits.
    OpenProject::setDirty(false);
    Cells same = row(1);
    // Written says that the row was accepted, not that a value differed; the project flag is what
    // tells the two apart.
    EXPECT_EQ(entry->HoleGroups_RowCommit(1, true, false, same), GridCells::RowCommit::Written);
    EXPECT_FALSE(OpenProject::Dirty()); // nothing differed

    Cells moved = row(1);
    moved.setText(SecEntry::hcDimension, "800");
    EXPECT_EQ(entry->HoleGroups_RowCommit(1, true, false, moved), GridCells::RowCommit::Written);
    EXPECT_TRUE(OpenProject::Dirty());
}

} // namespace
