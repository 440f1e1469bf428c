// The Selvac entry window opened from the main window on a project with one
// bar: typing and accepting a mark, the mark field's input rules, and the
// question on closing with unaccepted changes.
#include "detailing/selvac/frmSVEntry.h"

#include "../entry/EntryWindowFixture.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/dialogs/frmQtyEntry.h"
#include "detailing/entry/DatumTabStrip.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/frmCEEntry.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacValidator.h"
#include "detailing/selvac/SVEntryGrids.h"
#include "framework/Clock.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQ2OptionButton.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/drawing/ProgramPictures.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/QtPrompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "SVEntryWorld.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <utility>

namespace {

// The bluish pixels of a bar picture: the drawing inks formed ends and their
// notes in blue and everything else in greys.
int formedInk(const QImage& picture) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            n += qBlue(c) > 120 && qBlue(c) > qRed(c) + 80;
        }
    return n;
}

using entrywindow::go;
using entrywindow::onDialog;
using entrywindow::settle;

class frmSVEntryTest : public entrywindow::EntryWindowFixture<frmSVEntry, 1> {
protected:
    void SetUp() override {
        startProgram();
        SelvacOptions::setChosenTab(Detailing(), 1);
        sventry::useCatalogues();
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        createMain();
        newProjectWithPhase();
        SelvacProject::selvacs().Add(sventry::s100Bar(QStringLiteral("B1")));
        showMain();
    }

    clsSelvacs& bars() { return SelvacProject::selvacs(); }

    // The first bar with two holes, then the window opened on it.
    frmSVEntry& openWithHoles() {
        bars().Item(1).Holes().Add(
            {.ID = QString("H1"), .Datum = 2, .Dimension = 700, .DimA = 50, .HQFCode = QString("14")});
        bars().Item(1).Holes().Add(
            {.ID = QString("H2"), .Datum = 2, .Dimension = 900, .DimA = 50, .HQFCode = QString("14")});
        return open();
    }

    // Bars B1..B3, B2 and B3 of assembly A1 (3 off), the window open on its
    // Selected tab, "5" typed into B3's assembly quantity.
    frmSVEntry& openWithAssemblyQtyTyped(const char* typed = "5") {
        bars().Add(sventry::s100Bar(QStringLiteral("B2"), QStringLiteral("A1")));
        bars().Add(sventry::s100Bar(QStringLiteral("B3"), QStringLiteral("A1")));
        bool updated = false;
        bars().UpdateAssemblyQty(QStringLiteral("A1"), 3, updated);
        SelvacOptions::setChosenTab(Detailing(), 2);
        frmSVEntry& w = open();
        go(w.grids().RQGrid_SelSections(), 3, SVEntry::gfAssemblyQty);
        EXPECT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtSel", typed));
        return w;
    }

    // On through the landed cell and away to B1's mark: the assembly and both
    // of its rows hold quantity.
    void expectAssemblyQtyKeptOnLeaving(frmSVEntry& w, int quantity) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        settle();
        go(w.grids().RQGrid_SelSections(), 1, SVEntry::gfMark);
        failOnMessages();
        EXPECT_EQ(SelvacProject::assemblies().Item(QStringLiteral("A1")).Quantity(), quantity);
        for (int r = 2; r <= 3; ++r)
            EXPECT_EQ(w.grdArray[0]->TextMatrix(r, SVEntry::gfAssemblyQty), QString::number(quantity)) << r;
    }

    // "25" typed into B3's assembly quantity, then Up and `key` typed ahead
    // of the refill: the landed cell shows 25 with the cursor at `cursor`,
    // and a 7 typed then gives `then`.
    void expectCursorMoveTypedAheadKept(int key, int cursor, const char* then) {
        frmSVEntry& w = openWithAssemblyQtyTyped("25");
        if (HasFatalFailure()) return;
        clsRQGrid& rq = w.grids().RQGrid_SelSections();
        QWidget* editor = QApplication::focusWidget();
        for (const int k : {int(Qt::Key_Up), key}) {
            QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier));
            QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyRelease, k, Qt::NoModifier));
        }
        settle();
        failOnMessages();
        ASSERT_EQ(rq.CurrentRow(), 2);
        ASSERT_EQ(rq.CurrentCol(), SVEntry::gfAssemblyQty);
        auto* landed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_EQ(landed, editor);
        EXPECT_EQ(landed->text(), "25");
        EXPECT_EQ(landed->cursorPosition(), cursor);
        QTest::keyClick(landed, Qt::Key_7);
        EXPECT_EQ(landed->text(), then);
        expectAssemblyQtyKeptOnLeaving(w, QString::fromLatin1(then).toInt());
    }
};

TEST_F(frmSVEntryTest, ComesBackAtThePlaceAndSizeItWasLeft) {
    expectPlaceAndSizeRemembered("frmSVEntry");
}

TEST_F(frmSVEntryTest, OpensInTheMainWindowOnACloneOfTheFirstMarkAndCountsAsItsChild) {
    frmSVEntry& w = open();
    expectOnlyChildOn(w, "Selvac Entry", "B1");
    EXPECT_EQ(w.txtArray[2]->Text(), "4000");
    EXPECT_NE(&w.core().Buffer_SVSection(), &bars().Item(1));
    // The View item again brings the same window forward.
    expectViewItemBringsForward(w, 1);
    // The bar was drawn: something other than white inside the picture.
    const QImage& picture = w.SectionPicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(entrywindow::drawn(picture));
}

TEST_F(frmSVEntryTest, ADatumTabShowsItsSegmentAndTheTabsTakeTheirPictures) {
    bars().Item(1).setOverhang(1);
    bars().Item(1).setDatum_LOH(500);
    frmSVEntry& w = open(); // a single span with a left overhang: tabs 0, 1 and 2
    const QImage whole = expectDatumTabShowsItsSegment(w, 2);
    // Tab 0 left of the shown tab 2; each is as large as its border picture,
    // they touch, and the last ends at the picture's right edge.
    const struct {
        int tab;
        const char* border;
        const char* caption;
    } tabs[] = {{0, "L_GG", "Datum_L"}, {1, "M_GGW", "Datum_O"}, {2, "R_GW", "Datum_1B"}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        const QImage border = ProgramPictures::Picture(t.border);
        ASSERT_FALSE(border.isNull());
        EXPECT_EQ(w.datumTabs->picDatumTab[t.tab]->pixmap().toImage(),
                  border.convertToFormat(w.datumTabs->picDatumTab[t.tab]->pixmap().toImage().format()));
        EXPECT_EQ(w.datumTabs->picDatumTab[t.tab]->size(), border.size());
        EXPECT_EQ(w.datumTabs->imgDatumTab[t.tab]->pixmap().size(),
                  ProgramPictures::Picture(t.caption).size());
    }
    EXPECT_EQ(w.datumTabs->picDatumTab[0]->geometry().right() + 1, w.datumTabs->picDatumTab[1]->x());
    EXPECT_EQ(w.datumTabs->picDatumTab[1]->geometry().right() + 1, w.datumTabs->picDatumTab[2]->x());
    EXPECT_EQ(w.datumTabs->picDatumTab[2]->geometry().right() + 1,
              w.picArray[0]->x() + w.picArray[4]->x() + w.picArray[4]->width());

    expectBarTabShowsTheWholeBar(w, whole);
}

