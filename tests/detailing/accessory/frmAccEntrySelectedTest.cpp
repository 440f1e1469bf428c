// The accessory entry window's Selected grid as the user works it, inside the
// main window: a field cell edited with its editor keeps the row's reference,
// the details and the project's accessory in step; the row is dated when
// left; a row that fails its check keeps the grid when the user clicks the
// Details tab; a row left for Delete is written unchecked.
#include "../entry/EntryWindowFixture.h"
#include "detailing/accessory/AccEntryGrids.h"
#include "detailing/accessory/AccessoryFamily.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/accessory/frmAccEntry.h"
#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/dialogs/frmQtyEntry.h"
#include "detailing/grid/clsRQGrid.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using entrywindow::settle;

class frmAccEntrySelected : public entrywindow::EntryWindowFixture<frmAccEntry, 3> {
protected:
    void SetUp() override {
        startProgram();
        AccessoryOptions::setChosenTab(Detailing(), 2);
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        AccessoryFamily::Register();
        createMain();
        newProjectWithPhase();
        add(AccessoryType::AngleCleats, "AC1", 12);
        add(AccessoryType::AngleCleats, "AC2", 8).setRevCode(QStringLiteral("A"));
        list().Item(2).setRevised(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        showMain();
    }
    void TearDown() override {
        EntryWindowFixture::TearDown();
        AccessoryProject::RegisterFamily();
    }

    static clsAccessories& list() { return AccessoryProject::accessories(Project()); }
    static clsAccessory& add(AccessoryType type, const char* mark, qint16 qty) {
        return list().Add({.AccType = type, .Mark = QString::fromLatin1(mark), .Qty = qty});
    }
    static clsRQGrid& rq(frmAccEntry& w) { return *w.grids().RQGrid_SelAccessories(); }
};

} // namespace

TEST_F(frmAccEntrySelected, AFieldEditedInTheGridKeepsTheRowTheDetailsAndTheAccessoryInStep) {
    frmAccEntry& w = open();
    MSGrid& g = *w.grdArray[0];
    ASSERT_TRUE(g.isVisible());
    entrywindow::go(rq(w), 1, 4);
    entrywindow::typeInEditor("cboGrid_SelAccessories", QStringLiteral("205"));
    entrywindow::go(rq(w), 1, 1);
    EXPECT_EQ(g.TextMatrix(1, 5), "MTC 205");
    EXPECT_EQ(list().Item(1).StringField(1), "MTC 205") << "the reference is written at once";
    EXPECT_EQ(w.core().Buffer_Field_Integer(0), 205) << "the details follow the cell";
    EXPECT_EQ(list().Item(1).IntegerField(0), 145) << "the depth waits for the row";

    entrywindow::go(rq(w), 2, 1);
    EXPECT_EQ(list().Item(1).IntegerField(0), 205);
    EXPECT_EQ(g.TextMatrix(1, 2), "") << "a mark never dated keeps its letters";
    EXPECT_EQ(g.TextMatrix(1, 3), "14/03/2026 09:26:53");
    EXPECT_TRUE(m_prompts.messages().isEmpty());

    // The second mark was dated before: its letters step.
    entrywindow::typeInEditor("txtGrid_SelAccessories", QStringLiteral("9"));
    entrywindow::go(rq(w), 1, 1);
    EXPECT_EQ(list().Item(2).Qty(), 9);
    EXPECT_EQ(list().Item(2).RevCode(), "B");
    EXPECT_EQ(g.TextMatrix(2, 2), "B");
}

