// The main window's side of the project file: the design-file object's
// events, the caption, and the checks made when the window closes.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/entry/EntryForm.h"
#include "detailing/project/basProjectFile.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhase.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <algorithm>
#include <exception>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>

// ---- caption

QString mdiMain::ownCaption() const {
    // A maximised child window's title stands behind the caption while it is
    // shown; the area puts it back behind whatever caption is set.
    const QString caption = windowTitle();
    if (const QMdiSubWindow* child = m_mdiArea->currentSubWindow(); child && child->isMaximized()) {
        const QString shown = " - [" + child->windowTitle() + "]";
        if (caption.endsWith(shown)) return caption.chopped(shown.size());
    }
    return caption;
}

void mdiMain::setAppCaption(const QString& value) {
    const QString caption = ownCaption();
    const int at = m_AppCaption.isEmpty() ? -1 : int(caption.indexOf(m_AppCaption, 0, Qt::CaseSensitive));
    if (at >= 0)
        setWindowTitle(value + caption.mid(at + m_AppCaption.size()));
    else
        setWindowTitle(value + caption);
    m_AppCaption = value;
}

void mdiMain::updateCaptionForState() {
    if (inHouse() || !m_SaveFile) return;
    const QString name = m_SaveFile->FileName().trimmed();
    if (!name.isEmpty()) {
        setWindowTitle(m_AppCaption + " - " + m_SaveFile->FileName());
        return;
    }
    setWindowTitle(m_AppCaption +
                   (m_SaveFile->Dirty() ? QStringLiteral(" - Unsaved ") : QStringLiteral(" - New ")) +
                   description());
}

// ---- design-file events

void mdiMain::SaveFile_BlankUpdated(bool Blank) {
    Haldor().setNewEnabled(!Blank);
    Haldor().setAllowPrint(!Blank);
}

void mdiMain::SaveFile_DirtyUpdated(bool Dirty) {
    Haldor().setSaveEnabled(!m_SaveFile->Blank(), Dirty);
    if (!inHouse() && m_SaveFile->FileName().trimmed().isEmpty()) updateCaptionForState();
}

void mdiMain::SaveFile_FileNameUpdated(const QString& /*FileName*/) {
    if (inHouse()) return;
    updateCaptionForState();
}

bool mdiMain::closeOtherWindows(bool lastFirst) {
    QList<QPointer<QWidget>> others;
    for (QMdiSubWindow* child : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        others.append(child);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible()) continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || type == Qt::SplashScreen)
            continue;
        others.append(w);
    }
    if (lastFirst) std::reverse(others.begin(), others.end());
    for (const QPointer<QWidget>& w : std::as_const(others)) {
        if (!w) continue;
        if (!w->close() && w) return false;
    }
    return true;
}

bool mdiMain::closeOthersBeforeReplacing(const QString& title) {
    const QString question = "Current " + description() + " Information Will Be Lost - Proceed?";
    const bool asked = m_SaveFile->Dirty();
    if (asked && Common().MsgBox(question, vb::vbQuestion | vb::vbYesNo, title) == vb::vbNo) return false;
    if (!closeOtherWindows(true)) return false;
    // A mark accepted as its window closed has made a clean project dirty: it is
    // asked about before it goes with the project.
    if (!asked && m_SaveFile->Dirty() &&
        Common().MsgBox(question, vb::vbQuestion | vb::vbYesNo, title) == vb::vbNo)
        return false;
    return true;
}

void mdiMain::SaveFile_NewFile(bool& Cancel) {
    try {
        if (!closeOthersBeforeReplacing("New " + description())) {
            Cancel = true;
            return;
        }
        ProjectFile_New();
    } catch (const std::exception& e) {
        Cancel = true;
        Common().MsgBox("A new " + description().toLower() + " could not be started.\r\r" + FailureReason(e),
                        vb::vbExclamation | vb::vbOKOnly, "New " + description());
    }
}

