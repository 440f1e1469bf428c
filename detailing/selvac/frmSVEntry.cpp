/*
 * Lays out the bar entry window, shows the values of its SVEntry core and forwards the user's
 * actions to that core. The constructor builds the controls first, then the resizing, the grids
 * and the connections; Form_Load sets up help, masks, fixed lists and the first tab. Input goes
 * through connectControls into the core's setters and click functions, and comes back to the
 * screen through showField, showList and showEnabled. BarEntryForm does the shared part, so
 * several functions here call it and add only this window's own controls. Most controls are known
 * by their array numbers, which the layout functions depend on.
 */
#include "detailing/selvac/frmSVEntry.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/frmCEEntry.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SelvacProject.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQ2OptionButton.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQResize.h"
#include "platform/controls/RQUnits.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

using namespace entryform;

namespace {
// A QPointer turns null by itself when the window is destroyed, so instance() does not return a
// dead window.
QPointer<frmSVEntry> g_window;

// The rows are 300 apart and a field is 285 high, which leaves 15 between fields. The last row
// ends at 1260 + 285 = 1545, just above the picture at 1596.
constexpr int kRowTop[] = {60, 360, 660, 960, 1260};
constexpr int kFieldHeight = 285;
constexpr int kPictureTop = 1596;
constexpr int kPicturePixels = 192;
constexpr int kPanelTop = 370;
constexpr int kStripHeight = 480;
// The second column (compound, range, section, span type, overhang): its
// captions and its fields, which leave room for the whole revised date.
constexpr int kColumn2Label = 3240;
constexpr int kColumn2Field = 4380;
// The fields end at 4380 + 1300 = 5680, and the captions of the lengths start at 5720, so there is
// hardly any room to widen this column.
constexpr int kColumn2Width = 1300;
// The caption over the connection and restraint options.
constexpr int kConnectionsLeft = 7950;
constexpr int kConnectionsWidth = 2700;

} // namespace

// ---- opening

frmSVEntry* frmSVEntry::instance() {
    // Null when no window is open; unlike Entry, this does not open one.
    return g_window.data();
}

frmSVEntry* frmSVEntry::Entry() {
    return openOrBringForward(g_window);
}

void frmSVEntry::beforeFirstShow() {
    // The in-house layout starts from the finished normal one and moves controls about, so it
    // needs all of them built, and it runs before the user can see the change.
    if (inHouse()) InHouse_Layout();
}

void frmSVEntry::afterFirstShow() {
    // The tab decides where the cursor starts. On the details tab it goes to the assembly mark, or
    // to the bar mark when the assembly field is disabled and could not take the focus.
    switch (SelvacOptions::ChosenTab(Detailing())) {
    case SVEntry::tabDetails:
        (cboAssembly->isEnabled() ? static_cast<QWidget*>(cboAssembly) : cboArray[1])
            ->setFocus(Qt::OtherFocusReason);
        break;
    case SVEntry::tabSelected:
        // Raised on the core's behalf, so the grid goes to its first row by the same signal the
        // core itself would use.
        Q_EMIT core().selGridGotoIndex(1);
        break;
    default:
        break;
    }
}

// The order line's layout: no revision, compound, range or section (the line
// gives the section), and the two notes side by side along the top row. The
// fields of that row move down into the room the hidden ones leave: span type
// and overhang up to the range and section rows, the overhang lengths under
// them, the hole ticks one row down and the sleeve holes under the datums.
void frmSVEntry::InHouse_Layout() {
    const auto r = [](int row) { return kRowTop[row]; };
    // Moves a control and keeps its size. The size is read back in twips because place takes all
    // four measures in that unit.
    const auto moveTo = [](QWidget* w, int left, int top) {
        rqunits::place(w, left, top, rqunits::widthTwips(w), rqunits::heightTwips(w));
    };
    rqunits::place(lblNotes, 2715, r(0) + 30, 510, 225);
    // The first note runs from 3240 to 6315 and the second from 6330 to 9405, which ends just
    // before the options' caption at 9450.
    rqunits::place(txtNotes_2, 3240, r(0), 3075, kFieldHeight);
    rqunits::place(txtNotes_3, 6330, r(0), 3075, kFieldHeight);
    // lblArray: 7 span type, 8 overhang, 9 left overhang, 13 right overhang, 14 sleeve holes.
    moveTo(lblArray[7], kColumn2Label, r(1) + 30);
    moveTo(cboArray[2], kColumn2Field, r(1));
    // Captions sit 30 lower than their fields, so that their text lines up with the text inside
    // the field.
    moveTo(lblArray[8], kColumn2Label, r(2) + 30);
    moveTo(cboArray[3], kColumn2Field, r(2));
    // The lengths end where the lists above them end.
    const int lengthLeft = kColumn2Field + kColumn2Width - rqunits::widthTwips(txtArray[0]);
    moveTo(lblArray[9], kColumn2Label, r(3) + 30);
    // With the lists ending at 5680 and a box 800 wide, the boxes start at about 4880. The width
    // is read from the left overhang box and used for the right one too, as both were built alike.
    moveTo(txtArray[0], lengthLeft, r(3));
    moveTo(lblArray[13], kColumn2Label, r(4) + 30);
    moveTo(txtArray[5], lengthLeft, r(4));
    // The options' caption beside the notes, over the end and quantity dialogs.
    moveTo(lblConnections, 9450, r(0) + 30);
    moveTo(lblArray[14], 5720, r(4) + 30);
    rqunits::place(cboArray[6], 7000, r(4), 900, rqunits::heightTwips(cboArray[6]));
    showOrderLayout({lblRevision, txtArray[7], txtArray[1], chkArray[3], lblSecRange, cboArray[0], lblSecRef,
                     cboArray[4]});
}

