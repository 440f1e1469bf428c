#pragma once
// Terrain from a readable description, one statement a line, "#" to the end of a line
// a comment, distances in km east and north of the grid's false origin:
//
//   source <text>                       where the data come from (the manifest's Source)
//   synthetic 1|0                       whether the terrain is made up (default 1)
//   inland <category>                   the category of land no area covers (default 2)
//   land-altitude <m>                   the altitude of land away from hills (default 10)
//   coast <e> <n>, <e> <n>, ...         a polygon of land (three corners or more)
//   town <category> <e> <n> <radius>    a disc of that category on land; later lines
//                                       paint over earlier ones
//   hill <e> <n> <height m> <spread km> a bump of land altitude, Gaussian
//
// A line ending with a comma goes on on the next. A cell takes what lies at its centre.
#include "tools/mapdata/TerrainModel.h"

#include <optional>
#include <QList>
#include <QPolygonF>
#include <QString>

class TerrainDescription : public TerrainModel {
public:
    struct Disc {
        int category;
        double e, n, radius;
    };
    struct Hill {
        double e, n, height, spread;
    };

    // Nothing, with the line and what is wrong in error, for a description that cannot be read.
    static std::optional<TerrainDescription> parse(const QString& text, QString* error = nullptr);

    int category(int eastKm, int northKm) const override;
    double altitude(int eastKm, int northKm) const override;
    QRect extent() const override;

    QString source;
    bool synthetic = true;
    int inland = 2;
    double landAltitude = 10.0;
    QList<QPolygonF> coasts;
    QList<Disc> towns;
    QList<Hill> hills;

private:
    bool onLand(double e, double n) const;
};
