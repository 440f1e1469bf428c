/*
 * Connects the application object to its main window and forms. setMainWindow stores the File menu
 * and toolbar actions under separate sets of indexes, and the enable setters switch the matching
 * entries in both places, with the m_Allow flags overriding a request to turn a command on. Until
 * setMainWindow has run, the lookups find no action and the setters change nothing on screen. The
 * rest places forms through RQForm, runs modal dialogs, finds the window whose help page is meant,
 * and resets window positions or the fields of a form.
 */
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/frmAbout.h"
#include "framework/frmClient.h"
#include "framework/frmDisclaimer.h"
#include "framework/frmJobDetails.h"
#include "framework/LoadedForms.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/help/Help.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

// ---- the main window's commands

void clsHaldor::setMainWindow(QWidget* mainWindow, const QMap<int, QAction*>& fileMenu,
                              const QMap<int, QAction*>& toolbarButtons, QWidget* toolbar) {
    m_mainWindow = mainWindow;
    m_toolbar = toolbar;
    // Old entries are cleared first, so a second call replaces the commands instead of mixing two
    // windows' actions.
    m_fileMenu.clear();
    for (auto it = fileMenu.constBegin(); it != fileMenu.constEnd(); ++it)
        m_fileMenu.insert(it.key(), it.value());
    m_toolbarButtons.clear();
    for (auto it = toolbarButtons.constBegin(); it != toolbarButtons.constEnd(); ++it)
        m_toolbarButtons.insert(it.key(), it.value());
}

QWidget* clsHaldor::MainWindow() const {
    return m_mainWindow;
}
RQHelpLine* clsHaldor::HelpLine() const {
    return m_helpLine;
}
void clsHaldor::setHelpLine(RQHelpLine* line) {
    m_helpLine = line;
}

void clsHaldor::runHelpMenu(int index) const {
    if (m_helpMenu) m_helpMenu(index);
}

void clsHaldor::ShowHelpFor(const QWidget* inHand) const {
    // A message box or a standard dialog has no page of its own: its help is that
    // of the window that showed it, which for a box over the main window is the
    // child window in hand. A box shown while none of the program's windows was
    // active has no owner: the main window's help is meant then.
    if (const QWidget* box = inHand ? inHand->window() : nullptr;
        qobject_cast<const QMessageBox*>(box) || qobject_cast<const QFileDialog*>(box) ||
        qobject_cast<const QInputDialog*>(box) || qobject_cast<const QProgressDialog*>(box)) {
        // The parent may be any widget, even the main window, so the result still goes through the
        // main window check below.
        if (box->parentWidget())
            inHand = box->parentWidget();
        else if (m_mainWindow)
            inHand = m_mainWindow;
    }
    // In the main window itself, the child window in hand is the one meant.
    if (inHand && m_mainWindow && inHand->window() == m_mainWindow) {
        // Climbs the parents from the widget in hand. One inside an MDI child keeps its own place;
        // one outside, such as a toolbar button, gives way to the active child's content. With no
        // active child, the widget in hand stays as it was.
        bool inChild = false;
        for (const QWidget* w = inHand; w && !inChild; w = w->parentWidget())
            inChild = qobject_cast<const QMdiSubWindow*>(w) != nullptr;
        const auto* area = m_mainWindow->findChild<QMdiArea*>();
        if (!inChild && area && area->activeSubWindow() && area->activeSubWindow()->widget())
            inHand = area->activeSubWindow()->widget();
    }
    help::showPageOf(PathToHelp(), inHand);
}

QAction* clsHaldor::fileItem(int index) const {
    // An index with no entry gives a null action, which enable() and the state getters allow for.
    return m_fileMenu.value(index);
}
QAction* clsHaldor::toolButton(int index) const {
    return m_toolbarButtons.value(index);
}

void clsHaldor::redrawToolbar() const {
    if (m_toolbar) m_toolbar->update();
}

namespace {
void enable(QAction* action, bool on) {
    if (action) action->setEnabled(on);
}
} // namespace

bool clsHaldor::NewEnabled() const {
    // The state is read from the menu action itself, so there is no separate flag to keep in step;
    // with no action the answer is false.
    const QAction* item = fileItem(0);
    return item && item->isEnabled();
}

