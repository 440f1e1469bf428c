#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignTrace.h"
#include "design/engine/MemberFormulas.h"
#include "DesignFixture.h"
#include "platform/vb/VbNumbers.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
// A rail section: Zc (cm3) sets its moment capacity (py 390, D 200, t 1.96, Pv 37.65 kN).
FixtureSection rail(const char* reference, float mass, float Zc = 44, const char* use = "MSC") {
    FixtureSection s = fixtureSection(reference, use, mass);
    s.Zc = Zc;
    return s;
}

class Lines : public DesignTrace {
public:
    void Output(const QString& line) override { lines << line; }
    QStringList lines;
};

struct Wall {
    QTemporaryDir dir;
    MemorySettings settings;
    Lines trace;
    std::unique_ptr<clsSVDesign> design;
    explicit Wall(const QList<FixtureSection>& sections) {
        writeTable(dir.path(), "Chanprem", sections);
        design = std::make_unique<clsSVDesign>(dir.path(), &settings, &trace);
    }
    RailInpValues& in() { return design->RailInp(); }
    void loads(const char* type, float L, float s, float p, float q, float PLF = 1, float SLF = 1) {
        in().TypeOfUse = QLatin1String(type);
        in().Span = L;
        in().Centres = s;
        in().WindPressure = p;
        in().WindSuction = q;
        in().PLF = PLF;
        in().SLF = SLF;
    }
};

const QString CrLf = QStringLiteral("\r\n");

QString aligned(double v) {
    return vb::Format(v, "####0.000").rightJustified(9, u' ');
}
} // namespace

TEST(RailInp, RestraintSwitchesAboveSixPointOneMetres) {
    const struct {
        float L;
        bool quistor;
        const char* message;
        double Lr, C;
    } cases[] = {{6.1f, false, "restraint strut at mid span", 3050, 1.75},
                 {6.1f, true, "restraint strut at mid span", 3050, 1.75},
                 {6.2f, false, "restraint strut at third points", 6200.0 / 3, 1.0},
                 {6.2f, true, "restraint-Consult Orlesk Technical", 6200.0 / 3, 1.0}};
    for (const auto& c : cases) {
        Wall w({rail("H200075200", 6)});
        w.design->setQuistor(c.quistor);
        w.design->setDosDiagnostics(true);
        w.loads("Single span between columns", c.L, 1, 0, 0.2f);
        w.design->RailInp_Select();
        ASSERT_TRUE(w.in().SectionSelected) << c.L;
        EXPECT_EQ(w.in().SectionMessage, c.message);
        // The suction check's buckling moment over the restraint spacing, in the trace.
        const float Mbx = float(
            MemberFormulas::BucklingMoment(w.design->CurrentSection(), float(c.Lr / 1000) * 1000.0, c.C) /
            1e6);
        ASSERT_GE(w.trace.lines.size(), 4);
        EXPECT_EQ(w.trace.lines[0], "suction");
        EXPECT_EQ(w.trace.lines[3].mid(36, 9), aligned(Mbx)) << c.L;
    }
}

TEST(RailInp, BoltsCapTheReaction) {
    const struct {
        const char* type;
        float p, q;
        float T;
        const char* tText;
    } cases[] = {{"Single span on cleats", 30, 0, 53.96f, "53.96"},
                 {"Single span on cleats", 26.98f, 0, 0, nullptr}, // Wf 53.96: R = 26.98 exactly
                 {"Double span on cleats", 25, 0, 43.168f, "43.17"},
                 {"Double span on cleats", 21.5f, 0, 0, nullptr}}; // 2 R = 53.75
    for (const auto& c : cases) {
        Wall w({rail("H200075200", 6)});
        w.loads(c.type, 2, 1, c.p, c.q);
        w.design->RailInp_Select();
        const RailInpValues& v = w.in();
        ASSERT_TRUE(v.SectionSelected) << c.type << c.p;
        EXPECT_EQ(w.design->RailInp_BoltsFailedP(), c.T > 0) << c.p;
        EXPECT_FALSE(w.design->RailInp_BoltsFailedS());
        if (c.T == 0) {
            EXPECT_EQ(v.Warning_LoadingExceedsJointCapacity, QString());
            continue;
        }
        EXPECT_FLOAT_EQ(v.MaximumBoltCapacity, c.T);
        EXPECT_FLOAT_EQ(v.UltimateLoadAppliedPressure, c.T / 2);
        EXPECT_EQ(v.Warning_LoadingExceedsJointCapacity,
                  "Input loading exceeds joint capacity" + CrLf + "Maximum bolt capacity is " +
                      QLatin1String(c.tText) + " kN." + CrLf +
                      "Section H200075200 would be satisfactory for a" + CrLf + "for a maximum load of " +
                      QLatin1String(c.tText) + " kN.");
        w.design->RailInp_ConnectionDesign();
        EXPECT_FLOAT_EQ(w.design->Conninms_S().UltimateEndReactionWindPressure, 26.98f);
    }
}

