#pragma once
// The Selvac sides of the program's catalogues (Catalogues) and the Selvac
// validator, which the family keeps there under its own name
// ("SelvacValidator"). Asking for one that is not loaded is a CatalogueError,
// as Catalogues says.
#include <memory>
#include <QString>

class SelvacHoleTypeList;
class SelvacSectionList;
class SelvacValidator;

namespace SelvacCatalogues {
// Whether the section and hole-type catalogues are loaded.
bool hasSections();
bool hasHoleTypes();
SelvacSectionList& sections();
SelvacHoleTypeList& holeTypes();

SelvacValidator& validator();
bool hasValidator();
void setValidator(std::shared_ptr<SelvacValidator> validator);
// Loads it from the hole-type catalogue file in the program folder, in place of the one held.
void loadValidator(const QString& folder);
} // namespace SelvacCatalogues
