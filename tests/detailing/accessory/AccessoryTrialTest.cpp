// A new user's session with accessories, driven through the real main window
// with keys and clicks: project properties, an angle cleat, an eaves strut, a
// G140/150 bar and grapnel ties typed into the accessory window and accepted
// with F8, the strut copied to a new mark, then save, reopen, export and
// import into a new project. ORLESK_TRIAL_SHOTS=<folder> keeps a picture of
// each step.
#include "../entry/EntryWindowFixture.h"
#include "../entry/TrialSteps.h"
#include "detailing/accessory/AccessoryFamily.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/accessory/frmAccEntry.h"
#include "detailing/app/OutputTextForm.h"
#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/dialogs/frmProjProp.h"
#include "detailing/entry/EntryWindows.h"
#include "framework/Clock.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "detailing/project/clsPhases.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace {

using entrywindow::onDialog;
using entrywindow::typeInto;
using trial::settle;
using trial::shot;

class AccessoryTrial : public entrywindow::EntryWindowFixture<frmAccEntry, 3> {
protected:
    void SetUp() override {
        startProgram();
        m_files = testsupport::freshFolder(QStringLiteral("trial"));
        Haldor().setAllowSave(true);
        AccessoryOptions::setChosenTab(Detailing(), 1);
        AccessoryOptions::setPathToImages(Detailing(),
                                          QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/AccPics"));
        entrywindow::loadShippedCatalogues(false);
        mdiMain::services().EntryWindows = &EntryWindows::instance();
        AccessoryFamily::Register();
        createMain();
        SetNewProject();
        showMain(QSize(1180, 860));
    }

    void TearDown() override {
        EntryWindowFixture::TearDown();
        mdiMain::services().EntryWindows = nullptr;
        Catalogues::clear();
        AccessoryProject::RegisterFamily();
    }

    void settleEvents() override { settle(); }

    static clsAccessories& list() { return AccessoryProject::accessories(Project()); }

    frmAccEntry& window() {
        frmAccEntry* w = frmAccEntry::instance();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // The type picked from the type list, F7 (New) from the mark field, then
    // the mark and its quantity.
    void newMark(const char* type, const char* mark, const char* qty) {
        frmAccEntry& w = window();
        if (w.cboArray[0]->Text() != QLatin1String(type))
            trial::pick(w.cboArray[0], QString::fromLatin1(type));
        w.cboArray[1]->setFocus();
        QTest::keyClick(w.cboArray[1], Qt::Key_F7);
        settle();
        typeInto(w.cboArray[1], QString::fromLatin1(mark));
        typeInto(w.txtArray[6], QString::fromLatin1(qty));
    }

    // Field n's box typed over, or its list entry picked.
    void field(int n, const char* text) {
        QWidget* control = window().fieldControl(n);
        ASSERT_NE(control, nullptr) << n;
        if (auto* list = qobject_cast<RQComboBox*>(control)) {
            trial::pick(list, QString::fromLatin1(text));
            return;
        }
        auto* box = qobject_cast<RQTextBox*>(control);
        ASSERT_NE(box, nullptr) << n;
        entrywindow::retype(box, QString::fromLatin1(text));
    }

    // F8 from where the focus is; no message may come up.
    void accept() {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr) << "the window keeps a focused field";
        QTest::keyClick(focus ? focus : window().cboArray[1], Qt::Key_F8);
        settle();
        failOnMessages();
        m_prompts.clear();
    }

    const clsAccessory* find(AccessoryType type, const char* mark) {
        const qint32 i = list().IndexByMark(QString::fromLatin1(mark), type);
        return i ? &list().Item(i) : nullptr;
    }

    // What the trial's accessories must be wherever they arrive.
    void expectTheAccessories(const char* where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(list().Count(), 5);
        const clsAccessory* cleat = find(AccessoryType::AngleCleats, "C1");
        ASSERT_NE(cleat, nullptr);
        EXPECT_EQ(cleat->Qty(), 12);
        EXPECT_EQ(cleat->IntegerField(0), 175);
        for (const char* mark : {"S1", "S2"}) {
            const clsAccessory* strut = find(AccessoryType::EavesStrut, mark);
            ASSERT_NE(strut, nullptr) << mark;
            EXPECT_EQ(strut->Qty(), 4);
            EXPECT_EQ(strut->IntegerField(0), 2000);
        }
        const clsAccessory* bar = find(AccessoryType::G140_150, "G1");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->IntegerField(2), 3000);
        EXPECT_EQ(bar->IntegerField(3), 100);
        EXPECT_EQ(bar->IntegerField(4), 150);
        const clsAccessory* ties = find(AccessoryType::GrapnelTies, "T1");
        ASSERT_NE(ties, nullptr);
        EXPECT_EQ(ties->Qty(), 6);
        EXPECT_EQ(ties->IntegerField(0), 1200);
    }

    QString m_files;
};

} // namespace

