/*
 * Drives the main window through the DesignAppTest fixture and checks what a user would see: menu
 * items, captions, message boxes, open windows and files on disk. A test usually calls load() for
 * the window, openColumn() for a design window, and then a menu handler, an action or the store.
 * Answers to dialogs are queued in m_prompts before the step that asks, in the order the dialogs
 * come up. Results are then read back from the prompts, from store() (file name and unsaved flag)
 * and from SVDesign() (the values in hand). Several tests change process-wide state such as the
 * report registry, disk faults or the Word output, and put it back before they end.
 */
#include "DesignAppFixture.h"
#include "framework/ReportRegistry.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/WholeRead.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "platform/word/WordOutput.h"
#include "SessionEndStandIn.h"

#include <cerrno>
#include <csignal>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>
#include <sys/stat.h>
#include <unistd.h>

using namespace designapp;

namespace {

// Joins the File menu into one string, so a single comparison covers text, order and separators.
// Hidden items are included, which keeps positions in the string equal to the indexes the tests
// use with mnuFile.
QString fileItems(const mdiMain& w) {
    QStringList items;
    for (const QAction* a : w.mnuFile)
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return items.join(QStringLiteral("|"));
}

// Asks the menu's action for visibility, because a QMenu itself counts as visible only while it is
// popped up. The titles come back in menu bar order.
QStringList shownMenus(const mdiMain& w) {
    QStringList menus;
    for (const QMenu* m : w.mnuMain)
        if (m->menuAction()->isVisible()) menus << m->title();
    return menus;
}

TEST_F(DesignAppTest, AFreshStartShowsANewDesignWithNothingToSaveOrPrint) {
    mdiMain& w = load();
    EXPECT_EQ(caption(), "Selvac Design Software v1.0.0 - New Design");
    EXPECT_EQ(fileItems(w), "&New Design|&Open Design...|-|&Save Design|Save Design &As...|-|Print Set&up...|"
                            "&Print...|Print Pre&view|Print &File...|-|Output to &Word|"
                            "Output to Word &Document File|-|E&xit\tAlt+F4");
    // Print File stays in the list at index 9 but hidden, so the Word items after it keep indexes
    // 11 and 12.
    EXPECT_FALSE(w.mnuFile[9]->isVisible());
    // These are New, Save, Save As, Print, Print Preview and the two Word items. Streaming the
    // index into the check names the item that failed.
    for (int i : {0, 3, 4, 7, 8, 11, 12})
        EXPECT_FALSE(w.mnuFile[i]->isEnabled()) << i;
    for (int b : {1, 3, 5, 6, 9, 10})
        EXPECT_FALSE(w.tbrButton(b)->isEnabled()) << b;
    EXPECT_EQ(w.tbrButton(1)->toolTip(), "New Design (Ctrl+N)");
    EXPECT_EQ(w.tbrButton(10)->toolTip(), "Output to Word Document File (Ctrl+D)");
    EXPECT_EQ(w.mnuHelp[7]->text(), "About Selvac Design Software...");
    EXPECT_EQ(shownMenus(w), QStringList({"&File", "&Design", "&Connections", "O&ptions", "&Help"}));
    // Options item 6 is the reset item. It needs a design window to act on, and none is open yet.
    EXPECT_FALSE(w.mnuOptions[6]->isEnabled());
    // Only the windows the program has are offered.
    EXPECT_TRUE(w.mnuDesign[2]->isEnabled());
    EXPECT_FALSE(w.mnuDesign[0]->isEnabled());
    EXPECT_TRUE(w.mnuConnections[2]->isEnabled());
}

TEST_F(DesignAppTest, CaptionAndSaveItemsFollowTheDesignFile) {
    mdiMain& w = load();
    frmColumnLike* column = openColumn();
    ASSERT_NE(column, nullptr);
    // Edited() is what turns the untouched design into an unsaved one: the caption goes from New
    // Design to Unsaved Design, and New, Save and Save As become available.
    column->core().Edited();
    EXPECT_EQ(caption(), "Selvac Design Software v1.0.0 - Unsaved Design");
    EXPECT_TRUE(w.mnuFile[0]->isEnabled());
    EXPECT_TRUE(w.mnuFile[3]->isEnabled());
    EXPECT_TRUE(w.mnuFile[4]->isEnabled());

    const QString path = m_files + "/One.SVW";
    saveAs(path);
    EXPECT_EQ(caption(), "Selvac Design Software - " + path);
    // Once saved there is nothing left for Save to do, but Save As stays available for writing a
    // copy under another name.
    EXPECT_FALSE(w.mnuFile[3]->isEnabled());
    EXPECT_TRUE(w.mnuFile[4]->isEnabled());
    // With a file name in place the caption shows the path and carries no mark for unsaved
    // changes, so a further edit leaves it the same.
    column->core().Edited();
    EXPECT_EQ(caption(), "Selvac Design Software - " + path);
}

TEST_F(DesignAppTest, ADesignWindowSwitchesTheMenuSetsAndTheResetItem) {
    mdiMain& w = load();
    frmColumnLike* column = openColumn();
    ASSERT_NE(column, nullptr);
    // An open design window hides the Design and Connections menus and brings in the Window menu.
    // Closing it, further down, restores the first set.
    EXPECT_EQ(shownMenus(w), QStringList({"&File", "O&ptions", "&Window", "&Help"}));
    EXPECT_TRUE(w.mnuOptions[6]->isEnabled());

    // Print and Print Preview follow the results sheet of the active window. The Word items ask
    // for more than the sheet, so item 11 stays disabled here.
    column->core().setResultsSheetVisible(true);
    EXPECT_TRUE(w.mnuFile[7]->isEnabled());
    EXPECT_TRUE(w.mnuFile[8]->isEnabled());
    EXPECT_FALSE(w.mnuFile[11]->isEnabled()) << "no Word output was made at start-up";

    // The reset is checked through a counter on the column window: one click must reach it exactly
    // once, and must also hide the results sheet, whose figures would belong to the old inputs.
    column->column().height = 4;
    w.mnuOptions_Click(6);
    EXPECT_EQ(column->column().resets, 1);
    EXPECT_FALSE(column->core().ResultsSheetVisible());

    column->cmdCancel->click();
    // Qt carries out deleteLater() through a posted event. The test runs no event loop at this
    // point, so such deletions are delivered by hand before the open windows are listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openWindows().isEmpty());
    EXPECT_EQ(shownMenus(w), QStringList({"&File", "&Design", "&Connections", "O&ptions", "&Help"}));
    EXPECT_FALSE(w.mnuOptions[6]->isEnabled());
    EXPECT_FALSE(w.mnuFile[7]->isEnabled());
}

TEST_F(DesignAppTest, PrintingSaysWhenTheWindowHasNoReportYet) {
    mdiMain& w = load();
    frmColumnLike* column = openColumn();
    column->core().setResultsSheetVisible(true);
    // The answer has to be queued before the click, since the message box comes up inside the
    // handler. No report is registered for the column window in this test, so Print ends in this
    // message.
    m_prompts.answer(vb::vbOK);
    w.mnuFile_Click(7);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text, "The report of the Column Design window is not available yet.");
    EXPECT_EQ(m_prompts.messages()[0].title, "Print");
}

