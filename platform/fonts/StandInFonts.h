#pragma once
#include <QString>

// The metric-compatible Liberation families stand in for the Windows fonts
// the windows and reports name, so text takes the room it was designed for.
namespace StandInFonts {

// The family that stands in for name: the Liberation family for the usual
// Windows names, the name itself otherwise.
QString familyFor(const QString& name);

// Where the Liberation files are looked for when the system's font list
// leaves a family out: the fonts folder beside the program (the build and the
// setup put them there), then the system's folder.
QString programFolder();
QString systemFolder();
// For tests: the system's folder to look in instead; empty for the usual one.
// Counts only before ensureLoaded.
void setSystemFolder(const QString& folder);

// Makes sure the Liberation families are known to the font database (from
// the folders above where the system's font list leaves them out), and that the
// Windows names stand for them where no font of that name is installed. Call
// once the font configuration has loaded, before the first text that asks
// for one of those names.
void ensureLoaded();

} // namespace StandInFonts
