#include "design/app/mdiMain.h"

#include "design/app/basSVDesign.h"
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignFormRegistry.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/frmDesignForm.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "framework/frmPreview.h"
#include "framework/RQMdiBackground.h"
#include "framework/ToolbarPictures.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQUnits.h"
#include "platform/print/PrintControl.h"
#include "platform/word/WordOutput.h"

#include <QAction>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace svdesign {

namespace {
QPointer<mdiMain> g_instance;

constexpr int kNew = 0, kOpen = 1, kSave = 3, kSaveAs = 4, kPrint = 7, kPreview = 8, kWord = 11,
              kWordFile = 12, kExit = 14;

// The windows of the Design and Connections items, by item.
const char* const kDesignWindows[] = {"frmMezzInp", "frmRailInp", "frmColmInp"};
const char* const kConnectionWindows[] = {"frmConninms", "frmConninms", "frmConninpc", "frmColmTop"};

// The preview's Word buttons: the component start-up made, for the previewed report.
struct PreviewWordOutput : frmPreview::WordOutput {
    bool Available() override { return basSVDesign::WordCommandsAvailable(); }
    void setReportName(const QString& name) override {
        if (::WordOutput* word = basSVDesign::WordOutputComponent()) word->setReportName(name);
    }
    void OutputToWord() override {
        bool flag = false;
        if (::WordOutput* word = basSVDesign::WordOutputComponent()) word->OutputToWord(flag);
    }
    void OutputToDocumentFile() override {
        bool flag = false;
        if (::WordOutput* word = basSVDesign::WordOutputComponent()) word->OutputToDocumentFile(flag);
    }
};

frmPreview::WordOutput& previewWordOutput() {
    static PreviewWordOutput output;
    return output;
}
} // namespace

mdiMain* mdiMain::instance() {
    return g_instance.data();
}

mdiMain::mdiMain(QWidget* parent) : QMainWindow(parent), m_vspMain(std::make_unique<PrintControl>()) {
    setObjectName(QStringLiteral("mdiMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QPixmap::fromImage(RQMdiBackground::ProgramIcon()));
    resize(rqunits::toPixels(11145), rqunits::toPixels(8565));
    g_instance = this;
    m_previousShell = DesignShell::install(this);

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* child) {
        if (!child) return;
        if (auto* form = qobject_cast<frmDesignForm*>(child->widget())) form->core().Activate();
    });

    m_hlpMain = new RQHelpLine(this);
    m_hlpMain->setObjectName(QStringLiteral("hlpMain"));
    m_hlpMain->setFixedHeight(qMax(rqunits::toPixels(285), m_hlpMain->sizeHint().height()));
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addWidget(m_hlpMain, 1);

    buildMenus();
    buildToolbar();
    Form_Load();
}

mdiMain::~mdiMain() {
    // Child windows go first, while the main window they report to is still whole;
    // none becomes the active window on the way.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    QList<QPointer<QMdiSubWindow>> children;
    for (QMdiSubWindow* child : m_mdiArea->findChildren<QMdiSubWindow*>())
        children << child;
    for (const QPointer<QMdiSubWindow>& child : children)
        delete child.data();
    if (Haldor().SaveFile() == m_SaveFile) Haldor().setSaveFile(nullptr);
    Haldor().setHelpMenuHandler({});
    Haldor().setWordOutputAvailable({});
    frmPreview::setWordOutput(false, nullptr);
    // The design object, and the maker of new ones, switch this window's menus.
    SetSVDesign(nullptr);
    SetSVDesignMaker({});
    delete m_SaveFile;
    m_SaveFile = nullptr;
    if (&DesignShell::current() == this) DesignShell::install(m_previousShell);
}

QString mdiMain::TitleWithVersion() const {
    return basSVDesign::ApplicationTitle() + " " + Common().AppVersion();
}

