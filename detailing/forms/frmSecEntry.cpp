/*
 * Lays out the Torvane bar entry window and keeps its controls in step with a SecEntry core, which
 * holds the edited mark. What the user types or picks is written into the core's buffer, and then
 * the core's handler for that control is called. Changes come back as core signals, and the show
 * methods copy the core's values into the controls. The controls must exist before the resize
 * rules, the grids and the connections that use them. The load runs once, from Entry for in-house
 * work and otherwise from the first show event. The bar's picture is kept in m_picture and only
 * copied to the screen on paint.
 */
#include "detailing/forms/frmSecEntry.h"

#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/dialogs/frmQtyEntry.h"
#include "detailing/forms/DatumTabStrip.h"
#include "detailing/forms/EntryFormParts.h"
#include "detailing/forms/EntryWindows.h"
#include "detailing/forms/SecEntryGrids.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/model/clsTorvanes.h"
#include "detailing/model/clsTVSection.h"
#include "detailing/model/TorvaneDrawing.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQResize.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/drawing/SectionDrawing.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/Prompts.h"
#include "platform/recordset/RecordSet.h"

#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

using namespace entryform;

namespace {
// The constructor sets this, and it turns null by itself when the window is destroyed, so instance
// and Entry do not hand out a pointer to a deleted window.
QPointer<frmSecEntry> g_window;

// Design size of the window and the places the set-up gives (twips).
constexpr int kWidth = 9670;
// The design height is the least the window is given, so that distances to
// its foot are measured as designed.
constexpr int kHeight = 6615;
constexpr int kDefaultHeight = 6255;
// Used as the margin on both sides, so the panels are 9670 - 2 * 60 = 9550 twips wide.
constexpr int kPanelLeft = 60;
constexpr int kPanelTop = 370;
constexpr int kPreviewTop = 1596;
// Given in pixels, unlike its neighbours, so it must go through pixelsToTwips before it is added
// to them.
constexpr int kPreviewPixels = 192;
constexpr int kStripHeight = 480;
// Tops of the five field rows inside the Details panel. They are 310 apart and a field is 285
// high, which leaves 25 twips between rows.
constexpr int kRowTop[] = {30, 340, 650, 960, 1270};
constexpr int kFieldHeight = 285;

// Rounds to the nearest twip instead of cutting off. At 15 twips to the pixel, the 192 pixels of
// the preview give 2880.
int pixelsToTwips(int pixels) {
    return int(std::lround(pixels * rqunits::twipsPerPixel()));
}
} // namespace

// ---- opening

frmSecEntry* frmSecEntry::instance() {
    return g_window.data();
}

// Returns the open window or a new one, and null when the in-house order line could not be read,
// so a caller must test the result.
frmSecEntry* frmSecEntry::Entry() {
    if (frmSecEntry* open = g_window.data()) {
        bringForward(open, open->m_mdiChild);
        return open;
    }
    // The constructor already sets g_window, so instance finds this window while the order line is
    // still being read.
    auto* w = new frmSecEntry;
    if (w->core().InHouse()) {
        // The window opens on the order line's marks or not at all.
        if (!readOrderLine([w] { w->core().InHouse_Get(); }, QStringLiteral("Torvane Entry"))) {
            // The window has no parent and has not been put into the main window yet, so it is
            // deleted here. Its destructor still runs windowGone, and g_window becomes null, so
            // the next call to Entry starts afresh.
            delete w;
            return nullptr;
        }
        // The set-up lists and buffers the marks just read.
        w->Form_Load();
        // Form_Load has set m_loaded by now, so the show event that follows does not load a second
        // time.
        w->Caption_Update();
        w->showInHouseLayout();
    }
    // Outside in-house mode nothing has been loaded up to here; the first show event does it. The
    // result is kept for bringForward and Activate.
    w->m_mdiChild = showInMain(w);
    // The starting focus depends on the tab the core chose during the load, so this has to come
    // after it. On the Selected tab the core's own signal is raised, and the handler in
    // connectCore moves the grid to row 1.
    if (w->core().ChosenTab() == SecEntry::tabDetails)
        w->cboArray[1]->setFocus(Qt::OtherFocusReason);
    else if (w->core().ChosenTab() == SecEntry::tabSelected)
        Q_EMIT w->core().selGridGotoIndex(1);
    return w;
}

// EntryQtyOwner is given a reference to the core, so the base that holds the core has to come
// before it in the class's list of bases: C++ builds bases in that order, whatever order is
// written here.
frmSecEntry::frmSecEntry(QWidget* parent)
    : QWidget(parent), CoreHolder(std::make_unique<SecEntry>(Detailing())), EntryQtyOwner(*CoreHolder::core) {
    setUpWindow(this, this, core(), QStringLiteral("frmSecEntry"), QStringLiteral("Torvane Entry"), kWidth,
                kHeight);
    g_window = this;
    // The order matters: followWindowSize registers the controls made here, and the grids take
    // over the MSGrid controls and their frames. The indexes cross over: grid 0 (Selected) sits in
    // frame 1, and grid 1 (holes) in frame 0.
    buildControls();
    followWindowSize();
    // Each grid's editors live beside it, in its frame.
    m_grids = std::make_unique<SecEntryGrids>(
        core(), gridControls(grdArray[0], fraArray[1], grdArray[1], fraArray[0],
                             {QStringLiteral("txtGrid_SelSections"), QStringLiteral("cboGrid_SelSections"),
                              QStringLiteral("txtGrid_HoleGroups"), QStringLiteral("cboGrid_HoleGroups")}));
    // Connected last because the handlers reach into the controls, and the one for
    // selGridGotoIndex also uses m_grids.
    connectCore();
    connectControls();
}

frmSecEntry::~frmSecEntry() {
    windowGone(this, core(), DetailingWindows::Torvane);
    // The grids' owner goes before the core and the controls it works on: the core lives in a base
    // and the child widgets are deleted by QWidget's destructor, both of which run after this
    // body.
    m_grids.reset();
}

// ---- the controls

