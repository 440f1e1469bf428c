/*
 * Checks the choice of a column section by clsSVDesign against small section tables written for
 * each test. A test builds a Column over its own table, fills the input values, calls
 * ColmInp_Select() and reads the results from the same ColmInpValues object, which holds inputs
 * and outputs together. The top and base connection values and the list of alternative sections
 * are derived from the last selection, so they are asked for after it. Units are mixed: heights
 * are in metres, eccentricities in millimetres and loads in kN.
 */
#include "design/engine/clsSVDesign.h"
#include "DesignFixture.h"
#include "platform/vb/VbNumbers.h"

#include <gtest/gtest.h>

namespace {
const QString CrLf = QStringLiteral("\r\n");

// ry = 10 mm exactly: area 4 cm2, Iy 4 cm4.
FixtureSection slender(const char* reference, float mass) {
    // With ry at 10 mm the slenderness is the height in metres times 100: 1.8 m gives 1.8 * 1000 /
    // 10 = 180. Tests can thus place a column exactly on a limit.
    FixtureSection s = fixtureSection(reference, "MSC", mass);
    s.area = 4;
    s.Iy = 4;
    return s;
}

// The members are destroyed in reverse order, so the design goes before the temporary folder its
// table lies in. Keep dir declared first.
struct Column {
    QTemporaryDir dir;
    std::unique_ptr<clsSVDesign> design;
    explicit Column(const QList<FixtureSection>& sections) {
        // The table has to be on disk before the design is built over the folder.
        writeTable(dir.path(), "Chanprem", sections);
        design = std::make_unique<clsSVDesign>(dir.path());
    }
    ColmInpValues& in() { return design->ColmInp(); }
};

// Results are compared as rounded text, so the tolerance is half of the last decimal: 0.2436 and
// 0.2444 both give "0.244".
QString f3(float v) {
    return vb::Format(v, "#0.000");
}
} // namespace

TEST(ColmInp, OracleCases) {
    // In the second case the height ratio comes from the unrounded deflection: 3000 / 1.406 would
    // give 2133.7, not 2133.3. In the first case there is no deflection, and the ratio is reported
    // as 0 instead of dividing by zero. The top reaction of 1.680 agrees with 1.4 * 0.8 * 3 / 2,
    // the factored lateral load shared by two ends.
    const struct {
        const char* type;
        float load1, load2, ex, ey, udl1;
        const char *local, *buckling, *deflection1, *ratio1, *deflectionYY, *ratioYY, *top;
    } cases[] = {
        {"Compression - concentric", 20, 10, 5, 7, 0, "0.244", "0.551", "0.000", "0.0", "0.000", "0.0",
         "0.000"},
        {"Compression - eccentric", 12, 6, 10, 50, 0.8f, "0.424", "0.709", "1.406", "2133.3", "2.804",
         "1069.8", "1.680"},
    };
    for (const auto& c : cases) {
        // A new design for every case keeps results and eccentricities of the previous one from
        // leaking in.
        Column col({fixtureSection("H200075200", " SC", 6)});
        ColmInpValues& v = col.in();
        v.AxialLoadType = QLatin1String(c.type);
        v.Height = 3;
        v.Load1 = c.load1;
        v.Load2 = c.load2;
        v.ex = c.ex;
        v.ey = c.ey;
        v.UDL1 = c.udl1;
        col.design->ColmInp_Select();
        // Without a selected section the ratios below have no meaning, so the test stops here and
        // shows the reason given by the selection.
        ASSERT_TRUE(v.SectionSelected) << c.type << v.Error_NoSectionFound.toStdString();
        EXPECT_EQ(f3(v.LocalCapacityCheckRatio), c.local) << c.type;
        EXPECT_EQ(f3(v.OverallBucklingCheckRatio), c.buckling) << c.type;
        EXPECT_EQ(f3(v.DeflectionUDL1), c.deflection1) << c.type;
        EXPECT_EQ(vb::Format(v.HeightOverDeflectionUDL1, "#0.0"), c.ratio1) << c.type;
        EXPECT_EQ(f3(v.Deflectionyy), c.deflectionYY) << c.type;
        EXPECT_EQ(vb::Format(v.HeightOverDeflectionyy, "#0.0"), c.ratioYY) << c.type;
        EXPECT_EQ(v.SectionMessage, "Single channel");
        EXPECT_EQ(v.BoltMessage, QString());
        // The top connection takes its reaction and shape from the column just selected, so this
        // call must follow the selection.
        col.design->ColmInp_TopConnection();
        EXPECT_EQ(f3(col.design->ColmTop().MaximumUltimateHorizontalReaction), c.top);
        EXPECT_EQ(col.design->ColmTop().Shape, "Single");
    }
}

