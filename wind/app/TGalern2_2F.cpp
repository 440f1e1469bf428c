#include "wind/app/TGalern2_2F.h"

#include "framework/BusyWork.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/frmPreview.h"
#include "framework/ReportRegistry.h"
#include "framework/SessionEnd.h"
#include "framework/ToolbarPictures.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DocumentLock.h"
#include "platform/files/NameCase.h"
#include "platform/ini/IniFile.h"
#include "platform/print/PrintControl.h"
#include "platform/print/SystemPrinters.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "wind/app/HeightsChart.h"
#include "wind/app/SiteReport.h"
#include "wind/app/TAboutF.h"
#include "wind/app/THaEditF.h"
#include "wind/app/THaEnterF.h"
#include "wind/app/tRichEditEx.h"
#include "wind/app/TSelRepF.h"
#include "wind/app/WindHelp.h"
#include "wind/app/WindLists.h"
#include "wind/engine/IWindEngine.h"
#include "wind/engine/WindDialog.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {
// A tooltip takes markup for formatting: a site title holding "<b>" or "&lt;"
// is given escaped, so it shows as typed.
QString plainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

const QString ProgramTitle = QStringLiteral("Galern2_2");
const QString SiteFilter = QStringLiteral("Galern site files|*.GLN");

// A tool-bar picture: a few letters on a small plate, as the old buttons' glyphs.
QIcon glyph(const QString& text, QColor colour) {
    QPixmap pixmap = ToolbarPictures::canvas(QSize(24, 24));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(150));
    p.drawRoundedRect(QRectF(1.5, 3.5, 21, 17), 3, 3);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(text.size() > 2 ? 8 : 11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(1, 3, 22, 18), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

// "x/y/z.gln" -> "x/y/"
QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

// What the text dialog keeps of an empty memo.
constexpr float HeightsFallback = 2.0f;
constexpr float DiagonalsFallback = 5.0f;

// A memo line's number as the marker dialog reads it, or, where that sees none, the
// infinity or NaN the line spells or overflows to ("inf", "nan", "1e400"): no height,
// but a number typed, to be refused by name rather than dropped unseen.
std::optional<double> memoNumber(const QString& line) {
    if (const std::optional<double> number = WindDialog::number(line)) return number;
    bool ok = false;
    const double value = WindDialog::pointDecimal(line).toDouble(&ok);
    if (!std::isfinite(value) && (ok || std::isinf(value))) return value;
    return std::nullopt;
}

// The numbers of a memo's lines in line order, the fallback when there are none; lines
// that are no number are left out. refused gets the lines whose number cannot be kept.
// A line reads as the marker dialog reads its value: "7,5" typed with a decimal comma
// is 7.5 here too, not a line that silently goes.
QList<float> memoNumbers(const QPlainTextEdit* memo, float fallback, QStringList* refused = nullptr) {
    QList<float> values;
    for (const QString& line : memo->toPlainText().split(QLatin1Char('\n'))) {
        const std::optional<double> typed = memoNumber(line);
        if (!typed) continue;
        // Beyond the single range it is no height the settings can give back: refused.
        const float single = std::fabs(*typed) <= double(std::numeric_limits<float>::max())
                                 ? float(*typed)
                                 : std::numeric_limits<float>::infinity();
        const float v = windlists::keptValue(single);
        if (refused && !windlists::keepable(v)) *refused << line.trimmed();
        values << v;
    }
    if (values.isEmpty()) values << fallback;
    return values;
}

QString notAboveZero(const QString& what, const QStringList& values) {
    return what + QStringLiteral(" must be above 0 m (to one decimal, as they are kept): ") +
           values.join(QStringLiteral(", "));
}

QString tooMany(const QString& what) {
    return QStringLiteral("Too many ") + what +
           QStringLiteral(": the settings keep a list of at most 255 characters.");
}

QString withExtension(const QString& path, const QString& extension) {
    const QFileInfo info(path);
    // A name that has the extension in other letter case keeps it: "site1.GLN"
    // offered for "site1.gln" would be saved as a second site beside it.
    if (path.endsWith(extension, Qt::CaseInsensitive)) return path;
    const QString base =
        info.completeSuffix().isEmpty() ? path : path.left(path.size() - info.suffix().size() - 1);
    return base + extension;
}

} // namespace

TGalern2_2F::TGalern2_2F(IWindEngine& engine, const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent), m_engine(engine), m_settingsPath(settingsPath) {
    setObjectName(QStringLiteral("TGalern2_2F"));
    ProgramFolder = QCoreApplication::applicationDirPath();
    VersionInfo1 = TVersionInfo::forThisProgram();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    layout->addWidget(SpeedPanel);
    Chart1 = new HeightsChart(central);
    layout->addWidget(Chart1);
    RepMem = new tRichEditEx(central);
    layout->addWidget(RepMem, 1);
    setCentralWidget(central);
    buildMenus();
    vspMain = std::make_unique<PrintControl>();
    PrintDialog = std::make_unique<clsRQCommonDialog>();

    StatusVersion = new QLabel(this);
    StatusVersion->setFixedWidth(80);
    StatusVersion->setAlignment(Qt::AlignCenter);
    StatusVersion->setFrameShape(QFrame::Panel);
    StatusVersion->setFrameShadow(QFrame::Sunken);
    StatusMessage = new QLabel(this);
    // It shows the site's title and file paths as typed, never as markup.
    StatusMessage->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(StatusVersion);
    statusBar()->addWidget(StatusMessage, 1);
    // A long site title is shortened to fit as the bar's width changes.
    StatusMessage->setMinimumWidth(1);
    StatusMessage->installEventFilter(this);

    HaEditF = new THaEditF(this);
    HaEnterF = new THaEnterF(this);
    AboutF = new TAboutF(VersionInfo1, m_engine, this);
    SelRepF = new TSelRepF(this);
    HaEnterF->BitBtn3Click = [this] {
        if (!m_defaultsShown) {
            SetDefaultHeights();
            m_defaultsShown = true;
        } else {
            HeightList = m_savedHeights;
            DiagonalList = m_savedDiagonals;
            RedrawHeightSeries();
            m_defaultsShown = false;
        }
        fillMemos();
    };
    HaEnterF->AcceptCheck = [this] { return HaEnterFListsKeepable(); };

    connect(&m_engine, &IWindEngine::OnBrowsed, this, &TGalern2_2F::GlnX1Selected);
    connect(&m_engine, &IWindEngine::OnSelected, this, &TGalern2_2F::GlnX1Selected);
    connect(&m_engine, &IWindEngine::OnSiteBuilt, this, &TGalern2_2F::GlnX1SiteBuilt);
    connect(&m_engine, &IWindEngine::OnWizardRun, this, &TGalern2_2F::GlnX1WizardRun);
    connect(&m_engine, &IWindEngine::OnEdited, this, &TGalern2_2F::GlnX1Edited);
    connect(Chart1, &HeightsChart::markerClicked, this, &TGalern2_2F::SeriesClick);
    connect(Chart1, &HeightsChart::doubleClicked, this, &TGalern2_2F::Chart1DblClick);
    SessionEnd::OnCommitData(this, [this](SessionEnd& session) { SessionEnding(session); });
    FormCreate();
}

