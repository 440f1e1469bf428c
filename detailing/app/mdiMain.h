#pragma once
// The detailing program's main window: an MDI frame for the families' entry
// windows, with the menus and toolbar that create, open and save projects,
// print, export and import transfer files, open the entry windows and reach
// the options and help; the help line every form writes to; the background
// pictures that open the entry windows; and the shared controls other windows
// borrow (help line, print control, file dialog, image lists, order timer).
#include "detailing/project/DetailingWindows.h"
#include "framework/frmMdiFrame.h"

#include <functional>
#include <memory>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>

class QAction;
class QTimer;
class RQMdiBackground;
struct FamilyDescriptor;

class mdiMain : public frmMdiFrame, public DetailingWindows {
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
    // Once closeApproved() the window is on its way out (its deletion is
    // posted) even while this still returns it.
    static mdiMain* instance();

    // ---- commands
    void mnuFile_Click(int Index) override;
    // Index: the family's place in the View menu (FamilyDescriptor::ViewItem).
    void mnuView_Click(int Index);
    void mnuOptions_Click(int Index) override;
    void mnuHelp_Click(int Index) override;

    // ---- properties
    bool AutoRefreshMDIBackground() const;
    void setAutoRefreshMDIBackground(bool value);
    QString AppCaption() const { return m_AppCaption; }
    void setAppCaption(const QString& value);
    qint16 ChildCount() const { return m_ChildCount; }
    void setChildCount(qint16 value);

    // ---- controls and members other windows use, beside the frame's
    FileDialogRequest& dlgMain() { return *m_dlgMain; }
    // The image lists are drawn when first asked for, not while the window loads.
    const QMap<QString, QPixmap>& imlDatum() const;
    const QMap<QString, QPixmap>& imlGraphics() const;
    QTimer* tmrOrderSelection() const { return m_tmrOrderSelection; }
    RQMdiBackground* background() const { return m_background.get(); }

    // Menus by control array and index, as the commands number them, beside the
    // frame's. The View list holds an item per family in viewFamilies(), its place
    // in the data. The File list follows the menu: with n recent files, items
    // 19 .. 18 + n are the recent files, 19 + n a separator and 20 + n Exit.
    // Toolbar buttons 1 to 12.
    QList<QAction*> mnuView;

    // The technical handbook where it is found (its own path, else on a CD), or empty.
    QString TechnicalHandbookPath() const override;
    // The help-line text for a point of the background: that of the family
    // whose View item the quadrant is; empty for none.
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
    void SaveFile_BlankUpdated(bool Blank) override;
    void SaveFile_DirtyUpdated(bool Dirty) override;
    void SaveFile_FileNameUpdated(const QString& FileName) override;
    void SaveFile_NewFile(bool& Cancel) override;
    void SaveFile_OpenFile(bool& Cancel, const QString& FileName) override;
    void SaveFile_SaveFile(bool& Cancel, const QString& FileName) override;

    // The closing checks; false keeps the window open.
    bool QueryUnload() override;
    // Unsaved changes of the project or of a mark in an entry window; in
    // in-house mode, an entry window open on an order line (its marks go back
    // as it closes).
    bool HasUnsavedWork() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // An error's description carries its number.
    QString commandFailureReason(const std::exception& e) const override;
    void logCommandFailure(const QString& line) const override { log(line); }

private:
    void buildMenus();
    void Form_Load();
    void handOverCommands();
    bool inHouse() const;
    void updateCaptionForState();
    // The caption without the title of a maximised child window shown behind it.
    QString ownCaption() const;
    // Unloads the other windows, last loaded first (forward when closing); false
    // when one of them stayed open.
    bool closeOtherWindows(bool lastFirst);
    // Before New or Open replace the project: the question about unsaved
    // changes, then the other windows closed; false when either refused.
    bool closeOthersBeforeReplacing(const QString& title);
    void exportTransferFile();
    void importTransferFile();
    void printReport(bool preview);
    // The active window stores what is being typed (a field, a grid row), as
    // a save takes it; windows without SaveFields are passed over.
    void storeActiveEdits();
    void printerSetup();
    void log(const QString& line) const;
    void logStamped(const QString& line) const;
    void backgroundMouse(QEvent* event);

    mutable QMap<QString, QPixmap> m_imlDatum;
    mutable QMap<QString, QPixmap> m_imlGraphics;
    QTimer* m_tmrOrderSelection = nullptr;
    std::unique_ptr<RQMdiBackground> m_background;
    DetailingWindows* m_previousWindows = nullptr;

    QString m_AppCaption;
    qint16 m_ChildCount = 0;
};