TEST_F(frmAccEntrySelected, ARowThatFailsItsCheckKeepsTheSelectedTab) {
    frmAccEntry& w = open();
    entrywindow::go(rq(w), 1, 1);
    entrywindow::typeInEditor("txtGrid_SelAccessories", QStringLiteral("0"));
    m_prompts.answer(vb::vbOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    settle();
    ASSERT_FALSE(m_prompts.messages().isEmpty());
    EXPECT_EQ(m_prompts.messages().last().title, "Mark: AC1 - Cannot Proceed");
    EXPECT_TRUE(w.grdArray[0]->isVisible()) << "the Selected tab stays";
    EXPECT_EQ(w.tabArray0->currentIndex(), 1);
    EXPECT_EQ(list().Item(1).Qty(), 12);
}

TEST_F(frmAccEntrySelected, ARowLeftForDeleteIsWrittenWithoutItsCheckOrADate) {
    frmAccEntry& w = open();
    entrywindow::go(rq(w), 2, 0);
    entrywindow::typeInEditor("txtGrid_SelAccessories", QStringLiteral("AC9"));
    // The focus goes to Delete: the row is written as typed, unchecked and undated.
    w.cmdArray[2]->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_EQ(list().Item(2).mark(), "AC9");
    EXPECT_EQ(list().Item(2).RevCode(), "A");
    EXPECT_EQ(list().Item(2).revised(), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

TEST_F(frmAccEntrySelected, ANewRowLeftBlankIsCheckedBeforeTheWindowCloses) {
    frmAccEntry& w = open();
    QPointer<frmAccEntry> alive(&w);
    entrywindow::go(rq(w), 1, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    settle();
    ASSERT_EQ(list().Count(), 3) << "F7 adds the row's accessory";
    m_prompts.answer(vb::vbOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    settle();
    ASSERT_TRUE(alive) << "a blank mark cannot be left by closing";
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].title, "Cannot Proceed");
    EXPECT_TRUE(m_prompts.messages()[0].text.contains("The mark you've entered is blank"))
        << m_prompts.messages()[0].text.toStdString();
    m_prompts.clear();
    // Delete drops the blank row; the window then closes with the two marks.
    w.cmdArray[2]->click();
    settle();
    EXPECT_EQ(list().Count(), 2);
    m_prompts.answer(vb::vbNo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(alive);
    EXPECT_EQ(list().Count(), 2);
}

TEST_F(frmAccEntrySelected, InAPhasedProjectAClickOnARowsQtyOpensItsPhaseQuantities) {
    OpenProject::setIsPhased(true);
    frmAccEntry& w = open();
    MSGrid& g = *w.grdArray[0];
    entrywindow::go(rq(w), 1, 0);
    EXPECT_FALSE(entrywindow::cellEnabled(rq(w), 1)) << "the quantity is never typed";
    // Other cells open nothing.
    entrywindow::DialogCloser closer;
    entrywindow::clickCell(g, 1, 0);
    entrywindow::clickCell(g, 1, 4);
    closer.stop();
    EXPECT_TRUE(closer.opened.isEmpty()) << closer.opened.join(", ").toStdString();

    QStringList opened;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<frmQtyEntry*>(QApplication::activeModalWidget());
        if (!d) return;
        answer.stop();
        opened << d->windowTitle();
        d->txtArray[0]->setFocus();
        d->txtArray[0]->selectAll();
        QTest::keyClicks(d->txtArray[0], "7");
        QTest::keyClick(d->txtArray[0], Qt::Key_Return);
        QTest::mouseClick(d->cmdArray[0], Qt::LeftButton);
        if (QApplication::activeModalWidget() == d) d->close();
    });
    answer.start(10);
    entrywindow::clickCell(g, 1, 1);
    entrywindow::waitUntil([&] { return !opened.isEmpty() && !QApplication::activeModalWidget(); });
    answer.stop();
    settle();
    EXPECT_EQ(opened, QStringList{"Analyse Quantity by Phase"});
    EXPECT_EQ(list().Item(1).Qty(), 7);
    EXPECT_EQ(list().Item(1).PhaseQtys().Qty(), 7);
    EXPECT_EQ(g.TextMatrix(1, 1), "7");
    EXPECT_TRUE(rq(w).Row_Dirty()) << "leaving the row writes it";
    // The keys that follow go to the editor of the cell the click came from
    // (the reference's list), whose help shows.
    QApplication::setActiveWindow(m_main);
    settle();
    EXPECT_EQ(rq(w).CurrentCol(), 4);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), "cboGrid_SelAccessories");
    auto* references = qobject_cast<RQComboBox*>(editor);
    ASSERT_NE(references, nullptr);
    EXPECT_FALSE(references->HelpText().isEmpty());
    EXPECT_EQ(Haldor().HelpLine()->Text(), references->HelpText());
    failOnMessages();
}

