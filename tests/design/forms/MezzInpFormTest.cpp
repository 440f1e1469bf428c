/*
 * Drives the floor beam window as a user would and checks both what it shows and what reaches the
 * design object. Fields are set by their control names, Select checks them and passes them on to
 * the selection, and the results come back to the sheet until an edit hides them. The design
 * engine is real and runs on fixture tables, while the main window and the prompts are faked.
 * Tests on the fixture share one loaded window; the row tests build a new world for each case, so
 * that no case inherits another's fields or messages.
 */
#include "design/forms/MezzInpForm.h"

#include "FormTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A floor beam every check lets through: 3 m span at 0.6 m centres.
void fillValid(MezzInpForm& form) {
    // Call it after Load: it sets just the span, centres, dead load and super load, and leans on
    // the loaded defaults for the rest, such as the factors 1.4 and 1.6 and the deflection limit
    // 250. Tests that need a failure spoil one of these values afterwards.
    form.setNumber("txtArray(0)", 3);
    form.setNumber("txtArray(3)", 0.6f);
    form.setNumber("txtArray(8)", 2);
    form.setNumber("txtArray(2)", 3);
}

struct MezzInpFormTest : ::testing::Test {
    // Declared before the form, so that the design object and shell are installed when the form is
    // built and still there when it is destroyed.
    FormWorld w;
    MezzInpForm form;
    void SetUp() override { form.Load(); }
};

TEST_F(MezzInpFormTest, ANewDesignShowsTheDefaultsAndStopsAtTheSpan) {
    EXPECT_EQ(form.text("cboMType"), "Single span between beams");
    EXPECT_EQ(form.text("cboFlWid"), "No restriction");
    EXPECT_FLOAT_EQ(form.number("txtArray(4)"), 1.4f);
    EXPECT_FLOAT_EQ(form.number("txtArray(5)"), 1.6f);
    EXPECT_FLOAT_EQ(form.number("txtArray(1)"), 250);
    EXPECT_EQ(form.RangeOption(), "Dedezar");
    EXPECT_FALSE(form.isEnabled("cboFlWid"));
    EXPECT_FALSE(form.isEnabled("txtArray(9)"));
    EXPECT_FALSE(form.ResultsSheetVisible());
    EXPECT_FALSE(form.field("txtArray(7)").blank) << "a factored load shows 0.000, not blank";
    // The fake host never reports itself dirty, so a single field counted as an edit during Load
    // would show up here.
    EXPECT_EQ(w.host.changedMarks, 0);
    form.Select();
    // The span is still 0, below the lower bound. The whole list is compared, so Select must stop
    // at this first failure without a second message.
    EXPECT_EQ(w.messages(), QStringList{"Span must be between 1.0 and 6.1 m inclusive"});
    EXPECT_EQ(form.focusTarget(), "txtArray(0)");
}

