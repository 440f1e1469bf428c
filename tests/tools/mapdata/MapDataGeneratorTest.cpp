// The map data generator: descriptions and rasters read or refused, the files it writes
// read back by the map library, and the committed sample island kept in step with its
// description.
#include "TestSupport.h"
#include "tools/mapdata/MapDataBuilder.h"
#include "tools/mapdata/RasterTerrain.h"
#include "tools/mapdata/TerrainDescription.h"
#include "wind/maplib/MapSquares.h"
#include "wind/maplib/ZORorIdi.h"

#include <gtest/gtest.h>

using namespace maplib;

namespace {
QString sample(const QString& name) {
    return testsupport::dataPath(QStringLiteral("mapdata/") + name);
}
} // namespace

TEST(MapDataGenerator, TheSampleIslandIsWhatItsDescriptionMakes) {
    const QByteArray text =
        testsupport::readAll(QStringLiteral(ORLESK_SOURCE_DIR "/tools/mapdata/island.txt"));
    QString error;
    const auto island = TerrainDescription::parse(QString::fromUtf8(text), &error);
    ASSERT_TRUE(island) << error.toStdString();
    const MapDataFiles files = MapDataBuilder::build(*island, {island->source, island->synthetic});
    EXPECT_EQ(files.categories, testsupport::readAll(sample("GBBCAT.QWL")));
    EXPECT_EQ(files.topography, testsupport::readAll(sample("GBBTOP.QWL")));
    EXPECT_EQ(files.tenKm, testsupport::readAll(sample("UK10CAT.QWL")));
    EXPECT_EQ(
        testsupport::readAll(sample("MapData.ini")),
        "[MapData]\r\nFormat=1\r\nSource=Ennis Vorn synthetic island (Orlesk sample)\r\nSynthetic=1\r\n");

    // What the description says: sea around, the port town's centre, the ridge.
    EXPECT_EQ(island->category(300, 300), 0);
    EXPECT_EQ(island->category(472, 170), 5);
    EXPECT_EQ(island->category(466, 170), 4);
    EXPECT_EQ(island->category(500, 200), 2);
    EXPECT_GT(island->altitude(512, 188), 250);
    EXPECT_EQ(island->altitude(300, 300), 0);
}

TEST(MapDataGenerator, TheWrittenFilesReadBackThroughTheMapLibrary) {
    const QString folder = testsupport::freshFolder(QStringLiteral("gen"));
    // Land of category 3 east of 450 km, altitude 1,234 m north of 150 km.
    const FunctionTerrain terrain([](int e, int) { return e >= 450 ? 3 : 0; },
                                  [](int, int n) { return n >= 150 ? 1234.0 : 40.0; });
    ASSERT_TRUE(MapDataBuilder::build(terrain, {QStringLiteral("plain"), false}).write(folder));
    SetMapDataFolder(folder);
    const int su = squareNamed("SU");
    CellGrid grid;
    ASSERT_TRUE(GBCkmBytes(grid, CategoryMap, su));
    EXPECT_EQ(cell(grid, 49, 0), '0');
    EXPECT_EQ(cell(grid, 50, 0), '3');
    ASSERT_TRUE(GBCkmBytes(grid, TopographyMap, su));
    EXPECT_EQ(cell(grid, 60, 49), '(' + 4);
    EXPECT_EQ(static_cast<unsigned char>(cell(grid, 60, 50)), '(' + 123);
    EXPECT_EQ(cell(grid, 10, 50), '(') << "sea is band 0 whatever the altitude";
    Grid10 grid10;
    ASSERT_TRUE(UK10Cat(grid10));
    EXPECT_EQ(grid10[Grid10RowOffset][Grid10ColumnOffset + 44], '0');
    EXPECT_EQ(grid10[Grid10RowOffset][Grid10ColumnOffset + 45], '3');
    EXPECT_EQ(MapDataManifest::read(folder).source, "plain");
    EXPECT_FALSE(MapDataManifest::read(folder).synthetic);
    MapDataFolder.clear();
}

