// The Torvane entry core's standard holes as the user's choices rebuild them:
// straight into the buffered bar's holes, then one grid refill; never while a
// bar loads; a failed look-up changes nothing; an error is reported and the
// window goes on.
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "SecEntrySession.h"
#include "TestSupport.h"

#include <QSignalSpy>

using namespace secentry;

namespace {

class SecEntryHoles : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        addBar(QStringLiteral("B1"));
        open(1);
    }

    QStringList holeKeys() const {
        QStringList keys;
        for (const clsTVHole& h : entry->Buffer_TVHoles())
            keys << QStringLiteral("%1 %2%3%4")
                        .arg(h.ID())
                        .arg(h.Datum())
                        .arg(h.LeftOrRight() ? "+" : "-")
                        .arg(h.Dimension());
        return keys;
    }
};

TEST_F(SecEntryHoles, AnOptionRebuildsItsGroupInTheHoleListBeforeTheGridIsFilled) {
    addHole(2, 1, 700);
    QStringList seenByGrid;
    QObject::connect(entry.get(), &SecEntry::holeGridFill, [&] { seenByGrid = holeKeys(); });
    QSignalSpy fills(entry.get(), &SecEntry::holeGridFill);
    entry->setBuffer_CleatHoles(true);
    entry->chkArray_Click(0);
    const QStringList expected{"H0 2+700", "CH_1 2+50", "CH_2 3-50"};
    EXPECT_EQ(holeKeys(), expected);
    EXPECT_EQ(seenByGrid, expected);
    EXPECT_EQ(fills.size(), 1);
    EXPECT_TRUE(entry->Buffer_Dirty());
    // The template keeps the last hole made.
    EXPECT_EQ(entry->Buffer_TVHoles_ID(), "CH_2");

    // A span type change rebuilds the group for the new supports.
    entry->setBuffer_SpanType(1);
    entry->cboArray_Click(2);
    EXPECT_EQ(holeKeys(), (QStringList{"H0 2+700", "CH_1 2+50", "CH_2 3-50", "CH_3 3+50", "CH_4 4-50"}));
}

TEST_F(SecEntryHoles, ALengthRebuildsOnlyTheRestraintHoles) {
    entry->setBuffer_CleatHoles(true);
    entry->chkArray_Click(0);
    entry->setBuffer_Restraints(2);
    entry->cboArray_Click(7);
    EXPECT_EQ(holeKeys(), (QStringList{"CH_1 2+50", "CH_2 3-50", "RS_1 2+2000"}));
    QSignalSpy drawings(entry.get(), &SecEntry::previewRequested);
    entry->setBuffer_Datum_1t2(5000);
    entry->txtArray_Change(2);
    EXPECT_EQ(holeKeys(), (QStringList{"CH_1 2+50", "CH_2 3-50", "RS_1 2+2500"}));
    EXPECT_EQ(drawings.size(), 1);
}

TEST_F(SecEntryHoles, LoadingABarMakesNoStandardHoles) {
    clsTVSection& stored = addBar(QStringLiteral("B2"));
    stored.setCleatHoles(true);
    stored.setRestraints(2);
    stored.setRestraintPos(0);
    entry->cboMark_Click(QStringLiteral("B2"));
    EXPECT_EQ(entry->Buffer_Mark(), "B2");
    EXPECT_TRUE(entry->Buffer_CleatHoles());
    EXPECT_EQ(entry->Buffer_TVHoles().Count(), 0);
    EXPECT_FALSE(entry->Buffer_Dirty());
}

TEST_F(SecEntryHoles, AGroupWhoseTypeIsNotInTheCatalogueChangesNothing) {
    // The test catalogue has no stay holes.
    addHole(2, 1, 700);
    QSignalSpy fills(entry.get(), &SecEntry::holeGridFill);
    entry->setBuffer_StayHoles(true);
    entry->chkArray_Click(1);
    EXPECT_EQ(holeKeys(), (QStringList{"H0 2+700"}));
    EXPECT_EQ(fills.size(), 0);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SecEntryHoles, AnErrorWhileRebuildingIsReportedAndTheWindowGoesOn) {
    addHole(2, 1, 700);
    auto holeTypes = std::make_shared<HoleTypes>(testsupport::dataPath("torvane/TestHoleTypes.XML"));
    Catalogues::setHoleTypes(nullptr);
    entry->setBuffer_CleatHoles(true);
    entry->chkArray_Click(0);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().at(0).title, "Torvane Entry");
    EXPECT_TRUE(prompts.messages().at(0).text.startsWith("The command could not be completed.\r\r"));
    EXPECT_EQ(holeKeys(), (QStringList{"H0 2+700"}));

    // With the catalogue back the same choice works.
    Catalogues::setHoleTypes(holeTypes);
    prompts.clear();
    entry->chkArray_Click(0);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(entry->Buffer_TVHoles().Count(), 3);
}

TEST_F(SecEntryHoles, AddHoleCopiesAUsersHoleAndDeleteHoleRemovesTheCurrentOne) {
    addHole(2, 1, 700);
    entry->HoleGroups_GotoIndex(1);
    entry->cmdArray_Click(6);
    // The copy takes the datum and side (and type); its distance is typed anew.
    EXPECT_EQ(holeKeys(), (QStringList{"H0 2+700", "H1 2+0"}));
    EXPECT_EQ(entry->HoleGroups_CurrentIndex(), 2);
    // A generated hole is not copied: a new hole takes the defaults.
    entry->setBuffer_CleatHoles(true);
    entry->chkArray_Click(0);
    entry->HoleGroups_GotoIndex(3);
    entry->cmdArray_Click(6);
    EXPECT_EQ(entry->Buffer_TVHoles().Item(5).ID(), "H2");
    EXPECT_EQ(entry->Buffer_TVHoles().Item(5).Dimension(), 0);

    entry->HoleGroups_GotoIndex(1);
    entry->cmdArray_Click(7);
    EXPECT_EQ(entry->Buffer_TVHoles().Count(), 4);
    EXPECT_EQ(entry->Buffer_TVHoles().Item(1).ID(), "H1");
}

} // namespace