// Runs whenever the compound value is shown, and sets every item for both cases, so it can be
// repeated and switching back restores the normal layout. The field txtArray[2] is missing from
// the list below on purpose: it stays visible and serves as the span.
void frmSVEntry::showCompoundLayout(bool compound) {
    // lblArray: 7 span type, 8 overhang, 9 to 13 the lengths, 14 sleeve holes.
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblArray[7], cboArray[2], lblArray[8], cboArray[3], lblArray[9], txtArray[0], lblArray[11],
             txtArray[3], lblArray[12], txtArray[4], lblArray[13], txtArray[5], chkArray[1], lblArray[14],
             cboArray[6], lblMemberMessage})
        w->setVisible(!compound);
    // Label 10 belongs to txtArray[2], the one length that a compound section keeps, so the same
    // box is the span in one layout and the first datum distance in the other.
    lblArray[10]->setText(compound ? QStringLiteral("Span:") : QStringLiteral("1-2:"));
    // The compact revision frame leaves no room for its caption: a short one stands beside the letter.
    lblRevision->setText(compound ? QStringLiteral("Rev:") : QStringLiteral("Revision:"));
    lblConnections->setText(compound ? QStringLiteral("Connection/restraints:")
                                     : QStringLiteral("Connection/restraint types:"));
    txtArray[2]->setHelpText(compound ? QStringLiteral("Enter the span in mm")
                                      : QStringLiteral("Enter the datum dimension 1-2 in mm"));
}

frmSVEntry::frmSVEntry(QWidget* parent)
    : BarEntryForm({.name = QStringLiteral("frmSVEntry"),
                    .caption = QStringLiteral("Selvac Entry"),
                    .widthTwips = 12810,
                    .heightTwips = 10575,
                    .family = SelvacProject::FamilyIndex,
                    .formWidth = 11700,
                    .formHeight = 6615},
                   parent),
      EntryCopyOwner(core()) {
    // Set before anything is built, so instance() already finds this window while the rest of the
    // constructor runs.
    g_window = this;
    // The order of these calls matters. The resizing needs the finished controls at their design
    // size, the grids need the frames and grid widgets, and connectCore connects to the grids
    // object.
    buildControls();
    followWindowSize();
    makeGrids({QStringLiteral("txtSel"), QStringLiteral("cboSel"), QStringLiteral("txtHole"),
               QStringLiteral("cboHole")});
    connectCore();
    connectControls();
}

// ---- the controls

