/*
 * Checks the pressure coefficients that the engine gives, zone by zone, against rows typed by
 * hand, and checks the tables and their parser directly. A test describes a surface, picks a zone
 * and a pressure or suction case, then reads back value, validity and messages. The engine keeps
 * its inputs between calls, so the zone and case must be set before a result is read, and what an
 * earlier step set still counts later in the same test. The helpers in the unnamed namespace carry
 * this sequence, and the tests compare the outcome with literal values, zone letters and message
 * texts.
 */
#include "pressure/engine/TCorvellCp2_2X.h"

#include "pressure/engine/CpeTables.h"
#include "QtPrinting.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QStringList>

namespace {

// A letter's position is its zone index, so A is 0, F is 5 and Y is 24. The loops to 25 elsewhere
// rely on this length.
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");

// The numbers are what setTypeIndex takes, so they must stay in step with the engine. The enum is
// unscoped so that its names convert to int in the case tables, next to invalid types such as 12
// and -1.
enum Type {
    VerticalWall = 0,
    CircularWall = 1,
    FlatRoof = 2,
    MonoPitch = 3,
    DuoPitch = 4,
    Hipped = 5,
    MonoCanopy = 6,
    DuoCanopy = 7,
    FreeWall = 8,
    GableWall = 9,
    NonVertical = 10,
    Barrel = 11
};

// A copy of one answer, so that two cases can be held side by side after the engine has moved on
// to another zone.
struct Case {
    bool valid = false;
    float cpe = 0;
    QStringList caveats;
};

// Zone and case are set before anything is read, because validity, value and caveats all belong to
// the current selection. The engine stays at this zone and case afterwards.
Case read(TCorvellCp2_2X& cp, const QString& letter, bool suction) {
    cp.setZoneIndex(int(kLetters.indexOf(letter)));
    cp.setSuction(suction);
    Case c;
    c.valid = cp.Valid() != 0;
    c.cpe = cp.Cpe();
    for (int i = 0; i < cp.CaveatCount(); ++i)
        c.caveats << cp.CaveatText(i);
    return c;
}

// The letters of the zones with a value in either case.
QString validZones(TCorvellCp2_2X& cp) {
    // Letters come out in alphabetical order whatever order a table lists them in, so an expected
    // string must be sorted too. Suction is tried only when the pressure case has no value.
    QString letters;
    for (const QChar letter : kLetters)
        if (read(cp, letter, false).valid || read(cp, letter, true).valid) letters += letter;
    return letters;
}

// The surface's errors, from whichever zone gives them.
QStringList errors(TCorvellCp2_2X& cp) {
    // Goes through all 25 zones in both cases without removing duplicates. A message given at two
    // selections would therefore appear twice, which is what makes a check for exactly one error
    // meaningful.
    QStringList list;
    for (int z = 0; z < 25; ++z)
        for (const bool suction : {false, true}) {
            cp.setZoneIndex(z);
            cp.setSuction(suction);
            for (int i = 0; i < cp.ErrorCount(); ++i)
                list << cp.ErrorText(i);
        }
    return list;
}

// Selects no zone itself, so it reads the engine at whatever zone and case the last call left
// behind.
QStringList warnings(TCorvellCp2_2X& cp) {
    QStringList list;
    for (int i = 0; i < cp.WarningCount(); ++i)
        list << cp.WarningText(i);
    return list;
}

// A building b x d, h high, for a surface type and wind angle.
void describe(TCorvellCp2_2X& cp, int type, float b, float d, float h, float theta = 0) {
    // Auto breadth is switched off so that b and d count as given instead of being taken from the
    // plan. Pitches, parapet, eaves radius, method, roughness and gap are not touched: on a reused
    // engine they keep their earlier values, and a caller that depends on them sets them itself.
    cp.setTypeIndex(type);
    cp.setAutoBreadth(false);
    cp.setBreadth(b);
    cp.setDepth(d);
    cp.setDim_H(h);
    cp.setTheta(theta);
}

// One row of a table as the engine gives it: for each zone "pressure" when
// both cases give the same value, else "pressure/suction".
struct RowCase {
    const char* table;
    // The value in the table's first column: h/d for walls, a ratio to the height for parapets and
    // curved eaves, an angle in degrees for the rest.
    double key;
    // One letter for each value in the expected text, in the same order. The order is the table's
    // own, so J may come before G.
    const char* zones;
    // Values are separated by single spaces, since the text is split on them. "0/-1.7" means 0 in
    // the pressure case and -1.7 in suction.
    const char* expected;
};

// The standard's rows, typed from its tables (cpe,10).
const RowCase kRows[] = {
    {"walls", 0.25, "ABCDE", "-1.2 -0.8 -0.5 0.7 -0.3"},
    {"walls", 1, "ABCDE", "-1.2 -0.8 -0.5 0.8 -0.5"},
    {"walls", 5, "ABCDE", "-1.2 -0.8 -0.5 0.8 -0.7"},
    {"flat-parapets", 0, "FGHI", "-1.8 -1.2 -0.7 0.2/-0.2"},
    {"flat-parapets", 0.025, "FGHI", "-1.6 -1.1 -0.7 0.2/-0.2"},
    {"flat-parapets", 0.05, "FGHI", "-1.4 -0.9 -0.7 0.2/-0.2"},
    {"flat-parapets", 0.1, "FGHI", "-1.2 -0.8 -0.7 0.2/-0.2"},
    {"flat-curved", 0.05, "FGHI", "-1.0 -1.2 -0.4 0.2/-0.2"},
    {"flat-curved", 0.1, "FGHI", "-0.7 -0.8 -0.3 0.2/-0.2"},
    {"flat-curved", 0.2, "FGHI", "-0.5 -0.5 -0.3 0.2/-0.2"},
    {"flat-mansard", 30, "FGHI", "-1.0 -1.0 -0.3 0.2/-0.2"},
    {"flat-mansard", 45, "FGHI", "-1.2 -1.3 -0.4 0.2/-0.2"},
    {"flat-mansard", 60, "FGHI", "-1.3 -1.3 -0.5 0.2/-0.2"},
    {"flat-mansard", 90, "FGHI", "-1.8 -1.2 -0.7 0.2/-0.2"},
    {"mono-0", 5, "FGH", "0/-1.7 0/-1.2 0/-0.6"},
    {"mono-0", 15, "FGH", "0.2/-0.9 0.2/-0.8 0.2/-0.3"},
    {"mono-0", 30, "FGH", "0.7/-0.5 0.7/-0.5 0.4/-0.2"},
    {"mono-0", 45, "FGH", "0.7/0 0.7/0 0.6/0"},
    {"mono-0", 60, "FGH", "0.7 0.7 0.7"},
    {"mono-0", 75, "FGH", "0.8 0.8 0.8"},
    {"mono-180", 5, "FGH", "-2.3 -1.3 -0.8"},
    {"mono-180", 15, "FGH", "-2.5 -1.3 -0.9"},
    {"mono-180", 30, "FGH", "-1.1 -0.8 -0.8"},
    {"mono-180", 45, "FGH", "-0.6 -0.5 -0.7"},
    {"mono-180", 60, "FGH", "-0.5 -0.5 -0.5"},
    {"mono-180", 75, "FGH", "-0.5 -0.5 -0.5"},
    {"mono-90", 5, "FJGHI", "-2.1 -2.1 -1.8 -0.6 -0.5"},
    {"mono-90", 15, "FJGHI", "-2.4 -1.6 -1.9 -0.8 -0.7"},
    {"mono-90", 30, "FJGHI", "-2.1 -1.3 -1.5 -1.0 -0.8"},
    {"mono-90", 45, "FJGHI", "-1.5 -1.3 -1.4 -1.0 -0.9"},
    {"mono-90", 60, "FJGHI", "-1.2 -1.2 -1.2 -1.0 -0.7"},
    {"mono-90", 75, "FJGHI", "-1.2 -1.2 -1.2 -1.0 -0.5"},
    {"duo-0", -45, "FGHIJ", "-0.6 -0.6 -0.8 -0.7 -1.0"},
    {"duo-0", -30, "FGHIJ", "-1.1 -0.8 -0.8 -0.6 -0.8"},
    {"duo-0", -15, "FGHIJ", "-2.5 -1.3 -0.9 -0.5 -0.7"},
    {"duo-0", -5, "FGHIJ", "-2.3 -1.2 -0.8 0.2/-0.6 0.2/-0.6"},
    {"duo-0", 5, "FGHIJ", "0/-1.7 0/-1.2 0/-0.6 -0.6 0.2/-0.6"},
    {"duo-0", 15, "FGHIJ", "0.2/-0.9 0.2/-0.8 0.2/-0.3 0/-0.4 0/-1.0"},
    {"duo-0", 30, "FGHIJ", "0.7/-0.5 0.7/-0.5 0.4/-0.2 0/-0.4 0/-0.5"},
    {"duo-0", 45, "FGHIJ", "0.7/0 0.7/0 0.6/0 0/-0.2 0/-0.3"},
    {"duo-0", 60, "FGHIJ", "0.7 0.7 0.7 -0.2 -0.3"},
    {"duo-0", 75, "FGHIJ", "0.8 0.8 0.8 -0.2 -0.3"},
    {"duo-90", -45, "FGHI", "-1.4 -1.2 -1.0 -0.9"},
    {"duo-90", -30, "FGHI", "-1.5 -1.2 -1.0 -0.9"},
    {"duo-90", -15, "FGHI", "-1.9 -1.2 -0.8 -0.8"},
    {"duo-90", -5, "FGHI", "-1.8 -1.2 -0.7 -0.6"},
    {"duo-90", 5, "FGHI", "-1.6 -1.3 -0.7 -0.6"},
    {"duo-90", 15, "FGHI", "-1.3 -1.3 -0.6 -0.5"},
    {"duo-90", 30, "FGHI", "-1.1 -1.4 -0.8 -0.5"},
    {"duo-90", 45, "FGHI", "-1.1 -1.4 -0.9 -0.5"},
    {"duo-90", 60, "FGHI", "-1.1 -1.2 -0.8 -0.5"},
    {"duo-90", 75, "FGHI", "-1.1 -1.2 -0.8 -0.5"},
};

// Sets the engine so that it reads a table's row at its key.
void atRow(TCorvellCp2_2X& cp, const QString& table, double key) {
    // Heights and depths are chosen so that the ratio the engine works out is the key again. For
    // walls at 0.25, h is 2.5 and d is 10. With b = 1 the scaling length is 1 at each wall key,
    // well below d, so no zone drops out.
    const float k = float(key);
    if (table == "walls") {
        describe(cp, VerticalWall, 1, 10, k * 10); // e < d: zones A to E
    } else if (table.startsWith("flat")) {
        // With h = 10, a parapet of k * 10 gives hp/h = k. The two eaves features a table is not
        // about are put at their neutral values, 0 for parapet and radius and 90 for the pitch, so
        // that they cannot decide which table is read.
        describe(cp, FlatRoof, 20, 20, 10);
        cp.setParapet_H(table == "flat-parapets" ? k * 10 : 0);
        cp.setEaves_Radius(table == "flat-curved" ? k * 10 : 0);
        cp.setEaves_Pitch(table == "flat-mansard" ? k : 90);
    } else {
        // The wind angle is the part of the name after the hyphen: "mono-180" gives 180 and
        // "duo-0" gives 0. A new pitched-roof table has to follow this pattern to be reached here.
        const int theta = table.section('-', 1).toInt();
        describe(cp, table.startsWith("mono") ? MonoPitch : DuoPitch, 20, 20, 5, float(theta));
        cp.setRoof_Pitch(k);
    }
}

} // namespace

