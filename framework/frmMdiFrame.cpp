#include "framework/frmMdiFrame.h"

#include "framework/BusyWork.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/clsSaveFile.h"
#include "framework/RQMdiBackground.h"
#include "framework/SessionEnd.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQUnits.h"
#include "platform/help/Help.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <utility>

namespace {
// Brings the focused control back into view whenever it moves or changes size.
class FocusFollower : public QObject {
public:
    FocusFollower(QObject* parent, std::function<void(QWidget*)> follow)
        : QObject(parent), m_follow(std::move(follow)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            if (auto* control = qobject_cast<QWidget*>(watched); control && control->hasFocus())
                m_follow(control);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QWidget*)> m_follow;
};

// The menu bar holds the focus only while it is worked from the keyboard. A
// dialog opened from it then (a File key pressed with a menu title
// highlighted) hands the focus back to the bar as it closes, where the keys
// typed next went nowhere and Tab led into another child window; the bar
// gives it on to the field last used in the active child instead.
class MenuBarGivesBackFocus : public QObject {
public:
    MenuBarGivesBackFocus(QMenuBar* bar, QMdiArea* area) : QObject(bar), m_bar(bar), m_area(area) {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_bar && event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason &&
            !m_bar->activeAction())
            QMetaObject::invokeMethod(this, &MenuBarGivesBackFocus::giveBack, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    void giveBack() {
        if (!m_bar->hasFocus() || m_bar->activeAction() || !m_area) return;
        QMdiSubWindow* child = m_area->activeSubWindow();
        QWidget* inside = child ? child->widget() : nullptr;
        if (!inside) return;
        QWidget* field = inside->focusWidget();
        if (field && field->isVisible() && field->isEnabled())
            field->setFocus(Qt::ActiveWindowFocusReason);
        else
            child->setFocus(Qt::ActiveWindowFocusReason);
    }

    QMenuBar* m_bar;
    QPointer<QMdiArea> m_area;
};

bool openHelpWindow(const QString& file, qint16 command, const QString& key) {
    // A collection that cannot be read has been reported by the help.
    if (command == clsRQCommonDialog::HELP_PARTIALKEY)
        help::showSearch(file, key);
    else
        help::showContents(file);
    return true;
}
} // namespace

frmMdiFrame::frmMdiFrame(const QString& FileDescription, QWidget* parent)
    : QMainWindow(parent), m_vspMain(std::make_unique<PrintControl>()),
      m_dlgMain(std::make_unique<FileDialogRequest>()), m_fileDescription(FileDescription) {
    setObjectName(QStringLiteral("mdiMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QPixmap::fromImage(RQMdiBackground::ProgramIcon()));
    resize(rqunits::toPixels(11145), rqunits::toPixels(8565));

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    // Ctrl+Tab and Ctrl+Shift+Tab step through every child window in turn (in
    // the order they were opened), not back and forth between the last two;
    // Ctrl+F6 steps as Ctrl+Tab does.
    m_mdiArea->setActivationOrder(QMdiArea::CreationOrder);
    auto* nextChild = new QAction(this);
    nextChild->setObjectName(QStringLiteral("actNextWindow"));
    nextChild->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)});
    connect(nextChild, &QAction::triggered, m_mdiArea, &QMdiArea::activateNextSubWindow);
    addAction(nextChild);
    auto* previousChild = new QAction(this);
    previousChild->setObjectName(QStringLiteral("actPreviousWindow"));
    previousChild->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    connect(previousChild, &QAction::triggered, m_mdiArea, &QMdiArea::activatePreviousSubWindow);
    addAction(previousChild);
    // A child window minimised while active hands the keys on to the child
    // last active that is not an icon, as minimising does on the desktop: an
    // icon has no field to take them.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* child) {
        if (!child) return;
        connect(child, &QMdiSubWindow::windowStateChanged, this, &frmMdiFrame::childStateChanged,
                Qt::UniqueConnection);
        QTimer::singleShot(0, this,
                           [this, child = QPointer<QMdiSubWindow>(child)] { childActivated(child); });
    });
    // A child window larger than the area (a small screen, a large scale) can be
    // scrolled instead of being cut off, and the control that takes the focus is
    // scrolled into view, so every field and button is reached by keys too.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_focusFollower = new FocusFollower(this, [this](QWidget* control) { scrollIntoView(control); });
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        // A grid's editor takes the focus before it is moved onto its cell, so the
        // control in hand is followed while it moves.
        if (before) before->removeEventFilter(m_focusFollower);
        if (now && m_mdiArea->viewport()->isAncestorOf(now)) now->installEventFilter(m_focusFollower);
        scrollIntoView(now);
        // The frame takes the focus back as its window becomes active again when
        // the field that had it went meanwhile (a grid's editor, the grid refilled
        // behind a dialog); there it swallowed every key, the window's F7 and Tab
        // alike. What the window's own controls do about it (a grid entering
        // itself again), queued by this same change, goes first.
        if (auto* child = qobject_cast<QMdiSubWindow*>(now); child && child->mdiArea() == m_mdiArea) {
            const QPointer<QMdiSubWindow> frame(child);
            QMetaObject::invokeMethod(
                this,
                [this, frame] {
                    QMetaObject::invokeMethod(
                        this, [this, frame] { frameHandsOnFocus(frame); }, Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
    });
    setCentralWidget(m_mdiArea);
    new MenuBarGivesBackFocus(menuBar(), m_mdiArea);

    m_hlpMain = new RQHelpLine(this);
    m_hlpMain->setObjectName(QStringLiteral("hlpMain"));

    // Help is the program's help window: the menu's contents and search, and F1
    // in any of the program's windows for the page of the window in hand.
    clsRQCommonDialog::setHelpOpener(&openHelpWindow);
    help::installHelpKey([](QWidget* inHand) { Haldor().ShowHelpFor(inHand); });
    SessionEnd::OnCommitData(this, [this](SessionEnd& session) { SessionEnding(session); });
}

// The window's own handlers are let go before the widget underneath closes:
// closing moves the focus and the child windows' states, and those signals
// would otherwise reach a frame already half destroyed.
frmMdiFrame::~frmMdiFrame() {
    disconnect(m_focusWatch);
    m_mdiArea->disconnect(this);
    for (QMdiSubWindow* child : m_mdiArea->subWindowList())
        child->disconnect(this);
}

void frmMdiFrame::setVisible(bool visible) {
    // The status line measures its font as it is made.
    if (visible && !m_statusLineMade) {
        m_statusLineMade = true;
        m_hlpMain->setFixedHeight(qMax(rqunits::toPixels(285), m_hlpMain->sizeHint().height()));
        statusBar()->setSizeGripEnabled(true);
        statusBar()->addWidget(m_hlpMain, 1);
    }
    QMainWindow::setVisible(visible);
}

void frmMdiFrame::scrollIntoView(QWidget* control) {
    QWidget* viewport = m_mdiArea->viewport();
    if (!control || !viewport->isAncestorOf(control)) return;
    // A control set aside outside its window (a grid's editor while its row is
    // scrolled away) is not scrolled to.
    QWidget* child = control;
    while (child->parentWidget() != viewport)
        child = child->parentWidget();
    const QRect inChild(control->mapTo(child, QPoint(0, 0)), control->size());
    if (!child->rect().intersects(inChild)) return;
    const QRect place(control->mapTo(viewport, QPoint(0, 0)), control->size());
    // The distance to move the contents so that the control's near edge shows
    // (its far edge too when it fits).
    const auto shift = [](int start, int length, int view) {
        if (start < 0) return start;
        if (start + length <= view) return 0;
        return qMin(start, start + length - view);
    };
    if (const int dx = shift(place.left(), place.width(), viewport->width()))
        m_mdiArea->horizontalScrollBar()->setValue(m_mdiArea->horizontalScrollBar()->value() + dx);
    if (const int dy = shift(place.top(), place.height(), viewport->height()))
        m_mdiArea->verticalScrollBar()->setValue(m_mdiArea->verticalScrollBar()->value() + dy);
}

void frmMdiFrame::childStateChanged(Qt::WindowStates before, Qt::WindowStates now) {
    auto* child = qobject_cast<QMdiSubWindow*>(sender());
    if (!child || (before & Qt::WindowMinimized) || !(now & Qt::WindowMinimized)) return;
    // Once the area has finished minimising it.
    QTimer::singleShot(0, this, [this, child = QPointer<QMdiSubWindow>(child)] {
        if (!child || !child->isMinimized() || m_mdiArea->activeSubWindow() != child) return;
        // The one the user was in last, before the icon.
        const QList<QMdiSubWindow*> children = m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            if (*it != child && (*it)->isVisible() && !(*it)->isMinimized()) {
                m_mdiArea->setActiveSubWindow(*it);
                return;
            }
        }
    });
}

