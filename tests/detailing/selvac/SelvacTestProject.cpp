/*
 * Sets up what a Selvac test runs on: the small catalogues with a validator, a new current
 * project, and short ways to its bars and assemblies. The project is made only after the family is
 * registered. The helpers keep no state of their own; they go through SelvacProject each time.
 */
#include "SelvacTestProject.h"

#include "detailing/project/basGlobals.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacValidator.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "TestSupport.h"

#include <memory>

namespace selvactest {

void useTestCatalogues() {
    Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("selvac/TestSections.XML")));
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("selvac/TestHoleTypes.XML")));
    SelvacCatalogues::setValidator(std::make_shared<SelvacValidator>());
}

clsProject& newProject() {
    SelvacProject::RegisterFamily();
    SetNewProject();
    return Project();
}

clsSelvacs& bars() {
    return SelvacProject::selvacs();
}

Assemblies& assemblies() {
    return SelvacProject::assemblies();
}

assembly& addAssembly(const QString& reference, qint16 quantity) {
    auto a = std::make_unique<assembly>();
    a->setReference(reference);
    a->setQuantity(quantity);
    // The list becomes the owner, and the reference returned is the one its Add gives back.
    return assemblies().Add(std::move(a));
}

} // namespace selvactest