void frmSVEntry::buildControls() {
    makeTabStrip(12700, kPanelTop);
    makePanels();
    // Details panel with the picture inside.
    picArray[4]->setParent(picArray[0]);
    // B is the height of the panel: the picture starts at 1596 and is 192 pixels high, converted
    // to twips. The height is fixed in pixels, so the panel grows or shrinks with the unit
    // conversion while the drawing area stays the same.
    const int B = kPictureTop + rqunits::toTwips(kPicturePixels);
    rqunits::place(picArray[0], 60, kPanelTop, 12600, B);
    rqunits::place(picArray[4], 0, kPictureTop, 12600, B - kPictureTop);
    makePictureWhite();
    buildDetails(picArray[0]);

    // Selected panel: caption and grid frame.
    rqunits::place(picArray[1], 60, kPanelTop, 12600, B);
    picArray[5]->setParent(picArray[1]);
    rqunits::place(picArray[5], 0, 0, 3000, 135);
    RQ2Label* selCaption = makeCaption(picArray[5], QStringLiteral("&Selected Sections (F5):"), 3000, 135);
    // Frames and grids are numbered crosswise. Frame 0 lies on the window and holds the hole grid,
    // grdArray[1]; frame 1 lies on the Selected panel and holds the section grid, grdArray[0].
    fraArray << new QFrame(this) << new QFrame(picArray[1]);
    nameGridFrame(fraArray[1], 1);
    // The frame starts under the caption, which is 135 high, and stops 60 short of the panel's
    // bottom.
    rqunits::place(fraArray[1], 0, 135, 12600, B - 135 - 60);
    captionOnFrame(picArray[5]);
    // The second place is kept for the hole grid, which is made further down; until then it is
    // null.
    grdArray << new MSGrid(fraArray[1]) << nullptr;
    grdArray[0]->setObjectName(QStringLiteral("grdArray_0"));
    // The grid is 150 lower in height than its frame: 120 above it for the caption's edge and 30
    // below.
    rqunits::place(grdArray[0], 30, 120, 12540, B - 135 - 60 - 150);
    selCaption->setBuddy(grdArray[0]);
    // Both panels take the same rectangle, so only one may be visible. Form_Load picks the first
    // tab.
    picArray[1]->hide();

    // Datum tabs under the picture, on the window itself.
    datumTabs = new DatumTabStrip(this, kPanelTop + B - rqunits::toTwips(2), 1095, 300);

    // The hole grid with its caption, buttons and distance options.
    const int T = kPanelTop + B + rqunits::toTwips(5);
    picArray[3]->setParent(this);
    rqunits::place(picArray[3], 60, T + 50, 3000, 135 + 60);
    RQ2Label* holeCaption = makeCaption(picArray[3], QStringLiteral("Hole &Groups (F6):"), 3000, 195);
    nameGridFrame(fraArray[0], 0);
    // The frame reaches exactly to the command strip: T + 185 plus its height gives 10575 - 480 =
    // 10095, which is where the strip begins. It ends at 11240 across, leaving the column from
    // 11310 for the hole buttons.
    rqunits::place(fraArray[0], 0, T + 185, 12810 - 1570, 10575 - T - 185 - kStripHeight);
    captionOnFrame(picArray[3]);
    grdArray[1] = new MSGrid(fraArray[0]);
    grdArray[1]->setObjectName(QStringLiteral("grdArray_1"));
    rqunits::place(grdArray[1], rqunits::toTwips(2), 120, 12810 - 1570 - 60,
                   10575 - T - 185 - kStripHeight - 150);
    holeCaption->setBuddy(grdArray[1]);

    // buildDetails has already sized this array and stored buttons 3 and 5. Asking for the same
    // size again leaves them in place.
    cmdArray.resize(8);
    cmdArray[6] = button(this, QStringLiteral("&Add Hole (F11)"), 12810 - 1500, T + 270, 1440);
    // The buttons step by 375, so this one stands at T + 645 and the frame with the distance
    // options at T + 1080. Moving one of them means moving those below it.
    cmdArray[7] = button(this, QStringLiteral("Dele&te Hole (F12)"), 12810 - 1500, T + 270 + 360 + 15, 1440);
    HoleEntryFrame = new QFrame(this);
    HoleEntryFrame->setObjectName(QStringLiteral("HoleEntryFrame"));
    HoleEntryFrame->setFrameShape(QFrame::StyledPanel);
    rqunits::place(HoleEntryFrame, 12810 - 1500, T + 270 + 2 * 375 + 60, 1440, 795);
    // Without its caption the pair does not say what it chooses.
    label(HoleEntryFrame, QStringLiteral("Hole Entry:"), 90, 15, 1300)
        ->setObjectName(QStringLiteral("lblHoleEntry"));
    AbsoluteDimensionOptionButton = new RQ2OptionButton(QStringLiteral("Absolute Dist"), HoleEntryFrame);
    AbsoluteDimensionOptionButton->setObjectName(QStringLiteral("AbsoluteDimensionOptionButton"));
    rqunits::place(AbsoluteDimensionOptionButton, 90, 285, 1300, 240);
    ChainedDimensionOptionButton = new RQ2OptionButton(QStringLiteral("Chained Dist"), HoleEntryFrame);
    ChainedDimensionOptionButton->setObjectName(QStringLiteral("ChainedDimensionOptionButton"));
    rqunits::place(ChainedDimensionOptionButton, 90, 525, 1300, 240);

    // The command strip along the bottom, with the clearance note.
    picArray[2]->setParent(this);
    rqunits::place(picArray[2], 0, 10575 - kStripHeight, 12810, kStripHeight);
    cmdArray[0] = button(picArray[2], QStringLiteral("&New (F7)"), 60, 60, 1200);
    cmdArray[1] = button(picArray[2], QStringLiteral("Acc&ept (F8)"), 1320, 60, 1200);
    cmdArray[2] = button(picArray[2], QStringLiteral("&Delete (F9)"), 2580, 60, 1200);
    cmdArray[4] = button(picArray[2], QStringLiteral("&Copy"), 3840, 60, 1200);
    makeMemberMessage(
        QStringLiteral(
            "When standard cleat or sleeve holes are used member is shortened each end by standard 5mm "
            "for clearance.  When firewall option is used members are shortened by 20mm each end for "
            "clearance / expansion"),
        picArray[2], Qt::red);
    // The note takes all that is left of the strip, from the last button to 60 short of the right
    // edge.
    rqunits::place(lblMemberMessage, 5160, 15, 12810 - 5160 - 60, kStripHeight - 30);
    // All eight commands exist from here on: 3 and 5 came from buildDetails, the rest from this
    // function.
    nameCommands();
    keepNoteWhole(lblMemberMessage);

    rqfrm = new RQForm(this);
    // followWindowSize registers the controls with this object right after buildControls returns,
    // so it has to be created here.
    rqResize = new RQResize(this);
}

