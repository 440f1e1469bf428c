#include "design/engine/BeamEndDesign.h"
#include "design/engine/clsSVDesign.h"
#include "DesignFixture.h"
#include "platform/vb/VbNumbers.h"

#include <gtest/gtest.h>
#include <QMap>
#include <QRegularExpression>

namespace {
const QString CrLf = QStringLiteral("\r\n");

struct BeamEnd {
    QTemporaryDir dir;
    std::unique_ptr<clsSVDesign> design;
    BeamEnd() {
        FixtureSection deep = fixtureSection("H175075200", "MSC", 5.5f);
        deep.D = 175;
        writeTable(dir.path(), "Chanprem", {deep, fixtureSection("H200075200", "MSC", 6)});
        design = std::make_unique<clsSVDesign>(dir.path());
        design->setConninms_DesignType("M");
        in().SectionReference = "H200075200";
        in().UltimateEndReactionWindPressure = 10;
    }
    ConninmsStore& in() { return design->Conninms(); }
    const ConninmsResults& out() { return design->Conninms_Results(); }
    void select() { design->Conninms_Select(); }
};
} // namespace

TEST(ConninmsSelect, NotchDepthsAreZeroOrWithinTheGaugeAndTheLimit) {
    const struct {
        const char* diameter;
        float top, bottom;
        const char* error; // the top or bottom left text, or nullptr
    } cases[] = {
        {"12", 0, 0, nullptr},           {"12", 7.0f, 0, nullptr}, // the stored gauge 2.0 + 5
        {"12", 6.9f, 0, "top 32"},       {"12", 32, 0, nullptr},           {"12", 32.1f, 0, "top 32"},
        {"12 or 16", 26, 0, nullptr},    {"12 or 16", 26.1f, 0, "top 26"}, {"16", 0, 226, nullptr},
        {"16", 0, 226.1f, "bottom 226"}, {"12", 0, 232, nullptr},          {"12", 0, 232.1f, "bottom 232"},
        {"16 ", 26.1f, 0, "top 26"}, // trailing blanks do not count
    };
    for (const auto& c : cases) {
        BeamEnd b;
        b.in().BoltDiameterLeft = QLatin1String(c.diameter);
        b.in().TopNotchDepthLeft = c.top;
        b.in().BottomNotchDepthLeft = c.bottom;
        b.in().ConnectionTypeLeft = "Single cleat";
        b.in().NotchLengthLeft = 10;
        b.select();
        const ConninmsResults& o = b.out();
        if (!c.error) {
            EXPECT_EQ(o.Error_TopNotchDepthLeft + o.Error_BottomNotchDepthLeft, QString())
                << c.diameter << c.top;
            continue;
        }
        EXPECT_FALSE(o.SectionSelected);
        const QByteArray e(c.error);
        const QString top = o.Error_TopNotchDepthLeft, bottom = o.Error_BottomNotchDepthLeft;
        if (e.startsWith("top")) {
            EXPECT_EQ(top, "Top notch depth must be 0 or between " + CrLf + "(5 + section gauge) and " +
                               QString::fromLatin1(e.mid(4)) + "mm inclusive");
        } else {
            EXPECT_EQ(bottom, "Bottom notch depth must be 0 or between " + CrLf + "(5 + section gauge) and " +
                                  QString::fromLatin1(e.mid(7)) + "mm inclusive");
        }
    }
}

TEST(ConninmsSelect, OnlyTheFirstFailingNotchIsReported) {
    BeamEnd b;
    b.in().ConnectionTypeRight = "Crimpend";
    b.in().TopNotchDepthRight = 40;
    b.in().BottomNotchDepthLeft = 300;
    b.select();
    EXPECT_FALSE(b.out().Error_TopNotchDepthRight.isEmpty());
    EXPECT_EQ(b.out().Error_BottomNotchDepthLeft, QString());
    b.in().ConnectionTypeRight = "As left hand"; // one end: the right end is not looked at
    b.select();
    EXPECT_EQ(b.out().Error_TopNotchDepthRight, QString());
    EXPECT_FALSE(b.out().Error_BottomNotchDepthLeft.isEmpty());
}

