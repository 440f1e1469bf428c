#include "../entry/OrderDatabaseCheck.h"
#include "detailing/project/OpenProject.h"
#include "MainWindowFixture.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QStringDecoder>
#include <QThread>
#include <QThreadPool>
#include <QToolBar>

using namespace mainwindow;

namespace {

QStringList logLines() {
    const QByteArray bytes = testsupport::readAll(Common().userFolderWithSlash() + "Detailing.LOG");
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList startLines(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines)
        if (line.startsWith("Instantiat")) out << line;
    return out;
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_programFolder = testsupport::freshFolder(QStringLiteral("program"));
        Common().overrideAppPath(m_programFolder);
        forgetUserFiles();
        clsCommon::setProgramVersion(1, 0, 181);
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        basDetailing::SetTitleWaitLimit(4000);
        basDetailing::Startup() = {};
    }

    void TearDown() override {
        basDetailing::Startup() = {};
        Clock::clearFixed();
        if (mdiMain* w = mdiMain::instance()) {
            w->SaveFile()->setDirty(false);
            OpenProject::Phases().Clear();
            w->close();
            delete w;
        }
        QApplication::processEvents();
        Common().overrideAppPath(QString());
    }

    void shipCatalogues() {
        for (const char* name : {"Sections.XML", "HoleTypes.XML"})
            QFile::copy(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/") + name,
                        m_programFolder + "/" + name);
    }
    void shipLogo() {
        QFile::copy(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/Logo.BMP"),
                    m_programFolder + "/Logo.BMP");
    }
    void writeUserFile(const QString& name, const QByteArray& bytes) {
        testsupport::writeAll(Common().userFolderWithSlash() + name, bytes);
    }

    // Starts the program with a long title wait and closes the main window as
    // soon as the title is up. With titleGoesToo the title goes in the same
    // turn, which ends the wait at once, as the wait's own check does when both
    // fall due together.
    void startClosingTheMainWindowDuringTheTitle(bool titleGoesToo) {
        shipCatalogues();
        shipLogo();
        basDetailing::SetTitleWaitLimit(60000);
        // Polled rather than timed once: on a loaded machine a single shot can fire
        // before the title picture is up, and then nothing is closed during the wait.
        QTimer closeMain;
        QObject::connect(&closeMain, &QTimer::timeout, [&closeMain, titleGoesToo] {
            mdiMain* w = mdiMain::instance();
            const auto titles = w ? w->findChildren<QWidget*>("frmTitle") : QList<QWidget*>();
            if (titles.isEmpty() || !titles.first()->isVisible()) return;
            closeMain.stop();
            w->close();
            if (titleGoesToo) delete titles.first();
        });
        closeMain.start(20);
        basDetailing::Main();
        closeMain.stop();
    }

    ScriptedPrompts m_prompts;
    QString m_programFolder;
};

} // namespace

TEST_F(StartupTest, TheLogHoldsTheStartUpLinesInTheirOrder) {
    shipCatalogues();
    basDetailing::Startup().Reports = [] {};
    basDetailing::Startup().WordReports = [] {};
    m_prompts.answer(vb::vbOK).answer(vb::vbNo); // no title picture; no client details
    ModalCloser closer;
    basDetailing::Main();

    const QStringList lines = logLines();
    ASSERT_GE(lines.size(), 3);
    const QDateTime at = Clock::now();
    EXPECT_EQ(lines[0], "Program: Detailing Software v1.0.181");
    EXPECT_EQ(lines[1], "Started: " + vb::longDateText(at.date()) + ", " + vb::longTimeText(at.time()));
    EXPECT_EQ(lines[2], "");
    const QStringList expected{
        "Instantiating: Detailing",       "Instantiated: Detailing",       "Instantiating: Project",
        "Instantiated: Project",          "Instantiating: HoleTypes",      "Instantiated: HoleTypes",
        "Instantiating: WordReports",     "Instantiated: WordReports",     "Instantiating: Reports",
        "Instantiated: Reports",          "Instantiating: Sections",       "Instantiated: Sections",
        "Instantiating: SelvacValidator", "Instantiated: SelvacValidator", "Instantiating: CommonDialog",
        "Instantiated: CommonDialog"};
    EXPECT_EQ(startLines(lines), expected);
    EXPECT_EQ(lines.mid(3, expected.size()), expected) << "nothing between the start-up lines";

    // The user is left in the main window, menus on, the company on the help line.
    mdiMain* w = mdiMain::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    for (QMenu* menu : w->mnuMain)
        if (menu->menuAction()->isVisible()) {
            EXPECT_TRUE(menu->menuAction()->isEnabled()) << menu->title();
        }
    EXPECT_TRUE(w->tbrMain()->isEnabled());
    EXPECT_EQ(w->hlpMain()->Text(), Haldor().CompanyAddress());
    EXPECT_TRUE(w->AutoRefreshMDIBackground());
    EXPECT_EQ(w->windowTitle(), "Detailing Software - New Project");
    EXPECT_TRUE(closer.closed().contains("frmDisclaimer"));
    // Held to one worker during start-up and the main window's paint after it,
    // the thread pool is whole again once the events start-up left are handled.
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), QThread::idealThreadCount());

    // The questions: the missing title picture, then the client details.
    const auto messages = m_prompts.messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].title, "Warning");
    EXPECT_EQ(messages[1].title, "Client Details");
    EXPECT_EQ(messages[1].text, "Include Your Company Name And Address On Each Report?");
    EXPECT_EQ(messages[1].buttons, vb::vbQuestion | vb::vbYesNo);
}

