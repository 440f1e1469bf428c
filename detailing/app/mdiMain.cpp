#include "detailing/app/mdiMain.h"

#include "detailing/app/basDetailing.h"
#include "detailing/dialogs/frmProjProp.h"
#include "detailing/dialogs/frmQtyEntry.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/ProjectFamilies.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "framework/RQMdiBackground.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQUnits.h"
#include "platform/print/PrintControl.h"

#include <algorithm>
#include <QAction>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

// Pictures of the toolbar, the image lists and the background (mdiMain_pictures.cpp).
QIcon mdiMainToolbarIcon(int button);
QMap<QString, QPixmap> mdiMainDatumImages();
QMap<QString, QPixmap> mdiMainGraphicsImages();

namespace {
QPointer<mdiMain> g_instance;

// File items the window sets up by index.
constexpr int kNew = 0, kOpen = 1, kSave = 3, kSaveAs = 4, kPrint = 7, kPreview = 8, kExport = 16,
              kImport = 17, kExit = 19;
} // namespace

mdiMain::Services& mdiMain::services() {
    static Services s;
    return s;
}

QList<const FamilyDescriptor*> mdiMain::viewFamilies() {
    QList<const FamilyDescriptor*> families;
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->ViewItem >= 0) families.append(family);
    std::stable_sort(
        families.begin(), families.end(),
        [](const FamilyDescriptor* a, const FamilyDescriptor* b) { return a->ViewItem < b->ViewItem; });
    return families;
}

mdiMain* mdiMain::instance() {
    return g_instance.data();
}

