/*
 * Designs side rails in the engine, prints the report and checks where its texts stand and what
 * they say. Each test calls designRail to fill the inputs and run the selection, may then
 * overwrite stored results, and passes a fresh PrintControl to report. The printed lines are read
 * back with lineOf and texts, and chosen pages are also compared with named recordings. Overwrites
 * have to come after designRail and before report, because the report prints what the design
 * object holds at that moment.
 */
#include "SpanReportFixture.h"

using namespace designreports;

namespace {
class SideRailReportTest : public SpanReportTest {
protected:
    // A reference into the current design object, not a copy, so a test can replace an engine
    // result and have the report print it.
    RailInpValues& in() { return design().RailInp(); }

    static void report(PrintControl& control) { run(control, &clsReports::repfrmRailInp); }

    // The line the restraint text stands on.
    static QStringList restraintLine(const PrintControl& control) {
        // The first restraint text found gives the whole line it stands on, including a deflection
        // warning printed before it. With none of the three on the page the list is empty, which
        // matches no expected line.
        for (const char* restraint : {"Restraint strut at mid span.", "Restraint strut at third points.",
                                      "Restraints  - Consult Orlesk Technical"})
            if (const QStringList line = lineOf(control, restraint); !line.isEmpty()) return line;
        return {};
    }
};
} // namespace

TEST_F(SideRailReportTest, InputsAndResultsStandInTheirTables) {
    // The factored loads below follow from these figures and the 1.4 factors set by designRail:
    // 0.6 x 1.4 = 0.840 for pressure and 0.8 x 1.4 = 1.120 for suction.
    designRail("Single span on cleats", 4.5f, 1.8f, 0.6f, 0.8f);
    PrintControl control;
    report(control);
    expectRecording(control, "rail-mid-span");
    EXPECT_EQ(control.DocName(), "Siderail Design Report");
    EXPECT_FALSE(control.IsDocOpen());
    const RailInpValues& v = in();
    // Engine results are formatted from the store instead of written out as figures, so these
    // lines check column and number of decimals without fixing what the engine calculates.
    const auto f = [](float x, const char* picture) { return vb::Format(x, picture); };
    EXPECT_EQ(lineOf(control, "Span:"),
              (QStringList{"Span:", "4.500m", "Wind Pressure:", "0.600", "1.40", "0.840"}));
    EXPECT_EQ(lineOf(control, "Centres:"),
              (QStringList{"Centres:", "1.800m", "Wind Suction:", "0.800", "1.40", "1.120"}));
    EXPECT_EQ(lineOf(control, "Type of use:"),
              (QStringList{"Type of use:", "Single span on cleats", "Deflection Limit:   150 Span/'n'"}));
    EXPECT_EQ(lineOf(control, "Flange Width Restriction:"),
              (QStringList{"Flange Width Restriction:", "No restriction"}));
    EXPECT_TRUE(texts(control).contains("Selected Section:   H200075200"));
    EXPECT_EQ(lineOf(control, "Load Data"),
              (QStringList{"Load Data", "Applied (kN/m²)", "Capacity (kN/m²)", "Ratio"}));
    EXPECT_EQ(lineOf(control, "Ultimate Wind Suction:"),
              (QStringList{"Ultimate Wind Suction:", f(v.UltimateLoadAppliedSuction, "0.000"),
                           f(v.UltimateLoadCapacitySuction, "0.000"), f(v.RatioSuction, "0.000")}));
    EXPECT_EQ(lineOf(control, "Deflection Under Wind Pressure"),
              (QStringList{"Deflection Under Wind Pressure", "=", f(v.DeflectionPressure, "0.000"), "mm", "=",
                           "span / " + f(v.SpanOverDeflectionPressure, "0.0")}));
    const QString note =
        "Capacities shown assume that the siderail is fixed in accordance with the detail shown in";
    // One start position in the list means the note is printed once as well as in the right place;
    // a second showing would add an entry.
    EXPECT_EQ(startsOf(control, note), QList<double>{cm(3.5)});
    EXPECT_EQ(startsOf(control, "Orlesk's Technical Literature T907"), QList<double>{cm(7.5)});
    EXPECT_EQ(texts(control).last(),
              "NOTE: The selected section was chosen from our Dedezar range of Selvacs");
}

TEST_F(SideRailReportTest, TheRestraintFollowsTheSpanAndTheSetting) {
    // The span of 6.1 m still takes the mid-span strut. Above it the setting decides between third
    // points and the referral, and below it makes no difference.
    const struct {
        float span;
        bool quistor;
        const char* restraint;
    } cases[] = {{6.1f, false, "Restraint strut at mid span."},
                 {6.1f, true, "Restraint strut at mid span."},
                 {6.2f, false, "Restraint strut at third points."},
                 {6.2f, true, "Restraints  - Consult Orlesk Technical"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.span << (c.quistor ? " Quistor" : ""));
        // With no pressure the suction case is the one loaded, so one overwritten ratio is enough
        // to keep the warning off the restraint line.
        designRail("Single span between columns", c.span, 1, 0, 0.2f);
        design().setQuistor(c.quistor);
        in().SpanOverDeflectionSuction = 400; // no deflection warning
        PrintControl control;
        report(control);
        if (c.span > 6.1f)
            expectRecording(control, c.quistor ? "rail-consult-technical" : "rail-third-points");
        EXPECT_EQ(restraintLine(control), QStringList{QLatin1String(c.restraint)});
    }
}

