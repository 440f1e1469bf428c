/*
 * Drives the detailing program as a user acting at random would, and checks after each step that
 * what it shows, holds and saves agrees. The constructor sets up the program around a main window,
 * with scripted prompts and a fixed clock, and the destructor undoes this. take runs one step: it
 * seeds the generators, snapshots the project, lets act work the windows and has check judge the
 * outcome. Dialogs opened meanwhile are answered from timers through answerDialog. Saved and
 * exported projects are remembered, so that later Open and Import steps can be compared with them.
 */
#include "DetailingWalk.h"

#include "../accessory/AccessoryTestMarks.h"
#include "../eavesbeam/EavesBeamTestBars.h"
#include "../entry/ProgramFolder.h"
#include "../project/FamilyHooks.h"
#include "../selvac/SelvacTestBars.h"
#include "../torvane/TorvaneTestBars.h"
#include "AnsweringPrompts.h"
#include "detailing/accessory/AccEntryGrids.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/frmAccEntry.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/app/OutputTextForm.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/dialogs/frmProjProp.h"
#include "detailing/dialogs/frmQtyEntry.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/eavesbeam/frmEBEntry.h"
#include "detailing/entry/EntryWindows.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/basProjectFile.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/OpenProject.h"
#include "detailing/reports/clsReports.h"
#include "detailing/reports/frmReport.h"
#include "detailing/selvac/frmCEEntry.h"
#include "detailing/selvac/frmSVEntry.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SVEntryGrids.h"
#include "detailing/torvane/frmSecEntry.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "framework/BusyWork.h"
#include "framework/Clock.h"
#include "framework/clsHaldor.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/clsSaveFile.h"
#include "framework/frmPreview.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2OptionButton.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"
#include "platform/print/PrintControl.h"
#include "platform/print/PrintPreview.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "TestSupport.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <type_traits>

namespace walk {

namespace {

using testsupport::choose;
using testsupport::chooseText;
using testsupport::settle;

// A click where a user can click: on a button shown and enabled.
bool click(QAbstractButton* button) {
    // A null button is allowed, so callers can pass the result of at directly. The return value
    // says that the click was made, not that it had an effect.
    if (!button || !button->isVisible() || !button->isEnabled()) return false;
    // The click lands near the left edge and not in the centre, because a Qt check box wider than
    // its text takes clicks just over its indicator and label. The button is not touched after
    // settle, as the click may have closed its window.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    settle();
    return true;
}

// A field's whole text typed over, as a user does after selecting it.
void typeOver(QWidget* field, const QString& text) {
    if (!field || !field->isVisible() || !field->isEnabled()) return;
    // Moving the focus runs the leave and enter handlers of the program, which may close the
    // window and delete the field.
    const QPointer<QWidget> alive(field);
    field->setFocus(Qt::TabFocusReason);
    // Keys go where the focus is: a field that passes it on at once (the
    // quantity of a phased project) is not typed into.
    if (!alive || !field->hasFocus()) return;
    // Ctrl+A selects the old text so that the first key replaces it. Empty text has no keys to
    // send, so Backspace deletes the selection instead.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
    settle();
}

// Picks an entry at random as if from the open list. Unlike click and typeOver it needs a list
// that is not null, and it draws from rng just when there is an entry to choose.
void pickFrom(RQComboBox* list, std::mt19937& rng) {
    if (!list->isVisible() || !list->isEnabled()) return;
    list->setFocus(Qt::TabFocusReason);
    const QPointer<RQComboBox> alive(list);
    settle();
    // Taking the focus may refill the list.
    if (!alive || list->ListCount() == 0) return;
    list->setListIndex(int(rng() % list->ListCount()));
    settle();
}

void clickCell(MSGrid& grid, int row, int col) {
    // Grid rows and columns count the fixed ones, the model's do not: with one fixed row, grid row
    // 1 is model row 0.
    const QRect cell = grid.visualRect(grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols()));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    settle();
}

selvacbars::Bars bars() {
    return selvacbars::bars();
}

// An index out of range gives null, which click, typeOver and workField take as nothing to do.
// Windows with fewer buttons or fields can so share one step.
template <class T> T* at(const QList<T*>& list, int i) {
    return i >= 0 && i < list.size() ? list[i] : nullptr;
}

// Each open entry window, as its own kind.
template <class F> void forEachEntry(F&& f) {
    if (frmSVEntry* w = frmSVEntry::instance()) f(w);
    if (frmSecEntry* w = frmSecEntry::instance()) f(w);
    if (frmEBEntry* w = frmEBEntry::instance()) f(w);
    if (frmAccEntry* w = frmAccEntry::instance()) f(w);
}

// The Selected grid's controller of a window.
clsRQGrid& selectedGrid(EntryForm* e) {
    if (auto* w = dynamic_cast<frmSVEntry*>(e)) return w->grids().RQGrid_SelSections();
    if (auto* w = dynamic_cast<frmSecEntry*>(e)) return w->grids().RQGrid_SelSections();
    if (auto* w = dynamic_cast<frmEBEntry*>(e)) return w->grids().RQGrid_SelSections();
    return *dynamic_cast<frmAccEntry*>(e)->grids().RQGrid_SelAccessories();
}

// The window's first length: span 1-2 of a bar, the span of an eaves beam,
// the first field of an accessory.
QWidget* lengthField(EntryForm* e) {
    if (auto* w = dynamic_cast<frmEBEntry*>(e)) return at(w->txtArray, 0);
    if (auto* w = dynamic_cast<frmAccEntry*>(e)) return w->fieldControl(0);
    return at(e->txtArray, 2);
}

// A list's entry chosen, or text typed into a box.
void workField(QWidget* field, std::mt19937& rng, std::initializer_list<const char*> texts) {
    if (auto* list = qobject_cast<RQComboBox*>(field); list && rng() % 2 == 0)
        pickFrom(list, rng);
    else
        typeOver(field, chooseText(rng, texts));
}

// The project text without the quantity rows that hold nothing (no quantity,
// no codes, no dates): a mark read from a file starts with such a row for each
// phase, where the mark saved may have had none, and either way it has nothing.
QByteArray withoutEmptyRows(const QByteArray& text) {
    // A line such as "3_PhaseQtys12_Qty=5" splits into the list "3_PhaseQtys", row 12, field "Qty"
    // and value "5".
    static const QRegularExpression row(QStringLiteral("^(.*PhaseQtys)(\\d+)_(\\w+)=(.*)$"));
    static const QRegularExpression count(QStringLiteral("^(.*PhaseQtys)Count=\\d+$"));
    // Latin-1 gives each byte one character, so no byte is lost on the way to QString and back.
    const QStringList lines = QString::fromLatin1(text).split(QStringLiteral("\r\n"));
    // Each list's rows in order, each row its fields in order; a list is
    // named within its section, as each family's section numbers its marks from 1.
    QHash<QString, QMap<int, QList<std::pair<QString, QString>>>> rows;
    QString section;
    // The first pass just gathers rows, since a count can be written once it is known which rows
    // stay. The map is ordered by number, so row 10 comes after row 9 and not after row 1.
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('['))) section = line;
        if (const QRegularExpressionMatch m = row.match(line); m.hasMatch())
            rows[section + m.captured(1)][m.captured(2).toInt()] << std::pair{m.captured(3), m.captured(4)};
    }
    // The phase's name does not count as content. A row stays as soon as one other field is
    // something else than empty, 0 or a zero time.
    const auto empty = [](const QList<std::pair<QString, QString>>& fields) {
        for (const auto& [name, value] : fields) {
            if (name == QLatin1String("PhaseRef") || name == QLatin1String("Reference")) continue;
            if (!value.isEmpty() && value != QLatin1String("0") && value != QLatin1String("00:00:00"))
                return false;
        }
        return true;
    };
    QStringList out;
    section.clear();
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('['))) section = line;
        if (row.match(line).hasMatch()) continue;
        // A list's rows are put out right behind its count line, wherever they stood before. With
        // row 1 empty and row 2 filled, the result is a count of 1 and the old row 2 as row 1.
        const QRegularExpressionMatch m = count.match(line);
        if (!m.hasMatch()) {
            out << line;
            continue;
        }
        QStringList kept;
        int n = 0;
        for (const auto& fields : rows.value(section + m.captured(1))) {
            if (empty(fields)) continue;
            ++n;
            for (const auto& [name, value] : fields)
                kept << QStringLiteral("%1%2_%3=%4").arg(m.captured(1)).arg(n).arg(name, value);
        }
        out << QStringLiteral("%1Count=%2").arg(m.captured(1)).arg(n) << kept;
    }
    // An assembly read back for a mark that names it, where none was saved,
    // holds nothing either: no quantity, no connections.
    static const QRegularExpression item(QStringLiteral("^(\\d+)_(\\w+)=(.*)$"));
    const qsizetype start = out.indexOf(QStringLiteral("[Assemblies]"));
    if (start >= 0) {
        // The section runs to the next heading or to the end of the text.
        qsizetype end = start + 1;
        while (end < out.size() && !out[end].startsWith(QLatin1Char('[')))
            ++end;
        QMap<int, QList<std::pair<QString, QString>>> items;
        QStringList other;
        for (qsizetype i = start + 1; i < end; ++i) {
            if (const QRegularExpressionMatch m = item.match(out[i]); m.hasMatch())
                items[m.captured(1).toInt()] << std::pair{m.captured(2), m.captured(3)};
            else if (!out[i].startsWith(QLatin1String("Count=")))
                other << out[i];
        }
        QStringList kept;
        int n = 0;
        for (const auto& fields : items) {
            if (empty(fields)) continue;
            ++n;
            for (const auto& [name, value] : fields)
                kept << QStringLiteral("%1_%2=%3").arg(n).arg(name, value);
        }
        // The count here follows the items, unlike in the quantity lists. Both texts compared pass
        // through the same code, so the place makes no difference.
        kept << QStringLiteral("Count=%1").arg(n) << other;
        out = out.mid(0, start + 1) + kept + out.mid(end);
    }
    return out.join(QStringLiteral("\r\n")).toLatin1();
}

