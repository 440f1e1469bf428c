#pragma once
// Whether a document is open in a word processor. LibreOffice (and OpenOffice before it)
// marks a document it has open with a lock file beside it, ".~lock.<name>#", and leaves
// the document itself unlocked: a file written over it meanwhile is lost when the user
// saves there, or shows the old text until the document is opened again.
#include <optional>
#include <QString>

namespace files {

// Who holds the document open (the name the lock gives, else the login name, else
// empty), or nothing when no lock stands beside it.
std::optional<QString> documentLockHolder(const QString& path);

} // namespace files
