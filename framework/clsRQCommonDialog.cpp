/*
 * Holds the page range and flags, and passes printer settings between the application printer, an
 * optional print control and the print dialog. Most setters write to the printer first, then read
 * back what it holds and give that to the control. ShowPrinter packs the current state into a
 * request, runs the dialog and applies the answer through those same setters. A control has to be
 * attached beforehand for its paper size, output file and document name to take part. Help goes
 * through a replaceable opener function shared by all objects of the class.
 */
#include "framework/clsRQCommonDialog.h"

#include "framework/clsCommon.h"
#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/Win1252.h"

#include <cmath>
#include <functional>
#include <QFileInfo>
#include <QObject>

namespace {
// One instance serves the whole program, so a setting changed through one dialog object is seen by
// the others.
ApplicationPrinter& printer() {
    return ApplicationPrinter::instance();
}

// Nothing shows help until the program's help window is installed.
bool noHelpViewer(const QString&, qint16, const QString&) {
    return false;
}

std::function<bool(const QString&, qint16, const QString&)>& helpOpener() {
    // Created on first use, so installing an opener does not depend on the order in which static
    // objects are initialised.
    static std::function<bool(const QString&, qint16, const QString&)> opener = noHelpViewer;
    return opener;
}

// The printer's two-sided setting for the print control's or the dialog's:
// 1 stays, 2 and 3 trade places; 0 for any other value.
qint16 printerDuplex(int duplex) {
    // The swap is its own inverse (2 becomes 3, and 3 becomes 2 again), so one function serves
    // both sources. Callers treat 0 as "leave the printer as it is".
    return duplex == 1 ? 1 : duplex == 2 ? 3 : duplex == 3 ? 2 : 0;
}

// Runs one step of taking the dialog's answer; a failing step leaves the rest to run.
template <typename F> void ignoringFailure(F&& step) {
    try {
        // Only exceptions derived from std::exception are swallowed; anything else still ends the
        // caller.
        step();
    } catch (const std::exception&) {
    }
}
} // namespace

void clsRQCommonDialog::setHelpOpener(std::function<bool(const QString&, qint16, const QString&)> opener) {
    // An empty function falls back to the default, since calling an empty std::function in
    // ShowHelp would throw.
    helpOpener() = opener ? std::move(opener) : noHelpViewer;
}

// ---------------------------------------------------------------- page range

void clsRQCommonDialog::setMin(qint16 value) {
    m_min = value;
    // The value set last wins and the others move to fit. With pages 1 to 1 and no maximum,
    // setMin(3) gives pages 3 to 3; the -1 maximum is left alone, as it is a marker and not a
    // page.
    if (m_fromPage < value) m_fromPage = value;
    if (m_toPage < value) m_toPage = value;
    if (m_max != -1 && m_max < value) m_max = value;
}

void clsRQCommonDialog::setMax(qint16 value) {
    m_max = value;
    // Must return before the comparisons: taken as a page number, -1 would drag ToPage, FromPage
    // and Min down to -1.
    if (value == -1) return;
    if (m_toPage > value) m_toPage = value;
    if (m_fromPage > value) m_fromPage = value;
    if (m_min > value) m_min = value;
}

void clsRQCommonDialog::setFromPage(qint16 value) {
    m_fromPage = value;
    // Raises the upper limits or lowers Min as needed. With ToPage 3 and Max 4, setFromPage(5)
    // moves both to 5.
    if (m_toPage < value) m_toPage = value;
    if (m_max != -1 && m_max < value) m_max = value;
    if (m_min > value) m_min = value;
}

void clsRQCommonDialog::setToPage(qint16 value) {
    m_toPage = value;
    if (m_max != -1 && m_max < value) m_max = value;
    // A smaller last page pulls the first page and Min down: with FromPage 5 and Min 3,
    // setToPage(2) sets both to 2.
    if (m_fromPage > value) m_fromPage = value;
    if (m_min > value) m_min = value;
}

// ---------------------------------------------------------------- printer and control

void clsRQCommonDialog::setFlags(qint32 value) {
    m_flags = value;
    if (VSPrinter()) VSPrinter()->setCollate((value & PD_COLLATE) ? 1 : 0);
}

PrintControl* clsRQCommonDialog::VSPrinter() const {
    // The weak pointer expires with the control, so the raw pointer is not handed out after that.
    // With no control attached it is empty, which also counts as expired.
    return m_controlLifetime.expired() ? nullptr : m_control;
}

