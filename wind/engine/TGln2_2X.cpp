/*
 * Keeps one wind site with its options valid and turns them into wind speeds or pressures by
 * direction, plus one envelope set. Setters and file loading check a candidate first and commit it
 * only if it passes, so a refusal leaves the site and options as they were. The orography table is
 * loaded alongside its file name, and relative names resolve against the folder of the site file
 * last read or written. Results change only when Calculate runs; the result getters just read what
 * it stored. Dialogs go through an interface whose return value decides whether a signal is sent.
 */
#include "wind/engine/TGln2_2X.h"

#include "wind/engine/WindSiteFile.h"

#include <algorithm>
#include <cmath>
#include <QDir>
#include <QFileInfo>

namespace wf = windformulas;

namespace {

// One shared instance, made on first use, stands in for every engine that has no dialogs set.
IWindEngineUi& defaultUi() {
    static IWindEngineUi ui;
    return ui;
}

// Turns a null pointer into the default, so the dialog methods below can call through it without a
// check.
IWindEngineUi& uiOf(IWindEngineUi* ui) {
    return ui ? *ui : defaultUi();
}

constexpr double RecommendedAirDensity = 1.25;

// An orography file named relative to a site file lies beside it.
QString besideSite(const QString& siteFolder, const QString& file) {
    // With no site folder known yet the name comes back unchanged, and a relative one then
    // resolves against the working directory. Otherwise folder /jobs/a and hill.dat give
    // /jobs/a/hill.dat.
    if (file.isEmpty() || QFileInfo(file).isAbsolute() || siteFolder.isEmpty()) return file;
    return QDir(siteFolder).filePath(file);
}

} // namespace

TGln2_2X::TGln2_2X(QObject* parent, const QString& parametersPath)
    : IWindEngine(parent), m_parameters(WindParameters::load(parametersPath)) {}

// The engine keeps only the pointer, so the object must outlive it or be replaced by null before
// it goes.
void TGln2_2X::setUi(IWindEngineUi* ui) {
    m_ui = ui;
}

// The change is made to a copy and the whole copy is checked, not just the edited field. On false,
// m_site has not been touched.
bool TGln2_2X::changeSite(const std::function<void(WindSite&)>& change) {
    WindSite site = m_site;
    change(site);
    if (!site.problem().isEmpty()) return false;
    m_site = std::move(site);
    return true;
}

// Works as changeSite does, but sees the options alone. Whether mode 1 has an orography table to
// read is beyond this check, so setTopogMode tests that itself.
bool TGln2_2X::changeOptions(const std::function<void(WindOptions&)>& change) {
    WindOptions options = m_options;
    change(options);
    if (!options.problem().isEmpty()) return false;
    m_options = options;
    return true;
}

bool TGln2_2X::setSiteID(const QString& value) {
    return changeSite([&](WindSite& s) { s.SiteID = value; });
}
bool TGln2_2X::setTitle(const QString& value) {
    return changeSite([&](WindSite& s) { s.Title = value; });
}
// The value passes through windlimits::singleValue before the range check, as it does for the risk
// and the altitude. The confirmed flag is separate and stays as it was.
bool TGln2_2X::setBaseV(float value) {
    return changeSite([&](WindSite& s) { s.BaseV = windlimits::singleValue(value); });
}
bool TGln2_2X::setBaseVConfirmed(bool value) {
    m_site.BaseVConfirmed = value;
    return true;
}
bool TGln2_2X::setRisk(float value) {
    return changeSite([&](WindSite& s) { s.Risk = windlimits::singleValue(value); });
}
bool TGln2_2X::setSiteAltitude(float value) {
    return changeSite([&](WindSite& s) { s.SiteAltitude = windlimits::singleValue(value); });
}

