// The Selvac entry core's field events: the cascade from the assembly to the
// section's options, the span, overhang, restraint and compound rules, and
// choosing a stored mark.
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "SVEntrySession.h"

#include <QSignalSpy>

using namespace sventry;

namespace {
// Lists the IDs in the order the holes are kept, so a test can ask whether a generated hole such
// as CH_1 or RS_1 is there.
QStringList holeIDs(const clsSVHoles& holes) {
    QStringList out;
    for (const clsSVHole& h : holes)
        out << h.ID();
    return out;
}
} // namespace

// Plays the window's part: the helpers first write the value to the buffer and then raise the
// click, because the event carries only the control's index and not the value. Combo indexes used
// here are 0 for the range, 1 for the mark, 2 for the span, 3 for the overhang, 4 for the section
// and 7 for the restraints.
class SVEntryEvents : public Session {
protected:
    // The user picks an item of a list whose value the window wrote.
    void pickSpan(qint16 code) {
        e().setBuffer_SpanType(code);
        e().cboArray_Click(2);
    }
    void pickOverhang(qint16 code) {
        e().setBuffer_Overhang(code);
        e().cboArray_Click(3);
    }
    void pickSection(const QString& ref) {
        e().setBuffer_SecRef(ref);
        e().cboArray_Click(4);
    }
    void pickRestraint(qint16 code) {
        e().setBuffer_Restraints(code);
        e().cboArray_Click(7);
    }
    // One index picks both the buffer field and the click event: 0 cleat holes, 1 stay holes, 2
    // fire slots, 3 compound. Another index would raise the click with no value written.
    void tick(qint16 index, bool value) {
        switch (index) {
        case 0:
            e().setBuffer_CleatHoles(value);
            break;
        case 1:
            e().setBuffer_StayHoles(value);
            break;
        case 2:
            e().setBuffer_FireSlots(value);
            break;
        case 3:
            e().setBuffer_Compound(value);
            break;
        }
        e().chkArray_Click(index);
    }
};

// Lists and enabling are worked out from the stored bar, and the stored values must come through
// unchanged: restraint 2, position 1 and a third span of 4000.
TEST_F(SVEntryEvents, LoadingAMarkFillsTheListsAndEnablingWithoutChangingIt) {
    clsSVSection& bar = addTriple("B1");
    bar.setRestraints(2);
    bar.setRestraintPos(1);
    bar.setSleeveHoles(1);
    open();
    EXPECT_EQ(e().ListItems(SVEntry::lstSecRange), (QStringList{"Main", "Heavy"}));
    EXPECT_TRUE(e().ListItems(SVEntry::lstSecRef).contains("S100"));
    EXPECT_EQ(e().ListItems(SVEntry::lstRestraints),
              (QStringList{"None", "Tube restraints", "Tiled roof struts"}));
    EXPECT_TRUE(e().Enabled(SVEntry::enDatum_LOH));
    EXPECT_TRUE(e().Enabled(SVEntry::enDatum_3t4));
    EXPECT_TRUE(e().Enabled(SVEntry::enRestraintPos));
    EXPECT_TRUE(e().Enabled(SVEntry::enCompound));
    EXPECT_EQ(e().Buffer_Restraints(), 2);
    EXPECT_EQ(e().Buffer_RestraintPos(), 1);
    EXPECT_EQ(e().Buffer_Datum_3t4(), 4000);
    EXPECT_TRUE(e().Buffer_SVHoles().Count() == 0); // no holes are made while loading
    // A load that counted as an edit would later bring up the question about accepting changes for
    // an untouched mark.
    EXPECT_FALSE(e().Buffer_Dirty());
    EXPECT_FALSE(e().AcceptEnabled());
}

