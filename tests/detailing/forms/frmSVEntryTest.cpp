// The Selvac entry window opened from the main window on a project with one
// bar: typing and accepting a mark, the mark field's input rules, and the
// question on closing with unaccepted changes.
#include "detailing/forms/frmSVEntry.h"

#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/model/clsSelvacs.h"
#include "detailing/model/clsSVSection.h"
#include "detailing/model/SelvacProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/catalogue/SelvacValidator.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the real entry window with key events and compares what the controls show, what the
// core's buffer holds and what the project's bar collection holds. SetUp puts paths, options,
// catalogues, clock and bar families in place before the main window, then adds the project with
// bar B1. Tests reach the window through open(), which uses the main window's View handler, and
// run settle() so that queued events are handled before they check. TearDown clears the dirty
// marks before it closes anything, then undoes the shared state.
void settle() {
    // Handling one round can queue further events, so the loop runs several times; it is a fixed
    // number of rounds, not a wait for a condition.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

class frmSVEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fresh folder and the program paths are set before the options object below asks for
        // its INI path.
        Common().overrideAppPath(testsupport::freshFolder(QStringLiteral("program")));
        Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
        Haldor().SetProgramPaths(basDetailing::ProgramName());
        SetDetailing(std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(),
                                                    basDetailing::ApplicationTitle()));
        // Tab 1 is the Details tab, which holds the mark, quantity and datum fields the tests type
        // into.
        Detailing().setSelvac_ChosenTab(1);
        Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("svEntry/Sections.XML")));
        Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("svEntry/HoleTypes.XML")));
        Catalogues::setSelvacValidator(std::make_shared<SelvacValidator>());
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        basDetailing::RegisterFamilies();
        m_main = new mdiMain;
        SetProject(std::make_unique<clsProject>());
        clsPhases phases;
        phases.Add().setRef(QStringLiteral("P1"));
        Project().setPhases(std::move(phases));
        // Later checks rest on these values: 4000 must show in txtArray[2], and quantity 2 must
        // survive the refused edits.
        clsSelvacs::NewBar v;
        v.mark = QStringLiteral("B1");
        v.Qty = 2;
        v.SecRange = QStringLiteral("Main");
        v.SecRef = QStringLiteral("S100");
        v.SpanType = 0;
        v.Overhang = 0;
        v.Datum_1t2 = 4000;
        SelvacProject::selvacs().Add(std::move(v));
        // open() depends on this slot: the View handler is called with the same index 1.
        mdiMain::services().Entry[1] = [] { frmSVEntry::Entry(); };
        m_main->resize(1100, 760);
        m_main->show();
        QApplication::setActiveWindow(m_main);
        // Key events and focus need an active window; when this assertion fails, gtest skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main));
    }

    void TearDown() override {
        if (frmSVEntry* w = frmSVEntry::instance()) {
            // A dirty buffer would make the close ask its question, so the mark is cleared first.
            // A test that has already closed the window leaves no instance, and this block is
            // skipped.
            w->core().setBuffer_Dirty(false);
            if (QWidget* child = w->parentWidget()) child->close();
        }
        settle();
        if (m_main && m_main->SaveFile()) m_main->SaveFile()->setDirty(false);
        m_prompts.clear();
        delete m_main.data();
        mdiMain::services().Entry[1] = nullptr;
        settle();
        Clock::clearFixed();
        Common().overrideAppPath(QString());
    }

    frmSVEntry& open() {
        m_main->mnuView_Click(1);
        settle();
        frmSVEntry* w = frmSVEntry::instance();
        // An ASSERT macro cannot be used here, because it returns without a value and this method
        // returns a reference.
        EXPECT_NE(w, nullptr);
        return *w;
    }

    clsSelvacs& bars() { return SelvacProject::selvacs(); }

    ScriptedPrompts m_prompts;
    // The pointer turns null if the window is destroyed early, and deleting null in TearDown then
    // does nothing.
    QPointer<mdiMain> m_main;
};

TEST_F(frmSVEntryTest, OpensInTheMainWindowOnACloneOfTheFirstMarkAndCountsAsItsChild) {
    frmSVEntry& w = open();
    EXPECT_EQ(m_main->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(m_main->ChildCount(), 1);
    EXPECT_EQ(w.windowTitle(), "Selvac Entry");
    EXPECT_EQ(w.cboArray[1]->Text(), "B1");
    EXPECT_EQ(w.txtArray[2]->Text(), "4000");
    // The buffer is a separate object from the project's bar, so typing changes nothing in the
    // project until it is accepted.
    EXPECT_NE(&w.core().Buffer_SVSection(), &bars().Item(1));
    // The View item again brings the same window forward.
    m_main->mnuView_Click(1);
    settle();
    EXPECT_EQ(frmSVEntry::instance(), &w);
    EXPECT_EQ(m_main->mdiArea()->subWindowList().size(), 1);
    // The bar was drawn: something other than white inside the picture.
    const QImage& picture = w.SectionPicture();
    ASSERT_FALSE(picture.isNull());
    // Every second pixel in both directions is sampled, and both loops stop at the first one that
    // is not white.
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; y += 2)
        for (int x = 0; x < picture.width() && !drawn; x += 2)
            drawn = picture.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(drawn);
}