TEST(CpeTables, EveryTableReadsAndTheCheckedOnesAreThoseConfirmed) {
    // Both lists keep the order in which the tables are stored and are compared whole, so adding,
    // moving or confirming a table means changing the expected names as well.
    QStringList checked;
    QStringList unchecked;
    for (const CpeTable& table : CpeTables::all()) {
        (table.checked ? checked : unchecked) << table.name;
        // Cells are matched to zones by position, so a row of another length would leave a zone
        // without a value or shift the values.
        for (const CpeRow& row : table.rows)
            EXPECT_EQ(row.cells.size(), table.zones.size()) << table.name.toStdString();
    }
    EXPECT_EQ(checked, QStringList({"walls", "flat-parapets", "flat-curved", "flat-mansard", "mono-0",
                                    "mono-180", "mono-90", "duo-0", "duo-90"}));
    EXPECT_EQ(unchecked, QStringList({"hipped", "canopy-mono", "canopy-duo", "freewall"}));
    EXPECT_EQ(CpeTables::find("duo-0")->clause, "7.2.5");
    EXPECT_EQ(CpeTables::find("walls")->number, "Table 7.1");
}

TEST(CpeTables, ASourceThatCannotBeReadNamesTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"table t | T | 1 | x | checked | k | A B\n1 | -0.5\n", "line 2: 1 cells for 2 zones"},
        {"table t | T | 1 | x | checked | k | A\n1 | -0.5x\n", "line 2: \"-0.5x\" is no number"},
        {"table t | T | 1 | x | checked | k | A\n2 | -0.5\n1 | -0.6\n", "line 3: rows out of order"},
        {"table t | T | 1 | x | perhaps | k | A\n", "line 1: \"checked\" or \"unchecked\" expected"},
        {"1 | -0.5\n", "line 1: a row before any table"},
    };
    for (const auto& c : cases) {
        try {
            CpeTables::parse(QString::fromUtf8(c.text));
            // Reached only when the parser accepts the text without throwing.
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            // The message is looked for anywhere in the exception text, so the parser may put
            // words around it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(TCorvellCp2_2X, EveryRowOfTheCheckedTablesReadsBackExactly) {
    for (const RowCase& row : kRows) {
        // A new engine for each row keeps the parapet, pitch or angle of one row from reaching the
        // next.
        TCorvellCp2_2X cp;
        atRow(cp, QString::fromLatin1(row.table), row.key);
        const QString zones = QString::fromLatin1(row.zones);
        const QStringList expected = QString::fromLatin1(row.expected).split(' ');
        ASSERT_EQ(expected.size(), zones.size());
        const std::string where = std::string(row.table) + " at " + std::to_string(row.key);
        // validZones answers alphabetically, so "FJGHI" has to become "FGHIJ" before the two are
        // compared. The unsorted string is still needed below to pair letters with values.
        QString sorted = zones;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(validZones(cp), sorted) << where;
        for (int i = 0; i < zones.size(); ++i) {
            const QStringList values = expected[i].split('/');
            const float pressure = values[0].toFloat();
            // Without a slash the first value serves for both cases: "-1.2" gives -1.2 twice,
            // while "0.2/-0.6" gives 0.2 and -0.6.
            const float suction = values.value(1, values[0]).toFloat();
            // Compared exactly, with no tolerance: at a row's own key the engine must return the
            // table's value itself, free of any rounding from interpolation.
            EXPECT_EQ(read(cp, zones.mid(i, 1), false).cpe, pressure)
                << where << " zone " << zones[i].toLatin1();
            EXPECT_EQ(read(cp, zones.mid(i, 1), true).cpe, suction)
                << where << " zone " << zones[i].toLatin1();
        }
    }
}

TEST(TCorvellCp2_2X, InterpolatesBetweenLikeRows) {
    const struct {
        int type;
        float h, pitch, parapet;
        const char* zone;
        float pressure, suction;
    } cases[] = {
        // Walls at h/d = 0.5.
        {VerticalWall, 10, 5, 0, "D", 0.7333333f, 0.7333333f},
        {VerticalWall, 10, 5, 0, "E", -0.3666667f, -0.3666667f},
        // Flat roof with parapets at hp/h = 0.075.
        {FlatRoof, 10, 5, 0.75f, "F", -1.3f, -1.3f},
        {FlatRoof, 10, 5, 0.75f, "G", -0.85f, -0.85f},
        // Duo-pitch at 10 degrees, wind across the ridge: values with values of the same sign.
        {DuoPitch, 5, 10, 0, "F", 0.1f, -1.3f},
        {DuoPitch, 5, 10, 0, "H", 0.1f, -0.45f},
        // +0.0 at 15 degrees has no positive value at 5 to go with: it holds down to 5.
        {DuoPitch, 5, 10, 0, "I", 0.0f, -0.5f},
        {DuoPitch, 5, 5.5f, 0, "I", 0.0f, -0.59f},
        // A troughed roof: the +0.2 of I and J at -5 degrees holds down to, not including, -15.
        {DuoPitch, 5, -10, 0, "I", 0.2f, -0.55f},
        {DuoPitch, 5, -10, 0, "J", 0.2f, -0.65f},
        {DuoPitch, 5, -14, 0, "J", 0.2f, -0.69f},
        {DuoPitch, 5, -15, 0, "J", -0.7f, -0.7f},
        // Mono-pitch between 45 and 60 degrees: the -0.0 at 45 has no negative value at 60.
        {MonoPitch, 5, 50, 0, "F", 0.7f, 0.0f},
    };
    for (const auto& c : cases) {
        TCorvellCp2_2X cp;
        describe(cp, c.type, 20, 20, c.h);
        cp.setRoof_Pitch(c.pitch);
        cp.setParapet_H(c.parapet);
        // Interpolated floats carry rounding, so a small tolerance replaces the exact comparison
        // used for whole rows.
        EXPECT_NEAR(read(cp, c.zone, false).cpe, c.pressure, 1e-6) << c.type << c.zone;
        EXPECT_NEAR(read(cp, c.zone, true).cpe, c.suction, 1e-6) << c.type << c.zone;
    }
}

// A value kept over an interval keeps its cpe,1: the pressure case of J on a roof
// troughed at -10 degrees has no cpe,1 below its cpe,10, the suction case interpolates both.
TEST(TCorvellCp2_2X, ThePressureCaseKeepsItsOwnCpe1) {
    TCorvellCp2_2X cp;
    describe(cp, DuoPitch, 20, 20, 5);
    cp.setRoof_Pitch(-10);
    const Case pressure = read(cp, "J", false);
    // Reading the suction case does not disturb the pressure result, which was copied out before.
    const Case suction = read(cp, "J", true);
    EXPECT_FLOAT_EQ(pressure.cpe, 0.2f);
    // The filter matches part of a text, so a caveat that mentioned cpe,10 would be caught as
    // well.
    EXPECT_TRUE(pressure.caveats.filter("cpe,1").isEmpty()) << pressure.caveats.join('|').toStdString();
    EXPECT_EQ(suction.caveats.filter("cpe,1"),
              QStringList{": cpe,1 = -0.900 for loaded areas of 1 m² or less"});
}

TEST(TCorvellCp2_2X, ZonesFollowTheScalingLength) {
    // With b = 20 and h = 5 the scaling length e is min(20, 10) = 10 throughout, so type, depth
    // and wind angle alone decide the zones. Where a depth sits exactly on a limit, the set with
    // fewer zones applies: at d = 10 = e the walls have no C.
    const struct {
        int type;
        float b, d, h, theta;
        const char* zones;
    } cases[] = {
        {VerticalWall, 20, 1, 5, 0, "ADE"},                                      // e = 10 >= 5d
        {VerticalWall, 20, 2, 5, 0, "ADE"},                                      // e = 5d
        {VerticalWall, 20, 5, 5, 0, "ABDE"},                                     // d <= e < 5d
        {VerticalWall, 20, 10, 5, 0, "ABDE"},                                    // e = d
        {VerticalWall, 20, 20, 5, 0, "ABCDE"},                                   // e < d
        {GableWall, 20, 20, 5, 0, "ABCDE"},    {FlatRoof, 20, 20, 5, 0, "FGHI"}, // d > e/2
        {FlatRoof, 20, 5, 5, 0, "FGH"},                                          // d = e/2
        {FlatRoof, 20, 0.9f, 5, 0, "FG"},                                        // d < e/10
        {DuoPitch, 20, 20, 5, 90, "FGHI"},     {DuoPitch, 20, 4, 5, 90, "FGH"},  // d < e/2
        {DuoPitch, 20, 4, 5, 0, "FGHIJ"},    // across the ridge: each slope d/2 > e/10
        {DuoPitch, 20, 2, 5, 0, "FGJ"},      // slopes d/2 = e/10: the edge strips only
        {DuoPitch, 20, 1.5f, 5, 0, "FGJ"},   // d/2 < e/10
        {DuoPitch, 20, 1.5f, 5, 180, "FGJ"}, // the same from the other side
        {MonoPitch, 20, 20, 5, 90, "FGHIJ"}, // Fup and Flow as F and J
        {MonoPitch, 20, 20, 5, 0, "FGH"},
    };
    for (const auto& c : cases) {
        TCorvellCp2_2X cp;
        describe(cp, c.type, c.b, c.d, c.h, c.theta);
        // 15° is a row of both the mono-pitch and duo-pitch tables, so no roof here loses its
        // zones to a pitch out of range.
        cp.setRoof_Pitch(15);
        EXPECT_EQ(validZones(cp), QString::fromLatin1(c.zones))
            << "type " << c.type << " b " << c.b << " d " << c.d << " theta " << c.theta;
        EXPECT_FLOAT_EQ(cp.Scale_b(), std::min(c.b, 2 * c.h));
    }
}

// Without a height or a breadth above 0 there is no scaling length: b is 0, never negative.
TEST(TCorvellCp2_2X, NoScalingLengthWithoutAHeightAndABreadth) {
    // A plain minimum would give -6 for the first pair, min(20, 2 * -3), and -4 for the third.
    // Both must come out as 0.
    const struct { float b, h; } cases[] = {{20, -3}, {20, 0}, {-4, 5}, {0, 5}};
    for (const auto& c : cases) {
        TCorvellCp2_2X cp;
        describe(cp, FlatRoof, c.b, 20, c.h);
        EXPECT_EQ(cp.Scale_b(), 0.0f) << c.b << " " << c.h;
        EXPECT_FALSE(errors(cp).isEmpty());
    }
}

TEST(TCorvellCp2_2X, TheWindAngleChoosesAnOrthogonalCase) {
    // Each quarter includes its lower limit and excludes its upper one: 44.9 belongs to 0, 45 to
    // 90, and 314 to 270 while 315 is back at 0. Negative angles are brought round first, so -45
    // counts as 315 and gives 0.
    const std::pair<double, int> angles[] = {{0, 0},     {44.9, 0},    {-45, 0},   {45, 90},   {134.9, 90},
                                             {135, 180}, {224.9, 180}, {225, 270}, {314, 270}, {315, 0},
                                             {360, 0},   {-90, 270},   {-180, 180}};
    for (const auto& [theta, expected] : angles)
        EXPECT_EQ(TCorvellCp2_2X::windCase(theta), expected) << theta;

    // Mono-pitch roofs differ at 180 degrees; 270 is 90 mirrored.
    const std::pair<float, float> monoF[] = {
        {0, -0.9f}, {180, -2.5f}, {90, -2.4f}, {270, -2.4f}, {200, -2.5f}};
    // The suction values are those of zone F at 15°: -0.9, -2.5 and -2.4 in the 0, 180 and 90
    // tables. The angle 200 lies between 135 and 225 and so reads the 180 table.
    for (const auto& [theta, suction] : monoF) {
        TCorvellCp2_2X cp;
        describe(cp, MonoPitch, 20, 20, 5, theta);
        cp.setRoof_Pitch(15);
        EXPECT_FLOAT_EQ(read(cp, "F", true).cpe, suction) << theta;
    }
    // A duo-pitch roof reads the same at 0 and 180 degrees.
    TCorvellCp2_2X cp;
    describe(cp, DuoPitch, 20, 20, 5, 180);
    cp.setRoof_Pitch(15);
    EXPECT_EQ(validZones(cp), "FGHIJ");
    EXPECT_FLOAT_EQ(read(cp, "J", true).cpe, -1.0f);
}

TEST(TCorvellCp2_2X, TheDirectionalMethodWarnsThatItGivesTheOrthogonalCase) {
    TCorvellCp2_2X cp;
    describe(cp, VerticalWall, 20, 20, 5, 60);
    // Keeps only the lines about the method, so that the other warnings a valid surface gives,
    // such as the area rule, do not affect the comparison.
    const auto directional = [](const QStringList& list) {
        return list.filter("directional method").join("\n");
    };
    EXPECT_TRUE(directional(warnings(cp)).isEmpty());
    // Read before the method changes, to show below that the directional method adds a warning but
    // leaves the number alone.
    const float standard = read(cp, "D", false).cpe;
    cp.setMethod(1);
    EXPECT_EQ(
        directional(warnings(cp)),
        ": directional method - EN 1991-1-4 gives coefficients for orthogonal wind directions only; those "
        "of the 90° case are given, which covers 45° to 135°");
    EXPECT_EQ(read(cp, "D", false).cpe, standard);
    // Any method other than 0 or 1 is an error that takes away the values of all zones, not just a
    // warning.
    cp.setMethod(2);
    EXPECT_EQ(errors(cp),
              QStringList(": the method must be 0 (standard) or 1 (directional); no values given"));
    EXPECT_EQ(validZones(cp), "");
}

TEST(TCorvellCp2_2X, AutoBreadthTakesBreadthAndDepthFromThePlan) {
    // The plan is 30 by 12. Wind at 0 or 180 meets the long side, giving breadth 30 and depth 12,
    // and 90 or 270 swaps them. An angle of 30 counts as the 0 case, so the sides are not
    // projected. The last case shows that entered values stand when the option is off.
    const struct {
        bool automatic;
        float theta, breadth, depth;
    } cases[] = {
        {true, 0, 30, 12},   {true, 180, 30, 12}, {true, 90, 12, 30},
        {true, 270, 12, 30}, {true, 30, 30, 12},  {false, 90, 7, 9},
    };
    for (const auto& c : cases) {
        TCorvellCp2_2X cp;
        cp.setDim_L(30);
        cp.setDim_W(12);
        cp.setDim_H(5);
        cp.setBreadth(7);
        cp.setDepth(9);
        cp.setTheta(c.theta);
        // Switched on last, after 7 and 9 have been entered, so the plan has to win over values
        // already there.
        cp.setAutoBreadth(c.automatic);
        // The property reads as -1 for true, not 1, so callers should not compare it with 1.
        EXPECT_EQ(cp.AutoBreadth(), c.automatic ? -1 : 0);
        EXPECT_EQ(cp.Breadth(), c.breadth) << c.theta;
        EXPECT_EQ(cp.Depth(), c.depth) << c.theta;
        // Twice the height is 10, which limits both plan sides. Only the entered breadth of 7 is
        // smaller and becomes the scaling length itself.
        EXPECT_EQ(cp.Scale_b(), std::min(c.breadth, 10.0f)) << c.theta;
    }
}

TEST(TCorvellCp2_2X, GivesAnErrorAndNoNumberForWhatItDoesNotCover) {
    const struct {
        int type;
        float h, b, d, pitch, eavesPitch;
        // The start of the message, without the leading ": " that the comparison adds. Some
        // entries stop before the end, as the pitch messages go on after the range.
        const char* error;
    } cases[] = {
        {CircularWall, 5, 20, 20, 5, 90, "circular walls are not covered"},
        {NonVertical, 5, 20, 20, 5, 90, "non-vertical walls are not covered"},
        {Barrel, 5, 20, 20, 5, 90, "barrel vaults are not covered"},
        {Hipped, 5, 20, 20, 15, 90,
         "hipped roofs (EN 1991-1-4 Table 7.5) are not covered yet - the table is not "
         "checked against the published standard"},
        {MonoCanopy, 5, 20, 20, 5, 90, "mono-pitch canopies (EN 1991-1-4 Table 7.6) are not covered yet"},
        {DuoCanopy, 5, 20, 20, 5, 90, "duo-pitch canopies (EN 1991-1-4 Table 7.7) are not covered yet"},
        {FreeWall, 5, 20, 20, 5, 90, "free-standing walls (EN 1991-1-4 Table 7.9) are not covered yet"},
        {12, 5, 20, 20, 5, 90, "there is no surface type 12"},
        {-1, 5, 20, 20, 5, 90, "there is no surface type -1"},
        {VerticalWall, 0, 20, 20, 5, 90, "the height H must be greater than 0"},
        {FlatRoof, -1, 20, 20, 5, 90, "the height H must be greater than 0"},
        {VerticalWall, 5, 0, 20, 5, 90, "the breadth b must be greater than 0"},
        {DuoPitch, 5, 20, 0, 15, 90, "the depth d must be greater than 0"},
        {MonoPitch, 5, 20, 20, 4, 90, "a roof pitch of 4° is outside the table (5° to 75°"},
        {MonoPitch, 5, 20, 20, 76, 90, "a roof pitch of 76° is outside the table"},
        {DuoPitch, 5, 20, 20, 0, 90, "a roof pitch of 0° is outside the table (-45° to -5° and 5° to 75°"},
        {DuoPitch, 5, 20, 20, -46, 90, "a roof pitch of -46° is outside the table"},
        {FlatRoof, 5, 20, 20, 5, 20, "an eaves angle of 20° is outside the table (30° to 90°"},
    };
    for (const auto& c : cases) {
        TCorvellCp2_2X cp;
        describe(cp, c.type, c.b, c.d, c.h);
        cp.setRoof_Pitch(c.pitch);
        cp.setEaves_Pitch(c.eavesPitch);
        const QStringList list = errors(cp);
        // One problem must give one message, whatever else is set. This is asserted because the
        // next line reads the first element.
        ASSERT_EQ(list.size(), 1) << c.error << " " << list.join("\n").toStdString();
        EXPECT_TRUE(list[0].startsWith(QStringLiteral(": ") + c.error)) << list[0].toStdString();
        EXPECT_EQ(validZones(cp), "") << c.error;
        for (int z = 0; z < 25; ++z)
            for (bool suction : {false, true}) {
                cp.setZoneIndex(z);
                cp.setSuction(suction);
                // An uncovered surface reads as 0, which is also a real coefficient in some rows,
                // so a caller has to ask Valid() to tell the two apart.
                EXPECT_EQ(cp.Cpe(), 0.0f);
                // Roofs give them with zone F, the other surfaces with zone A.
                const int first =
                    c.type == FlatRoof || c.type == DuoPitch || c.type == MonoPitch || c.type == Hipped ? 5
                                                                                                        : 0;
                // The error is attached to a single selection, the pressure case of the first
                // zone, so that a listing of all zones shows it once. Index 5 is F and index 0 is
                // A.
                EXPECT_EQ(cp.ErrorCount(), z == first && !suction ? 1 : 0) << c.error << " zone " << z;
            }
    }
}

TEST(TCorvellCp2_2X, CaveatsGiveCpe1AndTheLackOfCorrelation) {
    TCorvellCp2_2X cp;
    describe(cp, VerticalWall, 20, 20, 10); // h/d = 0.5
    EXPECT_EQ(read(cp, "A", false).caveats, QStringList(": cpe,1 = -1.400 for loaded areas of 1 m² or less"));
    EXPECT_EQ(read(cp, "C", true).caveats, QStringList());
    // The placeholders take the factor with three decimals and h/d in its short form, both as
    // text, so the formatting is checked as well.
    const QString correlation =
        ": for the overall force on the building, zones D and E together may be taken "
        "with a lack-of-correlation factor of %1 (h/d = %2)";
    // The order matters: the cpe,1 caveat comes before the correlation one.
    EXPECT_EQ(read(cp, "D", true).caveats, QStringList({": cpe,1 = 1.000 for loaded areas of 1 m² or less",
                                                        correlation.arg("0.850", "0.5")}));
    EXPECT_EQ(read(cp, "E", false).caveats, QStringList(correlation.arg("0.850", "0.5")));
    // The factor goes from 0.85 at h/d = 1 to 1 at h/d = 5. At 60/20 = 3, halfway, it is 0.85 +
    // 0.15 / 2 = 0.925.
    cp.setDim_H(60); // h/d = 3
    EXPECT_EQ(read(cp, "E", false).caveats, QStringList(correlation.arg("0.925", "3")));
    // Past the end of the range the factor stays at 1 instead of growing, and a warning reports
    // the ratio.
    cp.setDim_H(200); // h/d = 10, beyond the table
    EXPECT_EQ(read(cp, "E", false).caveats, QStringList(correlation.arg("1.000", "10")));
    EXPECT_EQ(warnings(cp).filter("h/d = 10 is above 5").size(), 1);

    // The caveat follows the case: the suction row of F has a cpe,1, the pressure row none.
    describe(cp, DuoPitch, 20, 20, 5);
    cp.setRoof_Pitch(15);
    EXPECT_EQ(read(cp, "F", true).caveats, QStringList(": cpe,1 = -2.000 for loaded areas of 1 m² or less"));
    EXPECT_EQ(read(cp, "F", false).caveats, QStringList());

    // The roof pitch is still the 15° set for the duo-pitch roof, since describe does not change
    // it.
    describe(cp, MonoPitch, 20, 20, 5, 90);
    EXPECT_TRUE(read(cp, "F", false).caveats.contains(": zone F is Fup, the corner at the high eaves"));
    EXPECT_TRUE(read(cp, "J", true).caveats.last().startsWith(": zone J is Flow"));
}

TEST(TCorvellCp2_2X, WarnsOfInputsItDoesNotTakeIntoAccount) {
    TCorvellCp2_2X cp;
    describe(cp, VerticalWall, 20, 20, 5);
    // value(0) gives an empty string if there are no warnings, so the next check fails cleanly
    // instead of reading past the list.
    const QString areaRule = warnings(cp).value(0);
    EXPECT_TRUE(areaRule.startsWith(": the values are cpe,10")) << areaRule.toStdString();
    EXPECT_EQ(warnings(cp).size(), 1);
    cp.setRough(true);
    cp.setDim_gap(1);
    cp.setWall_Pitch(80);
    cp.setBarrel_r(2);
    cp.setWall_Corner(100);
    // The whole list is compared, so its order is fixed too. It is the engine's order, not that of
    // the setters above, and the area rule comes last.
    EXPECT_EQ(
        warnings(cp),
        QStringList({": the wall pitch is not taken into account",
                     ": the barrel rise is not taken into account",
                     ": a rough surface is not taken into account", ": the gap is not taken into account",
                     ": a wall corner of 100° - the wall coefficients are for rectangular "
                     "plans (90° corners)",
                     areaRule}));
    // Roughness, gap and the other inputs are still set, so their warnings may be present too. The
    // filter picks out the one for the gable.
    describe(cp, GableWall, 20, 20, 5);
    EXPECT_EQ(warnings(cp)
                  .filter(": a gable-end wall is taken as a vertical wall of height H, to the top of the "
                          "gable")
                  .size(),
              1);
    // A flat roof takes the parapet first and says what it left out.
    describe(cp, FlatRoof, 20, 20, 10);
    // Puts these inputs back to values that give no warning. The wall corner stays at 100°, which
    // does not matter because the checks below look for single messages.
    cp.setRough(false);
    cp.setDim_gap(0);
    cp.setWall_Pitch(90);
    cp.setBarrel_r(0);
    cp.setParapet_H(0.5f);
    cp.setEaves_Radius(1);
    // The value shows which table was used: hp/h = 0.5/10 = 0.05 gives -1.4, while the eaves
    // radius of 1, a ratio of 0.1, would have given -0.7.
    EXPECT_FLOAT_EQ(read(cp, "F", false).cpe, -1.4f);
    EXPECT_EQ(warnings(cp).filter("the eaves radius is not taken into account").size(), 1);
    // The table ends at 0.1, so the last row's -1.2 is held and not extrapolated to a weaker
    // suction.
    cp.setParapet_H(2); // hp/h = 0.2
    EXPECT_FLOAT_EQ(read(cp, "F", false).cpe, -1.2f);
    EXPECT_EQ(warnings(cp).filter(": hp/h = 0.2 is above the table - the hp/h = 0.1 row is used").size(), 1);
    // No value, no area rule.
    cp.setDim_H(0);
    // A height of 0 is an error and leaves no values, so a remark on what area the values apply to
    // would have nothing to refer to.
    EXPECT_EQ(warnings(cp).filter("cpe,10").size(), 0);
}
