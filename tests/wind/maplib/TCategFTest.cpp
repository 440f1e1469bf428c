// The roughness analysis window on the synthetic island and without data: its stages,
// status texts, pauses on a fake clock, buttons, results and outputs.
#include "wind/maplib/TCategF.h"

#include "MapLibFixture.h"
#include "wind/maplib/MapDataManifest.h"
#include "wind/maplib/MapDrawing.h"
#include "wind/maplib/MapImage.h"
#include "wind/maplib/MapLibHelp.h"
#include "wind/maplib/MapSquares.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace maplib;
using maptest::MapLibTest;

namespace {

class TCategFTest : public MapLibTest {
protected:
    void useIslandAgain() {
        for (const char* file : {"GBBCAT.QWL", "GBBTOP.QWL", "UK10CAT.QWL", "MapData.ini"})
            QFile::remove(QDir(folder).filePath(QLatin1String(file)));
        useIsland();
    }
    void useIsland() {
        for (const char* file : {"GBBCAT.QWL", "GBBTOP.QWL", "UK10CAT.QWL", "MapData.ini"})
            ASSERT_TRUE(QFile::copy(testsupport::dataPath(QStringLiteral("mapdata/") + QLatin1String(file)),
                                    QDir(folder).filePath(QLatin1String(file))));
    }
    // A window whose clock moves 10 ms each time a pause waits, recording the statuses
    // shown and when each pause ended.
    void setUpWindow(TCategF& w, int easting, int northing) {
        w.RoughSquare = quint8(squareNamed("SU"));
        w.RoughEasting = qint16(easting);
        w.RoughNorthing = qint16(northing);
        w.setClock([this] { return now; });
        w.setWaiting([this] { now += 10; });
        QObject::connect(&w, &TCategF::paused, [this] { pauses << now; });
        QObject::connect(&w, &QDialog::finished, [this](int result) { results << result; });
    }
    // Shows the window and waits until the analysis has ended (or the window closed).
    void run(TCategF& w) {
        w.show();
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return !w.isVisible() || w.Panel1->text().startsWith("Completed") ||
                   w.Panel1->text().startsWith("ERROR");
        }));
    }

    qint64 now = 1000;
    QList<qint64> pauses;
    QList<int> results;
};

} // namespace

TEST_F(TCategFTest, WithoutMapDataOnlyCancelIsLeftAndGives12) {
    TCategF w;
    setUpWindow(w, 500, 500);
    run(w);
    EXPECT_EQ(w.AnalysisError, 10);
    EXPECT_EQ(w.Panel1->text(), "ERROR : 10");
    ASSERT_EQ(pauses.size(), 1);
    EXPECT_GT(pauses[0] - 1000, TCategF::PauseMs);
    EXPECT_FALSE(w.Accept->isVisible());
    EXPECT_TRUE(w.Cancel->isVisible());
    EXPECT_EQ(sink.lines, QStringList({"GBCkmBytes: " + folder + "/GBBCAT.QWL not found (23)",
                                       "CentreCKmBytes: GBCkmBytes failed on SU (23)",
                                       "GBCategu ; Failed to get near-field roughness (23)"}));
    QTest::mouseClick(w.Cancel, Qt::LeftButton);
    EXPECT_EQ(results, QList<int>{12});
    EXPECT_EQ(w.Panel1->text(), "New site roughness cancelled");

    // Escape is Cancel while Cancel is offered, and nothing while it is not.
    results.clear();
    TCategF again;
    setUpWindow(again, 500, 500);
    again.show();
    QTest::keyClick(&again, Qt::Key_Escape); // before the queued analysis has run
    EXPECT_FALSE(again.Cancel->isVisible());
    EXPECT_TRUE(results.isEmpty());
    run(again);
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_EQ(results, QList<int>{12});
}