TEST_F(SideRailReportTest, TheDeflectionWarningCountsOnlyLoadedCasesAndSharesTheRestraintLine) {
    const QString warning = "Deflection of section exceeds normal limits. ";
    // The limit is the 150 that designRail sets. A ratio of exactly 150 passes and 149.9 warns,
    // while a case with zero load is ignored however poor its ratio, as with the 0 in the first
    // row and the 10 in the last.
    const struct {
        float pressure, suction, pressureRatio, suctionRatio;
        bool warned;
    } cases[] = {
        {0, 0.8f, 0, 180, false},        {0, 0.8f, 0, 149.9f, true}, {0.6f, 0.8f, 150, 150, false},
        {0.6f, 0.8f, 149.9f, 300, true}, {0.6f, 0, 300, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.pressure << "/" << c.pressureRatio << " " << c.suction << "/" << c.suctionRatio);
        designRail("Single span on cleats", 3, 1, c.pressure, c.suction);
        // Written over the engine's own ratios after the selection has run, so the boundary can be
        // hit exactly whatever section was picked.
        in().SpanOverDeflectionPressure = c.pressureRatio;
        in().SpanOverDeflectionSuction = c.suctionRatio;
        PrintControl control;
        report(control);
        if (c.warned && c.pressure == 0) expectRecording(control, "rail-deflection-warning");
        // The warning ends in a blank and the restraint text follows on its line.
        EXPECT_EQ(textsOf(control).contains(warning), c.warned);
        // The line comes back with its texts trimmed, hence the trimmed warning here, although the
        // text as printed keeps its closing blank. The span of 3 m always gives the mid-span
        // strut.
        EXPECT_EQ(restraintLine(control),
                  (c.warned ? QStringList{warning.trimmed(), "Restraint strut at mid span."}
                            : QStringList{"Restraint strut at mid span."}));
    }
}

TEST_F(SideRailReportTest, OverloadedEndBoltsGiveTheJointCapacityLines) {
    // The printed capacity depends on the type of use: the double span figure is four fifths of
    // the single span one, 53.960 x 0.8 = 43.168.
    const struct {
        float pressure, suction;
        const char* type;
        const char* capacity;
    } cases[] = {{30, 0.5f, "Single span on cleats", "53.960"},
                 {0.5f, 30, "Single span on cleats", "53.960"}, // the suction case alone
                 {25, 0, "Double span on cleats", "43.168"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressure << "/" << c.suction << " " << c.type);
        designRail(c.type, 2, 1, c.pressure, c.suction);
        // A section is still selected in these cases, since designRail asserts it; the bolt checks
        // fail separately. Without this guard a load too small to fail the bolts would look like a
        // fault in the report.
        ASSERT_TRUE(design().RailInp_BoltsFailedP() || design().RailInp_BoltsFailedS());
        PrintControl control;
        report(control);
        if (!design().RailInp_BoltsFailedP()) expectRecording(control, "rail-bolts-suction");
        const QStringList all = texts(control);
        const qsizetype first = all.indexOf("THE INPUT LOADING EXCEEDS THE JOINT CAPACITY");
        // Stops before the slices below, which would otherwise start from -1 + 1 and compare the
        // top of the page.
        ASSERT_GE(first, 0) << all.join('\n');
        EXPECT_EQ(all.mid(first + 1, 2),
                  (QStringList{"The maximum bolt capacity is " + QLatin1String(c.capacity) + " kN.",
                               "Section H200075200 would be satisfactory"}));
        // value() gives an empty string past the end, so a page that stops early fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(all.value(first + 3), "Load Data"); // no fourth line
        EXPECT_FALSE(all.join('\n').contains("Selected Section:"));
    }
}

TEST_F(SideRailReportTest, EveryTypeOfUseHasTheSameClosingNote) {
    QStringList tails;
    for (const char* type :
         {"Single span on cleats", "Double span on cleats", "Single span between columns"}) {
        designRail(type, 3, 1, 0.5f, 0.5f);
        PrintControl control;
        report(control);
        const QStringList all = texts(control);
        // The type of use is printed higher up, so the comparison starts at the note, where the
        // three pages should agree to the end.
        tails << all.mid(all.indexOf(
                             "Capacities shown assume that the siderail is fixed in accordance with the "
                             "detail shown in"))
                     .join('|');
    }
    EXPECT_EQ(tails[0], tails[1]);
    EXPECT_EQ(tails[0], tails[2]);
    // The leading separator shows that the closing note is a text of its own, not the tail of a
    // longer one.
    EXPECT_TRUE(
        tails[0].endsWith("|NOTE: The selected section was chosen from our Dedezar range of Selvacs"));
}

TEST_F(SideRailReportTest, AFailedSelectionPrintsWhatTheSelectionSaid) {
    // A good selection is made first so that results from it are there to be printed by mistake.
    // The restriction is then changed and the selection run again.
    designRail("Single span on cleats", 3, 1, 0.5f, 0.5f);
    in().FlangeWidthRestriction = "66 flange only"; // no 66 flange in the table
    design().RailInp_Select();
    ASSERT_FALSE(in().SectionSelected);
    PrintControl control;
    report(control);
    expectRecording(control, "rail-flange-inconsistent");
    const QStringList all = texts(control);
    // The message is printed as two texts, the second with its leading blanks kept, and nothing
    // but blank text may follow them.
    EXPECT_EQ(all.mid(all.size() - 2), (QStringList{"Designated flange restriction is inconsistent",
                                                    "    with the chosen channel section range."}));
    EXPECT_FALSE(all.contains("Selected Section:   H200075200"));
    EXPECT_FALSE(control.IsDocOpen());
}
