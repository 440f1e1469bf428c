// Writes the map library's data files ("GBBCAT.QWL", "GBBTOP.QWL", "UK10CAT.QWL") and
// their manifest "MapData.ini" into a folder:
//
//   make_mapdata DESCRIPTION FOLDER
//       from a readable description of coasts, towns and hills (see TerrainDescription.h)
//   make_mapdata --categories FILE [--altitudes FILE] [--origin E,N] [--source TEXT]
//                [--synthetic] FOLDER
//       from rasters on the 1 km grid (plain PGM or ESRI ASCII grid, see RasterTerrain.h);
//       --origin gives a PGM's south-west corner in km
#include "tools/mapdata/MapDataBuilder.h"
#include "tools/mapdata/RasterTerrain.h"
#include "tools/mapdata/TerrainDescription.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {
int usage() {
    QTextStream(stderr) << "usage: make_mapdata DESCRIPTION FOLDER\n"
                           "       make_mapdata --categories FILE [--altitudes FILE] [--origin E,N] "
                           "[--source TEXT] [--synthetic] FOLDER\n";
    return 2;
}

int failed(const QString& what) {
    QTextStream(stderr) << "make_mapdata: " << what << "\n";
    return 1;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString error;
    if (args.size() == 2 && !args[0].startsWith(QLatin1String("--"))) {
        QFile file(args[0]);
        if (!file.open(QIODevice::ReadOnly)) return failed(QStringLiteral("cannot read ") + args[0]);
        const auto description = TerrainDescription::parse(QString::fromUtf8(file.readAll()), &error);
        if (!description) return failed(args[0] + QStringLiteral(": ") + error);
        const MapDataFiles files =
            MapDataBuilder::build(*description, {description->source, description->synthetic});
        if (!files.write(args[1], &error)) return failed(error);
        return 0;
    }

    QString categories, altitudes, folder;
    QPoint origin;
    MapDataManifest manifest;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--categories") && hasValue)
            categories = args[++i];
        else if (a == QLatin1String("--altitudes") && hasValue)
            altitudes = args[++i];
        else if (a == QLatin1String("--source") && hasValue)
            manifest.source = args[++i];
        else if (a == QLatin1String("--synthetic"))
            manifest.synthetic = true;
        else if (a == QLatin1String("--origin") && hasValue) {
            const QStringList parts = args[++i].split(QLatin1Char(','));
            bool okE = false, okN = false;
            if (parts.size() == 2) origin = QPoint(parts[0].toInt(&okE), parts[1].toInt(&okN));
            if (!okE || !okN) return usage();
        } else if (!a.startsWith(QLatin1String("--")) && folder.isEmpty())
            folder = a;
        else
            return usage();
    }
    if (categories.isEmpty() || folder.isEmpty()) return usage();
    auto categoryRaster = RasterTerrain::readRaster(categories, origin, &error);
    if (!categoryRaster) return failed(categories + QStringLiteral(": ") + error);
    std::optional<RasterTerrain::Raster> altitudeRaster;
    if (!altitudes.isEmpty()) {
        altitudeRaster = RasterTerrain::readRaster(altitudes, origin, &error);
        if (!altitudeRaster) return failed(altitudes + QStringLiteral(": ") + error);
    }
    const RasterTerrain terrain(std::move(*categoryRaster), std::move(altitudeRaster));
    if (!MapDataBuilder::build(terrain, manifest).write(folder, &error)) return failed(error);
    return 0;
}
