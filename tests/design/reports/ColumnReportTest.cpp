// The column design report: what it prints for each kind of column case, and
// what it prints when the case's check found no section.
#include "DesignReportFixture.h"

using namespace designreports;

namespace {

// The helpers write a finished case straight into the shared design record instead of running the
// engine, so each test knows the exact numbers the report must print.
// AFailedCheckPrintsTheEngineMessage is the one test here that calls the engine's own selection.
class ColumnReportTest : public DesignReportTest {
protected:
    // A checked single column in compression, as the engine leaves it.
    static ColmInpValues& checkedColumn() {
        // This is a reference to the live record, so callers change the case simply by assigning
        // to what is returned. UDL fields and BoltMessage are not reset here; a test that has set
        // them keeps them until the design object is replaced.
        ColmInpValues& v = design().ColmInp();
        v.Shape = QStringLiteral("Single");
        v.FlangeRestriction = QStringLiteral("No restriction");
        v.Slenderness = QStringLiteral("180");
        v.AxialLoadType = QStringLiteral("Compression - concentric");
        v.Height = 3.5f;
        v.EffectiveLengthAxial = 1.0f;
        v.EffectiveLengthBend = 0.85f;
        v.Load1 = 40.0f;
        v.Load2 = 25.5f;
        v.LFac1 = 1.4f;
        v.LFac2 = 1.6f;
        v.ex = 12.5f;
        v.ey = 0;
        v.UFac1 = 1.4f;
        v.UFac2 = 1.4f;
        v.cbx = 1.0f;
        v.cby = 1.0f;
        v.xxDeflectionLimit = 250;
        v.yyDeflectionLimit = 200;
        // Nothing recalculates these, so they must be kept in step with the loads and factors
        // above: 40.0 x 1.4 = 56.0 and 25.5 x 1.6 = 40.8.
        v.LoadFactoredVl1 = 56.0f;
        v.LoadFactoredVl2 = 40.8f;
        v.SectionSelected = true;
        v.SectionReference = QStringLiteral("H150066200");
        // Both ratios have a fourth decimal so that the rounding to three shows: 0.8125 is
        // expected as 0.813 and 0.9376 as 0.938.
        v.LocalCapacityCheckRatio = 0.8125f;
        v.OverallBucklingCheckRatio = 0.9376f;
        // The ratios fit the 3.5 m height: 3500 / 14.0 = 250.0 here, and 3500 / 3.21 = 1090.34 for
        // y-y below.
        v.DeflectionUDL1 = 14.0f;
        v.HeightOverDeflectionUDL1 = 250.0f;
        v.Deflectionyy = 3.21f;
        v.HeightOverDeflectionyy = 1090.34f;
        return v;
    }
    // Changes only what makes the column compound; the loads, ratios and deflections of
    // checkedColumn stay.
    static void compound(ColmInpValues& v) {
        v.Shape = QStringLiteral("Compound");
        v.SectionReference = QStringLiteral("H150132200");
        v.BoltMessage = QStringLiteral("Compound bolt longitudinal centres should not exceed 1.250 metres");
    }
    // Writes each line load field on every call, zeros included, so a case in a loop inherits
    // nothing from the one before it.
    static void udl(ColmInpValues& v, float udl1, float udl2) {
        v.UDL1 = udl1;
        v.UDL2 = udl2;
        v.LoadFactoredUl1 = 1.4f * udl1;
        v.LoadFactoredUl2 = 1.4f * udl2;
        // A limit is stored for any load other than zero, so a load of -1 still gets 200.
        v.DeflectionLimitUDL1 = udl1 != 0 ? 200 : 0;
        v.DeflectionLimitUDL2 = udl2 != 0 ? 150 : 0;
        v.DeflectionUDL2 = udl1 > 0 || udl2 > 0 ? 9.5f : 0;
        v.HeightOverDeflectionUDL2 = udl1 > 0 || udl2 > 0 ? 368.42f : 0;
    }
};

TEST_F(ColumnReportTest, RecordingsOfTheKindsOfColumn) {
    struct Case {
        const char* name;
        std::function<void(ColmInpValues&)> build;
    } cases[] = {
        {"column-single-compression", [](ColmInpValues&) {}},
        {"column-compound-tension-udl1",
         [](ColmInpValues& v) {
             compound(v);
             v.AxialLoadType = QStringLiteral("Tension, web fixed, eccentric");
             udl(v, 1.5f, 0);
         }},
        {"column-single-udl2", [](ColmInpValues& v) { udl(v, 0, 2.25f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new design object for each case, because the changes made by compound and udl stay in
        // the record and checkedColumn would not clear the bolt message or the line loads.
        SetSVDesign(std::make_unique<clsSVDesign>(m_tables.path(), &m_settings));
        // checkedColumn runs first and the case then alters its result; the other way round the
        // case's shape, section and load type would be overwritten.
        c.build(checkedColumn());
        PrintControl control;
        run(control, &clsReports::repfrmColmInp);
        EXPECT_EQ(control.DocName(), "Column Design Report");
        expectRecording(control, QString::fromLatin1(c.name));
    }
}

TEST_F(ColumnReportTest, ValuesCarryTheirPatternsAndUnits) {
    checkedColumn();
    PrintControl control;
    run(control, &clsReports::repfrmColmInp);
    // A row is compared whole, so this also fixes what stands beside the height: the load type and
    // the heading of the factored column.
    EXPECT_EQ(lineOf(control, "Height:"),
              QStringList({"Height:", "3.500m", "Compression - concentric", "Factored (kN)"}));
    // The seventh text is the stored factored load, 40 x 1.4 = 56.00, with two decimals where the
    // load itself has three.
    EXPECT_EQ(lineOf(control, "Shape:"),
              QStringList({"Shape:", "Single", "Load 1:", "40.000", "LFac 1:", "1.40", "56.00"}));
    EXPECT_EQ(lineOf(control, "Eff. Length bend:"), QStringList({"Eff. Length bend:", "0.850"}));
    EXPECT_EQ(lineOf(control, "Selected Section:"),
              QStringList({"Selected Section:", "H150066200", "Single Channel"}));
    // With no line loads the first deflection goes by the name x-x, yet its 14.00 and Ht/250.0
    // come from DeflectionUDL1 and HeightOverDeflectionUDL1.
    EXPECT_EQ(lineOf(control, "Local Capacity Check Ratio:"),
              QStringList({"Local Capacity Check Ratio:", "0.813", "Deflection for x-x:", "=", "14.00", "=",
                           "Ht/250.0"}));
    EXPECT_EQ(lineOf(control, "Deflection for y-y:"),
              QStringList({"Deflection for y-y:", "=", "3.21", "=", "Ht/1090.3"}));
    EXPECT_EQ(textsOf(control).last(),
              "NOTE: The selected section was chosen from our Dedezar range of Selvacs");
}

// The buckling ratio is printed for the three compression types only.
TEST_F(ColumnReportTest, BucklingRowForCompressionOnly) {
    // The last case differs from the first only in its small c and gets no buckling row, so the
    // type is matched in its exact letters.
    const struct {
        const char* type;
        bool buckling;
    } cases[] = {
        {"Compression - concentric", true},        {"Compression - eccentric", true},
        {"Compression, flange fixed", true},       {"Tension, flange fixed", false},
        {"Tension, web fixed, concentric", false}, {"Tension, web fixed, eccentric", false},
        {"compression - concentric", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The stored buckling ratio stays 0.9376 in all the cases. Only the load type changes, so
        // a missing row means the report left it out and not that there was no value.
        checkedColumn().AxialLoadType = QString::fromLatin1(c.type);
        PrintControl control;
        run(control, &clsReports::repfrmColmInp);
        EXPECT_EQ(textsOf(control).contains("Overall Buckling Check Ratio:"), c.buckling);
        EXPECT_EQ(textsOf(control).contains("0.938"), c.buckling);
    }
}

// Which deflections the results name by the line loads.
TEST_F(ColumnReportTest, DeflectionRowsFollowTheLineLoads) {
    // The first row is named after UDL 1 when that load is not zero, even when it is negative. The
    // second row is named after UDL 2 if there is one, otherwise x-x, and appears only with a
    // deflection to show: loads of -1 and 0 give the UDL 1 name but no second row.
    const struct {
        float udl1, udl2;
        const char* row1;
        const char* row2; // empty: no second row
    } cases[] = {
        {0, 0, "Deflection for x-x:", ""},
        {1.5f, 0, "Deflection for UDL 1:", "Deflection for x-x:"},
        {0, 2, "Deflection for x-x:", "Deflection for UDL 2:"},
        {1.5f, 2, "Deflection for UDL 1:", "Deflection for UDL 2:"},
        {-1, 0, "Deflection for UDL 1:", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.udl1);
        SCOPED_TRACE(c.udl2);
        udl(checkedColumn(), c.udl1, c.udl2);
        PrintControl control;
        run(control, &clsReports::repfrmColmInp);
        // The deflection shares its row with the capacity ratio: index 0 is that label, 1 the
        // ratio and 2 the deflection's label. value() gives an empty string for a short row, so a
        // missing label fails the comparison instead of reading out of range.
        EXPECT_EQ(lineOf(control, "Local Capacity Check Ratio:").value(2), c.row1);
        // The second deflection stands on the buckling row, which is there in each case because
        // checkedColumn stores a compression type.
        const QStringList second = lineOf(control, "Overall Buckling Check Ratio:");
        if (*c.row2) {
            EXPECT_EQ(second, QStringList({"Overall Buckling Check Ratio:", "0.938", c.row2, "=", "9.50", "=",
                                           "Ht/368.4"}));
        } else {
            EXPECT_EQ(second, QStringList({"Overall Buckling Check Ratio:", "0.938"}));
        }
    }
}

TEST_F(ColumnReportTest, CompoundNotesNameTheMaximumBoltCentres) {
    compound(checkedColumn());
    PrintControl control;
    run(control, &clsReports::repfrmColmInp);
    const QStringList texts = textsOf(control);
    const qsizetype at = texts.indexOf("Compounding bolts");
    // indexOf gives -1 when the heading is missing; stopping here keeps mid() below from comparing
    // the first texts of the report instead.
    ASSERT_GE(at, 0);
    // The two lines must follow the heading directly and in this order. The second has the 1.250
    // metres of the stored BoltMessage but opens with different words.
    EXPECT_EQ(texts.mid(at + 1, 2),
              QStringList(
                  {"12 diameter, grade 4.6 bolts provided in pairs positioned at 20 mm in from each flange.",
                   "Max longitudinal bolt centres should not exceed 1.250 metres"}));
    EXPECT_EQ(lineOf(control, "Selected Section:"),
              QStringList({"Selected Section:", "H150132200", "Compound Channel"}));

    // The compound bolt message is still in the record at this point, so the notes must disappear
    // because the column is single, not because the message is empty.
    checkedColumn().Shape = QStringLiteral("Single");
    PrintControl single;
    run(single, &clsReports::repfrmColmInp);
    EXPECT_FALSE(textsOf(single).contains("Compounding bolts"));
}

// A column the engine could not design prints what it entered and what the
// engine said, never the results of an earlier check.
TEST_F(ColumnReportTest, AFailedCheckPrintsTheEngineMessage) {
    // The engine works on the same record, so v shows the outcome of each ColmInp_Select without
    // being fetched again.
    ColmInpValues& v = design().ColmInp();
    v.Height = 3.0f;
    v.Load1 = 30.0f;
    v.xxDeflectionLimit = 250;
    v.yyDeflectionLimit = 250;
    design().ColmInp_Select();
    // The first check has to succeed, or there would be no earlier results that the second report
    // could wrongly print.
    ASSERT_TRUE(v.SectionSelected);
    // A copy, taken before the second check can change the record.
    const QString firstSection = v.SectionReference;

    v.Load1 = 90000.0f; // no fixture section carries it
    design().ColmInp_Select();
    ASSERT_FALSE(v.SectionSelected);
    PrintControl control;
    run(control, &clsReports::repfrmColmInp);
    expectRecording(control, QStringLiteral("column-no-section"));
    const QStringList texts = textsOf(control);
    EXPECT_TRUE(texts.contains("No section has been found which satisfies all selection criteria"))
        << texts.join('|').toStdString();
    for (const char* gone : {"Selected Section:", "Local Capacity Check Ratio:", "Deflection for y-y:"})
        EXPECT_FALSE(texts.contains(gone)) << gone;
    EXPECT_FALSE(texts.contains(firstSection));
    // The same row ends with a factored load in a successful report. Here it stops after the load
    // factor, because that load is a result and not an input.
    EXPECT_EQ(lineOf(control, "Load 1:"),
              QStringList({"Shape:", "Single", "Load 1:", "90000.000", "LFac 1:", "1.40"}));
}

// SetUp installs a new design object and this test neither fills nor checks a case, so the report
// meets the record in its starting state.
TEST_F(ColumnReportTest, ACaseNeverCheckedSaysSo) {
    PrintControl control;
    run(control, &clsReports::repfrmColmInp);
    EXPECT_TRUE(textsOf(control).contains("No design check has been made for these details."));
    EXPECT_FALSE(textsOf(control).contains("Selected Section:"));
}

} // namespace
