/*
 * Runs a report into a print preview window and lets the user page, zoom, scroll, print and change
 * the printer there. The first showing loads the window: the print setup is copied in from the
 * main control, the report is run into the preview's own print control, and the page and zoom
 * boxes are filled from the result. Buttons and shortcut keys meet in one command switch working
 * by toolbar position, while page and zoom changes each go through one setter that brings box and
 * buttons back in step. Closing copies the print setup back to the main control, so printer and
 * paper chosen here carry over.
 */
#include "framework/frmPreview.h"

#include "framework/BusyWork.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/ReportRegistry.h"
#include "framework/ToolbarPictures.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQUnits.h"
#include "platform/print/PrintPreview.h"
#include "platform/print/SystemPrinters.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbVariant.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <tuple>

namespace {
const QStringList kZoomModes = {QStringLiteral("Percentage"), QStringLiteral("Whole Page"),
                                QStringLiteral("Page Width"), QStringLiteral("Stretch")};
// Matched to kZoomModes by index: zoomModeChosen finds the text there and takes the code from
// here, so both lists must keep the same order. It also counts on index 0 being Percentage.
const QList<int> kZoomModeCodes = {PrintPreview::zmPercentage, PrintPreview::zmWholePage,
                                   PrintPreview::zmPageWidth, PrintPreview::zmStretch};
// Must stay in ascending order, because NearestZoomPercentage stops at the first entry that is no
// closer. The end values 25 and 400 are repeated in showZoom as the limits of the zoom buttons.
const QList<int> kPercentages = {25, 50, 100, 150, 200, 400};

// Shared by all preview windows. Form_Load reads both values to show or hide the Word buttons, so
// a change after a window has loaded does not alter its buttons.
bool g_wordOffered = false;
frmPreview::WordOutput* g_wordOutput = nullptr;

enum class Glyph { ZoomIn, ZoomOut, First, Previous, Next, Last, Print, Setup, Word, WordFile, Close };

// The toolbar pictures, drawn rather than shipped.
QIcon glyphIcon(Glyph glyph) {
    QPixmap pixmap = ToolbarPictures::canvas(QSize(24, 24));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 40);
    const QColor blue(20, 80, 170);
    QPen pen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // x is the left edge of a shape 6 wide and 12 high. With left set the tip is at x: triangle(9,
    // true) has its tip at (9, 12) and its base at x = 15.
    auto triangle = [&](double x, bool left) {
        QPainterPath path;
        if (left) {
            path.moveTo(x + 6, 6);
            path.lineTo(x, 12);
            path.lineTo(x + 6, 18);
        } else {
            path.moveTo(x, 6);
            path.lineTo(x + 6, 12);
            path.lineTo(x, 18);
        }
        path.closeSubpath();
        p.fillPath(path, blue);
    };
    switch (glyph) {
    case Glyph::ZoomIn:
    case Glyph::ZoomOut:
        p.drawEllipse(QRectF(3, 3, 13, 13));
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
        p.setPen(QPen(blue, 2));
        p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
        // The horizontal stroke is common to both lenses; the upright one turns the minus into a
        // plus.
        if (glyph == Glyph::ZoomIn) p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
        break;
    case Glyph::First:
        p.fillRect(QRectF(5, 6, 2, 12), blue);
        triangle(9, true);
        triangle(14, true);
        break;
    case Glyph::Previous:
        triangle(9, true);
        break;
    case Glyph::Next:
        triangle(9, false);
        break;
    case Glyph::Last:
        triangle(4, false);
        triangle(9, false);
        p.fillRect(QRectF(17, 6, 2, 12), blue);
        break;
    case Glyph::Print:
    case Glyph::Setup:
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.setBrush(QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 7));
        // Set-up is the printer picture with two blue lines on the paper coming out of it.
        if (glyph == Glyph::Setup) {
            p.setPen(QPen(blue, 2));
            p.drawLine(QPointF(9, 17), QPointF(15, 17));
            p.drawLine(QPointF(9, 19.5), QPointF(13, 19.5));
        }
        break;
    case Glyph::Word:
    case Glyph::WordFile: {
        p.setPen(QPen(blue, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 2, 14, 20));
        QFont font = p.font();
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(5, 3, 14, 18), Qt::AlignCenter, QStringLiteral("W"));
        if (glyph == Glyph::WordFile) p.fillRect(QRectF(13, 16, 8, 6), ink);
        break;
    }
    case Glyph::Close:
        p.setPen(QPen(QColor(170, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    }
    return QIcon(pixmap);
}

// Shows the hourglass from its construction. Declared as a local, its pointer member is destroyed
// on each way out of the block, early returns and exceptions included.
struct BusyPointer {
    clsMousePointer pointer;
    BusyPointer() { pointer.setPointerType(clsMousePointer::vbHourglass); }
};
} // namespace

