#include "DesignAppFixture.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <QToolBar>

using namespace designapp;

namespace {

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
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        basSVDesign::Startup() = {};
        basSVDesign::SetWordOutputAvailable(false);
        basSVDesign::SetTitleWaitLimit(4000);
    }
    void TearDown() override {
        basSVDesign::Startup() = {};
        Clock::clearFixed();
        m_window = mdiMain::instance();
        DesignAppTest::TearDown();
    }
    // Starts the program with no title picture (its warning answered) and no client file.
    void start(int clientAnswer = vb::vbNo) {
        m_prompts.answer(vb::vbOK).answer(clientAnswer);
        ModalCloser closer;
        basSVDesign::Main();
    }
};

TEST_F(StartupTest, TheLogHoldsTheStartUpLinesInTheirOrder) {
    basSVDesign::Startup().WordReports = [] {};
    basSVDesign::Startup().WordOutput = [] {};
    basSVDesign::Startup().Reports = [] {};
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
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(testsupport::readAll(Common().userFolderWithSlash() + "Test.LIS").isEmpty());
    EXPECT_TRUE(basSVDesign::WordOutputAvailable());
}

TEST_F(StartupTest, AFailingOptionalObjectIsLeftOutAndTheRestGoOn) {
    basSVDesign::Startup().WordReports = [] {};
    basSVDesign::Startup().WordOutput = [] { throw vb::Error(429, QStringLiteral("ActiveX can't create")); };
    basSVDesign::Startup().Reports = [] {};
    start();

    const QStringList lines = logLines().mid(3);
    EXPECT_EQ(
        lines,
        QStringList({"Instantiating: SVDesign", "Instantiated: SVDesign", "Instantiating: WordReports",
                     "Instantiated: WordReports", "Instantiating: WordOutput", "Instantiating: Reports",
                     "Instantiated: Reports", "Instantiating: CommonDialog", "Instantiated: CommonDialog"}));
    EXPECT_FALSE(basSVDesign::WordOutputAvailable());
    ASSERT_NE(mdiMain::instance(), nullptr);
    EXPECT_FALSE(mdiMain::instance()->mnuFile[11]->isEnabled());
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
    for (const QMenu* menu : w->mnuMain)
        if (menu->menuAction()->isVisible()) {
            EXPECT_TRUE(menu->menuAction()->isEnabled()) << menu->title();
        }
    EXPECT_TRUE(w->tbrMain()->isEnabled());
    EXPECT_EQ(w->hlpMain()->Text(), Haldor().CompanyAddress());
    EXPECT_EQ(w->windowTitle(), "Selvac Design Software v1.0.0 - New Design");
    w->close();
    delete w;

    // The empty client file now there, the next start does not ask.
    m_prompts.clear();
    start();
    EXPECT_EQ(m_prompts.messages().size(), 1);
}

TEST_F(StartupTest, TheDisclaimerNamesTheCompany) {
    start();
    EXPECT_EQ(Haldor().DisclaimerText1(),
              Haldor().CompanyNameLong() + " Ltd offers No Warranty in respect of this software product.");
    EXPECT_TRUE(Haldor().DisclaimerText3().startsWith("Use of this software is acceptance"));
    EXPECT_TRUE(Haldor().DisclaimerText4().isEmpty());
}

} // namespace