TEST(ConninmsSelect, BoltsMustFitTheSection) {
    const struct {
        const char* reference;
        const char* type;
        const char* bolts;
        float bottom, length;
        QString ConninmsResults::*error;
        const char* text;
    } cases[] = {
        {"H200075200", "Crimpend", "6", 0, 0, &ConninmsResults::Error_TooManyBoltsLeft,
         "Too many bolts for section depth"},
        {"H200075200", "Crimpend", "4", 20, 0, &ConninmsResults::Error_BoltCombinationLeft,
         "Combination of number of bolts and bottom notch won't fit."},
        {"H175075200", "Double cleats", "3", 0, 0, &ConninmsResults::Error_DoubleAngleCleatLeft,
         "The double angle cleat on the flange side of the web won't fit.\r\n Check number of bolts and "
         "bottom notch."},
        // A bottom notch 70 mm long lets double cleats pass the flange side; 69 does not.
        {"H175075200", "Double cleats", "3", 7, 70, nullptr, nullptr},
        {"H175075200", "Double cleats", "3", 7, 69, &ConninmsResults::Error_DoubleAngleCleatLeft,
         "The double angle cleat on the flange side of the web won't fit.\r\n Check number of bolts and "
         "bottom notch."},
        // A cleat end with a notch 20 mm long ignores its bottom notch in the depth rule.
        {"H200075200", "Single cleat", "3", 40, 20, nullptr, nullptr},
        {"H200075200", "Single cleat", "4", 40, 21, &ConninmsResults::Error_BoltCombinationLeft,
         "Combination of number of bolts and bottom notch won't fit."},
    };
    for (const auto& c : cases) {
        BeamEnd b;
        b.in().SectionReference = QLatin1String(c.reference);
        b.in().ConnectionTypeLeft = QLatin1String(c.type);
        b.in().NumberOfWebBoltsLeft = QLatin1String(c.bolts);
        b.in().BottomNotchDepthLeft = c.bottom;
        b.in().NotchLengthLeft = c.length;
        b.select();
        if (!c.error) {
            EXPECT_TRUE(b.out().SectionSelected)
                << c.type << c.length << b.out().Error_ConnectionFailed.toStdString();
            continue;
        }
        EXPECT_FALSE(b.out().SectionSelected);
        EXPECT_EQ(b.out().*c.error, QLatin1String(c.text)) << c.type << c.bolts;
    }
}

TEST(ConninmsSelect, TheSearchAddsBoltsFirst) {
    BeamEnd b;
    b.in().UltimateEndReactionWindPressure = 30;
    b.select();
    const ConninmsResults& o = b.out();
    ASSERT_TRUE(o.SectionSelected) << o.Error_ConnectionFailed.toStdString();
    EXPECT_EQ(o.CurrentNumberOfWebBoltsLeft, 3);
    EXPECT_EQ(o.CurrentBoltDiameterLeft, 12);
    EXPECT_EQ(o.CurrentBoltGradeLeft, 4.6f);
    EXPECT_EQ(o.CurrentCleatThicknessLeft, 0); // a Crimpend has no cleat
    // Governed by the formed end's shear: R / Vn with Vn = (1000 t / dp)^2 An,
    // dp = 200 - 2 x 7 = 186 mm, An = (186 - 3 x 14) x 1.96 mm2 (the web's average
    // shear gives the same figure and, coming later, does not replace it).
    EXPECT_NEAR(o.ConnectionCapacityRatioPressureLeft, 0.9572303, 2e-7);
    EXPECT_EQ(o.ConnectionCapacityRatioSuctionLeft, 0); // "M": one load case
    EXPECT_EQ(o.ConnectionMessageLeft, "Connection Satisfactory");
    EXPECT_EQ(o.ConnectionMessageRight, QString());

    // Two fixed bolts cannot carry it: the failure names the governing cell.
    b.in().NumberOfWebBoltsLeft = "2";
    b.select();
    EXPECT_FALSE(o.SectionSelected);
    EXPECT_EQ(o.CurrentNumberOfWebBoltsLeft, 3); // the last success stays
    const QString failed = o.Error_ConnectionFailed;
    EXPECT_TRUE(failed.startsWith("The connection has failed.  The critical connection " + CrLf +
                                  "capacity ratio = "));
    EXPECT_TRUE(failed.contains(" > 1.0" + CrLf + "The failure is due to " + CrLf +
                                BeamEndDesign::FailureModeText(1) + CrLf + CrLf +
                                "\t\tLeft Ratio\t\tRight Ratio" + CrLf + "         "));
    EXPECT_TRUE(failed.endsWith(QString(14, u' ') + " 0" + CrLf));
}

