// The accessory entry window opened from the main window's View item on a
// project with two angle cleats: a new eaves strut typed and accepted with
// F8, a refused one with its focus, the type list put back after Cancel, the
// Selected tab's rows, the report's accessory in hand, and the question on
// closing with unaccepted changes.
#include "detailing/accessory/frmAccEntry.h"

#include "../entry/EntryWindowFixture.h"
#include "AccessoryTestSupport.h"
#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccDetailsWidget.h"
#include "detailing/accessory/AccEntryGrids.h"
#include "detailing/accessory/AccessoryFamily.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/project/ProjectFamilies.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>

namespace {

using entrywindow::settle;

// Every test starts from a project holding two angle cleats and a fixed clock, with the main
// window shown and the entry window still closed. A test adds the marks it needs, calls open(),
// then compares what the window shows with what list() holds, so an edit still waiting in the
// window can be told from one written to the project.
class frmAccEntryTest : public entrywindow::EntryWindowFixture<frmAccEntry, 3> {
protected:
    // The options, the clock and the two marks are all in place before any test calls open(), so
    // the window finds them as it loads.
    void SetUp() override {
        startProgram();
        // The stored tab counts from 1 while the tab widget counts from 0: 1 here is the Details
        // tab, which the widget knows as index 0.
        AccessoryOptions::setChosenTab(Detailing(), 1);
        // The picture checks need real drawings from the source tree; they fail on a null pixmap.
        AccessoryOptions::setPathToImages(Detailing(),
                                          QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/AccPics"));
        // An accepted mark is dated from this clock, so a test can compare the whole text
        // "14/03/2026 09:26:53".
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        AccessoryFamily::Register();
        createMain();
        newProjectWithPhase();
        // The order matters: items count from 1, so AC1 is Item(1), AC2 is Item(2), and the first
        // mark a test adds is Item(3).
        add(AccessoryType::AngleCleats, "AC1", 12);
        add(AccessoryType::AngleCleats, "AC2", 8);
        showMain();
    }
    // The base class tears down first; only then is the family registered again through
    // AccessoryProject, where SetUp had registered it through AccessoryFamily.
    void TearDown() override {
        EntryWindowFixture::TearDown();
        AccessoryProject::RegisterFamily();
    }

    // Looked up from the current project at each call, so it gives the stored accessories and not
    // the copy being edited in the window.
    static clsAccessories& list() { return AccessoryProject::accessories(Project()); }
    // Sets only the type, mark and quantity. The other fields keep what Add gives them, which is
    // how a cleat added here comes to show the reference MTC 145.
    static void add(AccessoryType type, const char* mark, qint16 qty) {
        list().Add({.AccType = type, .Mark = QString::fromLatin1(mark), .Qty = qty});
    }

    // A type chosen from the type list (which clicks it).
    static void chooseType(frmAccEntry& w, const char* type) {
        // Callers read the new type's controls straight after this, so the events the change sets
        // off are run before returning.
        w.cboArray[0]->setText(QString::fromLatin1(type));
        settle();
    }
};

} // namespace

// The shared check finds the window by the name given here, which must stay the object name the
// window carries.
TEST_F(frmAccEntryTest, ComesBackAtThePlaceAndSizeItWasLeft) {
    expectPlaceAndSizeRemembered("frmAccEntry");
}

TEST_F(frmAccEntryTest, OpensFromItsViewItemOnTheFirstCleatCountedAsAChild) {
    EXPECT_TRUE(m_main->mnuView[3]->isEnabled());
    EXPECT_EQ(m_main->mnuView[3]->text(), "&Accessory Entry...");
    frmAccEntry& w = open();
    expectOnlyChildOn(w, "Accessory Entry", "AC1");
    EXPECT_EQ(w.objectName(), "frmAccEntry");
    EXPECT_EQ(w.cboArray[0]->Text(), "Angle Cleats");
    // These are the types offered whatever the project holds. Types beyond them are added only
    // when the project has marks of them, so two such types make 31.
    EXPECT_EQ(w.cboArray[0]->count(), 29);
    EXPECT_EQ(w.txtArray[6]->Text(), "12");
    // Button 1 accepts and is enabled only once something has changed; button 2 deletes and needs
    // a stored mark in hand.
    EXPECT_FALSE(w.cmdArray[1]->isEnabled());
    EXPECT_TRUE(w.cmdArray[2]->isEnabled());
    // The cleat's details panel: its depth list, and its reference built on the picture.
    ASSERT_NE(w.fieldControl(0), nullptr);
    EXPECT_TRUE(w.fieldControl(0)->isVisible());
    // The reference is built from the rail depth: a depth of 145 gives MTC 145.
    EXPECT_EQ(w.core().Buffer_Field_String(1), "MTC 145");
    EXPECT_FALSE(w.details->picture()->pixmap().isNull());
    // Its caption reads in the window's text colour, not greyed.
    QWidget* caption = w.details->controlWidget(w.core().Panel().FieldLabel_Dets("Angle Cleats", 0));
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isEnabled());
    EXPECT_EQ(caption->palette().color(QPalette::Active, QPalette::WindowText),
              w.palette().color(QPalette::Active, QPalette::WindowText));
    expectViewItemBringsForward(w, 3);
    // The report asks the family for the accessory in hand.
    const FamilyDescriptor* family = ProjectFamilies::Find(AccessoryProject::FamilyIndex);
    ASSERT_NE(family, nullptr);
    ASSERT_TRUE(family->MarkInHand);
    // Addresses are compared, not contents. On the Details tab the accessory in hand is the
    // window's own buffer, so a report would show edits not yet accepted; on the Selected tab it
    // is the project's item.
    EXPECT_EQ(family->MarkInHand(), &w.core().Buffer_Accessory());
    failOnMessages();
}

