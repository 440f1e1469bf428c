// The copy dialog run for the Selvac entry window: filled from the project,
// its OK copying through the entry core (plain or opposite hand) and a refusal
// keeping it open.
#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/entry/EntryCopyOwner.h"
#include "detailing/selvac/clsSVSection.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "SVEntrySession.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

using namespace sventry;

namespace {
// The entry window as the dialog sees it: its parent and owner.
struct OwnerWindow : QWidget, EntryCopyOwner {
    explicit OwnerWindow(SVEntry& core) : EntryCopyOwner(core) {
        setObjectName(QStringLiteral("frmSVEntry"));
    }
};
} // namespace

class SVEntryCopyDialog : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        // B1 gets a formed left end with notches so that its opposite hand differs from a plain
        // copy. B2 serves as the mark that already exists.
        clsSVSection& bar = addTriple("B1");
        bar.setCrimpendLeft(1);
        bar.setCrimpendLeft_Depth(150);
        bar.setNotch_Length_1(60);
        bar.setNotch_Length_3(70);
        bar.setNotch_Depth_1(30);
        bar.setNotch_Depth_3(35);
        addBar("B2");
        open();
        owner = std::make_unique<OwnerWindow>(e());
        dialog = std::make_unique<frmCopyMark>(owner.get());
        dialog->show();
    }
    void TearDown() override {
        // The dialog goes first because the owner window is its Qt parent: destroying the window
        // would delete the dialog as a child, and the unique_ptr would then delete it again. Both
        // go before the session, whose entry core the owner refers to.
        dialog.reset();
        owner.reset();
        Session::TearDown();
    }
    std::unique_ptr<OwnerWindow> owner;
    // Declared after the owner, so it is also destroyed first when the members go by themselves.
    std::unique_ptr<frmCopyMark> dialog;
};

TEST_F(SVEntryCopyDialog, TheDialogOffersEveryMarkAndCopiesOppositeHand) {
    RQComboBox* from = dialog->cboArray[0];
    ASSERT_EQ(from->count(), 2);
    EXPECT_EQ(from->itemText(0), "B1");
    EXPECT_EQ(from->itemText(1), "B2");
    EXPECT_EQ(from->Text(), "B1");

    QTest::keyClicks(dialog->txtArray[0], "B1H");
    dialog->chkOppositeHand->setChecked(true);
    dialog->cmdArray[0]->click();
    // A refusal would show up here as a prompt, and its text is then printed with the failure.
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join('\n'));
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(bars().Count(), 3);
    EXPECT_EQ(bars().Item(3).mark(), "B1H");
    // The source has its formed end on the left, so the opposite hand has it on the right and a
    // plain left end.
    EXPECT_EQ(bars().Item(3).CrimpendRight(), 1);
    EXPECT_EQ(bars().Item(3).CrimpendLeft(), 0);
    EXPECT_EQ(e().Buffer_Mark(), "B1H");
}

TEST_F(SVEntryCopyDialog, ARefusedCopyLeavesTheDialogOpenAndCancelCloses) {
    // B2 is taken, so OK must refuse it, add no bar and leave the dialog up for another try.
    QTest::keyClicks(dialog->txtArray[0], "B2");
    dialog->cmdArray[0]->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(shown(),
              QStringList{"Cannot Proceed | Invalid Entry!\r\r- The mark you've entered already exists"});
    EXPECT_EQ(bars().Count(), 2);

    dialog->cmdArray[1]->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(bars().Count(), 2);
}
