// The pressure program's help: F1 anywhere in its window opens the window's page
// of the collection beside the program; the contents open at the first page.
#include "pressure/app/CorvellCp2Help.h"

#include "platform/help/module/HelpWindow.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "pressure/app/TForm1.h"
#include "pressure/engine/TCorvellCp2_2X.h"
#include "RecordingCorvellCp2.h"

#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QHelpEngine>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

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

// What the pages say the ratio labels are is what the window shows, with H at 0 too.
TEST(CorvellCp2Help, ThePagesNameTheRatiosTheWindowShows) {
    ScriptedPrompts prompts;
    HelpWindow* help = HelpWindow::of(CorvellCp2Help::collectionFile());
    ASSERT_NE(help, nullptr);
    const auto pageText = [help](const QString& page) {
        const QUrl url = help->topicUrl("TForm1").resolved(QUrl(page));
        QTextDocument document;
        document.setHtml(QString::fromUtf8(help->helpEngine()->fileData(url)));
        return document.toPlainText().simplified();
    };
    const QString window = pageText("window.html");
    const QString results = pageText("results.html");
    ASSERT_TRUE(results.contains("Validated Cpe"));
    TForm1 form(std::make_unique<TCorvellCp2_2X>());
    QStringList texts;
    for (QLabel* ratio : {form.lblparap, form.lblradius, form.lblbarrel1, form.lblbarrel2}) {
        const QString name = ratio->text().section(" = ", 0, 0);
        const QRegularExpression named("(^|\\s)" + QRegularExpression::escape(name) + "[\\s,.;]");
        EXPECT_TRUE(window.contains(named)) << name.toStdString();
        EXPECT_TRUE(results.contains('"' + name + " = \"")) << name.toStdString();
        texts << ratio->text();
    }
    form.EdH->setText("0");
    form.EdHExit();
    QTest::qWait(0);
    for (QLabel* ratio : {form.lblparap, form.lblradius}) {
        const QString error = ratio->text().section(" = ", 1);
        EXPECT_TRUE(error.startsWith("error")) << ratio->text().toStdString();
        EXPECT_TRUE(results.contains('"' + error + '"')) << error.toStdString();
    }
    HelpWindow::closeAll();
}
