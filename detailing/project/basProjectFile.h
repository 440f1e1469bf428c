#pragma once
// The project's side of File New, Open and Save, for the main window's handlers
// of the design-file events (the handlers first ask about unsaved changes and
// close the other windows, and afterwards refresh the recent-file menu).
#include <QString>

class clsSaveFile;

// A new options object and a new, empty project become the current ones.
void ProjectFile_New();

// Whether the file holds a project ("[Project]" section). A file that does not (a
// transfer file, a picture) is refused before anything changes: the user is told,
// and a later Save cannot write project text into someone else's file.
bool ProjectFile_IsProjectFile(const QString& fileName);
// The words of that refusal.
QString ProjectFile_NotAProjectFile(const QString& fileName);
// (ProjectFile_Open finds such a file unreadable, as it finds a damaged one.)

// A new options object and project become current and the file is read into
// them; the name goes to the recent files. When the file cannot be read the
// user is told why, and a new, blank, unnamed project is left in place of the
// half-read one (the store is reset to match); returns false, and the handler
// sets Cancel.
bool ProjectFile_Open(clsSaveFile& store, const QString& fileName);

// The project is written into the store and the store to the file; the name
// goes to the recent files. When the file cannot be written the user is told
// and the old file stays as it was; returns false, and the handler sets Cancel.
bool ProjectFile_Save(clsSaveFile& store, const QString& fileName);