void frmMdiFrame::childActivated(QMdiSubWindow* child) {
    // A child window brought back gives the focus to the control it left; one
    // hidden since (a grid's editor) takes none, and the keys went nowhere. The
    // frame takes them then, which hands them on as a click on it would.
    if (!child || m_mdiArea->activeSubWindow() != child || !isActiveWindow() || QApplication::focusWidget())
        return;
    QWidget* inside = child->widget();
    QWidget* field = inside ? inside->focusWidget() : nullptr;
    if (field && !child->isMinimized() && field->isVisible() && field->isEnabled())
        field->setFocus(Qt::ActiveWindowFocusReason);
    else
        child->setFocus(Qt::ActiveWindowFocusReason);
}

void frmMdiFrame::frameHandsOnFocus(QMdiSubWindow* child) {
    // An icon keeps the keys on its frame: it has no field to take them. So
    // does a frame being moved or sized from its system menu, whose arrow keys
    // it takes till Enter or Esc; it holds the mouse meanwhile.
    if (!child || child->isMinimized() || QApplication::focusWidget() != child ||
        QWidget::mouseGrabber() == child)
        return;
    QWidget* inside = child->widget();
    if (!inside) return;
    QWidget* field = inside->focusWidget();
    if (field && field->isVisible() && field->isEnabled() && field->focusPolicy() != Qt::NoFocus) {
        field->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    // The window's first field, as Tab would give it.
    for (QWidget* next = inside->nextInFocusChain(); next && next != inside;
         next = next->nextInFocusChain()) {
        if (inside->isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void frmMdiFrame::deleteChildWindows() {
    QList<QPointer<QMdiSubWindow>> children;
    for (QMdiSubWindow* child : m_mdiArea->findChildren<QMdiSubWindow*>())
        children << child;
    for (const QPointer<QMdiSubWindow>& child : children)
        delete child.data();
}

QString frmMdiFrame::description() const {
    return m_SaveFile ? m_SaveFile->FileDescription() : m_fileDescription;
}

// ---- menus and toolbar

QMenu* frmMdiFrame::addMenu(const QString& caption, const QString& name) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    mnuMain.append(menu);
    return menu;
}

QAction* frmMdiFrame::addItem(QMenu* menu, const QString& caption, const QKeySequence& key) {
    QAction* action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
}

std::function<void()> frmMdiFrame::whileEnabled(QMenu* menu, const std::function<void()>& command) {
    return [menu = QPointer<QMenu>(menu), command] {
        if (menu && menu->menuAction()->isEnabled()) command();
    };
}

QMenu* frmMdiFrame::addFileMenu() {
    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("mnuMainFile"));
    const QString& D = m_fileDescription;
    addItem(file, "&New " + D, QKeySequence(Qt::CTRL | Qt::Key_N));                                     // 0
    addItem(file, "&Open " + D + "...", QKeySequence(Qt::CTRL | Qt::Key_O));                            // 1
    addItem(file, QStringLiteral("-"));                                                                 // 2
    addItem(file, "&Save " + D, QKeySequence(Qt::CTRL | Qt::Key_S));                                    // 3
    addItem(file, "Save " + D + " &As...", QKeySequence(Qt::CTRL | Qt::Key_A));                         // 4
    addItem(file, QStringLiteral("-"));                                                                 // 5
    addItem(file, QStringLiteral("Print Set&up..."), QKeySequence(Qt::CTRL | Qt::Key_U));               // 6
    addItem(file, QStringLiteral("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));                     // 7
    addItem(file, QStringLiteral("Print Pre&view"), QKeySequence(Qt::CTRL | Qt::Key_V));                // 8
    addItem(file, QStringLiteral("Print &File..."))->setVisible(false);                                 // 9
    addItem(file, QStringLiteral("-"));                                                                 // 10
    addItem(file, QStringLiteral("Output to &Word"), QKeySequence(Qt::CTRL | Qt::Key_W));               // 11
    addItem(file, QStringLiteral("Output to Word &Document File"), QKeySequence(Qt::CTRL | Qt::Key_D)); // 12
    addItem(file, QStringLiteral("-"));                                                                 // 13
    return file;
}

void frmMdiFrame::connectFileMenu() {
    syncFileList();
    QMenu* file = mnuMain.value(0);
    connect(file, &QMenu::triggered, this, [this, file](QAction* action) {
        const int index = int(file->actions().indexOf(action));
        if (index >= 0 && file->menuAction()->isEnabled()) mnuFile_Click(index);
    });
    // An item opens the file at its number in the settings, which another
    // copy of the program may have reordered since the list was made here.
    connect(file, &QMenu::aboutToShow, this, &frmMdiFrame::refreshRecentFiles);
}

void frmMdiFrame::addOptionsMenu() {
    QMenu* options = addMenu(QStringLiteral("O&ptions"), QStringLiteral("mnuMainOptions"));
    mnuOptions = {addItem(options, QStringLiteral("&Save Window Positions")),
                  addItem(options, QStringLiteral("&Reset Standard Window Positions")),
                  addItem(options, QStringLiteral("-")),
                  addItem(options, QStringLiteral("Modify &Client Details...")),
                  addItem(options, QStringLiteral("Modify &Job Details...")),
                  addItem(options, QStringLiteral("-")),
                  addItem(options, QStringLiteral("Reset Current Window &Entry"))};
    mnuOptions[0]->setCheckable(true);
    for (int i = 0; i < int(mnuOptions.size()); ++i)
        connect(mnuOptions[i], &QAction::triggered, this,
                whileEnabled(options, [this, i] { mnuOptions_Click(i); }));
    connect(options, &QMenu::aboutToShow, this,
            [this] { mnuOptions[0]->setChecked(Haldor().SaveWindowPositions()); });
}

void frmMdiFrame::addWindowMenu(bool closeItem) {
    QMenu* window = addMenu(QStringLiteral("&Window"), QStringLiteral("mnuMainWindow"));
    connect(window, &QMenu::aboutToShow, this, [this, window, closeItem] {
        window->clear();
        if (closeItem) {
            // The active window closed with its questions, as Ctrl+F4 does.
            QAction* close = window->addAction(QStringLiteral("&Close\tCtrl+F4"));
            close->setEnabled(m_mdiArea->activeSubWindow() != nullptr);
            connect(close, &QAction::triggered, this, [this] { m_mdiArea->closeActiveSubWindow(); });
            window->addSeparator();
        }
        const QList<QMdiSubWindow*> children = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
        for (int i = 0; i < int(children.size()); ++i) {
            QMdiSubWindow* child = children[i];
            // A title may hold "&" (a mark or order section read in): shown, not taken as a key.
            QAction* a = window->addAction("&" + QString::number(i + 1) + " " +
                                           QString(child->windowTitle()).replace(u'&', QStringLiteral("&&")));
            a->setCheckable(true);
            a->setChecked(child == m_mdiArea->activeSubWindow());
            connect(a, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
                if (!child) return;
                // An icon chosen to work in comes back as its restore button brings
                // it: left an icon, it took the keys and showed no field for them.
                const bool icon = child->isMinimized();
                if (icon) child->showNormal();
                m_mdiArea->setActiveSubWindow(child);
                // Restored, the frame keeps the focus the icon had; the field the
                // user was in takes it back.
                if (QWidget* inside = child->widget();
                    icon && inside && !inside->isAncestorOf(focusWidget())) {
                    QWidget* field = inside->focusWidget();
                    if (!field || !field->isVisible() || !field->isEnabled()) field = inside;
                    field->setFocus(Qt::ActiveWindowFocusReason);
                }
            });
        }
    });
    window->menuAction()->setVisible(false);
}

void frmMdiFrame::addHelpMenu() {
    QMenu* help = addMenu(QStringLiteral("&Help"), QStringLiteral("mnuMainHelp"));
    mnuHelp.insert(0, addItem(help, QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1)));
    mnuHelp.insert(1, addItem(help, QStringLiteral("&Search For Help On...")));
    mnuHelp.insert(2, addItem(help, QStringLiteral("T907 &Technical Handbook...")));
    mnuHelp.insert(4, addItem(help, QStringLiteral("-")));
    mnuHelp.insert(5, addItem(help, QStringLiteral("&Disclaimer...")));
    mnuHelp.insert(6, addItem(help, QStringLiteral("-")));
    mnuHelp.insert(7, addItem(help, QStringLiteral("About...")));
    for (auto it = mnuHelp.constBegin(); it != mnuHelp.constEnd(); ++it) {
        const int index = it.key();
        connect(it.value(), &QAction::triggered, this,
                whileEnabled(help, [this, index] { mnuHelp_Click(index); }));
    }
    connect(help, &QMenu::aboutToShow, this,
            [this] { mnuHelp[2]->setEnabled(!TechnicalHandbookPath().isEmpty()); });
}

void frmMdiFrame::buildToolbar(int count, const QList<int>& separators,
                               const std::function<QIcon(int)>& picture) {
    m_tbrMain = addToolBar(QStringLiteral("Main"));
    m_tbrMain->setObjectName(QStringLiteral("tbrMain"));
    m_tbrMain->setMovable(false);
    m_tbrMain->setFloatable(false);
    m_tbrMain->toggleViewAction()->setVisible(false);
    m_tbrMain->setIconSize(QSize(16, 16));
    for (int button = 1; button <= count; ++button) {
        QAction* action = nullptr;
        if (separators.contains(button)) {
            action = m_tbrMain->addSeparator();
        } else {
            action = m_tbrMain->addAction(picture(button), QString());
            connect(action, &QAction::triggered, this, [this, button] {
                if (m_tbrMain->isEnabled()) tbrMain_ButtonClick(button);
            });
        }
        tbrButtons.append(action);
    }
}

QAction* frmMdiFrame::tbrButton(int Button) const {
    return tbrButtons.value(Button - 1);
}

void frmMdiFrame::tbrMain_ButtonClick(int Button) {
    const QAction* button = tbrButton(Button);
    if (!button || !button->isEnabled() || !m_buttonFileItems.contains(Button)) return;
    mnuFile_Click(m_buttonFileItems.value(Button));
}

void frmMdiFrame::syncFileList() {
    mnuFile = mnuMain.value(0)->actions();
}

void frmMdiFrame::refreshRecentFiles() {
    if (!m_SaveFile) return;
    m_SaveFile->RecentFileRefresh(mnuMain.value(0));
    syncFileList();
}

void frmMdiFrame::refreshPrintTooltip() {
    tbrButton(5)->setToolTip("Print (Ctrl+P) [" + m_vspMain->Device() + "]");
}

// ---- loading steps

void frmMdiFrame::setUpPositionMemory() {
    m_rqForm = new RQForm(this);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    Haldor().SetUpForm(m_rqForm, {.width = qRound(rqunits::toTwips(desktop.width()) * 0.95),
                                  .height = qRound(rqunits::toTwips(desktop.height()) * 0.95),
                                  .windowState = 2,
                                  .lastSize = true,
                                  .moveCursorToDefault = false,
                                  .helpLine = false});
}

void frmMdiFrame::makeSaveFile(const QString& title, int exitItem, const QString& extension) {
    m_SaveFile = new clsSaveFile();
    m_SaveFile->setApplicationName(title);
    Haldor().setSaveFile(m_SaveFile);
    m_SaveFile->setPathToApplicationINI(Haldor().PathToApplicationINI());
    m_SaveFile->setMenuIndexToFileExit(exitItem);
    m_SaveFile->setFileExtension(extension);
    m_SaveFile->setFileDescription(m_fileDescription);
    connect(m_SaveFile, &clsSaveFile::BlankUpdated, this, &frmMdiFrame::SaveFile_BlankUpdated);
    connect(m_SaveFile, &clsSaveFile::DirtyUpdated, this, &frmMdiFrame::SaveFile_DirtyUpdated);
    connect(m_SaveFile, &clsSaveFile::FileNameUpdated, this, &frmMdiFrame::SaveFile_FileNameUpdated);
    connect(m_SaveFile, &clsSaveFile::NewFileEvent, this, &frmMdiFrame::SaveFile_NewFile);
    connect(m_SaveFile, &clsSaveFile::OpenFileEvent, this, &frmMdiFrame::SaveFile_OpenFile);
    connect(m_SaveFile, &clsSaveFile::SaveFileEvent, this, &frmMdiFrame::SaveFile_SaveFile);
}

void frmMdiFrame::startFileCommands() {
    const QString D = description();
    mnuFile[0]->setText("&New " + D);
    mnuFile[1]->setText("&Open " + D + "...");
    mnuFile[3]->setText("&Save " + D);
    mnuFile[4]->setText("Save " + D + " &As...");
    tbrButton(1)->setToolTip("New " + D + " (Ctrl+N)");
    tbrButton(2)->setToolTip("Open " + D + " (Ctrl+O)");
    tbrButton(3)->setToolTip("Save " + D + " (Ctrl+S)");

    m_SaveFile->setBlank(true);
    m_SaveFile->setDirty(false);
    m_SaveFile->setFileName(QString());
}

void frmMdiFrame::setCommandTooltips() {
    refreshPrintTooltip();
    tbrButton(6)->setToolTip(QStringLiteral("Print Preview (Ctrl+V)"));
    tbrButton(7)->setToolTip(QStringLiteral("Printer Setup (Ctrl+U)"));
    tbrButton(9)->setToolTip(QStringLiteral("Output to Word (Ctrl+W)"));
    tbrButton(10)->setToolTip(QStringLiteral("Output to Word Document File (Ctrl+D)"));
}

void frmMdiFrame::captionExitAndAbout(int exitItem, const QString& title) {
    mnuFile[exitItem]->setText(QStringLiteral("E&xit\tAlt+F4"));
    mnuHelp[7]->setText("About " + title + "...");
    mnuOptions[6]->setEnabled(false);
}

// ---- commands

bool frmMdiFrame::runOptionsCommand(int Index) {
    switch (Index) {
    case 0: {
        const bool keep = !Haldor().SaveWindowPositions();
        Haldor().setSaveWindowPositions(keep);
        mnuOptions[0]->setChecked(keep);
        return true;
    }
    case 1:
        Haldor().ResetWinPos();
        return true;
    case 3:
        Haldor().ShowClient();
        return true;
    case 4:
        Haldor().ShowJobDetails();
        return true;
    default:
        return false;
    }
}

bool frmMdiFrame::runHelpCommand(int Index, clsRQCommonDialog* dialog) {
    switch (Index) {
    case 0:
    case 1: {
        // Without the program's printer-setup object a fresh one still shows help.
        clsRQCommonDialog spare;
        if (!dialog) dialog = &spare;
        dialog->setHelpFile(Haldor().PathToHelp());
        dialog->setHelpCommand(Index == 0 ? clsRQCommonDialog::HELP_CONTENTS
                                          : clsRQCommonDialog::HELP_PARTIALKEY);
        dialog->ShowHelp();
        return true;
    }
    case 5:
        Haldor().ShowDisclaimer();
        return true;
    case 7:
        Haldor().ShowAboutBox(this);
        return true;
    default:
        return false;
    }
}

void frmMdiFrame::guarded(const QString& title, const std::function<void()>& command) {
    // Started from within Open as its file dialog closes (Ctrl+S typed at once),
    // a Save would write the project that is about to be replaced, unasked.
    if (m_commandDepth > 0 && BusyWork::lettingEventsThrough()) {
        m_heldCommands.append({title, command});
        return;
    }
    ++m_commandDepth;
    QString reason;
    try {
        command();
    } catch (const std::exception& e) {
        reason = commandFailureReason(e);
    } catch (...) {
        reason = QStringLiteral("An unexpected error occurred.");
    }
    if (!reason.isEmpty()) {
        logCommandFailure(title + ": " + reason);
        Common().MsgBox("The command could not be completed.\r\r" + reason, vb::vbExclamation | vb::vbOKOnly,
                        title);
    }
    // From the event loop, once the command's caller is done with what it holds.
    if (--m_commandDepth == 0 && !m_heldCommands.isEmpty())
        QTimer::singleShot(0, this, &frmMdiFrame::runHeldCommands);
}

void frmMdiFrame::runHeldCommands() {
    const auto held = std::exchange(m_heldCommands, {});
    // Closed meanwhile, the window has nothing left to run them on.
    if (m_closeApproved) return;
    for (const auto& [title, command] : held)
        guarded(title, command);
}

QString frmMdiFrame::commandFailureReason(const std::exception& e) const {
    if (const auto* error = dynamic_cast<const vb::Error*>(&e)) return error->description();
    return FailureReason(e);
}

// ---- closing

QString frmMdiFrame::saveChangesQuestion(const QString& D, bool named) {
    return named ? D +
                       " Changes Are Not Saved Automatically - Do You Want To Save The Changes You've Made "
                       "To This " +
                       D + "?"
                 : "Entered " + D + " Details Are Not Saved Automatically - Do You Want To Save This " + D +
                       "?";
}

QString frmMdiFrame::closeFailureReason(const std::exception& e) const {
    return FailureReason(e);
}

bool frmMdiFrame::HasUnsavedWork() const {
    return m_SaveFile && m_SaveFile->Dirty();
}

void frmMdiFrame::SessionEnding(SessionEnd& session) {
    SessionEnd::CloseForSessionEnd(session, HasUnsavedWork(), [this] { return close(); });
}

void frmMdiFrame::closeEvent(QCloseEvent* event) {
    // A close asked for again while the closing questions are up waits for their answer.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    bool close = false;
    try {
        close = QueryUnload();
    } catch (const std::exception& e) {
        Common().MsgBox("The program could not close.\r\r" + closeFailureReason(e),
                        vb::vbExclamation | vb::vbOKOnly, "Exit " + description());
    }
    m_closing = false;
    if (!close) {
        event->ignore();
        return;
    }
    m_closeApproved = true;
    event->accept();
    QMainWindow::closeEvent(event);
}