void clsRQCommonDialog::setVSPrinter(PrintControl* control) {
    // Stored before the setters run, because they pass their results on to the attached control.
    m_control = control;
    m_controlLifetime = control ? control->lifetime() : std::weak_ptr<const void>();
    if (!control) return;
    // The device comes first, so that the settings after it go to the printer just selected.
    setPrinterDeviceName(control->Device());
    setPrinterWidth(std::round(control->PaperWidth()));
    if (control->Orientation() == PrintControl::orPortrait)
        setOrientation(1);
    else if (control->Orientation() == PrintControl::orLandscape)
        setOrientation(2);
    setCopies(qint16(control->Copies()));
    setPrinterCollate(control->Collate() == 1);
    if (const qint16 duplex = printerDuplex(control->Duplex())) setPrinterDuplex(duplex);
}

QString clsRQCommonDialog::PrinterDeviceName() const {
    return printer().DeviceName();
}

void clsRQCommonDialog::setPrinterDeviceName(const QString& name) {
    if (printer().DeviceName() != name) printer().selectPrinter(name);
    // Compares and passes on the printer's own name, not the argument: if the selection did not
    // take, the control follows the printer still in use.
    if (VSPrinter() && VSPrinter()->Device() != printer().DeviceName())
        VSPrinter()->setDevice(printer().DeviceName());
}

qint32 clsRQCommonDialog::PrinterWidth() const {
    return printer().Width();
}

void clsRQCommonDialog::setPrinterWidth(double twips) {
    printer().setWidth(int(std::lround(twips)));
    // The control gets the width the printer reports back, which need not be the one asked for.
    if (VSPrinter()) VSPrinter()->setPaperWidth(printer().Width());
}

qint16 clsRQCommonDialog::Orientation() const {
    return qint16(printer().Orientation());
}

void clsRQCommonDialog::setOrientation(qint16 value) {
    printer().setOrientation(value);
    if (!VSPrinter()) return;
    // Any orientation other than 1 or 2 leaves the control's setting unchanged.
    if (printer().Orientation() == 1)
        VSPrinter()->setOrientation(PrintControl::orPortrait);
    else if (printer().Orientation() == 2)
        VSPrinter()->setOrientation(PrintControl::orLandscape);
}

qint16 clsRQCommonDialog::Copies() const {
    return qint16(printer().Copies());
}

void clsRQCommonDialog::setCopies(qint16 value) {
    printer().setCopies(value);
    if (VSPrinter()) VSPrinter()->setCopies(printer().Copies());
}

void clsRQCommonDialog::setPrinterCollate(bool value) {
    // Collation lives in the flag bit alone; the application printer is not told, only the
    // control.
    if (value)
        m_flags |= PD_COLLATE;
    else
        m_flags &= ~PD_COLLATE;
    if (VSPrinter()) VSPrinter()->setCollate(value ? 1 : 0);
}

qint16 clsRQCommonDialog::PrinterDuplex() const {
    return qint16(printer().Duplex());
}

