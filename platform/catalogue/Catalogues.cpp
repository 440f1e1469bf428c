#include "platform/catalogue/Catalogues.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"

#include <algorithm>
#include <QDir>
#include <vector>

namespace {
// One family's catalogue and why it failed to load, so that every later use says the same.
struct HeldCatalogue {
    std::shared_ptr<void> catalogue;
    QString error;
};

struct Held {
    std::shared_ptr<Sections> sections;
    std::shared_ptr<HoleTypes> holeTypes;
    QString sectionsError, holeTypesError;
    std::vector<HeldCatalogue> family; // by handle
};

QString orNotLoaded(const QString& error, const QString& notLoaded) {
    return error.isEmpty() ? notLoaded : error;
}

// Loads one catalogue in place of the one held; a failure is kept as its reason.
template <class Load> void loadInto(QString& error, Load&& load) {
    error.clear();
    try {
        load();
    } catch (const CatalogueError& e) {
        error = e.message();
        throw;
    }
}
Held& store() {
    static Held h;
    return h;
}
// Registered before main, and never cleared.
std::vector<Catalogues::Kind>& kinds() {
    static std::vector<Catalogues::Kind> registered;
    return registered;
}
HeldCatalogue& familyHeld(int handle) {
    if (handle < 0 || size_t(handle) >= kinds().size())
        throw CatalogueError(QStringLiteral("No catalogue is registered as %1.").arg(handle));
    std::vector<HeldCatalogue>& family = store().family;
    if (family.size() < kinds().size()) family.resize(kinds().size());
    return family[size_t(handle)];
}
} // namespace

Sections& Catalogues::sections() {
    if (!store().sections)
        throw CatalogueError(
            orNotLoaded(store().sectionsError, QStringLiteral("The section catalogue is not loaded.")));
    return *store().sections;
}

HoleTypes& Catalogues::holeTypes() {
    if (!store().holeTypes)
        throw CatalogueError(
            orNotLoaded(store().holeTypesError, QStringLiteral("The hole-type catalogue is not loaded.")));
    return *store().holeTypes;
}

bool Catalogues::hasSections() {
    return bool(store().sections);
}
bool Catalogues::hasHoleTypes() {
    return bool(store().holeTypes);
}

void Catalogues::setSections(std::shared_ptr<Sections> sections) {
    store().sections = std::move(sections);
    store().sectionsError.clear();
}
void Catalogues::setHoleTypes(std::shared_ptr<HoleTypes> holeTypes) {
    store().holeTypes = std::move(holeTypes);
    store().holeTypesError.clear();
}

void Catalogues::loadSections(const QString& folder) {
    store().sections.reset();
    loadInto(store().sectionsError, [&] {
        store().sections =
            std::make_shared<Sections>(QDir(folder).filePath(QString::fromLatin1(Sections::kFileName)));
    });
}

void Catalogues::loadHoleTypes(const QString& folder) {
    store().holeTypes.reset();
    loadInto(store().holeTypesError, [&] {
        store().holeTypes =
            std::make_shared<HoleTypes>(QDir(folder).filePath(QString::fromLatin1(HoleTypes::kFileName)));
    });
}

void Catalogues::readAhead(const QString& folder) {
    CatalogueXml::readAhead(QDir(folder).filePath(QString::fromLatin1(Sections::kFileName)),
                            QStringLiteral("Sections"));
    CatalogueXml::readAhead(QDir(folder).filePath(QString::fromLatin1(HoleTypes::kFileName)),
                            QStringLiteral("HoleTypes"));
}

int Catalogues::add(Kind kind) {
    kinds().push_back(std::move(kind));
    return int(kinds().size()) - 1;
}

QStringList Catalogues::familyCatalogues() {
    QStringList names;
    for (const Kind& k : kinds())
        names << k.name;
    std::sort(names.begin(), names.end());
    return names;
}

void* Catalogues::held(int handle) {
    const HeldCatalogue& h = familyHeld(handle);
    if (!h.catalogue) throw CatalogueError(orNotLoaded(h.error, kinds()[size_t(handle)].notLoaded));
    return h.catalogue.get();
}

bool Catalogues::has(int handle) {
    return bool(familyHeld(handle).catalogue);
}

void Catalogues::set(int handle, std::shared_ptr<void> catalogue) {
    HeldCatalogue& h = familyHeld(handle);
    h.catalogue = std::move(catalogue);
    h.error.clear();
}

void Catalogues::load(int handle, const QString& folder) {
    HeldCatalogue& h = familyHeld(handle);
    h.catalogue.reset();
    loadInto(h.error, [&] { h.catalogue = kinds()[size_t(handle)].load(folder); });
}

void Catalogues::load(const QString& name, const QString& folder) {
    for (size_t i = 0; i < kinds().size(); ++i)
        if (kinds()[i].name == name) return load(int(i), folder);
    throw CatalogueError(QStringLiteral("No catalogue is registered as \"%1\".").arg(name));
}

void Catalogues::clear() {
    store() = Held{};
}
