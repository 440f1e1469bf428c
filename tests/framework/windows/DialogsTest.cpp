/*
 * Drives the framework's dialogs with key presses and mouse clicks and checks what they show, what
 * they store and which messages they raise. The fixture points the shared company object at files
 * in a fresh folder; the client and job dialogs fill their fields from there on opening and store
 * them on OK. Messages do not wait for a user: a scripted object records them and gives the
 * answers queued beforehand. A modal dialog holds up the call that shows it, so the action that
 * works and closes it has to be queued before that call.
 */
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/frmAbout.h"
#include "framework/frmClient.h"
#include "framework/frmDisclaimer.h"
#include "framework/frmJobDetails.h"
#include "LayoutChecks.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQColors.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/help/module/HelpWindow.h"
#include "platform/ini/IniFile.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {
// The program's company object pointed at a fresh folder, with a main window
// that lends its help line.
class Dialogs : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the folder, the recorded prompts and the
    // help items start empty. The company object is shared by the whole program and does not,
    // which is why SetUp sets it up again.
    QString folder = testsupport::freshFolder("dialogs");
    QWidget main;
    // Owned by main and deleted with it; the company object only borrows the pointer.
    RQHelpLine* help = new RQHelpLine(&main);
    ScriptedPrompts prompts;
    QList<int> helpItems;

    void SetUp() override {
        clsHaldor& h = Haldor();
        h.setApplicationTitle("Detailing Software");
        h.setPathToApplicationINI(folder + "/Detailing.INI");
        h.setPathToClient(folder + "/Client.DAT");
        // One test sets a default client file. Without clearing it here, a later test with no
        // Client.DAT would read that one instead of starting empty.
        h.setPathToClientDefault({});
        h.setPathToWindowPositionsINI(folder + "/WindowPositions.INI");
        h.setMainWindow(nullptr, {}, {});
        h.setHelpLine(help);
        // The handler captures this fixture, so it must not stay behind when the test is over.
        h.setHelpMenuHandler([this](int item) { helpItems << item; });
        // F1 opens the dialog's page of the program's shipped help.
        h.setPathToHelp(help::collectionBeside(QCoreApplication::applicationDirPath(), "Detailing"));
        // Shown whenever the control with the focus has no help text of its own, such as the OK
        // button.
        help->setDefaultText("Orlesk Rodazavare Products");
    }
    // The help line and the handler both lead into this fixture while the company object lives on,
    // so both are taken back before the members are destroyed.
    void TearDown() override {
        HelpWindow::closeAll();
        Haldor().setHelpLine(nullptr);
        Haldor().setHelpMenuHandler({});
    }
    // The page the help window shows, once it is up.
    static QString helpPage() {
        // There is no window until help has been opened for this path. The "(none)" text makes a
        // failed comparison say so plainly.
        HelpWindow* window = HelpWindow::of(Haldor().PathToHelp());
        return window && window->isVisible() ? window->page()->source().fileName() : QString("(none)");
    }
    QString client() const { return folder + "/Client.DAT"; }

    // Keys and focus checks mean nothing until the dialog is the active window, so this waits for
    // it. A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
    // goes on.
    template <class Dialog> void open(Dialog& d) {
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
};

// Runs action on the modal dialog once it is up.
void whenModal(std::function<void(QWidget*)> action) {
    // The timer fires only once an event loop runs, which is the one the modal dialog starts in
    // the call that follows. So whenModal comes first and the showing call directly after it. The
    // action has to close the dialog, or that call does not return. The action is copied into the
    // lambda because this function has returned by then; whatever the action captures by reference
    // must still exist.
    QTimer::singleShot(0, [action] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        action(dialog);
    });
}

// Position and size in twips, the unit the expected layouts are written in. At 96 dots per inch a
// pixel is 15 twips, so a field 315 high takes 21 pixels.
QRect twips(const QWidget* w) {
    return QRect(rqunits::leftTwips(w), rqunits::topTwips(w), rqunits::widthTwips(w),
                 rqunits::heightTwips(w));
}
} // namespace

