#pragma once
// The channel design program's main window: an MDI frame for the design
// windows, with the File, Design, Connections, Options, Window and Help menus
// and the toolbar; the design-file object and its events (caption, New, Open,
// Save and the recent files); the help line every design window writes to;
// the print control File Print draws the active window's report on. It is the
// design windows' shell (DesignShell) and the menus the design object
// switches (DesignMenus).
#include "design/engine/DesignMenus.h"
#include "design/forms/DesignShell.h"
#include "platform/prompts/Prompts.h"

#include <functional>
#include <memory>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>

class PrintControl;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class RQForm;
class RQHelpLine;
class clsSaveFile;
class frmDesignForm;

// In its own namespace: the detailing program's main window has the same name,
// and tools that show both programs' windows link both.
namespace svdesign {

class mdiMain : public QMainWindow, public DesignShell, public DesignMenus {
    Q_OBJECT
public:
    explicit mdiMain(QWidget* parent = nullptr);
    ~mdiMain() override;

    // The loaded main window, or null.
    static mdiMain* instance();
    bool closeApproved() const { return m_closeApproved; }

    // The application title, a blank and the version.
    QString TitleWithVersion() const;

    // ---- commands, by item index as the menus number them
    void mnuFile_Click(int Index);
    void mnuDesign_Click(int Index);
    void mnuConnections_Click(int Index);
    void mnuOptions_Click(int Index);
    void mnuHelp_Click(int Index);
    // Runs the File command of a toolbar button (1-based).
    void tbrMain_ButtonClick(int Button);

    // ---- controls other windows use
    QMdiArea* mdiArea() const { return m_mdiArea; }
    RQHelpLine* hlpMain() const { return m_hlpMain; }
    PrintControl& vspMain() const { return *m_vspMain; }
    clsSaveFile* SaveFile() const { return m_SaveFile; }
    RQForm* rqForm() const { return m_rqForm; }
    QToolBar* tbrMain() const { return m_tbrMain; }

    // Menus by control array and index. With n recent files, File items 14 ..
    // 13 + n are the recent files, 14 + n a separator and 15 + n Exit (Exit is
    // item 14 while there are none). There is no Help item 3.
    QList<QMenu*> mnuMain;
    QList<QAction*> mnuFile;
    QList<QAction*> mnuDesign;
    QList<QAction*> mnuConnections;
    QList<QAction*> mnuOptions;
    QMap<int, QAction*> mnuHelp;
    // Toolbar buttons 1 to 10 at positions 0 to 9.
    QList<QAction*> tbrButtons;
    QAction* tbrButton(int Button) const;

    // The active design window, or null.
    frmDesignForm* ActiveDesignForm() const;
    // The technical handbook where it is found (its own path, else on a CD), or empty.
    QString TechnicalHandbookPath() const;

    // ---- design-file events
    void SaveFile_BlankUpdated(bool Blank);
    void SaveFile_DirtyUpdated(bool Dirty);
    void SaveFile_FileNameUpdated(const QString& FileName);
    void SaveFile_NewFile(bool& Cancel);
    void SaveFile_OpenFile(bool& Cancel, const QString& FileName);
    void SaveFile_SaveFile(bool& Cancel, const QString& FileName);

    // The closing question; false keeps the window open.
    bool QueryUnload();

    // ---- DesignShell
    bool Dirty() const override;
    void setDirty(bool dirty) override;
    void setAllowPrint(bool allow) override;
    void setResetEntryEnabled(bool enabled) override;
    bool ShowForm(const QString& name, const QString& variant = {}) override;
    void CloseForm(const QString& name) override;
    bool FormVisible(const QString& name) const override;

    // ---- DesignMenus (File, Design, Connections, Options, Window, Help)
    int menuCount() const override { return int(mnuMain.size()); }
    bool isMenuVisible(int index) const override;
    void setMenuVisible(int index, bool visible) override;
    void setMenuEnabled(int index, bool enabled) override;
    void setToolbarEnabled(bool enabled) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void Form_Load();
    void handOverCommands();
    void refreshRecentFiles();
    void syncFileList();
    QString description() const;
    void updateCaption();
    QMdiSubWindow* subWindowOf(const QString& name) const;
    // Unloads every other window, the last loaded first.
    void closeOtherWindows();
    bool printerInstalled();
    void printerSetup();
    void printReport(bool preview);
    // Output to Word: the active window's report, after the job details.
    void outputToWord(bool toFile);
    void refreshPrintTooltip();
    void guarded(const QString& title, const std::function<void()>& command);

    QMdiArea* m_mdiArea = nullptr;
    QToolBar* m_tbrMain = nullptr;
    QMap<int, QString> m_hiddenTitles; // menu titles with their access keys, while hidden
    RQHelpLine* m_hlpMain = nullptr;
    std::unique_ptr<PrintControl> m_vspMain;
    FileDialogRequest m_dlgMain;
    RQForm* m_rqForm = nullptr;
    clsSaveFile* m_SaveFile = nullptr;
    DesignShell* m_previousShell = nullptr;
    bool m_closing = false;
    bool m_closeApproved = false;
};

} // namespace svdesign
