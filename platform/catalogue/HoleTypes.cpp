/*
 * Reads the hole-type catalogue from a file or from bytes in memory, both ways ending in one load
 * that CatalogueFile carries out over the registered family sides.
 */
#include "platform/catalogue/HoleTypes.h"

// Made on the first call, so registering works during static initialisation too.
std::vector<CatalogueSideKind>& HoleTypes::kinds() {
    static std::vector<CatalogueSideKind> registered;
    return registered;
}

int HoleTypes::addSide(CatalogueSideKind kind) {
    return CatalogueFile::addSide(kinds(), std::move(kind));
}

HoleTypes::HoleTypes() : CatalogueFile(kinds()) {}

HoleTypes::HoleTypes(const QString& path) : CatalogueFile(kinds()) {
    load(nullptr, path);
}

std::unique_ptr<HoleTypes> HoleTypes::fromXml(const QByteArray& xml, const QString& source) {
    auto holeTypes = std::make_unique<HoleTypes>();
    holeTypes->load(&xml, source);
    return holeTypes;
}

void HoleTypes::load(const QByteArray* bytes, const QString& source) {
    CatalogueFile::load(bytes, source, QStringLiteral("hole-type catalogue"), QStringLiteral("HoleTypes"));
}