// The output object is not owned here and must outlive the preview windows that use it. Offered
// with a null output leaves the Word buttons visible but disabled; not offered hides them.
void frmPreview::setWordOutput(bool offered, WordOutput* output) {
    g_wordOffered = offered;
    g_wordOutput = output;
}

frmPreview::frmPreview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    resize(rqunits::toPixels(10080), rqunits::toPixels(4140));
    // Only the controls are made here. The report is not run until the window is first shown,
    // which leaves time to set what it depends on.
    buildWindow();
}

frmPreview::~frmPreview() = default;

void frmPreview::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tbrPreview = new QToolBar(this);
    tbrPreview->setObjectName(QStringLiteral("tbrPreview"));
    tbrPreview->setIconSize(QSize(24, 24));
    tbrPreview->setMovable(false);
    layout->addWidget(tbrPreview);

    picZoom = new QWidget(tbrPreview);
    picZoom->setObjectName(QStringLiteral("picZoom"));
    auto* zoomLayout = new QHBoxLayout(picZoom);
    zoomLayout->setContentsMargins(8, 0, 8, 0);
    lblZoom = new QLabel(QStringLiteral("&Zoom:"), picZoom);
    cboZoomMode = new RQComboBox(picZoom);
    cboZoomMode->setObjectName(QStringLiteral("cboZoomMode"));
    cboZoomMode->setComboStyle(RQComboBox::DropdownList);
    cboZoomPercentage = new RQComboBox(picZoom);
    cboZoomPercentage->setObjectName(QStringLiteral("cboZoomPercentage"));
    cboZoomPercentage->setComboStyle(RQComboBox::DropdownList);
    cboZoomMode->setMinimumContentsLength(11);
    cboZoomPercentage->setMinimumContentsLength(5);
    lblZoom->setBuddy(cboZoomMode);
    zoomLayout->addWidget(lblZoom);
    zoomLayout->addWidget(cboZoomMode);
    zoomLayout->addWidget(cboZoomPercentage);

    picPage = new QWidget(tbrPreview);
    picPage->setObjectName(QStringLiteral("picPage"));
    auto* pageLayout = new QHBoxLayout(picPage);
    pageLayout->setContentsMargins(8, 0, 8, 0);
    lblPage = new QLabel(QStringLiteral("P&age:"), picPage);
    cboPage = new RQComboBox(picPage);
    cboPage->setObjectName(QStringLiteral("cboPage"));
    cboPage->setComboStyle(RQComboBox::DropdownList);
    cboPage->setMinimumContentsLength(10);
    lblPage->setBuddy(cboPage);
    pageLayout->addWidget(lblPage);
    pageLayout->addWidget(cboPage);

    // Buttons by position; positions without a command hold the boxes or separators.
    m_buttons.resize(19);
    // The order of the calls below places the buttons; the position is the number runButton
    // switches on and the rest of the class asks Button() for, so all of them must agree.
    auto button = [&](int position, Glyph glyph) {
        QAction* action = tbrPreview->addAction(glyphIcon(glyph), QString());
        action->setObjectName(QStringLiteral("tbrPreview_%1").arg(position));
        connect(action, &QAction::triggered, this, [this, position] { runButton(position); });
        m_buttons[position] = action;
    };
    // Fills a number that has nothing on the toolbar. The hidden action is not added to the bar,
    // and it keeps the later positions from shifting.
    auto placeholder = [&](int position) {
        m_buttons[position] = new QAction(this);
        m_buttons[position]->setVisible(false);
    };
    button(1, Glyph::ZoomIn);
    button(2, Glyph::ZoomOut);
    // The action that holds the zoom box takes a position like a button does, so a later button
    // keeps its number.
    m_buttons[3] = tbrPreview->addWidget(picZoom);
    placeholder(4);
    placeholder(5);
    button(6, Glyph::First);
    button(7, Glyph::Previous);
    m_buttons[8] = tbrPreview->addWidget(picPage);
    button(9, Glyph::Next);
    button(10, Glyph::Last);
    m_buttons[11] = tbrPreview->addSeparator();
    button(12, Glyph::Print);
    button(13, Glyph::Setup);
    m_buttons[14] = tbrPreview->addSeparator();
    button(15, Glyph::Word);
    button(16, Glyph::WordFile);
    m_buttons[17] = tbrPreview->addSeparator();
    button(18, Glyph::Close);

    tabReports = new QTabBar(this);
    tabReports->setObjectName(QStringLiteral("tabReports"));
    layout->addWidget(tabReports);

    vspPreview = new PrintPreview(this);
    vspPreview->setObjectName(QStringLiteral("vspPreview"));
    layout->addWidget(vspPreview, 1);

    connect(cboZoomMode, &RQComboBox::Click, this, &frmPreview::zoomModeChosen);
    connect(cboZoomPercentage, &RQComboBox::Click, this, &frmPreview::zoomPercentageChosen);
    connect(cboPage, &RQComboBox::Click, this, &frmPreview::pageChosen);
    // A fitted zoom changes with the window; the list and the buttons follow it.
    connect(vspPreview, &PrintPreview::zoomChanged, this, [this](double zoom) {
        if (vspPreview->ZoomMode() != PrintPreview::zmPercentage) showZoom(zoom);
    });
}