mdiMain::mdiMain(QWidget* parent) : QMainWindow(parent), m_vspMain(std::make_unique<PrintControl>()) {
    setObjectName(QStringLiteral("mdiMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(basDetailing::ApplicationTitle());
    setWindowIcon(QPixmap::fromImage(RQMdiBackground::ProgramIcon()));
    resize(rqunits::toPixels(11145), rqunits::toPixels(8565));
    g_instance = this;
    m_previousWindows = DetailingWindows::install(this);

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    m_mdiArea->viewport()->setMouseTracking(true);
    m_mdiArea->viewport()->installEventFilter(this);
    setCentralWidget(m_mdiArea);

    m_hlpMain = new RQHelpLine(this);
    m_hlpMain->setObjectName(QStringLiteral("hlpMain"));
    m_hlpMain->setFixedHeight(qMax(rqunits::toPixels(285), m_hlpMain->sizeHint().height()));
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(m_hlpMain, 1);

    m_tmrOrderSelection = new QTimer(this);
    m_tmrOrderSelection->setObjectName(QStringLiteral("tmrOrderSelection"));
    m_tmrOrderSelection->setInterval(1);
    // One tick per closed window: the next line is dispatched once, nothing polls.
    m_tmrOrderSelection->setSingleShot(true);
    connect(m_tmrOrderSelection, &QTimer::timeout, this, [this] {
        m_tmrOrderSelection->stop();
        // A window closed while the program closes hands its marks back; no
        // further line is taken then.
        if (m_closeApproved) return;
        if (basDetailing::Startup().OrderLine_Entry)
            guarded(basDetailing::ApplicationTitle(), basDetailing::Startup().OrderLine_Entry);
    });

    buildMenus();
    buildToolbar();
    Form_Load();
}

mdiMain::~mdiMain() {
    // Child windows go first, while the main window they report to is still whole:
    // left to QWidget's teardown they would run their destructors against a
    // main window whose members are already gone.
    // Closed ones still waiting for their deferred deletion count too.
    QList<QPointer<QMdiSubWindow>> children;
    for (QMdiSubWindow* child : mdiArea()->findChildren<QMdiSubWindow*>())
        children << child;
    for (const QPointer<QMdiSubWindow>& child : children)
        delete child.data();
    // Unloading the main window releases the project and the design-file object.
    if (Haldor().SaveFile() == m_SaveFile) Haldor().setSaveFile(nullptr);
    if (SaveFileObject() == m_SaveFile) SetSaveFileObject(nullptr);
    CloseProject();
    delete m_SaveFile;
    m_SaveFile = nullptr;
    Haldor().setHelpMenuHandler({});
    frmProjProp::setOpenExistingCommand({});
    if (&DetailingWindows::current() == this) DetailingWindows::install(m_previousWindows);
}

void mdiMain::StartOrderTimer() {
    m_tmrOrderSelection->start();
}

bool mdiMain::inHouse() const {
    return Detailing().InHouseDataServices();
}

QString mdiMain::description() const {
    return m_SaveFile ? m_SaveFile->FileDescription() : QStringLiteral("Project");
}

QString mdiMain::AppTitle() const {
    return basDetailing::ApplicationTitle();
}

void mdiMain::buildMenus() {
    auto addMenu = [this](const QString& caption, const QString& name) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(name);
        mnuMain.append(menu);
        return menu;
    };
    auto item = [](QMenu* menu, const QString& caption, const QKeySequence& key = {}) {
        QAction* action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        if (!key.isEmpty()) action->setShortcut(key);
        return action;
    };

    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("mnuMainFile"));
    const QString D = QStringLiteral("Project");
    item(file, "&New " + D, QKeySequence(Qt::CTRL | Qt::Key_N));                                       // 0
    item(file, "&Open " + D + "...", QKeySequence(Qt::CTRL | Qt::Key_O));                              // 1
    item(file, QStringLiteral("-"));                                                                   // 2
    item(file, "&Save " + D, QKeySequence(Qt::CTRL | Qt::Key_S));                                      // 3
    item(file, "Save " + D + " &As...", QKeySequence(Qt::CTRL | Qt::Key_A));                           // 4
    item(file, QStringLiteral("-"));                                                                   // 5
    item(file, QStringLiteral("Print Set&up..."), QKeySequence(Qt::CTRL | Qt::Key_U));                 // 6
    item(file, QStringLiteral("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));                       // 7
    item(file, QStringLiteral("Print Pre&view"), QKeySequence(Qt::CTRL | Qt::Key_V));                  // 8
    item(file, QStringLiteral("Print &File..."))->setVisible(false);                                   // 9
    item(file, QStringLiteral("-"))->setVisible(false);                                                // 10
    QAction* word = item(file, QStringLiteral("Output to &Word"), QKeySequence(Qt::CTRL | Qt::Key_W)); // 11
    QAction* wordFile =
        item(file, QStringLiteral("Output to Word &Document File"), QKeySequence(Qt::CTRL | Qt::Key_D)); // 12
    for (QAction* a : {word, wordFile}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    item(file, QStringLiteral("-"));                                // 13
    item(file, QStringLiteral("P&roject Properties..."));           // 14
    item(file, QStringLiteral("-"));                                // 15
    item(file, QStringLiteral("&Export Project Transfer File...")); // 16
    item(file, QStringLiteral("&Import Project Transfer File...")); // 17
    item(file, QStringLiteral("-"));                                // 18
    item(file, QStringLiteral("E&xit\tAlt+F4"));                    // 19
    syncFileList();
    connect(file, &QMenu::triggered, this, [this, file](QAction* action) {
        const int index = int(file->actions().indexOf(action));
        if (index >= 0 && mnuMain.value(0)->menuAction()->isEnabled()) mnuFile_Click(index);
    });

    QMenu* view = addMenu(QStringLiteral("&View"), QStringLiteral("mnuMainView"));
    // An item per registered family, in its place.
    for (const FamilyDescriptor* family : viewFamilies()) {
        QAction* action = item(view, family->ViewCaption);
        action->setData(family->ViewItem);
        mnuView.append(action);
        connect(action, &QAction::triggered, this, [this, place = family->ViewItem] {
            if (mnuMain.value(1)->menuAction()->isEnabled()) mnuView_Click(place);
        });
    }

    QMenu* options = addMenu(QStringLiteral("O&ptions"), QStringLiteral("mnuMainOptions"));
    mnuOptions = {item(options, QStringLiteral("&Save Window Positions")),
                  item(options, QStringLiteral("&Reset Standard Window Positions")),
                  item(options, QStringLiteral("-")),
                  item(options, QStringLiteral("Modify &Client Details...")),
                  item(options, QStringLiteral("Modify &Job Details...")),
                  item(options, QStringLiteral("-")),
                  item(options, QStringLiteral("Reset Current Window &Entry"))};
    mnuOptions[0]->setCheckable(true);
    for (int i = 0; i < int(mnuOptions.size()); ++i)
        connect(mnuOptions[i], &QAction::triggered, this, [this, i] {
            if (mnuMain.value(2)->menuAction()->isEnabled()) mnuOptions_Click(i);
        });
    connect(options, &QMenu::aboutToShow, this,
            [this] { mnuOptions[0]->setChecked(Haldor().SaveWindowPositions()); });

    QMenu* window = addMenu(QStringLiteral("&Window"), QStringLiteral("mnuMainWindow"));
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        window->clear();
        // The active entry window closed with its questions, as Ctrl+F4 does.
        QAction* close = window->addAction(QStringLiteral("&Close\tCtrl+F4"));
        close->setEnabled(m_mdiArea->activeSubWindow() != nullptr);
        connect(close, &QAction::triggered, this, [this] { m_mdiArea->closeActiveSubWindow(); });
        window->addSeparator();
        const QList<QMdiSubWindow*> children = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
        for (int i = 0; i < int(children.size()); ++i) {
            QMdiSubWindow* child = children[i];
            QAction* a = window->addAction("&" + QString::number(i + 1) + " " + child->windowTitle());
            a->setCheckable(true);
            a->setChecked(child == m_mdiArea->activeSubWindow());
            connect(a, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
                if (child) m_mdiArea->setActiveSubWindow(child);
            });
        }
    });
    window->menuAction()->setVisible(false);

    QMenu* help = addMenu(QStringLiteral("&Help"), QStringLiteral("mnuMainHelp"));
    mnuHelp.insert(0, item(help, QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1)));
    mnuHelp.insert(1, item(help, QStringLiteral("&Search For Help On...")));
    mnuHelp.insert(2, item(help, QStringLiteral("T907 &Technical Handbook...")));
    mnuHelp.insert(4, item(help, QStringLiteral("-")));
    mnuHelp.insert(5, item(help, QStringLiteral("&Disclaimer...")));
    mnuHelp.insert(6, item(help, QStringLiteral("-")));
    mnuHelp.insert(7, item(help, QStringLiteral("About...")));
    for (auto it = mnuHelp.constBegin(); it != mnuHelp.constEnd(); ++it) {
        const int index = it.key();
        connect(it.value(), &QAction::triggered, this, [this, index] {
            if (mnuMain.value(4)->menuAction()->isEnabled()) mnuHelp_Click(index);
        });
    }
    connect(help, &QMenu::aboutToShow, this,
            [this] { mnuHelp[2]->setEnabled(!TechnicalHandbookPath().isEmpty()); });
}

