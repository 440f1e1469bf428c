/*
 * Lays out the eaves beam entry window and carries values between its controls and the entry core.
 * The constructor builds the controls, registers them for resizing, makes the grids and then
 * connects the core and the controls, an order in which each step uses what the one before made.
 * An edit by the user is written to the core's buffer first and then announced to the core.
 * Changes made by the core come back through showField, showMarks and showEnabled, which write to
 * the controls.
 */
#include "detailing/eavesbeam/frmEBEntry.h"

#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/EavesBeamDrawing.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/CopyMarkOwner.h"
#include "detailing/project/OpenProject.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQArrowButton.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQResize.h"
#include "platform/controls/RQUnits.h"
#include "platform/drawing/SectionDrawing.h"
#include "platform/vb/VbNumbers.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

using namespace entryform;

namespace {
// A QPointer turns null by itself when the window is destroyed, so instance() gives null after a
// close without any reset here.
QPointer<frmEBEntry> g_window;

// Measures are in twips, except kPicturePixels, which buildControls converts before adding it to
// the others.
constexpr int kDesignWidth = 11295;
constexpr int kDesignHeight = 10620;
constexpr int kPanelTop = 375;
constexpr int kPictureTop = 990;
constexpr int kPicturePixels = 232;

// The angle the flange combo holds: its numeric value, typed or picked ("-3" and
// "-03" alike); text with no number, or one beyond 16 bits, is no angle (0).
qint16 typedFlangeAngle(const RQComboBox* combo) {
    return vb::toInt16(combo->NumericValue()).value_or(0);
}
} // namespace

// ---- opening

frmEBEntry* frmEBEntry::instance() {
    return g_window.data();
}

frmEBEntry* frmEBEntry::Entry() {
    return openOrBringForward(g_window);
}

// The in-house layout is applied before the focus is given, so the choice is made with the final
// set of fields on show. With the selected tab chosen, the focus goes to its grid; otherwise it
// goes to the mark combo, if that is visible.
void frmEBEntry::afterFirstShow() {
    EBEntry& e = core();
    if (e.InHouse()) InHouse_Layout();
    if (e.SelectedTabChosen()) {
        e.setSelSections_CurrentIndex(1);
        Q_EMIT e.selGridGotoIndex(1);
    } else if (cboArray[1]->isVisible()) {
        cboArray[1]->setFocus(Qt::OtherFocusReason);
    }
}

frmEBEntry::frmEBEntry(QWidget* parent)
    : EntryFormOf({.name = QStringLiteral("frmEBEntry"),
                   .caption = QStringLiteral("Eaves Beam Entry"),
                   .widthTwips = kDesignWidth,
                   .heightTwips = kDesignHeight,
                   .family = EavesBeamProject::FamilyIndex,
                   .formWidth = 9670,
                   .formHeight = 6255},
                  parent),
      EntryCopyOwner(core()) {
    // Set before anything else in the body, so instance() already finds the window while its
    // controls are being built and connected.
    g_window = this;
    buildControls();
    followWindowSize();
    makeGrids({QStringLiteral("txtGrid_SelSections"), QStringLiteral("cboGrid_SelSections"),
               QStringLiteral("txtGrid_HoleGroups"), QStringLiteral("cboGrid_HoleGroups")});
    connectCore();
    connectControls();
}

// ---- the controls

