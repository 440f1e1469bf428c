#include "../project/FamilyHooks.h"
#include "detailing/project/clsProject.h"
#include "detailing/torvane/TorvaneProject.h"
#include "MainWindowFixture.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DiskAnswer.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "SessionEndStandIn.h"

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <memory>
#include <mutex>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <sys/stat.h>
#include <unistd.h>

using namespace mainwindow;

namespace {
// Runs an event loop, as the program's own, until done() or the time is up.
bool runLoopUntil(const std::function<bool()>& done, int ms = 5000) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

const QString kUnnamedQuestion =
    QStringLiteral("Entered Project Details Are Not Saved Automatically - Do You Want To Save This Project?");
const QString kNamedQuestion = QStringLiteral("Project Changes Are Not Saved Automatically - Do You Want To "
                                              "Save The Changes You've Made To This Project?");
} // namespace

TEST_F(MainWindowTest, MenusCarryTheirCaptionsShortcutsAndIndexes) {
    mdiMain& w = load();
    ASSERT_EQ(w.mnuMain.size(), 5);
    EXPECT_EQ(w.mnuMain[0]->title(), "&File");
    EXPECT_EQ(w.mnuMain[4]->title(), "&Help");

    struct Item {
        int index;
        const char* caption;
        const char* shortcut;
    };
    const Item items[] = {{0, "&New Project", "Ctrl+N"},
                          {1, "&Open Project...", "Ctrl+O"},
                          {3, "&Save Project", "Ctrl+S"},
                          {4, "Save Project &As...", "Ctrl+A"},
                          {6, "Print Set&up...", "Ctrl+U"},
                          {7, "&Print...", "Ctrl+P"},
                          {8, "Print Pre&view", "Ctrl+V"},
                          {14, "P&roject Properties...", ""},
                          {16, "&Export Project Transfer File...", ""},
                          {17, "&Import Project Transfer File...", ""},
                          {19, "E&xit\tAlt+F4", ""}};
    ASSERT_EQ(w.mnuFile.size(), 20);
    for (const Item& item : items) {
        SCOPED_TRACE(item.index);
        EXPECT_EQ(w.mnuFile[item.index]->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(w.mnuFile[item.index]->shortcut().toString(), QString::fromUtf8(item.shortcut));
    }
    for (int separator : {2, 5, 13, 15, 18})
        EXPECT_TRUE(w.mnuFile[separator]->isSeparator()) << separator;
    for (int hidden : {9, 10, 11, 12})
        EXPECT_FALSE(w.mnuFile[hidden]->isVisible()) << hidden;
    EXPECT_FALSE(w.mnuFile[11]->isEnabled());

    EXPECT_FALSE(w.mnuHelp.contains(3));
    EXPECT_EQ(w.mnuHelp[7]->text(), "About Detailing Software...");
    EXPECT_EQ(w.mnuHelp[0]->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_FALSE(w.mnuOptions[6]->isEnabled());
    EXPECT_FALSE(w.mnuMain[3]->menuAction()->isVisible()) << "Window menu while nothing is open";

    ASSERT_EQ(w.tbrButtons.size(), 12);
    EXPECT_EQ(w.tbrButton(1)->toolTip(), "New Project (Ctrl+N)");
    EXPECT_EQ(w.tbrButton(3)->toolTip(), "Save Project (Ctrl+S)");
    EXPECT_TRUE(w.tbrButton(5)->toolTip().startsWith("Print (Ctrl+P) ["));
    EXPECT_EQ(w.tbrButton(12)->toolTip(), "Create Transfer File");
    for (int b : {4, 8, 11})
        EXPECT_TRUE(w.tbrButton(b)->isSeparator());
    EXPECT_FALSE(w.tbrButton(9)->isEnabled());
    EXPECT_FALSE(w.tbrButton(10)->isEnabled());
}

TEST_F(MainWindowTest, ANewProjectEnablesOnlyWhatABlankProjectAllows) {
    mdiMain& w = load();
    EXPECT_FALSE(w.mnuFile[0]->isEnabled()) << "New while blank";
    EXPECT_FALSE(w.mnuFile[3]->isEnabled()) << "Save while clean";
    EXPECT_FALSE(w.mnuFile[4]->isEnabled()) << "Save As while blank and clean";
    EXPECT_TRUE(w.mnuFile[16]->isEnabled());
    EXPECT_TRUE(w.mnuFile[17]->isEnabled());

    Project().setDirty(true);
    EXPECT_TRUE(w.mnuFile[3]->isEnabled());
    EXPECT_TRUE(w.mnuFile[4]->isEnabled());
    EXPECT_TRUE(w.tbrButton(3)->isEnabled());
}

TEST_F(MainWindowTest, TheCaptionFollowsTheProject) {
    mdiMain& w = load();
    EXPECT_EQ(caption(), "Detailing Software - New Project");
    Project().setDirty(true);
    EXPECT_EQ(caption(), "Detailing Software - Unsaved Project");

    const QString file = m_files + "/Warehouse.HQN";
    saveAs(file);
    EXPECT_EQ(caption(), "Detailing Software - " + file);

    // The name replaces the caption's leading part and keeps its file part.
    Project().setProjectName(QStringLiteral("Unit 4"));
    EXPECT_EQ(caption(), "Detailing Software - Unit 4 - " + file);
    Project().setContractNo(QStringLiteral("C-17"));
    EXPECT_EQ(caption(), "Detailing Software - Unit 4, C-17 - " + file);
    EXPECT_EQ(w.AppCaption(), "Detailing Software - Unit 4, C-17");

    // A change of Dirty leaves a named caption alone.
    store().setDirty(true);
    EXPECT_EQ(caption(), "Detailing Software - Unit 4, C-17 - " + file);
}

TEST_F(MainWindowTest, AppCaptionNotFoundInTheCaptionGoesInFront) {
    mdiMain& w = load();
    w.setWindowTitle(QStringLiteral("Something else"));
    w.setAppCaption(QStringLiteral("Detailing Software - X"));
    EXPECT_EQ(caption(), "Detailing Software - XSomething else");
}

TEST_F(MainWindowTest, AnUnnamedDirtyProjectAsksThreeWaysAndCancelKeepsTheWindow) {
    mdiMain& w = load();
    Project().setDirty(true);
    m_prompts.answer(vb::vbCancel);
    EXPECT_FALSE(w.close());
    ASSERT_TRUE(m_window);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    const auto question = m_prompts.messages().first();
    EXPECT_EQ(question.title, "Exit Project");
    EXPECT_EQ(question.text, kUnnamedQuestion);
    EXPECT_EQ(question.buttons, vb::vbExclamation | vb::vbYesNoCancel);
}

TEST_F(MainWindowTest, ACancelledSaveDialogOnClosingKeepsTheWindowOpen) {
    mdiMain& w = load();
    Project().setDirty(true);
    m_prompts.answer(vb::vbYes).cancel();
    EXPECT_FALSE(w.close());
    ASSERT_TRUE(m_window);
    EXPECT_TRUE(w.isEnabled());
    ASSERT_EQ(m_prompts.records().size(), 2);
    EXPECT_EQ(m_prompts.records()[1].kind, ScriptedPrompts::Kind::SaveFile);
    EXPECT_EQ(m_prompts.records()[1].title, "Save Project As");
}

TEST_F(MainWindowTest, YesSavesAndCloses_NoClosesWithoutSaving) {
    {
        mdiMain& w = load();
        Project().setDirty(true);
        const QString file = m_files + "/Closing.HQN";
        m_prompts.answer(vb::vbYes).answer(file);
        EXPECT_TRUE(w.close());
        EXPECT_TRUE(QFile::exists(file));
        QApplication::processEvents();
    }
    m_prompts.clear();
    {
        mdiMain& w = load();
        Project().setProjectName(QStringLiteral("Lost"));
        Project().setDirty(true);
        m_prompts.answer(vb::vbNo);
        EXPECT_TRUE(w.close());
        ASSERT_EQ(m_prompts.messages().size(), 1);
        EXPECT_EQ(m_prompts.messages().first().text, kUnnamedQuestion);
    }
}

// A save the disk refuses says why in plain words and loses nothing: the
// project stays unsaved under its name, the old file stays whole, and
// closing after Yes to saving, when that save fails too, keeps the window.
TEST_F(MainWindowTest, ASaveTheDiskRefusesKeepsTheProjectUnsavedAndTheOldFileWhole) {
    const QString saved = m_files + "/Saved Projekt \u00e9t\u00e9.HQN";
    const QString locked = m_files + "/Locked.HQN";
    const QString gone = m_files + "/Gone";
    struct Case {
        const char* what;
        QString target; // empty: Save under the project's own name
        int diskError;  // refused by the disk as the file is made
        const char* reason;
        const char* kept; // what the message says of the file
    };
    const char* unchanged = "The file has not been changed.";
    const Case cases[] = {
        {"read-only file", QString(), 0, "the file is read-only", unchanged},
        {"another read-only file", locked, 0, "the file is read-only", unchanged},
        // A file that was not there is not said to be unchanged.
        {"vanished folder", gone + "/New.HQN", 0, "the folder does not exist", "No file has been written."},
        {"full disk", QString(), ENOSPC, "the disk is full", unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mdiMain& w = load();
        QFile::remove(saved);
        Project().setProjectName(QStringLiteral("Before"));
        saveAs(saved);
        ASSERT_EQ(store().FileName(), saved);
        const QByteArray before = testsupport::readAll(saved);
        testsupport::writeAll(locked, "[Project]\r\nProjectName=Theirs\r\n");
        ::chmod(QFile::encodeName(locked).constData(), 0444);
        if (c.diskError == 0 && c.target.isEmpty()) ::chmod(QFile::encodeName(saved).constData(), 0444);
        QDir().mkpath(gone);
        QDir(gone).removeRecursively();
        const int diskError = c.diskError;
        files::AtomicFile::setFaultForTests([diskError](files::AtomicFile::Step step, const QString&) {
            return step == files::AtomicFile::Step::Create ? diskError : 0;
        });

        Project().setProjectName(QStringLiteral("After"));
        Project().setDirty(true);
        const QString caption = this->caption();
        const QString target = c.target.isEmpty() ? saved : c.target;
        const QString refused = "Unable to Save Project File: " + target +
                                "\r\rThe file could not be written, because " + c.reason + ".\r\r" + c.kept +
                                "\r\rDo you want to save the project under another name?";
        m_prompts.clear();
        if (c.target.isEmpty()) {
            m_prompts.answer(vb::vbNo);
            w.mnuFile[3]->trigger();
        } else {
            m_prompts.answer(c.target).answer(vb::vbNo);
            w.mnuFile[4]->trigger();
        }
        ASSERT_FALSE(m_prompts.messages().isEmpty());
        EXPECT_EQ(m_prompts.messages().last().text, refused);
        EXPECT_EQ(m_prompts.messages().last().title, "Cannot Continue");
        EXPECT_EQ(m_prompts.messages().last().buttons, vb::vbCritical | vb::vbYesNo);
        EXPECT_TRUE(store().Dirty());
        EXPECT_EQ(store().FileName(), saved);
        EXPECT_EQ(this->caption(), caption);
        EXPECT_EQ(Project().ProjectName(), "After");
        EXPECT_EQ(testsupport::readAll(saved), before);
        EXPECT_EQ(testsupport::readAll(locked), "[Project]\r\nProjectName=Theirs\r\n");
        EXPECT_FALSE(QFileInfo::exists(gone));

        // Yes to saving on the way out meets the same refusal: the window stays.
        if (c.target.isEmpty()) {
            m_prompts.clear();
            m_prompts.answer(vb::vbYes).answer(vb::vbNo);
            EXPECT_FALSE(w.close());
            ASSERT_TRUE(m_window);
            ASSERT_EQ(m_prompts.messages().size(), 2);
            EXPECT_EQ(m_prompts.messages().last().text, refused);
            EXPECT_TRUE(store().Dirty());
            EXPECT_EQ(testsupport::readAll(saved), before);
        }

        files::AtomicFile::setFaultForTests({});
        ::chmod(QFile::encodeName(saved).constData(), 0644);
        ::chmod(QFile::encodeName(locked).constData(), 0644);
        store().setDirty(false);
        w.close();
        delete m_window.data();
        deleteClosedWindows();
    }
}

// The folder a project was opened from vanishes (the stick it was on is
// pulled): Save says so and offers another name, so the work in memory can be
// put somewhere else at once, from Save and from the question on the way out.
TEST_F(MainWindowTest, ASaveWhoseFolderVanishedOffersAnotherName) {
    const QString stick = m_files + "/Stick";
    const QString home = m_files + "/Home";
    QDir().mkpath(home);
    const auto refusal = [&](const QString& path) {
        return "Unable to Save Project File: " + path +
               "\r\rThe file could not be written, because the folder does not exist.\r\rNo file has been "
               "written.\r\rDo you want to save the project under another name?";
    };
    struct Case {
        const char* what;
        bool onTheWayOut;
    };
    for (const Case c : {Case{"Save", false}, Case{"Exit", true}}) {
        SCOPED_TRACE(c.what);
        mdiMain& w = load();
        QDir().mkpath(stick);
        Project().setProjectName(QStringLiteral("Depot"));
        saveAs(stick + "/Depot.HQN");
        ASSERT_EQ(store().FileName(), stick + "/Depot.HQN");
        QDir(stick).removeRecursively();
        Project().setProjectName(QStringLiteral("Depot 2"));
        Project().setDirty(true);
        const QString moved = home + "/" + c.what + ".HQN";

        m_prompts.clear();
        if (c.onTheWayOut) m_prompts.answer(vb::vbYes); // save the changes
        m_prompts.answer(vb::vbYes).answer(moved);
        if (c.onTheWayOut)
            EXPECT_TRUE(w.close());
        else
            w.mnuFile[3]->trigger();
        const QList<ScriptedPrompts::Record> asked = m_prompts.records();
        ASSERT_EQ(asked.size(), c.onTheWayOut ? 3 : 2);
        EXPECT_EQ(asked[asked.size() - 2].text, refusal(stick + "/Depot.HQN"));
        EXPECT_EQ(asked.last().kind, ScriptedPrompts::Kind::SaveFile);
        EXPECT_EQ(asked.last().text, "Depot"); // the name proposed again
        EXPECT_TRUE(testsupport::readAll(moved).contains("ProjectName=Depot 2"));
        EXPECT_FALSE(QFileInfo::exists(stick));
        EXPECT_FALSE(store().Dirty());
        EXPECT_EQ(store().FileName(), moved);
        EXPECT_EQ(store().RecentFile(1), moved);

        if (m_window) {
            w.close();
            delete m_window.data();
        }
        deleteClosedWindows();
    }
}

TEST_F(MainWindowTest, ANamedProjectAsksAboutItsChanges) {
    mdiMain& w = load();
    saveAs(m_files + "/Named.HQN");
    Project().setDirty(true);
    m_prompts.clear();
    m_prompts.answer(vb::vbCancel);
    EXPECT_FALSE(w.close());
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages().first().text, kNamedQuestion);
}

TEST_F(MainWindowTest, WithoutSavingAllowedClosingAsksWhetherTheUserIsSure) {
    mdiMain& w = load();
    saveAs(m_files + "/ReadOnly.HQN");
    Project().setDirty(true);
    Haldor().setAllowSave(false);
    m_prompts.clear();
    m_prompts.answer(vb::vbNo);
    EXPECT_FALSE(w.close());
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages().first().text,
              "Project Changes Are Not Saved Automatically - Are You Sure?");
    EXPECT_EQ(m_prompts.messages().first().buttons, vb::vbExclamation | vb::vbYesNo);
    m_prompts.answer(vb::vbYes);
    EXPECT_TRUE(w.close());
}

// The desktop session ending: the closing questions where the session manager
// lets the program ask, and the end called off where unsaved work would be lost.
TEST_F(MainWindowTest, TheEndOfTheDesktopSessionAsksTheClosingQuestionsOrCallsTheEndOff) {
    struct Case {
        const char* name;
        bool dirty;
        bool interaction;
        int answer; // to the save question; 0: none expected
        QStringList calls;
        bool closed;
    };
    const Case cases[] = {
        {"changes, Cancel", true, true, vb::vbCancel, {"allowsInteraction", "cancel"}, false},
        {"changes, No", true, true, vb::vbNo, {"allowsInteraction", "release"}, true},
        {"changes, no leave to ask", true, false, 0, {"allowsInteraction", "cancel"}, false},
        {"no changes", false, true, 0, {"allowsInteraction", "release"}, true},
        {"no changes, no leave to ask", false, false, 0, {"allowsInteraction"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mdiMain& w = load();
        w.show();
        Project().setDirty(c.dirty);
        m_prompts.clear();
        if (c.answer) m_prompts.answer(c.answer);
        testsupport::SessionEndStandIn session(c.interaction);
        w.SessionEnding(session);
        EXPECT_EQ(session.calls, c.calls);
        if (c.answer) {
            ASSERT_EQ(m_prompts.messages().size(), 1);
            EXPECT_EQ(m_prompts.messages().first().title, "Exit Project");
            EXPECT_EQ(m_prompts.messages().first().text, kUnnamedQuestion);
        } else {
            EXPECT_TRUE(m_prompts.messages().isEmpty());
        }
        ASSERT_TRUE(m_window);
        EXPECT_EQ(w.closeApproved(), c.closed);
        EXPECT_EQ(w.isVisible(), !c.closed);
        if (!c.closed) {
            EXPECT_EQ(w.SaveFile()->Dirty(), c.dirty); // nothing lost, nothing saved
            w.SaveFile()->setDirty(false);
            w.close();
        }
        deleteClosedWindows();
    }
}

// A program told to stop (kill, the system's shutdown, its terminal closed,
// Ctrl+C there) asks its closing questions before it ends: a signal used to
// end it at once, and an unsaved project was lost.
TEST_F(MainWindowTest, AStopSignalAsksTheClosingQuestionsBeforeTheProgramEnds) {
    struct Case {
        const char* name;
        int signal;
        bool dirty;
        int answer; // to the save question; 0: none expected
        bool closed;
    };
    const Case cases[] = {
        {"SIGTERM, changes, Cancel", SIGTERM, true, vb::vbCancel, false},
        {"SIGHUP, changes, No", SIGHUP, true, vb::vbNo, true},
        {"SIGINT, changes, Cancel", SIGINT, true, vb::vbCancel, false},
        {"SIGTERM, no changes", SIGTERM, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mdiMain& w = load();
        w.show();
        Project().setDirty(c.dirty);
        m_prompts.clear();
        if (c.answer) m_prompts.answer(c.answer);
        ASSERT_EQ(::kill(::getpid(), c.signal), 0);
        // The program goes on (the test with it) while the questions are asked.
        EXPECT_TRUE(
            runLoopUntil([&] { return !m_window || !w.isVisible() || !m_prompts.messages().isEmpty(); }));
        runLoopUntil([] { return false; }, 20);
        if (c.answer) {
            ASSERT_EQ(m_prompts.messages().size(), 1);
            EXPECT_EQ(m_prompts.messages().first().title, "Exit Project");
            EXPECT_EQ(m_prompts.messages().first().text, kUnnamedQuestion);
        } else {
            EXPECT_TRUE(m_prompts.messages().isEmpty());
        }
        if (c.closed) {
            EXPECT_TRUE(!m_window || !w.isVisible());
        } else {
            ASSERT_TRUE(m_window);
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(w.SaveFile()->Dirty()); // nothing lost, nothing saved
            w.SaveFile()->setDirty(false);
            w.close();
        }
        deleteClosedWindows();
    }
}

// A stop that comes while the program asks a question of its own brings that
// question forward and waits for its answer: the window closed from under the
// question's own loop would be destroyed while its caller still held it.
TEST_F(MainWindowTest, AStopSignalWaitsForTheQuestionInHand) {
    mdiMain& w = load();
    w.show();
    Project().setDirty(true);
    m_closer.kept = true;
    auto* question = new QDialog(&w);
    question->setModal(true);
    question->show();
    m_prompts.clear();
    m_prompts.answer(vb::vbCancel);
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    runLoopUntil([] { return false; }, 400);
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    EXPECT_TRUE(question->isVisible());
    question->close();
    delete question;
    // Nor is the window closed before the program runs its own loop (in its start-up).
    QTest::qWait(400);
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    EXPECT_TRUE(runLoopUntil([&] { return !m_prompts.messages().isEmpty(); }));
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages().first().text, kUnnamedQuestion);
    ASSERT_TRUE(m_window);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.SaveFile()->Dirty());
}

// The closing questions a stop signal brings are real boxes, each with an event
// loop of its own that runs the stop's timers and signals while it is open (the
// scripted answers return at once and showed none of that). Each question is
// asked once and its answer obeyed; the transfer file question that an unsaved,
// revised project asks after the save question is the close's own, not the save
// question again. A second signal while a question is open is the same stop.
TEST_F(MainWindowTest, AStopSignalAsksEachClosingQuestionOnceWhileItsBoxIsOpen) {
    // Holds each box open for longer than the stop waits between its tries.
    class OpenBoxes : public ScriptedPrompts {
    public:
        QStringList opened;
        std::function<void()> whileOpen;
        int msgBox(const QString& prompt, int buttons, const QString& title) override {
            opened << prompt;
            QDialog box(QApplication::activeWindow());
            box.setModal(true);
            QTimer::singleShot(500, &box, &QDialog::accept);
            if (whileOpen) QTimer::singleShot(50, &box, whileOpen);
            box.exec();
            return ScriptedPrompts::msgBox(prompt, buttons, title);
        }
    };
    const QString transfer = QStringLiteral("A transfer file hasn't been created for this project.  "
                                            "Do you want to create the transfer file now?");
    struct Case {
        const char* name;
        bool revised;       // a phase revised and never exported
        bool signalAgain;   // a second SIGTERM while the first question is open
        QList<int> answers; // to the questions, in turn
        QStringList asked;
        bool saved;
        bool closed;
    };
    const Case cases[] = {
        {"No", false, false, {vb::vbNo}, {kUnnamedQuestion}, false, true},
        {"Yes", false, false, {vb::vbYes}, {kUnnamedQuestion}, true, true},
        {"Cancel", false, false, {vb::vbCancel}, {kUnnamedQuestion}, false, false},
        {"No, transfer", true, false, {vb::vbNo, vb::vbNo}, {kUnnamedQuestion, transfer}, false, true},
        {"No, signalled again", false, true, {vb::vbNo}, {kUnnamedQuestion}, false, true},
        {"Cancel, signalled again", false, true, {vb::vbCancel}, {kUnnamedQuestion}, false, false},
    };
    m_closer.kept = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mdiMain& w = load();
        w.show();
        if (c.revised) {
            clsPhases::NewPhase phase;
            phase.Ref = QStringLiteral("A");
            phase.revised = QDateTime(QDate(2024, 5, 1), QTime(10, 0));
            phase.extracted = vb::zeroDate();
            Project().Phases().Add(phase);
        }
        Project().setDirty(true);
        OpenBoxes boxes;
        for (int a : c.answers)
            boxes.answer(a);
        const QString path = m_files + "/" + c.name + ".HQN";
        if (c.saved) boxes.answer(path); // the Save As dialog of Yes
        if (c.signalAgain) boxes.whileOpen = [] { ::kill(::getpid(), SIGTERM); };
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        runLoopUntil([&] { return boxes.messages().size() >= c.asked.size(); });
        // Time for a question that came again to show.
        runLoopUntil([] { return false; }, 1000);
        EXPECT_EQ(boxes.opened, c.asked);
        EXPECT_EQ(boxes.pending(), 0);
        EXPECT_EQ(QFileInfo::exists(path), c.saved);
        if (c.closed) {
            EXPECT_TRUE(!m_window || !w.isVisible());
        } else {
            ASSERT_TRUE(m_window);
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(w.SaveFile()->Dirty()); // nothing lost, nothing saved
            w.SaveFile()->setDirty(false);
            w.close();
        }
        deleteClosedWindows();
    }
}

// A stop that comes while the file dialog of Save As is open waits for the save:
// the closing questions were asked, and the window closed, between the dialog
// and the writing of the file, the project saved again inside its own save.
TEST_F(MainWindowTest, AStopSignalDuringSaveAsWaitsForTheSave) {
    mdiMain& w = load();
    w.show();
    Project().setDirty(true);
    m_prompts.clear();
    const QString path = m_files + "/Stopped.HQN";
    m_prompts.answer(path);
    QStringList askedInTheSave;
    bool saved = false;
    QTimer::singleShot(0, &w, [&] {
        // Comes in while the dialog is open: it is read as the dialog closes.
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        w.mnuFile_Click(4);
        for (const auto& r : m_prompts.messages())
            askedInTheSave << r.text;
        saved = !w.SaveFile()->Dirty();
    });
    EXPECT_TRUE(runLoopUntil([&] { return !m_window || !w.isVisible(); }));
    EXPECT_EQ(askedInTheSave, QStringList());
    EXPECT_TRUE(saved);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(m_prompts.messages().isEmpty()); // saved: nothing to ask at the close
    deleteClosedWindows();
}

TEST_F(MainWindowTest, ClosingAsksForATransferFileWhenPhasesWereRevisedSinceTheLastExport) {
    struct Case {
        const char* name;
        QDateTime revised;
        QDateTime extracted;
        QString question; // empty: no question
    };
    const QDateTime zero = vb::zeroDate();
    const QDateTime may = QDateTime(QDate(2024, 5, 1), QTime(10, 0));
    const QDateTime june = QDateTime(QDate(2024, 6, 1), QTime(10, 0));
    const Case cases[] = {
        {"revised after export", june, may,
         "This project file has been revised after the transfer file was last created.  Do you want to "
         "recreate the "
         "transfer file now?"},
        {"never exported", may, zero,
         "A transfer file hasn't been created for this project.  Do you want to create the transfer file "
         "now?"},
        {"never revised", zero, zero, QString()},
        {"exported since", may, june, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mdiMain& w = load();
        clsPhases::NewPhase phase;
        phase.Ref = QStringLiteral("A");
        phase.revised = c.revised;
        phase.extracted = c.extracted;
        Project().Phases().Add(phase);
        m_prompts.clear();
        m_prompts.answer(vb::vbNo);
        EXPECT_TRUE(w.close());
        if (c.question.isEmpty()) {
            EXPECT_TRUE(m_prompts.messages().isEmpty());
        } else {
            ASSERT_EQ(m_prompts.messages().size(), 1);
            EXPECT_EQ(m_prompts.messages().first().title, "Exit Project");
            EXPECT_EQ(m_prompts.messages().first().text, c.question);
        }
        QApplication::processEvents();
    }
}

TEST_F(MainWindowTest, AFailedOpenLeavesABlankUnnamedProject) {
    mdiMain& w = load();
    const QString good = m_files + "/Good.HQN";
    Project().setProjectName(QStringLiteral("Good one"));
    saveAs(good);
    ASSERT_EQ(store().FileName(), good);

    // A phase whose date cannot be read.
    const QString bad = m_files + "/Damaged.HQN";
    testsupport::writeAll(bad,
                          "[Project]\r\nProjectName=Damaged\r\nIsPhased=True\r\n\r\n[Phases]\r\nCount=1\r\n"
                          "1_Ref=A\r\n1_Created=not a date\r\n");
    m_prompts.clear();
    m_prompts.answer(bad).answer(vb::vbOK);
    w.mnuFile_Click(1);

    EXPECT_TRUE(store().FileName().isEmpty());
    EXPECT_TRUE(store().Blank());
    EXPECT_FALSE(store().Dirty());
    EXPECT_EQ(Project().ProjectName(), "");
    EXPECT_EQ(caption(), "Detailing Software - New Project");
    ASSERT_FALSE(m_prompts.messages().isEmpty());
    EXPECT_EQ(m_prompts.messages().last().title, "Cannot Continue");
    EXPECT_TRUE(m_prompts.messages().last().text.contains("Damaged.HQN"));
    // The good file was not touched.
    EXPECT_TRUE(testsupport::readAll(good).contains("Good one"));
}

// A file cut short in the middle of a line opens with what it holds and says it may be incomplete;
// whole files, whichever line ends they use, open without a word.
TEST_F(MainWindowTest, AProjectFileCutShortOpensAndSaysMarksMayBeMissing) {
    mdiMain& w = load();
    const QString path = m_files + "/Cut.HQN";
    const struct {
        const char* what;
        QByteArray text;
        bool told;
    } cases[] = {
        {"cut in a value", "[Project]\r\nProjectName=Cut\r\nContractNo=C-", true},
        {"cut after a line's CR", "[Project]\r\nProjectName=Cut\r\nContractNo=C-9\r", false},
        {"whole, CR LF", "[Project]\r\nProjectName=Cut\r\nContractNo=C-9\r\n", false},
        {"whole, LF only", "[Project]\nProjectName=Cut\nContractNo=C-9\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::writeAll(path, c.text);
        m_prompts.clear();
        m_prompts.answer(path);
        if (c.told) m_prompts.answer(vb::vbOK);
        w.mnuFile_Click(1);
        EXPECT_EQ(m_prompts.pending(), 0);
        EXPECT_EQ(store().FileName(), path);
        EXPECT_EQ(Project().ProjectName(), "Cut");
        if (!c.told) {
            EXPECT_TRUE(m_prompts.messages().isEmpty());
            continue;
        }
        ASSERT_EQ(m_prompts.messages().size(), 1);
        EXPECT_EQ(m_prompts.messages().first().title, "Open Project");
        EXPECT_EQ(m_prompts.messages().first().text,
                  "The project file " + path +
                      " ends part way through a line: it may have been cut short, and marks that stood after "
                      "that point are missing.\r\rCheck the project before saving or exporting it.");
        EXPECT_EQ(Project().ContractNo(), "C-");
    }
}

// A project file a text editor saved as UTF-8 with a byte-order mark opens as
// the editor wrote it, accented letters and all, and is saved in the
// program's own form again; it was refused as holding no project details.
TEST_F(MainWindowTest, AProjectFileSavedAsUtf8WithAByteOrderMarkOpensAsWritten) {
    mdiMain& w = load();
    const QString path = m_files + "/Edited.HQN";
    testsupport::writeAll(
        path, "\xEF\xBB\xBF[Project]\r\nProjectName=Caf\xC3\xA9 \xC3\x9Cnal\r\nContractNo=C-1\r\n");
    m_prompts.clear();
    m_prompts.answer(path);
    w.mnuFile[1]->trigger();
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    EXPECT_EQ(store().FileName(), path);
    EXPECT_EQ(Project().ProjectName(), QString::fromUtf8("Caf\u00e9 \u00dcnal"));
    EXPECT_EQ(Project().ContractNo(), "C-1");
    Project().setDirty(true);
    w.mnuFile[3]->trigger();
    const QByteArray saved = testsupport::readAll(path);
    EXPECT_TRUE(saved.startsWith("[Project]\r\nProjectName=Caf\xE9 \xDCnal\r\n"))
        << saved.left(60).toStdString();
}

TEST_F(MainWindowTest, OpeningWhileDirtyAsksAndNoKeepsTheProject) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("Mine"));
    Project().setDirty(true);
    m_prompts.answer(m_files + "/Other.HQN").answer(vb::vbNo);
    testsupport::writeAll(m_files + "/Other.HQN", "[Project]\r\nProjectName=Other\r\n");
    w.mnuFile_Click(1);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages().first().title, "Open Project");
    EXPECT_EQ(m_prompts.messages().first().text, "Current Project Information Will Be Lost - Proceed?");
    EXPECT_EQ(Project().ProjectName(), "Mine");
    EXPECT_TRUE(store().Dirty());
}