void mdiMain::syncFileList() {
    mnuFile = mnuMain.value(0)->actions();
}

void mdiMain::buildToolbar() {
    m_tbrMain = addToolBar(QStringLiteral("Main"));
    m_tbrMain->setObjectName(QStringLiteral("tbrMain"));
    m_tbrMain->setMovable(false);
    m_tbrMain->setFloatable(false);
    m_tbrMain->toggleViewAction()->setVisible(false);
    m_tbrMain->setIconSize(QSize(16, 16));
    for (int button = 1; button <= 12; ++button) {
        QAction* action = nullptr;
        if (button == 4 || button == 8 || button == 11) {
            action = m_tbrMain->addSeparator();
        } else {
            action = m_tbrMain->addAction(mdiMainToolbarIcon(button), QString());
            connect(action, &QAction::triggered, this, [this, button] {
                if (m_tbrMain->isEnabled()) tbrMain_ButtonClick(button);
            });
        }
        tbrButtons.append(action);
    }
    // This program has no Word output.
    tbrButton(9)->setEnabled(false);
    tbrButton(10)->setEnabled(false);
}

QAction* mdiMain::tbrButton(int Button) const {
    return tbrButtons.value(Button - 1);
}

const QMap<QString, QPixmap>& mdiMain::imlDatum() const {
    if (m_imlDatum.isEmpty()) m_imlDatum = mdiMainDatumImages();
    return m_imlDatum;
}

const QMap<QString, QPixmap>& mdiMain::imlGraphics() const {
    if (m_imlGraphics.isEmpty()) m_imlGraphics = mdiMainGraphicsImages();
    return m_imlGraphics;
}

