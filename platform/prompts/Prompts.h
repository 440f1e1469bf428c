#pragma once
// The one seam for every modal question the programs ask: message boxes,
// input boxes, file, folder and print dialogs. Programs install the Qt
// implementation; tests install ScriptedPrompts and answer from a queue.
#include <optional>
#include <QString>
#include <QStringList>

namespace vb {
// The answers a button set offers, in the order they stand.
QList<int> buttonsOf(int buttons);
// The answer chosen when the user just presses Return.
int defaultAnswer(int buttons);
} // namespace vb

// An open or save file dialog, as the common dialog control described it.
struct FileDialogRequest {
    QString title;
    QString filter;      // "Project Files (*.HQN)|*.HQN|All Files (*.*)|*.*"
    int filterIndex = 1; // 1-based
    QString initDir;
    QString fileName; // proposed name (may include a folder)
    QString defaultExt;
    int flags = 0;
    // A save dialog asks before it lets an existing file be chosen, unless the program
    // asks its own question about it.
    bool confirmOverwrite = true;
};

// The system print dialog or printer setup: what is shown and what comes back.
struct PrintRequest {
    // The printer that writes PDF files, there where the system has no printer.
    static QString pdfPrinterName() { return QStringLiteral("Print to File (PDF)"); }

    bool setupOnly = false; // printer setup instead of the print dialog
    QStringList printers;   // offered by the printer setup; the system's when empty
    int flags = 0;
    QString printerName;
    int fromPage = 0;
    int toPage = 0;
    int minPage = 1;
    int maxPage = 1;
    bool allPages = true;
    int copies = 1;
    bool collate = false;
    int duplex = 1;      // 1 simplex, 2 long edge (vertical), 3 short edge (horizontal)
    int orientation = 1; // 1 portrait, 2 landscape
    int paperSize = 9;   // A4
    QString outputFile;  // printing to a PDF file when not empty
    // The document printed: its name in the print queue and of the PDF file offered.
    QString docName;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // Returns one of vbOK .. vbNo.
    virtual int msgBox(const QString& prompt, int buttons, const QString& title) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // The chosen path, or nullopt when cancelled. filterIndex is updated.
    virtual std::optional<QString> openFile(FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(FileDialogRequest& request) = 0;
    virtual std::optional<QString> browseForFolder(const QString& title, const QString& startFolder) = 0;
    // false when cancelled; otherwise the request holds the user's choices.
    virtual bool printDialog(PrintRequest& request) = 0;

    // The installed implementation; never null (a scripted one answering
    // defaults stands in until a program installs its own).
    static Prompts& current();
    // Installs p (not owned) and returns the previous one; nullptr restores the default.
    static Prompts* install(Prompts* p);
};

// Splits a "Description|pattern|Description|pattern" filter into Qt's form.
QStringList qtFilters(const QString& filter);

// The file a file dialog stands for when the name path was chosen under the
// Qt filter given ("Project Files (*.HQN *.hqn)"): a name that matches none
// of the filter's patterns gets the default extension, so "Job 12.5" and
// "a.b.c" are saved as projects rather than as files no Open lists; under a
// filter of every file only a name without any extension gets it. An
// extension typed in other letter case is kept ("JOB.hqn"), and one added
// takes the case of the file of that name already there. In an open dialog
// the name stands for itself unless only the name with the extension, or
// with one of the filter's, is a file. A folder is left as it is.
QString withDefaultExtension(const QString& path, const QString& defaultExt, const QString& qtFilter,
                             bool open);

// The path typed into a file dialog's name field ("Shop. /Job", taken against
// the folder shown) with each folder's name as the folder is named: dots and
// blanks typed at the end of a folder's name are no part of it, as of the
// file's. A folder so named as typed, or one not there in either form, is
// left as typed.
QString withFoldersAsNamed(const QString& typed, const QString& folder);

// A name of nothing but dots and blanks (". ", "..."), which names no file:
// the old file systems dropped both from a name's end. "." and ".." are the
// folders they name, and no name at all is not one of these.
bool isDotsAndBlanksOnly(const QString& name);
