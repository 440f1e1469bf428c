#pragma once
// What the map library's tests share: map data written by the generator into a fresh
// folder, the library's error state put back after each test, and a sink that records
// what the library shows.
#include "TestSupport.h"
#include "tools/mapdata/MapDataBuilder.h"
#include "wind/maplib/ZORorIdi.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace maptest {

struct RecordingSink : maplib::MapErrorSink {
    QStringList lines;
    int beeps = 0;
    void showLog(const QString& line) override { lines << line; }
    void beep() override { ++beeps; }
};

// A terrain whose category and altitude change from cell to cell and square to square
// (so a record read from the wrong place, or a cell put in the wrong place, shows), with
// land everywhere, also beyond the squares the map lists.
inline int testCategory(int e, int n) {
    return ((e * 7 + n * 13 + (e / 100) * 3) % 5 + 5) % 5 + 1;
}
inline double testAltitude(int e, int n) {
    return ((e + 2 * n) % 40 + 40) % 40 * 10.0;
}

class MapLibTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::freshFolder(QStringLiteral("mapdata"));
        maplib::SetMapDataFolder(folder);
        maplib::MapErrorMode = 1;
        maplib::setMapErrorSink(&sink);
    }
    void TearDown() override {
        maplib::setMapErrorSink(nullptr);
        maplib::MapErrorMode = 0;
        maplib::MapLastError = 0;
        maplib::MapDataFolder.clear();
    }
    // The test terrain's files in the folder.
    void writeTestData() {
        const FunctionTerrain terrain(testCategory, testAltitude);
        ASSERT_TRUE(MapDataBuilder::build(terrain, {QStringLiteral("test terrain"), true}).write(folder));
    }
    QString path(const QString& name) const { return maplib::MapDataFolder + name; }

    QString folder;
    RecordingSink sink;
};

} // namespace maptest
