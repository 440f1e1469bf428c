#pragma once
#include <QSet>
#include <QString>

class PrintControl;

// Where a held document goes when it is printed. The default writes PDF files
// only; programs install the system printer backend, tests a recording one.
class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    // Prints pages fromPage to toPage (valid, 1-based) of control's document on
    // its device with its copies, collation and duplex.
    virtual void print(const PrintControl& control, int fromPage, int toPage) = 0;

    static PrintBackend& current();
    // Installs backend (not owned) and returns the previous one; nullptr restores the default.
    static PrintBackend* install(PrintBackend* backend);

    // Several jobs sent as one print (its copies one at a time, to a printer
    // that does not collate): a note given beside a job, as a stopped
    // printer's, is given once for them all, not once a copy.
    class OnePrint {
    public:
        OnePrint();
        ~OnePrint();
        OnePrint(const OnePrint&) = delete;
        OnePrint& operator=(const OnePrint&) = delete;
    };
    // Whether the note named key is to be given now: always outside a
    // OnePrint, the first time within one.
    static bool noteDue(const QString& key);

    // The PDF path of the default: the control's output file, else one asked for.
    // False when the user cancelled the file dialog.
    static bool printToPdf(const PrintControl& control, int fromPage, int toPage);
};
