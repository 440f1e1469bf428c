// The eaves-beam entry window opened from the main window on a project with
// one beam: a new beam typed with its strut holes and accepted with F8, the
// hole grid and drawing following; the Selected tab: its grid, a row written
// into its beam when left, an invalid row kept; and the question on closing
// with unaccepted changes.
#include "detailing/eavesbeam/frmEBEntry.h"

#include "../entry/EntryWindowFixture.h"
#include "DesktopPalettes.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamCatalogues.h"
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/eavesbeam/EBEntryGrids.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "DragAndDrop.h"
#include "framework/Clock.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQColors.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

using entrywindow::cellEnabled;
using entrywindow::drawn;
using entrywindow::go;
using entrywindow::settle;

class frmEBEntryTest : public entrywindow::EntryWindowFixture<frmEBEntry, 2> {
protected:
    void SetUp() override {
        startProgram();
        EavesBeamOptions::setChosenTab(Detailing(), 1);
        Catalogues::setHoleTypes(
            std::make_shared<HoleTypes>(testsupport::dataPath("torvane/TestHoleTypes.XML")));
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        createMain();
        newProjectWithPhase();
        addBeam(QStringLiteral("E1"));
        showMain();
    }

    static clsEavesBeams& beams() { return EavesBeamProject::eavesBeams(Project()); }

    // The quantity typed again makes the beam one to accept; accepted (F8), its
    // flange angle is the one stored, shown again in the Selected grid and, back
    // on the Details tab (F3 twice), in its combo.
    void acceptAndLookAgain(frmEBEntry& w, qint16 angle, const char* shownAgain, const char* label) {
        w.txtArray[6]->setFocus();
        w.txtArray[6]->selectAll();
        QTest::keyClicks(w.txtArray[6], "4");
        QTest::keyClick(w.txtArray[6], Qt::Key_F8);
        settle();
        failOnMessages();
        EXPECT_EQ(beams().Item(1).FlangeAngle(), angle) << label;
        QTest::keyClick(w.cboArray[1], Qt::Key_F3);
        settle();
        EXPECT_EQ(w.grdArray[0]->TextMatrix(1, 5), QString::fromUtf8(shownAgain)) << label;
        QTest::keyClick(w.grdArray[0], Qt::Key_F3);
        settle();
        EXPECT_EQ(w.cboArray[0]->Text(), QString::fromUtf8(shownAgain)) << label;
    }

    // A project beam: 6000 mm on E215/170, quantity 2.
    static void addBeam(const QString& mark) {
        clsEavesBeams::NewBeam v;
        v.Mark = mark;
        v.Qty = qint16(2);
        v.SecRef = QStringLiteral("E215/170");
        v.Span = 6000;
        beams().Add(std::move(v));
    }
};

// The warning under the buttons is dark red on the window; a dark desktop's
// window would swallow that red, so there it is a lighter one, still red.
TEST_F(frmEBEntryTest, TheMembersWarningReadsOnADarkDesktopsWindow) {
    for (const auto& [name, palette] : {std::pair{"light", QPalette(QApplication::palette())},
                                        std::pair{"dark", desktoppalettes::dark()}}) {
        SCOPED_TRACE(name);
        desktoppalettes::Scoped scoped(palette);
        frmEBEntry& w = open();
        ASSERT_FALSE(w.lblMemberMessage->isHidden());
        const QColor text = w.lblMemberMessage->palette().color(QPalette::Active, QPalette::WindowText);
        EXPECT_GE(desktoppalettes::contrast(text, rqcolors::backgroundBehind(w.lblMemberMessage)), 3.0);
        EXPECT_EQ(text.hsvHue(), 0);
        if (QString::fromLatin1(name) == "light") {
            EXPECT_EQ(text, QColor(192, 0, 0));
        }
        w.close();
        settle();
    }
}

TEST_F(frmEBEntryTest, ComesBackAtThePlaceAndSizeItWasLeft) {
    expectPlaceAndSizeRemembered("frmEBEntry");
}

