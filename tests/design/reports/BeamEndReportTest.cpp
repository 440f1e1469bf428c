/*
 * Prints the end connection report for floor beams and side rails and checks the texts, their
 * order on a line and where they start. A test first lets designEnds() store the inputs and run
 * the check, then may change the stored inputs or results, and last prints into a PrintControl
 * whose recording is examined. Changes made after the check reach the report without being checked
 * again, which is how notch depths and bolt values of the test's own choosing get printed. Some
 * recordings are also compared as a whole with a stored one, found by name.
 */
#include "design/forms/ConninmsForm.h"
#include "SpanReportFixture.h"

using namespace designreports;

namespace {
// designEnds() has to come before report(), because the report prints from the results that the
// check leaves in the design.
class BeamEndReportTest : public SpanReportTest {
protected:
    // Designs the end connections of type ("M" or "S") with the right end as given.
    void designEnds(const char* type, const char* right, const char* left = "Single cleat") {
        design().setConninms_DesignType(QLatin1String(type));
        ConninmsStore& in = design().Conninms();
        in.SectionReference = "H200075200";
        // A floor beam's one reaction; a side rail's three, smaller.
        const bool floorBeam = QLatin1String(type) == "M";
        // A floor beam's single reaction goes into the wind pressure field, and the other two are
        // set to 0 so that nothing from an earlier side rail case remains.
        in.UltimateEndReactionWindPressure = floorBeam ? 12.5f : 5.5f;
        in.UltimateEndReactionWindSuction = floorBeam ? 0 : 4.25f;
        in.UltimateEndReactionVertical = floorBeam ? 0 : 0.5f;
        in.ConnectionTypeLeft = QLatin1String(left);
        in.ConnectionTypeRight = QLatin1String(right);
        // Runs the check and fills Conninms_Results(). The inputs are meant to pass; if they
        // don't, the assertion prints the reason the check gave.
        design().Conninms_Select();
        ASSERT_TRUE(design().Conninms_Results().SectionSelected)
            << design().Conninms_Results().Error_ConnectionFailed;
    }

    static void report(PrintControl& control) { run(control, &clsReports::repfrmConninms); }
};
} // namespace

