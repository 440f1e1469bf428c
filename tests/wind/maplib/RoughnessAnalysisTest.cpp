// The roughness analysis's computation: sectors of cells, ring profiles and their
// smoothing, the far-field map, the change lists and their reduction.
#include "wind/maplib/RoughnessAnalysis.h"

#include "MapLibFixture.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "wind/maplib/MapSquares.h"

#include <cmath>
#include <QFile>
#include <tuple>

using namespace maplib;
using maptest::MapLibTest;

namespace {

CellGrid uniformValues(int value) {
    CellGrid grid;
    grid.fill(char(value));
    return grid;
}

// A sector's bands as "category:distance" texts, nearest first.
QStringList bands(const RoughnessAnalysis& a, int sector) {
    QStringList out;
    for (int b = 0; b <= a.ChangeCount[sector]; ++b)
        out << QStringLiteral("%1:%2")
                   .arg(a.ChangeCategory[sector][b])
                   .arg(double(a.ChangeDistance[sector][b]));
    return out;
}

void setBands(RoughnessAnalysis& a, int sector, const QList<std::pair<int, float>>& list) {
    a.ChangeCategory[sector].fill(0);
    a.ChangeDistance[sector].fill(200);
    for (int b = 0; b < list.size(); ++b) {
        a.ChangeCategory[sector][b] = quint8(list[b].first);
        a.ChangeDistance[sector][b] = list[b].second;
    }
    a.ChangeCount[sector] = quint8(list.size() - 1);
}

} // namespace

TEST(RoughnessAnalysis, CellsFallInTheSectorOfTheirBearing) {
    struct Case {
        int dx, dy;
        int sector, also;
    } cases[] = {
        {0, 5, 0, -1},     {5, 0, 3, -1},     {0, -5, 6, -1},    {-5, 0, 9, -1},   // the axes
        {3, 3, 2, 1},      {3, -3, 4, 5},     {-3, -3, 8, 7},    {-3, 3, 10, 11},  // the diagonals
        {1, 20, 0, -1},    {-1, 20, 0, -1},   {20, 1, 3, -1},    {20, -1, 3, -1},  // near the axes
        {10, 20, 1, -1},   {20, 10, 2, -1},   {20, -10, 4, -1},  {10, -20, 5, -1}, //
        {-10, -20, 7, -1}, {-20, -10, 8, -1}, {-20, 10, 10, -1}, {-10, 20, 11, -1},
        {4, 15, 1, -1}, // 14.93 degrees rounds to 15: sector 1
        {2, 15, 0, -1}, // 7.6 degrees
    };
    for (const Case& c : cases) {
        int also = 99;
        EXPECT_EQ(RoughnessAnalysis::sectorOf(c.dx, c.dy, &also), c.sector) << c.dx << "," << c.dy;
        EXPECT_EQ(also, c.also) << c.dx << "," << c.dy;
    }
}

TEST(RoughnessAnalysis, ProfilesAverageRingsOfEachSector) {
    RoughnessAnalysis a;
    RoughnessAnalysis::Profile profile;
    // A uniform map: every ring of every sector has cells, so no zero count.
    ScriptedPrompts prompts;
    ASSERT_TRUE(a.SectorProfiles(uniformValues(3), profile));
    EXPECT_TRUE(prompts.messages().isEmpty());
    for (int s = 0; s < 12; ++s)
        for (int r = 0; r <= 50; ++r)
            ASSERT_FLOAT_EQ(profile[s][r], 3.0f) << s << "," << r;

    // Sea north of the site's row, land (2) on it and south: the eastern sector 3 sees
    // the row at dy = 0 and the rows just north, so its rings are mixed.
    CellGrid grid = uniformValues(2);
    for (int j = 51; j < 100; ++j)
        for (int i = 0; i < 100; ++i)
            cell(grid, i, j) = 0;
    ASSERT_TRUE(a.SectorProfiles(grid, profile));
    EXPECT_FLOAT_EQ(profile[0][5], 0.0f);
    EXPECT_FLOAT_EQ(profile[6][30], 2.0f);
    EXPECT_FLOAT_EQ(profile[0][0], 2.0f) << "ring 0 is the site's own cell";
    EXPECT_GT(profile[3][9], 0.0f);
    EXPECT_LT(profile[3][9], 2.0f);
}