QString mdiMain::description() const {
    return m_SaveFile ? m_SaveFile->FileDescription() : QStringLiteral("Design");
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
    // A command runs only while its top-level menu is enabled (start-up disables them all).
    auto whileEnabled = [this](int menu, const std::function<void()>& command) {
        return [this, menu, command] {
            if (mnuMain.value(menu)->menuAction()->isEnabled()) command();
        };
    };

    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("mnuMainFile"));
    item(file, QStringLiteral("&New Design"), QKeySequence(Qt::CTRL | Qt::Key_N));                   // 0
    item(file, QStringLiteral("&Open Design..."), QKeySequence(Qt::CTRL | Qt::Key_O));               // 1
    item(file, QStringLiteral("-"));                                                                 // 2
    item(file, QStringLiteral("&Save Design"), QKeySequence(Qt::CTRL | Qt::Key_S));                  // 3
    item(file, QStringLiteral("Save Design &As..."), QKeySequence(Qt::CTRL | Qt::Key_A));            // 4
    item(file, QStringLiteral("-"));                                                                 // 5
    item(file, QStringLiteral("Print Set&up..."), QKeySequence(Qt::CTRL | Qt::Key_U));               // 6
    item(file, QStringLiteral("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));                     // 7
    item(file, QStringLiteral("Print Pre&view"), QKeySequence(Qt::CTRL | Qt::Key_V));                // 8
    item(file, QStringLiteral("Print &File..."))->setVisible(false);                                 // 9
    item(file, QStringLiteral("-"));                                                                 // 10
    item(file, QStringLiteral("Output to &Word"), QKeySequence(Qt::CTRL | Qt::Key_W));               // 11
    item(file, QStringLiteral("Output to Word &Document File"), QKeySequence(Qt::CTRL | Qt::Key_D)); // 12
    item(file, QStringLiteral("-"));                                                                 // 13
    item(file, QStringLiteral("E&xit"));                                                             // 14
    syncFileList();
    connect(file, &QMenu::triggered, this, [this, file](QAction* action) {
        const int index = int(file->actions().indexOf(action));
        if (index >= 0 && mnuMain.value(0)->menuAction()->isEnabled()) mnuFile_Click(index);
    });

    QMenu* design = addMenu(QStringLiteral("&Design"), QStringLiteral("mnuMainDesign"));
    mnuDesign = {item(design, QStringLiteral("&Mezzanine Floor Beams...")),
                 item(design, QStringLiteral("&Siderails...")), item(design, QStringLiteral("&Columns..."))};
    for (int i = 0; i < int(mnuDesign.size()); ++i)
        connect(mnuDesign[i], &QAction::triggered, this, whileEnabled(1, [this, i] { mnuDesign_Click(i); }));

    QMenu* connections = addMenu(QStringLiteral("&Connections"), QStringLiteral("mnuMainConnections"));
    mnuConnections = {item(connections, QStringLiteral("&Mezzanine Floor Beams...")),
                      item(connections, QStringLiteral("&Siderails...")),
                      item(connections, QStringLiteral("Column &Bases...")),
                      item(connections, QStringLiteral("Column &Top..."))};
    for (int i = 0; i < int(mnuConnections.size()); ++i)
        connect(mnuConnections[i], &QAction::triggered, this,
                whileEnabled(2, [this, i] { mnuConnections_Click(i); }));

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
        connect(mnuOptions[i], &QAction::triggered, this,
                whileEnabled(3, [this, i] { mnuOptions_Click(i); }));
    connect(options, &QMenu::aboutToShow, this,
            [this] { mnuOptions[0]->setChecked(Haldor().SaveWindowPositions()); });

    QMenu* window = addMenu(QStringLiteral("&Window"), QStringLiteral("mnuMainWindow"));
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        window->clear();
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
        connect(it.value(), &QAction::triggered, this,
                whileEnabled(5, [this, index] { mnuHelp_Click(index); }));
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
    for (int button = 1; button <= 10; ++button) {
        QAction* action = nullptr;
        if (button == 4 || button == 8) {
            action = m_tbrMain->addSeparator();
        } else {
            action = m_tbrMain->addAction(QIcon(ToolbarPictures::Picture(button)), QString());
            connect(action, &QAction::triggered, this, [this, button] {
                if (m_tbrMain->isEnabled()) tbrMain_ButtonClick(button);
            });
        }
        tbrButtons.append(action);
    }
}

QAction* mdiMain::tbrButton(int Button) const {
    return tbrButtons.value(Button - 1);
}

void mdiMain::handOverCommands() {
    QMap<int, QAction*> file;
    for (int i = 0; i < kExit; ++i)
        file.insert(i, mnuFile[i]);
    QMap<int, QAction*> buttons;
    for (int b = 1; b <= 10; ++b)
        buttons.insert(b, tbrButton(b));
    Haldor().setMainWindow(this, file, buttons, m_tbrMain);
    Haldor().setHelpLine(m_hlpMain);
    Haldor().setHelpMenuHandler([this](int index) { mnuHelp_Click(index); });
    Haldor().setWordOutputAvailable([] { return basSVDesign::WordCommandsAvailable(); });
    // The preview offers the same Word output for the report it shows.
    frmPreview::setWordOutput(true, &previewWordOutput());
}

void mdiMain::Form_Load() {
    const QString title = basSVDesign::ApplicationTitle();

    // 1. The caption.
    setWindowTitle(title);

    // 2. Position memory: 95 % of the screen, maximised.
    m_rqForm = new RQForm(this);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    Haldor().SetUpForm(m_rqForm, {.width = qRound(rqunits::toTwips(desktop.width()) * 0.95),
                                  .height = qRound(rqunits::toTwips(desktop.height()) * 0.95),
                                  .windowState = 2,
                                  .lastSize = true,
                                  .moveCursorToDefault = false,
                                  .helpLine = false});

    // 3. The design-file object.
    m_SaveFile = new clsSaveFile();
    m_SaveFile->setApplicationName(title);
    Haldor().setSaveFile(m_SaveFile);
    m_SaveFile->setPathToApplicationINI(Haldor().PathToApplicationINI());
    m_SaveFile->setMenuIndexToFileExit(kExit);
    m_SaveFile->setFileExtension(QStringLiteral("SVW"));
    m_SaveFile->setFileDescription(QStringLiteral("Design"));
    connect(m_SaveFile, &clsSaveFile::BlankUpdated, this, &mdiMain::SaveFile_BlankUpdated);
    connect(m_SaveFile, &clsSaveFile::DirtyUpdated, this, &mdiMain::SaveFile_DirtyUpdated);
    connect(m_SaveFile, &clsSaveFile::FileNameUpdated, this, &mdiMain::SaveFile_FileNameUpdated);
    connect(m_SaveFile, &clsSaveFile::NewFileEvent, this, &mdiMain::SaveFile_NewFile);
    connect(m_SaveFile, &clsSaveFile::OpenFileEvent, this, &mdiMain::SaveFile_OpenFile);
    connect(m_SaveFile, &clsSaveFile::SaveFileEvent, this, &mdiMain::SaveFile_SaveFile);
    handOverCommands();

    // 4-5. Captions and tool tips from the file description.
    const QString D = description();
    mnuFile[kNew]->setText("&New " + D);
    mnuFile[kOpen]->setText("&Open " + D + "...");
    mnuFile[kSave]->setText("&Save " + D);
    mnuFile[kSaveAs]->setText("Save " + D + " &As...");
    tbrButton(1)->setToolTip("New " + D + " (Ctrl+N)");
    tbrButton(2)->setToolTip("Open " + D + " (Ctrl+O)");
    tbrButton(3)->setToolTip("Save " + D + " (Ctrl+S)");

    // 6. A blank, clean, unnamed design.
    m_SaveFile->setBlank(true);
    m_SaveFile->setDirty(false);
    m_SaveFile->setFileName(QString());

    // 7. Nothing to print until a design window shows a result.
    Haldor().setPrintEnabled(false);

    // 8. Tool tips.
    refreshPrintTooltip();
    tbrButton(6)->setToolTip(QStringLiteral("Print Preview (Ctrl+V)"));
    tbrButton(7)->setToolTip(QStringLiteral("Printer Setup (Ctrl+U)"));
    tbrButton(9)->setToolTip(QStringLiteral("Output to Word (Ctrl+W)"));
    tbrButton(10)->setToolTip(QStringLiteral("Output to Word Document File (Ctrl+D)"));

    // 9. Exit and the recent files.
    mnuFile[kExit]->setText(QStringLiteral("E&xit\tAlt+F4"));
    refreshRecentFiles();

    // 10-11. About, and the entry reset that a design window enables.
    mnuHelp[7]->setText("About " + title + "...");
    mnuOptions[6]->setEnabled(false);

    // Windows that other parts of the program bring.
    for (int i = 0; i < int(mnuDesign.size()); ++i)
        mnuDesign[i]->setEnabled(DesignFormRegistry::contains(QLatin1String(kDesignWindows[i])));
    for (int i = 0; i < int(mnuConnections.size()); ++i)
        mnuConnections[i]->setEnabled(DesignFormRegistry::contains(QLatin1String(kConnectionWindows[i])));
}

void mdiMain::refreshRecentFiles() {
    if (!m_SaveFile) return;
    m_SaveFile->RecentFileRefresh(mnuMain.value(0));
    syncFileList();
}

void mdiMain::refreshPrintTooltip() {
    tbrButton(5)->setToolTip("Print (Ctrl+P) [" + m_vspMain->Device() + "]");
}

// ---- DesignShell

bool mdiMain::Dirty() const {
    return m_SaveFile && m_SaveFile->Dirty();
}

void mdiMain::setDirty(bool dirty) {
    if (m_SaveFile) m_SaveFile->setDirty(dirty);
}

void mdiMain::setAllowPrint(bool allow) {
    Haldor().setAllowPrint(allow);
}

void mdiMain::setResetEntryEnabled(bool enabled) {
    mnuOptions[6]->setEnabled(enabled);
}

QMdiSubWindow* mdiMain::subWindowOf(const QString& name) const {
    for (QMdiSubWindow* child : m_mdiArea->subWindowList())
        if (child->widget() && child->widget()->objectName() == name) return child;
    return nullptr;
}

bool mdiMain::ShowForm(const QString& name, const QString& variant) {
    if (QMdiSubWindow* open = subWindowOf(name)) {
        open->showNormal();
        m_mdiArea->setActiveSubWindow(open);
        return true;
    }
    frmDesignForm* form = DesignFormRegistry::make(name, variant);
    if (!form) return false;
    QMdiSubWindow* child = m_mdiArea->addSubWindow(form);
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setWindowTitle(form->windowTitle());
    child->setWindowIcon(windowIcon());
    // Ctrl+W is the program's Output to Word; the window's own Close keeps
    // Ctrl+F4, so the key is not taken by both.
    if (const QMenu* menu = child->systemMenu()) {
        const QList<QKeySequence> close = QKeySequence::keyBindings(QKeySequence::Close);
        for (QAction* action : menu->actions())
            if (!close.isEmpty() && action->shortcuts() == close)
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    }
    child->show();
    m_mdiArea->setActiveSubWindow(child);
    return true;
}

void mdiMain::CloseForm(const QString& name) {
    if (QMdiSubWindow* child = subWindowOf(name)) child->close();
}

bool mdiMain::FormVisible(const QString& name) const {
    const QMdiSubWindow* child = subWindowOf(name);
    return child && child->isVisible();
}

frmDesignForm* mdiMain::ActiveDesignForm() const {
    QMdiSubWindow* child = m_mdiArea->activeSubWindow();
    return child ? qobject_cast<frmDesignForm*>(child->widget()) : nullptr;
}

// ---- DesignMenus

bool mdiMain::isMenuVisible(int index) const {
    const QMenu* menu = mnuMain.value(index);
    return menu && menu->menuAction()->isVisible();
}

void mdiMain::setMenuVisible(int index, bool visible) {
    QMenu* menu = mnuMain.value(index);
    if (!menu) return;
    // The menu bar keeps the access key of a hidden title: while hidden it would
    // make a design window's own Alt key ambiguous (Alt+D for "Connection &Design",
    // Alt+C for "&Cancel"), so the title gives it up until shown again.
    QString title = menu->title();
    if (!visible && title.contains(QLatin1Char('&'))) {
        m_hiddenTitles[index] = title;
        menu->setTitle(title.remove(QLatin1Char('&')));
    } else if (visible && m_hiddenTitles.contains(index)) {
        menu->setTitle(m_hiddenTitles.take(index));
    }
    menu->menuAction()->setVisible(visible);
}

void mdiMain::setMenuEnabled(int index, bool enabled) {
    if (QMenu* menu = mnuMain.value(index)) menu->menuAction()->setEnabled(enabled);
}

void mdiMain::setToolbarEnabled(bool enabled) {
    m_tbrMain->setEnabled(enabled);
}

} // namespace svdesign
