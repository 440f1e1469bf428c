// The column top, column base and beam-end connection reports as Word
// documents: the values each sends, in their order, and the documents made.
#include "DesignReportFixture.h"
#include "WordReportFixture.h"

namespace designreports {

namespace {

// Fills the live design object by hand, runs a report by name through output, and compares what
// was sent with the expected names and values. No connection check is run here: the helpers write
// the results straight into the stores, so every expected figure can be traced to a number set in
// the test.
class WordConnectionReportsTest : public WordReportTestOf<DesignReportTest> {
protected:
    // A column base case as its window leaves it after a satisfactory check.
    ConninpcValues& base(const char* load, const char* support, const char* grade) {
        // The reference returned is the store itself, so a caller can go on to change a field, as
        // the failure test does with SectionSelected. Fields not named here, such as the error
        // texts, keep what they had.
        ConninpcValues& v = design().Conninpc();
        v.SectionReference = QStringLiteral("H200075200");
        v.Shape = QStringLiteral("Compound");
        v.AxialLoadType = QLatin1String(load);
        v.UltimateAxialLoad = 84.25f;
        v.UltimateMaximumBaseShearParallelToWeb = 12.5f;
        v.UltimateBaseShearTransverseToWeb = 0.05f;
        v.ConnectionType = QStringLiteral("Hot rolled cleats");
        v.BoltGrade = QLatin1String(grade);
        v.BearingSupportCondition = QLatin1String(support);
        v.BoltDiameter = 16;
        v.NumberOfRowsOfBolts = 2;
        // Lies exactly halfway between two three-place values and is sent as 0.813, so it pins
        // rounding a half upwards; rounding to even would give 0.812.
        v.ConnectionCapacityRatio = 0.8125f;
        v.SectionSelected = true;
        return v;
    }

    // A beam-end case of the given design type: the inputs of its store and the
    // results of the last check.
    ConninmsStore& beamEnd(const char* type, const char* right) {
        // The type is set before the store is fetched, because Conninms() stands for the store of
        // the current type. In the other order the connection types could land in the other design
        // type's store.
        design().setConninms_DesignType(QLatin1String(type));
        ConninmsStore& in = design().Conninms();
        in.ConnectionTypeLeft = QStringLiteral("Crimpend");
        in.ConnectionTypeRight = QLatin1String(right);
        ConninmsResults& r = design().Conninms_Results();
        r.SectionSelected = true;
        // The two ends get different figures throughout, so a value sent under the wrong side's
        // name cannot pass unseen.
        r.CurrentCleatThicknessLeft = 0;
        r.CurrentCleatThicknessRight = 3.2f;
        r.CurrentBoltDiameterLeft = 12;
        r.CurrentBoltDiameterRight = 16;
        // The grades are floats and must reach Word as 4.6 and 8.8, without the stray digits of
        // their binary form.
        r.CurrentBoltGradeLeft = 4.6f;
        r.CurrentBoltGradeRight = 8.8f;
        r.CurrentNumberOfWebBoltsLeft = 2;
        r.CurrentNumberOfWebBoltsRight = 4;
        r.ConnectionCapacityRatioPressureLeft = 0.4567f;
        r.ConnectionCapacityRatioPressureRight = 0.9f;
        // The suction ratios are filled for both design types although the floor beam layout does
        // not send them, which lets its test show that they are left out.
        r.ConnectionCapacityRatioSuctionLeft = 0.3333f;
        r.ConnectionCapacityRatioSuctionRight = 0.75f;
        return in;
    }