TEST(RoughnessAnalysis, RingsTenToFortyEightAreSmoothedOutward) {
    // Category 4 on the rings 30 and beyond due north only (sector 0, a thin wedge about
    // the axis is enough: fill the whole northern half from the ring out).
    CellGrid grid = uniformValues(0);
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 100; ++i) {
            const int dx = i - 50, dy = j - 50;
            if (std::lround(std::sqrt(double(dx * dx + dy * dy))) >= 30) cell(grid, i, j) = 4;
        }
    RoughnessAnalysis a;
    RoughnessAnalysis::Profile profile;
    ASSERT_TRUE(a.SectorProfiles(grid, profile));
    // Before smoothing rings 0..29 hold 0 and 30..50 hold 4; after it:
    struct Case {
        int ring;
        float value;
    } cases[] = {{9, 0}, {19, 0}, {27, 0}, {28, 1}, {29, 3}, {30, 4}, {48, 4}, {49, 4}, {50, 4}};
    for (const Case& c : cases)
        for (int s = 0; s < 12; ++s)
            EXPECT_FLOAT_EQ(profile[s][c.ring], c.value) << "sector " << s << " ring " << c.ring;
    // Rings 10..19 take the mean with the next ring out.
    CellGrid step = uniformValues(0);
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 100; ++i) {
            const int dx = i - 50, dy = j - 50;
            if (std::lround(std::sqrt(double(dx * dx + dy * dy))) >= 16) cell(step, i, j) = 2;
        }
    ASSERT_TRUE(a.SectorProfiles(step, profile));
    EXPECT_FLOAT_EQ(profile[5][14], 0.0f);
    EXPECT_FLOAT_EQ(profile[5][15], 1.0f);
    EXPECT_FLOAT_EQ(profile[5][16], 2.0f);
}

TEST(RoughnessAnalysis, ChangesFromTheTwoProfilesAtTheirDistances) {
    RoughnessAnalysis a;
    for (auto& sector : a.NearProfile)
        sector.fill(2.0f);
    for (auto& sector : a.FarProfile)
        sector.fill(2.0f);
    // A uniform map: one band of that category out to 200 km, no change.
    a.CombineChanges(0);
    EXPECT_EQ(a.ChangeCount[0], 0);
    EXPECT_EQ(bands(a, 0), QStringList{"2:200"});

    // Sector 1: town from near ring 7 (6.5 km); sea from far ring 20 (78 km). Far rings
    // below 14 lie inside the near field and are not looked at.
    for (int r = 7; r <= 50; ++r)
        a.NearProfile[1][r] = 4.4f;
    for (int r = 0; r <= 50; ++r)
        a.FarProfile[1][r] = r < 20 ? (r < 14 ? 1.0f : 4.0f) : 0.3f;
    a.CombineChanges(1);
    EXPECT_EQ(bands(a, 1), QStringList({"2:6.5", "4:78", "0:200"}));
    // Halves go to the even category: 2.5 is 2, 3.5 is 4.
    for (int r = 0; r <= 50; ++r)
        a.NearProfile[2][r] = r < 10 ? 2.5f : 3.5f;
    for (int r = 0; r <= 50; ++r)
        a.FarProfile[2][r] = 4.0f;
    a.CombineChanges(2);
    EXPECT_EQ(bands(a, 2), QStringList({"2:9.5", "4:200"}));
}

TEST(RoughnessAnalysis, TooManyChangesKeepTheFirstFifty) {
    // Fifty near changes (every ring), then the far field's own go beyond fifty.
    ScriptedPrompts prompts;
    RoughnessAnalysis a;
    for (int r = 0; r <= 50; ++r) {
        a.NearProfile[4][r] = float(r % 2);
        a.FarProfile[4][r] = float((r + 1) % 2);
    }
    a.CombineChanges(4);
    EXPECT_EQ(a.ChangeCount[4], 50);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "Too many far field changes in sector 4");
    EXPECT_EQ(a.ChangeDistance[4][49], 49.5f);
    EXPECT_EQ(a.ChangeDistance[4][50], 54.0f) << "the first far change, at ring 14";
}

TEST(RoughnessAnalysis, NarrowBandsAreDiscarded) {
    RoughnessAnalysis a;
    // A narrow band between two of the same category goes with both its boundaries.
    setBands(a, 0, {{2, 1.5f}, {3, 4.5f}, {2, 10.0f}, {4, 10.5f}, {2, 60.0f}, {0, 200}});
    a.DiscardChanges(0, 0.2f);
    EXPECT_EQ(bands(a, 0), QStringList({"2:1.5", "3:4.5", "2:60", "0:200"}));

    // Between different categories the inner boundary moves on the log scale:
    // ln d = ln 10 + (ln 11 - ln 10) (3 - 1) / (4 - 1).
    setBands(a, 1, {{2, 1.5f}, {0, 4.5f}, {4, 10.0f}, {3, 11.0f}, {1, 60.0f}, {0, 200}});
    a.DiscardChanges(1, 0.2f);
    const double moved = std::exp(std::log(10.0) + (std::log(11.0) - std::log(10.0)) * 2.0 / 3.0);
    ASSERT_EQ(a.ChangeCount[1], 4);
    EXPECT_NEAR(a.ChangeDistance[1][2], moved, 1e-4);
    EXPECT_EQ(a.ChangeCategory[1][2], 4);
    EXPECT_EQ(a.ChangeCategory[1][3], 1);

    // The first two bands and the last are never candidates.
    setBands(a, 2, {{2, 0.5f}, {3, 0.51f}, {1, 50.0f}, {0, 199.0f}, {2, 200}});
    a.DiscardChanges(2, 0.2f);
    EXPECT_EQ(a.ChangeCount[2], 4);

    // Deleting keeps the entries beyond the count at 200 km and category 0.
    setBands(a, 3, {{2, 1.5f}, {3, 4.5f}, {0, 200}});
    a.DeleteChange(3, 1);
    EXPECT_EQ(bands(a, 3), QStringList({"2:1.5", "0:200"}));
    EXPECT_EQ(a.ChangeDistance[3][2], 200.0f);
    EXPECT_EQ(a.ChangeCategory[3][2], 0);
}

