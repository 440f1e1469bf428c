#pragma once
#include <optional>
#include <QList>
#include <QString>

class QProcessEnvironment;

// One installed printer as the programs see it.
struct PrinterInfo {
    QString name;
    QString driver;
    QString port;
    bool canCollate = true;
    bool canDuplex = true;
    // The paper the printer holds by default, as a paper code; 0 when it is not
    // known (the PDF printer): the desktop's paper then.
    int paperSize = 0;
};

// The running program's current printer: one of the installed printers with
// its page width, orientation, copies and duplex. Values use the printer's own
// numbering: orientation 1 portrait, 2 landscape; duplex 1 simplex,
// 2 horizontal, 3 vertical.
class ApplicationPrinter {
public:
    // The printer that writes PDF files; always installed.
    static const QString PdfDeviceName;

    static ApplicationPrinter& instance();

    // Installed printers, the PDF printer last unless listed. Replacing the list
    // makes defaultName (or the first printer) the current one.
    static QList<PrinterInfo> installedPrinters();
    static void setInstalledPrinters(const QList<PrinterInfo>& printers, const QString& defaultName = {});
    static std::optional<PrinterInfo> findPrinter(const QString& deviceName);
    // True once the list has come from the system (or a test) rather than the default.
    static bool hasInstalledList();
    // The list again while the program runs, as printers come and go: the current
    // printer and its settings stay while it is still installed, otherwise
    // defaultName (or the first printer) becomes current.
    static void updateInstalledPrinters(const QList<PrinterInfo>& printers, const QString& defaultName = {});
    // Changes whenever the list is replaced or updated.
    static int installedListVersion();

    QString DeviceName() const { return m_printer.name; }
    QString DriverName() const { return m_printer.driver; }
    QString Port() const { return m_printer.port; }
    const PrinterInfo& info() const { return m_printer; }
    // Makes the first installed printer named deviceName (exact) current; false when none is.
    bool selectPrinter(const QString& deviceName);

    // The paper a new document is laid out on: the printer's own, else the desktop's.
    int PaperSize() const;
    // The desktop's paper as a paper code (A4 or Letter and the like): the
    // PAPERSIZE variable, else the territory of the locale's paper setting
    // (LC_ALL, LC_PAPER, LANG), else the system's paper file, else A4.
    static int desktopPaperSize();
    static int desktopPaperSize(const QProcessEnvironment& env, const QString& paperFile);

    int Width() const { return m_width; }
    void setWidth(int twips);
    int Orientation() const { return m_orientation; }
    void setOrientation(int value); // other values than 1 and 2 are refused
    int Copies() const { return m_copies; }
    void setCopies(int value); // below 1 is refused
    int Duplex() const { return m_duplex; }
    void setDuplex(int value); // other values than 1 to 3 are refused; simplex on a printer without duplex

    // Back to the default printer and settings.
    void reset();

private:
    ApplicationPrinter();
    PrinterInfo m_printer;
    int m_width = 11906;
    int m_orientation = 1;
    int m_copies = 1;
    int m_duplex = 1;
};
