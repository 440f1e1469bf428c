#pragma once
// The company object of both main programs: the program's file paths, the
// disclaimer texts, the user's own company (the client) kept in "Client.DAT",
// the job number and description and the company code kept in the
// application INI, the product company's names and address, the install
// paths of the group's other products, and the enabling of the main window's
// File menu and toolbar. One instance per program, reached through Haldor().
//
// The members that show windows or act on the main window's menus live in
// clsHaldor_widgets.cpp of the widgets library.
#include "framework/DisclaimerTexts.h"

#include <functional>
#include <QMap>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;
class RQForm;
class RQHelpLine;
class clsSaveFile;

class clsHaldor : public DisclaimerTexts {
public:
    clsHaldor();

    // ---- paths
    QString PathToApplicationINI() const { return m_PathToApplicationINI; }
    void setPathToApplicationINI(const QString& value) { m_PathToApplicationINI = value; }
    // Where "Client.DAT" is written. When it is not there yet, a "Client.DAT" in
    // PathToClientDefault (the one a business ships beside the program) is read.
    QString PathToClient() const { return m_PathToClient; }
    void setPathToClient(const QString& value) { m_PathToClient = value; }
    QString PathToClientDefault() const { return m_PathToClientDefault; }
    void setPathToClientDefault(const QString& value) { m_PathToClientDefault = value; }
    QString PathToHelp() const { return m_PathToHelp; }
    // Also makes the file the program's help file (ApplicationHelpFile).
    void setPathToHelp(const QString& value);
    QString PathToLogoBMP() const { return m_PathToLogoBMP; }
    void setPathToLogoBMP(const QString& value) { m_PathToLogoBMP = value; }
    QString PathToTechnicalHandbook() const { return m_PathToTechnicalHandbook; }
    void setPathToTechnicalHandbook(const QString& value) { m_PathToTechnicalHandbook = value; }
    QString PathToLoadTables() const { return m_PathToLoadTables; }
    void setPathToLoadTables(const QString& value) { m_PathToLoadTables = value; }
    QString PathToWindowPositionsINI() const { return m_PathToWindowPositionsINI; }
    void setPathToWindowPositionsINI(const QString& value) { m_PathToWindowPositionsINI = value; }
    static QString ApplicationHelpFile();

    // The paths as both programs' start-up sets them. What ships with the
    // program (help, logo, handbook) is read from its folder; what the
    // program writes (its INI, "Client.DAT", "WindowPositions.INI") lives in
    // the user's own folder for the program. programName is the program's
    // file name without extension (the executable's when empty).
    void SetProgramPaths(const QString& programName = {});

    // The section of the application INI: the application title
    // (QCoreApplication::applicationName() unless set).
    QString ApplicationTitle() const;
    void setApplicationTitle(const QString& title) { m_ApplicationTitle = title; }

    // ---- client details
    QString ClientName() const { return m_ClientName; }
    void setClientName(const QString& v) { m_ClientName = v; }
    QString ClientAdd1() const { return m_ClientAdd[0]; }
    void setClientAdd1(const QString& v) { m_ClientAdd[0] = v; }
    QString ClientAdd2() const { return m_ClientAdd[1]; }
    void setClientAdd2(const QString& v) { m_ClientAdd[1] = v; }
    QString ClientAdd3() const { return m_ClientAdd[2]; }
    void setClientAdd3(const QString& v) { m_ClientAdd[2] = v; }
    QString ClientAdd4() const { return m_ClientAdd[3]; }
    void setClientAdd4(const QString& v) { m_ClientAdd[3] = v; }
    QString ClientTel() const { return m_ClientTel; }
    void setClientTel(const QString& v) { m_ClientTel = v; }
    QString ClientFax() const { return m_ClientFax; }
    void setClientFax(const QString& v) { m_ClientFax = v; }
    QString ClientEmail() const { return m_ClientEmail; }
    void setClientEmail(const QString& v) { m_ClientEmail = v; }

    // Writes the eight client fields to PathToClient, one Windows-1252 line
    // each ended by CR LF, replacing the file whole; false when it cannot.
    bool SaveClient();
    // Why the last SaveClient failed, in words for the user ("the disk is full").
    QString SaveClientFailure() const { return m_SaveClientFailure; }
    // Reads the client fields. A missing file empties them, writes a file of
    // eight empty lines and answers false; a file of other length is read as
    // the old programs read it. Throws vb::Error when the file is there but
    // cannot be read.
    bool LoadClient();
    // LoadClient for the windows and the start-up: a file that is there but
    // cannot be read is reported, the details are left blank and the answer
    // is true (the file exists, so nobody is asked to enter them again).
    bool LoadClientOrReport();

    // ---- INI-backed properties, read and written afresh each time
    bool SaveWindowPositions() const;
    bool setSaveWindowPositions(bool value);
    QString JobNumber() const;
    // False when the INI could not be written.
    bool setJobNumber(const QString& value);
    QString JobDescription() const;
    bool setJobDescription(const QString& value);
    // Both job details in one write: stored together or, false, not at all.
    bool setJobDetails(const QString& number, const QString& description);
    // The message for job details setJobDetails could not store: what, where and why.
    QString JobDetailsRefusal() const;
    // "Q" unless the INI says otherwise; never written by the programs.
    QString Company() const;

