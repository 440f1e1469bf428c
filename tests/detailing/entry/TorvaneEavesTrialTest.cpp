// A new user's session with the Torvane and eaves-beam windows, driven
// through the real main window with keys and clicks: Torvane bars of each
// span type with their options, the holes they generate, the Selected tab and
// the closing question; then a project of Selvac bars, Torvane bars and eaves
// beams saved, reopened, exported and imported into a new project.
// ORLESK_TRIAL_SHOTS=<folder> keeps a picture of each step.
#include "../eavesbeam/EavesBeamTestBars.h"
#include "../selvac/SelvacTestBars.h"
#include "../torvane/TorvaneTestBars.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/app/OutputTextForm.h"
#include "detailing/dialogs/frmProjProp.h"
#include "detailing/dialogs/frmQtyEntry.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/eavesbeam/frmEBEntry.h"
#include "detailing/entry/EntryForm.h"
#include "detailing/entry/EntryFormParts.h"
#include "detailing/entry/EntryWindows.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/OpenProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/reports/clsReports.h"
#include "detailing/reports/frmReport.h"
#include "detailing/selvac/frmSVEntry.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/torvane/frmSecEntry.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "detailing/torvane/TorvaneProject.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/clsSaveFile.h"
#include "framework/frmPreview.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2OptionButton.h"
#include "platform/controls/RQColors.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"
#include "platform/help/module/HelpWindow.h"
#include "platform/print/PrintBackend.h"
#include "platform/print/PrintControl.h"
#include "platform/print/PrintPreview.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "TrialSteps.h"

#include <gtest/gtest.h>
#include <map>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHelpEngine>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

using trial::pick;
using trial::settle;
using trial::shot;

void typeInto(QWidget* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, text);
    settle();
}

// Replaces a length as a user does: select what is there, type over it.
template <class Field> void retype(Field* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    settle();
}

void tick(RQ2CheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    settle();
}

// The texts of a grid's data rows, one line per row.
QStringList gridRows(MSGrid* grid) {
    QStringList rows;
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c)
            cells << grid->TextMatrix(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

class TorvaneEavesTrial : public ::testing::Test {
protected:
    void SetUp() override {
        Common().overrideAppPath(testsupport::freshFolder(QStringLiteral("program")));
        m_files = testsupport::freshFolder(QStringLiteral("trial"));
        Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
        Haldor().SetProgramPaths(basDetailing::ProgramName());
        Haldor().setAllowSave(true);
        SetDetailing(std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(),
                                                    basDetailing::ApplicationTitle()));
        SelvacOptions::setChosenTab(Detailing(), 1);
        TorvaneOptions::setChosenTab(Detailing(), 1);
        EavesBeamOptions::setChosenTab(Detailing(), 1);
        entrywindow::loadShippedCatalogues();
        // The program's families with their windows and marks in hand.
        basDetailing::RegisterFamilies();
        mdiMain::services().EntryWindows = &EntryWindows::instance();
        m_main = new mdiMain;
        SetNewProject();
        m_main->resize(1180, 860);
        m_main->show();
        QApplication::setActiveWindow(m_main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main));
        // A new project's properties, asked for before an entry window opens: OK.
        QObject::connect(&m_dialogs, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<frmProjProp*>(QApplication::activeModalWidget())) {
                if (d->txtProjectName->Text().isEmpty()) {
                    typeInto(d->txtProjectName, QStringLiteral("TRIAL SHED"));
                    typeInto(d->txtContractNo, QStringLiteral("C-25"));
                }
                shot(d, m_prefix + QStringLiteral("00-project-properties"));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            } else if (auto* preview = qobject_cast<frmPreview*>(QApplication::activeModalWidget())) {
                // The report as previewed: its texts, and a picture of its first page.
                const PrintControl& control = preview->vspPreview->control();
                m_previewPages = control.PageCount();
                m_previewTexts.clear();
                for (int p = 1; p <= control.PageCount(); ++p)
                    for (const PrintOp& op : control.page(p).ops)
                        if (op.kind == PrintOp::Kind::Text) m_previewTexts << op.text;
                shot(preview, m_prefix + m_previewName + QStringLiteral("-preview-window"));
                const QString folder = qEnvironmentVariable("ORLESK_TRIAL_SHOTS");
                if (!folder.isEmpty() && control.PageCount() > 0)
                    control.PageImage(1, 110).save(
                        QDir(folder).filePath(m_prefix + m_previewName + QStringLiteral("-page1.png")));
                preview->close();
            } else if (auto* log = qobject_cast<OutputTextForm*>(QApplication::activeModalWidget())) {
                shot(log, m_prefix + QStringLiteral("99-import-log"));
                m_logs << log->OutputText();
                log->close();
            }
        });
        m_dialogs.start(20);
        // Print Preview asks for the report in the report details dialog.
        clsReports::registerReports();
        basDetailing::SetCommonDialog(std::make_unique<clsRQCommonDialog>());
        mdiMain::services().ShowReportDetails = [this] {
            frmReport dialog(m_main);
            dialog.show();
            settle();
            QTest::mouseClick(dialog.findChild<RQ2OptionButton*>(QStringLiteral("optDetailed")),
                              Qt::LeftButton);
            settle();
            shot(&dialog, m_prefix + m_previewName + QStringLiteral("-report-details"));
            QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
            return dialog.Updated();
        };
    }

    void TearDown() override {
        m_dialogs.stop();
        if (frmSecEntry* w = frmSecEntry::instance()) w->core().setBuffer_Dirty(false);
        if (frmSVEntry* w = frmSVEntry::instance()) w->core().setBuffer_Dirty(false);
        if (frmEBEntry* w = frmEBEntry::instance()) w->core().setBuffer_Dirty(false);
        if (m_main) m_main->mdiArea()->closeAllSubWindows();
        settle();
        if (m_main && m_main->SaveFile()) m_main->SaveFile()->setDirty(false);
        m_prompts.clear();
        delete m_main.data();
        ProjectFamilies::Clear();
        mdiMain::services().EntryWindows = nullptr;
        mdiMain::services().ShowReportDetails = nullptr;
        basDetailing::SetCommonDialog(nullptr);
        settle();
        Catalogues::clear();
        Common().overrideAppPath(QString());
    }

    static torvanebars::Bars torvanes() { return torvanebars::bars(Project()); }
    static eavesbeambars::Beams beams() { return eavesbeambars::beams(Project()); }
    static selvacbars::Bars selvacs() { return selvacbars::bars(); }

    // F8 from where the focus is; no message may come up.
    void accept(QWidget* fallback) {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr) << "the window keeps a focused field";
        QTest::keyClick(focus ? focus : fallback, Qt::Key_F8);
        settle();
        noMessages("accept");
    }

    // No message may have come up but the question before a project is replaced.
    void noMessages(const char* where) {
        for (const auto& r : m_prompts.messages())
            if (!r.text.endsWith(QLatin1String("Current Project Information Will Be Lost - Proceed?")))
                ADD_FAILURE() << where << ": unexpected message: " << r.title.toStdString() << ": "
                              << r.text.toStdString();
        m_prompts.clear();
    }

    frmSecEntry& openTorvane() {
        m_main->mnuView_Click(0);
        settle();
        QApplication::setActiveWindow(m_main);
        frmSecEntry* w = frmSecEntry::instance();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    frmSVEntry& openSelvac() {
        m_main->mnuView_Click(1);
        settle();
        QApplication::setActiveWindow(m_main);
        frmSVEntry* w = frmSVEntry::instance();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // F7 from the mark field, then a single-span L145/65/16 bar of 6000 mm.
    static void newSelvac(frmSVEntry& w, const QString& mark, const QString& qty) {
        w.cboArray[1]->setFocus();
        QTest::keyClick(w.cboArray[1], Qt::Key_F7);
        settle();
        typeInto(w.cboArray[1], mark);
        typeInto(w.txtArray[6], qty);
        pick(w.cboArray[4], QStringLiteral("L145/65/16"));
        pick(w.cboArray[2], QStringLiteral("Single span"));
        pick(w.cboArray[3], QStringLiteral("None"));
        retype(w.txtArray[2], QStringLiteral("6000"));
    }

    frmEBEntry& openEaves() {
        m_main->mnuView_Click(2);
        settle();
        QApplication::setActiveWindow(m_main);
        frmEBEntry* w = frmEBEntry::instance();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // F7 (New) from the mark field, then the mark and its quantity.
    void newTorvane(frmSecEntry& w, const char* mark, const char* qty) {
        w.cboArray[1]->setFocus();
        QTest::keyClick(w.cboArray[1], Qt::Key_F7);
        settle();
        typeInto(w.cboArray[1], QString::fromLatin1(mark));
        typeInto(w.txtArray[6], QString::fromLatin1(qty));
    }

    void saveAs(const QString& file) {
        m_prompts.answer(file);
        m_main->mnuFile_Click(3);
        settle();
        ASSERT_TRUE(QFile::exists(file));
        noMessages("save");
    }

    void newProject() {
        m_main->mnuFile_Click(0);
        settle();
        noMessages("new project");
    }

    void openFile(const QString& file) {
        m_prompts.answer(file);
        m_main->mnuFile_Click(1);
        settle();
        noMessages("open");
    }

    void exportTo(const QString& file) {
        m_prompts.answer(file);
        m_main->mnuFile_Click(16);
        settle();
        ASSERT_TRUE(QFile::exists(file));
        noMessages("export");
    }

    // The import's log, when it showed one.
    QString importFrom(const QString& file) {
        m_logs.clear();
        m_prompts.answer(file);
        m_main->mnuFile_Click(17);
        settle();
        noMessages("import");
        return m_logs.join(QLatin1Char('\n'));
    }

    ScriptedPrompts m_prompts;
    QPointer<mdiMain> m_main;
    QTimer m_dialogs;
    QStringList m_logs;
    QString m_previewName;
    QStringList m_previewTexts;
    int m_previewPages = 0;
    QString m_prefix;
    QString m_files;
};

// A bar's holes, one line each, in the order the list holds them.
QStringList holeLines(const QList<torvanebars::Hole>& holes) {
    QStringList lines;
    for (const torvanebars::Hole& h : holes)
        lines << QStringLiteral("%1 %2%3 %4 type %5")
                     .arg(h.ID)
                     .arg(h.Datum)
                     .arg(h.LeftOrRight < 0 ? "-" : "+")
                     .arg(h.Dimension)
                     .arg(h.HoleType);
    return lines;
}

// What the three Torvane bars of the trial hold wherever they arrive.
struct TorvaneBar {
    const char* mark;
    qint16 qty;
    const char* section;
    qint16 spanType, overhang;
    qint32 LOH, s12, s23, s34, ROH;
    bool cleat, stay, fire;
    qint16 sleeve, restraint, restraintPos;
};

const TorvaneBar kTorvanes[] = {
    {"T1", 4, "Z145/16", 0, 0, 0, 6000, 0, 0, 0, true, false, false, 3, 0, -1},
    {"T2", 2, "Z175/16", 1, 3, 450, 5000, 5500, 0, 450, true, true, false, 0, 0, -1},
    {"T3", 1, "Z205/20", 2, 1, 600, 4000, 4200, 4400, 0, false, false, true, 0, 1, 1},
};

void expectTorvanes(const torvanebars::Bars& bars, const char* where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(bars.Count(), 3);
    for (const TorvaneBar& e : kTorvanes) {
        SCOPED_TRACE(e.mark);
        const qint32 i = bars.IndexByMark(QString::fromLatin1(e.mark));
        ASSERT_GT(i, 0);
        const torvanebars::Bar b = bars.Item(i);
        EXPECT_EQ(b.Qty(), e.qty);
        EXPECT_EQ(b.SecRef(), e.section);
        EXPECT_EQ(b.SpanType(), e.spanType);
        EXPECT_EQ(b.Overhang(), e.overhang);
        EXPECT_EQ(b.Datum_LOH(), e.LOH);
        EXPECT_EQ(b.Datum_1t2(), e.s12);
        EXPECT_EQ(b.Datum_2t3(), e.s23);
        EXPECT_EQ(b.Datum_3t4(), e.s34);
        EXPECT_EQ(b.Datum_ROH(), e.ROH);
        EXPECT_EQ(b.CleatHoles(), e.cleat);
        EXPECT_EQ(b.StayHoles(), e.stay);
        EXPECT_EQ(b.FireSlots(), e.fire);
        EXPECT_EQ(b.SleeveHoles(), e.sleeve);
        EXPECT_EQ(b.Restraints(), e.restraint);
        EXPECT_EQ(b.RestraintPos(), e.restraintPos);
        EXPECT_GT(b.HoleCount(), 0);
    }
}

} // namespace

TEST_F(TorvaneEavesTrial, TorvaneBarsOfEachSpanTypeWithTheirOptionsSavedReopenedAndExported) {
    m_prefix = QStringLiteral("25-trial-");
    frmSecEntry& w = openTorvane();
    ASSERT_TRUE(frmSecEntry::instance());
    shot(m_main, "25-trial-01-opened");

    // Enter the three bars: section, span type, overhang, lengths, options.
    int step = 2;
    std::map<QString, QStringList> holesShown;
    for (const TorvaneBar& e : kTorvanes) {
        SCOPED_TRACE(e.mark);
        newTorvane(w, e.mark, QString::number(e.qty).toLatin1().constData());
        pick(w.cboArray[4], QString::fromLatin1(e.section));
        pick(w.cboArray[2], SecEntry::SpanTypeTexts()[e.spanType]);
        pick(w.cboArray[3], SecEntry::OverhangTexts()[e.overhang]);
        const std::pair<RQTextBox*, qint32> lengths[] = {{w.txtArray[0], e.LOH},
                                                         {w.txtArray[2], e.s12},
                                                         {w.txtArray[3], e.s23},
                                                         {w.txtArray[4], e.s34},
                                                         {w.txtArray[5], e.ROH}};
        for (const auto& [box, value] : lengths)
            if (value) retype(box, QString::number(value));
        if (e.cleat != w.chkArray[0]->isChecked()) tick(w.chkArray[0]);
        if (e.stay != w.chkArray[1]->isChecked()) tick(w.chkArray[1]);
        if (e.fire != w.chkArray[2]->isChecked()) tick(w.chkArray[2]);
        pick(w.cboArray[6], SecEntry::OverhangTexts()[e.sleeve]);
        pick(w.cboArray[7], SecEntry::RestraintTexts()[e.restraint]);
        if (e.restraintPos >= 0) pick(w.cboArray[5], SecEntry::RestraintPosTexts()[e.restraintPos]);
        noMessages("typing");
        holesShown[QString::fromLatin1(e.mark)] = gridRows(w.grdArray[1]);
        EXPECT_FALSE(holesShown[QString::fromLatin1(e.mark)].isEmpty()) << "the options generate holes";
        shot(m_main,
             QStringLiteral("25-trial-%1-%2-entered").arg(step++, 2, 10, QLatin1Char('0')).arg(e.mark));
        accept(w.cboArray[1]);
    }
    expectTorvanes(torvanes(), "entered");
    std::map<QString, qint32> lengths;
    std::map<QString, QStringList> holesKept;
    for (int i = 1; i <= torvanes().Count(); ++i) {
        const torvanebars::Bar b = torvanes().Item(i);
        lengths[b.mark()] = b.Length_mm();
        holesKept[b.mark()] = holeLines(b.Holes());
    }
    // What the grid showed is what was kept.
    for (const TorvaneBar& e : kTorvanes) {
        const torvanebars::Bar b = torvanes().Item(torvanes().IndexByMark(QString::fromLatin1(e.mark)));
        EXPECT_EQ(b.HoleCount(), holesShown[QString::fromLatin1(e.mark)].size()) << e.mark;
    }

    // F3 to the Selected tab and back.
    QTest::keyClick(w.cboArray[1], Qt::Key_F3);
    settle();
    EXPECT_EQ(w.tabArray0->currentIndex(), 1);
    EXPECT_EQ(w.grdArray[0]->Rows(), 4) << gridRows(w.grdArray[0]).join("\n").toStdString();
    shot(m_main, QStringLiteral("25-trial-%1-selected-tab").arg(step++, 2, 10, QLatin1Char('0')));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.grdArray[0], Qt::Key_F3);
    settle();
    EXPECT_EQ(w.tabArray0->currentIndex(), 0);
    noMessages("tabs");

    // A change left unaccepted: closing asks, No drops it.
    retype(w.txtArray[6], QStringLiteral("9"));
    ASSERT_TRUE(w.core().Buffer_Dirty());
    m_prompts.answer(vb::vbNo);
    w.parentWidget()->close();
    settle();
    EXPECT_EQ(m_prompts.messages().size(), 1);
    m_prompts.clear();
    EXPECT_EQ(frmSecEntry::instance(), nullptr);
    expectTorvanes(torvanes(), "after closing");

    const QString project = m_files + "/Torvane.HQN";
    saveAs(project);
    newProject();
    EXPECT_EQ(torvanes().Count(), 0);
    openFile(project);
    expectTorvanes(torvanes(), "reopened");
    frmSecEntry& again = openTorvane();
    EXPECT_EQ(again.cboArray[1]->ListCount(), 3);
    shot(m_main, QStringLiteral("25-trial-%1-reopened").arg(step++, 2, 10, QLatin1Char('0')));
    again.core().setBuffer_Dirty(false);
    again.parentWidget()->close();
    settle();

    const QString transfer = m_files + "/Torvane.HQF";
    exportTo(transfer);
    newProject();
    const QString log = importFrom(transfer);
    EXPECT_TRUE(log.isEmpty()) << log.toStdString();
    // The record carries mark, section, quantity, finished length and holes.
    ASSERT_EQ(torvanes().Count(), 3);
    for (const TorvaneBar& e : kTorvanes) {
        SCOPED_TRACE(e.mark);
        const qint32 i = torvanes().IndexByMark(QString::fromLatin1(e.mark));
        ASSERT_GT(i, 0);
        const torvanebars::Bar b = torvanes().Item(i);
        EXPECT_EQ(b.Qty(), e.qty);
        EXPECT_EQ(b.SecRef(), e.section);
        EXPECT_EQ(b.Length_mm(), lengths.at(QString::fromLatin1(e.mark)));
        // Every punched hole comes back (the log is empty), though not always in
        // the groups entered: the import tries the catalogue's two-hole types in
        // its own order, so two cleat pairs 100 apart at a support can return as
        // an offset pair and two single holes punching the same places.
        EXPECT_GE(b.HoleCount(), holesShown[QString::fromLatin1(e.mark)].size())
            << "entered:\n"
            << holesKept[b.mark()].join("\n").toStdString() << "\nimported:\n"
            << holeLines(b.Holes()).join("\n").toStdString();
    }
    shot(m_main, QStringLiteral("25-trial-%1-imported").arg(step++, 2, 10, QLatin1Char('0')));
}

