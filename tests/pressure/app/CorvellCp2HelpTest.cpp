// The pressure program's help: F1 anywhere in its window opens the window's page
// of the collection beside the program; the contents open at the first page.
#include "pressure/app/CorvellCp2Help.h"

#include "platform/help/module/HelpWindow.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "pressure/app/TForm1.h"
#include "RecordingCorvellCp2.h"

#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

namespace {
QString shownPage() {
    HelpWindow* window = HelpWindow::of(CorvellCp2Help::collectionFile());
    return window && window->isVisible() ? window->page()->source().fileName() : QString("(no help window)");
}
} // namespace

TEST(CorvellCp2Help, F1AnywhereInTheWindowOpensItsPage) {
    ScriptedPrompts prompts;
    CorvellCp2Help::install();
    TForm1 form(std::make_unique<RecordingCorvellCp2>());
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (QWidget* field : QList<QWidget*>{form.EdparapH, form.Winddir}) {
        field->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        EXPECT_EQ(shownPage(), "window.html");
        HelpWindow* help = HelpWindow::of(CorvellCp2Help::collectionFile());
        EXPECT_FALSE(help->note()->isVisible());
        EXPECT_TRUE(help->page()->toPlainText().contains("Parapet height"));
        help->hide();
    }
    // F1 is the help key's only: typing goes on into the field.
    form.EdparapH->setFocus();
    QTest::keyClicks(form.EdparapH, "1");
    EXPECT_TRUE(form.EdparapH->text().endsWith("1"));
    CorvellCp2Help::ShowHelpContents();
    EXPECT_EQ(shownPage(), "index.html");
    EXPECT_TRUE(prompts.messages().isEmpty());
    help::installHelpKey({});
    HelpWindow::closeAll();
}