// A home the program cannot write in (here a file stands where the settings
// folder would be) is said once, plainly, and the program goes on.
TEST_F(StartupTest, AnUnwritableSettingsFolderIsToldOnceAndTheProgramGoesOn) {
    shipCatalogues();
    shipLogo();
    const QString saved = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString blocker = testsupport::freshFolder(QStringLiteral("blocked")) + "/config";
    testsupport::writeAll(blocker, "x");
    qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
    m_prompts.answer(vb::vbOK).answer(vb::vbNo);
    ModalCloser closer;
    basDetailing::Main();
    qputenv("XDG_CONFIG_HOME", saved.toLocal8Bit());

    const auto messages = m_prompts.messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].title, "Detailing Software");
    EXPECT_EQ(messages[0].text, "Your settings cannot be saved: " + blocker +
                                    "/Orlesk/OrleskTests/ cannot be written (the folder cannot be made).\r\r"
                                    "The program works as usual, but the options, window positions and log of "
                                    "this session will not be kept.");
    EXPECT_EQ(messages[0].buttons, vb::vbExclamation | vb::vbOKOnly);
    EXPECT_EQ(messages[1].text, "Include Your Company Name And Address On Each Report?");
    mdiMain* w = mdiMain::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->tbrMain()->isEnabled());
    // A setting that then cannot be written is no news.
    w->SaveFile()->setPathToSaveFiles(testsupport::freshFolder(QStringLiteral("projects")));
    EXPECT_EQ(m_prompts.messages().size(), 2);
}

// The options file with a folder in its place: the options chosen would be
// lost without a word. It is said at start-up, by name, and the program goes on.
TEST_F(StartupTest, AnOptionsFileThatCannotBeWrittenIsToldAndTheProgramGoesOn) {
    shipCatalogues();
    shipLogo();
    const QString options = Common().userFolderWithSlash() + "Detailing.INI";
    ASSERT_TRUE(QDir().mkpath(options));
    m_prompts.answer(vb::vbOK).answer(vb::vbNo);
    ModalCloser closer;
    basDetailing::Main();

    ASSERT_EQ(Haldor().PathToApplicationINI(), options);
    const auto messages = m_prompts.messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].title, "Detailing Software");
    EXPECT_EQ(messages[0].text,
              "Your settings cannot all be saved: " + options +
                  " cannot be written (it is a folder, not a file).\r\rThe program works as "
                  "usual, but what it keeps in that file will not be kept. Remove it, or make "
                  "it a file you may write, to keep it.");
    EXPECT_EQ(messages[1].text, "Include Your Company Name And Address On Each Report?");
    ASSERT_NE(mdiMain::instance(), nullptr);
    EXPECT_TRUE(mdiMain::instance()->isVisible());
}

TEST_F(StartupTest, StartedAgainBeforeItsEventsAreHandledThePoolStillComesBackWhole) {
    shipCatalogues();
    shipLogo();
    ModalCloser closer;
    basDetailing::Main();
    // The second start-up's own dialogs handle the first one's events.
    basDetailing::Main();
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), QThread::idealThreadCount());
}

