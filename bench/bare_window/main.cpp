// A bare Qt program that shows a QMainWindow and quits once it is painted:
// the start-up benchmark's baseline, linked with Qt Widgets and nothing else.
// With --text the window has one menu, one tool button and a status line, the
// least a main window that shows any text costs.
#include <cstdlib>
#include <cstring>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool text = argc == 2 && std::strcmp(argv[1], "--text") == 0;
    QApplication app(argc, argv);
    QMainWindow window;
    if (text) {
        window.menuBar()->addMenu(QStringLiteral("File"));
        window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("New"));
        window.statusBar()->showMessage(QStringLiteral("Ready"));
    }
    window.show();
    QApplication::processEvents();
    std::_Exit(0);
}
