// The Torvane entry core's field events and its two tabs: span and overhang
// rules, the tie rule, restraint positions, the range's sections, the tab
// switch with its questions and refusals, and errors that never end the program.
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "SecEntrySession.h"

#include <new>
#include <QSignalSpy>
#include <stdexcept>

using namespace secentry;

namespace {

// Plays the part of the window's controls: a test writes the edit buffer, calls the handler the
// control would call, and reads back the buffer, the enabled boxes, the lists and the prompts.
// Most handlers are told apart by a control index, and key handlers report through their key
// argument, which they set to 0 when they take the key. The field tests open on a triple span bar
// with both overhangs, so that every length starts in use. The tab tests share the same session
// but open the window themselves, since the opening tab is part of what they test.
class SecEntryEvents : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        // The lengths go into the bar before the window opens, because opening loads the buffer
        // from the bar and the two are separate from then on.
        clsTVSection& bar = addBar(QStringLiteral("B1"));
        bar.setSpanType(2);
        bar.setOverhang(3);
        bar.setDatum_LOH(300);
        bar.setDatum_2t3(3500);
        bar.setDatum_3t4(3000);
        bar.setDatum_ROH(400);
        open(1);
    }
    // The buffer gets the new value before the click is sent, since the handler works from the
    // buffer and is given only the index. For an index without a case the click is sent with the
    // buffer as it is.
    void choose(qint16 index, qint16 value) {
        switch (index) {
        case 2:
            entry->setBuffer_SpanType(value);
            break;
        case 3:
            entry->setBuffer_Overhang(value);
            break;
        case 5:
            entry->setBuffer_RestraintPos(value);
            break;
        case 7:
            entry->setBuffer_Restraints(value);
            break;
        default:
            break;
        }
        entry->cboArray_Click(index);
    }
};

// Loading sets the enabled boxes by the same rules as a user's choice, but it must neither clear a
// length nor count as a change.
TEST_F(SecEntryEvents, ALoadedBarKeepsItsLengthsAndItsBoxesFollowItsSpans) {
    EXPECT_EQ(entry->Buffer_Datum_3t4(), 3000);
    EXPECT_EQ(entry->Buffer_Datum_LOH(), 300);
    for (auto part :
         {SecEntry::enDatum_LOH, SecEntry::enDatum_2t3, SecEntry::enDatum_3t4, SecEntry::enDatum_ROH})
        EXPECT_TRUE(entry->Enabled(part));
    EXPECT_FALSE(entry->Buffer_Dirty());
}

// A length that goes out of use is set to 0 as well as greyed. Otherwise it would still count
// towards the overall length, which takes in lengths not in use.
TEST_F(SecEntryEvents, SpanTypeAndOverhangClearAndGreyTheLengthsTheyDoNotUse) {
    choose(2, 0); // single span
    EXPECT_EQ(entry->Buffer_Datum_2t3(), 0);
    EXPECT_EQ(entry->Buffer_Datum_3t4(), 0);
    EXPECT_FALSE(entry->Enabled(SecEntry::enDatum_2t3));
    EXPECT_FALSE(entry->Enabled(SecEntry::enDatum_3t4));
    // Span 1-2 belongs to every span type, so no choice of span clears it.
    EXPECT_EQ(entry->Buffer_Datum_1t2(), 4000);
    EXPECT_TRUE(entry->Buffer_Dirty());
    EXPECT_TRUE(entry->AcceptEnabled());

    choose(2, 2); // triple span again: boxes back, at 0
    EXPECT_TRUE(entry->Enabled(SecEntry::enDatum_2t3));
    EXPECT_TRUE(entry->Enabled(SecEntry::enDatum_3t4));
    // The cleared length does not come back with its box; the 3500 of the loaded bar is gone from
    // the buffer.
    EXPECT_EQ(entry->Buffer_Datum_2t3(), 0);

    entry->setBuffer_Datum_2t3(1000);
    entry->setBuffer_Datum_3t4(1000);
    choose(2, 1); // double span keeps 2-3
    EXPECT_EQ(entry->Buffer_Datum_2t3(), 1000);
    EXPECT_EQ(entry->Buffer_Datum_3t4(), 0);
    EXPECT_TRUE(entry->Enabled(SecEntry::enDatum_2t3));
    EXPECT_FALSE(entry->Enabled(SecEntry::enDatum_3t4));

    struct Case {
        qint16 overhang;
        bool left, right;
    };
    // The codes work as two flags: 1 is left, 2 is right, 3 is both and 0 is none.
    for (const Case c :
         {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}, Case{3, true, true}}) {
        SCOPED_TRACE(c.overhang);
        // Both lengths are filled again for each case, because the case before has set at least
        // one of them to 0, which would look the same as clearing it now.
        entry->setBuffer_Datum_LOH(300);
        entry->setBuffer_Datum_ROH(400);
        choose(3, c.overhang);
        EXPECT_EQ(entry->Buffer_Datum_LOH(), c.left ? 300 : 0);
        EXPECT_EQ(entry->Buffer_Datum_ROH(), c.right ? 400 : 0);
        EXPECT_EQ(entry->Enabled(SecEntry::enDatum_LOH), c.left);
        EXPECT_EQ(entry->Enabled(SecEntry::enDatum_ROH), c.right);
    }
}