TEST_F(SVEntryEvents, SpanTypeAndOverhangClearAndDisableTheLengthsTheyDoNotUse) {
    addTriple("B1");
    open();
    // Written without its click event: the holes have to come from the span event below.
    e().setBuffer_CleatHoles(true);
    // Connected after open(), so only redraws caused by the picks are counted.
    QSignalSpy drawn(&e(), &SVEntry::previewRequested);

    pickSpan(0);
    EXPECT_EQ(e().Buffer_Datum_2t3(), 0);
    EXPECT_EQ(e().Buffer_Datum_3t4(), 0);
    EXPECT_EQ(e().Buffer_Datum_1t2(), 3000);
    EXPECT_FALSE(e().Enabled(SVEntry::enDatum_2t3));
    EXPECT_FALSE(e().Enabled(SVEntry::enDatum_3t4));
    EXPECT_TRUE(e().Buffer_Dirty());
    // The standard holes follow the new spans, drawn once.
    EXPECT_TRUE(holeIDs(e().Buffer_SVHoles()).contains("CH_1"));
    EXPECT_EQ(drawn.count(), 1);

    pickSpan(1);
    EXPECT_TRUE(e().Enabled(SVEntry::enDatum_2t3));
    EXPECT_FALSE(e().Enabled(SVEntry::enDatum_3t4));

    pickOverhang(2);
    EXPECT_EQ(e().Buffer_Datum_LOH(), 0);
    EXPECT_EQ(e().Buffer_Datum_ROH(), 500);
    EXPECT_FALSE(e().Enabled(SVEntry::enDatum_LOH));
    EXPECT_TRUE(e().Enabled(SVEntry::enDatum_ROH));

    // The pick above cleared the left overhang; giving it 250 again shows that code 3 keeps both
    // lengths and opens both fields.
    e().setBuffer_Datum_LOH(250);
    pickOverhang(3);
    EXPECT_EQ(e().Buffer_Datum_LOH(), 250);
    EXPECT_EQ(e().Buffer_Datum_ROH(), 500);
    EXPECT_TRUE(e().Enabled(SVEntry::enDatum_LOH));
    EXPECT_TRUE(e().Enabled(SVEntry::enDatum_ROH));
}

// Gives the bar holes and restraints that the later sections do not allow, then changes section
// step by step; each step starts from what the one before left in the buffer.
TEST_F(SVEntryEvents, ASectionClearsWhatItDoesNotAllowAndRestraintsFallBackToNone) {
    clsSVSection& bar = addTriple("B1");
    bar.setCleatHoles(true);
    bar.setStayHoles(true);
    bar.setSleeveHoles(3);
    bar.setRestraints(2);
    bar.setRestraintPos(1);
    open();
    e().setBuffer_SecRange("Heavy");
    e().cboArray_Click(0); // the range's first section follows, with its cascade
    EXPECT_EQ(e().Buffer_SecRef(), "H200");
    EXPECT_EQ(e().ListItems(SVEntry::lstSecRef), (QStringList{"H200", "TUBES"}));

    pickSection("TUBES");
    EXPECT_FALSE(e().Buffer_CleatHoles());
    EXPECT_FALSE(e().Buffer_StayHoles());
    EXPECT_EQ(e().Buffer_SleeveHoles(), 0);
    EXPECT_FALSE(e().Enabled(SVEntry::enCleatHoles));
    EXPECT_FALSE(e().Enabled(SVEntry::enSleeveHoles));
    EXPECT_FALSE(e().Enabled(SVEntry::enCompound));
    // Tubes only: roof struts fall back to "None", without a position.
    EXPECT_EQ(e().ListItems(SVEntry::lstRestraints), (QStringList{"None", "Tube restraints"}));
    // Code 2 has no entry in the shortened list, so it becomes 0, and restraint 0 goes with
    // position -1.
    EXPECT_EQ(e().Buffer_Restraints(), 0);
    EXPECT_EQ(e().Buffer_RestraintPos(), -1);
    EXPECT_TRUE(e().Enabled(SVEntry::enRestraints));
    EXPECT_FALSE(e().Enabled(SVEntry::enRestraintPos));
    EXPECT_TRUE(e().Buffer_SVHoles().Count() == 0);

    // A tube restraint chosen without a position gets mid span, and its holes.
    pickRestraint(1);
    EXPECT_EQ(e().Buffer_RestraintPos(), 0);
    EXPECT_TRUE(e().Enabled(SVEntry::enRestraintPos));
    EXPECT_TRUE(holeIDs(e().Buffer_SVHoles()).contains("RS_1"));
    pickRestraint(0);
    EXPECT_EQ(e().Buffer_RestraintPos(), -1);
    EXPECT_FALSE(e().Enabled(SVEntry::enRestraintPos));
    EXPECT_FALSE(holeIDs(e().Buffer_SVHoles()).contains("RS_1"));

    // No restraints at all: both lists disabled.
    e().setBuffer_SecRange("Main");
    e().cboArray_Click(0);
    pickSection("PLAIN");
    EXPECT_EQ(e().ListItems(SVEntry::lstRestraints), QStringList{"None"});
    EXPECT_FALSE(e().Enabled(SVEntry::enRestraints));
    EXPECT_FALSE(e().Enabled(SVEntry::enRestraintPos));
}

