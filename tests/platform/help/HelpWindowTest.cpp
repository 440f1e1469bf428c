// The help window over each program's shipped collection: contents, the index with
// its lookup, full-text search, topics, a topic without a page and a missing file.
#include "platform/help/module/HelpWindow.h"

#include "DesktopPalettes.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

namespace {

QString collection(const QString& program) {
    return help::collectionBeside(QCoreApplication::applicationDirPath(), program);
}

HelpWindow* openHelp(const QString& program) {
    HelpWindow* window = HelpWindow::of(collection(program));
    EXPECT_NE(window, nullptr) << program.toStdString();
    return window;
}

// The words a page shows, without its markup.
QString shown(const HelpWindow& window) {
    return window.page()->toPlainText();
}

// Builds the full-text index of a window's collection and waits until it is
// written: the engine may index again on its own once its setup is done, so the
// index counts as built when no run has started for a while after the last one.
void buildSearchIndex(HelpWindow& window) {
    QHelpSearchEngine* search = window.helpEngine()->searchEngine();
    QSignalSpy started(search, &QHelpSearchEngine::indexingStarted);
    QSignalSpy finished(search, &QHelpSearchEngine::indexingFinished);
    search->reindexDocumentation();
    qsizetype runs = -1;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            if (finished.count() == 0 || finished.count() < started.count()) return false;
            if (runs == finished.count()) return true;
            runs = finished.count();
            QTest::qWait(300);
            return false;
        },
        120000));
}

QStringList searchFor(HelpWindow& window, const QString& words) {
    QHelpSearchEngine* search = window.helpEngine()->searchEngine();
    QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
    search->search(words);
    EXPECT_TRUE(testsupport::waitUntil([&] { return finished.count() > 0; }));
    QStringList pages;
    for (const QHelpSearchResult& hit : search->searchResults(0, search->searchResultCount()))
        pages << hit.url().fileName();
    return pages;
}

class HelpWindowTest : public ::testing::Test {
protected:
    void TearDown() override { HelpWindow::closeAll(); }
    ScriptedPrompts prompts;
};

} // namespace

