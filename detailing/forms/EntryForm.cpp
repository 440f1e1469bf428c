#include "detailing/forms/EntryForm.h"

#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/forms/EntryCopyOwner.h"
#include "detailing/forms/EntryCore.h"
#include "detailing/forms/EntryGridOwner.h"
#include "detailing/forms/EntryWindows.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/drawing/SectionDrawing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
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

// ---- opening

bool EntryForm::openInMain() {
    // In in-house mode the window opens on the order line's marks or not at all.
    if (inHouse() && !entryform::readOrderLine([this] { readOrderLine(); }, m_design.caption)) return false;
    beforeFirstShow();
    m_mdiChild = showInMain(this);
    afterFirstShow();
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
    // Every key reaches the window before the control that has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    setFieldTabOrder();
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

// ---- mirroring and forwarding

void EntryForm::showTab(qint32 tab) {
    mirrorTab(tabArray0, tab, entryCore().ChosenTab(), picArray[0], picArray[1]);
    tabShown(tab != EntryCore::tabSelected);
    Caption_Update();
}

void EntryForm::drawPreview() {
    QWidget* pic = picArray[4];
    if (!paintBarPicture(m_picture, pic->size(), [this](SectionDrawing& drawing) { fillDrawing(drawing); }))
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
        bool swallowed = false;
        guarded("Form_KeyDown", [&] {
            swallowed = windowKeyDown(entryCore(), static_cast<QKeyEvent*>(event), cmdArray, true);
        });
        if (swallowed) return true;
    }
    if (watched == picArray.value(4) && event->type() == QEvent::Resize && m_loaded) pictureResized();
    if (watched == picArray.value(4) && event->type() == QEvent::Paint) {
        QPainter painter(picArray[4]);
        painter.drawImage(0, 0, m_picture);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- closing

void EntryForm::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    guarded("Form_QueryUnload", [&] { mayClose = entryCore().QueryUnload(); });
    closeWindow(
        event, mayClose, inHouse(), [this] { return handBackOrderLine(); },
        QStringLiteral("Exit ") + m_design.caption, m_design.family, m_counted);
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
