// Help as a user of the detailing program meets it: the Help menu's contents and
// search, and F1 in the main window and in each entry window opening its page,
// from the collection shipped beside the program.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/dialogs/frmProjProp.h"
#include "detailing/entry/EntryForm.h"
#include "detailing/entry/EntryWindows.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQTextBox.h"
#include "platform/help/module/HelpWindow.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "TrialSteps.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

namespace {
using trial::settle;

// The tests work on the real main window and read the outcome from the help window. They share
// state outside the fixture as well (application path, registered families, catalogues and the
// main window's services), so whatever SetUp puts there TearDown has to take out again.
class DetailingHelpTrial : public ::testing::Test {
protected:
    // The order matters: the application path is overridden before any path is derived from it,
    // and catalogues, families and the EntryWindows service are in place before the main window is
    // made. A failed ASSERT_TRUE here leaves SetUp at once and skips the test body, but TearDown
    // still runs.
    void SetUp() override {
        const QString program = testsupport::freshFolder(QStringLiteral("program"));
        Common().overrideAppPath(program);
        // The collection as it ships beside the program.
        QDir(program).mkpath(QStringLiteral("help"));
        // QFile::copy neither makes folders nor overwrites, hence the fresh folder and the mkpath
        // above. Both files are needed, as the .qhc collection only refers to the .qch that holds
        // the pages.
        for (const char* file : {"/help/Detailing.qhc", "/help/Detailing.qch"})
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + file, program + file));
        Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
        Haldor().SetProgramPaths(basDetailing::ProgramName());
        SetDetailing(std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(),
                                                    basDetailing::ApplicationTitle()));
        entrywindow::loadShippedCatalogues();
        basDetailing::RegisterFamilies();
        mdiMain::services().EntryWindows = &EntryWindows::instance();
        m_main = new mdiMain;
        SetNewProject();
        m_main->resize(1180, 860);
        m_main->show();
        QApplication::setActiveWindow(m_main);
        // Qt reports no focus widget while none of the program's windows is active, so the F1
        // tests depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main));
        // The new project's properties, asked for before an entry window opens: OK.
        QObject::connect(&m_dialogs, &QTimer::timeout, [] {
            // A modal dialog holds up the code that opened it, so a timer firing in the dialog's
            // own event loop has to answer it. The cast leaves other modal windows alone.
            if (auto* d = qobject_cast<frmProjProp*>(QApplication::activeModalWidget())) {
                d->txtProjectName->setText(QStringLiteral("HELP"));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            }
        });
        m_dialogs.start(20);
    }

    // The timer stops first so that it clicks nothing during the closing. Families and the
    // EntryWindows service are dropped only once the main window that uses them is gone, and the
    // path override goes last.
    void TearDown() override {
        m_dialogs.stop();
        HelpWindow::closeAll();
        // m_main is null when SetUp stopped before making the window, or when the window has
        // already been destroyed.
        if (m_main) m_main->mdiArea()->closeAllSubWindows();
        settle();
        if (m_main && m_main->SaveFile()) m_main->SaveFile()->setDirty(false);
        m_prompts.clear();
        delete m_main.data();
        ProjectFamilies::Clear();
        mdiMain::services().EntryWindows = nullptr;
        settle();
        Catalogues::clear();
        Common().overrideAppPath(QString());
    }

    // Looked up afresh on each call, so a help window made since the last call is found; callers
    // must reckon with null, as shownPage does.
    HelpWindow* help() const { return HelpWindow::of(Haldor().PathToHelp()); }

    // The page the help window shows once it is up.
    QString shownPage() const {
        HelpWindow* window = help();
        // A hidden window counts as none, so a test that hides it between steps can't pass on a
        // page left from before. The text in brackets matches no page name and reads clearly in a
        // failure.
        if (!window || !window->isVisible()) return QStringLiteral("(no help window)");
        // Only the last part of the page's address is compared: an address ending in
        // /help/torvane.html gives torvane.html.
        return window->page()->source().fileName();
    }

    // F1 where the focus is in the window in hand.
    void pressF1(QWidget* fallback) {
        // With no focus widget the key goes to the fallback, because QTest needs a real widget to
        // send it to.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : fallback, Qt::Key_F1);
        settle();
    }

    ScriptedPrompts m_prompts;
    QTimer m_dialogs;
    QPointer<mdiMain> m_main;
};

} // namespace

