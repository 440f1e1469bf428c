#include "platform/catalogue/Catalogues.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "detailing/selvac/SelvacValidator.h"

#include <QDir>

namespace {
struct Held {
    std::shared_ptr<Sections> sections;
    std::shared_ptr<HoleTypes> holeTypes;
    std::shared_ptr<SelvacValidator> validator;
    // Why a catalogue failed to load, so that every later use says the same.
    QString sectionsError, holeTypesError, validatorError;
};

QString orNotLoaded(const QString& error, const char* notLoaded) {
    return error.isEmpty() ? QString::fromLatin1(notLoaded) : error;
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
Held& held() {
    static Held h;
    return h;
}
} // namespace

Sections& Catalogues::sections() {
    if (!held().sections)
        throw CatalogueError(orNotLoaded(held().sectionsError, "The section catalogue is not loaded."));
    return *held().sections;
}

HoleTypes& Catalogues::holeTypes() {
    if (!held().holeTypes)
        throw CatalogueError(orNotLoaded(held().holeTypesError, "The hole-type catalogue is not loaded."));
    return *held().holeTypes;
}

SelvacValidator& Catalogues::selvacValidator() {
    if (!held().validator)
        throw CatalogueError(orNotLoaded(held().validatorError, "The Selvac validator is not loaded."));
    return *held().validator;
}

bool Catalogues::hasSections() {
    return bool(held().sections);
}
bool Catalogues::hasHoleTypes() {
    return bool(held().holeTypes);
}
bool Catalogues::hasSelvacValidator() {
    return bool(held().validator);
}

void Catalogues::setSections(std::shared_ptr<Sections> sections) {
    held().sections = std::move(sections);
    held().sectionsError.clear();
}
void Catalogues::setHoleTypes(std::shared_ptr<HoleTypes> holeTypes) {
    held().holeTypes = std::move(holeTypes);
    held().holeTypesError.clear();
}
void Catalogues::setSelvacValidator(std::shared_ptr<SelvacValidator> validator) {
    held().validator = std::move(validator);
    held().validatorError.clear();
}

void Catalogues::loadSections(const QString& folder) {
    held().sections.reset();
    loadInto(held().sectionsError, [&] {
        held().sections =
            std::make_shared<Sections>(QDir(folder).filePath(QString::fromLatin1(Sections::kFileName)));
    });
}

void Catalogues::loadHoleTypes(const QString& folder) {
    held().holeTypes.reset();
    loadInto(held().holeTypesError, [&] {
        held().holeTypes =
            std::make_shared<HoleTypes>(QDir(folder).filePath(QString::fromLatin1(HoleTypes::kFileName)));
    });
}

void Catalogues::loadSelvacValidator(const QString& folder) {
    held().validator.reset();
    loadInto(held().validatorError, [&] { held().validator = std::make_shared<SelvacValidator>(folder); });
}

void Catalogues::readAhead(const QString& folder) {
    CatalogueXml::readAhead(QDir(folder).filePath(QString::fromLatin1(Sections::kFileName)),
                            QStringLiteral("Sections"));
    CatalogueXml::readAhead(QDir(folder).filePath(QString::fromLatin1(HoleTypes::kFileName)),
                            QStringLiteral("HoleTypes"));
}

void Catalogues::clear() {
    held() = Held{};
}
