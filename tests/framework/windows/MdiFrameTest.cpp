/*
 * Drives an MDI main window through Google Test and checks its menus, toolbar, status line,
 * closing sequence, failure messages and keyboard focus. A frame subclass replaces the command and
 * save-file handlers with ones that append text to a list, so a test triggers an action or sends a
 * key and then compares that list with the expected strings. Child windows holding line edits show
 * where typed keys really land. The frames share the global Haldor() object, the clipboard and the
 * application's focus, so the INI path is put back after use and the keyboard tests wait for an
 * active window first.
 */
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "framework/frmMdiFrame.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQUnits.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <new>
#include <optional>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

// A program frame with the standard menus and toolbar that records the
// commands and events it is handed.
class PlanFrame : public frmMdiFrame {
public:
    // Builds the menus in the order File, Options, Window, Help, which fixes their places in
    // mnuMain: the menu test finds Options at 1 and Help at 3. The overrides below already take
    // effect here, because the virtual calls are made while a PlanFrame is being constructed and
    // its members are ready.
    explicit PlanFrame(bool closeItem = false) : frmMdiFrame(QStringLiteral("Plan")) {
        QMenu* file = addFileMenu();
        addItem(file, QStringLiteral("E&xit")); // 14
        connectFileMenu();
        addOptionsMenu();
        addWindowMenu(closeItem);
        addHelpMenu();
        // Ten buttons numbered from 1, with 4 and 8 as separators. The icon callback returns a
        // null icon, so no image resources are needed.
        buildToolbar(10, {4, 8}, [](int) { return QIcon(); });
        makeSaveFile(QStringLiteral("Plan Program"), 14, QStringLiteral("PLN"));
        startFileCommands();
        setCommandTooltips();
        captionExitAndAbout(14, QStringLiteral("Plan Program"));
        // Drops whatever the set-up steps recorded, so a test's list starts empty and holds just
        // what the test caused.
        calls.clear();
    }
    // The global pointer is reset only while it still refers to this frame's object, since a frame
    // built later may have put its own there. The reset comes before the delete so that Haldor()
    // is not left with a dangling pointer.
    ~PlanFrame() override {
        if (Haldor().SaveFile() == m_SaveFile) Haldor().setSaveFile(nullptr);
        delete m_SaveFile;
    }

    QStringList calls;
    // The answer QueryUnload gives, true by default so that the frame may close. The closing test
    // swaps in functions that refuse, throw or ask for another close.
    std::function<bool()> unload = [] { return true; };

    void mnuFile_Click(int Index) override { calls << "File " + QString::number(Index); }
    void mnuOptions_Click(int Index) override { calls << "Options " + QString::number(Index); }
    void mnuHelp_Click(int Index) override { calls << "Help " + QString::number(Index); }
    QString TechnicalHandbookPath() const override { return {}; }
    // The flag is written as a number, so true is recorded as "Blank 1" and false as "Blank 0".
    void SaveFile_BlankUpdated(bool Blank) override { calls << "Blank " + QString::number(Blank); }
    void SaveFile_DirtyUpdated(bool Dirty) override { calls << "Dirty " + QString::number(Dirty); }
    void SaveFile_FileNameUpdated(const QString& FileName) override { calls << "Name " + FileName; }
    // The bool reference of the three file handlers is left as the caller set it; nothing is read
    // or written, the call is just noted.
    void SaveFile_NewFile(bool&) override { calls << "New"; }
    void SaveFile_OpenFile(bool&, const QString& FileName) override { calls << "Open " + FileName; }
    void SaveFile_SaveFile(bool&, const QString& FileName) override { calls << "Save " + FileName; }
    bool QueryUnload() override { return unload(); }
    void logCommandFailure(const QString& line) const override { logged << line; }
    // Mutable because logCommandFailure is const and still has to append here.
    mutable QStringList logged;

    using frmMdiFrame::guarded;
    using frmMdiFrame::runHelpCommand;
    using frmMdiFrame::runOptionsCommand;
};

// Searches by object name, not by caption, and gives null when there is no match, so callers
// assert the result before using it.
QMenu* menuNamed(const frmMdiFrame& frame, const QString& name) {
    for (QMenu* menu : frame.mnuMain)
        if (menu->objectName() == name) return menu;
    return nullptr;
}

