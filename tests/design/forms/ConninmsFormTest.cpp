/*
 * Drives the connection window for floor beams ("M") and siderails ("S") through its named fields,
 * and checks both what the window shows and what reaches the design. A FormWorld supplies the
 * design, the host and the message prompts; it has to exist, with any member window entered in
 * host.visible, before a form is made and loaded. Load fills the fields from the store of the
 * form's type, edits carry over between fields, and Select runs the form's checks, writes the
 * store and calls the engine before the results sheet appears. With the member window visible the
 * form is in its locked mode, where section and wind reactions come from the member.
 */
#include "design/forms/ConninmsForm.h"

#include "design/engine/ConninmsResults.h"
#include "design/forms/MezzInpForm.h"
#include "FormTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The floor beam's member window. With this name in host.visible an "M" form counts as opened
// beside its member; the "S" rows use frmRailInp for the same purpose.
const QString Beside = QStringLiteral("frmMezzInp");

// Both types are opened in both modes. Alone, the window uses its own settings section and
// position 5; beside its member the section name gains _Design and the position is 4, so the two
// modes are kept under different names.
TEST(ConninmsFormLayouts, EachTypeHasItsCaptionFieldsAndWindowPlace) {
    struct Row {
        const char* type;
        const char* opener; // the member window shown, or none
        const char* caption;
        // Stands for the siderail layout: the extra reaction fields show, txtArray(3) joins the
        // focus order and lblArray(1) loses its caption. One flag drives these checks, so a floor
        // beam row expects the exact opposite.
        bool threeReactions;
        const char* section;
        int position;
    };
    const Row rows[] = {
        {"M", nullptr, "Mezzanine Floor Beam Connection Design", false, "frmConninms_M", 5},
        {"S", nullptr, "Siderail Connection Design", true, "frmConninms_S", 5},
        {"M", "frmMezzInp", "Mezzanine Floor Beam Connection Design", false, "frmConninms_M_Design", 4},
        {"S", "frmRailInp", "Siderail Connection Design", true, "frmConninms_S_Design", 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << (r.opener ? r.opener : "alone"));
        FormWorld w;
        // Entered before the form is made, so that the mode is settled whichever step looks for
        // it.
        if (r.opener) w.host.visible.insert(r.opener);
        ConninmsForm form(r.type);
        // The constructor by itself sets the design's current type; Load has not run yet.
        EXPECT_EQ(w.design.Conninms_DesignType(), r.type);
        form.Load();
        EXPECT_EQ(form.Caption(), r.caption);
        EXPECT_EQ(form.windowSection(), r.section);
        EXPECT_EQ(form.windowPosition(), r.position);
        for (const char* f : {"txtArray(2)", "lblArray(3)", "txtArray(3)", "lblArray(6)"})
            EXPECT_EQ(form.isVisible(f), r.threeReactions) << f;
        EXPECT_EQ(form.focusOrder().contains("txtArray(3)"), r.threeReactions);
        EXPECT_EQ(form.field("lblArray(1)").caption.isEmpty(), r.threeReactions);
        // Beside its member the handed-over section and reactions are locked; the vertical is not.
        const bool locked = r.opener != nullptr;
        EXPECT_EQ(form.isEnabled("txtSecRef"), !locked);
        EXPECT_EQ(form.isEnabled("txtArray(1)"), !locked);
        EXPECT_EQ(form.isEnabled("lblArray(2)"), !locked);
        // These boxes are hidden for a floor beam, so their locks mean something for the siderail
        // alone.
        if (r.threeReactions) {
            EXPECT_EQ(form.isEnabled("txtArray(2)"), !locked);
            EXPECT_TRUE(form.isEnabled("txtArray(3)"));
        }
        // Opening a window must leave the design unmarked, although Load has filled fields and set
        // locks.
        EXPECT_EQ(w.host.changedMarks, 0);
    }
}

