// The Torvane entry window opened from the main window on a project with one
// bar: what it shows and counts, typing and accepting a new mark, the fields'
// input rules, span and overhang greying their lengths, the tabs, the datum
// tabs, and the question on closing with unaccepted changes.
#include "detailing/torvane/frmSecEntry.h"

#include "../entry/EntryCoreWorld.h"
#include "../entry/EntryWindowFixture.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/dialogs/frmQtyEntry.h"
#include "detailing/entry/DatumTabStrip.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/SecEntryGrids.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "detailing/torvane/TorvaneProject.h"
#include "framework/Clock.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "LayoutChecks.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/drawing/ProgramPictures.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <utility>

namespace {

using entrywindow::cellEnabled;
using entrywindow::go;
using entrywindow::settle;

class frmSecEntryTest : public entrywindow::EntryWindowFixture<frmSecEntry, 0> {
protected:
    void SetUp() override {
        startProgram();
        TorvaneOptions::setChosenTab(Detailing(), 1);
        Catalogues::setSections(
            std::make_shared<Sections>(testsupport::dataPath("torvane/TestSections.XML")));
        Catalogues::setHoleTypes(
            std::make_shared<HoleTypes>(testsupport::dataPath("torvane/TestHoleTypes.XML")));
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        createMain();
        newProjectWithPhase();
        auto v = entrycore::singleSpanBar<clsTorvanes::NewBar>(QStringLiteral("T1"), "Zed",
                                                               QStringLiteral("Z145/16"));
        v.SpanType = 1;
        v.Overhang = 3;
        v.Datum_LOH = 300;
        v.Datum_2t3 = 4500;
        v.Datum_ROH = 300;
        v.RestraintPos = -1;
        bars().Add(std::move(v));
        showMain();
    }

    static clsTorvanes& bars() { return TorvaneProject::torvanes(Project()); }

    // A second bar, T2: a single span of 3000 on the range's section.
    static void addSingleSpanBar(const QString& secRef) {
        auto v = entrycore::singleSpanBar<clsTorvanes::NewBar>(QStringLiteral("T2"), "Zed", secRef, 1, 3000);
        v.RestraintPos = -1;
        bars().Add(std::move(v));
    }

    // F3 from the mark field: the Selected tab.
    static void toSelectedTab(frmSecEntry& w) {
        w.cboArray[1]->setFocus();
        QTest::keyClick(w.cboArray[1], Qt::Key_F3);
        settle();
    }
};

TEST_F(frmSecEntryTest, ComesBackAtThePlaceAndSizeItWasLeft) {
    expectPlaceAndSizeRemembered("frmSecEntry");
}

// Opened from the keyboard, the window is in its mark list with the mark in
// hand selected: a mark typed at once replaces it, as after Tab.
TEST_F(frmSecEntryTest, OpensInTheMarkListWithTheMarkInHandSelected) {
    frmSecEntry& w = open();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && (focus == w.cboArray[1] || w.cboArray[1]->isAncestorOf(focus)));
    QTest::keyClicks(focus, "t2");
    settle();
    EXPECT_EQ(w.cboArray[1]->Text(), "T2");
}

TEST_F(frmSecEntryTest, OpensFromTheViewItemOnACloneOfTheFirstBarAndCountsAsAChild) {
    frmSecEntry& w = open();
    expectOnlyChildOn(w, "Torvane Entry", "T1");
    EXPECT_EQ(w.txtArray[6]->Text(), "2");
    EXPECT_EQ(w.cboArray[2]->Text(), "Double span");
    EXPECT_EQ(w.cboArray[3]->Text(), "Both");
    EXPECT_EQ(w.txtArray[2]->Text(), "4000");
    EXPECT_EQ(w.cboSecRange->Text(), "Zed");
    // The default range, then every other range: the default is one of them, listed once.
    ASSERT_EQ(w.cboSecRange->ListCount(), 2);
    EXPECT_EQ(w.cboSecRange->List(0), "Zed");
    EXPECT_NE(w.cboSecRange->List(1), "Zed");
    EXPECT_EQ(w.cboArray[4]->Text(), "Z145/16");
    EXPECT_EQ(w.cboArray[7]->ListCount(), 5);
    EXPECT_NE(&w.core().Buffer_TVSection(), &bars().Item(1));
    EXPECT_EQ(w.tabArray0->tabText(0), "Details");
    EXPECT_EQ(w.tabArray0->tabText(1), "Selected (F3)");
    EXPECT_FALSE(w.picGadget0->isVisible()) << "an unphased project";
    // Export and import wait while an entry window is open.
    EXPECT_FALSE(m_main->mnuFile[16]->isEnabled());

    // The View item again brings the same window forward.
    expectViewItemBringsForward(w, 0);
    EXPECT_EQ(m_main->ChildCount(), 1);

    // The bar was drawn, with a tab per segment in use: the bar, both overhangs, two spans.
    const QImage& picture = w.SectionPicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(entrywindow::drawn(picture));
    const std::array<bool, 6> shown{true, true, true, true, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.datumTabs->picDatumTab[i]->isVisible(), shown[size_t(i)]) << "tab " << i;
}

