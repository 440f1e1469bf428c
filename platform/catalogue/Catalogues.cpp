#include "platform/catalogue/Catalogues.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/catalogue/SelvacValidator.h"

#include <QDir>

namespace {
struct Held {
    std::shared_ptr<Sections> sections;
    std::shared_ptr<HoleTypes> holeTypes;
    std::shared_ptr<SelvacValidator> validator;
};
Held& held() {
    static Held h;
    return h;
}
} // namespace

Sections& Catalogues::sections() {
    if (!held().sections) throw CatalogueError(QStringLiteral("The section catalogue is not loaded."));
    return *held().sections;
}

HoleTypes& Catalogues::holeTypes() {
    if (!held().holeTypes) throw CatalogueError(QStringLiteral("The hole-type catalogue is not loaded."));
    return *held().holeTypes;
}

SelvacValidator& Catalogues::selvacValidator() {
    if (!held().validator) throw CatalogueError(QStringLiteral("The Selvac validator is not loaded."));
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
}
void Catalogues::setHoleTypes(std::shared_ptr<HoleTypes> holeTypes) {
    held().holeTypes = std::move(holeTypes);
}
void Catalogues::setSelvacValidator(std::shared_ptr<SelvacValidator> validator) {
    held().validator = std::move(validator);
}

void Catalogues::loadSections(const QString& folder) {
    held().sections.reset();
    held().sections =
        std::make_shared<Sections>(QDir(folder).filePath(QString::fromLatin1(Sections::kFileName)));
}

void Catalogues::loadHoleTypes(const QString& folder) {
    held().holeTypes.reset();
    held().holeTypes =
        std::make_shared<HoleTypes>(QDir(folder).filePath(QString::fromLatin1(HoleTypes::kFileName)));
}

void Catalogues::loadSelvacValidator(const QString& folder) {
    held().validator.reset();
    held().validator = std::make_shared<SelvacValidator>(folder);
}

void Catalogues::clear() {
    held() = Held{};
}
