// A seeded walk through the wind-speed program's main window as a user takes
// it: new sites by grid reference, the wizard, the site editor and the
// options with values they take and values they refuse, the default site,
// heights and diagonals, report choices, the report, its print preview and
// its rich-text file, sites saved and opened again, the program closed from
// Exit and from the close box and started again; every message box answered
// at random. After every step it checks what must always hold.
// WALK_SEED and WALK_STEPS run a longer walk by hand; WALK_DUMP and
// WALK_FILE write and replay its steps; WALK_TRACE prints each step.
#include "AnsweringPrompts.h"
#include "framework/frmPreview.h"
#include "platform/controls/RQTextBox.h"
#include "platform/print/PrintControl.h"
#include "platform/print/PrintPreview.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/vb/VbConstants.h"
#include "ReportRecordings.h"
#include "TestSupport.h"
#include "WalkRunner.h"
#include "WalkWidgets.h"
#include "wind/app/TAboutF.h"
#include "wind/app/TGalern2_2F.h"
#include "wind/app/THaEnterF.h"
#include "wind/app/tRichEditEx.h"
#include "wind/app/TSelRepF.h"
#include "wind/engine/SiteEditorDialog.h"
#include "wind/engine/SiteFieldsPanel.h"
#include "wind/engine/SiteWizard.h"
#include "wind/engine/TGln2_2X.h"
#include "wind/engine/WindEngineDialogs.h"
#include "wind/engine/WindOptionsDialog.h"

#include <gtest/gtest.h>
#include <memory>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The order of these values is an index: actName() and weights[] are both read by position, so a
// new act needs an entry at the same place in each, and a case in act(). Count stays last because
// the size checks compare against it; act() does nothing for it.
enum class Act {
    EnterSite, // a new site by its grid reference, the wizard after it
    Wizard,    // the manual or the automatic wizard
    Edit,      // the site editor, a field typed, OK or Cancel
    Default,
    Options, // the options, a choice changed, OK or Cancel
    Heights, // heights and diagonals typed, OK, Set default or Cancel
    SelectReport,
    Report,
    Print, // the print preview of the report
    ReportFile,
    Save,
    Open,
    DesignGuide, // Options > Design Guide
    Exit,        // Exit, its question answered at random
    CloseBox,    // the title bar's close box
    Count
};

// The assertion catches a missing or extra name but not two swapped ones, so keep the rows in the
// order of Act.
const char* actName(Act act) {
    static const char* names[] = {"EnterSite", "Wizard",       "Edit",        "Default", "Options",
                                  "Heights",   "SelectReport", "Report",      "Print",   "ReportFile",
                                  "Save",      "Open",         "DesignGuide", "Exit",    "CloseBox"};
    static_assert(std::size(names) == size_t(Act::Count));
    return names[int(act)];
}

// Relative weights in the order of Act. They add up to 34, of which Edit holds 5 and Exit 1.
const int weights[] = {3, 3, 5, 1, 2, 3, 2, 3, 2, 2, 3, 2, 1, 1, 1};
static_assert(std::size(weights) == size_t(Act::Count));

using Step = testsupport::WalkStep<Act>;

using testsupport::chooseText;
using testsupport::settle;

// Clicks as a mouse would, and returns false without clicking when the button is hidden or off.
// The click is delivered synchronously: a modal dialog or message box that the handler runs is
// over by the time mouseClick() returns, so answers must be queued before this call.
bool clickTool(QToolButton* button) {
    if (!button->isVisible() || !button->isEnabled()) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    return true;
}

// Replaces a field's text through the keyboard, so that the program's own key and focus handling
// takes part, which setting the text directly would bypass. A null, hidden or disabled field is
// left alone without a fault.
void typeOver(QWidget* field, const QString& text) {
    if (!field || !field->isVisible() || !field->isEnabled()) return;
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string sends no key at all and would leave the old value selected but in
    // place; Backspace deletes the selection.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
    // Leaving the field is part of the entry: answerDialog() counts the message boxes raised up to
    // the return from here to tell whether the value was refused.
    QTest::keyClick(field, Qt::Key_Tab);
    settle();
}