// The first showing loads the window before the base class shows it. Hiding, or showing again,
// goes straight to the base class.
void frmPreview::setVisible(bool visible) {
    if (visible && !m_loaded) {
        // Shown at the report's first page, while the rest is made.
        m_showWhileMaking = true;
        Form_Load();
        m_showWhileMaking = false;
    }
    // After a first showing the window may already be visible, put up by showPagesMade once page 1
    // was ready; the call then changes nothing.
    QDialog::setVisible(visible);
}

void frmPreview::Form_Load() {
    if (m_loaded) return;
    // Set before the work starts, because the window can be shown and resized while the report is
    // being made: a second load is ruled out and resizeEvent already follows the zoom.
    m_loaded = true;
    BusyPointer busy;

    rqfrm = new RQForm(this);
    Haldor().SetUpForm(rqfrm, {.windowState = 2, .lastSize = true});

    setTabOrder(cboZoomMode, cboZoomPercentage);
    setTabOrder(cboZoomPercentage, cboPage);

    PrintControl& control = vspPreview->control();
    if (m_mainControl) {
        // The preview knows the system's printers now; the main control may not have.
        m_mainControl->followApplicationPrinter();
        // Has to come before RenderReport, since the report is laid out for the printer and paper
        // held by the control it draws on. The method done copies the setup back the other way.
        PrintControl::copyPrintSetup(*m_mainControl, control);
    }
    // HandleKey reads these steps back for the arrow and page keys. Four presses of an arrow key
    // (4 x 150) move as far as one Page Up or Page Down (600).
    vspPreview->setSmallChangeHorz(150);
    vspPreview->setSmallChangeVert(150);
    vspPreview->setLargeChangeHorz(600);
    vspPreview->setLargeChangeVert(600);

    Button(1)->setToolTip(QStringLiteral("Zoom In (Ctrl+Plus)"));
    Button(2)->setToolTip(QStringLiteral("Zoom Out (Ctrl+Minus)"));
    Button(6)->setToolTip(QStringLiteral("First Page (Ctrl+Home)"));
    Button(7)->setToolTip(QStringLiteral("Previous Page (Ctrl+LeftArrow)"));
    Button(9)->setToolTip(QStringLiteral("Next Page (Ctrl+RightArrow)"));
    Button(10)->setToolTip(QStringLiteral("Last Page (Ctrl+End)"));
    Button(12)->setToolTip(QStringLiteral("Print (Ctrl+P) [") + control.Device() + "]");
    Button(13)->setToolTip(QStringLiteral("Printer Setup (Ctrl+U)"));
    Button(15)->setToolTip(QStringLiteral("Output to Word (Ctrl+W)"));
    Button(16)->setToolTip(QStringLiteral("Output to Word Document File (Ctrl+D)"));

    if (!g_wordOffered) {
        // Position 14 is the separator in front of the two Word buttons, hidden with them so that
        // no two separators stand side by side.
        for (int position : {14, 15, 16})
            Button(position)->setVisible(false);
    } else {
        // Asked once, at loading. The Ctrl+W and Ctrl+D keys go by the enabled state set here.
        const bool available = g_wordOutput && g_wordOutput->Available();
        Button(15)->setEnabled(available);
        Button(16)->setEnabled(available);
    }
    Button(18)->setToolTip(QStringLiteral("Close Preview (Escape)"));

    // Fills the page list as well, and may put the window on screen before it returns. The zoom
    // boxes are still empty while it runs.
    RenderReport();

    tabReports->setVisible(false);

    cboZoomMode->Clear();
    cboZoomMode->AddItems(kZoomModes);
    cboZoomMode->setText(QStringLiteral("Percentage"));
    cboZoomPercentage->Clear();
    for (int percent : kPercentages)
        cboZoomPercentage->AddItem(QStringLiteral("%1%").arg(percent));
    cboZoomPercentage->setText(QStringLiteral("100%"));

    setPage(1);

    // The same choice as in showPagesMade: whole page for landscape, page width otherwise. The two
    // must change together, or the zoom would jump when the report completes.
    cboZoomMode->setText(control.Orientation() == PrintControl::orLandscape ? QStringLiteral("Whole Page")
                                                                            : QStringLiteral("Page Width"));

    // Every key reaches the window first.
    installEventFilter(this);
    // Reaches nested children too, but only those that exist now; a widget added later would need
    // the filter installed on it separately.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void frmPreview::showDevice() {
    const QString device = vspPreview->control().Device();
    setWindowTitle(QStringLiteral("Print Preview [") + device + "]");
    const QString tip = QStringLiteral("Print (Ctrl+P) [") + device + "]";
    Button(12)->setToolTip(tip);
    // The main window's Print button names the same device, so its tip is changed as well; there
    // may be no such button.
    if (QAction* mainPrint = Haldor().ToolbarButton(5)) mainPrint->setToolTip(tip);
}

