/*
 * Ties the general catalogue loading of CatalogueFile to the section catalogue: both ways of
 * loading, from a path or from bytes, end in the one load, which adds the names for this
 * catalogue.
 */
#include "platform/catalogue/Sections.h"

std::vector<CatalogueSideKind>& Sections::kinds() {
    // Built on the first call, so a side registered during static initialisation finds the list
    // ready whatever the order of the source files.
    static std::vector<CatalogueSideKind> registered;
    return registered;
}

int Sections::addSide(CatalogueSideKind kind) {
    return CatalogueFile::addSide(kinds(), std::move(kind));
}

Sections::Sections() : CatalogueFile(kinds()) {}

Sections::Sections(const QString& path) : CatalogueFile(kinds()) {
    load(nullptr, path);
}

std::unique_ptr<Sections> Sections::fromXml(const QByteArray& xml, const QString& source) {
    auto sections = std::make_unique<Sections>();
    sections->load(&xml, source);
    return sections;
}

void Sections::load(const QByteArray* bytes, const QString& source) {
    CatalogueFile::load(bytes, source, QStringLiteral("section catalogue"), QStringLiteral("Sections"));
}