TEST_F(frmEBEntryTest, OpensOnACloneOfTheFirstBeamDrawnAndCountedAsAChild) {
    frmEBEntry& w = open();
    expectOnlyChildOn(w, "Eaves Beam Entry", "E1");
    EXPECT_EQ(w.txtArray[0]->Text(), "6000");
    EXPECT_EQ(w.cboArray[4]->Text(), "E215/170");
    EXPECT_EQ(w.cboArray[0]->Text(), "+00");
    EXPECT_EQ(w.tabArray0->tabText(0), "Details");
    EXPECT_EQ(w.tabArray0->tabText(1), "Selected (F3)");
    EXPECT_TRUE(w.cmdArray[2]->isEnabled());
    EXPECT_FALSE(w.cmdArray[1]->isEnabled());
    EXPECT_FALSE(w.cboArray[5]->isEnabled());
    EXPECT_NE(&w.core().Buffer_EBSection(), &beams().Item(1));
    EXPECT_TRUE(drawn(w.SectionPicture()));
    expectViewItemBringsForward(w, 2);
}

TEST_F(frmEBEntryTest, ANewBeamWithStrutHolesAcceptedWithF8IsInTheProject) {
    frmEBEntry& w = open();
    w.cboArray[1]->setFocus();
    QTest::keyClick(w.cboArray[1], Qt::Key_F7);
    settle();
    // The new beam keeps the section of the one before.
    EXPECT_EQ(w.cboArray[4]->Text(), "E215/170");
    w.cboArray[1]->setFocus();
    QTest::keyClicks(w.cboArray[1], "e7");
    EXPECT_EQ(w.cboArray[1]->Text(), "E7");
    w.txtArray[6]->setFocus();
    QTest::keyClicks(w.txtArray[6], "3");
    w.txtArray[0]->setFocus();
    QTest::keyClicks(w.txtArray[0], "4000");
    w.chkArray[1]->setFocus();
    QTest::keyClick(w.chkArray[1], Qt::Key_Space);
    settle();
    EXPECT_TRUE(w.cboArray[5]->isEnabled());
    EXPECT_EQ(w.cboArray[5]->Text(), "Mid span");
    // The strut hole is in the hole grid, locked, at half the span.
    MSGrid* holes = w.grdArray[1];
    EXPECT_EQ(holes->Rows(), 2);
    EXPECT_EQ(holes->TextMatrix(1, 0), "1");
    EXPECT_EQ(holes->TextMatrix(1, 2), "2000");
    EXPECT_EQ(holes->TextMatrix(1, 3), "Strut Holes");
    EXPECT_TRUE(w.cmdArray[1]->isEnabled());
    QTest::keyClick(w.txtArray[0], Qt::Key_F8);
    settle();
    failOnMessages();
    ASSERT_EQ(beams().Count(), 2);
    const clsEBSection& b = beams().Item(2);
    EXPECT_EQ(b.mark(), "E7");
    EXPECT_EQ(b.Qty(), 3);
    EXPECT_EQ(b.Span(), 4000);
    EXPECT_EQ(b.StrutPos(), 0);
    ASSERT_EQ(b.Holes().Count(), 1);
    EXPECT_EQ(b.Holes().Item(1).ID(), "ST_1");
    EXPECT_EQ(w.txtArray[1]->Text(), "14/03/2026 09:26:53");
    EXPECT_FALSE(w.cmdArray[1]->isEnabled());
    EXPECT_EQ(w.cboArray[1]->ListCount(), 2);
}

TEST_F(frmEBEntryTest, F3ShowsEveryBeamInTheSelectedGridAndTheCaptionNamesTheMark) {
    frmEBEntry& w = open();
    QTest::keyClick(w.cboArray[1], Qt::Key_F3);
    settle();
    EXPECT_EQ(w.core().ChosenTab(), 2);
    EXPECT_EQ(EavesBeamOptions::ChosenTab(Detailing()), 2);
    EXPECT_TRUE(w.grdArray[0]->isVisible());
    EXPECT_EQ(w.grdArray[0]->TextMatrix(0, 6), "Span (mm)");
    EXPECT_EQ(w.grdArray[0]->TextMatrix(1, 0), "E1");
    EXPECT_EQ(w.grdArray[0]->TextMatrix(1, 4), "E215/170");
    EXPECT_EQ(w.grdArray[0]->TextMatrix(1, 5), "+00");
    EXPECT_EQ(w.windowTitle(), "Eaves Beam Entry - Mark [E1]");
    EXPECT_EQ(w.tabArray0->tabText(0), "Details (F3)");
}

