// A seeded walk through the channel design program's main window as a user
// takes it: the design windows opened from the Design and Connections menus
// and from each other's buttons, values typed that the fields take and that
// they refuse, Select, Reset Current Window Entry, New, Open, the recent
// files, Save and Save As, Print to a PDF file, Print Preview, Word document
// files, and the window closed with unsaved changes; every message box
// answered at random. After every step it checks what must always hold.
// WALK_SEED and WALK_STEPS run a longer walk by hand; WALK_DUMP and
// WALK_FILE write and replay its steps; WALK_TRACE prints each step.
#include "AnsweringPrompts.h"
#include "design/app/basSVDesign.h"
#include "design/app/mdiMain.h"
#include "design/engine/clsSVDesign.h"
#include "design/file/DesignFile.h"
#include "design/forms/DesignFormRegistry.h"
#include "design/forms/DesignFormWidget.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/frmColmInp.h"
#include "design/forms/frmMezzInp.h"
#include "design/forms/frmSelAnotherSect.h"
#include "design/reports/clsReports.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/clsSaveFile.h"
#include "framework/frmJobDetails.h"
#include "framework/frmPreview.h"
#include "framework/ReportRegistry.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/print/PrintControl.h"
#include "platform/print/PrintPreview.h"
#include "platform/vb/VbConstants.h"
#include "platform/word/WordOutput.h"
#include "ReportRecordings.h"
#include "tests/design/forms/FormTables.h"
#include "tests/platform/word/TemplateFixture.h"
#include "TestSupport.h"
#include "UserFiles.h"
#include "WalkRunner.h"
#include "WalkWidgets.h"

#include <gtest/gtest.h>
#include <memory>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using svdesign::mdiMain;

namespace {

// The position of each entry matters: actName() and weights are plain arrays in this same order,
// so an act added or moved here must be added or moved in both. Count stays last, as it gives the
// number of acts.
enum class Act {
    OpenWindow,   // an item of the Design or Connections menu
    TypeNumber,   // a number box of the active window typed over
    FillGood,     // the active window given inputs it can design with, then Select
    TypeRefused,  // letters typed into a number box, which takes none
    PickList,     // a list of the active window given another choice
    Select,       // the active window's Select
    FormButton,   // another button of the active window (Select Another, a connection)
    PickSection,  // in the list of other sections, a row taken or the list closed
    SwitchWindow, // another open window brought forward
    CancelWindow, // the active window's Cancel
    ResetEntry,   // Options > Reset Current Window Entry
    New,
    Open,
    Recent, // the first recent file on the File menu
    Save,
    SaveAs,
    Print, // to a PDF file
    Preview,
    WordFile, // Output to Word Document File
    Word,     // Output to Word, the document handed to the desktop
    Exit,     // the window's close box, its question answered at random
    Count
};

// Looks the name up by the act's position. The assertion catches a list of the wrong length but
// not two names exchanged, which would merely mislabel the steps.
const char* actName(Act act) {
    static const char* names[] = {
        "OpenWindow",  "TypeNumber",   "FillGood",     "TypeRefused", "PickList", "Select", "FormButton",
        "PickSection", "SwitchWindow", "CancelWindow", "ResetEntry",  "New",      "Open",   "Recent",
        "Save",        "SaveAs",       "Print",        "Preview",     "WordFile", "Word",   "Exit"};
    static_assert(std::size(names) == size_t(Act::Count));
    return names[int(act)];
}

// Most of a session is spent typing into the design windows.
const int weights[] = {5, 6, 7, 2, 3, 5, 2, 2, 2, 2, 1, 1, 2, 1, 2, 1, 3, 3, 2, 1, 1};
// Weights pair with acts by position: the third, 7, belongs to FillGood and, in a total of 54,
// makes it the heaviest. As with the names, only the length is checked here.
static_assert(std::size(weights) == size_t(Act::Count));

using Step = testsupport::WalkStep<Act>;

using testsupport::chooseText;
using testsupport::settle;

// Clicks as a user could, so a hidden or disabled button gives false and nothing happens. The
// click may close the window and destroy the button, so the pointer is not used again after it.
bool click(QAbstractButton* button) {
    if (!button || !button->isVisible() || !button->isEnabled()) return false;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    settle();
    return true;
}

// True means that the command was there to be chosen and was started. It does not mean that it was
// carried through: a question answered No or a cancelled dialog still gives true, so check() looks
// at the results as well.
bool trigger(QAction* action) {
    if (!action || !action->isEnabled() || !action->isVisible()) return false;
    action->trigger();
    settle();
    return true;
}

using testsupport::textsOf;

using testsupport::forgetUserFiles;

// The destructor takes these names out of the report registry again, so a report added to
// registerReports() needs its name here too.
const QString reportNames[] = {QStringLiteral("repfrmColmInp"),  QStringLiteral("repfrmColmTop"),
                               QStringLiteral("repfrmConninpc"), QStringLiteral("repfrmConninms"),
                               QStringLiteral("repfrmMezzInp"),  QStringLiteral("repfrmRailInp")};

// Runs the real main window and keeps its own record of what must be true of it. take() notes the
// state, act() performs one step with its random choices, and check() compares the outcome with
// the notes, with the answers given to message boxes and with the bytes of files saved earlier.
// Design, registries, clock and paths are shared by the whole process, so the constructor sets
// them and the destructor puts them back.
class DesignMainWalk {
public:
    // The environment is complete before the first window opens: paths, forms, reports, dialogs
    // and Word output are in place when startSession() runs.
    explicit DesignMainWalk(const QString& folder) : m_folder(testsupport::freshFolder(folder)) {
        // Locale and clock are fixed so that number formats and dates do not depend on the machine
        // or the day, and a seed that found a fault can be run again.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        // The program gets a folder of its own holding copies of the section tables, so nothing it
        // does there reaches the tables of the fixture.
        m_programFolder = testsupport::freshFolder(QStringLiteral("program"));
        for (const char* table : {"Chanprem.bin", "Channorm.bin", "Chanfull.bin"})
            QFile::copy(m_tables.path() + "/" + table, m_programFolder + "/" + table);
        Common().overrideAppPath(m_programFolder);
        forgetUserFiles();
        clsCommon::setProgramVersion(1, 0, 0);
        Haldor().setApplicationTitle(basSVDesign::ApplicationTitle());
        Haldor().SetProgramPaths(basSVDesign::ProgramName());
        basSVDesign::ErrorLog().setPathToErrorLog(m_folder + "/walk.LOG");
        registerColumnDesignForms();
        registerBeamDesignForms();
        svdesign::clsReports::registerReports();
        basSVDesign::SetCommonDialog(std::make_unique<clsRQCommonDialog>());
        basSVDesign::SetUpWordOutput();
        basSVDesign::Startup().WordReports();
        basSVDesign::Startup().WordOutput();
        basSVDesign::SetWordOutputAvailable(true);
        if (WordOutput* word = basSVDesign::WordOutputComponent()) {
            // Takes the desktop's place: the path is noted and reported as opened, so no outside
            // program starts. check() counts these paths after an Output to Word.
            word->setOpener([this](const QString& path) {
                m_handedOver << path;
                return true;
            });
            word->setOutputFolder(m_folder);
        }
        startSession();
        // The watch begins once the first session stands, and the destructor stops it first,
        // before the window is taken down.
        m_dialogs.start();
    }

