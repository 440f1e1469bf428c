#pragma once
// Builds the map library's three data files and its manifest from a terrain model:
// every listed 100 km square's 1 km categories and topography bands, and the 10 km
// grid of categories, each 10 km cell the most common category of its 100 cells.
#include "tools/mapdata/TerrainModel.h"
#include "wind/maplib/MapDataManifest.h"

#include <QByteArray>
#include <QString>

struct MapDataFiles {
    QByteArray categories; // "GBBCAT.QWL"
    QByteArray topography; // "GBBTOP.QWL"
    QByteArray tenKm;      // "UK10CAT.QWL"
    MapDataManifest manifest;

    // Writes the three files and the manifest into folder, made when missing.
    bool write(const QString& folder, QString* error = nullptr) const;
};

class MapDataBuilder {
public:
    static constexpr int MaxBand = 215; // 2,150 m

    static MapDataFiles build(const TerrainModel& terrain, const MapDataManifest& manifest);
    // The topography band of an altitude: tens of metres, rounded, within 0..215.
    static int band(double altitude);
};
