// What every entry core does alike, tested once over all of them: closing
// with and without edits, and F3 between the tabs. A new family's core joins
// by adding its session to the list and saying how it stores a mark.
#include "../eavesbeam/EBEntrySession.h"
#include "../selvac/SVEntrySession.h"
#include "../torvane/SecEntrySession.h"

#include <gtest/gtest.h>
#include <QString>

namespace {

template <class Session> class EntryCoresShared : public Session {
protected:
    // A stored mark of quantity 2 that the Details tab opens on.
    void addMark();
    qint16 storedQty();
    static QString exitTitle();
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

template <> void EntryCoresShared<secentry::Session>::addMark() {
    addBar(QStringLiteral("M1"));
}
template <> qint16 EntryCoresShared<secentry::Session>::storedQty() {
    return bars().Item(1).Qty();
}
template <> QString EntryCoresShared<secentry::Session>::exitTitle() {
    return QStringLiteral("Exit Torvane Entry");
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

using Cores = ::testing::Types<sventry::Session, secentry::Session, ebentry::Session>;
TYPED_TEST_SUITE(EntryCoresShared, Cores);

TYPED_TEST(EntryCoresShared, ClosingUneditedAsksNothing) {
    this->addMark();
    this->open(1);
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
    const Case cases[] = {
        {"cancel", vb::vbCancel, false, 2},
        {"no", vb::vbNo, true, 2},
        {"yes", vb::vbYes, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->TearDown();
        this->SetUp();
        this->addMark();
        this->open(1);
        this->prompts.clear();
        this->typeQty(7);
        this->prompts.answer(c.answer);
        EXPECT_EQ(this->entry->QueryUnload(), c.closes);
        ASSERT_EQ(this->prompts.messages().size(), 1);
        EXPECT_EQ(this->prompts.messages().at(0).title, this->exitTitle());
        EXPECT_EQ(this->storedQty(), c.stored);
    }
}

TYPED_TEST(EntryCoresShared, F3TakesAnUneditedMarkToTheSelectedTab) {
    this->addMark();
    this->open(1);
    this->prompts.clear();
    int key = Qt::Key_F3;
    this->entry->Form_KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(this->entry->ChosenTab(), 2);
    EXPECT_TRUE(this->prompts.messages().isEmpty());
}

} // namespace