// The split opens on the user's move from the mark over the locked quantity
// to the revision letters; a save, committing the row where it stands,
// announces that cell again and opens nothing.
TEST_F(frmAccEntrySelected, InAPhasedProjectASaveOpensNoPhaseQuantities) {
    OpenProject::setIsPhased(true);
    frmAccEntry& w = open();
    entrywindow::DialogCloser closer;
    entrywindow::go(rq(w), 1, 0);
    entrywindow::go(rq(w), 1, 2);
    ASSERT_EQ(closer.opened, QStringList{"Analyse Quantity by Phase"});
    closer.opened.clear();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("ACC.HQN");
    m_prompts.answer(file);
    m_main->mnuFile_Click(3); // Save
    settle();
    closer.stop();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(closer.opened.isEmpty()) << closer.opened.join(", ").toStdString();
    EXPECT_EQ(rq(w).CurrentCol(), 2);
}

TEST_F(frmAccEntrySelected, EscapeUndoesARowsEditAfterItsCheckRefusedIt) {
    frmAccEntry& w = open();
    MSGrid& g = *w.grdArray[0];
    entrywindow::go(rq(w), 2, 0);
    entrywindow::typeInEditor("txtGrid_SelAccessories", QStringLiteral("AC1"));
    m_prompts.answer(vb::vbOK);
    entrywindow::go(rq(w), 1, 0);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_TRUE(m_prompts.messages()[0].text.contains("The mark you've entered already exists"));
    ASSERT_EQ(rq(w).CurrentRow(), 2) << "the refused row keeps the focus";
    m_prompts.clear();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), "txtGrid_SelAccessories");
    QTest::keyClick(editor, Qt::Key_Escape);
    settle();
    EXPECT_EQ(g.TextMatrix(2, 0), "AC2");
    EXPECT_EQ(qobject_cast<RQTextBox*>(editor)->Text(), "AC2");
    EXPECT_EQ(w.core().Buffer_Mark(), "AC2");
    // The row is left without a question and the marks are as they were.
    entrywindow::go(rq(w), 1, 0);
    EXPECT_EQ(rq(w).CurrentRow(), 1);
    failOnMessages();
    EXPECT_EQ(list().Item(1).mark(), "AC1");
    EXPECT_EQ(list().Item(2).mark(), "AC2");
    EXPECT_EQ(g.TextMatrix(1, 0), "AC1");
    EXPECT_EQ(g.TextMatrix(2, 0), "AC2");
}

// A mark read from a file in small letters ("b2") is another mark than B2:
// Escape puts it back as stored, so the row is left with its mark unchanged.
TEST_F(frmAccEntrySelected, EscapePutsBackASmallLetterMarkAsStored) {
    add(AccessoryType::AngleCleats, "b2", 4);
    frmAccEntry& w = open();
    MSGrid& g = *w.grdArray[0];
    int row = 0;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 0) == "b2") row = r;
    ASSERT_GT(row, 0);
    entrywindow::go(rq(w), row, 0);
    entrywindow::typeInEditor("txtGrid_SelAccessories", QStringLiteral("AC9"));
    // Back to the mark cell from the next one: its editor now holds the typed mark.
    entrywindow::go(rq(w), row, 1);
    entrywindow::go(rq(w), row, 0);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), "txtGrid_SelAccessories");
    ASSERT_EQ(qobject_cast<RQTextBox*>(editor)->Text(), "AC9");
    QTest::keyClick(editor, Qt::Key_Escape);
    settle();
    EXPECT_EQ(g.TextMatrix(row, 0), "b2");
    EXPECT_EQ(qobject_cast<RQTextBox*>(editor)->Text(), "b2");
    entrywindow::go(rq(w), 1, 1);
    failOnMessages();
    const qint32 b2 = list().IndexByMark(QStringLiteral("b2"), AccessoryType::AngleCleats);
    ASSERT_GE(b2, 1);
    EXPECT_EQ(list().Item(b2).mark(), "b2");
    EXPECT_EQ(g.TextMatrix(row, 0), "b2");
}

