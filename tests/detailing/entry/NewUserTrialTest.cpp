// A new user's first session, driven through the real main window with keys
// and clicks: project properties, three Selvac bars typed into the entry
// window (a plain one with cleat holes, a compound one, one with formed ends
// set in the crimpend dialog), save, reopen, export and import into a new
// project. ORLESK_TRIAL_SHOTS=<folder> keeps a picture of each step.
#include "../selvac/SelvacTestBars.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/app/OutputTextForm.h"
#include "detailing/dialogs/frmProjProp.h"
#include "detailing/entry/DatumTabStrip.h"
#include "detailing/entry/EntryWindows.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/frmCEEntry.h"
#include "detailing/selvac/frmSVEntry.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacOptions.h"
#include "EntryWindowFixture.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "TrialSteps.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

using trial::pick;
using trial::settle;
using trial::shot;

using entrywindow::onDialog;
using entrywindow::typeInto;

class NewUserTrial : public entrywindow::EntryWindowFixture<frmSVEntry, 1> {
protected:
    void SetUp() override {
        startProgram();
        m_files = testsupport::freshFolder(QStringLiteral("trial"));
        Haldor().setAllowSave(true);
        SelvacOptions::setChosenTab(Detailing(), 1);
        entrywindow::loadShippedCatalogues();
        mdiMain::services().EntryWindows = &EntryWindows::instance();
        createMain();
        SetNewProject();
        showMain(QSize(1180, 860));
    }

    void TearDown() override {
        EntryWindowFixture::TearDown();
        mdiMain::services().EntryWindows = nullptr;
        Catalogues::clear();
    }

    // The trial settles with deleted windows gone too.
    void settleEvents() override { settle(); }

    selvacbars::Bars bars() { return selvacbars::bars(); }

    frmSVEntry& window() {
        frmSVEntry* w = frmSVEntry::instance();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // F7 (New) from the mark field, then the mark and its quantity.
    void newMark(const char* mark, const char* qty) {
        frmSVEntry& w = window();
        w.cboArray[1]->setFocus();
        QTest::keyClick(w.cboArray[1], Qt::Key_F7);
        settle();
        w.cboArray[1]->setFocus();
        w.cboArray[1]->setText(QString());
        typeInto(w.cboArray[1], QString::fromLatin1(mark));
        typeInto(w.txtArray[6], QString::fromLatin1(qty));
    }

    // F8 from where the focus is; no message may come up.
    void accept() {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr) << "the window keeps a focused field";
        QTest::keyClick(focus ? focus : window().cboArray[1], Qt::Key_F8);
        settle();
        for (const auto& r : m_prompts.messages())
            ADD_FAILURE() << "unexpected message: " << r.title.toStdString() << ": " << r.text.toStdString();
        m_prompts.clear();
    }

    // What the trial's three bars must be wherever they arrive. A transfer
    // file carries bars as they are made: one length (cleated bars 5 mm
    // shorter at each end), every hole a plain hole at its place, no options.
    void expectTheThreeBars(const char* where, bool asMade = false) {
        SCOPED_TRACE(where);
        ASSERT_EQ(bars().Count(), 3);
        const selvacbars::Bar b1 = bars().Item(bars().IndexByBothMarks(QString(), QStringLiteral("B1")));
        EXPECT_EQ(b1.Qty(), 4);
        EXPECT_EQ(b1.SecRef(), "L145/65/16");
        EXPECT_EQ(b1.Datum_1t2(), asMade ? 5990 : 6000);
        EXPECT_EQ(b1.CleatHoles(), !asMade);
        // A cleat pair at each end support: one group each, or its two holes.
        EXPECT_EQ(b1.HoleCount(), asMade ? 4 : 2);
        const selvacbars::Bar b2 = bars().Item(bars().IndexByBothMarks(QString(), QStringLiteral("B2")));
        EXPECT_EQ(b2.Qty(), 2);
        EXPECT_TRUE(b2.Compound());
        EXPECT_EQ(b2.SecRef(), "L145/65/16x2");
        EXPECT_EQ(b2.Datum_1t2(), 5000);
        const selvacbars::Bar b3 = bars().Item(bars().IndexByBothMarks(QString(), QStringLiteral("B3")));
        EXPECT_EQ(b3.SecRef(), "L175/65/16");
        EXPECT_EQ(b3.SpanType(), asMade ? 0 : 1);
        EXPECT_EQ(b3.Datum_1t2(), asMade ? 7500 : 4000);
        EXPECT_EQ(b3.Datum_2t3(), asMade ? 0 : 3500);
        EXPECT_EQ(b3.CrimpendLeft(), 1);
        EXPECT_EQ(b3.CrimpendRight(), 2);
        // The hole pair generated in each formed end.
        ASSERT_EQ(b3.HoleCount(), asMade ? 4 : 2);
        for (const selvacbars::Hole& h : b3.Holes())
            EXPECT_TRUE(h.Position == 1 || h.Position == 2) << h.ID.toStdString();
    }

