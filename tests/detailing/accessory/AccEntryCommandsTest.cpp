// The accessory entry core's choosers, tabs, commands, copying, keys, closing
// and in-house exchange.
#include "AccEntrySession.h"
#include "detailing/accessory/AccessoryInHouse.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/entry/InHouseFields.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/recordset/RecordSet.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbVariant.h"

#include <QSignalSpy>

using namespace accentry;
using T = AccessoryType;

// ---- the type and mark choosers

TEST_F(Session, ChoosingAnotherTypeWithACleanBufferAsksNothing) {
    // Items are numbered in the order they are added, starting from 1. S1 gets a quantity of 4
    // where A1 has the default of 2, so the 4 read from the buffer later shows that S1 itself was
    // loaded.
    add(T::AngleCleats, "A1");
    add(T::EavesStrut, "S1", 4);
    add(T::EavesStrut, "S2");
    open();
    // The spy is attached after open(), so it counts only the signals of the type choice. Exactly
    // one is expected, even though the mark list and the buffer both change with the type.
    QSignalSpy built(entry.get(), &AccEntry::typeChanged);
    e().cboType_Click(T::EavesStrut);
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(built.count(), 1);
    EXPECT_EQ(e().Buffer_AccType(), T::EavesStrut);
    EXPECT_EQ(e().MarkList(), QStringList({"S1", "S2"}));
    EXPECT_EQ(e().Buffer_Mark(), "S1");
    EXPECT_EQ(e().Buffer_Qty(), 4);
    EXPECT_FALSE(e().Buffer_New());

    // No quellon has been added, so there is no mark to load. The buffer still has to take the new
    // type, as an empty new accessory, and Delete goes off because nothing is stored under it.
    e().cboType_Click(T::Quellons);
    EXPECT_TRUE(e().MarkList().isEmpty());
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_EQ(e().Buffer_Accessory().AccType(), T::Quellons);
    EXPECT_FALSE(e().Enabled(AccEntry::enDelete));
}