TEST_F(DesignAppTest, SavingWritesTheActiveWindowsFieldsAndReopeningReadsThem) {
    mdiMain& w = load();
    frmColumnLike* column = openColumn();
    // 7.25 has an exact binary form, so the text in the file and the float read back can both be
    // compared without a tolerance.
    column->column().height = 7.25f;
    column->core().Edited();
    const QString path = m_files + "/Column.SVW";
    saveAs(path);
    // One save must collect the fields from the active window once, which is how the height set on
    // the window gets into the file.
    EXPECT_EQ(column->column().saves, 1);
    EXPECT_FALSE(store().Dirty());
    EXPECT_TRUE(testsupport::readAll(path).contains("\r\nHeight=7.25\r\n"));

    w.mnuFile_Click(0); // clean: no question
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    EXPECT_TRUE(openWindows().isEmpty());
    // New puts the height back to 0, so the 7.25 found after reopening can have come from the file
    // alone.
    EXPECT_EQ(SVDesign().ColmInp().Height, 0);

    // The recent file at index 14 opens it again.
    EXPECT_EQ(w.mnuFile[14]->text(), "&1 " + path);
    w.mnuFile_Click(14);
    EXPECT_EQ(SVDesign().ColmInp().Height, 7.25f);
    EXPECT_EQ(caption(), "Selvac Design Software - " + path);
}

TEST_F(DesignAppTest, RecentFilesTakeIndex14OnAndMoveExitDown) {
    mdiMain& w = load();
    // Saving puts a file at the top of the recent list, so after A, B and C the order is C, B, A
    // at indexes 14, 15 and 16.
    for (const char* name : {"A.SVW", "B.SVW", "C.SVW"}) {
        openColumn()->core().Edited();
        saveAs(m_files + "/" + name);
    }
    // Fourteen fixed items (0 to 13), three recent files, a separator and Exit make 19. Without
    // recent files Exit itself stands at index 14, so code must not take that index for a recent
    // file unchecked.
    ASSERT_EQ(w.mnuFile.size(), 19);
    EXPECT_EQ(w.mnuFile[14]->text(), "&1 " + m_files + "/C.SVW");
    EXPECT_EQ(w.mnuFile[16]->text(), "&3 " + m_files + "/A.SVW");
    EXPECT_TRUE(w.mnuFile[17]->isSeparator());
    EXPECT_EQ(w.mnuFile[18]->text(), "E&xit\tAlt+F4");
}