bool TGln2_2X::setShFile(const QString& value) {
    // Name and table are dropped together, so a table never outlives the name it came from. In
    // mode 1 this is refused, as Calculate would have no table and fall back to a factor of 1.0.
    if (value.isEmpty()) {
        if (m_options.TopogMode == 1) return false;
        m_site.ShFile.clear();
        m_orography.reset();
        return true;
    }
    // A name the site file's code page cannot hold is refused here, before loading, rather than at
    // the next save.
    if (!windlimits::codePageProblem(windlimits::OrographyFileName, value).isEmpty()) return false;
    auto table = OrographyTable::load(besideSite(m_siteFolder, value));
    if (!table) return false;
    // Reached only after the table has loaded. The name is stored as given, not as the resolved
    // path, so a relative name stays relative in the site file.
    m_site.ShFile = value;
    m_orography = std::move(table);
    return true;
}

QString TGln2_2X::orographyPath(const QString& name) const {
    return besideSite(m_siteFolder, name);
}

bool TGln2_2X::setDGmode(bool value) {
    m_DGmode = value;
    return true;
}
bool TGln2_2X::setAutoSite(bool value) {
    m_AutoSite = value;
    return true;
}
bool TGln2_2X::setAutoWizard(bool value) {
    m_AutoWizard = value;
    return true;
}
bool TGln2_2X::setSeason(int value) {
    return changeOptions([&](WindOptions& o) { o.Season = value; });
}
bool TGln2_2X::setStartMonth(int value) {
    return changeOptions([&](WindOptions& o) { o.StartMonth = value; });
}
// The table must already be there for mode 1, so a caller sets the orography file first and the
// mode second. Leaving mode 1 keeps the table, and switching back needs no new read.
bool TGln2_2X::setTopogMode(int value) {
    if (value == 1 && !m_orography) return false;
    return changeOptions([&](WindOptions& o) { o.TopogMode = value; });
}
bool TGln2_2X::setUnits(int value) {
    return changeOptions([&](WindOptions& o) { o.Units = value; });
}
// Both values of a flag are valid, so it is written directly without the copy and check of
// changeOptions.
bool TGln2_2X::setUKSd(bool value) {
    m_options.UKSd = value;
    return true;
}
bool TGln2_2X::setObstructions(bool value) {
    m_options.Obstructions = value;
    return true;
}
bool TGln2_2X::setAltitudeFactor(bool value) {
    m_options.AltitudeFactor = value;
    return true;
}
bool TGln2_2X::setAirDensity(double value) {
    return changeOptions([&](WindOptions& o) { o.AirDensity = value; });
}
bool TGln2_2X::setBrowseMap(int value) {
    if (value < 0 || value > 2) return false;
    m_BrowseMap = value;
    return true;
}
bool TGln2_2X::setV1Compatibility(bool value) {
    m_V1Compatibility = value;
    return true;
}
// NaN and infinity are refused because they would spread through nearly every result of Calculate.
bool TGln2_2X::setH(float value) {
    if (!std::isfinite(value)) return false;
    m_H = value;
    return true;
}
bool TGln2_2X::setA(float value) {
    if (!std::isfinite(value)) return false;
    m_A = value;
    return true;
}
bool TGln2_2X::setTopogAuto(bool value) {
    m_TopogAuto = value;
    return true;
}
bool TGln2_2X::setSiteAltWarn(bool value) {
    m_SiteAltWarn = value;
    return true;
}

bool TGln2_2X::setSite(const WindSite& site, const WindOptions& options, QString* error) {
    return setSiteIn(m_siteFolder, site, options, error);
}