void frmSecEntry::buildControls() {
    // Measured from the top of the panel, not of the window, and also used as the height of both
    // panels. At 15 twips to the pixel it is 1596 + 2880 = 4476.
    const int previewBottom = kPreviewTop + pixelsToTwips(kPreviewPixels);
    tabArray0 = new QTabBar(this);
    tabArray0->setObjectName(QStringLiteral("tabArray_0"));
    tabArray0->addTab(SecEntry::TabCaption(1, 0));
    tabArray0->addTab(SecEntry::TabCaption(2, 0));
    tabArray0->setTabToolTip(0, QStringLiteral("Details of the current mark"));
    tabArray0->setTabToolTip(1, QStringLiteral("Details of all previously selected marks"));
    // Without this a click on a tab could take the focus from the field being edited, and the Tab
    // key would stop at the tab bar.
    tabArray0->setFocusPolicy(Qt::NoFocus);
    rqunits::place(tabArray0, 0, 0, kWidth, kPanelTop);

    // All six start as children of the window. Numbers 4 and 5 move into panels 0 and 1 below; 2
    // and 3 stay on the window.
    for (int i = 0; i < 6; ++i) {
        auto* p = new QWidget(this);
        p->setObjectName(QStringLiteral("picArray_%1").arg(i));
        picArray << p;
    }
    // The Details panel with the preview at its foot.
    picArray[4]->setParent(picArray[0]);
    rqunits::place(picArray[0], kPanelLeft, kPanelTop, kWidth - 2 * kPanelLeft, previewBottom);
    rqunits::place(picArray[4], 0, kPreviewTop, kWidth - 2 * kPanelLeft, previewBottom - kPreviewTop);
    // Qt fills the background before the paint event, so any part of the panel the picture does
    // not cover shows white.
    picArray[4]->setAutoFillBackground(true);
    QPalette white = picArray[4]->palette();
    white.setColor(QPalette::Window, Qt::white);
    picArray[4]->setPalette(white);
    // The filter does both the painting and the redrawing on resize for this panel. Form_Load
    // installs the same filter on every child; Qt keeps a filter object once per widget, so it
    // still runs only once here.
    picArray[4]->installEventFilter(this);
    buildDetails(picArray[0]);

    // The Selected panel: its caption and the frame round the grid.
    rqunits::place(picArray[1], kPanelLeft, kPanelTop, kWidth - 2 * kPanelLeft, previewBottom);
    picArray[5]->setParent(picArray[1]);
    rqunits::place(picArray[5], 0, 0, 3000, 135);
    auto* selCaption = new RQ2Label(QStringLiteral("&Selected Sections (F5):"), picArray[5]);
    selCaption->setBackStyle(0);
    rqunits::place(selCaption, 0, 0, 3000, 135);
    // Frame 0, for the holes, belongs to the window and stays visible on both tabs; frame 1
    // belongs to the Selected panel and is hidden with it.
    fraArray << new QFrame(this) << new QFrame(picArray[1]);
    fraArray[1]->setObjectName(QStringLiteral("fraArray_1"));
    fraArray[1]->setFrameShape(QFrame::StyledPanel);
    rqunits::place(fraArray[1], 0, 135, kWidth - 2 * kPanelLeft, previewBottom - 135);
    // The slot for the hole grid stays null until its frame has been placed further down, where it
    // is filled by index.
    grdArray << new MSGrid(fraArray[1]) << nullptr;
    grdArray[0]->setObjectName(QStringLiteral("grdArray_0"));
    rqunits::place(grdArray[0], pixelsToTwips(2), 120, kWidth - 2 * kPanelLeft - pixelsToTwips(4),
                   previewBottom - 135 - 120 - pixelsToTwips(2));
    // The buddy makes the caption's Alt key move the focus to the grid.
    selCaption->setBuddy(grdArray[0]);
    // Both panels cover the same rectangle, so only one may show; Details is the one visible at
    // first.
    picArray[1]->hide();

    // The datum tabs under the preview, on the window itself.
    datumTabs = new DatumTabStrip(this, kPanelTop + previewBottom - pixelsToTwips(2), 1095, 300);

    // Below the tab strip: the hole grid with its caption and buttons.
    const int stripBottom = kPanelTop + previewBottom + pixelsToTwips(5);
    // Placed a second time, now tall enough to reach down behind the panels and the datum tabs.
    // Without lower() it could cover the widgets that were made before it or share its area.
    rqunits::place(tabArray0, 0, 0, kWidth, stripBottom);
    tabArray0->lower();
    picArray[3]->setParent(this);
    rqunits::place(picArray[3], kPanelLeft, stripBottom + 50, 3000, 195);
    auto* holeCaption = new RQ2Label(QStringLiteral("Hole &Groups (F6):"), picArray[3]);
    holeCaption->setBackStyle(0);
    rqunits::place(holeCaption, 0, 0, 3000, 195);
    fraArray[0]->setObjectName(QStringLiteral("fraArray_0"));
    fraArray[0]->setFrameShape(QFrame::StyledPanel);
    // The hole frame gets what is left between the tab strip and the command strip. At 15 twips to
    // the pixel stripBottom is 370 + 4476 + 75 = 4921, which leaves 6615 - 480 - 4921 - 185 =
    // 1029.
    const int holeHeight = kHeight - kStripHeight - stripBottom - 185;
    rqunits::place(fraArray[0], 0, stripBottom + 185, kWidth - 1570, holeHeight);
    grdArray[1] = new MSGrid(fraArray[0]);
    grdArray[1]->setObjectName(QStringLiteral("grdArray_1"));
    rqunits::place(grdArray[1], pixelsToTwips(2), 120, kWidth - 1570 - pixelsToTwips(4),
                   holeHeight - 120 - pixelsToTwips(2));
    holeCaption->setBuddy(grdArray[1]);
    // The caption reaches down to stripBottom + 245 while the frame starts at stripBottom + 185.
    // The caption must lie on top, or the frame would cover its lower 60 twips.
    picArray[3]->raise();

    // buildDetails has already given the list this size and filled slot 5, which resize leaves
    // alone. Slot 3 has no button and stays null, so every loop over the list must test the
    // pointer.
    cmdArray.resize(8);
    // The hole frame ends 1570 twips short of the right edge, at 8100. The buttons start at 8170
    // and end at 9610, so they stand clear of it.
    cmdArray[6] = button(this, QStringLiteral("&Add Hole (F11)"), kWidth - 1500, stripBottom + 270, 1440);
    cmdArray[7] =
        button(this, QStringLiteral("Dele&te Hole (F12)"), kWidth - 1500, stripBottom + 270 + 360 + 15, 1440);

    // The command strip along the bottom, with the clearance note.
    picArray[2]->setParent(this);
    rqunits::place(picArray[2], 0, kHeight - kStripHeight, kWidth, kStripHeight);
    cmdArray[0] = button(picArray[2], QStringLiteral("&New (F7)"), 60, 60, 1100);
    cmdArray[1] = button(picArray[2], QStringLiteral("Acc&ept (F8)"), 1220, 60, 1100);
    cmdArray[2] = button(picArray[2], QStringLiteral("&Delete (F9)"), 2380, 60, 1100);
    cmdArray[4] = button(picArray[2], QStringLiteral("&Copy"), 3540, 60, 1100);
    // Accept starts off and follows the core's AcceptEnabled once showEnabled runs.
    cmdArray[1]->setEnabled(false);
    lblMemberMessage =
        new QLabel(QStringLiteral("Members are shortened each end by standard 5mm for clearance.  "
                                  "When firewall option is used members are shortened by 20mm "
                                  "each end for clearance / expansion"),
                   picArray[2]);
    lblMemberMessage->setObjectName(QStringLiteral("lblMemberMessage"));
    lblMemberMessage->setWordWrap(true);
    QPalette red = lblMemberMessage->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblMemberMessage->setPalette(red);
    rqunits::place(lblMemberMessage, 4760, 15, kWidth - 4760 - 60, kStripHeight - 30);
    for (int i = 0; i < 8; ++i)
        if (cmdArray[i]) cmdArray[i]->setObjectName(QStringLiteral("cmdArray_%1").arg(i));

    // Both helpers must exist before followWindowSize and Form_Load use them.
    rqfrm = new RQForm(this);
    RQResize1 = new RQResize(this);
}