TEST(ConninmsSelect, SideRailTextsAndBothEnds) {
    BeamEnd b;
    b.design->setConninms_DesignType("S");
    ConninmsStore& in = b.in();
    in.SectionReference = "H200075200";
    in.UltimateEndReactionWindPressure = 30;
    in.UltimateEndReactionWindSuction = 5;
    in.ConnectionTypeLeft = "Crimpend";
    in.NumberOfWebBoltsLeft = "2";
    in.ConnectionTypeRight = "Single cleat";
    in.NumberOfWebBoltsRight = "3";
    b.select();
    const QString failed = b.out().Error_ConnectionFailed;
    ASSERT_FALSE(failed.isEmpty());
    EXPECT_TRUE(failed.contains("\t\tLeft Ratio\t\tRight Ratio" + CrLf + "Pressure\t\t"));
    EXPECT_TRUE(failed.contains(CrLf + "Suction\t\t"));
    EXPECT_FALSE(failed.endsWith(CrLf));

    // Notch depths that differ at the two ends give the warning; equal or one unnotched do not.
    const struct {
        float left, right;
        bool warning;
    } notches[] = {{20, 25, true}, {20, 20, false}, {0, 25, false}};
    for (const auto& n : notches) {
        in.NumberOfWebBoltsLeft = "Min";
        in.UltimateEndReactionWindPressure = 5;
        in.TopNotchDepthLeft = n.left;
        in.TopNotchDepthRight = n.right;
        in.NotchLengthLeft = in.NotchLengthRight = 50;
        b.select();
        ASSERT_TRUE(b.out().SectionSelected) << b.out().Error_ConnectionFailed.toStdString();
        EXPECT_EQ(b.out().ConnectionMessageRight, "Connection Satisfactory");
        EXPECT_EQ(b.out().ConnectionWarning.isEmpty(), !n.warning) << n.left << n.right;
        if (n.warning) {
            EXPECT_EQ(b.out().ConnectionWarning,
                      "Warning: Corresponding notch depths must be same each side for manufacture");
        }
    }
}

TEST(ConninmsSelect, OneEndedRunLeavesTheRightRatios) {
    BeamEnd b;
    ConninmsResults& o = b.design->Conninms_Results();
    o.ConnectionCapacityRatioPressureRight = 0.77f;
    b.select();
    ASSERT_TRUE(o.SectionSelected);
    EXPECT_EQ(o.ConnectionCapacityRatioPressureRight, 0.77f);
    EXPECT_EQ(o.ConnectionMessageRight, QString());
    EXPECT_EQ(o.ConnectionWarning, QString());
}

TEST(ConninmsSelect, AReferenceNotInTheTableIsSaid) {
    BeamEnd b;
    b.in().SectionReference = "H999075200";
    b.select();
    EXPECT_FALSE(b.out().SectionSelected);
    EXPECT_EQ(b.out().Error_ConnectionFailed, "The section H999075200 is not in the section table in use.");
}

