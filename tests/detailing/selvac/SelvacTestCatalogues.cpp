// The small catalogues the Selvac tests run on, made here so that the
// fixture's header need not include the catalogues.
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacValidator.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "SelvacTestProject.h"
#include "TestSupport.h"

namespace selvactest {

void useTestCatalogues() {
    Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("selvac/TestSections.XML")));
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("selvac/TestHoleTypes.XML")));
    SelvacCatalogues::setValidator(std::make_shared<SelvacValidator>());
}

} // namespace selvactest
