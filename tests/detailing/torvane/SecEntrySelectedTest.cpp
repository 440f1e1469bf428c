// The Torvane entry core on its Selected tab: New and Delete on the list,
// and the way back to Details.
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "SecEntrySession.h"

#include <QSignalSpy>

using namespace secentry;

namespace {

class SecEntrySelected : public Session {};

TEST_F(SecEntrySelected, DeleteRemovesTheCurrentRowsBarAndKeepsTheMarkListInStep) {
    addBar(QStringLiteral("B1"));
    addBar(QStringLiteral("B2"));
    addBar(QStringLiteral("B3"));
    open(2);
    // The delete command acts on the grid's current row, so it is set after the tab is open and
    // before the click.
    entry->setSelSections_CurrentIndex(2);
    QSignalSpy fills(entry.get(), &SecEntry::holeGridFill);
    entry->cmdArray_Click(2);
    ASSERT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(1).mark(), "B1");
    EXPECT_EQ(bars().Item(2).mark(), "B3");
    EXPECT_EQ(entry->ListItems(SecEntry::lstMark), (QStringList{"B1", "B3"}));
    // The index stays at 2 and now names B3, which moved up into the deleted bar's place.
    EXPECT_EQ(entry->SelSections_CurrentIndex(), 2);
    EXPECT_GE(fills.size(), 1);

    // The last row deleted: the current row moves up.
    entry->cmdArray_Click(2);
    // Only B1 remains, so index 2 would point past the end and is brought back to 1.
    EXPECT_EQ(entry->SelSections_CurrentIndex(), 1);
    EXPECT_EQ(entry->ListItems(SecEntry::lstMark), (QStringList{"B1"}));
}

TEST_F(SecEntrySelected, NewAddsABarAtTheEndAndMovesTheGridToIt) {
    addBar(QStringLiteral("B1"));
    open(2);
    entry->cmdArray_Click(0);
    ASSERT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(2).SecRef(), "Z145/16");
    // The window is told to enter row 2, the new bar's index. The bar is already in the list by
    // then, so the entry is not in its new-mark state and Delete stays available.
    EXPECT_EQ(window.calls.filter(QStringLiteral("EnterNewRow")), QStringList{"EnterNewRow 0 2"});
    EXPECT_FALSE(entry->Buffer_New());
    EXPECT_TRUE(entry->Enabled(SecEntry::enDelete));
    EXPECT_TRUE(OpenProject::Dirty());
}

TEST_F(SecEntrySelected, LeavingDetailsUnchangedAsksNothingAndTheGridGoesToTheMarkInHand) {
    addBar(QStringLiteral("B1"));
    addBar(QStringLiteral("B2"));
    open(1);
    // The mark is picked on Details, and its position in the list, 2, is what the grid must be
    // sent to when the tab changes.
    entry->cboMark_Click(QStringLiteral("B2"));
    QSignalSpy moves(entry.get(), &SecEntry::selGridGotoIndex);
    entry->tabArray_Click(2);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(entry->ChosenTab(), 2);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.at(0).at(0).toInt(), 2);
    EXPECT_EQ(entry->Current_TVSection(), &bars().Item(2));
}

// With no bar to load, Details falls back to a new mark: holes may be added to it, but there is
// nothing to delete, and New is off because a new mark is already in hand.
TEST_F(SecEntrySelected, BackToDetailsWithAnEmptyListStartsANewMark) {
    open(2);
    entry->tabArray_Click(1);
    EXPECT_EQ(entry->ChosenTab(), 1);
    EXPECT_TRUE(entry->Buffer_New());
    EXPECT_FALSE(entry->Enabled(SecEntry::enDelete));
    EXPECT_TRUE(entry->Enabled(SecEntry::enAddHole));
    EXPECT_FALSE(entry->NewEnabled());
}

TEST_F(SecEntrySelected, BackToDetailsTheRowsBarTakesTheHolesEditedForIt) {
    addBar(QStringLiteral("B1"));
    addBar(QStringLiteral("B2"));
    open(2);
    entry->setSelSections_CurrentIndex(2);
    // The buffer gets a clone, so the added hole touches only the copy. The tab click must write
    // it to the bar before Details loads that bar again, or the edit would be lost.
    entry->setBuffer_TVSection(bars().Item(2).Clone());
    addHole(2, 1, 700);
    entry->tabArray_Click(1);
    EXPECT_EQ(bars().Item(2).Holes().Count(), 1);
    EXPECT_EQ(entry->Buffer_Mark(), "B2");
    EXPECT_EQ(entry->Buffer_TVHoles().Count(), 1);
    EXPECT_FALSE(entry->Buffer_New());
}

} // namespace