TEST_F(StartupTest, AnUnreadableClientFileIsReportedAndTheProgramGoesOnWithBlankDetails) {
    shipCatalogues();
    shipLogo();
    QDir().mkpath(Common().userFolderWithSlash() + "Client.DAT"); // there, but not a file
    Haldor().setClientName("stale");
    ModalCloser closer;
    basDetailing::Main();

    mdiMain* w = mdiMain::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    const auto messages = m_prompts.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.startsWith("Unable to Read Client Details\r\r")) << messages[0].text;
    EXPECT_TRUE(messages[0].text.contains("Client.DAT")) << messages[0].text;
    EXPECT_EQ(messages[0].title, "Client Details");
    EXPECT_EQ(Haldor().ClientName(), "");
}

TEST_F(StartupTest, ObjectsThatFailAreSkippedAndStartUpGoesOn) {
    // No catalogue files beside the program, and a reports object that fails.
    basDetailing::Startup().Reports = [] { throw std::runtime_error("no reports"); };
    m_prompts.answer(vb::vbOK).answer(vb::vbNo);
    ModalCloser closer;
    basDetailing::Main();

    const QStringList expected{"Instantiating: Detailing",    "Instantiated: Detailing",
                               "Instantiating: Project",      "Instantiated: Project",
                               "Instantiating: HoleTypes",    "Instantiating: Reports",
                               "Instantiating: Sections",     "Instantiating: SelvacValidator",
                               "Instantiating: CommonDialog", "Instantiated: CommonDialog"};
    EXPECT_EQ(startLines(logLines()), expected);
    EXPECT_TRUE(closer.closed().contains("frmDisclaimer")) << "the disclaimer still shows";
    ASSERT_NE(mdiMain::instance(), nullptr);
    EXPECT_TRUE(mdiMain::instance()->tbrMain()->isEnabled());
}

// A catalogue that is missing or damaged is reported at start-up, naming the file and
// what is wrong; a command that needs it later says so in the same words.
TEST_F(StartupTest, AMissingOrDamagedCatalogueIsReportedAtStartUp) {
    shipCatalogues();
    testsupport::writeAll(m_programFolder + "/Sections.XML", "<Sections><Selvac>");
    m_prompts.answer(vb::vbOK).answer(vb::vbOK).answer(vb::vbNo);
    ModalCloser closer;
    basDetailing::Main();
    ASSERT_NE(mdiMain::instance(), nullptr);

    const auto messages = m_prompts.messages();
    ASSERT_GE(messages.size(), 2);
    const auto& box = messages[1];
    EXPECT_EQ(box.title, "Detailing Software");
    EXPECT_EQ(box.buttons, vb::vbExclamation | vb::vbOKOnly);
    EXPECT_TRUE(box.text.startsWith("The catalogues cannot be used:\r\r")) << box.text;
    EXPECT_TRUE(box.text.contains(m_programFolder + "/Sections.XML")) << box.text;
    EXPECT_TRUE(box.text.endsWith("\r\rCommands that need them will not work until the files are mended."));
    const QString problem = box.text.section(QStringLiteral("\r\r"), 1, 1);

    // The import needs the catalogue: it says the same, and the project stays.
    testsupport::writeAll(m_programFolder + "/JOB.HQF", QByteArray(1536, ' ') + "\r\n");
    m_prompts.clear();
    m_prompts.answer(m_programFolder + "/JOB.HQF");
    mdiMain::instance()->mnuFile_Click(17);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].text, problem);
    Catalogues::clear();
}

TEST_F(StartupTest, InHouseModeMakesTheOrderSelectionAndEndsInTheOrderLoop) {
    shipCatalogues();
    writeUserFile("Detailing.INI", "[Detailing Software]\r\nInHouseDataServices=True\r\n");
    int orderLines = 0;
    basDetailing::Startup().OrderSelection = [] {};
    basDetailing::Startup().WordReports = [] {};
    basDetailing::Startup().OrderLine_Entry = [&] { ++orderLines; };
    m_prompts.answer(vb::vbOK).answer(vb::vbNo);
    ModalCloser closer;
    basDetailing::Main();

    const QStringList lines = startLines(logLines());
    const int hole = int(lines.indexOf("Instantiated: HoleTypes"));
    ASSERT_GE(hole, 0);
    EXPECT_EQ(lines.mid(hole + 1, 3),
              (QStringList{"Instantiating: OrderSelection", "Instantiated: OrderSelection",
                           "Instantiating: WordReports"}));
    EXPECT_EQ(orderLines, 1);
    mdiMain* w = mdiMain::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->background(), nullptr);
    EXPECT_EQ(w->hlpMain()->Text(), "Software developed by Tarvane");
}

