#pragma once
// Files named by the program and copied from a system whose names have no
// letter case ("CLIENT.DAT" for "Client.DAT", "GALERN2_2.INI"): the same
// file whichever case its name was given in.
#include <QString>

namespace files {

// The path of the file at path, or, when there is none, of the one its
// folder holds under the same name in other letter case; path itself when
// neither is there, so that a file made there later gets the name given.
QString inNameCase(const QString& path);

// The one file the folder holds under path's name in other letter case, when
// there is no file at path itself; empty when there is none, or more than one
// ("B1.SVW" and "b1.SVW" for "b1.svw": which is meant cannot be told).
QString onlyInOtherCase(const QString& path);

// The path of a file that goes with another of the same name (a site's
// settings, an export's companion): path itself, or, when there is none, the
// file its folder holds under that name with the extension in other letter
// case ("Yard.ini" for "Yard.INI"). The name before the extension must match
// exactly: "B1.INI" belongs to "B1.GLN", a file of its own beside "b1.GLN".
QString companionInNameCase(const QString& path);

} // namespace files