TEST_F(DetailingHelpTrial, TheHelpMenuOpensTheContentsAndTheIndex) {
    m_main->mnuHelp[0]->trigger();
    settle();
    EXPECT_EQ(shownPage(), "index.html");
    EXPECT_EQ(help()->tabs()->currentIndex(), HelpWindow::ContentsTab);
    EXPECT_TRUE(help()->page()->toPlainText().startsWith("Detailing help"));
    // Hidden so that the next menu item has to bring the window up again by itself.
    help()->hide();
    m_main->mnuHelp[1]->trigger();
    settle();
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(help()->tabs()->currentIndex(), HelpWindow::IndexTab);
    // Asks the help window for its own focus widget, which Qt keeps even while that window isn't
    // the active one.
    EXPECT_EQ(help()->focusWidget(), help()->indexLookup());
    // The scripted prompts collect messages instead of stopping the test; one left here means that
    // a step complained.
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

TEST_F(DetailingHelpTrial, F1OpensThePageOfTheWindowInHand) {
    // The main window with nothing open in it: the main window's page, not the contents.
    pressF1(m_main);
    EXPECT_EQ(shownPage(), "mainwindow.html");
    help()->hide();
    // The number is the index handed to mnuView_Click, paired with the page that F1 must open in
    // that window.
    const QList<std::pair<int, QString>> entries = {
        {0, "torvane.html"}, {1, "selvac.html"}, {2, "eavesbeam.html"}, {3, "accessory.html"}};
    for (const auto& [view, page] : entries) {
        SCOPED_TRACE(page.toStdString());
        m_main->mnuView_Click(view);
        settle();
        // The help window may have taken activation in the round before; the focus set below
        // counts only in the active window.
        QApplication::setActiveWindow(m_main);
        QMdiSubWindow* child = m_main->mdiArea()->activeSubWindow();
        ASSERT_NE(child, nullptr);
        ASSERT_NE(child->widget(), nullptr);
        child->widget()->setFocus();
        // Moves the focus to the inner field, so that F1 starts from where a user types and still
        // has to lead to the page of the whole window.
        if (QWidget* field = child->widget()->focusWidget()) field->setFocus();
        pressF1(child->widget());
        EXPECT_EQ(shownPage(), page);
        EXPECT_FALSE(help()->note()->isVisible());
        // The Contents item keeps F1 as its shortcut without taking the key.
        EXPECT_EQ(m_main->mnuHelp[0]->shortcut(), QKeySequence(Qt::Key_F1));
        help()->hide();
        m_main->mdiArea()->closeActiveSubWindow();
        settle();
    }
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

// Each caption an entry window's page sets in bold is one the window shows:
// a label, a button, a tab or an item of one of its lists.
TEST_F(DetailingHelpTrial, TheEntryPagesNameTheCaptionsTheirWindowsShow) {
    // Brings captions to the form in which a page writes them: "&Hole  group:" loses the
    // ampersand, then the double space, then one closing colon, and becomes "Hole group".
    const auto plain = [](QString t) {
        t.remove(QLatin1Char('&'));
        t = t.simplified();
        if (t.endsWith(QLatin1Char(':'))) t.chop(1);
        return t;
    };
    const QList<std::pair<int, QString>> entries = {
        {0, "torvane.html"}, {1, "selvac.html"}, {2, "eavesbeam.html"}, {3, "accessory.html"}};
    for (const auto& [view, page] : entries) {
        SCOPED_TRACE(page.toStdString());
        m_main->mnuView_Click(view);
        settle();
        QMdiSubWindow* child = m_main->mdiArea()->activeSubWindow();
        ASSERT_NE(child, nullptr);
        QWidget* window = child->widget();
        ASSERT_NE(window, nullptr);
        QStringList shown;
        // findChildren goes through all levels and doesn't ask for visibility, so captions on tabs
        // that aren't in front count too.
        for (QLabel* label : window->findChildren<QLabel*>())
            shown << plain(label->text());
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            shown << plain(button->text());
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                shown << plain(tabs->tabText(i));
        for (QComboBox* list : window->findChildren<QComboBox*>())
            for (int i = 0; i < list->count(); ++i)
                shown << plain(list->itemText(i));
        HelpWindow* pages = HelpWindow::of(Haldor().PathToHelp());
        ASSERT_NE(pages, nullptr);
        // The page name replaces the last part of the contents topic's address, which gives its
        // neighbour in the same folder. An unknown page yields empty data, hence no matches, and
        // the count at the end of the round catches that.
        const QString html = QString::fromUtf8(
            pages->helpEngine()->fileData(pages->topicUrl(QStringLiteral("contents")).resolved(QUrl(page))));
        int named = 0;
        // Matches bold text without further tags inside it; a bold passage holding another tag is
        // passed over.
        for (const QRegularExpressionMatch& m : QRegularExpression("<b>([^<]*)</b>").globalMatch(html)) {
            // The text document turns entities into characters before the comparison.
            QTextDocument text;
            text.setHtml(m.captured(1));
            const QString term = text.toPlainText().simplified();
            // The caption may be longer than the page's term but not shorter: "Span" is met by
            // "Span (mm)", not the other way round. EXPECT rather than ASSERT lists all missing
            // captions in one run.
            EXPECT_TRUE(
                std::any_of(shown.begin(), shown.end(),
                            [&](const QString& c) { return c.startsWith(term, Qt::CaseInsensitive); }))
                << "no caption " << term.toStdString();
            ++named;
        }
        // Without this a page that is missing or has no bold terms would pass unchecked.
        EXPECT_GT(named, 4);
        m_main->mdiArea()->closeActiveSubWindow();
        settle();
    }
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

// The notes of a mark are the order line's: a project's entry window has none,
// and each entry page says where they are.
TEST_F(DetailingHelpTrial, TheEntryPagesSayTheNotesAreTheOrderLinesOnly) {
    const QList<std::pair<int, QString>> entries = {
        {0, "torvane.html"}, {1, "selvac.html"}, {2, "eavesbeam.html"}, {3, "accessory.html"}};
    for (const auto& [view, page] : entries) {
        SCOPED_TRACE(page.toStdString());
        m_main->mnuView_Click(view);
        settle();
        QMdiSubWindow* child = m_main->mdiArea()->activeSubWindow();
        ASSERT_NE(child, nullptr);
        // The cast gives null for a window that isn't an EntryForm, which ends the test before its
        // note fields are touched.
        auto* window = dynamic_cast<EntryForm*>(child->widget());
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->lblNotes->isVisible());
        EXPECT_FALSE(window->txtNotes_2->isVisible());
        HelpWindow* pages = HelpWindow::of(Haldor().PathToHelp());
        ASSERT_NE(pages, nullptr);
        QTextDocument document;
        document.setHtml(QString::fromUtf8(
            pages->helpEngine()->fileData(pages->topicUrl(QStringLiteral("contents")).resolved(QUrl(page)))));
        const QString text = document.toPlainText().simplified();
        // The search respects case and takes the first "Notes" on the page, so an earlier mention
        // elsewhere would become the sentence tested below.
        const qsizetype notes = text.indexOf(QLatin1String("Notes"));
        ASSERT_GE(notes, 0);
        // Cuts from "Notes" to the next full stop, so the phrase must stand in that same sentence:
        // "Notes belong to in-house order lines. See below." is tested as "Notes belong to
        // in-house order lines". An abbreviation with a full stop would cut it short.
        EXPECT_TRUE(
            text.mid(notes).section(QLatin1Char('.'), 0, 0).contains(QLatin1String("in-house order lines")))
            << text.mid(notes, 120).toStdString();
        m_main->mdiArea()->closeActiveSubWindow();
        settle();
    }
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}