// Ctrl+S pressed as Open's file dialog closes: the save ran inside the open, as
// the dialog's events were let through, and wrote the changes the user was
// about to give up over the old project's file; the open then lost nothing it
// would have asked about. It waits for the open and saves the project opened.
TEST_F(MainWindowTest, ASaveAskedAsOpensDialogClosesWaitsForTheOpen) {
    mdiMain& w = load();
    w.show();
    const QString mine = m_files + "/Mine.HQN";
    Project().setProjectName(QStringLiteral("Mine"));
    saveAs(mine);
    const QByteArray mineOnDisk = testsupport::readAll(mine);
    Project().setProjectName(QStringLiteral("Mine changed"));
    Project().setDirty(true);
    const QString other = m_files + "/Other.HQN";
    testsupport::writeAll(other, "[Project]\r\nProjectName=Other\r\n");

    // Stands for the key typed while the dialog closes: it is read with the
    // events let through once the dialog has returned.
    struct TypedAhead : ScriptedPrompts {
        explicit TypedAhead(mdiMain& w) : window(w) {}
        std::optional<QString> openFile(FileDialogRequest& request) override {
            QTimer::singleShot(0, &window, [this] { window.mnuFile[3]->trigger(); });
            return ScriptedPrompts::openFile(request);
        }
        mdiMain& window;
    } prompts(w);
    prompts.answer(other).answer(vb::vbYes);
    w.mnuFile[1]->trigger();

    EXPECT_EQ(testsupport::readAll(mine), mineOnDisk);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().first().text, "Current Project Information Will Be Lost - Proceed?");
    EXPECT_EQ(Project().ProjectName(), "Other");
    EXPECT_EQ(store().FileName(), other);
    // Then the save, of the project now in hand.
    EXPECT_TRUE(runLoopUntil([&] { return testsupport::readAll(other).contains("ContractNo"); }));
    EXPECT_EQ(testsupport::readAll(mine), mineOnDisk);
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_FALSE(store().Dirty());
}

