#include "tools/mapdata/RasterTerrain.h"

#include <cmath>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

constexpr int MaxCells = 4000 * 4000;

std::optional<RasterTerrain::Raster> fail(QString* error, const QString& what) {
    if (error) *error = what;
    return std::nullopt;
}

} // namespace

double RasterTerrain::Raster::at(int eastKm, int northKm) const {
    const int c = eastKm - origin.x(), r = northKm - origin.y();
    if (c < 0 || r < 0 || c >= columns || r >= rows) return NAN;
    return values[qsizetype(r) * columns + c];
}

std::optional<RasterTerrain::Raster> RasterTerrain::readRaster(const QString& path, QPoint origin,
                                                               QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(error, QStringLiteral("cannot read %1").arg(path));
    return parseRaster(file.readAll(), origin, error);
}

std::optional<RasterTerrain::Raster> RasterTerrain::parseRaster(const QByteArray& bytes, QPoint origin,
                                                                QString* error) {
    // Comments ("#" to the end of a line, PGM only) go first; then the words.
    QString text = QString::fromLatin1(bytes);
    text.remove(QRegularExpression(QStringLiteral("#[^\n]*")));
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    Raster raster;
    qsizetype at = 0;
    double noData = NAN;
    const auto number = [&](double* value) {
        if (at >= words.size()) return false;
        bool ok = false;
        *value = words[at++].toDouble(&ok);
        return ok && std::isfinite(*value);
    };
    if (words.value(0) == QLatin1String("P2")) {
        double w, h, maxValue;
        at = 1;
        if (!number(&w) || !number(&h) || !number(&maxValue) || w < 1 || h < 1)
            return fail(error, QStringLiteral("the PGM header is damaged"));
        raster.columns = int(w);
        raster.rows = int(h);
        raster.origin = origin;
    } else {
        QHash<QString, double> header;
        while (at + 1 < words.size() && words[at].front().isLetter()) {
            const QString key = words[at++].toLower();
            double value;
            if (!number(&value))
                return fail(error, QStringLiteral("the grid header's %1 is not a number").arg(key));
            header.insert(key, value);
        }
        const double size = header.value(QStringLiteral("cellsize"), 0);
        if (size != 1000)
            return fail(error, QStringLiteral("the grid's cells must be 1000 m, not %1").arg(size));
        const bool centres = header.contains(QStringLiteral("xllcenter"));
        const double x = centres ? header.value(QStringLiteral("xllcenter")) - 500
                                 : header.value(QStringLiteral("xllcorner"), NAN);
        const double y = centres ? header.value(QStringLiteral("yllcenter")) - 500
                                 : header.value(QStringLiteral("yllcorner"), NAN);
        if (!std::isfinite(x) || !std::isfinite(y) || std::fmod(x, 1000) != 0 || std::fmod(y, 1000) != 0)
            return fail(error, QStringLiteral("the grid's corner must lie on whole km"));
        raster.columns = int(header.value(QStringLiteral("ncols"), 0));
        raster.rows = int(header.value(QStringLiteral("nrows"), 0));
        raster.origin = QPoint(int(x / 1000), int(y / 1000));
        noData = header.value(QStringLiteral("nodata_value"), NAN);
    }
    if (raster.columns < 1 || raster.rows < 1 || qint64(raster.columns) * raster.rows > MaxCells)
        return fail(error, QStringLiteral("the raster's size is out of range"));
    raster.values.resize(qsizetype(raster.columns) * raster.rows);
    for (int r = raster.rows - 1; r >= 0; --r)
        for (int c = 0; c < raster.columns; ++c) {
            double value;
            if (!number(&value))
                return fail(error,
                            QStringLiteral("the raster has too few values, or one that is not a number"));
            raster.values[qsizetype(r) * raster.columns + c] = value == noData ? NAN : value;
        }
    return raster;
}

int RasterTerrain::category(int eastKm, int northKm) const {
    const double v = m_categories.at(eastKm, northKm);
    if (std::isnan(v) || v < 0 || v > 5) return 0;
    return int(v);
}

double RasterTerrain::altitude(int eastKm, int northKm) const {
    if (!m_altitudes) return 0.0;
    const double v = m_altitudes->at(eastKm, northKm);
    return std::isnan(v) ? 0.0 : v;
}

QRect RasterTerrain::extent() const {
    return QRect(m_categories.origin, QSize(m_categories.columns, m_categories.rows));
}
