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
#include <QHelpLink>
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

// A user checking a coefficient by hand needs to know which case a wind angle
// takes and which way the breadth and depth lie: what the window's page says of
// them is what the engine does.
TEST(CorvellCp2Help, TheWindowsPageSaysWhatTheWindAngleAndTheDimensionsMean) {
    ScriptedPrompts prompts;
    HelpWindow* help = HelpWindow::of(CorvellCp2Help::collectionFile());
    ASSERT_NE(help, nullptr);
    QTextDocument document;
    document.setHtml(
        QString::fromUtf8(help->helpEngine()->fileData(help->topicUrl("TForm1").resolved(QUrl("window.html")))));
    const QString page = document.toPlainText().simplified();
    // The index finds them there.
    for (const char* keyword : {"Wind angle", "Roof pitch", "Breadth and depth", "Eaves pitch"}) {
        const QList<QHelpLink> found = help->helpEngine()->documentsForKeyword(keyword);
        ASSERT_EQ(found.size(), 1) << keyword;
        EXPECT_EQ(found.first().url.fileName(), "window.html") << keyword;
    }
    EXPECT_TRUE(page.contains("at 0 the wind blows onto that face, across the ridge of a duo-pitch roof and onto "
                              "the low eaves of a mono-pitch roof"))
        << page.toStdString();

    // The cases by angle.
    QRegularExpressionMatchIterator cases =
        QRegularExpression("(\\d+) from (-?\\d+) up to (-?\\d+)").globalMatch(page);
    int found = 0;
    while (cases.hasNext()) {
        const QRegularExpressionMatch c = cases.next();
        const int orthogonal = c.captured(1).toInt();
        const double from = c.captured(2).toDouble(), upTo = c.captured(3).toDouble();
        SCOPED_TRACE(c.captured(0).toStdString());
        EXPECT_EQ(TCorvellCp2_2X::windCase(from), orthogonal);
        EXPECT_EQ(TCorvellCp2_2X::windCase(upTo - 0.5), orthogonal);
        EXPECT_NE(TCorvellCp2_2X::windCase(upTo), orthogonal);
        ++found;
    }
    EXPECT_EQ(found, 4);

    // Breadth and depth worked out from L and W.
    const QRegularExpressionMatch rule =
        QRegularExpression("B = (\\w) and D = (\\w) at 0 and 180, B = (\\w) and D = (\\w) at 90 and 270")
            .match(page);
    ASSERT_TRUE(rule.hasMatch()) << page.toStdString();
    TCorvellCp2_2X cp;
    cp.setDim_L(40);
    cp.setDim_W(10);
    cp.setAutoBreadth(true);
    const auto length = [](const QString& name) { return name == "L" ? 40.0f : name == "W" ? 10.0f : -1.0f; };
    for (const float theta : {0.0f, 180.0f, 90.0f, 270.0f}) {
        SCOPED_TRACE(theta);
        cp.setTheta(theta);
        const int first = theta == 0.0f || theta == 180.0f ? 1 : 3;
        EXPECT_EQ(cp.Breadth(), length(rule.captured(first)));
        EXPECT_EQ(cp.Depth(), length(rule.captured(first + 1)));
    }
    HelpWindow::closeAll();
}
