/*
 * Checks the mezzanine floor beam report by its texts, their positions and recordings of whole
 * pages. A test designs a beam with designBeam, whose numbers are span, centres, dead load and
 * super load, prints it through report and reads the texts back. Some tests overwrite stored
 * values after the design without selecting again, which tries the report's wording apart from the
 * engine. Tests of a failure let the engine reach its own verdict first, as the report must then
 * print that in place of the results.
 */
#include "SpanReportFixture.h"

using namespace designreports;

namespace {
class FloorBeamReportTest : public SpanReportTest {
protected:
    // The live record of the current design object, so assignments through it are what the next
    // report prints.
    MezzInpValues& in() { return design().MezzInp(); }

    static PrintControl& report(PrintControl& control) {
        run(control, &clsReports::repfrmMezzInp);
        return control;
    }
};
} // namespace

TEST_F(FloorBeamReportTest, InputsAndResultsStandInTheirTables) {
    designBeam("Single span between beams", 3.5f, 1.2f, 0.5f, 2.5f);
    PrintControl control;
    report(control);
    expectRecording(control, "floor-between-beams");
    EXPECT_EQ(control.DocName(), "Mezzanine Floor Beam Design Report");
    EXPECT_FALSE(control.IsDocOpen());
    const MezzInpValues& v = in();
    // Results the engine works out are formatted from the record with the report's own pattern;
    // the test then checks the layout and rounding without fixing the engine's figures.
    const auto f = [](float x, const char* picture) { return vb::Format(x, picture); };
    EXPECT_EQ(lineOf(control, "Unfactored (kN/m²)"),
              (QStringList{"Unfactored (kN/m²)", "Load Factors", "Factored (kN/m²)"}));
    EXPECT_EQ(lineOf(control, "Span:"), (QStringList{"Span:", "3.500 m", "UDL Dead Load:", "0.500", "1.40",
                                                     f(v.LoadFactoredDead, "0.000")}));
    // The factored super load is written out because it follows from the inputs: 2.5 x 1.6 =
    // 4.000.
    EXPECT_EQ(lineOf(control, "Centres:"),
              (QStringList{"Centres:", "1.200 m", "UDL Super Load:", "2.500", "1.60", "4.000"}));
    EXPECT_EQ(lineOf(control, "Type of use:"),
              (QStringList{"Type of use:", "Single span between beams", "Deflection Limit:  250 Span/'n'"}));
    EXPECT_EQ(lineOf(control, "Flange width restriction:"),
              (QStringList{"Flange width restriction:", "No restriction"}));
    EXPECT_FALSE(texts(control).contains("Bearing Length"));
    // Label and section are one printed text, spaces included, so the whole of it is needed to
    // find the row.
    EXPECT_EQ(lineOf(control, "Selected Section:      H200075200"),
              QStringList{"Selected Section:      H200075200"});
    EXPECT_EQ(lineOf(control, "Ultimate Load:"),
              (QStringList{"Ultimate Load:", f(v.UltimateLoadApplied, "0.000"),
                           f(v.UltimateLoadCapacity, "0.000"), f(v.Ratio, "0.000")}));
    EXPECT_EQ(lineOf(control, "Deflection under Total Load"),
              (QStringList{"Deflection under Total Load", "=", f(v.DeflectionTotal, "0.000") + " mm",
                           "=       Span /", f(v.SpanOverDeflectionTotal, "0.0")}));
    EXPECT_EQ(texts(control).last(),
              "NOTE: The selected section was chosen from our Dedezar range of Selvacs");
    // A list with one entry: the note must be printed exactly once and start 4 cm across.
    EXPECT_EQ(startsOf(control, texts(control).last()), QList<double>{cm(4)});
}