TEST_F(HelpWindowTest, ContentsShowTheFirstPageOfEachProgram) {
    const QList<std::pair<QString, QString>> programs = {{"Detailing", "Detailing help"},
                                                         {"SVDesign", "SVDesign help"},
                                                         {"Galern2_2", "Galern help"},
                                                         {"CorvellCp2", "CorvellCp2 help"}};
    for (const auto& [program, title] : programs) {
        HelpWindow* window = openHelp(program);
        ASSERT_NE(window, nullptr);
        window->showContents();
        EXPECT_TRUE(window->isVisible()) << program.toStdString();
        EXPECT_EQ(window->tabs()->currentIndex(), HelpWindow::ContentsTab);
        EXPECT_EQ(window->page()->source().fileName(), "index.html") << program.toStdString();
        EXPECT_TRUE(shown(*window).startsWith(title)) << shown(*window).left(80).toStdString();
        EXPECT_FALSE(window->note()->isVisible());
        // The contents list the pages once they are built.
        ASSERT_TRUE(testsupport::waitUntil([&] { return window->contents()->model()->rowCount() > 0; }));
        EXPECT_EQ(window->windowTitle(), program + " Help");
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(HelpWindowTest, SearchOpensTheIndexAndLooksUpTheKey) {
    HelpWindow* window = openHelp("SVDesign");
    ASSERT_NE(window, nullptr);
    window->showSearch();
    EXPECT_EQ(window->tabs()->currentIndex(), HelpWindow::IndexTab);
    EXPECT_EQ(window->page()->source().fileName(), "index.html");
    QHelpIndexWidget* index = window->index();
    ASSERT_TRUE(testsupport::waitUntil([&] { return index->model()->rowCount() > 0; }));
    // Typing into the lookup narrows the index; Return opens the entry's page.
    window->indexLookup()->setFocus();
    QTest::keyClicks(window->indexLookup(), "bearing");
    ASSERT_GE(index->model()->rowCount(), 1);
    EXPECT_EQ(index->currentIndex().data().toString(), "Bearing length");
    QTest::keyClick(window->indexLookup(), Qt::Key_Return);
    EXPECT_EQ(window->page()->source().fileName(), "mezz.html");
    EXPECT_TRUE(shown(*window).contains("Bearing length"));
    // A key handed over by the caller is typed in for the user.
    window->showSearch("Select Another");
    EXPECT_EQ(window->indexLookup()->text(), "Select Another");
}

// What users look for is found by the full-text search of the program it belongs to.
TEST_F(HelpWindowTest, FullTextSearchFindsEachSubjectInItsProgram) {
    const QList<std::tuple<QString, QString, QString>> cases = {
        {"Detailing", "crimpend", "crimpends.html"}, {"Detailing", "phase", "project.html"},
        {"Detailing", "export", "transfer.html"},    {"SVDesign", "bearing length", "mezz.html"},
        {"Galern2_2", "orography", "method.html"},   {"CorvellCp2", "parapet", "window.html"},
    };
    for (const auto& [program, words, page] : cases) {
        HelpWindow* window = openHelp(program);
        ASSERT_NE(window, nullptr);
        if (window->property("indexed").isNull()) {
            buildSearchIndex(*window);
            window->setProperty("indexed", true);
        }
        const QStringList pages = searchFor(*window, words);
        EXPECT_TRUE(pages.contains(page))
            << program.toStdString() << " " << words.toStdString() << ": " << pages.join(' ').toStdString();
    }
    // A subject of another program is not found here.
    HelpWindow* pressure = openHelp("CorvellCp2");
    ASSERT_NE(pressure, nullptr);
    EXPECT_TRUE(searchFor(*pressure, "crimpend").isEmpty());
}

TEST_F(HelpWindowTest, SearchTabRunsTheQueryTheUserTypes) {
    HelpWindow* window = openHelp("Galern2_2");
    ASSERT_NE(window, nullptr);
    buildSearchIndex(*window);
    window->showContents();
    window->tabs()->setCurrentIndex(HelpWindow::SearchTab);
    auto* query = window->searchQuery()->findChild<QLineEdit*>();
    ASSERT_NE(query, nullptr);
    QSignalSpy finished(window->helpEngine()->searchEngine(), &QHelpSearchEngine::searchingFinished);
    query->setFocus();
    QTest::keyClicks(query, "orography");
    QTest::keyClick(query, Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitUntil([&] { return finished.count() > 0; }));
    EXPECT_GE(finished.first().first().toInt(), 1);
    // The first hit, reached by Tab and opened by Return, shows its page with the
    // word marked wherever it stands and the first of them in view.
    auto* hits = window->searchResults()->findChild<QTextBrowser*>();
    ASSERT_NE(hits, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return hits->toPlainText().contains("rography"); }));
    hits->setFocus();
    QTest::keyClick(hits, Qt::Key_Tab);
    QTest::keyClick(hits, Qt::Key_Return);
    const QString page = window->page()->source().fileName();
    EXPECT_NE(page, "index.html");
    const QList<QTextEdit::ExtraSelection> marks = window->page()->extraSelections();
    ASSERT_FALSE(marks.isEmpty()) << page.toStdString();
    for (const QTextEdit::ExtraSelection& mark : marks)
        EXPECT_EQ(mark.cursor.selectedText().toLower(), "orography");
    EXPECT_EQ(marks.size(), window->page()->toPlainText().toLower().count("orography"));
    EXPECT_EQ(window->page()->textCursor().position(), marks.first().cursor.selectionStart());
    // Another page opened carries no marks.
    QTest::mouseClick(window->homeButton(), Qt::LeftButton);
    EXPECT_TRUE(window->page()->extraSelections().isEmpty());
}

