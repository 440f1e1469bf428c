#include "wind/engine/WindSite.h"

#include "platform/vb/Win1252.h"
#include "wind/maplib/GridReference.h"

#include <charconv>
#include <cmath>

bool WindDirectionData::operator==(const WindDirectionData& other) const {
    if (Bands.size() != other.Bands.size()) return false;
    for (qsizetype i = 0; i < Bands.size(); ++i)
        if (Bands[i].mapCategory != other.Bands[i].mapCategory ||
            Bands[i].outerDistance != other.Bands[i].outerDistance)
            return false;
    return CrestHeight == other.CrestHeight && SiteLocation == other.SiteLocation &&
           UpwindLength == other.UpwindLength && DownwindLength == other.DownwindLength &&
           BaseAltitude == other.BaseAltitude && ObstHeight == other.ObstHeight &&
           ObstSpacing == other.ObstSpacing;
}

bool WindSite::operator==(const WindSite& other) const {
    return SiteID == other.SiteID && Title == other.Title && BaseV == other.BaseV &&
           BaseVConfirmed == other.BaseVConfirmed && Risk == other.Risk &&
           SiteAltitude == other.SiteAltitude && ShFile == other.ShFile && MapNote == other.MapNote &&
           Direction == other.Direction;
}

WindDirectionData WindSite::defaultDirection() {
    WindDirectionData data;
    data.Bands = {{2, 1.0}, {0, FarDistance}};
    return data;
}

WindSite WindSite::defaultSite() {
    WindSite site;
    site.SiteID = maplib::GridReference(0, 0, 0).text();
    site.Title = QStringLiteral("Default site");
    site.Direction.fill(defaultDirection());
    return site;
}

WindOptions WindSite::defaultOptions() {
    return WindOptions{};
}

using namespace windlimits;

double windlimits::singleValue(float value) {
    if (!std::isfinite(value)) return double(value);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double wide = 0.0;
    std::from_chars(text, end, wide);
    return wide;
}

QString windlimits::codePageRefusal(const QString& field, const QString& characters) {
    QStringList each;
    for (const char32_t c : characters.toUcs4())
        each << QString::fromUcs4(&c, 1);
    return QStringLiteral("The %1 cannot hold %2: site files keep Windows-1252 characters only.")
        .arg(field, each.join(QStringLiteral(", ")));
}

QString windlimits::codePageProblem(const QString& field, const QString& text) {
    const QString outside = vb::outsideWin1252(text);
    return outside.isEmpty() ? QString() : codePageRefusal(field, outside);
}

QString WindDirectionData::problem() const {
    if (Bands.isEmpty() || Bands.size() > WindSite::MaxBands)
        return QStringLiteral("Terrain bands: there must be 1 to %1 bands.").arg(WindSite::MaxBands);
    double inner = 0.0;
    for (qsizetype i = 0; i < Bands.size(); ++i) {
        if (Bands[i].mapCategory < 0 || Bands[i].mapCategory > MaxMapCategory)
            return QStringLiteral("Terrain band %1: the map category must be 0 to %2.")
                .arg(i + 1)
                .arg(MaxMapCategory);
        if (!within(Bands[i].outerDistance, 0.0, WindSite::FarDistance) || !(Bands[i].outerDistance > inner))
            return QStringLiteral("Terrain band %1: the distances must increase, up to %2 km.")
                .arg(i + 1)
                .arg(WindSite::FarDistance);
        inner = Bands[i].outerDistance;
    }
    if (!within(CrestHeight, 0.0, MaxCrestHeight))
        return QStringLiteral("Crest height must be 0 to %1 m.").arg(MaxCrestHeight);
    if (!within(SiteLocation, -MaxLength, MaxLength))
        return QStringLiteral("Site location must be -%1 to %1 m.").arg(MaxLength);
    if (!within(UpwindLength, 0.0, MaxLength))
        return QStringLiteral("Upwind length must be 0 to %1 m.").arg(MaxLength);
    if (CrestHeight > 0.0 && !(UpwindLength > 0.0))
        return QStringLiteral("Upwind length must be above 0 where the crest height is above 0.");
    if (!within(DownwindLength, 0.0, MaxLength))
        return QStringLiteral("Downwind length must be 0 to %1 m.").arg(MaxLength);
    if (!within(BaseAltitude, MinAltitude, MaxAltitude))
        return QStringLiteral("Base altitude must be %1 to %2 m.").arg(MinAltitude).arg(MaxAltitude);
    if (!within(ObstHeight, 0.0, MaxObstHeight))
        return QStringLiteral("Obstruction height must be 0 to %1 m.").arg(MaxObstHeight);
    if (!within(ObstSpacing, 0.0, MaxLength))
        return QStringLiteral("Obstruction spacing must be 0 to %1 m.").arg(MaxLength);
    return {};
}

QString WindOptions::problem() const {
    if (Season < 0 || Season > 5) return QStringLiteral("Season must be 0 to 5.");
    if (StartMonth < 0 || StartMonth > 11) return QStringLiteral("Start month must be 0 to 11.");
    if (TopogMode < 0 || TopogMode > 2) return QStringLiteral("Topography source must be 0 to 2.");
    if (Units < 0 || Units > 1) return QStringLiteral("Units must be 0 or 1.");
    if (!within(AirDensity, MinAirDensity, MaxAirDensity))
        return QStringLiteral("Air density must be %1 to %2 kg/m3.").arg(MinAirDensity).arg(MaxAirDensity);
    return {};
}

QString WindSite::problem() const {
    if (SiteID.size() > MaxSiteIDLength)
        return QStringLiteral("Site reference must be at most %1 characters.").arg(MaxSiteIDLength);
    if (Title.size() > MaxTitleLength)
        return QStringLiteral("Site title must be at most %1 characters.").arg(MaxTitleLength);
    for (const auto& [field, text] :
         {std::pair{QStringLiteral("site reference"), SiteID}, std::pair{QStringLiteral("site title"), Title},
          std::pair{windlimits::OrographyFileName, ShFile}})
        if (QString problem = codePageProblem(field, text); !problem.isEmpty()) return problem;
    // A speed of 0 would give a report of zeros.
    if (!(BaseV > 0.0 && BaseV <= MaxBaseV))
        return QStringLiteral("Basic wind speed must be above 0 and at most %1 m/s.").arg(MaxBaseV);
    if (!(Risk > 0.0 && Risk < 1.0)) return QStringLiteral("Annual risk must be above 0 and below 1.");
    if (!within(SiteAltitude, MinAltitude, MaxAltitude))
        return QStringLiteral("Site altitude must be %1 to %2 m.").arg(MinAltitude).arg(MaxAltitude);
    for (int d = 0; d < Directions; ++d) {
        const QString problem = Direction[d].problem();
        if (!problem.isEmpty()) return QStringLiteral("Direction %1\u00b0: ").arg(d * 30) + problem;
    }
    return {};
}
