// The detailing program.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "framework/clsCommon.h"
#include "framework/clsWinAPI.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/drawing/ProgramHeap.h"
#include "platform/drawing/SystemFonts.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/QtPrompts.h"
#include "platform/prompts/SafeApplication.h"
#include "platform/shell/ProgramStart.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

#include <exception>
#include <QApplication>

int main(int argc, char** argv) {
    if (!shell::prepareRun(argc, argv, "Detailing")) return 1;
    ProgramHeap::UseLargePages();
    SystemFonts::LoadInBackground();
    SafeApplication app(argc, argv);
    basDetailing::SetApplicationNames();

    QtPrompts prompts;
    Prompts::install(&prompts);
    basDetailing::WireProgram();

    // A launcher that finds the program running brings its main window forward.
    clsWinAPI::OpenActivationEndpoint(basDetailing::ApplicationTitle());
    // The order selection lets go of an unfinished line while the database
    // library is still there to write it: left to the end of the process it
    // could not, and the line stayed held. A fatal error lets it go too.
    struct ReleaseOrderLine {
        ~ReleaseOrderLine() { OrderSelection::setCurrent(nullptr); }
    } releaseOrderLine;
    try {
        basDetailing::Main();
    } catch (const std::exception& e) {
        QString text = QString::fromLocal8Bit(e.what());
        if (const auto* error = dynamic_cast<const vb::Error*>(&e))
            text = "Error " + QString::number(error->number()) + ": " + error->description();
        Common().MsgBox("A fatal error has occurred and the program will close.\r\r" + text,
                        vb::vbCritical | vb::vbOKOnly, basDetailing::ApplicationTitle());
        return 1;
    }
    // The program runs on while its main window is loaded.
    if (!mdiMain::instance()) return 0;
    return app.exec();
}