// A recent file gone since it was listed is said by name, the design in
// hand stays as it was, and the list marks the file to find.
TEST_F(DesignAppTest, ARecentFileGoneSinceIsSaidAndMarkedInTheList) {
    mdiMain& w = load();
    const QString gone = m_files + "/Gone.SVW";
    const QString kept = m_files + "/Kept.SVW";
    // The file to be removed is saved first, so it ends up second in the list, at index 15, and
    // the kept file is the one in hand.
    for (const QString& path : {gone, kept}) {
        frmColumnLike* column = openColumn();
        column->column().height = 4;
        column->core().Edited();
        saveAs(path);
    }
    QFile::remove(gone);
    frmColumnLike* column = openColumn();
    // SaveFields() copies the 6 from the window into the design, and Edited() marks it unsaved.
    // Both are checked again after the failed open, to show that neither the values nor the flag
    // were touched.
    column->column().height = 6;
    column->core().SaveFields();
    column->core().Edited();
    ASSERT_EQ(w.mnuFile[15]->text(), "&2 " + gone);
    m_prompts.clear();
    m_prompts.answer(vb::vbOK);
    w.mnuFile[15]->trigger();
    // One message in all, although the design is unsaved: the missing file is reported without
    // first asking whether the changes may be lost.
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text, "Unable to Access Save File: " + gone);
    EXPECT_EQ(store().FileName(), kept);
    EXPECT_TRUE(store().Dirty());
    EXPECT_EQ(SVDesign().ColmInp().Height, 6);
    // Qt shows menu text after a tab in the shortcut column, so the mark stands at the right of
    // the item and the path stays readable.
    EXPECT_EQ(w.mnuFile[15]->text(), "&2 " + gone + "\tFind...");
}

// Another copy of the program that opens a file reorders the list in the
// settings: the list is shown as it now stands when the File menu opens, so
// the item the user picks opens the file it names, not the one now at its number.
TEST_F(DesignAppTest, TheRecentFileChosenIsTheOneShownAfterAnotherCopyOpensAFile) {
    mdiMain& w = load();
    // Saved in this order, the menu reads A, B, C from index 14 on.
    for (const char* name : {"C.SVW", "B.SVW", "A.SVW"}) {
        openColumn()->core().Edited();
        saveAs(m_files + "/" + name);
    }
    ASSERT_EQ(w.mnuFile[15]->text(), "&2 " + m_files + "/B.SVW");
    // Writes the order C, A, B straight into the settings, numbered from 1, as another running
    // copy would leave it. The menu of this window still shows the old order at this point.
    store().setRecentFile(1, m_files + "/C.SVW");
    store().setRecentFile(2, m_files + "/A.SVW");
    store().setRecentFile(3, m_files + "/B.SVW");
    QMenu* file = w.mnuMain[0];
    // Popping the menu up is what makes it refresh from the settings. Triggering an action without
    // opening the menu first would not exercise that step.
    file->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    file->hide();
    ASSERT_EQ(w.mnuFile[14]->text(), "&1 " + m_files + "/C.SVW");
    ASSERT_EQ(w.mnuFile[16]->text(), "&3 " + m_files + "/B.SVW");
    // The third entry was C before the refresh and is B now. A lookup in the old list would open
    // C, which the file name and caption checks would catch.
    w.mnuFile[16]->trigger();
    EXPECT_EQ(store().FileName(), m_files + "/B.SVW");
    EXPECT_EQ(caption(), "Selvac Design Software - " + m_files + "/B.SVW");
}

TEST_F(DesignAppTest, NewAndOpenAskBeforeLosingChanges) {
    mdiMain& w = load();
    frmColumnLike* column = openColumn();
    column->column().height = 3;
    // Puts the 3 into the design itself, so the check after a No answer looks at design data and
    // not just at the window's field.
    column->core().SaveFields();
    column->core().Edited();

    // Item 0 is New and item 1 is Open. Both must put the same question under their own title, and
    // a No must leave window, values and unsaved flag alone.
    for (const int item : {0, 1}) {
        SCOPED_TRACE(item);
        m_prompts.clear();
        // Open shows the file dialog before the question, so the path is queued ahead of the No.
        // The dialog does not count in messages(), which is why one message is expected for both
        // items.
        if (item == 1) {
            testsupport::writeAll(m_files + "/Other.SVW", "[ColmInp]\r\nHeight=9\r\n");
            m_prompts.answer(m_files + "/Other.SVW"); // the open dialog
        }
        m_prompts.answer(vb::vbNo);
        w.mnuFile_Click(item);
        const auto asked = m_prompts.messages();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].text, "Current Design Information Will Be Lost - Proceed?");
        EXPECT_EQ(asked[0].title, item == 0 ? "New Design" : "Open Design");
        EXPECT_EQ(asked[0].buttons, vb::vbQuestion | vb::vbYesNo);
        EXPECT_EQ(openWindows(), QStringList({"frmColmInp"}));
        EXPECT_EQ(SVDesign().ColmInp().Height, 3);
        EXPECT_TRUE(store().Dirty());
    }

    // The same unsaved design is still in hand after two refusals, so Yes can now be seen to
    // discard it and start afresh.
    m_prompts.clear();
    m_prompts.answer(vb::vbYes);
    w.mnuFile_Click(0);
    EXPECT_TRUE(openWindows().isEmpty());
    EXPECT_EQ(SVDesign().ColmInp().Height, 0);
    EXPECT_FALSE(store().Dirty());
    EXPECT_EQ(caption(), "Selvac Design Software v1.0.0 - New Design");
}