TEST_F(MainWindowTest, NewWhileDirtyAsksAndReplacesTheProjectOnYes) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("Old"));
    Project().setDirty(true);
    m_prompts.answer(vb::vbNo);
    w.mnuFile_Click(0);
    EXPECT_EQ(Project().ProjectName(), "Old");
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages().first().title, "New Project");

    m_prompts.answer(vb::vbYes);
    w.mnuFile_Click(0);
    EXPECT_EQ(Project().ProjectName(), "");
    EXPECT_TRUE(store().Blank());
    EXPECT_EQ(caption(), "Detailing Software - New Project");
}

TEST_F(MainWindowTest, RecentFilesStandFromItem19AndExitFollowsThem) {
    mdiMain& w = load();
    const QString first = m_files + "/First.HQN";
    Project().setProjectName(QStringLiteral("First"));
    saveAs(first);

    ASSERT_EQ(w.mnuFile.size(), 22);
    EXPECT_TRUE(w.mnuFile[19]->text().contains("First.HQN"));
    EXPECT_TRUE(w.mnuFile[20]->isSeparator());
    EXPECT_EQ(w.mnuFile[21]->text(), "E&xit\tAlt+F4");

    // New, then the recent file brings the project back.
    w.mnuFile_Click(0);
    EXPECT_EQ(Project().ProjectName(), "");
    w.mnuFile_Click(19);
    EXPECT_EQ(Project().ProjectName(), "First");
    EXPECT_EQ(store().FileName(), first);

    // A listed file gone since is said by name; the project in hand stays as
    // it was, unsaved changes and all, and the list marks the file to find.
    const QString second = m_files + "/Second.HQN";
    Project().setProjectName(QStringLiteral("Second"));
    saveAs(second);
    QFile::remove(first);
    Project().setProjectName(QStringLiteral("Second, changed"));
    Project().setDirty(true);
    ASSERT_TRUE(w.mnuFile[20]->text().endsWith("First.HQN"));
    m_prompts.clear();
    m_prompts.answer(vb::vbOK);
    w.mnuFile[20]->trigger();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text, "Unable to Access Save File: " + first);
    EXPECT_EQ(m_prompts.messages()[0].title, "Cannot Continue");
    EXPECT_EQ(Project().ProjectName(), "Second, changed");
    EXPECT_EQ(store().FileName(), second);
    EXPECT_TRUE(store().Dirty());
    EXPECT_EQ(w.mnuFile[20]->text(), "&2 " + first + "\tFind...");
    store().setDirty(false);

    // The item after the separator is Exit.
    m_prompts.clear();
    w.mnuFile_Click(22);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m_window) << "Exit closes the main window";
}