// The second fixtureSection argument has one place per type: M first, S second, C third, with a
// blank where the section does not serve. "MS " lands in both lists, " SC" in the S list alone and
// "  C" in neither. H200075200 coming after L250075200 shows that the rows are not sorted.
TEST(ConninmsFormLayouts, TheSectionListHoldsTheSectionsOfTheTypeInTableOrder) {
    FormWorld w;
    QTemporaryDir dir;
    QList<FixtureSection> sections = {
        fixtureSection("H150066200", "MSC"), fixtureSection("H125066200", " SC"),
        fixtureSection("L250075200", "MS "), fixtureSection("H125066160", "  C"),
        fixtureSection("H200075200", "M  ")};
    // The same sections go into three tables, so the expected lists hold whichever of them the
    // form reads.
    for (const char* base : {"Chanprem", "Channorm", "Chanfull"})
        writeTable(dir.path(), base, sections);
    FormWorld::install(dir.path(), &w.settings);
    const std::pair<const char*, QStringList> rows[] = {
        {"M", {"H150066200", "L250075200", "H200075200"}},
        {"S", {"H150066200", "H125066200", "L250075200"}},
    };
    for (const auto& [type, expected] : rows) {
        ConninmsForm form(type);
        form.Load();
        EXPECT_EQ(form.field("txtSecRef").items, expected) << type;
        // Filling the list must not choose its first row: Select relies on -1 to ask for a
        // section.
        EXPECT_EQ(form.listIndex("txtSecRef"), -1);
    }
}

// Gives each test a fresh world. The form is handed just its type, yet its effects show up in w,
// so w has to outlive it; a form local to the test body is gone before the fixture's members are.
struct ConninmsFormTest : ::testing::Test {
    FormWorld w;
};

// Opening the cleat fills a blank thickness with 2.4 but keeps one that is there; Crimpend shuts
// and blanks it. Traced: Single gives 2.4, the loop sets 3.2, Double keeps 3.2, Crimpend blanks
// it, and Double then starts again at 2.4, so the old 3.2 is not remembered.
TEST_F(ConninmsFormTest, TheLeftTypeShutsOrOpensItsCleat) {
    ConninmsForm form("S");
    form.Load();
    EXPECT_EQ(form.text("cboTypeL"), "Crimpend");
    EXPECT_FALSE(form.isEnabled("cboClThkL"));
    EXPECT_TRUE(form.text("cboClThkL").isEmpty());
    const struct {
        const char* type;
        bool open;
        const char* cleat;
    } steps[] = {{"Single cleat", true, "2.4"},
                 {"Double cleats", true, "3.2"},
                 {"Crimpend", false, ""},
                 {"Double cleats", true, "2.4"}};
    for (const auto& s : steps) {
        form.setText("cboTypeL", s.type);
        EXPECT_EQ(form.isEnabled("cboClThkL"), s.open) << s.type;
        // This box later shows the cleat thickness the engine chose for the left end, so it opens
        // and shuts with the list.
        EXPECT_EQ(form.isEnabled("txtArray(9)"), s.open) << s.type;
        EXPECT_EQ(form.text("cboClThkL"), s.cleat) << s.type;
        // A value other than the default, so that the next step can tell a kept thickness from a
        // refilled one.
        if (s.open) form.setText("cboClThkL", "3.2");
    }
}