TEST_F(frmAccEntryTest, OpensInTheMarkListWithTheMarkInHandSelected) {
    frmAccEntry& w = open();
    QWidget* focus = QApplication::focusWidget();
    // The focus may rest on the list itself or on the line edit inside it, so both are allowed.
    ASSERT_TRUE(focus && (focus == w.cboArray[1] || w.cboArray[1]->isAncestorOf(focus)));
    // The selection is proved by typing: the keys replace AC1 instead of adding to it, and small
    // letters come out as capitals.
    QTest::keyClicks(focus, "ac2");
    settle();
    EXPECT_EQ(w.cboArray[1]->Text(), "AC2");
}

TEST_F(frmAccEntryTest, ANewEavesStrutIsTypedAndAcceptedWithF8) {
    frmAccEntry& w = open();
    chooseType(w, "Eaves Strut");
    // The project has no eaves strut yet, so there is no mark to show and nothing to delete.
    EXPECT_EQ(w.cboArray[1]->Text(), "");
    EXPECT_FALSE(w.cmdArray[2]->isEnabled());
    QWidget* length = w.fieldControl(0);
    ASSERT_NE(length, nullptr);
    EXPECT_TRUE(length->isVisible());

    w.cboArray[1]->setFocus();
    QTest::keyClicks(w.cboArray[1], "es1");
    w.txtArray[6]->setFocus();
    QTest::keyClicks(w.txtArray[6], "4");
    length->setFocus();
    QTest::keyClicks(length, "100");
    EXPECT_TRUE(w.cmdArray[1]->isEnabled());
    // Too short: the list names it and the length takes the focus.
    m_prompts.answer(vb::vbOK);
    // A length of 100 is refused. The accessory must stay out of the project, so the count is
    // still the two cleats, and the typed entry stays in the window to be put right.
    QTest::keyClick(length, Qt::Key_F8);
    settle();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].title, "Mark: ES1 - Cannot Proceed");
    EXPECT_EQ(QApplication::focusWidget(), length);
    EXPECT_EQ(list().Count(), 2);

    // The length refused is selected: what is typed next replaces it.
    m_prompts.clear();
    // Were the refused 100 not selected, these keys would be added to it and could read 1001000
    // instead of 1000.
    QTest::keyClicks(length, "1000");
    QTest::keyClick(length, Qt::Key_F8);
    settle();
    failOnMessages();
    ASSERT_EQ(list().Count(), 3);
    // The two cleats come first, so the strut is the third item. It is read from the project to
    // show that F8 wrote it, not just that the window displays it.
    const clsAccessory& strut = list().Item(3);
    EXPECT_EQ(strut.AccType(), AccessoryType::EavesStrut);
    EXPECT_EQ(strut.mark(), "ES1");
    EXPECT_EQ(strut.Qty(), 4);
    EXPECT_EQ(strut.IntegerField(0), 1000);
    EXPECT_FALSE(w.cmdArray[1]->isEnabled());
    EXPECT_TRUE(w.cmdArray[2]->isEnabled());
    EXPECT_EQ(w.txtArray[1]->Text(), "14/03/2026 09:26:53");
    // The mark list holds only marks of the type shown: one strut, though the project now has
    // three accessories.
    EXPECT_EQ(w.cboArray[1]->count(), 1);
    // The mark accepted keeps the focus, selected: the next one typed replaces it.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && (focus == w.cboArray[1] || w.cboArray[1]->isAncestorOf(focus)));
    QTest::keyClicks(focus, "es2");
    EXPECT_EQ(w.cboArray[1]->Text(), "ES2");
}