void frmEBEntry::buildControls() {
    // At 15 twips to the pixel the picture is 232 * 15 = 3480 high, the panel 990 + 3480 = 4470
    // and the strip 375 + 990 + 3480 + 75 = 4920. The hole grid below is placed from the strip
    // height, so a change to the picture moves everything under it.
    const int pictureHeight = rqunits::toTwips(kPicturePixels);
    const int panelHeight = kPictureTop + pictureHeight;
    const int stripHeight = kPanelTop + kPictureTop + pictureHeight + rqunits::toTwips(5);

    makeTabStrip(11055, kPanelTop);
    // The tabs keep their own widths, so the command buttons stand beside them.
    tabArray0->setExpanding(false);
    // The tab strip's frame reaches 5 pixels below the drawing.
    auto* stripFrame = new QFrame(this);
    stripFrame->setObjectName(QStringLiteral("tabFrame"));
    stripFrame->setFrameShape(QFrame::StyledPanel);
    rqunits::place(stripFrame, 0, kPanelTop - 30, 11055, stripHeight - kPanelTop + 30);
    stripFrame->lower();

    makePanels();
    // The arrays are sized first because controls are stored by fixed index, not in the order they
    // are made. An index with no control, such as command 3, stays null, so a loop over a whole
    // array must test each entry.
    cmdArray.resize(8);
    cboArray.resize(6);
    txtArray.resize(8);
    chkArray.resize(2);

    // The command buttons beside the tabs.
    rqunits::place(picArray[2], 2280, 0, 7305, 340);
    // A little wider than designed, for the captions at today's fonts.
    cmdArray[0] = button(picArray[2], QStringLiteral("&New (F7)"), 3210 - 2280, 15, 960);
    cmdArray[1] = button(picArray[2], QStringLiteral("Acc&ept (F8)"), 4200 - 2280, 15, 1050);
    cmdArray[2] = button(picArray[2], QStringLiteral("&Delete (F9)"), 5280 - 2280, 15, 1050);
    cmdArray[4] = button(picArray[2], QStringLiteral("&Copy"), 6420 - 2280, 15, 840);
    // As high as designed, inside their strip.
    for (int i : {0, 1, 2, 4})
        cmdArray[i]->resize(cmdArray[i]->width(), rqunits::toPixels(315));

    // Details panel.
    QWidget* p = picArray[0];
    rqunits::place(p, 60, kPanelTop, 10875, panelHeight);
    lblArray.resize(33);
    lblArray[1] = label(p, QStringLiteral("&Mark:"), 30, 90, 420);
    cboArray[1] = combo(p, "cboArray_1", RQComboBox::DropdownCombo, 480, 45, 1245);
    lblArray[1]->setBuddy(cboArray[1]);
    lblArray[14] = label(p, QStringLiteral("Qty:"), 1770, 90, 330);
    txtArray[6] = box(p, "txtArray_6", 2100, 45, 780);
    // The holder of the arrow button lies over the right end of the quantity box, at 2655 to 2855
    // where the box runs from 2100 to 2880. It is made after the box, so Qt stacks it on top; made
    // earlier, it would be covered.
    picGadget0 = new QWidget(p);
    picGadget0->setObjectName(QStringLiteral("picGadget_0"));
    rqunits::place(picGadget0, 2655, 75, 200, 255);
    cmdArray[5] = new RQArrowButton(picGadget0);
    cmdArray[5]->setAutoDefault(false);
    rqunits::place(cmdArray[5], 15, 15, 180, 240);
    lblArray[15] = label(p, QStringLiteral("Revision:"), 2925, 90, 700);
    txtArray[7] = box(p, "txtArray_7", 3630, 45, 435);
    txtArray[1] = box(p, "txtArray_1", 4095, 45, 1650);
    // The revised field only shows its value; the user types in the revision box beside it.
    txtArray[1]->setEnabled(false);
    lblArray[13] = label(p, QStringLiteral("Reference:"), 5805, 90, 820);
    cboArray[4] = combo(p, "cboArray_4", RQComboBox::DropdownCombo, 6630, 45, 1095);
    lblArray[7] = label(p, QStringLiteral("Flange angle:"), 7770, 90, 990);
    cboArray[0] = combo(p, "cboArray_0", RQComboBox::DropdownCombo, 8760, 45, 660);
    lblArray[8] = label(p, QStringLiteral("Span:"), 30, 585, 420);
    txtArray[0] = box(p, "txtArray_0", 480, 555, 600);

    fraArray.resize(5);
    fraArray[4] = new QFrame(p);
    fraArray[4]->setObjectName(QStringLiteral("fraArray_4"));
    fraArray[4]->setFrameShape(QFrame::StyledPanel);
    rqunits::place(fraArray[4], 1605, 405, 4290, 555);
    lblArray[0] = label(fraArray[4], QStringLiteral("Standard Hole Positions:"), 90, -30, 1900);
    chkArray[0] = new RQ2CheckBox(QStringLiteral("Cleat holes"), fraArray[4]);
    chkArray[0]->setObjectName(QStringLiteral("chkArray_0"));
    rqunits::place(chkArray[0], 90, 240, 1290, 255);
    chkArray[1] = new RQ2CheckBox(QStringLiteral("Strut holes"), fraArray[4]);
    chkArray[1]->setObjectName(QStringLiteral("chkArray_1"));
    rqunits::place(chkArray[1], 1400, 240, 1290, 255);
    lblArray[2] = label(fraArray[4], QStringLiteral("Position:"), 2560, 210, 630);
    // Wide enough for "Mid span".
    cboArray[5] = combo(fraArray[4], "cboArray_5", RQComboBox::DropdownList, 3190, 160, 1060);

    makeMemberMessage(QStringLiteral("Members are shortened each end by standard 5mm for clearance"), p,
                      QColor(192, 0, 0));
    lblMemberMessage->setAlignment(Qt::AlignCenter);
    rqunits::place(lblMemberMessage, 5900, 465, 3500, 435);
    keepNoteWhole(lblMemberMessage);

    // The notes share their stretch of the row with the revision, section and angle fields, so
    // they stay hidden until InHouse_Layout swaps the two sets.
    lblNotes = label(p, QStringLiteral("Notes:"), 2925, 90, 500);
    txtNotes_2 = box(p, "txtNotes_2", 3450, 45, 2970);
    txtNotes_3 = box(p, "txtNotes_3", 6435, 45, 2970);
    showNotes(false);

    // Qt moves a widget to the top left corner of its new parent, so the placing has to follow
    // setParent.
    picArray[4]->setParent(p);
    rqunits::place(picArray[4], 0, kPictureTop, 9420, pictureHeight);
    makePictureWhite();

    // Selected panel.
    rqunits::place(picArray[1], 60, 370, 9435, panelHeight);
    picArray[5]->setParent(picArray[1]);
    rqunits::place(picArray[5], 30, 0, 1945, 220);
    RQ2Label* selCaption = makeCaption(picArray[5], QStringLiteral("&Selected Sections (F5):"), 1945, 220);
    fraArray[1] = new QFrame(picArray[1]);
    nameGridFrame(fraArray[1], 1);
    rqunits::place(fraArray[1], 0, 135, 9445, panelHeight - 135);
    captionOnFrame(picArray[5]);
    // The null holds index 1 for the hole grid, which is made further down once its own frame
    // exists.
    grdArray << new MSGrid(fraArray[1]) << nullptr;
    grdArray[0]->setObjectName(QStringLiteral("grdArray_0"));
    rqunits::place(grdArray[0], rqunits::toTwips(2), 120, 9375,
                   panelHeight - 135 - 120 - rqunits::toTwips(2));
    selCaption->setBuddy(grdArray[0]);
    // A control inside a hidden panel counts as not visible in Qt, so the mark combo cannot pass
    // the test in afterFirstShow until its panel is shown.
    picArray[0]->hide();
    picArray[1]->hide();

    // The hole grid below both tabs, with its caption and buttons.
    picArray[3]->setParent(this);
    rqunits::place(picArray[3], 15, stripHeight + 50, 1945, 220);
    RQ2Label* holeCaption = makeCaption(picArray[3], QStringLiteral("Hole &Groups (F6):"), 1945, 220);
    lblArray[6] = holeCaption;
    fraArray[0] = new QFrame(this);
    nameGridFrame(fraArray[0], 0);
    // The frame ends at 11295 - 1570 = 9725, and the hole buttons begin at 11295 - 1545 = 9750 and
    // reach the window's right edge. The button width and the 1570 must change together, or the
    // buttons run over the grid.
    rqunits::place(fraArray[0], 0, stripHeight + 185, kDesignWidth - 1570, kDesignHeight - stripHeight - 185);
    captionOnFrame(picArray[3]);
    grdArray[1] = new MSGrid(fraArray[0]);
    grdArray[1]->setObjectName(QStringLiteral("grdArray_1"));
    rqunits::place(grdArray[1], rqunits::toTwips(2), 120, kDesignWidth - 1570 - 2 * rqunits::toTwips(2),
                   kDesignHeight - stripHeight - 185 - 120 - rqunits::toTwips(2));
    holeCaption->setBuddy(grdArray[1]);
    cmdArray[6] =
        button(this, QStringLiteral("&Add Hole (F11)"), kDesignWidth - 1545, stripHeight + 270, 1545);
    cmdArray[7] = button(this, QStringLiteral("Dele&te Hole (F12)"), kDesignWidth - 1545,
                         stripHeight + 270 + 315 + 15, 1545);
    nameCommands();
    cmdArray[1]->setEnabled(false);

    rqfrm = new RQForm(this);
    rqResize = new RQResize(this);
}