TEST(ConninmsSelect, BearingAndFailureTexts) {
    const struct {
        double d, e, tb, ps, expected;
    } bearing[] = {
        {12, 36, 3, 390, 12 * 3 * 390 * ((0.3 * 3 - 0.45) * 2 + 2.1) / 1000}, // e/d = 3: the edge formula
        {12, 36.1, 3, 390, 12 * 3 * 390 * (0.45 * 3 + 1.65) / 1000},          // thin material at 3 mm
        {12, 36.1, 3.06, 390, 3 * 12 * 3.06 * 390 / 1000},
        {12, 30, 3.06, 390, 12 * 3.06 * 390 * (0.6 * 2.5 + 1.2) / 1000},
    };
    for (const auto& c : bearing)
        EXPECT_NEAR(BeamEndDesign::ThinBearingCapacity(c.d, c.e, c.tb, c.ps), c.expected, 1e-3)
            << c.e << c.tb;
    EXPECT_EQ(BeamEndDesign::FailureModeText(4), "Combined Bolt shear and Tension (supported member)");
    EXPECT_EQ(BeamEndDesign::FailureModeText(6).size(), 50);
    EXPECT_EQ(BeamEndDesign::FailureModeText(11), "Combined web bending and shear (supported member)  ");
}

namespace {
// One check block of the calculation trace: the end's configuration, the
// block's title and its values by label.
struct TraceBlock {
    int bolts = 0;
    float diameter = 0, grade = 0, cleat = 0;
    QString title;
    QMap<QString, double> values;
};

// A beam-end run on the 200 mm fixture section (t 1.96 mm, py 390) with the
// given left end, its trace cut into blocks.
struct TracedRun {
    ConninmsStore in;
    ConninmsResults out;
    QList<TraceBlock> blocks;

    TracedRun(const char* type, const char* connection, const char* bolts, const char* diameter,
              const char* grade, const char* cleat, float pressure, float suction = 0, float vertical = 0) {
        in.SectionReference = "H200075200";
        in.UltimateEndReactionWindPressure = pressure;
        in.UltimateEndReactionWindSuction = suction;
        in.UltimateEndReactionVertical = vertical;
        in.ConnectionTypeLeft = connection;
        in.NumberOfWebBoltsLeft = bolts;
        in.BoltDiameterLeft = diameter;
        in.BoltGradeLeft = grade;
        in.CleatThicknessLeft = cleat;
        in.ConnectionTypeRight = "As left hand";
        static const QRegularExpression header(QStringLiteral(
            "nbolts = +(\\d+) +bltdiam = +([\\d.]+) +blt grade = +([\\d.]+) +clt thk = +([\\d.]+)"));
        static const QRegularExpression value(QStringLiteral("([A-Za-z][A-Za-z -]*?) += +(-?[\\d.]+)"));
        BeamEndDesign design(in, QLatin1String(type), out, [this](const QString& line) {
            if (const auto h = header.match(line); h.hasMatch()) {
                blocks.append({h.captured(1).toInt(),
                               h.captured(2).toFloat(),
                               h.captured(3).toFloat(),
                               h.captured(4).toFloat(),
                               {},
                               {}});
            } else if (!blocks.isEmpty() && !line.contains(u'=') && !line.trimmed().isEmpty()) {
                blocks.last().title = line;
            } else if (!blocks.isEmpty()) {
                for (auto it = value.globalMatch(line); it.hasNext();) {
                    const auto m = it.next();
                    blocks.last().values.insert(m.captured(1).trimmed(), m.captured(2).toDouble());
                }
            }
        });
        design.run(SectionRecord::decode(fixtureSection("H200075200", "MSC", 6).bytes(), 1));
    }
    // The blocks of one check, in the order the run made them.
    QList<TraceBlock> of(const char* title) const {
        QList<TraceBlock> found;
        for (const TraceBlock& b : blocks)
            if (b.title == QLatin1String(title)) found << b;
        return found;
    }
};
} // namespace

// The ratios below are worked by hand from the bolt, bearing and shear rules
// (Fs, Fw in kN; capacities 13.49/31.69 kN shear and 16.44 kN tension for 12 mm
// bolts of grade 4.6/8.8, 25.12 kN for 16 mm of grade 4.6), to the trace's four
// decimals.

