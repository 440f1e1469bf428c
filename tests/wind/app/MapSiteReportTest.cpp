// A site built from the synthetic island's map data, reported: its distances to the sea
// and in town come from the roughness analysis, and the report says the map data are
// synthetic.
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "wind/app/SiteReport.h"
#include "wind/engine/TGln2_2X.h"
#include "wind/engine/WindEngineDialogs.h"
#include "wind/maplib/TCategF.h"
#include "wind/maplib/ZORorIdi.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {
// Markup and plain lines go into one list in the order written, while sizes, tabs and status
// messages are dropped: the test looks lines up by their text and compares nothing of the layout.
struct Lines : ReportSink {
    QStringList lines;
    void setPointSize(int) override {}
    void setTabs(const QList<double>&) override {}
    void addLine(const QString& markup) override { lines << markup; }
    void addPlainLine(const QString& text) override { lines << text; }
    void status(const QString&) override {}
};

// Height, diagonal, version and time are fixed, so two reports of one engine differ only through
// what the engine holds.
QStringList report(IWindEngine& engine) {
    Lines sink;
    SiteReport::Choices choices;
    choices.Standard = false; // the provenance says what the map data are, with or without it
    choices.Directional = true;
    choices.QA = true;
    SiteReport(engine, sink, {10}, {5}, choices, QStringLiteral("1.0.0"),
               QDateTime(QDate(2026, 1, 5), QTime(12, 0)))
        .write();
    return sink.lines;
}

// The first line holding the text counts. With none the result is empty, so the test asserts that
// the sea line is there before comparing it.
QString lineWith(const QStringList& lines, const QString& text) {
    for (const QString& line : lines)
        if (line.contains(text)) return line;
    return {};
}
} // namespace

TEST(MapSiteReport, TheReportOfASiteFromTheIslandShowsItsTerrainAndWhereItCameFrom) {
    TGln2_2X engine(nullptr, testsupport::freshFolder("wind") + "/WindEngine.ini");
    WindEngineDialogs ui;
    engine.setUi(&ui);
    const QStringList before = report(engine);
    EXPECT_FALSE(before.join('\n').contains("synthetic"));

    const QString folder = testsupport::freshFolder("maps");
    for (const char* file : {"GBBCAT.QWL", "GBBTOP.QWL", "UK10CAT.QWL", "MapData.ini"})
        ASSERT_TRUE(QFile::copy(testsupport::dataPath(QStringLiteral("mapdata/") + QLatin1String(file)),
                                folder + QLatin1Char('/') + QLatin1String(file)));
    maplib::SetMapDataFolder(folder);
    // PauseMs is a static that outlives this test, so its value is kept and put back once the site
    // is built.
    const int pause = TCategF::PauseMs;
    TCategF::PauseMs = 0;
    ASSERT_TRUE(engine.setAutoSite(true));
    engine.setPickedReference(*maplib::GridReference::parse(QStringLiteral("SU900700")));
    engine.BuildSite();
    TCategF::PauseMs = pause;
    // The folder is global too: left set, it would still be there for later tests in the same
    // process.
    maplib::MapDataFolder.clear();

    const QStringList after = report(engine);
    const QString sea = lineWith(after, QStringLiteral("Dist. to sea (km) :"));
    const QString town = lineWith(after, QStringLiteral("Dist. in town (km) :"));
    ASSERT_FALSE(sea.isEmpty());
    // The default site's report is the yardstick. The distance to the sea must move, the distance
    // in town must not at this reference, and a changed speed line shows that the new terrain
    // reaches the calculation.
    EXPECT_NE(sea, lineWith(before, QStringLiteral("Dist. to sea (km) :")));
    EXPECT_EQ(town, lineWith(before, QStringLiteral("Dist. in town (km) :"))) << "the site is not in town";
    EXPECT_NE(lineWith(after, QStringLiteral("Eff. speed")), lineWith(before, QStringLiteral("Eff. speed")));
    EXPECT_FALSE(lineWith(after, QStringLiteral("synthetic map data - not for design")).isEmpty())
        << after.join('\n').toStdString();
}