TGalern2_2F::~TGalern2_2F() = default;

void TGalern2_2F::buildToolBar() {
    SpeedPanel = new QWidget(this);
    SpeedPanel->setObjectName(QStringLiteral("SpeedPanel"));
    SpeedPanel->setFixedHeight(33);
    auto* row = new QHBoxLayout(SpeedPanel);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(1);
    const auto button = [&](QToolButton*& b, const char* name, const QString& hint, const QIcon& icon,
                            auto handler, bool gapBefore = false) {
        if (gapBefore) row->addSpacing(8);
        b = new QToolButton(SpeedPanel);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setIcon(icon);
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(31, 31);
        b->setAutoRaise(true);
        b->setEnabled(false);
        connect(b, &QToolButton::clicked, this,
                [this, handler] { runCommand([this, handler] { (this->*handler)(); }); });
        row->addWidget(b);
    };
    QStyle* s = style();
    button(BrowseBtn, "BrowseBtn", QStringLiteral("Browse new site"),
           glyph(QStringLiteral("Map"), QColor(40, 120, 60)), &TGalern2_2F::Browse1Click);
    button(GridBtn, "GridBtn", QStringLiteral("Enter new site NGR"),
           glyph(QStringLiteral("NGR"), QColor(40, 90, 160)), &TGalern2_2F::Enter1Click);
    button(OpenBtn, "OpenBtn", QStringLiteral("Load site data"), s->standardIcon(QStyle::SP_DialogOpenButton),
           &TGalern2_2F::Open1Click, true);
    button(SaveBtn, "SaveBtn", QStringLiteral("Save site data"), s->standardIcon(QStyle::SP_DialogSaveButton),
           &TGalern2_2F::Save1Click);
    button(AWizBtn, "AWizBtn", QStringLiteral("Auto Wizard"),
           glyph(QStringLiteral("AW"), QColor(150, 90, 30)), &TGalern2_2F::AWizBtnClick, true);
    button(MWizBtn, "MWizBtn", QStringLiteral("Manual Wizard"),
           glyph(QStringLiteral("MW"), QColor(150, 90, 30)), &TGalern2_2F::MWizBtnClick);
    button(EditBtn, "EditBtn", QStringLiteral("Site editor"),
           glyph(QStringLiteral("Ed"), QColor(110, 70, 140)), &TGalern2_2F::Edit1Click);
    button(OptBtn, "OptBtn", QStringLiteral("Select reporting options"),
           glyph(QStringLiteral("Op"), QColor(90, 90, 90)), &TGalern2_2F::SetOptions1Click, true);
    button(HaBtn, "HaBtn", QStringLiteral("Enter heights and diagonals"),
           glyph(QStringLiteral("H/a"), QColor(190, 150, 0)), &TGalern2_2F::Setheights1Click);
    button(SelRepBtn, "SelRepBtn", QStringLiteral("Select report types"),
           glyph(QStringLiteral("Sel"), QColor(60, 120, 130)), &TGalern2_2F::Selectreport1Click);
    button(ReportBtn, "ReportBtn", QStringLiteral("Report results"),
           glyph(QStringLiteral("Rep"), QColor(170, 40, 40)), &TGalern2_2F::Report2Click, true);
    button(PrintBtn, "PrintBtn", QStringLiteral("Print report"),
           glyph(QStringLiteral("Prn"), QColor(70, 70, 70)), &TGalern2_2F::Print1Click);
    button(FileBtn, "FileBtn", QStringLiteral("Report to file"),
           glyph(QStringLiteral("RTF"), QColor(70, 70, 70)), &TGalern2_2F::File2Click);
    button(ExitBtn, "ExitBtn", QStringLiteral("Exit Galern"), s->standardIcon(QStyle::SP_DialogCloseButton),
           &TGalern2_2F::Exit1Click, true);
    row->addStretch();
}

