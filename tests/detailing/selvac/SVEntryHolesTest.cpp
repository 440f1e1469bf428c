// The Selvac entry core's standard hole groups, hole distance modes and new and
// deleted rows, on a bar of S100 (web depth 100).
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacOptions.h"
#include "framework/KeyedCollection.h"
#include "platform/catalogue/CatalogueError.h"
#include "SVEntryWorld.h"

#include <QSignalSpy>

using namespace sventry;

namespace {

// "ID datum side dimension", one per hole in list order.
QStringList holeList(const clsSVHoles& holes) {
    // A side of 1 is shown as "+", to the right of the datum, and 0 as "-", to the left. "CH_1
    // 2-50" is thus the hole CH_1 lying 50 mm to the left of datum 2.
    QStringList out;
    for (const clsSVHole& h : holes)
        out << QStringLiteral("%1 %2%3%4")
                   .arg(h.ID())
                   .arg(h.Datum())
                   .arg(h.LeftOrRight() ? "+" : "-")
                   .arg(h.Dimension());
    return out;
}

} // namespace

// The tests work on the buffer of the mark that BarLoaded has loaded. The list is fetched through
// the entry on each call, so it still fits after a test loads another mark.
class SVEntryHoles : public BarLoaded {
protected:
    clsSVHoles& holes() { return entry->Buffer_SVHoles(); }
    // No ID is given, so the list hands out H0, H1 and so on, which sets these holes apart from
    // generated groups with their own prefixes. Datum and side keep their defaults and show as
    // "2+".
    void addUserHole(qint32 dimension) {
        holes().Add(clsSVHoles::NewHole{.Dimension = dimension, .HQFCode = QString("14")});
    }
};

// The user's hole is added behind the first cleat group. It comes out in front after the second
// refresh, which shows that the old group was removed and a new one appended, not updated in
// place. Overhangs at both ends give a hole on either side of each support.
TEST_F(SVEntryHoles, AGroupIsRebuiltAfterEveryOtherHoleAndTheGridAndPictureFollow) {
    e().setBuffer_CleatHoles(true);
    e().sRefreshHoles_Cleat();
    addUserHole(1200);
    e().setBuffer_Dirty(false);

    QSignalSpy fills(&e(), &SVEntry::holeGridFill);
    QSignalSpy drawn(&e(), &SVEntry::previewRequested);
    e().setBuffer_Overhang(3);
    e().sRefreshHoles_Cleat();
    EXPECT_EQ(holeList(holes()),
              (QStringList{"H0 2+1200", "CH_1 2-50", "CH_2 2+50", "CH_3 3-50", "CH_4 3+50"}));
    const clsSVHole& cleat = holes().Item("CH_1");
    EXPECT_EQ(cleat.HoleType(), 4);
    EXPECT_EQ(cleat.DimB(), 60);
    EXPECT_EQ(cleat.HQFCode(), "14");
    EXPECT_TRUE(e().Buffer_Dirty());
    EXPECT_FALSE(OpenProject::Dirty()); // the Details tab edits the buffer only
    EXPECT_EQ(fills.count(), 1);
    EXPECT_EQ(drawn.count(), 1);
    // The template keeps the last hole made.
    EXPECT_EQ(e().Buffer_SVHoles_ID(), "CH_4");
    EXPECT_EQ(e().Buffer_SVHoles_Dimension(), 50);

    // With the option off the group goes, and the grid and picture still follow.
    e().setBuffer_CleatHoles(false);
    e().sRefreshHoles_Cleat();
    EXPECT_EQ(holeList(holes()), QStringList{"H0 2+1200"});
    EXPECT_EQ(fills.count(), 2);
    EXPECT_EQ(drawn.count(), 2);
}