// The program as a user starts it: the engine with its own dialogs, the window shown.
struct Program {
    // Both ini files lie in home, so a second Program built on the same folder starts with the
    // settings the first one left there.
    Program(const QString& home)
        : engine(nullptr, home + "/WindEngine.ini"), window(engine, home + "/Galern2_2.ini"),
          dialogs(&window) {
        // Done in the body because the dialogs need the finished window as their parent, and the
        // window needs the finished engine.
        engine.setUi(&dialogs);
        window.resize(1100, 800);
        window.show();
        QApplication::setActiveWindow(&window);
        settle();
    }
    // The order of declaration matters: the window is built on the engine and the dialogs on the
    // window, and destruction runs the other way, so that nothing outlives what it refers to.
    TGln2_2X engine;
    TGalern2_2F window;
    WindEngineDialogs dialogs;
};

// Drives one Program through the steps handed to take(). Each step is a snapshot, then act(), then
// check(), which compares the outcome with the snapshot. Dialogs opened by a step are answered
// from inside act(), through m_dialogs and answerDialog(), which leaves its outcome in
// m_dialogEnd, m_refused, m_trace and m_preview for check() to read. m_baselineSite carries over
// from step to step and tells whether the site holds changes.
class Galern2_2Walk {
public:
    // The home folder is made once and kept for the whole walk, so that a program started again
    // finds its settings. It must exist before start() builds the first Program.
    explicit Galern2_2Walk(const QString& folder) : m_folder(testsupport::freshFolder(folder)) {
        m_home = m_folder + "/home";
        QDir().mkpath(m_home);
        start();
        m_dialogs.start();
    }
    // The watch stops first, so that nothing is answered or reported during the shutdown. Prompts
    // are set to Yes before the program goes, and settle() runs what its destruction left in the
    // event queue.
    ~Galern2_2Walk() {
        m_dialogs.stop();
        m_prompts.quiet = true;
        m_prompts.answer(vb::vbYes);
        m_program.reset();
        settle();
    }

    // Runs one step and returns whether the walk is still without faults. Faults are not cleared
    // between steps, so after the first one the result stays false. The step's arg seeds the
    // random choices, so the same act and arg from the same program state make the same choices.
    bool take(const Step& step) {
        ++m_step;
        // No dialog is open between steps; one shown again is answered afresh.
        m_dialogs.forget();
        m_prompts.newStep(step.arg);
        // A generator of its own, with a seed different from that of act(): however many numbers a
        // dialog uses, the draws in act() do not shift.
        m_dialogRng.seed(step.arg ^ 0x7f4a7c15u);
        // An empty m_dialogEnd means that no dialog recorded an ending in this step, so the checks
        // for \"cancelled\" do not fire on what an earlier step left.
        m_dialogEnd.clear();
        m_refused = false;
        m_preview.clear();
        // Taken before act(). siteState() leaves out the report choices and decides whether the
        // program had changes to ask about; state() has them too and shows whether a refused or
        // cancelled action altered anything.
        m_before = state();
        m_beforeSite = siteState();
        m_reportBefore = window().RepMem->toPlainText();
        std::mt19937 rng(step.arg);
        act(step, rng);
        check(step);
        if (qEnvironmentVariableIsSet("WALK_TRACE")) {
            QStringList asked;
            for (const auto& a : m_prompts.asked)
                asked << QStringLiteral("[%1: %2 -> %3]").arg(a.title, a.text.left(60)).arg(a.answer);
            qInfo().noquote() << m_step << actName(step.act) << step.arg << "|" << m_trace << m_dialogEnd
                              << "| site" << engine().SiteID() << engine().Title() << "| save"
                              << window().SaveBtn->isEnabled() << "| status" << window().StatusMessage->text()
                              << asked.join(' ') << m_faults.join("; ");
        }
        // Cleared only now, because check() and the trace line above still read them.
        m_trace.clear();
        m_prompts.clear();
        return m_faults.isEmpty();
    }
    const QStringList& faults() const { return m_faults; }

private:
    TGalern2_2F& window() const { return m_program->window; }
    TGln2_2X& engine() const { return m_program->engine; }
    void fault(const QString& what) { m_faults << what; }
    // One counter serves both kinds of file, so a number is not used twice in a walk: walk1.GLN
    // may be followed by walk2.RTF.
    QString nextFile(const char* ext) {
        return QDir(m_folder).filePath(QStringLiteral("walk%1.%2").arg(++m_files).arg(QLatin1String(ext)));
    }