void TGalern2_2F::buildMenus() {
    const auto item = [this](QMenu* menu, QAction*& action, const QString& text, auto handler,
                             bool checkable = false) {
        action = menu->addAction(text);
        action->setCheckable(checkable);
        connect(action, &QAction::triggered, this, [this, handler] {
            runCommand([this, handler] {
                if constexpr (std::is_member_function_pointer_v<decltype(handler)>)
                    (this->*handler)();
                else
                    handler();
            });
        });
    };
    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    New1 = File1->addMenu(QStringLiteral("&New"));
    item(New1, Enter1, QStringLiteral("&Enter ..."), &TGalern2_2F::Enter1Click);
    item(New1, Browse1, QStringLiteral("&Browse ..."), &TGalern2_2F::Browse1Click);
    item(File1, Open1, QStringLiteral("&Open ..."), &TGalern2_2F::Open1Click);
    item(File1, Save1, QStringLiteral("&Save ..."), &TGalern2_2F::Save1Click);
    File1->addSeparator();
    item(File1, Exit1, QStringLiteral("E&xit"), &TGalern2_2F::Exit1Click);
    Data1 = menuBar()->addMenu(QStringLiteral("&Data"));
    item(Data1, Wizard1, QStringLiteral("&Wizard ..."), &TGalern2_2F::Wizard1Click);
    item(Data1, Edit1, QStringLiteral("&Edit ..."), &TGalern2_2F::Edit1Click);
    item(Data1, Default1, QStringLiteral("Default"), &TGalern2_2F::Default1Click);
    Report1 = menuBar()->addMenu(QStringLiteral("&Reporting"));
    item(Report1, SetOptions1, QStringLiteral("Set &options ..."), &TGalern2_2F::SetOptions1Click);
    item(Report1, Setheights1, QStringLiteral("Set &heights ..."), &TGalern2_2F::Setheights1Click);
    item(Report1, Selectreport1, QStringLiteral("&Select report ..."), &TGalern2_2F::Selectreport1Click);
    Report1->addSeparator();
    item(Report1, Report2, QStringLiteral("&Report"), &TGalern2_2F::Report2Click);
    item(Report1, Print1, QStringLiteral("&Print ..."), &TGalern2_2F::Print1Click);
    item(Report1, File2, QStringLiteral("&File ..."), &TGalern2_2F::File2Click);
    Options1 = menuBar()->addMenu(QStringLiteral("&Options"));
    Display1 = Options1->addMenu(QStringLiteral("Display"));
    item(Display1, CatChk, QStringLiteral("Categories"), &TGalern2_2F::CatChkClick, true);
    item(Display1, TopChk, QStringLiteral("Topography"), &TGalern2_2F::TopChkClick, true);
    item(Display1, LandChk, QStringLiteral("Land/Sea/Town"), &TGalern2_2F::LandChkClick, true);
    Options1->addSeparator();
    item(Options1, AutoSiteChk, QStringLiteral("Auto Site"), &TGalern2_2F::AutoSiteChkClick, true);
    item(Options1, AutoWizChk, QStringLiteral("Auto Wizard"), &TGalern2_2F::AutoWizChkClick, true);
    Options1->addSeparator();
    item(Options1, DG, QStringLiteral("Recommended &Values"), &TGalern2_2F::DGClick, true);
    Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
    item(Help1, Contents1, QStringLiteral("&Contents"), [] { WindHelp::ShowHelpContents(); });
    item(Help1, Intro, QStringLiteral("&Introduction"), [] { WindHelp::ShowHelpContext(0); });
    item(Help1, Galern, QStringLiteral("&Galern"), [] { WindHelp::ShowHelpContext(10); });
    item(Help1, ActiveX1, QStringLiteral("Active&X"), [] { WindHelp::ShowHelpContext(72); });
    item(Help1, Support1, QStringLiteral("&Support"), [] { WindHelp::ShowHelpContext(197); });
    item(Help1, About2, QStringLiteral("&About"), &TGalern2_2F::About2Click);
}

void TGalern2_2F::FormCreate() {
    SetDefaultHeights();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const int clientHeight =
            SpeedPanel->height() + Chart1->height() + statusBar()->sizeHint().height() + 6;
        setGeometry(1, 1, screen->availableGeometry().width(), clientHeight + menuBar()->sizeHint().height());
    }
    // Left, top and width are meant for the outer edges, frame and all: placed by its
    // inner area the window stands with its title bar above the screen. The frame is
    // known once the window is shown (placeByFrame).
    m_placeByFrame = true;
    setWindowTitle(QStringLiteral("Galern2_2 : "));
    for (QAction* a : {File1->menuAction(), Report1->menuAction(), Save1, Data1->menuAction(),
                       Options1->menuAction(), Help1->menuAction()})
        a->setEnabled(false);
    Chart1->setEnabled(false);
    m_engine.setSiteAltWarn(true);
    m_engine.setTopogAuto(true);
    ReadSettings(m_settingsPath);
    LastFolder.clear();
}

void TGalern2_2F::OpenCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) return;
    QString site = arguments.first();
    // A file manager or desktop entry may hand the file over as a file:// address
    // (spaces as %20): the site is the file it names, not a file of that name.
    if (const QUrl url(site); url.isLocalFile() &&
                              site.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) &&
                              !QFileInfo::exists(site))
        site = url.toLocalFile();
    if (QFileInfo(site).suffix().toUpper() != QLatin1String("GLN")) return;
    loadSite(site);
}

namespace {
constexpr Qt::WindowStates kNotRestored = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
}

bool TGalern2_2F::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // The frame is known once the window system has shown the window, at the latest
    // when it is activated; a window system that draws none gives no other sign, and
    // one that does not activate it is not waited for long.
    if (m_placeByFrame && isVisible()) {
        const bool framed = frameGeometry() != geometry();
        if (framed || event->type() == QEvent::WindowActivate) {
            m_placeByFrame = false;
            QTimer::singleShot(0, this, [this, framed] { placeByFrame(framed); });
        } else if (event->type() == QEvent::Show) {
            QTimer::singleShot(1000, this, [this] {
                if (std::exchange(m_placeByFrame, false)) placeByFrame(frameGeometry() != geometry());
            });
        }
    }
    return handled;
}

void TGalern2_2F::placeByFrame(bool framed) {
    QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (framed && shown && !(windowState() & kNotRestored)) {
        const QRect area = shown->availableGeometry();
        const int frameWidth = frameGeometry().width() - geometry().width();
        resize(qMax(minimumWidth(), area.width() - frameWidth), height());
        move(area.topLeft() + QPoint(1, 1));
    }
    // Maximised once placed: maximised before, the window would have no size but the
    // screen's to go back to when restored.
    if (std::exchange(m_maximiseWhenShown, false)) showMaximized();
}

void TGalern2_2F::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_closing) FormActivate();
}

void TGalern2_2F::EnableMainControls() {
    activationCaption();
    for (QToolButton* b : {ExitBtn, GridBtn, BrowseBtn, OpenBtn})
        b->setEnabled(true);
    for (QMenu* m : {File1, Data1, Options1, Help1})
        m->menuAction()->setEnabled(true);
    EditBtn->setEnabled(true);
    Edit1->setEnabled(true);
    Chart1->setEnabled(true);
    RedrawHeightSeries();
}

void TGalern2_2F::FormActivate() {
    EnableMainControls();
    activationCaption();
    OpenBtn->setEnabled(true);
    Open1->setEnabled(true);
    // Save is offered again, but an activation (a dialog closing, the user coming back
    // from another program) changes nothing that closing would lose.
    SaveBtn->setEnabled(true);
    Save1->setEnabled(true);
    OptBtn->setEnabled(true);
    AWizBtn->setEnabled(true);
    MWizBtn->setEnabled(true);
    AutoWizChk->setEnabled(true);
    DG->setEnabled(true);
    BusyWork::letEventsThrough();
}

void TGalern2_2F::ShowStatus(const QString& msg) {
    StatusVersion->setText(QStringLiteral("V") + VersionInfo1.FileVersion());
    StatusMessage->setText(QStringLiteral("  ") + msg);
    StatusMessage->setToolTip(QString());
    m_heldStatus.clear();
    m_siteStatusShown = false;
}

