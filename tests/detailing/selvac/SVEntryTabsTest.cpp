// The Selvac entry core's tab switch, its keys and the check before it closes.
#include "detailing/entry/EntryWindows.h"
#include "detailing/project/clsPhase.h"
#include "detailing/project/clsPhaseQty.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SelvacProject.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "SVEntrySession.h"

#include <QSignalSpy>

using namespace sventry;

namespace {
// Shared by leaving the Details tab and by closing; each expectation puts its own title and " | "
// in front.
const char* const changesQuestion = "Do you want to accept the changes you've made to this mark?";
} // namespace

// Starts with B1 and B2 in the project, each of quantity 2, and the core not yet opened on a tab.
// A test calls open() itself, after any further bars it needs.
class SVEntryTabs : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        addBar("B1");
        addBar("B2");
    }
    // A fresh project of the two marks, and a fresh window core.
    void fresh() {
        // The new core knows no window, so it is attached again. The window itself outlives the
        // old core, so its recorded calls are emptied by hand; gridFocus, gridGivesUp and rowDirty
        // keep what a test has set.
        newProject(false);
        makeEntry(false);
        entry->setWindow(&window);
        window.calls.clear();
        addBar("B1");
        addBar("B2");
    }
    // The mark in the buffer, edited.
    void edit(qint16 qty) { typeQty(qty); }
    // Form_KeyDown changes the code it is given: 0 when it has used the key, unchanged when the
    // key passes on. Returning the local copy lets a test check both outcomes in one expression.
    int key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        e().Form_KeyDown(code, modifiers);
        return code;
    }
};

TEST_F(SVEntryTabs, OpeningLoadsTheFirstMarkOnEitherTab) {
    open(1);
    EXPECT_EQ(SelvacOptions::ChosenTab(*options), 1);
    EXPECT_EQ(e().Buffer_SVSection().ID(), bars().Item(1).ID());
    EXPECT_TRUE(e().Enabled(SVEntry::enDelete));
    EXPECT_EQ(SVEntry::TabCaption(1, 1), "Details");
    EXPECT_EQ(SVEntry::TabCaption(2, 1), "Selected (F3)");

    // A second core on the same two bars. makeEntry puts the chosen tab back to 1, so the 2
    // expected below can come only from this opening.
    makeEntry(false);
    entry->setWindow(&window);
    open(2);
    EXPECT_EQ(SelvacOptions::ChosenTab(*options), 2);
    EXPECT_EQ(e().Buffer_SVSection().ID(), bars().Item(1).ID());
    EXPECT_FALSE(e().AcceptEnabled());
    EXPECT_TRUE(e().NewEnabled());
}