TEST_F(DesignAppTest, AFileWithABadNumberLeavesTheDesignInHandAsItWas) {
    mdiMain& w = load();
    const QString good = savedColumnDesign();
    openColumn()->core().Edited(); // dirty again, window open

    const QString bad = m_files + "/Bad.SVW";
    // The first section is valid and the bad number comes in the second. Span staying 0 further
    // down shows that nothing is taken over from a file that fails later on.
    testsupport::writeAll(bad, "[MezzInp]\r\nSpan=4\r\n[ColmInp]\r\nHeight=five\r\n");
    m_prompts.clear();
    // Yes goes to the question about losing changes, OK to the failure message. That makes the
    // failure the second entry, asked[1].
    m_prompts.answer(vb::vbYes).answer(vb::vbOK);
    EXPECT_FALSE(store().OpenFile(bad));
    const auto asked = m_prompts.messages();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1].title, "Cannot Continue");
    EXPECT_EQ(asked[1].text, "Unable to Read Design File: " + bad +
                                 "\r\rThe value of Height in section [ColmInp] is not a number: \"five\"."
                                 "\r\rThe design in hand is left as it was.");
    EXPECT_EQ(SVDesign().ColmInp().Height, 5);
    EXPECT_EQ(SVDesign().MezzInp().Span, 0);
    EXPECT_EQ(store().FileName(), good);
    // Agreeing to lose the changes does not give them up yet: when the read fails, the design is
    // still marked unsaved, keeps its old file name and has its window open.
    EXPECT_TRUE(store().Dirty());
    EXPECT_EQ(openWindows(), QStringList({"frmColmInp"}));
    (void)w;
}

// A design file the disk fails to give whole, here at a line's end where the
// part read looks whole: refused, and the design in hand kept.
TEST_F(DesignAppTest, AFileTheDiskFailsPartWayThroughLeavesTheDesignInHandAsItWas) {
    mdiMain& w = load();
    const QString good = savedColumnDesign();

    const QString other = m_files + "/Other.SVW";
    const QByteArray bytes = "[MezzInp]\r\nSpan=4\r\n[ColmInp]\r\nHeight=12.5\r\n";
    testsupport::writeAll(other, bytes);
    m_prompts.clear();
    m_prompts.answer(vb::vbOK);
    // Switches the fault off however the test is left, as the failure setting is shared by later
    // reads in the process. A value of -1 means no fault.
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    // The first section takes 19 bytes: 11 for the header line and 8 for "Span=4" with its line
    // end. Reading stops there, so what arrived looks like a complete, shorter file.
    files::readfailure::failAfter(bytes.indexOf("[ColmInp]"));
    EXPECT_FALSE(store().OpenFile(other));
    // The fault must be off before the file is read back below, or the comparison of its bytes
    // would fail too.
    files::readfailure::failAfter(-1);
    // (The settings file, read from the same failing disk, is told of too.)
    const auto asked = m_prompts.messages();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.last().title, "Cannot Continue");
    EXPECT_EQ(asked.last().text, "Unable to Read Design File: " + other + "\r\rDevice I/O error: " + other +
                                     " (Input/output error)\r\rThe design in hand is left as it was.");
    EXPECT_EQ(SVDesign().ColmInp().Height, 5);
    // Span was within the part that could be read, so 0 here shows that the part was thrown away
    // and not applied.
    EXPECT_EQ(SVDesign().MezzInp().Span, 0);
    EXPECT_EQ(store().FileName(), good);
    EXPECT_EQ(testsupport::readAll(other), bytes);
    (void)w;
}