TEST_F(SecEntryEvents, DatumTabsInUseFollowSpanTypeAndOverhang) {
    choose(2, 0);
    choose(3, 3);
    // Tab 0 is the whole bar, 1 and 5 are the overhangs and 2 to 4 the spans. A single span with
    // both overhangs therefore leaves out 3 and 4.
    for (qint16 tab = 0; tab < 6; ++tab)
        EXPECT_EQ(entry->DatumUsed(tab), tab == 0 || tab == 1 || tab == 2 || tab == 5) << tab;
}

// A restraint choice other than 0 needs a position, so a missing one becomes 0, the first in the
// list. Choice 0 puts the position back to -1, which stands for none, and greys its box.
TEST_F(SecEntryEvents, RestraintChoicesSetAndClearThePosition) {
    choose(7, 1);
    EXPECT_EQ(entry->Buffer_RestraintPos(), 0);
    EXPECT_TRUE(entry->Enabled(SecEntry::enRestraintPos));
    choose(5, 2);
    choose(7, 0);
    EXPECT_EQ(entry->Buffer_RestraintPos(), -1);
    EXPECT_FALSE(entry->Enabled(SecEntry::enRestraintPos));
    // The position is set while restraints are off, so the next choice finds one that is not -1
    // and has no reason to replace it.
    choose(5, 2);
    choose(7, 3); // a position chosen before is kept
    EXPECT_EQ(entry->Buffer_RestraintPos(), 2);
}

// The rule has to hold from both sides, whether the section changes under a chosen tie or the tie
// is chosen on a deep section. Either way the user gets one box and the restraints fall back to 0.
TEST_F(SecEntryEvents, GrapnelTiesAreRefusedForTheDeepSections) {
    choose(7, 4);
    EXPECT_EQ(entry->Buffer_Restraints(), 4);
    // 175 is not among the refused depths, so the tie stays and nothing is shown.
    entry->setBuffer_SecRef(QStringLiteral("Z175/16"));
    entry->cboArray_Click(4);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(entry->Buffer_Restraints(), 4);

    // The depth is the number in front of the slash, here 235, the first of the refused ones.
    entry->setBuffer_SecRef(QStringLiteral("Z235/20"));
    entry->cboArray_Click(4);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().at(0).text,
              "Grapnel ties are not available for sections depths of 235, 265, 300 or 350");
    EXPECT_EQ(prompts.messages().at(0).title, "Warning");
    EXPECT_EQ(prompts.messages().at(0).buttons, vb::vbOKOnly | vb::vbCritical);
    EXPECT_EQ(entry->Buffer_Restraints(), 0);

    // Choosing the tie on a deep section is refused the same way.
    prompts.clear();
    choose(7, 4);
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(entry->Buffer_Restraints(), 0);
}

