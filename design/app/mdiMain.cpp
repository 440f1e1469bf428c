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
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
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

// Exit's File item while there are no recent files.
constexpr int kExit = 14;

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

mdiMain::mdiMain(QWidget* parent) : frmMdiFrame(QStringLiteral("Design"), parent) {
    g_instance = this;
    m_previousShell = DesignShell::install(this);

    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* child) {
        if (!child) return;
        if (auto* form = qobject_cast<frmDesignForm*>(child->widget())) form->core().Activate();
    });

    buildMenus();
    buildToolbar(10, {4, 8}, [](int button) { return QIcon(ToolbarPictures::Picture(button)); });
    Form_Load();
}

mdiMain::~mdiMain() {
    // Child windows go first, while the main window they report to is still whole;
    // none becomes the active window on the way.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    deleteChildWindows();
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

void mdiMain::buildMenus() {
    // A command runs only while its top-level menu is enabled (start-up disables them all).
    auto whileEnabled = [this](int menu, const std::function<void()>& command) {
        return [this, menu, command] {
            if (mnuMain.value(menu)->menuAction()->isEnabled()) command();
        };
    };

    QMenu* file = addFileMenu();
    addItem(file, QStringLiteral("E&xit")); // 14
    connectFileMenu();

    QMenu* design = addMenu(QStringLiteral("&Design"), QStringLiteral("mnuMainDesign"));
    mnuDesign = {addItem(design, QStringLiteral("&Mezzanine Floor Beams...")),
                 addItem(design, QStringLiteral("&Siderails...")),
                 addItem(design, QStringLiteral("&Columns..."))};
    for (int i = 0; i < int(mnuDesign.size()); ++i)
        connect(mnuDesign[i], &QAction::triggered, this, whileEnabled(1, [this, i] { mnuDesign_Click(i); }));

    QMenu* connections = addMenu(QStringLiteral("&Connections"), QStringLiteral("mnuMainConnections"));
    mnuConnections = {addItem(connections, QStringLiteral("&Mezzanine Floor Beams...")),
                      addItem(connections, QStringLiteral("&Siderails...")),
                      addItem(connections, QStringLiteral("Column &Bases...")),
                      addItem(connections, QStringLiteral("Column &Top..."))};
    for (int i = 0; i < int(mnuConnections.size()); ++i)
        connect(mnuConnections[i], &QAction::triggered, this,
                whileEnabled(2, [this, i] { mnuConnections_Click(i); }));

    addOptionsMenu();
    addWindowMenu(false);
    addHelpMenu();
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
    setUpPositionMemory();

    // 3. The design-file object.
    makeSaveFile(title, kExit, QStringLiteral("SVW"));
    handOverCommands();

    // 4-6. Captions and tool tips from the file description; a blank, clean,
    // unnamed design.
    startFileCommands();

    // 7. Nothing to print until a design window shows a result.
    Haldor().setPrintEnabled(false);

    // 8. Tool tips.
    setCommandTooltips();

    // 9-11. Exit, About, the entry reset that a design window enables, and the
    // recent files.
    captionExitAndAbout(kExit, title);
    refreshRecentFiles();

    // Windows that other parts of the program bring.
    for (int i = 0; i < int(mnuDesign.size()); ++i)
        mnuDesign[i]->setEnabled(DesignFormRegistry::contains(QLatin1String(kDesignWindows[i])));
    for (int i = 0; i < int(mnuConnections.size()); ++i)
        mnuConnections[i]->setEnabled(DesignFormRegistry::contains(QLatin1String(kConnectionWindows[i])));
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
