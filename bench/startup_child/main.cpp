// The detailing program's start-up as the start-up benchmark runs it: linked
// with the program's own libraries and nothing of the benchmark's, so loading
// costs what the program's does. The title wait is off, prompts are answered
// from a script, dialogs close as they open, and the program leaves once its
// main window is painted.
#include "bench/UnattendedStartup.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "framework/clsCommon.h"
#include "platform/drawing/ProgramHeap.h"
#include "platform/drawing/SystemFonts.h"

#include <cstdlib>
#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramHeap::UseLargePages();
    SystemFonts::Load();
    QApplication app(argc, argv);
    QApplication::setApplicationName(basDetailing::ProgramName());
    clsCommon::setProgramVersion(1, 0, 181);
    UnattendedStartup unattended;
    basDetailing::Main();
    QApplication::processEvents();
    std::_Exit(mdiMain::instance() ? 0 : 1);
}
