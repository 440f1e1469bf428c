// The pressure-coefficient program: one window, closed to end the run.
#include "platform/prompts/QtPrompts.h"
#include "platform/shell/ProgramStart.h"
#include "pressure/app/CorvellCp2Help.h"
#include "pressure/app/TForm1.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (!shell::prepareRun(argc, argv, "CorvellCp2")) return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("CorvellCp2"));
    QtPrompts prompts;
    Prompts::install(&prompts);
    CorvellCp2Help::install();
    TForm1 form;
    form.show();
    return app.exec();
}