// Double cleats: with an odd number of bolts the middle bolt of the supporting
// side is checked too and here governs (Fb > Fa); with an even number only the
// top bolt counts, though the formula's Fb would be larger (four bolts' cleats
// do not fit the 200 mm section). R 30 kN, V 6 kN,
// h = (1.96 + 0.04 + 100) / 2 = 51 mm.
TEST(ConninmsHandCalculation, DoubleCleatsCheckTheMiddleBoltOnlyWithAnOddNumber) {
    const struct {
        const char* bolts;
        double Fs, r1, Fw, r2, r3, r4;
    } cases[] = {
        // n 2: Fa 9.5769 (Fb 9.5986 not used); Fw = hypot(15, 30)
        {"2", 9.5769, 0.7099, 33.5410, 1.2432, 0.0912, 1.3344},
        // n 3: Fa 6.4509, Fb = hypot(Fvm + Fx2, Fv2) = 6.6236 governs
        {"3", 6.6236, 0.4910, 18.0278, 0.6682, 0.0608, 0.7290},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bolts);
        const TracedRun run("S", "Double cleats", c.bolts, "12", "4.6", "2.4", 30, 0, 6);
        const QList<TraceBlock> bolts = run.of("Bolt shear ratios");
        ASSERT_FALSE(bolts.isEmpty());
        const QMap<QString, double>& v = bolts.first().values;
        EXPECT_DOUBLE_EQ(v["Ult Rsb - supporting"], c.Fs);
        EXPECT_DOUBLE_EQ(v["Supporting member ratio"], c.r1);
        EXPECT_DOUBLE_EQ(v["Ult Rsb - supported"], c.Fw);
        EXPECT_DOUBLE_EQ(v["Supported member ratio"], c.r2); // in double shear: 2 x 13.49
        EXPECT_DOUBLE_EQ(v["Tensile ratio"], c.r3);          // T = V / 2n
        EXPECT_DOUBLE_EQ(v["Shear and Tension ratio"], c.r4);
    }
}

// The combined check adds the supported side's shear and the tension ratios and
// holds them to 1.4; what it records is r4 / 1.4, which stays below the shear
// ratio here. Single cleat, two bolts, R 8 kN each way, V 4 kN: pressure
// H = V/2 + R + 1.5 V = 16, Fs = hypot(16, 4); suction H = max(|1.5V + V/2 - R|,
// |V/2 + R - 1.5V|) = 4, Fs = hypot(4, 4); Fw = hypot(4, 8); T = V / 2.
TEST(ConninmsHandCalculation, TheCombinedCheckAddsShearAndTensionAgainst1_4) {
    const TracedRun run("S", "Single cleat", "2", "12", "4.6", "2.4", 8, 8, 4);
    const QList<TraceBlock> bolts = run.of("Bolt shear ratios");
    ASSERT_GE(bolts.size(), 2);
    const struct { double Fs, r1; } cases[] = {{16.4924, 1.2226}, {5.6569, 0.4193}};
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c + 1);
        const QMap<QString, double>& v = bolts[c].values;
        EXPECT_DOUBLE_EQ(v["Ult Rsb - supporting"], cases[c].Fs);
        EXPECT_DOUBLE_EQ(v["Supporting member ratio"], cases[c].r1);
        EXPECT_DOUBLE_EQ(v["Ult Rsb - supported"], 8.9443);
        EXPECT_DOUBLE_EQ(v["Supported member ratio"], 0.6630);
        EXPECT_DOUBLE_EQ(v["Tensile ratio"], 0.1217);
        EXPECT_DOUBLE_EQ(v["Shear and Tension ratio"], 0.7847); // 0.6630 + 0.1217, under 1.4
    }
    // The run fails (on the cleat's bending under V), never on the combined check.
    EXPECT_FALSE(run.out.SectionSelected);
    EXPECT_TRUE(run.out.Error_ConnectionFailed.contains(BeamEndDesign::FailureModeText(8)));
    EXPECT_FALSE(run.out.Error_ConnectionFailed.contains(BeamEndDesign::FailureModeText(4)));
}

