/*
 * Runs the side rail form without a window: fields are set and read by name, and results are
 * judged by the messages collected in FormWorld, the form's focus target and the values in the
 * shared design object. Each test builds a FormWorld first, then the form, then calls Load before
 * touching fields. From there, Select checks the inputs and, once they pass, writes them to the
 * design object, which the buttons, the connection store and the section dialog then draw on.
 */
#include "design/forms/RailInpForm.h"

#include "FormTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A side rail every check lets through: 4 m span at 1.5 m centres.
void fillValid(RailInpForm& form) {
    // Call after Load: the deflection limit txtArray(4) and the load factors txtArray(7) and
    // txtArray(8) keep what Load gave them. Both loads are non-zero, so a test can zero one
    // without meeting the check on both.
    form.setNumber("txtArray(0)", 4);
    form.setNumber("txtArray(2)", 1.5f);
    form.setNumber("txtArray(1)", 0.8f);
    form.setNumber("txtArray(3)", 0.6f);
}

TEST(RailInpFormRows, ChecksAtTheirBoundsWithMessageAndFocus) {
    struct Row {
        const char* field;
        float value;
        // Raises the upper span bound from 8 to 15 m; the centres bound stays at 2.5 m, as the
        // 2.501 row shows.
        bool internal;
        const char* message; // nullptr: passes the checks
    };
    const char* span = "Span must be between 1.0 and 8. m inclusive";
    const char* centres = "Centres must be between 0.15 and 2.5 m inclusive";
    const char* factor = "Load Factor must be between 1. and 10. inclusive";
    const char* deflection = "Deflection Limit must be between 50 and 999 inclusive";
    const char* pressure = "Wind Pressure Load must be a non-negative value less than 10 kN/m²";
    const char* suction = "Wind Suction Load must be a non-negative value less than 10 kN/m²";
    // Span, centres, deflection and factor bounds are inclusive, so the bound itself passes and a
    // value just beyond it fails. The loads include 0 but exclude 10: 9.999 passes and 10 does
    // not.
    const Row rows[] = {
        {"txtArray(0)", 1.0f, false, nullptr},
        {"txtArray(0)", 8.0f, false, nullptr},
        {"txtArray(0)", 8.01f, false, span},
        {"txtArray(0)", 0.9f, false, span},
        {"txtArray(0)", 15, true, nullptr},
        {"txtArray(0)", 15.01f, true, "Span must be between 1.0 and 15. m inclusive"},
        {"txtArray(2)", 0.15f, false, nullptr},
        {"txtArray(2)", 2.5f, false, nullptr},
        {"txtArray(2)", 0.149f, false, centres},
        {"txtArray(2)", 2.501f, true, centres},
        {"txtArray(4)", 50, false, nullptr},
        {"txtArray(4)", 999, false, nullptr},
        {"txtArray(4)", 49, false, deflection},
        {"txtArray(4)", 1000, false, deflection},
        {"txtArray(7)", 1.0f, false, nullptr},
        {"txtArray(7)", 10.0f, false, nullptr},
        {"txtArray(7)", 0.99f, false, factor},
        {"txtArray(8)", 10.01f, false, factor},
        {"txtArray(1)", 0, false, nullptr},
        {"txtArray(1)", 9.999f, false, nullptr},
        {"txtArray(1)", 10, false, pressure},
        {"txtArray(1)", -0.001f, false, pressure},
        {"txtArray(3)", 0, false, nullptr},
        {"txtArray(3)", 10, false, suction},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.field << " " << r.value);
        FormWorld world;
        world.design.setInternalLimits(r.internal);
        RailInpForm m;
        m.Load();
        fillValid(m);
        // Replaces one valid value, so a message can come from this field alone.
        m.setNumber(r.field, r.value);
        // No valid span is negative, so -1 marks the design object as untouched. It is set after
        // the fields and just before Select, which makes Select the one step that can overwrite
        // it.
        world.design.RailInp().Span = -1;
        m.Select();
        if (!r.message) {
            EXPECT_NE(world.design.RailInp().Span, -1) << "the checks let it through to the design object";
        } else {
            // Comparing the whole list also proves that a single message was shown, not one for
            // each check.
            EXPECT_EQ(world.messages(), QStringList{r.message});
            EXPECT_EQ(m.focusTarget(), r.field);
            EXPECT_EQ(world.design.RailInp().Span, -1);
        }
    }
}