TEST_F(frmAccEntryTest, CancelToATypeChangePutsTheTypeListBack) {
    frmAccEntry& w = open();
    // An unaccepted change is needed here, as it is what makes the window ask before it moves to
    // another type.
    entrywindow::retype(w.txtArray[6], "9");
    m_prompts.answer(vb::vbCancel);
    chooseType(w, "Quellons");
    // One message exactly: putting the type list's text back is itself a change of that list, and
    // it must not ask the question a second time.
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].title, "Moving from angle cleats to quellons");
    EXPECT_EQ(w.cboArray[0]->Text(), "Angle Cleats");
    // Cancel keeps the edit as well as the type; the 9 is still waiting to be accepted.
    EXPECT_EQ(w.txtArray[6]->Text(), "9");
    EXPECT_EQ(w.core().Buffer_AccType(), AccessoryType::AngleCleats);
    EXPECT_TRUE(w.fieldControl(0)->isVisible());
    EXPECT_TRUE(w.cmdArray[1]->isEnabled());
}

TEST_F(frmAccEntryTest, TheSelectedTabListsTheTypesMarksAndNamesTheOneInHand) {
    // A mark of another type, added so that the grid has something to leave out: the project holds
    // three accessories and the grid must show two rows.
    add(AccessoryType::EavesStrut, "S1", 1);
    frmAccEntry& w = open();
    w.tabArray0->setCurrentIndex(1);
    settle();
    EXPECT_TRUE(w.grdArray[0]->isVisible());
    EXPECT_FALSE(w.picArray[0]->isVisible());
    EXPECT_EQ(w.tabArray0->tabText(0), "Details (F3)");
    EXPECT_EQ(w.tabArray0->tabText(1), "Selected");
    MSGrid& g = *w.grdArray[0];
    // Row 0 is the heading, so data rows count from 1. Column 0 is the mark, column 1 the
    // quantity, and column 4 the angle cleat's first field.
    EXPECT_EQ(g.TextMatrix(0, 0), "Mark");
    EXPECT_EQ(g.TextMatrix(0, 4), "Dim 'A' Rail Depth");
    EXPECT_EQ(g.TextMatrix(1, 0), "AC1");
    EXPECT_EQ(g.TextMatrix(2, 0), "AC2");
    EXPECT_EQ(g.TextMatrix(2, 1), "8");
    EXPECT_EQ(w.grids().RQGrid_SelAccessories()->DataRows(), 2);
    EXPECT_EQ(w.windowTitle(), "Accessory Entry - Mark [AC1]");
    // The accessory in hand is the row's own.
    entrywindow::go(*w.grids().RQGrid_SelAccessories(), 2, 0);
    EXPECT_EQ(w.core().Buffer_Mark(), "AC2");
    const FamilyDescriptor* family = ProjectFamilies::Find(AccessoryProject::FamilyIndex);
    // Here it is the project's own item and not the buffer, unlike on the Details tab.
    EXPECT_EQ(family->MarkInHand(), &list().Item(2));
    // F3 goes back to the details.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    settle();
    EXPECT_TRUE(w.picArray[0]->isVisible());
    // The Details tab takes up the row that was current in the grid, not the AC1 it showed when
    // the window opened.
    EXPECT_EQ(w.cboArray[1]->Text(), "AC2");
}

