#include "wind/maplib/RoughnessAnalysis.h"

#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "wind/maplib/MapSquares.h"
#include "wind/maplib/ZORorIdi.h"

#include <cmath>
#include <optional>

using namespace maplib;

namespace {
constexpr double Pi = 3.14159265358979323846;

// To the nearest whole number, halves to the even one.
int rounded(double value) {
    return int(std::nearbyint(value));
}
} // namespace

RoughnessAnalysis::RoughnessAnalysis() {
    for (int s = 0; s < Sectors; ++s) {
        ChangeDistance[s].fill(FarDistance);
        ChangeCategory[s].fill(0);
    }
}

void RoughnessAnalysis::GridToValues(CellGrid& grid) {
    for (char& c : grid)
        c = char(c - CategoryBase);
}

void RoughnessAnalysis::GridToChars(CellGrid& grid) {
    for (char& c : grid)
        c = char(c + CategoryBase);
}

bool RoughnessAnalysis::FarFieldMap(CellGrid& grid, int square, int x, int y) {
    // The 25 squares' cells are taken from the site's position on: only a point of
    // a listed square has them all.
    if (square < 0 || square >= SquareCount || x < 0 || x >= GridSize || y < 0 || y >= GridSize) return false;
    FarFieldFallbacks.clear();
    Grid10 grid10;
    if (!UK10Cat(grid10)) return false;
    std::array<int, GridCells> sums{};
    const int E = SquareIndex[square].e, N = SquareIndex[square].n;
    CellGrid part;
    for (int e = E - 2; e <= E + 2; ++e)
        for (int n = N - 2; n <= N + 2; ++n) {
            const int code = squareAt(e, n);
            if (n > 12 && code == NoSquare)
                part.fill(CategoryBase);
            else if (code == NoSquare)
                part = squareFrom10km(grid10, e, n);
            else if (!GBCkmBytes(part, CategoryMap, code)) {
                part = squareFrom10km(grid10, e, n);
                FarFieldFallbacks << squareName(code);
            }
            const int i0 = e == E - 2 ? x : 0, i1 = e == E + 2 ? x - 1 : 99;
            const int j0 = n == N - 2 ? y : 0, j1 = n == N + 2 ? y - 1 : 99;
            for (int j = j0; j <= j1; ++j) {
                const int row = (200 - y + j + (n - N) * 100) / 4 * GridSize;
                for (int i = i0; i <= i1; ++i)
                    sums[row + (200 - x + i + (e - E) * 100) / 4] += cell(part, i, j) - CategoryBase;
            }
        }
    for (int k = 0; k < GridCells; ++k)
        grid[k] = char(rounded(sums[k] / 16.0));
    GridToChars(grid);
    return true;
}

int RoughnessAnalysis::sectorOf(int dx, int dy, int* alsoIn) {
    if (alsoIn) *alsoIn = -1;
    if (dy == 0) return dx > 0 ? 3 : 9;
    if (dx == 0) return dy > 0 ? 0 : 6;
    const int a = rounded(std::atan(std::abs(double(dx) / dy)) * 180.0 / Pi);
    const int s0 = (a + 15) / 30;
    int sector;
    if (dx > 0 && dy > 0)
        sector = s0;
    else if (dx > 0)
        sector = 6 - s0;
    else if (dy < 0)
        sector = 6 + s0;
    else
        sector = 12 - s0;
    if (sector == 12) sector = 0;
    if (alsoIn && std::abs(dx) == std::abs(dy)) {
        switch (sector) {
        case 2:
            *alsoIn = 1;
            break;
        case 4:
            *alsoIn = 5;
            break;
        case 8:
            *alsoIn = 7;
            break;
        case 10:
            *alsoIn = 11;
            break;
        default:
            break;
        }
    }
    return sector;
}