// Rows with two bad fields pin the order. Span 9 with factor 0 reports the span; pressure 12 with
// deflection limit 20 reports the deflection limit, so that check comes before the one on
// pressure.
TEST(RailInpFormRows, BothLoadsZeroAndTheOrderOfTheChecks) {
    struct Row {
        std::vector<std::pair<const char*, float>> set;
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {{{"txtArray(1)", 0}, {"txtArray(3)", 0}},
         "At least one of the input loads must be non-zero",
         "txtArray(1)"},
        {{{"txtArray(0)", 9}, {"txtArray(8)", 0}},
         "Span must be between 1.0 and 8. m inclusive",
         "txtArray(0)"},
        {{{"txtArray(1)", 12}, {"txtArray(4)", 20}},
         "Deflection Limit must be between 50 and 999 inclusive",
         "txtArray(4)"},
    };
    for (const Row& r : rows) {
        FormWorld world;
        RailInpForm m;
        m.Load();
        fillValid(m);
        for (const auto& [field, value] : r.set)
            m.setNumber(field, value);
        // Parks the focus on a field no row expects, so a match below means the failed check moved
        // it.
        m.setFocusTo("txtArray(7)");
        m.Select();
        EXPECT_EQ(world.messages(), QStringList{r.message});
        EXPECT_EQ(m.focusTarget(), r.focus);
    }
    // One load alone is enough.
    FormWorld world;
    RailInpForm m;
    m.Load();
    fillValid(m);
    // The suction of 0.6 from fillValid remains, so the rail still has a load to be designed for.
    m.setNumber("txtArray(1)", 0);
    m.Select();
    EXPECT_TRUE(m.ResultsSheetVisible()) << world.messages().join("|").toStdString();
}

TEST(RailInpFormRows, ButtonRulesFollowTheTypeOfUseAndTheBolts) {
    for (int type = 0; type < 3; ++type) {
        FormWorld world;
        RailInpForm m;
        m.Load();
        EXPECT_EQ(m.text("cboTypeSR"), "Single span on cleats");
        fillValid(m);
        // Set after Load, which starts the list at its first entry.
        m.setListIndex("cboTypeSR", type);
        m.Select();
        ASSERT_TRUE(m.ResultsSheetVisible()) << type << world.messages().join("|").toStdString();
        EXPECT_TRUE(m.SelectAnotherEnabled());
        // Of the three types, index 2 alone leads on to a connection design.
        EXPECT_EQ(m.ConnectionDesignEnabled(), type == 2) << type;
        EXPECT_FLOAT_EQ(m.sheet().ratioSuction, world.design.RailInp().RatioSuction);
        // The factored loads are shown in the opposite order to their inputs: pressure goes to
        // txtArray(6), suction to txtArray(5).
        EXPECT_FLOAT_EQ(m.number("txtArray(6)"), world.design.RailInp().LoadFactoredPressure);
        EXPECT_FLOAT_EQ(m.number("txtArray(5)"), world.design.RailInp().LoadFactoredSuction);
    }
}

TEST(RailInpFormRows, ConnectionDesignHandsTheRailToTheSideRailStore) {
    FormWorld world;
    RailInpForm m;
    m.Load();
    fillValid(m);
    m.setText("cboTypeSR", "Single span between columns");
    m.Select();
    // Stops here if the type of use did not enable the button, since the hand-over below depends
    // on it.
    ASSERT_TRUE(m.ConnectionDesignEnabled());
    m.ConnectionDesign();
    EXPECT_EQ(world.host.shown.last(), "frmConninms");
    const ConninmsStore& s = world.design.Conninms_S();
    EXPECT_EQ(s.SectionReference, world.design.RailInp().SectionReference);
    EXPECT_GT(s.UltimateEndReactionWindPressure, 0);
    EXPECT_GT(s.UltimateEndReactionWindSuction, 0);
    // Rails and floor beams have separate connection stores; a rail's hand-over must leave the
    // beam's empty.
    EXPECT_TRUE(world.design.Conninms_M().SectionReference.isEmpty());

    m.SelectAnother();
    // The section dialog picks its columns by this letter, so it has to be set by the time the
    // dialog is shown.
    EXPECT_EQ(world.design.SelectAnother_Type(), "S");
    EXPECT_EQ(world.host.shown.last(), "frmSelAnotherSect");
}

TEST(RailInpFormRows, ReadsAndResetsItsInputs) {
    FormWorld world;
    // A reference into the design object, so later reads of v see what the form has written there.
    RailInpValues& v = world.design.RailInp();
    v.Span = 5;
    v.WindSuction = 0.7f;
    v.TypeOfUse = "Double span on cleats";
    RailInpForm m;
    m.Load();
    EXPECT_FLOAT_EQ(m.number("txtArray(0)"), 5);
    EXPECT_FLOAT_EQ(m.number("txtArray(3)"), 0.7f);
    EXPECT_EQ(m.text("cboTypeSR"), "Double span on cleats");
    // Filling the fields from the design object must not count as a user's edit.
    EXPECT_EQ(world.host.changedMarks, 0);
    // Resetting affects the fields alone: v.Span is still 5 afterwards and becomes 0 once
    // SaveFields copies the fields back.
    m.ResetFields();
    EXPECT_GT(world.host.changedMarks, 0);
    EXPECT_FLOAT_EQ(m.number("txtArray(0)"), 0);
    EXPECT_FLOAT_EQ(m.number("txtArray(8)"), 1.4f);
    EXPECT_FLOAT_EQ(m.number("txtArray(4)"), 150);
    EXPECT_EQ(m.text("cboTypeSR"), "Single span on cleats");
    EXPECT_EQ(m.focusTarget(), "txtArray(0)");
    EXPECT_FLOAT_EQ(v.Span, 5);
    m.SaveFields();
    EXPECT_FLOAT_EQ(v.Span, 0);
    EXPECT_EQ(v.TypeOfUse, "Single span on cleats");
}

} // namespace