// A label's number is its place in the order of the << calls, not its place on the panel: Mark is
// number 1 on row 2, Assembly Qty number 2 on row 1. A label added in the middle would shift the
// later numbers, which InHouse_Layout, showCompoundLayout and showEnabled use.
void frmSVEntry::buildDetails(QWidget* p) {
    const auto r = [](int row) { return kRowTop[row]; };
    // Column 1: assembly, mark, quantities, revision.
    lblArray << label(p, QStringLiteral("Assembly Mark:"), 60, r(0), 1150);
    cboAssembly = combo(p, "cboAssembly", RQComboBox::DropdownCombo, 1230, r(0), 1450);
    lblArray << label(p, QStringLiteral("&Mark:"), 60, r(2), 1150);
    lblArray << label(p, QStringLiteral("Assembly Qty:"), 60, r(1), 1150);
    txtAssemblyQty = box(p, "txtAssemblyQty", 1230, r(1), 700);
    lblArray << label(p, QStringLiteral("Bar Mark Qty:"), 60, r(3), 1150);
    lblRevision = label(p, QStringLiteral("Revision:"), 60, r(4), 1150);
    // The label is held twice, by name and as number 4. It has to be appended even though the name
    // exists, or all labels after it would move down by one.
    lblArray << lblRevision;

    // Sized first, because the fields below are stored by number and not in the order they are
    // made.
    cboArray.resize(8);
    txtArray.resize(8);
    cboArray[1] = combo(p, "cboArray_1", RQComboBox::DropdownCombo, 1230, r(2), 1100);
    // The buddy makes the shortcut in the caption put the cursor in the mark list.
    lblArray[1]->setBuddy(cboArray[1]);
    txtArray[6] = box(p, "txtArray_6", 1230, r(3), 700);
    txtArray[7] = box(p, "txtArray_7", 1230, r(4), 400);
    // The revised date to the second reaches to the next column.
    txtArray[1] = box(p, "txtArray_1", 1660, r(4), 1520);
    txtArray[1]->setEnabled(false);
    // The box runs from 1660 to 3180, just short of the second column at 3240, so a longer text
    // cannot be answered by widening it.
    keepTextWhole(txtArray[1]);

    // Column 2: compound, section, span type and overhang.
    chkArray.resize(4);
    chkArray[3] = new RQ2CheckBox(QStringLiteral("Compound"), p);
    chkArray[3]->setObjectName(QStringLiteral("chkArray_3"));
    rqunits::place(chkArray[3], kColumn2Field, r(0), kColumn2Width, kFieldHeight);
    // This gives 4380 - 3240 - 10 = 1130, so a caption ends 10 before its field.
    constexpr int labelWidth = kColumn2Field - kColumn2Label - 10;
    lblSecRange = label(p, QStringLiteral("Section Range:"), kColumn2Label, r(1), labelWidth);
    lblArray << lblSecRange;
    cboArray[0] = combo(p, "cboArray_0", RQComboBox::DropdownList, kColumn2Field, r(1), kColumn2Width);
    lblSecRef = label(p, QStringLiteral("Section:"), kColumn2Label, r(2), labelWidth);
    lblArray << lblSecRef;
    cboArray[4] = combo(p, "cboArray_4", RQComboBox::DropdownList, kColumn2Field, r(2), kColumn2Width);
    lblArray << label(p, QStringLiteral("Span Type:"), kColumn2Label, r(3), labelWidth);
    cboArray[2] = combo(p, "cboArray_2", RQComboBox::DropdownList, kColumn2Field, r(3), kColumn2Width);
    lblArray << label(p, QStringLiteral("Overhang:"), kColumn2Label, r(4), labelWidth);
    cboArray[3] = combo(p, "cboArray_3", RQComboBox::DropdownList, kColumn2Field, r(4), kColumn2Width);

    // Column 3: the lengths.
    static const char* const lengths[] = {"Left overhang:", "1-2:", "2-3:", "3-4:", "Right overhang:"};
    // Number 1 is taken by the revised date, so the five lengths use 0, 2, 3, 4 and 5. Row 1, for
    // example, has the caption 1-2 and the field txtArray[2], while its label is number 10.
    static const int boxes[] = {0, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) {
        lblArray << label(p, QLatin1String(lengths[i]), 5720, r(i), 1250);
        // The bytes behind constData belong to a temporary that lives until the end of this
        // statement, so the name may only be read during the call.
        txtArray[boxes[i]] =
            box(p, QStringLiteral("txtArray_%1").arg(boxes[i]).toLatin1().constData(), 7000, r(i), 800);
    }

    // Columns 4 and 5: the connection and restraint options under their
    // caption, the hole ticks down the left, the sleeve holes beside the last.
    lblConnections = label(p, QStringLiteral("Connection/restraint types:"), kConnectionsLeft, r(0) + 30,
                           kConnectionsWidth);
    lblConnections->setObjectName(QStringLiteral("lblConnections"));
    static const char* const ticks[] = {"Cleat holes", "Stay holes", "Fire slots"};
    for (int i = 0; i < 3; ++i) {
        chkArray[i] = new RQ2CheckBox(QLatin1String(ticks[i]), p);
        chkArray[i]->setObjectName(QStringLiteral("chkArray_%1").arg(i));
        // Row 0 belongs to the caption, so the ticks take rows 1 to 3.
        rqunits::place(chkArray[i], 7950, r(i + 1), 1400, kFieldHeight);
    }
    // The lists start close to their captions, so that the restraint lists'
    // longest entries show whole within the window at its smallest.
    lblArray << label(p, QStringLiteral("Sleeve holes:"), 9450, r(3) + 30, 980);
    cboArray[6] = combo(p, "cboArray_6", RQComboBox::DropdownList, 10450, r(3), 1100);
    lblArray << label(p, QStringLiteral("Restraint:"), 7950, r(4), 980);
    cboArray[7] = combo(p, "cboArray_7", RQComboBox::DropdownList, 8950, r(4), 1510);
    // The kind of restraint and its position share one row: the first list runs from 8950 to
    // 10460, this one from 10500 to 11565. The form's design width is 11700, so neither can grow
    // much.
    cboArray[5] = combo(p, "cboArray_5", RQComboBox::DropdownList, 10500, r(4), 1065);

    // Column 5: the end and quantity dialogs, beside the hole ticks, so that
    // the window at its smallest still shows them whole.
    cmdArray.resize(8);
    cmdArray[3] = button(p, QStringLiteral("Crimpends..."), 9450, r(1) - 30, 1500);
    // The button gets a holder of its own, and Form_Load shows or hides the holder to make the
    // phase quantities available.
    picGadget0 = new QWidget(p);
    picGadget0->setObjectName(QStringLiteral("picGadget_0"));
    rqunits::place(picGadget0, 9450, r(2) + 30, 1500, 360);
    cmdArray[5] = button(picGadget0, QStringLiteral("Phase Qtys..."), 0, 0, 1500);
    // The order line's notes, placed and shown in in-house mode only.
    lblNotes = label(p, QStringLiteral("Notes:"), 0, 0, 550);
    lblNotes->setObjectName(QStringLiteral("lblNotes"));
    txtNotes_2 = box(p, "txtNotes_2", 0, 0, 2000);
    txtNotes_3 = box(p, "txtNotes_3", 0, 0, 2000);
    showNotes(false);
}

