// A bare Qt program that shows a QMainWindow and quits once it is painted:
// the start-up benchmark's baseline, linked with Qt Widgets and nothing else.
#include <cstdlib>
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    QApplication::processEvents();
    std::_Exit(0);
}
