// The floor beam and side rail reports as Word documents: the values each
// sends, in their order, its conditions, the side rail's trace, and the
// documents made.
#include "SpanReportFixture.h"
#include "WordReportFixture.h"

namespace designreports {

namespace {

// Each test designs a beam or rail through the base fixture, overwrites results or inputs where it
// needs known figures, and calls output() with a report name. It then compares what was sent
// (body(), bodyNames(), sentValue()), the lines in m_trace and the document returned. Overwriting
// has to come between the design call and output(): before the one there are no results to
// replace, and after the other the report is already made.
class WordSpanReportsTest : public WordReportTestOf<SpanReportTest> {
protected:
    // The results of a designed beam set to round figures, so that every value
    // sent can be written out.
    MezzInpValues& beamResults() {
        // The reference is into the live design, so a caller can change one more value through it,
        // as the deflection test does. The figures agree with the beam of the first test: 0.5 at
        // 1.4 is 0.7, 2.5 at 1.6 is 4, and together they are 4.7.
        MezzInpValues& v = design().MezzInp();
        v.LoadFactoredDead = 0.7f;
        v.LoadFactoredSuper = 4;
        v.UltimateLoadApplied = 4.7f;
        v.UltimateLoadCapacity = 6.2345f;
        // Carries more digits than the report shows, so the rounding is tested too: 0.75385 goes
        // out as "0.754".
        v.Ratio = 0.75385f;
        v.DeflectionTotal = 11.2f;
        // Span ratios go out with one decimal, not three: 312.54 becomes "312.5" and 434.78
        // becomes "434.8". They fit a 3.5 m span, as 3500 / 11.2 is 312.5.
        v.SpanOverDeflectionTotal = 312.54f;
        v.DeflectionSuper = 8.05f;
        v.SpanOverDeflectionSuper = 434.78f;
        return v;
    }