TEST_F(TorvaneEavesTrial, SelvacTorvaneAndEavesBeamsEnteredSavedReopenedExportedAndImported) {
    m_prefix = QStringLiteral("27-trial-");
    // A Selvac bar in the Selvac window.
    frmSVEntry* sv = &openSelvac();
    ASSERT_NE(frmSVEntry::instance(), nullptr);
    newSelvac(*sv, QStringLiteral("s1"), QStringLiteral("3"));
    tick(sv->chkArray[0]);
    shot(m_main, "27-trial-01-selvac-entered");
    accept(sv->cboArray[1]);

    // A Torvane bar in the Torvane window.
    frmSecEntry& tv = openTorvane();
    newTorvane(tv, "t1", "2");
    pick(tv.cboArray[4], QStringLiteral("Z175/16"));
    pick(tv.cboArray[2], QStringLiteral("Double span"));
    pick(tv.cboArray[3], QStringLiteral("None"));
    retype(tv.txtArray[2], QStringLiteral("5000"));
    retype(tv.txtArray[3], QStringLiteral("5500"));
    tick(tv.chkArray[0]);
    shot(m_main, "27-trial-02-torvane-entered");
    accept(tv.cboArray[1]);

    // An eaves beam with cleat and strut holes in the eaves-beam window.
    frmEBEntry& eb = openEaves();
    eb.cboArray[1]->setFocus();
    QTest::keyClick(eb.cboArray[1], Qt::Key_F7);
    settle();
    typeInto(eb.cboArray[1], QStringLiteral("e1"));
    typeInto(eb.txtArray[6], QStringLiteral("5"));
    eb.cboArray[4]->setFocus();
    eb.cboArray[4]->setText(QString());
    typeInto(eb.cboArray[4], QStringLiteral("E215/170"));
    retype(eb.txtArray[0], QStringLiteral("6000"));
    tick(eb.chkArray[0]);
    tick(eb.chkArray[1]);
    const QStringList ebHoles = gridRows(eb.grdArray[1]);
    shot(m_main, "27-trial-03-eaves-entered");
    accept(eb.cboArray[1]);

    const auto expectAll = [&](const char* where, bool imported) {
        SCOPED_TRACE(where);
        ASSERT_EQ(selvacs().Count(), 1);
        const selvacbars::Bar s = selvacs().Item(1);
        EXPECT_EQ(s.mark(), "S1");
        EXPECT_EQ(s.Qty(), 3);
        EXPECT_EQ(s.SecRef(), "L145/65/16");
        ASSERT_EQ(torvanes().Count(), 1);
        const torvanebars::Bar t = torvanes().Item(1);
        EXPECT_EQ(t.mark(), "T1");
        EXPECT_EQ(t.Qty(), 2);
        EXPECT_EQ(t.SecRef(), "Z175/16");
        EXPECT_GT(t.HoleCount(), 0);
        if (!imported) {
            EXPECT_EQ(t.SpanType(), 1);
            EXPECT_EQ(t.Datum_1t2(), 5000);
            EXPECT_EQ(t.Datum_2t3(), 5500);
            EXPECT_TRUE(t.CleatHoles());
        }
        // The record carries the finished length; an import makes it one span.
        EXPECT_EQ(t.Length_mm(), 10490);
        ASSERT_EQ(beams().Count(), 1);
        const eavesbeambars::Beam b = beams().Item(1);
        EXPECT_EQ(b.mark(), "E1");
        EXPECT_EQ(b.Qty(), 5);
        EXPECT_EQ(b.SecRef(), "E215/170");
        EXPECT_EQ(b.Span(), 6000);
        EXPECT_EQ(b.HoleCount(), ebHoles.size()) << ebHoles.join("\n").toStdString();
        if (!imported) {
            EXPECT_TRUE(b.CleatHoles());
            EXPECT_TRUE(b.StrutHoles());
        }
    };
    expectAll("entered", false);

    // File > Print Preview from each window: the detailed report of its mark in hand.
    struct Report {
        const char* name;
        QWidget* window;
        const char* title;
        const char* mark;
    };
    for (const Report& r : {Report{"06-selvac", sv, "Orlesk Detailing - Selvac Report", "S1"},
                            Report{"07-torvane", &tv, "Orlesk Detailing - Torvane Report", "T1"},
                            Report{"08-eaves", &eb, "Orlesk Detailing - Eaves Beam Report", "E1"}}) {
        SCOPED_TRACE(r.name);
        m_main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(r.window->parentWidget()));
        settle();
        m_previewName = QString::fromLatin1(r.name);
        m_previewPages = 0;
        m_main->mnuFile_Click(8);
        settle();
        noMessages("preview");
        EXPECT_GE(m_previewPages, 1);
        EXPECT_TRUE(m_previewTexts.contains(QString::fromLatin1(r.title)))
            << m_previewTexts.join("|").toStdString();
        // "Bar Mark:" then the mark, or "Mark: " and the mark in one text.
        EXPECT_TRUE(m_previewTexts.contains(QString::fromLatin1(r.mark)) ||
                    m_previewTexts.contains(QStringLiteral("Mark: ") + r.mark))
            << m_previewTexts.join("|").toStdString();
    }

    const QString project = m_files + "/Three.HQN";
    saveAs(project);
    newProject();
    EXPECT_EQ(torvanes().Count() + beams().Count() + selvacs().Count(), 0);
    openFile(project);
    expectAll("reopened", false);
    shot(m_main, "27-trial-04-reopened");

    const QString transfer = m_files + "/Three.HQF";
    exportTo(transfer);
    newProject();
    const QString log = importFrom(transfer);
    // Every hole comes back, the eaves beam's cleat and strut holes as the
    // pairs a user picks.
    EXPECT_TRUE(log.isEmpty()) << log.toStdString();
    expectAll("imported", true);
    shot(m_main, "27-trial-05-imported");
    // Exported again, the eaves beam's record punches what it first did.
    const auto beamRecord = [](const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return QByteArray();
        const QByteArray all = f.readAll();
        for (qsizetype at = 0; at + 1538 <= all.size(); at += 1538)
            if (all.mid(at, 2) == "EB") return all.mid(at, 1538);
        return QByteArray();
    };
    const QString again = m_files + "/Again.HQF";
    // The imported project has no name yet: Save asks for one after the export.
    m_prompts.answer(again);
    m_prompts.answer(m_files + "/Again.HQN");
    m_main->mnuFile_Click(16);
    settle();
    noMessages("export again");
    EXPECT_FALSE(beamRecord(transfer).isEmpty());
    EXPECT_EQ(beamRecord(again), beamRecord(transfer));
}