TEST_F(frmAccEntrySelected, KeysTypedAtOnceAfterARefusedRowAreTheCells) {
    frmAccEntry& w = open();
    MSGrid& g = *w.grdArray[0];
    entrywindow::go(rq(w), 2, 0);
    entrywindow::typeInEditor("txtGrid_SelAccessories", QStringLiteral("AC1"));
    m_prompts.answer(vb::vbOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    settle();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_TRUE(m_prompts.messages()[0].text.contains("The mark you've entered already exists"));
    ASSERT_EQ(rq(w).CurrentRow(), 2) << "the refused row keeps the focus";
    m_prompts.clear();
    // The mark put right in the editor that came back, and the row left again.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), "txtGrid_SelAccessories");
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, "5");
    QTest::keyClick(editor, Qt::Key_Up);
    settle();
    failOnMessages();
    EXPECT_EQ(rq(w).CurrentRow(), 1);
    EXPECT_EQ(g.TextMatrix(2, 0), "AC5");
    EXPECT_EQ(list().Item(2).mark(), "AC5");
    EXPECT_EQ(list().Item(1).mark(), "AC1");
}

TEST_F(frmAccEntrySelected, BackFromAnotherChildWindowTheKeysGoToTheCellItLeft) {
    frmAccEntry& w = open();
    entrywindow::go(rq(w), 1, 0);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "txtGrid_SelAccessories");
    // Another child window of the main window takes the focus, and the View
    // menu brings this one back.
    auto* other = new QWidget;
    auto* field = new QLineEdit(other);
    QMdiSubWindow* child = m_main->mdiArea()->addSubWindow(other);
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->show();
    m_main->mdiArea()->setActiveSubWindow(child);
    field->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), field);
    m_main->mnuView_Click(3);
    settle();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), "txtGrid_SelAccessories");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(rq(w).CurrentRow(), 1);
    EXPECT_EQ(Haldor().HelpLine()->Text(), "Enter the accessory mark");
    // The mark is still selected, as the cell showed it when left: typed keys replace it.
    auto* box = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->selectedText(), "AC1");
    QTest::keyClicks(editor, "AC9");
    entrywindow::go(rq(w), 2, 0);
    EXPECT_EQ(list().Item(1).mark(), "AC9");
    failOnMessages();
    child->close();
}

