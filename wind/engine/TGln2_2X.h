#pragma once
// The wind-speed engine: holds the site and its options, reads and writes site files
// and computes site wind speeds by EN 1991-1-4 in twelve directions (wind from 0, 30
// ... 330 degrees) for the height H and diagonal A last set. It works in double and
// hands its results out in single precision.
#include "platform/files/FileIdentity.h"
#include "wind/engine/IWindEngine.h"
#include "wind/engine/IWindEngineUi.h"
#include "wind/engine/OrographyTable.h"
#include "wind/engine/WindParameters.h"
#include "wind/engine/WindSite.h"
#include "wind/maplib/GridReference.h"

#include <array>
#include <functional>
#include <optional>

class TGln2_2X : public IWindEngine {
    Q_OBJECT
public:
    // The national parameters come from the engine's settings file at parametersPath.
    explicit TGln2_2X(QObject* parent = nullptr,
                      const QString& parametersPath = WindParameters::defaultPath());

    // The dialogs; not owned. Null restores the default that changes nothing.
    void setUi(IWindEngineUi* ui);

    QString SiteID() const override { return m_site.SiteID; }
    bool setSiteID(const QString& value) override;
    QString Title() const override { return m_site.Title; }
    bool setTitle(const QString& value) override;
    float BaseV() const override { return float(m_site.BaseV); }
    bool setBaseV(float value) override;
    float Risk() const override { return float(m_site.Risk); }
    bool setRisk(float value) override;
    float SiteAltitude() const override { return float(m_site.SiteAltitude); }
    bool setSiteAltitude(float value) override;
    QString ShFile() const override { return m_site.ShFile; }
    // A file named here is read at once; one that cannot be read or is not an orography
    // table is refused. An empty name is refused while the topography comes from the file.
    bool setShFile(const QString& value) override;
    bool DGmode() const override { return m_DGmode; }
    bool setDGmode(bool value) override;
    bool AutoSite() const override { return m_AutoSite; }
    bool setAutoSite(bool value) override;
    bool AutoWizard() const override { return m_AutoWizard; }
    bool setAutoWizard(bool value) override;
    int Season() const override { return m_options.Season; }
    bool setSeason(int value) override;
    int StartMonth() const override { return m_options.StartMonth; }
    bool setStartMonth(int value) override;
    int TopogMode() const override { return m_options.TopogMode; }
    // Mode 1 is refused until an orography file has been read (ShFile).
    bool setTopogMode(int value) override;
    int Units() const override { return m_options.Units; }
    bool setUnits(int value) override;
    bool UKSd() const override { return m_options.UKSd; }
    bool setUKSd(bool value) override;
    bool Obstructions() const override { return m_options.Obstructions; }
    bool setObstructions(bool value) override;
    int BrowseMap() const override { return m_BrowseMap; }
    bool setBrowseMap(int value) override;
    bool V1Compatibility() const override { return m_V1Compatibility; }
    bool setV1Compatibility(bool value) override;
    float H() const override { return m_H; }
    bool setH(float value) override;
    float A() const override { return m_A; }
    bool setA(float value) override;
    bool TopogAuto() const override { return m_TopogAuto; }
    bool setTopogAuto(bool value) override;
    bool SiteAltWarn() const override { return m_SiteAltWarn; }
    bool setSiteAltWarn(bool value) override;

    bool LoadSite(const QString& path) override;
    bool SaveSite(const QString& path) override;
    bool SetDefaultSite() override;
    void EditSite() override;
    bool SetOptions() override;
    void RunWizard() override;
    void BrowseSite() override;
    void EnterNGR() override;
    void BuildSite() override;
    void Calculate() override;

    QString FirmName() const override { return m_parameters.FirmName; }
    QString FirmPhone() const override { return m_parameters.FirmPhone; }
    QString FirmFax() const override { return m_parameters.FirmFax; }
    QString FirmEmail() const override { return m_parameters.FirmEmail; }

    float result(StdResult result) const override;
    float result(DirResult result, int d) const override;
    QString StdText() const override;
    QString MapNote() const override { return m_site.MapNote; }

    // What the dialogs work on.
    const WindSite& site() const { return m_site; }
    const WindOptions& options() const { return m_options; }
    const WindParameters& parameters() const { return m_parameters; }
    // Where an orography file named in a site lies: a name without its folder
    // is beside the site file the site was read from.
    QString orographyPath(const QString& name) const;
    // Puts a whole site and its options in place; false, with nothing changed, when any
    // value is out of range or the orography file they need cannot be read.
    bool setSite(const WindSite& site, const WindOptions& options, QString* error = nullptr);
    bool setBaseVConfirmed(bool value);
    bool setAltitudeFactor(bool value);
    bool setAirDensity(double value);
    QString lastError() const override { return m_lastError; }

    // The grid reference picked for a new site (EnterNGR or BrowseSite).
    const std::optional<maplib::GridReference>& pickedReference() const { return m_picked; }
    // mapNote: what a site made from the map data the reference was picked on must say
    // (empty for real data, or when it was not picked on a map).
    void setPickedReference(const maplib::GridReference& reference, const QString& mapNote = {}) {
        m_picked = reference;
        m_pickedMapNote = mapNote;
    }
    const QString& pickedMapNote() const { return m_pickedMapNote; }

private:
    bool setSiteIn(const QString& folder, const WindSite& site, const WindOptions& options, QString* error);
    bool changeSite(const std::function<void(WindSite&)>& change);
    bool changeOptions(const std::function<void(WindOptions&)>& change);

    WindSite m_site = WindSite::defaultSite();
    WindOptions m_options = WindSite::defaultOptions();
    WindParameters m_parameters;
    std::optional<OrographyTable> m_orography;
    std::optional<maplib::GridReference> m_picked;
    QString m_pickedMapNote;
    IWindEngineUi* m_ui = nullptr;
    QString m_lastError;
    QString m_siteFolder; // where the last site was read from; relative orography files lie there
    // The site file last read or written, as it was then.
    QString m_sitePath;
    std::optional<files::FileIdentity> m_siteFileIdentity;
    void rememberSiteFile(const QString& path);

    bool m_DGmode = false;
    bool m_AutoSite = false;
    bool m_AutoWizard = false;
    int m_BrowseMap = 0;
    bool m_V1Compatibility = false;
    bool m_TopogAuto = false;
    bool m_SiteAltWarn = false;
    float m_H = 10.0f;
    float m_A = 5.0f;

    // Results of the last Calculate.
    std::array<float, size_t(StdResult::Count)> m_std{};
    std::array<std::array<float, Directions>, size_t(DirResult::Count)> m_dir{};
    int m_envelopeCategory = 0;
    double m_envelopeCo = 1.0;
    bool m_extrapolated = false;
    bool m_seasonMissing = false;
};