TEST(MapDataGenerator, TheTenKmCellIsTheCommonestCategory) {
    // In the 10 km cell at (400, 100): 60 cells of 4, 40 of 2.
    const FunctionTerrain terrain(
        [](int e, int n) { return n >= 100 && n < 110 && e >= 400 && e < 410 ? (e < 406 ? 4 : 2) : 1; }, {});
    const MapDataFiles files = MapDataBuilder::build(terrain, {});
    const QList<QByteArray> lines = files.tenKm.split('\n');
    ASSERT_EQ(lines.size(), 1 + Grid10Rows + 1);
    // Row 50 (northing 100 km) is file line 1 + 169 - 50; column 60 is easting 400 km.
    EXPECT_EQ(lines[1 + 169 - 50][60], '4');
    EXPECT_EQ(lines[1 + 169 - 50][61], '1');
    EXPECT_EQ(MapDataBuilder::band(-20), 0);
    EXPECT_EQ(MapDataBuilder::band(14.9), 1);
    EXPECT_EQ(MapDataBuilder::band(99999), 215);
}

TEST(MapDataGenerator, DescriptionsThatCannotBeReadAreRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"inland 2\n", "the description has no coast"},
        {"coast 0 0, 10 0\n", "line 1: \"coast 0 0, 10 0\" is not understood"},
        {"coast 0 0, 10 0, 10 10\ntown 6 1 1 1\n", "line 2: \"town 6 1 1 1\" is not understood"},
        {"coast 0 0, 10 0,\n 10 10\ntown 4 1 1 x\n", "line 3: \"town\" wants numbers"},
        {"coast 0 0, 10 0, 10 10\nriver 1 2\n", "line 2: \"river 1 2\" is not understood"},
        {"coast 0 0, 10 0, 10 10\nhill 1 1 100 0\n", "line 2: \"hill 1 1 100 0\" is not understood"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(TerrainDescription::parse(QString::fromLatin1(c.text), &error)) << c.text;
        EXPECT_EQ(error, QLatin1String(c.error)) << c.text;
    }
}

TEST(MapDataGenerator, RastersArePlacedByTheirHeaderOrOrigin) {
    QString error;
    const auto esri = RasterTerrain::parseRaster("ncols 3\nnrows 2\nxllcorner 400000\nyllcorner 100000\n"
                                                 "cellsize 1000\nNODATA_value -9999\n"
                                                 "1 2 3\n4 -9999 5\n",
                                                 {}, &error);
    ASSERT_TRUE(esri) << error.toStdString();
    const auto pgm =
        RasterTerrain::parseRaster("P2\n# categories\n3 2\n5\n1 2 3\n4 0 5\n", {400, 100}, &error);
    ASSERT_TRUE(pgm) << error.toStdString();
    for (const auto& raster : {*esri, *pgm}) {
        const RasterTerrain terrain(raster, std::nullopt);
        EXPECT_EQ(terrain.category(400, 101), 1); // the first line is the northern row
        EXPECT_EQ(terrain.category(402, 101), 3);
        EXPECT_EQ(terrain.category(400, 100), 4);
        EXPECT_EQ(terrain.category(401, 100), 0);
        EXPECT_EQ(terrain.category(402, 100), 5);
        EXPECT_EQ(terrain.category(403, 100), 0); // outside
        EXPECT_EQ(terrain.category(399, 100), 0);
    }
    for (const char* damaged :
         {"ncols 3\nnrows 2\nxllcorner 400000\nyllcorner 100000\ncellsize 50\n1 2 3\n4 5 6\n",
          "ncols 3\nnrows 2\nxllcorner 400500\nyllcorner 100000\ncellsize 1000\n1 2 3\n4 5 6\n",
          "ncols 3\nnrows 2\nxllcorner 400000\nyllcorner 100000\ncellsize 1000\n1 2 3\n4 5\n",
          "P2\n3 2\n5\n1 2 3 4 x 6\n", "P2\n-3 2\n5\n", "P2\n"}) {
        EXPECT_FALSE(RasterTerrain::parseRaster(damaged, {0, 0})) << damaged;
    }
}
