#include "tools/mapdata/MapDataBuilder.h"

#include "wind/maplib/MapSquares.h"
#include "wind/maplib/ZORorIdi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QDir>
#include <QSaveFile>

using namespace maplib;

namespace {

int categoryAt(const TerrainModel& terrain, int e, int n) {
    const QRect box = terrain.extent();
    if (!box.isEmpty() && !box.contains(e, n)) return 0;
    return std::clamp(terrain.category(e, n), 0, MaxCategory);
}

char tenKmCell(const TerrainModel& terrain, int e10, int n10) {
    const QRect box = terrain.extent();
    if (!box.isEmpty() && !box.intersects(QRect(e10, n10, 10, 10))) return CategoryBase;
    std::array<int, MaxCategory + 1> counts{};
    for (int n = n10; n < n10 + 10; ++n)
        for (int e = e10; e < e10 + 10; ++e)
            ++counts[categoryAt(terrain, e, n)];
    return char(CategoryBase + (std::max_element(counts.begin(), counts.end()) - counts.begin()));
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

} // namespace

int MapDataBuilder::band(double altitude) {
    if (!std::isfinite(altitude)) return 0;
    return int(std::clamp(std::lround(altitude / 10.0), 0L, long(MaxBand)));
}

MapDataFiles MapDataBuilder::build(const TerrainModel& terrain, const MapDataManifest& manifest) {
    MapDataFiles files;
    files.manifest = manifest;
    // Record 0 is never read; it holds sea like any square without land.
    files.categories = QByteArray((SquareCount + 1) * RecordBytes, CategoryBase);
    files.topography = QByteArray((SquareCount + 1) * RecordBytes, TopographyBase);
    for (int square = 0; square < SquareCount; ++square) {
        const int e0 = SquareIndex[square].e * 100, n0 = SquareIndex[square].n * 100;
        const qsizetype record = (square + 1) * RecordBytes;
        for (int j = 0; j < GridSize; ++j)
            for (int i = 0; i < GridSize; ++i) {
                const int c = categoryAt(terrain, e0 + i, n0 + j);
                files.categories[record + j * GridSize + i] = char(CategoryBase + c);
                const int b = c == 0 ? 0 : band(terrain.altitude(e0 + i, n0 + j));
                files.topography[record + j * GridSize + i] = char(TopographyBase + b);
            }
    }
    files.tenKm = "ORLESK-MAP 1 " + manifest.source.toLatin1() + "\r\n";
    for (int row = Grid10Rows - 1; row >= 0; --row) {
        QByteArray line(Grid10Columns, CategoryBase);
        for (int c = 0; c < Grid10Columns; ++c)
            line[c] = tenKmCell(terrain, (c - Grid10ColumnOffset) * 10, (row - Grid10RowOffset) * 10);
        files.tenKm += line + "\r\n";
    }
    return files;
}

bool MapDataFiles::write(const QString& folder, QString* error) const {
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    const QDir dir(folder);
    if (!writeFile(dir.filePath(mapFileName(CategoryMap)), categories, error) ||
        !writeFile(dir.filePath(mapFileName(TopographyMap)), topography, error) ||
        !writeFile(dir.filePath(QStringLiteral("UK10CAT.QWL")), tenKm, error))
        return false;
    if (!manifest.write(folder)) {
        if (error) *error = QStringLiteral("cannot write %1").arg(dir.filePath(MapDataManifest::FileName));
        return false;
    }
    return true;
}
