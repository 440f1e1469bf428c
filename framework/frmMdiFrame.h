#pragma once
// The main window frame both programs share: an MDI area for the program's
// windows with the help line below it, the print control, the toolbar, the
// File menu's standard items, the Options, Window and Help menus, and the
// design-file object whose events the program answers. Each program adds its
// own menus, captions, windows and commands.
#include <exception>
#include <functional>
#include <memory>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QString>
#include <utility>

class PrintControl;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class RQForm;
class RQHelpLine;
class SessionEnd;
class clsRQCommonDialog;
class clsSaveFile;
struct FileDialogRequest;

class frmMdiFrame : public QMainWindow {
    Q_OBJECT
public:
    // FileDescription: what the program's files hold ("Design", "Project"),
    // the word the File commands and captions are made of.
    explicit frmMdiFrame(const QString& FileDescription, QWidget* parent = nullptr);
    ~frmMdiFrame() override;

    // True once a close has been agreed: the window is on its way out.
    bool closeApproved() const { return m_closeApproved; }

    // ---- commands, by item index as the menus number them
    virtual void mnuFile_Click(int Index) = 0;
    virtual void mnuOptions_Click(int Index) = 0;
    virtual void mnuHelp_Click(int Index) = 0;
    // Runs the File command of a toolbar button (1-based).
    void tbrMain_ButtonClick(int Button);

    // ---- controls other windows use
    QMdiArea* mdiArea() const { return m_mdiArea; }
    RQHelpLine* hlpMain() const { return m_hlpMain; }
    PrintControl& vspMain() const { return *m_vspMain; }
    clsSaveFile* SaveFile() const { return m_SaveFile; }
    RQForm* rqForm() const { return m_rqForm; }
    QToolBar* tbrMain() const { return m_tbrMain; }

    // Menus by control array and index. There is no Help item 3.
    QList<QMenu*> mnuMain;
    QList<QAction*> mnuFile;
    QList<QAction*> mnuOptions;
    QMap<int, QAction*> mnuHelp;
    // Toolbar buttons from 1 at positions from 0.
    QList<QAction*> tbrButtons;
    QAction* tbrButton(int Button) const;

    // The technical handbook where it is found, or empty.
    virtual QString TechnicalHandbookPath() const = 0;

    // ---- design-file events
    virtual void SaveFile_BlankUpdated(bool Blank) = 0;
    virtual void SaveFile_DirtyUpdated(bool Dirty) = 0;
    virtual void SaveFile_FileNameUpdated(const QString& FileName) = 0;
    virtual void SaveFile_NewFile(bool& Cancel) = 0;
    virtual void SaveFile_OpenFile(bool& Cancel, const QString& FileName) = 0;
    virtual void SaveFile_SaveFile(bool& Cancel, const QString& FileName) = 0;

    // The closing checks; false keeps the window open.
    virtual bool QueryUnload() = 0;
    // Whether closing now would lose work or ask about it: unsaved changes of
    // the file, by default.
    virtual bool HasUnsavedWork() const;
    // The desktop session is ending: the window closes with its closing
    // questions where the session manager lets it ask, and calls the end off
    // where work would be lost.
    void SessionEnding(SessionEnd& session);

    // The status line, with the help line at the height its font needs, is
    // made as the window is first shown: until then the window measures no
    // text, so it can be built while the fonts are still loading.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The reason told when the closing checks fail.
    virtual QString closeFailureReason(const std::exception& e) const;

    // Runs a command so that no failure escapes to the event loop: a failure is
    // written to the program's log and told under the command's title. One asked
    // by the events another command lets through waits for that command's end.
    void guarded(const QString& title, const std::function<void()>& command);
    // The reason a failed command gives: an error's description, else what it says.
    virtual QString commandFailureReason(const std::exception& e) const;
    virtual void logCommandFailure(const QString& line) const = 0;