// A datum tab shows its segment alone; the bar tab brings the whole bar back.
TEST_F(frmSecEntryTest, ADatumTabShowsItsSegment) {
    frmSecEntry& w = open();
    const QImage whole = expectDatumTabShowsItsSegment(w, 2);
    expectBarTabShowsTheWholeBar(w, whole);
}

TEST_F(frmSecEntryTest, ANewMarkTypedAndAcceptedWithF8IsInTheProject) {
    frmSecEntry& w = open();
    ASSERT_NO_FATAL_FAILURE(typeAndAcceptNewMark(w, "p7", w.txtArray[2], "5000"));
    ASSERT_EQ(bars().Count(), 2);
    const qint32 i = bars().IndexByMark(QStringLiteral("P7"));
    ASSERT_GT(i, 0);
    EXPECT_EQ(bars().Item(i).Qty(), 3);
    EXPECT_EQ(bars().Item(i).Datum_1t2(), 5000);
    EXPECT_TRUE(OpenProject::Dirty());
    EXPECT_EQ(w.cboArray[1]->ListCount(), 2) << "the mark list holds the new mark";
}

TEST_F(frmSecEntryTest, FieldsTakeWhatTheirMasksAllow) {
    frmSecEntry& w = open();
    struct Case {
        const char* name;
        QWidget* field;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"mark: six capitals, refused characters dropped", w.cboArray[1], "a.b,c?d!e#fg", "ABCDEF"},
        {"quantity: four digits", w.txtArray[6], "12x345", "1234"},
        {"span: five digits", w.txtArray[2], "123456", "12345"},
        {"revision: three capitals", w.txtArray[7], "b1-cde", "BCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.field->setFocus();
        if (auto* box = qobject_cast<RQTextBox*>(c.field))
            box->setText(QString());
        else
            static_cast<RQComboBox*>(c.field)->setText(QString());
        QTest::keyClicks(c.field, c.typed);
        const QString text = qobject_cast<RQTextBox*>(c.field) ? static_cast<RQTextBox*>(c.field)->Text()
                                                               : static_cast<RQComboBox*>(c.field)->Text();
        EXPECT_EQ(text, c.shown);
    }
    EXPECT_EQ(w.core().Buffer_Mark(), "ABCDEF");
    EXPECT_EQ(w.core().Buffer_Qty(), 1234);
    EXPECT_EQ(w.core().Buffer_RevCode(), "BCD");
}

TEST_F(frmSecEntryTest, SpanTypeAndOverhangGreyTheLengthsTheyDoNotUse) {
    frmSecEntry& w = open();
    EXPECT_TRUE(w.txtArray[3]->isEnabled());
    EXPECT_FALSE(w.txtArray[4]->isEnabled());
    w.cboArray[2]->setFocus();
    w.cboArray[2]->setListIndex(0); // Single span
    settle();
    EXPECT_FALSE(w.txtArray[3]->isEnabled());
    EXPECT_EQ(w.txtArray[3]->Text(), "");
    EXPECT_EQ(w.core().Buffer_Datum_2t3(), 0);
    w.cboArray[3]->setListIndex(1); // Left
    settle();
    EXPECT_TRUE(w.txtArray[0]->isEnabled());
    EXPECT_FALSE(w.txtArray[5]->isEnabled());
    EXPECT_EQ(w.core().Buffer_Datum_ROH(), 0);
    EXPECT_TRUE(w.core().Buffer_Dirty());
    EXPECT_TRUE(w.cmdArray[1]->isEnabled());
    // The tabs follow: the right overhang's tab has gone.
    EXPECT_FALSE(w.datumTabs->picDatumTab[5]->isVisible());
    EXPECT_FALSE(w.datumTabs->picDatumTab[3]->isVisible());
}

TEST_F(frmSecEntryTest, TheSectionListOffersTheBarsRangeFromTheStartAndForANewMark) {
    frmSecEntry& w = open();
    // Without a range click first, the list of the bar's range is there to pick from.
    // (a section without a range is in the default one)
    const QStringList zed{QStringLiteral("Z145/16"), QStringLiteral("Z175/16"), QStringLiteral("Z235/20")};
    const auto listed = [&] {
        QStringList items;
        for (int i = 0; i < w.cboArray[4]->ListCount(); ++i)
            items << w.cboArray[4]->List(i);
        return items;
    };
    EXPECT_EQ(listed(), zed);
    EXPECT_EQ(w.cboArray[4]->Text(), "Z145/16");
    w.cboArray[4]->setFocus();
    w.cboArray[4]->setListIndex(1);
    settle();
    EXPECT_EQ(w.core().Buffer_SecRef(), "Z175/16");

    QTest::keyClick(w.cboArray[1], Qt::Key_F7);
    settle();
    EXPECT_EQ(listed(), zed);
    w.cboArray[4]->setFocus();
    w.cboArray[4]->setListIndex(1);
    settle();
    EXPECT_EQ(w.core().Buffer_SecRef(), "Z175/16");
    // Another range's bar brings its own list.
    w.cboSecRange->setFocus();
    w.cboSecRange->setListIndex(w.cboSecRange->findText(QStringLiteral("Rail")));
    settle();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("C145/16")});
    EXPECT_EQ(w.core().Buffer_SecRef(), "C145/16");
}