TEST_F(Dialogs, ClientDialogLayoutFocusColourAndHelpTexts) {
    frmClient d;
    open(d);
    EXPECT_EQ(d.windowTitle(), "Client Details");
    EXPECT_EQ(d.objectName(), "frmClient");
    EXPECT_EQ(rqunits::widthTwips(&d), 7815);
    EXPECT_EQ(rqunits::heightTwips(&d), 2760);
    EXPECT_EQ(twips(d.txtName), QRect(840, 120, 6855, 315));
    EXPECT_EQ(twips(d.txtTel), QRect(840, 1935, 3195, 315));
    EXPECT_EQ(twips(d.cmdCancel), QRect(6480, 2310, 1215, 375));
    // The address is four fields a user can tell apart: each with its border,
    // one under another with a gap, none hidden behind another.
    const RQTextBox* lines[] = {d.txtAdd1, d.txtAdd2, d.txtAdd3, d.txtAdd4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(lines[i]->hasFrame());
        EXPECT_EQ(rqunits::heightTwips(lines[i]), 315);
        EXPECT_EQ(rqunits::widthTwips(lines[i]), 6855);
        if (i > 0) {
            // QRect's bottom is its last row, so bottom + 1 is the first free one, and the next
            // field has to start beyond even that. A line at top 0 with a height of 21 ends at row
            // 20; a neighbour at 21 would touch it, one at 22 passes.
            EXPECT_GT(lines[i]->geometry().top(), lines[i - 1]->geometry().bottom() + 1);
        }
    }
    EXPECT_LT(d.picAddress->geometry().bottom(), d.txtTel->geometry().top());
    // A click into the address lands on the line clicked.
    QTest::mouseClick(d.txtAdd1, Qt::LeftButton, {}, QPoint(20, d.txtAdd1->height() / 2));
    EXPECT_TRUE(d.txtAdd1->hasFocus());
    EXPECT_EQ(d.lblFax->Caption(), "Fa&x:");
    EXPECT_EQ(d.cmdOK->text(), "&OK");
    // With no default button, Return in a field cannot press OK by accident; the address lines use
    // that key to move on.
    EXPECT_FALSE(d.cmdOK->isDefault() || d.cmdOK->autoDefault() || d.cmdCancel->autoDefault());
    // The address lines sit inside this panel, so their own coordinates count from its corner and
    // not from the dialog's.
    EXPECT_EQ(d.txtAdd3->parentWidget(), d.picAddress);
    EXPECT_EQ(d.rqfrm->SectionName(), "frmClient");
    EXPECT_EQ(d.rqfrm->DefaultWidth(), 7815);
    EXPECT_EQ(d.rqfrm->DefaultPosition(), 5);
    EXPECT_FALSE(d.rqfrm->StartAtLastSize());
    EXPECT_TRUE(d.rqfrm->StartAtLastPosition()); // SaveWindowPositions absent reads true

    // The tab order with the help text of each field. The walk below relies on the sequence, as
    // each Tab is sent to the box before.
    const std::pair<RQTextBox*, QString> order[] = {
        {d.txtName, "Enter your company's name"},
        {d.txtAdd1, "Enter the first line of your company's address"},
        {d.txtAdd2, "Enter the second line of your company's address"},
        {d.txtAdd3, "Enter the third line of your company's address"},
        {d.txtAdd4, "Enter the fourth line of your company's address"},
        {d.txtTel, "Enter your company's telephone number"},
        {d.txtFax, "Enter your company's facsimile number"},
        {d.txtEmail, "Enter your company's email address"},
    };
    d.txtName->setFocus();
    RQTextBox* previous = nullptr;
    for (const auto& [box, text] : order) {
        if (previous) QTest::keyClick(previous, Qt::Key_Tab);
        ASSERT_TRUE(box->hasFocus()) << text.toStdString();
        // The box with the focus is highlighted, and the one just left must go back to the window
        // colour, so that exactly one stands out.
        EXPECT_EQ(rqcolors::toVb(box->BackColor()), 8454143) << text.toStdString();
        EXPECT_EQ(help->Text(), text);
        if (previous) {
            EXPECT_EQ(previous->BackColor(), rqcolors::windowBackground());
        }
        previous = box;
    }
    // Tab from the last field reaches OK, which has no help text, and the default line returns.
    QTest::keyClick(d.txtEmail, Qt::Key_Tab);
    EXPECT_TRUE(d.cmdOK->hasFocus());
    EXPECT_EQ(help->Text(), "Orlesk Rodazavare Products");

    QTest::keyClick(&d, Qt::Key_A, Qt::AltModifier); // "&Address:" leads to the first line
    EXPECT_TRUE(d.txtAdd1->hasFocus());
    QTest::keyClick(d.txtAdd1, Qt::Key_F1);
    // F1 is answered by the dialog itself, so the handler for the help menu must not be called as
    // well.
    EXPECT_EQ(helpPage(), "project.html");
    EXPECT_TRUE(helpItems.isEmpty()) << "the dialog's own page, not the contents";
}