TEST_F(MainWindowTest, OpenEntryWindowsDisableTheTransferCommands) {
    mdiMain& w = load();
    w.setChildCount(1);
    EXPECT_FALSE(w.mnuFile[16]->isEnabled());
    EXPECT_FALSE(w.mnuFile[17]->isEnabled());
    EXPECT_FALSE(w.tbrButton(12)->isEnabled());
    EXPECT_TRUE(w.mnuMain[3]->menuAction()->isVisible());
    w.setChildCount(2);
    w.setChildCount(1);
    EXPECT_FALSE(w.mnuFile[16]->isEnabled());
    w.setChildCount(0);
    EXPECT_TRUE(w.mnuFile[16]->isEnabled());
    EXPECT_TRUE(w.mnuFile[17]->isEnabled());
    EXPECT_TRUE(w.tbrButton(12)->isEnabled());
    EXPECT_FALSE(w.mnuMain[3]->menuAction()->isVisible());
}

TEST_F(MainWindowTest, ItemsOfWindowsNotYetBuiltAreDisabled) {
    mdiMain& w = load();
    for (QAction* view : w.mnuView)
        EXPECT_FALSE(view->isEnabled()) << view->text();
    Project().setDirty(true);
    saveAs(m_files + "/P.HQN");
    EXPECT_FALSE(w.mnuFile[7]->isEnabled()) << "Print needs the report details dialog";
    EXPECT_FALSE(w.tbrButton(5)->isEnabled());
    EXPECT_TRUE(w.mnuFile[6]->isEnabled()) << "Print Setup";
}