TEST_F(TorvaneEavesTrial, AWindowBroughtForwardAgainHasTheFieldItLeftAndOpensNoDialog) {
    // A phased project: the quantity field, entered, opens the phase dialog.
    clsPhases phases;
    phases.Add().setRef(QStringLiteral("P1"));
    phases.Add().setRef(QStringLiteral("P2"));
    OpenProject::setPhases(std::move(phases));
    OpenProject::setIsPhased(true);
    QStringList opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* d : QApplication::topLevelWidgets())
            if (qobject_cast<frmQtyEntry*>(d) && d->isVisible()) {
                opened << d->windowTitle();
                d->close();
            }
    });
    closer.start(10);

    frmSecEntry& tv = openTorvane();
    retype(tv.txtArray[2], QStringLiteral("4000"));
    m_main->mnuView_Click(1);
    settle();
    frmSVEntry* sv = frmSVEntry::instance();
    ASSERT_NE(sv, nullptr);
    frmEBEntry& eb = openEaves();
    // The field each window had when another came forward.
    const std::map<QWidget*, QWidget*> left{
        {&tv, tv.txtArray[2]}, {sv, sv->cboAssembly}, {&eb, eb.cboArray[1]}};
    EXPECT_EQ(QApplication::focusWidget(), eb.cboArray[1]);

    const auto expectForward = [&](const char* how, QWidget* window) {
        settle();
        QApplication::setActiveWindow(m_main);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), left.at(window))
            << how << ": " << window->objectName().toStdString() << " has the focus in "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "none");
        EXPECT_TRUE(opened.isEmpty()) << how << ": " << opened.join(", ").toStdString();
        opened.clear();
    };
    m_main->mnuView_Click(0);
    expectForward("View, Torvane", &tv);
    m_main->mnuView_Click(1);
    expectForward("View, Selvac", sv);
    m_main->mnuView_Click(0);
    expectForward("View, Torvane again", &tv);
    for (int round = 0; round < 2; ++round) {
        for (QWidget* w :
             {static_cast<QWidget*>(&eb), static_cast<QWidget*>(sv), static_cast<QWidget*>(&tv)}) {
            m_main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
            expectForward("a window of the Window menu", w);
        }
    }
    closer.stop();
    noMessages("bringing windows forward");
}

TEST_F(TorvaneEavesTrial, AWindowOpenedOnTheSelectedTabTakesItsKeys) {
    clsPhases phases;
    phases.Add().setRef(QStringLiteral("P1"));
    OpenProject::setPhases(std::move(phases));
    // Torvane bars to list; no Selvac bars or eaves beams, whose grids stay disabled.
    torvanebars::addNewBar(Project(), {.mark = QStringLiteral("T1"),
                                       .Qty = 2,
                                       .SecRange = QStringLiteral("Zed"),
                                       .SecRef = QStringLiteral("Z145/16"),
                                       .Datum_1t2 = 4000,
                                       .RestraintPos = -1});
    TorvaneOptions::setChosenTab(Detailing(), 2);
    SelvacOptions::setChosenTab(Detailing(), 2);
    EavesBeamOptions::setChosenTab(Detailing(), 2);
    for (int view : {0, 1, 2}) {
        SCOPED_TRACE(view);
        m_main->mnuView_Click(view);
        settle();
        QApplication::setActiveWindow(m_main);
        settle();
        QMdiSubWindow* child = m_main->mdiArea()->activeSubWindow();
        ASSERT_NE(child, nullptr);
        auto* tabs = child->widget()->findChild<QTabBar*>(QStringLiteral("tabArray_0"));
        ASSERT_EQ(tabs->currentIndex(), 1);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && child->isAncestorOf(focus)) << "no control of the window has the focus";
        QTest::keyClick(focus, Qt::Key_F3);
        settle();
        EXPECT_EQ(tabs->currentIndex(), 0) << "F3 goes back to Details";
        child->close();
        settle();
    }
    noMessages("Selected tab");
}

namespace {

// One entry window as the trials below drive it: how it is opened, a mark of
// it entered (section and a length) and its stored marks.
struct EntryWindowUnderTrial {
    const char* name;
    std::function<EntryForm*()> open;
    // Types a new mark's mark, quantity, section and first length (not accepted).
    std::function<void(EntryForm&, const QString&)> enter;
    std::function<QStringList()> marks;
    // The stored mark's quantity.
    std::function<qint16(const QString&)> qtyOf;
    // The edits of the mark in hand forgotten, so that nothing asks about them.
    std::function<void()> forget;
};

} // namespace