// After these acts a changed project text is expected, so check does not ask for the changed mark.
bool replacesProject(Act act) {
    return act == Act::Open || act == Act::NewProject || act == Act::Import;
}

// These acts may end with a clean project whatever changed before the file was written. check
// leaves them out of its test for unmarked changes and remembers the file instead.
bool writesFile(Act act) {
    return act == Act::Save || act == Act::SaveAs || act == Act::Export;
}

} // namespace

// The walk's prompts, with a print dialog cancelled, or printing to the next
// file given; a printer set-up cancelled or confirmed as it is.
class AnsweringPrompts : public testsupport::AnsweringPrompts {
public:
    // Gives the path for the next print. Without it a confirmed print leaves the request's output
    // file as it came.
    std::function<QString()> printFile;
    // The files handed out in this step. take empties the list before the step and check reads the
    // files after a preview.
    QStringList printed;
    bool printDialog(PrintRequest& request) override {
        // In quiet mode, which the destructor sets, the answer is always cancel and no random
        // number is drawn. Otherwise half of the dialogs are confirmed.
        const bool go = !quiet && rng() % 2 == 0;
        asked << Asked{request.setupOnly ? QStringLiteral("Print Setup") : QStringLiteral("Print"),
                       {},
                       go ? vb::vbOK : vb::vbCancel};
        if (!go) return false;
        if (!request.setupOnly && printFile) {
            // Sending the output to a file keeps the walk away from a real printer and leaves
            // something to check.
            request.outputFile = printFile();
            printed << request.outputFile;
        }
        return true;
    }
};

const char* actName(Act act) {
    static const char* names[] = {"OpenEntry",     "NewMark",       "TypeQty",    "TypeLength", "PickSection",
                                  "ToggleCleats",  "Accept",        "Delete",     "Copy",       "PickMark",
                                  "AddHole",       "DeleteHole",    "PhaseQtys",  "Crimpends",  "SwitchTab",
                                  "GridEdit",      "CloseEntry",    "Save",       "SaveAs",     "Open",
                                  "NewProject",    "Properties",    "Export",     "Import",     "OpenTorvane",
                                  "OpenEavesBeam", "OpenAccessory", "PickOption", "TypeField",  "Preview"};
    // The names are indexed by Act and must stand in its order. The assertion compares just their
    // number, so a new act has to be put in the matching place here and in stepWeights by hand.
    static_assert(std::size(names) == size_t(Act::Count));
    return names[int(act)];
}

// Most of a session is spent in the entry window.
const int stepWeights[] = {3, 6, 3, 3, 2, 1, 7, 2, 2, 3, 2, 1, 2, 1, 2,
                           4, 3, 3, 1, 2, 1, 2, 1, 1, 3, 3, 3, 4, 4, 2};

