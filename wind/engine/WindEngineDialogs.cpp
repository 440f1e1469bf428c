#include "wind/engine/WindEngineDialogs.h"

#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "wind/engine/SiteEditorDialog.h"
#include "wind/engine/SiteWizard.h"
#include "wind/engine/TGln2_2X.h"
#include "wind/engine/WindDialog.h"
#include "wind/engine/WindOptionsDialog.h"
#include "wind/maplib/MapDataManifest.h"
#include "wind/maplib/TCategF.h"
#include "wind/maplib/TCkmEN_dialog.h"
#include "wind/maplib/TGBSQ_dialog.h"
#include "wind/maplib/ZORorIdi.h"

#include <algorithm>
#include <cmath>

const QString WindEngineDialogs::NewSiteTitle = QStringLiteral("New site");

bool WindEngineDialogs::askReference(TGln2_2X& engine, const QString& title) {
    QString typed = engine.pickedReference() ? engine.pickedReference()->text() : engine.SiteID();
    for (;;) {
        const auto answer = Prompts::current().inputBox(
            QStringLiteral(
                "National Grid reference of the new site: the two letters of its 100 km square and "
                "six digits (for example SU123456):"),
            title, typed);
        if (!answer) return false;
        if (const auto reference = maplib::GridReference::parse(*answer)) {
            engine.setPickedReference(*reference);
            return true;
        }
        typed = *answer;
        // A reference of the right form whose square the map does not hold is said as such.
        const QString letters = maplib::GridReference::squareLetters(*answer);
        Prompts::current().msgBox(
            letters.isEmpty()
                ? QStringLiteral("\"%1\" is not a grid reference: give the two letters of a 100 km "
                                 "square of Great Britain and six digits.")
                      .arg(*answer)
                : QStringLiteral("\"%1\" is outside the map: %2 is not one of the 100 km squares of "
                                 "Great Britain it covers.")
                      .arg(*answer, letters),
            vb::vbExclamation, title);
    }
}

bool WindEngineDialogs::EnterNGR(TGln2_2X& engine) {
    return askReference(engine, QStringLiteral("Enter new site NGR"));
}

// The square first, then the point in it on the map the engine browses; without map
// data the square's map stays empty and a position is still picked.
bool WindEngineDialogs::BrowseSite(TGln2_2X& engine) {
    TGBSQ_dialog squares(m_parent);
    if (squares.exec() != QDialog::Accepted || !squares.SquareSelected) return false;
    TCkmEN_dialog location(m_parent);
    location.SiteSquare = squares.SelectedSquare;
    location.SiteMapType = quint8(engine.BrowseMap());
    if (location.exec() != QDialog::Accepted) return false;
    const bool synthetic = location.mapShown() && MapDataManifest::read(maplib::MapDataFolder).synthetic;
    engine.setPickedReference(
        maplib::GridReference(squares.SelectedSquare, location.SiteEasting, location.SiteNorthing),
        synthetic ? MapDataManifest::SyntheticNote : QString());
    return true;
}

bool WindEngineDialogs::BuildSite(TGln2_2X& engine) {
    if (!engine.pickedReference()) return false;
    WindSite site = WindSite::defaultSite();
    site.SiteID = engine.pickedReference()->text();
    site.Title = NewSiteTitle;
    site.BaseV = engine.site().BaseV; // the last site's, until confirmed for this one
    site.BaseVConfirmed = false;
    site.Risk = engine.site().Risk;
    site.MapNote = engine.pickedMapNote();
    WindOptions options = engine.options();
    if (options.TopogMode == 1) options.TopogMode = 0; // a new site names no orography file
    if (!engine.setSite(site, options)) return false;
    // With Auto site the terrain comes from the map data; without them, or when the
    // analysis fails, it is entered in the site editor.
    if (engine.AutoSite() && !siteFromMap(engine)) EditSite(engine);
    return true;
}