// Registered while the window has its design size, so that distances to its
// edges are the designed ones.
void frmSVEntry::followWindowSize() {
    // Widths follow the window.
    followCommonControls(rqResize, 11685, 7245, kStripHeight, rqunits::toTwips(2) + 30);
    // The frame is not among the common controls, so it is registered by itself. Keeping its
    // distance from the right edge holds it in the column beside the hole grid when the window
    // grows.
    rqResize->AddControl(HoleEntryFrame, RQResize::KeepRightDistance, this);
    followCommandStrip(rqResize);
}

// ---- the load

void frmSVEntry::Form_Load() {
    SVEntry& e = core();
    // Read once and used for the whole load; it decides which help texts are set and which tab
    // opens when none is stored.
    const bool inHouse = e.InHouse();

    // Help texts and input settings.
    setCommonLoadSettings(inHouse);
    helpFor(cboAssembly, "Enter or select an assembly mark or leave blank if not applicable");
    helpFor(txtAssemblyQty, "Enter the quantity for this assembly mark");
    // The in-house layout has no compound tick and no section range, so their help is set only for
    // the normal one.
    if (!inHouse) {
        helpFor(chkArray[3],
                "Click or press the space bar to select whether this section is a compound section");
        helpFor(cboArray[0], "Select which range of sections to choose from");
    }
    setBarHelp("Enter the datum dimension 1-2 in mm");
    cboAssembly->setInputMask(QStringLiteral(">"));
    cboAssembly->setMaxLength(15);
    const auto number = [](RQTextBox* t, const char* mask, const char* format, bool on) {
        t->setInputMask(QLatin1String(mask));
        t->setFormat(QLatin1String(format));
        t->setNumericFormat(on);
    };
    number(txtAssemblyQty, "####", "#", true);
    number(txtArray[6], "###0", "0", false);
    // The lengths again skip number 1, the revised date, which is not a number. Fields 6 and 7 are
    // not lengths either.
    for (int i : {0, 2, 3, 4, 5})
        number(txtArray[i], "#####", "#", true);

    // Held until Form_Load ends, so it also covers the tab click and the datum set further down,
    // which happen before the window is fully loaded.
    ScopedFlag quiet(e.SkipPreview);
    // The Compound check box is a push button that stays down.
    chkArray[3]->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: 0; height: 0; border: none; image: none; }"
                       " QCheckBox { border: 2px outset #c0c0c0; padding-left: 6px; }"
                       " QCheckBox:checked { border-style: inset; background: #e0e0e0; }"));

    cmdArray[3]->setToolTip(
        QStringLiteral("Select this button to enter crimpend or notch details for this section"));

    // Phase quantities have a meaning only in a project divided into phases; otherwise the holder
    // is hidden together with its button.
    picGadget0->setVisible(OpenProject::IsPhased());

    // Fixed lists.
    cboArray[2]->AddItems(
        {QStringLiteral("Single span"), QStringLiteral("Double span"), QStringLiteral("Triple span")});
    // One list of sides serves both the overhang and the sleeve holes, so a change to a word here
    // shows in both.
    const QStringList sides{QStringLiteral("None"), QStringLiteral("Left"), QStringLiteral("Right"),
                            QStringLiteral("Both")};
    cboArray[3]->AddItems(sides);
    cboArray[6]->AddItems(sides);
    cboArray[5]->AddItems({QStringLiteral("Mid span"), QStringLiteral("1/3 pts"), QStringLiteral("1/4 pts")});

    // The first tab: the stored one, else by the mode.
    qint32 t = SelvacOptions::ChosenTab(Detailing());
    // Only 1 and 2 are accepted as a stored tab. A stored 0, or anything else, falls back to 2
    // in-house and to 1 otherwise.
    if (t != 1 && t != 2) t = inHouse ? 2 : 1;
    // Put back to 0, which is no tab, before the click on t, so that the click does not find its
    // own tab already stored.
    SelvacOptions::setChosenTab(Detailing(), 0);
    e.tabArray_Click(t);
    e.setDisplayDatum(0);

    {
        // Setting a button here only shows what the core already holds. Unblocked, the Click
        // signal would call the core's handler as if the user had chosen. Both are blocked, as
        // choosing one may also change the other, and the braces end the block before the user can
        // act.
        const QSignalBlocker a(AbsoluteDimensionOptionButton);
        const QSignalBlocker c(ChainedDimensionOptionButton);
        if (e.AbsoluteDimensionEntry())
            AbsoluteDimensionOptionButton->setValue(true);
        else
            ChainedDimensionOptionButton->setValue(true);
    }
}

