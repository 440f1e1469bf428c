#pragma once
class PrintBackend;

// The system's printers: fills the installed-printer list from the print
// system (unless a list was already set) and installs the print backend that
// prints to a printer through the system print service, or to a PDF file.
// Safe to call often.
class SystemPrinters {
public:
    static void install();
    static PrintBackend& backend();
};