TEST_F(frmEBEntryTest, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
    frmEBEntry& w = open();
    w.txtArray[6]->setFocus();
    QTest::keyClick(w.txtArray[6], Qt::Key_Backspace);
    QTest::keyClicks(w.txtArray[6], "5");
    ASSERT_TRUE(w.core().Buffer_Dirty());
    ASSERT_NO_FATAL_FAILURE(expectCancelKeepsTheWindow(w, "Exit Eaves Beam Entry"));
    expectClosedAnswering(w, vb::vbNo);
    EXPECT_EQ(beams().Item(1).Qty(), 2);
}

// Values pasted into the window's fields enter as typed ones would: a span
// copied from a spreadsheet cell comes with its line end, a revision copied
// from elsewhere in small letters; what the revision's typing refuses (a digit,
// a sign) is refused whole and never reaches the beam.
TEST_F(frmEBEntryTest, PastedValuesEnterAsTypedOnesWouldAndTheRefusedOnesNotAtAll) {
    frmEBEntry& w = open();
    w.txtArray[0]->setFocus();
    w.txtArray[0]->selectAll();
    QApplication::clipboard()->setText("5250\n");
    QTest::keyClick(w.txtArray[0], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.txtArray[0]->Text(), "5250");

    w.txtArray[7]->setFocus();
    w.txtArray[7]->selectAll();
    QApplication::clipboard()->setText("1!");
    QTest::keyClick(w.txtArray[7], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.txtArray[7]->Text(), "");
    QApplication::clipboard()->setText("C\n");
    QTest::keyClick(w.txtArray[7], Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w.txtArray[7]->Text(), "C");
    settle();
    EXPECT_EQ(w.core().Buffer_RevCode(), "C");
    EXPECT_EQ(w.core().Buffer_Span(), 5250);
}

// Text dragged into the window's fields (from another field, another program)
// meets the typing rules a paste meets: a quantity in words or a column of
// them and a revision digit are refused whole and leave the beam as it was; a
// revision in capitals is taken as a typed one. A quantity taken is an edit as
// a typed one is: the box takes the focus, the help line shows its help, and
// closing asks about the change.
TEST_F(frmEBEntryTest, TextDroppedIntoAFieldIsAnEditAsTypingIsAndMeetsItsRules) {
    frmEBEntry& w = open();
    ASSERT_EQ(w.txtArray[6]->Text(), "2");
    EXPECT_FALSE(testsupport::dropText(w.txtArray[6], "two"));
    EXPECT_FALSE(testsupport::dropText(w.txtArray[6], "1\n2\n"));
    EXPECT_FALSE(testsupport::dropText(w.txtArray[7], "1"));
    EXPECT_TRUE(testsupport::dropText(w.txtArray[7], "C\n"));
    settle();
    EXPECT_EQ(w.txtArray[6]->Text(), "2");
    EXPECT_EQ(w.txtArray[7]->Text(), "C");
    EXPECT_EQ(w.core().Buffer_RevCode(), "C");
    EXPECT_FALSE(w.core().Buffer_Dirty()); // the revision alone, as typed

    EXPECT_TRUE(testsupport::dropText(w.txtArray[6], "5"));
    settle();
    EXPECT_EQ(w.txtArray[6]->Text(), "25");
    EXPECT_TRUE(w.txtArray[6]->hasFocus());
    EXPECT_EQ(Haldor().HelpLine()->Text(), "Enter the total number of bars");
    EXPECT_EQ(w.core().Buffer_Qty(), 25);
    ASSERT_TRUE(w.core().Buffer_Dirty());
    ASSERT_NO_FATAL_FAILURE(expectCancelKeepsTheWindow(w, "Exit Eaves Beam Entry"));
    expectClosedAnswering(w, vb::vbNo);
    EXPECT_EQ(beams().Item(1).Qty(), 2);
}

// With Caps Lock on, Shift and a letter type a small letter: the revision,
// capitals only, takes it as its capital instead of dropping it.
TEST_F(frmEBEntryTest, TheRevisionTakesALetterTypedWithCapsLockAndShift) {
    frmEBEntry& w = open();
    w.txtArray[7]->setFocus();
    w.txtArray[7]->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ShiftModifier, QStringLiteral("c"));
    QApplication::sendEvent(w.txtArray[7], &press);
    EXPECT_EQ(w.txtArray[7]->Text(), "C");
    settle();
    EXPECT_EQ(w.core().Buffer_RevCode(), "C");
}