TEST(ColmInp, EccentricitiesFollowTheLoadType) {
    const struct {
        const char* type;
        const char* flange;
        float ex, ey;
    } cases[] = {
        {"Compression - concentric", "- flange", 0, 0},
        {"Compression - eccentric", "- flange", 5, 7},
        {"Compression, flange fixed", "- flange", 5, -100},
        {"Compression, flange fixed", "+ flange", 5, 100},
        {"Tension, flange fixed", "+ flange", 5, 100},
        {"Tension, web fixed, concentric", "+ flange", 0, 0},
        {"Tension, web fixed, eccentric", "+ flange", 5, 7},
    };
    for (const auto& c : cases) {
        Column col({fixtureSection("H200075200", "  C", 6)});
        ColmInpValues& v = col.in();
        v.AxialLoadType = QLatin1String(c.type);
        v.WhichFlangeFixed = QLatin1String(c.flange);
        v.Height = 2;
        v.Load1 = 5;
        v.ex = 5;
        v.ey = 7;
        col.design->ColmInp_Select();
        ASSERT_TRUE(v.SectionSelected) << c.type;
        EXPECT_EQ(v.ex, c.ex) << c.type;
        EXPECT_EQ(v.ey, c.ey) << c.type;
        // A member in tension does not buckle, so its buckling ratio stays at 0.
        if (QByteArray(c.type).startsWith("Tension")) {
            EXPECT_EQ(v.OverallBucklingCheckRatio, 0) << c.type;
        }
    }
}

TEST(ColmInp, SlendernessAtTheLimitPasses) {
    // The limit itself still passes: 1.8 m gives 180 and is accepted, 1.8001 m gives 180.01 and is
    // refused.
    const struct {
        const char* limit;
        float H;
        bool passes;
    } cases[] = {{"180", 1.8f, true},
                 {"180", 1.8001f, false},
                 {"250", 2.5f, true},
                 {"350", 3.5f, true},
                 {"350", 3.51f, false}};
    for (const auto& c : cases) {
        // Both sections have the same ry, so moving on to the larger one cannot rescue a column
        // that is too slender. On failure the message quotes the last one, H175066200.
        Column col({slender("H150066200", 2), slender("H175066200", 3)});
        ColmInpValues& v = col.in();
        v.Slenderness = QLatin1String(c.limit);
        v.Height = c.H;
        // The load is kept tiny so that slenderness alone decides the outcome.
        v.Load1 = 0.1f;
        col.design->ColmInp_Select();
        EXPECT_EQ(v.SectionSelected, c.passes) << c.limit << " " << c.H;
        if (c.passes) continue;
        EXPECT_EQ(v.Error_NoSectionFound, QString());
        // vb::Str puts a space in front of a number that is not negative, so the expected text has
        // two spaces before each figure.
        EXPECT_EQ(v.Error_FailsSlenderness,
                  "No section has been found which satisfies the slenderness ratio of " +
                      vb::Str(QByteArray(c.limit).toFloat()) + CrLf + CrLf +
                      "Max section available is H175066200. This section" + CrLf +
                      "   provides a max. slenderness of " + vb::Str(float(double(c.H) * 1000 / 10)));
        // Both entered the failure store with no deflections of their own.
        col.design->setSelectAnother_Type("C");
        EXPECT_EQ(col.design->ColmInp_State().list.failure(1).comment, "fails slenderness");
        EXPECT_EQ(col.design->ColmInp_State().list.failure(1).values[0], 0);
    }
}

