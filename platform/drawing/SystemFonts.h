#pragma once
// The system's font configuration, loaded before the first text is measured.

namespace SystemFonts {

// Loads the font configuration the way the font library's own start-up does,
// but without also parsing every configuration file the system merely offers
// (that start-up reads them all to list their descriptions, a third of its
// time, and nothing here uses the list). Call once, before the application
// object is made, so that no font has been used; true when it was done, false
// when the library's own start-up is left to do it (no such library, or a
// configuration that does not load).
bool Load();

// The same on a thread of its own, so that the program makes its application
// object and its first objects meanwhile. Nothing may measure or draw text
// until Ready has returned: the font library would otherwise load its own
// configuration beside this one.
void LoadInBackground();

// Waits for a load started in the background; returns at once when none is
// under way. True when the configuration was loaded by Load.
bool Ready();

} // namespace SystemFonts
