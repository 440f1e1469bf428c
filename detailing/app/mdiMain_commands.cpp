// The main window's menu and toolbar commands and its background clicks.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/app/OutputTextForm.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/transfer/clsTransfer.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/clsSaveFile.h"
#include "framework/clsWinAPI.h"
#include "framework/ReportRegistry.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

#include <exception>
#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>

namespace {
// With n recent files, indexes 19 to 18 + n open them and any index above closes the window: four
// files take 19 to 22 and Exit is 23; with none, 19 already closes.
constexpr int kFirstRecentFile = 19;
} // namespace

// A vb::Error gives its own text with the number in brackets after it; any other exception is
// worded by FailureReason.
QString mdiMain::commandFailureReason(const std::exception& e) const {
    if (const auto* error = dynamic_cast<const vb::Error*>(&e))
        return error->description() + " (" + QString::number(error->number()) + ")";
    return FailureReason(e);
}

void mdiMain::log(const QString& line) const {
    basDetailing::ErrorLog().Output(line);
}

void mdiMain::logStamped(const QString& line) const {
    basDetailing::ErrorLog().LogError(line);
}

// Each command runs inside guarded, under the title given as its first argument; the two transfer
// commands call guarded themselves. QueryUnload also calls this with 3 to save and 16 to export,
// so those two indexes must keep their meaning.
void mdiMain::mnuFile_Click(int Index) {
    const QString D = description();
    switch (Index) {
    case 0:
        guarded("New " + D, [this] {
            // The properties are shown only when NewFile returns true, so a refused new project
            // leaves the user where they were.
            if (m_SaveFile->NewFile()) Detailing().ShowProjectProperties(true);
        });
        return;
    case 1:
        guarded("Open " + D, [this] {
            // The two log lines bracket the call. If OpenFile throws, the closing one is skipped,
            // so an opening brace without its partner marks a call that did not return normally.
            logStamped(QStringLiteral("SaveFile.OpenFile {"));
            m_SaveFile->OpenFile(QString());
            logStamped(QStringLiteral("SaveFile.OpenFile }"));
        });
        return;
    case 3:
        guarded("Save " + D, [this] {
            logStamped(QStringLiteral("SaveFile.SaveFile {"));
            m_SaveFile->SaveFile(m_SaveFile->FileName());
            logStamped(QStringLiteral("SaveFile.SaveFile }"));
        });
        return;
    case 4:
        // Save As passes an empty name where Save passes the current one.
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
    case 14:
        guarded(D + " Properties", [] { Detailing().ShowProjectProperties(false); });
        return;
    case 16:
        exportTransferFile();
        return;
    case 17:
        importTransferFile();
        return;
    default:
        break;
    }
    // Covers 2, 5, 9 to 13, 15 and 18, which have no case above.
    if (Index < kFirstRecentFile) return; // separators and the hidden items
    const int n = m_SaveFile->RecentFileCount();
    if (Index < kFirstRecentFile + n) {
        // Turns the menu index into a number counted from 1: index 19 gives 1 and 22 gives 4. The
        // lambda copies it, as the command may run after this call has returned.
        const qint16 number = qint16(Index - (kFirstRecentFile - 1));
        guarded("Open " + D, [this, number] {
            logStamped(QStringLiteral("SaveFile.OpenFile {"));
            // A file gone since it was listed is marked so in the list.
            if (!m_SaveFile->OpenFile(m_SaveFile->RecentFile(number))) refreshRecentFiles();
            logStamped(QStringLiteral("SaveFile.OpenFile }"));
        });
        return;
    }
    // Reached by every index from 19 + n up, so Exit needs no fixed number while the recent list
    // grows and shrinks.
    close();
}

void mdiMain::exportTransferFile() {
    guarded(QStringLiteral("Export Project Transfer File"), [this] {
        // The flag is declared outside the inner block because it must outlive the transfer
        // object, which is destroyed before the project is saved.
        bool exported = false;
        {
            clsTransfer transfer;
            // The object is handed its own address, which is valid only until the end of this
            // block.
            transfer.setInstance(&transfer);
            transfer.setCommonDialog(m_dlgMain.get());
            exported = transfer.SaveFile();
        }
        // The project, now stamped as exported, is saved after an export that was
        // written; a refused or failed one leaves the project file as it was.
        if (exported) m_SaveFile->SaveFile(m_SaveFile->FileName());
    });
}