TEST_F(AccessoryTrial, AccessoriesOfFourTypesEnteredCopiedSavedReopenedExportedAndImported) {
    // View > Accessory Entry on a new project first asks for its properties.
    onDialog<frmProjProp>([](frmProjProp& d) {
        typeInto(d.txtProjectName, "TRIAL STORE");
        typeInto(d.txtContractNo, "C-9");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    m_main->mnuView_Click(3);
    settle();
    QApplication::setActiveWindow(m_main);
    ASSERT_EQ(OpenProject::ProjectName(), "TRIAL STORE");
    frmAccEntry& w = window();
    shot(m_main, "01-accessory-entry-opened");

    newMark("Angle Cleats", "c1", "12");
    field(0, "175");
    EXPECT_EQ(w.core().Buffer_Field_String(1), "MTC 175");
    shot(m_main, "02-angle-cleat");
    accept();

    newMark("Eaves Strut", "s1", "4");
    field(0, "2000");
    accept();

    newMark("G140/150", "g1", "2");
    field(2, "3000");
    field(3, "100");
    field(4, "150");
    shot(m_main, "03-g140-150");
    accept();

    newMark("Grapnel Ties", "t1", "6");
    field(0, "1200");
    accept();
    EXPECT_EQ(list().Count(), 4);

    // The strut copied to S2.
    trial::pick(w.cboArray[0], "Eaves Strut");
    EXPECT_EQ(w.cboArray[1]->Text(), "S1");
    onDialog<frmCopyMark>([](frmCopyMark& d) {
        EXPECT_EQ(d.cboArray[0]->Text(), "S1");
        typeInto(d.txtArray[0], "s2");
        shot(&d, "04-copy");
        QTest::mouseClick(d.cmdArray[0], Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdArray[4], Qt::LeftButton);
    settle();
    QApplication::setActiveWindow(m_main);
    failOnMessages();
    EXPECT_EQ(w.cboArray[1]->Text(), "S2");
    expectTheAccessories("entered");

    // The Selected tab lists the struts.
    w.tabArray0->setCurrentIndex(1);
    settle();
    EXPECT_EQ(w.grdArray[0]->TextMatrix(2, 0), "S2");
    shot(m_main, "05-selected");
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
    EXPECT_EQ(list().Count(), 0);
    m_prompts.answer(project);
    m_main->mnuFile_Click(1);
    settle();
    expectTheAccessories("reopened");
    EXPECT_EQ(OpenProject::ProjectName(), "TRIAL STORE");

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
    EXPECT_EQ(list().Count(), 0);
    m_prompts.answer(transfer);
    trial::importWithoutLog(
        [this] {
            m_main->mnuFile_Click(17);
            settle();
        },
        QStringLiteral("06-import-log"));
    expectTheAccessories("imported");
    failOnMessages();
    if (frmAccEntry::instance() == nullptr) {
        if (OpenProject::Phases().Count() == 0)
            onDialog<frmProjProp>([](frmProjProp& d) { QTest::mouseClick(d.cmdOK, Qt::LeftButton); });
        m_main->mnuView_Click(3);
        settle();
        QApplication::setActiveWindow(m_main);
    }
    ASSERT_NE(frmAccEntry::instance(), nullptr);
    EXPECT_EQ(window().core().Buffer_Mark(), "C1");
    shot(m_main, "07-imported");
}

// A project of every accessory type opened and only looked at: each type
// picked, its accessory shown, every field passed with Tab, the window
// closed. Nothing asks, the project stays unchanged and saves to the same bytes.
TEST_F(AccessoryTrial, AProjectOfEveryTypeOnlyLookedAtStaysUnchanged) {
    // The saves' stamps fixed, so the two files compare byte for byte.
    Clock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    const auto fixedClock = qScopeGuard([] { Clock::clearFixed(); });
    QByteArray text = testsupport::readAll(testsupport::dataPath("accessory/AccessoryProject.HQN"));
    text.replace("IsPhased=True", "IsPhased=False"); // no phase dialog on the quantity field
    const QString file = m_files + "/Every.HQN";
    testsupport::writeAll(file, text);
    m_prompts.answer(file);
    m_main->mnuFile_Click(1);
    settle();
    failOnMessages();
    m_prompts.clear();
    ASSERT_EQ(list().Count(), 32);
    const QString opened = m_files + "/Opened.HQN";
    m_prompts.answer(opened);
    m_main->mnuFile_Click(4);
    settle();
    ASSERT_TRUE(QFile::exists(opened));
    m_prompts.clear();
    ASSERT_FALSE(m_main->SaveFile()->Dirty());

    m_main->mnuView_Click(3);
    settle();
    QApplication::setActiveWindow(m_main);
    frmAccEntry& w = window();
    for (const clsAccessory& a : list()) {
        SCOPED_TRACE(a.AccTypeName().toStdString());
        if (w.cboArray[0]->Text() != a.AccTypeName()) trial::pick(w.cboArray[0], a.AccTypeName());
        ASSERT_EQ(w.cboArray[1]->Text(), a.mark());
        w.cboArray[1]->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 40 && QApplication::focusWidget(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
        }
        failOnMessages();
        m_prompts.clear();
        EXPECT_FALSE(w.cmdArray[1]->isEnabled()) << "nothing to accept";
    }
    w.parentWidget()->close();
    settle();
    failOnMessages();
    EXPECT_FALSE(m_main->SaveFile()->Dirty());

    const QString again = m_files + "/Again.HQN";
    m_prompts.answer(again);
    m_main->mnuFile_Click(4);
    settle();
    EXPECT_EQ(QString::fromLatin1(testsupport::readAll(again)).toStdString(),
              QString::fromLatin1(testsupport::readAll(opened)).toStdString());
}
