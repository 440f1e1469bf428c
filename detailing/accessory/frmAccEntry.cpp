/*
 * Builds the accessory entry window and joins its controls to an AccEntry core, which holds the
 * buffer being edited and decides what is allowed. User input is written to the buffer and then
 * reported to the core; the core's signals come back and make the window show the buffer again.
 * While the window itself sets the type list, the core's SkipClickEvents flag keeps that from
 * being taken as a user's choice. Construction has a fixed order: controls, resize rules, grids,
 * then connections, each using what the step before made. Form_Load fills the lists and opens the
 * first tab.
 */
#include "detailing/accessory/frmAccEntry.h"

#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccDetailsWidget.h"
#include "detailing/accessory/AccEntryGrids.h"
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/OpenProject.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQArrowButton.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQResize.h"
#include "platform/controls/RQUnits.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

using namespace entryform;

namespace {
// A QPointer turns null by itself when the window is deleted, so instance() does not return a
// dangling pointer.
QPointer<frmAccEntry> g_window;

// Positions and sizes here are in twips, the unit of the original design grid; rqunits converts
// them to pixels.
constexpr int kDesignWidth = 9660;
constexpr int kDesignHeight = 6270;
constexpr int kPanelTop = 375;
constexpr int kPanelHeight = 5100;
constexpr int kPictureTop = 420;
} // namespace

// ---- opening

frmAccEntry* frmAccEntry::instance() {
    return g_window.data();
}

frmAccEntry* frmAccEntry::Entry() {
    return openOrBringForward(g_window);
}

void frmAccEntry::afterFirstShow() {
    AccEntry& e = core();
    // The layout change comes first because it hides and shows controls, and the focus choice
    // below depends on what is visible.
    if (e.InHouse()) InHouse_Layout();
    if (e.SelectedTabChosen()) {
        // Goes to the first accessory row of the grid, or to 0 when there are no rows. Only when
        // the selected tab is not chosen does the mark box get the focus.
        const std::vector<qint32> rows = m_accGrids->core().RowPositions();
        Q_EMIT e.selGridGotoIndex(rows.empty() ? 0 : rows.front());
    } else if (cboArray[1]->isVisible()) {
        cboArray[1]->setFocus(Qt::OtherFocusReason);
    }
}

frmAccEntry::frmAccEntry(QWidget* parent)
    : EntryForm(std::make_unique<AccEntry>(Detailing()),
                {.name = QStringLiteral("frmAccEntry"),
                 .caption = QStringLiteral("Accessory Entry"),
                 .widthTwips = kDesignWidth,
                 .heightTwips = kDesignHeight,
                 .family = AccessoryProject::FamilyIndex,
                 .formWidth = 9670,
                 .formHeight = 6255},
                parent),
      // Through the base already built: this class's own core() may not be
      // called before all its bases are.
      EntryCopyOwner(static_cast<AccEntry&>(entryCore())), m_noHoles(std::make_unique<clsRQGrid>()) {
    // Set before anything is built, so instance() already finds the window while its constructor
    // runs.
    g_window = this;
    // Makes the controls and the rqResize object that followWindowSize uses next, and the grids
    // that the grid controls below are attached to.
    buildControls();
    followWindowSize();
    // The hole grid's editors are made for the shared layout, and never shown.
    const EntryGridOwner::Controls c =
        gridControls(grdArray[0], fraArray[1], grdArray[1], fraArray[0],
                     {QStringLiteral("txtGrid_SelAccessories"), QStringLiteral("cboGrid_SelAccessories"),
                      QStringLiteral("txtGrid_HoleGroups"), QStringLiteral("cboGrid_HoleGroups")});
    // Only the selection grid and its two editors are handed over; the hole grid's controls in c
    // are left aside.
    m_accGrids =
        std::make_unique<AccEntryGrids>(core(), AccEntryGrids::Controls{c.selGrid, c.txtSel, c.cboSel});
    // Actions in the grid run through the window's guarded(), so their errors take the same path
    // as those of the other controls.
    m_accGrids->setGuard(
        [this](const char* procedure, const std::function<void()>& action) { guarded(procedure, action); });
    connectCore();
    connectControls();
}

frmAccEntry::~frmAccEntry() = default;

AccEntryGrids& frmAccEntry::grids() const {
    return *m_accGrids;
}