void mdiMain::importTransferFile() {
    guarded(QStringLiteral("Import Project Transfer File"), [this] {
        clsTransfer transfer;
        transfer.setInstance(&transfer);
        transfer.setCommonDialog(m_dlgMain.get());
        // Set before OpenFile, so that the viewer is in place for any text the import wants to
        // show. The import does not save the project afterwards, as the export does.
        transfer.OutputTextViewer = [this](const QString& caption, const QString& text) {
            OutputTextForm::Show(caption, text, this);
        };
        transfer.OpenFile();
    });
}

void mdiMain::printerSetup() {
    if (ReportRegistry::printSetup(*m_vspMain)) refreshPrintTooltip();
}

// Print and Print Preview share every step up to the last. The order matters: edits are stored,
// the screen is named, the user chooses in ShowReportDetails, and only then is the chosen report
// read and the page turned to suit it.
void mdiMain::printReport(bool preview) {
    // The report is of what a save would write: the row being typed goes in
    // first, as Save takes it, rather than show in one report and not another.
    storeActiveEdits();
    // The report choice is told which screen it was asked from: the active child window's object
    // name, or the main window's own when no child is active.
    const QWidget* active = Common().MDIActiveForm(this);
    Detailing().setReportingScreen(active ? active->objectName() : objectName());
    if (!Detailing().ShowReportDetails()) return;
    const QString report = Detailing().ChosenReport();
    // These two reports print upright; any other name, an empty one included, prints landscape.
    const bool listing = report == QLatin1String("repSummary") || report == QLatin1String("repCosting");
    m_vspMain->setOrientation(listing ? PrintControl::orPortrait : PrintControl::orLandscape);
    clsRQCommonDialog* dialog = basDetailing::CommonDialog();
    if (!dialog) {
        Common().MsgBox(
            QStringLiteral("Printing is not available: the printer set-up could not be prepared."),
            vb::vbExclamation | vb::vbOKOnly,
            preview ? QStringLiteral("Print Preview") : QStringLiteral("Print"));
        return;
    }
    if (preview) {
        ReportRegistry::previewReport(report, *m_vspMain, *dialog, this);
    } else {
        // Printing also gets a callback that writes its lines to the log; a preview is given none.
        ReportRegistry::printReport(report, *m_vspMain, *dialog, this,
                                    [this](const QString& line) { log(line); });
    }
}

// Called with a menu index or, from a click on the background, with a quadrant number 0 to 3. An
// index with no family, or a family with no window to open, is ignored.
void mdiMain::mnuView_Click(int Index) {
    const FamilyDescriptor* family = viewFamily(Index);
    if (!family || !family->OpenWindow) return;
    const std::function<void()> entry = family->OpenWindow;
    const QString name = family->WindowName;
    // Held to run after a command in hand, it outlives this call: nothing by reference.
    guarded(basDetailing::ApplicationTitle(), [this, entry, name, Index] {
        // An entry window needs at least one phase. With none, the project properties are offered
        // first, and if there is still none afterwards the command ends without opening anything.
        if (OpenProject::Phases().Count() == 0) {
            Detailing().ShowProjectProperties(false);
            if (OpenProject::Phases().Count() == 0) return;
        }
        // An open window is found by its object name, which must equal the family's WindowName;
        // otherwise entry() runs again for a window already there. Hidden windows do not count as
        // open.
        for (QMdiSubWindow* child : m_mdiArea->subWindowList()) {
            if (child->widget() && child->widget()->objectName() == name && !child->isHidden()) {
                // Back from an icon; otherwise as the user left it, maximised or not.
                if (child->isMinimized()) child->showNormal();
                m_mdiArea->setActiveSubWindow(child);
                child->raise();
                return;
            }
        }
        if (Index == 0) log(QStringLiteral("mnuView_Click: a"));
        entry();
        if (Index == 0) log(QStringLiteral("mnuView_Click: b"));
    });
}

