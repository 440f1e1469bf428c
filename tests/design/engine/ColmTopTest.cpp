/*
 * Exercises the column-top connection check of clsSVDesign against figures worked by hand. A test
 * writes a small section table to a temporary folder, fills a ColmTopValues, calls ColmTop_Select
 * and then reads the outcome from that same object, which holds both inputs and results. Tests
 * that look at intermediate figures also turn diagnostics on before the run and search the lines
 * the trace collected. Messages are compared as whole strings, so spacing and line ends in them
 * count.
 */
#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignTrace.h"
#include "DesignFixture.h"
#include "platform/vb/VbNumbers.h"

#include <gtest/gtest.h>

namespace {
const QString CrLf = QStringLiteral("\r\n");

// Keeps the trace in memory, one entry per Output call and in call order, so a test can find a
// heading and then read the line after it.
class Lines : public DesignTrace {
public:
    void Output(const QString& line) override { lines << line; }
    QStringList lines;
};

// A design with a valid, lightly loaded connection, which each test then alters. The design
// receives the addresses of settings and trace, so it is declared after them: members are
// destroyed in reverse order, and it goes first.
struct Top {
    QTemporaryDir dir;
    MemorySettings settings;
    Lines trace;
    std::unique_ptr<clsSVDesign> design;
    Top() {
        FixtureSection shallow = fixtureSection("H150075200", "  C", 5);
        // Depth 150 sets the far edge for bolts on the web, which the 126 mm datum cases below
        // rely on.
        shallow.D = 150;
        // The order of the rows matters: the lookup test expects H200075200 in second place.
        writeTable(dir.path(), "Chanprem", {shallow, fixtureSection("H200075200", "  C", 6)});
        design = std::make_unique<clsSVDesign>(dir.path(), &settings, &trace);
        ColmTopValues& v = in();
        v.SectionReference = "H150075200";
        v.NumberOfBoltRowsSide1 = 2;
        v.VerticalBoltSpacing = 50;
        v.TopBoltEndDistance = 40;
        // 5 kN over two rows of one bolt is 2.5 kN a bolt, far below the smallest shear capacity
        // used here, 13.49 kN, so strength does not fail a case meant to test geometry.
        v.UltimateVerticalLoadConnectionSurface1 = 5;
    }
    // Returns a reference, so edits through it are what the next ColmTop_Select sees, and its
    // results can be read back the same way.
    ColmTopValues& in() { return design->ColmTop(); }
};

const QString spacingText = "horiz spacing must be at least 3 x bolt diam";
const QString spacingEdgeText =
    "Horiz. spacing violates the minimum edge " + CrLf + "distance of 1.5 x the bolt diameter.";
const QString leftText = "left edge dist must be at least 1.5 x the bolt diameter";
// The double blank before the line end belongs to the expected text.
const QString leftEdgeText = "Left edge distance causes violation of the minimum  " + CrLf +
                             "edge distance of 1.5 x the bolt diameter";
} // namespace

