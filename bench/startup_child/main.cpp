// The detailing program's start-up as the start-up benchmark runs it: linked
// with the program's own libraries and nothing of the benchmark's, so loading
// costs what the program's does, and wired as the program is, its activation
// endpoint included. The title wait is off, prompts are answered from a
// script, dialogs close as they open, and the program leaves once its main
// window is painted.
#include "bench/UnattendedStartup.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "framework/clsWinAPI.h"
#include "platform/drawing/ProgramHeap.h"
#include "platform/drawing/SystemFonts.h"
#include "platform/prompts/SafeApplication.h"
#include "platform/shell/ActivationEndpoint.h"

#include <cstdlib>
#include <QApplication>
#include <QFile>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramHeap::UseLargePages();
    SystemFonts::LoadInBackground();
    SafeApplication app(argc, argv);
    basDetailing::SetApplicationNames();
    UnattendedStartup unattended;
    basDetailing::WireProgram();
    const bool listening = clsWinAPI::OpenActivationEndpoint(basDetailing::ApplicationTitle());
    basDetailing::Main();
    QApplication::processEvents();
    const bool shown = mdiMain::instance();
    // The endpoint's socket goes as a program that closes normally takes it,
    // so the next start finds none left behind; another program's stays.
    if (listening) QFile::remove(shell::ActivationEndpoint::socketPath(basDetailing::ApplicationTitle()));
    std::_Exit(shown ? 0 : 1);
}
