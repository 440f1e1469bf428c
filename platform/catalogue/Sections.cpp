#include "platform/catalogue/Sections.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/SelvacBarSlot.h"

namespace {
const QString kKind = QStringLiteral("section catalogue");
const QString kRoot = QStringLiteral("Sections");
} // namespace

Sections::Sections() : m_bar(std::make_shared<SelvacBarSlot>()) {}

Sections::Sections(const QString& path) : Sections() {
    load(nullptr, path);
}

Sections::~Sections() = default;
Sections::Sections(Sections&&) noexcept = default;
Sections& Sections::operator=(Sections&&) noexcept = default;

std::unique_ptr<Sections> Sections::fromXml(const QByteArray& xml, const QString& source) {
    auto sections = std::make_unique<Sections>();
    sections->load(&xml, source);
    return sections;
}

void Sections::load(const QByteArray* bytes, const QString& source) {
    const CatalogueXmlElement root = bytes ? CatalogueXml::readBytes(*bytes, source, kKind, kRoot)
                                           : CatalogueXml::readFile(source, kKind, kRoot);
    try {
        const CatalogueXmlElement* selvac = root.firstChild(QStringLiteral("SelvacSections"));
        if (!selvac) root.fail("it has no SelvacSections");
        m_selvac.load(*selvac, m_bar);
        if (const CatalogueXmlElement* torvane = root.firstChild(QStringLiteral("TorvaneSections")))
            m_torvane.load(*torvane);
    } catch (const CatalogueXmlFault& fault) {
        throw CatalogueError(CatalogueXml::damaged(kKind, source, fault));
    }
    m_source = source;
}

void Sections::SelvacBar(const SelvacBarInterface* bar) {
    m_bar->set(bar);
}
const SelvacBarInterface* Sections::SelvacBar() const {
    return m_bar->get();
}