QList<Step> randomSteps(quint32 seed, int count) {
    // stepWeights holds one weight per act in the order of Act, 77 in all. Accept with 7 and
    // NewMark with 6 weigh most, so marks keep coming into the project for the other acts to work
    // on.
    return testsupport::randomWalkSteps<Act>(seed, count, stepWeights);
}

QString stepTable(const QList<Step>& steps) {
    return testsupport::walkStepTable(steps, &actName);
}

// Builds the program's global state in the order in which its parts need each other: folder and
// settings first, then catalogues, families and services, then the main window with a new project,
// and the dialog watch last. The destructor takes the same things down, so two walks must not live
// at the same time.
DetailingWalk::DetailingWalk(const QString& folder)
    : m_prompts(std::make_unique<AnsweringPrompts>()), m_folder(testsupport::freshFolder(folder)) {
    entrywindow::enterFreshProgramFolder();
    SetDetailing(
        std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(), basDetailing::ApplicationTitle()));
    Haldor().setAllowSave(true);
    SelvacOptions::setChosenTab(Detailing(), 1);
    TorvaneOptions::setChosenTab(Detailing(), 1);
    EavesBeamOptions::setChosenTab(Detailing(), 1);
    AccessoryOptions::setChosenTab(Detailing(), 1);
    AccessoryOptions::setPathToImages(Detailing(),
                                      QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/AccPics"));
    entrywindow::loadShippedCatalogues();
    // With the clock fixed, anything stamped with the time comes out the same, and snapshots taken
    // at different moments can be compared as text.
    Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    mdiMain::services().EntryWindows = &EntryWindows::instance();
    // The program's families with their windows, and its reports behind Print Preview.
    basDetailing::RegisterFamilies();
    clsReports::registerReports();
    basDetailing::SetCommonDialog(std::make_unique<clsRQCommonDialog>());
    mdiMain::services().ShowReportDetails = [] { return frmReport::ShowDialog(mdiMain::instance()); };
    // Prints go to numbered files in the walk's folder. The function holds this, and the prompts
    // belong to the walk.
    m_prompts->printFile = [this] { return nextFile("pdf"); };
    m_main = new mdiMain;
    SetNewProject();
    clsPhases phases;
    // P1 is also among the names that answerDialog types for a phase, so a name already in use can
    // come up.
    phases.Add().setRef(QStringLiteral("P1"));
    OpenProject::setPhases(std::move(phases));
    m_main->resize(1180, 860);
    m_main->show();
    // Typing depends on the focus, and a widget gets the focus only in an active window.
    QApplication::setActiveWindow(m_main);
    (void)QTest::qWaitForWindowActive(m_main);

    // The watch calls the first function with a dialog to answer and the second with one that does
    // not go away, which is a fault.
    m_dialogs = std::make_unique<testsupport::DialogWatch>(
        [this](QWidget& d) {
            if (qEnvironmentVariableIsSet("WALK_TRACE")) qInfo() << "dialog" << d.objectName();
            // Answered from a timer of its own, so that a dialog its answer opens
            // (the phase split behind a properties dialog's OK) is seen and answered too.
            answerLater(&d);
        },
        [this](QWidget& d) { fault(QStringLiteral("a dialog stays open: ") + d.objectName()); });
    m_dialogs->start();
}

void DetailingWalk::answerLater(QWidget* d) {
    // The dialog is the timer's context, so the call is dropped if the dialog is destroyed first.
    // The lambda's QPointer guards the same case once more.
    QTimer::singleShot(0, d, [this, dialog = QPointer<QWidget>(d)] {
        if (!dialog) return;
        // A preview shown while its report is still being made waits for it.
        if (BusyWork::any())
            answerLater(dialog);
        else
            answerDialog(*dialog);
    });
}

DetailingWalk::~DetailingWalk() {
    // The watch stops first, so that no dialog is answered while the windows are taken down, and
    // from here on the prompts are quiet.
    m_dialogs->stop();
    m_prompts->quiet = true;
    forEachEntry([](auto* w) {
        // An unaccepted mark would make the window ask before it closes. The flag is cleared so
        // that no question arises and nothing more goes into the project.
        w->core().setBuffer_Dirty(false);
        if (QWidget* frame = w->parentWidget()) frame->close();
    });
    settle();
    // For the same reason the project is called clean before the main window goes.
    if (m_main && m_main->SaveFile()) m_main->SaveFile()->setDirty(false);
    m_prompts->clear();
    // The services, dialogs, catalogues and clock are given back after the main window is deleted,
    // as it may still use them while it closes.
    delete m_main.data();
    mdiMain::services().ShowReportDetails = nullptr;
    basDetailing::SetCommonDialog(nullptr);
    basDetailing::RegisterFamilyModels();
    settle();
    mdiMain::services().EntryWindows = nullptr;
    Catalogues::clear();
    Clock::clearFixed();
    entrywindow::leaveProgramFolder();
}

QByteArray DetailingWalk::snapshot() const {
    // The text goes into a store of its own, so the main window's store keeps its file name and
    // its changed flag.
    clsSaveFile store;
    Project().SaveFile(store);
    return store.FileText();
}

// The marks an export writes and an import reads back. A mark without a
// name or a quantity (a row added in the Selected grid and left as it came)
// is left out: the import refuses what it cannot read and says so in its log.
QStringList DetailingWalk::markList() const {
    // Each mark becomes one line with its kind, name and quantity, such as "TV b1 x3". Lines of
    // equal marks stay separate, so a lost duplicate is noticed.
    QStringList out;
    const auto named = [](const auto& m) { return !m.mark().trimmed().isEmpty() && m.Qty() > 0; };
    for (int i = 1; i <= bars().Count(); ++i) {
        const selvacbars::Bar b = bars().Item(i);
        if (named(b)) out << QStringLiteral("%1/%2 x%3").arg(b.assembly(), b.mark()).arg(b.Qty());
    }
    const torvanebars::Bars torvanes = torvanebars::bars(Project());
    for (int i = 1; i <= torvanes.Count(); ++i)
        if (named(torvanes.Item(i)))
            out << QStringLiteral("TV %1 x%2").arg(torvanes.Item(i).mark()).arg(torvanes.Item(i).Qty());
    const eavesbeambars::Beams beams = eavesbeambars::beams(Project());
    for (int i = 1; i <= beams.Count(); ++i)
        if (named(beams.Item(i)))
            out << QStringLiteral("EB %1 x%2").arg(beams.Item(i).mark()).arg(beams.Item(i).Qty());
    const accessorymarks::Marks accessories = accessorymarks::accessories(Project());
    for (int i = 1; i <= accessories.Count(); ++i) {
        const accessorymarks::Mark a = accessories.Item(i);
        // A transfer record tells the two kinds of cleat apart by depth alone:
        // a purlin/rail cleat of a Selvac depth is read back as a Selvac cleat.
        const AccessoryType type =
            a.AccType() == AccessoryType::PurlinRailCleats ? AccessoryType::SelvacCleats : a.AccType();
        if (named(a)) out << QStringLiteral("AC %1/%2 x%3").arg(int(type)).arg(a.mark()).arg(a.Qty());
    }
    // Sorting makes the comparison independent of the order in which the import adds the marks.
    out.sort();
    return out;
}