// Child windows, each holding a field that takes the window's focus (and a
// second one below it when asked), shown in the frame made active.
struct FieldWindows {
    // Runs parallel to fields: fields[i] sits inside the window wrapped by children[i]. Both lists
    // only borrow their pointers; the MDI area owns the subwindows, and they go with the frame.
    QList<QMdiSubWindow*> children;
    QList<QLineEdit*> fields;
};
// Creates one child per name in the order given, so the indexes in the result follow the names.
// Activation by the window system can come later than the return, so callers wait with
// qWaitForWindowActive before they send keys.
FieldWindows showFieldWindows(PlanFrame& frame, std::initializer_list<const char*> names,
                              bool secondField = false) {
    FieldWindows made;
    for (const char* name : names) {
        auto* window = new QWidget;
        auto* field = new QLineEdit(window);
        // The extra field lies 40 pixels lower and is not returned. It gives the focus another
        // place to go within the same child.
        if (secondField) (new QLineEdit(window))->move(0, 40);
        // Focus given to the container passes on to the field, so activating the child is enough
        // to put the keys there.
        window->setFocusProxy(field);
        QMdiSubWindow* child = frame.mdiArea()->addSubWindow(window);
        child->setWindowTitle(name);
        child->resize(300, 200);
        made.children << child;
        made.fields << field;
    }
    frame.resize(900, 700);
    frame.show();
    for (QMdiSubWindow* child : made.children)
        child->show();
    QApplication::setActiveWindow(&frame);
    return made;
}

} // namespace

