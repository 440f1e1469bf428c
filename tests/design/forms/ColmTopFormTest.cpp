/*
 * Checks a bolted connection form for the top of a column: its defaults, its input checks, the
 * rules that open, shut and clear fields, and the result of the engine's check. The tests share
 * one pattern: prepare the world's design and host, call Load, enter values by field name, then
 * call Select or read the field states. Order matters, because choosing a bolt group, surface or
 * shape can clear or reopen numbers entered earlier. The form behaves differently when the column
 * input window is already open, so that is set up before Load.
 */
#include "design/forms/ColmTopForm.h"

#include "FormTestSupport.h"

#include <gtest/gtest.h>

namespace {

// As w is declared first, it is ready when form is built and still there when form is destroyed.
// Tests that need stored values or an open window change w before calling Load.
struct ColmTopFormTest : ::testing::Test {
    FormWorld w;
    ColmTopForm form;
};

// A connection every check accepts: M12, two rows on the flange.
void enterValidTop(ColmTopForm& m) {
    // A free function, so that the table test can use it on forms of its own. The end distance of
    // 30 clears the M12 minimum of 1.5 x 12 = 18, and the spacing of 60 clears 3 x 12 = 36. The
    // row count goes in before the spacing, whose field opens only above one row.
    m.setListIndex("txtSecRef", 3);
    m.setNumber("txtArray(0)", 2);
    m.setNumber("txtArray(2)", 30);
    m.setNumber("txtArray(3)", 60);
    m.setNumber("txtArray(5)", 30);
    m.setNumber("txtArray(6)", 5);
}

TEST_F(ColmTopFormTest, OpenedAloneItShowsTheDefaults) {
    form.Load();
    EXPECT_EQ(form.text("cboShape"), "Single");
    EXPECT_EQ(form.text("cboSurface"), "Flange");
    EXPECT_EQ(form.text("cboBDiam"), "12");
    EXPECT_EQ(form.text("cboBGrade"), "4.6");
    EXPECT_EQ(form.text("cboBGroup"), "Single line");
    EXPECT_EQ(form.listIndex("txtSecRef"), -1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(form.number(QString("txtArray(%1)").arg(i)), 0);
    EXPECT_FALSE(form.isEnabled("txtArray(4)")); // single line: no horizontal spacing
    EXPECT_TRUE(form.isEnabled("txtArray(8)"));
    EXPECT_FALSE(form.isEnabled("txtArray(1)")); // flange: no side 2
    EXPECT_FALSE(form.isEnabled("txtArray(9)"));
    EXPECT_FALSE(form.isEnabled("txtArray(3)")); // no rows yet
    EXPECT_EQ(w.host.changedMarks, 0);
    // Left to the end, since it adds a message. The row count and load are still 0 here too, yet
    // the one message is about the section, so that check comes first and stops the rest.
    form.Select();
    EXPECT_EQ(w.messages(), QStringList{"A section reference must be selected"});
}

TEST(ColmTopFormRows, ChecksInOrderAtTheirBounds) {
    // The texts are compared character by character, so the leading space here and the differing
    // wording of the two row messages are part of what is expected.
    const QString singleRows = " No. for bolt rows must be between 2 and 6 inclusive.";
    const QString doubleRows = "No. of bolt rows must be between 1 and 6 inclusive.";
    const QString topEnd = "Top end distance must not be less than the bolt diam x 1.5";
    const QString spacing = "Vertical spacing must be at least 3 x bolt diam. but be less than 999 mm.";
    const QString load = "Vertical load must be a non zero value less than 999.99 kn";
    const QString reaction = "Horiz reaction must be entered as a positive number <= 999.99 kN";
    struct Row {
        const char* what;
        std::function<void(ColmTopForm&)> enter;
        QString message;
        QString focus;
    };
    const auto set = [](const char* f, float v) { return [=](ColmTopForm& m) { m.setNumber(f, v); }; };
    // Sets the list before the number. Changing a list can zero or shut fields, so the value under
    // test has to come after it.
    const auto with = [](const char* list, const char* text, std::function<void(ColmTopForm&)> then) {
        return [=](ColmTopForm& m) {
            m.setText(list, text);
            then(m);
        };
    };
    const auto nothing = [](ColmTopForm&) {};
    // Limits follow the other inputs. The end distance must reach 18 for M12 but 24 for M16, which
    // is why 23 fails there. A single line needs two rows, a double line just one. The vertical
    // load may have either sign but must stay inside 999.99, while the horizontal reaction may
    // equal it.
    const Row rows[] = {
        {"single line, 1 row", set("txtArray(0)", 1), singleRows, "txtArray(0)"},
        {"single line, 7 rows", set("txtArray(0)", 7), singleRows, "txtArray(0)"},
        {"single line, 6 rows", set("txtArray(0)", 6), {}, {}},
        {"double line, 1 row", with("cboBGroup", "Double line", set("txtArray(0)", 1)), {}, {}},
        {"double line, 0 rows", with("cboBGroup", "Double line", set("txtArray(0)", 0)), doubleRows,
         "txtArray(0)"},
        {"both sides, side 2 empty", with("cboSurface", "Web both sides", set("txtArray(7)", 5)), singleRows,
         "txtArray(1)"},
        {"M12 end 18", set("txtArray(2)", 18), {}, {}},
        {"M12 end 17", set("txtArray(2)", 17), topEnd, "txtArray(2)"},
        {"M16 end 23", with("cboBDiam", "16", set("txtArray(2)", 23)), topEnd, "txtArray(2)"},
        {"spacing 36", set("txtArray(3)", 36), {}, {}},
        {"spacing 35", set("txtArray(3)", 35), spacing, "txtArray(3)"},
        {"spacing 999", set("txtArray(3)", 999), {}, {}},
        {"spacing 1000", set("txtArray(3)", 1000), spacing, "txtArray(3)"},
        {"one row each side: spacing untested",
         with("cboBGroup", "Double line",
              [](ColmTopForm& m) {
                  // With one row there is no vertical gap to measure, so a spacing of 0 passes
                  // here, although 35 fails with two rows.
                  m.setNumber("txtArray(0)", 1);
                  m.setNumber("txtArray(3)", 0);
              }),
         {},
         {}},
        {"load 0", set("txtArray(6)", 0), load, "txtArray(6)"},
        {"load 999.98", set("txtArray(6)", 999.98f), {}, {}},
        {"load -999.98", set("txtArray(6)", -999.98f), {}, {}},
        {"load 999.99", set("txtArray(6)", 999.99f), load, "txtArray(6)"},
        {"load -999.99", set("txtArray(6)", -999.99f), load, "txtArray(6)"},
        {"side 2 load 0 on both sides", with("cboSurface", "Web both sides", set("txtArray(1)", 2)), load,
         "txtArray(7)"},
        {"reaction -0.01 on one web side", with("cboSurface", "Web one side", set("txtArray(9)", -0.01f)),
         reaction, "txtArray(9)"},
        {"reaction 999.99 on one web side",
         with("cboSurface", "Web one side", set("txtArray(9)", 999.99f)),
         {},
         {}},
        {"reaction untested on the flange", nothing, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        FormWorld world;
        ColmTopForm m;
        m.Load();
        // The valid connection goes in first and the row's change last, so the row overrides it
        // and remains the one thing that can fail.
        enterValidTop(m);
        r.enter(m);
        // A marker written after Load. It is overwritten only if the checks pass, which tells a
        // stored connection from a refused one.
        world.design.ColmTop().TopBoltEndDistance = -1;
        m.Select();
        if (r.message.isEmpty()) {
            // A passing row may still produce an engine message, since a load within the limits
            // can be too much for the bolts. Only the storing is tested, and the messages are
            // printed to help when it fails.
            EXPECT_NE(world.design.ColmTop().TopBoltEndDistance, -1)
                << world.messages().join("|").toStdString();
        } else {
            ASSERT_FALSE(world.messages().isEmpty());
            EXPECT_EQ(world.messages()[0], r.message);
            EXPECT_EQ(m.focusTarget(), r.focus);
            EXPECT_EQ(world.design.ColmTop().TopBoltEndDistance, -1);
        }
    }
}

TEST_F(ColmTopFormTest, BoltGroupSurfaceAndRowsRules) {
    // Horizontal spacing belongs to a double line and txtArray(8) to a single line. Switching the
    // group shuts and zeroes the field that no longer applies, so the 40 and then the 50
    // disappear.
    form.Load();
    form.setNumber("txtArray(8)", 40);
    form.setText("cboBGroup", "Double line");
    EXPECT_FALSE(form.isEnabled("txtArray(8)"));
    EXPECT_FALSE(form.isEnabled("lblArray(23)"));
    EXPECT_EQ(form.number("txtArray(8)"), 0);
    EXPECT_TRUE(form.isEnabled("txtArray(4)"));
    form.setNumber("txtArray(4)", 50);
    form.setText("cboBGroup", "Single line");
    EXPECT_EQ(form.number("txtArray(4)"), 0);
    EXPECT_FALSE(form.isEnabled("txtArray(4)"));
    EXPECT_TRUE(form.isEnabled("txtArray(8)"));

    form.setText("cboSurface", "Web both sides");
    EXPECT_TRUE(form.isEnabled("txtArray(1)"));
    EXPECT_TRUE(form.isEnabled("txtArray(7)"));
    EXPECT_FALSE(form.isEnabled("txtArray(9)"));
    // Side 1 still has no rows, so it is the 3 on side 2 that opens the vertical spacing. Going
    // back to one web side zeroes that count and shuts the spacing again.
    form.setNumber("txtArray(1)", 3);
    EXPECT_TRUE(form.isEnabled("txtArray(3)")); // rows above 1 on side 2
    form.setNumber("txtArray(7)", 8);
    // Written while the field is shut. Surface changes open and shut the reaction but never clear
    // it here, unlike the side 2 rows and load, so the 4 is still there at the end.
    form.setNumber("txtArray(9)", 4);
    form.setText("cboSurface", "Web one side");
    EXPECT_EQ(form.number("txtArray(1)"), 0);
    EXPECT_EQ(form.number("txtArray(7)"), 0);
    EXPECT_TRUE(form.isEnabled("txtArray(9)"));
    EXPECT_EQ(form.number("txtArray(9)"), 4); // kept
    EXPECT_FALSE(form.isEnabled("txtArray(3)"));
    form.setText("cboSurface", "Flange");
    EXPECT_FALSE(form.isEnabled("txtArray(9)"));
    EXPECT_EQ(form.number("txtArray(9)"), 4);
}

// Choosing a double line on a compound column's flange shuts and clears txtArray(5). A later
// change of surface or shape that gives the distance a place opens it again, but the old 30 is not
// restored.
TEST_F(ColmTopFormTest, TheDatumDistanceShutsWithTheBoltGroupAndOpensWhereItHasItsPlace) {
    form.Load();
    form.setNumber("txtArray(5)", 30);
    form.setText("cboShape", "Compound");
    form.setText("cboBGroup", "Double line");
    EXPECT_FALSE(form.isEnabled("txtArray(5)"));
    EXPECT_FALSE(form.isEnabled("lblArray(12)"));
    EXPECT_EQ(form.number("txtArray(5)"), 0);
    // A surface that gives the distance its place opens the field again, with the
    // value it had: the check asks for it.
    form.setText("cboSurface", "Web one side");
    EXPECT_TRUE(form.isEnabled("txtArray(5)"));
    EXPECT_TRUE(form.isEnabled("lblArray(12)"));
    EXPECT_EQ(form.number("txtArray(5)"), 0);
    form.setText("cboBGroup", "Single line");
    EXPECT_TRUE(form.isEnabled("txtArray(5)"));
    form.setText("cboSurface", "Flange");
    form.setNumber("txtArray(5)", 30);
    form.setText("cboBGroup", "Double line");
    EXPECT_FALSE(form.isEnabled("txtArray(5)"));
    form.setText("cboShape", "Single"); // a single column's flange: the distance has its place
    EXPECT_TRUE(form.isEnabled("txtArray(5)"));
    // Choosing the double line again on a single column's flange must not shut the field, because
    // the shutting depends on the shape and surface as well as the group.
    form.setText("cboBGroup", "Single line");
    form.setText("cboBGroup", "Double line");
    EXPECT_TRUE(form.isEnabled("txtArray(5)"));
    // A distance typed with the group chosen survives a later change of shape.
    form.setText("cboShape", "Compound");
    // Going to the web and back ends on the same compound flange and double line that shut the
    // field earlier. It stays open with its 30, because shutting happens when the group is chosen,
    // not when the surface returns.
    form.setNumber("txtArray(5)", 30);
    form.setText("cboSurface", "Web one side");
    form.setText("cboSurface", "Flange");
    EXPECT_TRUE(form.isEnabled("txtArray(5)"));
    EXPECT_EQ(form.number("txtArray(5)"), 30);
}

// Choosing a group or surface can zero numbers, so Load has to put the stored numbers in after
// those rules have run. In the other order the spacing of 60 or the side 2 values could be lost.
// The 3 rows on side 2 must still open the vertical spacing.
TEST_F(ColmTopFormTest, NumbersLoadedAfterTheRulesKeepTheirStoredValues) {
    ColmTopValues& v = w.design.ColmTop();
    v.BoltGroupType = "Double line";
    v.HorizontalBoltSpacing = 60;
    v.Surface = "Web both sides";
    v.NumberOfBoltRowsSide2 = 3;
    v.UltimateVerticalLoadConnectionSurface2 = -4;
    form.Load();
    EXPECT_EQ(form.number("txtArray(4)"), 60);
    EXPECT_EQ(form.number("txtArray(1)"), 3);
    EXPECT_EQ(form.number("txtArray(7)"), -4);
    EXPECT_TRUE(form.isEnabled("txtArray(3)"));
    EXPECT_EQ(w.host.changedMarks, 0);
}

TEST_F(ColmTopFormTest, ColumnModeLocksShapeAndSectionAndTheReactionOnOneWebSide) {
    // Makes the column input window count as open before Load. The form then takes the shape and
    // section from the column and locks them.
    w.host.visible.insert("frmColmInp");
    ColmTopValues& v = w.design.ColmTop();
    v.Shape = "Compound";
    v.SectionReference = "H200150200";
    v.Surface = "Web one side";
    v.MaximumUltimateHorizontalReaction = 2.5f;
    form.Load();
    EXPECT_EQ(form.SectionName(), "frmColmTop_Design");
    EXPECT_EQ(form.DefaultPosition(), 4);
    EXPECT_EQ(form.listIndex("txtSecRef"), 3);
    // The reaction is locked here even though one web side opens it when the form is used alone.
    // The stored 2.5 must still be shown.
    for (const char* f : {"cboShape", "txtSecRef", "lblArray(1)", "lblArray(2)", "txtArray(9)"})
        EXPECT_FALSE(form.isEnabled(f)) << f;
    EXPECT_EQ(form.number("txtArray(9)"), 2.5f);
    // Moved off its default so that the reset has something visible to undo. The reset returns the
    // bolt size to 12 and the surface to Flange, but leaves the locked shape and section alone and
    // focuses the first list the user can change.
    form.setText("cboBDiam", "16");
    form.ResetFields();
    EXPECT_EQ(form.focusTarget(), "cboSurface");
    EXPECT_EQ(form.text("cboShape"), "Compound");
    EXPECT_EQ(form.text("txtSecRef"), "H200150200");
    EXPECT_EQ(form.text("cboBDiam"), "12");
    EXPECT_EQ(form.text("cboSurface"), "Flange");
}

// The counterpart of the column mode test: with no column window open, the shape and section are
// reset too, and focus goes to the shape.
TEST_F(ColmTopFormTest, ResetAloneFocusesTheShape) {
    form.Load();
    form.setText("cboShape", "Compound");
    form.setListIndex("txtSecRef", 1);
    form.ResetFields();
    EXPECT_EQ(form.focusTarget(), "cboShape");
    EXPECT_EQ(form.text("cboShape"), "Single");
    EXPECT_EQ(form.listIndex("txtSecRef"), -1);
    EXPECT_GT(w.host.changedMarks, 0);
}

TEST_F(ColmTopFormTest, EngineErrorsFocusTheirFieldAndASatisfactoryCheckShowsTheRatio) {
    form.Load();
    enterValidTop(form);
    form.setText("cboBGroup", "Double line");
    // This value gets past the form's own checks and is refused by the engine, because 30 is less
    // than 3 x 12 = 36. Its message must still lead to the field at fault.
    form.setNumber("txtArray(4)", 30); // below 3 x 12
    form.Select();
    EXPECT_EQ(w.messages(), QStringList{"horiz spacing must be at least 3 x bolt diam"});
    EXPECT_EQ(form.focusTarget(), "txtArray(4)");
    EXPECT_FALSE(form.ResultsSheetVisible());

    // Messages pile up across calls to Select, so they are cleared to let the next check see just
    // its own.
    w.prompts.clear();
    form.setText("cboBGroup", "Single line");
    form.setNumber("txtArray(5)", 30);
    form.Select();
    ASSERT_TRUE(form.ResultsSheetVisible()) << w.messages().join("|").toStdString();
    EXPECT_EQ(form.sheet().ratio, w.design.ColmTop().ConnectionCapacityRatio);
    EXPECT_EQ(form.sheet().message, "Connection Satisfactory");
    form.setNumber("txtArray(6)", 6);
    EXPECT_FALSE(form.ResultsSheetVisible());

    w.prompts.clear();
    // 900 is inside the form's limit of 999.99, so the input checks pass and the connection itself
    // fails. Focus then goes to the shape rather than to the load.
    form.setNumber("txtArray(6)", 900);
    form.Select();
    ASSERT_EQ(w.messages().size(), 1);
    EXPECT_TRUE(w.messages()[0].startsWith("The connection has failed."));
    EXPECT_EQ(form.focusTarget(), "cboShape");
}

// Compound flange, double line: no datum. Moving the bolts to the web needs one, and
// the check's request for it leads to a field the user can type in.
TEST_F(ColmTopFormTest, TheLeftEdgeRequestAfterLeavingTheCompoundFlangeFindsTheFieldOpen) {
    form.Load();
    enterValidTop(form);
    form.setText("cboShape", "Compound");
    // The section is picked again after the shape change, so the test does not depend on whether
    // that change keeps the choice.
    form.setListIndex("txtSecRef", 3);
    form.setText("cboBGroup", "Double line");
    form.setNumber("txtArray(4)", 60);
    ASSERT_FALSE(form.isEnabled("txtArray(5)"));
    // Opens the distance field that the double line had shut and cleared. It now holds 0, below
    // the 1.5 x 12 = 18 required, so Select asks for it; the 30 entered afterwards is enough.
    form.setText("cboSurface", "Web one side");
    form.Select();
    EXPECT_EQ(w.messages(), QStringList{"left edge dist must be at least 1.5 x the bolt diameter"});
    EXPECT_EQ(form.focusTarget(), "txtArray(5)");
    EXPECT_TRUE(form.isEnabled("txtArray(5)"));

    w.prompts.clear();
    form.setNumber("txtArray(5)", 30);
    form.Select();
    EXPECT_TRUE(form.ResultsSheetVisible()) << w.messages().join("|").toStdString();
}

} // namespace