// The bar starts with things a compound bar gives up: three spans, stay and sleeve holes, and a
// left end formed as 2, which becomes 1. A single tick must clear or replace them.
TEST_F(SVEntryEvents, TheCompoundTickMakesASingleSpanOfThePartnerSectionAndBack) {
    clsSVSection& bar = addTriple("B1", "A1");
    bar.setStayHoles(true);
    bar.setSleeveHoles(1);
    bar.setCrimpendLeft(2);
    bool updated = false;
    bars().UpdateAssemblyQty("A1", 1, updated);
    open();
    ASSERT_TRUE(e().Enabled(SVEntry::enCompound));

    tick(3, true);
    EXPECT_EQ(e().Buffer_SpanType(), 0);
    EXPECT_EQ(e().Buffer_Overhang(), 0);
    EXPECT_EQ(e().Buffer_Datum_LOH(), 0);
    // The first span is the one length that stays; the others go to 0 along with the span type and
    // the overhang.
    EXPECT_EQ(e().Buffer_Datum_1t2(), 3000);
    EXPECT_EQ(e().Buffer_Datum_2t3(), 0);
    EXPECT_EQ(e().Buffer_Datum_3t4(), 0);
    EXPECT_EQ(e().Buffer_Datum_ROH(), 0);
    EXPECT_FALSE(e().Buffer_StayHoles());
    EXPECT_EQ(e().Buffer_SleeveHoles(), 0);
    EXPECT_EQ(e().Buffer_CrimpendLeft(), 1);
    EXPECT_EQ(e().Buffer_SecRef(), "S100x2");
    EXPECT_EQ(e().ListItems(SVEntry::lstSecRef), QStringList{"S100x2"});
    EXPECT_FALSE(e().Enabled(SVEntry::enDatum_3t4));

    // Unticking brings back S100 and its list; the first span of 3000 is still there because the
    // tick had kept it.
    tick(3, false);
    EXPECT_EQ(e().Buffer_SecRef(), "S100");
    EXPECT_TRUE(e().ListItems(SVEntry::lstSecRef).contains("S100"));
    EXPECT_EQ(e().Buffer_Datum_1t2(), 3000);
}

// No click is raised here: the buffer's setter alone opens the quantity, fetches 9 for A2 and
// rebuilds the section list, and a blank assembly takes the quantity back to 0.
TEST_F(SVEntryEvents, TheAssemblyBringsItsQuantityAndItsSections) {
    addBar("B1");
    addBar("C1", "A2");
    bool updated = false;
    bars().UpdateAssemblyQty("A2", 9, updated);
    open();
    EXPECT_FALSE(e().Enabled(SVEntry::enAssemblyQty));
    e().setBuffer_Assembly("A2");
    EXPECT_TRUE(e().Enabled(SVEntry::enAssemblyQty));
    EXPECT_EQ(e().Buffer_AssemblyQty(), 9);
    EXPECT_TRUE(e().Buffer_Dirty());
    // In an assembly the section made for assemblies only is offered too.
    EXPECT_TRUE(e().ListItems(SVEntry::lstSecRef).contains("S100"));
    e().setBuffer_Assembly("");
    EXPECT_FALSE(e().Enabled(SVEntry::enAssemblyQty));
    EXPECT_EQ(e().Buffer_AssemblyQty(), 0);
}

// The assembly a1 counts as A1, so names are compared without regard to case. B3 comes before B2
// because the list follows the project and is not sorted.
TEST_F(SVEntryEvents, TheMarkListHoldsTheAssemblysMarksInProjectOrder) {
    addBar("B3", "A1");
    addBar("B1");
    addBar("B2", "a1");
    open();
    e().setBuffer_Assembly("A1");
    // The list is filled when the box gets the focus, so the event has to be raised again after
    // the assembly changes.
    e().cboArray_GotFocus(1);
    EXPECT_EQ(e().ListItems(SVEntry::lstMark), (QStringList{"B3", "B2"}));
    e().setBuffer_Assembly("");
    e().cboArray_GotFocus(1);
    EXPECT_EQ(e().ListItems(SVEntry::lstMark), QStringList{"B1"});
}

