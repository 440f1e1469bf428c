#include "tools/mapdata/TerrainDescription.h"

#include <cmath>
#include <QRegularExpression>

std::optional<TerrainDescription> TerrainDescription::parse(const QString& text, QString* error) {
    TerrainDescription d;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int k = 0; k < lines.size(); ++k) {
        QString line;
        const int first = k;
        // A line ending with a comma goes on on the next.
        for (;; ++k) {
            QString part = lines[k];
            if (const int hash = part.indexOf(QLatin1Char('#')); hash >= 0) part.truncate(hash);
            line += QLatin1Char(' ') + part.trimmed();
            if (!line.endsWith(QLatin1Char(',')) || k + 1 >= lines.size()) break;
        }
        line = line.trimmed();
        if (line.isEmpty()) continue;
        const QString keyword = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1).trimmed();
        const QStringList words =
            rest.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        QList<double> numbers;
        bool numeric = true;
        for (const QString& word : words) {
            bool ok = false;
            const double value = word.toDouble(&ok);
            numeric = numeric && ok && std::isfinite(value);
            numbers << value;
        }
        const auto fail = [&](const QString& what) {
            if (error) *error = QStringLiteral("line %1: %2").arg(first + 1).arg(what);
            return std::nullopt;
        };
        const auto isCategory = [](double v) { return v == std::floor(v) && v >= 0 && v <= 5; };
        if (keyword == QLatin1String("source")) {
            d.source = rest;
        } else if (!numeric) {
            return fail(QStringLiteral("\"%1\" wants numbers").arg(keyword));
        } else if (keyword == QLatin1String("synthetic") && numbers.size() == 1) {
            d.synthetic = numbers[0] != 0;
        } else if (keyword == QLatin1String("inland") && numbers.size() == 1 && isCategory(numbers[0]) &&
                   numbers[0] > 0) {
            d.inland = int(numbers[0]);
        } else if (keyword == QLatin1String("land-altitude") && numbers.size() == 1) {
            d.landAltitude = numbers[0];
        } else if (keyword == QLatin1String("coast") && numbers.size() >= 6 && numbers.size() % 2 == 0) {
            QPolygonF polygon;
            for (int i = 0; i < numbers.size(); i += 2)
                polygon << QPointF(numbers[i], numbers[i + 1]);
            d.coasts << polygon;
        } else if (keyword == QLatin1String("town") && numbers.size() == 4 && isCategory(numbers[0]) &&
                   numbers[0] > 0 && numbers[3] > 0) {
            d.towns.append({int(numbers[0]), numbers[1], numbers[2], numbers[3]});
        } else if (keyword == QLatin1String("hill") && numbers.size() == 4 && numbers[3] > 0) {
            d.hills.append({numbers[0], numbers[1], numbers[2], numbers[3]});
        } else {
            return fail(QStringLiteral("\"%1\" is not understood").arg(line));
        }
    }
    if (d.coasts.isEmpty()) {
        if (error) *error = QStringLiteral("the description has no coast");
        return std::nullopt;
    }
    return d;
}

bool TerrainDescription::onLand(double e, double n) const {
    for (const QPolygonF& coast : coasts)
        if (coast.containsPoint(QPointF(e, n), Qt::OddEvenFill)) return true;
    return false;
}

int TerrainDescription::category(int eastKm, int northKm) const {
    const double e = eastKm + 0.5, n = northKm + 0.5;
    if (!onLand(e, n)) return 0;
    int c = inland;
    for (const Disc& town : towns)
        if (std::hypot(e - town.e, n - town.n) <= town.radius) c = town.category;
    return c;
}

double TerrainDescription::altitude(int eastKm, int northKm) const {
    const double e = eastKm + 0.5, n = northKm + 0.5;
    if (!onLand(e, n)) return 0.0;
    double a = landAltitude;
    for (const Hill& hill : hills) {
        const double d2 = (e - hill.e) * (e - hill.e) + (n - hill.n) * (n - hill.n);
        a += hill.height * std::exp(-d2 / (2 * hill.spread * hill.spread));
    }
    return a;
}

QRect TerrainDescription::extent() const {
    QRectF box;
    for (const QPolygonF& coast : coasts)
        box = box.united(coast.boundingRect());
    return box.toAlignedRect().adjusted(-1, -1, 1, 1);
}
