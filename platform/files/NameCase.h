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

} // namespace files