TEST_F(frmAccEntryTest, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
    frmAccEntry& w = open();
    // Leaves the window open with a changed quantity, which the closing step below relies on to be
    // asked its question.
    retypeQtyAndExpectCancelKeeps(w, "Exit Accessory Entry");
    expectClosedAnswering(w, vb::vbNo);
    // Read from the project, since the window has closed by now. Answering No drops the edit, so
    // the quantity is the 12 that SetUp gave.
    EXPECT_EQ(list().Item(1).Qty(), 12);
}

TEST_F(frmAccEntryTest, TheWindowReadsWholeAtSmallAndLargeSizes) {
    frmAccEntry& w = open();
    // The problems are joined into one text and compared with an empty one, so a failure prints
    // the whole list at once.
    EXPECT_EQ(entrywindow::layoutProblems(*m_main, w, *w.tabArray0).join("\n").toStdString(), "");
}

TEST_F(frmAccEntryTest, TabLeadsFromTheRevisionThroughTheTypesFieldsToTheTypeList) {
    frmAccEntry& w = open();
    chooseType(w, "Bottom Strut Bracket");
    w.txtArray[7]->setFocus();
    settle();
    // This type has two fields, so the third Tab must leave them and arrive at the type list.
    const QList<QWidget*> expected{w.fieldControl(0), w.fieldControl(1), w.cboArray[0]};
    for (QWidget* next : expected) {
        ASSERT_NE(next, nullptr);
        // The key goes to whichever control has the focus, so each step starts where the last one
        // ended. After a wrong step the later ones are likely to fail too; read the first failure.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(frmAccEntryTest, ABackingPlateMarkMayNotRepeatAnotherMark) {
    // S1 is the other system whose plates the cases are compared with: plate mark BP1, plate type
    // SWBP145. It is filled in before the window opens.
    add(AccessoryType::AngleStrutSystemTiled, "S1", 2);
    for (const auto& [n, value] : std::initializer_list<std::pair<int, accessorytest::FieldValue>>{
             {0, "Angle strut (SW)"}, {1, 4}, {2, "BP1"}, {3, "SWBP145"}, {4, 1000}})
        accessorytest::setField(list().Item(3), n, value);
    frmAccEntry& w = open();
    chooseType(w, "Angle Strut System (Tiled)");
    w.cmdArray[0]->setFocus();
    w.cmdArray[0]->click(); // New
    settle();
    // Drops any message raised by New, so the count of one checked in the loop is for F8 alone.
    m_prompts.clear();
    auto* system = qobject_cast<RQComboBox*>(w.fieldControl(0));
    ASSERT_NE(system, nullptr);
    // The system must be chosen before the plate fields are typed in, because the default system
    // has a rod diagonal and greys them out.
    system->setText(QStringLiteral("Angle strut (SW)"));
    settle();
    // The ASSERT in here returns from the lambda only; the test itself goes on after a failed
    // cast.
    const auto typeOver = [](QWidget* field, const char* text) {
        auto* box = qobject_cast<RQTextBox*>(field);
        ASSERT_NE(box, nullptr);
        entrywindow::retype(box, QString::fromLatin1(text));
    };
    w.cboArray[1]->setFocus();
    QTest::keyClicks(w.cboArray[1], "S2");
    typeOver(w.txtArray[6], "1");
    typeOver(w.fieldControl(1), "4");
    typeOver(w.fieldControl(4), "1200");
    // The accepted case has to stay last. A refused case leaves S2 in hand for the next one to
    // alter, while the accepted case stores it and takes the count from 3 to 4.
    const struct {
        const char* plateMark;
        const char* plateType;
        bool refused;
    } cases[] = {
        {"AC1", "SWBP1", true},    // an angle cleat's mark
        {"S2", "SWBP1", true},     // the system's own mark
        {"BP1", "SWBP1", true},    // another system's plates of another type
        {"BP1", "SWBP145", false}, // the same plates under the same mark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plateMark + std::string(" ") + c.plateType);
        // Only the plate mark and type change from case to case. BP1 with SWBP1 clashes with S1,
        // whose BP1 is an SWBP145; BP1 with SWBP145 names the same plates and may be shared.
        typeOver(w.fieldControl(2), c.plateMark);
        qobject_cast<RQComboBox*>(w.fieldControl(3))->setText(QString::fromLatin1(c.plateType));
        settle();
        m_prompts.answer(vb::vbOK);
        QTest::keyClick(w.fieldControl(2), Qt::Key_F8);
        settle();
        if (c.refused) {
            ASSERT_EQ(m_prompts.messages().size(), 1);
            EXPECT_EQ(m_prompts.messages()[0].title, "Mark: S2 - Cannot Proceed");
            EXPECT_EQ(m_prompts.messages()[0].text,
                      "Invalid Entry!\r\r- The backing plate mark you've entered already exists");
            EXPECT_EQ(QApplication::focusWidget(), w.fieldControl(2));
            EXPECT_EQ(list().Count(), 3);
        } else {
            failOnMessages();
            ASSERT_EQ(list().Count(), 4);
            EXPECT_EQ(list().Item(4).StringField(2), "BP1");
        }
        m_prompts.clear();
    }
}

TEST_F(frmAccEntryTest, F9OnTheDetailsTabAsksBeforeItDeletesTheMark) {
    frmAccEntry& w = open();
    ASSERT_EQ(w.cboArray[1]->Text(), "AC1");
    m_prompts.answer(vb::vbNo);
    QTest::keyClick(w.cboArray[1], Qt::Key_F9);
    settle();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text, "Delete mark AC1?");
    // The second button is the default, which for Yes and No is No, so a stray Return does not
    // delete the mark.
    EXPECT_EQ(m_prompts.messages()[0].buttons, vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2);
    EXPECT_EQ(list().Count(), 2);
    EXPECT_EQ(w.cboArray[1]->Text(), "AC1");
    m_prompts.clear();
    m_prompts.answer(vb::vbYes);
    QTest::keyClick(w.cboArray[1], Qt::Key_F9);
    settle();
    ASSERT_EQ(list().Count(), 1);
    // The items close up after a delete: AC2, which was Item(2), is now Item(1).
    EXPECT_EQ(list().Item(1).mark(), "AC2");
}