void mdiMain::handOverCommands() {
    QMap<int, QAction*> file;
    for (int i = 0; i <= kExport && i < int(mnuFile.size()); ++i)
        file.insert(i, mnuFile[i]);
    QMap<int, QAction*> buttons;
    for (int b = 1; b <= 12; ++b)
        buttons.insert(b, tbrButton(b));
    // Printing needs the report details dialog; without it the print commands
    // stay off whatever the project's state.
    if (!services().ShowReportDetails) {
        for (int i : {kPrint, kPreview}) {
            file.remove(i);
            mnuFile[i]->setEnabled(false);
        }
        for (int b : {5, 6}) {
            buttons.remove(b);
            tbrButton(b)->setEnabled(false);
        }
    }
    Haldor().setMainWindow(this, file, buttons, m_tbrMain);
    Haldor().setHelpLine(m_hlpMain);
    Haldor().setHelpMenuHandler([this](int index) { mnuHelp_Click(index); });
    // The project properties dialog's Open Existing runs File Open.
    frmProjProp::setOpenExistingCommand([this] { mnuFile_Click(1); });
}

void mdiMain::Form_Load() {
    const bool inHouseMode = inHouse();
    const QString title = basDetailing::ApplicationTitle();

    // 1. The background painter, outside in-house mode.
    if (!inHouseMode) {
        m_background = std::make_unique<RQMdiBackground>();
        m_background->setClient(this);
        m_background->setBackStyle(0);
        m_background->setBackImageFile(RQMdiBackground::StandardBackImageFile());
        m_background->setBackImagePosition(3);
        m_background->setForeImageFile(1, RQMdiBackground::StandardForeImageFile(1));
        m_background->setForeImageFile(2, RQMdiBackground::StandardForeImageFile(2));
        m_background->setForeImagePosition(4);
    }

    // 2. The caption.
    m_AppCaption = title;
    setWindowTitle(m_AppCaption);

    // 3. Position memory.
    m_rqForm = new RQForm(this);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    Haldor().SetUpForm(m_rqForm, {.width = qRound(rqunits::toTwips(desktop.width()) * 0.95),
                                  .height = qRound(rqunits::toTwips(desktop.height()) * 0.95),
                                  .windowState = 2,
                                  .lastSize = true,
                                  .moveCursorToDefault = false,
                                  .helpLine = false});

    // 4. The design-file object.
    m_SaveFile = new clsSaveFile();
    m_SaveFile->setApplicationName(title);
    Haldor().setSaveFile(m_SaveFile);
    SetSaveFileObject(m_SaveFile);
    m_SaveFile->setPathToApplicationINI(Haldor().PathToApplicationINI());
    m_SaveFile->setMenuIndexToFileExit(kExit);
    m_SaveFile->setFileExtension(QStringLiteral("HQN"));
    m_SaveFile->setFileDescription(QStringLiteral("Project"));
    connect(m_SaveFile, &clsSaveFile::BlankUpdated, this, &mdiMain::SaveFile_BlankUpdated);
    connect(m_SaveFile, &clsSaveFile::DirtyUpdated, this, &mdiMain::SaveFile_DirtyUpdated);
    connect(m_SaveFile, &clsSaveFile::FileNameUpdated, this, &mdiMain::SaveFile_FileNameUpdated);
    connect(m_SaveFile, &clsSaveFile::NewFileEvent, this, &mdiMain::SaveFile_NewFile);
    connect(m_SaveFile, &clsSaveFile::OpenFileEvent, this, &mdiMain::SaveFile_OpenFile);
    connect(m_SaveFile, &clsSaveFile::SaveFileEvent, this, &mdiMain::SaveFile_SaveFile);
    handOverCommands();

    // 5. Captions from the file description.
    const QString D = description();
    mnuFile[kNew]->setText("&New " + D);
    mnuFile[kOpen]->setText("&Open " + D + "...");
    mnuFile[kSave]->setText("&Save " + D);
    mnuFile[kSaveAs]->setText("Save " + D + " &As...");
    tbrButton(1)->setToolTip("New " + D + " (Ctrl+N)");
    tbrButton(2)->setToolTip("Open " + D + " (Ctrl+O)");
    tbrButton(3)->setToolTip("Save " + D + " (Ctrl+S)");

    // 6. A blank, clean, unnamed project.
    m_SaveFile->setBlank(true);
    m_SaveFile->setDirty(false);
    m_SaveFile->setFileName(QString());

    // 7. Printing follows the project's content.
    Haldor().setPrintEnabled(inHouseMode);

    // 8. Tooltips.
    refreshPrintTooltip();
    tbrButton(6)->setToolTip(QStringLiteral("Print Preview (Ctrl+V)"));
    tbrButton(7)->setToolTip(QStringLiteral("Printer Setup (Ctrl+U)"));
    tbrButton(9)->setToolTip(QStringLiteral("Output to Word (Ctrl+W)"));
    tbrButton(10)->setToolTip(QStringLiteral("Output to Word Document File (Ctrl+D)"));
    tbrButton(12)->setToolTip(QStringLiteral("Create Transfer File"));

    // 9. Exit, About, and the entry reset that nothing enables.
    mnuFile[kExit]->setText(QStringLiteral("E&xit\tAlt+F4"));
    mnuHelp[7]->setText("About " + title + "...");
    mnuOptions[6]->setEnabled(false);

    // Windows that other parts of the program bring.
    for (QAction* view : std::as_const(mnuView)) {
        const FamilyDescriptor* family = viewFamily(view->data().toInt());
        view->setEnabled(family && family->OpenWindow);
    }

    if (!inHouseMode) {
        // 10. Recent files.
        refreshRecentFiles();
        return;
    }
    // 11. In-house mode keeps only printing, Exit, Options and Help.
    for (int i : {0, 1, 2, 3, 4, 5, 14, 15, 16, 17, 18})
        mnuFile[i]->setVisible(false);
    mnuMain[1]->menuAction()->setVisible(false);
    mnuMain[3]->menuAction()->setVisible(false);
    for (int b : {1, 2, 3, 4, 11, 12})
        tbrButton(b)->setVisible(false);
}