// Registered at the design size, so that distances to the edges are the designed ones.
void frmEBEntry::followWindowSize() {
    followCommonControls(rqResize, 9660, 6615, 0, rqunits::toTwips(2));
    // The strip's frame has no member of its own and is found by the object name given in
    // buildControls; a different name there would make findChild return null here.
    rqResize->AddControl(findChild<QFrame*>(QStringLiteral("tabFrame")), RQResize::FollowWidth, this, 0);
}

// ---- the load

void frmEBEntry::Form_Load() {
    EBEntry& e = core();
    const bool inHouse = e.InHouse();

    setCommonLoadSettings(inHouse);
    if (!inHouse)
        helpFor(cboArray[0],
                "Select the flange angle in degrees from the horizontal (-9\u00B0 to 30\u00B0), max "
                "angle limited by eaves strut connection");
    helpFor(txtArray[0], "Enter the span in mm (100 mm to 20000 mm)");
    helpFor(chkArray[0], "Click or press the space bar to select cleat holes");
    helpFor(chkArray[1], "Click or press the space bar to select strut holes");
    helpFor(cboArray[5], "Select the strut position");

    txtArray[6]->setFormat(QStringLiteral("0"));
    txtArray[6]->setInputMask(QStringLiteral("###0"));
    txtArray[6]->setNumericFormat(false);
    txtArray[0]->setFormat(QStringLiteral("#"));
    // Five places are enough for the 20000 mm that the help text names as the longest span.
    txtArray[0]->setInputMask(QStringLiteral("#####"));
    txtArray[0]->setNumericFormat(true);

    // The flag lasts until the method returns, so it covers the filling of the lists as well as
    // the opening of the tab at the end.
    ScopedFlag quiet(e.Skip_Redraw);

    if (!inHouse) {
        cboArray[4]->AddItems(clsEavesBeams::SectionReferences());
        QStringList angles;
        // Runs from 30 down to -9 in steps of 3, which gives 14 angles. The texts come from
        // FlangeAngleText, as in showField, so an angle shown from the buffer is spelled as in the
        // list.
        for (int a = 30; a >= -9; a -= 3)
            angles << EBEntry::FlangeAngleText(a);
        cboArray[0]->AddItems(angles);
    }
    // The index of an entry is the value stored in the beam: 0 mid span, 1 third points, 2 quarter
    // points. A new entry can only go at the end, since another order would change what beams
    // already stored mean.
    cboArray[5]->AddItems({QStringLiteral("Mid span"), QStringLiteral("1/3 pts"), QStringLiteral("1/4 pts")});

    // Comes after the lists are filled, because the strut position is shown by its index and needs
    // its entry to be there.
    core().Guarded(QStringLiteral("Form_Load"), [&] { e.OpenOnChosenTab(); });
}