// The slot numbers do not follow the order on screen, but they are the numbers passed to the
// core's handlers, such as cboArray_Click(4), so they cannot be changed here alone.
void frmSecEntry::buildDetails(QWidget* p) {
    const auto r = [](int row) { return kRowTop[row]; };
    // Two slots stay null: lblArray[14], and cboArray[0], since the section range has its own
    // member, cboSecRange.
    lblArray.resize(16);
    cboArray.resize(8);
    txtArray.resize(8);
    chkArray.resize(3);

    // Top row: mark, quantity with the phase button, revision, section.
    lblArray[0] = label(p, QStringLiteral("&Mark:"), 60, r(0), 540);
    cboArray[1] = combo(p, "cboArray_1", RQComboBox::DropdownCombo, 600, r(0), 1000);
    lblArray[0]->setBuddy(cboArray[1]);
    lblArray[1] = label(p, QStringLiteral("Qty:"), 1680, r(0), 330);
    txtArray[6] = box(p, "txtArray_6", 2010, r(0), 600);
    picGadget0 = new QWidget(p);
    picGadget0->setObjectName(QStringLiteral("picGadget_0"));
    rqunits::place(picGadget0, 2610, r(0), 285, kFieldHeight);
    // Sized here already because button 5 sits among the fields and is made before the others.
    cmdArray.resize(8);
    cmdArray[5] = button(picGadget0, QString(QChar(0x25B8)), 0, 0, 285);
    // button() is given no height, so the button is placed again to match the height of the
    // quantity box beside it.
    rqunits::place(cmdArray[5], 0, 0, 285, kFieldHeight);
    lblArray[15] = label(p, QStringLiteral("Revision:"), 2985, r(0), 720);
    txtArray[7] = box(p, "txtArray_7", 3705, r(0), 450);
    txtArray[1] = box(p, "txtArray_1", 4185, r(0), 1700);
    // Only displays what the core reports through fRevised; nothing typed here is ever sent back.
    txtArray[1]->setEnabled(false);
    lblSection = label(p, QStringLiteral("Section:"), 6000, r(0), 620);
    cboSecRange = combo(p, "cboSecRange", RQComboBox::DropdownList, 6620, r(0), 1300);
    cboArray[4] = combo(p, "cboArray_4", RQComboBox::DropdownList, 7950, r(0), 1500);
    // In-house mode puts the notes where the revision and section stand.
    lblNotes = label(p, QStringLiteral("Notes:"), 2925, 60, 500);
    txtNotes_2 = box(p, "txtNotes_2", 3450, 45, 2970);
    txtNotes_3 = box(p, "txtNotes_3", 6435, 45, 2970);
    for (QWidget* w : {static_cast<QWidget*>(lblNotes), static_cast<QWidget*>(txtNotes_2),
                       static_cast<QWidget*>(txtNotes_3)})
        w->hide();

    // Span type and overhang.
    lblArray[3] = label(p, QStringLiteral("Span Type:"), 60, r(1), 900);
    cboArray[2] = combo(p, "cboArray_2", RQComboBox::DropdownList, 960, r(1), 1400);
    lblArray[4] = label(p, QStringLiteral("Overhang:"), 2500, r(1), 780);
    cboArray[3] = combo(p, "cboArray_3", RQComboBox::DropdownList, 3280, r(1), 1000);

    // The five lengths.
    lblArray[9] = label(p, QStringLiteral("Datum Dimensions (mm):"), 60, r(2), 1900);
    struct Length {
        int label, box, left, labelWidth;
        const char* caption;
    };
    // Listed from left to right, with label slot and box slot given separately because they
    // differ. In the 1-2 row the label starts at 3720 and its box at 3720 + 330 = 4050; the box
    // ends at 4650, 60 before the next label at 4710.
    static const Length lengths[] = {{8, 0, 1980, 1080, "Left overhang:"},
                                     {7, 2, 3720, 330, "1-2:"},
                                     {10, 3, 4710, 330, "2-3:"},
                                     {11, 4, 5700, 330, "3-4:"},
                                     {12, 5, 6690, 1200, "Right overhang:"}};
    for (const Length& l : lengths) {
        lblArray[l.label] = label(p, QLatin1String(l.caption), l.left, r(2), l.labelWidth);
        // The temporary byte array behind constData() lives only until the end of this statement,
        // so box() may use the name during the call but must not keep the pointer.
        txtArray[l.box] = box(p, QStringLiteral("txtArray_%1").arg(l.box).toLatin1().constData(),
                              l.left + l.labelWidth, r(2), 600);
    }

    // Connection and restraint types.
    lblArray[13] = label(p, QStringLiteral("Connection and Restraint Types:"), 60, r(3), 2500);
    static const char* const ticks[] = {"Cleat holes", "Stay holes", "Fire slots"};
    static const int tickLeft[] = {2600, 3720, 4840};
    for (int i = 0; i < 3; ++i) {
        chkArray[i] = new RQ2CheckBox(QLatin1String(ticks[i]), p);
        chkArray[i]->setObjectName(QStringLiteral("chkArray_%1").arg(i));
        rqunits::place(chkArray[i], tickLeft[i], r(3), 1100, kFieldHeight);
    }
    lblArray[5] = label(p, QStringLiteral("Sleeve holes:"), 5960, r(3), 920);
    cboArray[6] = combo(p, "cboArray_6", RQComboBox::DropdownList, 6960, r(3), 1000);
    lblArray[6] = label(p, QStringLiteral("Restraint:"), 2600, r(4), 700);
    cboArray[7] = combo(p, "cboArray_7", RQComboBox::DropdownList, 3300, r(4), 2200);
    lblArray[2] = label(p, QStringLiteral("Position:"), 5960, r(4), 920);
    cboArray[5] = combo(p, "cboArray_5", RQComboBox::DropdownList, 6960, r(4), 1000);
}

