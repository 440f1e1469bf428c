// The map library's pickers: the squares, and a square's map on the synthetic island
// in each map type with a position locked; and a square without map data.
#include "tools/screenshots/ScreenshotRegistry.h"
#include "wind/maplib/MapSquares.h"
#include "wind/maplib/TCkmEN_dialog.h"
#include "wind/maplib/TGBSQ_dialog.h"
#include "wind/maplib/TMapLibErrF.h"
#include "wind/maplib/ZORorIdi.h"

namespace {
QWidget* location(int mapType, bool withData) {
    maplib::SetMapDataFolder(withData ? QStringLiteral(ORLESK_SOURCE_DIR "/tests/data/mapdata")
                                      : QStringLiteral("/nonexistent/MapData"));
    auto* dialog = new TCkmEN_dialog;
    dialog->SiteSquare = quint8(maplib::squareNamed(QStringLiteral("SU")));
    dialog->SiteMapType = quint8(mapType);
    return dialog;
}

void lockAt(QWidget* w, QPoint at) {
    auto* dialog = static_cast<TCkmEN_dialog*>(w);
    dialog->Image1MouseMove(at);
    dialog->Image1Click();
}
} // namespace

static const ScreenshotRegistry::Entry squares(
    QStringLiteral("GBSQ_dialog"), QSize(), [] { return new TGBSQ_dialog; },
    [](QWidget* w) {
        auto* dialog = static_cast<TGBSQ_dialog*>(w);
        dialog->Image1MouseDown(QPoint(130, 340));
    });

static const ScreenshotRegistry::Entry categories(
    QStringLiteral("CkmEN_dialog_categories"), QSize(), [] { return location(0, true); },
    [](QWidget* w) { lockAt(w, QPoint(290, 120)); });
static const ScreenshotRegistry::Entry topography(
    QStringLiteral("CkmEN_dialog_topography"), QSize(), [] { return location(1, true); },
    [](QWidget* w) { lockAt(w, QPoint(360, 60)); });
static const ScreenshotRegistry::Entry landSeaTown(
    QStringLiteral("CkmEN_dialog_landseatown"), QSize(), [] { return location(2, true); },
    [](QWidget* w) { lockAt(w, QPoint(250, 250)); });
static const ScreenshotRegistry::Entry noData(
    QStringLiteral("CkmEN_dialog_nodata"), QSize(), [] { return location(0, false); },
    [](QWidget* w) { lockAt(w, QPoint(200, 200)); });

static const ScreenshotRegistry::Entry errors(QStringLiteral("MapLibErrF"), QSize(), [] {
    auto* log = new TMapLibErrF;
    maplib::SetMapDataFolder(QStringLiteral("/nonexistent/MapData"));
    maplib::MapErrorMode = 1;
    maplib::setMapErrorSink(log);
    maplib::CellGrid grid;
    maplib::CentreCKmBytes(grid, 0, 9, 50, 50);
    maplib::setMapErrorSink(nullptr);
    maplib::MapErrorMode = 0;
    return log;
});