// place takes twips while height() gives pixels, so the label's height is converted to leave it as
// it was.
void frmEBEntry::InHouse_Layout() {
    // The notes take the place of the revision, section and angle.
    rqunits::place(lblNotes, 2925, 90, 500, lblNotes->height() * rqunits::twipsPerPixel());
    showOrderLayout(
        {lblArray[15], txtArray[7], txtArray[1], lblArray[13], cboArray[4], lblArray[7], cboArray[0]});
    Caption_Update();
}

// The chain names the fields of both layouts. Qt passes over hidden widgets when tabbing, so one
// order serves the normal window and the in-house one.
void frmEBEntry::setFieldTabOrder() {
    const QList<QWidget*> order{cboArray[1], txtArray[6], cmdArray[5], txtArray[7], txtNotes_2,
                                txtNotes_3,  cboArray[4], cboArray[0], txtArray[0], chkArray[0],
                                chkArray[1], cboArray[5], grdArray[0], grdArray[1], cmdArray[6],
                                cmdArray[7], cmdArray[0], cmdArray[1], cmdArray[2], cmdArray[4]};
    chainTabOrder(order);
}

// ---- the core's changes shown

void frmEBEntry::connectCore() {
    EBEntry& e = core();
    // This method hides the base's method of the same name, so the shared connections are made
    // only through this explicit call.
    EntryFormOf::connectCore();
    connect(&e, &EBEntry::markListChanged, this, &frmEBEntry::showMarks);
    connect(&grids(), &EBEntryGrids::deleteHoleChanged, this, &frmEBEntry::showEnabled);
}