// A refused accept hands the span box the focus with its text selected, so
// the span typed next replaces the one refused instead of joining it.
TEST_F(frmEBEntryTest, TheSpanTypedAfterARefusedAcceptReplacesTheRefusedOne) {
    frmEBEntry& w = open();
    w.txtArray[0]->setFocus();
    w.txtArray[0]->selectAll();
    QTest::keyClicks(w.txtArray[0], "50");
    w.cboArray[1]->setFocus();
    QTest::keyClick(w.cboArray[1], Qt::Key_F8);
    settle();
    ASSERT_EQ(messageCount(), 1);
    EXPECT_TRUE(messageText(0).contains(
        "The span you've entered is either less than 100 mm or greater than 20000 mm"));
    ASSERT_EQ(QApplication::focusWidget(), w.txtArray[0]);
    QTest::keyClicks(QApplication::focusWidget(), "6010");
    EXPECT_EQ(w.txtArray[0]->Text(), "6010");
    clearPrompts();
    QTest::keyClick(w.txtArray[0], Qt::Key_F8);
    settle();
    failOnMessages();
    EXPECT_EQ(beams().Item(1).Span(), 6010);
}

// A section typed into the reference combo, rather than picked from its list,
// is the section the beam takes once the field is left, as the Selected grid
// takes it: a listed one in the list's own letters, any other as typed. It
// changes the beam as a pick does, so closing would ask.
TEST_F(frmEBEntryTest, TheSectionTypedIsTheSectionAccepted) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        // Each one another section than the one before.
        {"E265/200", "E265/200"},
        {"e265/150", "E265/150"},
        {"X1", "X1"},
        {"E215/170", "E215/170"},
    };
    frmEBEntry& w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_FALSE(w.core().Buffer_Dirty());
        w.cboArray[4]->setFocus();
        w.cboArray[4]->lineEdit()->selectAll();
        QTest::keyClicks(w.cboArray[4], QString::fromLatin1(c.typed));
        QTest::keyClick(w.cboArray[4], Qt::Key_Tab);
        settle();
        EXPECT_EQ(w.cboArray[4]->Text(), c.shown);
        EXPECT_EQ(w.core().Buffer_SecRef(), c.shown);
        EXPECT_TRUE(w.core().Buffer_Dirty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        settle();
        failOnMessages();
        EXPECT_EQ(beams().Item(1).SecRef(), c.shown);
    }
}

} // namespace

// ---- the Selected tab

class frmEBEntrySelected : public frmEBEntryTest {
protected:
    // Two beams, E1 revised before as B; the window opens on the Selected tab.
    void SetUp() override {
        frmEBEntryTest::SetUp();
        addBeam(QStringLiteral("E2"));
        beams().Item(1).setRevCode(QStringLiteral("B"));
        beams().Item(1).setRevised(QDateTime(QDate(2026, 1, 5), QTime(8, 0, 0)));
        EavesBeamOptions::setChosenTab(Detailing(), 2);
        OpenProject::setDirty(false);
    }
};

// The revision cell of the Selected grid refuses a pasted digit as it refuses a
// typed one, and takes pasted capitals copied with their line end.
TEST_F(frmEBEntrySelected, APasteIntoTheRevisionCellMeetsItsTypingRule) {
    frmEBEntry& w = open();
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    go(rq, 1, EBEntry::gfRevCode);
    auto* editor = qobject_cast<RQTextBox*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), "txtGrid_SelSections");
    ASSERT_EQ(editor->Text(), "B");
    editor->selectAll();
    QApplication::clipboard()->setText("1");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->Text(), "B");
    editor->selectAll();
    QApplication::clipboard()->setText("D\n");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->Text(), "D");
}

// The revision cell refuses dragged text its typing refuses (a digit, small
// letters, several lines) and takes capitals where they are let go.
TEST_F(frmEBEntrySelected, ADropIntoTheRevisionCellMeetsItsTypingRule) {
    frmEBEntry& w = open();
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    go(rq, 1, EBEntry::gfRevCode);
    auto* editor = qobject_cast<RQTextBox*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), "txtGrid_SelSections");
    ASSERT_EQ(editor->Text(), "B");
    for (const char* refused : {"1", "d", "C\nD\n"})
        EXPECT_FALSE(testsupport::dropText(editor, refused)) << refused;
    EXPECT_EQ(editor->Text(), "B");
    EXPECT_TRUE(testsupport::dropText(editor, "D\n"));
    EXPECT_EQ(editor->Text(), "BD");
}

