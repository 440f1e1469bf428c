// What every entry core does alike, tested once over all of them: closing
// with and without edits, the function keys, the tabs and the question asked
// on leaving an edited mark for the Selected tab; and what the cores with a
// hole grid do alike. A new family's core joins by adding its session to the
// lists and saying how it stores a mark and keeps its chosen tab.
#include "../accessory/AccEntrySession.h"
#include "../eavesbeam/EBEntrySession.h"
#include "../selvac/SVEntrySession.h"
#include "../torvane/SecEntrySession.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"

#include <gtest/gtest.h>
#include <QString>
#include <type_traits>

namespace {

// The four members declared without a body here are specialised for each session below; a session
// added to a suite without them compiles but does not link. openOn has a body, so only a session
// whose open takes more than a tab replaces it. The tests reach all of it through this->, since
// the base depends on the type parameter.
template <class Session> class EntryCoresShared : public Session {
protected:
    // A stored mark of quantity 2 that the Details tab opens on.
    void addMark();
    // Read from the stored item, not from the entry's buffer, so a typed quantity shows up here
    // only after it has been accepted.
    qint16 storedQty();
    static QString exitTitle();
    // The tab the options file keeps for the window.
    qint32 keptTab();
    // The window opens on the tab.
    void openOn(qint32 tab) { this->open(tab); }

    // The key after the window's key handler, 0 when it took it.
    int key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The handler takes the code by reference and zeroes it when it has used the key, so the
        // parameter doubles as the result: F3 comes back as 0, an unhandled F4 as F4.
        this->entry->Form_KeyDown(code, modifiers);
        return code;
    }
};

template <> void EntryCoresShared<sventry::Session>::addMark() {
    addBar(QStringLiteral("M1"));
}
template <> qint16 EntryCoresShared<sventry::Session>::storedQty() {
    return bars().Item(1).Qty();
}
template <> QString EntryCoresShared<sventry::Session>::exitTitle() {
    return QStringLiteral("Exit Selvac Entry");
}
template <> qint32 EntryCoresShared<sventry::Session>::keptTab() {
    return SelvacOptions::ChosenTab(*this->options);
}

template <> void EntryCoresShared<secentry::Session>::addMark() {
    addBar(QStringLiteral("M1"));
}
template <> qint16 EntryCoresShared<secentry::Session>::storedQty() {
    return bars().Item(1).Qty();
}
template <> QString EntryCoresShared<secentry::Session>::exitTitle() {
    return QStringLiteral("Exit Torvane Entry");
}
template <> qint32 EntryCoresShared<secentry::Session>::keptTab() {
    return TorvaneOptions::ChosenTab(*this->options);
}

template <> void EntryCoresShared<ebentry::Session>::addMark() {
    addBeam(QStringLiteral("M1"));
}
template <> qint16 EntryCoresShared<ebentry::Session>::storedQty() {
    return beams().Item(1).Qty();
}
template <> QString EntryCoresShared<ebentry::Session>::exitTitle() {
    return QStringLiteral("Exit Eaves Beam Entry");
}
template <> qint32 EntryCoresShared<ebentry::Session>::keptTab() {
    return EavesBeamOptions::ChosenTab(*this->options);
}

// An accessory needs a type as well as a mark; openOn below opens the window on the same one, and
// the two have to stay in step.
template <> void EntryCoresShared<accentry::Session>::addMark() {
    add(AccessoryType::AngleCleats, QStringLiteral("M1"));
}
template <> qint16 EntryCoresShared<accentry::Session>::storedQty() {
    return list().Item(1).Qty();
}
template <> QString EntryCoresShared<accentry::Session>::exitTitle() {
    return QStringLiteral("Exit Accessory Entry");
}
template <> qint32 EntryCoresShared<accentry::Session>::keptTab() {
    return AccessoryOptions::ChosenTab(*this->options);
}
template <> void EntryCoresShared<accentry::Session>::openOn(qint32 tab) {
    open(AccessoryType::AngleCleats, tab);
}

