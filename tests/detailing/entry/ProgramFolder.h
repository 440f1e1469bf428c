#pragma once
// The window tests' program folder: a fresh folder made the program's own,
// with the Detailing program's title and paths in it, and the program's own
// folder given back.

namespace entrywindow {

void enterFreshProgramFolder();
void leaveProgramFolder();

// The section and hole-type catalogues the program ships, and with
// selvacValidator the Selvac validator's too.
void loadShippedCatalogues(bool selvacValidator = true);

} // namespace entrywindow