TEST_F(BeamEndReportTest, TheLayoutFollowsTheDesignTypeAndTheEnds) {
    const struct {
        const char* type;
        const char* right;
        const char* golden;
        const char* caption;
        // Labels and values alternate, so the loop further down steps by two. A side rail's pairs
        // start at 0, 2 and 4: the first is compared on the line of the section reference label,
        // the other two in the loop. A floor beam has one pair, which leaves the loop nothing to
        // do.
        QStringList reactionLines; // label and value of each reaction
        QStringList headings;      // over the connection types
        // With one end the label carries a colon and a single value; with two ends it has no colon
        // and is followed by the left and the right value.
        QStringList firstDataLine; // cleat thickness, label and values
        // Where each "Connection Satisfactory" starts across the page, one position for each end
        // printed. Its length also tells the test whether the case has two ends.
        QList<double> satisfactoryAt;
    } cases[] = {
        {"M",
         "As left hand",
         "beamend-floor-one-end",
         "Mezzanine Floor Beam Connection Design Report",
         {"Ultimate End Reaction:", "12.500 kN"},
         {"Connection Data"},
         {"Cleat Thickness:", "2.4"},
         {cm(6.6)}},
        {"S",
         "As left hand",
         "beamend-rail-one-end",
         "SideRail Connection Report",
         {"Ultimate End Reaction - Wind Pressure:", "5.500 kN", "Ultimate End Reaction - Wind Suction:",
          "4.250 kN", "Ultimate End Reaction - Vertical:", "0.500 kN"},
         {"Connection Data"},
         {"Cleat Thickness:", "2.4"},
         {cm(6.6)}},
        {"M",
         "Double cleats",
         "beamend-floor-two-ends",
         "Mezzanine Floor Beam Connection Design Report",
         {"Ultimate End Reaction:", "12.500 kN"},
         {"Left Connection", "Right Connection"},
         {"Cleat Thickness", "2.4", "2.4"},
         {cm(4.1), cm(12.5)}},
        {"S",
         "Crimpend",
         "beamend-rail-two-ends",
         "SideRail Connection Report",
         {"Ultimate End Reaction - Wind Pressure:", "5.500 kN", "Ultimate End Reaction - Wind Suction:",
          "4.250 kN", "Ultimate End Reaction - Vertical:", "0.500 kN"},
         {"Left Connection", "Right Connection"},
         {"Cleat Thickness", "2.4", "0"},
         {cm(4.1), cm(12.5)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.right);
        designEnds(c.type, c.right);
        PrintControl control;
        report(control);
        EXPECT_EQ(control.DocName(), QLatin1String(c.caption));
        expectRecording(control, QLatin1String(c.golden));
        const QStringList all = texts(control);

        // The section reference stands under its label.
        EXPECT_EQ(lineOf(control, "Section Reference").mid(0, 3),
                  (QStringList{"Section Reference", c.reactionLines[0], c.reactionLines[1]}));
        EXPECT_EQ(lineOf(control, "H200075200").value(0), "H200075200");
        // A side rail's wind suction shares its line with the section reference.
        for (qsizetype i = 2; i < c.reactionLines.size(); i += 2)
            EXPECT_EQ(lineOf(control, c.reactionLines[i]).mid(i == 2 ? 1 : 0),
                      (QStringList{c.reactionLines[i], c.reactionLines[i + 1]}));
        EXPECT_EQ(lineOf(control, c.headings[0]), c.headings);
        EXPECT_EQ(lineOf(control, c.firstDataLine[0]), c.firstDataLine);

        // The ratios: bare numbers for a floor beam, each after its wind word and a tab for a side rail.
        const ConninmsResults& r = design().Conninms_Results();
        // Ratios are compared as printed text, so they are rounded to three decimals here in the
        // way the report shows them.
        const auto f = [](float v) { return vb::Format(v, "0.000"); };
        const bool twoEnds = c.satisfactoryAt.size() == 2;
        const bool sideRail = QLatin1String(c.type) == "S";
        QStringList pressure{f(r.ConnectionCapacityRatioPressureLeft)};
        QStringList suction{f(r.ConnectionCapacityRatioSuctionLeft)};
        if (twoEnds) {
            pressure << f(r.ConnectionCapacityRatioPressureRight);
            suction << f(r.ConnectionCapacityRatioSuctionRight);
        }
        if (sideRail) {
            // Goes from the back so that the positions still to be handled don't shift. With two
            // ratios a and b, the first step gives a, label, b and the second gives label, a,
            // label, b.
            for (int i = int(pressure.size()) - 1; i >= 0; --i) {
                pressure.insert(i, "Wind Pressure:");
                suction.insert(i, "Wind Suction:");
            }
            EXPECT_EQ(lineOf(control, suction[0]), suction);
            // The two-end labels have a blank after the colon, the one-end labels none.
            const QString colon = twoEnds ? ": " : ":";
            // The lists now hold a label and a value for each end, so half their size is the
            // number of ends: 4 texts make 2 labels. textsOf() is used here because the blank
            // after the colon matters for this count.
            EXPECT_EQ(textsOf(control).count("Wind Pressure" + colon), pressure.size() / 2);
            EXPECT_EQ(textsOf(control).count("Wind Suction" + colon), suction.size() / 2);
        } else {
            EXPECT_FALSE(all.join(' ').contains("Wind"));
        }
        // A floor beam's list starts with the ratio itself, so its line is found by the number; a
        // side rail's is found by the label put in front.
        EXPECT_EQ(lineOf(control, pressure[0]), pressure);
        EXPECT_EQ(all.count("Connection Capacity Ratio"), twoEnds ? 2 : 1);
        EXPECT_EQ(startsOf(control, "Connection Satisfactory"), c.satisfactoryAt);
        EXPECT_EQ(all.last(),
                  "NOTE: Supporting beams should be checked for adequacy for the above connections");
        // The comparison with a list of one also shows that the note is printed once, even when
        // there are two ends.
        EXPECT_EQ(startsOf(control, all.last()), QList<double>{cm(4)});
    }
}

TEST_F(BeamEndReportTest, TheTitleOfASideRailSaysDesignWhereItsCaptionDoesNot) {
    designEnds("S", "As left hand");
    PrintControl control;
    report(control);
    EXPECT_EQ(control.DocName(), "SideRail Connection Report");
    // Joined with line ends, so the title has to stand within one printed text and can't be pieced
    // together from two.
    EXPECT_TRUE(texts(control).join('\n').contains("SideRail Connection Design Report"));
}

TEST_F(BeamEndReportTest, DifferingNotchDepthsAtTheTwoEndsWarnOnce) {
    const QString warning =
        "WARNING: Corresponding notch depths must be the same each side for manufacturing "
        "purposes. Contact Orlesk Technical Services.";
    const struct {
        float topLeft, topRight, bottomLeft, bottomRight;
        const char* right;
        // A pair of depths counts only when both ends have a notch and the depths differ: 10 and
        // 15 warn, 0 and 15 or 15 and 15 don't. Top and bottom both differing still make one
        // warning. When the right end is "As left hand" there is no second end to compare, so 10
        // and 15 stay silent.
        int warnings;
    } cases[] = {
        {10, 15, 0, 0, "Single cleat", 1},   {0, 15, 0, 0, "Single cleat", 0},
        {15, 15, 0, 0, "Single cleat", 0},   {0, 0, 10, 15, "Single cleat", 1},
        {0, 0, 0, 15, "Single cleat", 0},    {0, 0, 15, 15, "Single cleat", 0},
        {10, 15, 10, 15, "Single cleat", 1}, {10, 15, 10, 15, "As left hand", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.topLeft << "/" << c.topRight << " " << c.bottomLeft << "/"
                                        << c.bottomRight << " " << c.right);
        designEnds("M", c.right);
        // The notches as the window stored them for this check.
        ConninmsStore& in = design().Conninms();
        // Stored after designEnds() has run the check, so the depths reach the report while the
        // results still say that the section was selected.
        in.TopNotchDepthLeft = c.topLeft;
        in.TopNotchDepthRight = c.topRight;
        in.BottomNotchDepthLeft = c.bottomLeft;
        in.BottomNotchDepthRight = c.bottomRight;
        PrintControl control;
        report(control);
        // True only for the case where top and bottom both differ and a warning is due. The last
        // case has the same depths but expects no warning, which is why the count is part of the
        // condition.
        if (c.topLeft == 10 && c.bottomLeft == 10 && c.warnings)
            expectRecording(control, "beamend-notch-warning");
        // The warning is longer than the line: the words are what counts.
        EXPECT_EQ(texts(control).join(' ').simplified().count(warning), c.warnings);
    }
}

TEST_F(BeamEndReportTest, ConnectionDataAreTheValuesTheCheckSettledOn) {
    designEnds("M", "Crimpend");
    // A reference to the design's own results, so the values written here are the ones the report
    // reads. They were not entered as inputs, which shows that the cleat and bolt lines come from
    // the results.
    ConninmsResults& r = design().Conninms_Results();
    r.CurrentCleatThicknessLeft = 3.2f;
    r.CurrentBoltDiameterLeft = 16;
    r.CurrentBoltGradeLeft = 8.8f;
    r.CurrentNumberOfWebBoltsLeft = 5;
    // The notch length, in contrast, is read from the stored inputs.
    design().Conninms().NotchLengthLeft = 62.5f;
    PrintControl control;
    report(control);
    // The first text of each row finds the printed line, and the comparison is then made on the
    // label and the left end's value.
    const QStringList expected[] = {{"Cleat Thickness", "3.2", "0"}, {"Bolt Diameter", "16", "12"},
                                    {"Bolt Grade", "8.8", "4.6"},    {"No. of Web Bolts", "5", "2"},
                                    {"Top Notch Depth", "0", "0"},   {"Bottom Notch Depth", "0", "0"},
                                    {"Notch Length", "62.5", "0"}};
    for (const QStringList& line : expected)
        EXPECT_EQ(lineOf(control, line[0]).mid(0, 2), line.mid(0, 2));
    // A Crimpend end has no cleat.
    EXPECT_EQ(lineOf(control, "Cleat Thickness").value(2), "0");
}

TEST_F(BeamEndReportTest, TheDesignTypeIsTheWindowsAndStaysWithTheDesign) {
    designEnds("S", "As left hand");
    // Makes the store disagree with the window about to open, so an "S" found later can only have
    // come from the window.
    design().setConninms_DesignType("M");
    {
        ConninmsForm window("S");
        // Set back to "M" while the window is alive. The report still comes out as a side rail's,
        // and afterwards the store says "S" again: an open window's type wins and is written to
        // the design.
        design().setConninms_DesignType("M");
        PrintControl control;
        report(control);
        EXPECT_EQ(control.DocName(), "SideRail Connection Report");
        EXPECT_EQ(design().Conninms_DesignType(), "S");
    }
    // Without the window, the type it gave last.
    PrintControl control;
    // The window is gone here, and the "S" it left in the design is what decides the report.
    report(control);
    EXPECT_EQ(control.DocName(), "SideRail Connection Report");
}

TEST_F(BeamEndReportTest, AFailedCheckPrintsWhatTheCheckSaid) {
    designEnds("M", "As left hand");
    ConninmsStore& in = design().Conninms();
    in.TopNotchDepthLeft = 40; // deeper than the bolts allow
    // designEnds() passed its check, so the check has to run again for the results to turn into a
    // failure. The 40 is above the upper limit of 32 given in the message.
    design().Conninms_Select();
    ASSERT_FALSE(design().Conninms_Results().SectionSelected);
    PrintControl control;
    report(control);
    expectRecording(control, "beamend-failed");
    const QStringList all = texts(control);
    // The report prints the message in two pieces, so each is looked for as a text of its own,
    // including the blank that ends the first.
    EXPECT_TRUE(all.contains("Top notch depth must be 0 or between ")) << all.join('\n');
    EXPECT_TRUE(all.contains("(5 + section gauge) and 32mm inclusive"));
    for (const char* result : {"Connection Satisfactory", "Cleat Thickness:", "Connection Capacity Ratio"})
        EXPECT_FALSE(all.contains(result)) << result;
    // Printing a failure must still end the document, as a full report does.
    EXPECT_FALSE(control.IsDocOpen());
}
