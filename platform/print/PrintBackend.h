#pragma once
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

    // The PDF path of the default: the control's output file, else one asked for.
    // False when the user cancelled the file dialog.
    static bool printToPdf(const PrintControl& control, int fromPage, int toPage);
};
