#include "platform/catalogue/Sections.h"

#include "platform/catalogue/CatalogueXml.h"

Sections::Sections(const QString& path) {
    load(nullptr, path);
}

std::unique_ptr<Sections> Sections::fromXml(const QByteArray& xml, const QString& source) {
    auto sections = std::make_unique<Sections>();
    sections->load(&xml, source);
    return sections;
}

void Sections::load(const QByteArray* bytes, const QString& source) {
    CatalogueFile::load(
        bytes, source, QStringLiteral("section catalogue"), QStringLiteral("Sections"),
        [this](const CatalogueXmlElement& root) {
            const CatalogueXmlElement* selvac = root.firstChild(QStringLiteral("SelvacSections"));
            if (!selvac) root.fail("it has no SelvacSections");
            m_selvac.load(*selvac, m_bar);
            if (const CatalogueXmlElement* torvane = root.firstChild(QStringLiteral("TorvaneSections")))
                m_torvane.load(*torvane);
        });
}
