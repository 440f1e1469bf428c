#pragma once
// The wind-speed engine as the program sees it: the site's properties, the options,
// the dialogs and files, and the results of the last Calculate for the height H and
// the diagonal A last set. The program holds this interface, so tests can put a
// recording engine in the real one's place.
//
// Setters check their range and keep the old value when they refuse one (false), so
// reading a property back shows what the engine accepted.
#include <QObject>
#include <QString>

class IWindEngine : public QObject {
    Q_OBJECT
public:
    static constexpr int Directions = 12;

    // Results without a direction.
    enum class StdResult {
        StdSpeed,
        StdSizeFactor,
        StdMaxHe,
        StdMaxSa,
        StdSb,
        ProbFactor,
        SeasonFactor,
        Count
    };
    // Results of each direction d (wind from 30 d degrees).
    enum class DirResult {
        DirEffective,
        DirMean,
        DirGust1s,
        DirTurbulence,
        DgEffective,
        DgMean,
        DgGust1s,
        DgTurbulence,
        HybSizeFactor,
        EffHeight,
        DisplHeight,
        DirFactor,
        TopoIncrement,
        AltFactor,
        TerrainFactor,
        FactorSc,
        FactorSt,
        FactorTc,
        FactorTt,
        PeakFactor,
        GustFactor,
        GustTime,
        DirMeanFactor,
        DirTurbFactor,
        DgMeanFactor,
        DgTurbFactor,
        BaseAltitude,
        ObstHeight,
        ObstSpacing,
        CrestHeight,
        SiteLocation,
        UpwindLength,
        DownwindLength,
        SeaDistance,
        TownDistance,
        Count
    };
    static const char* name(StdResult result);
    static const char* name(DirResult result);

    using QObject::QObject;

    virtual QString SiteID() const = 0;
    virtual bool setSiteID(const QString& value) = 0;
    virtual QString Title() const = 0;
    virtual bool setTitle(const QString& value) = 0;
    virtual float BaseV() const = 0;
    virtual bool setBaseV(float value) = 0;
    virtual float Risk() const = 0;
    virtual bool setRisk(float value) = 0;
    virtual float SiteAltitude() const = 0;
    virtual bool setSiteAltitude(float value) = 0;
    virtual QString ShFile() const = 0;
    virtual bool setShFile(const QString& value) = 0;
    virtual bool DGmode() const = 0;
    virtual bool setDGmode(bool value) = 0;
    virtual bool AutoSite() const = 0;
    virtual bool setAutoSite(bool value) = 0;
    virtual bool AutoWizard() const = 0;
    virtual bool setAutoWizard(bool value) = 0;
    virtual int Season() const = 0;
    virtual bool setSeason(int value) = 0;
    virtual int StartMonth() const = 0;
    virtual bool setStartMonth(int value) = 0;
    virtual int TopogMode() const = 0;
    virtual bool setTopogMode(int value) = 0;
    virtual int Units() const = 0;
    virtual bool setUnits(int value) = 0;
    virtual bool UKSd() const = 0;
    virtual bool setUKSd(bool value) = 0;
    virtual bool Obstructions() const = 0;
    virtual bool setObstructions(bool value) = 0;
    virtual int BrowseMap() const = 0;
    virtual bool setBrowseMap(int value) = 0;
    virtual bool V1Compatibility() const = 0;
    virtual bool setV1Compatibility(bool value) = 0;
    virtual float H() const = 0;
    virtual bool setH(float value) = 0;
    virtual float A() const = 0;
    virtual bool setA(float value) = 0;
    virtual bool TopogAuto() const = 0;
    virtual bool setTopogAuto(bool value) = 0;
    virtual bool SiteAltWarn() const = 0;
    virtual bool setSiteAltWarn(bool value) = 0;

    virtual bool LoadSite(const QString& path) = 0;
    virtual bool SaveSite(const QString& path) = 0;
    // Why the last LoadSite or SaveSite failed, in plain words; empty when it succeeded.
    virtual QString lastError() const = 0;
    virtual bool SetDefaultSite() = 0;
    virtual void EditSite() = 0;
    // True when the user confirmed the options dialog; Cancel changes nothing.
    virtual bool SetOptions() = 0;
    virtual void RunWizard() = 0;
    virtual void BrowseSite() = 0;
    virtual void EnterNGR() = 0;
    virtual void BuildSite() = 0;
    virtual void Calculate() = 0;