TEST_F(frmAccEntryTest, TypesTheProjectHoldsBeyondTheListAreOfferedAfterIt) {
    add(AccessoryType::SelvacCleats, "SC1", 3);
    // Field 3 is given a value of its own so that the check below can tell the stored mark has
    // been loaded.
    accessorytest::setField(list().Item(3), 3, 175);
    add(AccessoryType::ValleyBeam, "VB1", 1);
    frmAccEntry& w = open();
    RQComboBox& types = *w.cboArray[0];
    // The 29 usual types take indices 0 to 28 and the two extra ones 29 and 30. Valley Beam comes
    // before Selvac Cleats although its mark was added second, so the order is not that of adding.
    ASSERT_EQ(types.count(), 31);
    EXPECT_EQ(types.itemText(0), "Angle Cleats");
    EXPECT_EQ(types.itemText(28), "Tubular Ties");
    EXPECT_EQ(types.itemText(29), "Valley Beam");
    EXPECT_EQ(types.itemText(30), "Selvac Cleats");
    chooseType(w, "Selvac Cleats");
    EXPECT_EQ(w.core().Buffer_AccType(), AccessoryType::SelvacCleats);
    EXPECT_EQ(w.cboArray[1]->Text(), "SC1");
    EXPECT_EQ(w.txtArray[6]->Text(), "3");
    ASSERT_NE(w.fieldControl(3), nullptr);
    EXPECT_TRUE(w.fieldControl(3)->isVisible());
    EXPECT_EQ(qobject_cast<RQComboBox*>(w.fieldControl(3))->Text(), "175");
    // It is edited as any other: a changed quantity is accepted.
    auto* qty = w.txtArray[6];
    qty->setFocus();
    qty->selectAll();
    QTest::keyClicks(qty, "4");
    QTest::keyClick(qty, Qt::Key_F8);
    settle();
    failOnMessages();
    // The mark is changed in place: the same third item goes from 3 to 4.
    EXPECT_EQ(list().Item(3).Qty(), 4);
    // No answer is set for this move, because after F8 nothing is left unaccepted to ask about.
    chooseType(w, "Valley Beam");
    EXPECT_EQ(w.cboArray[1]->Text(), "VB1");
}