// A Crimpend end the search strengthens: more bolts while they fit (three in
// 200 mm), then the 16 mm bolt with the fewest bolts, then grade 8.8 with the
// fewest and smallest bolts. R 70 kN; Fs = hypot(R e / S1n, R / n) with
// e 20 mm for 12 mm bolts, 25 mm for 16 mm.
TEST(ConninmsHandCalculation, TheSearchTakesTheHigherGradeWithTheFewestAndSmallestBolts) {
    const TracedRun run("M", "Crimpend", "Min", "12 or 16", "4.6 or 8.8", "2.4", 70);
    const struct {
        int bolts;
        float diameter, grade;
        double Fs, r1;
    } expected[] = {
        {2, 12, 4.6f, 44.8219, 3.3226}, {3, 12, 4.6f, 27.2111, 2.0171}, {2, 16, 4.6f, 49.4975, 1.9704},
        {3, 16, 4.6f, 29.1667, 1.1611}, {2, 12, 8.8f, 44.8219, 1.4144}, {3, 12, 8.8f, 27.2111, 0.8587},
    };
    const QList<TraceBlock> bolts = run.of("Bolt shear ratios");
    ASSERT_GE(bolts.size(), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bolts[i].bolts, expected[i].bolts);
        EXPECT_EQ(bolts[i].diameter, expected[i].diameter);
        EXPECT_FLOAT_EQ(bolts[i].grade, expected[i].grade);
        EXPECT_DOUBLE_EQ(bolts[i].values["Ult Rsb - supporting"], expected[i].Fs);
        EXPECT_DOUBLE_EQ(bolts[i].values["Supporting member ratio"], expected[i].r1);
    }
}

// Cleat bolt bearing with no bolt option left takes the 3.2 mm cleat, designed
// as 3.06 mm thick: over 3 mm the thick-material rule d tp ps (0.6 e/d + 1.2)
// applies (e 25 mm, ps 390), where 2.36 mm takes the thin one. Single cleat,
// grade 8.8, R 56 kN: the bolts settle at three of 16 mm, Fw = hypot(56/3, 28).
TEST(ConninmsHandCalculation, CleatBearingStepsUpToTheThickerCleat) {
    const TracedRun run("M", "Single cleat", "Min", "12 or 16", "8.8", "2.4 or 3.2", 56);
    const QList<TraceBlock> bearing = run.of("Cleat bolt bearing ratios");
    ASSERT_GE(bearing.size(), 2);
    const TraceBlock& thin = bearing[0];
    const TraceBlock& thick = bearing[1];
    EXPECT_EQ(thin.bolts, 3);
    EXPECT_EQ(thin.diameter, 16);
    EXPECT_FLOAT_EQ(thin.cleat, 2.4f);
    // 16 x 2.36 x 390 x ((0.3 x 25/16 - 0.45)(2.36 - 1) + 2.1) / 1000
    EXPECT_DOUBLE_EQ(thin.values["Cleat Pbs"], 31.3010);
    EXPECT_DOUBLE_EQ(thin.values["Supported member ratio"], 1.0751);
    EXPECT_EQ(thick.bolts, 3);
    EXPECT_EQ(thick.diameter, 16);
    EXPECT_FLOAT_EQ(thick.cleat, 3.2f);
    // 16 x 3.06 x 390 x (0.6 x 25/16 + 1.2) / 1000
    EXPECT_DOUBLE_EQ(thick.values["Cleat Pbs"], 40.8143);
    EXPECT_DOUBLE_EQ(thick.values["Supported member ratio"], 0.8245);

    // The 12 mm bolt at each thickness: 25.8227 kN thin, 35.0860 kN thick.
    const TracedRun twelve("M", "Single cleat", "3", "12", "8.8", "3.2", 20);
    ASSERT_FALSE(twelve.of("Cleat bolt bearing ratios").isEmpty());
    EXPECT_DOUBLE_EQ(twelve.of("Cleat bolt bearing ratios").first().values["Cleat Pbs"], 35.0860);
    const TracedRun twelveThin("M", "Single cleat", "3", "12", "8.8", "2.4", 20);
    EXPECT_DOUBLE_EQ(twelveThin.of("Cleat bolt bearing ratios").first().values["Cleat Pbs"], 25.8227);
}