// The section is tested before showCommonField so that the combo is not rewritten under the user's
// cursor. With "e265/200" typed, shownSecRef gives "E265/200"; if the buffer holds the same, the
// text stays as typed. Once the combo has lost the focus the test fails, and the list's spelling
// is written.
void frmEBEntry::showField(EBEntry::Field field) {
    // A section being typed keeps the text typed.
    if (field == EBEntry::fSecRef && cboArray[4]->hasFocus() && shownSecRef() == core().Buffer_SecRef())
        return;
    if (showCommonField(field)) return;
    const EBEntry& e = core();
    switch (field) {
    case EBEntry::fFlangeAngle:
        // An angle being typed keeps the text typed.
        if (cboArray[0]->hasFocus() && typedFlangeAngle(cboArray[0]) == e.Buffer_FlangeAngle()) break;
        mirrorComboText(cboArray[0], EBEntry::FlangeAngleText(e.Buffer_FlangeAngle()));
        break;
    case EBEntry::fSpan:
        mirrorNumber(txtArray[0], e.Buffer_Span());
        break;
    case EBEntry::fCleatHoles:
        mirrorTick(chkArray[0], e.Buffer_CleatHoles());
        break;
    case EBEntry::fStrutHoles:
        mirrorTick(chkArray[1], e.Buffer_StrutHoles());
        break;
    case EBEntry::fStrutPos:
        mirrorIndex(cboArray[5], e.Buffer_StrutPos());
        break;
    default:
        break;
    }
}

// Steps through the enum from fMark to fNotes_3, so a new field has to stand between these two,
// without gaps in the numbering, to be shown here.
void frmEBEntry::showAll() {
    for (int f = EBEntry::fMark; f <= EBEntry::fNotes_3; ++f)
        showField(EBEntry::Field(f));
    showEnabled();
}

void frmEBEntry::showMarks() {
    mirrorList(cboArray[1], core().MarkList());
}

void frmEBEntry::showEnabled() {
    const EBEntry& e = core();
    showCommonEnabled();
    cmdArray[2]->setEnabled(e.Enabled(EBEntry::enDelete));
    cmdArray[6]->setEnabled(e.Enabled(EBEntry::enAddHole));
    // m_grids is tested first because grids() can be used only once makeGrids has run; until then
    // the button is off.
    cmdArray[7]->setEnabled(m_grids && grids().DeleteHoleEnabled());
    cboArray[5]->setEnabled(e.Enabled(EBEntry::enStrutPos));
    lblArray[2]->setEnabled(e.Enabled(EBEntry::enStrutPos));
}

// The span box is the only target handled here; every other one is looked up by the shared form.
void frmEBEntry::focusControl(EBEntry::Control control) {
    focusOn(control == EBEntry::txtArray_0 ? txtArray[0] : commonControl(control));
}

void frmEBEntry::Caption_Update() {
    setWindowTitle(core().Caption());
}

// Fill sets up the drawing from the buffered beam, and the lines after it overwrite single values.
// They must stay below it, and the length test has to see the length that Fill gave.
void frmEBEntry::fillDrawing(SectionDrawing& drawing) {
    const EBEntry& e = core();
    EavesBeamDrawing::Fill(drawing, e.Buffer_EBSection());
    // In in-house mode the order line gives the section and angle.
    drawing.SecRef = e.Buffer_SecRef();
    drawing.FlangeAngle = e.Buffer_FlangeAngle();
    // A beam with no span yet is drawn 1000 mm long, as the Selvac window draws an empty bar.
    if (drawing.SegmentLength[1] <= 0) drawing.SegmentLength[1] = 1000;
}

// The trimmed text is used only for the search. " e265/200" finds and returns "E265/200", while a
// text that is not listed comes back exactly as typed, spaces included.
QString frmEBEntry::shownSecRef() const {
    const int listed = cboArray[4]->FindItem(cboArray[4]->Text().trimmed());
    return listed >= 0 ? cboArray[4]->List(listed) : cboArray[4]->Text();
}

void frmEBEntry::pictureResized() {
    core().Picture_Redraw();
}

// ---- what the user does, forwarded

void frmEBEntry::guarded(const char* procedure, const std::function<void()>& action) {
    core().Guarded(QString::fromLatin1(procedure), action);
}