void mdiMain::mnuOptions_Click(int Index) {
    guarded(QStringLiteral("Options"), [this, Index] { runOptionsCommand(Index); });
}

// Tries the configured path first, then looks for a file of the same name in a fixed folder on
// each CD drive, in the order the drives are listed. The result is empty when neither finds it, so
// any path returned existed when it was checked.
QString mdiMain::TechnicalHandbookPath() const {
    const QString path = Haldor().PathToTechnicalHandbook();
    if (!path.trimmed().isEmpty() && Common().FileExists(path)) return path;
    const QString fileName = Common().ExtractFileName(path);
    // Without a file name the candidate would be the folder itself, so the drives are not
    // searched.
    if (fileName.isEmpty()) return {};
    QStringList drives;
    Common().GetCDDrives(drives);
    for (const QString& root : std::as_const(drives)) {
        if (root.isEmpty()) continue;
        const QString candidate = Common().EndWithSlash(root) +
                                  QStringLiteral("T907/Program Files/Haldor Building Systems/T907/") +
                                  fileName;
        if (Common().FileExists(candidate)) return candidate;
    }
    return {};
}

void mdiMain::mnuHelp_Click(int Index) {
    guarded(QStringLiteral("Help"), [this, Index] {
        // runHelpCommand gets every index first. Only index 2, and only when that call returns
        // false, goes on to the handbook.
        if (runHelpCommand(Index, basDetailing::CommonDialog()) || Index != 2) return;
        const QString handbook = TechnicalHandbookPath();
        if (handbook.isEmpty())
            Common().MsgBox(QStringLiteral("The technical handbook cannot be found:\r\r") +
                                Haldor().PathToTechnicalHandbook(),
                            vb::vbExclamation, QStringLiteral("Technical Handbook"));
        else
            clsWinAPI().API_ShellExecute(handbook, nullptr, QString(), QString(), QString(),
                                         clsWinAPI::SW_SHOWNORMAL);
    });
}

// ---- the background: one product graphic per quadrant

int mdiMain::quadrantViewItem(const QSize& area, const QPoint& at) {
    // Quadrants are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right. The middle
    // line belongs to the left and top halves, and halving as a double keeps odd sizes exact: in a
    // width of 801, x = 400 is left of 400.5 and 401 is right.
    const bool left = at.x() <= area.width() / 2.0;
    const bool top = at.y() <= area.height() / 2.0;
    if (top) return left ? 0 : 1;
    return left ? 2 : 3;
}

// Looks up the family whose ViewItem is the quadrant number, the same number a click there passes
// to mnuView_Click. No match gives an empty text, which clears the help line.
QString mdiMain::quadrantHelpText(const QSize& area, const QPoint& at) {
    const int item = quadrantViewItem(area, at);
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->ViewItem == item) return family->GraphicHelpText;
    return QString();
}

void mdiMain::backgroundMouse(QEvent* event) {
    if (inHouse()) return;
    // The cast holds because eventFilter passes on only mouse moves and button presses.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QSize area = m_mdiArea->viewport()->size();
    const QPoint at = mouse->position().toPoint();
    if (event->type() == QEvent::MouseMove) {
        const QString text = quadrantHelpText(area, at);
        // Moves arrive in a stream, so the help line is set only when the text changes.
        if (m_hlpMain->Text() != text) m_hlpMain->setText(text);
    } else if (event->type() == QEvent::MouseButtonPress) {
        // Also while start-up still runs: the background is all the user can reach then.
        mnuView_Click(quadrantViewItem(area, at));
    }
}

bool mdiMain::eventFilter(QObject* watched, QEvent* event) {
    // The area is tested first, as events can reach this filter while there is no area yet.
    if (m_mdiArea && watched == m_mdiArea->viewport() &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress))
        backgroundMouse(event);
    // The event still goes to the base class after the background has acted on it; nothing is
    // swallowed here.
    return QMainWindow::eventFilter(watched, event);
}
