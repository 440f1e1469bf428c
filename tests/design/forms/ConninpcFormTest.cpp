/*
 * Follows the column base connection window from its fields to its results sheet. Load brings the
 * stored values into the fields, and Select writes them back once the form's own checks pass; the
 * engine then works on the stored values, and its result fills the sheet or comes up as a message.
 * With frmColmInp visible the window is in column mode, where shape, section and loads are handed
 * over and shut. Tests that run whole forms over several rows build a new world for each, because
 * messages and change marks add up within a world.
 */
#include "design/forms/ConninpcForm.h"

#include "FormTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The order of the members matters: w is built first and destroyed last, so the form has a world
// for its whole life.
struct ConninpcFormTest : ::testing::Test {
    FormWorld w;
    ConninpcForm form;
};

// The values shown are defaults, not choices made in the test. The section has no default, so
// Select stops there.
TEST_F(ConninpcFormTest, OpenedAloneItShowsTheDefaultsAndAsksForASection) {
    form.Load();
    EXPECT_EQ(form.text("cboShape"), "Single");
    EXPECT_EQ(form.listIndex("txtSecRef"), -1);
    EXPECT_EQ(form.field("txtSecRef").items.size(), 6);
    EXPECT_EQ(form.text("cboLoadType"), "Compression");
    EXPECT_EQ(form.text("cboConnType"), "Crimpend");
    EXPECT_EQ(form.text("cboFound"), "Concrete C25");
    EXPECT_TRUE(form.isEnabled("cboShape"));
    EXPECT_EQ(form.SectionName(), "frmConninpc");
    EXPECT_EQ(form.DefaultPosition(), 5);
    EXPECT_EQ(w.host.changedMarks, 0);
    form.Select();
    EXPECT_EQ(w.messages(), QStringList{"A section reference must be selected"});
    EXPECT_EQ(form.focusTarget(), "txtSecRef");
}

// The bounds themselves pass. An axial load starts at 0.01, so 0 is refused, while a base shear
// may be 0 and is refused at -0.01. At the top 999.99 passes and 1000 does not.
TEST(ConninpcFormRows, LoadChecksAtTheirBoundsWithTheirFocus) {
    struct Row {
        // Also the expected focus, as a refused load sends the focus to its own box.
        const char* field;
        float value;
        const char* message; // nullptr: passes
    };
    const char* axial = "Axial load must be between 0.01 and 999.99 kN inclusive";
    const char* shear = "Base shear loads must be between 0.0 and 999.99 kN inclusive";
    const Row rows[] = {{"txtArray(0)", 0.01f, nullptr}, {"txtArray(0)", 999.99f, nullptr},
                        {"txtArray(0)", 0, axial},       {"txtArray(0)", 1000, axial},
                        {"txtArray(1)", 0, nullptr},     {"txtArray(1)", 999.99f, nullptr},
                        {"txtArray(1)", -0.01f, shear},  {"txtArray(1)", 1000, shear},
                        {"txtArray(2)", -1, shear},      {"txtArray(2)", 999.99f, nullptr}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.field << " " << r.value);
        FormWorld world;
        ConninpcForm m;
        m.Load();
        m.setListIndex("txtSecRef", 4);
        // An axial load that passes, so that the shear rows get as far as their own check; a row
        // for txtArray(0) overwrites it next.
        m.setNumber("txtArray(0)", 50);
        m.setNumber(r.field, r.value);
        // Put in the store after Load, so the form does not pick it up. If the checks pass, Select
        // replaces -1 by the field's value; if they refuse, -1 is still there.
        world.design.Conninpc().UltimateAxialLoad = -1;
        m.Select();
        if (!r.message) {
            // A pass means that the load reached the store; a later message from the engine is not
            // ruled out here.
            EXPECT_NE(world.design.Conninpc().UltimateAxialLoad, -1);
        } else {
            EXPECT_EQ(world.messages(), QStringList{r.message});
            EXPECT_EQ(m.focusTarget(), r.field);
            EXPECT_EQ(world.design.Conninpc().UltimateAxialLoad, -1);
        }
    }
}

TEST_F(ConninpcFormTest, ConnectionAndLoadTypesEnablePlatesAndBearing) {
    form.Load();
    // Hot rolled comes twice so that both types with plates are entered from a shut list.
    // Otherwise an enabled list could just be left over from the step before.
    const std::pair<const char*, bool> plates[] = {{"Double cleats - hot rolled", false},
                                                   {"Crimpend", true},
                                                   {"Double cleats - hot rolled", false},
                                                   {"Double cleats - cold formed", true}};
    for (const auto& [type, enabled] : plates) {
        form.setText("cboConnType", type);
        EXPECT_EQ(form.isEnabled("cboPlates"), enabled) << type;
        EXPECT_EQ(form.isEnabled("lblArray(11)"), enabled) << type;
    }
    // Tension shuts the foundation choice together with its label, and going back to Compression
    // has to open it again.
    form.setText("cboLoadType", "Tension");
    EXPECT_FALSE(form.isEnabled("cboFound"));
    EXPECT_FALSE(form.isEnabled("lblArray(8)"));
    form.setText("cboLoadType", "Compression");
    EXPECT_TRUE(form.isEnabled("cboFound"));
}