// After the refill the reference is kept if the new list holds it, replaced by the first entry if
// not, and emptied when the range has no sections.
TEST_F(SecEntryEvents, ARangeRefillsItsSectionsKeepingTheReferenceItHas) {
    entry->setBuffer_SecRange(QStringLiteral("Rail"));
    entry->cboSecRange_Click();
    EXPECT_EQ(entry->ListItems(SecEntry::lstSecRef), (QStringList{"C145/16"}));
    // The loaded Z145/16 is not a Rail section, so the first of the list takes its place.
    EXPECT_EQ(entry->Buffer_SecRef(), "C145/16");
    // Set before the range changes back, so that keeping it can be told from falling back on
    // Z145/16, the first Zed section.
    entry->setBuffer_SecRef(QStringLiteral("Z175/16"));
    entry->setBuffer_SecRange(QStringLiteral("Zed"));
    entry->cboSecRange_Click();
    EXPECT_EQ(entry->ListItems(SecEntry::lstSecRef), (QStringList{"Z145/16", "Z175/16", "Z235/20"}));
    EXPECT_EQ(entry->Buffer_SecRef(), "Z175/16");
    entry->setBuffer_SecRange(QStringLiteral("Nowhere"));
    entry->cboSecRange_Click();
    EXPECT_TRUE(entry->ListItems(SecEntry::lstSecRef).isEmpty());
    EXPECT_EQ(entry->Buffer_SecRef(), "");
}

// The list has to follow the range of the bar being loaded. With the list of the bar before,
// C145/16 would not be found among the Zed sections.
TEST_F(SecEntryEvents, LoadingABarFillsTheSectionListOfItsRange) {
    clsTVSection& rail = addBar(QStringLiteral("B2"));
    rail.setSecRange(QStringLiteral("Rail"));
    rail.setSecRef(QStringLiteral("C145/16"));
    entry->cboMark_Click(QStringLiteral("B2"));
    EXPECT_EQ(entry->Buffer_SecRef(), "C145/16");
    EXPECT_EQ(entry->ListItems(SecEntry::lstSecRef), (QStringList{"C145/16"}));
    entry->cboMark_Click(QStringLiteral("B1"));
    EXPECT_EQ(entry->Buffer_SecRef(), "Z145/16");
    EXPECT_EQ(entry->ListItems(SecEntry::lstSecRef), (QStringList{"Z145/16", "Z175/16", "Z235/20"}));
    // Refilling the list while loading must not mark the bar as edited, or leaving it would ask a
    // needless question.
    EXPECT_FALSE(entry->Buffer_Dirty());
}

TEST_F(SecEntryEvents, TheRevisionBoxTakesCapitalsAndIsNoChangeOfTheMark) {
    // The key is passed by reference: a handler that refuses it sets it to 0, so the small letter
    // is dropped and not turned into a capital.
    qint16 key = 'b';
    entry->txtArray_KeyPress(7, key);
    EXPECT_EQ(key, 0);
    key = 'B';
    entry->txtArray_KeyPress(7, key);
    EXPECT_EQ(key, 'B');
    // 8 is the backspace, which has to get through or the box could not be corrected.
    key = 8;
    entry->txtArray_KeyPress(7, key);
    EXPECT_EQ(key, 8);
    entry->setBuffer_RevCode(QStringLiteral("B"));
    entry->txtArray_Change(7);
    EXPECT_FALSE(entry->Buffer_Dirty());
    EXPECT_FALSE(entry->AcceptEnabled());
}

// The quantity box does not keep the focus when the project has phases. The second argument picks
// the neighbour that gets it: false gives txtArray_7, true gives cboArray_1.
TEST_F(SecEntryEvents, InAPhasedProjectTheQuantityBoxPassesTheFocusOnAndOpensThePhases) {
    torvanetest::addPhases({"P1"});
    QSignalSpy focus(entry.get(), &SecEntry::focusRequested);
    entry->txtArray_GotFocus(6, false);
    entry->txtArray_GotFocus(6, true);
    ASSERT_EQ(focus.size(), 2);
    EXPECT_EQ(focus.at(0).at(0).value<SecEntry::Control>(), SecEntry::txtArray_7);
    EXPECT_EQ(focus.at(1).at(0).value<SecEntry::Control>(), SecEntry::cboArray_1);
}

