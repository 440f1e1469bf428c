#include "wind/engine/WindEngineDialogs.h"

#include "platform/prompts/Prompts.h"
#include "wind/engine/SiteEditorDialog.h"
#include "wind/engine/SiteWizard.h"
#include "wind/engine/TGln2_2X.h"
#include "wind/engine/WindDialog.h"
#include "wind/engine/WindOptionsDialog.h"
#include "wind/maplib/MapDataManifest.h"
#include "wind/maplib/TCkmEN_dialog.h"
#include "wind/maplib/TGBSQ_dialog.h"
#include "wind/maplib/ZORorIdi.h"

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
        Prompts::current().msgBox(
            QStringLiteral("\"%1\" is not a grid reference: give the two letters of a 100 km "
                           "square of Great Britain and six digits.")
                .arg(*answer),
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
    // No map data: with Auto site the terrain is entered in the site editor instead.
    if (engine.AutoSite()) EditSite(engine);
    return true;
}

bool WindEngineDialogs::EditSite(TGln2_2X& engine) {
    SiteEditorDialog dialog(engine, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

void WindEngineDialogs::SetOptions(TGln2_2X& engine) {
    WindOptionsDialog dialog(engine, m_parent);
    dialog.exec();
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
            WindDialog::numberText(engine.BaseV()));
        if (!answer) break;
        const auto value = WindDialog::number(*answer);
        if (value && engine.setBaseV(float(*value))) {
            engine.setBaseVConfirmed(true);
            break;
        }
        Prompts::current().msgBox(
            QStringLiteral("\"%1\" is not a basic wind speed: give a number of 0 to 100 m/s.").arg(*answer),
            vb::vbExclamation, title);
    }
    if (engine.SiteAltWarn() && engine.SiteAltitude() == 0.0f)
        Prompts::current().msgBox(
            QStringLiteral("The site altitude is 0 m. Check it in the site editor: the altitude "
                           "factor depends on it."),
            vb::vbExclamation, title);
    return true;
}