// The window in front is preferred. If that is none of the entry windows, or no window is current,
// the first entry window in the list is taken; null means that none is open.
EntryForm* DetailingWalk::entryInHand() const {
    QMdiArea* area = m_main->mdiArea();
    if (QMdiSubWindow* front = area->currentSubWindow())
        if (auto* e = dynamic_cast<EntryForm*>(front->widget())) return e;
    for (QMdiSubWindow* child : area->subWindowList())
        if (auto* e = dynamic_cast<EntryForm*>(child->widget())) return e;
    return nullptr;
}

// Closing goes through the frame as a user's click would, so a window with an unaccepted mark may
// ask and the answer may change the project.
void DetailingWalk::closeEntries() {
    forEachEntry([](auto* w) {
        if (QWidget* frame = w->parentWidget()) frame->close();
        settle();
    });
    QApplication::setActiveWindow(m_main);
}

QString DetailingWalk::nextFile(const char* ext) {
    // The counter runs over the whole walk and over all extensions, so no name is given twice:
    // walk1.HQN may be followed by walk2.pdf.
    return QDir(m_folder).filePath(QStringLiteral("walk%1.%2").arg(++m_files).arg(QLatin1String(ext)));
}

void DetailingWalk::fault(const QString& what) {
    m_faults << what;
}

// Works one dialog and sees to it that it closes, since a modal dialog left open would hold up the
// step that opened it. The choices come from m_dialogRng and not from the step's own generator,
// because a dialog is answered in the middle of act.
void DetailingWalk::answerDialog(QWidget& dialog) {
    std::mt19937& rng = m_dialogRng;
    if (auto* d = qobject_cast<frmProjProp*>(&dialog)) {
        // Up to three edits are made, fewer if one of them closes the dialog.
        const int edits = int(rng() % 4);
        for (int i = 0; i < edits && d->isVisible(); ++i) {
            switch (rng() % 4) {
            case 0:
                if (!d->IsPhased()) {
                    click(d->chkPhases);
                } else if (click(d->cmdPhaseNew)) {
                    // The button is expected to put the focus where the new phase is named, so the
                    // text goes to whatever has it; with no focus at all typeOver does nothing.
                    typeOver(QApplication::focusWidget(), chooseText(rng, {"P1", "P2", "P3", "A", ""}));
                }
                break;
            case 1:
                if (d->IsPhased() && d->grdPhases->Rows() > 1) {
                    // Row 0 holds the headings: with three rows the choice is 1 or 2.
                    clickCell(*d->grdPhases, 1 + int(rng() % (d->grdPhases->Rows() - 1)), 0);
                    if (QApplication::focusWidget() == d->txtPhaseRef)
                        typeOver(d->txtPhaseRef, chooseText(rng, {"P1", "P2", "P4", "B", ""}));
                }
                break;
            case 2:
                click(d->cmdPhaseDelete);
                break;
            default:
                typeOver(d->txtProjectName, chooseText(rng, {"DEPOT", "YARD", ""}));
                break;
            }
        }
        // One time in four the dialog is cancelled. Otherwise OK is clicked, and Cancel takes over
        // when OK cannot be clicked.
        if (rng() % 4 == 0 || !click(d->cmdOK)) click(d->cmdCancel);
        // OK may be refused, for instance over a name it does not take. The dialog is then still
        // shown and is cancelled, so it cannot stay open.
        if (d->isVisible()) click(d->cmdCancel);
        return;
    }
    if (auto* d = qobject_cast<frmCopyMark*>(&dialog)) {
        // The names overlap with those act gives to new marks, b1 and b2 among them, so copying
        // onto an existing mark is tried too.
        typeOver(d->txtArray[0], chooseText(rng, {"c1", "b2", "d7", "b1"}));
        if (rng() % 3 == 0) click(d->chkOppositeHand);
        if (rng() % 5 == 0 || !click(d->cmdArray[0])) click(d->cmdArray[1]);
        if (d->isVisible()) click(d->cmdArray[1]);
        return;
    }
    if (auto* d = qobject_cast<frmQtyEntry*>(&dialog)) {
        d->txtArray[0]->selectAll();
        // Zero and a large number are offered beside plain quantities, so the dialog may refuse
        // what is typed; the last line then closes it.
        QTest::keyClicks(d->txtArray[0], chooseText(rng, {"1", "4", "0", "25"}));
        settle();
        click(d->cmdArray[rng() % 3 == 0 ? 1 : 0]);
        if (d->isVisible()) click(d->cmdArray[1]);
        return;
    }
    if (auto* d = qobject_cast<frmCEEntry*>(&dialog)) {
        // Up to two forming buttons are pressed. They come as plain widgets, so click cannot be
        // used, and one that is missing or disabled is passed over.
        for (int i = int(rng() % 3); i > 0; --i)
            if (QWidget* b = d->FormingButton(rng() % 2 == 0, int(rng() % 3)); b && b->isEnabled()) {
                QTest::mouseClick(b, Qt::LeftButton);
                settle();
            }
        if (rng() % 4 == 0 || !click(d->cmdArray[0])) click(d->cmdArray[1]);
        if (d->isVisible()) click(d->cmdArray[1]);
        return;
    }
    if (auto* d = qobject_cast<frmReport*>(&dialog)) {
        // The summary stands in the list twice and so is chosen half of the time; it is the report
        // whose contents workPreview can check.
        RQ2OptionButton* report = choose(rng, {d->optSummary, d->optSummary, d->optDetailed, d->optCosting});
        if (report->isEnabled()) click(report);
        if (rng() % 3 == 0) click(d->chkAllMarks);
        if (rng() % 5 == 0 || !click(d->cmdOK)) click(d->cmdCancel);
        if (d->isVisible()) click(d->cmdCancel);
        return;
    }
    if (auto* d = qobject_cast<frmPreview*>(&dialog)) {
        workPreview(*d);
        return;
    }
    // This window needs no answer, so it is just closed.
    if (qobject_cast<OutputTextForm*>(&dialog)) {
        dialog.close();
        return;
    }
    // A dialog without a branch above is reported, so a new kind of dialog needs one. It is closed
    // all the same, to let the step come to its end.
    fault(QStringLiteral("a dialog nobody asked for: ") + dialog.objectName() + " " + dialog.windowTitle());
    dialog.close();
}