    RailInpValues& railResults() {
        // The figures fit a 5 m rail under 0.8 pressure and 0.6 suction. At 1.4 these are 1.12 and
        // 0.84, against capacities of 2.5 and 1.75 the ratios are 0.448 and 0.48, and 5000 / 20.5
        // gives 243.9. Pressure and suction differ in each value, so a report that swapped the two
        // would fail.
        RailInpValues& v = design().RailInp();
        v.LoadFactoredPressure = 1.12f;
        v.LoadFactoredSuction = 0.84f;
        v.UltimateLoadAppliedPressure = 1.12f;
        v.UltimateLoadCapacityPressure = 2.5f;
        v.RatioPressure = 0.448f;
        v.UltimateLoadAppliedSuction = 0.84f;
        v.UltimateLoadCapacitySuction = 1.75f;
        v.RatioSuction = 0.48f;
        v.DeflectionPressure = 20.5f;
        v.SpanOverDeflectionPressure = 243.9f;
        v.DeflectionSuction = 15.25f;
        v.SpanOverDeflectionSuction = 327.87f;
        return v;
    }
};

// Compared character for character with DesignMessage1, so the two spaces after "section." belong
// to the expected text.
const QString kBetweenBeams1 = QStringLiteral("Capacities shown are for the section.  A suitable connection "
                                              "should be provided to support this product.");
const QString kBetweenBeams2 = QStringLiteral(
    "Use of this product should be in accordance with details shown in Orlesk's Technical Literature T907.");
// One sentence split over two bookmarks: this half goes to DesignMessage1 and breaks off at
// "Orlesk's", and kFixed2 finishes it in DesignMessage2.
const QString kFixed1 = QStringLiteral("Capacities shown assume that the mezzanine floor is fixed in "
                                       "accordance with the details shown in Orlesk's");
const QString kFixed2 = QStringLiteral("Technical Literature, T907");

TEST_F(WordSpanReportsTest, AFloorBeamSendsItsValuesInOrder) {
    // The arguments after the type are span, centres, dead load and super load, as the first
    // values expected below show.
    designBeam("Single span between beams", 3.5f, 1.2f, 0.5f, 2.5f);
    beamResults();
    const QByteArray doc = output(QStringLiteral("repfrmMezzInp"));
    // The list is compared whole, so a value missing, added or moved fails as surely as a wrong
    // one. Values that beamResults() leaves alone, such as the limit of 250 and the selected
    // section, come from the design itself.
    const Sent expected{
        {"Span_m", "3.500"},
        {"Centres_m", "1.200"},
        {"TypeOfUse", "Single span between beams"},
        {"FlangeWidthRestriction", "No restriction"},
        {"DeadLoadUnfactored_kNm2", "0.500"},
        {"DeadLoad_LoadFactor", "1.40"},
        {"DeadLoadFactored_kNm2", "0.700"},
        {"SuperLoadUnfactored_kNm2", "2.500"},
        {"SuperLoad_LoadFactor", "1.60"},
        {"SuperLoadFactored_kNm2", "4.000"},
        {"DeflectionLimit", "250"},
        {"SelectedSection", "H200075200"},
        {"UltimateLoadApplied_kNm2", "4.700"},
        {"UltimateLoadCapacity_kNm2", "6.235"},
        {"UltimateLoad_Ratio", "0.754"},
        {"TotalLoadDeflection_mm", "11.200"},
        {"TotalLoadDeflection_Ratio", "312.5"},
        {"SuperLoadDeflection_mm", "8.050"},
        {"SuperLoadDeflection_Ratio", "434.8"},
        {"RestraintMessage", "Selvac restraint provided at mid span"},
        {"DesignMessage1", kBetweenBeams1},
        {"DesignMessage2", kBetweenBeams2},
        {"DesignMessage3", "NOTE: The selected section was chosen from our Dedezar range of Selvacs."},
    };
    EXPECT_EQ(body(), expected);
    expectDocumentHolds(doc);
    EXPECT_TRUE(m_trace.isEmpty()) << "only the side rail traces";
    // These bookmarks are sent under conditions this beam does not meet, and the finished document
    // must show nothing in their place. A null QString equals an empty one, so the comparison
    // accepts either.
    for (const char* empty : {"BearingLength_Caption", "BearingLength_mm", "SectionWarning1",
                              "SectionWarning4", "DeflectionMessage"})
        EXPECT_EQ(text(doc, QLatin1String(empty)), QString()) << empty;
}

// The kinds without cleats show their bearing; between beams has a note of its
// own, the kinds fixed by their ends another.
TEST_F(WordSpanReportsTest, AFloorBeamsTypeOfUseChoosesItsBearingAndNotes) {
    // "(not sent)" is what sentValue() gives for a bookmark the report left out. The bearing
    // column uses it to mean that neither the caption nor the length may appear.
    const struct {
        const char* type;
        QString bearing, note1, note2;
    } cases[] = {
        {"Single span between beams", "(not sent)", kBetweenBeams1, kBetweenBeams2},
        {"Single span on cleats", "(not sent)", kFixed1, kFixed2},
        {"Double span on cleats", "(not sent)", kFixed1, kFixed2},
        {"Single span - no cleats", "100", kFixed1, kFixed2},
        {"Double span - no cleats", "100", kFixed1, kFixed2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        designBeam(c.type, 2.5f, 1, 0.5f, 1);
        // Overloaded bolts would bring in the joint wording that the next test covers, so each
        // kind must first be shown to carry this light load.
        ASSERT_FALSE(design().MezzInp_BoltsFailed());
        const QByteArray doc = output(QStringLiteral("repfrmMezzInp"));
        // The caption and the length go together: a length of "100" needs its caption, and without
        // a length the caption must stay away too.
        EXPECT_EQ(sentValue(QStringLiteral("BearingLength_Caption")),
                  c.bearing == "(not sent)" ? c.bearing : QStringLiteral("Bearing Length:"));
        EXPECT_EQ(sentValue(QStringLiteral("BearingLength_mm")), c.bearing);
        EXPECT_EQ(sentValue(QStringLiteral("DesignMessage1")), c.note1);
        EXPECT_EQ(sentValue(QStringLiteral("DesignMessage2")), c.note2);
        expectDocumentHolds(doc);
    }
}

// Overloaded end bolts: the joint's wording with its capacity in "##.##" (a
// whole number keeps its point); under dead load alone "kN" follows unspaced.
TEST_F(WordSpanReportsTest, AFloorBeamsOverloadedBoltsSendTheJointCapacityWording) {
    // On a span and centres of 1 m the factored load is easily followed: 40 dead at 1.4 is 56 kN,
    // and 5 at 1.4 with 30 at 1.6 is 55 kN, both above the 53.96 kN shown. The last two cases
    // replace the capacity to bring out the number format, 40 giving "40." and 0.5 giving ".5".
    const struct {
        float dead, super, capacity; // capacity 0: as designed
        QString capacityLine, lastLine;
    } cases[] = {
        {40, 0, 0, "The maximum bolt capacity is 53.96 kN", "for a maximum factored dead load of 53.96kN"},
        {5, 30, 0, "The maximum bolt capacity is 53.96 kN", "for a maximum load of 53.96 kN"},
        {5, 30, 40, "The maximum bolt capacity is 40. kN", "for a maximum load of 40. kN"},
        {40, 0, 0.5f, "The maximum bolt capacity is .5 kN", "for a maximum factored dead load of .5kN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dead << "/" << c.super << " " << c.capacity);
        designBeam("Single span on cleats", 1, 1, c.dead, c.super);
        ASSERT_TRUE(design().MezzInp_BoltsFailed());
        // Set after the design and after the bolts are seen to fail, so the failure comes from
        // real figures and the replacement serves the wording. Both replacements lie below the
        // applied load, so the case stays an overloaded one.
        if (c.capacity != 0) design().MezzInp().MaximumBoltCapacity = c.capacity;
        const QByteArray doc = output(QStringLiteral("repfrmMezzInp"));
        // Eleven values, Span_m to DeflectionLimit, come first, so position 11 is where
        // SelectedSection stands in a normal report. The four warnings must push in just ahead of
        // it.
        EXPECT_EQ(bodyNames().mid(11, 5),
                  (QStringList{"SectionWarning1", "SectionWarning2", "SectionWarning3", "SectionWarning4",
                               "SelectedSection"}));
        EXPECT_EQ(sentValue(QStringLiteral("SectionWarning1")),
                  "THE INPUT LOADING EXCEEDS THE JOINT CAPACITY");
        EXPECT_EQ(sentValue(QStringLiteral("SectionWarning2")), c.capacityLine);
        EXPECT_EQ(sentValue(QStringLiteral("SectionWarning3")), "Section H200075200 would be satisfactory");
        EXPECT_EQ(sentValue(QStringLiteral("SectionWarning4")), c.lastLine);
        expectDocumentHolds(doc);
    }
}

// The deflection note holds the total load to a fixed 250, whatever limit was
// asked; the restraint follows the setting.
TEST_F(WordSpanReportsTest, AFloorBeamsDeflectionNoteAndRestraint) {
    // Designed once for all the cases; the loop changes results and settings on the finished
    // design without designing again.
    designBeam("Single span between beams", 3.5f, 1.2f, 0.5f, 2.5f);
    // The second and third cases separate the fixed 250 from the limit asked for. A ratio of 250
    // against a limit of 360 would be noted if the asked limit counted, and is not; it also shows
    // that a ratio equal to 250 passes.
    const struct {
        float ratio, limit;
        bool quistor;
        QString deflection, restraint;
    } cases[] = {
        {249.9f, 250, false, "Deflection of section exceeds normal limits",
         "Selvac restraint provided at mid span"},
        {250, 360, false, "(not sent)", "Selvac restraint provided at mid span"},
        {300, 200, true, "(not sent)", "Restraints - Consult Orlesk Technical"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << " " << c.limit << " " << c.quistor);
        // beamResults() writes all its figures afresh each time, so the ratio is the one result
        // that differs from case to case.
        beamResults().SpanOverDeflectionTotal = c.ratio;
        design().MezzInp().DeflectionLimit = c.limit;
        design().setQuistor(c.quistor);
        const QByteArray doc = output(QStringLiteral("repfrmMezzInp"));
        EXPECT_EQ(sentValue(QStringLiteral("DeflectionMessage")), c.deflection);
        EXPECT_EQ(sentValue(QStringLiteral("RestraintMessage")), c.restraint);
        expectDocumentHolds(doc);
    }
}

TEST_F(WordSpanReportsTest, ASideRailSendsItsValuesInOrderTracingEach) {
    designRail("Single span on cleats", 5, 1.5f, 0.8f, 0.6f);
    // Bolt warnings would add lines to both the values and the trace expected below, so the rail
    // must hold under both wind cases.
    ASSERT_FALSE(design().RailInp_BoltsFailedP() || design().RailInp_BoltsFailedS());
    railResults();
    // The name holds <, > and &, which have a meaning of their own in the document's XML, and a
    // character outside ASCII. It must be sent as it stands and still leave a document that reads
    // back.
    design().RailInp().SectionReference = QStringLiteral("H200075200 <dbl> & \u00bd");
    const QByteArray doc = output(QStringLiteral("repfrmRailInp"));
    const Sent expected{
        {"Span_m", "5.000"},
        {"Centres_m", "1.500"},
        {"TypeOfUse", "Single span on cleats"},
        {"FlangeWidthRestriction", "No restriction"},
        {"WindPressureUnfactored_kNm2", "0.800"},
        {"WindPressure_LoadFactor", "1.40"},
        {"WindPressureFactored_kNm2", "1.120"},
        {"WindSuctionUnfactored_kNm2", "0.600"},
        {"WindSuction_LoadFactor", "1.40"},
        {"WindSuctionFactored_kNm2", "0.840"},
        {"DeflectionLimit", "150"},
        {"SelectedSection", "H200075200 <dbl> & \u00bd"},
        {"WindPressureApplied_kNm2", "1.120"},
        {"WindPressureCapacity_kNm2", "2.500"},
        {"WindPressure_Ratio", "0.448"},
        {"WindSuctionApplied_kNm2", "0.840"},
        {"WindSuctionCapacity_kNm2", "1.750"},
        {"WindSuction_Ratio", "0.480"},
        {"WindPressureDeflection_mm", "20.500"},
        {"WindPressureDeflection_Ratio", "243.9"},
        {"WindSuctionDeflection_mm", "15.250"},
        {"WindSuctionDeflection_Ratio", "327.9"},
        {"RestraintMessage", "Restraint strut at mid span"},
        {"DesignMessage1",
         "Capacities shown assume that the siderail is fixed in accordance with the detail shown in"},
        {"DesignMessage2", "Orlesk's Technical Literature T907."},
        {"DesignMessage3", "NOTE: The selected section was chosen from our Dedezar range of Selvacs."},
    };
    EXPECT_EQ(body(), expected);
    expectDocumentHolds(doc);

    // The first value is written out by hand because its trace line says "Span" while its bookmark
    // is Span_m; the loop therefore starts at the second. The restraint's line carries the letter
    // of its wording, here A, and the others repeat the bookmark's name.
    QStringList traced{"Before ReportHeader", "After ReportHeader", "Before PopulateBookMark: Span"};
    for (const auto& [name, value] : expected.mid(1))
        traced << "Before PopulateBookMark: " + (name == "RestraintMessage" ? name + "A" : name);
    EXPECT_EQ(m_trace, traced);
}

// The restraint by span (6.1 as a single is not above 6.1) and setting, each
// wording traced by its letter.
TEST_F(WordSpanReportsTest, ASideRailsRestraintFollowsItsSpanAndTheSetting) {
    // The span is changed below on the finished design, so the other results stay those of the 5 m
    // rail and only the restraint is under test.
    designRail("Single span on cleats", 5, 1.5f, 0.8f, 0.6f);
    // The setting counts only above the limit: at 6.0 and 6.1 it is on and the mid span strut is
    // still named. As a float 6.1 is about 6.0999999, so it stays below even when compared with a
    // double.
    const struct {
        float span;
        bool quistor;
        QString restraint, trace;
    } cases[] = {
        {6.0f, true, "Restraint strut at mid span", "RestraintMessageA"},
        {6.1f, true, "Restraint strut at mid span", "RestraintMessageA"},
        {6.2f, false, "Restraint strut at third points", "RestraintMessageC"},
        {6.2f, true, "Restraints - Consult Orlesk Technical", "RestraintMessageB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.span << " " << c.quistor);
        design().RailInp().Span = c.span;
        design().setQuistor(c.quistor);
        const QByteArray doc = output(QStringLiteral("repfrmRailInp"));
        EXPECT_EQ(sentValue(QStringLiteral("RestraintMessage")), c.restraint);
        // The list must hold exactly one line, which shows that a single wording was chosen and no
        // other branch was entered as well.
        const QStringList restraintTraces = m_trace.filter(QStringLiteral("Restraint"));
        EXPECT_EQ(restraintTraces, QStringList{"Before PopulateBookMark: " + c.trace});
        expectDocumentHolds(doc);
    }
}

// The deflection note counts only a wind case that loads the rail, each
// against a fixed 150.
TEST_F(WordSpanReportsTest, ASideRailsDeflectionNoteCountsOnlyLoadedCases) {
    designRail("Single span on cleats", 5, 1.5f, 0.8f, 0.6f);
    // A ratio of 149.9 is noted and 150 is not. One loaded case below the limit is enough, as 300
    // with 149 shows, while the last row has two ratios of 100 and no load, and must stay silent.
    const struct {
        float pressure, pressureRatio, suction, suctionRatio;
        bool noted;
    } cases[] = {
        {0.8f, 149.9f, 0, 0, true}, {0.8f, 150, 0, 0, false},     {0.8f, 200, 0, 0, false},
        {0, 0, 0.6f, 120, true},    {0.8f, 300, 0.6f, 149, true}, {0, 100, 0, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.pressure << "/" << c.pressureRatio << " " << c.suction << "/" << c.suctionRatio);
        // Each case writes all four values, so nothing is carried over from the one before. There
        // is no new design, hence the ratios stay as written.
        RailInpValues& v = design().RailInp();
        v.WindPressure = c.pressure;
        v.SpanOverDeflectionPressure = c.pressureRatio;
        v.WindSuction = c.suction;
        v.SpanOverDeflectionSuction = c.suctionRatio;
        output(QStringLiteral("repfrmRailInp"));
        EXPECT_EQ(sentValue(QStringLiteral("DeflectionMessage")),
                  c.noted ? QStringLiteral("Deflection of section exceeds normal limits") : "(not sent)");
        // Sending and tracing must agree: a note left out leaves no trace line either.
        EXPECT_EQ(m_trace.contains("Before PopulateBookMark: DeflectionMessage"), c.noted);
    }
}

// Overloaded end bolts under either wind case: three lines, the capacity in
// three decimals, each traced; without them none is sent or traced.
TEST_F(WordSpanReportsTest, ASideRailsOverloadedBoltsSendThreeWarningLines) {
    // The first two rows overload one wind case each, so either alone must bring the warnings. The
    // double span shows a lower capacity, 43.168, which is 0.8 of 53.960.
    const struct {
        float pressure, suction;
        const char* type;
        QString capacity;
    } cases[] = {{30, 0.5f, "Single span on cleats", "53.960"},
                 {0.5f, 30, "Single span on cleats", "53.960"},
                 {25, 0, "Double span on cleats", "43.168"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressure << "/" << c.suction << " " << c.type);
        designRail(c.type, 2, 1, c.pressure, c.suction);
        ASSERT_TRUE(design().RailInp_BoltsFailedP() || design().RailInp_BoltsFailedS());
        const QByteArray doc = output(QStringLiteral("repfrmRailInp"));
        // The rail has three warning lines where the floor beam has four. They too follow the
        // first eleven values and come before the section.
        EXPECT_EQ(bodyNames().mid(11, 4),
                  (QStringList{"SectionWarning1", "SectionWarning2", "SectionWarning3", "SelectedSection"}));
        EXPECT_EQ(sentValue(QStringLiteral("SectionWarning2")),
                  "The maximum bolt capacity is " + c.capacity + " kN");
        EXPECT_EQ(sentValue(QStringLiteral("SectionWarning3")), "Section H200075200 would be satisfactory");
        EXPECT_TRUE(m_trace.contains("Before PopulateBookMark: SectionWarning3"));
        expectDocumentHolds(doc);
    }
    // A lightly loaded rail run after the overloaded ones, so a warning kept from an earlier
    // report would show here as well.
    designRail("Single span on cleats", 2, 1, 0.5f, 0.5f);
    output(QStringLiteral("repfrmRailInp"));
    EXPECT_EQ(sentValue(QStringLiteral("SectionWarning1")), "(not sent)");
    EXPECT_TRUE(m_trace.filter(QStringLiteral("SectionWarning")).isEmpty());
}

// A failure part way (here the Word output itself) ends the report there: the
// last trace line shows how far it got.
TEST_F(WordSpanReportsTest, ASideRailStoppedPartWayLeavesItsLastStepInTheTrace) {
    designRail("Single span on cleats", 5, 1.5f, 0.8f, 0.6f);
    // Takes the place of the usual recording output. It drops each value until SelectedSection
    // comes and then throws, as an output that fails in the middle of a document would.
    struct Failing : RecordingWordOutput {
        void PopulateBookMark(const QString& bookmark, const QString&, int, bool&) override {
            if (bookmark == QLatin1String("SelectedSection")) throw std::runtime_error("no room left");
        }
    } failing;
    // Built directly rather than through output(), so that the report writes to the failing output
    // and its trace goes to a list of this test's own.
    clsWordReports reports(failing, {});
    QStringList trace;
    reports.setTrace([&trace](const QString& line) { trace << line; });
    QVariant extra;
    // The exception has to come out of ExecuteReport() unchanged in type; a report that swallowed
    // it would look finished.
    EXPECT_THROW(reports.ExecuteReport(QStringLiteral("repfrmRailInp"), extra), std::runtime_error);
    // Each trace line is written before its value is sent, so the last one names the value that
    // failed and not the one before it.
    EXPECT_EQ(trace.last(), "Before PopulateBookMark: SelectedSection");
}

} // namespace

} // namespace designreports
