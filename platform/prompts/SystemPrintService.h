#pragma once
// What the programs use of the system's print service: its printers, printing
// to one of them, and its print dialog. The print library lies behind a module
// of its own beside the program (liborlesk_printsupport.so), loaded the first
// time one of these is needed, so starting a program does not load it.
#include "platform/prompts/Prompts.h"

#include <functional>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;
class QWidget;

class SystemPrintService {
public:
    // Changes whenever the interface below does: a module of another build is refused.
    static constexpr int kInterfaceVersion = 3;

    struct Printer {
        QString name;
        QString makeAndModel;
        bool duplex = false; // prints both sides
        int paperSize = 0;   // its default paper as a paper code; 0 when not known
    };

    // A job for one of the system's printers.
    struct Job {
        QString printerName;
        QString docName;
        int copies = 1;
        bool collate = false;
        int duplex = 1; // 1 one side, 2 long edge, 3 short edge
        bool grayScale = false;
        QSizeF firstPage; // in points; a wider than high page prints in landscape
        int pages = 0;
    };
    // Printed: the print system took the job. Held: it took the job, but the
    // printer is stopped, so the job waits in its queue. Refused: the print
    // system did not take the job (the printer rejects jobs, has gone, or the
    // print system cannot be reached), and the reason says why in its words.
    enum class Outcome { Printed, PrinterUnavailable, NotStarted, Refused, Held };
    // Draws page `index` (0-based) of the job at the printer's resolution, in dots per inch.
    using PageDrawer = std::function<void(QPainter& painter, int index, int dotsPerInch)>;

    virtual ~SystemPrintService() = default;
    virtual QList<Printer> printers() = 0;
    virtual QStringList printerNames() = 0;
    virtual QString defaultPrinterName() = 0;
    // `reason` is set for a refused job.
    virtual Outcome print(const Job& job, const PageDrawer& drawPage, QString& reason) = 0;
    // The system's print dialog over the request: false when cancelled,
    // otherwise the request holds the user's choices.
    virtual bool printDialog(PrintRequest& request, QWidget* parent) = 0;

    // The module's service, the module loaded now if need be; null when it
    // cannot be loaded, and then `error` says why. A failure is tried again
    // the next time, as the module may have been put back.
    static SystemPrintService* instance(QString* error = nullptr);
    // Makes service (not owned) the one instance() hands out, as tests do;
    // returns the one installed before. nullptr goes back to the module's.
    static SystemPrintService* install(SystemPrintService* service);
    // The module's file, beside the program.
    static QString moduleFile();
    // The service of the module in that file, which stays loaded; null as above.
    static SystemPrintService* load(const QString& file, QString* error = nullptr);
};

// What the module exports (see ProgramModule): its service for the interface
// version asked, or null when it was built for another.
extern "C" void* orlesk_system_print_service(int interfaceVersion);
