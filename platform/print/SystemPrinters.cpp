/*
 * Connects the print layer to the system's print service in both directions: the service's
 * printers go into the application's printer list, and a control's pages go out as a print job or
 * a PDF. The list is read again on later install() calls, while the backend is put in place once.
 * g_filled remembers which version of the list came from here, so that install() leaves a list set
 * elsewhere alone.
 */
#include "platform/print/SystemPrinters.h"

#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintBackend.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/SystemPrintService.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

#include <QPainter>

namespace {
class SystemPrintBackend : public PrintBackend {
public:
    // A named output file takes the PDF path even when the device is a real printer. On the other
    // path, a missing service or a job that is not accepted is thrown as vb::Error.
    void print(const PrintControl& control, int fromPage, int toPage) override {
        if (!control.OutputFile().isEmpty() || control.Device() == ApplicationPrinter::PdfDeviceName) {
            printToPdf(control, fromPage, toPage);
            return;
        }
        QString error;
        SystemPrintService* service = SystemPrintService::instance(&error);
        if (!service) throw vb::Error(vb::errInvalidCall, error);
        SystemPrintService::Job job;
        job.printerName = control.Device();
        job.docName = control.DocName();
        job.copies = control.Copies();
        job.collate = control.Collate() == 1;
        job.duplex = control.Duplex() == PrintControl::dupVertical     ? 2
                     : control.Duplex() == PrintControl::dupHorizontal ? 3
                                                                       : 1;
        job.grayScale = control.ColorMode() == 1;
        // Page sizes are in twips, 20 to the point: an A4 width of 11906 becomes 595.3. Only the
        // first page's size goes into the job.
        job.firstPage = control.page(fromPage).size / twips::perPoint;
        job.pages = toPage - fromPage + 1;
        QString reason;
        // The index counts from 0 within the job: printing pages 3 to 5 asks for 3 pages, and
        // index 2 draws page 5.
        const auto outcome = service->print(job, [&](QPainter& painter, int index, int dotsPerInch) {
            // RenderPage draws in twips, 1440 to the inch, so 720 dots per inch need a scale of
            // 0.5. Save and restore keep the scale from building up from page to page.
            const double scale = dotsPerInch / twips::perInch;
            painter.save();
            painter.scale(scale, scale);
            control.RenderPage(painter, fromPage + index);
            painter.restore();
        }, reason);
        if (outcome == SystemPrintService::Outcome::PrinterUnavailable)
            throw vb::Error(vb::errInvalidCall,
                            QStringLiteral("The printer \"%1\" is not available.").arg(control.Device()));
        if (outcome == SystemPrintService::Outcome::NotStarted)
            throw vb::Error(
                vb::errInvalidCall,
                QStringLiteral("The printer \"%1\" could not start the document.").arg(control.Device()));
        if (outcome == SystemPrintService::Outcome::Refused)
            throw vb::Error(vb::errInvalidCall,
                            QStringLiteral("The printer \"%1\" did not take the document").arg(control.Device()) +
                                (reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + reason));
        // The job is in the printer's queue, not on paper: the user is to know
        // why nothing comes out.
        if (outcome == SystemPrintService::Outcome::Held &&
            PrintBackend::noteDue(QStringLiteral("stopped:") + control.Device()))
            Prompts::current().msgBox(QStringLiteral("The document was sent to the printer \"%1\", which is "
                                                     "stopped: it will print when the printer is started again.")
                                          .arg(control.Device()),
                                      vb::vbInformation, QStringLiteral("Print"));
    }
};
} // namespace

PrintBackend& SystemPrinters::backend() {
    // Lives until the program ends, so the pointer given to PrintBackend::install stays valid.
    static SystemPrintBackend backend;
    return backend;
}

namespace {
// The version of the installed list last filled here; none at first.
int g_filled = -1;

// Without a print service this gives false and leaves both the list and g_filled as they were.
bool fillFromSystem(bool update) {
    SystemPrintService* service = SystemPrintService::instance();
    if (!service) return false;
    QList<PrinterInfo> printers;
    for (const SystemPrintService::Printer& info : service->printers())
        printers.append({info.name, info.makeAndModel, QString(), true, info.duplex, info.paperSize});
    if (update)
        ApplicationPrinter::updateInstalledPrinters(printers, service->defaultPrinterName());
    else
        ApplicationPrinter::setInstalledPrinters(printers, service->defaultPrinterName());
    // Read after the list is set, as install() compares this number to tell its own list from
    // another's.
    g_filled = ApplicationPrinter::installedListVersion();
    return true;
}
} // namespace

// A list set by another becomes this code's own here, so later install() calls read it again too.
bool SystemPrinters::refresh() {
    return fillFromSystem(ApplicationPrinter::hasInstalledList());
}

void SystemPrinters::install() {
    // Without the print support module the system's printers are not known:
    // the PDF printer still prints, and printing to another says why not.
    // A list set by another (a test's) stays.
    if (!ApplicationPrinter::hasInstalledList())
        fillFromSystem(false);
    else if (g_filled == ApplicationPrinter::installedListVersion())
        fillFromSystem(true);
    // Later calls stop here, after the list. Installing gives back the backend it replaced, and
    // one that was there is put straight back.
    static bool done = false;
    if (done) return;
    done = true;
    // A backend installed before (a test's) stays.
    if (PrintBackend* previous = PrintBackend::install(&backend())) PrintBackend::install(previous);
}