TEST_F(MainWindowTest, BackgroundQuadrantsCountTheMiddleLinesAsLeftAndTop) {
    registerFamilies(); // the help texts are the families'
    const QSize area(200, 100);
    struct Case {
        QPoint at;
        int item;
    };
    const Case cases[] = {{{100, 50}, 0}, {{101, 50}, 1}, {{100, 51}, 2},
                          {{101, 51}, 3}, {{0, 0}, 0},    {{199, 99}, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(mdiMain::quadrantViewItem(area, c.at), c.item) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(mdiMain::quadrantHelpText(area, {150, 80}),
              "Select the Accessory graphic to view the Accessory entry screen");
    EXPECT_EQ(mdiMain::quadrantHelpText(area, {10, 10}),
              "Click the Torvane graphic to view the Torvane entry screen");
}

TEST_F(MainWindowTest, InHouseModeKeepsOnlyPrintingExitOptionsAndHelp) {
    QFile ini(Haldor().PathToApplicationINI());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Detailing Software]\r\nInHouseDataServices=True\r\n");
    ini.close();
    SetDetailing(
        std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(), basDetailing::ApplicationTitle()));
    mdiMain& w = load();
    for (int i : {0, 1, 3, 4, 14, 16, 17})
        EXPECT_FALSE(w.mnuFile[i]->isVisible()) << i;
    for (int i : {6, 7, 8, 13, 19})
        EXPECT_TRUE(w.mnuFile[i]->isVisible()) << i;
    EXPECT_FALSE(w.mnuMain[1]->menuAction()->isVisible());
    EXPECT_FALSE(w.mnuMain[3]->menuAction()->isVisible());
    EXPECT_EQ(caption(), "Detailing Software");
    EXPECT_EQ(w.background(), nullptr);
    Project().setDirty(true);
    EXPECT_EQ(caption(), "Detailing Software");
    EXPECT_TRUE(w.close()) << "in-house mode closes without questions";
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

TEST_F(MainWindowTest, AFailingCommandIsReportedAndTheWindowGoesOn) {
    mdiMain& w = load();
    // A save into a folder that does not exist fails inside the store.
    Project().setDirty(true);
    m_prompts.answer(m_files + "/no such folder/X.HQN").answer(vb::vbOK);
    w.mnuFile_Click(4);
    EXPECT_TRUE(store().FileName().isEmpty());
    EXPECT_TRUE(store().Dirty());
    ASSERT_FALSE(m_prompts.messages().isEmpty());
    EXPECT_EQ(m_prompts.messages().last().title, "Cannot Continue");
    // Closing now, a save that fails keeps the window open.
    m_prompts.clear();
    m_prompts.answer(vb::vbYes).answer(m_files + "/no such folder/X.HQN").answer(vb::vbOK);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(m_window);
}

namespace {
// An entry window stand-in that counts itself in and out, as entry windows do.
class FakeEntryWindow : public QWidget {
public:
    explicit FakeEntryWindow(const QString& name) {
        setObjectName(name);
        setWindowTitle(name);
        setAttribute(Qt::WA_DeleteOnClose);
        mdiMain::instance()->setChildCount(qint16(mdiMain::instance()->ChildCount() + 1));
    }
    ~FakeEntryWindow() override {
        if (mdiMain* w = mdiMain::instance()) w->setChildCount(qint16(w->ChildCount() - 1));
    }
};

struct ServicesGuard {
    ~ServicesGuard() {
        mdiMain::services() = {};
        TorvaneProject::RegisterFamily();
    }
};

// The Torvane entry window stands in as a fake one that counts how often it was opened.
void openFakeTorvaneWindows(int& entries) {
    TorvaneProject::RegisterFamily();
    familyhooks::change(TorvaneProject::FamilyIndex, [&entries](FamilyDescriptor& family) {
        family.OpenWindow = [&entries] {
            ++entries;
            QMdiSubWindow* child =
                mdiMain::instance()->mdiArea()->addSubWindow(new FakeEntryWindow("frmSecEntry"));
            child->show();
        };
    });
}
} // namespace

TEST_F(MainWindowTest, TheViewMenuOpensAnEntryWindowOnceThereIsAPhase) {
    ServicesGuard guard;
    int entries = 0;
    openFakeTorvaneWindows(entries);
    mdiMain& w = load();
    EXPECT_TRUE(w.mnuView[0]->isEnabled());
    EXPECT_FALSE(w.mnuView[1]->isEnabled());

    // No phase: the project properties first (closed here without a phase), and no window.
    w.mnuView_Click(0);
    EXPECT_EQ(entries, 0);
    EXPECT_TRUE(m_closer.closed().contains("frmProjProp"));

    clsPhases::NewPhase phase;
    phase.Ref = QStringLiteral("A");
    Project().Phases().Add(phase);
    QFile::remove(basDetailing::ErrorLog().PathToErrorLog());
    w.mnuView_Click(0);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(w.ChildCount(), 1);
    EXPECT_FALSE(w.mnuFile[17]->isEnabled());
    const QByteArray log = testsupport::readAll(basDetailing::ErrorLog().PathToErrorLog());
    EXPECT_EQ(log, "mnuView_Click: a\r\nmnuView_Click: b\r\n");

    // Open and minimised: brought back without a second Entry.
    QMdiSubWindow* child = w.mdiArea()->subWindowList().first();
    child->showMinimized();
    w.mnuView_Click(0);
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(child->isMinimized());

    // Closing the project closes the entry window and frees the transfer commands.
    m_prompts.answer(vb::vbNo);
    EXPECT_TRUE(w.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A View command asked as Open's file dialog closes waits for the open, and then
// opens its window: held, it no longer reads what its own call had left behind.
TEST_F(MainWindowTest, AViewCommandAskedAsOpensDialogClosesOpensItsWindowAfterTheOpen) {
    ServicesGuard guard;
    int entries = 0;
    openFakeTorvaneWindows(entries);
    mdiMain& w = load();
    clsPhases::NewPhase phase;
    phase.Ref = QStringLiteral("A");
    Project().Phases().Add(phase);

    struct TypedAhead : ScriptedPrompts {
        explicit TypedAhead(mdiMain& w) : window(w) {}
        std::optional<QString> openFile(FileDialogRequest& request) override {
            QTimer::singleShot(0, &window, [this] { window.mnuView[0]->trigger(); });
            return ScriptedPrompts::openFile(request);
        }
        mdiMain& window;
    } prompts(w);
    prompts.cancel();
    w.mnuFile[1]->trigger();
    EXPECT_EQ(entries, 0);
    ASSERT_TRUE(runLoopUntil([&] { return entries > 0; }));
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(w.ChildCount(), 1);
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w.mdiArea()->subWindowList().first()->widget()->objectName(), "frmSecEntry");

    m_prompts.answer(vb::vbNo);
    EXPECT_TRUE(w.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainWindowTest, AnEntryWindowThatRefusesToCloseKeepsTheMainWindowOpen) {
    class Stubborn : public QWidget {
    protected:
        void closeEvent(QCloseEvent* e) override { e->ignore(); }
    };
    mdiMain& w = load();
    auto* stubborn = new Stubborn;
    stubborn->setObjectName("frmSVEntry");
    w.mdiArea()->addSubWindow(stubborn)->show();
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(m_prompts.messages().isEmpty()) << "nothing asked before the windows are closed";
    // File New is refused the same way, and the project stays.
    Project().setProjectName(QStringLiteral("Kept"));
    w.mnuFile_Click(0);
    EXPECT_EQ(Project().ProjectName(), "Kept");
    delete stubborn->parentWidget();
}

// A refused export (here: nothing to export) saves nothing: the project file, the
// unsaved state and the caption stay as they were, and no file name is asked for.
TEST_F(MainWindowTest, ARefusedExportLeavesTheProjectFileAndCaptionAsTheyWere) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("DEPOT"));
    const QString path = m_files + "/Depot.HQN";
    ASSERT_TRUE(store().SaveFile(path));
    const QByteArray saved = testsupport::readAll(path);
    Project().setContractNo(QStringLiteral("C9"));
    Project().setDirty(true);
    const QString before = caption();
    m_prompts.clear();
    w.mnuFile_Click(16);
    ASSERT_EQ(m_prompts.records().size(), 1);
    EXPECT_EQ(m_prompts.records()[0].text, "There is nothing in this project to export.");
    EXPECT_EQ(testsupport::readAll(path), saved);
    EXPECT_TRUE(store().Dirty());
    EXPECT_EQ(caption(), before);
}

// File Open and Import of files that are no project or transfer file (a transfer
// file, a picture) refuse them: nothing is asked or closed, the open project, its
// file and the caption stay, and a later Save writes the project's own file.
TEST_F(MainWindowTest, FilesOfAnotherKindAreRefusedByOpenAndImport) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("DEPOT"));
    const QString path = m_files + "/Depot.HQN";
    ASSERT_TRUE(store().SaveFile(path));
    Project().setContractNo(QStringLiteral("C9"));
    Project().setDirty(true);
    const QString before = caption();

    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    png += QByteArray(200, '\x7f');
    const QString picture = m_files + "/Plan.png";
    testsupport::writeAll(picture, png);
    const QString transfer = m_files + "/Job.HQF";
    testsupport::writeAll(transfer, QByteArray(1536, ' ').replace(0, 9, "AAHALDOR2") + "\r\n");
    for (const QString& file : {picture, transfer}) {
        SCOPED_TRACE(file.toStdString());
        m_prompts.clear();
        m_prompts.answer(file);
        w.mnuFile_Click(1);
        ASSERT_EQ(m_prompts.messages().size(), 1);
        EXPECT_EQ(m_prompts.messages()[0].text,
                  "Unable to Open Project File: " + file +
                      "\r\rIt is not a project file: it holds no project details.");
        EXPECT_EQ(m_prompts.messages()[0].title, "Cannot Continue");
        EXPECT_EQ(Project().ContractNo(), "C9");
        EXPECT_EQ(store().FileName(), path);
        EXPECT_TRUE(store().Dirty());
        EXPECT_EQ(caption(), before);
    }

    // A picture given to Import: nothing read, nothing replaced, the caption kept.
    m_prompts.clear();
    m_prompts.answer(picture).answer(vb::vbYes);
    w.mnuFile_Click(17);
    EXPECT_EQ(Project().ProjectName(), "DEPOT");
    EXPECT_EQ(Project().ContractNo(), "C9");
    EXPECT_EQ(store().FileName(), path);
    EXPECT_TRUE(store().Dirty());
    EXPECT_EQ(caption(), before);

    m_prompts.clear();
    w.mnuFile_Click(3);
    EXPECT_TRUE(testsupport::readAll(path).contains("ContractNo=C9"));
    EXPECT_EQ(testsupport::readAll(picture), png);
}