    // The window is closed while the design, the registries and the paths it uses still exist;
    // only then are they taken away. Whatever the constructor set for the whole process is undone
    // here, otherwise it would carry over into the next test.
    ~DesignMainWalk() {
        m_dialogs.stop();
        m_prompts.quiet = true;
        endSession();
        SetSVDesign(nullptr);
        SetSVDesignMaker({});
        basSVDesign::SetCommonDialog(nullptr);
        basSVDesign::ReleaseWordOutput();
        basSVDesign::Startup() = {};
        for (const QString& name : reportNames)
            ReportRegistry::instance().remove(name);
        for (const char* name : {"frmColmInp", "frmConninpc", "frmColmTop", "frmSelAnotherSect", "frmMezzInp",
                                 "frmRailInp", "frmConninms"})
            DesignFormRegistry::remove(QString::fromLatin1(name));
        Common().overrideAppPath(QString());
        Clock::clearFixed();
    }

    // Clears what the last step left, notes the state, acts and then checks. The order is needed:
    // a snapshot taken after act() would have nothing to compare. Faults are not cleared between
    // steps, so once one is found each later call returns false too.
    bool take(const Step& step) {
        ++m_step;
        // No dialog is open between steps; one shown again is answered afresh.
        m_dialogs.forget();
        m_prompts.newStep(step.arg);
        // The dialogs have a generator of their own, seeded from the same number as the step's.
        // The exclusive or makes the seeds differ, so the answer to a dialog is not tied to the
        // step's first draw.
        m_dialogRng.seed(step.arg ^ 0x7f4a7c15u);
        m_preview.clear();
        m_jobConfirmed = false;
        m_printConfirmed = false;
        m_acted = false;
        // Together with the changed mark and the file name below, this is the "before" that
        // check() holds the step against.
        m_before = snapshot();
        m_wasClean = !store().Dirty();
        m_fileBefore = store().FileName();
        // Seeded from the step alone and not carried on from the step before, so a replayed step
        // makes the same draws even when earlier steps have been cut out.
        std::mt19937 rng(step.arg);
        act(step, rng);
        check(step);
        // Printed after check(), so that the line shows the step's faults next to the questions
        // asked and the answers given.
        if (qEnvironmentVariableIsSet("WALK_TRACE")) {
            QStringList asked;
            for (const auto& a : m_prompts.asked)
                asked << QStringLiteral("[%1: %2 -> %3]").arg(a.title, a.text.left(60)).arg(a.answer);
            qInfo().noquote() << m_step << actName(step.act) << step.arg << "|" << m_trace << "| windows"
                              << openWindows().join(',') << "| results"
                              << (active() && active()->picResultsSheet->isVisible()) << m_jobConfirmed
                              << "| dirty" << store().Dirty() << store().FileName() << asked.join(' ')
                              << m_faults.join("; ");
        }
        m_trace.clear();
        m_prompts.clear();
        return m_faults.isEmpty();
    }
    const QStringList& faults() const { return m_faults; }

private:
    // Used for the first window and again by check() whenever an Exit step has closed one, so a
    // walk can go through several sessions.
    void startSession() {
        m_main = new mdiMain();
        basSVDesign::SetUpDesignObjects(m_main.data());
        m_main->resize(1200, 900);
        m_main->show();
        // Focus moves only within an active window, and typing relies on boxes gaining and losing
        // it.
        QApplication::setActiveWindow(m_main);
        settle();
    }
    void endSession() {
        if (!m_main) return;
        // With the changed mark taken off, closing has nothing to ask about, and the walk can end
        // whatever state the design is in.
        if (m_main->SaveFile()) m_main->SaveFile()->setDirty(false);
        m_prompts.clear();
        m_main->close();
        // m_main empties itself when its window is destroyed, so if close() has already deleted it
        // this deletes a null pointer, which does nothing.
        delete m_main.data();
        settle();
    }