TEST(ColmInp, CompoundColumnReferenceWeightAndBolts) {
    Column col({fixtureSection("H200075200", "  C", 6)});
    ColmInpValues& v = col.in();
    // The table holds only the single channel. The compound section is worked out from it: the
    // width in the reference doubles from 075 to 150 and the weight from 6 to 12.
    v.Shape = "Compound";
    v.Height = 3;
    v.Load1 = 20;
    col.design->ColmInp_Select();
    ASSERT_TRUE(v.SectionSelected);
    EXPECT_EQ(v.SectionReference, "H200150200");
    EXPECT_EQ(v.SectionMessage, "Compound channel");
    EXPECT_FLOAT_EQ(v.SectionWeight, 12);
    // H ry1 / (2 ry) against H / 3.
    const SectionRecord& s = col.design->CurrentSection();
    // With H = 3 the second limit, H / 3, is 1.0, which is the constant in the call; the smaller
    // of the two spacings is quoted.
    const double spacing = std::min(3.0 * s.ry1 / (2.0 * s.ry), 1.0);
    EXPECT_EQ(v.BoltMessage, "Compound bolt longitudinal centres should not exceed " +
                                 vb::Format(float(spacing), "#0.000") + " metres");
    col.design->setSelectAnother_Type("C");
    EXPECT_EQ(col.design->SelectAnother_SectionReference(1), "H200150200");
    // The base connection is filled from the selected compound column, so its reference and
    // doubled weight carry over.
    col.design->ColmInp_BaseConnection();
    const ConninpcValues& base = col.design->Conninpc();
    EXPECT_EQ(base.Shape, "Compound");
    EXPECT_EQ(base.SectionReference, "H200150200");
    EXPECT_EQ(base.AxialLoadType, "Compression");
    // Concentric, no lateral load: no shear, the factored load with 1.4 times the self weight.
    EXPECT_FLOAT_EQ(base.UltimateAxialLoad, float(1.4 * 20 + 3 * 12 * 9.81 / 1000 * 1.4));
    EXPECT_EQ(base.UltimateMaximumBaseShearParallelToWeb, 0);
    EXPECT_EQ(base.UltimateBaseShearTransverseToWeb, 0);

    v.Load1 = 5000; // fails
    col.design->ColmInp_Select();
    EXPECT_FALSE(v.SectionSelected);
    // With no section chosen there is no spacing to quote, so the message loses its number but
    // keeps its wording. The failure text names the single channel as it stands in the table, not
    // the compound reference.
    EXPECT_EQ(v.BoltMessage, "Compound bolt longitudinal centres should not exceed metres");
    EXPECT_TRUE(v.Error_NoSectionFound.startsWith(
        "No section has been found which satisfies all selection criteria" + CrLf + CrLf +
        "Max section available is H200075200. This section" + CrLf + "   produces a max ratio of "));
    EXPECT_TRUE(v.Error_NoSectionFound.endsWith(CrLf + "   provides a deflection limit of height/ 0"));
}

TEST(ColmInp, ScanSkipsOtherUsesAndListsFailures) {
    // The third letter of the use code marks a section for columns, so H120066100 and H260090250,
    // both "MS ", are passed over. At 3 m the slender sections reach 3 * 1000 / 10 = 300 and fail,
    // which leaves H200075200 as the first that passes.
    Column col({slender("H100066100", 1), slender("H110066100", 2), fixtureSection("H120066100", "MS ", 3),
                slender("H130066100", 4), fixtureSection("H200075200", "  C", 6),
                fixtureSection("H250090250", "  C", 9), fixtureSection("H260090250", "MS ", 9.5f)});
    ColmInpValues& v = col.in();
    v.Height = 3;
    v.Load1 = 20;
    col.design->ColmInp_Select();
    ASSERT_TRUE(v.SectionSelected);
    clsSVDesign& d = *col.design;
    d.setSelectAnother_Type("C");
    // Four column sections were tested but three are listed: the two latest failures and the
    // chosen section. The earliest failure, H100066100, has dropped out.
    EXPECT_EQ(d.SelectAnother_Count(), 3);
    EXPECT_EQ(d.SelectAnother_SectionReference(1),
              "H110066100"); // the second and third column sections tested
    EXPECT_EQ(d.SelectAnother_SectionReference(2), "H130066100");
    EXPECT_EQ(d.SelectAnother_Icon(2), 2);
    EXPECT_EQ(d.SelectAnother_SectionComments(2), "fails slenderness");
    EXPECT_EQ(d.SelectAnother_SectionReference(3), "H200075200");
    // Asking for another section continues the scan beyond the chosen one and appends the next
    // column section that passes.
    d.ColmInp_SelectAnother();
    ASSERT_EQ(d.SelectAnother_Count(), 4);
    EXPECT_EQ(d.SelectAnother_SectionReference(4), "H250090250");
    // Making an entry current also updates the input values, with no new selection needed.
    d.setCurrentSection_Index(4);
    EXPECT_EQ(v.SectionReference, "H250090250");

    // The restriction is matched against the flange width in the reference, 075 or 090, so 75
    // leaves H200075200 as the only column section.
    v.FlangeRestriction = "75 flange only";
    d.ColmInp_Select();
    EXPECT_EQ(v.SectionReference, "H200075200");
    v.FlangeRestriction = "90 flange only";
    d.ColmInp_Select();
    // H260090250 is record 7 and bounds the scan although it is not for columns; the choice still
    // falls on H250090250, record 6.
    EXPECT_EQ(d.ColmInp_State().scanLimit, 7); // the last 090 record, whatever its use
    EXPECT_EQ(v.SectionReference, "H250090250");
}

