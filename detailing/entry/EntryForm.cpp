#include "detailing/entry/EntryForm.h"

#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/entry/EntryCopyOwner.h"
#include "detailing/entry/EntryCore.h"
#include "detailing/entry/EntryGridOwner.h"
#include "detailing/entry/EntryWindows.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/OpenProject.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQResize.h"
#include "platform/controls/RQUnits.h"
#include "platform/drawing/SectionDrawing.h"
#include "platform/grid/MSGrid.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

using namespace entryform;

EntryForm::EntryForm(std::unique_ptr<EntryCore> core, const Design& design, QWidget* parent)
    : QWidget(parent), CoreHolder(std::move(core)), EntryQtyOwner(*CoreHolder::core), m_design(design) {
    setUpWindow(this, this, entryCore(), design.name, design.caption, design.widthTwips, design.heightTwips);
}

EntryForm::~EntryForm() {
    windowGone(this, entryCore(), m_design.family);
    m_grids.reset();
}

bool EntryForm::HoldsChangedMark() const {
    return entryCore().Buffer_Dirty();
}

void EntryForm::commitGridEdits() {
    if (!m_loaded) return;
    // Whatever happens here, the save goes on.
    try {
        guarded("SaveFields", [this] {
            for (const Grid grid : {grdSelected, grdHoles})
                rqGrid(grid).Row_Commit();
        });
    } catch (const std::exception&) {
    }
}

// ---- opening

bool EntryForm::openInMain() {
    // In in-house mode the window opens on the order line's marks or not at all.
    if (inHouse() &&
        !entryform::readOrderLine([this] { readOrderLine(); }, m_design.caption,
                                  [this] { return entryCore().InHouse_NotInCatalogue(); }))
        return false;
    beforeFirstShow();
    // Loaded before it shows, so that its position memory is set up when the
    // first showing gives it its remembered place and size.
    load();
    m_mdiChild = showInMain(this);
    afterFirstShow();
    // Opened on the Selected tab the window gives no field the focus; its
    // keys (F3 back to Details, F5, F7 ...) still need a control to reach it
    // through: the Selected grid, or with no marks to list the window itself.
    if (!focusWidget()) {
        MSGrid* selected = grdArray.value(0);
        if (selected && selected->isVisible() && selected->isEnabled())
            selected->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
    } else if (QWidget* field = focusWidget(); field && isAncestorOf(field)) {
        // The field the window opens in shows the mark in hand selected, as a
        // field reached by Tab does: the mark typed next replaces it (T1 and
        // T2 typed gave T1T2).
        entryform::focusSelected(field);
    }
    // The bar is drawn for the size the window took. A window that took it
    // before its load (the main window too small for it at its smallest) is
    // not resized again, so nothing else would draw it.
    pictureResized();
    // The in-house layout may have moved controls since the load.
    rqfonts::fitCaptions(this);
    return true;
}

void EntryForm::bringToFront() {
    bringForward(this, m_mdiChild);
}

void EntryForm::showEvent(QShowEvent* event) {
    load();
    QWidget::showEvent(event);
    EntryWindows::instance().setShown(m_design.family, &entryCore());
}

void EntryForm::load() {
    if (m_loaded) return;
    m_loaded = true;
    clsMousePointer busy;
    busy.setPointerType(clsMousePointer::vbHourglass);
    DetailingWindows::current().ChildCountBy(1);
    m_counted = true;
    Haldor().SetUpForm(
        rqfrm,
        {.width = m_design.formWidth, .height = m_design.formHeight, .windowState = 2, .lastSize = true});
    Form_Load();
    rqfonts::fitCaptions(this);
    // Every key reaches the window before the control that has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    setFieldTabOrder();
    // Shown before it was loaded: the place and size follow the set-up now.
    if (isVisible() && !rqfrm->applied()) rqfrm->applyAtLoad();
}

RQHelpLine* EntryForm::helpLine() const {
    return Haldor().HelpLine();
}