// A design file cut short in the middle of a line opens with what it holds
// and says its values may be missing or cut (a height of 12.5 m read as 1);
// whole files, whichever line ends they use, open without a word.
TEST_F(DesignAppTest, ADesignFileCutShortOpensAndSaysValuesMayBeMissingOrCut) {
    mdiMain& w = load();
    const QString path = m_files + "/Cut.SVW";
    // A file counts as cut when its last line has no line end at all. "Height=1" is therefore
    // reported, while "Height=12.5" followed by a lone CR is taken as a finished line and opens
    // silently with 12.5.
    const struct {
        const char* what;
        QByteArray text;
        float height;
        bool told;
    } cases[] = {
        {"cut in a value", "[MezzInp]\r\nSpan=4\r\n\r\n[ColmInp]\r\nHeight=1", 1, true},
        {"cut after a line's CR", "[MezzInp]\r\nSpan=4\r\n\r\n[ColmInp]\r\nHeight=12.5\r", 12.5f, false},
        {"whole, CR LF", "[MezzInp]\r\nSpan=4\r\n\r\n[ColmInp]\r\nHeight=12.5\r\n", 12.5f, false},
        {"whole, LF only", "[MezzInp]\nSpan=4\n\n[ColmInp]\nHeight=12.5\n", 12.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::writeAll(path, c.text);
        m_prompts.clear();
        m_prompts.answer(path);
        // The extra OK is queued for the reported case alone. The pending() check after the open
        // then shows that the answers were used up, so an expected warning that did not come up is
        // noticed.
        if (c.told) m_prompts.answer(vb::vbOK);
        w.mnuFile[1]->trigger();
        EXPECT_EQ(m_prompts.pending(), 0);
        EXPECT_EQ(store().FileName(), path);
        // The values are checked in the reported case as well: the warning goes with an opened
        // file and does not stop the open.
        EXPECT_EQ(SVDesign().MezzInp().Span, 4);
        EXPECT_EQ(SVDesign().ColmInp().Height, c.height);
        if (!c.told) {
            EXPECT_TRUE(m_prompts.messages().isEmpty());
            continue;
        }
        ASSERT_EQ(m_prompts.messages().size(), 1);
        EXPECT_EQ(m_prompts.messages().first().title, "Open Design");
        EXPECT_EQ(
            m_prompts.messages().first().text,
            "The design file " + path +
                " ends part way through a line: it may have been cut short, and values that stood after "
                "that point are missing or cut.\r\rCheck every input of the design before using its "
                "results or saving it.");
        EXPECT_EQ(m_prompts.messages().first().buttons, vb::vbExclamation | vb::vbOKOnly);
    }
}

// A design file a text editor saved as UTF-8 with a byte-order mark opens
// whole: the mark before the first header had the first case's inputs read
// as their defaults without a word.
TEST_F(DesignAppTest, ADesignFileSavedAsUtf8WithAByteOrderMarkOpensWhole) {
    mdiMain& w = load();
    const QString path = m_files + "/Edited.SVW";
    // The mark is the three bytes EF BB BF right before the first header. Span lies in that first
    // section, so it would keep its default if the header were not recognised.
    testsupport::writeAll(path, "\xEF\xBB\xBF[MezzInp]\r\nSpan=4\r\n\r\n[ColmInp]\r\nHeight=12.5\r\n");
    m_prompts.clear();
    m_prompts.answer(path);
    w.mnuFile[1]->trigger();
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    EXPECT_EQ(store().FileName(), path);
    EXPECT_EQ(SVDesign().MezzInp().Span, 4);
    EXPECT_EQ(SVDesign().ColmInp().Height, 12.5f);
}

TEST_F(DesignAppTest, ATextFileThatIsNoDesignIsRefusedInTheOpenFailureWords) {
    mdiMain& w = load();
    // The height is set without calling Edited(), so the store has no unsaved change and the
    // refusal is the one message to answer.
    openColumn()->column().height = 5;
    const QString letter = m_files + "/Letter.txt";
    testsupport::writeAll(letter, "Dear Sir,\r\nplease find the drawings enclosed.\r\n");
    m_prompts.clear();
    m_prompts.answer(vb::vbOK);
    EXPECT_FALSE(store().OpenFile(letter));
    const auto asked = m_prompts.messages();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, "Cannot Continue");
    EXPECT_EQ(asked[0].text, "Unable to Read Design File: " + letter +
                                 "\r\rThe file holds none of the sections of a design file."
                                 "\r\rThe design in hand is left as it was.");
    // The refusal comes before any window is closed, so the column window is still open
    // afterwards.
    EXPECT_EQ(openWindows(), QStringList({"frmColmInp"}));
    EXPECT_NE(caption(), "Selvac Design Software v1.0.0 - Letter.txt");
    (void)w;
}

TEST_F(DesignAppTest, OpeningClosesEveryWindowTheLaterFirst) {
    mdiMain& w = load();
    const QString path = m_files + "/Plain.SVW";
    // The file has a section the program does not know, to be followed through open and save, and
    // no rail section, so the deflection limit of 150 below has to come from the defaults.
    testsupport::writeAll(path, "[ColmInp]\r\nHeight=2.5\r\n[Mine]\r\nKeep=1\r\n");
    openColumn();
    w.ShowForm(QStringLiteral("frmConninpc"));
    EXPECT_EQ(openWindows(), QStringList({"frmColmInp", "frmConninpc"}));
    QStringList gone;
    // The name is copied when the connection is made, because the inner widget can no longer be
    // asked for it once the subwindow reports its destruction.
    for (QMdiSubWindow* child : w.mdiArea()->subWindowList())
        QObject::connect(child, &QObject::destroyed,
                         [&gone, name = child->widget()->objectName()] { gone << name; });
    EXPECT_TRUE(store().OpenFile(path));
    EXPECT_TRUE(openWindows().isEmpty());
    // Windows go in the reverse of the order in which they were opened: the connection window
    // second in, first out.
    EXPECT_EQ(gone, QStringList({"frmConninpc", "frmColmInp"}));
    EXPECT_EQ(SVDesign().ColmInp().Height, 2.5f);
    EXPECT_EQ(SVDesign().RailInp().DeflectionLimit, 150);
    EXPECT_EQ(shownMenus(w), QStringList({"&File", "&Design", "&Connections", "O&ptions", "&Help"}));
    // Saved again, the file keeps what the program does not use.
    w.mnuFile_Click(3);
    // The known section must also stay at the top, so saving keeps the order of the file besides
    // its contents.
    EXPECT_TRUE(testsupport::readAll(path).startsWith("[ColmInp]\r\nHeight=2.5\r\n"));
    EXPECT_TRUE(testsupport::readAll(path).contains("[Mine]\r\nKeep=1\r\n"));
}

