// The details panel's change rules, picture labels and picture names.
#include "AccDetailsTestSupport.h"
#include "detailing/accessory/AccDetailsTables.h"
#include "detailing/entry/ScopedFlag.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/vb/VbVariant.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <QSet>

using namespace accdetailstest;

namespace {

// ---- the engine and its guard

TEST_F(PanelTest, GuardIsHeldDuringRulesAndRestoredAfter) {
    // The first run starts from a fresh page. One choice marks the page dirty once, even though
    // this field has no rule, and leaves the guard down.
    setUp("Selvac Base Cleats");
    choose(2, "Galvanised"); // a field without a rule
    EXPECT_FALSE(panel.SkipEvents());
    EXPECT_EQ(dirtyMarks, 1);
    {
        // The guard is already up when the rule is run directly here. The run must put back the
        // state it found, not simply drop the flag, or the outer holder would lose its protection
        // halfway through.
        ScopedFlag held(panel.SkipEventsFlag());
        panel.FieldChge_Dets(current, 0);
        EXPECT_TRUE(panel.SkipEvents()) << "a run inside a held guard leaves it held";
    }
    // A list's and a check box's events do nothing while the guard is held;
    // a text box's still run.
    setUp("Apex Ties");
    {
        ScopedFlag held(panel.SkipEventsFlag());
        // The choice itself is still stored while its rule is skipped. The length typed for below
        // comes out as 652 only because the depth 145 is there to be read.
        choose(2, "145");
        EXPECT_EQ(text(3), QString()) << "no rule ran for the list";
        type(0, "300");
        type(1, "15");
        EXPECT_EQ(reference(4), q("AT 0652/15"));
    }
    EXPECT_FALSE(panel.SkipEvents());
    // What is no control of the page changes nothing.
    const int marks = dirtyMarks;
    // An empty control key and a check box number the page does not have are both ignored. Neither
    // may mark the page dirty, which is why the count is compared with the one taken just before.
    panel.userSetText({}, q("300"));
    panel.userSetChecked({AccCtlArray::chkArray, 205}, true);
    EXPECT_EQ(dirtyMarks, marks);
}

TEST_F(PanelTest, NestedRunOfAWrittenTextBoxRestoresTheGuard) {
    // Writing the overall length from the angle's rule runs the length's rule
    // inside; both end with the guard as it was.
    setUp("Apex Ties");
    bool guardInside = false;
    // This handler replaces the one already in place, so it has to keep the count itself. It runs
    // at the moment of a change, which makes it the place to see whether the guard is up in the
    // middle of a rule; after the call the flag is down again.
    panel.setDirtyHandler([&] {
        ++dirtyMarks;
        guardInside = guardInside || panel.SkipEvents();
    });
    choose(2, "145");
    type(0, "300");
    type(1, "15");
    EXPECT_TRUE(guardInside) << "the written box's event came inside the outer rule";
    EXPECT_FALSE(panel.SkipEvents());
    EXPECT_EQ(text(3), q("652"));
    EXPECT_EQ(reference(4), q("AT 0652/15"));

    // The cleats: choosing a depth writes Dim X, whose own rule runs nested.
    setUp("Selvac Cleats");
    // The form has to be Double for the nested rule to show. Depth 270 writes Dim X as 270 + 6 =
    // 276, and that is past the stiffening limit, so the inner rule ticks field 5 and locks it.
    choose(1, "Double");
    choose(3, "270");
    EXPECT_EQ(text(7), q("276"));
    EXPECT_TRUE(field(5).checked);
    EXPECT_FALSE(field(5).enabled);
    EXPECT_FALSE(panel.SkipEvents());
}

// ---- references built from fields

TEST_F(PanelTest, TieAndRestraintReferences) {
    setUp("Tubular Ties");
    choose(0, "TSB");
    // The length is padded to four digits, so 450 becomes 0450. Emptying it clears the whole
    // reference instead of leaving a bare prefix or a length of zeros.
    type(1, "450");
    EXPECT_EQ(reference(2), q("TSB 0450"));
    type(1, "");
    EXPECT_EQ(reference(2), QString());
    type(1, "450");
    choose(0, "TS14");
    EXPECT_EQ(lastPicture(), q("TT_TS14"));
    EXPECT_EQ(reference(2), q("TS14 0450"));

    // The reference needs both the prefix and the length, and either may arrive last. Both orders
    // must end with the same text, so each field's rule has to rebuild it from the current values
    // of both.
    for (bool stayLast : {true, false}) {
        setUp("Rafter/Stanchion Restraints");
        if (stayLast) {
            type(1, "450");
            choose(0, "RNA");
        } else {
            choose(0, "RNA");
            type(1, "450");
        }
        EXPECT_EQ(reference(2), q("RNA 0450")) << stayLast;
    }
    // The picture name does not follow the reference prefix here: with RNA chosen the panel shows
    // RS_RSA.
    EXPECT_EQ(panel.picture().name, q("RS_RSA"));

    struct Case {
        const char* type;
        const char* entered;
        const char* ref;
    } singles[] = {
        {"Grapnel Ties", "1250", "TM 1250"},
        {"Grapnel Ties", "7", "TM 0007"},
        {"Grapnel Ties", "", ""},
        {"Screwed Rod Ties", "600", "TR 0600"},
        {"Torvane/Selvac Stubs", "45", "SM 0045"},
    };
    for (const Case& c : singles) {
        setUp(c.type);
        // A first entry gives the row a reference to begin with. Without it the empty row would
        // find an empty reference even if no rule had run at all.
        type(0, "1");
        type(0, c.entered);
        EXPECT_EQ(reference(1), q(c.ref)) << c.type << " " << c.entered;
    }
}

// The two types build their reference from a depth alone, with a different prefix for each. A
// depth that has no bracket is not treated like an empty entry: the last valid reference stays.
TEST_F(PanelTest, DepthCodesOfBracketsAndAngleCleats) {
    setUp("Bottom Strut Bracket");
    choose(0, "235");
    EXPECT_EQ(reference(2), q("CSC 235"));
    choose(0, "300");
    EXPECT_EQ(reference(2), q("CSC 235")) << "a depth without a bracket leaves the reference";
    setUp("Angle Cleats");
    choose(0, "175");
    EXPECT_EQ(reference(1), q("MTC 175"));
}

TEST_F(PanelTest, EavesBeamCleats) {
    setUp("Eaves Beam Cleats");
    choose(0, "Bolt On");
    choose(1, "Galvanised");
    // The reference takes the number from the section, adds B only for a bolted cleat and then the
    // length: E185, Bolt On and 350 give NC185Bx350. Welding drops the B and gives NC185x350.
    choose(2, "E185");
    type(3, "350");
    EXPECT_EQ(reference(4), q("NC185Bx350"));
    EXPECT_EQ(lastPicture(), q("EBC_Bolt"));
    // A welded cleat has no choice of finish, so the rule sets Uncoated and then locks the field.
    // Galvanised was chosen above so that the reset can be seen.
    choose(0, "Weld On");
    EXPECT_FALSE(field(1).enabled);
    EXPECT_FALSE(label(1).enabled);
    EXPECT_EQ(text(1), q("Uncoated"));
    EXPECT_EQ(reference(4), q("NC185x350"));
    EXPECT_EQ(panel.picture().name, q("EBC_Weld"));
    // Unlike the tie references, this one is not cleared when the length is emptied; it keeps its
    // trailing x.
    type(3, "");
    EXPECT_EQ(reference(4), q("NC185x"));
    choose(0, "Bolt On");
    EXPECT_TRUE(field(1).enabled);
    EXPECT_EQ(text(1), q("Uncoated")) << "the finish stays as it was";
}

// The reference and the two choices beside it drive each other. DB goes with Single and DA with
// Double, while the suffix CF follows the tick, so DBCF becomes DACF on choosing Double and DA
// once the tick is removed. TRHD sets Single and clears the tick.
TEST_F(PanelTest, DiagonalTies) {
    setUp("Diagonal Ties");
    choose(2, "DBCF");
    EXPECT_EQ(text(0), q("Single"));
    EXPECT_TRUE(field(1).checked);
    EXPECT_EQ(lastPicture(), q("DT_DBCF"));
    choose(0, "Double");
    EXPECT_EQ(text(2), q("DACF"));
    EXPECT_EQ(panel.picture().name, q("DT_DACF"));
    tick(1, false);
    EXPECT_EQ(text(2), q("DA"));
    choose(2, "TRHD");
    EXPECT_EQ(text(0), q("Single"));
    EXPECT_FALSE(field(1).checked);
    EXPECT_EQ(panel.picture().name, q("DT_TRHD"));
    // Earlier requests are dropped first, so that an empty list proves the dimension asked for no
    // picture, not even the one already shown.
    panel.clearPictureRequests();
    type(3, "2000"); // a dimension has no rule
    EXPECT_TRUE(panel.pictureRequests().isEmpty());
}

TEST_F(PanelTest, AngleStrutSystem) {
    setUp("Angle Strut System (Tiled)");
    // Field 6 is filled before the diagonal is chosen so that the later switch to an angle strut
    // has something to clear.
    type(6, "450");
    choose(0, "Rod Diagonal (TRSP)");
    for (int n : {1, 2, 3, 4, 5}) {
        EXPECT_FALSE(field(n).enabled) << n;
        EXPECT_FALSE(label(n).enabled) << n;
    }
    EXPECT_TRUE(field(6).visible);
    EXPECT_TRUE(label(6).visible);
    EXPECT_EQ(lastPicture(), q("TRS_TRSP"));
    choose(0, "Angle strut (SY)");
    for (int n : {1, 2, 3, 4})
        EXPECT_TRUE(field(n).enabled) << n;
    // The two angle strut choices differ in field 5: SY leaves it locked and SW opens it.
    EXPECT_FALSE(field(5).enabled);
    EXPECT_FALSE(field(6).visible);
    EXPECT_EQ(text(6), QString());
    // The emptied field reads back as a 16-bit zero, not as an empty string. The variant's type
    // counts as well as its value, so code that compares or stores it has to expect a number.
    EXPECT_EQ(panel.FieldValue_Dets(current, 6), vb::Variant(qint16(0)));
    EXPECT_EQ(lastPicture(), q("TRS_SY"));
    choose(0, "Angle strut (SW)");
    EXPECT_TRUE(field(5).enabled);
}

// The picture name is put together from the last two digits of the end cleat and a CC suffix for
// the tick, so M 3161 gives VB_61 and then VB_61CC. The section size plays no part and asks for no
// picture.
TEST_F(PanelTest, ValleyBeamPictureByEndCleat) {
    setUp("Valley Beam");
    choose(1, "M 3161");
    EXPECT_EQ(lastPicture(), q("VB_61"));
    tick(2);
    EXPECT_EQ(lastPicture(), q("VB_61CC"));
    choose(1, "M 3162");
    EXPECT_EQ(panel.picture().name, q("VB_62CC"));
    panel.clearPictureRequests();
    choose(0, "H175/150");
    EXPECT_TRUE(panel.pictureRequests().isEmpty());
}

TEST_F(PanelTest, BaseCleatsAndPlates) {
    setUp("Selvac Base Cleats");
    // Going forwards, depth and kind make the reference: 205 with Hot Rolled gives SVH 205, and
    // Cold Rolled drops the H. Cold Rolled also resets and locks the finish, which is why
    // Galvanised is chosen just before it.
    choose(1, "205");
    choose(0, "Hot Rolled");
    EXPECT_EQ(text(3), q("SVH 205"));
    EXPECT_EQ(lastPicture(), q("SBC_Hot"));
    choose(2, "Galvanised");
    choose(0, "Cold Rolled");
    EXPECT_FALSE(field(2).enabled);
    EXPECT_EQ(text(2), q("Uncoated"));
    EXPECT_EQ(text(3), q("SV 205"));
    // Going backwards, a reference chosen whole is split into its kind and depth, and the picture
    // follows the kind it names.
    choose(3, "SVH 70");
    EXPECT_EQ(text(0), q("Hot Rolled"));
    EXPECT_EQ(text(1), q("70"));
    EXPECT_EQ(lastPicture(), q("SBC_Hot"));

    setUp("Selvac Base Plates");
    choose(2, "MPC 205");
    EXPECT_EQ(text(0), q("MPC"));
    EXPECT_EQ(text(1), q("205"));
    EXPECT_EQ(lastPicture(), q("SBP_MPC"));
    // The label shares the picture area with a drawing that differs by kind, so its place is part
    // of the rule: its top is 221 for MPC and moves to 138 for MPA.
    EXPECT_EQ(picLabel(0).left, 37);
    EXPECT_EQ(picLabel(0).top, 221);
    EXPECT_EQ(picLabel(0).width, 240);
    choose(1, "145");
    EXPECT_EQ(text(2), q("MPC 145"));
    choose(0, "MPA");
    EXPECT_EQ(text(2), q("MPA 145"));
    EXPECT_EQ(picLabel(0).top, 138);
}

// This test builds its own panel instead of using the fixture, so that the sleeve sections are in
// place before the panel exists. The two sleeve types are then loaded one after the other into the
// same panel.
TEST(AccDetailsSleeves, DepthAndReferenceFollowEachOther) {
    Catalogues::setSections(
        std::make_shared<Sections>(testsupport::dataPath("accessory/SleeveSections.XML")));
    FakeEnvironment env;
    AccDetailsPanel p(&env);
    const QString torvane = q("Sleeves (Torvane)"), selvac = q("Sleeves (Selvac)");
    p.AllFieldsInit_Dets(torvane);
    // For Torvane sleeves the reference sets the depth and the depth sets the reference, and label
    // 0 lists the matching sections. Depth 175 has two of them; 205 has none, so the reference is
    // emptied and the heading stands alone.
    p.userSetText(p.FieldControl_Dets(torvane, 1), q("M SL 265 70"));
    EXPECT_EQ(p.fieldText(torvane, 0), q("265"));
    EXPECT_EQ(p.control({AccCtlArray::vblblAccPic, 0}).text, q("Suitable for sections: Z265/20"));
    p.userSetText(p.FieldControl_Dets(torvane, 0), q("175"));
    EXPECT_EQ(p.fieldText(torvane, 1), q("M SL 175 60"));
    EXPECT_EQ(p.control({AccCtlArray::vblblAccPic, 0}).text, q("Suitable for sections: Z175/16, Z175/20"));
    p.userSetText(p.FieldControl_Dets(torvane, 0), q("205"));
    EXPECT_EQ(p.fieldText(torvane, 1), QString());
    EXPECT_EQ(p.control({AccCtlArray::vblblAccPic, 0}).text, q("Suitable for sections: "));

    p.AllFieldsInit_Dets(selvac);
    // The reference is chosen first so that the depth 250 meets one that already fits and must
    // keep it. Depth 145 then has to clear it. Label 0 carries a dimension for this type, not a
    // list of sections.
    p.userSetText(p.FieldControl_Dets(selvac, 1), q("CSL 250/60"));
    p.userSetText(p.FieldControl_Dets(selvac, 0), q("250"));
    EXPECT_EQ(p.fieldText(selvac, 1), q("CSL 250/60"));
    p.userSetText(p.FieldControl_Dets(selvac, 0), q("145"));
    EXPECT_EQ(p.fieldText(selvac, 1), QString()) << "no section of that depth takes a sleeve";
    EXPECT_EQ(p.control({AccCtlArray::vblblAccPic, 0}).text, q("Dim X"));
    // The catalogue is shared by the whole process, so it is emptied before other tests run. The
    // checks above are all EXPECT, which carry on after a failure; an ASSERT would return early
    // and skip this line.
    Catalogues::clear();
}

// ---- apex ties

TEST_F(PanelTest, ApexTieLengthReferenceAndPicture) {
    // The rows sit on the edges of the angle bands. Angles up to 11 and a missing angle show
    // C_AP_TIES, 12 to 20 show B_AP_TIES and 21 shows A_AP_TIES. The length changes with the band
    // too: it falls from 667 at 20 degrees to 644 at 21. Without an angle there is a length but no
    // reference.
    struct Case {
        const char* b;
        const char* a;
        const char* d;
        const char* length;
        const char* ref;
        const char* picture;
    } cases[] = {
        {"300", "15", "145", "652", "AT 0652/15", "B_AP_TIES"},
        {"300", "", "145", "610", "", "C_AP_TIES"},
        {"300", "11", "145", "630", "AT 0630/11", "C_AP_TIES"},
        {"300", "12", "145", "643", "AT 0643/12", "B_AP_TIES"},
        {"300", "20", "145", "667", "AT 0667/20", "B_AP_TIES"},
        {"300", "21", "145", "644", "AT 0644/21", "A_AP_TIES"},
    };
    for (const Case& c : cases) {
        setUp("Apex Ties");
        choose(2, c.d);
        type(1, c.a);
        type(0, c.b);
        EXPECT_EQ(text(3), q(c.length)) << c.a;
        EXPECT_EQ(reference(4), q(c.ref)) << c.a;
        EXPECT_EQ(panel.picture().name, q(c.picture)) << c.a;
    }
    // Without a depth the length stays and only the reference is rebuilt.
    setUp("Apex Ties");
    // With no depth chosen, the angle and Dim B must not overwrite a length typed by hand. The
    // reference still uses it, padded to 0700, and typing a new length rebuilds the reference
    // directly.
    type(3, "700");
    type(1, "15");
    type(0, "300");
    EXPECT_EQ(text(3), q("700"));
    EXPECT_EQ(reference(4), q("AT 0700/15"));
    type(3, "710");
    EXPECT_EQ(reference(4), q("AT 0710/15"));
    // The labels name the values.
    choose(2, "175");
    EXPECT_EQ(picLabel(2).text, q("Dim 'B' (300 mm)"));
    EXPECT_EQ(picLabel(3).text, q("Dim 'D' (175mm)"));
    // The degree sign lies outside ASCII, so the expected text is decoded as UTF-8 explicitly.
    EXPECT_EQ(picLabel(4).text, QString::fromUtf8("Angle 'A' (15°)"));
    type(0, "");
    EXPECT_EQ(picLabel(2).text, q("Dim 'B'"));
}

// ---- cleats

TEST_F(PanelTest, PurlinRailCleatBuiltFromItsChoices) {
    setUp("Purlin/Rail Cleats");
    // Each choice adds its own part to the reference: D for Double, then the depth 175, B for Bolt
    // On and X for the extended tick, giving MD 175BX.
    choose(0, "Bolt On");
    choose(1, "Double");
    choose(3, "175");
    tick(2);
    EXPECT_EQ(text(4), q("MD 175BX"));
    EXPECT_EQ(panel.picture().name, q("CP_DBolt"));
    EXPECT_TRUE(field(8).visible);
    EXPECT_TRUE(label(8).visible);
    EXPECT_TRUE(field(6).enabled);
    EXPECT_TRUE(field(7).enabled) << "an extended cleat's Dim X can be edited";

    // Welding takes away only the B. It also locks the finish at Uncoated and hides field 8, which
    // was shown for the bolted double cleat.
    choose(0, "Weld On");
    EXPECT_FALSE(field(6).enabled);
    EXPECT_EQ(text(6), q("Uncoated"));
    EXPECT_FALSE(field(8).visible);
    EXPECT_EQ(text(4), q("MD 175X"));
    EXPECT_EQ(lastPicture(), q("CP_DWeld"));

    // Dim X is open to the user only while the cleat is extended; otherwise it follows from the
    // depth.
    tick(2, false);
    EXPECT_FALSE(field(7).enabled);
    EXPECT_FALSE(label(7).enabled);
}

// A double cleat may be stiffened by choice up to a Dim X of 273 and must be from 274. At the
// limit the rule ticks the box and locks it; a single cleat has the box cleared and locked
// whatever its Dim X.
TEST_F(PanelTest, CleatStiffeningLimit) {
    setUp("Selvac Cleats");
    choose(1, "Double");
    struct Case {
        const char* dimX;
        bool enabled;
        bool ticked;
    } cases[] = {{"273", true, false}, {"274", false, true}, {"273", true, true}};
    // The rows share one page and their order matters. The third repeats 273 after 274 has forced
    // the tick, so the box opens again but stays ticked.
    for (const Case& c : cases) {
        type(7, c.dimX);
        EXPECT_EQ(field(5).enabled, c.enabled) << c.dimX;
        EXPECT_EQ(field(5).checked, c.ticked) << c.dimX << ": going back below does not clear it";
    }
    choose(3, "205"); // Dim X 211
    EXPECT_TRUE(field(5).enabled);
    choose(1, "Single");
    EXPECT_FALSE(field(5).enabled);
    EXPECT_FALSE(field(5).checked);
    type(7, "300");
    EXPECT_FALSE(field(5).enabled);
    EXPECT_FALSE(field(5).checked) << "a single cleat is never stiffened";

    // The limit must be applied whichever choice comes last, so here the form precedes the depth
    // and in the next part it follows. 270 + 6 = 276 forces the tick, while 265 + 6 = 271 stays
    // under the limit and leaves the box free.
    setUp("Selvac Cleats");
    choose(1, "Double");
    choose(3, "270");
    EXPECT_EQ(text(7), q("276"));
    EXPECT_TRUE(field(5).checked);
    setUp("Purlin/Rail Cleats");
    choose(3, "265");
    choose(1, "Double");
    EXPECT_EQ(text(7), q("271"));
    EXPECT_TRUE(field(5).enabled);
    EXPECT_FALSE(field(5).checked);
}

// Choosing the reference runs the rules backwards: MS 205B is read as Single, 205 and Bolt On,
// with no X and so not extended. The page is first set to Double, extended and stiffened, so that
// each of these has to be undone and not merely left alone.
TEST_F(PanelTest, CleatReferenceChosenWhole) {
    setUp("Purlin/Rail Cleats");
    choose(0, "Bolt On");
    choose(1, "Double");
    tick(2);
    tick(5);
    choose(4, "MS 205B");
    EXPECT_EQ(text(1), q("Single"));
    EXPECT_EQ(text(3), q("205"));
    EXPECT_EQ(text(7), q("211"));
    EXPECT_EQ(text(0), q("Bolt On"));
    EXPECT_FALSE(field(2).checked);
    EXPECT_TRUE(field(6).enabled);
    EXPECT_FALSE(field(8).visible);
    EXPECT_FALSE(field(5).enabled);
    EXPECT_FALSE(field(5).checked);
    EXPECT_FALSE(field(7).enabled);
    EXPECT_EQ(lastPicture(), q("CP_SBolt"));
    EXPECT_EQ(text(4), q("MS 205B")) << "the reference is not rewritten";

    choose(4, "MD 265B");
    EXPECT_EQ(text(1), q("Double"));
    EXPECT_EQ(text(7), q("271"));
    EXPECT_TRUE(field(5).enabled);
    EXPECT_TRUE(field(8).visible);
}

// This type has no form or depth list, so the field numbers differ from the other cleats: the
// reference is field 2 and Dim X field 4. The depth is fixed at 120, which gives a Dim X of 126.
// The reference sets the fixing and the tick, and at the end these two set the reference.
TEST_F(PanelTest, MS120xCleat) {
    setUp("MS 120x");
    choose(2, "MS 120BX");
    EXPECT_EQ(text(4), q("126"));
    EXPECT_EQ(text(0), q("Bolt On"));
    EXPECT_TRUE(field(1).checked);
    EXPECT_TRUE(field(3).enabled);
    EXPECT_TRUE(field(4).enabled);
    EXPECT_EQ(lastPicture(), q("MS_SBolt"));
    choose(3, "Galvanised");
    choose(2, "MS 120");
    EXPECT_EQ(text(0), q("Weld On"));
    EXPECT_FALSE(field(1).checked);
    EXPECT_EQ(text(3), q("Uncoated"));
    EXPECT_FALSE(field(3).enabled);
    EXPECT_FALSE(field(4).enabled);
    EXPECT_EQ(lastPicture(), q("MS_SWeld"));
    choose(0, "Bolt On");
    tick(1);
    EXPECT_EQ(text(2), q("MS 120BX"));
}

// ---- picture labels

TEST_F(PanelTest, CleatHoleDistancesAndWarning) {
    // The figures in the rows fit together. Label 4 is Dim X less the depth for an extended cleat
    // and 6 otherwise, label 3 is 20 more, and label 1 is what remains of Dim X less 20. For 300
    // and 205 extended: 95, 115 and 300 - 20 - 115 = 165. The warning needs an extended single
    // cleat; the unextended rows at 300 do not show it.
    struct Case {
        const char* type;
        const char* fixing;
        const char* form; // "" for MS 120x
        bool extended;
        const char* dimX;
        const char* depth;
        const char* centres;
        const char* l3;
        const char* l1;
        const char* l2;
        const char* l4;
        const char* l0; // "" hidden
        const char* l5; // "" hidden
        bool warning;
    } cases[] = {
        {"Selvac Cleats", "Weld On", "Single", false, "300", "205", "", "26", "254", "205", "6", "", "",
         false},
        {"Selvac Cleats", "Bolt On", "Single", true, "300", "205", "", "115", "165", "205", "95", "50", "8",
         true},
        {"Selvac Cleats", "Bolt On", "Double", true, "300", "205", "60", "115", "165", "205", "95", "55", "8",
         false},
        {"Purlin/Rail Cleats", "Bolt On", "Double", false, "181", "175", "70", "26", "135", "175", "6", "50",
         "6", false},
        {"MS 120x", "Weld On", "", true, "300", "", "", "200", "80", "120", "180", "", "", true},
        {"MS 120x", "Bolt On", "", false, "300", "", "", "26", "254", "120", "6", "50", "6", false},
    };
    for (const Case& c : cases) {
        setUp(c.type);
        SCOPED_TRACE(std::string(c.type) + " " + c.fixing + " " + c.form + " " + c.dimX);
        const bool ms = q(c.type) == q("MS 120x");
        const int dimX = ms ? 4 : 7;
        if (!ms) {
            choose(1, c.form);
            choose(3, c.depth);
            if (*c.centres) choose(8, c.centres);
        }
        choose(0, c.fixing);
        tick(ms ? 1 : 2, c.extended);
        // Dim X is written last because choosing a depth writes it as well. It is set directly
        // since the field is locked for a cleat that is not extended, and the labels are then
        // refreshed by an explicit call.
        panel.setFieldValue_Dets(current, dimX, vb::Variant(q(c.dimX)));
        panel.AllFieldsLUpd_Dets(current);
        EXPECT_EQ(picLabel(3).text, q(c.l3));
        EXPECT_EQ(picLabel(1).text, q(c.l1));
        EXPECT_EQ(picLabel(2).text, q(c.l2));
        EXPECT_EQ(picLabel(4).text, q(c.l4));
        EXPECT_EQ(picLabel(0).visible, *c.l0 != 0);
        if (*c.l0) {
            EXPECT_EQ(picLabel(0).text, q(c.l0));
        }
        EXPECT_EQ(picLabel(5).visible, *c.l5 != 0);
        if (*c.l5) {
            EXPECT_EQ(picLabel(5).text, q(c.l5));
        }
        EXPECT_EQ(picLabel(6).visible, c.warning);
        if (c.warning) {
            EXPECT_EQ(picLabel(6).text,
                      q("Single cleats over 270mm are not stiffened, check suitability or use a "
                        "stiffened double cleat"));
            EXPECT_EQ(picLabel(6).left, 300);
            EXPECT_EQ(picLabel(6).width, 300);
            EXPECT_TRUE(picLabel(6).wordWrap);
        }
    }
    // A negative distance keeps the label's previous caption.
    setUp("Selvac Cleats");
    choose(1, "Single");
    choose(3, "205");
    const QString before = picLabel(1).text;
    // A Dim X of 40 would make label 1 equal to 40 - 20 - 26 = -6, so its caption is left alone.
    // Label 3 does not depend on Dim X here and still shows 26.
    panel.setFieldValue_Dets(current, 7, vb::Variant(qint32(40)));
    panel.AllFieldsLUpd_Dets(current);
    EXPECT_EQ(picLabel(1).text, before);
    EXPECT_EQ(picLabel(3).text, q("26"));
}

// Captions show a figure only when there is a value to show. The offsets are worked into it: 600
// gives 598 for the tubular tie, 400 gives 450 for the rod and 205 gives 185 for the base cleat.
// Zero is not handled alike: the tubular tie drops a result of 0, while the valley beam shows it.
// The 40000 row goes beyond what a signed 16-bit number can hold.
TEST_F(PanelTest, DimensionLabels) {
    struct Case {
        const char* type;
        int n;
        const char* value;
        int label;
        const char* caption;
    } cases[] = {
        {"Bottom Strut Bracket", 1, "", 3, "Dim X"},
        {"Bottom Strut Bracket", 1, "40", 3, "Dim X (40 mm)"},
        {"Bottom Strut Bracket", 0, "205", 2, "Dim A (205 mm)"},
        {"Angle Cleats", 0, "175", 2, "Dim A (175 mm)"},
        {"Tubular Ties", 1, "2", 2, "Centres minus 2 mm"},
        {"Tubular Ties", 1, "600", 2, "Centres minus 2 mm (598 mm)"},
        {"Grapnel Ties", 0, "600", 2, "Centres (600 mm)"},
        {"Selvac End Cleats", 0, "SV 4", 0, "Dim 'L'\r(150 mm)"},
        {"Selvac End Cleats", 0, "SV 6", 0, "Dim 'L'\r(250 mm)"},
        {"Valley Beam", 3, "10", 0, "Overall length - 10 mm (0 mm)"},
        {"Valley Beam", 3, "", 0, "Overall length - 10 mm"},
        {"Valley Beam", 3, "40000", 0, "Overall length - 10 mm (39990 mm)"},
        {"Rafter/Stanchion Restraints", 1, "400", 2, "Dim 'A' (400 mm)"},
        {"Rafter/Stanchion Restraints", 1, "400", 3, "Dim 'L' (450 mm)"},
        {"Screwed Rod Ties", 0, "400", 3, "Dim 'L' (450 mm)"},
        {"Screwed Rod Ties", 0, "", 3, "Dim 'L'"},
        {"Torvane/Selvac Stubs", 0, "90", 2, "Dim 'A' (90 mm)"},
        {"Selvac Base Cleats", 1, "205", 0, "Section depth - 20 mm (185 mm)"},
        {"Selvac Base Plates", 1, "70", 0, "Section depth - 20 mm (50 mm)"},
        {"Eaves Strut Cleat Flange Fix", 0, "E215", 1, "NB2215"},
        {"Eaves Strut Cleat Flange Fix", 0, "E215", 2, "120.5"},
        {"Eaves Strut Cleat Flange Fix", 0, "E265", 3, "198"},
    };
    for (const Case& c : cases) {
        setUp(c.type);
        panel.userSetText(ctl(c.n), q(c.value));
        EXPECT_EQ(picLabel(c.label).text, q(c.caption)) << c.type << " " << c.value;
    }
    // An end cleat reference outside the list shows the bare caption.
    setUp("Selvac End Cleats");
    EXPECT_EQ(picLabel(0).text, q("Dim 'L'"));
    EXPECT_TRUE(picLabel(0).wordWrap);
    // Flange fix without a beam: "NB2" alone, sizes as they were.
    setUp("Eaves Strut Cleat Flange Fix");
    // The labels belong to the panel and outlive a page. E185 is chosen to give label 2 a known
    // size, and setting up the type again without a beam must leave that 90.5 standing while label
    // 1 loses its number.
    choose(0, "E185");
    setUp("Eaves Strut Cleat Flange Fix");
    EXPECT_EQ(picLabel(1).text, q("NB2"));
    EXPECT_EQ(picLabel(2).text, q("90.5"));
    // Tubular ties' label sits under the drawing, not where the type before left it.
    setUp("Purlin/Rail Cleats");
    setUp("Tubular Ties");
    EXPECT_EQ(picLabel(2).left, 110);
    EXPECT_EQ(picLabel(2).top, 260);
    EXPECT_EQ(picLabel(2).width, 318);
    setUp("Purlin/Rail Cleats");
    setUp("Selvac Base Plates");
    EXPECT_EQ(picLabel(0).left, 30);
    EXPECT_EQ(picLabel(0).width, 177);
}

// AR and AC angles have separate sets of labels in one drawing. Choosing one turns its labels red
// and gives them figures; the other set must go back to black and lose its figure, as label 7 does
// when AR follows AC.
TEST_F(PanelTest, CleaderAnglesMarkTheChosenAngleRed) {
    setUp("Standard Cleader Angles");
    EXPECT_EQ(picLabel(0).text, q("AR"));
    EXPECT_EQ(picLabel(1).text, q("AC"));
    choose(0, "AC 45 mm x 45 mm, 2.0 mm");
    EXPECT_EQ(picLabel(1).foreColor, AccColour::Red);
    EXPECT_EQ(picLabel(1).text, q("AC")) << "a colour alone keeps the caption";
    EXPECT_EQ(picLabel(0).foreColor, AccColour::Black);
    EXPECT_EQ(picLabel(5).text, q("Dim B\r(45 mm)"));
    EXPECT_TRUE(picLabel(5).wordWrap);
    EXPECT_EQ(picLabel(7).foreColor, AccColour::Red);
    choose(0, "AR 70 mm x 70 mm, 2.7 mm");
    EXPECT_EQ(picLabel(0).foreColor, AccColour::Red);
    EXPECT_EQ(picLabel(6).text, q("Gauge 't' (2.7 mm)"));
    EXPECT_EQ(picLabel(7).text, q("Gauge 't'"));
    EXPECT_EQ(picLabel(7).foreColor, AccColour::Black);
}

// ---- picture names

// Every choice of every list and a few entries of every text box, in every
// type: each picture a rule asks for is one of the set.
TEST_F(PanelTest, EveryPictureARuleAsksForIsInTheSet) {
    const QStringList known = AccDetailsPanel::AllPictureNames();
    QSet<QString> asked;
    for (const AccessoryTypeInfo& info : AccessoryTypes::All()) {
        setUp(info.name);
        // The picture shown right after set-up is taken as well, since a type may start with one
        // before any choice is made.
        asked.insert(panel.picture().name);
        const AccPanelType* t = AccDetailsTables::Type(info.type);
        // Rules look at other fields too, so one pass would miss combinations. The first pass
        // leaves each check box ticked and the second unticked. In the second, a list placed
        // before a box therefore runs with it ticked, and a list placed after it runs with it
        // clear.
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t n = 0; n < t->fields.size(); ++n) {
                const AccCtl c = t->fields[n].control;
                if (c.isNull()) continue;
                if (c.array == AccCtlArray::chkArray) {
                    tick(int(n), true);
                    tick(int(n), false);
                    tick(int(n), pass == 0);
                    continue;
                }
                // The entries for text boxes are chosen for the rules' limits: 11, 15 and 25 fall
                // into the three angle bands of the apex tie, and 300 is beyond the stiffening
                // limit of a cleat.
                const QStringList values = c.array == AccCtlArray::cboArray
                                               ? panel.control(c).items
                                               : QStringList{q("0"), q("11"), q("15"), q("25"), q("300")};
                for (const QString& v : values)
                    panel.userSetText(c, v);
            }
        for (const QString& name : panel.pictureRequests())
            asked.insert(name);
    }
    // An empty name stands for no picture and is not a member of the set, so it is taken out
    // before the comparison.
    asked.remove(QString());
    // A cleat whose form or fixing is not chosen yet asks for a name without
    // that part, which has no picture: the one shown stays.
    const QRegularExpression incompleteCleat(q("^(CP|SQ)_(D|S)?(Weld|Bolt)?$"));
    for (const QString& name : asked)
        if (!known.contains(name)) {
            // The first pattern lets either part be absent, so CP_Bolt is accepted. It would also
            // accept a complete name, so the second check rejects those: CP_DBolt missing from the
            // set is a failure.
            EXPECT_TRUE(incompleteCleat.match(name).hasMatch()) << name.toStdString();
            EXPECT_FALSE(QRegularExpression(q("^(CP|SQ)_[DS](Weld|Bolt)$")).match(name).hasMatch());
        }
    // And every picture of the set is one the panel asks for.
    for (const QString& name : known)
        EXPECT_TRUE(asked.contains(name)) << name.toStdString();
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(known.size(), QSet<QString>(known.begin(), known.end()).size()) << "each name once";
    for (const QString& name : known)
        EXPECT_TRUE(QRegularExpression(q("^[A-Za-z0-9_]+$")).match(name).hasMatch()) << name.toStdString();
}

} // namespace
