// Stands in for a product that a launcher finds running: a minimised main window
// whose title holds the caption part, and the product's activation endpoint.
// Prints "ready" once it listens and "restored" when its window came forward;
// with --quit-when-restored it then ends as a product does. With --stay-when-taken
// a copy that finds another listening prints "taken" and runs on, as a second
// copy of a product does.
#include "framework/clsWinAPI.h"

#include <cstdio>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {
void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString caption = args.value(1, QStringLiteral("Detailing Software"));
    const bool quitWhenRestored = args.contains(QStringLiteral("--quit-when-restored"));
    const bool stayWhenTaken = args.contains(QStringLiteral("--stay-when-taken"));

    QMainWindow main;
    main.setWindowTitle(caption + QStringLiteral(" - JOB 4711"));
    main.showMinimized();
    struct Watch : QObject {
        bool quit = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* window = static_cast<QWidget*>(watched);
            if (event->type() == QEvent::WindowStateChange && !window->isMinimized()) {
                say("restored");
                if (quit) QTimer::singleShot(0, qApp, &QApplication::quit);
            }
            return false;
        }
    } watch;
    watch.quit = quitWhenRestored;
    main.installEventFilter(&watch);

    if (!clsWinAPI::OpenActivationEndpoint(caption)) {
        say("taken");
        if (!stayWhenTaken) return 1;
    } else {
        say("ready");
    }
    return app.exec();
}