TEST_F(frmSVEntryTest, ANewMarkTypedAndAcceptedWithF8IsInTheProject) {
    frmSVEntry& w = open();
    w.cboArray[1]->setFocus();
    QTest::keyClick(w.cboArray[1], Qt::Key_F7); // New
    settle();
    w.cboArray[1]->setFocus();
    QTest::keyClicks(w.cboArray[1], "b7");
    EXPECT_EQ(w.cboArray[1]->Text(), "B7");
    w.txtArray[6]->setFocus();
    QTest::keyClicks(w.txtArray[6], "3");
    w.txtArray[2]->setFocus();
    QTest::keyClicks(w.txtArray[2], "5000");
    EXPECT_TRUE(w.cmdArray[1]->isEnabled());
    QTest::keyClick(w.txtArray[2], Qt::Key_F8);
    settle();
    // Each recorded prompt is reported with its text, so a refused accept shows its reason and not
    // just a wrong count.
    for (const auto& r : m_prompts.messages())
        ADD_FAILURE() << "unexpected message: " << r.title.toStdString() << ": " << r.text.toStdString();
    ASSERT_EQ(bars().Count(), 2);
    // The position is looked up by mark, with an empty assembly mark, so the test does not depend
    // on where the new bar is placed; positions start at 1.
    const qint32 i = bars().IndexByBothMarks(QString(), QStringLiteral("B7"));
    ASSERT_GT(i, 0);
    EXPECT_EQ(bars().Item(i).Qty(), 3);
    EXPECT_EQ(bars().Item(i).Datum_1t2(), 5000);
    EXPECT_FALSE(w.cmdArray[1]->isEnabled());
}

TEST_F(frmSVEntryTest, TheMarkFieldTakesSixCapitalsAndRefusesItsCharacters) {
    frmSVEntry& w = open();
    w.cboArray[1]->setFocus();
    w.cboArray[1]->setText(QString());
    // Seven letters are typed with five refused characters between them. The limit of six counts
    // accepted letters only, so A to F stay and g is dropped; counting the refused ones too would
    // leave just ABC.
    QTest::keyClicks(w.cboArray[1], "a.b,c?d!e#fg");
    EXPECT_EQ(w.cboArray[1]->Text(), "ABCDEF");
    EXPECT_EQ(w.core().Buffer_Mark(), "ABCDEF");
}

TEST_F(frmSVEntryTest, ClosingWithUnacceptedChangesAsksAndCancelKeepsTheWindow) {
    frmSVEntry& w = open();
    w.txtArray[6]->setFocus();
    // With the old quantity selected, the typed 9 replaces it instead of being added to it.
    w.txtArray[6]->selectAll();
    QTest::keyClicks(w.txtArray[6], "9");
    ASSERT_TRUE(w.core().Buffer_Dirty());
    // The answer is queued before the close, because the question comes up while close() is still
    // running.
    m_prompts.answer(vb::vbCancel);
    QWidget* child = w.parentWidget();
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->close());
    settle();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text, "Do you want to accept the changes you've made to this mark?");
    EXPECT_EQ(frmSVEntry::instance(), &w);
    EXPECT_EQ(bars().Item(1).Qty(), 2);

    // The main window's closing asks the same and stays open on Cancel.
    m_prompts.clear();
    m_prompts.answer(vb::vbCancel);
    EXPECT_FALSE(m_main->QueryUnload());
    EXPECT_EQ(m_prompts.messages().size(), 1);
    EXPECT_NE(frmSVEntry::instance(), nullptr);

    // No: the edits go and the window closes, no longer a child.
    m_prompts.clear();
    // After No the bar still has quantity 2, because the typed 9 was only ever in the buffer.
    m_prompts.answer(vb::vbNo);
    EXPECT_TRUE(child->close());
    settle();
    EXPECT_EQ(frmSVEntry::instance(), nullptr);
    EXPECT_EQ(m_main->ChildCount(), 0);
    EXPECT_EQ(bars().Item(1).Qty(), 2);
}

} // namespace
