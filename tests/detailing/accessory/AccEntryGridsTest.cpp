// The accessory Selected grid on screen over the accessory entry core: set up
// for the chosen type, filled, its editors prepared cell by cell, and rows
// committed through the grid controller as the user moves.
#include "detailing/accessory/AccEntryGrids.h"

#include "AccEntrySession.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/project/CopyMarkOwner.h"
#include "framework/Clock.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbDate.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

using namespace accentry;
using T = AccessoryType;

namespace {

QStringList items(const RQComboBox& list) {
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class AccEntryGridsTest : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        form = std::make_unique<QWidget>();
        form->resize(900, 400);
        grid = new MSGrid(form.get());
        grid->setGeometry(10, 10, 880, 300);
        txt = new RQTextBox(form.get());
        cbo = new RQComboBox(form.get());
        del = new QPushButton(QStringLiteral("&Delete (F9)"), form.get());
        del->setObjectName(QStringLiteral("cmdArray_2"));
        del->setGeometry(10, 340, 100, 24);
        grids = std::make_unique<AccEntryGrids>(e(), AccEntryGrids::Controls{grid, txt, cbo});
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        grids.reset();
        form.reset();
        Session::TearDown();
    }

    // The window on the Selected tab of the type.
    clsRQGrid& openSelected(T type) {
        open(type, 2);
        grids->SelAccessoriesGrid_Setup();
        grids->sGrid_SelAccessories_Refresh();
        grid->setFocus();
        settle();
        return *grids->RQGrid_SelAccessories();
    }
    void moveTo(int row, int col) {
        grids->RQGrid_SelAccessories()->SetRowCol(row, col);
        settle();
    }

    std::unique_ptr<QWidget> form;
    MSGrid* grid = nullptr;
    RQTextBox* txt = nullptr;
    RQComboBox* cbo = nullptr;
    QPushButton* del = nullptr;
    std::unique_ptr<AccEntryGrids> grids;
};

TEST_F(AccEntryGridsTest, TheGridShowsTheChosenTypesMarksInItsColumns) {
    add(T::MS120x, "C1", 3, {{0, "Weld On"}});
    add(T::AngleCleats, "A1");
    add(T::MS120x, "C2", 4);
    clsRQGrid& rq = openSelected(T::MS120x);
    ASSERT_EQ(grid->Cols(), 9);
    EXPECT_EQ(grid->TextMatrix(0, 4), "Weld/Bolt");
    EXPECT_EQ(grid->TextMatrix(0, 8), "Dim X");
    EXPECT_EQ(rq.DataRows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 0), "C1");
    EXPECT_EQ(grid->TextMatrix(1, 4), "Weld On");
    EXPECT_EQ(grid->TextMatrix(2, 0), "C2");
    EXPECT_EQ(grid->TextMatrix(2, 1), "4");
    EXPECT_EQ(rq.KeyFromGridRow(2), list().Item(3).ID());
    EXPECT_EQ(grids->GridRowOf(3), 2);
    EXPECT_EQ(grids->GridRowOf(2), 0) << "another type's accessory has no row";
    EXPECT_TRUE(e().Enabled(AccEntry::enDelete));

    // A type without marks: one blank row, nothing to edit or delete.
    e().cboType_Click(T::EavesStrut);
    settle();
    EXPECT_EQ(grid->Cols(), 5);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grids->RQGrid_SelAccessories()->DataRows(), 0);
    EXPECT_FALSE(grids->RQGrid_SelAccessories()->Enabled());
    EXPECT_FALSE(e().Enabled(AccEntry::enDelete));
}

// The editors are prepared as each cell is entered: a list holds the
// entered field's items only, and the mark's refused characters stay in
// the mark's column.
TEST_F(AccEntryGridsTest, EachCellPreparesTheSharedEditorsAfresh) {
    add(T::MS120x, "C1", 3);
    openSelected(T::MS120x);
    moveTo(1, 4 + 3);
    EXPECT_EQ(items(*cbo), (QStringList{"Uncoated", "Primer Paint", "Galvanised"}));
    moveTo(1, 4 + 0);
    EXPECT_EQ(items(*cbo), (QStringList{"Weld On", "Bolt On"}));
    EXPECT_EQ(cbo->Text(), "Bolt On");
    moveTo(1, 0);
    EXPECT_EQ(txt->DisabledKeys(), CopyMarkRefusedCharacters());
    EXPECT_EQ(txt->Text(), "C1");
    moveTo(1, 4 + 4);
    EXPECT_TRUE(txt->DisabledKeys().isEmpty());
    EXPECT_EQ(txt->Text(), "126");
    EXPECT_EQ(e().Buffer_Mark(), "C1") << "the row's accessory is in the buffer";
    EXPECT_EQ(e().SelAccessories_CurrentIndex(), 1);
}

TEST_F(AccEntryGridsTest, ARowEditedInTheGridIsWrittenWhenLeft) {
    add(T::MS120x, "C1", 3, {{0, "Bolt On"}, {3, "Galvanised"}});
    add(T::MS120x, "C2", 4);
    openSelected(T::MS120x);
    moveTo(1, 4);
    cbo->setText(QStringLiteral("Weld On"));
    moveTo(1, 4 + 3);
    EXPECT_EQ(grid->TextMatrix(1, 4 + 3), "Uncoated");
    EXPECT_EQ(grid->TextMatrix(1, 4 + 2), "MS 120");
    EXPECT_EQ(list().Item(1).StringField(2), "MS 120") << "a derived field is written at once";
    EXPECT_EQ(list().Item(1).StringField(0), "Bolt On") << "the field typed waits for the row";
    moveTo(2, 4);
    EXPECT_EQ(list().Item(1).StringField(0), "Weld On");
    EXPECT_FALSE(vb::isZeroDay(list().Item(1).revised()));
    EXPECT_FALSE(grid->TextMatrix(1, 3).isEmpty()) << "the row is dated";
    EXPECT_EQ(e().Buffer_Mark(), "C2");
}