TEST_F(SecEntryEvents, AnErrorInAnEventIsReportedAndTheWindowGoesOn) {
    // A bar that the project has lost mid-command: the error ends the command, not the program.
    window.copyMark = [] { throw std::runtime_error("the copy dialog failed"); };
    entry->cmdArray_Click(4);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().at(0).title, "Torvane Entry");
    EXPECT_EQ(prompts.messages().at(0).text, "The command could not be completed.\r\rthe copy dialog failed");
    // Memory refused reads as such, not as the library's "std::bad_alloc".
    prompts.clear();
    // bad_alloc is itself a std::exception, so it has to be told apart before the general case
    // puts the library's own text in the box.
    window.copyMark = [] { throw std::bad_alloc(); };
    entry->cmdArray_Click(4);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().at(0).text, "The command could not be completed.\r\rOut of memory");
    // The window still works.
    prompts.clear();
    typeQty(5);
    // Command 1 accepts the mark. The 5 reaching the bar shows that neither error left the core
    // blocked or half way through a command.
    entry->cmdArray_Click(1);
    EXPECT_EQ(bars().Item(1).Qty(), 5);
}

class SecEntryTabs : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        addBar(QStringLiteral("B1"));
        addBar(QStringLiteral("B2"));
    }
};

TEST_F(SecEntryTabs, OpeningOnDetailsShowsTheFirstBarAndStoresTheTab) {
    // Built before the window opens, so that the tab signal of the opening itself is counted;
    // there has to be exactly one.
    QSignalSpy tabs(entry.get(), &SecEntry::tabChanged);
    open(1);
    EXPECT_EQ(entry->ChosenTab(), 1);
    EXPECT_EQ(TorvaneOptions::ChosenTab(*options), 1);
    EXPECT_EQ(entry->Buffer_Mark(), "B1");
    EXPECT_FALSE(entry->Buffer_New());
    EXPECT_TRUE(entry->Enabled(SecEntry::enDelete));
    EXPECT_EQ(tabs.size(), 1);
    // The first argument is the tab, the second the tab now chosen: the one that is not shown
    // carries the key that leads to it.
    EXPECT_EQ(EntryCore::TabCaption(1, 1), "Details");
    EXPECT_EQ(EntryCore::TabCaption(2, 1), "Selected (F3)");
}

// Goes through three ways out of the question on one edited mark: Cancel, Yes with a mark that
// fails its checks, and Yes with a valid one. The bar in the list changes only in the last.
TEST_F(SecEntryTabs, LeavingAnEditedMarkAsksAndARefusalPutsTheTabBack) {
    open(1);
    typeQty(5);
    QSignalSpy tabs(entry.get(), &SecEntry::tabChanged);

    prompts.answer(vb::vbCancel);
    entry->tabArray_Click(2);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().at(0).title, "Moving to display all selected marks");
    EXPECT_EQ(prompts.messages().at(0).text, "Do you want to accept the changes you've made to this mark?");
    // The view has already moved its tab when the core refuses, so the core sends tabChanged with
    // the old tab to bring it back.
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_EQ(tabs.at(0).at(0).toInt(), 1);
    EXPECT_EQ(entry->ChosenTab(), 1);
    EXPECT_EQ(entry->Buffer_Qty(), 5);

    // Yes with a mark that fails its checks stays on Details.
    entry->setBuffer_Datum_1t2(50);
    prompts.clear();
    prompts.answer(vb::vbYes);
    entry->tabArray_Click(2);
    EXPECT_EQ(entry->ChosenTab(), 1);
    EXPECT_EQ(tabs.last().at(0).toInt(), 1);
    // The buffer holds 5 while the bar still has its 2, since a failed acceptance must not write
    // any part of the mark.
    EXPECT_EQ(bars().Item(1).Qty(), 2);

    // Yes with a valid mark accepts it and shows Selected.
    entry->setBuffer_Datum_1t2(4000);
    prompts.clear();
    prompts.answer(vb::vbYes);
    entry->tabArray_Click(2);
    EXPECT_EQ(entry->ChosenTab(), 2);
    EXPECT_EQ(TorvaneOptions::ChosenTab(*options), 2);
    EXPECT_EQ(bars().Item(1).Qty(), 5);
    EXPECT_FALSE(entry->AcceptEnabled());
    EXPECT_TRUE(entry->NewEnabled());
}

// A new mark gets a question of its own wording. After No the switch goes on and the list still
// holds two bars, so B7 was not added.
TEST_F(SecEntryTabs, NoDropsTheEditsOfANewMark) {
    open(1);
    entry->cmdArray_Click(0);
    typeNewMark(QStringLiteral("B7"));
    prompts.answer(vb::vbNo);
    entry->tabArray_Click(2);
    EXPECT_EQ(prompts.messages().at(0).text, "Do you want to accept this mark?");
    EXPECT_EQ(entry->ChosenTab(), 2);
    EXPECT_EQ(bars().Count(), 2);
}