TEST_F(frmSVEntryTest, TheHoleGridsColumnsFillItsFrameAndShowFourDigits) {
    frmSVEntry& w = openWithHoles();
    MSGrid& grid = *w.grdArray[1];
    auto total = [&grid] {
        int sum = 0;
        for (int c = 0; c < grid.Cols(); ++c)
            sum += grid.ColWidth(c);
        return sum;
    };
    EXPECT_EQ(total(), grid.viewport()->width());
    const QFontMetrics fm(grid.font());
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    EXPECT_GE(grid.ColWidth(SVEntry::hcDist), fm.horizontalAdvance("9999") + margins + 7);
    // A wider window: the columns still fill the grid.
    QWidget* frame = w.parentWidget();
    frame->resize(frame->width() + 120, frame->height());
    settle();
    EXPECT_EQ(total(), grid.viewport()->width());
}

TEST_F(frmSVEntryTest, TheBoxTheCoreNamesTakesTheFocus) {
    frmSVEntry& w = open();
    // A triple span with both overhangs: every length box is in use.
    w.core().setBuffer_SpanType(2);
    w.core().cboArray_Click(2);
    w.core().setBuffer_Overhang(3);
    w.core().cboArray_Click(3);
    settle();
    const std::pair<SVEntry::Control, QWidget*> cases[] = {
        {SVEntry::txtArray_0, w.txtArray[0]}, {SVEntry::txtArray_2, w.txtArray[2]},
        {SVEntry::txtArray_3, w.txtArray[3]}, {SVEntry::txtArray_4, w.txtArray[4]},
        {SVEntry::txtArray_5, w.txtArray[5]}, {SVEntry::txtArray_7, w.txtArray[7]},
        {SVEntry::txtArray_6, w.txtArray[6]}, {SVEntry::cboAssembly, w.cboAssembly},
        {SVEntry::cboArray_1, w.cboArray[1]}, {SVEntry::ctlNone, w.cboArray[1]}, // the focus stays
    };
    for (const auto& [control, box] : cases) {
        SCOPED_TRACE(int(control));
        Q_EMIT w.core().focusRequested(control);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

TEST_F(frmSVEntryTest, ANewMarkTypedAndAcceptedWithF8IsInTheProject) {
    frmSVEntry& w = open();
    ASSERT_NO_FATAL_FAILURE(typeAndAcceptNewMark(w, "b7", w.txtArray[2], "5000"));
    ASSERT_EQ(bars().Count(), 2);
    const qint32 i = bars().IndexByBothMarks(QString(), QStringLiteral("B7"));
    ASSERT_GT(i, 0);
    EXPECT_EQ(bars().Item(i).Qty(), 3);
    EXPECT_EQ(bars().Item(i).Datum_1t2(), 5000);
}

// A project without marks: New, Accept, Delete and Delete Hole are all off,
// and their function keys do nothing, from another command button (where a
// click on Copy leaves the focus) as from the window itself.
TEST_F(frmSVEntryTest, TheFunctionKeyOfADisabledButtonRunsNothing) {
    bars().Remove(1);
    frmSVEntry& w = open();
    const struct {
        Qt::Key key;
        int button;
    } keys[] = {{Qt::Key_F7, 0}, {Qt::Key_F8, 1}, {Qt::Key_F9, 2}, {Qt::Key_F12, 7}};
    for (const auto& k : keys)
        ASSERT_FALSE(w.cmdArray[k.button]->isEnabled()) << k.button;
    for (QWidget* from : {static_cast<QWidget*>(w.cmdArray[4]), static_cast<QWidget*>(&w)}) {
        for (const auto& k : keys) {
            from->setFocus();
            settle();
            QTest::keyClick(from, k.key);
            settle();
            failOnMessages();
            clearPrompts();
            EXPECT_FALSE(w.cmdArray[k.button]->isEnabled()) << k.button;
        }
    }
    EXPECT_EQ(bars().Count(), 0);
    EXPECT_FALSE(m_main->SaveFile()->Dirty());
    EXPECT_FALSE(w.core().Buffer_Dirty());
}

// A cell being typed in, and a dialog of the File menu that refills the grid
// behind it (Project Properties switching phases on) so that the cell's editor
// is gone when the main window comes back: the window's own keys work at once,
// not swallowed by its frame.
TEST_F(frmSVEntryTest, BackFromADialogThatRefilledTheGridTheWindowsKeysWork) {
    SelvacOptions::setChosenTab(Detailing(), 2);
    frmSVEntry& w = open();
    ASSERT_EQ(w.core().ChosenTab(), SVEntry::tabSelected);
    go(w.grids().RQGrid_SelSections(), 1, SVEntry::gfQty);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtSel", "5"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    onDialog<QDialog>([editor = QPointer<QWidget>(editor)](QDialog& d) {
        // The desktop activates the dialog; the grid behind it is refilled.
        QApplication::setActiveWindow(&d);
        settle();
        if (editor) editor->hide();
        d.reject();
    });
    m_main->mnuFile_Click(14); // Project Properties
    // The main window active again, as the desktop makes it when the dialog goes.
    QApplication::setActiveWindow(m_main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main));
    settle();
    QWidget* inHand = QApplication::focusWidget();
    ASSERT_NE(inHand, nullptr);
    EXPECT_TRUE(w.isAncestorOf(inHand)) << inHand->metaObject()->className();
    QTest::keyClick(inHand, Qt::Key_F7); // New
    settle();
    EXPECT_EQ(bars().Count(), 2);
}

// In a phased project the split opens on the user's own move between the
// assembly and mark cells. What the program does with the cell in hand
// afterwards opens nothing: a save (the row committed where it stands) and
// New (the cursor put on the new row's first cell) came back to the cell as
// if moved there, the last move's column taken for the one it came from.
TEST_F(frmSVEntryTest, ThePhaseSplitOpensOnTheUsersMoveAloneNotOnWhatTheProgramDoesAfter) {
    OpenProject::setIsPhased(true);
    SelvacOptions::setChosenTab(Detailing(), 2);
    frmSVEntry& w = open();
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    entrywindow::DialogCloser closer;
    go(rq, 1, SVEntry::gfAssembly);
    go(rq, 1, SVEntry::gfMark);
    go(rq, 1, SVEntry::gfAssembly);
    const QStringList split{"Analyse Quantity by Phase"};
    ASSERT_EQ(closer.opened, split + split) << "both ways across the quantity";
    closer.opened.clear();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("SPLIT.HQN");
    m_prompts.answer(file);
    m_main->mnuFile_Click(3); // Save
    settle();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(closer.opened.isEmpty()) << "save: " << closer.opened.join(", ").toStdString();
    closer.opened.clear();

    // New from the mark cell.
    go(rq, 1, SVEntry::gfMark);
    ASSERT_EQ(closer.opened, split);
    closer.opened.clear();
    QApplication::setActiveWindow(m_main);
    settle();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_F7);
    settle();
    closer.stop();
    EXPECT_EQ(bars().Count(), 2);
    EXPECT_EQ(rq.CurrentRow(), 2);
    EXPECT_TRUE(closer.opened.isEmpty()) << "new: " << closer.opened.join(", ").toStdString();
}