// Checks the captions, shortcuts and tooltips derived from the description "Plan", then the
// initial state of the save-file object, and last that its events arrive at the frame's overrides.
TEST(frmMdiFrame, FileCommandsButtonsAndCaptionsFollowTheFileDescription) {
    PlanFrame frame;
    // Indexes 0 to 14, the Exit item added by the test's frame being the last. The size is
    // asserted first because the lines below index straight into the list.
    ASSERT_EQ(frame.mnuFile.size(), 15);
    EXPECT_EQ(frame.mnuFile[0]->text(), "&New Plan");
    EXPECT_EQ(frame.mnuFile[1]->text(), "&Open Plan...");
    EXPECT_EQ(frame.mnuFile[3]->text(), "&Save Plan");
    EXPECT_EQ(frame.mnuFile[4]->text(), "Save Plan &As...");
    EXPECT_EQ(frame.mnuFile[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_FALSE(frame.mnuFile[9]->isVisible()); // Print File
    for (int separator : {2, 5, 10, 13})
        EXPECT_TRUE(frame.mnuFile[separator]->isSeparator()) << separator;
    EXPECT_EQ(frame.mnuFile[14]->text(), "E&xit\tAlt+F4");
    EXPECT_EQ(frame.tbrButton(1)->toolTip(), "New Plan (Ctrl+N)");
    EXPECT_EQ(frame.tbrButton(3)->toolTip(), "Save Plan (Ctrl+S)");
    EXPECT_TRUE(frame.tbrButton(5)->toolTip().startsWith("Print (Ctrl+P) ["));
    EXPECT_EQ(frame.mnuHelp[7]->text(), "About Plan Program...");
    // The Help items are looked up by key and the keys may have gaps: 3 is absent although 7
    // exists.
    EXPECT_FALSE(frame.mnuHelp.contains(3));
    EXPECT_FALSE(frame.mnuOptions[6]->isEnabled());

    ASSERT_TRUE(frame.SaveFile());
    EXPECT_EQ(frame.SaveFile()->FileDescription(), "Plan");
    EXPECT_EQ(frame.SaveFile()->FileExtension(), "PLN");
    EXPECT_TRUE(frame.SaveFile()->Blank());
    EXPECT_FALSE(frame.SaveFile()->Dirty());
    EXPECT_TRUE(frame.SaveFile()->FileName().isEmpty());
    EXPECT_EQ(Haldor().SaveFile(), frame.SaveFile());

    // The design-file object's events reach the program.
    frame.SaveFile()->setDirty(true);
    // Two setter calls give three events. "Blank 0" arrives between the other two without a call
    // of its own, as a file that has been changed and named no longer counts as blank.
    frame.SaveFile()->setFileName(QStringLiteral("/plans/a.PLN"));
    EXPECT_EQ(frame.calls, QStringList({"Dirty 1", "Blank 0", "Name /plans/a.PLN"}));
}

// Each button is run twice, once by triggering its action and once by calling the click handler
// directly, so both routes must lead to the same File command.
TEST(frmMdiFrame, ToolbarButtonsRunTheirFileItemOnlyWhileEnabled) {
    PlanFrame frame;
    ASSERT_EQ(frame.tbrButtons.size(), 10);
    // Pairs a button number, counted from 1, with the mnuFile index it runs, counted from 0; an
    // empty optional marks a separator. Button 5 runs item 7, for example, so the expected list is
    // "File 7" twice, and button 4 must record nothing by either route.
    const std::vector<std::pair<int, std::optional<int>>> cases{{1, 0},  {2, 1},  {3, 3}, {4, std::nullopt},
                                                                {5, 7},  {6, 8},  {7, 6}, {8, std::nullopt},
                                                                {9, 11}, {10, 12}};
    for (const auto& [button, item] : cases) {
        frame.calls.clear();
        EXPECT_EQ(frame.tbrButton(button)->isSeparator(), !item.has_value()) << button;
        frame.tbrButton(button)->trigger();
        frame.tbrMain_ButtonClick(button);
        const QStringList expected =
            item ? QStringList{"File " + QString::number(*item), "File " + QString::number(*item)}
                 : QStringList{};
        EXPECT_EQ(frame.calls, expected) << button;
    }
    frame.calls.clear();
    // A number past the last button has to be ignored without a failure.
    frame.tbrMain_ButtonClick(11); // there is none
    frame.tbrButton(2)->setEnabled(false);
    frame.tbrMain_ButtonClick(2);
    // Button 1 was not disabled itself, so its silence must come from the state of the toolbar as
    // a whole.
    frame.tbrMain()->setEnabled(false);
    frame.tbrButton(1)->trigger();
    EXPECT_TRUE(frame.calls.isEmpty()) << frame.calls.join(", ").toStdString();
}

TEST(frmMdiFrame, MenuCommandsRunOnlyWhileTheirMenuIsEnabled) {
    PlanFrame frame;
    QMenu* options = menuNamed(frame, "mnuMainOptions");
    QMenu* help = menuNamed(frame, "mnuMainHelp");
    ASSERT_TRUE(options && help);
    EXPECT_EQ(frame.mnuMain.indexOf(options), 1);
    EXPECT_EQ(frame.mnuMain.indexOf(help), 3);

    // Clears the record before triggering five items from three menus, so each run returns just
    // its own commands and the runs can be compared.
    const auto runAll = [&] {
        frame.calls.clear();
        frame.mnuFile[3]->trigger();
        frame.mnuFile[14]->trigger();
        frame.mnuOptions[1]->trigger();
        frame.mnuHelp[5]->trigger();
        frame.mnuHelp[7]->trigger();
        return frame.calls;
    };
    EXPECT_EQ(runAll(), QStringList({"File 3", "File 14", "Options 1", "Help 5", "Help 7"}));
    // Disables the menus through their title actions and leaves the items alone, so it is the
    // state of the menu that has to hold the commands back. as_const keeps the range loop from
    // detaching the shared Qt list.
    for (QMenu* menu : std::as_const(frame.mnuMain))
        menu->menuAction()->setEnabled(false);
    EXPECT_TRUE(runAll().isEmpty());
    // With one menu enabled again, a single command of the five comes through, which shows that
    // each menu is checked by itself.
    options->menuAction()->setEnabled(true);
    EXPECT_EQ(runAll(), QStringList({"Options 1"}));
}

TEST(frmMdiFrame, TheCommonOptionsAndHelpCommandsLeaveTheOthersToTheProgram) {
    // Haldor() outlives this test, so the old path is kept here and restored at the end.
    const QString ini = Haldor().PathToApplicationINI();
    // Set before the frame is built, so that anything read or written under this path from then on
    // stays in the fresh folder.
    Haldor().setPathToApplicationINI(testsupport::freshFolder("mdiframe") + "/Plan.INI");
    PlanFrame frame;
    const bool kept = Haldor().SaveWindowPositions();
    // A true result means the command was dealt with here. Item 0 flips the setting and its check
    // mark; running it a second time brings the first value back.
    EXPECT_TRUE(frame.runOptionsCommand(0));
    EXPECT_EQ(Haldor().SaveWindowPositions(), !kept);
    EXPECT_EQ(frame.mnuOptions[0]->isChecked(), !kept);
    EXPECT_TRUE(frame.runOptionsCommand(0));
    EXPECT_EQ(Haldor().SaveWindowPositions(), kept);
    // False hands the command back to the program. The -1 covers an index that belongs to no item,
    // which must be declined in the same way.
    for (int index : {2, 5, 6, 7, -1})
        EXPECT_FALSE(frame.runOptionsCommand(index)) << index;
    for (int index : {2, 3, 4, 6, 8, -1})
        EXPECT_FALSE(frame.runHelpCommand(index, nullptr)) << index;
    Haldor().setPathToApplicationINI(ini);
}

// Runs once without and once with the Close item, as that item shifts the positions of the entries
// after it.
TEST(frmMdiFrame, TheWindowMenuListsTheWindowsAndMayCloseTheActiveOne) {
    for (const bool closeItem : {false, true}) {
        SCOPED_TRACE(closeItem);
        PlanFrame frame(closeItem);
        QMenu* window = menuNamed(frame, "mnuMainWindow");
        ASSERT_TRUE(window);
        // With no child windows open the menu has nothing to list, and its title is hidden.
        EXPECT_FALSE(window->menuAction()->isVisible());
        // Guarded pointers, because closing a child may delete it; they then turn null instead of
        // dangling, and the check after the close accepts either a deleted or a hidden window.
        QPointer<QMdiSubWindow> first = frame.mdiArea()->addSubWindow(new QLabel("one"));
        first->setWindowTitle("Beams");
        QPointer<QMdiSubWindow> second = frame.mdiArea()->addSubWindow(new QLabel("two"));
        second->setWindowTitle("Rails");
        frame.show();
        first->show();
        second->show();
        frame.mdiArea()->setActiveSubWindow(first);

        // The window list is brought up to date when the menu is about to open, so the signal is
        // sent by hand in place of popping the menu up.
        Q_EMIT window->aboutToShow();
        QStringList texts;
        QList<bool> checked;
        for (QAction* action : window->actions()) {
            if (action->isSeparator()) continue;
            texts << action->text();
            checked << action->isChecked();
        }
        const QStringList listed{"&1 Beams", "&2 Rails"};
        EXPECT_EQ(texts, closeItem ? QStringList{"&Close\tCtrl+F4"} + listed : listed);
        // The Close entry has no place in the comparison of check marks, so it is skipped when
        // present. The mark belongs to Beams, the active child.
        EXPECT_EQ(checked.mid(closeItem ? 1 : 0), QList<bool>({true, false}));

        // Picks Rails. Without the Close item it stands at index 1; Close and one separator push
        // it to 3, since actions() counts separators too.
        window->actions()[closeItem ? 3 : 1]->trigger();
        EXPECT_EQ(frame.mdiArea()->activeSubWindow(), second.data());
        if (closeItem) {
            // Close acts on the child active now, which is Rails after the step before, so Beams
            // must stay open.
            window->actions()[0]->trigger();
            EXPECT_TRUE(second.isNull() || !second->isVisible());
            EXPECT_TRUE(first && first->isVisible());
        }
    }
}

// A window whose title holds "&" (an order section or mark read in) is listed
// with it: the "&" made the next letter a key and was not shown.
TEST(frmMdiFrame, TheWindowMenuShowsAnAmpersandInAWindowsTitle) {
    PlanFrame frame;
    QMenu* window = menuNamed(frame, "mnuMainWindow");
    ASSERT_TRUE(window);
    QMdiSubWindow* child = frame.mdiArea()->addSubWindow(new QLabel("one"));
    child->setWindowTitle("Accessory Entry - Section [R&D], Mark [A1]");
    frame.show();
    child->show();
    Q_EMIT window->aboutToShow();
    QStringList shown;
    for (QAction* action : window->actions()) {
        if (action->isSeparator()) continue;
        // What the menu shows: "&&" as "&", a single "&" only marking its key.
        QString text = action->text();
        // Doubled ampersands are set aside as a control character first, or removing the single
        // ones would take them too. "&1 Section [R&&D]" thus becomes "1 Section [R&D]", as a user
        // would see it.
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
        // Cuts off any shortcut text after a tab.
        shown << text.section(u'\t', 0, 0);
    }
    EXPECT_EQ(shown, QStringList{"1 Accessory Entry - Section [R&D], Mark [A1]"});
}

// Built, the window measures no text, so it has no status line yet; shown,
// the help line stretches along the status line at its font's height, and
// showing the window again adds nothing.
TEST(frmMdiFrame, TheHelpLineJoinsTheStatusLineAsTheWindowIsFirstShown) {
    PlanFrame frame;
    // Looks for a child widget and does not call statusBar(), because QMainWindow creates a status
    // bar on that call when there is none, and the check would then defeat itself.
    EXPECT_FALSE(frame.findChild<QStatusBar*>());
    // Text set before the status line exists must be accepted.
    frame.hlpMain()->setText(QStringLiteral("Ready"));
    frame.show();
    auto* status = qobject_cast<QStatusBar*>(frame.hlpMain()->parentWidget());
    ASSERT_TRUE(status);
    EXPECT_EQ(frame.statusBar(), status);
    EXPECT_TRUE(frame.hlpMain()->isVisible());
    // The height is the larger of 285 units in pixels and what the line's own font asks for.
    // Minimum and maximum are both held to it, so the layout cannot stretch the line upward.
    const int height = qMax(rqunits::toPixels(285), frame.hlpMain()->sizeHint().height());
    EXPECT_EQ(frame.hlpMain()->minimumHeight(), height);
    EXPECT_EQ(frame.hlpMain()->maximumHeight(), height);
    EXPECT_EQ(frame.hlpMain()->height(), height);
    EXPECT_GT(frame.hlpMain()->width(), status->width() / 2);
    // A second showing must find the status line in place: still one status bar and one help line
    // in it.
    frame.hide();
    frame.show();
    EXPECT_EQ(status->findChildren<RQHelpLine*>().size(), 1);
    EXPECT_EQ(frame.findChildren<QStatusBar*>().size(), 1);
}

// Takes one frame through a refused close, a failing check and an approved close, in that order,
// as the last one destroys it.
TEST(frmMdiFrame, ClosingFollowsTheClosingChecks) {
    ScriptedPrompts prompts;
    // On the heap, since an approved close deletes the frame. The guarded pointer tells when that
    // has happened.
    auto* frame = new PlanFrame;
    QPointer<PlanFrame> watched(frame);
    frame->show();

    frame->unload = [] { return false; };
    EXPECT_FALSE(frame->close());
    EXPECT_FALSE(frame->closeApproved());

    // An exception from the closing check counts as a refusal: the window stays open, and the
    // reason is shown in a message titled "Exit Plan".
    frame->unload = []() -> bool { throw std::runtime_error("the plan is locked"); };
    EXPECT_FALSE(frame->close());
    EXPECT_FALSE(frame->closeApproved());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "The program could not close.\r\rthe plan is locked");
    EXPECT_EQ(prompts.messages()[0].title, "Exit Plan");

    // A close asked for while the checks are still running waits for them.
    int asked = 0;
    // Sends a second close event from inside the check. It must be turned down without asking
    // again, so the counter stays at 1 although two closes were requested. A QCloseEvent starts
    // out accepted, so a false here means the frame declined it.
    frame->unload = [&] {
        ++asked;
        QCloseEvent again;
        QCoreApplication::sendEvent(frame, &again);
        EXPECT_FALSE(again.isAccepted());
        return true;
    };
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(watched && watched->closeApproved());
    // The deletion is posted, not immediate, so the frame could still be queried above. Delivering
    // the deferred deletes carries it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

// Passes commands that throw different things to guarded. None of the exceptions may escape; each
// has to end as one log line and one message box.
TEST(frmMdiFrame, AFailedCommandIsLoggedAndToldUnderItsTitle) {
    ScriptedPrompts prompts;
    PlanFrame frame;
    struct Case {
        std::function<void()> command;
        QString reason; // empty: the command ran
    };
    // Covers success, the VB-style error, a standard exception, lack of memory and a thrown value
    // that is no exception class. The first two failures show their own text; bad_alloc and the
    // thrown 7 have fixed wording. For the disk case the log line is "Save Plan As: disk full".
    const std::vector<Case> cases{
        {[] {}, {}},
        {[] { throw vb::Error(53, QStringLiteral("File not found")); }, "File not found"},
        {[] { throw std::runtime_error("disk full"); }, "disk full"},
        {[] { throw std::bad_alloc(); }, "Out of memory"},
        {[] { throw 7; }, "An unexpected error occurred."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        prompts.clear();
        frame.logged.clear();
        frame.guarded(QStringLiteral("Save Plan As"), c.command);
        // A command that succeeds must leave both the log and the prompts empty.
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(prompts.messages().isEmpty());
            EXPECT_TRUE(frame.logged.isEmpty());
            continue;
        }
        EXPECT_EQ(frame.logged, QStringList{"Save Plan As: " + c.reason});
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages()[0].text, "The command could not be completed.\r\r" + c.reason);
        EXPECT_EQ(prompts.messages()[0].title, "Save Plan As");
        EXPECT_EQ(prompts.messages()[0].buttons, vb::vbExclamation | vb::vbOKOnly);
    }
}

// In a text field the desktop's editing keys edit the text; elsewhere the
// program's shortcuts hold. Other Ctrl keys run their commands from anywhere.
TEST(frmMdiFrame, EditingKeysEditInATextFieldAndRunTheirCommandsElsewhere) {
    PlanFrame frame;
    auto* window = new QWidget;
    auto* field = new QLineEdit(window);
    field->setObjectName("field");
    // An editable combo box keeps the focus itself, its inner line edit deferring to it. It stands
    // for a text entry whose focus widget is not a QLineEdit.
    auto* list = new QComboBox(window);
    list->setEditable(true);
    auto* button = new QPushButton("OK", window);
    button->move(0, 60);
    QMdiSubWindow* child = frame.mdiArea()->addSubWindow(window);
    frame.show();
    child->show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // Has to last until the list's paste case. The Ctrl+C case in between runs with nothing
    // selected, so it copies nothing and leaves this text in place.
    QApplication::clipboard()->setText("pasted");

    struct Case {
        const char* what;
        QWidget* focus;
        Qt::Key key;
        QStringList commands;
    };
    // The same key appears with different focus on purpose: Ctrl+V records no command in the field
    // or the list, but "File 8" on the button. Ctrl+P gives "File 7" in either place.
    const Case cases[] = {
        {"Ctrl+V in a text field pastes", field, Qt::Key_V, {}},
        {"Ctrl+A in a text field selects", field, Qt::Key_A, {}},
        {"Ctrl+C in a text field copies", field, Qt::Key_C, {}},
        {"Ctrl+V in an editable list pastes", list, Qt::Key_V, {}},
        {"Ctrl+A in an editable list selects", list, Qt::Key_A, {}},
        {"Ctrl+P in a text field prints", field, Qt::Key_P, {"File 7"}},
        {"Ctrl+S in a text field saves", field, Qt::Key_S, {"File 3"}},
        {"Ctrl+V on a button previews", button, Qt::Key_V, {"File 8"}},
        {"Ctrl+A on a button saves as", button, Qt::Key_A, {"File 4"}},
        {"Ctrl+P on a button prints", button, Qt::Key_P, {"File 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the cursor at the end with no selection, so a paste appends and gives
        // "typedpasted", and the selection made by Ctrl+A is the key's own doing.
        field->setText("typed");
        field->deselect();
        c.focus->setFocus();
        QApplication::processEvents();
        // Without the focus where the case wants it, the key would go elsewhere and the result
        // would mean nothing.
        ASSERT_EQ(QApplication::focusWidget(), c.focus);
        frame.calls.clear();
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::ControlModifier);
        EXPECT_EQ(frame.calls, c.commands);
        if (c.focus == field && c.key == Qt::Key_V) {
            EXPECT_EQ(field->text(), "typedpasted");
        }
        if (c.focus == field && c.key == Qt::Key_A) {
            EXPECT_EQ(field->selectedText(), "typed");
        }
        if (c.focus == list && c.key == Qt::Key_V) {
            EXPECT_EQ(list->currentText(), "pasted");
        }
    }
}

// Ctrl+Tab and Ctrl+F6 step forward through every open child window in turn,
// Ctrl+Shift+Tab back; not only between the last two.
TEST(frmMdiFrame, CtrlTabStepsThroughEveryChildWindowInTurn) {
    PlanFrame frame;
    QList<QMdiSubWindow*> children;
    // Three children are the fewest that tell stepping in turn from switching between the last
    // two.
    for (const char* name : {"one", "two", "three"}) {
        auto* window = new QWidget;
        window->setObjectName(name);
        auto* field = new QLineEdit(window);
        window->setFocusProxy(field);
        QMdiSubWindow* child = frame.mdiArea()->addSubWindow(window);
        child->setWindowTitle(name);
        children << child;
    }
    frame.show();
    for (QMdiSubWindow* child : children)
        child->show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.mdiArea()->setActiveSubWindow(children[0]);
    QApplication::processEvents();

    // Sends the key to the widget with the focus, or to the frame if there is none, lets the
    // activation finish, and returns the title of the child then active, or an empty string if
    // none is.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &frame;
        QTest::keyClick(focus, key, modifiers);
        QApplication::processEvents();
        QMdiSubWindow* active = frame.mdiArea()->activeSubWindow();
        return active ? active->windowTitle() : QString();
    };
    // Begins at "one", so four steps give two, three, one, two and include the wrap from the last
    // child to the first.
    QStringList forward;
    for (int i = 0; i < 4; ++i)
        forward << press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(forward, QStringList({"two", "three", "one", "two"}));
    // Carries on from "two", where the forward run ended, and wraps from "one" to "three". Qt
    // reports Tab with Shift as Key_Backtab, so that is the key sent.
    QStringList back;
    for (int i = 0; i < 3; ++i)
        back << press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(back, QStringList({"one", "three", "two"}));
    QStringList f6;
    for (int i = 0; i < 3; ++i)
        f6 << press(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(f6, QStringList({"three", "one", "two"}));
}

// Minimised from its title bar, the active child leaves the keys to the child
// the user was in before it; with only icons left, nothing else is made active.
TEST(frmMdiFrame, MinimisingTheActiveChildHandsTheKeysToTheOneUsedBefore) {
    PlanFrame frame;
    const auto [children, fields] = showFieldWindows(frame, {"one", "two", "three"});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // Used in the order three, one, two.
    for (int i : {2, 0, 1}) {
        frame.mdiArea()->setActiveSubWindow(children[i]);
        QApplication::processEvents();
    }
    const auto minimise = [&](QMdiSubWindow* child) {
        QAction* minimize = nullptr;
        // The item is found by its caption with the mnemonic mark removed, as it would be chosen
        // from the title bar's menu.
        for (QAction* a : child->systemMenu()->actions())
            if (a->text().remove(QLatin1Char('&')) == QLatin1String("Minimize")) minimize = a;
        // Leaves the lambda only, not the test, so the state of the child is checked after the
        // call.
        ASSERT_NE(minimize, nullptr);
        minimize->trigger();
        QApplication::processEvents();
        QApplication::processEvents();
    };
    minimise(children[1]);
    ASSERT_TRUE(children[1]->isMinimized());
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), children[0]);
    // Typed into whatever has the focus, not straight into fields[0], so the text shows where a
    // user's keys would go.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
    EXPECT_EQ(fields[0]->text(), "typed") << "the keys reach the field of the window used before";
    minimise(children[0]);
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), children[2]);
    EXPECT_TRUE(fields[2]->hasFocus());
    // No open child is left to hand over to.
    minimise(children[2]);
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), children[2]) << "the last icon stays the active one";
}