// One order serves all layouts. The notes, the revision and the compound tick are listed together
// although they are not shown together, because Tab passes over hidden controls. Column 1 is
// followed down its rows, so the assembly quantity comes before the mark.
void frmSVEntry::setFieldTabOrder() {
    const QList<QWidget*> order{cboAssembly,
                                txtAssemblyQty,
                                cboArray[1],
                                txtArray[6],
                                txtNotes_2,
                                txtNotes_3,
                                txtArray[7],
                                chkArray[3],
                                cboArray[0],
                                cboArray[4],
                                cboArray[2],
                                cboArray[3],
                                txtArray[0],
                                txtArray[2],
                                txtArray[3],
                                txtArray[4],
                                txtArray[5],
                                chkArray[0],
                                chkArray[1],
                                chkArray[2],
                                cboArray[6],
                                cboArray[7],
                                cboArray[5],
                                cmdArray[3],
                                cmdArray[5],
                                grdArray[0],
                                grdArray[1],
                                cmdArray[6],
                                cmdArray[7],
                                AbsoluteDimensionOptionButton,
                                ChainedDimensionOptionButton,
                                cmdArray[0],
                                cmdArray[1],
                                cmdArray[2],
                                cmdArray[4]};
    chainTabOrder(order);
}

// ---- the core's changes shown

