#pragma once
#include <QString>

// The metric-compatible Liberation families stand in for the Windows fonts
// the windows and reports name, so text takes the room it was designed for.
namespace StandInFonts {

// The family that stands in for name: the Liberation family for the usual
// Windows names, the name itself otherwise.
QString familyFor(const QString& name);

// Makes sure the Liberation families are known to the font database (from
// their folder where the system's font list leaves them out), and that the
// Windows names stand for them where no font of that name is installed. Call
// once the font configuration has loaded, before the first text that asks
// for one of those names.
void ensureLoaded();

} // namespace StandInFonts
