// The pressure-coefficient program: one window, closed to end the run.
#include "platform/fonts/StandInFonts.h"
#include "platform/prompts/QtPrompts.h"
#include "platform/prompts/SafeApplication.h"
#include "platform/shell/ProgramStart.h"
#include "pressure/app/CorvellCp2Help.h"
#include "pressure/app/TForm1.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (!shell::prepareRun(argc, argv, "CorvellCp2")) return 1;
    SafeApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("CorvellCp2"));
    // The windows ask for Arial: where the system has none, its stand-in, not the system's default.
    StandInFonts::ensureLoaded();
    QtPrompts prompts;
    Prompts::install(&prompts);
    CorvellCp2Help::install();
    TForm1 form;
    form.show();
    return app.exec();
}