    // A restart must reset m_program before calling this. make_unique builds the new Program
    // before the assignment releases the old one, which would leave two alive on the same ini
    // files.
    void start() {
        m_program = std::make_unique<Program>(m_home);
        m_baseline = state();
        m_baselineSite = siteState();
    }

    // What a site file holds and what its report is written from. The report
    // choices (Select report, Design Guide) go into the settings beside a site
    // saved, but choosing them is no change to the site that Save waits for.
    QString state() const { return siteState() + choices(); }
    QString choices() const {
        const TGalern2_2F& w = window();
        return QStringLiteral(" %1%2%3%4%5%6%7%8")
            .arg(w.RepGust)
            .arg(w.RepMean)
            .arg(w.RepStandard)
            .arg(w.RepDirectional)
            .arg(w.RepDG)
            .arg(w.RepV1)
            .arg(w.RepHybrid)
            .arg(w.RepQA);
    }
    // Has the engine save to a scratch file and uses the bytes, so that sites are compared by what
    // a file of them would hold. The file's text comes first, followed by a line break; the check
    // after Save relies on that prefix. If the save fails, the site part is empty.
    QString siteState() const {
        const QString scratch = m_folder + "/state.GLN";
        QByteArray site;
        if (engine().SaveSite(scratch)) site = testsupport::readAll(scratch);
        QFile::remove(scratch);
        const TGalern2_2F& w = window();
        QStringList lists;
        for (float h : w.HeightList)
            lists << QString::number(h);
        // Keeps the two lists apart, so that a value moving from one to the other shows. Heights
        // 3, 7.5, 12 and diagonals 5, 30 give \"3,7.5,12,|,5,30\".
        lists << "|";
        for (float d : w.DiagonalList)
            lists << QString::number(d);
        // Latin-1 turns each byte into one character, so no difference between two files is lost
        // in the conversion.
        return QString::fromLatin1(site) + "\n" + lists.join(',') +
               QStringLiteral(" %1 %2 %3 %4 %5 %6")
                   .arg(engine().Season())
                   .arg(engine().StartMonth())
                   .arg(engine().TopogMode())
                   .arg(engine().Units())
                   .arg(engine().UKSd())
                   .arg(engine().Obstructions());
    }

