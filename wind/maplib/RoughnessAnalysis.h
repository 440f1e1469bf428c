#pragma once
// The roughness analysis of a site: for each of twelve 30-degree sectors (sector s
// centred on the bearing 30 s degrees, clockwise from north) the terrain categories
// upwind out to 200 km. Two maps centred on the site, a near field of 1 km cells and a
// far field of 4 km cells, are averaged over rings of each sector; the two profiles
// become one list of category changes a sector, and then narrow bands are dropped until
// each sector has fewer than MaxChanges changes.
#include "wind/maplib/MapGrids.h"

#include <array>
#include <functional>
#include <QString>
#include <QStringList>

class RoughnessAnalysis {
public:
    static constexpr int Sectors = 12;
    static constexpr int Rings = 51; // rings 0..50
    static constexpr int MaxBands = 51;
    static constexpr float FarDistance = 200.0f; // km

    using Profile = std::array<std::array<float, Rings>, Sectors>;
    using Categories = std::array<std::array<quint8, MaxBands>, Sectors>;
    using Distances = std::array<std::array<float, MaxBands>, Sectors>;
    using Counts = std::array<quint8, Sectors>;

    RoughnessAnalysis();

    maplib::CellGrid AnalysisGrid{};
    Profile NearProfile{};
    Profile FarProfile{};
    // Per sector: band b runs out to ChangeDistance[b] km with category ChangeCategory[b],
    // nearest first; bands 0..ChangeCount are valid, the last ending at 200 km.
    Categories ChangeCategory{};
    Distances ChangeDistance{};
    Counts ChangeCount{};
    quint8 MaxChanges = 14;

    // The squares (by name) whose records the last far field could not read, so that
    // part of it came from the coarser 10 km grid.
    QStringList FarFieldFallbacks;

    // Runs while the long loops go on, so that a window stays responsive.
    std::function<void()> pendingMessages;

    static void GridToValues(maplib::CellGrid& grid);
    static void GridToChars(maplib::CellGrid& grid);
    // The far field: 100 x 100 cells of 4 km centred on the point (x, y) km of square,
    // as category characters. False when the 10 km grid cannot be read, or the square
    // is not listed or the point lies outside it (x and y 0..99); a square whose
    // record cannot be read takes the 10 km grid's values.
    bool FarFieldMap(maplib::CellGrid& grid, int square, int x, int y);
    // The sector profiles of a grid of category values; false (after saying where) when
    // a sector has a ring without cells.
    bool SectorProfiles(const maplib::CellGrid& grid, Profile& profile);
    void CombineChanges(int sector);
    void DeleteChange(int sector, int band);
    void DiscardChanges(int sector, float threshold);
    void ReduceChanges(int sector);

    // The sector of the cell (dx, dy) from the site (dy to the north), and the sector
    // across the diagonal it also counts in (-1 when none); not for the site's own cell.
    static int sectorOf(int dx, int dy, int* alsoIn = nullptr);

private:
    void pump() {
        if (pendingMessages) pendingMessages();
    }
};