    // ---- menus and toolbar
    QMenu* addMenu(const QString& caption, const QString& name);
    // A separator for "-".
    static QAction* addItem(QMenu* menu, const QString& caption, const QKeySequence& key = {});
    // File items 0 to 13: New, Open, Save and Save As for the file description,
    // printing, Word output, and a separator after each group.
    QMenu* addFileMenu();
    // Hands every File item to mnuFile_Click by its place, once the program's
    // own items and Exit are in.
    void connectFileMenu();
    void addOptionsMenu();
    // The open windows in the order they were opened; closeItem puts a Close
    // for the active one first.
    void addWindowMenu(bool closeItem);
    void addHelpMenu();
    // Buttons 1 to count, the given ones separators, the rest showing picture(button).
    void buildToolbar(int count, const QList<int>& separators, const std::function<QIcon(int)>& picture);
    // The File item each toolbar button runs.
    QMap<int, int> m_buttonFileItems{{1, 0}, {2, 1}, {3, 3}, {5, 7}, {6, 8}, {7, 6}, {9, 11}, {10, 12}};

    // ---- loading steps
    // Position memory: 95 % of the screen, maximised.
    void setUpPositionMemory();
    // The design-file object, for the program title, Exit's File item and the file extension.
    void makeSaveFile(const QString& title, int exitItem, const QString& extension);
    // New, Open, Save and Save As, items and buttons, from the file description; then
    // a blank, clean, unnamed file.
    void startFileCommands();
    // The print, preview, printer set-up and Word buttons' tool tips.
    void setCommandTooltips();
    // Exit with its key, About with the program title, and the entry reset off.
    void captionExitAndAbout(int exitItem, const QString& title);

    QString description() const;
    void syncFileList();
    void refreshRecentFiles();
    void refreshPrintTooltip();

    // ---- commands both programs run alike; true when Index was one of them
    // Save Window Positions, Reset Standard Window Positions, Client and Job Details.
    bool runOptionsCommand(int Index);
    // Contents and Search (through dialog, else a spare one), Disclaimer and About.
    bool runHelpCommand(int Index, clsRQCommonDialog* dialog);

    // The question asked on closing with unsaved changes.
    static QString saveChangesQuestion(const QString& D, bool named);
    // Deletes the child windows, closed ones still waiting for deletion too, while
    // the main window they report to is still whole.
    void deleteChildWindows();
    // Scrolls the child windows' area so that a control in a child window shows.
    void scrollIntoView(QWidget* control);

    QMdiArea* m_mdiArea = nullptr;
    QObject* m_focusFollower = nullptr; // scrolls the control in hand back into view as it moves
    QMetaObject::Connection m_focusWatch; // the application's focus changes, followed by m_focusFollower
    QToolBar* m_tbrMain = nullptr;
    RQHelpLine* m_hlpMain = nullptr;
    std::unique_ptr<PrintControl> m_vspMain;
    // The program's open and save dialog, its folder and filter kept between uses.
    std::unique_ptr<FileDialogRequest> m_dlgMain;
    RQForm* m_rqForm = nullptr;
    clsSaveFile* m_SaveFile = nullptr;
    bool m_closing = false;
    bool m_closeApproved = false;

private:
    // A child window that has become an icon while active makes the last active other one active.
    void childStateChanged(Qt::WindowStates before, Qt::WindowStates now);
    // The child window just made active takes the keys when nothing has them.
    void childActivated(QMdiSubWindow* child);
    // A child window's frame left with the keys while the window is not an icon
    // hands them on to a field of the window.
    void frameHandsOnFocus(QMdiSubWindow* child);
    // A command runs only while its menu is enabled (start-up disables them all).
    static std::function<void()> whileEnabled(QMenu* menu, const std::function<void()>& command);

    // The commands held while another ran, run in turn once it is done.
    void runHeldCommands();

    QString m_fileDescription;
    bool m_statusLineMade = false;
    int m_commandDepth = 0;
    QList<std::pair<QString, std::function<void()>>> m_heldCommands;
};