// The note is pale yellow on any desktop: under a dark one its text is still dark on it.
TEST_F(HelpWindowTest, TheNoteReadsUnderADarkDesktop) {
    desktoppalettes::Scoped dark(desktoppalettes::dark());
    HelpWindow* window = openHelp("Galern2_2");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->showTopic("999"));
    ASSERT_TRUE(window->note()->isVisible());
    const QImage note = window->note()->grab().toImage();
    const QColor back(0xff, 0xf6, 0xd5);
    double best = 1;
    for (int y = 0; y < note.height(); ++y)
        for (int x = 0; x < note.width(); ++x)
            best = std::max(best, desktoppalettes::contrast(note.pixelColor(x, y), back));
    EXPECT_GE(best, 4.5);
    EXPECT_TRUE(window->showTopic("56"));
}

TEST_F(HelpWindowTest, ATopicOpensItsPageAndAMissingOneTheContentsNamingIt) {
    HelpWindow* window = openHelp("Galern2_2");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->showTopic("23"));
    EXPECT_EQ(window->page()->source().fileName(), "23.html");
    EXPECT_FALSE(window->note()->isVisible());
    EXPECT_FALSE(window->showTopic("999"));
    EXPECT_EQ(window->page()->source().fileName(), "index.html");
    EXPECT_TRUE(window->note()->isVisible());
    EXPECT_EQ(window->note()->text(),
              "There is no help page for \"999\"; the contents of the help are shown instead.");
    // The next page asked for takes the note away.
    EXPECT_TRUE(window->showTopic("56"));
    EXPECT_FALSE(window->note()->isVisible());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(HelpWindowTest, TheWindowInHandIsTheNearestWithAPage) {
    HelpWindow* window = openHelp("CorvellCp2");
    ASSERT_NE(window, nullptr);
    QMainWindow unknown;
    QLineEdit field(&unknown);
    // Neither the field nor its window has a page: the window's name is asked for.
    EXPECT_FALSE(window->showPageOf(&field));
    EXPECT_TRUE(window->note()->text().contains("\"QMainWindow\""));
    EXPECT_EQ(help::topicOf(&field), "QLineEdit");
    // A window with a caption is named by it, as the user knows it.
    unknown.setWindowTitle("Site Survey[*]");
    EXPECT_FALSE(window->showPageOf(&field));
    EXPECT_EQ(window->note()->text(),
              "There is no help page for \"Site Survey\"; the contents of the help are shown instead.");
    // F1 inside the help window itself keeps the page it shows.
    ASSERT_TRUE(window->showTopic("TForm1"));
    EXPECT_TRUE(window->showPageOf(window->page()));
    EXPECT_EQ(window->page()->source().fileName(), "window.html");
    EXPECT_FALSE(window->note()->isVisible());
}