// B1's revision C retyped F, its quantity 5, and the mark accepted; B2, at
// revision F itself, chosen.
// Back in the revision field, Ctrl+Z leaves B2 as it is: it put B1's old C
// into B2 and made it a changed mark.
TEST_F(frmSVEntryTest, UndoNeverBringsBackWhatTheFieldHeldForAnotherMark) {
    bars().Item(1).setRevCode(QStringLiteral("C"));
    bars().Add(sventry::s100Bar(QStringLiteral("B2")));
    bars().Item(2).setRevCode(QStringLiteral("F"));
    frmSVEntry& w = open();
    ASSERT_EQ(w.txtArray[7]->Text(), "C");
    entrywindow::retype(w.txtArray[7], "F");
    entrywindow::retype(w.txtArray[6], "5");
    QTest::keyClick(w.txtArray[6], Qt::Key_F8);
    settle();
    ASSERT_EQ(bars().Item(1).RevCode(), "F");
    w.cboArray[1]->setFocus();
    w.cboArray[1]->setListIndex(w.cboArray[1]->FindItem(QStringLiteral("B2")));
    settle();
    ASSERT_EQ(w.core().Buffer_Mark().trimmed(), "B2");
    ASSERT_EQ(w.txtArray[7]->Text(), "F");
    w.txtArray[7]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.txtArray[7], Qt::Key_Z, Qt::ControlModifier);
    settle();
    failOnMessages();
    EXPECT_EQ(w.txtArray[7]->Text(), "F");
    EXPECT_EQ(w.core().Buffer_RevCode(), "F");
    EXPECT_FALSE(w.core().Buffer_Dirty());
}

TEST_F(frmSVEntryTest, TheMarkFieldTakesSixCapitalsAndRefusesItsCharacters) {
    frmSVEntry& w = open();
    w.cboArray[1]->setFocus();
    w.cboArray[1]->setText(QString());
    QTest::keyClicks(w.cboArray[1], "a.b,c?d!e#fg");
    EXPECT_EQ(w.cboArray[1]->Text(), "ABCDEF");
    EXPECT_EQ(w.core().Buffer_Mark(), "ABCDEF");
}

TEST_F(frmSVEntryTest, ClosingWithUnacceptedChangesAsksAndCancelKeepsTheWindow) {
    frmSVEntry& w = open();
    // The main window's closing asks the same and stays open on Cancel.
    ASSERT_NO_FATAL_FAILURE(retypeQtyAndExpectCancelKeeps(w, "Exit Selvac Entry"));
    EXPECT_EQ(bars().Item(1).Qty(), 2);

    // No: the edits go and the window closes, no longer a child.
    expectClosedAnswering(w, vb::vbNo);
    EXPECT_EQ(bars().Item(1).Qty(), 2);
}

// A length typed and the window closed with the focus still in it, the closing
// question answered Yes: the mark accepted is the mark the length makes, its
// mid-span restraint hole moved with the span, whichever way the window closes.
// Cancel keeps the window with the focus back in the length.
TEST_F(frmSVEntryTest, ClosingWithALengthStillBeingTypedAcceptsWhatTheLengthMakes) {
    const auto restraintAt = [](const clsSVSection& bar) {
        for (const clsSVHole& h : bar.Holes())
            if (h.ID() == "RS_1") return h.Dimension();
        return -1;
    };
    const struct {
        const char* way;
        std::function<bool(frmSVEntry&, mdiMain&)> close;
    } ways[] = {
        {"close box", [](frmSVEntry& w, mdiMain&) { return w.parentWidget()->close(); }},
        {"Ctrl+F4",
         [](frmSVEntry& w, mdiMain&) {
             QTest::keyClick(w.txtArray[2], Qt::Key_F4, Qt::ControlModifier);
             settle();
             return frmSVEntry::instance() == nullptr;
         }},
        {"the main window's closing, its own question cancelled",
         [this](frmSVEntry& w, mdiMain& main) {
             QPointer<frmSVEntry> window(&w);
             answerNext(vb::vbYes);
             answerNext(vb::vbCancel); // the project's save question
             EXPECT_FALSE(main.close());
             settle();
             return window.isNull();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        frmSVEntry& w = open();
        w.core().setBuffer_Restraints(1);
        w.core().cboArray_Click(7);
        settle();
        entrywindow::retype(w.txtArray[2], "3000");
        QTest::keyClick(w.txtArray[2], Qt::Key_Tab);
        settle();
        ASSERT_EQ(restraintAt(w.core().Buffer_SVSection()), 1500);

        // Cancel: the window stays, the length still in hand and in its field.
        entrywindow::retype(w.txtArray[2], "5000");
        EXPECT_FALSE(closeAnswering(w, vb::vbCancel));
        EXPECT_EQ(frmSVEntry::instance(), &w);
        EXPECT_EQ(QApplication::focusWidget(), w.txtArray[2]);
        EXPECT_EQ(w.txtArray[2]->Text(), "5000");
        clearPrompts();

        answerNext(vb::vbYes);
        EXPECT_TRUE(way.close(w, *m_main));
        settle();
        EXPECT_EQ(frmSVEntry::instance(), nullptr);
        ASSERT_EQ(bars().Count(), 1);
        EXPECT_EQ(bars().Item(1).Datum_1t2(), 5000);
        EXPECT_EQ(restraintAt(bars().Item(1)), 2500);
        clearPrompts();
        m_main->SaveFile()->setDirty(false);
    }
}

// F3 from a length still being typed asks to accept the mark before the Selected
// tab shows; Yes accepts the mark the length makes, Cancel stays in the length.
TEST_F(frmSVEntryTest, F3WithALengthStillBeingTypedAcceptsWhatTheLengthMakes) {
    frmSVEntry& w = open();
    w.core().setBuffer_Restraints(1);
    w.core().cboArray_Click(7);
    settle();
    entrywindow::retype(w.txtArray[2], "5000");
    answerNext(vb::vbCancel);
    QTest::keyClick(w.txtArray[2], Qt::Key_F3);
    settle();
    ASSERT_EQ(messageCount(), 1);
    EXPECT_TRUE(w.core().DetailsTabChosen());
    EXPECT_EQ(QApplication::focusWidget(), w.txtArray[2]);
    clearPrompts();

    answerNext(vb::vbYes);
    QTest::keyClick(w.txtArray[2], Qt::Key_F3);
    settle();
    ASSERT_EQ(messageCount(), 1);
    EXPECT_TRUE(w.core().SelectedTabChosen());
    EXPECT_EQ(bars().Item(1).Datum_1t2(), 5000);
    QStringList restraints;
    for (const clsSVHole& h : bars().Item(1).Holes())
        if (h.ID().startsWith("RS_")) restraints << h.ID() + " " + QString::number(h.Dimension());
    EXPECT_EQ(restraints, QStringList{"RS_1 2500"});
    clearPrompts();
}

TEST_F(frmSVEntryTest, TheGridsAreFilledAndTabMovesAcrossTheHoleGridsEditors) {
    frmSVEntry& w = openWithHoles();
    MSGrid& holes = *w.grdArray[1];
    EXPECT_EQ(holes.TextMatrix(1, SVEntry::hcDist), "700");
    EXPECT_EQ(holes.TextMatrix(2, SVEntry::hcDist), "900");

    clsRQGrid& rq = w.grids().RQGrid_HoleGroups();
    go(rq, 1, SVEntry::hcDist);
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), "txtHole");
    QTest::keyClick(first, Qt::Key_Tab);
    settle();
    EXPECT_EQ(rq.CurrentRow(), 1);
    EXPECT_GT(rq.CurrentCol(), SVEntry::hcDist);
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->objectName() == "txtHole" || next->objectName() == "cboHole")
        << next->objectName().toStdString();
    const int col = rq.CurrentCol();
    QTest::keyClick(next, Qt::Key_Tab);
    settle();
    EXPECT_GT(rq.CurrentCol(), col);

    // The Selected tab's grid holds every mark of the project.
    w.tabArray0->setCurrentIndex(1);
    settle();
    EXPECT_EQ(w.grdArray[0]->TextMatrix(1, SVEntry::gfMark), "B1");
}

