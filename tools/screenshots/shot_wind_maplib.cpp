// The map library's windows: the square picker, a square's map on the synthetic island
// in each map type with a position locked, a square without map data, the error log
// and the roughness analysis.
#include "tools/screenshots/ScreenshotRegistry.h"
#include "wind/maplib/MapSquares.h"
#include "wind/maplib/TCategF.h"
#include "wind/maplib/TCkmEN_dialog.h"
#include "wind/maplib/TGBSQ_dialog.h"
#include "wind/maplib/TMapLibErrF.h"
#include "wind/maplib/ZORorIdi.h"

#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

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

// The roughness analysis on the island at SU 900 700: the finished window, and each
// stage as shown (written beside it as CategF_stage<n>.png).
static const ScreenshotRegistry::Entry analysis(QStringLiteral("CategF"), QSize(), [] {
    maplib::SetMapDataFolder(QStringLiteral(ORLESK_SOURCE_DIR "/tests/data/mapdata"));
    auto* window = new TCategF;
    window->RoughSquare = quint8(maplib::squareNamed(QStringLiteral("SU")));
    window->RoughEasting = 900;
    window->RoughNorthing = 700;
    const QStringList args = QCoreApplication::arguments();
    const int out = args.indexOf(QStringLiteral("--out"));
    const QString folder =
        out >= 0 && out + 1 < args.size() ? args[out + 1] : QStringLiteral("build/screenshots");
    auto stage = std::make_shared<int>(0);
    const auto save = [window, folder, stage] {
        window->grab().save(QDir(folder).filePath(QStringLiteral("CategF_stage%1.png").arg(++*stage)));
    };
    QObject::connect(window->Start, &QPushButton::pressed, window, save);
    QObject::connect(window, &TCategF::paused, window, save);
    return window;
});