    // Called from a timer while the dialog is open, and picks the answers by the dialog's type.
    // Each branch must leave the dialog closed, or the call in act() that opened it would not
    // return. The numbers come from m_dialogRng, so adding or removing a draw changes what a
    // recorded step does when replayed.
    void answerDialog(QWidget& dialog) {
        std::mt19937& rng = m_dialogRng;
        if (auto* wizard = qobject_cast<SiteWizard*>(&dialog)) {
            if (rng() % 2)
                typeOver(wizard->siteFields->txtTitle, chooseText(rng, {"Yard", "Depot", "North Bay"}));
            typeOver(wizard->siteFields->txtBaseV, chooseText(rng, {"22", "24.5", "0", "-3", "abc", "21"}));
            // At most five passes, because a page that refuses its values does not advance and the
            // loop would otherwise run on. Each pass has one chance in six of cancelling instead.
            for (int i = 0; i < 5 && wizard->isVisible(); ++i) {
                if (rng() % 6 == 0) {
                    wizard->reject();
                    break;
                }
                if (wizard->currentId() == SiteWizard::ObstructionsPage)
                    wizard->button(QWizard::FinishButton)->click();
                else
                    wizard->next();
                settle();
            }
            // Still open after five passes, perhaps held by a refused value: cancelled here, and
            // reported as such, since the ending is read from result() and not from the button
            // last pressed.
            if (wizard->isVisible()) wizard->reject();
            m_dialogEnd = wizard->result() == QDialog::Accepted ? "finished" : "cancelled";
            return;
        }
        // Types into a single field on each visit. If that value is refused there is nothing else
        // to apply, so check() can demand an unchanged site whether OK or Cancel follows.
        if (auto* editor = qobject_cast<SiteEditorDialog*>(&dialog)) {
            QWidget* fields[] = {editor->siteFields->txtTitle, editor->siteFields->txtBaseV,
                                 editor->siteFields->txtRisk, editor->siteFields->txtSiteAltitude};
            const int which = int(rng() % std::size(fields));
            const QString text = which == 0 ? chooseText(rng, {"Yard", "Depot", ""})
                                            : chooseText(rng, {"20", "25", "0", "-10", "1e9", "x", "100"});
            // The count before typing. A message box that appears while the value is typed and the
            // field left is taken as a refusal.
            const int asked = int(m_prompts.asked.size());
            typeOver(fields[which], text);
            m_refused = m_prompts.asked.size() > asked;
            m_trace = fields[which]->objectName() + " <- " + text + (m_refused ? " refused" : "");
            // OK in two cases of three, Cancel in the third.
            const bool ok = rng() % 3 != 0;
            editor->buttons()->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            settle();
            // OK may leave the editor open; it is then cancelled, and result() says so.
            if (editor->isVisible()) editor->reject();
            m_dialogEnd = editor->result() == QDialog::Accepted ? "OK" : "cancelled";
            return;
        }
        if (auto* options = qobject_cast<WindOptionsDialog*>(&dialog)) {
            QComboBox* lists[] = {options->cboSeason, options->cboUnits, options->cboAirDensity};
            QComboBox* list = lists[rng() % std::size(lists)];
            // The test of count() also keeps the remainder from dividing by zero on an empty list.
            if (list->isEnabled() && list->count() > 0) list->setCurrentIndex(int(rng() % list->count()));
            if (rng() % 2) options->chkUKSd->click();
            const bool ok = rng() % 3 != 0;
            options->buttons()->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            settle();
            if (options->isVisible()) options->reject();
            m_dialogEnd = options->result() == QDialog::Accepted ? "OK" : "cancelled";
            return;
        }
        if (auto* heights = qobject_cast<THaEnterF*>(&dialog)) {
            // The texts include values out of order, blank lines, words and negative numbers. Half
            // the time the memo is left as the dialog filled it.
            if (rng() % 2)
                heights->HeightMemo->setPlainText(
                    chooseText(rng, {"3\n7.5\n12", "abc\n\n", "40\n2\n9", "-4\n8"}));
            if (rng() % 2) heights->DiagonalMemo->setPlainText(chooseText(rng, {"5\n30", "", "x", "100\n1"}));
            // One case in four cancels, one sets the defaults and then accepts, and the other two
            // accept what the memos hold.
            switch (rng() % 4) {
            case 0:
                heights->BitBtn2->click();
                m_dialogEnd = "cancelled";
                break;
            case 1:
                heights->BitBtn3->click();
                settle();
                heights->BitBtn1->click();
                m_dialogEnd = "default, OK";
                break;
            default:
                heights->BitBtn1->click();
                m_dialogEnd = "OK";
                break;
            }
            settle();
            if (heights->isVisible()) heights->reject();
            return;
        }
        if (auto* choose = qobject_cast<TSelRepF*>(&dialog)) {
            QCheckBox* boxes[] = {choose->GustChk, choose->MeanChk, choose->StdChk, choose->HybChk,
                                  choose->DirChk,  choose->DGChk,   choose->V1Chk,  choose->QAChk};
            // Makes up to two clicks. The same box can be drawn twice and end as it began, and a
            // disabled box uses up its turn.
            for (int i = int(rng() % 3); i > 0; --i)
                if (QCheckBox* b = boxes[rng() % std::size(boxes)]; b->isEnabled()) b->click();
            choose->OKBtn->click();
            settle();
            if (choose->isVisible()) choose->reject();
            return;
        }
        if (auto* preview = qobject_cast<frmPreview*>(&dialog)) {
            // The texts are read before close(), while the preview still has its pages.
            // m_previewed tells check() that a preview did open, as a disabled Print button leaves
            // nothing to compare.
            m_preview << testsupport::textsOf(preview->vspPreview->control());
            m_previewed = true;
            preview->close();
            return;
        }
        // A dialog of an unknown type is a fault, but is still closed so that the step can end. A
        // new dialog in the program needs a branch above.
        fault(QStringLiteral("a dialog nobody asked for: ") + dialog.objectName() + " " +
              dialog.windowTitle());
        dialog.close();
    }