// Runs the report into the preview's control and rebuilds the page list from what was drawn. It is
// used on loading, after an accepted printer set-up, and when the print dialog changes the page.
void frmPreview::RenderReport() {
    BusyPointer busy;
    // Shown while it is made, the window could be closed from under the report.
    BusyWork work(this);
    PrintControl& control = vspPreview->control();
    showDevice();

    control.setPreview(true);
    QElapsedTimer sinceShown;
    control.setPageListener([this, &sinceShown](int done) {
        // Page 1 is shown at once; later pages only when kShowMadeEveryMs has passed since the
        // last showing. The timer is restarted after the painting, so slow painting cannot take up
        // all the time, and it is invalid until page 1 has been shown.
        if (done == 1 || (sinceShown.isValid() && sinceShown.elapsed() >= kShowMadeEveryMs)) {
            showPagesMade(done);
            sinceShown.start();
        }
    });
    try {
        ReportRegistry::instance().run(m_report, control);
    } catch (const std::exception& e) {
        // What was drawn before the failure stays on show.
        if (control.IsDocOpen()) control.EndDoc();
        reportFailure(QStringLiteral("Print Preview"), e);
    }
    // A report may return with its document still open. It is ended here so that the page count
    // below is taken from a finished document.
    if (control.IsDocOpen()) control.EndDoc();
    // The listener refers to the local timer, so it must be removed before this method returns.
    control.setPageListener({});

    const int m = control.PageCount();
    cboPage->Clear();
    QStringList entries;
    for (int i = 1; i <= m; ++i)
        entries << QStringLiteral("%1 of %2").arg(i).arg(m);
    // For three pages the entries are "1 of 3", "2 of 3" and "3 of 3". pageChosen takes the number
    // in front of " of ", and setPage and showPagesMade build the same form, so all four must
    // change together.
    cboPage->AddItems(entries);
    // Keeps the page being looked at when a report is made again, and sets the page buttons for
    // the new count.
    setPage(CurrentPage());
}