TEST_F(frmSecEntryTest, OpeningOnABarShowsItsSectionChosenInItsRangesList) {
    bars().Item(1).setSecRange(QStringLiteral("Rail"));
    bars().Item(1).setSecRef(QStringLiteral("C145/16"));
    addSingleSpanBar(QStringLiteral("Z175/16"));
    frmSecEntry& w = open();
    const auto listed = [&] {
        QStringList items;
        for (int i = 0; i < w.cboArray[4]->ListCount(); ++i)
            items << w.cboArray[4]->List(i);
        return items;
    };
    EXPECT_EQ(w.cboSecRange->Text(), "Rail");
    EXPECT_EQ(listed(), QStringList{QStringLiteral("C145/16")});
    EXPECT_EQ(w.cboArray[4]->Text(), "C145/16");
    EXPECT_EQ(w.cboArray[4]->ListIndex(), 0);

    // Choosing another mark brings its range's list with its section chosen.
    w.cboArray[1]->setFocus();
    w.cboArray[1]->setListIndex(w.cboArray[1]->findText(QStringLiteral("T2")));
    settle();
    ASSERT_EQ(w.core().Buffer_Mark().trimmed(), "T2");
    EXPECT_EQ(w.cboSecRange->Text(), "Zed");
    EXPECT_EQ(listed(), (QStringList{"Z145/16", "Z175/16", "Z235/20"}));
    EXPECT_EQ(w.cboArray[4]->Text(), "Z175/16");
    EXPECT_EQ(w.cboArray[4]->ListIndex(), 1);
    failOnMessages();
}

TEST_F(frmSecEntryTest, DatumTabsAndTheSelectedTabFollowClicksAndF3) {
    frmSecEntry& w = open();
    clickDatumTab(w, 3);
    EXPECT_EQ(w.core().DisplayDatum(), 3);
    // The captions are the shipped pictures: tab 3's bold, tab 0's plain.
    auto shows = [](QLabel* caption, const char* key) {
        const QImage shown = caption->pixmap().toImage();
        return !shown.isNull() && shown == ProgramPictures::Picture(key).convertToFormat(shown.format());
    };
    EXPECT_TRUE(shows(w.datumTabs->imgDatumTab[3], "Datum_2B"));
    EXPECT_TRUE(shows(w.datumTabs->imgDatumTab[0], "Datum_L"));

    toSelectedTab(w);
    failOnMessages();
    EXPECT_EQ(TorvaneOptions::ChosenTab(Detailing()), 2);
    EXPECT_TRUE(w.picArray[1]->isVisible());
    EXPECT_FALSE(w.picArray[0]->isVisible());
    EXPECT_EQ(w.tabArray0->tabText(0), "Details (F3)");
    EXPECT_EQ(w.tabArray0->tabText(1), "Selected");
    EXPECT_EQ(w.windowTitle(), "Torvane Entry - Mark [T1]");
    EXPECT_FALSE(w.cmdArray[1]->isEnabled());
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(w.datumTabs->picDatumTab[i]->isVisible()) << "tab " << i;
    // A datum tab cannot be clicked from the Selected tab.
    w.core().picDatumTab_Click(0);
    EXPECT_EQ(w.core().DisplayDatum(), 3);

    w.tabArray0->setCurrentIndex(0);
    settle();
    EXPECT_EQ(TorvaneOptions::ChosenTab(Detailing()), 1);
    EXPECT_EQ(w.windowTitle(), "Torvane Entry");
    EXPECT_TRUE(w.datumTabs->picDatumTab[3]->isVisible());
}

TEST_F(frmSecEntryTest, ClosingWithUnacceptedChangesAsksAndCancelKeepsTheWindow) {
    frmSecEntry& w = open();
    // Cancel keeps the window, and the main window's New goes no further.
    ASSERT_NO_FATAL_FAILURE(retypeQtyAndExpectCancelKeeps(w, "Exit Torvane Entry"));
    EXPECT_EQ(bars().Item(1).Qty(), 2);

    // Yes accepts the change and closes.
    expectClosedAnswering(w, vb::vbYes);
    EXPECT_TRUE(m_main->mnuFile[16]->isEnabled());
    EXPECT_EQ(bars().Item(1).Qty(), 9);
}