// Registered while the window has its design size, so that distances to its
// edges are the designed ones.
void frmSecEntry::followWindowSize() {
    RQResize1->setWidth(9660);
    RQResize1->setHeight(6615);
    RQResize1->setEnabled(true);
    // A control is registered after the container it is measured against: first the panel, then
    // the picture in it; first the frame, then its grid.
    RQResize1->AddControl(tabArray0, RQResize::FollowWidth, this, 0);
    RQResize1->AddControl(picArray[0], RQResize::FollowWidth, this, kPanelLeft);
    RQResize1->AddControl(picArray[4], RQResize::FollowWidth, picArray[0], 0);
    RQResize1->AddControl(cmdArray[6], RQResize::KeepRightDistance, this);
    RQResize1->AddControl(cmdArray[7], RQResize::KeepRightDistance, this);
    RQResize1->AddControl(fraArray[0], RQResize::FollowWidth, this, 1570);
    // Only the hole frame and the hole grid follow the height, so a taller window gives its extra
    // room to the hole list while the panels keep theirs.
    RQResize1->AddControl(fraArray[0], RQResize::FollowHeight, this, kStripHeight);
    RQResize1->AddControl(grdArray[1], RQResize::FollowWidth, fraArray[0], pixelsToTwips(2));
    RQResize1->AddControl(grdArray[1], RQResize::FollowHeight, fraArray[0], pixelsToTwips(2));
    RQResize1->AddControl(picArray[1], RQResize::FollowWidth, this, kPanelLeft);
    RQResize1->AddControl(fraArray[1], RQResize::FollowWidth, picArray[1], 0);
    RQResize1->AddControl(grdArray[0], RQResize::FollowWidth, fraArray[1], pixelsToTwips(2));
    // The command strip stays at the foot of the window.
    RQResize1->AddControl(picArray[2], RQResize::FollowWidth, this, 0);
    RQResize1->AddControl(picArray[2], RQResize::KeepBottomDistance, this);
    RQResize1->AddControl(lblMemberMessage, RQResize::FollowWidth, picArray[2], 60);
    // The datum tabs are not registered above; they are placed by hand after each resize, along
    // with the new drawing.
    connect(RQResize1, &RQResize::Resize, this, &frmSecEntry::RQResize1_Resize);
}

// ---- the load

void frmSecEntry::showEvent(QShowEvent* event) {
    // Done before the base class handles the event, so the lists and the mark are in place as the
    // window appears. Later shows skip it.
    if (!m_loaded) Form_Load();
    QWidget::showEvent(event);
    EntryWindows::instance().setShown(DetailingWindows::Torvane, &core());
}

void frmSecEntry::Form_Load() {
    if (m_loaded) return;
    // Set before the work starts, so a show event raised during the load cannot begin a second
    // one.
    m_loaded = true;
    clsMousePointer busy;
    busy.setPointerType(clsMousePointer::vbHourglass);
    DetailingWindows::current().ChildCountBy(1);
    // Remembers that the count of open windows was raised; closeEvent passes it on, so a window
    // that never loaded is told apart from one that did.
    m_counted = true;
    SecEntry& e = core();
    const bool inHouse = e.InHouse();

    Haldor().SetUpForm(rqfrm,
                       {.width = kWidth, .height = kDefaultHeight, .windowState = 2, .lastSize = true});

    // Help texts.
    RQHelpLine* help = Haldor().HelpLine();
    // Generic because text boxes, combos and tick boxes all go through it; each type needs its own
    // setHelpLine and setHelpText. A null text would set only the help line.
    const auto helpFor = [help](auto* field, const char* text) {
        field->setHelpLine(help);
        if (text) field->setHelpText(QLatin1String(text));
    };
    helpFor(cboArray[1], "Enter the bar mark or select a previously entered mark");
    helpFor(txtArray[6], "Enter the total number of bars");
    // These three fields are hidden in in-house mode, where the two notes boxes take their place
    // and get their help below.
    if (!inHouse) {
        helpFor(txtArray[7], "Enter the revision reference (A-Z)");
        helpFor(cboSecRange, "Select which range of sections to choose from");
        helpFor(cboArray[4], "Select the section reference");
    }
    helpFor(cboArray[2], "Select the type of span");
    helpFor(cboArray[3], "Select the type of overhang");
    helpFor(txtArray[0], "Enter the left overhang dimension in mm");
    helpFor(txtArray[2], "Enter the datum dimension 1-2 in mm");
    helpFor(txtArray[3], "Enter the datum dimension 2-3 in mm");
    helpFor(txtArray[4], "Enter the datum dimension 3-4 in mm");
    helpFor(txtArray[5], "Enter the right overhang dimension in mm");
    helpFor(chkArray[0], "Click or press the space bar to select cleat holes");
    helpFor(chkArray[1], "Click or press the space bar to select stay holes");
    helpFor(chkArray[2], "Click or press the space bar to select fire wall slots");
    helpFor(cboArray[6], "Select the type of sleeve holes");
    helpFor(cboArray[7], "Select the type of restraint");
    helpFor(cboArray[5], "Select the restraint position");
    if (inHouse) {
        helpFor(txtNotes_2, "Enter any notes 2");
        helpFor(txtNotes_3, "Enter any notes 3");
    }

    // Input settings.
    cboArray[1]->setInputMask(QStringLiteral(">"));
    cboArray[1]->setMaxLength(6);
    cboArray[1]->setDisabledKeys(CopyMarkRefusedCharacters());
    // The mask has four digit places, and 9999 fits the qint16 that the Change handler casts the
    // quantity to. A wider mask would need a wider type there. Zero is shown as 0, unlike in the
    // length boxes.
    txtArray[6]->setInputMask(QStringLiteral("###0"));
    txtArray[6]->setFormat(QStringLiteral("0"));
    txtArray[6]->setFormatZeroAsBlank(false);
    if (inHouse) {
        for (RQTextBox* notes : {txtNotes_2, txtNotes_3}) {
            notes->setInputMask(QString());
            notes->setMaxLength(60);
        }
    } else {
        txtArray[7]->setInputMask(QStringLiteral(">"));
        txtArray[7]->setMaxLength(3);
    }
    // Box 1 only displays, and 6 and 7 have their own settings above. Five digits can exceed a
    // qint16, which is why the lengths are passed on as qint32. A length of zero shows as blank.
    for (int i : {0, 2, 3, 4, 5}) {
        txtArray[i]->setNumericFormat(true);
        txtArray[i]->setFormat(QStringLiteral("#"));
        txtArray[i]->setFormatZeroAsBlank(true);
        txtArray[i]->setInputMask(QStringLiteral("#####"));
    }

    // Nothing from here to the first tab draws the bar.
    ScopedFlag quiet(e.Skip_Preview);

    // Tool tips.
    cmdArray[4]->setToolTip(QStringLiteral("Select this button to copy this marks details to another mark"));
    cmdArray[2]->setToolTip(QStringLiteral("Select this button to delete this marks details"));
    cmdArray[0]->setToolTip(QStringLiteral("Select this button to enter details of a new mark"));
    cmdArray[5]->setToolTip(QStringLiteral("Select this button to analyse quantity by phase"));
    cmdArray[1]->setToolTip(QStringLiteral("Select this button to save this marks details"));
    cmdArray[7]->setToolTip(QStringLiteral("Select this button to delete the selected hole"));
    cmdArray[6]->setToolTip(QStringLiteral("Select this button to add a new hole"));

    // A first setting only; showEnabled sets it again, combining this test with the core's own.
    picGadget0->setVisible(Project().IsPhased());

    // Fixed lists, then the marks.
    cboArray[2]->AddItems(SecEntry::SpanTypeTexts());
    cboArray[3]->AddItems(SecEntry::OverhangTexts());
    // The sleeve list offers the same texts as the overhang list, so a change to OverhangTexts
    // alters both.
    cboArray[6]->AddItems(SecEntry::OverhangTexts());
    cboArray[7]->AddItems(SecEntry::RestraintTexts());
    cboArray[5]->AddItems(SecEntry::RestraintPosTexts());
    // The fixed lists above are filled first because their fields are shown by index, which needs
    // the entries to be there when a mark is loaded.
    e.RangeList_Fill();
    e.MarkList_Fill();

    e.SelectFirstTab();

    // Every key reaches the window before the control that has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    setFieldTabOrder();
}