// While the right type is "As left hand" the right fields are shut and follow left edits at once.
// The notch boxes pair off as 0 with 4, 5 with 6 and 7 with 8.
TEST_F(ConninmsFormTest, AsLeftHandCopiesTheLeftEndAndKeepsCopying) {
    ConninmsForm form("M");
    form.Load();
    ASSERT_EQ(form.text("cboTypeR"), "As left hand");
    const char* rightOnes[] = {"cboClThkR",    "cboBDiamR",    "cboBGradeR",   "cboNBoltsR",
                               "txtArray(13)", "txtArray(14)", "txtArray(15)", "txtArray(16)",
                               "txtArray(4)",  "txtArray(6)",  "txtArray(8)"};
    for (const char* f : rightOnes)
        EXPECT_FALSE(form.isEnabled(f)) << f;
    // The cleat type comes first: it opens the thickness list and fills in 2.4, which 3.2 then
    // replaces. In the other order the thickness would go into a shut field.
    form.setText("cboTypeL", "Single cleat");
    form.setText("cboClThkL", "3.2");
    form.setText("cboBDiamL", "16");
    form.setText("cboBGradeL", "8.8");
    form.setText("cboNBoltsL", "3");
    form.setNumber("txtArray(0)", 20);
    form.setNumber("txtArray(5)", 25);
    form.setNumber("txtArray(7)", 60);
    EXPECT_EQ(form.text("cboClThkR"), "3.2");
    EXPECT_EQ(form.text("cboBDiamR"), "16");
    EXPECT_EQ(form.text("cboBGradeR"), "8.8");
    EXPECT_EQ(form.text("cboNBoltsR"), "3");
    EXPECT_FLOAT_EQ(form.number("txtArray(4)"), 20);
    EXPECT_FLOAT_EQ(form.number("txtArray(6)"), 25);
    EXPECT_FLOAT_EQ(form.number("txtArray(8)"), 60);

    // Its own type again: open, with the copies in place.
    form.setText("cboTypeR", "Double cleats");
    for (const char* f : rightOnes)
        EXPECT_TRUE(form.isEnabled(f)) << f;
    EXPECT_EQ(form.text("cboClThkR"), "3.2");
    EXPECT_FLOAT_EQ(form.number("txtArray(8)"), 60);
    // Copying depends on the right type at the time of the left edit: with Double cleats there,
    // the right end keeps 16 while the left goes to 12.
    form.setText("cboBDiamL", "12");
    EXPECT_EQ(form.text("cboBDiamR"), "16") << "no copying while the right end is its own";
    // Crimpend on the right shuts the cleat boxes but not the bolts, since such an end has no
    // cleat and is still bolted.
    form.setText("cboTypeR", "Crimpend");
    EXPECT_FALSE(form.isEnabled("cboClThkR"));
    EXPECT_FALSE(form.isEnabled("txtArray(13)"));
    EXPECT_TRUE(form.isEnabled("cboBDiamR"));
    EXPECT_TRUE(form.text("cboClThkR").isEmpty());

    // A Crimpend left end copies its blank cleat; a cleat type on the right then shows 2.4.
    form.setText("cboTypeL", "Crimpend");
    form.setText("cboTypeR", "As left hand");
    EXPECT_TRUE(form.text("cboClThkR").isEmpty());
    // The copied blank counts as no thickness, so the default comes in just as it does on the
    // left; nothing of the earlier 3.2 survives.
    form.setText("cboTypeR", "Single cleat");
    EXPECT_EQ(form.text("cboClThkR"), "2.4");
}