TEST_F(frmSecEntryTest, ClosingAfterNoLeavesTheProjectsBarAsItWas) {
    frmSecEntry& w = open();
    w.txtArray[2]->setFocus();
    w.txtArray[2]->selectAll();
    QTest::keyClicks(w.txtArray[2], "6100");
    m_prompts.answer(vb::vbNo);
    EXPECT_TRUE(w.parentWidget()->close());
    settle();
    EXPECT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(frmSecEntry::instance(), nullptr);
    EXPECT_EQ(bars().Item(1).Datum_1t2(), 4000);
    // Opened again, on the tab last shown.
    TorvaneOptions::setChosenTab(Detailing(), 7);
    frmSecEntry& again = open();
    EXPECT_EQ(TorvaneOptions::ChosenTab(Detailing()), 1) << "a stored tab other than 1 or 2 opens on Details";
    EXPECT_EQ(again.txtArray[2]->Text(), "4000");
}

TEST_F(frmSecEntryTest, TheBoxTheCoreNamesTakesTheFocus) {
    frmSecEntry& w = open();
    // A triple span with both overhangs: every length box is in use.
    w.core().setBuffer_SpanType(2);
    w.core().cboArray_Click(2);
    w.core().setBuffer_Overhang(3);
    w.core().cboArray_Click(3);
    settle();
    const std::pair<SecEntry::Control, QWidget*> cases[] = {
        {SecEntry::txtArray_0, w.txtArray[0]}, {SecEntry::txtArray_2, w.txtArray[2]},
        {SecEntry::txtArray_3, w.txtArray[3]}, {SecEntry::txtArray_4, w.txtArray[4]},
        {SecEntry::txtArray_5, w.txtArray[5]}, {SecEntry::txtArray_7, w.txtArray[7]},
        {SecEntry::txtArray_6, w.txtArray[6]}, {SecEntry::cboArray_1, w.cboArray[1]},
        {SecEntry::ctlNone, w.cboArray[1]}, // the focus stays
    };
    for (const auto& [control, box] : cases) {
        SCOPED_TRACE(int(control));
        Q_EMIT w.core().focusRequested(control);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

TEST_F(frmSecEntryTest, InAPhasedProjectTheQuantityComesFromThePhaseDialogOnly) {
    OpenProject::setIsPhased(true);
    // Any dialog that opens is recorded and closed.
    entrywindow::DialogCloser closer;
    frmSecEntry& w = open();
    settle();
    EXPECT_TRUE(closer.opened.isEmpty())
        << "opening asks nothing: " << closer.opened.join(", ").toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w.cboArray[1]);
    EXPECT_TRUE(w.picGadget0->isVisible());
    // The phase button's arrow is drawn: an arrow character the window's font
    // lacks showed as an empty box.
    EXPECT_EQ(testsupport::charactersWithoutGlyphs(&w), QStringList());

    // Tabbing into the quantity opens the dialog and passes the focus on.
    QTest::keyClick(w.cboArray[1], Qt::Key_Tab);
    settle();
    EXPECT_EQ(closer.opened, QStringList{"Analyse Quantity by Phase"});
    // So does a click on the arrow.
    QTest::mouseClick(w.cmdArray[5], Qt::LeftButton);
    settle();
    EXPECT_EQ(closer.opened, (QStringList{"Analyse Quantity by Phase", "Analyse Quantity by Phase"}));
    closer.stop();
}

// ---- the hole grid

class frmSecEntryHoleGrid : public frmSecEntryTest {
protected:
    // The first bar with a cleat hole of its generator and a user's hole.
    frmSecEntry& openWithHoles() {
        clsTVHoles& holes = bars().Item(1).Holes();
        holes.Add({.ID = QString("CH_1"), .Datum = 2, .LeftOrRight = 1, .Dimension = 50, .HoleType = 1});
        holes.Add({.ID = QString("H1"), .Datum = 3, .LeftOrRight = 1, .Dimension = 700, .HoleType = 2});
        return open();
    }
};

TEST_F(frmSecEntryHoleGrid, AGeneratedRowIsLockedAndAUsersRowIsEditedInPlace) {
    frmSecEntry& w = openWithHoles();
    MSGrid& grid = *w.grdArray[1];
    EXPECT_EQ(grid.TextMatrix(0, SecEntry::hcDimension), "Dimension (mm)");
    EXPECT_EQ(grid.TextMatrix(1, SecEntry::hcHoleGroup), "Cleat Holes");
    EXPECT_EQ(grid.TextMatrix(2, SecEntry::hcDatum), "2");
    EXPECT_EQ(grid.TextMatrix(2, SecEntry::hcDimension), "700");
    EXPECT_EQ(grid.TextMatrix(2, SecEntry::hcHoleType), "14mm hole");

    clsRQGrid& rq = w.grids().RQGrid_HoleGroups();
    go(rq, 1, SecEntry::hcDimension);
    for (int c = SecEntry::hcDatum; c <= SecEntry::hcHoleGroup; ++c)
        EXPECT_FALSE(cellEnabled(rq, c)) << c;
    EXPECT_FALSE(w.cmdArray[7]->isEnabled());

    go(rq, 2, SecEntry::hcDimension);
    for (int c = SecEntry::hcDatum; c <= SecEntry::hcHoleGroup; ++c)
        EXPECT_TRUE(cellEnabled(rq, c)) << c;
    EXPECT_TRUE(w.cmdArray[7]->isEnabled());
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtGrid_HoleGroups", "1250"));
    EXPECT_TRUE(w.core().Buffer_Dirty());
    go(rq, 1, SecEntry::hcDimension);
    EXPECT_EQ(rq.CurrentRow(), 1);
    failOnMessages();
    EXPECT_EQ(w.core().Buffer_TVHoles().Item(2).Dimension(), 1250);
    EXPECT_EQ(grid.TextMatrix(2, SecEntry::hcDimension), "1250");
    // The generated hole is as it was, and the project's bar until accepted.
    EXPECT_EQ(w.core().Buffer_TVHoles().Item(1).Dimension(), 50);
    EXPECT_EQ(bars().Item(1).Holes().Item(2).Dimension(), 700);
}

TEST_F(frmSecEntryHoleGrid, AddHoleOnAUsersRowAddsARowLikeIt) {
    frmSecEntry& w = openWithHoles();
    clsRQGrid& rq = w.grids().RQGrid_HoleGroups();
    go(rq, 2, SecEntry::hcDatum);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    settle();
    MSGrid& grid = *w.grdArray[1];
    ASSERT_EQ(w.core().Buffer_TVHoles().Count(), 3);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(3, SecEntry::hcDatum), "2");
    EXPECT_EQ(grid.TextMatrix(3, SecEntry::hcLeftOrRight), "+");
    EXPECT_EQ(grid.TextMatrix(3, SecEntry::hcDimension), "");
    EXPECT_EQ(grid.TextMatrix(3, SecEntry::hcHoleGroup), "User hole (A)");
    EXPECT_TRUE(w.core().Buffer_Dirty());
}

