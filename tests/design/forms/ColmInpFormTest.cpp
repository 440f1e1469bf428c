/*
 * Drives the column input form by field name, as a user would, and checks what ends up in its
 * fields, in the design object and in the host and prompts that record its calls. Load copies the
 * design into the fields, setText and setNumber count as edits and trigger the field rules, and
 * Select checks the input, stores it and looks for a section. A failed check leaves a message and
 * a focus target and does not touch the design. Results last until the next edit, which hides the
 * sheet. The form takes no constructor argument, so a FormWorld is created before it in these
 * tests.
 */
#include "design/forms/ColmInpForm.h"

#include "FormTestSupport.h"
#include "platform/vb/VbConstants.h"

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order and destroyed in reverse, so w exists before form and
// outlives it. Keep w first. GoogleTest makes a new fixture for each test, so no design values or
// recorded calls carry over.
struct ColmInpFormTest : ::testing::Test {
    FormWorld w;
    ColmInpForm form;

    // A column every check accepts.
    void enterValidColumn() {
        // Fills in just the four inputs whose defaults of 0 would fail a check. Factors,
        // coefficients and lists keep what Load gave them, so call this after Load. The later
        // expectation of a factored load of 14 rests on the 10 entered here.
        form.setNumber("txtArray(0)", 3);    // height
        form.setNumber("txtArray(1)", 10);   // load 1
        form.setNumber("txtArray(12)", 200); // x-x limit
        form.setNumber("txtArray(19)", 200); // y-y limit
    }
};

// The stored values are chosen to set off the field rules during Load. A flange-fixed type swaps
// txtArray(7) for cboFlFix, and a UDL2 of 3 opens its limit txtArray(22) with the stored 150
// intact, while UDL 1 at 0 leaves txtArray(8) shut.
TEST_F(ColmInpFormTest, LoadShowsTheDesignObjectsInputsWithoutCountingAnEdit) {
    w.design.ColmInp().Height = 4.5f;
    w.design.ColmInp().AxialLoadType = "Compression, flange fixed";
    w.design.ColmInp().WhichFlangeFixed = "+ flange";
    w.design.ColmInp().UDL2 = 3;
    w.design.ColmInp().DeflectionLimitUDL2 = 150;
    form.Load();
    EXPECT_EQ(form.number("txtArray(0)"), 4.5f);
    EXPECT_EQ(form.text("cboLType"), "Compression, flange fixed");
    EXPECT_EQ(form.text("cboFlFix"), "+ flange");
    EXPECT_TRUE(form.isVisible("cboFlFix"));
    EXPECT_FALSE(form.isVisible("txtArray(7)"));
    EXPECT_EQ(form.number("txtArray(22)"), 150);
    EXPECT_TRUE(form.isEnabled("txtArray(22)"));
    EXPECT_FALSE(form.isEnabled("txtArray(8)"));
    EXPECT_EQ(form.RangeOption(), "Dedezar");
    // Filling the fields goes through the same values that an edit would change, so a Load that
    // counted them would mark an untouched design as changed.
    EXPECT_EQ(w.host.changedMarks, 0);
    EXPECT_FALSE(form.Changed());
    EXPECT_FALSE(form.ResultsSheetVisible());
    EXPECT_FALSE(form.SelectAnotherEnabled());
    EXPECT_FALSE(form.ConnectionsEnabled());
}