// A satisfactory end reports its governing ratio itself: three 16 mm bolts of
// 8.8 on a 2.4 mm single cleat, R 20 kN, governed by the web's average shear:
// An = (200 - 3 x 18) x 1.96 = 286.16 mm2, pv = min(234, (1000 x 1.96 / 200)^2)
// = 96.04 N/mm2, ratio = 20000 / 286.16 / 96.04.
TEST(ConninmsHandCalculation, ASatisfactoryEndReportsItsGoverningRatio) {
    const TracedRun run("M", "Single cleat", "3", "16", "8.8", "2.4", 20);
    ASSERT_TRUE(run.out.SectionSelected) << run.out.Error_ConnectionFailed.toStdString();
    EXPECT_NEAR(run.out.ConnectionCapacityRatioPressureLeft, 0.7277277, 2e-7);
    EXPECT_EQ(run.out.CurrentBoltDiameterLeft, 16);
    EXPECT_FLOAT_EQ(run.out.CurrentBoltGradeLeft, 8.8f);
    EXPECT_FLOAT_EQ(run.out.CurrentCleatThicknessLeft, 2.4f);
}

// Fixed options (no search), worked by hand from the capacity rules: each end's
// governing ratio per load case. Among them a Crimpend notched top and bottom
// whose web bending with shear governs (t dw^2 / 6 over the notch length), a
// 3.2 mm channel (bearing above 3 mm), double cleats with an odd bolt count and
// two different ends.
TEST(ConninmsHandCalculation, FixedConnectionsGiveTheWorkedRatios) {
    const auto section = [](const char* reference, float D, float B, float t) {
        FixtureSection s = fixtureSection(reference, "MSC");
        s.D = D, s.B = B, s.t = t;
        return s;
    };
    QTemporaryDir dir;
    writeTable(dir.path(), "Chanprem",
               {section("H150066200", 150, 66, 2.0f), section("H200075250", 200, 75, 2.5f),
                section("H300090300", 300, 90, 3.0f), section("H350090320", 350, 90, 3.2f)});
    struct End {
        const char *type, *cleat, *diameter, *grade, *bolts;
        float top, bottom, length;
    };
    const End asLeft{"As left hand", "2.4", "12", "4.6", "Min", 0, 0, 0};
    const struct {
        const char *type, *section;
        float R1, R2, V;
        End left, right;
        double pressureLeft, suctionLeft, pressureRight;
    } cases[] = {
        {"M", "H200075250", 10, 0, 0, {"Crimpend", "", "12", "4.6", "2", 0, 0, 0}, asLeft, 0.474657, 0, 0},
        {"M",
         "H200075250",
         15,
         0,
         0,
         {"Crimpend", "", "12", "4.6", "2", 30, 60, 120},
         asLeft,
         0.921638,
         0,
         0},
        {"M", "H150066200", 8, 0, 0, {"Crimpend", "", "12", "4.6", "2", 10, 0, 10}, asLeft, 0.379726, 0, 0},
        {"M",
         "H300090300",
         30,
         0,
         0,
         {"Single cleat", "3.2", "16", "8.8", "5", 25, 25, 120},
         asLeft,
         0.451862,
         0,
         0},
        {"S",
         "H200075250",
         10,
         8,
         2,
         {"Double cleats", "3.2", "16", "8.8", "3", 0, 0, 0},
         asLeft,
         0.305322,
         0.303418,
         0},
        {"S",
         "H350090320",
         20,
         0,
         3,
         {"Crimpend", "", "16", "4.6", "6", 0, 0, 0},
         {"Double cleats", "2.4", "12", "4.6", "6", 0, 0, 0},
         0.323457,
         0,
         0.721955},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.section + " " + c.left.type);
        clsSVDesign design(dir.path());
        design.setConninms_DesignType(c.type);
        ConninmsStore& in = design.Conninms();
        in.SectionReference = c.section;
        in.UltimateEndReactionWindPressure = c.R1;
        in.UltimateEndReactionWindSuction = c.R2;
        in.UltimateEndReactionVertical = c.V;
        in.ConnectionTypeLeft = c.left.type;
        in.CleatThicknessLeft = c.left.cleat;
        in.BoltDiameterLeft = c.left.diameter;
        in.BoltGradeLeft = c.left.grade;
        in.NumberOfWebBoltsLeft = c.left.bolts;
        in.TopNotchDepthLeft = c.left.top;
        in.BottomNotchDepthLeft = c.left.bottom;
        in.NotchLengthLeft = c.left.length;
        in.ConnectionTypeRight = c.right.type;
        in.CleatThicknessRight = c.right.cleat;
        in.BoltDiameterRight = c.right.diameter;
        in.BoltGradeRight = c.right.grade;
        in.NumberOfWebBoltsRight = c.right.bolts;
        design.Conninms_Select();
        const ConninmsResults& r = design.Conninms_Results();
        ASSERT_TRUE(r.SectionSelected) << r.Error_ConnectionFailed.toStdString();
        EXPECT_NEAR(r.ConnectionCapacityRatioPressureLeft, c.pressureLeft, 2e-6);
        EXPECT_NEAR(r.ConnectionCapacityRatioSuctionLeft, c.suctionLeft, 2e-6);
        if (QString(c.right.type) != asLeft.type) {
            EXPECT_NEAR(r.ConnectionCapacityRatioPressureRight, c.pressureRight, 2e-6);
        }
    }
}