TEST_F(TCategFTest, ARunOnTheIslandShowsEachStageAndAdoptsTheReducedChanges) {
    useIsland();
    TCategF w;
    setUpWindow(w, 900, 700);
    QStringList statuses;
    QObject::connect(&w, &TCategF::paused, [&] { statuses << w.Panel1->text(); });
    run(w);
    EXPECT_EQ(w.AnalysisError, 0);
    EXPECT_EQ(w.Panel1->text(), "Completed");
    EXPECT_EQ(statuses, QStringList({"Displaying near-field roughness changes",
                                     "Displaying far-field roughness changes",
                                     "Displaying all changes on logarithmic scale",
                                     "Displaying significant changes on logarithmic scale"}));
    // Consecutive pauses end at least the pause apart.
    ASSERT_EQ(pauses.size(), 4);
    EXPECT_GT(pauses[0] - 1000, TCategF::PauseMs);
    for (int k = 1; k < pauses.size(); ++k)
        EXPECT_GT(pauses[k] - pauses[k - 1], TCategF::PauseMs) << k;
    EXPECT_TRUE(w.Accept->isVisible());
    EXPECT_TRUE(w.Cancel->isVisible());
    EXPECT_TRUE(sink.lines.isEmpty()) << sink.lines.join('\n').toStdString();
    for (int s = 0; s < 12; ++s)
        EXPECT_LT(w.analysis().ChangeCount[s], 14) << s;

    QTest::mouseClick(w.Accept, Qt::LeftButton);
    EXPECT_EQ(results, QList<int>{1});
    EXPECT_EQ(w.SiteChangeCount, w.analysis().ChangeCount);
    EXPECT_EQ(w.SiteChangeCategory, w.analysis().ChangeCategory);
    EXPECT_EQ(w.SiteChangeDistance, w.analysis().ChangeDistance);
    // 20 km of country south of the site, then the sea.
    EXPECT_EQ(w.SiteChangeCategory[6][0], 2);
    EXPECT_EQ(w.SiteChangeCategory[6][w.SiteChangeCount[6]], 0);
    // The picture ends with the change rose: the legend's boxes in the top-left corner.
    EXPECT_EQ(w.Image1->picture().pixelColor(2, 18), MapColour(0, CategoryMap));
    EXPECT_EQ(w.Image1->picture().pixelColor(98, 18), MapColour(4, CategoryMap));
}

TEST_F(TCategFTest, InAutomaticModeTheWindowClosesByItself) {
    TCategF failed;
    setUpWindow(failed, 500, 500);
    failed.AutoAdopt = true;
    run(failed);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !results.isEmpty(); }));
    EXPECT_EQ(results, QList<int>{12});

    useIsland();
    results.clear();
    TCategF adopted;
    setUpWindow(adopted, 900, 700);
    adopted.AutoAdopt = true;
    run(adopted);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !results.isEmpty(); }));
    EXPECT_EQ(results, QList<int>{1});
    EXPECT_EQ(adopted.SiteChangeCount, adopted.analysis().ChangeCount);
}

TEST_F(TCategFTest, PositionsAreTakenInWholeKmAndPausesDoNotWaitTwice) {
    struct Case {
        int position, km;
    } cases[] = {{999, 99}, {5, 0}, {10, 1}, {500, 50}, {0, 0}};
    for (const Case& c : cases) {
        TCategF w;
        setUpWindow(w, c.position, c.position);
        w.FormShow();
        EXPECT_EQ(w.SiteKmEast(), c.km) << c.position;
        EXPECT_EQ(w.SiteKmNorth(), c.km) << c.position;
    }
    // Work that took longer than the pause: the pause ends at once.
    TCategF w;
    int waits = 0;
    w.setClock([this] { return now; });
    w.setWaiting([&] {
        ++waits;
        now += 10;
    });
    w.AnalysisPause();
    waits = 0;
    w.AnalysisPause();
    EXPECT_GT(waits, 0);
    waits = 0;
    now += TCategF::PauseMs + 1;
    w.AnalysisPause();
    EXPECT_EQ(waits, 0);
}

TEST_F(TCategFTest, HelpIsAtContext32) {
    QList<int> contexts;
    MapLibHelp::setHandler([&](int context) { contexts << context; });
    TCategF w;
    setUpWindow(w, 500, 500);
    run(w);
    QTest::keyClick(w.Cancel, Qt::Key_F1);
    EXPECT_EQ(contexts, QList<int>{32});
    MapLibHelp::setHandler({});
}

