/*
 * Runs the whole start of the program through basSVDesign::Main() and checks what it leaves
 * behind: the lines of the log, the questions asked, the state of the main window and the Word
 * objects. The start-up steps are function slots in basSVDesign::Startup(), which a test fills
 * before it calls start(), because Main runs them. These slots, the clock and the Word flag are
 * shared by the whole process, so the fixture sets them before each test and clears the slots and
 * the clock afterwards. Prompts are answered from a queue in the order they appear, so answers
 * must be queued before the start too.
 */
#include "design/reports/clsWordReports.h"
#include "DesignAppFixture.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/word/WordOutput.h"

#include <QToolBar>

using namespace designapp;

namespace {

// Splitting "a\r\nb\r\n" gives "a", "b" and an empty tail; the tail is dropped so that indexes and
// last() refer to real lines. Empty lines inside the log are kept, and an empty log gives an empty
// list.
QStringList logLines() {
    const QByteArray bytes = testsupport::readAll(Common().userFolderWithSlash() + "SVDesign.LOG");
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

class StartupTest : public DesignAppTest {
protected:
    void SetUp() override {
        DesignAppTest::SetUp();
        // Main writes its start time to the log, so the clock is fixed for the expected text to be
        // worked out from the same moment.
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        basSVDesign::Startup() = {};
        // Set to false beforehand so that a true value after start() can only come from the start
        // itself.
        basSVDesign::SetWordOutputAvailable(false);
        basSVDesign::SetTitleWaitLimit(4000);
    }
    void TearDown() override {
        basSVDesign::Startup() = {};
        Clock::clearFixed();
        // The window is made inside Main, so the pointer the base class holds is brought up to
        // date before its TearDown runs. It is asked for afresh because a test may have deleted
        // the window.
        m_window = mdiMain::instance();
        DesignAppTest::TearDown();
    }
    // Starts the program with no title picture (its warning answered) and no client file.
    void start(int clientAnswer = vb::vbNo) {
        // The order matters: the first answer goes to the picture warning, the second to the
        // client question. Answers a test has queued before calling start() are used ahead of
        // these two.
        m_prompts.answer(vb::vbOK).answer(clientAnswer);
        // The closer must exist before Main is entered, since Main does not return while a modal
        // window waits.
        ModalCloser closer;
        basSVDesign::Main();
    }
};

TEST_F(StartupTest, TheLogHoldsTheStartUpLinesInTheirOrder) {
    // An empty function counts as a step that succeeded, so both its "Instantiating" and its
    // "Instantiated" line are expected.
    basSVDesign::Startup().WordReports = [] {};
    basSVDesign::Startup().WordOutput = [] {};
    basSVDesign::Startup().Reports = [] {};
    // Old content is put in the trace file so that the check for an empty file below proves the
    // start cleared it.
    testsupport::writeAll(Common().userFolderWithSlash() + "Test.LIS", "old trace\r\n");
    start();

    const QStringList lines = logLines();
    const QDateTime at = Clock::now();
    const QStringList expected{"Program: Selvac Design Software v1.0.0",
                               "Started: " + vb::longDateText(at.date()) + ", " + vb::longTimeText(at.time()),
                               "",
                               "Instantiating: SVDesign",
                               "Instantiated: SVDesign",
                               "Instantiating: WordReports",
                               "Instantiated: WordReports",
                               "Instantiating: WordOutput",
                               "Instantiated: WordOutput",
                               "Instantiating: Reports",
                               "Instantiated: Reports",
                               "Instantiating: CommonDialog",
                               "Instantiated: CommonDialog"};
    // The whole list is compared, so an extra, missing or moved line fails the test.
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(testsupport::readAll(Common().userFolderWithSlash() + "Test.LIS").isEmpty());
    EXPECT_TRUE(basSVDesign::WordOutputAvailable());
}

TEST_F(StartupTest, AFailingOptionalObjectIsLeftOutAndTheRestGoOn) {
    basSVDesign::Startup().WordReports = [] {};
    // The error is thrown after the "Instantiating" line is written and before the "Instantiated"
    // line, so the log is expected to hold the first without the second.
    basSVDesign::Startup().WordOutput = [] { throw vb::Error(429, QStringLiteral("ActiveX can't create")); };
    basSVDesign::Startup().Reports = [] {};
    start();

    // Skips the program line, the start time and the empty line, which leaves the lines of the
    // objects.
    const QStringList lines = logLines().mid(3);
    EXPECT_EQ(
        lines,
        QStringList({"Instantiating: SVDesign", "Instantiated: SVDesign", "Instantiating: WordReports",
                     "Instantiated: WordReports", "Instantiating: WordOutput", "Instantiating: Reports",
                     "Instantiated: Reports", "Instantiating: CommonDialog", "Instantiated: CommonDialog"}));
    EXPECT_FALSE(basSVDesign::WordOutputAvailable());
    ASSERT_NE(mdiMain::instance(), nullptr);
    EXPECT_FALSE(mdiMain::instance()->mnuFile[11]->isEnabled());
    // The common dialog comes after the failed step in the log, so its presence shows that the
    // start carried on to the end.
    EXPECT_NE(basSVDesign::CommonDialog(), nullptr);
}

TEST_F(StartupTest, TheClientQuestionComesOnceAndTheMenusEndEnabled) {
    start(vb::vbNo);
    const auto asked = m_prompts.messages();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].text.startsWith("Unable to Access Image File: ")) << asked[0].text;
    EXPECT_EQ(asked[1].text, "Include Your Company Name And Address On Each Design Sheet?");
    EXPECT_EQ(asked[1].title, "Client Details");
    EXPECT_EQ(asked[1].buttons, vb::vbQuestion | vb::vbYesNo);