TEST_F(ColmInpFormTest, HelpTextsCarryTheirTagsInDiagnosticsMode) {
    // Set before Load. txtArray(0) has no help text of its own and falls back to this one, whereas
    // txtArray(1) keeps its own.
    form.setDefaultHelpText("Orlesk Ltd, Bridge Street"); // the help line's own text, set by the window
    form.Load();
    EXPECT_EQ(form.field("txtArray(0)").helpText, "Orlesk Ltd, Bridge Street");
    EXPECT_EQ(form.field("txtArray(1)").helpText, "Axial Compression load");
    w.settings.values["WinDiagnostics"] = "True";
    // A second form is needed because the setting was changed after the first one had loaded. This
    // one gets no default help text, so txtArray(0) reports that its help is not defined.
    ColmInpForm diagnostic;
    diagnostic.Load();
    EXPECT_EQ(diagnostic.field("txtArray(0)").helpText, "Help not defined [txtInpFld0]");
    // The tag number is not the array index: txtArray(6) carries txtInpFld7. Don't derive one from
    // the other.
    EXPECT_EQ(diagnostic.field("txtArray(6)").helpText,
              "Dist from back of web along x-x axis to load (+,-) [txtInpFld7]");
    EXPECT_EQ(diagnostic.field("cboShape").helpText,
              "Press F4 key (or click arrow to right of field with mouse) to view choices [cboShape]");
}

// One row of the check table. The enter step runs on top of a column that already passes, so a
// failure can come only from what the row changed. The message and focus are compared exactly.
struct CheckCase {
    const char* what;
    std::function<void(ColmInpForm&)> enter;
    QString message; // empty: the checks pass
    QString focus;
};