    // Carries out the step on the window. Answers for input boxes and file dialogs go into
    // m_prompts before the click, since the prompts come up during it. The order and number of
    // draws from rng decide what a recorded step does when replayed.
    void act(const Step& step, std::mt19937& rng) {
        TGalern2_2F& w = window();
        switch (step.act) {
        case Act::EnterSite:
            // Good grid references are mixed with text that is none, such as \"hello\", and half
            // the time a second reference is queued behind the first.
            m_prompts.inputs << chooseText(rng, {"SU 123 456", "NT252734", "TQ300800", "XX123456", "hello"});
            if (rng() % 2) m_prompts.inputs << QStringLiteral("SJ 400 300");
            m_prompts.inputs << chooseText(rng, {"22", "23.5", "0", "abc"}) << QStringLiteral("21");
            clickTool(w.GridBtn);
            break;
        case Act::Wizard:
            m_prompts.inputs << chooseText(rng, {"22", "0", "27"}) << QStringLiteral("21");
            clickTool(rng() % 2 ? w.MWizBtn : w.AWizBtn);
            break;
        case Act::Edit:
            clickTool(w.EditBtn);
            break;
        case Act::Default:
            if (w.Default1->isEnabled()) {
                w.Default1->trigger();
                settle();
            }
            break;
        case Act::Options:
            clickTool(w.OptBtn);
            break;
        case Act::Heights:
            clickTool(w.HaBtn);
            break;
        case Act::SelectReport:
            clickTool(w.SelRepBtn);
            break;
        case Act::Report:
            clickTool(w.ReportBtn);
            break;
        case Act::Print:
            // Reset here only, since check() reads it for Print steps alone.
            m_previewed = false;
            clickTool(w.PrintBtn);
            break;
        case Act::ReportFile:
            // Once a report has been written, one step in three picks an earlier file, to meet the
            // question about overwriting. With an empty list the && stops before drawing from rng.
            m_report = !m_reports.isEmpty() && rng() % 3 == 0 ? m_reports[int(rng() % m_reports.size())]
                                                              : nextFile("RTF");
            // What the file holds before the step; check() expects the same bytes if overwriting
            // is cancelled.
            m_reportBytes = testsupport::readAll(m_report);
            m_prompts.paths << m_report;
            // An empty name tells check() that the button was off and there is no file to look at.
            if (!clickTool(w.FileBtn)) m_report.clear();
            break;
        case Act::Save:
            // One step in four saves over an earlier site. keys() of a QMap comes sorted, so the
            // same draw picks the same file in a replay.
            m_site = !m_sites.isEmpty() && rng() % 4 == 0 ? m_sites.keys()[int(rng() % m_sites.size())]
                                                          : nextFile("GLN");
            m_prompts.paths << m_site;
            if (!clickTool(w.SaveBtn)) m_site.clear();
            break;
        case Act::Open:
            // Nothing has been saved yet, so there is nothing to open; take() still runs check()
            // afterwards.
            if (m_sites.isEmpty()) return;
            m_site = m_sites.keys()[int(rng() % m_sites.size())];
            m_prompts.paths << m_site;
            clickTool(w.OpenBtn);
            break;
        case Act::DesignGuide:
            if (w.DG->isEnabled()) {
                w.DG->trigger();
                settle();
            }
            break;
        case Act::Exit:
            clickTool(w.ExitBtn);
            break;
        case Act::CloseBox:
            // Sends the window a close event, as the title bar does, which the program may refuse.
            w.close();
            settle();
            break;
        case Act::Count:
            break;
        }
    }