void frmSVEntry::connectCore() {
    // A mark loaded brings its holes into the hole grid before it is shown.
    connect(&core(), &SVEntry::bufferLoaded, &grids(), &SVEntryGrids::HoleGroupsGrid_Fill);
    // Whether a hole can be deleted depends on the grid's current row and not on the core, so the
    // grid has to report the change itself.
    connect(&grids(), &SVEntryGrids::deleteHoleChanged, this, &frmSVEntry::showEnabled);
    // Called last because Qt runs slots in the order they were connected: whatever the base ties
    // to a loaded mark then finds the hole grid already filled.
    BarEntryForm::connectCore();
}

void frmSVEntry::showField(SVEntry::Field field) {
    // The shared fields are handled by the base, which reports true for them; only this window's
    // own fields get as far as the switch.
    if (showCommonField(field) || showBarField(field)) return;
    const SVEntry& e = core();
    switch (field) {
    case SVEntry::fAssembly:
        mirrorComboText(cboAssembly, e.Buffer_Assembly());
        break;
    case SVEntry::fAssemblyQty:
        mirrorNumber(txtAssemblyQty, e.Buffer_AssemblyQty());
        break;
    case SVEntry::fCompound:
        mirrorTick(chkArray[3], e.Buffer_Compound());
        // The compound value changes the form as well as the tick, so both are brought up to date
        // together and cannot disagree.
        showCompoundLayout(e.Buffer_Compound());
        break;
    case SVEntry::fSecRange:
        mirrorComboText(cboArray[0], e.Buffer_SecRange());
        break;
    case SVEntry::fRestraints:
        // The buffer holds a code and the list shows words. The Click handler of the same list
        // turns the words back with RestraintCode, so the two functions must match.
        mirrorComboText(cboArray[7], SVEntry::RestraintText(e.Buffer_Restraints()));
        break;
    default:
        break;
    }
}

void frmSVEntry::showAll() {
    // The lists come before the fields, so that a value is shown in a list that already holds its
    // entries.
    for (SVEntry::List l : {SVEntry::lstAssembly, SVEntry::lstMark, SVEntry::lstSecRange, SVEntry::lstSecRef,
                            SVEntry::lstRestraints})
        showList(l);
    // Runs from fMark up to but not including fEnds, which only marks the end. A new field takes
    // part only if its enumerator lies between the two.
    for (int f = SVEntry::fMark; f < SVEntry::fEnds; ++f)
        showField(SVEntry::Field(f));
    showEnabled();
}

void frmSVEntry::showList(SVEntry::List list) {
    RQComboBox* c = nullptr;
    // fEnds stands for no field here. It is never passed on, because a list without a combo box
    // returns before the field is used.
    SVEntry::Field field = SVEntry::fEnds;
    switch (list) {
    case SVEntry::lstAssembly:
        c = cboAssembly, field = SVEntry::fAssembly;
        break;
    case SVEntry::lstMark:
        c = cboArray[1], field = SVEntry::fMark;
        break;
    case SVEntry::lstSecRange:
        c = cboArray[0], field = SVEntry::fSecRange;
        break;
    case SVEntry::lstSecRef:
        c = cboArray[4], field = SVEntry::fSecRef;
        break;
    case SVEntry::lstRestraints:
        c = cboArray[7], field = SVEntry::fRestraints;
        break;
    }
    // A list this window has no combo box for is ignored.
    if (!c) return;
    mirrorList(c, core().ListItems(list));
    // New entries can disturb the text a combo box shows, so the core's value is shown again after
    // the list was replaced.
    showField(field);
}

void frmSVEntry::showEnabled() {
    const SVEntry& e = core();
    // Called first, so where a control is set both there and below, the setting made here is the
    // one that stays.
    showCommonEnabled();
    // Ties a widget to the core's answer for one part. The delete button for holes is the
    // exception: it asks the grids, and stays disabled as long as there are none.
    const auto on = [&](QWidget* w, SVEntry::Part part) { w->setEnabled(e.Enabled(part)); };
    // Only a hole the user placed, on the hole grid's current row.
    cmdArray[7]->setEnabled(m_grids && grids().DeleteHoleEnabled());
    on(cboAssembly, SVEntry::enAssembly);
    // Labels 0 and 2 are the captions of the two assembly fields and grey out with them.
    on(lblArray[0], SVEntry::enAssembly);
    on(txtAssemblyQty, SVEntry::enAssemblyQty);
    on(lblArray[2], SVEntry::enAssemblyQty);
    on(chkArray[3], SVEntry::enCompound);
    on(chkArray[0], SVEntry::enCleatHoles);
    on(chkArray[1], SVEntry::enStayHoles);
    on(chkArray[2], SVEntry::enFireSlots);
    on(cboArray[6], SVEntry::enSleeveHoles);
    on(cboArray[7], SVEntry::enRestraints);
    on(cboArray[5], SVEntry::enRestraintPos);
    on(txtArray[0], SVEntry::enDatum_LOH);
    on(txtArray[3], SVEntry::enDatum_2t3);
    on(txtArray[4], SVEntry::enDatum_3t4);
    on(txtArray[5], SVEntry::enDatum_ROH);
    on(cmdArray[3], SVEntry::enCrimpends);
    on(cmdArray[2], SVEntry::enDelete);
    on(cmdArray[6], SVEntry::enAddHole);
}