void frmPreview::showPagesMade(int done) {
    // Only the report made as the window opens; one made again keeps the page
    // shown until it is complete.
    if (!m_showWhileMaking) return;
    if (!QDialog::isVisible()) {
        // The zoom the window opens with is the one it keeps once the report is made.
        vspPreview->setZoomMode(vspPreview->control().Orientation() == PrintControl::orLandscape
                                    ? PrintPreview::zmWholePage
                                    : PrintPreview::zmPageWidth);
        // Zoom mode and page are set before the window appears, so the first thing painted is page
        // 1 at its final zoom.
        vspPreview->setPreviewPage(1);
        QDialog::setVisible(true);
    }
    // The page count fills in as pages are made; the pages cannot be chosen
    // until the report is complete.
    cboPage->setText(QStringLiteral("%1 of %2").arg(vspPreview->PreviewPage()).arg(done));
    repaint();
    // Paints only: input waits until the report is complete.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmPreview::reportFailure(const QString& title, const std::exception& e) {
    Common().MsgBox(QStringLiteral("The report could not be completed.\r\n\r\n") + FailureReason(e),
                    vb::vbExclamation, title);
}

int frmPreview::CurrentPage() const {
    return vspPreview->PreviewPage();
}

// ---------------------------------------------------------------- pages

void frmPreview::setPage(int n) {
    // The page is read back after it is set, so the box and buttons show the page the control
    // settled on, whatever n was.
    vspPreview->setPreviewPage(n);
    const int p = vspPreview->PreviewPage();
    const int m = vspPreview->PageCount();
    const QString text = m > 0 ? QStringLiteral("%1 of %2").arg(p).arg(m) : QString();
    // Written only when it differs, so a page picked from the box is not written back into it.
    if (cboPage->Text() != text) cboPage->setText(text);
    // With no page or a single one there is nowhere to go, so the list and all four page buttons
    // are off.
    if (m < 2) {
        cboPage->setEnabled(false);
        lblPage->setEnabled(false);
        for (int position : {6, 7, 9, 10})
            Button(position)->setEnabled(false);
    } else {
        cboPage->setEnabled(true);
        lblPage->setEnabled(true);
        // On page 1 of 3, First and Previous are off and Next and Last are on; on page 3 it is the
        // reverse.
        Button(6)->setEnabled(p > 1);
        Button(7)->setEnabled(p > 1);
        Button(9)->setEnabled(p < m);
        Button(10)->setEnabled(p < m);
    }
}

void frmPreview::pageChosen() {
    // "2 of 7" gives "2", and so page 2.
    const QString number = cboPage->Text().section(QStringLiteral(" of "), 0, 0);
    setPage(int(Common().MakeNumeric(vb::Variant(number), vb::Variant(qint32(0))).toDouble()));
}

// ---------------------------------------------------------------- zoom

double frmPreview::PreviewZoom() const {
    return vspPreview->Zoom();
}

// Applies a zoom, then shows the value the control reports rather than the one asked for. Example:
// fitted at 87.3, a call with 87.3 skips setZoom and only refreshes the box and buttons.
void frmPreview::setPreviewZoom(double zoom) {
    // A fitted mode stays fitted when its own zoom is applied again.
    if (vspPreview->ZoomMode() == PrintPreview::zmPercentage || zoom != vspPreview->Zoom())
        vspPreview->setZoom(zoom);
    showZoom(vspPreview->Zoom());
}