class EntryWindowsTrial : public TorvaneEavesTrial {
protected:
    // A mark chosen and every field of it passed with Tab: nothing asks, and
    // there is nothing to accept.
    void lookAt(EntryForm& w, const QString& mark) {
        SCOPED_TRACE(mark.toStdString());
        chooseFromList(w.cboArray[1], mark);
        ASSERT_EQ(w.cboArray[1]->Text(), mark);
        for (int i = 0; i < 40 && QApplication::focusWidget(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
        }
        noMessages("passing the fields");
        EXPECT_FALSE(w.cmdArray[1]->isEnabled()) << "nothing to accept";
    }

    // File > Save As to file; what it wrote.
    QByteArray savedAs(const QString& file) {
        m_prompts.answer(file);
        m_main->mnuFile_Click(4);
        settle();
        noMessages("save as");
        return testsupport::readAll(file);
    }

    std::vector<EntryWindowUnderTrial> windows() {
        const auto newMark = [](EntryForm& w, const QString& mark) {
            w.cboArray[1]->setFocus();
            QTest::keyClick(w.cboArray[1], Qt::Key_F7);
            settle();
            typeInto(w.cboArray[1], mark);
            typeInto(w.txtArray[6], QStringLiteral("2"));
        };
        return {
            {"Torvane", [this]() -> EntryForm* { return &openTorvane(); },
             [newMark](EntryForm& w, const QString& mark) {
                 newMark(w, mark);
                 pick(w.cboArray[4], QStringLiteral("Z175/16"));
                 retype(w.txtArray[2], QStringLiteral("5000"));
             },
             [] {
                 QStringList m;
                 for (int i = 1; i <= torvanes().Count(); ++i)
                     m << torvanes().Item(i).mark();
                 return m;
             },
             [](const QString& mark) {
                 const qint32 i = torvanes().IndexByMark(mark);
                 return i > 0 ? torvanes().Item(i).Qty() : qint16(-1);
             },
             [] { frmSecEntry::instance()->core().setBuffer_Dirty(false); }},
            {"Selvac", [this]() -> EntryForm* { return &openSelvac(); },
             [newMark](EntryForm& w, const QString& mark) {
                 newMark(w, mark);
                 pick(w.cboArray[4], QStringLiteral("L145/65/16"));
                 retype(w.txtArray[2], QStringLiteral("6000"));
             },
             [] {
                 QStringList m;
                 for (int i = 1; i <= selvacs().Count(); ++i)
                     m << selvacs().Item(i).mark();
                 return m;
             },
             [](const QString& mark) {
                 const qint32 i = selvacs().IndexByBothMarks(QString(), mark);
                 return i > 0 ? selvacs().Item(i).Qty() : qint16(-1);
             },
             [] { frmSVEntry::instance()->core().setBuffer_Dirty(false); }},
            {"eaves beam", [this]() -> EntryForm* { return &openEaves(); },
             [newMark](EntryForm& w, const QString& mark) {
                 newMark(w, mark);
                 w.cboArray[4]->setFocus();
                 w.cboArray[4]->setText(QString());
                 typeInto(w.cboArray[4], QStringLiteral("E215/170"));
                 retype(w.txtArray[0], QStringLiteral("6000"));
             },
             [] {
                 QStringList m;
                 for (int i = 1; i <= beams().Count(); ++i)
                     m << beams().Item(i).mark();
                 return m;
             },
             [](const QString& mark) {
                 const qint32 i = beams().IndexByMark(mark);
                 return i > 0 ? beams().Item(i).Qty() : qint16(-1);
             },
             [] { frmEBEntry::instance()->core().setBuffer_Dirty(false); }},
        };
    }

    // Enters and accepts the marks, each with F8 from where the typing left the focus.
    void enterAccepted(const EntryWindowUnderTrial& t, EntryForm& w, const QStringList& marks) {
        for (const QString& mark : marks) {
            t.enter(w, mark);
            accept(w.cboArray[1]);
        }
        ASSERT_EQ(t.marks(), marks);
    }

    // A project of one phase, whose phase dialog is closed as it opens (counted).
    void phasedProject() {
        clsPhases phases;
        phases.Add().setRef(QStringLiteral("P1"));
        OpenProject::setPhases(std::move(phases));
        OpenProject::setIsPhased(true);
        QObject::connect(&m_qtyCloser, &QTimer::timeout, [this] {
            for (QWidget* d : QApplication::topLevelWidgets())
                if (qobject_cast<frmQtyEntry*>(d) && d->isVisible()) {
                    ++m_qtyOpened;
                    d->close();
                }
        });
        m_qtyCloser.start(10);
    }
    QTimer m_qtyCloser;
    int m_qtyOpened = 0;

    // The mark list opened and an entry clicked, as a user picks a mark.
    static void chooseFromList(RQComboBox* list, const QString& mark) {
        list->setFocus(Qt::MouseFocusReason);
        settle();
        const int index = list->findText(mark);
        ASSERT_GE(index, 0) << mark.toStdString();
        list->showPopup();
        settle();
        QAbstractItemView* view = list->view();
        const QRect cell = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        settle();
    }
};

TEST_F(EntryWindowsTrial, ReturnAfterAcceptDeletesNothingAndDeleteRemovesOnlyTheMarkNamed) {
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        EntryForm* w = t.open();
        ASSERT_NE(w, nullptr);
        enterAccepted(t, *w, {QStringLiteral("A1"), QStringLiteral("A2")});
        // F8 leaves the focus in the fields, on the mark: Return there deletes nothing.
        EXPECT_EQ(QApplication::focusWidget(), w->cboArray[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        EXPECT_EQ(t.marks(), (QStringList{"A1", "A2"}));
        // A click on Accept leaves it there too.
        retype(w->txtArray[6], QStringLiteral("3"));
        QTest::mouseClick(w->cmdArray[1], Qt::LeftButton);
        settle();
        EXPECT_EQ(t.qtyOf(QStringLiteral("A2")), 3);
        EXPECT_EQ(QApplication::focusWidget(), w->cboArray[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        EXPECT_EQ(t.marks(), (QStringList{"A1", "A2"}));

        // A2 renamed in its field to a mark the project lacks: Delete names
        // A9, which is not stored, so no stored mark goes.
        retype(w->cboArray[1], QStringLiteral("A9"));
        m_prompts.answer(vb::vbYes);
        QTest::keyClick(w->cboArray[1], Qt::Key_F9);
        settle();
        EXPECT_EQ(t.marks(), (QStringList{"A1", "A2"}));
        m_prompts.clear();
        // Delete on a mark shown as stored asks first, No the default; No keeps it.
        t.forget();
        chooseFromList(w->cboArray[1], QStringLiteral("A1"));
        ASSERT_EQ(w->cboArray[1]->Text(), "A1");
        m_prompts.answer(vb::vbNo);
        QTest::keyClick(w->cboArray[1], Qt::Key_F9);
        settle();
        ASSERT_EQ(m_prompts.messages().size(), 1);
        EXPECT_EQ(m_prompts.messages()[0].text, "Delete mark A1?");
        EXPECT_EQ(m_prompts.messages()[0].buttons, vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2);
        EXPECT_EQ(t.marks(), (QStringList{"A1", "A2"}));
        EXPECT_EQ(w->cboArray[1]->Text(), "A1");
        m_prompts.clear();
        // Yes removes it.
        m_prompts.answer(vb::vbYes);
        QTest::keyClick(w->cboArray[1], Qt::Key_F9);
        settle();
        EXPECT_EQ(t.marks(), (QStringList{"A2"}));
        m_prompts.clear();
        t.forget();
        w->parentWidget()->close();
        settle();
    }
}

TEST_F(EntryWindowsTrial, ChoosingAStoredMarkAsksOnlyAboutEditsAndNamesBothMarks) {
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        EntryForm* w = t.open();
        ASSERT_NE(w, nullptr);
        enterAccepted(t, *w, {QStringLiteral("B1"), QStringLiteral("B2")});
        noMessages("entering");

        // No edits: the chosen mark is shown without a question, and back.
        chooseFromList(w->cboArray[1], QStringLiteral("B1"));
        EXPECT_TRUE(m_prompts.messages().isEmpty());
        m_prompts.clear();
        EXPECT_EQ(w->cboArray[1]->Text(), "B1");
        EXPECT_EQ(w->txtArray[6]->Text(), "2");
        EXPECT_FALSE(w->cmdArray[1]->isEnabled()) << "nothing to accept";
        chooseFromList(w->cboArray[1], QStringLiteral("B2"));
        EXPECT_TRUE(m_prompts.messages().isEmpty());
        m_prompts.clear();

        struct Case {
            int answer;
            const char* shownMark; // what the mark field shows afterwards
            qint16 b2Stored;       // B2's stored quantity afterwards
        };
        const Case cases[] = {{vb::vbCancel, "B2", 2}, {vb::vbNo, "B1", 2}, {vb::vbYes, "B1", 7}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.answer);
            if (w->cboArray[1]->Text() != "B2") chooseFromList(w->cboArray[1], QStringLiteral("B2"));
            m_prompts.clear();
            retype(w->txtArray[6], QStringLiteral("7"));
            m_prompts.answer(c.answer);
            chooseFromList(w->cboArray[1], QStringLiteral("B1"));
            ASSERT_EQ(m_prompts.messages().size(), 1);
            EXPECT_EQ(m_prompts.messages().first().title, "Moving from mark B2 to mark B1");
            m_prompts.clear();
            EXPECT_EQ(w->cboArray[1]->Text(), c.shownMark);
            EXPECT_EQ(w->txtArray[6]->Text(), c.answer == vb::vbCancel ? "7" : "2");
            EXPECT_EQ(t.marks(), (QStringList{"B1", "B2"}));
            EXPECT_EQ(t.qtyOf(QStringLiteral("B2")), c.b2Stored);
            EXPECT_EQ(t.qtyOf(QStringLiteral("B1")), 2);
            if (c.answer == vb::vbCancel) {
                // The edits stay, under their own mark: accepting keeps them there.
                accept(w->cboArray[1]);
                EXPECT_EQ(t.qtyOf(QStringLiteral("B2")), 7);
                EXPECT_EQ(t.qtyOf(QStringLiteral("B1")), 2);
                chooseFromList(w->cboArray[1], QStringLiteral("B2"));
                retype(w->txtArray[6], QStringLiteral("2"));
                accept(w->cboArray[1]);
            }
        }
        // A stored mark typed over a clean one is shown as if picked.
        retype(w->cboArray[1], QStringLiteral("B2"));
        QTest::keyClick(w->cboArray[1], Qt::Key_Return);
        settle();
        EXPECT_TRUE(m_prompts.messages().isEmpty());
        m_prompts.clear();
        EXPECT_EQ(w->cboArray[1]->Text(), "B2");
        EXPECT_EQ(w->txtArray[6]->Text(), "7") << "B2 as accepted";
        EXPECT_EQ(t.marks(), (QStringList{"B1", "B2"}));

        // A new mark with edits, left for a stored one: named as typed.
        w->cboArray[1]->setFocus();
        QTest::keyClick(w->cboArray[1], Qt::Key_F7);
        settle();
        typeInto(w->cboArray[1], QStringLiteral("B3"));
        typeInto(w->txtArray[6], QStringLiteral("4"));
        m_prompts.answer(vb::vbNo);
        chooseFromList(w->cboArray[1], QStringLiteral("B2"));
        ASSERT_EQ(m_prompts.messages().size(), 1);
        EXPECT_EQ(m_prompts.messages().first().title, "Moving from mark B3 to mark B2");
        m_prompts.clear();
        EXPECT_EQ(w->cboArray[1]->Text(), "B2");
        EXPECT_EQ(t.marks(), (QStringList{"B1", "B2"}));
        t.forget();
        w->parentWidget()->close();
        settle();
    }
}

TEST_F(EntryWindowsTrial, ASelvacSpanTypedAndLeftMovesItsRestraintHolesBeforeAccept) {
    frmSVEntry* w = &openSelvac();
    ASSERT_NE(frmSVEntry::instance(), nullptr);
    newSelvac(*w, QStringLiteral("R1"), QStringLiteral("2"));
    pick(w->cboArray[7], QStringLiteral("Tube restraints"));
    pick(w->cboArray[5], QStringLiteral("Mid span"));
    const auto distances = [](const QList<selvacbars::Hole>& holes) {
        QList<qint32> d;
        for (const selvacbars::Hole& h : holes)
            d << h.Dimension;
        return d;
    };
    accept(w->cboArray[1]);
    ASSERT_EQ(selvacs().Count(), 1);
    EXPECT_TRUE(distances(selvacs().Item(1).Holes()).contains(3000));

    // A new span typed, then F8 straight from its box; then one typed and
    // left with Tab, accepted with a click.
    struct Case {
        const char* span;
        bool tabOut;
        qint32 mid, old;
    };
    for (const Case& c : {Case{"8000", false, 4000, 3000}, Case{"7000", true, 3500, 4000}}) {
        SCOPED_TRACE(c.span);
        retype(w->txtArray[2], QString::fromLatin1(c.span));
        if (c.tabOut) {
            QTest::keyClick(w->txtArray[2], Qt::Key_Tab);
            settle();
            EXPECT_TRUE(distances(selvacbars::Bar(w->core().Buffer_SVSection()).Holes()).contains(c.mid))
                << "the hole grid shows the new restraint before Accept";
            QTest::mouseClick(w->cmdArray[1], Qt::LeftButton);
            settle();
        } else {
            QTest::keyClick(w->txtArray[2], Qt::Key_F8);
            settle();
        }
        noMessages("accept");
        const QList<qint32> stored = distances(selvacs().Item(1).Holes());
        EXPECT_EQ(selvacs().Item(1).Datum_1t2(), QString::fromLatin1(c.span).toInt());
        EXPECT_TRUE(stored.contains(c.mid));
        EXPECT_FALSE(stored.contains(c.old));
        EXPECT_EQ(gridRows(w->grdArray[1]).size(), stored.size()) << "the grid shows what was stored";
    }
    // Passing through the box without typing changes nothing.
    QTest::keyClick(w->cboArray[1], Qt::Key_F5);
    w->txtArray[2]->setFocus(Qt::TabFocusReason);
    settle();
    QTest::keyClick(w->txtArray[2], Qt::Key_Tab);
    settle();
    EXPECT_FALSE(w->core().Buffer_Dirty());
}

TEST_F(EntryWindowsTrial, CtrlF4AndTheWindowMenusCloseAskAboutEditsFirst) {
    const char* exitTitles[] = {"Exit Torvane Entry", "Exit Selvac Entry", "Exit Eaves Beam Entry"};
    int n = 0;
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        QPointer<EntryForm> w = t.open();
        ASSERT_TRUE(w);
        // As on a desktop whose key for Close is Ctrl+W alone (most Linux
        // desktops; this test's platform gives Close Ctrl+F4 itself).
        auto* child = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(child, nullptr);
        const QList<QKeySequence> ctrlW{QKeySequence(Qt::CTRL | Qt::Key_W)};
        for (QAction* a : child->systemMenu()->actions())
            if (a->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close)) a->setShortcuts(ctrlW);
        entryform::closeOnCtrlF4(child, ctrlW);
        retype(w->txtArray[6], QStringLiteral("5"));
        // Cancel keeps the window and its edits.
        m_prompts.answer(vb::vbCancel);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        settle();
        ASSERT_EQ(m_prompts.messages().size(), 1);
        EXPECT_EQ(m_prompts.messages().first().title, exitTitles[n]);
        m_prompts.clear();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->txtArray[6]->Text(), "5");
        // The Window menu offers Close; No closes without keeping the edits.
        QMenu* menu = m_main->mnuMain[3];
        Q_EMIT menu->aboutToShow();
        ASSERT_FALSE(menu->actions().isEmpty());
        QAction* close = menu->actions().first();
        EXPECT_EQ(close->text(), "&Close\tCtrl+F4");
        m_prompts.answer(vb::vbNo);
        close->trigger();
        settle();
        EXPECT_EQ(m_prompts.messages().size(), 1);
        m_prompts.clear();
        EXPECT_FALSE(w) << "the window closed";
        EXPECT_TRUE(t.marks().isEmpty());
        ++n;
    }
}

