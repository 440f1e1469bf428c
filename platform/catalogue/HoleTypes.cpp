#include "platform/catalogue/HoleTypes.h"

#include "platform/catalogue/CatalogueXml.h"

HoleTypes::HoleTypes(const QString& path) {
    load(nullptr, path);
}

std::unique_ptr<HoleTypes> HoleTypes::fromXml(const QByteArray& xml, const QString& source) {
    auto holeTypes = std::make_unique<HoleTypes>();
    holeTypes->load(&xml, source);
    return holeTypes;
}

void HoleTypes::load(const QByteArray* bytes, const QString& source) {
    CatalogueFile::load(
        bytes, source, QStringLiteral("hole-type catalogue"), QStringLiteral("HoleTypes"),
        [this](const CatalogueXmlElement& root) {
            const CatalogueXmlElement* selvac = root.firstChild(QStringLiteral("SelvacHoleTypes"));
            if (!selvac) root.fail("it has no SelvacHoleTypes");
            m_selvac.load(*selvac);
            if (const CatalogueXmlElement* torvane = root.firstChild(QStringLiteral("TorvaneHoleTypes")))
                m_torvane.load(*torvane);
            if (const CatalogueXmlElement* eaves = root.firstChild(QStringLiteral("EavesBeamHoleTypes")))
                m_eavesBeam.load(*eaves);
        });
}
