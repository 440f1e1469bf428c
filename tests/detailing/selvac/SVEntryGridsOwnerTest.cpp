// The Selvac entry window's grids on their controllers, shown offscreen over
// a project of several marks: filling, editing through the controller and
// committing rows into the project.
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SVEntryGrids.h"
#include "framework/Clock.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "SVEntryWorld.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace sventry;

namespace {
// One pass may queue more work, such as a focus change or repaint started by a handler, so several
// passes run before a test reads the result.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

// Puts real grids and edit boxes in a window, since commits here are triggered by focus and by
// moving the current cell. Tests act through the controllers and then compare three places: the
// grid's text, the entry's buffer and the project's bars.
class SVEntryGridsOwner : public World {
protected:
    void SetUp() override {
        World::SetUp();
        // B1 alone gets a hole. Tests that load mark 1 therefore start with one hole row, at
        // distance 700, before adding their own.
        addBar("B1").Holes().Add(
            {.ID = QString("H1"), .Datum = 2, .Dimension = 700, .DimA = 50, .HQFCode = QString("14")});
        addBar("B2");
        addBar("B3");
        // The fixture starts on the tab of the selected marks; tests of the hole grid switch to
        // tab 1 and load a mark first.
        chooseTab(2);

        window = std::make_unique<QWidget>();
        window->resize(900, 600);
        before = new QPushButton("Before", window.get());
        deleteButton = new QPushButton("&Delete (F9)", window.get());
        deleteButton->setObjectName("cmdArray_2");
        deleteButton->move(100, 0);
        // The window is the parent of each control, so the pointers in the struct are borrowed and
        // stay valid only until the window is destroyed.
        c.selGrid = new MSGrid(window.get());
        c.selGrid->setGeometry(10, 40, 880, 250);
        c.holeGrid = new MSGrid(window.get());
        c.holeGrid->setGeometry(10, 300, 880, 250);
        c.txtSel = new RQTextBox(window.get());
        c.cboSel = new RQComboBox(window.get());
        c.txtHole = new RQTextBox(window.get());
        c.cboHole = new RQComboBox(window.get());
        grids = std::make_unique<SVEntryGrids>(*entry, c);
        window->show();
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        // Focus moves need an active window. Without this wait the later focus checks could fail
        // for reasons unrelated to the grids.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Focus starts outside both grids, so the first go() of a test really enters the grid.
        before->setFocus();
        settle();
    }
    void TearDown() override {
        // The grids hold pointers to the window's controls, so they go before the window, and both
        // go before the base class tears down its world.
        grids.reset();
        window.reset();
        World::TearDown();
    }
    // Moves the controller's current cell there, with the grid holding the focus.
    void go(clsRQGrid& rq, int row, int col) {
        // The grid takes the focus only if the controller lacks it, and that is settled before the
        // move. SetRowCol then acts as a move inside a focused grid, which is what makes a changed
        // row commit.
        if (!rq.HasFocus()) {
            rq.Grid()->setFocus();
            settle();
        }
        rq.SetRowCol(row, col);
        settle();
    }