    // Needs a main window. After an Exit that closed it, there is none until startSession() has
    // run again.
    clsSaveFile& store() const { return *m_main->SaveFile(); }
    // Null when no design window is active, which is common after New or Open, so callers test it
    // before use.
    DesignFormWidget* active() const { return dynamic_cast<DesignFormWidget*>(m_main->ActiveDesignForm()); }
    QStringList openWindows() const {
        QStringList names;
        // Creation order does not change when another window is brought forward, unlike stacking
        // order, so lists from two moments can be compared.
        for (QMdiSubWindow* child : m_main->mdiArea()->subWindowList(QMdiArea::CreationOrder))
            names << child->widget()->objectName();
        return names;
    }
    QString nextFile(const char* ext) {
        // One counter serves all extensions, so names do not repeat within a walk: walk1.SVW may
        // be followed by walk2.pdf. Overwriting an old file is left to SaveAs, which picks one on
        // purpose.
        return QDir(m_folder).filePath(QStringLiteral("walk%1.%2").arg(++m_files).arg(QLatin1String(ext)));
    }
    void fault(const QString& what) { m_faults << what; }

    // What the design file would hold, then what each open design window shows.
    struct Snapshot {
        // The text DesignFile would write, so two designs are equal here when they would be saved
        // alike.
        QByteArray design;
        // By window name, the entry fields in one string such as "txtArray(0)=3;txtArray(1)=3".
        QMap<QString, QString> shown;
    };
    static QByteArray designText() {
        // Written into a save file made for the purpose, so taking a snapshot does not touch the
        // name or the changed mark of the program's own file.
        clsSaveFile file;
        DesignFile::Write(file, SVDesign());
        return file.FileText();
    }
    Snapshot snapshot() const {
        Snapshot s{designText(), {}};
        for (QMdiSubWindow* child : m_main->mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
            auto* form = dynamic_cast<DesignFormWidget*>(child->widget());
            if (!form) continue;
            QStringList fields;
            for (QWidget* field : entryFields(*form)) {
                // A number by its value: how a box shows a value typed again
                // ("0" for "0.00") is the box's own business.
                if (auto* box = qobject_cast<RQTextBox*>(field)) {
                    // Boxes reading "0" and "0.00" are both noted as 0, and an empty one by its
                    // numeric value. Text that is no number is kept as it stands.
                    bool number = false;
                    box->Text().toDouble(&number);
                    number = number || box->Text().isEmpty(); // an empty number box holds 0
                    fields << field->objectName() + "=" +
                                  (number ? QString::number(box->NumericValue()) : box->Text());
                } else if (auto* list = qobject_cast<RQComboBox*>(field))
                    fields << field->objectName() + "=" + list->Text();
            }
            // Kept under the window's name so that same() can find the same window in another
            // snapshot, wherever it stands in the list.
            s.shown[form->objectName()] = fields.join(';');
        }
        return s;
    }
    // The fields of the windows open before and after, and the design, the same.
    static bool same(const Snapshot& a, const Snapshot& b) {
        // The design text must match exactly, but fields are compared only for windows present in
        // both snapshots. A step that opens or closes a window is therefore no change by itself,
        // while a field altered in one that stayed open is.
        if (a.design != b.design) return false;
        for (auto it = a.shown.begin(); it != a.shown.end(); ++it)
            if (b.shown.contains(it.key()) && b.shown[it.key()] != it.value()) return false;
        return true;
    }

    // The window's boxes and lists, those of its results sheet left out.
    static QList<QWidget*> entryFields(const DesignFormWidget& form) {
        QList<QWidget*> out;
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (!qobject_cast<RQTextBox*>(w) && !qobject_cast<RQComboBox*>(w)) continue;
            // The results sheet is filled by the program and not by the user, so its boxes would
            // look like edits after each calculation.
            if (form.pnlResults && form.pnlResults->isAncestorOf(w)) continue;
            // A list that can be typed in holds an edit box as its child. Counted by itself it
            // would appear twice in the snapshot and could be picked as a number box.
            if (qobject_cast<RQComboBox*>(w->parentWidget())) continue; // a list's own editor
            out << w;
        }
        return out;
    }

    QList<QWidget*> openFields(bool lists) const {
        // Gives the lists or the boxes of the active window, as asked, leaving out what a user
        // cannot reach. As each result is of the one kind asked for, callers may cast it without
        // testing.
        QList<QWidget*> out;
        if (DesignFormWidget* form = active())
            for (QWidget* field : entryFields(*form))
                if (field->isVisible() && field->isEnabled() &&
                    (lists ? qobject_cast<RQComboBox*>(field) != nullptr
                           : qobject_cast<RQTextBox*>(field) != nullptr))
                    out << field;
        return out;
    }

    void typeInto(RQTextBox* box, const QString& text) {
        // Enters, replaces and leaves the box as a user with the keyboard does, so the program's
        // handling of focus gained, keys and focus lost runs in its usual order. An empty text
        // presses no key: the old value stays and the box is merely passed through.
        box->setFocus(Qt::TabFocusReason);
        settle();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        settle();
    }

    void answerDialog(QWidget& dialog) {
        if (auto* job = qobject_cast<frmJobDetails*>(&dialog)) {
            // OK four times in five, so most output is really made while Cancel still gets its
            // turn. The choice is noted because check() may demand a print, preview or document
            // only when the job details were confirmed.
            m_jobConfirmed = m_dialogRng() % 5 != 0;
            (m_jobConfirmed ? job->cmdOK : job->cmdCancel)->click();
            return;
        }
        if (auto* preview = qobject_cast<frmPreview*>(&dialog)) {
            // The pages are read while the preview is still open, as closing it may take them
            // away.
            m_preview = textsOf(preview->vspPreview->control());
            m_previewed = true;
            preview->close();
            return;
        }
        // Any other dialog is a fault in itself, and it is closed all the same, since a modal
        // dialog left open would hold up the walk.
        fault(QStringLiteral("a dialog nobody asked for: ") + dialog.objectName() + " " +
              dialog.windowTitle());
        dialog.close();
    }

