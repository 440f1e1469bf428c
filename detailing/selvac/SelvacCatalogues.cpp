/*
 * Gives the Selvac views of the shared section and hole-type catalogues, and keeps the Selvac
 * validator in the same store under a handle of its own. Loading, replacing and fetching the
 * validator go through that one handle.
 */
#include "detailing/selvac/SelvacCatalogues.h"

#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SelvacValidator.h"
#include "platform/catalogue/Catalogues.h"

namespace {
std::shared_ptr<void> loadValidatorFrom(const QString& folder) {
    return std::make_shared<SelvacValidator>(folder);
}
int validatorHandle() {
    // A local static, so the validator is registered once, at the first call, whichever caller
    // comes first.
    static const int handle =
        Catalogues::add({QStringLiteral("SelvacValidator"),
                         QStringLiteral("The Selvac validator is not loaded."), &loadValidatorFrom});
    return handle;
}
// Registered before main, so that start-up loads it.
[[maybe_unused]] const int kValidator = validatorHandle();

} // namespace

namespace SelvacCatalogues {

bool hasSections() {
    return Catalogues::hasSections();
}

bool hasHoleTypes() {
    return Catalogues::hasHoleTypes();
}

SelvacSectionList& sections() {
    return SelvacSectionList::of(Catalogues::sections());
}

SelvacHoleTypeList& holeTypes() {
    return SelvacHoleTypeList::of(Catalogues::holeTypes());
}

SelvacValidator& validator() {
    // The cast holds because loading and setValidator both store a SelvacValidator under this
    // handle.
    return *static_cast<SelvacValidator*>(Catalogues::held(validatorHandle()));
}

bool hasValidator() {
    return Catalogues::has(validatorHandle());
}

void setValidator(std::shared_ptr<SelvacValidator> validator) {
    Catalogues::set(validatorHandle(), std::move(validator));
}

void loadValidator(const QString& folder) {
    Catalogues::load(validatorHandle(), folder);
}

} // namespace SelvacCatalogues