TEST_F(Dialogs, ClientDialogWithoutAFileStartsEmptyAndLeavesAnEmptyFile) {
    frmClient d;
    open(d);
    for (RQTextBox* box : {d.txtName, d.txtAdd1, d.txtEmail})
        EXPECT_EQ(box->Text(), "");
    QTest::keyClicks(d.txtName, "Typed Ltd");
    QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.Updated());
    // Opening without a file and cancelling still leaves a file behind: eight empty lines, one for
    // each field. The typed name appears neither there nor in the company object.
    EXPECT_EQ(testsupport::readAll(client()), QByteArray("\r\n").repeated(8));
    EXPECT_EQ(Haldor().ClientName(), "");
}

TEST_F(Dialogs, ClientDialogOverAnUnreadableFileSaysSoAndStartsBlank) {
    // A folder at the place of the file makes the read fail, which is a different case from no
    // file at all: that one passes without a message.
    QDir().mkpath(client()); // there, but not a file
    // A name left over from earlier must not show up as if it had been read.
    Haldor().setClientName("stale");
    frmClient d;
    open(d);
    // The failure is reported once and does not keep the dialog from opening.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text,
              "Unable to Read Client Details\r\rPath/File access error: " + client());
    EXPECT_EQ(prompts.messages()[0].title, "Client Details");
    EXPECT_EQ(d.txtName->Text(), "");
    EXPECT_TRUE(d.isVisible());
}

