#pragma once
// Terrain as the map data generator samples it: a category and an altitude for every
// 1 km cell of the National Grid, the cell named by the km of its south-west corner
// east and north of the false origin.
#include <functional>
#include <QRect>

class TerrainModel {
public:
    virtual ~TerrainModel() = default;
    // 0 sea, 1 to 5 land (see the map library's categories).
    virtual int category(int eastKm, int northKm) const = 0;
    // Metres above sea level.
    virtual double altitude(int eastKm, int northKm) const = 0;
    // The cells outside this box (km) are all sea; an empty box means no such bound.
    virtual QRect extent() const { return {}; }
};

// A model from two functions, for tests.
class FunctionTerrain : public TerrainModel {
public:
    FunctionTerrain(std::function<int(int, int)> category, std::function<double(int, int)> altitude)
        : m_category(std::move(category)), m_altitude(std::move(altitude)) {}
    int category(int e, int n) const override { return m_category(e, n); }
    double altitude(int e, int n) const override { return m_altitude ? m_altitude(e, n) : 0.0; }

private:
    std::function<int(int, int)> m_category;
    std::function<double(int, int)> m_altitude;
};