void frmSVEntry::focusControl(SVEntry::Control control) {
    switch (control) {
    case SVEntry::cboAssembly:
        focusOn(cboAssembly);
        break;
    case SVEntry::txtAssemblyQty:
        focusOn(txtAssemblyQty);
        break;
    case SVEntry::cmdArray_3:
        focusOn(cmdArray[3]);
        break;
    case SVEntry::txtNotes_2:
        focusOn(txtNotes_2);
        break;
    default:
        // Only controls peculiar to this window are named above; the base finds the widget for the
        // others.
        focusOn(barControl(control));
        break;
    }
}

// ---- what the user does, forwarded

void frmSVEntry::connectControls() {
    BarEntryForm::connectControls();
    SVEntry& e = core();
    connect(cboAssembly, &RQComboBox::Change, this, [this] {
        // Takes the bar mark as it stands before the assembly changes and lives until the handler
        // ends, so the write below happens inside it. Moving the write out or dropping the named
        // variable would end it too early.
        const SVEntry::NamingFieldWrite naming(core(), core().Buffer_Mark());
        core().setBuffer_Assembly(cboAssembly->Text());
    });
    connect(cboAssembly, &RQComboBox::Click, this, [this] {
        core().cboAssembly_Click(cboAssembly->Text());
        // The core has the last word on the choice, so the field is shown again from the buffer,
        // even where that differs from the text clicked.
        showField(SVEntry::fAssembly);
    });
    connect(cboArray[1], &RQComboBox::GotFocus, this, [this] { core().cboArray_GotFocus(1); });
    connect(cboAssembly, &RQComboBox::GotFocus, this, [this] { core().cboAssembly_GotFocus(); });
    connect(txtAssemblyQty, &RQTextBox::Change, this, [this] {
        // The value goes in before the change is announced, because the announcement carries no
        // value and the core can only look in its buffer.
        core().setBuffer_AssemblyQty(qint16(txtAssemblyQty->NumericValue()));
        core().txtAssemblyQty_Change();
    });
    connect(txtArray[6], &RQTextBox::GotFocus, this,
            [this] { core().txtArray_GotFocus(6, QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    for (int i : {0, 2, 3, 4, 5})
        connect(txtArray[i], &RQTextBox::LostFocus, this,
                [this, i] { core().txtArray_LostFocus(qint16(i)); });
    // Lists: the value, then the click.
    connect(cboArray[0], &RQComboBox::Click, this, [this] {
        // cboArray_Click receives only the list's number, so the new range must already be in the
        // buffer when it runs; the other way round it would work with the previous one.
        core().setBuffer_SecRange(cboArray[0]->Text());
        core().cboArray_Click(0);
    });
    connect(cboArray[7], &RQComboBox::Click, this, [this] {
        // The list holds words and the buffer a code, so the text is translated on the way in, the
        // reverse of what showField does.
        core().setBuffer_Restraints(SVEntry::RestraintCode(cboArray[7]->Text()));
        core().cboArray_Click(7);
    });
    connect(chkArray[3], &RQ2CheckBox::Click, this, [this] {
        // The same order as for the lists: the tick's new state is stored first, then the click is
        // reported by number.
        core().setBuffer_Compound(chkArray[3]->isChecked());
        core().chkArray_Click(3);
    });
    connect(AbsoluteDimensionOptionButton, &RQ2OptionButton::Click, &e,
            &SVEntry::AbsoluteDimensionOptionButton_Click);
    connect(ChainedDimensionOptionButton, &RQ2OptionButton::Click, &e,
            &SVEntry::ChainedDimensionOptionButton_Click);
}

// To be called before the buffer is used as the complete entry: text still being edited in a grid
// row would otherwise be missing from it.
void frmSVEntry::SaveFields() {
    // Fields go into the buffer as they are typed; a grid row waits for its commit.
    commitGridEdits();
}

// ---- what the core asks of the window

bool frmSVEntry::ShowCEEntry() {
    // The dialog works on its own values and writes to this window's core only after OK, so
    // nothing has to be copied or undone here. False means the core is unchanged.
    return frmCEEntry::AskAndApply(core(), this);
}
