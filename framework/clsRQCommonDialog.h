#pragma once
// The printer-setup object of both main programs: shows the system print dialog
// over the application printer, takes the user's choice back and keeps the
// application printer and one print control in step, so that a report made on
// that control prints with the chosen printer, orientation, copies, collation,
// duplex and page range. Also opens the program's help collection.
#include <functional>
#include <memory>
#include <QPointer>
#include <QString>

class PrintControl;
class QObject;

class clsRQCommonDialog {
public:
    // Print-dialog flags.
    static constexpr qint32 PD_PAGENUMS = 0x2;
    static constexpr qint32 PD_NOSELECTION = 0x4;
    static constexpr qint32 PD_COLLATE = 0x10;
    static constexpr qint32 PD_HIDEPRINTTOFILE = 0x100000;
    // What every caller sets before ShowPrinter: hide print-to-file, collate, no selection.
    static constexpr qint32 PrintFlags = 1048596;
    // Help commands of ShowHelp.
    static constexpr qint16 HELP_CONTENTS = 3;
    static constexpr qint16 HELP_PARTIALKEY = 261;

    clsRQCommonDialog() = default;

    // Page range; the setters keep Min <= FromPage <= ToPage <= Max (Max -1: no maximum).
    qint16 Min() const { return m_min; }
    void setMin(qint16 value);
    qint16 Max() const { return m_max; }
    void setMax(qint16 value);
    qint16 FromPage() const { return m_fromPage; }
    void setFromPage(qint16 value);
    qint16 ToPage() const { return m_toPage; }
    void setToPage(qint16 value);

    qint32 Flags() const { return m_flags; }
    void setFlags(qint32 value);
    QObject* Parent() const { return m_parent; }
    void setParent(QObject* window) { m_parent = window; }
    // The print control kept in step; setting it takes its setup into the application printer.
    // Null once the control has been destroyed.
    PrintControl* VSPrinter() const;
    void setVSPrinter(PrintControl* control);

    // The application printer; every setter hands what the printer took on to the control.
    QString PrinterDeviceName() const;
    void setPrinterDeviceName(const QString& name);
    qint32 PrinterWidth() const;
    void setPrinterWidth(double twips);
    qint16 Orientation() const;
    void setOrientation(qint16 value);
    qint16 Copies() const;
    void setCopies(qint16 value);
    bool PrinterCollate() const { return (m_flags & PD_COLLATE) != 0; }
    void setPrinterCollate(bool value);
    qint16 PrinterDuplex() const;
    void setPrinterDuplex(qint16 value);

    qint16 HelpCommand() const { return m_helpCommand; }
    void setHelpCommand(qint16 value) { m_helpCommand = value; }
    qint32 HelpContext() const { return m_helpContext; }
    void setHelpContext(qint32 value) { m_helpContext = value; }
    qint32 hwndOwner() const { return m_hwndOwner; }
    void sethwndOwner(qint32 value) { m_hwndOwner = value; }
    QString HelpFile() const { return m_helpFile; }
    void setHelpFile(const QString& path) { m_helpFile = path; }
    QString HelpKey() const { return m_helpKey; }
    void setHelpKey(const QString& key) { m_helpKey = key; }

    // The print dialog; true when the user confirmed it.
    bool ShowPrinter();
    // Opens the help file for HELP_CONTENTS and HELP_PARTIALKEY; other commands do
    // nothing. A help file that is not there, or that no program can show, is reported.
    void ShowHelp();
    // The zero-terminated 8-bit text at address.
    static QString GetStrFromPtrA(const char* address);

    // Opens a help file at its contents (HELP_CONTENTS) or at its index with the
    // key (HELP_PARTIALKEY): the program's help window, once the program installs it.
    static void
    setHelpOpener(std::function<bool(const QString& file, qint16 command, const QString& key)> opener);

private:
    qint16 m_min = 1;
    qint16 m_max = -1;
    qint16 m_fromPage = 1;
    qint16 m_toPage = 1;
    qint32 m_flags = 0;
    QPointer<QObject> m_parent;
    PrintControl* m_control = nullptr;
    std::weak_ptr<const void> m_controlLifetime;
    qint16 m_helpCommand = 0;
    qint32 m_helpContext = 0;
    qint32 m_hwndOwner = 0;
    QString m_helpFile;
    QString m_helpKey;
};
