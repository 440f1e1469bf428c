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
#include "framework/frmMdiFrame.h"

#include <functional>
#include <QList>
#include <QMap>

class QAction;
class QMdiSubWindow;
class frmDesignForm;

// In its own namespace: the detailing program's main window has the same name,
// and tools that show both programs' windows link both.
namespace svdesign {

class mdiMain : public frmMdiFrame, public DesignShell, public DesignMenus {
    Q_OBJECT
public:
    explicit mdiMain(QWidget* parent = nullptr);
    ~mdiMain() override;

    // The loaded main window, or null.
    static mdiMain* instance();

    // The application title, a blank and the version.
    QString TitleWithVersion() const;

    // ---- commands, by item index as the menus number them
    void mnuFile_Click(int Index) override;
    void mnuDesign_Click(int Index);
    void mnuConnections_Click(int Index);
    void mnuOptions_Click(int Index) override;
    void mnuHelp_Click(int Index) override;

    // Menus by control array and index, beside the frame's. With n recent files,
    // File items 14 .. 13 + n are the recent files, 14 + n a separator and 15 + n
    // Exit (Exit is item 14 while there are none). Toolbar buttons 1 to 10.
    QList<QAction*> mnuDesign;
    QList<QAction*> mnuConnections;

    // The active design window, or null.
    frmDesignForm* ActiveDesignForm() const;
    // The technical handbook where it is found (its own path, else on a CD), or empty.
    QString TechnicalHandbookPath() const override;

    // ---- design-file events
    void SaveFile_BlankUpdated(bool Blank) override;
    void SaveFile_DirtyUpdated(bool Dirty) override;
    void SaveFile_FileNameUpdated(const QString& FileName) override;
    void SaveFile_NewFile(bool& Cancel) override;
    void SaveFile_OpenFile(bool& Cancel, const QString& FileName) override;
    void SaveFile_SaveFile(bool& Cancel, const QString& FileName) override;

    // The closing question; false keeps the window open.
    bool QueryUnload() override;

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
    QString closeFailureReason(const std::exception& e) const override;
    void logCommandFailure(const QString& line) const override;

private:
    void buildMenus();
    void Form_Load();
    void handOverCommands();
    void updateCaption();
    QMdiSubWindow* subWindowOf(const QString& name) const;
    // Unloads every other window, the last loaded first.
    void closeOtherWindows();
    bool printerInstalled();
    void printerSetup();
    void printReport(bool preview);
    // Output to Word: the active window's report, after the job details.
    void outputToWord(bool toFile);

    QMap<int, QString> m_hiddenTitles; // menu titles with their access keys, while hidden
    DesignShell* m_previousShell = nullptr;
};

} // namespace svdesign
