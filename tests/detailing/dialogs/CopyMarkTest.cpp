// The copy-mark dialog: the new-mark field's characters, case and length, the
// OK button's enabling, the opposite-hand box by entry window, and the calls
// that leave filling, copying and closing to the window that opened it.
#include "../project/FamilyHooks.h"
#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/project/CopyMarkOwner.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/selvac/SelvacProject.h"
#include "DialogFixture.h"
#include "DragAndDrop.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "LayoutChecks.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/QtPrompts.h"
#include "platform/vb/VbConstants.h"

#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

using namespace dialogtest;

namespace {
// An entry window with marks, answering the dialog as the entry windows do.
struct EntryWindow : QWidget, CopyMarkOwner {
    QStringList marks{"B1", "B2"};
    QString inHand = "B2";
    QList<int> clicks;
    QStringList copies;
    bool oppositeHand = false;
    bool throwing = false;

    explicit EntryWindow(const QString& name) { setObjectName(name); }
    void CopyMark_frmLoad(frmCopyMark& dialog) override {
        if (throwing) throw std::runtime_error("no list");
        dialog.cboArray[0]->AddItems(marks);
        dialog.cboArray[0]->setText(inHand);
    }
    void CopyMark_cmdClick(frmCopyMark& dialog, qint16& Index) override {
        clicks << Index;
        if (throwing) throw std::runtime_error("no copy");
        if (Index == 1) {
            dialog.Unload();
            return;
        }
        const QString from = dialog.cboArray[0]->Text();
        const QString to = dialog.txtArray[0]->Text();
        if (marks.contains(to)) {
            Common().MsgBox(QStringLiteral("Invalid Entry!\r\r- The mark you've entered already exists"),
                            vb::vbCritical, QStringLiteral("Cannot Proceed"));
            dialog.txtArray[0]->setFocus();
            return;
        }
        oppositeHand = dialog.chkOppositeHand->Value();
        copies << from + ">" + to;
        marks << to;
        dialog.Unload();
    }
};
} // namespace

class CopyMark : public DialogTest {
protected:
    std::unique_ptr<EntryWindow> window;
    std::unique_ptr<frmCopyMark> dlg;

    void open(const QString& windowName = QStringLiteral("frmSVEntry")) {
        dlg.reset();
        window = std::make_unique<EntryWindow>(windowName);
        dlg = std::make_unique<frmCopyMark>(window.get());
        showActive(dlg.get());
    }
    void TearDown() override {
        dlg.reset();
        window.reset();
        DialogTest::TearDown();
    }
    RQTextBox* newMark() { return dlg->txtArray[0]; }
    QPushButton* ok() { return dlg->cmdArray[0]; }
    // Types each character as a key of its own, those beyond ASCII included.
    void typeNewMark(const QString& text) {
        newMark()->setFocus();
        for (const QChar c : text) {
            const Qt::Key key = c.unicode() < 0x100 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, newMark(), key, QString(c), Qt::NoModifier);
        }
        settle();
    }
};

TEST_F(CopyMark, TheWindowFillsTheSourceAndOkStartsDisabled) {
    open();
    EXPECT_EQ(dlg->windowTitle(), "Copy to New Mark");
    EXPECT_EQ(dlg->Parent(), window.get());
    EXPECT_EQ(dlg->cboArray[0]->ListCount(), 2);
    EXPECT_EQ(dlg->cboArray[0]->Text(), "B2");
    EXPECT_EQ(newMark()->Text(), "");
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_FALSE(ok()->isDefault());
    EXPECT_FALSE(ok()->autoDefault());
    EXPECT_FALSE(dlg->chkOppositeHand->Value());
}

TEST_F(CopyMark, TheNewMarkRefusesEachListedCharacter) {
    // Written out here, not taken from the dialog, so a character dropped from its list shows.
    const QString refused =
        QString::fromUtf8("`\u00AC!\"\u00A3$\u20AC%^&*()_=\u00E9\u00FA\u00ED\u00F3[{]}\u00E1;:'@#~\\|,<.>?");
    ASSERT_EQ(refused.size(), 37);
    open();
    for (const QChar c : refused) {
        SCOPED_TRACE(QString(c).toStdString());
        newMark()->clear();
        typeNewMark(QString(c));
        EXPECT_EQ(newMark()->Text(), "");
        EXPECT_FALSE(ok()->isEnabled());
    }
    // Pasted text is refused as a whole when it holds one of them.
    newMark()->clear();
    newMark()->setFocus();
    newMark()->insert(QStringLiteral("AB,C"));
    EXPECT_EQ(newMark()->Text(), "");
}

TEST_F(CopyMark, TheNewMarkTakesSixCharactersInCapitals) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"b3", "B3"},
        {"abcdefgh", "ABCDEF"},
        {"12 -+/", "12 -+/"},
        {"x/2", "X/2"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        newMark()->clear();
        typeNewMark(QString::fromLatin1(c.typed));
        EXPECT_EQ(newMark()->Text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(ok()->isEnabled());
    }
}