    // Judges the step just taken, using the snapshots from take(). The order counts: the questions
    // are judged against the old baseline, then a save, an open or the default site moves it, and
    // only then is the Save button compared with it.
    void check(const Step& step) {
        // \"rror\" matches both \"Error\" and \"error\".
        for (const auto& a : m_prompts.asked)
            if (a.text.contains(QLatin1String("could not")) || a.text.contains(QLatin1String("rror")))
                fault(QStringLiteral("shown: %1 | %2").arg(a.title, a.text.left(200)));
        const QString status = window().StatusMessage->text();
        if (status.contains(QLatin1String("ERROR")) || status.contains(QLatin1String("Exception")))
            fault(QStringLiteral("status: ") + status);

        const QString discard = QStringLiteral("OK to discard site and reporting data?");
        // Read below as -1 when the question was not put, otherwise as the button given in answer.
        const int answer = m_prompts.answerTo(discard);
        // Whether there were changes before the step, which is what the program had to ask about;
        // what the step itself did does not count here.
        const bool changed = m_beforeSite != m_baselineSite;
        if (step.act == Act::Exit || step.act == Act::CloseBox) {
            const bool closed = !window().isVisible();
            if (changed && answer == -1 && closed)
                fault(QStringLiteral("closed with changes, and nothing asked"));
            if (answer == vb::vbNo && closed)
                fault(QStringLiteral("No to the question, and the window closed"));
            if (answer == vb::vbYes && !closed)
                fault(QStringLiteral("Yes to the question, and the window stayed"));
            if (!closed) {
                if (state() != m_before) fault(QStringLiteral("closing refused, and the site changed"));
            } else {
                // The settings written on closing are read at the next start.
                const QList<float> heights = window().HeightList;
                // The heights are copied above because the window goes here. The old program must
                // be gone before start() reads the settings.
                m_program.reset();
                settle();
                start();
                if (window().HeightList != heights)
                    fault(QStringLiteral("started again, the heights are not those the program closed with"));
            }
            // The checks below compare with snapshots from before the step, which do not apply to
            // a program just started.
            return;
        }
        const bool replaces = step.act == Act::Open || step.act == Act::Default || step.act == Act::EnterSite;
        if (replaces && changed && answer == -1 && state() != m_before && step.act != Act::EnterSite)
            fault(QStringLiteral("the site with changes replaced, and nothing asked"));
        if (answer == vb::vbNo && state() != m_before)
            fault(QStringLiteral("No to the question, and the site changed"));

        const QString caption = QStringLiteral("Galern2_2 : ") + engine().Title();
        if (window().windowTitle() != caption)
            fault(QStringLiteral("caption \"%1\", not \"%2\"").arg(window().windowTitle(), caption));

        const QString now = state();
        if ((step.act == Act::Edit || step.act == Act::Wizard || step.act == Act::Options) &&
            m_dialogEnd == "cancelled" && now != m_before)
            fault(QStringLiteral("%1 cancelled, and the site changed").arg(actName(step.act)));
        // The editor's one field typed was refused: it went back, and nothing changed.
        if (step.act == Act::Edit && m_refused && now != m_before)
            fault(QStringLiteral("a refused value (%1), and the site changed").arg(m_trace));
        if (step.act == Act::Heights && m_dialogEnd == "cancelled" &&
            (window().HeightList != m_heightsBefore || window().DiagonalList != m_diagonalsBefore))
            fault(QStringLiteral("heights cancelled, and the lists changed"));

        // Save going off is the sign that the file was written; after a save that was called off
        // it stays on, and nothing is compared.
        if (step.act == Act::Save && !m_site.isEmpty() && !window().SaveBtn->isEnabled()) {
            // Saved: the file holds the site in hand.
            const QByteArray bytes = testsupport::readAll(m_site);
            if (!QString::fromLatin1(bytes).isEmpty() && !now.startsWith(QString::fromLatin1(bytes) + "\n"))
                fault(QStringLiteral("saved, the file holds another site than the one in hand"));
            if (bytes.isEmpty()) fault(QStringLiteral("saved, and no file written"));
            // The full state is kept, report choices included, because opening the file later must
            // bring those back too. Saving over an earlier file replaces its entry.
            m_sites[m_site] = now;
            m_baseline = now;
            m_baselineSite = siteState();
        }
        if (step.act == Act::Open && !status.contains(QLatin1String("ERROR")) && m_prompts.records().size() &&
            answer != vb::vbNo) {
            // Opened again: the site and its report settings as saved.
            if (now != m_sites[m_site]) fault(QStringLiteral("opened again, the site is not the one saved"));
            m_baseline = now;
            m_baselineSite = siteState();
        }
        // The default site counts as unchanged, so closing straight after it need not ask.
        if (step.act == Act::Default && answer != vb::vbNo) {
            m_baseline = now;
            m_baselineSite = siteState();
        }

        // A change leaves Save on, so that closing asks.
        if (siteState() != m_baselineSite && !window().SaveBtn->isEnabled())
            fault(QStringLiteral("the site changed, and Save is off"));

        if (step.act == Act::Print && m_previewed) {
            const QString site = engine().SiteID();
            // contains() on a string list looks for a whole entry: the site's ID, and its title if
            // it has one, must each stand as a text of their own in the preview, not inside a
            // longer one.
            if (!m_preview.contains(site) ||
                (!engine().Title().isEmpty() && !m_preview.contains(engine().Title())))
                fault(QStringLiteral("the preview does not show the site %1 %2").arg(site, engine().Title()));
            if (window().RepMem->isEmpty()) fault(QStringLiteral("previewed, and the report pane is empty"));
        }
        if (step.act == Act::ReportFile && !m_report.isEmpty()) {
            const QByteArray bytes = testsupport::readAll(m_report);
            const int overwrite = m_prompts.answerTo(QStringLiteral("Existing file will be overwritten"));
            if (overwrite == vb::vbCancel) {
                if (bytes != m_reportBytes)
                    fault(QStringLiteral("Cancel to overwriting, and the file changed"));
            } else if (m_prompts.records().size() && QFileInfo::exists(m_report)) {
                // Compares the words only; the formatting in the rich-text file is not checked.
                if (rtf::plainText(bytes) != window().RepMem->toPlainText())
                    fault(QStringLiteral("the report file is not the report shown"));
                // Only a report found on disk after its step joins the list, so a later step that
                // picks from it meets a file already written.
                if (!m_reports.contains(m_report)) m_reports << m_report;
            }
        }
        if (step.act == Act::Report && window().ReportBtn->isEnabled() && window().RepMem->isEmpty())
            fault(QStringLiteral("reported, and the pane is empty"));
        m_heightsBefore = window().HeightList;
        m_diagonalsBefore = window().DiagonalList;
    }