TEST(MezzInpFormRows, ChecksAtTheirBoundsWithMessageAndFocus) {
    struct Row {
        const char* field;
        float value;
        // Goes to setInternalLimits, which raises the upper bounds: the span from 6.1 to 15 m and
        // the centres from 1.5 to 6 m.
        bool internal;
        const char* message; // nullptr: passes the checks
        // Left null, the row keeps the type of use that Load shows.
        const char* type = nullptr;
    };
    const char* factor = "Load Factor must be between 1.0 and  10.0 inclusive";
    const char* dead = "Dead Load must be a positive value, up to 10 kN/m²";
    const char* super = "Super Load must be between 0 and 20 kN/m² inclusive";
    const char* deflection = "Deflection limit must be between 50 and 999 inclusive";
    const char* bearing = "Bearing Length must be between 25 and 400 mm inclusive";
    const char* noCleats = "Single span - no cleats";
    // Values sit on a bound or just past it, since the bounds are inclusive. The dead load is the
    // exception at its lower end: 0 fails there, while a super load of 0 passes.
    const Row rows[] = {
        {"txtArray(0)", 1.0f, false, nullptr},
        {"txtArray(0)", 6.1f, false, nullptr},
        {"txtArray(0)", 0.99f, false, "Span must be between 1.0 and 6.1 m inclusive"},
        {"txtArray(0)", 6.11f, false, "Span must be between 1.0 and 6.1 m inclusive"},
        {"txtArray(0)", 15, true, nullptr},
        {"txtArray(0)", 15.01f, true, "Span must be between 1.0 and 15. m inclusive"},
        {"txtArray(3)", 0.15f, false, nullptr},
        {"txtArray(3)", 1.5f, false, nullptr},
        {"txtArray(3)", 0.149f, false, "Centres must be between 0.15 and 1.5 m inclusive"},
        {"txtArray(3)", 1.51f, false, "Centres must be between 0.15 and 1.5 m inclusive"},
        {"txtArray(3)", 6, true, nullptr},
        {"txtArray(3)", 6.01f, true, "Centres must be between 0.15 and 6. m inclusive"},
        {"txtArray(4)", 1.0f, false, nullptr},
        {"txtArray(4)", 10.0f, false, nullptr},
        {"txtArray(4)", 0.99f, false, factor},
        {"txtArray(5)", 10.01f, false, factor},
        {"txtArray(2)", 0, false, nullptr},
        {"txtArray(2)", 20, false, nullptr},
        {"txtArray(2)", 20.001f, false, super},
        {"txtArray(8)", 0, false, dead},
        {"txtArray(8)", 10, false, nullptr},
        {"txtArray(8)", 10.001f, false, dead},
        {"txtArray(1)", 50, false, nullptr},
        {"txtArray(1)", 999, false, nullptr},
        {"txtArray(1)", 49, false, deflection},
        {"txtArray(1)", 1000, false, deflection},
        {"txtArray(9)", 0, false, nullptr}, // not checked with cleats between beams
        {"txtArray(9)", 0, false, bearing, noCleats},
        {"txtArray(9)", 24, false, bearing, "Double span - no cleats"},
        {"txtArray(9)", 25, false, nullptr, noCleats},
        {"txtArray(9)", 400, false, nullptr, noCleats},
        {"txtArray(9)", 401, false, bearing, noCleats},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.field << " " << r.value << (r.type ? r.type : ""));
        FormWorld world;
        // Set before the window is opened, so the limits are in force from Load on.
        world.design.setInternalLimits(r.internal);
        MezzInpForm m;
        m.Load();
        fillValid(m);
        // The type comes before the number, because a cleated type empties the bearing length and
        // would wipe a value set earlier.
        if (r.type) m.setText("cboMType", r.type);
        m.setNumber(r.field, r.value);
        // An impossible span put straight into the design object shows whether Select writes the
        // inputs. With 0.99 in the span box the check fails and -1 stays; with 1.0 the checks pass
        // and -1 is overwritten.
        world.design.MezzInp().Span = -1;
        m.Select();
        // A passing row is judged by the overwritten span alone, as the selection that follows may
        // still report that no section fits.
        if (!r.message) {
            EXPECT_NE(world.design.MezzInp().Span, -1) << "the checks let it through to the design object";
        } else {
            EXPECT_EQ(world.messages(), QStringList{r.message});
            EXPECT_EQ(m.focusTarget(), r.field);
            EXPECT_EQ(world.design.MezzInp().Span, -1) << "nothing written on a failed check";
        }
    }
}

// Two fields are wrong at once in each row, and the focus tells which check ran first. Changing
// the order of the checks in the window changes which message the user meets.
TEST(MezzInpFormRows, TheFirstFailureInCheckOrderIsTheOneReported) {
    struct Row {
        std::vector<std::pair<const char*, float>> wrong;
        const char* focus;
    };
    const Row rows[] = {
        {{{"txtArray(8)", 0}, {"txtArray(4)", 0.5f}}, "txtArray(4)"}, // factor before the dead load
        {{{"txtArray(8)", 0}, {"txtArray(2)", 21}}, "txtArray(2)"},   // super before dead
        {{{"txtArray(1)", 10}, {"txtArray(3)", 2}}, "txtArray(3)"},   // centres before the limit
    };
    for (const Row& r : rows) {
        FormWorld world;
        MezzInpForm m;
        m.Load();
        fillValid(m);
        for (const auto& [field, value] : r.wrong)
            m.setNumber(field, value);
        m.Select();
        // One message although two fields are wrong: the checks end at the first failure.
        EXPECT_EQ(world.messages().size(), 1);
        EXPECT_EQ(m.focusTarget(), r.focus);
    }
}