    std::unique_ptr<QWidget> window;
    QPushButton* before = nullptr;
    QPushButton* deleteButton = nullptr;
    SVEntryGrids::Controls c;
    // Declared after the window, so it is also destroyed first if TearDown has not already reset
    // it.
    std::unique_ptr<SVEntryGrids> grids;
};

TEST_F(SVEntryGridsOwner, FillsTheSelectedGridInTheLayoutsColumns) {
    grids->sGrid_SelSections_Refresh();
    EXPECT_EQ(c.selGrid->Cols(), 38);
    // One caption row plus a row for each of the three marks.
    EXPECT_EQ(c.selGrid->Rows(), 4);
    EXPECT_EQ(c.selGrid->TextMatrix(0, 12), "Span/Datum 1-2");
    EXPECT_EQ(c.selGrid->TextMatrix(2, 2), "B2");
    EXPECT_EQ(c.selGrid->TextMatrix(3, 12), "4000");
    EXPECT_TRUE(grids->RQGrid_SelSections().Enabled());
    // Every column is at least as wide as its caption.
    const QFontMetrics fm(c.selGrid->font());
    for (int col = 0; col < 38; ++col)
        EXPECT_GE(c.selGrid->ColWidth(col), fm.horizontalAdvance(c.selGrid->TextMatrix(0, col))) << col;

    // Removed from the last to the first, so the numbers of the remaining marks do not shift
    // between calls.
    bars().Remove(3);
    bars().Remove(2);
    bars().Remove(1);
    grids->sGrid_SelSections_Refresh();
    EXPECT_EQ(c.selGrid->Rows(), 2); // captions and one blank row
    EXPECT_EQ(c.selGrid->TextMatrix(1, 2), "");
    EXPECT_FALSE(grids->RQGrid_SelSections().Enabled());
    EXPECT_FALSE(entry->Enabled(SVEntry::enDelete));
}

// No refresh is called here: the widths must already be in place once the grids exist, and must
// come from the catalogues, not from the rows shown.
TEST_F(SVEntryGridsOwner, ListColumnsAreAsWideAsTheCataloguesWidestEntry) {
    const QFontMetrics fm(c.selGrid->font());
    // Extra characters measured after the widest entry, so a column that fits only the bare text
    // fails.
    const QString tail = QStringLiteral("[tttt]");
    const SelvacSectionList& sections = SelvacCatalogues::sections();
    const SelvacHoleTypeList& holeTypes = SelvacCatalogues::holeTypes();
    const struct {
        MSGrid* grid;
        int column;
        QString widest;
    } cases[] = {
        {c.selGrid, SVEntry::gfSecRange, sections.WidestRange(fm, true, true, false)},
        {c.selGrid, SVEntry::gfSecRef, sections.WidestRef(fm, true, true, false, std::nullopt)},
        {c.holeGrid, SVEntry::hcShape, holeTypes.WidestShape(fm, true, -1, std::nullopt, -1)},
        {c.holeGrid, SVEntry::hcSize, holeTypes.WidestSize(fm, std::nullopt, true, -1, std::nullopt, -1)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.column);
        // An empty widest entry would reduce the next check to the width of the tail alone.
        ASSERT_FALSE(k.widest.isEmpty());
        EXPECT_GE(k.grid->ColWidth(k.column), fm.horizontalAdvance(k.widest + tail));
    }
}

TEST_F(SVEntryGridsOwner, AChangedMarkRowCommitsWithItsRevision) {
    grids->sGrid_SelSections_Refresh();
    clsRQGrid& rq = grids->RQGrid_SelSections();
    go(rq, 1, SVEntry::gfQty);
    ASSERT_TRUE(c.txtSel->isVisible());
    EXPECT_EQ(c.txtSel->Text(), "2");
    c.txtSel->setText("7");
    // Typing 7 changes only the edit box; moving to row 2 is what writes row 1 into the project.
    go(rq, 2, SVEntry::gfQty); // leaves the row
    EXPECT_EQ(rq.CurrentRow(), 2);
    EXPECT_EQ(bars().Item(1).Qty(), 7);
    // Comparing with a later now() works because the test clock stands still, at the time the next
    // line expects as text.
    EXPECT_EQ(bars().Item(1).revised(), Clock::now());
    EXPECT_EQ(c.selGrid->TextMatrix(1, SVEntry::gfRevised), "14/03/26 09:26:53");
    EXPECT_TRUE(OpenProject::Dirty());
    EXPECT_EQ(entry->Buffer_Mark(), "B2"); // the new row's mark is in the buffer
}

TEST_F(SVEntryGridsOwner, AGeometryChangeReplacesTheGeneratedHoles) {
    grids->sGrid_SelSections_Refresh();
    clsRQGrid& rq = grids->RQGrid_SelSections();
    go(rq, 2, SVEntry::gfCleatHoles);
    ASSERT_TRUE(c.cboSel->isVisible());
    EXPECT_EQ(c.cboSel->ListCount(), 2);
    c.cboSel->setText("Yes");
    go(rq, 3, SVEntry::gfCleatHoles);
    EXPECT_TRUE(bars().Item(2).CleatHoles());
    // Switching cleat holes on and leaving the row also creates the holes, found by the ID CH_1.
    // Mark 3, merely entered, gets none.
    EXPECT_TRUE(bars().Item(2).Holes().ItemAlreadyExists("CH_1"));
    EXPECT_EQ(bars().Item(3).Holes().Count(), 0);
}

TEST_F(SVEntryGridsOwner, AMarkRowLeftForDeleteStaysChangedAndUnwritten) {
    grids->sGrid_SelSections_Refresh();
    clsRQGrid& rq = grids->RQGrid_SelSections();
    go(rq, 1, SVEntry::gfQty);
    c.txtSel->setText("9");
    // Unlike a move to another row, giving the focus to the delete button must not commit: the
    // project keeps 2, the row stays dirty and no message appears.
    deleteButton->setFocus();
    settle();
    EXPECT_FALSE(rq.HasFocus());
    EXPECT_EQ(bars().Item(1).Qty(), 2);
    EXPECT_TRUE(rq.Row_Dirty());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SVEntryGridsOwner, AnInvalidHoleRowKeepsTheRow) {
    chooseTab(1);
    load(1);
    // Added to the buffer after loading, so the fill shows H1 and H2 under the captions: three
    // rows.
    entry->Buffer_SVHoles().Add(
        {.ID = QString("H2"), .Datum = 2, .Dimension = 900, .DimA = 50, .HQFCode = QString("14")});
    grids->HoleGroupsGrid_Fill();
    clsRQGrid& rq = grids->RQGrid_HoleGroups();
    EXPECT_EQ(c.holeGrid->Rows(), 3);
    EXPECT_EQ(c.holeGrid->TextMatrix(2, SVEntry::hcDist), "900");
    go(rq, 1, SVEntry::hcDimA);
    ASSERT_TRUE(c.txtHole->isVisible());
    c.txtHole->setText("5"); // too close to the web's edge
    // The answer is queued before the move, because the message comes up while go() is still
    // running.
    prompts.answer(vb::vbOK);
    go(rq, 2, SVEntry::hcDimA);
    // The refused row keeps the current cell, so the bad value can be corrected in place, as the
    // second attempt does with 40.
    EXPECT_EQ(rq.CurrentRow(), 1);
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(rq.Row_Dirty());

    c.txtHole->setText("40");
    go(rq, 2, SVEntry::hcDimA);
    EXPECT_EQ(rq.CurrentRow(), 2);
    EXPECT_EQ(entry->Buffer_SVHoles().Item(1).DimA(), 40);
    EXPECT_FALSE(OpenProject::Dirty()); // the Details tab's holes are the buffer's
}

TEST_F(SVEntryGridsOwner, GeneratedHoleRowsAreLocked) {
    chooseTab(1);
    load(1);
    entry->Buffer_SVHoles().Add({.ID = QString("CH_1"),
                                 .Datum = 2,
                                 .Dimension = 50,
                                 .HoleType = 4,
                                 .DimA = 50,
                                 .HQFCode = QString("14")});
    grids->HoleGroupsGrid_Fill();
    clsRQGrid& rq = grids->RQGrid_HoleGroups();
    // The loaded hole in row 1 may be deleted; moving to the generated hole in row 2 must turn
    // that off again.
    go(rq, 1, SVEntry::hcDist);
    EXPECT_TRUE(grids->DeleteHoleEnabled());
    go(rq, 2, SVEntry::hcDist);
    EXPECT_FALSE(grids->DeleteHoleEnabled());
    EXPECT_FALSE(rq.Cell_ByPosition(std::nullopt, SVEntry::hcDist)->Enabled());
    EXPECT_FALSE(c.txtHole->isVisible());
}

TEST_F(SVEntryGridsOwner, RowsAddedAndDeletedThroughTheController) {
    chooseTab(1);
    load(1);
    grids->HoleGroupsGrid_Fill();
    clsRQGrid& holes = grids->RQGrid_HoleGroups();
    go(holes, 1, SVEntry::hcDist);
    holes.Row_AddNew();
    settle();
    ASSERT_EQ(entry->Buffer_SVHoles().Count(), 2);
    EXPECT_EQ(c.holeGrid->Rows(), 3);
    EXPECT_EQ(c.holeGrid->TextMatrix(2, SVEntry::hcDist), "700"); // a copy of the current hole
    // The new row becomes the current one, ready for editing.
    EXPECT_EQ(holes.CurrentRow(), 2);

    chooseTab(2);
    grids->sGrid_SelSections_Refresh();
    clsRQGrid& sel = grids->RQGrid_SelSections();
    go(sel, 2, SVEntry::gfMark);
    sel.Row_Delete();
    settle();
    ASSERT_EQ(bars().Count(), 2);
    // B2 was row 2, so B3 moves up into its place in both the project and the grid.
    EXPECT_EQ(bars().Item(2).mark(), "B3");
    EXPECT_EQ(c.selGrid->Rows(), 3);
    EXPECT_EQ(c.selGrid->TextMatrix(2, SVEntry::gfMark), "B3");
    EXPECT_EQ(sel.DataRows(), 2);
}

TEST_F(SVEntryGridsOwner, TheRevisionColumnTakesCapitalsOnly) {
    grids->sGrid_SelSections_Refresh();
    clsRQGrid& rq = grids->RQGrid_SelSections();
    go(rq, 1, SVEntry::gfRevCode);
    ASSERT_TRUE(c.txtSel->hasFocus());
    c.txtSel->clear();
    // Lower case letters and digits are dropped here, not converted: of the three keys only B
    // remains.
    QTest::keyClicks(c.txtSel, "a1B");
    EXPECT_EQ(c.txtSel->Text(), "B");
    go(rq, 1, SVEntry::gfMark);
    c.txtSel->clear();
    QTest::keyClicks(c.txtSel, "b1");
    EXPECT_EQ(c.txtSel->Text(), "B1"); // the mark's mask makes capitals; digits pass
}