void clsRQCommonDialog::setPrinterDuplex(qint16 value) {
    printer().setDuplex(value);
    if (!VSPrinter()) return;
    // Translates from the printer's numbering, where 2 is horizontal and 3 is vertical, the
    // reverse of the dialog's.
    switch (printer().Duplex()) {
    case 1:
        VSPrinter()->setDuplex(PrintControl::dupSimplex);
        break;
    case 2:
        VSPrinter()->setDuplex(PrintControl::dupHorizontal);
        break;
    case 3:
        VSPrinter()->setDuplex(PrintControl::dupVertical);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- dialogs

bool clsRQCommonDialog::ShowPrinter() {
    PrintRequest request;
    request.flags = m_flags;
    request.fromPage = m_fromPage;
    request.toPage = m_toPage;
    request.minPage = m_min;
    // No maximum (-1) becomes 65535 as an unsigned 16-bit number, so the dialog gets a very high
    // limit instead of a negative one.
    request.maxPage = quint16(m_max);
    request.allPages = (m_flags & PD_PAGENUMS) == 0;
    // The system dialog knows the PDF printer by no name.
    request.printerName =
        printer().DeviceName() == ApplicationPrinter::PdfDeviceName ? QString() : printer().DeviceName();
    request.copies = printer().Copies();
    request.collate = PrinterCollate();
    request.orientation = printer().Orientation();
    // The dialog's duplex uses the print dialog's numbering: 2 vertical, 3 horizontal.
    request.duplex = printer().Duplex() == 2 ? 3 : printer().Duplex() == 3 ? 2 : 1;
    if (VSPrinter()) {
        request.paperSize = VSPrinter()->PaperSize();
        request.outputFile = VSPrinter()->OutputFile();
        request.docName = VSPrinter()->DocName();
    }
    // Cancelling returns before anything is written back, so the printer, control, flags and page
    // range stay as they were.
    if (!Prompts::current().printDialog(request)) return false;

    // A PDF file chosen in the dialog comes back without a printer name.
    const QString device = request.printerName.isEmpty() && !request.outputFile.isEmpty()
                               ? ApplicationPrinter::PdfDeviceName
                               : request.printerName;
    // A printer the program does not know (added or deleted while the dialog
    // was open) would leave the printer before in place, and the report would
    // print there unsaid.
    if (!device.isEmpty() && !ApplicationPrinter::findPrinter(device)) {
        Prompts::current().msgBox(QStringLiteral("The printer \"%1\" is not available. Print again to choose "
                                                 "from the printers there are now.")
                                      .arg(device),
                                  vb::vbExclamation | vb::vbOKOnly, QStringLiteral("Print"));
        return false;
    }
    setPrinterDeviceName(device);
    qint32 flags = request.flags;
    // The request's separate answers decide the two bits, whatever its flags held. Starting from
    // PrintFlags (0x100014), choosing a page range with collation gives 0x100016.
    flags = request.allPages ? (flags & ~PD_PAGENUMS) : (flags | PD_PAGENUMS);
    flags = request.collate ? (flags | PD_COLLATE) : (flags & ~PD_COLLATE);
    m_flags = flags;
    if (flags & PD_PAGENUMS) {
        // Clamped before narrowing, so a large number cannot wrap to a negative page. The order
        // settles a reversed range: from 7 to 4 first makes both pages 7, then both 4.
        setFromPage(qint16(qBound(-32768, request.fromPage, 32767)));
        setToPage(qint16(qBound(-32768, request.toPage, 32767)));
    }
    if (VSPrinter()) {
        const bool toFile = device == ApplicationPrinter::PdfDeviceName;
        // Cleared for an ordinary printer, so that a file name from an earlier PDF print does not
        // stay on the control.
        VSPrinter()->setOutputFile(toFile ? request.outputFile : QString());
    }
    // At least one copy: an answer of 0 becomes 1.
    const qint16 copies = qint16(qBound(1, request.copies, 32767));
    // Each setting is applied in its own step, so a printer that throws on one, such as duplex,
    // still gets the others, and ShowPrinter still returns true.
    ignoringFailure([&] { setPrinterCollate((flags & PD_COLLATE) != 0); });
    ignoringFailure([&] { setCopies(copies); });
    ignoringFailure([&] {
        if (const qint16 duplex = printerDuplex(request.duplex)) setPrinterDuplex(duplex);
    });
    ignoringFailure([&] { setOrientation(qint16(request.orientation)); });
    // The paper chosen in the dialog is the paper the report is laid out on and
    // printed on: otherwise an A4 layout went to Letter paper, its foot cut off.
    ignoringFailure([&] {
        // Without a control, with a user-defined size or with the size unchanged, the paper width
        // is left alone.
        if (!VSPrinter() || request.paperSize == PrintControl::pprUser ||
            request.paperSize == VSPrinter()->PaperSize())
            return;
        VSPrinter()->setPaperSize(request.paperSize);
        // Read after the size is set, so the width given to the printer is that of the new paper.
        setPrinterWidth(VSPrinter()->PaperWidth());
    });
    return true;
}

void clsRQCommonDialog::ShowHelp() {
    if (m_helpCommand != HELP_CONTENTS && m_helpCommand != HELP_PARTIALKEY) return;
    // Help that cannot be shown says so and names the file, rather than doing nothing.
    if (m_helpFile.trimmed().isEmpty() || !QFileInfo(m_helpFile).isFile()) {
        Common().MsgBox(QStringLiteral("The help file cannot be found:\r\r") + m_helpFile, vb::vbExclamation,
                        QStringLiteral("Help"));
        return;
    }
    // The key is passed on only for the index command; the contents command gets an empty one. The
    // default opener returns false, so the message below appears until a real one is installed.
    if (!helpOpener()(m_helpFile, m_helpCommand, m_helpCommand == HELP_PARTIALKEY ? m_helpKey : QString()))
        Common().MsgBox(QStringLiteral("The help file cannot be opened:\r\r") + m_helpFile, vb::vbExclamation,
                        QStringLiteral("Help"));
}

QString clsRQCommonDialog::GetStrFromPtrA(const char* address) {
    // A null address gives an empty string. Otherwise bytes are read up to the first zero, so the
    // text must be terminated, and they are decoded as Windows-1252.
    if (!address) return {};
    return vb::fromWin1252(QByteArray(address));
}