TEST_F(SVEntryTabs, LeavingTheDetailsTabAsksOnlyForAnEditedMark) {
    struct Case {
        const char* name;
        int answer; // 0: the mark is clean, nothing asked
        bool valid;
        qint32 tabAfter;
        qint16 storedQty;
    };
    // The stored quantity starts at 2 and the edit types 6. Only an accepted Yes stores the 6; No
    // moves on with 2, while Cancel and a refused Yes stay on tab 1 with 2.
    const Case cases[] = {
        {"clean", 0, true, 2, 2},
        {"yes", vb::vbYes, true, 2, 6},
        {"yes but refused", vb::vbYes, false, 1, 2},
        {"no", vb::vbNo, true, 2, 2},
        {"cancel", vb::vbCancel, true, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        open(1);
        if (c.answer) {
            edit(6);
            // An empty mark makes the check refuse the buffer, so the Yes queued below cannot
            // store it.
            if (!c.valid) e().setBuffer_Mark("");
            prompts.answer(c.answer);
        }
        // Created after open(), so the count of one covers this click alone. The signal is
        // expected even when the tab does not change.
        QSignalSpy tabs(&e(), &SVEntry::tabChanged);
        e().tabArray_Click(2);
        EXPECT_EQ(SelvacOptions::ChosenTab(*options), c.tabAfter);
        ASSERT_EQ(tabs.count(), 1);
        EXPECT_EQ(tabs.at(0).at(0).toInt(), c.tabAfter); // a refusal puts the strip back
        EXPECT_EQ(bars().Item(1).Qty(), c.storedQty);
        if (c.answer) {
            // Only the first message is compared, which leaves room for a refused Yes to show more
            // after the question. The ASSERT keeps first() off an empty list.
            ASSERT_FALSE(shown().isEmpty());
            EXPECT_EQ(shown().first(),
                      QStringLiteral("Moving to display all selected marks | ") + changesQuestion);
        } else {
            EXPECT_TRUE(shown().isEmpty());
        }
        if (c.tabAfter == 2) {
            // The grid's row of the mark is current, its mark in the buffer; with
            // the edits dropped, the grid's first row and its mark.
            EXPECT_EQ(e().SelSections_CurrentIndex(), 1);
            EXPECT_EQ(e().Buffer_SVSection().ID(), bars().Item(1).ID());
            EXPECT_FALSE(e().AcceptEnabled());
            EXPECT_TRUE(e().NewEnabled());
        } else {
            // Staying must not cost the user the edits: after a Cancel or a refused Yes the typed
            // 6 is still in the buffer and still counts as unsaved.
            EXPECT_TRUE(e().Buffer_Dirty());
            EXPECT_EQ(e().Buffer_Qty(), 6);
        }
    }
}

TEST_F(SVEntryTabs, NoDropsTheEditsAndTakesTheGridsCurrentRow) {
    open(1);
    // The grid stands on row 2 while the buffer holds bar 1. Once the edits are dropped the buffer
    // follows the grid, so bar 2 is loaded and bar 1 keeps its stored 2.
    e().setSelSections_CurrentIndex(2);
    edit(6);
    prompts.answer(vb::vbNo);
    e().tabArray_Click(2);
    EXPECT_EQ(bars().Item(1).Qty(), 2);
    EXPECT_EQ(e().Buffer_SVSection().ID(), bars().Item(2).ID());
    EXPECT_FALSE(e().Buffer_Dirty());
}

TEST_F(SVEntryTabs, LeavingTheSelectedTabCommitsTheGridsOrStays) {
    open(2);
    e().setSelSections_CurrentIndex(2);
    // The hole goes into the buffer's own list. Bar 2 in the project has none until the tab is
    // left successfully, which is how the counts of 0 and then 1 below tell a commit from a
    // refusal.
    e().Buffer_SVHoles().Add(clsSVHoles::NewHole{
        .Datum = 1, .LeftOrRight = 1, .Dimension = 500, .DimA = 50, .HQFCode = QStringLiteral("14")});

    // A hole row the grid refuses keeps the Selected tab.
    window.gridFocus[EntryWindow::grdHoles] = true;
    window.gridGivesUp[EntryWindow::grdHoles] = false;
    QSignalSpy tabs(&e(), &SVEntry::tabChanged);
    e().tabArray_Click(1);
    EXPECT_EQ(SelvacOptions::ChosenTab(*options), 2);
    EXPECT_EQ(tabs.last().at(0).toInt(), 2);
    EXPECT_EQ(bars().Item(2).Holes().Count(), 0);

    // A changed row not in focus is checked as a whole mark.
    window.gridGivesUp[EntryWindow::grdHoles] = true;
    // The refusing hole grid now gives up, so the empty mark is the one thing left to hold the
    // tab.
    window.rowDirty[EntryWindow::grdSelected] = true;
    e().setBuffer_Mark("");
    e().tabArray_Click(1);
    EXPECT_EQ(SelvacOptions::ChosenTab(*options), 2);
    // open() cleared the prompts, so this one message covers both refused clicks: the hole grid's
    // refusal added none, and the empty mark added one.
    EXPECT_EQ(prompts.messages().size(), 1);

    // Given up: the holes go to the row's mark and its clone is edited.
    e().setBuffer_Mark("B2");
    e().tabArray_Click(1);
    EXPECT_EQ(SelvacOptions::ChosenTab(*options), 1);
    EXPECT_EQ(bars().Item(2).Holes().Count(), 1);
    EXPECT_EQ(e().Buffer_SVSection().ID(), bars().Item(2).ID());
    EXPECT_FALSE(e().Buffer_New());
}

TEST_F(SVEntryTabs, WithNoMarksTheDetailsTabHoldsANewMark) {
    // Replaces the project that SetUp filled with B1 and B2 by an empty one; the core is then
    // rebuilt and opened on no marks.
    newProject(false);
    makeEntry(false);
    entry->setWindow(&window);
    open(1);
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_FALSE(e().Enabled(SVEntry::enDelete));
    EXPECT_TRUE(e().Enabled(SVEntry::enAddHole));
    // Clean: no question on leaving.
    e().tabArray_Click(2);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(SelvacOptions::ChosenTab(*options), 2);
}

TEST_F(SVEntryTabs, ClosingAsksOnTheDetailsTabOnly) {
    struct Case {
        const char* name;
        qint32 tab;
        int answer; // 0: nothing asked
        bool closes;
        qint16 storedQty;
    };
    // The edit types 6 over a stored 2. Yes stores it and closes, No closes with 2, and Cancel
    // keeps the window open. On the Selected tab the window closes unasked and the 6 is not
    // stored.
    const Case cases[] = {
        {"details yes", 1, vb::vbYes, true, 6},
        {"details no", 1, vb::vbNo, true, 2},
        {"details cancel", 1, vb::vbCancel, false, 2},
        {"selected", 2, 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        open(1);
        edit(6);
        // chooseTab writes just the option and bypasses tabArray_Click, so the edit survives
        // behind the Selected tab without the question a real tab change would ask.
        if (c.tab == 2) chooseTab(2); // a dirty buffer behind the Selected tab
        if (c.answer) prompts.answer(c.answer);
        EXPECT_EQ(e().QueryUnload(), c.closes);
        EXPECT_EQ(bars().Item(1).Qty(), c.storedQty);
        if (c.answer) {
            EXPECT_EQ(shown(), QStringList{QStringLiteral("Exit Selvac Entry | ") + changesQuestion});
            EXPECT_TRUE(window.calls.contains("Activate"));
        } else {
            EXPECT_TRUE(shown().isEmpty());
        }
    }
}

TEST_F(SVEntryTabs, ClosingWithARefusedGridRowStaysOpenWithoutAQuestion) {
    open(1);
    edit(6);
    window.gridGivesUp[EntryWindow::grdSelected] = false;
    // The edited mark would bring up the question, but a grid that will not give up its row ends
    // the close before that. Hence there is no message, and no "Activate" in the calls below.
    EXPECT_FALSE(e().QueryUnload());
    EXPECT_TRUE(shown().isEmpty());
    // Both grids are asked, whatever the first answered.
    EXPECT_EQ(window.calls, (QStringList{"Grid_LostFocus 0", "Grid_LostFocus 1"}));
}

TEST_F(SVEntryTabs, FunctionKeysRunTheirCommandsOnThisWindow) {
    open(1);
    // Another window's core stays as it was.
    SVEntry other(*options);
    QSignalSpy otherButtons(&other, &SVEntry::buttonsChanged);

    EXPECT_EQ(key(Qt::Key_F7), 0);
    EXPECT_TRUE(e().Buffer_New());
    // Fills in the new mark so that F8 can store it, which takes the project from 2 bars to 3.
    e().setBuffer_Mark("B9");
    e().cboArray_Change(1);
    e().setBuffer_Qty(1);
    e().setBuffer_Datum_1t2(4000);
    EXPECT_EQ(key(Qt::Key_F8), 0);
    EXPECT_EQ(bars().Count(), 3);
    EXPECT_EQ(key(Qt::Key_F11), 0);
    EXPECT_EQ(e().Buffer_SVHoles().Count(), 1);
    EXPECT_EQ(key(Qt::Key_F12), 0);
    EXPECT_EQ(e().Buffer_SVHoles().Count(), 0);
    // Deleting asks first, so the answer has to be queued before F9 is sent. The count falls from
    // 3 back to 2.
    prompts.answer(vb::vbYes);
    EXPECT_EQ(key(Qt::Key_F9), 0);
    EXPECT_EQ(bars().Count(), 2);
    EXPECT_TRUE(otherButtons.isEmpty());

    QSignalSpy focus(&e(), &SVEntry::focusRequested);
    QSignalSpy grids(&e(), &SVEntry::gridFocusRequested);
    // The target of F5 depends on the tab: a control on Details here, the grid of marks on
    // Selected further down. F3 switches between the two tabs, going to 2 and then back to 1.
    EXPECT_EQ(key(Qt::Key_F5), 0);
    EXPECT_EQ(focus.last().at(0).value<SVEntry::Control>(), SVEntry::cboArray_1);
    EXPECT_EQ(key(Qt::Key_F6), 0);
    EXPECT_EQ(grids.last().at(0).value<SVEntry::GridFocus>(), SVEntry::focusHoleGroups);
    EXPECT_EQ(key(Qt::Key_F3), 0);
    EXPECT_EQ(SelvacOptions::ChosenTab(*options), 2);
    EXPECT_EQ(key(Qt::Key_F5), 0);
    EXPECT_EQ(grids.last().at(0).value<SVEntry::GridFocus>(), SVEntry::focusSelSections);
    EXPECT_EQ(key(Qt::Key_F3), 0);
    EXPECT_EQ(SelvacOptions::ChosenTab(*options), 1);

    // Keys the window does not handle pass on.
    EXPECT_EQ(key(Qt::Key_F4), int(Qt::Key_F4));
    EXPECT_EQ(key(Qt::Key_F10), int(Qt::Key_F10));
    EXPECT_EQ(key(Qt::Key_A), int(Qt::Key_A));
}

TEST_F(SVEntryTabs, AltKeysShowTheDatumTabsInUse) {
    addTriple("B3");
    open(1);
    e().cboMark_Click("B3");
    // The Alt+O steps below need both overhangs, so the test stops here if B3 was not loaded with
    // them.
    ASSERT_EQ(e().Buffer_Overhang(), 3);
    // Alt with a digit shows the datum one above it: Alt+2 gives 3, and Alt+1 gives 2 further
    // down. Datum 1 is the left overhang, and 5 the right one.
    EXPECT_EQ(key(Qt::Key_2, Qt::AltModifier), 0);
    EXPECT_EQ(e().DisplayDatum(), 3);
    // Both overhangs: Alt+O goes to the right one from a span, then between the two.
    EXPECT_EQ(key(Qt::Key_O, Qt::AltModifier), 0);
    EXPECT_EQ(e().DisplayDatum(), 5);
    EXPECT_EQ(key(Qt::Key_O, Qt::AltModifier), 0);
    EXPECT_EQ(e().DisplayDatum(), 1);
    EXPECT_EQ(key(Qt::Key_L, Qt::AltModifier), 0);
    EXPECT_EQ(e().DisplayDatum(), 0);

    // A single span without overhangs: Alt+O and Alt+3 reach the focused control.
    e().cboMark_Click("B1");
    EXPECT_EQ(key(Qt::Key_O, Qt::AltModifier), int(Qt::Key_O));
    EXPECT_EQ(key(Qt::Key_3, Qt::AltModifier), int(Qt::Key_3));
    EXPECT_EQ(key(Qt::Key_1, Qt::AltModifier), 0);
    EXPECT_EQ(e().DisplayDatum(), 2);
    EXPECT_EQ(key(Qt::Key_O), int(Qt::Key_O));
}

TEST_F(SVEntryTabs, TheProjectReachesTheMarkInHandWhileTheWindowShows) {
    newProject(true);
    makeEntry(false);
    entry->setWindow(&window);
    open(1);
    EXPECT_TRUE(e().Enabled(SVEntry::enPhaseQtys));
    // The buffer gets rows of 3 and 4 for the two phases. Losing P2 therefore has to bring its
    // quantity down to 3.
    clsPhaseQtys rows;
    rows.Add({.PhaseRef = QStringLiteral("P1"), .Qty = 3});
    rows.Add({.PhaseRef = QStringLiteral("P2"), .Qty = 4});
    e().setBuffer_PhaseQtys(std::move(rows));

    // install returns the windows that were in place, and they are put back at the end. The core
    // hears of project changes only while it is registered as shown for its family.
    DetailingWindows* before = DetailingWindows::install(&EntryWindows::instance());
    EntryWindows::instance().setShown(SelvacProject::FamilyIndex, entry.get());
    // P2 deleted: the buffered mark loses its row and shows the new total.
    clsPhases phases;
    // P1 keeps its ID in the new list, so it counts as the same phase and its row of 3 survives.
    phases.Add({.ID = OpenProject::Phases().Item(1).ID(), .Ref = QStringLiteral("P1")});
    OpenProject::setPhases(std::move(phases));
    EXPECT_EQ(e().Buffer_PhaseQtys().Count(), 1);
    EXPECT_EQ(e().Buffer_Qty(), 3);
    EXPECT_TRUE(e().Buffer_Dirty());

    OpenProject::setIsPhased(false);
    EXPECT_FALSE(e().Enabled(SVEntry::enPhaseQtys));

    // A hidden window is asked nothing.
    EntryWindows::instance().setShown(SelvacProject::FamilyIndex, nullptr);
    // The button was switched off while the project was unphased. It stays off here because the
    // change no longer reaches the core.
    OpenProject::setIsPhased(true);
    EXPECT_FALSE(e().Enabled(SVEntry::enPhaseQtys));

    // A core that goes is forgotten.
    EntryWindows::instance().setShown(SelvacProject::FamilyIndex, entry.get());
    // The core must take itself out of the registry when destroyed, or the registry would keep a
    // dangling pointer. From here on e() may not be used.
    entry.reset();
    EXPECT_EQ(EntryWindows::instance().Shown(SelvacProject::FamilyIndex), nullptr);
    EXPECT_EQ(EntryWindows::instance().BufferedMark(SelvacProject::FamilyIndex), nullptr);
    DetailingWindows::install(before);
}

TEST_F(SVEntryTabs, EveryNewMarkHasAZeroRowForEachPhase) {
    // Without the rows the quantity dialog of a phased project lists nothing,
    // and the new mark's quantity cannot be entered.
    const auto rows = [this] {
        // Reads the buffer afresh on each call, so the same lambda serves the opened mark and the
        // one made by New. A row prints as "P1=0", in buffer order.
        QStringList refs;
        for (const clsPhaseQty& row : e().Buffer_PhaseQtys())
            refs << row.PhaseRef() + "=" + QString::number(row.Qty());
        return refs;
    };
    const QStringList zeroRows{"P1=0", "P2=0"};
    newProject(true);
    makeEntry(false);
    entry->setWindow(&window);
    open(1);
    EXPECT_EQ(rows(), zeroRows) << "opened on no marks";

    addBar("B1");
    // Puts a stored mark in hand with the new flag off. New then has to build the zero rows itself
    // and cannot pass on the new mark left from opening.
    e().setBuffer_SVSection(bars().Item(1).Clone());
    e().setBuffer_New(false);
    e().cmdArray_Click(0);
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_EQ(rows(), zeroRows) << "New";
}
