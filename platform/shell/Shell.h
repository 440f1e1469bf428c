#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// What the programs ask of the desktop shell: removable media, the program that opens
// a kind of file, opening documents and starting programs, temporary files.
// Programs and documents are always handed over as argument lists, never as a shell
// command line, so no name or text can change what runs.
namespace shell {

// Mount points of mounted CD/DVD file systems (iso9660, udf), then of the other volumes
// mounted under /media/ or /run/media/ (USB sticks), each group in mount-table order;
// empty when none.
QStringList removableMediaFolders();
// The parser behind it, fed with the text of /proc/self/mounts.
QStringList removableMediaFoldersFromMounts(const QByteArray& mountsText);
// Tests: make removableMediaFolders() answer with these folders until cleared.
void setRemovableMediaFoldersOverride(const QStringList& folders);
void clearRemovableMediaFoldersOverride();

// Full path of the program that the desktop opens the existing file with, found through
// the MIME type and the desktop's default applications; empty when the file is missing
// or nothing is associated.
QString findExecutable(const QString& file);
// The desktop entry (file name such as "org.gnome.Evince.desktop") for a MIME type, or empty.
QString defaultDesktopEntry(const QString& mimeType);

// Opens the document or folder with the desktop's program (xdg-open). False when the
// file is missing or the opener could not be started.
bool openDocument(const QString& path);
// Starts a program detached from this one, its process id in `processId` when
// given. False when it could not be started.
bool startProgram(const QString& program, const QStringList& args = {}, const QString& workingFolder = {},
                  qint64* processId = nullptr);

// The temporary-files folder, ending with "/".
QString tempFolder();
// A temporary file name in folder made of the first three characters of prefix, a
// hexadecimal number and ".tmp". With unique 0 a free number is picked and the empty file
// is made; otherwise unique (its low 16 bits) is used and nothing is made. usedNumber
// receives the number; the result is empty when no file could be made.
QString tempFileName(const QString& folder, const QString& prefix, quint32 unique,
                     quint32* usedNumber = nullptr);

} // namespace shell
