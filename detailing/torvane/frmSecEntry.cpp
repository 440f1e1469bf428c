/*
 * Builds the entry window from fixed twip positions and then passes data both ways between its
 * controls and the core. The constructor lays out the controls while the window has its design
 * size, registers them for resizing, makes the grids and connects the signals. Form_Load sets the
 * input rules and fills the lists. After that the user's changes are written to the core's buffer
 * before the matching core handler runs, and the show methods copy buffers, lists and enabled
 * states back to the controls. Control arrays are filled by index, so an index says nothing about
 * where a control stands.
 */
#include "detailing/torvane/frmSecEntry.h"

#include "detailing/project/OpenProject.h"
#include "detailing/torvane/TorvaneDrawing.h"
#include "detailing/torvane/TorvaneProject.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQArrowButton.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQResize.h"
#include "platform/controls/RQUnits.h"
#include "platform/drawing/SectionDrawing.h"

#include <algorithm>
#include <array>
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTabBar>

using namespace entryform;

namespace {
// A QPointer turns null by itself when the window is destroyed, so no dangling pointer remains
// after a close.
QPointer<frmSecEntry> g_window;

// Design size of the window and the places the set-up gives (twips).
constexpr int kWidth = 9670;
// The design height is the least the window is given, so that distances to
// its foot are measured as designed.
constexpr int kHeight = 6615;
// Passed as the form's starting height, 360 twips below the design height. All the layout sums in
// buildControls use kHeight instead.
constexpr int kDefaultHeight = 6255;
constexpr int kPanelLeft = 60;
constexpr int kPanelTop = 370;
constexpr int kPreviewTop = 1596;
// The one size here in pixels; buildControls converts it to twips before adding it to the others.
constexpr int kPreviewPixels = 192;
constexpr int kStripHeight = 480;
// Rows are 310 twips apart, which leaves 25 between fields 285 high. The last row ends at 1270 +
// 285 = 1555, just above the preview at 1596, so a further row would need the preview moved down.
constexpr int kRowTop[] = {30, 340, 650, 960, 1270};
constexpr int kFieldHeight = 285;
} // namespace

// ---- opening

frmSecEntry* frmSecEntry::instance() {
    return g_window.data();
}

frmSecEntry* frmSecEntry::Entry() {
    return openOrBringForward(g_window);
}

// Acts in in-house mode only. load() has to come before the set-up fills the mark list, or the
// list would be built without the order line's marks.
void frmSecEntry::beforeFirstShow() {
    if (!inHouse()) return;
    // The set-up lists and buffers the marks just read.
    load();
    Caption_Update();
    showInHouseLayout();
}

// Sets the focus according to the tab the load chose: the mark combo on the Details tab, the first
// row of the grid on the Selected tab. Any other tab leaves the focus alone.
void frmSecEntry::afterFirstShow() {
    if (core().ChosenTab() == SecEntry::tabDetails)
        cboArray[1]->setFocus(Qt::OtherFocusReason);
    else if (core().ChosenTab() == SecEntry::tabSelected)
        Q_EMIT core().selGridGotoIndex(1);
}

frmSecEntry::frmSecEntry(QWidget* parent)
    : BarEntryForm({.name = QStringLiteral("frmSecEntry"),
                    .caption = QStringLiteral("Torvane Entry"),
                    .widthTwips = kWidth,
                    .heightTwips = kHeight,
                    .family = TorvaneProject::FamilyIndex,
                    .formWidth = kWidth,
                    .formHeight = kDefaultHeight},
                   parent),
      EntryCopyOwner(core()) {
    // Set before the controls are built, so instance() already finds this window during the rest
    // of the construction. The order below matters too: followWindowSize needs RQResize1 and the
    // designed positions, both of which come from buildControls.
    g_window = this;
    buildControls();
    followWindowSize();
    makeGrids({QStringLiteral("txtGrid_SelSections"), QStringLiteral("cboGrid_SelSections"),
               QStringLiteral("txtGrid_HoleGroups"), QStringLiteral("cboGrid_HoleGroups")});
    connectCore();
    connectControls();
}

// ---- the controls