void EntryForm::setCommonLoadSettings(bool inHouse) {
    helpFor(cboArray[1], "Enter the bar mark or select a previously entered mark");
    helpFor(txtArray[6], "Enter the total number of bars");
    if (!inHouse) {
        helpFor(txtArray[7], "Enter the revision reference (A-Z)");
        helpFor(cboArray[4], "Select the section reference");
    } else {
        helpFor(txtNotes_2, "Enter any notes 2");
        helpFor(txtNotes_3, "Enter any notes 3");
    }

    cboArray[1]->setInputMask(QStringLiteral(">"));
    cboArray[1]->setMaxLength(6);
    cboArray[1]->setDisabledKeys(CopyMarkRefusedCharacters());
    if (inHouse) {
        txtNotes_2->setMaxLength(60);
        txtNotes_3->setMaxLength(60);
    } else {
        txtArray[7]->setInputMask(QStringLiteral(">"));
        txtArray[7]->setMaxLength(3);
    }

    cmdArray[4]->setToolTip(QStringLiteral("Select this button to copy this marks details to another mark"));
    cmdArray[2]->setToolTip(QStringLiteral("Select this button to delete this marks details"));
    cmdArray[0]->setToolTip(QStringLiteral("Select this button to enter details of a new mark"));
    cmdArray[5]->setToolTip(QStringLiteral("Select this button to analyse quantity by phase"));
    cmdArray[1]->setToolTip(QStringLiteral("Select this button to save this marks details"));
    cmdArray[7]->setToolTip(QStringLiteral("Select this button to delete the selected hole"));
    cmdArray[6]->setToolTip(QStringLiteral("Select this button to add a new hole"));
}

// ---- laying out

void EntryForm::makeTabStrip(int widthTwips, int heightTwips) {
    tabArray0 = new QTabBar(this);
    tabArray0->setObjectName(QStringLiteral("tabArray_0"));
    tabArray0->addTab(EntryCore::TabCaption(1, 0));
    tabArray0->addTab(EntryCore::TabCaption(2, 0));
    tabArray0->setTabToolTip(0, QStringLiteral("Details of the current mark"));
    tabArray0->setTabToolTip(1, QStringLiteral("Details of all previously selected marks"));
    tabArray0->setFocusPolicy(Qt::NoFocus);
    rqunits::place(tabArray0, 0, 0, widthTwips, heightTwips);
}

void EntryForm::makePanels() {
    for (int i = 0; i < 6; ++i) {
        auto* p = new QWidget(this);
        p->setObjectName(QStringLiteral("picArray_%1").arg(i));
        picArray << p;
    }
}

void EntryForm::makePictureWhite() {
    QWidget* pic = picArray[4];
    pic->setAutoFillBackground(true);
    QPalette white = pic->palette();
    white.setColor(QPalette::Window, Qt::white);
    pic->setPalette(white);
    pic->installEventFilter(this);
}

RQ2Label* EntryForm::makeCaption(QWidget* holder, const QString& text, int widthTwips, int heightTwips) {
    auto* caption = new RQ2Label(text, holder);
    caption->setBackStyle(0);
    rqunits::place(caption, 0, 0, widthTwips, heightTwips);
    return caption;
}

void EntryForm::nameGridFrame(QFrame* frame, int index) {
    frame->setObjectName(QStringLiteral("fraArray_%1").arg(index));
    frame->setFrameShape(QFrame::StyledPanel);
}

void EntryForm::makeMemberMessage(const QString& text, QWidget* parent, const QColor& colour) {
    auto* message = new RQ2Label(text, parent);
    message->setObjectName(QStringLiteral("lblMemberMessage"));
    message->setWordWrap(true);
    message->setBackStyle(0);
    // The warning's red, made lighter where a dark desktop's window would swallow it.
    message->setForeColor(colour);
    lblMemberMessage = message;
}

void EntryForm::showNotes(bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(lblNotes), static_cast<QWidget*>(txtNotes_2),
                       static_cast<QWidget*>(txtNotes_3)})
        w->setVisible(shown);
}

