#include "platform/catalogue/HoleTypes.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/SelvacBarSlot.h"

namespace {
const QString kKind = QStringLiteral("hole-type catalogue");
const QString kRoot = QStringLiteral("HoleTypes");
} // namespace

HoleTypes::HoleTypes() : m_bar(std::make_shared<SelvacBarSlot>()) {}

HoleTypes::HoleTypes(const QString& path) : HoleTypes() {
    load(nullptr, path);
}

HoleTypes::~HoleTypes() = default;
HoleTypes::HoleTypes(HoleTypes&&) noexcept = default;
HoleTypes& HoleTypes::operator=(HoleTypes&&) noexcept = default;

std::unique_ptr<HoleTypes> HoleTypes::fromXml(const QByteArray& xml, const QString& source) {
    auto holeTypes = std::make_unique<HoleTypes>();
    holeTypes->load(&xml, source);
    return holeTypes;
}

void HoleTypes::load(const QByteArray* bytes, const QString& source) {
    const CatalogueXmlElement root = bytes ? CatalogueXml::readBytes(*bytes, source, kKind, kRoot)
                                           : CatalogueXml::readFile(source, kKind, kRoot);
    try {
        const CatalogueXmlElement* selvac = root.firstChild(QStringLiteral("SelvacHoleTypes"));
        if (!selvac) root.fail("it has no SelvacHoleTypes");
        m_selvac.load(*selvac);
        if (const CatalogueXmlElement* torvane = root.firstChild(QStringLiteral("TorvaneHoleTypes")))
            m_torvane.load(*torvane);
        if (const CatalogueXmlElement* eaves = root.firstChild(QStringLiteral("EavesBeamHoleTypes")))
            m_eavesBeam.load(*eaves);
    } catch (const CatalogueXmlFault& fault) {
        throw CatalogueError(CatalogueXml::damaged(kKind, source, fault));
    }
    m_source = source;
}

void HoleTypes::SelvacBar(const SelvacBarInterface* bar) {
    m_bar->set(bar);
}
const SelvacBarInterface* HoleTypes::SelvacBar() const {
    return m_bar->get();
}