TEST(ColmInpFormRows, EachCheckFailsAtItsBoundWithItsMessageAndFocus) {
    const QString height = "Height must be between 1.0 and 15.0 m inclusive";
    const QString coeff = "Eff. length coeff must be between .1 and 2.0 inclusive";
    const QString load1 = "Axial Load 1 must be between 0.1 and 400 kN inclusive";
    const QString factor1 = "Axial Load factor 1 must be between 1. and 3. inclusive";
    const QString factor2 = "Axial Load factor 2 must be between 1. and 3.0 inclusive";
    const QString ecc = "Eccentricity must be between -999 and +999 mm inclusive";
    const QString udl = "UDL load must be non-negative and less than or equal to 50 kN/m";
    const QString udlFactor = "UDL Load factor must be between 1. and 3. inclusive";
    const QString moment = "Moment factor must be between 1.0 and 2.3 inclusive";
    const QString limit = "Deflection limit must be between 50 and 999 inclusive";
    // The returned lambda outlives the call to set, so it must capture f and v by value. Capturing
    // by reference would leave it reading dead parameters. The pointer f stays valid because the
    // rows pass string literals.
    const auto set = [](const char* f, float v) { return [=](ColmInpForm& m) { m.setNumber(f, v); }; };
    // Picks an eccentric load type before writing the number. Under the default concentric type
    // the eccentricity fields are shut and held at 0, so the bounds could not be reached.
    const auto eccentric = [](const char* f, float v) {
        return [=](ColmInpForm& m) {
            m.setText("cboLType", "Compression - eccentric");
            m.setNumber(f, v);
        };
    };
    // Runs a before b, and the rows rely on that order: the load or UDL goes in first, which
    // brings its factor or limit into use, and then the value under test.
    const auto both = [](std::function<void(ColmInpForm&)> a, std::function<void(ColmInpForm&)> b) {
        return [=](ColmInpForm& m) {
            a(m);
            b(m);
        };
    };
    // Rows sit on both sides of a bound where it matters: a height of 15.0 passes and 15.001
    // fails. Some values are tested only when in use: load factor 2 may be 9 while load 2 is 0,
    // but 3.01 fails once load 2 is 5. In the last row both UDLs are set, which zeroes the x-x
    // limit. That 0 would fail the lower bound of 50 if the check were not skipped.
    const CheckCase cases[] = {
        {"height low bound", set("txtArray(0)", 1.0f), {}, {}},
        {"height high bound", set("txtArray(0)", 15.0f), {}, {}},
        {"height below", set("txtArray(0)", 0.999f), height, "txtArray(0)"},
        {"height above", set("txtArray(0)", 15.001f), height, "txtArray(0)"},
        {"axial coeff below", set("txtArray(3)", 0.09f), coeff, "txtArray(3)"},
        {"axial coeff at 2", set("txtArray(3)", 2.0f), {}, {}},
        {"bend coeff above", set("txtArray(9)", 2.01f), coeff, "txtArray(9)"},
        {"load 1 at 0.1", set("txtArray(1)", 0.1f), {}, {}},
        {"load 1 above 400", set("txtArray(1)", 400.001f), load1, "txtArray(1)"},
        {"load 2 negative", set("txtArray(4)", -1), "Axial Load 2 must be non negative", "txtArray(4)"},
        {"load 2 above 400", set("txtArray(4)", 400.001f),
         "Axial Load 2 must be less than or equal to 400 kN", "txtArray(4)"},
        {"load factor 1", set("txtArray(2)", 0.99f), factor1, "txtArray(2)"},
        {"load factor 2 unused", set("txtArray(5)", 9), {}, {}},
        {"load factor 2 used", both(set("txtArray(4)", 5), set("txtArray(5)", 3.01f)), factor2,
         "txtArray(5)"},
        {"ex at -999", eccentric("txtArray(6)", -999), {}, {}},
        {"ex below", eccentric("txtArray(6)", -999.01f), ecc, "txtArray(6)"},
        {"ey above", eccentric("txtArray(7)", 999.01f), ecc, "txtArray(7)"},
        {"udl 1 negative", set("txtArray(10)", -0.01f), udl, "txtArray(10)"},
        {"udl 2 above 50", set("txtArray(13)", 50.01f), udl, "txtArray(13)"},
        {"udl factor unused", set("txtArray(11)", 9), {}, {}},
        {"udl factor 1 used", both(set("txtArray(10)", 2), set("txtArray(11)", 0.5f)), udlFactor,
         "txtArray(11)"},
        {"udl factor 2 used", both(set("txtArray(13)", 2), set("txtArray(14)", 3.5f)), udlFactor,
         "txtArray(14)"},
        {"cbx", set("txtArray(15)", 2.31f), moment, "txtArray(15)"},
        {"cby", set("txtArray(16)", 0.99f), moment, "txtArray(16)"},
        {"x-x limit", set("txtArray(12)", 49.99f), limit, "txtArray(12)"},
        {"x-x limit at 999", set("txtArray(12)", 999), {}, {}},
        {"y-y limit", set("txtArray(19)", 1000), limit, "txtArray(19)"},
        {"udl 1 limit in use", both(set("txtArray(10)", 2), set("txtArray(8)", 40)), limit, "txtArray(8)"},
        {"udl 2 limit in use", both(set("txtArray(13)", 2), set("txtArray(22)", 0)), limit, "txtArray(22)"},
        {"x-x limit skipped under both udls",
         both(both(set("txtArray(10)", 2), set("txtArray(13)", 2)),
              both(set("txtArray(8)", 100), set("txtArray(22)", 100))),
         {},
         {}},
    };
    // Each row gets its own world and form, so messages, focus and stored values from one row
    // cannot satisfy the next.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        FormWorld world;
        ColmInpForm m;
        m.Load();
        m.setNumber("txtArray(0)", 3);
        m.setNumber("txtArray(1)", 10);
        m.setNumber("txtArray(12)", 200);
        m.setNumber("txtArray(19)", 200);
        c.enter(m);
        // The marker goes in after Load, so the form never sees the -1 and its Height field still
        // holds the row's value. If the design still holds -1 after Select, nothing was stored.
        world.design.ColmInp().Height = -1; // SaveFields writes it only when the checks pass
        m.Select();
        if (c.message.isEmpty()) {
            // A passing row asks only that the values were stored. It does not expect the results
            // sheet, because the search may still find no section for a column that passes the
            // checks, such as a very tall one.
            EXPECT_NE(world.design.ColmInp().Height, -1);
        } else {
            // ASSERT rather than EXPECT, because messages()[0] on an empty list would be out of
            // range. It also leaves the whole test, so the rows after a failing one are not run.
            ASSERT_EQ(world.messages().size(), 1);
            EXPECT_EQ(world.messages()[0], c.message);
            EXPECT_EQ(m.focusTarget(), c.focus);
            EXPECT_EQ(world.design.ColmInp().Height, -1);
            EXPECT_FALSE(m.ResultsSheetVisible());
        }
    }
}

