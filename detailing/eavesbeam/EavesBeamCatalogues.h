#pragma once
// The eaves-beam side of the program's hole-type catalogue (Catalogues);
// asking for it while none is loaded is a CatalogueError, as Catalogues says.
class EavesBeamHoleTypeList;

namespace EavesBeamCatalogues {
// Whether the hole-type catalogue is loaded.
bool hasHoleTypes();
const EavesBeamHoleTypeList& holeTypes();
} // namespace EavesBeamCatalogues
