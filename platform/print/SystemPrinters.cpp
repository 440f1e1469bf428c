#include "platform/print/SystemPrinters.h"

#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintBackend.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbError.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
class QtPrintBackend : public PrintBackend {
public:
    void print(const PrintControl& control, int fromPage, int toPage) override {
        if (!control.OutputFile().isEmpty() || control.Device() == ApplicationPrinter::PdfDeviceName) {
            printToPdf(control, fromPage, toPage);
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(control.Device());
        if (!printer.isValid() || printer.printerName() != control.Device())
            throw vb::Error(vb::errInvalidCall,
                            QStringLiteral("The printer \"%1\" is not available.").arg(control.Device()));
        printer.setDocName(control.DocName());
        printer.setFullPage(true);
        printer.setCopyCount(control.Copies());
        printer.setCollateCopies(control.Collate() == 1);
        printer.setDuplex(control.Duplex() == PrintControl::dupVertical     ? QPrinter::DuplexLongSide
                          : control.Duplex() == PrintControl::dupHorizontal ? QPrinter::DuplexShortSide
                                                                            : QPrinter::DuplexNone);
        printer.setColorMode(control.ColorMode() == 1 ? QPrinter::GrayScale : QPrinter::Color);
        const QSizeF first = control.page(fromPage).size / twips::perPoint;
        const bool landscape = first.width() > first.height();
        printer.setPageLayout(QPageLayout(QPageSize(landscape ? first.transposed() : first, QPageSize::Point),
                                          landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF()));
        QPainter painter;
        if (!painter.begin(&printer))
            throw vb::Error(
                vb::errInvalidCall,
                QStringLiteral("The printer \"%1\" could not start the document.").arg(control.Device()));
        const double scale = printer.resolution() / twips::perInch;
        for (int p = fromPage; p <= toPage; ++p) {
            if (p > fromPage) printer.newPage();
            painter.save();
            painter.scale(scale, scale);
            control.RenderPage(painter, p);
            painter.restore();
        }
        painter.end();
    }
};
} // namespace

PrintBackend& SystemPrinters::backend() {
    static QtPrintBackend backend;
    return backend;
}

void SystemPrinters::install() {
    static bool done = false;
    if (done) return;
    done = true;
    if (!ApplicationPrinter::hasInstalledList()) {
        QList<PrinterInfo> printers;
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
            printers.append({info.printerName(), info.makeAndModel(), QString(), true,
                             info.supportedDuplexModes().size() > 1});
        ApplicationPrinter::setInstalledPrinters(printers, QPrinterInfo::defaultPrinterName());
    }
    // A backend installed before (a test's) stays.
    if (PrintBackend* previous = PrintBackend::install(&backend())) PrintBackend::install(previous);
}