void clsHaldor::setNewEnabled(bool value) {
    // A request to enable is lowered to false while New is not allowed; a request to disable goes
    // through either way. File menu index 0 and toolbar index 1 stand for the same command.
    if (!m_AllowNew) value = false;
    enable(fileItem(0), value);
    enable(toolButton(1), value);
    redrawToolbar();
}

bool clsHaldor::PrintEnabled() const {
    const QAction* item = fileItem(7);
    return item && item->isEnabled();
}

void clsHaldor::setPrintEnabled(bool value) {
    if (!m_AllowPrint) value = false;
    for (int item : {7, 8})
        enable(fileItem(item), value);
    for (int button : {5, 6})
        enable(toolButton(button), value);
    // Word output only where the program has the component and it is ready.
    const bool word = value && m_wordOutput && m_wordOutput();
    // The Word entries follow the lowered value, so they are off whenever printing is off, and the
    // callback is asked only when printing is on.
    for (int item : {11, 12})
        enable(fileItem(item), word);
    for (int button : {9, 10})
        enable(toolButton(button), word);
    redrawToolbar();
}

// The argument is ignored: the answer is the state of File item 3, and item 4 is not looked at.
bool clsHaldor::SaveEnabled(bool) const {
    const QAction* item = fileItem(3);
    return item && item->isEnabled();
}

void clsHaldor::setSaveEnabled(bool SaveFileOpen, bool value) {
    if (!m_AllowSave) {
        SaveFileOpen = false;
        value = false;
    }
    enable(fileItem(3), value);
    enable(toolButton(3), value);
    redrawToolbar();
    // Item 4 needs only one of the two values. For an open file without changes (SaveFileOpen
    // true, value false), item 3 is off and item 4 is on.
    enable(fileItem(4), SaveFileOpen || value);
}

void clsHaldor::setAllowNew(bool value) {
    if (value == m_AllowNew) return;
    // Stored before the setter is called, because setNewEnabled reads the flag. Once allowed, New
    // comes on only if the current work is not blank.
    m_AllowNew = value;
    setNewEnabled(!saveBlank());
}

void clsHaldor::setAllowPrint(bool value) {
    if (value == m_AllowPrint) return;
    m_AllowPrint = value;
    // Unlike New and Save, this asks nothing about the current work: allowing printing turns the
    // print entries on at once.
    setPrintEnabled(value);
}

void clsHaldor::setAllowSave(bool value) {
    if (value == m_AllowSave) return;
    m_AllowSave = value;
    // Item 3 follows unsaved changes, while item 4 also comes on for unchanged work that is not
    // blank.
    setSaveEnabled(!saveBlank(), saveDirty());
}

// ---- windows

void clsHaldor::SetUpForm(RQForm* rqfrm, const FormPlace& place) const {
    const bool remember = SaveWindowPositions();
    RQForm::Setup setup;
    setup.DefaultWidth = place.width;
    setup.DefaultHeight = place.height;
    setup.DefaultPosition = 5;
    setup.DefaultWindowState = place.windowState;
    setup.MoveCursorToDefault = place.moveCursorToDefault;
    setup.HelpLine = place.helpLine ? HelpLine() : nullptr;
    setup.WindowFlag = place.windowFlag;
    setup.PathToWindowPositionsINI = m_PathToWindowPositionsINI;
    // Last size and position are used only when both the form's place asks for them and the saving
    // of window positions is on; otherwise the defaults above apply.
    setup.StartAtLastSize = place.lastSize && remember;
    setup.StartAtLastPosition = place.lastPosition && remember;
    rqfrm->setUp(setup);
}

void clsHaldor::ShowAboutBox(QWidget* Parent) const {
    frmAbout box(ApplicationTitle(), Common().AppVersion(), LegalNotice(),
                 Parent ? Parent->windowIcon() : qApp->windowIcon(), Parent);
    box.exec();
}