void frmSecEntry::buildControls() {
    // Measured from the top of the panels, not of the window, so it also serves as the panels'
    // height. Positions on the window itself add kPanelTop to it.
    const int previewBottom = kPreviewTop + rqunits::toTwips(kPreviewPixels);
    makeTabStrip(kWidth, kPanelTop);
    makePanels();
    // The Details panel with the preview at its foot.
    picArray[4]->setParent(picArray[0]);
    // The width leaves kPanelLeft free on both sides: 9670 - 2 * 60 = 9550 twips.
    rqunits::place(picArray[0], kPanelLeft, kPanelTop, kWidth - 2 * kPanelLeft, previewBottom);
    rqunits::place(picArray[4], 0, kPreviewTop, kWidth - 2 * kPanelLeft, previewBottom - kPreviewTop);
    makePictureWhite();
    buildDetails(picArray[0]);

    // The Selected panel: its caption and the frame round the grid.
    rqunits::place(picArray[1], kPanelLeft, kPanelTop, kWidth - 2 * kPanelLeft, previewBottom);
    picArray[5]->setParent(picArray[1]);
    rqunits::place(picArray[5], 0, 0, 3000, 135);
    RQ2Label* selCaption = makeCaption(picArray[5], QStringLiteral("&Selected Sections (F5):"), 3000, 135);
    // Frame and grid numbers are crossed: fraArray[1] holds grdArray[0], the selected sections,
    // while fraArray[0] holds grdArray[1], the hole groups.
    fraArray << new QFrame(this) << new QFrame(picArray[1]);
    nameGridFrame(fraArray[1], 1);
    rqunits::place(fraArray[1], 0, 135, kWidth - 2 * kPanelLeft, previewBottom - 135);
    captionOnFrame(picArray[5]);
    // The null keeps a place for the hole grid, which is made further down once its frame has been
    // placed.
    grdArray << new MSGrid(fraArray[1]) << nullptr;
    grdArray[0]->setObjectName(QStringLiteral("grdArray_0"));
    // The grid is set in by two pixels at the sides and foot, so it does not cover the frame's
    // border.
    rqunits::place(grdArray[0], rqunits::toTwips(2), 120, kWidth - 2 * kPanelLeft - rqunits::toTwips(4),
                   previewBottom - 135 - 120 - rqunits::toTwips(2));
    // With the grid as its buddy, the caption's marked letter moves the focus to the grid.
    selCaption->setBuddy(grdArray[0]);
    // Both panels occupy the same rectangle, so one of them must be hidden; the window starts with
    // Details showing.
    picArray[1]->hide();

    // The datum tabs under the preview, on the window itself.
    datumTabs = new DatumTabStrip(this, kPanelTop + previewBottom - rqunits::toTwips(2), 1095, 300);

    // Below the tab strip: the hole grid with its caption and buttons.
    const int stripBottom = kPanelTop + previewBottom + rqunits::toTwips(5);
    rqunits::place(tabArray0, 0, 0, kWidth, stripBottom);
    // The strip covers the whole area down to stripBottom. Without lowering it, it could lie over
    // sibling controls placed in the same area.
    tabArray0->lower();
    picArray[3]->setParent(this);
    rqunits::place(picArray[3], kPanelLeft, stripBottom + 50, 3000, 195);
    RQ2Label* holeCaption = makeCaption(picArray[3], QStringLiteral("Hole &Groups (F6):"), 3000, 195);
    nameGridFrame(fraArray[0], 0);
    // What remains between the frame's top at stripBottom + 185 and the command strip, so the
    // frame ends exactly at kHeight - kStripHeight = 6135.
    const int holeHeight = kHeight - kStripHeight - stripBottom - 185;
    rqunits::place(fraArray[0], 0, stripBottom + 185, kWidth - 1570, holeHeight);
    grdArray[1] = new MSGrid(fraArray[0]);
    grdArray[1]->setObjectName(QStringLiteral("grdArray_1"));
    rqunits::place(grdArray[1], rqunits::toTwips(2), 120, kWidth - 1570 - rqunits::toTwips(4),
                   holeHeight - 120 - rqunits::toTwips(2));
    holeCaption->setBuddy(grdArray[1]);
    captionOnFrame(picArray[3]);

    // buildDetails has already sized the array and stored the phase button at 5; resizing to the
    // same length keeps it. Index 3 gets no button here, and setFieldTabOrder leaves it out as
    // well.
    cmdArray.resize(8);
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
    cmdArray[1]->setEnabled(false);
    makeMemberMessage(QStringLiteral("Members are shortened each end by standard 5mm for clearance.  "
                                     "When firewall option is used members are shortened by 20mm "
                                     "each end for clearance / expansion"),
                      picArray[2], Qt::red);
    // makeMemberMessage has to run first, since it supplies the label placed here. The note takes
    // the strip's width to the right of the Copy button, which ends at 3540 + 1100 = 4640.
    rqunits::place(lblMemberMessage, 4760, 15, kWidth - 4760 - 60, kStripHeight - 30);
    nameCommands();
    keepNoteWhole(lblMemberMessage);

    rqfrm = new RQForm(this);
    RQResize1 = new RQResize(this);
}

