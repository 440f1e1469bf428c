#include "platform/catalogue/CatalogueFile.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueXml.h"

#include <algorithm>
#include <numeric>

CatalogueSide::~CatalogueSide() = default;

CatalogueFile::CatalogueFile(const std::vector<CatalogueSideKind>& kinds) : m_kinds(&kinds) {
    m_sides.reserve(kinds.size());
    for (const CatalogueSideKind& k : kinds)
        m_sides.push_back(k.make());
}
CatalogueFile::~CatalogueFile() = default;
CatalogueFile::CatalogueFile(CatalogueFile&&) noexcept = default;
CatalogueFile& CatalogueFile::operator=(CatalogueFile&&) noexcept = default;

int CatalogueFile::addSide(std::vector<CatalogueSideKind>& kinds, CatalogueSideKind kind) {
    kinds.push_back(std::move(kind));
    return int(kinds.size()) - 1;
}

const CatalogueSide& CatalogueFile::side(int handle) const {
    if (handle < 0 || size_t(handle) >= m_sides.size())
        throw CatalogueError(
            QStringLiteral("The catalogue \"%1\" has no side %2.").arg(m_source).arg(handle));
    return *m_sides[size_t(handle)];
}

CatalogueSide& CatalogueFile::side(int handle) {
    return const_cast<CatalogueSide&>(std::as_const(*this).side(handle));
}

void CatalogueFile::load(const QByteArray* bytes, const QString& source, const QString& kind,
                         const QString& root) {
    const CatalogueXmlElement element = bytes ? CatalogueXml::readBytes(*bytes, source, kind, root)
                                              : CatalogueXml::readFile(source, kind, root);
    // In their order; sides of one order as they were registered.
    std::vector<size_t> order(m_sides.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return (*m_kinds)[a].order < (*m_kinds)[b].order; });
    try {
        for (const size_t i : order) {
            const CatalogueSideKind& k = (*m_kinds)[i];
            const CatalogueXmlElement* child = element.firstChild(k.element);
            if (!child) {
                if (k.required) element.fail("it has no " + k.element);
                continue;
            }
            m_sides[i]->load(*child);
        }
    } catch (const CatalogueXmlFault& fault) {
        throw CatalogueError(CatalogueXml::damaged(kind, source, fault));
    }
    m_source = source;
}