// One row is one call of Select. From a start that passes, the row changes a few fields, and the
// test then looks at the message, the focus and whether the store was written.
TEST(ConninmsFormChecks, FourteenChecksWithTheirSkipsMessagesAndFocus) {
    struct Row {
        const char* type;
        // Puts the member window on view, so the section and wind reactions are shut; the load
        // checks then pass over those reactions.
        bool locked;
        // Entered after the texts, so that a right end given its own type is open, and has stopped
        // following the left, before its notch values go in.
        std::vector<std::pair<const char*, float>> numbers;
        std::vector<std::pair<const char*, const char*>> texts;
        const char* message; // nullptr: passes
        // Stays empty in passing rows, where the focus is not compared.
        const char* focus = "";
    };
    const char* loads = "End Reaction and Cladding Loads must be between 0 and 999.99 kN";
    const char* noLength = "If either notch depth is entered, a notch length must also be entered";
    const char* noDepth = "If notch length entered, at least one notch depth must be entered";
    // A crimped end takes a notch length from 0 to 120, so 10 passes and 121 is refused.
    const char* crimp = "Notch length must be between 0 and 120 mm inclusive";
    // A cleated end takes 0 or 30 to 120: 30 and 120 pass, 29 and 121 are refused.
    const char* cleat = "Notch length must be 0 or between 30 and 120 mm inclusive";
    // Naming this field in a row gives the right end a type of its own, without which its notch
    // checks are skipped.
    const char* own = "cboTypeR";
    // Values sit at the limits and just beyond: a load of 999.99 passes, 1000 and -0.001 do not. A
    // floor beam needs its one reaction non-zero, a siderail one of two, so 0 with 5 passes.
    // Locked, both 0 and 1000 pass in txtArray(1), yet 1000 in txtArray(3) is refused because that
    // box stays open. A depth without a length sends the focus to the length, a length without a
    // depth to the top depth.
    const Row rows[] = {
        {"M", false, {{"txtArray(1)", 999.99f}}, {}, nullptr},
        {"M", false, {{"txtArray(1)", 1000}}, {}, loads, "txtArray(1)"},
        {"M", false, {{"txtArray(1)", -0.001f}}, {}, loads, "txtArray(1)"},
        {"M", false, {{"txtArray(1)", 0}}, {}, "End Reaction must be non-zero", "txtArray(1)"},
        {"M", true, {{"txtArray(1)", 0}}, {}, nullptr},
        {"M", true, {{"txtArray(1)", 1000}}, {}, nullptr},
        {"S", false, {{"txtArray(1)", 0}, {"txtArray(2)", 5}}, {}, nullptr},
        {"S",
         false,
         {{"txtArray(1)", 0}, {"txtArray(2)", 0}},
         {},
         "At least one of the End Reactions must be non-zero",
         "txtArray(1)"},
        {"S", false, {{"txtArray(2)", 1000}}, {}, loads, "txtArray(2)"},
        {"S", false, {{"txtArray(3)", 0}}, {}, nullptr},
        {"S", false, {{"txtArray(3)", 1000}}, {}, loads, "txtArray(3)"},
        {"S", true, {{"txtArray(1)", 0}, {"txtArray(2)", 0}}, {}, nullptr},
        {"S", true, {{"txtArray(3)", 1000}}, {}, loads, "txtArray(3)"},
        {"M", false, {{"txtArray(0)", 10}}, {}, noLength, "txtArray(7)"},
        {"M", false, {{"txtArray(7)", 40}}, {}, noDepth, "txtArray(0)"},
        {"M", false, {{"txtArray(4)", 10}}, {{own, "Crimpend"}}, noLength, "txtArray(8)"},
        {"M", false, {{"txtArray(8)", 40}}, {{own, "Single cleat"}}, noDepth, "txtArray(4)"},
        {"S",
         false,
         {{"txtArray(4)", 10}, {"txtArray(8)", 130}},
         {},
         nullptr}, // "As left hand": right skipped
        {"M", false, {{"txtArray(5)", 10}, {"txtArray(7)", 10}}, {}, nullptr},
        {"M", false, {{"txtArray(5)", 10}, {"txtArray(7)", 121}}, {}, crimp, "txtArray(7)"},
        {"M",
         false,
         {{"txtArray(0)", 10}, {"txtArray(7)", 29}},
         {{"cboTypeL", "Single cleat"}},
         cleat,
         "txtArray(7)"},
        {"M", false, {{"txtArray(0)", 10}, {"txtArray(7)", 30}}, {{"cboTypeL", "Single cleat"}}, nullptr},
        {"M", false, {{"txtArray(0)", 10}, {"txtArray(7)", 120}}, {{"cboTypeL", "Double cleats"}}, nullptr},
        {"M",
         false,
         {{"txtArray(0)", 10}, {"txtArray(7)", 121}},
         {{"cboTypeL", "Double cleats"}},
         cleat,
         "txtArray(7)"},
        {"S", false, {{"txtArray(4)", 5}, {"txtArray(8)", 121}}, {{own, "Crimpend"}}, crimp, "txtArray(8)"},
        {"S",
         false,
         {{"txtArray(4)", 5}, {"txtArray(8)", 29}},
         {{own, "Double cleats"}},
         cleat,
         "txtArray(8)"},
    };
    for (const Row& r : rows) {
        FormWorld w;
        if (r.locked) w.host.visible.insert(r.type[0] == 'M' ? "frmMezzInp" : "frmRailInp");
        ConninmsForm form(r.type);
        form.Load();
        // Without a section its own message would come up ahead of the check under test.
        form.setListIndex("txtSecRef", 0);
        // Valid reactions go in first, so that the notch rows are not stopped by the non-zero
        // check. A row's own numbers come later and win.
        form.setNumber("txtArray(1)", 5);
        form.setNumber("txtArray(2)", 5);
        for (const auto& [f, t] : r.texts)
            form.setText(f, t);
        for (const auto& [f, v] : r.numbers)
            form.setNumber(f, v);
        SCOPED_TRACE(testing::Message() << "row " << (&r - rows));
        // A marker set after the edits, so that it is in the store but in no field. Once Select
        // gets past the checks it writes the field's value over it.
        w.design.Conninms().NotchLengthRight = -1;
        form.Select();
        if (!r.message) {
            // Shows that the checks let the values through to the store. What the engine then
            // makes of them is left open, so no message list is compared here.
            EXPECT_NE(w.design.Conninms().NotchLengthRight, -1);
        } else {
            // Exactly one message: the first check that fails ends the run, and the store keeps
            // its marker.
            EXPECT_EQ(w.messages(), QStringList{r.message});
            EXPECT_EQ(form.focusTarget(), r.focus);
            EXPECT_EQ(w.design.Conninms().NotchLengthRight, -1);
        }
    }
    // No section chosen, before everything else.
    FormWorld w;
    ConninmsForm form("S");
    form.Load();
    // A depth with no length is refused by itself, so the section message standing alone proves
    // that the section is looked at first.
    form.setNumber("txtArray(0)", 10);
    form.Select();
    EXPECT_EQ(w.messages(), QStringList{"A section reference must be selected"});
    EXPECT_EQ(form.focusTarget(), "txtSecRef");
}