// The stored cleat hole has a distance of 77, which the generator would not produce; its own value
// is 50. Any refresh during loading would therefore show up as a changed list.
TEST_F(SVEntryHoles, NothingIsGeneratedWhileAMarkIsLoaded) {
    clsSVSection& stored = addBar("B2");
    stored.setCleatHoles(true);
    stored.Holes().Add(clsSVHoles::NewHole{.ID = QString("CH_1"), .Dimension = 77, .HQFCode = QString("14")});
    load(2);
    EXPECT_EQ(holeList(holes()), QStringList{"CH_1 2+77"}); // kept as stored

    QSignalSpy fills(&e(), &SVEntry::holeGridFill);
    {
        // The flag holds until the end of this block. While it is set, both refreshes return
        // without touching the list, the grid or the changed state, so holes that were stored by
        // hand survive a load.
        ScopedFlag loading(e().SkipHoleRefresh);
        e().sRefreshHoles_Cleat();
        e().sRefreshHoles_Options();
    }
    EXPECT_EQ(holeList(holes()), QStringList{"CH_1 2+77"});
    EXPECT_EQ(fills.count(), 0);
    EXPECT_FALSE(e().Buffer_Dirty());
}

TEST_F(SVEntryHoles, AFailedSectionLookUpLeavesTheOldGroup) {
    e().setBuffer_StayHoles(true);
    e().sRefreshHoles_Stay();
    ASSERT_EQ(holes().Count(), 2);
    e().setBuffer_Dirty(false);

    e().setBuffer_SecRef("GONE");
    // Cleared once more after the section change, so that the check below speaks for the failed
    // refresh and not for the edit before it.
    e().setBuffer_Dirty(false);
    e().setBuffer_FireSlots(true);
    // The section has to be looked up before the old group is removed. In the other order the
    // exception would leave the bar without its stay holes.
    EXPECT_THROW(e().sRefreshHoles_Stay(), CatalogueError);
    EXPECT_EQ(holeList(holes()), (QStringList{"ST_1 2+475", "ST_2 3-475"}));
    EXPECT_FALSE(e().Buffer_Dirty());
    // The picture is not left switched off.
    EXPECT_THROW(e().sRefreshHoles_FireSlots(), CatalogueError);
    EXPECT_FALSE(e().SkipPreview);

    // Groups without holes to make need no section.
    e().setBuffer_StayHoles(false);
    e().sRefreshHoles_Stay();
    e().sRefreshHoles_Sleeve();
    e().setBuffer_Restraints(1);
    e().setBuffer_RestraintPos(0);
    e().sRefreshHoles_Restraints();
    EXPECT_EQ(holeList(holes()), QStringList{"RS_1 2+2000"});
}

// Two restraints divide each span in three: 4000 / 3 gives 1333 and 5000 / 3 gives 1667, each
// measured from the nearer support. All four groups are rebuilt in one run, and the picture is
// drawn once at its end instead of once for each group.
TEST_F(SVEntryHoles, OptionAndFireSlotRunsDrawOnce) {
    e().setBuffer_CleatHoles(true);
    e().setBuffer_StayHoles(true);
    e().setBuffer_SleeveHoles(3);
    e().setBuffer_Restraints(2);
    e().setBuffer_RestraintPos(1);
    e().setBuffer_SpanType(1);
    e().setBuffer_Datum_2t3(5000);

    QSignalSpy drawn(&e(), &SVEntry::previewRequested);
    e().sRefreshHoles_Options();
    EXPECT_EQ(drawn.count(), 1);
    EXPECT_EQ(
        holeList(holes()),
        (QStringList{"CH_1 2+50", "CH_2 3-50", "CH_3 3+50", "CH_4 4-50", "ST_1 2+475", "ST_2 3-475",
                     "ST_3 3+475", "ST_4 4-475", "SL_1 2+475", "SL_2 4-475", "SL_3 2+375", "SL_4 4-375",
                     "SL_5 2+50", "SL_6 4-50", "RS_1 2+1333", "RS_2 3-1333", "RS_3 3+1667", "RS_4 4-1667"}));

    // Fire slots move the holes at the outer supports 20 mm further in, 50 to 70 and 475 to 495,
    // and give the cleat holes there the code S3. Holes at the middle support, datum 3, stay as
    // they were. Restraints are not rebuilt, so they now stand first in the list.
    e().setBuffer_FireSlots(true);
    e().sRefreshHoles_FireSlots();
    EXPECT_EQ(drawn.count(), 2);
    EXPECT_EQ(
        holeList(holes()),
        (QStringList{"RS_1 2+1333", "RS_2 3-1333", "RS_3 3+1667", "RS_4 4-1667", "CH_1 2+70", "CH_2 3-50",
                     "CH_3 3+50", "CH_4 4-70", "ST_1 2+495", "ST_2 3-475", "ST_3 3+475", "ST_4 4-495",
                     "SL_1 2+495", "SL_2 4-495", "SL_3 2+395", "SL_4 4-395", "SL_5 2+70", "SL_6 4-70"}));
    EXPECT_EQ(holes().Item("CH_1").HQFCode(), "S3");
    EXPECT_EQ(holes().Item("CH_2").HQFCode(), "14");
}