TEST_F(frmAccEntrySelected, AListCellTakesOnlyTheTextsOfItsList) {
    add(AccessoryType::PurlinRailCleats, "P1", 3);
    frmAccEntry& w = open();
    w.cboArray[0]->setText(QStringLiteral("Purlin/Rail Cleats"));
    settle();
    MSGrid& g = *w.grdArray[0];
    ASSERT_EQ(g.TextMatrix(1, 5), "Double");
    // Keys meant for the depth, typed into Double/Single, are refused there.
    entrywindow::go(rq(w), 1, 5);
    auto* editor = qobject_cast<RQComboBox*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), "cboGrid_SelAccessories");
    editor->lineEdit()->selectAll();
    QTest::keyClicks(editor, "205");
    settle();
    EXPECT_EQ(editor->Text(), "Double");
    entrywindow::go(rq(w), 1, 4);
    EXPECT_EQ(g.TextMatrix(1, 5), "Double");
    EXPECT_EQ(g.TextMatrix(1, 8), "MD 145B");
    // A letter or two of an entry is completed to it.
    entrywindow::go(rq(w), 1, 5);
    editor->lineEdit()->selectAll();
    QTest::keyClicks(editor, "si");
    settle();
    EXPECT_EQ(editor->Text(), "Single");
    entrywindow::go(rq(w), 1, 1);
    failOnMessages();
    EXPECT_EQ(g.TextMatrix(1, 5), "Single");
    EXPECT_EQ(g.TextMatrix(1, 8), "MS 145B");
    // A key the entry shown cannot take begins another entry.
    entrywindow::go(rq(w), 1, 5);
    editor->lineEdit()->end(false);
    QTest::keyClicks(editor, "d");
    settle();
    EXPECT_EQ(editor->Text(), "Double");
    editor->lineEdit()->end(false);
    QTest::keyClicks(editor, "s");
    settle();
    EXPECT_EQ(editor->Text(), "Single");
    entrywindow::go(rq(w), 1, 1);
    // Leaving for the Details tab writes the row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    settle();
    failOnMessages();
    const clsAccessory& p1 =
        list().Item(list().IndexByMark(QStringLiteral("P1"), AccessoryType::PurlinRailCleats));
    EXPECT_EQ(p1.StringField(1), "Single");
    EXPECT_EQ(p1.StringField(4), "MS 145B");
}

TEST_F(frmAccEntrySelected, EscapePutsBackTheReferenceADepthCellBuilt) {
    frmAccEntry& w = open();
    MSGrid& g = *w.grdArray[0];
    entrywindow::go(rq(w), 1, 4);
    entrywindow::typeInEditor("cboGrid_SelAccessories", QStringLiteral("205"));
    entrywindow::go(rq(w), 1, 1);
    ASSERT_EQ(list().Item(1).StringField(1), "MTC 205") << "the reference is written at once";
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    settle();
    EXPECT_EQ(g.TextMatrix(1, 4), "145");
    EXPECT_EQ(g.TextMatrix(1, 5), "MTC 145");
    EXPECT_EQ(w.core().Buffer_Field_String(1), "MTC 145");
    entrywindow::go(rq(w), 2, 1);
    failOnMessages();
    EXPECT_EQ(list().Item(1).IntegerField(0), 145);
    EXPECT_EQ(list().Item(1).StringField(1), "MTC 145") << "the depth and its reference agree";
}