// SayEngineErrors is called directly with made-up results, so each text can be tried without
// finding a design that provokes it.
TEST(ConninmsFormChecks, EachEngineErrorIsSaidWithTheFocusOnItsField) {
    using R = ConninmsResults;
    // An error leads to a field that bears on it: notch depths to their own box, bolt and double
    // cleat errors to the bolt count of the same end, a failed connection to the section.
    const std::pair<QString R::*, const char*> rows[] = {
        {&R::Error_TopNotchDepthLeft, "txtArray(0)"},
        {&R::Error_TopNotchDepthRight, "txtArray(4)"},
        {&R::Error_BottomNotchDepthLeft, "txtArray(5)"},
        {&R::Error_BottomNotchDepthRight, "txtArray(6)"},
        {&R::Error_TopNotchDepthLeftExceeds, "txtArray(0)"},
        {&R::Error_TopNotchDepthRightExceeds, "txtArray(4)"},
        {&R::Error_TooManyBoltsLeft, "cboNBoltsL"},
        {&R::Error_TooManyBoltsRight, "cboNBoltsR"},
        {&R::Error_BoltCombinationLeft, "cboNBoltsL"},
        {&R::Error_BoltCombinationRight, "cboNBoltsR"},
        {&R::Error_DoubleAngleCleatLeft, "cboNBoltsL"},
        {&R::Error_DoubleAngleCleatRight, "cboNBoltsR"},
        {&R::Error_ConnectionFailed, "txtSecRef"},
    };
    for (const auto& [member, focus] : rows) {
        FormWorld w;
        ConninmsForm form("S");
        form.Load();
        // Starts with empty texts, and an empty text is not said, so the one filled in below gives
        // the one message.
        R results;
        results.*member = QStringLiteral("the engine's text");
        form.SayEngineErrors(results);
        EXPECT_EQ(w.messages(), QStringList{"the engine's text"});
        EXPECT_EQ(form.focusTarget(), focus);
    }
    // Beside its member a failed connection sends the focus to the left type; two texts come in table order.
    FormWorld w;
    // In this mode the section is shut and no longer a place to send the user, which is why the
    // left type takes over.
    w.host.visible.insert("frmRailInp");
    ConninmsForm form("S");
    form.Load();
    R results;
    // Filled in the opposite order to the expected list, so the order cannot come from the
    // assignments. The focus ends on the field of the last text said.
    results.Error_ConnectionFailed = "failed";
    results.Error_BottomNotchDepthLeft = "bottom";
    form.SayEngineErrors(results);
    EXPECT_EQ(w.messages(), (QStringList{"bottom", "failed"}));
    EXPECT_EQ(form.focusTarget(), "cboTypeL");
}

// txtArray(9) to (12) hold the values chosen for the left end, (13) to (16) those for the right.
// Select writes them after a design and an edit sets them back to 0, so figures from an earlier
// design cannot stand beside new input.
TEST_F(ConninmsFormTest, ASatisfactoryCheckShowsTheChosenValuesAndAnEditZeroesThem) {
    ConninmsForm form("S");
    form.Load();
    form.setListIndex("txtSecRef", 3);
    form.setNumber("txtArray(1)", 4);
    form.setNumber("txtArray(2)", 3);
    form.setText("cboTypeL", "Single cleat");
    // Counted after the input, so that the comparison below measures Select alone.
    const int marks = w.host.changedMarks;
    form.Select();
    ASSERT_TRUE(w.messages().isEmpty()) << w.messages().join("|").toStdString();
    ASSERT_TRUE(form.ResultsSheetVisible());
    EXPECT_EQ(w.host.changedMarks, marks) << "the chosen values are no edit";
    const ConninmsResults& r = w.design.Conninms_Results();
    EXPECT_FLOAT_EQ(form.number("txtArray(9)"), r.CurrentCleatThicknessLeft);
    EXPECT_GT(form.number("txtArray(10)"), 0);
    EXPECT_FLOAT_EQ(form.number("txtArray(12)"), r.CurrentNumberOfWebBoltsLeft);
    EXPECT_FLOAT_EQ(form.number("txtArray(16)"), r.CurrentNumberOfWebBoltsRight);
    // The right type is still "As left hand", so the sheet shows nothing separate for that end;
    // giving it a type of its own brings it out at the end of the test.
    EXPECT_FALSE(form.sheet().rightShown);
    EXPECT_EQ(form.sheet().messageLeft, r.ConnectionMessageLeft);
    EXPECT_FLOAT_EQ(form.sheet().ratioSuctionLeft, r.ConnectionCapacityRatioSuctionLeft);

    form.setText("cboBGradeL", "8.8");
    EXPECT_FALSE(form.ResultsSheetVisible());
    EXPECT_GT(w.host.changedMarks, marks);
    for (int i = 9; i <= 16; ++i)
        EXPECT_FLOAT_EQ(form.number(QStringLiteral("txtArray(%1)").arg(i)), 0) << i;

    form.setText("cboTypeR", "Crimpend");
    form.Select();
    ASSERT_TRUE(form.ResultsSheetVisible()) << w.messages().join("|").toStdString();
    EXPECT_TRUE(form.sheet().rightShown);
}