// Shows the zoom rounded, 87.3 as "87%", and sets the zoom buttons: Zoom Out is off at 25 or less,
// Zoom In at 400 or more. A zoom of 0 empties the box and leaves both on.
void frmPreview::showZoom(double r) {
    const QString text = r == 0 ? QString() : QStringLiteral("%1%").arg(qRound(r));
    if (cboZoomPercentage->Text() != text) cboZoomPercentage->setText(text);
    if (r == 0) {
        Button(1)->setEnabled(true);
        Button(2)->setEnabled(true);
    } else if (r <= 25) {
        Button(1)->setEnabled(true);
        Button(2)->setEnabled(false);
    } else {
        Button(2)->setEnabled(true);
        Button(1)->setEnabled(r < 400);
    }
}

// Walks up the ascending list while entries get closer. 87 gives 100, since 13 beats 37 and 150 is
// farther off; 75 lies midway and stays at the lower 50. Values beyond the ends give 25 or 400.
int frmPreview::NearestZoomPercentage(double value) {
    int nearest = kPercentages.first();
    for (int i = 1; i < kPercentages.size(); ++i) {
        if (std::abs(kPercentages[i] - value) < std::abs(nearest - value))
            nearest = kPercentages[i];
        else
            break;
    }
    return nearest;
}

void frmPreview::zoomModeChosen() {
    const int index = kZoomModes.indexOf(cboZoomMode->Text());
    // Text that is none of the four modes changes nothing.
    if (index < 0) return;
    if (index == 0) {
        cboZoomPercentage->setComboStyle(RQComboBox::DropdownList);
        cboZoomPercentage->setEnabled(true);
        // Leaving a fitted zoom goes to the nearest listed percentage, so 87 becomes 100.
        setPreviewZoom(NearestZoomPercentage(PreviewZoom()));
    } else {
        cboZoomPercentage->setEnabled(false);
        // The style is changed before the fitted zoom is applied, because a fitted zoom such as
        // 87% is usually not an entry of the list.
        cboZoomPercentage->setComboStyle(RQComboBox::DropdownCombo);
        vspPreview->setZoomMode(kZoomModeCodes[index]);
        // Passes the control its own zoom, so the new mode stays fitted and only the box and
        // buttons are refreshed.
        setPreviewZoom(vspPreview->Zoom());
    }
}

void frmPreview::zoomPercentageChosen() {
    setPreviewZoom(
        Common().MakeNumeric(vb::Variant(cboZoomPercentage->Text()), vb::Variant(qint32(0))).toDouble());
}

// Goes to the nearest listed percentage if that is larger, else to the entry after it. From 87 the
// nearest is 100, which is used; from 110 it is 100 again, which is no larger, so the step goes on
// to 150. At 400 nothing follows.
void frmPreview::zoomIn() {
    // Read before the boxes are touched, because a change to Percentage mode can itself move the
    // zoom to a listed value.
    int c = qRound(PreviewZoom());
    // An unknown zoom counts as 99, whose nearest entry is 100: zooming in then gives 100, and
    // zooming out gives 50.
    if (c == 0) c = 99;
    const int p = NearestZoomPercentage(c);
    cboZoomMode->setText(QStringLiteral("Percentage"));
    // Selects the entry for p, so that the list index below is the place to step from.
    cboZoomPercentage->setText(QStringLiteral("%1%").arg(p));
    if (p > c) {
        setPreviewZoom(p);
    } else if (cboZoomPercentage->ListIndex() >= 0 &&
               cboZoomPercentage->ListIndex() < cboZoomPercentage->ListCount() - 1) {
        // The zoom itself is applied by zoomPercentageChosen, through the box's Click; nothing
        // else here sets it.
        cboZoomPercentage->setListIndex(cboZoomPercentage->ListIndex() + 1);
    }
}