TEST_F(frmSVEntryTest, WhatIsTypedIntoAHoleCellReplacesItsValue) {
    // The user clicks a hole's Dist, types the new distance, tabs on to Dim A
    // and types again: each cell takes what was typed, not the old value with
    // the new digits after it.
    frmSVEntry& w = openWithHoles();
    clsRQGrid& rq = w.grids().RQGrid_HoleGroups();
    go(rq, 1, SVEntry::hcDist);
    QTest::keyClicks(QApplication::focusWidget(), "650");
    while (rq.CurrentCol() != SVEntry::hcDimA) {
        const int col = rq.CurrentCol();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        ASSERT_GT(rq.CurrentCol(), col);
    }
    QTest::keyClicks(QApplication::focusWidget(), "40");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    const clsSVHole& hole = w.core().Buffer_SVHoles().Item(1);
    EXPECT_EQ(hole.Dimension(), 650);
    EXPECT_EQ(hole.DimA(), 40);
    EXPECT_EQ(w.grdArray[1]->TextMatrix(1, SVEntry::hcDist), "650");
    EXPECT_EQ(w.grdArray[1]->TextMatrix(1, SVEntry::hcDimA), "40");
}

TEST_F(frmSVEntryTest, AHoleTypedWhereACornerNotchCutTheWebAwayIsRefused) {
    clsSVSection& bar = bars().Item(1);
    bar.setNotchLeft_Type(1);
    bar.setNotch_Depth_1(30);
    bar.setNotch_Length_1(100);
    frmSVEntry& w = openWithHoles();
    clsRQGrid& rq = w.grids().RQGrid_HoleGroups();
    // 50 mm from the end and 40 down: inside the 30 x 100 notch's reach.
    go(rq, 1, SVEntry::hcDist);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtHole", "50"));
    go(rq, 1, SVEntry::hcDimA);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtHole", "40"));
    m_prompts.answer(vb::vbOK);
    go(rq, 2, SVEntry::hcDimA);
    EXPECT_EQ(rq.CurrentRow(), 1);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_TRUE(m_prompts.messages()[0].text.contains(
        "Hole position(s) too close to the edge of the web (i.e. centres must be 52 - 78 mm)"))
        << m_prompts.messages()[0].text.toStdString();

    // Below the notch's depth the hole stands on the web and is taken.
    go(rq, 1, SVEntry::hcDimA);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtHole", "55"));
    go(rq, 2, SVEntry::hcDimA);
    EXPECT_EQ(rq.CurrentRow(), 2);
    EXPECT_EQ(m_prompts.messages().size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    settle();
    EXPECT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(bars().Item(1).Holes().Item(1).Dimension(), 50);
    EXPECT_EQ(bars().Item(1).Holes().Item(1).DimA(), 55);
}

TEST_F(frmSVEntryTest, TheRevisionColumnRefusesASmallLetter) {
    frmSVEntry& w = open();
    w.tabArray0->setCurrentIndex(1);
    settle();
    ASSERT_EQ(w.core().ChosenTab(), SVEntry::tabSelected);
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    go(rq, 1, SVEntry::gfRevCode);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), "txtSel");
    auto* text = static_cast<RQTextBox*>(editor);
    text->clear();
    QTest::keyClicks(text, "a");
    EXPECT_EQ(text->Text(), "");
    QTest::keyClicks(text, "C");
    EXPECT_EQ(text->Text(), "C");
}