// The Single and Compound lists run in parallel, so the row number carries the section across: row
// 3 is H200075200 in one and H200150200 in the other. With no section chosen, -1 has to stay -1
// and not turn into a row.
TEST_F(ConninpcFormTest, ShapeChangeKeepsTheSameSectionInItsOtherForm) {
    form.Load();
    form.setListIndex("txtSecRef", 3);
    EXPECT_EQ(form.text("txtSecRef"), "H200075200");
    form.setText("cboShape", "Compound");
    EXPECT_EQ(form.listIndex("txtSecRef"), 3);
    EXPECT_EQ(form.text("txtSecRef"), "H200150200");
    form.setListIndex("txtSecRef", -1);
    form.setText("cboShape", "Single");
    EXPECT_EQ(form.listIndex("txtSecRef"), -1);
}

TEST_F(ConninpcFormTest, ColumnModeLocksWhatTheColumnHandsOverAndResetLeavesIt) {
    w.host.visible.insert("frmColmInp");
    // Filled before Load, in place of what the column window would hand over.
    ConninpcValues& v = w.design.Conninpc();
    v.Shape = "Compound";
    v.SectionReference = "H250180250";
    v.AxialLoadType = "Tension";
    v.UltimateAxialLoad = 21.5f;
    v.UltimateMaximumBaseShearParallelToWeb = 3;
    v.ConnectionType = "Double cleats - cold formed";
    form.Load();
    EXPECT_EQ(form.SectionName(), "frmConninpc_Design");
    EXPECT_EQ(form.DefaultPosition(), 4);
    EXPECT_EQ(form.text("txtSecRef"), "H250180250");
    // The shape decides which list is offered, so finding H250180250 in row 4 shows that the
    // Compound list was in place when the section was matched.
    EXPECT_EQ(form.listIndex("txtSecRef"), 4);
    for (const char* f : {"cboShape", "txtSecRef", "cboLoadType", "txtArray(0)", "txtArray(1)", "txtArray(2)",
                          "lblArray(0)", "lblArray(1)", "lblArray(2)", "lblArray(3)", "lblArray(4)",
                          "lblArray(7)", "lblArray(9)", "lblArray(10)"})
        EXPECT_FALSE(form.isEnabled(f)) << f;
    // The connection itself is still the user's to choose, even when the column settles the rest.
    for (const char* f : {"cboConnType", "cboBGrade", "cboPlates"})
        EXPECT_TRUE(form.isEnabled(f)) << f;
    EXPECT_FALSE(form.isEnabled("cboFound")); // tension

    // Changes an open field, so that its return to 4.6 shows the reset at work while the column's
    // values stay.
    form.setText("cboBGrade", "8.8");
    form.ResetFields();
    EXPECT_EQ(form.focusTarget(), "cboConnType");
    EXPECT_EQ(form.text("cboShape"), "Compound");
    EXPECT_EQ(form.text("txtSecRef"), "H250180250");
    EXPECT_EQ(form.text("cboLoadType"), "Tension");
    EXPECT_EQ(form.number("txtArray(0)"), 21.5f);
    EXPECT_EQ(form.text("cboConnType"), "Crimpend");
    EXPECT_EQ(form.text("cboBGrade"), "4.6");
}

// Opened alone, the reset also reaches what column mode leaves as it is: shape, section, load type
// and loads.
TEST_F(ConninpcFormTest, ResetAloneReturnsEveryFieldAndCountsAsEdits) {
    form.Load();
    form.setText("cboShape", "Compound");
    form.setListIndex("txtSecRef", 2);
    form.setText("cboLoadType", "Tension");
    form.setNumber("txtArray(0)", 5);
    // Taken after the edits, so the rise checked below comes from the reset itself.
    const int marks = w.host.changedMarks;
    form.ResetFields();
    EXPECT_GT(w.host.changedMarks, marks);
    EXPECT_EQ(form.focusTarget(), "cboShape");
    EXPECT_EQ(form.text("cboShape"), "Single");
    EXPECT_EQ(form.listIndex("txtSecRef"), -1);
    EXPECT_EQ(form.text("cboLoadType"), "Compression");
    // Follows from the load type: the list that Tension had shut opens again with Compression.
    EXPECT_TRUE(form.isEnabled("cboFound"));
    EXPECT_EQ(form.number("txtArray(0)"), 0);
    EXPECT_EQ(w.design.Conninpc().Shape, "Single"); // not written until SaveFields
}