// Mirror of zoomIn: from 110 the nearest entry, 100, is smaller and is used; from 87 the nearest
// is 100, which is not smaller, so the step goes down to 50. At 25 nothing changes.
void frmPreview::zoomOut() {
    int c = qRound(PreviewZoom());
    if (c == 0) c = 99;
    const int p = NearestZoomPercentage(c);
    cboZoomMode->setText(QStringLiteral("Percentage"));
    cboZoomPercentage->setText(QStringLiteral("%1%").arg(p));
    if (p < c) {
        setPreviewZoom(p);
    } else if (cboZoomPercentage->ListIndex() > 0) {
        cboZoomPercentage->setListIndex(cboZoomPercentage->ListIndex() - 1);
    }
}

void frmPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Resizes before loading, such as the one asked for in the constructor, come before the zoom
    // boxes have entries.
    if (!m_loaded) return;
    // Handing the current zoom back keeps a fitted mode fitted and brings the percentage shown up
    // to date with the new size.
    setPreviewZoom(PreviewZoom());
    vspPreview->raise();
}

// ---------------------------------------------------------------- commands

void frmPreview::runButton(int position) {
    const int m = vspPreview->PageCount();
    switch (position) {
    case 1:
        zoomIn();
        break;
    case 2:
        zoomOut();
        break;
    case 6:
        setPage(1);
        break;
    case 7:
        // Ctrl+Left and Ctrl+Right arrive here even while the buttons are disabled, so the page
        // limits are tested again.
        if (CurrentPage() >= 2) setPage(CurrentPage() - 1);
        break;
    case 9:
        if (CurrentPage() < m) setPage(CurrentPage() + 1);
        break;
    case 10:
        setPage(m);
        break;
    case 12:
        printDocument();
        break;
    case 13:
        printerSetup();
        break;
    case 15:
    case 16:
        if (g_wordOutput) {
            // The output object is shared by all previews, so it is told this window's report
            // before each use.
            g_wordOutput->setReportName(m_report);
            if (position == 15)
                g_wordOutput->OutputToWord();
            else
                g_wordOutput->OutputToDocumentFile();
        }
        break;
    case 18:
        close();
        break;
    default:
        break;
    }
}

void frmPreview::printDocument() {
    if (!m_commonDialog) return;
    // The print dialog offers the printers there are now: the program is to know them too.
    SystemPrinters::install();
    PrintControl& control = vspPreview->control();
    // The dialog works on the preview's own control, so an accepted choice of printer or paper is
    // already in it when ShowPrinter returns.
    m_commonDialog->setVSPrinter(&control);
    m_commonDialog->setParent(this);
    m_commonDialog->setFlags(clsRQCommonDialog::PrintFlags);
    // Taken before and after the dialog. Turning portrait to landscape changes the result and
    // makes the report run again; choosing another printer with the same page does not.
    const auto pageSetup = [&control] {
        return std::make_tuple(control.Orientation(), control.PaperSize(), control.PaperWidth(),
                               control.PaperHeight());
    };
    const auto shownOn = pageSetup();
    if (!m_commonDialog->ShowPrinter()) return;
    BusyPointer busy;
    // Only a new page makes the report run again: running it would ask its
    // questions again (the costing discount), and the answers could print
    // something other than what was previewed.
    if (pageSetup() != shownOn) {
        RenderReport();
        setPreviewZoom(PreviewZoom());
    } else {
        // RenderReport does this itself; without a new run the title and tool tips still have to
        // name the printer just chosen.
        showDevice();
    }
    try {
        // Prints the document the control already holds, that is, the pages on show.
        ReportRegistry::printHeldDocument(control, *m_commonDialog);
    } catch (const std::exception& e) {
        Common().MsgBox(ReportRegistry::printFailureText(e), vb::vbExclamation, QStringLiteral("Print"));
    }
}

void frmPreview::printerSetup() {
    // Printers added or deleted since the preview opened are offered as they are now.
    SystemPrinters::install();
    if (!vspPreview->control().PrintDialog(0)) return;
    // Unlike printDocument, an accepted set-up runs the report again whether or not the page has
    // changed.
    RenderReport();
    setPreviewZoom(PreviewZoom());
}