// The shared code may ask for either grid. A request for the hole grid gets the spare m_noHoles,
// so a reference can be returned in both cases.
clsRQGrid& frmAccEntry::rqGrid(Grid grid) const {
    return grid == grdSelected ? *m_accGrids->RQGrid_SelAccessories() : *m_noHoles;
}

void frmAccEntry::EnterNewRow(Grid grid, qint32 index) {
    // The rows are the chosen type's accessories, found by their keys.
    if (grid == grdSelected) m_accGrids->EnterNewRow(index);
}

// ---- the controls

void frmAccEntry::buildControls() {
    makeTabStrip(9555, kPanelTop);
    tabArray0->setExpanding(false);
    makePanels();
    // The arrays keep the numbering used throughout this window, and numbers without a control
    // remain null: cmdArray[3] is never made here, so loops over the buttons must test for null.
    cmdArray.resize(6);
    cboArray.resize(2);
    txtArray.resize(8);
    lblArray.resize(16);

    // The type and the command buttons beside the tabs.
    rqunits::place(picArray[2], 2280, 0, 7305, 340);
    lblType = label(picArray[2], QStringLiteral("&Type:"), 0, 0, 450);
    cboArray[0] = combo(picArray[2], "cboArray_0", RQComboBox::DropdownList, 450, 15, 2790);
    // The buddy makes the label's Alt key move the focus to the list; the other labels with an &
    // work the same way.
    lblType->setBuddy(cboArray[0]);
    cmdArray[0] = button(picArray[2], QStringLiteral("&New (F7)"), 3300, 15, 960);
    cmdArray[1] = button(picArray[2], QStringLiteral("Acc&ept (F8)"), 4290, 15, 1050);
    cmdArray[2] = button(picArray[2], QStringLiteral("&Delete (F9)"), 5370, 15, 1050);
    cmdArray[4] = button(picArray[2], QStringLiteral("&Copy"), 6450, 15, 840);
    // Only the four text buttons are made 315 twips high. Number 3 does not exist and number 5 is
    // the arrow button, which has its own size.
    for (int i : {0, 1, 2, 4})
        cmdArray[i]->resize(cmdArray[i]->width(), rqunits::toPixels(315));

    // Details page.
    QWidget* p = picArray[0];
    rqunits::place(p, 60, kPanelTop, 9435, kPanelHeight);
    lblArray[1] = label(p, QStringLiteral("&Mark:"), 30, 90, 420);
    cboArray[1] = combo(p, "cboArray_1", RQComboBox::DropdownCombo, 480, 45, 1245);
    lblArray[1]->setBuddy(cboArray[1]);
    lblArray[14] = label(p, QStringLiteral("Qty:"), 1770, 90, 330);
    txtArray[6] = box(p, "txtArray_6", 2100, 45, 540);
    // A small holder for the arrow button: showEnabled shows or hides the holder, and the button
    // goes with it.
    picGadget0 = new QWidget(p);
    picGadget0->setObjectName(QStringLiteral("picGadget_0"));
    rqunits::place(picGadget0, 2655, 75, 200, 255);
    cmdArray[5] = new RQArrowButton(picGadget0);
    cmdArray[5]->setAutoDefault(false);
    rqunits::place(cmdArray[5], 15, 15, 180, 240);
    lblArray[15] = label(p, QStringLiteral("Revision:"), 2925, 90, 700);
    txtArray[7] = box(p, "txtArray_7", 3630, 45, 435);
    txtArray[1] = box(p, "txtArray_1", 4095, 45, 1650);
    // The revision date is for display only; showField fills it from the buffer.
    txtArray[1]->setEnabled(false);
    // The notes lie on the same stretch of the row as the revision controls: both labels start at
    // 2925. Only one set may be visible at a time, and showNotes(false) below starts with the
    // revision.
    lblNotes = label(p, QStringLiteral("Notes:"), 2925, 90, 500);
    txtNotes_2 = box(p, "txtNotes_2", 3450, 45, 2970);
    txtNotes_3 = box(p, "txtNotes_3", 6435, 45, 2970);
    showNotes(false);

    // The details panel fills the page under the mark's row; the picture it
    // shows stands in its own frame, so the bar picture of the other windows
    // (picArray(4)) is never shown here.
    details = new AccDetailsWidget(p);
    details->setObjectName(QStringLiteral("accDetails"));
    rqunits::place(details, 0, 0, 9435, kPanelHeight);
    // The details widget covers the whole page from its top left corner, including the row with
    // the mark. It has to lie beneath its siblings, or it would cover the mark and quantity boxes
    // and take their mouse clicks.
    details->lower();
    picArray[4]->setParent(p);
    rqunits::place(picArray[4], 0, kPictureTop, 10, 10);
    picArray[4]->hide();

    // Selected page.
    rqunits::place(picArray[1], 60, 370, 9435, kPanelHeight);
    // The caption's holder moves to the selected page, so it is shown and hidden with that page.
    picArray[5]->setParent(picArray[1]);
    rqunits::place(picArray[5], 30, 0, 2400, 220);
    RQ2Label* selCaption = makeCaption(picArray[5], QStringLiteral("&Selected Accessories (F5):"), 2400, 220);
    fraArray.resize(2);
    fraArray[1] = new QFrame(picArray[1]);
    nameGridFrame(fraArray[1], 1);
    // The frame starts 135 below the page's top, beside the caption, and is shorter by the same
    // amount: 5100 - 135 = 4965, so it ends at the page's lower edge.
    rqunits::place(fraArray[1], 0, 135, 9435, kPanelHeight - 135);
    captionOnFrame(picArray[5]);
    // The order of appending gives the index: this grid must come first to be grdArray[0], and the
    // hole grid further down becomes grdArray[1].
    grdArray << new MSGrid(fraArray[1]);
    grdArray[0]->setObjectName(QStringLiteral("grdArray_0"));
    // Leaves two pixels free at the left, right and bottom, so the grid does not paint over the
    // frame's border. At the top, 120 twips leave room for the caption.
    rqunits::place(grdArray[0], rqunits::toTwips(2), 120, 9435 - 2 * rqunits::toTwips(2),
                   kPanelHeight - 135 - 120 - rqunits::toTwips(2));
    selCaption->setBuddy(grdArray[0]);
    // Both pages start hidden; the core's tabChanged signal brings one forward through showTab.
    picArray[0]->hide();
    picArray[1]->hide();

    // The slot of the hole grid the other windows have, never shown.
    fraArray[0] = new QFrame(this);
    fraArray[0]->setObjectName(QStringLiteral("fraArray_0"));
    fraArray[0]->hide();
    grdArray << new MSGrid(fraArray[0]);
    grdArray[1]->setObjectName(QStringLiteral("grdArray_1"));
    picArray[3]->hide();

    nameCommands();
    // There is nothing to accept at first; from then on showEnabled sets the state from the core.
    cmdArray[1]->setEnabled(false);
    rqfrm = new RQForm(this);
    rqResize = new RQResize(this);
}