TEST_F(frmEBEntrySelected, ARowLeftIsWrittenIntoItsBeamWithTheRevisionAndTheStrutHoles) {
    frmEBEntry& w = open();
    MSGrid& grid = *w.grdArray[0];
    ASSERT_EQ(grid.Cols(), 10);
    EXPECT_EQ(grid.TextMatrix(0, 9), "Position");
    EXPECT_EQ(grid.TextMatrix(1, 2), "B");
    EXPECT_EQ(grid.TextMatrix(1, 3), "05/01/2026 08:00:00");
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    clsRQGrid& rq = w.grids().RQGrid_SelSections();

    go(rq, 1, EBEntry::gfSpan);
    EXPECT_FALSE(cellEnabled(rq, EBEntry::gfStrutPos));
    entrywindow::typeInEditor("txtGrid_SelSections", "5000");
    go(rq, 1, EBEntry::gfStrutHoles);
    entrywindow::typeInEditor("cboGrid_SelSections", "Yes");
    go(rq, 1, EBEntry::gfStrutPos);
    EXPECT_EQ(grid.TextMatrix(1, EBEntry::gfStrutPos), "Mid span");
    EXPECT_TRUE(cellEnabled(rq, EBEntry::gfStrutPos));
    // The beam in the project is untouched until its row is left.
    EXPECT_EQ(beams().Item(1).Span(), 6000);
    EXPECT_EQ(w.core().Buffer_Span(), 5000);

    go(rq, 2, EBEntry::gfStrutPos);
    failOnMessages();
    EXPECT_EQ(rq.CurrentRow(), 2);
    const clsEBSection& b = beams().Item(1);
    EXPECT_EQ(b.Span(), 5000);
    EXPECT_TRUE(b.StrutHoles());
    EXPECT_EQ(b.StrutPos(), 0);
    ASSERT_EQ(b.Holes().Count(), 1);
    EXPECT_EQ(b.Holes().Item(1).ID(), "ST_1");
    EXPECT_EQ(b.Holes().Item(1).Dimension(), 2500);
    // Revised before with its letters left alone: they step, and the row is dated now.
    EXPECT_EQ(b.RevCode(), "C");
    EXPECT_EQ(grid.TextMatrix(1, 2), "C");
    EXPECT_EQ(grid.TextMatrix(1, 3), "14/03/2026 09:26:53");
    EXPECT_TRUE(OpenProject::Dirty());
    // The second row's beam is the one in hand now.
    EXPECT_EQ(w.core().Buffer_Mark(), "E2");
    EXPECT_EQ(w.windowTitle(), "Eaves Beam Entry - Mark [E2]");
}

TEST_F(frmEBEntrySelected, AnInvalidRowIsKeptAndItsBeamLeftAsItWas) {
    frmEBEntry& w = open();
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    go(rq, 2, EBEntry::gfSpan);
    entrywindow::typeInEditor("txtGrid_SelSections", "50");
    m_prompts.answer(vb::vbOK);
    go(rq, 1, EBEntry::gfSpan);
    EXPECT_EQ(rq.CurrentRow(), 2);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].title, "Mark: E2 - Cannot Proceed");
    EXPECT_TRUE(m_prompts.messages()[0].text.contains("less than 100 mm or greater than 20000 mm"));
    EXPECT_EQ(beams().Item(2).Span(), 6000);
    EXPECT_TRUE(vb::isZeroDay(beams().Item(2).revised()));
    EXPECT_FALSE(OpenProject::Dirty());
}