// A section 150 deep is under the 175 named in the messages. The wording goes by the connection
// type, the focus by the mode: the section where it can be changed, otherwise the connection type.
TEST(ConninpcFormRows, EngineErrorsAreShownWithTheFocusOfTheMode) {
    struct Row {
        bool columnMode;
        const char* connection;
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {false, "Crimpend", "Connection not available for Single channels < 175 deep", "txtSecRef"},
        {true, "Crimpend", "Connection not available for Single channels < 175 deep", "cboConnType"},
        {false, "Double cleats - cold formed", "Connection not available for cleated connection < 175 deep",
         "txtSecRef"},
        {true, "Double cleats - hot rolled", "Connection not available for cleated connection < 175 deep",
         "cboConnType"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        FormWorld world;
        if (r.columnMode) world.host.visible.insert("frmColmInp");
        world.design.Conninpc().SectionReference = "H150075250"; // 150 deep
        // Within the form's load limits, so Select gets past its own checks and the message comes
        // from the engine.
        world.design.Conninpc().UltimateAxialLoad = 20;
        ConninpcForm m;
        m.Load();
        // Set in the window and not in the store, so for the cleated rows the last check can tell
        // that Select wrote it.
        m.setText("cboConnType", r.connection);
        m.Select();
        EXPECT_EQ(world.messages(), QStringList{r.message});
        EXPECT_EQ(m.focusTarget(), r.focus);
        EXPECT_FALSE(m.ResultsSheetVisible());
        EXPECT_EQ(world.design.Conninpc().ConnectionType, r.connection); // stored before the check
    }
}

TEST_F(ConninpcFormTest, ASatisfactoryBaseShowsBoltsAndRatio) {
    form.Load();
    form.setListIndex("txtSecRef", 3);
    form.setNumber("txtArray(0)", 5);
    form.setNumber("txtArray(1)", 0.5f);
    form.Select();
    ASSERT_TRUE(form.ResultsSheetVisible()) << w.messages().join("|").toStdString();
    EXPECT_TRUE(w.host.allowPrint);
    EXPECT_EQ(form.sheet().boltDiameter, 16);
    EXPECT_EQ(form.sheet().boltGrade, 4.6f);
    EXPECT_EQ(form.sheet().rows, 2);
    // The sheet has to show the engine's stored figure exactly, without rounding on the way.
    EXPECT_EQ(form.sheet().ratio, w.design.Conninpc().ConnectionCapacityRatio);
    EXPECT_EQ(form.sheet().message, "Connection Satisfactory");
    // An edit puts the sheet out of date, so it is hidden and printing is withdrawn with it.
    form.setText("cboBGrade", "8.8");
    EXPECT_FALSE(form.ResultsSheetVisible());
    EXPECT_FALSE(w.host.allowPrint);
}

// The engine words a pass only when there is a shear parallel to the web; the
// window says it for every pass, as the report prints it.
TEST_F(ConninpcFormTest, APassWithoutAShearParallelToTheWebIsSaidSatisfactoryToo) {
    form.Load();
    form.setListIndex("txtSecRef", 3);
    form.setNumber("txtArray(0)", 5);
    // The test above has 0.5 here. With 0 the stored message stays empty, and the window supplies
    // the words for the sheet.
    form.setNumber("txtArray(1)", 0);
    form.Select();
    ASSERT_TRUE(form.ResultsSheetVisible()) << w.messages().join("|").toStdString();
    EXPECT_EQ(w.design.Conninpc().ConnectionMessage, QString());
    EXPECT_EQ(form.sheet().message, "Connection Satisfactory");
}

// A design file may hold an option the lists do not offer. It used to pass as
// "Connection Satisfactory" with a ratio of 0 (no connection type) or fail with a
// ratio of Inf (no bolt capacities); it is now said, and a choice from the list
// is checked.
TEST_F(ConninpcFormTest, AnOptionNoListOffersIsSaidAndNotChecked) {
    // Neither option is in the lists, but they are said one at a time, the connection type first:
    // Select stops at the first one it cannot accept.
    ConninpcValues& v = w.design.Conninpc();
    v.ConnectionType = "Base plate";
    v.BoltGrade = "10.9";
    form.Load();
    form.setListIndex("txtSecRef", 3);
    form.setNumber("txtArray(0)", 5);
    form.setNumber("txtArray(1)", 0.5f);
    form.Select();
    EXPECT_EQ(w.messages(),
              QStringList{"The connection type \"Base plate\" is not one of its choices: choose "
                          "one from the list."});
    EXPECT_FALSE(form.ResultsSheetVisible());
    // A refused option must not leave the design with its section counted as selected.
    EXPECT_FALSE(v.SectionSelected);

    // Messages pile up in the world; clearing them lets the next comparison see just the new one.
    w.prompts.clear();
    form.setText("cboConnType", "Crimpend");
    form.Select();
    EXPECT_EQ(w.messages(),
              QStringList{"The bolt grade \"10.9\" is not one of its choices: choose one from the list."});
    EXPECT_FALSE(form.ResultsSheetVisible());

    w.prompts.clear();
    // Now both options come from the lists, and the same section and loads are designed. A ratio
    // above 0 shows that a real check took place.
    form.setText("cboBGrade", "8.8");
    form.Select();
    EXPECT_TRUE(form.ResultsSheetVisible()) << w.messages().join("|").toStdString();
    EXPECT_GT(form.sheet().ratio, 0);
}

} // namespace