void frmEBEntry::connectControls() {
    // Qt runs slots in the order they were connected. With the base's connections made first,
    // showEnabled below runs after them on a click and reads the states they leave.
    EntryFormOf::connectControls();
    // A command shows the buttons' states it leaves.
    for (QPushButton* cmd : cmdArray)
        if (cmd) connect(cmd, &QPushButton::clicked, this, &frmEBEntry::showEnabled);
    // Shift held down is taken as tabbing backwards, so the focus goes to the mark; otherwise it
    // goes on to the revision. Were the focus left here, the box could receive it again when the
    // phase window closes, and the question would be asked anew.
    connect(txtArray[6], &RQTextBox::GotFocus, this, [this] {
        if (!OpenProject::IsPhased()) return;
        // A phased quantity is never typed: the focus moves on, then the phases are asked.
        QWidget* next = (QApplication::keyboardModifiers() & Qt::ShiftModifier)
                            ? static_cast<QWidget*>(cboArray[1])
                            : static_cast<QWidget*>(txtArray[7]);
        // The revision box gives way to the notes in the in-house layout, and a box that is not
        // visible is not given the focus.
        if (next->isVisible()) next->setFocus(Qt::OtherFocusReason);
        guarded("txtArray_GotFocus", [&] { core().txtArray_GotFocus(6); });
    });
    // The signal passes the key as an int reference and the core takes a 16-bit one, so the key is
    // copied over and back. Without the copy back, a change the core makes to the key would not
    // reach the box.
    connect(txtArray[7], &RQTextBox::KeyPress, this, [](int& keyAscii) {
        qint16 k = qint16(keyAscii);
        EBEntry::txtArray_KeyPress(7, k);
        keyAscii = k;
    });
    connect(txtArray[0], &RQTextBox::Change, this, [this] {
        guarded("txtArray_Change", [&] {
            // The buffer is set before the core is told, so that txtArray_Change works with the
            // new span. The mask's five places keep the value well inside 32 bits.
            core().setBuffer_Span(qint32(txtArray[0]->NumericValue()));
            core().txtArray_Change(0);
        });
    });
    connect(cboArray[0], &RQComboBox::Click, this, [this] {
        guarded("cboArray_Click", [&] {
            core().setBuffer_FlangeAngle(typedFlangeAngle(cboArray[0]));
            core().cboArray_Click(0);
        });
    });
    // The beam takes the angle the combo shows, typed as well as picked: a typed "-3"
    // left the angle last picked in the beam under it.
    connect(cboArray[0], &RQComboBox::Change, this, [this] {
        guarded("cboArray_Change", [&] {
            // Only the user's edits: the list filled at load changes the text too.
            if (core().Skip_ComboChange || !cboArray[0]->hasFocus()) return;
            // Runs at each edit of the text. Typing "-3" passes through "-", which has no number
            // and stores 0, before the 3 makes it -3.
            core().setBuffer_FlangeAngle(typedFlangeAngle(cboArray[0]));
            core().cboArray_Change(0);
        });
    });
    connect(cboArray[5], &RQComboBox::Click, this, [this] {
        guarded("cboArray_Click", [&] {
            // The list index is stored as it is, which ties the beam's value to the order of the
            // entries added in Form_Load.
            core().setBuffer_StrutPos(qint16(cboArray[5]->ListIndex()));
            core().cboArray_Click(5);
        });
    });
    // The beam takes the section its combo shows, typed as well as picked: a
    // typed "E265/200" left the section last picked in the beam. A section
    // typed changes the beam as a pick does.
    connect(cboArray[4], &RQComboBox::Change, this, [this] {
        guarded("cboArray_Change", [&] {
            // Only the user's edits: the list filled at load changes the text too.
            if (core().Skip_ComboChange || !cboArray[4]->hasFocus()) return;
            // The old section is kept so that cboArray_Click runs only when the beam's section
            // really changes. Retyping "E265/200" as "e265/200" resolves to the same entry and
            // counts as an edit of the text alone.
            const QString before = core().Buffer_SecRef();
            core().setBuffer_SecRef(shownSecRef());
            core().cboArray_Change(4);
            if (core().Buffer_SecRef() != before) core().cboArray_Click(4);
        });
    });
    // Left, the field shows the section in the list's own letters.
    connect(cboArray[4], &RQComboBox::LostFocus, this, [this] { showField(EBEntry::fSecRef); });
    for (int i : {0, 1})
        connect(chkArray[i], &RQ2CheckBox::Click, this, [this, i] {
            // The index is captured by value because the loop variable is gone by the time a box
            // is clicked. As with the other fields, the buffer takes the tick before the core is
            // told which box it was.
            guarded("chkArray_Click", [&] {
                if (i == 0)
                    core().setBuffer_CleatHoles(chkArray[0]->isChecked());
                else
                    core().setBuffer_StrutHoles(chkArray[1]->isChecked());
                core().chkArray_Click(qint16(i));
            });
        });
}

// ---- the copy dialog's answers