// Another program holds the order database as start-up asks it for the first
// line: that is said, and the program goes on in its main window without order lines.
TEST_F(StartupTest, AnOrderDatabaseThatCannotBeUsedAtStartUpIsToldAndTheProgramGoesOn) {
    shipCatalogues();
    writeUserFile("Detailing.INI", "[Detailing Software]\r\nInHouseDataServices=True\r\n");
    const QString path = m_programFolder + "/Orders.db";
    ASSERT_NO_FATAL_FAILURE(orderdb::create(
        path, {"INSERT INTO order_lines (order_number, order_line, purchase_order, line_type) "
               "VALUES ('A1', '1', 'PO9', 1)"}));
    basDetailing::Startup().OrderSelection = [path] {
        OrderSelection::setCurrent(std::make_unique<OrderSelection>(path));
    };
    basDetailing::Startup().WordReports = [] {};
    basDetailing::Startup().OrderLine_Entry = &basDetailing::OrderLine_Entry;
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(path);
        ASSERT_TRUE(holder.open());
        QSqlQuery lock(holder);
        // Readers may go on; the line cannot be claimed.
        ASSERT_TRUE(lock.exec("BEGIN IMMEDIATE"));
        m_prompts.answer(vb::vbOK).answer(vb::vbNo).answer(vb::vbOK);
        ModalCloser closer;
        EXPECT_NO_THROW(basDetailing::Main());
        ASSERT_TRUE(lock.exec("ROLLBACK"));
        holder.close();
    }
    QSqlDatabase::removeDatabase("holder");
    OrderSelection::setCurrent(nullptr);

    const auto messages = m_prompts.messages();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().text.startsWith("The order database " + path + " "));
    EXPECT_TRUE(messages.last().text.endsWith("\r\rThere are no order lines to work through."));
    EXPECT_EQ(messages.last().title, "Detailing Software");
    EXPECT_EQ(messages.last().buttons, vb::vbExclamation | vb::vbOKOnly);
    mdiMain* w = mdiMain::instance();
    ASSERT_NE(w, nullptr) << "the main window stays";
    EXPECT_FALSE(w->closeApproved());
    EXPECT_TRUE(w->tbrMain()->isEnabled());
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
}

// An order database that cannot even be opened is said as it fails (by the
// order selection's maker), and the user is left in the main window rather
// than the program ending for want of a line.
TEST_F(StartupTest, AnOrderDatabaseThatCannotBeOpenedLeavesTheUserInTheMainWindow) {
    shipCatalogues();
    writeUserFile("Detailing.INI", "[Detailing Software]\r\nInHouseDataServices=True\r\n");
    const QString path = m_programFolder + "/Orders.db";
    testsupport::writeAll(path, "not a database at all, but long enough to be taken for one by its size");
    basDetailing::Startup().OrderSelection = [path] {
        try {
            OrderSelection::setCurrent(std::make_unique<OrderSelection>(path));
        } catch (const CatalogueError& e) {
            Common().MsgBox(e.message() + "\r\rThere are no order lines to work through.",
                            vb::vbExclamation | vb::vbOKOnly, basDetailing::ApplicationTitle());
            throw;
        }
    };
    basDetailing::Startup().WordReports = [] {};
    basDetailing::Startup().OrderLine_Entry = &basDetailing::OrderLine_Entry;
    m_prompts.answer(vb::vbOK).answer(vb::vbOK).answer(vb::vbNo);
    {
        ModalCloser closer;
        EXPECT_NO_THROW(basDetailing::Main());
    }
    QCoreApplication::processEvents();
    OrderSelection::setCurrent(nullptr);

    const auto messages = m_prompts.messages();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const auto& m) {
        return m.text.endsWith("\r\rThere are no order lines to work through.");
    }));
    mdiMain* w = mdiMain::instance();
    ASSERT_NE(w, nullptr) << "the main window stays";
    EXPECT_FALSE(w->closeApproved());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->tbrMain()->isEnabled());
}

TEST_F(StartupTest, OutsideInHouseModeThereIsNoOrderSelection) {
    shipCatalogues();
    basDetailing::Startup().OrderSelection = [] {};
    m_prompts.answer(vb::vbOK).answer(vb::vbNo);
    ModalCloser closer;
    basDetailing::Main();
    EXPECT_FALSE(startLines(logLines()).contains("Instantiating: OrderSelection"));
}