// A beam copied on the Selected tab is the beam in hand, and the grid stands on
// its row: what is typed there is the copy's, and the source's row, gone back
// to, is the source's again.
TEST_F(frmEBEntrySelected, ABeamCopiedOnTheSelectedTabIsTheRowInHand) {
    frmEBEntry& w = open();
    clsRQGrid& rq = w.grids().RQGrid_SelSections();
    const MSGrid& grid = *w.grdArray[0];
    go(rq, 2, EBEntry::gfSpan);
    ASSERT_EQ(w.core().Buffer_Mark(), "E2");

    entrywindow::copyMarkThroughDialog(w.cmdArray[4], QStringLiteral("E2"), QStringLiteral("c9"));
    QApplication::setActiveWindow(m_main);
    failOnMessages();
    ASSERT_EQ(beams().Count(), 3);
    EXPECT_EQ(beams().Item(3).mark(), "C9");
    EXPECT_EQ(beams().Item(3).Span(), 6000);
    EXPECT_EQ(grid.TextMatrix(3, EBEntry::gfMark), "C9");
    EXPECT_EQ(w.core().Buffer_Mark(), "C9");
    EXPECT_EQ(rq.CurrentRow(), 3);

    // The row in hand edited where it stands, then left.
    const auto typeSpan = [&](int row, qint32 value) {
        go(rq, row, EBEntry::gfSpan);
        ASSERT_EQ(grid.TextMatrix(rq.CurrentRow(), EBEntry::gfMark), w.core().Buffer_Mark());
        ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtGrid_SelSections", QString::number(value)));
        go(rq, 1, EBEntry::gfSpan);
        settle();
        failOnMessages();
    };
    ASSERT_NO_FATAL_FAILURE(typeSpan(rq.CurrentRow(), 5500));
    EXPECT_EQ(beams().Item(3).Span(), 5500);
    EXPECT_EQ(beams().Item(2).Span(), 6000);
    EXPECT_EQ(beams().Item(2).mark(), "E2");
    ASSERT_NO_FATAL_FAILURE(typeSpan(2, 5100));
    EXPECT_EQ(beams().Item(2).Span(), 5100);
    EXPECT_EQ(beams().Item(3).Span(), 5500);
    EXPECT_EQ(beams().Item(3).mark(), "C9");
}

// In a phased project a click on a row's Qty cell opens its phase quantities;
// other cells open nothing.
TEST_F(frmEBEntrySelected, InAPhasedProjectAClickOnAQtyCellOpensItsPhaseQuantities) {
    OpenProject::setIsPhased(true);
    frmEBEntry& w = open();
    MSGrid& grid = *w.grdArray[0];
    entrywindow::DialogCloser closer;
    entrywindow::clickCell(grid, 1, EBEntry::gfMark);
    entrywindow::clickCell(grid, 1, EBEntry::gfSpan);
    EXPECT_TRUE(closer.opened.isEmpty()) << closer.opened.join(", ").toStdString();
    entrywindow::clickCell(grid, 1, EBEntry::gfQty);
    closer.stop();
    EXPECT_EQ(closer.opened, QStringList{"Analyse Quantity by Phase"});
}

// The Selected tab opens the editor on the mark's row; the hole grid's first
// row is a generated cleat hole, which no editor may stand over and Delete
// Hole may not remove.
TEST_F(frmEBEntryTest, ChoosingTheSelectedTabShowsNoHoleEditorOverAGeneratedRow) {
    clsEBSection& b = beams().Item(1);
    b.setCleatHoles(true);
    const qint16 cleat = qint16(EavesBeamCatalogues::holeTypes().FindGroup(QStringLiteral("Cleat Holes")));
    b.Holes().Add(
        {.ID = QStringLiteral("CH_1"), .Datum = 2, .LeftOrRight = 1, .Dimension = 50, .HoleDiam = cleat});
    b.Holes().Add(
        {.ID = QStringLiteral("CH_2"), .Datum = 3, .LeftOrRight = 0, .Dimension = 50, .HoleDiam = cleat});
    b.Holes().Add({.Datum = 2, .LeftOrRight = 1, .Dimension = 3500});
    frmEBEntry& w = open();
    w.tabArray0->setCurrentIndex(1);
    settle();
    auto* list = w.findChild<QWidget*>(QStringLiteral("cboGrid_HoleGroups"));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w.grids().RQGrid_SelSections().CurrentRow(), 1) << "the editor stands on the mark's row";
    clsRQGrid& holes = w.grids().RQGrid_HoleGroups();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    settle();
    EXPECT_EQ(holes.CurrentRow(), 1);
    EXPECT_TRUE(holes.HasFocus());
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(w.cmdArray[7]->isEnabled());
    // The user's own hole takes its editor.
    entrywindow::go(holes, 3, 0);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(w.cmdArray[7]->isEnabled());
}

TEST_F(frmEBEntryTest, CaptionsReadWholeAtSmallAndLargeSizes) {
    EXPECT_EQ(layoutProblems(open()), QStringList());
}