// An import that reads nothing it can take (a record the readers refuse) leaves
// the open project, and with it the caption, as they were.
TEST_F(MainWindowTest, ARefusedImportLeavesTheCaptionAsItWas) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("DEPOT"));
    Project().setContractNo(QStringLiteral("C9"));
    const QString before = caption();
    ASSERT_TRUE(before.contains("DEPOT, C9"));
    QByteArray refused(1536, ' ');
    refused.replace(0, 12, "SVNOSUCHPART");
    const QString transfer = m_files + "/Refused.HQF";
    testsupport::writeAll(transfer, refused + "\r\n");
    m_prompts.answer(transfer).answer(vb::vbYes).answer(vb::vbYes);
    w.mnuFile_Click(17);
    // Refused by the readers, not for want of a catalogue.
    for (const ScriptedPrompts::Record& r : m_prompts.messages())
        EXPECT_NE(r.text, "The section catalogue is not loaded.");
    EXPECT_TRUE(m_closer.closed().contains("OutputTextForm")) << m_closer.closed().join(',').toStdString();
    EXPECT_EQ(Project().ProjectName(), "DEPOT");
    EXPECT_EQ(caption(), before);
}

// Two programs on one project file: the second to save is asked before it
// replaces what the first saved (replace, save under another name, or not save).
TEST_F(MainWindowTest, SavingOverAFileChangedSinceItWasOpenedAsksFirst) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("MINE"));
    const QString path = m_files + "/Shared.HQN";
    saveAs(path);
    ASSERT_TRUE(QFile::exists(path));
    // Another program saves the same file.
    const QByteArray theirs = testsupport::readAll(path).replace("ProjectName=MINE", "ProjectName=THEIRS!");
    testsupport::writeAll(path, theirs);
    Project().setContractNo(QStringLiteral("C1"));
    Project().setDirty(true);

    const QString question = path +
                             "\r\rThis project file has been changed since it was opened or last saved here, "
                             "perhaps by another program or user.\r\rDo you want to replace it with your "
                             "project?\r\rYes: replace it\rNo: save your project under another name\rCancel: "
                             "do not save";
    m_prompts.clear();
    m_prompts.answer(vb::vbCancel);
    w.mnuFile_Click(3);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text, question);
    EXPECT_EQ(m_prompts.messages()[0].title, "Save Project");
    // Enter saves under another name, never over the other program's work.
    EXPECT_EQ(m_prompts.messages()[0].buttons, vb::vbYesNoCancel | vb::vbExclamation | vb::vbDefaultButton2);
    EXPECT_EQ(testsupport::readAll(path), theirs);
    EXPECT_TRUE(store().Dirty());

    // No: saved under another name, theirs kept.
    const QString other = m_files + "/Mine.HQN";
    m_prompts.clear();
    m_prompts.answer(vb::vbNo).answer(other);
    w.mnuFile_Click(3);
    EXPECT_EQ(testsupport::readAll(path), theirs);
    EXPECT_TRUE(testsupport::readAll(other).contains("ContractNo=C1"));
    EXPECT_EQ(store().FileName(), other);

    // Saved again unchanged by anyone else: no question. Changed: Yes replaces it.
    m_prompts.clear();
    Project().setDirty(true);
    w.mnuFile_Click(3);
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    testsupport::writeAll(other, theirs);
    m_prompts.answer(vb::vbYes);
    Project().setDirty(true);
    w.mnuFile_Click(3);
    EXPECT_EQ(m_prompts.messages().size(), 1);
    EXPECT_TRUE(testsupport::readAll(other).contains("ProjectName=MINE"));
    EXPECT_FALSE(store().Dirty());

    // Another program writes the file while it is saved, after the question
    // was answered (or with none to ask): the file is compared again at the
    // replace, and what the other program wrote stays.
    const auto writtenMeanwhile = [&] {
        files::AtomicFile::setFaultForTests([&](files::AtomicFile::Step step, const QString& target) {
            if (step == files::AtomicFile::Step::Rename && target == other)
                testsupport::writeAll(other, "written meanwhile");
            return 0;
        });
    };
    const QString refused = "Unable to Save Project File: " + other +
                            "\r\rThe file could not be written, because another program changed the file "
                            "while it was being saved.\r\rThe file has not been changed.\r\rDo you want "
                            "to save the project under another name?";
    testsupport::writeAll(other, theirs);
    writtenMeanwhile();
    m_prompts.clear();
    m_prompts.answer(vb::vbYes).answer(vb::vbNo);
    Project().setDirty(true);
    w.mnuFile_Click(3);
    files::AtomicFile::setFaultForTests({});
    EXPECT_EQ(testsupport::readAll(other), "written meanwhile");
    ASSERT_EQ(m_prompts.messages().size(), 2);
    EXPECT_EQ(m_prompts.messages().last().text, refused);
    EXPECT_TRUE(store().Dirty());

    m_prompts.clear();
    m_prompts.answer(vb::vbYes); // replace what was written meanwhile
    w.mnuFile_Click(3);
    ASSERT_TRUE(testsupport::readAll(other).contains("ProjectName=MINE"));
    writtenMeanwhile();
    m_prompts.clear();
    m_prompts.answer(vb::vbNo);
    Project().setDirty(true);
    w.mnuFile_Click(3); // nothing to ask
    files::AtomicFile::setFaultForTests({});
    EXPECT_EQ(testsupport::readAll(other), "written meanwhile");
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages().last().text, refused);
}