// Steps each edge and spacing limit just inside and just outside. For 12 mm bolts the spacing
// limit is 3 x 12 = 36 and the edge limit 18, so on the 75 mm flange with datum 18 the widest
// spacing is 75 - 18 - 18 = 39. On the 150 mm web a 16 mm bolt may sit up to 150 - 24 = 126. A
// compound flange has a joint at 75, so 57 and 93, each 18 away from it, pass while 58 fails.
TEST(ColmTop, BoltLineGeometry) {
    const struct {
        const char *shape, *surface, *group, *diameter;
        float spacing, datum;
        QString expected; // the one error text, or empty
    } cases[] = {
        {"Single", "Flange", "Double line", "12", 35.9f, 20, spacingText},
        {"Single", "Flange", "Double line", "12", 36, 18, {}},
        {"Single", "Flange", "Double line", "12", 39, 18, {}},
        {"Single", "Flange", "Double line", "12", 39.1f, 18, spacingEdgeText},
        {"Compound", "Flange", "Double line", "12", 40, 0, {}}, // no left-edge check at all
        {"Single", "Flange", "Single line", "16", 0, 23.9f, leftText},
        {"Single", "Flange", "Single line", "16", 0, 24, {}},
        {"Single", "Web one side", "Single line", "16", 0, 126, {}},
        {"Single", "Web one side", "Single line", "16", 0, 126.1f, leftEdgeText},
        {"Compound", "Flange", "Single line", "12", 0, 57, {}},
        {"Compound", "Flange", "Single line", "12", 0, 58, leftEdgeText},
        {"Compound", "Flange", "Single line", "12", 0, 93, {}},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps messages from an earlier run out of the comparison.
        Top top;
        ColmTopValues& v = top.in();
        v.Shape = QLatin1String(c.shape);
        v.Surface = QLatin1String(c.surface);
        v.BoltGroupType = QLatin1String(c.group);
        v.BoltDiameter = QLatin1String(c.diameter);
        // Single-line cases leave the spacing at 0 and still pass, so the 3 x diameter rule must
        // apply to double lines alone.
        v.HorizontalBoltSpacing = c.spacing;
        v.HorizontalDistanceFromDatum = c.datum;
        top.design->ColmTop_Select();
        // Joining the four texts makes one comparison prove both that the expected message appears
        // and that the other three stay empty.
        const QString errors = v.Error_HorizontalBoltSpacingBoltDiameter +
                               v.Error_HorizontalBoltSpacingViolatesMinimumEdgeDistance +
                               v.Error_LeftEdgeDistanceBoltDiameter +
                               v.Error_LeftEdgeDistanceViolatesMinimumEdgeDistance;
        EXPECT_EQ(errors, c.expected)
            << c.shape << " " << c.surface << " " << c.group << " " << c.spacing << " " << c.datum;
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(v.SectionSelected) << v.Error_ConnectionFailed.toStdString();
            EXPECT_EQ(v.ConnectionMessage, "Connection Satisfactory");
        } else {
            EXPECT_FALSE(v.SectionSelected);
        }
    }
}

TEST(ColmTop, BoltShearCapacityByDiameterAndGrade) {
    const struct {
        const char *diameter, *grade, *Ps;
    } cases[] = {{"12", "4.6", "13.49"},
                 {"12", "8.8", "31.61"},
                 {"12", "10.9", "31.61"},
                 {"16", "4.6", "25.12"},
                 {"16", "8.8", "58.88"}};
    for (const auto& c : cases) {
        Top top;
        top.design->setDosDiagnostics(true);
        ColmTopValues& v = top.in();
        v.BoltDiameter = QLatin1String(c.diameter);
        v.BoltGrade = QLatin1String(c.grade);
        // 30 mm exceeds 1.5 x 16 = 24, so the left edge rule passes for both diameters.
        v.HorizontalDistanceFromDatum = 30;
        top.design->ColmTop_Select();
        ASSERT_TRUE(v.SectionSelected) << c.diameter << c.grade;
        // The figures stand on the line after the heading. If the heading is absent, indexOf gives
        // -1 and the first line is taken; value() yields an empty string when there is none, so
        // the test fails without an out-of-range access.
        const QString line = top.trace.lines.value(top.trace.lines.indexOf("Bolt shear") + 1);
        // Trace numbers are right-justified to nine characters, so 13.49 is preceded by four
        // blanks of padding.
        EXPECT_TRUE(
            line.contains("   Ps = " + vb::Format(QString::fromLatin1(c.Ps), "##0.0####").rightJustified(9)))
            << line.toStdString();
    }
}

TEST(ColmTop, DownwardLoadsHaveNoTensionOrVerticalShear) {
    Top top;
    top.design->setDosDiagnostics(true);
    top.in().HorizontalDistanceFromDatum = 30;
    top.design->ColmTop_Select();
    ASSERT_TRUE(top.in().SectionSelected);
    const QString zero = vb::Format(0.0, "##0.0####").rightJustified(9);
    // Takes the first line mentioning Psv, or an empty string if there is none, which then fails
    // the checks below.
    const QString shear = top.trace.lines.filter("Psv").value(0);
    EXPECT_TRUE(shear.startsWith("V = " + zero + "   Psv = ")) << shear.toStdString();
    EXPECT_TRUE(shear.endsWith("   Col shear ratio(vert) = " + zero)) << shear.toStdString();
    // On a string list, contains looks for an entry equal to the whole text, so nothing may
    // precede or follow these three values on the line.
    EXPECT_TRUE(
        top.trace.lines.contains("Vt = " + zero + "   Pt = " + zero + "   Tension cap ratio = " + zero));
    // The bolt shear ratio governs: 5 kN on two bolts of 13.49 kN.
    EXPECT_FLOAT_EQ(top.in().ConnectionCapacityRatio, float(2.5f / 13.49f));
}

