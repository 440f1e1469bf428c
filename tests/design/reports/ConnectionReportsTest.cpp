// The column top and column base connection reports.
#include "DesignReportFixture.h"
#include "platform/vb/VbNumbers.h"

using namespace designreports;

namespace {

// The two connections are prepared differently: checkedTop writes inputs and results by hand,
// while checkedBase fills in the inputs and lets the engine produce the results. Expected column
// base results are therefore read from the record where the test cannot know them beforehand.
class ConnectionReportsTest : public DesignReportTest {
protected:
    static ColmTopValues& checkedTop() {
        // No check is run here, so SectionSelected and the ratio below stand in for a passed one.
        // A test that wants the engine's verdict calls ColmTop_Select afterwards.
        ColmTopValues& v = design().ColmTop();
        v.Shape = QStringLiteral("Single");
        v.SectionReference = QStringLiteral("H150066200");
        v.Surface = QStringLiteral("Flange");
        v.BoltGroupType = QStringLiteral("Single line");
        v.BoltDiameter = QStringLiteral("16");
        v.BoltGrade = QStringLiteral("8.8");
        v.NumberOfBoltRowsSide1 = 2;
        v.NumberOfBoltRowsSide2 = 0;
        v.TopBoltEndDistance = 25;
        v.VerticalBoltSpacing = 60;
        v.HorizontalBoltSpacing = 45; // not used by a single line, printed as stored
        v.HorizontalDistanceFromDatum = 33;
        v.UltimateVerticalLoadConnectionSurface1 = 40;
        v.UltimateVerticalLoadConnectionSurface2 = 0;
        v.OutstandOfVerticalLoadToBoltLine = 50;
        v.MaximumUltimateHorizontalReaction = 2.5f;
        v.SectionSelected = true;
        v.ConnectionCapacityRatio = 0.6374f;
        return v;
    }
    // A column base checked by the engine.
    static ConninpcValues& checkedBase(const char* load, const char* bearing, const char* plates = "No") {
        // Each input named here is written again on every call, so a loop may call this repeatedly
        // on one design object; only the load, the bearing and the plates vary between calls.
        ConninpcValues& v = design().Conninpc();
        v.Shape = QStringLiteral("Single");
        v.SectionReference = QStringLiteral("H200075200");
        v.AxialLoadType = QString::fromLatin1(load);
        v.UltimateAxialLoad = 1.5f;
        v.UltimateMaximumBaseShearParallelToWeb = 0.2f;
        v.UltimateBaseShearTransverseToWeb = 0.125f;
        v.ConnectionType = QStringLiteral("Crimpend");
        v.BoltGrade = QStringLiteral("8.8");
        v.AdditionalPlates = QString::fromLatin1(plates);
        v.BearingSupportCondition = QString::fromLatin1(bearing);
        // The check must come after all the inputs. A caller that changes an input later has to
        // run it again, or the results in the record belong to the old input.
        design().Conninpc_Select();
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this function
        // must return a reference. The three error texts are joined so that a failure shows
        // whichever of them the engine filled in.
        EXPECT_TRUE(v.SectionSelected) << (v.Error_ConnectionFailed + v.Error_SingleChannelsLessThan175 +
                                           v.Error_CleatedConnectionLessThan175)
                                              .toStdString();
        return v;
    }
};

TEST_F(ConnectionReportsTest, ColumnTopAsRecorded) {
    checkedTop();
    PrintControl control;
    run(control, &clsReports::repfrmColmTop);
    EXPECT_EQ(control.DocName(), "Column Top Connection Design Report");
    expectRecording(control, QStringLiteral("column-top"));
    // Diameter and grade are stored as the texts 16 and 8.8, but this report prints them as
    // numbers with two decimals, 16.00 and 8.80.
    EXPECT_EQ(lineOf(control, "Bolt Diameter:"),
              QStringList({"Bolt Diameter:", "16.00", "No. Bolt Rows Side 1:", "2"}));
    EXPECT_EQ(lineOf(control, "Bolt grade:"),
              QStringList({"Bolt grade:", "8.80", "No. Bolt Rows Side 2:", "0"}));
    // Only the label and its value are compared; whatever else stands on that row is left to the
    // recording.
    EXPECT_EQ(lineOf(control, "Vertical Bolt Spacing:").mid(0, 2),
              QStringList({"Vertical Bolt Spacing:", "60.00mm"}));
    // The row is found by a label in its middle. The 33.00mm before it is the distance from the
    // datum, whose own long label is not on this row.
    EXPECT_EQ(lineOf(control, "Maximum Ultimate Horizontal Reaction:"),
              QStringList({"33.00mm", "Maximum Ultimate Horizontal Reaction:", "2.50kN"}));
    // The longest labels stay whole on their rows, in a smaller size that still reads.
    for (const testsupport::Shown& s : shownTexts(control))
        if (s.text.startsWith("Ultimate Vert. Load") || s.text.startsWith("Horizontal Dist From")) {
            // The endings show that a label was neither cut short nor broken over two rows.
            EXPECT_TRUE(s.text.endsWith("1:") || s.text.endsWith("2:") || s.text.endsWith("Line:"))
                << s.text.toStdString();
            // Together with the next check this keeps the size from 8.5 up to but not including
            // 10: smaller than 10 so that the label fits, but no smaller than 8.5.
            EXPECT_GE(s.font.size, 8.5) << s.text.toStdString();
            EXPECT_LT(s.font.size, 10) << s.text.toStdString();
        }
    EXPECT_EQ(lineOf(control, "Horizontal Bolt Spacing:").value(1), "45.00mm");
    EXPECT_EQ(lineOf(control, "Connection Capacity Ratio:"),
              QStringList({"Connection Capacity Ratio:", "0.637", "Connection Satisfactory"}));
    EXPECT_EQ(lineOf(control, "Shape:"),
              QStringList({"Shape:", "Single", "Section References:", "H150066200"}));
}

// A connection the engine found failing prints its inputs and the engine's
// words, and no ratio or "Connection Satisfactory".
TEST_F(ConnectionReportsTest, AFailedColumnTopCheckPrintsTheEngineMessage) {
    // The record starts with a passed result and a ratio of 0.6374, so the checks at the end also
    // show that neither survives a failed check.
    ColmTopValues& v = checkedTop();
    // A double line makes the horizontal spacing count; a single line does not use it.
    v.BoltGroupType = QStringLiteral("Double line");
    v.BoltDiameter = QStringLiteral("16");
    // Three diameters of 16 mm are 48 mm, so 30 is too close and the engine must refuse it.
    v.HorizontalBoltSpacing = 30; // under three bolt diameters
    design().ColmTop_Select();
    ASSERT_FALSE(v.SectionSelected);
    PrintControl control;
    run(control, &clsReports::repfrmColmTop);
    expectRecording(control, QStringLiteral("column-top-failed"));
    const QStringList texts = textsOf(control);
    EXPECT_TRUE(texts.contains("horiz spacing must be at least 3 x bolt diam"))
        << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains("Connection Satisfactory"));
    EXPECT_FALSE(texts.contains("Connection Capacity Ratio:"));
    // The inputs must still be printed when the results are left out.
    EXPECT_TRUE(texts.contains("Top Bolt End Distance:"));
}