// The folder is a parameter because LoadSite must find the orography file beside the new site file
// while m_siteFolder still names the old one. No member is written until every check has passed.
bool TGln2_2X::setSiteIn(const QString& folder, const WindSite& site, const WindOptions& options,
                         QString* error) {
    QString problem = site.problem();
    if (problem.isEmpty()) problem = options.problem();
    std::optional<OrographyTable> orography;
    if (problem.isEmpty() && !site.ShFile.isEmpty()) {
        orography = OrographyTable::load(besideSite(folder, site.ShFile), &problem);
        // In the other modes an unreadable file does not stop the site: its name is kept but no
        // table is held, so setTopogMode(1) stays refused until setShFile succeeds.
        if (!orography && options.TopogMode != 1) problem.clear(); // only needed in mode 1
    } else if (problem.isEmpty() && options.TopogMode == 1) {
        problem = QStringLiteral("the topography comes from a file, but none is named");
    }
    if (!problem.isEmpty()) {
        if (error) *error = problem;
        return false;
    }
    // These four belong together: the table was read from this site's file name in this folder,
    // and mode 1 relies on it.
    m_site = site;
    m_options = options;
    m_orography = std::move(orography);
    m_siteFolder = folder;
    return true;
}

bool TGln2_2X::LoadSite(const QString& path) {
    m_lastError.clear();
    const auto contents = WindSiteFile::read(path, &m_lastError);
    // The orography file's name is kept as the file gives it, so a save writes it back unchanged.
    if (!contents ||
        !setSiteIn(QFileInfo(path).absolutePath(), contents->site, contents->options, &m_lastError))
        return false;
    // Done only after the site is in place, so a failed load leaves the remembered path and
    // identity with the earlier site.
    rememberSiteFile(path);
    return true;
}

bool TGln2_2X::SaveSite(const QString& path) {
    m_lastError.clear();
    // Saved again where it was read or written: a stick pulled out since leaves
    // its mount folder behind, on the disk beneath.
    const bool same = !m_sitePath.isEmpty() && QFileInfo(path).absoluteFilePath() == m_sitePath;
    // An orography file named beside the site stays so named while the site is
    // saved in the same folder; saved in another, where the name would stand
    // for another file or none, the site names it with its folder, so that
    // opened from there it still finds it.
    const QString folder = QFileInfo(path).absolutePath();
    // The name is adjusted in a copy, so a failed save leaves the engine's own name alone.
    WindSite site = m_site;
    if (!site.ShFile.isEmpty() && !QFileInfo(site.ShFile).isAbsolute()) {
        // For a site read from /jobs/a that names hill.dat and is saved to /jobs/b, this is
        // /jobs/a/hill.dat. It differs from /jobs/b/hill.dat, so the full path is written. Saved
        // to /jobs/a, the two agree and hill.dat stays.
        const QString meant = QFileInfo(besideSite(m_siteFolder, site.ShFile)).absoluteFilePath();
        const QString named = QDir::cleanPath(meant);
        // A folder the site file's letters cannot hold keeps the name as it was.
        if (QFileInfo(meant).isFile() && named != QDir::cleanPath(besideSite(folder, site.ShFile)) &&
            windlimits::codePageProblem(windlimits::OrographyFileName, named).isEmpty())
            site.ShFile = named;
    }
    // The remembered identity goes along only when the path is the one last read or written; for
    // another path it says nothing about the file there.
    if (!WindSiteFile::save(path, site, m_options, &m_lastError, same ? m_siteFileIdentity : std::nullopt))
        return false;
    // Name and folder move together after a successful save, since a relative name means something
    // only with its folder.
    m_site.ShFile = site.ShFile;
    m_siteFolder = folder;
    rememberSiteFile(path);
    return true;
}

// Called after the read or write, so the identity is that of the file as it then stands.
void TGln2_2X::rememberSiteFile(const QString& path) {
    m_sitePath = QFileInfo(path).absoluteFilePath();
    m_siteFileIdentity = files::identityOf(path);
}

bool TGln2_2X::SetDefaultSite() {
    // The remembered site file and folder are left alone; only the site, the table and, if need
    // be, the mode change.
    m_site = WindSite::defaultSite();
    // The default site names no orography file.
    if (m_options.TopogMode == 1) m_options.TopogMode = 0;
    m_orography.reset();
    return true;
}

