/*
 * Checks the window that shows a plain text, such as an import's error log: the text it holds, its
 * set-up and its opening size. The tests build the form directly, except the last, which goes
 * through the static Show and so needs something to close the window. The fixture resets the user
 * files and program paths first, since a remembered window place would decide the size.
 */
#include "detailing/app/OutputTextForm.h"

#include "MainWindowFixture.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQUnits.h"

#include <QPlainTextEdit>
#include <QScreen>

using namespace mainwindow;

namespace {
class OutputTextFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        forgetUserFiles();
        Haldor().SetProgramPaths(basDetailing::ProgramName());
    }
};
} // namespace

TEST_F(OutputTextFormTest, EveryCarriageReturnBecomesALineEnd) {
    struct Case {
        const char* given;
        const char* held;
        int lines;
    };
    const Case cases[] = {
        {"one\rtwo\rthree", "one\r\ntwo\r\nthree", 3},
        {"one\r\ntwo", "one\r\r\ntwo", 2}, // a pair already there still has its CR replaced
        {"no breaks", "no breaks", 1},
        {"", "", 1},
        {"\r", "\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        OutputTextForm form;
        form.setOutputText(QString::fromLatin1(c.given));
        EXPECT_EQ(form.OutputText(), QString::fromLatin1(c.held));
        // A QTextDocument has at least one block, so the empty text counts 1; a lone CR counts 2,
        // the empty lines before and after it.
        EXPECT_EQ(form.OutputTextBox()->document()->blockCount(), c.lines);
    }
}

TEST_F(OutputTextFormTest, TheBoxIsReadOnlyAndScrollsBothWays) {
    OutputTextForm form;
    EXPECT_EQ(form.objectName(), "OutputTextForm");
    EXPECT_TRUE(form.OutputTextBox()->isReadOnly());
    EXPECT_EQ(form.OutputTextBox()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(form.rqForm()->SectionName(), "OutputTextForm");
    EXPECT_EQ(form.rqForm()->DefaultWindowState(), 0);
}

TEST_F(OutputTextFormTest, WithoutARememberedPlaceItOpensAt80PercentOfTheScreen) {
    OutputTextForm form;
    form.setWindowTitle(QStringLiteral("Import Error Log"));
    form.show();
    QApplication::processEvents();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The margin absorbs rounding to whole pixels: 80% of a 1366-pixel width is 1092.8.
    EXPECT_NEAR(form.width(), screen.width() * 0.8, 2);
    EXPECT_NEAR(form.height(), screen.height() * 0.8, 2);
    // The box fills the window.
    EXPECT_EQ(form.OutputTextBox()->geometry(), form.rect());
    form.close();
}

TEST_F(OutputTextFormTest, ShowDisplaysTheTextModallyUntilClosed) {
    // Must exist before Show, which does not return while the window is open.
    ModalCloser closer;
    OutputTextForm::Show(QStringLiteral("Import Error Log"), QStringLiteral("Record 3\rRecord 7"));
    EXPECT_EQ(closer.closed(), QStringList{"OutputTextForm"});
}