TEST_F(ConnectionReportsTest, ColumnBaseRecordings) {
    struct Case {
        const char* name;
        const char* load;
        const char* bearing;
    } cases[] = {
        {"column-base-compression-steel", "Compression", "Steel to steel"},
        {"column-base-tension-concrete", "Tension", "Concrete C25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs the engine afresh for each case, so the second recording holds none of the first
        // case's results.
        checkedBase(c.load, c.bearing);
        PrintControl control;
        run(control, &clsReports::repfrmConninpc);
        EXPECT_EQ(control.DocName(), "Column Base Connection Design Report");
        expectRecording(control, QString::fromLatin1(c.name));
    }
}

// The bearing row is a compression case's; the steelwork note follows the
// stored bearing whatever the load, and only in its exact letters.
TEST_F(ConnectionReportsTest, ColumnBaseBearingRowAndSteelworkNote) {
    // Compared as one whole text, including the two spaces after the colon.
    const QString note = QStringLiteral(
        "NOTE:  Supporting steelwork should be checked for adequacy for the above connection.");
    // The row and the note are decided separately. Tension on steel has the note without the row,
    // and the spelling with a capital S in the second Steel has the row without the note.
    const struct {
        const char* load;
        const char* bearing;
        bool row, note;
    } cases[] = {
        {"Compression", "Steel to steel", true, true},
        {"Compression", "Concrete C30", true, false},
        {"Tension", "Steel to steel", false, true},
        {"Compression", "Steel to Steel", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        SCOPED_TRACE(c.bearing);
        checkedBase(c.load, c.bearing);
        PrintControl control;
        run(control, &clsReports::repfrmConninpc);
        const QStringList texts = textsOf(control);
        EXPECT_EQ(texts.contains("Bearing Support Condition:"), c.row);
        // The bearing's own text must go with its label, so a tension report does not show a value
        // left without a name.
        EXPECT_EQ(texts.contains(c.bearing), c.row);
        EXPECT_EQ(texts.contains(note), c.note);
        // The label itself contains the load type, as in Ultimate Axial Tension Load, so finding
        // the row proves the wording and value(1) proves the figure.
        EXPECT_EQ(lineOf(control, "Ultimate Axial " + QString::fromLatin1(c.load) + " Load:").value(1),
                  "1.500 kN");
    }
}

TEST_F(ConnectionReportsTest, ColumnBaseResultsShowTheGradeAsEntered) {
    ConninpcValues& v = checkedBase("Tension", "Concrete C25", "Yes");
    PrintControl control;
    run(control, &clsReports::repfrmConninpc);
    EXPECT_EQ(lineOf(control, "Additional Plates:"), QStringList({"Additional Plates:", "Plate(s) over"}));
    // The engine works out this ratio, so the expected text is formatted from the record with
    // three decimals instead of being written out. The diameter is expected as 16, without the
    // decimals of the column top report.
    EXPECT_EQ(lineOf(control, "Bolt Diameter:"),
              QStringList({"Bolt Diameter:", "16", "Connection Capacity Ratio:",
                           vb::FormatSingle(v.ConnectionCapacityRatio, "0.000")}));
    // The grade keeps its entered form 8.8, where the column top report turns the same text into
    // 8.80.
    EXPECT_EQ(lineOf(control, "Bolt Grade:", 1), QStringList({"Bolt Grade:", "8.8"}));
    EXPECT_EQ(lineOf(control, "Number of Rows of Bolts:"),
              QStringList({"Number of Rows of Bolts:", vb::FormatSingle(v.NumberOfRowsOfBolts, "0"),
                           "Connection Satisfactory"}));
    EXPECT_EQ(lineOf(control, "Section References:"), QStringList({"Section References:", "H200075200"}));
}

// The window greys the plates out for hot-rolled cleats and the check takes none;
// a "Yes" left over from another connection type is not reported as plates.
TEST_F(ConnectionReportsTest, HotRolledCleatsReportNoPlatesWhateverTheHiddenChoiceHolds) {
    for (const char* load : {"Compression", "Tension"}) {
        // Passing No matters in the second round, as the first one leaves Yes in the shared
        // record.
        ConninpcValues& v = checkedBase(load, "Concrete C25", "No");
        // checkedBase always checks a Crimpend connection, so the cleats need this change and a
        // second check before any result is theirs.
        v.ConnectionType = QStringLiteral("Double cleats - hot rolled");
        design().Conninpc_Select();
        ASSERT_TRUE(v.SectionSelected) << load;
        // Held by value, because v refers to the live record and the next check overwrites the
        // ratio.
        const float withoutPlates = v.ConnectionCapacityRatio;
        v.AdditionalPlates = QStringLiteral("Yes");
        design().Conninpc_Select();
        ASSERT_TRUE(v.SectionSelected) << load;
        // Exact equality of floats is intended: if the plates are ignored, both checks do the same
        // arithmetic on the same inputs.
        EXPECT_EQ(v.ConnectionCapacityRatio, withoutPlates) << load;
        PrintControl control;
        run(control, &clsReports::repfrmConninpc);
        EXPECT_EQ(lineOf(control, "Additional Plates:"), QStringList({"Additional Plates:", "None"})) << load;
    }
}

TEST_F(ConnectionReportsTest, AFailedColumnBaseCheckPrintsTheEngineMessage) {
    ConninpcValues& v = checkedBase("Compression", "Concrete C25");
    // checkedBase has already passed with a real section, so the record holds good results before
    // this reference makes the next check fail.
    v.SectionReference = QStringLiteral("X999999999");
    design().Conninpc_Select();
    ASSERT_FALSE(v.SectionSelected);
    // An empty message would leave the search below with nothing meaningful to look for.
    ASSERT_FALSE(v.Error_ConnectionFailed.isEmpty());
    PrintControl control;
    run(control, &clsReports::repfrmConninpc);
    const QStringList texts = textsOf(control);
    // The engine's message may hold several lines separated by CR LF, while the report's texts are
    // compared one by one, so only the first line is looked for.
    EXPECT_TRUE(texts.contains(v.Error_ConnectionFailed.split("\r\n").first()))
        << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains("Connection Satisfactory"));
    EXPECT_FALSE(texts.contains("Number of Rows of Bolts:"));
}

} // namespace