TEST_F(Dialogs, ClientDialogOkSavesAndCancelLeavesAlone) {
    // The line order is name, four address lines, telephone, fax and email, with a closing line
    // end after the last.
    testsupport::writeAll(client(), "Old Ltd\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\nF\r\nE\r\n");
    {
        frmClient d;
        open(d);
        EXPECT_EQ(d.txtName->Text(), "Old Ltd");
        EXPECT_EQ(d.txtFax->Text(), "F");
        d.txtName->selectAll();
        QTest::keyClicks(d.txtName, "New Ltd");
        // Escape counts as Cancel: the file stays the same byte for byte, and the company object
        // holds the name that was read, not the one typed.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.Updated());
    }
    EXPECT_EQ(testsupport::readAll(client()),
              QByteArray("Old Ltd\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\nF\r\nE\r\n"));
    EXPECT_EQ(Haldor().ClientName(), "Old Ltd");
    {
        frmClient d;
        open(d);
        d.txtName->setText("New Ltd");
        // An emptied field keeps its line. Were it dropped, the file would have seven lines and no
        // longer match the fields by position.
        d.txtEmail->setText({});
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        EXPECT_TRUE(d.Updated());
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_EQ(testsupport::readAll(client()),
              QByteArray("New Ltd\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\nF\r\n\r\n"));
    // A save that works raises no message.
    EXPECT_TRUE(prompts.records().isEmpty());
}

// A save that fails takes nothing: the dialog stays with what was typed, and each way
// of leaving it then leaves the client details as they were before it opened.
TEST_F(Dialogs, ClientDialogReportsAFileItCannotWrite) {
    const struct {
        const char* way;
        std::function<void(frmClient&)> leave;
    } ways[] = {
        {"Cancel", [](frmClient& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); }},
        {"Escape", [](frmClient& d) { QTest::keyClick(d.txtName, Qt::Key_Escape); }},
        {"close box", [](frmClient& d) { d.close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // The prompts belong to the fixture and pile up over the three passes, so the count of 1
        // below holds only after clearing them.
        prompts.clear();
        // Read from the one shipped beside the program; written where no folder is.
        QDir().mkpath(folder + "/shipped");
        testsupport::writeAll(folder + "/shipped/Client.DAT",
                              "Old Ltd\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\nF\r\nE\r\n");
        // These paths are set before the dialog is built, because it reads its details on opening.
        // With no file at the client path the default one is read, while OK still writes to the
        // client path.
        Haldor().setPathToClientDefault(folder + "/shipped/Client.DAT");
        Haldor().setPathToClient(folder + "/gone/Client.DAT");
        frmClient d;
        open(d);
        d.txtName->setText("Kept Ltd");
        d.txtTel->setText("T2");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        ASSERT_EQ(prompts.messages().size(), 1);
        // What and where, and why: the user can put it right and press OK again.
        EXPECT_EQ(prompts.messages()[0].text, "Unable to Save Client Details\r\rThe file " + folder +
                                                  "/gone/Client.DAT could not be written, because the folder "
                                                  "does not exist.");
        EXPECT_EQ(prompts.messages()[0].title, "Cannot Proceed");
        EXPECT_EQ(prompts.messages()[0].buttons, vb::vbCritical);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.Updated());
        EXPECT_EQ(d.txtName->Text(), "Kept Ltd");
        // The typed name stays in the box only. The company object keeps the name that was read,
        // as the new one never reached a file.
        EXPECT_EQ(Haldor().ClientName(), "Old Ltd");
        w.leave(d);
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(d.Updated());
        EXPECT_EQ(Haldor().ClientName(), "Old Ltd");
        // The telephone number was changed as well, so this shows that the other fields were left
        // alone too and not just the name.
        EXPECT_EQ(Haldor().ClientTel(), "T");
    }
}

TEST_F(Dialogs, ShowClientAndShowJobDetailsReturnTheUpdatedFlag) {
    // The cast depends on the next call being the one that shows this dialog. The company object's
    // call returns what the dialog's Updated flag says: true after OK, even when nothing was
    // typed.
    whenModal([](QWidget* w) { QTest::mouseClick(static_cast<frmClient*>(w)->cmdOK, Qt::LeftButton); });
    EXPECT_TRUE(Haldor().ShowClient()); // all fields empty: eight empty lines
    EXPECT_EQ(testsupport::readAll(client()), QByteArray("\r\n").repeated(8));
    whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(Haldor().ShowClient());

    whenModal([](QWidget* w) {
        auto* d = static_cast<frmJobDetails*>(w);
        d->txtNumber->setText("J-7");
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_TRUE(Haldor().ShowJobDetails());
    EXPECT_EQ(Haldor().JobNumber(), "J-7");
    whenModal([](QWidget* w) {
        auto* d = static_cast<frmJobDetails*>(w);
        d->txtNumber->setText("J-8");
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(Haldor().ShowJobDetails());
    // Cancel after typing J-8 leaves the J-7 that the first round stored.
    EXPECT_EQ(Haldor().JobNumber(), "J-7");
}

TEST_F(Dialogs, JobDetailsDialog) {
    // The section is the application title given in SetUp; the dialog would not find values stored
    // under another name.
    ini::writeString(folder + "/Detailing.INI", "Detailing Software", "JobNumber", "J-1");
    ini::writeString(folder + "/Detailing.INI", "Detailing Software", "JobDescription", "Shed");
    // Turns the remembered position off. In the client test the entry is absent, and that counts
    // as on.
    ini::writeString(folder + "/Detailing.INI", "Detailing Software", "SaveWindowPositions", "False");
    frmJobDetails d;
    open(d);
    EXPECT_EQ(d.windowTitle(), "Job Details");
    EXPECT_EQ(rqunits::widthTwips(&d), 5640);
    EXPECT_EQ(rqunits::heightTwips(&d), 1155);
    EXPECT_EQ(twips(d.txtDescription), QRect(1140, 690, 2910, 315));
    EXPECT_FALSE(d.rqfrm->StartAtLastPosition());
    EXPECT_EQ(d.txtNumber->Text(), "J-1");
    EXPECT_EQ(d.txtDescription->Text(), "Shed");
    d.txtNumber->setFocus();
    EXPECT_EQ(help->Text(), "Enter the job number to appear on the report header");
    QTest::keyClick(d.txtNumber, Qt::Key_Tab);
    EXPECT_EQ(help->Text(), "Enter the job description to appear on the report header");
    EXPECT_EQ(rqcolors::toVb(d.txtDescription->BackColor()), 8454143);
    d.txtDescription->setText({}); // no field is checked: empty is stored as it is
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(d.Updated());
    // The "?" would come back if the entry were gone, so "" proves that it is present and empty.
    EXPECT_EQ(ini::readString(folder + "/Detailing.INI", "Detailing Software", "JobDescription", "?"), "");
}

// The description is kept as typed: quotes around it and blanks before it
// come back when the dialog opens again, and on the reports.
TEST_F(Dialogs, AJobDescriptionInQuotesComesBackAsTyped) {
    ini::writeString(folder + "/Detailing.INI", "Detailing Software", "SaveWindowPositions", "False");
    // Two blanks, then a pair of quotes. Windows-style INI reading takes outer quotes off and
    // skips leading blanks, so the value has to be stored in a form that survives this.
    const QString typed = QStringLiteral("  \"Unit 4\"");
    {
        frmJobDetails d;
        open(d);
        d.txtDescription->setFocus();
        d.txtDescription->selectAll();
        QTest::keyClicks(d.txtDescription, typed);
        // Makes sure the text box took the keys unchanged, so a difference further down can only
        // come from storing or reading.
        ASSERT_EQ(d.txtDescription->Text(), typed);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        ASSERT_TRUE(d.Updated());
    }
    // A second dialog has to read the stored value, while the first would only show what is still
    // in its box.
    frmJobDetails again;
    open(again);
    EXPECT_EQ(again.txtDescription->Text(), typed);
    EXPECT_EQ(Haldor().JobDescription(), typed);
}

// What, where and why: the user can put it right and press OK again.
TEST_F(Dialogs, JobDetailsThatCannotBeStoredAreReported) {
    const QString readOnly = folder + "/ReadOnly.INI";
    testsupport::writeAll(readOnly, "[App]\r\n");
    // Set after the content is written, since the file can no longer be opened for writing
    // afterwards.
    QFile(readOnly).setPermissions(QFileDevice::ReadOwner);
    // A plain file with the name the folder would need, so the folder for App.INI cannot be
    // created.
    testsupport::writeAll(folder + "/blocked", "a file where a folder would be");
    const struct {
        QString ini;
        QString why;
    } cases[] = {
        {readOnly, "The file " + readOnly + " could not be written, because the file is read-only."},
        {folder + "/blocked/App.INI",
         "The file " + folder + "/blocked/App.INI could not be written, because its folder cannot be made."},
        {QString(), "No file is set for the job details."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini.toStdString());
        prompts.clear();
        // Each case has its own target, set before the dialog opens. The three fail at different
        // points: the file itself, its folder, and no path at all.
        Haldor().setPathToApplicationINI(c.ini);
        frmJobDetails d;
        open(d);
        d.txtNumber->setText("J-9");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages()[0].text, "Unable to Save Job Details\r\r" + c.why);
        EXPECT_EQ(prompts.messages()[0].title, "Cannot Proceed");
        EXPECT_EQ(prompts.messages()[0].buttons, vb::vbCritical);
        // As with the client details, a failed save neither closes the dialog nor counts as an
        // update.
        EXPECT_FALSE(d.Updated());
        EXPECT_TRUE(d.isVisible());
    }
    // The refused write must not have touched or emptied the read-only file.
    EXPECT_EQ(testsupport::readAll(readOnly), "[App]\r\n");
}

TEST_F(Dialogs, ResetWindowPositionsAsksThenRestoresDefaults) {
    const QString ini = folder + "/WindowPositions.INI";
    frmJobDetails d;
    open(d);
    d.move(5, 5);
    // The positions file exists only once something has been saved, and the checks below need one
    // to keep and then to delete.
    d.rqfrm->SavePosition();
    ASSERT_TRUE(QFile::exists(ini));

    // The answer is queued before the call, because the question is asked and answered inside
    // ResetWinPos. No leaves both the file and the open window as they are.
    prompts.answer(vb::vbNo);
    Haldor().ResetWinPos();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "Reset Standard Window Positions?");
    EXPECT_EQ(prompts.messages()[0].title, "Reset Window Positions");
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbYesNo | vb::vbQuestion);
    EXPECT_TRUE(QFile::exists(ini));
    EXPECT_EQ(d.pos(), QPoint(5, 5));

    prompts.answer(vb::vbYes);
    Haldor().ResetWinPos();
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_NE(d.pos(), QPoint(5, 5)); // back to the default, centred place
    prompts.answer(vb::vbYes);
    Haldor().ResetWinPos(); // no file: nothing to delete, the windows are still reset
    // One question for each of the three calls: the first answered No, the others Yes. The last
    // one is asked although there is no file to delete.
    EXPECT_EQ(prompts.messages().size(), 3);
}

namespace {
// Opens a fresh dialog, optionally moves it, and closes it; its frame while it was open.
template <class Dialog> QRect openAndClose(std::function<void(Dialog&)> whileOpen = {}) {
    // A new dialog for every call, so its place can only come from what was stored and not from an
    // object that is still alive.
    Dialog d;
    d.show();
    if (whileOpen) whileOpen(d);
    // Taken while the window is still up and after whileOpen has moved it; the frame includes the
    // title bar and borders.
    const QRect frame = d.frameGeometry();
    d.reject();
    return frame;
}

// Moves the dialog once, then opens and closes it several times and expects the same frame each
// time. Needs saved window positions to be switched on and a positions file of the test's own.
template <class Dialog> void expectPositionKept(const char* name) {
    SCOPED_TRACE(name);
    const QRect moved = openAndClose<Dialog>([](Dialog& d) { d.move(150, 110); });
    EXPECT_EQ(moved.topLeft(), QPoint(150, 110));
    // Three rounds, because an error such as mixing the frame's corner with that of the content
    // would shift the window a little more at every opening. Comparing whole frames catches a
    // change of size too.
    for (int opening = 1; opening <= 3; ++opening)
        EXPECT_EQ(openAndClose<Dialog>(), moved) << "opening " << opening;

    // Reset recentres the open dialog, and it reopens there.
    QRect centred;
    openAndClose<Dialog>([&](Dialog& d) {
        // This helper stands outside the fixture and cannot reach its prompts, so it brings its
        // own, which lasts only for this reset.
        ScriptedPrompts yes;
        yes.answer(vb::vbYes);
        Haldor().ResetWinPos();
        centred = d.frameGeometry();
    });
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centring divides by two, and odd sizes round; two pixels of difference are allowed for that.
    EXPECT_NEAR(centred.center().x(), screen.center().x(), 2);
    EXPECT_NEAR(centred.center().y(), screen.center().y(), 2);
    // The first reopening shows that the centred place was taken over on closing, the second that
    // it does not drift either.
    EXPECT_EQ(openAndClose<Dialog>(), centred);
    EXPECT_EQ(openAndClose<Dialog>(), centred);
}
} // namespace

TEST_F(Dialogs, ClientAndJobDialogsReopenWhereTheyClosedAndStayThereAfterAReset) {
    // The positions checked below are only kept while this setting is on. No INI file has been
    // written here, so it has its default.
    ASSERT_TRUE(Haldor().SaveWindowPositions());
    expectPositionKept<frmClient>("frmClient");
    expectPositionKept<frmJobDetails>("frmJobDetails");
}

TEST_F(Dialogs, ReturnPressesTheFocusedButtonAndOnlyThat) {
    {
        frmJobDetails d;
        open(d);
        d.txtNumber->setText("J-7");
        d.cmdOK->setFocus();
        // The button is not a default button, so it is the focus alone that makes Return press it.
        QTest::keyClick(d.cmdOK, Qt::Key_Return);
        EXPECT_TRUE(d.Updated());
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Haldor().JobNumber(), "J-7");
    }
    // Return in either field of the job details presses OK, as the dialog asks
    // before each report; with Cancel focused it cancels.
    for (const bool inNumber : {true, false}) {
        SCOPED_TRACE(inNumber ? "number" : "description");
        frmJobDetails d;
        open(d);
        RQTextBox* field = inNumber ? d.txtNumber : d.txtDescription;
        field->setFocus();
        field->selectAll();
        // Typed over the selected text, so the stored value is exactly "J-8" or "Barn" and not an
        // addition to what the box held from earlier.
        QTest::keyClicks(field, inNumber ? "J-8" : "Barn");
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(d.Updated());
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(inNumber ? Haldor().JobNumber() : Haldor().JobDescription(), inNumber ? "J-8" : "Barn");
    }
    {
        frmJobDetails d;
        open(d);
        d.txtNumber->setText("J-0");
        d.cmdCancel->setFocus();
        QTest::keyClick(d.cmdCancel, Qt::Key_Return);
        // With the focus on Cancel, Return must not fall through to OK as it does from the fields.
        // Only J-0 is ruled out, since an earlier block has already stored a number.
        EXPECT_FALSE(d.Updated());
        EXPECT_NE(Haldor().JobNumber(), "J-0");
    }
    {
        // The client's lines keep Return for the next line.
        frmClient d;
        open(d);
        d.txtAdd1->setFocus();
        // Here the key moves on like Tab and leaves the dialog open, where the same key in a job
        // field would close it.
        QTest::keyClick(d.txtAdd1, Qt::Key_Return);
        EXPECT_TRUE(d.txtAdd2->hasFocus());
        EXPECT_TRUE(d.isVisible());
    }
    {
        frmClient d;
        open(d);
        d.txtName->setText("Not kept");
        d.cmdCancel->setFocus();
        // Enter on the keypad is a key code of its own in Qt, apart from Return, so it is tried
        // separately.
        QTest::keyClick(d.cmdCancel, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_FALSE(d.Updated());
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Haldor().ClientName(), "");
    }
}

TEST_F(Dialogs, LabelsKeepClearOfTheirFieldsAtTheShippedFonts) {
    frmClient client;
    open(client);
    // The helper returns the labels at fault. Comparing with an empty list makes a failure print
    // their names, which a plain count would not.
    EXPECT_EQ(testsupport::labelsTouchingOrClipped(&client), QStringList());
    frmJobDetails job;
    open(job);
    EXPECT_EQ(testsupport::labelsTouchingOrClipped(&job), QStringList());
    // Small fixed dialogs have no minimise or maximise button.
    for (QDialog* d : {static_cast<QDialog*>(&client), static_cast<QDialog*>(&job)})
        EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            << d->objectName().toStdString();
}

TEST_F(Dialogs, TheAboutBoxShowsTitleVersionAndLegalNoticeWhole) {
    // Filled in while the box is up and compared after it has closed, because the box cannot be
    // relied on once ShowAboutBox has returned.
    QString title, heading, notice;
    QStringList problems;
    bool fits = false;
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<frmAbout*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        heading = box->lblTitle->text();
        notice = box->lblNotice->text();
        problems = testsupport::labelsTouchingOrClipped(box);
        // Three conditions have to hold: the box is at least as wide and as high as its layout
        // asks for, and the wrapped notice gets the height it needs at its actual width. The last
        // one catches a notice cut off at the bottom.
        fits = box->size().width() >= box->sizeHint().width() &&
               box->size().height() >= box->sizeHint().height() &&
               box->lblNotice->height() >= box->lblNotice->heightForWidth(box->lblNotice->width());
        // Closes the box, which lets ShowAboutBox return.
        QTest::keyClick(box->cmdOK, Qt::Key_Return);
    });
    Haldor().ShowAboutBox(&main);
    EXPECT_EQ(title, "About Detailing Software");
    EXPECT_EQ(heading, "Detailing Software " + Common().AppVersion());
    EXPECT_EQ(notice, clsHaldor::LegalNotice());
    EXPECT_TRUE(notice.startsWith(QString::fromUtf8("Copyright ©")));
    EXPECT_EQ(problems, QStringList());
    EXPECT_TRUE(fits);
}