// The dialog works on the engine itself, and the signal follows only if it returns true. The other
// dialog methods do the same, except SetOptions, which hands the answer to its caller and sends
// nothing.
void TGln2_2X::EditSite() {
    if (uiOf(m_ui).EditSite(*this)) Q_EMIT OnEdited();
}
bool TGln2_2X::SetOptions() {
    return uiOf(m_ui).SetOptions(*this);
}
void TGln2_2X::RunWizard() {
    if (uiOf(m_ui).RunWizard(*this)) Q_EMIT OnWizardRun();
}
void TGln2_2X::BrowseSite() {
    if (uiOf(m_ui).BrowseSite(*this)) Q_EMIT OnBrowsed();
}
void TGln2_2X::EnterNGR() {
    if (uiOf(m_ui).EnterNGR(*this)) Q_EMIT OnSelected();
}
void TGln2_2X::BuildSite() {
    if (uiOf(m_ui).BuildSite(*this)) Q_EMIT OnSiteBuilt();
}

// Runs in two passes: the first fills the results of each direction and gathers maxima, the second
// builds the envelope from them. Height, diagonal, site and options are read as they stand now.
void TGln2_2X::Calculate() {
    using R = DirResult;
    const double H = m_H, A = m_A;
    const WindOptions& o = m_options;
    const double rho = o.AirDensity;
    const bool pressures = o.Units == 1;
    // Converts at the last step, so everything before it works in speeds whichever unit is chosen.
    const auto speedLike = [pressures](double density, double v) {
        return pressures ? wf::velocityPressure(density, v) : v;
    };
    const double cprob = wf::probabilityFactor(m_site.Risk);
    // Without a factor for this season and start month the calculation goes on with 1.0, and the
    // flag makes StdText say so.
    const auto season = m_parameters.seasonFactor(o.Season, o.StartMonth);
    const double cseason = season.value_or(1.0);
    m_seasonMissing = !season;
    m_extrapolated = false;

    // Minus infinity lets the first direction set the height and altitude maxima even if negative.
    // The orography maximum starts at 1.0, so the envelope never takes a value below flat ground.
    double maxHe = -INFINITY, maxCo = 1.0, maxCalt = -INFINITY;
    std::array<bool, wf::CategoryCount> present{};
    for (int d = 0; d < Directions; ++d) {
        const WindDirectionData& data = m_site.Direction[d];
        // A view into the site's own bands, not a copy, so the site must not change while the loop
        // runs.
        const std::span<const wf::TerrainBand> bands(data.Bands.constData(), size_t(data.Bands.size()));
        const int c = wf::effectiveTerrainCategory(bands);
        present[c] = true;
        // Obstructions lift the flow only in category 4 with the option on; elsewhere the
        // effective height equals H. With H 10 and a displacement of 4, he is 6.
        const double hdis =
            o.Obstructions && c == 4 ? wf::displacementHeight(data.ObstHeight, data.ObstSpacing, H) : 0.0;
        const double he = H - hdis;
        const double z = wf::profileHeight(c, he);
        m_extrapolated = m_extrapolated || z > wf::MaxProfileHeight;

        // Stays 1.0 in any mode that neither branch below handles. Both branches use H, not the
        // height reduced by displacement.
        double co = 1.0;
        if (o.TopogMode == 0)
            co = wf::orographyFactor(
                {data.CrestHeight, data.SiteLocation, data.UpwindLength, data.DownwindLength}, H);
        else if (o.TopogMode == 1 && m_orography)
            co = m_orography->factor(d, std::max(H, 0.0));
        // Where the feature is significant the altitude is that of its base.
        const double altitude = o.TopogMode == 0 && co > 1.0 ? data.BaseAltitude : m_site.SiteAltitude;
        const double calt = o.AltitudeFactor ? wf::altitudeFactor(altitude, he) : 1.0;
        const double cdir = o.UKSd ? wf::directionFactor(d) : 1.0;
        const double vb = m_site.BaseV * calt * cdir * cseason * cprob;
        // Carries no altitude, direction or season factor, unlike vb. With a base speed of 22,
        // calt 1.1, cdir 0.8 and the rest 1.0, vb is 19.36 while vbDg stays 22.
        const double vbDg = m_site.BaseV * cprob;

        const double kr = wf::terrainFactor(c);
        const double cr = wf::roughnessFactor(c, z);
        const double iv = wf::turbulenceIntensity(c, z, co);
        const double beta = wf::sizeReduction(A, wf::lengthScale(c, z));
        // Size reduction applies here but not to the peak below, which passes 1.0 and so gives the
        // gust without any allowance for the diagonal A.
        const double sg = wf::gustFactor(iv, beta);
        const double peak = wf::gustFactor(iv, 1.0);
        const double meanFactor = cr * co;
        // Holds neither height nor orography: in EN 1991-1-4 the standard deviation of turbulence
        // depends only on the terrain factor and basic velocity.
        const double turbFactor = wf::TurbulenceFactor * kr;
        const double vm = meanFactor * vb, vmDg = meanFactor * vbDg;
        // Open country, category 2, is the reference, held to its minimum height. The Tc and Tt
        // results are ratios to it, so Sc times Tc gives back cr, and St times Tt gives back iv.
        const double zOpen = std::max(he, wf::minimumHeight(2));
        const double sc = wf::roughnessFactor(2, zOpen);
        const double st = wf::turbulenceIntensity(2, zOpen, co);

        const auto set = [&](R r, double v) { m_dir[size_t(r)][d] = float(v); };
        set(R::DirEffective, speedLike(rho, vm * sg));
        set(R::DirMean, speedLike(rho, vm));
        set(R::DirGust1s, speedLike(rho, vm * peak));
        set(R::DirTurbulence, speedLike(rho, turbFactor * vb));
        set(R::DgEffective, speedLike(RecommendedAirDensity, vmDg * sg));
        set(R::DgMean, speedLike(RecommendedAirDensity, vmDg));
        set(R::DgGust1s, speedLike(RecommendedAirDensity, vmDg * peak));
        set(R::DgTurbulence, speedLike(RecommendedAirDensity, turbFactor * vbDg));
        set(R::HybSizeFactor, wf::sizeFactor(iv, beta));
        set(R::EffHeight, he);
        set(R::DisplHeight, hdis);
        set(R::DirFactor, cdir);
        set(R::TopoIncrement, co - 1.0);
        set(R::AltFactor, calt);
        set(R::TerrainFactor, meanFactor * sg);
        set(R::FactorSc, sc);
        set(R::FactorSt, st);
        set(R::FactorTc, cr / sc);
        set(R::FactorTt, iv / st);
        set(R::PeakFactor, wf::peakFactor(iv, sg));
        set(R::GustFactor, sg);
        set(R::GustTime, wf::gustDuration(A, vm));
        set(R::DirMeanFactor, meanFactor);
        set(R::DirTurbFactor, turbFactor);
        set(R::DgMeanFactor, meanFactor);
        set(R::DgTurbFactor, turbFactor);
        set(R::BaseAltitude, data.BaseAltitude);
        set(R::ObstHeight, data.ObstHeight);
        set(R::ObstSpacing, data.ObstSpacing);
        set(R::CrestHeight, data.CrestHeight);
        set(R::SiteLocation, data.SiteLocation);
        set(R::UpwindLength, data.UpwindLength);
        set(R::DownwindLength, data.DownwindLength);
        set(R::SeaDistance, wf::seaDistance(bands));
        set(R::TownDistance, wf::townDistance(bands));

        // Each maximum is taken by itself, so the three may come from different directions and the
        // envelope need not match any single one.
        maxHe = std::max(maxHe, he);
        maxCo = std::max(maxCo, co);
        maxCalt = std::max(maxCalt, calt);
    }

    // The direction-independent values: the biggest effective height, orography and
    // altitude factors of any direction, no direction factor, and of the categories met
    // the one giving the highest peak (the smoothest, within any height the profile covers).
    const double vbStd = m_site.BaseV * maxCalt * cseason * cprob;
    // Below any real peak factor, so the first category met is taken. The strict comparison keeps
    // the lower category on a tie.
    double bestPeakFactor = -1.0;
    for (int c = 0; c < wf::CategoryCount; ++c) {
        if (!present[c]) continue;
        const double z = wf::profileHeight(c, maxHe);
        const double peakFactor =
            wf::roughnessFactor(c, z) * maxCo * wf::gustFactor(wf::turbulenceIntensity(c, z, maxCo), 1.0);
        if (peakFactor > bestPeakFactor) {
            bestPeakFactor = peakFactor;
            m_envelopeCategory = c;
        }
    }
    const int c = m_envelopeCategory;
    const double z = wf::profileHeight(c, maxHe);
    // Adds to the flag from the direction loop rather than replacing it, so a warning raised there
    // survives.
    m_extrapolated = m_extrapolated || z > wf::MaxProfileHeight;
    m_envelopeCo = maxCo;
    const double iv = wf::turbulenceIntensity(c, z, maxCo);
    const double beta = wf::sizeReduction(A, wf::lengthScale(c, z));
    const auto setStd = [&](StdResult r, double v) { m_std[size_t(r)] = float(v); };
    // With roughness 1.0, orography 1.1 and gust 1.5 the peak factor is 1.65, and a vbStd of 20
    // gives 33 as a speed. The size factor is reported separately and not applied here.
    setStd(StdResult::StdSpeed, speedLike(rho, bestPeakFactor * vbStd));
    setStd(StdResult::StdSizeFactor, wf::sizeFactor(iv, beta));
    setStd(StdResult::StdMaxHe, maxHe);
    setStd(StdResult::StdMaxSa, maxCalt);
    setStd(StdResult::StdSb, bestPeakFactor);
    setStd(StdResult::ProbFactor, cprob);
    setStd(StdResult::SeasonFactor, cseason);
}