// File New and Open close the entry windows before the project goes. A mark
// the user accepts as its window closes has changed the project: the question
// about losing the project's information follows it, No keeps the project
// with the mark; a project already changed is asked about once, before.
TEST_F(EntryWindowsTrial, AMarkAcceptedAsNewOrOpenClosesItsWindowIsAskedAboutBeforeTheProjectGoes) {
    const QString file = m_files + QStringLiteral("/Kept.HQN");
    const QString lost = QStringLiteral("Current Project Information Will Be Lost - Proceed?");
    struct Case {
        const char* name;
        int item;           // the File command
        bool changedBefore; // the project has unsaved changes when the command starts
        QString title;
    };
    const Case cases[] = {{"New", 0, false, QStringLiteral("New Project")},
                          {"Open", 1, false, QStringLiteral("Open Project")},
                          {"New, project changed", 0, true, QStringLiteral("New Project")}};
    const EntryWindowUnderTrial torvane = windows().front();
    QStringList kept;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window open on a saved project, then a mark typed and left unaccepted.
        QPointer<EntryForm> w = torvane.open();
        ASSERT_TRUE(w);
        if (m_main->SaveFile()->FileName().isEmpty())
            saveAs(file);
        else
            m_main->mnuFile_Click(3);
        settle();
        ASSERT_FALSE(m_main->SaveFile()->Dirty());
        const QString mark = QStringLiteral("T%1").arg(++n);
        torvane.enter(*w, mark);
        if (c.changedBefore) {
            Project().setContractNo(QStringLiteral("C-26"));
            Project().setDirty(true);
        }
        m_prompts.clear();
        if (c.item == 1) m_prompts.answer(file);
        if (c.changedBefore) m_prompts.answer(vb::vbYes); // lose the changes: yes
        m_prompts.answer(vb::vbYes);                      // accept the mark: yes
        if (!c.changedBefore) m_prompts.answer(vb::vbNo); // lose it now: no
        m_main->mnuFile_Click(c.item);
        settle();
        EXPECT_FALSE(w) << "the window closed";
        QStringList asked;
        for (const auto& r : m_prompts.messages())
            asked << r.title + ": " + r.text;
        const QString accept = QStringLiteral("Exit Torvane Entry: Do you want to accept this mark?");
        if (c.changedBefore) {
            EXPECT_EQ(asked.join(u'\n'), QStringList({c.title + ": " + lost, accept}).join(u'\n'));
            EXPECT_TRUE(torvane.marks().isEmpty()) << "the project was replaced as agreed";
        } else {
            EXPECT_EQ(asked.join(u'\n'), QStringList({accept, c.title + ": " + lost}).join(u'\n'));
            kept << mark;
            EXPECT_EQ(torvane.marks().join(u' '), kept.join(u' '))
                << "No keeps the project and the mark accepted";
            EXPECT_TRUE(m_main->SaveFile()->Dirty());
            EXPECT_EQ(m_main->SaveFile()->FileName(), file);
        }
        m_prompts.clear();
    }
}

// Closing the program asks about the mark in hand of a window the user had
// minimised: the window is back from its icon and in front as it asks.
TEST_F(EntryWindowsTrial, AMinimisedWindowAskedAboutItsMarkOnExitIsShownAsItAsks) {
    const std::vector<EntryWindowUnderTrial> all = windows();
    QPointer<EntryForm> torvane = all[0].open();
    ASSERT_TRUE(torvane);
    all[0].enter(*torvane, QStringLiteral("T1"));
    QPointer<EntryForm> eaves = all[2].open();
    ASSERT_TRUE(eaves);
    auto* child = qobject_cast<QMdiSubWindow*>(torvane->parentWidget());
    auto* eavesChild = qobject_cast<QMdiSubWindow*>(eaves->parentWidget());
    ASSERT_NE(child, nullptr);
    ASSERT_NE(eavesChild, nullptr);
    // Restored from maximised, the Torvane window made an icon, the eaves beam one in front.
    eavesChild->showNormal();
    settle();
    child->showMinimized();
    settle();
    m_main->mdiArea()->setActiveSubWindow(eavesChild);
    settle();
    ASSERT_TRUE(child->isMinimized());

    struct Watching : ScriptedPrompts {
        QMdiSubWindow* child = nullptr;
        QMdiArea* area = nullptr;
        QStringList seen;
        int msgBox(const QString& prompt, int buttons, const QString& title) override {
            seen << title + (child->isMinimized() ? QStringLiteral(": an icon") : QStringLiteral(": shown")) +
                        (area->activeSubWindow() == child ? QStringLiteral(", in front") : QString());
            return ScriptedPrompts::msgBox(prompt, buttons, title);
        }
    } watching;
    watching.child = child;
    watching.area = m_main->mdiArea();
    watching.answer(vb::vbCancel);
    EXPECT_FALSE(m_main->close());
    settle();
    EXPECT_EQ(watching.seen.join(u'\n'), "Exit Torvane Entry: shown, in front");
    ASSERT_TRUE(torvane) << "Cancel keeps the window";
    EXPECT_EQ(torvane->cboArray[1]->currentText(), "T1");
    EXPECT_TRUE(all[0].marks().isEmpty());
}

TEST_F(EntryWindowsTrial, InAPhasedProjectTabGoesOnPastTheQuantityOnceItsPhasesAreAsked) {
    phasedProject();
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        EntryForm* w = t.open();
        ASSERT_NE(w, nullptr);
        m_qtyOpened = 0;
        w->cboArray[1]->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(w->cboArray[1], Qt::Key_Tab);
        settle();
        EXPECT_EQ(m_qtyOpened, 1) << "the quantity asks for its phases";
        // The field the window gives the focus back to once the dialog has closed.
        QWidget* focus = m_main->focusWidget();
        EXPECT_EQ(focus, w->txtArray[7]) << (focus ? focus->objectName().toStdString() : "none");
        t.forget();
        w->parentWidget()->close();
        settle();
    }
}

TEST_F(EntryWindowsTrial, TheHelpLineShowsTheHelpOfWhateverHasTheFocus) {
    RQHelpLine* line = Haldor().HelpLine();
    ASSERT_NE(line, nullptr);
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        EntryForm* w = t.open();
        ASSERT_NE(w, nullptr);
        enterAccepted(t, *w, {QStringLiteral("H1")});
        // Every field of the Details tab the user can reach, in turn.
        QStringList seen;
        for (QWidget* field : w->picArray[0]->findChildren<QWidget*>()) {
            const bool box = qobject_cast<RQTextBox*>(field) || qobject_cast<RQComboBox*>(field) ||
                             qobject_cast<RQ2CheckBox*>(field);
            if (!box || !field->isVisible() || !field->isEnabled() || !(field->focusPolicy() & Qt::TabFocus))
                continue;
            field->setFocus(Qt::TabFocusReason);
            settle();
            if (QApplication::focusWidget() != field && !field->isAncestorOf(QApplication::focusWidget()))
                continue; // a field that passes the focus on (a phased quantity)
            EXPECT_FALSE(line->Text().isEmpty()) << field->objectName().toStdString();
            EXPECT_NE(line->Text(), line->DefaultText()) << field->objectName().toStdString();
            EXPECT_FALSE(seen.contains(field->objectName() + line->Text()))
                << field->objectName().toStdString();
            seen << field->objectName() + line->Text();
        }
        EXPECT_GE(seen.size(), 6);
        t.forget();
        w->parentWidget()->close();
        settle();
    }
}

TEST_F(EntryWindowsTrial, TheTorvaneRangeListNamesEachRangeOnce) {
    frmSecEntry& w = openTorvane();
    QStringList ranges;
    for (int i = 0; i < w.cboSecRange->ListCount(); ++i)
        ranges << w.cboSecRange->List(i);
    ASSERT_FALSE(ranges.isEmpty());
    for (const QString& range : ranges)
        EXPECT_EQ(ranges.count(range), 1) << range.toStdString();
}

TEST_F(EntryWindowsTrial, AClickOnASelvacRowsQtyCellOpensItsPhaseQuantities) {
    phasedProject();
    selvacbars::addNewBar({.mark = QStringLiteral("Q1"),
                           .Qty = 2,
                           .SecRange = QStringLiteral("Standard"),
                           .SecRef = QStringLiteral("L145/65/16"),
                           .Datum_1t2 = 6000,
                           .RestraintPos = -1});
    SelvacOptions::setChosenTab(Detailing(), 2);
    frmSVEntry* w = &openSelvac();
    ASSERT_NE(frmSVEntry::instance(), nullptr);
    MSGrid& grid = *w->grdArray[0];
    int qtyCol = -1;
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.TextMatrix(0, c) == "Qty") qtyCol = c;
    ASSERT_GE(qtyCol, 0);
    const QRect cell = grid.visualRect(grid.model()->index(1 - grid.FixedRows(), qtyCol - grid.FixedCols()));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    settle();
    settle();
    EXPECT_EQ(m_qtyOpened, 1) << "the row's phase quantities";
    noMessages("phase quantities");
}

namespace {

// A grid cell's place in its viewport.
QRect cellInView(MSGrid* grid, int row, int col) {
    return grid->visualRect(grid->model()->index(row - grid->FixedRows(), col - grid->FixedCols()));
}

// The focused control's place in the grid's viewport.
QRect focusInView(MSGrid* grid) {
    QWidget* f = QApplication::focusWidget();
    if (!f) return {};
    return QRect(grid->viewport()->mapFromGlobal(f->mapToGlobal(QPoint(0, 0))), f->size());
}

// The grid cell the focused editor stands over, or (-1, -1).
QPoint editedCell(MSGrid* grid) {
    const QRect at = focusInView(grid);
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
        for (int c = grid->FixedCols(); c < grid->Cols(); ++c)
            if (cellInView(grid, r, c).contains(at.center())) return {c, r};
    return {-1, -1};
}

// Tabs along the grid's row in hand to its Mark cell (a Selvac row starts at
// its assembly) and gives that cell, or where the editor stopped.
QPoint tabToMarkCell(MSGrid* grid, int& markColumn) {
    markColumn = -1;
    for (int c = 0; c < grid->Cols(); ++c)
        if (grid->TextMatrix(0, c) == QLatin1String("Mark")) markColumn = c;
    for (int i = 0; i < 3 && editedCell(grid).x() != markColumn; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    return editedCell(grid);
}

// The editor of the grid in frame has the focus, wholly in sight over a data
// cell of one data-row height.
void expectEditorInView(MSGrid* grid, QWidget* frame, const char* where) {
    SCOPED_TRACE(where);
    QWidget* f = QApplication::focusWidget();
    ASSERT_TRUE(f && f->isVisible() && frame->isAncestorOf(f) && f != grid)
        << (f ? f->objectName().toStdString() : "no focus");
    const QRect at = focusInView(grid);
    EXPECT_TRUE(grid->viewport()->rect().contains(at)) << "the editor is cut off or over the heading";
    EXPECT_NE(editedCell(grid).y(), -1) << "the editor stands over no cell";
    for (int r = grid->FixedRows() + 1; r < grid->Rows(); ++r)
        EXPECT_EQ(grid->RowHeight(r), grid->RowHeight(grid->FixedRows())) << "row " << r;
    EXPECT_EQ(at.height(), grid->RowHeight(grid->FixedRows()));
}

} // namespace

TEST_F(EntryWindowsTrial, AddHoleOpensTheNewRowInSightAndEachHoleCellShowsItsHelp) {
    RQHelpLine* line = Haldor().HelpLine();
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        EntryForm* w = t.open();
        ASSERT_NE(w, nullptr);
        t.enter(*w, QStringLiteral("G1"));
        MSGrid* grid = w->grdArray[1];
        // Holes enough to scroll the grid: each opens on its own row, the last.
        for (int n = 1; n <= 16; ++n) {
            SCOPED_TRACE(n);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
            settle();
            ASSERT_EQ(grid->Rows() - grid->FixedRows(), n);
            expectEditorInView(grid, w->fraArray[0], "after Add Hole");
            EXPECT_EQ(editedCell(grid).y(), grid->Rows() - 1);
        }
        // The help line follows the editor from cell to cell.
        QStringList helps;
        for (int c = 0; c < 4; ++c) {
            const QString help = line->Text();
            EXPECT_FALSE(help.isEmpty());
            EXPECT_NE(help, line->DefaultText());
            EXPECT_FALSE(helps.contains(help)) << help.toStdString();
            helps << help;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
        }
        // F6 from the fields brings the focus back into the hole grid.
        w->cboArray[1]->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(w->cboArray[1], Qt::Key_F6);
        settle();
        expectEditorInView(grid, w->fraArray[0], "after F6");
        t.forget();
        w->parentWidget()->close();
        settle();
    }
}