// A site outside its square is refused before any map is read: nothing is read
// outside the library's grids (checked under the address sanitizer), and the
// user is told why.
TEST_F(TCategFTest, ASitePositionOutsideItsSquareIsRefused) {
    useIsland();
    struct Case {
        int square, easting, northing;
        QString said;
    };
    const Case cases[] = {
        {squareNamed("SU"), -1, 500,
         "the site position -1, 500 lies outside square SU (0 to 999 each, in 100 m)"},
        {squareNamed("SU"), 500, -10,
         "the site position 500, -10 lies outside square SU (0 to 999 each, in 100 m)"},
        {squareNamed("SU"), 1990, 500,
         "the site position 1990, 500 lies outside square SU (0 to 999 each, in 100 m)"},
        {squareNamed("SU"), 500, 1000,
         "the site position 500, 1000 lies outside square SU (0 to 999 each, in 100 m)"},
        {NoSquare, 500, 500, "no 100 km square is given for the site"},
        {200, 500, 500, "no 100 km square is given for the site"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        sink.lines.clear();
        results.clear();
        TCategF w;
        setUpWindow(w, c.easting, c.northing);
        w.RoughSquare = quint8(c.square);
        run(w);
        EXPECT_EQ(w.AnalysisError, 10);
        EXPECT_EQ(w.Panel1->text(), "ERROR : 10: " + c.said);
        EXPECT_FALSE(w.Accept->isVisible());
        EXPECT_TRUE(w.Cancel->isVisible());
        EXPECT_EQ(sink.lines, QStringList({"GBCategu ; " + c.said + " (0)",
                                           "GBCategu ; Failed to get near-field roughness (0)"}));
        QTest::mouseClick(w.Cancel, Qt::LeftButton);
        EXPECT_EQ(results, QList<int>{12});
    }
    // The edges of the square are inside it.
    for (const int edge : {0, 999}) {
        TCategF w;
        setUpWindow(w, edge, edge);
        run(w);
        EXPECT_EQ(w.AnalysisError, 0) << edge;
    }
}

// A far-field square whose 1 km record cannot be read comes from the 10 km grid:
// the status says so, to the end.
TEST_F(TCategFTest, AFarFieldPartlyFromTheTenKmGridIsSaid) {
    useIsland();
    const int far = squareAt(2, 3); // two squares west and north of SU: far field only
    const QString name = squareName(far);
    QByteArray bytes = testsupport::readAll(path("GBBCAT.QWL"));
    bytes.truncate((far + 1) * RecordBytes); // its record and those after it are missing
    testsupport::writeAll(path("GBBCAT.QWL"), bytes);
    TCategF w;
    setUpWindow(w, 900, 700);
    QStringList statuses;
    QObject::connect(&w, &TCategF::paused, [&] { statuses << w.Panel1->text(); });
    run(w);
    EXPECT_EQ(w.AnalysisError, 0);
    ASSERT_FALSE(w.analysis().FarFieldFallbacks.isEmpty());
    EXPECT_EQ(w.analysis().FarFieldFallbacks.first(), name);
    const QString note = " - far field from the 10 km grid for " + w.analysis().FarFieldFallbacks.join(", ") +
                         ": 1 km data could not be read";
    EXPECT_EQ(w.Panel1->text(), "Completed" + note);
    EXPECT_TRUE(w.Accept->isVisible());

    // With every record there, nothing is added.
    useIslandAgain();
    TCategF whole;
    setUpWindow(whole, 900, 700);
    run(whole);
    EXPECT_EQ(whole.Panel1->text(), "Completed");
}

TEST_F(TCategFTest, TheWindowShowsTheMapDataSourceAndMarksSyntheticData) {
    TCategF none;
    setUpWindow(none, 500, 500);
    run(none);
    EXPECT_TRUE(none.SourceLbl->isVisible());
    EXPECT_EQ(none.SourceLbl->text(), "Map data: source not given");

    useIsland();
    TCategF island;
    setUpWindow(island, 900, 700);
    run(island);
    EXPECT_EQ(island.Panel1->text(), "Completed");
    EXPECT_TRUE(island.SourceLbl->isVisible());
    EXPECT_EQ(island.SourceLbl->text(),
              "Map data: Ennis Vorn synthetic island (Orlesk sample) - synthetic map "
              "data - not for design");

    MapDataManifest real;
    real.source = "Firm survey 2025";
    real.synthetic = false;
    ASSERT_TRUE(real.write(folder));
    TCategF surveyed;
    setUpWindow(surveyed, 900, 700);
    run(surveyed);
    EXPECT_EQ(surveyed.SourceLbl->text(), "Map data: Firm survey 2025");
}