// A value outside the enumeration gives zero instead of reading past the array; so does any result
// before the first Calculate.
float TGln2_2X::result(StdResult result) const {
    if (result < StdResult::StdSpeed || result >= StdResult::Count) return 0.0f;
    return m_std[size_t(result)];
}

// Direction d stands for wind from d times 30 degrees, so 3 is 90 degrees and 11, the last
// accepted, is 330.
float TGln2_2X::result(DirResult result, int d) const {
    if (result < DirResult::DirEffective || result >= DirResult::Count || d < 0 || d >= Directions)
        return 0.0f;
    return m_dir[size_t(result)][d];
}

// Category, orography factor and the two warnings come from the last Calculate, but density and
// map note are read as they are now. The text therefore describes the results only while those
// settings are unchanged.
QString TGln2_2X::StdText() const {
    // Indexed by the category number, so the order is fixed: 2 gives II.
    static const char* const categories[] = {"0", "I", "II", "III", "IV"};
    QString text =
        QStringLiteral("EN 1991-1-4 peak velocity, terrain category %1, co = %2, air density %3 kg/m3")
            .arg(QLatin1String(categories[m_envelopeCategory]))
            .arg(m_envelopeCo, 0, 'f', 3)
            .arg(m_options.AirDensity, 0, 'f', 3);
    if (m_seasonMissing) text += QStringLiteral("; no season factor supplied, 1.0 used");
    if (m_extrapolated) text += QStringLiteral("; profile extrapolated above 200 m");
    if (!m_site.MapNote.isEmpty()) text += QStringLiteral("; ") + m_site.MapNote;
    if (m_V1Compatibility) text += QStringLiteral("; version 1 results not available, current method used");
    return text;
}