// The design size is given first as the starting measure. Each control is then tied to the one
// that contains it: the pages to the window, the details to their page, the grid to its frame. A
// control that changes parent needs its entry here changed too.
void frmAccEntry::followWindowSize() {
    rqResize->setWidth(kDesignWidth);
    rqResize->setHeight(kDesignHeight);
    rqResize->setEnabled(true);
    rqResize->AddControl(tabArray0, RQResize::FollowWidth, this, 0);
    for (QWidget* page : {picArray[0], picArray[1]}) {
        rqResize->AddControl(page, RQResize::FollowWidth, this, 60);
        rqResize->AddControl(page, RQResize::FollowHeight, this, 60);
    }
    rqResize->AddControl(details, RQResize::FollowWidth, picArray[0], 0);
    rqResize->AddControl(details, RQResize::FollowHeight, picArray[0], 0);
    rqResize->AddControl(fraArray[1], RQResize::FollowWidth, picArray[1], 0);
    rqResize->AddControl(fraArray[1], RQResize::FollowHeight, picArray[1], 0);
    rqResize->AddControl(grdArray[0], RQResize::FollowWidth, fraArray[1], rqunits::toTwips(2));
    rqResize->AddControl(grdArray[0], RQResize::FollowHeight, fraArray[1], rqunits::toTwips(2));
    connect(rqResize, &RQResize::Resize, this, [this] { pictureResized(); });
}

// ---- the load