TEST_F(EntryWindowsTrial, TheSelectedGridsEditorOpensOnTheRowInSightAndTakesWhatIsTyped) {
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        EntryForm* w = t.open();
        ASSERT_NE(w, nullptr);
        QStringList marks;
        for (int i = 1; i <= 13; ++i)
            marks << QStringLiteral("S%1").arg(i);
        enterAccepted(t, *w, marks);
        MSGrid* grid = w->grdArray[0];
        // The Selected tab opens on the mark in hand, F5 keeps it there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        settle();
        expectEditorInView(grid, w->fraArray[1], "the Selected tab");
        const int row = editedCell(grid).y();
        EXPECT_TRUE(gridRows(grid).value(row - 1).split(QLatin1Char('|')).contains(QLatin1String("S13")))
            << row;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        settle();
        expectEditorInView(grid, w->fraArray[1], "F5");
        EXPECT_EQ(editedCell(grid).y(), row);

        // New: a last row, wholly in sight, whose first cell takes what is typed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
        settle();
        expectEditorInView(grid, w->fraArray[1], "New");
        const QPoint cell = editedCell(grid);
        EXPECT_EQ(cell.y(), grid->Rows() - 1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("N1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        EXPECT_EQ(grid->TextMatrix(cell.y(), cell.x()), "N1");
        // The new row goes again, unchecked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        settle();
        m_prompts.clear();
        EXPECT_EQ(t.marks(), marks);
        t.forget();
        w->parentWidget()->close();
        settle();
        noMessages("closing");
    }
}

TEST_F(EntryWindowsTrial, DeletingASelectedRowLeavesTheBarThatTakesItsPlaceWhole) {
    // Each family's stored holes of a mark, -1 for none such.
    const std::map<std::string, std::function<qint32(const QString&)>> holesOf{
        {"Torvane",
         [](const QString& m) {
             const qint32 i = torvanes().IndexByMark(m);
             return i > 0 ? torvanes().Item(i).HoleCount() : -1;
         }},
        {"Selvac",
         [](const QString& m) {
             const qint32 i = selvacs().IndexByBothMarks(QString(), m);
             return i > 0 ? selvacs().Item(i).HoleCount() : -1;
         }},
        {"eaves beam", [](const QString& m) {
             const qint32 i = beams().IndexByMark(m);
             return i > 0 ? beams().Item(i).HoleCount() : -1;
         }}};
    // The last row deleted, then a first row whose place the next bar takes.
    for (const int deleted : {3, 1}) {
        for (const EntryWindowUnderTrial& t : windows()) {
            SCOPED_TRACE(std::string(t.name) + ", row " + std::to_string(deleted));
            EntryForm* w = t.open();
            ASSERT_NE(w, nullptr);
            const QStringList marks{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")};
            for (const QString& mark : marks) {
                t.enter(*w, mark);
                QTest::mouseClick(w->chkArray[0], Qt::LeftButton); // cleat holes
                settle();
                accept(w->cboArray[1]);
            }
            ASSERT_EQ(t.marks(), marks);
            const auto& holes = holesOf.at(t.name);
            const qint32 cleats = holes(QStringLiteral("S1"));
            ASSERT_GT(cleats, 0);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
            settle();
            MSGrid* grid = w->grdArray[0];
            // A click on the row, F9, and back to Details.
            const QRect cell = grid->visualRect(grid->model()->index(deleted - 1, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            settle();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
            settle();
            // The focus is back in the grid, on the row in the deleted one's
            // place: left on the Delete button, Space deleted that one too.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_TRUE(focus == grid || w->fraArray[1]->isAncestorOf(focus))
                << focus->metaObject()->className() << " " << focus->objectName().toStdString();
            EXPECT_EQ(editedCell(grid).y(), std::min<int>(deleted, int(marks.size()) - 1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
            settle();
            noMessages("delete and Details");
            QStringList left = marks;
            left.removeAt(deleted - 1);
            EXPECT_EQ(t.marks(), left);
            for (const QString& mark : left) {
                EXPECT_EQ(holes(mark), cleats) << mark.toStdString();
                EXPECT_EQ(t.qtyOf(mark), 2) << mark.toStdString();
            }
            // The Details tab shows the bar in the deleted one's place.
            const QString shown = left.value(std::min<int>(deleted, int(left.size())) - 1);
            EXPECT_EQ(w->cboArray[1]->Text(), shown);
            t.forget();
            w->parentWidget()->close();
            settle();
            noMessages("closing");
            m_main->mnuFile_Click(0);
            settle();
            m_prompts.clear();
        }
    }
}

TEST_F(EntryWindowsTrial, SaveTakesTheSelectedRowBeingTypedAsTheGridShowsIt) {
    int n = 0;
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        EntryForm* w = t.open();
        ASSERT_NE(w, nullptr);
        enterAccepted(t, *w, {QStringLiteral("S1"), QStringLiteral("S2")});
        MSGrid* grid = w->grdArray[0];
        // The Selected tab opens on the mark in hand; it is renamed there and,
        // still on its row, the project is saved.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        settle();
        expectEditorInView(grid, w->fraArray[1], "the Selected tab");
        int markColumn = -1;
        const QPoint cell = tabToMarkCell(grid, markColumn);
        ASSERT_EQ(cell.x(), markColumn);
        ASSERT_EQ(grid->TextMatrix(cell.y(), cell.x()), "S2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("R2"));
        settle();
        const QString file = QDir(m_files).filePath(QStringLiteral("renamed%1.HQN").arg(++n));
        m_prompts.answer(file);
        m_main->mnuFile_Click(n == 1 ? 3 : 4);
        settle();
        noMessages("save");
        // The file and the project hold the mark the grid shows.
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(saved.readAll());
        EXPECT_TRUE(text.contains(QLatin1String("_Mark=R2\r\n"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("_Mark=S2\r\n")));
        EXPECT_EQ(t.marks(), QStringList({QStringLiteral("S1"), QStringLiteral("R2")}));
        EXPECT_FALSE(m_main->SaveFile()->Dirty());
        // The editor stays on the row, which is left without a question.
        expectEditorInView(grid, w->fraArray[1], "after the save");
        EXPECT_EQ(editedCell(grid), cell);
        EXPECT_EQ(grid->TextMatrix(cell.y(), cell.x()), "R2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        settle();
        noMessages("leaving the row");
        EXPECT_FALSE(m_main->SaveFile()->Dirty()) << "nothing left to save";
        t.forget();
        w->parentWidget()->close();
        settle();
        noMessages("closing");
    }
}

// Print Preview and Print take the Selected row being typed as Save does:
// the row is committed first, so the report shows what the project holds
// and a save then writes. The preview showed the typed row while the
// project still held the old one.
TEST_F(EntryWindowsTrial, PreviewAndPrintTakeTheSelectedRowBeingTypedAsSaveDoes) {
    // The texts of the pages printed.
    struct TextsPrinted : PrintBackend {
        QStringList texts;
        void print(const PrintControl& control, int fromPage, int toPage) override {
            for (int p = fromPage; p <= toPage; ++p)
                for (const PrintOp& op : control.page(p).ops)
                    if (op.kind == PrintOp::Kind::Text) texts << op.text;
        }
    } printed;
    PrintBackend* previous = PrintBackend::install(&printed);
    const auto restore = qScopeGuard([previous] { PrintBackend::install(previous); });
    for (const EntryWindowUnderTrial& t : windows()) {
        for (const int command : {8, 7}) {
            SCOPED_TRACE(std::string(t.name) + (command == 8 ? ", preview" : ", print"));
            EntryForm* w = t.open();
            ASSERT_NE(w, nullptr);
            enterAccepted(t, *w, {QStringLiteral("S1"), QStringLiteral("S2")});
            MSGrid* grid = w->grdArray[0];
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
            settle();
            int markColumn = -1;
            const QPoint cell = tabToMarkCell(grid, markColumn);
            ASSERT_EQ(cell.x(), markColumn);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("R2"));
            settle();
            m_previewTexts.clear();
            printed.texts.clear();
            if (command == 7) m_prompts.answerPrint(PrintRequest{});
            m_main->mnuFile_Click(command);
            settle();
            noMessages("report");
            const QStringList& shown = command == 8 ? m_previewTexts : printed.texts;
            EXPECT_TRUE(shown.contains(QStringLiteral("R2")) || shown.contains(QStringLiteral("Mark: R2")))
                << shown.join("|").toStdString();
            EXPECT_EQ(t.marks(), QStringList({QStringLiteral("S1"), QStringLiteral("R2")}));
            // Back from the dialogs (the offscreen desktop leaves no window
            // active), the editor is on the row, which is left without a question.
            m_main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(m_main));
            settle();
            EXPECT_EQ(editedCell(grid), cell);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            settle();
            noMessages("leaving the row");
            // Back on Details, where the window opens next time.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
            settle();
            t.forget();
            w->parentWidget()->close();
            settle();
            noMessages("closing");
            m_main->mnuFile_Click(0);
            settle();
            m_prompts.clear();
        }
    }
}

TEST_F(EntryWindowsTrial, AShapePickedFromTheSelvacHoleListSetsItsCodeAtOnceAndKeepsAMatchingSize) {
    frmSVEntry* w = &openSelvac();
    ASSERT_NE(frmSVEntry::instance(), nullptr);
    newSelvac(*w, QStringLiteral("P1"), QStringLiteral("2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    settle();
    MSGrid* grid = w->grdArray[1];
    for (int i = 0; i < 12 && editedCell(grid).x() != SVEntry::hcShape; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    ASSERT_EQ(editedCell(grid).x(), SVEntry::hcShape);
    auto* list = qobject_cast<RQComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    const int row = editedCell(grid).y();
    const QString size = grid->TextMatrix(row, SVEntry::hcSize);
    // The first hole as the window holds it now.
    const auto hole = [w] { return selvacbars::holesOf(w->core().Buffer_SVHoles()).first(); };
    const SelvacHoleTypeList& types = w->core().SelvacHoleTypes();
    ASSERT_FALSE(types.Code(QStringLiteral("Counterform in"), size).isEmpty()) << size.toStdString();

    // A shape that comes in the size: the size stays, the code follows at once.
    chooseFromList(list, QStringLiteral("Counterform in"));
    EXPECT_EQ(hole().HQFCode, types.Code(QStringLiteral("Counterform in"), size));
    EXPECT_EQ(grid->TextMatrix(row, SVEntry::hcSize), size);
    // One that does not: its first size.
    chooseFromList(list, QStringLiteral("Oblong"));
    EXPECT_EQ(grid->TextMatrix(row, SVEntry::hcSize), "18 x 26");
    EXPECT_EQ(hole().HQFCode, "OB");
    EXPECT_TRUE(w->core().Buffer_Dirty());
    // Leaving the cell keeps what the pick gave.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(grid->TextMatrix(row, SVEntry::hcShape), "Oblong");
    EXPECT_EQ(grid->TextMatrix(row, SVEntry::hcSize), "18 x 26");
    EXPECT_EQ(hole().HQFCode, "OB");
    noMessages("shape");
}

namespace {
// How far across the picture something dark is drawn above the overall
// dimension line, which spans the picture whatever is drawn.
int drawnWidth(const QImage& picture) {
    int left = picture.width(), right = -1;
    for (int y = 0; y < picture.height() * 6 / 10; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left;
}
} // namespace

TEST_F(EntryWindowsTrial, AnEmptyBarOrBeamIsDrawnAsTheSelvacWindowDrawsOne) {
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        EntryForm* w = t.open();
        ASSERT_NE(w, nullptr);
        w->cboArray[1]->setFocus();
        QTest::keyClick(w->cboArray[1], Qt::Key_F7);
        settle();
        const QImage& picture = w->SectionPicture();
        ASSERT_FALSE(picture.isNull());
        // A bar drawn across the picture, not one line at its left.
        EXPECT_GT(drawnWidth(picture), picture.width() / 2);
        t.forget();
        w->parentWidget()->close();
        settle();
    }
}

TEST_F(EntryWindowsTrial, TheDatumTabShownIsTheSegmentDrawn) {
    frmSecEntry& w = openTorvane();
    newTorvane(w, "D1", "2");
    pick(w.cboArray[2], QStringLiteral("Double span"));
    retype(w.txtArray[2], QStringLiteral("5000"));
    // Span 2-3 chosen while it has no length: the whole bar is drawn, and its tab shows.
    QTest::mouseClick(w.datumTabs->picDatumTab[3], Qt::LeftButton);
    settle();
    EXPECT_EQ(w.core().DisplayDatum(), 3);
    EXPECT_EQ(w.datumTabs->Shown(), 0);
    // Its length typed: the span is drawn, and its tab shows.
    retype(w.txtArray[3], QStringLiteral("4000"));
    EXPECT_EQ(w.datumTabs->Shown(), 3);
    w.core().setBuffer_Dirty(false);
}

namespace {
// The focused grid editor shows the focus, and its cell's help is on the help line.
void expectEditorShowsTheFocus(const char* where) {
    SCOPED_TRACE(where);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<RQTextBox*>(focus) || qobject_cast<RQComboBox*>(focus));
    EXPECT_EQ(focus->palette().color(QPalette::Base), rqcolors::focusBack()) << "the editor shows the focus";
    const QString help = Haldor().HelpLine()->Text();
    EXPECT_FALSE(help.isEmpty());
    EXPECT_EQ(help, focus->statusTip()) << "the help line shows the cell's help";
}
} // namespace

TEST_F(EntryWindowsTrial, TheHoleGridsEditorShowsTheFocusAndTakesWhatIsTypedAfterARefusedMove) {
    frmSVEntry* w = &openSelvac();
    ASSERT_NE(frmSVEntry::instance(), nullptr);
    newSelvac(*w, QStringLiteral("K1"), QStringLiteral("2"));
    MSGrid* grid = w->grdArray[1];
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    settle();
    expectEditorShowsTheFocus("Add Hole");
    // Through the row to the size, with a distance beyond the bar on the way.
    for (int i = 0; i < 12 && editedCell(grid).x() != SVEntry::hcSize; ++i) {
        if (editedCell(grid).x() == SVEntry::hcDist) QTest::keyClicks(QApplication::focusWidget(), "9999");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        expectEditorShowsTheFocus("Tab");
    }
    ASSERT_EQ(editedCell(grid).x(), SVEntry::hcSize);
    const int row = editedCell(grid).y();
    // The row's check refuses to let it go, by Tab and by Add Hole; the
    // editor stays on the size, showing the focus.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_F11}) {
        SCOPED_TRACE(key);
        QTest::keyClick(QApplication::focusWidget(), key);
        settle();
        ASSERT_EQ(m_prompts.messages().size(), 1);
        m_prompts.clear();
        ASSERT_EQ(editedCell(grid), QPoint(SVEntry::hcSize, row));
        expectEditorShowsTheFocus("refused");
    }
    // Back over the shape to Dim A; 40 typed there goes into the hole.
    for (int i = 0; i < 4 && editedCell(grid).x() != SVEntry::hcDimA; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        settle();
        expectEditorShowsTheFocus("Shift+Tab");
    }
    ASSERT_EQ(editedCell(grid), QPoint(SVEntry::hcDimA, row));
    QWidget* box = QApplication::focusWidget();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("40"));
    QTest::keyClick(box, Qt::Key_Tab);
    settle();
    EXPECT_EQ(grid->TextMatrix(row, SVEntry::hcDimA), "40");
    EXPECT_EQ(selvacbars::holesOf(w->core().Buffer_SVHoles()).first().DimA, 40);
    m_prompts.clear();
    w->core().setBuffer_Dirty(false);
}

TEST_F(EntryWindowsTrial, AListDroppedDownByAClickStraightFromALengthShowsItsHelp) {
    // The list clicked in each window, after its length was typed.
    const int lists[] = {4, 4, 0};
    int n = 0;
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        EntryForm* w = t.open();
        ASSERT_NE(w, nullptr);
        t.enter(*w, QStringLiteral("L1"));
        RQComboBox* list = w->cboArray[lists[n++]];
        ASSERT_NE(QApplication::focusWidget(), list);
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 6, list->height() / 2));
        settle();
        EXPECT_TRUE(list->view()->isVisible()) << "the list dropped down";
        EXPECT_EQ(Haldor().HelpLine()->Text(), list->HelpText());
        EXPECT_EQ(list->palette().color(QPalette::Base), rqcolors::focusBack()) << "the list shows the focus";
        list->hidePopup();
        settle();
        t.forget();
        w->parentWidget()->close();
        settle();
    }
}

TEST_F(EntryWindowsTrial, AHoleGridLeftShowsNoCellInTheSelectionColour) {
    frmSVEntry* w = &openSelvac();
    ASSERT_NE(frmSVEntry::instance(), nullptr);
    newSelvac(*w, QStringLiteral("R1"), QStringLiteral("2"));
    pick(w->cboArray[7], QStringLiteral("Tube restraints"));
    pick(w->cboArray[5], QStringLiteral("Mid span"));
    MSGrid* grid = w->grdArray[1];
    ASSERT_GE(grid->Rows() - grid->FixedRows(), 1);
    const auto clickCell = [&] {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          cellInView(grid, 1, SVEntry::hcDimA).center());
        settle();
        ASSERT_TRUE(grid->selectionModel()->hasSelection()) << "the cell in hand shows";
    };
    // Left by a click on the mark, and by Accept from the cell.
    clickCell();
    QTest::mouseClick(w->cboArray[1], Qt::LeftButton, {}, QPoint(8, w->cboArray[1]->height() / 2));
    settle();
    EXPECT_FALSE(grid->selectionModel()->hasSelection()) << "left by a click";
    clickCell();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    settle();
    noMessages("accept");
    ASSERT_EQ(selvacs().Count(), 1);
    EXPECT_FALSE(grid->selectionModel()->hasSelection()) << "left by Accept";
}

// A menu opened from the keyboard (Alt and its letter) and left with Escape
// gives the keys back to the control that had them, a grid's editor too: on
// either tab the next key reaches the window.
TEST_F(EntryWindowsTrial, AMenuLeftWithEscapeGivesTheKeysBackToTheGridsEditor) {
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        QPointer<EntryForm> w = t.open();
        ASSERT_TRUE(w);
        enterAccepted(t, *w, {QStringLiteral("M1")});
        const auto pressF3 = [&] {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, Qt::Key_F3);
            settle();
        };
        pressF3();
        ASSERT_TRUE(w->windowTitle().endsWith(QLatin1String("Mark [M1]"))) << "on the Selected tab";
        QWidget* inHand = QApplication::focusWidget();
        ASSERT_TRUE(inHand && w->isAncestorOf(inHand));
        // The Window menu from the keyboard, then Escape twice: out of the menu, then of the bar.
        QTest::keyClick(inHand, Qt::Key_W, Qt::AltModifier);
        settle();
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), "mnuMainWindow");
        QTest::keyClick(menu, Qt::Key_Escape);
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), inHand) << "the keys are back where they were";
        EXPECT_TRUE(inHand->isVisible());
        pressF3();
        EXPECT_FALSE(w->windowTitle().contains(QLatin1String("Mark ["))) << "F3 went back to Details";
        t.forget();
        w->parentWidget()->close();
        settle();
    }
}