TEST(RoughnessAnalysis, ReduceRunsAtLeastOnceAndEndsBelowFourteenChanges) {
    RoughnessAnalysis a;
    // Few changes: still one pass at threshold 0.2, which takes the narrow band out.
    setBands(a, 0, {{2, 1.5f}, {3, 4.5f}, {2, 10.0f}, {4, 10.5f}, {2, 60.0f}, {0, 200}});
    int pumped = 0;
    a.pendingMessages = [&] { ++pumped; };
    a.ReduceChanges(0);
    EXPECT_EQ(a.ChangeCount[0], 3);
    EXPECT_EQ(pumped, 1);
    // Many changes, each band 15 % wider than the last: thresholds rise until fewer than 14.
    QList<std::pair<int, float>> many;
    float d = 0.5f;
    for (int b = 0; b < 40; ++b, d *= 1.15f)
        many.append({b % 5, d});
    many.append({0, 200});
    setBands(a, 5, many);
    a.ReduceChanges(5);
    EXPECT_LT(a.ChangeCount[5], 14);
    EXPECT_GT(pumped, 2);
    for (int b = 1; b <= a.ChangeCount[5]; ++b)
        EXPECT_GT(a.ChangeDistance[5][b], a.ChangeDistance[5][b - 1]) << b;
    EXPECT_EQ(a.ChangeDistance[5][a.ChangeCount[5]], 200.0f);
}

TEST_F(MapLibTest, TheFarFieldAveragesFourKmCellsOfTwentyFiveSquares) {
    // Category 4 east of 500 km, 1 elsewhere; the squares around SU.
    const FunctionTerrain terrain([](int e, int) { return e >= 500 ? 4 : 1; }, {});
    ASSERT_TRUE(MapDataBuilder::build(terrain, {}).write(folder));
    RoughnessAnalysis a;
    CellGrid grid;
    // From SU (400..500 km) at x = 98: 500 km lies 2 km east of the site, at window
    // cell (200 - 98 + 2 + ... ) / 4: the boundary runs through 4 km cell 50.5.
    ASSERT_TRUE(a.FarFieldMap(grid, squareNamed("SU"), 98, 50));
    EXPECT_EQ(cell(grid, 49, 50), '1');
    EXPECT_EQ(cell(grid, 50, 50), '2') << "half of the 16 cells: 2.5 rounds to 2";
    EXPECT_EQ(cell(grid, 51, 50), '4');
    EXPECT_EQ(cell(grid, 99, 0), '4');
    EXPECT_EQ(cell(grid, 0, 99), '1');

    // A square whose record cannot be read takes the 10 km grid's values.
    QByteArray bytes = testsupport::readAll(path("GBBCAT.QWL"));
    bytes[(squareNamed("TQ") + 1) * RecordBytes] = 'z';
    testsupport::writeAll(path("GBBCAT.QWL"), bytes);
    CellGrid damaged;
    EXPECT_TRUE(a.FarFieldFallbacks.isEmpty());
    ASSERT_TRUE(a.FarFieldMap(damaged, squareNamed("SU"), 98, 50));
    EXPECT_EQ(damaged, grid);
    EXPECT_EQ(a.FarFieldFallbacks, QStringList{"TQ"}); // for the status to say

    // Beyond the northernmost row: sea. HP is e 4, n 12.
    ASSERT_TRUE(a.FarFieldMap(grid, squareNamed("HP"), 50, 50));
    EXPECT_TRUE(a.FarFieldFallbacks.isEmpty()); // squares the table does not list are no fallback
    EXPECT_EQ(cell(grid, 10, 99), '0');
    EXPECT_EQ(cell(grid, 10, 10), '1');

    // A point outside its square, or no listed square: nothing is read.
    const CellGrid before = grid;
    for (const auto& [square, x, y] : {std::tuple{squareNamed("SU"), -1, 50},
                                       {squareNamed("SU"), 50, -1},
                                       {squareNamed("SU"), -1, -1},
                                       {squareNamed("SU"), 100, 50},
                                       {squareNamed("SU"), 199, 50},
                                       {squareNamed("SU"), 50, 100},
                                       {int(NoSquare), 50, 50},
                                       {-1, 50, 50},
                                       {200, 50, 50}}) {
        EXPECT_FALSE(a.FarFieldMap(grid, square, x, y)) << square << " " << x << "," << y;
        EXPECT_EQ(grid, before);
        CellGrid near;
        EXPECT_FALSE(CentreCKmBytes(near, CategoryMap, square, x, y)) << square << " " << x << "," << y;
    }

    // Without the 10 km grid there is no far field.
    QFile::remove(path("UK10CAT.QWL"));
    EXPECT_FALSE(a.FarFieldMap(grid, squareNamed("SU"), 98, 50));
}