namespace {
// A sector's change list as a direction's terrain bands: nearest first, the last out to
// 200 km; bands of no width and repeated categories, if any, are merged. The analysis's
// single-precision distances are taken to the metre, so the editor and the site file
// show 7.984 km, not the 7.9843597412109375 a single widens to.
QList<windformulas::TerrainBand> bandsOf(const TCategF& analysis, int sector) {
    QList<windformulas::TerrainBand> bands;
    const int count = analysis.SiteChangeCount[sector];
    for (int b = 0; b <= count && bands.size() < WindSite::MaxBands; ++b) {
        const int category = analysis.SiteChangeCategory[sector][b];
        const double distance =
            b == count
                ? WindSite::FarDistance
                : std::min(std::round(double(analysis.SiteChangeDistance[sector][b]) * 1000.0) / 1000.0,
                           WindSite::FarDistance);
        if (!bands.isEmpty() &&
            (bands.last().mapCategory == category || distance <= bands.last().outerDistance)) {
            bands.last().outerDistance = std::max(bands.last().outerDistance, distance);
            continue;
        }
        bands.append({category, distance});
    }
    bands.last().outerDistance = WindSite::FarDistance;
    return bands;
}
} // namespace

bool WindEngineDialogs::siteFromMap(TGln2_2X& engine) {
    const maplib::GridReference& at = *engine.pickedReference();
    TCategF analysis(m_parent);
    analysis.RoughSquare = quint8(at.square());
    analysis.RoughEasting = qint16(at.easting());
    analysis.RoughNorthing = qint16(at.northing());
    analysis.AutoAdopt = true;
    if (analysis.exec() != 1) return false;
    WindSite site = engine.site();
    for (int d = 0; d < WindSite::Directions; ++d)
        site.Direction[d].Bands = bandsOf(analysis, d);
    maplib::CellGrid topography;
    if (engine.TopogAuto() && maplib::GBCkmBytes(topography, maplib::TopographyMap, at.square()))
        site.SiteAltitude =
            10.0 *
            (static_cast<unsigned char>(maplib::cell(topography, at.easting() / 10, at.northing() / 10)) -
             maplib::TopographyBase);
    const MapDataManifest manifest = MapDataManifest::read(maplib::MapDataFolder);
    if (manifest.synthetic) site.MapNote = MapDataManifest::SyntheticNote;
    return engine.setSite(site, engine.options());
}

bool WindEngineDialogs::EditSite(TGln2_2X& engine) {
    SiteEditorDialog dialog(engine, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool WindEngineDialogs::SetOptions(TGln2_2X& engine) {
    WindOptionsDialog dialog(engine, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool WindEngineDialogs::RunWizard(TGln2_2X& engine) {
    if (!engine.AutoWizard()) {
        SiteWizard wizard(engine, m_parent);
        return wizard.exec() == QDialog::Accepted;
    }
    const QString title = QStringLiteral("Site wizard");
    // The automatic wizard asks only what it cannot derive: the basic wind speed, until confirmed.
    while (!engine.site().BaseVConfirmed) {
        const auto answer = Prompts::current().inputBox(
            QStringLiteral("Basic wind speed of this site, vb,map from the national wind map (m/s):"), title,
            WindDialog::numberText(engine.site().BaseV));
        // Cancelled, as the manual wizard is: not run, and nothing more is said.
        if (!answer) return false;
        const auto value = WindDialog::number(*answer);
        if (value && engine.setBaseV(float(*value))) {
            engine.setBaseVConfirmed(true);
            break;
        }
        Prompts::current().msgBox(
            QStringLiteral("\"%1\" is not a basic wind speed: give a number above 0, at most %2 m/s.")
                .arg(*answer)
                .arg(windlimits::MaxBaseV),
            vb::vbExclamation, title);
    }
    if (engine.SiteAltWarn() && engine.SiteAltitude() == 0.0f)
        Prompts::current().msgBox(
            QStringLiteral("The site altitude is 0 m. Check it in the site editor: the altitude "
                           "factor depends on it."),
            vb::vbExclamation, title);
    return true;
}