// Types whose picture and fields follow their first choice set them up for
// the choice they open with: a TRSP strut shows its Hole to Hole field and
// its drawing before any choice is made again.
TEST_F(frmAccEntryTest, ATypeOpensWithThePictureAndFieldsOfItsDefaultChoice) {
    const struct {
        const char* type;
        const char* picture;
    } cases[] = {
        {"Angle Strut System (Tiled)", "TRS_TRSP"},
        {"Selvac Base Plates", "SBP_MPA"},
    };
    frmAccEntry& w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        chooseType(w, c.type);
        // No choice has been made in the type's fields at this point, so the name shows that
        // opening the type was enough to pick the drawing.
        EXPECT_EQ(w.core().Panel().picture().name, c.picture);
        EXPECT_TRUE(w.details->picture()->isVisible());
        EXPECT_FALSE(w.details->picture()->pixmap().isNull());
    }
    // The loop ended on the base plates, so the strut system is chosen again for the checks that
    // follow.
    chooseType(w, "Angle Strut System (Tiled)");
    ASSERT_NE(w.fieldControl(6), nullptr);
    EXPECT_TRUE(w.fieldControl(6)->isVisible()) << "Hole to Hole, which the default system needs";
    EXPECT_FALSE(w.fieldControl(1)->isEnabled()) << "no backing plates for a rod diagonal";
    // Its check names a field the user sees, which takes the focus.
    w.cboArray[1]->setFocus();
    QTest::keyClicks(w.cboArray[1], "T1");
    w.txtArray[6]->setFocus();
    QTest::keyClicks(w.txtArray[6], "2");
    m_prompts.answer(vb::vbOK);
    QTest::keyClick(w.txtArray[6], Qt::Key_F8);
    settle();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    // The whole text is compared, so it also shows that the greyed-out backing plate fields add no
    // complaint of their own.
    EXPECT_EQ(m_prompts.messages()[0].text,
              "Invalid Entry!\r\r- Hole to Hole dimension must be between 100 and 7500 mm");
    EXPECT_EQ(QApplication::focusWidget(), w.fieldControl(6));
}

