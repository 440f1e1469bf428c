// The wind-speed program.
#include "framework/clsCommon.h"
#include "platform/fonts/StandInFonts.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/QtPrompts.h"
#include "platform/prompts/SafeApplication.h"
#include "platform/shell/ProgramStart.h"
#include "wind/app/QWLUtils.h"
#include "wind/app/TGalern2_2F.h"
#include "wind/app/WindHelp.h"
#include "wind/engine/TGln2_2X.h"
#include "wind/engine/WindDialog.h"
#include "wind/engine/WindEngineDialogs.h"
#include "wind/engine/WindParameters.h"
#include "wind/maplib/MapLibHelp.h"
#include "wind/maplib/TMapLibErrF.h"
#include "wind/maplib/ZORorIdi.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (!shell::prepareRun(argc, argv, "Galern2_2")) return 1;
    SafeApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Galern2_2"));
    QApplication::setOrganizationName(QStringLiteral("Orlesk"));
    // The windows ask for Arial: where the system has none, its stand-in, not the system's default.
    StandInFonts::ensureLoaded();
    QtPrompts prompts;
    Prompts::install(&prompts);

    // The map library: its data folder, its error log (hidden until an error is logged)
    // and the program's help for its windows.
    maplib::SetMapDataFolder(maplib::defaultMapDataFolder());
    TMapLibErrF mapErrors;
    maplib::setMapErrorSink(&mapErrors);
    MapLibHelp::setHandler(WindHelp::ShowHelpContext);
    WindHelp::install();

    TGln2_2X engine;
    TGalern2_2F window(engine, QWLUtils::ProgramSettingsPath());
    WindEngineDialogs dialogs(&window);
    engine.setUi(&dialogs);
    window.OpenCommandLine(app.arguments().mid(1));
    window.show();
    Common().TellIfUserFolderUnwritable(
        QStringLiteral("Galern2_2"),
        {QWLUtils::ProgramSettingsPath(), WindDialog::windowPositionsPath(), WindParameters::defaultPath()});
    return app.exec();
}