using Cores = ::testing::Types<sventry::Session, secentry::Session, ebentry::Session, accentry::Session>;
// Each test below runs once for each session in the list, so a failure names the session by its
// position there.
TYPED_TEST_SUITE(EntryCoresShared, Cores);

TYPED_TEST(EntryCoresShared, ClosingUneditedAsksNothing) {
    this->addMark();
    this->openOn(1);
    // Dropped after opening, so that only a message from QueryUnload itself can fail the test.
    this->prompts.clear();
    EXPECT_TRUE(this->entry->QueryUnload());
    EXPECT_TRUE(this->prompts.messages().isEmpty());
}

TYPED_TEST(EntryCoresShared, ClosingAnEditedMarkAsksAndKeepsOrStoresAsAnswered) {
    struct Case {
        const char* name;
        int answer;
        bool closes;
        qint16 stored;
    };
    // The stored mark starts at 2 and 7 is typed over it. Cancel refuses the close and No lets it
    // go, both leaving 2 in store; only Yes writes the 7.
    const Case cases[] = {
        {"cancel", vb::vbCancel, false, 2},
        {"no", vb::vbNo, true, 2},
        {"yes", vb::vbYes, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework sets the fixture up once for a whole test, so each case rebuilds it by
        // hand. TearDown comes first because a world already stands at this point; without the
        // pair, the mark and the edit of one case would run on into the next.
        this->TearDown();
        this->SetUp();
        this->addMark();
        this->openOn(1);
        this->prompts.clear();
        this->typeQty(7);
        // Queued before QueryUnload, which shows its question and uses the answer within the call,
        // and after the clear, which would drop an answer still waiting.
        this->prompts.answer(c.answer);
        EXPECT_EQ(this->entry->QueryUnload(), c.closes);
        // Fatal on a wrong count, as the next line reads the first message and there may be none.
        ASSERT_EQ(this->prompts.messages().size(), 1);
        EXPECT_EQ(this->prompts.messages().at(0).title, this->exitTitle());
        EXPECT_EQ(this->storedQty(), c.stored);
    }
}

TYPED_TEST(EntryCoresShared, F3TakesAnUneditedMarkToTheSelectedTab) {
    this->addMark();
    this->openOn(1);
    this->prompts.clear();
    int key = Qt::Key_F3;
    this->entry->Form_KeyDown(key, Qt::NoModifier);
    // Tab 1 is Details and tab 2 is Selected; with nothing edited the move needs no question.
    EXPECT_EQ(this->entry->ChosenTab(), 2);
    EXPECT_TRUE(this->prompts.messages().isEmpty());
}

TYPED_TEST(EntryCoresShared, F3GoesBackAndForthAndTheOptionsKeepTheTab) {
    this->addMark();
    this->openOn(1);
    // Starting on tab 1, three presses give 2, 1 and 2. The kept tab is compared after each press,
    // so the options must follow every move and not just the last.
    for (const qint32 tab : {2, 1, 2}) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(this->key(Qt::Key_F3), 0);
        EXPECT_EQ(this->entry->ChosenTab(), tab);
        EXPECT_EQ(this->keptTab(), tab);
    }
    EXPECT_TRUE(this->prompts.messages().isEmpty());
}

TYPED_TEST(EntryCoresShared, F7StartsANewMarkAndKeysTheWindowDoesNotHandlePassOn) {
    this->addMark();
    this->openOn(1);
    // Checked before the key as well, so that the true after F7 is known to come from F7.
    EXPECT_FALSE(this->entry->Buffer_New());
    EXPECT_EQ(this->key(Qt::Key_F7), 0);
    EXPECT_TRUE(this->entry->Buffer_New());
    for (const int code : {int(Qt::Key_F4), int(Qt::Key_F10), int(Qt::Key_A)}) {
        SCOPED_TRACE(code);
        // An unhandled key must come back unchanged, not zeroed, or nothing after this handler
        // could act on it.
        EXPECT_EQ(this->key(code), code);
    }
    EXPECT_TRUE(this->prompts.messages().isEmpty());
}