// "As left hand" makes the right end the left end's twin: its greyed chosen values
// show what the left end was given, not the right end's starting options.
TEST_F(ConninmsFormTest, AsLeftHandShowsTheLeftEndsDesignOnTheRight) {
    ConninmsForm form("M");
    form.Load();
    form.setListIndex("txtSecRef", 3); // H200075200
    form.setNumber("txtArray(1)", 22); // two M12 4.6 bolts are too few for the Crimpend
    form.setText("cboTypeL", "Single cleat");
    // Two thicknesses here and "Min" below leave the choice to the engine, which settles on 2.4
    // and three bolts.
    form.setText("cboClThkL", "2.4 or 3.2");
    form.setText("cboNBoltsL", "Min");
    ASSERT_EQ(form.text("cboTypeR"), "As left hand");
    form.Select();
    ASSERT_TRUE(form.ResultsSheetVisible()) << w.messages().join("|").toStdString();
    // Stops the test if the left end stayed at two bolts: the right could then match by its
    // starting options, and the loop below would prove nothing.
    ASSERT_EQ(form.number("txtArray(12)"), 3) << "the left end needed a third bolt";
    EXPECT_FLOAT_EQ(form.number("txtArray(9)"), 2.4f);
    // Left box i goes with right box i + 4: 9 with 13, up to 12 with 16.
    for (int i = 9; i <= 12; ++i)
        EXPECT_FLOAT_EQ(form.number(QStringLiteral("txtArray(%1)").arg(i + 4)),
                        form.number(QStringLiteral("txtArray(%1)").arg(i)))
            << i + 4;
}

// A reset puts defaults into the fields that are open, leaves what the member handed over, and
// does not touch the store.
TEST_F(ConninmsFormTest, ResetInBothModes) {
    struct Row {
        const char* type;
        bool locked;
        const char* focus;
    };
    const Row rows[] = {{"M", false, "txtSecRef"},
                        {"S", false, "txtSecRef"},
                        {"M", true, "cboTypeL"},
                        {"S", true, "txtArray(3)"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << r.locked);
        // A world for each row, made after the fixture's w; the form works with this one, as the
        // loaded values show.
        FormWorld world;
        if (r.locked) world.host.visible.insert(r.type[0] == 'M' ? "frmMezzInp" : "frmRailInp");
        // A reference into the design, so the lines below set what Load will read, and the last
        // check looks at the same store after the reset.
        ConninmsStore& s = r.type[0] == 'M' ? world.design.Conninms_M() : world.design.Conninms_S();
        s.SectionReference = "H200075200";
        s.UltimateEndReactionWindPressure = 7;
        s.UltimateEndReactionWindSuction = 6;
        s.UltimateEndReactionVertical = 2;
        s.ConnectionTypeLeft = "Double cleats";
        s.CleatThicknessLeft = "3.2";
        s.ConnectionTypeRight = "Single cleat";
        s.NotchLengthLeft = 50;
        s.TopNotchDepthLeft = 10;
        ConninmsForm form(r.type);
        form.Load();
        EXPECT_EQ(form.text("txtSecRef"), "H200075200");
        // Loading a cleat type must not put the 2.4 default over a stored thickness.
        EXPECT_EQ(form.text("cboClThkL"), "3.2");
        EXPECT_EQ(world.host.changedMarks, 0);
        form.ResetFields();
        EXPECT_GT(world.host.changedMarks, 0);
        // Reads as: no section is left exactly when the window is unlocked.
        EXPECT_EQ(form.listIndex("txtSecRef") == -1, !r.locked);
        EXPECT_FLOAT_EQ(form.number("txtArray(1)"), r.locked ? 7 : 0);
        EXPECT_FLOAT_EQ(form.number("txtArray(2)"), r.locked ? 6 : 0);
        // The stored 2 goes in both modes, since the vertical reaction is the user's own entry
        // even beside the member.
        EXPECT_FLOAT_EQ(form.number("txtArray(3)"), 0);
        EXPECT_EQ(form.text("cboTypeL"), "Crimpend");
        EXPECT_TRUE(form.text("cboClThkL").isEmpty());
        EXPECT_EQ(form.text("cboTypeR"), "As left hand");
        EXPECT_EQ(form.text("cboNBoltsR"), "Min");
        EXPECT_FLOAT_EQ(form.number("txtArray(7)"), 0);
        EXPECT_EQ(form.focusTarget(), r.focus);
        EXPECT_EQ(s.ConnectionTypeLeft, "Double cleats") << "until the next save";
    }
}