TEST_F(Session, ChoosingAnotherTypeWithEditsAsksFirst) {
    add(T::AngleCleats, "A1");
    add(T::EavesStrut, "S1");
    struct Case {
        int answer;
        bool moved;
        qint16 storedQty;
    };
    // A1 is stored with 2 and edited to 9. Cancel stays on the type with 2 stored, No moves on and
    // drops the 9, and Yes stores the 9 before moving.
    const Case cases[] = {{vb::vbCancel, false, 2}, {vb::vbNo, true, 2}, {vb::vbYes, true, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The accessory list carries over from round to round, so its quantity is put back to 2.
        // The entry is made again because the Cancel round ends with edits still in its buffer.
        list().Item(1).setQty(2);
        makeEntry(false);
        open();
        e().setBuffer_Qty(9);
        // The two calls together stand for typing in the quantity box: the value goes into the
        // buffer, then box 6 reports its change.
        e().txtArray_Change(6);
        QSignalSpy typeShown(entry.get(), &AccEntry::fieldChanged);
        // The answer has to be queued before the click, because the question is asked and answered
        // inside cboType_Click.
        prompts.answer(c.answer);
        e().cboType_Click(T::EavesStrut);
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(shown().value(0),
                  "Moving from angle cleats to eaves strut | Do you want to accept the changes "
                  "you've made to this mark?");
        EXPECT_EQ(prompts.messages().value(0).buttons, vb::vbYesNoCancel | vb::vbExclamation);
        EXPECT_EQ(e().Buffer_AccType(), c.moved ? T::EavesStrut : T::AngleCleats);
        EXPECT_EQ(list().Item(1).Qty(), c.storedQty);
        if (!c.moved) {
            // The list is put back, and the buffer keeps its edits.
            EXPECT_FALSE(typeShown.isEmpty());
            EXPECT_EQ(e().Buffer_Qty(), 9);
            EXPECT_TRUE(e().Buffer_Dirty());
        }
    }
}

TEST_F(Session, YesToATypeChangeWithAFailingMarkStays) {
    open(T::EavesStrut);
    typeMark("S1");
    e().setBuffer_Qty(1);
    // A length of 10 lies outside the allowed 150 to 4000, so the accept that Yes asks for fails.
    // The type change depends on that accept and is given up with it.
    typeField(0, 10);
    prompts.answer(vb::vbYes);
    e().cboType_Click(T::AngleCleats);
    EXPECT_EQ(e().Buffer_AccType(), T::EavesStrut);
    // Message 0 is the question about moving and message 1 is the failed check. The mark was never
    // stored, so the list stays empty and the buffer stays dirty for the user to correct.
    EXPECT_EQ(shown().value(1), "Mark: S1 - Cannot Proceed | Invalid Entry!\r" +
                                    line("Length must be between 150 and 4000 mm"));
    EXPECT_EQ(list().Count(), 0);
    EXPECT_TRUE(e().Buffer_Dirty());
}

TEST_F(Session, ChoosingAnotherMarkWithEditsAsksUnderBothMarks) {
    add(T::AngleCleats, "A1");
    // The quantity of 6 differs from the 8 typed for A1 and from the default 2, so finding 6 in
    // the buffer proves that A2 was loaded from the list.
    add(T::AngleCleats, "A2", 6);
    open();
    e().setBuffer_Qty(8);
    e().txtArray_Change(6);
    // The pick's text reaches the mark field before the pick itself.
    typeMark("A2");
    prompts.answer(vb::vbNo);
    e().cboMark_Click("A2");
    // The mark field already reads A2 when the pick arrives, yet the question has to name A1. The
    // old name therefore comes from the accessory that was loaded, not from the text in the field.
    EXPECT_EQ(shown(),
              QStringList({"Moving from mark A1 to mark A2 | Do you want to accept the changes you've "
                           "made to this mark?"}));
    EXPECT_EQ(e().Buffer_Mark(), "A2");
    EXPECT_EQ(e().Buffer_Qty(), 6);
    EXPECT_EQ(list().Item(1).Qty(), 2);
    EXPECT_FALSE(e().Buffer_Dirty());

    // Cancel keeps the edited mark under its own name.
    e().setBuffer_Qty(3);
    e().txtArray_Change(6);
    typeMark("A1");
    prompts.clear();
    prompts.answer(vb::vbCancel);
    e().cboMark_Click("A1");
    EXPECT_EQ(e().Buffer_Mark(), "A2");
    EXPECT_EQ(e().Buffer_Qty(), 3);
}

// ---- tabs

TEST_F(Session, LeavingChangedDetailsForSelectedAsks) {
    add(T::AngleCleats, "A1");
    open();
    e().setBuffer_Qty(4);
    e().txtArray_Change(6);
    prompts.answer(vb::vbCancel);
    QSignalSpy tabs(entry.get(), &AccEntry::tabChanged);
    e().tabArray_Click(AccEntry::tabSelected);
    EXPECT_EQ(shown(),
              QStringList({"Moving to display all selected marks | Do you want to accept the changes "
                           "you've made to this mark?"}));
    EXPECT_EQ(e().ChosenTab(), AccEntry::tabDetails);
    // A refused move still sends tabChanged, carrying the Details tab, so that a window whose tab
    // control has already switched can be put back.
    EXPECT_EQ(tabs.value(0).value(0).toInt(), AccEntry::tabDetails);

    prompts.clear();
    prompts.answer(vb::vbYes);
    e().tabArray_Click(AccEntry::tabSelected);
    EXPECT_EQ(e().ChosenTab(), AccEntry::tabSelected);
    EXPECT_EQ(list().Item(1).Qty(), 4);
    EXPECT_FALSE(e().AcceptEnabled());
    EXPECT_TRUE(e().NewEnabled());
}

TEST_F(Session, AGridThatKeepsItsRowKeepsTheSelectedTab) {
    add(T::AngleCleats, "A1");
    open(T::AngleCleats, 2);
    // The grid has the focus and will not give it up, which is enough to stop the tab change
    // before any check of the row.
    window.gridFocus[EntryWindow::grdSelected] = true;
    window.gridGivesUp[EntryWindow::grdSelected] = false;
    e().tabArray_Click(AccEntry::tabDetails);
    EXPECT_EQ(e().ChosenTab(), AccEntry::tabSelected);

    // A changed row that fails its check keeps it too.
    window.gridFocus[EntryWindow::grdSelected] = false;
    window.rowDirty[EntryWindow::grdSelected] = true;
    e().setBuffer_Qty(0);
    e().tabArray_Click(AccEntry::tabDetails);
    EXPECT_EQ(e().ChosenTab(), AccEntry::tabSelected);
    // The single message belongs to the quantity of 0. The first attempt, stopped by the grid's
    // focus, was refused without showing one.
    EXPECT_EQ(shown().size(), 1);
}

// ---- commands

TEST_F(Session, NewOnDetailsEmptiesTheBufferAndOnSelectedAddsARow) {
    add(T::AngleCleats, "A1");
    open();
    e().cmdArray_Click(AccEntry::cmdNew);
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_EQ(e().Buffer_Mark(), "");
    // On the Details tab New only clears the buffer. The list keeps its one accessory until a mark
    // is accepted, whereas on the Selected tab the same command adds to the list at once.
    EXPECT_EQ(list().Count(), 1);
    EXPECT_EQ(focus.last().first, AccEntry::cboArray_1);

    e().tabArray_Click(AccEntry::tabSelected);
    e().cmdArray_Click(AccEntry::cmdNew);
    ASSERT_EQ(list().Count(), 2);
    EXPECT_EQ(list().Item(2).AccType(), T::AngleCleats);
    EXPECT_EQ(e().SelAccessories_CurrentIndex(), 2);
    EXPECT_FALSE(e().Buffer_New());
    EXPECT_TRUE(window.calls.contains("EnterNewRow 0 2"));
}

TEST_F(Session, ACommandWhoseButtonLostTheFocusDoesNothing) {
    open();
    typeMark("A1");
    e().setBuffer_Qty(1);
    // With the focus gone from the button, Accept must return before it stores the mark typed
    // above, so the list stays empty.
    window.commandFocus = false;
    e().cmdArray_Click(AccEntry::cmdAccept);
    EXPECT_EQ(list().Count(), 0);
}

TEST_F(Session, DeleteRemovesOnlyTheLoadedAccessory) {
    add(T::AngleCleats, "A1");
    // The mark A2 exists for two types, as item 2 here and item 3 below. Deleting the angle cleat
    // must therefore match the type as well as the mark.
    add(T::EavesStrut, "A2", 2, {{0, 1000}});
    add(T::AngleCleats, "A2");
    add(T::AngleCleats, "A3");
    open();
    // A mark typed over the loaded one names another accessory: nothing goes.
    typeMark("A3");
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(AccEntry::cmdDelete);
    // This must stop the test on a failure, because the next line reads record 0 directly.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].text, "Delete mark A3?");
    prompts.clear();
    EXPECT_EQ(list().Count(), 4);
    // The list's last mark is loaded.
    EXPECT_EQ(e().Buffer_Mark(), "A3");
    EXPECT_TRUE(OpenProject::Dirty());

    e().cboMark_Click("A2");
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(AccEntry::cmdDelete);
    ASSERT_EQ(list().Count(), 3);
    // IndexByMark gives 0 when the type has no such mark, since items count from 1. The strut A2
    // stays at 2, because the item removed stood after it.
    EXPECT_EQ(list().IndexByMark("A2", T::AngleCleats), 0);
    EXPECT_EQ(list().IndexByMark("A2", T::EavesStrut), 2);
    EXPECT_EQ(e().MarkList(), QStringList({"A1", "A3"}));
    EXPECT_EQ(e().Buffer_Mark(), "A3");
}

TEST_F(Session, DeletingTheLastOfATypeLeavesANewEmptyBuffer) {
    add(T::AngleCleats, "A1");
    open();
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(AccEntry::cmdDelete);
    EXPECT_EQ(list().Count(), 0);
    EXPECT_FALSE(e().Enabled(AccEntry::enDelete));
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_EQ(e().Buffer_Mark(), "");
    // A new, never accepted mark: nothing to remove, the buffer starts again.
    typeMark("X1");
    // The flag is cleared first, so finding it set afterwards can only come from this Delete. The
    // project counts as changed even though no accessory left the list.
    OpenProject::setDirty(false);
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(AccEntry::cmdDelete);
    EXPECT_EQ(e().Buffer_Mark(), "");
    EXPECT_TRUE(OpenProject::Dirty());
}

TEST_F(Session, DeleteOnSelectedRemovesTheRowsAccessory) {
    add(T::AngleCleats, "A1");
    add(T::AngleCleats, "A2");
    open(T::AngleCleats, 2);
    e().setSelAccessories_CurrentIndex(1);
    e().cmdArray_Click(AccEntry::cmdDelete);
    ASSERT_EQ(list().Count(), 1);
    EXPECT_EQ(list().Item(1).mark(), "A2");
    // A2 moves up from 2 to 1 when A1 goes. The current index keeps its value but now stands for a
    // different accessory.
    EXPECT_EQ(e().SelAccessories_CurrentIndex(), 1);
    EXPECT_EQ(e().MarkList(), QStringList({"A2"}));
    EXPECT_TRUE(window.calls.contains("DropRowEdit 0"));
}

TEST_F(Session, PhaseQuantitiesGiveTheMarkItsTotal) {
    newProject(true);
    // The entry is made again after the project is replaced, so that it works on the new, phased
    // one.
    makeEntry(false);
    add(T::AngleCleats, "A1");
    open();
    // This callback plays the quantity dialog: it writes the phases in the buffer and returns true
    // for an accepted dialog. The mark's quantity is then the sum of its phases, 4 + 5 = 9.
    window.qtyEntry = [this] {
        e().Buffer_PhaseQtys().Item(1).setQty(4);
        e().Buffer_PhaseQtys().Item(2).setQty(5);
        return true;
    };
    e().cmdArray_Click(AccEntry::cmdPhaseQtys);
    EXPECT_EQ(e().Buffer_Qty(), 9);
    EXPECT_TRUE(e().Buffer_Dirty());

    // The quantity box passes the focus on and opens the dialog.
    focus.clear();
    e().txtArray_GotFocus(6, true);
    EXPECT_EQ(focus.value(0).first, AccEntry::cboArray_1);
    focus.clear();
    e().txtArray_GotFocus(6, false);
    EXPECT_EQ(focus.value(0).first, AccEntry::txtArray_7);

    // The Selected grid's quantity cell writes the row's accessory.
    e().cmdArray_Click(AccEntry::cmdAccept);
    e().tabArray_Click(AccEntry::tabSelected);
    // Accept has stored phases of 4 and 5. Only phase 2 is changed here, so the total of 5 is the
    // kept 4 plus 1, and it must reach the list without another Accept.
    window.qtyEntry = [this] {
        e().Buffer_PhaseQtys().Item(2).setQty(1);
        return true;
    };
    EXPECT_TRUE(e().SelAccessories_PhaseQtyCell(1));
    EXPECT_EQ(list().Item(1).Qty(), 5);
    EXPECT_EQ(list().Item(1).PhaseQtys().Item(2).Qty(), 1);
}

// ---- copying

TEST_F(Session, CopyMakesANewMarkOfTheTypeWithoutStamps) {
    newProject(true);
    makeEntry(false);
    clsAccessory& source = add(T::EavesStrut, "S1", 4, {{0, 1200}});
    // Revision codes are set both on the accessory and on its phase, with an extra code and a
    // note. The copy has to lose these at both levels while keeping its quantities and its length.
    source.setRevCode("B");
    source.setNotes_2("kept back");
    source.PhaseQtys().Item(1).setQty(4);
    source.PhaseQtys().Item(1).setRevCode("B");
    source.PhaseQtys().Item(1).setExtCode("E");
    add(T::AngleCleats, "S2");
    open(T::EavesStrut);
    EXPECT_EQ(e().CopyMark_Marks(), QStringList({"S1"}));
    qint16 focusTo = -1;
    // A mark that exists only for another type may be taken.
    ASSERT_TRUE(e().CopyMark_OK("S1", "S2", false, focusTo));
    // The copy is added at the end, after the angle cleat of the same mark, so it is read as item
    // 3.
    ASSERT_EQ(list().Count(), 3);
    const clsAccessory& copy = list().Item(3);
    EXPECT_EQ(copy.AccType(), T::EavesStrut);
    EXPECT_EQ(copy.mark(), "S2");
    EXPECT_EQ(copy.Qty(), 4);
    EXPECT_EQ(copy.IntegerField(0), 1200);
    EXPECT_EQ(copy.RevCode(), "");
    EXPECT_EQ(copy.Notes_2(), "");
    EXPECT_EQ(copy.PhaseQtys().Item(1).Qty(), 4);
    EXPECT_EQ(copy.PhaseQtys().Item(1).RevCode(), "");
    EXPECT_EQ(copy.PhaseQtys().Item(1).ExtCode(), "");
    EXPECT_TRUE(vb::isZeroDay(copy.PhaseQtys().Item(1).revised()));
    EXPECT_EQ(e().Buffer_Mark(), "S2");
    EXPECT_EQ(e().MarkList(), QStringList({"S1", "S2"}));
    EXPECT_FALSE(e().Buffer_New());
}

TEST_F(Session, CopyRefusesAnExistingTargetAndAMissingSource) {
    add(T::AngleCleats, "A1");
    add(T::AngleCleats, "A2");
    open();
    struct Case {
        const char* from;
        const char* to;
        const char* line;
        qint16 focusTo;
    };
    // The last number tells the dialog which box to return to: 1 for the mark copied to, 0 for the
    // mark copied from.
    const Case cases[] = {{"A1", "A2", "The mark you've entered already exists", 1},
                          {"A9", "A3", "You must select an existing mark to copy from", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        prompts.clear();
        // Starting from -1, which neither case expects, shows that the refusal itself set the box
        // to return to.
        qint16 focusTo = -1;
        EXPECT_FALSE(e().CopyMark_OK(c.from, c.to, false, focusTo));
        EXPECT_EQ(focusTo, c.focusTo);
        EXPECT_EQ(shown(), QStringList({"Cannot Proceed | Invalid Entry!\r" + line(c.line)}));
        EXPECT_EQ(list().Count(), 2);
    }
}

TEST_F(Session, CopyOnDetailsAsksAboutTheEditedMarkFirst) {
    add(T::AngleCleats, "A1");
    open();
    e().setBuffer_Qty(3);
    e().txtArray_Change(6);
    prompts.answer(vb::vbCancel);
    e().cmdArray_Click(AccEntry::cmdCopy);
    EXPECT_EQ(shown().value(0).section(" | ", 0, 0), "Moving from mark A1 to a new mark");
    EXPECT_FALSE(window.calls.contains("ShowCopyMark"));
    // Cancel left the edits in the buffer, so the second Copy asks again and needs an answer of
    // its own. No drops the edits and lets the copy dialog open.
    prompts.answer(vb::vbNo);
    e().cmdArray_Click(AccEntry::cmdCopy);
    EXPECT_TRUE(window.calls.contains("ShowCopyMark"));
}

// ---- keys and closing

TEST_F(Session, FiveFunctionKeysAreTheWindowsAndTheHoleKeysPassOn) {
    add(T::AngleCleats, "A1");
    open();
    for (int key : {Qt::Key_F6, Qt::Key_F11, Qt::Key_F12, Qt::Key_F4}) {
        int code = key;
        e().Form_KeyDown(code, Qt::NoModifier);
        // A key the entry does not handle keeps its code, so the caller can still act on it. A
        // handled key comes back as 0.
        EXPECT_EQ(code, key);
    }
    int code = Qt::Key_F3;
    e().Form_KeyDown(code, Qt::NoModifier);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(e().ChosenTab(), AccEntry::tabSelected);
    // F3 has to come first. F7 acts as New, and only on the Selected tab does that add an
    // accessory, taking the list from 1 to 2.
    code = Qt::Key_F7;
    e().Form_KeyDown(code, Qt::NoModifier);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(list().Count(), 2);
}

TEST_F(Session, ClosingWithEditsOnDetailsAsksUnderExitAccessoryEntry) {
    add(T::AngleCleats, "A1");
    open();
    // A clean buffer closes without a question. If one were asked here, it would be message 0 and
    // the title check below would fail.
    EXPECT_TRUE(e().QueryUnload());
    e().setBuffer_Qty(5);
    e().txtArray_Change(6);
    prompts.answer(vb::vbCancel);
    EXPECT_FALSE(e().QueryUnload());
    EXPECT_EQ(shown().value(0).section(" | ", 0, 0), "Exit Accessory Entry");
    prompts.answer(vb::vbYes);
    EXPECT_TRUE(e().QueryUnload());
    EXPECT_EQ(list().Item(1).Qty(), 5);
}

// ---- in-house exchange

TEST_F(Session, AnOrderLinesAccessoriesAreLoadedAndHandedBackInTheirColumns) {
    makeEntry(true);
    // Loading replaces the list: OLD must be gone afterwards, leaving only the accessories of the
    // order line.
    add(T::AngleCleats, "OLD");
    RecordSet marks = InHouseFields::Layout({{"Mark", adodb::adVarChar, 6},
                                             {"Qty", adodb::adInteger, 4},
                                             {"Notes_2", adodb::adVarChar, 60},
                                             {"Field_Integer_0", adodb::adInteger, 4},
                                             {"Field_Integer_1", adodb::adInteger, 4},
                                             {"Field_String_0", adodb::adVarChar, 60}},
                                            QString());
    InHouseFields::AddRow(marks, "G1", {"G1", 2, "north", 3000, 150, "M 3161"});
    // Of two rows with the same mark the first one counts. G1 is handed back with a quantity of 2,
    // not 9, and the list ends up with two accessories instead of three.
    InHouseFields::AddRow(marks, "G1", {"G1", 9, "", 1, 1, ""});
    InHouseFields::AddRow(marks, "G2", {"G2", 1, "", 2500, 0, "None"});
    e().InHouse_LoadAccessories(3, &marks);
    ASSERT_EQ(list().Count(), 2);
    EXPECT_EQ(list().Item(1).AccType(), T::G140_150);
    // The column's number is not the field's number: the 3000 given under Field_Integer_0 is found
    // in field 2 of this type.
    EXPECT_EQ(list().Item(1).IntegerField(2), 3000);

    const RecordSet back = e().InHouse_Accessories();
    const auto rows = back.Rows();
    ASSERT_EQ(rows.size(), 2u);
    QStringList names;
    for (int i = 0; i < back.FieldCount(); ++i)
        names << back.Field(i).name;
    // All thirteen columns go back, including those the incoming rows did not have. Their order
    // matters because the values below are read by position: 4 is the Boolean, 5 to 10 are the
    // integers and 11 is the first string.
    EXPECT_EQ(names, QStringList({"Mark", "Qty", "Notes_2", "Notes_3", "Field_Boolean_0", "Field_Integer_0",
                                  "Field_Integer_1", "Field_Integer_2", "Field_Integer_3", "Field_Integer_4",
                                  "Field_Integer_5", "Field_String_0", "Field_String_1"}));
    const std::vector<QVariant>& g1 = rows[0];
    EXPECT_EQ(g1[0].toString(), "G1");
    EXPECT_EQ(g1[1].toInt(), 2);
    EXPECT_EQ(g1[2].toString(), "north");
    // G140/150 has no Boolean slot and three integer slots: the rest go back null.
    EXPECT_TRUE(g1[4].isNull());
    EXPECT_EQ(g1[5].toInt(), 3000);
    EXPECT_EQ(g1[6].toInt(), 150);
    EXPECT_TRUE(g1[8].isNull());
    EXPECT_EQ(g1[11].toString(), "M 3161");

    // What was handed back reads in as the same accessories.
    RecordSet again = back;
    e().InHouse_LoadAccessories(3, &again);
    ASSERT_EQ(list().Count(), 2);
    EXPECT_EQ(list().Item(2).IntegerField(2), 2500);
    EXPECT_EQ(list().Item(1).Notes_2(), "north");
}

TEST_F(Session, AnOrderLinesTypeNamesTheAccessoryType) {
    // Only line types 3, 4 and 5 stand for accessories. Their neighbours 2 and 6 check that both
    // ends of the range give None.
    const std::pair<qint32, AccessoryType> lines[] = {
        {3, T::G140_150}, {4, T::ValleyBeam}, {5, T::RodazavareCleaderAngles}, {2, T::None}, {6, T::None}};
    for (const auto& [lineType, type] : lines)
        EXPECT_EQ(AccessoryInHouse::TypeOfLine(lineType), type) << lineType;
}

TEST_F(Session, InHouseTheNotesTakeTheRevisionColumns) {
    makeEntry(true);
    // Only columns 2 and 3 differ. They hold the revision and its date in an ordinary project, and
    // give way to the notes, fields 101 and 102, in-house.
    const qint16 inHouse[] = {0, 1, 101, 102, 4, 5};
    for (qint16 column = 0; column < 6; ++column)
        EXPECT_EQ(e().Field_FromGridColumn(column), inHouse[column]);
    // The mapping follows the mode the entry was made with, so an ordinary entry gives each column
    // its own number again.
    makeEntry(false);
    for (qint16 column = 0; column < 6; ++column)
        EXPECT_EQ(e().Field_FromGridColumn(column), column);
}