    // ---- company texts by company code (compared exactly)
    QString CompanyNameShort() const;
    QString CompanyNameLong() const;
    QString CompanyNameLong(const QString& whichCompany) const;
    QString CompanyAddressShort() const;
    QString CompanyAddress() const;
    struct CompanyTexts {
        QString nameShort;
        QString nameLong;
        QString addressShort;
    };
    static CompanyTexts companyTexts(const QString& code);

    // The disclaimer paragraphs the detailing program shows at start-up.
    void SetDetailingDisclaimerTexts();

    // ---- installed products
    // The install path of a product ("Torvane", "Selvac", "Plenor", "Detailing",
    // "T907", "T907a", "T334", any case) from the registry, "NA" when it is not
    // installed; an unknown name is reported and gives empty text.
    QString GetPath(const QString& strProduct) const;
    // The first CD folder holding the file, followed by the file's name; empty when none.
    QString CDFilePath(const QString& strFileName) const;
    // Offers to run the PDF viewer's set-up from the Toolkit CD.
    void InstallAcrobat() const;

    // ---- the design-file object of the main window
    clsSaveFile* SaveFile() const { return m_SaveFile; }
    void setSaveFile(clsSaveFile* file) { m_SaveFile = file; }

    // ---- the main window's commands (widgets library)
    // The main window hands over its File menu items and toolbar buttons by
    // their indexes, its toolbar (redrawn after changes), its help line and
    // its Help menu handler (called with the item index; 0 is help contents).
    void setMainWindow(QWidget* mainWindow, const QMap<int, QAction*>& fileMenu,
                       const QMap<int, QAction*>& toolbarButtons, QWidget* toolbar = nullptr);
    QWidget* MainWindow() const;
    // A main toolbar button by its index; null when the main window has none.
    QAction* ToolbarButton(int index) const { return toolButton(index); }
    RQHelpLine* HelpLine() const;
    void setHelpLine(RQHelpLine* line);
    void setHelpMenuHandler(std::function<void(int)> handler) { m_helpMenu = std::move(handler); }
    // Runs the main window's Help menu item.
    void runHelpMenu(int index) const;
    // F1: the help page of the window in hand (the widget with the focus, or a
    // window of the program), in the program's help collection PathToHelp.
    void ShowHelpFor(const QWidget* inHand) const;
    // The Word-output component's availability; unset in a program without one.
    void setWordOutputAvailable(std::function<bool()> available) { m_wordOutput = std::move(available); }

    bool NewEnabled() const;
    void setNewEnabled(bool value);
    bool PrintEnabled() const;
    void setPrintEnabled(bool value);
    bool SaveEnabled(bool SaveFileOpen = false) const;
    void setSaveEnabled(bool SaveFileOpen, bool value);
    bool AllowNew() const { return m_AllowNew; }
    void setAllowNew(bool value);
    bool AllowPrint() const { return m_AllowPrint; }
    void setAllowPrint(bool value);
    bool AllowSave() const { return m_AllowSave; }
    void setAllowSave(bool value);

    // ---- windows (widgets library)
    // How a window wants its position memory set up. Sizes in twips; 0 takes
    // the form's own. The last size and place are used only where asked for
    // and while SaveWindowPositions is on.
    struct FormPlace {
        int width = 0;
        int height = 0;
        int windowState = 0; // 2 opens maximised
        bool lastSize = false;
        bool lastPosition = true;
        bool moveCursorToDefault = true;
        bool windowFlag = false;
        bool helpLine = true; // the help line goes back to its default when it closes
    };
    // Sets up the window's position memory with the program's
    // "WindowPositions.INI", help line and option, centred by default.
    void SetUpForm(RQForm* rqfrm, const FormPlace& place) const;
    void ShowAboutBox(QWidget* Parent) const;
    // The notice the About box carries.
    static QString LegalNotice();
    void ShowDisclaimer();
    bool ShowClient();
    bool ShowJobDetails();
    void ResetWinPos();
    void ResetFields(QWidget* frm = nullptr);

private:
    QString iniValue(const QString& key, const QString& fallback) const;
    bool setIniValue(const QString& key, const QString& value);
    // Empties the client details.
    void clearClient();
    bool saveBlank() const;
    bool saveDirty() const;
    QAction* fileItem(int index) const;
    QAction* toolButton(int index) const;
    void redrawToolbar() const;

    QString m_PathToApplicationINI;
    QString m_PathToClient;
    QString m_SaveClientFailure;
    QString m_JobDetailsFailure;
    QString m_PathToClientDefault;
    QString m_PathToHelp;
    QString m_PathToLogoBMP;
    QString m_PathToTechnicalHandbook;
    QString m_PathToLoadTables;
    QString m_PathToWindowPositionsINI;
    QString m_ApplicationTitle;
    QString m_ClientName;
    QString m_ClientAdd[4];
    QString m_ClientTel;
    QString m_ClientFax;
    QString m_ClientEmail;
    clsSaveFile* m_SaveFile = nullptr;
    bool m_AllowNew = true;
    bool m_AllowPrint = true;
    bool m_AllowSave = true;

    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_toolbar;
    QMap<int, QPointer<QAction>> m_fileMenu;
    QMap<int, QPointer<QAction>> m_toolbarButtons;
    QPointer<RQHelpLine> m_helpLine;
    std::function<void(int)> m_helpMenu;
    std::function<bool()> m_wordOutput;
};

// The program's one company object.
clsHaldor& Haldor();
