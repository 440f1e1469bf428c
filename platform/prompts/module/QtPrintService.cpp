// The print support module: the system's print service through Qt's print
// library. It holds nothing of the program's own libraries, so it shares no
// state with the program other than through the service it hands out.
#include "platform/prompts/PaintAndEnd.h"
#include "platform/prompts/SystemPrintService.h"

#include <dlfcn.h>
#include <optional>
#include <QEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTimer>

namespace {

// Qt hands the finished document to CUPS and drops CUPS's answer, so a queue
// that rejects jobs, or a printer deleted meanwhile, looked printed. The answer
// stays behind as CUPS's last status on this thread: it is read from the CUPS
// library that Qt's print support has loaded (none loaded: not printing through CUPS).
class CupsAnswer {
public:
    CupsAnswer() {
        void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (!cups) return;
        m_lastError = reinterpret_cast<int (*)()>(dlsym(cups, "cupsLastError"));
        m_lastErrorString = reinterpret_cast<const char* (*)()>(dlsym(cups, "cupsLastErrorString"));
        // A status left by an earlier call must not be read as this job's.
        auto setError = reinterpret_cast<void (*)(int, const char*, int)>(dlsym(cups, "_cupsSetError"));
        if (setError)
            setError(0, nullptr, 0);
        else
            m_lastError = nullptr;
        dlclose(cups);
    }

    // Why CUPS did not take the job; nullopt when it took it or is not known.
    std::optional<QString> refusal() const {
        // IPP statuses above 0x00ff are no success.
        if (!m_lastError || m_lastError() <= 0x00ff) return std::nullopt;
        return m_lastErrorString ? QString::fromUtf8(m_lastErrorString()) : QString();
    }

private:
    int (*m_lastError)() = nullptr;
    const char* (*m_lastErrorString)() = nullptr;
};

// The print dialog grows downwards when its options are shown: on a short
// screen it is moved up, so that Print and Cancel stay on the screen.
class KeepOnScreen final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isVisible()) QTimer::singleShot(0, window, [window] { fit(window); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void fit(QWidget* window) {
        const QScreen* screen = window->screen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        QPoint at = frame.topLeft();
        at.setX(qMax(area.left(), qMin(at.x(), area.left() + area.width() - frame.width())));
        at.setY(qMax(area.top(), qMin(at.y(), area.top() + area.height() - frame.height())));
        if (at != frame.topLeft()) window->move(at);
    }
};

class QtPrintService final : public SystemPrintService {
public:
    QList<Printer> printers() override {
        QList<Printer> list;
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
            list.append({info.printerName(), info.makeAndModel(), info.supportedDuplexModes().size() > 1,
                         info.defaultPageSize().windowsId()});
        return list;
    }

    QStringList printerNames() override { return QPrinterInfo::availablePrinterNames(); }

    QString defaultPrinterName() override { return QPrinterInfo::defaultPrinterName(); }

    Outcome print(const Job& job, const PageDrawer& drawPage, QString& reason) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(job.printerName);
        if (!printer.isValid() || printer.printerName() != job.printerName)
            return Outcome::PrinterUnavailable;
        printer.setDocName(job.docName);
        printer.setFullPage(true);
        printer.setCopyCount(job.copies);
        printer.setCollateCopies(job.collate);
        printer.setDuplex(job.duplex == 2   ? QPrinter::DuplexLongSide
                          : job.duplex == 3 ? QPrinter::DuplexShortSide
                                            : QPrinter::DuplexNone);
        printer.setColorMode(job.grayScale ? QPrinter::GrayScale : QPrinter::Color);
        const QSizeF first = job.firstPage;
        const bool landscape = first.width() > first.height();
        printer.setPageLayout(QPageLayout(QPageSize(landscape ? first.transposed() : first, QPageSize::Point),
                                          landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF()));
        QPainter painter;
        if (!painter.begin(&printer)) return Outcome::NotStarted;
        // The job goes to the print system as the painter ends: a job that
        // failed part way is not sent.
        std::optional<CupsAnswer> answer;
        paintAndEnd(painter, [&] {
            for (int i = 0; i < job.pages; ++i) {
                if (i > 0) printer.newPage();
                drawPage(painter, i, printer.resolution());
            }
            answer.emplace();
        });
        if (const auto refusal = answer->refusal()) {
            reason = *refusal;
            return Outcome::Refused;
        }
        // The print system reports a stopped printer as in error.
        if (QPrinterInfo::printerInfo(job.printerName).state() == QPrinter::Error) return Outcome::Held;
        return Outcome::Printed;
    }

    bool printDialog(PrintRequest& r, QWidget* parent) override {
        QPrinter printer(QPrinter::HighResolution);
        if (!r.printerName.isEmpty()) printer.setPrinterName(r.printerName);
        printer.setCopyCount(r.copies);
        printer.setCollateCopies(r.collate);
        printer.setDuplex(r.duplex == 2   ? QPrinter::DuplexLongSide
                          : r.duplex == 3 ? QPrinter::DuplexShortSide
                                          : QPrinter::DuplexNone);
        printer.setPageOrientation(r.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The paper the report is laid out on; the user may choose another in the dialog.
        if (const QPageSize paper(QPageSize::id(r.paperSize)); paper.isValid()) printer.setPageSize(paper);
        if (!r.outputFile.isEmpty()) printer.setOutputFileName(r.outputFile);
        // The dialog names the PDF file it offers after the document.
        printer.setDocName(r.docName);
        QPrintDialog dialog(&printer, parent);
        dialog.installEventFilter(new KeepOnScreen(&dialog));
        dialog.setMinMax(r.minPage, r.maxPage);
        if (!r.allPages && r.fromPage > 0) {
            printer.setFromTo(r.fromPage, r.toPage);
            printer.setPrintRange(QPrinter::PageRange);
        }
        if (dialog.exec() != QDialog::Accepted) return false;
        r.allPages = printer.printRange() != QPrinter::PageRange;
        r.fromPage = printer.fromPage();
        r.toPage = printer.toPage();
        r.printerName = printer.printerName();
        r.copies = printer.copyCount();
        r.collate = printer.collateCopies();
        r.duplex = printer.duplex() == QPrinter::DuplexLongSide    ? 2
                   : printer.duplex() == QPrinter::DuplexShortSide ? 3
                                                                   : 1;
        r.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
        r.paperSize = printer.pageLayout().pageSize().windowsId();
        r.outputFile = printer.outputFileName();
        return true;
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) void* orlesk_system_print_service(int interfaceVersion) {
    static QtPrintService service;
    return interfaceVersion == SystemPrintService::kInterfaceVersion
               ? static_cast<SystemPrintService*>(&service)
               : nullptr;
}