// A project on a stick pulled out and plugged back in: the disk comes back
// under another device number, and on FAT its files under other inode
// numbers. The file is still the one saved here, so Save replaces it without
// asking; one another program wrote while the stick was out is asked about.
TEST_F(MainWindowTest, AProjectOnAStickPluggedBackInIsSavedWithoutTheChangedQuestion) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("STICK"));
    const QString path = m_files + "/Stick.HQN";
    saveAs(path);
    ASSERT_TRUE(QFile::exists(path));
    struct Unplugged {
        ~Unplugged() { files::AtomicFile::setIdentityForTests({}); }
        void pluggedBackIn(int times) {
            files::AtomicFile::setIdentityForTests([times](files::FileIdentity& id) {
                id.device += quint64(times);
                id.inode += 1000 * quint64(times);
            });
        }
    } stick;

    stick.pluggedBackIn(1);
    Project().setContractNo(QStringLiteral("C2"));
    Project().setDirty(true);
    m_prompts.clear();
    m_prompts.answer(vb::vbCancel);
    w.mnuFile_Click(3);
    for (const ScriptedPrompts::Record& r : m_prompts.messages())
        ADD_FAILURE() << r.text.toStdString();
    EXPECT_TRUE(testsupport::readAll(path).contains("ContractNo=C2"));
    EXPECT_FALSE(store().Dirty());

    // Out again, and another program's copy put on the stick meanwhile.
    stick.pluggedBackIn(2);
    const QByteArray theirs = testsupport::readAll(path).replace("ProjectName=STICK", "ProjectName=THEIRS!");
    testsupport::writeAll(path, theirs);
    Project().setContractNo(QStringLiteral("C3"));
    Project().setDirty(true);
    m_prompts.clear();
    m_prompts.answer(vb::vbCancel);
    w.mnuFile_Click(3);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_TRUE(m_prompts.messages()[0].text.contains("has been changed since it was opened"));
    EXPECT_EQ(testsupport::readAll(path), theirs);
    EXPECT_TRUE(store().Dirty());
}