TEST_F(frmSVEntryTest, LeavingAnInvalidHoleRowKeepsTheRow) {
    frmSVEntry& w = openWithHoles();
    clsRQGrid& rq = w.grids().RQGrid_HoleGroups();
    go(rq, 1, SVEntry::hcDimA);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtHole", "5")); // too close to the web's edge
    m_prompts.answer(vb::vbOK);
    go(rq, 2, SVEntry::hcDimA);
    EXPECT_EQ(rq.CurrentRow(), 1);
    EXPECT_EQ(m_prompts.messages().size(), 1);
    EXPECT_TRUE(w.core().Buffer_Dirty());

    // Accepting is refused too while the row is wrong; the project keeps its hole.
    m_prompts.answer(vb::vbOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    settle();
    EXPECT_EQ(bars().Item(1).Holes().Item(1).DimA(), 50);
}

TEST_F(frmSVEntryTest, CrimpendsOpensTheDialogAndOkGivesTheBarItsFormedEnd) {
    frmSVEntry& w = open();
    // Cancel: nothing changes.
    onDialog<frmCEEntry>([](frmCEEntry& d) {
        QTest::mouseClick(d.FormingButton(true, 1), Qt::LeftButton);
        QTest::mouseClick(d.cmdArray[1], Qt::LeftButton);
    });
    w.cmdArray[3]->click();
    settle();
    EXPECT_EQ(w.core().Buffer_CrimpendLeft(), 0);
    EXPECT_FALSE(w.core().Buffer_SVHoles().ItemAlreadyExists("AU_1"));
    EXPECT_FALSE(w.core().Buffer_Dirty());

    // Formed in on the left with notches that leave room for its hole.
    onDialog<frmCEEntry>([](frmCEEntry& d) {
        QTest::mouseClick(d.FormingButton(true, 1), Qt::LeftButton);
        d.chkArray[0]->click();
        d.txtArray[CEEntry::txtDepth1]->setText("25");
        d.txtArray[CEEntry::txtDepth3]->setText("27");
        QTest::mouseClick(d.cmdArray[0], Qt::LeftButton);
    });
    EXPECT_EQ(formedInk(w.SectionPicture()), 0);
    w.cmdArray[3]->click();
    settle();
    EXPECT_EQ(w.core().Buffer_CrimpendLeft(), 1);
    const clsSVHoles& holes = w.core().Buffer_SVHoles();
    ASSERT_TRUE(holes.ItemAlreadyExists("AU_1"));
    EXPECT_TRUE(w.core().Buffer_Dirty());
    EXPECT_FALSE(bars().Item(1).Holes().ItemAlreadyExists("AU_1"));

    // The hole grid shows the new hole and the picture the formed end.
    const MSGrid& grid = *w.grdArray[1];
    const int row = w.grids().RQGrid_HoleGroups().GridRowFromIndex(holes.IndexByKey("AU_1"));
    EXPECT_EQ(grid.Rows(), holes.Count() + 1);
    EXPECT_EQ(grid.TextMatrix(row, SVEntry::hcPosition), "Left crimpend");
    EXPECT_EQ(grid.TextMatrix(row, SVEntry::hcDist), "20");
    EXPECT_EQ(grid.TextMatrix(row, SVEntry::hcDimA), "45");
    EXPECT_GT(formedInk(w.SectionPicture()), 20);

    // The project's mark is untouched until the bar is accepted; F8 then
    // takes the formed end with its generated hole.
    EXPECT_EQ(bars().Item(1).CrimpendLeft(), 0);
    QTest::keyClick(w.cboArray[1], Qt::Key_F8);
    settle();
    for (const auto& r : m_prompts.messages())
        ADD_FAILURE() << "unexpected message: " << r.text.toStdString();
    EXPECT_EQ(bars().Item(1).CrimpendLeft(), 1);
    EXPECT_TRUE(bars().Item(1).Holes().ItemAlreadyExists("AU_1"));
}

// On the Selected tab the ends' cells take the formed-end hole along, as the
// crimpend & notch dialog does on the Details tab: the row is left and
// written, not held there by a hole in an end no longer formed.
TEST_F(frmSVEntryTest, TheSelectedGridsEndCellsRebuildTheFormedEndHole) {
    clsSVSection& bar = bars().Item(1);
    bar.setCrimpendLeft(1);
    bar.setCrimpendLeft_NS(true);
    bar.setCrimpendLeft_Depth(150);
    bar.setNotchLeft_Type(2);
    bar.setNotch_Depth_1(25);
    bar.setNotch_Length_1(100);
    bar.setNotch_Depth_3(27);
    bar.setNotch_Length_3(102);
    bar.Holes().Add({.ID = QString("AU_1"),
                     .Position = 1,
                     .Datum = 0,
                     .LeftOrRight = 1,
                     .Dimension = 20,
                     .HoleType = 2,
                     .DimA = 45,
                     .DimB = 8,
                     .HQFCode = QString("14")});
    frmSVEntry& w = open();
    w.tabArray0->setCurrentIndex(1);
    settle();
    ASSERT_EQ(w.core().ChosenTab(), SVEntry::tabSelected);
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    const MSGrid& holeGrid = *w.grdArray[1];
    const auto leaveRow = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        settle();
    };

    // A deeper top notch: the hole moves down with it.
    go(rq, 1, SVEntry::gfNotch_Depth_1);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtSel", "28"));
    leaveRow();
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    ASSERT_TRUE(bar.Holes().ItemAlreadyExists("AU_1"));
    EXPECT_EQ(bar.Holes().Item("AU_1").DimA(), 48);
    EXPECT_EQ(bar.Holes().Item("AU_1").DimB(), 5);
    EXPECT_EQ(holeGrid.TextMatrix(1, SVEntry::hcDimA), "48");

    // The end no longer formed: its hole goes, and the row is written.
    go(rq, 1, SVEntry::gfCrimpendLeft);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("cboSel", "None"));
    leaveRow();
    for (const auto& r : m_prompts.messages())
        ADD_FAILURE() << "unexpected message: " << r.text.toStdString();
    EXPECT_EQ(bar.CrimpendLeft(), 0);
    EXPECT_EQ(bar.Holes().Count(), 0);
    EXPECT_EQ(holeGrid.TextMatrix(1, SVEntry::hcPosition), "");
    EXPECT_EQ(w.core().Buffer_SVHoles().Count(), 0);
}

TEST_F(frmSVEntryTest, AHoleTypedIntoTheRightFormedEndIsDrawnAtThatEnd) {
    clsSVSection& bar = bars().Item(1);
    bar.setCrimpendRight(1);
    bar.setCrimpendRight_Depth(160);
    bar.Holes().Add(
        {.ID = QString("H1"), .Datum = 2, .Dimension = 700, .DimA = 50, .HQFCode = QString("14")});
    frmSVEntry& w = open();
    clsRQGrid& rq = w.grids().RQGrid_HoleGroups();
    go(rq, 1, SVEntry::hcPosition);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("cboHole", "Right crimpend"));
    go(rq, 1, SVEntry::hcDimA);
    const clsSVHole& hole = w.core().Buffer_SVHoles().Item(1);
    ASSERT_EQ(hole.Position(), 2);
    ASSERT_EQ(hole.Datum(), 7); // typed, it carries no datum
    ASSERT_EQ(hole.Dimension(), 25);
    const QImage typed = w.SectionPicture();

    // The same hole as the crimpend dialog makes it (datum 0) is drawn at
    // 25 mm from the right end; the typed one must stand in the same place.
    w.core().Buffer_SVHoles().Item(1).setDatum(0);
    w.core().sDisplayPreview();
    settle();
    EXPECT_TRUE(typed == w.SectionPicture());
}

TEST_F(frmSVEntryTest, PhaseQtysOpensTheSplitAndAcceptSetsTheQuantity) {
    frmSVEntry& w = open();
    ASSERT_TRUE(w.cmdArray[5]->isEnabled());
    // The split opened, 7 typed into its first phase and the dialog left
    // with OK (0) or Cancel (1).
    const auto splitSeven = [&w](int button) {
        onDialog<frmQtyEntry>([&w, button](frmQtyEntry& d) {
            EXPECT_EQ(d.Parent(), &w);
            d.txtArray[0]->selectAll();
            QTest::keyClicks(d.txtArray[0], "7");
            QTest::mouseClick(d.cmdArray[button], Qt::LeftButton);
        });
        w.cmdArray[5]->click();
        settle();
    };
    // Cancel keeps the quantity.
    splitSeven(1);
    EXPECT_FALSE(w.QtyEntry_Accept());
    EXPECT_EQ(w.core().Buffer_Qty(), 2);

    splitSeven(0);
    EXPECT_TRUE(w.QtyEntry_Accept());
    EXPECT_EQ(w.core().Buffer_Qty(), 7);
    EXPECT_EQ(w.txtArray[6]->Text(), "7");
    EXPECT_EQ(bars().Item(1).Qty(), 2); // until accepted
}

} // namespace