// The hole pair keeps 20 mm from both notches. With a web of 100 and notches of 20 and 30, the
// centres are 20 + 20 = 40 and 100 - 30 - 20 = 50, so Dim A is 40 and Dim B is 10.
TEST_F(SVEntryHoles, FormedEndHolesFollowOnlyTheEndsTheDialogChanged) {
    e().setBuffer_CrimpendLeft(1);
    e().setBuffer_Notch_Depth(1, 20);
    e().setBuffer_Notch_Depth(3, 30);
    e().setBuffer_CrimpendRight(2);
    e().setBuffer_Notch_Depth(2, 0);
    e().setBuffer_Notch_Depth(4, 0);
    e().setBuffer_LeftDirty(true);
    e().setBuffer_RightDirty(true);
    e().Crimpends_Accepted();
    ASSERT_EQ(holes().Count(), 2);
    const clsSVHole& left = holes().Item("AU_1");
    EXPECT_EQ(left.Position(), 1);
    EXPECT_EQ(left.Datum(), 0);
    EXPECT_EQ(left.LeftOrRight(), 1);
    EXPECT_EQ(left.Dimension(), 20);
    EXPECT_EQ(left.HoleType(), 2);
    EXPECT_EQ(left.DimA(), 40);
    EXPECT_EQ(left.DimB(), 10);
    EXPECT_EQ(holes().Item("AU_2").LeftOrRight(), 1); // a right end formed out
    EXPECT_EQ(e().HoleGroups_CurrentIndex(), 2);      // the last hole made
    EXPECT_FALSE(e().Buffer_LeftDirty());
    EXPECT_FALSE(e().Buffer_RightDirty());

    // The right end alone changed: the left hole stays where it is.
    e().setBuffer_CrimpendRight(0);
    // The left notch changes without its flag. A rebuilt hole would have a Dim A of 45, so the 40
    // found below proves that the left end was skipped.
    e().setBuffer_Notch_Depth(1, 25);
    e().setBuffer_RightDirty(true);
    e().sRefreshHoles_Crimpend();
    EXPECT_EQ(holeList(holes()), QStringList{"AU_1 0+20"});
    EXPECT_EQ(holes().Item("AU_1").DimA(), 40);

    // A look-up that fails leaves the end's hole and its flag.
    e().setBuffer_SecRef("GONE");
    e().setBuffer_LeftDirty(true);
    EXPECT_THROW(e().sRefreshHoles_Crimpend(), CatalogueError);
    EXPECT_EQ(holeList(holes()), QStringList{"AU_1 0+20"});
    // The flag is cleared only after the end's hole has been made, so after a failure the next
    // refresh still knows that this end is due.
    EXPECT_TRUE(e().Buffer_LeftDirty());
}

// In chained mode a distance is shown from the hole before: 250 - 100 = 150. An entry is turned
// back the same way, so 50 typed for hole 2 is stored as 100 + 50 = 150. Only the display changes
// with the mode, so the grid has to be filled again.
TEST_F(SVEntryHoles, DistanceModeComesFromTheSettingAndIsKeptOnEachClick) {
    EXPECT_TRUE(e().AbsoluteDimensionEntry()); // no setting yet
    holes().Add(clsSVHoles::NewHole{.Dimension = 100});
    holes().Add(clsSVHoles::NewHole{.Dimension = 250});
    EXPECT_EQ(e().Dist_StoredToShown(2, 250), 250);

    QSignalSpy fills(&e(), &SVEntry::holeGridFill);
    e().ChainedDimensionOptionButton_Click();
    EXPECT_EQ(fills.count(), 1);
    EXPECT_FALSE(SelvacOptions::AbsoluteDimensionEntry(*options));
    EXPECT_EQ(e().Dist_StoredToShown(2, 250), 150);
    EXPECT_EQ(e().Dist_EnteredToStored(2, 50), 150);
    EXPECT_EQ(holes().Item(2).Dimension(), 250); // no stored distance changes

    // A second entry on the same options starts in chained mode, so the click had already written
    // the setting and did not leave it for closing.
    SVEntry next(*options);
    EXPECT_FALSE(next.AbsoluteDimensionEntry());
    next.AbsoluteDimensionOptionButton_Click();
    EXPECT_TRUE(SelvacOptions::AbsoluteDimensionEntry(*options));
}

