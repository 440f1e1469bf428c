#pragma once
// The hole-type catalogue, loaded from "HoleTypes.XML". Each family of bars
// has its own side of the file and of this object: SelvacHoleTypes,
// TorvaneHoleTypes and EavesBeamHoleTypes. A file without the Torvane or the
// eaves-beam side has no types of that family.
#include "platform/catalogue/CatalogueFile.h"
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"

#include <memory>
#include <QByteArray>
#include <QString>

class HoleTypes : public CatalogueFile {
public:
    static constexpr const char* kFileName = "HoleTypes.XML";

    HoleTypes() = default;
    // Loads the file; a missing or damaged file is a CatalogueError that says so.
    explicit HoleTypes(const QString& path);

    static std::unique_ptr<HoleTypes> fromXml(const QByteArray& xml, const QString& source);

    const SelvacHoleTypeList& SelvacHoleTypes() const { return m_selvac; }
    const TorvaneHoleTypeList& TorvaneHoleTypes() const { return m_torvane; }
    const EavesBeamHoleTypeList& EavesBeamHoleTypes() const { return m_eavesBeam; }

private:
    void load(const QByteArray* bytes, const QString& source);

    SelvacHoleTypeList m_selvac;
    TorvaneHoleTypeList m_torvane;
    EavesBeamHoleTypeList m_eavesBeam;
};