// Nothing is entered, so the height and load 1 are both 0 and both out of range. The single
// message shows that checking stops at the first failure, and that height comes before load.
TEST_F(ColmInpFormTest, TheMessageBoxHasOnlyOkAndTheProgramsTitle) {
    form.Load();
    form.Select();
    ASSERT_EQ(w.prompts.messages().size(), 1);
    EXPECT_EQ(w.prompts.messages()[0].title, "Selvac Design Software");
    EXPECT_EQ(w.prompts.messages()[0].buttons, vb::vbOKOnly);
    EXPECT_EQ(w.prompts.messages()[0].text, "Height must be between 1.0 and 15.0 m inclusive");
}

TEST(ColmInpFormRows, LoadTypeRuleSetsEccentricityFieldsAndHelp) {
    // Expected state after switching to a load type. The zeroed flag is true for the two
    // concentric types, where both eccentricities go back to 0.
    struct Row {
        const char* type;
        bool exEnabled, eyVisible, eyEnabled, flFixVisible, labelsEnabled;
        const char* eyCaption;
        const char* help;
        bool zeroed;
    };
    const Row rows[] = {
        {"Compression - concentric", false, true, false, false, false, "ey (mm):", "Axial Compression load",
         true},
        {"Compression - eccentric", true, true, true, false, true, "ey (mm):", "Axial Compression load",
         false},
        {"Compression, flange fixed", true, false, false, true, true, "ey:", "Axial Compression load", false},
        {"Tension, flange fixed", true, false, false, true, true, "ey:", "Axial tensile load", false},
        {"Tension, web fixed, concentric", false, true, false, false, false, "ey (mm):", "Axial tensile load",
         true},
        {"Tension, web fixed, eccentric", true, true, true, false, true, "ey (mm):", "Axial tensile load",
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        FormWorld world;
        ColmInpForm m;
        m.Load();
        // Starts from the eccentric type with ex 12 and ey 7, so that clearing can be told apart
        // from fields that were empty all along. The switch to the row's type comes last.
        m.setText("cboLType", "Compression - eccentric");
        m.setNumber("txtArray(6)", 12);
        m.setNumber("txtArray(7)", 7);
        m.setText("cboLType", r.type);
        EXPECT_EQ(m.isEnabled("txtArray(6)"), r.exEnabled);
        EXPECT_EQ(m.isVisible("txtArray(7)"), r.eyVisible);
        // When ey is hidden its enabled state has no visible effect, so it is left unchecked.
        if (r.eyVisible) {
            EXPECT_EQ(m.isEnabled("txtArray(7)"), r.eyEnabled);
        }
        EXPECT_EQ(m.isVisible("cboFlFix"), r.flFixVisible);
        EXPECT_EQ(m.isEnabled("lblArray(13)"), r.labelsEnabled);
        EXPECT_EQ(m.field("lblArray(14)").caption, r.eyCaption);
        EXPECT_EQ(m.field("txtArray(1)").helpText, r.help);
        EXPECT_EQ(m.field("txtArray(4)").helpText, r.help);
        EXPECT_EQ(m.number("txtArray(6)"), r.zeroed ? 0.0f : 12.0f);
        // ey is cleared when it is hidden as well as when the load is concentric. For "Tension,
        // flange fixed", ex stays 12 but ey drops from 7 to 0.
        EXPECT_EQ(m.number("txtArray(7)"), r.eyVisible && !r.zeroed ? 7.0f : 0.0f);
    }
}

TEST(ColmInpFormRows, UdlRuleEnablesTheLimitsInUse) {
    struct Row {
        float udl1, udl2;
        bool limit1, limit2, xx;
    };
    // A UDL above 0 opens its own deflection limit. The x-x limit stays in use until both UDLs are
    // set, and only the last row shuts it.
    const Row rows[] = {{0, 0, false, false, true},
                        {2, 0, true, false, true},
                        {0, 2, false, true, true},
                        {2, 2, true, true, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.udl1 << " " << r.udl2);
        FormWorld world;
        ColmInpForm m;
        m.Load();
        // Entered before the UDLs so that clearing shows. The 300 survives a single UDL but
        // becomes 0 when the second one arrives.
        m.setNumber("txtArray(12)", 300);
        m.setNumber("txtArray(10)", r.udl1);
        m.setNumber("txtArray(13)", r.udl2);
        EXPECT_EQ(m.isEnabled("txtArray(8)"), r.limit1);
        EXPECT_EQ(m.isEnabled("lblArray(19)"), r.limit1);
        EXPECT_EQ(m.isEnabled("txtArray(22)"), r.limit2);
        EXPECT_EQ(m.isEnabled("txtArray(12)"), r.xx);
        EXPECT_EQ(m.number("txtArray(12)"), r.xx ? 300.0f : 0.0f);
    }
    // UDL 1 back to 0: its limit cleared and disabled, x-x in use again (still 0).
    FormWorld w;
    ColmInpForm form;
    form.Load();
    form.setNumber("txtArray(10)", 2);
    form.setNumber("txtArray(13)", 2);
    // Typed while UDL 1 is still 2 and the field is open. Taking the UDL back to 0 must then
    // remove the 120, not just disable the field.
    form.setNumber("txtArray(8)", 120);
    form.setNumber("txtArray(10)", 0);
    EXPECT_FALSE(form.isEnabled("txtArray(8)"));
    EXPECT_EQ(form.number("txtArray(8)"), 0);
    EXPECT_TRUE(form.isEnabled("txtArray(12)"));
    EXPECT_EQ(form.number("txtArray(12)"), 0);
}

TEST_F(ColmInpFormTest, SelectShowsTheSheetAndAnEditHidesItAndClosesTheWindowsOpenedFromIt) {
    form.Load();
    enterValidColumn();
    form.Select();
    ASSERT_TRUE(form.ResultsSheetVisible()) << w.messages().join("|").toStdString();
    EXPECT_TRUE(w.host.allowPrint);
    EXPECT_TRUE(form.SelectAnotherEnabled());
    EXPECT_TRUE(form.ConnectionsEnabled());
    const ColmInpSheet& s = form.sheet();
    EXPECT_EQ(s.reference, w.design.ColmInp().SectionReference);
    EXPECT_FALSE(s.reference.isEmpty());
    EXPECT_EQ(s.caption1, "Deflection for x-x");
    EXPECT_FALSE(s.row2Shown);
    EXPECT_TRUE(s.bucklingShown);
    EXPECT_EQ(form.number("txtArray(17)"), w.design.ColmInp().LoadFactoredVl1);
    // The factored load is 10 x 1.4, from load 1 and its default factor. The tolerance is there
    // because 1.4 has no exact binary float value.
    EXPECT_NEAR(form.number("txtArray(17)"), 14.0f, 1e-4);

    form.BaseConnection();
    EXPECT_EQ(w.host.shown, QStringList{"frmConninpc"});
    // Loading, editing and selecting have already run, so the count is taken here and compared
    // with the count after the edit. The closed list is emptied for the same reason: it should
    // hold just what the edit closes.
    const int marks = w.host.changedMarks;
    w.host.closed.clear();
    // Changing one input makes the results out of date. The sheet, the print permission, the
    // factored load and the connection window opened from the old result must all go together, or
    // a user could carry on with a section chosen for the old height.
    form.setNumber("txtArray(0)", 3.5f);
    EXPECT_FALSE(form.ResultsSheetVisible());
    EXPECT_FALSE(w.host.allowPrint);
    EXPECT_GT(w.host.changedMarks, marks);
    EXPECT_EQ(w.host.closed, QStringList{"frmConninpc"});
    EXPECT_EQ(form.number("txtArray(17)"), 0);
    EXPECT_FALSE(form.SelectAnotherEnabled());
    EXPECT_FALSE(form.ConnectionsEnabled());
}

// Walks through the UDL combinations. With UDL 2 alone the rows read x-x then UDL 2; with both
// they read UDL 1 then UDL 2; with UDL 1 alone x-x moves to the second row. A tension type hides
// the buckling row. Every edit hides the sheet, so Select is called again after each change.
TEST_F(ColmInpFormTest, ResultRowsFollowTheUdlsAndTheLoadType) {
    form.Load();
    enterValidColumn();
    form.setText("cboLType", "Tension, web fixed, concentric");
    form.setNumber("txtArray(13)", 0.5f);
    form.setNumber("txtArray(22)", 100);
    form.Select();
    ASSERT_TRUE(form.ResultsSheetVisible()) << w.messages().join("|").toStdString();
    EXPECT_FALSE(form.sheet().bucklingShown);
    EXPECT_TRUE(form.sheet().row2Shown);
    EXPECT_EQ(form.sheet().caption1, "Deflection for x-x");
    EXPECT_EQ(form.sheet().caption2, "Deflection for UDL 2");
    form.setNumber("txtArray(10)", 0.5f);
    form.setNumber("txtArray(8)", 100);
    form.Select();
    EXPECT_EQ(form.sheet().caption1, "Deflection for UDL 1");
    EXPECT_EQ(form.sheet().caption2, "Deflection for UDL 2");
    form.setNumber("txtArray(13)", 0);
    // The limit was zeroed while both UDLs were set and does not come back by itself. Without this
    // entry the 50 to 999 check would stop the Select.
    form.setNumber("txtArray(12)", 200); // x-x in use again
    form.Select();
    ASSERT_TRUE(form.ResultsSheetVisible()) << w.messages().join("|").toStdString();
    EXPECT_EQ(form.sheet().caption2, "Deflection for x-x");
}

TEST_F(ColmInpFormTest, NoSectionFoundShowsTheEnginesTextAndFocusesHeight) {
    form.Load();
    enterValidColumn();
    // 400 kN and 15 m are the highest values the checks accept, so Select gets past them and the
    // failure comes from the section search.
    form.setNumber("txtArray(1)", 400);
    form.setNumber("txtArray(0)", 15);
    form.Select();
    EXPECT_FALSE(form.ResultsSheetVisible());
    ASSERT_EQ(w.messages().size(), 1);
    EXPECT_TRUE(w.messages()[0].startsWith("No section has been found which satisfies"));
    EXPECT_EQ(form.focusTarget(), "txtArray(0)");
    EXPECT_EQ(w.design.ColmInp().Load1, 400); // stored all the same
}

// The lists and load factor 1 are first moved off their defaults and stored by Select, so that the
// reset and the untouched design can be told apart. Afterwards the factor field reads 1.4 while
// the design still holds 2.
TEST_F(ColmInpFormTest, ResetPutsTheDefaultsBackAsEditsWithoutWritingTheDesign) {
    form.Load();
    enterValidColumn();
    form.setText("cboShape", "Compound");
    form.setText("cboLType", "Tension, flange fixed");
    form.setNumber("txtArray(2)", 2);
    form.Select();
    ASSERT_TRUE(form.ResultsSheetVisible());
    const int marks = w.host.changedMarks;
    form.ResetFields();
    EXPECT_FALSE(form.ResultsSheetVisible());
    // Unlike Load, a reset counts as an edit: it hides the results and marks the design as
    // changed.
    EXPECT_GT(w.host.changedMarks, marks);
    EXPECT_EQ(form.focusTarget(), "txtArray(0)");
    EXPECT_EQ(form.text("cboShape"), "Single");
    EXPECT_EQ(form.text("cboFlWid"), "No restriction");
    EXPECT_EQ(form.text("cboSlndr"), "180");
    EXPECT_EQ(form.text("cboLType"), "Compression - concentric");
    EXPECT_EQ(form.text("cboFlFix"), "- flange");
    EXPECT_EQ(form.RangeOption(), "Dedezar");
    const std::pair<const char*, float> numbers[] = {
        {"txtArray(0)", 0},     {"txtArray(3)", 1.0f},  {"txtArray(9)", 1.0f},  {"txtArray(2)", 1.4f},
        {"txtArray(5)", 1.6f},  {"txtArray(11)", 1.4f}, {"txtArray(14)", 1.4f}, {"txtArray(15)", 1.0f},
        {"txtArray(16)", 1.0f}, {"txtArray(1)", 0},     {"txtArray(12)", 0},    {"txtArray(19)", 0}};
    for (const auto& [f, v] : numbers)
        EXPECT_EQ(form.number(f), v) << f;
    EXPECT_EQ(w.design.ColmInp().Shape, "Compound"); // until the next SaveFields
    EXPECT_EQ(w.design.ColmInp().LFac1, 2.0f);
}

TEST_F(ColmInpFormTest, SaveFieldsWritesEveryInputAndTheRange) {
    w.design.setColmInp_Range("Extended");
    form.Load();
    EXPECT_EQ(form.RangeOption(), "Extended");
    enterValidColumn();
    // The load type goes first because it opens ex and shows the flange list. Under a concentric
    // type ex would be held at 0 and the -12.5 would be lost.
    form.setText("cboLType", "Compression, flange fixed");
    form.setText("cboFlFix", "+ flange");
    form.setText("cboSlndr", "350");
    form.setNumber("txtArray(6)", -12.5f);
    form.setNumber("txtArray(16)", 1.7f);
    form.SaveFields();
    const ColmInpValues& v = w.design.ColmInp();
    EXPECT_EQ(v.Height, 3);
    EXPECT_EQ(v.Load1, 10);
    EXPECT_EQ(v.ex, -12.5f);
    EXPECT_EQ(v.cby, 1.7f);
    EXPECT_EQ(v.xxDeflectionLimit, 200);
    EXPECT_EQ(v.AxialLoadType, "Compression, flange fixed");
    EXPECT_EQ(v.WhichFlangeFixed, "+ flange");
    EXPECT_EQ(v.Slenderness, "350");
    EXPECT_EQ(w.design.ColmInp_Range(), "Extended");
}

TEST_F(ColmInpFormTest, TheSpecialRangeIsShownOnlyWhenSwitchedOnYetAlwaysKept) {
    // The hidden option must survive a load and save. If the form fell back to another range when
    // the option is not shown, saving would silently change the stored design.
    w.design.setColmInp_Range("Special");
    form.Load();
    EXPECT_FALSE(form.SpecialRangeShown());
    EXPECT_EQ(form.RangeOption(), "Special");
    form.SaveFields();
    EXPECT_EQ(w.design.ColmInp_Range(), "Special");
    w.settings.values["SpecialRange"] = "True";
    ColmInpForm shown;
    shown.Load();
    EXPECT_TRUE(shown.SpecialRangeShown());
}

TEST_F(ColmInpFormTest, HandOversCloseTheOpenWindowsFirstAndSetTheCase) {
    form.Load();
    enterValidColumn();
    form.Select();
    ASSERT_TRUE(form.ResultsSheetVisible());
    // Marks a connection window as already open, so the hand-over has something to close before it
    // shows its own window.
    w.host.visible.insert("frmColmTop");
    form.SelectAnother();
    EXPECT_EQ(w.host.closed, QStringList{"frmColmTop"});
    EXPECT_EQ(w.host.shown, QStringList{"frmSelAnotherSect"});
    EXPECT_EQ(w.design.SelectAnother_Type(), "C");
    EXPECT_GE(w.design.SelectAnother_Count(), 1);
    form.TopConnection();
    // The list is not cleared between the two hand-overs, so it holds both closings in order.
    // frmColmTop appears once, because the first hand-over had already closed it.
    EXPECT_EQ(w.host.closed, (QStringList{"frmColmTop", "frmSelAnotherSect"}));
    // The section found by Select is passed on to the connection design. Trimming makes the
    // comparison ignore padding around the reference.
    EXPECT_EQ(w.design.ColmTop().SectionReference.trimmed(), w.design.ColmInp().SectionReference.trimmed());
}

} // namespace