    // A compound bar is a single span without overhangs, stays or sleeves:
    // their fields give way, its one length is captioned "Span:" and its
    // revision letter, in the compact frame, "Rev:".
    static void expectCompoundLayout(frmSVEntry& w, bool compound) {
        SCOPED_TRACE(compound ? "compound" : "plain");
        for (QWidget* f :
             std::initializer_list<QWidget*>{w.cboArray[2], w.cboArray[3], w.txtArray[0], w.txtArray[3],
                                             w.txtArray[4], w.txtArray[5], w.chkArray[1], w.cboArray[6]})
            EXPECT_EQ(f->isVisible(), !compound) << f->objectName().toStdString();
        EXPECT_TRUE(w.txtArray[2]->isVisible());
        EXPECT_EQ(w.lblArray[10]->text(), compound ? "Span:" : "1-2:");
        EXPECT_EQ(w.lblRevision->text(), compound ? "Rev:" : "Revision:");
        EXPECT_TRUE(w.lblConnections->isVisible());
        EXPECT_EQ(w.lblConnections->text(),
                  compound ? "Connection/restraints:" : "Connection/restraint types:");
    }

    QString m_files;
};

} // namespace

TEST_F(NewUserTrial, ThreeBarsEnteredSavedReopenedExportedAndImported) {
    // View > Selvac Entry on a new project first asks for its properties.
    onDialog<frmProjProp>([](frmProjProp& d) {
        typeInto(d.txtProjectName, "TRIAL DEPOT");
        typeInto(d.txtContractNo, "C-7");
        shot(&d, "01-project-properties");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    m_main->mnuView_Click(1);
    settle();
    QApplication::setActiveWindow(m_main);
    ASSERT_EQ(OpenProject::ProjectName(), "TRIAL DEPOT");
    frmSVEntry& w = window();
    shot(m_main, "02-selvac-entry-opened");

    // B1: a single span of 6 m with cleat holes.
    newMark("b1", "4");
    pick(w.cboArray[4], "L145/65/16");
    pick(w.cboArray[2], "Single span");
    pick(w.cboArray[3], "None");
    typeInto(w.txtArray[2], "6000");
    QTest::mouseClick(w.chkArray[0], Qt::LeftButton, {}, QPoint(6, w.chkArray[0]->height() / 2));
    settle();
    shot(m_main, "03-b1-entered");
    accept();

    // B2: a compound bar.
    newMark("b2", "2");
    ASSERT_TRUE(w.chkArray[3]->isEnabled());
    QTest::mouseClick(w.chkArray[3], Qt::LeftButton);
    settle();
    ASSERT_TRUE(w.core().Buffer_Compound());
    EXPECT_EQ(w.cboArray[4]->Text(), "L145/65/16x2"); // the partner section comes with the tick
    expectCompoundLayout(w, true);
    typeInto(w.txtArray[2], "5000");
    shot(m_main, "04-b2-compound");
    accept();

    // B3: a double span formed in on the left and out on the right.
    newMark("b3", "1");
    QTest::mouseClick(w.chkArray[3], Qt::LeftButton); // a new mark keeps the tick: off again
    settle();
    ASSERT_FALSE(w.core().Buffer_Compound());
    expectCompoundLayout(w, false);
    pick(w.cboArray[4], "L175/65/16");
    pick(w.cboArray[2], "Double span");
    pick(w.cboArray[3], "None");
    typeInto(w.txtArray[2], "4000");
    typeInto(w.txtArray[3], "3500");
    onDialog<frmCEEntry>([](frmCEEntry& d) {
        QTest::mouseClick(d.FormingButton(true, 1), Qt::LeftButton);
        QTest::mouseClick(d.FormingButton(false, 2), Qt::LeftButton);
        settle();
        shot(&d, "05-crimpend-dialog");
        QTest::mouseClick(d.cmdArray[0], Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdArray[3], Qt::LeftButton);
    settle();
    QApplication::setActiveWindow(m_main);
    EXPECT_TRUE(selvacbars::holdsHole(w.core().Buffer_SVHoles(), "AU_1"));
    shot(m_main, "06-b3-formed-ends");
    accept();
    expectTheThreeBars("entered");

    // The tab of span 1-2 shows that span alone; the bar tab the whole bar again.
    QTest::mouseClick(w.datumTabs->picDatumTab[2], Qt::LeftButton);
    settle();
    EXPECT_EQ(w.core().DisplayDatum(), 2);
    shot(m_main, "07-b3-span-1-2");
    QTest::mouseClick(w.datumTabs->picDatumTab[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(w.core().DisplayDatum(), 0);

    // The Selected tab lists the three marks.
    w.tabArray0->setCurrentIndex(1);
    settle();
    shot(m_main, "08-selected-tab");
    w.tabArray0->setCurrentIndex(0);
    settle();

    // Save under a name, start a new project, open the file again.
    const QString project = m_files + "/Trial.HQN";
    m_prompts.answer(project);
    m_main->mnuFile_Click(3);
    settle();
    ASSERT_TRUE(QFile::exists(project));
    m_prompts.clear();
    onDialog<frmProjProp>([](frmProjProp& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); });
    m_main->mnuFile_Click(0);
    settle();
    EXPECT_EQ(bars().Count(), 0);
    m_prompts.answer(project);
    m_main->mnuFile_Click(1);
    settle();
    expectTheThreeBars("reopened");
    EXPECT_EQ(OpenProject::ProjectName(), "TRIAL DEPOT");
    if (frmSVEntry::instance() == nullptr) {
        m_main->mnuView_Click(1);
        settle();
    }
    shot(m_main, "09-reopened");

    // Export the whole project, then import it into a new one.
    const QString transfer = m_files + "/Trial.HQF";
    m_prompts.clear();
    m_prompts.answer(transfer);
    m_main->mnuFile_Click(16);
    settle();
    ASSERT_TRUE(QFile::exists(transfer));
    m_prompts.clear();
    onDialog<frmProjProp>([](frmProjProp& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); });
    m_main->mnuFile_Click(0);
    settle();
    EXPECT_EQ(bars().Count(), 0);
    m_prompts.answer(transfer);
    trial::importWithoutLog(
        [this] {
            m_main->mnuFile_Click(17);
            settle();
        },
        QStringLiteral("10-import-log"));
    expectTheThreeBars("imported", true);
    for (const auto& r : m_prompts.messages())
        ADD_FAILURE() << "unexpected message: " << r.title.toStdString() << ": " << r.text.toStdString();
    // The new project got no phase (its properties were cancelled): the
    // window asks for them first, as on the first opening.
    if (frmSVEntry::instance() == nullptr) {
        if (OpenProject::Phases().Count() == 0)
            onDialog<frmProjProp>([](frmProjProp& d) { QTest::mouseClick(d.cmdOK, Qt::LeftButton); });
        m_main->mnuView_Click(1);
        settle();
        QApplication::setActiveWindow(m_main);
    }
    ASSERT_NE(frmSVEntry::instance(), nullptr);
    EXPECT_EQ(window().core().Buffer_Mark(), "B1");
    // The hole grid's columns fill it, whatever it held when it was laid out.
    const MSGrid& holeGrid = *window().grdArray[1];
    int columns = 0;
    for (int c = 0; c < holeGrid.Cols(); ++c)
        columns += holeGrid.ColWidth(c);
    EXPECT_EQ(columns, holeGrid.viewport()->width());
    shot(m_main, "11-imported");
}
