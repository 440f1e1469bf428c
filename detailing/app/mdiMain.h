#pragma once
// The detailing program's main window: an MDI frame for the families' entry
// windows, with the menus and toolbar that create, open and save projects,
// print, export and import transfer files, open the entry windows and reach
// the options and help; the help line every form writes to; the background
// pictures that open the entry windows; and the shared controls other windows
// borrow (help line, print control, file dialog, image lists, order timer).
#include "detailing/project/DetailingWindows.h"
#include "platform/prompts/Prompts.h"

#include <array>
#include <functional>
#include <memory>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>

class PrintControl;
class QAction;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class RQForm;
class RQHelpLine;
class RQMdiBackground;
class clsSaveFile;
struct FamilyDescriptor;

class mdiMain : public QMainWindow, public DetailingWindows {
    Q_OBJECT
public:
    // Windows and dialogs that other parts of the program bring. Until one is
    // given, its menu item is disabled and the calls that need it do nothing.
    struct Services {
        // The report details dialog, modal: true when closed with OK.
        std::function<bool()> ShowReportDetails;
        // What the entry windows answer the project about their marks in hand;
        // the main window passes those questions on (not owned).
        DetailingWindows* EntryWindows = nullptr;
    };
    static Services& services();

    // The registered families with a place in the View menu, in that order.
    static QList<const FamilyDescriptor*> viewFamilies();
    // The registered family in that place of the View menu, or null.
    static const FamilyDescriptor* viewFamily(int place);

    explicit mdiMain(QWidget* parent = nullptr);
    ~mdiMain() override;

    // The loaded main window, or null.
    static mdiMain* instance();
    // True once a close has been agreed: the window is on its way out (its
    // deletion is posted) even while instance() still returns it.
    bool closeApproved() const { return m_closeApproved; }

    // ---- commands
    void mnuFile_Click(int Index);
    // Index: the family's place in the View menu (FamilyDescriptor::ViewItem).
    void mnuView_Click(int Index);
    void mnuOptions_Click(int Index);
    void mnuHelp_Click(int Index);
    // Runs the File command of a toolbar button (1-based).
    void tbrMain_ButtonClick(int Button);

    // ---- properties
    bool AutoRefreshMDIBackground() const;
    void setAutoRefreshMDIBackground(bool value);
    QString AppCaption() const { return m_AppCaption; }
    void setAppCaption(const QString& value);
    qint16 ChildCount() const { return m_ChildCount; }
    void setChildCount(qint16 value);

    // ---- controls and members other windows use
    QMdiArea* mdiArea() const { return m_mdiArea; }
    RQHelpLine* hlpMain() const { return m_hlpMain; }
    PrintControl& vspMain() const { return *m_vspMain; }
    FileDialogRequest& dlgMain() { return m_dlgMain; }
    // The image lists are drawn when first asked for, not while the window loads.
    const QMap<QString, QPixmap>& imlDatum() const;
    const QMap<QString, QPixmap>& imlGraphics() const;
    QTimer* tmrOrderSelection() const { return m_tmrOrderSelection; }
    clsSaveFile* SaveFile() const { return m_SaveFile; }
    RQForm* rqForm() const { return m_rqForm; }
    RQMdiBackground* background() const { return m_background.get(); }
    QToolBar* tbrMain() const { return m_tbrMain; }

    // Menus by control array and index, as the commands number them. The View
    // list holds an item per family in viewFamilies(), its place in the data. The File
    // list follows the menu: with n recent files, items 19 .. 18 + n are the
    // recent files, 19 + n a separator and 20 + n Exit. There is no Help item 3.
    QList<QMenu*> mnuMain;
    QList<QAction*> mnuFile;
    QList<QAction*> mnuView;
    QList<QAction*> mnuOptions;
    QMap<int, QAction*> mnuHelp;
    // Toolbar buttons 1 to 12 at positions 0 to 11.
    QList<QAction*> tbrButtons;
    QAction* tbrButton(int Button) const;

    // The technical handbook where it is found (its own path, else on a CD), or empty.
    QString TechnicalHandbookPath() const;
    // The help-line text for a point of the background, by quadrant.
    static QString quadrantHelpText(const QSize& area, const QPoint& at);
    static int quadrantViewItem(const QSize& area, const QPoint& at);

    // ---- DetailingWindows
    QString AppTitle() const override;
    void SetAppCaption(const QString& caption) override { setAppCaption(caption); }
    void SetMdiParentMenus(bool visible) override;
    void SetMenusAndToolbarEnabled(bool enabled) override;
    bool ShowReportDetails() override;
    PhaseFollower* BufferedMark(int family) override;
    clsPhaseQtys* BufferedPhaseQtys(int family) override;
    void FollowPhases(int family) override;
    void SwitchPhased(int family, bool isPhased) override;
    clsPhaseQtys* QtyEntryRows() override;
    void ChildCountBy(int delta) override { setChildCount(qint16(m_ChildCount + delta)); }
    void StartOrderTimer() override;

    // The handlers of the design-file object's events.
    void SaveFile_BlankUpdated(bool Blank);
    void SaveFile_DirtyUpdated(bool Dirty);
    void SaveFile_FileNameUpdated(const QString& FileName);
    void SaveFile_NewFile(bool& Cancel);
    void SaveFile_OpenFile(bool& Cancel, const QString& FileName);
    void SaveFile_SaveFile(bool& Cancel, const QString& FileName);

    // The closing checks; false keeps the window open.
    bool QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void Form_Load();
    void refreshRecentFiles();
    void syncFileList();
    void handOverCommands();
    bool inHouse() const;
    QString description() const;
    void updateCaptionForState();
    // Unloads the other windows, last loaded first (forward when closing); false
    // when one of them stayed open.
    bool closeOtherWindows(bool lastFirst);
    void exportTransferFile();
    void importTransferFile();
    void printReport(bool preview);
    void printerSetup();
    void refreshPrintTooltip();
    void log(const QString& line) const;
    void logStamped(const QString& line) const;
    // Runs a command so that no failure escapes to the event loop.
    void guarded(const QString& title, const std::function<void()>& command);
    void backgroundMouse(QEvent* event);

    QMdiArea* m_mdiArea = nullptr;
    QToolBar* m_tbrMain = nullptr;
    RQHelpLine* m_hlpMain = nullptr;
    std::unique_ptr<PrintControl> m_vspMain;
    FileDialogRequest m_dlgMain;
    mutable QMap<QString, QPixmap> m_imlDatum;
    mutable QMap<QString, QPixmap> m_imlGraphics;
    QTimer* m_tmrOrderSelection = nullptr;
    RQForm* m_rqForm = nullptr;
    std::unique_ptr<RQMdiBackground> m_background;
    clsSaveFile* m_SaveFile = nullptr;
    DetailingWindows* m_previousWindows = nullptr;

    QString m_AppCaption;
    qint16 m_ChildCount = 0;
    bool m_closing = false;
    bool m_closeApproved = false;
};