// A link followed and pages asked for from the program are retraced with Back and
// Forward (the buttons, or Alt+Left and Alt+Right wherever the keys are in the
// window); Home goes to the first page.
TEST_F(HelpWindowTest, BackAndForwardRetraceThePagesSeen) {
    HelpWindow* window = openHelp("Detailing");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->showTopic("frmSVEntry"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_FALSE(window->backButton()->isEnabled());
    EXPECT_FALSE(window->forwardButton()->isEnabled());
    // The first link of the page, reached by Tab and followed by Return.
    window->page()->setFocus();
    QTest::keyClick(window->page(), Qt::Key_Tab);
    QTest::keyClick(window->page(), Qt::Key_Return);
    EXPECT_EQ(window->page()->source().fileName(), "assemblies.html");
    ASSERT_TRUE(window->showTopic("frmCopyMark"));
    EXPECT_TRUE(window->backButton()->isEnabled());
    QTest::mouseClick(window->backButton(), Qt::LeftButton);
    EXPECT_EQ(window->page()->source().fileName(), "assemblies.html");
    QTest::mouseClick(window->backButton(), Qt::LeftButton);
    EXPECT_EQ(window->page()->source().fileName(), "selvac.html");
    EXPECT_FALSE(window->backButton()->isEnabled());
    EXPECT_TRUE(window->forwardButton()->isEnabled());
    // The keys, from the contents, the index's lookup field and the page.
    const QList<std::tuple<QWidget*, Qt::Key, QString>> keys = {
        {window->contents(), Qt::Key_Right, "assemblies.html"},
        {window->indexLookup(), Qt::Key_Right, "copymark.html"},
        {window->page(), Qt::Key_Left, "assemblies.html"},
        {window->indexLookup(), Qt::Key_Left, "selvac.html"},
    };
    for (const auto& [where, key, page] : keys) {
        SCOPED_TRACE(page.toStdString());
        window->tabs()->setCurrentWidget(where == window->indexLookup() ? window->indexLookup()->parentWidget()
                                                                        : window->tabs()->widget(0));
        where->setFocus();
        QTest::keyClick(where, key, Qt::AltModifier);
        EXPECT_EQ(window->page()->source().fileName(), page);
    }
    // A note on a page asked for without one goes with the step back.
    EXPECT_FALSE(window->showTopic("frmNothing"));
    EXPECT_TRUE(window->note()->isVisible());
    QTest::mouseClick(window->backButton(), Qt::LeftButton);
    EXPECT_EQ(window->page()->source().fileName(), "selvac.html");
    EXPECT_FALSE(window->note()->isVisible());
    QTest::mouseClick(window->homeButton(), Qt::LeftButton);
    EXPECT_EQ(window->page()->source().fileName(), "index.html");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// In the index the user types the start of a keyword, steps through the entries
// with the arrow and page keys without leaving the field, and opens one with Return.
TEST_F(HelpWindowTest, TheArrowKeysInTheLookupStepThroughTheIndex) {
    HelpWindow* window = openHelp("Detailing");
    ASSERT_NE(window, nullptr);
    window->showSearch();
    QHelpIndexWidget* index = window->index();
    ASSERT_TRUE(testsupport::waitUntil([&] { return index->model()->rowCount() > 0; }));
    QLineEdit* lookup = window->indexLookup();
    QTest::keyClicks(lookup, "hole");
    ASSERT_EQ(index->model()->rowCount(), 3); // Hole groups, Holes, Sleeve holes
    const QString first = index->currentIndex().data().toString();
    QTest::keyClick(lookup, Qt::Key_Down);
    const QString second = index->currentIndex().data().toString();
    EXPECT_NE(second, first);
    QTest::keyClick(lookup, Qt::Key_Down);
    QTest::keyClick(lookup, Qt::Key_Up);
    EXPECT_EQ(index->currentIndex().data().toString(), second);
    QTest::keyClick(lookup, Qt::Key_PageUp);
    EXPECT_EQ(index->currentIndex().row(), 0);
    QTest::keyClick(lookup, Qt::Key_PageDown);
    EXPECT_EQ(index->currentIndex().row(), index->model()->rowCount() - 1);
    // The keys stay in the field, which keeps what was typed.
    EXPECT_TRUE(lookup->hasFocus());
    EXPECT_EQ(lookup->text(), "hole");
    QTest::keyClick(lookup, Qt::Key_Up);
    EXPECT_EQ(index->currentIndex().data().toString(), "Holes");
    QTest::keyClick(lookup, Qt::Key_Return);
    EXPECT_EQ(window->page()->source().fileName(), "holes.html");
}

// A tab chosen by its access key while the user reads a page takes the keys to
// its field: the contents, the keyword lookup, the words to search for.
TEST_F(HelpWindowTest, ATabChosenByItsKeyTakesTheKeysToItsField) {
    HelpWindow* window = openHelp("SVDesign");
    ASSERT_NE(window, nullptr);
    window->showContents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* words = window->searchQuery()->findChild<QLineEdit*>();
    ASSERT_NE(words, nullptr);
    const QList<std::tuple<char, int, QWidget*>> tabs = {{'I', HelpWindow::IndexTab, window->indexLookup()},
                                                        {'S', HelpWindow::SearchTab, words},
                                                        {'C', HelpWindow::ContentsTab, window->contents()}};
    for (const auto& [key, tab, field] : tabs) {
        SCOPED_TRACE(key);
        window->page()->setFocus();
        QTest::keyClick(window->page(), key, Qt::AltModifier);
        EXPECT_EQ(window->tabs()->currentIndex(), tab);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    window->page()->setFocus();
    QTest::keyClick(window->page(), 'I', Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), "bear");
    EXPECT_EQ(window->indexLookup()->text(), "bear");
}

TEST_F(HelpWindowTest, AMissingCollectionIsSaidByName) {
    const QString missing = testsupport::freshFolder("help") + "/help/Nothing.qhc";
    EXPECT_FALSE(help::showContents(missing));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "The help file cannot be found:\r\r" + missing);
    EXPECT_EQ(prompts.messages()[0].title, "Help");
    // A file that is no collection cannot be opened, and says so.
    const QString broken = testsupport::freshFolder("help") + "/Broken.qhc";
    testsupport::writeAll(broken, "not a collection");
    EXPECT_FALSE(help::showTopic(broken, "23"));
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(prompts.messages()[1].text, "The help file cannot be opened:\r\r" + broken);
    // A good collection whose pages are missing or damaged names the pages' file.
    const QString folder = testsupport::freshFolder("help");
    const QString shipped = collection("CorvellCp2");
    const QString copy = folder + "/CorvellCp2.qhc", pages = folder + "/CorvellCp2.qch";
    ASSERT_TRUE(QFile::copy(shipped, copy));
    EXPECT_FALSE(help::showContents(copy));
    ASSERT_EQ(prompts.messages().size(), 3);
    EXPECT_EQ(prompts.messages()[2].text, "The help file cannot be found:\r\r" + pages);
    QFile whole(shipped.chopped(4) + ".qch");
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    testsupport::writeAll(pages, whole.read(4000));
    EXPECT_FALSE(help::showPageOf(copy, nullptr));
    ASSERT_EQ(prompts.messages().size(), 4);
    EXPECT_EQ(prompts.messages()[3].text, "The help file cannot be opened:\r\r" + pages);
    // Mended, the help opens on the next request.
    QFile::remove(pages);
    ASSERT_TRUE(QFile::copy(whole.fileName(), pages));
    EXPECT_TRUE(help::showContents(copy));
    EXPECT_EQ(prompts.messages().size(), 4);
}

// A cache folder that cannot be written (a read-only home, a file where the
// folder should be) does not keep the help shut: it opens from a copy in the
// temporary folder. Only where neither can be written is it refused, and the
// message names both folders, not the shipped file, which is whole.
TEST_F(HelpWindowTest, TheHelpOpensWhereTheCacheFolderCannotBeWritten) {
    struct Variable {
        const char* name;
        QByteArray was = qgetenv(name);
        ~Variable() { qputenv(name, was); }
    } cache{"XDG_CACHE_HOME"}, temp{"TMPDIR"};
    const QString folder = testsupport::freshFolder("help");
    const QString file = folder + "/file";
    testsupport::writeAll(file, "a file, no folder");
    const QString shipped = collection("CorvellCp2");
    qputenv("XDG_CACHE_HOME", (file + "/cache").toLocal8Bit());
    qputenv("TMPDIR", file.toLocal8Bit());
    EXPECT_FALSE(help::showContents(shipped));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text,
              "The help cannot be opened: its working copy can be written neither in the cache folder nor in "
              "the temporary folder:\r\r" +
                  QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/help\r" + file)
        << prompts.messages()[0].text.toStdString();

    qputenv("TMPDIR", folder.toLocal8Bit());
    HelpWindow* window = openHelp("CorvellCp2");
    ASSERT_NE(window, nullptr);
    window->showContents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(shown(*window).startsWith("CorvellCp2 help")) << shown(*window).left(80).toStdString();
    EXPECT_EQ(prompts.messages().size(), 1);
}

// F1 reaches the handler with the widget in hand; a window's own F1 shortcut does not fire.
TEST_F(HelpWindowTest, TheHelpKeyGoesToTheHandlerBeforeAnyShortcut) {
    QList<QWidget*> asked;
    help::installHelpKey([&](QWidget* inHand) { asked << inHand; });
    QMainWindow window;
    auto* field = new QLineEdit(&window);
    window.setCentralWidget(field);
    int contents = 0;
    QAction* action = window.addAction(QStringLiteral("Contents"));
    action->setShortcut(QKeySequence(Qt::Key_F1));
    QObject::connect(action, &QAction::triggered, [&] { ++contents; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    QTest::keyClick(field, Qt::Key_F2);
    help::installHelpKey({});
    QTest::keyClick(field, Qt::Key_F1);
    EXPECT_EQ(asked, QList<QWidget*>{field});
    EXPECT_EQ(contents, 1); // only once the key is no longer taken
}

// Help asked for from a modal dialog can be used while the dialog waits; asked for
// later from anywhere else it is a window of its own again.
TEST_F(HelpWindowTest, HelpFromAModalDialogIsModalOverIt) {
    HelpWindow* window = openHelp("Detailing");
    ASSERT_NE(window, nullptr);
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    window->showTopic("frmClient");
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), window);
    // Esc, from the page or the index's lookup field, closes it as it would a
    // dialog and leaves the user in the dialog.
    for (const bool index : {true, false}) {
        SCOPED_TRACE(index ? "index" : "page");
        window->hide();
        if (index)
            window->showSearch();
        else
            window->showTopic("frmClient");
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* field = index ? static_cast<QWidget*>(window->indexLookup()) : window->page();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
    }
    dialog.hide();
    window->showContents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    // A window of its own stays open on Esc, as a help viewer does.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->page(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
}

// Closing the program's last window ends the program though its help is still open.
TEST_F(HelpWindowTest, TheProgramEndsWithItsLastWindowThoughHelpIsOpen) {
    QMainWindow program;
    program.setWindowTitle("CorvellCp2 Application");
    bool helpOpen = false;
    QTimer::singleShot(0, &program, [&] {
        program.show();
        HelpWindow* window = openHelp("CorvellCp2");
        ASSERT_NE(window, nullptr);
        window->showContents();
        helpOpen = window->isVisible();
        program.close();
    });
    // Left running, the program is stopped here and says so.
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stop.start(5000);
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(helpOpen);
}

// Help is loaded the first time it is asked for: no program needs Qt Help, or
// the help library, to start.
TEST(HelpModule, NoProgramLoadsQtHelpToStart) {
    for (const QString program : {"Detailing", "SVDesign", "Galern2_2", "CorvellCp2"}) {
        SCOPED_TRACE(program.toStdString());
        const QString file = QCoreApplication::applicationDirPath() + "/" + program;
        ASSERT_TRUE(QFileInfo(file).isExecutable());
        QProcess readelf;
        readelf.start("readelf", {"--dynamic", file});
        ASSERT_TRUE(readelf.waitForFinished(30000));
        const QString needed = QString::fromUtf8(readelf.readAllStandardOutput());
        ASSERT_TRUE(needed.contains("(NEEDED)"));
        EXPECT_FALSE(needed.contains("libQt6Help")) << needed.toStdString();
        EXPECT_FALSE(needed.contains("liborlesk_help")) << needed.toStdString();
    }
    EXPECT_TRUE(QFileInfo(QCoreApplication::applicationDirPath() + "/liborlesk_help.so").isFile());
}