// A dialog opened while a menu title is highlighted from the keyboard (Alt+H,
// then Esc, then a File key) leaves the keys with the field in hand as it
// closes, not with the menu bar, where what was typed went nowhere and Tab led
// into another child window.
TEST(frmMdiFrame, ADialogOpenedFromTheMenuBarsKeysGivesTheFieldBackItsKeys) {
    PlanFrame frame;
    const auto [children, fields] = showFieldWindows(frame, {"one", "two"}, true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.mdiArea()->setActiveSubWindow(children[1]);
    QApplication::processEvents();
    ASSERT_TRUE(fields[1]->hasFocus());

    QTest::keyClick(fields[1], Qt::Key_H, Qt::AltModifier);
    QApplication::processEvents();
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "Alt+H opens the Help menu";
    // Closes the drop-down, after which no popup may remain; this is the state in which the dialog
    // is opened.
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

    {
        QDialog dialog(&frame);
        auto* name = new QLineEdit(&dialog);
        // Must be set before exec(), which runs its own event loop and returns only when the
        // dialog has closed. The Escape sent after 100 ms rejects the dialog.
        QTimer::singleShot(100, &dialog, [&] { QTest::keyClick(name, Qt::Key_Escape); });
        dialog.exec();
    }
    // The window system gives the frame back its activation.
    QApplication::setActiveWindow(&frame);
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();

    EXPECT_EQ(QApplication::focusWidget(), fields[1]);
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), children[1]);
    // With no focus widget nothing is typed, and the comparison of the field's text below then
    // fails.
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QStringLiteral("B7"));
    EXPECT_EQ(fields[1]->text(), "B7") << "the keys reach the field in hand";
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), children[1]);
}