    mdiMain* w = mdiMain::instance();
    ASSERT_NE(w, nullptr);
    // Hidden menus are passed over; the check is that no menu the user can see is left disabled.
    for (const QMenu* menu : w->mnuMain)
        if (menu->menuAction()->isVisible()) {
            EXPECT_TRUE(menu->menuAction()->isEnabled()) << menu->title();
        }
    EXPECT_TRUE(w->tbrMain()->isEnabled());
    EXPECT_EQ(w->hlpMain()->Text(), Haldor().CompanyAddress());
    EXPECT_EQ(w->windowTitle(), "Selvac Design Software v1.0.0 - New Design");
    // The window is deleted at once, without waiting for a posted deletion, so that the second
    // start in this test does not meet the first one's window.
    w->close();
    delete w;

    // The empty client file now there, the next start does not ask.
    m_prompts.clear();
    // start() queues two answers again, but one message is expected, so the client answer stays
    // unused.
    start();
    EXPECT_EQ(m_prompts.messages().size(), 1);
}

// A home the program cannot write in is said once, plainly; the program goes on.
TEST_F(StartupTest, AnUnwritableSettingsFolderIsToldOnceAndTheProgramGoesOn) {
    const QString saved = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The settings path is made to run through an ordinary file named config. No folder can be
    // created beneath a file, so writing the settings fails whatever rights the user has.
    const QString blocker = testsupport::freshFolder(QStringLiteral("blocked")) + "/config";
    testsupport::writeAll(blocker, "x");
    qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
    // This makes the queue OK, OK, No: picture warning, settings message, client question, the
    // same order the checks below expect.
    m_prompts.answer(vb::vbOK);
    start();
    // The environment belongs to the whole process, so the old value is put back before the first
    // ASSERT could leave the test.
    qputenv("XDG_CONFIG_HOME", saved.toLocal8Bit());

    const auto asked = m_prompts.messages();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[1].title, "Selvac Design Software");
    EXPECT_TRUE(asked[1].text.startsWith("Your settings cannot be saved: " + blocker + "/Orlesk/"))
        << asked[1].text;
    EXPECT_EQ(asked[2].text, "Include Your Company Name And Address On Each Design Sheet?");
    mdiMain* w = mdiMain::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->tbrMain()->isEnabled());
}

TEST_F(StartupTest, TheDisclaimerNamesTheCompany) {
    start();
    EXPECT_EQ(Haldor().DisclaimerText1(),
              Haldor().CompanyNameLong() + " Ltd offers No Warranty in respect of this software product.");
    EXPECT_TRUE(Haldor().DisclaimerText3().startsWith("Use of this software is acceptance"));
    EXPECT_TRUE(Haldor().DisclaimerText4().isEmpty());
}

// The program's own Word steps: the reports object, then the Word output given
// its settings file and templates folder beside the program and the reports
// object; its lines go to the program log.
TEST_F(StartupTest, TheWordOutputIsMadeWithItsPathsAndTheReportsObject) {
    // SetUp has emptied the start-up slots, so this call has to come before start() for the real
    // Word steps to run.
    basSVDesign::SetUpWordOutput();
    start();
    EXPECT_TRUE(basSVDesign::WordOutputAvailable());
    const WordOutput* word = basSVDesign::WordOutputComponent();
    ASSERT_NE(word, nullptr);
    ASSERT_NE(basSVDesign::WordReports(), nullptr);
    EXPECT_EQ(word->PathToINI(), Common().AppPathWithSlash() + "RQ25_WordOutput.INI");
    EXPECT_EQ(word->PathToTemplates(), Common().AppPathWithSlash() + "Word Templates/");
    // The cast gives a pointer to the base type, so both sides are compared as the same type of
    // pointer to one object.
    EXPECT_EQ(word->ReportObject(), static_cast<WordReportObject*>(basSVDesign::WordReports()));
    EXPECT_TRUE(basSVDesign::WordCommandsAvailable());
    const QStringList lines = logLines().mid(5, 4);
    EXPECT_EQ(lines, QStringList({"Instantiating: WordReports", "Instantiated: WordReports",
                                  "Instantiating: WordOutput", "Instantiated: WordOutput"}));
    // A value sent with no output under way is logged, not lost silently.
    bool cancel = false;
    basSVDesign::WordOutputComponent()->PopulateBookMark("Height_m", "3.000", 0, cancel);
    EXPECT_TRUE(logLines().last().contains("Height_m")) << logLines().last();
    // The side rail's trace goes to the program log as stamped lines.
    QVariant extra;
    basSVDesign::WordReports()->ExecuteReport("repfrmRailInp", extra);
    // filter() keeps the lines that contain the text, so a size of 1 means the trace was written
    // exactly once.
    EXPECT_EQ(logLines().filter(" - Before ReportHeader").size(), 1);
    EXPECT_EQ(logLines().filter(" - Before PopulateBookMark: RestraintMessageA").size(), 1);
    basSVDesign::ReleaseWordOutput();
}

} // namespace