TEST_F(frmSecEntryHoleGrid, LeavingAnInvalidHoleRowKeepsTheRowUnlessForDeleteHole) {
    frmSecEntry& w = openWithHoles();
    clsRQGrid& rq = w.grids().RQGrid_HoleGroups();
    go(rq, 2, SecEntry::hcDimension);
    ASSERT_NO_FATAL_FAILURE(
        entrywindow::typeInEditor("txtGrid_HoleGroups", "9999")); // beyond the bar's right end
    m_prompts.answer(vb::vbOK);
    go(rq, 1, SecEntry::hcDimension);
    EXPECT_EQ(rq.CurrentRow(), 2);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages().at(0).title, "Mark: T1 - Cannot Proceed");

    // Delete Hole takes the row without its check.
    m_prompts.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    settle();
    failOnMessages();
    ASSERT_EQ(w.core().Buffer_TVHoles().Count(), 1);
    EXPECT_EQ(w.core().Buffer_TVHoles().Item(1).ID(), "CH_1");
}

TEST_F(frmSecEntryHoleGrid, AGroupPickedTakesItsTypeAtOnceAndTabMovesOn) {
    frmSecEntry& w = openWithHoles();
    clsRQGrid& rq = w.grids().RQGrid_HoleGroups();
    go(rq, 2, SecEntry::hcDimension);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(rq.CurrentRow(), 2);
    EXPECT_EQ(rq.CurrentCol(), SecEntry::hcHoleGroup);
    auto* list = qobject_cast<RQComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->objectName(), "cboGrid_HoleGroups");
    const int pair = list->findText("Pair (B)");
    ASSERT_GE(pair, 0);
    list->setCurrentIndex(pair);
    Q_EMIT list->textActivated(list->itemText(pair));
    settle();
    // Before the cell is left: the hole and the type column follow.
    EXPECT_EQ(w.core().Buffer_TVHoles().Item(2).HoleType(), 3);
    EXPECT_EQ(w.grdArray[1]->TextMatrix(2, SecEntry::hcHoleType), "14mm holes");
    EXPECT_TRUE(w.core().Buffer_Dirty());
}

