#pragma once
// Terrain from rasters on the 1 km grid: one of categories (0..5) and, if given, one of
// altitudes in metres. Each is a plain PGM ("P2"), whose south-west corner is given in
// km, or an ESRI ASCII grid, whose header places it (cell size 1000 m, corners on whole
// km). Cells outside a raster, and its no-data cells, are sea at altitude 0.
#include "tools/mapdata/TerrainModel.h"

#include <optional>
#include <QList>
#include <QPoint>
#include <QString>

class RasterTerrain : public TerrainModel {
public:
    struct Raster {
        QPoint origin; // km of the south-west corner
        int columns = 0;
        int rows = 0;
        QList<double> values; // rows from the south, west to east; NaN for no data

        // NaN outside the raster.
        double at(int eastKm, int northKm) const;
    };

    // origin is used for a PGM file and ignored for an ESRI grid.
    static std::optional<Raster> readRaster(const QString& path, QPoint origin, QString* error = nullptr);
    static std::optional<Raster> parseRaster(const QByteArray& bytes, QPoint origin,
                                             QString* error = nullptr);

    RasterTerrain(Raster categories, std::optional<Raster> altitudes)
        : m_categories(std::move(categories)), m_altitudes(std::move(altitudes)) {}

    int category(int eastKm, int northKm) const override;
    double altitude(int eastKm, int northKm) const override;
    QRect extent() const override;

private:
    Raster m_categories;
    std::optional<Raster> m_altitudes;
};