TEST_F(frmAccEntryTest, ATorvaneSleevesSuitableSectionsFollowTheSleeveShown) {
    // The suitable sections come from the section catalogue, which has to be loaded before the
    // type is shown.
    Catalogues::loadSections(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/"));
    // The guard clears the catalogue even when an ASSERT returns early, so the loaded sections do
    // not reach later tests.
    const auto unload = qScopeGuard([] { Catalogues::clear(); });
    frmAccEntry& w = open();
    chooseType(w, "Sleeves (Torvane)");
    ASSERT_EQ(qobject_cast<RQComboBox*>(w.fieldControl(1))->Text(), "M SL 145 60");
    // Reads the panel's control afresh at each call; a text kept from the first call would hide a
    // label that fails to follow the sleeve.
    const auto suitable = [&] { return w.core().Panel().control({AccCtlArray::vblblAccPic, 0}).text; };
    EXPECT_EQ(suitable(), "Suitable for sections: Z145/14, Z145/16");
    // Another sleeve chosen, then F7: the new mark's sleeve and its sections.
    qobject_cast<RQComboBox*>(w.fieldControl(1))->setText(QStringLiteral("M SL 175 60"));
    settle();
    EXPECT_EQ(suitable(), "Suitable for sections: Z175/14, Z175/16, Z175/20");
    m_prompts.answer(vb::vbNo);
    QTest::keyClick(w.cboArray[1], Qt::Key_F7);
    settle();
    // The new mark starts from the default sleeve again, and the label must go back with it from
    // the Z175 sections to the Z145 ones.
    EXPECT_EQ(qobject_cast<RQComboBox*>(w.fieldControl(1))->Text(), "M SL 145 60");
    EXPECT_EQ(suitable(), "Suitable for sections: Z145/14, Z145/16");
}

TEST_F(frmAccEntryTest, TheCopyDialogHelpsOnItsNewMarkAndReturnThereCopies) {
    frmAccEntry& w = open();
    QString help;
    // The handler is set up before the click, since the dialog is modal and the test's own next
    // lines wait until it closes.
    entrywindow::onDialog<frmCopyMark>([&](frmCopyMark& d) {
        QApplication::setActiveWindow(&d);
        entrywindow::typeInto(d.txtArray[0], QStringLiteral("ac9"));
        settle();
        // Taken while the dialog is still up, because the help line belongs to the field that has
        // the focus; it is compared after the dialog has gone.
        help = Haldor().HelpLine()->Text();
        QTest::keyClick(d.txtArray[0], Qt::Key_Return);
        settle();
        // If Return did not press OK, the dialog is closed here so that the test fails on its
        // count instead of waiting for ever.
        if (QApplication::activeModalWidget() == &d) d.close();
    });
    QTest::mouseClick(w.cmdArray[4], Qt::LeftButton);
    settle();
    QApplication::setActiveWindow(m_main);
    EXPECT_EQ(help, "Enter the mark to copy to");
    failOnMessages();
    ASSERT_EQ(list().Count(), 3) << "Return pressed OK";
    EXPECT_EQ(list().Item(3).mark(), "AC9");
}

TEST_F(frmAccEntryTest, TheAccessKeysOfTheTypeAndMarkLeadToTheirLists) {
    frmAccEntry& w = open();
    w.txtArray[6]->setFocus();
    settle();
    QTest::keyClick(w.txtArray[6], Qt::Key_T, Qt::AltModifier);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w.cboArray[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w.cboArray[1]);
    // The type's key is tried a second time from inside the mark list, to show that a list does
    // not keep the key for itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w.cboArray[0]);
}

TEST_F(frmAccEntryTest, AFieldTheTypeShownGreysOutStaysGreyWhateverTypeWasShownBefore) {
    // Apex and diagonal ties set their dimensions' states when a mark loads;
    // the next type's fields under the same numbers are not theirs.
    const struct {
        // Each case shows one type and then another that uses the same field number. The field
        // must be grey by the second type's own rule, not left enabled by the first. The project
        // has no marks of these types, so both open on their defaults.
        const char* before;
        const char* type;
        int field;
    } cases[] = {
        {"Diagonal Ties", "Angle Strut System (Tiled)", 5}, // a rod diagonal has no section size
        {"Apex Ties", "Angle Strut System (Tiled)", 3},     // nor a backing plate type
        {"Diagonal Ties", "MS 120x", 4},                    // Dim X follows the cleat
    };
    frmAccEntry& w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.type);
        chooseType(w, c.before);
        chooseType(w, c.type);
        ASSERT_NE(w.fieldControl(c.field), nullptr);
        EXPECT_FALSE(w.fieldControl(c.field)->isEnabled());
    }
}