TEST_F(FloorBeamReportTest, TheTypeOfUseChoosesTheBearingRowAndTheNote) {
    const QString betweenBeams[] = {"Capacities shown are for the section.  A suitable connection should be "
                                    "provided to support this product.",
                                    "Use of this product should be in accordance with details shown in "
                                    "Orlesk's Technical Literature T907."};
    const QString fixed[] = {"Capacities shown assume that the mezzanine floor is fixed in accordance with "
                             "the details shown in Orlesk's",
                             "Technical Literature, T907"};
    const struct {
        const char* type;
        bool bearing;
        const QString* note; // two lines, or none
        double indent1, indent2;
    } cases[] = {
        {"Single span between beams", false, betweenBeams, 2.6, 2.9},
        {"Single span on cleats", false, fixed, 1.5, 1.5},
        {"Double span on cleats", false, fixed, 1.5, 1.5},
        {"Single span - no cleats", true, fixed, 1.5, 1.5},
        {"Double span - no cleats", true, fixed, 1.5, 1.5},
        {"Cantilever", false, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The beam is always designed for the same use and only the stored type is changed
        // afterwards. The figures stay alike, so differences come from the wording, and Cantilever
        // can be printed without asking the engine to design one.
        designBeam("Single span between beams", 3, 1, 0.5f, 1);
        in().TypeOfUse = QLatin1String(c.type); // as the design file may hold it
        PrintControl control;
        report(control);
        if (QLatin1String(c.type) == "Single span - no cleats") expectRecording(control, "floor-no-cleats");
        if (!c.note) expectRecording(control, "floor-other-use");
        const QStringList all = texts(control);
        EXPECT_EQ(lineOf(control, "Bearing Length"),
                  (c.bearing ? QStringList{"Bearing Length", "100 mm"} : QStringList{}));
        // Looks for all four known lines in each case: those of the case's own note must appear
        // once, the others not at all. Testing c.note first keeps a null note from being indexed.
        for (const QString& line : {betweenBeams[0], betweenBeams[1], fixed[0], fixed[1]})
            EXPECT_EQ(all.count(line), c.note && (line == c.note[0] || line == c.note[1]) ? 1 : 0) << line;
        if (c.note) {
            EXPECT_EQ(startsOf(control, c.note[0]), QList<double>{cm(c.indent1)});
            EXPECT_EQ(startsOf(control, c.note[1]), QList<double>{cm(c.indent2)});
        }
        EXPECT_EQ(all.last(), "NOTE: The selected section was chosen from our Dedezar range of Selvacs");
    }
}

TEST_F(FloorBeamReportTest, TheDeflectionWarningHoldsTheTotalLoadToTwoHundredAndFifty) {
    // The limit itself still passes: 250.0 gives no warning and 249.9 does. The super load ratio
    // plays no part, since 300 does not prevent the warning and 120 does not cause one.
    const struct {
        float total, super;
        bool warned;
    } cases[] = {{250.0f, 100, false}, {249.9f, 300, true}, {400, 120, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        designBeam("Single span between beams", 3, 1, 0.5f, 1);
        // Overwritten after the design, because loads that give exactly 250 would be hard to find.
        in().SpanOverDeflectionTotal = c.total;
        in().SpanOverDeflectionSuper = c.super;
        PrintControl control;
        report(control);
        if (c.warned) expectRecording(control, "floor-deflection-warning");
        EXPECT_EQ(texts(control).contains("Deflection of section exceeds normal limits"), c.warned);
    }
}

TEST_F(FloorBeamReportTest, TheRestraintLineFollowsTheSetting) {
    for (const bool quistor : {false, true}) {
        designBeam("Double span on cleats", 5, 1, 0.5f, 1);
        // Set after the beam is designed and with no new selection, so the report must read the
        // setting when it prints.
        design().setQuistor(quistor);
        PrintControl control;
        report(control);
        EXPECT_TRUE(texts(control).contains(quistor ? "Restraints  - Consult Orlesk Technical"
                                                    : "Selvac restraint provided at mid span."));
    }
}

TEST_F(FloorBeamReportTest, OverloadedEndBoltsGiveTheJointCapacityWording) {
    // Each beam covers 1 m by 1 m, so with factors of 1.4 and 1.6 the loads are 40 x 1.4 = 56 kN
    // and 5 x 1.4 + 30 x 1.6 = 55 kN, both just over the 53.96 kN of the bolts. With dead load
    // alone the last line speaks of a factored dead load and has no space before kN.
    const struct {
        const char* type;
        float dead, super;
        QStringList lines;
    } cases[] = {
        {"Single span on cleats",
         40,
         0,
         {"THE INPUT LOADING EXCEEDS THE JOINT CAPACITY", "The maximum bolt capacity is 53.96 kN",
          "Section H200075200 would be satisfactory", "for a maximum factored dead load of 53.96kN"}},
        {"Single span on cleats",
         5,
         30,
         {"THE INPUT LOADING EXCEEDS THE JOINT CAPACITY", "The maximum bolt capacity is 53.96 kN",
          "Section H200075200 would be satisfactory", "for a maximum load of 53.96 kN"}},
        {"Double span on cleats",
         40,
         0,
         {"THE INPUT LOADING EXCEEDS THE JOINT CAPACITY", "The maximum bolt capacity is 43.17 kN",
          "Section H200075200 would be satisfactory", "for a maximum factored dead load of 43.17kN"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.dead << "/" << c.super);
        designBeam(c.type, 1, 1, c.dead, c.super);
        // Makes sure the case failed at the bolts; any other outcome would print different wording
        // and the later checks would mislead.
        ASSERT_TRUE(design().MezzInp_BoltsFailed());
        PrintControl control;
        report(control);
        // Wrapping one side in std::string compares the letters; two plain char pointers would
        // compare addresses. The two single span cases differ in being dead load only, which picks
        // the recording.
        if (c.type == std::string("Single span on cleats"))
            expectRecording(control, design().MezzInp_DeadOnly() ? "floor-bolts-dead-only" : "floor-bolts");
        const QStringList all = texts(control);
        const qsizetype first = all.indexOf(c.lines[0]);
        ASSERT_GE(first, 0) << all.join('\n');
        // The four lines must follow one another without a gap, starting from the heading found
        // above.
        EXPECT_EQ(all.mid(first, 4), c.lines);
        // The texts are joined because the label and the section are printed as one text, so
        // looking for the label alone in the list would never find it.
        EXPECT_FALSE(all.join('\n').contains("Selected Section:"));
    }
}

TEST_F(FloorBeamReportTest, AFailedSelectionPrintsWhatTheSelectionSaid) {
    // A successful design comes first, so that the record holds results which the failed selection
    // must keep out of the report.
    designBeam("Single span between beams", 3, 1, 0.5f, 1);
    // Far more than the largest section carries: the last selection fails.
    in().UDLSuperLoad = 500;
    // Changing the load alone leaves the old results standing; the engine has to select again
    // before the failure is in the record.
    design().MezzInp_Select();
    ASSERT_FALSE(in().SectionSelected);
    PrintControl control;
    report(control);
    expectRecording(control, "floor-no-section");
    const QStringList all = texts(control);
    EXPECT_TRUE(all.contains("No section has been found which satisfies all selection criteria"))
        << all.join('\n');
    for (const char* result :
         {"Selected Section:      H200075200", "Ultimate Load:", "Deflection under Total Load"})
        EXPECT_FALSE(all.contains(result)) << result;
    EXPECT_FALSE(control.IsDocOpen());
}