// A design saved onto a file marked read-only, or onto a full disk, says
// why and loses nothing: the design stays unsaved under its name, the file
// stays whole, and Yes to saving on the way out keeps the window open.
TEST_F(DesignAppTest, ASaveTheDiskRefusesKeepsTheDesignUnsavedAndTheFileWhole) {
    const QString path = m_files + "/Column \u00e9t\u00e9.SVW";
    // Two rounds: 0 makes the file read-only on disk, while ENOSPC imitates a full disk through
    // the fault hook. The rest of the round is the same apart from the reason given in the
    // message.
    for (const int diskError : {0, ENOSPC}) {
        SCOPED_TRACE(diskError);
        QFile::remove(path);
        mdiMain& w = load();
        frmColumnLike* column = openColumn();
        column->column().height = 5;
        column->core().Edited();
        saveAs(path);
        ASSERT_EQ(store().FileName(), path);
        const QByteArray before = testsupport::readAll(path);
        if (diskError == 0) ::chmod(QFile::encodeName(path).constData(), 0444);
        // The hook returns an errno to make a step fail, or 0 to let it go on. It is tied to this
        // one path, so in the full-disk round the later save to another file still succeeds.
        files::AtomicFile::setFaultForTests(
            [diskError, path](files::AtomicFile::Step step, const QString& target) {
                return step == files::AtomicFile::Step::Create && target == path ? diskError : 0;
            });
        column->column().height = 7;
        column->core().Edited();
        const QString refused = "Unable to Save Design File: " + path +
                                "\r\rThe file could not be written, because " +
                                (diskError == 0 ? "the file is read-only" : "the disk is full") +
                                ".\r\rDo you want to save the design under another name?";
        m_prompts.clear();
        m_prompts.answer(vb::vbNo);
        w.mnuFile[3]->trigger();
        ASSERT_EQ(m_prompts.messages().size(), 1);
        EXPECT_EQ(m_prompts.messages()[0].text, refused);
        EXPECT_EQ(m_prompts.messages()[0].title, "Cannot Continue");
        EXPECT_EQ(m_prompts.messages()[0].buttons, vb::vbCritical | vb::vbYesNo);
        EXPECT_TRUE(store().Dirty());
        EXPECT_EQ(store().FileName(), path);
        // The 7 has already been moved from the window into the design when the write fails, so
        // the design holds the new value while the file still holds the old one.
        EXPECT_EQ(SVDesign().ColmInp().Height, 7);
        EXPECT_EQ(testsupport::readAll(path), before);

        m_prompts.clear();
        // Yes asks for the save, which is refused again, and No declines another name. close()
        // must then return false and the window must survive, or the work would be lost.
        m_prompts.answer(vb::vbYes).answer(vb::vbNo);
        EXPECT_FALSE(w.close());
        ASSERT_TRUE(m_window);
        ASSERT_EQ(m_prompts.messages().size(), 2);
        EXPECT_EQ(m_prompts.messages()[1].text, refused);
        EXPECT_TRUE(store().Dirty());
        EXPECT_EQ(testsupport::readAll(path), before);

        // Yes to another name puts the design there, and the window closes.
        const QString elsewhere = m_files + "/Elsewhere.SVW";
        m_prompts.clear();
        m_prompts.answer(vb::vbYes).answer(vb::vbYes).answer(elsewhere);
        EXPECT_TRUE(w.close());
        // Uses records() because the save dialog counts there and not in messages(): the exit
        // question, the refusal and the dialog make three.
        ASSERT_EQ(m_prompts.records().size(), 3);
        EXPECT_EQ(m_prompts.records()[1].text, refused);
        EXPECT_EQ(m_prompts.records()[2].kind, ScriptedPrompts::Kind::SaveFile);
        // The dialog suggests the name of the refused file without folder or extension, accented
        // letters included.
        EXPECT_EQ(m_prompts.records()[2].text, QFileInfo(path).completeBaseName());
        EXPECT_TRUE(testsupport::readAll(elsewhere).contains("Height=7"));
        EXPECT_EQ(testsupport::readAll(path), before);
        QFile::remove(elsewhere);

        // The hook is static and would carry over into the next round and later tests, so it is
        // cleared here, and the file gets its write permission back.
        files::AtomicFile::setFaultForTests({});
        ::chmod(QFile::encodeName(path).constData(), 0644);
        // The unsaved flag is cleared first so that closing asks nothing. The window is then
        // deleted outright, because the next round calls load() for a fresh one.
        store().setDirty(false);
        w.close();
        delete m_window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DesignAppTest, ExitAsksAboutUnsavedWork) {
    struct Case {
        bool named;
        int answer;
        bool saveDialogCancelled;
        bool closes;
    };
    // No closes without saving, Cancel stays, and Yes depends on the save dialog: cancelling it
    // also keeps the window open. A design that already has a file is saved there without a
    // dialog.
    const Case cases[] = {{false, vb::vbNo, false, true},
                          {false, vb::vbCancel, false, false},
                          {false, vb::vbYes, true, false},
                          {false, vb::vbYes, false, true},
                          {true, vb::vbYes, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(c.named).arg(c.answer).arg(c.saveDialogCancelled).toStdString());
        mdiMain& w = load();
        if (c.named) {
            openColumn()->core().Edited();
            saveAs(m_files + "/Named.SVW");
        }
        // A named design was left clean by its save, so it needs this second edit for the exit
        // question to come up at all.
        openColumn()->core().Edited();
        m_prompts.clear();
        m_prompts.answer(c.answer);
        if (c.answer == vb::vbYes && !c.named) {
            if (c.saveDialogCancelled)
                m_prompts.cancel();
            else
                m_prompts.answer(m_files + "/Exit.SVW");
        }
        // The pointer turns null when the window is destroyed, which tells a window that is really
        // gone from one that was merely asked to close.
        QPointer<mdiMain> watched(&w);
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto asked = m_prompts.messages();
        ASSERT_GE(asked.size(), 1);
        EXPECT_EQ(asked[0].title, "Exit Design");
        EXPECT_EQ(asked[0].buttons, vb::vbExclamation | vb::vbYesNoCancel);
        EXPECT_EQ(
            asked[0].text,
            c.named
                ? "Design Changes Are Not Saved Automatically - Do You Want To Save The Changes You've "
                  "Made To This Design?"
                : "Entered Design Details Are Not Saved Automatically - Do You Want To Save This Design?");
        EXPECT_EQ(watched.isNull(), c.closes);
        // A window that stayed open still holds unsaved work. The flag is reset before the window
        // is deleted, so the next case does not start from it.
        if (watched) {
            EXPECT_TRUE(store().Dirty());
            store().setDirty(false);
            delete watched.data();
        }
    }
}

// The desktop session ending with a design changed: the save question where
// the session manager lets the program ask, else the end called off.
TEST_F(DesignAppTest, TheEndOfTheDesktopSessionAsksAboutUnsavedWorkOrCallsTheEndOff) {
    struct Case {
        bool interaction;
        int answer; // 0: nothing asked
        QStringList calls;
        bool closes;
    };
    // The order of calls matters: permission to ask is sought first, and release or cancel follows
    // the user's answer. Without permission the session end is cancelled at once and no message
    // box appears.
    const Case cases[] = {{true, vb::vbNo, {"allowsInteraction", "release"}, true},
                          {true, vb::vbCancel, {"allowsInteraction", "cancel"}, false},
                          {false, 0, {"allowsInteraction", "cancel"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.interaction).arg(c.answer).toStdString());
        mdiMain& w = load();
        openColumn()->core().Edited();
        m_prompts.clear();
        if (c.answer) m_prompts.answer(c.answer);
        QPointer<mdiMain> watched(&w);
        testsupport::SessionEndStandIn session(c.interaction);
        w.SessionEnding(session);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(session.calls, c.calls);
        const auto asked = m_prompts.messages();
        if (c.answer) {
            ASSERT_EQ(asked.size(), 1);
            EXPECT_EQ(asked[0].title, "Exit Design");
            EXPECT_EQ(
                asked[0].text,
                "Entered Design Details Are Not Saved Automatically - Do You Want To Save This Design?");
        } else {
            EXPECT_TRUE(asked.isEmpty());
        }
        // After a No the window closes as on a normal exit. After either kind of cancel it stays,
        // with its changes still marked unsaved.
        EXPECT_EQ(watched.isNull(), c.closes);
        if (watched) {
            EXPECT_TRUE(store().Dirty());
            store().setDirty(false);
            delete watched.data();
        }
    }
}

} // namespace