void mdiMain::SaveFile_OpenFile(bool& Cancel, const QString& FileName) {
    const QString D = description();
    try {
        // Refused before anything is asked or closed: the open project stays as it is.
        if (!ProjectFile_IsProjectFile(FileName)) {
            Common().MsgBox(ProjectFile_NotAProjectFile(FileName), vb::vbCritical | vb::vbOKOnly,
                            QStringLiteral("Cannot Continue"));
            Cancel = true;
            return;
        }
        if (!closeOthersBeforeReplacing("Open " + D)) {
            Cancel = true;
            return;
        }
        clsMousePointer busy;
        busy.setPointerType(clsMousePointer::vbHourglass);
        // A file that cannot be read leaves a new, blank, unnamed project.
        if (!ProjectFile_Open(*m_SaveFile, FileName)) Cancel = true;
        refreshRecentFiles();
    } catch (const std::exception& e) {
        Cancel = true;
        ProjectFile_New();
        m_SaveFile->ResetToNew();
        Common().MsgBox("Unable to Read " + D + " File: " + FileName.trimmed() + "\r\r" + FailureReason(e),
                        vb::vbCritical | vb::vbOKOnly, QStringLiteral("Cannot Continue"));
    }
}

void mdiMain::storeActiveEdits() {
    // A window still editing a field stores it first; windows without the member are skipped.
    if (QWidget* active = Common().MDIActiveForm(this);
        active && active != this && active->metaObject()->indexOfMethod("SaveFields()") >= 0)
        QMetaObject::invokeMethod(active, "SaveFields", Qt::DirectConnection);
}

void mdiMain::SaveFile_SaveFile(bool& Cancel, const QString& FileName) {
    try {
        clsMousePointer busy;
        busy.setPointerType(clsMousePointer::vbHourglass);
        storeActiveEdits();
        if (!ProjectFile_Save(*m_SaveFile, FileName)) Cancel = true;
        refreshRecentFiles();
    } catch (const std::exception& e) {
        Cancel = true;
        Common().MsgBox("Unable to Save " + description() + " File: " + FileName.trimmed() + "\r\r" +
                            FailureReason(e),
                        vb::vbCritical | vb::vbOKOnly, QStringLiteral("Cannot Continue"));
    }
}

// ---- closing

bool mdiMain::HasUnsavedWork() const {
    // In-house work goes back to the order database as its window closes, not to a project file.
    if (!inHouse() && frmMdiFrame::HasUnsavedWork()) return true;
    for (const QMdiSubWindow* child : m_mdiArea->subWindowList()) {
        const auto* entry = dynamic_cast<const EntryForm*>(child->widget());
        if (entry && (inHouse() || entry->HoldsChangedMark())) return true;
    }
    return false;
}

bool mdiMain::QueryUnload() {
    // 1. Every other window closes first; one that refuses keeps the program open.
    if (!closeOtherWindows(false)) return false;
    // 2. In-house mode asks nothing more.
    if (inHouse()) return true;

    const QString D = description();
    const QString title = "Exit " + D;
    const bool named = !m_SaveFile->FileName().trimmed().isEmpty();

    // 3. Unsaved changes.
    if (m_SaveFile->Dirty()) {
        if (Haldor().AllowSave()) {
            const int answer =
                Common().MsgBox(saveChangesQuestion(D, named), vb::vbExclamation | vb::vbYesNoCancel, title);
            if (answer == vb::vbCancel) return false;
            if (answer == vb::vbYes) {
                mnuFile_Click(3);
                // A cancelled save dialog, or a save that failed, keeps the window open.
                if (m_SaveFile->FileName().trimmed().isEmpty() || m_SaveFile->Dirty()) return false;
            }
        } else {
            const QString question =
                named ? D + " Changes Are Not Saved Automatically - Are You Sure?"
                      : "Entered " + D + " Details Are Not Saved Automatically - Are You Sure?";
            if (Common().MsgBox(question, vb::vbExclamation | vb::vbYesNo, title) != vb::vbYes) return false;
        }
    }

    // 4. A transfer file older than the project's last revision.
    double revised = 0;
    double extracted = 0;
    QDateTime latestExtracted;
    for (const clsPhase& phase : OpenProject::Phases()) {
        const double r = vb::toDateSerial(phase.revised());
        const double x = vb::toDateSerial(phase.extracted());
        if (r > revised) revised = r;
        if (x > extracted) {
            extracted = x;
            latestExtracted = phase.extracted();
        }
    }
    if (revised > extracted) {
        const QString question =
            latestExtracted.isValid() && !vb::isZeroDay(latestExtracted)
                ? QStringLiteral(
                      "This project file has been revised after the transfer file was last created.  "
                      "Do you want to recreate the transfer file now?")
                : QStringLiteral("A transfer file hasn't been created for this project.  "
                                 "Do you want to create the transfer file now?");
        if (Common().MsgBox(question, vb::vbExclamation | vb::vbYesNo, title) == vb::vbYes) mnuFile_Click(16);
    }
    return true;
}