TEST_F(frmEBEntryTest, OpenedInAMainWindowTooSmallForItTheWindowDrawsTheBarInHand) {
    expectTheBarInHandDrawnWhenOpenedTooSmall();
}

// In the window's text fields the editing keys edit; from a check box the
// program's shortcuts hold: Ctrl+V runs Print Preview, Ctrl+A Save As.
TEST_F(frmEBEntryTest, EditingKeysEditInItsFieldsAndTheProgramsShortcutsHoldElsewhere) {
    frmEBEntry& w = open();
    // Each File command the keys run, by item: 4 Save As, 7 Print, 8 Print Preview.
    QStringList ran;
    for (int item : {4, 7, 8}) {
        m_main->mnuFile[item]->setEnabled(true);
        QObject::disconnect(m_main->mnuFile[item], &QAction::triggered, nullptr, nullptr);
        QObject::connect(m_main->mnuFile[item], &QAction::triggered,
                         [&ran, item] { ran << QString::number(item); });
    }
    QApplication::clipboard()->setText("7");
    entrywindow::retype(w.txtArray[6], "3");
    QTest::keyClick(w.txtArray[6], Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.txtArray[6]->selectedText(), "3");
    QTest::keyClick(w.txtArray[6], Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(w.txtArray[6]->Text(), "7");
    EXPECT_TRUE(ran.isEmpty()) << ran.join(", ").toStdString();

    w.chkArray[1]->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), w.chkArray[1]);
    for (Qt::Key key : {Qt::Key_V, Qt::Key_A, Qt::Key_P})
        QTest::keyClick(w.chkArray[1], key, Qt::ControlModifier);
    settle();
    EXPECT_EQ(ran, QStringList({"8", "4", "7"}));
}

// The flange angle is the number the combo shows, picked or typed: a typed angle
// the list writes another way ("-3" for "-03", "9" for "+09") or lacks ("5") is the
// beam's angle when it is accepted, and shows in the list's form in the Selected
// grid and when the beam is looked at again; text with no number in it is no angle.
TEST_F(frmEBEntryTest, ATypedFlangeAngleIsTheAngleAccepted) {
    const struct {
        const char* typed;
        qint16 angle;
        const char* shownAgain;
    } cases[] = {
        // Each one another angle than the one before.
        {"-3", -3, "-03"}, {"9", 9, "+09"},   {"-09", -9, "-09"}, {"5", 5, "+05"},     {"+0", 0, "+00"},
        {"+09", 9, "+09"}, {"abc", 0, "+00"}, {"-3", -3, "-03"},  {"99999", 0, "+00"},
    };
    frmEBEntry& w = open();
    for (const auto& c : cases) {
        w.cboArray[0]->setFocus();
        w.cboArray[0]->lineEdit()->selectAll();
        QTest::keyClicks(w.cboArray[0]->lineEdit(), QString::fromUtf8(c.typed));
        QTest::keyClick(w.cboArray[0], Qt::Key_Tab);
        settle();
        acceptAndLookAgain(w, c.angle, c.shownAgain, c.typed);
        EXPECT_EQ(w.core().ChosenTab(), 1);
    }
}

// An angle pasted or dropped into the combo is the angle accepted as well, whether
// the combo had the focus or not.
TEST_F(frmEBEntryTest, APastedOrDroppedFlangeAngleIsTheAngleAccepted) {
    const struct {
        const char* how;
        qint16 angle;
        const char* shownAgain;
    } cases[] = {{"drop", -3, "-03"}, {"paste", 9, "+09"}, {"drop", 5, "+05"}};
    frmEBEntry& w = open();
    for (const auto& c : cases) {
        const QString text = QString::number(c.angle);
        if (QString::fromUtf8(c.how) == "drop") {
            // Dropped from elsewhere onto the combo while the quantity has the focus.
            w.txtArray[6]->setFocus();
            settle();
            w.cboArray[0]->lineEdit()->clear();
            EXPECT_TRUE(testsupport::dropText(w.cboArray[0]->lineEdit(), text)) << c.how;
        } else {
            w.cboArray[0]->setFocus();
            w.cboArray[0]->lineEdit()->selectAll();
            QApplication::clipboard()->setText(text);
            QTest::keyClick(w.cboArray[0]->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        }
        settle();
        ASSERT_EQ(w.cboArray[0]->Text(), text) << c.how;
        acceptAndLookAgain(w, c.angle, c.shownAgain, c.how);
    }
}