// A mark dragged into the new-mark field (from the entry window, another
// program) is entered as a paste would be: in capitals and whole, or not at
// all when it is too long, holds a refused character or is several marks;
// OK follows what the field then holds.
TEST_F(CopyMark, ADroppedMarkIsTakenWholeInCapitalsOrNotAtAll) {
    const struct {
        const char* dragged;
        const char* shown;
    } cases[] = {
        {"b3\n", "B3"}, {"abcdefgh", ""}, {"AB,C", ""}, {"B4\nB5\n", ""}, {"x/2", "X/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dragged);
        open();
        dlg->cboArray[0]->setFocus();
        EXPECT_EQ(testsupport::dropText(newMark(), QString::fromLatin1(c.dragged)), *c.shown != 0);
        settle();
        EXPECT_EQ(newMark()->Text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(ok()->isEnabled(), *c.shown != 0);
    }
}

// What the user types into a field the dialog opens in, or that takes the
// focus by the keyboard, replaces its text; a click places the cursor.
TEST_F(CopyMark, AFieldTakingTheFocusByTheKeyboardHasItsTextReplacedByTyping) {
    open();
    RQComboBox* source = dlg->cboArray[0];
    ASSERT_EQ(focus(), source);
    QTest::keyClicks(focus(), "B1");
    EXPECT_EQ(source->Text(), "B1");

    typeNewMark("N1");
    // Back by the caption's access key, by Shift+Tab, and after a refused copy.
    press(Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(focus(), source);
    QTest::keyClicks(focus(), "B2");
    EXPECT_EQ(source->Text(), "B2");
    press(Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(focus(), newMark());
    QTest::keyClicks(focus(), "n2");
    EXPECT_EQ(newMark()->Text(), "N2");
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    ASSERT_EQ(focus(), newMark());
    QTest::keyClicks(focus(), "b1");
    QTest::mouseClick(ok(), Qt::LeftButton);
    settle();
    ASSERT_EQ(prompts->messages().size(), 1);
    ASSERT_EQ(focus(), newMark());
    QTest::keyClicks(focus(), "n3");
    EXPECT_EQ(newMark()->Text(), "N3");

    // A click into the field puts the cursor there instead.
    QTest::mouseClick(source->lineEdit(), Qt::LeftButton, {}, QPoint(source->lineEdit()->width() - 4, 5));
    settle();
    ASSERT_EQ(focus(), source);
    QTest::keyClicks(focus(), "X");
    EXPECT_EQ(source->Text(), "B2X");
}

TEST_F(CopyMark, OkFollowsWhetherTheNewMarkHoldsText) {
    open();
    typeNewMark("AB");
    EXPECT_TRUE(ok()->isEnabled());
    // One of two characters selected and removed: text remains.
    newMark()->setSelection(1, 1);
    QTest::keyClick(newMark(), Qt::Key_Backspace);
    EXPECT_EQ(newMark()->Text(), "A");
    EXPECT_TRUE(ok()->isEnabled());
    QTest::keyClick(newMark(), Qt::Key_Backspace);
    EXPECT_FALSE(ok()->isEnabled());
    typeNewMark("C");
    EXPECT_TRUE(ok()->isEnabled());
    QTest::keyClick(newMark(), Qt::Key_Home);
    QTest::keyClick(newMark(), Qt::Key_Delete);
    EXPECT_FALSE(ok()->isEnabled());
    // The source field takes no part.
    dlg->cboArray[0]->setText("");
    typeNewMark("D");
    EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(CopyMark, OnlyTheSelvacWindowOffersOppositeHand) {
    open("frmSVEntry");
    EXPECT_TRUE(dlg->chkOppositeHand->isVisible());
    const int selvacTop = newMark()->y();
    for (const char* name : {"frmSecEntry", "frmEBEntry", "frmAccEntry"}) {
        SCOPED_TRACE(name);
        open(QString::fromLatin1(name));
        EXPECT_FALSE(dlg->chkOppositeHand->isVisible());
        // The new mark moves down into the space the box leaves.
        EXPECT_EQ(rqunits::topTwips(newMark()), 990);
        EXPECT_GT(newMark()->y(), selvacTop);
        EXPECT_GT(dlg->lblArray[1]->y(), selvacTop);
    }
}

// The box follows what the window's family says of its marks, not the window's name.
TEST_F(CopyMark, TheFamilyOfTheWindowSaysWhetherItCopiesOppositeHand) {
    FamilyDescriptor family;
    family.Index = 7;
    family.WindowName = QStringLiteral("frmXYEntry");
    family.CopiesOppositeHand = true;
    ProjectFamilies::Register(family);
    open("frmXYEntry");
    EXPECT_TRUE(dlg->chkOppositeHand->isVisible());
    ProjectFamilies::Unregister(family.Index);
    open("frmXYEntry");
    EXPECT_FALSE(dlg->chkOppositeHand->isVisible());

    familyhooks::change(SelvacProject::FamilyIndex,
                        [](FamilyDescriptor& f) { f.CopiesOppositeHand = false; });
    open("frmSVEntry");
    EXPECT_FALSE(dlg->chkOppositeHand->isVisible());
}

TEST_F(CopyMark, OkIsTheWindowsToAnswer) {
    open();
    QTest::mouseClick(dlg->chkOppositeHand, Qt::LeftButton, {},
                      QPoint(dlg->chkOppositeHand->width() - 6, dlg->chkOppositeHand->height() / 2));
    typeNewMark("b9");
    QTest::mouseClick(ok(), Qt::LeftButton);
    settle();
    EXPECT_EQ(window->clicks, QList<int>({0}));
    EXPECT_EQ(window->copies, QStringList({"B2>B9"}));
    EXPECT_TRUE(window->oppositeHand);
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(CopyMark, ARefusedCopyLeavesTheDialogOpenOnTheNewMark) {
    open();
    typeNewMark("b1");
    QTest::mouseClick(ok(), Qt::LeftButton);
    settle();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages().first().text, "Invalid Entry!\r\r- The mark you've entered already exists");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(focus(), newMark());
    EXPECT_TRUE(window->copies.isEmpty());
}

// The main window's help line as the user reads it: each field's help while it
// has the focus, and the new mark's while the message about it is open, though
// OK was clicked with the mouse (the real message box, not a scripted one).
TEST_F(CopyMark, TheHelpLineFollowsTheFieldsAndTheMessageAboutTheNewMark) {
    RQHelpLine line;
    line.setDefaultText(QStringLiteral("Orlesk Rodazavare Products"));
    Haldor().setHelpLine(&line);
    QtPrompts real;
    Prompts* scripted = Prompts::install(&real);
    open(QStringLiteral("frmAccEntry"));
    ASSERT_EQ(focus(), dlg->cboArray[0]);
    EXPECT_EQ(line.Text(), "Select the mark to copy from");
    press(Qt::Key_Tab);
    ASSERT_EQ(focus(), newMark());
    EXPECT_EQ(line.Text(), "Enter the mark to copy to");
    typeNewMark("b1");
    EXPECT_EQ(line.Text(), "Enter the mark to copy to");

    QString duringMessage;
    QString message;
    whenModal([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Read as the user reads it: once the box has come up and taken the
        // focus, not in the moment between its showing and its activation.
        EXPECT_TRUE(QTest::qWaitFor([box] { return box->isAncestorOf(QApplication::focusWidget()); }, 5000));
        message = box->text();
        duringMessage = line.Text();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(ok(), Qt::LeftButton);
    settle();
    Prompts::install(scripted);
    // The dialog active again, as the desktop makes it once the box has gone.
    QApplication::setActiveWindow(dlg.get());
    settle();
    EXPECT_EQ(message, "Invalid Entry!\r\r- The mark you've entered already exists");
    EXPECT_EQ(duringMessage, "Enter the mark to copy to");
    EXPECT_EQ(focus(), newMark());
    EXPECT_EQ(line.Text(), "Enter the mark to copy to");
    // Back on a button, the line shows its default text again.
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), ok());
    EXPECT_EQ(line.Text(), "Orlesk Rodazavare Products");
    dlg.reset();
    Haldor().setHelpLine(nullptr);
}

TEST_F(CopyMark, CancelAndEscAskTheWindowWhichCloses) {
    open();
    QTest::mouseClick(dlg->cmdArray[1], Qt::LeftButton);
    settle();
    EXPECT_EQ(window->clicks, QList<int>({1}));
    EXPECT_FALSE(dlg->isVisible());

    open();
    typeNewMark("N1");
    press(Qt::Key_Escape);
    EXPECT_EQ(window->clicks, QList<int>({1}));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(window->copies.isEmpty());
}

TEST_F(CopyMark, TheCloseBoxCopiesNothing) {
    open();
    typeNewMark("N1");
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(window->clicks.isEmpty());
    EXPECT_TRUE(window->copies.isEmpty());
}

TEST_F(CopyMark, AWindowThatFailsOrAnswersNothingLeavesTheDialogAsItIs) {
    window = std::make_unique<EntryWindow>("frmSVEntry");
    window->throwing = true;
    dlg = std::make_unique<frmCopyMark>(window.get());
    showActive(dlg.get());
    EXPECT_EQ(dlg->cboArray[0]->ListCount(), 0);
    typeNewMark("N1");
    QTest::mouseClick(ok(), Qt::LeftButton);
    settle();
    EXPECT_EQ(window->clicks, QList<int>({0}));
    EXPECT_TRUE(dlg->isVisible());

    // A parent that is no copy-mark owner at all.
    QWidget plain;
    plain.setObjectName("frmOther");
    dlg = std::make_unique<frmCopyMark>(&plain);
    showActive(dlg.get());
    EXPECT_FALSE(dlg->chkOppositeHand->isVisible());
    typeNewMark("N1");
    QTest::mouseClick(dlg->cmdArray[1], Qt::LeftButton);
    settle();
    EXPECT_TRUE(dlg->isVisible());
    dlg.reset();
}

TEST_F(CopyMark, CaptionsReadWhole) {
    open();
    EXPECT_EQ(testsupport::labelsTouchingOrClipped(dlg.get()) + testsupport::buttonCaptionsCut(dlg.get()),
              QStringList());
}