// The preview as it opens shows the project as it is; it is paged, zoomed,
// printed to a file or not, and closed.
void DetailingWalk::workPreview(frmPreview& preview) {
    std::mt19937& rng = m_dialogRng;
    // A command run from the preview may close and delete it, so this is asked before each further
    // use.
    const QPointer<frmPreview> alive(&preview);
    m_previewed = true;
    // The project and its changed flag are noted while the preview is open; check compares them
    // after it has closed.
    m_previewProject = snapshot();
    m_previewDirty = m_main->SaveFile()->Dirty();
    const PrintControl& control = preview.vspPreview->control();
    if (Detailing().ChosenReport() == QLatin1String("repSummary") && !Project().IsPhased()) {
        // The summary lists every mark of the project.
        QSet<QString> texts;
        for (int p = 1; p <= control.PageCount(); ++p)
            for (const PrintOp& op : control.page(p).ops)
                if (op.kind == PrintOp::Kind::Text) texts << op.text.trimmed();
        QStringList missing;
        const auto expect = [&](const QString& mark) {
            if (!mark.trimmed().isEmpty() && !texts.contains(mark.trimmed())) missing << mark;
        };
        for (int i = 1; i <= bars().Count(); ++i)
            expect(bars().Item(i).mark());
        const torvanebars::Bars torvanes = torvanebars::bars(Project());
        for (int i = 1; i <= torvanes.Count(); ++i)
            expect(torvanes.Item(i).mark());
        const eavesbeambars::Beams beams = eavesbeambars::beams(Project());
        for (int i = 1; i <= beams.Count(); ++i)
            expect(beams.Item(i).mark());
        const accessorymarks::Marks accessories = accessorymarks::accessories(Project());
        for (int i = 1; i <= accessories.Count(); ++i)
            expect(accessories.Item(i).mark());
        if (!missing.isEmpty())
            fault(QStringLiteral("the summary previewed does not show the marks %1").arg(missing.join(", ")));
    }
    // Up to four commands are run in a row, and the loop ends early if one of them closes the
    // preview.
    for (int i = int(rng() % 5); i > 0 && alive && alive->isVisible(); --i) {
        switch (rng() % 6) {
        case 0:
            preview.runButton(choose(rng, {1, 2}));
            break;
        case 1:
            preview.runButton(choose(rng, {6, 7, 9, 10}));
            break;
        case 2:
            pickFrom(preview.cboZoomMode, rng);
            break;
        case 3:
            pickFrom(preview.cboPage, rng);
            break;
        case 4:
            // A print dialog that comes up is answered by printDialog, which either cancels or
            // names a file.
            QTest::keyClick(&preview, Qt::Key_P, Qt::ControlModifier);
            break;
        default:
            preview.runButton(13);
            break;
        }
        settle();
        if (!alive) return;
        const int m = control.PageCount();
        const int p = preview.vspPreview->PreviewPage();
        // The page list has to follow the preview after whatever was done: page 2 out of 5 must
        // read "2 of 5", and a report without pages leaves it empty.
        const QString shown = m > 0 ? QStringLiteral("%1 of %2").arg(p).arg(m) : QString();
        if (preview.cboPage->Text() != shown)
            fault(QStringLiteral("the preview shows page %1 of %2, its page list \"%3\"")
                      .arg(p)
                      .arg(m)
                      .arg(preview.cboPage->Text()));
    }
    if (!alive) return;
    // Two ways of closing are tried in turn at random. If the preview is still visible afterwards
    // it is closed directly, so the step can go on.
    if (rng() % 2 == 0)
        preview.runButton(18);
    else
        QTest::keyClick(&preview, Qt::Key_Escape);
    settle();
    if (alive && alive->isVisible()) preview.close();
}

