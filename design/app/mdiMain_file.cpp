// The main window's side of the design file: the design-file object's events,
// the caption, and the question asked when the window closes.
#include "design/app/basSVDesign.h"
#include "design/app/mdiMain.h"
#include "design/engine/clsSVDesign.h"
#include "design/file/DesignFile.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/frmDesignForm.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

#include <algorithm>
#include <exception>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace svdesign {

namespace {
QString reasonOf(const std::exception& e) {
    if (const auto* bad = dynamic_cast<const DesignFile::Unreadable*>(&e)) return bad->message();
    if (const auto* error = dynamic_cast<const vb::Error*>(&e)) return error->description();
    return FailureReason(e);
}
} // namespace

// ---- caption

void mdiMain::updateCaption() {
    if (!m_SaveFile) return;
    const QString name = m_SaveFile->FileName().trimmed();
    if (!name.isEmpty()) {
        setWindowTitle(basSVDesign::ApplicationTitle() + " - " + m_SaveFile->FileName());
        return;
    }
    setWindowTitle(TitleWithVersion() +
                   (m_SaveFile->Dirty() ? QStringLiteral(" - Unsaved ") : QStringLiteral(" - New ")) +
                   description());
}

void mdiMain::SaveFile_BlankUpdated(bool Blank) {
    Haldor().setNewEnabled(!Blank);
}

void mdiMain::SaveFile_DirtyUpdated(bool Dirty) {
    Haldor().setSaveEnabled(!m_SaveFile->Blank(), Dirty);
    if (m_SaveFile->FileName().trimmed().isEmpty()) updateCaption();
}

void mdiMain::SaveFile_FileNameUpdated(const QString& /*FileName*/) {
    updateCaption();
}

// ---- new, open, save

void mdiMain::closeOtherWindows() {
    QList<QPointer<QMdiSubWindow>> children;
    for (QMdiSubWindow* child : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        children << child;
    std::reverse(children.begin(), children.end());
    for (const QPointer<QMdiSubWindow>& child : std::as_const(children))
        if (child) child->close();
    // Closed windows go now, so the design object they read is not replaced under them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void mdiMain::SaveFile_NewFile(bool& Cancel) {
    const QString D = description();
    if (m_SaveFile->Dirty() && Common().MsgBox("Current " + D + " Information Will Be Lost - Proceed?",
                                               vb::vbQuestion | vb::vbYesNo, "New " + D) == vb::vbNo) {
        Cancel = true;
        return;
    }
    try {
        closeOtherWindows();
        SetSVDesign(NewSVDesign());
    } catch (const std::exception& e) {
        Cancel = true;
        Common().MsgBox("A new " + D.toLower() + " could not be started.\r\r" + reasonOf(e),
                        vb::vbExclamation | vb::vbOKOnly, "New " + D);
    }
}

void mdiMain::SaveFile_OpenFile(bool& Cancel, const QString& FileName) {
    const QString D = description();
    if (m_SaveFile->Dirty() && Common().MsgBox("Current " + D + " Information Will Be Lost - Proceed?",
                                               vb::vbQuestion | vb::vbYesNo, "Open " + D) == vb::vbNo) {
        Cancel = true;
        return;
    }
    clsMousePointer busy;
    busy.setPointerType(clsMousePointer::vbHourglass);
    // The file is read into a new design object first; the windows, the design
    // and the file name in hand are given up only once it was read whole.
    std::unique_ptr<clsSVDesign> design;
    try {
        clsSaveFile staged;
        staged.ReadData(FileName);
        design = NewSVDesign();
        DesignFile::Read(staged, *design);
    } catch (const std::exception& e) {
        Cancel = true;
        Common().MsgBox("Unable to Read " + D + " File: " + FileName.trimmed() + "\r\r" + reasonOf(e) +
                            "\r\rThe " + D.toLower() + " in hand is left as it was.",
                        vb::vbCritical | vb::vbOKOnly, QStringLiteral("Cannot Continue"));
        return;
    }
    try {
        closeOtherWindows();
        m_SaveFile->ReadData(FileName);
        SetSVDesign(std::move(design));
        m_SaveFile->RecentFileAdd(FileName);
        refreshRecentFiles();
    } catch (const std::exception& e) {
        // The file went between the two reads: a new design, never a half-read one.
        Cancel = true;
        SetSVDesign(NewSVDesign());
        m_SaveFile->ResetToNew();
        Common().MsgBox("Unable to Read " + D + " File: " + FileName.trimmed() + "\r\r" + reasonOf(e),
                        vb::vbCritical | vb::vbOKOnly, QStringLiteral("Cannot Continue"));
    }
    // Every line this program writes ends with a line end: a file ending in
    // the middle of one was cut short, and the value it ends in may be cut
    // too (a span of 12 read from 1200), though the file reads cleanly.
    if (!Cancel && m_SaveFile->ReadEndsMidLine())
        Common().MsgBox("The " + D.toLower() + " file " + FileName.trimmed() +
                            " ends part way through a line: it may have been cut short, and values "
                            "that stood after that point are missing or cut.\r\rCheck every input of the " +
                            D.toLower() + " before using its results or saving it.",
                        vb::vbExclamation | vb::vbOKOnly, "Open " + D);
}

void mdiMain::SaveFile_SaveFile(bool& Cancel, const QString& FileName) {
    bool composed = false;
    try {
        clsMousePointer busy;
        busy.setPointerType(clsMousePointer::vbHourglass);
        // Every open design window's fields reach the design object even without
        // Select: a connection window edited beside its member and left behind
        // it would otherwise lose what it shows once the design reads as saved.
        // The windows hold disjoint inputs, so their order does not matter.
        for (QMdiSubWindow* child : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
            auto* form = qobject_cast<frmDesignForm*>(child->widget());
            if (!form) continue;
            try {
                form->core().SaveFields();
            } catch (const std::exception&) {
                // The save goes on with what the design object holds.
            }
        }
        DesignFile::Write(*m_SaveFile, SVDesign());
        composed = true;
        m_SaveFile->WriteData(FileName);
        m_SaveFile->RecentFileAdd(FileName);
        refreshRecentFiles();
    } catch (const std::exception& e) {
        Cancel = true;
        const QString failure =
            "Unable to Save " + description() + " File: " + FileName.trimmed() + "\r\r" + reasonOf(e);
        // Where only the file could not be written, the design may go elsewhere.
        if (composed)
            m_SaveFile->SaveFailed(failure);
        else
            Common().MsgBox(failure, vb::vbCritical | vb::vbOKOnly, QStringLiteral("Cannot Continue"));
    }
}

// ---- closing

bool mdiMain::QueryUnload() {
    if (!m_SaveFile->Dirty()) return true;
    const QString D = description();
    const bool named = !m_SaveFile->FileName().trimmed().isEmpty();
    const int answer =
        Common().MsgBox(saveChangesQuestion(D, named), vb::vbExclamation | vb::vbYesNoCancel, "Exit " + D);
    if (answer == vb::vbCancel) return false;
    if (answer == vb::vbYes) {
        mnuFile_Click(3);
        // A cancelled save dialog, or a save that failed, keeps the window open.
        if (m_SaveFile->FileName().trimmed().isEmpty() || m_SaveFile->Dirty()) return false;
    }
    return true;
}

QString mdiMain::closeFailureReason(const std::exception& e) const {
    return reasonOf(e);
}

} // namespace svdesign