// The stick a project was saved on is pulled out, and its mount folder stays
// behind, empty, on the disk beneath (a share mounted on a folder of the
// user's, a stick mounted at a fixed place). Saved there, the project would
// be hidden under the stick once it is back: Save says the disk is gone and
// offers another name. A file deleted from a disk still there is saved again.
TEST_F(MainWindowTest, AProjectWhoseStickIsPulledOutIsNotSavedOntoTheDiskBeneath) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("STICK"));
    const QString path = m_files + "/Stick.HQN";
    saveAs(path);
    ASSERT_TRUE(QFile::exists(path));
    struct Pulled {
        Pulled() {
            files::AtomicFile::setIdentityForTests([](files::FileIdentity& id) { id.device += 1; });
        }
        ~Pulled() { files::AtomicFile::setIdentityForTests({}); }
    };
    {
        Pulled stick;
        ASSERT_TRUE(QFile::remove(path)); // gone from sight with the stick
        Project().setContractNo(QStringLiteral("C2"));
        Project().setDirty(true);
        m_prompts.clear();
        m_prompts.answer(vb::vbNo);
        w.mnuFile_Click(3);
        ASSERT_EQ(m_prompts.messages().size(), 1);
        EXPECT_EQ(m_prompts.messages()[0].text,
                  "Unable to Save Project File: " + path +
                      "\r\rThe file could not be written, because the disk is no longer connected.\r\rNo "
                      "file has been written.\r\rDo you want to save the project under another name?");
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(store().Dirty());
        EXPECT_EQ(store().FileName(), path);
    }
    m_prompts.clear();
    w.mnuFile_Click(3);
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    EXPECT_TRUE(testsupport::readAll(path).contains("ContractNo=C2"));
    EXPECT_FALSE(store().Dirty());
}

// The network share a project was opened from no longer answers (its server
// gone, the laptop off the office network): a look at it would hold the
// program for good, with the work in hand. Save says the disk is gone and
// offers another name, the dialog starting in the user's documents rather than
// on the share; opening a recent file from it says it cannot be reached.
TEST_F(MainWindowTest, AProjectOnAShareThatNoLongerAnswersCanBeSavedElsewhere) {
    mdiMain& w = load();
    Project().setProjectName(QStringLiteral("SHARED"));
    const QString share = m_files + "/share";
    ASSERT_TRUE(QDir().mkpath(share));
    const QString path = share + "/Job.HQN";
    saveAs(path);
    ASSERT_TRUE(QFile::exists(path));
    const QByteArray saved = testsupport::readAll(path);

    struct Server {
        std::mutex mutex;
        std::condition_variable back;
        bool up = false;
        void comeBack() {
            {
                const std::lock_guard lock(mutex);
                up = true;
            }
            back.notify_all();
        }
    };
    const auto server = std::make_shared<Server>(); // shared with looks that outlive the test
    struct Restore {
        std::shared_ptr<Server> server;
        ~Restore() {
            server->comeBack();
            files::setLookForTests({});
        }
    } restore{server};
    files::setLookForTests([server, share](const QString& looked) {
        if (!looked.startsWith(share)) return;
        std::unique_lock lock(server->mutex);
        server->back.wait(lock, [&server] { return server->up; });
    });

    Project().setContractNo(QStringLiteral("C4"));
    Project().setDirty(true);
    const QString local = m_files + "/Local.HQN";
    m_prompts.clear();
    m_prompts.answer(vb::vbYes).answer(local);
    QElapsedTimer timer;
    timer.start();
    w.mnuFile_Click(3);
    EXPECT_LT(timer.elapsed(), 10000);
    const QList<ScriptedPrompts::Record> asked = m_prompts.records();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].text, "Unable to Save Project File: " + path +
                                 "\r\rThe file could not be written, because the disk is no longer "
                                 "connected.\r\rDo you want to save the project under another name?");
    EXPECT_EQ(asked[0].buttons, vb::vbCritical | vb::vbYesNo);
    EXPECT_EQ(asked[1].kind, ScriptedPrompts::Kind::SaveFile);
    EXPECT_FALSE(asked[1].initDir.startsWith(share)) << asked[1].initDir.toStdString();
    EXPECT_TRUE(testsupport::readAll(local).contains("ContractNo=C4"));
    EXPECT_EQ(store().FileName(), local);
    EXPECT_FALSE(store().Dirty());

    // Opened again from there (its recent file): said at once, the look at the share still out.
    m_prompts.clear();
    timer.restart();
    EXPECT_FALSE(store().OpenFile(path));
    EXPECT_LT(timer.elapsed(), 5000);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text, "Unable to Access Save File: " + path);
    EXPECT_EQ(store().FileName(), local);
    EXPECT_EQ(testsupport::readAll(path), saved);
}

TEST_F(MainWindowTest, PrinterSetupRenamesThePrintButtonsPrinter) {
    mdiMain& w = load();
    PrintRequest chosen;
    chosen.setupOnly = true;
    chosen.printerName = QStringLiteral("Drawing Office Laser");
    m_prompts.answerPrint(chosen);
    w.tbrMain_ButtonClick(7);
    EXPECT_EQ(w.tbrButton(5)->toolTip(), "Print (Ctrl+P) [Drawing Office Laser]");
    // A cancelled setup changes nothing.
    m_prompts.cancel();
    w.mnuFile_Click(6);
    EXPECT_EQ(w.tbrButton(5)->toolTip(), "Print (Ctrl+P) [Drawing Office Laser]");
}

// Help that is not installed says so, naming the file, from the menu and from F1.
TEST_F(MainWindowTest, MissingHelpAndHandbookAreReportedByName) {
    mdiMain& w = load();
    const QString help = Haldor().PathToHelp();
    const QString handbook = Haldor().PathToTechnicalHandbook();
    ASSERT_FALSE(QFile::exists(help));
    w.mnuHelp[0]->trigger();
    w.mnuHelp[1]->trigger();
    w.mnuHelp[2]->trigger();
    QTest::keyClick(&w, Qt::Key_F1);
    const auto messages = m_prompts.messages();
    ASSERT_EQ(messages.size(), 4);
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(messages[i].text, "The help file cannot be found:\r\r" + help) << i;
        EXPECT_EQ(messages[i].title, "Help") << i;
    }
    EXPECT_EQ(messages[2].text, "The technical handbook cannot be found:\r\r" + handbook);
    EXPECT_EQ(messages[2].title, "Technical Handbook");
}

TEST_F(MainWindowTest, TheImageListsHoldEveryPicture) {
    mdiMain& w = load();
    EXPECT_EQ(w.imlDatum().size(), 21);
    EXPECT_EQ(w.imlGraphics().size(), 10);
    for (const auto* list : {&w.imlDatum(), &w.imlGraphics()})
        for (auto it = list->begin(); it != list->end(); ++it)
            EXPECT_FALSE(it.value().isNull()) << it.key();
    EXPECT_TRUE(w.imlDatum().contains("Datum_LB"));
    EXPECT_TRUE(w.imlGraphics().contains("Hole_S3"));
}

// Save asks the active window to store a field still being typed only when it has
// such a member; a window without one is passed over quietly and the file is written.
TEST_F(MainWindowTest, SaveAsksTheActiveWindowForItsFieldsOnlyWhenItHasTheMember) {
    mdiMain& w = load();
    const QString path = m_files + "/Quiet.HQN";
    ASSERT_TRUE(store().SaveFile(path));
    QMdiSubWindow* child = w.mdiArea()->addSubWindow(new FakeEntryWindow("frmEBEntry"));
    child->show();
    w.mdiArea()->setActiveSubWindow(child);
    Project().setContractNo(QStringLiteral("C7"));
    Project().setDirty(true);

    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    w.mnuFile_Click(3);
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);

    EXPECT_FALSE(warnings.join('\n').contains("SaveFields")) << warnings.join('\n').toStdString();
    EXPECT_FALSE(store().Dirty());
    EXPECT_TRUE(testsupport::readAll(path).contains("C7"));
    child->close();
}
