#pragma once
class PrintBackend;

// The system's printers: fills the installed-printer list from the print
// system (unless a list was already set) and installs the print backend that
// prints to a printer through the system print service, or to a PDF file.
// Safe to call often: each call reads the list it filled again, as printers
// are added and deleted while the program runs.
class SystemPrinters {
public:
    static void install();
    // Fills the list from the print system now, whoever set it before; false
    // when the print system is not known.
    static bool refresh();
    static PrintBackend& backend();
};