QString clsHaldor::LegalNotice() {
    // The program's legal notice is its "LegalCopyright" application property.
    const QString legal = qApp->property("LegalCopyright").toString();
    return legal.isEmpty() ? QStringLiteral("Copyright \u00A9 Orlesk. All rights reserved.") : legal;
}

void clsHaldor::ShowDisclaimer() {
    frmDisclaimer dialog(m_mainWindow);
    // The texts are numbered from 1 to 5, and are filled in before exec(), which does not return
    // until the dialog is closed.
    for (int i = 1; i <= 5; ++i)
        dialog.setDisclaimerText(i, DisclaimerText(i));
    dialog.exec();
}

bool clsHaldor::ShowClient() {
    frmClient dialog(m_mainWindow);
    dialog.exec();
    // The result is the dialog's own Updated() state, not the exec() code, so it does not depend
    // directly on how the dialog was closed.
    return dialog.Updated();
}

bool clsHaldor::ShowJobDetails() {
    frmJobDetails dialog(m_mainWindow);
    dialog.exec();
    return dialog.Updated();
}

void clsHaldor::ResetWinPos() {
    if (Common().MsgBox(QStringLiteral("Reset Standard Window Positions?"), vb::vbYesNo | vb::vbQuestion,
                        QStringLiteral("Reset Window Positions")) != vb::vbYes)
        return;
    // Resetting the forms may change which window is active, so the present one is noted and
    // activated again at the end. The QPointer turns null if that window is destroyed in between.
    QPointer<QWidget> active = QApplication::activeWindow();
    // Removed ahead of the loop, so that the loads below do not bring the old positions back.
    if (!m_PathToWindowPositionsINI.isEmpty() && QFile::exists(m_PathToWindowPositionsINI))
        QFile::remove(m_PathToWindowPositionsINI);
    for (QWidget* form : loadedForms()) {
        if (form == m_mainWindow || form->findChild<QMdiArea*>()) continue;
        // Only a direct child with this name counts, so a form is not handled through an RQForm
        // that belongs to something nested in it.
        RQForm* rqfrm = form->findChild<RQForm*>(QStringLiteral("rqfrm"), Qt::FindDirectChildrenOnly);
        if (!rqfrm) continue;
        QWidget* frame = RQForm::frameOf(form);
        // Clears just the minimized and maximized bits and leaves other state bits alone. It comes
        // before the sizing, which is meant for the normal window.
        frame->setWindowState(frame->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        if (rqfrm->StartAtLastSize()) rqfrm->LoadSize(form);
        rqfrm->SetDefaultPosition(form);
        // The default position is set in every case; this replaces it only for forms that start
        // where they were last.
        if (rqfrm->StartAtLastPosition()) rqfrm->LoadPosition(form);
    }
    if (active) active->activateWindow();
}

void clsHaldor::ResetFields(QWidget* frm) {
    // Without a form given, the active MDI child is the one cleared; with none active, nothing
    // happens.
    if (!frm) frm = Common().MDIActiveForm(m_mainWindow);
    if (!frm) return;
    // The search is recursive, so controls inside frames and tabs are reset too.
    for (QWidget* control : frm->findChildren<QWidget*>()) {
        if (auto* box = qobject_cast<RQTextBox*>(control)) {
            // A numeric box is set to the number 0 rather than left empty.
            if (box->NumericFormat())
                box->setNumericValue(0);
            else
                box->setText(QString());
        } else if (auto* check = qobject_cast<RQ2CheckBox*>(control)) {
            check->setValue(false);
        } else if (QString::fromLatin1(control->metaObject()->className()) == QLatin1String("QLineEdit")) {
            // The edit part of a combo box or spin box is no control of the form.
            QWidget* owner = control->parentWidget();
            if (qobject_cast<QComboBox*>(owner) || qobject_cast<QAbstractSpinBox*>(owner)) continue;
            // The class name test above matches the exact name, so a derived class with its own
            // meta-object is passed over here, whereas the qobject_cast branches also accept
            // subclasses.
            static_cast<QLineEdit*>(control)->clear();
        } else if (QString::fromLatin1(control->metaObject()->className()) == QLatin1String("QCheckBox")) {
            static_cast<QCheckBox*>(control)->setChecked(false);
        }
    }
}