TEST(ColmInp, NoColumnSectionInTheRangeIsReported) {
    // The only 75 flange is not for columns and the only column section has a 90 flange, so
    // nothing is left to test. That gives a message of its own, with no largest section quoted.
    Column col({fixtureSection("H200075200", "MS ", 6), fixtureSection("H250090250", "MSC", 9)});
    ColmInpValues& v = col.in();
    v.Height = 3;
    v.Load1 = 20;
    v.FlangeRestriction = "75 flange only";
    col.design->ColmInp_Select();
    EXPECT_FALSE(v.SectionSelected);
    EXPECT_EQ(v.Error_NoSectionFound, "Designated flange restriction is inconsistent" + CrLf +
                                          "    with the chosen channel section range.");
    EXPECT_EQ(v.SectionReference, QString());
}

// The y-y term of the buckling check is amplified by 1 / (1 - F / Pey); a load at or
// beyond the Euler load about y-y leaves no finite ratio, and the largest section's
// ratio quoted on failure must grow with the load, never fall back below one.
TEST(ColmInp, BucklingRatioGrowsWithTheLoadPastTheEulerLoad) {
    Column col({fixtureSection("H200075200", "  C", 6)});
    ColmInpValues& v = col.in();
    // This reference is bound before any selection has run. Its values are read only after
    // maxRatio() has made the section current.
    const SectionRecord& s = col.design->CurrentSection();
    const auto maxRatio = [&](float load) {
        v.AxialLoadType = "Compression, flange fixed";
        v.Height = 3;
        v.Load1 = load;
        col.design->ColmInp_Select();
        EXPECT_FALSE(v.SectionSelected) << load;
        const QString lead = "   produces a max ratio of ";
        // The message splits into five lines: the failure, an empty line, the section, the ratio
        // and the deflection limit, so the ratio stands at index 3. If its wording changes, an
        // empty string comes back, which reads as 0 and fails the comparison below.
        const QStringList lines = v.Error_NoSectionFound.split(CrLf);
        EXPECT_EQ(lines.size(), 5) << v.Error_NoSectionFound.toStdString();
        return lines.value(3).startsWith(lead) ? lines.value(3).mid(lead.size()) : QString();
    };
    // The amplifier climbs steeply near the limit: F / Pey of 0.5 doubles the y-y term, 0.9 makes
    // it ten times as large, and 1.2 would turn it to -5.
    double last = 0;
    for (float load : {40.f, 60.f, 80.f}) {
        const double ratio = maxRatio(load).toDouble();
        const double Pey = 3.1415926 * 3.1415926 * 205000 * s.Iy / (3000.0 * 3000.0) / 1000; // kN
        // Confirms that the load is still below the Euler load, where a finite ratio is due. The
        // largest gives 1.4 * 80 + 1 = 113 kN; the extra 1 more than covers the factored self
        // weight of about 0.25 kN.
        ASSERT_LT(1.4 * load + 1, Pey);
        EXPECT_GT(ratio, last) << load;
        last = ratio;
    }
    // Beyond the Euler load the amplifier turns negative; the section buckles.
    for (float load : {100.f, 150.f, 400.f})
        EXPECT_EQ(maxRatio(load), " Inf") << load;
}