TYPED_TEST(EntryCoresShared, LeavingAnEditedMarkForTheSelectedTabAsksAndFollowsTheAnswer) {
    struct Case {
        const char* name;
        int answer;
        qint32 tab;    // the tab shown afterwards
        qint16 stored; // the stored mark's quantity afterwards
    };
    // No and Yes both move to tab 2 and differ only in the store: No drops the typed 7 and leaves
    // 2, Yes stores 7. Cancel stays on tab 1 with 2 still stored.
    const Case cases[] = {
        {"cancel", vb::vbCancel, 1, 2},
        {"no", vb::vbNo, 2, 2},
        {"yes", vb::vbYes, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->TearDown();
        this->SetUp();
        this->addMark();
        this->openOn(1);
        this->typeQty(7);
        this->prompts.clear();
        this->prompts.answer(c.answer);
        this->entry->tabArray_Click(2);
        ASSERT_EQ(this->prompts.messages().size(), 1);
        EXPECT_EQ(this->prompts.messages().at(0).title, "Moving to display all selected marks");
        EXPECT_EQ(this->entry->ChosenTab(), c.tab);
        // After Cancel this is still 1: a refused move must not reach the options either.
        EXPECT_EQ(this->keptTab(), c.tab);
        EXPECT_EQ(this->storedQty(), c.stored);
        // Nothing of the edit is left in hand once the Selected tab shows.
        if (c.tab == 2) {
            // Not asked of the Cancel case, where the user stays on Details with the edit
            // unfinished.
            EXPECT_FALSE(this->entry->Buffer_Dirty());
        }
    }
}

TYPED_TEST(EntryCoresShared, AcceptingOnTheDetailsTabKeepsTheMarkAndEnablesDelete) {
    this->addMark();
    this->openOn(1);
    this->typeQty(7);
    this->prompts.clear();
    using Core = std::remove_reference_t<decltype(*this->entry)>;
    // Dereferencing entry yields a reference type, so it is stripped above to let Core name the
    // enumerator enDelete used below.
    Core& e = *this->entry;
    e.cmdArray_Click(1);
    // On failure the texts of the messages are printed, which tells why the mark was refused.
    EXPECT_TRUE(this->prompts.messages().isEmpty()) << this->shown().join('\n').toStdString();
    EXPECT_EQ(this->storedQty(), 7);
    EXPECT_FALSE(e.Buffer_Dirty());
    EXPECT_TRUE(e.Enabled(Core::enDelete));
}

// What the cores with a hole grid beside the Selected grid do alike.
template <class Session> class HoleGridCoresShared : public EntryCoresShared<Session> {};

using HoleGridCores = ::testing::Types<sventry::Session, secentry::Session, ebentry::Session>;
// The accessory session is in the first list but not in this one. The derived fixture inherits the
// specialised members, so nothing has to be specialised again for it.
TYPED_TEST_SUITE(HoleGridCoresShared, HoleGridCores);

TYPED_TEST(HoleGridCoresShared, AddHoleAddsTheCurrentHoleToTheMarkAndDeleteHoleTakesItAway) {
    this->addMark();
    this->openOn(1);
    this->prompts.clear();
    auto& e = *this->entry;
    // Taken from the core instead of assumed, since families may open a mark with different
    // numbers of holes.
    const qint32 before = e.HoleGroups_Count();
    e.cmdArray_Click(6);
    EXPECT_EQ(e.HoleGroups_Count(), before + 1);
    // The new hole goes last and becomes current, counted from 1: with one hole before, both the
    // count and the current index are 2. Button 7 is then pressed with that hole current.
    EXPECT_EQ(e.HoleGroups_CurrentIndex(), before + 1);
    EXPECT_TRUE(e.Buffer_Dirty());
    e.cmdArray_Click(7);
    EXPECT_EQ(e.HoleGroups_Count(), before);
    EXPECT_TRUE(this->prompts.messages().isEmpty());
}

} // namespace