// Up on the first row wraps to the bottom of the grid, passing the rows of
// the columns without an open cell; the window shows only the accessory it
// lands on.
TEST_F(frmAccEntrySelected, AKeyThatWrapsRoundTheGridShowsOnlyTheAccessoryItLandsOn) {
    for (int i = 3; i <= 20; ++i)
        add(AccessoryType::AngleCleats, QStringLiteral("AC%1").arg(i).toLatin1().constData(), 2);
    frmAccEntry& w = open();
    entrywindow::go(rq(w), 1, 1);
    ASSERT_EQ(w.core().Buffer_Mark(), "AC1");
    QStringList captions;
    QObject::connect(&w, &QWidget::windowTitleChanged, &w, [&](const QString& t) { captions << t; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    settle();
    EXPECT_EQ(rq(w).CurrentRow(), 20);
    EXPECT_EQ(w.core().Buffer_Mark(), "AC20");
    EXPECT_EQ(w.windowTitle(), "Accessory Entry - Mark [AC20]");
    EXPECT_EQ(captions.join(" | "), "Accessory Entry - Mark [AC20]");
}

// A double click on New adds one row, as one click does: the second press
// neither adds a second row nor finds the new blank one refused.
TEST_F(frmAccEntrySelected, ADoubleClickOnNewAddsOneRow) {
    frmAccEntry& w = open();
    MSGrid& g = *w.grdArray[0];
    ASSERT_TRUE(g.isVisible());
    QPushButton* add = w.cmdArray[0];
    QWidget* top = add->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, add->mapTo(top, add->rect().center()));
    settle();
    EXPECT_EQ(list().Count(), 3);
    EXPECT_EQ(g.Rows(), 4) << "the heading and three rows";
    failOnMessages();
}

// The cell the grid stands on when the type changes is the new type's cell:
// its editor offers that column's list and shows the cell's text, and a
// choice made there is written.
TEST_F(frmAccEntrySelected, AfterATypeChangeTheCurrentCellsEditorIsTheNewTypes) {
    clsAccessory& cleat = add(AccessoryType::EavesBeamCleats, "E1", 4);
    cleat.setField_Integer(0, 150);
    frmAccEntry& w = open();
    MSGrid& g = *w.grdArray[0];
    entrywindow::go(rq(w), 1, 4);
    w.cboArray[0]->setText(QStringLiteral("Eaves Beam Cleats"));
    settle();
    ASSERT_EQ(g.TextMatrix(1, 4), "Bolt On");
    entrywindow::go(rq(w), 1, 4);
    auto* editor = qobject_cast<RQComboBox*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QStringList items;
    for (int i = 0; i < editor->count(); ++i)
        items << editor->itemText(i);
    EXPECT_EQ(items, (QStringList{"Weld On", "Bolt On"})) << "not the angle cleat's depths";
    EXPECT_EQ(editor->Text(), "Bolt On");
    entrywindow::typeInEditor("cboGrid_SelAccessories", QStringLiteral("Weld On"));
    entrywindow::go(rq(w), 1, 1);
    EXPECT_EQ(g.TextMatrix(1, 4), "Weld On");
    EXPECT_EQ(g.TextMatrix(1, 5), "Uncoated");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    settle();
    failOnMessages();
    EXPECT_EQ(cleat.StringField(0), "Weld On");
}

// A cleat copied on the Selected tab is the row in hand, though another type's
// accessory stands between it and its source in the project: what is typed
// there is the copy's, and the source's row, gone back to, is the source's.
TEST_F(frmAccEntrySelected, ACleatCopiedOnTheSelectedTabIsTheRowInHand) {
    add(AccessoryType::SelvacEndCleats, "SE1", 4);
    frmAccEntry& w = open();
    const MSGrid& g = *w.grdArray[0];
    entrywindow::go(rq(w), 2, 1);
    ASSERT_EQ(w.core().Buffer_Mark(), "AC2");

    entrywindow::copyMarkThroughDialog(w.cmdArray[4], QStringLiteral("AC2"), QStringLiteral("ac9"));
    QApplication::setActiveWindow(m_main);
    failOnMessages();
    ASSERT_EQ(list().Count(), 4);
    EXPECT_EQ(list().Item(4).mark(), "AC9");
    EXPECT_EQ(g.TextMatrix(3, 0), "AC9");
    EXPECT_EQ(w.core().Buffer_Mark(), "AC9");
    EXPECT_EQ(rq(w).CurrentRow(), 3);

    // The row in hand edited where it stands, then left.
    const auto typeQty = [&](int row, qint16 qty) {
        entrywindow::go(rq(w), row, 1);
        ASSERT_EQ(g.TextMatrix(rq(w).CurrentRow(), 0), w.core().Buffer_Mark());
        ASSERT_NO_FATAL_FAILURE(entrywindow::typeInEditor("txtGrid_SelAccessories", QString::number(qty)));
        entrywindow::go(rq(w), 1, 1);
        settle();
        failOnMessages();
    };
    ASSERT_NO_FATAL_FAILURE(typeQty(rq(w).CurrentRow(), 5));
    EXPECT_EQ(list().Item(4).Qty(), 5);
    EXPECT_EQ(list().Item(2).Qty(), 8);
    EXPECT_EQ(list().Item(3).Qty(), 4);
    ASSERT_NO_FATAL_FAILURE(typeQty(2, 6));
    EXPECT_EQ(list().Item(2).Qty(), 6);
    EXPECT_EQ(list().Item(4).Qty(), 5);
    EXPECT_EQ(list().Item(4).mark(), "AC9");
}