TEST_F(Dialogs, ResetFieldsClearsEntryControls) {
    // One form with controls of both sorts, those that are to be cleared and those that must keep
    // their content.
    QWidget form;
    auto* text = new RQTextBox(&form);
    auto* number = new RQTextBox(&form);
    auto* check = new RQ2CheckBox(&form);
    auto* label = new RQ2Label("Kept", &form);
    text->setText("abc");
    // A numeric box is reset to zero in its own format, here "0.00" and not empty text as in the
    // plain one.
    number->setNumericFormat(true);
    number->setFormat("0.00");
    number->setNumericValue(3.5);
    check->setValue(true);
    auto* plain = new QLineEdit("typed", &form);
    // An editable combo box and a spin box each contain a QLineEdit of their own. A search for
    // line edits through all children of the form would find these too, which is what the last
    // checks guard against.
    auto* freeText = new QComboBox(&form);
    freeText->setEditable(true);
    freeText->setEditText("free text");
    auto* spin = new QSpinBox(&form);
    spin->setValue(7);
    Haldor().ResetFields(&form);
    EXPECT_EQ(text->Text(), "");
    EXPECT_EQ(number->Text(), "0.00");
    EXPECT_FALSE(check->Value());
    EXPECT_EQ(plain->text(), "");
    // Only the controls named are cleared, not the edit parts of others.
    EXPECT_EQ(label->Caption(), "Kept");
    EXPECT_EQ(freeText->currentText(), "free text");
    EXPECT_EQ(spin->value(), 7);
    EXPECT_EQ(spin->text(), "7");
}