TEST_F(frmSecEntryHoleGrid, TickingCleatHolesFillsTheGridWithTheGeneratedRows) {
    frmSecEntry& w = open(); // a double span with both overhangs, no holes
    QTest::mouseClick(w.chkArray[0], Qt::LeftButton);
    settle();
    failOnMessages();
    MSGrid& grid = *w.grdArray[1];
    ASSERT_EQ(w.core().Buffer_TVHoles().Count(), 6);
    ASSERT_EQ(grid.Rows(), 7);
    QStringList shown;
    for (int r = 1; r <= 6; ++r)
        shown << grid.TextMatrix(r, SecEntry::hcDatum) + grid.TextMatrix(r, SecEntry::hcLeftOrRight) +
                     grid.TextMatrix(r, SecEntry::hcDimension);
    EXPECT_EQ(shown, (QStringList{"1-50", "1+50", "2-50", "2+50", "3-50", "3+50"}));
    EXPECT_EQ(grid.TextMatrix(1, SecEntry::hcHoleGroup), "Cleat Holes");

    // Unticked: the rows go again.
    QTest::mouseClick(w.chkArray[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(w.core().Buffer_TVHoles().Count(), 0);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, SecEntry::hcHoleGroup), "");
}

// ---- the Selected grid

TEST_F(frmSecEntryHoleGrid, InAPhasedProjectAClickOnASelectedRowsQtyOpensItsPhaseQuantities) {
    OpenProject::setIsPhased(true);
    frmSecEntry& w = open();
    toSelectedTab(w);
    ASSERT_TRUE(w.picArray[1]->isVisible());
    MSGrid& grid = *w.grdArray[0];
    // Other cells open nothing.
    entrywindow::DialogCloser closer;
    entrywindow::clickCell(grid, 1, SecEntry::gfMark);
    entrywindow::clickCell(grid, 1, SecEntry::gfDatum_1t2);
    closer.stop();
    EXPECT_TRUE(closer.opened.isEmpty()) << closer.opened.join(", ").toStdString();

    // The dialog opens after the click has been dealt with; the quantity typed is accepted.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<frmQtyEntry*>(QApplication::activeModalWidget());
        if (!d) return;
        answer.stop();
        closer.opened << d->windowTitle();
        d->txtArray[0]->setFocus();
        d->txtArray[0]->selectAll();
        QTest::keyClicks(d->txtArray[0], "7");
        QTest::keyClick(d->txtArray[0], Qt::Key_Return);
        QTest::mouseClick(d->cmdArray[0], Qt::LeftButton);
        if (QApplication::activeModalWidget() == d) d->close();
    });
    answer.start(10);
    entrywindow::clickCell(grid, 1, SecEntry::gfQty);
    answer.stop();
    EXPECT_EQ(closer.opened, QStringList{"Analyse Quantity by Phase"});
    EXPECT_EQ(bars().Item(1).Qty(), 7);
    EXPECT_EQ(grid.TextMatrix(1, SecEntry::gfQty), "7");
    failOnMessages();
}

// The split opens on the user's move from the mark over the locked quantity
// to the revision letters; a save, committing the row where it stands,
// announces that cell again and opens nothing.
TEST_F(frmSecEntryHoleGrid, InAPhasedProjectASaveOpensNoPhaseQuantities) {
    OpenProject::setIsPhased(true);
    frmSecEntry& w = open();
    toSelectedTab(w);
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    entrywindow::DialogCloser closer;
    go(rq, 1, SecEntry::gfMark);
    go(rq, 1, SecEntry::gfRevCode);
    ASSERT_EQ(closer.opened, QStringList{"Analyse Quantity by Phase"});
    closer.opened.clear();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("TV.HQN");
    m_prompts.answer(file);
    m_main->mnuFile_Click(3); // Save
    settle();
    closer.stop();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(closer.opened.isEmpty()) << closer.opened.join(", ").toStdString();
}

TEST_F(frmSecEntryHoleGrid, ASelectedRowIsEditedInPlaceAndWrittenWithItsRevisionWhenLeft) {
    bars().Item(1).setRevCode(QStringLiteral("A"));
    bars().Item(1).setRevised(QDateTime(QDate(2025, 6, 1), QTime(8, 0)));
    addSingleSpanBar(QStringLiteral("Z145/16"));
    frmSecEntry& w = open();
    toSelectedTab(w);
    ASSERT_TRUE(w.picArray[1]->isVisible());
    MSGrid& grid = *w.grdArray[0];
    EXPECT_EQ(grid.Cols(), 19);
    EXPECT_EQ(grid.TextMatrix(0, SecEntry::gfDatum_1t2), "Datum 1-2");
    EXPECT_EQ(grid.TextMatrix(1, SecEntry::gfMark), "T1");
    EXPECT_EQ(grid.TextMatrix(1, SecEntry::gfSpanType), "Double span");
    EXPECT_EQ(grid.TextMatrix(2, SecEntry::gfDatum_2t3), "");
    EXPECT_EQ(grid.TextMatrix(1, SecEntry::gfRevised), "01/06/2025 08:00:00");

    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    go(rq, 1, SecEntry::gfQty);
    EXPECT_EQ(w.core().Buffer_Mark(), "T1") << "the row's bar is buffered";
    EXPECT_FALSE(cellEnabled(rq, SecEntry::gfDatum_3t4)) << "a double span";
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtGrid_SelSections", "7"));
    go(rq, 2, SecEntry::gfQty);
    failOnMessages();
    EXPECT_EQ(bars().Item(1).Qty(), 7);
    EXPECT_EQ(bars().Item(1).RevCode(), "B") << "revised before: the letters step";
    EXPECT_EQ(grid.TextMatrix(1, SecEntry::gfRevCode), "B");
    EXPECT_EQ(grid.TextMatrix(1, SecEntry::gfRevised), "14/03/2026 09:26:53");
    EXPECT_TRUE(OpenProject::Dirty());
    EXPECT_EQ(w.core().Buffer_Mark(), "T2");
    EXPECT_TRUE(cellEnabled(rq, SecEntry::gfDatum_1t2));
    EXPECT_FALSE(cellEnabled(rq, SecEntry::gfDatum_2t3)) << "a single span";
}