// After Accept the mark stays in its box with the focus, selected: the next
// mark typed replaces it, so that the next Accept stores a second mark instead
// of renaming the first to the two run together.
TEST_F(EntryWindowsTrial, TheNextMarkTypedAfterAcceptReplacesTheOneAccepted) {
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        QPointer<EntryForm> w = t.open();
        ASSERT_TRUE(w);
        enterAccepted(t, *w, {QStringLiteral("M1")});
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && (focus == w->cboArray[1] || w->cboArray[1]->isAncestorOf(focus)))
            << "the mark box has the focus";
        QTest::keyClicks(focus, QStringLiteral("M2"));
        settle();
        EXPECT_EQ(w->cboArray[1]->currentText(), "M2");
        t.forget();
        w->parentWidget()->close();
        settle();
    }
}

// The project renamed while an entry window is maximised: the caption names
// the project anew with the window's title behind it once, and once the
// window is restored the caption is the project's alone.
TEST_F(EntryWindowsTrial, RenamingTheProjectUnderAMaximisedWindowLeavesNoStaleWindowTitleInTheCaption) {
    const std::vector<EntryWindowUnderTrial> all = windows();
    QPointer<EntryForm> torvane = all[0].open();
    QPointer<EntryForm> selvac = all[1].open();
    ASSERT_TRUE(torvane && selvac);
    auto* child = qobject_cast<QMdiSubWindow*>(selvac->parentWidget());
    ASSERT_NE(child, nullptr);
    const auto systemCommand = [&](QMdiSubWindow* w, const char* name) {
        for (QAction* a : w->systemMenu()->actions())
            if (a->text().remove(QLatin1Char('&')) == QLatin1String(name)) {
                a->trigger();
                settle();
                return;
            }
        ADD_FAILURE() << "no " << name << " in the window's menu";
    };
    if (!child->isMaximized()) systemCommand(child, "Maximize");
    ASSERT_TRUE(child->isMaximized());
    ASSERT_TRUE(m_main->windowTitle().endsWith(QLatin1String(" - [Selvac Entry]")));

    // File, Project Properties: the project's name typed over.
    m_dialogs.stop();
    QTimer rename;
    QObject::connect(&rename, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<frmProjProp*>(QApplication::activeModalWidget())) {
            rename.stop();
            retype(d->txtProjectName, QStringLiteral("HALL"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        }
    });
    rename.start(20);
    m_main->mnuFile_Click(14);
    settle();
    m_dialogs.start(20);
    const QString project = QStringLiteral("Detailing Software - HALL, C-25 - ");
    QString caption = m_main->windowTitle();
    EXPECT_TRUE(caption.startsWith(project)) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(QLatin1String(" - [Selvac Entry]"))) << caption.toStdString();
    EXPECT_EQ(caption.count(QLatin1String(" - [")), 1) << caption.toStdString();

    // Ctrl+Tab to the Torvane window, shown maximised in its turn.
    QApplication::setActiveWindow(m_main);
    settle();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : m_main.data(), Qt::Key_Tab, Qt::ControlModifier);
    settle();
    caption = m_main->windowTitle();
    EXPECT_TRUE(caption.endsWith(QLatin1String(" - [Torvane Entry]"))) << caption.toStdString();
    EXPECT_EQ(caption.count(QLatin1String(" - [")), 1) << caption.toStdString();

    systemCommand(qobject_cast<QMdiSubWindow*>(torvane->parentWidget()), "Restore");
    caption = m_main->windowTitle();
    EXPECT_TRUE(caption.startsWith(project)) << caption.toStdString();
    EXPECT_FALSE(caption.contains(QLatin1String(" - ["))) << caption.toStdString();
}