TEST_F(Dialogs, ShowDisclaimerShowsTheFiveTextsModally) {
    clsHaldor& h = Haldor();
    // The texts are numbered from 1. The fourth is left empty on purpose: its label must show
    // nothing, and "Paragraph 5." must not move up into its place.
    for (int i = 1; i <= 5; ++i)
        h.setDisclaimerText(i, i == 4 ? QString() : QString("Paragraph %1.").arg(i));
    QStringList shown;
    whenModal([&](QWidget* w) {
        auto* d = static_cast<frmDisclaimer*>(w);
        // The captions are copied in the order of the array, so the comparison below also checks
        // which text went to which label.
        for (RQ2Label* label : d->lblArray)
            shown << label->Caption();
        QTest::keyClick(d, Qt::Key_F1); // the disclaimer's page, and the window stays
        EXPECT_EQ(helpPage(), "about.html");
        EXPECT_TRUE(d->isVisible());
        // Ends the modal dialog, without which ShowDisclaimer would not return.
        QTest::keyClick(d->cmdOK, Qt::Key_Return);
    });
    h.ShowDisclaimer();
    EXPECT_EQ(shown, QStringList({"Paragraph 1.", "Paragraph 2.", "Paragraph 3.", "", "Paragraph 5."}));
    // F1 opened the page directly and did not go through the help menu handler.
    EXPECT_TRUE(helpItems.isEmpty());
}