// A bar copied on the Selected tab is the bar in hand, and the grid stands on
// its row: what is typed there is the copy's, and the source's row, gone back
// to, is the source's again.
TEST_F(frmSecEntryTest, ABarCopiedOnTheSelectedTabIsTheRowInHand) {
    addSingleSpanBar(QStringLiteral("Z145/16"));
    TorvaneOptions::setChosenTab(Detailing(), 2);
    frmSecEntry& w = open();
    ASSERT_TRUE(w.picArray[1]->isVisible());
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    const MSGrid& grid = *w.grdArray[0];
    go(rq, 2, SecEntry::gfDatum_1t2);
    ASSERT_EQ(w.core().Buffer_Mark(), "T2");

    entrywindow::copyMarkThroughDialog(w.cmdArray[4], QStringLiteral("T2"), QStringLiteral("c9"));
    QApplication::setActiveWindow(m_main);
    failOnMessages();
    ASSERT_EQ(bars().Count(), 3);
    EXPECT_EQ(bars().Item(3).mark(), "C9");
    EXPECT_EQ(bars().Item(3).Datum_1t2(), 3000);
    EXPECT_EQ(grid.TextMatrix(3, SecEntry::gfMark), "C9");
    EXPECT_EQ(w.core().Buffer_Mark(), "C9");
    EXPECT_EQ(rq.CurrentRow(), 3);

    // The row in hand edited where it stands, then left.
    const auto typeSpan = [&](int row, qint32 value) {
        go(rq, row, SecEntry::gfDatum_1t2);
        ASSERT_EQ(grid.TextMatrix(rq.CurrentRow(), SecEntry::gfMark), w.core().Buffer_Mark());
        ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtGrid_SelSections", QString::number(value)));
        go(rq, 1, SecEntry::gfMark);
        settle();
        failOnMessages();
    };
    ASSERT_NO_FATAL_FAILURE(typeSpan(rq.CurrentRow(), 3500));
    EXPECT_EQ(bars().Item(3).Datum_1t2(), 3500);
    EXPECT_EQ(bars().Item(2).Datum_1t2(), 3000);
    EXPECT_EQ(bars().Item(2).mark(), "T2");
    ASSERT_NO_FATAL_FAILURE(typeSpan(2, 3100));
    EXPECT_EQ(bars().Item(2).Datum_1t2(), 3100);
    EXPECT_EQ(bars().Item(3).Datum_1t2(), 3500);
    EXPECT_EQ(bars().Item(3).mark(), "C9");
}

// Passing through the mark cell of a mark longer than may be typed (read from
// a file) leaves the mark as it is, not cut to the cell editor's length.
TEST_F(frmSecEntryHoleGrid, PassingThroughALongerStoredMarksCellKeepsIt) {
    bars().Item(1).setMark(QStringLiteral("T1234567"));
    addSingleSpanBar(QStringLiteral("Z145/16"));
    frmSecEntry& w = open();
    toSelectedTab(w);
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    go(rq, 1, SecEntry::gfMark);
    go(rq, 1, SecEntry::gfQty);
    go(rq, 2, SecEntry::gfQty);
    failOnMessages();
    EXPECT_EQ(bars().Item(1).mark(), "T1234567");
    EXPECT_EQ(w.grdArray[0]->TextMatrix(1, SecEntry::gfMark), "T1234567");
}