    // Declared before m_program, so it is destroyed after it and can still answer prompts while
    // the program closes.
    testsupport::AnsweringPrompts m_prompts;
    std::unique_ptr<Program> m_program;
    testsupport::DialogWatch m_dialogs{
        [this](QWidget& d) {
            // The answer waits for the event loop, so that the code showing the dialog can finish
            // and enter its own loop first. The QPointer turns null if the dialog is deleted
            // before the timer fires.
            QTimer::singleShot(0, &d, [this, dialog = QPointer<QWidget>(&d)] {
                if (dialog) answerDialog(*dialog);
            });
        },
        [this](QWidget& d) { fault(QStringLiteral("a dialog stays open: ") + d.objectName()); }};
    std::mt19937 m_dialogRng;
    QString m_folder, m_home;
    int m_files = 0;
    int m_step = 0;
    QStringList m_faults;
    QString m_trace, m_dialogEnd;
    bool m_refused = false;

    QString m_baseline;     // the state at the last open, save, default or start
    QString m_baselineSite; // the same without the report choices
    QString m_before, m_beforeSite;
    QString m_reportBefore;
    QList<float> m_heightsBefore, m_diagonalsBefore;
    // The map serves both as the list of files Open can choose from and as the state each must
    // come back with.
    QMap<QString, QString> m_sites; // each site file saved, the state it was saved with
    QString m_site;
    QStringList m_reports;
    QString m_report;
    QByteArray m_reportBytes;
    bool m_previewed = false;
    QStringList m_preview;
};

} // namespace

// Hands the walk to the shared runner. The weights and the names must both match Act, position by
// position.
WALK_TESTS(Galern2_2Walk, Galern2_2Walk, Act, 150, weights, actName)