void TGalern2_2F::showSiteStatus() {
    const QString head = QStringLiteral("  Current site: ");
    const QString title = m_engine.Title();
    const QString tail = QStringLiteral(", at: ") + m_engine.SiteID() + QStringLiteral(", for Vb = ") +
                         QString::number(double(m_engine.BaseV()), 'f', 1) + QStringLiteral(" m/s");
    QString shown = title;
    // Until the bar is laid out there is no width to fit.
    if (StatusMessage->isVisible()) {
        const QFontMetrics metrics = StatusMessage->fontMetrics();
        const int room = StatusMessage->contentsRect().width() - metrics.horizontalAdvance(head + tail) -
                         2 * StatusMessage->margin() - 2;
        shown = metrics.elidedText(title, Qt::ElideRight, std::max(room, 0));
    }
    StatusMessage->setText(head + shown + tail);
    StatusMessage->setToolTip(shown == title ? QString() : plainToolTip(title));
}

bool TGalern2_2F::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StatusMessage && m_siteStatusShown &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        showSiteStatus();
    return QMainWindow::eventFilter(watched, event);
}

void TGalern2_2F::showFailure(const QString& msg) {
    ShowStatus(msg);
    m_heldStatus = msg;
}

void TGalern2_2F::activationCaption() {
    // The window becomes active again as the dialog of a failed command closes: the
    // failure stays in the status bar until the next command says something else.
    const QString held = m_heldStatus;
    ShowSiteCaption();
    if (!held.isEmpty()) showFailure(held);
}

void TGalern2_2F::ShowSiteCaption() {
    setWindowTitle(QStringLiteral("Galern2_2 : ") + m_engine.Title());
    ShowStatus(QString());
    m_siteStatusShown = true;
    showSiteStatus();
}

void TGalern2_2F::SetSaveEnabled(bool flag) {
    m_unsaved = flag;
    SaveBtn->setEnabled(flag);
    Save1->setEnabled(SaveBtn->isEnabled());
}

void TGalern2_2F::SetReportingEnabled(bool flag) {
    RepMem->ClearReport();
    for (QToolButton* b : {ReportBtn, PrintBtn, FileBtn, OptBtn, HaBtn, SelRepBtn})
        b->setEnabled(flag);
    Report1->menuAction()->setEnabled(flag);
    Report2->setEnabled(flag);
    Print1->setEnabled(flag);
    if (!DG->isChecked()) RepDG = false;
}

// Engine events.

void TGalern2_2F::GlnX1Selected() {
    ShowStatus(QStringLiteral("New site selected at ") + m_engine.SiteID());
    BusyWork::letEventsThrough();
    // Closed meanwhile, its data given up: no site is built, nor wizard run, for a window gone.
    if (m_closing) return;
    m_engine.BuildSite();
}

void TGalern2_2F::GlnX1SiteBuilt() {
    AWizBtn->setEnabled(true);
    MWizBtn->setEnabled(true);
    SetSaveEnabled(true);
    SetReportingEnabled(true);
    ShowSiteCaption();
    m_engine.RunWizard();
}

void TGalern2_2F::GlnX1WizardRun() {
    ShowSiteCaption();
    SetSaveEnabled(true);
    SetReportingEnabled(true);
}

void TGalern2_2F::GlnX1Edited() {
    GlnX1WizardRun();
}

// Commands.

// A new site or an opened one takes the place of the site in hand: its unsaved
// changes are asked about first, as closing asks.
void TGalern2_2F::Browse1Click() {
    replaceSite([this] { m_engine.BrowseSite(); });
}
void TGalern2_2F::Enter1Click() {
    replaceSite([this] { m_engine.EnterNGR(); });
}
void TGalern2_2F::Wizard1Click() {
    m_engine.RunWizard();
}
void TGalern2_2F::Edit1Click() {
    m_engine.EditSite();
}

void TGalern2_2F::AWizBtnClick() {
    m_engine.setAutoWizard(true);
    AutoWizChk->setChecked(m_engine.AutoWizard());
    m_engine.RunWizard();
}

void TGalern2_2F::MWizBtnClick() {
    m_engine.setAutoWizard(false);
    AutoWizChk->setChecked(m_engine.AutoWizard());
    m_engine.RunWizard();
}

QString TGalern2_2F::siteSettingsPath(const QString& sitePath) {
    // Its extension may be in any case; a file whose name differs in case
    // ("B1.INI" beside "b1.GLN") is another site's settings.
    return files::companionInNameCase(withExtension(sitePath, QStringLiteral(".INI")));
}

void TGalern2_2F::Open1Click() {
    replaceSite([this] {
        FileDialogRequest request;
        request.title = QStringLiteral("Load site data");
        request.filter = SiteFilter;
        request.defaultExt = QStringLiteral("GLN");
        // Until a file is chosen, the dialogs open in the user's documents: the program's
        // own folder is read only and holds no sites or reports.
        request.initDir = LastFolder;
        const auto path = Prompts::current().openFile(request);
        if (!path) return;
        LastFolder = folderOf(*path);
        loadSite(*path);
    });
}

void TGalern2_2F::loadSite(const QString& path) {
    // A refused file leaves the site in hand, and with it its unsaved changes.
    const bool unsavedBefore = m_unsaved;
    try {
        const bool loaded = m_engine.LoadSite(path);
        const QString settings = siteSettingsPath(path);
        if (QFileInfo::exists(settings)) {
            // What the report is written from, besides the site.
            const auto reportInputs = [this] {
                return std::tuple(HeightList, DiagonalList,
                                  SiteReport::Choices{RepGust, RepMean, RepStandard, RepDirectional, RepDG,
                                                      RepV1, RepHybrid, RepQA},
                                  m_engine.Season(), m_engine.StartMonth(), m_engine.TopogMode(),
                                  m_engine.Units(), m_engine.UKSd(), m_engine.Obstructions());
            };
            const auto before = reportInputs();
            ReadSettings(settings);
            // The settings are read even when the site file is refused: a report written
            // for the lists, choices and options they replace is not this site's report.
            if (reportInputs() != before) RepMem->ClearReport();
        }
        RedrawHeightSeries();
        SetSaveEnabled(!loaded && unsavedBefore);
        if (loaded) {
            ShowSiteCaption();
            SetReportingEnabled(true);
        } else {
            showFailure(QStringLiteral("ERROR loading ") + path);
        }
    } catch (...) {
        showFailure(QStringLiteral("Exception occurred during file load"));
    }
}