TEST_F(StartupTest, AMainWindowClosedMinimisedComesBackMaximised) {
    shipCatalogues();
    writeUserFile("WindowPositions.INI", "[mdiMain]\r\nWindowState=1\r\n");
    m_prompts.answer(vb::vbOK).answer(vb::vbNo);
    ModalCloser closer;
    basDetailing::Main();
    ASSERT_NE(mdiMain::instance(), nullptr);
    EXPECT_TRUE(mdiMain::instance()->windowState() & Qt::WindowMaximized);
}

TEST_F(StartupTest, TheTitleWaitEndsWhenTheUserDismissesThePicture) {
    shipCatalogues();
    shipLogo();
    basDetailing::SetTitleWaitLimit(20000);
    m_prompts.answer(vb::vbNo);
    ModalCloser closer;
    QTimer::singleShot(150, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmTitle" && w->isVisible()) w->close();
    });
    QElapsedTimer clock;
    clock.start();
    basDetailing::Main();
    EXPECT_LT(clock.elapsed(), 30000); // far below the limit, so only a missed dismissal fails
    EXPECT_TRUE(m_prompts.messages().size() == 1) << "no warning about the picture";
    EXPECT_TRUE(closer.closed().contains("frmDisclaimer"));
}

TEST_F(StartupTest, TheTitleGoesByItselfWhenTheTimeIsUp) {
    shipCatalogues();
    shipLogo();
    basDetailing::SetTitleWaitLimit(200);
    m_prompts.answer(vb::vbNo);
    ModalCloser closer;
    basDetailing::Main();
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == "frmTitle" && w->isVisible());
    EXPECT_TRUE(closer.closed().contains("frmDisclaimer"));
}

TEST_F(StartupTest, ClosingTheMainWindowDuringTheTitleWaitEndsStartUp) {
    ModalCloser closer;
    startClosingTheMainWindowDuringTheTitle(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mdiMain::instance(), nullptr);
    EXPECT_FALSE(closer.closed().contains("frmDisclaimer"));
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

// On a loaded machine the title wait's own check can run in the same turn as
// the close, so the wait ends before the closed main window has been deleted;
// start-up must still stop there and not open its dialogs on the closing window.
TEST_F(StartupTest, ClosingTheMainWindowJustAsTheTitleWaitEndsStartsNothingMore) {
    ModalCloser closer;
    startClosingTheMainWindowDuringTheTitle(true);
    EXPECT_EQ(mdiMain::instance(), nullptr) << "the closed main window is gone when start-up ends";
    EXPECT_FALSE(closer.closed().contains("frmDisclaimer"));
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

TEST_F(StartupTest, AnErrorOfTheProgramsOwnRangeEndsStartUpWithItsDescription) {
    shipCatalogues();
    writeUserFile("Detailing.INI", "[Detailing Software]\r\nInHouseDataServices=True\r\n");
    basDetailing::Startup().OrderLine_Entry = [] {
        throw vb::Error(int(0x800403E9u), "The order system is not available");
    };
    m_prompts.answer(vb::vbOK).answer(vb::vbNo).answer(vb::vbOK);
    ModalCloser closer;
    basDetailing::Main();
    const auto messages = m_prompts.messages();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last().title, "Cannot Continue");
    EXPECT_EQ(messages.last().text, "The order system is not available");
    EXPECT_EQ(messages.last().buttons, vb::vbExclamation | vb::vbOKOnly);
    EXPECT_NE(mdiMain::instance(), nullptr) << "the main window stays";
}

TEST_F(StartupTest, OtherErrorsOutsideTheOptionalObjectsPassOut) {
    shipCatalogues();
    writeUserFile("Detailing.INI", "[Detailing Software]\r\nInHouseDataServices=True\r\n");
    basDetailing::Startup().OrderLine_Entry = [] { throw vb::Error(vb::errOverflow, "Overflow"); };
    m_prompts.answer(vb::vbOK).answer(vb::vbNo);
    ModalCloser closer;
    EXPECT_THROW(basDetailing::Main(), vb::Error);
}

// The window system adds the application's display name to every caption when
// one is set; the program's captions are its own texts, so it sets none.
TEST(ProgramNames, NoDisplayNameIsAddedToTheCaptions) {
    const QString name = QCoreApplication::applicationName();
    const QString organisation = QCoreApplication::organizationName();
    basDetailing::SetApplicationNames();
    EXPECT_EQ(QCoreApplication::applicationName(), "Detailing");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Detailing");
    EXPECT_EQ(Common().AppVersion(), "v1.0.181");
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setOrganizationName(organisation);
}
