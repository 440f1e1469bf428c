#include "platform/catalogue/CatalogueFile.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueXml.h"
#include "detailing/selvac/SelvacBarSlot.h"

CatalogueFile::CatalogueFile() : m_bar(std::make_shared<SelvacBarSlot>()) {}
CatalogueFile::~CatalogueFile() = default;
CatalogueFile::CatalogueFile(CatalogueFile&&) noexcept = default;
CatalogueFile& CatalogueFile::operator=(CatalogueFile&&) noexcept = default;

void CatalogueFile::load(const QByteArray* bytes, const QString& source, const QString& kind,
                         const QString& root, const std::function<void(const CatalogueXmlElement&)>& read) {
    const CatalogueXmlElement element = bytes ? CatalogueXml::readBytes(*bytes, source, kind, root)
                                              : CatalogueXml::readFile(source, kind, root);
    try {
        read(element);
    } catch (const CatalogueXmlFault& fault) {
        throw CatalogueError(CatalogueXml::damaged(kind, source, fault));
    }
    m_source = source;
}

void CatalogueFile::SelvacBar(const SelvacBarInterface* bar) {
    m_bar->set(bar);
}

const SelvacBarInterface* CatalogueFile::SelvacBar() const {
    return m_bar->get();
}
