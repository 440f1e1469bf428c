// The help window of each program as a user meets it: Detailing at the page F1
// opens in the Selvac window, SVDesign at its index looking up "bearing", Galern
// at the search for "orography", CorvellCp2 at its contents.
#include "platform/help/module/HelpWindow.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QThread>

namespace {

// Registers four help window pictures, each built by looking up the program's help collection
// beside the running executable and steering the window it belongs to. The builders end in a
// topic, a search or the contents list, and hand the window to the registry. The Galern entry also
// has a second function, which rebuilds the search index and runs a real search, waiting for each
// to finish in turn.
HelpWindow* helpOf(const QString& program) {
    return HelpWindow::of(help::collectionBeside(QCoreApplication::applicationDirPath(), program));
}

void waitFor(const std::function<bool()>& done) {
    // The wait ends when done() turns true or after 20000 ms, and returns the same way in both
    // cases, so the steps after it run even if the signal never came.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 20000) {
        // Events have to be processed here because search and indexing report their end through
        // signals; sleeping alone would hold those back.
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

const ScreenshotRegistry::Entry detailing(QStringLiteral("HelpWindow_Detailing"), QSize(1000, 700), [] {
    HelpWindow* window = helpOf(QStringLiteral("Detailing"));
    // A null window skips the call and is returned as it is.
    if (window) window->showTopic(QStringLiteral("frmSVEntry"));
    return window;
});

const ScreenshotRegistry::Entry design(QStringLiteral("HelpWindow_SVDesign"), QSize(1000, 700), [] {
    HelpWindow* window = helpOf(QStringLiteral("SVDesign"));
    if (window) window->showSearch(QStringLiteral("bearing"));
    return window;
});

const ScreenshotRegistry::Entry wind(
    QStringLiteral("HelpWindow_Galern2_2"), QSize(1000, 700),
    [] {
        HelpWindow* window = helpOf(QStringLiteral("Galern2_2"));
        if (window) window->showContents();
        return window;
    },
    [](QWidget* shown) {
        auto* window = static_cast<HelpWindow*>(shown);
        QHelpSearchEngine* search = window->helpEngine()->searchEngine();
        bool indexed = false, found = false;
        QObject::connect(search, &QHelpSearchEngine::indexingFinished, [&] { indexed = true; });
        QObject::connect(search, &QHelpSearchEngine::searchingFinished, [&] { found = true; });
        // Both signals are connected before this call, so an early finish still sets its flag.
        search->reindexDocumentation();
        waitFor([&] { return indexed; });
        window->tabs()->setCurrentIndex(HelpWindow::SearchTab);
        if (auto* query = window->searchQuery()->findChild<QLineEdit*>())
            query->setText(QStringLiteral("orography"));
        // Filling the query box only shows the words; this call does the searching, and it needs
        // the index finished above.
        search->search(QStringLiteral("orography"));
        waitFor([&] { return found; });
        window->showTopic(QStringLiteral("method"));
    });

const ScreenshotRegistry::Entry pressure(QStringLiteral("HelpWindow_CorvellCp2"), QSize(1000, 700), [] {
    HelpWindow* window = helpOf(QStringLiteral("CorvellCp2"));
    if (window) window->showTopic(QStringLiteral("TForm1"));
    return window;
});

} // namespace