// Fills the Details panel row by row, with r(n) giving the top of row n from 0. The arrays are
// sized first because their slots are filled out of order, and buildControls later adds the
// remaining buttons to cmdArray.
void frmSecEntry::buildDetails(QWidget* p) {
    const auto r = [](int row) { return kRowTop[row]; };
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
    // The phase button sits in a holder of its own size, so Form_Load can show or hide it through
    // picGadget0 alone.
    picGadget0 = new QWidget(p);
    picGadget0->setObjectName(QStringLiteral("picGadget_0"));
    rqunits::place(picGadget0, 2610, r(0), 285, kFieldHeight);
    cmdArray.resize(8);
    cmdArray[5] = new RQArrowButton(picGadget0);
    cmdArray[5]->setAutoDefault(false);
    rqunits::place(cmdArray[5], 0, 0, 285, kFieldHeight);
    lblArray[15] = label(p, QStringLiteral("Revision:"), 2985, r(0), 720);
    txtArray[7] = box(p, "txtArray_7", 3705, r(0), 450);
    txtArray[1] = box(p, "txtArray_1", 4185, r(0), 1700);
    // Disabled from the start, so the user cannot type in the revised field.
    txtArray[1]->setEnabled(false);
    lblSection = label(p, QStringLiteral("Section:"), 6000, r(0), 620);
    cboSecRange = combo(p, "cboSecRange", RQComboBox::DropdownList, 6620, r(0), 1300);
    cboArray[4] = combo(p, "cboArray_4", RQComboBox::DropdownList, 7950, r(0), 1500);
    // In-house mode puts the notes where the revision and section stand.
    lblNotes = label(p, QStringLiteral("Notes:"), 2925, 60, 500);
    txtNotes_2 = box(p, "txtNotes_2", 3450, 45, 2970);
    txtNotes_3 = box(p, "txtNotes_3", 6435, 45, 2970);
    // The notes overlap the revision and section controls on the top row, so the two sets must not
    // be visible together.
    showNotes(false);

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
    // Each row gives the label's index, the box's index, the left edge and the label's width. For
    // "1-2:" the label starts at 3720, its box at 3720 + 330 = 4050, and the box ends at 4650,
    // clear of the next label at 4710.
    static const Length lengths[] = {{8, 0, 1980, 1080, "Left overhang:"},
                                     {7, 2, 3720, 330, "1-2:"},
                                     {10, 3, 4710, 330, "2-3:"},
                                     {11, 4, 5700, 330, "3-4:"},
                                     {12, 5, 6690, 1200, "Right overhang:"}};
    for (const Length& l : lengths) {
        lblArray[l.label] = label(p, QLatin1String(l.caption), l.left, r(2), l.labelWidth);
        // The temporary byte array behind constData() lives until the end of this statement, so
        // the name pointer is valid only during the call.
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
    cboArray[5] = combo(p, "cboArray_5", RQComboBox::DropdownList, 6960, r(4), 1100);
}

// Registered while the window has its design size, so that distances to its
// edges are the designed ones.
void frmSecEntry::followWindowSize() {
    // Relies on RQResize1 existing and on all the common controls standing at their designed
    // places; a control moved before this call would be followed from the wrong distance.
    followCommonControls(RQResize1, 9660, 6615, kStripHeight, rqunits::toTwips(2));
    // The command strip stays at the foot of the window.
    followCommandStrip(RQResize1);
}

// ---- the load

void frmSecEntry::Form_Load() {
    // Runs the set-up in order: input rules, fixed lists, ranges and marks, then the first tab.
    // The tab comes last because choosing it can show a bar, which needs filled lists to select
    // from.
    SecEntry& e = core();
    const bool inHouse = e.InHouse();

    // Help texts and input settings.
    setCommonLoadSettings(inHouse);
    if (!inHouse) helpFor(cboSecRange, "Select which range of sections to choose from");
    setBarHelp("Enter the datum dimension 1-2 in mm");

    txtArray[6]->setInputMask(QStringLiteral("###0"));
    txtArray[6]->setFormat(QStringLiteral("0"));
    // A quantity of zero stays visible as 0, whereas the five lengths below show a zero as an
    // empty box.
    txtArray[6]->setFormatZeroAsBlank(false);
    if (inHouse)
        for (RQTextBox* notes : {txtNotes_2, txtNotes_3})
            notes->setInputMask(QString());
    // The five lengths: left overhang, the three spans and right overhang. Index 1 is left out
    // because it is the revised field, not a number.
    for (int i : {0, 2, 3, 4, 5}) {
        txtArray[i]->setNumericFormat(true);
        txtArray[i]->setFormat(QStringLiteral("#"));
        txtArray[i]->setFormatZeroAsBlank(true);
        txtArray[i]->setInputMask(QStringLiteral("#####"));
    }

    // Nothing from here to the first tab draws the bar.
    ScopedFlag quiet(e.Skip_Preview);

    picGadget0->setVisible(OpenProject::IsPhased());

    // Fixed lists, then the marks.
    cboArray[2]->AddItems(SecEntry::SpanTypeTexts());
    cboArray[3]->AddItems(SecEntry::OverhangTexts());
    // Sleeve holes offer the same choices as the overhang, so a change to OverhangTexts alters
    // both lists.
    cboArray[6]->AddItems(SecEntry::OverhangTexts());
    cboArray[7]->AddItems(SecEntry::RestraintTexts());
    cboArray[5]->AddItems(SecEntry::RestraintPosTexts());
    e.RangeList_Fill();
    e.MarkList_Fill();

    // The preview flag is still held during this call, as it is released only when the function
    // returns.
    e.SelectFirstTab();
}

void frmSecEntry::showInHouseLayout() {
    // The controls named here are those sharing the top row with the notes. A new control placed
    // in that stretch belongs in this list too.
    showOrderLayout({lblArray[15], txtArray[7], txtArray[1], lblSection, cboSecRange, cboArray[4]});
}

void frmSecEntry::setFieldTabOrder() {
    // Follows the rows of the Details panel, then the two grids, the hole buttons and the command
    // buttons. The notes and the section controls are both listed, so one order serves both
    // layouts.
    const QList<QWidget*> order{cboArray[1], txtArray[6], cmdArray[5], txtArray[7], cboSecRange, cboArray[4],
                                txtNotes_2,  txtNotes_3,  cboArray[2], cboArray[3], txtArray[0], txtArray[2],
                                txtArray[3], txtArray[4], txtArray[5], chkArray[0], chkArray[1], chkArray[2],
                                cboArray[6], cboArray[7], cboArray[5], grdArray[0], grdArray[1], cmdArray[6],
                                cmdArray[7], cmdArray[0], cmdArray[1], cmdArray[2], cmdArray[4]};
    chainTabOrder(order);
}

// ---- the core's changes shown

void frmSecEntry::showField(SecEntry::Field field) {
    // The shared handlers come first and return true when they have dealt with the field. Only the
    // section range and the restraint are left for this window; other fields are ignored.
    if (showCommonField(field) || showBarField(field)) return;
    const SecEntry& e = core();
    switch (field) {
    case SecEntry::fSecRange:
        mirrorComboText(cboSecRange, e.Buffer_SecRange());
        break;
    case SecEntry::fRestraints:
        mirrorIndex(cboArray[7], e.Buffer_Restraints());
        break;
    default:
        break;
    }
}

// Lists go first because the fields select entries in them, and the enabled states go last. The
// field loop counts through the enum, so fMark to fNotes_3 must stay consecutive and a new field
// must lie between them.
void frmSecEntry::showAll() {
    for (SecEntry::List l : {SecEntry::lstMark, SecEntry::lstSecRange, SecEntry::lstSecRef})
        showList(l);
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
    // Refilling a combo can disturb its selection, so the buffered value is shown again after each
    // list change.
    showField(field);
}

// Applies the core's flags after the shared ones. A box and its caption are switched by the same
// flag, so they grey out together.
void frmSecEntry::showEnabled() {
    const SecEntry& e = core();
    showCommonEnabled();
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
}

void frmSecEntry::focusControl(SecEntry::Control control) {
    focusOn(barControl(control));
}

// ---- what the user does, forwarded

void frmSecEntry::connectControls() {
    // The shared connections are made first; those below add only what this window handles
    // differently.
    BarEntryForm::connectControls();
    connect(txtArray[6], &RQTextBox::GotFocus, this,
            [this] { core().txtArray_GotFocus(6, QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    // The revision takes capitals only; a small letter is typed as its capital.
    connect(txtArray[7], &RQTextBox::KeyPress, this, [this](int& ascii) {
        // The letters lie 32 apart, so 'b' (98) becomes 'B' (66). The core then receives the code
        // by reference, and whatever it leaves there is written back as the key.
        if (ascii >= 'a' && ascii <= 'z') ascii -= 'a' - 'A';
        qint16 code = qint16(ascii);
        core().txtArray_KeyPress(7, code);
        ascii = code;
    });
    connect(cboSecRange, &RQComboBox::Click, this, [this] {
        // The buffer is written before the click handler runs, so the core's rules see the new
        // choice rather than the previous one.
        core().setBuffer_SecRange(cboSecRange->Text());
        core().cboSecRange_Click();
    });
    connect(cboArray[7], &RQComboBox::Click, this, [this] {
        core().setBuffer_Restraints(qint16(cboArray[7]->ListIndex()));
        core().cboArray_Click(7);
    });
}

void frmSecEntry::SaveFields() {
    // Fields go into the buffer as they are typed; a grid row waits for its commit.
    commitGridEdits();
}

// ---- the bar and its datum tabs

void frmSecEntry::fillDrawing(SectionDrawing& drawing) {
    // Fills the drawing from the buffered bar, then replaces the lengths only if they are all zero
    // or less. ShownDatum is set last, after Fill has written its values.
    const SecEntry& e = core();
    TorvaneDrawing::Fill(drawing, e.Buffer_TVSection());
    // A bar with no length yet is drawn as the Selvac window draws one: each
    // segment in use 1000 mm long.
    qint64 total = 0;
    // Negative lengths count as zero and the sum is 64-bit, so several large lengths cannot
    // overflow it. With segments 1 to 3 in use and no lengths, the drawing gets 1000, 1000, 1000,
    // 0, 0.
    for (const qint32 s : drawing.SegmentLength)
        total += std::max(0, s);
    if (total == 0)
        for (qint16 n = 1; n <= 5; ++n)
            drawing.SegmentLength[size_t(n - 1)] = e.DatumUsed(n) ? 1000 : 0;
    drawing.ShownDatum = e.DisplayDatum();
}

// Collects six flags, datums 0 to 5, whereas fillDrawing asks only for 1 to 5 because those stand
// for segments.
EntryDatumTabs::Look frmSecEntry::datumLook(qint16 shown) const {
    const SecEntry& e = core();
    std::array<bool, 6> used{};
    for (qint16 n = 0; n < 6; ++n)
        used[size_t(n)] = e.DatumUsed(n);
    return EntryDatumTabs::Borders(used, shown);
}

// ---- the copy dialog's answers