TEST_F(frmSVEntryTest, CaptionsReadWholeAtSmallAndLargeSizes) {
    // A revised bar shows its revision date to the second.
    bars().Item(1).setRevCode(QStringLiteral("B"));
    bars().Item(1).setRevised(QDateTime(QDate(2026, 12, 17), QTime(23, 58, 58)));
    frmSVEntry& w = open();
    ASSERT_EQ(w.txtArray[1]->Text(), "17/12/26 23:58:58");
    EXPECT_EQ(layoutProblems(w), QStringList());
    // The date shows whole in the font of the other boxes, not a condensed one.
    EXPECT_EQ(w.txtArray[1]->font(), w.txtArray[7]->font());
}

// The Details tab carries the window's own captions: the datums "1-2:" to
// "3-4:" (not "Datum 1-2:"), and the hole ticks and restraints headed
// "Connection/restraint types:", a caption the window lacked. Each reads
// whole beside what it names.
TEST_F(frmSVEntryTest, TheDetailsCaptionsAreTheWindowsOwn) {
    frmSVEntry& w = open();
    const std::pair<QWidget*, const char*> captions[] = {
        {w.lblArray[3], "Bar Mark Qty:"}, {w.lblArray[9], "Left overhang:"},
        {w.lblArray[10], "1-2:"},         {w.lblArray[11], "2-3:"},
        {w.lblArray[12], "3-4:"},         {w.lblArray[13], "Right overhang:"},
        {w.chkArray[0], "Cleat holes"},   {w.chkArray[1], "Stay holes"},
        {w.chkArray[2], "Fire slots"},    {w.lblArray[14], "Sleeve holes:"},
        {w.lblArray[15], "Restraint:"},   {w.lblConnections, "Connection/restraint types:"},
    };
    for (const auto& [control, caption] : captions) {
        SCOPED_TRACE(caption);
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* tick = qobject_cast<QAbstractButton*>(control);
        ASSERT_TRUE(label || tick);
        EXPECT_EQ(label ? label->text() : tick->text(), QLatin1String(caption));
        EXPECT_TRUE(control->isVisible());
        EXPECT_GE(control->width(), control->sizeHint().width());
    }
    // The caption heads the ticks: above them, its left edge on theirs.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(w.lblConnections->geometry().bottom(), w.chkArray[i]->y()) << i;
        EXPECT_EQ(w.lblConnections->x(), w.chkArray[i]->x()) << i;
    }
}

// The distance options say what they choose: their frame is headed
// "Hole Entry:" above them.
TEST_F(frmSVEntryTest, TheDistanceOptionsAreHeadedHoleEntry) {
    frmSVEntry& w = open();
    QLabel* heading = nullptr;
    for (QLabel* l : w.HoleEntryFrame->findChildren<QLabel*>())
        if (l->isVisibleTo(&w) && l->text() == "Hole Entry:") heading = l;
    ASSERT_TRUE(heading) << "no visible caption in the frame of the distance options";
    for (QWidget* option : {static_cast<QWidget*>(w.AbsoluteDimensionOptionButton),
                            static_cast<QWidget*>(w.ChainedDimensionOptionButton)}) {
        EXPECT_LE(heading->geometry().bottom(), option->y()) << option->objectName().toStdString();
        EXPECT_TRUE(w.HoleEntryFrame->rect().contains(option->geometry()))
            << option->objectName().toStdString();
    }
}

TEST_F(frmSVEntryTest, OpenedInAMainWindowTooSmallForItTheWindowDrawsTheBarInHand) {
    expectTheBarInHandDrawnWhenOpenedTooSmall();
}

// The Compound switch is a push button that stays down: its caption alone on
// its face, no trace of a tick box before it.
TEST_F(frmSVEntryTest, TheCompoundSwitchShowsItsCaptionAloneOnItsFace) {
    frmSVEntry& w = open();
    for (bool down : {false, true}) {
        w.chkArray[3]->setValue(down);
        const QImage face = w.chkArray[3]->grab().toImage();
        QSet<QRgb> colours;
        // From inside its border to where the caption starts.
        for (int y = 4; y < face.height() - 4; ++y)
            for (int x = 3; x < 11; ++x)
                colours.insert(face.pixel(x, y));
        EXPECT_EQ(colours.size(), 1) << (down ? "down" : "up");
    }
    w.core().setBuffer_Dirty(false);
}

TEST_F(frmSVEntryTest, ANewMarkLeftBlankOnTheSelectedTabIsCheckedBeforeTheWindowCloses) {
    frmSVEntry& w = open();
    QPointer<frmSVEntry> alive(&w);
    w.tabArray0->setCurrentIndex(1);
    settle();
    go(w.grids().RQGrid_SelSections(), 1, SVEntry::gfMark);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_F7);
    settle();
    ASSERT_EQ(bars().Count(), 2) << "F7 adds the row's bar";
    m_prompts.answer(vb::vbOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    settle();
    ASSERT_TRUE(alive) << "a blank mark cannot be left by closing";
    ASSERT_FALSE(m_prompts.messages().isEmpty());
    EXPECT_EQ(m_prompts.messages()[0].title, "Cannot Proceed");
    EXPECT_TRUE(m_prompts.messages()[0].text.contains("The mark you've entered is blank"))
        << m_prompts.messages()[0].text.toStdString();
    m_prompts.clear();
    w.cmdArray[2]->click();
    settle();
    EXPECT_EQ(bars().Count(), 1);
    m_prompts.answer(vb::vbNo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(alive);
    EXPECT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).mark(), "B1");
}

// With the program's own message boxes (the box takes the focus while it is
// open): F11 on a hole row that fails its check says so once, adds no hole,
// and leaves the row's editor to take the next keys.
TEST_F(frmSVEntryTest, F11OnAnInvalidHoleRowSaysSoOnce) {
    frmSVEntry& w = openWithHoles();
    QtPrompts real;
    Prompts* scripted = Prompts::install(&real);
    const auto restore = qScopeGuard([scripted] { Prompts::install(scripted); });
    QStringList boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    closer.start(10);
    clsRQGrid& rq = w.grids().RQGrid_HoleGroups();
    go(rq, 1, SVEntry::hcDimA);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtHole", "5")); // too close to the web's edge
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTest::qWait(100);
    closer.stop();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(" | ").toStdString();
    EXPECT_TRUE(boxes[0].contains("too close to the edge of the web"));
    EXPECT_EQ(w.core().Buffer_SVHoles().Count(), 2) << "no hole added";
    EXPECT_EQ(rq.CurrentRow(), 1);
    ASSERT_NE(m_main->focusWidget(), nullptr);
    EXPECT_EQ(m_main->focusWidget()->objectName(), "txtHole");
}

