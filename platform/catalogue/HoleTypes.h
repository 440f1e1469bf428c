#pragma once
// The hole-type catalogue, loaded from "HoleTypes.XML". Each family of bars
// has its own side of the file and of this object: SelvacHoleTypes,
// TorvaneHoleTypes and EavesBeamHoleTypes. A file without the Torvane or the
// eaves-beam side has no types of that family.
#include "platform/catalogue/EavesBeamHoleTypeList.h"
#include "platform/catalogue/SelvacHoleTypeList.h"
#include "platform/catalogue/TorvaneHoleTypeList.h"

#include <memory>
#include <QByteArray>
#include <QString>

class SelvacBarInterface;
class SelvacBarSlot;

class HoleTypes {
public:
    static constexpr const char* kFileName = "HoleTypes.XML";

    HoleTypes();
    // Loads the file; a missing or damaged file is a CatalogueError that says so.
    explicit HoleTypes(const QString& path);
    ~HoleTypes();
    HoleTypes(HoleTypes&&) noexcept;
    HoleTypes& operator=(HoleTypes&&) noexcept;

    static std::unique_ptr<HoleTypes> fromXml(const QByteArray& xml, const QString& source);

    const SelvacHoleTypeList& SelvacHoleTypes() const { return m_selvac; }
    const TorvaneHoleTypeList& TorvaneHoleTypes() const { return m_torvane; }
    const EavesBeamHoleTypeList& EavesBeamHoleTypes() const { return m_eavesBeam; }

    // The bar being judged; nullptr forgets it.
    void SelvacBar(const SelvacBarInterface* bar);
    const SelvacBarInterface* SelvacBar() const;

    const QString& source() const { return m_source; }

private:
    void load(const QByteArray* bytes, const QString& source);

    std::shared_ptr<SelvacBarSlot> m_bar;
    SelvacHoleTypeList m_selvac;
    TorvaneHoleTypeList m_torvane;
    EavesBeamHoleTypeList m_eavesBeam;
    QString m_source;
};