TEST_F(SVEntryHoles, NewHoleFromTheTemplateTheDefaultOrACopy) {
    // The expected code is taken from a separate list that makes its own default hole for S100, so
    // the test does not depend on which code the catalogue gives.
    clsSVHoles reference;
    const QString defaultCode = reference.Add(QString("S100")).HQFCode();

    // An empty grid: a default hole of the section.
    e().HoleGroups_AddNew(true);
    EXPECT_EQ(holes().Item(1).ID(), "H0");
    EXPECT_EQ(holes().Item(1).HQFCode(), defaultCode);
    EXPECT_TRUE(e().Buffer_Dirty());

    // A copy of the current hole the user entered, distance by mode.
    clsSVHole& user = holes().Item(1);
    user.setDatum(3);
    user.setLeftOrRight(0);
    user.setDimension(600);
    user.setHoleType(2);
    user.setDimA(15);
    user.setDimB(40);
    e().HoleGroups_GotoIndex(1);
    e().HoleGroups_AddNew(true);
    const clsSVHole& copy = holes().Item(2);
    EXPECT_EQ(copy.ID(), "H1");
    EXPECT_EQ(holeList(holes()).last(), "H1 3-600");
    EXPECT_EQ(copy.HoleType(), 2);
    EXPECT_EQ(copy.DimA(), 15);
    EXPECT_EQ(copy.DimB(), 40);
    // Chained mode still copies datum, side and the rest, but the distance of the new hole starts
    // at 0 instead of repeating the 600.
    e().ChainedDimensionOptionButton_Click();
    e().HoleGroups_AddNew(true);
    EXPECT_EQ(holeList(holes()).last(), "H2 3-0");

    // A generated current hole gives a default hole, a formed-end one a copy.
    e().setBuffer_CleatHoles(true);
    e().sRefreshHoles_Cleat();
    // The list also contains generated holes now, yet the next user hole is H3: the number follows
    // the H holes and not the row. The default hole replaces a copy, so nothing of the cleat group
    // is carried over.
    e().HoleGroups_GotoIndex(holes().IndexByKey("CH_1"));
    e().HoleGroups_AddNew(true);
    EXPECT_EQ(holeList(holes()).last(), "H3 2+0");
    EXPECT_EQ(holes().Item(holes().Count()).HoleType(), 0);
    holes().Add(clsSVHoles::NewHole{.ID = QString("AU_1"), .Position = 1, .Datum = 0, .Dimension = 20});
    e().HoleGroups_GotoIndex(holes().Count());
    e().HoleGroups_AddNew(true);
    EXPECT_EQ(holes().Item(holes().Count()).ID(), "H4");
    EXPECT_EQ(holes().Item(holes().Count()).Position(), 1);

    // Without a new ID the template's key and values are taken.
    e().setBuffer_SVHoles_ID("XY_1");
    e().setBuffer_SVHoles_Dimension(321);
    e().setBuffer_SVHoles_HQFCode("S3");
    QSignalSpy rows(&e(), &SVEntry::holeGridFillRow);
    e().HoleGroups_AddNew(false);
    EXPECT_EQ(holes().Item(holes().Count()).ID(), "XY_1");
    EXPECT_EQ(holes().Item(holes().Count()).Dimension(), 321);
    EXPECT_EQ(holes().Item(holes().Count()).HQFCode(), "S3");
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toInt(), holes().Count());
    EXPECT_FALSE(OpenProject::Dirty());
}

// Rows count from 1, so with two holes both 3 and 0 are out of range and must leave the list and
// the changed flag alone. After the first hole goes, the other keeps its ID H1; holes are not
// renumbered.
TEST_F(SVEntryHoles, DeletingHoles) {
    addUserHole(100);
    addUserHole(200);
    e().setBuffer_Dirty(false);
    e().HoleGroups_Delete(3);
    e().HoleGroups_Delete(0);
    EXPECT_EQ(holes().Count(), 2);
    EXPECT_FALSE(e().Buffer_Dirty());

    QSignalSpy fills(&e(), &SVEntry::holeGridFill);
    e().HoleGroups_Delete(1);
    EXPECT_EQ(holeList(holes()), QStringList{"H1 2+200"});
    EXPECT_TRUE(e().Buffer_Dirty());
    EXPECT_EQ(fills.count(), 1);
    EXPECT_FALSE(OpenProject::Dirty());

    // On the Selected tab the project changes at once, even when nothing went.
    chooseTab(2);
    e().HoleGroups_Delete(5);
    EXPECT_TRUE(OpenProject::Dirty());
}

