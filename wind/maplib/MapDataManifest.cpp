#include "wind/maplib/MapDataManifest.h"

#include "platform/ini/IniFile.h"

#include <QDir>

const QString MapDataManifest::SyntheticNote = QStringLiteral("synthetic map data - not for design");
const QString MapDataManifest::FileName = QStringLiteral("MapData.ini");

namespace {
const QString Section = QStringLiteral("MapData");
}

MapDataManifest MapDataManifest::read(const QString& folder) {
    const IniFile ini = IniFile::load(QDir(folder).filePath(FileName));
    MapDataManifest manifest;
    manifest.source = ini.value(Section, QStringLiteral("Source"));
    manifest.synthetic = ini.value(Section, QStringLiteral("Synthetic"), QStringLiteral("0")).toInt() != 0;
    return manifest;
}

bool MapDataManifest::write(const QString& folder) const {
    IniFile ini;
    ini.setValue(Section, QStringLiteral("Format"), QStringLiteral("1"));
    ini.setValue(Section, QStringLiteral("Source"), source);
    ini.setValue(Section, QStringLiteral("Synthetic"), synthetic ? QStringLiteral("1") : QStringLiteral("0"));
    return ini.save(QDir(folder).filePath(FileName));
}