// A child chosen from the Window menu while it is an icon comes back to be
// worked in, whether it was minimised from its normal or its maximised state:
// left an icon it took the keys, and what the user typed went nowhere.
TEST(frmMdiFrame, AnIconChosenFromTheWindowMenuComesBackWithTheKeys) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        PlanFrame frame;
        const auto [children, fields] = showFieldWindows(frame, {"one", "two"});
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        // Sets up the state the menu has to undo: child 1 is activated, maximised in the second
        // round, turned into an icon, and the focus goes to child 0. The two assertions confirm it
        // before the menu is used.
        frame.mdiArea()->setActiveSubWindow(children[1]);
        if (maximised) children[1]->showMaximized();
        QApplication::processEvents();
        children[1]->showMinimized();
        frame.mdiArea()->setActiveSubWindow(children[0]);
        QApplication::processEvents();
        ASSERT_TRUE(children[1]->isMinimized());
        ASSERT_TRUE(fields[0]->hasFocus());

        QMenu* window = menuNamed(frame, "mnuMainWindow");
        ASSERT_TRUE(window);
        Q_EMIT window->aboutToShow();
        // The entry is found by its full text, the number in the list followed by the title.
        QAction* two = nullptr;
        for (QAction* action : window->actions())
            if (action->text() == QLatin1String("&2 two")) two = action;
        ASSERT_NE(two, nullptr);
        two->trigger();
        QApplication::processEvents();

        EXPECT_FALSE(children[1]->isMinimized());
        EXPECT_TRUE(children[1]->isVisible());
        EXPECT_EQ(frame.mdiArea()->activeSubWindow(), children[1]);
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QStringLiteral("M12"));
        EXPECT_EQ(fields[1]->text(), "M12") << "the keys reach the field of the window chosen";
        // The window left behind must not receive any of the keys.
        EXPECT_EQ(fields[0]->text(), "");
    }
}

