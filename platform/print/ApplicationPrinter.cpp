/*
 * Keeps one program-wide list of installed printers and one current printer, copied out of that
 * list together with its page settings. A new list goes in through replaceList, after which the
 * current printer is either reset to the default or selected again by name. The list holds the PDF
 * printer from the start and after each replacement, so there is an entry to fall back on. The
 * paper comes from the current printer when its code is a standard one, otherwise from the
 * environment, the paper file or A4, and reset() derives the page width from it.
 */
#include "platform/print/ApplicationPrinter.h"

#include "platform/files/WholeRead.h"
#include "platform/prompts/Prompts.h"

#include <cmath>
#include <QFile>
#include <QPageSize>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSizeF>

const QString ApplicationPrinter::PdfDeviceName = PrintRequest::pdfPrinterName();

namespace {
// Paper codes use the Windows DMPAPER numbering, which QPageSize::id(int) expects.
constexpr int kA4 = 9;
constexpr int kLetter = 1;

// A paper named as libpaper names it ("a4", "Letter"); 0 for a name not known.
int paperByName(QString name) {
    name = name.trimmed().toLower();
    // Names must be lower case here, because the input is lowered before the comparison.
    static const std::pair<const char*, int> names[] = {
        {"a4", kA4},      {"letter", kLetter}, {"legal", 5},  {"a3", 8},  {"a5", 11},
        {"executive", 7}, {"tabloid", 3},      {"ledger", 4}, {"b5", 13}, {"b4", 12},
    };
    for (const auto& [known, code] : names)
        if (name == QLatin1String(known)) return code;
    return 0;
}

// The paper of a locale name such as "en_US.UTF-8": Letter in the territories
// whose locales use it, A4 in the others; 0 for a locale of no territory (C, POSIX).
int paperOfLocale(const QString& locale) {
    // "en_US.UTF-8" leaves "US.UTF-8" after the underscore and "US" after the cut; "de_DE@euro"
    // leaves "DE". A territory not of two characters, as in "es_419", counts as none.
    const int underscore = locale.indexOf(u'_');
    if (underscore < 0) return 0;
    QString territory = locale.mid(underscore + 1);
    const int end = territory.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (end >= 0) territory.truncate(end);
    if (territory.size() != 2) return 0;
    static const QStringList letter{"US", "CA", "MX", "PH", "PR", "CL", "CO",
                                    "CR", "GT", "NI", "PA", "SV", "VE", "DO"};
    return letter.contains(territory.toUpper()) ? kLetter : kA4;
}

PrinterInfo pdfPrinter() {
    return PrinterInfo{ApplicationPrinter::PdfDeviceName, QStringLiteral("PDF"), QStringLiteral("FILE:"),
                       true, true};
}

struct Installed {
    QList<PrinterInfo> printers{pdfPrinter()};
    QString defaultName = ApplicationPrinter::PdfDeviceName;
    bool fromSystem = false;
    int version = 0;
};

Installed& installed() {
    static Installed list;
    return list;
}

// Replaces the list, the PDF printer added when not listed.
void replaceList(const QList<PrinterInfo>& printers, const QString& defaultName) {
    Installed& list = installed();
    list.printers = printers;
    bool hasPdf = false;
    for (const PrinterInfo& p : printers)
        hasPdf = hasPdf || p.name == ApplicationPrinter::PdfDeviceName;
    // With an empty list this makes the PDF printer the first entry, so first() below has
    // something to return.
    if (!hasPdf) list.printers << pdfPrinter();
    // A given defaultName is stored unchecked; reset() takes the first printer when no entry bears
    // it.
    list.defaultName = defaultName.isEmpty() ? list.printers.first().name : defaultName;
    list.fromSystem = true;
    ++list.version;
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
    replaceList(printers, defaultName);
    // The list must be replaced before this, since reset() looks the default up in it.
    instance().reset();
}

void ApplicationPrinter::updateInstalledPrinters(const QList<PrinterInfo>& printers,
                                                 const QString& defaultName) {
    replaceList(printers, defaultName);
    ApplicationPrinter& printer = instance();
    // Selecting the same name again copies the new entry, so a changed driver, port or paper is
    // picked up. Width, orientation and copies stay, and duplex drops to 1 if the printer no
    // longer offers it.
    if (!printer.selectPrinter(printer.DeviceName())) printer.reset();
}

int ApplicationPrinter::installedListVersion() {
    return installed().version;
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
    // This is a copy, so later changes to the list do not reach the current printer until it is
    // selected again or reset.
    m_printer = *p;
    if (!m_printer.canDuplex) m_duplex = 1;
    return true;
}

int ApplicationPrinter::desktopPaperSize() {
    return desktopPaperSize(QProcessEnvironment::systemEnvironment(), QStringLiteral("/etc/papersize"));
}

int ApplicationPrinter::desktopPaperSize(const QProcessEnvironment& env, const QString& paperFile) {
    if (const int code = paperByName(env.value(QStringLiteral("PAPERSIZE")))) return code;
    // The first variable that is not empty decides: with LC_ALL=C and LANG=en_US, LANG is not
    // consulted and the search goes on to the paper file.
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString locale = env.value(QLatin1String(name));
        if (locale.isEmpty()) continue;
        if (const int code = paperOfLocale(locale)) return code;
        break; // the setting in force names no territory
    }
    QFile file(paperFile);
    // Read whole first: a line that fails to be read leaves the file short of
    // its end, and a loop until its end then never ends.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The first line that is not a comment names the paper.
        const QList<QByteArray> lines =
            files::readToEnd(file, nullptr, 1 << 16).value_or(QByteArray()).split('\n');
        for (const QByteArray& read : lines) {
            const QString line = QString::fromLocal8Bit(read).trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            // An unknown name on this line ends the search too, and the result is A4.
            if (const int code = paperByName(line)) return code;
            break;
        }
    }
    return kA4;
}

int ApplicationPrinter::PaperSize() const {
    // A printer's own paper of no standard size counts as not known.
    const bool known = m_printer.paperSize > 0 && QPageSize::id(m_printer.paperSize) != QPageSize::Custom;
    // The desktop's paper is looked up afresh on each such call, so the result follows the
    // environment and the paper file.
    return known ? m_printer.paperSize : desktopPaperSize();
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
    // A valid value on a printer without duplex is stored as 1, while one out of range leaves the
    // old setting.
    m_duplex = m_printer.canDuplex ? value : 1;
}

void ApplicationPrinter::reset() {
    const auto p = findPrinter(installed().defaultName);
    m_printer = p ? *p : installed().printers.first();
    // PaperSize() reads m_printer, so the printer must be set first.
    const QPageSize paper(QPageSize::id(PaperSize()));
    // Millimetres to twips, 1440 to the inch: A4 is 210 * 1440 / 25.4 = 11905.5, rounded to 11906,
    // the same width used when the paper is not valid.
    m_width =
        paper.isValid() ? int(std::lround(paper.size(QPageSize::Millimeter).width() * 1440 / 25.4)) : 11906;
    m_orientation = 1;
    m_copies = 1;
    m_duplex = 1;
}
