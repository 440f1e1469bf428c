#pragma once
// A site as the wind engine holds it: where it is, its basic wind speed and risk,
// and for each of twelve directions the terrain upwind, the topographic feature and
// the obstructions around it; with the engine options that travel with it.
#include "wind/engine/WindFormulas.h"

#include <array>
#include <QList>
#include <QString>

// The ranges the engine accepts.
namespace windlimits {
constexpr double MaxBaseV = 100.0; // m/s; a basic wind speed must also be above 0
constexpr double MinAltitude = -500.0, MaxAltitude = 5000.0;
constexpr double MaxLength = 100000.0; // m: feature lengths, site location, obstruction spacing
constexpr double MaxCrestHeight = 5000.0;
constexpr double MaxObstHeight = 1000.0;
constexpr double MinAirDensity = 1.0, MaxAirDensity = 1.5;
constexpr int MaxSiteIDLength = 8;
constexpr int MaxTitleLength = 255;
constexpr int MaxMapCategory = 5;
inline bool within(double v, double lo, double hi) {
    return v >= lo && v <= hi;
} // false for NaN
// A single-precision figure as the double its shortest text reads: 25.3f gives 25.3, not
// the 25.299999237060547 it widens to, which the editor and the site file would show.
double singleValue(float value);
// Site files are Windows-1252 text: what a text field says when it holds characters
// the file could keep only as "?" (field: "site title"); empty when it holds none.
QString codePageProblem(const QString& field, const QString& text);
// The same for the characters themselves, as a refused edit gives them.
QString codePageRefusal(const QString& field, const QString& characters);
// The field an orography file's path is refused as.
inline const QString OrographyFileName = QStringLiteral("orography file name");
} // namespace windlimits

struct WindDirectionData {
    // Terrain bands nearest first: map category and outer distance in km, 1..20 of them.
    QList<windformulas::TerrainBand> Bands;
    double CrestHeight = 0;       // m
    double SiteLocation = 0;      // m, negative upwind of the crest
    double UpwindLength = 1000;   // m
    double DownwindLength = 1000; // m; 0 marks a cliff or escarpment
    double BaseAltitude = 0;      // m
    double ObstHeight = 0;        // m
    double ObstSpacing = 100;     // m

    bool operator==(const WindDirectionData& other) const;
    // The first value out of its range, in words naming the field; empty when all are valid.
    QString problem() const;
};

struct WindOptions {
    int Season = 0;     // 0 all year; 1 winter 6 months; 2 summer 6 months; 3, 4, 5: 4, 2, 1 months
    int StartMonth = 0; // 0..11
    int TopogMode = 0;  // 0 site features; 1 external file; 2 flat
    int Units = 0;      // 0 m/s; 1 Pa
    bool UKSd = true;
    bool Obstructions = true;
    bool AltitudeFactor = true;
    double AirDensity = 1.226; // kg/m3

    bool operator==(const WindOptions&) const = default;
    QString problem() const;
};

struct WindSite {
    static constexpr int Directions = 12;
    static constexpr int MaxBands = 20;
    static constexpr double FarDistance = 200.0; // km: the farthest a band reaches

    QString SiteID;
    QString Title;
    double BaseV = 25.0;
    bool BaseVConfirmed = false;
    double Risk = 0.02;
    double SiteAltitude = 0;
    QString ShFile;
    // Set when the site was made from map data that must not be designed with: every
    // report of the site says so.
    QString MapNote;
    std::array<WindDirectionData, Directions> Direction;

    bool operator==(const WindSite& other) const;
    // The first value out of its range, in words naming the field (and the direction);
    // empty when the site is valid.
    QString problem() const;

    // "SV000000", "Default site", 25.0 m/s, 0.02, 0 m, open country with the sea
    // 1 km upwind in every direction.
    static WindSite defaultSite();
    static WindOptions defaultOptions();
    static WindDirectionData defaultDirection();
};
