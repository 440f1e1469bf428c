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
#include "platform/catalogue/CatalogueError.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQUnits.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbConstants.h"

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
constexpr int kPrint = 7, kPreview = 8, kExport = 16, kImport = 17, kExit = 19;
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

mdiMain::mdiMain(QWidget* parent) : frmMdiFrame(QStringLiteral("Project"), parent) {
    setWindowTitle(basDetailing::ApplicationTitle());
    g_instance = this;
    m_previousWindows = DetailingWindows::install(this);
    m_buttonFileItems.insert(12, kExport);

    m_mdiArea->viewport()->setMouseTracking(true);
    m_mdiArea->viewport()->installEventFilter(this);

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
        if (!basDetailing::Startup().OrderLine_Entry) return;
        guarded(basDetailing::ApplicationTitle(), [this] {
            try {
                basDetailing::Startup().OrderLine_Entry();
            } catch (const CatalogueError& e) {
                // The database would not give the next line (another program
                // holds it, it went read only): the user may try again rather
                // than be left with no line and no way on but a restart.
                if (Common().MsgBox(
                        e.message() +
                            QStringLiteral(
                                "\r\rThe next order line cannot be taken. Try again?\r\rNo leaves the order "
                                "lines for now; they are taken up again when the program is next started."),
                        vb::vbExclamation | vb::vbYesNo, basDetailing::ApplicationTitle()) == vb::vbYes)
                    StartOrderTimer();
            }
        });
    });

    buildMenus();
    buildToolbar(12, {4, 8, 11}, &mdiMainToolbarIcon);
    // This program has no Word output.
    tbrButton(9)->setEnabled(false);
    tbrButton(10)->setEnabled(false);
    Form_Load();
}

mdiMain::~mdiMain() {
    // Child windows go first, while the main window they report to is still whole:
    // left to QWidget's teardown they would run their destructors against a
    // main window whose members are already gone.
    // Closed ones still waiting for their deferred deletion count too.
    deleteChildWindows();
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

QString mdiMain::AppTitle() const {
    return basDetailing::ApplicationTitle();
}

void mdiMain::buildMenus() {
    QMenu* file = addFileMenu();
    mnuFile = file->actions();
    // Items 10 to 12: no Word output here.
    mnuFile[10]->setVisible(false);
    for (QAction* a : {mnuFile[11], mnuFile[12]}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    addItem(file, QStringLiteral("P&roject Properties..."));           // 14
    addItem(file, QStringLiteral("-"));                                // 15
    addItem(file, QStringLiteral("&Export Project Transfer File...")); // 16
    addItem(file, QStringLiteral("&Import Project Transfer File...")); // 17
    addItem(file, QStringLiteral("-"));                                // 18
    addItem(file, QStringLiteral("E&xit\tAlt+F4"));                    // 19
    connectFileMenu();

    QMenu* view = addMenu(QStringLiteral("&View"), QStringLiteral("mnuMainView"));
    // An item per registered family, in its place.
    for (const FamilyDescriptor* family : viewFamilies()) {
        QAction* action = addItem(view, family->ViewCaption);
        action->setData(family->ViewItem);
        mnuView.append(action);
        connect(action, &QAction::triggered, this, [this, place = family->ViewItem] {
            if (mnuMain.value(1)->menuAction()->isEnabled()) mnuView_Click(place);
        });
    }

    addOptionsMenu();
    addWindowMenu(true);
    addHelpMenu();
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
    setUpPositionMemory();

    // 4. The design-file object.
    makeSaveFile(title, kExit, QStringLiteral("HQN"));
    SetSaveFileObject(m_SaveFile);
    handOverCommands();

    // 5-6. Captions from the file description; a blank, clean, unnamed project.
    startFileCommands();

    // 7. Printing follows the project's content.
    Haldor().setPrintEnabled(inHouseMode);

    // 8. Tooltips.
    setCommandTooltips();
    tbrButton(12)->setToolTip(QStringLiteral("Create Transfer File"));

    // 9. Exit, About, and the entry reset that nothing enables.
    captionExitAndAbout(kExit, title);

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