// A mark in small letters (read from a transfer file or a project file) is
// another mark than its capitals, and sorts elsewhere: passing through its cell
// leaves it, its revision and the project as they were.
TEST_F(frmSecEntryHoleGrid, PassingThroughASmallLetterMarksCellKeepsIt) {
    bars().Item(1).setMark(QStringLiteral("t1"));
    bars().Item(1).setRevCode(QStringLiteral("A"));
    addSingleSpanBar(QStringLiteral("Z145/16"));
    OpenProject::setDirty(false);
    frmSecEntry& w = open();
    toSelectedTab(w);
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    go(rq, 1, SecEntry::gfMark);
    EXPECT_EQ(w.findChild<RQTextBox*>(QStringLiteral("txtGrid_SelSections"))->text(), "t1");
    go(rq, 1, SecEntry::gfQty);
    go(rq, 2, SecEntry::gfQty);
    failOnMessages();
    EXPECT_EQ(bars().Item(1).mark(), "t1");
    EXPECT_EQ(bars().Item(1).RevCode(), "A");
    EXPECT_EQ(w.grdArray[0]->TextMatrix(1, SecEntry::gfMark), "t1");
    EXPECT_FALSE(OpenProject::Dirty());

    // Typed into, the cell takes capitals as ever.
    go(rq, 1, SecEntry::gfMark);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtGrid_SelSections", "t3"));
    go(rq, 2, SecEntry::gfMark);
    failOnMessages();
    EXPECT_EQ(bars().Item(1).mark(), "T3");
}

} // namespace

TEST_F(frmSecEntryTest, CaptionsReadWholeAtSmallAndLargeSizes) {
    EXPECT_EQ(layoutProblems(open()), QStringList());
}

TEST_F(frmSecEntryTest, OpenedInAMainWindowTooSmallForItTheWindowDrawsTheBarInHand) {
    expectTheBarInHandDrawnWhenOpenedTooSmall();
}

// A mark from a file may be longer than the field takes typed: the window
// shows it whole, as it is in the list and the project.
TEST_F(frmSecEntryTest, AStoredMarkLongerThanTypedIsShownWhole) {
    bars().Item(1).setMark(QStringLiteral("T1234567"));
    addSingleSpanBar(QStringLiteral("Z145/16"));
    frmSecEntry& w = open();
    EXPECT_EQ(w.cboArray[1]->Text(), "T1234567");
    EXPECT_EQ(w.cboArray[1]->lineEdit()->text(), "T1234567");
    w.txtArray[6]->setFocus();
    QTest::keyClick(w.txtArray[6], Qt::Key_End);
    QTest::keyClick(w.txtArray[6], Qt::Key_Backspace);
    QTest::keyClicks(w.txtArray[6], "5");
    QTest::keyClick(w.txtArray[6], Qt::Key_F8);
    settle();
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    EXPECT_EQ(bars().Item(1).mark(), "T1234567");
    EXPECT_EQ(bars().Item(1).Qty(), 5);

    // Chosen from the list, after another mark.
    w.cboArray[1]->setFocus();
    w.cboArray[1]->lineEdit()->selectAll();
    QTest::keyClicks(w.cboArray[1], "T2");
    QTest::keyClick(w.cboArray[1], Qt::Key_Tab);
    settle();
    ASSERT_EQ(w.core().Buffer_Mark(), "T2");
    w.cboArray[1]->setFocus();
    QTest::keyClick(w.cboArray[1], Qt::Key_Up);
    settle();
    EXPECT_EQ(w.cboArray[1]->lineEdit()->text(), "T1234567");
    EXPECT_EQ(w.core().Buffer_Mark(), "T1234567");
}

// The same mark on the Details tab: shown and kept as stored, set or chosen
// from the list, so accepting another change does not rename it.
TEST_F(frmSecEntryTest, ASmallLetterMarkIsShownAndKeptAsStored) {
    bars().Item(1).setMark(QStringLiteral("t1"));
    addSingleSpanBar(QStringLiteral("Z145/16"));
    frmSecEntry& w = open();
    EXPECT_EQ(w.cboArray[1]->lineEdit()->text(), "t1");
    EXPECT_EQ(w.core().Buffer_Mark(), "t1");
    EXPECT_FALSE(w.core().Buffer_Dirty());
    w.txtArray[6]->setFocus();
    QTest::keyClick(w.txtArray[6], Qt::Key_End);
    QTest::keyClick(w.txtArray[6], Qt::Key_Backspace);
    QTest::keyClicks(w.txtArray[6], "5");
    QTest::keyClick(w.txtArray[6], Qt::Key_F8);
    settle();
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    EXPECT_EQ(bars().Item(1).mark(), "t1");
    EXPECT_EQ(bars().Item(1).Qty(), 5);
    EXPECT_EQ(w.cboArray[1]->itemText(0), "t1");

    // Chosen from the list after another mark.
    w.cboArray[1]->setFocus();
    w.cboArray[1]->lineEdit()->selectAll();
    QTest::keyClicks(w.cboArray[1], "T2");
    QTest::keyClick(w.cboArray[1], Qt::Key_Tab);
    settle();
    ASSERT_EQ(w.core().Buffer_Mark(), "T2");
    w.cboArray[1]->setFocus();
    QTest::keyClick(w.cboArray[1], Qt::Key_Up);
    settle();
    EXPECT_EQ(w.cboArray[1]->lineEdit()->text(), "t1");
    EXPECT_EQ(w.core().Buffer_Mark(), "t1");
    EXPECT_FALSE(w.core().Buffer_Dirty());
}