TEST_F(frmSVEntryTest, OpenedOnTheSelectedTabShowsNoDatumTabs) {
    SelvacOptions::setChosenTab(Detailing(), 2);
    frmSVEntry& w = open();
    settle();
    ASSERT_EQ(w.core().ChosenTab(), SVEntry::tabSelected);
    ASSERT_FALSE(w.picArray[0]->isVisible());
    // The tabs belong to the Details tab's picture: none stands over the grids.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(w.datumTabs->picDatumTab[i]->isVisible()) << "tab " << i;

    w.tabArray0->setCurrentIndex(0);
    settle();
    EXPECT_TRUE(w.datumTabs->picDatumTab[0]->isVisible());
    EXPECT_EQ(w.datumTabs->picDatumTab[0]->geometry().bottom(),
              w.picArray[0]->geometry().bottom() - 2 + w.datumTabs->picDatumTab[0]->height());
}

TEST_F(frmSVEntryTest, DeleteHoleIsOfferedOnlyOnAHoleTheUserPlaced) {
    {
        frmSVEntry& w = open();
        ASSERT_EQ(w.core().Buffer_SVHoles().Count(), 0);
        EXPECT_FALSE(w.cmdArray[7]->isEnabled()) << "a bar without holes";
        w.parentWidget()->close();
        settle();
    }
    frmSVEntry& w = openWithHoles();
    clsRQGrid& rq = w.grids().RQGrid_HoleGroups();
    go(rq, 1, SVEntry::hcDist);
    EXPECT_TRUE(w.cmdArray[7]->isEnabled()) << "a hole the user placed";

    // Cleat holes are the option's: the box takes them off, not Delete Hole.
    QTest::mouseClick(w.chkArray[0], Qt::LeftButton);
    settle();
    int generated = 0;
    for (int i = 1; i <= w.core().Buffer_SVHoles().Count(); ++i)
        if (w.core().Buffer_SVHoles().Item(i).ID().startsWith("CH")) generated = i;
    ASSERT_GT(generated, 0);
    go(rq, rq.GridRowFromIndex(generated), SVEntry::hcPosition);
    EXPECT_FALSE(w.cmdArray[7]->isEnabled()) << "a generated cleat hole";
    go(rq, rq.GridRowFromIndex(1), SVEntry::hcDist);
    EXPECT_TRUE(w.cmdArray[7]->isEnabled());
}

TEST_F(frmSVEntryTest, AnAltKeyTheWindowDoesNotTakeTypesNothingIntoTheMark) {
    frmSVEntry& w = open();
    ASSERT_EQ(w.core().Buffer_Overhang(), 0);
    w.cboArray[1]->setFocus();
    settle();
    w.cboArray[1]->lineEdit()->selectAll();
    QTest::keyClicks(w.cboArray[1], "B7");
    // Without overhangs Alt+O passes on to the field, as does a key no label has.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
    settle();
    EXPECT_EQ(w.cboArray[1]->Text(), "B7");
    EXPECT_EQ(w.core().Buffer_Mark(), "B7");
}