// Move and Size from a child window's system menu are done with the arrow keys
// on the window's frame, and Enter ends them: the keys stay with the frame till
// then, and go back to the window's field after.
TEST(frmMdiFrame, MoveAndSizeFromTheSystemMenuTakeTheArrowKeys) {
    PlanFrame frame;
    const auto [children, fields] = showFieldWindows(frame, {"one", "two"});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QMdiSubWindow* child = children[1];
    frame.mdiArea()->setActiveSubWindow(child);
    QApplication::processEvents();
    ASSERT_TRUE(fields[1]->hasFocus());
    // Several rounds of event handling, since one event may post another before the focus and
    // geometry come to rest.
    const auto settle = [] {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    };
    const auto command = [&](const QString& name) {
        for (QAction* a : child->systemMenu()->actions())
            if (a->text().remove(QLatin1Char('&')) == name) return a;
        // The cast gives both returns the same type, which the deduced return type of the lambda
        // requires.
        return static_cast<QAction*>(nullptr);
    };
    for (const char* name : {"Move", "Size"}) {
        SCOPED_TRACE(name);
        QAction* action = command(QLatin1String(name));
        ASSERT_NE(action, nullptr);
        const QRect before = child->geometry();
        action->trigger();
        settle();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // Three steps to the right, told apart by the geometry kept before: Move raises x and
        // leaves the width alone, while Size leaves x and raises the width.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            settle();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        if (QLatin1String(name) == QLatin1String("Move")) {
            EXPECT_GT(child->x(), before.x());
            EXPECT_EQ(child->width(), before.width());
        } else {
            EXPECT_EQ(child->x(), before.x());
            EXPECT_GT(child->width(), before.width());
        }
        EXPECT_TRUE(fields[1]->text().isEmpty());
        // A mouse grab left behind would go on drawing all mouse input to one widget after the
        // move or resize had ended.
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        // Done, the keys are the field's again.
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QStringLiteral("x"));
        EXPECT_EQ(fields[1]->text(), "x");
        // Emptied so that the next round, and the Esc part after the loop, can compare with a
        // single letter.
        fields[1]->clear();
    }
    // Esc ends it as well.
    command(QStringLiteral("Move"))->trigger();
    settle();
    // One step, then Esc in place of Enter. What is checked is that the mouse is released and the
    // next key reaches the field; the final position is not looked at.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QStringLiteral("y"));
    EXPECT_EQ(fields[1]->text(), "y");
}
