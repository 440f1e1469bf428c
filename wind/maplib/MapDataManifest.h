#pragma once
// "MapData.ini" beside the map data files: where the data came from and whether they
// are made up.
//
//   [MapData]
//   Format=1
//   Source=<free text>
//   Synthetic=1|0
#include <QString>

struct MapDataManifest {
    // What every result made from synthetic map data says.
    static const QString SyntheticNote;
    static const QString FileName;

    QString source;
    bool synthetic = false;

    // The manifest of the data in folder; none found reads as real data of unknown source.
    static MapDataManifest read(const QString& folder);
    bool write(const QString& folder) const;
};