TEST(RailInp, OneLoadCaseAloneOrCapped) {
    Wall w({rail("H200075200", 6)});
    w.loads("Single span on cleats", 2, 1, 0, 0.5f, 1.4f, 1.4f);
    w.design->RailInp_Select();
    const RailInpValues& v = w.in();
    ASSERT_TRUE(v.SectionSelected);
    EXPECT_EQ(v.RatioPressure, 0);
    EXPECT_EQ(v.UltimateLoadAppliedPressure, 0);
    EXPECT_EQ(v.DeflectionPressure, 0);
    EXPECT_FLOAT_EQ(v.LoadFactoredSuction, 0.7f);
    EXPECT_FLOAT_EQ(v.UltimateLoadAppliedSuction, 0.7f);
    EXPECT_GT(v.RatioSuction, 0);
    EXPECT_EQ(v.Warning, QString());

    // Pressure capped, suction not: the suction results read 0.
    w.loads("Single span on cleats", 2, 1, 30, 0.5f);
    w.design->RailInp_Select();
    ASSERT_TRUE(v.SectionSelected);
    EXPECT_TRUE(w.design->RailInp_BoltsFailedP());
    for (float x : {v.UltimateLoadAppliedSuction, v.UltimateLoadCapacitySuction, v.RatioSuction,
                    v.DeflectionSuction, v.SpanOverDeflectionSuction})
        EXPECT_EQ(x, 0);
    w.design->RailInp_ConnectionDesign();
    EXPECT_FLOAT_EQ(w.design->Conninms_S().UltimateEndReactionWindSuction, 0.5f);
}

TEST(RailInp, AStressFailureUnderPressureFailsTheSection) {
    Wall w({rail("H150066200", 4, 5), rail("H200075200", 6)});
    w.loads("Single span on cleats", 4, 1, 2, 0.1f); // M 4 kNm against Mcx 1.95 on the first
    w.design->RailInp_Select();
    ASSERT_TRUE(w.in().SectionSelected);
    EXPECT_EQ(w.in().SectionReference, "H200075200");
    EXPECT_EQ(w.design->RailInp_State().list.failure(0).reference, "H150066200");
    EXPECT_EQ(w.design->RailInp_State().list.failure(0).comment, "fails");
}

TEST(RailInp, DeflectionMustExceedTheLimit) {
    Wall w({rail("H200075200", 6)});
    w.loads("Single span on cleats", 4, 1, 1, 0);
    w.design->RailInp_Select();
    ASSERT_TRUE(w.in().SectionSelected);
    const float ratio = w.in().SpanOverDeflectionPressure;
    EXPECT_LT(ratio, 150.f + 1e9f);
    w.in().DeflectionLimit = ratio;
    w.design->RailInp_Select();
    EXPECT_FALSE(w.in().SectionSelected);
    EXPECT_EQ(w.in().Error_NoSectionFound,
              "No section has been found which satisfies all selection criteria" + CrLf + CrLf +
                  "Max section available is H200075200. This section" + CrLf + "   " + "    " + CrLf +
                  "   provides deflection limit under wind pressure of span/" + vb::Str(ratio) + CrLf +
                  "   provides deflection limit under wind suction  of span/ 0" + CrLf + CrLf + "    ");
    w.in().DeflectionLimit = std::nextafter(ratio, 0.0f);
    w.design->RailInp_Select();
    EXPECT_TRUE(w.in().SectionSelected);
}

