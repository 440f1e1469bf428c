// The main window's print commands, over the preview window and the print dialog.
#include "framework/clsCommon.h"
#include "framework/clsMousePointer.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/frmPreview.h"
#include "framework/ReportRegistry.h"
#include "platform/print/PrintControl.h"
#include "platform/print/SystemPrinters.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

// Cancelling the dialog returns before the report is made. Otherwise the report is built on
// vspMain first, since printHeldDocument needs its page count as well as the dialog's choices.
bool ReportRegistry::printReport(const QString& name, PrintControl& vspMain, clsRQCommonDialog& dialog,
                                 QWidget* parent, const std::function<void(const QString&)>& log) {
    SystemPrinters::install();
    vspMain.followApplicationPrinter();
    dialog.setVSPrinter(&vspMain);
    dialog.setParent(parent);
    dialog.setFlags(clsRQCommonDialog::PrintFlags);
    // The report is made after the dialog and names itself then: the dialog
    // must not offer the name of the report printed before.
    vspMain.setDocName(QString());
    if (!dialog.ShowPrinter()) return false;
    try {
        // Leaving the try block destroys busy before the handler runs, so it no longer exists
        // while the message box is up.
        clsMousePointer busy;
        busy.setPointerType(clsMousePointer::vbHourglass);
        vspMain.setPreview(true);
        if (log) log(QStringLiteral("mnuFilePrint - Before CallByName {"));
        instance().run(name, vspMain);
        // Not reached when the report throws, so a log that stops at the opening brace points to a
        // failure inside the report.
        if (log) log(QStringLiteral("mnuFilePrint - After CallByName }"));
        printHeldDocument(vspMain, dialog);
    } catch (const std::exception& e) {
        // A report that throws midway can leave its document open on the shared control.
        if (vspMain.IsDocOpen()) vspMain.KillDoc();
        Common().MsgBox(printFailureText(e), vb::vbExclamation, QStringLiteral("Print"));
        return false;
    }
    return true;
}

void ReportRegistry::previewReport(const QString& name, PrintControl& vspMain, clsRQCommonDialog& dialog,
                                   QWidget* parent) {
    frmPreview preview(parent);
    preview.setMainPrintControl(&vspMain);
    preview.setCommonDialog(&dialog);
    preview.setReport(name);
    // exec returns once the window is closed, so the pointers to vspMain and dialog need to last
    // only for this call.
    preview.exec();
}

bool ReportRegistry::printSetup(PrintControl& vspMain) {
    SystemPrinters::install();
    vspMain.followApplicationPrinter();
    return vspMain.PrintDialog(0);
}