void frmAccEntry::Form_Load() {
    AccEntry& e = core();
    const bool inHouse = e.InHouse();

    helpFor(cboArray[0], "Select the type of accessory");
    helpFor(cboArray[1], "Enter the accessory mark or select a previously entered mark");
    helpFor(txtArray[6], "Enter the total number of accessories");
    // Revision and notes are alternatives: in-house entry sets up the two notes boxes, other entry
    // the revision box. The box that is not used keeps its defaults, as it is not shown.
    if (!inHouse) {
        helpFor(txtArray[7], "Enter the revision reference (A-Z)");
        txtArray[7]->setInputMask(QStringLiteral(">"));
        txtArray[7]->setMaxLength(3);
    } else {
        helpFor(txtNotes_2, "Enter any notes 2");
        helpFor(txtNotes_3, "Enter any notes 3");
        for (RQTextBox* notes : {txtNotes_2, txtNotes_3}) {
            notes->setInputMask(QString());
            notes->setMaxLength(60);
        }
    }
    cboArray[1]->setInputMask(QStringLiteral(">"));
    cboArray[1]->setMaxLength(6);
    // Typing a mark refuses the same characters as copying to a new mark does, so both ways lead
    // to the same kind of mark.
    cboArray[1]->setDisabledKeys(CopyMarkRefusedCharacters());
    txtArray[6]->setFormat(QStringLiteral("0"));
    // A quantity of 0 appears as an empty box.
    txtArray[6]->setFormatZeroAsBlank(true);
    // Four digit places allow up to 9999, which fits the 16-bit quantity that the Change handler
    // casts to.
    txtArray[6]->setInputMask(QStringLiteral("###0"));

    cmdArray[4]->setToolTip(QStringLiteral("Select this button to copy this marks details to another mark"));
    cmdArray[2]->setToolTip(QStringLiteral("Select this button to delete this marks details"));
    cmdArray[0]->setToolTip(QStringLiteral("Select this button to enter details of a new mark"));
    cmdArray[5]->setToolTip(QStringLiteral("Select this button to analyse quantity by phase"));
    cmdArray[1]->setToolTip(QStringLiteral("Select this button to save this marks details"));

    {
        // Filling the list can raise Click, and the handler would then change the type in the
        // core. The flag is up only inside this block and falls again at its end, before the
        // opening below.
        const ScopedFlag click(e.SkipClickEvents);
        QStringList names;
        for (AccessoryType t : AccEntry::ShownTypes(e.Buffer_Accessories()))
            names << AccessoryTypes::Name(t);
        cboArray[0]->AddItems(names);
    }
    // The type name is passed as a function and not as a text, so the panel can ask for the
    // current type after each change. Binding comes before the opening so that the first type's
    // fields have somewhere to appear.
    details->bind(&e.Panel(), [this] { return core().Buffer_AccTypeName(); });
    // In-house entry skips this because its type is already fixed by the order line.
    if (!inHouse) e.setOpeningType(AccEntry::TypeList().first());
    // Last, since opening a tab makes the core send signals that show the buffer in controls set
    // up above. An error in it goes to the core's handler under the name Form_Load.
    e.Guarded(QStringLiteral("Form_Load"), [&] { e.OpenOnChosenTab(); });
}

void frmAccEntry::InHouse_Layout() {
    // The order line fixes the type; the notes take the place of the revision.
    rqunits::place(lblNotes, 2925, 90, 500, lblNotes->height() * rqunits::twipsPerPixel());
    // The type controls are hidden but still exist, so showField can go on writing the type name
    // to the list.
    lblType->hide();
    cboArray[0]->hide();
    // Receives the revision label, its box and the date box, whose place the notes take.
    showOrderLayout({lblArray[15], txtArray[7], txtArray[1]});
    Caption_Update();
}

// The tab key goes through the mark row, then the type's details, then the grid, the type list and
// the commands. The details stand as one entry in the chain.
void frmAccEntry::setFieldTabOrder() {
    QList<QWidget*> order{cboArray[1], txtArray[6], cmdArray[5], txtArray[7],
                          txtNotes_2,  txtNotes_3,  details};
    order << grdArray[0] << cboArray[0] << cmdArray[0] << cmdArray[1] << cmdArray[2] << cmdArray[4];
    chainTabOrder(order);
}

// ---- the details of the chosen type

QWidget* frmAccEntry::fieldControl(int n) const {
    const AccDetailsPanel& panel = core().Panel();
    // Field numbers have a meaning only within a type, so the control is looked up under the type
    // now in the buffer.
    return details->controlWidget(panel.FieldControl_Dets(core().Buffer_AccTypeName(), n));
}

