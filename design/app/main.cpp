// The channel design program.
#include "design/app/basSVDesign.h"
#include "design/app/mdiMain.h"
#include "design/forms/frmColmInp.h"
#include "design/forms/frmMezzInp.h"
#include "design/reports/clsReports.h"
#include "framework/clsCommon.h"
#include "framework/clsWinAPI.h"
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
    if (!shell::prepareRun(argc, argv, "SVDesign")) return 1;
    SystemFonts::Load();
    SafeApplication app(argc, argv);
    basSVDesign::SetApplicationNames();

    QtPrompts prompts;
    Prompts::install(&prompts);

    // The design windows the menus and buttons open.
    registerColumnDesignForms();
    registerBeamDesignForms();
    // The design windows' reports, run by name from Print and Print Preview.
    basSVDesign::Startup().Reports = [] { svdesign::clsReports::registerReports(); };
    // Word output: the design reports as Word documents.
    basSVDesign::SetUpWordOutput();

    // A launcher that finds the program running brings its main window forward.
    clsWinAPI::OpenActivationEndpoint(basSVDesign::ApplicationTitle());
    try {
        basSVDesign::Main();
    } catch (const std::exception& e) {
        QString text = QString::fromLocal8Bit(e.what());
        if (const auto* error = dynamic_cast<const vb::Error*>(&e))
            text = "Error " + QString::number(error->number()) + ": " + error->description();
        Common().MsgBox("A fatal error has occurred and the program will close.\r\r" + text,
                        vb::vbCritical | vb::vbOKOnly, basSVDesign::ApplicationTitle());
        return 1;
    }
    // The program runs on while its main window is loaded.
    if (!svdesign::mdiMain::instance()) return 0;
    const int code = app.exec();
    basSVDesign::ReleaseWordOutput();
    return code;
}