// The new mark takes assembly, section and range from the buffer, while its mark text is empty and
// its span is 0. It becomes the accepted state at once, so the buffer is no longer changed
// although the project is.
TEST_F(SVEntryHoles, NewMarkOnTheSelectedGrid) {
    chooseTab(2);
    e().setBuffer_Assembly("A1");
    e().setBuffer_Compound(false);
    e().setBuffer_Dirty(true);
    QSignalSpy rows(&e(), &SVEntry::selGridFillRow);
    e().SelSections_AddNew();
    ASSERT_EQ(bars().Count(), 2);
    const clsSVSection& made = bars().Item(2);
    EXPECT_EQ(made.assembly(), "A1");
    EXPECT_EQ(made.SecRef(), "S100");
    EXPECT_EQ(made.SecRange(), "Main");
    EXPECT_EQ(made.mark(), "");
    EXPECT_NE(made.ID(), bars().Item(1).ID());
    EXPECT_EQ(made.Datum_1t2(), 0);
    EXPECT_EQ(e().LoadedAssembly(), "A1");
    EXPECT_FALSE(e().Buffer_Dirty());
    EXPECT_TRUE(OpenProject::Dirty());
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toInt(), 2);

    // Without a section: a bar of defaults only, the accepted assembly kept.
    // (the assembly's handling picks a section of its list, so the section goes after it)
    e().setBuffer_Assembly("B9");
    e().setBuffer_SecRef("");
    e().SelSections_AddNew();
    ASSERT_EQ(bars().Count(), 3);
    EXPECT_EQ(bars().Item(3).assembly(), "");
    EXPECT_EQ(e().LoadedAssembly(), "A1");
}

TEST_F(SVEntryHoles, DeletingMarksOnTheSelectedGrid) {
    chooseTab(2);
    addUserHole(100);
    e().Buffer_PhaseQtys().Add(QString("P1"));
    // The result is no sign of success: the refused call returns true with one bar left, and the
    // call that removes the last bar returns false. Deleting that bar must also empty the buffer's
    // holes and phase quantities, which would otherwise outlive their mark.
    EXPECT_TRUE(e().SelSections_Delete(2));
    EXPECT_TRUE(OpenProject::Dirty()); // even when refused
    EXPECT_EQ(bars().Count(), 1);
    EXPECT_EQ(holes().Count(), 1);

    OpenProject::setDirty(false);
    QSignalSpy refreshed(&e(), &SVEntry::selGridRefresh);
    EXPECT_FALSE(e().SelSections_Delete(1));
    EXPECT_EQ(bars().Count(), 0);
    EXPECT_EQ(holes().Count(), 0);
    EXPECT_EQ(e().Buffer_PhaseQtys().Count(), 0);
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_TRUE(OpenProject::Dirty());
}

// The project is made first and the mark loaded last, so the buffer has one quantity row for each
// of the two phases. The code goes only to the row with a quantity, but both phases of the project
// receive the date.
TEST_F(SVEntryHoles, StampingThroughTheEntryDatesTheProjectsPhases) {
    newProject(true);
    makeEntry(false);
    addBar("B1");
    load(1);
    clsPhaseQtys& rows = e().Buffer_PhaseQtys();
    ASSERT_EQ(rows.Count(), 2);
    rows.Item(2).setQty(4);
    const QDateTime when(QDate(2026, 3, 14), QTime(10, 0));
    e().PhaseQtys_StampRevision(rows, "B", when);
    EXPECT_EQ(rows.Item(2).RevCode(), "B");
    EXPECT_EQ(rows.Item(1).RevCode(), "");
    EXPECT_EQ(OpenProject::Phases().Item(1).revised(), when);
    EXPECT_EQ(OpenProject::Phases().Item(2).revised(), when);
}
