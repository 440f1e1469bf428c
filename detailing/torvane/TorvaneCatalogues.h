#pragma once
// The Torvane sides of the program's catalogues (Catalogues); asking for one
// that is not loaded is a CatalogueError, as Catalogues says.
class TorvaneHoleTypeList;
class TorvaneSectionList;

namespace TorvaneCatalogues {
// Whether the section and hole-type catalogues are loaded.
bool hasSections();
bool hasHoleTypes();
const TorvaneSectionList& sections();
const TorvaneHoleTypeList& holeTypes();
} // namespace TorvaneCatalogues