// Ctrl+Tab away from a window whose hole grid was being edited, and back: the
// grid's editor takes the keys again. Hidden once the grid was left, it could
// not take the focus back; where the focus had left the editor before the
// other window took it, no control of the window had it, and what was typed
// next went nowhere.
TEST_F(EntryWindowsTrial, BackByCtrlTabTheHoleGridTakesTheKeysAgain) {
    const std::vector<EntryWindowUnderTrial> all = windows();
    const EntryWindowUnderTrial& torvane = all.front();
    EntryForm* w = torvane.open();
    ASSERT_NE(w, nullptr);
    torvane.enter(*w, QStringLiteral("G1"));
    frmSVEntry& sv = openSelvac();
    const auto ctrlTab = [&](QWidget* to) {
        QApplication::setActiveWindow(m_main);
        settle();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_main.data(), Qt::Key_Tab, Qt::ControlModifier);
        settle();
        ASSERT_EQ(m_main->mdiArea()->activeSubWindow(), to->parentWidget());
    };
    ctrlTab(w);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    settle();
    MSGrid* grid = w->grdArray[1];
    expectEditorInView(grid, w->fraArray[0], "after Add Hole");
    for (const bool focusTakenFirst : {false, true}) {
        SCOPED_TRACE(focusTakenFirst);
        // An X11 window manager takes the focus from the editor before the
        // other window gets it; the window left then remembers no control.
        if (focusTakenFirst && QApplication::focusWidget()) {
            QApplication::focusWidget()->clearFocus();
            settle();
        }
        ctrlTab(&sv);
        ctrlTab(w);
        expectEditorInView(grid, w->fraArray[0], "back by Ctrl+Tab");
    }
    torvane.forget();
    noMessages("Ctrl+Tab");
}

// What the keys page says F9 does is what it does on each tab: on Details it
// asks with the question the page quotes; on Selected the row goes at once.
TEST_F(EntryWindowsTrial, TheKeysPageSaysWhatF9DoesOnEachTab) {
    HelpWindow* help = HelpWindow::of(
        help::collectionBeside(QCoreApplication::applicationDirPath(), QStringLiteral("Detailing")));
    ASSERT_NE(help, nullptr);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(help->helpEngine()->fileData(
        help->topicUrl(QStringLiteral("contents")).resolved(QUrl("entrykeys.html")))));
    const QString page = document.toPlainText();
    const QRegularExpressionMatch row = QRegularExpression(QStringLiteral("\\nF9\\s+(.*?)\\nF11"),
                                                           QRegularExpression::DotMatchesEverythingOption)
                                            .match(page);
    ASSERT_TRUE(row.hasMatch()) << page.toStdString();
    const QString f9 = row.captured(1).simplified();
    const QString onSelected = f9.section(QStringLiteral("on Selected"), 1);
    ASSERT_FALSE(onSelected.isEmpty()) << "the page tells the tabs apart: " << f9.toStdString();
    const QRegularExpressionMatch quoted =
        QRegularExpression(QStringLiteral("\"(\\w+ \\w+) \\.\\.\\.\\?\"")).match(f9);
    ASSERT_TRUE(quoted.hasMatch()) << f9.toStdString();
    HelpWindow::closeAll();

    const EntryWindowUnderTrial t = windows().front();
    EntryForm* w = t.open();
    ASSERT_NE(w, nullptr);
    for (const QString& mark : {QStringLiteral("S1"), QStringLiteral("S2")}) {
        t.enter(*w, mark);
        accept(w->cboArray[1]);
    }
    ASSERT_EQ(t.marks(), (QStringList{"S1", "S2"}));
    // Details: the question the page quotes, No the default.
    t.forget();
    chooseFromList(w->cboArray[1], QStringLiteral("S2"));
    ASSERT_EQ(w->cboArray[1]->Text(), "S2");
    m_prompts.answer(vb::vbNo);
    QTest::keyClick(w->cboArray[1], Qt::Key_F9);
    settle();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text, quoted.captured(1) + " S2?");
    EXPECT_TRUE(f9.section(QStringLiteral("on Selected"), 0, 0).contains(QLatin1String("No is the default")));
    EXPECT_EQ(t.marks(), (QStringList{"S1", "S2"}));
    m_prompts.clear();
    // Selected: the row in hand goes, nothing asked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    settle();
    MSGrid* grid = w->grdArray[0];
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    settle();
    noMessages("F9 on Selected");
    EXPECT_EQ(t.marks(), (QStringList{"S2"}));
    EXPECT_TRUE(onSelected.contains(QLatin1String("without asking"))) << f9.toStdString();
    t.forget();
    w->parentWidget()->close();
    settle();
}

// Yesterday's project opened and only looked at: each mark chosen, every field
// of it passed with Tab, the Selected tab and back, the window closed. Nothing
// asks, the project stays unchanged, and saved again it is the same file.
TEST_F(EntryWindowsTrial, AReopenedProjectOnlyLookedAtStaysUnchanged) {
    Clock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    const auto fixedClock = qScopeGuard([] { Clock::clearFixed(); });
    for (const EntryWindowUnderTrial& t : windows()) {
        SCOPED_TRACE(t.name);
        EntryForm* w = t.open();
        ASSERT_NE(w, nullptr);
        enterAccepted(t, *w, {QStringLiteral("L1"), QStringLiteral("L2")});
        t.forget();
        w->parentWidget()->close();
        settle();
        const QString first = m_files + "/Looked-" + QString::fromLatin1(t.name) + ".HQN";
        saveAs(first);
        newProject();
        openFile(first);
        ASSERT_FALSE(m_main->SaveFile()->Dirty());
        const QString shownCaption = m_main->windowTitle();

        w = t.open();
        ASSERT_NE(w, nullptr);
        for (const char* mark : {"L1", "L2"})
            lookAt(*w, QString::fromLatin1(mark));
        auto* tabs = w->findChild<QTabBar*>(QStringLiteral("tabArray_0"));
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        settle();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        settle();
        w->parentWidget()->close();
        settle();
        noMessages("closing the window");
        EXPECT_FALSE(m_main->SaveFile()->Dirty());
        EXPECT_EQ(m_main->windowTitle(), shownCaption);

        EXPECT_EQ(savedAs(m_files + "/Looked-again-" + QString::fromLatin1(t.name) + ".HQN"),
                  testsupport::readAll(first));
        newProject();
    }
}

// The same for a file whose bars and beam carry generated holes (cleats, fire
// slots, sleeves, restraints, struts) beside holes of their own.
TEST_F(EntryWindowsTrial, GeneratedHolesOfAReopenedFileOnlyLookedAtStayUnchanged) {
    Clock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    const auto fixedClock = qScopeGuard([] { Clock::clearFixed(); });
    QByteArray text = testsupport::readAll(testsupport::dataPath("torvane/TorvaneProject.HQN"));
    text.replace("IsPhased=True", "IsPhased=False"); // no phase dialog on the quantity field
    const QString file = m_files + "/Generated.HQN";
    testsupport::writeAll(file, text);
    openFile(file);
    ASSERT_EQ(torvanes().Count(), 2);
    ASSERT_EQ(beams().Count(), 1);
    const QByteArray opened = savedAs(m_files + "/Opened.HQN");
    ASSERT_FALSE(m_main->SaveFile()->Dirty());

    const auto look = [this](EntryForm& w, const QStringList& marks) {
        for (const QString& mark : marks)
            lookAt(w, mark);
        w.parentWidget()->close();
        settle();
        noMessages("closing the window");
    };
    look(openTorvane(), {QStringLiteral("T1"), QStringLiteral("T2")});
    look(openEaves(), {QStringLiteral("E1")});
    EXPECT_FALSE(m_main->SaveFile()->Dirty());
    EXPECT_EQ(savedAs(m_files + "/Again.HQN").toStdString(), opened.toStdString());
}

// Selvac bars of an assembly and alone, one with a formed end and holes of its
// own, reopened and only looked at: nothing changes.
TEST_F(EntryWindowsTrial, ReopenedSelvacBarsOfAnAssemblyOnlyLookedAtStayUnchanged) {
    Clock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    const auto fixedClock = qScopeGuard([] { Clock::clearFixed(); });
    QByteArray text = testsupport::readAll(testsupport::dataPath("project/fuzz-seed.HQN"));
    text.replace("1_SecRef=X99", "1_SecRef=L175/65/16"); // every bar of a known section
    // A phase, so that the window opens without the project's properties first.
    text.replace("[Phases]\r\nCount=0\r\n",
                 "[Phases]\r\nCount=1\r\n1_Ref=P1\r\n1_Created=01/03/2024 09:00:00\r\n"
                 "1_Revised=00:00:00\r\n1_Extracted=00:00:00\r\n");
    const QString file = m_files + "/Assembly.HQN";
    testsupport::writeAll(file, text);
    m_prompts.answer(file);
    m_main->mnuFile_Click(1);
    settle();
    m_prompts.clear(); // the seed's other families hold what the catalogues lack, and are told
    ASSERT_EQ(selvacs().Count(), 3);
    const QByteArray opened = savedAs(m_files + "/Opened.HQN");

    frmSVEntry& w = openSelvac();
    for (const auto& [assemblyMark, mark] :
         {std::pair{"A7", "U1"}, std::pair{"A7", "B2"}, std::pair{"", "B3"}}) {
        SCOPED_TRACE(mark);
        if (w.cboAssembly->Text() != QLatin1String(assemblyMark)) {
            if (*assemblyMark)
                chooseFromList(w.cboAssembly, QString::fromLatin1(assemblyMark));
            else
                retype(w.cboAssembly, QString()); // a bar of no assembly: the field cleared
        }
        lookAt(w, QString::fromLatin1(mark));
    }
    w.parentWidget()->close();
    settle();
    noMessages("closing the window");
    EXPECT_FALSE(m_main->SaveFile()->Dirty());
    EXPECT_EQ(savedAs(m_files + "/Again.HQN").toStdString(), opened.toStdString());
}