TEST_F(frmAccEntryTest, AStoredMarkOpensWithThePictureAndFieldStatesItsChoicesCallFor) {
    // The fields a choice greys out or frees come as the mark was entered.
    {
        list().Add({.AccType = AccessoryType::PurlinRailCleats, .Mark = QStringLiteral("PC1"), .Qty = 2});
        // The item just added is the last one, so it is fetched by the count. The fetch is
        // repeated after each Add.
        clsAccessory& cleat = list().Item(list().Count());
        cleat.setField_String(1, QStringLiteral("Single"));
        cleat.setField_Boolean(0, true); // extended
        cleat.setField_Integer(0, 175);
        cleat.setField_Integer(1, 300);
        cleat.setField_String(2, QStringLiteral("MS 175BX"));
        list().Add({.AccType = AccessoryType::EavesBeamCleats, .Mark = QStringLiteral("EC1"), .Qty = 6});
        clsAccessory& ebc = list().Item(list().Count());
        ebc.setField_String(0, QStringLiteral("Weld On"));
        ebc.setField_Integer(0, 200);
        list().Add({.AccType = AccessoryType::SelvacBaseCleats, .Mark = QStringLiteral("BC1"), .Qty = 2});
        clsAccessory& base = list().Item(list().Count());
        base.setField_String(0, QStringLiteral("Hot Rolled"));
        base.setField_String(1, QStringLiteral("Galvanised"));
        base.setField_String(2, QStringLiteral("SVH 70"));
        list().Add({.AccType = AccessoryType::MS120x, .Mark = QStringLiteral("MS1"), .Qty = 2});
        list().Item(list().Count()).setField_Boolean(0, true); // extended
        list().Add({.AccType = AccessoryType::DiagonalTies, .Mark = QStringLiteral("DT1"), .Qty = 3});
        clsAccessory& tie = list().Item(list().Count());
        tie.setField_String(0, QStringLiteral("Single"));
        tie.setField_String(1, QStringLiteral("TRHD"));
        tie.setField_Integer(0, 3000);
        tie.setField_Integer(1, 4000);
    }
    // The pairs are a field number and the state expected of it. An empty list means that only the
    // picture is checked for that type.
    const struct {
        const char* type;
        const char* picture;
        std::vector<std::pair<int, bool>> enabled;
        std::vector<std::pair<int, bool>> visible;
    } cases[] = {
        // a single cleat is never stiffened, an extended one has its Dim X free
        {"Purlin/Rail Cleats", "CP_SBolt", {{5, false}, {6, true}, {7, true}}, {{8, false}}},
        {"Eaves Beam Cleats", "EBC_Weld", {{1, false}}, {}}, // a welded cleat's finish is Uncoated
        {"Selvac Base Cleats", "SBC_Hot", {{2, true}}, {}},  // a hot rolled cleat's finish is free
        {"MS 120x", "MS_SBolt", {{3, true}, {4, true}}, {}}, // extended: Dim X free
        {"Diagonal Ties", "DT_TRHD", {}, {}},
    };
    // Opened only now, so these marks are loaded from the project and no choice is made by hand.
    frmAccEntry& w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        chooseType(w, c.type);
        EXPECT_EQ(w.core().Panel().picture().name, c.picture);
        for (const auto& [n, on] : c.enabled) {
            ASSERT_NE(w.fieldControl(n), nullptr);
            EXPECT_EQ(w.fieldControl(n)->isEnabled(), on) << "field " << n;
        }
        for (const auto& [n, on] : c.visible)
            EXPECT_EQ(w.fieldControl(n)->isVisible(), on) << "field " << n;
        // Loading fills the same controls the user edits, and that must not count as an edit;
        // otherwise each move to the next type would ask about changes.
        EXPECT_FALSE(w.cmdArray[1]->isEnabled()) << "nothing changed by loading";
    }
    // PC1 follows the two cleats from SetUp, so it is the third item.
    const clsAccessory& cleat = list().Item(3);
    // Reading and setting number the fields differently: the 300 set as integer 1 is read back as
    // field 7, and the reference set as string 2 as field 4. The read numbers are those
    // fieldControl takes. Both values must survive being shown.
    EXPECT_EQ(cleat.IntegerField(7), 300);
    EXPECT_EQ(cleat.StringField(4), "MS 175BX");
}

TEST_F(frmAccEntryTest, AGreyedOutFieldsCaptionIsGreyedWithIt) {
    frmAccEntry& w = open();
    chooseType(w, "Angle Strut System (Tiled)"); // a rod diagonal: no backing plates
    const QWidget* qty = w.fieldControl(1);
    ASSERT_NE(qty, nullptr);
    ASSERT_FALSE(qty->isEnabled());
    const QLabel* shown = nullptr;
    const QLabel* greyed = nullptr;
    // The captions are found by their text, so rewording either one in the panel makes the ASSERTs
    // below fail.
    for (const QLabel* l : w.findChildren<QLabel*>()) {
        if (l->text() == "System Type:") shown = l;
        if (l->text() == "Backing Plate - Qty:") greyed = l;
    }
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(greyed, nullptr);
    EXPECT_FALSE(greyed->isEnabled());
    const QColor enabledText = shown->palette().color(QPalette::Active, QPalette::WindowText);
    // Two checks are needed: the disabled colour must differ from that of a normal caption, or
    // nothing would look grey, and it must be the application's own disabled colour.
    EXPECT_NE(greyed->palette().color(QPalette::Disabled, QPalette::WindowText), enabledText);
    EXPECT_EQ(greyed->palette().color(QPalette::Disabled, QPalette::WindowText),
              QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
}