    // The two stores differ in section and in reaction, 23.4 against 8.125, so the values sent
    // reveal which store was read. The fields set here and those set by beamEnd do not overlap, so
    // the two may be called in either order, and once is enough before a loop.
    void storeReactions() {
        ConninmsStore& m = design().Conninms_M();
        m.SectionReference = QStringLiteral("H150066200");
        m.UltimateEndReactionWindPressure = 23.4f;
        ConninmsStore& s = design().Conninms_S();
        s.SectionReference = QStringLiteral("H200075200");
        s.UltimateEndReactionWindPressure = 8.125f;
        s.UltimateEndReactionWindSuction = 6.5f;
        s.UltimateEndReactionVertical = 0.75f;
    }
};

// Used both as the expected message and, in the failure test, as the phrase that no sent value may
// contain.
const QString kSatisfactory = QStringLiteral("Connection Satisfactory");
const QString kNotchWarning =
    QStringLiteral("WARNING: Corresponding notch depths must be the same each side for "
                   "manufacturing purposes.  Contact Orlesk Technical Services.");
// Sent for floor beams and side rails alike, and after the notch warning when there is one.
const QString kBeamNote =
    QStringLiteral("NOTE: Supporting beams should be checked for adequacy for the above connections");

TEST_F(WordConnectionReportsTest, AColumnTopSendsItsEighteenValuesInOrder) {
    ColmTopValues& v = design().ColmTop();
    // Comes before the assignments, since defaults set later would overwrite them.
    v.Initialize(); // the default bolts: 12 diameter, grade 4.6
    v.SectionReference = QStringLiteral("H150066200");
    v.Shape = QStringLiteral("Single");
    v.NumberOfBoltRowsSide1 = 2;
    v.NumberOfBoltRowsSide2 = 1;
    v.TopBoltEndDistance = 30;
    v.VerticalBoltSpacing = 60;
    // Another exact half: at two places 42.125 is sent as 42.13. The reaction of 1.666 below
    // becomes 1.67.
    v.HorizontalBoltSpacing = 42.125f;
    v.HorizontalDistanceFromDatum = 30;
    v.UltimateVerticalLoadConnectionSurface1 = 4;
    // A zero load on the second surface is still a value and is sent as 0.00, not left out.
    v.UltimateVerticalLoadConnectionSurface2 = 0;
    v.OutstandOfVerticalLoadToBoltLine = 25.5f;
    v.MaximumUltimateHorizontalReaction = 1.666f;
    v.ConnectionCapacityRatio = 0.05f;
    v.SectionSelected = true;

    const QByteArray doc = output(QStringLiteral("repfrmColmTop"));
    // The list is compared in sequence, so a value sent out of turn fails even when its name and
    // text are right. Lengths, loads, bolt diameter and grade take two decimals, the capacity
    // ratio three and the row counts none.
    const Sent expected{
        {"SectionReference", "H150066200"},
        {"Shape", "Single"},
        {"ConnectionSurface", "Flange"},
        {"BoltGroupType", "Single line"},
        {"BoltDiameter", "12.00"},
        {"NumberOfBoltRowsSide1", "2"},
        {"BoltGrade", "4.60"},
        {"NumberOfBoltRowsSide2", "1"},
        {"TopBoltEndDistance_mm", "30.00"},
        {"VerticalBoltSpacing_mm", "60.00"},
        {"HorizontalBoltSpacing_mm", "42.13"},
        {"HorizontalDistanceFromDatum_mm", "30.00"},
        {"UltimateVerticalLoadConnectionSurface1", "4.00"},
        {"UltimateVerticalLoadConnectionSurface2", "0.00"},
        {"OutstandOfVerticalLoadToBoltLine_mm", "25.50"},
        {"MaximumUltimateHorizontalReaction_kN", "1.67"},
        {"ConnectionCapacity_Ratio", "0.050"},
        {"ConnectionMessage", "Connection Satisfactory"},
    };
    EXPECT_EQ(body(), expected);
    expectDocumentHolds(doc);
    // The job number is not among the body values, so it is looked up in the finished document
    // itself.
    EXPECT_EQ(text(doc, QStringLiteral("JobNumber")), "J-4471");
}

TEST_F(WordConnectionReportsTest, AColumnBaseInCompressionSendsItsBearingAndNoNote) {
    base("Compression", "Concrete C25", "4.6");
    const QByteArray doc = output(QStringLiteral("repfrmConninpc"));
    // The plate type is asked of the design object, because it is worked out there and not set by
    // base. The grade is sent under two names, and the concrete support brings no closing note.
    const Sent expected{
        {"SectionReference", "H200075200"},
        {"Shape", "Compound"},
        {"UltimateAxialLoad_Caption", "Ultimate Axial Compression Load:"},
        {"UltimateAxialLoad_kN", "84.250"},
        {"UltimateMaximumBaseShearParallelToWeb_kN", "12.500"},
        {"UltimateBaseShearTransverseToWeb_kN", "0.050"},
        {"ConnectionType", "Hot rolled cleats"},
        {"BoltGrade1", "4.6"},
        {"AdditionalPlates", design().Conninpc_PlateType()},
        {"BearingSupportCondition", "Concrete C25"},
        {"BoltDiameter", "16"},
        {"ConnectionCapacity_Ratio", "0.813"},
        {"BoltGrade2", "4.6"},
        {"NumberOfRowsOfBolts", "2"},
        {"ConnectionMessage", "Connection Satisfactory"},
    };
    EXPECT_EQ(body(), expected);
    expectDocumentHolds(doc);
    // The name was not sent, and its place in the document must read as empty.
    EXPECT_EQ(text(doc, QStringLiteral("DesignMessage")), QString());
}

// A failed or never-made check goes to Word as the print report prints it:
// what the engine said in place of the results, never "Connection Satisfactory".
TEST_F(WordConnectionReportsTest, AFailedOrNeverMadeCheckSendsWhatTheEngineSaidInPlaceOfTheResults) {
    // The engine's text ends in a line break that the report drops, while the breaks inside the
    // message and the blanks before them are kept. The next string is the same text without that
    // last break.
    const QString failed = QStringLiteral("The connection has failed. The critical connection \r\n"
                                          "capacity ratio =  7.410234  > 1.0\r\nThe failure is due to \r\n"
                                          "Bolt Shear\r\n");
    const QString failedShown = QStringLiteral("The connection has failed. The critical connection \r\n"
                                               "capacity ratio =  7.410234  > 1.0\r\nThe failure is due to "
                                               "\r\nBolt Shear");
    // What is sent when the check is not marked satisfactory and there is no error text to explain
    // why, as for the beam end below.
    const QString never = QStringLiteral("No design check has been made for these details.");

    ColmTopValues& top = design().ColmTop();
    top.Initialize();
    top.ConnectionCapacityRatio = 0; // no satisfactory run before
    top.Error_ConnectionFailed = failed;
    // base marks the check satisfactory, so the flag has to be cleared after it returns. The steel
    // support would normally bring the steelwork note, which makes its absence below a real test.
    base("Compression", "Steel to steel", "4.6").SectionSelected = false;
    design().Conninpc().Error_SingleChannelsLessThan175 =
        QStringLiteral("Connection not available for Single channels < 175 deep");
    storeReactions();
    beamEnd("M", "Double cleats");
    // Clears the flag alone. The bolts and ratios that beamEnd wrote stay in the results, so the
    // names expected as not sent show that leftover figures are held back.
    design().Conninms_Results().SectionSelected = false;

    // The three rows take the message from different places: an engine text with its end trimmed,
    // a text about one particular limit, and the fixed sentence for no check. For the beam end it
    // goes under the left message and the right one is not sent.
    const struct {
        const char* report;
        const char* messageBookmark;
        QString message;
        QStringList notSent;
    } cases[] = {
        {"repfrmColmTop", "ConnectionMessage", failedShown, {"ConnectionCapacity_Ratio"}},
        {"repfrmConninpc",
         "ConnectionMessage",
         "Connection not available for Single channels < 175 deep",
         {"BoltDiameter", "ConnectionCapacity_Ratio", "BoltGrade2", "NumberOfRowsOfBolts", "DesignMessage"}},
        {"repfrmConninms",
         "ConnectionMessageLeft",
         never,
         {"CleatThicknessLeft", "BoltDiameterRight", "PressureConnectionCapacityLeft_Ratio",
          "PressureConnectionCapacityRight_Ratio", "ConnectionMessageRight", "WarningMessage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        const QByteArray doc = output(QLatin1String(c.report));
        EXPECT_EQ(sentValue(QLatin1String(c.messageBookmark)), c.message);
        // sentValue answers with this marker for a name that was not sent, which keeps it apart
        // from a value sent as an empty string.
        for (const QString& name : c.notSent)
            EXPECT_EQ(sentValue(name), "(not sent)") << name.toStdString();
        // Looks inside the values instead of comparing whole ones, so the phrase is also caught as
        // part of a longer message.
        for (const auto& [name, value] : body())
            EXPECT_FALSE(value.contains(kSatisfactory)) << name.toStdString();
        expectDocumentHolds(doc);
    }
    // The entered notches still stand beside the failure.
    EXPECT_EQ(sentValue(QStringLiteral("TopNotchDepthLeft")), "0");
}

// The bearing follows the load's first letter (exact case), the steelwork note
// the support condition alone, the grade stands twice.
TEST_F(WordConnectionReportsTest, AColumnBaseChoosesItsBearingCaptionAndNote) {
    const QString note = QStringLiteral(
        "NOTE:  Supporting steelwork should be checked for adequacy for the above connection.");
    // Tension drops the bearing but keeps the note, and concrete does the reverse, so the two
    // choices are independent. The last row has small first letters: neither choice is made, yet
    // the caption still takes the load word exactly as stored.
    const struct {
        const char *load, *support, *grade;
        QString caption, bearing, message, grades;
    } cases[] = {
        {"Tension", "Steel to steel", "8.8", "Ultimate Axial Tension Load:", "(not sent)", note, "8.8 8.8"},
        {"Compression", "Steel to steel", "4.6", "Ultimate Axial Compression Load:", "Steel to steel", note,
         "4.6 4.6"},
        {"Compression", "Concrete C30", "8.8", "Ultimate Axial Compression Load:", "Concrete C30",
         "(not sent)", "8.8 8.8"},
        {"compression", "steel to steel", "4.6", "Ultimate Axial compression Load:", "(not sent)",
         "(not sent)", "4.6 4.6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.load << " / " << c.support);
        // Sets load, support and grade afresh in each round, so nothing from the row before
        // decides the outcome.
        base(c.load, c.support, c.grade);
        const QByteArray doc = output(QStringLiteral("repfrmConninpc"));
        EXPECT_EQ(sentValue(QStringLiteral("UltimateAxialLoad_Caption")), c.caption);
        EXPECT_EQ(sentValue(QStringLiteral("BearingSupportCondition")), c.bearing);
        EXPECT_EQ(sentValue(QStringLiteral("DesignMessage")), c.message);
        // The two grades are joined so that one comparison covers both; if either were missing,
        // its marker would appear in the joined text.
        EXPECT_EQ(sentValue(QStringLiteral("BoltGrade1")) + " " + sentValue(QStringLiteral("BoltGrade2")),
                  c.grades);
        expectDocumentHolds(doc);
    }
}

TEST_F(WordConnectionReportsTest, AFloorBeamEndOfTwoEndsSendsItsTwentyFourValuesInOrder) {
    storeReactions();
    // A right-hand type other than the one meaning a copy of the left makes this a connection of
    // two ends, and the right-hand values are then sent beside the left.
    ConninmsStore& in = beamEnd("M", "Double cleats");
    in.TopNotchDepthLeft = 32;
    in.TopNotchDepthRight = 26;
    in.BottomNotchDepthLeft = 0;
    in.BottomNotchDepthRight = 0;
    in.NotchLengthLeft = 120;
    // Notch sizes are sent with no fixed number of decimals, 120 as it stands and 97.5 with its
    // half, unlike the reactions and ratios, which take three.
    in.NotchLengthRight = 97.5f;

    const QByteArray doc = output(QStringLiteral("repfrmConninms"));
    // A floor beam sends one reaction and the pressure ratios alone. The top notches of 32 and 26
    // differ, so the warning comes between the messages and the closing note.
    const Sent expected{
        {"SectionReference", "H150066200"},
        {"UltimateEndReactionWindPressure_kN", "23.400"},
        {"ConnectionTypeLeft", "Crimpend"},
        {"ConnectionTypeRight", "Double cleats"},
        {"CleatThicknessLeft", "0"},
        {"CleatThicknessRight", "3.2"},
        {"BoltDiameterLeft", "12"},
        {"BoltDiameterRight", "16"},
        {"BoltGradeLeft", "4.6"},
        {"BoltGradeRight", "8.8"},
        {"NumberOfWebBoltsLeft", "2"},
        {"NumberOfWebBoltsRight", "4"},
        {"TopNotchDepthLeft", "32"},
        {"TopNotchDepthRight", "26"},
        {"BottomNotchDepthLeft", "0"},
        {"BottomNotchDepthRight", "0"},
        {"NotchLengthLeft", "120"},
        {"NotchLengthRight", "97.5"},
        {"PressureConnectionCapacityLeft_Ratio", "0.457"},
        {"PressureConnectionCapacityRight_Ratio", "0.900"},
        {"ConnectionMessageLeft", "Connection Satisfactory"},
        {"ConnectionMessageRight", "Connection Satisfactory"},
        {"WarningMessage", kNotchWarning},
        {"DesignMessage", kBeamNote},
    };
    EXPECT_EQ(body(), expected);
    expectDocumentHolds(doc);
    // The report title is in the page header, a separate part of the Word package, so it is read
    // from there. It depends on the design type.
    EXPECT_TRUE(QString::fromUtf8(wordtest::partOf(doc, QStringLiteral("word/header1.xml")))
                    .contains(QStringLiteral("Mezzanine Floor Beam Connection Design Report")));
}

TEST_F(WordConnectionReportsTest, ASideRailEndMadeAsTheLeftSendsTheLeftEndOnly) {
    storeReactions();
    // beamEnd fills the right-hand results as well, so their absence from the list below is the
    // report's choice and not a lack of data.
    ConninmsStore& in = beamEnd("S", "As left hand");
    in.TopNotchDepthLeft = 32;
    in.TopNotchDepthRight = 26; // differs, but there is no right end to warn of
    in.BottomNotchDepthLeft = 0;
    in.NotchLengthLeft = 0;

    const QByteArray doc = output(QStringLiteral("repfrmConninms"));
    // The right-hand connection type is still sent, as it tells the reader that the ends are
    // alike. The side rail adds suction and vertical reactions after the pressure one, and a
    // suction ratio after the pressure ratio.
    const Sent expected{
        {"SectionReference", "H200075200"},
        {"UltimateEndReactionWindPressure_kN", "8.125"},
        {"UltimateEndReactionWindSuction_kN", "6.500"},
        {"UltimateEndReactionWindVertical_kN", "0.750"},
        {"ConnectionTypeLeft", "Crimpend"},
        {"ConnectionTypeRight", "As left hand"},
        {"CleatThicknessLeft", "0"},
        {"BoltDiameterLeft", "12"},
        {"BoltGradeLeft", "4.6"},
        {"NumberOfWebBoltsLeft", "2"},
        {"TopNotchDepthLeft", "32"},
        {"BottomNotchDepthLeft", "0"},
        {"NotchLengthLeft", "0"},
        {"PressureConnectionCapacityLeft_Ratio", "0.457"},
        {"SuctionConnectionCapacityLeft_Ratio", "0.333"},
        {"ConnectionMessageLeft", "Connection Satisfactory"},
        {"DesignMessage", kBeamNote},
    };
    EXPECT_EQ(body(), expected);
    expectDocumentHolds(doc);
    // The names left out still have places in the document, and those must read as empty.
    for (const char* empty : {"CleatThicknessRight", "ConnectionMessageRight", "WarningMessage",
                              "SuctionConnectionCapacityRight_Ratio"})
        EXPECT_EQ(text(doc, QLatin1String(empty)), QString()) << empty;
    EXPECT_TRUE(QString::fromUtf8(wordtest::partOf(doc, QStringLiteral("word/header1.xml")))
                    .contains(QStringLiteral("Siderail Connection Design Report")));
}

// Any design type but "M" is the side rail's, read from the side rail's store;
// its two-ended layout adds the right-hand suction ratio.
TEST_F(WordConnectionReportsTest, AnyOtherDesignTypeSendsTheSideRailVariant) {
    storeReactions();
    // The empty type and the small letter show that the comparison with "M" is exact, with
    // anything else falling to the side rail.
    for (const char* type : {"", "m", "S"}) {
        SCOPED_TRACE(type);
        beamEnd(type, "Single cleat");
        const QByteArray doc = output(QStringLiteral("repfrmConninms"));
        EXPECT_EQ(sentValue(QStringLiteral("SectionReference")), "H200075200");
        // Positions 0 and 1 hold the section and the pressure reaction, so the two reactions
        // peculiar to the side rail stand at 2 and 3.
        EXPECT_EQ(bodyNames().mid(2, 2),
                  (QStringList{"UltimateEndReactionWindSuction_kN", "UltimateEndReactionWindVertical_kN"}));
        // Four values for section and reactions, then eight left and right pairs from connection
        // type to notch length, fill positions 0 to 19. The four ratios therefore start at 20,
        // both pressure values before both suction values.
        EXPECT_EQ(
            bodyNames().mid(20, 4),
            (QStringList{"PressureConnectionCapacityLeft_Ratio", "PressureConnectionCapacityRight_Ratio",
                         "SuctionConnectionCapacityLeft_Ratio", "SuctionConnectionCapacityRight_Ratio"}));
        EXPECT_EQ(sentValue(QStringLiteral("SuctionConnectionCapacityRight_Ratio")), "0.750");
        // The full layout has 28 names: the 24 up to the ratios, two messages, the warning and the
        // closing note. No notches are set here, so the warning drops out and 27 remain.
        EXPECT_EQ(bodyNames().size(), 28 - 1) << "no notch warning";
        expectDocumentHolds(doc);
    }
}

// Notch depths differing at both ends warn; a notch at one end only, or the
// same at both, does not.
TEST_F(WordConnectionReportsTest, TheNotchWarningNeedsBothEndsNotchedDifferently) {
    storeReactions();
    // Top and bottom are judged as separate pairs, and a pair warns when both depths are above
    // zero and unequal. So 32/26 and 232/226 warn, while 32/0, 0/26 and equal depths do not.
    const struct {
        float topLeft, topRight, bottomLeft, bottomRight;
        bool warned;
    } cases[] = {
        {32, 26, 0, 0, true},  {32, 0, 0, 0, false},      {0, 0, 232, 226, true},
        {0, 0, 232, 0, false}, {32, 32, 232, 232, false}, {0, 26, 0, 0, false},
    };
    for (const char* type : {"M", "S"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.topLeft << "/" << c.topRight << " "
                                            << c.bottomLeft << "/" << c.bottomRight);
            // The store carries over from one round to the next, so all four depths are written
            // each time; a depth left from the previous row could raise a warning of its own.
            ConninmsStore& in = beamEnd(type, "Double cleats");
            in.TopNotchDepthLeft = c.topLeft;
            in.TopNotchDepthRight = c.topRight;
            in.BottomNotchDepthLeft = c.bottomLeft;
            in.BottomNotchDepthRight = c.bottomRight;
            // Run for the values it sends; the document it returns is not needed here.
            output(QStringLiteral("repfrmConninms"));
            EXPECT_EQ(sentValue(QStringLiteral("WarningMessage")), c.warned ? kNotchWarning : "(not sent)");
            // Holds with and without the warning, so the warning has to be sent before the closing
            // note.
            EXPECT_EQ(bodyNames().last(), "DesignMessage");
        }
    }
}

} // namespace

} // namespace designreports