TEST_F(AccEntryGridsTest, ARowThatFailsItsCheckKeepsTheFocus) {
    add(T::MS120x, "C1", 3);
    add(T::MS120x, "C2", 4);
    clsRQGrid& rq = openSelected(T::MS120x);
    moveTo(1, 1);
    txt->setText(QStringLiteral("0"));
    moveTo(2, 1);
    EXPECT_EQ(rq.CurrentRow(), 1) << "a quantity of 0 fails the check";
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_EQ(prompts.messages().last().title, "Mark: C1 - Cannot Proceed");
    EXPECT_EQ(list().Item(1).Qty(), 3);
}

TEST_F(AccEntryGridsTest, TheRevisionCellTakesCapitalsOnly) {
    add(T::MS120x, "C1", 3);
    openSelected(T::MS120x);
    moveTo(1, 2);
    ASSERT_TRUE(txt->isVisible());
    txt->setFocus();
    QTest::keyClicks(txt, QStringLiteral("a1B"));
    EXPECT_EQ(txt->Text(), "B");
}

// The text editor still holds the mark of the row it stood on when the type
// changes under it; the new type's grid never takes that text for its own row.
TEST_F(AccEntryGridsTest, AnEditorLeftFromAnotherTypesGridWritesNothing) {
    add(T::MS120x, "C1", 3);
    add(T::MS120x, "C2", 4);
    add(T::AngleCleats, "A1");
    add(T::AngleCleats, "A2");
    add(T::AngleCleats, "A3");
    openSelected(T::MS120x);
    moveTo(2, 0);
    ASSERT_EQ(txt->Text(), "C2");
    e().cboType_Click(T::AngleCleats);
    settle();
    grid->setFocus();
    settle();
    moveTo(1, 4);
    moveTo(2, 4);
    EXPECT_EQ(list().Item(4).mark(), "A2");
    EXPECT_EQ(list().Item(5).mark(), "A3");
    EXPECT_EQ(grid->TextMatrix(2, 0), "A2");
    EXPECT_TRUE(vb::isZeroDay(list().Item(4).revised())) << "no row was written";
}

TEST_F(AccEntryGridsTest, TheQtyColumnLocksWhenTheProjectBecomesPhased) {
    add(T::MS120x, "C1", 3);
    clsRQGrid& rq = openSelected(T::MS120x);
    ASSERT_TRUE(rq.Cell_ByPosition(std::nullopt, 1)->Enabled());
    e().SwitchPhased(true);
    EXPECT_FALSE(rq.Cell_ByPosition(std::nullopt, 1)->Enabled());
    e().SwitchPhased(false);
    EXPECT_TRUE(rq.Cell_ByPosition(std::nullopt, 1)->Enabled());
}

// A row added by the New button or by the controller (Return past the last
// row) shows the new accessory with the type's defaults.
TEST_F(AccEntryGridsTest, NewAccessoriesGetARowAtTheEnd) {
    add(T::MS120x, "C1", 3);
    add(T::AngleCleats, "A1");
    openSelected(T::MS120x);
    e().cmdArray_Click(AccEntry::cmdNew);
    settle();
    ASSERT_EQ(list().Count(), 3);
    clsRQGrid& rq = *grids->RQGrid_SelAccessories();
    EXPECT_EQ(rq.DataRows(), 2);
    EXPECT_EQ(grids->GridRowOf(3), 2);
    EXPECT_EQ(grid->TextMatrix(2, 1), "0");
    EXPECT_EQ(grid->TextMatrix(2, 4 + 2), "MS 120B");

    rq.Row_AddNew();
    settle();
    ASSERT_EQ(list().Count(), 4);
    EXPECT_EQ(rq.DataRows(), 3);
    EXPECT_EQ(rq.KeyFromGridRow(3), list().Item(4).ID());
    EXPECT_EQ(grid->TextMatrix(3, 4 + 3), "Uncoated");
    EXPECT_EQ(rq.CurrentRow(), 3);
    EXPECT_TRUE(rq.Row_Dirty()) << "a new row is checked when left";
}

// The controller's delete: the row's accessory goes and the grid is filled
// again; the blank row of a type without marks deletes nothing.
TEST_F(AccEntryGridsTest, DeletingARowThroughTheControllerRemovesItsAccessory) {
    add(T::MS120x, "C1", 3);
    add(T::MS120x, "C2", 4);
    clsRQGrid& rq = openSelected(T::MS120x);
    moveTo(1, 1);
    rq.Row_Delete();
    settle();
    ASSERT_EQ(list().Count(), 1);
    EXPECT_EQ(list().Item(1).mark(), "C2");
    EXPECT_EQ(rq.DataRows(), 1);
    EXPECT_EQ(grid->TextMatrix(1, 0), "C2");
    rq.Row_Delete();
    settle();
    EXPECT_EQ(list().Count(), 0);
    EXPECT_EQ(rq.DataRows(), 0);
    EXPECT_FALSE(e().Enabled(AccEntry::enDelete));
    rq.Row_Delete();
    EXPECT_EQ(rq.DataRows(), 0);
}