void EntryForm::showOrderLayout(const QList<QWidget*>& replaced) {
    for (QWidget* w : replaced)
        w->hide();
    showNotes(true);
}

clsDetailing& EntryForm::programOptions() {
    return Detailing();
}

bool EntryForm::projectIsPhased() {
    return OpenProject::IsPhased();
}

void EntryForm::chainTabOrder(const QList<QWidget*>& order) {
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void EntryForm::nameCommands() {
    for (int i = 0; i < cmdArray.size(); ++i)
        if (cmdArray[i]) cmdArray[i]->setObjectName(QStringLiteral("cmdArray_%1").arg(i));
}

void EntryForm::followCommonControls(RQResize* resize, int widthTwips, int heightTwips,
                                     int holeFrameBottomTwips, int gridMarginTwips) {
    resize->setWidth(widthTwips);
    resize->setHeight(heightTwips);
    resize->setEnabled(true);
    resize->AddControl(tabArray0, RQResize::FollowWidth, this, 0);
    resize->AddControl(picArray[0], RQResize::FollowWidth, this, 60);
    resize->AddControl(picArray[4], RQResize::FollowWidth, picArray[0], 0);
    resize->AddControl(cmdArray[6], RQResize::KeepRightDistance, this);
    resize->AddControl(cmdArray[7], RQResize::KeepRightDistance, this);
    resize->AddControl(fraArray[0], RQResize::FollowWidth, this, 1570);
    resize->AddControl(fraArray[0], RQResize::FollowHeight, this, holeFrameBottomTwips);
    resize->AddControl(grdArray[1], RQResize::FollowWidth, fraArray[0], gridMarginTwips);
    resize->AddControl(grdArray[1], RQResize::FollowHeight, fraArray[0], gridMarginTwips);
    resize->AddControl(picArray[1], RQResize::FollowWidth, this, 60);
    resize->AddControl(fraArray[1], RQResize::FollowWidth, picArray[1], 0);
    resize->AddControl(grdArray[0], RQResize::FollowWidth, fraArray[1], gridMarginTwips);
    connect(resize, &RQResize::Resize, this, [this] { pictureResized(); });
}

void EntryForm::followCommandStrip(RQResize* resize) {
    resize->AddControl(picArray[2], RQResize::FollowWidth, this, 0);
    resize->AddControl(picArray[2], RQResize::KeepBottomDistance, this);
    resize->AddControl(lblMemberMessage, RQResize::FollowWidth, picArray[2], 60);
}

// ---- mirroring and forwarding

void EntryForm::showTab(qint32 tab) {
    mirrorTab(tabArray0, tab, entryCore().ChosenTab(), picArray[0], picArray[1]);
    tabShown(tab != EntryCore::tabSelected);
    Caption_Update();
}

void EntryForm::drawPreview() {
    QWidget* pic = picArray[4];
    if (!paintBarPicture(m_picture, pic->size(), pic->devicePixelRatioF(),
                         [this](SectionDrawing& drawing) { fillDrawing(drawing); }))
        return;
    pictureDrawn();
    pic->update();
}

void EntryForm::connectCommonCore() {
    EntryCore& e = entryCore();
    connect(&e, &EntryCore::buttonsChanged, this, [this] { showEnabled(); });
    connect(&e, &EntryCore::enabledChanged, this, [this] { showEnabled(); });
}

void EntryForm::connectCommonControls() {
    connect(tabArray0, &QTabBar::currentChanged, this, [this](int index) {
        guarded("tabArray_Click", [&] {
            entryCore().tabArray_Click(index == 1 ? EntryCore::tabSelected : EntryCore::tabDetails);
        });
    });
    for (int i = 0; i < cmdArray.size(); ++i) {
        if (!cmdArray[i]) continue;
        connect(cmdArray[i], &QPushButton::clicked, this, [this, i] {
            // A click leaves the focus on the button, as the command expects.
            if (QApplication::focusWidget() != cmdArray[i]) cmdArray[i]->setFocus(Qt::MouseFocusReason);
            guarded("cmdArray_Click", [&] { entryCore().cmdArray_Click(qint16(i)); });
        });
    }
}

void EntryForm::guarded(const char*, const std::function<void()>& action) {
    action();
}

// ---- keys and the picture

void EntryForm::keyPressEvent(QKeyEvent* event) {
    bool swallowed = false;
    guarded("Form_KeyDown", [&] { swallowed = windowKeyDown(entryCore(), event, cmdArray, false); });
    if (!swallowed) QWidget::keyPressEvent(event);
}

bool EntryForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched != this) {
        auto* key = static_cast<QKeyEvent*>(event);
        // F3 leaves the mark for the Selected tab, asking first: the field typed in is
        // left before, as a click on the tab leaves it.
        QPointer<QWidget> left;
        if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier && entryCore().DetailsTabChosen())
            left = leaveTypedField();
        bool swallowed = false;
        guarded("Form_KeyDown", [&] { swallowed = windowKeyDown(entryCore(), key, cmdArray, true); });
        backToField(left);
        if (swallowed) return true;
    }
    if (watched == picArray.value(4) && event->type() == QEvent::Resize && m_loaded) pictureResized();
    if (watched == picArray.value(4) && event->type() == QEvent::Paint) {
        // Moved to a screen of another scale, the bar is drawn again for it.
        if (!m_picture.isNull() && m_picture.devicePixelRatio() != picArray[4]->devicePixelRatioF())
            paintBarPicture(m_picture, picArray[4]->size(), picArray[4]->devicePixelRatioF(),
                            [this](SectionDrawing& drawing) { fillDrawing(drawing); });
        QPainter painter(picArray[4]);
        painter.drawImage(0, 0, m_picture);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- closing

void EntryForm::closeEvent(QCloseEvent* event) {
    // The field being typed in is left first, as a click elsewhere leaves it: what
    // leaving it works out (a new length's restraint holes) belongs to the mark
    // the closing question accepts. The grids are asked by the closing itself.
    const QPointer<QWidget> typing = leaveTypedField();
    bool mayClose = false;
    guarded("Form_QueryUnload", [&] { mayClose = entryCore().QueryUnload(); });
    closeWindow(
        event, mayClose, inHouse(), [this] { return handBackOrderLine(); },
        QStringLiteral("Exit ") + m_design.caption, m_design.family, m_counted);
    if (!event->isAccepted()) backToField(typing);
}

QWidget* EntryForm::leaveTypedField() {
    QWidget* typing = QApplication::focusWidget();
    if (!typing || !isAncestorOf(typing) || cmdArray.contains(qobject_cast<QPushButton*>(typing)) ||
        GridHasFocus(grdSelected) || GridHasFocus(grdHoles) ||
        std::any_of(grdArray.cbegin(), grdArray.cend(),
                    [&](const MSGrid* g) { return g && (g == typing || g->isAncestorOf(typing)); }))
        return nullptr;
    setFocus(Qt::OtherFocusReason);
    return typing;
}

void EntryForm::backToField(QWidget* field) {
    // Unless what followed put the focus on a field to correct. While the question's
    // box gives the activation back, the window's own focus child is the one to ask.
    const QWidget* now = QApplication::focusWidget();
    if (!now) now = window()->focusWidget();
    if (field && field->isVisible() && now == this) field->setFocus(Qt::OtherFocusReason);
}

// ---- what the core asks of the window

bool EntryForm::CommandHasFocus() {
    return commandHasFocus(this, cmdArray);
}

bool EntryForm::ShowQtyEntry() {
    return showQtyEntry(this, *this);
}

void EntryForm::ShowCopyMark() {
    frmCopyMark dialog(this);
    dialog.exec();
}

void EntryForm::Activate() {
    activate(this, m_mdiChild);
}

clsRQGrid& EntryForm::rqGrid(Grid grid) const {
    return grid == grdSelected ? m_grids->RQGrid_SelSections() : m_grids->RQGrid_HoleGroups();
}