QString TGalern2_2F::saveFileName() const {
    return m_saveFileName.isEmpty() ? QString() : withExtension(m_saveFileName, QStringLiteral(".GLN"));
}

void TGalern2_2F::Save1Click() {
    FileDialogRequest request;
    request.title = QStringLiteral("Save site data");
    request.filter = SiteFilter;
    request.defaultExt = QStringLiteral("GLN");
    request.initDir = LastFolder;
    request.fileName = saveFileName();
    const auto path = Prompts::current().saveFile(request);
    if (!path) return;
    m_saveFileName = *path;
    LastFolder = folderOf(*path);
    const bool saved = m_engine.SaveSite(*path);
    SetSaveEnabled(!saved);
    // The settings beside the file belong to the site it holds: a site not
    // saved there leaves them as they were (another site's, when it was
    // chosen to be replaced).
    if (saved) {
        WriteSettings(siteSettingsPath(*path));
        return;
    }
    // Why, so the user knows where else to put it: the stick pulled, the disk full, the file read-only.
    const QString why = m_engine.lastError();
    Prompts::current().msgBox(QStringLiteral("The site could not be saved to ") + *path +
                                  (why.isEmpty() ? QString() : QStringLiteral(": ") + why) + QLatin1Char('.'),
                              vb::vbExclamation | vb::vbOKOnly, ProgramTitle);
}

void TGalern2_2F::Exit1Click() {
    close();
}

void TGalern2_2F::runCommand(const std::function<void()>& command) {
    // Run at once, a second Enter or Browse built and wizarded a site inside the
    // first one's, which then built its own over it.
    if (m_commandDepth > 0 && BusyWork::lettingEventsThrough()) {
        m_heldCommands.append(command);
        return;
    }
    ++m_commandDepth;
    // Caught here: let out into the event loop, it ended the program with the site unsaved,
    // and the commands held meanwhile waited for whichever command came next.
    QString reason;
    try {
        command();
    } catch (const vb::Error& e) {
        reason = e.description();
    } catch (const std::exception& e) {
        reason = FailureReason(e);
    } catch (...) {
        reason = QStringLiteral("An unexpected error occurred.");
    }
    if (!reason.isEmpty()) {
        qWarning().noquote() << "Galern2_2 command failed:" << reason;
        Prompts::current().msgBox(QStringLiteral("The command could not be completed.\r\r") + reason,
                                  vb::vbExclamation | vb::vbOKOnly, ProgramTitle);
    }
    // From the event loop, once the command's caller is done with what it holds.
    if (--m_commandDepth == 0 && !m_heldCommands.isEmpty())
        QTimer::singleShot(0, this, &TGalern2_2F::runHeldCommands);
}

void TGalern2_2F::runHeldCommands() {
    const auto held = std::exchange(m_heldCommands, {});
    // Closed meanwhile, its site given up: nothing is run for a window gone.
    if (m_closing) return;
    for (const auto& command : held)
        runCommand(command);
}

void TGalern2_2F::SessionEnding(SessionEnd& session) {
    SessionEnd::CloseForSessionEnd(session, m_unsaved, [this] { return close(); });
}

void TGalern2_2F::replaceSite(const std::function<void()>& command) {
    if (!mayDiscardSite()) return;
    // Given up for this command only, failed or not: left given up, every later
    // close and replacement went on without asking, the changes made since lost.
    struct GivenUp {
        QPointer<TGalern2_2F> window;
        explicit GivenUp(TGalern2_2F* w) : window(w) { w->m_siteGivenUp = true; }
        ~GivenUp() {
            if (window) window->m_siteGivenUp = false;
        }
    } givenUp(this);
    command();
}

bool TGalern2_2F::mayDiscardSite() {
    return !m_unsaved || m_siteGivenUp ||
           Prompts::current().msgBox(QStringLiteral("OK to discard site and reporting data?"),
                                     vb::vbExclamation | vb::vbYesNo, ProgramTitle) == vb::vbYes;
}

void TGalern2_2F::closeEvent(QCloseEvent* event) {
    if (BusyWork::holdClose(this, event)) return;
    // Every way of closing asks while there are changes to lose.
    if (!mayDiscardSite()) {
        event->ignore();
        return;
    }
    m_closing = true;
    WriteSettings(m_settingsPath);
    event->accept();
}

// The default site takes the place of the site in hand, as a new or opened one does.
void TGalern2_2F::Default1Click() {
    replaceSite([this] {
        if (m_engine.SetDefaultSite()) {
            // What was unsaved has been given up; the default site holds nothing to lose.
            m_unsaved = false;
            ShowSiteCaption();
        } else
            showFailure(QStringLiteral("ERROR setting default site data"));
        SetReportingEnabled(false);
    });
}

void TGalern2_2F::SetOptions1Click() {
    // Cancelled, the options are as they were: nothing to save, the report still stands.
    if (!m_engine.SetOptions()) return;
    SetSaveEnabled(true);
    // The options (units, season, topography, factors) change every figure of a report.
    RepMem->ClearReport();
}

void TGalern2_2F::tickBrowseMap() {
    const int map = m_engine.BrowseMap();
    CatChk->setChecked(map == 0);
    TopChk->setChecked(map == 1);
    LandChk->setChecked(map == 2);
}

void TGalern2_2F::CatChkClick() {
    m_engine.setBrowseMap(0);
    tickBrowseMap();
}
void TGalern2_2F::TopChkClick() {
    m_engine.setBrowseMap(1);
    tickBrowseMap();
}
void TGalern2_2F::LandChkClick() {
    m_engine.setBrowseMap(2);
    tickBrowseMap();
}
void TGalern2_2F::AutoSiteChkClick() {
    m_engine.setAutoSite(!m_engine.AutoSite());
    AutoSiteChk->setChecked(m_engine.AutoSite());
}
void TGalern2_2F::AutoWizChkClick() {
    m_engine.setAutoWizard(!m_engine.AutoWizard());
    AutoWizChk->setChecked(m_engine.AutoWizard());
}
void TGalern2_2F::DGClick() {
    // The action has ticked itself already: the tick is the new state.
    const bool before = RepDG;
    RepDG = DG->isChecked();
    m_engine.setDGmode(DG->isChecked());
    // The tick adds or drops the recommended-values block: a report written before it
    // would be printed or filed without the block chosen now, or with one no longer wanted.
    if (RepDG != before) RepMem->ClearReport();
}