TEST(RailInp, NoSectionAndFlangeTexts) {
    Wall w({rail("H150066200", 4, 1), rail("H200075200", 6, 1)});
    w.loads("Single span on cleats", 4, 1, 2, 0);
    w.design->RailInp_Select();
    const float ratio = w.design->RailInp_State().list.failure(1).values[0];
    EXPECT_EQ(w.in().Error_NoSectionFound,
              "No section has been found which satisfies all selection criteria" + CrLf + CrLf +
                  "Max section available is H200075200. This section" + CrLf + "   fails stress" + CrLf +
                  "   provides deflection limit under wind pressure of span/" + vb::Str(ratio) + CrLf +
                  "   provides deflection limit under wind suction  of span/ 0" + CrLf + CrLf + "    ");
    w.in().FlangeWidthRestriction = "90 flange only";
    w.design->RailInp_Select();
    EXPECT_EQ(w.in().Error_FlangeRestrictionInconsistent, "Designated flange restriction is inconsistent" +
                                                              CrLf +
                                                              "    with the chosen channel section range.");
    EXPECT_EQ(w.in().Error_NoSectionFound, QString());
}

TEST(RailInp, SelectAnotherAfterFourFailures) {
    Wall w({rail("H100066100", 1, 1), rail("H110066100", 2, 1), rail("H120066100", 3, 1),
            rail("H130066100", 4, 1), rail("H200075200", 5), rail("H210075200", 6, 1),
            rail("H220075200", 7, 60, "M C"), rail("H250090250", 8, 80)});
    w.loads("Single span on cleats", 4, 1, 1, 0.5f);
    w.design->RailInp_Select();
    ASSERT_TRUE(w.in().SectionSelected);
    clsSVDesign& d = *w.design;
    d.setSelectAnother_Type("S");
    EXPECT_EQ(d.SelectAnother_Count(), 3);
    EXPECT_EQ(d.SelectAnother_SectionReference(1), "H120066100");
    EXPECT_EQ(d.SelectAnother_SectionReference(2), "H130066100");
    EXPECT_EQ(d.SelectAnother_SectionReference(3), "H200075200");
    EXPECT_EQ(d.SelectedSection_Index(), 3);
    d.RailInp_SelectAnother();
    ASSERT_EQ(d.SelectAnother_Count(), 4);
    EXPECT_EQ(d.SelectAnother_SectionReference(4), "H250090250");
    EXPECT_EQ(d.SelectAnother_SectionComments(4), "passes everything");
    EXPECT_EQ(d.SelectAnother_Icon(1), 2);
    EXPECT_EQ(d.RailInp_SelectAnother_SectionSpanOverDeflectionPressure(3),
              w.in().SpanOverDeflectionPressure);
    d.setCurrentSection_Index(4);
    EXPECT_EQ(w.in().SectionReference, "H250090250");
    EXPECT_EQ(d.CurrentSection_Index(), 4);
    d.RailInp_ConnectionDesign();
    EXPECT_EQ(d.Conninms_S().SectionReference, "H250090250");
}

// A lighter section whose moment capacity is no number passed the stress check
// (M / NaN > 1 is false) and was chosen, its results shown as "nan".
TEST(RailInp, ASectionWithAPropertyThatIsNoNumberIsNeverChosen) {
    Wall w({rail("H150066200", 4, std::numeric_limits<float>::quiet_NaN()), rail("H200075200", 6)});
    w.loads("Single span on cleats", 4, 1, 1, 0.5f);
    w.design->RailInp_Select();
    EXPECT_FALSE(w.in().SectionSelected);
    EXPECT_NE(w.in().SectionReference, "H150066200");
    EXPECT_TRUE(w.in().Error_FlangeRestrictionInconsistent.contains(
        "is damaged: its record 1 holds a section property that is not a number."))
        << w.in().Error_FlangeRestrictionInconsistent.toStdString();
    EXPECT_TRUE(w.in().Error_FlangeRestrictionInconsistent.contains("reinstall the program to restore it."));
}