TEST_F(SecEntryTabs, LeavingSelectedWithARowThatFailsItsChecksStaysOnSelected) {
    open(2);
    entry->setSelSections_CurrentIndex(1);
    // The core asks the window whether the grid row has changes to check; the quantity of 0 is
    // what then fails.
    window.rowDirty[EntryWindow::grdSelected] = true;
    entry->setBuffer_Qty(0);
    entry->tabArray_Click(1);
    EXPECT_EQ(entry->ChosenTab(), 2);
    EXPECT_EQ(prompts.messages().size(), 1);

    // A hole grid that keeps the focus refuses too.
    prompts.clear();
    window.rowDirty[EntryWindow::grdSelected] = false;
    window.gridFocus[EntryWindow::grdHoles] = true;
    // The grid has the focus and will not release it, as with a cell editor that refuses its text,
    // so the switch is given up.
    window.gridGivesUp[EntryWindow::grdHoles] = false;
    entry->tabArray_Click(1);
    EXPECT_EQ(entry->ChosenTab(), 2);

    // The quantity of 0 has not been put right, but the row no longer counts as changed, so the
    // grid's consent is enough to leave.
    window.gridGivesUp[EntryWindow::grdHoles] = true;
    entry->tabArray_Click(1);
    EXPECT_EQ(entry->ChosenTab(), 1);
}

TEST_F(SecEntryTabs, TheChosenTabIsKeptByTheCoreNotReadFromTheFileEachTime) {
    open(2);
    // Another writer changes the file; the window keeps showing what it shows.
    TorvaneOptions::setChosenTab(*options, 1);
    EXPECT_EQ(entry->ChosenTab(), 2);
    EXPECT_TRUE(entry->SelectedTabChosen());
    // A switch writes it through.
    entry->tabArray_Click(1);
    EXPECT_EQ(TorvaneOptions::ChosenTab(*options), 1);
}

// A key that ran a command comes back as 0, so the window does not handle it again. F4 runs none
// here and comes back as it was.
TEST_F(SecEntryTabs, FunctionKeysRunTheirCommands) {
    open(1);
    int key = Qt::Key_F7;
    entry->Form_KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(entry->Buffer_New());
    key = Qt::Key_F3;
    entry->Form_KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(entry->ChosenTab(), 2);
    key = Qt::Key_F4;
    entry->Form_KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(key, Qt::Key_F4);
}

// True means that the window may close. An untouched mark closes without a question, Cancel keeps
// the window open, and Yes writes the mark to its bar first.
TEST_F(SecEntryTabs, ClosingAsksAboutAnEditedMark) {
    open(1);
    EXPECT_TRUE(entry->QueryUnload());
    typeQty(5);
    prompts.answer(vb::vbCancel);
    EXPECT_FALSE(entry->QueryUnload());
    EXPECT_EQ(prompts.messages().at(0).title, "Exit Torvane Entry");
    prompts.clear();
    prompts.answer(vb::vbYes);
    EXPECT_TRUE(entry->QueryUnload());
    EXPECT_EQ(bars().Item(1).Qty(), 5);
}

} // namespace

namespace {

// The shown segment must be one the bar has, so dropping span 3-4 while it is shown falls back to
// 0, the whole bar.
TEST_F(SecEntryEvents, TheShownSegmentGivesWayToTheWholeBarWhenItIsNoLongerInUse) {
    entry->picDatumTab_Click(4);
    EXPECT_EQ(entry->DisplayDatum(), 4);
    choose(2, 1); // no span 3-4 any more
    EXPECT_EQ(entry->DisplayDatum(), 0);
    // Alt+O with both overhangs: the left one, then from a span the right one.
    int key = Qt::Key_O;
    entry->Form_KeyDown(key, Qt::AltModifier);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(entry->DisplayDatum(), 1);
    entry->picDatumTab_Click(2);
    // The handler has set the key to 0, so it has to be filled again before the second press.
    key = Qt::Key_O;
    entry->Form_KeyDown(key, Qt::AltModifier);
    EXPECT_EQ(entry->DisplayDatum(), 5);
}

} // namespace
