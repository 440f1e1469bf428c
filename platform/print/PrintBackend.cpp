/*
 * Sends a finished document to the installed backend, or to a fallback that only writes PDF files.
 * The fallback leads to printToPdf, which settles the path, asks before replacing a file already
 * named and hands the writing to the control. Apart from that, a nesting count and a set of keys
 * let a group of jobs give each note once.
 */
#include "platform/print/PrintBackend.h"

#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

#include <QFileInfo>

namespace {
class PdfOnlyBackend : public PrintBackend {
public:
    void print(const PrintControl& control, int fromPage, int toPage) override {
        // An output file or the PDF device is enough to go on; any other printer is refused with
        // an error, as this class can only write PDF files.
        if (control.OutputFile().isEmpty() && control.Device() != ApplicationPrinter::PdfDeviceName)
            throw vb::Error(vb::errInvalidCall,
                            QStringLiteral("The printer \"%1\" is not available.").arg(control.Device()));
        // The result is dropped, so cancelling the dialog ends quietly and not as an error.
        printToPdf(control, fromPage, toPage);
    }
};

PrintBackend* g_backend = nullptr;
int g_onePrintDepth = 0;
QSet<QString> g_notesGiven; // within the outermost OnePrint
} // namespace

PrintBackend::OnePrint::OnePrint() {
    ++g_onePrintDepth;
}

PrintBackend::OnePrint::~OnePrint() {
    // Only the outermost object clears the keys: a nested one takes the count from 2 to 1 and
    // leaves them.
    if (--g_onePrintDepth == 0) g_notesGiven.clear();
}

bool PrintBackend::noteDue(const QString& key) {
    if (g_onePrintDepth == 0) return true;
    if (g_notesGiven.contains(key)) return false;
    g_notesGiven.insert(key);
    return true;
}

PrintBackend& PrintBackend::current() {
    static PdfOnlyBackend fallback;
    return g_backend ? *g_backend : fallback;
}

PrintBackend* PrintBackend::install(PrintBackend* backend) {
    PrintBackend* previous = g_backend;
    g_backend = backend;
    return previous;
}

bool PrintBackend::printToPdf(const PrintControl& control, int fromPage, int toPage) {
    QString path = control.OutputFile();
    if (path.isEmpty()) {
        FileDialogRequest request;
        request.title = QStringLiteral("Print to File");
        request.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*");
        request.defaultExt = QStringLiteral("pdf");
        QString name = control.DocName().isEmpty() ? QStringLiteral("Report") : control.DocName();
        // Slashes in a document name would read as folders: "Order 12/3" is offered as "Order
        // 12-3.pdf".
        name.replace('/', '-').replace('\\', '-');
        request.fileName = name + ".pdf";
        const auto chosen = Prompts::current().saveFile(request);
        if (!chosen) return false;
        path = *chosen;
    } else if (QFileInfo::exists(path) &&
               Prompts::current().msgBox(path +
                                             QStringLiteral(" already exists.\r\rDo you want to replace it?"),
                                         vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                                         QStringLiteral("Print to File")) != vb::vbYes) {
        // A file named by the print set-up is never written over unasked (the
        // file dialog asks for the files it offers).
        return false;
    }
    control.WritePdf(path, fromPage, toPage, control.Copies(), control.Collate() == 1);
    return true;
}