// An option that none of the window's lists offers (from a design file, say) is
// said, after the notch depths, instead of being designed with a range it leaves
// unset; a Crimpend end's empty cleat thickness and the inputs of an "As left
// hand" right end are not asked for.
TEST(ConninmsSelect, AnOptionNoListOffersIsSaid) {
    const QString tail = QStringLiteral("\" is not one of its choices: choose one from the list.");
    const struct {
        const char *field, *value, *rightType, *error;
    } cases[] = {
        {"bolts", "7", "As left hand", "The left number of web bolts \"7"},
        {"grade", "4.7", "As left hand", "The left bolt grade \"4.7"},
        {"diameter", "20", "As left hand", "The left bolt diameter \"20"},
        {"type", "Angle", "As left hand", "The left connection type \"Angle"},
        {"cleat", "2.0", "As left hand", nullptr}, // a Crimpend end has no cleat
        {"rightType", "Cleat", "Cleat", "The right connection type \"Cleat"},
        {"rightDiameter", "20", "Crimpend", "The right bolt diameter \"20"},
        {"rightDiameter", "20", "As left hand", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        BeamEnd b;
        b.in().ConnectionTypeLeft = "Crimpend";
        b.in().CleatThicknessLeft = "";
        b.in().NumberOfWebBoltsLeft = "2";
        b.in().ConnectionTypeRight = c.rightType;
        const QString field = c.field, value = c.value;
        if (field == "bolts") b.in().NumberOfWebBoltsLeft = value;
        if (field == "grade") b.in().BoltGradeLeft = value;
        if (field == "diameter") b.in().BoltDiameterLeft = value;
        if (field == "type") b.in().ConnectionTypeLeft = value;
        if (field == "cleat") b.in().CleatThicknessLeft = value;
        if (field == "rightDiameter") b.in().BoltDiameterRight = value;
        b.select();
        if (!c.error) {
            EXPECT_TRUE(b.out().SectionSelected) << b.out().Error_ConnectionFailed.toStdString();
            continue;
        }
        EXPECT_FALSE(b.out().SectionSelected);
        EXPECT_EQ(b.out().Error_ConnectionFailed, c.error + tail);
    }
    // The notch depths are checked first, as before.
    BeamEnd b;
    b.in().BoltDiameterLeft = "16 ";
    b.in().TopNotchDepthLeft = 40;
    b.in().NotchLengthLeft = 30;
    b.select();
    EXPECT_FALSE(b.out().Error_TopNotchDepthLeft.isEmpty());
    EXPECT_TRUE(b.out().Error_ConnectionFailed.isEmpty());
}