QString frmAccEntry::fieldCaption(int n) const {
    const AccDetailsPanel& panel = core().Panel();
    const AccCtl label = panel.FieldLabel_Dets(core().Buffer_AccTypeName(), n);
    // A field without a label of its own gives an empty caption, and the panel is not asked for a
    // control that does not exist.
    return label.isNull() ? QString() : panel.control(label).text;
}

// ---- the core's changes shown

void frmAccEntry::connectCore() {
    AccEntry& e = core();
    connectCommonCore();
    connect(&e, &AccEntry::fieldChanged, this, &frmAccEntry::showField);
    // A type's panel changes the tab order of its fields.
    connect(&e, &AccEntry::typeChanged, this, [this] {
        if (m_loaded) setFieldTabOrder();
    });
    connect(&e, &AccEntry::bufferLoaded, this, [this] { showAll(); });
    connect(&e, &AccEntry::captionChanged, this, [this] { Caption_Update(); });
    connect(&e, &AccEntry::tabChanged, this, [this](qint32 tab) { showTab(tab); });
    connect(&e, &AccEntry::markListChanged, this, &frmAccEntry::showMarks);
    connect(&e, &AccEntry::focusRequested, this, &frmAccEntry::focusControl);
    connect(&e, &AccEntry::gridFocusRequested, this, [this] {
        MSGrid* g = grdArray[0];
        // The request may come while the details page is in front; focus is then left where it is.
        if (!g->isVisible()) return;
        g->setFocus(Qt::ShortcutFocusReason);
        rqGrid(grdSelected).Event_Timer();
    });
}

// Copies one buffer value to its control and writes nothing back to the core.
void frmAccEntry::showField(AccEntry::Field field) {
    const AccEntry& e = core();
    switch (field) {
    case AccEntry::fAccType: {
        // Setting the text can raise Click, which would otherwise run cboType_Click for a change
        // that came from the core itself.
        const ScopedFlag click(core().SkipClickEvents);
        mirrorComboText(cboArray[0], e.Buffer_AccTypeName());
        break;
    }
    case AccEntry::fMark:
        mirrorComboText(cboArray[1], e.Buffer_Mark());
        break;
    case AccEntry::fQty:
        mirrorNumber(txtArray[6], e.Buffer_Qty());
        break;
    case AccEntry::fRevCode:
        mirrorText(txtArray[7], e.Buffer_RevCode());
        break;
    case AccEntry::fRevised:
        mirrorText(txtArray[1], e.Buffer_RevisedText());
        break;
    case AccEntry::fNotes_2:
        mirrorText(txtNotes_2, e.Buffer_Notes_2());
        break;
    case AccEntry::fNotes_3:
        mirrorText(txtNotes_3, e.Buffer_Notes_3());
        break;
    }
}

void frmAccEntry::showAll() {
    // Counts through the enum's values, so the fields must be numbered without gaps from fAccType
    // to fNotes_3. A field added outside that range would not be shown here.
    for (int f = AccEntry::fAccType; f <= AccEntry::fNotes_3; ++f)
        showField(AccEntry::Field(f));
    showEnabled();
}

void frmAccEntry::showMarks() {
    mirrorList(cboArray[1], core().MarkList());
}

void frmAccEntry::showEnabled() {
    const AccEntry& e = core();
    cmdArray[0]->setEnabled(e.NewEnabled());
    cmdArray[1]->setEnabled(e.AcceptEnabled());
    cmdArray[2]->setEnabled(e.Enabled(AccEntry::enDelete));
    // The phase button needs both the core's consent and a project divided into phases; without
    // phases there is nothing to analyse.
    picGadget0->setVisible(e.Enabled(AccEntry::enPhaseQtys) && OpenProject::IsPhased());
}

// Both tabs get the same refresh, so which one was shown makes no difference.
void frmAccEntry::tabShown(bool details) {
    (void)details;
    showAll();
}