void DetailingWalk::act(const Step& step, std::mt19937& rng) {
    // A single key or click may close the entry window, so it is held by a QPointer and tested
    // again between inputs.
    QPointer<EntryForm> e = entryInHand();
    frmSVEntry* w = dynamic_cast<frmSVEntry*>(e.data());
    // The comparison relies on the order of Act: the acts up to CloseEntry need an entry window,
    // except OpenEntry, and so do two of the later ones. Without a window such a step does
    // nothing, though check still runs after it.
    const bool entry = (step.act <= Act::CloseEntry && step.act != Act::OpenEntry) ||
                       step.act == Act::PickOption || step.act == Act::TypeField;
    if (entry && !e) return;
    const auto fileCommand = [this](int index) {
        // A disabled menu entry cannot be chosen by a user, so the command is left out. A path
        // queued for it then stays unused until take clears the queue.
        if (index < m_main->mnuFile.size() && m_main->mnuFile[index]->isEnabled()) {
            m_main->mnuFile_Click(index);
            settle();
            // Dialogs take the activation with them. It is given back here so that the typing of
            // later steps reaches its fields.
            QApplication::setActiveWindow(m_main);
        }
    };
    const auto view = [this](int index) {
        m_main->mnuView_Click(index);
        settle();
        QApplication::setActiveWindow(m_main);
    };
    switch (step.act) {
    case Act::OpenEntry:
        view(1);
        break;
    case Act::OpenTorvane:
        view(0);
        break;
    case Act::OpenEavesBeam:
        view(2);
        break;
    case Act::OpenAccessory:
        view(3);
        break;
    case Act::NewMark:
        // A window on a new mark already (an empty project) takes it as it is.
        if (e->cmdArray[0]->isEnabled()) {
            e->cboArray[1]->setFocus();
            // F7 is sent to the mark's own list, so that it arrives inside the entry window.
            QTest::keyClick(e->cboArray[1], Qt::Key_F7);
            settle();
        }
        // The key may have closed the window, or a question may have been answered so that no new
        // mark was begun.
        if (!e || !e->cboArray[1]->isEnabled()) return;
        // Few names are offered so that marks meet again, and the empty one tries a mark without a
        // name.
        typeOver(e->cboArray[1], chooseText(rng, {"b1", "b2", "b3", "b4", "c1", ""}));
        // An assembly is named one time in four, and just in the Selvac window, which has the
        // field.
        if (rng() % 4 == 0 && w) typeOver(w->cboAssembly, chooseText(rng, {"a1", "a2", ""}));
        if (!e) return;
        typeOver(e->txtArray[6], chooseText(rng, {"1", "2", "3", "12", "0", ""}));
        if (!e) return;
        typeOver(lengthField(e), chooseText(rng, {"4000", "6000", "5000", "7500", "250"}));
        break;
    case Act::TypeQty:
        typeOver(e->txtArray[6], chooseText(rng, {"1", "2", "5", "0", "", "9999"}));
        break;
    case Act::TypeLength:
        typeOver(lengthField(e), chooseText(rng, {"4000", "6000", "250", "0", "99999", "12000", ""}));
        break;
    case Act::PickSection:
        // The accessory window has the list meant here at index 0, the other windows at index 4.
        if (auto* a = dynamic_cast<frmAccEntry*>(e.data()))
            pickFrom(a->cboArray[0], rng);
        else if (RQComboBox* list = at(e->cboArray, 4))
            pickFrom(list, rng);
        break;
    case Act::ToggleCleats:
        click(at(e->chkArray, 0));
        break;
    case Act::PickOption:
        if (auto* t = dynamic_cast<frmSecEntry*>(e.data())) {
            switch (rng() % 4) {
            case 0:
                pickFrom(t->cboSecRange, rng);
                break;
            case 1:
                click(at(t->chkArray, 1 + int(rng() % 2)));
                break;
            default:
                // Span type, overhang, restraint position, sleeve holes, restraint.
                if (RQComboBox* list = at(t->cboArray, choose(rng, {2, 3, 5, 6, 7}))) pickFrom(list, rng);
                break;
            }
        } else if (auto* b = dynamic_cast<frmEBEntry*>(e.data())) {
            switch (rng() % 4) {
            case 0:
                click(at(b->chkArray, 1));
                break;
            case 1:
                pickFrom(b->cboArray[5], rng);
                break;
            default:
                // The flange angle, chosen or typed.
                workField(b->cboArray[0], rng, {"90", "45", "0", "7", "abc", ""});
                break;
            }
        } else if (auto* a = dynamic_cast<frmAccEntry*>(e.data())) {
            if (rng() % 2 == 0)
                pickFrom(a->cboArray[0], rng);
            else if (auto* list = qobject_cast<RQComboBox*>(a->fieldControl(int(rng() % 8))))
                pickFrom(list, rng);
        }
        break;
    case Act::TypeField:
        if (auto* t = dynamic_cast<frmSecEntry*>(e.data())) {
            // An overhang, a further span or the revision letter.
            const int index = choose(rng, {0, 3, 4, 5, 7});
            if (index == 7)
                typeOver(t->txtArray[7], chooseText(rng, {"A", "b", "C", ""}));
            else
                typeOver(at(t->txtArray, index),
                         chooseText(rng, {"500", "1200", "0", "6000", "99999", "-50", ""}));
        } else if (auto* b = dynamic_cast<frmEBEntry*>(e.data())) {
            if (rng() % 2 == 0)
                typeOver(b->txtArray[7], chooseText(rng, {"A", "b", ""}));
            else
                workField(b->cboArray[4], rng, {"EB200", "X1", ""});
        } else if (auto* a = dynamic_cast<frmAccEntry*>(e.data())) {
            workField(a->fieldControl(int(rng() % 8)), rng,
                      {"1", "4", "175", "2000", "3000", "0", "-5", "99999", "abc", ""});
        } else {
            typeOver(e->txtArray[7], chooseText(rng, {"A", "b", ""}));
        }
        break;
    case Act::Accept: {
        QWidget* focus = QApplication::focusWidget();
        // F8 goes to the field in use, as it would for a user. If the focus is outside the window,
        // the mark's list receives it instead.
        QTest::keyClick(focus && e->isAncestorOf(focus) ? focus : e->cboArray[1], Qt::Key_F8);
        settle();
        break;
    }
    case Act::Delete:
        click(e->cmdArray[2]);
        break;
    case Act::Copy:
        click(e->cmdArray[4]);
        break;
    case Act::PickMark:
        pickFrom(e->cboArray[1], rng);
        break;
    case Act::AddHole:
        if (click(at(e->cmdArray, 6))) {
            // The position is typed just when the click has put the focus into a text box;
            // otherwise no hole was begun and there is nothing to fill in.
            if (auto* box = qobject_cast<RQTextBox*>(QApplication::focusWidget())) {
                box->selectAll();
                QTest::keyClicks(box, chooseText(rng, {"500", "1500", "50", "99999"}));
                settle();
            }
        }
        break;
    case Act::DeleteHole:
        click(at(e->cmdArray, 7));
        break;
    case Act::PhaseQtys:
        click(at(e->cmdArray, 5));
        break;
    case Act::Crimpends:
        click(at(e->cmdArray, 3));
        break;
    case Act::SwitchTab:
        // The two tabs are 0 and 1, so subtracting from 1 goes to the other.
        e->tabArray0->setCurrentIndex(1 - e->tabArray0->currentIndex());
        settle();
        break;
    case Act::GridEdit: {
        // The Selected grid is on tab 1, so on the other tab there is no cell to edit.
        if (e->tabArray0->currentIndex() != 1) return;
        clsRQGrid& rq = selectedGrid(e);
        MSGrid& grid = *e->grdArray[0];
        if (grid.Rows() <= grid.FixedRows() || grid.Cols() <= grid.FixedCols()) return;
        // Fixed rows are left out: with one fixed row and four rows in all the choice is 1 to 3.
        const int row = grid.FixedRows() + int(rng() % (grid.Rows() - grid.FixedRows()));
        const int col =
            w ? choose(rng, {int(SVEntry::gfAssembly), int(SVEntry::gfAssemblyQty), int(SVEntry::gfMark),
                             int(SVEntry::gfQty), int(SVEntry::gfDatum_1t2)})
              : grid.FixedCols() + int(rng() % (grid.Cols() - grid.FixedCols()));
        // The grid is focused before a cell is chosen, because the editor is looked for further
        // down as the widget that has the focus.
        if (!rq.HasFocus()) {
            rq.Grid()->setFocus(Qt::OtherFocusReason);
            settle();
        }
        if (!e) return;
        rq.SetRowCol(row, col);
        settle();
        QString text;
        if (!w) {
            text = chooseText(rng, {"B1", "C2", "1", "3", "0", "40000", "4000", "90", ""});
        } else {
            // Names go into name columns and numbers into number columns, so that edits are often
            // taken. Empty names, zero and 40000 test what is refused.
            switch (col) {
            case SVEntry::gfAssembly:
                text = chooseText(rng, {"A1", "A2", ""});
                break;
            case SVEntry::gfMark:
                text = chooseText(rng, {"B1", "B9", "C1", ""});
                break;
            case SVEntry::gfDatum_1t2:
                text = chooseText(rng, {"4000", "6500", "0"});
                break;
            default:
                text = chooseText(rng, {"1", "3", "0", "40000"});
                break;
            }
        }
        QWidget* editor = QApplication::focusWidget();
        // The cell is edited by a box or by a list, depending on the column. Any other focus
        // widget means that the cell cannot be edited, and nothing is typed.
        if (auto* box = qobject_cast<RQTextBox*>(editor)) {
            box->selectAll();
            QTest::keyClicks(box, text);
        } else if (auto* list = qobject_cast<RQComboBox*>(editor)) {
            list->setText(text);
        }
        settle();
        // Another row, which leaves the one typed in.
        if (e && entryInHand() == e && grid.Rows() > grid.FixedRows() + 1) {
            // The move goes to the first data row, or to the second when the first was edited.
            // With one data row there is nowhere to go and the edit stays open.
            rq.SetRowCol(row == grid.FixedRows() ? row + 1 : grid.FixedRows(),
                         w ? int(SVEntry::gfMark) : grid.FixedCols());
            settle();
        }
        break;
    }
    case Act::CloseEntry:
        if (QWidget* frame = e->parentWidget()) frame->close();
        settle();
        QApplication::setActiveWindow(m_main);
        break;
    case Act::Save:
        // A project with a file name is saved without a question, so a path is queued just for one
        // that has none.
        if (m_main->SaveFile()->FileName().trimmed().isEmpty()) m_prompts->paths << nextFile("HQN");
        fileCommand(3);
        break;
    case Act::SaveAs:
        // One time in three a file saved before is chosen again, to try writing over it.
        m_prompts->paths << (!m_saved.isEmpty() && rng() % 3 == 0 ? m_saved[rng() % m_saved.size()].first
                                                                  : nextFile("HQN"));
        fileCommand(4);
        break;
    case Act::Open:
        if (m_saved.isEmpty()) return;
        // Files from m_saved are opened and no others, because check knows what these should
        // contain.
        m_prompts->paths << m_saved[rng() % m_saved.size()].first;
        fileCommand(1);
        break;
    case Act::NewProject:
        fileCommand(0);
        break;
    case Act::Properties:
        fileCommand(14);
        break;
    case Act::Preview:
        fileCommand(8);
        break;
    case Act::Export: {
        // Export and Import wait for the entry windows to be closed.
        closeEntries();
        const QString file = nextFile("HQF");
        // The second path is there for a further file dialog the export may bring up. If none
        // comes, take drops it.
        m_prompts->paths << file << nextFile("HQN");
        // The list is taken after the windows are closed, as closing one may still have added or
        // changed a mark.
        const QStringList marks = markList();
        fileCommand(16);
        // The file's existence tells whether the export went through. After one that was
        // cancelled, the earlier file and its marks stay the pair to import.
        if (QFileInfo::exists(file)) {
            m_exported = file;
            m_exportedMarks = marks;
        }
        break;
    }
    case Act::Import:
        if (m_exported.isEmpty()) return;
        closeEntries();
        m_prompts->paths << m_exported;
        fileCommand(17);
        break;
    case Act::Count:
        break;
    }
}