void TGalern2_2F::About2Click() {
    AboutF->exec();
}

const QString TGalern2_2F::RepFormReport = QStringLiteral("TRepForm");

void TGalern2_2F::Print1Click() {
    if (RepMem->isEmpty() && !Report2Click()) return;
    RepForm.setData(RepMem->document());
    RepForm.repTitle = QStringLiteral("Galern2_2 : Version ") + VersionInfo1.FileVersion() +
                       QStringLiteral(" - Design wind speeds to EN 1991-1-4");
    RepForm.ID = m_engine.SiteID();
    RepForm.footID = m_engine.SiteID();
    RepForm.Title = m_engine.Title();
    RepForm.printedAt = QDateTime();
    m_engine.setV1Compatibility(RepV1);
    SystemPrinters::install();
    ReportRegistry::instance().add(RepFormReport, [this](PrintControl& control) { RepForm.Print(control); });
    frmPreview preview(this);
    preview.setMainPrintControl(vspMain.get());
    preview.setCommonDialog(PrintDialog.get());
    preview.setHelp([] { WindHelp::ShowHelpContext(0); });
    preview.setReport(RepFormReport);
    preview.exec();
}

void TGalern2_2F::File2Click() {
    if (RepMem->isEmpty() && !Report2Click()) return;
    FileDialogRequest request;
    request.title = QStringLiteral("Report to file");
    request.filter = QStringLiteral("Rich text files|*.RTF");
    request.defaultExt = QStringLiteral("RTF");
    // The program asks about an existing file itself, once.
    request.confirmOverwrite = false;
    request.initDir = LastFolder;
    request.fileName =
        m_saveFileName.isEmpty() ? QString() : withExtension(m_saveFileName, QStringLiteral(".RTF"));
    const auto path = Prompts::current().saveFile(request);
    if (!path) return;
    m_saveFileName = *path;
    LastFolder = folderOf(*path);
    if (const auto holder = files::documentLockHolder(*path)) {
        // Written over while open, the report is lost when the word processor saves
        // there; a lock may be left over from a crash, so the user may go on.
        const QString by = holder->isEmpty() ? QString() : QStringLiteral(" by %1").arg(*holder);
        if (Prompts::current().msgBox(*path + QStringLiteral(" is open in a word processor") + by +
                                          QStringLiteral(".\n\nClose it there, then save the report again. "
                                                         "Replace it now anyway?"),
                                      vb::vbExclamation | vb::vbYesNo | vb::vbDefaultButton2,
                                      ProgramTitle) != vb::vbYes)
            return;
    } else if (QFileInfo::exists(*path) &&
               Prompts::current().msgBox(QStringLiteral("Existing file will be overwritten"),
                                         vb::vbQuestion | vb::vbYesCancel, ProgramTitle) != vb::vbYes) {
        return;
    }
    const QString reason =
        files::writeAtomically(*path, rtf::fromDocument(*RepMem->document(), TRepForm::RtfPage()));
    if (!reason.isEmpty())
        Prompts::current().msgBox(QStringLiteral("The report could not be saved to ") + *path +
                                      QStringLiteral(": ") + reason + QLatin1Char('.'),
                                  vb::vbExclamation | vb::vbOKOnly, ProgramTitle);
}

void TGalern2_2F::Selectreport1Click() {
    SelRepF->GustChk->setChecked(RepGust);
    SelRepF->MeanChk->setChecked(RepMean);
    SelRepF->StdChk->setChecked(RepStandard);
    SelRepF->HybChk->setChecked(RepHybrid);
    SelRepF->DirChk->setChecked(RepDirectional);
    SelRepF->DGChk->setChecked(RepDG);
    SelRepF->V1Chk->setChecked(RepV1);
    SelRepF->QAChk->setChecked(RepQA);
    SelRepF->DGChk->setEnabled(m_engine.DGmode());
    SelRepF->MeanChk->setEnabled(RepDirectional || RepDG);
    SelRepF->GustChk->setEnabled(SelRepF->MeanChk->isEnabled());
    const SiteReport::Choices before{RepGust, RepMean, RepStandard, RepDirectional,
                                     RepDG,   RepV1,   RepHybrid,   RepQA};
    SelRepF->exec();
    // However the dialog is closed, its ticks are the choices.
    RepGust = SelRepF->GustChk->isChecked();
    RepMean = SelRepF->MeanChk->isChecked();
    RepStandard = SelRepF->StdChk->isChecked();
    RepHybrid = SelRepF->HybChk->isChecked();
    RepDirectional = SelRepF->DirChk->isChecked();
    RepDG = SelRepF->DGChk->isChecked();
    RepV1 = SelRepF->V1Chk->isChecked();
    RepQA = SelRepF->QAChk->isChecked();
    const SiteReport::Choices after{RepGust, RepMean, RepStandard, RepDirectional,
                                    RepDG,   RepV1,   RepHybrid,   RepQA};
    if (after != before) RepMem->ClearReport();
}

namespace {
// The report's lines into the pane, the status into the status bar; events are let
// through every so many lines rather than after each, and the pane shows the report
// once it is written.
class PaneSink : public ReportSink {
public:
    PaneSink(tRichEditEx& pane, std::function<void(const QString&)> status)
        : m_pane(pane), m_status(std::move(status)) {
        m_pane.BeginUpdate();
    }
    ~PaneSink() override { m_pane.EndUpdate(); }
    void setPointSize(int points) override { m_pane.setLinePointSize(points); }
    void setTabs(const QList<double>& points) override { m_pane.SetReportTabs(points); }
    void addLine(const QString& markup) override {
        m_pane.AddLine(markup);
        breathe();
    }
    void addPlainLine(const QString& text) override {
        m_pane.AddPlainLine(text);
        breathe();
    }
    void status(const QString& message) override {
        m_status(message);
        letEventsThrough();
    }
    void beginGroup(bool keepWithNext) override { m_pane.beginGroup(keepWithNext); }
    void setHeading(bool on) override { m_pane.setHeadingLines(on); }

private:
    void breathe() {
        if (++m_lines % 200 == 0) letEventsThrough();
    }
    // Paints only: a command clicked or typed meanwhile waits for the report.
    void letEventsThrough() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
    tRichEditEx& m_pane;
    std::function<void(const QString&)> m_status;
    int m_lines = 0;
};
} // namespace