    // A step that cannot be taken in the present state, such as Select without a design window,
    // simply does nothing. Whether a case ends with return or break makes no difference, and
    // check() still runs.
    void act(const Step& step, std::mt19937& rng) {
        switch (step.act) {
        case Act::OpenWindow: {
            // The two menus stand on the menu bar only while no design window is active.
            const int which = int(rng() % 7);
            if (which < 3 && m_main->isMenuVisible(1))
                trigger(m_main->mnuDesign[which]);
            else if (which >= 3 && m_main->isMenuVisible(2))
                trigger(m_main->mnuConnections[which - 3]);
            break;
        }
        case Act::TypeNumber: {
            const QList<QWidget*> boxes = openFields(false);
            if (boxes.isEmpty()) return;
            auto* box = static_cast<RQTextBox*>(boxes[int(rng() % boxes.size())]);
            // Ordinary sizes and loads stand beside zero, a negative and a far too large number,
            // so that both a good design and a refusal come up.
            const QString text = chooseText(rng, {"0", "0.6", "1", "1.5", "2.5", "3", "4", "6", "10", "30",
                                                  "60", "200", "250", "999", "99999", "-1", ""});
            typeInto(box, text);
            m_trace = box->objectName() + " <- " + text + ", shows " + box->Text() +
                      (QApplication::focusWidget() == box ? " focused" : "");
            break;
        }
        case Act::FillGood: {
            DesignFormWidget* form = active();
            if (!form) return;
            // Inputs by window and control, typed in the order given. A window without an entry,
            // such as frmConninpc, gets an empty list, and the step then comes down to pressing
            // Select with what it already holds.
            static const QMap<QString, QList<std::pair<const char*, const char*>>> good = {
                {"frmColmInp",
                 {{"txtArray(0)", "3"},
                  {"txtArray(1)", "3"},
                  {"txtArray(12)", "200"},
                  {"txtArray(19)", "250"}}},
                {"frmMezzInp",
                 {{"txtArray(0)", "4"},
                  {"txtArray(3)", "0.6"},
                  {"txtArray(8)", "1.5"},
                  {"txtArray(2)", "3.5"}}},
                {"frmRailInp",
                 {{"txtArray(0)", "5"},
                  {"txtArray(2)", "1.8"},
                  {"cboTypeSR", "Single span between columns"},
                  {"txtArray(1)", "0.8"},
                  {"txtArray(3)", "0.6"}}},
                {"frmColmTop",
                 {{"txtArray(0)", "2"},
                  {"txtArray(2)", "30"},
                  {"txtArray(3)", "60"},
                  {"txtArray(5)", "30"},
                  {"txtArray(6)", "4"}}},
                {"frmConninms", {{"cboTypeL", "Single cleat"}, {"txtArray(7)", "60"}}},
            };
            for (const auto& [name, text] : good.value(form->objectName())) {
                QWidget* field = form->control(QString::fromLatin1(name));
                // A field can be hidden or disabled by what was chosen before it; a user could not
                // fill it, so it is passed over.
                if (!field || !field->isEnabled() || !field->isVisible()) continue;
                if (auto* box = qobject_cast<RQTextBox*>(field)) {
                    typeInto(box, QString::fromLatin1(text));
                } else if (auto* list = qobject_cast<RQComboBox*>(field)) {
                    // Chosen by its wording and not by position, so the entry survives a reordered
                    // list. If no row matches, the list keeps its choice.
                    for (int i = 0; i < list->ListCount(); ++i)
                        if (list->List(i) == QLatin1String(text)) list->setListIndex(i);
                    settle();
                }
                // Leaving a field can bring another window forward. The rest of the inputs and the
                // Select belong to the first one, so the step stops here.
                if (active() != form) return;
            }
            click(form->cmdSelect);
            break;
        }
        case Act::TypeRefused: {
            const QList<QWidget*> boxes = openFields(false);
            if (boxes.isEmpty()) return;
            auto* box = static_cast<RQTextBox*>(boxes[int(rng() % boxes.size())]);
            const QString before = box->Text();
            box->setFocus(Qt::TabFocusReason);
            settle();
            // Read after the focus has arrived, because leaving the previous box may itself mark
            // the design as changed. What follows is then down to the letters alone.
            const bool cleanBefore = !store().Dirty();
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("xq"));
            settle();
            m_trace = box->objectName() + " <- xq, shows " + box->Text();
            // Looked at before Tab leaves the box, so that leaving cannot be mistaken for the
            // letters' doing. If the box did take the letters its text differs, and a changed mark
            // is then in order.
            if (box->Text() == before && cleanBefore && store().Dirty())
                fault(QStringLiteral("letters refused by %1 made the design changed").arg(box->objectName()));
            QTest::keyClick(box, Qt::Key_Tab);
            settle();
            break;
        }
        case Act::PickList: {
            const QList<QWidget*> lists = openFields(true);
            if (lists.isEmpty()) return;
            auto* list = static_cast<RQComboBox*>(lists[int(rng() % lists.size())]);
            list->setFocus(Qt::TabFocusReason);
            // Moving the focus can close the window and the list with it. The guarded pointer
            // shows that before the list is used again.
            const QPointer<RQComboBox> alive(list);
            settle();
            if (!alive || list->ListCount() == 0) return;
            const int index = int(rng() % list->ListCount());
            list->setListIndex(index);
            m_trace = list->objectName() + " <- " + list->Text();
            settle();
            break;
        }
        case Act::Select:
            if (DesignFormWidget* form = active()) click(form->cmdSelect);
            break;
        case Act::FormButton: {
            DesignFormWidget* form = active();
            if (!form) return;
            // Select and Cancel have steps of their own, so they are left out, and what remains is
            // the buttons that lead to other windows or choices.
            QList<QPushButton*> buttons;
            for (QPushButton* b : form->findChildren<QPushButton*>())
                if (b != form->cmdSelect && b != form->cmdCancel && b->isVisible() && b->isEnabled())
                    buttons << b;
            if (buttons.isEmpty()) return;
            QPushButton* b = buttons[int(rng() % buttons.size())];
            // Noted before the click, which may close the window and destroy the button.
            m_trace = b->text();
            click(b);
            break;
        }
        case Act::PickSection: {
            QMdiSubWindow* sub = m_main->mdiArea()->activeSubWindow();
            auto* dialog = sub ? qobject_cast<frmSelAnotherSect*>(sub->widget()) : nullptr;
            if (!dialog) return;
            QTableWidget* grid = dialog->grid();
            // One time in four the list is closed without a choice. An empty grid takes the same
            // way out, which also keeps the remainder below from dividing by zero.
            if (rng() % 4 == 0 || grid->rowCount() == 0) {
                click(dialog->cmdCancel);
                return;
            }
            grid->setFocus();
            // The row is made current first, since Return acts on the current cell.
            grid->setCurrentCell(int(rng() % grid->rowCount()), 0);
            QTest::keyClick(grid, Qt::Key_Return);
            settle();
            break;
        }
        case Act::SwitchWindow: {
            const QList<QMdiSubWindow*> all = m_main->mdiArea()->subWindowList();
            if (all.size() < 2) return;
            // The window drawn may be the active one already, and the step then changes nothing.
            m_main->mdiArea()->setActiveSubWindow(all[int(rng() % all.size())]);
            settle();
            break;
        }
        case Act::CancelWindow:
            if (DesignFormWidget* form = active()) click(form->cmdCancel);
            break;
        case Act::ResetEntry:
            if (m_main->mnuOptions.size() > 6) trigger(m_main->mnuOptions[6]);
            break;
        case Act::New:
            m_acted = trigger(m_main->mnuFile[0]);
            break;
        case Act::Open:
            if (m_saved.isEmpty()) return;
            // The map keeps its keys sorted, so the same draw picks the same file when the walk is
            // repeated. The path is queued before the command because the file dialog is answered
            // while the command runs.
            m_opened = m_saved.keys()[int(rng() % m_saved.size())];
            m_prompts.paths << m_opened;
            trigger(m_main->mnuFile[1]);
            break;
        case Act::Recent: {
            if (store().RecentFileCount() < 1 || m_main->mnuFile.size() < 16) return;
            m_opened = store().RecentFile(1);
            trigger(m_main->mnuFile[14]);
            break;
        }
        case Act::Save:
            // An answer is queued only for a design without a name, the case in which Save has to
            // ask for one.
            if (store().FileName().trimmed().isEmpty()) m_prompts.paths << nextFile("SVW");
            m_acted = trigger(m_main->mnuFile[3]);
            break;
        case Act::SaveAs:
            // One time in three, once files have been saved, an existing one is chosen, so that
            // saving over an earlier design is tried as well as saving under a new name.
            m_prompts.paths << (!m_saved.isEmpty() && rng() % 3 == 0
                                    ? m_saved.keys()[int(rng() % m_saved.size())]
                                    : nextFile("SVW"));
            m_acted = trigger(m_main->mnuFile[4]);
            break;
        case Act::Print: {
            PrintRequest answer;
            answer.outputFile = nextFile("pdf");
            // Kept for check(), and emptied again if Print could not be chosen, so that no PDF is
            // then expected.
            m_printed = answer.outputFile;
            m_prompts.prints << answer;
            if (!trigger(m_main->mnuFile[7])) {
                m_printed.clear();
                break;
            }
            // What was printed, then previewed as the user checks it.
            m_printedPages = textsOf(m_main->vspMain());
            // The preview started below asks for the job details again and would overwrite
            // m_jobConfirmed, so the answer given for the print is put aside first.
            m_printConfirmed = m_jobConfirmed;
            m_previewed = false;
            trigger(m_main->mnuFile[8]);
            break;
        }
        case Act::Preview:
            m_previewed = false;
            trigger(m_main->mnuFile[8]);
            break;
        case Act::WordFile:
            m_document = nextFile("docx");
            m_prompts.paths << m_document;
            // Without the command there is no document to look for, and the empty name tells
            // check() so.
            if (!trigger(m_main->mnuFile[12])) m_document.clear();
            break;
        case Act::Word:
            // Emptied first, so that the count check() makes is of this step's documents alone.
            m_handedOver.clear();
            trigger(m_main->mnuFile[11]);
            break;
        case Act::Exit: {
            // An unnamed design's save dialog, when Yes brings it, is sometimes cancelled.
            m_exitPath.clear();
            // Two times in three the save dialog gets a name. Otherwise nothing is queued and
            // m_exitPath stays empty, which check() takes as the dialog cancelled.
            if (store().FileName().trimmed().isEmpty() && rng() % 3 != 0)
                m_prompts.paths << (m_exitPath = nextFile("SVW"));
            const QPointer<mdiMain> watched(m_main);
            m_main->close();
            settle();
            // The window counts as closed once its object is gone, and check() tells from m_main
            // being null whether the program ended or stayed.
            if (!watched) m_main = nullptr;
            break;
        }
        case Act::Count:
            break;
        }
    }

    void checkCaption() {
        // Without a name the title tells by "Unsaved Design" or "New Design" whether anything was
        // entered. With one it shows the name alone, changed or not.
        const QString name = store().FileName();
        const QString caption = m_main->windowTitle();
        const QString expected =
            name.trimmed().isEmpty()
                ? m_main->TitleWithVersion() + (store().Dirty() ? " - Unsaved Design" : " - New Design")
                : basSVDesign::ApplicationTitle() + " - " + name;
        if (caption != expected) fault(QStringLiteral("caption \"%1\", not \"%2\"").arg(caption, expected));
    }

    // The design a file holds, read into a design of its own.
    static QByteArray designIn(const QByteArray& bytes) {
        // The bytes are read into a separate design and written out again, so the result has the
        // same form as designText() and the two can be compared directly. The design in the
        // program is not disturbed.
        clsSaveFile file;
        file.setFileText(bytes);
        std::unique_ptr<clsSVDesign> design = NewSVDesign();
        DesignFile::Read(file, *design);
        clsSaveFile out;
        DesignFile::Write(out, *design);
        return out.FileText();
    }

    // The file was written with the design in hand.
    void checkWritten(const QString& name, const char* how) {
        const QByteArray bytes = testsupport::readAll(name);
        if (designIn(bytes) != designText()) {
            fault(QStringLiteral("%1, the file holds another design than the one in hand").arg(how));
            // WALK_TRACE serves as a switch and as a folder: its value is the place where the two
            // differing texts are written for comparison.
            if (qEnvironmentVariableIsSet("WALK_TRACE")) {
                testsupport::writeAll(qEnvironmentVariable("WALK_TRACE") + "/file.txt", designIn(bytes));
                testsupport::writeAll(qEnvironmentVariable("WALK_TRACE") + "/hand.txt", designText());
            }
        }
        // Recorded even after a fault, so that later steps are held against what is really on the
        // disk and do not report the same fault again.
        m_saved[name] = bytes;
    }

    // First the messages, then Exit, which may end the session, and after that the rules that need
    // a window: title, changed mark, loss question, saving, opening, output and menus. Each rule
    // adds its fault and goes on, so one step can report several.
    void check(const Step& step) {
        // The steps are ones the program should manage, so a message worded like a failure is a
        // fault even if everything after it looks right.
        for (const auto& a : m_prompts.asked)
            if (a.text.startsWith(QLatin1String("Unable to")) ||
                a.text.contains(QLatin1String("could not")) ||
                a.text.startsWith(QLatin1String("The command")) || a.text.contains(QLatin1String("error")))
                fault(QStringLiteral("shown: %1 | %2").arg(a.title, a.text.left(200)));

        const QString exitQuestionNamed =
            QStringLiteral("Design Changes Are Not Saved Automatically - Do You "
                           "Want To Save The Changes You've Made To This Design?");
        const QString exitQuestionNew = QStringLiteral(
            "Entered Design Details Are Not Saved Automatically - Do You Want To Save This Design?");
        if (step.act == Act::Exit) {
            // answerTo() gives -1 for a question not asked, and the answers themselves are
            // positive, so the larger of the two is the answer to whichever was asked. With No to
            // the first and the second not asked, that is 7 against -1.
            const int answer =
                std::max(m_prompts.answerTo(exitQuestionNamed), m_prompts.answerTo(exitQuestionNew));
            // A design without changes must close at once and in silence; a question here would
            // mean the changed mark and the closing disagree.
            if (m_wasClean) {
                if (answer != -1) fault(QStringLiteral("closing a design without changes asked about them"));
                if (m_main) fault(QStringLiteral("closing a design without changes left the window open"));
            } else if (answer == -1) {
                fault(QStringLiteral("closing a changed design asked nothing"));
            } else if (answer == vb::vbCancel) {
                if (!m_main) {
                    fault(QStringLiteral("Cancel closed the window"));
                } else {
                    // Cancel must leave the session as it was, with the changes still marked and
                    // the fields and design untouched.
                    if (!store().Dirty()) fault(QStringLiteral("Cancel took the changes away"));
                    if (!same(m_before, snapshot())) fault(QStringLiteral("Cancel changed the design"));
                }
            } else if (answer == vb::vbNo) {
                // The design file can be compared only if this walk saved it and so knows its
                // bytes. For any other name just the closing is checked.
                if (m_main) fault(QStringLiteral("No left the window open"));
                if (!m_fileBefore.trimmed().isEmpty() && m_saved.contains(m_fileBefore) &&
                    testsupport::readAll(m_fileBefore) != m_saved[m_fileBefore])
                    fault(QStringLiteral("No wrote the design file"));
            } else if (answer == vb::vbYes && m_fileBefore.trimmed().isEmpty() && m_exitPath.isEmpty()) {
                // The save dialog cancelled: the program stays, with its changes.
                if (!m_main)
                    fault(QStringLiteral("Yes, the save dialog cancelled, and the window closed"));
                else if (!store().Dirty())
                    fault(QStringLiteral("Yes, the save dialog cancelled, and the changes went"));
            } else if (answer == vb::vbYes) {
                // Saved under its name (or the one the dialog gave), then closed.
                if (m_main) fault(QStringLiteral("Yes, and the save done, left the window open"));
                // An unnamed design was saved under the name queued for the dialog, a named one
                // under its own.
                const QString name = m_fileBefore.trimmed().isEmpty() ? m_exitPath : m_fileBefore;
                const QByteArray bytes = testsupport::readAll(name);
                if (bytes.isEmpty()) fault(QStringLiteral("Yes closed without saving"));
                // The session is about to be replaced, so the saved bytes are noted here; Open
                // steps can then pick the file in a later session.
                m_saved[name] = bytes;
            }
            if (!m_main) {
                // The notes from before the step describe a window that no longer exists, so
                // nothing further is compared and the next step starts in the new session.
                startSession();
                return;
            }
        }

        checkCaption();

        const bool replaced = step.act == Act::New || step.act == Act::Open || step.act == Act::Recent;
        // Exit counts as writing whatever came of it, since a Yes may have saved the design. Save
        // and Save As count only if the command could be chosen.
        const bool writes =
            ((step.act == Act::Save || step.act == Act::SaveAs) && m_acted) || step.act == Act::Exit;
        const Snapshot now = snapshot();
        // The user's own typing and choosing counts as a change; what a window
        // fills in itself does not: results, factored loads, values handed over
        // to the connection window it opens, and what Select writes back of the
        // window as it shows it (an empty cleat thickness for a crimped end).
        const bool typed =
            step.act == Act::TypeNumber || step.act == Act::TypeRefused || step.act == Act::PickList;
        // Another section chosen from the list recomputes the case, inputs
        // derived from the section with it (a flange's eccentricity), and is
        // no edit either.
        const bool handsOver = step.act == Act::FormButton || step.act == Act::Select ||
                               step.act == Act::FillGood || step.act == Act::PickSection;
        // A fault needs the design clean before and after and yet different. For typing, the
        // fields shown are compared as well; for other steps the design text alone, as a window
        // may refresh what it displays. Steps that replace or write the design, or hand values
        // over, are left out.
        if (!replaced && !writes && !handsOver && m_wasClean && !store().Dirty() &&
            (typed ? !same(m_before, now) : m_before.design != now.design)) {
            fault(QStringLiteral("the design changed and is not marked as changed"));
            if (qEnvironmentVariableIsSet("WALK_TRACE")) {
                testsupport::writeAll(qEnvironmentVariable("WALK_TRACE") + "/before.txt", m_before.design);
                testsupport::writeAll(qEnvironmentVariable("WALK_TRACE") + "/after.txt", now.design);
                QStringList a, b;
                for (const QString& k : m_before.shown.keys())
                    a << k + ": " + m_before.shown[k];
                for (const QString& k : now.shown.keys())
                    b << k + ": " + now.shown[k];
                testsupport::writeAll(qEnvironmentVariable("WALK_TRACE") + "/shown-before.txt",
                                      a.join('\n').replace(';', '\n').toUtf8());
                testsupport::writeAll(qEnvironmentVariable("WALK_TRACE") + "/shown-after.txt",
                                      b.join('\n').replace(';', '\n').toUtf8());
            }
        }

        // New and Open on a changed design ask first; No keeps it.
        const QString loss = QStringLiteral("Current Design Information Will Be Lost - Proceed?");
        // No must keep all of it: the design, the fields of the open windows and the file name.
        if ((step.act == Act::New || step.act == Act::Open || step.act == Act::Recent) &&
            m_prompts.answered(loss, vb::vbNo) &&
            (!same(m_before, now) || store().FileName() != m_fileBefore))
            fault(QStringLiteral("No to the loss question, and the design went"));
        // New went ahead unless the loss question was answered No; not being asked at all counts
        // as going ahead. It must then leave no windows, no name and no changes.
        if (step.act == Act::New && m_acted && !m_prompts.answered(loss, vb::vbNo)) {
            if (!openWindows().isEmpty())
                fault(QStringLiteral("a new design with windows open: ") + openWindows().join(", "));
            if (store().Dirty() || !store().FileName().trimmed().isEmpty())
                fault(QStringLiteral("a new design, changed or named"));
        }

        // A save that reads as done has written the file under the design's name.
        if ((step.act == Act::Save || step.act == Act::SaveAs) && m_acted && !store().Dirty() &&
            (store().FileName().trimmed().isEmpty() || !QFileInfo::exists(store().FileName())))
            fault(QStringLiteral("saved without a message, and no file \"%1\" written")
                      .arg(store().FileName()));
        else if (writes && !store().Dirty() && !store().FileName().trimmed().isEmpty())
            checkWritten(store().FileName(), "saved");

        // An open is taken as done when the design bears the chosen name and is unchanged. Files
        // whose bytes the walk did not note are passed over.
        if ((step.act == Act::Open || step.act == Act::Recent) && !store().Dirty() &&
            store().FileName() == m_opened && m_saved.contains(m_opened)) {
            // Opened again, the design is the one saved, and saved again it is the same bytes.
            if (designText() != designIn(m_saved[m_opened]))
                fault(QStringLiteral("opened again, the design is not the one saved"));
            // Saved again as it was opened, the same bytes.
            clsSaveFile again;
            // A separate save file reads the original, takes the design now in hand and is written
            // as a copy. Equal bytes mean that neither reading nor writing loses or adds anything.
            // The copy is overwritten each time and does not enter m_saved, so no step opens it.
            again.ReadData(m_opened);
            DesignFile::Write(again, SVDesign());
            const QString copy = m_folder + "/again.SVW";
            again.WriteData(copy);
            if (testsupport::readAll(copy) != m_saved[m_opened])
                fault(QStringLiteral("opened and saved again, the file differs from what it was"));
            if (!openWindows().isEmpty())
                fault(QStringLiteral("opened, windows of the design before stay open"));
        }

        // Results are not kept in the design: a print stands for the preview
        // only while nothing has been done in between but output.
        if (step.act != Act::Print && step.act != Act::Preview && step.act != Act::Word &&
            step.act != Act::WordFile)
            m_lastPrinted.clear();
        // Compares the print with the preview shown within the same step. If the preview's job
        // details were cancelled, m_previewed is false and there is nothing to compare.
        if (step.act == Act::Print && !m_printed.isEmpty() && m_printConfirmed && m_previewed &&
            m_preview != m_printedPages)
            fault(QStringLiteral("the preview shows another report than the one printed"));
        if (step.act == Act::Print && !m_printed.isEmpty() && m_printConfirmed) {
            const QByteArray pdf = testsupport::readAll(m_printed);
            // A PDF file begins with these four characters, so this tells a real file from a
            // missing or empty one.
            if (!pdf.startsWith("%PDF")) fault(QStringLiteral("printed, no PDF file written"));
            m_lastPrinted = m_printedPages;
            // The design text and the active window's name together mark what was printed. A later
            // preview is compared with the print only if both are still the same.
            m_printedAt = designText() + (active() ? active()->objectName().toUtf8() : QByteArray());
            if (m_lastPrinted.isEmpty()) fault(QStringLiteral("printed an empty report"));
        }
        // Covers a preview in a later step, with nothing but other output in between. Any other
        // act has emptied m_lastPrinted above.
        if (step.act == Act::Preview && m_previewed && !m_lastPrinted.isEmpty() &&
            m_printedAt == designText() + (active() ? active()->objectName().toUtf8() : QByteArray()) &&
            m_preview != m_lastPrinted)
            fault(QStringLiteral("the preview shows another report than the one printed"));
        if (step.act == Act::Preview && m_jobConfirmed && !m_previewed)
            fault(QStringLiteral("job details confirmed, and no preview shown"));
        if (step.act == Act::WordFile && !m_document.isEmpty() && m_jobConfirmed) {
            // firstMalformedPart() gives an empty string for a sound document and otherwise the
            // name of the part at fault, which goes into the message.
            const QByteArray doc = testsupport::readAll(m_document);
            if (doc.isEmpty())
                fault(QStringLiteral("Word document file: none written"));
            else if (const QString bad = wordtest::firstMalformedPart(doc); !bad.isEmpty())
                fault(QStringLiteral("Word document file: part %1 malformed").arg(bad));
        }
        // Exactly one document must have been handed over: none means that the output was lost,
        // two that it was made twice.
        if (step.act == Act::Word && m_jobConfirmed && m_main->mnuFile[11]->isEnabled()) {
            if (m_handedOver.size() != 1)
                fault(QStringLiteral("Output to Word handed %1 documents to the desktop")
                          .arg(m_handedOver.size()));
            else if (!wordtest::firstMalformedPart(testsupport::readAll(m_handedOver[0])).isEmpty())
                fault(QStringLiteral("Output to Word: a malformed document"));
        }

        // Print, Preview and Word only while the active window shows its results.
        DesignFormWidget* form = active();
        const bool results = form && form->picResultsSheet->isVisible();
        // Held in both directions: the two commands must be off without results and on as soon as
        // a results sheet shows, whichever step led there.
        if (m_main->mnuFile[7]->isEnabled() != results || m_main->mnuFile[8]->isEnabled() != results)
            fault(QStringLiteral("Print is %1 with results %2")
                      .arg(m_main->mnuFile[7]->isEnabled() ? "on" : "off", results ? "shown" : "not shown"));
    }

    // Supplies the section tables that the constructor copies into the program's folder.
    FormTables m_tables;
    testsupport::AnsweringPrompts m_prompts;
    // Empties itself when the window is destroyed, which is how Exit and endSession() learn that
    // it has gone.
    QPointer<mdiMain> m_main;
    testsupport::DialogWatch m_dialogs{[this](QWidget& d) {
        // The answer waits for the event loop, so that the dialog has finished opening and its own
        // loop can take the click. If the dialog goes before then, the timer goes with it, and the
        // guarded pointer covers the same case.
        QTimer::singleShot(0, &d, [this, dialog = QPointer<QWidget>(&d)] {
            if (dialog) answerDialog(*dialog);
        });
    }};
    std::mt19937 m_dialogRng;
    QString m_folder, m_programFolder;
    int m_files = 0;
    int m_step = 0;
    // Gathered over the whole walk and not emptied, so the first fault remains readable to whoever
    // called take().
    QStringList m_faults;
    QString m_trace;

    Snapshot m_before;
    bool m_wasClean = true;
    QString m_fileBefore;
    QMap<QString, QByteArray> m_saved; // each file saved, its bytes
    QString m_opened;
    bool m_jobConfirmed = false;
    bool m_acted = false;
    // Set when a preview dialog is read. The Print and Preview steps reset it just before they
    // start a preview, so it speaks for that one.
    bool m_previewed = false;
    QStringList m_preview;
    QString m_printed;
    // m_printedPages belongs to the print just made, while m_lastPrinted outlives its step so that
    // a later preview can be compared with it.
    QStringList m_lastPrinted, m_printedPages;
    bool m_printConfirmed = false;
    QByteArray m_printedAt;
    QString m_document;
    QString m_exitPath; // the name the save dialog gives when closing asks to save
    QStringList m_handedOver;
};

} // namespace

// Hands the walk to the shared runner along with its acts, weights and names, which must all keep
// to the order of Act.
WALK_TESTS(DesignMainWalk, DesignMainWalk, Act, 150, weights, actName)