// SaveFields sets the design's current type back to its own before writing. Otherwise the siderail
// values would land in the floor beam's store, which the last two checks find still at its
// defaults.
TEST_F(ConninmsFormTest, SaveFieldsWritesTheStoreOfItsOwnType) {
    ConninmsForm form("S");
    form.Load();
    form.setListIndex("txtSecRef", 1);
    form.setNumber("txtArray(3)", 1.5f);
    form.setText("cboTypeL", "Double cleats");
    form.setNumber("txtArray(7)", 45);
    w.design.setConninms_DesignType("M"); // a floor beam report printed meanwhile
    form.SaveFields();
    EXPECT_EQ(w.design.Conninms_DesignType(), "S");
    const ConninmsStore& s = w.design.Conninms_S();
    EXPECT_EQ(s.SectionReference, form.text("txtSecRef"));
    EXPECT_FLOAT_EQ(s.UltimateEndReactionVertical, 1.5f);
    EXPECT_EQ(s.ConnectionTypeLeft, "Double cleats");
    EXPECT_EQ(s.CleatThicknessLeft, "2.4");
    EXPECT_EQ(s.ConnectionTypeRight, "As left hand");
    // The right end is stored with its copied values, 2.4 and 45, and not just as a reference to
    // the left.
    EXPECT_EQ(s.CleatThicknessRight, "2.4");
    EXPECT_FLOAT_EQ(s.NotchLengthRight, 45);
    EXPECT_TRUE(w.design.Conninms_M().SectionReference.isEmpty());
    EXPECT_EQ(w.design.Conninms_M().ConnectionTypeLeft, "Crimpend");
}

// Runs a real handover: the beam window designs a member, ConnectionDesign puts its section and
// end reaction in the floor beam's store, and the connection window loads them.
TEST_F(ConninmsFormTest, HandedOverFromTheFloorBeamWithSectionAndReactionLocked) {
    MezzInpForm beam;
    beam.Load();
    beam.setNumber("txtArray(0)", 3);
    beam.setNumber("txtArray(3)", 0.6f);
    beam.setNumber("txtArray(8)", 2);
    beam.Select();
    // The handover needs a beam that passed; without one the rest has nothing to load.
    ASSERT_TRUE(beam.ConnectionDesignEnabled());
    w.host.visible.insert(Beside);
    beam.ConnectionDesign();
    ConninmsForm form("M");
    form.Load();
    EXPECT_EQ(form.text("txtSecRef"), w.design.MezzInp().SectionReference);
    // The right text is not enough: the section must also be a row of the floor beam's list.
    EXPECT_NE(form.listIndex("txtSecRef"), -1);
    EXPECT_FLOAT_EQ(form.number("txtArray(1)"), w.design.Conninms_M().UltimateEndReactionWindPressure);
    EXPECT_FALSE(form.isEnabled("txtSecRef"));
    EXPECT_FALSE(form.isEnabled("txtArray(1)"));
    // Shut fields still count as input, so the handed-over values have to carry a design through
    // to the sheet.
    form.Select();
    EXPECT_TRUE(form.ResultsSheetVisible()) << w.messages().join("|").toStdString();
}

} // namespace