void mdiMain::refreshRecentFiles() {
    if (!m_SaveFile) return;
    m_SaveFile->RecentFileRefresh(mnuMain.value(0));
    syncFileList();
}

void mdiMain::refreshPrintTooltip() {
    tbrButton(5)->setToolTip("Print (Ctrl+P) [" + m_vspMain->Device() + "]");
}

bool mdiMain::AutoRefreshMDIBackground() const {
    return m_background && m_background->AutoRefresh();
}

void mdiMain::setAutoRefreshMDIBackground(bool value) {
    if (m_background) m_background->setAutoRefresh(value);
}

void mdiMain::setChildCount(qint16 value) {
    m_ChildCount = value;
    if (inHouse()) return;
    const bool open = value > 0;
    mnuMain[3]->menuAction()->setVisible(open);
    mnuFile[kExport]->setEnabled(!open);
    mnuFile[kImport]->setEnabled(!open);
    tbrButton(12)->setEnabled(!open);
}

void mdiMain::SetMdiParentMenus(bool visible) {
    for (int i : {0, 1, 2})
        mnuMain[i]->menuAction()->setVisible(visible);
    mnuMain[3]->menuAction()->setVisible(!visible);
}

void mdiMain::SetMenusAndToolbarEnabled(bool enabled) {
    for (QMenu* menu : std::as_const(mnuMain))
        menu->menuAction()->setEnabled(enabled);
    m_tbrMain->setEnabled(enabled);
}

bool mdiMain::ShowReportDetails() {
    return services().ShowReportDetails ? services().ShowReportDetails() : false;
}

const FamilyDescriptor* mdiMain::viewFamily(int place) {
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->ViewItem == place) return family;
    return nullptr;
}

PhaseFollower* mdiMain::BufferedMark(int family) {
    DetailingWindows* entry = services().EntryWindows;
    return entry ? entry->BufferedMark(family) : nullptr;
}

clsPhaseQtys* mdiMain::BufferedPhaseQtys(int family) {
    DetailingWindows* entry = services().EntryWindows;
    return entry ? entry->BufferedPhaseQtys(family) : nullptr;
}

void mdiMain::FollowPhases(int family) {
    if (DetailingWindows* entry = services().EntryWindows) entry->FollowPhases(family);
}

void mdiMain::SwitchPhased(int family, bool isPhased) {
    if (DetailingWindows* entry = services().EntryWindows) entry->SwitchPhased(family, isPhased);
}

clsPhaseQtys* mdiMain::QtyEntryRows() {
    return frmQtyEntry::VisibleRows();
}