TEST(ColmTop, AFailureNamesItsMode) {
    Top top;
    ColmTopValues& v = top.in();
    v.HorizontalDistanceFromDatum = 30;
    v.UltimateVerticalLoadConnectionSurface1 = 40; // 20 kN a bolt against 13.49
    top.design->ColmTop_Select();
    EXPECT_FALSE(v.SectionSelected);
    // The ratio is compared as printed text, so it is cut to single precision before formatting;
    // the digits of a double could differ.
    EXPECT_EQ(v.Error_ConnectionFailed, "The connection has failed. The critical connection " + CrLf +
                                            "capacity ratio = " + vb::Str(float(20 / 13.49f)) + "  > 1.0" +
                                            CrLf + "The failure is due to " + CrLf +
                                            "Bolt shear - Connection Surface 1" + CrLf);
    // The trailing blank is part of the text.
    EXPECT_EQ(clsSVDesign::ColmTopFailureModeText(5), "Column connection local Tension ");

    // Reuses the object that has just failed: the exact match below also shows that the new
    // message replaces the old one and is not appended to it.
    v.SectionReference = "H999075200";
    top.design->ColmTop_Select();
    EXPECT_EQ(v.Error_ConnectionFailed, "The section H999075200 is not in the section table in use.");
}

TEST(ColmTop, DefaultsAndLookups) {
    Top top;
    ColmTopValues& v = top.in();
    v.Initialize();
    EXPECT_EQ(v.Shape, "Single");
    EXPECT_EQ(v.Surface, "Flange");
    EXPECT_EQ(v.BoltDiameter, "12");
    EXPECT_EQ(v.BoltGrade, "4.6");
    EXPECT_EQ(v.BoltGroupType, "Single line");
    EXPECT_EQ(v.SurfaceIndex(), 0);
    v.Surface = "Web both sides";
    // Indexes count from 0 in list order. Matching is case-sensitive, and a text that does not
    // match gives -1.
    EXPECT_EQ(v.SurfaceIndex(), 2);
    v.Surface = "web both sides";
    EXPECT_EQ(v.SurfaceIndex(), -1);
    v.SectionReference = "H200150200"; // the compound form finds the channel
    // This index counts from 1: H200150200 stands for two 75 mm channels, and H200075200 is the
    // second row of the table.
    EXPECT_EQ(top.design->ColmTop_SectionReferenceIndex(), 2);
}

