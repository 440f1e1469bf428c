// The wind engine's dialogs: site editor, options and the four pages of the site wizard.
#include "tools/screenshots/ScreenshotRegistry.h"
#include "wind/engine/DirectionDataTable.h"
#include "wind/engine/SiteEditorDialog.h"
#include "wind/engine/SiteWizard.h"
#include "wind/engine/TGln2_2X.h"
#include "wind/engine/WindOptionsDialog.h"

#include <QTableWidget>

namespace {
// One engine for the shots, with a site that has something in every direction.
TGln2_2X& engine() {
    static TGln2_2X* e = [] {
        auto* engine = new TGln2_2X;
        WindSite site = WindSite::defaultSite();
        site.SiteID = QStringLiteral("SU123456");
        site.Title = QStringLiteral("Warehouse extension, Bay Road");
        site.BaseV = 22.5;
        site.SiteAltitude = 85;
        for (int d = 0; d < WindSite::Directions; ++d) {
            WindDirectionData& data = site.Direction[d];
            data.Bands = {{4, 0.8}, {2, 6.5}, {0, 200}};
            if (d >= 6 && d <= 9) {
                data.CrestHeight = 25;
                data.SiteLocation = -40;
                data.UpwindLength = 180;
                data.DownwindLength = 0;
                data.BaseAltitude = 60;
            }
            data.ObstHeight = 8;
            data.ObstSpacing = 40;
        }
        engine->setSite(site, WindSite::defaultOptions());
        return engine;
    }();
    return *e;
}
} // namespace

static const ScreenshotRegistry::Entry editor(
    QStringLiteral("SiteEditorDialog"), QSize(1280, 620), [] { return new SiteEditorDialog(engine()); },
    [](QWidget* w) { static_cast<SiteEditorDialog*>(w)->directionData->setCurrentDirection(7); });

// On a screen 1024 pixels wide.
static const ScreenshotRegistry::Entry editorSmall(QStringLiteral("SiteEditorDialog_1024"), QSize(1000, 600),
                                                   [] { return new SiteEditorDialog(engine()); });

// At the size it opens at the first time.
static const ScreenshotRegistry::Entry editorOwnSize(QStringLiteral("SiteEditorDialog_first_open"), QSize(),
                                                     [] { return new SiteEditorDialog(engine()); });

static const ScreenshotRegistry::Entry options(QStringLiteral("WindOptionsDialog"), QSize(),
                                               [] { return new WindOptionsDialog(engine()); });

static const ScreenshotRegistry::Entry wizardLocation(QStringLiteral("SiteWizard_location"), QSize(760, 520),
                                                      [] { return new SiteWizard(engine()); });

static const ScreenshotRegistry::Entry wizardTerrain(QStringLiteral("SiteWizard_terrain"), QSize(760, 520),
                                                     [] {
                                                         auto* w = new SiteWizard(engine());
                                                         w->setStartId(SiteWizard::TerrainPage);
                                                         return w;
                                                     });

static const ScreenshotRegistry::Entry wizardTopography(QStringLiteral("SiteWizard_topography"),
                                                        QSize(900, 520), [] {
                                                            auto* w = new SiteWizard(engine());
                                                            w->setStartId(SiteWizard::TopographyPage);
                                                            return w;
                                                        });