    virtual QString FirmName() const = 0;
    virtual QString FirmPhone() const = 0;
    virtual QString FirmFax() const = 0;
    virtual QString FirmEmail() const = 0;

    virtual float result(StdResult result) const = 0;
    virtual float result(DirResult result, int d) const = 0;
    virtual QString StdText() const = 0;
    // What a site made from map data marked not for design must say on every result
    // ("synthetic map data - not for design"); empty otherwise.
    virtual QString MapNote() const = 0;

    float StdSpeed() const { return result(StdResult::StdSpeed); }
    float StdSizeFactor() const { return result(StdResult::StdSizeFactor); }
    float StdMaxHe() const { return result(StdResult::StdMaxHe); }
    float StdMaxSa() const { return result(StdResult::StdMaxSa); }
    float StdSb() const { return result(StdResult::StdSb); }
    float ProbFactor() const { return result(StdResult::ProbFactor); }
    float SeasonFactor() const { return result(StdResult::SeasonFactor); }

    float DirEffective(int d) const { return result(DirResult::DirEffective, d); }
    float DirMean(int d) const { return result(DirResult::DirMean, d); }
    float DirGust1s(int d) const { return result(DirResult::DirGust1s, d); }
    float DirTurbulence(int d) const { return result(DirResult::DirTurbulence, d); }
    float DgEffective(int d) const { return result(DirResult::DgEffective, d); }
    float DgMean(int d) const { return result(DirResult::DgMean, d); }
    float DgGust1s(int d) const { return result(DirResult::DgGust1s, d); }
    float DgTurbulence(int d) const { return result(DirResult::DgTurbulence, d); }
    float HybSizeFactor(int d) const { return result(DirResult::HybSizeFactor, d); }
    float EffHeight(int d) const { return result(DirResult::EffHeight, d); }
    float DisplHeight(int d) const { return result(DirResult::DisplHeight, d); }
    float DirFactor(int d) const { return result(DirResult::DirFactor, d); }
    float TopoIncrement(int d) const { return result(DirResult::TopoIncrement, d); }
    float AltFactor(int d) const { return result(DirResult::AltFactor, d); }
    float TerrainFactor(int d) const { return result(DirResult::TerrainFactor, d); }
    float FactorSc(int d) const { return result(DirResult::FactorSc, d); }
    float FactorSt(int d) const { return result(DirResult::FactorSt, d); }
    float FactorTc(int d) const { return result(DirResult::FactorTc, d); }
    float FactorTt(int d) const { return result(DirResult::FactorTt, d); }
    float PeakFactor(int d) const { return result(DirResult::PeakFactor, d); }
    float GustFactor(int d) const { return result(DirResult::GustFactor, d); }
    float GustTime(int d) const { return result(DirResult::GustTime, d); }
    float DirMeanFactor(int d) const { return result(DirResult::DirMeanFactor, d); }
    float DirTurbFactor(int d) const { return result(DirResult::DirTurbFactor, d); }
    float DgMeanFactor(int d) const { return result(DirResult::DgMeanFactor, d); }
    float DgTurbFactor(int d) const { return result(DirResult::DgTurbFactor, d); }
    float BaseAltitude(int d) const { return result(DirResult::BaseAltitude, d); }
    float ObstHeight(int d) const { return result(DirResult::ObstHeight, d); }
    float ObstSpacing(int d) const { return result(DirResult::ObstSpacing, d); }
    float CrestHeight(int d) const { return result(DirResult::CrestHeight, d); }
    float SiteLocation(int d) const { return result(DirResult::SiteLocation, d); }
    float UpwindLength(int d) const { return result(DirResult::UpwindLength, d); }
    float DownwindLength(int d) const { return result(DirResult::DownwindLength, d); }
    float SeaDistance(int d) const { return result(DirResult::SeaDistance, d); }
    float TownDistance(int d) const { return result(DirResult::TownDistance, d); }

Q_SIGNALS:
    void OnBrowsed();
    void OnSelected();
    void OnSiteBuilt();
    void OnWizardRun();
    void OnEdited();
};
