#include "platform/print/ApplicationPrinter.h"

#include "platform/prompts/Prompts.h"

const QString ApplicationPrinter::PdfDeviceName = PrintRequest::pdfPrinterName();

namespace {
PrinterInfo pdfPrinter() {
    return PrinterInfo{ApplicationPrinter::PdfDeviceName, QStringLiteral("PDF"), QStringLiteral("FILE:"),
                       true, true};
}

struct Installed {
    QList<PrinterInfo> printers{pdfPrinter()};
    QString defaultName = ApplicationPrinter::PdfDeviceName;
    bool fromSystem = false;
};

Installed& installed() {
    static Installed list;
    return list;
}
} // namespace

ApplicationPrinter::ApplicationPrinter() {
    reset();
}

ApplicationPrinter& ApplicationPrinter::instance() {
    static ApplicationPrinter printer;
    return printer;
}

QList<PrinterInfo> ApplicationPrinter::installedPrinters() {
    return installed().printers;
}

void ApplicationPrinter::setInstalledPrinters(const QList<PrinterInfo>& printers,
                                              const QString& defaultName) {
    Installed& list = installed();
    list.printers = printers;
    bool hasPdf = false;
    for (const PrinterInfo& p : printers)
        hasPdf = hasPdf || p.name == PdfDeviceName;
    if (!hasPdf) list.printers << pdfPrinter();
    list.defaultName = defaultName.isEmpty() ? list.printers.first().name : defaultName;
    list.fromSystem = true;
    instance().reset();
}

bool ApplicationPrinter::hasInstalledList() {
    return installed().fromSystem;
}

std::optional<PrinterInfo> ApplicationPrinter::findPrinter(const QString& deviceName) {
    for (const PrinterInfo& p : installed().printers)
        if (p.name == deviceName) return p;
    return std::nullopt;
}

bool ApplicationPrinter::selectPrinter(const QString& deviceName) {
    const auto p = findPrinter(deviceName);
    if (!p) return false;
    m_printer = *p;
    if (!m_printer.canDuplex) m_duplex = 1;
    return true;
}

void ApplicationPrinter::setWidth(int twips) {
    if (twips > 0) m_width = twips;
}

void ApplicationPrinter::setOrientation(int value) {
    if (value == 1 || value == 2) m_orientation = value;
}

void ApplicationPrinter::setCopies(int value) {
    if (value >= 1) m_copies = value;
}

void ApplicationPrinter::setDuplex(int value) {
    if (value < 1 || value > 3) return;
    m_duplex = m_printer.canDuplex ? value : 1;
}

void ApplicationPrinter::reset() {
    const auto p = findPrinter(installed().defaultName);
    m_printer = p ? *p : installed().printers.first();
    m_width = 11906;
    m_orientation = 1;
    m_copies = 1;
    m_duplex = 1;
}