// Translates the core's control names into widgets, so the core needs no knowledge of them.
// fieldNo counts only for ctlField, where it picks the field of the current type.
void frmAccEntry::focusControl(AccEntry::Control control, int fieldNo) {
    QWidget* w = nullptr;
    switch (control) {
    case AccEntry::cboArray_1:
        w = cboArray[1];
        break;
    case AccEntry::txtArray_6:
        w = txtArray[6];
        break;
    case AccEntry::txtArray_7:
        w = txtArray[7];
        break;
    case AccEntry::txtNotes_2:
        w = txtNotes_2;
        break;
    case AccEntry::ctlField:
        w = fieldControl(fieldNo);
        break;
    case AccEntry::ctlNone:
        break;
    }
    entryform::focusSelected(w);
}

void frmAccEntry::Caption_Update() {
    setWindowTitle(core().Caption());
}

void frmAccEntry::pictureResized() {}

// ---- what the user does, forwarded

void frmAccEntry::guarded(const char* procedure, const std::function<void()>& action) {
    core().Guarded(QString::fromLatin1(procedure), action);
}

void frmAccEntry::connectControls() {
    // Qt calls slots in the order they were connected. With the common connections made first,
    // showEnabled below runs after their click handling and sees the state it leaves.
    connectCommonControls();
    // A command shows the buttons' states it leaves.
    for (QPushButton* cmd : cmdArray)
        if (cmd) connect(cmd, &QPushButton::clicked, this, &frmAccEntry::showEnabled);
    connect(cboArray[0], &RQComboBox::Click, this, [this] {
        // Set while the window itself fills or changes the list, so only a choice by the user
        // passes.
        if (core().SkipClickEvents) return;
        const std::optional<AccessoryType> chosen = AccessoryTypes::FromName(cboArray[0]->Text());
        // A text that is no type name is passed on as None.
        guarded("cboArray_Click", [&] { core().cboType_Click(chosen.value_or(AccessoryType::None)); });
        // Shows the buffer's type again afterwards: if the core kept the old type, the list
        // returns to it and does not go on showing the refused choice.
        showField(AccEntry::fAccType);
    });
    connect(cboArray[1], &RQComboBox::Change, this, [this] {
        guarded("cboArray_Change", [&] {
            // Takes the mark from before the edit, so it must be made ahead of setBuffer_Mark. It
            // lives until the end of the lambda and so spans both the write and cboMark_Change.
            const AccEntry::NamingFieldWrite naming(core(), core().Buffer_Mark());
            core().setBuffer_Mark(cboArray[1]->Text());
            core().cboMark_Change();
        });
    });
    connect(cboArray[1], &RQComboBox::Click, this, [this] {
        // Read before the core is called, because its handling may refill the list or change its
        // text.
        const QString chosen = cboArray[1]->Text();
        guarded("cboArray_Click", [&] { core().cboMark_Click(chosen); });
        showField(AccEntry::fMark);
    });
    connect(txtArray[6], &RQTextBox::Change, this, [this] {
        guarded("txtArray_Change", [&] {
            // The buffer is written before the core is told, as txtArray_Change gets only the
            // box's number and not the new value.
            core().setBuffer_Qty(qint16(txtArray[6]->NumericValue()));
            core().txtArray_Change(6);
        });
    });
    connect(txtArray[6], &RQTextBox::GotFocus, this, [this] {
        // The state of Shift is read at once, on arrival of the focus, before the core's work can
        // take time.
        const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
        guarded("txtArray_GotFocus", [&] { core().txtArray_GotFocus(6, shift); });
    });
    connect(txtArray[7], &RQTextBox::Change, this, [this] {
        guarded("txtArray_Change", [&] {
            core().setBuffer_RevCode(txtArray[7]->Text());
            core().txtArray_Change(7);
        });
    });
    connect(txtArray[7], &RQTextBox::KeyPress, this, [](int& keyAscii) {
        // The core's key filter works on a 16-bit code by reference while the control supplies an
        // int, so the code is copied there and back. Without the copy back, a key changed by the
        // filter would reach the box unchanged.
        qint16 k = qint16(keyAscii);
        AccEntry::txtArray_KeyPress(7, k);
        keyAscii = k;
    });
    // The two notes boxes share one notification without a number; each writes only its own buffer
    // value first.
    connect(txtNotes_2, &RQTextBox::Change, this, [this] {
        core().setBuffer_Notes_2(txtNotes_2->Text());
        core().txtNotes_Change();
    });
    connect(txtNotes_3, &RQTextBox::Change, this, [this] {
        core().setBuffer_Notes_3(txtNotes_3->Text());
        core().txtNotes_Change();
    });
}
