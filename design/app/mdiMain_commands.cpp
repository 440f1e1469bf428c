// The main window's menu and toolbar commands.
#include "design/app/basSVDesign.h"
#include "design/app/mdiMain.h"
#include "design/forms/frmDesignForm.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/clsSaveFile.h"
#include "framework/clsWinAPI.h"
#include "framework/ReportRegistry.h"
#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "platform/word/WordOutput.h"

#include <exception>
#include <QAction>

namespace svdesign {

namespace {
// Must agree with kExit in mdiMain.cpp: Exit starts out at this item, and the recent files take
// its place from here on.
constexpr int kFirstRecentFile = 14;
} // namespace

// Lines about failed commands go to the same error log that printReport hands to the report
// printer.
void mdiMain::logCommandFailure(const QString& line) const {
    basSVDesign::ErrorLog().Output(line);
}

// QueryUnload also calls this, with 3, to save before closing, so the item numbers matter beyond
// the menu itself.
void mdiMain::mnuFile_Click(int Index) {
    const QString D = description();
    switch (Index) {
    case 0:
        guarded("New " + D, [this] { m_SaveFile->NewFile(); });
        return;
    case 1:
        guarded("Open " + D, [this] { m_SaveFile->OpenFile(QString()); });
        return;
    case 3:
        // An unnamed design passes an empty name here, which makes this the same call as Save As.
        guarded("Save " + D, [this] { m_SaveFile->SaveFile(m_SaveFile->FileName()); });
        return;
    case 4:
        guarded("Save " + D + " As", [this] { m_SaveFile->SaveFile(QString()); });
        return;
    case 6:
        guarded(QStringLiteral("Print Setup"), [this] { printerSetup(); });
        return;
    case 7:
        guarded(QStringLiteral("Print"), [this] { printReport(false); });
        return;
    case 8:
        guarded(QStringLiteral("Print Preview"), [this] { printReport(true); });
        return;
    case 11:
        guarded(QStringLiteral("Output to Word"), [this] { outputToWord(false); });
        return;
    case 12:
        guarded(QStringLiteral("Output to Word Document File"), [this] { outputToWord(true); });
        return;
    default:
        break;
    }
    if (Index < kFirstRecentFile) return; // separators and the hidden item
    // The count is read at each click because the recent files push Exit down. With three of them,
    // items 14 to 16 open files and Exit is 18.
    const int n = m_SaveFile->RecentFileCount();
    if (Index < kFirstRecentFile + n) {
        // Recent files are numbered from 1: item 14 gives 14 - 13 = 1, item 16 gives 3.
        const qint16 number = qint16(Index - (kFirstRecentFile - 1));
        guarded("Open " + D, [this, number] {
            // A file gone since it was listed is marked so in the list.
            if (!m_SaveFile->OpenFile(m_SaveFile->RecentFile(number))) refreshRecentFiles();
        });
        return;
    }
    // Indexes past the recent files end here; with no recent files that is already item 14.
    close();
}

// Tells the user itself when no printer is found, so callers just return on false. Print Preview
// needs a printer too.
bool mdiMain::printerInstalled() {
    if (!ApplicationPrinter::installedPrinters().isEmpty()) return true;
    Common().MsgBox(
        QStringLiteral("Printer driver not installed - Please use the standard Windows Add Printer "
                       "option to set-up an appropriate driver"),
        vb::vbCritical | vb::vbOKOnly, QStringLiteral("Cannot Proceed"));
    return false;
}

void mdiMain::printerSetup() {
    if (!printerInstalled()) return;
    // The tool tip is refreshed only when the set-up reports true.
    if (ReportRegistry::printSetup(*m_vspMain)) refreshPrintTooltip();
}

// Printer, active window and report are checked before the job details are asked for, so nobody
// fills those in for a report that cannot be run.
void mdiMain::printReport(bool preview) {
    const QString title = preview ? QStringLiteral("Print Preview") : QStringLiteral("Print");
    if (!printerInstalled()) return;
    const frmDesignForm* active = ActiveDesignForm();
    if (!active) return;
    // The report is found by the window's object name: frmColmInp gives "repfrmColmInp". A report
    // must be registered under exactly that name, and outputToWord builds the same one.
    const QString report = "rep" + active->objectName();
    if (!ReportRegistry::instance().contains(report)) {
        Common().MsgBox("The report of the " + active->core().Caption() + " window is not available yet.",
                        vb::vbInformation | vb::vbOKOnly, title);
        return;
    }
    // False ends the command with no further message from here.
    if (!Haldor().ShowJobDetails()) return;
    clsRQCommonDialog* dialog = basSVDesign::CommonDialog();
    if (!dialog) {
        Common().MsgBox(
            QStringLiteral("Printing is not available: the printer set-up could not be prepared."),
            vb::vbExclamation | vb::vbOKOnly, title);
        return;
    }
    if (preview)
        ReportRegistry::previewReport(report, *m_vspMain, *dialog, this);
    else
        ReportRegistry::printReport(report, *m_vspMain, *dialog, this,
                                    [](const QString& line) { basSVDesign::ErrorLog().Output(line); });
}

void mdiMain::outputToWord(bool toFile) {
    ::WordOutput* word = basSVDesign::WordOutputComponent();
    const frmDesignForm* active = ActiveDesignForm();
    if (!word || !basSVDesign::WordCommandsAvailable() || !active) return;
    // Only the results the window shows go to Word: never a stale or failed run's.
    if (!active->core().ResultsSheetVisible()) return;
    if (!Haldor().ShowJobDetails()) return;
    // The preview sets its own report name on this same component, so the name is set again before
    // every output.
    word->setReportName("rep" + active->objectName());
    bool flag = false;
    if (toFile)
        word->OutputToDocumentFile(flag);
    else
        word->OutputToWord(flag);
}

void mdiMain::mnuDesign_Click(int Index) {
    // Same order as kDesignWindows in mdiMain.cpp, which decides which items are enabled; change
    // both together.
    static const char* const windows[] = {"frmMezzInp", "frmRailInp", "frmColmInp"};
    if (Index < 0 || Index >= 3) return;
    guarded(basSVDesign::ApplicationTitle(), [this, Index] { ShowForm(QLatin1String(windows[Index])); });
}

// The first two items share one window, told apart by the variant letter. ShowForm uses the letter
// only when it makes a window; one already open under that name is brought forward as it is.
void mdiMain::mnuConnections_Click(int Index) {
    guarded(basSVDesign::ApplicationTitle(), [this, Index] {
        switch (Index) {
        case 0:
            ShowForm(QStringLiteral("frmConninms"), QStringLiteral("M"));
            break;
        case 1:
            ShowForm(QStringLiteral("frmConninms"), QStringLiteral("S"));
            break;
        case 2:
            ShowForm(QStringLiteral("frmConninpc"));
            break;
        case 3:
            ShowForm(QStringLiteral("frmColmTop"));
            break;
        default:
            break;
        }
    });
}

void mdiMain::mnuOptions_Click(int Index) {
    guarded(QStringLiteral("Options"), [this, Index] {
        // The frame's shared options come first. Only item 6, the entry reset that
        // setResetEntryEnabled switches, is carried on with here.
        if (runOptionsCommand(Index) || Index != 6) return;
        if (frmDesignForm* form = ActiveDesignForm()) {
            try {
                form->core().ResetFields();
            } catch (const std::exception&) {
                try {
                    // Fallback when the window's own reset throws. A second failure is dropped, so
                    // guarded never sees it.
                    Haldor().ResetFields(form);
                } catch (const std::exception&) {
                }
            }
        }
    });
}

// The configured path wins if it is not blank and the file exists. Otherwise only its file name is
// kept and looked for in the fixed CD folder; a path without a file name gives an empty result.
QString mdiMain::TechnicalHandbookPath() const {
    const QString path = Haldor().PathToTechnicalHandbook();
    if (!path.trimmed().isEmpty() && Common().FileExists(path)) return path;
    const QString fileName = Common().ExtractFileName(path);
    if (fileName.isEmpty()) return {};
    return Haldor().CDFilePath(QStringLiteral("T907/Program Files/Haldor Building Systems/T907/") + fileName);
}

// Also reached through the help handler that handOverCommands gives to Haldor. Item 2, if the
// shared help commands do not take it, opens the handbook, and does nothing when no path is found.
void mdiMain::mnuHelp_Click(int Index) {
    guarded(QStringLiteral("Help"), [this, Index] {
        if (runHelpCommand(Index, basSVDesign::CommonDialog()) || Index != 2) return;
        const QString handbook = TechnicalHandbookPath();
        if (!handbook.isEmpty())
            clsWinAPI().API_ShellExecute(handbook, nullptr, QString(), QString(), QString(),
                                         clsWinAPI::SW_SHOWNORMAL);
    });
}

} // namespace svdesign