// Walks through Cancel, Yes and No in turn on two stored marks. Each part needs the loaded mark
// and the stored quantities that the part before left behind.
TEST_F(SVEntryEvents, ChoosingAStoredMarkAsksFirstWhenTheEditedMarkChanged) {
    addBar("B1");
    addBar("B2");
    open();

    // Clean: the chosen mark is loaded without a question.
    e().cboMark_Click("B2");
    EXPECT_EQ(e().Buffer_SVSection().ID(), bars().Item(2).ID());
    EXPECT_TRUE(shown().isEmpty());

    // Edited: Cancel keeps the edited mark as it was.
    typeQty(8);
    // The answer is queued before the click, as the question is asked and answered inside the
    // event.
    prompts.answer(vb::vbCancel);
    e().cboMark_Click("B1");
    EXPECT_EQ(shown(),
              QStringList{"Moving from mark B2 to mark B1 | Do you want to accept the changes you've "
                          "made to this mark?"});
    EXPECT_EQ(e().Buffer_Mark(), "B2");
    EXPECT_EQ(e().Buffer_Qty(), 8);
    EXPECT_TRUE(e().Buffer_Dirty());

    // Yes accepts it under its own mark, then loads the chosen one.
    prompts.answer(vb::vbYes);
    e().cboMark_Click("B1");
    // The edit has to reach the stored B2 before B1 is loaded; the other way round, the buffer
    // would no longer hold the 8.
    EXPECT_EQ(bars().Item(2).Qty(), 8);
    EXPECT_EQ(bars().Item(2).mark(), "B2");
    EXPECT_EQ(e().Buffer_SVSection().ID(), bars().Item(1).ID());
    EXPECT_FALSE(e().Buffer_Dirty());

    // Choosing the edited mark itself would load it again: that asks too.
    prompts.clear();
    typeQty(9);
    prompts.answer(vb::vbCancel);
    e().cboMark_Click("B1");
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(e().Buffer_Qty(), 9);

    // No drops the edits.
    prompts.answer(vb::vbNo);
    e().cboMark_Click("B2");
    // B1 still has its stored 2, not the typed 9, and B2 comes up with the 8 accepted earlier.
    EXPECT_EQ(bars().Item(1).Qty(), 2);
    EXPECT_EQ(e().Buffer_Mark(), "B2");
    EXPECT_EQ(e().Buffer_Qty(), 8);
}

TEST_F(SVEntryEvents, ChoosingAnAssemblyAsksTooAndATypedNewPairLoadsNothing) {
    addBar("B1", "A1");
    // The same mark in two assemblies: only mark and assembly together tell the two bars apart.
    addBar("B1", "A2");
    open();
    typeQty(5);
    prompts.answer(vb::vbNo);
    e().cboAssembly_Click("A2");
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(e().Buffer_SVSection().ID(), bars().Item(2).ID());
    EXPECT_EQ(e().LoadedAssembly(), "A2");

    // A pair no stored mark has: the field takes it and the buffer stays.
    prompts.clear();
    e().cboAssembly_Click("A9");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(e().Buffer_Assembly(), "A9");
    EXPECT_EQ(e().Buffer_SVSection().ID(), bars().Item(2).ID());
    // The new pair counts as an edit although no bar was loaded.
    EXPECT_TRUE(e().Buffer_Dirty());
}

TEST_F(SVEntryEvents, TheRevisionLetterIsNotAChangeAndDatumTabsFollowClicks) {
    addTriple("B1");
    open();
    // Capitals and backspace only, in the revision letter alone.
    for (const auto& [typed, kept] : {std::pair{'A', 'A'}, std::pair{'Z', 'Z'}, std::pair{'a', '\0'},
                                      std::pair{'1', '\0'}, std::pair{'\b', '\b'}, std::pair{'-', '\0'}}) {
        // The key is passed by reference, so it is set afresh for each call; 0 afterwards means
        // the key was swallowed. Field 6 lets the same keys through, which shows that the filter
        // belongs to field 7.
        qint16 key = typed;
        e().txtArray_KeyPress(7, key);
        EXPECT_EQ(key, qint16(kept)) << typed;
        key = typed;
        e().txtArray_KeyPress(6, key);
        EXPECT_EQ(key, qint16(typed));
    }
    e().txtArray_Change(7);
    EXPECT_FALSE(e().Buffer_Dirty());
    e().picDatumTab_Click(3);
    EXPECT_EQ(e().DisplayDatum(), 3);
    // With tab 2 chosen, a click on datum tab 1 has no effect, so datum 3 stays the one displayed.
    chooseTab(2);
    e().picDatumTab_Click(1);
    EXPECT_EQ(e().DisplayDatum(), 3);
}