bool RoughnessAnalysis::SectorProfiles(const CellGrid& grid, Profile& profile) {
    std::array<std::array<int, Rings>, Sectors> counts{};
    for (int s = 0; s < Sectors; ++s) {
        profile[s].fill(0.0f);
        profile[s][0] = float(cell(grid, 50, 50));
        counts[s][0] = 1;
    }
    for (int j = 0; j < GridSize; ++j) {
        pump();
        for (int i = 0; i < GridSize; ++i) {
            const int dx = i - 50, dy = j - 50;
            const int r = rounded(std::sqrt(double(dx * dx + dy * dy)));
            if (r == 0 || r > 50) continue;
            int also;
            const int s = sectorOf(dx, dy, &also);
            const float value = float(cell(grid, i, j));
            profile[s][r] += value;
            ++counts[s][r];
            if (also >= 0) {
                profile[also][r] += value;
                ++counts[also][r];
            }
        }
    }
    for (int s = 0; s < Sectors; ++s)
        for (int r = 0; r < Rings; ++r) {
            if (counts[s][r] == 0) {
                Prompts::current().msgBox(QStringLiteral("Zero count at j=%1  i=%2").arg(s).arg(r),
                                          vb::vbOKOnly, QStringLiteral("Galern Roughness analysis"));
                return false;
            }
            profile[s][r] /= float(counts[s][r]);
        }
    for (int s = 0; s < Sectors; ++s) {
        const std::array<float, Rings> p = profile[s];
        for (int r = 10; r <= 19; ++r)
            profile[s][r] = (p[r] + p[r + 1]) * 0.5f;
        for (int r = 20; r <= 48; ++r)
            profile[s][r] = (p[r] + 2 * p[r + 1] + p[r + 2]) * 0.25f;
    }
    return true;
}

void RoughnessAnalysis::CombineChanges(int sector) {
    auto& categories = ChangeCategory[sector];
    auto& distances = ChangeDistance[sector];
    categories.fill(0);
    distances.fill(FarDistance);
    int current = rounded(NearProfile[sector][0]);
    int n = 0;
    const auto record = [&](int value, float distance) {
        if (value == current) return true;
        categories[n] = quint8(current);
        distances[n] = distance;
        ++n;
        current = value;
        return n <= MaxBands - 1;
    };
    for (int r = 0; r < Rings; ++r)
        if (!record(rounded(NearProfile[sector][r]), float(r) - 0.5f)) {
            ReportMapError(QStringLiteral("Too many near field changes in sector %1").arg(sector));
            ChangeCount[sector] = MaxBands - 1;
            return;
        }
    for (int r = 14; r < Rings; ++r)
        if (!record(rounded(FarProfile[sector][r]), 4.0f * r - 2.0f)) {
            Prompts::current().msgBox(QStringLiteral("Too many far field changes in sector %1").arg(sector),
                                      vb::vbOKOnly, QStringLiteral("Galern Roughness analysis"));
            ChangeCount[sector] = MaxBands - 1;
            return;
        }
    categories[n] = quint8(current);
    distances[n] = FarDistance;
    ChangeCount[sector] = quint8(n);
}

void RoughnessAnalysis::DeleteChange(int sector, int band) {
    auto& categories = ChangeCategory[sector];
    auto& distances = ChangeDistance[sector];
    const int count = ChangeCount[sector];
    for (int b = band; b < count; ++b) {
        categories[b] = categories[b + 1];
        distances[b] = distances[b + 1];
    }
    distances[count] = FarDistance;
    categories[count] = 0;
    ChangeCount[sector] = quint8(count - 1);
}

void RoughnessAnalysis::DiscardChanges(int sector, float threshold) {
    auto& categories = ChangeCategory[sector];
    auto& distances = ChangeDistance[sector];
    for (;;) {
        float best = threshold;
        int B = -1;
        for (int b = ChangeCount[sector] - 1; b >= 2; --b) {
            const float ratio = (distances[b] - distances[b - 1]) / distances[b - 1];
            if (ratio < best) {
                best = ratio;
                B = b;
            }
        }
        if (B < 0) return;
        if (categories[B - 1] == categories[B + 1]) {
            DeleteChange(sector, B);
            DeleteChange(sector, B - 1);
            continue;
        }
        const double lnInner = std::log(double(distances[B - 1]));
        const double lnOuter = std::log(double(distances[B]));
        distances[B - 1] =
            float(std::exp(lnInner + (lnOuter - lnInner) * (categories[B] - categories[B + 1]) /
                                         double(categories[B - 1] - categories[B + 1])));
        DeleteChange(sector, B);
        if (B > 1 && distances[B - 1] < distances[B - 2]) DeleteChange(sector, B - 1);
    }
}

void RoughnessAnalysis::ReduceChanges(int sector) {
    float threshold = 0.2f;
    do {
        DiscardChanges(sector, threshold);
        threshold += 0.05f;
        pump();
    } while (ChangeCount[sector] >= MaxChanges);
}