bool TGalern2_2F::Report2Click() {
    BusyWork work(this);
    // Every reporting command, menu items included, waits while a report is written.
    const QList<QToolButton*> buttons{ReportBtn, PrintBtn, FileBtn, SelRepBtn, HaBtn, OptBtn};
    const QList<QAction*> items{Report2, Print1, File2, Selectreport1, Setheights1, SetOptions1};
    QList<bool> wasEnabled;
    for (QToolButton* b : buttons) {
        wasEnabled << b->isEnabled();
        b->setEnabled(false);
    }
    for (QAction* a : items) {
        wasEnabled << a->isEnabled();
        a->setEnabled(false);
    }
    RepMem->ClearReport();
    RepMem->setFocus();
    PaneSink sink(*RepMem, [this](const QString& message) { ShowStatus(message); });
    const SiteReport::Choices choices{RepGust, RepMean, RepStandard, RepDirectional,
                                      RepDG,   RepV1,   RepHybrid,   RepQA};
    SiteReport report(m_engine, sink, HeightList, DiagonalList, choices, VersionInfo1.FileVersion(),
                      QDateTime::currentDateTime());
    report.write();
    ShowSiteCaption();
    int i = 0;
    for (QToolButton* b : buttons)
        b->setEnabled(wasEnabled[i++]);
    for (QAction* a : items)
        a->setEnabled(wasEnabled[i++]);
    for (QToolButton* b : {ReportBtn, PrintBtn, FileBtn})
        b->setEnabled(true);
    return !work.closeAsked();
}

void TGalern2_2F::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == Chart1)
            WindHelp::ShowHelpContext(23);
        else if (focus && (focus == RepMem || RepMem->isAncestorOf(focus)))
            WindHelp::ShowHelpContext(24);
        else
            WindHelp::ShowHelpContents();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Settings.

void TGalern2_2F::applyList(const QString& text, QList<float>& list, QString& storedText,
                            const QList<float>& defaults, const QString& defaultText,
                            const QString& message) {
    storedText = text;
    QList<float> read = list;
    if (!windlists::ReadList(storedText, read) || !windlists::usable(read)) {
        Prompts::current().msgBox(message, vb::vbOKOnly, ProgramTitle);
        // A list that cannot be read falls back to the defaults, text and all, so the
        // text written back at close reads again at the next start.
        read = defaults;
        storedText = defaultText;
    }
    windlists::SortAscending(read, int(read.size()) - 1);
    list = read;
}

void TGalern2_2F::ReadSettings(const QString& path) {
    const IniFile ini = IniFile::load(path);
    if (ini.status() == IniFile::Status::Unreadable) {
        Prompts::current().msgBox(
            QStringLiteral("Error reading INI file\n\nThe settings could not be read from ") +
                QDir::toNativeSeparators(path) + QLatin1Char('.'),
            vb::vbCritical | vb::vbOKOnly, ProgramTitle);
        return;
    }
    const WindSettings s = WindSettings::read(ini);
    DG->setChecked(s.Guide);
    m_engine.setDGmode(DG->isChecked());
    DG->setChecked(m_engine.DGmode());
    m_engine.setBrowseMap(s.BrowseMap);
    tickBrowseMap();
    m_engine.setAutoWizard(s.AutoWiz);
    AutoWizChk->setChecked(m_engine.AutoWizard());
    m_engine.setAutoSite(s.AutoSite);
    AutoSiteChk->setChecked(m_engine.AutoSite());
    RepGust = s.Gust;
    RepMean = s.Mean;
    RepStandard = s.Standard;
    RepDirectional = s.Directional;
    RepDG = s.DG;
    RepV1 = s.V1;
    RepHybrid = s.Hybrid;
    RepQA = s.QA;
    m_engine.setSeason(s.Season);
    m_engine.setStartMonth(s.Month);
    m_engine.setTopogMode(s.Topog);
    m_engine.setUnits(s.Units);
    m_engine.setUKSd(s.UKSd);
    m_engine.setObstructions(s.Obstructions);
    applyList(s.Heights, HeightList, HeightsText, windlists::defaultHeights(),
              windlists::defaultHeightsText(), QStringLiteral("Error initialising heights"));
    applyList(s.Diagonals, DiagonalList, DiagonalsText, windlists::defaultDiagonals(),
              windlists::defaultDiagonalsText(), QStringLiteral("Error initialising diagonals"));
    if (s.Maximized) {
        if (isVisible())
            showMaximized();
        else
            m_maximiseWhenShown = true;
    }
}

void TGalern2_2F::WriteSettings(const QString& path) {
    WindSettings s;
    s.Maximized = isMaximized() || m_maximiseWhenShown;
    s.Guide = DG->isChecked();
    s.BrowseMap = m_engine.BrowseMap();
    s.AutoWiz = m_engine.AutoWizard();
    s.AutoSite = m_engine.AutoSite();
    s.Gust = RepGust;
    s.Mean = RepMean;
    s.Standard = RepStandard;
    s.Directional = RepDirectional;
    s.DG = RepDG;
    s.V1 = RepV1;
    s.Hybrid = RepHybrid;
    s.QA = RepQA;
    s.Season = m_engine.Season();
    s.Month = m_engine.StartMonth();
    s.Topog = m_engine.TopogMode();
    s.Units = m_engine.Units();
    s.UKSd = m_engine.UKSd();
    s.Obstructions = m_engine.Obstructions();
    s.Heights = HeightsText;
    s.Diagonals = DiagonalsText;
    IniFile ini = IniFile::load(path);
    if (ini.status() == IniFile::Status::Unreadable) ini = IniFile();
    s.write(ini);
    // Which file and why: the one beside a site, or the program's own.
    QString why;
    if (!ini.save(path, &why))
        Prompts::current().msgBox(
            QStringLiteral("Error writing INI file\n\nThe settings could not be saved to ") +
                QDir::toNativeSeparators(path) + QStringLiteral(": ") + why + QLatin1Char('.'),
            vb::vbCritical | vb::vbOKOnly, ProgramTitle);
}

// Heights and diagonals.

void TGalern2_2F::SetDefaultHeights() {
    HeightList = windlists::defaultHeights();
    DiagonalList = windlists::defaultDiagonals();
    RedrawHeightSeries();
}

void TGalern2_2F::RedrawHeightSeries() {
    Chart1->setPoints(HeightsChart::Heights, HeightList);
    Chart1->setPoints(HeightsChart::Diagonals, DiagonalList);
}

