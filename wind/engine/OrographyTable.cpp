#include "wind/engine/OrographyTable.h"

#include "platform/files/WholeRead.h"
#include "platform/vb/Win1252.h"

#include <algorithm>
#include <cmath>
#include <QFile>
#include <QFileInfo>

namespace {
bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}
} // namespace

std::optional<OrographyTable> OrographyTable::load(const QString& path, QString* error) {
    QFile file(path);
    // Only a regular file: opening a pipe or a device would wait for a writer that may never come.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("cannot read the orography file %1").arg(path));
        return std::nullopt;
    }
    if (file.size() > MaxFileSize) {
        fail(error, QStringLiteral("the orography file %1 is too large").arg(path));
        return std::nullopt;
    }
    QString reason;
    const std::optional<QByteArray> bytes = files::readToEnd(file, &reason, MaxFileSize + 1);
    if (!bytes) {
        fail(error, QStringLiteral("cannot read the orography file %1 (%2)").arg(path, reason));
        return std::nullopt;
    }
    return parse(*bytes, error);
}

std::optional<OrographyTable> OrographyTable::parse(const QByteArray& bytes, QString* error) {
    if (bytes.size() > MaxFileSize) {
        fail(error, QStringLiteral("the orography file is too large"));
        return std::nullopt;
    }
    OrographyTable table;
    // Edited in a desktop editor, the file may be UTF-8 with a byte order mark,
    // which would otherwise stick to the first bearing.
    const QStringList lines = vb::splitLines(vb::fromEditedText(vb::withoutEndPadding(bytes)));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0) line.truncate(hash);
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        bool okBearing = false, okHeight = false, okCo = false;
        const double bearing = words.size() == 3 ? words[0].toDouble(&okBearing) : 0.0;
        const double height = words.size() == 3 ? words[1].toDouble(&okHeight) : 0.0;
        const double co = words.size() == 3 ? words[2].toDouble(&okCo) : 0.0;
        const bool bearingListed =
            okBearing && bearing >= 0.0 && bearing <= 330.0 && std::fmod(bearing, 30.0) == 0.0;
        if (!bearingListed || !okHeight || !okCo || !std::isfinite(height) || !std::isfinite(co) ||
            co < 1.0 || co > 10.0 || height < 0.0) {
            fail(error,
                 QStringLiteral("line %1 of the orography file is not \"bearing height co\"").arg(i + 1));
            return std::nullopt;
        }
        table.m_points[int(bearing / 30.0)].append({height, co});
    }
    for (int d = 0; d < 12; ++d) {
        if (table.m_points[d].isEmpty()) {
            fail(error, QStringLiteral("the orography file gives no factor for bearing %1").arg(d * 30));
            return std::nullopt;
        }
        std::stable_sort(table.m_points[d].begin(), table.m_points[d].end(),
                         [](const Point& a, const Point& b) { return a.height < b.height; });
    }
    return table;
}

double OrographyTable::factor(int d, double z) const {
    const QList<Point>& points = m_points[((d % 12) + 12) % 12];
    if (points.isEmpty()) return 1.0;
    if (!(z > points.front().height)) return points.front().co;
    if (!(z < points.back().height)) return points.back().co;
    const auto above = std::upper_bound(points.begin(), points.end(), z,
                                        [](double h, const Point& p) { return h < p.height; });
    const Point& hi = *above;
    const Point& lo = *(above - 1);
    if (hi.height == lo.height) return hi.co;
    return lo.co + (hi.co - lo.co) * (z - lo.height) / (hi.height - lo.height);
}