void frmSecEntry::showInHouseLayout() {
    // The casts give every element the same type; a braced list in a range for cannot be deduced
    // from mixed pointer types.
    for (QWidget* w : {static_cast<QWidget*>(lblArray[15]), static_cast<QWidget*>(txtArray[7]),
                       static_cast<QWidget*>(txtArray[1]), static_cast<QWidget*>(lblSection),
                       static_cast<QWidget*>(cboSecRange), static_cast<QWidget*>(cboArray[4])})
        w->hide();
    for (QWidget* w : {static_cast<QWidget*>(lblNotes), static_cast<QWidget*>(txtNotes_2),
                       static_cast<QWidget*>(txtNotes_3)})
        w->show();
}

void frmSecEntry::setFieldTabOrder() {
    // Holds the fields of both layouts, since Qt passes over hidden and disabled widgets when the
    // user tabs. Each pair is linked in turn, so the order of this list is the order on screen.
    // Every entry must be non-null; the empty button slot 3 is therefore left out.
    const QList<QWidget*> order{cboArray[1], txtArray[6], cmdArray[5], txtArray[7], cboSecRange, cboArray[4],
                                txtNotes_2,  txtNotes_3,  cboArray[2], cboArray[3], txtArray[0], txtArray[2],
                                txtArray[3], txtArray[4], txtArray[5], chkArray[0], chkArray[1], chkArray[2],
                                cboArray[6], cboArray[7], cboArray[5], grdArray[0], grdArray[1], cmdArray[6],
                                cmdArray[7], cmdArray[0], cmdArray[1], cmdArray[2], cmdArray[4]};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---- the core's changes shown

void frmSecEntry::connectCore() {
    SecEntry& e = core();
    connect(&e, &SecEntry::fieldChanged, this, &frmSecEntry::showField);
    connect(&e, &SecEntry::bufferLoaded, this, &frmSecEntry::showAll);
    connect(&e, &SecEntry::captionChanged, this, &frmSecEntry::Caption_Update);
    connect(&e, &SecEntry::listChanged, this, &frmSecEntry::showList);
    // Both signals lead to the same full refresh, so it does not matter which one the core raises
    // for a given change.
    connect(&e, &EntryCore::buttonsChanged, this, &frmSecEntry::showEnabled);
    connect(&e, &EntryCore::enabledChanged, this, &frmSecEntry::showEnabled);
    connect(&e, &SecEntry::previewRequested, this, &frmSecEntry::sDisplayPreview);
    connect(&e, &SecEntry::displayDatumChanged, this, &frmSecEntry::showDatumTabs);
    connect(&e, &SecEntry::tabChanged, this, &frmSecEntry::showTab);
    connect(&e, &SecEntry::focusRequested, this, &frmSecEntry::focusControl);
    connect(&e, &SecEntry::selGridGotoIndex, this, [this](qint32 index) {
        // Keeps the column the user was in; a negative current column, meaning none, becomes
        // column 0.
        clsRQGrid& rq = m_grids->RQGrid_SelSections();
        rq.SetRowCol(index, std::max(rq.CurrentCol(), 0), true);
    });
    connect(&e, &SecEntry::gridFocusRequested, this, [this](SecEntry::GridFocus grid) {
        // A request for a grid on a hidden panel is dropped, so the focus stays where it is. The
        // Selected grid is visible only while its tab is shown.
        MSGrid* g = grid == SecEntry::focusSelSections ? grdArray[0] : grdArray[1];
        if (g && g->isVisible()) g->setFocus(Qt::ShortcutFocusReason);
    });
}

// Copies one field from the core into its control. Mark, range and section are matched by text
// because their lists are refilled; the fixed lists are matched by index. A new field needs a case
// here and a place between fMark and fNotes_3, or showAll will miss it.
void frmSecEntry::showField(SecEntry::Field field) {
    const SecEntry& e = core();
    switch (field) {
    case SecEntry::fMark:
        mirrorComboText(cboArray[1], e.Buffer_Mark());
        break;
    case SecEntry::fQty:
        mirrorNumber(txtArray[6], e.Buffer_Qty());
        break;
    case SecEntry::fRevCode:
        mirrorText(txtArray[7], e.Buffer_RevCode());
        break;
    case SecEntry::fRevised:
        mirrorText(txtArray[1], e.Buffer_RevisedText());
        break;
    case SecEntry::fSecRange:
        mirrorComboText(cboSecRange, e.Buffer_SecRange());
        break;
    case SecEntry::fSecRef:
        mirrorComboText(cboArray[4], e.Buffer_SecRef());
        break;
    case SecEntry::fSpanType:
        mirrorIndex(cboArray[2], e.Buffer_SpanType());
        break;
    case SecEntry::fOverhang:
        mirrorIndex(cboArray[3], e.Buffer_Overhang());
        break;
    case SecEntry::fDatum_LOH:
        mirrorNumber(txtArray[0], e.Buffer_Datum_LOH());
        break;
    case SecEntry::fDatum_1t2:
        mirrorNumber(txtArray[2], e.Buffer_Datum_1t2());
        break;
    case SecEntry::fDatum_2t3:
        mirrorNumber(txtArray[3], e.Buffer_Datum_2t3());
        break;
    case SecEntry::fDatum_3t4:
        mirrorNumber(txtArray[4], e.Buffer_Datum_3t4());
        break;
    case SecEntry::fDatum_ROH:
        mirrorNumber(txtArray[5], e.Buffer_Datum_ROH());
        break;
    case SecEntry::fCleatHoles:
        mirrorTick(chkArray[0], e.Buffer_CleatHoles());
        break;
    case SecEntry::fStayHoles:
        mirrorTick(chkArray[1], e.Buffer_StayHoles());
        break;
    case SecEntry::fFireSlots:
        mirrorTick(chkArray[2], e.Buffer_FireSlots());
        break;
    case SecEntry::fSleeveHoles:
        mirrorIndex(cboArray[6], e.Buffer_SleeveHoles());
        break;
    case SecEntry::fRestraints:
        mirrorIndex(cboArray[7], e.Buffer_Restraints());
        break;
    case SecEntry::fRestraintPos:
        mirrorIndex(cboArray[5], e.Buffer_RestraintPos());
        break;
    case SecEntry::fNotes_2:
        mirrorText(txtNotes_2, e.Buffer_Notes_2());
        break;
    case SecEntry::fNotes_3:
        mirrorText(txtNotes_3, e.Buffer_Notes_3());
        break;
    }
}

// Lists come before fields, so that each combo has its new entries when its value is set.
void frmSecEntry::showAll() {
    for (SecEntry::List l : {SecEntry::lstMark, SecEntry::lstSecRange, SecEntry::lstSecRef})
        showList(l);
    // Relies on the field values running without gaps from fMark to fNotes_3. Fields hidden in the
    // current layout are mirrored too.
    for (int f = SecEntry::fMark; f <= SecEntry::fNotes_3; ++f)
        showField(SecEntry::Field(f));
    showEnabled();
}

void frmSecEntry::showList(SecEntry::List list) {
    RQComboBox* c = nullptr;
    SecEntry::Field field = SecEntry::fMark;
    switch (list) {
    case SecEntry::lstMark:
        c = cboArray[1], field = SecEntry::fMark;
        break;
    case SecEntry::lstSecRange:
        c = cboSecRange, field = SecEntry::fSecRange;
        break;
    case SecEntry::lstSecRef:
        c = cboArray[4], field = SecEntry::fSecRef;
        break;
    }
    mirrorList(c, core().ListItems(list));
    // Replacing the entries can disturb what the combo shows, so its value is set again from the
    // core.
    showField(field);
}

// Each length is switched together with its label. The 1-2 length has no entry here, so this
// method never disables it.
void frmSecEntry::showEnabled() {
    const SecEntry& e = core();
    cmdArray[0]->setEnabled(e.NewEnabled());
    cmdArray[1]->setEnabled(e.AcceptEnabled());
    const auto on = [&](QWidget* w, SecEntry::Part part) { w->setEnabled(e.Enabled(part)); };
    on(txtArray[0], SecEntry::enDatum_LOH);
    on(lblArray[8], SecEntry::enDatum_LOH);
    on(txtArray[3], SecEntry::enDatum_2t3);
    on(lblArray[10], SecEntry::enDatum_2t3);
    on(txtArray[4], SecEntry::enDatum_3t4);
    on(lblArray[11], SecEntry::enDatum_3t4);
    on(txtArray[5], SecEntry::enDatum_ROH);
    on(lblArray[12], SecEntry::enDatum_ROH);
    on(cboArray[5], SecEntry::enRestraintPos);
    on(lblArray[2], SecEntry::enRestraintPos);
    on(cmdArray[2], SecEntry::enDelete);
    on(cmdArray[6], SecEntry::enAddHole);
    on(cmdArray[7], SecEntry::enDeleteHole);
    // Two conditions must hold: the core allows quantities by phase, and the project has phases.
    // The holder is hidden, not just disabled, and the button goes with it.
    picGadget0->setVisible(e.Enabled(SecEntry::enPhaseQtys) && Project().IsPhased());
}

void frmSecEntry::showTab(qint32 tab) {
    // The panels are switched first because showDatumTabs looks at whether the Details panel is
    // visible and would otherwise return without doing anything.
    mirrorTab(tabArray0, tab, core().ChosenTab(), picArray[0], picArray[1]);
    const bool details = tab != SecEntry::tabSelected;
    if (details)
        showDatumTabs();
    else
        datumTabs->hideAll();
    // The mark appears in the caption only on the Selected tab, so the text depends on the tab.
    Caption_Update();
}

void frmSecEntry::focusControl(SecEntry::Control control) {
    QWidget* w = nullptr;
    switch (control) {
    case SecEntry::cboArray_1:
        w = cboArray[1];
        break;
    case SecEntry::txtArray_6:
        w = txtArray[6];
        break;
    case SecEntry::txtArray_7:
        w = txtArray[7];
        break;
    case SecEntry::txtArray_0:
        w = txtArray[0];
        break;
    case SecEntry::txtArray_2:
        w = txtArray[2];
        break;
    case SecEntry::txtArray_3:
        w = txtArray[3];
        break;
    case SecEntry::txtArray_4:
        w = txtArray[4];
        break;
    case SecEntry::txtArray_5:
        w = txtArray[5];
        break;
    case SecEntry::ctlNone:
        break;
    }
    // A request for a hidden or disabled control is dropped, for example for the revision box in
    // in-house mode. ctlNone leaves the pointer null and also does nothing.
    if (w && w->isEnabled() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

void frmSecEntry::Caption_Update() {
    QString caption = QStringLiteral("Torvane Entry");
    const SecEntry& e = core();
    if (e.InHouse()) caption += QStringLiteral(" - Section [") + e.OrderSectionName() + QStringLiteral("]");
    // The separator depends on whether the section was added. With mark A1 the caption is "Torvane
    // Entry - Mark [A1]", or in-house with section S "Torvane Entry - Section [S], Mark [A1]". On
    // the Details tab, or with an empty mark, this part is left out.
    if (e.ChosenTab() == SecEntry::tabSelected && !e.Buffer_Mark().isEmpty())
        caption +=
            (caption == QLatin1String("Torvane Entry") ? QStringLiteral(" - ") : QStringLiteral(", ")) +
            QStringLiteral("Mark [") + e.Buffer_Mark() + QStringLiteral("]");
    setWindowTitle(caption);
}

// ---- what the user does, forwarded

void frmSecEntry::connectControls() {
    SecEntry& e = core();
    connect(datumTabs, &DatumTabStrip::clicked, &e, &SecEntry::picDatumTab_Click);
    // Only tells the core which tab was clicked; the panels are switched when the core answers
    // with tabChanged.
    connect(tabArray0, &QTabBar::currentChanged, this, [this](int index) {
        core().tabArray_Click(index == 1 ? SecEntry::tabSelected : SecEntry::tabDetails);
    });
    for (int i = 0; i < cmdArray.size(); ++i) {
        if (!cmdArray[i]) continue;
        connect(cmdArray[i], &QPushButton::clicked, this, [this, i] {
            // A click leaves the focus on the button, as the command expects.
            if (QApplication::focusWidget() != cmdArray[i]) cmdArray[i]->setFocus(Qt::MouseFocusReason);
            core().cmdArray_Click(qint16(i));
        });
    }
    // The Change handlers store the value first and call the core's handler second, so the handler
    // finds the buffer up to date. Swapping the two would let it work on the previous value.
    connect(cboArray[1], &RQComboBox::Change, this, [this] {
        core().setBuffer_Mark(cboArray[1]->Text());
        core().cboArray_Change(1);
    });
    // A pick from the list is handed over as a choice and not written to the buffer here.
    // Afterwards the combo is set to the mark the core really holds, whether or not it took the
    // choice.
    connect(cboArray[1], &RQComboBox::Click, this, [this] {
        core().cboMark_Click(cboArray[1]->Text());
        showField(SecEntry::fMark);
    });
    connect(txtArray[6], &RQTextBox::Change, this, [this] {
        core().setBuffer_Qty(qint16(txtArray[6]->NumericValue()));
        core().txtArray_Change(6);
    });
    // The core is told whether Shift was down as the box gained the focus, as it is when the user
    // tabs backwards.
    connect(txtArray[6], &RQTextBox::GotFocus, this,
            [this] { core().txtArray_GotFocus(6, QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(txtArray[7], &RQTextBox::Change, this, [this] {
        core().setBuffer_RevCode(txtArray[7]->Text());
        core().txtArray_Change(7);
    });
    // The revision takes capitals only; a small letter is typed as its capital.
    connect(txtArray[7], &RQTextBox::KeyPress, this, [this](int& ascii) {
        // The difference between 'a' and 'A' is 32, so b (98) becomes B (66). Other keys pass
        // unchanged.
        if (ascii >= 'a' && ascii <= 'z') ascii -= 'a' - 'A';
        // The core works on a qint16 copy, which is written back so that a key it changes reaches
        // the box in its changed form.
        qint16 code = qint16(ascii);
        core().txtArray_KeyPress(7, code);
        ascii = code;
    });
    // One setter and one box number per length. Both are captured by value because the signal
    // fires long after this helper has returned. Only the setter differs; the handler gets the
    // number.
    const auto length = [this](int i, void (SecEntry::*set)(qint32)) {
        connect(txtArray[i], &RQTextBox::Change, this, [this, i, set] {
            (core().*set)(qint32(txtArray[i]->NumericValue()));
            core().txtArray_Change(qint16(i));
        });
    };
    length(0, &SecEntry::setBuffer_Datum_LOH);
    length(2, &SecEntry::setBuffer_Datum_1t2);
    length(3, &SecEntry::setBuffer_Datum_2t3);
    length(4, &SecEntry::setBuffer_Datum_3t4);
    length(5, &SecEntry::setBuffer_Datum_ROH);
    connect(txtNotes_2, &RQTextBox::Change, this, [this] {
        core().setBuffer_Notes_2(txtNotes_2->Text());
        core().txtNotes_Change();
    });
    connect(txtNotes_3, &RQTextBox::Change, this, [this] {
        core().setBuffer_Notes_3(txtNotes_3->Text());
        core().txtNotes_Change();
    });
    connect(cboSecRange, &RQComboBox::Click, this, [this] {
        core().setBuffer_SecRange(cboSecRange->Text());
        core().cboSecRange_Click();
    });
    connect(cboArray[4], &RQComboBox::Click, this, [this] {
        core().setBuffer_SecRef(cboArray[4]->Text());
        core().cboArray_Click(4);
    });
    // These lists are stored by position, not by text, so the order of the texts added in
    // Form_Load has to match the values the setters expect.
    const auto indexList = [this](int i, void (SecEntry::*set)(qint16)) {
        connect(cboArray[i], &RQComboBox::Click, this, [this, i, set] {
            (core().*set)(qint16(cboArray[i]->ListIndex()));
            core().cboArray_Click(qint16(i));
        });
    };
    indexList(2, &SecEntry::setBuffer_SpanType);
    indexList(3, &SecEntry::setBuffer_Overhang);
    indexList(5, &SecEntry::setBuffer_RestraintPos);
    indexList(6, &SecEntry::setBuffer_SleeveHoles);
    indexList(7, &SecEntry::setBuffer_Restraints);
    const auto ticks = [this](int i, void (SecEntry::*set)(bool)) {
        connect(chkArray[i], &RQ2CheckBox::Click, this, [this, i, set] {
            (core().*set)(chkArray[i]->isChecked());
            core().chkArray_Click(qint16(i));
        });
    };
    ticks(0, &SecEntry::setBuffer_CleatHoles);
    ticks(1, &SecEntry::setBuffer_StayHoles);
    ticks(2, &SecEntry::setBuffer_FireSlots);
}

void frmSecEntry::SaveFields() {
    // Values go into the buffer as they are typed; nothing waits in a field.
}

// ---- keys

void frmSecEntry::keyPressEvent(QKeyEvent* event) {
    // The last argument tells keys that reached the window itself (false) from those caught on
    // their way to a child (true). A key the helper does not take goes on to Qt.
    if (!windowKeyDown(core(), event, cmdArray, false)) QWidget::keyPressEvent(event);
}

bool frmSecEntry::eventFilter(QObject* watched, QEvent* event) {
    // Lets the window's command keys work whichever child has the focus; returning true keeps the
    // key from that child. Keys sent to the window itself are left to keyPressEvent, so they are
    // not handled twice. Only children that existed at the end of Form_Load have this filter.
    if (event->type() == QEvent::KeyPress && watched != this &&
        windowKeyDown(core(), static_cast<QKeyEvent*>(event), cmdArray, true))
        return true;
    // value(4) gives null while the list is still short, where an index would be out of range.
    // Before the load there is no bar to draw, so early resizes are ignored; the event itself
    // still goes on.
    if (watched == picArray.value(4) && event->type() == QEvent::Resize && m_loaded) RQResize1_Resize();
    // Only copies the stored picture, so uncovering the window does not cost a new drawing.
    // Painting on the panel from here is allowed because its own paint event is being delivered;
    // returning true keeps the panel from painting over it.
    if (watched == picArray.value(4) && event->type() == QEvent::Paint) {
        QPainter painter(picArray[4]);
        painter.drawImage(0, 0, m_picture);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the bar and its datum tabs

void frmSecEntry::sDisplayPreview() {
    QWidget* pic = picArray[4];
    // The picture is made at the panel's present size from the buffered section and the chosen
    // datum. When nothing was drawn, the tabs and the screen are left as they are.
    if (!paintBarPicture(m_picture, pic->size(), [this](SectionDrawing& drawing) {
            TorvaneDrawing::Fill(drawing, core().Buffer_TVSection());
            drawing.ShownDatum = core().DisplayDatum();
        }))
        return;
    showDatumTabs();
    // Schedules a paint event, which eventFilter answers with the new picture.
    pic->update();
}

void frmSecEntry::showDatumTabs() {
    // Skips the work while the Selected tab covers the picture. Before the window is shown every
    // child counts as invisible, so the second test lets the tabs be set up then too.
    if (!picArray[0]->isVisible() && isVisible()) return;
    const SecEntry& e = core();
    std::array<bool, 6> used{};
    for (qint16 n = 0; n < 6; ++n)
        used[size_t(n)] = e.DatumUsed(n);
    // The look is set first and the tabs placed second; both are worked out from the same used
    // tabs and the same chosen datum.
    datumTabs->showLook(EntryDatumTabs::Borders(used, e.DisplayDatum()), e.DisplayDatum());
    placeDatumTabs();
}

void frmSecEntry::placeDatumTabs() {
    const SecEntry& e = core();
    std::array<bool, 6> used{};
    for (qint16 n = 0; n < 6; ++n)
        used[size_t(n)] = e.DatumUsed(n);
    // In pixels and measured from the window, because the tabs are its children and not the
    // panel's. With the panel at 4, the picture at 0 and 636 wide, the right limit is 640. The
    // tabs start 2 pixels above the panel's foot, so they join the picture.
    const int right = picArray[0]->x() + picArray[4]->x() + picArray[4]->width();
    datumTabs->place(EntryDatumTabs::Borders(used, e.DisplayDatum()), right,
                     picArray[0]->y() + picArray[0]->height() - 2);
}

// Asks the core for the drawing instead of calling this window's own sDisplayPreview, which is run
// by the core's previewRequested signal.
void frmSecEntry::RQResize1_Resize() {
    // The preview spans the Details panel; the bar is drawn again to its new width.
    core().sDisplayPreview();
    if (picArray[0]->isVisible()) placeDatumTabs();
}

// ---- closing

void frmSecEntry::closeEvent(QCloseEvent* event) {
    // The core is asked first, and its answer is passed on. Storing the in-house marks is handed
    // over as a function, so closeWindow decides whether and when it runs.
    const bool mayClose = core().QueryUnload();
    closeWindow(
        event, mayClose, core().InHouse(), [this] { return core().InHouse_Put(); },
        QStringLiteral("Exit Torvane Entry"), DetailingWindows::Torvane, m_counted);
}

// ---- what the core asks of the window

bool frmSecEntry::CommandHasFocus() {
    return commandHasFocus(this, cmdArray);
}

bool frmSecEntry::ShowQtyEntry() {
    // The window is passed twice: as the dialog's parent, and as the owner of the quantities being
    // edited.
    return showQtyEntry(this, *this);
}

void frmSecEntry::ShowCopyMark() {
    // Runs until the user closes it. The dialog is given this window, which supplies the marks,
    // the current mark and the copying itself through the three methods below.
    frmCopyMark dialog(this);
    dialog.exec();
}

QStringList frmSecEntry::CopyMarks() const {
    return core().CopyMark_Marks();
}

QString frmSecEntry::CopyMarkInHand() const {
    return core().Buffer_Mark();
}

bool frmSecEntry::CopyMarkOK(const QString& from, const QString& to, bool, qint16& focusTo) {
    // Torvane bars have no hand to turn.
    return core().CopyMark_OK(from, to, false, focusTo);
}

clsRQGrid& frmSecEntry::rqGrid(Grid grid) const {
    // Any value other than grdSelected gives the hole grid, so a third grid would need its own
    // case here.
    return grid == grdSelected ? m_grids->RQGrid_SelSections() : m_grids->RQGrid_HoleGroups();
}

void frmSecEntry::Activate() {
    activate(this, m_mdiChild);
}