// Runs one step and returns whether the walk is still without faults. Faults are kept from step to
// step, so after the first one every later call returns false as well.
bool DetailingWalk::take(const Step& step) {
    ++m_step;
    // All random choices of the step come from its own arg. Leaving other steps out of a list
    // therefore does not shift the numbers this one draws.
    m_prompts->newStep(step.arg);
    // Mixing in a constant gives the dialogs a sequence different from the one act draws from the
    // same arg.
    m_dialogRng.seed(step.arg ^ 0x7f4a7c15u);
    m_prompts->printed.clear();
    m_previewed = false;
    m_inHandBefore = entryInHand();
    const QByteArray before = snapshot();
    const bool wasClean = !m_main->SaveFile()->Dirty();
    // The address stands for the project's identity: if another object is current after the step,
    // check gets a null text in place of the earlier snapshot.
    const clsProject* project = &Project();
    std::mt19937 rng(step.arg);
    act(step, rng);
    // m_main becomes null when the window is destroyed, and the checks would then have nothing to
    // read.
    if (m_main) {
        // A project replaced is not checked against the one before it.
        check(step, &Project() == project ? before : QByteArray(), wasClean);
    } else {
        fault(QStringLiteral("the main window is gone"));
    }
    if (qEnvironmentVariableIsSet("WALK_TRACE")) {
        QStringList asked;
        for (const AnsweringPrompts::Asked& a : m_prompts->asked)
            asked << QStringLiteral("[%1: %2 -> %3]")
                         .arg(a.title, a.text.left(60).replace('\r', ' '))
                         .arg(a.answer);
        for (const ScriptedPrompts::Record& r : m_prompts->records())
            if (r.kind == ScriptedPrompts::Kind::OpenFile || r.kind == ScriptedPrompts::Kind::SaveFile)
                asked << QStringLiteral("{file dialog %1}").arg(r.title);
        QString hand;
        if (EntryForm* e = entryInHand()) hand = e->objectName();
        forEachEntry([&](auto* w) {
            hand += QStringLiteral(" [%1 %2 x%3 dirty %4 accept %5]")
                        .arg(w->objectName(), w->core().Buffer_Mark())
                        .arg(w->core().Buffer_Qty())
                        .arg(w->core().Buffer_Dirty())
                        .arg(w->cmdArray[1]->isEnabled());
        });
        hand += QStringLiteral(" focus ") +
                (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        qInfo().noquote() << m_step << actName(step.act) << step.arg << "| entry" << hand << "| children"
                          << m_main->ChildCount() << m_main->mdiArea()->subWindowList().size()
                          << m_main->mnuFile[17]->isEnabled() << "| marks" << markList().join(',')
                          << "| dirty" << m_main->SaveFile()->Dirty() << asked.join(' ')
                          << m_faults.join("; ");
    }
    // A path or record left over must not answer or explain a dialog of the next step.
    m_prompts->paths.clear();
    m_prompts->clear();
    return m_faults.isEmpty();
}

// Compares the state after the step with what was noted before it. A null before means that the
// step replaced the project, which switches off the comparisons with the old one and tells that an
// import took place.
void DetailingWalk::check(const Step& step, const QByteArray& before, bool wasClean) {
    for (const AnsweringPrompts::Asked& a : m_prompts->asked) {
        if (a.text.startsWith(QLatin1String("The command could not be completed")) ||
            a.text.startsWith(QLatin1String("Unable to Save")))
            fault(QStringLiteral("shown: %1 | %2").arg(a.title, a.text));
    }
    clsSaveFile& store = *m_main->SaveFile();
    const QByteArray now = snapshot();
    const bool clean = !store.Dirty();

    // Every change of the project marks it changed.
    if (!before.isNull() && !replacesProject(step.act) && !writesFile(step.act) && wasClean && clean &&
        now != before) {
        fault(QStringLiteral("the project changed and is not marked as changed"));
        if (qEnvironmentVariableIsSet("WALK_TRACE")) {
            // WALK_TRACE has to name a folder for these files, besides turning the log on.
            testsupport::writeAll(qEnvironmentVariable("WALK_TRACE") + "/before.txt", before);
            testsupport::writeAll(qEnvironmentVariable("WALK_TRACE") + "/after.txt", now);
        }
    }

    const QString name = store.FileName();
    const QString caption = m_main->windowTitle();
    if (name.trimmed().isEmpty()) {
        const QString tail =
            store.Dirty() ? QStringLiteral(" - Unsaved Project") : QStringLiteral(" - New Project");
        if (!caption.contains(tail))
            fault(QStringLiteral("caption \"%1\" without \"%2\"").arg(caption, tail));
    } else if (!caption.contains(QStringLiteral(" - ") + name)) {
        fault(QStringLiteral("caption \"%1\" without the file name").arg(caption));
    }

    forEachEntry([this](auto* w) {
        // The accessory window holds its mark as typed less the blanks around it.
        const bool trims = std::is_same_v<std::remove_pointer_t<decltype(w)>, frmAccEntry>;
        // Which of the two applies is settled by the window's type, known at compile time for each
        // call of the lambda.
        const QString shown = trims ? w->cboArray[1]->Text().trimmed() : w->cboArray[1]->Text();
        if (shown != w->core().Buffer_Mark())
            fault(QStringLiteral("%1: the mark field shows \"%2\", the mark in hand is \"%3\"")
                      .arg(w->objectName(), w->cboArray[1]->Text(), w->core().Buffer_Mark()));
        // toInt gives 0 for an empty field or one that is not a number, so an empty quantity
        // agrees with a mark that has 0.
        if (w->txtArray[6]->Text().toInt() != w->core().Buffer_Qty())
            fault(QStringLiteral("%1: the quantity field shows \"%2\", the mark in hand has %3")
                      .arg(w->objectName(), w->txtArray[6]->Text())
                      .arg(w->core().Buffer_Qty()));
    });

    // A project that is named and clean is what its file holds, so the snapshot can stand for the
    // file. A file written over replaces its entry, which keeps one text per path.
    if (writesFile(step.act) && clean && !name.trimmed().isEmpty() && QFileInfo::exists(name)) {
        const auto entry =
            std::find_if(m_saved.begin(), m_saved.end(), [&](const auto& s) { return s.first == name; });
        const std::pair<QString, QByteArray> saved{name, now};
        if (entry == m_saved.end())
            m_saved << saved;
        else
            *entry = saved;
    }

    // A file whose marks the catalogues no longer take (a section range typed
    // that no list holds, kept as typed) opens without them, and says so.
    const bool toldIgnored = std::any_of(m_prompts->asked.begin(), m_prompts->asked.end(), [](const auto& a) {
        return a.text.contains(QLatin1String("details have been ignored"));
    });
    if (step.act == Act::Open && clean && !name.trimmed().isEmpty() && !toldIgnored) {
        const auto entry =
            std::find_if(m_saved.begin(), m_saved.end(), [&](const auto& s) { return s.first == name; });
        if (entry != m_saved.end()) {
            // The project read back is compared with the snapshot from the time of saving, both
            // without their empty rows.
            if (withoutEmptyRows(now) != withoutEmptyRows(entry->second)) {
                fault(QStringLiteral("opened again, the project is not the one saved"));
                if (qEnvironmentVariableIsSet("WALK_TRACE")) {
                    testsupport::writeAll(qEnvironmentVariable("WALK_TRACE") + "/saved.txt", entry->second);
                    testsupport::writeAll(qEnvironmentVariable("WALK_TRACE") + "/opened.txt", now);
                }
            }
            // The second comparison is between files: what was opened is written to another file
            // and must match the first. The bytes are read before the new save, and again.HQN is
            // written over each time.
            const QByteArray bytes = testsupport::readAll(name);
            const QString again = QDir(m_folder).filePath(QStringLiteral("again.HQN"));
            if (!ProjectFile_Save(store, again))
                fault(QStringLiteral("the project opened could not be saved again"));
            else if (withoutEmptyRows(testsupport::readAll(again)) != withoutEmptyRows(bytes))
                fault(QStringLiteral("saved again, the file opened differs from what it was"));
        }
    }

    // Without a null before, the import was cancelled or refused, and the old project is still
    // there and has nothing to match.
    if (step.act == Act::Import && before.isNull() && markList() != m_exportedMarks)
        fault(QStringLiteral("imported, the marks are %1; exported, they were %2")
                  .arg(markList().join(", "), m_exportedMarks.join(", ")));

    if (step.act == Act::Preview && m_previewed) {
        // clean is the opposite of changed, so equality with the old changed flag is the fault: a
        // project changed before and after gives false against true and passes.
        if (now != m_previewProject || clean == m_previewDirty)
            fault(QStringLiteral("the preview closed, the project is not as it was"));
        for (const QString& pdf : m_prompts->printed)
            if (!testsupport::readAll(pdf).startsWith("%PDF"))
                fault(QStringLiteral("printed from the preview, %1 is not a PDF")
                          .arg(QFileInfo(pdf).fileName()));
    }

    // m_inHandBefore has turned null if the window really closed. When one of the two questions
    // was answered with No, the mark in hand had to be dropped, so the project text must be the
    // one from before the step.
    if (step.act == Act::CloseEntry && !m_inHandBefore && !before.isNull() &&
        (m_prompts->answered(QStringLiteral("Do you want to accept the changes you've made to this mark?"),
                             vb::vbNo) ||
         m_prompts->answered(QStringLiteral("Do you want to accept this mark?"), vb::vbNo)) &&
        now != before)
        fault(QStringLiteral("closed without accepting, the project changed"));
}

} // namespace walk