namespace {

TEST_F(DesignAppTest, TheDesignObjectReadsItsSettingsFromTheProgramsIni) {
    load();
    const QString ini = Haldor().PathToApplicationINI();
    EXPECT_TRUE(ini.endsWith("/SVDesign.INI")) << ini;
    // Read before the settings file is written, to show the value is False without it. The same
    // design object returns True right after the write, so the setting is looked up when asked for
    // and not kept from an earlier read.
    EXPECT_FALSE(SVDesign().WinDiagnostics());
    testsupport::writeAll(ini, "[Selvac Design Software]\r\nWinDiagnostics=True\r\nSpecialRange=False\r\n");
    EXPECT_TRUE(SVDesign().WinDiagnostics());
    EXPECT_FALSE(SVDesign().SpecialRange());
    // A design made by File New reads the same file.
    m_window->mnuFile_Click(0);
    EXPECT_TRUE(SVDesign().WinDiagnostics());
}

} // namespace

namespace {

// With the window's report there, Print and Preview go on to the job details;
// cancelled there, nothing is printed and nothing more is asked.
TEST_F(DesignAppTest, PrintingTheActiveWindowsReportAsksForTheJobDetailsFirst) {
    mdiMain& w = load();
    int runs = 0;
    // The key is "rep" followed by the name of the window, frmColmInp. The callback just counts,
    // so a print that went ahead despite the cancelled details would show in runs.
    ReportRegistry::instance().add(QStringLiteral("repfrmColmInp"), [&runs](PrintControl&) { ++runs; });
    frmColumnLike* column = openColumn();
    column->core().setResultsSheetVisible(true);
    for (const int item : {7, 8}) {
        SCOPED_TRACE(item);
        m_prompts.clear();
        // closed() keeps growing over the loop, so its earlier length is remembered and the check
        // looks at the dialogs this item brought up.
        const qsizetype before = m_closer.closed().size();
        w.mnuFile_Click(item);
        EXPECT_EQ(m_closer.closed().mid(before), QStringList({"frmJobDetails"}));
        EXPECT_TRUE(m_prompts.records().isEmpty());
    }
    EXPECT_EQ(runs, 0);
    // The registry outlives the test, while the callback refers to the local counter. Leaving it
    // registered would also break the test that expects the column window to have no report.
    ReportRegistry::instance().remove(QStringLiteral("repfrmColmInp"));
}

// The Word items follow the results sheet only while start-up made the Word
// output and it is available; its settings file can turn it off, and one made
// without the reports object is not available.
TEST_F(DesignAppTest, TheWordItemsNeedTheWordOutputStartUpMadeAndItsSettings) {
    mdiMain& w = load();
    frmColumnLike* column = openColumn();
    // Packs the four states into one string: menu items 11 and 12, then toolbar buttons 9 and 10.
    // "1111" means all are enabled, and a failure shows at once which one differs.
    const auto wordItems = [&w] {
        return QStringLiteral("%1%2%3%4")
            .arg(w.mnuFile[11]->isEnabled())
            .arg(w.mnuFile[12]->isEnabled())
            .arg(w.tbrButton(9)->isEnabled())
            .arg(w.tbrButton(10)->isEnabled());
    };
    // Hides the sheet before showing it again, so that there is a real change of visibility and
    // the items are worked out anew under the conditions just set.
    const auto showResults = [column] {
        column->core().setResultsSheetVisible(false);
        column->core().setResultsSheetVisible(true);
    };
    basSVDesign::SetUpWordOutput();
    // The reports object is made before the Word output, which needs it to count as available. The
    // last part of this test leaves this call out and gets an output without one.
    basSVDesign::Startup().WordReports();
    basSVDesign::Startup().WordOutput();
    showResults();
    EXPECT_EQ(wordItems(), "0000") << "start-up's flag is not set";

    basSVDesign::SetWordOutputAvailable(true);
    showResults();
    EXPECT_EQ(wordItems(), "1111");
    column->core().setResultsSheetVisible(false);
    EXPECT_EQ(wordItems(), "0000");
    // A window that shows no results of its last run sends nothing to Word,
    // even when asked all the same.
    for (int item : {11, 12})
        w.mnuFile_Click(item);
    EXPECT_TRUE(m_prompts.records().isEmpty());
    EXPECT_EQ(m_closer.closed(), QStringList()) << "the job details were asked";

    const QString ini = m_programFolder + "/RQ25_WordOutput.INI";
    testsupport::writeAll(ini, "[WordOutput]\r\nEnabled=0\r\n");
    // The settings file is written while the program runs, and showing the results again is enough
    // for it to take effect. No restart or new Word output is needed.
    showResults();
    EXPECT_EQ(wordItems(), "0000") << "turned off in its settings";
    // Asked all the same (a key held down), it does nothing.
    w.mnuFile_Click(11);
    EXPECT_TRUE(m_prompts.records().isEmpty());
    EXPECT_EQ(m_closer.closed(), QStringList());
    // Removed so that the last "0000" below can be put down to the missing reports object and not
    // to this setting.
    QFile::remove(ini);

    basSVDesign::ReleaseWordOutput();
    basSVDesign::Startup().WordOutput();
    basSVDesign::SetWordOutputAvailable(true);
    showResults();
    EXPECT_EQ(basSVDesign::WordOutputComponent()->ReportObject(), nullptr);
    EXPECT_EQ(wordItems(), "0000") << "no reports object to fill the templates";

    // The Word output and the start-up object are global, so both are returned to their initial
    // state for the tests that follow.
    basSVDesign::ReleaseWordOutput();
    basSVDesign::Startup() = {};
}

// Told to stop (kill, the terminal closed) with a design changed: the save
// question, and the program goes on when it is answered with Cancel.
TEST_F(DesignAppTest, AStopSignalAsksAboutUnsavedWork) {
    for (const int answer : {vb::vbCancel, vb::vbNo}) {
        SCOPED_TRACE(answer);
        mdiMain& w = load();
        openColumn()->core().Edited();
        m_prompts.clear();
        m_prompts.answer(answer);
        QPointer<mdiMain> watched(&w);
        // The two rounds also cover both signals: SIGTERM with Cancel and SIGHUP with No. The
        // process signals itself, so unless the program handles the signal, the default action
        // would end the whole test run.
        ASSERT_EQ(::kill(::getpid(), answer == vb::vbNo ? SIGHUP : SIGTERM), 0);
        // In an event loop, as the program's own.
        QEventLoop loop;
        // The question comes up from within the event loop, so a timer looks every 10 ms whether a
        // message has been recorded and then leaves the loop.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!m_prompts.messages().isEmpty()) loop.quit();
        });
        poll.start(10);
        // Gives up after five seconds. If no question comes, the size check below fails instead of
        // the test hanging.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto asked = m_prompts.messages();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].title, "Exit Design");
        EXPECT_EQ(watched.isNull(), answer == vb::vbNo);
        if (watched) {
            EXPECT_TRUE(store().Dirty());
            store().setDirty(false);
        }
        // After No the pointer is already null and deleting it does nothing. After Cancel this
        // removes the surviving window before the next round loads its own.
        delete watched.data();
    }
}

} // namespace