void TGalern2_2F::Chart1DblClick() {
    const QList<float> heights = HeightList;
    const QList<float> diagonals = DiagonalList;
    SetDefaultHeights();
    clearReportIfListsChanged(heights, diagonals);
}

void TGalern2_2F::clearReportIfListsChanged(const QList<float>& heights, const QList<float>& diagonals) {
    if (heights != HeightList || diagonals != DiagonalList) RepMem->ClearReport();
}

void TGalern2_2F::SeriesClick(int series, int index) {
    const bool heights = series == HeightsChart::Heights;
    QList<float>& list = heights ? HeightList : DiagonalList;
    if (index < 0 || index >= list.size()) return;
    const QList<float> heightsBefore = HeightList;
    const QList<float> diagonalsBefore = DiagonalList;
    EditIndex = index;
    EditValue = Chart1->points(HeightsChart::Series(series)).value(index);
    const float clicked = float(EditValue);
    HaEditF->setWindowTitle(heights ? QStringLiteral("Edit height above ground")
                                    : QStringLiteral("Edit diagonal dimension"));
    HaEditF->Label1->setText(heights ? QStringLiteral("Height above ground (m) :")
                                     : QStringLiteral("Diagonal dimension (m) :"));
    Chart1->highlight(HeightsChart::Series(series), index);
    HaEditF->setValue(EditValue);
    int result = 0;
    bool typed = false;
    for (;;) {
        result = HaEditF->exec();
        const std::optional<double> value = WindDialog::number(HaEditF->Edit1->text());
        typed = value.has_value();
        // Kept as the settings will give it back, so this session reports what the next one will.
        EditValue = windlists::keptValue(float(typed ? *value : HaEditF->EditValue));
        // A value the settings could not give back is refused, as the text dialog refuses it.
        const QString what = heights ? QStringLiteral("Heights") : QStringLiteral("Diagonals");
        QString problem;
        if ((result == THaEditF::mrOk || (result == THaEditF::mrAll && typed)) &&
            !windlists::keepable(float(EditValue)))
            problem = notAboveZero(what, {HaEditF->Edit1->text().trimmed()});
        else if (result == THaEditF::mrAll && typed &&
                 !windlists::fitsText(list + QList<float>{float(EditValue)}))
            problem = tooMany(what.toLower());
        if (problem.isEmpty()) break;
        Prompts::current().msgBox(problem, vb::vbExclamation | vb::vbOKOnly, HaEditF->windowTitle());
        // The dialog comes back with the value refused in it, selected, to be typed
        // again or cancelled, as the text dialog stays open on its refusal.
    }
    switch (result) {
    case THaEditF::mrOk:
        list[EditIndex] = float(EditValue);
        SetSaveEnabled(true);
        break;
    case THaEditF::mrNo:
        if (list.size() > 1) {
            list[EditIndex] = list.last();
            list.removeLast();
        }
        SetSaveEnabled(true);
        break;
    case THaEditF::mrAll:
        if (typed) {
            list.append(float(EditValue));
            SetSaveEnabled(true);
        }
        break;
    default:
        break;
    }
    windlists::SortAscending(list, int(list.size()) - 1);
    Chart1->setPoints(HeightsChart::Series(series), list);
    // The sort may have put the marker in hand elsewhere: the keyboard goes on
    // from the moved marker, or from the one clicked, not from its old place.
    // After a delete the next marker takes the place.
    if (result != THaEditF::mrNo) {
        const float kept = result == THaEditF::mrOk ? float(EditValue) : clicked;
        if (const qsizetype at = list.indexOf(kept); at >= 0)
            Chart1->setCurrent(HeightsChart::Series(series), int(at));
    }
    (heights ? HeightsText : DiagonalsText) = windlists::listText(list);
    clearReportIfListsChanged(heightsBefore, diagonalsBefore);
}

void TGalern2_2F::fillMemos() {
    HaEnterF->HeightMemo->clear();
    HaEnterF->DiagonalMemo->clear();
    for (float v : HeightList)
        HaEnterF->HeightMemo->appendPlainText(windlists::valueText(v));
    for (float v : DiagonalList)
        HaEnterF->DiagonalMemo->appendPlainText(windlists::valueText(v));
}

// Both lists as the dialog would keep them must read back whole at the next start.
bool TGalern2_2F::HaEnterFListsKeepable() {
    const auto check = [this](QPlainTextEdit* memo, float fallback, const QString& what) {
        QStringList refused;
        const QList<float> values = memoNumbers(memo, fallback, &refused);
        QString problem;
        if (!refused.isEmpty())
            problem = notAboveZero(what, refused);
        else if (!windlists::fitsText(values))
            problem = tooMany(what.toLower());
        if (problem.isEmpty()) return true;
        Prompts::current().msgBox(problem, vb::vbExclamation | vb::vbOKOnly, HaEnterF->windowTitle());
        memo->setFocus();
        // The first value refused is selected, to be typed again.
        for (QTextBlock line = memo->document()->begin(); !refused.isEmpty() && line.isValid();
             line = line.next())
            if (line.text().trimmed() == refused.first()) {
                QTextCursor cursor(line);
                cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                memo->setTextCursor(cursor);
                break;
            }
        return false;
    };
    return check(HaEnterF->HeightMemo, HeightsFallback, QStringLiteral("Heights")) &&
           check(HaEnterF->DiagonalMemo, DiagonalsFallback, QStringLiteral("Diagonals"));
}

void TGalern2_2F::Setheights1Click() {
    fillMemos();
    m_savedHeights = HeightList;
    m_savedDiagonals = DiagonalList;
    m_defaultsShown = false;
    if (HaEnterF->exec() != QDialog::Accepted) {
        // Cancel undoes what Set default did while the dialog was open.
        HeightList = m_savedHeights;
        DiagonalList = m_savedDiagonals;
        RedrawHeightSeries();
        return;
    }
    const auto sorted = [](QList<float> values) {
        windlists::SortAscending(values, int(values.size()) - 1);
        return values;
    };
    HeightList = sorted(memoNumbers(HaEnterF->HeightMemo, HeightsFallback));
    DiagonalList = sorted(memoNumbers(HaEnterF->DiagonalMemo, DiagonalsFallback));
    RedrawHeightSeries();
    SetSaveEnabled(true);
    HeightsText = windlists::listText(HeightList);
    DiagonalsText = windlists::listText(DiagonalList);
    clearReportIfListsChanged(m_savedHeights, m_savedDiagonals);
}