TEST_F(MezzInpFormTest, TheBearingLengthOpensOnlyWithoutCleatsAndEmptiesWhenShut) {
    // Open and shut types alternate, and the window starts on a shut one, so each step changes the
    // state of the field.
    const std::pair<const char*, bool> types[] = {{"Single span - no cleats", true},
                                                  {"Single span on cleats", false},
                                                  {"Double span - no cleats", true},
                                                  {"Single span between beams", false}};
    for (const auto& [type, open] : types) {
        // Set again in each round because a cleated type empties the box. After an open type the
        // field must not be blank; after a shut one it must be, in spite of the 120.
        form.setNumber("txtArray(9)", 120);
        form.setText("cboMType", type);
        for (const char* f : {"lblArray(14)", "txtArray(9)", "lblArray(15)"})
            EXPECT_EQ(form.isEnabled(f), open) << type << " " << f;
        EXPECT_EQ(form.field("txtArray(9)").blank, !open) << type;
    }
}

// The stored length (0 for a cleated beam) is read after the type of use: a
// window opened on a cleated design, or reset, shows the field empty.
TEST_F(MezzInpFormTest, TheBearingLengthStaysEmptyForCleatedTypesAtOpenAndReset) {
    // The third case stores 75 for a cleated type: the type decides that the field is blank, not
    // the stored value.
    const struct {
        const char* type;
        float stored;
        bool blank;
    } cases[] = {{"Single span between beams", 0, true},
                 {"Double span on cleats", 0, true},
                 {"Single span on cleats", 75, true},
                 {"Single span - no cleats", 150, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MezzInpValues& v = w.design.MezzInp();
        v.TypeOfUse = QLatin1String(c.type);
        v.BearingLength = c.stored;
        // A second window beside the fixture's own, which was loaded before these values were put
        // into the design and would not show them.
        MezzInpForm opened;
        opened.Load();
        EXPECT_EQ(opened.field("txtArray(9)").blank, c.blank);
        EXPECT_EQ(opened.isEnabled("txtArray(9)"), !c.blank);
        if (!c.blank) {
            EXPECT_FLOAT_EQ(opened.number("txtArray(9)"), c.stored);
        }
    }
    // The design object still holds the last case, an uncleated type with 150, so a reset that
    // went back to the stored values instead of the defaults would fail here.
    form.setText("cboMType", "Single span - no cleats");
    form.setNumber("txtArray(9)", 120);
    form.ResetFields();
    EXPECT_EQ(form.text("cboMType"), "Single span between beams");
    EXPECT_TRUE(form.field("txtArray(9)").blank);
    EXPECT_FALSE(form.isEnabled("txtArray(9)"));
}

TEST_F(MezzInpFormTest, ASelectionShowsItsResultsAndEditsHideThem) {
    fillValid(form);
    // Taken after the filling, whose own edits have already been counted.
    const int marks = w.host.changedMarks;
    form.Select();
    ASSERT_TRUE(w.messages().isEmpty()) << w.messages().join("|").toStdString();
    EXPECT_TRUE(form.ResultsSheetVisible());
    EXPECT_EQ(w.host.changedMarks, marks) << "the selection itself is no edit";
    EXPECT_TRUE(w.host.allowPrint);
    const MezzInpValues& v = w.design.MezzInp();
    EXPECT_EQ(form.sheet().reference, v.SectionReference);
    EXPECT_FALSE(v.SectionReference.isEmpty());
    EXPECT_FLOAT_EQ(form.sheet().ratio, v.Ratio);
    EXPECT_FLOAT_EQ(form.number("txtArray(7)"), v.LoadFactoredDead);
    EXPECT_GT(form.number("txtArray(6)"), 0);
    EXPECT_TRUE(form.SelectAnotherEnabled());
    EXPECT_TRUE(form.ConnectionDesignEnabled());

    // The fake host records a closing only for a window it holds as visible, so both must be put
    // there first.
    w.host.visible = {"frmSelAnotherSect", "frmConninms"};
    // One edit must give exactly one mark, even though it also sets the two factored loads back to
    // 0.
    form.setNumber("txtArray(1)", 300);
    EXPECT_FALSE(form.ResultsSheetVisible());
    EXPECT_EQ(w.host.changedMarks, marks + 1);
    EXPECT_FLOAT_EQ(form.number("txtArray(7)"), 0);
    EXPECT_FLOAT_EQ(form.number("txtArray(6)"), 0);
    EXPECT_FALSE(form.SelectAnotherEnabled());
    EXPECT_FALSE(form.ConnectionDesignEnabled());
    EXPECT_EQ(w.host.closed, (QStringList{"frmSelAnotherSect", "frmConninms"}));
    EXPECT_FALSE(w.host.allowPrint);
}

TEST(MezzInpFormRows, ConnectionDesignOnlyBetweenBeams) {
    // Goes through the first five entries of the type list; connection design is expected for the
    // first, index 0, and for none of the others.
    for (int type = 0; type < 5; ++type) {
        FormWorld world;
        MezzInpForm m;
        m.Load();
        fillValid(m);
        m.setListIndex("cboMType", type);
        // Set after the type, so that it is still there for the types without cleats, whose check
        // wants 25 to 400 mm. For cleated types the length is not checked.
        m.setNumber("txtArray(9)", 100);
        m.Select();
        ASSERT_TRUE(m.ResultsSheetVisible()) << type << world.messages().join("|").toStdString();
        // Choosing another section depends on the bolts and not on the type of use.
        EXPECT_EQ(m.SelectAnotherEnabled(), !world.design.MezzInp_BoltsFailed()) << type;
        EXPECT_EQ(m.ConnectionDesignEnabled(), type == 0) << type;
    }
}

TEST_F(MezzInpFormTest, TheJointCapacityWarningComesBeforeTheSheetAndShutsTheButtons) {
    // Heavy loads on cleats: the end bolts cap the reaction.
    form.setText("cboMType", "Single span on cleats");
    // A short span with centres and loads at their upper bounds. With the default factors the
    // loads come to 1.4 x 10 + 1.6 x 20 = 46 kN/m², or 69 kN on each metre of beam at 1.5 m
    // centres.
    form.setNumber("txtArray(0)", 2);
    form.setNumber("txtArray(3)", 1.5f);
    form.setNumber("txtArray(8)", 10);
    form.setNumber("txtArray(2)", 20);
    // Stays -1 if the sheet is never shown, so a missing signal is not mistaken for a sheet shown
    // before the warning, which would give 0.
    int messagesWhenShown = -1;
    // The slot runs inside the signal, so it counts the messages given up to the moment the sheet
    // appears.
    QObject::connect(&form, &DesignFormFrame::ResultsSheetVisibleChanged, [&](bool shown) {
        if (shown) messagesWhenShown = int(w.messages().size());
    });
    form.Select();
    ASSERT_TRUE(w.design.MezzInp_BoltsFailed());
    ASSERT_EQ(w.messages().size(), 1);
    EXPECT_TRUE(w.messages()[0].startsWith("Input loading exceeds joint capacity"));
    EXPECT_EQ(messagesWhenShown, 1) << "the sheet shows once the warning is closed";
    EXPECT_TRUE(form.ResultsSheetVisible());
    EXPECT_FALSE(form.SelectAnotherEnabled());
    EXPECT_FALSE(form.ConnectionDesignEnabled());
}

TEST_F(MezzInpFormTest, NoSectionFoundIsSaidWithTheFocusOnTheSpan) {
    fillValid(form);
    // These values are all upper bounds that the checks still accept, so the message must come
    // from the selection itself.
    form.setNumber("txtArray(0)", 6.1f);
    form.setNumber("txtArray(3)", 1.5f);
    form.setNumber("txtArray(8)", 10);
    form.setNumber("txtArray(2)", 20);
    form.setNumber("txtArray(1)", 999);
    // The focus is moved away from the span first; otherwise the check below could pass without
    // Select moving it.
    form.setFocusTo("txtArray(1)");
    form.Select();
    ASSERT_EQ(w.messages().size(), 1);
    EXPECT_TRUE(
        w.messages()[0].startsWith("No section has been found which satisfies all selection criteria"));
    EXPECT_EQ(form.focusTarget(), "txtArray(0)");
    EXPECT_FALSE(form.ResultsSheetVisible());
    // Unlike a failed check, which writes nothing, a selection that finds no section has already
    // stored its inputs.
    EXPECT_FLOAT_EQ(w.design.MezzInp().Span, 6.1f) << "the inputs stay written";
}

TEST_F(MezzInpFormTest, SelectAnotherAndConnectionDesignHandOverTheBeam) {
    fillValid(form);
    form.Select();
    ASSERT_TRUE(form.ResultsSheetVisible());
    // Just the connection window is open at first. SelectAnother closes it and shows its own
    // window, which the fake host then holds as visible for ConnectionDesign to close in turn.
    w.host.visible = {"frmConninms"};
    form.SelectAnother();
    EXPECT_EQ(w.host.closed, QStringList{"frmConninms"});
    EXPECT_EQ(w.design.SelectAnother_Type(), "M");
    EXPECT_GT(w.design.MezzInp_SelectAnother_Count(), 0);
    EXPECT_EQ(w.host.shown.last(), "frmSelAnotherSect");

    form.ConnectionDesign();
    EXPECT_EQ(w.host.closed.last(), "frmSelAnotherSect");
    EXPECT_EQ(w.host.shown.last(), "frmConninms");
    // The beam's section and its end reaction are carried into the connection's own values, where
    // the connection window finds them.
    EXPECT_EQ(w.design.Conninms_M().SectionReference, w.design.MezzInp().SectionReference);
    EXPECT_GT(w.design.Conninms_M().UltimateEndReactionWindPressure, 0);
}

TEST_F(MezzInpFormTest, ResetShowsTheDefaultsAsEditsAndLeavesTheDesignObject) {
    fillValid(form);
    form.setText("cboMType", "Double span - no cleats");
    form.setNumber("txtArray(9)", 100);
    // Puts the filled fields into the design object, so the last two checks can tell an untouched
    // design from a reset one.
    form.SaveFields();
    const int marks = w.host.changedMarks;
    form.ResetFields();
    // No exact count is asked for, since it depends on how many fields the reset changes.
    EXPECT_GT(w.host.changedMarks, marks);
    EXPECT_FLOAT_EQ(form.number("txtArray(0)"), 0);
    EXPECT_EQ(form.text("cboMType"), "Single span between beams");
    EXPECT_FALSE(form.isEnabled("txtArray(9)"));
    EXPECT_FLOAT_EQ(form.number("txtArray(5)"), 1.6f);
    EXPECT_EQ(form.focusTarget(), "txtArray(0)");
    EXPECT_FLOAT_EQ(w.design.MezzInp().Span, 3) << "until the next save";
    EXPECT_EQ(w.design.MezzInp().TypeOfUse, "Double span - no cleats");
}

TEST(MezzInpFormRows, AHiddenSpecialRangeIsWrittenBack) {
    FormWorld world;
    world.design.setSpecialRange(false);
    world.design.setMezzInp_Range("Special");
    MezzInpForm m;
    m.Load();
    EXPECT_EQ(m.RangeOption(), "Special");
    EXPECT_FALSE(DesignFormFrame::SpecialRangeShown());
    // Changes the design behind the window's back. Without this the design would still hold
    // "Special", and the last check would pass even if SaveFields wrote no range.
    world.design.setMezzInp_Range("Dedezar");
    m.SaveFields();
    EXPECT_EQ(world.design.MezzInp_Range(), "Special");
}

TEST(MezzInpFormRows, HelpTextsWithAndWithoutDiagnostics) {
    for (bool diagnostics : {false, true}) {
        FormWorld world;
        // Set before Load, as the help texts are read from the loaded fields.
        world.design.setWinDiagnostics(diagnostics);
        MezzInpForm m;
        m.setDefaultHelpText("Ready");
        m.Load();
        // The name in brackets is not the field's own: txtArray(0) gives txtInpFld0, but
        // txtArray(1) gives txtInpFld4, so the numbers cannot be derived from the index.
        EXPECT_EQ(m.field("txtArray(0)").helpText, diagnostics ? "Help not defined [txtInpFld0]" : "Ready");
        EXPECT_EQ(m.field("txtArray(9)").helpText, diagnostics ? "Help not defined [txtBLength]" : "Ready");
        // Just the ending is compared, so the wording of this help text may change freely.
        EXPECT_EQ(m.field("cboMType").helpText.endsWith(" [cboMType]"), diagnostics);
        EXPECT_EQ(m.field("txtArray(1)").helpText,
                  diagnostics ? "Default value is L/250 [txtInpFld4]" : "Default value is L/250");
    }
}

} // namespace