void frmPreview::closeEvent(QCloseEvent* event) {
    // RenderReport keeps a BusyWork on this window while the report is made; a close held by it
    // goes no further.
    if (BusyWork::holdClose(this, event)) return;
    QDialog::closeEvent(event);
}

void frmPreview::done(int result) {
    // The setup goes back to the main control on the first close only. A window that was not
    // loaded has taken no setup from the main control, and must not overwrite it with its own.
    if (!m_closed && m_loaded && m_mainControl)
        PrintControl::copyPrintSetup(vspPreview->control(), *m_mainControl);
    m_closed = true;
    QDialog::done(result);
}

// ---------------------------------------------------------------- keys

void frmPreview::showHelp() {
    // A help function set for this window takes the place of the general help.
    if (m_help)
        m_help();
    else
        Haldor().ShowHelpFor(this);
}

// Returns true when the key was used; false lets it go on to the control that has the focus.
bool frmPreview::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
    // Any other key with Ctrl ends in false, so Ctrl+Up does not scroll. Shift is not looked at,
    // which lets the plus sign work where it needs Shift, and the equals key counts as plus.
    if (modifiers & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            runButton(1);
            return true;
        case Qt::Key_Minus:
            runButton(2);
            return true;
        case Qt::Key_Home:
            runButton(6);
            return true;
        case Qt::Key_End:
            runButton(10);
            return true;
        case Qt::Key_Left:
            runButton(7);
            return true;
        case Qt::Key_Right:
            runButton(9);
            return true;
        case Qt::Key_P:
            runButton(12);
            return true;
        case Qt::Key_U:
            runButton(13);
            return true;
        case Qt::Key_W:
        case Qt::Key_D: {
            const int position = key == Qt::Key_W ? 15 : 16;
            // Tested here because runButton does not look at the button's state. When Word output
            // is hidden or unavailable, the key is passed on unused.
            if (!Button(position)->isVisible() || !Button(position)->isEnabled()) return false;
            runButton(position);
            return true;
        }
        default:
            return false;
        }
    }
    // The filter calls this ahead of the focused control, so with the lists closed the arrow keys
    // scroll the page instead of changing a box's entry.
    switch (key) {
    case Qt::Key_PageUp:
        vspPreview->setScrollTop(vspPreview->ScrollTop() - vspPreview->LargeChangeVert());
        return true;
    case Qt::Key_PageDown:
        vspPreview->setScrollTop(vspPreview->ScrollTop() + vspPreview->LargeChangeVert());
        return true;
    case Qt::Key_Up:
        vspPreview->setScrollTop(vspPreview->ScrollTop() - vspPreview->SmallChangeVert());
        return true;
    case Qt::Key_Down:
        vspPreview->setScrollTop(vspPreview->ScrollTop() + vspPreview->SmallChangeVert());
        return true;
    case Qt::Key_Left:
        vspPreview->setScrollLeft(vspPreview->ScrollLeft() - vspPreview->SmallChangeHorz());
        return true;
    case Qt::Key_Right:
        vspPreview->setScrollLeft(vspPreview->ScrollLeft() + vspPreview->SmallChangeHorz());
        return true;
    default:
        return false;
    }
}

// Installed on the window and its children by Form_Load, so shortcuts work wherever the focus is.
// Returning true stops the key before the watched control gets it.
bool frmPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // A list with its drop-down open keeps its keys.
        for (RQComboBox* list : {cboZoomMode, cboZoomPercentage, cboPage})
            if (list->view()->isVisible()) return QDialog::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1) {
            showHelp();
            return true;
        }
        if (HandleKey(key->key(), key->modifiers())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmPreview::keyPressEvent(QKeyEvent* event) {
    // F1 ends the test before HandleKey is called, so help is opened inside; for other keys
    // HandleKey has already done its work as part of the condition.
    if (event->key() == Qt::Key_F1 || HandleKey(event->key(), event->modifiers())) {
        if (event->key() == Qt::Key_F1) showHelp();
        event->accept();
        return;
    }
    // Escape is not handled by HandleKey; it comes through here to QDialog, which closes the
    // window.
    QDialog::keyPressEvent(event);
}