TEST_F(frmSVEntryTest, AHoleAddedOnTheSelectedTabAfterDroppingANewMarkIsTheShownMarks) {
    frmSVEntry& w = openWithHoles();
    QTest::keyClick(w.cboArray[1], Qt::Key_F7);
    settle();
    w.cboArray[1]->setFocus();
    QTest::keyClicks(w.cboArray[1], "B9");
    settle();
    ASSERT_TRUE(w.core().Buffer_Dirty());
    // No drops the new mark: the grid stands on B1, whose holes are shown.
    m_prompts.answer(vb::vbNo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    settle();
    ASSERT_EQ(w.core().ChosenTab(), SVEntry::tabSelected);
    EXPECT_EQ(w.core().Buffer_Mark(), "B1");
    EXPECT_EQ(w.core().Buffer_SVHoles().Count(), 2);
    EXPECT_EQ(w.grdArray[1]->TextMatrix(2, SVEntry::hcDist), "900");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    settle();
    EXPECT_EQ(bars().Item(1).Holes().Count(), 3) << "the hole is B1's";
    EXPECT_EQ(bars().Count(), 1);
}

// Up on the first row wraps to the bottom of the grid, passing every row of
// the columns without an open cell; the window shows only the mark it lands
// on, its caption never naming the rows passed (with thousands of marks,
// showing each took the window away for half a minute).
TEST_F(frmSVEntryTest, AKeyThatWrapsRoundTheSelectedGridShowsOnlyTheMarkItLandsOn) {
    for (int i = 2; i <= 30; ++i)
        bars().Add(sventry::s100Bar(QStringLiteral("B%1").arg(i), QStringLiteral("A%1").arg(i / 10 + 1)));
    SelvacOptions::setChosenTab(Detailing(), 2);
    frmSVEntry& w = open();
    ASSERT_EQ(w.core().ChosenTab(), SVEntry::tabSelected);
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    go(rq, 1, SVEntry::gfAssembly);
    ASSERT_EQ(w.windowTitle(), "Selvac Entry - Mark [B1]");
    QStringList captions;
    QObject::connect(&w, &QWidget::windowTitleChanged, &w, [&](const QString& t) { captions << t; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    settle();
    EXPECT_EQ(rq.CurrentRow(), 30);
    EXPECT_EQ(w.windowTitle(), "Selvac Entry - Mark [B30]");
    EXPECT_EQ(captions.join(" | "), "Selvac Entry - Mark [B30]");
    EXPECT_EQ(w.cboArray[1]->Text(), "B30");
    EXPECT_EQ(w.core().Buffer_Mark(), "B30");
}

// The assembly's quantity typed on one row of the Selected grid is the
// quantity of every bar of that assembly: the other rows show it as soon as
// the row is left, and a later edit of one of them keeps it.
TEST_F(frmSVEntryTest, AnAssemblyQtyTypedOnOneRowShowsOnEveryRowOfTheAssemblyAndStays) {
    bars().Add(sventry::s100Bar(QStringLiteral("B2"), QStringLiteral("A1")));
    bars().Add(sventry::s100Bar(QStringLiteral("B3"), QStringLiteral("A1")));
    bool updated = false;
    bars().UpdateAssemblyQty(QStringLiteral("A1"), 3, updated);
    SelvacOptions::setChosenTab(Detailing(), 2);
    frmSVEntry& w = open();
    ASSERT_EQ(w.core().ChosenTab(), SVEntry::tabSelected);
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    const MSGrid& grid = *w.grdArray[0];
    ASSERT_EQ(grid.TextMatrix(3, SVEntry::gfAssemblyQty), "3");

    go(rq, 2, SVEntry::gfAssemblyQty);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtSel", "5"));
    go(rq, 3, SVEntry::gfMark);
    settle();
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    EXPECT_EQ(SelvacProject::assemblies().Item(QStringLiteral("A1")).Quantity(), 5);
    EXPECT_EQ(grid.TextMatrix(2, SVEntry::gfAssemblyQty), "5");
    EXPECT_EQ(grid.TextMatrix(3, SVEntry::gfAssemblyQty), "5");

    // Another cell of the third row changed and the row left: A1 keeps 5.
    go(rq, 3, SVEntry::gfMark);
    ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtSel", "B4"));
    go(rq, 1, SVEntry::gfMark);
    settle();
    for (const auto& r : m_prompts.messages())
        ADD_FAILURE() << "unexpected message: " << r.text.toStdString();
    EXPECT_EQ(bars().Item(3).mark(), "B4");
    EXPECT_EQ(SelvacProject::assemblies().Item(QStringLiteral("A1")).Quantity(), 5);
    EXPECT_EQ(grid.TextMatrix(2, SVEntry::gfAssemblyQty), "5");
    EXPECT_EQ(grid.TextMatrix(3, SVEntry::gfAssemblyQty), "5");
}

// A mark copied on the Selected tab is the mark in hand, and the grid stands
// on its row: what is typed there is the copy's, and the source's row, gone
// back to, is the source's again.
TEST_F(frmSVEntryTest, AMarkCopiedOnTheSelectedTabIsTheRowInHand) {
    bars().Add(sventry::s100Bar(QStringLiteral("B2"), QStringLiteral("A1")));
    bool updated = false;
    bars().UpdateAssemblyQty(QStringLiteral("A1"), 3, updated);
    SelvacOptions::setChosenTab(Detailing(), 2);
    frmSVEntry& w = open();
    ASSERT_EQ(w.core().ChosenTab(), SVEntry::tabSelected);
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    const MSGrid& grid = *w.grdArray[0];
    go(rq, 2, SVEntry::gfDatum_1t2);
    ASSERT_EQ(w.core().Buffer_Mark(), "B2");
    const qint32 span = bars().Item(2).Datum_1t2();

    entrywindow::copyMarkThroughDialog(w.cmdArray[4], QStringLiteral("B2"), QStringLiteral("c9"));
    QApplication::setActiveWindow(m_main);
    failOnMessages();
    ASSERT_EQ(bars().Count(), 3);
    EXPECT_EQ(bars().Item(3).mark(), "C9");
    EXPECT_EQ(bars().Item(3).assembly(), "A1");
    EXPECT_EQ(grid.TextMatrix(3, SVEntry::gfMark), "C9");
    EXPECT_EQ(grid.TextMatrix(3, SVEntry::gfAssemblyQty), "3");
    EXPECT_EQ(w.core().Buffer_Mark(), "C9");
    EXPECT_EQ(rq.CurrentRow(), 3);

    const auto typeSpan = [&](int row, qint32 value) {
        go(rq, row, SVEntry::gfDatum_1t2);
        ASSERT_EQ(grid.TextMatrix(rq.CurrentRow(), SVEntry::gfMark), w.core().Buffer_Mark());
        ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtSel", QString::number(value)));
        go(rq, 1, SVEntry::gfMark);
        settle();
        failOnMessages();
    };
    ASSERT_NO_FATAL_FAILURE(typeSpan(3, span + 500));
    EXPECT_EQ(bars().Item(3).Datum_1t2(), span + 500);
    EXPECT_EQ(bars().Item(2).Datum_1t2(), span);
    ASSERT_NO_FATAL_FAILURE(typeSpan(2, span + 100));
    EXPECT_EQ(bars().Item(2).Datum_1t2(), span + 100);
    EXPECT_EQ(bars().Item(3).Datum_1t2(), span + 500);
}

// Up from a row whose assembly quantity was typed lands in the same column of
// another bar of that assembly: its cell shows the new quantity, ready to be
// typed over, and passing on through it keeps the quantity.
TEST_F(frmSVEntryTest, TheAssemblyQtyCellLandedOnShowsTheQuantityJustTyped) {
    frmSVEntry& w = openWithAssemblyQtyTyped();
    if (HasFatalFailure()) return;
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    const MSGrid& grid = *w.grdArray[0];
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    settle();
    failOnMessages();
    ASSERT_EQ(rq.CurrentRow(), 2);
    ASSERT_EQ(rq.CurrentCol(), SVEntry::gfAssemblyQty);
    EXPECT_EQ(grid.TextMatrix(2, SVEntry::gfAssemblyQty), "5");
    const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "5");
    EXPECT_EQ(editor->selectedText(), "5") << "typing replaces it";

    expectAssemblyQtyKeptOnLeaving(w, 5);
}

// Keys typed ahead: Up, digits and a cursor move already wait in the queue
// when the row is left, so they reach the landed cell before the other rows
// are refilled. The refill leaves that editor as the keys made it: the next
// digit goes where the cursor was put, not at the end.
TEST_F(frmSVEntryTest, KeysTypedAheadIntoTheLandedAssemblyQtyCellStandAsTyped) {
    frmSVEntry& w = openWithAssemblyQtyTyped();
    if (HasFatalFailure()) return;
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    QWidget* editor = QApplication::focusWidget();
    const auto post = [editor](int key, const QString& text) {
        QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    };
    post(Qt::Key_Up, {});
    post(Qt::Key_1, QStringLiteral("1"));
    post(Qt::Key_2, QStringLiteral("2"));
    post(Qt::Key_Left, {});
    settle();
    failOnMessages();
    ASSERT_EQ(rq.CurrentRow(), 2);
    ASSERT_EQ(rq.CurrentCol(), SVEntry::gfAssemblyQty);
    auto* landed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_EQ(landed, editor);
    EXPECT_EQ(landed->text(), "12");
    EXPECT_EQ(landed->cursorPosition(), 1);
    QTest::keyClick(landed, Qt::Key_3);
    EXPECT_EQ(landed->text(), "132");

    expectAssemblyQtyKeptOnLeaving(w, 132);
}

// A cursor move typed ahead alone (Up, then Home or End before the refill) is
// kept when the cell landed on is loaded with the new quantity: the cursor
// went to the end, and a digit typed after Home went last (25, Home, 7 gave
// 257).
TEST_F(frmSVEntryTest, ACursorMoveTypedAheadIntoTheLandedAssemblyQtyCellStands) {
    expectCursorMoveTypedAheadKept(Qt::Key_Home, 0, "725");
}

TEST_F(frmSVEntryTest, AMoveToTheEndTypedAheadIsAtTheEndOfTheNewQuantity) {
    expectCursorMoveTypedAheadKept(Qt::Key_End, 2, "257");
}