// Worked by hand from the bolt-force, bearing, local shear and local tension
// rules: the governing ratio of each arrangement, on a 200 x 75 x 2.5 channel
// (single or compound) and on the heaviest, 350 x 90 x 3.2 (thicker than 3 mm).
TEST(ColmTop, ArrangementsGiveTheWorkedRatios) {
    // Overrides depth, width and thickness, because the ratios below depend on these exact
    // dimensions.
    const auto section = [](const char* reference, float D, float B, float t) {
        FixtureSection s = fixtureSection(reference, "  C");
        s.D = D, s.B = B, s.t = t;
        return s;
    };
    QTemporaryDir dir;
    writeTable(dir.path(), "Chanprem",
               {section("H200075250", 200, 75, 2.5f), section("H350090320", 350, 90, 3.2f)});
    const struct {
        const char *section, *shape, *surface, *diameter, *grade, *group;
        // Negative F1 or F2 is uplift. Second-side rows and F2 are set only for "Web both sides",
        // and spacing only for double lines; elsewhere they stay 0.
        float rows1, rows2, top, pitch, spacing, datum, F1, F2, outstand, H;
        // In the first case F = 10, e = 50 and p = 50 give Fh = 5 and Fv = 3.3333, a resultant of
        // 6.0093 kN, and 6.0093 / 13.49 = 0.44546. With two rows the lever is p itself: in the
        // last case Fh = 20 x 30 / 40 = 15 and Fv = 10 give 18.0278 / 13.49 = 1.336379.
        double ratio; // above 1: the failure names bolt shear of surface 1
    } cases[] = {
        // moment of the outstand on a single line: Fh = F e / (2 p), Fv = F / 3
        {"H200075250", "Single", "Flange", "12", "4.6", "Single line", 3, 0, 30, 50, 0, 37.5f, 10, 0, 50, 0,
         0.445460},
        // uplift on one web side: local tension of the web governs
        {"H200075250", "Single", "Web one side", "16", "4.6", "Single line", 4, 0, 30, 50, 0, 100, -15, 0, 40,
         5, 0.252663},
        // uplift with a horizontal reaction on a double line: vertical local shear governs
        {"H200075250", "Single", "Web one side", "12", "8.8", "Double line", 3, 0, 25, 40, 60, 40, -20, 0, 0,
         8, 0.275746},
        // a compound flange: the joint of the two flanges limits the bearing distance
        {"H200075250", "Compound", "Flange", "12", "4.6", "Single line", 2, 0, 20, 40, 0, 93, -12, 0, 30, 0,
         0.801828},
        {"H200075250", "Compound", "Web one side", "16", "4.6", "Double line", 4, 0, 30, 50, 60, 40, -20, 0,
         0, 8, 0.107189},
        {"H200075250", "Compound", "Web both sides", "16", "8.8", "Double line", 2, 3, 40, 60, 60, 50, 20,
         -10, 0, 0, 0.084918},
        {"H350090320", "Single", "Web both sides", "16", "4.6", "Single line", 2, 5, 30, 50, 0, 100, 30, -12,
         20, 0, 0.764704},
        {"H350090320", "Single", "Web both sides", "12", "4.6", "Single line", 2, 3, 20, 40, 0, 100, 20, -10,
         30, 0, 1.336379},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.shape + " " + c.surface + " " + c.group);
        clsSVDesign design(dir.path());
        ColmTopValues& v = design.ColmTop();
        v.SectionReference = c.section;
        v.Shape = c.shape;
        // A compound section is referred to by its doubled width, so H200075250 becomes
        // H200150250, while the table holds just the single channel.
        if (QString(c.shape) == "Compound") v.SectionReference = QString(c.section).replace("075", "150");
        v.Surface = c.surface;
        v.BoltDiameter = c.diameter;
        v.BoltGrade = c.grade;
        v.BoltGroupType = c.group;
        v.NumberOfBoltRowsSide1 = c.rows1;
        v.NumberOfBoltRowsSide2 = c.rows2;
        v.TopBoltEndDistance = c.top;
        v.VerticalBoltSpacing = c.pitch;
        v.HorizontalBoltSpacing = c.spacing;
        v.HorizontalDistanceFromDatum = c.datum;
        v.UltimateVerticalLoadConnectionSurface1 = c.F1;
        v.UltimateVerticalLoadConnectionSurface2 = c.F2;
        v.OutstandOfVerticalLoadToBoltLine = c.outstand;
        v.MaximumUltimateHorizontalReaction = c.H;
        design.ColmTop_Select();
        if (c.ratio <= 1) {
            ASSERT_TRUE(v.SectionSelected)
                << (v.Error_ConnectionFailed + v.Error_LeftEdgeDistanceBoltDiameter +
                    v.Error_LeftEdgeDistanceViolatesMinimumEdgeDistance)
                       .toStdString();
            // The worked ratios are rounded to six decimals, so the tolerance has to cover that
            // rounding as well as single-precision results.
            EXPECT_NEAR(v.ConnectionCapacityRatio, c.ratio, 2e-6);
        } else {
            EXPECT_FALSE(v.SectionSelected);
            // Here the ratio must match digit for digit once printed, and the mode is fixed text:
            // a new case above 1 needs all its printed digits and must fail in bolt shear of
            // surface 1.
            EXPECT_EQ(v.Error_ConnectionFailed, "The connection has failed. The critical connection " + CrLf +
                                                    "capacity ratio = " + vb::Str(float(c.ratio)) +
                                                    "  > 1.0" + CrLf + "The failure is due to " + CrLf +
                                                    "Bolt shear - Connection Surface 1" + CrLf);
        }
    }
}

// A surface or bolt group that none of the lists offers is said, not checked as
// some other arrangement.
TEST(ColmTop, ASurfaceOrGroupNoListOffersIsSaid) {
    const struct {
        // Each error stops before the closing quotation mark, which the shared ending supplies.
        const char *surface, *group, *error;
    } cases[] = {
        {"Web", "Single line", "The connection surface \"Web"},
        {"Flange", "Triple line", "The bolt group type \"Triple line"},
    };
    for (const auto& c : cases) {
        Top t;
        // One field at a time is wrong, so the message can be traced to it. "Web" begins two valid
        // choices but must still be refused, so a partial match is not enough.
        t.in().Surface = c.surface;
        t.in().BoltGroupType = c.group;
        t.in().HorizontalDistanceFromDatum = 30;
        t.design->ColmTop_Select();
        EXPECT_FALSE(t.in().SectionSelected);
        EXPECT_EQ(t.in().Error_ConnectionFailed,
                  QString(c.error) + "\" is not one of its choices: choose one from the list.");
    }
}
